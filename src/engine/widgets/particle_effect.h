#pragma once

#include <vector>

#include "engine/ports/random.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A burst of tumbling flakes from its object's pivot, in canvas units. It has a generator of its
/// own, so it never disturbs a game's draws.
class ParticleEffect : public Widget {
public:
    void Play();
    /// Stops emitting; the flakes in the air fly on.
    void Stop() { toEmit_ = 0; }
    void Clear() { flakes_.clear(); }
    bool IsPlaying() const { return toEmit_ > 0 || !flakes_.empty(); }

    int count = 90;
    float emitTime = 0.3F;
    float lifetime = 1.8F;
    float speed = 900;
    /// The middle of the fan, anticlockwise from the right, and its width, in degrees.
    float direction = 90;
    float spread = 140;
    float gravity = 900;
    Vec2 flakeSize{20, 12};
    std::vector<Color> colors{kWhite};

private:
    struct Flake {
        Vec2 position;
        Vec2 velocity;
        float spin;
        float age;
        Color color;
    };

    void Update() override;
    void Paint(const WidgetState& state, DrawList& list) override;
    void Emit();

    SeededRandom random_{1};
    std::vector<Flake> flakes_;
    int toEmit_ = 0;
};

}  // namespace engine
