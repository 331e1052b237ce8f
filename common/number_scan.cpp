// The bounded "%d" / "%lf" readers of the model file and its blocks (see
// number_scan.h).  A token is first collected by hand, with ASCII classes
// only (the <cctype> ones follow the locale), and then handed whole to
// std::from_chars, which is locale-free and reports a number out of range;
// asking it to consume the whole token is what refuses "1e" and "info".
#include "common/number_scan.h"

#include <cassert>
#include <cstdarg>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// "inf", "infinity", "nan" and a sign fit; a longer word is refused anyway.
const size_t WORD_CHARS = 10;

bool Is_Space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool Is_Digit(int c) { return c >= '0' && c <= '9'; }

bool Is_Letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Collects an optional sign and what follows it that may belong to a number
// (digits; for a double also point, exponent and the letters of the words);
// the first character that does not belong is put back.  False when the
// token reaches NUMBER_SCAN_CHARS: the character that made it too long is
// put back too.
bool Number_Token(FILE *file, bool real, std::string *token)
{
    int c;
    do
        c = std::fgetc(file);
    while (c != EOF && Is_Space(c));
    if (c == '+' || c == '-') {
        token->push_back(static_cast<char>(c));
        c = std::fgetc(file);
    }
    if (real && Is_Letter(c)) {
        while (Is_Letter(c) && token->size() < WORD_CHARS) {
            token->push_back(static_cast<char>(c));
            c = std::fgetc(file);
        }
    } else {
        bool digits = false, point = false, exponent = false;
        while (c != EOF && token->size() < NUMBER_SCAN_CHARS) {
            const char last = token->empty() ? '\0' : token->back();
            if (Is_Digit(c))
                digits = true;
            else if (real && c == '.' && !point && !exponent)
                point = true;
            else if (real && (c == 'e' || c == 'E') && digits && !exponent)
                exponent = true;
            else if (!(real && (c == '+' || c == '-') && (last == 'e' || last == 'E')))
                break;
            token->push_back(static_cast<char>(c));
            c = std::fgetc(file);
        }
    }
    if (c != EOF)
        std::ungetc(c, file);
    return token->size() < NUMBER_SCAN_CHARS;
}

// The whole token as a number of type T, or false.  from_chars takes no '+'.
template <typename T>
bool Parse_Whole(const std::string &token, T *value)
{
    const char *begin = token.c_str() + (!token.empty() && token[0] == '+' ? 1 : 0);
    const char *end = token.c_str() + token.size();
    T v{};
    const auto r = std::from_chars(begin, end, v);
    if (r.ec != std::errc() || r.ptr != end)
        return false;
    *value = v;
    return true;
}

}  // namespace

int Scan_Int_Token(FILE *file, int32_t *value)
{
    assert(file && value);
    std::string token;
    return Number_Token(file, false, &token) && Parse_Whole(token, value) ? 1 : 0;
}

int Scan_Real_Token(FILE *file, double *value)
{
    assert(file && value);
    std::string token;
    return Number_Token(file, true, &token) && Parse_Whole(token, value) ? 1 : 0;
}

int Scan_Finite_Real_Token(FILE *file, double *value)
{
    assert(file && value);
    double v = 0.0;
    if (!Scan_Real_Token(file, &v) || !std::isfinite(v))
        return 0;
    *value = v;
    return 1;
}

namespace {

int Scan_Number_List(FILE *file, bool finite, const char *pattern, va_list args)
{
    assert(file && pattern);
    int stored = 0;
    for (const char *p = pattern; *p; p++) {
        if (*p != '%')
            continue;
        int ok;
        if (p[1] == 'd') {
            ok = Scan_Int_Token(file, va_arg(args, int32_t *));
            p += 1;
        } else if (p[1] == 'l' && p[2] == 'f') {
            double *value = va_arg(args, double *);
            ok = finite ? Scan_Finite_Real_Token(file, value) : Scan_Real_Token(file, value);
            p += 2;
        } else {
            assert(!"Scan_Numbers takes only %d and %lf");
            ok = 0;   // another conversion would take the wrong argument
        }
        if (!ok)
            break;
        stored++;
    }
    return stored;
}

}  // namespace

int Scan_Numbers(FILE *file, const char *pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    const int stored = Scan_Number_List(file, false, pattern, args);
    va_end(args);
    return stored;
}

int Scan_Finite_Numbers(FILE *file, const char *pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    const int stored = Scan_Number_List(file, true, pattern, args);
    va_end(args);
    return stored;
}
