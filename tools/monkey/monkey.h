#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "driver/user.h"
#include "engine/draw/draw_list.h"

namespace monkey {

/// What a run has got through.
struct Tally {
    long frames = 0;
    long restarts = 0;
    long resumes = 0;
    long tricks = 0;
    long games = 0;
    long adverts = 0;
    long soberSpells = 0;
};

/// Does to the app whatever a hand, a window manager or a crash could, in any order. Now and then
/// it sobers up, to show that a user could go on from there.
class Monkey {
public:
    Monkey(std::uint64_t seed, Tally& tally);

    /// Throws at a logged error, a lost card or a dead end, saying what led up to it.
    void Run(long frames);

private:
    void WatchFrame();
    void Note(std::string deed);
    void DoSomething();

    // Mischief.
    void TapAControl();
    void TapAnywhere();
    void TapACard();
    void DragAnywhere();
    void SendStrayInput();
    void PressBack();
    void ChangeFocus();
    void Resize();
    void Restart();
    void Crash();
    void Idle();
    void PlayAWhile();

    // Going on as a user would.
    void SoberUp();
    void ClosePanels();
    void SitDown();
    void PlayATrick();
    void RequireHandOnShow() const;

    engine::Vec2 AnyPoint();
    bool Chance(int percent) { return random_.Range(0, 100) < percent; }

    std::uint64_t seed_;
    Tally& tally_;
    long frame_ = 0;
    std::deque<std::string> lastDeeds_;
    driver::GameState lastState_{};
    bool wasAdvertShown_ = false;
    engine::DrawList drawList_;
    engine::SeededRandom random_{~seed_};

    driver::App app_{{.seed = seed_}};
    driver::Table table_{app_};
    driver::User user_{app_, seed_};
};

}  // namespace monkey
