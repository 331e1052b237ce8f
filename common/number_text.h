// Decimals written so that they read back whole.  The writers of the
// framework's file blocks and of the model file's blocks keep their printf
// formats ("%f", "%.2f", "%.6e"): a value that the format shows exactly, as
// every value typed into a field of that format is, is written as it always
// was, so files of ordinary values keep their bytes.  A value the format
// would cut (a bridge factor 0.3625 under "%.2f", 1e-7 under "%f") is
// written instead in the shortest form that reads back as the same double
// (std::to_chars), which every reader of these files takes: they read any
// number of decimals and an exponent (common/number_scan.h).  The C locale
// whatever locale the process runs in.
//
// No state.
#pragma once

#include <cstdio>
#include <string>

// The text of value under format: a printf format holding exactly one
// conversion of a double ("%f", "%.2f", "%lf", "%.0f", "%.6e", with flags and
// a width), with any literal text before and after it (" %f\n").  When the
// conversion's text does not read back to value (or value is not finite),
// the conversion is replaced by the shortest round-trip text; the literal
// text around it stays.  A format without such a conversion is returned as
// it stands.
std::string Exact_Real_Text(const char *format, double value);

// Writes Exact_Real_Text to the stream; true when the stream took it all.
bool Put_Exact_Real(FILE *file, const char *format, double value);

// The value's shortest round-trip text ("0.3625", "1e-07", "300").
std::string Shortest_Real_Text(double value);

// The format for a field that should show value whole: format itself when
// it shows value exactly, else the same conversion with as many decimals
// as the value needs (at most 17; "%.17g" beyond), the flags and the width
// kept.  The result is a format of one double conversion.
std::string Exact_Field_Format(const char *format, double value);
