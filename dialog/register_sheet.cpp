// Register sheets of the widget kit (dialog/register_sheet.h): building the
// sheet of a Sheet_Descriptor (layout types, tab row, page views, buttons),
// the pass loop with its host callbacks, the simple sheet with its fixed
// layout, the operations on the innermost open sheet and the settling of a
// level's bindings.  The one-page form is dialog/paged_sheet.cpp, on the
// same runner.
#include "dialog/register_sheet.h"
#include "dialog/register_sheet_internal.h"

#include "dialog/kit.h"
#include "dialog/kit_buttons.h"
#include "dialog/kit_internal.h"
#include "dialog/pixels.h"
#include "dialog/view.h"

#include "common/text_utils.h"
#include "platform/gui_library.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The layout types of a descriptor sheet, one row per type (types above 9
// are laid out as type 0).
enum Default_Button { DEFAULT_NONE, DEFAULT_BREAK, DEFAULT_OK, DEFAULT_NEXT };
struct Layout_Type {
    int framed;          // 0: the whole screen, no frame
    int button_row;      // height of the button row of a framed sheet
    int break_button;    // the break picture, code 100
    int help_button;     // when a help topic is set
    int ok_button;       // the OK picture, code 200
    int next_code;       // the text button "Weiter      " with this code, 0 none
    int next_line;       // its line above the sheet's bottom
    int default_button;
    int status_to_mid;   // the status field ends at mid - 20
    int hover;           // the page views are registered for hovering
};
const Layout_Type LAYOUT_TYPES[10] = {
    //  framed row break help ok  next line  default        mid hover
    {1, 27, 1, 1, 1, 0, 29, DEFAULT_BREAK, 0, 1},    // 0
    {1, 27, 0, 0, 0, 100, 29, DEFAULT_NEXT, 1, 0},   // 1
    {1, 0, 0, 0, 0, 0, 29, DEFAULT_NONE, 1, 1},      // 2
    {1, 27, 0, 0, 0, 200, 29, DEFAULT_NEXT, 1, 0},   // 3
    {0, 0, 0, 0, 0, 0, 29, DEFAULT_NONE, 1, 1},      // 4
    {1, 27, 1, 1, 1, 0, 29, DEFAULT_OK, 0, 1},       // 5
    {1, 27, 0, 0, 1, 0, 29, DEFAULT_OK, 0, 1},       // 6
    {1, 27, 1, 1, 0, 0, 29, DEFAULT_BREAK, 0, 1},    // 7
    {0, 0, 0, 0, 0, 200, 37, DEFAULT_NEXT, 1, 1},    // 8
    {1, 27, 0, 1, 1, 0, 29, DEFAULT_OK, 0, 1},       // 9
};

const Layout_Type &Type_Row(int type) { return LAYOUT_TYPES[(type >= 0 && type <= 9) ? type : 0]; }

struct Page_Slot {
    int member = 0;
    int view = -1;
    int area = 0;
    int table = -1;
    int table_drawn = 1;
    int hover = 0;           // registered as a hover view
    int visible = 0;         // has a tab
    int tab_x1 = 0, tab_x2 = 0, text_x = 0;
    int seen_state = 1;      // the simple sheet's last seen page state
};

struct Sheet_Level {
    Sheet_Descriptor *d = nullptr;   // NULL for the simple sheet
    Sheet_Page *pages = nullptr;
    int count = 0;
    int selected = 0;
    int shown = -1;
    std::vector<Page_Slot> slots;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int dx = 0, dy = 0;              // the sheet's displacement, kept by the GUI library
    int kit_level = 0;
    int type = 0;
    int tabs = 0;
    int tab_picture = 0;
    int tab_top = 0, tab_bottom = 0;
    int status_x1 = 0, status_x2 = 0;
    int default_button = 0;
    void (*status_text)(char *buffer) = nullptr;
    Kit_State saved_kit{};
};

std::vector<std::unique_ptr<Sheet_Level>> stack;
int register_centre_x = -1, register_centre_y = -1;
int simple_centre_x = -1, simple_centre_y = -1;
int cancel_request = 0, confirm_request = 0, redraw_request = 0;
int pointer_to_default = 1;

Sheet_Level *Innermost() { return stack.empty() ? nullptr : stack.back().get(); }

bool Valid_Page(const Sheet_Level *L, int page) { return L != nullptr && page >= 0 && page < L->count; }

void Remember_Centre(int *cx, int *cy)
{
    if (*cx < 0 || *cy < 0) {
        *cx = NPIXEL_X / 2;
        *cy = NPIXEL_Y / 2;
    }
}

int Colour_Of(int code) { return code < 0 ? GetQVSColor(code) : code; }

