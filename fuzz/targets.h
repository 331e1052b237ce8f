// The fuzz targets: one plain function of the input bytes per reader of an
// outside file.  Each target feeds the bytes to its reader as the file and
// checks what the reader promises: no crash, no overflow (the sanitizers and
// the fuzzing engine watch for them), and, where the reader has a writer,
// that what it accepted writes back and reads back to the same text, so
// that a misread shows as an abort.  The targets are driven by the replay
// program (fuzz/replay.cpp, a test of every build) and by the AFL++ driver
// (fuzz/afl_main.cpp, scripts/fuzz.sh).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Runs one input through a target; aborts when the reader broke a promise.
using Fuzz_Function = void (*)(const uint8_t *data, size_t size);

struct Fuzz_Target {
    const char *name;          // as on the command line and in tests/data/fuzz/
    Fuzz_Function run;
    const char *seed_globs;    // ';'-separated, relative to the source tree
    // Seeds made from the seed files (a section cut out of a whole file);
    // NULL: the seed files are the seeds.
    std::vector<std::string> (*derive)(const std::string &file);
};

extern const Fuzz_Target Fuzz_Targets[];
extern const int Fuzz_Target_Count;

// The target of that name; NULL when there is none.
const Fuzz_Target *Find_Fuzz_Target(const char *name);

// Once per process before the first input: a scratch folder for the readers
// that open files by name (WALL_FUZZ_SCRATCH, else a folder of its own that
// is removed at exit) and the installation's environment variables (DATA,
// EXEC below source, DRAM and TEMP the scratch folder).  source is the
// source tree.
void Fuzz_Setup(const char *source);
