// View areas: the slot table, the element constructors and the operations
// that build and tear down a view's display list (dialog/view.h).  Painting
// and hover tracking are in dialog/view_paint.cpp.
#include "dialog/view_internal.h"

#include "common/memory.h"
#include "common/text_screen.h"
#include "platform/gui_library.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <new>

// Keeps views in a fixed table of slots: a handle is an index into it, and View_Record turns the
// handle into a record or NULL, so calls with a bad handle do nothing or return a neutral value. A
// view is opened with View_Create, or with View_Reserve followed by View_Create_Reserved. The
// View_Add_* calls then append elements to the slot's linked list and widen its content size, and
// View_Finish passes that size and the scroll position to the GUI area. To rebuild, call
// View_Clear, add the elements again and call View_Finish. View_Destroy frees the list and gives
// the slot back.
View_Area View_Areas[VIEW_MAX_AREAS];

// These four stay 0 until the first View_Create or View_Reserve runs Run_Setup, so code that reads
// them earlier sees the keys as switched off.
int View_Break_Key_Switch = 0;
int View_OK_Key_Switch = 0;
int View_Help_Key_Switch = 0;
int View_Jump_Key_Switch = 0;

namespace {

bool table_ready = false;     // every slot marked free
bool run_setup_done = false;  // default background and user settings read
int default_background = 0;

const char *const TABLE_FULL = "maximale Anzahl Scrollable_View_Areas erreicht\n";

void Ensure_Table()
{
    if (table_ready)
        return;
    for (View_Area &area : View_Areas) {
        area = View_Area{};
        // Must come after the reset above, which would overwrite the mark. First_Free_Slot and
        // View_Record both go by this field.
        area.area = VIEW_SLOT_FREE;
    }
    table_ready = true;
}

// One user setting of the desktop: taken only when it reads as exactly one
// number.
int Read_Switch(const char *name)
{
    // Room for 20 characters and the terminator.
    char buffer[21] = {0};
    if (!QVSGetUserString(name, buffer, sizeof buffer))
        return 0;
    int value = 0;
    // sscanf gives 1 once a number was converted at the start: "2" yields 2, while "on" or an
    // empty text yields 0. Characters after the number are ignored.
    if (std::sscanf(buffer, "%d", &value) != 1)
        return 0;
    return value;
}

// Reached from View_Create and View_Reserve, and does its work once. It has to run before
// Fill_Slot, which copies default_background into the new slot; a later change of the default
// would not reach slots already filled.
void Run_Setup()
{
    if (run_setup_done)
        return;
    run_setup_done = true;
    default_background = Nearest_RGB_Color(255, 251, 240);
    View_Break_Key_Switch = Read_Switch("UseSheetBreakShortKey");
    View_OK_Key_Switch = Read_Switch("UseSheetOkShortKey");
    View_Help_Key_Switch = Read_Switch("UseSheetHelpShortKey");
    View_Jump_Key_Switch = Read_Switch("UseSheetJumpShortKey");
}

// Tells whether area->area is a real GUI handle. Ask this before passing the handle to a GUI
// library call, because View_Record also returns reserved slots, whose field holds only a marker.
bool Has_Gui_Area(const View_Area *area) { return area->area != VIEW_SLOT_FREE && area->area != VIEW_SLOT_RESERVED; }

// A slot made ready for use: everything off, the default background.
void Fill_Slot(View_Area *area, int handle)
{
    *area = View_Area{};
    // The handle is set after the whole record was reset, so a slot used before carries no
    // elements pointer, key targets or scroll position into its next use. The old list must
    // therefore have been freed already.
    area->area = handle;
    area->background = default_background;
    area->frame = 1;
}

// Finds the lowest free slot, or -1 when the table is full. The test takes in every negative
// value, so VIEW_SLOT_RESERVED must not be negative, or a reserved slot would be handed out a
// second time.
int First_Free_Slot()
{
    for (int i = 0; i < VIEW_MAX_AREAS; ++i)
        if (View_Areas[i].area < 0)
            return i;
    return -1;
}

// Opens the GUI area for a slot that is already filled. The rectangle given includes the sliders,
// the one stored does not: with a vertical slider, x2 = 300 becomes 283. Everything that later
// computes x2 - x1 or y2 - y1 thus gets the visible content size.
void Create_Gui_Area(View_Area *area, int x1, int y1, int x2, int y2, int hslider, int vslider)
{
    if (vslider)
        x2 -= 17;
    if (hslider)
        y2 -= 17;
    area->x1 = x1;
    area->y1 = y1;
    area->x2 = x2;
    area->y2 = y2;
    // The record's address goes along as the callback's data. It stays valid because slots live in
    // a static array and never move.
    area->area = Add_Scrollable_Area_to_PS(x1, y1, x2, y2, 1, 0, 10, 10, View_Area_Draw_Callback, area, 1);
    // 0 stands for "no slider" here and wherever a slider handle is tested.
    area->vslider = 0;
    area->hslider = 0;
    if (vslider) {
        area->vslider = Add_VSlider_to_Scrollable_Area(area->area, 5, 10, -1, 0);
        Set_VSlider_Speed(area->vslider, 0.1, 0);
    }
    if (hslider) {
        area->hslider = Add_HSlider_to_Scrollable_Area(area->area, 5, 10, -1, 0);
        Set_HSlider_Speed(area->hslider, 0.1, 0);
    }
}

// Ends one element, which must already be out of its list or about to be dropped with it. The
// release callback of an owned custom drawing runs first, while the payload that holds it still
// exists.
void Free_Element(View_Element *element)
{
    if (element->kind == VIEW_CUSTOM) {
        const auto &custom = std::get<View_Custom_Payload>(element->payload);
        if (custom.release != nullptr)
            custom.release(custom.user);
    }
    // The block came from Mem_Resize and the object from placement new, so the destructor has to
    // be called by hand; without it the strings and the text area state in the payload would leak.
    element->~View_Element();
    Mem_Release(&element);
}

void Free_List(View_Element *element)
{
    while (element != nullptr) {
        // Read before the element is freed, since its memory is gone afterwards.
        View_Element *next = element->next;
        Free_Element(element);
        element = next;
    }
}

// Empties the display list and resets the content size, which otherwise only grows. The scroll
// position is left alone, so that a rebuilt view can return to where it was.
void Free_Elements(View_Area *area)
{
    Free_List(area->first);
    area->first = area->last = nullptr;
    area->content_width = area->content_height = 0;
}

View_Element *Append(View_Area *area, int kind)
{
    // A counted block, so that the fixtures' count of blocks left allocated
    // still sees an element that was never freed.
    void *block = Mem_Resize(nullptr, sizeof(View_Element), 1);
    // The payload is a variant with string members, so raw memory is not enough: the object has to
    // be constructed in the block before a field is set.
    auto *element = new (block) View_Element{};
    element->kind = kind;
    // last is NULL exactly when the list is empty. Code that shortens the list must keep this
    // true, or the next element would be hung on a freed one.
    if (area->last != nullptr)
        area->last->next = element;
    else
        area->first = element;
    area->last = element;
    return element;
}

// What Add_Element gives: the view's record (for its growth) and the new
// element; both NULL, and nothing appended, for a bad handle.
struct Added {
    View_Area *area;
    View_Element *element;
};

// The one way an element joins a view: appended to the view's display list
// with its kind and its rectangle (x1, y1)-(x2, y2), the rest zero.  Each
// View_Add_* routine then sets only what its kind holds and grows the view.
Added Add_Element(int view, int kind, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0)
{
    View_Area *area = View_Record(view);
    if (area == nullptr)
        return {nullptr, nullptr};
    View_Element *e = Append(area, kind);
    e->x1 = x1;
    e->y1 = y1;
    e->x2 = x2;
    e->y2 = y2;
    return {area, e};
}

// Finds the element that a View_Set_* call is to refine. Only the very last element is looked at,
// so such a call has to follow its View_Add_* directly; after another element was added it does
// nothing. Unused kind arguments are 0, so no real kind may have the value 0.
View_Element *Last_Of_Kind(int view, int kind1, int kind2 = 0, int kind3 = 0, int kind4 = 0, int kind5 = 0)
{
    View_Area *area = View_Record(view);
    if (area == nullptr || area->last == nullptr)
        return nullptr;
    int kind = area->last->kind;
    if (kind == kind1 || kind == kind2 || kind == kind3 || kind == kind4 || kind == kind5)
        return area->last;
    return nullptr;
}

// Extends the content size, measured from the content's origin, to take in a point. It never
// shrinks it: a size of 300 stays 300 when an element ends at 120.
void Grow(View_Area *area, int right, int bottom)
{
    area->content_width = std::max(area->content_width, right);
    area->content_height = std::max(area->content_height, bottom);
}

// Style 1 for the bold bit; plain texts also know the two shadow styles.
// The bits are tested in the order bold, faint, shadow; the last one found
// wins.  *code receives the font code without the style bits.
int Split_Style(int font, bool shadow_styles, int *code)
{
    // Example: bold and faint together give 3 with shadow_styles and 1 without. The style bits are
    // removed from the code in both cases.
    int style = 0;
    if (font & RFONT_BOLD)
        style = 1;
    if (shadow_styles) {
        if (font & RFONT_FAINT)
            style = 3;
        if (font & RFONT_SHADOW)
            style = 2;
    }
    *code = font & ~RFONT_STYLE_BITS;
    return style;
}

// Add_Element placed at (x, y) for a kind whose font carries style bits:
// style receives the style, font the code without them (Split_Style).
Added Add_Styled(int view, int kind, int x, int y, int font, bool shadow_styles = false)
{
    Added added = Add_Element(view, kind, x, y);
    if (added.element != nullptr)
        added.element->style = Split_Style(font, shadow_styles, &added.element->font);
    return added;
}

// Add_Styled for the two edit fields: their font drops the RFONT_NORMAL bit, and
// they take a colour and an enabling switch.
Added Add_Edit_Field(int view, int kind, int x, int y, int font, int colour, int *enabled)
{
    Added added = Add_Styled(view, kind, x, y, font);
    if (View_Element *e = added.element) {
        e->font &= ~RFONT_NORMAL;
        e->colour = colour;
        e->enabled = enabled;
    }
    return added;
}

// Resets a selection outside 0 .. count - 1 to the first entry, writing straight into the caller's
// variable: 7 in a list of 5 becomes 0. With count 0 the result is also 0, so a 0 does not prove
// that an entry exists.
void Clamp_Selection(int *selection, int count)
{
    if (selection != nullptr && (*selection < 0 || *selection >= count))
        *selection = 0;
}

}  // namespace

