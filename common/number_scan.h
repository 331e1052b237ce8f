// Bounded, locale-free reading of the numbers of the system's text files as
// fscanf's "%d" and "%lf" take them: white space skipped, the longest piece
// that may belong to the number read, the first character that does not
// belong left in the stream for the next read.  Unlike fscanf, a number that
// does not fit its field (an int beyond the 32-bit range, a decimal that
// overflows or underflows a double), a token of NUMBER_SCAN_CHARS characters
// or more and a dangling exponent ("1e", "1e+") are refused instead of being
// left to the C library, and the process locale never changes what is read:
// the model file, its design-options block and its "#WINDSHEET" block move
// between installations unchanged.  The words "inf", "infinity" and "nan"
// (any case, with a sign), which printf writes for values that are not
// finite, are read as they stand by Scan_Real_Token and Scan_Numbers, so that
// every file this program wrote reads back; the Finite variants refuse them,
// for the readers whose values no editor lets be infinite or undefined (a
// load of "nan" there is damage, not a value).
//
// No module state; the readers only move the stream they are given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Longest number token read, sign included; a longer one is damage.  Every
// number the writers produce (at most 317 characters for -DBL_MAX in "%lf")
// stays below it.
constexpr size_t NUMBER_SCAN_CHARS = 400;

// "%d": skips white space (blank, tab, line feed, vertical tab, form feed,
// CR), takes an optional sign and the digits behind it and puts the first
// other character back.  1 and *value set when the token is a decimal int;
// 0 with *value untouched when there is no digit, the token has 400
// characters or more, or the number is outside the int32_t range.  Whatever
// was read of a refused token stays consumed (at most 400 characters; the
// character after them is put back).  file must be open.
int Scan_Int_Token(FILE *file, int32_t *value);

// "%lf": as Scan_Int_Token, with a point and an exponent (e or E, optional
// sign, digits) after the digits, or one of the words "inf", "infinity",
// "nan" in any case.  0 with *value untouched for a token that is not a
// whole number ("1e", "1.5e+", ".", "info"), one of 400 characters or more,
// and a decimal beyond the double's range, overflow or underflow
// (std::from_chars decides).
int Scan_Real_Token(FILE *file, double *value);

// As Scan_Real_Token, but 0 with *value untouched for a token that reads as
// an infinity or a NaN (the token stays consumed).
int Scan_Finite_Real_Token(FILE *file, double *value);

// fscanf for patterns made only of "%d" (int32_t *) and "%lf" (double *);
// anything else between them is ignored, as the numbers skip white space
// anyway.  Returns the number of values stored: the first value that cannot
// be read ends the scan, leaving it and the values behind it untouched.
// file must be open.
__attribute__((format(scanf, 2, 3))) int Scan_Numbers(FILE *file, const char *pattern, ...);

// As Scan_Numbers, with every "%lf" read by Scan_Finite_Real_Token: a value
// that is not finite ends the scan like any other unreadable one.
__attribute__((format(scanf, 2, 3))) int Scan_Finite_Numbers(FILE *file, const char *pattern, ...);
