#include "platform/drawing/damage.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// How far ahead the old list is searched for an item of the new. Beyond it, an item counts as
/// changed, which costs only some painting.
constexpr std::size_t kLookAhead = 64;
/// What painting one more box costs beside its pixels, in pixels.
constexpr long kCostOfABox = 48 * 48;

}  // namespace

PixelBox PixelBox::Meet(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelBox PixelBox::Join(const PixelBox& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelBox BoxAround(const engine::Vec2* corners, int count, float reach) {
    engine::Vec2 min{INFINITY};
    engine::Vec2 max{-INFINITY};
    for (int corner = 0; corner < count; ++corner) {
        min = glm::min(min, corners[corner]);
        max = glm::max(max, corners[corner]);
    }
    if (!(min.x <= max.x && min.y <= max.y)) return {};
    // Far beyond any window, and within an int.
    constexpr float kFar = 1 << 20;
    min = glm::clamp(glm::floor(min - reach), -kFar, kFar);
    max = glm::clamp(glm::ceil(max + reach), -kFar, kFar);
    return {int(min.x), int(min.y), int(max.x), int(max.y)};
}

PixelBox ClipBox(const engine::Rect& clip) {
    constexpr float kFar = 1 << 20;
    const engine::Vec2 min = glm::clamp(glm::round(clip.min), -kFar, kFar);
    const engine::Vec2 max = glm::clamp(glm::round(clip.max), -kFar, kFar);
    return {int(min.x), int(min.y), int(max.x), int(max.y)};
}

std::vector<PixelBox> Changes(const engine::DrawList& before, std::span<const PixelBox> beforeBoxes,
                              const engine::DrawList& after, std::span<const PixelBox> afterBoxes) {
    const PixelBox screen = ClipBox({{0, 0}, after.screenSize});
    if (before.screenSize != after.screenSize || before.pixelsPerUnit != after.pixelsPerUnit ||
        before.background != after.background) {
        return {screen};
    }
    // Outside the boxes of the items that are not matched, each pixel is painted by the same
    // items in the same order, since the matched ones keep their order.
    std::vector<PixelBox> changes;
    const auto change = [&](const PixelBox& box) {
        const PixelBox seen = box.Meet(screen);
        if (!seen.IsEmpty()) changes.push_back(seen);
    };
    std::size_t old = 0;
    for (std::size_t item = 0; item < after.items.size(); ++item) {
        const std::size_t end = std::min(before.items.size(), old + kLookAhead);
        std::size_t match = old;
        while (match < end && before.items[match] != after.items[item]) ++match;
        if (match == end) {
            change(afterBoxes[item]);
            continue;
        }
        for (; old < match; ++old) change(beforeBoxes[old]);
        ++old;
    }
    for (; old < before.items.size(); ++old) change(beforeBoxes[old]);
    return Merged(std::move(changes));
}

std::vector<PixelBox> Merged(std::vector<PixelBox> boxes) {
    for (bool hasJoined = true; hasJoined;) {
        hasJoined = false;
        for (std::size_t first = 0; first < boxes.size(); ++first) {
            for (std::size_t second = first + 1; second < boxes.size(); ++second) {
                const PixelBox joined = boxes[first].Join(boxes[second]);
                const long apart = boxes[first].Area() + boxes[second].Area() -
                                   boxes[first].Meet(boxes[second]).Area();
                if (joined.Area() > apart + kCostOfABox) continue;
                boxes[first] = joined;
                boxes.erase(boxes.begin() + long(second));
                hasJoined = true;
                second = first;
            }
        }
    }
    return boxes;
}

}  // namespace platform
