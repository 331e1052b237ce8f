// The AFL++ driver of the fuzz targets: runs the target named by the first
// argument on the bytes of standard input (at most 1 MB).  Built by
// scripts/fuzz.sh with AFL++'s GCC compiler wrapper, whose fork server
// starts it once per input.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz/targets.h"

int main(int argc, char **argv)
{
    const Fuzz_Target *t = argc == 2 ? Find_Fuzz_Target(argv[1]) : nullptr;
    if (!t) {
        std::fprintf(stderr, "usage: fuzz_afl TARGET < input\n");
        return 2;
    }
    Fuzz_Setup(WALL_SOURCE_DIR);
    std::vector<uint8_t> data(1 << 20);
    const size_t size = std::fread(data.data(), 1, data.size(), stdin);
    t->run(data.data(), size);
    return 0;
}