// --- Records -----------------------------------------------------------------

View_Area *View_Record(int view)
{
    Ensure_Table();
    if (view < 0 || view >= VIEW_MAX_AREAS)
        return nullptr;
    View_Area *area = &View_Areas[view];
    if (area->area == VIEW_SLOT_FREE)
        return nullptr;
    return area;
}

// The inverse of View_Record: the distance from the start of the table is the handle. The pointer
// must point into View_Areas; a copy of a record has no handle.
int View_Handle_Of(const View_Area *area)
{
    assert(area >= View_Areas && area < View_Areas + VIEW_MAX_AREAS);
    return static_cast<int>(area - View_Areas);
}

// The record holds coordinates relative to the property sheet, so the sheet's present displacement
// is added at each call. The result is out of date once the sheet moves.
void View_Screen_Rectangle(const View_Area *area, int *left, int *top, int *right, int *bottom)
{
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    *left = dx + area->x1;
    *top = dy + area->y1;
    *right = dx + area->x2;
    *bottom = dy + area->y2;
}

// Enables a slider only while the content is larger than the visible part: content 300 in a height
// of 200 gives 1, content of exactly 200 gives -1. Needs the final content size, hence its place
// in View_Finish after the elements were added.
void View_Update_Slider_Activity(View_Area *area)
{
    if (area->hslider)
        Change_Activity_PS(area->hslider, area->content_width > area->x2 - area->x1 ? 1 : -1);
    if (area->vslider)
        Change_Activity_PS(area->vslider, area->content_height > area->y2 - area->y1 ? 1 : -1);
}

