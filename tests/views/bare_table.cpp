/*
 * Builds the scene shared by the card view tests and reads back how the cards of the hand lie and
 * look. The constructor makes a deck from the card template and an empty public hand; Give then
 * moves chosen cards from one to the other. The readers go through the hand in its own order, so
 * their results line up with one another by index.
 */
#include "views/bare_table.h"

namespace com::ravik::cardgames::views {
namespace {

GameObject& AddPicture(GameObject& card, const char* name) {
    GameObject& picture = card.AddChild(name);
    picture.AddComponent<engine::SpriteRenderer>().size = kCardSize;
    return picture;
}

GameObject& AddCard(GameObject& parent) {
    GameObject& object = parent.AddChild("Card");
    object.AddComponent<engine::BoxCollider2D>().size = kCardSize;
    object.AddComponent<sprites::SpriteGroup>();
    auto& card = object.AddComponent<CardView>();
    card.viewScale = kRestScale;
    card.front = AddPicture(object, "Front");
    card.back = AddPicture(object, "Back");
    card.imgOverlay7th = AddPicture(object, "Overlay");
    // The overlay starts hidden, so a test that sees it knows that the card was told to show it.
    card.imgOverlay7th->SetActive(false);
    return object;
}

}  // namespace

BareTable::BareTable() {
    // The offset and the tilt of 40 degrees make a card that was never laid out easy to tell from
    // one that was.
    deck = root.AddChild("Deck", {.anchoredPosition = {3, 2}, .localRotation = 40})
               .AddComponent<DeckView>();
    // The picture for raw value n sits at index n - 1 and is named after the value; the back comes
    // last. Create needs these and the template in place.
    for (int raw = 1; raw <= deck->size; ++raw) deck->cardSprites.emplace_back(std::to_string(raw));
    deck->cardSprites.emplace_back("back");
    deck->cardTemplate = AddCard;
    deck->Create();
    deck->ResetDeckView();
    deck->HideAllCards();

    hand = root.AddChild("Hand").AddComponent<HandView>();
    hand->isPublic = true;
    hand->sortingOrder = 10;
}

void BareTable::Give(const std::vector<int>& rawValues) {
    for (const int raw : rawValues) hand->AddActiveCardToHand(Card(raw));
}

void BareTable::GiveFirst(int count) {
    // The hand lets go of its cards before the deck takes them back, so each round starts from the
    // same state.
    hand->Clear();
    deck->ResetDeckView();
    deck->HideAllCards();
    for (int raw = 1; raw <= count; ++raw) Give({raw});
}

std::vector<float> BareTable::Xs() const {
    return OfHand([](CardView& card) { return card.Object().LocalPosition().x; });
}

std::vector<float> BareTable::Ys() const {
    return OfHand([](CardView& card) { return card.Object().LocalPosition().y; });
}

std::vector<float> BareTable::Angles() const {
    return OfHand([](CardView& card) { return card.Object().localRotation; });
}

std::string BareTable::Looks() const {
    const auto letters = OfHand([](CardView& card) {
        // The order matters: a hidden card gives '-' whichever side is turned up.
        if (!card.Object().IsActiveInHierarchy()) return '-';
        if (!card.front->IsActiveSelf()) return 'b';
        return card.IsTouchable() ? 'F' : 'f';
    });
    return {letters.begin(), letters.end()};
}

engine::SpriteRenderer& BareTable::Face(const CardView& card) {
    return *card.front->GetComponent<engine::SpriteRenderer>();
}

}  // namespace com::ravik::cardgames::views
