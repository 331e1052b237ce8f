// Loading of the platform's shared modules (see platform_module.h): by the
// full path beside the program, never through the loader's search path, so
// a run takes the module of its own build and no other.
#include "platform/platform_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Loaded {
    void *handle = nullptr;
    std::string error;
};

std::mutex modules_mutex;
std::map<std::string, Loaded> &Modules()
{
    static std::map<std::string, Loaded> modules;
    return modules;
}

}  // namespace

std::string Program_Folder()
{
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return "";
        if (static_cast<size_t>(n) < buffer.size()) {
            std::string path(buffer.data(), static_cast<size_t>(n));
            size_t slash = path.rfind('/');
            return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
        }
        buffer.resize(buffer.size() * 2);  // a longer path than the buffer: read again
    }
}

void *Load_Platform_Module(const char *file, std::string *error)
{
    std::lock_guard<std::mutex> hold(modules_mutex);
    auto found = Modules().find(file);
    if (found == Modules().end()) {
        Loaded loaded;
        std::string folder = Program_Folder();
        if (folder.empty()) {
            loaded.error = std::string(file) + ": the program's folder cannot be found";
        } else {
            std::string path = folder + "/" + file;
            // Never closed: the module's code may still be on a stack (the
            // window's close) and its libraries keep state until the end.
            loaded.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!loaded.handle) {
                const char *why = dlerror();
                loaded.error = why ? why : path + ": cannot be loaded";
            }
        }
        found = Modules().emplace(file, loaded).first;
    }
    if (!found->second.handle && error)
        *error = found->second.error;
    return found->second.handle;
}

void *Platform_Module_Entry(void *module, const char *name, std::string *error)
{
    std::lock_guard<std::mutex> hold(modules_mutex);
    dlerror();
    void *entry = module ? dlsym(module, name) : nullptr;
    if (!entry && error) {
        const char *why = dlerror();
        *error = why ? why : std::string("no entry ") + name;
    }
    return entry;
}
