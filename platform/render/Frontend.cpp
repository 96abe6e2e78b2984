/*
 * Looks beside the running executable for the shared module, opens it and asks its one exported
 * function for the Frontend object. A static pointer keeps that object, so later calls return it
 * without opening anything; after a failure it stays null and the next call tries again.
 */
#include "platform/render/Frontend.h"

#include <dlfcn.h>

namespace platform {
namespace {

std::filesystem::path programDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

Frontend* Frontend::load(std::string& error) {
    static Frontend* loaded = nullptr;
    if (loaded) return loaded;
    const std::filesystem::path file = programDir() / "libkorvane_frontend.so";
    // Global: the module's SDL libraries then serve any later user in the process alike.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!module) {
        // dlerror forgets its message once read, so it is called one time and the result kept.
        const char* why = dlerror();
        error = why ? why : ("cannot open " + file.string());
        return nullptr;
    }
    auto* entry = reinterpret_cast<Frontend* (*)()>(dlsym(module, "korvane_frontend"));
    if (!entry) {
        error = file.string() + " has no entry point korvane_frontend";
        return nullptr;
    }
    loaded = entry();
    return loaded;
}

}  // namespace platform
