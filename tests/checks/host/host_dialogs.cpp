// The test host's run of the framework's dialogs (tests/checks/host/
// host_dialogs.h).  The events are the user's: codes of buttons, clicks at
// the places the sheets draw their elements on the 1024 x 768 headless
// screen, keys typed into fields.  A dry queue inside a sheet ends the run
// as a close request, so a script that goes wrong cannot hang the host.
#include "tests/checks/host/host_dialogs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "actions/action_records.h"
#include "actions/actions_file.h"
#include "actions/export_blocks.h"
#include "actions/folder_ops.h"
#include "actions/force_sets.h"
#include "actions/manager/load_schemes.h"
#include "actions/manager/manager_commands.h"
#include "actions/manager/manager_dialog.h"
#include "actions/manager/object_queries.h"
#include "actions/wizard/scheme_buildings.h"
#include "actions/structure_listing.h"
#include "checks/calc_input.h"
#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/check_listing.h"
#include "checks/bridge_factors.h"
#include "checks/manager/check_manager.h"
#include "checks/check_objects.h"
#include "checks/manager/check_tree.h"
#include "checks/check_settings.h"
#include "checks/checks_block.h"
#include "checks/host_interface.h"
#include "checks/manager/factor_dialog_parts.h"
#include "checks/load_case_factors.h"
#include "checks/manager/manager_panels.h"
#include "checks/manager/manager_settings.h"
#include "checks/nad_group_listings.h"
#include "checks/work_lists.h"
#include "common/block_refusal.h"
#include "common/launchers.h"
#include "common/text_file.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"
#include "tests/checks/host/host_files.h"

