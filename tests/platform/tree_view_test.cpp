// Tree-view images of the widget library: where they land (centred), how
// the colour table and its transparent entries are read, the mask form in
// the current colour, and that the viewport and XOR apply.
#include <gtest/gtest.h>

#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"

namespace {

class Tree_View_Image : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        NPIXEL_X = 100;
        NPIXEL_Y = 80;
        Init_Grafik_Mode();
    }
    void TearDown() override { Gui_Reset(); }
};

int P(int x, int y) { return Px_Screen_Pixel(x, y); }

// 3 x 2 pixels: table index 0, 1, 2 in the top row; 3 (outside the table
// of three) and 2, 1 below.  Entry 2 is transparent.
const unsigned char PIXELS[6] = {0, 1, 2, 3, 2, 1};
const int TABLE[3] = {9, 12, -1};
const TreeView_Image IMAGE = {3, 2, PIXELS, TABLE, 3};

TEST_F(Tree_View_Image, IsCentredAndReadsItsColourTable)
{
    // Top-left at (40 - 3 / 2, 30 - 2 / 2) = (39, 29).
    ASSERT_EQ(Draw_TreeViewImage(&IMAGE, 40, 30, nullptr), 0);
    EXPECT_EQ(P(39, 29), 9);
    EXPECT_EQ(P(40, 29), 12);
    EXPECT_EQ(P(41, 29), 0);  // entry -1: the screen stays
    EXPECT_EQ(P(39, 30), 0);  // byte beyond the table
    EXPECT_EQ(P(40, 30), 0);
    EXPECT_EQ(P(41, 30), 12);
    EXPECT_EQ(P(38, 29), 0);  // nothing around it
    EXPECT_EQ(P(42, 29), 0);
    EXPECT_EQ(P(39, 28), 0);
    EXPECT_EQ(P(39, 31), 0);

    // A table of the caller stands in for the image's own.
    const int other[3] = {4, -1, 5};
    ASSERT_EQ(Draw_TreeViewImage(&IMAGE, 60, 50, other), 0);
    EXPECT_EQ(P(59, 49), 4);
    EXPECT_EQ(P(60, 49), 0);
    EXPECT_EQ(P(61, 49), 5);
    EXPECT_EQ(P(60, 50), 5);
}

TEST_F(Tree_View_Image, WithoutTableIsAMaskInTheCurrentColour)
{
    // 2 x 2, the odd size rounds the same way: top-left (10 - 1, 10 - 1).
    const unsigned char mask[4] = {1, 0, 0, 7};
    const TreeView_Image image = {2, 2, mask, nullptr, 0};
    pxFgc(6);
    ASSERT_EQ(Draw_TreeViewImage(&image, 10, 10, nullptr), 0);
    EXPECT_EQ(P(9, 9), 6);
    EXPECT_EQ(P(10, 9), 0);
    EXPECT_EQ(P(9, 10), 0);
    EXPECT_EQ(P(10, 10), 6);
}

TEST_F(Tree_View_Image, ClippedToTheViewportAndDrawnInXor)
{
    pxView(40, 0, 40, 79);  // only the column x = 40
    ASSERT_EQ(Draw_TreeViewImage(&IMAGE, 40, 30, nullptr), 0);
    EXPECT_EQ(P(39, 29), 0);
    EXPECT_EQ(P(40, 29), 12);
    pxView(0, 0, 99, 79);

    Px_Screen_Fill(0, 0, 99, 79, 3);
    pxSBop(3);
    Draw_TreeViewImage(&IMAGE, 40, 30, nullptr);
    EXPECT_EQ(P(39, 29), 3 ^ 9);
    Draw_TreeViewImage(&IMAGE, 40, 30, nullptr);  // twice restores
    pxSBop(0);
    EXPECT_EQ(P(39, 29), 3);
    EXPECT_EQ(P(40, 29), 3);
}

TEST_F(Tree_View_Image, NothingToDrawIsRefused)
{
    const TreeView_Image empty = {0, 5, PIXELS, TABLE, 3};
    const TreeView_Image no_pixels = {3, 2, nullptr, TABLE, 3};
    EXPECT_EQ(Draw_TreeViewImage(nullptr, 10, 10, nullptr), 1);
    EXPECT_EQ(Draw_TreeViewImage(&empty, 10, 10, nullptr), 1);
    EXPECT_EQ(Draw_TreeViewImage(&no_pixels, 10, 10, nullptr), 1);
    // An image reaching off the screen is cut, not refused.
    EXPECT_EQ(Draw_TreeViewImage(&IMAGE, 0, 0, nullptr), 0);
    // Top-left at (-1, -1): only the lower row lands, its last pixel on (1, 0).
    EXPECT_EQ(P(0, 0), 0);
    EXPECT_EQ(P(1, 0), 12);
}

}  // namespace