// The pointer returned is borrowed, not a copy. It points into the element's own strings, or for
// the two text editing kinds into the caller's buffer, and must not be used after the element is
// freed. A checkbox, radio or action area without a text gives NULL, which differs from one with
// an empty text.
const char *View_Element_Text(const View_Element *e)
{
    switch (e->kind) {
    case VIEW_TEXT: return std::get<View_Text_Payload>(e->payload).text.c_str();
    case VIEW_ROTATED_TEXT: return std::get<View_Rotated_Text_Payload>(e->payload).text.c_str();
    case VIEW_CLICKABLE_TEXT: return std::get<View_Clickable_Text_Payload>(e->payload).text.c_str();
    case VIEW_BITMAP: return std::get<View_Bitmap_Payload>(e->payload).file.c_str();
    case VIEW_CHECKBOX:
    case VIEW_RADIO: {
        const auto &label = std::get<View_Choice_Payload>(e->payload).label;
        return label ? label->c_str() : nullptr;
    }
    case VIEW_ACTION_AREA: {
        const auto &tooltip = std::get<View_Action_Area_Payload>(e->payload).tooltip;
        return tooltip ? tooltip->c_str() : nullptr;
    }
    case VIEW_FLOAT_EDIT: return std::get<View_Float_Edit_Payload>(e->payload).format.c_str();
    case VIEW_TEXT_EDIT: return std::get<View_Text_Edit_Payload>(e->payload).caller_buffer;
    case VIEW_LIST: return nullptr;
    case VIEW_PICTURE_LIST: return std::get<View_Picture_List_Payload>(e->payload).strip.c_str();
    case VIEW_BITMAP_BUTTON: return std::get<View_Bitmap_Button_Payload>(e->payload).strip.c_str();
    case VIEW_TEXT_AREA: return std::get<View_Text_Area_Payload>(e->payload).caller_buffer;
    default: return nullptr;
    }
}

void View_Format_Float(const View_Element *element, char *out, int size)
{
    assert(size > 0);
    const auto &edit = std::get<View_Float_Edit_Payload>(element->payload);
    // The caller's variable is read at each call, so the text follows its present value. Without a
    // variable the field shows 0.0.
    double value = edit.number != nullptr ? *edit.number : 0.0;
    // As many characters as the format gives 0.0: a value that needs more
    // loses decimals, or shows as '*' (never cut, which would show another
    // number).
    const std::string shown = Fit_Float_Text(edit.format.c_str(), value, edit.field_length);
    std::snprintf(out, static_cast<size_t>(size), "%s", shown.c_str());
}

int View_Float_Edit_Width(const View_Element *element)
{
    char shown[512];
    View_Format_Float(element, shown, sizeof shown);
    return Text_Width_In_Font(shown, element->font);
}

int View_List_Width(int width_chars)
{
    // A character of font 0 advances by its width plus the spacing.
    int advance = Text_Width_In_Font("XX", RFONT_FIXED) - Text_Width_In_Font("X", RFONT_FIXED);
    return width_chars * advance;
}

// --- View slots ----------------------------------------------------------------

int View_Create(int x1, int y1, int x2, int y2, int hslider, int vslider)
{
    Ensure_Table();
    Run_Setup();
    int slot = First_Free_Slot();
    if (slot < 0) {
        std::fputs(TABLE_FULL, stdout);
        return -1;
    }
    View_Area *area = &View_Areas[slot];
    Fill_Slot(area, VIEW_SLOT_RESERVED);
    area->activity = 1;
    Create_Gui_Area(area, x1, y1, x2, y2, hslider, vslider);
    return slot;
}

// Gives out a handle before the rectangle is known. What is set on it or added to it until
// View_Create_Reserved is kept, since that call does not fill the slot again.
int View_Reserve()
{
    Ensure_Table();
    Run_Setup();
    int slot = First_Free_Slot();
    if (slot < 0) {
        std::fputs(TABLE_FULL, stdout);
        return -1;
    }
    Fill_Slot(&View_Areas[slot], VIEW_SLOT_RESERVED);
    return slot;
}

void View_Create_Reserved(int view, int x1, int y1, int x2, int y2, int hslider, int vslider)
{
    View_Area *area = View_Record(view);
    // Accepts a slot only while it is reserved, so a second call for the same view cannot open
    // another GUI area over the first.
    if (area == nullptr || area->area != VIEW_SLOT_RESERVED)
        return;
    Create_Gui_Area(area, x1, y1, x2, y2, hslider, vslider);
    area->activity = 1;
}

void View_Set_Background(int view, int colour)
{
    if (View_Area *area = View_Record(view))
        area->background = colour;
}

// Returns -1 for a bad handle.
int View_Get_Background(int view)
{
    View_Area *area = View_Record(view);
    return area != nullptr ? area->background : -1;
}

void View_Set_Frame(int view, int flag)
{
    View_Area *area = View_Record(view);
    if (area == nullptr)
        return;
    area->frame = flag;
    if (Has_Gui_Area(area))
        Set_Scrollable_Area_PS_Frameflag(area->area, flag);
}

// Ends a build: to be called after the last View_Add_*, when the content size is known. The stored
// scroll position goes to the GUI area along with the size. The result is 0 in every case and
// tells nothing about success.
int View_Finish(int view)
{
    View_Area *area = View_Record(view);
    if (area == nullptr || !Has_Gui_Area(area))
        return 0;
    Resize_Origin_of_Scrollable_Area_PS(area->area, area->content_width, area->content_height, area->scroll_x,
                                        area->scroll_y);
    // Read back because the area may settle on another position than the one asked for, for
    // instance when the new content is shorter than the old.
    Inquire_Scrollable_Area_PS(area->area, &area->scroll_x, &area->scroll_y);
    View_Update_Slider_Activity(area);
    Change_Activity_PS(area->area, 1);
    return 0;
}

