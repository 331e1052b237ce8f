// The layout state of the listing-writer library and its layout moves
// (see layout_state.h).
#include "listing/layout_state.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <iterator>
#include <string>

#include "common/output.h"
#include "common/print_format.h"
#include "listing/writer_internal.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"

namespace {

Listing_Writer_State Initial_State()
{
    Listing_Writer_State s{};
    s.page_width = 17.0;
    s.numbering_depth = 3;
    s.bookmark_depth = 2;
    s.bookmark_group_depth = 3;
    s.last_group_level = -1;
    std::strcpy(s.last_number_text, "???");
    s.text_font = 7;
    s.heading_output = 1;
    return s;
}

Listing_Writer_State State = Initial_State();

// Characters per line of the fonts 0..10 over the full page width.
const int FONT_LINE_CHARS[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
const int OTHER_FONT_LINE_CHARS = 96;

const double LINE_CM = 0.38;
const double SMALL_LINE_CM = 0.286;

}  // namespace

Listing_Writer_State &Get_Listing_Writer_State() { return State; }
void Reset_Listing_Writer_State_For_Tests() { State = Initial_State(); }

double Get_Page_Width() { return State.page_width; }
void Set_Page_Width(double cm) { State.page_width = cm; }

void Set_Margins(FILE *stream, double left, double right)
{
    State.left_margin = static_cast<float>(left);
    State.right_margin = static_cast<float>(right);
    RBL_setMarginsCM(stream, 1, State.left_margin, State.right_margin);
}
void Set_Left_Margin(FILE *stream, double cm) { Set_Margins(stream, cm, State.right_margin); }
void Set_Right_Margin(FILE *stream, double cm) { Set_Margins(stream, State.left_margin, cm); }
double Get_Left_Margin() { return State.left_margin; }
double Get_Right_Margin() { return State.right_margin; }

int Chars_Per_Line(int font)
{
    const int n = font >= 0 && font < static_cast<int>(std::size(FONT_LINE_CHARS)) ? FONT_LINE_CHARS[font]
                                                                                   : OTHER_FONT_LINE_CHARS;
    if (State.page_width == 0)
        return n;
    return static_cast<int>(std::lround(n * (State.page_width - State.left_margin) / State.page_width));
}
int Chars_Per_Line_Current() { return Chars_Per_Line(State.text_font); }

void Set_Text_Font(int font) { State.text_font = font; }
int Get_Text_Font() { return State.text_font; }
void Set_Zero_Trimming(int on) { State.zero_trimming = on; }
int Get_Zero_Trimming() { return State.zero_trimming; }

void Advance_Lines(FILE *stream, double n)
{
    if (stream)
        RBL_setYPositionCM(stream, 1, static_cast<float>(LINE_CM * n));
}
void Reserve_Lines(FILE *stream, double n)
{
    if (stream)
        RBL_reserveSpaceCM(stream, static_cast<float>(LINE_CM * n));
}
void Reserve_Small_Lines(FILE *stream, double n)
{
    if (stream)
        RBL_reserveSpaceCM(stream, static_cast<float>(SMALL_LINE_CM * n));
}
void Move_Y_Position(FILE *stream, double cm)
{
    if (stream)
        RBL_setYPositionCM(stream, 1, static_cast<float>(cm));
}
void Y_Position_Mode4(FILE *stream)
{
    if (stream)
        RBL_setYPositionCM(stream, 4, 0);
}

int Store_Y_Position(FILE *stream)
{
    if (!stream)
        return -1;
    for (int slot = 0; slot < LISTING_Y_SLOTS; slot++) {
        if (!State.y_slots[slot]) {
            State.y_slots[slot] = 1;
            RBL_storeYPosition(stream, slot);
            return slot;
        }
    }
    Debug_Printf("%s", "Fehler in 'rblwrt': Kein Positionierungsindex mehr frei!\n");
    std::fflush(nullptr);
    return -1;
}

void Restore_Y_Position(FILE *stream, int slot)
{
    if (slot < 0 || slot >= LISTING_Y_SLOTS)
        return;
    if (State.y_slots[slot])
        RBL_restoreYPosition(stream, slot);
    State.y_slots[slot] = 0;
}

void Peek_Y_Position(FILE *stream, int slot)
{
    if (slot >= 0 && slot < LISTING_Y_SLOTS && State.y_slots[slot])
        RBL_restoreYPosition(stream, slot);
}

void Free_Y_Position(int slot)
{
    assert(slot >= 0 && slot < LISTING_Y_SLOTS);
    if (slot >= 0 && slot < LISTING_Y_SLOTS)
        State.y_slots[slot] = 0;
}

void Free_All_Y_Positions()
{
    for (int &slot : State.y_slots)
        slot = 0;
}

// ---------------------------------------------------------------------------
// Helpers of writer_internal.h
// ---------------------------------------------------------------------------

std::string Writer_Format_V(size_t max_chars, const char *format, va_list args)
{
    if (!format)
        return std::string();
    std::string buffer(max_chars + 1, '\0');
    const int n = Format_Vsnprintf(buffer.data(), buffer.size(), format, args);
    if (n < 0)
        return std::string();
    buffer.resize(std::min(static_cast<size_t>(n), max_chars));
    return buffer;
}

std::string Writer_Format(size_t max_chars, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Writer_Format_V(max_chars, format, args);
    va_end(args);
    return text;
}

std::string Writer_Number(double value, int flags, int width, int decimals)
{
    std::string buffer(std::max(width, 63) + 1, '\0');
    formatNumber(value, flags, width, 0, decimals, buffer.data());
    return std::string(buffer.c_str());
}

std::string Writer_Cut(const char *text, size_t max_chars)
{
    if (!text)
        return std::string();
    return std::string(text, strnlen(text, max_chars));
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("listing", Reset_Listing_Writer_State_For_Tests);
