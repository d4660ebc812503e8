/*
 * Checks the advert controller against a scripted object that plays both networks, notes each load
 * and show in one list, and reports from another thread when told to. Reports take effect in a
 * frame, so a test makes a slot report, steps the rig, and then compares the list. Asked does the
 * step and empties the list, so each check covers what happened since the one before.
 */
#include "app/ad_controller.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "fakes/rig.h"

namespace com::ravik::ad {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

/// Notes what it is asked, and reports only when the test says so, from another thread.
class ScriptedNetwork : public engine::Tracked,
                        public engine::AdvertNetworkA,
                        public engine::AdvertNetworkB {
public:
    struct Slot {
        void Succeed() {
            // The temporary thread joins at the end of the statement, so the report has been made
            // when Succeed returns.
            std::jthread([this] {
                // Ready is set before the report, so whoever reacts to it finds the advert ready.
                isReady = true;
                reports.loaded();
            });
        }
        void Fail() { std::jthread(reports.failed, "no advert"); }
        void Close() { std::jthread(reports.closed).join(); }

        std::string name;
        Calls& calls;
        engine::AdvertReports reports;
        std::atomic<bool> isReady = false;
    };

    void Initialize(const std::string&) override { isInitialized = true; }
    std::unique_ptr<engine::Advert> CreateBanner(const std::string&, int, engine::GameObject&,
                                                 engine::AdvertReports reports) override {
        return std::make_unique<Advert>(banner, std::move(reports));
    }
    // Both networks are this one object; the overload called tells them apart, this one being A
    // and the shorter one B.
    std::unique_ptr<engine::Advert> CreateInterstitial(const std::string&, engine::GameObject&,
                                                       engine::AdvertReports reports) override {
        return std::make_unique<Advert>(a, std::move(reports));
    }
    std::unique_ptr<engine::Advert> CreateInterstitial(engine::AdvertReports reports) override {
        return std::make_unique<Advert>(b, std::move(reports));
    }

    bool isInitialized = false;
    Calls calls;
    Slot banner{"banner", calls};
    Slot a{"A", calls};
    Slot b{"B", calls};

private:
    struct Advert : engine::Advert {
        Advert(Slot& own, engine::AdvertReports reports) : slot(own) {
            // A new advert takes over its slot: later reports go to it, and it is not ready until
            // Succeed.
            slot.reports = std::move(reports);
            slot.isReady = false;
        }
        void Load() override { slot.calls.push_back("load " + slot.name); }
        bool IsReady() const override { return slot.isReady; }
        void Show() override {
            // An advert is used up by showing it, so the next show needs another Succeed.
            slot.isReady = false;
            slot.calls.push_back("show " + slot.name);
        }

        Slot& slot;
    };
};

class Adverts : public testing::Test {
protected:
    void Start(const char* primary = nullptr, bool isActive = true) {
        // Stored before the scene loads, so that the controller can find it as it starts. With no
        // name given, the tests expect B to be asked first.
        if (primary) rig.GetRuntime().preferences.SetString("primaryAdProvider", primary);
        rig.Load([this, isActive](engine::GameObject& root) {
            ads = root.AddChild("ads").AddComponent<AdController>();
            ads->isAdActive = isActive;
            ads->isBannerAdActive = ads->isInterstitialAdActive = true;
            ads->isNetworkAEnabled = ads->isNetworkBEnabled = true;
            ads->networkA = network;
            ads->networkB = network;
        });
    }

    /// What the networks have been asked since the last look, once their reports are in.
    Calls Asked() {
        rig.Step();
        return std::exchange(network.calls, {});
    }

    bool Offer() {
        return ads->ShowInterstitialAdInOffline(network,
                                                [this] { network.calls.push_back("closed"); });
    }

    /// Makes offers, with a fresh advert ready for each: '+' for one shown, '-' for one refused.
    std::string Offers(int count) {
        std::string answers;
        for (int i = 0; i < count; ++i) {
            // B must have had an advert made already, because Succeed uses its reports. With one
            // ready each time, a refusal comes from the counter or the cool-down.
            network.b.Succeed();
            rig.Step();
            answers += Offer() ? '+' : '-';
        }
        return answers;
    }

