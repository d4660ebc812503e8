#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "engine/storage/field_types.h"

namespace engine::graph {

/// Turns typed records into a `Graph`. Records that could not be read back (a cycle, one class name
/// for two sets of fields) are the caller's error.
class Writer {
public:
    explicit Writer(Archive& archive) : archive_(archive) {}

    template <class T>
    Graph Run(const T& root) {
        graph_.root = Write(root);
        return std::move(graph_);
    }

    template <class T>
    void Field(std::string_view name, const T& member) {
        AddMember({std::string(name), TypeOf<T>()}, Write(member));
    }

private:
    struct OpenObject {
        Class type;
        std::vector<Value> values;
    };

    template <Scalar T>
    Value Write(T scalar) {
        return static_cast<Stored<T>>(scalar);
    }

    Value Write(const std::string& text) { return Add(NewId(), text); }

    template <List T>
    Value Write(const T& list) {
        using Element = typename T::value_type;
        const int id = NewId();
        Array array{TypeOf<Element>()};
        for (const Element& element : list) array.values.push_back(Write(element));
        return Add(id, std::move(array));
    }

    template <Described T>
    Value Write(const T& record) {
        const int id = BeginObject(T::kClassName);
        // `Describe` also serves reading, so it cannot be const; here it changes nothing.
        const_cast<T&>(record).Describe(archive_);
        return EndObject(id);
    }

    template <class T>
    Value Write(const std::shared_ptr<T>& record) {
        if (!record) return Null{};
        const auto written = shared_.find(record);
        if (written != shared_.end()) return written->second;
        return shared_[record] = Write(*record);
    }

    int NewId() { return ++lastId_; }
    Value Add(int id, Node node);
    int BeginObject(std::string_view className);
    void AddMember(Member member, Value value);
    Value EndObject(int id);
    std::size_t IndexOf(Class type);

    Archive& archive_;
    Graph graph_;
    int lastId_ = 0;
    std::vector<OpenObject> open_;
    std::map<std::shared_ptr<const void>, Value> shared_;
};

}  // namespace engine::graph
