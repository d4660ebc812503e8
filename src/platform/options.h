#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace platform {

/// The command line is wrong. The message is one line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::string> configFile;
    std::optional<std::uint64_t> seed;
    /// Else the window opens at the usual size, or smaller where that would not fit the screen.
    std::optional<WindowSize> size;
    Drawing drawing = Drawing::Software;
    bool wantsHelp = false;
    bool wantsVersion = false;
};

inline constexpr std::string_view kHelp = R"(Usage: cardtable [OPTION]...
Play Sendavo, Vornel or Ostrane against three computer players.

  --data-dir DIR   keep saved games and settings in DIR
  --config FILE    override the packaged configuration with the keys of a JSON file
  --seed N         shuffle and play from this seed, so that a game can be repeated
  --size WxH       open the window at this size (1280x720, or less to fit the screen)
  --accelerated    draw with the graphics card, through SDL's renderer
  --help           show this help
  --version        show the version
)";

/// Reads the arguments after the program's name. A value follows its option, or an equals sign.
Options ParseOptions(const std::vector<std::string_view>& arguments);

/// Reads a size such as "1280x720".
WindowSize ParseSize(std::string_view text);

}  // namespace platform
