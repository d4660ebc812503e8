/*
 * Assembles pop-ups from a dim layer, a raised frame and a way of opening. A frame's scale is the
 * one value that drives its look: whatever animates it between 0.9 and 1 also fades it. That is
 * either the animator, for frames that a view opens and closes, or a tween that runs whenever a
 * titled panel is activated.
 */
#include "scenes/kit/popups.h"

#include <algorithm>
#include <utility>

#include "engine/tween/fluent.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/shapes.h"
#include "ui/ui_animator.h"

namespace scenes {
namespace {

using com::ravik::ui::UIAnimator;
using engine::Ease;
using engine::Vec3;

// Also the zero point of the fade, so an animation that ends at another scale would leave a frame
// partly visible or cut its fade short.
constexpr float kClosedScale = 0.9F;
constexpr float kOpenSeconds = 0.22F;
constexpr float kCloseSeconds = 0.14F;
constexpr float kHeaderMiddle = 80;

/// Fades a frame as it shrinks. An animator that scaled and faded would report its end twice.
class FadeWithScale : public engine::Widget {
    // A frame that is opened without its animator must not stay as its closing left it.
    void OnEnable() override { Object().localScale = Vec3{1}; }

    void AffectLook(engine::WidgetState& state) const override {
        // Maps the scale to 0 to 1: at 0.9 it gives 0, at 0.95 it gives 0.5 and at 1 it gives 1.
        // OutBack overshoots its target, so the scale passes 1 for a moment and the clamp holds
        // the alpha.
        const float openness = (Object().localScale.x - kClosedScale) / (1 - kClosedScale);
        state.alpha *= std::clamp(openness, 0.0F, 1.0F);
    }
};

// Shares its object with FadeWithScale, whose OnEnable sets the scale to 1. It is added later, and
// its own start value has to prevail for the tween to have a distance to cover.
class PopUpWhenShown : public engine::Component {
    void OnEnable() override {
        Object().localScale = Vec3{kClosedScale};
        engine::tween::Scale(Object(), Vec3{1}, kOpenSeconds).SetEase(Ease::OutBack);
    }
};

}  // namespace

engine::Image& AddDimLayer(GameObject& canvas, std::string name) {
    auto& dim = AddImage(canvas, std::move(name), Placement::Fill(), {}, theme::kDim);
    dim.catchesPointer = true;
    dim.Object().SetActive(false);
    return dim;
}

engine::Button& MakeDimTappable(engine::Image& dim) {
    auto& button = dim.Object().AddComponent<engine::Button>();
    button.showsState = false;
    return button;
}

GameObject& AddPopupFrame(GameObject& parent, std::string name, const Placement& placement) {
    GameObject& frame = parent.AddChild(std::move(name), placement);
    frame.AddComponent<engine::CanvasGroup>();
    frame.AddComponent<FadeWithScale>();
    DressAsRaisedPanel(frame);
    // Images from the kit let the pointer through, so without this a tap on the panel would reach
    // the dim layer behind it and could close the pop-up.
    frame.Find("Face")->GetComponent<engine::Image>()->catchesPointer = true;
    return frame;
}

UIAnimator& AddPopupAnimator(GameObject& frame) {
    auto& animator = frame.AddComponent<UIAnimator>();
    animator.animType = UIAnimator::AnimationType::ScaleUp;
    animator.scaleUpData = {
        .time = kOpenSeconds, .from = Vec3{kClosedScale}, .to = Vec3{1}, .ease = Ease::OutBack};
    animator.scaleDownData = {
        .time = kCloseSeconds, .from = Vec3{1}, .to = Vec3{kClosedScale}, .ease = Ease::InQuad};
    return animator;
}

GameObject& AddTitledPanel(GameObject& parent, std::string name, Vec2 size, std::string title) {
    GameObject& panel = AddPopupFrame(parent, std::move(name), Centered({0, 0}, size));
    // Deactivated before PopUpWhenShown is added, so that the opening plays when the panel is
    // shown and not while the scene is being built.
    panel.SetActive(false);
    panel.AddComponent<PopUpWhenShown>();
    AddLabel(panel, "Title", Placement::At(anchor::kTop, {0, -kHeaderMiddle}), std::move(title),
             kTitleStyle);
    return panel;
}

engine::Button& AddCloseButton(GameObject& panel, std::string name) {
    // The offset is 80 to the left and 80 down from the corner, which puts the cross level with
    // the title.
    return AddIconButton(panel, std::move(name), anchor::kTopRight, Vec2{-kHeaderMiddle},
                         art::Icon::Close, ButtonStyle::Secondary);
}

}  // namespace scenes
