#pragma once

#include "engine/widgets/widget.h"

namespace engine {

/// A tinted sprite over its object's rectangle; without a sprite, plain colour.
class Image : public Widget {
public:
    enum class Fill {
        Horizontal,  ///< From the left.
        Radial,      ///< Clockwise from the top.
    };

    explicit Image(Sprite picture = {}, Color tint = kWhite) : sprite(picture), color(tint) {}

    Sprite sprite;
    Color color;
    /// Above 0 the sprite is nine-sliced, and each corner is drawn this many units wide and high,
    /// or as many as fit. A sliced disc is a panel with this corner radius.
    float corner = 0;
    /// How much of the sprite's width and height a corner takes.
    float cornerShare = 0.5F;
    /// Leaves out the middle slice, where that would be clear or covered anyway.
    bool isHollow = false;
    /// How much of the image shows, from 0 to 1.
    float fillAmount = 1;
    Fill fillMethod = Fill::Horizontal;
    /// On for panels and dim layers; off for decoration.
    bool catchesPointer = false;

private:
    bool CatchesPointer() const override { return catchesPointer; }
    void Paint(const WidgetState& state, DrawList& list) override;
    void PaintSliced(const WidgetState& state, DrawList& list) const;
    void PaintRadial(const WidgetState& state, DrawList& list) const;
};

}  // namespace engine
