/*
 * Spawns child programs that write to files in a private folder, polls them until they end, and
 * collects sanitizer reports from their stderr. The constructor starts the child, and HasEnded
 * reaps it and stores its result, which Signal, Wait and State then go by. Destruction ends the
 * child and hands its errors to a list shared under a mutex, which TakeSanitizerReports empties.
 */
#include "desktop/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/ports/disk_files.h"

namespace desktop {
namespace {

using Strings = std::vector<std::string>;

constexpr std::chrono::seconds kPatience{60};
constexpr std::chrono::milliseconds kPause{5};

// An exit code of 3 stays 3, while a child killed by signal 9 gives -9, so the sign tells the two
// apart.
int Result(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status); }

Strings OurEnvironmentWith(const Strings& changes) {
    Strings variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        // The '=' in the prefix keeps a change to PATH from also dropping a variable such as
        // PATHS.
        std::erase_if(variables,
                      [&](const std::string& old) { return old.starts_with(name + '='); });
        // A bare NAME has no '=', so `name` is then the whole change: the variable was dropped
        // above and is not put back.
        if (name != change) variables.push_back(change);
    }
    return variables;
}

std::vector<char*> Pointers(Strings& strings) {
    // The extra element stays null, which ends the array for posix_spawnp. The pointers borrow
    // from `strings`, which must outlive them and not be changed meanwhile.
    std::vector<char*> pointers(strings.size() + 1);
    for (std::size_t index = 0; index < strings.size(); ++index)
        pointers[index] = strings[index].data();
    return pointers;
}

std::mutex reportsMutex;
Strings reports;

/// The lines from a sanitizer's first report of a fault to the end, since one report may run over
/// several. A sanitizer that failed to run, as LeakSanitizer may when it cannot stop the threads of
/// a program that is ending, reported no fault and is passed over.
void KeepSanitizerReport(const std::string& errors) {
    std::size_t start = std::string::npos;
    for (const char* report :
         {"ERROR: AddressSanitizer:", "ERROR: LeakSanitizer:", "WARNING: ThreadSanitizer:",
          "ERROR: ThreadSanitizer:", "runtime error:"}) {
        // A marker that is not found gives npos, the largest value, so it never wins over one that
        // is.
        start = std::min(start, errors.find(report));
    }
    if (start == std::string::npos) return;
    // Backs up to the start of the line that holds the marker, to keep what stands before it. With
    // no newline earlier, the text is kept from 0.
    start = errors.rfind('\n', start);
    const std::scoped_lock lock{reportsMutex};
    reports.push_back(errors.substr(start == std::string::npos ? 0 : start + 1));
}

}  // namespace

Strings TakeSanitizerReports() {
    const std::scoped_lock lock{reportsMutex};
    // Leaves an empty list behind, so no report is handed out twice.
    return std::exchange(reports, {});
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPause);
    }
    return true;
}

Process::Process(Strings command, Strings environment) {
    environment = OurEnvironmentWith(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order in which they were added, so the relative names below land in
    // the child's folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder_.Path().c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output", O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "errors", O_WRONLY | O_CREAT, 0600);

    // A shell's background job ignores SIGINT, and would pass that on.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    // The error is the return value, not errno. The temporary pointer arrays live until the call
    // is over.
    const int error = posix_spawnp(&id_, command.at(0).c_str(), &actions, &attributes,
                                   Pointers(command).data(), Pointers(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error("cannot run " + command[0] + ": " + std::strerror(error));
}

Process::~Process() {
    Signal(SIGTERM);
    Wait();
    // This needs the child to have ended, so that its report is complete, and `folder_` to be
    // still there, as members go after this body.
    KeepSanitizerReport(Errors());
}

void Process::Signal(int signal) const {
    // Once the child is reaped, its id may belong to another process, so nothing more is sent.
    if (!result_) kill(id_, signal);
}

int Process::Wait() {
    if (!Eventually([&] { return HasEnded(); })) {
        Signal(SIGKILL);
        int status = 0;
        waitpid(id_, &status, 0);
        result_ = Result(status);
    }
    return *result_;
}

bool Process::HasEnded() {
    // With WNOHANG, waitpid gives 0 while the child still runs. Other answers store a result, and
    // `result_` then prevents a second wait.
    int status = 0;
    // One that can no longer be waited for has ended too.
    if (!result_ && waitpid(id_, &status, WNOHANG) != 0) result_ = Result(status);
    return result_.has_value();
}

std::string Process::State() {
    if (!HasEnded()) return "is still running";
    if (*result_ < 0) return fmt::format("was ended by signal {}", -*result_);
    return fmt::format("has ended with code {}", *result_);
}

std::string Process::Output() const { return platform::ReadFile(folder_ / "output"); }

std::string Process::Errors() const { return platform::ReadFile(folder_ / "errors"); }

}  // namespace desktop
