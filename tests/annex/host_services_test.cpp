// The annex services for host programs: the model-file block of the active
// annex name written and read back (without a block, with an empty, a
// local, an unknown and a damaged name), the counts of design checks by
// Eurocode group, and the group listings they choose.
#include "annex/host_services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "annex/nad_selection.h"
#include "checks/check_list.h"
#include "dialog/view.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/annex/page_host.h"
#include "tests/test_support.h"

namespace {

class HostServices : public page_host::Sheet_Test {
protected:
    std::vector<Check_Type_Record> types;
    std::vector<Design_Check_Record> checks;

    void SetUp() override {
        Sheet_Test::SetUp();
        NAD_Selection_Reset_For_Tests();
    }
    void TearDown() override {
        Check_List = {nullptr, nullptr};
        Sheet_Test::TearDown();
    }
    // A model file holding text, rewound.
    static FILE* Model(const std::string& text) {
        FILE* f = std::tmpfile();
        std::fputs(text.c_str(), f);
        std::rewind(f);
        return f;
    }
    // The host's design checks: one check of each type id; a negative id
    // gives an inactive check of that type.
    void Checks(const std::vector<int>& ids) {
        types.assign(ids.size(), Check_Type_Record{});
        checks.assign(ids.size(), Design_Check_Record{});
        for (size_t i = 0; i < ids.size(); ++i) {
            types[i].type_id = ids[i] < 0 ? -ids[i] : ids[i];
            checks[i].type = &types[i];
            checks[i].flags = ids[i] < 0 ? 0 : 1;
            checks[i].prev = i > 0 ? &checks[i - 1] : nullptr;
            checks[i].next = i + 1 < ids.size() ? &checks[i + 1] : nullptr;
        }
        Check_List = ids.empty() ? Check_List_Head{nullptr, nullptr}
                                 : Check_List_Head{&checks.front(), &checks.back()};
    }
};

TEST_F(HostServices, WritesTheActiveName) {
    // No name yet: "Deutschland" is activated and written.
    EXPECT_FALSE(Has_Active_NAD_Name());
    std::string text = test_support::Written_Bytes([](FILE* f) { EXPECT_EQ(Write_Active_NAD_Name(f), 0); });
    EXPECT_EQ(text, "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
    EXPECT_EQ(Get_EC6_Params()->national_rules, 1);  // its file was loaded

    Select_NAD_By_Name("EC-Standardparameter");
    text = test_support::Written_Bytes([](FILE* f) { Write_Active_NAD_Name(f); });
    EXPECT_EQ(text, "\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n");
    EXPECT_EQ(Write_Active_NAD_Name(nullptr), 1);
}

TEST_F(HostServices, ReadsTheNameBack) {
    Select_NAD_By_Name("EC-Standardparameter");
    FILE* f = std::tmpfile();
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
TEST_F(HostServices, MissingEmptyOrLocalNameSelectsDeutschland) {
    const char* files[] = {"", "#WALL 17\n", "ACTIV_NADNAME\n\xAE\xAF\n", "ACTIV_NADNAME\n",
                           "ACTIV_NADNAME\n\xAElokale Definitionen\xAF\n"};
    for (const char* text : files) {
        SCOPED_TRACE(text);
        Reset_Annex_State_For_Tests();
        Select_NAD_By_Name("EC-Standardparameter");
        FILE* f = Model(text);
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
TEST_F(HostServices, UnknownNameIsWarnedAbout) {
    Queue_Push({EVENT_CODE, 0, 0, 2, ""});  // the sheet's ok
    FILE* f = Model("ACTIV_NADNAME\n\xAE" "Atlantis\xAF\n");
    EXPECT_EQ(Read_Active_NAD_Name(f), 0);
    std::fclose(f);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Queue_Size(), 0);  // the sheet took its event
}

// A name with quote bytes or a line end cannot break the block: it is
// written without them and read back as written.
TEST_F(HostServices, NameWithQuotesStaysInItsBlock) {
    Set_Active_NAD_Name("Mein \xAF" "Anhang\n2");
    FILE* f = std::tmpfile();
    Write_Active_NAD_Name(f);
    std::rewind(f);
    EXPECT_EQ(test_support::Read_Stream(f), "\n\nACTIV_NADNAME\n\xAEMein Anhang2\xAF\n");
    std::rewind(f);
    Queue_Push({EVENT_CODE, 0, 0, 2, ""});  // not in the list: the warning
    Read_Active_NAD_Name(f);
    std::fclose(f);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
}

// Counts by the catalogue's type numbers; inactive checks do not count.
TEST_F(HostServices, ChecksByGroup) {
    Checks({41, 99, 91, -42, 211, 214, 221, 225, 224, -222, 261, 262, 262, 988, 999, 7, 223, 215});
    EXPECT_EQ(EC2_Checks_Used(), 3);
    EXPECT_EQ(EC3_Checks_Used(), 2);
    EXPECT_EQ(EC5_Checks_Used(), 3);
    EXPECT_EQ(EC6_Checks_Used(), 0);
    EXPECT_EQ(EC9_Checks_Used(), 3);
    EXPECT_EQ(Count_Special_Checks(), 2);
    Checks({});
    EXPECT_EQ(EC2_Checks_Used() + EC3_Checks_Used() + EC5_Checks_Used() + EC9_Checks_Used(), 0);
    EXPECT_EQ(Count_Special_Checks(), 0);
}

// The listings of the used groups, each as its own writer writes it, in
// the order EC 5, EC 9; EC 6 never.
TEST_F(HostServices, ListsTheUsedGroups) {
    const std::string ec5 = test_support::Written_Bytes([](FILE* f) { List_EC5_Params(f); });
    const std::string ec9 = test_support::Written_Bytes([](FILE* f) { List_EC9_Params(f); });
    const std::string ec6 = test_support::Written_Bytes([](FILE* f) { List_EC6_Params(f); });
    ASSERT_FALSE(ec5.empty());
    ASSERT_FALSE(ec9.empty());
    ASSERT_FALSE(ec6.empty());
    const auto used = [] { return test_support::Written_Bytes([](FILE* f) { List_Used_NAD_Groups(f); }); };

    EXPECT_EQ(used(), "");  // no design checks
    Checks({262});
    EXPECT_EQ(used(), ec9);
    Checks({261, 221});
    EXPECT_EQ(used(), ec5 + ec9);
    Checks({-221, 999, 988});
    EXPECT_EQ(used(), "");
    List_Used_NAD_Groups(nullptr);  // no stream: the writers write nothing
}

// The EC 0 listing follows any of the five groups; EC 0, EC 2 and EC 3
// listings are not part of this program yet and say so.
TEST_F(HostServices, ListingsNotBuiltSaySo) {
    EXPECT_EQ(test_support::Written_Bytes([](FILE* f) { EXPECT_EQ(List_EC0_If_Used(f), 0); }), "");
    Checks({999});
    EXPECT_EQ(test_support::Written_Bytes([](FILE* f) { EXPECT_EQ(List_EC0_If_Used(f), 0); }), "");
    Checks({221});
    testing::internal::CaptureStderr();
    EXPECT_EQ(List_EC0_If_Used(nullptr), -1);
    Checks({41, 211});
    const std::string written = test_support::Written_Bytes([](FILE* f) { List_Used_NAD_Groups(f); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "");
    EXPECT_NE(said.find("the EC 0 listing is not built"), std::string::npos) << said;
    EXPECT_NE(said.find("the EC 2 listing is not built"), std::string::npos) << said;
    EXPECT_NE(said.find("the EC 3 listing is not built"), std::string::npos) << said;
}

}  // namespace
