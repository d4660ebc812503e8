/*
 * Loads settings from a cache file or the web and tells subscribers how a fetch ended. Start tries
 * the cache first; a failed load, or a cache without online play, leads to Get, whose routine
 * polls the request once a frame. OnAnswer then parses, saves and publishes the result.
 * Subscribers guards its list with a mutex, since callbacks may be added from other threads.
 */
#include "app/remote_config.h"

#include <fmt/core.h>

#include "core/save_and_load.h"
#include "engine/base/errors.h"
#include "engine/runtime.h"
#include "engine/storage/json.h"

namespace com::ravik::io::remoteConfig {
namespace {

/// Enough of an answer to tell what it is. The whole of a large one would slow the console down.
constexpr std::size_t kLoggedAnswer = 1000;

std::string Shortened(std::string_view body) {
    if (body.size() <= kLoggedAnswer) return std::string(body);
    // Backs off while the byte at the cut is a UTF-8 continuation byte (10xxxxxx), so no character
    // is split. If a three-byte character starts at 999, the cut moves from 1000 to 999.
    std::size_t end = kLoggedAnswer;
    while (end > 0 && (static_cast<unsigned char>(body[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}... ({} bytes in all)", body.substr(0, end), body.size());
}

RemoteConfigData Parse(const engine::WebResponse& response) {
    if (response.isTooLarge) throw engine::FormatError("the remote settings are too large");
    // Logged before the status is checked, so the body of an error answer can be read too.
    engine::Log(Shortened(response.body));
    if (response.status < 200 || response.status > 299) {
        throw engine::FormatError(fmt::format("the server answered {}", response.status));
    }
    return engine::FromJson<RemoteConfigData>(response.body);
}

// Subscribers come first, then the single action, which may be unset.
void Notify(const Subscribers& subscribers, const engine::Action& action) {
    subscribers.Notify();
    if (action) engine::Guarded(action);
}

}  // namespace

void RemoteConfigData::Describe(engine::Archive& archive) {
    archive.Field("serverURL", serverURL);
    archive.Field("isOnlineAvailable", isOnlineAvailable);
    archive.Field("isPrivateAvailable", isPrivateAvailable);
    archive.Field("isOfflineAvailable", isOfflineAvailable);
    archive.Field("isFreeChipsAvailable", isFreeChipsAvailable);
}

Subscribers::Id Subscribers::Add(engine::Owner owner, engine::Action action) {
    const std::lock_guard lock(mutex);
    // Ids start at 1 and are not reused, so a stale id cannot remove someone else's callback.
    subscribers.push_back({++lastId, std::move(owner), std::move(action)});
    return lastId;
}

void Subscribers::Remove(Id id) {
    const std::lock_guard lock(mutex);
    std::erase_if(subscribers, [id](const Subscriber& each) { return each.id == id; });
}

void Subscribers::Notify() const {
    std::unique_lock lock(mutex);
    // The callbacks run on a copy with the lock released, so they may call Add or Remove without
    // deadlock. A change made meanwhile takes effect from the next Notify.
    const auto toNotify = subscribers;
    lock.unlock();
    for (const Subscriber& each : toNotify) {
        // Tested just before each call, because an earlier callback may have ended this owner.
        if (each.owner) engine::Guarded(each.action);
    }
}

void RemoteConfig::Start() {
    LoadData();
    // When the cache failed to load, LoadData has already called Get and isLoaded is false, so no
    // second request starts here.
    if (isLoaded && !config->isOnlineAvailable && !isUpdatedThisSession) Get();
}

void RemoteConfig::LoadData() {
    isLoading = false;
    try {
        auto cached = util::SaveAndLoad::Load<RemoteConfigData>(GetRuntime().ports.files, KEY_SAVE);
        // Thrown to share the catch below, which treats an empty cache like an unreadable one and
        // fetches.
        if (!cached) throw engine::FormatError("the cached settings are empty");
        config = std::move(cached);
        isLoaded = true;
    } catch (const std::runtime_error& error) {
        isLoaded = false;
        engine::Log(error.what());
        Get();
    }
}

engine::Routine RemoteConfig::GetRequest(std::string uri) {
    isLoading = true;
    // The former config stays readable through Config() during the fetch; just the flag drops.
    isLoaded = false;
    const auto request = GetRuntime().ports.web.Get(uri);
    std::optional<engine::WebResponse> response;
    // Even the quickest answer waits a frame, so that whoever starts with this can subscribe.
    while (!response) {
        co_await engine::kNextFrame;
        response = request->Poll();
    }

    isLoading = false;
    if (response->networkError.empty()) {
        OnAnswer(*response);
    } else {
        engine::LogError(response->networkError);
    }
    engine::Log("Complete");
}

void RemoteConfig::OnAnswer(const engine::WebResponse& response) {
    try {
        auto fetched = std::make_shared<RemoteConfigData>(Parse(response));
        try {
            Save(fetched);
        } catch (const engine::NotSavedError&) {
            // The settings hold for this run all the same, and the files port has said why.
        }
        // Replaced only after parsing has succeeded, so a bad answer leaves the former settings in
        // place.
        config = std::move(fetched);
    } catch (const std::runtime_error& error) {
        engine::LogError(error.what());
        return Notify(OnLoadFailedEvent, onLoadFailedAction);
    }
    isLoaded = true;
    // Stops a later Start of this component from fetching again when the fresh settings also say
    // that online play is unavailable.
    isUpdatedThisSession = true;
    Notify(OnLoadCompletedEvent, onLoadCompletedAction);
}

void RemoteConfig::Save(const std::shared_ptr<RemoteConfigData>& data) const {
    util::SaveAndLoad::Save(GetRuntime().ports.files, KEY_SAVE, data);
}

}  // namespace com::ravik::io::remoteConfig
