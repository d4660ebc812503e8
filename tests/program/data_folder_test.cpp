/*
 * Runs the real app in a window on data folders that hold odd files, edited values or another
 * copy's lock, and checks what it saves and what it logs. A test plants its files before Start,
 * plays through taps on named controls, and reads files and errors once the app has settled or
 * stopped. DataFolder serves the tests of one app on its folder. TheNameOfAHeldFolder runs two
 * apps, whose shared folder name comes to lead elsewhere while the first is open.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "driver/table.h"
#include "platform/ports/disk_files.h"
#include "program/windowed_app.h"

namespace program {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// What a user, a tool or another copy of the app may leave in the data folder.
struct DataFolder : testing::Test {
    // The app member is already built when this body runs. The folder has to exist before Start,
    // since tests put files into it first.
    DataFolder() { std::filesystem::create_directories(app.dataFolder); }

    std::string In(const std::string& name) const { return app.dataFolder + '/' + name; }
    std::vector<int> Hand() { return driver::Table{app.Twin()}.Hand(0); }
    void SitDownAndTap(std::string_view control) {
        app.Start();
        app.Tap("Vornel");
        app.Tap(control);
        app.Settle();
    }
    /// The most memory that the program has held at once, in MiB.
    int PeakMemory() {
        // The kernel keeps this peak only while the process lives, so it is read before Stop. A
        // line "VmHWM: 123456 kB" gives 120, as stoi skips the leading blanks and stops at the
        // unit.
        std::ifstream status{fmt::format("/proc/{}/status", app.Process().Id())};
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::stoi(line.substr(6)) / 1024;
        }
        return -1;
    }

    WindowedApp app{{640, 360}};
};

TEST_F(DataFolder, APipeAsThePreferencesStillGivesTheLobbySoon) {
    // Opening a pipe to read waits until someone opens it to write, and nobody does here, so a
    // plain open would hold up the start for good.
    ASSERT_EQ(mkfifo(In("preferences.json").c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    app.Start();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
    EXPECT_EQ(app.Stop(SIGTERM), 0);
    // Still a pipe under its new name: it was renamed, not read and copied.
    EXPECT_TRUE(std::filesystem::is_fifo(In("preferences.json.damaged")));
    EXPECT_THAT(app.Process().Errors(), HasSubstr("preferences.json is damaged"));
}

TEST_F(DataFolder, AnEndlessDeviceAsTheSavedGameGivesANewGameInLittleMemory) {
    // Reading this device never reaches an end, so loading the file whole would take ever more
    // memory.
    std::filesystem::create_symlink("/dev/zero", In("vornel"));
    SitDownAndTap("Resume");
    EXPECT_EQ(Hand().size(), 13U);
    EXPECT_LT(PeakMemory(), 600);
    EXPECT_EQ(app.Stop(SIGTERM), 0);
    EXPECT_THAT(app.Process().Errors(), HasSubstr("it is no regular file"));
    // symlink_status looks at the name itself and not at what a link leads to, so this shows that
    // the save replaced the link with a file instead of writing through it.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(In("vornel"))));
}

// Whatever process they are named for: one that runs is no copy of the app on this folder.
TEST_F(DataFolder, OnlyTheLeftoversOfItsOwnSavesGoAtStartAndALinkThereKeepsItsTarget) {
    const std::string target = app.scratch / "precious";
    std::ofstream{target} << "kept";
    // The first link has no process number in its name and stays. The second has the full form of
    // a leftover, a saved file's name, a number and eight hex digits, and goes. Writing through
    // either would spoil the target.
    for (const char* name : {"vornel.tmp", "preferences.json.4194305-0000000f.tmp"}) {
        std::filesystem::create_symlink(target, In(name));
    }
    // Process 1 runs on every Linux system, yet this leftover goes. "notes.1-deadbeef.tmp" has the
    // same ending but stays, since the app saves no file called notes.
    std::ofstream{In("vornel.1-deadbeef.tmp")} << "left";
    for (const char* name : {"notes.tmp", "weird name.tmp", "notes.1-deadbeef.tmp"}) {
        std::ofstream{In(name)} << "the user's";
    }
    SitDownAndTap("New Game");
    EXPECT_EQ(app.Stop(SIGTERM), 0);
    EXPECT_EQ(platform::ReadFile(target), "kept");
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator{app.dataFolder}) {
        names.push_back(file.path().filename());
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("preferences.json", "vornel", "lock",
                                                     "vornel.tmp", "notes.tmp", "weird name.tmp",
                                                     "notes.1-deadbeef.tmp"));
    EXPECT_EQ(platform::ReadFile(In("weird name.tmp")), "the user's");
}

TEST_F(DataFolder, AValueOfTheWrongKindKeepsTheCountsAndTheSavedGame) {
    SitDownAndTap("New Game");
    const std::vector<int> hand = Hand();
    EXPECT_EQ(app.Stop(SIGTERM), 0);
    // Edited only while the app is stopped, so that it can't save over the change.
    auto preferences = nlohmann::json::parse(platform::ReadFile(In("preferences.json")));
    ASSERT_EQ(preferences["vornel.hasSaveGame"], 1);
    preferences["vornel.count.win"] = 4;
    preferences["sfx"] = true;
    std::ofstream{In("preferences.json")} << preferences.dump();

    SitDownAndTap("Resume");
    EXPECT_EQ(Hand(), hand);
    EXPECT_EQ(app.Stop(SIGTERM), 0);
    EXPECT_THAT(app.Process().Errors(), HasSubstr(R"("sfx" holds true)"));
    preferences = nlohmann::json::parse(platform::ReadFile(In("preferences.json")));
    // Resuming counts no further play, and the wrong value costs only itself: the win count beside
    // it is kept, and the file isn't set aside as damaged.
    EXPECT_EQ(preferences["vornel.count.play"], 1);
    EXPECT_EQ(preferences["vornel.count.win"], 4);
    EXPECT_FALSE(std::filesystem::exists(In("preferences.json.damaged")));
}

TEST_F(DataFolder, BelongsToOneCopyAtATimeAndIsFreeOnceItIsKilled) {
    std::ofstream{In("preferences.json")}
        << R"({"sendavo.count.play": 10, "vornel.count.play": 20, "vornel.count.win": 5})";
    SitDownAndTap("New Game");
    const std::map<std::string, std::string> files = app.SavedFiles();

    // The second copy gets a display of its own, so the search finds its message and not the first
    // copy's window, and the key goes there.
    const desktop::VirtualDisplay otherDisplay{{640, 360}};
    for (const char* key : {"Return", "Escape"}) {
        desktop::Process second{{ProgramPath(), "--data-dir", app.dataFolder, "--seed", "2"},
                                otherDisplay.Environment()};
        // The message, which the key closes.
        otherDisplay.Xdotool({"search", "--sync", "--name", "Card Table", "windowfocus", "--sync"});
        otherDisplay.Xdotool({"key", key});
        EXPECT_EQ(second.Wait(), 1) << key;
        EXPECT_EQ(second.Errors(), fmt::format("cardtable: Card Table is already open with the "
                                               "data folder {}.\n",
                                               app.dataFolder));
        // Compared in each round, so neither refused copy may have touched a file of the first.
        EXPECT_EQ(app.SavedFiles(), files);
    }

    app.Tap("Menu");
    app.Tap("Lobby");
    app.Settle();
    const auto preferences = nlohmann::json::parse(platform::ReadFile(In("preferences.json")));
    EXPECT_EQ(preferences["sendavo.count.play"], 10);
    // 20 planted plays and the one new game. The first copy still saves after the refusals, and
    // the counts of both games come through.
    EXPECT_EQ(preferences["vornel.count.play"], 21);
    EXPECT_EQ(preferences["vornel.count.win"], 5);
    EXPECT_EQ(preferences["vornel.hasSaveGame"], 1);

    // Stop gives minus the signal's number when the signal ended the process, and the exit code 0
    // when the app closed itself on SIGTERM. The system drops a dead process's lock, so the next
    // start succeeds though the file named lock is still there.
    EXPECT_EQ(app.Stop(SIGKILL), -SIGKILL);
    app.Start();
    EXPECT_EQ(app.Stop(SIGTERM), 0);
}

/// What becomes of the first copy's folder before a second copy starts on its name.
enum class Fate { Moved, Deleted, Repointed };

struct TheNameOfAHeldFolder : testing::TestWithParam<Fate> {
    int PlaysOfVornel(const std::string& folder) {
        const auto preferences =
            nlohmann::json::parse(platform::ReadFile(folder + "/preferences.json"));
        return preferences.value("vornel.count.play", 0);
    }
    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        // Counts each place where the part begins. The test asks for exactly 1, so a message
        // repeated at every save would fail it.
        for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    WindowedApp first{{640, 360}};
    WindowedApp second{{640, 360}};
    // Both names are built from first, and held also from name, so the order of these members
    // matters. For Repointed the name is a link to the folder "one"; otherwise name and held are
    // the same path.
    const std::string name = first.dataFolder;
    const std::string held = GetParam() == Fate::Repointed ? first.scratch / "one" : name;
};

// Each copy keeps to the folder that it holds, and the first says where that went, or that nothing
// more is saved.
TEST_P(TheNameOfAHeldFolder, NeverLeadsACopyToWriteIntoAFolderThatAnotherHolds) {
    std::filesystem::create_directories(held);
    std::filesystem::create_directories(first.scratch / "two");
    // The link can only be made while nothing has that name, so this comes before the app starts.
    if (held != name) std::filesystem::create_directory_symlink(held, name);
    std::ofstream{held + "/preferences.json"} << R"({"vornel.count.play": 20})";
    first.Start();

    std::string now = held;
    switch (GetParam()) {
        // The call also sets now to the new path, where the first copy's saves are looked for at
        // the end. In the other two cases now stays the same as held.
        case Fate::Moved: std::filesystem::rename(held, now = name + ".old"); break;
        case Fate::Deleted: std::filesystem::remove_all(held); break;
        case Fate::Repointed:
            std::filesystem::create_directory_symlink(first.scratch / "two", name + ".new");
            // Renaming over a link replaces the link itself, not the folder behind it, and in one
            // step, so the name is never missing. A link can't be created over an existing one,
            // hence the detour by ".new".
            std::filesystem::rename(name + ".new", name);
            break;
    }
    second.dataFolder = name;
    second.Start();
    second.Tap("Vornel");
    second.Tap("New Game");
    second.Settle();
    const std::map<std::string, std::string> secondFiles = second.SavedFiles();
    // The second copy found a folder without preferences, so its count starts from 0. The first
    // copy's 20 planted plays would have made it 21.
    EXPECT_EQ(PlaysOfVornel(name), 1);

    first.Tap("Vornel");
    first.Tap("New Game");
    first.Settle();
    EXPECT_EQ(first.Stop(SIGTERM), 0);
    // The first copy has played and closed by now, while the second is still open: any save of the
    // first that followed the name would show up here.
    EXPECT_EQ(second.SavedFiles(), secondFiles) << first.Process().Errors();
    const std::string log = first.Process().Errors();
    if (GetParam() == Fate::Deleted) {
        EXPECT_EQ(Count(log, "the data folder " + name +
                                 " was deleted while the app was open, so "
                                 "nothing more will be saved"),
                  1)
            << log;
    } else {
        // The first copy's new game was added to the 20 plays in its own folder, wherever that is
        // now.
        EXPECT_EQ(PlaysOfVornel(now), 21) << log;
        EXPECT_TRUE(std::filesystem::exists(now + "/vornel"));
        EXPECT_EQ(Count(log, "the name " + name +
                                 " no longer leads to the data folder that the "
                                 "app opened, so it goes on saving in that "
                                 "folder, which is now " +
                                 now + "\n"),
                  1)
            << log;
    }
    EXPECT_EQ(second.Stop(SIGTERM), 0);
}

std::string NameOf(const testing::TestParamInfo<Fate>& fate) {
    // Indexed by the value of Fate, so the names must keep the order of the enum, and a new value
    // needs its name here. They become part of the tests' names, for which GoogleTest allows only
    // letters, digits and underscores, without repeats.
    constexpr const char* kNames[] = {"Moved", "Deleted", "Repointed"};
    return kNames[int(fate.param)];
}

INSTANTIATE_TEST_SUITE_P(DataFolder, TheNameOfAHeldFolder,
                         testing::Values(Fate::Moved, Fate::Deleted, Fate::Repointed), NameOf);

}  // namespace
}  // namespace program
