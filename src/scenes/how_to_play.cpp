/*
 * Builds the rules panel: a strip of equally wide pages that slides sideways in a scroll view, a
 * row of dots, and the buttons that turn the pages and close the panel. InfoViewController does
 * the paging, while Footer reads its position and its Next button every frame and brings the dots
 * and the Done button into line. The number of pages comes from PagesOf and sizes the strip, the
 * dots and the carousel alike, so another page needs no change here.
 */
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

constexpr Vec2 kPanelSize{1800, 980};
// A page is 1796 wide and exactly as high as an illustration, 672.
constexpr Vec2 kPageSize{kPanelSize.x - 4, kIllustrationSize.y};
constexpr float kMargin = 40;
constexpr float kFooterMiddle = 84;

/// Marks the page that the carousel shows, offers Done in place of Next on the last, and turns back
/// to the first when the panel reopens.
class Footer : public engine::Component {
public:
    Footer(InfoViewController& carousel, GameObject& dots, GameObject& done)
        : carousel_(carousel), dots_(dots), done_(done) {}

private:
    void OnEnable() override {
        if (carousel_->currentPosition > 0) carousel_->Open();
    }

    // Because it compares the state every frame, the carousel need not tell it when a page turns.
    void LateUpdate() override {
        for (int page = 0; page < dots_->ChildCount(); ++page) {
            // A dot's child index is its page number, so the dots object may hold nothing but
            // dots, and each needs an Image.
            dots_->Child(page).GetComponent<engine::Image>()->color =
                page == carousel_->currentPosition ? theme::kGold : theme::kRaised;
        }
        // Relies on the carousel to deactivate Next on the last page. Both buttons occupy the same
        // spot, so one of them has to be hidden whenever the other shows.
        done_->SetActive(!carousel_->nextButton->Object().IsActiveSelf());
    }

    engine::Handle<InfoViewController> carousel_;
    engine::Handle<GameObject> dots_;
    engine::Handle<GameObject> done_;
};

void AddWords(GameObject& sheet, const Page& page) {
    // 1796 - 760 - 140 = 896. The 3.5 margins are one to the left of the picture, one to the right
    // of the words, and one and a half between them.
    const float width = kPageSize.x - kIllustrationSize.x - 3.5F * kMargin;
    GameObject& column = sheet.AddChild(
        "Words", Placement::At(anchor::kRight, {-kMargin - width / 2, 0}, {width, 0}));
    column.AddComponent<engine::VerticalLayout>().spacing = 22;

    const Placement line = Centered({0, 0}, {width, 64});
    AddLabel(column, "Heading", line, page.heading,
             {.size = 48, .weight = engine::FontWeight::Bold, .align = Text::Align::Left});
    for (const std::string& paragraph : page.paragraphs) {
        Text& text = AddLabel(column, "Paragraph", line, paragraph, kProseStyle);
        text.align = Text::Align::Left;
        // Lets a long paragraph grow beyond the 64 of `line`; the column's layout then stacks the
        // next one below it.
        text.fitsHeight = true;
    }
}

engine::ScrollRect& AddPages(GameObject& panel, const std::vector<Page>& pages) {
    auto& view =
        panel.AddChild("Pages", Centered({0, 4}, kPageSize)).AddComponent<engine::ScrollRect>();
    // A drag could leave the strip between two pages, out of step with the dots and buttons. The
    // carousel alone is to move it.
    view.isUserScrollable = false;
    view.glideTime = 0.25F;
    view.content = view.Object().AddChild(
        "Strip", Centered({0, 0}, kPageSize * Vec2{static_cast<float>(pages.size()), 1}));

    // The middle of each sheet, measured from the strip's left edge: 898, 2694, 4490 and so on.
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

GameObject& AddDots(GameObject& panel, int pageCount) {
    GameObject& dots = panel.AddChild("Dots", Placement::At(anchor::kBottom, {0, kFooterMiddle}));
    for (int page = 0; page < pageCount; ++page) {
        // Centres the row for any count, with 44 between dots: five pages give -88, -44, 0, 44 and
        // 88.
        const auto x = static_cast<float>(22 * (2 * page + 1 - pageCount));
        AddImage(dots, "Dot", Centered({x, 0}, {22, 22}), art::Disc(11));
    }
    return dots;
}

/// `side` is -1 for the left corner and 1 for the right.
engine::Button& AddFooterButton(GameObject& panel, std::string name, float side, std::string text,
                                ButtonStyle style) {
    // Keeps the button's outer edge 40 inside the page. For a button 300 wide, x would be 748 - 40
    // = 708 and the edge at 858 of 898.
    const float x = side * ((kPageSize.x - theme::kButtonSize.x) / 2 - kMargin);
    return AddTextButton(panel, std::move(name),
                         Placement::At(anchor::kBottom, {x, kFooterMiddle}, theme::kButtonSize),
                         std::move(text), style);
}

}  // namespace

HowToPlay AddHowToPlay(GameObject& canvas, Game game) {
    // Indexed by the value of Game, so the titles must stay in the order of that enum.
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
    engine::Button& done = AddFooterButton(panel, "Done reading", 1, "Done", ButtonStyle::Primary);
    carousel.nextButton = AddFooterButton(panel, "Next page", 1, "Next", ButtonStyle::Primary);
    carousel.closeButton = AddCloseButton(panel, "Close how to play");
    panel.AddComponent<Footer>(carousel, AddDots(panel, carousel.elementCount), done.Object());

    OnClick(*carousel.prevButton, carousel, &InfoViewController::Previous);
    OnClick(*carousel.nextButton, carousel, &InfoViewController::Next);
    OnClick(*carousel.closeButton, carousel, &InfoViewController::Close);
    // Raises the close button's click instead of calling Close, so that whatever the scene adds to
    // that button also happens on Done.
    done.onClick.Add(carousel, [&carousel] { carousel.closeButton->onClick.Raise(); });
    return {panel, *carousel.closeButton};
}

}  // namespace scenes
