#pragma once

#include "engine/widgets/selectable.h"

namespace engine {

/// Makes the toggles below its object a choice of one: turning one on turns the others off, and a
/// tap on the chosen one leaves it on.
class ToggleGroup : public Component {};

class Toggle : public Selectable {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool isOn);

    /// For whoever draws the two states.
    Event<bool> onValueChanged;
    /// The user tapped it.
    Event<> onClick;

private:
    void OnClick() override;

    bool isOn_ = false;
};

}  // namespace engine
