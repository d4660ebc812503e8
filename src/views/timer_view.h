#pragma once

#include "engine/widgets/image.h"

namespace com::ravik::cardgames::views {

/// A turn clock: an image that empties as the time runs out.
class TimerView : public engine::Component {
public:
    /// From `currentTime`.
    void StartTimer();
    void StopTimer();
    void PauseTimer() { StopRoutine(timerRoutine); }
    /// Does nothing for a timer that was stopped.
    void ResumeTimer();
    void SetTime(float t) { maxTime = t; }
    void SetCurrentTime(float t) { currentTime = t; }
    void ResetCurrentTime() { currentTime = maxTime; }
    bool IsActive() const { return Object().IsActiveSelf(); }
    void SetActive(bool isActive) { Object().SetActive(isActive); }

    engine::Handle<engine::Image> fill;
    float maxTime = 10;
    float minTime = 0;
    float currentTime = 1;

private:
    engine::Routine CountDown();

    engine::RoutineId timerRoutine{};
};

/// A turn clock under a shade that lifts over the second half of the time.
class UserTimer : public engine::Component {
public:
    /// From `currentTime`, so set that first.
    void StartTimer();
    void StopTimer();
    void SetTime(float t);
    void SetCurrentTime(float t);

    engine::Handle<TimerView> timer;
    engine::Handle<engine::Image> shade;
    float maxTime = 10;
    float minTime = 0;
    float currentTime = 0;
    float maxAlpha = 1;
    float minAlpha = 0;

private:
    engine::Routine CountDown();

    engine::RoutineId timerRoutine{};
};

}  // namespace com::ravik::cardgames::views
