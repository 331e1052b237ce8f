// The paragraph and value-line writers of the listing-writer library (see
// value_lines.h).
#include "listing/value_lines.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "common/output.h"
#include "common/rounding.h"
#include "common/text_utils.h"
#include "listing/layout_state.h"
#include "listing/page_head.h"
#include "listing/paragraph.h"
#include "listing/plot_state.h"
#include "listing/writer_internal.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

namespace {

// Listings above this format version take paragraphs, older ones the text
// form of the table block.
const int PARAGRAPH_VERSION = 334;
const char *const OLD_TEXT_HEAD = " 0 0 0\n 0 0 -1 -1\n";   // behind RBL_SHOWTABLE
const char *const UNDERLINE_CODE = "╬_";
const char *const MARKER = "╬b!!";

std::string Comparison_Buffer;

struct Tab_Line_State {
    int font = 7;
    int count = 0;
    int index = -1;
    int tab_mode = 0;
    int restart_pending = 0;
    int first_without_tab = 0;
    double positions_23[3] = {0, 0, 0};
    std::vector<double> layout;  // the positions of the last Begin_Tab_Lines
};
Tab_Line_State Tabs;

bool Paragraph_Form() { return Get_Listing_Version() > PARAGRAPH_VERSION; }

bool Rounds_To_Zero(double x, int decimals) { return Round_To_Decimals(x, decimals) == 0; }

char Sign_Byte(int sign) { return sign == RELATION_APPROX ? RELATION_APPROX_BYTE : static_cast<char>(sign); }

// Zero trimming: the decimals of every number lose their trailing zeros;
// a point left without decimals goes too.
void Trim_Zeros(std::string &s)
{
    for (size_t i = 1; i + 1 < s.size(); i++) {
        if (s[i] != '.' || !std::isdigit(static_cast<unsigned char>(s[i - 1])))
            continue;
        size_t end = i + 1;
        while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end])))
            end++;
        size_t keep = end;
        while (keep > i + 1 && s[keep - 1] == '0')
            keep--;
        if (keep == i + 1)
            keep = i;
        s.erase(keep, end - keep);
        i = keep;
    }
}

// The text of Write_Listing_Paragraph after trimming and the superscripts.
std::string Paragraph_Text(std::string text)
{
    if (Get_Zero_Trimming())
        Trim_Zeros(text);
    std::vector<char> buffer(text.size() + 20, '\0');
    std::memcpy(buffer.data(), text.data(), text.size());
    Replace_Keeping_Markup(buffer.data(), "²", "╬/2╬r", buffer.size());
    Replace_Keeping_Markup(buffer.data(), "·", "╬/3╬r", buffer.size());
    return std::string(buffer.data());
}

void Write_Paragraph_Text(FILE *stream, const std::string &text)
{
    if (!stream)
        return;
    const bool underlined = text.find(UNDERLINE_CODE) != std::string::npos;
    const bool ends_line = !text.empty() && text.back() == '\n';
    if (Paragraph_Form()) {
        Paragraph_Set_Font(Get_Text_Font());
        Paragraph_Printf(stream, "%s%s", text.c_str(), ends_line ? "" : "\n");
        Paragraph_End(stream);
        return;
    }
    File_Printf(stream, "%s\n%s", RBL_SHOWTABLE, OLD_TEXT_HEAD);
    File_Printf(stream, " %s%s", text.c_str(), ends_line ? "" : "\n");
    if (underlined)
        File_Printf(stream, " \n");
    RBL_Write_Table_End(stream);
    if (underlined)
        RBL_setYPositionCM(stream, 1, -0.38f);
    RBL_setYPositionCM(stream, 1, -0.6011333f);
}

