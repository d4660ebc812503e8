/*
 * Turns queued host events into the touch and back key state of one frame, and passes them on to
 * the widgets. Each frame first retires what the last one left, then takes events until one of
 * them ends the frame.
 */
#include "engine/input/input.h"

namespace engine {

void Input::BeginFrame(InputReceiver& widgets) {
    isBackKeyDown_ = false;
    // An ended touch stays readable for the whole frame in which it ended and is dropped only
    // here.
    if (touch_ && (touch_->phase == TouchPhase::Ended || touch_->phase == TouchPhase::Canceled)) {
        touch_.reset();
        isOverUI_ = false;
    }
    // Holds unless a move among this frame's events changes it again.
    if (touch_) touch_->phase = TouchPhase::Stationary;

    while (!events_.empty()) {
        const InputEvent event = std::move(events_.front());
        events_.pop_front();
        if (Take(event, widgets)) break;
    }
}

bool Input::Take(const InputEvent& event, InputReceiver& widgets) {
    // This looks before the widgets act, so that the tap which closes a pop-up does not also land
    // on the card beneath it.
    const auto touch = [&](TouchPhase phase) {
        touch_ = Touch{phase, event.position};
        const bool isOnWidget = widgets.IsOverWidget(event.position);
        // Remembered from the press, so a drag that starts on a widget still counts as over the UI
        // after leaving it.
        if (phase == TouchPhase::Began) isBegunOnUI_ = isOnWidget;
        isOverUI_ = isOnWidget || isBegunOnUI_;
    };

    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::PointerDown:
            touch(TouchPhase::Began);
            widgets.Press(event.position);
            return true;
        case Type::PointerMove:
            // Without a touch this is mere hovering, which only the widgets hear of.
            if (touch_) touch(TouchPhase::Moved);
            widgets.Move(event.position);
            return false;
        case Type::PointerUp:
            if (!touch_) return false;
            touch(TouchPhase::Ended);
            widgets.Release(event.position);
            return true;
        case Type::PointerGone:
            widgets.Cancel();
            if (touch_) touch_->phase = TouchPhase::Canceled;
            // Ends the frame only if a touch was cancelled, so that the `Canceled` phase can be
            // seen before the next frame clears it.
            return touch_.has_value();
        case Type::Wheel: widgets.Wheel(event.position, event.wheel); return false;
        case Type::BackKey: isBackKeyDown_ = true; return true;
        case Type::Text:
        case Type::Backspace:
        case Type::Enter: widgets.Type(event); return false;
    }
    return false;
}

}  // namespace engine
