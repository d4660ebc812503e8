/*
 * Gives the screen tests an app that already sits at a table, with a scripted user and shortcuts
 * to the screen's parts. A test either plays the real game through the user, or halts the
 * controller and works the screen by hand while a listener counts the finished animations.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "driver/user.h"
#include "flow/table_controller.h"
#include "screens/calling_screen.h"
#include "screens/sendavo_screen.h"

namespace screens_test {

namespace cardgames = com::ravik::cardgames;
using cardgames::screens::CallingScreen;
using cardgames::screens::TableScreen;
using driver::Game;
using enum driver::GameState;
using SendavoScreen = cardgames::sendavo::views::GameViewController;

/// Counts a screen's reports.
struct Reports : engine::Component, cardgames::core::IGameViewListener {
    void OnViewStarted() override {}
    void OnChipsToWinnerAnimationComplete() override { ++chips; }
    void OnCardDistributionAnimationComplete() override { ++deals; }
    void OnCardMovedToBoardAnimationComplete() override {}
    void OnCardMovedToGainerAnimationComplete() override { ++tricks; }
    void OnParticipantProfileInfoViewClicked(ParticipantInfoView& /*view*/) override {}

    int chips = 0;
    int deals = 0;
    int tricks = 0;
};

/// The app at a table where no game has been started. It must log no error.
struct AtTable : driver::App {
    explicit AtTable(Game game, const Options& options = {}) : App(options) {
        OpenTable(game);
        Step(2);
    }
    // Checks the log as the table goes away, so each test that uses it also fails on a logged
    // error.
    ~AtTable() override { EXPECT_EQ(log.errors, std::vector<std::string>{}); }

    template <class Component>
    Component& Find() const {
        return *engine::Handle<Component>{GetRuntime().FindObjectOfType<Component>()};
    }

    Reports& Listen() const {
        // The counter belongs to the scene root, so the reference is good only while this scene is
        // loaded.
        auto& reports = GetRuntime().SceneRoot().AddComponent<Reports>();
        Find<TableScreen>().AddGameViewListener(reports);
        return reports;
    }

    /// The game stands still, so that a test can work the screen itself.
    void HaltController() const {
        // Both steps are needed: one ends the routines that are running, the other keeps the
        // screen's reports from reaching the controller and moving the game on.
        auto& controller = Find<cardgames::flow::TableController>();
        controller.StopAllRoutines();
        Find<TableScreen>().RemoveGameViewListener(controller);
    }

    void PlayUntilShown(std::string_view name) {
        // The object is looked up once, before play begins, so it must already exist, hidden or
        // not, and stay in the scene.
        user.PlayUntil([object = &Object(name)] { return object->IsActiveInHierarchy(); });
        Wait(0.5F);
    }

    driver::Table table{*this};
    driver::User user{*this, 1};
};

class EveryTable : public testing::TestWithParam<Game> {};

}  // namespace screens_test
