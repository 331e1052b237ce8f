// The one writer of every file the program replaces: the listing, the model
// file, the error file, the annex files and the EC 1 store, the framework's
// calculation input, backups, saved load schemes, copies and PDFs.
//
// Replace_File_Open hands out a stream onto a temporary beside the target,
// made exclusively (O_CREAT | O_EXCL | O_NOFOLLOW, a fresh name
// "TARGET.tmpXXXXXX" each time), so that two processes never share one.
// fclose of that stream is the commit: the buffered rest is written, the
// content synced when asked (the user's data), the temporary given the mode
// of the file it replaces and renamed over the target, and the folder synced
// after it when asked.  A failed write, sync or rename removes the temporary
// and leaves the target as it was; fclose then returns EOF with errno set.
// So the target is always the old file or the whole new one, never a part.
//
// A target that is a symbolic link is refused (nothing is written through a
// link, and the link stays); a target without write permission (no write bit
// at all, or one the user may not write) is write-protected and refused;
// neither gets a temporary.  Replace_File_Last_Failure says what failed and
// where, for the message.
//
// Module state: the open replacements (their streams, targets and
// temporaries) and the last failure.  Temporaries still open when the
// process ends through exit are removed then; those of a killed process are
// left for Replace_File_Remove_Stale.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

enum Replace_File_Flags {
    REPLACE_SYNC = 1,      // fsync the content before the rename and the folder after it
    REPLACE_READABLE = 2,  // the stream reads too ("w+"): what was written can be read back before the commit
};

enum Replace_File_Outcome {
    REPLACE_DONE = 0,
    REPLACE_FAILED,           // a system call failed; error holds its errno
    REPLACE_WRITE_PROTECTED,  // the target may not be written: left as it is
    REPLACE_LINK_REFUSED,     // the target is a symbolic link: nothing written through it
    REPLACE_NOT_REGULAR,      // the target is a folder, a device or a pipe
};

struct Replace_File_Failure {
    int outcome = REPLACE_DONE;  // Replace_File_Outcome
    int error = 0;               // errno of REPLACE_FAILED
    std::string path;            // the target, absolute
};

// A stream onto a new temporary beside Platform_Path(name), mode "w" (or
// "w+" with REPLACE_READABLE); fclose commits it as told above.  NULL when
// the target is refused or the temporary cannot be made; the reason is then
// Replace_File_Last_Failure().
FILE *Replace_File_Open(const char *name, int flags);

// Closes the stream of Replace_File_Open without replacing anything: the
// temporary is removed, the target stays.  Nothing for a NULL stream.
void Replace_File_Discard(FILE *stream);

// The whole content at once: Replace_File_Open, the bytes, fclose.  0 when
// the target now holds exactly them, else -1 (target untouched).
int Replace_File_Write(const char *name, int flags, const void *data, size_t size);

// What the last refused open or failed commit concerned.
const Replace_File_Failure &Replace_File_Last_Failure();

// "REASON: PATH" for a message: the system's text of the error, or
// "write-protected", "a symbolic link, not written through" or "not a
// regular file".  "" for REPLACE_DONE.
std::string Replace_File_Failure_Text(const Replace_File_Failure &failure);

// Several files replaced together (an interactive save: the model file and
// its listing).  Between Begin and Commit every fclose of a replacement
// writes and syncs its temporary but keeps it; Replace_File_Commit_Held then
// renames them all, in the order they were opened, and
// Replace_File_Drop_Held removes them.  Commit returns 0 when every rename
// was done; on the first that fails the rest are removed, the files renamed
// before it are put back as they were (each old file is kept under a second
// name until all are in; on a file system without hard links it cannot be)
// and it returns -1 (the failure recorded).  Either ends the holding.
void Replace_File_Hold();
int Replace_File_Commit_Held();
void Replace_File_Drop_Held();

// Removes the temporaries of the names (each mapped with Platform_Path)
// that a killed run left beside them ("NAME.tmp" and "NAME.tmpXXXXXX" that
// no stream of this process holds), looking through each folder once; the
// number removed.  Only for a caller that knows no other process writes
// these names (one holding the job's lock).
int Replace_File_Remove_Stale(const std::vector<std::string> &names);

// Open or held replacements of this process (for tests).
int Replace_File_Pending();

// For tests, as a full disk would: the writes of every replacement opened
// from now on fail with error (ENOSPC, EFBIG ...) once after_bytes bytes
// went into its temporary.  error 0 ends it.
void Replace_File_Fail_Writes(int error, long after_bytes);

// The absolute form of a path for messages: a relative one behind the
// working folder.
std::string Absolute_Path(const std::string &path);
