/*
 * Builds the node and class lists behind the header's templates. Each record runs BeginObject, one
 * AddMember for each field, then EndObject, and open_ works as a stack so that a nested record
 * collects its fields apart from its parent's.
 */
#include "engine/storage/graph_writer.h"

#include <stdexcept>

namespace engine::graph {

Value Writer::Add(int id, Node node) {
    graph_.nodes.emplace(id, std::move(node));
    return Reference{id};
}

int Writer::BeginObject(std::string_view className) {
    if (open_.size() == kMaxDepth) {
        throw std::logic_error(std::string(className) + " nests too deeply, or holds itself");
    }
    open_.push_back({Class{std::string(className)}});
    // Taken before the fields are written, so a record's id is lower than the ids its fields go on
    // to take.
    return NewId();
}

void Writer::AddMember(Member member, Value value) {
    open_.back().type.members.push_back(std::move(member));
    open_.back().values.push_back(value);
}

Value Writer::EndObject(int id) {
    OpenObject object = std::move(open_.back());
    open_.pop_back();
    return Add(id, Object{IndexOf(std::move(object.type)), std::move(object.values)});
}

std::size_t Writer::IndexOf(Class type) {
    for (std::size_t i = 0; i < graph_.classes.size(); ++i) {
        if (graph_.classes[i].name != type.name) continue;
        if (graph_.classes[i].members == type.members) return i;
        throw std::logic_error(type.name + " describes two different sets of fields");
    }
    graph_.classes.push_back(std::move(type));
    return graph_.classes.size() - 1;
}

}  // namespace engine::graph
