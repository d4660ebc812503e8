#pragma once

#include <memory>
#include <string>

namespace desktop {

/// A real HTTP server on a free port of this machine. Any path that it was not told of is a 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path) const;
    int RequestCount() const;

    void Answer(const std::string& path, int status, const std::string& body);
    void Redirect(const std::string& path, const std::string& target);
    void NeverAnswer(const std::string& path);

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace desktop
