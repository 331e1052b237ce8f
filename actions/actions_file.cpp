// The actions, args and state blocks (actions/actions_file.h).
#include "actions/actions_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "actions/folder_ops.h"
#include "actions/host_hooks.h"
#include "common/block_refusal.h"
#include "common/memory.h"
#include "common/number_scan.h"
#include "common/number_text.h"
#include "common/text_file.h"
#include "dialog/text_block.h"
#include "platform/gui_library.h"

namespace {

int embedded_flag = 0;
int embedded_version = 0;

const char KEYWORD_ACTIONS[] = "EINWIRK-2003";
const char KEYWORD_ACTIONS_OLD[] = "EINWIRK-2001";
const char KEYWORD_ARGS[] = "EINWIRK-ARGS";
const char KEYWORD_STATE[] = "EINWIRK-STATE";
const int LIST_END = -1;
const int QUOTE_OPEN = 0xAE, QUOTE_CLOSE = 0xAF;  // around every text of a block

enum Annotation_Kind { ANNOTATE_ACTION = 1, ANNOTATE_FOLDER, ANNOTATE_LOAD_CASE, ANNOTATE_IMPERFECTION };

// --- Reading ----------------------------------------------------------------

// The numbers of the blocks through the shared scanner (common/number_scan.h):
// decimal, in every locale; an int that cannot be one and a decimal that is
// "inf" or "nan" are as missing as no number.
bool Scan_Int(FILE *f, int *value) { return Scan_Int_Token(f, value) == 1; }

bool Scan_Ints(FILE *f, int *values, int n)
{
    for (int i = 0; i < n; ++i)
        if (!Scan_Int(f, &values[i]))
            return false;
    return true;
}

bool Scan_Double(FILE *f, double *value) { return Scan_Finite_Real_Token(f, value) == 1; }

// A text between 0xAE and 0xAF into buffer (at most size - 1 characters, the
// rest of a longer text skipped, line ends and opening bytes dropped); false when the next
// non-blank byte is not the opening one.
bool Scan_Text(FILE *f, char *buffer, int size)
{
    int c;
    do
        c = std::fgetc(f);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r');
    if (c != QUOTE_OPEN) {
        if (c != EOF)
            std::ungetc(c, f);
        buffer[0] = '\0';
        return false;
    }
    std::ungetc(c, f);
    if (Read_Delimited(f, buffer, size, QUOTE_OPEN, QUOTE_CLOSE) < 0)
        return false;
    // A name is one line without quote bytes: what the writers leave out is
    // dropped here too, so that a text reads back as it was written.
    char *to = buffer;
    for (const char *p = buffer; *p; ++p)
        if (*p != '\n' && *p != '\r' && static_cast<unsigned char>(*p) != QUOTE_OPEN)
            *to++ = *p;
    *to = '\0';
    return true;
}

void Show_Newer_Version_Warning()
{
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Die das System beschreibende Datei wurde mit");
    Fill_Message("einer jüngeren Version des Eingabemoduls erzeugt.");
    Fill_Message("Der Versuch, die Struktur von Einwirkungen und");
    Fill_Message("Lastfällen einzulesen, kann hierbei fehlschlagen!");
    Draw_Message();
}

void Show_Cycle_Warning(int dropped)
{
    char line[120];
    std::snprintf(line, sizeof line,
                  "%d zyklische Ordnerzuordnung(en) aufgehoben: diese Ordner haben keinen übergeordneten Ordner.",
                  dropped);
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message(line);
    Draw_Message();
}

template <class List>
auto Record_At(const List &list, int position) -> decltype(list.first)
{
    if (position < 0 || position >= list.count)
        return nullptr;
    auto *r = list.first;
    for (int i = 0; r && i < position; ++i)
        r = r->next;
    return r;
}

using Damage = Block_Damage;

// A value read that lies outside what the manager lets a field hold is
// damage as much as a missing one: the block is refused, nothing clamped.
struct Int_Range {
    int low, high;
};
bool In(int value, Int_Range r) { return value >= r.low && value <= r.high; }
bool One_Of(int value, std::initializer_list<int> allowed)
{
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}
const Int_Range kTypeCodes = {ACTION_PERMANENT, ACTION_EARTHQUAKE}, kCategories = {PSI_DWELLINGS, PSI_OTHER},
                kSwitch = {0, 1}, kDurations = {DURATION_PERMANENT, DURATION_INSTANTANEOUS},
                kBridgeTypes = {0, BRIDGE_TYPE_COUNT - 1};

bool List_Closed(Damage &d, const char *list)
{
    int end = 0;
    if (!Scan_Int(d.file, &end) || end != LIST_END)
        return d.Fail(std::string("Liste der ") + list + " nicht mit -1 abgeschlossen");
    return true;
}

bool Count_Fits(Damage &d, int count, const char *list)
{
    if (count < 0)
        return d.Fail(std::string("negative Anzahl der ") + list);
    return true;
}

// The action lines of the version.
bool Read_Action_List(Damage &d, int version, int count)
{
    // Fields per version: host_key, number, type, category, then (from 4)
    // fatigue, (from 5) class, (from 6) auto, and tree flags last.
    const int fields = version <= 3 ? 5 : version == 4 ? 6 : version == 5 ? 7 : 8;
    for (int i = 0; i < count; ++i) {
        int v[8] = {};
        char name[ACTION_NAME_WIDTH + 1];
        if (!Scan_Ints(d.file, v, fields) || !Scan_Text(d.file, name, sizeof name))
            return d.Fail("Zeile einer Einwirkung unvollständig");
        const bool first = Actions.count == 0;
        const int fatigue = fields >= 6 ? v[4] : 0;
        const int duration = fields >= 7 ? v[5] : first ? DURATION_PERMANENT : DURATION_MEDIUM;
        const int automatic = fields >= 8 ? v[6] : 0;
        if (!In(v[2], kTypeCodes) || !In(v[3], kCategories) || !In(fatigue, kSwitch) || !In(duration, kDurations) ||
            !In(automatic, kSwitch))
            return d.Fail("Einwirkung " + std::to_string(v[1]) + ": Typ, Kategorie oder Klasse außerhalb des Bereichs");
        Action_Record *a = New_Action();
        if (!a)
            return d.Fail("kein Speicher für eine Einwirkung");
        a->host_key = v[0];
        a->number = v[1];
        a->type_code = v[2];
        a->psi_category = v[3];
        a->fatigue_flag = fatigue;
        a->duration_class = duration;
        a->duration_auto = automatic;
        a->tree_flags = v[fields - 1];
        Set_Padded_Name(a->name, ACTION_NAME_WIDTH, name);
    }
    return true;
}

// The folder lines, with their parent ordinals kept for the resolution
// after the list.
bool Read_Folder_List(Damage &d, int count, std::vector<int> *parents)
{
    for (int i = 0; i < count; ++i) {
        int v[7];
        char name[FOLDER_NAME_WIDTH + 1];
        if (!Scan_Ints(d.file, v, 7) || !Scan_Text(d.file, name, sizeof name))
            return d.Fail("Zeile eines Lastfallordners unvollständig");
        if (!One_Of(v[0], {FOLDER_NO_KIND, FOLDER_ADDITIVE, FOLDER_ALTERNATIVE, FOLDER_BRIDGE, FOLDER_SPLIT}) ||
            !In(v[1], kBridgeTypes))
            return d.Fail("Lastfallordner " + std::to_string(i + 1) + ": Art außerhalb des Bereichs");
        Load_Case_Folder_Record *folder = New_Load_Case_Folder();
        if (!folder)
            return d.Fail("kein Speicher für einen Lastfallordner");
        folder->kind = v[0];
        folder->bridge_type = v[1];
        folder->action = Record_At(Actions, v[5]);
        folder->tree_flags = v[6];
        folder->ordinal = Load_Case_Folders.count;
        Set_Padded_Name(folder->name, FOLDER_NAME_WIDTH, name);
        parents->push_back(v[4]);
    }
    return true;
}

// Each folder takes the folder at its parent ordinal, unless that link would
// close a cycle: then it stays without parent.  Links are made in list
// order on a forest, so a forest it stays.
void Resolve_Parents(const std::vector<int> &parents)
{
    int dropped = 0;
    Load_Case_Folder_Record *folder = Load_Case_Folders.first;
    for (size_t i = 0; folder && i < parents.size(); ++i, folder = folder->next) {
        Load_Case_Folder_Record *parent = Record_At(Load_Case_Folders, parents[i] - 1);
        if (!parent)
            continue;
        if (parent == folder || Parent_Chain_Reaches(parent, folder)) {
            ++dropped;
            continue;
        }
        folder->parent = parent;
    }
    if (dropped > 0)
        Show_Cycle_Warning(dropped);
}

bool Read_Load_Case_List(Damage &d, int version, int count)
{
    const int fields = version >= 2 ? 6 : 5;
    for (int i = 0; i < count; ++i) {
        int v[6] = {};
        char name[ACTION_NAME_WIDTH + 1];
        if (!Scan_Ints(d.file, v, fields) || !Scan_Text(d.file, name, sizeof name))
            return d.Fail("Zeile eines Lastfalls unvollständig");
        // The letter group is not checked: outside letter groups and inside
        // folders the manager ignores it and keeps what a host wrote.
        if (!One_Of(v[2], {GROUP_NO_MODE, GROUP_ADDITIVE, GROUP_ALTERNATIVE, GROUP_SPLIT}))
            return d.Fail("Lastfall " + std::to_string(v[1]) + ": Gruppenart außerhalb des Bereichs");
        Load_Case_Record *c = New_Load_Case();
        if (!c)
            return d.Fail("kein Speicher für einen Lastfall");
        c->host_key = v[0];
        c->number = v[1];
        c->group_mode = v[2];
        c->letter_group = v[3];
        c->action = Record_At(Actions, v[4]);
        c->folder = Record_At(Load_Case_Folders, v[5] - 1);
        Set_Padded_Name(c->name, ACTION_NAME_WIDTH, name);
    }
    return true;
}

// The rows of one imperfection, one by one into a growing array.
bool Read_Imperfection_Rows(Damage &d, Imperfection_Record *m)
{
    const int wanted = m->row_count;
    m->row_count = 0;
    if (wanted < 0 || wanted > IMPERFECTION_ROW_LIMIT)
        return d.Fail("Imperfektion " + std::to_string(m->number) + ": Zeilenzahl außerhalb des Bereichs");
    int capacity = 0;
    for (int i = 0; i < wanted; ++i) {
        Imperfection_Row row;
        if (!Scan_Int(d.file, &row.load_case_number) || !Scan_Double(d.file, &row.factor))
            return d.Fail("Imperfektion " + std::to_string(m->number) + ": Zeile des Lastkollektivs unvollständig");
        if (m->row_count == capacity) {
            const int grown = capacity == 0 ? 8 : capacity * 2;
            void *rows = Tagged_Realloc(__FILE__, __LINE__, "actions", m->rows, sizeof(Imperfection_Row) * grown);
            if (!rows)
                return d.Fail("kein Speicher für die Zeilen einer Imperfektion");
            m->rows = static_cast<Imperfection_Row *>(rows);
            capacity = grown;
        }
        m->rows[m->row_count++] = row;
    }
    return true;
}

bool Read_Imperfection_List(Damage &d, int count)
{
    for (int i = 0; i < count; ++i) {
        int v[6];
        double e[2];
        char name[ACTION_NAME_WIDTH + 1];
        if (!Scan_Ints(d.file, v, 6) || !Scan_Double(d.file, &e[0]) || !Scan_Double(d.file, &e[1]) ||
            !Scan_Text(d.file, name, sizeof name))
            return d.Fail("Zeile einer Imperfektion unvollständig oder Wert nicht endlich");
        Imperfection_Record *m = New_Imperfection();
        if (!m)
            return d.Fail("kein Speicher für eine Imperfektion");
        m->host_key = v[0];
        m->number = v[1];
        m->imperfection_type = v[2];
        m->row_count = v[3];
        m->host_value = v[4];
        m->eigenmode = v[5];
        m->extra_eccentricity = e[0];
        m->creep_coefficient = e[1];
        Set_Padded_Name(m->name, ACTION_NAME_WIDTH, name);
        if (m->row_count != 0 && !Read_Imperfection_Rows(d, m))
            return false;
    }
    return true;
}

// Pairs of index and name up to the closing -1.
bool Read_Group_Names(Damage &d)
{
    for (;;) {
        int index;
        char name[GROUP_NAME_WIDTH + 1];
        if (!Scan_Int(d.file, &index))
            return d.Fail("Gruppennamen nicht mit -1 abgeschlossen");
        if (index == LIST_END)
            return true;
        if (index < 0 || index >= GROUP_COUNT)
            return d.Fail("Gruppenname mit Index außerhalb von 0 bis 9");
        if (!Scan_Text(d.file, name, sizeof name))
            return d.Fail("Gruppenname fehlt");
        Set_Group_Name(index, name);
    }
}

// Pairs of kind and position, each with its text block, up to the closing -1.
bool Read_Annotations(Damage &d)
{
    for (;;) {
        int kind, position;
        if (!Scan_Int(d.file, &kind))
            return d.Fail("Anmerkungen nicht mit -1 abgeschlossen");
        if (kind == LIST_END)
            return true;
        if (!Scan_Int(d.file, &position))
            return d.Fail("Anmerkung ohne Position");
        char **slot = nullptr;
        switch (kind) {
        case ANNOTATE_ACTION:
            if (Action_Record *a = Record_At(Actions, position))
                slot = &a->annotation;
            break;
        case ANNOTATE_FOLDER:
            if (Load_Case_Folder_Record *folder = Record_At(Load_Case_Folders, position))
                slot = &folder->annotation;
            break;
        case ANNOTATE_LOAD_CASE:
            if (Load_Case_Record *c = Record_At(Load_Cases, position))
                slot = &c->annotation;
            break;
        case ANNOTATE_IMPERFECTION:
            if (Imperfection_Record *m = Record_At(Imperfections, position))
                slot = &m->annotation;
            break;
        }
        if (!slot)
            return d.Fail("Anmerkung zu einem Objekt, das es nicht gibt");
        int damaged = 0;
        char *text = Read_Written_Text_Block(d.file, &damaged);
        if (damaged) {
            Free_Text(text);
            return d.Fail("Anmerkungstext beschädigt");
        }
        Free_Text(*slot);
        // An empty text (a block of zero bytes) is no annotation, as the
        // writer leaves empty ones out.
        if (text && text[0] == '\0') {
            Free_Text(text);
            text = nullptr;
        }
        *slot = text;
    }
}

bool Read_Block_Body(Damage &d, int version)
{
    int header[8] = {};
    if (!Scan_Ints(d.file, header, 6) || (version >= 2 && !Scan_Int(d.file, &header[6])) ||
        (version >= 3 && !Scan_Int(d.file, &header[7])))
        return d.Fail("Kopfzeile unvollständig");
    const int action_count = header[0], load_case_count = header[2], imperfection_count = header[4];
    const int folder_count = header[6];
    if (!Count_Fits(d, action_count, "Einwirkungen") || !Count_Fits(d, load_case_count, "Lastfälle") ||
        !Count_Fits(d, imperfection_count, "Imperfektionen") || !Count_Fits(d, folder_count, "Lastfallordner"))
        return false;
    // -1 while the host offers no norm (the manager's empty list), else one
    // of the six display rules.
    if (!In(header[7], {-1, 5}))
        return d.Fail("Darstellungsnorm außerhalb von -1 bis 5");
    Action_Key_Counter = header[1];
    Load_Case_Key_Counter = header[3];
    Imperfection_Key_Counter = header[5];
    display_norm = header[7];

    const bool actions_whole = Read_Action_List(d, version, action_count);
    Derive_Duration_Classes();
    if (!actions_whole || !List_Closed(d, "Einwirkungen"))
        return false;
    if (version >= 2) {
        std::vector<int> parents;
        if (!Read_Folder_List(d, folder_count, &parents) || !List_Closed(d, "Lastfallordner"))
            return false;
        Resolve_Parents(parents);
    }
    if (!Read_Load_Case_List(d, version, load_case_count) || !List_Closed(d, "Lastfälle"))
        return false;
    if (!Read_Imperfection_List(d, imperfection_count) || !List_Closed(d, "Imperfektionen"))
        return false;
    if (!Read_Group_Names(d))
        return false;
    return version < 7 || Read_Annotations(d);
}

// The structure in force, set aside while a block is read into empty lists.
struct Kept_Lists {
    Action_List actions;
    Folder_List folders;
    Load_Case_List load_cases;
    Imperfection_List imperfections;
    int action_keys, load_case_keys, imperfection_keys;
    char group_names[GROUP_COUNT][GROUP_SLOT_SIZE];
    int norm;
    Action_Record *current_action;
    Load_Case_Folder_Record *current_folder;
    Load_Case_Record *current_load_case;
    Imperfection_Record *current_imperfection;
};

Kept_Lists Take_Lists()
{
    Kept_Lists k{Actions,
                 Load_Case_Folders,
                 Load_Cases,
                 Imperfections,
                 Action_Key_Counter,
                 Load_Case_Key_Counter,
                 Imperfection_Key_Counter,
                 {},
                 display_norm,
                 Current_Action,
                 Current_Folder,
                 Current_Load_Case,
                 Current_Imperfection};
    std::memcpy(k.group_names, Alternative_Group_Names, sizeof k.group_names);
    Actions = {};
    Load_Case_Folders = {};
    Load_Cases = {};
    Imperfections = {};
    Action_Key_Counter = Load_Case_Key_Counter = Imperfection_Key_Counter = 0;
    for (int i = 0; i < GROUP_COUNT; ++i)
        Set_Group_Name(i, "");
    Current_Action = nullptr;
    Current_Folder = nullptr;
    Current_Load_Case = nullptr;
    Current_Imperfection = nullptr;
    return k;
}

void Put_Lists(const Kept_Lists &k)
{
    Actions = k.actions;
    Load_Case_Folders = k.folders;
    Load_Cases = k.load_cases;
    Imperfections = k.imperfections;
    Action_Key_Counter = k.action_keys;
    Load_Case_Key_Counter = k.load_case_keys;
    Imperfection_Key_Counter = k.imperfection_keys;
    std::memcpy(Alternative_Group_Names, k.group_names, sizeof k.group_names);
    display_norm = k.norm;
    Current_Action = k.current_action;
    Current_Folder = k.current_folder;
    Current_Load_Case = k.current_load_case;
    Current_Imperfection = k.current_imperfection;
}

Block_Refusal refusals[ACTIONS_FILE_BLOCK_KINDS];
Kept_Block kept_blocks[ACTIONS_FILE_BLOCK_KINDS];

const char *const BLOCK_NAMES[ACTIONS_FILE_BLOCK_KINDS] = {"EINWIRK-2003", "EINWIRK-ARGS", "EINWIRK-STATE"};

// Refuses the block: the reason with its line, the text as read, and the
// writer's text of what stays in force.
void Refuse(int kind, const Damage &d, long keyword_at, const std::string &snapshot)
{
    // A block another file carries (a saved scheme, embedded mode) is none
    // of the model file's: its refusal must not drop the text kept of a
    // refused model block, which the next save writes back.
    Kept_Block not_kept;
    Refuse_Block(d, BLOCK_NAMES[kind], keyword_at, snapshot, &refusals[kind],
                 embedded_flag ? &not_kept : &kept_blocks[kind]);
}

// --- Writing ------------------------------------------------------------------

void Write_Name(FILE *f, const char *name, const char *after)
{
    std::fputc(QUOTE_OPEN, f);
    std::fputs(Clean_Quoted_Text(name).c_str(), f);
    std::fputc(QUOTE_CLOSE, f);
    std::fputs(after, f);
}

template <class List>
void Write_Annotations_Of(FILE *f, const List &list, int kind)
{
    int position = 0;
    for (auto *r = list.first; r; r = r->next, ++position)
        if (r->annotation && r->annotation[0] != '\0') {
            std::fprintf(f, " %d %d ", kind, position);
            Write_Text_Block(f, r->annotation);
        }
}

int Stream_Fine(FILE *f) { return std::ferror(f) ? 0 : 1; }

}  // namespace


