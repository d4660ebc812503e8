/*
 * Counts turn time down in coroutines that step once a frame. TimerView drains an image, and
 * UserTimer drives such a timer while fading its own shade. Each keeps its own `currentTime`, so
 * UserTimer's setters write both to start them level.
 */
#include "views/timer_view.h"

#include <algorithm>
#include <utility>

namespace com::ravik::cardgames::views {

void TimerView::StartTimer() {
    // Ends an earlier run first, or two countdowns would both take time off `currentTime`.
    StopRoutine(timerRoutine);
    timerRoutine = StartRoutine(CountDown());
}

// Clearing the id is what sets a stop apart from a pause: ResumeTimer starts again when an id is
// left whose routine no longer runs.
void TimerView::StopTimer() { StopRoutine(std::exchange(timerRoutine, {})); }

void TimerView::ResumeTimer() {
    if (timerRoutine != engine::RoutineId::None && !IsRoutineRunning(timerRoutine)) StartTimer();
}

engine::Routine TimerView::CountDown() {
    while (currentTime >= minTime) {
        currentTime -= DeltaTime();
        // The last step can take the time below zero, hence the clamp. With 2.5 of 10 seconds
        // left, the image is a quarter full.
        fill->fillAmount = std::clamp(currentTime / maxTime, 0.0F, 1.0F);
        co_await engine::kNextFrame;
    }
}

void UserTimer::StartTimer() {
    Object().SetActive(true);
    shade->color.a = maxAlpha;
    StopRoutine(timerRoutine);
    timerRoutine = StartRoutine(CountDown());
    timer->StartTimer();
}

void UserTimer::StopTimer() {
    StopRoutine(timerRoutine);
    timer->StopTimer();
    Object().SetActive(false);
}

void UserTimer::SetTime(float t) {
    maxTime = t;
    timer->SetTime(t);
}

void UserTimer::SetCurrentTime(float t) {
    currentTime = t;
    timer->SetCurrentTime(t);
}

engine::Routine UserTimer::CountDown() {
    const float half = maxTime / 2;
    float shadeClock = 0;
    while (currentTime >= minTime) {
        currentTime -= DeltaTime();
        if (currentTime < maxTime / 2) {
            // Runs from the frame in which the time falls below half. With 10 seconds in all, 2.5
            // seconds later the alpha is 1 - 2.5 / 5, half of `maxAlpha`.
            shadeClock += DeltaTime();
            shade->color.a = maxAlpha * std::max(0.0F, 1 - shadeClock / half);
        }
        co_await engine::kNextFrame;
    }
    shade->color.a = 0;
}

}  // namespace com::ravik::cardgames::views
