// The actions, args and state blocks (actions/actions_file.h).
#include "actions/actions_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "actions/folder_ops.h"
#include "actions/host_hooks.h"
#include "common/memory.h"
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

// The next integer: blanks skipped, an optional sign and digits.  false when
// there is none or it lies outside the range of an int (a number that
// cannot be one is as missing as no number).
bool Scan_Int(FILE *f, int *value)
{
    int c;
    do
        c = std::fgetc(f);
    while (c != EOF && std::isspace(c));
    std::string token;
    if (c == '+' || c == '-') {
        token += static_cast<char>(c);
        c = std::fgetc(f);
    }
    while (c != EOF && std::isdigit(c)) {
        if (token.size() < 32)
            token += static_cast<char>(c);
        c = std::fgetc(f);
    }
    if (c != EOF)
        std::ungetc(c, f);
    if (token.empty() || !std::isdigit(static_cast<unsigned char>(token.back())))
        return false;
    errno = 0;
    const long long v = std::strtoll(token.c_str(), nullptr, 10);
    if (errno != 0 || v < -2147483647LL - 1 || v > 2147483647LL)
        return false;
    *value = static_cast<int>(v);
    return true;
}

bool Scan_Ints(FILE *f, int *values, int n)
{
    for (int i = 0; i < n; ++i)
        if (!Scan_Int(f, &values[i]))
            return false;
    return true;
}

bool Scan_Double(FILE *f, double *value) { return std::fscanf(f, " %lf", value) == 1; }

