// One run of the wall job (see wall/job_run.h).
#include "wall/job_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/errors.h"
#include "common/job_path.h"
#include "common/print_format.h"
#include "platform/gui_library.h"
#include "wall/job_files.h"
#include "wall/job_steps.h"
#include "wall/sheets/main_screen.h"
#include "wall/model/model_file.h"
#include "wall/run_mode.h"
#include "wall/startup.h"
#include "wall/model/wall_model.h"

namespace {

// Step 2 and 3: The_Wall_Model from the model file, or a new wall.
// Returns 0 when the model is ready.
int Load_Wall_Model(const Job_File_Set &files)
{
    if (!Exists_In_Base_Path(files.model_file)) {
        if (Init_Wall_Model(&The_Wall_Model) != 0) {
            Data_Error_Box();
            return 1;
        }
        return 0;
    }
    FILE *file = Open_In_Base_Path(files.model_file, "r");
    const bool opened = file != nullptr;
    int failed = !opened || Read_Wall_Model(file, &The_Wall_Model) != 0;
    if (file)
        std::fclose(file);
    if (failed) {
        if (Is_Batch_Run() && opened && Model_File_Damage_Line() > 0)
            Format_Fprintf(stderr, "wall: the model file %s%s cannot be read (line %d): no listing written\n",
                           Get_Base_Path(), files.model_file, Model_File_Damage_Line());
        else if (Is_Batch_Run())
            Format_Fprintf(stderr, "wall: the model file %s%s cannot be read: no listing written\n", Get_Base_Path(),
                           files.model_file);
        else
            Read_Error_Box();
        return 1;
    }
    return 0;
}

// The system's text of a failure and the full path of the job file it hit.
std::string Failure_Reason(int error, const std::string &name)
{
    char path[261];
    std::string full = Join_Base_Path_To(path, name.c_str(), sizeof path) ? path : name;
    // A job folder given relative to the working folder is named whole.
    if (full.empty() || (full[0] != '/' && full[0] != '\\')) {
        std::error_code ignored;
        const std::filesystem::path here = std::filesystem::current_path(ignored);
        if (!here.empty())
            full = here.string() + "/" + full;
    }
    return std::string(std::strerror(error ? error : EIO)) + ": " + full;
}

// Step 7: the model file, written beside itself under a temporary name and
// renamed over the old one only when the whole file was written, so that a
// full disk or a folder without write access leaves the previous model as
// it was.  Returns 0 when saved; else 1 and *reason says what failed where.
int Save_Wall_Model(const Job_File_Set &files, std::string *reason)
{
    const std::string temporary = std::string(files.model_file) + ".tmp";
    // A temporary left by an earlier run that ended mid-write is stale.
    if (Exists_In_Base_Path(temporary.c_str()))
        Remove_In_Base_Path(temporary.c_str());
    errno = 0;
    FILE *file = Open_In_Base_Path(temporary.c_str(), "wx");
    if (file == nullptr) {
        *reason = Failure_Reason(errno, temporary);
        return 1;
    }
    int failed = Write_Wall_Model(file, &The_Wall_Model) != 0;
    if (std::fflush(file) != 0 || std::ferror(file))
        failed = 1;
    int error = errno;
    if (std::fclose(file) != 0)
        failed = 1, error = errno;
    if (!failed) {
        errno = 0;
        if (Rename_In_Base_Path(temporary.c_str(), files.model_file))
            return 0;
        *reason = Failure_Reason(errno, files.model_file);
    } else {
        *reason = Failure_Reason(error, temporary);
    }
    Remove_In_Base_Path(temporary.c_str());
    return 1;
}

// The write error box with the reason under it.
void Save_Error_Box(const std::string &reason)
{
    Init_Message();
    Fill_Message("Schreibfehler !!!");
    Fill_Message(reason.c_str());
    Draw_Message();
}

}  // namespace

int Run_Wall_Job()
{
    Set_Base_Path(Main_State.identifier);
    const Job_File_Set &files = Get_Job_File_Set();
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
        Remove_In_Base_Path(files.listing);
        std::string reason;
        if (Save_Wall_Model(files, &reason) == 0)
            break;
        Save_Error_Box(reason);
        Define_Main_Sheet();
    }
    // 1 tells the desktop that the job was calculated: a saved model
    // without its listing is not.
    const int listed = Job_Calc_And_List(&The_Wall_Model, 1);
    if (listed == 1) {
        Write_Error_Box();
        return 0;
    }
    return listed == 0 ? 1 : 0;
}
