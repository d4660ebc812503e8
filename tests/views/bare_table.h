#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "fakes/rig.h"
#include "views/deck_view.h"
#include "views/hand_view.h"

namespace com::ravik::cardgames::views {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

inline constexpr Vec2 kCardSize{1.44F, 2};
inline constexpr Vec3 kRestScale{0.9F, 0.9F, 1};

/// Matches a list of numbers, give or take rounding.
inline auto Near(const std::vector<float>& expected) {
    return testing::Pointwise(testing::FloatNear(1e-3F), expected);
}

/// A deck away from the middle of the table, and one hand whose cards lie a unit apart.
class BareTable : public testing::Test {
protected:
    BareTable();

    /// Moves the cards of these raw values into the hand, leaving them where the deck has them.
    void Give(const std::vector<int>& rawValues);
    /// The cards from 1 up to `count`, in place of what the hand held.
    void GiveFirst(int count);
    CardView& Card(int rawValue) const { return deck->GetCardView(rawValue - 1); }

    /// One value for each card in the hand.
    template <class Read>
    auto OfHand(Read read) const {
        std::vector<decltype(read(Card(1)))> values;
        for (int i = 0; i < hand->ActiveCardsCount(); ++i) {
            values.push_back(read(hand->GetActiveCardViewAt(i)));
        }
        return values;
    }
    std::vector<float> Xs() const;
    std::vector<float> Ys() const;
    std::vector<float> Angles() const;
    /// A letter for each card: '-' hidden, 'b' its back, 'f' its face, 'F' its face and touchable.
    std::string Looks() const;
    static engine::SpriteRenderer& Face(const CardView& card);

    fakes::Rig rig;
    engine::Handle<DeckView> deck;
    engine::Handle<HandView> hand;
    GameObject& root = rig.GetRuntime().SceneRoot();
};

}  // namespace com::ravik::cardgames::views
