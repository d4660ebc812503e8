#pragma once

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/log.h"

namespace engine {

using Action = std::function<void()>;

/// Calls into the app's code. An exception that leaves it is logged, and the app goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        LogError(error.what());
    } catch (...) {
        LogError("unknown exception");
    }
}

/// A list of handlers. All those present when it is raised run, in the order added.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Owner owner, Handler handler) {
        std::erase_if(handlers_, [](const auto& entry) { return !entry.first; });
        handlers_.emplace_back(std::move(owner), std::move(handler));
    }
    void RemoveAll() { handlers_.clear(); }

    void Raise(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers) {
            if (entry.first) Guarded([&] { entry.second(args...); });
        }
    }

private:
    std::vector<std::pair<Owner, Handler>> handlers_;
};

}  // namespace engine
