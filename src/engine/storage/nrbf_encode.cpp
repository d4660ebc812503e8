/*
 * Writes a graph in the layout that Decode reads. Run puts out the header, then objects and arrays
 * in ascending id order, then the end mark; strings are passed over in that walk and written where
 * their reference stands. firstOfClass_ remembers which classes have been written, so each one is
 * spelled out a single time.
 */
#include <bit>

#include "engine/storage/nrbf.h"

namespace engine::nrbf {
namespace {

using graph::Kind;

constexpr std::string_view kLibraryName = "app";

class Encoder {
public:
    // The library shares its id space with the nodes, so it takes the lowest free id: with nodes
    // 1, 2 and 3 it becomes 4.
    explicit Encoder(const graph::Graph& graph) : graph_(graph) {
        while (graph_.nodes.contains(libraryId_)) ++libraryId_;
    }

    std::string Run() {
        PutHeader();
        for (const auto& [id, node] : graph_.nodes) {
            if (const auto* object = std::get_if<graph::Object>(&node)) PutObject(id, *object);
            if (const auto* array = std::get_if<graph::Array>(&node)) PutArray(id, *array);
        }
        PutByte(Record::End);
        return std::move(bytes_);
    }

private:
    void PutHeader() {
        const auto* root = std::get_if<graph::Reference>(&graph_.root);
        PutByte(Record::Header);
        for (const int field : {root ? root->id : 0, -1, 1, 0}) PutInt(field);
        if (!root) return;
        PutByte(Record::Library);
        PutInt(libraryId_);
        PutText(kLibraryName);
    }

    void PutObject(int id, const graph::Object& object) {
        // An existing entry is left alone by emplace, so first keeps the earliest object of the
        // class. If objects 1 and 5 share a class, 1 carries its description and 5 only names id
        // 1.
        const auto [first, isFirst] = firstOfClass_.emplace(object.classIndex, id);
        PutByte(isFirst ? Record::ObjectWithClass : Record::ObjectOfKnownClass);
        PutInt(id);
        if (isFirst) {
            PutClass(graph_.classes.at(object.classIndex));
        } else {
            PutInt(first->second);
        }
        PutValues(object.values);
    }

    void PutClass(const graph::Class& type) {
        PutText(type.name);
        PutInt(static_cast<int>(type.members.size()));
        for (const auto& member : type.members) PutText(member.name);
        for (const auto& member : type.members) PutByte(member.type.kind);
        for (const auto& member : type.members) PutTypeDetails(member.type);
        PutInt(libraryId_);
    }

    void PutTypeDetails(const graph::Type& type) {
        if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) {
            PutByte(type.primitive);
        } else if (type.kind == Kind::Class) {
            PutText(type.className);
            PutInt(libraryId_);
        }
    }

    void PutArray(int id, const graph::Array& array) {
        const Kind kind = array.element.kind;
        PutByte(kind == Kind::Primitive ? Record::PrimitiveArray
                : kind == Kind::String  ? Record::StringArray
                                        : Record::ObjectArray);
        PutInt(id);
        PutInt(static_cast<int>(array.values.size()));
        if (kind == Kind::Primitive) PutByte(array.element.primitive);
        PutValues(array.values);
    }

    void PutValues(const std::vector<graph::Value>& values) {
        // The alternative held decides the bytes written, not the declared type, so the two must
        // agree: an int32_t in an Int64 member would put four bytes where eight are read.
        for (const auto& value : values) std::visit([this](auto held) { Put(held); }, value);
    }

    void Put(graph::Null) { PutByte(Record::Null); }
    void Put(bool value) { PutByte(value); }
    void Put(std::int32_t value) { PutInt(value); }
    void Put(std::int64_t value) { PutLittleEndian(value, 8); }
    void Put(float value) { PutInt(std::bit_cast<std::int32_t>(value)); }

    void Put(graph::Reference reference) {
        const auto* text = std::get_if<std::string>(&graph_.nodes.at(reference.id));
        PutByte(text ? Record::String : Record::Reference);
        PutInt(reference.id);
        if (text) PutText(*text);
    }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // Low seven bits go first, with the top bit set while more follow: 300 becomes 0xAC 0x02.
        // The cast in PutByte drops the higher bits.
        for (; length > 0x7f; length >>= 7) PutByte(length | 0x80);
        PutByte(length);
        bytes_ += text;
    }

    void PutInt(std::int32_t value) { PutLittleEndian(value, 4); }

    void PutLittleEndian(std::uint64_t value, int size) {
        // A negative int32_t arrives sign-extended to 64 bits, but size cuts it back: -1 gives
        // four bytes of 0xFF.
        for (int i = 0; i < size; ++i) PutByte(value >> (8 * i));
    }

    template <class T>
    void PutByte(T value) {
        bytes_.push_back(static_cast<char>(value));
    }

    const graph::Graph& graph_;
    int libraryId_ = 1;
    std::map<std::size_t, int> firstOfClass_;
    std::string bytes_;
};

}  // namespace

std::string Encode(const graph::Graph& graph) { return Encoder(graph).Run(); }

}  // namespace engine::nrbf
