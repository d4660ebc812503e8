/*
 * Keeps sprite sets in memory for the whole run, each filled by its own Load method. A getter used
 * before its Load finds an empty set: the indexed ones throw, while the flag lookup by name
 * returns an empty sprite.
 */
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
    explicit ResourceLoader(engine::Runtime& runtime) : resources(runtime.ports.resources) {}

    void LoadCardFrontSprites() {
        // Appends a deck, so the first call fills deck 0; the other Load methods replace their
        // set.
        fronts.push_back(resources.LoadSprites("sprites/cards/fronts/0"));
    }
    void LoadCardBackSprites() { backs = resources.LoadSprites("sprites/cards/backs"); }
    void LoadAvatars() { avatars = resources.LoadSprites("sprites/avatars"); }
    void LoadCountryFlags() { flags = resources.LoadSprites("sprites/countryFlags"); }

    // The reference lasts until the next LoadCardFrontSprites, which may move the decks. A
    // negative index converts to a huge unsigned one and throws as well.
    const Sprites& GetCardFrontSprites(int deckIndex) const { return fronts.at(deckIndex); }
    engine::Sprite GetCardFrontSprite(int deckIndex, int cardIndex) const {
        return fronts.at(deckIndex).at(cardIndex);
    }
    // Without an index this returns the whole set of backs.
    const Sprites& GetCardBackSprite() const { return backs; }
    engine::Sprite GetCardBackSprite(int deckIndex) const { return backs.at(deckIndex); }
    engine::Sprite GetAvatarSprite(int index) const { return avatars.at(index); }
    engine::Sprite GetCountryFlag(int index) const { return flags.at(index); }
    engine::Sprite GetCountryFlag(std::string_view isoId) const {
        for (const engine::Sprite flag : flags) {
            // The name must match exactly, including case.
            if (flag.Name() == isoId) return flag;
        }
        return {};
    }

private:
    engine::Resources& resources;
    std::vector<Sprites> fronts;
    Sprites backs;
    Sprites avatars;
    Sprites flags;
};
