/*
 * Stands in for what the engine asks of the world around it: each fake keeps what it was asked to
 * do and answers from plain public fields. `Outside` owns one of each and `GetPorts` hands them to
 * a runtime, so it must outlive that runtime.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ports/audio.h"
#include "engine/ports/device.h"
#include "engine/ports/fonts.h"
#include "engine/ports/ports.h"
#include "engine/ports/random.h"
#include "engine/ports/resources.h"
#include "engine/ports/web.h"
#include "fakes/memory_files.h"
#include "fakes/scripted_random.h"

namespace fakes {

/// A seeded source that keeps its draws.
class RecordingRandom : public engine::Random {
public:
    explicit RecordingRandom(std::uint64_t seed) : source_(seed) {}

    int Range(int min, int max) override {
        // Logs the bounds along with the value, because `ScriptedRandom` compares them when it
        // plays draws back.
        return draws.emplace_back(Draw{min, max, source_.Range(min, max)}).value;
    }

    std::vector<Draw> draws;

private:
    engine::SeededRandom source_;
};

class RecordingAudio : public engine::Audio {
public:
    std::unique_ptr<engine::Voice> CreateVoice(const engine::VoiceSettings& settings) override;

    // Counts the voices ever made, and does not go down when one is destroyed.
    int voiceCount = 0;
    /// How often each clip was started, in either way.
    std::map<std::string, int> starts;
    /// The clips that were started with `Play` and have not been stopped.
    std::set<std::string> playing;
};

// Requests are only noted. The density and the reachability are read from the fields at each call,
// so a change to them shows at the next one.
class RecordingDevice : public engine::Device {
public:
    void Vibrate() override { ++vibrations; }
    void Share(const engine::ShareRequest& request) override { shares.push_back(request); }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    float DisplayDensity() const override { return density; }
    engine::Reachability NetworkReachability() const override { return reachability; }
    std::string PackageIdentifier() const override { return "cardtable"; }
    bool CanLaunchPackage(const std::string& /*packageName*/) const override { return false; }

    int vibrations = 0;
    std::vector<engine::ShareRequest> shares;
    std::vector<std::string> openedUrls;
    float density = 1;
    // Agrees with `OfflineWeb`, whose requests all fail.
    engine::Reachability reachability = engine::Reachability::NotReachable;
};

class MemoryResources : public engine::Resources {
public:
    std::optional<std::string> LoadText(const std::string& path) override;
    std::vector<engine::Sprite> LoadSprites(const std::string& folder) override {
        // An unknown folder gets an empty entry and so gives no sprites, not an error.
        return sprites[folder];
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<engine::Sprite>> sprites;
};

/// Every byte is half an em wide.
class EvenFonts : public engine::Fonts {
public:
    // Counts bytes and not letters: "abcd" is 2 wide, and a letter of two bytes in UTF-8 is 1
    // wide. The weight changes nothing.
    float Width(std::string_view text, engine::FontWeight /*weight*/) override {
        return static_cast<float>(text.size()) / 2;
    }
};

/// Every request fails at once.
class OfflineWeb : public engine::Web {
public:
    std::unique_ptr<engine::WebRequest> Get(const std::string& url) override;

    std::vector<std::string> requestedUrls;
};

/// All that lies outside the app, in memory. It outlasts a restart.
struct Outside {
    explicit Outside(std::uint64_t seed = 1) : random(seed) {}

    engine::Ports GetPorts() { return {random, files, resources, fonts, audio, web, device}; }

    // Its draws go on after a restart and do not begin again from the seed.
    RecordingRandom random;
    MemoryFiles files;
    MemoryResources resources;
    EvenFonts fonts;
    RecordingAudio audio;
    OfflineWeb web;
    RecordingDevice device;
};

}  // namespace fakes
