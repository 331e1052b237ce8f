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
    const char* tag;                              // "#EC2" ...
    void (*reset)(NAD_Record* record);            // standard values
    void (*set_header)(NAD_Record* record, int value);
    int (*write)(FILE* stream, const NAD_Record* record);
    void (*read)(FILE* stream, NAD_Record* record);
    int (*equal)(const NAD_Record* a, const NAD_Record* b);  // 1 = equal
    void (*copy)(NAD_Record* target, const NAD_Record* source);
};

// The groups carried, in the order of the file (EC 0, 2, 3, 5, 6, 9).
extern const NAD_Group_Ops NAD_Groups[];
extern const int NAD_Group_Count;

// Writes the whole annex file of record to an open text stream.  Returns the
// result of the last body writer.
int Write_NAD_File(FILE* stream, const NAD_Record* record);

// Reads an annex file from an open stream into record.  1 when the first
// line was an annex file's first line ("NAD/Version n"), else 0 and nothing
// read.  A name longer than NAD_NAME_MAX characters is cut; sections are
// found by their tag lines in any order, a missing one leaves its group.
int Read_NAD_File(FILE* stream, NAD_Record* record);

// Opens the annex file of list entry n (n > 0: user annex n under DRAM;
// n = 0: built-in annex file_name under DATA), reads it into record and
// copies the header value into the groups.  1 on success, else 0.  The
// record is not reset first.
int Load_NAD(int n, const char* file_name, NAD_Record* record);

// The file name of list entry n (n > 0: "%DRAM%\NADS\n.NAD"; n = 0:
// "%DATA%\NAD\file_name.NAD"); "" when the folder variable is unset or
// the name would be longer than 259 characters.
std::string NAD_File_Name(int n, const char* file_name);

// Writes record as user annex n; with record NULL deletes user annex n.
// 0 on success (result of closing or deleting); -1 when DRAM is unset or
// the file cannot be opened, so that a failed save is never taken for a
// done one.
int Save_NAD_File(int n, const NAD_Record* record);

// Looks for a line beginning with key before the next line beginning with
// stop.  1 found (stream behind the line; number, when given, takes an
// integer right behind the key), 2 stop line reached, 0 end of file; in
// both of these the stream is set back.  Lines are read in pieces of up to
// 299 characters.
int Find_Section_Key(FILE* stream, const char* key, const char* stop, int* number);

// Writes the active annex into path + "_EC2.NAD".  The result of closing the
// file (0 on success); -1 when path is NULL or the file cannot be opened, so
// that a failed export is never taken for a done one.
int Export_Active_NAD(const char* path);
