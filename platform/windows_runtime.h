// The calls of the Windows C runtime that the program uses, with the same
// contracts on POSIX: file access, working folder, full paths and temporary
// names.  Names the program builds the Windows way ('\' separators) are
// turned into POSIX paths by Platform_Path (platform/paths.h) when a file is
// opened, created, removed or searched.
#pragma once

#include <cstddef>
#include <cstdio>

// Tests a file or folder: mode 0 exists, 1 may be executed, 2 may be
// written, 4 may be read, 6 read and write.  Returns 0 when allowed, -1
// otherwise (errno set; EINVAL for another mode or a NULL path).
int _access(const char *path, int mode);

// The current working folder into buffer of size bytes; returns buffer, or
// NULL when it does not fit or cannot be found (errno set).  A NULL buffer
// gets a malloc'ed one of at least size bytes (free it).
char *_getcwd(char *buffer, int size);

// The absolute POSIX form of path (mapped with Platform_Path, relative to the
// working folder, "." and ".." resolved by name) into buffer of size bytes;
// returns buffer, or NULL when it does not fit.  A NULL buffer gets a
// malloc'ed one (free it) and size is then ignored.
char *_fullpath(char *buffer, const char *path, size_t size);

// A unique temporary file folder\PPPXXXX.TMP (PPP the first three
// characters of prefix, XXXX four hex digits).  unique 0: the layer picks the
// number and creates the empty file, so that the name stays unique; unique
// nonzero: that number is used and no file is created.  buffer must hold 260
// bytes.  Returns the number used, 0 on failure (no folder, no free number,
// a name of 260 characters or more).
unsigned GetTempFileNameA(const char *folder, const char *prefix, unsigned unique, char *buffer);

// A name for a temporary file in folder (when it exists, else in the folder
// of the variable TMP, else /tmp) that does not exist yet, beginning with
// prefix; the file is not created.  Returns a malloc'ed text (free it), NULL
// when no name was found.
char *_tempnam(const char *folder, const char *prefix);

// Removes the file; nonzero when done, 0 when it failed (Windows form).
int DeleteFileA(const char *path);

// Creates the folder; 0 when done, -1 otherwise (errno set).
int _mkdir(const char *path);

// Flushes every open output stream; returns 0.
int _flushall();
