/*
 * Turns JSON text into a graph: ParseJson parses without exceptions, and Converter then walks the
 * result depth first. Booleans, numbers and nulls become values in place, while strings, arrays
 * and objects become nodes reached by a Reference. Children are stored before their parent, so a
 * root node has the highest id.
 */
#include "engine/storage/json.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::json;

graph::Value NumberOf(const Json& json) {
    // Read as int64_t, 9223372036854775808 would turn negative, so it becomes a float instead.
    const bool isHuge =
        json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
    if (json.is_number_float() || isHuge) {
        // Casting a double beyond float's range is undefined, so 1e300 is first clamped to the
        // largest float.
        constexpr double kLargest = std::numeric_limits<float>::max();
        return static_cast<float>(std::clamp(json.get<double>(), -kLargest, kLargest));
    }
    const auto whole = json.get<std::int64_t>();
    if (std::in_range<std::int32_t>(whole)) return static_cast<std::int32_t>(whole);
    return whole;
}

class Converter {
public:
    graph::Graph Run(const Json& json) {
        graph_.root = ValueOf(json, 0);
        return std::move(graph_);
    }

private:
    graph::Value ValueOf(const Json& json, int depth) {
        // The root has depth 0, so a number inside 32 arrays still passes and one inside 33
        // throws.
        if (depth > graph::kMaxDepth) throw FormatError("the JSON text nests too deeply");
        if (json.is_boolean()) return json.get<bool>();
        if (json.is_number()) return NumberOf(json);
        if (json.is_string()) return Add(json.get<std::string>());
        if (json.is_array()) return Add(graph::Array{{}, ValuesIn(json, depth)});
        if (json.is_object()) return Add(graph::Object{AddClass(json), ValuesIn(json, depth)});
        return graph::Null{};
    }

    std::vector<graph::Value> ValuesIn(const Json& json, int depth) {
        std::vector<graph::Value> values;
        for (const Json& child : json) values.push_back(ValueOf(child, depth + 1));
        return values;
    }

    std::size_t AddClass(const Json& json) {
        graph::Class& type = graph_.classes.emplace_back();
        // Follows the same iteration order as ValuesIn, which keeps each key at the index of its
        // value.
        for (const auto& item : json.items()) type.members.push_back({item.key()});
        return graph_.classes.size() - 1;
    }

    graph::Reference Add(graph::Node node) {
        const int id = static_cast<int>(graph_.nodes.size()) + 1;
        graph_.nodes.emplace(id, std::move(node));
        return {id};
    }

    graph::Graph graph_;
};

}  // namespace

graph::Graph ParseJson(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw FormatError("the text is not JSON");
    return Converter().Run(json);
}

}  // namespace engine
