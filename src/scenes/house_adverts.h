#pragma once

#include "app/app_config.h"
#include "scenes/kit/layout.h"

namespace scenes {

/// The advert manager with its two stand-in networks. What they show is named "Banner advert" and
/// "Advert", which has the button "Close advert".
void AddAdverts(GameObject& root, const AppConfig::Adverts& config);

}  // namespace scenes
