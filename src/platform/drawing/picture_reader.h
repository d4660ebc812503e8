#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/pictures/atlas.h"

namespace platform {

/// Decodes pictures on a thread of its own, which starts with the first that is asked for, so that
/// a frame that shows them need not wait.
class PictureReader {
public:
    using Key = const Atlas::Picture*;

    /// Whether it has this picture, decoded or on the way.
    bool Has(Key key) const;
    /// Decodes the PNG, after those that were asked for before it.
    void Read(Key key, std::string png);
    /// Waits for a picture that is on the way. Nothing when it was not asked for; an empty image
    /// when it is damaged.
    std::optional<std::optional<Image>> Take(Key key);
    /// Forgets the rest, decoded or not.
    void KeepOnly(const std::set<Key>& keys);
    /// Whether all that was asked for is decoded by then.
    bool AwaitAll(std::chrono::steady_clock::time_point until);

private:
    void Decode(const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    /// The queue, first to last.
    std::deque<std::pair<Key, std::string>> waiting_;
    struct Picture {
        bool isDecoded = false;
        /// Nothing for a damaged picture.
        std::optional<Image> image;
    };
    /// What is decoded or on the way.
    std::map<Key, Picture> pictures_;
    /// Last, so that it ends before what it uses.
    std::jthread thread_;
};

}  // namespace platform