// The tab texts of a page at its tab's text position.
void Page_Tab_Texts(const Sheet_Level &L, int page, int colour)
{
    const Sheet_Page &p = L.pages[page];
    const Page_Slot &s = L.slots[static_cast<size_t>(page)];
    const int x = s.text_x + L.dx, bottom = L.tab_bottom + L.dy;
    if (p.upper_text[0] != '\0') {
        Px_Text_Coloured(x, bottom - 18, p.upper_text, RFONT_SMALL, colour);
        Px_Text_Coloured(x, bottom - 6, p.text, RFONT_NORMAL, colour);
    } else {
        Px_Text_Coloured(x, bottom - 10, p.text, RFONT_NORMAL, colour);
    }
}

// The tab row as it stands: the selected tab open towards its page, the
// others raised, each text in its colour (greyed tabs in their greyed
// colour).
void Draw_Tabs(const Sheet_Level &L)
{
    if (!L.tabs || L.tab_picture)
        return;
    int fg;
    pxQFgc(&fg);
    const int top = L.tab_top + L.dy, bottom = L.tab_bottom + L.dy;
    for (int i = 0; i < L.count; i++) {
        const Page_Slot &s = L.slots[static_cast<size_t>(i)];
        if (!s.visible)
            continue;
        const bool selected = i == L.selected;
        const int x1 = s.tab_x1 + L.dx, x2 = s.tab_x2 + L.dx, y1 = selected ? top : top + 2;
        pxFgc(GetQVSColor(selected ? -1 : -4));
        pxRect(x1, y1, x2, bottom);
        pxFgc(GetQVSColor(-2));
        pxLine(x1, y1, x2, y1);
        pxLine(x1, y1, x1, bottom);
        pxFgc(GetQVSColor(-3));
        pxLine(x2, y1, x2, bottom);
        if (!selected)
            pxLine(x1, bottom, x2, bottom);
        const Sheet_Page &p = L.pages[i];
        const int normal = L.d != nullptr ? GetQVSColor(-9) : Colour_Of(p.tab_colour);
        Page_Tab_Texts(L, i, p.state == 0 ? Colour_Of(p.greyed_colour) : normal);
    }
    pxFgc(fg);
    pxFlsh();
}

void Draw_Status(const Sheet_Level &L)
{
    if (L.status_text == nullptr)
        return;
    char buffer[SHEET_STATUS_SIZE];
    std::memset(buffer, 0, sizeof buffer);
    L.status_text(buffer);
    buffer[SHEET_STATUS_SIZE - 1] = '\0';
    Draw_Framed_Text_Field(L.status_x1 + L.dx, L.y2 - 26 + L.dy, L.status_x2 + L.dx, L.y2 - 9 + L.dy, buffer, 209, 1,
                           RFONT_NORMAL, BLACK_CI, BUTTON_CI);
}

// The view rectangle of a page inside the page area.
void Page_Rectangle(const Sheet_Page &p, int *x1, int *y1, int *x2, int *y2)
{
    if (p.x >= 0 && p.width > 0) {
        *x1 = std::min(*x1 + p.x, *x2);
        *x2 = std::min(*x1 + p.width, *x2);
    }
    if (p.y >= 0 && p.height > 0) {
        *y1 = std::min(*y1 + p.y, *y2);
        *y2 = std::min(*y1 + p.height, *y2);
    }
}

// The view, escape area, hover entry and row table of one page.
void Build_Page_View(Sheet_Level &L, int page, int ax1, int ay1, int ax2, int ay2, bool hover)
{
    const Sheet_Page &p = L.pages[page];
    Page_Slot &s = L.slots[static_cast<size_t>(page)];
    int x1 = ax1, y1 = ay1, x2 = ax2, y2 = ay2;
    Page_Rectangle(p, &x1, &y1, &x2, &y2);
    s.view = View_Create(x1, y1, x2, y2, p.horizontal_slider, p.vertical_slider);
    if (s.view < 0)
        return;
    s.area = Add_Escape_Area_to_PS(x1, y1, x2 - (p.vertical_slider ? 17 : 0), y2 - (p.horizontal_slider ? 17 : 0), 0,
                                   SHEET_CODE_PAGE + page);
    Set_Escape_Area_to_MouseMoveEvent(s.area, 1);
    if (hover)
        s.hover = Kit_Register_Hover_View(s.area, s.view, x1, y1, x2, y2, &L.dx, &L.dy) > 0;
    const int right = p.table_width > 0 ? p.table_x + p.table_width : (x2 - x1) - (p.vertical_slider ? 17 : 0) - 10;
    s.table = Row_Table_Create(s.view, p.table_y, p.table_x, right, 20, p.record_size, p.row_draw);
}

