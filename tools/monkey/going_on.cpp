/*
 * Shows that a user could go on from whatever the mischief has left behind. SitDown clears the
 * screen through ClosePanels, opens a table if the app is in the lobby, and gets a game under way
 * there. SoberUp then plays one trick, while PlayAWhile plays for a random number of frames. A
 * screen that will not clear or a wrong hand throws, and Monkey::Run adds the deeds that led
 * there.
 */
#include <fmt/format.h>

#include <stdexcept>
#include <tuple>

#include "monkey/monkey.h"
#include "screens/table_screen.h"

namespace monkey {
namespace {

using driver::GameState;

constexpr float kLongestTrick = 180;

}  // namespace

void Monkey::PlayAWhile() {
    SitDown();
    const long until = frame_ + random_.Range(60, 3600);
    Note(fmt::format("play until frame {}", until));
    // WatchFrame moves frame_ on while PlayUntil runs, which is what ends this wait.
    user_.PlayUntil([&] { return frame_ >= until; });
}

void Monkey::SoberUp() {
    ++tally_.soberSpells;
    SitDown();
    PlayATrick();
}

void Monkey::ClosePanels() {
    // An earlier deed may have left the pointer down, as TapACard does when it holds a card.
    app_.Send(engine::InputEvent::Type::PointerGone);
    app_.Wait(1);
    if (app_.GetRuntime().HasQuit()) Restart();

    const auto isCovered = [&] {
        if (app_.IsShown("Close advert")) return true;
        // In the lobby, a game's button that cannot be tapped stands for any panel that lies over
        // it.
        if (app_.IsInLobby()) return !app_.CanTap("Sendavo");
        using driver::cardgames::screens::TableScreen;
        const auto& screen = *app_.GetRuntime().FindObjectOfType<TableScreen>();
        return screen.goMenuView->IsActiveSelf() || screen.goSettingsView->IsActiveSelf() ||
               screen.goTutorialView->IsActiveSelf();
    };
    // The screen is looked at again after each press, so four presses may be needed but a screen
    // still covered after the fourth is an error.
    for (int presses = 0; isCovered(); ++presses) {
        if (presses == 4) throw std::runtime_error("the back key does not clear the screen");
        app_.PressBack();
        app_.Wait(1);
    }
    if (app_.CanTap("Close score")) app_.TapWhenReady("Close score");
}

void Monkey::SitDown() {
    Note("sit down");
    ClosePanels();
    if (app_.IsInLobby())
        app_.OpenTable(driver::kGames.at(random_.Range(0, driver::kGames.size())));
    app_.Wait(1);
    if (app_.IsShown("Resume")) {
        ++tally_.resumes;
        app_.TapWhenReady("Resume");
    } else if (table_.State() == GameState::GS_WAITING_FOR_START) {
        app_.TapWhenReady("New Game");
    } else if (table_.State() == GameState::GS_GAME_OVER) {
        // The button may not be there yet when the state changes, so the user is given up to 10
        // seconds to reach it.
        user_.PlayUntil([&] { return app_.CanTap("Play Again"); }, 10);
        app_.Tap("Play Again");
    }
}

void Monkey::PlayATrick() {
    Note("play a trick");
    const auto place = [&] {
        return std::tuple{table_.Record().GetRoundCount(), table_.Record().GetTrickRoundCount()};
    };
    // Compared for a change and not for growth, so a trick count that starts over in a new round
    // still ends the wait.
    const auto start = place();
    user_.PlayUntil(
        [&] {
            if (table_.IsUserToPlay() && !table_.IsRoundScored()) RequireHandOnShow();
            return place() != start || app_.IsShown("Play Again");
        },
        kLongestTrick);
}

void Monkey::RequireHandOnShow() const {
    const auto& view = *table_.View().userHandView;
    std::vector<int> shown;
    for (int index = 0; index < view.ActiveCardsCount(); ++index) {
        const CardView& card = view.GetActiveCardViewAt(index);
        if (card.Object().IsActiveSelf()) shown.push_back(card.GetRawValue());
    }
    const std::vector<int> held = table_.Hand(table_.Record().GetUserSeat());
    // The order counts as well as the cards: 3 5 on show does not match 5 3 in the hand.
    if (shown == held) return;
    throw std::runtime_error(
        fmt::format("the hand shows {} and holds {}", fmt::join(shown, " "), fmt::join(held, " ")));
}

}  // namespace monkey
