// The listing writers' formatter against the runtime library's own printf:
// the same bytes and the same return value for every value, flag, width and
// precision the writers use, the rounding ties, negative zero, subnormals,
// the edges of the exact range and the truncating buffer.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/print_format.h"

namespace {

// What both give for one call, text and return value, with a buffer of the
// given size.
struct Both {
    std::string ours, theirs;
    int ours_n, theirs_n;
};

Both Format_Both(size_t size, const char *format, ...)
{
    std::string a(size + 8, '#'), b(size + 8, '#');
    va_list args, copy;
    va_start(args, format);
    va_copy(copy, args);
    Both r;
    r.ours_n = Format_Vsnprintf(size ? a.data() : nullptr, size, format, args);
    r.theirs_n = std::vsnprintf(size ? b.data() : nullptr, size, format, copy);
    va_end(copy);
    va_end(args);
    r.ours = a;
    r.theirs = b;
    return r;
}

#define EXPECT_SAME(size, format, ...)                                                                                 \
    do {                                                                                                               \
        const Both both_ = Format_Both(size, format, __VA_ARGS__);                                                     \
        EXPECT_EQ(both_.ours, both_.theirs) << "format \"" << format << "\"";                                          \
        EXPECT_EQ(both_.ours_n, both_.theirs_n) << "format \"" << format << "\"";                                      \
    } while (0)

double From_Bits(uint64_t bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

const char *const FIXED_FORMATS[] = {
    "%f",      "%lf",    "%.0f",    "%.0lf", "%.1f",  "%.1lf",   "%.2f",  "%.2lf",   "%.3f",   "%.3lf",
    "%.4f",    "%.5f",   "%.6f",    "%.7f",  "%.9f",  "%.12f",   "%.15f", "%.16f",   "%.17f",  "%.18f",
    "%.20f",   "%5.2f",  "%-5.2lf", "%6.2f", "%5.3f", "%9.2lf",  "%+.2f", "% .2f",   "%08.2f", "%-08.3f",
    "%+08.1f", "% 7.0f", "%3.0f",   "%F",    "%.2F",  "%40.17f", "%1.1f", "%+-9.2f", "%#.0f",  "%Lf",
};

TEST(Print_Format, FixedPointAgreesWithTheRuntimeLibraryOnEdgesAndTies)
{
    // Ties of every kind: exactly representable halves at several
    // precisions (round half to even on the exact value), values whose
    // decimal looks like a tie but is not (0.045, 2.675, 1.005), negative
    // zero and negatives that round to zero, carries through all digits,
    // subnormals, the ends of the exact range, infinities and NaN.
    // clang-format off
    const double values[] = {
        0.0,     -0.0,     0.5,      1.5,      2.5,      -0.5,     -2.5,     0.125,    0.375,   -0.125,
        0.0625,  1.0625,   0.045,    2.675,    1.005,    9.995,    -9.995,   0.999,    9.5,     99.5,
        999.9999999, -0.001, -0.004, -0.005,   -0.0049999, 1e-300,  -1e-300,  DBL_MIN,  DBL_TRUE_MIN,
        -DBL_TRUE_MIN, 1e15, 1e16,   1e17,     1.8e19,   1.8446744073709552e19, 1e20,   1e22,    1e300,
        DBL_MAX, -DBL_MAX, 4503599627370496.5, 9007199254740993.0, 123456789.125, 0.1,  0.2,     0.3,
        1.0 / 3, 2.0 / 3, 100.0,    1234.5678, -1234.5678, 0.05,    0.15,     0.25,     0.35,    1e-5,
        5e-7,    4.9999999e-7, 5e-18,  INFINITY, -INFINITY, NAN,     -NAN,     std::nextafter(0.5, 0.0),
        std::nextafter(0.5, 1.0), 18446744073709551615.0, 184467440737.09551615, 1844674407.3709551615,
    };
    // clang-format on
    for (const char *format : FIXED_FORMATS) {
        for (double v : values) {
            if (std::strcmp(format, "%Lf") == 0) {
                EXPECT_SAME(64, format, static_cast<long double>(v));
                continue;
            }
            EXPECT_SAME(512, format, v);
        }
    }
}

TEST(Print_Format, FixedPointAgreesOnRandomValuesAndRandomBitPatterns)
{
    std::mt19937_64 random(20261227);
    std::uniform_int_distribution<int> pick(0, 19);
    std::uniform_real_distribution<double> exponent(-12.0, 20.0);
    char format[32];
    for (int i = 0; i < 200000; i++) {
        double v;
        switch (i % 4) {
        case 0: v = From_Bits(random()); break;                                          // anything
        case 1: v = std::pow(10.0, exponent(random)) * (random() & 1 ? -1 : 1); break;   // listing-like
        case 2: v = static_cast<double>(static_cast<int64_t>(random() % 2000001) - 1000000) / 1000.0; break;
        default: {
            // Halves at the chosen precision, which the exact value may or
            // may not hit.
            const int p = pick(random) % 6;
            v = (static_cast<double>(random() % 200000) + 0.5) / std::pow(10.0, p);
            break;
        }
        }
        const int precision = pick(random);
        std::snprintf(format, sizeof format, "%%%s%d.%dlf", (i & 1) ? "-" : "", pick(random), precision);
        EXPECT_SAME(128, format, v);
        if (::testing::Test::HasFailure())
            return;   // one case says it; thousands would drown it
    }
}

TEST(Print_Format, IntegersStringsAndCharactersAgree)
{
    const long long numbers[] = {0, 1, -1, 7, -42, 99999, INT_MAX, INT_MIN, 1LL << 40, LLONG_MAX, LLONG_MIN};
    const char *const int_formats[] = {"%d",    "%2d", "%02d",   "%-6d|", "%+d", "% d",
                                       "%+05d", "%i",  "%-+8i|", "%*d",   "%-*d"};
    for (long long n : numbers) {
        const int i = static_cast<int>(n);
        for (const char *f : int_formats) {
            if (std::strchr(f, '*')) {
                EXPECT_SAME(64, f, 7, i);
                EXPECT_SAME(64, f, -7, i);   // a negative width pads on the right
            } else {
                EXPECT_SAME(64, f, i);
            }
        }
        EXPECT_SAME(64, "%ld %lld %5lu %llu", static_cast<long>(n), n, static_cast<unsigned long>(n),
                    static_cast<unsigned long long>(n));
        EXPECT_SAME(64, "%hd %hhd %hu %hhu %zu %u %3u", i, i, i, i, static_cast<size_t>(n), static_cast<unsigned>(n),
                    static_cast<unsigned>(n));
        // Handed on to the runtime library: a precision on an integer, other
        // conversions.
        EXPECT_SAME(64, "%.3d %x %#o %e %g %.6g", i, static_cast<unsigned>(n), static_cast<unsigned>(n),
                    static_cast<double>(n), static_cast<double>(n), static_cast<double>(n) / 7);
    }
    const char cp437[] = "ÄÖÜ ß ²";
    EXPECT_SAME(64, "%s|%-10s|%10s|%.2s|%.*s|%-*s|%.0s", "Wand", "ab", "cd", "efgh", 3, cp437, 6, "xy", "gone");
    EXPECT_SAME(64, "%s", static_cast<const char *>(nullptr));
    EXPECT_SAME(64, "%c%c%3c%-3c|%c", 'a', 'ß', 'b', 'c', 0);
    EXPECT_SAME(64, "100%% %5.1f%%", 12.25);
    EXPECT_SAME(64, "%.*f %.*f %*.*f", 2, 1.005, -1, 2.5, 8, 3, -0.0005);
    EXPECT_SAME(64, "%", 0);
    EXPECT_SAME(64, "%33s.", "long enough to be padded");
}

TEST(Print_Format, EveryPrecisionWidthAndFlagAgreesOnTheFixedPointEdges)
{
    // The direct paths ("%lf", "%.Nlf") and the general one, every precision
    // the exact conversion takes (0-17) and the first one beyond it, widths
    // below, at and beyond the short fill, each flag: values that round up
    // across a power of ten (9.9999996 -> "10.000000"), negative zero and
    // negatives that round to zero, ties, huge values at and beyond the
    // exact range, the smallest subnormal.
    // clang-format off
    const double values[] = {
        0.0, -0.0, 9.9999996, -9.9999996, 99.9999995, 0.99999999999, 999.995, 9.5, -9.5, 0.5, 1.0, 12.5,
        0.05, 1e-7, -4e-7, 4.9999999e-7, 123456.7890123, 1e17, 1e18, 1.8e19, 1e19, 2e19, DBL_TRUE_MIN, -1e-320,
        9999999.9999999995, 0.1 + 0.2,
    };
    // clang-format on
    const char *const flag_sets[] = {"", "-", "+", " ", "0", "-+", "+0", " 0", "- "};
    char format[48];
    for (int precision = -1; precision <= 18; precision++) {
        for (int width : {-1, 1, 5, 16, 17, 40}) {
            for (const char *flags : flag_sets) {
                for (const char *length : {"l", ""}) {
                    char width_text[12] = "", precision_text[12] = "";
                    if (width >= 0)
                        std::snprintf(width_text, sizeof width_text, "%d", width);
                    if (precision >= 0)
                        std::snprintf(precision_text, sizeof precision_text, ".%d", precision);
                    std::snprintf(format, sizeof format, "<%%%s%s%s%sf>", flags, width_text, precision_text, length);
                    for (double v : values)
                        EXPECT_SAME(256, format, v);
                }
            }
        }
    }
}

TEST(Print_Format, LiteralRunsPaddingStringsAndCharactersAgreeAtEveryLength)
{
    // Literal runs, fields and padding of every length from none to past
    // the short copies (1, 2-3, 4-7, 8-16, beyond), around each direct
    // path, and strings cut by a precision.
    const std::string text(40, 'L');
    const char word[] = "Mauerwerk \x8E\x99\x9A";   // with code page 437 bytes
    for (size_t n = 0; n <= text.size(); n++) {
        const std::string run = text.substr(0, n);
        const std::string lf = run + "%lf" + run, d = run + "%d" + run + "\n", p2 = run + "%.2lf" + run;
        EXPECT_SAME(256, lf.c_str(), -1.25);
        EXPECT_SAME(256, d.c_str(), static_cast<int>(n) - 20);
        EXPECT_SAME(256, p2.c_str(), 2.675);
        EXPECT_SAME(256, "%s|%.*s|%*s|%-*s|", run.c_str(), static_cast<int>(n), word, static_cast<int>(n), word,
                    static_cast<int>(n), word);
        EXPECT_SAME(256, "%*d|%-*d|%0*d|%+*d|", static_cast<int>(n), -42, static_cast<int>(n), 42, static_cast<int>(n),
                    -42, static_cast<int>(n), 0);
        EXPECT_SAME(256, "%*c|%-*c|%*.3f", static_cast<int>(n), 'x', static_cast<int>(n), '\x84', static_cast<int>(n),
                    -0.0);
    }
    for (const int i : {0, -1, 9, 10, 99, 100, -100, 65535, INT_MAX, INT_MIN})
        EXPECT_SAME(64, "%d %d%d", i, -i / 3, i % 7);
}

TEST(Print_Format, LiteralRunsEndAtEveryOffsetOfTheirScan)
{
    // A run is looked at several bytes a step: a '%' (a directive or "%%")
    // or the end at every offset of such a step, after a run of every
    // length, with bytes above 0x7F in it, must end the run exactly there.
    const std::string text = "ab\x81 c\xFF\x80"
                             "d e\xE1"
                             "fg h\x9Aij k\x84lm n\x94op";
    for (size_t n = 0; n <= text.size(); n++) {
        const std::string run = text.substr(0, n);
        for (const std::string &format : {run, run + "%%" + run, run + "%d" + run, run + "%%%%" + run + "%%"})
            EXPECT_SAME(128, format.c_str(), -7);
    }
}

TEST(Print_Format, CutsEveryPieceAtEveryBufferSize)
{
    // One line with each kind of piece; every buffer size from none to
    // beyond the text cuts it once inside each piece.
    const char *const format = "Nr.%d %-8s|%9.2lf %+06d%% %c%12.4f %.3s\n";
    const int length = std::snprintf(nullptr, 0, format, 17, "Wand", -1234.567, 42, 'q', 3.14159265, "abcdef");
    ASSERT_GT(length, 0);
    for (size_t size = 0; size <= static_cast<size_t>(length) + 2; size++)
        EXPECT_SAME(size, format, 17, "Wand", -1234.567, 42, 'q', 3.14159265, "abcdef");
}

TEST(Print_Format, TruncatesAndCountsAsVsnprintfDoes)
{
    for (size_t size : {0u, 1u, 2u, 5u, 9u, 10u, 11u, 40u}) {
        EXPECT_SAME(size, "%s %8.3f|%-4d", "Last", -12.3456, 42);
        EXPECT_SAME(size, "%.2lf", 1234567.891);
    }
}

TEST(Print_Format, FileWritesTheSameBytesAndReportsAFullStream)
{
    char path[] = "/tmp/print_format_test.XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    FILE *f = fdopen(fd, "w+b");
    ASSERT_TRUE(f);
    auto write = [f](const char *format, ...) {
        va_list args;
        va_start(args, format);
        const int n = Format_Vfprintf(f, format, args);
        va_end(args);
        return n;
    };
    const std::string big(3000, 'x');   // beyond the routine's own buffer
    EXPECT_EQ(write("%s %.2f\n", "Wand", 1.125), 10);
    EXPECT_EQ(write("%s|%5.1f", big.c_str(), -0.04), 3006);
    EXPECT_EQ(write("%g", 0.1), 3);
    std::rewind(f);
    std::string got(4000, '\0');
    got.resize(std::fread(got.data(), 1, got.size(), f));
    EXPECT_EQ(got, "Wand 1.12\n" + big + "| -0.0" + "0.1");
    std::fclose(f);
    std::remove(path);

    FILE *full = std::fopen("/dev/full", "wb");
    if (!full)
        GTEST_SKIP() << "no /dev/full";
    std::setvbuf(full, nullptr, _IONBF, 0);
    const char *format = "%8.3f";
    auto write_full = [full](const char *fmt, ...) {
        va_list args;
        va_start(args, fmt);
        const int n = Format_Vfprintf(full, fmt, args);
        va_end(args);
        return n;
    };
    EXPECT_LT(write_full(format, 1.5), 0);
    EXPECT_TRUE(std::ferror(full));
    std::fclose(full);
}

// The writing before: the whole text formatted, then one fwrite; what it
// returned and left in the stream is what every stream write must still
// return and leave.
int Reference_Fprintf(FILE *stream, const char *format, ...)
{
    va_list args, copy;
    va_start(args, format);
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    return std::fwrite(text.data(), 1, static_cast<size_t>(n), stream) == static_cast<size_t>(n) ? n : -1;
}

// One write of the test sequence: a formatted line or plain bytes.
struct Stream_Call {
    const char *format;   // null: the bytes of text through Format_Write
    int i;
    const char *text;
    double x;
};

// Ours on one stream, the writing before on the other, call by call: the
// same return values, error flags and positions, then the same bytes.
void Expect_Same_Stream_Writes(FILE *ours, FILE *theirs, const std::vector<Stream_Call> &calls, const char *mode)
{
    for (size_t k = 0; k < calls.size(); k++) {
        const Stream_Call &c = calls[k];
        int a, b;
        if (c.format) {
            a = Format_Fprintf(ours, c.format, c.i, c.text, c.x);
            b = Reference_Fprintf(theirs, c.format, c.i, c.text, c.x);
        } else {
            const size_t n = std::strlen(c.text);
            a = Format_Write(ours, c.text, n) ? 1 : 0;
            b = std::fwrite(c.text, 1, n, theirs) == n ? 1 : 0;
        }
        EXPECT_EQ(a, b) << mode << ", call " << k;
        EXPECT_EQ(std::ferror(ours) != 0, std::ferror(theirs) != 0) << mode << ", call " << k;
        EXPECT_EQ(std::ftell(ours), std::ftell(theirs)) << mode << ", call " << k;
    }
    EXPECT_EQ(std::fflush(ours), std::fflush(theirs)) << mode;
    EXPECT_EQ(std::ferror(ours) != 0, std::ferror(theirs) != 0) << mode;
}

std::string Stream_Bytes(FILE *f)
{
    std::rewind(f);
    std::string bytes;
    char chunk[512];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
        bytes.append(chunk, n);
    return bytes;
}

struct Buffering {
    const char *name;
    int mode;
    size_t size;   // 0: the library's own buffer
};

const Buffering BUFFERINGS[] = {
    {"unbuffered", _IONBF, 0},     {"line-buffered", _IOLBF, 64},  {"1-byte buffer", _IOFBF, 1},
    {"7-byte buffer", _IOFBF, 7},  {"16-byte buffer", _IOFBF, 16}, {"64-byte buffer", _IOFBF, 64},
    {"default buffer", _IOFBF, 0},
};

std::vector<Stream_Call> Stream_Sequence(const std::string &big)
{
    // Texts of many lengths, so that the buffers above fill exactly, fill
    // in the middle of a text and overflow by far; one beyond the
    // formatter's own buffer; one on the runtime library's path ("%g").
    return {
        {"%d%s%.0lf", 1, "234567890abcd", 5.0},            // 16 bytes: fills the 16-byte buffer exactly
        {"%d %s %lf\n", -7, "Wand", 1.125},                //
        {nullptr, 0, "abc", 0.0},                          //
        {" %5d  %-12s%9.2lf\n", 42, "Pfeiler", -0.004},    //
        {"%d|%s|%.17lf", 0, "", 0.1},                      //
        {"%d%s%lf", 3, big.c_str(), 2.5},                  //
        {nullptr, 0, "0123456789abcdefghij0123456789", 0}, //
        {"%d %s %g\n", 9, "runtime", 1e-5},                //
        {" %d  %s %lf\n", 1, "x", -3.5},         //
        {"%d%s%.1lf", 2, "", 99.95},                        //
    };
}

TEST(Print_Format, StreamWritesReturnAndLeaveWhatTheWritingBeforeDid)
{
    const std::string big(3000, 'x');
    const std::vector<Stream_Call> calls = Stream_Sequence(big);
    for (const Buffering &b : BUFFERINGS) {
        FILE *ours = std::tmpfile(), *theirs = std::tmpfile();
        ASSERT_TRUE(ours && theirs);
        std::vector<char> ours_buffer(b.size), theirs_buffer(b.size);
        if (b.mode != _IOFBF || b.size) {
            std::setvbuf(ours, b.size ? ours_buffer.data() : nullptr, b.mode, b.size);
            std::setvbuf(theirs, b.size ? theirs_buffer.data() : nullptr, b.mode, b.size);
        }
        Expect_Same_Stream_Writes(ours, theirs, calls, b.name);
        EXPECT_EQ(Stream_Bytes(ours), Stream_Bytes(theirs)) << b.name;
        std::fclose(ours);
        std::fclose(theirs);
    }
}

TEST(Print_Format, StreamWritesFailOnAFullDeviceAsTheWritingBeforeDid)
{
    const std::string big(3000, 'x');
    const std::vector<Stream_Call> calls = Stream_Sequence(big);
    for (const Buffering &b : BUFFERINGS) {
        FILE *ours = std::fopen("/dev/full", "wb"), *theirs = std::fopen("/dev/full", "wb");
        if (!ours || !theirs)
            GTEST_SKIP() << "no /dev/full";
        std::vector<char> ours_buffer(b.size), theirs_buffer(b.size);
        if (b.mode != _IOFBF || b.size) {
            std::setvbuf(ours, b.size ? ours_buffer.data() : nullptr, b.mode, b.size);
            std::setvbuf(theirs, b.size ? theirs_buffer.data() : nullptr, b.mode, b.size);
        }
        Expect_Same_Stream_Writes(ours, theirs, calls, b.name);
        EXPECT_TRUE(std::ferror(ours)) << b.name;   // the device refused the bytes
        std::fclose(ours);
        std::fclose(theirs);
    }
}

TEST(Print_Format, AStreamReadBeforeItIsWrittenGetsItsBytesInPlaceAndAReadOnlyOneRefusesThem)
{
    // Read, seek, then write: the bytes land where the stream stands, not
    // where its buffer last stood.
    auto written = [](bool ours) {
        FILE *f = std::tmpfile();
        EXPECT_TRUE(f);
        if (!f)
            return std::string();
        ours ? Format_Fprintf(f, "%s", "abcdef") : std::fprintf(f, "%s", "abcdef");
        std::rewind(f);
        EXPECT_EQ(std::fgetc(f), 'a');
        EXPECT_EQ(std::fgetc(f), 'b');
        std::fseek(f, 0, SEEK_CUR);
        ours ? Format_Fprintf(f, "%d", 12) : std::fprintf(f, "%d", 12);
        const std::string bytes = Stream_Bytes(f);
        std::fclose(f);
        return bytes;
    };
    EXPECT_EQ(written(true), "ab12ef");
    EXPECT_EQ(written(false), "ab12ef");

    // A stream opened for reading only refuses the bytes, as before.
    char path[] = "/tmp/print_format_test.XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    FILE *ours = std::fopen(path, "rb"), *theirs = std::fopen(path, "rb");
    ASSERT_TRUE(ours && theirs);
    EXPECT_EQ(Format_Fprintf(ours, "%d %lf", 1, 2.5), Reference_Fprintf(theirs, "%d %lf", 1, 2.5));
    EXPECT_EQ(Format_Write(ours, "x", 1), std::fwrite("x", 1, 1, theirs) == 1);
    EXPECT_TRUE(std::ferror(ours));
    EXPECT_EQ(std::ferror(ours) != 0, std::ferror(theirs) != 0);
    std::fclose(ours);
    std::fclose(theirs);
    std::remove(path);
}

// The variadic fronts hand their arguments on unchanged: the same text and
// count as snprintf/fprintf, also on the runtime library's path ("%g").
TEST(Print_Format, VariadicFrontsAgreeWithSnprintfAndFprintf)
{
    char ours[32], theirs[32];
    EXPECT_EQ(Format_Snprintf(ours, sizeof ours, "%s%s", "Knicken", ", ok"),
              std::snprintf(theirs, sizeof theirs, "%s%s", "Knicken", ", ok"));
    EXPECT_STREQ(ours, theirs);
    volatile size_t cut = 8;   // the text does not fit: a size the compiler does not see
    EXPECT_EQ(Format_Snprintf(ours, cut, "%6.2f|%d", -2.675, 17), std::snprintf(theirs, cut, "%6.2f|%d", -2.675, 17));
    EXPECT_STREQ(ours, theirs);
    EXPECT_EQ(Format_Snprintf(ours, sizeof ours, "%g %e", 0.1, 2.5),
              std::snprintf(theirs, sizeof theirs, "%g %e", 0.1, 2.5));
    EXPECT_STREQ(ours, theirs);
    EXPECT_EQ(Format_Snprintf(nullptr, 0, "%.*f", 3, 1.0005), std::snprintf(nullptr, 0, "%.*f", 3, 1.0005));

    FILE *a = std::tmpfile(), *b = std::tmpfile();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Format_Fprintf(a, " %-6s%8.3f %5.2f%%\n", "N_Ed", 123.4565, 99.995),
              std::fprintf(b, " %-6s%8.3f %5.2f%%\n", "N_Ed", 123.4565, 99.995));
    EXPECT_EQ(Format_Fprintf(a, "%g\n", 1e-5), std::fprintf(b, "%g\n", 1e-5));
    const auto bytes = [](FILE *f) {
        std::rewind(f);
        std::string text(256, '\0');
        text.resize(std::fread(text.data(), 1, text.size(), f));
        return text;
    };
    EXPECT_EQ(bytes(a), bytes(b));
    std::fclose(a);
    std::fclose(b);
}

}  // namespace
