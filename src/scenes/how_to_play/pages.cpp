/*
 * Holds the words and pictures of the rules, one function per page, and puts them together for
 * each game. A page function returns a heading, its paragraphs and an illustration made by Trick,
 * Rows or Scores, and PagesOf lists the pages in reading order. Tricks, Spades and Calls serve
 * both Vornel and Ostrane, so their words have to hold for both games. The pictures are worked
 * examples of the text beside them, so the two have to be changed together.
 */
#include "scenes/how_to_play/pages.h"

namespace scenes::how_to_play {
namespace {

constexpr auto kPlain = ShownCard::Look::Plain;
constexpr auto kDimmed = ShownCard::Look::Dimmed;
constexpr auto kMarked = ShownCard::Look::Marked;

// Sendavo.

Page Partners() {
    // The cards are in Trick's seat order: you, right, top, left. In this game's ranking the ace
    // beats the king, the eight and the seven, so the partner's card is the marked one. The extra
    // braces belong to std::array: one pair for it, and one for the array inside it.
    return {"Win tricks with your partner",
            {"You and Top, your partner, play against Left and Right, with eight cards each.",
             "In turn, everyone plays one card: that is a trick. Tap a card to play it. You must "
             "follow the suit that was led if you can.",
             "The strongest card of that suit takes the trick, and its player leads the next."},
            Trick({{{"7H", kPlain, "You"},
                    {"KH", kPlain, "Right leads"},
                    {"AH", kMarked, "Your partner wins"},
                    {"8H", kPlain, "Left"}}})};
}

Page CardPoints() {
    // The total follows from the values: 3 + 2 + 1 + 1 = 7 in a suit, and 4 × 7 = 28. The rows
    // split the eight ranks in the order of the first paragraph, so that the upper one has the
    // cards that score.
    return {"Jacks and nines rule",
            {"From the strongest down, each suit runs J, 9, A, 10, K, Q, 8, 7.",
             "What counts is not how many tricks your side takes, but the points in them.",
             "A jack is worth 3, a nine 2, an ace or a ten 1. That makes 28 in the pack.",
             "In play, the board at the top left shows whose bid stands, and the points that each "
             "side has taken so far."},
            Rows({"Strongest first",
                  {{"JS", kPlain, "3 points"},
                   {"9S", kPlain, "2 points"},
                   {"AS", kPlain, "1 point"},
                   {"10S", kPlain, "1 point"}}},
                 {"Weakest last",
                  {{"KS", kPlain, "0"},
                   {"QS", kPlain, "0"},
                   {"8S", kPlain, "0"},
                   {"7S", kPlain, "0"}}})};
}

Page Bidding() {
    // The upper hand has three diamonds, with the jack and the nine, and a second jack: 3 + 2 + 0
    // + 3 = 8 points. The lower one has a card of each suit and a single point, from its ten. A
    // card given by name alone is plain and has no caption.
    return {"Bid on four cards",
            {"After the first four cards, bid the points that your side will take, from 16 to 28, "
             "or pass. Whoever bid first may match a raise and stay ahead.",
             "The winner secretly picks the trump suit, or leaves it to their unseen 7th card.",
             "The other side may double the stakes, and the bidder’s side may redouble.",
             "The cards are dealt again if the other side has no trump, or if a 7th card leaves "
             "the bidder with one trump or no trump points."},
            Rows({"Strong in one suit: worth a bid", {{"JD"}, {"9D"}, {"KD"}, {"JC"}}},
                 {"Weak and scattered: pass", {{"8S"}, {"QH"}, {"10C"}, {"7D"}}})};
}

Page HiddenTrump() {
    // In the lower row clubs are led, and the seven of hearts still wins over the jack, the
    // strongest club, because hearts are trumps. "back" and "7th" in the upper row are the two
    // names that SpriteOf does not pass on as card faces.
    return {"The hidden trump",
            {"If you cannot follow suit, the Trump card glows: you may tap it to turn it up. You "
             "must then play a trump if you have one.",
             "From then on trumps beat all other suits. Unless you hold nothing else, you may not "
             "trump lower than someone already has.",
             "Holding its K and Q as it is shown is a marriage: the bid moves 4 your way, but "
             "never below 16.",
             "If you chose the trump, tap the eye to peek."},
            Rows({"No trump counts until it is shown",
                  {{"back", kPlain, "A suit"}, {"7th", kPlain, "7th card"}}},
                 {"Hearts are shown",
                  {{"JC", kPlain, "Led"}, {"9C"}, {"7H", kMarked, "Wins"}, {"AC"}}})};
}

Page RaceToSix() {
    // The stakes double from 1 to 2 to 4. The missed bid is written with the typographic minus
    // that AddScoreLine looks for, so it turns red, while the "±" results stay gold. Five lines
    // keep within the six that Scores allows.
    return {"First to six",
            {"Only the bidder’s side scores: up if it takes at least its bid, down if not.",
             "Once the result is certain, Skip appears: tap it to end the round without the last "
             "tricks.",
             "With a superb hand you may play a single hand, unless the bid is redoubled: alone, "
             "with no trump, you lead and must win every trick.",
             "A side wins the game at +6, and loses it at −6."},
            Scores({{"Bid made", "+1"},
                    {"Bid missed", "−1"},
                    {"Doubled", "±2"},
                    {"Redoubled", "±4"},
                    {"Single hand", "±3"}})};
}

// Vornel and Ostrane.

Page Tricks() {
    // The ranking is the ordinary one here, unlike Sendavo's, so the ace beats the queen, the nine
    // and the four. Trumps and the duty to follow suit are left to the later pages, as the latter
    // differs between the two games.
    return {"Everyone for themselves",
            {"You get 13 cards. Aces are high and twos are low.",
             "In turn, everyone plays one card: that is a trick. Tap a card to play it.",
             "The highest card of the suit that was led takes the trick, and its player leads the "
             "next."},
            Trick({{{"AD", kMarked, "You win"},
                    {"9D", kPlain, "Right leads"},
                    {"QD", kPlain, "Top"},
                    {"4D", kPlain, "Left"}}})};
}

Page FollowingSuit() {
    // Vornel's rule. The five of clubs is playable although it does not beat the nine; the other
    // three cards are dimmed because the hand holds clubs.
    return {"Follow suit",
            {"If you hold a card of the suit that was led, you must play one.",
             "High or low is up to you: you never have to beat the cards of that suit.",
             "On your turn, the cards that you may not play are dimmed."},
            Rows({"Clubs are led", {{"9C"}}},
                 {"You may play either club",
                  {{"KH", kDimmed}, {"5C"}, {"QC"}, {"8D", kDimmed}, {"AS", kDimmed}}})};
}

Page BeatingTheTrick() {
    // Ostrane's counterpart to FollowingSuit, with the same led card and the same hand, so that
    // the difference shows: the five is dimmed as well, being lower than the nine, and only the
    // queen is left.
    return {"Follow suit, and beat it",
            {"If you hold a card of the suit that was led, you must play one, and it must beat the "
             "highest so far if you can.",
             "Once someone has trumped the trick with a spade, any card of the led suit will do.",
             "On your turn, the cards that you may not play are dimmed."},
            Rows({"Clubs are led", {{"9C"}}},
                 {"You must play the queen",
                  {{"KH", kDimmed}, {"5C", kDimmed}, {"QC"}, {"8D", kDimmed}, {"AS", kDimmed}}})};
}

Page Spades() {
    // Sets the lowest spade against the ace of the led suit, to show that any trump is enough.
    // There is no other spade in the trick, so the two also meets the rule in the second
    // paragraph.
    return {"Spades are trumps",
            {"Any spade beats every card of the other suits. The highest spade takes the trick.",
             "If you cannot follow suit, you must play a spade that beats all the spades in the "
             "trick.",
             "If you have no such spade, play any card you like."},
            Trick({{{"2S", kMarked, "You have no hearts, and win"},
                    {"AH", kPlain, "Right leads"},
                    {"6H", kPlain, "Top"},
                    {"JH", kPlain, "Left"}}})};
}

Page Calls(const std::string& closingWords) {
    // `closingWords` becomes the last paragraph, the one part in which the two games differ. The
    // marked cards are those to count: two aces and two kings make a call of 4. The lower row is
    // the longest on these pages, with six cards, and AddRow moves them closer together if they
    // would not fit.
    return {"Call your tricks",
            {"Before a round is played, everyone calls how many tricks they will take, from 1 to "
             "13. Count your aces, kings and high spades, or ask for the hint.",
             "The label at each seat shows tricks taken and called, such as 2/4.", closingWords},
            Rows({"Four likely tricks: call 4",
                  {{"AH", kMarked}, {"KH", kMarked}, {"AS", kMarked}, {"KS", kMarked}}},
                 {"Small cards seldom win", {{"3H"}, {"2C"}, {"6C"}, {"8C"}, {"4D"}, {"7D"}}})};
}

Page RaceToThirty() {
    // The lines trace the text: 6 tricks on a call of 4 still give 4, since extra tricks add
    // nothing, and 3 tricks lose the whole call. The 13 replaces the 8 of the call and is not
    // added to it.
    return {"First to 30",
            {"Take at least your call and you score the call. Extra tricks add nothing. Fall "
             "short and you lose the call.",
             "A call of exactly 8 scores 13 if you make it, and so do exactly 8 tricks in the "
             "first round.",
             "When a total reaches 30 the game ends, and the highest total wins."},
            Scores({{"Call 4, take 4", "+4"},
                    {"Call 4, take 6", "+4"},
                    {"Call 4, take 3", "−4"},
                    {"Call 8, take 8 or more", "+13"}})};
}

Page FiveRounds() {
    // The same four cases as in RaceToThirty, so that the second line shows the difference: 4 + 2
    // × 0.1 = 4.2. The number of rounds has to agree with `kOstraneRounds`, which sets the length
    // of the score view.
    return {"Five rounds",
            {"Take at least your call and you score the call, plus a tenth of a point for each "
             "extra trick. Fall short and you lose the call.",
             "A call of exactly 8 scores a flat 13 if you make it.",
             "After five rounds the highest total wins."},
            Scores({{"Call 4, take 4", "+4"},
                    {"Call 4, take 6", "+4.2"},
                    {"Call 4, take 3", "−4"},
                    {"Call 8, take 8 or more", "+13"}})};
}

}  // namespace

std::vector<Page> PagesOf(Game game) {
    if (game == Game::Sendavo) {
        return {Partners(), CardPoints(), Bidding(), HiddenTrump(), RaceToSix()};
    }
    if (game == Game::Vornel) {
        // The closing words explain labels such as 2/0, which would otherwise seem to contradict
        // the 2/4 that Calls has just described.
        return {Tricks(), FollowingSuit(), Spades(),
                Calls("The first round has no calls, so its labels read like 2/0: each trick "
                      "simply scores a point."),
                RaceToThirty()};
    }
    // Ostrane has no test of its own, so a game added to the enum would also get these pages until
    // it has a branch above.
    return {Tricks(), BeatingTheTrick(), Spades(),
            Calls("When in doubt, call low: a missed call costs dearly."), FiveRounds()};
}

}  // namespace scenes::how_to_play
