// Pictures, legend, literature, notes register and inline rules of the
// listing-writer library (see registers.h).
#include "listing/registers.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "common/output.h"
#include "common/text_utils.h"
#include "listing/layout_state.h"
#include "listing/listing_format.h"
#include "listing/paragraph.h"
#include "listing/plot_shapes.h"
#include "listing/plot_state.h"
#include "listing/table_writer.h"
#include "listing/value_lines.h"
#include "listing/writer_internal.h"
#include "platform/widget_library.h"

namespace {

// Slot sizes of the registers (characters, without the terminator).
const size_t FOLDER_MAX = 99;
const size_t SYMBOL_MAX = 25;
const size_t MEANING_MAX = 200;
const size_t LINE_MAX = 235;
const size_t LITERATURE_MAX = 200;
const size_t NOTE_MAX = 299;

struct Legend_Entry {
    std::string symbol, meaning, line;
};

struct Note_Category {
    int open = 0;
    int layout = 1;
    int width = 0;
    std::vector<std::string> entries;
};

struct Registers {
    std::string picture_folder;
    std::vector<Legend_Entry> legend;
    size_t saved_legend_count = 0;
    std::vector<std::string> literature;
    bool notes_created = false;
    Note_Category notes[NOTE_CATEGORIES];
    double note_positions[3] = {0, 50, -1};
};
Registers R;

Note_Category *Category(int c) { return c >= 0 && c < NOTE_CATEGORIES ? &R.notes[c] : nullptr; }

void Write_Picture_Head(FILE *stream, double width, double height)
{
    File_Printf(stream, "\n%s\n 0 0 0\n 0 0 0\n", RBL_SHOWGRAFIC);
    File_Printf(stream, "%d\n", RBL_GRAPHIC_WINDOW_ONLY);
    File_Printf(stream, "0 %.1lf 0 %.1lf\n", width, height);
}

bool Blank_Only(const std::string &text) { return text.find_first_not_of(' ') == std::string::npos; }

// The entries of the category in one of the five forms, then closed.
void Write_Note_Entries(int c, int form, FILE *stream)
{
    Note_Category *cat = Category(c);
    if (!cat || !cat->open)
        return;
    if (cat->layout == 2 || cat->layout == 3) {
        if (cat->layout == 2)
            Begin_Tab_Lines_2(R.note_positions[0], R.note_positions[1]);
        else
            Begin_Tab_Lines_3(R.note_positions[0], R.note_positions[1], R.note_positions[2]);
        for (const std::string &e : cat->entries) {
            if (Blank_Only(e))
                Paragraph_Add_Space(0.19);
            else
                Tab_Cell_Printf(stream, "%s", e.c_str());
        }
        End_Tab_Lines(stream);
        cat->layout = 1;
        cat->open = 0;
        return;
    }
    if (form != 4)
        File_Printf(stream, "%s\n 0 0 0\n 0 0 -1 -1\n", RBL_SHOWTABLE);
    for (size_t i = 0; i < cat->entries.size(); i++) {
        const std::string &e = cat->entries[i];
        const bool continuation = !e.empty() && e[0] == '+';
        const char *text = continuation ? e.c_str() + 1 : e.c_str();
        if (form == 4) {
            if (!continuation)
                Write_Small_Text(stream, "%s", text);
            continue;
        }
        if (Blank_Only(e)) {
            File_Printf(stream, " \n");
            continue;
        }
        switch (form) {
        case 1: File_Printf(stream, continuation ? "   %s\n" : " ╬/o╬r %s\n", text); break;
        case 2:
            if (continuation)
                File_Printf(stream, "    %s\n", text);
            else
                File_Printf(stream, " %2d %s\n", static_cast<int>(i), text);
            break;
        case 3: File_Printf(stream, continuation ? "     %s !\n" : " >>> %s !\n", text); break;
        default: File_Printf(stream, " %s\n", text); break;
        }
    }
    if (form != 4)
        RBL_Write_Table_End(stream);
    cat->open = 0;
}

void List_Notes(FILE *stream, int c, double width, bool small)
{
    Note_Category *cat = Category(c);
    if (!stream || !cat || !cat->open)
        return;
    const double line = small ? 0.286 : 0.38;
    const int n = static_cast<int>(cat->entries.size());
    // A line of the box holds one entry per column; a last line that is not
    // full still needs its room.
    const int columns = std::clamp(cat->layout, 1, 3);
    const double height = ((n + columns - 1) / columns + 0.8) * line;
    if (width < 0)
        width = cat->width * 0.18;
    RBL_reserveSpaceCM(stream, static_cast<float>(height + 0.5));
    const int slot = Store_Y_Position(stream);
    Begin_Listing_Graphic_Uniform(stream, 0, 0, width, height, 1, 0, nullptr);
    Plot_Rectangle(0, 0, width, height);
    File_Printf(stream, " %d\n", RBL_ITEMS_END);
    if (slot >= 0)
        Restore_Y_Position(stream, slot);
    RBL_setYPositionCM(stream, 1, 0.19f);
    const double left = Get_Left_Margin();
    Set_Left_Margin(stream, left + 0.3);
    Write_Note_Entries(c, small ? 4 : 0, stream);
    Set_Left_Margin(stream, left);
}

std::string Rule_Pair(double f1, double f2) { return Writer_Format(80, " ╬{╬L 0 -1 -1 %f %f }", f1, f2); }

int Box_Pattern(int coloured, int pattern)
{
    if (pattern > 64)
        pattern = 0;
    return coloured ? pattern + 0xF00 : pattern;
}

}  // namespace

