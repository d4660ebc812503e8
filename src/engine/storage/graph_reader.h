#pragma once

#include <map>
#include <set>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/storage/field_types.h"

namespace engine {

/// How closely stored objects must fit the records that are read from them.
enum class Fit {
    /// The same class names, fields and types of number.
    Exact,
    /// A missing field keeps its value; an unknown one is an error.
    KnownFields,
    /// A missing field keeps its value; an unknown one is passed over.
    Loose,
};

namespace graph {

/// Fills typed records from a `Graph` that nobody vouches for. The records' own types decide what
/// is built. Only an object behind `shared_ptr`s may be used twice, and none may reach itself or
/// lie deeper than `kMaxDepth`, so the result is in proportion to the graph and safe to destroy.
class Reader {
public:
    Reader(Archive& archive, const Graph& graph, Fit fit);

    template <class T>
    void Run(T& root) {
        Read(graph_.root, root);
    }

    template <class T>
    void Field(std::string_view name, T& member) {
        if (const Value* value = TakeMember(name)) Read(*value, member);
    }

private:
    struct OpenObject {
        const Object* object = nullptr;
        std::string field;
        std::size_t membersTaken = 0;
        /// The longest chain of objects found below it.
        int height = 0;
    };

    struct SharedObject {
        std::shared_ptr<void> record;
        const std::type_info* type = nullptr;
        int height = 0;
    };

    template <Scalar T>
    void Read(const Value& value, T& scalar) {
        Stored<T> stored{};
        ReadStored(value, stored);
        scalar = static_cast<T>(stored);
    }

    void Read(const Value& value, std::string& text);

    template <class T>
    void Read(const Value& value, std::vector<T>& list) {
        list.clear();
        for (const Value& stored : ClaimArray(value).values) {
            T element{};
            Read(stored, element);
            list.push_back(std::move(element));
        }
    }

    template <class T, std::size_t N>
    void Read(const Value& value, std::array<T, N>& list) {
        const Array& array = ClaimArray(value);
        if (array.values.size() != N) Fail("has the wrong length");
        for (std::size_t i = 0; i < N; ++i) Read(array.values[i], list[i]);
    }

    /// Gives the record's height.
    template <Described T>
    int Read(const Value& value, T& record) {
        BeginObject(value, T::kClassName);
        record.Describe(archive_);
        const int height = EndObject();
        if constexpr (requires { record.Validate(); }) record.Validate();
        return height;
    }

    template <class T>
    void Read(const Value& value, std::shared_ptr<T>& record) {
        if (std::holds_alternative<Null>(value)) return record.reset();
        if (const SharedObject* known = FindShared(value, typeid(T))) {
            record = std::static_pointer_cast<T>(known->record);
            return;
        }
        const auto made = std::make_shared<std::remove_const_t<T>>();
        const int height = Read(value, *made);
        shared_[IdOf(value)] = {made, &typeid(T), height};
        record = made;
    }

    void ReadStored(const Value& value, bool& stored) const;
    void ReadStored(const Value& value, std::int32_t& stored) const;
    void ReadStored(const Value& value, std::int64_t& stored) const;
    void ReadStored(const Value& value, float& stored) const;

    template <class T, class Variant>
    const T& As(const Variant& variant) const;
    int IdOf(const Value& value) const;
    const Node& Claim(const Value& value);
    const Array& ClaimArray(const Value& value);
    const SharedObject* FindShared(const Value& value, const std::type_info& type);

    void BeginObject(const Value& value, std::string_view className);
    const Value* TakeMember(std::string_view name);
    int EndObject();
    void NoteChild(int height);
    [[noreturn]] void Fail(std::string_view complaint) const;

    Archive& archive_;
    const Graph& graph_;
    Fit fit_;
    /// Strings may be shared in a file but are copied here, so their total is rationed.
    std::size_t textAllowed_ = 1 << 16;
    std::vector<OpenObject> open_;
    std::set<int> claimed_;
    std::map<int, SharedObject> shared_;
};

}  // namespace graph
}  // namespace engine
