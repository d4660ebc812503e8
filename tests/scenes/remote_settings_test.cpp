/*
 * Tests how the app fetches, caches and falls back on its remote settings, using real HTTP
 * requests to a server on the same machine. Each test points the app at a path with a prepared
 * answer, restarts it and steps frames until the request is over. It then compares the settings in
 * force, the cached file, the events raised and the log. The cache outlasts these restarts, so the
 * order of fetches within a test matters.
 */
#include <gmock/gmock.h>

#include <thread>

#include "app/remote_config.h"
#include "desktop/loopback_server.h"
#include "platform/ports/curl_web.h"
#include "scenes/lobby_visits.h"

namespace {

using com::ravik::io::remoteConfig::RemoteConfig;
using namespace std::chrono_literals;
using testing::IsEmpty;

constexpr std::size_t kSizeLimit = 1000;

// The temporary server is gone once the address has been copied out, so nothing listens at that
// port any more.
std::string AddressThatRefuses() { return desktop::LoopbackServer{}.Url("/"); }

class RemoteSettings : public testing::Test {
protected:
    RemoteSettings() {
        server.Answer("/online", 200, R"({"serverURL": "new", "isOnlineAvailable": true})");
        server.Answer("/offline", 200, R"({"serverURL": "old", "isOfflineAvailable": true})");
        server.NeverAnswer("/silent");
    }

    RemoteConfig& Remote() const { return *app.GetRuntime().FindObjectOfType<RemoteConfig>(); }
    std::string Cache() const { return app.outside.files.Read(RemoteConfig::KEY_SAVE); }

    /// The lobby's own start sends the request, whose answer a later frame collects.
    void StartWith(const std::string& url) {
        // The address is set and the records are emptied before the restart, so whatever they hold
        // afterwards belongs to the new run. The listeners can only be added after it, because the
        // restart brings a new RemoteConfig.
        app.config.remoteConfigUrl = url;
        app.log.lines.clear();
        app.log.errors.clear();
        calls.clear();
        app.Restart();
        Remote().OnLoadCompletedEvent.Add(Remote(), [this] { calls.emplace_back("completed"); });
        Remote().OnLoadFailedEvent.Add(Remote(), [this] { calls.emplace_back("failed"); });
    }

    /// The server is real, so this takes real time; the request's time-out ends it at the latest.
    void StepUntil(const std::function<bool()>& condition) {
        while (!condition()) {
            app.Step();
            std::this_thread::yield();
        }
    }

    void FetchFrom(const std::string& url) {
        StartWith(url);
        // If no request is under way after the start, because the cache was enough, this returns
        // without stepping a frame.
        StepUntil([this] { return !Remote().IsLoading(); });
    }

    // Needs the "/offline" answer to be in the cache already. The failed fetch must log exactly
    // one error, leave "old" in force and leave the cached file as it was. An empty list of
    // expected calls means that neither event may be raised.
    void ExpectOldSettingsAfter(const std::string& url, const std::vector<std::string>& expected) {
        SCOPED_TRACE(url);
        const std::string cache = Cache();
        FetchFrom(url);
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(app.log.errors.size(), 1U);
        EXPECT_TRUE(app.log.Has("Complete"));
        EXPECT_EQ(Remote().Config()->serverURL, "old");
        EXPECT_EQ(Cache(), cache);
    }