void Set_Picture_Folder(const char *folder) { R.picture_folder = Writer_Cut(folder, FOLDER_MAX); }

void Write_Picture(FILE *stream, double width, double height, const char *name)
{
    if (!stream)
        return;
    Write_Picture_Head(stream, width, height);
    File_Printf(stream, " %d 0 %.1lf %%FONT%%\\%s%s\n", RBL_ITEM_PICTURE, height,
                RBL_Clean_Quoted_Text(R.picture_folder.c_str()).c_str(), RBL_Clean_Quoted_Text(name).c_str());
    File_Printf(stream, "%d\n", RBL_ITEMS_END);
    RBL_setYPositionCM(stream, 1, -0.3f);
}

void Write_Framed_Picture(FILE *stream, double width, double height, const char *name)
{
    if (!stream)
        return;
    Write_Picture_Head(stream, width, height);
    File_Printf(stream, " %d 0 %.1lf %%FONT%%\\%s\n", RBL_ITEM_PICTURE, height, RBL_Clean_Quoted_Text(name).c_str());
    const double frame[4][4] = {
        {0, 0, 0, height}, {0, height, width, height}, {width, height, width, 0}, {width, 0, 0, 0}};
    for (const auto &f : frame)
        File_Printf(stream, " %d  %lf %lf %lf %lf\n", RBL_ITEM_LINE, f[0], f[1], f[2], f[3]);
    File_Printf(stream, "%d\n", RBL_ITEMS_END);
    RBL_setYPositionCM(stream, 1, -0.3f);
}

void Clear_Legend()
{
    R.legend.clear();
    R.saved_legend_count = 0;
}
int Legend_Count() { return static_cast<int>(R.legend.size()); }
void Save_Legend_Count() { R.saved_legend_count = R.legend.size(); }
void Restore_Legend_Count()
{
    if (R.legend.size() > R.saved_legend_count)
        R.legend.resize(R.saved_legend_count);
}

int Add_Legend(const char *symbol, const char *meaning)
{
    Legend_Entry e;
    e.symbol = Writer_Cut(symbol ? symbol : "", SYMBOL_MAX);
    e.meaning = Writer_Cut(meaning ? meaning : "", MEANING_MAX);
    for (const Legend_Entry &other : R.legend)
        if (other.symbol == e.symbol)
            return 0;
    if (R.legend.size() >= static_cast<size_t>(LEGEND_CAPACITY))
        return -1;
    // Symbol and meaning are arguments of the fixed line form: a '%' in
    // either is a character of the text.
    e.line = Writer_Format(LINE_MAX, "%s╬r - %s╬r", e.symbol.c_str(), e.meaning.c_str());
    R.legend.push_back(e);
    return static_cast<int>(R.legend.back().line.size());
}

int Add_Legend_Int(const char *symbol_format, const char *meaning, int value)
{
    return Add_Legend(Writer_Format(SYMBOL_MAX, symbol_format, value).c_str(), meaning);
}

