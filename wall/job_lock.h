// One job per wall at a time: the batch and the interactive job hold the
// lock file "_NN.LCK" behind the base path (platform/lock_file.h) for their
// whole run.  A second job on the same wall waits up to five seconds for the
// first to end, then ends without touching the job's files.
//
// Owns no state of its own; the lock lives in platform/lock_file.cpp.
#pragma once

// How long a job waits for another one on the same wall (ms).
enum { WALL_JOB_LOCK_WAIT_MS = 5000 };

// Taken for the job's run, released when it goes out of scope (and at exit).
// When another live job holds the lock for the whole wait, may_run is false
// and "Wand ID wird bereits bearbeitet (Sperre PATH: Rechner HOST, Prozess
// PID)" was said (on standard error in a batch run, in a box otherwise).
// A stale lock (its process gone, or untouched for ten minutes) is taken
// over with one line on standard error; then the temporaries a killed job
// left beside the model file, the listing, the error file and the
// listing's PDF are removed.
// A lock file that cannot be made (a folder without write access, say) is
// named on standard error and the job runs without it: it can write nothing
// there either, and says so.
struct Wall_Job_Lock {
    bool may_run = false;
    Wall_Job_Lock();
    ~Wall_Job_Lock();
    Wall_Job_Lock(const Wall_Job_Lock &) = delete;
    Wall_Job_Lock &operator=(const Wall_Job_Lock &) = delete;
};
