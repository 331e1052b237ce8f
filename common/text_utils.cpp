// Text and number utilities (see text_utils.h).
#include "common/text_utils.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "common/print_format.h"
#include "common/rounding.h"
#include "platform/file_replace.h"
#include "platform/gui_library.h"
#include "platform/paths.h"

namespace {

const char *const ERROR_WORD = "-Fehler-";

// Words for 1..19; row 0 is "ein" as it stands before a further word.
const char *const UNIT_WORDS[20] = {
    nullptr, "ein", "zwei",  "drei",     "vier",     "fünf",     "sechs",     "sieben",   "acht",     "neun",
    "zehn",  "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechszehn", "siebzehn", "achtzehn", "neunzehn",
};

// Tens for n / 10 = 2..9.
const char *const TENS_WORDS[10] = {
    nullptr, nullptr, "zwanzig", "dreissig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig",
};

// Declined count words for 0..9.
const char *const COUNT_WORDS[10] = {
    "keiner", "einer", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun",
};

// Each word routine keeps its own result, so a routine may build on another's.
const char *Keep(std::string &slot, std::string text)
{
    slot = std::move(text);
    return slot.c_str();
}

}  // namespace

const char *Number_Word(int n, int final_flag)
{
    if (n == 1 && final_flag)
        return "eins";
    if (n < 1 || n > 19)
        return ERROR_WORD;
    return UNIT_WORDS[n];
}

const char *Tens_Word(int n)
{
    int tens = n / 10;
    if (tens < 2 || tens > 9)
        return ERROR_WORD;
    return TENS_WORDS[tens];
}

const char *Words_Below_100(int n, int final_flag)
{
    static std::string result;
    if (n < 20)
        return Keep(result, Number_Word(n, final_flag));
    if (n % 10 == 0)
        return Keep(result, Tens_Word(n));
    return Keep(result, std::string(Number_Word(n % 10, 0)) + "und" + Tens_Word(n));
}

const char *Words_Below_1000(int n, int final_flag)
{
    static std::string result;
    if (n < 100)
        return Keep(result, Words_Below_100(n, final_flag));
    std::string words = std::string(Number_Word(n / 100, 0)) + "hundert";
    if (n % 100 != 0)
        words += Words_Below_100(n % 100, final_flag);
    return Keep(result, words);
}

const char *Words_Below_Million(unsigned n)
{
    static std::string result;
    std::string words;
    if (n >= 1000)
        words = std::string(Words_Below_1000(static_cast<int>(n / 1000), 0)) + "tausend";
    if (n % 1000 != 0)
        words += Words_Below_1000(static_cast<int>(n % 1000), 1);
    return Keep(result, words);
}

namespace {

// The words of n counted in units of `unit`: "eine<one>" for one unit, else
// the count's words (below(count, 0)) + many; then the rest below the unit
// in the words of rest_words.
std::string Counted_Words(unsigned n, unsigned unit, const char *one, const char *(*below)(int, int), const char *many,
                          const char *(*rest_words)(unsigned))
{
    std::string words;
    if (n >= unit) {
        unsigned count = n / unit;
        words = count == 1 ? std::string("eine") + one : std::string(below(static_cast<int>(count), 0)) + many;
    }
    return words + rest_words(n % unit);
}

}  // namespace

const char *Words_Below_Billion(unsigned n)
{
    static std::string result;
    return Keep(result, Counted_Words(n, 1000000, "million", Words_Below_1000, "millionen", Words_Below_Million));
}

const char *Words_Full(unsigned n)
{
    static std::string result;
    return Keep(result, Counted_Words(n, 1000000000, "milliarde", Words_Below_100, "milliarden", Words_Below_Billion));
}

const char *Number_To_Words(unsigned n)
{
    static std::string result;
    if (n == 0)
        return "Null";
    if (n >= 4294967286u)
        return "Zahl zu gross";
    std::string words = Words_Full(n);
    // Every word starts with a plain ASCII letter; toupper leaves code page
    // 437 bytes alone in the C locale.
    words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return Keep(result, words);
}

const char *Count_Word(int n)
{
    static char digits[16];
    if (n >= 0 && n <= 9)
        return COUNT_WORDS[n];
    Format_Snprintf(digits, sizeof digits, "%d", n);
    return digits;
}

