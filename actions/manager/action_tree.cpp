// The action tree of the manager dialog (actions/manager/action_tree.h).
#include "actions/manager/action_tree.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "actions/folder_ops.h"
#include "actions/manager/object_sheets.h"
#include "actions/manager/property_panels.h"
#include "actions/manager/modal_sheet.h"
#include "common/text_file.h"
#include "platform/gui_library.h"

// Shows the actions, folders, load cases and imperfections as items of one tree view and turns
// clicks on them into panels. Build_Action_Tree walks the record lists, makes the items through
// Add and stores them in the records' tree_item; Remove_Tree_Items takes them away and clears
// those pointers. An item made for a record carries it as an untyped object, and its picture
// number tells the event function which type it is. Building over existing items would show
// objects twice, so a refill goes through Rebuild_Action_Tree. Pictures are drawn in memory and
// matched to the palette on first use.
TreeView *Action_Tree_View = nullptr;

namespace {

// Items that stand for no record, so they are kept here and not in a tree_item. Build_Action_Tree
// makes a group only when it meets a first record for it, and Remove_Tree_Items forgets both
// groups but leaves the root.
TreeView_Item *root_item = nullptr, *imperfection_group = nullptr, *unassigned_group = nullptr;
// -1 means not placed yet: Edit_View_Options then starts at the middle of the screen.
int options_centre_x = -1, options_centre_y = -1;

// ---- pictures ------------------------------------------------------------------

struct Rgb {
    int r, g, b;
};
// Only the sign of r marks transparency in the code below, so a real colour must not have a
// negative r.
const Rgb NONE = {-1, -1, -1};

// The colour tables, in the order of their entries (NONE: transparent).
// clang-format off
const std::vector<Rgb> TABLES[TREE_PICTURE_COUNT] = {
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {176, 176, 176}, NONE},
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {176, 176, 176}, NONE},
    {{0, 0, 0}, {255, 255, 255}, {200, 0, 0}, {176, 176, 176}, NONE},
    {{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, NONE},
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, NONE, {176, 176, 176}, {255, 0, 0}},
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, NONE},
    {{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {255, 251, 240}, {128, 128, 128},
     NONE},
    {{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {176, 176, 176}, NONE},
    {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {176, 176, 176},
     NONE},
    {{0, 0, 0}, {255, 255, 255}, {0, 128, 0}, {160, 192, 128}, {200, 200, 170}, {208, 208, 208}, {240, 240, 240},
     {176, 176, 176}, {224, 224, 224}, {235, 245, 225}, NONE},
};
// clang-format on

bool tables_ready[TREE_PICTURE_COUNT] = {};
// The longest table above has eleven entries. One with more than twelve would be written past its
// row by Ensure_Tree_Icon_Colours.
int palette_tables[TREE_PICTURE_COUNT][12];
// One byte per pixel, an index into that picture's own colour table, row by row: x 5, y 2 lies at
// 2 * 16 + 5 = 37.
unsigned char pixels[TREE_PICTURE_COUNT][TREE_PICTURE_SIZE * TREE_PICTURE_SIZE];
// These hold the addresses of pixels and palette_tables, so both arrays must live as long as the
// images.
TreeView_Image images[TREE_PICTURE_COUNT];
bool pixels_ready = false;

// Index of the transparent entry of a table.
unsigned char Clear_Index(int picture)
{
    const std::vector<Rgb> &t = TABLES[picture];
    // The transparent entry has no fixed place, so it is searched for: it is 7 in the table of the
    // action and 3 in that of the load case without action.
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].r < 0)
            return static_cast<unsigned char>(i);
    return 0;
}

// Both corners are included, so x1 = x2 gives a column one pixel wide. Nothing is clipped:
// coordinates must stay within 0..15, or the write lands in another row or outside the picture.
void Fill(unsigned char *p, int x1, int y1, int x2, int y2, unsigned char index)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            p[y * TREE_PICTURE_SIZE + x] = index;
}

