// The generation windows on screen, their drag and drop, the group-pair
// scroller and the factor page (checks/manager/generation_windows.h).
#include "checks/manager/generation_windows.h"

#include <cassert>
#include <cstring>
#include <functional>
#include <utility>

#include "checks/generation_rules.h"
#include "checks/work_lists.h"
#include "common/text_screen.h"
#include "dialog/view.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"

// Paints the entry lists of the dialog's windows, moves entries between them with the mouse,
// switches the visible pair of groups and builds the factor page. Small helpers turn a window
// number into its place on the page, its scroll slot and its entry array, and painting, scrolling
// and dragging all go through them. The paint callback stores the scroll offset in
// Window_Geometry, where later redraws and the hit test of a drag read it, so the window positions
// there must be set before either runs. Entry arrays are kept packed, the first unused slot ending
// the list.
Window_Geometry_Record Window_Geometry = {128, 194, {}, {}, {}, 0};
// May be null: the factor page then allows only the user definition and shows no imperfections.
const Design_Check_Record *Factor_Page_Check = nullptr;

namespace {

const int WINDOW_FONT = RFONT_NORMAL;
const int ROW_STEP = 16;

// Palette index of the window background; -1 until the first use looks it up.
int background = -1;

// --- Icons --------------------------------------------------------------------

// 9 x 9 marks of the three entry kinds; byte 0 transparent, 1..3 the
// kind's colours.
const unsigned char load_case_pixels[81] = {
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 3, 3, 3, 3, 3, 1, 2,
    2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 3, 3, 3, 3, 3, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2,
    2, 1, 3, 3, 3, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
};
const unsigned char imperfection_pixels[81] = {
    0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 2, 2, 2, 1, 0, 0, 0, 1, 2, 2, 1, 2, 2, 1, 0,
    1, 2, 2, 1, 0, 1, 2, 2, 1, 1, 2, 1, 0, 0, 0, 1, 2, 1, 1, 2, 2, 1, 0, 1, 2, 2, 1,
    0, 1, 2, 2, 1, 2, 2, 1, 0, 0, 0, 1, 2, 2, 2, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0,
};
const unsigned char group_pixels[81] = {
    1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 1,
    1, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 1,
    1, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};

// Colour tables indexed by pixel value. Slot 0 stays -1 for the transparent pixels; the last slot
// of imperfection and group stays -1 too, because their marks use no pixel value 3.
struct Icon_Colours {
    bool known = false;
    int load_case[4] = {-1, 0, 0, 0};     // white, blue, grey
    int imperfection[4] = {-1, 0, 0, -1}; // green, (200, 200, 170)
    int group[4] = {-1, 0, 0, -1};        // blue, red
};
Icon_Colours icons;

void Look_Up_Icon_Colours()
{
    if (icons.known)
        return;
    icons.load_case[1] = Nearest_Color_Index(255, 255, 255);
    icons.load_case[2] = Nearest_Color_Index(0, 0, 255);
    icons.load_case[3] = Nearest_Color_Index(128, 128, 128);
    icons.imperfection[1] = Nearest_Color_Index(0, 128, 0);
    icons.imperfection[2] = Nearest_Color_Index(200, 200, 170);
    icons.group[1] = Nearest_Color_Index(0, 0, 255);
    icons.group[2] = Nearest_Color_Index(255, 0, 0);
    icons.known = true;
}

void Draw_Icon(int kind, int x, int y)
{
    Look_Up_Icon_Colours();
    // Every kind other than group and load case gets the imperfection mark, so only used entries
    // should come here. Pixels and colour table are chosen by the same tests and must stay
    // matched.
    const unsigned char *pixels = kind == ENTRY_GROUP       ? group_pixels
                                  : kind == ENTRY_LOAD_CASE ? load_case_pixels
                                                            : imperfection_pixels;
    const int *table = kind == ENTRY_GROUP       ? icons.group
                       : kind == ENTRY_LOAD_CASE ? icons.load_case
                                                 : icons.imperfection;
    const TreeView_Image image = {9, 9, pixels, table, 4};
    Draw_TreeViewImage(&image, x, y, nullptr);
}

// --- Windows ------------------------------------------------------------------

bool Entry_Used(const Window_Entry &e)
{
    // Any other kind, ENTRY_EMPTY included, counts as unused and so ends the list in its array.
    return e.kind == ENTRY_GROUP || e.kind == ENTRY_LOAD_CASE || e.kind == ENTRY_IMPERFECTION;
}

// The item pointer is untyped and the kind alone decides the cast, so kind and item must always be
// set together. The text belongs to the record, not to the entry.
const char *Entry_Text(const Window_Entry &e)
{
    switch (e.kind) {
    case ENTRY_GROUP: return static_cast<const Assignment_Group_Record *>(e.item)->name;
    case ENTRY_LOAD_CASE: return static_cast<const Work_Load_Case_Row *>(e.item)->label;
    case ENTRY_IMPERFECTION: return static_cast<const Work_Imperfection_Row *>(e.item)->label;
    default: return "";
    }
}

// The range tests and Position_Of rely on the three window numbers of each page being consecutive.
bool State_Page(int number) { return number >= WINDOW_STATE_BOTH && number <= WINDOW_STATE_FAVOURABLE; }
bool Known_Window(int number) { return State_Page(number) || (number >= WINDOW_POOL && number <= WINDOW_GROUP_RIGHT); }
// 0, 1, 2 from the left of its page.
int Position_Of(int number) { return State_Page(number) ? number - WINDOW_STATE_BOTH : number - WINDOW_POOL; }
// Slots 0 to 2 belong to the state page, 3 to 5 to the pool and the two group windows. A group
// window keeps its slot when another pair is shown, so the offset belongs to the place on screen
// and not to the group.
int Scroll_Index(int number) { return State_Page(number) ? Position_Of(number) : 3 + Position_Of(number); }

// The group number (1..9) a group window shows, 0 for the others.
int Group_Of(int number)
{
    // The pair runs from 0 to 7: pair 0 shows groups 1 and 2, pair 7 shows groups 8 and 9.
    if (number == WINDOW_GROUP_LEFT)
        return Window_Geometry.pair + 1;
    if (number == WINDOW_GROUP_RIGHT)
        return Window_Geometry.pair + 2;
    return 0;
}

// The entry array behind a window, null for an unknown number. For the group windows the result
// depends on the current pair, so it must not be kept across a change of pair.
Window_Entry *Window_Array(int number)
{
    switch (number) {
    case WINDOW_STATE_BOTH: return State_Window[WINDOW_BOTH - 1];
    case WINDOW_STATE_UNFAVOURABLE: return State_Window[WINDOW_UNFAVOURABLE - 1];
    case WINDOW_STATE_FAVOURABLE: return State_Window[WINDOW_FAVOURABLE - 1];
    case WINDOW_POOL: return Pool_Window;
    case WINDOW_GROUP_LEFT:
    case WINDOW_GROUP_RIGHT: {
        const int g = Group_Of(number);
        return g >= 1 && g <= ASSIGNMENT_GROUP_COUNT ? Group_Window[g - 1] : nullptr;
    }
    default: return nullptr;
    }
}

int Used_Count(const Window_Entry *entries)
{
    // Counts only up to the first unused slot, so a hole would hide everything behind it. The slot
    // limit lets a completely full array work without an end mark.
    const int n = Window_Slots();
    int i = 0;
    while (i < n && Entry_Used(entries[i]))
        i++;
    return i;
}

// Saves the current viewport on construction and puts it back at the end of the scope, which also
// covers early returns.
struct Viewport {
    int x1, y1, x2, y2;
    Viewport() { pxQVwp(&x1, &y1, &x2, &y2); }
    ~Viewport() { pxView(x1, y1, x2, y2); }
};

// Redraws the window at its own place and remembered scroll offset.
void Redraw_Window(int number)
{
    // Rows start above the window by the scroll offset: with top 100 and offset 32 the first row
    // lies at 100 - 32 + 17 = 85, outside the window.
    const int p = Position_Of(number);
    const int left = Window_Geometry.left[p], top = Window_Geometry.top[p];
    Draw_Generation_Window(number, left, top - Window_Geometry.scroll[Scroll_Index(number)], left, top,
                           left + Window_Geometry.width, top + Window_Geometry.height);
}

// Groups first, then load cases, then imperfections; within a kind the
// order of the rows in their list.
void Sort_Window(Window_Entry *entries)
{
    const int n = Used_Count(entries);
    // std::less orders any two pointers consistently, which the plain operator does not promise
    // for unrelated objects. Pointer order equals list order only while the rows of a kind lie in
    // one array.
    std::less<const void *> before;
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++)
            if (entries[j].kind < entries[i].kind ||
                (entries[j].kind == entries[i].kind && before(entries[j].item, entries[i].item)))
                std::swap(entries[i], entries[j]);
}