namespace {

namespace fs = std::filesystem;

int failures = 0;

void Expect(bool held, const std::string &what)
{
    if (!held) {
        std::fprintf(stderr, "test host: %s\n", what.c_str());
        failures++;
    }
}

using host_files::Read_File;
using host_files::Write_File;

// --- Events --------------------------------------------------------------------

void Code(int code) { Queue_Push({EVENT_CODE, 0, 0, code, ""}); }
void Answer(bool yes) { Queue_Push({EVENT_ANSWER, 0, 0, yes ? 1 : 0, ""}); }
void Close_Window() { Queue_Push({EVENT_CLOSE, 0, 0, 0, ""}); }
void Click(int x, int y)
{
    Queue_Push({EVENT_MOUSE_DOWN, x, y, 1, ""});
    Queue_Push({EVENT_MOUSE_UP, x, y, 1, ""});
}
void Keys(const std::string &text)
{
    for (char ch : text)
        Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
    Queue_Push({EVENT_KEY, 0, 0, 13, ""});
}
// A click into a field at (x, y), the pointer resting there, the text typed.
void Type_At(int x, int y, const std::string &text)
{
    Click(x, y);
    Queue_Push({EVENT_MOUSE_MOVE, x, y, 0, ""});
    Keys(text);
}

std::string Trimmed(const char *text)
{
    std::string s = text ? text : "";
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// --- 1. The action manager ---------------------------------------------------------

// Codes of the wizard's pages and of the saved-scheme dialog (its save,
// load tabs and buttons).
enum { WIZARD_NEXT = 2, SCHEME_SAVE = 101, SCHEME_LOAD_TAB = 10002, SCHEME_LOAD = 201 };

void Run_Action_Manager()
{
    // The building scheme of the wizard, chosen first: one permanent load
    // case, one of dwellings, one of snow.
    int flags[WIZARD_SCHEME_COUNT] = {1};
    Set_Wizard_Schemes(flags, 0, WIZARD_SCHEME_COUNT);
    Building_Inputs.count[BUILDING_PERMANENT] = 1;
    Building_Inputs.count[BUILDING_DWELLINGS] = 1;
    Building_Inputs.count[BUILDING_SNOW] = 1;
    Code(WIZARD_NEXT);  // the scheme chosen
    Code(WIZARD_NEXT);  // its inputs as set: the structure is built
    // A saved scheme "Haus": the name field of the save tab, then the
    // dialog again to load it back over the structure.
    const int sx = NPIXEL_X / 2 - 155, sy = NPIXEL_Y / 2 - 128;
    Code(CODE_SCHEMES);
    Type_At(sx + 26, sy + 190, "Haus");
    Code(SCHEME_SAVE);
    Code(CODE_SCHEMES);
    Code(SCHEME_LOAD_TAB);
    Code(SCHEME_LOAD);
    Answer(true);  // the structure is replaced by the scheme
    // An action of wind with a load case, named in the action's sheet.
    Code(CODE_NEW_ACTION);
    Keys("Wind");
    Code(CODE_NEW_LOAD_CASE);
    Code(CODE_RENUMBER);  // the renumbering sheet, broken off
    Code(2);
    Code(CODE_CHECK);  // "Zustand überprüfen": Run_Action_Checks in its dialog
    Close_Window();
    Code(CODE_FINISH);
    Action_Manager_Args args = Default_Manager_Args();
    Expect(Manage_Actions(&args) == 1, "the action manager ends with \"Bearbeitung beenden\"");
    Expect(Queue_Size() == 0, "the action manager's script was used up");
    Expect(Read_Scheme_Catalogue() == 1 && Trimmed(Scheme_Catalogue[0].name) == "Haus",
           "the saved scheme \"Haus\" is in the catalogue");
    Expect(Actions.count == 4, "three actions of the wizard and one of the manager: " + std::to_string(Actions.count));
    Expect(Load_Cases.count == 4,
           "three load cases of the wizard and one of the manager: " + std::to_string(Load_Cases.count));
    Expect(Actions.last && Trimmed(Actions.last->name) == "Wind", "the action named in its sheet");
    // The host's queries of the structure.
    int actions = 0, load_cases = 0, imperfections = 0;
    Get_Object_Counts(&actions, &load_cases, &imperfections);
    Expect(actions == Actions.count && load_cases == Load_Cases.count, "the host's counts of the structure");
    if (Load_Cases.first) {
        int number = 0, group = 0, letter = 0, action_number = 0;
        char name[64] = "", action_name[64] = "", type_text[128] = "";
        Describe_Load_Case(Load_Cases.first->host_key, &number, name, &group, &letter, &action_number, action_name,
                           type_text);
        Expect(number == Load_Cases.first->number, "the host's description of a load case");
    }
}

// --- 2. The check manager ------------------------------------------------------------

// A click on an item of the manager's tree.
void Click_Item(void *item)
{
    int x = 0, y = 0;
    const bool shown = item && TreeView_Item_Point(Check_Tree_View, static_cast<TreeView_Item *>(item), 0, &x, &y) == 0;
    Expect(shown, "the tree shows the item to click");
    if (shown)
        Click(x, y);
}

std::vector<std::function<void()>> steps;
size_t next_step = 0;

// The host's button of the manager: each press runs the next step, and the
// step queues the press of the one after it.
void Run_Step()
{
    if (next_step < steps.size())
        steps[next_step++]();
}
void Next() { Code(CODE_HOST_BUTTON_1); }

void Run_Check_Manager()
{
    Fill_Work_Lists(0);
    Expect(Add_Manager_Button("", "Schritt", Run_Step) == 1, "the host's button in the manager");
    // The factor dialogs (centred, 592 x 344): entry k of the selection list.
    const int factors_x = NPIXEL_X / 2 - 296, factors_y = NPIXEL_Y / 2 - 172;
    // The object selection sheet (centred): object i of the first column.
    const int objects_x = NPIXEL_X / 2 - 303 + 11, objects_y = NPIXEL_Y / 2 - 215 + 71;
    // The type tree sheet (centred): row i's text at content y 43 + 14 i.
    const int tx = NPIXEL_X / 2 - 295, ty = NPIXEL_Y / 2 - 193;
    auto type_row = [&](int row) { Click(tx + 8 + 120, ty + 39 + 43 + 14 * row - 4); };
    // The generation dialog's adoption sheet: "jetzt" and its OK.
    const int al = NPIXEL_X / 2 - 214, at = NPIXEL_Y / 2 - 190;
    Design_Check_Record *made = nullptr;
    steps = {
        [&] {
            Code(CODE_NEW_CHECK);
            type_row(0);  // the folder "Nachweise" opened
            type_row(1);  // type 201
            Code(1);
            Next();
        },
        [&] {
            made = Current_Check;
            Expect(made && made->type && made->type->type_id == 201, "a new check of type 201");
            if (!made)
                return;
            Expect(made->rule_count == 1 && made->rules.head &&
                       Trimmed(made->rules.head->name) == "Standardkombination",
                   "the new check's standard rule");
            // Its bars listed: the selection sheet takes the second bar.
            made->object_mode[0] = OBJECTS_LISTED;
            Click_Item(made->tree_item);  // the check's panel again, with its selection button
            Code(CODE_OBJECT_SELECT_1);
            Click(objects_x + 30 + 4, objects_y + 16 + 16 * 1 - 4);
            Code(1);
            // Its rule made user-defined and opened in its dialog, left.
            Click_Item(made->rules.head ? made->rules.head->tree_item : nullptr);
            Code(CODE_RULE_USER);
            Code(CODE_RULE_DEFINE);
            Code(FACTOR_CODE_CANCEL);
            // A collective of its own, its members built in the collective
            // table dialog, then the overview.
            Code(CODE_NEW_COLLECTIVE);
            Code(1);  // the add sheet's OK: the collective table dialog follows
            for (int k = 1; k <= 3; k++)  // the first three load cases of its selection list
                Click(factors_x + 193 + 30 + 3, factors_y + 68 + 21 + 16 * (k - 1) - 3);
            Code(FACTOR_CODE_BUILD);  // the members built from the standard factors
            Code(CODE_COLLECTIVE_OVERVIEW);
            Code(1);
            Next();
        },
        [&] {
            Expect(made->object_list[0] && made->object_list[0][0] == 1 && made->object_list[0][1] == 12,
                   "the selection sheet lists bar 12");
            Expect(made->rules.head && made->rules.head->definition == DEFINITION_USER, "the rule made user-defined");
            Expect(made->collective_count == 1 && made->collectives.head && made->collectives.head->member_count > 0,
                   "the collective's members built in its dialog");
            Click_Item(made->tree_item);
            Code(CODE_GENERATE);  // the generation dialog on the current check, every page shown
            Code(1002);
            Code(1003);
            Code(1004);
            Code(2);  // run
            Queue_Push({EVENT_MOUSE_MOVE, al + 30, at + 360, 0, ""});
            Click(al + 118 + 232 + 8, at + 128);  // "jetzt"
            Code(10);
            Next();
        },
        [&] {
            Expect(made && made->collective_count > 1, "the collectives adopted now are the check's");
            Code(CODE_GENERATE);
            Code(2);
            Code(10);  // the proposal: stored as a rule
            Next();
        },
        [&] {
            Expect(made && made->generation_rule_count == 1, "the generation stored as a rule");
            Code(CODE_TEST_CHECKS);  // Run_Check_Tests in its dialog
            Close_Window();
            Code(CODE_END_CHECKS);
        },
    };
    next_step = 0;
    Code(1);  // without checks the settings sheet opens first: its OK
    Next();
    Check_Manager_Args args = Default_Check_Manager_Args();
    Expect(Manage_Checks(&args) == 1, "the check manager ends with its end button");
    Expect(next_step == steps.size(), "every step of the check manager's script ran");
    Expect(Queue_Size() == 0, "the check manager's script was used up");
}

// --- 3. A factor set ---------------------------------------------------------------

Load_Case_Factor_Record *Run_Factor_Set()
{
    Fill_Work_Lists(0);
    const int x1 = NPIXEL_X / 2 - 225, y1 = NPIXEL_Y / 2 - 220;
    auto view_point = [&](int x, int y) { Click(x1 + 12 + x, y1 + 63 + y); };
    const int row_y = 84 + 18;  // the second load case
    view_point(35 - 15, row_y - 5);  // activated: 1.00 x 1.00
    Type_At(x1 + 12 + 232 + 5, y1 + 63 + row_y - 4, "0.7");
    Type_At(x1 + 12 + 292 + 5, y1 + 63 + row_y - 4, "1.5");
    Code(1);
    Load_Case_Factor_Record *r = Edit_Load_Case_Factors("Faktoren Lager 1", nullptr);
    Expect(r && r->count == 1 && std::fabs(r->rows[0].product - 1.05) < 1e-12,
           "the factor set: one load case, 0.7 x 1.5 = 1.05");
    Expect(Queue_Size() == 0, "the factor set's script was used up");
    return r;
}

// --- 5. The model file ---------------------------------------------------------------

std::string Model_Bytes(const Load_Case_Factor_Record *factors)
{
    char *data = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&data, &size);
    if (!f)
        return std::string();
    Action_Manager_Settings actions_state{};
    Check_Manager_Settings checks_state{};
    Write_Actions_Block(f);
    actions::Write_Manager_Args(f, nullptr);
    Get_Manager_Settings(&actions_state);
    Write_Manager_State(f, &actions_state);
    Write_Checks_Block(f);
    checks::Write_Manager_Args(f, nullptr);
    Get_Check_Manager_Settings(&checks_state);
    Write_Check_Manager_State(f, &checks_state);
    std::fprintf(f, "\nFAKTOREN-LAGER\n");
    Write_Load_Case_Factors(f, factors);
    std::fclose(f);
    std::string bytes(data, size);
    std::free(data);
    return bytes;
}

// Reads every block of the model file; the refusals in one box, and each
// printed.  The factor rows follow their keyword line.
Load_Case_Factor_Record *Read_Model(const std::string &path, Load_Case_Factor_Record *factors,
                                    std::vector<Block_Refusal> *refusals)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return factors;
    Read_Actions_Block(f);
    refusals->push_back(Actions_File_Refusal(ACTIONS_FILE_STRUCTURE));
    Free_Manager_Args(actions::Read_Manager_Args(f));
    refusals->push_back(Actions_File_Refusal(ACTIONS_FILE_ARGS));
    Action_Manager_Settings actions_state{};
    Get_Manager_Settings(&actions_state);
    if (Read_Manager_State(f, &actions_state))
        Set_Manager_Settings(&actions_state);
    refusals->push_back(Actions_File_Refusal(ACTIONS_FILE_STATE));
    Read_Checks_Block(f);
    refusals->push_back(Checks_Block_Refusal());
    Free_If_Set(checks::Read_Manager_Args(f));
    refusals->push_back(Check_Manager_Block_Refusal(CHECK_MANAGER_ARGS_BLOCK));
    Check_Manager_Settings checks_state{};
    Get_Check_Manager_Settings(&checks_state);
    if (Read_Check_Manager_State(f, &checks_state))
        Set_Check_Manager_Settings(&checks_state);
    refusals->push_back(Check_Manager_Block_Refusal(CHECK_MANAGER_STATE_BLOCK));
    if (Keyword_Line("FAKTOREN-LAGER", f, nullptr)) {
        factors = Read_Load_Case_Factors(f, factors);
        refusals->push_back(Load_Case_Factors_Refusal());
    }
    std::fclose(f);
    Show_Block_Refusals(*refusals);
    for (const Block_Refusal &r : *refusals)
        for (const std::string &line : Block_Refusal_Lines(r))
            std::printf("Testhost: %s\n", line.c_str());
    return factors;
}

