// Bounded token reading and writing of the material code library's files
// (the versioned token file's layout).  Numbers are written with
// std::to_chars in the form of "%e" and read with std::from_chars, so the
// process locale never changes a file.
#include "material/code_tokens.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/gui_library.h"

namespace {

// Entry 0 is the data version, which leaves 19 places for nested records.
enum { STACK_SIZE = 20 };

FILE *Input = nullptr;
FILE *Output = nullptr;
double Stack[STACK_SIZE];
int Top = 0;

const char Empty_Marker[] = "!\xA7$%&/()=?";
const unsigned char Blank_Byte = 0x8C;

// Skips bytes below '!' and '#' comment lines; false at the end of the file.
bool Skip_To_Token()
{
    for (;;) {
        int ch = fgetc(Input);
        if (ch == EOF) return false;
        if (ch == '#') {
            while ((ch = fgetc(Input)) != EOF && ch != '\n') {}
            if (ch == EOF) return false;
            continue;
        }
        // fgetc delivers bytes as 0..255, so 0x8C and 0xA7 pass this test and belong to a token. A
        // '#' starts a comment only here, in front of a token; inside one it is an ordinary byte.
        if (ch >= '!') {
            ungetc(ch, Input);
            return true;
        }
    }
}

// The next token, at most CODE_TOKEN_MAX_CHARS bytes; false at the end of
// the file or for a longer token.
bool Next_Token(std::string *token)
{
    token->clear();
    if (Input == nullptr || !Skip_To_Token()) return false;
    int ch;
    while ((ch = fgetc(Input)) != EOF && ch >= '!') {
        if (token->size() >= CODE_TOKEN_MAX_CHARS) return false;
        token->push_back(static_cast<char>(ch));
    }
    if (ch != EOF) ungetc(ch, Input);
    return true;
}

bool Parse_Real(const std::string &t, double *value)
{
    const char *begin = t.c_str(), *end = begin + t.size();
    if (begin != end && *begin == '+') ++begin;  // "%lf" takes a plus sign
    double v;
    auto r = std::from_chars(begin, end, v);
    // from_chars accepts "inf" and "nan", hence the isfinite test; the ptr test refuses a partly
    // numeric token such as "12abc". *value changes only on success.
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

bool Parse_Int(const std::string &t, int *value)
{
    const char *begin = t.c_str(), *end = begin + t.size();
    if (begin != end && *begin == '+') ++begin;
    int v;
    auto r = std::from_chars(begin, end, v);
    if (r.ec != std::errc() || r.ptr != end) return false;
    *value = v;
    return true;
}

int Read_Version(double newest, double *version)
{
    std::string t;
    if (!Next_Token(&t) || !Parse_Real(t, version)) return 1;
    if (*version > newest) {
        PrintMessage("%s", "Alte Programmversion -> kann Daten nicht lesen!");
        return 2;
    }
    return 0;
}

// Compares with the innermost open record only: at version 1.2 an item since 1.2 is read, one
// since 1.3 takes its default.
bool Taken(double since) { return since <= Stack[Top]; }

int Put(const std::string &text)
{
    if (Output == nullptr) return 1;
    if (fwrite(text.data(), 1, text.size(), Output) != text.size()) return 1;
    // The stream's error flag is sticky, so an earlier failed write is reported here too. As
    // output is buffered, a 0 does not prove that the bytes have reached the disk.
    return ferror(Output) ? 1 : 0;
}

// "%e" of the C library: six decimals and an exponent of at least two digits.
std::string Exponent_Form(double value)
{
    char digits[64];
    auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, 6);
    std::string s(digits, r.ptr);
    const size_t e = s.find('e');
    if (e != std::string::npos && s.size() - e == 3) s.insert(e + 2, "0");  // e+5 -> e+05
    return s;
}

std::string Fixed_Form(double value)
{
    // The largest double needs 309 digits, a point and six decimals, plus a sign: 317 characters.
    char digits[400];
    auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6);
    return std::string(digits, r.ptr);
}

}  // namespace

