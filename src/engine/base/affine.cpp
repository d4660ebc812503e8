/*
 * Builds, combines and inverts maps kept as three columns: the images of the two unit axes, then
 * the offset.
 */
#include "engine/base/affine.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

Affine::Affine(Vec2 position, float degrees, Vec2 scale) {
    const float angle = glm::radians(degrees);
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{std::cos(angle), std::sin(angle)};
    // The second axis is the first turned by a quarter: at 90 degrees, right is (0, 1) and the
    // other (-1, 0).
    matrix_ = {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Affine Affine::operator*(const Affine& inner) const {
    Affine product;
    // The 0 keeps this map's offset out of the axes; only the inner offset is mapped as a point.
    product.matrix_ = {matrix_ * Vec3{inner.matrix_[0], 0}, matrix_ * Vec3{inner.matrix_[1], 0},
                       (*this)(inner.matrix_[2])};
    return product;
}

Vec2 Affine::Invert(Vec2 point) const {
    if (IsFlat()) return Vec2{0};
    const Vec2 offset = point - matrix_[2];
    // With scale 2 and position (10, 0), the point (14, 6) has offset (4, 6) and gives (8, 12) / 4
    // = (2, 3).
    return Vec2{offset.x * matrix_[1].y - offset.y * matrix_[1].x,
                offset.y * matrix_[0].x - offset.x * matrix_[0].y} /
           Determinant();
}

Vec2 Affine::Stretch() const { return {glm::length(matrix_[0]), glm::length(matrix_[1])}; }

float Affine::Determinant() const {
    return matrix_[0].x * matrix_[1].y - matrix_[0].y * matrix_[1].x;
}

}  // namespace engine
