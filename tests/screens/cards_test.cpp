/*
 * Runs a whole card table in a simulated app and checks how cards are dealt, collected, stacked,
 * pressed and greyed. A test starts a game with a tap, lets the app's user play until a condition
 * holds, and then reads the views or calls TableScreen directly. Reports count only from the call
 * to Listen, so it comes before the step whose reports matter.
 */
#include <gmock/gmock.h>

#include "screens/at_table.h"

namespace screens_test {
namespace {

using testing::ElementsAre;

// A little over two frames of 1/60 s, 0.035 s in all, so that a time that is off by two whole
// frames still passes despite rounding.
constexpr double kTwoFrames = 2.1 / 60;

int Sounds(AtTable& app, const std::string& name) {
    return app.outside.audio.starts["sounds/" + name];
}

/// How many cards can be seen at each slot's hand.
std::vector<int> CardsAtHands(const AtTable& app) {
    std::vector<int> counts;
    for (const auto& hand : app.Find<TableScreen>().handViews) {
        const auto cards = hand->Object().GetComponentsInChildren<CardView>();
        // Views with an alpha of 0 may still hang under the hand but must not count, or hidden
        // cards would look dealt.
        counts.push_back(std::count_if(cards.begin(), cards.end(), [](const CardView* card) {
            return card->spriteGroup->GetAlpha() > 0;
        }));
    }
    return counts;
}

// Leaves the trick one card short of the four seats, so that cards lie on the table but cannot be
// collected yet.
void PlayToThirdCard(AtTable& app) {
    app.Tap("New Game");
    app.user.PlayUntil([&] { return app.table.Trick().size() == 3; });
    app.Wait(0.5F);
}

TEST(Deal, ThirteenCardsGoRoundFromTheDealerInTheirTime) {
    for (const Game game : {Game::Vornel, Game::Ostrane}) {
        AtTable app{game};
        const Reports& reports = app.Listen();
        app.Tap("New Game");
        EXPECT_THAT(CardsAtHands(app), ElementsAre(0, 1, 0, 0));

        const auto& hand = *app.table.View().userHandView;
        // Each measurement starts where the last one stopped, so the whole deal takes about 1.6 +
        // 1 + 0.7 = 3.3 s, and the three conditions must come true in this order.
        EXPECT_NEAR(app.SecondsUntil([&] { return CardsAtHands(app)[0] == 13; }), 1.6, kTwoFrames);
        EXPECT_NEAR(app.SecondsUntil([&] { return hand.ActiveCardsCount() > 0; }), 1, kTwoFrames);
        EXPECT_NEAR(app.SecondsUntil([&] { return reports.deals > 0; }), 0.7, kTwoFrames);
        EXPECT_THAT(CardsAtHands(app), ElementsAre(13, 0, 0, 0));
        EXPECT_TRUE(hand.GetActiveCardViewAt(12).IsFrontVisible());
        EXPECT_EQ(Sounds(app, "dealCard"), 33);
        app.Wait(5);
        EXPECT_EQ(reports.deals, 1);
    }
}

TEST(Deal, ASendavoSetIsReportedOnceAndVibratesIfAllowed) {
    for (const int vibration : {1, 0}) {
        AtTable app{Game::Sendavo};
        app.GetRuntime().preferences.SetInt("vibration", vibration);
        const Reports& reports = app.Listen();
        app.Tap("New Game");
        for (const int set : {1, 2}) {
            app.user.PlayUntil([&] { return Sounds(app, "dealCard") == set; });
            // Timed from the frame in which the set's sound was counted. Reading the count again
            // 0.3 s later shows that the set was reported once only. With vibration 1 the device
            // count goes 1, 2; with 0 it stays 0.
            EXPECT_NEAR(app.SecondsUntil([&] { return reports.deals == set; }), 0.825, kTwoFrames);
            app.Wait(0.3F);
            EXPECT_EQ(reports.deals, set);
            EXPECT_THAT(CardsAtHands(app), ElementsAre(4 * set, 0, 0, 0));
            EXPECT_EQ(app.outside.device.vibrations, set * vibration);
        }
    }
}

TEST(Deal, DrawingTheHandsAtOnceEndsADealWithoutAReport) {
    AtTable app{Game::Ostrane};
    const Reports& reports = app.Listen();
    app.Tap("New Game");
    app.Wait(1);
    // The deal is still running after one second. These two calls break it off and show all 13
    // cards with no frame in between; the five seconds after that show that the broken deal does
    // not report late.
    app.Find<TableScreen>().OnStartNewRound(app.table.Record());
    app.Find<TableScreen>().OnCardDistributed(app.table.Record(), false, true);
    EXPECT_THAT(CardsAtHands(app), ElementsAre(13, 0, 0, 0));
    app.Wait(5);
    EXPECT_EQ(reports.deals, 0);
}

}  // namespace

TEST_P(EveryTable, DealingWholeHandsReportsItsEnd) {
    AtTable app{GetParam()};
    PlayToThirdCard(app);
    app.HaltController();
    const Reports& reports = app.Listen();
    app.Find<TableScreen>().OnCardDistributed(app.table.Record(), true, false);
    EXPECT_EQ(reports.deals, 0);
    app.Wait(2);
    EXPECT_EQ(reports.deals, 1);
}

TEST_P(EveryTable, ACollectedTrickIsReportedOnceAndLeavesNothingBehind) {
    for (const bool isAnimated : {true, false}) {
        AtTable app{GetParam()};
        app.Tap("New Game");
        app.user.PlayUntil([&] { return app.table.State() == GS_WAITING_FOR_TAKING_CARD; });
        app.HaltController();
        const Reports& reports = app.Listen();
        auto& screen = app.Find<TableScreen>();

        screen.MoveCardToGainer(app.table.Record(), isAnimated);
        EXPECT_NEAR(app.SecondsUntil([&] { return reports.tricks > 0; }), isAnimated ? 0.2 : 0,
                    kTwoFrames);
        app.Wait(1);
        EXPECT_EQ(reports.tricks, 1);
        // The views of the collected trick must have left the scene, so what remains is one view
        // for each card in the user's hand.
        EXPECT_EQ(app.GetRuntime().SceneRoot().GetComponentsInChildren<CardView>().size(),
                  app.table.Hand(0).size());

        screen.MoveCardToGainer(app.table.Record(), true);
        EXPECT_EQ(reports.tricks, 2) << "an empty table reports at once";
    }
}

TEST_P(EveryTable, AResumedTrickIsStackedInTheOrderPlayed) {
    AtTable app{GetParam()};
    PlayToThirdCard(app);
    app.LeaveTable();
    app.ResumeGame(GetParam());

    std::vector<int> orders;
    for (const int card : app.table.Trick()) {
        const auto& deck = *app.Find<TableScreen>().deckView;
        // Cards are numbered from 1 and views from 0, so card 1 is view 0. The order goes up by
        // two with each card played, hence 0, 2, 4.
        orders.push_back(deck.GetCardView(card - 1).GetViewSortingOrder());
    }
    EXPECT_THAT(orders, ElementsAre(0, 2, 4));
}

TEST_P(EveryTable, ASlowPressAtTheFootOfACardPlaysThatCard) {
    AtTable app{GetParam()};
    app.Tap("New Game");
    app.user.PlayUntil([&] { return app.table.IsUserToPlay(); });
    app.Wait(1);
    const int card = app.table.PlayableCards().back();
    const CardView& view = *app.table.View().userHandView->GetActiveCardViewWithImageValue(card);
    // The collider is centred on the card, so this point is just inside its lower left corner: a
    // box of 100 by 140 gives (-45, -63), with the edges at -50 and -70.
    const engine::Vec2 foot = view.Object().LocalToWorld()(view.boxCollider->size * -0.45F);
    const engine::Vec2 point = app.GetRuntime().MainCamera().WorldToScreen()(foot);

    app.Send(engine::InputEvent::Type::PointerDown, point);
    app.Wait(0.2F);
    app.Send(engine::InputEvent::Type::PointerUp, point);
    EXPECT_THAT(app.table.Trick(), testing::Contains(card));
}

TEST_P(EveryTable, TheUsersTurnGreysAndMarksOnlyWhileItLasts) {
    AtTable app{GetParam()};
    app.Tap("New Game");
    // Waits for a turn on which some card may not be played. With a fully playable hand nothing
    // would be greyed, and the check below would prove nothing.
    app.user.PlayUntil([&] {
        return app.table.IsUserToPlay() &&
               app.table.PlayableCards().size() < app.table.Hand(0).size();
    });
    const auto brightCards = [&] {
        std::vector<int> bright;
        for (const int card : app.table.Hand(0)) {
            const auto& hand = *app.table.View().userHandView;
            if (hand.GetActiveCardViewWithImageValue(card)->IsPlayable()) bright.push_back(card);
        }
        return bright;
    };
    app.Wait(1);
    EXPECT_EQ(brightCards(), app.table.PlayableCards());
    EXPECT_TRUE(app.IsShown("Turn mark") && app.IsShown("Your turn"));

    app.table.TapCard(app.table.PlayableCards().front());
    EXPECT_EQ(brightCards(), app.table.Hand(0));
    EXPECT_FALSE(app.IsShown("Turn mark") || app.IsShown("Your turn"));
}

}  // namespace screens_test
