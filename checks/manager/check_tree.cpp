// The tree of the design-check manager (checks/manager/check_tree.h).
#include "checks/manager/check_tree.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "checks/manager/manager_panels.h"
#include "checks/manager/object_panels.h"
#include "platform/gui_library.h"

// Fills the manager's tree widget from the records of Check_List and turns clicks on its items
// back into panels. Build_Checks_Tree walks the checks and their three sublists, makes the items
// through Add and keeps each handle in its record; Check_Tree_Event goes the other way, from the
// item to the record stored in it. The selection survives a build as object numbers, not handles,
// because the handles change. Before a build into an existing tree the old items have to be
// removed, which is why Refresh_Check_Tree clears first. Colour tables and pictures are made on
// first use and kept until Reset_Check_Tree.
int Check_Tree_Enabled = 0;
TreeView *Check_Tree_View = nullptr;
TreeView_Item *Check_Tree_Root = nullptr;
// Indexed by SELECTED_CHECK to SELECTED_GENERATION. These indices equal the TREE_KIND values of
// the items, and Build_Checks_Tree relies on that when it reads saved[kind].
int Check_Tree_Selected[4] = {-1, -1, -1, -1};
Type_Filter_Callback Check_Type_Filter = nullptr;

namespace {

// ---- colour tables -------------------------------------------------------------

struct Rgb {
    // A negative r marks the transparent entry; Palette then stores -1 and asks for no colour.
    int r, g, b;
};
const Rgb CLEAR = {-1, -1, -1};
const Rgb BLACK = {0, 0, 0}, WHITE = {255, 255, 255}, GREY = {128, 128, 128}, LIGHT_GREY = {192, 192, 192},
          RED = {255, 0, 0};

// entry has room for the longest table, seven colours. Only the first count entries are valid, and
// a longer table would also need a wider palette array.
struct Palette_Source {
    int count;
    Rgb entry[7];
};
// The four tables of the item pictures, then the four of the selection
// lists, in the order of their entries.
const Palette_Source PALETTES[8] = {
    {5, {BLACK, GREY, {128, 224, 128}, CLEAR, WHITE}},
    {6, {BLACK, LIGHT_GREY, GREY, {0, 0, 192}, CLEAR, WHITE}},
    {6, {BLACK, LIGHT_GREY, GREY, RED, CLEAR, WHITE}},
    {7, {BLACK, {128, 128, 0}, GREY, RED, CLEAR, {255, 255, 0}, WHITE}},
    {2, {BLACK, {255, 255, 0}}},
    {1, {LIGHT_GREY}},
    {3, {BLACK, {0, 0, 255}, WHITE}},
    {2, {RED, WHITE}},
};

bool palette_ready[8] = {};
int palette[8][7];

// Fills the table on first use, since Nearest_Color_Index needs the colours of the running screen,
// and returns the static array. The pointer stays valid after a reset, but the entries are only
// refreshed by the next call.
const int *Palette(int which)
{
    if (!palette_ready[which]) {
        const Palette_Source &s = PALETTES[which];
        for (int k = 0; k < s.count; ++k)
            palette[which][k] = s.entry[k].r < 0 ? -1 : Nearest_Color_Index(s.entry[k].r, s.entry[k].g, s.entry[k].b);
        palette_ready[which] = true;
    }
    return palette[which];
}

// ---- item pictures ---------------------------------------------------------------

enum { SIZE = 16 };
// Each byte is an index into the colour table of its own kind, not a colour. The images point into
// this array, so it has to live as long as they do.
unsigned char pixels[CHECK_TREE_PICTURES][SIZE * SIZE];
TreeView_Image images[CHECK_TREE_PICTURES];
bool images_ready = false;

// Both corners are included and nothing is clipped, so coordinates must stay within 0..15. Fill(p,
// 2, 1, 13, 14, 4) sets 12 columns by 14 rows, 168 pixels.
void Fill(unsigned char *p, int x1, int y1, int x2, int y2, unsigned char index)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            p[y * SIZE + x] = index;
}

