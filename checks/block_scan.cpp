// Readers shared by the design-check blocks (checks/block_scan.h).
#include "checks/block_scan.h"

#include "common/number_scan.h"
#include "common/text_file.h"

namespace checks_scan {

namespace {

// White space as the writers put it and fscanf skips it, in every locale.
bool Is_Space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

int Next_Nonspace(FILE *f)
{
    int c;
    do
        c = std::fgetc(f);
    while (c != EOF && Is_Space(c));
    return c;
}

}  // namespace

bool Int(FILE *f, int *value) { return Scan_Int_Token(f, value) == 1; }

bool Ints(FILE *f, int *values, int n)
{
    for (int i = 0; i < n; i++)
        if (!Int(f, &values[i]))
            return false;
    return true;
}

bool Double(FILE *f, double *value) { return Scan_Finite_Real_Token(f, value) == 1; }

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
