/*
 * Reads a stream front to back in a single pass and rebuilds the graph, throwing FormatError when
 * a check fails. ByteReader cuts numbers and texts off the front of the remaining bytes, and
 * Decoder turns record codes into nodes and classes. Classes and libraries have to be declared
 * before they are used, but a reference may point forward, so references are gathered in
 * referenced_ and checked once the stream has ended.
 */
#include <bit>
#include <set>

#include "engine/base/errors.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/require.h"

namespace engine::nrbf {
namespace {

using graph::Kind;
using graph::Primitive;

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::size_t Left() const { return rest_.size(); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(LittleEndian(1)); }
    std::int32_t Int() { return static_cast<std::int32_t>(LittleEndian(4)); }
    std::int64_t Long() { return static_cast<std::int64_t>(LittleEndian(8)); }

    std::size_t Count() {
        const int count = Int();
        Require(count >= 0, "a count is negative");
        return count;
    }

    std::string Text() {
        std::uint64_t length = 0;
        // Seven bits come from each byte, lowest group first, and a byte below 0x80 is the last:
        // 0xAC 0x02 gives 44 + (2 << 7) = 300. Five bytes are the limit, so the 35 bits fit in
        // length.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint64_t group = Byte();
            length |= (group & 0x7f) << shift;
            if (group < 0x80) return std::string(Take(length));
        }
        throw FormatError("a text's length has no end");
    }

private:
    std::string_view Take(std::uint64_t size) {
        // Numbers and texts are both cut off here, so this one check keeps every read within the
        // bytes.
        Require(size <= rest_.size(), "the file ends too soon");
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    std::uint64_t LittleEndian(int size) {
        const std::string_view bytes = Take(size);
        std::uint64_t value = 0;
        // Starts at the last byte so that the first ends up lowest: 2C 01 00 00 gives 300.
        for (int i = size - 1; i >= 0; --i) {
            value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
        }
        return value;
    }

    std::string_view rest_;
};

/// Nothing is reserved on the word of a count: lists grow only as their elements are read.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : in_(bytes), nullsAllowed_(bytes.size() + 4096) {}

    graph::Graph Run() {
        const int rootId = ReadHeader();
        for (Record record = NextRecord(); record != Record::End; record = NextRecord()) {
            ReadTopLevel(record);
        }
        Require(in_.Left() == 0, "bytes follow the end of the stream");
        // An empty graph with root id 0 keeps its Null root. With nodes present, id 0 is looked up
        // like any other and fails, as NewId accepts positive ids only.
        if (rootId != 0 || !graph_.nodes.empty()) graph_.root = ReferenceTo(rootId);
        for (const int id : referenced_) {
            Require(graph_.nodes.contains(id), "a reference leads nowhere");
        }
        return std::move(graph_);
    }

private:
    // A byte outside the enum still makes a valid Record value, which the switches refuse in their
    // default branch.
    Record NextRecord() { return Record{in_.Byte()}; }

    int ReadHeader() {
        Require(NextRecord() == Record::Header, "the file has no header");
        const int rootId = in_.Int();
        for (const int expected : {-1, 1, 0}) Require(in_.Int() == expected, "unknown header");
        return rootId;
    }

    void ReadTopLevel(Record record) {
        switch (record) {
            case Record::Library: return ReadLibrary();
            case Record::ObjectWithClass:
            case Record::ObjectOfKnownClass: return ReadObject(record);
            case Record::PrimitiveArray:
            case Record::ObjectArray:
            case Record::StringArray: return ReadArray(record);
            case Record::String: ReadString(); return;
            default: throw FormatError("unknown record");
        }
    }

    int NewId() {
        const int id = in_.Int();
        // Libraries, objects, arrays and strings share one set of ids, so the emplace calls into
        // nodes never meet a taken key.
        Require(id > 0 && ids_.insert(id).second, "an id is not positive or is used twice");
        return id;
    }

    void ReadLibrary() {
        libraries_.insert(NewId());
        in_.Text();
    }

    void ReadLibraryId() { Require(libraries_.contains(in_.Int()), "unknown library"); }

    void ReadObject(Record record) {
        const int id = NewId();
        graph::Object object{record == Record::ObjectWithClass ? ReadClass(id) : ReadKnownClass()};
        // The loop holds a reference into graph_.classes, which stays valid because reading a
        // member's value never adds a class.
        for (const auto& member : graph_.classes[object.classIndex].members) {
            object.values.push_back(member.type.kind == Kind::Primitive
                                        ? ReadPrimitive(member.type.primitive)
                                        : ReadLink(NextRecord()));
        }
        graph_.nodes.emplace(id, std::move(object));
    }

