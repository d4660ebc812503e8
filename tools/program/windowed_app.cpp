/*
 * Runs the real program in a process of its own and a twin of it in this one, and uses the twin's
 * picture to tell what the window must come to show. Start gives both the same seed, files and
 * overrides, and TapAt sends each tap to both. Settle first runs the twin to rest on its virtual
 * clock, then waits in real time for the window to match. Twin and Process throw until Start has
 * filled them.
 */
#include "program/windowed_app.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "driver/table.h"
#include "platform/folder_lock.h"
#include "platform/ports/disk_files.h"

namespace program {
namespace {

using platform::Image;

constexpr float kLongestMotion = 60;

/// Longer than any wait of a computer player, but shorter than a pause of the your-turn notice,
/// which pulses for ever.
float SecondsOfRest(const driver::Table& table) {
    return table.IsOpen() && table.IsUserToPlay() ? 1 : 3;
}

/// Leaves a picture behind for whoever looks into a failure.
std::string Keep(const Image& image, const std::string& name) {
    // The process id keeps programs that run side by side apart; a later failure in the same
    // process overwrites the picture.
    const auto path =
        std::filesystem::temp_directory_path() / fmt::format("cardtable-{}-{}.png", getpid(), name);
    std::ofstream{path, std::ios::binary} << image.ToPng();
    return path;
}

bool IsReadable(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code, neither call throws. If the file goes away between them, file_size gives
    // the largest possible number, which fails the comparison.
    return std::filesystem::is_regular_file(file, error) &&
           std::filesystem::file_size(file, error) <= engine::Files::kLargestFile;
}

}  // namespace

std::string ProgramPath() { return CARDTABLE_PROGRAM; }

std::string AssetsPath() { return CARDTABLE_ASSETS; }

WindowedApp::WindowedApp(platform::WindowSize size) : display(size), size_(size) {}

void WindowedApp::Start() {
    process_.reset();
    // The last run's window must not be taken for the new one.
    desktop::Eventually([this] { return display.Capture().At(0, 0).g == 0; });
    // The twin paints as the window does.
    const bool isAccelerated =
        std::find(command.begin(), command.end(), "--accelerated") != command.end();
    const auto drawing =
        isAccelerated ? platform::Drawing::Accelerated : platform::Drawing::Software;
    if (!screen_ || drawing_ != drawing) {
        // The twin refers to the screen, so it has to go before the screen is replaced.
        twin_.reset();
        screen_.emplace(AssetsPath(), size_, drawing);
        drawing_ = drawing;
    }
    twin_.emplace(*screen_, seed, overrides);
    fakes::MemoryFiles& files = twin_->outside.files;
    files.contents = SavedFiles();
    // SavedFiles gives an unreadable file as an empty one. The twin has to meet it as unreadable
    // instead, as the program will.
    std::erase_if(files.contents, [&](const auto& file) {
        if (IsReadable(dataFolder + '/' + file.first)) return false;
        files.unreadable.insert(file.first);
        return true;
    });
    // The twin was built before it had these files, so it starts again to find them.
    twin_->Restart();

    std::vector<std::string> line = command;
    line.insert(line.end(), {"--data-dir", dataFolder, "--seed", std::to_string(seed), "--size",
                             fmt::format("{}x{}", size_.width, size_.height)});
    if (overrides != "{}") {
        const std::string config = scratch / "config.json";
        std::ofstream{config} << overrides;
        line.insert(line.end(), {"--config", config});
    }
    process_.emplace(line, display.Environment(environment));
    Settle();
}

int WindowedApp::Stop(int signal) {
    Process().Signal(signal);
    return Process().Wait();
}

Image WindowedApp::Settle() {
    RestTwin();
    const Image expected = Twin().Capture();
    Image shown;
    // An app that has ended, such as at a sanitizer's report, will show nothing more.
    desktop::Eventually(
        [&] { return LookAlike(shown = display.Capture(), expected) || Process().HasEnded(); });
    // The wait also ends when the app does, so its end proves nothing and the last picture is
    // compared once more.
    if (LookAlike(shown, expected)) return shown;
    throw std::runtime_error(fmt::format("the window shows {}, not {}, and the app {}\n{}",
                                         Keep(shown, "shown"), Keep(expected, "expected"),
                                         Process().State(), Process().Errors()));
}

WindowedApp::Motion WindowedApp::RestTwin() {
    const driver::Table table{Twin()};
    Motion motion;
    engine::DrawList last;
    engine::DrawList next;
    Twin().GetRuntime().Draw(last);
    // Each change of the picture moves motion.seconds on, and with it the end of the loop. If the
    // last change comes at 2.5 seconds and the rest is 3, the loop ends at about 5.5. The rest is
    // worked out anew on each pass, because the turn may pass to the user meanwhile.
    for (float seconds = 0; seconds < motion.seconds + SecondsOfRest(table);
         seconds += PaintedApp::kFrame) {
        if (seconds > kLongestMotion) throw std::runtime_error("the picture never comes to rest");
        Twin().Step();
        Twin().GetRuntime().Draw(next);
        if (next != last) motion = {motion.frames + 1, seconds};
        std::swap(last, next);
    }
    return motion;
}

void WindowedApp::Tap(std::string_view control) {
    Twin().WaitForControl(control);
    // A control may still be moving when it can first be found, so its point is taken once the
    // twin is at rest.
    RestTwin();
    TapAt(Twin().TapPoint(control).value());
}

void WindowedApp::TapAt(engine::Vec2 point) {
    // Both must show the same before the tap, or the click could reach the window in an earlier
    // state than the twin's.
    Settle();
    display.Click(point);
    Twin().TapAt(point);
}

std::map<std::string, std::string> WindowedApp::SavedFiles() const {
    std::map<std::string, std::string> files;
    std::error_code noFolder;
    // With the error code, a folder that does not exist gives no entries instead of an exception,
    // and so an empty map.
    for (const auto& file : std::filesystem::directory_iterator{dataFolder, noFolder}) {
        if (file.path().filename() == platform::FolderLock::kLockFile) continue;
        files[file.path().filename()] =
            IsReadable(file.path()) ? platform::ReadFile(file.path()) : "";
    }
    return files;
}

bool LookAlike(const Image& one, const Image& other) {
    constexpr int kTolerance = 8;
    const auto isNear = [](platform::Pixel a, platform::Pixel b) {
        return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
               std::abs(a.b - b.b) <= kTolerance;
    };
    // Given both ends, std::equal also refuses pictures with different numbers of pixels. The
    // tolerance holds for each colour by itself: 100 against 108 passes, and 100 against 109 does
    // not.
    return std::equal(one.pixels.begin(), one.pixels.end(), other.pixels.begin(),
                      other.pixels.end(), isNear);
}

}  // namespace program
