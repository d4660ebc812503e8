#pragma once

#include <string_view>
#include <vector>

#include "views/card_view.h"

namespace com::ravik::cardgames::views {

/// Makes every card of a table once, lends them to the hands and takes them back. A card's index is
/// its raw value less one; any other index throws.
class DeckView : public engine::Component {
public:
    /// The deck gives its object this tag when it wakes.
    static constexpr std::string_view TAG = "deckView";

    /// Makes the cards, and then deactivates the deck's object, which has to be active until then.
    void Create();
    CardView& CreateCard(int value);
    /// Takes every card back, at rest and face down, and leaves it as active as it was.
    void ResetDeckView();
    void HideAllCards();
    /// The card's next fade starts from opaque, but a faded card stays faded until then.
    void ShowCard(int index);
    void StopAllCardsAnim();

    CardView& GetCardView(int index) const { return *cardViews.at(index); }
    engine::GameObject& GetCardViewObject(int index) const { return GetCardView(index).Object(); }
    int GetCardCount() const { return static_cast<int>(cardViews.size()); }

    void ShowAllCards();
    void HideCard(int index) { GetCardView(index).Hide(); }
    bool IsViewCreated() const { return isViewCreated; }

    /// The faces by index, and last the back.
    std::vector<engine::Sprite> cardSprites;
    int size = 52;
    engine::Prefab cardTemplate;
    int selectedDeck = 0;

private:
    void Awake() override { Object().tag = TAG; }

    std::vector<engine::Handle<CardView>> cardViews;
    bool isViewCreated = false;
};

}  // namespace com::ravik::cardgames::views
