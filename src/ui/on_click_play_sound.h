#pragma once

#include <string>

#include "app/sound_controller.h"
#include "engine/scene/component.h"

namespace com::ravik::cardgames::views {

/// Makes the `Button` of its object audible.
class OnClickPlaySound : public engine::Component {
public:
    void Play();

    std::string soundName = "uiButtonClick";

private:
    void Start() override;

    engine::Handle<SoundController> soundController;
};

}  // namespace com::ravik::cardgames::views
