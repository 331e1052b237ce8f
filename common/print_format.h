// printf-compatible formatting for the listing writers, without the runtime
// library's arbitrary-precision decimal conversion on the common path.
//
// A listing carries tens of thousands of fixed-point numbers ("%.2lf",
// "%8.3f"); the runtime library converts each through multi-precision
// arithmetic, which costs more than the calculation behind the listing.
// These routines produce the very same bytes as vsnprintf / vfprintf in the
// C locale with the default rounding mode (round half to even on the exact
// binary value, "-0.00" for a negative value that rounds to zero): every
// double is converted exactly with 128-bit integer arithmetic.  What they do
// not handle themselves (other conversions, flags "#" and "'", a precision
// on an integer, numbers beyond about 1.8e19 after scaling, infinities and
// NaNs, precisions above 17) goes, for the whole call, to the runtime
// library.  No state.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// vsnprintf: writes at most size bytes, the terminator included (nothing
// with size 0), and returns the length the whole text has, negative for a
// format the runtime library refuses.
int Format_Vsnprintf(char *buffer, size_t size, const char *format, va_list args);

// vfprintf: the formatted text written to the stream; the number of bytes
// written, or negative when the stream refuses them (its error flag is then
// set).  Formats straight into the stream's buffer, without its lock: only
// for a stream the program writes from one thread (see Format_Write).
int Format_Vfprintf(FILE *stream, const char *format, va_list args);

// fwrite of n bytes: true when the stream took them all (false, with its
// error flag set, when it refused some).  Stores straight into the stream's
// buffer where they fit; only for a stream the program writes from one
// thread.
bool Format_Write(FILE *stream, const char *text, size_t n);

// snprintf and fprintf on the same terms, for the many call sites that
// format a text or a listing line directly.  The format attribute keeps the
// compiler's argument checks of the runtime library's routines.
int Format_Snprintf(char *buffer, size_t size, const char *format, ...) __attribute__((format(printf, 3, 4)));
int Format_Fprintf(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
