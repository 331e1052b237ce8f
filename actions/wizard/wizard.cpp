// The load-structuring wizard's table, pages and shared builder steps
// (actions/wizard/wizard.h).
#include "actions/wizard/wizard.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "actions/manager/action_tree.h"
#include "actions/wizard/bridge_schemes.h"
#include "actions/wizard/scheme_buildings.h"
#include "actions/wizard/scheme_steel.h"
#include "common/text_file.h"
#include "dialog/view.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"

// Runs a two-page dialog that lets the user pick a load scheme and fill in its inputs, then calls
// that scheme's builder and refreshes the action tree. Registration copies names and callbacks
// into the scheme table; the first page offers the usable entries, and the second hands its view
// to the chosen entry's page callback. The rest is a toolkit for those callbacks: count fields,
// clamping, and steps that create numbered records. The steps share running counters and a failure
// flag, which Wizard_Build_Start must reset before a build creates anything.
Wizard_Scheme Wizard_Schemes[WIZARD_SCHEME_COUNT] = {
    {" ", nullptr, nullptr}, {" ", nullptr, nullptr}, {" ", nullptr, nullptr}, {" ", nullptr, nullptr},
    {" ", nullptr, nullptr}, {" ", nullptr, nullptr}, {" ", nullptr, nullptr}, {" ", nullptr, nullptr},
    {" ", nullptr, nullptr}, {" ", nullptr, nullptr},
};