// One line in the small (3) or large (5) font.
int One_Line(FILE *stream, int font, const std::string &text)
{
    if (!stream)
        return static_cast<int>(text.size());
    const bool ends_line = !text.empty() && text.back() == '\n';
    if (Paragraph_Form()) {
        Paragraph_Set_Font(font);
        Paragraph_Printf(stream, "%s%s", text.c_str(), ends_line ? "" : "\n");
        Paragraph_End(stream);
    } else {
        File_Printf(stream, "%s\n%s", RBL_SHOWTABLE, font == 5 ? " 1 0 0\n" : " 0 0 1\n");
        File_Printf(stream, " %s%s", text.c_str(), ends_line ? "" : "\n");
        File_Printf(stream, " 0 0 0 0\n");
        RBL_setYPositionCM(stream, 1, font == 5 ? -0.9f : -0.85f);
    }
    return static_cast<int>(text.size());
}

// Whether the requirement is missed by the rounded difference d; requirement
// texts outside the six are never missed.
bool Requirement_Missed(const char *requirement, double d)
{
    if (!requirement)
        return false;
    const std::string r = requirement;
    if (r == "<=" || r == "=<")
        return d > 0;
    if (r == ">=" || r == "=>")
        return d < 0;
    if (r == "<")
        return d >= 0;
    if (r == ">")
        return d <= 0;
    return false;
}

bool Is_Known_Requirement(const char *requirement)
{
    static const char *const KNOWN[] = {"<=", "=<", ">=", "=>", "<", ">"};
    if (requirement)
        for (const char *k : KNOWN)
            if (std::strcmp(k, requirement) == 0)
                return true;
    return false;
}

std::string Value_Comparison(double value, double limit, int decimals)
{
    return Writer_Format(WRITER_FORMAT_MAX, "%.*f %c %.*f", decimals, value, Relation_Sign(value, limit, decimals),
                         decimals, limit);
}

const char *Text_Or_Empty(const char *text) { return text ? text : ""; }

// The layout of the last Begin_Tab_Lines handed to the paragraph writer.
void Apply_Tab_Layout()
{
    Paragraph_Set_Font(Tabs.font);
    const int n = static_cast<int>(Tabs.layout.size());
    Tabs.count = n;
    Tabs.first_without_tab = 0;
    if (n > 0 && Round_To_Decimals(Tabs.layout[0], 2) != 0) {
        Paragraph_Set_Tabs(2, nullptr, Tabs.layout.data(), n);
    } else {
        Paragraph_Set_Tabs(2, nullptr, n > 1 ? Tabs.layout.data() + 1 : nullptr, n - 1);
        Tabs.first_without_tab = 1;
    }
}

void Clear_Tab_State()
{
    Tabs.count = 0;
    Tabs.index = -1;
    Tabs.tab_mode = 0;
    Tabs.restart_pending = 0;
    Tabs.first_without_tab = 0;
}

int Tab_Cell(FILE *stream, const std::string &cell)
{
    if (!Tabs.tab_mode)
        return 0;
    if (Tabs.restart_pending) {
        // The open paragraph keeps its own layout; the new one starts a new
        // paragraph from its first column.
        Paragraph_End(stream);
        Apply_Tab_Layout();
        Tabs.restart_pending = 0;
        Tabs.index = 0;
    }
    Paragraph_Set_Font(Tabs.font);
    const bool last = Tabs.index >= Tabs.count - 1;
    const bool no_tab = Tabs.index == 0 && Tabs.first_without_tab;
    Paragraph_Printf(stream, "%s%s%s", no_tab ? "" : "╬t", cell.c_str(), last ? "\n" : "");
    Tabs.index = last ? 0 : Tabs.index + 1;
    return Tabs.index;
}

}  // namespace

int Relation_Sign_Tolerant(double a, double b, int decimals, double tolerance)
{
    if (Rounds_To_Zero(std::fabs(a - b), decimals))
        return '=';
    if (Round_To_Decimals(a - b, decimals) > 0)
        return '>';
    if (Round_To_Decimals(std::fabs(a - b) - tolerance, decimals) <= 0)
        return RELATION_APPROX;
    return '<';
}