    // Declared before the rig, and so destroyed after it: adverts in the scene refer to its slots.
    ScriptedNetwork network;
    fakes::Rig rig;
    engine::Handle<AdController> ads;
};

TEST_F(Adverts, AskNothingOfTheNetworksWhenSwitchedOff) {
    Start(nullptr, false);
    ads->LoadBanner();
    ads->CreateAndLoadInterstitialAd();
    ads->ShowInterstitialAdInLobby();
    EXPECT_FALSE(Offer());
    EXPECT_THAT(Asked(), IsEmpty());
    EXPECT_FALSE(network.isInitialized);
}

TEST_F(Adverts, TheBannerLoadsOnceAndShowsWhenItHasLoaded) {
    Start();
    EXPECT_TRUE(network.isInitialized);
    ads->LoadBanner();
    ads->LoadBanner();
    EXPECT_TRUE(ads->IsBannerAdLoading());
    network.banner.Succeed();
    EXPECT_THAT(Asked(), ElementsAre("load banner", "show banner"));
    EXPECT_TRUE(ads->IsBannerAdLoaded());
    EXPECT_FALSE(ads->IsBannerAdLoading());
}

TEST_F(Adverts, ABannerThatFailsIsNotTriedAgain) {
    Start();
    ads->LoadBanner();
    network.banner.Fail();
    // Without this frame the second LoadBanner would meet a load still under way, not a failed
    // one.
    rig.Step();
    ads->LoadBanner();
    EXPECT_THAT(Asked(), ElementsAre("load banner"));
    EXPECT_FALSE(ads->IsBannerAdLoaded() || ads->IsBannerAdLoading());
}

TEST_F(Adverts, NetworkBFallsBackToAOnce) {
    Start();
    EXPECT_FALSE(Offer());
    network.b.Fail();
    EXPECT_THAT(Asked(), ElementsAre("load B", "load A"));
    // An offer made while A loads is refused and starts nothing; A's failure then ends the round
    // of tries.
    EXPECT_FALSE(Offer());
    network.a.Fail();
    EXPECT_THAT(Asked(), IsEmpty());
    EXPECT_FALSE(ads->IsInterstitialAdLoading());

    EXPECT_FALSE(Offer());
    network.b.Fail();
    EXPECT_THAT(Asked(), ElementsAre("load B", "load A"));
    network.a.Succeed();
    rig.Step();
    EXPECT_TRUE(Offer());
    network.a.Close();
    // The next load starts from B again, before the close action runs.
    EXPECT_THAT(Asked(), ElementsAre("show A", "load B", "closed"));
}

TEST_F(Adverts, NetworkAFallsBackToBOnce) {
    Start("an");
    ads->CreateAndLoadInterstitialAd();
    network.a.Fail();
    EXPECT_THAT(Asked(), ElementsAre("load A", "load B"));
    network.b.Fail();
    EXPECT_THAT(Asked(), IsEmpty());

    network.b.Succeed();
    EXPECT_TRUE(Offer());
    network.b.Close();
    EXPECT_THAT(Asked(), ElementsAre("show B", "closed", "load A"));
}

TEST_F(Adverts, ThePrimaryNetworkShowsWhenBothAreReady) {
    Start();
    ads->CreateAndLoadInterstitialAd();
    // A's advert is made only as a fallback here, so B has to fail before both can be ready.
    network.b.Fail();
    rig.Step();
    network.a.Succeed();
    Asked();
    for (const char* primary : {"sa", "an"}) {
        network.b.Succeed();
        ads->SetPrimaryAdProvider(primary);
        ads->ShowInterstitialAd();
    }
    EXPECT_THAT(Asked(), ElementsAre("show B", "show A"));
    EXPECT_EQ(rig.GetRuntime().preferences.GetString("primaryAdProvider"), "an");
}

TEST_F(Adverts, TheCounterShowsTheFirstOfferAndThenEveryThird) {
    Start();
    // With no cool-down the counter alone decides; offers 1, 3 and 6 are shown.
    ads->SetInterstitialAdCoolDownTime(0);
    ads->CreateAndLoadInterstitialAd();
    EXPECT_EQ(Offers(7), "+-+--+-");
    ads->ResetInterstitialAdCounter();
    EXPECT_EQ(Offers(1), "+");

    rig.Step();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Offer());
    // The offer after the reset was the first, so these two are the second and third.
    EXPECT_EQ(Offers(2), "-+") << "offers with no advert ready do not count";
}

