/*
 * Saves a running table whenever its record changes, then replays each save in a second app and
 * compares where the two come to rest. SaveIfChanged runs after each frame and fills a queue;
 * RunToNextChoice lets the table reach its next choice and then empties that queue through Check.
 * Both apps are brought to rest by ComeToRest, so that their records, counts and pictures are
 * taken at comparable moments.
 */
#include "driver/resume_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/storage/archive.h"
#include "ostrane/rules/game_data.h"
#include "vornel/rules/game_data.h"

namespace driver {
namespace {

/// For the cards and pop-ups of a waiting table to stop moving.
constexpr float kSecondsToSettle = 1.5F;

std::vector<std::string> Counts(const ravik::PlayerProfile& profile) {
    return {
        fmt::format("{} played", profile.SendavoGamePlayCount() + profile.VornelGamePlayCount()),
        fmt::format("{} won", profile.SendavoGameWinCount() + profile.VornelGameWinCount()),
        fmt::format("{} lost", profile.SendavoGameLossCount() + profile.VornelGameLossCount())};
}

void RequireSame(const std::vector<std::string>& found, const std::vector<std::string>& expected) {
    // Stops at the first difference or at the end of the shorter list, whose missing entry is then
    // called "nothing". A count that is off reads as "it has 3 played in place of 2 played".
    const auto [one, other] =
        std::mismatch(found.begin(), found.end(), expected.begin(), expected.end());
    if (one == found.end() && other == expected.end()) return;
    throw std::runtime_error(fmt::format("it has {} in place of {}",
                                         one == found.end() ? "nothing" : *one,
                                         other == expected.end() ? "nothing" : *other));
}

}  // namespace

std::string RecordBytes(App& app) {
    const Table table(app);
    if (const auto* sendavo = table.SendavoRecord()) return engine::Serialize(*sendavo);
    if (const auto* vornel =
            dynamic_cast<const cardgames::vornel::GameDataOffline*>(&table.Record())) {
        return engine::Serialize(*vornel);
    }
    // A cast to a reference throws std::bad_cast if the record is none of the three kinds.
    return engine::Serialize(
        dynamic_cast<const cardgames::ostrane::GameDataOffline&>(table.Record()));
}

Save Save::From(App& app) {
    app.GetRuntime().SetFocus(false);
    app.GetRuntime().SetFocus(true);
    return {app.outside.files.contents, app.outside.random, Table(app).State(), Look(app)};
}

std::unique_ptr<App> Save::Resume(Game game) const {
    auto app = std::make_unique<App>();
    // The first run quits before its files are replaced, so that nothing it writes on the way out
    // survives in the copy. Restart then launches over the saved files.
    app->GetRuntime().Quit();
    app->outside.files.contents = files;
    app->outside.random = random;
    app->Restart();
    app->ResumeGame(game);
    return app;
}

ResumeCheck::ResumeCheck(App& app, Game game, IsWaiting isWaiting)
    : app_(app), game_(game), isWaiting_(std::move(isWaiting)) {
    // From here on each frame reads the record, which throws if no table is open. The hook holds
    // `this`, so the destructor has to clear it.
    app_.afterFrame = [this] { SaveIfChanged(); };
}

void ResumeCheck::SaveIfChanged() {
    std::string record = RecordBytes(app_);
    // `lastRecord_` starts out empty, so the first frame is saved as well.
    if (record == lastRecord_) return;
    lastRecord_ = std::move(record);
    Save save = Save::From(app_);
    // A game that has ended is not saved.
    if (save.files.contains(std::string(NameOf(game_)))) saves_.push_back(std::move(save));
}

void ResumeCheck::RunToNextChoice() {
    // This comes first because the frames that it runs are what fill `saves_`.
    const Rest expected = ComeToRest(app_);
    // The queue is taken whole, so a save is not checked again by the next call, even if one
    // throws.
    for (const Save& save : std::exchange(saves_, {})) {
        try {
            Check(save, expected);
        } catch (const std::runtime_error& error) {
            const auto& record = Table(app_).Record();
            throw std::runtime_error(fmt::format(
                "saved in {} on the way to round {}, trick {}, and resumed: {}", NameOf(save.state),
                record.GetRoundCount(), record.GetTrickRoundCount() + 1, error.what()));
        }
    }
}

ResumeCheck::Rest ResumeCheck::ComeToRest(App& app) const {
    if (!app.WaitUntil([&] { return isWaiting_(app); })) {
        throw std::runtime_error("the table never asks the user");
    }
    app.Wait(kSecondsToSettle);
    return {RecordBytes(app), Counts(app.Profile()), DescribePicture(app)};
}

void ResumeCheck::Check(const Save& save, const Rest& expected) {
    const std::unique_ptr<App> resumed = save.Resume(game_);
    // Before the wait, so that the callback can answer a question that would otherwise keep the
    // table from reaching the same choice.
    if (onResumed) onResumed(save, *resumed);
    const Rest found = ComeToRest(*resumed);
    RequireSame(resumed->log.errors, {});
    RequireSame(found.counts, expected.counts);
    RequireSame(found.picture, expected.picture);
    // Compared last, as bytes make no readable message; the counts and picture name their
    // difference.
    if (found.record != expected.record) throw std::runtime_error("its record differs");
    // Reached only if nothing above threw, so this counts passed checks.
    ++checked[save.state];
}

}  // namespace driver