int Relation_Sign(double a, double b, int decimals)
{
    if (Rounds_To_Zero(std::fabs(a - b), decimals))
        return '=';
    return Round_To_Decimals(a - b, decimals) > 0 ? '>' : '<';
}

const char *Comparison_Text(double a, double b, int decimals, double tolerance, int type, const char *name,
                            const char *unit)
{
    const char sign = Sign_Byte(Relation_Sign_Tolerant(a, b, decimals, tolerance));
    if (unit)
        Comparison_Buffer =
            Writer_Format(WRITER_FORMAT_MAX, "%.*f %s %c %.*f %s", decimals, a, unit, sign, decimals, b, unit);
    else
        Comparison_Buffer = Writer_Format(WRITER_FORMAT_MAX, "%.*f %c %.*f", decimals, a, sign, decimals, b);
    if (!name)
        return Comparison_Buffer.c_str();
    const double d = Round_To_Decimals(a - b, decimals);
    bool append = false;
    double governing = a;
    switch (type) {
    case 2: append = d > 0; break;
    case 3:
        append = d < 0;
        governing = b;
        break;
    case 4:
        append = d > 0;
        governing = b;
        break;
    default: append = d < 0; break;
    }
    if (append)
        Comparison_Buffer +=
            Writer_Format(WRITER_FORMAT_MAX, "  ê %s = %.*f %s", name, decimals, governing, Text_Or_Empty(unit));
    return Comparison_Buffer.c_str();
}

int Inside_Markup_Span(const char *text, const char *code, const char *position)
{
    if (!text || !code || !position || position < text)
        return 0;
    const std::string before(text, position - text);
    const size_t open = before.rfind(code);
    if (open == std::string::npos)
        return 0;
    return before.find("╬r", open) == std::string::npos ? 1 : 0;
}

int Inside_Subscript(const char *text, const char *position) { return Inside_Markup_Span(text, "╬\\", position); }
int Inside_Superscript(const char *text, const char *position) { return Inside_Markup_Span(text, "╬/", position); }
int Inside_Underline(const char *text, const char *position) { return Inside_Markup_Span(text, "╬_", position); }
int Inside_Bold(const char *text, const char *position) { return Inside_Markup_Span(text, "╬b", position); }
int Inside_Small(const char *text, const char *position) { return Inside_Markup_Span(text, "╬s", position); }

void Replace_Keeping_Markup(char *text, const char *pattern, const char *replacement, size_t size)
{
    if (!text || !pattern || !*pattern || !replacement || size < 2)
        return;
    // The spans opened again after a replacement, in this order.
    static const char *const REOPENED[] = {"╬\\", "╬/", "╬_", "╬u", "╬b", "╬s"};
    const size_t length = strnlen(text, size);
    const std::string original(text, length);
    const size_t pattern_length = std::strlen(pattern);
    std::string result;
    size_t from = 0;
    for (size_t at; (at = original.find(pattern, from)) != std::string::npos; from = at + pattern_length) {
        result.append(original, from, at - from);
        result += replacement;
        for (const char *code : REOPENED)
            if (Inside_Markup_Span(original.c_str(), code, original.c_str() + at))
                result += code;
    }
    result.append(original, from, std::string::npos);
    Copy_Text_Bounded(text, result.c_str(), size - 1);
}

void Write_Listing_Paragraph(FILE *stream, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Paragraph_Text(Writer_Format_V(WRITER_FORMAT_MAX, format, args));
    va_end(args);
    Write_Paragraph_Text(stream, text);
}

int Write_Tabbed_Text(FILE *stream, double position, const char *text)
{
    Paragraph_Set_Font(Get_Text_Font());
    Paragraph_Set_Tabs(50, nullptr, &position, 1);
    Paragraph_Printf(stream, "%s", Text_Or_Empty(text));
    Paragraph_Clear_Tabs();
    return Paragraph_End(stream);
}

