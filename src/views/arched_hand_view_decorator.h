#pragma once

#include "views/hand_view_decorator.h"

namespace com::ravik::cardgames::views {

/// Fans a public hand out on an arc.
class ArchedHandViewDecorator : public AbstractHandViewDecorator {
public:
    void Decor(float seconds, float delay) override;
    /// Throws `engine::NotImplementedError`.
    void Decor(bool isAnimate, const engine::Action& onComplete) override;

    void Decor(int set, const engine::Handle<engine::GameObject>& onCompleteTarget,
               const std::string& onComplete, bool isAnimate) override;
    void Decor(const engine::Handle<engine::GameObject>& onCompleteTarget,
               const std::string& onComplete, bool isAnimate) override;

    float radius = 33.5F;
    float radiusFor2 = 15;
    float spread = 1.5F;
    float angleOffset = 0;

private:
    void OnValidate() override;
};

}  // namespace com::ravik::cardgames::views
