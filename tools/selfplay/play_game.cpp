/*
 * Plays one whole game with a scripted user and returns its log. Sitting owns the app and all that
 * works on it. Play takes the user's turns until the game is over; meanwhile WatchFrame, hooked to
 * the end of the app's frames, counts them, looks for errors and stalls, and feeds the scribe. The
 * user's habits, the profile's counts and the times of interruption all follow from the seed.
 */
#include "selfplay/play_game.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>
#include <tuple>

namespace selfplay {
namespace {

using driver::Game;
using driver::GameState;

constexpr long kFramesPerSecond = 60;
constexpr long kLongestStall = 60 * kFramesPerSecond;
// A rough length, 5400 frames, used only to space the interruptions.
constexpr int kFramesPerRound = 90 * kFramesPerSecond;

// Must stay where it was built, as the app's hooks capture `this`. It also keeps a reference to
// the settings, which must outlive it.
class Sitting {
public:
    explicit Sitting(const Settings& settings) : settings_(settings) {
        if (settings.seed % 2 == 1) user_.habits = driver::Habits::Cautious();
        app_.afterFrame = [this] { WatchFrame(); };
        if (settings.savesFolder) {
            app_.outside.files.afterRename = [this](const std::string& name) { CopySave(name); };
        }
    }

    Json Play() {
        // Any 36 seeds in a row cover each pair of counts from 0 to 5 once. Seed 8 gives 2 wins (8
        // % 6) and 1 loss (8 / 6 % 6).
        const int wins = static_cast<int>(settings_.seed % 6);
        const int losses = static_cast<int>(settings_.seed / 6 % 6);
        SetCounts(wins, losses);
        app_.StartGame(settings_.game);

        PlanInterruption();
        while (table_.State() != GameState::GS_GAME_OVER) {
            user_.TakeTurn();
            // A turn can last many frames, so the planned one may already be past.
            if (settings_.interrupts && frame_ >= nextInterruption_) Interrupt();
        }
        app_.WaitForControl("Play Again");
        return {
            {"game", driver::NameOf(settings_.game)},
            {"seed", settings_.seed},
            {"interrupted", settings_.interrupts},
            {"wins", wins},
            {"losses", losses},
            {"rounds", scribe_.Finish(table_)},
            {"winner", table_.Record().GetGameWinner()},
        };
    }

    long Frame() const { return frame_; }

private:
    /// Enough of a record to tell that its game has moved on.
    using Progress = std::tuple<int, int, int, int, GameState>;

    void SetCounts(int wins, int losses) const {
        ravik::PlayerProfile& profile = app_.Profile();
        if (settings_.game == Game::Sendavo) {
            profile.SetSendavoGameWinCount(wins);
            profile.SetSendavoGameLossCount(losses);
        } else {
            // Ostrane keeps its counts under the same keys.
            profile.SetVornelGameWinCount(wins);
            profile.SetVornelGameLossCount(losses);
        }
    }

    void WatchFrame() {
        ++frame_;
        if (!app_.log.errors.empty()) {
            throw std::runtime_error("an error is logged: " + app_.log.errors.front());
        }
        // Tested before the table is looked at, so time spent outside a game counts too. Without
        // progress, the 3601st frame throws.
        if (frame_ - lastProgressFrame_ > kLongestStall) {
            throw std::runtime_error("the game makes no progress");
        }
        if (!table_.IsOpen() || table_.State() == GameState::GS_WAITING_FOR_START) return;

        table_.RequireWholePack();
        scribe_.Observe(table_);
        const auto& record = table_.Record();
        const Progress progress{record.GetRoundCount(), record.GetTrickRoundCount(),
                                record.GetTrickCompleteCount(), record.GetCurrentParticipantSeat(),
                                table_.State()};
        // The exchange stores the new value and yields the old one, so each frame is compared with
        // the last one observed.
        if (progress != std::exchange(progress_, progress)) lastProgressFrame_ = frame_;
    }

    // Spread evenly over up to 10800 frames, which averages one round of 5400.
    void PlanInterruption() { nextInterruption_ = frame_ + timing_.Range(0, 2 * kFramesPerRound); }

    /// A game that is decided is not saved, and neither is one decided while the table closes.
    bool IsSureToBeSaved() const {
        // In GS_TRICK_ROUND_COMPLETE the score is still to come and may decide the game.
        return table_.IsRoundScored() ? !table_.Record().IsGameOver()
                                      : table_.State() != GameState::GS_TRICK_ROUND_COMPLETE;
    }

    void Interrupt() {
        // Returns without a new plan, so frame_ stays past nextInterruption_ and the next turn
        // tries again.
        if (!IsSureToBeSaved()) return;
        app_.TapWhenReady("Menu");
        app_.WaitForControl("Lobby");
        // Frames pass while the menu opens, and the round may have ended in them, so the test is
        // repeated. On failure the menu is closed and the game goes on.
        if (!IsSureToBeSaved()) return app_.PressBack();
        app_.LeaveTable();
        app_.ResumeGame(settings_.game);
        PlanInterruption();
    }

    void CopySave(const std::string& name) {
        if (name == engine::Preferences::kFileName) return;
        // One counter serves all names, so the suffixes give the order of the saves and a later
        // save does not replace an earlier copy. The first copy for seed 7 ends in ".7.1".
        const std::filesystem::path path =
            *settings_.savesFolder / fmt::format("{}.{}.{}", name, settings_.seed, ++savesCopied_);
        std::ofstream file(path, std::ios::binary);
        file << app_.outside.files.Read(name) << std::flush;
        if (!file) throw std::runtime_error("cannot write " + path.string());
    }

    const Settings& settings_;
    long frame_ = 0;
    long lastProgressFrame_ = 0;
    long nextInterruption_ = 0;
    int savesCopied_ = 0;
    Progress progress_;
    // The complement gives the timing a seed of its own, different from the one that the app and
    // the user get.
    engine::SeededRandom timing_{~settings_.seed};

    // Declared before the table, the user and the scribe, which are built from it, and therefore
    // destroyed after them.
    driver::App app_{{.seed = settings_.seed}};
    driver::Table table_{app_};
    driver::User user_{app_, settings_.seed};
    Scribe scribe_{app_.outside.random.draws, user_.answers};
};

}  // namespace

PlayedGame PlayGame(const Settings& settings) {
    // Built outside the try block, so that the handler can still ask it for the frame.
    Sitting sitting{settings};
    try {
        Json log = sitting.Play();
        return {std::move(log), sitting.Frame()};
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("seed {}, frame {}: {}", settings.seed, sitting.Frame(), error.what()));
    }
}

}  // namespace selfplay