void Draw_Entry_Picture(int kind, const char *text, int text_x, int y)
{
    Draw_Icon(kind, text_x - 12, y - 4);
    pxFgc(BLACK_CI);
    pxText(text_x, y, text, static_cast<int>(std::strlen(text)));
}

}  // namespace

int Generation_Window_Background()
{
    // A negative index means not looked up yet.
    if (background < 0)
        background = Nearest_Color_Index(255, 251, 240);
    return background;
}

// The row origin is passed apart from the window rectangle, so that rows scroll while background
// and group digit stay in place.
void Draw_Generation_Window(int number, int text_left, int rows_top, int left, int top, int right, int bottom)
{
    const Window_Entry *entries = Window_Array(number);
    if (!Known_Window(number) || !entries)
        return;
    Viewport saved;
    pxView(left, top, right, bottom);
    // Pop_RFont comes first and Push_RFont last here; the two must stay paired on every way out.
    Pop_RFont(WINDOW_FONT);
    pxFgc(Generation_Window_Background());
    pxRect(left, top, right, bottom);
    // The bitmap holds the digits side by side, 48 pixels each, so group 3 starts at x = 96. The
    // digit is drawn before the entries so that their text lies on top.
    if (const int g = Group_Of(number)) {
        pxDrawPartialTransparentDIB(Private_Picture_Path("bigdigit.bmp").c_str(), 48 * (g - 1), 0, -1, -1, left + 40,
                                    top + 55, left + 88, top + 128, 201, -1, 255, 255, 255);
    }
    const int n = Used_Count(entries);
    for (int i = 0; i < n; i++) {
        // Row 0 lies 17 below rows_top, row 3 at 17 + 48 = 65. Drag_Window_Entry repeats this
        // formula for its hit test, so change both together.
        const int y = rows_top + 17 + ROW_STEP * i;
        Draw_Entry_Picture(entries[i].kind, Entry_Text(entries[i]), text_left + 24, y);
    }
    Push_RFont();
}

