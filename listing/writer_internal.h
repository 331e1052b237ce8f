// Helpers shared by the writers of the listing-writer library (headings,
// value lines, tables, registers): the bounded formatting of program
// formats and the formatted number of the GUI library as a string.  Not for
// callers outside the listing folder.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

// The most characters a formatted text of the library keeps.
enum { WRITER_FORMAT_MAX = 255 };

// printf of a program format into at most max_chars characters: a longer
// text is cut; a NULL format gives "".
std::string Writer_Format_V(size_t max_chars, const char *format, va_list args);
std::string Writer_Format(size_t max_chars, const char *format, ...) __attribute__((format(printf, 2, 3)));

// The GUI library's formatNumber as a string (the buffer sized for the width).
std::string Writer_Number(double value, int flags, int width, int decimals);

// The text cut to at most max_chars bytes.
std::string Writer_Cut(const char *text, size_t max_chars);
