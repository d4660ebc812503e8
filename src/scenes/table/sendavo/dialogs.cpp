/*
 * Builds the dialogs of the Sendavo table and stores each in its field of the screen. `AddDialog`
 * makes the closed frame with its title and message; the offer and notice helpers build on it,
 * adding buttons or moving and resizing what it made. `AddDialogs` calls them all and decides
 * whether a dialog hangs from the middle room or from the whole canvas. The order of its calls
 * matters on the canvas, where a later child is drawn over an earlier one.
 */
#include <string>
#include <utility>

#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/shapes.h"
#include "scenes/table/sendavo/pieces.h"

namespace scenes {
namespace {

using com::ravik::ui::DialogView;
using engine::Text;

constexpr Vec2 kDialogSize{800, 400};
// Measured from the dialog's centre. With a height of 400 the lower edge is at -200, so a button
// 96 high spans -164 to -68 and leaves 36 units below it.
constexpr float kButtonRow = -116;
constexpr float kPairNoticeSeconds = 2;

/// It starts closed.
DialogView& AddDialog(GameObject& parent, std::string name, std::string title,
                      const Placement& placement = Centered({0, 0}, kDialogSize)) {
    GameObject& frame = AddPopupFrame(parent, std::move(name), placement);
    auto& dialog = frame.AddComponent<DialogView>();
    dialog.animator = AddPopupAnimator(frame);
    dialog.txtTitle = AddLabel(frame, "Title", Centered({0, 132}), std::move(title), kTitleStyle);
    // The message starts empty, 736 units wide, which leaves 32 on either side. Longer words
    // shrink to fit rather than spill over the frame.
    dialog.txtMessage = AddLabel(frame, "Message", Centered({0, 16}, {kDialogSize.x - 64, 120}), {},
                                 {.size = theme::kButtonText, .overflow = Text::Overflow::Shrink});
    frame.SetActive(false);
    return dialog;
}

/// Its buttons are named "<offer> yes" and "<offer> no". An offer comes up in nearly every round
/// and is seldom worth taking, so No has the gold.
DialogView& AddOffer(GameObject& middle, const std::string& offer, std::string title,
                     std::string yes) {
    DialogView& dialog = AddDialog(middle, offer + " offer", std::move(title));
    // The buttons are 280 wide and centred 160 to either side, so a gap of 40 is left between
    // them.
    dialog.btnNegetive =
        AddTextButton(dialog.Object(), offer + " no",
                      Centered({-160, kButtonRow}, theme::kButtonSize), "No", ButtonStyle::Primary);
    dialog.btnPositive =
        AddTextButton(dialog.Object(), offer + " yes",
                      Centered({160, kButtonRow}, theme::kButtonSize), std::move(yes));
    return dialog;
}

/// Its button is named "<subject> OK".
DialogView& AddNotice(GameObject& parent, const std::string& subject, std::string title) {
    DialogView& dialog = AddDialog(parent, subject + " notice", std::move(title));
    dialog.btnPositive =
        AddTextButton(dialog.Object(), subject + " OK",
                      Centered({0, kButtonRow}, theme::kButtonSize), "OK", ButtonStyle::Primary);
    return dialog;
}

/// It opens in the middle of a trick, so it keeps to a corner.
DialogView& AddPairNotice(GameObject& canvas) {
    // Measured to the notice's centre, so its right edge is 318 - 290 = 28 units from the
    // window's.
    DialogView& dialog = AddDialog(canvas, "Pair notice", {},
                                   Placement::At(anchor::kTopRight, {-318, -228}, {580, 160}));
    dialog.isAutoClose = true;
    dialog.timeWaitToClose = kPairNoticeSeconds;
    dialog.txtTitle->fontSize = 44;
    dialog.txtMessage->fontSize = theme::kBodyText;
    // Moves both labels from their centred places in `AddDialog` to two left-aligned rows. They
    // span -254 to 146 across, which leaves the right end of the frame to the button.
    for (const auto& [text, y] : {std::pair{dialog.txtTitle, 28}, {dialog.txtMessage, -28}}) {
        text->Object().Place(Centered({-54, y}, {400, 50}));
        text->align = Text::Align::Left;
    }
    dialog.btnPositive = AddIconButton(dialog.Object(), "Pair OK", anchor::kRight, {-80, 0},
                                       art::Icon::Check, ButtonStyle::Secondary);
    return dialog;
}

// Adds no button of its own, only the four avatars and the names of the two sides.
DialogView& AddGameOverNotice(GameObject& middle, SendavoScreen& screen) {
    DialogView& dialog = AddDialog(middle, "Game over notice", {});
    GameObject& frame = dialog.Object();
    dialog.txtTitle->fontSize = 76;
    dialog.txtTitle->Object().anchoredPosition.y = 120;
    // The pictures are written over existing entries, so the container must already hold at least
    // four.
    auto picture = screen.gameCompleteViewUserImages.begin();
    // From left to right the first two pictures stand over "Us" and the last two over "Them": -198
    // is midway between -274 and -122. Whoever fills them in has to keep to that order.
    for (const float x : {-274.0F, -122.0F, 122.0F, 274.0F}) {
        *picture++ = AddImage(frame, "Avatar", Centered({x, -30}, theme::kAvatarSize), {});
    }
    AddLabel(frame, "Side", Centered({-198, -142}), "Us", {.color = theme::kQuiet});
    AddLabel(frame, "Side", Centered({198, -142}), "Them", {.color = theme::kQuiet});
    return dialog;
}

}  // namespace

void AddDialogs(const Table& table, SendavoScreen& screen) {
    screen.doubleView = AddOffer(table.middle, "Double", "Double the stakes?", "Double");
    screen.redoubleView = AddOffer(table.middle, "Redouble", "Redouble the stakes?", "Redouble");
    screen.singleHandView =
        AddOffer(table.middle, "Single hand", "Win every trick alone?", "Play alone");
    screen.invalidDistribution = AddNotice(table.middle, "Redeal", "Dealing again");
    screen.gameOverAlert = AddGameOverNotice(table.middle, screen);
    screen.trumpAlertView = AddPairNotice(table.canvas);

    // The pane has to be added before the round's notice, or it would dim the notice along with
    // the table.
    screen.imgGlassPane = AddDimLayer(table.canvas, "Glass");
    screen.roundOverAlert = AddNotice(table.canvas, "Round", "Round over");
    screen.roundOverAlert->txtMessage->fontSize = 48;
}

}  // namespace scenes
