#pragma once

namespace engine {

enum class FontWeight { Regular, SemiBold, Bold };

}  // namespace engine
