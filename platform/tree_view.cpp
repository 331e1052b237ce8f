// Tree views of the widget library (platform/widget_library.h): the small
// pictures with their own colour table, drawn into the software screen of
// the gui layer through its pixel primitive, so that the viewport and the
// drawing operation apply as to every other drawing; and the trees of items
// that the manager dialogs show on their sheets.
#include "platform/widget_library.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/sheet_internal.h"

int Draw_TreeViewImage(const TreeView_Image *image, int x, int y, const int *colours)
{
    if (image == nullptr || image->width <= 0 || image->height <= 0 || image->pixels == nullptr)
        return 1;
    const int *table = colours != nullptr ? colours : image->colours;
    const int count = table != nullptr ? image->colour_count : 0;
    const int left = x - image->width / 2, top = y - image->height / 2;
    const int foreground = gui::Current_Foreground();
    for (int row = 0; row < image->height; ++row) {
        const unsigned char *line = image->pixels + static_cast<size_t>(row) * static_cast<size_t>(image->width);
        for (int column = 0; column < image->width; ++column) {
            const int index = line[column];
            int colour;
            if (count <= 0)
                colour = index != 0 ? foreground : -1;
            else
                colour = index < count ? table[index] : -1;
            if (colour >= 0)
                gui::Plot(left + column, top + row, colour & 255);
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Tree views
// ---------------------------------------------------------------------------
// A tree keeps its items as nodes in adding order under their parents.  On
// a sheet it is a scrollable area (drawn by the tree through the area's
// callback, so the sheet's slider, wheel and moves serve it) under an
// escape area that hands presses and keys to the caller as the tree's code.
// The sheet may be undefined while the tree lives on: every use of the
// sheet's elements looks them up first.


struct TreeView_Node {
    TreeView_Item *record = nullptr;
    TreeView_Node *parent = nullptr;
    std::vector<std::unique_ptr<TreeView_Node>> children;
};

struct TreeView {
    TreeView_Node root;   // its children are the top level
    TreeView_Item *selection = nullptr;
    std::vector<TreeView_Image> images;
    std::vector<std::array<int, 4>> table;
    TreeView_Geometry geometry{};
    bool shown = false;
    bool taking_events = true;
    int area = 0, slider = 0, escape = 0;   // elements on the sheet
};

namespace {

const int ROW = 16;
const int SLIDER = gui::ps::SLIDER_W;

std::set<TreeView *> live_trees;
int fail_after = -1;

TreeView_Colours Default_Colours()
{
    return {Nearest_RGB_Color(255, 255, 255), Nearest_RGB_Color(0, 0, 0),       Nearest_RGB_Color(0, 0, 128),
            Nearest_RGB_Color(255, 255, 255), Nearest_RGB_Color(128, 128, 128), Nearest_RGB_Color(0, 0, 0)};
}

bool colours_set = false;
TreeView_Colours tree_colours;

const TreeView_Colours &Colours()
{
    if (!colours_set) {
        tree_colours = Default_Colours();
        colours_set = true;
    }
    return tree_colours;
}

bool May_Create()
{
    if (fail_after < 0)
        return true;
    if (fail_after == 0)
        return false;
    --fail_after;
    return true;
}

bool Live(const TreeView *tree) { return tree && live_trees.count(const_cast<TreeView *>(tree)); }

// The node of a record in the tree, NULL when it is not there.
TreeView_Node *Node_Of(TreeView_Node &from, const TreeView_Item *record)
{
    for (auto &child : from.children) {
        if (child->record == record)
            return child.get();
        if (TreeView_Node *n = Node_Of(*child, record))
            return n;
    }
    return nullptr;
}

bool Contains(const TreeView_Node &node, const TreeView_Item *record)
{
    for (const auto &child : node.children)
        if (child->record == record || Contains(*child, record))
            return true;
    return false;
}

void Free_Records(TreeView_Node &node)
{
    for (auto &child : node.children)
        Free_Records(*child);
    if (node.record) {
        std::free(node.record->text);
        std::free(node.record);
        node.record = nullptr;
    }
}

bool Is_Open(const TreeView_Node &node) { return node.record && (node.record->flags & TREEVIEW_ITEM_OPEN) != 0; }

bool Has_Box(const TreeView_Node &node)
{
    return node.record && !(node.record->flags & TREEVIEW_ITEM_LEAF) && !node.children.empty();
}

struct Row {
    TreeView_Node *node;
    int depth;
};

void Collect_Rows(TreeView_Node &node, int depth, std::vector<Row> *rows)
{
    for (auto &child : node.children) {
        rows->push_back({child.get(), depth});
        if (Is_Open(*child))
            Collect_Rows(*child, depth + 1, rows);
    }
}

std::vector<Row> Rows(TreeView *tree)
{
    std::vector<Row> rows;
    Collect_Rows(tree->root, 0, &rows);
    return rows;
}

int Row_Index(const std::vector<Row> &rows, const TreeView_Item *record)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].node->record == record)
            return static_cast<int>(i);
    return -1;
}

gui::ps::Element *Sheet_Element(int handle) { return handle ? gui::ps::Find(handle) : nullptr; }

gui::ps::Element *Area_Of(TreeView *tree)
{
    if (!tree->shown)
        return nullptr;
    gui::ps::Element *a = Sheet_Element(tree->area);
    return a && a->kind == gui::ps::K_AREA ? a : nullptr;
}

int Text_Pixels(const char *text) { return text ? gui::Text_Width(text, -1, RFONT_NORMAL) : 0; }

// Content size of the shown rows, for the area's scroll range.
void Update_Content(TreeView *tree, gui::ps::Element &a)
{
    int width = 0;
    std::vector<Row> rows = Rows(tree);
    for (const Row &r : rows)
        width = std::max(width, 32 + 16 * r.depth + Text_Pixels(r.node->record->text) + 4);
    a.content_w = width;
    a.content_h = static_cast<int>(rows.size()) * ROW + 4;
    gui::ps::Clamp_Scroll(a);
}

void Draw_Box_Mark(int x, int yc, bool open, const TreeView_Colours &c)
{
    gui::Fill_Rect_Plain(x, yc - 4, x + 8, yc + 4, c.background);
    gui::Frame_Rect(x, yc - 4, x + 8, yc + 4, c.lines);
    for (int i = x + 2; i <= x + 6; ++i)
        gui::Plot(i, yc, c.box);
    if (!open)
        for (int j = yc - 2; j <= yc + 2; ++j)
            gui::Plot(x + 4, j, c.box);
}

void Draw_Picture(TreeView *tree, const TreeView_Node &node, bool selected, int x, int y)
{
    const TreeView_Item &item = *node.record;
    bool open = Is_Open(node) && !node.children.empty();
    int picture = open ? item.open_picture : item.picture;
    if (picture < 0 || picture >= static_cast<int>(tree->table.size()))
        return;
    int image = tree->table[static_cast<size_t>(picture)][(open ? 2 : 0) + (selected ? 1 : 0)];
    if (image < 0 || image >= static_cast<int>(tree->images.size()))
        return;
    Draw_TreeViewImage(&tree->images[static_cast<size_t>(image)], x, y, nullptr);
}

void Paint(int, int sx, int sy, int left, int top, int right, int bottom, void *user)
{
    TreeView *tree = static_cast<TreeView *>(user);
    const TreeView_Colours &c = Colours();
    gui::Fill_Rect_Plain(left, top, right, bottom, c.background);
    if (!Live(tree))
        return;
    std::vector<Row> rows = Rows(tree);
    for (size_t i = 0; i < rows.size(); ++i) {
        int y0 = top + 2 + static_cast<int>(i) * ROW - sy;
        if (y0 > bottom || y0 + ROW < top)
            continue;
        const Row &r = rows[i];
        int x = left + 4 + 16 * r.depth - sx, yc = y0 + 8;
        bool selected = r.node->record == tree->selection;
        if (Has_Box(*r.node))
            Draw_Box_Mark(x, yc, Is_Open(*r.node), c);
        Draw_Picture(tree, *r.node, selected, x + 18, yc);
        const char *text = r.node->record->text;
        int width = Text_Pixels(text);
        if (selected)
            gui::Fill_Rect_Plain(x + 26, y0 + 1, x + 28 + width + 1, y0 + ROW - 1, c.selection);
        if (text)
            gui::Draw_Text(x + 28, y0 + 12, text, -1, RFONT_NORMAL, selected ? c.selection_text : c.text);
    }
}

void Redraw(TreeView *tree)
{
    gui::ps::Element *a = Area_Of(tree);
    if (!a)
        return;
    Update_Content(tree, *a);
    gui::ps::Draw_Area(*a);
    gui::ps::Redraw_Sliders(*a);
}

// Scrolls the area so that the row lies inside it.
void Scroll_To(TreeView *tree, int row)
{
    gui::ps::Element *a = Area_Of(tree);
    if (!a || row < 0)
        return;
    Update_Content(tree, *a);
    int height = gui::ps::Visible_H(*a);
    int top = 2 + row * ROW, bottom = top + ROW;
    int sy = a->sy;
    if (top < sy)
        sy = top - 2;
    else if (bottom > sy + height)
        sy = bottom - height + 2;
    gui::ps::Set_Scroll(*a, a->sx, sy, false);
}

void Place(TreeView *tree, const TreeView_Geometry &g)
{
    int x1 = std::min(g.x1, g.x2), x2 = std::max(g.x1, g.x2);
    int y1 = std::min(g.y1, g.y2), y2 = std::max(g.y1, g.y2);
    int area_right = std::max(x1, x2 - SLIDER);
    if (gui::ps::Element *a = Sheet_Element(tree->area)) {
        a->x1 = x1;
        a->y1 = y1;
        a->x2 = area_right;
        a->y2 = y2;
    }
    if (gui::ps::Element *s = Sheet_Element(tree->slider)) {
        s->x1 = area_right + 1;
        s->x2 = area_right + SLIDER;
        s->y1 = y1;
        s->y2 = y2;
    }
    if (gui::ps::Element *e = Sheet_Element(tree->escape)) {
        e->x1 = x1;
        e->y1 = y1;
        e->x2 = area_right;
        e->y2 = y2;
        e->code = g.code;
    }
}

int Dispatch(TreeView *tree, TreeView_Item *item, int events)
{
    if (tree->geometry.callback)
        return tree->geometry.callback(tree, item, events, tree->geometry.extra);
    return Default_TreeView_Check_Event_Fct(tree, item, events, tree->geometry.extra);
}

}  // namespace

