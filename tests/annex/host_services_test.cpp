// The model-file block of the active annex name for host programs, written
// and read back: without a block, with an empty, a local, an unknown name
// and one with quote bytes.
#include "annex/host_services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "annex/active_annex.h"
#include "annex/nad_selection.h"
#include "dialog/view.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/annex/page_host.h"
#include "tests/test_support.h"

namespace {

class HostServices : public page_host::Sheet_Test {
protected:
    void SetUp() override
    {
        Sheet_Test::SetUp();
        NAD_Selection_Reset_For_Tests();
    }
    // A model file holding text, rewound.
    static FILE *Model(const std::string &text)
    {
        FILE *f = std::tmpfile();
        std::fputs(text.c_str(), f);
        std::rewind(f);
        return f;
    }
};

TEST_F(HostServices, WritesTheActiveName)
{
    // No name yet: "Deutschland" is activated and written.
    EXPECT_FALSE(Has_Active_NAD_Name());
    std::string text = test_support::Written_Bytes([](FILE *f) { EXPECT_EQ(Write_Active_NAD_Name(f), 0); });
    EXPECT_EQ(text, "\n\nACTIV_NADNAME\n«Deutschland»\n");
    EXPECT_EQ(Get_EC6_Params()->national_rules, 1);  // its file was loaded

    Select_NAD_By_Name("EC-Standardparameter");
    text = test_support::Written_Bytes([](FILE *f) { Write_Active_NAD_Name(f); });
    EXPECT_EQ(text, "\n\nACTIV_NADNAME\n«EC-Standardparameter»\n");
    EXPECT_EQ(Write_Active_NAD_Name(nullptr), 1);
}

TEST_F(HostServices, ReadsTheNameBack)
{
    Select_NAD_By_Name("EC-Standardparameter");
    FILE *f = std::tmpfile();
    std::fputs("#WALL 17\n 1 2 3\n", f);  // the host's own blocks around it
    Write_Active_NAD_Name(f);
    std::fputs("#END\n", f);
    std::rewind(f);
    Reset_Annex_State_For_Tests();
    EXPECT_EQ(Read_Active_NAD_Name(f), 0);  // Select_NAD_By_Name: found
    std::fclose(f);
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_NAD_Flag_Index(), 19);
}

// Without the block, with an empty name or without a stream: "Deutschland",
// and the result of its activation (1: its file was read).  The local
// definitions select it as well, without the warning sheet (no events: a
// sheet would end the test).
TEST_F(HostServices, MissingEmptyOrLocalNameSelectsDeutschland)
{
    const char *files[] = {"", "#WALL 17\n", "ACTIV_NADNAME\n«»\n", "ACTIV_NADNAME\n",
                           "ACTIV_NADNAME\n«lokale Definitionen»\n"};
    for (const char *text : files) {
        SCOPED_TRACE(text);
        Reset_Annex_State_For_Tests();
        Select_NAD_By_Name("EC-Standardparameter");
        FILE *f = Model(text);
        const int result = Read_Active_NAD_Name(f);
        std::fclose(f);
        EXPECT_EQ(result, std::string(text).find("lokale") != std::string::npos ? 0 : 1);
        EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
        EXPECT_EQ(Get_EC6_Params()->national_rules, 1);
    }
    Reset_Annex_State_For_Tests();
    EXPECT_EQ(Read_Active_NAD_Name(nullptr), 1);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
}

// A name the annex list lacks: the warning sheet, "Deutschland" in its
// place.
TEST_F(HostServices, UnknownNameIsWarnedAbout)
{
    Queue_Push({EVENT_CODE, 0, 0, 2, ""});  // the sheet's ok
    FILE *f = Model("ACTIV_NADNAME\n«Atlantis»\n");
    EXPECT_EQ(Read_Active_NAD_Name(f), 0);
    std::fclose(f);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Queue_Size(), 0);  // the sheet took its event
}

// A name with quote bytes or a line end cannot break the block: it is
// written without them and read back as written.
TEST_F(HostServices, NameWithQuotesStaysInItsBlock)
{
    Set_Active_NAD_Name("Mein »Anhang\n2");
    FILE *f = std::tmpfile();
    Write_Active_NAD_Name(f);
    std::rewind(f);
    EXPECT_EQ(test_support::Read_Stream(f), "\n\nACTIV_NADNAME\n«Mein Anhang2»\n");
    std::rewind(f);
    Queue_Push({EVENT_CODE, 0, 0, 2, ""});  // not in the list: the warning
    Read_Active_NAD_Name(f);
    std::fclose(f);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
}

}  // namespace
