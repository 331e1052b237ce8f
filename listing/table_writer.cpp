// The table writer of the listing-writer library (see table_writer.h).
#include "listing/table_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "common/message_hook.h"
#include "common/output.h"
#include "common/rounding.h"
#include "common/text_utils.h"
#include "listing/layout_state.h"
#include "listing/value_lines.h"
#include "listing/writer_internal.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

namespace {

enum Column_Kind { KIND_TEXT, KIND_CHAR, KIND_BARS, KIND_ROW_NUMBER, KIND_NUMBER };

Column_Kind Kind_Of(const char *kind)
{
    if (!kind)
        return KIND_NUMBER;
    if (std::strncmp(kind, "TXT", 3) == 0)
        return KIND_TEXT;
    if (std::strcmp(kind, "CHAR") == 0)
        return KIND_CHAR;
    if (std::strncmp(kind, "GEW", 3) == 0)
        return KIND_BARS;
    if (std::strcmp(kind, "ZZ") == 0)
        return KIND_ROW_NUMBER;
    return KIND_NUMBER;
}

// The table writer's own bar diameters in mm, by the index of a chosen-bars
// row (the reinforced-concrete library's list, 10 mm included).
const double BAR_DIAMETERS_MM[] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};

// The special values of number cells and their texts; "pad" texts get a
// blank after them before they are right-aligned.
struct Special_Value {
    double value;
    const char *text;
    bool pad;
};
const Special_Value SPECIAL_VALUES[] = {
    {TABLE_MINUS_INFINITY, "-∞ ", true},  {TABLE_PLUS_INFINITY, " ∞ ", true},
    {TABLE_NOT_DETERMINED, "n.e.", true}, {TABLE_BLANK, " ", true},
    {TABLE_AUTO, "auto", false},          {TABLE_DASHES, "---", false},
};

const Special_Value *Special_Of(double v)
{
    for (const Special_Value &s : SPECIAL_VALUES)
        if (Round_To_Decimals(v - s.value, 2) == 0)
            return &s;
    return nullptr;
}

// Not-determined, auto, blank and dashes: skipped by the extremes.
bool Skipped_By_Extremes(double v)
{
    const Special_Value *s = Special_Of(v);
    return s && s->value != TABLE_MINUS_INFINITY && s->value != TABLE_PLUS_INFINITY;
}

struct Footnote_Entry {
    int number;
    char key[10];
    char text[200];
    int uses;
};

struct Table_Writer_State {
    int column_capacity = 0;
    int row_threshold = 100;
    std::vector<Footnote_Entry> footnotes;
    const std::vector<int> *half_rule = nullptr;
    int key_column = -1;
};
Table_Writer_State Writer;

Footnote_Entry *Footnote_Of(int number)
{
    for (Footnote_Entry &e : Writer.footnotes)
        if (e.number == number)
            return &e;
    return nullptr;
}

int Longest_Footnote_Key()
{
    int n = 0;
    for (const Footnote_Entry &e : Writer.footnotes)
        n = std::max(n, Printed_Width(e.key));
    return n;
}

// The text padded with blanks to the printed width.
std::string Pad_To(std::string text, int width)
{
    const int printed = Printed_Width(text.c_str());
    if (printed < width)
        text.append(width - printed, ' ');
    return text;
}

std::string Blanks(int n) { return std::string(std::max(n, 0), ' '); }

int Round_Half_Away(double x) { return static_cast<int>(std::lround(x)); }

// One column's values, gathered into contiguous arrays for the table.
struct Column_Data {
    Column_Kind kind;
    std::string unit;
    int slot = 0;
    std::vector<double> numbers;
    std::vector<char> texts;
    std::vector<char> chars;
    std::vector<Chosen_Bars_Record> bars;
    const void *values = nullptr;
    int width = 0;
    std::vector<int> underline_rows, bold_rows;
    double sum = TABLE_DASHES;
};

const unsigned char *Row_Address(const Table_Column_Record &c, int row, size_t contiguous)
{
    const size_t step = c.stride > 0 ? static_cast<size_t>(c.stride) : contiguous;
    return static_cast<const unsigned char *>(c.values) + step * static_cast<size_t>(row);
}

