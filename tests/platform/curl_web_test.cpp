/*
 * Runs CurlWeb against a server on the loopback interface and checks the answers, limits and
 * errors it reports. Get starts a request, and Poll gives nothing until there is a response, so
 * callers decide how to wait.
 */
#include "platform/ports/curl_web.h"

#include <gtest/gtest.h>

#include <thread>

#include "desktop/loopback_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

engine::WebResponse Fetch(const std::string& url, WebLimits limits = {}) {
    CurlWeb web{limits};
    const auto request = web.Get(url);
    // The loop has no deadline of its own: failures and timeouts must also arrive as a response,
    // with networkError set.
    while (true) {
        if (auto response = request->Poll()) return *response;
        std::this_thread::yield();
    }
}

TEST(CurlWeb, GivesTheStatusAndBodyOfAnyAnswer) {
    desktop::LoopbackServer server;
    server.Answer("/settings", 200, "{}");
    server.Answer("/broken", 503, "later");
    server.Redirect("/moved", "/settings");

    // The redirect is followed, so the status and body are those of /settings. A 503 is still an
    // answer and leaves networkError empty.
    const auto good = Fetch(server.Url("/moved"));
    EXPECT_EQ(std::tie(good.networkError, good.status, good.body), std::tuple("", 200, "{}"));
    const auto bad = Fetch(server.Url("/broken"));
    EXPECT_EQ(std::tie(bad.networkError, bad.status, bad.body), std::tuple("", 503, "later"));
}

TEST(CurlWeb, StopsAtTheSizeLimit) {
    desktop::LoopbackServer server;
    server.Answer("/", 200, std::string(100'000, 'x'));

    // The limit is inclusive: 100,000 bytes fit a limit of 100,000, and one byte less cuts the
    // body.
    EXPECT_FALSE(Fetch(server.Url("/"), {.maxBodyBytes = 100'000}).isTooLarge);
    const auto cut = Fetch(server.Url("/"), {.maxBodyBytes = 99'999});
    EXPECT_TRUE(cut.isTooLarge);
    EXPECT_LE(cut.body.size(), 99'999U);
}

TEST(CurlWeb, SpeaksOnlyHttpEvenWhenRedirected) {
    desktop::LoopbackServer server;
    server.Redirect("/", "file:///etc/hostname");

    for (const std::string& url : {std::string{"file:///etc/hostname"}, server.Url("/")}) {
        EXPECT_EQ(Fetch(url).networkError, "Unsupported protocol") << url;
    }
}

TEST(CurlWeb, ARefusedConnectionAndASilentServerAreNetworkErrors) {
    // The temporary server is gone at the end of this statement, so nothing listens at its address
    // when Fetch runs.
    const std::string closed = desktop::LoopbackServer{}.Url("/");
    EXPECT_NE(Fetch(closed).networkError, "");

    desktop::LoopbackServer server;
    server.NeverAnswer("/");
    EXPECT_EQ(Fetch(server.Url("/"), {.timeout = 50ms}).networkError, "Timeout was reached");
}

TEST(CurlWeb, ARequestCanBePolledAndAbandonedWhileTheServerIsSilent) {
    desktop::LoopbackServer server;
    server.NeverAnswer("/");
    // The long timeout cannot end the request, so leaving the test destroys it while it is still
    // unanswered.
    CurlWeb web{{.timeout = 24h}};

    const auto request = web.Get(server.Url("/"));
    while (server.RequestCount() == 0) std::this_thread::yield();
    EXPECT_FALSE(request->Poll());
}

}  // namespace
}  // namespace platform