// The user pointer leads to the window number; null or an unknown number draws nothing. Only the
// vertical offset counts, the horizontal one is ignored.
void Generation_Window_Callback(int, int, int sy, int left, int top, int right, int bottom, void *user)
{
    if (!user)
        return;
    const int number = *static_cast<const int *>(user);
    if (!Known_Window(number))
        return;
    Look_Up_Icon_Colours();
    Draw_Generation_Window(number, left, top - sy, left, top, right, bottom);
    // Kept for Redraw_Window and Drag_Window_Entry, which run outside this callback and are not
    // given the offset.
    Window_Geometry.scroll[Scroll_Index(number)] = sy;
}

// Switches 150 before each multiple of 500: 349 gives pair 0, 350 gives pair 1. The cap is needed
// because 3850 would otherwise give 8, and the right window would ask for a group 10.
int Group_Pair_At(int position) { return position >= 3850 ? 7 : (position + 150) / 500; }

void Group_Scroller_Callback(int, int sx, int, int, int, int, int, void *)
{
    const int pair = Group_Pair_At(sx < 0 ? 0 : sx);
    // Scrolling within the same pair leaves both windows untouched.
    if (pair == Window_Geometry.pair)
        return;
    // Must be set before the redraws, which find their group through it.
    Window_Geometry.pair = pair;
    Redraw_Window(WINDOW_GROUP_LEFT);
    Redraw_Window(WINDOW_GROUP_RIGHT);
}

