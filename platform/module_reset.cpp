// The registry of the modules' resets (platform/module_reset.h).
#include "platform/module_reset.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The layering of README.md from the top down: a library's resets may call
// the libraries below it, so those run after it.
const char *const kLibraries[] = {
    "wall", "masonry", "material", "checks", "actions", "annex", "listing", "dialog", "common", "platform", nullptr,
};

int Library_Rank(const char *library)
{
    for (int i = 0; library && kLibraries[i]; ++i)
        if (std::strcmp(kLibraries[i], library) == 0)
            return i;
    return -1;
}

// Constructed on first use: the registrations run from the static
// initialisers of many files, in an order no file controls.
std::vector<Module_Reset_Entry> &Entries()
{
    static std::vector<Module_Reset_Entry> entries;
    return entries;
}

const char *Base_Name(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Library rank, then module, then routine: the order does not depend on the
// order in which the linker laid out the object files.
bool Runs_Before(const Module_Reset_Entry &a, const Module_Reset_Entry &b)
{
    const int ra = Library_Rank(a.library), rb = Library_Rank(b.library);
    if (ra != rb)
        return ra < rb;
    if (int c = std::strcmp(a.module, b.module))
        return c < 0;
    return std::strcmp(a.name, b.name) < 0;
}

}  // namespace

int Register_Module_Reset(const char *library, const char *module, const char *name, void (*reset)())
{
    if (Library_Rank(library) < 0 || !module || !name || !reset)
        return 0;
    std::vector<Module_Reset_Entry> &entries = Entries();
    const Module_Reset_Entry entry{library, Base_Name(module), name, reset};
    entries.insert(std::upper_bound(entries.begin(), entries.end(), entry, Runs_Before), entry);
    return 1;
}

int Reset_Library(const char *library)
{
    int ran = 0;
    for (const Module_Reset_Entry &e : Entries())
        if (library && std::strcmp(e.library, library) == 0) {
            e.reset();
            ++ran;
        }
    return ran;
}

int Reset_All_Libraries()
{
    for (const Module_Reset_Entry &e : Entries())
        e.reset();
    return static_cast<int>(Entries().size());
}

const char *const *Module_Reset_Libraries() { return kLibraries; }

const Module_Reset_Entry *Registered_Module_Resets(int *count)
{
    if (count)
        *count = static_cast<int>(Entries().size());
    return Entries().data();
}
