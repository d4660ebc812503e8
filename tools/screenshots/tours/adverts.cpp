/*
 * Photographs the lobby with adverts enabled: a banner first, then the advert that comes after the
 * lobby scene is loaded again.
 */
#include "screenshots/tour.h"

namespace screenshots {
namespace {

void Walk(Studio& studio) {
    driver::App& app = studio.StartApp(1, R"({"adverts": {"enabled": true}})");
    studio.Shoot("banner", 2);

    app.GetRuntime().LoadScene("lobby");
    app.WaitForControl("Close advert", 5);
    studio.Shoot("interstitial");
}

const Tour kTour{"adverts", Walk};

}  // namespace
}  // namespace screenshots
