// The widget library of the headless layer: the layout calls, each one
// directive line in the listing, and the results-table viewer, which reads
// a "#SHOWTABLE" block back and shows it as text on standard error.
#include "platform/widget_library.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/listing_words.h"

namespace {

const RBL_Table_Colours default_colours = {{15, 7, 0, 8, 7, 1, 4, 0}};
RBL_Table_Colours colours = default_colours;

// Lengths in the C locale whatever the program's locale is.
std::string Cm(float value)
{
    char digits[64];
    auto r = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value), std::chars_format::fixed, 4);
    if (r.ec != std::errc())
        return "0.0000";
    return std::string(digits, r.ptr);
}

std::string Hex(int flags)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(flags));
    return text;
}

int Directive(FILE *stream, const std::string &line)
{
    if (!stream)
        return -1;
    return std::fputs(line.c_str(), stream) < 0 || std::fputc('\n', stream) == EOF ? -1 : 0;
}

const size_t line_limit = 1 << 20;

// One line of any length (kept up to line_limit); false at the end of the
// file before any character.
bool Read_Line(FILE *stream, std::string *line)
{
    line->clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(stream)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (line->size() < line_limit)
            *line += static_cast<char>(c);
    }
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    return any;
}

bool Starts_With(const std::string &line, const char *word) { return line.compare(0, std::strlen(word), word) == 0; }

// Whole-number fields of a parameter line; false when fewer than n can be
// read or one lies outside 0..10000 (a damaged block, not a big table).
bool Read_Counts(const std::string &line, int *values, int n, bool first_two_only)
{
    const char *p = line.c_str();
    for (int i = 0; i < n; i++) {
        char *end = nullptr;
        long v = std::strtol(p, &end, 10);
        if (end == p)
            return false;
        bool checked = !first_two_only || i < 2;
        if (checked && (v < 0 || v > 10000))
            return false;
        values[i] = static_cast<int>(v);
        p = end;
    }
    return true;
}

// Inline markup out: 0xCE with its code letter; 0xCE '{' up to '}'.
std::string Strip_Markup(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c != static_cast<unsigned char>(RBL_MARKUP)) {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == RBL_CODE_OBJECT) {
            size_t close = text.find(RBL_OBJECT_END, i + 2);
            i = close == std::string::npos ? text.size() : close;
        } else {
            i++;   // the code letter
        }
    }
    return out;
}

}  // namespace

int RBL_setFlags(FILE *stream, int flags)
{
    return Directive(stream, std::string(RBL_LAYOUT_SET_FLAGS) + " " + Hex(flags));
}

int RBL_setLayout(FILE *stream, int layout)
{
    return Directive(stream, std::string(RBL_LAYOUT_SET_LAYOUT) + " " + Hex(layout));
}

int RBL_setConvertionFlags(FILE *stream, int flags)
{
    return Directive(stream, std::string(RBL_LAYOUT_SET_CONVERTION_FLAGS) + " " + Hex(flags));
}

int RBL_setMarginsCM(FILE *stream, int mode, float left, float right)
{
    return Directive(stream,
                     std::string(RBL_LAYOUT_SET_MARGINS_CM) + " " + Hex(mode) + " " + Cm(left) + " " + Cm(right));
}

int RBL_setMarginsChar(FILE *stream, int mode, float factor, int left_columns, int spare, int right_columns)
{
    return Directive(stream, std::string(RBL_LAYOUT_SET_MARGINS_CHAR) + " " + Hex(mode) + " " + Cm(factor) + " " +
                                 std::to_string(left_columns) + " " + std::to_string(spare) + " " +
                                 std::to_string(right_columns));
}

int RBL_setYPositionCM(FILE *stream, int mode, float cm)
{
    return Directive(stream, std::string(RBL_LAYOUT_SET_Y_POSITION_CM) + " " + std::to_string(mode) + " " + Cm(cm));
}

int RBL_reserveSpaceCM(FILE *stream, float cm)
{
    return Directive(stream, std::string(RBL_LAYOUT_RESERVE_SPACE_CM) + " " + Cm(cm));
}

int RBL_storeYPosition(FILE *stream, int slot)
{
    return Directive(stream, std::string(RBL_LAYOUT_STORE_Y_POSITION) + " " + std::to_string(slot));
}

int RBL_restoreYPosition(FILE *stream, int slot)
{
    return Directive(stream, std::string(RBL_LAYOUT_RESTORE_Y_POSITION) + " " + std::to_string(slot));
}

int RBL_pushMargins(FILE *stream) { return Directive(stream, RBL_LAYOUT_PUSH_MARGINS); }

int RBL_popMargins(FILE *stream, int flags)
{
    return Directive(stream, std::string(RBL_LAYOUT_POP_MARGINS) + " " + Hex(flags));
}

int RBL_resetMaxMargin(FILE *stream) { return Directive(stream, RBL_LAYOUT_RESET_MAX_MARGIN); }

