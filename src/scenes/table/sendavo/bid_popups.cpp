/*
 * Builds the two pop-ups of the auction: one to bid with a slider, step buttons and a pass, the
 * other to choose the trump from five cards. Their components receive the controls here and do the
 * rest themselves. The lines of text that depend on the game are written by Commentary, which asks
 * the controller for the current record each time it is enabled and passes it to a plain function.
 */
#include <fmt/core.h>

#include <string>

#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/shapes.h"
#include "scenes/table/sendavo/pieces.h"

namespace scenes {
namespace {

using com::ravik::cardgames::sendavo::views::BidView;
using com::ravik::cardgames::views::TrumpSelectView;
using engine::Button;
using Record = com::ravik::cardgames::sendavo::GameDataOffline;

constexpr int kLowestBid = 16;
constexpr int kHighestBid = 28;
constexpr float kSliderRow = -22;
constexpr float kButtonRow = -146;
constexpr TextStyle kPromptStyle{.size = theme::kButtonText, .color = theme::kQuiet};

/// Writes its label from the record whenever its pop-up opens.
class Commentary : public engine::Component {
public:
    using Words = std::string (*)(const Record&);

    // The controller is kept by reference, so it has to outlive the pop-up.
    Commentary(const SendavoController& controller, Words words)
        : controller_(controller), words_(words) {}

private:
    // Reads the record afresh at each opening, since the bids change between them. Without a
    // record the label keeps what it had, which is empty at first. The component has to sit on the
    // same object as the text it writes.
    void OnEnable() override {
        const Record* game = controller_.GetGameData();
        if (game) Object().GetComponent<engine::Text>()->text = words_(*game);
    }