    // Members are destroyed in reverse order, so the app goes first, while the web object it
    // points to and the server still exist.
    desktop::LoopbackServer server;
    platform::CurlWeb web{{.maxBodyBytes = kSizeLimit}};
    std::vector<std::string> calls;
    driver::App app{{.web = &web}};
};

TEST_F(RemoteSettings, AreFetchedAtEachStartUntilTheCacheSaysOnlinePlayIsAvailable) {
    FetchFrom(server.Url("/offline"));
    EXPECT_THAT(calls, testing::ElementsAre("completed"));
    EXPECT_TRUE(Remote().Config()->isOfflineAvailable);
    EXPECT_EQ(server.RequestCount(), 1);

    FetchFrom(server.Url("/online"));
    EXPECT_EQ(server.RequestCount(), 2);

    // The cached answer now says that online play is available, so no third request is sent: the
    // count stays at 2 and the address stays "new".
    FetchFrom(server.Url("/offline"));
    EXPECT_EQ(server.RequestCount(), 2);
    EXPECT_EQ(Remote().Config()->serverURL, "new");
    EXPECT_THAT(app.log.errors, IsEmpty());
}

TEST_F(RemoteSettings, ADamagedCacheIsFetchedAgainOnce) {
    // Text that cannot be parsed must count as no cache at all, which leads to one request and not
    // to an error that blocks loading.
    app.outside.files.contents[RemoteConfig::KEY_SAVE] = "rubbish";
    FetchFrom(server.Url("/offline"));
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_TRUE(Remote().IsLoaded());
}

TEST_F(RemoteSettings, AnAnswerThatCannotBeUsedFailsAndChangesNothing) {
    // Each row has one thing wrong. "/choices" has a valid body but status 300, and "/huge" is
    // valid JSON of 2 + 1000 bytes, just over the limit of 1000.
    const struct {
        const char* path;
        int status;
        std::string body;
    } kAnswers[] = {
        {"/error-page", 503, R"({"error": "later"})"},
        {"/choices", 300, "{}"},
        {"/html", 200, "<html>"},
        {"/empty", 200, ""},
        {"/array", 200, "[]"},
        {"/null", 200, "null"},
        {"/wrong-flag", 200, R"({"isOnlineAvailable": "yes"})"},
        {"/wrong-text", 200, R"({"serverURL": 7})"},
        {"/huge", 200, "{}" + std::string(kSizeLimit, ' ')},
    };
    for (const auto& each : kAnswers) server.Answer(each.path, each.status, each.body);
    FetchFrom(server.Url("/offline"));
    for (const auto& each : kAnswers) ExpectOldSettingsAfter(server.Url(each.path), {"failed"});

    // With the file store failing, even the good "/online" answer counts as failed, and the old
    // settings stay in force.
    app.outside.files.shouldFail = [](const std::string& /*name*/) { return true; };
    ExpectOldSettingsAfter(server.Url("/online"), {"failed"});
}

TEST_F(RemoteSettings, ALargeAnswerIsLoggedInShort) {
    // Assigned in place, so the app's pointer stays valid, and without the small size limit of the
    // fixture.
    web = platform::CurlWeb{};
    const std::string settings = R"({"serverURL": "long", "isOfflineAvailable": true})";
    // Spaces pad the JSON to 1 << 20 = 1048576 bytes, the number the shortened log line has to
    // name.
    server.Answer("/long", 200, settings + std::string((1 << 20) - settings.size(), ' '));
    FetchFrom(server.Url("/long"));
    EXPECT_EQ(Remote().Config()->serverURL, "long");
    const auto answer = std::find_if(app.log.lines.begin(), app.log.lines.end(),
                                     [&](const auto& line) { return line.starts_with(settings); });
    ASSERT_NE(answer, app.log.lines.end());
    EXPECT_LT(answer->size(), 1100U);
    EXPECT_THAT(*answer, testing::EndsWith("(1048576 bytes in all)"));
}

TEST_F(RemoteSettings, ARefusedConnectionOrASilentServerIsOnlyLogged) {
    FetchFrom(server.Url("/offline"));
    ExpectOldSettingsAfter(AddressThatRefuses(), {});
    // The silent server never ends the request, so the short time-out has to.
    web = platform::CurlWeb{{.timeout = 100ms}};
    ExpectOldSettingsAfter(server.Url("/silent"), {});
}

TEST_F(RemoteSettings, TheLobbyWorksAndCanBeLeftWhileARequestIsUnderWay) {
    // The long time-out keeps the request from ending by itself while the test runs.
    web = platform::CurlWeb{{.timeout = 24h}};
    StartWith(server.Url("/silent"));
    StepUntil([this] { return server.RequestCount() == 1; });
    app.Tap("Settings");
    app.TapWhenReady("Close settings");
    EXPECT_TRUE(Remote().IsLoading());

    LeaveLobby(app);
    app.Wait(1);
    // A value above 0 means that no work is due at once, so leaving the lobby has also stopped the
    // wait for the answer.
    EXPECT_GT(app.GetRuntime().SecondsUntilDue(), 0) << "something still polls";
    EXPECT_FALSE(app.log.Has("Complete"));
    EXPECT_THAT(app.log.errors, IsEmpty());
}

TEST_F(RemoteSettings, TheProbeLogsWhetherItWasAnswered) {
    const auto probe = [this](const std::string& url) {
        app.log.lines.clear();
        app.config.probeUrl = url;
        app.Restart();
        // A probe run writes three lines, so the third one marks its end.
        StepUntil([this] { return app.log.lines.size() >= 3; });
        return app.log.lines;
    };
    server.Answer("/probe", 200, "hello");
    EXPECT_THAT(probe(server.Url("/probe")),
                testing::ElementsAre("Not Reachable.", "used byte5", "is connected"));
    EXPECT_THAT(probe(AddressThatRefuses()), testing::Contains("is not connected"));
}

}  // namespace