int Write_Tabbed_Printf(FILE *stream, double position, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Writer_Format_V(WRITER_FORMAT_MAX, format, args);
    va_end(args);
    return Write_Tabbed_Text(stream, position, text.c_str());
}

void Write_Marked_Paragraph(FILE *stream, const char *text, int no_marker)
{
    if (!stream) {
        Write_Listing_Paragraph(nullptr, "%s", Text_Or_Empty(text));
        return;
    }
    RBL_reserveSpaceCM(stream, 0.76f);
    Write_Listing_Paragraph(stream, "%s", Text_Or_Empty(text));
    if (no_marker)
        return;
    RBL_setYPositionCM(stream, 1, -0.38f);
    const double left = Get_Left_Margin();
    Set_Left_Margin(stream, Get_Page_Width());
    Write_Listing_Paragraph(stream, "%s", MARKER);
    Set_Left_Margin(stream, left);
}

int Write_Small_Text(FILE *stream, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = One_Line(stream, 3, Writer_Format_V(WRITER_FORMAT_MAX, format, args));
    va_end(args);
    return n;
}

int Write_Small_Text_Always(FILE *stream, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = One_Line(stream, 3, Writer_Format_V(WRITER_FORMAT_MAX, format, args));
    va_end(args);
    return n;
}

int Write_Large_Text(FILE *stream, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = One_Line(stream, 5, Writer_Format_V(WRITER_FORMAT_MAX, format, args));
    va_end(args);
    return n;
}