// Shows only the page that is to be drawn: the others neither paint nor
// take events.
void Set_Page_Activity(const Sheet_Level &L, int page, int on)
{
    const Page_Slot &s = L.slots[static_cast<size_t>(page)];
    if (s.view < 0)
        return;
    View_Set_Activity(s.view, on);
    Change_Activity_PS(s.area, on ? 1 : 0);
}

void Draw_Page(Sheet_Level &L)
{
    if (!Valid_Page(&L, L.selected))
        return;
    if (L.shown >= 0 && L.shown != L.selected)
        Set_Page_Activity(L, L.shown, 0);
    L.shown = L.selected;
    Page_Slot &s = L.slots[static_cast<size_t>(L.selected)];
    Sheet_Page &p = L.pages[L.selected];
    if (s.view < 0)
        return;
    for (int round = 0; round < 2; round++) {
        View_Clear(s.view);
        Kit_Select_View(s.view);
        if (p.draw != nullptr)
            p.draw(s.view, s.table);
        if (s.table_drawn && s.table >= 0)
            Row_Table_Draw(s.table);
        if (p.scroll_x > 0 || p.scroll_y > 0) {
            int sx = 0, sy = 0;
            View_Get_Scroll_Position(s.view, &sx, &sy);
            int mx = p.scroll_x > 0 ? p.scroll_x - sx : 0, my = p.scroll_y > 0 ? p.scroll_y - sy : 0;
            View_Scroll_By(s.view, &mx, &my);
            p.scroll_x = p.scroll_y = -1;
        }
        View_Set_Activity(s.view, 1);
        View_Finish(s.view);
        Change_Activity_PS(s.area, 1);
        if (!redraw_request)
            break;
        redraw_request = 0;
    }
}

// A close that a callback asked for during the last event.
void Take_Close_Request(bool *cancel, bool *ok)
{
    if (cancel_request) {
        cancel_request = 0;
        *cancel = true;
    } else if (confirm_request) {
        confirm_request = 0;
        *ok = true;
    }
}

// Tab and page-view codes; other codes are passed over.
void Handle_Page_Code(Sheet_Level &L, int code)
{
    if (L.tabs && code >= SHEET_CODE_TAB && code < SHEET_CODE_TAB + 1000) {
        if (Valid_Page(&L, code - SHEET_CODE_TAB))
            L.selected = code - SHEET_CODE_TAB;
        return;
    }
    if (code >= SHEET_CODE_PAGE && code < SHEET_CODE_PAGE + 1000 && Valid_Page(&L, code - SHEET_CODE_PAGE)) {
        const Page_Slot &s = L.slots[static_cast<size_t>(code - SHEET_CODE_PAGE)];
        if (s.view < 0)
            return;
        const int used = s.table >= 0 ? Row_Table_Event(s.table) : 0;
        if (used == 0)
            View_Handle_Events(s.view);
    }
}

// Pushes a level for the rectangle; the kit level was opened by the caller.
Sheet_Level &Push_Level(Sheet_Descriptor *d, int count, Sheet_Page *pages, int kit_level)
{
    auto level = std::make_unique<Sheet_Level>();
    level->d = d;
    level->pages = pages;
    level->count = count;
    level->kit_level = kit_level;
    level->slots.resize(static_cast<size_t>(count));
    level->saved_kit = Kit_Save_State();
    stack.push_back(std::move(level));
    return *stack.back();
}

// Closing: views, tables and hover entries go, the scroll positions stay
// with the pages, the sheet is removed and the level popped.
void Close_Level(Sheet_Level &L)
{
    Kit_Hover_Hide();  // before the sheet gives back the screen under it
    for (int i = 0; i < L.count; i++) {
        Page_Slot &s = L.slots[static_cast<size_t>(i)];
        if (s.view < 0)
            continue;
        View_Get_Scroll_Position(s.view, &L.pages[i].scroll_x, &L.pages[i].scroll_y);
        Row_Table_Free_View(s.view);
        View_Destroy(s.view);
        if (s.hover)
            Kit_Unregister_Hover_View();
    }
    if (L.d != nullptr) {
        if (L.d->on_close != nullptr)
            L.d->on_close();
        L.d->page = L.shown >= 0 ? L.shown : L.selected;
    }
    Undefine_Prop_Sheet();
    const Kit_State saved = L.saved_kit;
    stack.pop_back();
    Kit_Pop_Sheet_Level();
    Kit_Restore_State(saved);
    cancel_request = confirm_request = 0;
}

int First_Visible(const Sheet_Page *pages, int count)
{
    for (int i = 0; i < count; i++)
        if (pages[i].state != -2)
            return i;
    return 0;
}