Load_Case_Factor_Record *Round_Trip_Model(const std::string &out, Load_Case_Factor_Record *factors)
{
    const std::string first = Model_Bytes(factors);
    Expect(Write_File(out + "/model_dialogs.txt", first), "the second model file is written");
    const int checks_before = checks::Count_Checks(), actions_before = Actions.count;
    Release_Check_Framework();
    Free_All_Action_Objects();
    Free_Load_Case_Factors(factors);
    factors = nullptr;
    Read_Check_Catalogue();
    std::vector<Block_Refusal> refusals;
    factors = Read_Model(out + "/model_dialogs.txt", factors, &refusals);
    for (const Block_Refusal &r : refusals)
        Expect(!r.refused, "no block of the model file refused: " + r.block + " " + r.reason);
    Expect(checks::Count_Checks() == checks_before && Actions.count == actions_before,
           "the checks and actions read back");
    const std::string again = Model_Bytes(factors);
    Expect(Write_File(out + "/model_dialogs_again.txt", again), "the second model file is written again");
    Expect(again == first, "the second model file written again is byte-equal");

    // A damaged copy: a factor of the design checks' block made "nan".  The
    // block is refused with its line in one box, the checks in force stay,
    // the rest of the file is read, and the next save writes the refused
    // block back as it was read.
    std::string damaged = first;
    const size_t block = damaged.find("NACHWEISE-2003");
    const size_t at = damaged.find(" 1.000000", block);
    Expect(block != std::string::npos && at != std::string::npos, "a factor in the checks block to damage");
    if (block == std::string::npos || at == std::string::npos)
        return factors;
    damaged.replace(at, 9, " nan");
    Expect(Write_File(out + "/model_damaged.txt", damaged), "the damaged model file is written");
    refusals.clear();
    factors = Read_Model(out + "/model_damaged.txt", factors, &refusals);
    int refused = 0;
    for (const Block_Refusal &r : refusals)
        refused += r.refused;
    Expect(refused == 1 && Checks_Block_Refusal().refused && Checks_Block_Refusal().line > 0,
           "the damaged checks block refused with its line, nothing else");
    Expect(checks::Count_Checks() == checks_before, "the checks in force stay");
    Expect(Model_Bytes(factors) == damaged, "the refused block is written back as it was read");
    Forget_Kept_Checks_Block();
    Expect(Model_Bytes(factors) == first, "the checks in force written once the kept block is dropped");
    return factors;
}