// Draws four edges one pixel wide and leaves the inside alone. It has to follow the Fill of the
// same rectangle, which would otherwise cover the outline.
void Frame(unsigned char *p, int x1, int y1, int x2, int y2, unsigned char index)
{
    Fill(p, x1, y1, x2, y1, index);
    Fill(p, x1, y2, x2, y2, index);
    Fill(p, x1, y1, x1, y2, index);
    Fill(p, x2, y1, x2, y2, index);
}

// The shapes: an action is a crate, a load case a sheet with lines, a
// folder a folder, the root a stack of crates, a group a grey folder.
void Crate(unsigned char *p, unsigned char outline, unsigned char face, unsigned char top)
{
    Fill(p, 2, 5, 13, 13, face);
    // The top is set two pixels to the right and ends at row 4, just above the face, which gives
    // the crate its depth.
    Fill(p, 4, 2, 15, 4, top);
    Frame(p, 2, 5, 13, 13, outline);
}

void Sheet(unsigned char *p, unsigned char outline, unsigned char paper, unsigned char lines)
{
    Fill(p, 3, 1, 12, 14, paper);
    Frame(p, 3, 1, 12, 14, outline);
    // Rows 4, 7 and 10, columns 5 to 10, stay clear of the frame in columns 3 and 12.
    for (int y : {4, 7, 10})
        Fill(p, 5, y, 10, y, lines);
}

void Folder(unsigned char *p, unsigned char outline, unsigned char face, unsigned char tab)
{
    Fill(p, 1, 3, 6, 5, tab);
    // The face begins in row 5, the last row of the tab, so tab and face join without a gap.
    Fill(p, 1, 5, 14, 13, face);
    Frame(p, 1, 5, 14, 13, outline);
}

void Make_Pixels()
{
    for (int i = 0; i < TREE_PICTURE_COUNT; ++i) {
        unsigned char *p = pixels[i];
        // The picture starts fully transparent; whatever the shapes leave untouched stays so.
        std::memset(p, Clear_Index(i), sizeof pixels[i]);
        // The small numbers are positions in the table of the picture being drawn, not shared
        // colours: 4 is a brown for the action but a grey for the load case without action.
        // Reordering a table in TABLES therefore recolours its picture.
        switch (i) {
        case PICTURE_ACTION:
            Crate(p, 0, 5, 4);
            Fill(p, 7, 7, 8, 11, 2);
            break;
        case PICTURE_LOAD_CASE: Sheet(p, 0, 1, 2); break;
        case PICTURE_IMPERFECTION:
            Sheet(p, 0, 1, 3);
            // A steep rising stroke, one column to the right for every two rows up: k = 0 sets row
            // 12, column 5 and k = 7 sets row 5, column 8.
            for (int k = 0; k < 8; ++k)
                p[(12 - k) * TREE_PICTURE_SIZE + 5 + k / 2] = 2;
            break;
        case PICTURE_ROOT:
            Crate(p, 0, 4, 3);
            Fill(p, 5, 8, 10, 10, 2);
            break;
        case PICTURE_LOAD_CASE_WITHOUT_ACTION:
            Sheet(p, 0, 1, 4);
            // Two diagonals crossing over rows 5 to 10: k = 0 sets columns 5 and 10, k = 5 sets
            // columns 10 and 5.
            for (int k = 0; k < 6; ++k) {
                p[(5 + k) * TREE_PICTURE_SIZE + 5 + k] = 5;
                p[(5 + k) * TREE_PICTURE_SIZE + 10 - k] = 5;
            }
            break;
        case PICTURE_FOLDER: Folder(p, 0, 5, 4); break;
        case PICTURE_SPARE: Folder(p, 0, 5, 6); break;
        case PICTURE_IMPERFECTION_GROUP:
            Folder(p, 0, 5, 4);
            Fill(p, 4, 8, 11, 10, 2);
            break;
        case PICTURE_UNASSIGNED_GROUP:
            Folder(p, 0, 2, 4);
            Fill(p, 4, 8, 11, 10, 6);
            break;
        case PICTURE_MARKED_LOAD_CASE:
            Sheet(p, 0, 9, 2);
            Fill(p, 9, 10, 13, 14, 3);
            break;
        default: break;
        }
        // The palette goes in as an address, so its row may be filled before or after this runs.
        images[i] = {TREE_PICTURE_SIZE, TREE_PICTURE_SIZE, p, palette_tables[i], static_cast<int>(TABLES[i].size())};
    }
    pixels_ready = true;
}

