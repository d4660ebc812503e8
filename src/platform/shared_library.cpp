/*
 * Opens a library with dlopen and looks functions up by name, with an exception for each failure.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace platform {

SharedLibrary::SharedLibrary(const std::string& fileName)
    : handle_(dlopen(fileName.c_str(), RTLD_LAZY)) {
    if (!handle_) throw std::runtime_error(dlerror());
}

// A symbol that is there but whose address is null counts as missing too.
void* SharedLibrary::Address(const std::string& name) const {
    void* address = dlsym(handle_, name.c_str());
    if (!address) throw std::runtime_error("missing function: " + name);
    return address;
}

}  // namespace platform
