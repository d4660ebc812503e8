/*
 * Does random deeds to an app, while a check after its frames looks for logged errors and lost
 * cards. Run restarts the app, calls DoSomething until enough frames have passed and ends with
 * SoberUp. WatchFrame hangs on the app's afterFrame, so counting and checking go on in the middle
 * of a deed that takes many frames. Deeds describe themselves through Note before they play out,
 * so when something throws, the last line of the report tells what was under way.
 */
#include "monkey/monkey.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/widgets/selectable.h"

namespace monkey {
namespace {

using driver::GameState;
using engine::Vec2;
using Input = engine::InputEvent::Type;

constexpr std::size_t kDeedsKept = 30;
constexpr int kFramesPerDrawing = 16;
constexpr Vec2 kScreens[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {640, 360}, {720, 1280}};

}  // namespace

Monkey::Monkey(std::uint64_t seed, Tally& tally) : seed_(seed), tally_(tally) {
    // The callback holds this, so the object has to stay where it was built for as long as its app
    // runs.
    app_.afterFrame = [this] { WatchFrame(); };
}

void Monkey::Run(long frames) {
    try {
        Restart();
        while (frame_ < frames) DoSomething();
        // Comes after the limit, so that a run which ends well has shown at least once that a user
        // could go on. Its frames are counted on top of those asked for.
        SoberUp();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format(
            "{}\nseed {}, frame {}, in \"{}\", state {}: {}", fmt::join(lastDeeds_, "\n"), seed_,
            frame_, app_.GetRuntime().SceneName(), static_cast<int>(lastState_), error.what()));
    }
}

void Monkey::WatchFrame() {
    ++frame_;
    ++tally_.frames;
    if (!app_.log.errors.empty()) throw std::runtime_error(app_.log.errors.front());
    // Adverts are looked for on these frames alone, so one that opens and closes between two of
    // them is not counted. One that stays is counted once, when it is first seen.
    if (frame_ % kFramesPerDrawing == 0) {
        app_.GetRuntime().Draw(drawList_);
        const bool isAdvertShown = app_.IsShown("Close advert");
        tally_.adverts += isAdvertShown && !wasAdvertShown_;
        wasAdvertShown_ = isAdvertShown;
    }
    if (!table_.IsOpen()) return;

    table_.RequireWholePack();
    const GameState state = table_.State();
    // std::exchange stores the new state and gives back the old one, so a trick or a game is
    // counted on entering its state and not on each frame that the state lasts.
    if (state == std::exchange(lastState_, state)) return;
    tally_.tricks += state == GameState::GS_GAINER_TAKING_CARD;
    tally_.games += state == GameState::GS_GAME_OVER;
}

void Monkey::Note(std::string deed) {
    lastDeeds_.push_back(fmt::format("{}: {}", frame_, deed));
    // The oldest deed makes room, which keeps the report to the last 30 however long the run.
    if (lastDeeds_.size() > kDeedsKept) lastDeeds_.pop_front();
}

void Monkey::DoSomething() {
    static constexpr struct {
        int weight;
        void (Monkey::*act)();
    } kDeeds[] = {
        {200, &Monkey::TapAControl}, {100, &Monkey::TapAnywhere},   {150, &Monkey::TapACard},
        {80, &Monkey::DragAnywhere}, {80, &Monkey::SendStrayInput}, {40, &Monkey::PressBack},
        {40, &Monkey::ChangeFocus},  {20, &Monkey::Resize},         {6, &Monkey::Restart},
        {2, &Monkey::Crash},         {212, &Monkey::Idle},          {50, &Monkey::PlayAWhile},
        {20, &Monkey::SoberUp},
    };
    // The weights add up to 1000, so each draw from 0 to 999 falls to one deed. A draw of 320
    // becomes 120, then 20, then -130, and so taps a card. Whoever changes one weight must make up
    // for it in another, or some draws do nothing or some deeds lose their share.
    int draw = random_.Range(0, 1000);
    for (const auto& [weight, act] : kDeeds) {
        draw -= weight;
        if (draw >= 0) continue;
        (this->*act)();
        break;
    }
    // The deed may have made the app quit, and the next one needs it running.
    if (app_.GetRuntime().HasQuit()) Restart();
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = app_.GetRuntime().MainCamera().screenSize;
    // Reaches 10 units beyond each edge, so that some points lie off the screen.
    return {random_.Between(-10, size.x + 10), random_.Between(-10, size.y + 10)};
}

