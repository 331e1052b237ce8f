// The annex file: frame (first line, header line, tagged sections), its
// reader and writers, and the loading of an annex file into an annex record.
// Owns the table of parameter groups through which the frame calls each
// group's operations; a group not yet in the table has its section left
// unread and not written.
#pragma once

#include <cstdio>
#include <string>

#include "annex/active_annex.h"

// Operations of one parameter group of an annex record, in file order.
struct NAD_Group_Ops {
    const char *tag;                              // "#EC2" ...
    void (*reset)(NAD_Record *record);            // standard values
    void (*set_header)(NAD_Record *record, int value);
    int (*write)(FILE *stream, const NAD_Record *record);
    int (*read)(FILE *stream, NAD_Record *record);  // 1 = body whole and in range
    int (*equal)(const NAD_Record *a, const NAD_Record *b);  // 1 = equal
    void (*copy)(NAD_Record *target, const NAD_Record *source);
};

// The groups carried, in the order of the file (EC 0, 2, 3, 5, 6, 9).
extern const NAD_Group_Ops NAD_Groups[];
extern const int NAD_Group_Count;

// Writes the whole annex file of record to an open text stream.  The result
// of the last body writer (not negative) when every section was written; a
// negative value as soon as one write failed or the stream reports an error
// (the rest is then not written), and for a NULL stream or record.
int Write_NAD_File(FILE *stream, const NAD_Record *record);

// Reads an annex file from an open stream into record.  1 when the file
// was read whole: its first line an annex file's first line
// ("NAD/Version n"), its header line with flag index, quoted name and header
// value, and every section found a body of the structure and the value
// ranges its group's writer gives it.  0 otherwise, and record is left as it
// was (the sections are read into a copy).  A name longer than NAD_NAME_MAX
// characters is cut; sections are found by their tag lines in any order, a
// missing one leaves its group.
int Read_NAD_File(FILE *stream, NAD_Record *record);

// As Read_NAD_File; on 0, *problem (when given) names what was refused:
// "Kopfzeile" for the first or the header line, else the section's tag.
int Read_NAD_File_Checked(FILE *stream, NAD_Record *record, const char **problem);

// Body items of the group readers: the next blank-separated token read as a
// whole number ("%d", "%lf" without the C library's locale; a token with
// more behind the number, such as "1.5x", is refused).  1 when read, else 0.
int Scan_NAD_Int(FILE *stream, int *value);
int Scan_NAD_Real(FILE *stream, double *value);

// As Scan_NAD_Int and Scan_NAD_Real, and the value must lie in low .. high
// (inclusive; NaN never does).  1 when read and in range, else 0.  A real
// must also be one that the groups' writers give back: no more decimals
// than "%lf" writes (NAD_WIDEST_PLACES), so that a value read is the value
// the next write stores ("1.0000004" is refused).
int Scan_NAD_Int_In(FILE *stream, int *value, int low, int high);
int Scan_NAD_Real_In(FILE *stream, double *value, double low, double high);

// The most decimals any group writer keeps ("%lf").
enum { NAD_WIDEST_PLACES = 6 };

// As Scan_NAD_Real_In for a value whose writer keeps places decimals
// ("%.2f": 2): a value with more is refused (0), as the write would change it.
int Scan_NAD_Real_Places(FILE *stream, double *value, double low, double high, int places);
// As Scan_NAD_Real_Places without the test of the places: for a group
// whose writer keeps every value whole (common/number_text.h), so that a
// value of any number of decimals reads back as it was written.
int Scan_NAD_Real_Whole(FILE *stream, double *value, double low, double high);

// 1 when "%.*f" with places decimals writes value back exactly, else 0.
int NAD_Real_Fits_Places(double value, int places);

// Reads count reals, each in low .. high, into values; 1 when all were
// read, else 0 (values read before the failure stay stored).
int Scan_NAD_Reals_In(FILE *stream, double *values, int count, double low, double high);

// 1 when the next line that is not blank begins with key and holds nothing
// but blanks behind it (a key line of a body as its writer puts it); the
// stream is then behind that line.  0 otherwise, stream position unknown.
int Expect_NAD_Key_Line(FILE *stream, const char *key);

// 1 when nothing but white space stands between the stream position and the
// next line that begins with '#', or the end of the file behind a line end:
// a body that ends where its writer ends it.  The stream is left at that
// line.
int NAD_Section_Rest_Blank(FILE *stream);

// Opens the annex file of list entry n (n > 0: user annex n under DRAM;
// n = 0: built-in annex file_name under DATA), reads it into record and
// copies the header value into the groups.  1 on success, else 0 with
// record unchanged and one line on stderr naming the file and what was
// wrong with it.  The record is not reset first.
int Load_NAD(int n, const char *file_name, NAD_Record *record);

// The name Load_NAD reads for list entry n, or a readable stand-in
// ("%DRAM%\NADS\n.NAD") when the folder variable is unset.
std::string NAD_File_Label(int n, const char *file_name);

// The file name of list entry n (n > 0: "%DRAM%\NADS\n.NAD"; n = 0:
// "%DATA%\NAD\file_name.NAD"); "" when the folder variable is unset or
// the name would be longer than 259 characters.
std::string NAD_File_Name(int n, const char *file_name);

// Writes record as user annex n; with record NULL deletes user annex n.
// 0 on success (result of deleting, or every write and the close done);
// -1 when DRAM is unset, the file cannot be opened, a write fails or the
// close fails, so that a failed save is never taken for a done one.
int Save_NAD_File(int n, const NAD_Record *record);

// Looks for a line beginning with key before the next line beginning with
// stop.  1 found (stream behind the line; number, when given, takes an
// integer right behind the key), 2 stop line reached, 0 end of file; in
// both of these the stream is set back.  Lines are read in pieces of up to
// 299 characters.
int Find_Section_Key(FILE *stream, const char *key, const char *stop, int *number);

// Writes the active annex into path + "_EC2.NAD".  0 when every write and
// the close succeeded; -1 when path is NULL, the file cannot be opened, a
// write fails or the close fails, so that a failed export is never taken for
// a done one.
int Export_Active_NAD(const char *path);
