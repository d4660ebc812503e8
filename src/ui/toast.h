#pragma once

#include <string>

#include "engine/widgets/text.h"

/// A message that slides in. It is active when its scene loads, and hides itself when it starts.
/// Once shown it stays active: hidden then means parked at `from`, out of sight.
class Toast : public engine::Component {
public:
    // Positions.
    static constexpr int BOTTOM_TO_CENTER = 1;
    static constexpr int TOP_TO_CENTER = 2;
    static constexpr int TOP = 3;
    static constexpr int BOTTOM = 4;
    // Times.
    static constexpr int SHORT = 1000;
    static constexpr int MEDIUM = 1001;
    static constexpr int LONG = 1002;

    void Show(const std::string& text);
    /// Turns `isAutoHide` on.
    void Show(const std::string& text, float time);
    /// `time` is one of the named times, or else seconds.
    void Show(const std::string& text, int position, int time);
    void AutoHide(float time);
    void Hide();

    /// All positions are anchored ones.
    engine::Vec2 from{0};
    engine::Vec2 to{0};
    float showTime = 0.3F;
    float visibleTime = 0;
    bool isAutoHide = false;
    /// Left to the toast's user; the toast itself never sets it.
    bool IsVisible = false;
    engine::Handle<engine::Text> message;
    float shortTime = 1;
    float mediumTime = 3;
    float longTime = 5;
    engine::Vec2 centerPosition{0};
    engine::Vec2 topPosition{0};
    engine::Vec2 bottomPosition{0};
    engine::Vec2 fromTop{0};
    engine::Vec2 fromBottom{0};

private:
    void Start() override;
    void OnMessage(std::string_view name, const engine::MessageValue& value) override;

    void SlideIn(const std::string& text, engine::Vec2 target, float time);
    void OnUpdateTween(engine::Vec2 position);
    float Seconds(int time) const;

    engine::RoutineId autoHideRoutine{};
};
