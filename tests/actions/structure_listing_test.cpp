// The load-structure listing compared byte for byte with a fixture checked
// by hand (tests/data/actions/README.md has the working): the group table,
// the legend, an action with folders three levels deep, load cases without
// action, imperfections; the pictures it names are in the installation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../test_support.h"
#include "actions/structure_listing.h"
#include "structure_fixture.h"

namespace {

using namespace actions_test;

// The listing's structure: A with one load case; B with folders Spuren
// (alternative) > Spur 1 (additive) > Achsen (bridge type 15), a load case
// in Spur 1 and one in Achsen, and two load cases without folder (group A
// and mode 0); one load case without action; two imperfections.
void Build_Listing_Structure()
{
    Action_Record *a = Add_Action(1, "Eigengewicht", ACTION_PERMANENT, PSI_OTHER);
    Action_Record *b = Add_Action(2, "Verkehr", ACTION_VARIABLE, PSI_DWELLINGS);
    Load_Case_Folder_Record *f1 = Add_Folder("Spuren", FOLDER_ALTERNATIVE, b, nullptr);
    Load_Case_Folder_Record *f2 = Add_Folder("Spur 1", FOLDER_ADDITIVE, b, f1);
    Load_Case_Folder_Record *f3 = Add_Folder("Achsen", FOLDER_BRIDGE, b, f2);
    f3->bridge_type = 15;
    Add_Load_Case(1, "Ausbau", a, GROUP_ADDITIVE, 1, nullptr);
    Add_Load_Case(2, "Achse 1", b, GROUP_ADDITIVE, 1, f3);
    Add_Load_Case(3, "Spur rechts", b, GROUP_ADDITIVE, 1, f2);
    Add_Load_Case(4, "Feld 1", b, GROUP_ALTERNATIVE, 1, nullptr);
    Add_Load_Case(5, "Bremsen", b, 0, 1, nullptr);
    Add_Load_Case(6, "Montage", nullptr, GROUP_ADDITIVE, 1, nullptr);
    Add_Imperfection(1, "Schiefstellung", IMPERFECTION_MANUAL);
    Add_Imperfection(2, "Vorkruemmung", IMPERFECTION_MANUAL);
    Set_Group_Name(0, "Felder");
    Set_Group_Name(2, "Kran");
}

std::string Listing()
{
    const std::string listing = test_support::Written_Bytes([](FILE *f) { List_Load_Structure(f); });
    EXPECT_EQ(test_support::Listing_Damage_Marks(listing), "");
    return listing;
}

TEST_F(Structure_Test, TheListingMatchesItsFixture)
{
    Build_Listing_Structure();
    const std::string written = Listing();
    const std::string fixture = test_support::Data_Dir() + "/actions/structure_listing.rbl";
    const std::string expected = test_support::Read_Bytes(fixture);
    if (written != expected)
        test_support::Write_Bytes(fixture + ".changed", written);
    EXPECT_EQ(written, expected) << "the listing written is beside the fixture: " << fixture << ".changed";
}

TEST_F(Structure_Test, ListingEdgeCases)
{
    // Without named groups the listing starts with the drawing; an action
    // without children gives only its stripe.
    Add_Action(1, "Leer", ACTION_PERMANENT, PSI_OTHER);
    std::string text = Listing();
    EXPECT_EQ(text.rfind("#STRIPEGRAFIC\n", 0), 0u);
    const size_t action = text.find("65 260\n");
    ASSERT_NE(action, std::string::npos);
    EXPECT_EQ(text.find("58 58\n"), std::string::npos);

    // An action whose only children are folders: its last folder's level-1
    // line is the upper half, and no level-1 line runs on below it.
    Reset_All();
    Action_Record *a = Add_Action(1, "A", ACTION_PERMANENT, PSI_OTHER);
    Add_Folder("F1", FOLDER_ADDITIVE, a, nullptr);
    Load_Case_Folder_Record *f2 = Add_Folder("F2", FOLDER_ADDITIVE, a, nullptr);
    Add_Load_Case(1, "L", a, GROUP_ADDITIVE, 1, f2);
    text = Listing();
    const size_t last_folder = text.find("«F2");
    ASSERT_NE(last_folder, std::string::npos);
    const std::string tail = text.substr(last_folder);
    EXPECT_NE(tail.find(" 1 25 30 25 58\n"), std::string::npos);
    EXPECT_EQ(tail.find(" 1 25 0 25 58\n"), std::string::npos);
    EXPECT_EQ(tail.find(" 1 25  0 25 58\n"), std::string::npos);
    List_Load_Structure(nullptr);

    // Letter group 3 is C; the names keep their padding.
    Add_Load_Case(2, "Kran", a, GROUP_ALTERNATIVE, 3, nullptr);
    text = Listing();
    EXPECT_NE(text.find(" 2 135 16 «2: Kran                    »\n2 900 16 «alternativ in Gruppe C»\n"),
              std::string::npos);
}

TEST(StructureListingPictures, ThePicturesItNamesAreInstalled)
{
    for (const char *name : {"EINWIRKUNG.OCM", "LCSEFOLDER.OCM", "LOADCASE.OCM", "IMPRFOLDER.OCM", "IMPERFEKTION.OCM"})
        EXPECT_TRUE(std::filesystem::is_regular_file(test_support::Install_Dir() + "/private/font/" + name)) << name;
    EXPECT_TRUE(std::filesystem::is_regular_file(test_support::Install_Dir() + "/private/checkpic.bmp"));
}

}  // namespace