namespace {

// The framework's eight schemes, entry by entry (the bridge schemes'
// pages and builders: actions/wizard/bridge_schemes.h).
struct Registration {
    const char *name;
    Wizard_Page_Callback page;
    Wizard_Builder builder;
};
// The position here is the index in Wizard_Schemes, and Draw_Description picks its text by that
// index (0 and 2), so reordering the rows would put descriptions under the wrong scheme.
const Registration registrations[8] = {
    {"DIN 1055-100 / Eurocode", Page_Scheme_Buildings, Build_Scheme_Buildings},
    {"Straßenbrücken (EC1/FB101)", Page_Scheme_Road_Bridges_EC, Build_Scheme_Road_Bridges_EC},
    {"Stahlbau nach DIN 18800", Page_Scheme_Steel_DIN18800, Build_Scheme_Steel_DIN18800},
    {"Eisenbahnbrücken (EC1/FB101)", Page_Scheme_Rail_Bridges_EC, Build_Scheme_Rail_Bridges_EC},
    {"Straßenbrücken (DIN 1072)", Page_Scheme_Road_Bridges_Din1072, Build_Scheme_Road_Bridges_Din1072},
    {"Gehwegbrücken (DIN 1072)", Page_Scheme_Footbridges_Din1072, Build_Scheme_Footbridges_Din1072},
    {"Gehwegbrücken (EC1/FB101)", Page_Scheme_Footbridges_EC, Build_Scheme_Footbridges_EC},
    {"Eisenbahnbrücken (DIN 1072)", Page_Scheme_Rail_Bridges_Din1072, Build_Scheme_Rail_Bridges_Din1072},
};
// Not cleared by Reset_Wizard: later runs call the registration again, and this keeps them from
// writing the table entries anew.
bool registered[8] = {};

void Register(int entry)
{
    assert(entry >= 1 && entry <= 8);
    if (registered[entry - 1])
        return;
    registered[entry - 1] = true;
    Wizard_Scheme &s = Wizard_Schemes[entry - 1];
    Copy_Text_Fitted(registrations[entry - 1].name, s.name, WIZARD_NAME_SIZE, 0);
    s.page = registrations[entry - 1].page;
    s.builder = registrations[entry - 1].builder;
}

// The codes with which Edit_Prop_Sheet returns. CODE_NEXT serves both "weiter" on the first page
// and "fertig" on the second; CODE_VIEW and CODE_CHOICE do not close a page, they only give its
// loop a turn.
enum { CODE_CANCEL = 1, CODE_NEXT = 2, CODE_BACK = 3, CODE_VIEW = 4, CODE_CHOICE = 10 };

// An index into Wizard_Schemes, not a line of the choice list; the two differ as soon as an
// earlier entry is not offered. It outlives a run of the wizard.
int current_scheme = -1;
// Negative until the first run puts the sheet at the middle of the screen. Later the centre
// follows the sheet, so both pages and later runs open where it last stood.
int centre_x = -1, centre_y = -1;

// The builders' running state.
int group_counter = 0;
// These counters hold the last number given, not the next: the steps increment before use, so the
// first record of a build gets 1.
int next_load_case_number = 0;
int next_imperfection_number = 0;
int next_action_number = 0;
// A constructor of the action manager failed in this build (it has shown
// its box): the build creates nothing more, so that no load case is left
// without its action or folder.
bool build_failed = false;

// The record a constructor made; NULL marks the build failed.
template <typename Record>
Record *Made(Record *record)
{
    // The flag stays set until the next Wizard_Build_Start, so one failure stops all later
    // creation steps of the build.
    if (!record)
        build_failed = true;
    return record;
}

// The sheet's rectangle around the stored centre, moved onto the screen;
// the centre follows the move.
void Sheet_Rectangle(int *x1, int *y1, int *x2, int *y2)
{
    *x1 = centre_x - 166;
    *y1 = centre_y - 210;
    *x2 = centre_x + 165;
    *y2 = centre_y + 210;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
    // Only the top left corner is read back, with the same offsets as above. If a centre of 100
    // gave a left edge of -66 and the sheet was moved to 0, the centre becomes 166.
    centre_x = *x1 + 166;
    centre_y = *y1 + 210;
}

int Cancel_Button(int x, int y)
{
    const int b = Add_Single_Button_to_PS(x, y, 1, CODE_CANCEL, 0, "abbrechen");
    Set_TextStyle_of_Button_PS(b, 1, 1, Nearest_Color_Index(255, 0, 0), GetQVSColor(-5));
    return b;
}

void Draw_Description(int x1, int y1, int scheme)
{
    static const char *const buildings[] = {
        "Für Stahlbetonbauten oder gemischte Systeme",     "mit Stahlbetonanteilen, die nach DIN 1055-100",
        "oder Eurocode überlagert werden müssen. Auch",    "für Stahlbaukonstruktionen gemäß DIN 18800,",
        "die nach DIN 1055-100 überlagert werden sollen.",
    };
    static const char *const steel[] = {
        "Für Stahlkonstruktionen gemäß DIN 18800, die",
        "nach den Regeln der DIN 18800 überlagert wer-",
        "den sollen. Auch für Holzbauten und gemischte",
        "Systeme ohne Stahlbetontragglieder.",
    };
    pxFgc(MENUE_CI);
    // Wipes the previous description first, since the texts differ in length. The five lines of
    // the longest one start at 230 and end at 290, inside the wiped band from 210 to 310. A scheme
    // without a text leaves the band empty.
    pxRect(x1 + 5, y1 + 210, x1 + 327, y1 + 310);
    const char *const *lines = nullptr;
    int n = 0;
    if (scheme == 0) {
        lines = buildings;
        n = 5;
    } else if (scheme == 2) {
        lines = steel;
        n = 4;
    }
    Pop_RFont(RFONT_NORMAL);
    pxFgc(BLACK_CI);
    for (int i = 0; i < n; ++i)
        pxText(x1 + 30, y1 + 230 + 15 * i, lines[i], -1);
    Push_RFont();
}

// The table entry shown on the given line of the choice list; -1 for none.
int Offered_At(int line)
{
    int n = 0;
    for (int i = 0; i < WIZARD_SCHEME_COUNT; ++i) {
        if (!Wizard_Scheme_Offered(i))
            continue;
        if (n == line)
            return i;
        ++n;
    }
    return -1;
}

// The first page; its closing code (1 "abbrechen", 2 "weiter").
int First_Page()
{
    const int saved = pxBuff(-1);
    int x1, y1, x2, y2;
    Sheet_Rectangle(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Assistent zur Laststrukturierung", 8, 1);
    static const struct {
        int x, y;
        const char *text;
    } intro[] = {
        {45, 66, "Es sind zur Zeit weder Einwirkungen noch"},
        {51, 82, "Lastfälle definiert. Dieser Assistent will"},
        {45, 98, "Ihnen dabei helfen, aus wenigen Angaben"},
        {51, 114, "eine Grundstruktur für die Belastung zu"},
        {54, 130, "generieren. Diese Struktur kann später"},
        {71, 146, "nach Belieben verändert werden."},
        {55, 180, "Wählen Sie ein Lastschema"},
    };
    for (const auto &t : intro)
        Draw_Funny_Text_to_PS(x1 + t.x, y1 + t.y, t.text, 0x1000, 2);
    // The layer's lists do not drop down: the chosen line of 26 characters
    // with step buttons, so the description below stays free.  A step ends
    // the wait with the list's code, so the description follows the choice.
    const int list = Add_Stringlist_to_PS(x1 + 45, y1 + 187, 1, 26, CODE_CHOICE, &Wizard_Choice);
    Add_SingleStep_to_Stringlist(list);
    for (int i = 0; i < WIZARD_SCHEME_COUNT; ++i)
        if (Wizard_Scheme_Offered(i))
            Fill_Stringlist_of_PS(list, BLACK_CI, Wizard_Schemes[i].name);
    Cancel_Button(x1 + 44, y1 + 371);
    const int next = Add_Single_Button_to_PS(x1 + 196, y1 + 371, 1, CODE_NEXT, 0, "weiter   ");
    Set_TextStyle_of_Button_PS(next, 1, 1, GetQVSColor(-7), GetQVSColor(-5));
    Activate_Prop_Sheet();
    pxBuff(saved);
    int dx = 0, dy = 0;
    // The displacement is needed twice: the description is drawn straight onto the screen and must
    // be shifted with the sheet, and the stored centre takes it over when the page closes.
    Prop_Sheet_Displacement(&dx, &dy);
    int code = 0;
    while (code != CODE_CANCEL && code != CODE_NEXT) {
        // Drawn before each wait, so the text is there at the start and is renewed after a step in
        // the list has ended the previous wait.
        Draw_Description(x1 + dx, y1 + dy, Offered_At(Wizard_Choice));
        code = Edit_Prop_Sheet();
    }
    centre_x += dx;
    centre_y += dy;
    Undefine_Prop_Sheet();
    return code;
}

// The second page of the current scheme; its closing code (1 "abbrechen",
// 2 "fertig", 3 "zurück").
int Second_Page()
{
    // Needs a valid index; the caller goes back to the first page while current_scheme is still
    // negative.
    const Wizard_Scheme &scheme = Wizard_Schemes[current_scheme];
    const int saved = pxBuff(-1);
    int x1, y1, x2, y2;
    Sheet_Rectangle(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Assistent zur Laststrukturierung", 8, 1);
    // Events over the view end Edit_Prop_Sheet with CODE_VIEW, and the loop below then passes them
    // on to the view.
    Add_Escape_Area_to_PS(x1 + 24, y1 + 53, x1 + 300, y1 + 363, 1, CODE_VIEW);
    const int view = View_Create(x1 + 24, y1 + 53, x1 + 320, y1 + 363, 0, 1);
    scheme.page(view, 1);
    Cancel_Button(x1 + 23, y1 + 378);
    const int done = Add_Single_Button_to_PS(x1 + 217, y1 + 378, 1, CODE_NEXT, 0, "fertig   ");
    Set_TextStyle_of_Button_PS(done, 1, 1, GetQVSColor(-7), GetQVSColor(-5));
    const int back = Add_Single_Button_to_PS(x1 + 120, y1 + 378, 1, CODE_BACK, 0, "zurück   ");
    Set_TextStyle_of_Button_PS(back, 1, 1, Nearest_Color_Index(0, 131, 255), GetQVSColor(-5));
    Activate_Prop_Sheet();
    View_Finish(view);
    pxBuff(saved);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int code = 0;
    while (code != CODE_CANCEL && code != CODE_NEXT && code != CODE_BACK) {
        code = Edit_Prop_Sheet();
        if (code == CODE_VIEW) {
            // The view must handle the event first, because it changes the input variables bound
            // to its fields. Only then can the page callback see whether a shaping input changed
            // and rebuild itself.
            View_Handle_Events(view);
            scheme.page(view, 0);
        }
    }
    centre_x += dx;
    centre_y += dy;
    View_Destroy(view);
    Undefine_Prop_Sheet();
    return code;
}

}  // namespace

void Register_Wizard_Scheme_1() { Register(1); }
void Register_Wizard_Scheme_2() { Register(2); }
void Register_Wizard_Scheme_3() { Register(3); }
void Register_Wizard_Scheme_4() { Register(4); }
void Register_Wizard_Scheme_5() { Register(5); }
void Register_Wizard_Scheme_6() { Register(6); }
void Register_Wizard_Scheme_7() { Register(7); }
void Register_Wizard_Scheme_8() { Register(8); }

// The range test comes first, so any index may be passed. Entries not registered have no page and
// are refused even when their enable flag is set.
int Wizard_Scheme_Offered(int index)
{
    return index >= 0 && index < WIZARD_SCHEME_COUNT && Wizard_Scheme_Enabled[index] != 0 &&
           Wizard_Schemes[index].page != nullptr;
}

int Wizard_Current_Scheme() { return current_scheme; }

void Run_Load_Structure_Wizard()
{
    Register_Wizard_Scheme_1();
    Register_Wizard_Scheme_2();
    Register_Wizard_Scheme_3();
    Register_Wizard_Scheme_4();
    Register_Wizard_Scheme_5();
    Register_Wizard_Scheme_6();
    Register_Wizard_Scheme_7();
    Register_Wizard_Scheme_8();
    if (Offered_At(0) < 0)
        return;
    if (centre_x < 0) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
    for (;;) {
        const int first = First_Page();
        const int chosen = Offered_At(Wizard_Choice);
        // Stored before the cancel test, so leaving with "abbrechen" also records the scheme last
        // selected. A choice outside the list leaves the earlier scheme in place.
        if (chosen >= 0)
            current_scheme = chosen;
        if (first == CODE_CANCEL)
            return;
        // A choice outside the list with no scheme chosen before: the
        // first page comes again rather than a page of no scheme.
        if (current_scheme < 0)
            continue;
        // "zurück" matches neither test below, so the loop shows the first page again; the inputs
        // stay as typed, since they live in the scheme's own variables.
        const int second = Second_Page();
        if (second == CODE_CANCEL)
            return;
        if (second == CODE_NEXT) {
            if (Wizard_Schemes[current_scheme].builder)
                Wizard_Schemes[current_scheme].builder();
            // The tree is rebuilt from the records before it is redrawn, and the redraw is left
            // out when there is no tree view.
            Rebuild_Action_Tree(0);
            if (Action_Tree_View)
                redrawTreeView(Action_Tree_View);
            return;
        }
    }
}

// --- Shared builder steps ----------------------------------------------------

void Wizard_Build_Start()
{
    Action_Key_Counter = 0;
    Load_Case_Key_Counter = 0;
    group_counter = 0;
    next_action_number = 0;
    next_load_case_number = 0;
    next_imperfection_number = 0;
    // The only place that clears the flag, so a failure in one build does not block the next.
    build_failed = false;
}

int Wizard_Groups_Fit(int groups)
{
    // Only compares and reserves nothing; the groups are taken one by one in Wizard_Open_Group.
    // With 8 of the ten open, 2 more fit and 3 do not.
    if (group_counter + groups <= GROUP_COUNT)
        return 1;
    Init_Message();
    Set_Message_Title("Laststrukturierung");
    Fill_Message("Das Lastschema braucht mehr als zehn");
    Fill_Message("Alternativgruppen (A bis J).");
    Fill_Message("Es wurde nichts erzeugt.");
    Draw_Message();
    return 0;
}

int Wizard_Open_Group(const char *name)
{
    if (group_counter >= GROUP_COUNT)
        return 0;
    ++group_counter;
    // Names are stored from index 0 while letters count from 1: the first group is named at index
    // 0 and returned as 1. This leaves 0 free to mean "no group", which Wizard_New_Load_Case
    // treats as additive.
    Set_Group_Name(group_counter - 1, Pad_Text(name, GROUP_NAME_WIDTH));
    return group_counter;
}

Action_Record *Wizard_New_Action(const char *name, int type_code, int category)
{
    // After a failure the constructor is not even called, so its message box does not come up
    // again. The return below comes before the counters, so a failed record uses up no key or
    // number.
    Action_Record *a = build_failed ? nullptr : Made(New_Action());
    if (!a)
        return nullptr;
    Set_Padded_Name(a->name, ACTION_NAME_WIDTH, name);
    a->host_key = ++Action_Key_Counter;
    a->number = ++next_action_number;
    a->type_code = type_code;
    a->psi_category = category;
    a->tree_flags = TREE_ITEM_OPEN;
    a->tree_item = nullptr;
    return a;
}

Load_Case_Folder_Record *Wizard_New_Folder(Action_Record *action, const char *name, int kind, int bridge_type,
                                           Load_Case_Folder_Record *parent)
{
    // If creating the action failed, build_failed is already set and no folder is made, so
    // builders can pass the action on without testing it.
    Load_Case_Folder_Record *f = build_failed ? nullptr : Made(New_Load_Case_Folder());
    if (!f)
        return nullptr;
    Set_Padded_Name(f->name, FOLDER_NAME_WIDTH, name);
    f->kind = kind;
    f->bridge_type = bridge_type;
    f->action = action;
    f->parent = parent;
    f->tree_flags = TREE_ITEM_OPEN;
    f->tree_item = nullptr;
    return f;
}

Load_Case_Record *Wizard_New_Load_Case(Action_Record *action, Load_Case_Folder_Record *folder, const char *name,
                                       int letter)
{
    Load_Case_Record *c = build_failed ? nullptr : Made(New_Load_Case());
    if (!c)
        return nullptr;
    Set_Padded_Name(c->name, ACTION_NAME_WIDTH, name);
    c->host_key = ++Load_Case_Key_Counter;
    c->number = ++next_load_case_number;
    c->action = action;
    c->folder = folder;
    // Additive cases carry letter group 1 as well, the same value as the first alternative group,
    // so only group_mode tells them apart. Letter 3 gives the alternative mode in group 3; letter
    // 0 gives the additive mode with group 1.
    c->group_mode = letter > 0 ? GROUP_ALTERNATIVE : GROUP_ADDITIVE;
    c->letter_group = letter > 0 ? letter : 1;
    c->tree_item = nullptr;
    return c;
}

Imperfection_Record *Wizard_New_Imperfection(const char *name)
{
    Imperfection_Record *m = build_failed ? nullptr : Made(New_Imperfection());
    if (!m)
        return nullptr;
    Set_Padded_Name(m->name, ACTION_NAME_WIDTH, name);
    // Number and key can drift apart: the number starts again at 1 in each build, while the key
    // continues. With the key counter at 2, the first imperfection of a new build gets number 1
    // and key 3.
    m->number = ++next_imperfection_number;
    m->host_key = ++Imperfection_Key_Counter;
    m->imperfection_type = IMPERFECTION_MANUAL;
    m->row_count = 0;
    m->rows = nullptr;
    m->eigenmode = 1;
    m->host_value = 1;
    m->extra_eccentricity = 0.0;
    m->creep_coefficient = 2.5;
    m->tree_item = nullptr;
    return m;
}

void Wizard_Build_End(int display_rule) { display_norm = display_rule; }

int Wizard_Text_Width(const char *text, int n)
{
    Pop_RFont(RFONT_NORMAL);
    const int width = Text_Prefix_Width(text, n);
    Push_RFont();
    return width;
}

int Wizard_Count(double *typed, int limit)
{
    assert(limit >= 0);
    int n = 0;
    // The limit is compared before rounding, so a huge value is never converted to int. With limit
    // 999, 1e6 gives 999, 2.6 gives 3, and 0.4 or -3 gives 0. Infinity is not finite and gives 0,
    // not the limit.
    if (std::isfinite(*typed) && *typed > 0)
        n = *typed >= limit ? limit : static_cast<int>(std::lround(*typed));
    *typed = n;
    return n;
}

void Wizard_Add_Count_Intro(int view)
{
    enum { HEADING = 0x11000, NORMAL = 0x1000 };
    static const char intro[] = "Bitte geben Sie die Anzahl der Lastfälle für die";
    View_Add_Text(view, 7, 25, intro, NORMAL, BLACK_CI, 0);
    // The 20 is the length of "Bitte geben Sie die " with its last space, where the repeated words
    // begin. It must be adapted when the start of the sentence changes.
    View_Add_Text(view, 7 + Wizard_Text_Width(intro, 20), 25, "Anzahl der Lastfälle", HEADING, BLACK_CI, 0);
    View_Add_Text(view, 7, 41, "unterschiedlichen Einwirkungstypen ein.", NORMAL, BLACK_CI, 0);
}

namespace {
int Count_Page_Enabled = 1;
}

void Wizard_Count_Range(double *count, const char *name, double limit)
{
    Set_Float_Input_Range(count, name, 0.0, limit, "");
}

void Wizard_Add_Count_Field(int view, int y, double *count, const char *name)
{
    // Three digits without decimals are enough for the largest count, 999.
    View_Add_Float_Edit(view, 16, y, count, "%3.0f", 0x1000, BLACK_CI, &Count_Page_Enabled);
    Wizard_Count_Range(count, name, WIZARD_COUNT_LIMIT);
}

void Wizard_Add_Alternative_Box(int view, int x, int y, int *value)
{
    View_Add_Checkbox(view, x, y, "alternativ", 0x1000, Nearest_Color_Index(0, 0, 220), value, &Count_Page_Enabled);
}

void Wizard_Plain_Step(int n, const char *action, int type, int category, const char *format, int letter)
{
    // A count of 0 must not leave an empty action behind. Otherwise there is one action with n
    // load cases directly under it: 3 with "Dachlast (%d)" and letter 1 gives "Dachlast (1)" to
    // "Dachlast (3)", all alternatives in group 1.
    if (n <= 0)
        return;
    Action_Record *a = Wizard_New_Action(action, type, category);
    for (int k = 1; k <= n; ++k)
        Wizard_New_Load_Case(a, nullptr, Wizard_Format(format, k).c_str(), letter);
}

bool Wizard_Count_Changed(double *typed, int limit)
{
    const double before = *typed;
    Wizard_Count(typed, limit);
    // A value that is no number equals nothing, not even the 0 that replaced it, so it is reported
    // as changed. 2.4 becomes 2 and is reported too; 12 within its limit is not.
    return !(before == *typed);
}

std::string Wizard_Format(const char *format, int a, int b)
{
    char text[128];
    // The second number is always passed; a format with a single %d ignores it. The format may use
    // only int conversions, at most two. A text longer than 127 bytes is cut, not written past the
    // buffer.
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

void Reset_Wizard()
{
    current_scheme = -1;
    // The negative centre makes the next run start in the middle of the screen again.
    centre_x = centre_y = -1;
    Wizard_Build_Start();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Wizard);
