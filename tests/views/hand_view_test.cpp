/*
 * Drives a hand of cards and a played set on a test table and reads back positions, angles, looks
 * and sorting orders. A test first gives cards, then asks for an update, then lets the rig's clock
 * run, because animated changes show only after time has passed. The played set tests build on the
 * same table and add a set of their own, so they draw on the same cards.
 */
#include "views/bare_table.h"
#include "views/played_set_view.h"
#include "vornel/rules/cards.h"

namespace com::ravik::cardgames::views {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Hand = BareTable;

// Only rawValue is filled in, which is enough for PlayCard to find the matching view.
vornel::core::Card CardWithRawValue(int raw) {
    vornel::core::Card card;
    card.rawValue = raw;
    return card;
}

TEST_F(Hand, APublicRowIsCentredWithLaterCardsOnTop) {
    GiveFirst(4);
    hand->UpdateDistributedCards(false);
    // Positions run from -(n - 1) / 2 in steps of 1: four cards start at -1.5, and the five below
    // start at -2.
    EXPECT_THAT(Xs(), Near({-1.5F, -0.5F, 0.5F, 1.5F}));
    EXPECT_THAT(Angles(), Near({0, 0, 0, 0}));
    EXPECT_EQ(Looks(), "FFFF");
    EXPECT_THAT(OfHand([](CardView& card) { return Face(card).sortingOrder; }),
                ElementsAre(10, 11, 12, 13));

    GiveFirst(5);
    hand->SpreadDistributedCards(true);
    rig.Wait(hand->timeSpreadCards);
    EXPECT_THAT(Xs(), Near({-2, -1, 0, 1, 2}));
    EXPECT_EQ(Looks(), "bbbbb");
}

TEST_F(Hand, APublicSetReportsOnceWhenItsLastCardHasArrived) {
    GiveFirst(4);
    int reports = 0;
    hand->UpdateDistributedCards(1, false, [&] { ++reports; });
    // Both calls add to one counter, so the total of 1 also rules out a second report from the
    // call without animation.
    hand->UpdateDistributedCards(1, true, [&] { ++reports; });
    rig.Wait(0.8F);
    EXPECT_EQ(reports, 0);
    rig.Wait(0.04F);
    EXPECT_EQ(reports, 1);
    rig.Wait(1);
    EXPECT_EQ(reports, 1);
}

TEST_F(Hand, ADealtRowKeepsItsSlantUntilItHasArrived) {
    GiveFirst(2);
    hand->UpdateDistributedCards(true);
    rig.Wait(0.8F);
    // The angle does not ease out in flight: it is still the full 40 at 0.8 seconds and is 0 by
    // 0.84.
    EXPECT_THAT(Angles(), Near({40, 40}));
    rig.Wait(0.04F);
    EXPECT_THAT(Angles(), Near({0, 0}));
    EXPECT_THAT(Xs(), Near({-0.5F, 0.5F}));
}

TEST_F(Hand, APrivateSecondSetFliesOnlyItsNewCardsAndNeverReports) {
    hand->isPublic = false;
    const auto report = [] { ADD_FAILURE() << "a private hand reported"; };
    GiveFirst(4);
    hand->UpdateDistributedCards(1, true, report);
    // The cards land one by one: after 0.73 seconds the first two have turned transparent and the
    // last two have not.
    rig.Wait(0.73F);
    EXPECT_EQ(Looks(), "--bb");
    rig.Wait(0.1F);

    Give({5, 6, 7, 8});
    hand->UpdateDistributedCards(2, true, report);
    // The first four stay as they are while only cards 5 to 8 take off. All eight end at x 0,
    // since a private row is not spread.
    EXPECT_EQ(Looks(), "----bbbb");
    rig.Wait(0.85F);
    EXPECT_EQ(Looks(), "--------");
    EXPECT_THAT(Xs(), Near(std::vector<float>(8, 0)));
    EXPECT_EQ(Face(Card(8)).color.a, 0);
}

TEST_F(Hand, PlayingACardClosesTheGapAndRenumbersTheRest) {
    Give({9, 5, 3});
    hand->UpdateDistributedCards(false);
    EXPECT_EQ(hand->PlayCard(CardWithRawValue(5)), &Card(5));
    // Checked before the second call, so that the message is known to come from playing a card
    // that has already left.
    EXPECT_FALSE(rig.log.Has("null value was sent"));
    EXPECT_EQ(hand->PlayCard(CardWithRawValue(5)), nullptr);
    EXPECT_TRUE(rig.log.Has("null value was sent"));

    hand->UpdateActiveCards(true);
    rig.Wait(hand->timeSpreadCards);
    EXPECT_THAT(Xs(), Near({-0.5F, 0.5F}));
    // Card 3 was given third, at index 2, and moves up to 1 once card 5 is gone.
    EXPECT_EQ(Card(3).GetIndex(), 1);
}

TEST_F(Hand, SortingFollowsTheOrderOfTheRecord) {
    Give({3, 9, 1, 5});
    hand->SortView({{9}, {5}, {3}, {1}});
    rig.Wait(hand->timeSpreadCards);
    EXPECT_THAT(OfHand([](CardView& card) { return card.GetRawValue(); }), ElementsAre(9, 5, 3, 1));
    EXPECT_THAT(OfHand([](CardView& card) { return card.GetIndex(); }), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Xs(), Near({-1.5F, -0.5F, 0.5F, 1.5F}));
}

TEST_F(Hand, ACollectedTrickReportsLastForOneCardHoweverItWasAdded) {
    hand->wonCardsPosition = {0, -3, 0};
    std::vector<int> arrived;
    std::vector<int> last;
    const auto note = [&](CardView& card, bool isLast) {
        arrived.push_back(card.GetRawValue());
        if (isLast) last.push_back(card.GetRawValue());
    };
    // The first trick comes card by card and the second as a batch of four. Either way isLast is
    // true only for the fourth card of the trick, here 4 and 8.
    for (const int raw : {1, 2, 3, 4}) {
        hand->AddWonCardToHand(Card(raw));
        hand->UpdateWonUIAnimated(1, note);
    }
    rig.Step();
    EXPECT_EQ(Face(Card(1)).color.a, 0) << "with no vanish factor, cards vanish at once";
    EXPECT_THAT(arrived, IsEmpty());
    rig.Wait(hand->timeWonTrickReachHand);

    for (const int raw : {5, 6, 7, 8}) hand->AddWonCardToHand(Card(raw));
    hand->UpdateWonUIAnimated(4, note);
    rig.Wait(hand->timeWonTrickReachHand);
    EXPECT_THAT(arrived, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(last, ElementsAre(4, 8));
    EXPECT_EQ(Card(8).Object().LocalPosition(), hand->wonCardsPosition);
    // Card 8 is the eighth card won but has order 3, so the count does not run on from the first
    // trick.
    EXPECT_EQ(Card(8).GetViewSortingOrder(), 3);
}

class PlayedSet : public BareTable {
protected:
    PlayedSet() {
        set.gapBetweenCards = 1;
        set.cardLocalEularAngle = {0, 0, 6};
    }

    PlayedSetView& set = root.AddChild("Set").AddComponent<PlayedSetView>();
    int reports = 0;
    const engine::Action report = [this] { ++reports; };
};

TEST_F(PlayedSet, BringsFadedCardsIntoViewAndOutOfReach) {
    Card(1).spriteGroup->SetAlpha(0);
    set.playingOrder = 3;
    set.AddCard(Card(1));
    set.AddCard(Card(2));
    set.UpdateUI(report, true);
    EXPECT_TRUE(Card(1).Object().IsActiveInHierarchy());
    EXPECT_EQ(Face(Card(1)).color.a, 1);
    EXPECT_EQ(Face(Card(1)).sortingOrder, 6);
    EXPECT_FALSE(Card(1).IsTouchable());
    EXPECT_EQ(reports, 0);

    rig.Wait(0.1F);
    EXPECT_EQ(reports, 1);
    // Two cards at a gap of 1 lie half a gap to either side of the middle.
    EXPECT_EQ(Card(1).Object().LocalPosition(), (Vec3{-0.5F, 0, 0}));
    EXPECT_EQ(Card(2).Object().LocalPosition(), (Vec3{0.5F, 0, 0}));
    EXPECT_FLOAT_EQ(Card(2).Object().localRotation, 6);

    // Without animation the tilt of 6 is dropped at once, and a null action is accepted.
    set.UpdateUI(nullptr, false);
    EXPECT_EQ(Card(2).Object().localRotation, 0);
}

TEST_F(PlayedSet, AnEmptyOneCompletesOnlyWhenItIsNotAnimated) {
    // A null card is logged and not added, so the set is still empty for both updates.
    set.AddCard(nullptr);
    EXPECT_TRUE(rig.log.Has("Card is null"));
    set.UpdateUI(report, true);
    rig.Wait(1);
    // Code that waits for the report must therefore not animate an empty set: the action has not
    // run even after a second.
    EXPECT_EQ(reports, 0);
    set.UpdateUI(report, false);
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace com::ravik::cardgames::views
