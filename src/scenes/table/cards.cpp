/*
 * Builds the cards' side of a table: a deck in the middle, and a hand and a played set for each
 * slot. Card places take canvas positions but scale their contents, so cards are measured in world
 * units. The deck gets AddCard as its means of making a card. AddCards ties the parts to the
 * screen and its table view, which has to exist beforehand.
 */
#include <string>
#include <utility>

#include "scenes/art.h"
#include "scenes/table/table.h"
#include "scenes/theme.h"
#include "views/horizontal_hand_view_decorator.h"

namespace scenes {
namespace {

using com::ravik::cardgames::views::DeckView;
using com::ravik::cardgames::views::HandView;

constexpr int kCardLayer = 8;
/// Above every card of a trick.
constexpr int kHandSortingOrder = 10;
/// In world units.
constexpr float kLift = 0.27F;

struct PlayedSpot {
    Vec2 offset;
    float degrees;
};
// Indexed by slot, so the entries have to keep the order of Slot: below the centre, right, above,
// left. Each is tilted a little.
constexpr PlayedSpot kPlayedSpots[] = {
    {{0, -126}, -2}, {{200, 0}, -6}, {{0, 126}, 2}, {{-200, 0}, 6}};

/// A place for cards. It follows its parent on the canvas, but within it the units are the world's.
GameObject& AddCardPlace(GameObject& parent, std::string name, Vec2 offset, float scale) {
    GameObject& place = parent.AddChild(std::move(name), Centered(offset));
    // One world unit inside becomes scale * kUnitsPerWorldUnit canvas units. Sizes of sprites and
    // colliders are divided by the same constant, so at scale 1 they come out at their theme size.
    place.localScale = {Vec2{scale * theme::kUnitsPerWorldUnit}, 1};
    return place;
}

GameObject& AddCardSide(GameObject& card, std::string name, engine::Sprite sprite = {}) {
    GameObject& side = card.AddChild(std::move(name));
    auto& renderer = side.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = theme::kCardSpriteSize / theme::kUnitsPerWorldUnit;
    return side;
}

// Makes one card under the deck. The front and back begin without a sprite, while the overlay has
// its picture from the start and is switched off until a card needs it. The layer has to be the
// one in the table view's mask, set in AddCards.
GameObject& AddCard(GameObject& deck) {
    GameObject& object = deck.AddChild("Card");
    object.layer = kCardLayer;
    object.AddComponent<engine::BoxCollider2D>().size =
        theme::kCardSize / theme::kUnitsPerWorldUnit;
    object.AddComponent<com::ravik::sprites::SpriteGroup>();
    auto& card = object.AddComponent<CardView>();
    card.front = AddCardSide(object, "Front");
    card.back = AddCardSide(object, "Back");
    card.imgOverlay7th = AddCardSide(object, "7th card", art::SeventhCardOverlay());
    card.imgOverlay7th->SetActive(false);
    return object;
}

DeckView& AddDeck(const Table& table, const TableLook& look) {
    auto& deck =
        AddCardPlace(table.middle, "Deck", {0, 0}, kPlayedCardScale).AddComponent<DeckView>();
    deck.cardSprites = look.cards;
    // One less than the number of sprites, so 53 sprites would make a deck of 52. The look has to
    // bring at least one, since an empty list would give -1.
    deck.size = static_cast<int>(look.cards.size()) - 1;
    deck.cardTemplate = AddCard;
    return deck;
}

HandView& AddHand(const Table& table, Slot slot, const TableLook& look) {
    const bool isUsers = slot == kUserSlot;
    GameObject& object =
        AddCardPlace(table.Seat(slot), "Hand", {0, 0}, isUsers ? 1 : look.hiddenHandScale);
    auto& hand = object.AddComponent<HandView>();
    hand.tableView = table.screen.tableView;
    hand.isPublic = isUsers;
    hand.sortingOrder = kHandSortingOrder;
    // A trick has all but faded when it arrives.
    hand.vanishFactor = 1.6F;
    // The other hands end here, without a decorator: the best fit and the maximal spread apply to
    // the user's hand alone.
    if (!isUsers) return hand;

    auto& row = object.AddComponent<HorizontalHandViewDecorator>();
    row.handView = hand;
    row.isBestFit = true;
    row.maxSpread = look.maxSpread;
    // Hand and decorator refer to each other, so both links have to be set.
    hand.decorator = row;
    return hand;
}

/// The set is turned rather than its card, which lies straight in it after Resume.
PlayedSetView& AddPlayedSet(const Table& table, Slot slot) {
    GameObject& object = AddCardPlace(table.middle, std::string{"Played by "} + kSeatNames[slot],
                                      kPlayedSpots[slot].offset, kPlayedCardScale);
    object.localRotation = kPlayedSpots[slot].degrees;
    return object.AddComponent<PlayedSetView>();
}

}  // namespace

// Hands and played sets are appended in one loop, so the same index in both lists means the same
// slot.
void AddCards(const Table& table, const TableLook& look) {
    TableScreen& screen = table.screen;
    screen.deckView = AddDeck(table, look);
    for (const Slot slot : kSlots) {
        screen.handViews.emplace_back(AddHand(table, slot, look));
        screen.playedSetViews.emplace_back(AddPlayedSet(table, slot));
    }
    // The mask has one bit for each layer: layer 8 gives 1 << 8 = 256. It is built from the
    // constant that AddCard uses, so the two cannot drift apart.
    screen.tableView->layerMaskCardView = 1U << kCardLayer;
    screen.tableView->onTouchPositionY = kLift;
}

}  // namespace scenes