const Block_Refusal &Actions_File_Refusal(int kind)
{
    static const Block_Refusal none;
    return kind >= 0 && kind < ACTIONS_FILE_BLOCK_KINDS ? refusals[kind] : none;
}

void Forget_Kept_Actions_Blocks()
{
    for (Kept_Block &k : kept_blocks)
        k = Kept_Block{};
}

void Set_Embedded_Actions_Mode(int flag, int version)
{
    embedded_flag = flag;
    embedded_version = version;
}

namespace {

// The block's text of the lists in force, without deriving or renumbering.
void Put_Actions_Block(FILE *f)
{
    if (!embedded_flag)
        std::fprintf(f, "\n%s %d\n", KEYWORD_ACTIONS, ACTIONS_BLOCK_VERSION);
    std::fprintf(f, " %d %d %d %d %d %d %d %d\n", Actions.count, Action_Key_Counter, Load_Cases.count,
                 Load_Case_Key_Counter, Imperfections.count, Imperfection_Key_Counter, Load_Case_Folders.count,
                 display_norm);
    for (Action_Record *a = Actions.first; a; a = a->next) {
        std::fprintf(f, " %d %d %d %d %d %d %d %d ", a->host_key, a->number, a->type_code, a->psi_category,
                     a->fatigue_flag, a->duration_class, a->duration_auto, a->tree_flags);
        Write_Name(f, a->name, "\n");
    }
    std::fprintf(f, " %d\n", LIST_END);
    for (Load_Case_Folder_Record *folder = Load_Case_Folders.first; folder; folder = folder->next) {
        std::fprintf(f, " %d %d 0 0 %d %d %d ", folder->kind, folder->bridge_type, Folder_Ordinal(folder->parent),
                     Action_Position(folder->action), folder->tree_flags);
        Write_Name(f, folder->name, "\n");
    }
    std::fprintf(f, " %d\n", LIST_END);
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next) {
        std::fprintf(f, " %d %d %d %d %d %d ", c->host_key, c->number, c->group_mode, c->letter_group,
                     Action_Position(c->action), Folder_Ordinal(c->folder));
        Write_Name(f, c->name, "\n");
    }
    std::fprintf(f, " %d\n", LIST_END);
    for (Imperfection_Record *m = Imperfections.first; m; m = m->next) {
        // Rows that do not exist are not announced: the count would take the
        // lines behind it for rows.
        const int rows = m->rows && m->row_count > 0 ? m->row_count : 0;
        std::fprintf(f, " %d %d %d %d %d %d", m->host_key, m->number, m->imperfection_type, rows, m->host_value,
                     m->eigenmode);
        Put_Exact_Real(f, " %f", m->extra_eccentricity);
        Put_Exact_Real(f, " %f", m->creep_coefficient);
        std::fputc(' ', f);
        Write_Name(f, m->name, "\n");
        for (int i = 0; i < rows; ++i) {
            std::fprintf(f, "     %d", m->rows[i].load_case_number);
            Put_Exact_Real(f, " %f\n", m->rows[i].factor);
        }
    }
    std::fprintf(f, " %d\n", LIST_END);
    for (int i = 0; i < GROUP_COUNT; ++i)
        if (std::strlen(Alternative_Group_Names[i]) > 3) {
            std::fprintf(f, " %d ", i);
            Write_Name(f, Group_Name_Text(i), "\n");
        }
    std::fprintf(f, " %d\n", LIST_END);
    Write_Annotations_Of(f, Actions, ANNOTATE_ACTION);
    Write_Annotations_Of(f, Load_Case_Folders, ANNOTATE_FOLDER);
    Write_Annotations_Of(f, Load_Cases, ANNOTATE_LOAD_CASE);
    Write_Annotations_Of(f, Imperfections, ANNOTATE_IMPERFECTION);
    std::fprintf(f, " %d\n", LIST_END);
}

