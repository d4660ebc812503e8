/*
 * Simulates an advert network inside the app. Load waits loadSeconds through the component's
 * Invoke, then reports success or failure; Show places a view under the host, and closing removes
 * it and reports again. The network remembers the interstitial on show, so that its close button
 * and the back key reach the same advert.
 */
#include "app/house_network.h"

#include <thread>
#include <utility>

#include "app/kept_instance.h"

namespace {

// Joining at once means the report has finished before the caller goes on. A report that waited
// for the calling thread would therefore never return.
void ReportFromAnotherThread(const engine::Action& report) { std::thread(report).join(); }

}  // namespace

class HouseNetwork::HouseAdvert final : public engine::Advert, public engine::Tracked {
public:
    enum class Form { Banner, Interstitial };

    HouseAdvert(HouseNetwork& network, Form form, engine::GameObject& host, engine::Prefab look,
                engine::AdvertReports reports)
        : network_(network),
          form_(form),
          host_(host),
          look_(std::move(look)),
          reports_(std::move(reports)) {}

    // Hiding rather than closing removes the view without sending a closed report.
    ~HouseAdvert() override { Hide(); }

    void Load() override {
        // The advert may be destroyed during the wait; its handle then tests false and the
        // callback does nothing.
        network_->Invoke(network_->loadSeconds, [self = engine::Handle<HouseAdvert>(*this)] {
            if (self) self->FinishLoading();
        });
    }

    bool IsReady() const override { return isReady_; }

    void Show() override {
        // Readiness is used up by showing, so a second Show does nothing until another Load
        // succeeds.
        if (!std::exchange(isReady_, false)) return;
        view_ = host_->Instantiate(look_);
        // Banners are not recorded, so the back key cannot close them.
        if (form_ == Form::Interstitial) network_->shownInterstitial_ = *this;
    }

    void Close() {
        Hide();
        ReportFromAnotherThread(reports_.closed);
    }

private:
    void FinishLoading() {
        isReady_ = !network_->failsToLoad;
        if (isReady_) return ReportFromAnotherThread(reports_.loaded);
        // The failed report takes a reason, so it is wrapped to fit an action without arguments.
        // Capturing this is sound because the thread is joined before the call returns.
        ReportFromAnotherThread([this] { reports_.failed("the network has no advert to show"); });
    }

    void Hide() {
        if (view_) view_->Destroy();
    }

    engine::Handle<HouseNetwork> network_;
    Form form_;
    engine::Handle<engine::GameObject> host_;
    engine::Prefab look_;
    engine::AdvertReports reports_;
    engine::Handle<engine::GameObject> view_;
    bool isReady_ = false;
};

// Starting early means updating early, and so taking the back key before the scene sees it.
HouseNetwork::HouseNetwork() { startOrder = kManagerStartOrder; }

void HouseNetwork::Update() {
    // The order of the tests matters: the key is taken only while an interstitial is up, and is
    // otherwise left for the scene.
    if (shownInterstitial_ && GetRuntime().input.TakeBackKey()) CloseInterstitial();
}

void HouseNetwork::CloseInterstitial() {
    // The handle is emptied before Close, so a repeated request finds nothing and sends no second
    // report.
    if (const auto shown = std::exchange(shownInterstitial_, nullptr)) shown->Close();
}

std::unique_ptr<engine::Advert> HouseNetwork::CreateBanner(const std::string& /*placement*/,
                                                           int height, engine::GameObject& host,
                                                           engine::AdvertReports reports) {
    // Fixes the height so that the view fits a prefab, which receives just the parent. The view
    // function is copied, so replacing bannerView later does not alter this banner.
    const auto look = [ view = bannerView, height ](engine::GameObject & parent) -> auto& {
        return view(parent, height);
    };
    return std::make_unique<HouseAdvert>(*this, HouseAdvert::Form::Banner, host, look,
                                         std::move(reports));
}

std::unique_ptr<engine::Advert> HouseNetwork::CreateInterstitial(const std::string& /*placement*/,
                                                                 engine::GameObject& host,
                                                                 engine::AdvertReports reports) {
    return std::make_unique<HouseAdvert>(*this, HouseAdvert::Form::Interstitial, host,
                                         interstitialView, std::move(reports));
}

std::unique_ptr<engine::Advert> HouseNetwork::CreateInterstitial(engine::AdvertReports reports) {
    // This form is given no host, so the advert appears under the network's own object.
    return CreateInterstitial("", Object(), std::move(reports));
}