// --- 6. The calculation input ---------------------------------------------------------

void Check_Calc_Input(const std::string &out)
{
    const std::string path = out + "/nachweise_dialogs.txt";
    FILE *f = std::fopen(path.c_str(), "wb");
    Expect(f && Write_Checks_Calc_Input_Default(f, 1, 1) == 1, "the second calculation input is written whole");
    if (f)
        std::fclose(f);
    // The kernel's rule: one head line per check, "number type R C N 'name' G /".
    const std::string input = Read_File(path);
    int heads = 0;
    for (size_t at = input.find("\n "); at != std::string::npos; at = input.find("\n ", at + 1)) {
        const size_t end = input.find('\n', at + 1);
        const std::string line = input.substr(at + 1, end - at - 1);
        if (line.find('\'') != std::string::npos && line.rfind("    ", 0) != 0)
            heads++;
    }
    Expect(heads == checks::Count_Checks(), "the kernel finds one head line per check: " + std::to_string(heads));
    Expect(input.find("nicht vollständig") == std::string::npos, "every generation complete");
}

// --- 7. The export blocks --------------------------------------------------------------

void Check_Export_Blocks(const std::string &out)
{
    auto write = [](FILE *f, const std::vector<Export_Object *> &objects) {
        Write_Export_Section_Tag(f, EXPORT_SECTION_HEADER);
        Write_Export_Header_Object(f, nullptr);
        Write_Export_Section_Tag(f, EXPORT_SECTION_ACTIONS_CHECKS);
        for (const Export_Object *o : objects)
            Write_Export_Object(f, o);
        Write_Export_End_Object(f, static_cast<int>(objects.size()) + 1);
    };
    std::vector<Export_Object *> objects;
    for (Action_Record *a = Actions.first; a; a = a->next) {
        Export_Object *o = New_Export_Object(3, a->number, a->host_key, Trimmed(a->name).c_str(), 1, nullptr);
        const int ints[2] = {a->number, a->type_code};
        const double doubles[1] = {0.3625};
        if (o)
            Set_Param_Values(&o->params, ints, nullptr, 2, nullptr, doubles, nullptr, 1, nullptr, nullptr, nullptr, 0,
                             nullptr);
        objects.push_back(o);
    }
    const std::string path = out + "/export.txt";
    FILE *f = std::fopen(path.c_str(), "w+b");
    if (!f) {
        Expect(false, "the export file");
        return;
    }
    write(f, objects);
    for (Export_Object *o : objects)
        Free_Export_Object(o);
    objects.clear();
    // Read back: the header object, then the objects of the section up to the end object.
    std::rewind(f);
    Expect(Find_Export_Section(f, EXPORT_SECTION_HEADER, 1) == 1, "the header section");
    Export_Object *header = Read_Export_Header_Object(f);
    Expect(header != nullptr, "the header object reads back");
    Free_Export_Object(header);
    Expect(Find_Export_Section(f, EXPORT_SECTION_ACTIONS_CHECKS, 0) == 1, "the actions and checks section");
    for (Export_Object *o; (o = Read_Export_Object(f));) {
        if (o->header.type == 1) {  // the end object
            Free_Export_Object(o);
            break;
        }
        objects.push_back(o);
    }
    const std::string first = Read_File(path);
    std::fclose(f);
    Expect(static_cast<int>(objects.size()) == Actions.count, "one export object per action read back");
    Expect(!objects.empty() && Get_Param_Double(&objects[0]->params, 0) == 0.3625, "a double read back whole");
    f = std::fopen((out + "/export_again.txt").c_str(), "w+b");
    if (f) {
        write(f, objects);
        std::fclose(f);
    }
    Expect(Read_File(out + "/export_again.txt") == first, "the export blocks written again are byte-equal");
    for (Export_Object *o : objects)
        Free_Export_Object(o);
}

