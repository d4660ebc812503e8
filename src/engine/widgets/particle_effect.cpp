/*
 * Simulates a burst of flakes and draws each as one quad. `Play` only sets how many are still to
 * come; `Update` moves those in the air, drops the expired, then emits the next share.
 */
#include "engine/widgets/particle_effect.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace engine {
namespace {

/// The air slows a flake by this much of its speed each second.
constexpr float kDrag = 1.8F;
constexpr float kFadeShare = 0.25F;

}  // namespace

void ParticleEffect::Play() {
    // Playing again in mid-burst restarts the count and keeps the flakes already in the air.
    toEmit_ = count;
    GetRuntime().KeepAwake();
}

void ParticleEffect::Update() {
    if (!IsPlaying()) return;
    const float seconds = DeltaTime();
    for (Flake& flake : flakes_) {
        flake.velocity.y -= gravity * seconds;
        // The exponential makes the drag over a second the same at any frame rate.
        flake.velocity *= std::exp(-kDrag * seconds);
        flake.position += flake.velocity * seconds;
        flake.age += seconds;
    }
    std::erase_if(flakes_, [this](const Flake& flake) { return flake.age >= lifetime; });

    const float share = emitTime > seconds ? seconds / emitTime : 1;
    // Rounding up lets even a very short frame emit: 90 flakes over 0.3 seconds with a 0.016
    // second frame gives 4.8, so 5.
    const auto due = static_cast<int>(std::ceil(static_cast<float>(count) * share));
    for (int i = 0; i < due && toEmit_ > 0; ++i, --toEmit_) Emit();
    GetRuntime().KeepAwake();
}

void ParticleEffect::Emit() {
    const float angle = glm::radians(direction + spread * random_.Between(-0.5F, 0.5F));
    flakes_.push_back({
        .position = Vec2{0},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * speed * random_.Between(0.35F, 1),
        .spin = random_.Between(-540, 540),
        .age = 0,
        .color = colors.at(random_.Range(0, static_cast<int>(colors.size()))),
    });
}

void ParticleEffect::Paint(const WidgetState& state, DrawList& list) {
    for (const Flake& flake : flakes_) {
        const float turn = flake.spin * flake.age;
        WidgetState own = state;
        own.toScreen =
            state.toScreen * Affine{flake.position, turn, {1, std::cos(glm::radians(2 * turn))}};
        // Full until the last quarter of its life: with a lifetime of 1.8, a flake aged 1.575 is
        // at half.
        own.alpha *= std::min(1.0F, (1 - flake.age / lifetime) / kFadeShare);
        own.AddQuad(list, {}, {flakeSize * -0.5F, flakeSize * 0.5F}, kWholeSprite, flake.color);
    }
}

}  // namespace engine
