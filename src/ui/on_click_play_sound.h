#pragma once

#include <string>

#include "engine/scene/component.h"

namespace com::ravik::cardgames::views {

/// Makes the `Button` of its object audible.
class OnClickPlaySound : public engine::Component {
public:
    void Play();

    std::string soundName = "uiButtonClick";

private:
    void Start() override;
};

}  // namespace com::ravik::cardgames::views