void Tree_View_Reset()
{
    colours_set = false;
    fail_after = -1;
}

int getTreeViewColours(TreeView_Colours *colours)
{
    if (!colours)
        return 0;
    *colours = Colours();
    return 1;
}

int setTreeViewColours(const TreeView_Colours *colours)
{
    if (!colours)
        return 0;
    Colours();
    tree_colours = *colours;
    return 1;
}

void TreeView_Fail_After(int count) { fail_after = count < 0 ? -1 : count; }

TreeView *newTreeView()
{
    if (!May_Create())
        return nullptr;
    TreeView *tree = new TreeView;
    live_trees.insert(tree);
    return tree;
}

void deleteTreeView(TreeView *tree)
{
    if (!Live(tree))
        return;
    Free_Records(tree->root);
    live_trees.erase(tree);
    if (gui::ps::Element *a = Area_Of(tree)) {
        a->content_w = a->content_h = 0;
        gui::ps::Clamp_Scroll(*a);
        gui::ps::Draw_Area(*a);   // the painter finds the tree gone: an empty rectangle
        a->user = nullptr;
    }
    delete tree;
}

TreeView_Item *addTreeViewItem(TreeView *tree, TreeView_Item *parent, TreeView_Item *record)
{
    if (!Live(tree) || !record || Contains(tree->root, record))
        return nullptr;
    TreeView_Node *under = parent ? Node_Of(tree->root, parent) : &tree->root;
    if (!under || !May_Create())
        return nullptr;
    auto node = std::make_unique<TreeView_Node>();
    node->record = record;
    node->parent = under;
    under->children.push_back(std::move(node));
    return record;
}

