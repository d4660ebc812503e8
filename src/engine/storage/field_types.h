/*
 * Sorts field types at compile time into scalars, strings, records, lists and shared pointers, and
 * maps each to its declaration in a file. `TypeOf` recurses through list elements and pointers,
 * and a type that fits no case does not compile.
 */
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/object_graph.h"

namespace engine {

// Only declared, because `archive.h` itself includes this header through the reader.
class Archive;

/// A record that names its fields to an `Archive`.
template <class T>
concept Described = requires(T& record, Archive& archive) {
    std::string_view{T::kClassName};
    record.Describe(archive);
};

namespace graph {

// Unsigned integers, `double` and integers under four bytes are left out. Enums of any underlying
// type are stored as 32 bits.
template <class T>
concept Scalar = std::is_enum_v<T> || std::same_as<T, bool> || std::same_as<T, float> ||
    (std::signed_integral<T> && sizeof(T) >= 4);

/// The alternative of `Value` that holds a scalar.
template <Scalar T>
using Stored = std::conditional_t<
    std::same_as<T, bool> || std::same_as<T, float>, T,
    std::conditional_t<std::is_enum_v<T> || sizeof(T) == 4, std::int32_t, std::int64_t>>;

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
template <class T, std::size_t N>
inline constexpr bool kIsList<std::array<T, N>> = true;

template <class T>
concept List = kIsList<T>;

template <Scalar T>
constexpr Primitive PrimitiveOf() {
    if (std::same_as<T, bool>) return Primitive::Bool;
    if (std::same_as<T, float>) return Primitive::Float;
    return sizeof(Stored<T>) == 4 ? Primitive::Int32 : Primitive::Int64;
}

/// How a field of this type is declared in a file.
template <class T>
Type TypeOf() {
    if constexpr (Scalar<T>) {
        return {Kind::Primitive, PrimitiveOf<T>()};
    } else if constexpr (std::same_as<T, std::string>) {
        return {Kind::String};
    } else if constexpr (Described<T>) {
        return {Kind::Class, Primitive::None, std::string(T::kClassName)};
    } else if constexpr (List<T>) {
        // A `vector<int>` becomes a `PrimitiveArray` of `Int32`, a `vector<string>` an
        // `AnyObject`, and a list of records or of lists an `ObjectArray`.
        const Type element = TypeOf<typename T::value_type>();
        if (element.kind == Kind::Primitive) return {Kind::PrimitiveArray, element.primitive};
        return {element.kind == Kind::String ? Kind::AnyObject : Kind::ObjectArray};
    } else {
        static_assert(std::same_as<T, std::shared_ptr<typename T::element_type>>);
        // A pointer is declared just as the record it points to, so a file does not tell the two
        // apart.
        return TypeOf<std::remove_const_t<typename T::element_type>>();
    }
}

}  // namespace graph
}  // namespace engine