// The tab row: register and members, the texts kept with the sheet.
void Add_Tab_Row(Sheet_Level &L, int left, int right, int register_bottom, int tab_width, bool width_given,
                 bool kept_texts)
{
    const int reg = Add_Register_to_PS(left, L.tab_top, right, register_bottom, L.tab_bottom);
    int k = 0;
    for (int i = 0; i < L.count; i++) {
        Page_Slot &s = L.slots[static_cast<size_t>(i)];
        const Sheet_Page &p = L.pages[i];
        if (p.state == -2) {
            s.member = Add_Member_to_Register(reg, right, right, SHEET_CODE_TAB + i, -1);
            continue;
        }
        s.visible = 1;
        s.tab_x1 = left + k * (tab_width + 1);
        s.tab_x2 = s.tab_x1 + tab_width;
        s.text_x = s.tab_x1 + 8;
        k++;
    }
    // The last visible tab reaches the end of the row when no width is set.
    for (int i = L.count - 1; i >= 0 && !width_given; i--)
        if (L.slots[static_cast<size_t>(i)].visible) {
            L.slots[static_cast<size_t>(i)].tab_x2 = right;
            break;
        }
    for (int i = 0; i < L.count; i++) {
        Page_Slot &s = L.slots[static_cast<size_t>(i)];
        if (!s.visible)
            continue;
        const int activity = L.d != nullptr ? 1 : (L.pages[i].state == 0 ? -1 : 1);
        s.member = Add_Member_to_Register(reg, s.tab_x1, s.tab_x2, SHEET_CODE_TAB + i, activity);
        s.seen_state = L.pages[i].state;
    }
    if (!kept_texts || L.tab_picture)
        return;
    for (int i = 0; i < L.count; i++) {
        const Page_Slot &s = L.slots[static_cast<size_t>(i)];
        const Sheet_Page &p = L.pages[i];
        if (!s.visible)
            continue;
        if (p.upper_text[0] != '\0') {
            Draw_Funny_Text_to_PS(s.text_x, L.tab_bottom - 18, p.upper_text, RFONT_SMALL, 2);
            Draw_Funny_Text_to_PS(s.text_x, L.tab_bottom - 6, p.text, RFONT_NORMAL, 2);
        } else {
            Draw_Funny_Text_to_PS(s.text_x, L.tab_bottom - 10, p.text, RFONT_NORMAL, 2);
        }
    }
}

void Fill_Tab_Row(const Sheet_Level &L, int left, int right)
{
    int fg;
    pxQFgc(&fg);
    pxFgc(GetQVSColor(-1));
    pxRect(left, L.tab_top, right, L.tab_bottom);
    pxFgc(fg);
}

int Add_Button(int x, int y, int code, const PS_Picture *picture, const char *text, const char *comment)
{
    const int b = picture != nullptr ? Add_Single_Button_to_PS(x, y, 0, code, 0, picture)
                                     : Add_Single_Button_to_PS(x, y, 0, code, 0, text);
    if (comment != nullptr)
        Set_Comment_to_Button_PS(b, comment);
    return b;
}

}  // namespace

// --- Descriptor sheets --------------------------------------------------------------

Sheet_Descriptor *Init_Sheet_Descriptor(Sheet_Descriptor *d)
{
    assert(d != nullptr);
    std::memset(d, 0, sizeof *d);
    d->extra_items = 40;
    d->page_height = 150;
    d->page_width = 200;
    d->top_margin = d->bottom_margin = d->left_margin = d->right_margin = 8;
    d->page = -1;
    d->pending_code = -1;
    return d;
}

void Init_Sheet_Pages(int count, Sheet_Page *pages)
{
    for (int i = 0; i < count && pages != nullptr; i++) {
        Sheet_Page &p = pages[i];
        std::memset(&p, 0, sizeof p);
        p.state = 1;
        p.tab_colour = -9;
        p.greyed_colour = -6;
        p.x = p.y = p.width = p.height = -1;
        p.scroll_x = p.scroll_y = -1;
        p.table_width = -1;
        p.table_x = 30;
        p.table_y = 10;
    }
}

