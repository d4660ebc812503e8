#pragma once

#include <string>
#include <vector>

#include "engine/tween/named.h"
#include "views/layout.h"

namespace com::ravik::cardgames::views {

class IHandViewDecorator {
public:
    virtual ~IHandViewDecorator() = default;

    /// Deals a set, and reports by message.
    virtual void Decor(int set, const engine::Handle<engine::GameObject>& onCompleteTarget,
                       const std::string& onComplete, bool isAnimate) = 0;
};

/// A layout that takes the place of a hand's own row or stack.
class AbstractHandViewDecorator : public engine::Component, public IHandViewDecorator {
public:
    using IHandViewDecorator::Decor;
    virtual void Decor(const engine::Handle<engine::GameObject>& onCompleteTarget,
                       const std::string& onComplete, bool isAnimate) = 0;
    /// At once when `time` is 0. Only a private hand heeds the delay.
    virtual void Decor(float time, float delay) = 0;
    /// Deals; a public hand reports when its last card has arrived.
    virtual void Decor(bool isAnimate, const engine::Action& onComplete) = 0;

    engine::Handle<HandView> handView;
    engine::Vec3 offset{0};
    engine::Ease easeTypeMove = engine::Ease::Linear;
    engine::Ease easeTypeScale = engine::Ease::Linear;
    engine::Ease easeTypeRotate = engine::Ease::Linear;
    /// For the forms that are given no time.
    float time = 0.7F;

protected:
    /// What a move sends when it ends: nothing without a name, and to the card without a target.
    struct Message {
        std::string name;
        engine::Handle<engine::GameObject> target;
        engine::MessageValue value;
    };

    /// Moves a public hand to its poses with this layout's eases. The last card sends the message,
    /// if that has a target.
    void TweenToPoses(const std::vector<layout::Pose>& poses, float seconds,
                      const Message& onLastArrived = {}) const;
    /// Moves a private hand's card to the origin with this layout's eases.
    void TweenToOrigin(int index, float seconds, float delay, const Message& onArrived) const;

private:
    void TweenMove(CardView& card, engine::Vec3 place, float seconds, float delay,
                   const Message& onArrived) const;
    void TweenScale(CardView& card, float seconds, float delay) const;
};

}  // namespace com::ravik::cardgames::views