// Draws four lines one pixel thick and leaves the inside alone, so a sheet is filled first and
// framed afterwards.
void Frame(unsigned char *p, int x1, int y1, int x2, int y2, unsigned char index)
{
    Fill(p, x1, y1, x2, y1, index);
    Fill(p, x1, y2, x2, y2, index);
    Fill(p, x1, y1, x1, y2, index);
    Fill(p, x2, y1, x2, y2, index);
}

// A check is a green sheet with a tick, a rule a sheet with a blue table,
// a collective a sheet with a red sum bar, a generation rule an olive
// cog with a yellow spark; the indices are those of each kind's table.
void Make_Images()
{
    unsigned char *p = pixels[TREE_KIND_CHECK];
    // The background is the index of CLEAR, which is 3 in this table and 4 in the three others;
    // changing the order of a table's entries changes the picture.
    std::memset(p, 3, SIZE * SIZE);
    Fill(p, 2, 1, 13, 14, 4);
    Frame(p, 2, 1, 13, 14, 0);
    Fill(p, 4, 3, 11, 5, 2);
    // The first line sets the short stroke (4,9), (5,10), (6,11), (7,12), the second the long one
    // (7,12), (8,10), (9,8), (10,6). Both meet at column 7, row 12.
    for (int k = 0; k < 4; ++k) {
        p[(9 + k) * SIZE + 4 + k] = 0;
        p[(12 - 2 * k) * SIZE + 7 + k] = 0;
    }
    Fill(p, 14, 2, 14, 15, 1);

    p = pixels[TREE_KIND_RULE];
    std::memset(p, 4, SIZE * SIZE);
    Fill(p, 2, 1, 13, 14, 5);
    Frame(p, 2, 1, 13, 14, 0);
    Fill(p, 4, 3, 11, 4, 3);
    for (int y : {6, 9, 12})
        Fill(p, 4, y, 11, y, 2);
    // The vertical line comes after the three horizontal ones, so it crosses over them at column
    // 7.
    Fill(p, 7, 6, 7, 12, 1);
    Fill(p, 14, 2, 14, 15, 2);

    p = pixels[TREE_KIND_COLLECTIVE];
    std::memset(p, 4, SIZE * SIZE);
    Fill(p, 2, 1, 13, 14, 5);
    Frame(p, 2, 1, 13, 14, 0);
    for (int y : {4, 7})
        Fill(p, 4, y, 11, y, 2);
    Fill(p, 4, 10, 11, 12, 3);
    Fill(p, 14, 2, 14, 15, 1);

    p = pixels[TREE_KIND_GENERATION];
    std::memset(p, 4, SIZE * SIZE);
    // Three overlapping rectangles give the cog its teeth. The black frame, the white 4 x 4 hub
    // and its yellow 2 x 2 centre follow on top, so the order matters.
    Fill(p, 3, 3, 12, 12, 1);
    Fill(p, 6, 1, 9, 14, 1);
    Fill(p, 1, 6, 14, 9, 1);
    Frame(p, 3, 3, 12, 12, 0);
    Fill(p, 6, 6, 9, 9, 6);
    Fill(p, 7, 7, 8, 8, 5);
    Fill(p, 12, 0, 12, 2, 3);
    Fill(p, 11, 1, 13, 1, 3);

    // The colour pointer stays NULL here; Get_Check_Tree_Image sets it before it hands a picture
    // out.
    for (int k = 0; k < CHECK_TREE_PICTURES; ++k)
        images[k] = {SIZE, SIZE, pixels[k], nullptr, PALETTES[k].count};
    images_ready = true;
}

// ---- items -----------------------------------------------------------------------

