/*
 * Turns a game state into text by using the enumerator's value as an index into a table of
 * strings. The table has to list the names in the order of the enum.
 */
#include "core/game_state.h"

#include <array>

namespace com::ravik::cardgames::core {
namespace {

constexpr std::array kNames{
    "GS_WAITING_FOR_START",
    "GS_INITIALIZED",
    "GS_BETTING",
    "GS_CARD_DISTRIBUTING",
    "GS_CARD_DISTRIBUTING_FIRST",
    "GS_CARD_DISTRIBUTING_SECOND",
    "GS_BIDDING_CALL",
    "GS_WAITING_PARTICIPANT_DOUBLE",
    "GS_DOUBLE_VIEW_SHOWING",
    "GS_WAITING_PARTICIPANT_REDOUBLE",
    "GS_REDOUBLE_VIEW_SHOWING",
    "GS_TRUMP_SETUP_SHOWING",
    "GS_INVALID_DIST_SHOWING",
    "GS_WAITING_PARTICIPANT_SINGLE_HAND",
    "GS_SINGLE_HAND_VIEW_SHOWING",
    "WAIT_FOR_TRICK_ROUNDS_START",
    "START_TRICK_ROUND",
    "GS_WAITING_FOR_TRICK_ROUND_START",
    "GS_TRICK_ROUND_STARTING",
    "GS_WAITING_PARTICIPANT_DECISION",
    "GS_WAITING_USER_DECISION",
    "GS_WAITING_USER_DECISION_CONFIRMATION",
    "GS_WAITING_PARTICIPANT_PLAYING",
    "GS_PARTICIPANT_PLAYING",
    "GS_WAITING_SERVER_RESPONSE_FOR_PLAYING",
    "GS_WAITING_TO_START_TRICK_ROUND",
    "GS_WAITING_TO_PLAY_NEXT_TRICK",
    "GS_WAITING_TO_COMPARE",
    "GS_COMPARING",
    "GS_WAITING_FOR_TAKING_CARD",
    "GS_GAINER_TAKING_CARD",
    "GS_TRICK_ROUND_COMPLETE",
    "GS_RESULT_SHOWING",
    "GS_WAITING_FOR_NEW_ROUND",
    "GS_GAME_OVER",
    "GS_SKIPING_ROUND",
};
// The table holds 36 names, so `GS_SKIPING_ROUND` must be 35 and stay the last enumerator. This
// checks the count but not the order.
static_assert(kNames.size() == static_cast<std::size_t>(GameState::GS_SKIPING_ROUND) + 1);

}  // namespace

std::string NameOf(GameState state) {
    // A negative value would turn into a huge index here, so the one comparison below covers both
    // ends.
    const auto index = static_cast<std::size_t>(state);
    // A value outside the table comes back as its number, so 36 gives "36".
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(state));
}

}  // namespace com::ravik::cardgames::core