// Runs a whole drag from button press to release: finds the entry under the pointer, lets its
// picture follow the mouse, then moves it into the window where it was dropped. Entries move only
// within the three windows of one page.
void Drag_Window_Entry(int number)
{
    Window_Entry *source = Window_Array(number);
    if (!Known_Window(number) || !source)
        return;
    const int p = Position_Of(number);
    const int left = Window_Geometry.left[p], top = Window_Geometry.top[p];
    const int right = left + Window_Geometry.width, bottom = top + Window_Geometry.height;
    const int scroll = Window_Geometry.scroll[Scroll_Index(number)];

    int hit = -1, y = 0, w = 0;
    {
        Viewport saved;
        pxView(left, top, right, bottom);
        // The font must be active before Text_Width, since the hit box depends on the measured
        // text.
        Pop_RFont(WINDOW_FONT);
        const int n = Used_Count(source);
        for (int i = 0; i < n && hit < 0; i++) {
            const int yi = top - scroll + 17 + ROW_STEP * i;
            if (yi < top)
                continue;  // scrolled above the window
            const int wi = Text_Width(Entry_Text(source[i]));
            // The box covers 13 of the 16 pixels of a row step, from yi - 10 to yi + 2, so a press
            // in the 3 pixel gap between two rows picks nothing.
            if (M_XPOS >= left + 6 && M_XPOS <= left + 24 + wi + 19 && M_YPOS >= yi - 10 && M_YPOS <= yi + 2) {
                hit = i;
                y = yi;
                w = wi;
            }
        }
        if (hit < 0) {
            Push_RFont();
            return;
        }
        // Wipes the entry from its row before the screen below the picture is first saved;
        // otherwise restoring would bring the entry back at its old place. The rectangle equals
        // the one saved at the start of the drag.
        pxFgc(Generation_Window_Background());
        pxRect(left + 5, y - 11, left + 24 + w + 20, y + 3);
        Push_RFont();
    }
    // A copy, because closing the gap in the source later overwrites this slot.
    const Window_Entry moving = source[hit];
    const char *text = Entry_Text(moving);
    Pop_RFont(WINDOW_FONT);
    const int start_x = M_XPOS, start_y = M_YPOS;
    int text_x = left + 24, text_y = y;
    // The area is saved before each drawing and restored before the next, so the picture leaves no
    // trace. The source viewport is already gone here, letting the picture leave its window.
    Save_Screen_Rectangle(text_x - 19, text_y - 11, text_x + w + 20, text_y + 3);
    Draw_Entry_Picture(moving.kind, text, text_x, text_y);
    int mx = M_XPOS, my = M_YPOS;
    while (M_LEFT) {
        Get_Mouse_Event();
        // Events without movement would only make the picture flicker.
        if (M_XPOS == mx && M_YPOS == my)
            continue;
        mx = M_XPOS;
        my = M_YPOS;
        Restore_Screen_Rectangle();
        // Keeps the grab point under the pointer: with left 200 and a press at 230, moving to 300
        // gives 300 + 200 - 230 + 24 = 294, which is 70 right of the start at 224.
        text_x = mx + left - start_x + 24;
        text_y = my + y - start_y;
        Save_Screen_Rectangle(text_x - 19, text_y - 11, text_x + w + 20, text_y + 3);
        Draw_Entry_Picture(moving.kind, text, text_x, text_y);
        pxFlsh();
    }
    Restore_Screen_Rectangle();
    Push_RFont();

    // The target: the window of the page with the pointer strictly inside.
    int target = 0;
    const int first = State_Page(number) ? WINDOW_STATE_BOTH : WINDOW_POOL;
    for (int t = first; t < first + 3 && !target; t++) {
        const int q = Position_Of(t);
        const int l = Window_Geometry.left[q], tp = Window_Geometry.top[q];
        if (mx > l && mx < l + Window_Geometry.width && my > tp && my < tp + Window_Geometry.height)
            target = t;
    }
    Window_Entry *destination = target ? Window_Array(target) : nullptr;
    // Dropped outside or on its own window, the entry stays where it was; the redraw brings back
    // the wiped row.
    if (!destination || target == number) {
        Redraw_Window(number);
        return;
    }
    const int used = Used_Count(destination);
    assert(used < Window_Slots());  // an entry in the source is not in the target, so it has room
    destination[used] = moving;
    const int source_used = Used_Count(source);
    // Closes the gap so the array stays packed: with hit 1 of 4 entries, slots 2 and 3 move to 1
    // and 2, and slot 3 is emptied below.
    for (int i = hit; i + 1 < source_used; i++)
        source[i] = source[i + 1];
    source[source_used - 1] = {ENTRY_EMPTY, nullptr};
    // Only the target needs sorting, as removing an entry keeps the order of the source.
    Sort_Window(destination);
    Redraw_Window(number);
    Redraw_Window(target);
}

