#pragma once

#include "engine/scene/component.h"

/// Prepares the frame rate and the sounds, once in a run.
class Preloader : public engine::Component {
public:
    Preloader();

private:
    void Start() override;
};
