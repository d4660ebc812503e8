#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/selectable.h"
#include "scenes/kit/layout.h"

namespace com::ravik::ui {
class UIAnimator;
}

namespace scenes {

/// Darkens the whole window and keeps the pointer from all beneath it. It starts inactive.
engine::Image& AddDimLayer(GameObject& canvas, std::string name);

/// Makes a dim layer tappable, silently and without a change of look.
engine::Button& MakeDimTappable(engine::Image& dim);

/// A raised panel with a canvas group. It catches the pointer, and starts active.
GameObject& AddPopupFrame(GameObject& parent, std::string name, const Placement& placement);

/// Gives a frame the animator by which a `BasePopupView` opens and closes it.
com::ravik::ui::UIAnimator& AddPopupAnimator(GameObject& frame);

/// A frame with a title, which pops up whenever it is activated. It starts inactive.
GameObject& AddTitledPanel(GameObject& parent, std::string name, Vec2 size, std::string title);

/// The cross in a panel's top right corner.
engine::Button& AddCloseButton(GameObject& panel, std::string name);

}  // namespace scenes
