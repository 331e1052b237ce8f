// The resets of the modules' state, registered once per module and run per
// library.
//
// A module that keeps state between calls (a current record, a cache, a
// sheet's place on the screen) has a routine that puts that state back to
// its start.  Each module registers its routine once, in its own .cpp, with
// one line beside the routine or at the end of the file:
//
//     WALL_MODULE_RESET("wall", Reset_Calc_Wall_Module);
//
// and whoever needs a fresh start (the test support before every test, a
// test fixture between two jobs) asks for one library's resets, or for all
// of them, instead of keeping a list of routines by hand.
//
// Which modules are registered: the registration is a namespace-scope object
// in the module's own object file, constructed before main.  An object file
// of a static library is linked into a program only when the program
// references it; so a module whose routines or records a program uses is
// linked together with its registration, and a module that is not linked
// has no state to leave behind.  The registry therefore always holds the
// resets of every module whose state the program can touch.
//
// Owns the registry (construct-on-first-use, so registration order across
// files does not matter).  The library names are the folders of the tree;
// tests/platform/module_reset_test.cpp checks that every reset routine in
// the library sources is registered under its folder's name.
#pragma once

// Adds `reset` to the resets of `library` ("wall", "masonry", ..., one of
// Module_Reset_Libraries()).  `module` names the source file (its __FILE__
// is fine; the folder is dropped) and `name` the routine.
// The strings must live for the program's life (literals).  A library not
// in the list is refused (returns 0, and the reset is never run); otherwise
// returns 1.
int Register_Module_Reset(const char *library, const char *module, const char *name, void (*reset)());

// Runs the registered resets of `library`, in the order of the modules'
// names (stable across builds), and returns how many ran (0 for a library
// with no linked module).
int Reset_Library(const char *library);

// Runs the resets of every library, the upper libraries first (their resets
// may still call the libraries below), and returns how many ran.
int Reset_All_Libraries();

// The known libraries, from the top of the layering to the bottom, ending
// with nullptr.
const char *const *Module_Reset_Libraries();

// One registered reset, for the tests and the notes.
struct Module_Reset_Entry {
    const char *library;
    const char *module;
    const char *name;
    void (*reset)();
};

// The registered resets, in the order Reset_All_Libraries runs them; *count
// receives their number.  The array stays valid until the next registration.
const Module_Reset_Entry *Registered_Module_Resets(int *count);

struct Module_Reset_Registration {
    Module_Reset_Registration(const char *library, const char *module, const char *name, void (*reset)())
    {
        Register_Module_Reset(library, module, name, reset);
    }
};

#define WALL_MODULE_RESET_JOIN2(a, b) a##b
#define WALL_MODULE_RESET_JOIN(a, b) WALL_MODULE_RESET_JOIN2(a, b)
// Registers `reset` (a routine of no arguments) under `library`; written
// once per routine, at namespace scope in the module's .cpp.
#define WALL_MODULE_RESET(library, reset)                                                                              \
    static const Module_Reset_Registration WALL_MODULE_RESET_JOIN(module_reset_registration_,                          \
                                                                  reset)(library, __FILE__, #reset, reset)
