#pragma once

#include "scenes/table/table.h"
#include "screens/call_popup.h"
#include "views/score_view.h"

// What the two 13-card tables add.
namespace scenes {

com::ravik::cardgames::screens::CallPopup& AddCallPopup(const Table& table);
com::ravik::cardgames::views::ScoreView& AddScoreTable(const Table& table);

}  // namespace scenes