void Write_Program_Version_Line(FILE *stream, const char *program_name)
{
    const std::string name = Writer_Cut(program_name, 98);
    const Program_Version_Reader reader = Get_Program_Version_Reader();
    const char *version = reader ? reader(name.c_str()) : nullptr;
    std::string text;
    if (version) {
        text = version;
    } else {
        std::string upper = name;
        for (char &c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text = Writer_Format(99, "%s Version: ???", upper.c_str());
    }
    if (text.empty())
        return;
    const double left = Get_Left_Margin();
    Set_Left_Margin(stream, left + Get_Page_Width() + 1.0 - 0.13333 * static_cast<double>(text.size()));
    Write_Small_Text_Always(stream, "%s", text.c_str());
    Set_Left_Margin(stream, left);
}

char *Requirement_Text(const char *name, double value, const char *requirement, double limit, int decimals, char *out,
                       size_t size)
{
    if (!out || size == 0)
        return out;
    std::string text = Value_Comparison(value, limit, decimals);
    if (Requirement_Missed(requirement, Round_To_Decimals(value - limit, decimals)))
        text += Writer_Format(WRITER_FORMAT_MAX, "  ê  %s = %.*f", Text_Or_Empty(name), decimals, limit);
    Copy_Text_Bounded(out, text.c_str(), size);
    return out;
}

int Write_Requirement_Line(FILE *stream, const char *left, double value, const char *requirement, double limit,
                           int decimals, const char *unit, const char *met_text, const char *not_met_text)
{
    const std::string comparison = Value_Comparison(value, limit, decimals);
    const bool met = !Is_Known_Requirement(requirement) ||
                     !Requirement_Missed(requirement, Round_To_Decimals(value - limit, decimals));
    const char *style = met ? "" : "╬b";
    const char *tail = met ? Text_Or_Empty(met_text) : Text_Or_Empty(not_met_text);
    const std::string line = Writer_Format(4 * WRITER_FORMAT_MAX, "%s %s%s╬r %s %s%s", Text_Or_Empty(left), style,
                                           comparison.c_str(), Text_Or_Empty(unit), style, tail);
    const bool marker = !met && not_met_text && *not_met_text;
    Write_Marked_Paragraph(stream, line.c_str(), marker ? 0 : 1);
    return met ? 1 : 0;
}

void Set_Tab_Line_Font(int font) { Tabs.font = font; }
int Get_Tab_Line_Font() { return Tabs.font; }

void Begin_Tab_Lines(int n, const double *positions)
{
    if (n <= 0 || !positions) {
        // Nothing to lay out: the tab lines are off until the next layout.
        Paragraph_Set_Font(Tabs.font);
        Tabs.count = 0;
        Tabs.tab_mode = 0;
        Tabs.restart_pending = 0;
        return;
    }
    Tabs.layout.assign(positions, positions + n);
    if (Tabs.tab_mode) {
        // Lines are active: the open paragraph ends at the next cell, which
        // then starts the new layout (Tab_Cell).
        Tabs.restart_pending = 1;
        return;
    }
    Apply_Tab_Layout();
    Tabs.tab_mode = 1;
    Tabs.restart_pending = 0;
    Tabs.index = 0;
}

void Begin_Tab_Lines_2(double p1, double p2)
{
    Tabs.positions_23[0] = p1;
    Tabs.positions_23[1] = p2;
    Begin_Tab_Lines(2, Tabs.positions_23);
}

void Begin_Tab_Lines_3(double p1, double p2, double p3)
{
    Tabs.positions_23[0] = p1;
    Tabs.positions_23[1] = p2;
    Tabs.positions_23[2] = p3;
    Begin_Tab_Lines(3, Tabs.positions_23);
}

int Tab_Cell_Printf(FILE *stream, const char *format, ...)
{
    if (!Tabs.tab_mode)
        return 0;
    va_list args;
    va_start(args, format);
    const std::string cell = Writer_Format_V(WRITER_FORMAT_MAX, format, args);
    va_end(args);
    return Tab_Cell(stream, cell);
}

int Tab_Row_3(FILE *stream, const char *text1, const char *text2, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string third = Writer_Format_V(WRITER_FORMAT_MAX, format, args);
    va_end(args);
    Tab_Cell(stream, Text_Or_Empty(text1));
    Tab_Cell(stream, Text_Or_Empty(text2));
    return Tab_Cell(stream, third);
}

void Tab_Comparison_Row(FILE *stream, const char *text1, const char *text2, const char *format_a, double a, int sign,
                        const char *format_b, double b)
{
    const std::string cell = Writer_Cut((Writer_Format(WRITER_FORMAT_MAX, format_a, a) + " " + Sign_Byte(sign) + " " +
                                         Writer_Format(WRITER_FORMAT_MAX, format_b, b))
                                            .c_str(),
                                        199);
    Tab_Row_3(stream, text1, text2, "%s", cell.c_str());
}

void Tab_Comparison_Row_Marked(FILE *stream, const char *text1, const char *text2, const char *format_a, double a,
                               int sign, const char *format_b, double b, int fulfilled, const char *note)
{
    if (fulfilled) {
        Tab_Comparison_Row(stream, text1, text2, format_a, a, sign, format_b, b);
        return;
    }
    const std::string cell =
        Writer_Cut(("╬b" + Writer_Format(WRITER_FORMAT_MAX, format_a, a) + "╬b " + Sign_Byte(sign) + " ╬b" +
                    Writer_Format(WRITER_FORMAT_MAX, format_b, b) + "╬b  " + Text_Or_Empty(note))
                       .c_str(),
                   199);
    Tab_Row_3(stream, text1, text2, "%s", cell.c_str());
    Paragraph_Add_Space(-0.38);
    const double former = Paragraph_Get_Pair_First();
    Paragraph_Set_Pair_First(Get_Page_Width());
    Paragraph_Printf(stream, "%s\n", MARKER);
    Paragraph_Set_Pair_First(former);
}

void Add_Line_Space(double n) { Paragraph_Add_Space(0.38 * n); }

int End_Tab_Lines(FILE *stream)
{
    const int r = Paragraph_End(stream);
    Clear_Tab_State();
    return r;
}

void Reset_Value_Lines_For_Tests()
{
    Comparison_Buffer.clear();
    Tabs = Tab_Line_State();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("listing", Reset_Value_Lines_For_Tests);
