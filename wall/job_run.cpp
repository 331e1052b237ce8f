// One run of the wall job (see wall/job_run.h).
#include "wall/job_run.h"

#include <cstdio>
#include <string>

#include "common/errors.h"
#include "common/job_path.h"
#include "wall/job_files.h"
#include "wall/job_steps.h"
#include "wall/main_screen.h"
#include "wall/model_file.h"
#include "wall/run_mode.h"
#include "wall/startup.h"
#include "wall/wall_model.h"

namespace {

// Step 2 and 3: The_Wall_Model from the model file, or a new wall.
// Returns 0 when the model is ready.
int Load_Wall_Model(const Job_File_Set &files) {
    if (!Exists_In_Base_Path(files.model_file)) {
        if (Init_Wall_Model(&The_Wall_Model) != 0) {
            Data_Error_Box();
            return 1;
        }
        return 0;
    }
    FILE *file = Open_In_Base_Path(files.model_file, "r");
    int failed = file == nullptr || Read_Wall_Model(file, &The_Wall_Model) != 0;
    if (file) std::fclose(file);
    if (failed) {
        if (Is_Batch_Run())
            std::fprintf(stderr, "wall: the model file %s%s cannot be read: no listing written\n",
                         Get_Base_Path(), files.model_file);
        else
            Read_Error_Box();
        return 1;
    }
    return 0;
}

// Step 7: the model file, written beside itself under a temporary name and
// renamed over the old one only when the whole file was written, so that a
// full disk or a folder without write access leaves the previous model as
// it was.  Returns 0 when saved.
int Save_Wall_Model(const Job_File_Set &files) {
    const std::string temporary = std::string(files.model_file) + ".tmp";
    // A temporary left by an earlier run that ended mid-write is stale.
    if (Exists_In_Base_Path(temporary.c_str())) Remove_In_Base_Path(temporary.c_str());
    FILE *file = Open_In_Base_Path(temporary.c_str(), "wx");
    if (file == nullptr) return 1;
    int failed = Write_Wall_Model(file, &The_Wall_Model) != 0;
    if (std::fflush(file) != 0 || std::ferror(file)) failed = 1;
    if (std::fclose(file) != 0) failed = 1;
    if (!failed && Rename_In_Base_Path(temporary.c_str(), files.model_file)) return 0;
    Remove_In_Base_Path(temporary.c_str());
    return 1;
}

}  // namespace

int Run_Wall_Job() {
    Set_Base_Path(Main_State.identifier);
    const Job_File_Set &files = Get_Job_File_Set();
    if (Load_Wall_Model(files)) return 0;
    Set_Slab_Material_Name(&The_Wall_Model);

    if (Is_Batch_Run()) return Job_Calc_And_List(&The_Wall_Model, 0) == 0 ? 1 : 0;

    if (Job_Edit_Main_Screen() == 0) return 0;
    Remove_In_Base_Path(files.listing);
    if (Save_Wall_Model(files) != 0) {
        Write_Error_Box();
        return 0;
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
