/*
 * Creates the advert manager and its two networks on one object, and supplies the functions with
 * which a network builds what it shows. The configuration is handed over once, at setup, while the
 * views are built later, when a network calls the function that it was given. The networks share
 * the banner, but each has its own pitch for the full-page advert, whose close button reports back
 * to the network that the page was built for.
 */
#include "scenes/house_adverts.h"

#include <array>

#include "app/ad_controller.h"
#include "app/house_network.h"
#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "engine/widgets/canvas.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/shapes.h"

namespace scenes {
namespace {

// The banner's order is below the full page's, and both are below the console's 100.
constexpr int kBannerOrder = 50;
constexpr int kInterstitialOrder = 60;

struct Pitch {
    const char* headline;
    const char* line;
    // From left to right, named by rank and suit initial as art::CardFace expects.
    std::array<const char*, 3> cards;
};

constexpr Pitch kNetworkAPitch{"Have you tried Sendavo?",
                               "Bid with a partner, and keep your trump a secret.",
                               {"9D", "JD", "AD"}};
constexpr Pitch kNetworkBPitch{"Have you tried Ostrane?",
                               "Five rounds, spades are trump, and every trick counts.",
                               {"10S", "QS", "KS"}};

/// Keeps its object a number of density-independent points high, whatever the window's size.
class HeightInPoints : public engine::Widget {
public:
    explicit HeightInPoints(int points) : points_(points) {}

private:
    void Layout() override {
        const engine::Runtime& runtime = GetRuntime();
        // Points times density gives pixels, and dividing by the canvas's pixels per unit gives
        // canvas units. For 50 points at density 2 and 1.25 pixels per unit that is 50 × 2 / 1.25
        // = 80. The result depends on the current screen size, so it is worked out anew in each
        // layout and not once in the constructor.
        Object().sizeDelta.y = points_ * runtime.ports.device.DisplayDensity() /
                               engine::Canvas::PixelsPerUnit(runtime.MainCamera().screenSize);
    }

    float points_;
};

void AddOpaqueGround(GameObject& object, Color color) {
    object.AddComponent<engine::Image>(engine::Sprite(), color).catchesPointer = true;
}

GameObject& AddBanner(GameObject& parent, int height) {
    GameObject& canvas = engine::Canvas::Create(parent, "Banner advert", kBannerOrder);
    // Both anchors lie on the bottom edge, so the width follows the canvas and `sizeDelta.y` is
    // the whole height, which HeightInPoints sets.
    GameObject& strip = canvas.AddChild("Strip", {.anchorMin = anchor::kBottomLeft,
                                                  .anchorMax = anchor::kBottomRight,
                                                  .pivot = anchor::kBottom});
    strip.AddComponent<HeightInPoints>(height);
    AddOpaqueGround(strip, theme::kInk);
    AddLabel(strip, "Slogan", Placement::Fill(),
             "Advert  ·  Card Table: three games, and always a free seat",
             {.size = theme::kSmallText, .color = theme::kGold});
    return canvas;
}

GameObject& AddInterstitial(GameObject& parent, const Pitch& pitch, HouseNetwork& network) {
    GameObject& canvas = engine::Canvas::Create(parent, "Advert", kInterstitialOrder);
    GameObject& page = canvas.AddChild("Page", Placement::Fill());
    AddOpaqueGround(page, theme::kInk);
    AddImage(page, "Glow", Centered({0, 130}, {1300, 900}), art::Glow(),
             theme::kGold.WithAlpha(0.2F));
    // Fans the cards out: sides -1, 0 and 1 give x offsets of -220, 0 and 220 and rotations of 14,
    // 0 and -14, with the middle card 30 higher. `side + 1` is the index, 0 to 2.
    for (int side = -1; side <= 1; ++side) {
        const Vec2 offset{side * 220, side == 0 ? 170 : 140};
        AddCardPicture(page, art::CardFace(pitch.cards.at(side + 1)), offset, 1.4F, -14.0F * side);
    }
    AddLabel(page, "Headline", Centered({0, -220}), pitch.headline,
             {.size = 84, .color = theme::kGold, .weight = engine::FontWeight::Bold});
    AddLabel(page, "Line", Centered({0, -320}, {1400, 60}), pitch.line, kProseStyle);
    AddLabel(page, "Caption", Placement::At(anchor::kTopLeft, {110, -80}), "Advert", kCaptionStyle);
    OnClick(AddIconButton(page, "Close advert", anchor::kTopRight, {-80, -80}, art::Icon::Close,
                          ButtonStyle::Primary),
            network, &HouseNetwork::CloseInterstitial);
    return canvas;
}

HouseNetwork& AddNetwork(GameObject& object, const AppConfig::Network& config, const Pitch& pitch) {
    auto& network = object.AddComponent<HouseNetwork>();
    network.loadSeconds = config.loadSeconds;
    network.failsToLoad = config.failsToLoad;
    network.bannerView = AddBanner;
    // The network is captured by reference, since the function is stored in that same network, and
    // the pitch by value. The return type is spelled out because the lambda would otherwise try to
    // return the object by value.
    network.interstitialView = [&network, pitch](GameObject& parent) -> GameObject& {
        return AddInterstitial(parent, pitch, network);
    };
    return network;
}

}  // namespace

void AddAdverts(GameObject& root, const AppConfig::Adverts& config) {
    GameObject& object = root.AddChild("AdController");
    auto& adverts = object.AddComponent<com::ravik::ad::AdController>();
    adverts.isAdActive = config.enabled;
    adverts.isBannerAdActive = config.banner;
    adverts.isInterstitialAdActive = config.interstitial;
    // These flags go to the manager; both networks are created below whatever they say.
    adverts.isNetworkAEnabled = config.networkA.enabled;
    adverts.isNetworkBEnabled = config.networkB.enabled;
    adverts.NETWORK_A_BANNER_AD_ID = config.bannerPlacement;
    adverts.NETWORK_A_INTERSTITIAL_AD_ID = config.interstitialPlacement;
    adverts.testDevice = config.testDevice;
    adverts.networkA = AddNetwork(object, config.networkA, kNetworkAPitch);
    adverts.networkB = AddNetwork(object, config.networkB, kNetworkBPitch);
}

}  // namespace scenes
