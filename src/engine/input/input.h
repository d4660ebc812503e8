#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/math.h"

namespace engine {

/// What the host reports. Positions are window pixels from the top left corner.
struct InputEvent {
    enum class Type {
        PointerDown,  ///< The first finger or the left mouse button.
        PointerMove,
        PointerUp,
        /// Nothing hovers any more: the mouse has left, or the finger is off the glass. A press
        /// that is still held is cancelled.
        PointerGone,
        Wheel,
        BackKey,
        Text,
        Backspace,
        Enter,
    };

    Type type = Type::PointerMove;
    Vec2 position{0};
    /// Notches of the wheel; a positive y scrolls up, a positive x to the right.
    Vec2 wheel{0};
    std::string text;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
};

/// Where the events of a frame go on to: the widgets. Positions are window pixels.
class InputReceiver {
public:
    virtual ~InputReceiver() = default;

    /// A widget there catches the pointer.
    virtual bool IsOverWidget(Vec2 position) const = 0;
    virtual void Press(Vec2 position) = 0;
    virtual void Move(Vec2 position) = 0;
    virtual void Release(Vec2 position) = 0;
    virtual void Cancel() = 0;
    virtual void Wheel(Vec2 position, Vec2 notches) = 0;
    virtual void Type(const InputEvent& key) = 0;
};

/// The input of the current frame. A frame takes one press, release or back key at most and leaves
/// the rest for the next, so that even the quickest tap is seen to begin and to end.
class Input {
public:
    /// The finger or held mouse button, if there is one.
    const std::optional<Touch>& FirstTouch() const { return touch_; }
    /// The touch is over a widget that catches the pointer, or began on one.
    bool IsPointerOverUI() const { return isOverUI_; }
    /// The back key went down in this frame.
    bool IsBackKeyDown() const { return isBackKeyDown_; }
    /// The same, and then nothing else sees the key in this frame.
    bool TakeBackKey() { return std::exchange(isBackKeyDown_, false); }

    void Post(InputEvent event) { events_.push_back(std::move(event)); }
    void BeginFrame(InputReceiver& widgets);
    bool HasPendingEvents() const { return !events_.empty(); }

private:
    /// True if the event is all that this frame takes.
    bool Take(const InputEvent& event, InputReceiver& widgets);

    std::deque<InputEvent> events_;
    std::optional<Touch> touch_;
    bool isOverUI_ = false;
    bool isBegunOnUI_ = false;
    bool isBackKeyDown_ = false;
};

}  // namespace engine