// Drops the elements but keeps the view, its settings and its scroll position, so that it can be
// filled again. Pointers to its elements or their texts are invalid afterwards.
void View_Clear(int view)
{
    View_Area *area = View_Record(view);
    if (area == nullptr)
        return;
    // The user may have moved the sliders since the last build.
    if (area->activity != 0 && Has_Gui_Area(area))
        Inquire_Scrollable_Area_PS(area->area, &area->scroll_x, &area->scroll_y);
    Free_Elements(area);
}

void View_Destroy(int view)
{
    View_Area *area = View_Record(view);
    if (area == nullptr)
        return;
    // Has to come before the record is reset, which would lose the only pointer to the list.
    View_Clear(view);
    *area = View_Area{};
    area->area = VIEW_SLOT_FREE;
}

void View_Destroy_All()
{
    // Free slots need no test here, as View_Destroy returns at once for them.
    for (int i = 0; i < VIEW_MAX_AREAS; ++i)
        View_Destroy(i);
}

// Takes the new rectangle in screen coordinates and stores it relative to the sheet, the reverse
// of View_Screen_Rectangle: with a displacement of 100, x1 = 150 is stored as 50. The displacement
// is read after the GUI area was reshaped.
void View_Reshape(int view, int x1, int y1, int x2, int y2)
{
    View_Area *area = View_Record(view);
    if (area == nullptr || !Has_Gui_Area(area))
        return;
    Reshape_Scrollable_Area_PS(area->area, x1, y1, x2, y2, 5, 10, 5, 10);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    area->x1 = x1 - dx;
    area->y1 = y1 - dy;
    area->x2 = x2 - dx;
    area->y2 = y2 - dy;
}

void View_Set_Activity(int view, int activity)
{
    View_Area *area = View_Record(view);
    // A repeated value returns here without touching the GUI library. For a reserved slot the
    // value is only noted, and View_Create_Reserved later sets it to 1.
    if (area == nullptr || area->activity == activity)
        return;
    area->activity = activity;
    if (!Has_Gui_Area(area))
        return;
    if (area->vslider)
        Change_Activity_PS(area->vslider, activity);
    if (area->hslider)
        Change_Activity_PS(area->hslider, activity);
    Change_Activity_PS(area->area, activity);
}

// The target is kept as a pointer, here and in the two calls below, so the variable must live as
// long as the view or until another target is set.
void View_Set_Break_Key(int view, int code, int *target)
{
    if (View_Area *area = View_Record(view)) {
        area->break_code = code;
        area->break_target = target;
    }
}

void View_Set_OK_Key(int view, int code, int *target)
{
    if (View_Area *area = View_Record(view)) {
        area->ok_code = code;
        area->ok_target = target;
    }
}

void View_Set_Help_Key(int view, int code, int *target)
{
    if (View_Area *area = View_Record(view)) {
        area->help_code = code;
        area->help_target = target;
    }
}

void View_Set_Key_Ends_Hover(int view, int flag)
{
    if (View_Area *area = View_Record(view))
        area->key_ends_hover = flag;
}

void View_Set_Right_Ends_Hover(int view, int flag)
{
    if (View_Area *area = View_Record(view))
        area->right_ends_hover = flag;
}

void View_Set_Hover_Stop_Flag(int view, int *stop)
{
    if (View_Area *area = View_Record(view))
        area->hover_stop = stop;
}

void View_Set_Hover_Region(int view, int x1, int y1, int x2, int y2)
{
    if (View_Area *area = View_Record(view)) {
        // A flag of its own is needed because a rectangle of zeros cannot be told from one that
        // was never set.
        area->hover_region_set = 1;
        area->hover_x1 = x1;
        area->hover_y1 = y1;
        area->hover_x2 = x2;
        area->hover_y2 = y2;
    }
}

// --- Elements -------------------------------------------------------------------

// A text element of a kind whose payload P holds the text, placed at (x, y)
// and ending there when align is 1; the area grows to hold it.  Returns the
// payload, NULL for a bad handle.
template <class P>
static P *Add_Placed_Text(int view, int kind, bool keep_emphasis, int x, int y, const char *text, int font, int colour,
                          int align)
{
    auto [area, e] = Add_Styled(view, kind, x, y, font, keep_emphasis);
    if (e == nullptr)
        return nullptr;
    // From here on e->font is the code without style bits, and the width below is measured with
    // it.
    e->colour = colour;
    P &payload = e->payload.emplace<P>();
    payload.text = text != nullptr ? text : "";
    int width = Text_Width_In_Font(payload.text.c_str(), e->font);
    // Right alignment is resolved once, here: x = 200 and a width of 60 give x1 = 140. The element
    // then counts as an ordinary left-aligned one, and the view grows to 140 + 60 + 10 = 210.
    if (align == 1)
        e->x1 -= width;
    Grow(area, e->x1 + width + 10, y + 10);
    return &payload;
}

void View_Add_Text(int view, int x, int y, const char *text, int font, int colour, int align)
{
    Add_Placed_Text<View_Text_Payload>(view, VIEW_TEXT, true, x, y, text, font, colour, align);
}

void View_Add_Rotated_Text(int view, int x, int y, const char *text, int font, int colour, int angle)
{
    auto [area, e] = Add_Styled(view, VIEW_ROTATED_TEXT, x, y, font);
    if (e == nullptr)
        return;
    e->colour = colour;
    auto &rotated = e->payload.emplace<View_Rotated_Text_Payload>();
    rotated.text = text != nullptr ? text : "";
    // Angles other than 90, 180 and 270 fall back to no rotation.
    rotated.rotation = angle == 90    ? VIEW_ROTATE_90
                       : angle == 180 ? VIEW_ROTATE_180
                       : angle == 270 ? VIEW_ROTATE_270
                                      : 0;
    int width = Text_Width_In_Font(rotated.text.c_str(), e->font);
    // The text's width counts to the right only when unrotated, and downwards only at 270 degrees.
    // At 90 and 180 the view grows just by the margin around (x, y).
    Grow(area, rotated.rotation == 0 ? x + width + 10 : x + 10,
         rotated.rotation == VIEW_ROTATE_270 ? y + width + 10 : y + 10);
}