// ---- items ---------------------------------------------------------------------

TreeView_Item *New_Record(const char *text, int flags, void *object, int picture)
{
    // Record and text are separate malloc blocks, because Add releases them with free. As free
    // accepts NULL, one branch below handles either allocation failing.
    auto *record = static_cast<TreeView_Item *>(std::malloc(sizeof(TreeView_Item)));
    const char *trimmed = Trim_Blanks(text);
    // The text is copied because callers pass the c_str() of a temporary from Numbered, which is
    // gone after the call.
    char *copy = static_cast<char *>(std::malloc(std::strlen(trimmed) + 1));
    if (!record || !copy) {
        std::free(record);
        std::free(copy);
        return nullptr;
    }
    std::strcpy(copy, trimmed);
    *record = {copy, flags, object, picture, picture, object};
    return record;
}

// Adds the item; NULL (the record freed) when the tree refuses it.
TreeView_Item *Add(TreeView *tree, TreeView_Item *parent, const char *text, int flags, void *object, int picture)
{
    TreeView_Item *record = New_Record(text, flags, object, picture);
    if (!record)
        return nullptr;
    TreeView_Item *item = addTreeViewItem(tree, parent, record);
    // A refused record still belongs to this function, so text and record are freed here. After
    // success nothing here frees them.
    if (!item) {
        std::free(record->text);
        std::free(record);
    }
    return item;
}

// Makes "12: Wind" from 12 and "Wind". snprintf cuts the whole text at 63 characters, so a long
// name loses its end and cannot overrun the buffer.
std::string Numbered(int number, const char *name)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d: %s", number, name);
    return text;
}

// Works depth first: the folder, each sub-folder with its content, then the folder's own load
// cases. If sub-folder G holds case 5 and the folder itself holds case 7, the order is folder, G,
// 5, 7 and the item of 7 is returned. NULL means that the folder was done already or its item
// failed; the calling level then keeps the last item it had.
TreeView_Item *Add_Folder_Items(TreeView *tree, TreeView_Item *parent, Load_Case_Folder_Record *folder,
                                std::vector<const Load_Case_Folder_Record *> *done)
{
    // Each folder once, so that a cycle of parents a host made ends.
    for (const Load_Case_Folder_Record *d : *done)
        if (d == folder)
            return nullptr;
    // Entered before the recursion; otherwise a cycle would come back to this folder without end.
    done->push_back(folder);
    TreeView_Item *item =
        Add(tree, parent, folder->name, folder->tree_flags | TREE_OWN_PICTURES, folder, PICTURE_FOLDER);
    // Stored even when NULL, so that the record does not keep a pointer to an earlier item.
    folder->tree_item = item;
    if (!item)
        return nullptr;
    TreeView_Item *last = item;
    // Folders know their parent but not their children, so each level searches the whole list.
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
        if (f->parent == folder)
            if (TreeView_Item *added = Add_Folder_Items(tree, item, f, done))
                last = added;
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        if (c->folder == folder) {
            c->tree_item = Add(tree, item, Numbered(c->number, c->name).c_str(), TREE_LEAF_FLAGS, c,
                               c->host_mark ? PICTURE_MARKED_LOAD_CASE : PICTURE_LOAD_CASE);
            if (c->tree_item)
                last = static_cast<TreeView_Item *>(c->tree_item);
        }
    return last;
}

// The items of the tree taken off the records, before the records go
// (Free_All_Action_Objects).
void Drop_Record_Items() { Remove_Tree_Items(0); }

