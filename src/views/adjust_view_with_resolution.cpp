/*
 * Converts the banner's height into canvas units to place the bottom seat and the toast, then
 * copies the seats' world positions to the hands.
 */
#include "views/adjust_view_with_resolution.h"

#include "app/ad_controller.h"
#include "engine/ports/device.h"
#include "engine/runtime.h"

namespace {

using com::ravik::ad::AdController;

// In canvas units.
constexpr float kSeatAboveBanner = 130;
constexpr float kToastAboveBanner = 60;

}  // namespace

void AdjustViewWithResolution::Adjust() {
    const auto* adverts = GetRuntime().FindObjectOfType<AdController>();
    if (adverts && (adverts->IsBannerAdLoaded() || adverts->IsBannerAdLoading())) ClearBanner();
    // Comes after ClearBanner, which may have moved the bottom seat.
    topHand->Object().SetWorldPosition(topSeat->WorldPosition());
    bottomHand->Object().SetWorldPosition(bottomSeat->WorldPosition());
}

void AdjustViewWithResolution::ClearBanner() {
    const engine::Runtime& runtime = GetRuntime();
    // A canvas 1280 high on a screen of 2560 pixels gives 0.5.
    const float unitsPerPixel = canvas->Size().y / runtime.MainCamera().screenSize.y;
    const float bannerHeight =
        unitsPerPixel * AdController::kBannerHeight * runtime.ports.device.DisplayDensity();
    bottomSeat->anchoredPosition = {0, bannerHeight + kSeatAboveBanner};
    // Read at the next Show at BOTTOM; a toast already sliding keeps its old target.
    if (gameOverToast) gameOverToast->bottomPosition.y = bannerHeight + kToastAboveBanner;
}