namespace {

// The constructors of the kinds drawn into a rectangle (lines, bitmaps,
// custom drawings, images).
View_Element *Add_Boxed(int view, int kind, int x1, int y1, int x2, int y2, int colour = 0)
{
    auto [area, e] = Add_Element(view, kind, x1, y1, x2, y2);
    if (e == nullptr)
        return nullptr;
    e->colour = colour;
    // The corners may be given in either order, so the larger coordinate counts on each axis: a
    // line from x = 80 to x = 20 grows the view to 90.
    Grow(area, std::max(x1, x2) + 10, std::max(y1, y2) + 10);
    return e;
}

}  // namespace

void View_Add_Line(int view, int x1, int y1, int x2, int y2, int colour)
{
    Add_Boxed(view, VIEW_LINE, x1, y1, x2, y2, colour);
}

void View_Add_Rectangle(int view, int x1, int y1, int x2, int y2, int colour)
{
    auto [area, e] = Add_Element(view, VIEW_RECTANGLE, x1, y1, x2, y2);
    if (e == nullptr)
        return;
    e->colour = colour;
    // No margin of 10 as in Add_Boxed: a rectangle drawn to the view's very edge does not make the
    // content larger than the view and so does not enable a slider.
    Grow(area, std::max(x1, x2), std::max(y1, y2));
}

void View_Add_Bitmap(int view, const char *file, int x1, int y1, int x2, int y2, int transparent)
{
    if (View_Element *e = Add_Boxed(view, VIEW_BITMAP, x1, y1, x2, y2)) {
        auto &bitmap = e->payload.emplace<View_Bitmap_Payload>();
        bitmap.file = file != nullptr ? file : "";
        bitmap.transparent = transparent;
    }
}

// Acts only if the bitmap is the last element added, as do the other calls that go through
// Last_Of_Kind.
void View_Pin_Last_Bitmap(int view)
{
    if (View_Element *e = Last_Of_Kind(view, VIEW_BITMAP))
        std::get<View_Bitmap_Payload>(e->payload).pinned = 1;
}

// Only the pointer is stored, so the image must outlive the element.
void View_Add_Image(int view, const void *image, int x1, int y1, int x2, int y2, int colour)
{
    if (View_Element *e = Add_Boxed(view, VIEW_IMAGE, x1, y1, x2, y2, colour))
        e->payload = View_Image_Payload{image};
}

void View_Add_Picture(int view, int x, int y, const View_Picture *picture, int colour)
{
    int width = picture != nullptr ? picture->width : 0;
    int height = picture != nullptr ? picture->height : 0;
    // The far corner is inclusive: a picture 32 wide at x = 10 ends at 41, and the view grows to
    // 51. A missing picture counts as 0 by 0, and the two maxima below then still leave the margin
    // of 10.
    auto [area, e] = Add_Element(view, VIEW_PICTURE, x, y, x + width - 1, y + height - 1);
    if (e == nullptr)
        return;
    e->payload = View_Picture_Payload{picture};
    e->colour = colour;
    Grow(area, std::max(x + 10, x + width + 9), std::max(y + 10, y + height + 9));
}

void View_Add_Custom(int view, int x1, int y1, int x2, int y2, void *user, View_Draw_Callback draw)
{
    // Without a release function the element does not own the data: the caller frees it, and not
    // before the element is gone.
    if (View_Element *e = Add_Boxed(view, VIEW_CUSTOM, x1, y1, x2, y2))
        e->payload = View_Custom_Payload{user, draw, nullptr};
}

// Takes over the user data in every case. With an element, release runs when the element is freed
// by a clear, a cut or a destroy; with a bad handle it runs before this call returns. The caller
// must not free the data itself.
void View_Add_Custom_Owned(int view, int x1, int y1, int x2, int y2, void *user, View_Draw_Callback draw,
                           void (*release)(void *user))
{
    if (View_Element *e = Add_Boxed(view, VIEW_CUSTOM, x1, y1, x2, y2))
        e->payload = View_Custom_Payload{user, draw, release};
    else if (release != nullptr) {
        release(user);  // no element takes it: the data is not lost
    }
}

namespace {

View_Choice_Payload *Add_Choice(int view, int kind, int x, int y, const char *label, int font, int colour,
                                int *variable, int *enabled)
{
    auto [area, e] = Add_Styled(view, kind, x, y, font);
    if (e == nullptr)
        return nullptr;
    e->colour = colour;
    e->enabled = enabled;
    auto &choice = e->payload.emplace<View_Choice_Payload>();
    choice.variable = variable;
    int width = 0;
    // A missing label leaves the optional empty, and View_Element_Text then gives NULL; an empty
    // label is stored as a text of width 0.
    if (label != nullptr) {
        choice.label = label;
        width = Text_Width_In_Font(label, e->font);
    }
    Grow(area, x + width + 10, y + 10);
    return &choice;
}

}  // namespace

void View_Add_Checkbox(int view, int x, int y, const char *label, int font, int colour, int *value, int *enabled)
{
    Add_Choice(view, VIEW_CHECKBOX, x, y, label, font, colour, value, enabled);
}

void View_Add_Radio(int view, int x, int y, const char *label, int font, int colour, int own_value, int *variable,
                    int *enabled)
{
    if (View_Choice_Payload *radio = Add_Choice(view, VIEW_RADIO, x, y, label, font, colour, variable, enabled))
        radio->own_value = own_value;
}

// The two images are kept as pointers and are not freed with the element. Without this call both
// keep the values they got when the payload was created.
void View_Set_Choice_Images(int view, const void *checked, const void *unchecked)
{
    if (View_Element *e = Last_Of_Kind(view, VIEW_CHECKBOX, VIEW_RADIO)) {
        auto &choice = std::get<View_Choice_Payload>(e->payload);
        choice.checked_image = checked;
        choice.unchecked_image = unchecked;
    }
}