TEST_F(Adverts, TheCoolDownRefusesAllForTwoMinutesAndHoldsTheCounterWhereItIsDue) {
    Start();
    ads->CreateAndLoadInterstitialAd();
    // The first show starts the cool-down. The third offer is due but refused, and the counter
    // waits there.
    EXPECT_EQ(Offers(4), "+---");
    Asked();
    rig.Wait(119.5F);
    EXPECT_EQ(Offers(1), "-");
    ads->ShowInterstitialAdInLobby();
    EXPECT_THAT(Asked(), IsEmpty());
    // Together the waits make 120 seconds, so the held offer goes through.
    rig.Wait(0.5F);
    EXPECT_EQ(Offers(2), "+-");
}

TEST_F(Adverts, TheLobbyOfferLoadsOrShowsAndLeavesTheCounterAlone) {
    Start();
    ads->ShowInterstitialAdInLobby();
    ads->ShowInterstitialAdInLobby();
    EXPECT_THAT(Asked(), ElementsAre("load B"));
    network.b.Succeed();
    ads->ShowInterstitialAdInLobby();
    ads->ShowInterstitialAdInLobby();
    EXPECT_THAT(Asked(), ElementsAre("show B"));
    // Waits out the cool-down from the lobby's show; the next offer is then still the counter's
    // first.
    rig.Wait(120);
    EXPECT_EQ(Offers(1), "+");
}

TEST_F(Adverts, TheCloseActionStaysUntilItIsClearedOrItsOwnerDies) {
    Start();
    ads->CreateAndLoadInterstitialAd();
    int closes = 0;
    const auto close = [&] {
        network.b.Close();
        rig.Step();
        return closes;
    };
    engine::GameObject& table = rig.GetRuntime().SceneRoot().AddChild("table");
    ads->SetInterstitialAdClosedAction(table, [&] { ++closes; });
    EXPECT_EQ(close(), 1);
    EXPECT_EQ(close(), 2);
    ads->ClearInterstitialAdClosedction();
    EXPECT_EQ(close(), 2);
    // Set again, so that it is the owner's death that silences it.
    ads->SetInterstitialAdClosedAction(table, [&] { ++closes; });
    table.DestroyImmediate();
    EXPECT_EQ(close(), 2);
}

TEST_F(Adverts, ReportsThatRaceWithFramesAllTakeEffectOnTheMainThread) {
    constexpr int kRounds = 300;
    Start();
    ads->CreateAndLoadInterstitialAd();
    std::vector<std::thread::id> closedOn;
    ads->SetInterstitialAdClosedAction(network,
                                       [&] { closedOn.push_back(std::this_thread::get_id()); });

    std::atomic<bool> isDone = false;
    // The reports are copied, because a new advert made on the main thread replaces those in the
    // slot. Each round ends with a loaded report, so the last state is not loading.
    const std::jthread reporter([&isDone, reports = network.b.reports] {
        for (int i = 0; i < kRounds; ++i) {
            reports.failed("no advert");
            reports.closed();
            reports.loaded();
        }
        isDone = true;
    });
    while (!isDone) {
        ads->ShowInterstitialAdInLobby();
        rig.Step();
    }
    // Takes in reports that arrived after the loop's last frame.
    rig.Step();
    EXPECT_EQ(closedOn, std::vector(kRounds, std::this_thread::get_id()));
    EXPECT_FALSE(ads->IsNetworkBInterstitialAdLoading());
}

}  // namespace
}  // namespace com::ravik::ad
