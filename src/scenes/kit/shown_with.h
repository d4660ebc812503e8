#pragma once

#include <string>

#include "scenes/kit/layout.h"

namespace scenes {

/// An object as large as `parent`, which is shown exactly while `leader` is.
GameObject& AddShownWith(GameObject& parent, std::string name, GameObject& leader);

}  // namespace scenes