int Code_Tokens_Read_Data_Version(FILE *stream, double newest)
{
    Input = stream;
    Top = 0;
    Stack[0] = 0;
    double v = 0;
    const int r = Read_Version(newest, &v);
    if (r == 1) return 1;
    // Stored even when refused, so that Code_Tokens_Current_Version can name the version that was
    // too new. After a version of -1, items since 0 take their defaults.
    Stack[0] = v;
    if (r == 2) return 2;
    return v == -1 ? -1 : 0;
}

int Code_Tokens_Push_Version(double newest)
{
    if (Top + 1 >= STACK_SIZE) return 1;
    double v = 0;
    const int r = Read_Version(newest, &v);
    if (r == 1) return 1;
    // A refused version (2) is pushed as well and needs its pop; after result 1 there is nothing
    // to pop.
    Stack[++Top] = v;
    return r;
}

int Code_Tokens_Push_Version_Zero()
{
    if (Top + 1 >= STACK_SIZE) return 1;
    Stack[++Top] = 0;
    return 0;
}

void Code_Tokens_Pop_Version()
{
    if (Top > 0) Top--;
}

double Code_Tokens_Current_Version() { return Stack[Top]; }

long Code_Tokens_Tell() { return Input ? ftell(Input) : -1; }

// Moves only the stream. The version stack stays as it is, so the caller must bring it to the
// nesting that belongs to the offset.
int Code_Tokens_Seek(long offset) { return Input ? fseek(Input, offset, SEEK_SET) : 1; }

int Code_Tokens_Read_Real(double *value, double since, double default_value)
{
    if (!Taken(since)) {
        *value = default_value;
        return 0;
    }
    std::string t;
    return Next_Token(&t) && Parse_Real(t, value) ? 0 : 1;
}

int Code_Tokens_Read_Int(int *value, double since, int default_value)
{
    if (!Taken(since)) {
        *value = default_value;
        return 0;
    }
    std::string t;
    return Next_Token(&t) && Parse_Int(t, value) ? 0 : 1;
}

int Code_Tokens_Read_Text(char *text, size_t size, double since)
{
    if (size == 0) return 1;
    text[0] = '\0';
    if (!Taken(since)) return 0;
    std::string t;
    // Tested before the marker is recognised: the marker has 10 bytes, so a buffer below 11 bytes
    // fails on an empty text.
    if (!Next_Token(&t) || t.size() >= size) return 1;
    if (t == Empty_Marker) return 0;
    for (char &c : t)
        if (static_cast<unsigned char>(c) == Blank_Byte) c = ' ';
    if (t == " ") t.clear();
    std::memcpy(text, t.c_str(), t.size() + 1);
    return 0;
}

int Code_Tokens_Write_Data_Version(FILE *stream, double v)
{
    Output = stream;
    // The reader skips the words behind the number as a '#' comment.
    return Put(" " + Fixed_Form(v) + "  # Datenversionsnummer\n");
}

int Code_Tokens_Write_Version(double v) { return Put(" " + Fixed_Form(v) + " # Strukturversionsnummer\n"); }

// Keeps seven significant digits: 0.123456789 is written as 1.234568e-01.
int Code_Tokens_Write_Real(double value) { return Put(" " + Exponent_Form(value) + " "); }

int Code_Tokens_Write_Int(int value) { return Put(" " + std::to_string(value) + " "); }

int Code_Tokens_Write_Text(const char *text)
{
    std::string t = text ? text : "";
    // Stays below CODE_TOKEN_MAX_CHARS, so the reader accepts the longest text written.
    if (t.size() > 254) t.resize(254);
    if (!t.empty() && t[0] == '#') return 1;
    for (char &c : t) {
        if (static_cast<unsigned char>(c) < 0x20) return 1;
        if (c == ' ') c = static_cast<char>(Blank_Byte);
    }
    // Without a marker the reader would take the following item for this text.
    if (t.empty()) t = Empty_Marker;
    return Put(" " + t + " ");
}

int Code_Tokens_End_Record() { return Put("\n"); }

void Code_Tokens_Reset()
{
    Input = Output = nullptr;
    Top = 0;
    Stack[0] = 0;
}
