#include "platform/message_window.h"

#include <SDL_events.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "platform/drawing/image_source.h"
#include "platform/drawing/notice.h"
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

float HeightOf(std::size_t lines) { return kMargin * 3 + kLineHeight * float(lines) + kButton.y; }

engine::Color Mixed(engine::Color from, engine::Color to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
            from.b + (to.b - from.b) * share, 1};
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
            const Button was = button_;
            if (IsClosedBy(event)) return;
            if (event.type == SDL_WINDOWEVENT || button_ != was) Paint();
        }
    }

private:
    struct Button {
        bool isHovered = false;
        bool isPressed = false;

        bool operator==(const Button&) const = default;
    };

    WindowSize SizeFor(const std::vector<std::string>& lines) {
        float widest = 0;
        for (const std::string& line : lines) {
            widest = std::max(widest, fonts_.Width(line, engine::FontWeight::Regular) * kTextSize);
        }
        return {int(std::ceil(widest + 2 * kMargin)), int(std::ceil(HeightOf(lines.size())))};
    }

    /// In pixels, below the lines in the middle.
    engine::Rect ButtonBox() const {
        const Vec2 size = window_.PixelSize();
        const float unit = window_.PixelsPerPoint();
        const float bottom =
            size.y - (size.y - HeightOf(lines_.size()) * unit) / 2 - kMargin * unit;
        const Vec2 half = kButton * unit / 2.F;
        const Vec2 centre{size.x / 2, bottom - half.y};
        return {centre - half, centre + half};
    }

    bool IsOnButton(Vec2 point) const {
        const engine::Rect button = ButtonBox();
        return point.x >= button.min.x && point.x < button.max.x && point.y >= button.min.y &&
               point.y < button.max.y;
    }

    /// Follows the pointer over the button, and says whether the event closes the window.
    bool IsClosedBy(const SDL_Event& event) {
        const auto inPixels = [this](int x, int y) {
            return Vec2{float(x), float(y)} * window_.PixelsPerPoint();
        };
        switch (event.type) {
            case SDL_QUIT: return true;
            case SDL_KEYDOWN:
                return event.key.keysym.sym == SDLK_RETURN ||
                       event.key.keysym.sym == SDLK_KP_ENTER || event.key.keysym.sym == SDLK_ESCAPE;
            case SDL_MOUSEMOTION:
                button_.isHovered = IsOnButton(inPixels(event.motion.x, event.motion.y));
                return false;
            case SDL_MOUSEBUTTONDOWN:
                button_.isPressed = event.button.button == SDL_BUTTON_LEFT &&
                                    IsOnButton(inPixels(event.button.x, event.button.y));
                return false;
            case SDL_MOUSEBUTTONUP:
                button_.isPressed = false;
                return event.button.button == SDL_BUTTON_LEFT &&
                       IsOnButton(inPixels(event.button.x, event.button.y));
            case SDL_FINGERUP:
                return IsOnButton(Vec2{event.tfinger.x, event.tfinger.y} * window_.PixelSize());
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) button_ = {};
                return false;
            default: return false;
        }
    }

    engine::Color ButtonColor() const {
        if (button_.isPressed) return Mixed(kButtonColor, engine::Color{0, 0, 0, 1}, 0.15F);
        if (button_.isHovered) return Mixed(kButtonColor, engine::kWhite, 0.2F);
        return kButtonColor;
    }

    void Paint() {
        const auto [frame, isNew] = window_.Frame();
        if (!frame.pixels) return;
        const Vec2 size = window_.PixelSize();
        const float unit = window_.PixelsPerPoint();
        const engine::Rect screen{{0, 0}, size};
        engine::DrawList list{.screenSize = size, .pixelsPerUnit = unit, .background = kBackground};
        const float top = (size.y - HeightOf(lines_.size()) * unit) / 2 + kMargin * unit;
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
        const float radius = button.Size().y / 2;
        AddPill(list, button.Center(), button.Size().x / 2 - radius, radius, ButtonColor(), screen);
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
    Button button_;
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
