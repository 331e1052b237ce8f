// The remarks chapter of the wall listing: the user's remark text of the
// print-control block, word-wrapped under the heading "Vorbemerkungen",
// before the page head.
//
// Owns no state.
#pragma once

#include <cstdio>

// Writes "╬HVorbemerkungen\n" and the text, wrapped at 600 pixels in font
// RFONT_NORMAL (whatever font the screen has selected), through the paragraph
// writer, adds 0.3 to the space at the next paragraph break and ends the
// paragraph.  Nothing for a NULL stream, a NULL text or an empty text; a
// text of blanks only is not empty and is written.  The font and the wrap
// width of the screen are put back afterwards.
void Print_Remarks(FILE *listing, const char *text);
