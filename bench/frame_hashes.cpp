// Paints one deal of each game from a fixed seed, as the window would, at 1920 x 1080 or another
// size, and prints a hash of the whole frame after each painted frame. Two builds that print the
// same lines paint the same pixels and present the same boxes, so a change to the painter can show
// that it changed nothing.
//
// With --against, it checks the hashes of whole deals against a file of them, as the tests do with
// frame_hashes.txt beside this file; --renew writes that file anew for the same seeds and sizes.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_config.h"
#include "command_line/arguments.h"
#include "driver/app.h"
#include "driver/table.h"
#include "platform/drawing/pixel_painter.h"
#include "platform/options.h"
#include "platform/ports/inter_fonts.h"
#include "platform/ports/packaged_resources.h"

namespace {

using driver::Game;

constexpr platform::WindowSize kUsualSize{1920, 1080};
constexpr int kLongestDeal = 60 * 60;

/// As the program ships.
AppConfig PackagedConfig(engine::Resources& resources) {
    AppConfig config;
    config.Override(resources.LoadText("config").value());
    return config;
}

/// Once nothing has changed for this long, the table waits for the user: longer than any wait of a
/// computer player, but shorter than a pause of the your-turn notice.
int FramesOfRest(const driver::Table& table) { return table.IsUserToPlay() ? 60 : 180; }

/// 64-bit FNV-1a, a byte at a time, each word from its lowest byte.
class Hash {
public:
    void Add(std::uint64_t word, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) {
            value_ = (value_ ^ ((word >> (8 * byte)) & 0xFF)) * 0x100000001B3ULL;
        }
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

/// A fresh painter over real pictures and fonts, which paints each frame of the app that differs
/// from the last, as the window does, and rests when nothing is due within a frame.
class Painting {
public:
    /// Prints a line for each painted frame only `isEachFrameShown`.
    Painting(Game game, std::uint64_t seed, platform::WindowSize size, bool isEachFrameShown)
        : game_(game),
          size_(size),
          isEachFrameShown_(isEachFrameShown),
          app_({.seed = seed,
                .screenSize = {size.width, size.height},
                .fonts = &fonts_,
                .resources = &resources_},
               PackagedConfig(resources_)) {}

    /// From the lobby, to the table and New Game, until the table waits for the user. Gives the
    /// hashes of all its frames.
    std::string Run() {
        app_.GetRuntime().Draw(shown_);
        PaintShown(true);
        app_.afterFrame = [this] { AfterFrame(); };
        app_.OpenTable(game_);
        app_.TapWhenReady("New Game");
        const driver::Table table{app_};
        framesStill_ = 0;
        for (int frame = 0; framesStill_ < FramesOfRest(table); ++frame) {
            if (frame == kLongestDeal)
                throw std::runtime_error("the table never waits for the user");
            app_.Step();
        }
        if (table.Hand(0).empty()) throw std::runtime_error("nothing was dealt");
        return fmt::format("{} all {} painted of {} frames, pixels {:016x} boxes {:016x}", Name(),
                           painted_, frame_, pixelsOfAll_.Value(), boxesOfAll_.Value());
    }

private:
    void AfterFrame() {
        ++frame_;
        app_.GetRuntime().Draw(next_);
        if (next_ == shown_) {
            ++framesStill_;
        } else {
            framesStill_ = 0;
            std::swap(shown_, next_);
            PaintShown(false);
        }
        // As the window does before it sleeps past the next frame.
        if (app_.GetRuntime().SecondsUntilDue() > driver::App::kFrame && hasPaintedSinceRest_) {
            painter_.Rest();
            hasPaintedSinceRest_ = false;
        }
        // The pictures read ahead on another thread are all decoded before the next frame, as they
        // are in a window that has the rest of its frame for them, so that each run takes the same
        // path through the painter.
        images_.AwaitAhead(std::chrono::steady_clock::time_point::max());
    }

    void PaintShown(bool isWhole) {
        const platform::PixelFrame frame{pixels_.data(), size_.width, size_.height, size_.width};
        const std::vector<platform::PixelBox> boxes = painter_.Paint(shown_, frame, isWhole);
        hasPaintedSinceRest_ = true;
        ++painted_;

        Hash pixels;
        for (const std::uint32_t word : pixels_) pixels.Add(word, 4);
        Hash presented;
        for (const platform::PixelBox& box : boxes) {
            for (const int side : {box.left, box.top, box.right, box.bottom}) {
                presented.Add(std::uint32_t(side), 4);
            }
        }
        pixelsOfAll_.Add(pixels.Value(), 8);
        boxesOfAll_.Add(presented.Value(), 8);
        if (isEachFrameShown_) {
            fmt::print("{} {} pixels {:016x} boxes {} {:016x}\n", Name(), frame_, pixels.Value(),
                       boxes.size(), presented.Value());
        }
    }

    std::string_view Name() const { return driver::NameOf(game_); }

