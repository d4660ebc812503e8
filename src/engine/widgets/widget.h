#pragma once

#include <optional>

#include "engine/base/affine.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/scene/game_object.h"

namespace engine {

inline constexpr Rect kWholeSprite{Vec2{0}, Vec2{1}};

/// What an object of a canvas inherits from those above it.
struct WidgetState {
    /// From the object's own units to window pixels.
    Affine toScreen;
    Rect clip;
    float alpha = 1;
    /// Above 0 colours are blended towards white, below 0 towards black.
    float highlight = 0;
    bool blocksPointer = true;
    bool takesPresses = true;
    /// Below a hidden or clear object that reads ahead: what is painted is not drawn, but made
    /// ahead.
    bool isAhead = false;

    Color Shade(Color color) const;
    /// Narrows the clip to a rectangle in the object's units.
    void ClipTo(Rect rect);
    /// Adds the part `uv` of a sprite, stretched over a rectangle in the object's units.
    void AddQuad(DrawList& list, Sprite sprite, Rect rect, Rect uv, Color color) const;
    /// The same quad, or nothing where it would not show.
    std::optional<DrawQuad> QuadOf(Sprite sprite, Rect rect, Rect uv, Color color) const;
};

/// A component that fills its object's rectangle on a `Canvas`. Positions are window pixels.
class Widget : public Component {
public:
    Widget* AsWidget() final { return this; }

    /// Sizes and places things, after the objects below this one have done so.
    virtual void Layout() {}
    /// Changes what this object and those below it inherit.
    virtual void Affect(WidgetState& /*state*/) const {}
    /// As `Affect`, but only for the picture.
    virtual void AffectLook(WidgetState& /*state*/) const {}
    virtual void Paint(const WidgetState& /*state*/, DrawList& /*list*/) {}
    /// Whether it keeps the pointer from whatever is drawn beneath it.
    virtual bool CatchesPointer() const { return false; }

protected:
    Vec2 ScreenToLocal(Vec2 position) const;
};

/// Fades an object with all below it, or takes them out of the pointer's reach.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    /// When off, the controls below take no press. They look the same and still catch the pointer.
    bool interactable = true;
    /// When off, the pointer passes through.
    bool blocksPointer = true;

private:
    void Affect(WidgetState& state) const override;
};

/// Stacks the active children from the top down, and makes its object as tall as they are.
class VerticalLayout : public Widget {
public:
    float spacing = 0;

private:
    void Layout() override;
};

}  // namespace engine