    std::size_t ReadClass(int firstObjectId) {
        graph::Class type{in_.Text()};
        for (std::size_t left = in_.Count(); left > 0; --left) type.members.push_back({in_.Text()});
        // The layout goes by column, with all names, then all kinds, then all details, so these
        // loops cannot be merged. An unknown kind gets past this line and is refused by
        // ReadTypeDetails.
        for (auto& member : type.members) member.type.kind = Kind{in_.Byte()};
        for (auto& member : type.members) ReadTypeDetails(member.type);
        ReadLibraryId();
        graph_.classes.push_back(std::move(type));
        // Later objects name this class by the id of the object that introduced it, not by its
        // index.
        return classOfFirstObject_[firstObjectId] = graph_.classes.size() - 1;
    }

    std::size_t ReadKnownClass() {
        const auto known = classOfFirstObject_.find(in_.Int());
        Require(known != classOfFirstObject_.end(), "an object is of an unknown class");
        return known->second;
    }

    void ReadTypeDetails(graph::Type& type) {
        switch (type.kind) {
            case Kind::Primitive:
            case Kind::PrimitiveArray: type.primitive = Primitive{in_.Byte()}; return;
            case Kind::Class: type.className = in_.Text(); return ReadLibraryId();
            case Kind::String:
            case Kind::AnyObject:
            case Kind::ObjectArray: return;
        }
        throw FormatError("unknown member type");
    }

    void ReadArray(Record record) {
        const int id = NewId();
        const std::size_t length = in_.Count();
        graph::Array array;
        if (record == Record::StringArray) array.element = {Kind::String};
        if (record == Record::PrimitiveArray) {
            array.element = {Kind::Primitive, Primitive{in_.Byte()}};
        }
        while (array.values.size() < length) ReadElements(array);
        // A run can overshoot: with length 3 and two elements read, a run of five makes seven.
        Require(array.values.size() == length, "a run of nulls overflows its array");
        graph_.nodes.emplace(id, std::move(array));
    }

    /// One element, or a run of nulls.
    void ReadElements(graph::Array& array) {
        // Primitive elements follow each other bare, with no record byte before them.
        if (array.element.kind == Kind::Primitive) {
            return array.values.push_back(ReadPrimitive(array.element.primitive));
        }
        const Record record = NextRecord();
        if (record != Record::ShortNullRun && record != Record::LongNullRun) {
            return array.values.push_back(ReadLink(record));
        }
        const std::size_t count = record == Record::ShortNullRun ? in_.Byte() : in_.Count();
        Require(count <= nullsAllowed_, "runs of nulls are out of proportion to the file");
        nullsAllowed_ -= count;
        // The new elements are default Values, which hold Null, the variant's first alternative.
        array.values.resize(array.values.size() + count);
    }

    graph::Value ReadPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Bool: return in_.Byte() != 0;
            case Primitive::Int32: return in_.Int();
            case Primitive::Int64: return in_.Long();
            case Primitive::Float: return std::bit_cast<float>(in_.Int());
            default: throw FormatError("unknown primitive type");
        }
    }

    graph::Value ReadLink(Record record) {
        switch (record) {
            case Record::Null: return graph::Null{};
            case Record::Reference: return ReferenceTo(in_.Int());
            case Record::String: return ReadString();
            default: throw FormatError("a record stands where a value should");
        }
    }

    graph::Reference ReadString() {
        const int id = NewId();
        graph_.nodes.emplace(id, in_.Text());
        return {id};
    }

    graph::Reference ReferenceTo(int id) {
        referenced_.push_back(id);
        return {id};
    }

    ByteReader in_;
    // What is left of one budget for the whole stream. A long run can name up to 2147483647 nulls
    // in five bytes, so the bytes it takes up set no useful limit.
    std::size_t nullsAllowed_;
    graph::Graph graph_;
    std::set<int> ids_;
    std::set<int> libraries_;
    std::vector<int> referenced_;
    std::map<int, std::size_t> classOfFirstObject_;
};

}  // namespace

graph::Graph Decode(std::string_view bytes) { return Decoder(bytes).Run(); }

}  // namespace engine::nrbf
