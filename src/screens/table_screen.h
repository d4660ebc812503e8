#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/resource_controller.h"
#include "app/sound_controller.h"
#include "core/game_data.h"
#include "core/view_contracts.h"
#include "engine/scene/animator.h"
#include "engine/widgets/selectable.h"
#include "ui/fade_in_out.h"
#include "views/deck_view.h"
#include "views/table_view.h"

namespace com::ravik::cardgames::screens {

/// What the three tables' screens share. A screen draws what its controller reports, and tells its
/// listeners when an animation has ended. It keeps nothing of the game, and not the record either.
///
/// A seat is a place in the record, and a slot a place on the screen; the user's slot is 0.
class TableScreen : public engine::Component {
public:
    using IGameData = core::IGameData;
    using HandView = views::HandView;
    using SeatView = views::SeatView;
    using Listener = engine::Handle<core::IGameViewListener>;

    /// After the widgets that hide themselves (0) and after a controller, which lies in between.
    static constexpr int kStartOrder = 200;

    // Triggers of the menu's animator.
    static constexpr const char* kOpenMenuTrigger = "navPanelOpen";
    static constexpr const char* kOpenSettingsTrigger = "settingsOpen";
    static constexpr const char* kCloseMenuTrigger = "menuClose";

    TableScreen() { startOrder = kStartOrder; }

    /// Only a listener that is there when the screen starts hears `OnViewStarted`.
    void AddGameViewListener(const Listener& listener) { uiListeners.push_back(listener); }
    views::TableView& GetTableView() const { return *tableView; }
    SeatView& SeatViewOf(const IGameData& game, int seat) const;
    HandView& HandViewOf(const IGameData& game, int seat) const;
    ParticipantInfoView& BadgeOf(const IGameData& game, int seat) const;
    /// If the user's switch allows it.
    void Vibrate();

    // Games and rounds.

    void OnUserJoinTable(const IGameData& game);
    virtual void OnStartNewGame(const IGameData& game);
    virtual void OnResumeGame(const IGameData& game);
    /// An empty table, with the dealer chip at the dealer.
    virtual void OnStartNewRound(const IGameData& game);
    /// An empty table; the dealer chip stays where it is.
    virtual void OnContinueRound(const IGameData& game);
    virtual void OnRoundComplete(const IGameData& game);
    virtual void MoveDealerChips(const IGameData& game);
    /// For a game with a pot.
    virtual void OnGameComplete(const IGameData& game) = 0;
    virtual void ShowParticipantInfoView(int seat, const IGameData& game);
    void HideParticipantInfoView(int seat, const IGameData& game);

    // The deal and the bids.

    /// Animated, it reports its end. Otherwise the hands are drawn at once, and nothing follows.
    virtual void OnCardDistributed(const IGameData& game, bool isAnimate, bool isDistributeSingle);
    void OnUserCardsSorted(const IGameData& game);
    virtual void OnBiddingStarted(const IGameData& /*game*/) {}
    virtual void OnParticipantTookBid(const IGameData& game, int seat, int bid) = 0;
    virtual void OnBiddingCompleted(const IGameData& game);

    // Tricks.

    /// Greys the unplayable cards, and starts the your-turn notice.
    void OnUserTurn(const IGameData& game);
    void HideUserTurnNotifier();
    /// Call it before the record counts the card. Its arrival is not reported.
    void OnParticipantTookTurn(const IGameData& game, int seat, const ICard& card, bool isAnimate);
    /// Puts back a card of a resumed trick, on top of those put back before it.
    virtual void MoveCardFromHandToBoard(const IGameData& game, int seat, const ICard& card,
                                         bool isAnimate);
    virtual void OnTrickRoundComplete(const IGameData& /*game*/) {}
    /// To `GetLastTrickWinner`. It reports once; at once when not animated or the table is empty.
    void MoveCardToGainer(const IGameData& game, bool isAnimate);
    /// Counts up to the amount, and shows nothing.
    void AddPotToUserChipsText(std::int64_t amount) { StartRoutine(CountUp(amount)); }

    // The panels.

    void ShowMenuView() { ShowPanel(*goMenuView, true); }
    void HideMenuView() { ShowPanel(*goMenuView, false); }
    void ShowSettingsView() { ShowPanel(*goSettingsView, true); }
    void HideSettingsView() { ShowPanel(*goSettingsView, false); }
    /// In place of the menu.
    void ShowTutorialView();
    void HideTutorialView() { ShowPanel(*goTutorialView, false); }
    /// Closes a panel, or else opens the menu.
    void OnClickBackButton();

    // For the scene to bind. Most only set the menu animator's parameters.

    virtual void OnClickNavigationButton() { ShowMenuView(); }
    virtual void OnClickSettingsButton() { ShowSettingsView(); }
    virtual void OnClickCloseMenu();
    void OnClickDim();
    virtual void OnClickOpenMenu(const std::string& trigger);
    virtual void OnClickOpenSubMenu(const std::string& subMenuTrigger);
    void PlayUISound() { PlaySound(SoundController::NAME_BUTTON); }

    // Nothing in the app calls these yet.

