#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/runtime.h"

namespace engine {
namespace {

template <class Callback>
void ForEachWidget(const GameObject& object, Callback callback) {
    for (const auto& component : object.Components()) {
        if (Widget* widget = component->AsWidget()) callback(*widget);
    }
}

/// Shown, or in the picture's pass hidden but read ahead.
bool IsVisited(const GameObject& object, Canvas::Pass pass) {
    return object.IsActiveSelf() || (pass == Canvas::Pass::Picture && object.readsAheadWhileHidden);
}

void LayOut(const GameObject& object, Canvas::Pass pass) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (IsVisited(object.Child(i), pass)) LayOut(object.Child(i), pass);
    }
    ForEachWidget(object, [](Widget& widget) { widget.Layout(); });
}

void VisitTree(const GameObject& object, WidgetState state, Canvas::Pass pass,
               const Canvas::Visitor& visitor) {
    ForEachWidget(object, [&](const Widget& widget) {
        widget.Affect(state);
        if (pass == Canvas::Pass::Picture) widget.AffectLook(state);
    });
    // One that reads ahead is made as it would show while it is shown but clear, as a pop-up is
    // when it begins to open. Anything else that is clear below a hidden one would show nothing,
    // so nothing is made of it.
    if (pass == Canvas::Pass::Picture && object.readsAheadWhileHidden && object.IsActiveSelf() &&
        state.alpha <= 0) {
        state.isAhead = true;
        state.alpha = 1;
    }
    if (state.toScreen.IsFlat() || (state.isAhead && state.alpha <= 0)) return;
    ForEachWidget(object, [&](Widget& widget) { visitor(widget, state); });

    const Affine toScreen = state.toScreen;
    const bool isAhead = state.isAhead;
    for (int i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.Child(i);
        if (!IsVisited(child, pass)) continue;
        const bool isShown = child.IsActiveSelf();
        state.toScreen = toScreen * child.LocalToParent();
        state.isAhead = isAhead || !isShown;
        VisitTree(child, state, pass, visitor);
    }
}

// A canvas within a canvas would be drawn twice, so the search stops at each one.
void CollectCanvases(const GameObject& object, std::vector<Canvas*>& canvases) {
    if (!object.IsActiveSelf()) return;
    if (auto* canvas = object.GetComponent<Canvas>()) return canvases.push_back(canvas);
    for (int i = 0; i < object.ChildCount(); ++i) CollectCanvases(object.Child(i), canvases);
}

}  // namespace

GameObject& Canvas::Create(GameObject& parent, std::string name, int sortingOrder) {
    GameObject& object = parent.AddChild(std::move(name));
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.Fit();
    return object;
}

std::vector<Canvas*> Canvas::InDrawingOrder(Runtime& runtime) {
    std::vector<Canvas*> canvases;
    CollectCanvases(runtime.Root(), canvases);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

float Canvas::PixelsPerUnit(Vec2 screenSize) {
    return std::min(screenSize.x / kReferenceSize.x, screenSize.y / kReferenceSize.y);
}

void Canvas::Fit() {
    const Camera& camera = GetRuntime().MainCamera();
    const Vec2 size = camera.screenSize / PixelsPerUnit(camera.screenSize);
    const float scale = 2 * camera.orthographicSize / size.y;
    Object().Place({.sizeDelta = size, .localScale = {scale, scale, 1}});
}

void Canvas::Visit(Pass pass, const Visitor& visitor) {
    const Camera& camera = GetRuntime().MainCamera();
    LayOut(Object(), pass);
    VisitTree(Object(),
              {.toScreen = camera.WorldToScreen() * Object().LocalToWorld(),
               .clip = {Vec2{0}, camera.screenSize}},
              pass, visitor);
}

}  // namespace engine
