// The reader of the check-type catalogue nachweis.def and its selection
// tree (checks/check_catalogue.h).  Every field is read into a buffer of its
// own size, so a long or damaged catalogue cuts texts instead of putting the
// fields behind them out of step.
#include "checks/check_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "checks/factor_tables.h"
#include "common/memory.h"
#include "common/number_scan.h"
#include "common/text_file.h"
#include "common/text_screen.h"
#include "platform/gui_library.h"
#include "platform/paths.h"

Check_Type_List_Head Check_Type_List = {nullptr, nullptr, 0, 0};
int Catalogue_Colours[CATALOGUE_COLOUR_COUNT];
Type_Tree_Node *Type_Tree_Root = nullptr;
int Type_Tree_Valid = 0;

namespace {

const char kCatalogueFile[] = "nachweis.def";
char catalogue_file_name[CATALOGUE_FILE_NAME_MAX + 1] = "nachweis.def";
const int QUOTE_OPEN = 0xAE, QUOTE_CLOSE = 0xAF;

// Reads «text» into a field of size bytes (the rest of a longer text up to
// its » skipped).  false, nothing consumed but blanks, when no « stands next.
bool Read_Text(FILE *file, char *field, int size)
{
    field[0] = '\0';
    int c;
    do
        c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != QUOTE_OPEN) {
        if (c != EOF)
            std::ungetc(c, file);
        return false;
    }
    std::ungetc(c, file);
    return Read_Delimited(file, field, size, QUOTE_OPEN, QUOTE_CLOSE) >= 0;
}

// Decimal only, in every locale: "010" is ten, "0x5" no number.
bool Read_Int(FILE *file, int *value) { return Scan_Int_Token(file, value) == 1; }

// The name of a plain file of the private data folder: no path, no "..".
bool Is_Plain_File_Name(const char *name)
{
    return std::strpbrk(name, "\\/:") == nullptr && std::strstr(name, "..") == nullptr;
}

// After the numbers of a check box or radio button: "#" or any other
// character means no enabling option, "(" a b ")" names it.
bool Read_Enabling(FILE *file, Check_Option *option)
{
    const int c = Next_Nonblank_Char(file);
    if (c == EOF)
        return false;
    if (c != '(')
        return true;
    if (!Read_Int(file, &option->enabled_by) || !Read_Int(file, &option->enabled_by_extra))
        return false;
    std::fgetc(file);  // the closing bracket, whatever it is
    return true;
}

// Reads the option behind its id into option; false when the entry breaks
// off.  A spacing entry "Y" sets the gap of the option that follows it and
// leaves *spacing true (the slot is read again).
bool Read_Option(FILE *file, int id, Check_Option *option, bool *spacing)
{
    *spacing = false;
    const int gap = option->gap;  // a spacing entry's gap before this option
    *option = Check_Option{};
    option->id = id;
    option->gap = gap;
    const int letter = Next_Nonblank_Char(file);
    switch (letter) {
    case EOF: return false;
    case 'L':
        option->kind = OPTION_CHECK_BOX;
        if (!Read_Int(file, &option->default_value) || !Read_Enabling(file, option))
            return false;
        break;
    case 'A':
        option->kind = OPTION_RADIO;
        if (!Read_Int(file, &option->default_value) || !Read_Int(file, &option->group) ||
            !Read_Int(file, &option->value) || !Read_Enabling(file, option))
            return false;
        break;
    case 'T': {
        option->kind = OPTION_TEXT;
        int own_gap = 0;
        if (!Read_Int(file, &own_gap) || !Read_Int(file, &option->value))
            return false;
        option->gap += own_gap;
        break;
    }
    case 'Y': {
        int own_gap = 0;
        if (!Read_Int(file, &own_gap))
            return false;
        option->gap += own_gap;
        *spacing = true;
        return true;
    }
    default: option->kind = OPTION_NONE; break;
    }
    return Read_Int(file, &option->x) && Read_Text(file, option->label, sizeof option->label);
}

