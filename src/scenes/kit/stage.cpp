/*
 * Sets up what lies around a scene's content: the background colour, the camera's fit to a target
 * size, and two canvases. The felt is put on the lower one, and both are returned for the scene to
 * fill.
 */
#include "scenes/kit/stage.h"

#include "engine/runtime.h"
#include "engine/widgets/canvas.h"
#include "scenes/art.h"
#include "scenes/kit/shapes.h"
#include "ui/camera_size_controller.h"

namespace scenes {

Stage AddStage(GameObject& root) {
    root.GetRuntime().background = theme::kDeepFelt;
    auto& camera = root.AddChild("Camera").AddComponent<CameraSizeController>();
    camera.targetScreenSize = theme::kCanvasSize;
    camera.ppu = theme::kUnitsPerWorldUnit;

    // The order of -1 sorts this canvas beneath the one created below with the default order.
    GameObject& backdrop = engine::Canvas::Create(root, "Backdrop", -1);
    AddImage(backdrop, "Felt", Placement::Fill(), art::Felt());
    return {backdrop, engine::Canvas::Create(root, "Canvas")};
}

GameObject& AddTableOutline(GameObject& parent, const Placement& placement) {
    auto& outline = AddImage(parent, "Table outline", placement, art::TableOutline());
    outline.corner = 320;
    return outline.Object();
}

}  // namespace scenes
