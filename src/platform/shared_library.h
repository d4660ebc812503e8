#pragma once

#include <string>

namespace platform {

/// A library that is loaded when it is first needed, and then stays. Those for pictures, sound and
/// the web bring in dozens of others, which would take a fifth of the start-up time if they were
/// linked. Throws `std::runtime_error` when the library or a function is missing.
class SharedLibrary {
public:
    explicit SharedLibrary(const std::string& fileName);

    template <typename Function>
    Function* Find(const std::string& name) const {
        return reinterpret_cast<Function*>(Address(name));
    }

private:
    void* Address(const std::string& name) const;

    void* handle_;
};

}  // namespace platform

/// In a class derived from `SharedLibrary`, declares a member that calls the function of that name.
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a name to declare
#define PLATFORM_IMPORT(function) \
    decltype(&::function) function = Find<decltype(::function)>(#function)
// NOLINTEND(bugprone-macro-parentheses)
