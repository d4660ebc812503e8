/*
 * Groups the handles to one seat's views under a name, so that code can pass a seat around as a
 * single value. It is plain data and keeps no rules between its members.
 */
#pragma once

#include <string>

#include "views/hand_view.h"
#include "views/participant_info_view.h"
#include "views/played_set_view.h"
#include "views/trick_win_indicator.h"

/// All the views of one seat.
struct TableSeatPosition {
    std::string name;
    engine::Handle<engine::GameObject> seatViewObject;
    engine::Handle<com::ravik::cardgames::views::HandView> handView;
    engine::Handle<PlayedSetView> playedSetView;
    engine::Handle<ParticipantInfoView> participantInfoView;
    engine::Handle<TrickWinIndicator> trickWinIndicator;
    engine::Handle<com::ravik::ui::TextLabelView> packLabel;
};
