/*
 * Paints a draw list through SDL's renderer, from the first item to the last, so that later items
 * cover earlier ones. For each item it sets the clip, finds the texture and draws it as triangles
 * coloured at their corners. Textures come from two caches, one for pictures and one for lines,
 * which are filled from the image source when an item needs one. The renderer and the image source
 * are held by reference and must outlive the painter.
 */
#include "platform/drawing/painter.h"

#include <SDL_render.h>
#include <glm/common.hpp>

#include <cmath>

namespace platform {
namespace {

using engine::Vec2;

SDL_Color ToBytes(engine::Color color) {
    const auto byte = [](float value) {
        // Clamped first, since a value beyond 1 would wrap round in a byte. A half becomes 128.
        return Uint8(std::lround(std::clamp(value, 0.F, 1.F) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void SetVertices(SDL_Vertex* vertices, const Corners& corners, const Corners& uv,
                 engine::Color color) {
    const SDL_Color bytes = ToBytes(color);
    for (int corner = 0; corner < 4; ++corner) {
        // SDL addresses a texture from 0 to 1, and this keeps points outside that range on its
        // edge.
        const Vec2 point = glm::clamp(uv[corner], 0.F, 1.F);
        vertices[corner] = {{corners[corner].x, corners[corner].y}, bytes, {point.x, point.y}};
    }
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, ImageSource& images)
    : renderer_(renderer), images_(images) {
    // Quads without a sprite use this texture, so that their own colour comes through unchanged
    // and they need no separate way of drawing.
    Image white{2, 2};
    white.pixels.assign(4, {255, 255, 255, 255});
    white_ = Upload(white);
}

void Painter::Paint(const engine::DrawList& list) {
    const SDL_Color background = ToBytes(list.background);
    SDL_SetRenderDrawColor(&renderer_, background.r, background.g, background.b, 255);
    SDL_RenderClear(&renderer_);
    for (const auto& item : list.items) {
        std::visit(
            [this](const auto& shape) {
                // Set for each item, since the renderer keeps the clip of the one before.
                Clip(shape.clip);
                Paint(shape);
            },
            item);
    }
    // The allowance for spare textures grows with the window's area. It is given after the last
    // item, when the frame has asked for all that it uses.
    const float screenful = list.screenSize.x * list.screenSize.y;
    pictures_.EndFrame(kSparePictures * screenful);
    lines_.EndFrame(kSpareLines * screenful);
}

void Painter::Paint(const engine::DrawQuad& quad) {
    const Texture* texture = TextureOf(quad);
    // There is no texture for a missing sprite, and one without a handle for a damaged picture or
    // a failed upload. Both are passed over.
    if (!texture || !texture->handle) return;
    if (IsUpright(quad)) {
        Fill(*texture, SnappedCorners(quad), quad.uv, quad.color);
    } else if (IsWhole(quad)) {
        FillWithSoftEdge(*texture, quad);
    } else {
        Fill(*texture, quad.corners, quad.uv, quad.color);
    }
}

void Painter::Paint(const engine::DrawText& text) {
    const Texture& line = TextureOf(text);
    if (!line.handle) return;
    Fill(line, LineCorners(text, line.Size(), line.baseline), kWholeTexture, text.color);
}

void Painter::Fill(const Texture& texture, const Corners& corners, const Corners& uv,
                   engine::Color color) {
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex vertices[4];
    SetVertices(vertices, corners, uv, color);
    SDL_RenderGeometry(&renderer_, texture.handle.get(), vertices, 4, kTriangles, 6);
}

// A slanted side would be a staircase, so the quad fades out over the pixel that the side crosses.
void Painter::FillWithSoftEdge(const Texture& texture, const engine::DrawQuad& quad) {
    // The first two triangles fill the inner quad, of vertices 0 to 3. The other eight form a ring
    // out to vertices 4 to 7, two for each side.
    static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 1, 1, 5, 6,
                                         1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
    SDL_Vertex vertices[8];
    // The inner corners lie half a pixel inside the quad, and their texture points move in with
    // them so that the picture keeps its scale. The outer ones lie half a pixel outside with no
    // alpha, so the fade is centred on the true side.
    SetVertices(vertices, Grown(quad.corners, quad, -0.5F), Grown(quad.uv, quad, -0.5F),
                quad.color);
    SetVertices(vertices + 4, Grown(quad.corners, quad, 0.5F), quad.uv, quad.color.WithAlpha(0));
    SDL_RenderGeometry(&renderer_, texture.handle.get(), vertices, 8, kTriangles, 30);
}

void Painter::Clip(const engine::Rect& clip) {
    const Vec2 min = glm::round(clip.min);
    // Both corners are rounded, and not the size, so that clips which share an edge still meet.
    // From 10.4 to 20.6 gives 10 to 21, a width of 11. A reversed clip gets a size of zero.
    const Vec2 size = glm::max(glm::round(clip.max) - min, 0.F);
    const SDL_Rect pixels{int(min.x), int(min.y), int(size.x), int(size.y)};
    SDL_RenderSetClipRect(&renderer_, &pixels);
}

const Texture* Painter::TextureOf(const engine::DrawQuad& quad) {
    if (!quad.sprite) return &white_;
    const Atlas::Picture* picture = images_.PictureToPaint(quad);
    if (!picture) return nullptr;
    return &pictures_.Get(picture, [&] {
        const auto image = images_.MakeToPaint(*picture, quad.sprite);
        // A damaged picture gives an empty texture, which Paint then skips.
        return image ? Upload(*image) : Texture{};
    });
}

const Texture& Painter::TextureOf(const engine::DrawText& text) {
    // Colour is not part of the key, so one texture serves the same line in any colour, applied at
    // the vertices.
    const Line key{text};
    return lines_.Get(key, [&] {
        const LineImage line = images_.Make(key);
        Texture texture = Upload(line.image);
        // The baseline belongs to the raster, and is kept beside it because LineCorners needs it
        // whenever the line is drawn.
        texture.baseline = float(line.baseline);
        return texture;
    });
}

Texture Painter::Upload(const Image& image) {
    Owned<SDL_Texture> handle{SDL_CreateTexture(
        &renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height)};
    // SDL makes no texture for an image without width or height, so such an image also ends here
    // and is not drawn.
    if (!handle) return {};
    SDL_UpdateTexture(handle.get(), nullptr, image.pixels.data(), image.Pitch());
    SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
    // Pictures are often drawn at another size than their own, and this blends neighbouring
    // texels.
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    return {std::move(handle), image.width, image.height};
}

}  // namespace platform
