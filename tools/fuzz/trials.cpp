/*
 * Tests a file's bytes against the loader and against the running game, turning each broken
 * expectation into an exception. TryLoading picks the record type for the game; FormatError,
 * CastError or a null record mean a refusal, and anything else thrown passes on to the caller.
 * TryPlayingOn gives the same bytes to a new app as its saved game, resumes it, plays into the
 * next round, quits, and puts the file left behind through TryLoading.
 */
#include "fuzz/trials.h"

#include <stdexcept>
#include <string>

#include "driver/user.h"
#include "ostrane/rules/game_data.h"
#include "vornel/rules/game_data.h"

namespace fuzz {
namespace {

namespace cardgames = com::ravik::cardgames;
using driver::Game;

/// In the user's own frames, each of which is followed by a long one.
constexpr float kSecondsForARound = 300;

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

template <class Record>
bool TryLoadingAs(std::string_view file) {
    std::shared_ptr<Record> record;
    try {
        record = engine::Deserialize<Record>(file);
    } catch (const engine::FormatError&) {
        return false;
    } catch (const engine::CastError&) {
        return false;
    }
    // The input may spell a record in a way that Serialize would not, so the comparison starts
    // from the first text that Serialize itself has written.
    const std::string saved = engine::Serialize(record);
    Require(engine::Serialize(engine::Deserialize<Record>(saved)) == saved,
            "the record changes on its way through a file");
    return record != nullptr;
}

void PlayIntoTheNextRound(driver::App& app, std::uint64_t seed) {
    const driver::Table table(app);
    bool wasScored = false;
    // Long frames pass the waits and animations twenty times as fast.
    app.afterFrame = [&] {
        // Stays true once set, so that isFarEnough can tell a turn after the scoring from the turn
        // at which the game was resumed.
        wasScored |= table.IsRoundScored();
        app.GetRuntime().Step(engine::Runtime::kLongestFrame);
        if (table.IsUserToPlay()) table.RequireWholePack();
        if (!app.log.errors.empty()) throw std::runtime_error(app.log.errors.front());
    };
    const auto isFarEnough = [&] {
        return table.State() == driver::GameState::GS_GAME_OVER ||
               (wasScored && !table.IsRoundScored() && table.IsUserToPlay());
    };
    driver::User(app, seed).PlayUntil(isFarEnough, kSecondsForARound);
    // The callback refers to locals of this function, and the app outlives them.
    app.afterFrame = nullptr;
}

}  // namespace

bool TryLoading(Game game, std::string_view file) {
    switch (game) {
        case Game::Sendavo:
            // The deck is tried for its round trip alone: its answer is dropped, and the game data
            // decides.
            TryLoadingAs<cardgames::sendavo::core::SendavoDeck>(file);
            return TryLoadingAs<cardgames::sendavo::GameDataOffline>(file);
        case Game::Vornel: return TryLoadingAs<cardgames::vornel::GameDataOffline>(file);
        case Game::Ostrane: return TryLoadingAs<cardgames::ostrane::GameDataOffline>(file);
    }
    return false;
}

void TryPlayingOn(Game game, std::string_view file) {
    // Taken from the bytes, so that the same file is played in the same way again.
    const std::uint64_t seed = std::hash<std::string_view>{}(file);
    const std::string name{driver::NameOf(game)};
    driver::App app({.seed = seed});
    auto& files = app.outside.files.contents;
    files[name] = file;
    app.Profile().SetSendavoHasSavedGame(true);
    app.Profile().SetVornelHasSavedGame(true);

    app.ResumeGame(game);
    PlayIntoTheNextRound(app, seed);
    app.GetRuntime().Quit();
    // Having no file is accepted too, and is tested first because files[name] would add an empty
    // one.
    Require(!files.contains(name) || TryLoading(game, files[name]), "the next save does not load");
}

}  // namespace fuzz