// A text between 0xAE and 0xAF into buffer (at most size - 1 characters, the
// rest of a longer text skipped, line ends and opening bytes dropped); false when the next
// non-blank byte is not the opening one.
bool Scan_Text(FILE *f, char *buffer, int size)
{
    int c;
    do
        c = std::fgetc(f);
    while (c != EOF && std::isspace(c));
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

bool List_Closed(FILE *f)
{
    int end = 0;
    return Scan_Int(f, &end) && end == LIST_END;
}

// The action lines of the version; false ends the reading.
bool Read_Action_List(FILE *f, int version, int count)
{
    // Fields per version: host_key, number, type, category, then (from 4)
    // fatigue, (from 5) class, (from 6) auto, and tree flags last.
    const int fields = version <= 3 ? 5 : version == 4 ? 6 : version == 5 ? 7 : 8;
    for (int i = 0; i < count; ++i) {
        int v[8] = {};
        char name[ACTION_NAME_WIDTH + 1];
        if (!Scan_Ints(f, v, fields) || !Scan_Text(f, name, sizeof name))
            return true;
        const bool first = Actions.count == 0;
        Action_Record *a = New_Action();
        if (!a)
            return false;
        a->host_key = v[0];
        a->number = v[1];
        a->type_code = v[2];
        a->psi_category = v[3];
        a->fatigue_flag = fields >= 6 ? v[4] : 0;
        a->duration_class = fields >= 7 ? v[5] : first ? DURATION_PERMANENT : DURATION_MEDIUM;
        a->duration_auto = fields >= 8 ? v[6] : 0;
        a->tree_flags = v[fields - 1];
        Set_Padded_Name(a->name, ACTION_NAME_WIDTH, name);
    }
    return true;
}

// The folder lines, with their parent ordinals kept for the resolution
// after the list; false ends the reading.
bool Read_Folder_List(FILE *f, int count, std::vector<int> *parents)
{
    for (int i = 0; i < count; ++i) {
        int v[7];
        char name[FOLDER_NAME_WIDTH + 1];
        if (!Scan_Ints(f, v, 7) || !Scan_Text(f, name, sizeof name))
            return true;
        Load_Case_Folder_Record *folder = New_Load_Case_Folder();
        if (!folder)
            return false;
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

void Read_Load_Case_List(FILE *f, int version, int count)
{
    const int fields = version >= 2 ? 6 : 5;
    for (int i = 0; i < count; ++i) {
        int v[6] = {};
        char name[ACTION_NAME_WIDTH + 1];
        if (!Scan_Ints(f, v, fields) || !Scan_Text(f, name, sizeof name))
            return;
        Load_Case_Record *c = New_Load_Case();
        if (!c)
            return;
        c->host_key = v[0];
        c->number = v[1];
        c->group_mode = v[2];
        c->letter_group = v[3];
        c->action = Record_At(Actions, v[4]);
        c->folder = Record_At(Load_Case_Folders, v[5] - 1);
        Set_Padded_Name(c->name, ACTION_NAME_WIDTH, name);
    }
}

// The rows of one imperfection, one by one into a growing array; false when
// the block is damaged here (a count outside 0..limit, no memory).
bool Read_Imperfection_Rows(FILE *f, Imperfection_Record *m)
{
    const int wanted = m->row_count;
    m->row_count = 0;
    if (wanted < 0 || wanted > IMPERFECTION_ROW_LIMIT)
        return false;
    int capacity = 0;
    for (int i = 0; i < wanted; ++i) {
        Imperfection_Row row;
        if (!Scan_Int(f, &row.load_case_number) || !Scan_Double(f, &row.factor))
            break;
        if (m->row_count == capacity) {
            const int grown = capacity == 0 ? 8 : capacity * 2;
            void *rows = Tagged_Realloc(__FILE__, __LINE__, "actions", m->rows, sizeof(Imperfection_Row) * grown);
            if (!rows) {
                Tagged_Free(__FILE__, __LINE__, "actions", m->rows);
                m->rows = nullptr;
                m->row_count = 0;
                return false;
            }
            m->rows = static_cast<Imperfection_Row *>(rows);
            capacity = grown;
        }
        m->rows[m->row_count++] = row;
    }
    return true;
}

bool Read_Imperfection_List(FILE *f, int count)
{
    for (int i = 0; i < count; ++i) {
        int v[6];
        double d[2];
        char name[ACTION_NAME_WIDTH + 1];
        if (!Scan_Ints(f, v, 6) || !Scan_Double(f, &d[0]) || !Scan_Double(f, &d[1]) || !Scan_Text(f, name, sizeof name))
            return true;
        Imperfection_Record *m = New_Imperfection();
        if (!m)
            return true;
        m->host_key = v[0];
        m->number = v[1];
        m->imperfection_type = v[2];
        m->row_count = v[3];
        m->host_value = v[4];
        m->eigenmode = v[5];
        m->extra_eccentricity = d[0];
        m->creep_coefficient = d[1];
        Set_Padded_Name(m->name, ACTION_NAME_WIDTH, name);
        if (m->row_count != 0 && !Read_Imperfection_Rows(f, m))
            return false;
    }
    return true;
}

void Read_Group_Names(FILE *f)
{
    for (;;) {
        int index;
        char name[GROUP_NAME_WIDTH + 1];
        if (!Scan_Int(f, &index) || index < 0 || index >= GROUP_COUNT || !Scan_Text(f, name, sizeof name))
            return;
        Set_Group_Name(index, name);
    }
}

void Read_Annotations(FILE *f)
{
    for (;;) {
        int kind, position;
        if (!Scan_Int(f, &kind) || kind < 0 || !Scan_Int(f, &position))
            return;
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
            return;
        int damaged = 0;
        char *text = Read_Text_Block(f, &damaged);
        if (damaged) {
            Free_Text(text);
            return;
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

bool block_whole = false;   // the last block read had all its lists

void Read_Block_Body(FILE *f, int version)
{
    int header[8] = {};
    if (!Scan_Ints(f, header, 6))
        return;
    if (version >= 2 && !Scan_Int(f, &header[6]))
        return;
    if (version >= 3 && !Scan_Int(f, &header[7]))
        return;
    const int action_count = header[0], load_case_count = header[2], imperfection_count = header[4];
    const int folder_count = header[6];
    Action_Key_Counter = header[1];
    Load_Case_Key_Counter = header[3];
    Imperfection_Key_Counter = header[5];
    display_norm = header[7];

    const bool actions_whole = Read_Action_List(f, version, action_count);
    Derive_Duration_Classes();
    if (!actions_whole || !List_Closed(f))
        return;
    if (version >= 2) {
        std::vector<int> parents;
        if (!Read_Folder_List(f, folder_count, &parents) || !List_Closed(f))
            return;
        Resolve_Parents(parents);
    }
    Read_Load_Case_List(f, version, load_case_count);
    if (!List_Closed(f))
        return;
    if (!Read_Imperfection_List(f, imperfection_count) || !List_Closed(f))
        return;
    block_whole = true;
    Read_Group_Names(f);
    if (version >= 7)
        Read_Annotations(f);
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

int Actions_Block_Read_Whole() { return block_whole ? 1 : 0; }

void Set_Embedded_Actions_Mode(int flag, int version)
{
    embedded_flag = flag;
    embedded_version = version;
}

int Write_Actions_Block(FILE *f)
{
    if (!f)
        return 0;
    Derive_Duration_Classes();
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
    int ordinal = 0;
    for (Load_Case_Folder_Record *folder = Load_Case_Folders.first; folder; folder = folder->next)
        folder->ordinal = ++ordinal;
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
        std::fprintf(f, " %d %d %d %d %d %d %f %f ", m->host_key, m->number, m->imperfection_type, rows, m->host_value,
                     m->eigenmode, m->extra_eccentricity, m->creep_coefficient);
        Write_Name(f, m->name, "\n");
        for (int i = 0; i < rows; ++i)
            std::fprintf(f, "     %d %f\n", m->rows[i].load_case_number, m->rows[i].factor);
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
    return Stream_Fine(f);
}

void Read_Actions_Block(FILE *f)
{
    block_whole = false;
    Free_All_Action_Objects();
    if (!f)
        return;
    int version = ACTIONS_BLOCK_VERSION;  // a keyword line without number: the writer's version
    if (embedded_flag) {
        version = embedded_version;
    } else if (!Keyword_Line(KEYWORD_ACTIONS, f, &version)) {
        if (!Keyword_Line(KEYWORD_ACTIONS_OLD, f, nullptr)) {
            Call_No_Block_Hook(f);
            return;
        }
        version = 1;
    }
    if (version > ACTIONS_BLOCK_VERSION) {
        Show_Newer_Version_Warning();
        version = ACTIONS_BLOCK_VERSION;
    }
    Read_Block_Body(f, version);
}

int actions::Write_Manager_Args(FILE *f, const Action_Manager_Args *args)
{
    if (!f)
        return 0;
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
    return Stream_Fine(f);
}

Action_Manager_Args *actions::Read_Manager_Args(FILE *f)
{
    if (!f)
        return nullptr;
    if (!embedded_flag && !Keyword_Line(KEYWORD_ARGS, f, nullptr))
        return nullptr;
    int lengths[3];
    if (!Scan_Ints(f, lengths, 3))
        return nullptr;
    for (int n : lengths)
        if (n < 0 || n > MANAGER_ARGS_LIST_LIMIT)
            return nullptr;
    const size_t values = static_cast<size_t>(lengths[0]) + lengths[1] + lengths[2];
    void *block = Tagged_Malloc(__FILE__, __LINE__, "actions", sizeof(Action_Manager_Args) + values * sizeof(int));
    if (!block)
        return nullptr;
    auto *args = static_cast<Action_Manager_Args *>(block);
    int *list = reinterpret_cast<int *>(args + 1);
    args->display_norm_count = lengths[0];
    args->display_norms = list;
    args->group_mode_count = lengths[1];
    args->group_modes = list + lengths[0];
    args->folder_kind_count = lengths[2];
    args->folder_kinds = list + lengths[0] + lengths[1];
    int keys[7];
    if (!Scan_Ints(f, keys, 7) || !Scan_Ints(f, list, static_cast<int>(values))) {
        Free_Manager_Args(args);
        return nullptr;
    }
    args->flags = keys[0];
    args->current_action_key = keys[1];
    args->current_load_case_key = keys[2];
    args->current_imperfection_key = keys[3];
    args->protected_action_key = keys[4];
    args->protected_load_case_key = keys[5];
    args->protected_imperfection_key = keys[6];
    return args;
}

void Free_Manager_Args(Action_Manager_Args *args) { Tagged_Free(__FILE__, __LINE__, "actions", args); }

int Write_Manager_State(FILE *f, const Action_Manager_Settings *s)
{
    if (!f || !s)
        return 0;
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
    return Stream_Fine(f);
}

int Read_Manager_State(FILE *f, Action_Manager_Settings *s)
{
    if (!f || !s || !Keyword_Line(KEYWORD_STATE, f, nullptr))
        return 0;
    if (!Scan_Int(f, &s->display_norm) || !Scan_Int(f, &s->manager_flags) || !Scan_Int(f, &s->selected_scheme) ||
        !Scan_Int(f, &s->scheme_count))
        return 0;
    for (int i = 0; i < s->scheme_count; ++i) {
        int flag;
        if (!Scan_Int(f, &flag))
            return 0;
        if (i < SCHEME_FLAG_ROOM)
            s->scheme_flags[i] = flag;
    }
    int v[4];
    if (!Scan_Ints(f, v, 4))
        return 0;
    s->annotate_actions = v[0];
    s->annotate_folders = v[1];
    s->annotate_load_cases = v[2];
    s->annotate_imperfections = v[3];
    if (!Scan_Int(f, &s->show_fatigue) || !Scan_Int(f, &s->show_duration_class))
        return 0;
    if (!Scan_Text(f, s->help_key, HELP_KEY_WIDTH + 1) || !Scan_Int(f, &s->load_case_limit) ||
        !Scan_Text(f, s->program_name, PROGRAM_NAME_READ_WIDTH + 1))
        return 0;
    return 1;
}

#include "platform/module_reset.h"
// The block writer starts outside an embedded block.
static void Reset_Actions_File_Module() { Set_Embedded_Actions_Mode(0, 0); }
WALL_MODULE_RESET("actions", Reset_Actions_File_Module);
