#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A file could not be read, written, renamed or removed.
struct IoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FileNotFoundError : IoError {
    using IoError::IoError;
};

/// Nothing can be written in the data folder at all, which the files port has logged once already.
/// Whoever would log a failure to save passes over this one.
struct NotSavedError : IoError {
    using IoError::IoError;
};

/// Stored or received data is not well formed, or cannot be what it claims to be.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Well-formed data holds another type than the one asked for.
struct CastError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An operation of a contract that this implementation does not support.
struct NotImplementedError : std::logic_error {
    explicit NotImplementedError(const std::string& operation)
        : std::logic_error(operation + " is not implemented") {}
};

}  // namespace engine