int Add_Legend_Reference(const char *symbol, const char *reference_format, const char *literature)
{
    const int number = Literature_Number(literature);
    return Add_Legend(symbol, Writer_Format(MEANING_MAX, reference_format, number).c_str());
}

int Add_Legend_Int_Reference(const char *symbol_format, const char *reference_format, int value, const char *literature)
{
    const int number = Literature_Number(literature);
    return Add_Legend(Writer_Format(SYMBOL_MAX, symbol_format, value).c_str(),
                      Writer_Format(MEANING_MAX, reference_format, number).c_str());
}

void Drop_Legend_Entries(int n)
{
    const int count = std::max(Legend_Count() - std::max(n, 0), 0);
    R.legend.resize(count);
}

const char *Legend_Line(int i) { return i >= 0 && i < Legend_Count() ? R.legend[i].line.c_str() : ""; }

void List_Legend(FILE *stream, int mode)
{
    if (R.legend.empty())
        return;
    if (mode == 1) {
        int m = 0;
        for (const Legend_Entry &e : R.legend)
            m = std::max(m, Printed_Width(e.symbol.c_str()));
        m += 1;
        Set_Tab_Line_Font(3);
        Begin_Tab_Lines_2(0, m);
        for (const Legend_Entry &e : R.legend) {
            Tab_Cell_Printf(stream, "%s", e.symbol.c_str());
            Tab_Cell_Printf(stream, "%s", e.meaning.c_str());
        }
        End_Tab_Lines(stream);
        return;
    }
    const double page = Get_Page_Width();
    const int w = page > 0 ? static_cast<int>(std::lround((page - Get_Left_Margin()) * 160 / page)) : 160;
    std::vector<std::string> lines;
    std::string line;
    int running = 0;
    for (const Legend_Entry &e : R.legend) {
        const int length = static_cast<int>(e.line.size()) + 4;
        if (!line.empty() && running + length > w) {
            lines.push_back(line);
            line.clear();
            running = 0;
        }
        line += e.line + "     ";
        running += length;
    }
    lines.push_back(line);
    for (std::string &l : lines) {
        l.erase(l.size() - std::min<size_t>(3, l.size()));
        Write_Small_Text(stream, "%s", l.c_str());
        RBL_setYPositionCM(stream, 1, 0.4f);
    }
}

void List_Legend_Flowing(FILE *stream) { List_Legend(stream, 0); }
void List_Legend_Table(FILE *stream) { List_Legend(stream, 1); }

void Clear_Literature() { R.literature.clear(); }
int Literature_Count() { return static_cast<int>(R.literature.size()); }

int Literature_Number(const char *text)
{
    const std::string t = Writer_Cut(text ? text : "", LITERATURE_MAX);
    for (size_t i = 0; i < R.literature.size(); i++)
        if (R.literature[i] == t)
            return static_cast<int>(i) + 1;
    if (R.literature.size() >= static_cast<size_t>(LITERATURE_CAPACITY))
        return 0;
    R.literature.push_back(t);
    return static_cast<int>(R.literature.size());
}

void List_Literature(FILE *stream)
{
    const int n = Literature_Count();
    if (!stream || n == 0)
        return;
    RBL_reserveSpaceCM(stream, static_cast<float>((n + 3) * 0.286));
    File_Printf(stream, "%s\n 0 1 0\n Literatur und Normen:\n", RBL_SHOWTABLE);
    RBL_Write_Caption_Table_End(stream);
    RBL_setYPositionCM(stream, 1, -0.8f);
    RBL_setConvertionFlags(stream, 1);
    File_Printf(stream, "%s\n 0 0 %d\n", RBL_SHOWTABLE, n);
    for (int i = 0; i < n; i++)
        File_Printf(stream, "  [%d] %s\n", i + 1, R.literature[i].c_str());
    RBL_Write_Caption_Table_End(stream);
    RBL_setConvertionFlags(stream, 0);
}

void Open_Note_Category(int c)
{
    R.notes_created = true;
    Note_Category *cat = Category(c);
    if (!cat)
        return;
    cat->open = 1;
    cat->entries.clear();
    cat->width = 0;
}

