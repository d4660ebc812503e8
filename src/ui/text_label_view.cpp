/*
 * Colours the `Image` of its own object, and does nothing if there is none.
 */
#include "ui/text_label_view.h"

#include "engine/widgets/image.h"

namespace com::ravik::ui {

void TextLabelView::SetBackGroundColor(engine::Color color) {
    if (auto* background = Object().GetComponent<engine::Image>()) background->color = color;
}

}  // namespace com::ravik::ui
