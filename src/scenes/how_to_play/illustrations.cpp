/*
 * Turns descriptions of cards and scores into functions that draw them later into a given parent.
 * Trick, Rows and Scores move their data into the function that they return, so it needs nothing
 * from the caller afterwards and can draw more than once. Positions are relative to the parent's
 * centre and meant for an area of 760 by 672.
 */
#include "scenes/how_to_play/illustrations.h"

#include <algorithm>
#include <utility>

#include "scenes/art.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/shapes.h"

namespace scenes::how_to_play {
namespace {

using Align = engine::Text::Align;
using Look = ShownCard::Look;

constexpr float kInnerWidth = kIllustrationSize.x - 64;
constexpr Color kDimmed{0.5F, 0.5F, 0.5F};

engine::Sprite SpriteOf(const ShownCard& card) {
    if (card.name == "back") return art::CardBack();
    return card.name == "7th" ? art::SeventhCardOverlay() : art::CardFace(card.name);
}

/// The caption goes `captionSide` (1 or -1) times half a card above the card's centre.
void AddCard(GameObject& parent, const ShownCard& card, Vec2 at, float scale,
             float captionSide = -1) {
    const Vec2 size = theme::kCardSize * scale;
    const bool isMarked = card.look == Look::Marked;
    // Added before the picture, so that the card covers its middle and a gold rim 8 wide is left
    // all round.
    if (isMarked) AddPanel(parent, "Mark", Centered(at, size + 16.0F), theme::kGold, 18);
    auto& picture = AddCardPicture(parent, SpriteOf(card), at, scale);
    if (card.look == Look::Dimmed) picture.color = kDimmed;
    AddLabel(parent, "Caption", Centered(at + Vec2{0, captionSide * (size.y / 2 + 34)}),
             card.caption,
             {.size = theme::kSmallText, .color = isMarked ? theme::kGold : theme::kPaper});
}

void AddRow(GameObject& parent, const CardRow& row, float y, float scale) {
    const Vec2 size = theme::kCardSize * scale;
    // Needs at least one card, since the count is unsigned when one is taken from it.
    const auto gaps = static_cast<float>(row.cards.size() - 1);
    // Cards stand 48 apart unless the row would then exceed the inner width of 696. With cards 100
    // wide, four get a step of 148, but six get 596 / 5 = 119.2 and reach from edge to edge. The
    // maximum avoids a division by zero for a single card, which lands in the middle.
    const float step = std::min(size.x + 48, (kInnerWidth - size.x) / std::max(gaps, 1.0F));
    AddLabel(parent, "Heading", Centered({0, y + size.y / 2 + 38}), row.heading,
             {.size = theme::kSmallText});
    float x = -step * gaps / 2;
    for (const ShownCard& card : row.cards) {
        AddCard(parent, card, {x, y}, scale);
        x += step;
    }
}

void AddScoreLine(GameObject& parent, const ScoreLine& line, Vec2 at, float height) {
    GameObject& plate =
        AddPanel(parent, "Line", Centered(at, {kInnerWidth, height}), theme::kPlate, 20).Object();
    const Placement inside = Placement::Fill({28, 0});
    AddLabel(plate, "Event", inside, line.event, {.align = Align::Left});
    // The test is for the typographic minus that the pages use. A result with a plain hyphen or
    // "±" stays gold.
    AddLabel(plate, "Result", inside, line.result,
             {.size = 42,
              .color = line.result.starts_with("−") ? theme::kLightRed : theme::kGold,
              .weight = engine::FontWeight::Bold,
              .align = Align::Right});
}

}  // namespace

Illustration Trick(std::array<ShownCard, 4> cards) {
    return [cards = std::move(cards)](GameObject& parent) {
        constexpr Vec2 kSeats[] = {{0, -132}, {226, 0}, {0, 132}, {-226, 0}};
        for (std::size_t seat = 0; seat < cards.size(); ++seat) {
            // Seat 2 is the top one. Its caption goes above the card, because below it would run
            // into the middle of the trick.
            AddCard(parent, cards[seat], kSeats[seat], 0.76F, seat == 2 ? 1 : -1);
        }
    };
}

Illustration Rows(CardRow upper, CardRow lower) {
    return [upper = std::move(upper), lower = std::move(lower)](GameObject& parent) {
        AddRow(parent, upper, 164, 0.56F);
        AddRow(parent, lower, -168, 0.56F);
    };
}

Illustration Scores(std::vector<ScoreLine> lines) {
    return [lines = std::move(lines)](GameObject& parent) {
        constexpr float kGap = 14;
        const auto count = static_cast<float>(lines.size());
        // The last plate has no gap after it, hence the added `kGap`. Five lines get 622 / 5 =
        // 124.4, which makes plates of 110.4; up to four lines get the full 140.
        const float step = std::min(140.0F, (kIllustrationSize.y - 64 + kGap) / count);
        float y = step * (count - 1) / 2;
        for (const ScoreLine& line : lines) {
            AddScoreLine(parent, line, {0, y}, step - kGap);
            y -= step;
        }
    };
}

}  // namespace scenes::how_to_play
