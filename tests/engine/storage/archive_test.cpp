/*
 * Tests the archive that turns described objects into bytes and back. `Describe` lists the fields
 * for both directions, `Archive` maps objects to a graph of numbered nodes, and `nrbf` encodes
 * that graph. The tests go from round trips to hand-written files, then to damaged ones, where a
 * reader must answer with `FormatError` or `CastError` and nothing else.
 */
#include "engine/storage/archive.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/ports/random.h"

namespace engine {
namespace {

struct Card {
    static constexpr std::string_view kClassName = "Card";
    void Describe(Archive& archive) { archive.Field("rawValue", rawValue); }
    void Validate() const {
        if (rawValue < 0) throw FormatError("no such card");
    }
    bool operator==(const Card&) const = default;

    int rawValue = 0;
};

struct Hand {
    static constexpr std::string_view kClassName = "Hand";
    void Describe(Archive& archive) {
        archive.Field("cards", cards);
        archive.Field("top", top);
    }

    std::vector<std::shared_ptr<Card>> cards;
    std::shared_ptr<Card> top;
};

// The gap in the values means that a round trip has to keep the number 3, not the position in the
// list.
enum class Suit { Diamonds, Spades = 3 };

struct Everything {
    static constexpr std::string_view kClassName = "test.Everything";
    void Describe(Archive& archive) {
        archive.Field("flag", flag);
        archive.Field("chips", chips);
        archive.Field("score", score);
        archive.Field("name", name);
        archive.Field("trump", trump);
        archive.Field("card", card);
        archive.Field("seen", seen);
        archive.Field("names", names);
        archive.Field("tricks", tricks);
    }
    bool operator==(const Everything&) const = default;

    bool flag = false;
    std::int64_t chips = 0;
    float score = 0;
    std::string name;
    Suit trump = Suit::Diamonds;
    Card card;
    // Starts with an element, so a load that appended to the list instead of replacing it would
    // not equal the sample.
    std::vector<bool> seen{false};
    std::vector<std::string> names;
    std::array<std::vector<Card>, 2> tricks;
};

/// One class name over any type of field, to write one thing and ask for another.
template <class T>
struct Box {
    // Boxes of different types share this name, so a mismatch gets past the check of the outer
    // class and must be caught at the field.
    static constexpr std::string_view kClassName = "Box";
    void Describe(Archive& archive) { archive.Field("v", v); }

    T v{};
};

struct Link {
    static constexpr std::string_view kClassName = "Link";
    void Describe(Archive& archive) { archive.Field("next", next); }

