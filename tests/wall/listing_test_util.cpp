// Set-up of the wall-listing tests (tests/wall/listing_test_util.h).
#include "tests/wall/listing_test_util.h"

#include <cstdlib>

#include "common/job_path.h"
#include "platform/module_reset.h"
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

// Every linked library back to its start: the modules register their own
// resets, so a module that keeps state for the listing is reset without a
// line here.
void Reset_Modules() { Reset_All_Libraries(); }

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