// Gives up the whole tree and does not leave a partial one. With the pointer NULL, the next
// Build_Action_Tree starts with a new tree. Callers must return at once, since a tree pointer they
// still hold is deleted.
void Tree_Failed()
{
    std::printf("Can't create EINWTREEROOT\n");
    std::fflush(stdout);
    deleteTreeView(Action_Tree_View);
    Action_Tree_View = nullptr;
    Install_Tree_Items_Hook(nullptr);
    root_item = imperfection_group = unassigned_group = nullptr;
}

std::vector<int> Allowed_Display_Norms()
{
    // The caller's list counts only when both its flag and its pointer are set, and a negative
    // count is taken as 0, which gives an empty list. Otherwise the six norms known to
    // Display_Norm_Text are offered.
    const Action_Manager_Args &a = Manager_Dialog.args;
    if ((a.flags & ARGS_DISPLAY_NORM_LIST) && a.display_norms)
        return std::vector<int>(a.display_norms, a.display_norms + std::max(a.display_norm_count, 0));
    return {0, 1, 2, 3, 4, 5};
}

}  // namespace

void Ensure_Tree_Icon_Colours()
{
    for (int i = 0; i < TREE_PICTURE_COUNT; ++i) {
        // Each table is matched once; only Reset_Action_Tree clears the mark and has it matched
        // again.
        if (tables_ready[i])
            continue;
        const std::vector<Rgb> &t = TABLES[i];
        for (size_t k = 0; k < t.size(); ++k)
            palette_tables[i][k] = t[k].r < 0 ? -1 : Nearest_Color_Index(t[k].r, t[k].g, t[k].b);
        tables_ready[i] = true;
    }
    if (!pixels_ready)
        Make_Pixels();
}

// The result points into a static array, so the caller must not free it. The colours are matched
// before it is handed out, so the image never comes with an unfilled palette.
const TreeView_Image *Get_Action_Icon(int picture)
{
    if (picture < 0 || picture >= TREE_PICTURE_COUNT)
        return nullptr;
    Ensure_Tree_Icon_Colours();
    return &images[picture];
}

const char *Display_Norm_Text(int norm)
{
    // The norm number itself is the index, so the order here must agree with the numbers used in
    // display_norm and Allowed_Display_Norms.
    static const char *const TEXTS[6] = {
        "DIN 1055-100 bzw. Eurocode", "Eurocode", "DIN 18800", "DIN 1045 (1988)", "DIN 1052 (1988)",
        "DIN 1072 bzw. Brückenbau"};
    return norm >= 0 && norm <= 5 ? TEXTS[norm] : "?????";
}

// The removal is skipped when rebuild is nonzero, because Build_Action_Tree then deletes the old
// tree with all its items, and when there is no tree to empty.
void Rebuild_Action_Tree(int rebuild)
{
    if (Action_Tree_View && !rebuild)
        Remove_Tree_Items(0);
    Build_Action_Tree(rebuild);
}

TreeView_Item *Add_Folder_Tree_Items(TreeView *tree, TreeView_Item *parent, Load_Case_Folder_Record *folder)
{
    if (!tree || !folder)
        return nullptr;
    // A new list for each call, so the guard against repeats covers just this folder and what lies
    // below it.
    std::vector<const Load_Case_Folder_Record *> done;
    return Add_Folder_Items(tree, parent, folder, &done);
}

