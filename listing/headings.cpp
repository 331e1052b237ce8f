// The heading writer of the listing-writer library (see headings.h).
#include "listing/headings.h"

#include <algorithm>
#include <cstdarg>
#include <string>

#include "common/output.h"
#include "common/text_utils.h"
#include "listing/layout_state.h"
#include "listing/listing_format.h"
#include "listing/paragraph.h"
#include "listing/plot_state.h"
#include "listing/writer_internal.h"
#include "platform/widget_library.h"

namespace {

// Bookmark kinds of the widget library.
const int BOOKMARK_LEAF = 0;
const int BOOKMARK_OPEN_ENTRY = 15;
const int BOOKMARK_GROUP = 16;
const int BOOKMARK_CLOSE = 17;

// Listings above this format version take headings as paragraphs.
const int PARAGRAPH_HEADING_VERSION = 334;

enum Bookmark_Mode { BOOKMARK_NONE, BOOKMARK_GIVEN_KIND, BOOKMARK_GROUPS };

double Number_Width(int width_class) { return width_class == 1 ? 0.28 : 0.48; }

int Clamp_Level(int level) { return std::clamp(level, 1, LISTING_HEADING_LEVELS); }

// Counters and numbering depth for a numbered heading of level e (1..6).
void Count_Level(Listing_Writer_State &s, int e)
{
    s.numbering_depth = std::max(std::max(s.numbering_depth, 1), e);
    s.heading_counters[e - 1]++;
    for (int j = e; j < LISTING_HEADING_LEVELS; j++)
        s.heading_counters[j] = 0;
}

// The indent of the heading text behind its number.
double Heading_Indent(const Listing_Writer_State &s)
{
    if (s.numbers_off || s.no_indent)
        return 0;
    const int depth = std::min(s.numbering_depth, LISTING_HEADING_LEVELS);
    double indent = 0;
    for (int j = 0; j < depth; j++)
        indent += s.number_widths[j];
    return indent + (depth == 3 ? 0.3 : depth == 4 ? 0.2 : 0.35);
}

// "1.2.3." of the counters up to level e, kept as the last number text.
std::string Number_Text(Listing_Writer_State &s, int e)
{
    std::string number;
    for (int j = 0; j < e; j++)
        number += std::to_string(s.heading_counters[j]) + ".";
    Copy_Text_Bounded(s.last_number_text, number.c_str(), sizeof s.last_number_text);
    return number;
}

void Render_Heading_Text(FILE *stream, int level, const std::string &text, int bookmark, int kind)
{
    Listing_Writer_State &s = Get_Listing_Writer_State();
    const int e = std::min(level, LISTING_HEADING_LEVELS);
    Count_Level(s, e);
    const int font = e == 1 ? 5 : 4;
    if (!stream)
        return;
    if (s.heading_output) {
        if (!s.no_indent)
            Set_Left_Margin(stream, 0);
        RBL_setYPositionCM(stream, 1, 0.254f);
        RBL_reserveSpaceCM(stream, 3.0f);
    }
    const double indent = Heading_Indent(s);
    std::string heading = text, mark = text;
    if (!s.numbers_off) {
        const std::string number = "\xCE\x40" + Number_Text(s, e);
        heading = number + (s.no_indent ? " " : "╬t") + text;
        mark = number + " " + text;
    }
    if (bookmark && e <= s.bookmark_depth)
        RBL_setBookmark(stream, kind, mark.c_str());
    if (!s.heading_output)
        return;
    Paragraph_Set_Font(font);
    if (indent != 0)
        Paragraph_Set_Tabs(17, nullptr, &indent, 1);
    if (e == 1) {
        Paragraph_Printf(stream, "%s\n", heading.c_str());
        Paragraph_Add_Space(0.1);
        Paragraph_End(stream);
        RBL_setYPositionCM(stream, 1, 0.1f);
    } else {
        Paragraph_Printf(stream, "╬H%s╬r\n", heading.c_str());
        Paragraph_End(stream);
    }
    if (!s.no_indent)
        Set_Left_Margin(stream, indent);
}

// One text item of the heading graphic, four times for a bold level.
void Graphic_Text(FILE *stream, double x, double y, double y2, bool bold, const std::string &text)
{
    const double xs[] = {x, x + 0.01};
    const double ys[] = {y, y2};
    for (int i = 0; i < (bold ? 2 : 1); i++) {
        for (int j = 0; j < (bold ? 2 : 1); j++) {
            File_Printf(stream, " %d %lf %lf ", RBL_ITEM_TEXT, xs[i], ys[j]);
            RBL_Write_Quoted(stream, text.c_str());
            File_Printf(stream, "\n");
        }
    }
}

void Render_Heading_Graphic(FILE *stream, int level, const std::string &text, int bookmark, int kind)
{
    Listing_Writer_State &s = Get_Listing_Writer_State();
    const int e = std::min(level, LISTING_HEADING_LEVELS);
    Count_Level(s, e);
    const int font = e == 1 ? 5 : 4;
    const double y = e == 1 ? 0.2 : 0.1, y2 = e == 1 ? 0.21 : 0.11, height = e == 1 ? 0.8 : 0.7;
    const bool bold = e == 2 || e == 3;
    if (!stream)
        return;
    Set_Left_Margin(stream, 0);
    RBL_reserveSpaceCM(stream, 3.0f);
    File_Printf(stream, "%s\n 0 0 0\n 0 0 0\n", RBL_SHOWGRAFIC);
    File_Printf(stream, "%d\n", RBL_GRAPHIC_WINDOW_ONLY);
    File_Printf(stream, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, height);
    File_Printf(stream, " %d %d\n", RBL_ITEM_TEXT_SETTING, font);
    const double indent = Heading_Indent(s);
    std::string last = text;
    if (s.numbers_off) {
        Graphic_Text(stream, 0, y, y2, bold, text);
    } else if (s.no_indent) {
        last = Number_Text(s, e) + " " + text;
        Graphic_Text(stream, 0, y, y2, bold, last);
    } else {
        Number_Text(s, e);
        for (int j = 0; j < e; j++)
            Graphic_Text(stream, j * s.number_widths[j], y, y2, bold, std::to_string(s.heading_counters[j]) + ".");
        Graphic_Text(stream, indent, y, y2, bold, text);
    }
    File_Printf(stream, " %d\n", RBL_ITEMS_END);
    if (bookmark && e <= s.bookmark_depth) {
        RBL_setBookmark(stream, kind, last.c_str());
        RBL_setBookmark(stream, BOOKMARK_OPEN_ENTRY, "");
    }
    RBL_setYPositionCM(stream, 1, -0.6f);
    Set_Left_Margin(stream, indent);
}

// The plain heading of level 0: bold in font 4; nothing else changes.
void Plain_Heading(FILE *stream, const std::string &text)
{
    const int font = Paragraph_Get_Font();
    RBL_setYPositionCM(stream, 1, 0.114f);
    if (font != 4)
        Paragraph_Set_Font(4);
    Paragraph_Printf(stream, "╬H%s╬r\n", text.c_str());
    if (font != 4)
        Paragraph_Set_Font(font);
    Paragraph_End(stream);
}

int Heading(FILE *stream, int level, const std::string &text, Bookmark_Mode mode, int kind)
{
    if (!stream || level < 0)
        return 0;
    if (level == 0) {
        Plain_Heading(stream, text);
        return 0;
    }
    Listing_Writer_State &s = Get_Listing_Writer_State();
    level = std::min(level, LISTING_HEADING_LEVELS);
    if (mode == BOOKMARK_GROUPS) {
        kind = BOOKMARK_LEAF;
        if (level <= std::min(s.bookmark_group_depth, s.bookmark_depth - 1)) {
            const int closes = s.last_group_level == level  ? 1
                               : s.last_group_level > level ? s.last_group_level - level + 1
                                                            : 0;
            for (int i = 0; i < closes; i++)
                RBL_setBookmark(stream, BOOKMARK_CLOSE, nullptr);
            s.last_group_level = level;
            kind = BOOKMARK_GROUP;
        }
    }
    const int bookmark = mode != BOOKMARK_NONE;
    if (Get_Listing_Version() > PARAGRAPH_HEADING_VERSION)
        Render_Heading_Text(stream, level, text, bookmark, kind);
    else
        Render_Heading_Graphic(stream, level, text, bookmark, kind);
    if (level == 1)
        RBL_setYPositionCM(stream, 1, -0.19f);
    return 0;
}

}  // namespace

