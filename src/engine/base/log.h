#pragma once

#include <functional>
#include <string_view>

namespace engine {

#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

enum class LogType { Info, Warning, Error };

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// Logs in debug builds only.
inline void LogDebug(std::string_view message) {
    if constexpr (kDebugBuild) Log(message);
}

/// Hears every line that its thread logs for as long as it lives. What a listener itself logs
/// while it handles a line is dropped. With no listener, errors go to standard error.
class LogListener {
public:
    using Handler = std::function<void(LogType, std::string_view message)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler handler_;
};

}  // namespace engine
