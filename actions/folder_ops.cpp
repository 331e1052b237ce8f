// Whole-structure and subtree operations, the folder texts and the folder
// rows of the listing (actions/folder_ops.h).
#include "actions/folder_ops.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "actions/list_internal.h"
#include "common/text_file.h"

// The bridge load types of bridge folders, by bridge_type.
const char *const Bridge_Type_Texts[BRIDGE_TYPE_COUNT] = {
    "Eigengewicht G1",
    "Eigengewicht G2",
    "Eigengewicht G3",
    "horizontaler Erddruck",
    "Vorspannung mit sofortigem Verbund",
    "Vorspannung mit nachträgl. Verbund",
    "wahrscheinliche Stützensenkung",
    "mögliche Stützensenkung",
    "Lagerwechsel",
    "alt. gleichmäßige Temperatur",
    "alt. ungleichmäßige Temperatur",
    "alternative Windlast",
    "Restflächenlast (p=3.0 kN/m2)",
    "Gehwegflächenlast (p=5.0 kN/m2)",
    "alternative Spur",
    "Hauptspur",
    "Flächenüberlast einer Hauptspur",
    "Tandem-Stellung einer Hauptspur",
    "alternative Erdbebenlast",
    "alternative Sonderlast",
    "Fahrzeug LM3",
    "alternative Eisenbahnlasttypen",
    "alternative UIC71-Stellungen",
    "alternative SW/0-Stellungen",
    "alternative SW/2-Stellungen",
    "verbundlose Vorspannung",
    "externe Vorspannung",
};

namespace {

Load_Pattern_Callback pattern_callback = nullptr;
void (*drop_tree_items)() = nullptr;

// The connector stack: depth counts every push, so that pushes and pops stay
// paired; only the levels that fit have an entry.
int connector_x[CONNECTOR_STACK_SIZE];
int connector_depth = 0;

// The folders below the folder in the order of a walk down (sub-folders in
// list order, each after its own sub-folders), the folder itself not among
// them.  A folder is taken once, so that parent links that a host made into
// a cycle end the walk instead of running on.
void Collect_Subtree(const Load_Case_Folder_Record *folder, std::vector<Load_Case_Folder_Record *> *seen,
                     std::vector<Load_Case_Folder_Record *> *order, const Load_Case_Folder_Record *root)
{
    for (Load_Case_Folder_Record *sub = Load_Case_Folders.first; sub; sub = sub->next) {
        if (sub->parent != folder || sub == root || std::find(seen->begin(), seen->end(), sub) != seen->end())
            continue;
        seen->push_back(sub);
        Collect_Subtree(sub, seen, order, root);
        order->push_back(sub);
    }
}

std::vector<Load_Case_Folder_Record *> Subtree(const Load_Case_Folder_Record *folder)
{
    std::vector<Load_Case_Folder_Record *> seen, order;
    Collect_Subtree(folder, &seen, &order, folder);
    return order;
}

void Delete_Load_Cases_In(const Load_Case_Folder_Record *folder)
{
    for (Load_Case_Record *c = Load_Cases.first; c;) {
        Load_Case_Record *next = c->next;
        if (c->folder == folder)
            Delete_Load_Case(c);
        c = next;
    }
}

// The folder's last child: its last load case, else its last sub-folder.
const void *Last_Child(const Load_Case_Folder_Record *folder)
{
    const void *last = nullptr;
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        if (c->folder == folder)
            last = c;
    if (last)
        return last;
    for (Load_Case_Folder_Record *sub = Load_Case_Folders.first; sub; sub = sub->next)
        if (sub->parent == folder && sub != folder)
            last = sub;
    return last;
}

void Write_Branch(FILE *stream, int x, bool last)
{
    if (last)
        std::fprintf(stream, " 1 %d 30 %d 58\n", x, x);
    else
        std::fprintf(stream, " 1 %d  0 %d 58\n", x, x);
}

void Folder_Rows(FILE *stream, const Load_Case_Folder_Record *folder, int x, int last,
                 std::vector<const Load_Case_Folder_Record *> *drawn)
{
    drawn->push_back(folder);
    const void *last_child = Last_Child(folder);
    std::fprintf(stream, "58 58\n27 %d 53 %%FONT%%\\LCSEFOLDER.OCM\n7 4\n", x);
    std::fprintf(stream, " 2 %d 16 «%s»\n", x + 90, folder->name);
    std::fprintf(stream, " 2 %d 16 «%s»\n", x + 91, folder->name);
    std::fprintf(stream, " 2 900 16 «%s»\n", Folder_Kind_Text(folder->parent));
    std::fprintf(stream, " 2 901 16 «%s»\n", Folder_Kind_Text(folder->parent));
    Connector_Write(stream);
    Write_Branch(stream, x - 20, last != 0);
    std::fprintf(stream, " 1 %d 30 %d 30\n0\n", x - 20, x);

    Connector_Push(x + 25);
    for (Load_Case_Folder_Record *sub = Load_Case_Folders.first; sub; sub = sub->next)
        if (sub->parent == folder && std::find(drawn->begin(), drawn->end(), sub) == drawn->end()) {
            const bool is_last = sub == last_child;
            if (is_last)
                Connector_Set_Top(0);
            Folder_Rows(stream, sub, x + 45, is_last, drawn);
        }
    Connector_Pop();

    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        if (c->folder == folder) {
            std::fprintf(stream, "58 58\n27 %d 53 %%FONT%%\\LOADCASE.OCM\n7 4\n", x + 45);
            std::fprintf(stream, " 2 %d 16 «%d: %s»\n", x + 135, c->number, c->name);
            std::fprintf(stream, " 2 900 16 «%s»\n", Folder_Kind_Text(folder));
            Connector_Write(stream);
            Write_Branch(stream, x + 25, c == last_child);
            std::fprintf(stream, " 1 %d 30 %d 30\n0\n", x + 25, x + 45);
        }
}

}  // namespace

