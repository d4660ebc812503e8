#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "driver/sight.h"
#include "driver/table.h"

namespace driver {

/// The open table's record, as its saved file would hold it.
std::string RecordBytes(App& app);

/// A game as it was saved in one frame, and all else that a second app needs to go on from there.
struct Save {
    /// Takes the focus from the app's table for a moment, which saves it.
    static Save From(App& app);
    /// A new app over these files, in the frame in which Resume has been tapped.
    std::unique_ptr<App> Resume(Game game) const;

    std::map<std::string, std::string> files;
    fakes::RecordingRandom random;
    GameState state;
    Sight sight;
};

/// Holds a table to the rule for saving. It saves in every frame in which the record has changed,
/// and resumes each save in an app of its own. That app must then come to the user's next choice
/// with the same record, counts and picture as the one that was never interrupted.
class ResumeCheck {
public:
    /// Whether the table will not move until the user does something.
    using IsWaiting = std::function<bool(App& app)>;

    /// It takes over the app's `afterFrame`.
    ResumeCheck(App& app, Game game, IsWaiting isWaiting);
    ~ResumeCheck() { app_.afterFrame = nullptr; }
    ResumeCheck(const ResumeCheck&) = delete;
    ResumeCheck& operator=(const ResumeCheck&) = delete;

    /// Lets the table run until it waits, and checks the saves made since the last call. Throws at
    /// the first difference. The caller then makes the user's choice.
    void RunToNextChoice();

    /// Called right after each Resume: to look at the table, or to answer what it asks once more.
    std::function<void(const Save& save, App& resumed)> onResumed;
    /// How many saves have been checked, by their state.
    std::map<GameState, int> checked;

private:
    /// What two tables that wait for the same choice have in common.
    struct Rest {
        std::string record;
        std::vector<std::string> counts;
        std::vector<std::string> picture;
    };

    void SaveIfChanged();
    Rest ComeToRest(App& app) const;
    void Check(const Save& save, const Rest& expected);

    App& app_;
    Game game_;
    IsWaiting isWaiting_;
    std::string lastRecord_;
    std::vector<Save> saves_;
};

}  // namespace driver
