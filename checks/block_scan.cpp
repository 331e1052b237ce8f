// Readers shared by the design-check blocks (checks/block_scan.h).
#include "checks/block_scan.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "common/text_file.h"

namespace checks_scan {

namespace {

int Next_Nonspace(FILE *f)
{
    int c;
    do
        c = std::fgetc(f);
    while (c != EOF && std::isspace(c));
    return c;
}

}  // namespace

bool Int(FILE *f, int *value)
{
    int c = Next_Nonspace(f);
    std::string token;
    if (c == '+' || c == '-') {
        token += static_cast<char>(c);
        c = std::fgetc(f);
    }
    while (c != EOF && std::isdigit(c)) {
        if (token.size() < 32)
            token += static_cast<char>(c);
        c = std::fgetc(f);
    }
    if (c != EOF)
        std::ungetc(c, f);
    if (token.empty() || !std::isdigit(static_cast<unsigned char>(token.back())))
        return false;
    errno = 0;
    const long long v = std::strtoll(token.c_str(), nullptr, 10);
    if (errno != 0 || v < -2147483647LL - 1 || v > 2147483647LL)
        return false;
    *value = static_cast<int>(v);
    return true;
}

bool Ints(FILE *f, int *values, int n)
{
    for (int i = 0; i < n; i++)
        if (!Int(f, &values[i]))
            return false;
    return true;
}

bool Double(FILE *f, double *value) { return std::fscanf(f, " %lf", value) == 1; }

bool Word(FILE *f, const char *word)
{
    int c = Next_Nonspace(f);
    for (const char *p = word; *p; p++) {
        if (c != static_cast<unsigned char>(*p)) {
            if (c != EOF && p == word)
                std::ungetc(c, f);
            return false;
        }
        if (p[1])
            c = std::fgetc(f);
    }
    return true;
}

bool Text(FILE *f, char *buffer, int size)
{
    buffer[0] = '\0';
    const int c = Next_Nonspace(f);
    if (c != QUOTE_OPEN) {
        if (c != EOF)
            std::ungetc(c, f);
        return false;
    }
    std::ungetc(c, f);
    if (Read_Delimited(f, buffer, size, QUOTE_OPEN, QUOTE_CLOSE) < 0)
        return false;
    char *to = buffer;
    for (const char *p = buffer; *p; p++)
        if (*p != '\n' && *p != '\r' && static_cast<unsigned char>(*p) != QUOTE_OPEN)
            *to++ = *p;
    *to = '\0';
    return true;
}

}  // namespace checks_scan
