/*
 * Runs "help" in the console, then photographs it with a second command typed but not yet run.
 */
#include "screenshots/tour.h"

namespace screenshots {
namespace {

void Walk(Studio& studio) {
    driver::App& app =
        studio.StartApp(1, R"({"console": true, "probeUrl": "https://example.com/"})");
    app.Tap("Command");
    app.TypeText("help");
    app.Tap("Run command");
    app.Tap("Command");
    app.TypeText("scrl end");
    studio.Shoot("typing");
}

const Tour kTour{"console", Walk};

}  // namespace
}  // namespace screenshots
