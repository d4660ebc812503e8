/*
 * Keeps a game's save file and its flag in the player profile together. The caller passes in the
 * actual reading or writing; this code decides whether a write may run, and turns the errors it
 * catches into a log line or a false result. The flag is set only once a write has come back
 * without an error.
 */
#include "flow/saved_game.h"

#include <fmt/core.h>

#include <utility>

#include "engine/runtime.h"

namespace com::ravik::cardgames::flow {

SavedGame::SavedGame(engine::Runtime& runtime, std::string name, GameProfile::Property<bool> flag)
    : files_(runtime.ports.files),
      profile_(::ravik::PlayerProfile::Instance(runtime)),
      name_(std::move(name)),
      flag_(flag) {}

bool SavedGame::Write(core::GameState state, const std::function<void()>& write) {
    if (state == core::GameState::GS_GAME_OVER) return false;
    try {
        const bool isDealt = state != core::GameState::GS_WAITING_FOR_START;
        // A game that is not dealt yet must not replace a file that may hold one in progress.
        if (!isDealt && files_.Exists(name_)) return false;
        write();
    } catch (const engine::NotSavedError&) {
        return false;
    } catch (const engine::IoError& error) {
        engine::LogError(fmt::format("Could not save \"{}\": {}", name_, error.what()));
        return false;
    }
    (profile_.*flag_.set)(true);
    return true;
}

void SavedGame::Read(const std::function<void()>& read) const {
    try {
        // A failure ends here with a warning, so the caller gets no sign of it, and the file and
        // the flag stay as they are.
        read();
    } catch (const std::runtime_error& error) {
        engine::LogWarning(fmt::format("Could not resume \"{}\": {}", name_, error.what()));
    }
}

// Either sign is enough, so a file is offered even if the flag is not set.
bool SavedGame::IsOffered() const { return (profile_.*flag_.get)() || files_.Exists(name_); }

void SavedGame::Discard() {
    (profile_.*flag_.set)(false);
    try {
        // The flag is already down by now, whether or not the delete succeeds.
        Storage::Delete(files_, name_);
    } catch (const engine::NotSavedError&) {
        // Nothing is written in that folder, which the files port has said.
    } catch (const engine::IoError& error) {
        engine::LogError(fmt::format("Could not delete \"{}\": {}", name_, error.what()));
    }
}

void SavedGame::DiscardIfAny() {
    if (files_.Exists(name_)) return Discard();
    (profile_.*flag_.set)(false);
}

}  // namespace com::ravik::cardgames::flow