// "%d: %s" with the name's trailing blanks cut; the name is read within its
// field width so an unterminated field cannot run on.
std::string Item_Text(int number, const char *name, int width)
{
    std::string text = std::to_string(number) + ": " + std::string(name, strnlen(name, static_cast<size_t>(width)));
    // Number 12 with the name "Biegung   " gives "12: Biegung". An empty or blank name also loses
    // the blank after the colon: "3:".
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Allocates the item and a copy of its text. If an allocation or the insertion fails, both blocks
// are freed here and NULL is returned; after success they stay with the tree. The kind and the
// record are what Check_Tree_Event reads back as open_picture and user.
TreeView_Item *Add(TreeView_Item *parent, const std::string &text, int flags, int kind, void *record)
{
    auto *item = static_cast<TreeView_Item *>(std::malloc(sizeof(TreeView_Item)));
    char *copy = static_cast<char *>(std::malloc(text.size() + 1));
    if (!item || !copy) {
        std::free(item);
        std::free(copy);
        return nullptr;
    }
    std::memcpy(copy, text.c_str(), text.size() + 1);
    *item = {copy, flags, record, kind, kind, record};
    TreeView_Item *added = addTreeViewItem(Check_Tree_View, parent, item);
    if (!added) {
        std::free(copy);
        std::free(item);
    }
    return added;
}

// Only drops the pointers and removes no items, so it belongs where the whole tree is deleted. It
// also covers checks that the type filter hides.
void Forget_Handles()
{
    for (Design_Check_Record *c = Check_List.head; c; c = c->next) {
        c->tree_item = nullptr;
        for (Extremal_Rule_Record *r = c->rules.head; r; r = r->next)
            r->tree_item = nullptr;
        for (Load_Collective_Record *l = c->collectives.head; l; l = l->next)
            l->tree_item = nullptr;
        for (Generation_Rule_Record *g = c->generation_rules.head; g; g = g->next)
            g->tree_item = nullptr;
    }
}

// A half-built tree is not kept. The handles go first, so that no record points into the deleted
// tree; the caller has to return at once, because the view and root are NULL afterwards.
void Tree_Failed()
{
    std::printf("Can't create NCHWTREEROOT\n");
    std::fflush(stdout);
    Forget_Handles();
    deleteTreeView(Check_Tree_View);
    Check_Tree_View = nullptr;
    Check_Tree_Root = nullptr;
}

}  // namespace

// Only stores the numbers. The tree shows them at the next Build_Checks_Tree, so this call has to
// come before it.
void Set_Check_Tree_Selection(int check, int rule, int collective, int generation_rule)
{
    Check_Tree_Selected[SELECTED_CHECK] = check;
    Check_Tree_Selected[SELECTED_RULE] = rule;
    Check_Tree_Selected[SELECTED_COLLECTIVE] = collective;
    Check_Tree_Selected[SELECTED_GENERATION] = generation_rule;
}

int Check_Type_Accepted(int type_id) { return !Check_Type_Filter || Check_Type_Filter(type_id); }

// Tables 1 to 4 are entries 0 to 3, the same numbers as the item kinds; A to D are entries 4 to 7.
const int *Get_Check_Tree_Palette_1() { return Palette(0); }
const int *Get_Check_Tree_Palette_2() { return Palette(1); }
const int *Get_Check_Tree_Palette_3() { return Palette(2); }
const int *Get_Check_Tree_Palette_4() { return Palette(3); }
const int *Get_Selection_List_Palette_A() { return Palette(4); }
const int *Get_Selection_List_Palette_B() { return Palette(5); }
const int *Get_Selection_List_Palette_C() { return Palette(6); }
const int *Get_Selection_List_Palette_D() { return Palette(7); }

const TreeView_Image *Get_Check_Tree_Image(int kind)
{
    // The range is tested before kind is used as an index into images and PALETTES.
    if (kind < 0 || kind >= CHECK_TREE_PICTURES)
        return nullptr;
    if (!images_ready)
        Make_Images();
    // Set on every call, so a table forgotten by a reset is filled again before the picture is
    // used.
    images[kind].colours = Palette(kind);
    return &images[kind];
}

const TreeView_Image *Get_Collective_Tree_Image()
{
    Init_Tree_Colours_2();
    return Get_Check_Tree_Image(TREE_KIND_COLLECTIVE);
}