Column_Data Gather(const Table_Column_Record &c, int rows)
{
    Column_Data d;
    d.kind = Kind_Of(c.kind);
    if (d.kind == KIND_TEXT || d.kind == KIND_BARS)
        d.unit = std::strlen(c.kind) > 4 ? c.kind + 4 : "";
    else if (d.kind == KIND_NUMBER)
        d.unit = c.kind;
    switch (d.kind) {
    case KIND_NUMBER:
        d.numbers.assign(rows, TABLE_BLANK);
        if (c.values)
            for (int i = 0; i < rows; i++)
                std::memcpy(&d.numbers[i], Row_Address(c, i, sizeof(double)), sizeof(double));
        d.values = d.numbers.data();
        break;
    case KIND_TEXT:
        d.slot = std::max(std::max(c.width, c.decimals), 1);
        d.texts.assign(static_cast<size_t>(rows) * d.slot, '\0');
        if (c.values)
            for (int i = 0; i < rows; i++) {
                const char *t = reinterpret_cast<const char *>(Row_Address(c, i, d.slot));
                std::memcpy(&d.texts[static_cast<size_t>(i) * d.slot], t, strnlen(t, d.slot - 1));
            }
        d.values = d.texts.data();
        break;
    case KIND_CHAR:
        d.chars.assign(rows, ' ');
        if (c.values)
            for (int i = 0; i < rows; i++)
                d.chars[i] = *reinterpret_cast<const char *>(Row_Address(c, i, 1));
        d.values = d.chars.data();
        break;
    case KIND_BARS:
        d.bars.assign(rows, Chosen_Bars_Record{0, 0, 0});
        if (c.values)
            for (int i = 0; i < rows; i++)
                std::memcpy(&d.bars[i], Row_Address(c, i, sizeof(Chosen_Bars_Record)), sizeof(Chosen_Bars_Record));
        d.values = d.bars.data();
        break;
    case KIND_ROW_NUMBER: break;
    }
    return d;
}

// The rows of the extremes that a mark code asks for.
std::vector<int> Marked_Rows(int code, const Column_Data &d, const std::vector<int> &selected)
{
    std::vector<int> modes;
    switch (code) {
    case 0: break;
    case -1: modes = {1}; break;
    case 2: modes = {2}; break;
    case -2: modes = {3}; break;
    case 3: modes = {2, 3}; break;
    default: modes = {0}; break;
    }
    std::vector<int> rows;
    for (int mode : modes)
        rows.push_back(Extreme_Row(mode, static_cast<int>(d.numbers.size()), d.numbers.data(), selected.data()));
    return rows;
}

bool Contains(const std::vector<int> &rows, int row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }

int Sign_At(double v, int decimals)
{
    const double r = Round_To_Decimals(v, decimals);
    return r > 0 ? 1 : r < 0 ? -1 : 0;
}

// Step 3 of the table: the rows shown (one mark per row).
std::vector<int> Select_Rows(const Table_Column_Record *columns, const std::vector<Column_Data> &data, int rows,
                             const int *visibility, int flags)
{
    std::vector<int> selected(rows, 1);
    if (flags & (TABLE_CHARACTERISTIC_ROWS | TABLE_EXTREME_ROWS)) {
        selected.assign(rows, 0);
        const int key = Writer.key_column;
        const bool key_numeric = key >= 0 && key < static_cast<int>(data.size()) && data[key].kind == KIND_NUMBER;
        for (size_t k = 0; k < data.size(); k++) {
            const Column_Data &d = data[k];
            if (d.kind != KIND_NUMBER)
                continue;
            const std::vector<double> &v = d.numbers;
            int largest = 0, smallest = 0;
            for (int i = 1; i < rows; i++) {
                if (v[i] > v[largest])
                    largest = i;
                if (v[i] < v[smallest])
                    smallest = i;
            }
            selected[largest] = selected[smallest] = 1;
            if (!(flags & TABLE_CHARACTERISTIC_ROWS))
                continue;
            selected[0] = selected[rows - 1] = 1;
            const int dec = columns[k].decimals;
            for (int m = 0; m + 2 < rows; m++) {
                const int s1 = Sign_At(v[m + 1] - v[m], dec), s2 = Sign_At(v[m + 2] - v[m + 1], dec);
                if (s1 != 0 && s2 != 0 && s1 != s2)
                    selected[m + 1] = 1;
                const int a = Sign_At(v[m], dec), b = Sign_At(v[m + 1], dec);
                if (a != 0 && b != 0 && a != b)
                    selected[m] = selected[m + 1] = 1;
                if (key_numeric && static_cast<int>(k) != key) {
                    const std::vector<double> &kv = data[key].numbers;
                    if (Sign_At(kv[m + 1] - kv[m], columns[key].decimals) == 0 && Sign_At(v[m + 1] - v[m], dec) != 0)
                        selected[m] = selected[m + 1] = 1;
                }
            }
        }
    }
    if (visibility)
        for (int i = 0; i < rows; i++)
            if (!visibility[i])
                selected[i] = 0;
    return selected;
}