namespace {

// The sizes of a descriptor sheet: title bar and button row, the tab row
// (tab_h high, a block of tab_h + 10 with the pad of 10 around the page),
// the page area W x H and the tab width.
struct Sheet_Sizes {
    int title, buttons, tab_h, tab_block, pad, W, H, tw;
};

Sheet_Sizes Size_Sheet(const Sheet_Descriptor &d, const Layout_Type &lt, int count, const Sheet_Page *pages, bool tabs)
{
    Sheet_Sizes z{};
    z.title = lt.framed ? 33 : 0;
    z.buttons = lt.framed ? lt.button_row : 0;
    z.tab_h = tabs ? (d.tab_height > 0 ? d.tab_height : 30) : 0;
    z.tab_block = tabs ? z.tab_h + 10 : 0;
    z.pad = tabs ? 10 : 0;
    z.W = std::min(d.page_width, NPIXEL_X - 2 * z.pad - d.left_margin - d.right_margin - 15);
    z.H = std::min(d.page_height,
                   NPIXEL_Y - 2 * z.pad - z.tab_h - z.title - d.top_margin - d.bottom_margin - z.buttons - 30);
    int visible = 0;
    for (int i = 0; i < count; i++)
        visible += pages[i].state != -2;
    const int n = std::max(visible, 1);
    z.tw = d.tab_width > 0 ? d.tab_width : (z.W + 2 * z.pad - (n - 1)) / n;
    return z;
}

// Defines the sheet, framed around the remembered centre or over the whole
// screen, and gives its rectangle.
void Define_Descriptor_Sheet(const Sheet_Descriptor &d, const Layout_Type &lt, const Sheet_Sizes &z, int count, int *x1,
                             int *y1, int *x2, int *y2)
{
    const int capacity = 5 * count + d.extra_items + 100;
    Remember_Centre(&register_centre_x, &register_centre_y);
    if (lt.framed) {
        const int width = z.W + 2 * z.pad + d.left_margin + d.right_margin;
        const int height = z.H + z.tab_block + z.pad + z.title + d.top_margin + d.bottom_margin + z.buttons;
        *x1 = register_centre_x - width / 2;
        *y1 = register_centre_y - height / 2;
        *x2 = *x1 + width - 1;
        *y2 = *y1 + height - 1;
        Check_Prop_Sheet_Frames(x1, y1, x2, y2);
        Define_Prop_Sheet(*x1, *y1, *x2, *y2, 1, 0, d.title, capacity, 1);
        return;
    }
    *x1 = 0;
    *y1 = 0;
    *x2 = NPIXEL_X - 1;
    *y2 = NPIXEL_Y - 1;
    Init_Mouse_Move_Restriction(*x1, *y1, *x2, *y2);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    if (d.type == 8) {
        QVSSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
        Px_Screen_Fill(*x1, *y1, *x2, *y2, MENUE_CI);
    }
    // The next sheet gets no frame: frame 0 draws its face alone.
    Define_Prop_Sheet(*x1, *y1, *x2, *y2, 0, 0, "", capacity, 1);
}

// The buttons of the layout type; the default button is noted.
void Add_Type_Buttons(Sheet_Level &L, const Layout_Type &lt)
{
    const Sheet_Descriptor &d = *L.d;
    const int mid = (L.x1 + L.x2) / 2, line = L.y2 - lt.next_line;
    int break_button = 0, ok_button = 0, next_button = 0;
    if (lt.break_button) {
        break_button =
            Add_Button(L.x1 + d.left_margin - 3, line, SHEET_CODE_CANCEL, &PS_BREAK_PICTURE, nullptr, "abbrechen");
        Set_Windows_Break_Button(SHEET_CODE_CANCEL);
    }
    if (lt.help_button && d.help_topic[0] != '\0') {
        const int hx = d.status_text != nullptr ? L.x1 + d.left_margin + 32 : mid - 23;
        Set_Comment_to_Button_PS(Add_Help_to_PS(hx, line, d.help_topic), "Hilfe");
    }
    if (lt.ok_button)
        ok_button = Add_Button(L.x2 - d.right_margin - 23, line, SHEET_CODE_OK, &PS_OK_PICTURE, nullptr, "bestätigen");
    if (lt.next_code != 0) {
        next_button = Add_Button(mid - 50, line, lt.next_code, nullptr, "Weiter      ", nullptr);
        if (lt.next_code == SHEET_CODE_CANCEL)
            Set_Windows_Break_Button(SHEET_CODE_CANCEL);
    }
    L.default_button = lt.default_button == DEFAULT_BREAK  ? break_button
                       : lt.default_button == DEFAULT_OK   ? ok_button
                       : lt.default_button == DEFAULT_NEXT ? next_button
                                                           : 0;
}

// Builds the whole sheet of a descriptor and pushes its level.
Sheet_Level &Build_Descriptor_Sheet(Sheet_Descriptor *d, int count, Sheet_Page *pages, bool one_page_form,
                                    int kit_level, int buffering)
{
    const Layout_Type &lt = Type_Row(d->type);
    const bool tabs = count > 1 && !one_page_form;
    const Sheet_Sizes z = Size_Sheet(*d, lt, count, pages, tabs);
    int x1, y1, x2, y2;
    Define_Descriptor_Sheet(*d, lt, z, count, &x1, &y1, &x2, &y2);
    const int left = x1 + d->left_margin, right = x2 - d->right_margin;

    Sheet_Level &L = Push_Level(d, count, pages, kit_level);
    L.x1 = x1;
    L.y1 = y1;
    L.x2 = x2;
    L.y2 = y2;
    L.type = d->type;
    L.tabs = tabs;
    L.tab_picture = tabs && d->tab_picture[0] != '\0';
    L.status_text = d->status_text;
    L.status_x1 = left + 62;
    L.status_x2 = lt.status_to_mid ? (x1 + x2) / 2 - 20 : right - 43;
    if (tabs) {
        L.tab_top = y1 + z.title + d->top_margin;
        L.tab_bottom = L.tab_top + z.tab_h;
        Fill_Tab_Row(L, left, right);
        if (L.tab_picture)
            pxDrawTransparentDIB(d->tab_picture, left, L.tab_top, right, L.tab_bottom, 201, -1, 192, 192, 192);
        Add_Tab_Row(L, left, right, y2 - d->bottom_margin - z.buttons, z.tw, d->tab_width > 0, true);
    }
    int start = d->page >= 0 ? std::min(d->page, count - 1) : 0;
    if (pages[start].state == -2)
        start = First_Visible(pages, count);
    L.selected = start;

    const int ay1 = y1 + z.title + d->top_margin + z.tab_h + z.pad;
    const int ay2 = y2 - z.pad - d->bottom_margin - z.buttons;
    for (int i = 0; i < count; i++)
        if (pages[i].draw != nullptr && pages[i].state != -2)
            Build_Page_View(L, i, left + z.pad, ay1, right - z.pad, ay2, lt.hover != 0);
    for (int i = 0; i < count; i++)
        if (i != start)
            Set_Page_Activity(L, i, 0);

    Add_Type_Buttons(L, lt);
    if (d->layout != nullptr)
        d->layout(x1, y1, x2, y2);
    for (int i = 0; i < count; i++)
        if (pages[i].init != nullptr)
            pages[i].init(L.slots[static_cast<size_t>(i)].table);
    if (pointer_to_default && L.default_button != 0)
        Move_Mouse_Cursor_to_Button_of_PS(L.default_button);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    Prop_Sheet_Displacement(&L.dx, &L.dy);
    return L;
}

// The drawing part of a pass: status, callbacks, the page change and its
// refusal, the return from a greyed tab, the tabs and the selected page.
void Draw_Descriptor_Pass(Sheet_Level &L)
{
    Sheet_Descriptor &d = *L.d;
    Draw_Status(L);
    if (L.default_button != 0)
        Change_Activity_PS(L.default_button, 1);
    if (d.each_pass != nullptr)
        d.each_pass(L.selected);
    if (L.shown >= 0 && L.selected != L.shown) {
        Set_Page_Activity(L, L.shown, 0);
        if (d.page_change != nullptr && d.page_change(L.shown, L.selected))
            L.selected = L.shown;
    }
    if (L.tabs) {
        if (L.pages[L.selected].state == 0) {
            if (L.shown >= 0 && L.shown != L.selected) {
                L.selected = L.shown;
            } else {
                for (int i = 0; i < L.count; i++)
                    if (L.pages[i].state == 1) {
                        L.selected = i;
                        break;
                    }
            }
        }
        Draw_Tabs(L);
    }
    Draw_Page(L);
}

// The next exit code and what it asks for: a cancel, an OK, or neither
// (then it went to on_code and the pages).
void Take_Descriptor_Code(Sheet_Level &L, bool *cancel, bool *ok)
{
    Sheet_Descriptor &d = *L.d;
    int code;
    if (d.pending_code >= 0) {
        code = d.pending_code;
        d.pending_code = -1;
    } else {
        code = Edit_Prop_Sheet();
    }
    *cancel = code == SHEET_CODE_CANCEL;
    *ok = code == SHEET_CODE_OK;
    if (*cancel || *ok)
        return;
    int handled = 0;
    if (d.on_code != nullptr) {
        Activate_Call_Allways_Function(0);
        handled = d.on_code(code);
        Kit_Activate_Hover(1);
    }
    if (!handled)
        Handle_Page_Code(L, code);
    Take_Close_Request(cancel, ok);
}

}  // namespace

