/*
 * Sends pointer events to a table view and checks which card is lifted and which is reported as
 * played. The stub controller supplies the game state and the turn, and as the table's listener it
 * records the index of each dropped card. Most tests send a finger event, wait briefly for the
 * cards to settle, then look at the heights and the recorded indices. Since the controller never
 * changes state by itself, a test moves the game on by writing to its fields.
 */
#include "views/table_view.h"

#include "engine/widgets/canvas.h"
#include "views/bare_table.h"
#include "vornel/rules/game_data.h"

namespace com::ravik::cardgames::views {
namespace {

using core::GameState;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = engine::InputEvent::Type;

/// Stays in whatever state it is put, and notes what it is told.
class StillController : public engine::Component,
                        public core::IGameController,
                        public core::ITableViewListener {
public:
    GameState GetGameState() const override { return state; }
    const core::IGameData* GetGameData() const override { return &game; }
    void SkipForward() override {}
    void CollectTricks() override { ++collections; }
    void PlayNextTrickOnTouch() override {}
    bool IsUserTurn() const override { return game.IsUserTurn(); }

    void CardInHandMoved(const core::IHandView&, int, int) override {}
    void CardInHandDragged(const core::IHandView&, int, int) override {}
    void CardInHanDropped(const core::IHandView&, int index) override { played.push_back(index); }

    GameState state = GameState::GS_WAITING_USER_DECISION;
    vornel::GameDataOffline game;
    // Places in the hand, counted from 0, not raw card values.
    std::vector<int> played;
    int collections = 0;
};

/// The user holds three overlapping cards, of which the last may not be played.
class Touch : public BareTable {
protected:
    static constexpr float kUp = 0.3F;

    Touch() {
        // Equal seats make it the user's turn; a test ends it by changing nextPlayer.
        controller.game.userSeatNo = controller.game.nextPlayer = 0;
        table.gameController = controller;
        table.userHandView = hand;
        table.AddTableViewListener(controller);
        GiveFirst(3);
        hand->UpdateDistributedCards(false);
        Card(3).SetPlayable(false);
        rig.Step();
    }

    Vec2 OnScreen(Vec2 world) const { return rig.GetRuntime().MainCamera().WorldToScreen()(world); }
    // Three cards 1 apart are centred on 0, so index 0 is at x -1 and index 2 at x 1.
    Vec2 OverCard(int index) const { return OnScreen({index - 1, 0}); }
    Vec2 OverFelt() const { return OnScreen({0, 3}); }
    /// Lets the cards settle afterwards.
    void Finger(Type type, Vec2 point) {
        rig.Send(type, point);
        rig.Wait(0.1F);
    }

