#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// `co_await Wait{0.5F}` goes on in the first frame after that many seconds.
struct Wait {
    float seconds = 0;
};

inline constexpr Wait kNextFrame{0};

/// Names a started routine. The default names none, and stopping it does nothing.
enum class RoutineId : std::uint64_t { None = 0 };

/// What a coroutine returns so that a component can run it. It outlives the call that made it, so
/// it takes its arguments by value or by `Handle`, and is never a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine{Coroutine::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Wait wait;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    friend class Scheduler;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

}  // namespace engine