void Init_Heading_Numbering(int depth, int width_class, int flags)
{
    Listing_Writer_State &s = Get_Listing_Writer_State();
    for (int j = 0; j < LISTING_HEADING_LEVELS; j++) {
        s.heading_counters[j] = 0;
        s.number_width_class[j] = width_class;
        s.number_widths[j] = Number_Width(width_class);
    }
    s.numbering_depth = std::min(depth, LISTING_HEADING_LEVELS);
    s.no_indent = flags & 1;
    s.numbers_off = (flags >> 1) & 1;
    s.last_group_level = -1;
}

void Set_Heading_Number_Widths(const int *classes)
{
    Listing_Writer_State &s = Get_Listing_Writer_State();
    if (classes) {
        const int n = std::clamp(s.numbering_depth, 0, LISTING_HEADING_LEVELS);
        for (int j = 0; j < n; j++)
            s.number_width_class[j] = classes[j];
    }
    for (int j = 0; j < LISTING_HEADING_LEVELS; j++)
        s.number_widths[j] = Number_Width(s.number_width_class[j]);
}

void Heading_Numbering_Off() { Get_Listing_Writer_State().numbers_off = 1; }
void Heading_Numbering_On() { Get_Listing_Writer_State().numbers_off = 0; }
void Set_Bookmark_Depth(int n) { Get_Listing_Writer_State().bookmark_depth = n; }
void Set_Bookmark_Group_Depth(int n) { Get_Listing_Writer_State().bookmark_group_depth = n; }