void View_Add_Clickable_Text(int view, int x, int y, const char *text, int font, int colour, int align, int highlight,
                             int value, int *target)
{
    auto *clickable =
        Add_Placed_Text<View_Clickable_Text_Payload>(view, VIEW_CLICKABLE_TEXT, false, x, y, text, font, colour, align);
    if (clickable == nullptr)
        return;
    clickable->highlight = highlight;
    clickable->word = value;
    clickable->target = target;
}

void View_Add_Action_Area(int view, int x1, int y1, int x2, int y2, int value, int *target)
{
    auto [area, e] = Add_Element(view, VIEW_ACTION_AREA, x1, y1, x2, y2);
    if (e == nullptr)
        return;
    auto &action = e->payload.emplace<View_Action_Area_Payload>();
    action.word = value;
    action.target = target;
    Grow(area, x2 + 10, y1 + 10);
}

void View_Set_Action_Cursor(int view, int cursor)
{
    if (View_Element *e = Last_Of_Kind(view, VIEW_ACTION_AREA))
        std::get<View_Action_Area_Payload>(e->payload).cursor = cursor;
}

void View_Set_Action_Tooltip(int view, const char *text, int font, int colour, int flag)
{
    View_Element *e = Last_Of_Kind(view, VIEW_ACTION_AREA);
    if (e == nullptr)
        return;
    auto &action = std::get<View_Action_Area_Payload>(e->payload);
    // NULL becomes an empty tooltip, not a missing one: the optional holds a value after this
    // call.
    action.tooltip = text != nullptr ? text : "";
    int style = Split_Style(font, false, &action.tooltip_font);
    action.tooltip_colour = colour;
    // Style and flag share one number: Split_Style gives only 0 or 1 here, so adding 16 keeps both
    // readable. A bold tooltip with the flag set has 17.
    action.tooltip_style = style + (flag == 1 ? 16 : 0);
}

// The format is used with exactly one double argument, so it must hold one floating-point
// conversion and nothing that asks for more.
void View_Add_Float_Edit(int view, int x, int y, double *number, const char *format, int font, int colour, int *enabled)
{
    auto [area, e] = Add_Edit_Field(view, VIEW_FLOAT_EDIT, x, y, font, colour, enabled);
    if (e == nullptr)
        return;
    auto &edit = e->payload.emplace<View_Float_Edit_Payload>();
    edit.number = number;
    edit.format = format != nullptr ? format : "%g";
    char sample[512];
    std::snprintf(sample, sizeof sample, edit.format.c_str(), 0.0);
    // The field's length comes from the format alone, not from the value: "%6.2f" prints 0.0 in 6
    // characters, so the field has 6. View_Format_Float later fits the values into that length.
    edit.field_length = static_cast<int>(std::strlen(sample));
    char shown[512];
    std::snprintf(shown, sizeof shown, edit.format.c_str(), number != nullptr ? *number : 0.0);
    Grow(area, x + Text_Width_In_Font(shown, e->font) + 10, y + 10);
}

// Edits the caller's buffer in place, without a copy, so the buffer must outlive the element. NULL
// adds nothing.
void View_Add_Text_Edit(int view, int x, int y, char *buffer, int font, int colour, int *enabled)
{
    if (buffer == nullptr)
        return;
    auto [area, e] = Add_Edit_Field(view, VIEW_TEXT_EDIT, x, y, font, colour, enabled);
    if (e == nullptr)
        return;
    auto &edit = e->payload.emplace<View_Text_Edit_Payload>();
    edit.caller_buffer = buffer;
    // The text present now sets the field's length: a buffer filled with 20 blanks gives a field
    // of 20 characters, an empty one a field of 0. The caller therefore has to pad the buffer
    // before this call.
    edit.buffer_length = static_cast<int>(std::strlen(buffer));
    edit.visible_length = edit.buffer_length;
    Grow(area, x + Text_Width_In_Font(buffer, e->font) + 10, y + 10);
}

void View_Set_Text_Edit_Width(int view, int chars)
{
    if (View_Element *e = Last_Of_Kind(view, VIEW_TEXT_EDIT)) {
        auto &edit = std::get<View_Text_Edit_Payload>(e->payload);
        // The visible part cannot exceed the field: 30 asked for on a field of 20 gives 20.
        edit.visible_length = std::min(chars, edit.buffer_length);
    }
}

// Items, selection and switch stay with the caller, and the element holds pointers to them. The
// selection may be changed during this call, see Clamp_Selection.
void View_Add_List(int view, int x, int y, const View_List_Item *items, int font, int width_chars, int count,
                   int *selection, int *enabled)
{
    auto [area, e] = Add_Styled(view, VIEW_LIST, x, y, font);
    if (e == nullptr)
        return;
    e->enabled = enabled;
    auto &list = e->payload.emplace<View_List_Payload>();
    list.items = items;
    list.count = count;
    list.width_chars = width_chars;
    list.width_pixels = View_List_Width(width_chars);
    list.selection = selection;
    Clamp_Selection(selection, count);
    Grow(area, x + list.width_pixels + 10, y + 10);
}

void View_Add_Picture_List(int view, int x, int y, const char *strip, int cell_width, int cell_height, int count,
                           int option, int *selection, int *enabled)
{
    auto [area, e] = Add_Element(view, VIEW_PICTURE_LIST, x, y);
    if (e == nullptr)
        return;
    e->enabled = enabled;
    auto &list = e->payload.emplace<View_Picture_List_Payload>();
    list.strip = strip != nullptr ? strip : "";
    list.cell_width = cell_width;
    list.cell_height = cell_height;
    list.option = option;
    list.count = count;
    list.selection = selection;
    Clamp_Selection(selection, count);
    // One cell and a margin are counted, whatever the number of pictures.
    Grow(area, x + cell_width + 31, y + cell_height + 16);
}

void View_Set_Disabled_Text(int view, const char *text)
{
    View_Element *e = Last_Of_Kind(view, VIEW_FLOAT_EDIT, VIEW_TEXT_EDIT);
    if (e == nullptr)
        return;
    // A copy is made, so the caller's text may go after the call. NULL is stored as an empty text.
    std::string copy = text != nullptr ? text : "";
    if (e->kind == VIEW_FLOAT_EDIT)
        std::get<View_Float_Edit_Payload>(e->payload).disabled_text = std::move(copy);
    else
        std::get<View_Text_Edit_Payload>(e->payload).disabled_text = std::move(copy);
}