void Build_Action_Tree(int rebuild)
{
    // Each call clears a current key and gives back the old one. A key is set again below only
    // when its record turns up in the lists, so the key of a vanished record stays -1.
    const int action_key = Set_Current_Action_Key(-1);
    const int load_case_key = Set_Current_Load_Case_Key(-1);
    const int imperfection_key = Set_Current_Imperfection_Key(-1);
    if (rebuild && Action_Tree_View) {
        deleteTreeView(Action_Tree_View);
        Action_Tree_View = nullptr;
    }
    if (rebuild || !Action_Tree_View) {
        // These pointed into the tree that is gone, so they are cleared before any new item is
        // made.
        root_item = imperfection_group = unassigned_group = nullptr;
        Action_Tree_View = newTreeView();
        if (!Action_Tree_View) {
            Tree_Failed();
            return;
        }
        Install_Tree_Items_Hook(Drop_Record_Items);
        root_item = Add(Action_Tree_View, nullptr, "Gesamte Belastung", TREE_GROUP_FLAGS, nullptr, PICTURE_ROOT);
        if (!root_item) {
            Tree_Failed();
            return;
        }
    }
    TreeView *tree = Action_Tree_View;
    TreeView_Item *show = nullptr;
    for (Action_Record *a = Actions.first; a; a = a->next) {
        // tree_flags holds the open state kept by Action_Tree_Callback, so an action that was open
        // comes back open.
        a->tree_item = Add(tree, root_item, Numbered(a->number, a->name).c_str(), a->tree_flags | TREE_OWN_PICTURES, a,
                           PICTURE_ACTION);
        // Only a missing action item gives up the tree; a folder or load case whose item fails is
        // left out and the build goes on.
        if (!a->tree_item) {
            Tree_Failed();
            return;
        }
        if (a->host_key == action_key) {
            Set_Current_Action_Key(action_key);
            show = static_cast<TreeView_Item *>(a->tree_item);
        }
        // Folders come before the load cases: this call also sets the tree_item of cases inside
        // folders, which the next loop reads for show. Only folders without a parent start here,
        // the nested ones are reached by recursion.
        for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
            if (f->action == a && !f->parent)
                Add_Folder_Tree_Items(tree, static_cast<TreeView_Item *>(a->tree_item), f);
        for (Load_Case_Record *c = Load_Cases.first; c; c = c->next) {
            if (c->action != a)
                continue;
            if (!c->folder)
                c->tree_item =
                    Add(tree, static_cast<TreeView_Item *>(a->tree_item), Numbered(c->number, c->name).c_str(),
                        TREE_LEAF_FLAGS, c, c->host_mark ? PICTURE_MARKED_LOAD_CASE : PICTURE_LOAD_CASE);
            if (c->host_key == load_case_key) {
                // A current load case brings its own action with it, even if another action was
                // current before.
                Set_Current_Load_Case_Key(load_case_key);
                Set_Current_Action_Key(a->host_key);
                if (c->tree_item)
                    show = static_cast<TreeView_Item *>(c->tree_item);
            }
        }
    }
    for (Imperfection_Record *m = Imperfections.first; m; m = m->next) {
        // Made with the first imperfection, so an empty group is not shown. If it cannot be made,
        // the next record tries again.
        if (!imperfection_group)
            imperfection_group =
                Add(tree, root_item, "Imperfektionen", TREE_GROUP_FLAGS, nullptr, PICTURE_IMPERFECTION_GROUP);
        m->tree_item = imperfection_group ? Add(tree, imperfection_group, Numbered(m->number, m->name).c_str(),
                                                TREE_LEAF_FLAGS, m, PICTURE_IMPERFECTION)
                                          : nullptr;
        if (m->host_key == imperfection_key) {
            // A current imperfection goes without a current action, so a key set in the loop above
            // is taken back.
            Set_Current_Action_Key(-1);
            Set_Current_Imperfection_Key(imperfection_key);
            if (m->tree_item)
                show = static_cast<TreeView_Item *>(m->tree_item);
        }
    }
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next) {
        if (c->action)
            continue;
        if (!unassigned_group)
            unassigned_group =
                Add(tree, root_item, "Lastfälle ohne Nachweis", TREE_GROUP_FLAGS, nullptr, PICTURE_UNASSIGNED_GROUP);
        c->tree_item = unassigned_group ? Add(tree, unassigned_group, Numbered(c->number, c->name).c_str(),
                                              TREE_LEAF_FLAGS, c, PICTURE_LOAD_CASE_WITHOUT_ACTION)
                                        : nullptr;
        // This loop runs last, so a match here replaces an item chosen for show by the loops
        // above.
        if (c->host_key == load_case_key) {
            Set_Current_Action_Key(-1);
            Set_Current_Load_Case_Key(load_case_key);
            if (c->tree_item)
                show = static_cast<TreeView_Item *>(c->tree_item);
        }
    }
    Ensure_Tree_Icon_Colours();
    // Row i names picture i in all four columns, so an item keeps the same picture whichever
    // column is used.
    int table[TREE_PICTURE_COUNT][4];
    for (int i = 0; i < TREE_PICTURE_COUNT; ++i)
        for (int k = 0; k < 4; ++k)
            table[i][k] = i;
    setTreeViewImages(tree, images, TREE_PICTURE_COUNT, table, TREE_PICTURE_COUNT);
    if (show)
        showTreeViewElement(tree, show, 1);
}