// A title or unit placed in its column field of width + 1 characters.
std::string Place_Title(const char *title, int width, int decimals, bool numeric)
{
    std::string text = title ? title : "";
    const int field = width + 1;
    if (!text.empty() && text[0] == '-') {
        text.erase(0, 1);
        return Pad_To(" " + text, field);
    }
    if (!text.empty() && text[0] == '+') {
        text.erase(0, 1);
        return Pad_To(Blanks(field - Printed_Width(text.c_str())) + text, field);
    }
    const int length = Printed_Width(text.c_str());
    int lead = 1 + Round_Half_Away((width - length) / 2.0);
    if (numeric && decimals > 0)
        lead = std::max(lead, 1 + width - decimals - length);
    lead = std::clamp(lead, 0, std::max(field - length, 0));
    return Pad_To(Blanks(lead) + text, field);
}

// Step 9: the cell of the table-wide largest or smallest value.
struct Table_Extreme {
    int column = -1, row = -1;
};

void Find_Table_Extremes(int code, int columns, const std::vector<Column_Data> &data, const std::vector<int> &selected,
                         Table_Extreme *largest, Table_Extreme *smallest)
{
    const bool want_max = code > columns || code == 999 || code == 9999 || code == 999999;
    const bool want_min = code < -columns || code == -999 || code == 9999 || code == 999999;
    double max_value = -HUGE_VAL, min_value = HUGE_VAL;
    for (int k = 0; k < columns; k++) {
        if (data[k].kind != KIND_NUMBER)
            continue;
        for (size_t i = 0; i < selected.size(); i++) {
            const double v = data[k].numbers[i];
            if (!selected[i] || Skipped_By_Extremes(v))
                continue;
            if (want_max && v > max_value) {
                max_value = v;
                *largest = {k, static_cast<int>(i)};
            }
            if (want_min && v < min_value) {
                min_value = v;
                *smallest = {k, static_cast<int>(i)};
            }
        }
    }
}

std::string Rule(double a, double b) { return Writer_Format(80, " ╬{╬L 0 -1 -1 %f %f }", a, b); }

}  // namespace

Table_Column_Record Table_Column_Defaults()
{
    Table_Column_Record c{};
    std::strcpy(c.title, "Nr");
    std::strcpy(c.kind, "ZZ");
    c.width = 4;
    c.stride = -1;
    c.factor = 1.0;
    c.tab_after = 1;
    return c;
}

void Set_Table_Column_Texts(Table_Column_Record *column, const char *caption, const char *title, const char *kind)
{
    if (!column)
        return;
    if (caption)
        Copy_Text_Bounded(column->caption, caption, sizeof column->caption);
    if (title)
        Copy_Text_Bounded(column->title, title, sizeof column->title);
    if (kind)
        Copy_Text_Bounded(column->kind, kind, sizeof column->kind);
}

double Table_Bar_Diameter(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(BAR_DIAMETERS_MM)))
        return 0;
    return BAR_DIAMETERS_MM[index];
}

Table_Column_Record *Alloc_Table_Columns(int n, std::vector<Table_Column_Record> *columns)
{
    if (!columns)
        return nullptr;
    columns->assign(std::max(n, 0), Table_Column_Defaults());
    Writer.column_capacity = std::max(n, 0);
    return columns->empty() ? nullptr : columns->data();
}

void Set_Table_Column_Capacity(int n) { Writer.column_capacity = std::max(n, 0); }

int Is_Numeric_Column(const Table_Column_Record *column)
{
    return column && Kind_Of(column->kind) == KIND_NUMBER ? 1 : 0;
}

int Printed_Width(const char *text)
{
    if (!text)
        return 0;
    int scripted = 0;
    for (const char *p = text; *p; p++) {
        if (*p == '╬') {
            if (!p[1])
                break;
            p++;
            continue;
        }
        if (Inside_Subscript(text, p) || Inside_Superscript(text, p))
            scripted++;
    }
    return MT_String_Length(text) - scripted / 5;
}

int Register_Table_Footnote(int number, const char *key, const char *text)
{
    Footnote_Entry entry{};
    entry.number = number;
    Copy_Text_Bounded(entry.key, key ? key : "", sizeof entry.key);
    Copy_Text_Bounded(entry.text, text ? text : "", sizeof entry.text);
    for (const Footnote_Entry &e : Writer.footnotes)
        if (std::strcmp(e.key, entry.key) == 0)
            return 0;
    if (const Footnote_Entry *e = Footnote_Of(number))
        return std::strcmp(e->key, entry.key);
    // The register grows by five entries when full.
    if (Writer.footnotes.size() == Writer.footnotes.capacity())
        Writer.footnotes.reserve(Writer.footnotes.size() + 5);
    Writer.footnotes.push_back(entry);
    return static_cast<int>(Writer.footnotes.size());
}

int Table_Footnote_Count() { return static_cast<int>(Writer.footnotes.size()); }
void Clear_Table_Footnotes() { std::vector<Footnote_Entry>().swap(Writer.footnotes); }
int Table_Footnote_Uses(int number)
{
    const Footnote_Entry *e = Footnote_Of(number);
    return e ? e->uses : -1;
}

