// One run of the wall job (see wall/job_run.h).
#include "wall/job_run.h"

#include <cstdio>

#include "common/errors.h"
#include "common/job_path.h"
#include "wall/job_files.h"
#include "wall/job_steps.h"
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

}  // namespace

int Run_Wall_Job() {
    Set_Base_Path(Main_State.identifier);
    const Job_File_Set &files = Get_Job_File_Set();
    if (Load_Wall_Model(files)) return 0;

    if (Is_Batch_Run()) return Job_Calc_And_List(&The_Wall_Model, 0) == 0 ? 1 : 0;

    if (Job_Edit_Main_Screen() == 0) return 0;
    Remove_In_Base_Path(files.listing);
    FILE *file = Open_In_Base_Path(files.model_file, "w");
    int failed = file == nullptr || Write_Wall_Model(file, &The_Wall_Model) != 0;
    if (file && std::fclose(file) != 0) failed = 1;
    if (failed) {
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
