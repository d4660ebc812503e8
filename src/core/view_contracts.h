#pragma once

class ParticipantInfoView;

namespace com::ravik::cardgames::core {

class ICardView {
public:
    virtual ~ICardView() = default;

    virtual int GetRawValue() const = 0;
    /// The card's place in the row that last laid it out.
    virtual int GetIndex() const = 0;
    virtual int GetViewSortingOrder() const = 0;
};

class IHandView {
public:
    virtual ~IHandView() = default;

    virtual int GetSeatNumber() const = 0;
};

class ISeatView {
public:
    virtual ~ISeatView() = default;

    virtual int GetSeatNumber() const = 0;
};

/// What a table's screen tells its controller.
class IGameViewListener {
public:
    virtual ~IGameViewListener() = default;

    virtual void OnViewStarted() = 0;
    virtual void OnChipsToWinnerAnimationComplete() = 0;
    virtual void OnCardDistributionAnimationComplete() = 0;
    virtual void OnCardMovedToBoardAnimationComplete() = 0;
    virtual void OnCardMovedToGainerAnimationComplete() = 0;
    virtual void OnParticipantProfileInfoViewClicked(ParticipantInfoView& view) = 0;
};

/// What the table view tells a controller about the user's hand.
class ITableViewListener {
public:
    virtual ~ITableViewListener() = default;

    virtual void CardInHandMoved(const IHandView& view, int fromIndex, int toIndex) = 0;
    virtual void CardInHandDragged(const IHandView& view, int from, int to) = 0;
    /// A touch ended over the card at that index.
    virtual void CardInHanDropped(const IHandView& view, int index) = 0;
};

}  // namespace com::ravik::cardgames::core