// ---------------------------------------------------------------------------
// Tree views: items, shown rows, the sheet's events turned into item events,
// selection, scrolling, pictures and failures.
// ---------------------------------------------------------------------------

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

TreeView_Item *Record(const char *text, int flags, int picture = 0)
{
    auto *r = static_cast<TreeView_Item *>(std::malloc(sizeof(TreeView_Item)));
    r->text = text ? strdup(text) : nullptr;
    r->flags = flags;
    r->object = nullptr;
    r->picture = picture;
    r->open_picture = picture;
    r->user = nullptr;
    return r;
}

struct Logged_Event {
    TreeView_Item *item;
    int events;
};
std::vector<Logged_Event> events_seen;

int Logging_Callback(TreeView *tree, TreeView_Item *item, int events, void *extra)
{
    events_seen.push_back({item, events});
    return Default_TreeView_Check_Event_Fct(tree, item, events, extra) + 10;
}

const int TREE_CODE = 48;

class Tree_View : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        Widget_Reset();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
        events_seen.clear();
        tree = newTreeView();
        ASSERT_NE(tree, nullptr);
        // Gesamt (open) / A (open) / A1, A2 ; B (closed) / B1 ; C (leaf)
        root = addTreeViewItem(tree, nullptr, Record("Gesamt", 0x8002, 3));
        a = addTreeViewItem(tree, root, Record("A", 0x8002, 0));
        a1 = addTreeViewItem(tree, a, Record("A1", 0x8010, 1));
        a2 = addTreeViewItem(tree, a, Record("A2", 0x8010, 1));
        b = addTreeViewItem(tree, root, Record("B", 0x8000, 0));
        b1 = addTreeViewItem(tree, b, Record("B1", 0x8010, 1));
        c = addTreeViewItem(tree, root, Record("C", 0x8010, 1));
        ASSERT_TRUE(root && a && a1 && a2 && b && b1 && c);
    }
    void TearDown() override
    {
        deleteTreeView(tree);
        Gui_Reset();
        Queue_Reset();
        Widget_Reset();
    }
    // The tree on a sheet: rectangle (111, 171) .. (424, 500), code 48.
    void Show()
    {
        Define_Prop_Sheet(100, 100, 728, 628, 1, 0, "Baum", 130, 1);
        TreeView_Geometry g{};
        g.flags = 0x4AC60 | 0x8000;
        g.x1 = 111;
        g.y1 = 171;
        g.x2 = 424;
        g.y2 = 500;
        g.cx = g.px = (111 + 424) / 2;
        g.cy = g.py = (171 + 500) / 2;
        g.code = TREE_CODE;
        g.callback = Logging_Callback;
        ASSERT_EQ(activateTreeView(tree, &g), 0);
        Activate_Prop_Sheet();
    }
    std::vector<std::string> Row_Texts()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < TreeView_Row_Count(tree); ++i)
            texts.push_back(TreeView_Row_Item(tree, i)->text);
        return texts;
    }
    // Presses on a part of an item (0 text, 1 box), as a script would, and
    // hands the sheet's code to the tree; the tree's answer.
    int Press_On(TreeView_Item *item, int part)
    {
        int x = 0, y = 0;
        EXPECT_EQ(TreeView_Item_Point(tree, item, part, &x, &y), 0);
        test_support::Push_Click(x, y);
        int code = Edit_Prop_Sheet();
        EXPECT_EQ(code, TREE_CODE);
        return updateTreeView(tree, code);
    }
    int Key_On_Tree(int key)
    {
        int x = 0, y = 0;
        TreeView_Item_Point(tree, root, 0, &x, &y);
        Queue_Push({EVENT_MOUSE_MOVE, x, y, 0, ""});
        Queue_Push({EVENT_KEY, 0, 0, key, ""});
        int code = Edit_Prop_Sheet();
        EXPECT_EQ(code, TREE_CODE);
        return updateTreeView(tree, code);
    }
    void Png(const char *name)
    {
        const std::string png = test_support::Scratch_Dir("tree_view") + "/" + name;
        ASSERT_EQ(Save_Screen_PNG(png.c_str()), 0);
        EXPECT_NE(test_support::Keep_Picture(png, name), "");
    }
    TreeView *tree = nullptr;
    TreeView_Item *root = nullptr, *a = nullptr, *a1 = nullptr, *a2 = nullptr, *b = nullptr, *b1 = nullptr,
                  *c = nullptr;
};

