// The platform's shared modules: the parts that stand on large libraries
// of the desktop (the window on SDL2, the PDF renderer on cairo and
// fontconfig) are built as small shared modules that sit beside the
// program and are loaded on the first call that needs one.  A batch run,
// which opens no window and writes no PDF, so never loads those libraries
// at all: its start costs little more than a bare process start.
//
// A module that is not there, or whose libraries are not installed, is
// reported by its reason; the caller goes on without it (headless, no PDF).
#pragma once

#include <string>

// The module FILE from the folder of the running program, loaded once per
// process (a later call hands back the same handle, or the same failure
// without trying again).  NULL when it cannot be loaded, with the loader's
// reason in *error.
void *Load_Platform_Module(const char *file, std::string *error);

// The address of the entry NAME of a loaded module; NULL when the module
// has none (an outdated module), with the reason in *error.
void *Platform_Module_Entry(void *module, const char *name, std::string *error);

// The folder of the running program ("" when it cannot be told).
std::string Program_Folder();
