// Versioned token files (see token_file.h).
#include "common/token_file.h"

#include <cassert>
#include <charconv>
#include <cerrno>
#include <cstdarg>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "common/message_hook.h"
#include "common/rounding.h"
#include "common/text_utils.h"

namespace {

const char *const MODULE = "vtoken";
const char EMPTY_MARKER[] = "\x21\xA7\x24\x25\x26\x2F\x28\x29\x3D\x3F";
const char BLANK_MARKER = '\x8C';
const size_t TEXT_ITEM_MAX = 254;
const size_t TOKEN_MAX = 65536;
const long LONG_TEXT_MAX = 1048576;
const int STACK_SIZE = 20;

FILE *input = nullptr;
FILE *output = nullptr;
double version_stack[STACK_SIZE];
int top = 0;

bool Is_Token_Byte(int c) { return c != EOF && static_cast<unsigned char>(c) >= '!'; }

// Passes over bytes below '!' and "#" comment lines.  False at the end.
bool Skip_To_Token()
{
    if (!input)
        return false;
    for (;;) {
        int c = std::fgetc(input);
        if (c == EOF)
            return false;
        if (!Is_Token_Byte(c))
            continue;
        if (c == '#') {
            while ((c = std::fgetc(input)) != EOF && c != '\n') {}
            continue;
        }
        std::ungetc(c, input);
        return true;
    }
}

// The next token; the byte that ends it stays unread.  False at the end or
// for a token longer than limit.
bool Read_Token(std::string &token, size_t limit)
{
    token.clear();
    if (!Skip_To_Token())
        return false;
    int c;
    while (Is_Token_Byte(c = std::fgetc(input))) {
        if (token.size() == limit)
            return false;
        token += static_cast<char>(c);
    }
    if (c != EOF)
        std::ungetc(c, input);
    return true;
}

bool Read_Double(double *value)
{
    std::string token;
    if (!Read_Token(token, TOKEN_MAX))
        return false;
    // from_chars, not strtod: the process locale must not change what is read.
    const char *first = token.c_str();
    const char *last = first + token.size();
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-')
        ++first;
    double v = 0.0;
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last)
        return false;
    *value = v;
    return true;
}