    StillController& controller = root.AddChild("Controller").AddComponent<StillController>();
    TableView& table = root.AddChild("Table").AddComponent<TableView>();
};

TEST_F(Touch, TheLiftFollowsTheFingerAndTheCardWhereItEndsIsReported) {
    Finger(Type::PointerDown, OverCard(0));
    EXPECT_THAT(Ys(), Near({kUp, 0, 0}));
    Finger(Type::PointerMove, OverCard(1));
    EXPECT_THAT(Ys(), Near({0, kUp, 0}));
    EXPECT_THAT(controller.played, IsEmpty());
    Finger(Type::PointerUp, OverCard(1));
    EXPECT_THAT(controller.played, ElementsAre(1));
    EXPECT_THAT(Ys(), Near({0, kUp, 0})) << "a played card leaves from where it was lifted to";
    EXPECT_THAT(Xs(), Near({-1, 0, 1}));
}

TEST_F(Touch, WhereCardsOverlapTheOneOnTopIsMeant) {
    // At x -0.6 cards 0 and 1 both lie under the finger, and the later card is on top.
    rig.TapAt(OnScreen({-0.6F, 0}));
    EXPECT_THAT(controller.played, ElementsAre(1));
}

TEST_F(Touch, ACardThatRisesFromUnderTheFingerIsStillTheOneMeant) {
    // Half the card's height less 0.15. Once the card is lifted by 0.3, its lower edge has passed
    // the finger and is 0.15 above it, so a plain hit test would now miss the card.
    const float nearEdge = kCardSize.y * kRestScale.y / 2 - kUp / 2;
    const struct {
        Vec2 press;
        Vec2 release;
    } kCases[] = {
        {{0, -nearEdge}, {0, -nearEdge}},          // it uncovers the felt
        {{-0.6F, -nearEdge}, {-0.6F, -nearEdge}},  // it uncovers its neighbour
        {{-1, -nearEdge}, {-0.6F, -nearEdge}},     // the finger moves on to the next card
        {{-1, nearEdge}, {-0.6F, nearEdge}},       // and likewise along the top
    };
    for (const auto& touch : kCases) {
        SCOPED_TRACE(&touch - kCases);
        controller.played.clear();
        // A played card stays lifted, so each case has to lay the row out afresh.
        hand->UpdateDistributedCards(false);
        Finger(Type::PointerDown, OnScreen(touch.press));
        Finger(Type::PointerMove, OnScreen(touch.release));
        EXPECT_THAT(Ys(), Near({0, kUp, 0}));
        Finger(Type::PointerUp, OnScreen(touch.release));
        EXPECT_THAT(controller.played, ElementsAre(1));
    }
}

TEST_F(Touch, AnUnplayableCardIsReportedButNeverLifted) {
    Finger(Type::PointerDown, OverCard(1));
    Finger(Type::PointerMove, OverCard(2));
    EXPECT_THAT(Ys(), Near({0, 0, 0}));
    Finger(Type::PointerUp, OverCard(2));
    EXPECT_THAT(controller.played, ElementsAre(2));
}

TEST_F(Touch, AnUnplayableCardThatIsTappedWhileTheHandIsSortedStillReachesItsPlace) {
    hand->SortView({{3}, {1}, {2}});
    // Card 3 now has index 0 but is still near its old place at x 1. The high order keeps it above
    // the card arriving there, so the tap hits it.
    hand->GetActiveCardViewAt(0).SetViewSortingOrder(99);
    rig.TapAt(OverCard(2));
    EXPECT_THAT(controller.played, ElementsAre(0));
    rig.Wait(1);
    EXPECT_NEAR(hand->GetActiveCardObjectAt(0).LocalPosition().x, -1, 0.001);
}

TEST_F(Touch, ACardThatIsLiftedAndLetGoWhileTheHandIsSortedStillReachesItsPlace) {
    hand->SortView({{2}, {3}, {1}});
    Finger(Type::PointerDown, OverCard(0));
    Finger(Type::PointerUp, OverFelt());
    // Letting go must bring the card down without cutting short its way to its new x.
    rig.Wait(1);
    EXPECT_THAT(Xs(), Near({-1, 0, 1}));
    EXPECT_THAT(Ys(), Near({0, 0, 0}));
}

TEST_F(Touch, AFlickToAnotherCardLeavesNoneLifted) {
    Finger(Type::PointerDown, OverCard(0));
    // No move event comes between, so the release itself has to drop card 0.
    Finger(Type::PointerUp, OverCard(2));
    EXPECT_THAT(controller.played, ElementsAre(2));
    EXPECT_THAT(Ys(), Near({0, 0, 0}));
}

TEST_F(Touch, SlidingOffOrLosingTheFingerDropsTheCardUnplayed) {
    Finger(Type::PointerDown, OverCard(0));
    Finger(Type::PointerMove, OverFelt());
    EXPECT_THAT(Ys(), Near({0, 0, 0}));
    Finger(Type::PointerUp, OverFelt());

    Finger(Type::PointerDown, OverCard(0));
    // The finger is lost while over a card, which unlike a release there reports nothing.
    Finger(Type::PointerGone, OverCard(0));
    EXPECT_THAT(Ys(), Near({0, 0, 0}));
    EXPECT_THAT(controller.played, IsEmpty());
}

TEST_F(Touch, NothingHappensOutOfTurnOrUnderAPanel) {
    controller.game.nextPlayer = 1;
    rig.TapAt(OverCard(0));
    // Each obstacle is cleared before the next is set up, so that every tap is stopped by one
    // reason alone.
    controller.game.nextPlayer = 0;
    controller.state = GameState::GS_PARTICIPANT_PLAYING;
    rig.TapAt(OverCard(0));
    controller.state = GameState::GS_WAITING_USER_DECISION;
    engine::Canvas::Create(root, "Canvas")
        .AddChild("Panel", engine::Placement::Fill())
        .AddComponent<engine::Image>()
        .catchesPointer = true;
    rig.TapAt(OverCard(0));
    EXPECT_THAT(controller.played, IsEmpty());
    EXPECT_THAT(Ys(), Near({0, 0, 0}));
}

TEST_F(Touch, ACardLeftLiftedWhenTheTurnEndedIsNotMovedInALaterTurn) {
    Finger(Type::PointerDown, OverCard(0));
    controller.state = GameState::GS_PARTICIPANT_PLAYING;
    Finger(Type::PointerUp, OverCard(0));
    // The card left lifted goes from index 0 to index 2. If the table still acted on it, its
    // height or x would be off in the checks below.
    hand->SortView({{2}, {3}, {1}});
    rig.Wait(1);

    controller.state = GameState::GS_WAITING_USER_DECISION;
    Finger(Type::PointerDown, OverCard(0));
    EXPECT_THAT(Xs(), Near({-1, 0, 1}));
    EXPECT_THAT(Ys(), Near({kUp, 0, 0}));
}

TEST_F(Touch, ReadAsAMouseAPressCollectsAWaitingTrickOnce) {
    controller.state = GameState::GS_WAITING_TO_COMPARE;
    // Polls the mouse while the finger is held through the wait, so the press must not count again
    // on a later frame.
    rig.afterFrame = [this] { table.GetMouseEvent(); };
    Finger(Type::PointerDown, OverFelt());
    Finger(Type::PointerUp, OverFelt());
    EXPECT_EQ(controller.collections, 1);
}

}  // namespace
}  // namespace com::ravik::cardgames::views
