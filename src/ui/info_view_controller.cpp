/*
 * Pages a carousel by writing its scroll position and showing the buttons that fit the page.
 * `Start` loads the preference and works out the scroll step, and page changes then go through
 * `ShowPage`.
 */
#include "ui/info_view_controller.h"

#include <algorithm>

#include "engine/runtime.h"

void InfoViewController::Start() {
    isInfoViewOpened = GetRuntime().preferences.GetInt(kKeyIsOpened) == 1;
    // Five pages give a step of 0.25, which puts the last one at 1. With a single page the divisor
    // is held at 1.
    deltaX = 1 / static_cast<float>(std::max(1, elementCount - 1));
    ShowPage(0);
}

void InfoViewController::Next() {
    const int lastPage = elementCount - 1;
    if (currentPosition >= lastPage) return;
    // Recorded before the last page is shown, so that its close button appears at once.
    if (currentPosition + 1 == lastPage && !isInfoViewOpened) {
        isInfoViewOpened = true;
        GetRuntime().preferences.SetInt(kKeyIsOpened, 1);
    }
    ShowPage(currentPosition + 1);
}

void InfoViewController::Previous() {
    if (currentPosition > 0) ShowPage(currentPosition - 1);
}

void InfoViewController::Open() {
    ShowPage(0);
    Object().SetActive(true);
}

void InfoViewController::Close() { Object().SetActive(false); }

void InfoViewController::ShowPage(int page) {
    currentPosition = page;
    scrollRect->SetHorizontalPosition(static_cast<float>(page) * deltaX);
    prevButton->Object().SetActive(page > 0);
    nextButton->Object().SetActive(page < elementCount - 1);
    closeButton->Object().SetActive(isInfoViewOpened);
}
