#pragma once

#include "engine/widgets/selectable.h"
#include "scenes/game.h"
#include "scenes/kit/layout.h"

namespace scenes {

struct HowToPlay {
    /// Starts inactive, and opens on its first page whenever it is activated.
    GameObject& object;
    /// It hides the panel; the scene adds what else should go, such as its dim layer.
    engine::Button& close;
};

/// The game's rules as a carousel, with the buttons "Next page", "Previous page" and
/// "Close how to play". The last page's "Done reading" clicks the latter.
HowToPlay AddHowToPlay(GameObject& canvas, Game game);

}  // namespace scenes