TEST_F(Tree_View, ShowsTheChildrenOfOpenItemsOnly)
{
    EXPECT_EQ(Row_Texts(), (std::vector<std::string>{"Gesamt", "A", "A1", "A2", "B", "C"}));
    // Navigation runs over shown rows: B1 is not one.
    EXPECT_EQ(getTreeViewElementAtPosition(tree, a2, 1), b);
    EXPECT_EQ(getTreeViewElementAtPosition(tree, a, -1), root);
    EXPECT_EQ(getTreeViewElementAtPosition(tree, root, -1), nullptr);
    EXPECT_EQ(getTreeViewElementAtPosition(tree, c, 1), nullptr);
    EXPECT_EQ(getTreeViewElementAtPosition(tree, b1, 0), nullptr);
    // Showing an item opens its ancestors and selects it.
    ASSERT_EQ(showTreeViewElement(tree, b1, 1), 0);
    EXPECT_EQ(getTreeViewSelection(tree), b1);
    EXPECT_TRUE(b->flags & TREEVIEW_ITEM_OPEN);
    EXPECT_EQ(b->flags & 0x8000, 0x8000);  // the caller's bits stay
    EXPECT_EQ(Row_Texts(), (std::vector<std::string>{"Gesamt", "A", "A1", "A2", "B", "B1", "C"}));
}

TEST_F(Tree_View, AddingRefusesWhatIsNotItsOwn)
{
    TreeView *other = newTreeView();
    TreeView_Item *foreign = addTreeViewItem(other, nullptr, Record("X", 0));
    TreeView_Item *orphan = Record("Y", 0);
    EXPECT_EQ(addTreeViewItem(tree, foreign, orphan), nullptr);  // parent of another tree
    EXPECT_EQ(addTreeViewItem(tree, nullptr, a1), nullptr);      // in the tree already
    EXPECT_EQ(addTreeViewItem(tree, nullptr, nullptr), nullptr);
    EXPECT_EQ(addTreeViewItem(nullptr, nullptr, orphan), nullptr);
    // Not taken: the record is still the caller's.
    std::free(orphan->text);
    std::free(orphan);
    EXPECT_EQ(removeTreeViewElement(tree, foreign), 1);
    deleteTreeView(other);
    EXPECT_EQ(TreeView_Row_Count(tree), 6);
}

TEST_F(Tree_View, RemovingAnItemTakesItsSubtreeAndTheSelectionInside)
{
    setTreeViewSelection(tree, a2);
    ASSERT_EQ(removeTreeViewElement(tree, a), 0);
    EXPECT_EQ(getTreeViewSelection(tree), nullptr);
    EXPECT_EQ(Row_Texts(), (std::vector<std::string>{"Gesamt", "B", "C"}));
    EXPECT_EQ(setTreeViewSelection(tree, a1), 1);  // gone with its parent
    setTreeViewSelection(tree, c);
    ASSERT_EQ(removeTreeViewElement(tree, b), 0);  // outside: the selection stays
    EXPECT_EQ(getTreeViewSelection(tree), c);
    clearTreeViewSelection(tree);
    EXPECT_EQ(getTreeViewSelection(tree), nullptr);
}