void Remove_Tree_Items(int redraw)
{
    TreeView *tree = Action_Tree_View;
    if (!tree)
        return;
    // The selection is cleared while the selected item still exists.
    clearTreeViewSelection(tree);
    // Taking the pointer by reference ties removal and clearing together. A NULL item is skipped,
    // so a second removal does nothing.
    auto remove = [tree](void *&item) {
        if (item)
            removeTreeViewElement(tree, static_cast<TreeView_Item *>(item));
        item = nullptr;
    };
    // Load cases first: their items lie inside folder and action items.
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        remove(c->tree_item);
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
        f->tree_item = nullptr;   // removed with their action's item
    for (Action_Record *a = Actions.first; a; a = a->next)
        remove(a->tree_item);
    for (Imperfection_Record *m = Imperfections.first; m; m = m->next)
        remove(m->tree_item);
    // The groups go after the load cases and imperfections inside them. The root is not removed,
    // so Build_Action_Tree can fill the same tree again.
    for (TreeView_Item **group : {&imperfection_group, &unassigned_group}) {
        if (*group)
            removeTreeViewElement(tree, *group);
        *group = nullptr;
    }
    if (redraw)
        redrawTreeView(tree);
}

void Remove_Tree_Items_And_Redraw() { Remove_Tree_Items(1); }

int Action_Tree_Callback(TreeView *tree, TreeView_Item *item, int events, void *extra)
{
    // Cleared for each event and set again only by the branch for the group of unassigned load
    // cases.
    Manager_Dialog.unassigned_selected = 0;
    if (!item || !(events & (TREE_EVENT_SELECT | TREE_EVENT_TOGGLE)))
        return Default_TreeView_Check_Event_Fct(tree, item, events, extra);
    setTreeViewSelection(tree, item);
    if (item->object) {
        // The object is untyped, and the picture is the only sign of its record type. Each Add
        // must pair picture and record as these cases do, or the cast reads the wrong type.
        switch (item->picture) {
        case PICTURE_ACTION: Show_Action_Panel(static_cast<Action_Record *>(item->object)); break;
        case PICTURE_LOAD_CASE:
        case PICTURE_LOAD_CASE_WITHOUT_ACTION:
        case PICTURE_MARKED_LOAD_CASE: Show_Load_Case_Panel(static_cast<Load_Case_Record *>(item->object)); break;
        case PICTURE_IMPERFECTION: Show_Imperfection_Panel(static_cast<Imperfection_Record *>(item->object)); break;
        case PICTURE_FOLDER: Show_Folder_Panel(static_cast<Load_Case_Folder_Record *>(item->object)); break;
        default: break;
        }
    } else if (item->picture == PICTURE_UNASSIGNED_GROUP) {
        Show_Unassigned_Folder_Info();
        Manager_Dialog.unassigned_selected = 1;
    } else {
        Show_Manager_Hint();
    }
    // A plain click is finished here, as its selection was set above; only opening and closing
    // need the default function.
    if (!(events & TREE_EVENT_TOGGLE))
        return 0;
    if (item->object && (item->picture == PICTURE_ACTION || item->picture == PICTURE_FOLDER)) {
        // The flag still shows the state before the toggle, because the default function runs
        // last. An open item therefore stores 0 and a closed one TREE_ITEM_OPEN, the state it is
        // about to have, which the next build reads.
        const int flags = item->flags & TREEVIEW_ITEM_OPEN ? 0 : TREE_ITEM_OPEN;
        if (item->picture == PICTURE_ACTION)
            static_cast<Action_Record *>(item->object)->tree_flags = flags;
        else
            static_cast<Load_Case_Folder_Record *>(item->object)->tree_flags = flags;
    }
    return Default_TreeView_Check_Event_Fct(tree, item, events, extra);
}

