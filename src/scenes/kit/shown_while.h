#pragma once

#include <functional>
#include <string>

#include "scenes/kit/layout.h"

namespace scenes {

/// An object as large as `parent`, which is shown in the frames at whose end the condition holds.
GameObject& AddShownWhile(GameObject& parent, std::string name, std::function<bool()> condition);

/// The same, for as long as `leader` is shown.
GameObject& AddShownWith(GameObject& parent, std::string name, GameObject& leader);

}  // namespace scenes
