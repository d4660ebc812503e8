/*
 * Switches a toggle and, when it turns on within a group, turns off the others below that group.
 */
#include "engine/widgets/toggle.h"

namespace engine {
namespace {

void TurnOffOthers(const GameObject& object, const Toggle& chosen) {
    auto* toggle = object.GetComponent<Toggle>();
    if (toggle && toggle != &chosen) toggle->SetIsOn(false);
    for (int i = 0; i < object.ChildCount(); ++i) TurnOffOthers(object.Child(i), chosen);
}

}  // namespace

void Toggle::SetIsOn(bool isOn) {
    if (isOn_ == isOn) return;
    // Set before the others go off, so their listeners, which are called first, already find this
    // one on.
    isOn_ = isOn;
    const auto* group = Object().GetComponentInParents<ToggleGroup>();
    if (isOn && group) TurnOffOthers(group->Object(), *this);
    onValueChanged.Raise(isOn);
}

void Toggle::OnClick() {
    SetIsOn(!isOn_ || Object().GetComponentInParents<ToggleGroup>() != nullptr);
    // Raised for each tap, even when the value stayed the same.
    onClick.Raise();
}

}  // namespace engine
