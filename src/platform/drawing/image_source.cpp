/*
 * Picks the atlas picture that suits each quad, and turns pictures and lines of text into images,
 * on demand or ahead of need. Images made ahead wait in two maps, and Make takes them out by
 * moving, so each is handed over once and a later request does the work again. A picture is looked
 * for first among those ready, then with the background reader, and only then read and decoded on
 * the spot. PictureOf remembers the last sprite and its picture between calls, so quads must reach
 * it in drawing order.
 */
#include "platform/drawing/image_source.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <tuple>

#include "engine/base/log.h"
#include "platform/drawing/quad_fitting.h"

namespace platform {
namespace {

/// The middle of a panel is one point of its sprite, and tells nothing of the size that is needed.
/// It goes with the slice before it.
bool IsPoint(const engine::DrawQuad& quad) { return quad.uv[0] == quad.uv[2]; }

}  // namespace

// The size is rounded to whole steps, so lines whose sizes fall on the same step are equal as keys
// and share one raster. It is at least one step, however small the text.
Line::Line(const engine::DrawText& drawn)
    : emInSteps(std::max(1, int(std::lround(drawn.size * Font::kStepsPerPixel)))),
      weight(drawn.weight),
      text(drawn.text) {}

// Every field takes part, since the maps treat two lines as one when neither is less than the
// other. A field left out would give a line the image of another.
bool Line::operator<(const Line& other) const {
    return std::tie(emInSteps, weight, text) < std::tie(other.emInSteps, other.weight, other.text);
}

const Atlas::Picture* ImageSource::PictureOf(const engine::DrawQuad& quad) {
    if (!quad.sprite) return nullptr;
    const auto sprite = atlas_.Sprites().find(quad.sprite.Path());
    if (sprite == atlas_.Sprites().end()) return nullptr;
    // A point quad keeps the picture of the slice before it if the sprite is the same, and
    // otherwise chooses its own. Quads that return above leave this memory as it was.
    if (!IsPoint(quad) || quad.sprite != lastSprite_)
        lastPicture_ = &BestPicture(sprite->second, quad);
    lastSprite_ = quad.sprite;
    return lastPicture_;
}

std::optional<Image> ImageSource::Make(const Atlas::Picture& picture) {
    // The entry leaves the map here. It may hold nothing, for a picture that failed to decode
    // ahead, and that is returned as it is, without another try.
    if (auto ready = readyPictures_.extract(&picture)) return std::move(ready.mapped());
    if (auto ahead = reader_.Take(&picture)) return std::move(*ahead);
    return atlas_.Read(picture);
}

const Atlas::Picture* ImageSource::PictureToPaint(const engine::DrawQuad& quad) {
    const Atlas::Picture* picture = PictureOf(quad);
    const std::string& path = quad.sprite.Path();
    // The insertion succeeds once for each path, so a sprite drawn on every frame is logged only
    // the first time.
    if (!picture && reportedMissing_.insert(path).second)
        engine::LogError("There is no sprite " + path);
    return picture;
}

std::optional<Image> ImageSource::MakeToPaint(const Atlas::Picture& picture,
                                              const engine::Sprite& sprite) {
    std::optional<Image> image = Make(picture);
    if (!image) engine::LogError("The sprite " + sprite.Path() + " is damaged");
    return image;
}

LineImage ImageSource::Make(const Line& line) {
    if (auto ready = readyLines_.extract(line)) return std::move(ready.mapped());
    return fonts_.Rasterise(line.text, line.weight, line.emInSteps);
}

void ImageSource::MakeAhead(const engine::DrawList& list) {
    // Reading the atlas is quick, and the pictures are decoded on more threads than this one.
    std::vector<std::pair<const Atlas::Picture*, std::string>> files;
    for (const auto& item : list.items) {
        const auto* quad = std::get_if<engine::DrawQuad>(&item);
        if (!quad) continue;
        const Atlas::Picture* picture = PictureOf(*quad);
        if (!picture || readyPictures_.contains(picture)) continue;
        // The empty entry claims the place, so that another quad with the same picture is skipped
        // above. The image is put in at the end.
        readyPictures_.emplace(picture, std::nullopt);
        files.emplace_back(picture, atlas_.ReadBytes(*picture));
    }
    // The largest first, so that no thread is left with one at the end.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    std::vector<std::optional<Image>> images(files.size());
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        // Each index goes to one thread, and the vector keeps its size meanwhile, so no two
        // threads write the same element and no lock is needed.
        for (std::size_t file = next++; file < files.size(); file = next++) {
            images[file] = Image::FromPng(files[file].second);
        }
    };
    std::array<std::future<void>, 2> helpers;
    for (auto& helper : helpers) {
        helper = std::async(std::launch::async, [&] {
            decode();
            EndDecodingThread();
        });
    }
    // Lines meanwhile, since the fonts serve one thread.
    for (const auto& item : list.items) {
        if (const auto* text = std::get_if<engine::DrawText>(&item)) {
            const Line line{*text};
            if (!readyLines_.contains(line)) readyLines_.emplace(line, Make(line));
        }
    }
    decode();
    // Waits for both helpers. The images may be moved out only after this, as a helper may still
    // be writing one.
    for (auto& helper : helpers) helper.get();
    for (std::size_t file = 0; file < files.size(); ++file) {
        readyPictures_[files[file].first] = std::move(images[file]);
    }
}

// Leaves the remembered sprite and picture alone, so looking ahead does not disturb the slices
// that PictureOf is following.
const Atlas::Picture* ImageSource::PictureAhead(const engine::DrawQuad& quad) const {
    if (IsPoint(quad)) return nullptr;
    const auto sprite = atlas_.Sprites().find(quad.sprite.Path());
    return sprite == atlas_.Sprites().end() ? nullptr : &BestPicture(sprite->second, quad);
}

void ImageSource::ReadAhead(const std::set<const Atlas::Picture*>& pictures) {
    for (const Atlas::Picture* picture : pictures) {
        if (readyPictures_.contains(picture) || reader_.Has(picture)) continue;
        reader_.Read(picture, atlas_.ReadBytes(*picture));
    }
    reader_.KeepOnly(pictures);
}

// For images made ahead that nothing asked for, which would otherwise hold their memory.
void ImageSource::DropUnclaimed() {
    readyPictures_.clear();
    readyLines_.clear();
}

}  // namespace platform