int Run_Descriptor_Sheet(Sheet_Descriptor *d, int count, Sheet_Page *pages, int one_page_form)
{
    Kit_Hover_Function();
    if (d == nullptr || pages == nullptr || count < 1)
        return 0;
    const int kit_level = Kit_Push_Sheet_Level();
    if (kit_level < 0)
        return 0;
    const int buffering = pxBuff(-1);
    Sheet_Level &L = Build_Descriptor_Sheet(d, count, pages, one_page_form != 0, kit_level, buffering);
    const int centre_x = register_centre_x, centre_y = register_centre_y;
    int result = 0;
    for (;;) {
        Draw_Descriptor_Pass(L);
        pxBuff(buffering);
        bool cancel = false, ok = false;
        Take_Descriptor_Code(L, &cancel, &ok);
        if (cancel || ok) {
            register_centre_x = centre_x + L.dx;
            register_centre_y = centre_y + L.dy;
        }
        if (cancel) {
            if (d->confirm_cancel != nullptr && d->confirm_cancel())
                continue;
            result = 0;
            break;
        }
        if (ok) {
            if (Settle_Level_Bindings(kit_level) != 0)
                continue;
            if (d->confirm_ok != nullptr && d->confirm_ok())
                continue;
            result = 1;
            break;
        }
    }
    Kit_Settle_Level_Values(kit_level, 1);
    Kit_Drop_Level_Ranges(kit_level);
    Close_Level(L);
    return result;
}