TEST_F(Tree_View, ScriptedClicksAndKeysBecomeItemEvents)
{
    Show();
    Png("tree_view_start.png");
    // The box of B opens it; its callback sees the flag word before the
    // tree's own answer toggles it.
    EXPECT_EQ(Press_On(b, 1), 11);
    ASSERT_EQ(events_seen.size(), 1u);
    EXPECT_EQ(events_seen[0].item, b);
    EXPECT_EQ(events_seen[0].events, TREE_EVENT_TOGGLE);
    EXPECT_TRUE(b->flags & TREEVIEW_ITEM_OPEN);
    EXPECT_EQ(TreeView_Row_Count(tree), 7);
    Png("tree_view_opened.png");
    // The text of B1 selects it.
    EXPECT_EQ(Press_On(b1, 0), 11);
    EXPECT_EQ(events_seen.back().events, TREE_EVENT_SELECT);
    EXPECT_EQ(getTreeViewSelection(tree), b1);
    Png("tree_view_selected.png");
    // Down and Up select the next and the former row; Left closes the
    // selected open item, Right opens it again.
    EXPECT_EQ(Key_On_Tree(336), 11);
    EXPECT_EQ(getTreeViewSelection(tree), c);
    EXPECT_EQ(Key_On_Tree(336), 0);  // below the last row: nothing
    EXPECT_EQ(Key_On_Tree(328), 11);
    EXPECT_EQ(Key_On_Tree(328), 11);
    EXPECT_EQ(getTreeViewSelection(tree), b);
    EXPECT_EQ(Key_On_Tree(331), 11);
    EXPECT_FALSE(b->flags & TREEVIEW_ITEM_OPEN);
    EXPECT_EQ(Key_On_Tree(331), 0);  // closed already
    EXPECT_EQ(Key_On_Tree(333), 11);
    EXPECT_TRUE(b->flags & TREEVIEW_ITEM_OPEN);
    // The box of a leaf and the space beside a row are no event; a press
    // below the last row neither.
    EXPECT_EQ(Press_On(c, 1), 0);
    int x = 0, y = 0;
    TreeView_Item_Point(tree, c, 0, &x, &y);
    test_support::Push_Click(x, y + 40);
    EXPECT_EQ(updateTreeView(tree, Edit_Prop_Sheet()), 0);
    // Another code is not the tree's.
    EXPECT_EQ(updateTreeView(tree, 47), 0);
    // A tree that takes no events leaves its rectangle without a code.
    setTreeViewActivity(tree, 0);
    TreeView_Item_Point(tree, c, 0, &x, &y);
    test_support::Push_Click(x, y);
    Queue_Push({EVENT_CODE, 0, 0, 3, ""});
    Add_Single_Button_to_PS(600, 580, 1, 3, 0, "OK");
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(updateTreeView(tree, TREE_CODE), 0);
}

TEST_F(Tree_View, TheSelectionIsDrawnAndTheTreeMovesWithItsGeometry)
{
    TreeView_Colours colours{};
    ASSERT_EQ(getTreeViewColours(&colours), 1);
    colours.background = Nearest_RGB_Color(255, 251, 240);
    colours.selection = 4;
    ASSERT_EQ(setTreeViewColours(&colours), 1);
    Show();
    int x = 0, y = 0;
    ASSERT_EQ(TreeView_Item_Point(tree, a1, 0, &x, &y), 0);
    // Row of A1 = 2, depth 2: the text from 111 + 4 + 32 + 28, its row's
    // middle at 171 + 2 + 2 * 16 + 8.
    EXPECT_EQ(x, 111 + 4 + 32 + 28);
    EXPECT_EQ(y, 171 + 2 + 32 + 8);
    EXPECT_EQ(Px_Screen_Pixel(x - 1, y - 7), colours.background);
    setTreeViewSelection(tree, a1);
    EXPECT_EQ(Px_Screen_Pixel(x - 1, y - 7), 4);
    // The box of A (open): its middle line drawn, no vertical stroke.
    ASSERT_EQ(TreeView_Item_Point(tree, a, 1, &x, &y), 0);
    EXPECT_EQ(Px_Screen_Pixel(x, y), colours.box);
    EXPECT_EQ(Px_Screen_Pixel(x, y - 2), colours.background);
    // Moved by (+5, +7): the rows follow.
    TreeView_Geometry g{};
    g.x1 = 116;
    g.y1 = 178;
    g.x2 = 429;
    g.y2 = 507;
    g.code = TREE_CODE;
    g.callback = Logging_Callback;
    ASSERT_EQ(redrawTreeViewEx(tree, &g), 0);
    int x2 = 0, y2 = 0;
    ASSERT_EQ(TreeView_Item_Point(tree, a, 1, &x2, &y2), 0);
    EXPECT_EQ(x2, x + 5);
    EXPECT_EQ(y2, y + 7);
    EXPECT_EQ(Press_On(a, 1), 11);
    EXPECT_FALSE(a->flags & TREEVIEW_ITEM_OPEN);
}

