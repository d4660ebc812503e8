#pragma once

#include <chrono>
#include <future>
#include <vector>

#include "engine/ports/web.h"

namespace platform {

struct WebLimits {
    std::chrono::milliseconds timeout{10'000};
    std::size_t maxBodyBytes = 1 << 20;
};

/// GET over http and https, with certificates verified. Each request has a thread of its own,
/// since loading the library and the certificates takes longer than a frame.
class CurlWeb final : public engine::Web {
public:
    explicit CurlWeb(WebLimits limits = {}) : limits_(limits) {}

    std::unique_ptr<engine::WebRequest> Get(const std::string& url) override;

private:
    WebLimits limits_;
    /// Held here so that abandoning a request does not wait for its thread.
    std::vector<std::shared_future<engine::WebResponse>> transfers_;
};

}  // namespace platform