void Set_Table_Row_Threshold(int n) { Writer.row_threshold = n; }

int Extreme_Row(int mode, int n, const double *values, const int *visibility)
{
    if (!values)
        return -1;
    double best = mode == 0 ? -1e100 : mode == 2 ? -1 : 1e100;
    int row = -1;
    for (int i = 0; i < n; i++) {
        if ((visibility && !visibility[i]) || Skipped_By_Extremes(values[i]))
            continue;
        const double v = mode >= 2 ? std::fabs(values[i]) : values[i];
        const bool better = mode == 0 || mode == 2 ? v > best : v < best;
        if (better) {
            best = v;
            row = i;
        }
    }
    return row;
}

std::string Format_Table_Cell(const char *kind, const void *values, int row, int cell_width, int column_width,
                              int decimals, double factor, int underline, int bold, const int *footnote)
{
    const int c = std::max(cell_width, 1), a = column_width, b = decimals;
    const Column_Kind k = Kind_Of(kind);
    std::string cell;
    switch (k) {
    case KIND_TEXT: {
        const int slot = std::max(std::max(a, b), 1);
        const char *t = values ? static_cast<const char *>(values) + static_cast<size_t>(row) * slot : "";
        std::string text(t, strnlen(t, slot));
        const int e = std::max((b > a ? b : c) - 1, 0);
        if (text.size() > 999)
            text = "?????";
        cell = "  " + text.substr(0, e);
        if (static_cast<int>(text.size()) < e)
            cell.append(e - text.size(), ' ');
        const int hidden =
            static_cast<int>(std::min<size_t>(text.size(), e)) - MT_String_Length(text.substr(0, e).c_str());
        cell.append(std::max(hidden, 0), ' ');
        if (b > a && b > c)
            cell.erase(cell.size() - std::min<size_t>(cell.size(), b - c));
        break;
    }
    case KIND_CHAR: {
        std::string field = Blanks(c);
        if (values)
            field[c / 2] = static_cast<const char *>(values)[row];
        cell = " " + field;
        break;
    }
    case KIND_BARS: {
        const Chosen_Bars_Record r =
            values ? static_cast<const Chosen_Bars_Record *>(values)[row] : Chosen_Bars_Record{};
        if (r.count < 0) {
            cell = "---  ";
        } else if (r.count > 0) {
            const double d = Table_Bar_Diameter(r.diameter_index);
            const std::string text =
                r.bundle >= 2 ? Writer_Format(120, " ╬b%s%d %s %.0f %der Bnd.╬r", "╬u", r.count, "î", d, r.bundle)
                              : Writer_Format(120, " ╬b%s%d %s %.0f╬r", "╬u", r.count, "î", d);
            cell = Blanks(c - MT_String_Length(text.c_str()) + 1) + text;
        }
        break;
    }
    case KIND_ROW_NUMBER:
    case KIND_NUMBER: {
        std::string number;
        const Special_Value *special = nullptr;
        if (k == KIND_ROW_NUMBER) {
            number = Writer_Number(row + std::max(b, 1), 16, c, 0);
        } else {
            const double v = values ? static_cast<const double *>(values)[row] : TABLE_BLANK;
            special = Special_Of(v);
            if (special) {
                const std::string text = std::string(special->text) + (special->pad ? " " : "");
                number = Blanks(c - static_cast<int>(text.size())) + text;
            } else if (kind && std::strstr(kind, "cm╬/2") && std::fabs(v) < 1e-8) {
                number = Blanks(c);
                number[c / 2] = '-';
            } else {
                number = Writer_Number(factor * v, b == 0 ? 16 : 0, c, b);
            }
        }
        const int key_width = footnote && *footnote && !Writer.footnotes.empty() ? Longest_Footnote_Key() : 0;
        number.erase(0, std::min<size_t>(number.size(), key_width));
        if (!special && underline)
            cell = " ╬u" + number + "╬r";
        else if (bold)
            cell = " ╬b" + number + "╬r";
        else
            cell = " " + number;
        break;
    }
    }
    if (footnote && *footnote && !Writer.footnotes.empty()) {
        Footnote_Entry *e = Footnote_Of(*footnote);
        const char *key = e ? e->key : "";
        if (e)
            e->uses++;
        cell += Writer_Format(40, "╬/%s╬r", key);
        cell += Blanks(Longest_Footnote_Key() - Printed_Width(key));
    }
    return cell;
}