    Game game_;
    platform::WindowSize size_;
    bool isEachFrameShown_;
    platform::InterFonts fonts_{platform::AssetsFolder()};
    platform::PackagedResources resources_{platform::AssetsFolder()};
    platform::ImageSource images_{resources_.SpriteAtlas(), fonts_};
    platform::PixelPainter painter_{images_};
    std::vector<std::uint32_t> pixels_ =
        std::vector<std::uint32_t>(std::size_t(size_.width) * size_.height);
    driver::App app_;
    engine::DrawList shown_;
    engine::DrawList next_;
    int frame_ = 0;
    int framesStill_ = 0;
    int painted_ = 0;
    bool hasPaintedSinceRest_ = false;
    Hash pixelsOfAll_;
    Hash boxesOfAll_;
};

/// The deals of a seed, painted in a window of a size.
struct Deals {
    std::uint64_t seed;
    platform::WindowSize size;

    /// What the lines of its deals begin with: `seed N`, and then ` at WxH` unless at the usual
    /// size.
    std::string Name() const {
        if (size == kUsualSize) return fmt::format("seed {}", seed);
        return fmt::format("seed {} at {}x{}", seed, size.width, size.height);
    }
    bool operator==(const Deals&) const = default;
};

/// A file of the hashes of whole deals: lines of comment, and then for each seed and size, and
/// each game, what `Deals::Name` gives, `: ` and what `Painting::Run` gives.
struct Signature {
    static Signature Read(const std::string& path) {
        std::ifstream file{path};
        if (!file) throw std::runtime_error(fmt::format("cannot read {}", path));
        Signature signature;
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line.starts_with('#')) {
                signature.comment += line + "\n";
                continue;
            }
            const std::size_t colon = line.find(':');
            if (!line.starts_with("seed ") || colon == std::string::npos) {
                throw std::runtime_error(fmt::format("{}: not a line of hashes: {}", path, line));
            }
            const std::string name = line.substr(5, colon - 5);
            const std::size_t at = name.find(" at ");
            const Deals deals{
                std::stoull(name.substr(0, at)),
                at == std::string::npos ? kUsualSize : platform::ParseSize(name.substr(at + 4))};
            if (signature.deals.empty() || signature.deals.back() != deals) {
                signature.deals.push_back(deals);
            }
            signature.lines.push_back(line);
        }
        return signature;
    }

    bool Holds(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::string comment;
    std::vector<Deals> deals;
    std::vector<std::string> lines;
};

std::vector<std::string> LinesOf(const Deals& deals) {
    std::vector<std::string> lines;
    lines.reserve(driver::kGames.size());
    for (const Game game : driver::kGames) {
        lines.push_back(fmt::format("{}: {}", deals.Name(),
                                    Painting{game, deals.seed, deals.size, false}.Run()));
    }
    return lines;
}

/// Fails where the deals paint other frames than the file says.
void Check(const std::string& path, const Deals& deals) {
    const Signature signature = Signature::Read(path);
    if (std::find(signature.deals.begin(), signature.deals.end(), deals) == signature.deals.end()) {
        throw std::runtime_error(fmt::format("{} holds no hashes of {}", path, deals.Name()));
    }
    int differing = 0;
    for (const std::string& line : LinesOf(deals)) {
        if (signature.Holds(line)) continue;
        fmt::print("painted {}\n", line);
        ++differing;
    }
    if (differing > 0) {
        throw std::runtime_error(fmt::format(
            "{} of the deals painted other frames than {} holds. If the change was meant to move "
            "pixels, renew the file with frame_hashes --renew, and say why in the same commit",
            differing, path));
    }
}

/// Writes the file anew, with the same comment, seeds and sizes.
void Renew(const std::string& path) {
    const Signature signature = Signature::Read(path);
    std::string text = signature.comment;
    for (const Deals& deals : signature.deals) {
        for (const std::string& line : LinesOf(deals)) text += line + "\n";
    }
    std::ofstream{path} << text;
}

platform::WindowSize ReadSize(const std::string& text) {
    try {
        return platform::ParseSize(text);
    } catch (const platform::UsageError& error) {
        throw command_line::UsageError(error.what());
    }
}

void Run(command_line::Arguments& arguments) {
    const std::optional<std::string> against = arguments.Text("--against");
    const std::optional<std::string> renewed = arguments.Text("--renew");
    const std::uint64_t seed = arguments.Number("--seed", 1);
    const std::optional<std::string> size = arguments.Text("--size");
    arguments.RequireNoneLeft();
    if (renewed) return Renew(*renewed);
    const Deals deals{seed, size ? ReadSize(*size) : kUsualSize};
    if (against) return Check(*against, deals);
    for (const Game game : driver::kGames) {
        fmt::print("{}\n", Painting{game, deals.seed, deals.size, true}.Run());
    }
}

}  // namespace

int main(int argc, char** argv) {
    return command_line::Main(
        argc, argv, "frame_hashes [--seed N] [--size WxH] [--against FILE] | --renew FILE", Run);
}
