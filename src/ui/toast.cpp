/*
 * Slides a message in from a parked spot and can park it again after a while. The Show overloads
 * pick the start, the target and the time, and SlideIn starts a named tween whose messages come
 * back through OnMessage. Each update moves the object, and the completion carries the visible
 * time to AutoHide.
 */
#include "ui/toast.h"

#include "engine/tween/named.h"

namespace {

constexpr const char* kOnUpdateTween = "OnUpdateTween";
constexpr const char* kAutoHide = "AutoHide";

}  // namespace

void Toast::Start() {
    Object().name = "toast";
    Hide();
    Object().SetActive(false);
}

void Toast::Show(const std::string& text) { SlideIn(text, to, visibleTime); }

void Toast::Show(const std::string& text, float time) {
    isAutoHide = true;
    SlideIn(text, to, time);
}

void Toast::Show(const std::string& text, int position, int time) {
    // Any other position comes from the bottom and stops at the centre. `from` is kept, so a later
    // Show without a position starts on the same side.
    from = position == TOP_TO_CENTER || position == TOP ? fromTop : fromBottom;
    engine::Vec2 target = centerPosition;
    if (position == TOP) target = topPosition;
    if (position == BOTTOM) target = bottomPosition;
    SlideIn(text, target, Seconds(time));
}

void Toast::AutoHide(float time) {
    // Without the flag the message stays until Hide is called or another one replaces it.
    if (!isAutoHide) return;
    StopRoutine(autoHideRoutine);
    autoHideRoutine = Invoke(time, [this] { Hide(); });
}

void Toast::Hide() {
    // A slide that went on would bring the message back.
    engine::named_tween::Stop(Object());
    Object().anchoredPosition = from;
}

void Toast::OnMessage(std::string_view name, const engine::MessageValue& value) {
    if (name == kOnUpdateTween) OnUpdateTween(std::get<engine::Vec2>(value));
    if (name == kAutoHide) AutoHide(std::get<float>(value));
}

void Toast::SlideIn(const std::string& text, engine::Vec2 target, float time) {
    // The pending hide of an earlier message would otherwise cut this one short.
    StopRoutine(autoHideRoutine);
    message->text = text;
    Object().SetActive(true);
    Hide();
    engine::named_tween::ValueTo(Object(), {.from = from,
                                            .to = target,
                                            .time = showTime,
                                            .onUpdate = kOnUpdateTween,
                                            .onComplete = kAutoHide,
                                            .onCompleteParams = time});
}

void Toast::OnUpdateTween(engine::Vec2 position) { Object().anchoredPosition = position; }

float Toast::Seconds(int time) const {
    // MEDIUM, 1001, gives `mediumTime`, while 2 gives 2.0.
    switch (time) {
        case SHORT: return shortTime;
        case MEDIUM: return mediumTime;
        case LONG: return longTime;
        default: return static_cast<float>(time);
    }
}