namespace {

// What a table's columns come to before a byte is written: the columns'
// values gathered, the rows shown, the marks, sums and widths, and the three
// title lines.  Computing it writes nothing, so the writing below only
// prints what this holds.
struct Table_Layout {
    std::vector<Table_Column_Record> work;
    std::vector<Column_Data> data;
    std::vector<int> selected;
    std::vector<int> widths;
    bool any_sum = false;
    bool any_caption = false;
    std::string captions, titles, units;
};

// Marks, largest numbers and sums of the number columns.
void Mark_And_Sum(Table_Layout *t, int row_count, int flags)
{
    for (size_t k = 0; k < t->work.size(); k++) {
        Column_Data &d = t->data[k];
        const Table_Column_Record &c = t->work[k];
        if (d.kind != KIND_NUMBER)
            continue;
        d.underline_rows = Marked_Rows(c.underline_mark, d, t->selected);
        d.bold_rows = Marked_Rows(c.bold_mark, d, t->selected);
        if (flags & TABLE_WIDTH_OF_LARGEST) {
            const int r = Extreme_Row(2, row_count, d.numbers.data(), t->selected.data());
            if (r >= 0)
                d.width = MT_String_Length(Writer_Number(d.numbers[r] * c.factor, 0, 0, c.decimals).c_str()) + 1;
        }
        if (c.sum) {
            t->any_sum = true;
            d.sum = 0;
            for (int i = 0; i < row_count; i++) {
                const double v = d.numbers[i];
                if (!t->selected[i])
                    continue;
                if (Round_To_Decimals(v - TABLE_NOT_DETERMINED, 2) == 0) {
                    d.sum = TABLE_NOT_DETERMINED;
                    break;
                }
                if (Round_To_Decimals(v - TABLE_DASHES, 2) != 0 && Round_To_Decimals(v - TABLE_BLANK, 2) != 0)
                    d.sum += v * c.factor;
            }
        }
    }
}

// The last column of the caption that starts at column k ("=" continues it).
int Caption_End(const std::vector<Table_Column_Record> &work, int k)
{
    int last = k;
    while (last + 1 < static_cast<int>(work.size()) && std::strcmp(work[last + 1].caption, "=") == 0)
        last++;
    return last;
}

// Column widths: title, unit, the widest number and the footnote keys; then
// each caption widens the columns it spans until it fits.
void Size_Columns(Table_Layout *t, int flags)
{
    const int column_count = static_cast<int>(t->work.size());
    const int key_width = Writer.footnotes.empty() ? 0 : Longest_Footnote_Key();
    t->widths.assign(column_count, 0);
    std::vector<int> &w = t->widths;
    for (int k = 0; k < column_count; k++) {
        const Table_Column_Record &c = t->work[k];
        int width = c.width;
        if (!(flags & TABLE_GIVEN_WIDTHS)) {
            const char *title = c.title[0] == '-' || c.title[0] == '+' ? c.title + 1 : c.title;
            width = std::max(width, Printed_Width(title) + (k > 0 ? 1 : 0));
            width = std::max(width, t->data[k].unit.empty() ? 1 : Printed_Width(t->data[k].unit.c_str()) + 1);
        }
        width = std::max(width, t->data[k].width);
        if (c.footnote_numbers && key_width > 0)
            width += key_width;
        w[k] = width;
    }
    for (int k = 0; k < column_count; k++) {
        const char *caption = t->work[k].caption;
        if (!caption[0] || std::strcmp(caption, "=") == 0)
            continue;
        t->any_caption = true;
        const int last = Caption_End(t->work, k);
        const int need = Printed_Width(caption) + (last - k + 1);
        for (;;) {
            int total = 0;
            for (int j = k; j <= last; j++)
                total += w[j];
            if (total >= need)
                break;
            for (int j = k; j <= last; j++)
                w[j]++;
        }
    }
}

// The caption, title and unit lines, each cut to the reader's line length.
void Build_Title_Lines(Table_Layout *t)
{
    const size_t LINE_MAX = 399;
    const int column_count = static_cast<int>(t->work.size());
    const std::vector<int> &w = t->widths;
    if (t->any_caption) {
        for (int k = 0; k < column_count;) {
            const char *caption = t->work[k].caption;
            const int last = Caption_End(t->work, k);
            int span = w[k];
            for (int j = k + 1; j <= last; j++)
                span += w[j] + 1;
            if (caption[0] && std::strcmp(caption, "=") != 0) {
                const int length = Printed_Width(caption);
                const int lead = std::max(Round_Half_Away((span - length) / 2.0), 0);
                t->captions += "╬r" + Pad_To(Blanks(lead) + caption, span + 1);
            } else {
                t->captions += Blanks(span + 1);
            }
            k = last + 1;
        }
    }
    for (int k = 0; k < column_count; k++) {
        const Column_Data &d = t->data[k];
        const bool numeric = d.kind == KIND_NUMBER;
        t->titles += "╬r" + Place_Title(t->work[k].title, w[k], t->work[k].decimals, numeric);
        t->units += d.unit.empty() ? Blanks(w[k] + 1) : Place_Title(d.unit.c_str(), w[k], t->work[k].decimals, numeric);
    }
    for (std::string *line : {&t->captions, &t->titles, &t->units})
        if (line->size() > LINE_MAX)
            line->resize(LINE_MAX);
}

Table_Layout Lay_Out_Table(const Table_Column_Record *columns, int column_count, int row_count, const int *visibility,
                           int flags)
{
    Table_Layout t;
    t.work.assign(columns, columns + column_count);
    for (const Table_Column_Record &c : t.work)
        t.data.push_back(Gather(c, row_count));
    t.selected = Select_Rows(t.work.data(), t.data, row_count, visibility, flags);
    Mark_And_Sum(&t, row_count, flags);
    Size_Columns(&t, flags);
    Build_Title_Lines(&t);
    return t;
}

// "#SHOWTABLE", the caption block, the line counts, the tab positions and
// the title lines.
void Write_Table_Head(FILE *stream, const Table_Layout &t, int flags, const int *caption_counts,
                      const char *const *caption_texts)
{
    const int column_count = static_cast<int>(t.work.size());
    if (!(flags & TABLE_NO_Y_MOVES))
        RBL_setYPositionCM(stream, 1, 0.1f);
    if (caption_counts && caption_texts) {
        File_Printf(stream, "%s\n %d %d %d\n", RBL_SHOWTABLE, caption_counts[0], caption_counts[1], caption_counts[2]);
        const int lines =
            std::max(caption_counts[0], 0) + std::max(caption_counts[1], 0) + std::max(caption_counts[2], 0);
        for (int i = 0; i < lines; i++)
            File_Printf(stream, " %s\n", caption_texts[i] ? caption_texts[i] : "");
    } else {
        File_Printf(stream, "%s\n 0 0 0\n", RBL_SHOWTABLE);
    }
    int tab_count = 0;
    for (int k = 0; k + 1 < column_count; k++)
        if (t.work[k].tab_after)
            tab_count++;
    File_Printf(stream, (flags & TABLE_NO_UNIT_LINE) ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d", t.any_caption ? 2 : 1,
                tab_count);
    if (flags & TABLE_EXTRA_HEAD)
        File_Printf(stream, " 0 0 0 0 0 0 0 %d", 2);
    File_Printf(stream, "\n");
    if (column_count > 1) {
        // Each boundary at the cumulative width of the columns left of it.
        int position = 0;
        for (int k = 0; k + 1 < column_count; k++) {
            position += t.widths[k] + 1;
            if (t.work[k].tab_after)
                File_Printf(stream, " %f", static_cast<double>(position));
        }
        File_Printf(stream, "\n");
    }
    if (t.any_caption)
        File_Printf(stream, " %s\n", t.captions.c_str());
    File_Printf(stream, " %s\n", t.titles.c_str());
    if (!(flags & TABLE_NO_UNIT_LINE))
        File_Printf(stream, " %s\n", t.units.c_str());
}

// One line per shown row, with the marks, the table-wide extremes of the
// marking code and the rules.
void Write_Table_Rows(FILE *stream, const Table_Layout &t, int row_count, const int *rule_after, int marking_code,
                      int flags)
{
    const int column_count = static_cast<int>(t.work.size());
    Table_Extreme largest, smallest;
    if (std::abs(marking_code) > column_count)
        Find_Table_Extremes(marking_code, column_count, t.data, t.selected, &largest, &smallest);
    const bool extreme_bold = marking_code == 999 || marking_code == -999 || marking_code == 999999;

    std::vector<int> order;
    for (int i = 0; i < row_count; i++)
        order.push_back((flags & TABLE_REVERSE) ? row_count - 1 - i : i);
    auto all_numbers_zero = [&](int row) {
        bool any = false;
        for (int k = 0; k < column_count; k++) {
            if (t.data[k].kind != KIND_NUMBER)
                continue;
            any = true;
            if (Round_To_Decimals(std::fabs(t.data[k].numbers[row] * t.work[k].factor), t.work[k].decimals) != 0)
                return false;
        }
        return any;
    };
    std::vector<int> written;
    for (int row : order)
        if (t.selected[row] && !((flags & TABLE_SKIP_ZERO_ROWS) && all_numbers_zero(row)))
            written.push_back(row);
    for (int step = 0; step < row_count; step++) {
        const int row = order[step];
        if (std::find(written.begin(), written.end(), row) == written.end())
            continue;
        std::string line;
        for (int k = 0; k < column_count; k++) {
            const Table_Column_Record &c = t.work[k];
            const Column_Data &d = t.data[k];
            int underline = 0, bold = 0;
            if (d.kind == KIND_NUMBER || d.kind == KIND_ROW_NUMBER) {
                underline = Contains(d.underline_rows, row);
                bold = Contains(d.bold_rows, row) || (c.row_bold_flags && c.row_bold_flags[row]);
                const bool extreme =
                    (largest.column == k && largest.row == row) || (smallest.column == k && smallest.row == row);
                if (extreme) {
                    if (extreme_bold)
                        bold = 1;
                    else
                        underline = 1;
                }
            }
            const int *footnote = c.footnote_numbers ? &c.footnote_numbers[row] : nullptr;
            line += Format_Table_Cell(c.kind, d.values, row, t.widths[k], c.width, c.decimals, c.factor, underline,
                                      bold, footnote);
        }
        File_Printf(stream, "%s", line.c_str());
        if (Writer.half_rule && step < static_cast<int>(Writer.half_rule->size()) && (*Writer.half_rule)[step])
            File_Printf(stream, "\n%s", Rule(0.5, 0.5).c_str());
        if (rule_after && rule_after[row] && row != written.back())
            File_Printf(stream, "%s", Rule(1, 1).c_str());
        File_Printf(stream, "\n");
    }
}

// The sum row: the sums under their columns, Σ in the first other column.
void Write_Sum_Row(FILE *stream, const Table_Layout &t)
{
    bool sigma_written = false;
    std::string line;
    for (size_t k = 0; k < t.work.size(); k++) {
        const Column_Data &d = t.data[k];
        const int w = t.widths[k];
        std::string cell;
        if (d.kind == KIND_NUMBER && t.work[k].sum) {
            if (Round_To_Decimals(d.sum - TABLE_NOT_DETERMINED, 2) == 0)
                cell = Blanks(w - 5) + "n.e. ";
            else
                cell = Writer_Number(d.sum, t.work[k].decimals == 0 ? 16 : 0, w, t.work[k].decimals);
        } else {
            cell = Blanks(w);
            if (!sigma_written) {
                cell[d.kind == KIND_ROW_NUMBER ? w - 1 : std::min(1, w - 1)] = '▓';
                sigma_written = true;
            }
        }
        line += " " + cell;
    }
    File_Printf(stream, "%s%s\n", line.c_str(), Rule(0, 0).c_str());
}

// The block's end, then the footnotes the cells used and the free notes.
void Write_Table_End(FILE *stream, int flags, int note_count, const char *const *notes)
{
    RBL_Write_Table_End(stream);
    if (!(flags & TABLE_NO_Y_MOVES))
        RBL_setYPositionCM(stream, 1, -0.4f);
    if (!Writer.footnotes.empty()) {
        RBL_reserveSpaceCM(stream, static_cast<float>(0.286 * Writer.footnotes.size()));
        RBL_setYPositionCM(stream, 1, -0.114f);
        for (const Footnote_Entry &e : Writer.footnotes)
            if (e.uses > 0)
                Write_Small_Text(stream, "╬/%s╬r %s", e.key, e.text);
        RBL_setYPositionCM(stream, 1, 0.228f);
        Set_Margins(stream, Get_Left_Margin(), Get_Right_Margin());
    }
    if (note_count > 0 && notes) {
        RBL_reserveSpaceCM(stream, static_cast<float>(0.286 * note_count));
        RBL_setYPositionCM(stream, 1, -0.19f);
        for (int i = 0; i < note_count; i++)
            Write_Small_Text(stream, "%s", notes[i] ? notes[i] : "");
        RBL_setYPositionCM(stream, 1, 0.19f);
    }
}

}  // namespace