void Open_Note_Category_2(int c, double p1, double p2)
{
    Open_Note_Category(c);
    if (Note_Category *cat = Category(c)) {
        cat->layout = 2;
        R.note_positions[0] = p1;
        R.note_positions[1] = p2;
    }
}

void Open_Note_Category_3(int c, double p1, double p2, double p3)
{
    Open_Note_Category(c);
    if (Note_Category *cat = Category(c)) {
        cat->layout = 3;
        R.note_positions[0] = p1;
        R.note_positions[1] = p2;
        R.note_positions[2] = p3;
    }
}

int Note_Category_Open(int c)
{
    const Note_Category *cat = Category(c);
    return cat ? cat->open : 0;
}

int Note_Count(int c)
{
    const Note_Category *cat = Category(c);
    return cat ? static_cast<int>(cat->entries.size()) : 0;
}

const char *Note_Text(int c, int k)
{
    const Note_Category *cat = Category(c);
    if (!cat || k < 0 || k >= static_cast<int>(cat->entries.size()))
        return "?????";
    return cat->entries[k].c_str();
}

void Add_Note(int c, const char *format, ...)
{
    Note_Category *cat = Category(c);
    if (!R.notes_created || !cat || !cat->open || cat->entries.size() >= static_cast<size_t>(NOTES_PER_CATEGORY))
        return;
    if (!format || Blank_Only(Writer_Cut(format, 99))) {
        cat->width++;
        return;
    }
    va_list args;
    va_start(args, format);
    std::string note = Writer_Format_V(NOTE_MAX, format, args);
    va_end(args);
    const int position = static_cast<int>(cat->entries.size());
    const int printed = Printed_Width(note.c_str());
    cat->entries.push_back(std::move(note));
    if (cat->layout == 2) {
        if (position % 2 == 1)
            cat->width = std::max(cat->width, printed + static_cast<int>(R.note_positions[1]));
    } else if (cat->layout == 3) {
        if (position % 3 == 2)
            cat->width = std::max(cat->width, printed + static_cast<int>(R.note_positions[2]));
    } else {
        cat->width = std::max(cat->width, printed);
    }
}

int Drop_Notes(int c, int n)
{
    Note_Category *cat = Category(c);
    if (!cat)
        return 0;
    const size_t drop = std::min(static_cast<size_t>(std::max(n, 0)), cat->entries.size());
    cat->entries.resize(cat->entries.size() - drop);
    return static_cast<int>(cat->entries.size());
}

void List_Note_Category(FILE *stream, int c, double width) { List_Notes(stream, c, width, false); }
void List_Note_Category_Small(FILE *stream, int c, double width) { List_Notes(stream, c, width, true); }

void Rule_Markup(FILE *stream, double a, double b, double f1, double f2)
{
    File_Printf(stream, " ╬{╬L 0 %f %f %f %f } ", a, b, RBL_Clamp_Fraction(f1), RBL_Clamp_Fraction(f2));
}

void Full_Rule_Markup(FILE *stream, double f)
{
    const double c = RBL_Clamp_Fraction(f);
    File_Printf(stream, "%s", Rule_Pair(c, c).c_str());
}

void Double_Rule_Markup(FILE *stream, double f)
{
    const double c = RBL_Clamp_Fraction(f);
    File_Printf(stream, "%s %s ", Rule_Pair(c - 0.1, c - 0.1).c_str(), Rule_Pair(c + 0.1, c + 0.1).c_str());
}

void Box_Markup(FILE *stream, int coloured, int pattern, double a, double b, double f1, double f2)
{
    const double c1 = RBL_Clamp_Fraction(f1), c2 = RBL_Clamp_Fraction(f2);
    File_Printf(stream, " ╬{╬R %d %f %f %f %f } ", Box_Pattern(coloured, pattern), a, b, std::min(c1, c2),
                std::max(c1, c2));
}

void Box_Markup_Default(FILE *stream, int coloured, int pattern)
{
    File_Printf(stream, " ╬{╬R %d -1 -1 -1 -1} ", Box_Pattern(coloured, pattern));
}

void Reset_Registers_For_Tests() { R = Registers(); }

#include "platform/module_reset.h"
WALL_MODULE_RESET("listing", Reset_Registers_For_Tests);
