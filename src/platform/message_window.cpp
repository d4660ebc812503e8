#include "platform/message_window.h"

#include <SDL_events.h>
#include <SDL_timer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "platform/drawing/image_source.h"
#include "platform/drawing/notice.h"
#include "platform/drawing/pixel_painter.h"
#include "platform/keys_down.h"
#include "platform/ports/inter_fonts.h"
#include "platform/ports/packaged_resources.h"
#include "platform/terminal_text.h"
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

constexpr std::string_view kEllipsis = "\u2026";
constexpr Uint32 kPollMilliseconds = 10;

/// Where a line that is too wide to end at `end` may end sooner: at its last space, or else after
/// the last slash of a path. Zero when it cannot.
std::size_t EarlierEnd(std::string_view text, std::size_t end) {
    const std::size_t space = text.rfind(' ', end - 1);
    if (space != text.npos && space > 0) return space;
    const std::size_t slash = end >= 2 ? text.rfind('/', end - 2) : text.npos;
    return slash != text.npos ? slash + 1 : 0;
}

/// Where each character of `text` ends. A byte that begins no whole character of UTF-8 stands
/// alone, as the font shows it.
std::vector<std::size_t> CharacterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    for (std::size_t end = 0; end < text.size();) {
        end += std::max<std::size_t>(CharacterLength(text.substr(end)), 1);
        ends.push_back(end);
    }
    return ends;
}

/// The longest start of `text` that is no wider than `width`, but at least its first character,
/// ending between characters.
std::size_t FittingEnd(engine::Fonts& fonts, std::string_view text, float width) {
    const std::vector<std::size_t> ends = CharacterEnds(text);
    const auto past = std::partition_point(ends.begin() + 1, ends.end(), [&](std::size_t end) {
        return fonts.Width(text.substr(0, end), engine::FontWeight::Regular) <= width;
    });
    return *(past - 1);
}

float HeightOf(std::size_t lines) { return kMargin * 3 + kLineHeight * float(lines) + kButton.y; }

engine::Color Mixed(engine::Color from, engine::Color to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
            from.b + (to.b - from.b) * share, 1};
}

constexpr SDL_Scancode kClosingKeys[] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER,
                                         SDL_SCANCODE_ESCAPE};

bool Closes(SDL_Scancode key) {
    return std::find(std::begin(kClosingKeys), std::end(kClosingKeys), key) !=
           std::end(kClosingKeys);
}

/// The room that a message window takes when the system cannot say how much there is.
constexpr WindowSize kUsualRoom{1280, 720};

class MessageWindow {
public:
    explicit MessageWindow(const std::string& text)
        : resources_(AssetsFolder()),
          fonts_(resources_.Folder()),
          text_(text),
          window_(kSmallestWindow, Window::Display::Real, Drawing::Software) {
        const WindowSize room = window_.UsableSize().value_or(kUsualRoom);
        lines_ = LinesIn(room);
        window_.FixSize(SizeFor(lines_, room));
    }

    // Events are polled, not waited for: while SDL waits, each event that it queues makes it send
    // the window a wake-up on a connection of its own, which may reach the display after the
    // window has closed, and the X library ends the program at the error.
    void Run() {
        Paint();
        window_.Show();
        for (;;) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                const Button was = button_;
                if (IsClosedBy(event)) return;
                if (event.type == SDL_WINDOWEVENT || button_ != was) Paint();
            }
            SDL_Delay(kPollMilliseconds);
        }
    }

