// The records and lists of the load structure, their constructors, the host
// operations and queries, and the module settings (actions/action_records.h).
#include "actions/action_records.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "actions/host_hooks.h"
#include "actions/list_internal.h"
#include "common/memory.h"
#include "common/text_file.h"
#include "dialog/text_block.h"
#include "platform/gui_library.h"

// The four lists own their records. A New_ function allocates a record and appends it, and the
// matching Delete_ function unlinks and frees it. Load cases point directly at actions and folders
// in the other lists, while hosts name records by host_key, which Find_Key looks up.
Action_List Actions = {};
Folder_List Load_Case_Folders = {};
Load_Case_List Load_Cases = {};
Imperfection_List Imperfections = {};
// The last key given out for each kind. Host_Add_Load_Case raises the counter before using it, so
// its first key is 1, and 0 stays free to mean failure. Deleting a record does not lower the
// counter, so a key is not given out again until Reset_Action_Module.
int Action_Key_Counter = 0, Load_Case_Key_Counter = 0, Imperfection_Key_Counter = 0;
// Each slot starts with a fixed three-character prefix such as "A: ", and the name proper begins
// at offset 3. Group_Name_Text and Set_Group_Name rely on that offset.
char Alternative_Group_Names[GROUP_COUNT][GROUP_SLOT_SIZE];
// This pointer and the three below are borrowed from the lists. The Delete_ functions set them to
// null when they remove the record in question, so they don't outlive it.
Action_Record *Current_Action = nullptr;
Load_Case_Folder_Record *Current_Folder = nullptr;
Load_Case_Record *Current_Load_Case = nullptr;
Imperfection_Record *Current_Imperfection = nullptr;
// Selects the wording of Action_Type_Text. Values outside 0 to 4 are stored as they come and read
// there as 0.
int display_norm = 0;
// 0 means that no imperfections are offered; Imperfections_Offered and Check_Imperfections both
// test for that.
int manager_flags = MANAGER_MANUAL_IMPERFECTIONS | MANAGER_EIGENVALUE_IMPERFECTIONS;
Manager_Module_Settings Manager_Settings;

namespace {

// The flags of the arguments last passed to Set_Args_In_Force, 0 when there are none.
// No_New_Imperfections reads them.
int args_flags_in_force = 0;

// The values are matched to the fields by position, so a field added to or moved within
// Manager_Module_Settings has to be followed here. Both the start of the program and
// Reset_Action_Module copy from this record.
const Manager_Module_Settings kStartSettings = {
    "XEINW_GLOBAL",  0,         0, 0, 0, 0, 0, -1, "", nullptr, -1, -1, -1, -1, -1, -1, GROUP_ADDITIVE, 1,
    FOLDER_ADDITIVE, PSI_OTHER,
};

// Writes the prefix and the end of text into every slot, which also drops any name set before.
void Reset_Group_Names()
{
    for (int i = 0; i < GROUP_COUNT; ++i)
        std::snprintf(Alternative_Group_Names[i], GROUP_SLOT_SIZE, "%c: ", 'A' + i);
}

// Group names, settings and display norm at their start values before any
// call (the arrays of a static record cannot hold a computed text).
struct Start_Values {
    Start_Values()
    {
        Reset_Group_Names();
        Manager_Settings = kStartSettings;
    }
} start_values;

// Only tells the user. The New_ function that ran out of memory then returns null, and its caller
// has to deal with that.
void Allocation_Failed(const char *object_line)
{
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message("Sorry");
    Fill_Message(object_line);
    Draw_Message();
}

// The memory arrives zeroed and no constructor runs. The New_ functions rely on this and set only
// the fields that must not start as 0 or null.
template <class Record>
Record *Allocate(const char *object_line)
{
    auto *record = static_cast<Record *>(Tagged_Calloc(__FILE__, __LINE__, "actions", 1, sizeof(Record)));
    if (!record)
        Allocation_Failed(object_line);
    return record;
}

// Uses the same "actions" tag as Allocate. Delete_Imperfection also sends the rows through here,
// so they must come from the matching tagged allocator.
void Free_Record(void *record) { Tagged_Free(__FILE__, __LINE__, "actions", record); }

// Returns the first record with the key, or null. The return type is taken from the list's first
// pointer, so one template serves all the lists.
template <class List>
auto Find_Key(const List &list, int key) -> decltype(list.first)
{
    for (auto *r = list.first; r; r = r->next)
        if (r->host_key == key)
            return r;
    return nullptr;
}

// "%d: %s" with the trimmed name, cut to the label field.
template <class Record>
const char *Fill_Label(Record *r)
{
    // The text lives in the record, so the returned pointer stays usable until the record is
    // deleted, and its content until the label is filled again.
    std::snprintf(r->label, sizeof r->label, "%d: %s", r->number, Trim_Blanks(r->name));
    return r->label;
}

}  // namespace

