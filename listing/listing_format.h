// The listing writers' side of the RBL listing format: the alignment codes
// and the few small writers that several listing writers share (contents
// entry, y-position directive, quoted texts of graphic items).  The format's
// words (directives, markup, glyph slots, graphic opcodes, the table-block
// writer) have their one home in platform/listing_words.h, which the viewer's
// reader shares; this header passes them on to every writer.
//
// Also the markup stripping with code-page transcoding, for listing texts
// that leave the listing.
//
// Owns no module state.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/listing_words.h"

// The alignment code 200 + horizontal + vertical (+ 256 when turned by 90
// degrees): (RBL_ALIGN_LEFT, RBL_ALIGN_BOTTOM, 0) is 201, (CENTRE, MIDDLE, 0)
// 210, (CENTRE, TOP, 0) 226, (CENTRE, MIDDLE, 1) 466.
int RBL_Alignment_Code(int horizontal, int vertical, int turned);

// ---------------------------------------------------------------------------
// Numbers.
// ---------------------------------------------------------------------------

// The unit code written for a unit word: 2 when bit 1 is set, else 1 when
// bit 0 is set, else 4 (2 -> 2, 17 -> 1, 50 -> 2, 0 -> 4).
int RBL_Unit_Code(unsigned unit_word);

// A fraction of an inline rule or box, clamped to 0..1 (NaN gives 0).
double RBL_Clamp_Fraction(double fraction);

// ---------------------------------------------------------------------------
// Small shared writers.  Each takes the listing stream first, writes nothing
// and returns -1 when it is NULL, returns -1 when a write fails, else 0.
// ---------------------------------------------------------------------------

// The contents entry: "#CONTENTS" and one text line " POS. %s" (position,
// when not empty), then ": %s" after a position or " %s" without one (title,
// when not empty), then one blank and the line break.  Position and title are
// written as data; a line feed in either is dropped, so the entry stays one
// line.
int RBL_Write_Contents(FILE *stream, const char *position, const char *title);

// "#SETYPOS" and the line "%d %.3f" with mode and value ("257 -0.500").
int RBL_Write_Set_Y_Position(FILE *stream, int mode, double value);

// A text between the quote bytes, without a line break: «text».  The text is
// cleaned first (RBL_Clean_Quoted_Text), so that an outside text cannot end
// the quote or the item line early.  NULL writes «».
int RBL_Write_Quoted(FILE *stream, const char *text);

// The text without the bytes 0xAE and 0xAF and without line feeds and
// carriage returns: what may stand between the quote bytes.  NULL gives "".
std::string RBL_Clean_Quoted_Text(const char *text);

// ---------------------------------------------------------------------------
// Markup stripping and transcoding.
// ---------------------------------------------------------------------------

// Works on text in place and returns it (NULL stays NULL).  With strip set,
// drops every markup byte with the code letter after it, and every inline
// object from the markup byte with '{' up to and including its '}' (up to,
// not including, a line break that comes first); markup cut off by the end
// of the text is dropped, everything before it is kept.  With transcode set,
// then maps every byte from code page 850 to ISO 8859-1 (box drawing as
// '+', '-' and 0xA6, shading and blocks as '_').
char *Strip_Listing_Markup(char *text, int strip, int transcode);

// The byte that the transcoding gives for one code page 850 byte.
unsigned char RBL_Transcode_Byte(unsigned char byte);
