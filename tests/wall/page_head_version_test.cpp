// The page head of the wall listing with the version text that the
// installation gives: the annex layer's Read_Program_Version installed as
// the page head's version reader, as the wall listing installs it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "annex/standards.h"
#include "listing/page_head.h"
#include "tests/test_support.h"

namespace {

void Input_Data(FILE *stream, intptr_t) { std::fputs(" Eingabedaten\n", stream); }
void Loads(FILE *stream, intptr_t) { std::fputs(" Lasten\n", stream); }

TEST(WallPageHead, VersionOfTheInstallation)
{
    const char *before = std::getenv("EXEC");
    const std::string saved = before ? before : "";
    setenv("EXEC", (test_support::Install_Dir() + "/exec").c_str(), 1);
    Set_Program_Version_Reader(Read_Program_Version);
    Page_Head head;
    Init_Page_Head(&head);
    head.title = "Bemessung einer Mauerwerkswand";
    head.subtitle = "nach DIN 1053-100 (9.07)";
    head.picture_height = 3.0;
    head.reserved = 8.5;
    head.y_offset = -0.6;
    head.section_1 = Input_Data;
    head.section_3 = Loads;
    FILE *out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(Write_Page_Head(out, &head), 1);
    std::rewind(out);
    std::string bytes;
    for (int c; (c = std::fgetc(out)) != EOF;)
        bytes += static_cast<char>(c);
    std::fclose(out);
    Reset_Page_Head_For_Tests();
    if (before)
        setenv("EXEC", saved.c_str(), 1);
    else
        unsetenv("EXEC");
    // The installation's version file of R7-KTR01 says 1.00.00.
    EXPECT_EQ(bytes, test_support::Read_Bytes(test_support::Data_Dir() + "/listing/page_head_din.rbl"));
    EXPECT_NE(bytes.find(" ╬S1.00.00\n"), std::string::npos);
}

}  // namespace