int Run_Register_Sheet(Sheet_Descriptor *descriptor, int count, Sheet_Page *pages)
{
    return Run_Descriptor_Sheet(descriptor, count, pages, 0);
}

// --- The simple sheet -----------------------------------------------------------------

namespace {

// Builds the simple sheet: its fixed sizes for one page or several, the
// tab row, a view for every page, the buttons 1 and 2.
Sheet_Level &Build_Simple_Sheet(int page_height, int page_width, const char *title, int count, Sheet_Page *pages,
                                void (*status_text)(char *buffer), const char *help_topic, int kit_level)
{
    const bool several = count > 1;
    const int e = several ? 10 : 7, side = several ? 20 : 14, tab_row = several ? 30 : 0;
    const int title_h = several ? 40 : 35, bottom_h = several ? 35 : 30, top_h = several ? 40 : 7;
    const int W = std::min(page_width, NPIXEL_X - side - 30);
    const int width = W + 4 * e;
    const int height =
        std::min(page_height, NPIXEL_Y - title_h - bottom_h - tab_row - 45) + top_h + e + title_h + bottom_h;
    const int tw = (W + 2 * e - (count - 1)) / count;
    Remember_Centre(&simple_centre_x, &simple_centre_y);
    int x1 = simple_centre_x - width / 2, y1 = simple_centre_y - height / 2;
    int x2 = x1 + width - 1, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    simple_centre_x = (x1 + x2) / 2;
    simple_centre_y = (y1 + y2) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title != nullptr ? title : "", 140, 1);
    const int mid = (x1 + x2) / 2;

    Sheet_Level &L = Push_Level(nullptr, count, pages, kit_level);
    L.x1 = x1;
    L.y1 = y1;
    L.x2 = x2;
    L.y2 = y2;
    L.tabs = several;
    L.status_text = status_text;
    L.status_x1 = x1 + e + 60;
    L.status_x2 = x2 - e - 40;
    if (several) {
        L.tab_top = y1 + title_h;
        L.tab_bottom = L.tab_top + 30;
        Fill_Tab_Row(L, x1 + e, x2 - e);
        Add_Tab_Row(L, x1 + e, x2 - e, y2 - bottom_h, tw, false, false);
    }
    const int ay1 = y1 + title_h + e + tab_row, ay2 = y2 - bottom_h - e;
    for (int i = 0; i < count; i++)
        Build_Page_View(L, i, x1 + side, ay1, x2 - side, ay2, true);
    for (int i = 1; i < count; i++)
        Set_Page_Activity(L, i, 0);
    const int break_button = Add_Button(x1 + e - 3, y2 - 29, 1, &PS_BREAK_PICTURE, nullptr, "abbrechen");
    Set_Windows_Break_Button(1);
    if (help_topic != nullptr && help_topic[0] != '\0')
        Set_Comment_to_Button_PS(Add_Help_to_PS(status_text != nullptr ? x1 + e + 30 : mid, y2 - 29, help_topic),
                                 "Hilfe");
    Add_Button(x2 - e - 20, y2 - 29, 2, &PS_OK_PICTURE, nullptr, "bestätigen");
    for (int i = 0; i < count; i++)
        if (pages[i].init != nullptr)
            pages[i].init(L.slots[static_cast<size_t>(i)].table);
    Move_Mouse_Cursor_to_Button_of_PS(break_button);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&L.dx, &L.dy);
    if (several)
        Draw_Tabs(L);
    return L;
}

