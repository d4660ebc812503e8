#pragma once

#include <string>

#include "engine/draw/draw_list.h"
#include "platform/drawing/image_source.h"
#include "platform/drawing/quad_fitting.h"
#include "platform/drawing/texture_cache.h"

namespace platform {

/// Turns draw lists into pixels, making textures as they are first needed.
class Painter {
public:
    Painter(SDL_Renderer& renderer, ImageSource& images);

    /// Paints the renderer's next frame, without presenting it.
    void Paint(const engine::DrawList& list);

private:
    void Paint(const engine::DrawQuad& quad);
    void Paint(const engine::DrawText& text);
    void Fill(const Texture& texture, const Corners& corners, const Corners& uv,
              engine::Color color);
    void FillWithSoftEdge(const Texture& texture, const engine::DrawQuad& quad);
    void Clip(const engine::Rect& clip);

    const Texture* TextureOf(const engine::DrawQuad& quad);
    const Texture& TextureOf(const engine::DrawText& text);
    Texture Upload(const Image& image);

    SDL_Renderer& renderer_;
    ImageSource& images_;
    Texture white_;
    TextureCache<const Atlas::Picture*> pictures_;
    TextureCache<Line> lines_;
};

}  // namespace platform
