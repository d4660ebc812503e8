#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/errors.h"
#include "engine/storage/graph_reader.h"
#include "engine/storage/graph_writer.h"
#include "engine/storage/nrbf.h"

namespace engine {

/// What a record names its fields to, in one function that serves both writing and reading:
///
///     struct Hand {
///         static constexpr std::string_view kClassName = "game.Hand";
///         void Describe(engine::Archive& archive) { archive.Field("cards", cards); }
///         void Validate() const;  // optional
///         std::vector<std::shared_ptr<Card>> cards;
///     };
///
/// A field is a bool, int, int64, float, string or enum; a record, by value or behind a
/// `shared_ptr` (which may be null, keeps its identity, and is saved as its static type); or a
/// `vector` or `array` of any of these. Records are default-constructible and form no cycles.
/// `Validate` runs once all that a record reaches has been read, and throws `FormatError`.
class Archive {
public:
    template <class T>
    void Field(std::string_view name, T& member) {
        if (reader_) return reader_->Field(name, member);
        writer_->Field(name, member);
    }

    bool IsReading() const { return reader_ != nullptr; }

    template <class T>
    static graph::Graph ToGraph(const T& root) {
        Archive archive;
        graph::Writer writer(archive);
        archive.writer_ = &writer;
        return writer.Run(root);
    }

    template <class T>
    static void FromGraph(const graph::Graph& graph, Fit fit, T& root) {
        Archive archive;
        graph::Reader reader(archive, graph, fit);
        archive.reader_ = &reader;
        reader.Run(root);
    }

private:
    Archive() = default;

    graph::Writer* writer_ = nullptr;
    graph::Reader* reader_ = nullptr;
};

/// The MS-NRBF stream of a record, or of a `shared_ptr` to one.
template <class T>
std::string Serialize(const T& root) {
    return nrbf::Encode(Archive::ToGraph(root));
}

/// Null for a null graph. Whatever the bytes, throws nothing but `FormatError` and `CastError`.
template <Described T>
std::shared_ptr<T> Deserialize(std::string_view bytes) {
    std::shared_ptr<T> root;
    Archive::FromGraph(nrbf::Decode(bytes), Fit::Exact, root);
    return root;
}

}  // namespace engine
