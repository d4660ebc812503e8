#include "platform/message_window.h"

#include <SDL_events.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "platform/drawing/image_source.h"
#include "platform/drawing/pixel_painter.h"
#include "platform/ports/inter_fonts.h"
#include "platform/ports/packaged_resources.h"
#include "platform/window.h"

namespace platform {
namespace {

using engine::Vec2;

// In points.
constexpr float kMargin = 24;
constexpr float kTextSize = 17;
constexpr float kLineHeight = 25;
constexpr float kWidestText = 520;
constexpr Vec2 kButton{104, 38};
constexpr auto kBackground = engine::Color::FromHex(0x0d2a24);
constexpr auto kText = engine::Color::FromHex(0xfffdf7);
constexpr auto kButtonColor = engine::Color::FromHex(0xf0bd55);
constexpr auto kButtonText = engine::Color::FromHex(0x1b2230);

/// Where a line that is too wide to end at `end` may end sooner: at its last space, or else after
/// the last slash of a path. Zero when it cannot.
std::size_t EarlierEnd(std::string_view text, std::size_t end) {
    const std::size_t space = text.rfind(' ', end - 1);
    if (space != text.npos && space > 0) return space;
    const std::size_t slash = end >= 2 ? text.rfind('/', end - 2) : text.npos;
    return slash != text.npos ? slash + 1 : 0;
}

std::array<Vec2, 4> Corners(const engine::Rect& box) {
    return {box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}};
}

class MessageWindow {
public:
    explicit MessageWindow(const std::string& text)
        : resources_(AssetsFolder()),
          fonts_(resources_.Folder()),
          lines_(WrapLines(fonts_, text, kWidestText / kTextSize)),
          window_(SizeFor(lines_), Window::Display::Real, Drawing::Software) {}

    void Run() {
        Paint();
        window_.Show();
        SDL_Event event;
        while (SDL_WaitEvent(&event)) {
            if (IsClosedBy(event)) return;
            if (event.type == SDL_WINDOWEVENT) Paint();
        }
    }

private:
    WindowSize SizeFor(const std::vector<std::string>& lines) {
        float widest = 0;
        for (const std::string& line : lines) {
            widest = std::max(widest, fonts_.Width(line, engine::FontWeight::Regular) * kTextSize);
        }
        const float height = kMargin * 3 + kLineHeight * float(lines.size()) + kButton.y;
        return {int(std::ceil(widest + 2 * kMargin)), int(std::ceil(height))};
    }

    /// In pixels, below the lines in the middle.
    engine::Rect ButtonBox() const {
        const Vec2 size = window_.PixelSize();
        const float unit = window_.PixelsPerPoint();
        const float bottom = size.y - (size.y - Height() * unit) / 2 - kMargin * unit;
        const Vec2 half = kButton * unit / 2.F;
        const Vec2 centre{size.x / 2, bottom - half.y};
        return {centre - half, centre + half};
    }

    float Height() const { return kMargin * 3 + kLineHeight * float(lines_.size()) + kButton.y; }

    bool IsClosedBy(const SDL_Event& event) const {
        const auto isOnButton = [this](Vec2 point) {
            const engine::Rect button = ButtonBox();
            return point.x >= button.min.x && point.x < button.max.x && point.y >= button.min.y &&
                   point.y < button.max.y;
        };
        const float unit = window_.PixelsPerPoint();
        switch (event.type) {
            case SDL_QUIT: return true;
            case SDL_KEYDOWN:
                return event.key.keysym.sym == SDLK_RETURN ||
                       event.key.keysym.sym == SDLK_KP_ENTER || event.key.keysym.sym == SDLK_ESCAPE;
            case SDL_MOUSEBUTTONUP:
                return event.button.button == SDL_BUTTON_LEFT &&
                       isOnButton(Vec2{float(event.button.x), float(event.button.y)} * unit);
            case SDL_FINGERUP:
                return isOnButton(Vec2{event.tfinger.x, event.tfinger.y} * window_.PixelSize());
            default: return false;
        }
    }

    void Paint() {
        const auto [frame, isNew] = window_.Frame();
        if (!frame.pixels) return;
        const Vec2 size = window_.PixelSize();
        const float unit = window_.PixelsPerPoint();
        const engine::Rect screen{{0, 0}, size};
        engine::DrawList list{.screenSize = size, .pixelsPerUnit = unit, .background = kBackground};
        const float top = (size.y - Height() * unit) / 2 + kMargin * unit;
        for (std::size_t line = 0; line < lines_.size(); ++line) {
            list.items.emplace_back(engine::DrawText{
                .text = lines_[line],
                .size = kTextSize * unit,
                .anchor = {size.x / 2, top + (float(line) + 0.5F) * kLineHeight * unit},
                .align = 0.5F,
                .color = kText,
                .clip = screen});
        }
        const engine::Rect button = ButtonBox();
        list.items.emplace_back(
            engine::DrawQuad{.corners = Corners(button), .color = kButtonColor, .clip = screen});
        list.items.emplace_back(engine::DrawText{.text = "OK",
                                                 .weight = engine::FontWeight::SemiBold,
                                                 .size = kTextSize * unit,
                                                 .anchor = button.Center(),
                                                 .align = 0.5F,
                                                 .color = kButtonText,
                                                 .clip = screen});
        painter_.Paint(list, frame, true);
        const PixelBox whole{0, 0, frame.width, frame.height};
        window_.Present({&whole, 1});
    }

    PackagedResources resources_;
    InterFonts fonts_;
    ImageSource images_{resources_.SpriteAtlas(), fonts_};
    PixelPainter painter_{images_};
    std::vector<std::string> lines_;
    Window window_;
};

}  // namespace

std::vector<std::string> WrapLines(engine::Fonts& fonts, std::string_view text, float width) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.size();
        while (fonts.Width(text.substr(0, end), engine::FontWeight::Regular) > width) {
            const std::size_t earlier = EarlierEnd(text, end);
            if (earlier == 0) break;
            end = earlier;
        }
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        while (text.starts_with(' ')) text.remove_prefix(1);
    }
    return lines;
}

void ShowMessage(const std::string& text) {
    try {
        MessageWindow{text}.Run();
    } catch (const std::exception& error) {
        // The message has been given already, and this is only another way to see it.
        engine::LogDebug(error.what());
    }
}

}  // namespace platform
