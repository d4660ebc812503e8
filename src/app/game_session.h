#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime.h"

/// The counters and flags of this run of the app. None of them is stored.
struct GameSession {
    enum class GameType { offlineGame, onlineGame, privateGame };

    static GameSession& Instance(engine::Runtime& runtime) { return runtime.PerRun<GameSession>(); }

    /// Games started, won and finished.
    int OflinePlayed = 0;
    int OfflineWin = 0;
    int offlineGameCompleted = 0;
    bool isOfflineVisited = false;
    bool isAskedForRating = false;

    // For play over a network, which nothing offers yet.
    bool IsPlayingOfflineMode = false;
    GameType Type = GameType::offlineGame;
    int PreviousRoom = 0;
    int PreviousTable = 0;
    std::string PreviousAccessType;
    int RoomId = 0;
    int TableId = 0;
    std::int64_t BetAmount = 0;
    int OnlinePlayed = 0;
    int OnlineWin = 0;
    int onlineGameCompleted = 0;
    bool isOnlineVisited = false;
};
