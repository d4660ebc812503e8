#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/temporary_folder.h"

namespace desktop {

/// Asks again and again until the answer is yes. False if that takes longer than anything should.
bool Eventually(const std::function<bool()>& condition);

/// What the sanitizers wrote of the programs that have ended since the last call, one text for each
/// program. A sanitizer build of the app may find faults that its exit code alone would not show,
/// such as a race that ThreadSanitizer reports while the app goes on.
std::vector<std::string> TakeSanitizerReports();

/// Another program, running in an empty folder. It is ended with this object at the latest.
class Process {
public:
    /// Each of `environment` is "NAME=value" to set a variable, or "NAME" to remove it.
    explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return id_; }
    void Signal(int signal) const;
    /// Its exit code, or minus the signal that ended it. One that will not end is killed.
    int Wait();
    bool HasEnded();
    /// Whether it runs, or how it ended, for a message.
    std::string State();

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder folder_;
    pid_t id_ = 0;
    std::optional<int> result_;
};

}  // namespace desktop