int RblTabelle(FILE *stream, int column_count, int row_count, const Table_Column_Record *columns, const int *visibility,
               const int *rule_after, int marking_code, int flags, const int *caption_counts,
               const char *const *caption_texts, int note_count, const char *const *notes)
{
    if (!stream || column_count <= 0 || row_count <= 0 || !columns) {
        if (flags & TABLE_LISTING_FLAGS)
            RBL_setFlags(stream, RBL_FLAGS_STANDARD);
        return TABLE_WRITTEN;
    }
    if (column_count > Writer.column_capacity) {
        // A caller that set up fewer columns than it hands over: a program
        // error, shown and handed back so that the run does not pass for
        // finished; nothing of the table is written.
        Common_Message("Fehler in Funktion 'RblTabelle': zu wenig Spalten allociert! -> Programmabbruch");
        return TABLE_TOO_FEW_COLUMNS;
    }
    if (flags & TABLE_LISTING_FLAGS_896)
        RBL_setFlags(stream, RBL_FLAGS_STANDARD);
    else if ((flags & TABLE_LISTING_FLAGS) || row_count >= Writer.row_threshold)
        RBL_setFlags(stream, RBL_FLAGS_LONG_BLOCK);

    const Table_Layout layout = Lay_Out_Table(columns, column_count, row_count, visibility, flags);
    Write_Table_Head(stream, layout, flags, caption_counts, caption_texts);
    Write_Table_Rows(stream, layout, row_count, rule_after, marking_code, flags);
    if (layout.any_sum)
        Write_Sum_Row(stream, layout);
    Write_Table_End(stream, flags, note_count, notes);
    if (flags & TABLE_LISTING_FLAGS)
        RBL_setFlags(stream, RBL_FLAGS_STANDARD);
    return TABLE_WRITTEN;
}

