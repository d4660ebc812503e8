/*
 * Serves card and avatar sprites by index and builds the store address when the controller is one
 * that is kept across scenes.
 */
#include "app/resource_controller.h"

#include <fmt/core.h>

#include "app/kept_instance.h"
#include "engine/ports/device.h"

namespace {

engine::Sprite SpriteAt(const std::vector<engine::Sprite>& sprites, int index) {
    // std::ssize is signed, so the comparison is safe from sign conversion: with 3 sprites, -1 and
    // 3 both give an empty sprite.
    return index >= 0 && index < std::ssize(sprites) ? sprites[index] : engine::Sprite();
}

}  // namespace

ResourceController::ResourceController() { startOrder = kManagerStartOrder; }

void ResourceController::Start() {
    // A controller that belongs to one scene stops here and leaves storeURL as it was.
    if (!dontDestroyOnLoad) return;
    if (!KeepIfFirst(*this)) return Object().Destroy();
    storeURL = fmt::format(ANDROID_STORE_URL_FORMAT, GetRuntime().ports.device.PackageIdentifier());
}

engine::Sprite ResourceController::GetAvatarSprite(int index) const {
    return SpriteAt(avatarSprites, index);
}

engine::Sprite ResourceController::GetCardSprite(int index) const {
    return SpriteAt(cardSprites, index);
}

engine::Sprite ResourceController::GetCardBackSprite() const {
    return cardSprites.empty() ? engine::Sprite() : cardSprites.back();
}