    std::shared_ptr<Link> next;
};

// Turns pairs of hex digits into bytes. Extraction with `>>` skips blanks, so the grouping in the
// literals is for the reader alone.
std::string Bytes(const std::string& hex) {
    std::istringstream in(hex);
    std::string bytes;
    for (char high = 0, low = 0; in >> high >> low;) {
        bytes += static_cast<char>(std::stoi(std::string{high, low}, nullptr, 16));
    }
    return bytes;
}

// A hand of the cards 7 and 32 whose top card is the second one. As the bytes are spelled out and
// not produced by `Serialize`, an error made alike in writing and reading cannot hide.
std::string HandFile() {
    return Bytes(
        "00 01000000 ffffffff 01000000 00000000  0c 02000000 03 617070"
        "05 01000000 04 48616e64 02000000  05 6361726473  03 746f70  05 04  04 43617264 02000000"
        "   02000000  09 03000000  09 04000000"
        "10 03000000 02000000  09 05000000  09 04000000"
        "05 04000000 04 43617264 01000000  08 72617756616c7565  00 08  02000000  20000000"
        "01 05000000 04000000 07000000  0b");
}

/// A `Box` whose field refers to id 3, followed by the given records.
std::string BoxFile(const std::string& records) {
    // The records have to define id 3 themselves, or the box refers to nothing.
    return Bytes(
        "00 01000000 ffffffff 01000000 00000000  0c 02000000 03 617070"
        "05 01000000 03 426f78 01000000 01 76 02 02000000  09 03000000" +
        records + "0b");
}

Everything Sample() {
    // Picks values that a careless format would lose: a number beyond 32 bits, a text of over 200
    // bytes with a letter outside ASCII, an empty string and an empty list.
    return {true, -(1LL << 40),  3.1F,        std::string(200, 'x') + "é", Suit::Spades,
            {9},  {true, false}, {"You", ""}, {{{{1}, {2}}, {}}}};
}

TEST(Archive, ReadsAHandWithItsSharedCardAndEncodesTheSameBytes) {
    const auto hand = Deserialize<Hand>(HandFile());
    ASSERT_EQ(hand->cards.size(), 2U);
    EXPECT_EQ(hand->cards[0]->rawValue, 7);
    EXPECT_EQ(hand->cards[1]->rawValue, 32);
    // Compares pointers: the top card must be the same object as the one in the hand, not an equal
    // copy.
    EXPECT_EQ(hand->top, hand->cards[1]);
    EXPECT_EQ(nrbf::Encode(nrbf::Decode(HandFile())), HandFile());
}

TEST(Archive, KeepsIdentityAndNullsThroughAFile) {
    const auto card = std::make_shared<Card>(Card{5});
    // The third card equals the first but is a separate object. After loading, the first must
    // still be the top card and the third must not.
    const Hand saved{{card, nullptr, std::make_shared<Card>(*card)}, card};
    const auto hand = Deserialize<Hand>(Serialize(saved));
    EXPECT_THAT(hand->cards, testing::ElementsAre(hand->top, nullptr, testing::Ne(hand->top)));
    EXPECT_EQ(Deserialize<Hand>(Serialize(std::shared_ptr<Hand>())), nullptr);
}

TEST(Archive, KeepsEveryKindOfField) {
    EXPECT_EQ(*Deserialize<Everything>(Serialize(Sample())), Sample());
}

TEST(Archive, ReadsRunsOfNullsAndSharedStringsFromOtherWriters) {
    using Cards = Box<std::vector<std::shared_ptr<Card>>>;
    EXPECT_EQ(Deserialize<Cards>(BoxFile("10 03000000 05000000 0d 02 0e 03000000"))->v.size(), 5U);
    const auto names = BoxFile("11 03000000 02000000  06 04000000 01 61  09 04000000");
    // One stored text has to fill both entries.
    EXPECT_THAT(Deserialize<Box<std::vector<std::string>>>(names)->v,
                testing::ElementsAre("a", "a"));
}

TEST(Archive, RefusesAnotherClassOrOtherFields) {
    EXPECT_THROW(Deserialize<Card>(HandFile()), CastError);
    // The outer names match here, and the class inside differs, which counts as a cast error. The
    // cases below differ in the type or length of the field and are format errors.
    EXPECT_THROW(Deserialize<Box<Hand>>(Serialize(Box<Card>())), CastError);
    EXPECT_THROW(Deserialize<Box<float>>(Serialize(Box<int>())), FormatError);
    EXPECT_THROW(Deserialize<Box<Card>>(Serialize(Box<std::shared_ptr<Card>>())), FormatError);
    EXPECT_THROW((Deserialize<Box<std::array<int, 3>>>(Serialize(Box<std::array<int, 4>>()))),
                 FormatError);
    EXPECT_THROW(Deserialize<Box<Card>>(Serialize(Box<Card>{{-1}})), FormatError);

    graph::Graph card = Archive::ToGraph(Card());
    // The class's member list and the object's values change together, so the graph stays
    // consistent and can be encoded. The refusal then comes from comparing the fields with those
    // that `Card` describes.
    card.classes[0].members.push_back({"suit", graph::TypeOf<int>()});
    std::get<graph::Object>(card.nodes.at(1)).values.emplace_back(3);
    EXPECT_THROW(Deserialize<Card>(nrbf::Encode(card)), FormatError) << "a field too many";
    card = Archive::ToGraph(Card());
    card.classes[0].members.clear();
    std::get<graph::Object>(card.nodes.at(1)).values.clear();
    EXPECT_THROW(Deserialize<Card>(nrbf::Encode(card)), FormatError) << "a field too few";
}

TEST(Archive, RefusesToWriteWhatCouldNotBeRead) {
    // Both boxes are called "Box" but have fields of different types, and one name cannot stand
    // for two layouts in a file.
    EXPECT_THROW(Serialize(Box<Box<int>>()), std::logic_error);
    const auto loop = std::make_shared<Link>();
    loop->next = loop;
    EXPECT_THROW(Serialize(loop), std::logic_error);
    // Breaks the cycle; otherwise the link would own itself and stay allocated.
    loop->next = nullptr;
}

TEST(Archive, RefusesEveryTruncation) {
    const std::string file = Serialize(Sample());
    // Starts with the empty file and ends one byte short of the whole one.
    for (std::size_t size = 0; size < file.size(); ++size) {
        EXPECT_THROW(Deserialize<Everything>(file.substr(0, size)), FormatError) << size;
    }
}

TEST(Archive, RaisesOnlyItsOwnErrorsForDamagedBytes) {
    const std::string good = Serialize(Sample());
    SeededRandom random(1);
    int refused = 0;
    for (int attempt = 0; attempt < 4000; ++attempt) {
        std::string file = good;
        for (int changes = random.Range(1, 4); changes > 0; --changes) {
            // Even attempts write bytes from 0 to 17 and odd ones any byte. Between one and three
            // places change, and a place may be hit twice.
            const int byte = random.Range(0, attempt % 2 == 0 ? 18 : 256);
            file[random.Range(0, static_cast<int>(file.size()))] = static_cast<char>(byte);
        }
        // Damage may go unnoticed when it changes a mere value, so a successful load is accepted.
        // Any other type of exception escapes and fails the test. The fixed seed makes a failure
        // repeatable.
        try {
            Deserialize<Everything>(file);
        } catch (const FormatError&) {
            ++refused;
        } catch (const CastError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 2000);
}

TEST(Archive, RefusesFilesThatPromiseMoreThanTheyHold) {
    const char* const kRecords[] = {
        "10 03000000 ffffff7f 0e ffffff7f",            // two billion nulls
        "0f 03000000 ffffff7f 08",                     // as many integers
        "10 03000000 ffffffff",                        // a negative length
        "10 03000000 01000000 0d 02",                  // a run past the end
        "06 03000000 ffffffff07",                      // an endless text
        "05 03000000 01 41 ffffff7f",                  // countless members
        "10 03000000 01000000 09 09000000",            // a dangling reference
        "10 03000000 00000000  10 03000000 00000000",  // one id twice
        "10 03000000 02000000 09 04000000 09 04000000  0f 04000000 00000000 08",  // a list twice
    };
    for (const char* records : kRecords) {
        EXPECT_THROW(Deserialize<Box<std::vector<std::vector<int>>>>(BoxFile(records)), FormatError)
            << records;
    }

    // A text of 1024 bytes is referred to by 1000 further entries, so some 6 KB of file would grow
    // to 1001 x 1024 bytes, about 1 MB, once each entry is a string of its own. Decoding keeps the
    // references and passes; building the strings is refused.
    std::string names = "11 03000000 e9030000  06 04000000 8008" + std::string(2048, '6');
    for (int i = 0; i < 1000; ++i) names += "09 04000000";
    EXPECT_NO_THROW(nrbf::Decode(BoxFile(names)));
    EXPECT_THROW(Deserialize<Box<std::vector<std::string>>>(BoxFile(names)), FormatError);
}

TEST(Archive, RefusesLoopsAndLongChains) {
    using Links = Box<std::vector<std::shared_ptr<Link>>>;
    // Builds a list of `count` + 1 links. Node 2 is the list and node 3 the link already in it,
    // whose `next` is null; new links get ids from 4, and `nextOf` chooses where each one points.
    const auto linksWhere = [](int count, auto nextOf) {
        graph::Graph graph = Archive::ToGraph(Links{{std::make_shared<Link>()}});
        const std::size_t linkClass = std::get<graph::Object>(graph.nodes.at(3)).classIndex;
        for (int id = 4; id < 4 + count; ++id) {
            graph.nodes[id] = graph::Object{linkClass, {graph::Reference{nextOf(id)}}};
            std::get<graph::Array>(graph.nodes.at(2)).values.emplace_back(graph::Reference{id});
        }
        return nrbf::Encode(graph);
    };
    const auto backwards = [](int id) { return id - 1; };
    // Runs 4, 5 and so on to 5003, then to 3, where it ends: a long chain but no loop. Here each
    // link points to one further on in the list or to the end, while `backwards` points to one
    // already listed.
    const auto forwards = [](int id) { return id < 5003 ? id + 1 : 3; };
    EXPECT_EQ(Deserialize<Links>(linksWhere(10, backwards))->v.size(), 11U);
    // Freeing a chain of `shared_ptr` links nests one destructor in the next, so a long chain
    // costs stack even if it was read link by link.
    EXPECT_THROW(Deserialize<Links>(linksWhere(5000, backwards)), FormatError);
    EXPECT_THROW(Deserialize<Links>(linksWhere(5000, forwards)), FormatError);
    // The shortest loop: link 4 points to itself.
    EXPECT_THROW(Deserialize<Links>(linksWhere(1, [](int id) { return id; })), FormatError);
}

}  // namespace
}  // namespace engine