    const SendavoController& controller_;
    Words words_;
};

/// Who has bid how much, and whether matching it is enough.
std::string BidPrompt(const Record& game) {
    // While the base player is the user, matching the highest bid is enough; otherwise it has to
    // be raised.
    const bool mayMatch = game.baseBiddingPlayer == game.userSeatNo;
    const int highest = game.currentMaxBidValue;
    if (mayMatch && highest == Record::BID_MIN) return "Your bid";

    int bidder = game.baseBiddingPlayer;
    // The loop runs only if the user may match, and looks for the seat that holds the highest bid:
    // with a highest of 18 and 18 at seat 2, the text names seat 2 and ends in "match, raise or
    // pass". If several seats hold it, the last one counts. When the user may not match, the base
    // player is named instead.
    for (int seat = 0; mayMatch && seat < game.seatCount; ++seat) {
        if (game.GetCurrentBid(seat) == highest) bidder = seat;
    }
    return fmt::format("{} bid {}: {}", game.GetDisplayNameFromUserPresp(bidder), highest,
                       mayMatch ? "match, raise or pass" : "raise or pass");
}

std::string TrumpNote(const Record& game) {
    return fmt::format("You won with {}. The trump is hidden until asked for.", game.bidValue);
}

engine::Slider& AddSlider(GameObject& frame) {
    GameObject& object =
        frame.AddChild("Bid slider", Centered({0, kSliderRow}, {420, theme::kTapSize}));
    // Stretches from the left edge to the right and adds 14 to the width, so the bar is 434 long
    // on a slider of 420. The extra 7 at each end is the radius of its rounded corners. Track and
    // fill start from this same placement.
    const Placement bar{
        .anchorMin = anchor::kLeft, .anchorMax = anchor::kRight, .sizeDelta = {14, 14}};
    auto& slider = object.AddComponent<engine::Slider>();
    slider.wholeNumbers = true;
    AddPanel(object, "Track", bar, theme::kRaised, 7);
    // The fill is added after the track so that it lies over it, and the handle comes after both.
    slider.fill = AddPanel(object, "Fill", bar, theme::kGold, 7).Object();
    // The knob is taken by a square as large as any other control, around the disc that shows.
    GameObject& handle = object.AddChild("Handle", Centered({0, 0}, Vec2{theme::kTapSize}));
    AddImage(handle, "Knob", Centered({0, 0}, {56, 56}), art::Disc(28), theme::kGold);
    slider.handle = handle;
    return slider;
}

BidView& AddBidPopup(GameObject& middle, const SendavoController& controller) {
    GameObject& frame = AddPopupFrame(middle, "Bid pop-up", Centered({0, 0}, {800, 456}));
    // Every round asks the user for a bid.
    frame.readsAheadWhileHidden = true;
    auto& view = frame.AddComponent<BidView>();
    view.animator = AddPopupAnimator(frame);
    // The same limits the slider has to work within are given to the view, not to the slider,
    // which knows only that its numbers are whole.
    view.minValue = kLowestBid;
    view.maxValue = kHighestBid;
    AddLabel(frame, "Title", Centered({0, 178}), {}, kPromptStyle)
        .Object()
        .AddComponent<Commentary>(controller, BidPrompt);
    view.txtValue = AddLabel(frame, "Value", Centered({0, 84}), {},
                             {.size = 120, .weight = engine::FontWeight::Bold});
    view.slider = AddSlider(frame);
    view.btnDec = AddIconButton(frame, "Bid less", anchor::kCenter, {-306, kSliderRow},
                                art::Icon::Minus, ButtonStyle::Secondary);
    view.btnInc = AddIconButton(frame, "Bid more", anchor::kCenter, {306, kSliderRow},
                                art::Icon::Plus, ButtonStyle::Secondary);
    view.btnPass =
        AddTextButton(frame, "Pass", Centered({-160, kButtonRow}, theme::kButtonSize), "Pass");
    view.btnBid = AddTextButton(frame, "Bid", Centered({160, kButtonRow}, theme::kButtonSize),
                                "Bid", ButtonStyle::Primary);
    return view;
}

TrumpSelectView& AddTrumpSelector(GameObject& middle, const SendavoController& controller) {
    GameObject& frame = AddPopupFrame(middle, "Trump selector", Centered({0, 0}, {960, 420}));
    auto& view = frame.AddComponent<TrumpSelectView>();
    view.animator = AddPopupAnimator(frame);
    AddLabel(frame, "Title", Centered({0, 152}), "Choose the trump", kTitleStyle);
    AddLabel(frame, "Note", Centered({0, -166}), {}, kCaptionStyle)
        .Object()
        .AddComponent<Commentary>(controller, TrumpNote);

    // The type picks both the picture and the column, with type 2 in the middle: type 0 is at 176
    // * -2 = -352 and type 4 at 352. The frame and the card's name are all that differ from a
    // plain picture until MakeButton makes it clickable.
    const auto add = [&](int type, const char* name) -> Button& {
        const Vec2 offset{176 * (type - 2), -12};
        GameObject& card = AddCardPicture(frame, art::TrumpFaces().at(type), offset, 0.7F).Object();
        card.name = name;
        return MakeButton(card);
    };
    // The numbers are positions in art::TrumpFaces, so a change of order there has to be repeated
    // here, or a button would show one trump and choose another.
    view.trumpDiamondsButton = add(0, "Trump diamonds");
    view.trumpClubsButton = add(1, "Trump clubs");
    view.trumpHeartsButton = add(2, "Trump hearts");
    view.trumpSpadesButton = add(3, "Trump spades");
    view.trump7thButton = add(4, "Trump 7th");
    // The selector is switched off once it is complete, so its note is written when it is next
    // enabled, with the winning bid of that moment.
    frame.SetActive(false);
    return view;
}

}  // namespace

void AddBidPopups(const Table& table, SendavoScreen& screen, const SendavoController& controller) {
    screen.bidView = AddBidPopup(table.middle, controller);
    screen.trumpSelectView = AddTrumpSelector(table.middle, controller);
}

}  // namespace scenes
