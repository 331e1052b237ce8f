// The batch job's unavoidable work without the program: read the model file,
// clear as many fresh pages as the job touches, write a listing of the same
// size under a temporary name and rename it over the old one (the job's
// crash-safe replacement).  bench/batch_job.sh times it beside the job, so
// that what the file system and the memory cost on a machine is told apart
// from what the program itself spends.
//
//   bench_io_floor MODEL LISTING BYTES PAGES
//
// Ends with 0 when every step was done, 2 with a message when one failed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int Fail(const char *what, const std::string &path)
{
    std::fprintf(stderr, "bench_io_floor: cannot %s %s\n", what, path.c_str());
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: bench_io_floor MODEL LISTING BYTES PAGES\n");
        return 2;
    }
    const std::string model = argv[1], listing = argv[2], temporary = listing + ".tmp";
    const long bytes = std::atol(argv[3]);
    const long pages = std::atol(argv[4]);
    if (bytes <= 0 || pages < 0)
        return Fail("use the sizes", std::string(argv[3]) + " " + argv[4]);

    FILE *in = std::fopen(model.c_str(), "rb");
    if (!in)
        return Fail("read", model);
    std::vector<char> text;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;)
        text.insert(text.end(), chunk, chunk + n);
    std::fclose(in);

    // Fresh pages, cleared once, as the job clears its records; a byte of
    // each written through a volatile pointer, so that no optimisation can
    // leave a page untouched (the bench prints the pages touched).
    std::vector<char> memory(static_cast<size_t>(pages) * 4096);
    volatile char *touch = memory.data();
    for (size_t at = 0; at < memory.size(); at += 4096)
        touch[at] = 1;

    FILE *out = std::fopen(temporary.c_str(), "wb");
    if (!out)
        return Fail("write", temporary);
    // Lines of the length the listing's drawings have.
    char line[40];
    std::memset(line, '0', sizeof line - 1);
    line[sizeof line - 1] = '\n';
    for (long written = 0; written < bytes; written += static_cast<long>(sizeof line)) {
        const long n = bytes - written < static_cast<long>(sizeof line) ? bytes - written : sizeof line;
        std::fwrite(line, 1, static_cast<size_t>(n), out);
    }
    if (std::fclose(out) != 0)
        return Fail("write", temporary);
    if (std::rename(temporary.c_str(), listing.c_str()) != 0)
        return Fail("rename over", listing);
    return 0;
}