void Init_Table_Options(Table_Options *options, int row_count)
{
    if (!options)
        return;
    *options = Table_Options();
    options->visibility.assign(std::max(row_count, 0), 1);
}

void Free_Table_Options(Table_Options *options)
{
    if (options)
        *options = Table_Options();
}

int Write_Table(FILE *stream, int row_count, int column_count, const Table_Column_Record *columns,
                const Table_Options *options)
{
    Table_Options defaults;
    if (!options) {
        Init_Table_Options(&defaults, row_count);
        options = &defaults;
    }
    std::vector<int> visibility = options->visibility;
    visibility.resize(std::max(row_count, 0), 1);
    std::vector<int> rules = options->rule_after;
    if (!rules.empty())
        rules.resize(std::max(row_count, 0), 0);
    std::vector<const char *> notes;
    for (const std::string &n : options->notes)
        notes.push_back(n.c_str());
    Writer.half_rule = options->half_rule.empty() ? nullptr : &options->half_rule;
    Writer.key_column = options->key_column;
    const int result =
        RblTabelle(stream, column_count, row_count, columns, visibility.data(), rules.empty() ? nullptr : rules.data(),
                   0, options->flags, nullptr, nullptr, static_cast<int>(notes.size()), notes.data());
    Writer.half_rule = nullptr;
    Writer.key_column = -1;
    return result;
}

