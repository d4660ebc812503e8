#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ports/web.h"
#include "engine/scene/component.h"

namespace engine {
class Archive;
}

namespace com::ravik::io::remoteConfig {

/// The endpoint's JSON object, and the cache's record.
struct RemoteConfigData {
    static constexpr std::string_view kClassName = "com.ravik.io.remoteConfig.RemoteConfigData";
    void Describe(engine::Archive& archive);

    std::string serverURL;
    bool isOnlineAvailable = false;
    bool isPrivateAvailable = false;
    bool isOfflineAvailable = false;
    bool isFreeChipsAvailable = false;
};

/// Callbacks that any thread may add and remove. They are called on the main one.
class Subscribers {
public:
    using Id = int;

    Id Add(engine::Owner owner, engine::Action action);
    void Remove(Id id);
    void Notify() const;

private:
    struct Subscriber {
        Id id = 0;
        engine::Owner owner;
        engine::Action action;
    };

    mutable std::mutex mutex;
    std::vector<Subscriber> subscribers;
    Id lastId = 0;
};

/// Settings from the publisher's endpoint, cached in a file. They are fetched when there is no
/// cache, or when it says that online play is unavailable.
class RemoteConfig : public engine::Component {
public:
    static constexpr const char* KEY_SAVE = "remoteConfig.json";

    void LoadData();
    void SaveData() const { Save(config); }
    void Get() { StartRoutine(GetRequest(RemoteCongifURL)); }
    /// Null until a load has succeeded.
    std::shared_ptr<const RemoteConfigData> Config() const { return config; }
    bool IsLoading() const { return isLoading; }
    bool IsLoaded() const { return isLoaded; }
    void SetRemoteConfigURL(std::string url) { RemoteCongifURL = std::move(url); }

    std::string RemoteCongifURL;
    Subscribers OnLoadCompletedEvent;
    /// For an answer that cannot be used. A request that gets no answer is only logged.
    Subscribers OnLoadFailedEvent;
    engine::Action onLoadCompletedAction;
    engine::Action onLoadFailedAction;

private:
    void Start() override;
    engine::Routine GetRequest(std::string uri);
    void OnAnswer(const engine::WebResponse& response);
    void Save(const std::shared_ptr<RemoteConfigData>& data) const;

    std::shared_ptr<RemoteConfigData> config;
    bool isUpdatedThisSession = false;
    bool isLoading = false;
    bool isLoaded = false;
};

}  // namespace com::ravik::io::remoteConfig
