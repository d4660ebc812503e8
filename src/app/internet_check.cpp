/*
 * Sends one web request from a routine and logs whether it ended without a network error, next to
 * the device's own view of its reachability.
 */
#include "app/internet_check.h"

#include <fmt/core.h>

#include "engine/ports/device.h"
#include "engine/ports/web.h"
#include "engine/runtime.h"

namespace {

const char* Describe(engine::Reachability reachability) {
    using enum engine::Reachability;
    if (reachability == ViaCarrierDataNetwork) return "Reachable via carrier data network.";
    if (reachability == ViaLocalAreaNetwork) return "Reachable via Local Area Network.";
    return "Not Reachable.";
}

void LogOutcome(bool isConnected) {
    engine::Log(isConnected ? "is connected" : "is not connected");
}

}  // namespace

void InternetCheck::Start() {
    StartRoutine(CheckInternetConnection(LogOutcome));
    // This is logged before the outcome, since the routine waits at least one frame before it
    // polls.
    engine::Log(Describe(GetRuntime().ports.device.NetworkReachability()));
}

engine::Routine InternetCheck::CheckInternetConnection(std::function<void(bool)> callback) {
    const auto request = GetRuntime().ports.web.Get(stringURL);
    std::optional<engine::WebResponse> response;
    // Poll gives an empty optional until the request is finished. Yielding between polls keeps the
    // app's frames running.
    while (!response) {
        co_await engine::kNextFrame;
        response = request->Poll();
    }

    engine::Log(fmt::format("used byte{}", response->body.size()));
    callback(response->networkError.empty());
}
