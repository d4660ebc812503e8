#pragma once

#include <fmt/core.h>

#include "app/resource_controller.h"
#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/text.h"

/// A button that leads to another app. There is none to promote, so it stays hidden.
class AppPromo : public engine::Component {
public:
    static constexpr std::string_view promoURLFormat = ResourceController::ANDROID_STORE_URL_FORMAT;

    bool IsShowButton() const { return false; }
    void ShowPromoButton() { Object().SetActive(IsShowButton()); }
    void HidePromoButton() { Object().SetActive(false); }
    void OpenPromoLink() {
        GetRuntime().ports.device.OpenUrl(fmt::format(promoURLFormat, "YOUR LINK"));
    }

    engine::Handle<engine::Button> promoButton;
    engine::Handle<engine::Text> promoAppName;
};
