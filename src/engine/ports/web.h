#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct WebResponse {
    /// Why no answer came; empty when the server answered, whatever its status.
    std::string networkError;
    int status = 0;
    std::string body;
    /// The server answered with more than the size limit, and `body` is not all of it.
    bool isTooLarge = false;
};

/// A request under way. Destroying it abandons the request.
class WebRequest {
public:
    virtual ~WebRequest() = default;

    /// Moves the request on without blocking, and gives the response once there is one.
    virtual std::optional<WebResponse> Poll() = 0;
};

class Web {
public:
    virtual ~Web() = default;

    virtual std::unique_ptr<WebRequest> Get(const std::string& url) = 0;
};

}  // namespace engine
