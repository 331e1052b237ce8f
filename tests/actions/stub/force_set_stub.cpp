// A stand-in for the desktop's force-set selection tool, for the import's
// tests only (never installed with the program).  Started as
//     Selvix.exe COMPONENT_FILE A B C D [N EXTRA...]
// it writes the result file Selvix.res into the folder its environment
// names as TEMP and, when FORCE_SET_STUB_LOG names a file, a protocol of
// what it was given there: one argument a line, then "TEMP=" and the folder.  What it writes
// is chosen by the component file's first line:
//     multicut K      the MULTICUT form for K objects (K the count line),
//                     object i with i + 1 sets, each set of 6 K values
//     versioned T V   the versioned form with T sets of V values and infos
//     versioned-bare T V   the same without the info line
//     none            no result file
//     copy            the rest of the component file, as it stands
// Values are set s, value k: s * 100 + k + 0.5; numbers 10 + s; texts
// "S<s>" and "T<s>" (set 0 gets empty texts).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Write_Set(FILE *out, int s, int values)
{
    for (int k = 0; k < values; ++k)
        std::fprintf(out, " %g", s * 100 + k + 0.5);
    std::fprintf(out, "\n%d %g\n", 10 + s, s + 0.25);
    if (s == 0)
        std::fprintf(out, "«» «»\n");
    else
        std::fprintf(out, "«S%d» «T%d»\n", s, s);
}

}  // namespace

int main(int argc, char **argv)
{
    const char *temp = std::getenv("TEMP");
    if (!temp || argc < 2)
        return 2;
    const std::string folder = temp;
    const char *log = std::getenv("FORCE_SET_STUB_LOG");
    if (FILE *args = log ? std::fopen(log, "w") : nullptr) {
        for (int i = 0; i < argc; ++i)
            std::fprintf(args, "%s\n", argv[i]);
        std::fprintf(args, "TEMP=%s\n", temp);
        std::fclose(args);
    }
    FILE *component = std::fopen(argv[1], "rb");
    if (!component)
        return 3;
    char mode[32] = {};
    int first = 0, second = 0;
    if (std::fscanf(component, "%31s %d %d", mode, &first, &second) < 1)
        return 4;
    if (std::strcmp(mode, "none") == 0)
        return 0;
    FILE *out = std::fopen((folder + "/Selvix.res").c_str(), "wb");
    if (!out)
        return 5;
    if (std::strcmp(mode, "copy") == 0) {
        int c = std::fgetc(component);
        if (c != '\n')
            std::ungetc(c, component);
        while ((c = std::fgetc(component)) != EOF)
            std::fputc(c, out);
    } else if (std::strcmp(mode, "multicut") == 0) {
        std::fprintf(out, "MULTICUT from the stub\n%d\n", first);
        int sets = 0;
        for (int i = 0; i < first; ++i) {
            std::fprintf(out, "\n0x3 %d «Stab %d» %d 0\n0\n2 1 1\n %d %d\n 1.500000e+00\n«bar»\n", i + 1, i + 1,
                         100 + i, i, 7);
            sets += i + 1;
        }
        std::fprintf(out, "RESULTS\n");
        for (int i = 0; i < first; ++i)
            std::fprintf(out, " %d", i + 1);
        std::fprintf(out, "\n");
        for (int s = 0; s < sets; ++s)
            Write_Set(out, s, 6 * first);
    } else if (std::strncmp(mode, "versioned", 9) == 0) {
        std::fprintf(out, "V:2\n%d %d\n", first, second);
        for (int s = 0; s < first; ++s)
            Write_Set(out, s, second);
        if (std::strcmp(mode, "versioned") == 0) {
            std::fprintf(out, "%d Info\n", first);
            for (int s = 0; s < first; ++s)
                std::fprintf(out, "«I1-%d» «» «I3» «I4» «I5-%d»\n", s, s);
        }
    }
    std::fclose(out);
    std::fclose(component);
    return 0;
}
