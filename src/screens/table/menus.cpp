/*
 * Opens and closes the table's panels and drives the animated menu. Update hands the back key to
 * OnClickBackButton, which closes one panel or else opens the menu. Panels are plain objects that
 * ShowPanel switches together with the dim layer, while the animated menu is tracked by the
 * animator's isMenuOpen flag, which AnimateMenu writes and the back button reads.
 */
#include "engine/runtime.h"
#include "screens/table_screen.h"

namespace com::ravik::cardgames::screens {
namespace {

constexpr const char* kIsMenuOpen = "isMenuOpen";

}  // namespace

void TableScreen::Update() {
    if (isCatchBackButton && GetRuntime().input.IsBackKeyDown()) OnClickBackButton();
}

void TableScreen::OnClickBackButton() {
    // One press closes one panel: the menu before the settings, the settings before the tutorial.
    // When the last branch opens the menu, IsPanelOpen is true afterwards, so OnClickDim is not
    // run.
    if (goMenuView->IsActiveSelf()) {
        HideMenuView();
    } else if (goSettingsView->IsActiveSelf()) {
        HideSettingsView();
    } else if (goTutorialView->IsActiveSelf()) {
        HideTutorialView();
    } else {
        ShowMenuView();
    }
    // A menu that was opened through the animator has switched its buttons off.
    if (animator->GetBool(kIsMenuOpen) && !IsPanelOpen()) OnClickDim();
}

bool TableScreen::IsPanelOpen() const {
    return goMenuView->IsActiveSelf() || goSettingsView->IsActiveSelf() ||
           goTutorialView->IsActiveSelf();
}

void TableScreen::ShowPanel(engine::GameObject& panel, bool isShown) {
    dimObject->SetActive(isShown);
    panel.SetActive(isShown);
}

void TableScreen::ShowTutorialView() {
    // The dim layer is not touched, since opening the menu has already switched it on.
    goMenuView->SetActive(false);
    goTutorialView->SetActive(true);
}

void TableScreen::AnimateMenu(const std::string& trigger, bool isOpen) {
    animator->SetTrigger(trigger);
    animator->SetBool(kIsMenuOpen, isOpen);
}

void TableScreen::EnableMenuButtons(bool isEnabled) {
    settingsButton->interactable = isEnabled;
    navigationButton->interactable = isEnabled;
}

void TableScreen::OnClickCloseMenu() { AnimateMenu(kCloseMenuTrigger, false); }

// Unlike OnClickCloseMenu, it also gives back the two menu buttons and the dragging of cards.
void TableScreen::OnClickDim() {
    EnableMenuButtons(true);
    tableView->SetDragEnabled(true);
    AnimateMenu(kCloseMenuTrigger, false);
}

void TableScreen::OnClickOpenMenu(const std::string& trigger) { AnimateMenu(trigger, true); }

void TableScreen::OnClickOpenSubMenu(const std::string& subMenuTrigger) {
    animator->SetTrigger("secondaryOpen");
    animator->SetTrigger(subMenuTrigger);
}

void TableScreen::ShowExitDialog(bool /*flag*/) {
    if (navigationButton->interactable) animator->SetTrigger("backKey");
}

}  // namespace com::ravik::cardgames::screens
