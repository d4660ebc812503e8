/*
 * Checks small interface components and number helpers, mostly through tables of input and
 * expected result. The component tests set up a scene in a rig, act on it and read the outcome
 * straight away, without letting time pass. The switch test takes a new rig for each case so that
 * stored preferences cannot carry over, whereas the camera test keeps one rig on purpose to see
 * whether repeated resizing adds up.
 */
#include <gtest/gtest.h>

#include <limits>

#include "fakes/rig.h"
#include "ui/camera_size_controller.h"
#include "ui/dynamic_list_view.h"
#include "ui/player_profile_view.h"
#include "ui/switch_button_view.h"
#include "ui/view_util.h"

namespace {

using engine::GameObject;
using engine::Vec2;

TEST(SwitchButtonView, StartsAsItsSettingsSayAndOnlyASavingOneStores) {
    using Type = SwitchButtonView::ButtonType;
    // Every case has a default of on. A saving switch ignores it and goes by the stored number, a
    // non-saving one starts from it and leaves the store alone, and a Login switch starts off and
    // stores nothing.
    const struct {
        Type type;
        bool isSaving;
        bool isInteractable;
        int stored;
        bool startsOn;
        int storedAfterClick;
    } kCases[] = {
        {Type::Default, true, true, 1, true, 0},
        {Type::Default, true, true, 2, false, 1},  // only 1 is on
        {Type::Default, true, false, 1, false, 1},
        {Type::Default, false, true, 0, true, 0},  // `defaultStatus`
        {Type::Login, true, true, 0, false, 0},
    };
    for (const auto& each : kCases) {
        fakes::Rig rig;
        // Stored before Load, because the view settles its starting state while the scene loads.
        rig.GetRuntime().preferences.SetInt("key", each.stored);
        rig.Load([&](GameObject& root) {
            GameObject& object = root.AddChild("Switch");
            object.AddComponent<engine::Image>();
            object.AddComponent<engine::Button>().interactable = each.isInteractable;
            auto& view = object.AddComponent<SwitchButtonView>();
            view.type = each.type;
            view.key = "key";
            view.defaultStatus = true;
            view.isSaveStateInPrefs = each.isSaving;
        });
        EXPECT_EQ(rig.Object("Switch").GetComponent<SwitchButtonView>()->IsActive(), each.startsOn);
        // Raises the event directly instead of tapping, so the view itself has to ignore it when
        // the button is not interactable.
        rig.Object("Switch").GetComponent<engine::Button>()->onClick.Raise();
        EXPECT_EQ(rig.GetRuntime().preferences.GetInt("key"), each.storedAfterClick);
    }
}

TEST(PlayerProfileView, TheNameFilterDropsAWholeCharacter) {
    fakes::Rig rig;
    engine::Handle<engine::InputField> field;
    rig.Load([&](GameObject& root) {
        field = root.AddComponent<engine::InputField>();
        root.AddComponent<PlayerProfileView>().displayName = field;
    });
    // Letters of other scripts stay, while symbols go with all their bytes: three for the euro
    // sign, four for the playing card. The last entry ends in the first two bytes of a three-byte
    // character, and that fragment has to go as well.
    const std::pair<const char*, const char*> kTypedAndKept[] = {
        {"Ann-Lee_2 b", "Ann-Lee_2 b"}, {"Ann!", "Ann"}, {"!", ""},       {"Zoë", "Zoë"},
        {"Юля 李", "Юля 李"},           {"Zoë€", "Zoë"}, {"Zoë🂡", "Zoë"}, {"Ann\xe2\x82", "Ann"},
    };
    for (const auto& [typed, kept] : kTypedAndKept) {
        field->SetText(typed);
        EXPECT_EQ(field->GetText(), kept);
    }
}

TEST(CameraSizeController, FitsEachShapeAfreshWhenTheWindowIsResized) {
    fakes::Rig rig{{.screenSize = {2560, 720}}};
    rig.Load([](GameObject& root) {
        auto& camera = root.AddComponent<CameraSizeController>();
        GameObject& felt = root.AddChild("Felt", {.sizeDelta = {100, 100}});
        // The same object is in both lists, so its scale and its size are each expected to follow
        // the stretch.
        camera.scaleTargets = camera.resizeTargets = {felt};
    });
    // The camera size is the height divided by 200, such as 720 / 200 = 3.6. The stretch compares
    // the window with 1280 by 720; 1285 is so close that it counts as no stretch. If a resize
    // built on the one before, the second case would keep the doubled width.
    const struct {
        Vec2 screen;
        float cameraSize;
        Vec2 stretch;
    } kCases[] = {
        {{2560, 720}, 3.6F, {2, 1}}, {{1280, 1440}, 7.2F, {1, 2}}, {{1285, 720}, 3.6F, {1, 1}}};
    for (const auto& each : kCases) {
        rig.GetRuntime().Resize(each.screen);
        EXPECT_FLOAT_EQ(rig.GetRuntime().MainCamera().orthographicSize, each.cameraSize);
        EXPECT_EQ(Vec2{rig.Object("Felt").localScale}, each.stretch);
        EXPECT_EQ(rig.Object("Felt").Size(), each.stretch * 100.0F);
    }
}

TEST(DynamicListView, InsertsAndRemovesRowsAtOnce) {
    fakes::Rig rig;
    auto& list = rig.GetRuntime().SceneRoot().AddComponent<DynamicListView>();
    list.tfListItemContainer = list.Object().AddChild("Rows");
    list.goListItemTemplate = [](GameObject& rows) -> GameObject& { return rows.AddChild("Row"); };
    list.AddRow().name = "first";
    list.AddRow().name = "second";
    list.InsertRowAt(0).name = "inserted";
    // The rows are now inserted, first, second, so index 1 takes out "first".
    list.RemoveRow(1);
    EXPECT_EQ(list.GetRow(0).name + " " + list.GetRow(1).name, "inserted second");
    list.RemoveAllRow();
    EXPECT_EQ(list.RowCount(), 0);
}

TEST(ViewUtil, WritesAmountsInShortForm) {
    // The unit is chosen before rounding, so 999,999 becomes 1000K and not 1M. Half a thousand
    // rounds up, 12.5 to 13. The smallest 64-bit number has no positive counterpart in its type,
    // so the sign cannot simply be flipped there.
    const std::pair<std::int64_t, const char*> kCases[] = {
        {999, "999"},
        {-1'000, "-1K"},
        {12'500, "13K"},
        {999'999, "1000K"},
        {1'234'567, "1.23M"},
        {1'000'000'000, "1.00B"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036.85B"}};
    for (const auto& [amount, text] : kCases) EXPECT_EQ(ViewUtil::FormatNumber(amount), text);
    EXPECT_EQ(ViewUtil::FormatNumber(1'534'567, false), "2M");
    EXPECT_EQ(ViewUtil::FormatNumberBySpace(1'234'567), "1 234 567");
    // Six digits make two groups, and the sign must not bring a space with it.
    EXPECT_EQ(ViewUtil::FormatNumberBySpace(-123'456), "-123 456");
}

TEST(ViewUtil, TurnsTheTableSoThatTheUserSitsAtTheBottom) {
    // Seats count on from the user: (1 - 2 + 4) % 4 = 3, and back again (3 + 2) % 4 = 1. A user
    // seat of -1 leaves the numbers unturned.
    EXPECT_EQ(ViewUtil::MapParticipantSeatToView(1, 2, 4), 3);
    EXPECT_EQ(ViewUtil::MapViewToPlayerSeat(3, 2, 4), 1);
    EXPECT_EQ(ViewUtil::MapParticipantSeatToView(1, -1, 4), 1);
}

}  // namespace
