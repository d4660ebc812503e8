/*
 * Describes the how-to-play text as data: a game maps to a list of pages, each with one
 * illustration.
 */
#pragma once

#include <string>
#include <vector>

#include "scenes/how_to_play.h"
#include "scenes/how_to_play/illustrations.h"

namespace scenes::how_to_play {

struct Page {
    std::string heading;
    std::vector<std::string> paragraphs;
    Illustration illustration;
};

std::vector<Page> PagesOf(Game game);

}  // namespace scenes::how_to_play
