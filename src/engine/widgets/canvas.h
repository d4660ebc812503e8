#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/widget.h"

namespace engine {

/// The root of a tree of widgets. Its rectangle is the whole window: at least 1920 x 1080 units,
/// and more along one axis when the window has another shape. It lies in the world exactly over
/// what the camera sees, so world positions mean the same on it as beside it.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    using Visitor = std::function<void(Widget&, const WidgetState&)>;
    enum class Pass { Picture, Pointer };

    /// Adds an object with a canvas, which already has its size. Canvases are drawn from the lowest
    /// order up; those below 0 lie beneath the world, and take no pointer.
    static GameObject& Create(GameObject& parent, std::string name, int sortingOrder = 0);
    /// The active canvases, back to front.
    static std::vector<Canvas*> InDrawingOrder(Runtime& runtime);
    static float PixelsPerUnit(Vec2 screenSize);

    /// Follows the window and the camera.
    void Fit();
    /// Lays the active widgets out, and visits them back to front. The picture's pass visits too
    /// those below a hidden or clear object that reads ahead, with `isAhead` set.
    void Visit(Pass pass, const Visitor& visitor);

    int sortingOrder = 0;

private:
    void OnEnable() override { Fit(); }
};

}  // namespace engine
