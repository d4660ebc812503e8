/*
 * Sets up the services that a run shares, under one root. Sound, pictures and the preloader each
 * get a child object with a component, whose fields are filled in on the spot. The configuration
 * goes to the diagnostics and the adverts alone, so sound and pictures are the same whatever it
 * says.
 */
#include "scenes/services.h"

#include <string>

#include "app/app_config.h"
#include "app/preloader.h"
#include "app/resource_controller.h"
#include "app/sound_controller.h"
#include "scenes/art.h"
#include "scenes/diagnostics.h"
#include "scenes/house_adverts.h"

namespace scenes {
namespace {

/// The clips are made at the right loudness, and named after their sounds.
Sound SoundNamed(const std::string& name) {
    Sound sound;
    sound.name = name;
    // The path follows from the name: "dealCard" is looked for at "sounds/dealCard", so a sound
    // and its clip have to be renamed together.
    sound.clip = "sounds/" + name;
    sound.isLoop = name == SoundController::NAME_THEME;
    return sound;
}

void AddSound(GameObject& root) {
    auto& controller = root.AddChild("Sound controller").AddComponent<SoundController>();
    for (const char* name :
         {"theme", "dealCard", "playCard", "takeCard", "takeChips", "uiButtonClick"}) {
        controller.sounds.push_back(SoundNamed(name));
    }
    controller.uiSound = SoundNamed(std::string{SoundController::NAME_BUTTON});
}

void AddPictures(GameObject& root) {
    auto& controller = root.AddChild("Resource controller").AddComponent<ResourceController>();
    controller.dontDestroyOnLoad = true;
    controller.cardSprites = art::FullPackCards();
    controller.avatarSprites = art::Avatars();
}

}  // namespace

void AddServices(GameObject& root, const AppConfig& config) {
    AddDiagnostics(root, config);
    AddSound(root);
    AddPictures(root);
    AddAdverts(root, config.adverts);
    root.AddChild("Preloader").AddComponent<Preloader>();
}

}  // namespace scenes
