#pragma once

#include "engine/scene/component.h"

namespace com::ravik::ui {

/// Spins its object.
class Rotate : public engine::Component {
public:
    /// Degrees a second.
    float speed = 0;

private:
    void Update() override;
};

/// A marker with no behaviour.
class ScaleUpDown : public engine::Component {};

}  // namespace com::ravik::ui
