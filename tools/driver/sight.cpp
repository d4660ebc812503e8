/*
 * Reads what an open table shows from its views, and turns a frame into lines of text that can be
 * compared. Look gets the screen from ScreenOf and gathers the cards and badges slot by slot, then
 * the dealer chip and, for a calling screen, the score table. DescribePicture has the runtime draw
 * into a list and passes each item to the Describe overload for its type.
 */
#include "driver/sight.h"

#include <fmt/core.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "engine/draw/draw_list.h"
#include "screens/calling_screen.h"

namespace driver {
namespace {

namespace screens = com::ravik::cardgames::screens;
namespace views = com::ravik::cardgames::views;

// A null label and one under an inactive parent both give an empty text.
std::string TextOf(const com::ravik::ui::TextLabelView* label) {
    return label && label->Object().IsActiveInHierarchy() ? label->LabelText() : "";
}

std::string TextOf(const views::RowView& row) {
    std::string text;
    // A space goes in only once there is text, so "", "3", "5" gives "3 5". An empty column
    // further on leaves its space: "3", "", "5" gives two between the digits.
    for (const auto& column : row.txtColumns) text += (text.empty() ? "" : " ") + column->text;
    return text;
}

// Always two lines more than RowCount: 5 rows give 7 lines.
std::vector<std::string> LinesOf(const views::ScoreView& table) {
    std::vector<std::string> lines{table.txtTitle->text};
    for (int row = 0; row < table.RowCount(); ++row) lines.push_back(TextOf(*table.GetRow(row)));
    lines.push_back(TextOf(table.FinalScoreView()));
    return lines;
}

// The slot is worked out from where the chip lies, so it can change while the chip moves. It needs
// at least one seat when the chip is active.
int DealerChipSlot(const screens::TableScreen& screen) {
    if (!screen.tDelaerChip->IsActiveInHierarchy()) return -1;
    const auto& seats = screen.tableView->seatViews;
    const auto distanceTo = [&](int slot) {
        return glm::distance(screen.tDelaerChip->WorldPosition(),
                             seats[slot]->rtDealerChip->WorldPosition());
    };
    int nearest = 0;
    for (int slot = 1; slot < std::ssize(seats); ++slot) {
        // Strictly less, so the lower slot wins a tie.
        if (distanceTo(slot) < distanceTo(nearest)) nearest = slot;
    }
    return nearest;
}

std::string Describe(engine::Vec2 point) {
    // Many things lie on half a pixel, where the last bit would decide the rounding.
    constexpr float kNudge = 0.037F;
    // With the nudge, 10.4999 and 10.5 both come out as 11; without it, the first would be 10.
    return fmt::format("({}, {})", std::lround(point.x + kNudge), std::lround(point.y + kNudge));
}

std::string Describe(engine::Color color) {
    // Two decimals hide tiny differences: 0.501 and 0.499 both read 0.50.
    return fmt::format("rgba({:.2f} {:.2f} {:.2f} {:.2f})", color.r, color.g, color.b, color.a);
}

std::string Describe(const engine::DrawQuad& quad) {
    return fmt::format("{} from {} to {} in {}", quad.sprite.Path(), Describe(quad.corners[0]),
                       Describe(quad.corners[2]), Describe(quad.color));
}

std::string Describe(const engine::DrawText& text) {
    return fmt::format("\"{}\" at {} in {}", text.text, Describe(text.anchor),
                       Describe(text.color));
}

}  // namespace

screens::TableScreen& ScreenOf(const App& app) {
    // Callers get a reference and need no null check, since a missing screen ends in the throw
    // below.
    if (auto* screen = app.GetRuntime().FindObjectOfType<screens::TableScreen>()) return *screen;
    throw std::runtime_error("no table is open");
}

Sight Look(const App& app) {
    const screens::TableScreen& screen = ScreenOf(app);
    Sight sight;
    // The arrays of Sight set the number of slots, 4, and the screen must have a hand, a played
    // set and a seat for each.
    for (int slot = 0; slot < std::ssize(sight.hands); ++slot) {
        const views::HandView& hand = *screen.handViews.at(slot);
        for (int i = 0; i < hand.ActiveCardsCount(); ++i) {
            sight.hands[slot].push_back(hand.GetActiveCardViewAt(i).GetRawValue());
        }
        const PlayedSetView& played = *screen.playedSetViews.at(slot);
        for (int i = 0; i < played.CardCount(); ++i) {
            sight.trick[slot].push_back(played.GetCardAt(i).GetRawValue());
        }
        const ParticipantInfoView& badge = *screen.tableView->seatViews[slot]->viewParticipantInfo;
        sight.bids[slot] = TextOf(badge.tlCircle.Get());
        sight.tricksOverCalls[slot] = TextOf(badge.tlRoundRect.Get());
    }
    sight.dealerChip = DealerChipSlot(screen);
    // Another kind of screen gives null here, and `scoreTable` stays empty.
    if (const auto* calling = dynamic_cast<const screens::CallingScreen*>(&screen)) {
        sight.scoreTable = LinesOf(*calling->scoreView);
    }
    return sight;
}

std::vector<std::string> DescribePicture(const App& app) {
    engine::DrawList list;
    app.GetRuntime().Draw(list);
    std::vector<std::string> lines;
    lines.reserve(list.items.size());
    for (const auto& item : list.items) {
        // The overload is chosen by the item's type at compile time, so a new kind of item needs a
        // Describe of its own before this builds.
        lines.push_back(std::visit([](const auto& drawn) { return Describe(drawn); }, item));
    }
    return lines;
}

}  // namespace driver
