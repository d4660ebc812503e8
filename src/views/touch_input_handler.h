#pragma once

#include "engine/scene/game_object.h"

class IDraggable {
public:
    virtual ~IDraggable() = default;

    virtual void SetDragEnabled(bool isEnabled) = 0;
    virtual bool IsDragEnabled() const = 0;
    virtual bool IsDragBegin() const = 0;
    virtual bool IsDragging() const = 0;
    virtual void BeginDrag(engine::Vec2 position) = 0;
    virtual void Drag(engine::Vec2 position) = 0;
    virtual void EndDrag(engine::Vec2 position) = 0;
};

class IDroppable {
public:
    virtual ~IDroppable() = default;

    virtual bool IsDropEnabled() const = 0;
    virtual void Drop() = 0;
};

/// Its positions are world points.
class IDropArea {
public:
    virtual ~IDropArea() = default;

    virtual bool IsValidDrop(const IDroppable& droppable) const = 0;
    virtual void OnDropUpdate(engine::GameObject& dropped, engine::Vec2 position) = 0;
    virtual void OnDrop(engine::GameObject& dropped, engine::Vec2 position) = 0;
};

/// Drags its object after the pointer positions that it is given, in window pixels.
class TouchInputHandler : public engine::Component {
public:
    virtual void TouchDown(engine::Vec2 position);
    virtual void TouchUp(engine::Vec2 position);
    virtual void TouchStay(engine::Vec2 /*position*/) {}
    virtual void TouchMove(engine::Vec2 position);
    virtual void TouchCancel(engine::Vec2 /*position*/) {}
    /// Hands the object to the topmost drop area there. Over other colliders alone it goes back to
    /// where it started, and over none it stays.
    void EndDrag(engine::Vec2 position);

private:
    engine::Vec3 WorldPoint(engine::Vec2 position) const;

    engine::Vec3 startPosition{0};
    engine::Vec3 offset{0};
};