int removeTreeViewElement(TreeView *tree, TreeView_Item *item)
{
    if (!Live(tree) || !item)
        return 1;
    TreeView_Node *node = Node_Of(tree->root, item);
    if (!node)
        return 1;
    if (tree->selection && (tree->selection == item || Contains(*node, tree->selection)))
        tree->selection = nullptr;
    Free_Records(*node);
    auto &siblings = node->parent->children;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                                [node](const std::unique_ptr<TreeView_Node> &n) { return n.get() == node; }));
    return 0;
}

int showTreeViewElement(TreeView *tree, TreeView_Item *item, int select)
{
    if (!Live(tree) || !item)
        return 1;
    TreeView_Node *node = Node_Of(tree->root, item);
    if (!node)
        return 1;
    for (TreeView_Node *p = node->parent; p && p->record; p = p->parent)
        p->record->flags |= TREEVIEW_ITEM_OPEN;
    if (select)
        tree->selection = item;
    Scroll_To(tree, Row_Index(Rows(tree), item));
    Redraw(tree);
    return 0;
}

TreeView_Item *getTreeViewSelection(TreeView *tree) { return Live(tree) ? tree->selection : nullptr; }

int setTreeViewSelection(TreeView *tree, TreeView_Item *item)
{
    if (!Live(tree) || !item || !Node_Of(tree->root, item))
        return 1;
    tree->selection = item;
    Redraw(tree);
    return 0;
}