// The bytes a writer gives the file: its own, or the kept text of a refused
// block while the record in force is the one the refusal left.
int Put_Block_Bytes(FILE *f, int kind, const std::string &bytes, bool whole)
{
    const std::string out = embedded_flag ? bytes : Block_Or_Kept(&kept_blocks[kind], bytes);
    const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return written && whole ? Stream_Fine(f) : 0;
}

// The block's text of the lists in force, the duration classes derived
// and the folders renumbered 1, 2, 3 ... first, as the writer does.
std::string Actions_Bytes(bool *whole)
{
    Derive_Duration_Classes();
    int ordinal = 0;
    for (Load_Case_Folder_Record *folder = Load_Case_Folders.first; folder; folder = folder->next)
        folder->ordinal = ++ordinal;
    return Bytes_Written_By(Put_Actions_Block, whole);
}

}  // namespace

int Write_Actions_Block(FILE *f)
{
    if (!f)
        return 0;
    bool whole = true;
    const std::string bytes = Actions_Bytes(&whole);
    return Put_Block_Bytes(f, ACTIONS_FILE_STRUCTURE, bytes, whole);
}

int Read_Actions_Block(FILE *f)
{
    refusals[ACTIONS_FILE_STRUCTURE] = Block_Refusal{};
    if (!f)
        return 0;
    int version = ACTIONS_BLOCK_VERSION;  // a keyword line without number: the writer's version
    long keyword_at = -1;
    if (embedded_flag) {
        version = embedded_version;
    } else if (Keyword_Line(KEYWORD_ACTIONS, f, &version)) {
        keyword_at = std::ftell(f) - 1;
    } else if (Keyword_Line(KEYWORD_ACTIONS_OLD, f, nullptr)) {
        keyword_at = std::ftell(f) - 1;
        version = 1;
    } else {
        Free_All_Action_Objects();
        Forget_Kept_Actions_Blocks();
        Call_No_Block_Hook(f);
        return 1;
    }
    if (version > ACTIONS_BLOCK_VERSION) {
        Show_Newer_Version_Warning();
        version = ACTIONS_BLOCK_VERSION;
    }
    // Read into empty lists; the structure in force waits aside and comes
    // back unless the block is whole.
    const std::string in_force = embedded_flag ? std::string() : Actions_Bytes(nullptr);
    const Kept_Lists kept = Take_Lists();
    Damage d(f);
    if (version < 1)
        d.Fail("Version " + std::to_string(version) + " unbekannt");
    else
        Read_Block_Body(d, version);
    if (d.Found()) {
        Delete_All_Records();  // none of them is in the manager's tree
        Put_Lists(kept);
        Refuse(ACTIONS_FILE_STRUCTURE, d, keyword_at, in_force);
        return 0;
    }
    const Kept_Lists read = Take_Lists();
    Put_Lists(kept);
    Free_All_Action_Objects();
    Put_Lists(read);
    Current_Action = nullptr;
    Current_Folder = nullptr;
    Current_Load_Case = nullptr;
    Current_Imperfection = nullptr;
    kept_blocks[ACTIONS_FILE_STRUCTURE] = Kept_Block{};
    return 1;
}