private:
    struct Button {
        bool isHovered = false;
        bool isPressed = false;

        bool operator==(const Button&) const = default;
    };

    /// The text in lines that fit a window no larger than `room`. Those that would make it
    /// taller are left out, and the last one shown ends in an ellipsis; standard error has it all.
    std::vector<std::string> LinesIn(WindowSize room) {
        const float width = std::min(kWidestText, float(room.width) - 2 * kMargin) / kTextSize;
        std::vector<std::string> lines = WrapLines(fonts_, text_, std::max(width, 1.F));
        const auto most =
            std::size_t(std::max(1.F, (float(room.height) - HeightOf(0)) / kLineHeight));
        if (lines.size() <= most) return lines;
        lines.resize(most);
        std::string& last = lines.back();
        while (!last.empty() &&
               fonts_.Width(last + std::string{kEllipsis}, engine::FontWeight::Regular) > width) {
            const std::vector<std::size_t> ends = CharacterEnds(last);
            last.resize(ends.size() > 1 ? ends[ends.size() - 2] : 0);
        }
        last += kEllipsis;
        return lines;
    }

    WindowSize SizeFor(const std::vector<std::string>& lines, WindowSize room) {
        float widest = 0;
        for (const std::string& line : lines) {
            widest = std::max(widest, fonts_.Width(line, engine::FontWeight::Regular) * kTextSize);
        }
        return {std::min(room.width, int(std::ceil(widest + 2 * kMargin))),
                std::min(room.height, int(std::ceil(HeightOf(lines.size()))))};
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

    /// A key closes the window when it is let go after a press that began here. So neither a key
    /// that was held as the window appeared, whose repeats arrive here, nor its letting go does.
    bool IsClosedByKey(const SDL_KeyboardEvent& event) {
        const SDL_Scancode key = event.keysym.scancode;
        if (!Closes(key)) return false;
        if (event.type == SDL_KEYDOWN) {
            if (!event.repeat && !held_.contains(key)) pressed_.insert(key);
            return false;
        }
        // A release between repeats, of a key that is still down.
        if (KeysDown(event.windowID, kClosingKeys).contains(key)) return false;
        held_.erase(key);
        return pressed_.erase(key) > 0;
    }

    /// The keys that are down as the window takes the keyboard were pressed elsewhere.
    void TakeKeyboard(Uint32 windowId) {
        pressed_.clear();
        held_ = KeysDown(windowId, kClosingKeys);
        for (const SDL_Scancode key : kClosingKeys) {
            if (SDL_GetKeyboardState(nullptr)[key]) held_.insert(key);
        }
    }

    /// Follows the pointer over the button, and says whether the event closes the window. A click
    /// closes it when both its press and its release are on OK.
    bool IsClosedBy(const SDL_Event& event) {
        const auto inPixels = [this](int x, int y) {
            return Vec2{float(x), float(y)} * window_.PixelsPerPoint();
        };
        const auto onButton = [this](const SDL_TouchFingerEvent& finger) {
            return IsOnButton(Vec2{finger.x, finger.y} * window_.PixelSize());
        };
        switch (event.type) {
            case SDL_QUIT: return true;
            case SDL_KEYDOWN:
            case SDL_KEYUP: return IsClosedByKey(event.key);
            case SDL_MOUSEMOTION:
                button_.isHovered = IsOnButton(inPixels(event.motion.x, event.motion.y));
                return false;
            case SDL_MOUSEBUTTONDOWN:
                button_.isPressed = event.button.button == SDL_BUTTON_LEFT &&
                                    IsOnButton(inPixels(event.button.x, event.button.y));
                return false;
            case SDL_MOUSEBUTTONUP:
                return event.button.button == SDL_BUTTON_LEFT &&
                       std::exchange(button_.isPressed, false) &&
                       IsOnButton(inPixels(event.button.x, event.button.y));
            case SDL_FINGERDOWN: button_.isPressed = onButton(event.tfinger); return false;
            case SDL_FINGERUP:
                return std::exchange(button_.isPressed, false) && onButton(event.tfinger);
            case SDL_WINDOWEVENT: return IsClosedBy(event.window);
            default: return false;
        }
    }

    bool IsClosedBy(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_LEAVE: button_ = {}; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: TakeKeyboard(event.windowID); break;
            // Where the system gave it another size all the same.
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                const Vec2 points = window_.PixelSize() / window_.PixelsPerPoint();
                lines_ = LinesIn({int(points.x), int(points.y)});
                break;
            }
            default: break;
        }
        return false;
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
    std::string text_;
    Window window_;
    std::vector<std::string> lines_;
    Button button_;
    /// Keys that were down before the window had the keyboard, until they are let go.
    std::set<SDL_Scancode> held_;
    /// Keys whose press the window saw.
    std::set<SDL_Scancode> pressed_;
};

}  // namespace

std::vector<std::string> WrapLines(engine::Fonts& fonts, std::string_view text, float width) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.size();
        while (fonts.Width(text.substr(0, end), engine::FontWeight::Regular) > width) {
            const std::size_t earlier = EarlierEnd(text, end);
            if (earlier == 0) {
                end = FittingEnd(fonts, text.substr(0, end), width);
                break;
            }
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
