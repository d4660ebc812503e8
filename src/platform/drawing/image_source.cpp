#include "platform/drawing/image_source.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/drawing/quad_fitting.h"

namespace platform {

Line::Line(const engine::DrawText& drawn)
    : emInSteps(std::max(1, int(std::lround(drawn.size * Font::kStepsPerPixel)))),
      weight(drawn.weight),
      text(drawn.text) {}

bool Line::operator<(const Line& other) const {
    return std::tie(emInSteps, weight, text) < std::tie(other.emInSteps, other.weight, other.text);
}

const Atlas::Picture* ImageSource::PictureOf(const engine::DrawQuad& quad) {
    if (!quad.sprite) return nullptr;
    const auto sprite = atlas_.Sprites().find(quad.sprite.Path());
    if (sprite == atlas_.Sprites().end()) return nullptr;
    // The middle of a panel is one point of its sprite, and tells nothing of the size that is
    // needed. It goes with the slice before it.
    const bool isPoint = quad.uv[0] == quad.uv[2];
    if (!isPoint || quad.sprite != lastSprite_) lastPicture_ = &BestPicture(sprite->second, quad);
    lastSprite_ = quad.sprite;
    return lastPicture_;
}

std::optional<Image> ImageSource::Make(const Atlas::Picture& picture) {
    if (auto ready = readyPictures_.extract(&picture)) return std::move(ready.mapped());
    return atlas_.Read(picture);
}

LineImage ImageSource::Make(const Line& line) {
    if (auto ready = readyLines_.extract(line)) return std::move(ready.mapped());
    return fonts_.Rasterise(line.text, line.weight, line.emInSteps);
}

void ImageSource::MakeAhead(const engine::DrawList& list) {
    for (const auto& item : list.items) {
        if (const auto* text = std::get_if<engine::DrawText>(&item)) {
            const Line line{*text};
            readyLines_.emplace(line, Make(line));
        } else if (const Atlas::Picture* picture = PictureOf(std::get<engine::DrawQuad>(item))) {
            readyPictures_.emplace(picture, Make(*picture));
        }
    }
}

void ImageSource::DropUnclaimed() {
    readyPictures_.clear();
    readyLines_.clear();
}

}  // namespace platform
