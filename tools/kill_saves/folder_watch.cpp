/*
 * Counts changes in a folder through an inotify descriptor that lives as long as the object. The
 * kernel queues changes from the moment the constructor returns, so a caller can build the watch,
 * cause the changes and await them on another thread.
 */
#include "kill_saves/folder_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace kill_saves {
namespace {

constexpr int kPatienceMilliseconds = 60'000;
constexpr int kLullMilliseconds = 20;

}  // namespace

FolderWatch::FolderWatch(const std::string& folder) : descriptor_(inotify_init1(IN_CLOEXEC)) {
    constexpr int kChanges = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE;
    // Also catches a failed inotify_init1, whose -1 is no valid descriptor here.
    if (inotify_add_watch(descriptor_, folder.c_str(), kChanges) < 0) {
        throw std::runtime_error("cannot watch " + folder);
    }
}

FolderWatch::~FolderWatch() { close(descriptor_); }

void FolderWatch::AwaitChanges(int count) const {
    pollfd watch{.fd = descriptor_, .events = POLLIN};
    if (poll(&watch, 1, kPatienceMilliseconds) <= 0) throw std::runtime_error("nothing is saved");

    // Room for one event with the name of one of the app's files, and never for two.
    std::array<char, 4 * sizeof(inotify_event) - 1> event;
    // The last awaited event is seen by poll but not read: a count of 3 takes two reads, and a
    // count of 1 takes none. A lull of 20 ms ends the wait early.
    while (--count > 0 && read(descriptor_, event.data(), event.size()) > 0 &&
           poll(&watch, 1, kLullMilliseconds) > 0) {
    }
}

}  // namespace kill_saves