// Height and width of the type's options sheet.
void Place_Options(Check_Type_Record *type)
{
    if (type->option_count == 0)
        return;
    int height = 90, width = 170;
    for (int i = 0; i < type->option_count; i++) {
        const Check_Option &o = type->options[i];
        height += 19;
        if (o.kind < OPTION_CHECK_BOX || o.kind > OPTION_TEXT)
            continue;
        height += o.gap;
        const int lead = o.kind == OPTION_TEXT ? 30 : 50;
        width = std::max(width, o.x + lead + Text_Width_In_Font(Trim_Blanks(o.label), RFONT_NORMAL) + 20);
    }
    type->sheet_height = height;
    type->sheet_width = width;
}

// Reads one type entry into type; false when it breaks off.
bool Read_Type_Entry(FILE *file, Check_Type_Record *type)
{
    *type = Check_Type_Record{};
    int *numbers[11] = {&type->type_id,    &type->material, &type->rule_modes,  &type->collective_modes,
                        &type->check_kind, &type->std_kind, &type->combination, &type->std_combination,
                        &type->rule,       &type->std_rule, &type->calc_mode};
    for (int *n : numbers)
        if (!Read_Int(file, n))
            return false;
    if (!Read_Text(file, type->name, sizeof type->name) ||
        !Read_Text(file, type->description, sizeof type->description) ||
        !Read_Text(file, type->help_key, sizeof type->help_key))
        return false;
    // The name blank-padded to its 50 characters.
    for (size_t n = std::strlen(type->name); n < CHECK_NAME_WIDTH; n++)
        type->name[n] = ' ';
    type->name[CHECK_NAME_WIDTH] = '\0';
    for (int &c : type->list_colour)
        if (!Read_Int(file, &c))
            return false;

    for (;;) {
        int id;
        if (!Read_Int(file, &id) || id < 0)
            break;
        const int slot = std::min(type->option_count, CHECK_OPTION_SLOTS - 1);
        bool spacing = false;
        if (!Read_Option(file, id, &type->options[slot], &spacing))
            return false;
        if (spacing)
            continue;
        if (type->option_count < CHECK_OPTION_LIMIT) {
            type->option_count++;
        } else {
            // Beyond the limit: read into the spare slot, not counted.
            std::printf("maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n");
            type->options[slot].gap = 0;
        }
    }
    // A spacing entry at the end leaves its id and gap in the next free slot.
    type->options[std::min(type->option_count, CHECK_OPTION_SLOTS - 1)] = Check_Option{};
    Place_Options(type);

    int kinds = 0;
    if (!Read_Int(file, &kinds))
        return false;
    for (int i = 0; i < kinds; i++) {
        // Slots beyond the third are read and dropped.
        Object_Kind_Slot spare{};
        Object_Kind_Slot &slot = i < OBJECT_KIND_SLOTS ? type->object_kinds[i] : spare;
        if (!Read_Int(file, &slot.kind_code) || !Read_Int(file, &slot.default_mode) ||
            !Read_Text(file, slot.name, sizeof slot.name) || slot.name[0] == '\0') {
            slot = Object_Kind_Slot{};
            break;
        }
        if (i < OBJECT_KIND_SLOTS)
            type->object_kind_count = i + 1;
    }
    return Scan_Finite_Real_Token(file, &type->characteristic_factor) == 1;
}

// Without recursion: a damaged catalogue may nest its groups as deep as its
// length allows.
void Free_Tree(Type_Tree_Node *node)
{
    std::vector<Type_Tree_Node *> pending;
    if (node)
        pending.push_back(node);
    while (!pending.empty()) {
        Type_Tree_Node *n = pending.back();
        pending.pop_back();
        if (n->next_sibling)
            pending.push_back(n->next_sibling);
        if (n->first_child)
            pending.push_back(n->first_child);
        std::free(n);
    }
}

int Colour_Or(int index, int fallback)
{
    return index >= 0 && index < CATALOGUE_COLOUR_COUNT ? Catalogue_Colours[index] : fallback;
}

// "#COLORS": lines of index, red, green, blue.
void Read_Colours(FILE *file)
{
    char line[200];
    while (std::fgets(line, sizeof line, file)) {
        int index, r, g, b;
        FILE *numbers = fmemopen(line, std::strlen(line), "r");
        const int read = numbers ? Scan_Numbers(numbers, "%d%d%d%d", &index, &r, &g, &b) : 0;
        if (numbers)
            std::fclose(numbers);
        if (read != 4 || index < 0)
            return;
        if (index < CATALOGUE_COLOUR_COUNT)
            Catalogue_Colours[index] = Nearest_RGB_Color(r, g, b);
    }
}