int Get_Heading_Counter(int level) { return Get_Listing_Writer_State().heading_counters[Clamp_Level(level) - 1]; }
void Set_Heading_Counter(int level, int value)
{
    Get_Listing_Writer_State().heading_counters[Clamp_Level(level) - 1] = value;
}
void Increment_Heading_Counter(int level) { Get_Listing_Writer_State().heading_counters[Clamp_Level(level) - 1]++; }

const char *Last_Heading_Number()
{
    const Listing_Writer_State &s = Get_Listing_Writer_State();
    return s.numbers_off ? "" : s.last_number_text;
}

int Write_Heading(FILE *stream, int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Writer_Format_V(WRITER_FORMAT_MAX, format, args);
    va_end(args);
    return Heading(stream, level, text, BOOKMARK_GROUPS, 0);
}

int Count_Heading(FILE *stream, int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Writer_Format_V(WRITER_FORMAT_MAX, format, args);
    va_end(args);
    Listing_Writer_State &s = Get_Listing_Writer_State();
    s.heading_output = 0;
    const int r = Heading(stream, level, text, BOOKMARK_GROUPS, 0);
    s.heading_output = 1;
    return r;
}

int Write_Heading_No_Bookmark(FILE *stream, int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Writer_Format_V(WRITER_FORMAT_MAX, format, args);
    va_end(args);
    return Heading(stream, level, text, BOOKMARK_NONE, 0);
}

int Write_Heading_Bookmark_Kind(FILE *stream, int level, int kind, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Writer_Format_V(WRITER_FORMAT_MAX, format, args);
    va_end(args);
    return Heading(stream, level, text, BOOKMARK_GIVEN_KIND, kind);
}

void Close_Heading_Bookmarks(FILE *stream)
{
    Listing_Writer_State &s = Get_Listing_Writer_State();
    for (int j = 0; j < s.last_group_level; j++)
        RBL_setBookmark(stream, BOOKMARK_CLOSE, nullptr);
    // Closed groups must not be closed again by the next level-1 heading.
    s.last_group_level = -1;
}
