#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The command lines of the developers' tools.
namespace command_line {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Each option is taken out as it is asked for.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    bool Flag(std::string_view name);
    std::optional<std::string> Text(std::string_view name);
    std::uint64_t Number(std::string_view name, std::uint64_t otherwise);
    /// The first word that is no option. Ask for it after every option that has a value.
    std::optional<std::string> Operand();
    void RequireNoneLeft() const;

private:
    std::vector<std::string> words_;
};

/// Gives the exit code: 2 for a wrong command line, 1 for any other exception.
int Main(int argc, char** argv, std::string_view usage, void (*run)(Arguments&));

}  // namespace command_line