void clearTreeViewSelection(TreeView *tree)
{
    if (!Live(tree))
        return;
    tree->selection = nullptr;
    Redraw(tree);
}

int setTreeViewImages(TreeView *tree, const TreeView_Image *images, int image_count, const int (*table)[4],
                      int table_count)
{
    if (!Live(tree) || (!images && image_count > 0) || (!table && table_count > 0))
        return 1;
    tree->images.assign(images, images + std::max(image_count, 0));
    tree->table.clear();
    for (int i = 0; i < table_count; ++i)
        tree->table.push_back({table[i][0], table[i][1], table[i][2], table[i][3]});
    return 0;
}

int activateTreeView(TreeView *tree, const TreeView_Geometry *geometry)
{
    if (!Live(tree) || !geometry || !gui::ps::Top())
        return 1;
    tree->geometry = *geometry;
    int x1 = std::min(geometry->x1, geometry->x2), x2 = std::max(geometry->x1, geometry->x2);
    int y1 = std::min(geometry->y1, geometry->y2), y2 = std::max(geometry->y1, geometry->y2);
    tree->area = Add_Scrollable_Area_to_PS(x1, y1, std::max(x1, x2 - SLIDER), y2, 0, 0, 0, 0, Paint, tree, 0);
    tree->slider = Add_VSlider_to_Scrollable_Area(tree->area, 0, 0, 0, 0);
    tree->escape = Add_Escape_Area_to_PS(x1, y1, std::max(x1, x2 - SLIDER), y2, 0, geometry->code);
    tree->shown = true;
    Place(tree, *geometry);
    if (tree->selection)
        Scroll_To(tree, Row_Index(Rows(tree), tree->selection));
    Redraw(tree);
    return 0;
}

void setTreeViewActivity(TreeView *tree, int on)
{
    if (!Live(tree))
        return;
    tree->taking_events = on != 0;
    if (gui::ps::Element *e = Sheet_Element(tree->escape))
        e->activity = on ? 1 : -1;
}

int redrawTreeView(TreeView *tree)
{
    if (!Live(tree) || !Area_Of(tree))
        return 1;
    Redraw(tree);
    return 0;
}

int redrawTreeViewEx(TreeView *tree, const TreeView_Geometry *geometry)
{
    if (!Live(tree) || !Area_Of(tree))
        return 1;
    if (geometry) {
        tree->geometry = *geometry;
        Place(tree, *geometry);
    }
    Redraw(tree);
    return 0;
}

