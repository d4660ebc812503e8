/*
 * Checks that a saved game is replaced whole or not at all. The first test covers the plain path
 * of save, load and delete; the second makes the fake file system fail at chosen steps and then
 * looks at what is left.
 */
#include "core/save_and_load.h"

#include <gtest/gtest.h>

#include "fakes/memory_files.h"
#include "fakes/recorded_log.h"

namespace com::ravik::util {
namespace {

struct Game {
    static constexpr std::string_view kClassName = "Game";
    void Describe(engine::Archive& archive) { archive.Field("round", round); }

    int round = 0;
};

TEST(SaveAndLoad, ReplacesAndDeletesAFile) {
    fakes::MemoryFiles files;
    fakes::RecordedLog log;
    SaveAndLoad::Save(files, "game", Game{1});
    SaveAndLoad::Save(files, "game", std::make_shared<Game>(Game{2}));
    EXPECT_EQ(SaveAndLoad::Load<Game>(files, "game")->round, 2);

    SaveAndLoad::Delete(files, "game");
    EXPECT_TRUE(files.contents.empty());
    EXPECT_THROW(SaveAndLoad::Load<Game>(files, "game"), engine::FileNotFoundError);
    EXPECT_FALSE(log.Has("File doest not exists"));
    // Deleting a missing file does not throw, it only logs.
    SaveAndLoad::Delete(files, "game");
    EXPECT_TRUE(log.Has("File doest not exists"));
}

TEST(SaveAndLoad, ASaveThatFailsAtAnyStepSaysSoAndLeavesTheOldFile) {
    for (const bool staysBroken : {false, true}) {
        for (const int failingStep : {1, 2}) {
            fakes::MemoryFiles files;
            SaveAndLoad::Save(files, "game", Game{1});
            int step = 0;
            // Counts the file operations of one save and fails the first or the second. With
            // `staysBroken` every later one fails too, so the clean-up cannot succeed either and a
            // second file stays behind.
            files.shouldFail = [&](const std::string&) {
                return ++step == failingStep || (staysBroken && step > failingStep);
            };
            EXPECT_THROW(SaveAndLoad::Save(files, "game", Game{2}), engine::IoError);
            EXPECT_EQ(SaveAndLoad::Load<Game>(files, "game")->round, 1);
            EXPECT_EQ(files.contents.size(), staysBroken ? 2 : 1);

            // The next save must work despite such a leftover.
            files.shouldFail = nullptr;
            SaveAndLoad::Save(files, "game", Game{3});
            EXPECT_EQ(SaveAndLoad::Load<Game>(files, "game")->round, 3);
        }
    }
}

}  // namespace
}  // namespace com::ravik::util
