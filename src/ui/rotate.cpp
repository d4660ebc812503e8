/*
 * Turns the object a little on each update and requests another frame to keep the spin going.
 */
#include "ui/rotate.h"

#include <cmath>

#include "engine/runtime.h"

namespace com::ravik::ui {

void Rotate::Update() {
    const float turn = speed * GetRuntime().GetClock().smoothDeltaTime;
    // Keeps the angle within one turn: 350 plus 20 gives 10.
    Object().localRotation = std::fmod(Object().localRotation + turn, 360.0F);
    GetRuntime().KeepAwake();
}

}  // namespace com::ravik::ui