void Edit_View_Options()
{
    if (options_centre_x < 0) {
        options_centre_x = NPIXEL_X / 2;
        options_centre_y = NPIXEL_Y / 2;
    }
    // The sheet covers 255 by 190 pixels: a centre x of 640 gives 513 to 767. The check below gets
    // the corners by address and may change them, so all parts are placed from x1 and y1 after it.
    int x1 = options_centre_x - 127, y1 = options_centre_y - 95, x2 = options_centre_x + 127,
        y2 = options_centre_y + 94;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Darstellungsoptionen", 4, 1);
    Draw_Funny_Text_to_PS(x1 + 23, y1 + 63, "Die Eigenschaften der Einwirkungen", 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 34, y1 + 79, "werden dargestellt, wie sie nach", 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 62, y1 + 133, "berücksichtigt werden.", 0x1000, 0);
    const std::vector<int> norms = Allowed_Display_Norms();
    // This is a position in norms, not a norm. With norms {1, 3, 5} and display_norm 3 it becomes
    // 1, and OK turns it back into norms[1] = 3. A display_norm outside the list starts at the
    // first entry; an empty list gives -1, which OK turns into norm 0.
    int selection = norms.empty() ? -1 : 0;
    for (size_t i = 0; i < norms.size(); ++i)
        if (norms[i] == display_norm)
            selection = static_cast<int>(i);
    // One line shown, stepped through (the layer's lists have no drop-down).
    int list = Add_Stringlist_to_PS(x1 + 27, y1 + 92, 1, 21, 3, &selection);
    Add_SingleStep_to_Stringlist(list);
    for (int norm : norms)
        Fill_Stringlist_of_PS(list, BLACK_CI, Display_Norm_Text(norm));
    Add_Single_Button_to_PS(x1 + 16, y1 + 161, 1, 2, 0, &PS_BREAK_PICTURE);
    Add_Help_to_PS(x1 + 115, y1 + 161, "XEINW_VIEW");
    Add_Single_Button_to_PS(x1 + 214, y1 + 161, 1, 1, 0, &PS_OK_PICTURE);
    Set_Windows_Break_Button(2);
    msStCu(x1 + 24, y1 + 169);
    const int code = Run_Moved_Sheet(&options_centre_x, &options_centre_y);
    // The choice has lived only in the local selection, so leaving with another code keeps
    // display_norm as it was.
    if (code != 1)
        return;
    display_norm =
        selection >= 0 && selection < static_cast<int>(norms.size()) ? norms[static_cast<size_t>(selection)] : 0;
    Set_Action_Choice_Texts(0);
    // An action panel already on screen was filled under the former norm, so it is taken down and
    // shown again.
    if (Action_Record *a = Current_Action) {
        Hide_Action_Panel();
        Show_Action_Panel(a);
    }
}

void Reset_Action_Tree()
{
    deleteTreeView(Action_Tree_View);
    Action_Tree_View = nullptr;
    Install_Tree_Items_Hook(nullptr);
    root_item = imperfection_group = unassigned_group = nullptr;
    // The palette positions may differ by the next use, so clearing the marks has every table
    // matched anew.
    for (bool &r : tables_ready)
        r = false;
    pixels_ready = false;
    options_centre_x = options_centre_y = -1;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Action_Tree);
