// One run of the wall job (see wall/job_run.h).
#include "wall/job_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "common/errors.h"
#include "common/job_path.h"
#include "common/print_format.h"
#include "platform/file_replace.h"
#include "platform/gui_library.h"
#include "platform/paths.h"
#include "wall/job_files.h"
#include "wall/job_lock.h"
#include "wall/job_steps.h"
#include "wall/sheets/main_screen.h"
#include "wall/model/model_file.h"
#include "wall/forces/input_check.h"
#include "wall/run_mode.h"
#include "wall/startup.h"
#include "wall/model/wall_model.h"

namespace {

// The largest model file the job reads (bytes).
const long long MODEL_FILE_MAX = 16LL << 20;

// Step 2 and 3: The_Wall_Model from the model file, or a new wall.
// Returns 0 when the model is ready.  Only a regular file of at most
// 16 MiB is read: a pipe or a device at the model file's name, or a file
// far larger than any model, is refused with its name (a pipe would wait
// for its writer, a device never end).
int Load_Wall_Model(const Job_File_Set &files)
{
    if (!Exists_In_Base_Path(files.model_file)) {
        if (Init_Wall_Model(&The_Wall_Model) != 0) {
            Data_Error_Box();
            return 1;
        }
        return 0;
    }
    char path[BASE_PATH_MAX + 1];
    int not_regular = 0;
    errno = 0;
    FILE *file = Join_Base_Path_To(path, files.model_file, sizeof path)
                     ? Platform_Fopen_Regular(path, "r", &not_regular)
                     : nullptr;
    const int open_error = errno;
    // A model file is a few hundred kilobytes at most (its remark text the
    // longest part): one far larger is refused before it is read.
    struct stat st;
    bool too_large = false;
    if (file && fstat(fileno(file), &st) == 0 && st.st_size > MODEL_FILE_MAX) {
        std::fclose(file);
        file = nullptr;
        too_large = true;
    }
    const bool opened = file != nullptr;
    int failed = !opened || Read_Wall_Model(file, &The_Wall_Model) != 0;
    if (!failed)
        Check_Wall_Input(&The_Wall_Model, nullptr, 0);
    if (file)
        std::fclose(file);
    if (!failed)
        return 0;
    const std::string why = too_large     ? "larger than 16 MiB"
                            : not_regular ? "not a regular file"
                                          : std::strerror(open_error ? open_error : EIO);
    if (Is_Batch_Run() && opened && Model_File_Damage_Line() > 0)
        Format_Fprintf(stderr, "wall: the model file %s%s cannot be read (line %d): no listing written\n",
                       Get_Base_Path(), files.model_file, Model_File_Damage_Line());
    else if (Is_Batch_Run() && opened)
        Format_Fprintf(stderr, "wall: the model file %s%s cannot be read: no listing written\n", Get_Base_Path(),
                       files.model_file);
    else if (Is_Batch_Run())
        Format_Fprintf(stderr, "wall: the model file %s cannot be read (%s): no listing written\n",
                       Absolute_Path(Platform_Path(path)).c_str(), why.c_str());
    else if (opened)
        Read_Error_Box();
    else
        Read_Error_Box_Reason((why + ": " + Absolute_Path(Platform_Path(path))).c_str());
    return 1;
}

// Step 6 to 8 as one: the model file and its listing are written beside
// themselves and put in place together, only when both are whole, so that
// a failed save (a full disk, a write-protected file, a link) leaves the
// old model file and the old listing as they were, and the previous listing
// stays until the new one is there.  The model file is synced, and its
// folder after the rename (the user's data).  Returns 0 when saved and
// listed, 2 when saved with a listing that lacks its error table, and 1
// when nothing was saved; *reason then says what failed where.
int Save_And_List(const Job_File_Set &files, std::string *reason)
{
    // Written to memory first, so that the only write that can fail is the
    // file's, and one box says why.
    char *bytes = nullptr;
    size_t size = 0;
    FILE *memory = open_memstream(&bytes, &size);
    const bool composed = memory != nullptr && Write_Wall_Model(memory, &The_Wall_Model) == 0;
    if (memory)
        std::fclose(memory);
    char path[BASE_PATH_MAX + 1];
    if (!composed || !Join_Base_Path_To(path, files.model_file, sizeof path)) {
        std::free(bytes);
        *reason = std::string(std::strerror(composed ? ENAMETOOLONG : ENOMEM)) + ": " + files.model_file;
        return 1;
    }
    Replace_File_Hold();
    const int saved = Replace_File_Write(path, REPLACE_SYNC, bytes, size);
    std::free(bytes);
    if (saved != 0) {
        *reason = Replace_File_Failure_Text(Replace_File_Last_Failure());
        Replace_File_Drop_Held();
        return 1;
    }
    const int listed = Job_Calc_And_List(&The_Wall_Model, 1, reason);
    if (listed == 1) {
        Replace_File_Drop_Held();
        return 1;
    }
    if (Replace_File_Commit_Held() != 0) {
        *reason = Replace_File_Failure_Text(Replace_File_Last_Failure());
        return 1;
    }
    return listed == 0 ? 0 : 2;
}

}  // namespace

int Run_Wall_Job()
{
    Set_Base_Path(Main_State.identifier);
    const Job_File_Set &files = Get_Job_File_Set();
    Wall_Job_Lock lock;
    if (!lock.may_run)
        return 0;
    if (Load_Wall_Model(files))
        return 0;
    Set_Slab_Material_Name(&The_Wall_Model);

    if (Is_Batch_Run())
        return Job_Calc_And_List(&The_Wall_Model, 0) == 0 ? 1 : 0;

    // A save that fails goes back to the main screen with every edit: the
    // user may save again (after making room, say) or end without saving.
    for (;;) {
        if (Job_Edit_Main_Screen() == 0)
            return 0;
        std::string reason;
        const int saved = Save_And_List(files, &reason);
        // 1 tells the desktop that the job was calculated: a saved model
        // whose listing lacks its error table is not.
        if (saved != 1)
            return saved == 0 ? 1 : 0;
        Write_Error_Box_Reason(reason.c_str());
        Define_Main_Sheet();
    }
}