void Structure_Error(const char *what) { std::printf("Formatfehler in Nachweis.def (Kap. STRUCTURE); %s\n", what); }

}  // namespace

Type_Tree_Node *Read_Catalogue_Node(FILE *file, int kind)
{
    if (!file)
        return nullptr;
    char name[50] = "";
    int type_id = 0;
    if (kind == TREE_FOLDER) {
        if (!Read_Text(file, name, sizeof name))
            return nullptr;
    } else if (!Read_Int(file, &type_id) || type_id <= 0) {
        Structure_Error("Nachweis-Id?");
        return nullptr;
    }
    int values[5];
    std::fgetc(file);  // separator, whatever it is
    for (int &v : values)
        if (!Read_Int(file, &v))
            return nullptr;
    std::fgetc(file);
    auto *node = static_cast<Type_Tree_Node *>(Tagged_Calloc(__FILE__, __LINE__, "checks", 1, sizeof(Type_Tree_Node)));
    if (!node)
        return nullptr;
    node->type_id = type_id;
    node->font = values[0] ? (RFONT_NORMAL | RFONT_BOLD) : RFONT_NORMAL;
    node->text_colour = Colour_Or(values[1], BLACK_CI);
    node->marker_colour = Colour_Or(values[2], BLACK_CI);
    node->back_colour = Colour_Or(values[3], WHITE_CI);
    node->selected_back_colour = Colour_Or(values[4], BLACK_CI);
    if (kind == TREE_FOLDER) {
        std::snprintf(node->text, sizeof node->text, "%s", name);
    } else {
        const Check_Type_Record *type = Find_Check_Type(type_id);
        std::snprintf(node->text, sizeof node->text, "%s", type ? type->name : "????????");
    }
    return node;
}

int Read_Catalogue_Tree(FILE *file)
{
    Free_Tree(Type_Tree_Root);
    Type_Tree_Root = nullptr;
    Type_Tree_Valid = 0;
    if (!file)
        return 0;
    Type_Tree_Root =
        static_cast<Type_Tree_Node *>(Tagged_Calloc(__FILE__, __LINE__, "checks", 1, sizeof(Type_Tree_Node)));
    if (!Type_Tree_Root)
        return 0;
    std::strcpy(Type_Tree_Root->text, "ROOT");
    Type_Tree_Root->open = 1;
    Type_Tree_Root->font = RFONT_NORMAL;
    Type_Tree_Root->text_colour = Type_Tree_Root->marker_colour = Type_Tree_Root->selected_back_colour = BLACK_CI;
    Type_Tree_Root->back_colour = WHITE_CI;

    if (!Keyword_Line("#COLORS", file, nullptr))
        return 0;
    Read_Colours(file);
    if (!Keyword_Line("#STRUCTURE", file, nullptr))
        return 0;

    Type_Tree_Node *last = nullptr;      // the node read last
    bool child_next = false;             // a '{' stands before the next node
    std::vector<Type_Tree_Node *> open;  // the node that opened each group
    for (;;) {
        const int c = Next_Nonblank_Char(file);
        if (c == '#') {
            Type_Tree_Valid = 1;
            return 1;
        }
        if (c == '{') {
            if (!last) {
                Structure_Error("erwarte * + { }");
                return 0;
            }
            child_next = true;
            open.push_back(last);
        } else if (c == '}') {
            // A '}' without its '{' would step above the root.
            if (open.empty()) {
                Structure_Error("} ohne {");
                return 0;
            }
            // Behind the group the position is the node that opened it (an
            // empty group included).
            last = open.back();
            open.pop_back();
            child_next = false;
        } else if (c == '*' || c == '+') {
            Type_Tree_Node *node = Read_Catalogue_Node(file, c == '*' ? TREE_FOLDER : TREE_TYPE);
            if (!node)
                return 0;
            if (!last) {
                node->parent = Type_Tree_Root;
                Type_Tree_Root->first_child = node;
            } else if (child_next) {
                node->parent = last;
                last->first_child = node;
            } else {
                node->parent = last->parent;
                last->next_sibling = node;
            }
            child_next = false;
            last = node;
        } else {
            Structure_Error("erwarte * + { }");
            return 0;
        }
    }
}

