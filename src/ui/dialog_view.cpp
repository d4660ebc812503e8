/*
 * Sets the texts first and then shows the pop-up through the inherited `Open`.
 */
#include "ui/dialog_view.h"

namespace com::ravik::ui {

void DialogView::Open(const std::string& message) {
    SetMessage(message);
    Open();
}

void DialogView::Open(const std::string& title, const std::string& message) {
    SetTitle(title);
    Open(message);
}

}  // namespace com::ravik::ui
