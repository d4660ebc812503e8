/*
 * Fills a `DrawList` from back to front: canvases with a negative sorting order, then the world's
 * sprites, then the other canvases. Sprites and widgets that are not to be seen yet go to `ahead`
 * instead of `items`, so they add nothing to the visible picture.
 */
#include "engine/picture.h"

#include <algorithm>
#include <iterator>

#include "engine/draw/draw_list.h"
#include "engine/runtime.h"
#include "engine/widgets/canvas.h"
#include "engine/world/sprite_renderer.h"

namespace engine {
namespace {

void DrawWorld(Runtime& runtime, DrawList& list) {
    const Affine worldToScreen = runtime.MainCamera().WorldToScreen();
    for (const SpriteRenderer* renderer : SpritesInDrawingOrder(runtime)) {
        const WidgetState state{.toScreen = worldToScreen * renderer->Object().LocalToWorld(),
                                .clip = {Vec2{0}, list.screenSize}};
        // The rectangle is centred on the object's origin: a size of 2 by 4 spans (-1, -2) to (1,
        // 2).
        const Rect rect{renderer->size * -0.5F, renderer->size * 0.5F};
        if (renderer->sprite) {
            state.AddQuad(list, renderer->sprite, rect, kWholeSprite, renderer->color);
        }
        // This does not depend on `sprite`, so a renderer that shows nothing yet still has its
        // next sprite listed.
        if (!renderer->nextSprite) continue;
        if (auto quad = state.QuadOf(renderer->nextSprite, rect, kWholeSprite, renderer->color)) {
            list.ahead.push_back(*quad);
        }
    }
}

}  // namespace

void DrawPicture(Runtime& runtime, DrawList& list) {
    // The size comes first: the world is clipped to it, and `aside` copies it.
    list.screenSize = runtime.MainCamera().screenSize;
    list.pixelsPerUnit = Canvas::PixelsPerUnit(list.screenSize);
    list.background = runtime.background;
    list.items.clear();
    list.ahead.clear();

    // What is hidden is painted aside, to be made ahead.
    DrawList aside{.screenSize = list.screenSize, .pixelsPerUnit = list.pixelsPerUnit};
    const auto paint = [&](Canvas* canvas) {
        canvas->Visit(Canvas::Pass::Picture, [&](Widget& widget, const WidgetState& state) {
            if (!state.isAhead) return widget.Paint(state, list);
            widget.Paint(state, aside);
            std::move(aside.items.begin(), aside.items.end(), std::back_inserter(list.ahead));
            // Moving leaves the emptied items in place, and without this the next hidden widget
            // would append them again.
            aside.items.clear();
        });
    };
    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder(runtime);
    // The binary search needs the negative orders in front. With orders -2, -1, 0 and 3 it stops
    // at 0, so order 0 is painted above the world.
    const auto aboveWorld = std::partition_point(
        canvases.begin(), canvases.end(), [](const Canvas* c) { return c->sortingOrder < 0; });
    std::for_each(canvases.begin(), aboveWorld, paint);
    DrawWorld(runtime, list);
    std::for_each(aboveWorld, canvases.end(), paint);
}

}  // namespace engine
