#pragma once

#include <string>

#include "engine/tween/named.h"

namespace com::ravik::cardgames::views {

class HandView;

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
};

}  // namespace com::ravik::cardgames::views