namespace {

void Put_Manager_Args(FILE *f, const Action_Manager_Args *args)
{
    const Action_Manager_Args defaults = Default_Manager_Args();
    if (!args)
        args = &defaults;
    const int lengths[3] = {args->display_norms ? std::max(args->display_norm_count, 0) : 0,
                            args->group_modes ? std::max(args->group_mode_count, 0) : 0,
                            args->folder_kinds ? std::max(args->folder_kind_count, 0) : 0};
    const int *lists[3] = {args->display_norms, args->group_modes, args->folder_kinds};
    if (!embedded_flag)
        std::fprintf(f, "\n%s %d\n", KEYWORD_ARGS, MANAGER_ARGS_VERSION);
    std::fprintf(f, "%d %d %d\n", lengths[0], lengths[1], lengths[2]);
    std::fprintf(f, "%d\n", args->flags);
    std::fprintf(f, "%d %d %d\n", args->current_action_key, args->current_load_case_key,
                 args->current_imperfection_key);
    std::fprintf(f, "%d %d %d\n", args->protected_action_key, args->protected_load_case_key,
                 args->protected_imperfection_key);
    for (int l = 0; l < 3; ++l)
        for (int i = 0; i < lengths[l]; ++i)
            std::fprintf(f, "%d\n", lists[l][i]);
}

std::string Args_Bytes(const Action_Manager_Args *args, bool *whole)
{
    return Bytes_Written_By([args](FILE *m) { Put_Manager_Args(m, args); }, whole);
}

}  // namespace

