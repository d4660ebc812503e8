/*
 * Drives the advert made by a HouseNetwork component through loading, showing, closing, failing
 * and being abandoned, on the simulated time of a rig. The fixture builds the component in a scene
 * and passes three callbacks that append to one list of reports. Tests then compare that list in
 * order, so a repeated or missing report fails them.
 */
#include "app/house_network.h"

#include <gmock/gmock.h>

#include <thread>

#include "fakes/rig.h"

namespace {

using testing::ElementsAre;

class HouseNetworkTest : public testing::Test {
protected:
    HouseNetworkTest() {
        rig.Load([this](engine::GameObject& root) {
            network = root.AddChild("network").AddComponent<HouseNetwork>();
            network->interstitialView = [](auto& parent) -> auto& {
                return parent.AddChild("view");
            };
        });
        // Reports must arrive on a thread other than the one that built the fixture, so the main
        // thread's id is captured here.
        const auto note = [this, mainThread = std::this_thread::get_id()](const char* report) {
            return [this, mainThread, report](const auto&...) {
                EXPECT_NE(std::this_thread::get_id(), mainThread);
                reports.emplace_back(report);
            };
        };
        advert = network->CreateInterstitial({note("loaded"), note("failed"), note("closed")});
    }

    fakes::Rig rig;
    engine::Handle<HouseNetwork> network;
    std::vector<std::string> reports;
    std::unique_ptr<engine::Advert> advert;
};

TEST_F(HouseNetworkTest, LoadsAfterItsDelayAndShowsUntilClosedOnce) {
    advert->Load();
    // The two waits add up to the delay of one second: 0.9 is too early and 0.1 more completes it.
    rig.Wait(0.9F);
    EXPECT_FALSE(advert->IsReady());
    rig.Wait(0.1F);
    EXPECT_TRUE(advert->IsReady());

    advert->Show();
    EXPECT_TRUE(rig.IsShown("view"));
    EXPECT_FALSE(advert->IsReady());
    // The advert is closed twice, by the network and by the Back button, yet one "closed" is
    // expected.
    network->CloseInterstitial();
    rig.PressBack();
    EXPECT_FALSE(rig.IsShown("view"));
    EXPECT_THAT(reports, ElementsAre("loaded", "closed"));
}

TEST_F(HouseNetworkTest, FailsWhenToldToAndSaysNothingOfAnAbandonedAdvert) {
    network->failsToLoad = true;
    advert->Load();
    rig.Wait(1);
    EXPECT_FALSE(advert->IsReady());
    // This second load is still pending when the advert is destroyed. The wait outlasts the delay,
    // so a late report would show up beside the single "failed".
    advert->Load();
    advert.reset();
    rig.Wait(2);
    EXPECT_THAT(reports, ElementsAre("failed"));
}

}  // namespace
