#pragma once

#include <string_view>
#include <vector>

#include "engine/ports/resources.h"
#include "engine/runtime.h"

/// Loads sets of packaged sprites on request. An index outside a set throws `std::out_of_range`.
class ResourceLoader {
public:
    using Sprites = std::vector<engine::Sprite>;

    static ResourceLoader& GetInstance(engine::Runtime& runtime) {
        return runtime.PerRun<ResourceLoader>();
    }
    explicit ResourceLoader(engine::Runtime& runtime) : resources_(runtime.ports.resources) {}

    void LoadCardFrontSprites() {
        fronts_.push_back(resources_.LoadSprites("sprites/cards/fronts/0"));
    }
    void LoadCardBackSprites() { backs_ = resources_.LoadSprites("sprites/cards/backs"); }
    void LoadAvatars() { avatars_ = resources_.LoadSprites("sprites/avatars"); }
    void LoadCountryFlags() { flags_ = resources_.LoadSprites("sprites/countryFlags"); }

    const Sprites& GetCardFrontSprites(int deckIndex) const { return fronts_.at(deckIndex); }
    engine::Sprite GetCardFrontSprite(int deckIndex, int cardIndex) const {
        return fronts_.at(deckIndex).at(cardIndex);
    }
    const Sprites& GetCardBackSprite() const { return backs_; }
    engine::Sprite GetCardBackSprite(int deckIndex) const { return backs_.at(deckIndex); }
    engine::Sprite GetAvatarSprite(int index) const { return avatars_.at(index); }
    engine::Sprite GetCountryFlag(int index) const { return flags_.at(index); }
    engine::Sprite GetCountryFlag(std::string_view isoId) const {
        for (const engine::Sprite flag : flags_) {
            if (flag.Name() == isoId) return flag;
        }
        return {};
    }

private:
    engine::Resources& resources_;
    std::vector<Sprites> fronts_;
    Sprites backs_;
    Sprites avatars_;
    Sprites flags_;
};
