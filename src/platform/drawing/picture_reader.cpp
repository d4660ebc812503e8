/*
 * One mutex guards a queue of PNGs and a map that holds an entry for each picture from its request
 * until it is taken or dropped. Read adds to both, and the thread empties the queue and fills in
 * the entries. One condition variable wakes the thread for new work and the waiting callers after
 * each decoding. An entry's flag means done, even for a damaged PNG.
 */
#include "platform/drawing/picture_reader.h"

#include <algorithm>

namespace platform {

bool PictureReader::Has(Key key) const {
    const std::scoped_lock lock{mutex_};
    return pictures_.contains(key);
}

void PictureReader::Read(Key key, std::string png) {
    {
        const std::scoped_lock lock{mutex_};
        if (!pictures_.emplace(key, Picture{}).second) return;
        waiting_.emplace_back(key, std::move(png));
    }
    if (!thread_.joinable()) {
        thread_ = std::jthread{[this](const std::stop_token& stop) { Decode(stop); }};
    }
    changed_.notify_all();
}

std::optional<std::optional<Image>> PictureReader::Take(Key key) {
    std::unique_lock lock{mutex_};
    auto picture = pictures_.find(key);
    if (picture == pictures_.end()) return std::nullopt;
    changed_.wait(lock, [&] {
        // Looked up anew at each wake, since the wait releases the lock and KeepOnly may have
        // erased the entry.
        picture = pictures_.find(key);
        return picture == pictures_.end() || picture->second.isDecoded;
    });
    if (picture == pictures_.end()) return std::nullopt;
    auto taken = pictures_.extract(picture);
    return std::optional<std::optional<Image>>{std::in_place, std::move(taken.mapped().image)};
}

void PictureReader::KeepOnly(const std::set<Key>& keys) {
    const std::scoped_lock lock{mutex_};
    const auto isUnwanted = [&](const auto& entry) { return !keys.contains(entry.first); };
    std::erase_if(waiting_, isUnwanted);
    // What is being decoded now is dropped when it is done.
    std::erase_if(pictures_, isUnwanted);
}

bool PictureReader::AwaitAll(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock{mutex_};
    return changed_.wait_until(lock, until, [&] {
        return std::all_of(pictures_.begin(), pictures_.end(),
                           [](const auto& entry) { return entry.second.isDecoded; });
    });
}

void PictureReader::Decode(const std::stop_token& stop) {
    std::unique_lock lock{mutex_};
    // After a stop is requested this still returns true while PNGs are queued, so they are decoded
    // before the thread ends.
    while (changed_.wait(lock, stop, [&] { return !waiting_.empty(); })) {
        auto [key, png] = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        std::optional<Image> image = Image::FromPng(png);
        lock.lock();
        const auto picture = pictures_.find(key);
        // A key dropped and asked for again during the decoding has a new entry and a second PNG
        // queued: this result fills the entry, and the second is discarded.
        if (picture != pictures_.end() && !picture->second.isDecoded) {
            picture->second = {true, std::move(image)};
        }
        changed_.notify_all();
    }
    lock.unlock();
    EndDecodingThread();
}

}  // namespace platform