// Only the kinds listed take a callback. After a View_Add_Text_Edit, for example, the call has no
// effect.
void View_Set_Change_Callback(int view, View_Change_Callback callback)
{
    if (View_Element *e = Last_Of_Kind(view, VIEW_CHECKBOX, VIEW_RADIO, VIEW_FLOAT_EDIT, VIEW_LIST, VIEW_PICTURE_LIST))
        e->change = callback;
}

// Returns 0, or -1 for a bad handle.
int View_Add_Bitmap_Button(int view, int x, int y, int w, int h, const char *strip, int strip_y, int transparent,
                           int cursor, const char *tooltip, int code, int *target, int *enabled)
{
    auto [area, e] = Add_Element(view, VIEW_BITMAP_BUTTON, x, y, x + w, y + h);
    if (e == nullptr)
        return -1;
    e->enabled = enabled;
    auto &button = e->payload.emplace<View_Bitmap_Button_Payload>();
    button.strip = strip != nullptr ? strip : "";
    button.strip_y = strip_y;
    button.transparent = transparent;
    button.cursor = cursor;
    if (tooltip != nullptr)
        button.tooltip = tooltip;
    button.code = code;
    button.target = target;
    Grow(area, std::max(e->x1, e->x2), std::max(e->y1, e->y2));
    return 0;
}

// Adds an element that only marks a place in the list for View_Cut_At_Marker. It has no extent and
// does not grow the view.
void View_Add_Marker(int view, std::intptr_t key)
{
    if (View_Element *e = Add_Element(view, VIEW_MARKER).element)
        e->payload = View_Marker_Payload{key};
}

// Removes the first marker with this key and everything added after it, so the tail of a view can
// be rebuilt while its head stays. With the list text, marker 5, line, a cut at 5 leaves only the
// text. Without a match nothing changes. The content size is not reduced.
void View_Cut_At_Marker(int view, std::intptr_t key)
{
    View_Area *area = View_Record(view);
    if (area == nullptr)
        return;
    View_Element *before = nullptr;
    for (View_Element *e = area->first; e != nullptr; before = e, e = e->next) {
        // The kind is tested first because std::get throws when the payload is of another type.
        if (e->kind != VIEW_MARKER || std::get<View_Marker_Payload>(e->payload).key != key)
            continue;
        // The list is closed before the tail is freed. If the marker was the first element, first
        // and last both become NULL, which Append needs to start a new list.
        if (before != nullptr)
            before->next = nullptr;
        else
            area->first = nullptr;
        area->last = before;
        Free_List(e);
        return;
    }
}

// Works on the caller's buffer, which must be terminated on entry, since its length is measured
// here, and must outlive the element. NULL adds nothing.
void View_Add_Text_Area(int view, int x1, int y1, int x2, int y2, char *buffer, int capacity, int colour,
                        int background, int frame, int *enabled)
{
    if (buffer == nullptr)
        return;
    auto [area, e] = Add_Element(view, VIEW_TEXT_AREA, x1, y1, x2, y2);
    if (e == nullptr)
        return;
    e->colour = colour;
    e->enabled = enabled;
    auto &text_area = e->payload.emplace<View_Text_Area_Payload>();
    text_area.caller_buffer = buffer;
    text_area.background = background;
    text_area.frame = frame;
    auto *state = static_cast<Text_Area_State *>(Mem_Resize(nullptr, sizeof(Text_Area_State), 1));
    // Handed to the payload at once, so that the state is freed with the element through
    // Text_Area_State_Free.
    text_area.state.reset(state);
    // Must match the number of pointers allocated for the table in the next line.
    state->line_capacity = 50;
    state->line_table = static_cast<char **>(Mem_Resize(nullptr, state->line_capacity * sizeof(char *), 1));
    state->length = static_cast<int>(std::strlen(buffer));
    state->capacity = capacity;
    state->font = RFONT_TEXT_AREA;
    state->background = background;
    state->text_colour = colour;
    state->text = buffer;
    state->caret = buffer;
    // This back pointer holds because an element has its own block and is never moved; the state
    // in turn does not outlive the element that owns it.
    state->element = e;
    Grow(area, x2 + 4, y2 + 4);
}

// Run by the payload's owning pointer when the element is destroyed. The line table goes first, as
// its address is stored in the state. The text itself is the caller's and is not freed.
void Text_Area_State_Free::operator()(Text_Area_State *state) const
{
    Mem_Release(&state->line_table);
    Mem_Release(&state);
}

void View_Set_Text_Area_Font(int view, int font)
{
    if (View_Element *e = Last_Of_Kind(view, VIEW_TEXT_AREA))
        std::get<View_Text_Area_Payload>(e->payload).state->font = font;
}

// --- Queries and scrolling ---------------------------------------------------------

namespace {

// Lets callers of the queries pass NULL for a value they do not want.
void Put(int *out, int value)
{
    if (out != nullptr)
        *out = value;
}

// The scroll position as the GUI area has it now (the record's for a
// reserved slot).
void Current_Scroll(View_Area *area, int *sx, int *sy)
{
    *sx = area->scroll_x;
    *sy = area->scroll_y;
    if (Has_Gui_Area(area))
        Inquire_Scrollable_Area_PS(area->area, sx, sy);
}

}  // namespace

// The visible size without the sliders, and 0 by 0 for a bad handle. View_Get_Extent gives the
// size of the content instead.
void View_Size(int view, int *width, int *height)
{
    View_Area *area = View_Record(view);
    Put(width, area != nullptr ? area->x2 - area->x1 : 0);
    Put(height, area != nullptr ? area->y2 - area->y1 : 0);
}

void View_Get_Extent(int view, int *width, int *height)
{
    View_Area *area = View_Record(view);
    Put(width, area != nullptr ? area->content_width : 0);
    Put(height, area != nullptr ? area->content_height : 0);
}

