// Word wrapping of a user's free text for the listing: the text is broken
// into lines no wider than the wrap width in pixels, measured in the GUI
// library's current font, and each line is handed to a line writer.  The
// paragraph writer of the listing sits above this library, so the caller
// hands it in as the line writer (the remarks chapter does).
//
// Owns the wrap width (600 pixels at start).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Writes one finished line (with its line feed) into the stream.
typedef int (*Comment_Line_Writer)(FILE *stream, const char *line);

// The wrap width in pixels; the comment-block writers set 600 or 675.
void Set_Comment_Wrap_Width(int pixels);
int Get_Comment_Wrap_Width();

// The text broken into lines, each without its line feed.  A line that
// would be too wide ends after the last blank that still fits (the blank
// stays at its end), or, without such a blank, after the last character
// that fits (at least one character, so the text always advances).  A line
// feed ends a line; a line feed right after a line gives an empty line; the
// text ends at its terminator.  An empty or NULL text gives no line.
std::vector<std::string> Wrap_Comment_Lines(const char *text, int width_pixels);

// Writes the text line by line with the writer (fputs-like output when it
// is NULL): each line with a line feed of its own, an empty line as " \n".
// Nothing for a NULL stream or an empty text.  Returns 0, or -1 when a
// write failed.
int Wrap_Comment_Text(FILE *stream, const char *text, Comment_Line_Writer writer);

// For tests: the wrap width as at start.
void Reset_Comment_Wrap();
