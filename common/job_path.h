// The job's base path (the component identifier from the command line) and
// the file operations on base path + name, with a fixed limit of 260
// characters for a joined path; temporary files in the TEMP folder.
//
// Module state owned here: the prefix, its folder, the join buffer and five
// temporary-file slots.
#pragma once

#include <cstdio>

// Longest joined path (characters, without the terminator).
enum { BASE_PATH_MAX = 260 };

// Stores the prefix (cut to 260 characters; NULL counts as ""), derives its
// folder, returns the stored prefix.  The folder is the prefix up to its last
// '\'; without one, up to and including its last ':'; without either, the
// current working directory ("" when that cannot be read).
const char *Set_Base_Path(const char *prefix);
const char *Get_Base_Path();
const char *Get_Base_Folder();

// prefix + name (NULL name = prefix alone) in a static buffer that the next
// call overwrites; NULL when the joined text would have 261 characters or more.
const char *Join_Base_Path(const char *name);

// prefix + name into buffer of size bytes.  Returns buffer when the text fits
// (shorter than size); otherwise the buffer holds the cut text and the result
// is NULL.  NULL for a NULL buffer or a size of 0.
char *Join_Base_Path_To(char *buffer, const char *name, unsigned size);

// Opens prefix + name with the mode; NULL when the name does not fit or the
// open fails.
FILE *Open_In_Base_Path(const char *name, const char *mode);
// 1 when prefix + name exists, else 0.
int Exists_In_Base_Path(const char *name);
// Removes prefix + name: 0 when done, 1 when it failed (or does not fit).
int Remove_In_Base_Path(const char *name);
// Renames prefix + from to prefix + to: 1 when done, 0 when it failed or a
// name does not fit.
int Rename_In_Base_Path(const char *from, const char *to);
// QVSCopyFile(prefix + from, prefix + to, flag): 1 when the library reports
// failure, 0 when done or when a name does not fit (nothing copied).
int Copy_In_Base_Path(const char *from, const char *to, int flag);
// Removes every file matching prefix + pattern; the number removed, -1 when
// the pattern does not fit.
int Remove_Matching_In_Base_Path(const char *pattern);

// Creates a new, empty file with a unique name in the TEMP folder and writes
// its full name into buffer (at least 261 bytes); the file stays, so no other
// process can take the name.  Returns buffer, or NULL for a NULL buffer or
// when no file could be created.
char *Make_Temp_Name(char *buffer);
// Opens a new temporary file in the first free of five slots with the mode;
// NULL when all slots are in use or the file cannot be made.
FILE *Open_Temp_File(const char *mode);
// For a stream of a slot: fclose, free the slot, remove the file; 1 when
// fclose succeeded.  0 for a stream that is not in a slot.
int Close_Temp_File(FILE *file);

// For tests: empty prefix and folder, temporary files closed and removed.
void Reset_Job_Path_State();
