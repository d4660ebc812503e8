/*
 * Plays Sendavo at the full table, with its screen, sounds and frames, and checks how long each
 * stage of a trick lasts and what the user can do in it. A test first sets the user's habits or
 * the controller's switches, then runs the game with PlayUntil to the moment it needs, and only
 * there measures or taps. The SecondsUntil calls run the game without the user, each from where
 * the last one stopped, so their order is part of what is checked. Expected values are mostly read
 * from the game record and compared with what the screen shows.
 */
#include <fmt/core.h>

#include "sendavo/flow/sendavo_table.h"

namespace com::ravik::cardgames::sendavo {
namespace {

class SendavoTricks : public SendavoTable {
protected:
    // Taps the first playable card, so it may be called only when the list of playable cards is
    // not empty.
    void PlayACard() { table.TapCard(table.PlayableCards().front()); }
    // The cards in the trick are counted first, because an empty trick has no suit that the user
    // could fail to follow.
    bool IsUserVoid() const {
        return Game().trickCompleteCount > 0 && !Game().CanFollowSuit(Game().playerCards[0]);
    }
    bool IsMarked(int seat) const {
        return Screen().BadgeOf(Game(), seat).imgMarriage->Object().IsActiveInHierarchy();
    }
};

TEST_F(SendavoTricks, ATrickTakesItsTime) {
    // With seat 2 leading, the order is 2, 3, 0, 1: two computer cards, then the user's, then one
    // more. The waits below follow that order.
    PlayUntil([&] { return table.State() == START_TRICK_ROUND && Game().firstPlayingPlayer == 2; });
    Game().isTrumpShowed = true;  // So that nobody stops to ask for it.
    auto& sounds = app.outside.audio.starts;
    // Cleared after the run-up, so that the counts at the end, four cards played and one trick
    // taken, belong to this trick alone.
    sounds.clear();
    EXPECT_NEAR(SecondsUntil(GS_WAITING_PARTICIPANT_DECISION), 0.5, kSlack);
    EXPECT_NEAR(SecondsUntilNextCard(), 1, kSlack);
    EXPECT_NEAR(SecondsUntilNextCard(), 1, kSlack);
    EXPECT_NEAR(SecondsUntil(GS_WAITING_USER_DECISION), 0.95, kSlack);
    PlayACard();
    EXPECT_NEAR(SecondsUntilNextCard(), 2, kSlack);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_THAT(Look(app).trick[seat], testing::ElementsAre(Game().GetPlayedRawValue(seat)));
    }
    EXPECT_NEAR(SecondsUntil(GS_WAITING_FOR_TAKING_CARD), 1, kSlack);
    // The points are already on the board while the trick still waits to be taken.
    EXPECT_THAT(PointsBoard(), testing::EndsWith(fmt::format(" {} {}", Game().topDownPoint,
                                                             Game().leftRightPoint)));
    EXPECT_NEAR(SecondsUntil(GS_GAINER_TAKING_CARD), 1.25, kSlack);
    EXPECT_NEAR(app.SecondsUntil([&] { return Game().trickRoundCount == 1; }), 0.2, kSlack);
    EXPECT_EQ(Game().nextPlayer, Game().gainer);
    EXPECT_EQ(std::pair(sounds["sounds/playCard"], sounds["sounds/takeCard"]), std::pair(4, 1));
}

TEST_F(SendavoTricks, OnlyAPlayableCardIsTakenAndOnlyOne) {
    // Two playable cards are needed so that the second PlayACard still has one to tap. The first
    // card of the hand must be unplayable because it is tapped as the refused one.
    PlayUntil([&] {
        return table.IsUserToPlay() && table.PlayableCards().size() > 1 &&
               !Game().playerCards[0].front()->isPlayable;
    });
    const std::size_t cards = table.Hand(0).size();
    EXPECT_FALSE(ViewOf(table.Hand(0).front()).IsPlayable());
    table.TapCard(table.Hand(0).front());
    EXPECT_EQ(table.Hand(0).size(), cards);
    PlayACard();
    PlayACard();
    EXPECT_EQ(table.Hand(0).size(), cards - 1);
}

TEST_F(SendavoTricks, AComputerSeatWaitsAfterShowingTheTrumpAndLongerForAPair) {
    // As the user never asks, a trump that comes to light here was shown by a computer seat.
    user.habits.asksForTrump = 0;
    PlayUntil([&] { return IsShowingTrump(Game()) && Game().pairHolder == kNoSeat; });
    EXPECT_TRUE(IsTrumpFaceUp());
    EXPECT_NEAR(SecondsUntilNextCard(), 1.5, kSlack);

    // A negative extra means that the pair lowered the bid. The board prints the bid as it was
    // called and then the reduction, so a call of 20 with an extra of -4 reads ": 20 - 4 ".
    PlayUntil([&] { return IsShowingTrump(Game()) && Game().bidExtraValue < 0; });
    EXPECT_THAT(PointsBoard(),
                testing::HasSubstr(
                    fmt::format(": {} - {} ", Game().currentMaxBidValue, -Game().bidExtraValue)));
    const ui::DialogView& notice = *Screen().trumpAlertView;
    EXPECT_NEAR(SecondsUntilOpen(notice), 1.5, kSlack);
    EXPECT_EQ(notice.txtTitle->text, "Trump");
    EXPECT_EQ(notice.txtMessage->text, NameOfSeat(Game().pairHolder) + " got Marriage");
    EXPECT_TRUE(IsMarked(Game().pairHolder));
    // The next card waits for the notice's own time and one second more, so the notice is closed
    // before the card falls.
    EXPECT_NEAR(SecondsUntilNextCard(), notice.timeWaitToClose + 1, kSlack);
    EXPECT_FALSE(notice.IsVisible());
}

TEST_F(SendavoTricks, TheUserWhoAsksForTheTrumpMovesTheBidByThePairAndMustRuff) {
    user.habits.asksForTrump = 0;
    // FindPairHolder only looks, so the test can choose a deal where the pair lies with the
    // defenders before the bid has moved.
    PlayUntil([&] {
        return table.IsUserToPlay() && !Game().isTrumpShowed && IsUserVoid() &&
               Game().GetNoOfTrumpCard(Game().playerCards[0]) > 0 &&
               Game().FindPairHolder() != kNoSeat &&
               !Game().IsOnBiddingSide(Game().FindPairHolder());
    });
    const int bid = Game().bidValue;
    app.Tap("Trump");
    app.Tap("Trump");
    EXPECT_TRUE(IsTrumpFaceUp());
    // The button was tapped twice, yet the bid rises by 4 once: a bid of 18 becomes 22, not 26.
    EXPECT_EQ(Game().bidValue, bid + 4);
    EXPECT_THAT(PointsBoard(), testing::HasSubstr(fmt::format(": {} + 4 ", bid)));
    EXPECT_TRUE(Screen().trumpAlertView->IsVisible() && IsMarked(Game().pairHolder));
    for (const CardPtr& card : Game().playerCards[0]) {
        EXPECT_EQ(ViewOf(card->rawValue).IsPlayable(), card->type == Game().trumpType);
    }
}

TEST_F(SendavoTricks, TheTrumpButtonActsOnlyInTheTurnOfAUserWhoCannotFollow) {
    user.habits.asksForTrump = user.habits.skips = 0;
    // The refusals in turn: the user can follow suit, another seat has the turn, and the turn is
    // the user's but the table does not take a card yet.
    const Condition kRefused[] = {
        [&] { return table.IsUserToPlay() && !IsUserVoid(); },
        [&] { return !Game().IsUserTurn() && Game().isTrumpEnable; },
        [&] { return Game().IsUserTurn() && !table.IsUserToPlay() && Game().isTrumpEnable; },
    };
    for (const Condition& isAt : kRefused) {
        // These shared conditions rule out other grounds for a refusal: a trick has begun and the
        // trump is still hidden.
        PlayUntil([&] {
            return !Game().middleCards.empty() && Game().trickCompleteCount > 0 &&
                   !Game().isTrumpShowed && isAt();
        });
        app.Tap("Trump");
        EXPECT_FALSE(Game().isTrumpShowed);
    }
}

TEST_F(SendavoTricks, ASingleHandIsPlayedWithoutThePartnerAndEndsAtItsFirstLostTrick) {
    user.habits.playsSingleHand = 100;
    PlayUntil(GS_GAINER_TAKING_CARD);
    EXPECT_EQ(PointsBoard(), "Call You : SingleHand 0 0");
    PlayUntil([&] { return table.State() == GS_TRICK_ROUND_COMPLETE; });
    // The partner sits out, so all eight cards are still in that hand when the round ends.
    EXPECT_EQ(table.Hand(2).size(), 8);
    EXPECT_NEAR(SecondsUntilOpen(*Screen().roundOverAlert), 1, kSlack);
    EXPECT_EQ(Screen().roundOverAlert->txtMessage->text, "You Lost Single Hand");
    EXPECT_EQ(Screen().animUserScore->GetInteger("score"), -3);
    EXPECT_FALSE(ViewOf(table.Hand(0).front()).Object().IsActiveInHierarchy());
}

TEST_F(SendavoTricks, SkipScoresTheRoundOnceWhateverItInterrupts) {
    user.habits.skips = 0;
    for (const GameState state : {GS_WAITING_USER_DECISION, GS_PARTICIPANT_PLAYING,
                                  GS_WAITING_FOR_TAKING_CARD, GS_GAINER_TAKING_CARD}) {
        SCOPED_TRACE(NameOf(state));
        PlayUntil([&] { return table.State() == state && app.CanTap("Skip"); });
        app.Tap("Skip");
        // PlayUntil wipes the scores between rounds, so the bidding side's score is the result of
        // this round alone and must equal the factor, won or lost.
        EXPECT_EQ(std::abs(Game().ScoreOf(Game().biddedPlayerNo)), Game().scoreFactor);
        EXPECT_FALSE(app.IsShown("Skip"));
        const std::string scored = RecordBytes(app);
        app.Wait(5);
        app.Tap("Round OK");
        app.Tap("Trump");
        // Waiting and tapping on must leave the record the same byte for byte; a second scoring
        // would change it.
        EXPECT_TRUE(RecordBytes(app) == scored);
        // The next deal must find every card again, including those that were in the trick or on
        // their way to the winner when Skip was tapped.
        PlayUntil(GS_BIDDING_CALL);
        table.RequireWholePack();
    }
}

TEST_F(SendavoTricks, SkipIsWithdrawnWithTheFirstCardOfTheLastTrick) {
    user.habits.skips = 0;
    // Seven tricks are complete, so the eighth and last is next, and Skip is still offered until a
    // card is played.
    PlayUntil([&] { return Game().trickRoundCount == 7 && app.IsShown("Skip"); });
    PlayUntil([&] { return !Game().middleCards.empty(); });
    EXPECT_FALSE(app.IsShown("Skip"));
}

TEST_F(SendavoTricks, WithTheAutomaticSwitchesOffATrickWaitsToBeMovedOn) {
    Controller().isUserAutoPlay = true;
    Controller().isAutoPlayTricks = Controller().isAutoCollectTricks = false;
    PlayUntil(GS_WAITING_TO_PLAY_NEXT_TRICK);
    for (std::size_t cards = 1; cards < 4; ++cards) {
        // Collecting an unfinished trick must do nothing. Only the touch at the end of the pass
        // adds a card, which takes the trick from 1 to 4.
        Controller().CollectTricks();
        app.Wait(10);
        EXPECT_EQ(table.State(), GS_WAITING_TO_PLAY_NEXT_TRICK);
        EXPECT_EQ(table.Trick().size(), cards);
        Controller().PlayNextTrickOnTouch();
    }
    // The trick is full now, so this further touch must not move it on; only CollectTricks does.
    Controller().PlayNextTrickOnTouch();
    app.Wait(10);
    EXPECT_EQ(table.State(), GS_WAITING_TO_COMPARE);
    Controller().CollectTricks();
    EXPECT_NEAR(SecondsUntil(GS_GAINER_TAKING_CARD), 1.25, kSlack);
}

TEST_F(SendavoTricks, WithEverySwitchOnAGamePlaysItself) {
    Controller().isUserAutoBid = Controller().isUserAutoPlay = true;
    Controller().isAutoCompleteRound = true;
    // WaitUntil is used rather than PlayUntil, which would wipe the scores after each round and
    // keep the game from reaching its end.
    EXPECT_TRUE(app.WaitUntil([&] { return table.State() == GS_GAME_OVER; }, 5 * 3600));
    table.RequireWholePack();
}

}  // namespace
}  // namespace com::ravik::cardgames::sendavo
