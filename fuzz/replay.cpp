// The replay driver of the fuzz targets, run by CI under the sanitizers:
// every target over its seed corpus (files of tests/data and data/, or the
// sections cut out of them) and over its regression inputs in
// tests/data/fuzz/TARGET/, the inputs that once crashed, hung or misread.
//
//   fuzz_replay SOURCE                    every target, every input
//   fuzz_replay SOURCE TARGET [FILE...]   one target; the files alone if given
//   fuzz_replay SOURCE --export TARGET DIR  writes the target's inputs to DIR
//                                         (the engine's starting corpus)
//
// A target that aborts ends the run with the input's name on stderr.  A
// target without a single input fails, so that none is left untested; so
// do a target name that names none and a file that cannot be read, which
// would otherwise replay nothing or an empty input and pass.
#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/targets.h"

namespace fs = std::filesystem;

namespace {

struct Input {
    std::string name;
    std::string bytes;
};

std::string Read_All(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file's bytes into *bytes; false when it is no file that can be read.
bool Read_File(const fs::path &path, std::string *bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in || !fs::is_regular_file(path))
        return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Files of one glob "folder/pattern" (the pattern in the last component).
std::vector<fs::path> Glob(const std::string &source, const std::string &glob)
{
    std::vector<fs::path> files;
    const fs::path full = fs::path(source) / glob;
    const fs::path folder = full.parent_path();
    const std::string pattern = full.filename().string();
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0 &&
            entry.path().filename() != "README.md")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Input> Inputs_Of(const std::string &source, const Fuzz_Target &t)
{
    std::vector<Input> inputs;
    std::string globs = t.seed_globs;
    for (size_t start = 0; start <= globs.size();) {
        size_t end = globs.find(';', start);
        if (end == std::string::npos)
            end = globs.size();
        for (const fs::path &file : Glob(source, globs.substr(start, end - start))) {
            const std::string bytes = Read_All(file);
            if (!t.derive) {
                inputs.push_back({file.string(), bytes});
                continue;
            }
            int n = 0;
            for (const std::string &seed : t.derive(bytes))
                inputs.push_back({file.string() + " #" + std::to_string(++n), seed});
        }
        start = end + 1;
    }
    // The regression inputs (and the committed seeds of targets whose
    // files the tree does not otherwise hold).
    for (const fs::path &file : Glob(source, std::string("tests/data/fuzz/") + t.name + "/*"))
        if (std::find_if(inputs.begin(), inputs.end(), [&](const Input &i) { return i.name == file.string(); }) ==
            inputs.end())
            inputs.push_back({file.string(), Read_All(file)});
    return inputs;
}

void Run(const Fuzz_Target &t, const Input &input)
{
    // Named first: an abort then tells which input it was.
    std::fprintf(stderr, "%s: %s\n", t.name, input.name.c_str());
    t.run(reinterpret_cast<const uint8_t *>(input.bytes.data()), input.bytes.size());
}

int Usage()
{
    std::fprintf(stderr, "usage: fuzz_replay SOURCE [TARGET [FILE...] | --export TARGET DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return Usage();
    const std::string source = argv[1];
    Fuzz_Setup(source.c_str());
    if (argc >= 3 && std::strcmp(argv[2], "--export") == 0) {
        if (argc != 5)
            return Usage();
        const Fuzz_Target *t = Find_Fuzz_Target(argv[3]);
        if (!t)
            return Usage();
        fs::create_directories(argv[4]);
        int n = 0;
        for (const Input &input : Inputs_Of(source, *t)) {
            std::ofstream out(fs::path(argv[4]) / ("seed_" + std::to_string(++n)), std::ios::binary);
            out << input.bytes;
        }
        std::printf("%d inputs of %s in %s\n", n, t->name, argv[4]);
        return n > 0 ? 0 : 1;
    }
    if (argc >= 4) {
        const Fuzz_Target *t = Find_Fuzz_Target(argv[2]);
        if (!t)
            return Usage();
        for (int i = 3; i < argc; ++i) {
            Input input{argv[i], {}};
            if (!Read_File(input.name, &input.bytes)) {
                std::fprintf(stderr, "fuzz_replay: %s cannot be read: FAILED\n", argv[i]);
                return 1;
            }
            Run(*t, input);
        }
        return 0;
    }
    if (argc == 3 && !Find_Fuzz_Target(argv[2]))
        return Usage();
    int status = 0;
    for (int i = 0; i < Fuzz_Target_Count; ++i) {
        const Fuzz_Target &t = Fuzz_Targets[i];
        if (argc == 3 && std::strcmp(argv[2], t.name) != 0)
            continue;
        const std::vector<Input> inputs = Inputs_Of(source, t);
        for (const Input &input : inputs)
            Run(t, input);
        std::printf("%-16s %zu inputs replayed\n", t.name, inputs.size());
        if (inputs.empty()) {
            std::printf("%-16s has no input: FAILED\n", t.name);
            status = 1;
        }
    }
    return status;
}
