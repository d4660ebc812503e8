/*
 * Damages a file by its fields rather than its bytes: it is decoded into a graph, changed in one
 * to four places and encoded again, so the result keeps the form of a file. `Mutator` first sorts
 * the graph's members by class, then draws a field, an object that has it, and a new value that
 * depends on the kind held. Its index points into the graph, so no node may be added or removed
 * while it lives.
 */
#include "fuzz/field_mutator.h"

#include <array>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/errors.h"
#include "engine/storage/nrbf.h"

namespace fuzz {
namespace {

using namespace engine::graph;

/// Seats, states, cards and bids all lie below this.
constexpr int kSmallNumbers = 56;
constexpr int kLongestText = 300;

class Mutator {
public:
    Mutator(Graph& graph, engine::Random& random) : graph_(graph), random_(random) {
        for (auto& [id, node] : graph.nodes) {
            if (auto* object = std::get_if<Object>(&node)) Enrol(id, *object);
            auto* array = std::get_if<Array>(&node);
            // Lists of primitives stay out, so a traded reference cannot land among plain numbers.
            if (array && array->element.kind != Kind::Primitive) lists_.push_back(array);
        }
    }

    // The field is drawn before its object, or nearly every change would fall on a card.
    void ChangeOneField() {
        if (!fields_.empty()) Change(*AnyOf(AnyOf(fields_).second));
    }

private:
    void Enrol(int id, Object& object) {
        objectsByClass_[object.classIndex].push_back(id);
        for (std::size_t member = 0; member < object.values.size(); ++member) {
            // These pointers stay good because an object's `values` keeps its size. Only arrays
            // grow and shrink, and those are held whole in `lists_`.
            fields_[{object.classIndex, member}].push_back(&object.values[member]);
        }
    }

    bool OneIn(int chances) { return random_.Range(0, chances) == 0; }

    template <class List>
    auto PlaceIn(List& list) {
        return std::next(list.begin(), random_.Range(0, static_cast<int>(list.size())));
    }

    // Gives a reference to the element itself, which is what lets `std::swap` trade places in a
    // list. The list must not be empty.
    template <class List>
    auto AnyOf(List& list) -> decltype(*list.begin()) {
        return *PlaceIn(list);
    }

    bool Changed(bool flag) { return !flag; }

    template <class Number>
    Number Changed(Number number) {
        using Limits = std::numeric_limits<Number>;
        // `Limits` gives 0 for the infinity and the NaN of an integer type, so for integers two of
        // these five are 0.
        static constexpr std::array kExtremes{Limits::lowest(), Limits::max(), Limits::infinity(),
                                              Limits::quiet_NaN(), Number{1000}};
        if (OneIn(6)) return AnyOf(kExtremes);
        // A step of one from either limit could overflow, so there the number is drawn anew. NaN
        // fails both comparisons and goes the same way.
        const bool hasRoom = number > Limits::lowest() && number < Limits::max();
        if (hasRoom && OneIn(2)) return OneIn(2) ? number + 1 : number - 1;
        // Half of these draws give -2 to 4, the rest -2 to 55.
        return static_cast<Number>(random_.Range(-2, OneIn(2) ? 5 : kSmallNumbers));
    }

    Value Changed(Null null) {
        if (objectsByClass_.empty()) return null;
        // Draws the class before the object, so a class with few objects comes up as often as one
        // with many.
        return Reference{AnyOf(AnyOf(objectsByClass_).second)};
    }

    Value Changed(Reference reference) {
        if (OneIn(10)) return Null{};
        Node& node = graph_.nodes.at(reference.id);
        if (const auto* object = std::get_if<Object>(&node)) {
            // Stays within the class, so the new reference still fits its field. It may be the
            // same object again.
            return Reference{AnyOf(objectsByClass_.at(object->classIndex))};
        }
        // Texts and lists are changed in place, so whatever else refers to the same node sees the
        // change too.
        if (auto* text = std::get_if<std::string>(&node)) ChangeText(*text);
        if (auto* array = std::get_if<Array>(&node)) ChangeList(*array);
        return reference;
    }

    void Change(Value& value) {
        // The kind held picks the overload: a number keeps its type, while a null may become a
        // reference and a reference a null.
        value = std::visit([this](auto held) -> Value { return Changed(held); }, value);
    }

    void ChangeText(std::string& text) {
        // The upper end is left out, so the length is 0 to 299. The bytes take any value and need
        // not be valid UTF-8.
        text.resize(random_.Range(0, kLongestText));
        for (char& byte : text) byte = static_cast<char>(random_.Range(0, 256));
    }

    void ChangeList(Array& array) {
        std::vector<Value>& values = array.values;
        if (values.empty()) return;
        const auto place = PlaceIn(values);
        // Of eight draws, 0 removes the element, 1 doubles it, 2 swaps it within the list, 3 and 4
        // trade it, and 5 to 7 change the element itself.
        switch (random_.Range(0, 8)) {
            case 0: values.erase(place); return;
            case 1: values.push_back(Value{*place}); return;
            case 2: return std::swap(*place, AnyOf(values));
            case 3:
            case 4: return TradeWithAnotherList(array, place);
            default: return ChangeElement(array, place - values.begin());
        }
    }

    // An element may be a list itself, and in a hostile file even this one.
    void ChangeElement(Array& array, std::size_t index) {
        // Works on a copy, since the change may reshape this same list and move its elements. The
        // index is checked again afterwards because the list may have become shorter.
        Value element = array.values[index];
        // The count does not go back down, so the limit covers all the element changes of one
        // `Mutator`, not just one chain of lists.
        if (depth_++ < kMaxDepth) Change(element);
        if (index < array.values.size()) array.values[index] = element;
    }

    /// A card changes places with another, or just moves, so the pack stays whole.
    void TradeWithAnotherList(Array& array, std::vector<Value>::iterator place) {
        if (array.element.kind == Kind::Primitive) return;
        std::vector<Value>& other = AnyOf(lists_)->values;
        if (!other.empty() && !OneIn(3)) return std::swap(*place, AnyOf(other));
        // Copied and erased before the push, because `other` may be this same list, and a push
        // could then leave `place` pointing nowhere.
        const Value moved = *place;
        array.values.erase(place);
        other.push_back(moved);
    }

    Graph& graph_;
    engine::Random& random_;
    /// By class and member: that member of every object of the class.
    std::map<std::pair<std::size_t, std::size_t>, std::vector<Value*>> fields_;
    std::map<std::size_t, std::vector<int>> objectsByClass_;
    std::vector<Array*> lists_;
    int depth_ = 0;
};

}  // namespace

// Gives nothing when the file cannot be decoded. The same file with the same draws gives the same
// result.
std::optional<std::string> MutateFields(std::string_view file, engine::Random& random) {
    try {
        Graph graph = engine::nrbf::Decode(file);
        Mutator mutator(graph, random);
        for (int left = random.Range(1, 5); left > 0; --left) mutator.ChangeOneField();
        return engine::nrbf::Encode(graph);
    } catch (const engine::FormatError&) {
        return std::nullopt;
    }
}

}  // namespace fuzz
