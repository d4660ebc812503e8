/*
 * Drives a table from the deal through auction, trump choice, double, redouble and single hand
 * offer up to the first trick, and checks the record, the screen and the timing at each stop. The
 * tests run the app until a condition holds, tap a control by its name and then compare. A
 * measured wait begins where the previous step ended, so the order of the checks is part of what
 * they prove. Where the record changes at once and the screen later, both are checked separately.
 */
#include <fmt/core.h>

#include "sendavo/flow/sendavo_table.h"

namespace com::ravik::cardgames::sendavo {
namespace {

class SendavoContract : public SendavoTable {
protected:
    /// Bids 28, which no computer seat matches.
    void WinTheAuction() {
        // The buttons are named only once the view is open, and the last wait leaves the trump
        // selector ready for a tap.
        PlayUntilOpen(*Screen().bidView);
        app.WaitForControl("Bid");
        while (app.CanTap("Bid more")) app.Tap("Bid more");
        app.Tap("Bid");
        app.WaitForControl("Trump 7th");
    }
};

// The expected seconds are gaps between events, not times since the deal: bidding begins 0.5 +
// 0.825 = 1.325 seconds after the test starts.
TEST_F(SendavoContract, TheFirstSetIsDealtAndBidOnInItsTime) {
    EXPECT_EQ(app.Profile().SendavoGamePlayCount(), 1);
    EXPECT_NEAR(app.SecondsUntil([&] { return app.outside.device.vibrations == 1; }), 0.5, kSlack);
    EXPECT_NEAR(SecondsUntil(GS_BIDDING_CALL), 0.825, kSlack);
    EXPECT_EQ(Look(app).hands[0], table.Hand(0));
    EXPECT_NEAR(app.SecondsUntil([&] { return Look(app).bids[1] == "16"; }), 0.5, kSlack);
    EXPECT_NEAR(app.SecondsUntil([&] { return !Look(app).bids[2].empty(); }), 1, kSlack);
}

TEST_F(SendavoContract, TheUserMustRaiseUnlessHoldingTheBidding) {
    user.habits.bids = 50;
    // Both cases need their own auction, because the least bid depends on who holds the bidding
    // when the user is asked.
    for (const bool isBaseBidder : {false, true}) {
        PlayUntil([&] {
            return Screen().bidView->IsVisible() && Game().IsUserTurn() && Game().seatToAsk == 0 &&
                   (Game().baseBiddingPlayer == 0) == isBaseBidder;
        });
        // The holder of the bidding may repeat the standing value, any other seat must go above
        // it. At a standing 17 the least is 17 for the holder and 18 otherwise, so one tap on "Bid
        // more" below bids 18 or 19.
        const int least = Game().currentMaxBidValue + (isBaseBidder ? 0 : 1);
        // Lowering comes first to show that the view does not go below the least value.
        app.TapWhenReady("Bid less");
        EXPECT_EQ(Screen().bidView->txtValue->text, std::to_string(least));
        app.Tap("Bid more");
        app.Tap("Bid");
        EXPECT_EQ(Game().currentMaxBidValue, least + 1);
        // After a bid the turn stays with the user for about a second, whereas a pass, in the next
        // test, ends it at once.
        EXPECT_NEAR(app.SecondsUntil([&] { return !Game().IsUserTurn(); }), 1, kSlack);
    }
}

TEST_F(SendavoContract, TheUsersPassMovesOnAtOnceAndTheThirdPassEndsTheAuction) {
    // With three seats finished, the user's pass is the one that closes the auction.
    PlayUntil([&] { return Screen().bidView->IsVisible() && Game().bidCompleteCount == 3; });
    app.TapWhenReady("Pass");
    EXPECT_FALSE(Game().IsUserTurn());
    // An offer to double can open while the state is still GS_BIDDING_CALL, so a change of either
    // one counts as moving on.
    EXPECT_NEAR(app.SecondsUntil([&] {
        return table.State() != GS_BIDDING_CALL || Game().openOffer != Offer::None;
    }),
                0.5, kSlack);
    EXPECT_NE(Game().biddedPlayerNo, 0);
    EXPECT_EQ(Game().bidValue, Game().currentMaxBidValue);
}

TEST_F(SendavoContract, EachButtonOfTheSelectorNamesItsSuit) {
    // The names stand in the order of the suit numbers, because the loop index is compared with
    // trumpType.
    const std::array kButtons{"Trump diamonds", "Trump clubs", "Trump hearts", "Trump spades"};
    for (int suit = 0; suit < kSuitCount; ++suit) {
        // A choice of trump ends the auction, so each suit needs a new game.
        Controller().OnClickNewGame();
        WinTheAuction();
        app.Tap(kButtons[suit]);
        EXPECT_EQ(std::pair(Game().trumpType, Game().bidValue), std::pair(suit, 28));
        EXPECT_FALSE(Screen().trumpSelectView->IsVisible());
    }
}

TEST_F(SendavoContract, TheUsers7thCardLiesLastAndCovered) {
    user.habits.bids = 100;
    const auto isHeld = [&] { return Game().playerCards[0].back()->is7thCard; };
    // The view also opens for contracts without the user's 7th card. The second condition passes
    // over those.
    PlayUntil([&] { return Screen().singleHandView->IsVisible() && isHeld(); });
    EXPECT_EQ(Screen().singleHandView->txtMessage->text,
              fmt::format("Your Bid : {}  Type : 7th card\nDo you want to play single hand ?",
                          Game().bidValue));
    const int seventh = Game().card7thTrump->rawValue;
    EXPECT_EQ(Look(app).hands[0].back(), seventh);
    EXPECT_TRUE(ViewOf(seventh).imgOverlay7th->IsActiveSelf());
    PlayUntil(START_TRICK_ROUND);
    // Peeking turns the button to the suit of the covered card, while the card itself keeps its
    // overlay.
    app.TapWhenReady("Peek", 1);
    EXPECT_TRUE(Screen().trumpButton->animator->GetBool("isPeeking"));
    EXPECT_EQ(Screen().trumpButton->imgFace->sprite,
              Screen().trumpButton->spriteTrumpTypes.at(CardUtil::GetCardSuit(seventh)));
}

TEST_F(SendavoContract, AFaceDownCardThatIsLeftLastIsTurnedUpAndShowsNoTrump) {
    // The hand has to shrink to its last card, so the round must be played out.
    user.habits.skips = 0;
    // The user takes this trick and therefore leads the next, which is why the card tapped below
    // lies alone in the trick.
    PlayUntil([&] {
        return table.State() == GS_GAINER_TAKING_CARD && Game().trickRoundCount == 6 &&
               Game().gainer == 0;
    });
    // Somebody has nearly always asked for the trump by now, so that is undone.
    Card& last = *Game().playerCards[0].front();
    Game().isTrumpShowed = false;
    Game().is7thCardTrump = last.is7thCard = true;
    // The flags above are written straight into the record, so the overlay is put on here. Without
    // it, the later check that it is gone would prove nothing.
    Screen().Show7thCardOverlayToBackCard(last);

    SecondsUntil(GS_WAITING_USER_DECISION);
    EXPECT_FALSE(ViewOf(last.rawValue).imgOverlay7th->IsActiveSelf());
    table.TapCard(last.rawValue);
    EXPECT_THAT(table.Trick(), testing::ElementsAre(last.rawValue));
    EXPECT_FALSE(Game().isTrumpShowed);
}

TEST_F(SendavoContract, TheUserMayDoubleTheOtherSide) {
    // The texts expected below are those of a trump chosen by suit, so offers on a 7th card trump
    // are passed over.
    PlayUntil([&] { return Game().openOffer == Offer::Double && !Game().is7thCardTrump; });
    EXPECT_NEAR(SecondsUntilOpen(*Screen().doubleView), 1, kSlack);
    const std::string bidder = NameOfSeat(Game().biddedPlayerNo);
    EXPECT_EQ(Screen().doubleView->txtMessage->text,
              fmt::format("{} Bid : {}", bidder, Game().bidValue));
    app.TapWhenReady("Double yes");
    EXPECT_EQ(table.State(), GS_CARD_DISTRIBUTING_SECOND);
    // The "(2X)" expected on the points board rests on this factor, so there is no use in going on
    // without it.
    ASSERT_EQ(Game().scoreFactor, 2);
    SecondsUntil(GS_SINGLE_HAND_VIEW_SHOWING);
    EXPECT_EQ(PointsBoard(), fmt::format("Call {} : {} (2X) 0 0", bidder, Game().bidValue));
    EXPECT_NEAR(SecondsUntilOpen(*Screen().singleHandView), 1.5, kSlack);
    app.TapWhenReady("Single hand no");
    EXPECT_NEAR(SecondsUntil(START_TRICK_ROUND), 1, kSlack);
}

TEST_F(SendavoContract, ARedoubledContractGoesStraightToTheTricks) {
    user.habits.bids = 100;
    PlayUntil([&] { return Game().openOffer == Offer::Redouble; });
    EXPECT_NEAR(SecondsUntilOpen(*Screen().redoubleView), 1, kSlack);
    const auto& label = *Screen().BadgeOf(Game(), Game().doubleGivenPlayer).tlDoubleRedouble;
    EXPECT_TRUE(label.IsVisible());
    EXPECT_EQ(label.LabelText(), "Double");
    app.TapWhenReady("Redouble yes");
    EXPECT_EQ(Game().scoreFactor, 4);

    // An invalid second deal throws this contract away. The user then has to keep redoubling until
    // one survives.
    user.habits.doubles = 100;
    // The run stops at the first state after the second deal. Had the single hand been offered, it
    // would stop there and the next check would fail.
    PlayUntil([&] {
        return Game().scoreFactor == 4 && table.State() != GS_CARD_DISTRIBUTING_SECOND &&
               table.State() != GS_INVALID_DIST_SHOWING;
    });
    EXPECT_EQ(table.State(), WAIT_FOR_TRICK_ROUNDS_START);
    EXPECT_NEAR(SecondsUntil(START_TRICK_ROUND), 1, kSlack);
}

TEST_F(SendavoContract, AnInvalidDealIsDealtAgainOnceByTheSameDealer) {
    const std::array kMessages{"7th trump & No trump point", "7th trump & only 1 trump card",
                               "All trump cards in one side"};
    // The notice can end in two ways: it runs out by itself, or the user taps OK.
    for (const bool tapsOk : {false, true}) {
        PlayUntil([&] { return Game().isPreDistributionInvalid; });
        // Dealer and round are noted before the redeal, which keeps the first and raises the
        // second.
        const int dealer = Game().dealer;
        const int round = Game().roundCount;
        const ui::DialogView& notice = *Screen().invalidDistribution;
        EXPECT_NEAR(SecondsUntilOpen(notice), 1, kSlack);
        EXPECT_EQ(notice.txtMessage->text, kMessages.at(Game().invalidDistributionType));
        if (tapsOk) {
            app.TapWhenReady(notice.btnPositive->Object().name);
            EXPECT_EQ(table.State(), GS_CARD_DISTRIBUTING_FIRST);
        } else {
            // Centre and tolerance are both half of the closing time, so the accepted range runs
            // from 3 seconds to 3 + kClosingTime.
            EXPECT_NEAR(SecondsUntil(GS_CARD_DISTRIBUTING_FIRST), 3 + kClosingTime / 2,
                        kClosingTime / 2);
        }
        // This is longer than the 3 seconds of the notice. If its timer still ran after a tap on
        // OK, a second redeal would raise the round by two.
        app.Wait(4);
        EXPECT_EQ(std::pair(Game().dealer, Game().roundCount), std::pair(dealer, round + 1));
        table.RequireWholePack();
    }
}

TEST_F(SendavoContract, ANewGameDropsTheRedealOfAnInvalidDeal) {
    PlayUntil(GS_INVALID_DIST_SHOWING);
    Controller().OnClickNewGame();
    EXPECT_FALSE(Screen().invalidDistribution->IsVisible());
    // A redeal left over from the dropped game would fall within these seconds and make this round
    // 2.
    app.Wait(4);
    EXPECT_EQ(Game().roundCount, 1);
}

}  // namespace
}  // namespace com::ravik::cardgames::sendavo
