#include "scenes/how_to_play.h"

#include <utility>

#include "engine/widgets/scroll_rect.h"
#include "scenes/how_to_play/pages.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/shapes.h"
#include "ui/info_view_controller.h"

namespace scenes {
namespace {

using engine::Text;
using how_to_play::kIllustrationSize;
using how_to_play::Page;

constexpr Vec2 kPanelSize{1720, 940};
constexpr Vec2 kPageSize{kPanelSize.x - 4, kIllustrationSize.y};
constexpr float kMargin = 40;
constexpr float kFooterMiddle = 84;

/// Marks the page that the carousel shows, and turns back to the first when the panel reopens.
class PageDots : public engine::Component {
public:
    explicit PageDots(InfoViewController& carousel) : carousel_(carousel) {}

private:
    void OnEnable() override {
        if (carousel_->currentPosition > 0) carousel_->Open();
    }

    void LateUpdate() override {
        for (int page = 0; page < Object().ChildCount(); ++page) {
            Object().Child(page).GetComponent<engine::Image>()->color =
                page == carousel_->currentPosition ? theme::kGold : theme::kRaised;
        }
    }

    engine::Handle<InfoViewController> carousel_;
};

void AddWords(GameObject& sheet, const Page& page) {
    const float width = kPageSize.x - kIllustrationSize.x - 3.5F * kMargin;
    GameObject& column = sheet.AddChild(
        "Words", Placement::At(anchor::kRight, {-kMargin - width / 2, 0}, {width, 0}));
    column.AddComponent<engine::VerticalLayout>().spacing = 22;

    const Placement line = Centered({0, 0}, {width, 64});
    AddLabel(column, "Heading", line, page.heading,
             {.size = 48, .weight = engine::FontWeight::Bold, .align = Text::Align::Left});
    for (const std::string& paragraph : page.paragraphs) {
        Text& text = AddLabel(column, "Paragraph", line, paragraph, kProseStyle);
        text.fontSize = 34;
        text.align = Text::Align::Left;
        text.fitsHeight = true;
    }
}

engine::ScrollRect& AddPages(GameObject& panel, const std::vector<Page>& pages) {
    auto& view =
        panel.AddChild("Pages", Centered({0, 6}, kPageSize)).AddComponent<engine::ScrollRect>();
    view.isUserScrollable = false;
    view.glideTime = 0.25F;
    view.content = view.Object().AddChild(
        "Strip", Centered({0, 0}, kPageSize * Vec2{static_cast<float>(pages.size()), 1}));

    float x = kPageSize.x / 2;
    for (const Page& page : pages) {
        GameObject& sheet =
            view.content->AddChild("Page", Placement::At(anchor::kLeft, {x, 0}, kPageSize));
        const Placement picture =
            Placement::At(anchor::kLeft, {kMargin + kIllustrationSize.x / 2, 0}, kIllustrationSize);
        page.illustration(AddPanel(sheet, "Illustration", picture, theme::kFelt, 28).Object());
        AddWords(sheet, page);
        x += kPageSize.x;
    }
    return view;
}

void AddDots(GameObject& panel, InfoViewController& carousel) {
    GameObject& dots = panel.AddChild("Dots", Placement::At(anchor::kBottom, {0, kFooterMiddle}));
    for (int page = 0; page < carousel.elementCount; ++page) {
        const auto x = static_cast<float>(22 * (2 * page + 1 - carousel.elementCount));
        AddImage(dots, "Dot", Centered({x, 0}, {22, 22}), art::Disc(11));
    }
    dots.AddComponent<PageDots>(carousel);
}

/// `side` is -1 for the left corner and 1 for the right.
engine::Button& AddFooterButton(GameObject& panel, std::string name, float side, std::string text,
                                ButtonStyle style) {
    const float x = side * ((kPageSize.x - theme::kButtonSize.x) / 2 - kMargin);
    return AddTextButton(panel, std::move(name),
                         Placement::At(anchor::kBottom, {x, kFooterMiddle}, theme::kButtonSize),
                         std::move(text), style);
}

}  // namespace

HowToPlay AddHowToPlay(GameObject& canvas, Game game) {
    constexpr const char* kTitles[] = {"How to play Sendavo", "How to play Vornel",
                                       "How to play Ostrane"};
    GameObject& panel =
        AddTitledPanel(canvas, "How to play panel", kPanelSize, kTitles[static_cast<int>(game)]);
    const std::vector<Page> pages = how_to_play::PagesOf(game);

    auto& carousel = panel.AddComponent<InfoViewController>();
    carousel.elementCount = static_cast<int>(pages.size());
    carousel.scrollRect = AddPages(panel, pages);
    carousel.prevButton =
        AddFooterButton(panel, "Previous page", -1, "Back", ButtonStyle::Secondary);
    carousel.nextButton = AddFooterButton(panel, "Next page", 1, "Next", ButtonStyle::Primary);
    carousel.closeButton = AddCloseButton(panel, "Close how to play");
    AddDots(panel, carousel);

    OnClick(*carousel.prevButton, carousel, &InfoViewController::Previous);
    OnClick(*carousel.nextButton, carousel, &InfoViewController::Next);
    OnClick(*carousel.closeButton, carousel, &InfoViewController::Close);
    return {panel, *carousel.closeButton};
}

}  // namespace scenes
