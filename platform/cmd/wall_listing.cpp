// wall-listing: a listing file as text on standard output or as a PDF.
//   wall-listing FILE --text
//   wall-listing FILE --pdf OUT [--pictures FOLDER]
// FILE must be a regular file of at most 64 MiB (the rendering holds many
// times the listing's size in memory).  Exit code 0 when rendered whole;
// 1 when the file cannot be read (missing, no regular file, too large) or
// the PDF cannot be written; 2 for a wrong command line or when the memory
// runs out; 3 for an empty listing or one with damaged places (rendered,
// the places marked and counted on standard error).
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/listing_render.h"
#include "platform/paths.h"

namespace {

enum { LISTING_COMMAND_MAX_MIB = 64 };
const long long LISTING_COMMAND_MAX = static_cast<long long>(LISTING_COMMAND_MAX_MIB) << 20;

enum Exit_Code { RENDERED = 0, NOT_READ_OR_WRITTEN = 1, USAGE_OR_MEMORY = 2, EMPTY_OR_DAMAGED = 3 };

int Usage()
{
    std::fprintf(stderr,
                 "usage: wall-listing FILE --text | --pdf OUT [--pictures FOLDER]\n"
                 "  FILE: a listing of at most %d MiB; exit code 0 rendered, 1 not read or not written,\n"
                 "  2 wrong command line or out of memory, 3 empty or damaged (the places counted)\n",
                 static_cast<int>(LISTING_COMMAND_MAX_MIB));
    return USAGE_OR_MEMORY;
}

// The listing's bytes, refused before reading when it is no regular file
// or too large; RENDERED when read.
int Read_Bounded(const char *file, std::vector<unsigned char> &bytes)
{
    const std::string path = Platform_Path(file);
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        std::fprintf(stderr, "wall-listing: %s cannot be read: %s\n", file, std::strerror(errno));
        return NOT_READ_OR_WRITTEN;
    }
    if (!S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "wall-listing: %s cannot be read: not a regular file\n", file);
        return NOT_READ_OR_WRITTEN;
    }
    if (st.st_size > LISTING_COMMAND_MAX) {
        std::fprintf(stderr, "wall-listing: %s is larger than %d MiB (%lld bytes): not rendered\n", file,
                     static_cast<int>(LISTING_COMMAND_MAX_MIB), static_cast<long long>(st.st_size));
        return NOT_READ_OR_WRITTEN;
    }
    bytes.reserve(static_cast<size_t>(st.st_size));
    if (!Read_Listing_File(file, bytes) || static_cast<long long>(bytes.size()) > LISTING_COMMAND_MAX) {
        std::fprintf(stderr, "wall-listing: %s cannot be read\n", file);
        return NOT_READ_OR_WRITTEN;
    }
    return RENDERED;
}

int Render(const char *file, bool text, const char *pdf, const std::string &pictures)
{
    std::vector<unsigned char> bytes;
    if (const int refused = Read_Bounded(file, bytes))
        return refused;
    if (bytes.empty()) {
        std::fprintf(stderr, "wall-listing: %s is empty: nothing to render\n", file);
        return EMPTY_OR_DAMAGED;
    }
    int marks;
    if (text) {
        std::string out;
        marks = Render_Listing_Text(bytes.data(), bytes.size(), out);
        if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "wall-listing: the text of %s cannot be written: %s\n", file, std::strerror(errno));
            return NOT_READ_OR_WRITTEN;
        }
    } else {
        marks = Render_Listing_Pdf(bytes.data(), bytes.size(), pdf, pictures.c_str());
        if (marks < 0) {
            std::fprintf(stderr, "wall-listing: %s cannot be written\n", pdf);
            return NOT_READ_OR_WRITTEN;
        }
    }
    if (marks > 0) {
        std::fprintf(stderr, "wall-listing: %d damaged places of %s marked\n", marks, file);
        return EMPTY_OR_DAMAGED;
    }
    return RENDERED;
}

}  // namespace

int main(int argc, char **argv)
{
    // A PDF past the file-size limit fails with EFBIG and is named, its
    // temporary removed, instead of ending the command without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc < 3)
        return Usage();
    const char *file = argv[1];
    bool text = false;
    const char *pdf = nullptr;
    try {
        std::string pictures = Listing_Picture_Folder();
        for (int i = 2; i < argc; ++i) {
            if (std::strcmp(argv[i], "--text") == 0)
                text = true;
            else if (std::strcmp(argv[i], "--pdf") == 0 && i + 1 < argc)
                pdf = argv[++i];
            else if (std::strcmp(argv[i], "--pictures") == 0 && i + 1 < argc)
                pictures = argv[++i];
            else
                return Usage();
        }
        if (text == (pdf != nullptr))
            return Usage();
        return Render(file, text, pdf, pictures);
    } catch (const std::bad_alloc &) {
    } catch (const std::length_error &) {
    }
    std::fprintf(stderr, "wall-listing: out of memory rendering %s\n", file);
    return USAGE_OR_MEMORY;
}
