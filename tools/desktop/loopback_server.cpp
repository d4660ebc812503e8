/*
 * Runs an HTTP server on a free local port in a thread of its own, counting requests and giving
 * canned replies. The constructor returns only once the server is running, and the destructor
 * releases waiting handlers before it joins the thread.
 */
#include "desktop/loopback_server.h"

#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <latch>
#include <thread>

namespace desktop {

struct LoopbackServer::State {
    // Declared before port, whose initialiser binds it.
    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    // Atomic because requests are counted on the server's threads and read from the caller's.
    std::atomic<int> requestCount = 0;
    std::latch isClosing{1};
    std::thread thread;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    httplib::Server& server = state_->server;
    server.set_pre_routing_handler([this](const auto&, auto&) {
        ++state_->requestCount;
        // Lets the request go on to its route after it was counted.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    state_->thread = std::thread{[&server] { server.listen_after_bind(); }};
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come first: a handler from NeverAnswer waits on this latch, and the join would wait for
    // it without end.
    state_->isClosing.count_down();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

int LoopbackServer::RequestCount() const { return state_->requestCount; }

void LoopbackServer::Answer(const std::string& path, int status, const std::string& body) {
    state_->server.Get(path, [status, body](const auto&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/json");
    });
}

void LoopbackServer::Redirect(const std::string& path, const std::string& target) {
    state_->server.Get(path,
                       [target](const auto&, auto& response) { response.set_redirect(target); });
}

void LoopbackServer::NeverAnswer(const std::string& path) {
    state_->server.Get(path, [this](const auto&, auto&) { state_->isClosing.wait(); });
}

}  // namespace desktop
