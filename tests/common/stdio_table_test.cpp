// The stdio table the GUI library receives: its count and that the variadic
// adapters pass their arguments on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/stdio_table.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

TEST(Stdio_Table, GuiSessionHandsOverAWorkingTable)
{
    Desktop_Reset();
    Init_GUI_Session();
    EXPECT_EQ(Get_MouseWheel_Activity(), 1);
    const QVS_STDIO_FCT *t = QVS_Stdio_Table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->count, 18);

    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(t->fprintf_fct(f, "%d %s %.2f\n", 42, "Wand", 1.5), 13);
    t->fputc_fct('z', f);
    t->fseek_fct(f, 0, SEEK_SET);
    int n = 0;
    char word[8] = "";
    double x = 0;
    EXPECT_EQ(t->fscanf_fct(f, "%d %7s %lf", &n, word, &x), 3);
    EXPECT_EQ(n, 42);
    EXPECT_STREQ(word, "Wand");
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(t->fgetc_fct(f), '\n');
    EXPECT_EQ(t->fgetc_fct(f), 'z');
    EXPECT_EQ(t->fclose_fct(f), 0);

    char buffer[32];
    EXPECT_EQ(t->sprintf_fct(buffer, "%03d|%s", 7, "ab"), 6);
    EXPECT_STREQ(buffer, "007|ab");
    int a = 0, b = 0;
    EXPECT_EQ(t->sscanf_fct("3 4", "%d %d", &a, &b), 2);
    EXPECT_EQ(a + b, 7);
    Desktop_Reset();
}

// The program's table opens names through the path mapping, as its own
// opens do.
TEST(Stdio_Table, HandedOverTableMapsNames)
{
    Desktop_Reset();
    Hand_Over_Stdio_Table();
    const std::string root = test_support::Scratch_Dir("stdio_table");
    ASSERT_TRUE(test_support::Write_Bytes(root + "/W1.TXT", "7\n"));
    const QVS_STDIO_FCT *t = QVS_Stdio_Table();
    FILE *f = t->fopen_fct((root + "\\W1.TXT").c_str(), "rt");
    ASSERT_NE(f, nullptr);
    int n = 0;
    EXPECT_EQ(t->fscanf_fct(f, "%d", &n), 1);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(t->fclose_fct(f), 0);
    Desktop_Reset();
}

}  // namespace
