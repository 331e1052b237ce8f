// One job per wall at a time (see wall/job_lock.h).
#include "wall/job_lock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/job_path.h"
#include "common/print_format.h"
#include "platform/file_replace.h"
#include "platform/listing_render.h"
#include "platform/lock_file.h"
#include "wall/job_files.h"
#include "wall/run_mode.h"
#include "wall/startup.h"

namespace {

// The files the job replaces: the model file, the listing, the error file
// and the listing's PDF (a print), and the lock's own temporaries (a job
// killed while it made its lock).
void Remove_Stale_Temporaries(const Job_File_Set &files)
{
    // The order matters below: with all three joined, names[1] is the listing.
    std::vector<std::string> names;
    for (const char *name : {files.model_file, files.listing, files.error_file}) {
        char path[BASE_PATH_MAX + 1];
        if (Join_Base_Path_To(path, name, sizeof path))
            names.push_back(path);
    }
    // A name whose path does not fit is left out and shifts the later ones down, so the PDF path
    // is derived only from a full set of three.
    if (names.size() == 3)
        names.push_back(Listing_Pdf_Path(names[1].c_str()));
    // Joined after the count above: added earlier, the lock could make up three names while one of
    // the others is missing.
    char lock[BASE_PATH_MAX + 1];
    if (Join_Base_Path_To(lock, files.lock_file, sizeof lock))
        names.push_back(lock);
    Replace_File_Remove_Stale(names);
}

}  // namespace

// Needs the base path and the job's file names set beforehand; Run_Wall_Job calls Set_Base_Path
// first. With NN = 5 the lock's suffix is "_05.LCK". The constructor can block for the whole wait.
Wall_Job_Lock::Wall_Job_Lock()
{
    const Job_File_Set &files = Get_Job_File_Set();
    char path[BASE_PATH_MAX + 1];
    if (!Join_Base_Path_To(path, files.lock_file, sizeof path)) {
        may_run = true;  // never: the identifier keeps every name within the limit
        return;
    }
    Lock_File_Report report;
    const int result = Lock_File_Take(path, WALL_JOB_LOCK_WAIT_MS, &report);
    // Stands before the result is tested, so takeovers are reported whatever the outcome.
    for (const Lock_File_Owner &stale : report.stale)
        Format_Fprintf(stderr, "wall: stale lock %s of %s, process %ld (%s) taken over\n", report.path.c_str(),
                       stale.host.empty() ? "?" : stale.host.c_str(), stale.pid,
                       stale.ended ? "ended" : "untouched for ten minutes");
    // may_run keeps its initial false here, which makes Run_Wall_Job return 0 before it loads the
    // model.
    if (result == LOCK_BUSY) {
        char line[700];
        Format_Snprintf(line, sizeof line, "Wand %s wird bereits bearbeitet (Sperre %s: Rechner %s, Prozess %ld)",
                        Main_State.identifier, report.path.c_str(),
                        report.owner.host.empty() ? "?" : report.owner.host.c_str(), report.owner.pid);
        if (Is_Batch_Run())
            Format_Fprintf(stderr, "wall: %s: no listing written\n", line);
        else
            Show_Message_Line(line);
        return;
    }
    // Covers both remaining outcomes, lock taken and lock not makeable.
    may_run = true;
    if (result == LOCK_FAILED) {
        Format_Fprintf(stderr, "wall: the lock file %s cannot be made (%s): the job runs without it\n",
                       report.path.c_str(),
                       report.error == ELOOP ? "a symbolic link, not written through" : std::strerror(report.error));
        // Leaves before the clean-up: without the lock, another job's temporaries could still be
        // in use.
        return;
    }
    Remove_Stale_Temporaries(files);
}

// Runs after a busy or failed take as well, so the release must cope with a lock this job does not
// hold.
Wall_Job_Lock::~Wall_Job_Lock() { Lock_File_Release(); }
