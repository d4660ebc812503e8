#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

/// Objects, arrays and strings as plain data: the form between a file's bytes and typed records.
namespace engine::graph {

/// No record of the app nests anywhere near this deep, and no reader goes deeper.
inline constexpr int kMaxDepth = 32;

struct Null {};

struct Reference {
    int id = 0;
};

using Value = std::variant<Null, bool, std::int32_t, std::int64_t, float, Reference>;

// Numbered as in MS-NRBF.
enum class Primitive : std::uint8_t { None = 0, Bool = 1, Int32 = 8, Int64 = 9, Float = 11 };
enum class Kind : std::uint8_t {
    Primitive = 0,
    String = 1,
    AnyObject = 2,
    Class = 4,
    ObjectArray = 5,
    PrimitiveArray = 7,
};

struct Type {
    Kind kind = Kind::AnyObject;
    Primitive primitive = Primitive::None;
    std::string className;

    bool operator==(const Type&) const = default;
};

struct Member {
    std::string name;
    Type type;

    bool operator==(const Member&) const = default;
};

struct Class {
    std::string name;
    std::vector<Member> members;
};

struct Object {
    std::size_t classIndex = 0;
    /// One for each member of the class.
    std::vector<Value> values;
};

struct Array {
    Type element;
    std::vector<Value> values;
};

using Node = std::variant<Object, Array, std::string>;

struct Graph {
    /// Null or a reference.
    Value root;
    std::vector<Class> classes;
    std::map<int, Node> nodes;
};

}  // namespace engine::graph
