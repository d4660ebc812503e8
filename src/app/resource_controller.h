#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

/// The card and avatar pictures of a scene. An index outside them gives no picture.
class ResourceController : public engine::Component {
public:
    /// The app is in no store; this stands in for the address of one.
    static constexpr std::string_view ANDROID_STORE_URL_FORMAT = "https://store.example/apps/{}";

    ResourceController();

    engine::Sprite GetAvatarSprite(int index) const;

    engine::Sprite GetCardSprite(int index) const;
    engine::Sprite GetCardBackSprite() const;
    const std::string& GetStoreURL() const { return storeURL; }

    bool dontDestroyOnLoad = false;
    /// The last one is the back.
    std::vector<engine::Sprite> cardSprites;
    std::vector<engine::Sprite> avatarSprites;
    std::string storeURL;

private:
    void Start() override;
};
