/*
 * Checks where the straight and the arched layout put the cards of a hand, and when they report
 * that a set has been dealt. The fixture is a template over the layout, so both kinds run on the
 * same table. Tests fill the hand, ask for a layout either through the hand or through the
 * layout's Decor, and compare positions, angles and looks at once or after the animation. Reports
 * arrive as a callback or as a message, which the inbox component keeps.
 */
#include "engine/base/errors.h"
#include "views/arched_hand_view_decorator.h"
#include "views/bare_table.h"
#include "views/horizontal_hand_view_decorator.h"

namespace com::ravik::cardgames::views {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Inbox : public engine::Component {
public:
    std::vector<std::pair<std::string, engine::MessageValue>> messages;

private:
    void OnMessage(std::string_view name, const engine::MessageValue& value) override {
        messages.emplace_back(name, value);
    }
};

template <class Layout>
class LaidOutHand : public BareTable {
protected:
    LaidOutHand() {
        // Both directions have to be connected: the layout reads the hand's cards, and the hand
        // passes its updates to the layout.
        layout.handView = hand;
        hand->decorator = layout;
    }

    Layout& layout = hand->Object().template AddComponent<Layout>();
    Inbox& inbox = root.AddChild("Inbox").template AddComponent<Inbox>();
};

using StraightRow = LaidOutHand<HorizontalHandViewDecorator>;
using Arc = LaidOutHand<ArchedHandViewDecorator>;

TEST_F(StraightRow, ABestFitSpreadsOverTheWidthWithinItsLimits) {
    layout.isBestFit = true;
    layout.offset = {0.5F, -1, 0};
    // Thirteen cards lie 10.4 / 12, or about 0.87, apart. Five would need 2.6 to fill that width
    // and are held to 1.4; twenty would need 0.55 and are kept at 0.8, which makes the row wider.
    const struct {
        int cards;
        float firstX;
    } cases[] = {{13, -5.2F}, {5, -2 * 1.4F}, {20, -9.5F * 0.8F}, {1, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.cards);
        GiveFirst(row.cards);
        hand->UpdateDistributedCards(true);
        EXPECT_NEAR(Xs().front(), 0.5F + row.firstX, 1e-3F);
        EXPECT_NEAR(Xs().back(), 0.5F - row.firstX, 1e-3F);
        EXPECT_EQ(Ys().back(), -1);
        EXPECT_EQ(Looks(), std::string(row.cards, 'F'));
    }
}

TEST_F(StraightRow, DealsASetOnlyWhenAnimatedAndReportsItOnce) {
    GiveFirst(3);
    int reports = 0;
    hand->UpdateDistributedCards(1, false, [&] { ++reports; });
    rig.Wait(1);
    EXPECT_EQ(Looks(), "---");

    hand->UpdateDistributedCards(1, true, [&] { ++reports; });
    rig.Wait(0.8F);
    // Also covers the call without animation above, which must not have reported either. The deal
    // ends between 0.8 and 0.84 seconds.
    EXPECT_EQ(reports, 0);
    rig.Wait(0.04F);
    EXPECT_EQ(reports, 1);
    EXPECT_THAT(Xs(), Near({-1, 0, 1}));
    EXPECT_THAT(Angles(), Near({0, 0, 0}));
}

TEST_F(StraightRow, ACardPlayedWhileTheRowWaitsToMoveIsNotPulledBack) {
    GiveFirst(3);
    hand->UpdateActiveCards(true);
    rig.Step();
    // Over in 0.07 seconds, so a row that moved this card afterwards would bring it back to y = 0.
    engine::tween::LocalMove(Card(1).Object(), {0, 2, 0}, 0.07F);
    rig.Wait(1);
    EXPECT_THAT(Ys(), Near({2, 0, 0}));
}

TEST_F(StraightRow, APrivateHandStaysInViewWhenLaidAgainButNotWhenDealt) {
    hand->isPublic = false;
    GiveFirst(2);
    hand->UpdateActiveCards(true);
    rig.Wait(1);
    EXPECT_EQ(Looks(), "bb");
    // The cards of a private hand lie on one spot instead of a unit apart.
    EXPECT_THAT(Xs(), Near({0, 0}));

    hand->UpdateDistributedCards(1, true, [] { ADD_FAILURE() << "a private hand reported"; });
    rig.Wait(1);
    EXPECT_EQ(Looks(), "--");
}

TEST_F(StraightRow, DealingByMessageSendsTheSetOnce) {
    GiveFirst(3);
    layout.Decor(inbox.Object(), "Dealt", true);
    rig.Wait(1);
    // ElementsAre with one entry also rules out a second message.
    EXPECT_THAT(inbox.messages, ElementsAre(Pair("Dealt", engine::MessageValue{1})));
    EXPECT_THAT(Xs(), Near({-1, 0, 1}));
}

TEST_F(Arc, FansTheHandEvenlyAboutItsMiddleCard) {
    GiveFirst(13);
    hand->UpdateDistributedCards(false);
    // Over six steps to the middle card, 16.03 degrees makes about 2.67 a card. The positions fit
    // a circle of radius 33.5: its sine part gives 9.25 and the drop from the top 1.302.
    EXPECT_NEAR(Angles().front(), 16.03F, 0.01F);
    EXPECT_NEAR(Angles().back(), -16.03F, 0.01F);
    EXPECT_NEAR(Xs().front(), -9.25F, 1e-3F);
    EXPECT_NEAR(Ys().front(), -1.302F, 1e-3F);
    EXPECT_NEAR(Ys()[6], 0, 1e-3F);
    const auto xsAtOnce = Xs();
    const auto anglesAtOnce = Angles();

    // Dealt afresh so that the cards have a way to go; the animated layout must end where the
    // immediate one put them.
    GiveFirst(13);
    hand->UpdateActiveCards(true);
    rig.Wait(0.65F);
    EXPECT_THAT(Xs(), Near(xsAtOnce));
    EXPECT_THAT(Angles(), Near(anglesAtOnce));
}

TEST_F(Arc, TwoCardsTakeATighterCircleAndOneLiesStraight) {
    GiveFirst(2);
    hand->UpdateDistributedCards(false);
    // The two cards are 5.73 degrees apart, against about 2.67 in the full hand.
    EXPECT_THAT(Angles(), Near({2.866F, -2.866F}));

    layout.offset = {1, 2, 3};
    GiveFirst(1);
    hand->UpdateDistributedCards(false);
    EXPECT_EQ(Card(1).Object().LocalPosition(), layout.offset);
    EXPECT_THAT(Angles(), Near({0}));
}

TEST_F(Arc, APrivateSecondSetFliesItsNewCardsAndHidesThem) {
    hand->isPublic = false;
    GiveFirst(6);
    layout.Decor(inbox.Object(), "Dealt", true);
    // The last two cards of six are the new set and fly face down, while the first four stay
    // hidden.
    EXPECT_EQ(Looks(), "----bb");
    rig.Wait(1);
    EXPECT_EQ(Looks(), "------");
    // The first four still have the deck's tilt of 40 degrees, which shows that they were never
    // laid out; the two that flew arrived straight.
    EXPECT_THAT(Angles(), Near({40, 40, 40, 40, 0, 0}));
    EXPECT_THAT(inbox.messages, testing::IsEmpty());
    EXPECT_THROW(hand->UpdateDistributedCards(1, true, nullptr), engine::NotImplementedError);
}

}  // namespace
}  // namespace com::ravik::cardgames::views
