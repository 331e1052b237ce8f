// wall-listing: a listing file as text on standard output or as a PDF.
//   wall-listing FILE --text
//   wall-listing FILE --pdf OUT [--pictures FOLDER]
// Exit code 0 when rendered (damaged places are marked in the rendering
// and counted on standard error), 1 when the file cannot be read or the
// PDF cannot be written, 2 for a wrong command line.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/listing_render.h"

namespace {

int Usage()
{
    std::fputs("usage: wall-listing FILE --text | --pdf OUT [--pictures FOLDER]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return Usage();
    const char *file = argv[1];
    bool text = false;
    const char *pdf = nullptr;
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
    std::vector<unsigned char> bytes;
    if (!Read_Listing_File(file, bytes)) {
        std::fprintf(stderr, "wall-listing: %s cannot be read\n", file);
        return 1;
    }
    int marks;
    if (text) {
        std::string out;
        marks = Render_Listing_Text(bytes.data(), bytes.size(), out);
        std::fwrite(out.data(), 1, out.size(), stdout);
    } else {
        marks = Render_Listing_Pdf(bytes.data(), bytes.size(), pdf, pictures.c_str());
        if (marks < 0) {
            std::fprintf(stderr, "wall-listing: %s cannot be written\n", pdf);
            return 1;
        }
    }
    if (marks > 0)
        std::fprintf(stderr, "wall-listing: %d damaged places of %s marked\n", marks, file);
    return 0;
}