int Read_Check_Catalogue()
{
    if (Check_Type_List.loaded)
        return 1;
    const char *folder = CurOb_Privat_Datapath();
    const std::string path = std::string(folder ? folder : "") + "\\" + catalogue_file_name;
    FILE *file = Platform_Fopen(path.c_str(), "rt");
    if (!file) {
        // The file as this platform reaches it (its separators, its case).
        const std::string shown = Platform_Path(path.c_str());
        Init_Message();
        Fill_Message("Dateieröffnungsfehler:");
        Fill_Message(shown.empty() ? path.c_str() : shown.c_str());
        Draw_Message();
        return 0;
    }

    char help_file[256];
    if (Read_Text(file, help_file, sizeof help_file) && help_file[0] != '\0') {
        if (Is_Plain_File_Name(help_file))
            Append_Helpfile((std::string(folder ? folder : "") + "\\" + help_file).c_str());
        else
            std::printf("Hilfedatei \"%s\" aus Nachweis.def nicht angemeldet: kein einfacher Dateiname\n", help_file);
    }

    for (;;) {
        auto *type =
            static_cast<Check_Type_Record *>(Tagged_Calloc(__FILE__, __LINE__, "checks", 1, sizeof(Check_Type_Record)));
        if (!type)
            break;
        if (!Read_Type_Entry(file, type)) {
            std::free(type);
            break;
        }
        type->next = nullptr;
        if (Check_Type_List.tail)
            Check_Type_List.tail->next = type;
        else
            Check_Type_List.head = type;
        Check_Type_List.tail = type;
        Check_Type_List.count++;
    }

    Read_Catalogue_Tree(file);
    std::fclose(file);
    Check_Type_List.loaded = 1;
    Read_Factor_File();
    return 1;
}

int Set_Catalogue_File_Name(const char *name)
{
    if (!name)
        name = kCatalogueFile;
    if (!*name || !Is_Plain_File_Name(name) || std::strcmp(name, ".") == 0)
        return 0;
    Copy_Text_Fitted(name, catalogue_file_name, sizeof catalogue_file_name, 0);
    return 1;
}

const char *Get_Catalogue_File_Name() { return catalogue_file_name; }

const Check_Type_Record *Find_Check_Type(int type_id)
{
    for (const Check_Type_Record *t = Check_Type_List.head; t; t = t->next)
        if (t->type_id == type_id)
            return t;
    return nullptr;
}

int Check_Option_Enabled(const Check_Type_Record *type, const int *option_value, int slot)
{
    if (!type || slot < 0 || slot >= type->option_count)
        return 1;
    const int n = type->option_count;
    int current = slot;
    for (int step = 0; step <= n; step++) {
        const int by = type->options[current].enabled_by;
        if (by == 0)
            return 1;
        int enabler = -1;
        for (int i = 0; i < n && enabler < 0; i++)
            if (type->options[i].id == by)
                enabler = i;
        if (enabler < 0)
            return 1;  // names no option: enabled
        if (!option_value || option_value[enabler] == 0)
            return 0;
        current = enabler;
    }
    return 0;  // the chain came back to an option
}

void Free_Check_Catalogue()
{
    for (Check_Type_Record *t = Check_Type_List.head; t;) {
        Check_Type_Record *next = t->next;
        std::free(t);
        t = next;
    }
    Check_Type_List = {nullptr, nullptr, 0, 0};
    Free_Tree(Type_Tree_Root);
    Type_Tree_Root = nullptr;
    Type_Tree_Valid = 0;
    std::fill(std::begin(Catalogue_Colours), std::end(Catalogue_Colours), 0);
}

namespace {

// Between tests: no catalogue read, the file name at its start.
void Reset_Check_Catalogue()
{
    Free_Check_Catalogue();
    Set_Catalogue_File_Name(nullptr);
}

}  // namespace

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Check_Catalogue);
