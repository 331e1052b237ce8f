// Small writers of the RBL listing format and the markup stripping of texts
// that leave the listing.  The format's words are in platform/listing_words.h.
#include "listing/listing_format.h"

#include <cmath>

#include "common/output.h"
#include "common/text_file.h"

int RBL_Alignment_Code(int horizontal, int vertical, int turned)
{
    return RBL_ALIGN_BASE + horizontal + vertical + (turned ? RBL_ALIGN_VERTICAL : 0);
}

int RBL_Unit_Code(unsigned unit_word)
{
    if (unit_word & 0x2)
        return 2;
    if (unit_word & 0x1)
        return 1;
    return 4;
}

double RBL_Clamp_Fraction(double fraction)
{
    if (!(fraction > 0.0))  // also NaN
        return 0.0;
    return fraction > 1.0 ? 1.0 : fraction;
}

// Position and title of a contents line are data from outside (the position
// file); a line feed inside would end the text line and leave the rest to be
// read as a directive or parameter line.
static std::string One_Line(const char *text)
{
    std::string line;
    for (const char *p = text; p && *p; ++p)
        if (*p != '\n' && *p != '\r')
            line += *p;
    return line;
}

int RBL_Write_Contents(FILE *stream, const char *position, const char *title)
{
    if (!stream)
        return -1;
    const std::string pos = One_Line(position);
    const std::string ttl = One_Line(title);
    if (File_Printf(stream, "%s\n", RBL_CONTENTS) < 0)
        return -1;
    if (!pos.empty() && File_Printf(stream, " POS. %s", pos.c_str()) < 0)
        return -1;
    if (!ttl.empty() && File_Printf(stream, pos.empty() ? " %s" : ": %s", ttl.c_str()) < 0)
        return -1;
    return File_Printf(stream, " \n") < 0 ? -1 : 0;
}

int RBL_Write_Set_Y_Position(FILE *stream, int mode, double value)
{
    if (!stream)
        return -1;
    return File_Printf(stream, "%s\n%d %.3f\n", RBL_SETYPOS, mode, value) < 0 ? -1 : 0;
}

// The listing's quotes are the text files' « and », so one cleaner serves
// both (common/text_file.h).
static_assert(RBL_QUOTE_OPEN == '\xAE' && RBL_QUOTE_CLOSE == '\xAF');

std::string RBL_Clean_Quoted_Text(const char *text) { return Clean_Quoted_Text(text); }

int RBL_Write_Quoted(FILE *stream, const char *text)
{
    if (!stream)
        return -1;
    const std::string clean = RBL_Clean_Quoted_Text(text);
    return File_Printf(stream, "%c%s%c", RBL_QUOTE_OPEN, clean.c_str(), RBL_QUOTE_CLOSE) < 0 ? -1 : 0;
}

// ---------------------------------------------------------------------------
// Markup stripping
// ---------------------------------------------------------------------------

static void Strip_Markup_In_Place(char *text)
{
    char *out = text;
    const char *in = text;
    while (*in) {
        if (*in != RBL_MARKUP) {
            *out++ = *in++;
            continue;
        }
        ++in;                       // the markup byte
        if (*in == '\0')
            break;                  // cut off: dropped
        if (*in != RBL_CODE_OBJECT) {
            ++in;                   // the code letter
            continue;
        }
        // An inline object: up to and including '}', or up to a line break.
        while (*in && *in != '}' && *in != '\n')
            ++in;
        if (*in == '}')
            ++in;
    }
    *out = '\0';
}

// Code page 850 to ISO 8859-1, upper half (0x80..0xFF).  Letters and signs
// that both code pages have take their ISO code; box drawing becomes '+'
// (corners, crossings), '-' (horizontal) or 0xA6 (vertical); shading, block
// characters and 0xF2 become '_'; the hard blank 0xFF a blank.  The two
// letters without an ISO 8859-1 form, 0x9F (f with hook) and 0xD5 (dotless i),
// become their plain letters.
// clang-format off
static const unsigned char CP850_To_Latin1[128] = {
    // 0x80
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    // 0x90
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 'f',
    // 0xA0
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    // 0xB0: shading, vertical, corners, A acute/circumflex/grave, copyright, ...
    '_', '_', '_', 0xA6, '+', 0xC1, 0xC2, 0xC0, 0xA9, '+', 0xA6, '+', '+', 0xA2, 0xA5, '+',
    // 0xC0
    '+', '+', '+', '+', '-', '+', 0xE3, 0xC3, '+', '+', '+', '+', '+', '-', '+', 0xA4,
    // 0xD0
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 'i', 0xCD, 0xCE, 0xCF, '+', '+', '_', '_', 0xA6, 0xCC, '_',
    // 0xE0
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    // 0xF0
    0xAD, 0xB1, '_', 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, '_', ' ',
};
// clang-format on

unsigned char RBL_Transcode_Byte(unsigned char byte)
{
    if (byte >= 0x80)
        return CP850_To_Latin1[byte - 0x80];
    switch (byte) {
    case 0x0F: return 0xA4;  // sun sign: currency sign
    case 0x14: return 0xB6;  // pilcrow
    case 0x15: return 0xA7;  // section sign
    default: return byte;
    }
}

char *Strip_Listing_Markup(char *text, int strip, int transcode)
{
    if (!text)
        return text;
    if (strip)
        Strip_Markup_In_Place(text);
    if (transcode)
        for (unsigned char *p = reinterpret_cast<unsigned char *>(text); *p; ++p)
            *p = RBL_Transcode_Byte(*p);
    return text;
}