void Install_Tree_Items_Hook(void (*drop_items)()) { drop_tree_items = drop_items; }

void Free_All_Action_Objects()
{
    // A tree's items point at the records: they go first.
    if (drop_tree_items)
        drop_tree_items();
    Delete_All_Records();
    Current_Action = nullptr;
    Current_Folder = nullptr;
    Current_Load_Case = nullptr;
    Current_Imperfection = nullptr;
    Action_Key_Counter = Load_Case_Key_Counter = Imperfection_Key_Counter = 0;
}

void Delete_Folder_Contents(Load_Case_Folder_Record *folder)
{
    if (!folder)
        return;
    const std::vector<Load_Case_Folder_Record *> below = Subtree(folder);
    // Only a cycle of parent links can leave a folder outside the subtree
    // (the folder itself) whose parent lies in it: it loses that parent
    // rather than keep a link to a freed record.
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
        if (std::find(below.begin(), below.end(), f) == below.end() &&
            std::find(below.begin(), below.end(), f->parent) != below.end())
            f->parent = nullptr;
    // Each sub-folder goes after its own contents, as a walk down meets them.
    for (Load_Case_Folder_Record *sub : below) {
        Delete_Load_Cases_In(sub);
        Delete_Folder(sub);
    }
    Delete_Load_Cases_In(folder);
}

void Propagate_Folder_Action(Load_Case_Folder_Record *folder)
{
    if (!folder)
        return;
    const std::vector<Load_Case_Folder_Record *> below = Subtree(folder);
    for (Load_Case_Folder_Record *sub : below)
        sub->action = folder->action;
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        if (c->folder == folder || std::find(below.begin(), below.end(), c->folder) != below.end())
            c->action = folder->action;
}

void Renumber_Folder_Load_Cases(Load_Case_Folder_Record *folder, int *counter)
{
    if (!folder || !counter)
        return;
    // The order of the tree: each sub-folder's load cases after those of its
    // own sub-folders, the folder's own last.
    std::vector<Load_Case_Folder_Record *> order = Subtree(folder);
    order.push_back(folder);
    for (Load_Case_Folder_Record *f : order)
        for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
            if (c->folder == f)
                c->number = (*counter)++;
}

Load_Pattern_Callback Set_Load_Pattern_Callback(Load_Pattern_Callback callback)
{
    pattern_callback = callback;
    return callback;
}

Load_Pattern_Callback Get_Load_Pattern_Callback() { return pattern_callback; }

void Refresh_Pattern_Counts()
{
    if (!pattern_callback)
        return;
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        c->pattern_count = pattern_callback(c->host_key);
}

const char *Folder_Kind_Text(const Load_Case_Folder_Record *folder)
{
    static char text[80];
    if (!folder) {
        std::snprintf(text, sizeof text, "additiv");
        return text;
    }
    switch (folder->kind) {
    case FOLDER_ADDITIVE: std::snprintf(text, sizeof text, "allgemein additiv"); break;
    case FOLDER_ALTERNATIVE: std::snprintf(text, sizeof text, "allgemein alternativ"); break;
    case FOLDER_SPLIT: std::snprintf(text, sizeof text, "additiv (abschnittsweise aufzuteilen)"); break;
    case FOLDER_BRIDGE:
        std::snprintf(text, sizeof text, "Brückenbau: %s",
                      folder->bridge_type >= 0 && folder->bridge_type < BRIDGE_TYPE_COUNT
                          ? Bridge_Type_Texts[folder->bridge_type]
                          : " ??? ");
        break;
    default: std::snprintf(text, sizeof text, "?????"); break;
    }
    return text;
}

bool Parent_Chain_Reaches(const Load_Case_Folder_Record *from, const Load_Case_Folder_Record *target)
{
    const Load_Case_Folder_Record *f = from ? from->parent : nullptr;
    for (int steps = 0; f && steps < Load_Case_Folders.count; ++steps, f = f->parent)
        if (f == target)
            return true;
    return false;
}

void List_Folder_Rows(FILE *stream, const Load_Case_Folder_Record *folder, int x, int last)
{
    std::vector<const Load_Case_Folder_Record *> drawn;
    if (stream && folder)
        Folder_Rows(stream, folder, x, last, &drawn);
}

void Connector_Clear() { connector_depth = 0; }

void Connector_Push(int x)
{
    if (connector_depth < CONNECTOR_STACK_SIZE)
        connector_x[connector_depth] = x;
    ++connector_depth;
}

void Connector_Pop()
{
    if (connector_depth > 0)
        --connector_depth;
}

void Connector_Set_Top(int x)
{
    if (connector_depth > 0 && connector_depth <= CONNECTOR_STACK_SIZE)
        connector_x[connector_depth - 1] = x;
}

void Connector_Write(FILE *stream)
{
    const int n = connector_depth < CONNECTOR_STACK_SIZE ? connector_depth : CONNECTOR_STACK_SIZE;
    for (int i = 0; i < n; ++i)
        if (connector_x[i] != 0)
            std::fprintf(stream, " 1 %d 0 %d 58\n", connector_x[i], connector_x[i]);
}

#include "platform/module_reset.h"
// No load-pattern callback, no tree's hook and no open connector.
static void Reset_Folder_Ops_Module()
{
    Set_Load_Pattern_Callback(nullptr);
    Install_Tree_Items_Hook(nullptr);
    Connector_Clear();
}
WALL_MODULE_RESET("actions", Reset_Folder_Ops_Module);