void View_Get_Screen_Origin(int view, int *x, int *y)
{
    View_Area *area = View_Record(view);
    if (area == nullptr) {
        Put(x, 0);
        Put(y, 0);
        return;
    }
    int left, top, right, bottom;
    View_Screen_Rectangle(area, &left, &top, &right, &bottom);
    Put(x, left);
    Put(y, top);
}

void View_Get_Scroll_Position(int view, int *x, int *y)
{
    View_Area *area = View_Record(view);
    int sx = 0, sy = 0;
    if (area != nullptr)
        Current_Scroll(area, &sx, &sy);
    Put(x, sx);
    Put(y, sy);
}

// Copies the GUI area's position into the record, whereas View_Get_Scroll_Position reads it and
// leaves the record as it was.
void View_Update_Scroll_Position(int view)
{
    View_Area *area = View_Record(view);
    if (area != nullptr && Has_Gui_Area(area))
        Inquire_Scrollable_Area_PS(area->area, &area->scroll_x, &area->scroll_y);
}

void View_Get_Scroll_Fraction(int view, double *fx, double *fy)
{
    // Set before the handle is checked, so the results are defined on every way out: bad handle,
    // no slider, or content that fits.
    if (fx != nullptr)
        *fx = 0.0;
    if (fy != nullptr)
        *fy = 0.0;
    View_Area *area = View_Record(view);
    if (area == nullptr)
        return;
    int sx, sy;
    Current_Scroll(area, &sx, &sy);
    // The range is the part of the content that does not fit. Content 500 in a view of 200 has a
    // range of 300, and a position of 75 gives the fraction 0.25. A range of 0 or less is left out
    // below, which also avoids a division by zero.
    int range_x = area->content_width - (area->x2 - area->x1);
    int range_y = area->content_height - (area->y2 - area->y1);
    if (fx != nullptr && area->hslider && range_x > 0)
        *fx = static_cast<double>(sx) / range_x;
    if (fy != nullptr && area->vslider && range_y > 0)
        *fy = static_cast<double>(sy) / range_y;
}

// Changes only the record; View_Finish passes the position on. The range depends on the content
// size, so call this after the elements were added and before View_Finish. A View_Clear in between
// may replace the position by the GUI area's. A negative fraction leaves its axis alone.
void View_Set_Scroll_Fraction(int view, double fx, double fy)
{
    View_Area *area = View_Record(view);
    if (area == nullptr)
        return;
    if (area->hslider && fx >= 0) {
        int range = std::max(0, area->content_width - (area->x2 - area->x1));
        // Fractions above 1 count as 1, and the result is cut to a whole number: range 300 and
        // 0.25 give 75.
        area->scroll_x = static_cast<int>(range * std::min(fx, 1.0));
    }
    if (area->vslider && fy >= 0) {
        int range = std::max(0, area->content_height - (area->y2 - area->y1));
        area->scroll_y = static_cast<int>(range * std::min(fy, 1.0));
    }
}

// Moves the stored position by the wanted steps and writes the steps really taken back into *dx
// and *dy. NULL skips an axis, and an axis without a slider reports 0. The GUI area itself is not
// moved here.
void View_Scroll_By(int view, int *dx, int *dy)
{
    View_Area *area = View_Record(view);
    if (area == nullptr)
        return;
    if (Has_Gui_Area(area))
        Inquire_Scrollable_Area_PS(area->area, &area->scroll_x, &area->scroll_y);
    // Kept within 0 .. content - visible; a content smaller than the view
    // cannot be scrolled at all (a negative position would only be undone by
    // the GUI area and report a move that never happens).
    auto scroll = [](int *position, int *delta, int content, int visible) {
        int wanted = *position + *delta;
        // Position 40, step 100, content 300 and visible 200: 140 is cut to 100, so the step
        // becomes 60. The lower limit has to come last: with content 150 this line gives -50, and
        // the next one makes it 0.
        wanted = std::min(wanted, content - visible);
        wanted = std::max(wanted, 0);
        *delta = wanted - *position;
        *position = wanted;
    };
    if (dx != nullptr) {
        if (area->hslider)
            scroll(&area->scroll_x, dx, area->content_width, area->x2 - area->x1);
        else
            *dx = 0;
    }
    if (dy != nullptr) {
        if (area->vslider)
            scroll(&area->scroll_y, dy, area->content_height, area->y2 - area->y1);
        else
            *dy = 0;
    }
}

int Text_Prefix_Width(const char *text, int n)
{
    if (text == nullptr || n <= 0)
        return 0;
    int left = 0, right = 0;
    pxQTxX(text, n, &left, &right);
    return right - left;
}

// --- Tests ---------------------------------------------------------------------

void View_Reset_For_Tests()
{
    Ensure_Table();
    for (View_Area &area : View_Areas) {
        // The elements are freed directly, not through View_Destroy, which would ask the GUI
        // library for scroll positions.
        if (area.area != VIEW_SLOT_FREE)
            Free_Elements(&area);
        area = View_Area{};
        area.area = VIEW_SLOT_FREE;
    }
    // Makes the next View_Create or View_Reserve read the settings again. table_ready can stay
    // true, because the slots have just been marked free.
    run_setup_done = false;
    default_background = 0;
    View_Break_Key_Switch = View_OK_Key_Switch = View_Help_Key_Switch = View_Jump_Key_Switch = 0;
    View_Paint_Reset_For_Tests();
}

// Puts the data folder before the name, or returns the name alone when there is no folder. The
// name must not be NULL, since a std::string is built from it.
std::string Private_Picture_Path(const char *name)
{
    const char *folder = CurOb_Privat_Datapath();
    return folder ? std::string(folder) + "\\" + name : std::string(name);
}

// Turns a point relative to the sheet into screen coordinates, then ends the view and the sheet.
// The displacement is read first, while the sheet is still defined: 120 with a displacement of 300
// becomes 420. Both pointers must be valid.
void View_Close_Sheet(int view, int *centre_x, int *centre_y)
{
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    *centre_x += dx;
    *centre_y += dy;
    View_Destroy(view);
    Undefine_Prop_Sheet();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", View_Reset_For_Tests);
