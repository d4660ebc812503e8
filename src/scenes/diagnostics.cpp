/*
 * Builds up to three independent aids from the configuration: a console panel, a component that is
 * given the address of the remote settings, and a connection probe. The console has a scrolling
 * log above a command row, and the builders of both store their widgets in the one ScreenConsole.
 * Their places are computed from the panel's size, the margin and the tap size, so the parts move
 * together when one of these changes.
 */
#include "scenes/diagnostics.h"

#include "app/internet_check.h"
#include "app/remote_config.h"
#include "app/screen_console.h"
#include "engine/widgets/canvas.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/shapes.h"

namespace scenes {
namespace {

using com::commons::utils::ScreenConsole;
using engine::Text;

// Higher than the 50 and 60 of the advert canvases.
constexpr int kConsoleOrder = 100;
constexpr Vec2 kConsoleSize{760, 440};
constexpr float kMargin = 20;
constexpr float kRunWidth = 140;
constexpr float kInnerWidth = kConsoleSize.x - 2 * kMargin;
// The middle of the bottom row, measured up from the panel's lower edge.
constexpr float kRowY = kMargin + theme::kTapSize / 2;

constexpr TextStyle kLogStyle{.size = theme::kSmallText,
                              .weight = engine::FontWeight::Regular,
                              .align = Text::Align::Left,
                              .overflow = Text::Overflow::Wrap};

void AddLogView(GameObject& panel, ScreenConsole& console) {
    // The three margins are above the log, between it and the command row, and below the row. With
    // a tap size of 80, the log would get 440 - 80 - 60 = 300.
    const float height = kConsoleSize.y - theme::kTapSize - 3 * kMargin;
    GameObject& view = panel.AddChild(
        "Log view", Placement::At(anchor::kTop, {0, -kMargin - height / 2}, {kInnerWidth, height}));
    Text& log = AddLabel(view, "Log", Centered({0, 0}, {kInnerWidth, 0}), "", kLogStyle);
    log.verticalAlign = Text::VerticalAlign::Top;
    // The label starts with no height and grows with its text at a fixed width of 720, so a long
    // log becomes taller than the view and can be scrolled.
    log.fitsHeight = true;
    console.txtLog = log;
    console.srScrollRect = view.AddComponent<engine::ScrollRect>();
    console.srScrollRect->content = log.Object();
}

void AddCommandRow(GameObject& panel, ScreenConsole& console) {
    // 720 - 140 - 20 leaves 560 for the box. It spans 20 to 580 and the button 600 to 740, one
    // margin apart.
    const Vec2 size{kInnerWidth - kRunWidth - kMargin, theme::kTapSize};
    GameObject& box =
        AddPanel(panel, "Command",
                 Placement::At(anchor::kBottomLeft, {kMargin + size.x / 2, kRowY}, size),
                 theme::kRaised, theme::kButtonRadius)
            .Object();
    TextStyle style = kLogStyle;
    style.overflow = Text::Overflow::Shrink;
    auto& field = box.AddComponent<engine::InputField>();
    field.label = AddLabel(box, "Typed", Placement::Fill({kMargin, 0}), "", style);
    // The typed text has its label by now, so the quieter colour goes to the placeholder alone.
    style.color = theme::kQuiet;
    field.placeholder =
        AddLabel(box, "Commands", Placement::Fill({kMargin, 0}), "cls, clr or scrl end", style)
            .Object();
    field.onSubmit.Add(console, [&console] { console.OnClickExecuteCommandHandler(); });

    console.ifInputCommand = field;
    console.btnExecuteCommand =
        AddTextButton(panel, "Run command",
                      Placement::At(anchor::kBottomRight, {-kMargin - kRunWidth / 2, kRowY},
                                    {kRunWidth, theme::kTapSize}),
                      "Run");
}

void AddConsole(GameObject& root) {
    GameObject& canvas = engine::Canvas::Create(root, "Console", kConsoleOrder);
    auto& console = canvas.AddComponent<ScreenConsole>();
    console.isDontDestroyOnLoad = true;
    // Clear of the corner, where the tables have their menu button.
    const Vec2 centre = (kConsoleSize / 2.0F + Vec2{160, kMargin}) * Vec2{1, -1};
    // The centre comes to {540, -240}, which puts the panel's left edge at 160 and its top 20
    // below the canvas's.
    engine::Image& panel =
        AddPanel(canvas, "Console panel", Placement::At(anchor::kTopLeft, centre, kConsoleSize),
                 theme::kInk.WithAlpha(0.94F), theme::kButtonRadius);
    panel.catchesPointer = true;
    AddLogView(panel.Object(), console);
    AddCommandRow(panel.Object(), console);
}

}  // namespace

void AddDiagnostics(GameObject& root, const AppConfig& config) {
    if (config.console) AddConsole(root);
    // With an empty address the component is not created at all; the same goes for the probe
    // below.
    if (!config.remoteConfigUrl.empty()) {
        root.AddChild("RemoteConfig")
            .AddComponent<com::ravik::io::remoteConfig::RemoteConfig>()
            .SetRemoteConfigURL(config.remoteConfigUrl);
    }
    if (!config.probeUrl.empty()) {
        root.AddChild("InternetCheck").AddComponent<InternetCheck>().stringURL = config.probeUrl;
    }
}

}  // namespace scenes
