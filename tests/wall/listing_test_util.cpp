// Set-up of the wall-listing tests (tests/wall/listing_test_util.h).
#include "tests/wall/listing_test_util.h"

#include <cstdlib>

#include "annex/active_annex.h"
#include "common/comment_wrap.h"
#include "common/errors.h"
#include "common/job_path.h"
#include "listing/page_head.h"
#include "listing/paragraph.h"
#include "listing/plot_state.h"
#include "masonry/check_record.h"
#include "masonry/design_options.h"
#include "material/masonry_material.h"
#include "tests/test_support.h"
#include "wall/forces/calc_wall.h"
#include "wall/forces/extremize.h"
#include "wall/forces/input_check.h"
#include "wall/job_files.h"
#include "wall/listing/listing_driver.h"
#include "wall/forces/load_factors.h"
#include "wall/model/wall_model.h"
#include "wall/forces/wind_load.h"

namespace listing_test {

void Reset_Modules()
{
    Reset_Calc_Wall_Module();
    Reset_Wall_Model_Module();
    Reset_Wall_Input_Check();
    Reset_Extremize_Module();
    Reset_Masonry_Norm_Selection();
    Reset_Masonry_Options_Module();
    Reset_Annex_State_For_Tests();
    Free_Check_Options(&The_Masonry_Check);
    Reset_Listing_Driver();
    Reset_Page_Head_For_Tests();
    Paragraph_Writer_Reset_For_Tests();
    Reset_Plot_State_For_Tests();
    Reset_Job_File_Set_For_Tests();
    Reset_Job_Path_State();
    Reset_Error_State();
    Reset_Comment_Wrap();
    Clear_Factor_Use_Flags();
    Wind_Reset_For_Tests();
}

std::string Set_Up_Job(const std::string &name)
{
    const std::string dir = test_support::Scratch_Dir(name) + "/";
    const std::string install = test_support::Install_Dir();
    setenv("DATA", install.c_str(), 1);
    setenv("EXEC", (install + "/exec").c_str(), 1);
    setenv("DRAM", test_support::Scratch_Dir(name + "_dram").c_str(), 1);
    setenv("TEMP", test_support::Scratch_Dir(name + "_temp").c_str(), 1);
    Reset_Modules();
    Set_Base_Path(dir.c_str());
    Build_Job_File_Set("W", 1, 1);
    return dir;
}

int Count(const std::string &hay, const std::string &needle)
{
    int n = 0;
    for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + needle.size()))
        n++;
    return n;
}

}  // namespace listing_test
