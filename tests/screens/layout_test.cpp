/*
 * Checks that the tables fit windows from nearly square to very wide. The scene is walked from its
 * root, named pieces are turned into rectangles in world space, and these are compared with the
 * window, with each other and with the user's cards. Other tests compare the drawn picture after a
 * resize, or the sizes of buttons and texts. The clash checks gather their findings in a set, so a
 * fault seen on many turns is listed once.
 */
#include <glm/geometric.hpp>

#include <map>
#include <set>

#include "engine/draw/draw_list.h"
#include "screens/at_table.h"

namespace screens_test {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

constexpr Vec2 kSquarest{1024, 768};
constexpr Vec2 kWidest{2520, 1080};

/// All that the three tables can put on the felt in play, but the cards.
const std::set<std::string> kFurniture = {"Avatar",         "Bubble",
                                          "Tricks",         "Double label",
                                          "Pair mark",      "Dealer chip",
                                          "Menu",           "Settings",
                                          "Score",          "Us score",
                                          "Them score",     "Points board",
                                          "Skip",           "Trump",
                                          "Peek",           "Trump caption",
                                          "Call pop-up",    "Bid pop-up",
                                          "Trump selector", "Double offer",
                                          "Redouble offer", "Single hand offer",
                                          "Redeal notice",  "Pair notice",
                                          "Score table"};

// Carries over only two opposite corners, which is enough for objects that are moved or scaled but
// not turned.
Rect BoundsOf(const GameObject& object, Rect own) {
    return {object.LocalToWorld()(own.min), object.LocalToWorld()(own.max)};
}

// The comparisons are strict, so pieces that merely touch do not clash: one that ends at x = 100
// and one that starts there are fine.
bool Overlap(Rect a, Rect b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// An inactive object hides its whole subtree, so nothing below it is gathered. The map allows
// equal keys because several seats have pieces of the same name.
void Collect(const GameObject& object, std::multimap<std::string, Rect>& pieces) {
    if (!object.IsActiveSelf()) return;
    if (kFurniture.contains(object.name)) {
        pieces.emplace(object.name, BoundsOf(object, object.LocalRect()));
    }
    // The search goes on below a piece that was gathered, so a listed piece inside another one is
    // found too.
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), pieces);
}

/// What sticks out of the window, or lies on another piece or on the user's hand.
void NoteClashes(const AtTable& app, std::set<std::string>& clashes) {
    std::multimap<std::string, Rect> pieces;
    Collect(app.GetRuntime().SceneRoot(), pieces);
    const auto& hand = *app.table.View().userHandView;
    for (int i = 0; i < hand.ActiveCardsCount(); ++i) {
        const CardView& card = hand.GetActiveCardViewAt(i);
        pieces.emplace("card", BoundsOf(card.Object(), {-card.boxCollider->size / 2.0F,
                                                        card.boxCollider->size / 2.0F}));
    }

    const GameObject& canvas = app.Object("Canvas");
    const Rect window = BoundsOf(canvas, canvas.LocalRect());
    // Starting the inner loop after the current piece compares each pair once. Furniture names
    // begin with a capital and so sort before "card"; each piece therefore still meets every card
    // in the inner loop, while cards, which may overlap one another in the hand, are never
    // compared among themselves.
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        const auto& [name, bounds] = *piece;
        if (name == "card") continue;
        if (!window.Contains(bounds.min) || !window.Contains(bounds.max)) {
            clashes.insert(name + " is cut off");
        }
        for (auto other = std::next(piece); other != pieces.end(); ++other) {
            if (Overlap(bounds, other->second)) clashes.insert(name + " on " + other->first);
        }
    }
}

bool IsUserAsked(const AtTable& app) {
    for (const char* answer :
         {"Call", "Pass", "Trump 7th", "Double no", "Redouble no", "Single hand no"}) {
        if (app.CanTap(answer)) return true;
    }
    return app.table.IsUserToPlay();
}

std::vector<Vec2> DrawnPoints(const AtTable& app) {
    engine::DrawList list;
    app.GetRuntime().Draw(list);
    std::vector<Vec2> points;
    for (const auto& item : list.items) {
        const auto* quad = std::get_if<engine::DrawQuad>(&item);
        // One point stands for each item: the first corner of a quad or the anchor of a text.
        // std::get throws if an item is neither.
        points.push_back(quad ? quad->corners[0] : std::get<engine::DrawText>(item).anchor);
    }
    return points;
}