// --- 8. The force-set import --------------------------------------------------------------

void Check_Force_Set_Import(const std::string &out)
{
    const std::string exec = out + "/exec", temp = out + "/temp";
    fs::create_directories(temp);
    std::error_code error;
    fs::copy_file(std::string(WALL_BINARY_DIR) + "/force_set_stub", exec + "/Selvix.exe",
                  fs::copy_options::overwrite_existing, error);
    chmod((exec + "/Selvix.exe").c_str(), 0755);
    setenv("TEMP", temp.c_str(), 1);
    Component_Choice c{};
    std::snprintf(c.component_name, sizeof c.component_name, "%s", "Träger");
    std::snprintf(c.component_path, sizeof c.component_path, "%s/Bauteil 7", out.c_str());
    Expect(Write_File(std::string(c.component_path) + ".EX2", "versioned 2 8\n"), "the component file");
    Expect(Import_Force_Sets_Versioned(&c, 0, 0, 0, 0) == 2, "two force sets imported through the stub tool");
    float values[8] = {};
    Expect(Get_Force_Set_Values(1, values, 8) == 1 && values[0] == 100.5f && values[7] == 107.5f,
           "the values of the second set (the stub's 100.5 .. 107.5)");
    Free_Force_Set_Import();
}

// A script that runs out inside a sheet ends the run as a close request:
// for the host that is a failure, not an end.
void Scripts_Ran_Out()
{
    std::fprintf(stderr, "test host: the scripted events ran out inside a sheet\n");
    std::fflush(stderr);
    std::_Exit(1);
}

