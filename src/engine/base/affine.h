#pragma once

#include <glm/ext/matrix_float3x2.hpp>

#include "engine/base/math.h"

namespace engine {

/// A map of the plane that scales, turns and then moves.
class Affine {
public:
    Affine() = default;
    Affine(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator()(Vec2 point) const { return matrix_ * Vec3{point, 1}; }
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const;
    /// The point that maps to `point`. A map that flattens the plane gives the origin.
    Vec2 Invert(Vec2 point) const;
    bool IsFlat() const { return Determinant() == 0; }
    /// How long a unit along each axis becomes.
    Vec2 Stretch() const;

private:
    float Determinant() const;

    glm::mat3x2 matrix_{1};
};

}  // namespace engine