bool Read_Int(int *value)
{
    std::string token;
    if (!Read_Token(token, TOKEN_MAX))
        return false;
    char *end = nullptr;
    errno = 0;
    long v = std::strtol(token.c_str(), &end, 10);
    if (end == token.c_str() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    *value = static_cast<int>(v);
    return true;
}

int Round_Half_Away(double v) { return static_cast<int>(std::lround(v)); }

// Reads a t item into text (size bytes) with the reverse conversion.
bool Read_Text_Item(char *text, size_t size)
{
    if (size == 0)
        return false;
    std::string token;
    if (!Read_Token(token, size - 1))
        return false;
    std::memcpy(text, token.c_str(), token.size() + 1);
    Markers_To_Blanks(text);
    if (std::strcmp(text, EMPTY_MARKER) == 0)
        text[0] = '\0';
    return true;
}

// Reads a c, d, i, s or t item into destination; false when it cannot be
// read or does not fit.
bool Read_Item(void *destination, size_t size, char type)
{
    switch (type) {
    case 'c': {
        if (size < 1 || !Skip_To_Token())
            return false;
        *static_cast<char *>(destination) = static_cast<char>(std::fgetc(input));
        return true;
    }
    case 'd': return Read_Double(static_cast<double *>(destination));
    case 'i': return Read_Int(static_cast<int *>(destination));
    case 's': {
        std::string token;
        if (size == 0 || !Read_Token(token, size - 1))
            return false;
        std::memcpy(destination, token.c_str(), token.size() + 1);
        return true;
    }
    case 't': return Read_Text_Item(static_cast<char *>(destination), size);
    }
    return false;
}

bool Known_Type(char type) { return std::strchr("cdist", type) != nullptr && type != '\0'; }

int Refuse_Newer(double version, double newest)
{
    if (version > newest) {
        Common_Message("Alte Programmversion -> kann Daten nicht lesen!");
        return 2;
    }
    return 0;
}

int Put(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Put(const char *format, ...)
{
    if (!output)
        return 1;
    va_list args;
    va_start(args, format);
    int n = std::vfprintf(output, format, args);
    va_end(args);
    return n < 0 || std::ferror(output) ? 1 : 0;
}

// A word the reader can take back as one token.
bool Readable_Word(const char *word)
{
    if (!word || !*word || *word == '#')
        return false;
    for (const char *p = word; *p; ++p)
        if (!Is_Token_Byte(static_cast<unsigned char>(*p)))
            return false;
    return true;
}

}  // namespace

// --- Reading -------------------------------------------------------------------

int Read_Data_Version(FILE *stream, double newest)
{
    input = stream;
    top = 0;
    version_stack[0] = 0;
    if (!Read_Double(&version_stack[0]))
        return 1;
    if (version_stack[0] == -1)
        return -1;
    return Refuse_Newer(version_stack[0], newest);
}

int Push_Structure_Version(double newest)
{
    if (top + 1 >= STACK_SIZE)
        return 1;
    ++top;
    version_stack[top] = 0;
    if (!Read_Double(&version_stack[top]))
        return 1;
    return Refuse_Newer(version_stack[top], newest);
}

void Pop_Structure_Version()
{
    if (top > 0)
        --top;
}

double Current_Structure_Version() { return version_stack[top]; }

void Set_Current_Structure_Version(double v) { version_stack[top] = v; }

int Read_Versioned_Item(void *destination, size_t size, char type, double since, double default_value)
{
    if (!Known_Type(type) || !destination)
        return 1;
    if (since > Current_Structure_Version()) {
        switch (type) {
        case 'd': *static_cast<double *>(destination) = default_value; break;
        case 'i': *static_cast<int *>(destination) = Round_Half_Away(default_value); break;
        default:
            if (size > 0)
                *static_cast<char *>(destination) = '\0';
            break;
        }
        return 0;
    }
    return Read_Item(destination, size, type) ? 0 : 1;
}

int Skip_Versioned_Item(char type, double since)
{
    if (!Known_Type(type))
        return 1;
    if (since > Current_Structure_Version())
        return 0;
    if (type == 'c') {
        char c;
        return Read_Item(&c, 1, 'c') ? 0 : 1;
    }
    std::string token;
    return Read_Token(token, TOKEN_MAX) ? 0 : 1;
}

int Skip_Current_Item(char type) { return Skip_Versioned_Item(type, Current_Structure_Version()); }

int Read_Versioned_Text(char *destination, size_t size, double since, const char *default_text)
{
    if (!destination || size == 0)
        return 1;
    if (Round_To_Decimals(Current_Structure_Version() - since, 2) >= 0)
        return Read_Text_Item(destination, size) ? 0 : 1;
    if (default_text)
        Copy_Text_Bounded(destination, default_text, size);
    else
        destination[0] = '\0';
    return 0;
}

int Read_Versioned_Long_Text(char **text, double since, const char *default_text)
{
    Tagged_Free(__FILE__, __LINE__, MODULE, *text);
    *text = nullptr;
    if (Round_To_Decimals(Current_Structure_Version() - since, 2) < 0) {
        if (!default_text)
            return 0;
        if (std::strlen(default_text) > static_cast<size_t>(LONG_TEXT_MAX))
            return 1;
        *text = Tagged_Strdup(__FILE__, __LINE__, MODULE, default_text);
        return *text ? 0 : 1;
    }
    int n;
    if (!Read_Int(&n) || n < 0 || n > LONG_TEXT_MAX)
        return 1;
    if (n == 0)
        return 0;
    char *block = static_cast<char *>(Tagged_Malloc(__FILE__, __LINE__, MODULE, static_cast<size_t>(n) + 1));
    if (!block)
        return 1;
    // The bytes start behind the blank that ends the length item.
    if (std::fgetc(input) == EOF || std::fread(block, 1, static_cast<size_t>(n), input) != static_cast<size_t>(n)) {
        Tagged_Free(__FILE__, __LINE__, MODULE, block);
        return 1;
    }
    block[n] = '\0';
    *text = block;
    return 0;
}

int Read_Int_Item()
{
    int v;
    return Read_Int(&v) ? v : 1;
}

int Read_Versioned_Int(double since, double default_value)
{
    if (since > Current_Structure_Version())
        return Round_Half_Away(default_value);
    return Read_Int_Item();
}

FILE *Versioned_Input() { return input; }

long Tell_Input_Position() { return input ? std::ftell(input) : -1; }

int Seek_Input_Position(long offset) { return input ? std::fseek(input, offset, SEEK_SET) : -1; }

int Markers_To_Blanks(char *text)
{
    if (!text)
        return 0;
    int length = 0;
    for (char *p = text; *p; ++p, ++length)
        if (*p == BLANK_MARKER)
            *p = ' ';
    if (std::strcmp(text, " ") == 0)
        text[0] = '\0';
    return length;
}

// --- Writing -------------------------------------------------------------------

namespace {

// A double as printf's "%e" (scientific) or "%lf" (fixed) writes it in the C
// locale, whatever the process locale says about the decimal point.
std::string C_Number(double v, std::chars_format format)
{
    char text[400];
    auto [end, ec] = std::to_chars(text, text + sizeof text, v, format, 6);
    if (ec != std::errc())
        return "nan";
    return std::string(text, end);
}

}  // namespace


int Write_Data_Version(FILE *stream, double v)
{
    output = stream;
    return Put(" %s  # Datenversionsnummer\n", C_Number(v, std::chars_format::fixed).c_str());
}

int Write_Structure_Version(double v)
{
    return Put(" %s # Strukturversionsnummer\n", C_Number(v, std::chars_format::fixed).c_str());
}

void Leave_Structure_Version() {}

int Write_Versioned_Item(const void *value, char type)
{
    if (!value)
        return 1;
    switch (type) {
    case 'c': {
        char c = *static_cast<const char *>(value);
        if (!Is_Token_Byte(static_cast<unsigned char>(c)) || c == '#')
            return 1;
        return Put(" %c ", c);
    }
    case 'd': return Put(" %s ", C_Number(*static_cast<const double *>(value), std::chars_format::scientific).c_str());
    case 'i': return Put(" %d ", *static_cast<const int *>(value));
    case 's': {
        const char *word = static_cast<const char *>(value);
        if (!Readable_Word(word))
            return 1;
        return Put(" %s ", word);
    }
    case 't': {
        std::string text(static_cast<const char *>(value));
        if (text.size() > TEXT_ITEM_MAX)
            text.resize(TEXT_ITEM_MAX);
        if (!text.empty() && text[0] == '#')
            return 1;
        // What the reader would turn into something else: the blank marker
        // (it reads as a blank) and the empty-text marker (it reads as the
        // empty text).
        if (text.find(BLANK_MARKER) != std::string::npos || text == EMPTY_MARKER)
            return 1;
        for (char &c : text) {
            if (static_cast<unsigned char>(c) < 0x20)
                return 1;
            if (c == ' ')
                c = BLANK_MARKER;
        }
        return Put(" %s ", text.empty() ? EMPTY_MARKER : text.c_str());
    }
    }
    return 1;
}

int Write_Placeholder_Item(char type)
{
    switch (type) {
    case 'c': return Put(" %c ", '*');
    case 'd': return Put(" %s ", C_Number(-1.0, std::chars_format::scientific).c_str());
    case 'i': return Put(" %d ", 0);
    case 's':
    case 't': return Put(" %s ", "***");
    }
    return 1;
}

int End_Versioned_Record() { return Put("\n"); }

int Write_Comment_Line(const char *text)
{
    const char *t = text ? text : "";
    int length = static_cast<int>(std::strcspn(t, "\r\n"));
    return Put("# %.*s\n", length, t);
}

int Write_Versioned_Long_Text(const char *const *text)
{
    if (!output)
        return 1;
    const char *t = text ? *text : nullptr;
    size_t n = t ? std::strlen(t) : 0;
    // The reader takes at most LONG_TEXT_MAX bytes: a longer text would not
    // come back, so it is not written.
    if (n > static_cast<size_t>(LONG_TEXT_MAX))
        return 1;
    if (Put(" %d ", static_cast<int>(n)))
        return 1;
    if (n > 0 && std::fwrite(t, 1, n, output) != n)
        return 1;
    return Put("\n");
}

FILE *Versioned_Output() { return output; }

int Blanks_To_Markers(char *text)
{
    if (!text)
        return 0;
    if (!*text) {
        text[0] = ' ';
        text[1] = '\0';
    }
    int length = 0;
    for (char *p = text; *p; ++p, ++length)
        if (*p == ' ')
            *p = BLANK_MARKER;
    return length;
}