int updateTreeView(TreeView *tree, int code)
{
    if (!Live(tree) || !tree->taking_events || code != tree->geometry.code || code == 0)
        return 0;
    gui::ps::Element *a = Area_Of(tree);
    if (!a)
        return 0;
    std::vector<Row> rows = Rows(tree);
    if (M_LEFT || M_RIGHT) {
        int left = std::min(a->x1, a->x2), top = std::min(a->y1, a->y2);
        int y = M_YPOS - top - 2 + a->sy;
        if (!gui::ps::Inside(*a, M_XPOS, M_YPOS) || y < 0)
            return 0;
        size_t row = static_cast<size_t>(y / ROW);
        if (row >= rows.size())
            return 0;
        const Row &r = rows[row];
        int x = M_XPOS - left + a->sx - (4 + 16 * r.depth);
        if (x >= 0 && x <= 8 && Has_Box(*r.node))
            return Dispatch(tree, r.node->record, TREE_EVENT_TOGGLE);
        if (x > 8)
            return Dispatch(tree, r.node->record, TREE_EVENT_SELECT);
        return 0;
    }
    int key = hitkey();
    if (key < 0)
        return 0;
    int at = Row_Index(rows, tree->selection);
    if (key == 328 || key == 336) {   // Up, Down
        getkey();
        int to = at < 0 ? 0 : at + (key == 328 ? -1 : 1);
        if (to < 0 || to >= static_cast<int>(rows.size()))
            return 0;
        Scroll_To(tree, to);
        return Dispatch(tree, rows[static_cast<size_t>(to)].node->record, TREE_EVENT_SELECT);
    }
    if ((key == 331 || key == 333) && at >= 0) {   // Left closes, Right opens
        getkey();
        const TreeView_Node &n = *rows[static_cast<size_t>(at)].node;
        if (Has_Box(n) && Is_Open(n) == (key == 331))
            return Dispatch(tree, n.record, TREE_EVENT_TOGGLE);
    }
    return 0;
}

int Default_TreeView_Check_Event_Fct(TreeView *tree, TreeView_Item *item, int events, void *)
{
    if (!Live(tree) || !item)
        return 0;
    TreeView_Node *node = Node_Of(tree->root, item);
    if (!node)
        return 0;
    if (events & TREE_EVENT_SELECT)
        tree->selection = item;
    if ((events & TREE_EVENT_TOGGLE) && Has_Box(*node))
        item->flags ^= TREEVIEW_ITEM_OPEN;
    Redraw(tree);
    return 1;
}

TreeView_Item *getTreeViewElementAtPosition(TreeView *tree, TreeView_Item *item, int rows)
{
    if (!Live(tree))
        return nullptr;
    std::vector<Row> shown = Rows(tree);
    int at = Row_Index(shown, item);
    if (at < 0)
        return nullptr;
    long to = static_cast<long>(at) + rows;
    if (to < 0 || to >= static_cast<long>(shown.size()))
        return nullptr;
    return shown[static_cast<size_t>(to)].node->record;
}

int TreeView_Item_Point(TreeView *tree, TreeView_Item *item, int part, int *x, int *y)
{
    if (!Live(tree))
        return 1;
    gui::ps::Element *a = Area_Of(tree);
    std::vector<Row> rows = Rows(tree);
    int at = Row_Index(rows, item);
    if (!a || at < 0)
        return 1;
    int left = std::min(a->x1, a->x2), top = std::min(a->y1, a->y2);
    int py = top + 2 + at * ROW - a->sy + 8;
    int px = left + 4 + 16 * rows[static_cast<size_t>(at)].depth - a->sx + (part == 1 ? 4 : 28);
    if (!gui::ps::Inside(*a, px, py))
        return 1;
    if (x)
        *x = px;
    if (y)
        *y = py;
    return 0;
}

TreeView_Item *TreeView_Row_Item(TreeView *tree, int row)
{
    if (!Live(tree) || row < 0)
        return nullptr;
    std::vector<Row> rows = Rows(tree);
    return row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)].node->record : nullptr;
}

int TreeView_Row_Count(TreeView *tree) { return Live(tree) ? static_cast<int>(Rows(tree).size()) : 0; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Tree_View_Reset);
