#pragma once

#include "engine/widgets/widget.h"

namespace engine {

/// A window onto a larger child, clipped to its object's rectangle and moved by drag and wheel.
/// Its position is a share of the way, so a view at its end stays there while the content grows.
class ScrollRect : public Widget {
public:
    /// 0 shows the content's left edge and 1 its right edge.
    float HorizontalPosition() const { return target_.x; }
    void SetHorizontalPosition(float position);
    /// 1 shows the content's top and 0 its bottom.
    float VerticalPosition() const { return target_.y; }
    void SetVerticalPosition(float position);

    /// A child. The view places it; content that fits lies at the top left.
    Handle<GameObject> content;
    /// Off for a view that only code moves.
    bool isUserScrollable = true;
    /// Above 0, the view glides to a position that code sets, most of the way in this time.
    float glideTime = 0;

private:
    friend class PointerRouter;

    void OnEnable() override { shown_ = target_; }
    void Update() override;
    void Layout() override;
    void Affect(WidgetState& state) const override;
    bool CatchesPointer() const override { return true; }
    void MoveTo(Vec2 position);
    void Drag(Vec2 from, Vec2 to);
    void Wheel(Vec2 notches);
    void MoveContentBy(Vec2 distance);
    Vec2 Overhang() const;

    Vec2 target_{0, 1};
    Vec2 shown_{0, 1};
};

}  // namespace engine