void Copy_Pictures(const std::string &out)
{
    const std::string from = std::string(WALL_SOURCE_DIR) + "/data/private";
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(from, error))
        if (entry.path().extension() == ".bmp")
            fs::copy_file(entry.path(), out + "/private/" + entry.path().filename().string(),
                          fs::copy_options::overwrite_existing, error);
}

}  // namespace

int Run_Host_Dialogs(const std::string &out)
{
    failures = 0;
    Copy_Pictures(out);
    Init_Grafik_Mode();
    QVSSetCloseFct(Scripts_Ran_Out);
    Release_Check_Framework();
    Free_All_Action_Objects();
    Free_Work_Lists();
    Reset_Check_Settings();  // the feature flags and settings at their start values
    Read_Check_Catalogue();
    Init_Check_Object_List(3, 2);  // the bars of the catalogue's first object kind
    Add_Check_Object(3, 11, "Stütze links");
    Add_Check_Object(3, 12, "Stütze rechts");

    Run_Action_Manager();
    Run_Check_Manager();
    Load_Case_Factor_Record *factors = Run_Factor_Set();
    FILE *listing = std::fopen((out + "/listing_dialogs.txt").c_str(), "w+b");
    if (listing) {
        List_Load_Structure(listing);
        List_Checks(listing);
        List_Used_NAD_Groups(listing);  // the annex groups the checks use
        Expect(std::fclose(listing) == 0, "the second listing is written");
    }
    Expect(!Read_File(out + "/listing_dialogs.txt").empty(), "the second listing holds the structure and checks");
    // A bridge category's factors for a check type with no rule set of its
    // own: the national annex's (here none: all four stay).
    double psi_dom = -1, psi_sub = -1, gamma_sup = -1, gamma_inf = -1;
    const int options[CHECK_OPTION_SLOTS] = {};
    Get_Bridge_Category_Factors(201, 101, options, &psi_dom, &psi_sub, &gamma_sup, &gamma_inf);
    factors = Round_Trip_Model(out, factors);
    Check_Calc_Input(out);
    Check_Export_Blocks(out);
    Check_Force_Set_Import(out);

    Free_Load_Case_Factors(factors);
    Release_Check_Framework();
    Free_All_Action_Objects();
    Free_Work_Lists();
    return failures;
}
