#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "sendavo/rules/game_data_offline.h"

// Lets a test show its case in the game's own words, such as "JS TH 7C". A card that is followed
// by a question mark is the face-down 7th card.
namespace com::ravik::cardgames::sendavo {

using Hands = std::array<std::string_view, 4>;

int ValueOf(std::string_view name);
Cards CardsNamed(std::string_view names);
std::string Names(const Cards& cards);
std::string PlayableNames(const Cards& hand);

/// A table at which the user is about to lead, with `bidder` holding the contract.
std::shared_ptr<GameDataOffline> TableWith(const Hands& hands, int trump = Card::HEART,
                                           int bidder = 0, int bid = 16);
/// Has the seats before the user play these cards, so that the user is on turn.
void PlayUpToUser(GameDataOffline& game, std::string_view trick);

}  // namespace com::ravik::cardgames::sendavo
