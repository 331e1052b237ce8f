// The job's file names (see wall/job_files.h).
#include "wall/job_files.h"
#include "common/print_format.h"

#include <cstdio>
#include <cstring>

namespace {

Job_File_Set files = {};

// snprintf into a name of the set; the capacities are chosen so that every
// allowed NN and PPPP fits, so a cut here would be a fault of the caller's
// range check.
template <size_t N, typename... Args>
bool Put(char (&name)[N], const char *pattern, Args... args)
{
    int n = Format_Snprintf(name, N, pattern, args...);
    return n >= 0 && static_cast<size_t>(n) < N;
}

}  // namespace

int Build_Job_File_Set(const char *identifier, int nn, int pppp)
{
    if (identifier == nullptr)
        identifier = "";
    if (nn < JOB_NN_MIN || nn > JOB_NN_MAX)
        return 1;
    if (std::strlen(identifier) > JOB_IDENTIFIER_MAX)
        return 1;
    Job_File_Set made = {};
    bool ok = Put(made.model_file, "_%02d.INP", nn) && Put(made.listing, "_%02d.RBL", nn) &&
              Put(made.error_file, "_%02d.ERR", nn) && Put(made.results, "_%02d.ERG", nn) &&
              Put(made.position_file, "_%02d.TXT", nn) && Put(made.list_file, "~%02d.LST", nn) &&
              Put(made.temp_file, "~%02d.TMP", nn) && Put(made.input_copy, "%s~%02d.EIN", identifier, nn) &&
              Put(made.output_copy, "%s~%02d.AUS", identifier, nn) &&
              Put(made.plot_file, "%s%04d.SPF", identifier, pppp) && Put(made.lock_file, "_%02d.LCK", nn);
    if (!ok)
        return 1;
    files = made;
    return 0;
}

const Job_File_Set &Get_Job_File_Set() { return files; }

void Reset_Job_File_Set_For_Tests() { files = Job_File_Set{}; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Reset_Job_File_Set_For_Tests);
