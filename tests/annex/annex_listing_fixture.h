// The set-up shared by the tests of the annex listings: the installation's
// annex files, an empty registry folder and annex store, the registry file
// of the running program (101) and the activation of a built-in annex.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/active_annex.h"
#include "tests/test_support.h"
#include "tests/annex/registry_file.h"

class Annex_Listing_Test : public ::testing::Test {
protected:
    std::string exec;
    void SetUp() override
    {
        exec = test_support::Scratch_Dir("annex_list_exec");
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("EXEC", exec.c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("annex_list_dram").c_str(), 1);
        Reset_Annex_State_For_Tests();
    }
    void TearDown() override { Reset_Annex_State_For_Tests(); }

    // The running program gets the registry file text (in the test's own
    // registry folder, also after EXEC was pointed elsewhere).
    void Registry(const std::string &text)
    {
        setenv("EXEC", exec.c_str(), 1);
        annex_tests::Write_Registry_File(exec, "APP0101.DEF", text);
    }
    // The registry of the installation (data/exec): the wall program's
    // own entry.
    static void Use_Installed_Registry()
    {
        setenv("EXEC", (test_support::Install_Dir() + "/exec").c_str(), 1);
        Reset_Annex_State_For_Tests();
    }
    static void Activate(const char *name)
    {
        Get_NAD_Name();  // the annex list is built
        Set_Active_NAD_Name(name);
        ASSERT_EQ(Activate_NAD(), 1) << name;
    }
    // What list writes for the standard set and for the German annex
    // equals the bytes of tests/data/annex/<prefix>_standard.rbl and
    // <prefix>_deutschland.rbl.
    static void Expect_Both_Annexes(void (*list)(FILE *), const std::string &prefix)
    {
        for (const char *annex : {"EC-Standardparameter", "Deutschland"}) {
            SCOPED_TRACE(annex);
            Activate(annex);
            const std::string file = std::string(annex) == "Deutschland" ? "deutschland" : "standard";
            const std::string expected =
                test_support::Read_Bytes(test_support::Data_Dir() + "/annex/" + prefix + "_" + file + ".rbl");
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(test_support::Written_Bytes([list](FILE *f) { list(f); }), expected);
        }
        list(nullptr);  // nothing, no crash
    }
};
