/*
 * Turns each SDL event into zero, one or two engine events, keeping the state that makes mouse and
 * touch act as one pointer. Translate sorts events by type; a press claims the pointer through
 * isMouseHeld_ or finger_, and while one is set the other device's press is dropped. SetWindow has
 * to come first, and again when the size or density changes, since positions are scaled to pixels
 * by what it stored.
 */
#include "platform/input_translator.h"

#include <SDL_events.h>

namespace platform {
namespace {

using engine::Vec2;
using Type = engine::InputEvent::Type;

InputTranslator::Events TranslateKey(const SDL_KeyboardEvent& key) {
    // Stands before the repeat check, so that a held Backspace goes on deleting while the other
    // keys count once.
    if (key.keysym.sym == SDLK_BACKSPACE) return {{.type = Type::Backspace}};
    if (key.repeat) return {};
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return {{.type = Type::BackKey}};
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return {{.type = Type::Enter}};
        default: return {};
    }
}

}  // namespace

void InputTranslator::SetWindow(Vec2 pixelSize, float pixelsPerPoint) {
    pixelSize_ = pixelSize;
    pixelsPerPoint_ = pixelsPerPoint;
}

InputTranslator::Events InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateMouse(event);
        case SDL_FINGERMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: return TranslateFinger(event);
        case SDL_MOUSEWHEEL:
            return {{Type::Wheel, mouse_, {event.wheel.preciseX, event.wheel.preciseY}}};
        case SDL_KEYDOWN: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return {{.type = Type::Text, .text = event.text.text}};
        case SDL_WINDOWEVENT: return TranslateWindow(event);
        default: return {};
    }
}

InputTranslator::Events InputTranslator::TranslateMouse(const SDL_Event& event) {
    const bool isMotion = event.type == SDL_MOUSEMOTION;
    // SDL can also report touches as mouse events under this id, which would repeat what
    // TranslateFinger sends.
    if (finger_ || (isMotion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID)
        return {};
    mouse_ = pixelsPerPoint_ * (isMotion ? Vec2{event.motion.x, event.motion.y}
                                         : Vec2{event.button.x, event.button.y});
    if (isMotion) return {{Type::PointerMove, mouse_}};

    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    // A release whose press was forgotten, as after a loss of focus, changes nothing and is
    // dropped.
    if (event.button.button != SDL_BUTTON_LEFT || isDown == isMouseHeld_) return {};
    isMouseHeld_ = isDown;
    if (isDown) return {{Type::PointerDown, mouse_}};
    // Leaving the window during a drag sent nothing, so a release outside it adds the PointerGone.
    if (engine::Rect{{0, 0}, pixelSize_}.Contains(mouse_)) return {{Type::PointerUp, mouse_}};
    return {{Type::PointerUp, mouse_}, {Type::PointerGone, mouse_}};
}

InputTranslator::Events InputTranslator::TranslateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // SDL gives touches as shares of the window, so 0.5 across 800 pixels is 400, with no density
    // to apply.
    const Vec2 position = Vec2{touch.x, touch.y} * pixelSize_;
    if (event.type == SDL_FINGERDOWN) {
        if (finger_ || isMouseHeld_) return {};
        finger_ = touch.fingerId;
        return {{Type::PointerDown, position}};
    }
    if (finger_ != touch.fingerId) return {};
    if (event.type == SDL_FINGERMOTION) return {{Type::PointerMove, position}};
    finger_.reset();
    return {{Type::PointerUp, position}, {Type::PointerGone, position}};
}

InputTranslator::Events InputTranslator::TranslateWindow(const SDL_Event& event) {
    // A drag goes on outside the window. Without the focus, though, its end may never be reported.
    const bool hasLeft = event.window.event == SDL_WINDOWEVENT_LEAVE && !isMouseHeld_ && !finger_;
    if (!hasLeft && event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return {};
    isMouseHeld_ = false;
    finger_.reset();
    return {{Type::PointerGone, mouse_}};
}

}  // namespace platform
