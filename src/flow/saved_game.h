#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "core/save_and_load.h"
#include "engine/base/log.h"
#include "flow/game_profile.h"

namespace com::ravik::cardgames::flow {

/// A table's saved game: its file, and the profile's flag. Either offers Resume, since Vornel and
/// Ostrane share one flag and a flag can be lost while its file stays. The file is kept until a
/// later save replaces it, New Game discards it or the game ends. A failing disk is logged, and
/// never stops play.
class SavedGame {
public:
    SavedGame(engine::Runtime& runtime, std::string name, GameProfile::Property<bool> flag);

    /// True when the record was written. A finished game is not, nor one that has not been dealt
    /// while a saved file is there.
    template <class Record>
    bool Save(const Record& record) {
        return Write(record.gameDataState, [&] { Storage::Save(files_, name_, record); });
    }

    /// Null when there is no file, or one that does not hold a record of this game.
    template <class Record>
    std::shared_ptr<Record> Load() const {
        engine::LogDebug("Resume Game");
        std::shared_ptr<Record> record;
        Read([&] { record = Storage::Load<Record>(files_, name_); });
        if (record) engine::LogDebug("Resuming At: " + NameOf(record->gameDataState));
        return record;
    }

    /// Whether Resume is offered.
    bool IsOffered() const;
    /// Clears the flag and deletes the file.
    void Discard();
    /// The same for a game that has ended, which mostly has no file.
    void DiscardIfAny();

private:
    using Storage = com::ravik::util::SaveAndLoad;

    bool Write(core::GameState state, const std::function<void()>& write);
    void Read(const std::function<void()>& read) const;

    engine::Files& files_;
    ::ravik::PlayerProfile& profile_;
    std::string name_;
    GameProfile::Property<bool> flag_;
};

}  // namespace com::ravik::cardgames::flow
