// Windows names to POSIX paths, in one place.  The program builds its file
// names the Windows way ("%s\NADS\%d.NAD"); the installation's files are
// spelled in two cases in places.  Every open, create, remove and search of
// a name the program built goes through Platform_Path: '\' becomes '/', a
// leading drive ("C:") is dropped, and a name that does not exist as spelled
// is matched without regard to case, component by component (the
// component identifier is a job name relative to the working folder).
#pragma once

#include <cstdio>
#include <string>

// The POSIX path for name.  Each component that does not exist as spelled
// is replaced by the entry of its folder that equals it without regard to
// ASCII case (the first in byte order when several do); from the first
// component that matches nothing on, the rest is kept as spelled, so that a
// new file keeps its name.  NULL gives "".
// A mapped path never leaves its mapped root: for a relative name the
// working folder, for an absolute one "/".  A relative name whose ".."
// components would climb above the working folder ("..\x", "a\..\..\x")
// is refused: the result is "", which opens, finds and removes nothing.
std::string Platform_Path(const char *name);

// fopen of Platform_Path(name); the Windows mode letter 't' is dropped.
// A mode that writes ("w", "a", "+") never follows a symbolic link at the
// name (O_NOFOLLOW: the open fails with ELOOP), so no write lands outside
// the folder through a link.  NULL for a NULL name or mode, or when the open
// fails.  A file the program replaces is written through Replace_File_Open
// (platform/file_replace.h) instead.
FILE *Platform_Fopen(const char *name, const char *mode);

// fopen of Platform_Path(name) for reading ("r" or "rb"), only when it is a
// regular file: a pipe, a device or a folder is not read (a pipe never
// waits for a writer).  NULL otherwise, with *not_regular (may be NULL) 1
// when the name is there but no regular file, else 0 and errno set.
FILE *Platform_Fopen_Regular(const char *name, const char *mode, int *not_regular);

// remove of Platform_Path(name): 0 when done, -1 otherwise.
int Platform_Remove(const char *name);

// rename of Platform_Path(from) to Platform_Path(to): 0 when done, -1
// otherwise.
int Platform_Rename(const char *from, const char *to);

// 1 when Platform_Path(name) exists (file or folder), else 0.
int Platform_Exists(const char *name);

// 1 when Platform_Path(name) is a folder, else 0.
int Platform_Is_Directory(const char *name);

// Compares two names without regard to ASCII case, DOS wildcards in pattern
// ('*' any run, '?' one character; "*.*" matches every name).  1 on a match.
int Platform_Wildcard_Match(const char *pattern, const char *name);