// Saves the selected numbers, sets them to -1 and puts each one back only when its object turns up
// during the walk. A failure part way leaves the numbers not yet found at -1.
void Build_Checks_Tree(int rebuild)
{
    if (!Check_Tree_Enabled)
        return;
    int saved[4];
    std::memcpy(saved, Check_Tree_Selected, sizeof saved);
    Set_Check_Tree_Selection(-1, -1, -1, -1);
    if (rebuild && Check_Tree_View) {
        Forget_Handles();
        deleteTreeView(Check_Tree_View);
        Check_Tree_View = nullptr;
        Check_Tree_Root = nullptr;
    }
    // A missing tree is also made with rebuild 0, for example after an earlier failure.
    if (rebuild || !Check_Tree_View) {
        Check_Tree_View = newTreeView();
        Check_Tree_Root =
            Check_Tree_View ? Add(nullptr, "Nachweise", CHECK_TREE_ROOT_FLAGS, TREE_KIND_CHECK, nullptr) : nullptr;
        if (!Check_Tree_Root) {
            Tree_Failed();
            return;
        }
    }
    // Holds the last match. With check 4, rule 2 and generation rule 1 saved, it moves from the
    // check to the rule and ends on the generation rule.
    TreeView_Item *show = nullptr;
    for (Design_Check_Record *c = Check_List.head; c; c = c->next) {
        // Cleared before the filter, so a rejected check has a NULL handle, by which
        // Clear_Check_Tree_Items skips it.
        c->tree_item = nullptr;
        // A check without a type is not put to the filter and gets its item.
        if (c->type && !Check_Type_Accepted(c->type->type_id))
            continue;
        TreeView_Item *check_item = Add(Check_Tree_Root, Item_Text(c->number, c->name, CHECK_NAME_WIDTH),
                                        c->tree_flags | CHECK_TREE_OWN_FLAG, TREE_KIND_CHECK, c);
        c->tree_item = check_item;
        if (!check_item) {
            Tree_Failed();
            return;
        }
        const bool selected_check = c->number == saved[SELECTED_CHECK];
        if (selected_check) {
            Check_Tree_Selected[SELECTED_CHECK] = saved[SELECTED_CHECK];
            show = check_item;
        }
        // Each kind's items; the one whose number was selected is found again.
        auto add_leaf = [&](void *&handle, int number, const char *name, int kind, void *record) {
            handle = Add(check_item, Item_Text(number, name, RULE_NAME_WIDTH), CHECK_TREE_LEAF_FLAGS, kind, record);
            if (!handle)
                return false;
            // Leaf numbers are compared only below the selected check, as another check may have a
            // leaf of the same number.
            if (selected_check && number == saved[kind]) {
                Check_Tree_Selected[kind] = saved[kind];
                show = static_cast<TreeView_Item *>(handle);
            }
            return true;
        };
        for (Extremal_Rule_Record *r = c->rules.head; r; r = r->next)
            if (!add_leaf(r->tree_item, r->number, r->name, TREE_KIND_RULE, r)) {
                Tree_Failed();
                return;
            }
        for (Load_Collective_Record *l = c->collectives.head; l; l = l->next)
            if (!add_leaf(l->tree_item, l->number, l->name, TREE_KIND_COLLECTIVE, l)) {
                Tree_Failed();
                return;
            }
        for (Generation_Rule_Record *g = c->generation_rules.head; g; g = g->next)
            if (!add_leaf(g->tree_item, g->number, g->name, TREE_KIND_GENERATION, g)) {
                Tree_Failed();
                return;
            }
    }
    Get_Check_Tree_Palette_1();
    Init_Tree_Colours_1();
    Init_Tree_Colours_2();
    Init_Tree_Colours_3();
    TreeView_Image shown[CHECK_TREE_PICTURES];
    int table[CHECK_TREE_PICTURES][4];
    for (int k = 0; k < CHECK_TREE_PICTURES; ++k) {
        shown[k] = *Get_Check_Tree_Image(k);
        // Kind k shows picture k in all four columns of its row.
        for (int s = 0; s < 4; ++s)
            table[k][s] = k;
    }
    setTreeViewImages(Check_Tree_View, shown, CHECK_TREE_PICTURES, table, CHECK_TREE_PICTURES);
    if (show)
        showTreeViewElement(Check_Tree_View, show, 1);
}

