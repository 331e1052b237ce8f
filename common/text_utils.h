// Text and number utilities of the common helpers: German number words and
// declined count words, a number list with ranges ("1 bis 4 und 7"), the
// comparison of edition marks such as 9.07 (month and year), bounded copies
// and trimming, the replacement of a pattern in a text file, interpolation in
// an unsorted table, and whether the cross-section tool is installed.
//
// Owns no records.  Module state: each word routine's static result buffer
// (overwritten by that routine's next call), the number list's result, and
// the cached answer of Cross_Section_Tool_Installed.  All texts are code
// page 437.
#pragma once

#include <cstddef>
#include <string>

// Words for 1..19 ("ein" for 1, "eins" with final nonzero); "-Fehler-" for
// any other n.
const char *Number_Word(int n, int final_flag);
// "zwanzig" .. "neunzig" for n / 10 = 2..9; else "-Fehler-".
const char *Tens_Word(int n);
// Below 20 Number_Word; a multiple of ten Tens_Word; else unit word + "und"
// + tens word ("einundzwanzig").
const char *Words_Below_100(int n, int final_flag);
// Below 100 as Words_Below_100; else hundreds word + "hundert" + the rest
// (with the given flag) when the rest is not 0.
const char *Words_Below_1000(int n, int final_flag);
// Thousands ("...tausend") and then the rest below 1000 with the final flag
// when it is not 0.
const char *Words_Below_Million(unsigned n);
// Millions ("einemillion", "...millionen") and the rest as
// Words_Below_Million.
const char *Words_Below_Billion(unsigned n);
// Milliards ("einemilliarde", "...milliarden") and the rest as
// Words_Below_Billion.
const char *Words_Full(unsigned n);
// "Null" for 0, "Zahl zu gross" from 4294967286 on, else Words_Full with its
// first letter in upper case ("Einundzwanzig").
const char *Number_To_Words(unsigned n);
// Declined count word for 0..9 ("keiner", "einer", "zwei", ...); other n
// its digits.
const char *Count_Word(int n);
// The count in digits and its noun, singular after 1 and plural otherwise:
// "1 Lastkollektiv", "0 Lastkollektive", "12 Fälle".
std::string Count_With_Noun(long long count, const char *singular, const char *plural);
// The values as a text with runs of consecutive values as ranges and the
// last separator " und": 1, 2, 3, 4, 7 gives "1 bis 4 und 7"; "" for none.
// The text lives until the next call.
const char *Number_List_Text(int count, const int *values);
// Reads the edition mark "major.minor[.suffix]" of the last blank-separated
// word of text: major and minor 0 and the suffix "???" when missing; suffix
// gets at most three characters and is zero-filled to 4 bytes.
void Parse_Edition(const char *text, int *major, int *minor, char suffix[4]);
// 1 when edition a is newer than b, -1 when older (the minor numbers, the
// years of a month.year mark, decide first), else strcmp of the suffixes.
int Compare_Editions(const char *a, const char *b);
// Blanks at the end become terminators; line feeds there are passed over and
// kept.  The index of the last other character, -1 when none, 0 for NULL.
int Trim_Trailing_Blanks(char *text);
// Copies at most size - 1 characters and fills the rest of the size bytes
// with zeros, so the copy is always terminated.  A NULL source or
// destination or a size of 0 leaves the destination.  Returns destination.
char *Copy_Text_Bounded(char *destination, const char *source, size_t size);
// Replaces every occurrence of pattern in the text file by text, each
// occurrence of the original once (a text holding the pattern is not searched
// again).  The file (a regular file) is rewritten through the file writer
// (platform/file_replace.h), so a failure leaves it unchanged.  Lines of any length are
// kept whole.  The number of replacements; 0 when the file cannot be read or
// rewritten, or the pattern is empty.
int Replace_In_Text_File(const char *path, const char *pattern, const char *text);
// The value at x0 of the table of n points in any x order (linear inter- or
// extrapolation through the neighbouring pair, the first or last two points
// outside).  0 for n below 1, y[0] for n of 1.  Two points of equal x (at 4
// decimals) with different y give 1e100 (x0 >= 0) or -1e100.
double Interpolate_Unsorted(int n, const double *x, const double *y, double x0);
// 1 when "\R7-ORBA\Q.exe" exists under the folder EXEC; the first answer is
// kept for every later call.
int Cross_Section_Tool_Installed();
