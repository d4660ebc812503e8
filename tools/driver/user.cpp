/*
 * Plays the app by looking at what can be tapped, drawing a choice weighted by the habits, and
 * tapping it. `TakeTurn` and `PlayUntil` let some frames of thought pass and then go through
 * `Act`, which deals with one thing per call: an advert, a card, an answer in the bidding or a
 * score. Thought, chances and choices share one seeded source, so an added or reordered draw
 * changes the rest of the game that a seed gives.
 */
#include "driver/user.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace driver {
namespace {

/// By the number that the rules give each choice.
constexpr std::array kTrumpButtons = {"Trump diamonds", "Trump clubs", "Trump hearts",
                                      "Trump spades", "Trump 7th"};
/// Keeps the user's draws unlike those of an app with the same seed.
constexpr std::uint64_t kSeedTwist = 0x75736572;

bool MayAskForTrump(const cardgames::sendavo::GameDataOffline& game) {
    return !game.isTrumpShowed && game.trickCompleteCount > 0 &&
           !game.CanFollowSuit(game.GetParticipantCardsInSeat(game.userSeatNo));
}

}  // namespace

User::User(App& app, std::uint64_t seed, const Habits& userHabits)
    : habits(userHabits), app_(app), random_(seed ^ kSeedTwist) {}

void User::TakeTurn() {
    app_.Step(FramesOfThought());
    Act();
}

void User::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // At 0 the first check may act at once. A draw of 4 then lets three checks pass and acts on
    // the fourth.
    int thought = 0;
    const auto hasHeld = [&] {
        if (condition()) return true;
        if (--thought > 0) return false;
        thought = FramesOfThought();
        // Looks at the condition again straight after acting, before another frame can undo it.
        return Act() && condition();
    };
    if (!app_.WaitUntil(hasHeld, seconds)) throw std::runtime_error("the game never got that far");
}

void User::PlayToGameOver() {
    PlayUntil([&] { return table_.State() == GameState::GS_GAME_OVER; }, 10 * 3600);
}

bool User::Act() {
    if (TapIfOffered("Close advert")) return true;
    if (!table_.IsOpen()) return false;
    // Once the round is scored the turn is left alone, even if the state still waits for the user,
    // so that the score below gets its tap.
    if (table_.IsUserToPlay() && !table_.IsRoundScored()) {
        PlayTurn();
        return true;
    }
    if (table_.SendavoRecord()) return AnswerSendavo();
    if (table_.State() == GameState::GS_BIDDING_CALL && app_.CanTap("Call")) {
        Call();
        return true;
    }
    return table_.IsRoundScored() && TapIfOffered("Close score");
}

bool User::TapIfOffered(std::string_view name) {
    if (!app_.CanTap(name)) return false;
    app_.TapWhenReady(name, 5);
    return true;
}

bool User::AnswerSendavo() {
    if (table_.IsRoundScored()) return TapIfOffered("Round OK");
    if (table_.SendavoRecord()->trickRoundCount > 0) return false;
    if (app_.CanTap("Pass")) {
        Bid();
    } else if (app_.CanTap(kTrumpButtons.front())) {
        NameTrump();
    } else {
        // Stops at the first offer on the screen, since `AnswerOffer` returns true for a "no" as
        // well as for a "yes".
        return AnswerOffer("Double", habits.doubles, answers.doubled) ||
               AnswerOffer("Redouble", habits.doubles, answers.redoubled) ||
               AnswerOffer("Single hand", habits.playsSingleHand, answers.singleHand);
    }
    return true;
}

bool User::AnswerOffer(std::string_view offer, int percent, std::optional<bool>& answer) {
    if (!app_.CanTap(fmt::format("{} no", offer))) return false;
    // With 35 percent, a draw of 0 to 34 taps "Double yes" and 35 to 99 taps "Double no". At 0
    // percent no draw says yes.
    answer = Chance(percent);
    app_.TapWhenReady(fmt::format("{} {}", offer, *answer ? "yes" : "no"), 5);
    return true;
}

void User::Bid() {
    app_.WaitForControl("Pass", 5);
    // The chance is drawn even when "Bid" cannot be tapped. Each raise after that has one chance
    // in four.
    const bool bids = Chance(habits.bids) && app_.CanTap("Bid");
    while (bids && Chance(25) && app_.CanTap("Bid more")) app_.Tap("Bid more");
    app_.Tap(bids ? "Bid" : "Pass");
    answers.bids.push_back(table_.Record().GetCurrentBid(table_.Record().GetUserSeat()));
}

void User::NameTrump() {
    // The draw is both the number kept and the button's place: 2 keeps 2 and taps "Trump hearts".
    answers.trump = random_.Range(0, kTrumpButtons.size());
    app_.TapWhenReady(kTrumpButtons.at(*answers.trump), 5);
}

void User::Call() {
    const int highest = cardgames::calling::GameData::CARD_PER_HAND;
    // `Range` leaves out its upper end, so `highest + 1` lets the highest call come up too.
    app_.TapWhenReady(Chance(50) ? "Hint" : fmt::format("Call {}", random_.Range(1, highest + 1)));
    app_.Tap("Call");
}

void User::PlayTurn() {
    const auto* sendavo = table_.SendavoRecord();
    if (sendavo && !sendavo->isUserTrumpShowedNow) {
        if (app_.CanTap("Skip") && Chance(habits.skips)) {
            answers.skipped = true;
            return app_.TapWhenReady("Skip", 5);
        }
        // Asking ends this call without a card. If the user is still to play, a later `Act` comes
        // back here.
        if (MayAskForTrump(*sendavo) && Chance(habits.asksForTrump)) {
            return app_.TapWhenReady("Trump", 10);
        }
    }
    const std::vector<int> cards = table_.PlayableCards();
    if (cards.empty()) throw std::runtime_error("the user has no card to play");
    table_.TapCard(cards[random_.Range(0, static_cast<int>(cards.size()))]);
}

}  // namespace driver