// The root stays, ready for Build_Checks_Tree(0). Leaves are removed before their check's item,
// while that item still exists.
void Clear_Check_Tree_Items(int redraw)
{
    if (!Check_Tree_Enabled || !Check_Tree_View)
        return;
    clearTreeViewSelection(Check_Tree_View);
    // The handle becomes NULL even if there was no item, so a second clearing removes nothing
    // twice.
    auto remove = [](void *&handle) {
        if (handle)
            removeTreeViewElement(Check_Tree_View, static_cast<TreeView_Item *>(handle));
        handle = nullptr;
    };
    for (Design_Check_Record *c = Check_List.head; c; c = c->next) {
        if (!c->tree_item)
            continue;
        for (Extremal_Rule_Record *r = c->rules.head; r; r = r->next)
            remove(r->tree_item);
        for (Load_Collective_Record *l = c->collectives.head; l; l = l->next)
            remove(l->tree_item);
        // The generation rules' items go with their check's item.
        for (Generation_Rule_Record *g = c->generation_rules.head; g; g = g->next)
            g->tree_item = nullptr;
        remove(c->tree_item);
    }
    if (redraw)
        redrawTreeView(Check_Tree_View);
}

int Check_Tree_Event(TreeView *tree, TreeView_Item *item, int events, void *extra)
{
    if (!item || !(events & (TREE_EVENT_SELECT | TREE_EVENT_TOGGLE)))
        return Default_TreeView_Check_Event_Fct(tree, item, events, extra);
    setTreeViewSelection(tree, item);
    switch (item->open_picture) {
    case TREE_KIND_CHECK:
        // The root shares TREE_KIND_CHECK but was added without a record, so a NULL user tells it
        // apart from a check.
        if (item->user)
            Show_Check_Panel(static_cast<Design_Check_Record *>(item->user));
        else
            Show_Instruction_Panel();
        break;
    case TREE_KIND_RULE: Show_Rule_Panel(static_cast<Extremal_Rule_Record *>(item->user)); break;
    case TREE_KIND_COLLECTIVE: Show_Collective_Panel(static_cast<Load_Collective_Record *>(item->user)); break;
    case TREE_KIND_GENERATION: Show_Generation_Rule_Panel(static_cast<Generation_Rule_Record *>(item->user)); break;
    default: break;
    }
    // A plain selection is finished here; only an open/close event goes on to the default handler.
    if (!(events & TREE_EVENT_TOGGLE))
        return 0;
    // Read before the default handler changes the item, so the opposite state is stored: an item
    // still open now is about to close and gets 0. The next build passes tree_flags on, which
    // keeps the check open or closed.
    if (item->open_picture == TREE_KIND_CHECK && item->user)
        static_cast<Design_Check_Record *>(item->user)->tree_flags =
            item->flags & TREEVIEW_ITEM_OPEN ? 0 : CHECK_ITEM_OPEN;
    return Default_TreeView_Check_Event_Fct(tree, item, events, extra);
}

void Refresh_Check_Tree()
{
    Clear_Check_Tree_Items(0);
    Build_Checks_Tree(0);
    // Both steps before leave the redrawing to this call. The view is tested again because a
    // failed build deletes the tree.
    if (Check_Tree_View)
        redrawTreeView(Check_Tree_View);
}

// The handle must come from the present tree: one read before Refresh_Check_Tree belongs to a
// removed item.
void Show_Check_Tree_Item(void *item)
{
    if (Check_Tree_View && item)
        showTreeViewElement(Check_Tree_View, static_cast<TreeView_Item *>(item), 1);
}

// Clears the handles before the tree goes, then drops the cached colours and pictures so that the
// next use computes them again.
void Reset_Check_Tree()
{
    Forget_Handles();
    deleteTreeView(Check_Tree_View);
    Check_Tree_View = nullptr;
    Check_Tree_Root = nullptr;
    Check_Tree_Enabled = 0;
    Set_Check_Tree_Selection(-1, -1, -1, -1);
    Check_Type_Filter = nullptr;
    for (bool &r : palette_ready)
        r = false;
    images_ready = false;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Check_Tree);
