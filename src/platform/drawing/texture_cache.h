#pragma once

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/base/math.h"
#include "platform/owned.h"

namespace platform {

// How much is kept of the pictures and lines that are no longer shown, in screenfuls.
inline constexpr float kSparePictures = 0.06F;
inline constexpr float kSpareLines = 0.03F;

struct Texture {
    /// Null when there is nothing to draw.
    Owned<SDL_Texture> handle;
    int width = 0;
    int height = 0;
    /// For a line of text: pixels from the top.
    float baseline = 0;

    engine::Vec2 Size() const { return {float(width), float(height)}; }
};

/// Keeps the textures of the last frame, and as many recent ones as fit into a spare room. A value
/// is anything with a `Size()` in pixels.
///
/// A value never moves: it lives in a node of a std::map, which neither `Get` nor dropping another
/// entry moves. So a pointer or a reference to it holds until its own entry is dropped, which only
/// `EndFrame` and `Trim` do. The pixel painter relies on that: what an item shows is such a
/// pointer (`Look::source`), kept from the start of a frame to its `EndFrame`.
template <typename Key, typename Value = Texture>
class TextureCache {
public:
    /// The value for the key, made now if it is not there. It stays where it is until it is
    /// dropped.
    Value& Get(const Key& key, const auto& make) {
        auto entry = entries_.find(key);
        if (entry == entries_.end()) entry = entries_.emplace(key, Entry{make()}).first;
        entry->second.lastFrame = frame_;
        return entry->second.texture;
    }

    bool Contains(const Key& key) const { return entries_.contains(key); }

    /// Keeps what is there for another frame, and makes nothing.
    void Touch(const Key& key) {
        const auto entry = entries_.find(key);
        if (entry != entries_.end()) entry->second.lastFrame = frame_;
    }

    void EndFrame(float sparePixels) {
        EndFrame(sparePixels, [](Value&& /*dropped*/) {});
    }

    /// Hands each value that it drops to `drop`.
    void EndFrame(float sparePixels, const auto& drop) {
        DropIdle(sparePixels, frame_, drop);
        ++frame_;
    }

    /// Keeps what the last frame showed, and as many recent ones as fit into a smaller room.
    void Trim(float sparePixels, const auto& drop) { DropIdle(sparePixels, frame_ - 1, drop); }

private:
    /// Drops the oldest of what `shownFrame` did not show until the rest fits into the room.
    void DropIdle(float sparePixels, std::uint64_t shownFrame, const auto& drop) {
        float idlePixels = 0;
        for (const auto& [key, entry] : entries_) {
            if (entry.lastFrame < shownFrame) idlePixels += entry.Pixels();
        }
        while (idlePixels > sparePixels) {
            const auto oldest = std::min_element(
                entries_.begin(), entries_.end(),
                [](auto& a, auto& b) { return a.second.lastFrame < b.second.lastFrame; });
            if (oldest == entries_.end() || oldest->second.lastFrame >= shownFrame) break;
            idlePixels -= oldest->second.Pixels();
            drop(std::move(oldest->second.texture));
            entries_.erase(oldest);
        }
    }

    struct Entry {
        /// Even the smallest texture takes about a page of memory.
        float Pixels() const { return texture.Size().x * texture.Size().y + 1024; }

        Value texture;
        std::uint64_t lastFrame = 0;
    };

    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
