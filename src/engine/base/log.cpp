/*
 * Passes each logged line to the listeners of the calling thread, in the order they were added.
 * Both the list and the delivery flag are per thread, so no lock is needed.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

thread_local std::vector<const LogListener::Handler*> handlers;
thread_local bool isDelivering = false;

void Deliver(LogType type, std::string_view message) {
    if (handlers.empty() && type == LogType::Error) {
        std::fprintf(stderr, "error: %.*s\n", static_cast<int>(message.size()), message.data());
    }
    // A line logged from inside a handler finds the flag set and returns before `done` exists, so
    // the outer delivery keeps its flag.
    if (std::exchange(isDelivering, true)) return;
    struct Done {
        ~Done() { isDelivering = false; }
    } done;
    // By index, since a handler may add or remove listeners.
    for (std::size_t i = 0; i < handlers.size(); ++i) (*handlers[i])(type, message);
}

}  // namespace

void Log(std::string_view message) { Deliver(LogType::Info, message); }
void LogWarning(std::string_view message) { Deliver(LogType::Warning, message); }
void LogError(std::string_view message) { Deliver(LogType::Error, message); }

LogListener::LogListener(Handler handler) : handler_(std::move(handler)) {
    // The list keeps the address of the member, so a listener must be destroyed on the thread that
    // made it.
    handlers.push_back(&handler_);
}

LogListener::~LogListener() { std::erase(handlers, &handler_); }

}  // namespace engine