// The drawing part of a pass of the simple sheet.  A page state that a
// callback changes while the page is drawn is seen at once: the
// examination repeats until the states hold.
void Draw_Simple_Pass(Sheet_Level &L)
{
    Draw_Status(L);
    for (int round = 0; round < 1 + L.count; round++) {
        for (int i = 0; i < L.count; i++) {
            Page_Slot &s = L.slots[static_cast<size_t>(i)];
            if (i == L.selected && L.pages[i].state == 0)
                L.selected = i == 0 ? std::min(1, L.count - 1) : i - 1;
            if (L.pages[i].state != s.seen_state) {
                if (s.member != 0)
                    Change_Activity_PS(s.member, L.pages[i].state == 0 ? -1 : 1);
                s.seen_state = L.pages[i].state;
            }
        }
        Draw_Tabs(L);
        Draw_Page(L);
        bool changed = false;
        for (int i = 0; i < L.count; i++)
            changed = changed || L.pages[i].state != L.slots[static_cast<size_t>(i)].seen_state;
        if (!changed)
            break;
    }
}

}  // namespace

int Run_Simple_Register_Sheet(int page_height, int page_width, const char *title, int count, Sheet_Page *pages,
                              void (*status_text)(char *buffer), const char *help_topic)
{
    Kit_Hover_Function();
    if (pages == nullptr || count < 1)
        return 0;
    const int kit_level = Kit_Push_Sheet_Level();
    if (kit_level < 0)
        return 0;
    Sheet_Level &L =
        Build_Simple_Sheet(page_height, page_width, title, count, pages, status_text, help_topic, kit_level);
    int result = 0;
    for (;;) {
        Draw_Simple_Pass(L);
        const int code = Edit_Prop_Sheet();
        bool cancel = code == 1, ok = code == 2;
        if (!cancel && !ok) {
            Handle_Page_Code(L, code);
            Take_Close_Request(&cancel, &ok);
        }
        if (cancel) {
            result = 0;
            break;
        }
        if (ok && Settle_Level_Bindings(kit_level) == 0) {
            result = 1;
            break;
        }
    }
    // The simple sheet leaves the int bindings as they are.
    Kit_Settle_Level_Scaled(kit_level);
    Kit_Drop_Level_Ranges(kit_level);
    Kit_Drop_Level_Mirrors(kit_level);
    Close_Level(L);
    return result;
}

// --- Operations on the innermost sheet -------------------------------------------------

void Set_Page_State(int page, int state)
{
    Sheet_Level *L = Innermost();
    if (Valid_Page(L, page))
        L->pages[page].state = state;
}

int Get_Page_State(int page)
{
    Sheet_Level *L = Innermost();
    return Valid_Page(L, page) ? L->pages[page].state : -3;
}

void Select_Page(int page)
{
    Sheet_Level *L = Innermost();
    if (Valid_Page(L, page))
        L->selected = page;
}

int Current_Page()
{
    const Sheet_Level *L = Innermost();
    return L != nullptr ? L->selected : -1;
}

void Set_Page_Table_Drawing(int page, int flag)
{
    Sheet_Level *L = Innermost();
    if (Valid_Page(L, page))
        L->slots[static_cast<size_t>(page)].table_drawn = flag;
}

// The validate callbacks of the sheet's pages in page order (hidden pages
// are not asked): the first nonzero answer, else 0.
static int Validate_Pages(const Sheet_Level &L)
{
    for (int i = 0; i < L.count; i++)
        if (L.pages[i].validate != nullptr && L.pages[i].state != -2) {
            const int r = L.pages[i].validate(L.slots[static_cast<size_t>(i)].table);
            if (r != 0)
                return r;
        }
    return 0;
}

int Validate_Open_Sheets()
{
    if (stack.empty())
        return 0;
    Kit_Settle_Level_Values(stack.back()->kit_level, 0);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (const int r = Validate_Pages(**it))
            return r;
    return 0;
}

int Settle_Level_Bindings(int level)
{
    Kit_Settle_Level_Values(level, 1);
    for (const auto &L : stack)
        if (L->kit_level == level)
            return Validate_Pages(*L);
    return 0;
}

void Sheet_Origin(int *x, int *y)
{
    const Sheet_Level *L = Innermost();
    if (x != nullptr)
        *x = L != nullptr ? L->x1 + L->dx : 0;
    if (y != nullptr)
        *y = L != nullptr ? L->y1 + L->dy : 0;
}

void Request_Sheet_Cancel() { cancel_request = 1; }
void Request_Sheet_Confirm() { confirm_request = 1; }
void Request_Page_Redraw() { redraw_request = 1; }
void Set_Pointer_To_Default_Button(int on) { pointer_to_default = on; }
void Pointer_To_Default_Button_On() { pointer_to_default = 1; }
void Pointer_To_Default_Button_Off() { pointer_to_default = 0; }

int Open_Sheet_Depth() { return static_cast<int>(stack.size()); }

void Register_Sheets_Reset_For_Tests()
{
    stack.clear();
    register_centre_x = register_centre_y = -1;
    simple_centre_x = simple_centre_y = -1;
    cancel_request = confirm_request = redraw_request = 0;
    pointer_to_default = 1;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Register_Sheets_Reset_For_Tests);
