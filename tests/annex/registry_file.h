// The application registry of the annex tests: one registry file written
// into the program folder of a test's EXEC folder.
#pragma once

#include <filesystem>
#include <string>

#include "annex/active_annex.h"
#include "tests/test_support.h"

namespace annex_tests {

// Writes file (an "APPnnnn.DEF") with text into exec's program folder
// R7-TEST and resets the annex state, so that the next accessor reads the
// registry again.
inline void Write_Registry_File(const std::string &exec, const std::string &file, const std::string &text)
{
    Reset_Annex_State_For_Tests();
    std::filesystem::create_directories(exec + "/R7-TEST");
    test_support::Write_Bytes(exec + "/R7-TEST/" + file, text);
}

}  // namespace annex_tests
