// A lock file that keeps a second process off a job: made with
// O_CREAT | O_EXCL (which holds on network disks, where flock alone does
// not), holding the host name, the process id and the process's start, and
// removed when the job ends.  A lock is stale when it names this host and
// its process is gone (ended, or its number now belongs to a process that
// started later), or, for a lock this host cannot check (another host's, or
// one whose text cannot be read), when it has not been touched for ten
// minutes; a stale lock is taken over, under the guard file "NAME.take",
// so that no live lock is ever removed and no two processes ever both hold
// one.  The holder touches its lock once a minute from the event loop
// (Lock_File_Refresh), so a job that waits for its user is never stale.
//
// Module state: the one lock this process holds (its path, descriptor and
// file), removed at exit too.
#pragma once

#include <string>
#include <vector>

struct Lock_File_Owner {
    std::string host;        // empty when the text could not be read
    long pid = 0;
    long long start = 0;     // the process's start, clock ticks after boot (0: not known)
    long age_seconds = 0;    // since the lock was last touched
    bool ended = false;      // stale: the process is gone (else: too old)
};

enum Lock_File_Result {
    LOCK_TAKEN = 0,   // this process holds the lock
    LOCK_BUSY,        // a live process held it for the whole wait
    LOCK_FAILED,      // the lock file cannot be made (a read-only folder, a link at its name)
};

struct Lock_File_Report {
    std::string path;                     // the lock file, absolute
    Lock_File_Owner owner;                // LOCK_BUSY: who holds it
    std::vector<Lock_File_Owner> stale;   // stale locks taken over on the way
    int error = 0;                        // LOCK_FAILED: errno (ELOOP: a symbolic link at the name)
};

// Stale locks are taken over after this long untouched (seconds).
enum { LOCK_FILE_STALE_SECONDS = 600 };

// Takes the lock file Platform_Path(name), trying again for up to wait_ms
// while a live process holds it.  Fills *report (may not be NULL) and
// returns a Lock_File_Result.  A process holds at most one lock; taking a
// second one first releases the first.
int Lock_File_Take(const char *name, int wait_ms, Lock_File_Report *report);

// Removes the lock this process holds, when the file at its name is still
// the one it made (never another process's).  Nothing without a lock.
void Lock_File_Release();

// Touches the held lock when it was last touched a minute ago or longer
// (looking at most once a second).
void Lock_File_Refresh();

// This host's name ("" when it cannot be read).
std::string Lock_File_Host();
