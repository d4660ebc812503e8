/*
 * Drags an object by the pointer. TouchDown records where the object is and how far it lies from
 * the pointer, TouchMove keeps that distance, and EndDrag settles where the object ends up, so
 * TouchDown has to come first.
 */
#include "views/touch_input_handler.h"

#include "engine/runtime.h"
#include "engine/world/collider.h"

void TouchInputHandler::TouchDown(engine::Vec2 position) {
    engine::Log("Begin Drag");
    startPosition = Object().LocalPosition();
    // Keeps the object from jumping to the pointer: grabbed 0.2 left of its centre, it stays 0.2
    // to the right. The pointer's z is 0, so the offset also carries the object's depth.
    offset = Object().WorldPosition() - WorldPoint(position);
}

void TouchInputHandler::TouchUp(engine::Vec2 /*position*/) { engine::Log("TouchUp"); }

void TouchInputHandler::TouchMove(engine::Vec2 position) {
    Object().SetWorldPosition(WorldPoint(position) + offset);
}

void TouchInputHandler::EndDrag(engine::Vec2 position) {
    engine::Log("EndDrag");
    const engine::Vec2 point = WorldPoint(position);
    const auto hits = engine::PointTestAll(GetRuntime(), point);
    for (const engine::GameObject* hit : hits) {
        // The first drop area among the hits takes the object, and the later ones are not asked.
        if (auto* area = hit->GetComponent<IDropArea>()) return area->OnDrop(Object(), point);
    }
    if (!hits.empty()) Object().SetLocalPosition(startPosition);
}

engine::Vec3 TouchInputHandler::WorldPoint(engine::Vec2 position) const {
    return {GetRuntime().MainCamera().ScreenToWorld(position), 0};
}