// --- Factor page ----------------------------------------------------------------

namespace {

// Looked up together, with beige alone tested for both.
int beige = -1, light_green = -1;
// What a disabled field shows.
double disabled_zero = 0.0;
// Constant enables in variables, because the view takes the address of an enable and not its
// value.
int always = 1, never = 0;

bool Type_Forces_Accidental(int id) { return id == 71 || id == 72 || id == 81 || id == 82 || id == 124; }

// Enables of the rows: the view binds them by pointer, so they live with
// the module until the page is built again.
int action_edit_enabled = 0, imperfection_enabled = 0;
int situation_enabled[3] = {1, 1, 1};

}  // namespace

// Clears the view and builds it anew from the factor state. Layout, enables and bound fields
// depend on definition, basis, situation band and ticked rows, so a change to one of them shows
// fully only after another build. It also corrects the state itself where a choice is not
// available.
void Build_Factor_Page(int view)
{
    if (beige < 0) {
        beige = Nearest_Color_Index(223, 217, 204);
        light_green = Nearest_Color_Index(235, 245, 225);
    }
    Factor_Definition_State &d = Factor_Definition;
    const Generation_Settings_Record &g = Generation_Settings;
    View_Clear(view);
    View_Add_Rectangle(view, 10, 10, 425, 33, beige);
    View_Add_Text(view, 15, 25, "Definition:", RFONT_NORMAL, BLACK_CI, 0);
    if (!Factor_Page_Check)
        d.definition = DEFINITION_USER;
    View_Add_Radio(view, 115, 25, "standard", RFONT_NORMAL, BLACK_CI, DEFINITION_STANDARD, &d.definition, &always);
    View_Add_Radio(view, 230, 25, "benutzerdefiniert", RFONT_NORMAL, BLACK_CI, DEFINITION_USER, &d.definition, &always);

    // Read only after the definition may have been forced to the user's above.
    const bool standard = d.definition == DEFINITION_STANDARD;
    const bool characteristic = g.mode == MODE_CHARACTERISTIC;
    const bool situation_band =
        standard &&
        (((g.mode == MODE_DIN1055 || g.mode == MODE_EUROCODE) && g.check_kind == 0) || g.mode == MODE_DIN18800);
    int head = 0;
    if (standard) {
        // The standard has factors for actions only, so a basis of load cases is given up here.
        d.basis = GENERATION_BY_ACTIONS;
        if (situation_band) {
            View_Add_Rectangle(view, 10, 33, 425, 85, light_green);
            // Id 0 stands for a missing check or type and forces nothing.
            const int id = Factor_Page_Check && Factor_Page_Check->type ? Factor_Page_Check->type->type_id : 0;
            if (Type_Forces_Accidental(id)) {
                d.situation = SITUATION_ACCIDENTAL;
                situation_enabled[0] = 0;
                situation_enabled[1] = 1;
                situation_enabled[2] = 0;
            } else {
                situation_enabled[0] = 1;
                situation_enabled[1] = d.special_action ? 1 : 0;
                // The earthquake situation needs both an earthquake action and one of these two
                // modes; under MODE_DIN18800 it stays disabled.
                situation_enabled[2] =
                    d.earthquake_action && (g.mode == MODE_DIN1055 || g.mode == MODE_EUROCODE) ? 1 : 0;
            }
            static const char *const situations[3] = {"ständige und vorübergehende Bemessungssituation",
                                                      "außergewöhnliche Bemessungssituation",
                                                      "Erdbeben-Bemessungssituation"};
            for (int s = 0; s < 3; s++)
                View_Add_Radio(view, 115, 47 + 16 * s, situations[s], RFONT_NORMAL, BLACK_CI, s, &d.situation,
                               &situation_enabled[s]);
            head = 111;
        } else {
            // The 3 extra pixels are taken off again below, so the heading line is at 51 in both
            // cases; likewise 71 for the user definition.
            head = characteristic ? 51 : 54;
        }
    } else {
        View_Add_Rectangle(view, 10, 33, 425, 55, light_green);
        View_Add_Text(view, 15, 47, "Basis:", RFONT_NORMAL, BLACK_CI, 0);
        View_Add_Radio(view, 115, 47, "Einwirkungen", RFONT_NORMAL, BLACK_CI, GENERATION_BY_ACTIONS, &d.basis, &always);
        View_Add_Radio(view, 230, 47, "Lastfälle", RFONT_NORMAL, BLACK_CI, GENERATION_BY_LOAD_CASES, &d.basis, &always);
        head = characteristic ? 71 : 74;
    }

    int gamma_line = head;
    if (!characteristic) {
        View_Add_Text(view, 195, head, "╕", RFONT_NORMAL, BLACK_CI, 0);
        View_Add_Text(view, 255, head, "╕", RFONT_NORMAL, BLACK_CI, 0);
        const bool din18800 = g.mode == MODE_DIN18800;
        View_Add_Text(view, 204, head + 3, din18800 ? "NK" : "dom", RFONT_HINT, BLACK_CI, 0);
        View_Add_Text(view, 264, head + 3, din18800 ? "HK" : "sub", RFONT_HINT, BLACK_CI, 0);
        gamma_line = head - 3;
    }
    View_Add_Text(view, 311, gamma_line, "└", RFONT_NORMAL, BLACK_CI, 0);
    View_Add_Text(view, 374, gamma_line, "└", RFONT_NORMAL, BLACK_CI, 0);
    View_Add_Text(view, 320, gamma_line + 7, "F", RFONT_NORMAL, BLACK_CI, 0);
    View_Add_Text(view, 383, gamma_line + 7, "F", RFONT_NORMAL, BLACK_CI, 0);
    View_Add_Text(view, 327, gamma_line + 8, "sup", RFONT_HINT, BLACK_CI, 0);
    View_Add_Text(view, 391, gamma_line + 8, "inf", RFONT_HINT, BLACK_CI, 0);
    // Must follow the branches above, which can change the basis.
    const bool by_actions = d.basis == GENERATION_BY_ACTIONS;
    View_Add_Text(view, 15, gamma_line + 3, by_actions ? "Einwirkung" : "Lastfall", RFONT_NORMAL, BLACK_CI, 0);
    View_Add_Line(view, 15, gamma_line + 14, 420, gamma_line + 14, BLACK_CI);
    View_Add_Line(view, 15, gamma_line + 15, 420, gamma_line + 15, BLACK_CI);

    // Action factors follow the standard unless the user defines them; a
    // load case's own factors are always the user's.
    action_edit_enabled = standard ? 0 : 1;
    const int table = by_actions ? FACTOR_TABLE_ACTIONS : FACTOR_TABLE_LOAD_CASES;
    // The view gets the addresses of the row fields, so the table must stay in place while the
    // page is shown. A null table simply gives no rows.
    Work_Factor_Row *rows = d.tables[table];
    const int count = rows ? d.counts[table] : 0;
    int y = gamma_line + 34;
    for (int i = 0; i < count; i++, y += 18) {
        Work_Factor_Row &r = rows[i];
        // Rows can be ticked even under the standard definition; only their factors are locked
        // then.
        View_Add_Checkbox(view, 35, y, r.label, RFONT_NORMAL, BLACK_CI, &r.defined, &always);
        int *enabled = r.defined ? (by_actions ? &action_edit_enabled : &always) : &never;
        double *values[4] = {&r.dom, &r.sub, &r.sup, &r.inf};
        // The loop variable is a reference to the pointer, so the array itself is redirected. An
        // unticked row shows the shared zero while its own factors stay stored for when it is
        // ticked again.
        if (!r.defined)
            for (double *&v : values)
                v = &disabled_zero;
        if (!characteristic) {
            View_Add_Float_Edit(view, 192, y, values[0], "%4.2f", 0, BLACK_CI, enabled);
            View_Add_Float_Edit(view, 252, y, values[1], "%4.2f", 0, BLACK_CI, enabled);
        }
        View_Add_Float_Edit(view, 312, y, values[2], "%4.2f", 0, BLACK_CI, enabled);
        View_Add_Float_Edit(view, 372, y, values[3], "%4.2f", 0, BLACK_CI, enabled);
    }

    // Imperfections count only for a check with nonlinear calculation; without a check the section
    // is left out.
    const bool uses_imperfections =
        Factor_Page_Check && Factor_Page_Check->type && Factor_Page_Check->type->calc_mode == CALC_NONLINEAR;
    Work_Factor_Row *imperfections = d.tables[FACTOR_TABLE_IMPERFECTIONS];
    const int imperfection_count = imperfections ? d.counts[FACTOR_TABLE_IMPERFECTIONS] : 0;
    if (uses_imperfections && Work_Imperfections.count > 0 && imperfection_count > 0) {
        // y already lies one step below the last factor row, so the section moves down with their
        // number.
        const int l = y;
        View_Add_Text(view, 15, l + 16, "Imperfektion", RFONT_NORMAL, BLACK_CI, 0);
        View_Add_Text(view, 195, l + 13, "Faktor", RFONT_NORMAL, BLACK_CI, 0);
        View_Add_Line(view, 15, l + 25, 420, l + 25, BLACK_CI);
        View_Add_Line(view, 15, l + 26, 420, l + 26, BLACK_CI);
        // Unlike the rows above, the standard definition locks the tick boxes here too.
        imperfection_enabled = standard ? 0 : 1;
        for (int i = 0; i < imperfection_count; i++) {
            Work_Factor_Row &r = imperfections[i];
            const int yi = l + 47 + 18 * i;
            View_Add_Checkbox(view, 35, yi, r.label, RFONT_NORMAL, BLACK_CI, &r.defined, &imperfection_enabled);
            // An imperfection has a single factor, kept in sup; dom, sub and inf are not offered.
            if (r.defined)
                View_Add_Float_Edit(view, 192, yi, &r.sup, "%4.2f", 0, BLACK_CI, &imperfection_enabled);
            else
                View_Add_Float_Edit(view, 192, yi, &disabled_zero, "%4.2f", 0, BLACK_CI, &never);
        }
    }
    View_Finish(view);
}

void Reset_Generation_Windows_View()
{
    // Also returns to pair 0 and clears the scroll offsets.
    Window_Geometry = {128, 194, {}, {}, {}, 0};
    Factor_Page_Check = nullptr;
    // Forces a new colour lookup at the next use. The enables need no reset, since
    // Build_Factor_Page sets them before binding them.
    background = beige = light_green = -1;
    icons = Icon_Colours();
    disabled_zero = 0.0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Generation_Windows_View);
