#pragma once

#include <string>

#include "engine/widgets/selectable.h"
#include "engine/widgets/text.h"
#include "ui/base_popup_view.h"

namespace com::ravik::ui {

/// A pop-up with a title, a message and up to two buttons, which its user binds.
class DialogView : public BasePopupView {
public:
    using BasePopupView::Open;
    void Open(const std::string& message);
    void Open(const std::string& title, const std::string& message);
    void SetTitle(const std::string& title) { txtTitle->text = title; }
    void SetMessage(const std::string& msg) { txtMessage->text = msg; }

    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Text> txtMessage;
    engine::Handle<engine::Button> btnPositive;
    engine::Handle<engine::Button> btnNegetive;
};

}  // namespace com::ravik::ui
