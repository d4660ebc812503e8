/*
 * Checks how the deck makes its cards, takes them back, and how a single card shows its state. The
 * tests put a card into some condition through the hand or the card itself, then look at its
 * renderers or at the list of things drawn. Raw values start at 1 while the deck's own index
 * starts at 0, so Card(7) is the deck's card 6.
 */
#include "views/bare_table.h"

namespace com::ravik::cardgames::views {
namespace {

using Deck = BareTable;

TEST_F(Deck, MakesOneFaceDownCardForEachPicture) {
    ASSERT_EQ(deck->GetCardCount(), 52);
    const CardView& last = deck->GetCardView(51);
    EXPECT_EQ(last.GetRawValue(), 52);
    EXPECT_EQ(Face(last).sprite.Path(), "52");
    EXPECT_EQ(last.back->GetComponent<engine::SpriteRenderer>()->sprite.Path(), "back");
    EXPECT_FALSE(last.front->IsActiveSelf());
    EXPECT_FALSE(deck->Object().IsActiveSelf());
    // 51 is the last index; one more must throw instead of giving some other card.
    EXPECT_THROW(deck->GetCardView(52), std::out_of_range);
}

TEST_F(Deck, TakesBackACardInFlightAndLeavesNoTraceOfTheRound) {
    Give({7});
    bool hasArrived = false;
    // Starts the flight that the reset has to break off. The turn, the grey, the overlay and the
    // fade are piled on top so that each leaves something to undo.
    hand->UpdateDistributedCards(1, true, [&] { hasArrived = true; });
    CardView& card = Card(7);
    engine::named_tween::RotateTo(card.Object(), {.z = 90});
    card.SetPlayable(false);
    card.Add7thCardOverlay();
    card.FadeOut(1);
    rig.Wait(0.5F);

    deck->ResetDeckView();
    // Gives a tween or callback that survived the reset time to show itself before the card is
    // examined.
    rig.Wait(1);
    EXPECT_FALSE(hasArrived);
    EXPECT_EQ(card.Object().Parent(), &deck->Object());
    EXPECT_EQ(card.Object().LocalPosition(), Vec3{0});
    EXPECT_EQ(card.Object().localRotation, 0);
    // The card goes back to the scale set as viewScale on the template, not to 1.
    EXPECT_EQ(card.Object().localScale, kRestScale);
    EXPECT_EQ(Face(card).color, engine::kWhite);
    EXPECT_EQ(Face(card).sortingOrder, 0);
    EXPECT_FALSE(card.IsFrontVisible());
    EXPECT_FALSE(card.imgOverlay7th->IsActiveSelf());
    EXPECT_TRUE(card.Object().IsActiveSelf());
}

TEST_F(Deck, AnUnplayableCardTurnsGreyUnlessTheOverlayCoversIt) {
    Card(1).SetPlayable(false);
    EXPECT_EQ(Face(Card(1)).color, (engine::Color{0.5F, 0.5F, 0.5F, 1}));

    Card(2).Add7thCardOverlay();
    Card(2).SetPlayable(false);
    // The overlay is drawn one step above the order given to the card, hence 6 for 5.
    Card(2).SetViewSortingOrder(5);
    EXPECT_FALSE(Card(2).IsPlayable());
    EXPECT_EQ(Face(Card(2)).color, engine::kWhite);
    EXPECT_EQ(Card(2).imgOverlay7th->GetComponent<engine::SpriteRenderer>()->sortingOrder, 6);
}

TEST_F(Deck, AFadedCardThatIsShownStaysClearUntilItsNextFadeWhichStartsFromOpaque) {
    CardView& card = Card(1);
    card.spriteGroup->SetAlpha(0);
    // From here on the sprite group has a destroyed picture among its children; showing and fading
    // must cope without logging an error.
    card.back->DestroyImmediate();
    deck->ShowCard(0);
    // ShowCard takes an index, so 0 is the card of raw value 1. Showing it does not bring back its
    // alpha.
    EXPECT_EQ(Face(card).color.a, 0);

    card.FadeOut(1).SetEase(engine::Ease::Linear);
    rig.Wait(0.25F);
    // A quarter of the way from 1 to 0 gives 0.75; a fade starting from the present alpha would
    // stay at 0.
    EXPECT_NEAR(Face(card).color.a, 0.75F, 1e-3F);
    EXPECT_THAT(rig.log.errors, testing::IsEmpty());
}

TEST_F(Deck, ACardThatLiesFaceDownHasItsFaceReadAheadWhereItLies) {
    Give({7});
    CardView& card = Card(7);
    // The fixture hides the cards, and a hidden card would not be drawn.
    card.Object().SetActive(true);
    engine::DrawList list;
    const auto quads = [&] {
        rig.GetRuntime().Draw(list);
        std::vector<engine::DrawQuad> shown;
        // The get throws if something other than a picture was drawn, which would fail the test.
        for (const auto& item : list.items) shown.push_back(std::get<engine::DrawQuad>(item));
        return shown;
    };

    const std::vector<engine::DrawQuad> back = quads();
    ASSERT_EQ(back.size(), 1U);
    EXPECT_EQ(back[0].sprite.Path(), "back");
    ASSERT_EQ(list.ahead.size(), 1U);
    const auto& face = std::get<engine::DrawQuad>(list.ahead[0]);
    EXPECT_EQ(face.sprite.Path(), "7");
    // The same corners mean that the face is requested at the very place and size at which it will
    // appear.
    EXPECT_EQ(face.corners, back[0].corners);

    card.ShowFront(false);
    EXPECT_EQ(quads().at(0).sprite.Path(), "7");
    EXPECT_THAT(list.ahead, testing::IsEmpty());

    card.ShowBack(false);
    // The face is still turned up here but fully transparent, so it is neither drawn nor asked for
    // ahead.
    card.spriteGroup->SetAlpha(0);
    EXPECT_THAT(quads(), testing::IsEmpty());
    EXPECT_THAT(list.ahead, testing::IsEmpty());
}

}  // namespace
}  // namespace com::ravik::cardgames::views