TEST_F(Tree_View, AnItemShownIsScrolledIntoView)
{
    TreeView_Item *last = nullptr;
    for (int i = 0; i < 60; ++i)
        last = addTreeViewItem(tree, root, Record(std::to_string(i).c_str(), 0x8010));
    Show();
    int x = 0, y = 0;
    EXPECT_EQ(TreeView_Item_Point(tree, last, 0, &x, &y), 1);  // below the rectangle
    ASSERT_EQ(showTreeViewElement(tree, last, 1), 0);
    ASSERT_EQ(TreeView_Item_Point(tree, last, 0, &x, &y), 0);
    EXPECT_LE(y + 8, 500);
    EXPECT_EQ(Press_On(last, 0), 11);
    EXPECT_EQ(events_seen.back().item, last);
    Png("tree_view_scrolled.png");
    ASSERT_EQ(showTreeViewElement(tree, root, 0), 0);
    ASSERT_EQ(TreeView_Item_Point(tree, root, 0, &x, &y), 0);
    EXPECT_EQ(y, 171 + 2 + 8);
    EXPECT_EQ(getTreeViewSelection(tree), last);  // shown, not selected
}

TEST_F(Tree_View, PicturesFollowTheStateOfTheirItem)
{
    // Picture 0: image 0 normal, 1 selected, 2 open, 3 open and selected;
    // each a 3 x 3 square of one colour.
    const unsigned char square[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    static const int c9[1] = {9}, c10[1] = {10}, c11[1] = {11}, c12[1] = {12};
    const TreeView_Image images[4] = {
        {3, 3, square, c9, 1}, {3, 3, square, c10, 1}, {3, 3, square, c11, 1}, {3, 3, square, c12, 1}};
    const int table[1][4] = {{0, 1, 2, 3}};
    ASSERT_EQ(setTreeViewImages(tree, images, 4, table, 1), 0);
    Show();
    auto picture_at = [&](TreeView_Item *item) {
        int x = 0, y = 0;
        EXPECT_EQ(TreeView_Item_Point(tree, item, 0, &x, &y), 0);
        return Px_Screen_Pixel(x - 10, y);  // the picture's centre, 10 left of the text
    };
    EXPECT_EQ(picture_at(a), 11);   // open
    EXPECT_EQ(picture_at(b), 9);    // closed
    setTreeViewSelection(tree, a);
    EXPECT_EQ(picture_at(a), 12);
    setTreeViewSelection(tree, b);
    EXPECT_EQ(picture_at(b), 10);
    EXPECT_EQ(picture_at(a), 11);
    EXPECT_EQ(picture_at(a1), Nearest_RGB_Color(255, 255, 255));  // picture 1 has no entry: background
}

TEST_F(Tree_View, CreationFailsWhereTheTestSaysSo)
{
    TreeView_Fail_After(1);
    TreeView *t = newTreeView();
    ASSERT_NE(t, nullptr);
    TreeView_Item *r = Record("R", 0);
    EXPECT_EQ(addTreeViewItem(t, nullptr, r), nullptr);
    EXPECT_EQ(newTreeView(), nullptr);
    TreeView_Fail_After(-1);
    EXPECT_EQ(addTreeViewItem(t, nullptr, r), r);
    deleteTreeView(t);
    // Without a sheet a tree cannot be shown; the calls of a shown tree say so.
    EXPECT_EQ(activateTreeView(tree, nullptr), 1);
    TreeView_Geometry g{};
    EXPECT_EQ(activateTreeView(tree, &g), 1);
    EXPECT_EQ(redrawTreeView(tree), 1);
    EXPECT_EQ(updateTreeView(tree, 0), 0);
}

TEST_F(Tree_View, ADeletedTreeLeavesAnEmptyRectangle)
{
    Show();
    int x = 0, y = 0;
    ASSERT_EQ(TreeView_Item_Point(tree, root, 0, &x, &y), 0);
    deleteTreeView(tree);
    tree = nullptr;
    TreeView_Colours colours{};
    getTreeViewColours(&colours);
    for (int dx = 0; dx < 40; ++dx)
        EXPECT_EQ(Px_Screen_Pixel(x + dx, y - 3), colours.background);
    // The sheet's rectangle gives its code, and nothing answers it.
    test_support::Push_Click(x, y);
    EXPECT_EQ(Edit_Prop_Sheet(), TREE_CODE);
}

}  // namespace
