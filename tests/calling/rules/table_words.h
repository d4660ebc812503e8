#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "replay/calling/bare_game.h"

// Lets a test show its case in the game's own words, such as "AS TH 2C".
namespace com::ravik::cardgames::calling {

using replay::BareGame;

std::vector<int> Cards(std::string_view names);
std::string Names(const std::vector<int>& cards);
CardList HandOfCards(std::string_view names);

/// A game in which the user is on turn with this hand, after the cards of `trick` were played.
/// `gone` names the cards of earlier tricks.
std::unique_ptr<BareGame> OnTurn(std::string_view game, std::string_view hand,
                                 std::string_view trick, std::string_view gone = "");

/// Deals the next round, and has every seat call its estimate.
void StartRound(BareGame& game, engine::Random& random);

}  // namespace com::ravik::cardgames::calling