int RBL_setBookmark(FILE *stream, int kind, const char *text)
{
    std::string line = std::string(RBL_LAYOUT_SET_BOOKMARK) + " " + std::to_string(kind);
    if (text) {
        std::string t = text;
        for (char &c : t)
            if (c == '\n' || c == '\r')
                c = ' ';
        line += " «" + t + "»";
    }
    return Directive(stream, line);
}

int getRBLTableColours(RBL_Table_Colours *out)
{
    if (!out)
        return 0;
    *out = colours;
    return 1;
}

int setRBLTableColours(const RBL_Table_Colours *in)
{
    if (!in)
        return 0;
    colours = *in;
    return 1;
}

RBL_Table *readRBLTableFromFILE(FILE *stream)
{
    if (!stream)
        return nullptr;
    std::string line;
    for (;;) {
        // Find the block.
        bool found = false;
        while (Read_Line(stream, &line))
            if (Starts_With(line, RBL_SHOWTABLE)) {
                found = true;
                break;
            }
        if (!found)
            return nullptr;

        auto *table = new RBL_Table;
        int counts[3];
        if (!Read_Line(stream, &line) || !Read_Counts(line, counts, 3, false)) {
            delete table;
            continue;   // damaged: look for the next block
        }
        std::memcpy(table->caption_counts, counts, sizeof counts);
        bool cut = false;      // ended by the file or the next block
        bool damaged = false;
        long restart = -1;     // where the next block begins, when known

        // Lines of the block up to "#END_OF_TEXT"; false when cut short.
        auto next_line = [&](std::string *l) {
            long here = std::ftell(stream);
            if (!Read_Line(stream, l)) {
                cut = true;
                return false;
            }
            if (Starts_With(*l, RBL_END_OF_TEXT)) {
                table->complete = 1;
                return false;
            }
            if (Starts_With(*l, RBL_SHOWTABLE)) {
                cut = true;
                restart = here;
                return false;
            }
            return true;
        };

        int captions = counts[0] + counts[1] + counts[2];
        for (int i = 0; i < captions && next_line(&line); i++)
            table->captions.push_back(line);
        if (static_cast<int>(table->captions.size()) == captions && next_line(&line)) {
            int head[5] = {0, 0, 0, 0, 0};
            int fields = Read_Counts(line, head, 5, true) ? 5 : Read_Counts(line, head, 4, true) ? 4 : 0;
            if (fields == 0 || (fields == 5 && head[4] > 10000) || head[4] < 0) {
                damaged = true;
            } else {
                table->head_lines = head[0];
                table->unit_lines = head[1];
                if (fields == 5 && head[4] > 0 && next_line(&line)) {
                    const char *p = line.c_str();
                    for (int i = 0; i < head[4]; i++) {
                        char *end = nullptr;
                        double v = std::strtod(p, &end);
                        if (end == p)
                            break;
                        table->tabs.push_back(v);
                        p = end;
                    }
                }
                if (!table->complete && !cut) {
                    int head_count = table->head_lines + table->unit_lines;
                    while (next_line(&line)) {
                        if (static_cast<int>(table->head.size()) < head_count)
                            table->head.push_back(line);
                        else
                            table->body.push_back(line);
                    }
                }
            }
        }
        if (restart >= 0)
            std::fseek(stream, restart, SEEK_SET);
        if (damaged) {
            delete table;
            continue;
        }
        return table;
    }
}

int RBLTablePropSheet(const char *title, int, RBL_Table *table, RBL_Table_Sheet_Params *)
{
    if (!table)
        return 1;
    std::fprintf(stderr, "+== %s\n", title ? title : "");
    std::string text = RBL_Table_Render(table);
    std::fputs(text.c_str(), stderr);
    std::fprintf(stderr, "+==\n");
    return 0;
}

void deleteRBLTable(RBL_Table *table) { delete table; }

std::string RBL_Table_Render(const RBL_Table *table)
{
    if (!table)
        return std::string();
    size_t widest = 0;
    auto measure = [&](const std::vector<std::string> &lines) {
        for (const std::string &l : lines)
            widest = std::max(widest, Strip_Markup(l).size());
    };
    measure(table->captions);
    measure(table->head);
    measure(table->body);
    std::string out;
    for (const std::string &l : table->captions)
        out += Strip_Markup(l) + "\n";
    for (const std::string &l : table->head)
        out += Strip_Markup(l) + "\n";
    if (!table->head.empty())
        out += std::string(widest, '-') + "\n";
    for (const std::string &l : table->body)
        out += Strip_Markup(l) + "\n";
    if (!table->complete)
        out += "(table cut short)\n";
    return out;
}

void Tree_View_Reset();   // platform/tree_view.cpp

void Widget_Reset()
{
    colours = default_colours;
    Tree_View_Reset();
}

int MT_String_Length(const char *text)
{
    if (!text)
        return 0;
    int n = 0;
    for (const char *p = text; *p; p++) {
        if (*p != RBL_MARKUP) {
            n++;
            continue;
        }
        if (!p[1])
            break;
        if (p[1] == RBL_CODE_OBJECT) {
            const char *end = std::strchr(p + 2, RBL_OBJECT_END);
            if (!end)
                break;
            p = end;
        } else {
            p++;
        }
    }
    return n;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Widget_Reset);
