// Text-file and text helpers shared by the readers and writers of the
// system's text files (see text_file.h).  Every reader here counts what it
// stores, so a damaged file (a huge line, a missing closing quote, an end of
// file inside a token) can only cut a text, never overrun a buffer.  A CR
// before a line feed is treated as part of the line end, so files with CR LF
// line ends read as with LF.
#include "common/text_file.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/print_format.h"

namespace {

const int QUOTE_OPEN = 0xAE;   // « in code page 437
const int QUOTE_CLOSE = 0xAF;  // »

bool Is_Line_Blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads a text up to the closing byte or the end of the file, at most max
// characters.  When the text fills the buffer exactly and the closing byte
// follows, it is consumed too, so the next read starts behind the text.
int Read_Until_Close(FILE *file, char *buffer, int max, int closing)
{
    int n = 0;
    for (;;) {
        if (n == max) {
            int c = fgetc(file);
            if (c != closing && c != EOF)
                ungetc(c, file);
            break;
        }
        int c = fgetc(file);
        if (c == EOF || c == closing)
            break;
        buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    return n;
}

// The text without the bytes a and b (and without line ends when asked):
// what a writer may put between its delimiters so that the reader stops at
// the real closing byte.  NULL gives "".
std::string Without(const char *text, int a, int b, bool line_ends)
{
    std::string kept;
    for (const char *p = text; p && *p; ++p) {
        int c = static_cast<unsigned char>(*p);
        if (c == (a & 0xFF) || c == (b & 0xFF) || (line_ends && (c == '\n' || c == '\r')))
            continue;
        kept += *p;
    }
    return kept;
}

// Skips blanks, tabs and line ends; returns the next character (consumed).
int Next_After_Blanks(FILE *file)
{
    int c;
    do
        c = fgetc(file);
    while (c != EOF && Is_Line_Blank(c));
    return c;
}

// Reads one piece of a line as fgets would into a buffer of size bytes.
// Returns false at the end of the file.
bool Read_Piece(FILE *file, char *buffer, int size) { return fgets(buffer, size, file) != nullptr; }

// Parses up to n numbers from the blank-separated words of line with the
// scanf conversion given; stops at the first word that is no number.
template <class T>
void Parse_Words(const char *line, T *values, int n, const char *conversion)
{
    const char *p = line;
    for (int i = 0; i < n; i++) {
        while (*p && std::isspace(static_cast<unsigned char>(*p)))
            p++;
        if (!*p)
            return;
        if (std::sscanf(p, conversion, &values[i]) != 1) {
            values[i] = 0;
            return;
        }
        while (*p && !std::isspace(static_cast<unsigned char>(*p)))
            p++;
    }
}

template <class T>
int Read_Number_Line(FILE *file, T *values, int n, const char *conversion)
{
    if (values)
        for (int i = 0; i < n; i++)
            values[i] = 0;
    if (!file || !values)
        return 0;
    char line[200];
    if (!Read_Piece(file, line, sizeof line))
        return 0;
    Parse_Words(line, values, n, conversion);
    return 1;
}

template <class T>
int Read_Numbers(FILE *file, T *values, int n, const char *conversion)
{
    if (!file || !values || n <= 0)
        return 0;
    for (int i = 0; i < n; i++)
        values[i] = 0;
    int read = 0;
    while (read < n && std::fscanf(file, conversion, &values[read]) == 1)
        read++;
    return read;
}

}  // namespace

// --- Keyword lines ---------------------------------------------------------

int Keyword_Line(const char *keyword, FILE *file, int *number)
{
    if (!keyword || !file)
        return 0;
    size_t length = std::strlen(keyword);
    char line[511];
    rewind(file);
    while (Read_Piece(file, line, sizeof line)) {
        if (std::strncmp(line, keyword, length) != 0)
            continue;
        int value;
        if (number && std::sscanf(line + length, "%d", &value) == 1)
            *number = value;
        return 1;
    }
    return 0;
}

int Find_Line_Prefix(FILE *file, const char *text, int from_start)
{
    if (!file || !text || !*text)
        return 0;
    size_t want = std::strlen(text);
    if (want > 100)
        want = 100;
    if (from_start)
        rewind(file);
    char piece[101];
    for (;;) {
        size_t got = 0;
        int c = fgetc(file);
        if (c == EOF)
            return 0;
        while (c != EOF && c != '\n') {
            if (got < want)
                piece[got++] = static_cast<char>(c);
            else
                break;
            c = fgetc(file);
        }
        if (c != '\n' && c != EOF)
            Skip_Line(file);
        if (got == want && std::memcmp(piece, text, want) == 0)
            return 1;
    }
}

int Skip_Line(FILE *file)
{
    if (!file)
        return EOF;
    int c;
    do
        c = fgetc(file);
    while (c != EOF && c != '\n');
    return c;
}

// --- Quoted and delimited texts --------------------------------------------

int Read_Quoted(FILE *file, char *buffer)
{
    if (!buffer)
        return 0;
    buffer[0] = '\0';
    if (!file)
        return 0;
    if (Next_After_Blanks(file) != QUOTE_OPEN)
        return 0;
    return Read_Until_Close(file, buffer, 99, QUOTE_CLOSE);
}

int Read_Quoted_Text(FILE *file, char *buffer)
{
    if (!buffer)
        return -1;
    buffer[0] = '\0';
    if (!file)
        return -1;
    if (Next_After_Blanks(file) != QUOTE_OPEN)
        return -1;
    return Read_Until_Close(file, buffer, 255, QUOTE_CLOSE);
}

std::string Clean_Quoted_Text(const char *text) { return Without(text, QUOTE_OPEN, QUOTE_CLOSE, true); }

int Write_Quoted(FILE *file, const char *text)
{
    if (!file)
        return 1;
    const std::string clean = Clean_Quoted_Text(text);
    return Format_Fprintf(file, "«%s»", clean.c_str()) <= 0 ? 1 : 0;
}

int Read_Delimited(FILE *file, char *buffer, int size, int opening, int closing)
{
    if (!file || !buffer || size <= 0)
        return -1;
    buffer[0] = '\0';
    int c = Next_After_Blanks(file);
    if (c == EOF || c != (opening & 0xFF))
        return 0;
    // A text longer than the buffer is cut; its rest up to the closing
    // character is read and dropped, so the next read starts behind it.
    int n = 0;
    while ((c = fgetc(file)) != EOF && c != (closing & 0xFF)) {
        if (n < size - 1)
            buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    return n;
}

int Write_Delimited(FILE *file, const char *text, int opening, int closing)
{
    if (!file)
        return 1;
    const std::string clean = Without(text, closing, closing, false);
    return Format_Fprintf(file, "%c%s%c", opening, clean.c_str(), closing) <= 0 ? 1 : 0;
}

int Next_Nonblank_Char(FILE *file)
{
    if (!file)
        return EOF;
    return Next_After_Blanks(file);
}

// --- Lines and numbers -----------------------------------------------------

char *Read_Text_Line(char *buffer, int size, FILE *file)
{
    if (!buffer || !file || size <= 0)
        return nullptr;
    if (!fgets(buffer, size, file))
        return nullptr;
    size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') {
        buffer[--n] = '\0';
        if (n > 0 && buffer[n - 1] == '\r')
            buffer[--n] = '\0';
    }
    return buffer;
}

int Read_Line(FILE *file, char *buffer, int size)
{
    if (!buffer || size < 1)
        return -1;
    buffer[0] = '\0';
    if (!file)
        return 1;
    int n = 0;
    int c;
    while ((c = fgetc(file)) != EOF && c != '\n') {
        if (n < size - 1)
            buffer[n++] = static_cast<char>(c);
    }
    // A CR that ends the stored text belongs to a CR LF line end.
    if (c == '\n' && n > 0 && buffer[n - 1] == '\r')
        n--;
    buffer[n] = '\0';
    return n + 1;
}

int Read_Double_Line(FILE *file, double *values, int n) { return Read_Number_Line(file, values, n, "%lf"); }

int Read_Int_Line(FILE *file, int *values, int n) { return Read_Number_Line(file, values, n, "%i"); }

int Read_Doubles(FILE *file, double *values, int n) { return Read_Numbers(file, values, n, " %lf"); }

int Read_Ints(FILE *file, int *values, int n) { return Read_Numbers(file, values, n, " %i"); }

// --- Texts -----------------------------------------------------------------

const char *Trim_Blanks(const char *text)
{
    static char buffer[512];
    size_t n = text ? strnlen(text, sizeof buffer - 1) : 0;
    if (n)
        std::memcpy(buffer, text, n);
    while (n > 0 && buffer[n - 1] == ' ')
        n--;
    buffer[n] = '\0';
    const char *p = buffer;
    while (*p == ' ')
        p++;
    return p;
}

int Trimmed_Length(const char *text)
{
    if (!text)
        return 0;
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        n--;
    return static_cast<int>(n);
}

int Trim_Text(char *text, int flags)
{
    if (!text || !*text)
        return 0;
    size_t n = std::strlen(text);
    if (flags & 2) {
        while (n > 0 && std::isspace(static_cast<unsigned char>(text[n - 1])))
            n--;
        text[n] = '\0';
    }
    if (flags & 1) {
        size_t skip = 0;
        while (skip < n && std::isspace(static_cast<unsigned char>(text[skip])))
            skip++;
        std::memmove(text, text + skip, n - skip + 1);
        n -= skip;
    }
    return static_cast<int>(n);
}

int Copy_Text_Fitted(const char *source, char *destination, int size, int flags)
{
    if (!destination || size <= 0)
        return 0;
    if (!source)
        source = "";
    size_t n = strnlen(source, static_cast<size_t>(size - 1));
    std::memcpy(destination, source, n);
    destination[n] = '\0';
    if (flags & 3)
        n = static_cast<size_t>(Trim_Text(destination, flags & 3));
    if (flags & 4) {
        while (n < static_cast<size_t>(size - 1))
            destination[n++] = ' ';
        destination[n] = '\0';
    }
    return static_cast<int>(n);
}

const char *Pad_Text(const char *text, int width)
{
    static char buffer[512];
    if (width < 0)
        width = 0;
    if (width > 511)
        width = 511;
    size_t n = text ? strnlen(text, static_cast<size_t>(width)) : 0;
    if (n)
        std::memcpy(buffer, text, n);
    std::memset(buffer + n, ' ', static_cast<size_t>(width) - n);
    buffer[width] = '\0';
    return buffer;
}
