// Small readers shared by the design-check framework's file blocks
// ("NACHWEISE-2003", "NACHWEISE-ARGS", "NACHWEISE-STATE"): integers that
// must fit an int, reals, keywords of the trailer and texts between the
// bytes 0xAE and 0xAF bounded by their fields.  Internal to checks/.
//
// Owns no state.
#pragma once

#include <cstdio>

namespace checks_scan {

enum { QUOTE_OPEN = 0xAE, QUOTE_CLOSE = 0xAF };

// The next integer (Scan_Int_Token, common/number_scan.h): white space
// skipped, an optional sign and decimal digits.  false when there is none
// or it lies outside the range of an int (a number that cannot be one is as
// missing as no number).
bool Int(FILE *f, int *value);
// n integers in turn; false at the first that is missing.
bool Ints(FILE *f, int *values, int n);
// The next real (Scan_Finite_Real_Token): any number of decimals and an
// exponent, in every locale; false when there is none or it is "inf" or
// "nan" (a value no editor lets be infinite or undefined is damage).
bool Double(FILE *f, double *value);
// White space skipped, then the bytes of word: true when all of them
// follow.  A mismatch on the first byte consumes nothing.
bool Word(FILE *f, const char *word);
// A text between 0xAE and 0xAF into buffer (at most size - 1 characters,
// the rest of a longer text skipped; line ends and opening bytes dropped,
// as the writers leave them out); false when the next non-blank byte is not
// the opening one (that byte stays unread).
bool Text(FILE *f, char *buffer, int size);

}  // namespace checks_scan