void Monkey::TapAControl() {
    const auto controls = app_.GetRuntime().Root().GetComponentsInChildren<engine::Selectable>();
    if (controls.empty()) return;
    const engine::GameObject& control =
        controls[random_.Range(0, static_cast<int>(controls.size()))]->Object();
    // Or no game would ever get far.
    if (control.name == "New Game" && app_.CanTap("Resume") && Chance(95)) return;

    // Worked out once, so a second tap lands on the same spot even if the first has moved or
    // closed the control. The name is noted before the taps for the same reason.
    const Vec2 point = app_.ScreenPoint(control);
    const int taps = Chance(25) ? 2 : 1;
    Note(fmt::format("{} x {}", control.name, taps));
    for (int tap = 0; tap < taps; ++tap) app_.TapAt(point);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
    app_.TapAt(point);
}

void Monkey::TapACard() {
    if (!table_.IsOpen()) return;
    const auto& hand = *table_.View().userHandView;
    if (hand.ActiveCardsCount() == 0) return;
    const int card =
        hand.GetActiveCardViewAt(random_.Range(0, hand.ActiveCardsCount())).GetRawValue();
    const bool isHeld = Chance(20);
    Note(fmt::format("{} card {}", isHeld ? "hold" : "tap", card));
    // No release follows, so the press lasts into the deeds that come next, until one of them or
    // ClosePanels ends it.
    if (isHeld) return app_.Send(Input::PointerDown, table_.CardPoint(card));
    table_.TapCard(card);
}

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Note(fmt::format("drag {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
    app_.Drag(from, to);
}

void Monkey::SendStrayInput() {
    constexpr Input kTypes[] = {Input::PointerDown, Input::PointerMove, Input::PointerUp,
                                Input::PointerGone, Input::Wheel,       Input::Text,
                                Input::Backspace,   Input::Enter};
    const Input type = kTypes[random_.Range(0, std::size(kTypes))];
    Note(fmt::format("input of type {}", static_cast<int>(type)));
    // Position, wheel and text are filled in whatever the type, and nothing pairs the events up: a
    // release can come without a press.
    app_.GetRuntime().Post(
        {.type = type, .position = AnyPoint(), .wheel = {0, random_.Between(-5, 5)}, .text = "é"});
    app_.Step();
}

void Monkey::PressBack() {
    Note("back");
    app_.PressBack();
}

void Monkey::ChangeFocus() {
    const bool isMinimised = Chance(30);
    Note(isMinimised ? "minimise" : "lose the focus");
    app_.GetRuntime().SetFocus(false);
    app_.GetRuntime().SetPaused(isMinimised);
    // May be no frames at all, so that the focus goes and comes back between two frames.
    app_.Step(random_.Range(0, 30));
    app_.GetRuntime().SetPaused(false);
    app_.GetRuntime().SetFocus(true);
}

void Monkey::Resize() {
    const Vec2 size = kScreens[random_.Range(0, std::size(kScreens))];
    Note(fmt::format("resize to {}x{}", size.x, size.y));
    app_.GetRuntime().Resize(size);
}

void Monkey::Restart() {
    AppConfig::Adverts& adverts = app_.config.adverts;
    adverts.enabled = Chance(50);
    adverts.banner = adverts.interstitial = true;
    adverts.networkA = {.enabled = Chance(90), .failsToLoad = Chance(25)};
    adverts.networkB = {.enabled = Chance(90), .failsToLoad = Chance(25)};
    Note(adverts.enabled ? "restart with adverts" : "restart");
    ++tally_.restarts;
    app_.Restart();
    app_.log.lines.clear();
    app_.outside.random.draws.clear();
}

void Monkey::Crash() {
    Note("crash");
    // The next run finds the files as they are now, without what quitting would have saved.
    auto files = app_.outside.files.contents;
    // Quit and Flush both have to come before the old files are put back, so that whatever they
    // write is thrown away. In the other order, their saves would survive the crash.
    app_.GetRuntime().Quit();
    app_.GetRuntime().preferences.Flush();
    app_.outside.files.contents = std::move(files);
    Restart();
}

void Monkey::Idle() {
    const int frames = random_.Range(1, 90);
    Note(fmt::format("wait {} frames", frames));
    app_.Step(frames);
    // One time in ten the wait ends with a single frame of the greatest length, as after a stall.
    if (Chance(10)) app_.GetRuntime().Step(engine::Runtime::kLongestFrame);
}

}  // namespace monkey