int actions::Write_Manager_Args(FILE *f, const Action_Manager_Args *args)
{
    if (!f)
        return 0;
    bool whole = true;
    const std::string bytes = Args_Bytes(args, &whole);
    return Put_Block_Bytes(f, ACTIONS_FILE_ARGS, bytes, whole);
}

Action_Manager_Args *actions::Read_Manager_Args(FILE *f)
{
    refusals[ACTIONS_FILE_ARGS] = Block_Refusal{};
    if (!f)
        return nullptr;
    long keyword_at = -1;
    if (!embedded_flag) {
        if (!Keyword_Line(KEYWORD_ARGS, f, nullptr))
            return nullptr;
        keyword_at = std::ftell(f) - 1;
    }
    Damage d(f);
    Action_Manager_Args *args = nullptr;
    int lengths[3];
    if (!Scan_Ints(f, lengths, 3)) {
        d.Fail("Listenlängen fehlen");
    } else if (std::any_of(lengths, lengths + 3, [](int n) { return n < 0 || n > MANAGER_ARGS_LIST_LIMIT; })) {
        d.Fail("Listenlänge außerhalb von 0 bis " + std::to_string(MANAGER_ARGS_LIST_LIMIT));
    } else {
        const size_t values = static_cast<size_t>(lengths[0]) + lengths[1] + lengths[2];
        void *block = Tagged_Malloc(__FILE__, __LINE__, "actions", sizeof(Action_Manager_Args) + values * sizeof(int));
        if (!block)
            return nullptr;
        args = static_cast<Action_Manager_Args *>(block);
        int *list = reinterpret_cast<int *>(args + 1);
        args->display_norm_count = lengths[0];
        args->display_norms = list;
        args->group_mode_count = lengths[1];
        args->group_modes = list + lengths[0];
        args->folder_kind_count = lengths[2];
        args->folder_kinds = list + lengths[0] + lengths[1];
        int keys[7];
        if (!Scan_Ints(f, keys, 7) || !Scan_Ints(f, list, static_cast<int>(values))) {
            d.Fail("Zahl fehlt oder ist nicht lesbar");
        } else {
            args->flags = keys[0];
            args->current_action_key = keys[1];
            args->current_load_case_key = keys[2];
            args->current_imperfection_key = keys[3];
            args->protected_action_key = keys[4];
            args->protected_load_case_key = keys[5];
            args->protected_imperfection_key = keys[6];
        }
    }
    if (d.Found()) {
        Free_Manager_Args(args);
        // The host goes on with the default record (none).
        Refuse(ACTIONS_FILE_ARGS, d, keyword_at, embedded_flag ? std::string() : Args_Bytes(nullptr, nullptr));
        return nullptr;
    }
    kept_blocks[ACTIONS_FILE_ARGS] = Kept_Block{};
    return args;
}