// Looks at inactive objects too, unlike Collect, so panels that are closed at the moment must also
// meet the limits.
void ExpectLargeEnough(const GameObject& object) {
    if (object.GetComponent<engine::Selectable>()) {
        EXPECT_GE(std::min(object.Size().x, object.Size().y), 96) << object.name;
    }
    if (const auto* text = object.GetComponent<engine::Text>()) {
        EXPECT_GE(text->fontSize, 28) << text->text;
    }
    for (int i = 0; i < object.ChildCount(); ++i) ExpectLargeEnough(object.Child(i));
}

}  // namespace

TEST_P(EveryTable, NothingIsCutOffOrCoveredWhenTheUserIsAsked) {
    for (const Vec2 size : {kSquarest, Vec2{1280, 720}, kWidest}) {
        AtTable app{GetParam(), {.screenSize = size}};
        app.Tap("New Game");
        std::set<std::string> clashes;
        int looks = 0;
        for (int turn = 0; turn < 1000; ++turn) {
            app.Wait(2);
            if (IsUserAsked(app)) {
                // One more second lets pieces that are still moving come to rest before their
                // places are compared.
                app.Wait(1);
                NoteClashes(app, clashes);
                ++looks;
            }
            if (!app.user.Act() && app.CanTap("Play Again")) app.Tap("Play Again");
        }
        // Without enough looks the empty set of clashes would mean nothing.
        EXPECT_GT(looks, 100);
        EXPECT_EQ(clashes, std::set<std::string>{}) << "at a width of " << size.x;
    }
}

TEST(ScoreTable, LeavesTheSeatsAndTheirLabelsInView) {
    for (const Vec2 size : {kSquarest, Vec2{1280, 720}, kWidest}) {
        AtTable app{Game::Ostrane, {.screenSize = size}};
        app.Tap("New Game");
        app.PlayUntilShown("Score table");
        std::set<std::string> clashes;
        NoteClashes(app, clashes);
        EXPECT_EQ(clashes, std::set<std::string>{}) << "at a width of " << size.x;
    }
}

TEST_P(EveryTable, TheSecondClickOfADoubleClickInTheLobbyStartsNoGame) {
    for (const Vec2 size : {kSquarest, Vec2{1280, 720}, kWidest}) {
        AtTable app{GetParam(), {.screenSize = size}};
        const auto boundsOf = [&](const char* name) {
            return BoundsOf(app.Object(name), app.Object(name).LocalRect());
        };
        // Taken before leaving, while the table's button exists. Since y grows upwards, the
        // button's top must be below the lower edge of the lobby's button, so that a second click
        // on the same spot misses it.
        const float buttonsTop = boundsOf("New Game").max.y;
        app.LeaveTable();
        EXPECT_LT(buttonsTop, boundsOf("Vornel").min.y);
    }
}

TEST_P(EveryTable, AFinishedGameLeavesNoMarksAboveTheUsersBadge) {
    AtTable app{GetParam()};
    app.Tap("New Game");
    app.user.PlayToGameOver();
    app.WaitForControl("Play Again");
    for (const char* mark : {"Dealer chip", "User's name"}) EXPECT_FALSE(app.IsShown(mark)) << mark;
    app.Tap("Play Again");
    EXPECT_TRUE(app.IsShown("Dealer chip"));
}

TEST_P(EveryTable, AResizedTableLooksAsIfItHadOpenedAtThatSize) {
    // Both pictures go through the same calls and waits; when first equals last, the resize is to
    // the size the window already has. Items are compared by index, so the two runs must draw the
    // same things in the same order, and the size check has to come before the loop.
    const auto pictureAt = [&](Vec2 first, Vec2 last) {
        AtTable app{GetParam(), {.screenSize = first}};
        app.Tap("New Game");
        app.user.PlayUntil([&] { return app.table.IsUserToPlay(); });
        app.GetRuntime().Resize(last);
        app.Wait(1);
        return DrawnPoints(app);
    };
    for (const auto& [first, last] : {std::pair{kSquarest, kWidest}, {kWidest, kSquarest}}) {
        const std::vector<Vec2> resized = pictureAt(first, last);
        const std::vector<Vec2> opened = pictureAt(last, last);
        ASSERT_EQ(resized.size(), opened.size());
        for (std::size_t i = 0; i < opened.size(); ++i) {
            ASSERT_LT(glm::distance(resized[i], opened[i]), 0.1F) << "item " << i;
        }
    }
}

TEST_P(EveryTable, EverythingIsLargeEnoughForAPhone) {
    // The temporary table lives until the end of the full expression, so the scene root stays
    // valid throughout the recursive check.
    ExpectLargeEnough(AtTable{GetParam()}.GetRuntime().SceneRoot());
}

}  // namespace screens_test