void Set_Compact_Item_Texts(Compact_Table_Item *item, const char *name, const char *kind)
{
    if (!item)
        return;
    if (name)
        Copy_Text_Bounded(item->name, name, sizeof item->name);
    if (kind)
        Copy_Text_Bounded(item->kind, kind, sizeof item->kind);
}

void Write_Compact_Table(FILE *stream, int item_count, int value_count, const Compact_Table_Item *items)
{
    if (!stream || !items || item_count <= 0 || value_count <= 0)
        return;
    int name_width = 0, kind_width = 0, cell_width = 0;
    for (int i = 0; i < item_count; i++) {
        const Compact_Table_Item &it = items[i];
        name_width = std::max(name_width, Printed_Width(it.name));
        kind_width = std::max(kind_width, Printed_Width(it.kind));
        for (int v = 0; v < value_count; v++)
            cell_width = std::max(cell_width, Printed_Width(Format_Table_Cell(it.kind, it.values, v, it.width, it.width,
                                                                              it.decimals, it.factor, 0, 0, nullptr)
                                                                .c_str()));
    }
    RBL_setYPositionCM(stream, 1, 0.1f);
    File_Printf(stream, "%s\n 0 0 0\n 0 0 -1 -1 %d\n", RBL_SHOWTABLE, value_count + 1);
    double position = name_width + 1;
    File_Printf(stream, " %f", position);
    position = name_width + kind_width + 3;
    File_Printf(stream, " %f", position);
    for (int v = 1; v < value_count; v++) {
        position += cell_width + 1;
        File_Printf(stream, " %f", position);
    }
    File_Printf(stream, "\n");
    for (int i = 0; i < item_count; i++) {
        const Compact_Table_Item &it = items[i];
        const bool bars = Kind_Of(it.kind) == KIND_BARS;
        const std::string name = bars ? Writer_Format(80, "╬u╬b%s╬r╬u", it.name) : Writer_Format(80, "╬b%s╬r", it.name);
        const std::string kind = bars ? std::string() : Writer_Format(40, "%s╬r", it.kind);
        std::string line = " " + Pad_To(name, name_width) + " " + " " + Pad_To(kind, kind_width);
        for (int v = 0; v < value_count; v++)
            line += Format_Table_Cell(it.kind, it.values, v, cell_width, it.width, it.decimals, it.factor, bars ? 1 : 0,
                                      0, nullptr);
        if (i + 1 < item_count)
            line += Rule(1, 1);
        File_Printf(stream, "%s\n", line.c_str());
    }
    RBL_Write_Table_End(stream);
    RBL_setYPositionCM(stream, 1, -0.4f);
}

void Reset_Table_Writer_For_Tests() { Writer = Table_Writer_State(); }

#include "platform/module_reset.h"
WALL_MODULE_RESET("listing", Reset_Table_Writer_For_Tests);