    void RemoveGameViewListener(const Listener& listener) { std::erase(uiListeners, listener); }
    void FireCardMovedToBoardAnimationComplete();
    void FireParticipantInfoViewClicked(ParticipantInfoView& view);
    void FireChipsToPotAnimationComplete() {}
    void ShowExitDialog(bool flag);
    void OnStartTrickRound() {}
    void OnCardInHandSwapped(const IGameData& /*game*/, int /*seat*/, int /*from*/, int /*to*/) {}
    void OnCardsMovedToBoard() { FireCardMovedToBoardAnimationComplete(); }
    void HighlightWinnerSet(const IGameData& game);
    void OnParticipantJoinTable(const IGameData& game, int seat);
    virtual void HideUserInfoView();

    /// Behind the three panels.
    engine::Handle<engine::GameObject> dimObject;
    engine::Handle<engine::GameObject> goSettingsView;
    engine::Handle<engine::GameObject> goMenuView;
    engine::Handle<engine::GameObject> goTutorialView;
    /// The menu's.
    engine::Handle<engine::Animator> animator;
    engine::Handle<views::TableView> tableView;
    engine::Handle<views::DeckView> deckView;
    // By slot.
    std::vector<engine::Handle<HandView>> handViews;
    std::vector<engine::Handle<PlayedSetView>> playedSetViews;
    engine::Handle<ui::FadeInOut> userTurnNotifier;
    engine::Handle<engine::Button> navigationButton;
    engine::Handle<engine::Button> settingsButton;
    engine::Handle<engine::Button> newGameButton;
    engine::Handle<engine::Button> playAgainButton;
    engine::Handle<engine::Button> resumeButton;
    engine::Handle<engine::GameObject> tDelaerChip;
    float timeShowBidText = 0.4F;
    bool isCatchBackButton = true;
    bool hasScoreView = false;

protected:
    static constexpr int kUserSlot = 0;

    virtual void InitAllViews();
    virtual void BindButtons();
    virtual void ResetAllViews();
    virtual void JoinParticipantAtSeat(const IGameData& game, int seat, int slot) = 0;
    /// Whether a resumed table shows that seat's hand.
    virtual bool IsDealtIn(const IGameData& game, int seat) const;
    virtual void ClearTable();
    virtual void HideBidBubbles();
    virtual void OnPlayedCardMissing() = 0;
    virtual void OnCountUpStep(std::int64_t /*step*/) {}

    void FireViewStarted();
    void FireCardDistributionAnimationComplete();
    void FireGainerTookCardAnimationComplete();
    void FireChipsToWinnerAnimationComplete();

    static int SlotOf(const IGameData& game, int seat);
    int SlotCount() const { return static_cast<int>(tableView->seatViews.size()); }
    bool HasSeatView(int slot) const { return static_cast<bool>(tableView->seatViews.at(slot)); }
    ParticipantInfoView& BadgeAt(int slot) const;
    /// From that slot on, skipping seat views that are missing.
    std::vector<ParticipantInfoView*> Badges(int firstSlot = kUserSlot) const;
    std::vector<ParticipantInfoView*> ComputerBadges() const { return Badges(kUserSlot + 1); }
    CardView& CardViewOf(int rawValue) const { return deckView->GetCardView(rawValue - 1); }
    void PlaySound(std::string_view name) { soundController->PlaySoundEffect(name); }
    void ShowNameAndPicture(const IGameData& game, int seat);
    /// `OnUserJoinTable`, but the seats that `isShown` refuses only lose their badges.
    void JoinTable(const IGameData& game, const std::function<bool(int seat)>& isShown);
    void SetCardsToHand(HandView& hand, const std::vector<core::HandCard>& cards, bool isShowFace,
                        bool isAnimate);
    void MarkPlayableCards(const IGameData& game, int seat);
    static void EmptyBidBubble(const ParticipantInfoView& badge);
    void GrowBidText(const ui::TextLabelView& bubble) const;
    /// The world position to which the chip should go.
    engine::Vec3 AimDealerChip(const IGameData& game);
    void PlayWinEffect(const IGameData& game) const;
    /// Sets the trigger, and "isMenuOpen".
    void AnimateMenu(const std::string& trigger, bool isOpen);
    void EnableMenuButtons(bool isEnabled);

    engine::RoutineId crDistribute{};
    int playedSetViewCount = 0;

private:
    void Start() override;
    void Update() override;
    void OnScreenResized() override { SnapDealerChip(); }

    void Tell(const std::function<void(core::IGameViewListener&)>& report);
    bool IsPanelOpen() const;
    void ShowPanel(engine::GameObject& panel, bool isShown);
    void HideStartButtons();
    void ShowComputerBadges();
    void HideTrickLabels();
    void PlaceDealerChip(const IGameData& game);
    void SnapDealerChip();
    void DrawHands(const IGameData& game, bool isAnimate);
    void PutOnTable(CardView& card, int slot, int playingOrder, bool isAnimate);
    int CardsOnTable() const;
    void Collect(PlayedSetView& set, HandView& winner, bool isAnimate);
    void OnCardsMovedToTrickWinnerHand(CardView& card, bool isFireEvent);
    engine::Routine CountUp(std::int64_t amount);

    std::vector<Listener> uiListeners;
    engine::Handle<SoundController> soundController;
    engine::Handle<ResourceController> resourceController;
    /// Where the dealer chip lies, or is going.
    engine::Handle<engine::GameObject> dealerChipSpot;
};

}  // namespace com::ravik::cardgames::screens
