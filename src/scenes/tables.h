#pragma once

#include "scenes/kit/layout.h"

// The table scenes. They rely on the services that the lobby has brought.
namespace scenes {

void BuildSendavo(GameObject& root);
void BuildVornel(GameObject& root);
void BuildOstrane(GameObject& root);

}  // namespace scenes