void Free_Manager_Args(Action_Manager_Args *args) { Tagged_Free(__FILE__, __LINE__, "actions", args); }

namespace {

void Put_Manager_State(FILE *f, const Action_Manager_Settings *s)
{
    const int schemes = std::min(std::max(s->scheme_count, 0), static_cast<int>(SCHEME_FLAG_ROOM));
    std::fprintf(f, "\n%s %d\n", KEYWORD_STATE, MANAGER_STATE_VERSION);
    std::fprintf(f, "%d %d\n", s->display_norm, s->manager_flags);
    std::fprintf(f, "%d %d\n", s->selected_scheme, schemes);
    for (int i = 0; i < schemes; ++i)
        std::fprintf(f, "%d\n", s->scheme_flags[i]);
    std::fprintf(f, "%d %d %d %d\n", s->annotate_actions, s->annotate_folders, s->annotate_load_cases,
                 s->annotate_imperfections);
    std::fprintf(f, "%d\n", s->show_fatigue);
    std::fprintf(f, "%d\n", s->show_duration_class);
    Write_Name(f, std::string(s->help_key, strnlen(s->help_key, sizeof s->help_key)).c_str(), "\n");
    std::fprintf(f, "%d\n", s->load_case_limit);
    Write_Name(f, std::string(s->program_name, strnlen(s->program_name, sizeof s->program_name)).c_str(), "\n");
}

std::string State_Bytes(const Action_Manager_Settings *s, bool *whole)
{
    return Bytes_Written_By([s](FILE *m) { Put_Manager_State(m, s); }, whole);
}

bool Read_State_Fields(Damage &d, Action_Manager_Settings *s)
{
    FILE *f = d.file;
    if (!Scan_Int(f, &s->display_norm) || !Scan_Int(f, &s->manager_flags) || !Scan_Int(f, &s->selected_scheme) ||
        !Scan_Int(f, &s->scheme_count))
        return d.Fail("Zahl fehlt oder ist nicht lesbar");
    // The writer keeps at most SCHEME_FLAG_ROOM flags: more would be lost.
    if (s->scheme_count < 0 || s->scheme_count > SCHEME_FLAG_ROOM)
        return d.Fail("Anzahl der Lastschemata außerhalb von 0 bis " + std::to_string(SCHEME_FLAG_ROOM));
    for (int i = 0; i < s->scheme_count; ++i)
        if (!Scan_Int(f, &s->scheme_flags[i]))
            return d.Fail("Schalter eines Lastschemas fehlt");
    int v[4];
    if (!Scan_Ints(f, v, 4))
        return d.Fail("Anmerkungsrechte fehlen");
    s->annotate_actions = v[0];
    s->annotate_folders = v[1];
    s->annotate_load_cases = v[2];
    s->annotate_imperfections = v[3];
    if (!Scan_Int(f, &s->show_fatigue) || !Scan_Int(f, &s->show_duration_class))
        return d.Fail("Anzeigeschalter fehlen");
    if (!Scan_Text(f, s->help_key, HELP_KEY_WIDTH + 1) || !Scan_Int(f, &s->load_case_limit) ||
        !Scan_Text(f, s->program_name, PROGRAM_NAME_READ_WIDTH + 1))
        return d.Fail("Hilfeschlüssel, Lastfallgrenze oder Programmname fehlt");
    return true;
}

}  // namespace

