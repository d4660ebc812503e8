/*
 * Checks and converts the stored values for the templates in the header, which recurse through the
 * records' `Describe`. `BeginObject` opens an object on the `open_` stack, `TakeMember` looks up
 * its fields by name, and `EndObject` closes it and passes its height to the parent. Claims,
 * heights and the text allowance bound what a graph can make the reader build.
 */
#include "engine/storage/graph_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/errors.h"

namespace engine::graph {

Reader::Reader(Archive& archive, const Graph& graph, Fit fit)
    : archive_(archive), graph_(graph), fit_(fit) {
    // All texts can be read once, with 65536 bytes to spare for repeats.
    for (const auto& [id, node] : graph.nodes) {
        if (const auto* text = std::get_if<std::string>(&node)) textAllowed_ += text->size();
    }
}

template <class T, class Variant>
const T& Reader::As(const Variant& variant) const {
    if (!std::holds_alternative<T>(variant)) Fail("is of the wrong type");
    return std::get<T>(variant);
}

void Reader::ReadStored(const Value& value, bool& stored) const { stored = As<bool>(value); }

void Reader::ReadStored(const Value& value, std::int32_t& stored) const {
    stored = As<std::int32_t>(value);
}

void Reader::ReadStored(const Value& value, std::int64_t& stored) const {
    const auto* small = std::get_if<std::int32_t>(&value);
    // Outside `Exact`, a 32-bit number may fill a 64-bit field.
    stored = small && fit_ != Fit::Exact ? *small : As<std::int64_t>(value);
}

void Reader::ReadStored(const Value& value, float& stored) const {
    if (fit_ == Fit::Exact || std::holds_alternative<float>(value)) {
        stored = As<float>(value);
        return;
    }
    // Whole numbers of either width are taken for a float outside `Exact`; large ones are rounded.
    std::int64_t whole = 0;
    ReadStored(value, whole);
    stored = static_cast<float>(whole);
}

void Reader::Read(const Value& value, std::string& text) {
    // A null text reads as an empty one.
    if (std::holds_alternative<Null>(value)) return text.clear();
    const auto& stored = As<std::string>(graph_.nodes.at(IdOf(value)));
    if (stored.size() > textAllowed_) Fail("repeats a text too often");
    textAllowed_ -= stored.size();
    text = stored;
}

int Reader::IdOf(const Value& value) const { return As<Reference>(value).id; }

const Node& Reader::Claim(const Value& value) {
    const int id = IdOf(value);
    // An object or array belongs to one field, so a graph that loops back fails here instead of
    // recursing for ever. Texts are not claimed, and shared records are found before they get this
    // far.
    if (!claimed_.insert(id).second) Fail("holds what belongs to another field");
    return graph_.nodes.at(id);
}

const Array& Reader::ClaimArray(const Value& value) { return As<Array>(Claim(value)); }

// A record enters `shared_` only once it is complete, so an object that refers to itself is not
// found here and then fails in `Claim`.
const Reader::SharedObject* Reader::FindShared(const Value& value, const std::type_info& type) {
    const auto known = shared_.find(IdOf(value));
    if (known == shared_.end()) return nullptr;
    if (*known->second.type != type) throw CastError("one object stands for two classes");
    // Reuse adds the known height to the new parent, so a deep chain cannot be assembled out of
    // shared parts.
    NoteChild(known->second.height);
    return &known->second;
}

void Reader::BeginObject(const Value& value, std::string_view className) {
    // Limits the recursion on the way down; `NoteChild` limits the heights on the way up.
    if (open_.size() == kMaxDepth) Fail("nests too deeply");
    const Node& node = Claim(value);
    const auto* object = std::get_if<Object>(&node);
    if (fit_ == Fit::Exact && (!object || graph_.classes[object->classIndex].name != className)) {
        throw CastError(fmt::format("the stored object is no {}", className));
    }
    open_.push_back({&As<Object>(node)});
}

const Value* Reader::TakeMember(std::string_view name) {
    OpenObject& open = open_.back();
    const auto& members = graph_.classes[open.object->classIndex].members;
    const auto member = std::find_if(members.begin(), members.end(),
                                     [&](const Member& each) { return each.name == name; });
    // Set before the checks, so that a complaint names this field.
    open.field = name;
    if (member == members.end()) {
        if (fit_ == Fit::Exact) Fail("is missing");
        // `Field` then leaves the member with the value it had.
        return nullptr;
    }
    ++open.membersTaken;
    return &open.object->values[member - members.begin()];
}

int Reader::EndObject() {
    const OpenObject closed = open_.back();
    // Popped before the check, so that the complaint names the field that holds this object, and
    // the height goes to the parent.
    open_.pop_back();
    // Unknown fields show up by count: three stored values with two taken means that one was not
    // asked for.
    if (fit_ != Fit::Loose && closed.membersTaken != closed.object->values.size()) {
        Fail("has an unknown field");
    }
    NoteChild(closed.height + 1);
    // An object with no objects below it has height 1, and one that holds it has height 2.
    return closed.height + 1;
}

void Reader::NoteChild(int height) {
    if (height > kMaxDepth) Fail("nests too deeply");
    if (!open_.empty()) open_.back().height = std::max(open_.back().height, height);
}

void Reader::Fail(std::string_view complaint) const {
    if (open_.empty()) throw FormatError(fmt::format("the data {}", complaint));
    throw FormatError(fmt::format("\"{}\" {}", open_.back().field, complaint));
}

}  // namespace engine::graph
