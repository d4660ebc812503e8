#pragma once

#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/selectable.h"

/// The How to play carousel. It offers its close button only once the user has paged to the end,
/// now or in an earlier run. The scene binds the buttons to the operations.
class InfoViewController : public engine::Component {
public:
    /// The preference that is 1 once the user has paged to the end on this device.
    static constexpr const char* kKeyIsOpened = "isInfoViewOpened";

    void Next();
    void Previous();
    void Open();
    void Close();

    /// The number of pages.
    int elementCount = 1;
    int currentPosition = 0;
    /// The scroll step from one page to the next.
    float deltaX = 0;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::Button> nextButton;
    engine::Handle<engine::Button> prevButton;
    engine::Handle<engine::Button> closeButton;
    bool isInfoViewOpened = false;

private:
    void Start() override;

    void ShowPage(int page);
};