int Write_Manager_State(FILE *f, const Action_Manager_Settings *s)
{
    if (!f || !s)
        return 0;
    bool whole = true;
    const std::string bytes = State_Bytes(s, &whole);
    return Put_Block_Bytes(f, ACTIONS_FILE_STATE, bytes, whole);
}

int Read_Manager_State(FILE *f, Action_Manager_Settings *s)
{
    refusals[ACTIONS_FILE_STATE] = Block_Refusal{};
    if (!f || !s || !Keyword_Line(KEYWORD_STATE, f, nullptr))
        return 0;
    const long keyword_at = std::ftell(f) - 1;
    Damage d(f);
    Action_Manager_Settings read = *s;
    if (!Read_State_Fields(d, &read)) {
        Refuse(ACTIONS_FILE_STATE, d, keyword_at, State_Bytes(s, nullptr));
        return 0;
    }
    *s = read;
    kept_blocks[ACTIONS_FILE_STATE] = Kept_Block{};
    return 1;
}

#include "platform/module_reset.h"
// The block writer starts outside an embedded block.
static void Reset_Actions_File_Module()
{
    Set_Embedded_Actions_Mode(0, 0);
    Forget_Kept_Actions_Blocks();
    for (Block_Refusal &r : refusals)
        r = Block_Refusal{};
}
WALL_MODULE_RESET("actions", Reset_Actions_File_Module);
