#pragma once

#include <array>
#include <string>
#include <vector>

#include "driver/app.h"
#include "screens/table_screen.h"

namespace driver {

/// What the open table shows, read from its views and never from its record. A card in flight
/// counts as having arrived. The arrays go by slot.
struct Sight {
    std::array<std::vector<int>, 4> hands;
    std::array<std::vector<int>, 4> trick;
    /// A label that is hidden is empty.
    std::array<std::string, 4> bids;
    std::array<std::string, 4> tricksOverCalls;
    /// The slot that it lies nearest to; -1 while it is hidden.
    int dealerChip = -1;
    /// Of a 13-card game, open or not: its title, a line for each round, and the totals.
    std::vector<std::string> scoreTable;
};

com::ravik::cardgames::screens::TableScreen& ScreenOf(const App& app);
Sight Look(const App& app);

/// All that is drawn, back to front, as a line for each sprite and text, to the nearest pixel.
std::vector<std::string> DescribePicture(const App& app);

}  // namespace driver