// The values go to the fields by position, so the order of the fields in Action_Manager_Args must
// match this list.
Action_Manager_Args Default_Manager_Args()
{
    return Action_Manager_Args{0, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
}

// --- Constructors ------------------------------------------------------------

Action_Record *New_Action()
{
    auto *a = Allocate<Action_Record>("Einwirkung kann nicht erzeugt werden");
    if (!a)
        return nullptr;
    a->fatigue_flag = 1;
    // Leaves the duration class to the program: Derive_Duration_Classes overwrites the value below
    // from the type and category until this flag is cleared.
    a->duration_auto = 1;
    // The count is read before the new record is appended. The first action of an empty list
    // becomes permanent and the later ones medium; appending first would make even the first one
    // medium.
    a->duration_class = Actions.count == 0 ? DURATION_PERMANENT : DURATION_MEDIUM;
    List_Append(Actions, a);
    return a;
}

// Creates an additive folder. The ordinal is not given here, and Folder_By_Ordinal can't find a
// folder whose ordinal is still 0.
Load_Case_Folder_Record *New_Load_Case_Folder()
{
    auto *f = Allocate<Load_Case_Folder_Record>("Ordner kann nicht erzeugt werden");
    if (!f)
        return nullptr;
    f->kind = FOLDER_ADDITIVE;
    List_Append(Load_Case_Folders, f);
    return f;
}

// Sets neither key, number nor name; Host_Add_Load_Case shows what a complete load case needs. The
// host's data is fetched before the record enters the list.
Load_Case_Record *New_Load_Case()
{
    auto *c = Allocate<Load_Case_Record>("Lastfall kann nicht erzeugt werden");
    if (!c)
        return nullptr;
    c->host_data = Call_Load_Case_Data_Hook();
    List_Append(Load_Cases, c);
    return c;
}

// Works like New_Load_Case, but with the imperfection hook. The record starts without rows, which
// Check_Imperfections reports for the eigenvalue type.
Imperfection_Record *New_Imperfection()
{
    auto *m = Allocate<Imperfection_Record>("Imperfektion kann nicht erzeugt werden");
    if (!m)
        return nullptr;
    m->host_data = Call_Imperfection_Data_Hook();
    List_Append(Imperfections, m);
    return m;
}

// The record owns its annotation and its host data, so both are released before the record that
// holds the pointers. The current key in Manager_Settings is not touched here;
// Host_Release_Load_Case takes care of it. Null is accepted.
void Delete_Load_Case(Load_Case_Record *c)
{
    if (!c)
        return;
    if (Current_Load_Case == c)
        Current_Load_Case = nullptr;
    List_Unlink(Load_Cases, c);
    Free_Text(c->annotation);
    Call_Load_Case_Free_Hook(c->host_data);
    Free_Record(c);
}

// Releases the rows as well, and before the record itself, because the pointer to them is read
// from it.
void Delete_Imperfection(Imperfection_Record *m)
{
    if (!m)
        return;
    if (Current_Imperfection == m)
        Current_Imperfection = nullptr;
    List_Unlink(Imperfections, m);
    Free_Text(m->annotation);
    Call_Imperfection_Free_Hook(m->host_data);
    Free_Record(m->rows);
    Free_Record(m);
}

// Load cases in the folder keep their pointer to it, so a caller must detach or delete them first.
void Delete_Folder(Load_Case_Folder_Record *f)
{
    if (!f)
        return;
    if (Current_Folder == f)
        Current_Folder = nullptr;
    List_Unlink(Load_Case_Folders, f);
    Free_Text(f->annotation);
    Free_Record(f);
}

// As with folders, load cases assigned to the action are not changed. Their action pointer must be
// cleared or redirected before this call.
void Delete_Action(Action_Record *a)
{
    if (!a)
        return;
    if (Current_Action == a)
        Current_Action = nullptr;
    List_Unlink(Actions, a);
    Free_Text(a->annotation);
    Free_Record(a);
}

// --- Host operations -----------------------------------------------------------

int Host_Add_Load_Case(int action_index, const char *name, int pattern_count)
{
    int highest = 0;
    // The new number is one above the highest in use, and gaps are not filled: 1, 2 and 5 give 6,
    // an empty list gives 1.
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        highest = std::max(highest, c->number);
    Load_Case_Record *c = New_Load_Case();
    // 0 can't be mistaken for a key, because the counter is raised before it is used.
    if (!c)
        return 0;
    c->host_key = ++Load_Case_Key_Counter;
    c->number = highest + 1;
    c->host_mark = 1;
    c->pattern_count = pattern_count;
    Set_Padded_Name(c->name, ACTION_NAME_WIDTH, name);
    // A negative index or one past the end yields null, and the load case is created without an
    // action.
    c->action = Action_At(action_index);
    // An additive load case does not use its letter, but it gets a valid one all the same. If it
    // later turns alternative, it is in group A and not in an undefined group.
    c->group_mode = GROUP_ADDITIVE;
    c->letter_group = 1;
    return c->host_key;
}

void Host_Mark_Load_Case(int key)
{
    if (Load_Case_Record *c = Find_Key(Load_Cases, key))
        c->host_mark = 1;
}

void Host_Release_Load_Case(int key, int mode)
{
    Load_Case_Record *c = Find_Key(Load_Cases, key);
    if (!c)
        return;
    // Mode 1 takes back only the mark and keeps the load case. Every other mode goes on to delete
    // it.
    if (mode == 1) {
        c->host_mark = 0;
        return;
    }
    // The settings remember the current load case by key, so the key is cleared here; otherwise
    // Current_Load_Case_Key would go on naming a deleted record.
    if (Manager_Settings.current_load_case_key == key)
        Manager_Settings.current_load_case_key = -1;
    Delete_Load_Case(c);
}

// --- Queries -------------------------------------------------------------------

int Query_Action(int key, int *number, int *type_code, int *category)
{
    Action_Record *a = Find_Key(Actions, key);
    // For an unknown key the outputs are left as they were, so the caller must look at the result
    // before using them. Each output pointer may be null.
    if (!a)
        return 0;
    if (number)
        *number = a->number;
    if (type_code)
        *type_code = a->type_code;
    if (category)
        *category = a->psi_category;
    return 1;
}

// Returns the label, or null for an unknown key, in which case no output is written. Each output
// pointer may be null.
const char *Query_Load_Case(int key, const char **label, int *number, int *mode, int *group)
{
    Load_Case_Record *c = Find_Key(Load_Cases, key);
    if (!c)
        return nullptr;
    if (number)
        *number = c->number;
    // Filled afresh on each query, so that a change of name or number shows up.
    const char *text = Fill_Label(c);
    if (label)
        *label = text;
    int m, g;
    // A folder overrides the load case's own grouping: mode is then the folder's kind, and group
    // is the bridge type for a bridge folder or 0 for the other kinds. Only a load case outside
    // any folder reports its own mode and letter.
    if (c->folder) {
        m = c->folder->kind;
        g = c->folder->kind == FOLDER_BRIDGE ? c->folder->bridge_type : 0;
    } else {
        m = c->group_mode;
        g = c->letter_group;
    }
    if (mode)
        *mode = m;
    if (group)
        *group = g;
    return text;
}

void Query_Imperfection(int key, const char **label, int *number, int *type)
{
    static const char unknown[] = " ??? ";
    if (number)
        *number = 0;
    if (type)
        *type = 0;
    if (label)
        *label = unknown;
    Imperfection_Record *m = Find_Key(Imperfections, key);
    if (!m)
        return;
    if (number)
        *number = m->number;
    if (type)
        *type = m->imperfection_type;
    const char *text = Fill_Label(m);
    if (label)
        *label = text;
}

// 0 stands for an unknown load case as well as for one without an action; the caller can't tell
// the two apart.
int Load_Case_Action_Key(int load_case_key)
{
    Load_Case_Record *c = Find_Key(Load_Cases, load_case_key);
    return c && c->action ? c->action->host_key : 0;
}

// Hands out the record's own text, not a copy. The pointer is good only until the annotation or
// the action is freed. Null means an unknown key or no annotation.
const char *Action_Annotation(int key)
{
    Action_Record *a = Find_Key(Actions, key);
    return a ? a->annotation : nullptr;
}

const char *Load_Case_Annotation(int key)
{
    Load_Case_Record *c = Find_Key(Load_Cases, key);
    return c ? c->annotation : nullptr;
}

const char *Imperfection_Annotation(int key)
{
    Imperfection_Record *m = Find_Key(Imperfections, key);
    return m ? m->annotation : nullptr;
}

// Counts from 0 in list order. An index past the end runs the walk into null: with three actions,
// 2 gives the last one and 3 gives null.
Action_Record *Action_At(int index)
{
    if (index < 0)
        return nullptr;
    Action_Record *a = Actions.first;
    for (int i = 0; a && i < index; ++i)
        a = a->next;
    return a;
}

// The reverse of Action_At. It compares addresses without reading the given record, so null or an
// action outside the list simply gives -1.
int Action_Position(const Action_Record *action)
{
    int i = 0;
    for (Action_Record *a = Actions.first; a; a = a->next, ++i)
        if (a == action)
            return i;
    return -1;
}

// 0 stands for no folder, and Folder_By_Ordinal turns it back into null. Real folders therefore
// need an ordinal other than 0 to survive the way there and back.
int Folder_Ordinal(const Load_Case_Folder_Record *folder) { return folder ? folder->ordinal : 0; }

Load_Case_Folder_Record *Folder_By_Ordinal(int ordinal)
{
    if (ordinal == 0)
        return nullptr;
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
        if (f->ordinal == ordinal)
            return f;
    return nullptr;
}

// Folds kind and bridge type into one number: the kinds up to FOLDER_ALTERNATIVE stand for
// themselves, later ones become the base plus the bridge type. The two counting functions below
// compare against this code. The folder must not be null.
int Folder_Kind_Code(const Load_Case_Folder_Record *folder)
{
    return folder->kind <= FOLDER_ALTERNATIVE ? folder->kind : FOLDER_BRIDGE_CODE_BASE + folder->bridge_type;
}

int Count_Folders_Of_Kind(int code)
{
    int n = 0;
    // The comparison yields 0 or 1, which is added directly.
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
        n += Folder_Kind_Code(f) == code;
    return n;
}

// Counts by the kind of the folder a load case lies in. Load cases outside folders are not
// counted, whatever their own group mode is.
int Count_Load_Cases_Of_Kind(int code)
{
    int n = 0;
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        n += c->folder && Folder_Kind_Code(c->folder) == code;
    return n;
}

// --- Letter groups -------------------------------------------------------------

const char *Group_Name_Text(int index)
{
    // The index counts from 0, while letter_group in the load cases counts from 1. Out of range
    // gives an empty text, so the result can always be printed.
    if (index < 0 || index >= GROUP_COUNT)
        return "";
    // Points into the slot behind the prefix, so a later Set_Group_Name changes the text seen
    // through this pointer.
    return Alternative_Group_Names[index] + 3;
}

int Set_Group_Name(int index, const char *text)
{
    if (index < 0 || index >= GROUP_COUNT)
        return 0;
    // Only the part after the prefix is replaced; the letter, colon and blank stay.
    char *name = Alternative_Group_Names[index] + 3;
    Copy_Text_Fitted(text, name, GROUP_NAME_WIDTH + 1, 0);
    return 1;
}

// --- Settings --------------------------------------------------------------------

void Set_Display_Norm(int norm, int flags)
{
    display_norm = norm;
    manager_flags = flags;
}

int Imperfections_Offered() { return manager_flags != 0; }

int No_New_Imperfections() { return (args_flags_in_force & ARGS_FIXED_IMPERFECTIONS) != 0; }

// Keeps only the flags, not the pointer, so the arguments need not live on after the call. Null
// clears the flags.
void Set_Args_In_Force(const Action_Manager_Args *args) { args_flags_in_force = args ? args->flags : 0; }

// Null leaves the present key as it is; an empty text replaces it.
void actions::Set_Manager_Help_Key(const char *text)
{
    if (text)
        Copy_Text_Fitted(text, Manager_Settings.help_key, sizeof Manager_Settings.help_key, 0);
}

void Set_Annotation_Permissions(int actions, int folders, int load_cases, int imperfections)
{
    // Kept as given, so that a settings record reads back unchanged.
    Manager_Settings.annotate_actions = actions;
    Manager_Settings.annotate_folders = folders;
    Manager_Settings.annotate_load_cases = load_cases;
    Manager_Settings.annotate_imperfections = imperfections;
}

void Set_Show_Fatigue(int on) { Manager_Settings.show_fatigue = on; }
void Set_Show_Duration_Class(int on) { Manager_Settings.show_duration_class = on; }

// The name appears in the warning that Warn_Load_Case_Limit shows once the limit is exceeded. A
// negative limit turns that warning off.
void Set_Load_Case_Limit(int limit, const char *program_name)
{
    Manager_Settings.load_case_limit = limit;
    Copy_Text_Fitted(program_name, Manager_Settings.program_name, sizeof Manager_Settings.program_name, 0);
}

void Set_Import_Callback(void (*callback)()) { Manager_Settings.import_callback = callback; }

// Collects the settings from the globals, the wizard state and Manager_Settings into one record
// that Set_Manager_Settings can take back. The import callback and the current keys are not
// carried over in either direction.
int Get_Manager_Settings(Action_Manager_Settings *r)
{
    if (!r)
        return 0;
    r->display_norm = display_norm;
    r->manager_flags = manager_flags;
    Get_Wizard_Schemes(r->scheme_flags, &r->selected_scheme, &r->scheme_count, SCHEME_FLAG_ROOM);
    r->annotate_actions = Manager_Settings.annotate_actions;
    r->annotate_folders = Manager_Settings.annotate_folders;
    r->annotate_load_cases = Manager_Settings.annotate_load_cases;
    r->annotate_imperfections = Manager_Settings.annotate_imperfections;
    r->show_fatigue = Manager_Settings.show_fatigue;
    r->show_duration_class = Manager_Settings.show_duration_class;
    Copy_Text_Fitted(Manager_Settings.help_key, r->help_key, HELP_KEY_WIDTH + 1, 0);
    r->load_case_limit = Manager_Settings.load_case_limit;
    Copy_Text_Fitted(Manager_Settings.program_name, r->program_name, PROGRAM_NAME_READ_WIDTH + 1, 0);
    return 1;
}

int Set_Manager_Settings(const Action_Manager_Settings *r)
{
    if (!r)
        return 0;
    display_norm = r->display_norm;
    manager_flags = r->manager_flags;
    // The count comes from the caller's record, so it is cut to SCHEME_FLAG_ROOM, the same room
    // Get_Manager_Settings gives when it fills the flags.
    Set_Wizard_Schemes(r->scheme_flags, r->selected_scheme,
                       std::min(r->scheme_count, static_cast<int>(SCHEME_FLAG_ROOM)));
    Set_Annotation_Permissions(r->annotate_actions, r->annotate_folders, r->annotate_load_cases,
                               r->annotate_imperfections);
    Manager_Settings.show_fatigue = r->show_fatigue;
    Manager_Settings.show_duration_class = r->show_duration_class;
    // The record's texts need not be terminated within their fields.
    char text[sizeof r->help_key + 1];
    // One buffer serves both texts. It is sized for the help key, so the program name must not be
    // the longer field.
    static_assert(sizeof r->help_key >= sizeof r->program_name);
    std::memcpy(text, r->help_key, sizeof r->help_key);
    // The byte beyond the field ends the text even when the field is filled to its last character.
    text[sizeof r->help_key] = '\0';
    actions::Set_Manager_Help_Key(text);
    Manager_Settings.load_case_limit = r->load_case_limit;
    std::memcpy(text, r->program_name, sizeof r->program_name);
    text[sizeof r->program_name] = '\0';
    Set_Load_Case_Limit(r->load_case_limit, text);
    return 1;
}

// Returns the key that was set before, so a caller can change the current record for a while and
// put the old one back. The two functions below do the same.
int Set_Current_Action_Key(int key) { return std::exchange(Manager_Settings.current_action_key, key); }
int Set_Current_Load_Case_Key(int key) { return std::exchange(Manager_Settings.current_load_case_key, key); }
int Set_Current_Imperfection_Key(int key) { return std::exchange(Manager_Settings.current_imperfection_key, key); }
int Current_Action_Key() { return Manager_Settings.current_action_key; }
int Current_Load_Case_Key() { return Manager_Settings.current_load_case_key; }
int Current_Imperfection_Key() { return Manager_Settings.current_imperfection_key; }

// --- Other operations ------------------------------------------------------------

int Default_Duration_Class(int type_code, int category)
{
    // The type decides first, and the category matters only for variable and constraint actions. A
    // variable wind action gives the short class, a variable action of a category not listed gives
    // medium, and a permanent action ignores its category. Unknown types end at medium.
    switch (type_code) {
    case ACTION_PERMANENT:
    case ACTION_LIQUID_OR_MACHINE:
    case ACTION_PRESTRESS: return DURATION_PERMANENT;
    case ACTION_VARIABLE:
        switch (category) {
        case PSI_STORAGE: return DURATION_LONG;
        case PSI_ROOFS:
        case PSI_WIND: return DURATION_SHORT;
        // The flag is asked on every call. After it changes, stored classes stay as they are until
        // Derive_Duration_Classes runs again.
        case PSI_SNOW: return Snow_Variant_Flag() == 1 ? DURATION_MEDIUM : DURATION_SHORT;
        case PSI_SETTLEMENT: return DURATION_PERMANENT;
        default: return DURATION_MEDIUM;
        }
    case ACTION_CONSTRAINT: return category == PSI_SETTLEMENT ? DURATION_PERMANENT : DURATION_MEDIUM;
    case ACTION_ACCIDENTAL:
    case ACTION_EARTHQUAKE: return DURATION_INSTANTANEOUS;
    default: return DURATION_MEDIUM;
    }
}

// Touches only actions whose class is left to the program; a class with duration_auto cleared is
// kept.
void Derive_Duration_Classes()
{
    for (Action_Record *a = Actions.first; a; a = a->next)
        if (a->duration_auto)
            a->duration_class = Default_Duration_Class(a->type_code, a->psi_category);
}

// Works in place and keeps the length, so the field can't overflow. Null is accepted.
void Replace_Apostrophes(char *text)
{
    for (; text && *text; ++text)
        if (*text == '\'')
            *text = '`';
}

// The width does not include the end of the text, so the field must have room for width + 1
// characters.
void Set_Padded_Name(char *field, int width, const char *text) { Copy_Text_Fitted(text, field, width + 1, 4); }

// Load cases go first because they hold pointers to folders and actions; that way no remaining
// record points at freed memory. Each delete unlinks the first record, which is what moves the
// loops on and ends them.
void Delete_All_Records()
{
    while (Load_Cases.first)
        Delete_Load_Case(Load_Cases.first);
    while (Imperfections.first)
        Delete_Imperfection(Imperfections.first);
    while (Load_Case_Folders.first)
        Delete_Folder(Load_Case_Folders.first);
    while (Actions.first)
        Delete_Action(Actions.first);
}

const char *Action_Type_Text(int type_code, int category)
{
    // Shared by all calls: the next call overwrites the text, so a caller that needs two texts at
    // once must copy the first.
    static char text[80];
    static const char *const variable_texts[] = {
        nullptr,
        "veränderliche Nutzlasten in Wohn-, Büroräumen",
        "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen",
        "veränderliche Nutzlasten in Lagerräumen",
        "veränderliche Verkehrslasten - Fahrzeuge bis 30 kN",
        "veränderliche Verkehrslasten - Fahrzeuge bis 160 kN",
        "veränderliche Dachlasten",
        "veränderliche Schneelasten",
        "veränderliche Windlasten",
        "veränderliche Temperaturlasten",
        "veränderliche Baugrundsetzungen",
        "sonstige veränderliche Einwirkungen",
    };
    const char *permanent = "ständige Lasten";
    const char *variable = "veränderliche Lasten";
    const char *accidental = "Sonderlast für außergewöhnliche Bemessungssituation";
    // Guards every direct index into variable_texts, whose slot 0 has no text.
    const bool known_category = category >= PSI_DWELLINGS && category <= PSI_OTHER;
    const char *t = nullptr;
    // The bridge norm and values no host should set speak the vocabulary of
    // norm 0, so that no caller sees a text left from another action.
    const int norm = display_norm >= 0 && display_norm <= 4 ? display_norm : 0;
    switch (norm) {
    // The most detailed vocabulary. Variable actions are named by category, and constraints know
    // just three categories. A pair without a text leaves t null and ends as question marks.
    case 0:
        switch (type_code) {
        case ACTION_PERMANENT: t = permanent; break;
        case ACTION_VARIABLE: t = known_category ? variable_texts[category] : nullptr; break;
        case ACTION_LIQUID_OR_MACHINE: t = "Flüssigkeitsdruck/Maschinenlasten (└=1.35)"; break;
        case ACTION_CONSTRAINT:
            t = category == PSI_TEMPERATURE  ? "Zwang aus Temperatur"
                : category == PSI_SETTLEMENT ? "Zwang aus Baugrundsetzungen"
                : category == PSI_OTHER      ? "Zwang aus sonstigen Einwirkungen"
                                             : nullptr;
            break;
        case ACTION_PRESTRESS: t = "Vorspannung"; break;
        case ACTION_ACCIDENTAL: t = accidental; break;
        case ACTION_EARTHQUAKE: t = "Erdbebenlast"; break;
        }
        break;
    case 1:
        // Under this norm only five categories keep a text of their own, and the other known ones
        // share the general wording: a roof load reads "sonstige veränderliche Einwirkungen". The
        // range tests here and in the cases below rely on the order of the ACTION_ values, so a
        // type inserted between them changes the result.
        if (type_code == ACTION_PERMANENT)
            t = permanent;
        else if (type_code >= ACTION_VARIABLE && type_code <= ACTION_PRESTRESS && known_category)
            t = category == PSI_DWELLINGS || category == PSI_ASSEMBLY || category == PSI_STORAGE ||
                        category == PSI_SNOW || category == PSI_WIND
                    ? variable_texts[category]
                    : variable_texts[PSI_OTHER];
        else if (type_code == ACTION_ACCIDENTAL)
            t = accidental;
        break;
    case 2:
        // From this norm on the category no longer matters; the type alone picks the text.
        t = type_code == ACTION_PERMANENT                                   ? permanent
            : type_code >= ACTION_VARIABLE && type_code <= ACTION_PRESTRESS ? variable
            : type_code == ACTION_ACCIDENTAL                                ? accidental
                                                                            : nullptr;
        break;
    case 3:
        // The constraint is singled out here, and accidental actions count as variable.
        t = type_code == ACTION_PERMANENT    ? permanent
            : type_code == ACTION_CONSTRAINT ? "Zwangslasten"
            : type_code == ACTION_VARIABLE || type_code == ACTION_LIQUID_OR_MACHINE || type_code == ACTION_PRESTRESS ||
                    type_code == ACTION_ACCIDENTAL
                ? variable
                : nullptr;
        break;
    case 4:
        // The range reaches up to ACTION_ACCIDENTAL and so takes in every type between it and
        // ACTION_VARIABLE.
        t = type_code == ACTION_PERMANENT                                    ? permanent
            : type_code >= ACTION_VARIABLE && type_code <= ACTION_ACCIDENTAL ? variable
                                                                             : nullptr;
        break;
    }
    // Writes the buffer on every call, so an unknown combination shows question marks and not the
    // text of the call before.
    std::snprintf(text, sizeof text, "%s", t ? t : "????????");
    return text;
}

int Wizard_Scheme_Enabled[WIZARD_SCHEME_COUNT] = {};
// A line of the choice list, not the index of a scheme. Scheme_Position converts between them, so
// changing which schemes are enabled changes what the same value stands for.
int Wizard_Choice = 0;

namespace {

// The line of scheme i in the wizard's choice list: the enabled schemes up to
// i, less one; a disabled scheme shares the line of the enabled one before it.
int Scheme_Position(int i)
{
    // With schemes 0 and 2 enabled and 1 disabled, the positions of 0, 1 and 2 are 0, 0 and 1. The
    // result is -1 as long as no scheme up to i is enabled.
    int n = 0;
    for (int k = 0; k <= i; ++k)
        n += Wizard_Scheme_Enabled[k] != 0;
    return n - 1;
}

}  // namespace

void Set_Wizard_Schemes(const int *flags, int selected, int count)
{
    // Without flags or with no count nothing changes, not even the choice.
    if (flags == nullptr || count <= 0)
        return;
    const int n = std::min(count, static_cast<int>(WIZARD_SCHEME_COUNT));
    // The flags must be stored before the choice is converted, because Scheme_Position reads them.
    // Schemes from n on keep their former state.
    for (int i = 0; i < n; ++i)
        Wizard_Scheme_Enabled[i] = flags[i];
    // With no scheme enabled there is no line to choose: the choice stays,
    // so that setting back what Get_Wizard_Schemes reported in the start
    // state (choice 0, nothing offered) keeps it and a model file written
    // then reads and writes back the same.
    if (selected >= 0 && selected < n && Scheme_Position(WIZARD_SCHEME_COUNT - 1) >= 0)
        Wizard_Choice = Scheme_Position(selected);
}

// Turns the stored line back into the index of a scheme. Where several schemes share the line, the
// last of them within the room is reported, and Set_Wizard_Schemes maps it to the same line again.
// Each output pointer may be null.
void Get_Wizard_Schemes(int *flags, int *selected, int *count, int room)
{
    // The answer when no scheme matches, for instance when none is enabled and every position is
    // -1.
    if (selected)
        *selected = 0;
    const int n = std::min(room, static_cast<int>(WIZARD_SCHEME_COUNT));
    for (int i = 0; i < n; ++i) {
        if (flags)
            flags[i] = Wizard_Scheme_Enabled[i];
        if (selected && Scheme_Position(i) == Wizard_Choice)
            *selected = i;
    }
    // Reports the full number of schemes even when room was smaller and fewer flags were written.
    if (count)
        *count = WIZARD_SCHEME_COUNT;
}

void Reset_Wizard_Schemes()
{
    for (int &enabled : Wizard_Scheme_Enabled)
        enabled = 0;
    Wizard_Choice = 0;
}

void Reset_Action_Module()
{
    // The records go first, while the lists are still intact, and the free hooks run for their
    // host data. Only then do the key counters restart, so no surviving record can share a key
    // with a new one.
    Delete_All_Records();
    Action_Key_Counter = Load_Case_Key_Counter = Imperfection_Key_Counter = 0;
    Current_Action = nullptr;
    Current_Folder = nullptr;
    Current_Load_Case = nullptr;
    Current_Imperfection = nullptr;
    display_norm = 0;
    manager_flags = MANAGER_MANUAL_IMPERFECTIONS | MANAGER_EIGENVALUE_IMPERFECTIONS;
    Manager_Settings = kStartSettings;
    args_flags_in_force = 0;
    Reset_Group_Names();
    Reset_Wizard_Schemes();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Action_Module);