std::string Count_With_Noun(long long count, const char *singular, const char *plural)
{
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

const char *Number_List_Text(int count, const int *values)
{
    static std::string result;
    result.clear();
    if (count < 1 || !values)
        return result.c_str();
    for (int i = 0; i < count; ++i) {
        result += std::to_string(values[i]) + ", ";
        // The last value is never absorbed into a range: it is what " und"
        // stands before.
        bool in_range = false;
        while (i + 1 < count - 1 && values[i + 1] == values[i] + 1) {
            if (!in_range) {
                result.resize(result.size() - 2);
                result += " bis ";
                in_range = true;
            }
            ++i;
        }
        if (in_range)
            result += std::to_string(values[i]) + ", ";
    }
    result.resize(result.size() - 2);
    size_t comma = result.rfind(',');
    if (comma != std::string::npos)
        result.replace(comma, 1, " und");
    return result.c_str();
}

void Parse_Edition(const char *text, int *major, int *minor, char suffix[4])
{
    int ma = 0, mi = 0;
    char word[5] = "???";
    if (text) {
        size_t length = std::strlen(text);
        const char *start = text;
        // The last word starts behind the last blank before the final
        // character; a text without one is the word itself.
        if (length >= 2)
            for (size_t i = length - 2;; --i) {
                if (text[i] == ' ') {
                    start = text + i + 1;
                    break;
                }
                if (i == 0)
                    break;
            }
        char separator1, separator2;
        std::sscanf(start, "%d%c%d%c%4s", &ma, &separator1, &mi, &separator2, word);
    }
    if (major)
        *major = ma;
    if (minor)
        *minor = mi;
    if (suffix) {
        std::memset(suffix, 0, 4);
        std::memcpy(suffix, word, std::strlen(word) < 3 ? std::strlen(word) : 3);
    }
}

int Compare_Editions(const char *a, const char *b)
{
    int major_a, minor_a, major_b, minor_b;
    char suffix_a[4], suffix_b[4];
    Parse_Edition(a, &major_a, &minor_a, suffix_a);
    Parse_Edition(b, &major_b, &minor_b, suffix_b);
    if (minor_a != minor_b)
        return minor_a > minor_b ? 1 : -1;
    if (major_a != major_b)
        return major_a > major_b ? 1 : -1;
    return std::strncmp(suffix_a, suffix_b, 4);
}

int Trim_Trailing_Blanks(char *text)
{
    if (!text)
        return 0;
    int i = static_cast<int>(std::strlen(text)) - 1;
    for (; i >= 0; --i) {
        if (text[i] == ' ')
            text[i] = '\0';
        else if (text[i] != '\n' && text[i] != '\0')
            break;
    }
    return i;
}

char *Copy_Text_Bounded(char *destination, const char *source, size_t size)
{
    if (!destination || !source || size == 0)
        return destination;
    size_t i = 0;
    for (; i + 1 < size && source[i]; ++i)
        destination[i] = source[i];
    std::memset(destination + i, 0, size - i);
    return destination;
}

int Replace_In_Text_File(const char *path, const char *pattern, const char *text)
{
    if (!path || !pattern || !*pattern || !text)
        return 0;
    FILE *in = Platform_Fopen_Regular(path, "r", nullptr);
    if (!in)
        return 0;
    // The file writer's temporary stands beside the file, so the rename
    // stays within one folder and never moves the file elsewhere.
    FILE *out = Replace_File_Open(path, REPLACE_SYNC);
    if (!out) {
        std::fclose(in);
        return 0;
    }
    const size_t pattern_length = std::strlen(pattern);
    const size_t text_length = std::strlen(text);
    int count = 0;
    bool failed = false;
    std::string line;
    for (int c = 0; c != EOF;) {
        line.clear();
        while ((c = std::fgetc(in)) != EOF) {
            line += static_cast<char>(c);
            if (c == '\n')
                break;
        }
        for (size_t at = line.find(pattern); at != std::string::npos; at = line.find(pattern, at + text_length)) {
            line.replace(at, pattern_length, text);
            ++count;
        }
        if (!line.empty() && std::fwrite(line.data(), 1, line.size(), out) != line.size())
            failed = true;
    }
    if (std::ferror(in))
        failed = true;
    std::fclose(in);
    if (failed) {
        Replace_File_Discard(out);
        return 0;
    }
    return std::fclose(out) == 0 ? count : 0;
}

double Interpolate_Unsorted(int n, const double *x, const double *y, double x0)
{
    if (n < 1)
        return 0;
    if (n == 1)
        return y[0];
    int *index = static_cast<int *>(Mem_Alloc_Zeroed(static_cast<int>(sizeof(int)) * n));
    Sort_Index_By_Value(x, index, n);
    for (int i = 0; i + 1 < n; ++i)
        if (Round_To_Decimals(x[index[i + 1]] - x[index[i]], 4) == 0 && index[i + 1] < index[i]) {
            int t = index[i];
            index[i] = index[i + 1];
            index[i + 1] = t;
        }
    int pair = n - 2;  // beyond the last point: the last two
    if (x0 <= x[index[0]]) {
        pair = 0;
    } else {
        for (int i = 0; i + 1 < n; ++i)
            if (x[index[i]] <= x0 && x0 <= x[index[i + 1]]) {
                pair = i;
                break;
            }
    }
    double xa = x[index[pair]], ya = y[index[pair]];
    double xb = x[index[pair + 1]], yb = y[index[pair + 1]];
    Mem_Release(&index);
    if (xa != xb)
        return ya + (yb - ya) * (x0 - xa) / (xb - xa);
    if (ya != yb)
        return x0 >= 0 ? 1e100 : -1e100;
    return ya;
}

int Cross_Section_Tool_Installed()
{
    static int answer = -1;
    if (answer < 0) {
        const char *exec = QVSGetEnv("EXEC");
        answer = exec && Platform_Exists((std::string(exec) + "\\R7-ORBA\\Q.exe").c_str()) ? 1 : 0;
    }
    return answer;
}
