// EC 1 tables: the definition file, the value files, the variant, compare,
// copy and the writers (record in annex/ec1_tables.h).  Every count that
// sizes an allocation is checked against its documented limit first.
#include "annex/ec1_tables.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "common/print_format.h"
#include "annex/active_annex.h"
#include "annex/annex_file.h"
#include "platform/file_replace.h"
#include "platform/gui_library.h"
#include "platform/paths.h"

namespace {

enum { DEF_LINE_MAX = 198, VALUE_LINE_MAX = 298, NAME_LIMIT = 259 };

const char kUserText[] = "benutzerdefiniert, editierbar";

// Reads one line into line, keeping at most max characters (the rest of a
// longer line is dropped) and no line end; false at the end of the file.
bool Read_Line(FILE *f, std::string *line, size_t max)
{
    line->clear();
    int c = std::fgetc(f);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(f))
        if (line->size() < max)
            *line += static_cast<char>(c);
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    return true;
}

bool Starts_With(const std::string &line, const char *key) { return line.compare(0, std::strlen(key), key) == 0; }

// The next blank-separated word, at most max - 1 characters; false for a
// longer one or none.
bool Read_Word(FILE *f, std::string *word, size_t max)
{
    word->clear();
    int c;
    while ((c = std::fgetc(f)) != EOF && std::isspace(c)) {}
    for (; c != EOF && !std::isspace(c); c = std::fgetc(f)) {
        if (word->size() + 1 >= max)
            return false;
        *word += static_cast<char>(c);
    }
    if (c != EOF)
        std::ungetc(c, f);
    return !word->empty();
}

std::string Folder_File(const char *variable, const char *suffix)
{
    const char *folder = QVSGetEnv(variable);
    if (!folder)
        return std::string();
    const std::string name = std::string(folder) + suffix;
    return name.size() <= NAME_LIMIT ? name : std::string();
}

void Drop_Values(EC1_Table *t)
{
    if (!t)
        return;
    t->values_present = 0;
    std::fill(t->values.begin(), t->values.end(), 0.0);
}

// One definition behind its "#TAB" line; false when cut or out of bounds.
bool Read_Definition(FILE *f, EC1_Table *t)
{
    if (!Read_Line(f, &t->title, DEF_LINE_MAX) || !Read_Line(f, &t->text, DEF_LINE_MAX))
        return false;
    for (int &v : t->rect1)
        if (!Scan_NAD_Int(f, &v))
            return false;
    for (int &v : t->rect2)
        if (!Scan_NAD_Int(f, &v))
            return false;
    t->rect2[0] -= t->rect1[0];
    t->rect2[1] -= t->rect1[1];
    if (!Scan_NAD_Int_In(f, &t->columns, 1, EC1_MAX_COLUMNS) || !Scan_NAD_Int_In(f, &t->rows, 1, EC1_MAX_ROWS) ||
        !Read_Word(f, &t->word, EC1_WORD_MAX))
        return false;
    t->values.assign(static_cast<size_t>(t->columns) * t->rows, 0.0);
    std::string rest;
    Read_Line(f, &rest, DEF_LINE_MAX);  // the end of the counts' line
    return true;
}

}  // namespace

void Free_EC1_Tables(EC1_Table_Set *set)
{
    if (!set)
        return;
    for (EC1_Table *&t : set->tables) {
        delete t;
        t = nullptr;
    }
}

int Read_EC1_Table_Defs(EC1_Table_Set *set)
{
    if (!set)
        return 0;
    const std::string path = Folder_File("DATA", "\\NAD\\TRVN-Tabs.def");
    FILE *f = path.empty() ? nullptr : Platform_Fopen(path.c_str(), "r");
    if (!f)
        return 0;
    Free_EC1_Tables(set);
    for (int &n : set->list)
        n = 0;
    int count = 0;
    std::string line;
    while (Read_Line(f, &line, DEF_LINE_MAX)) {
        if (!Starts_With(line, "#TAB"))
            continue;
        int n = 0;
        if (std::sscanf(line.c_str() + 4, "%d", &n) != 1 || n < 1 || n > EC1_TABLE_COUNT)
            continue;
        EC1_Table *t = new EC1_Table;
        if (!Read_Definition(f, t)) {
            delete t;
            Format_Fprintf(stderr, "Tabellendatei %s beschädigt (#TAB%d), weitere Tabellen nicht gelesen\n",
                           path.c_str(), n);
            break;
        }
        delete set->tables[n - 1];  // a table defined twice: the later one
        set->tables[n - 1] = t;
        ++count;
    }
    std::fclose(f);
    return count;
}

int Read_EC1_Values(FILE *stream, EC1_Table_Set *set)
{
    if (!stream || !set)
        return 0;
    std::string line;
    while (Read_Line(stream, &line, VALUE_LINE_MAX)) {
        if (Starts_With(line, "#NAD"))
            return 1;
        if (Starts_With(line, "~DATA")) {
            int ignored = 0, a = 0, b = 0;
            if (Scan_NAD_Int(stream, &ignored) && Scan_NAD_Int(stream, &a) && Scan_NAD_Int(stream, &b)) {
                set->switch_a = a;
                set->switch_b = b;
            }
        } else if (Starts_With(line, "~TAB99")) {
            int count = 0, ignored = 0;
            if (!Scan_NAD_Int(stream, &count) || !Scan_NAD_Int(stream, &ignored))
                continue;
            const int take = count > EC1_TABLE_COUNT ? EC1_TABLE_COUNT : count;
            for (int i = 0; i < take; ++i)
                if (!Scan_NAD_Int(stream, &set->list[i]))
                    break;
        } else if (Starts_With(line, "~TAB")) {
            int n = 0;
            if (std::sscanf(line.c_str() + 4, "%d", &n) != 1 || n < 1 || n > EC1_TABLE_COUNT)
                continue;
            EC1_Table *t = set->tables[n - 1];
            if (!t)
                continue;  // the lines of an undefined table are skipped
            std::string text;
            if (!Read_Line(stream, &text, VALUE_LINE_MAX))
                break;
            std::vector<double> values(t->values.size(), 0.0);
            // The writer keeps three decimals (" %6.3f") and the text as one
            // line: more decimals, or a CR or NUL inside the text, would not
            // come back as read.
            bool whole = text.find_first_of(std::string("\r\0", 2)) == std::string::npos;
            for (double &v : values)
                whole = whole && Scan_NAD_Real_Places(stream, &v, -1e9, 1e9, 3);
            if (whole) {
                t->value_text = text;
                t->has_value_text = true;
                t->values = values;
                t->values_present = 1;
            } else {
                Drop_Values(t);
                Format_Fprintf(stderr, "EC 1-Werte der Tabelle %d unvollständig, nicht übernommen\n", n);
            }
        }
    }
    return 0;
}

int Read_EC1_Value_File(const char *path, const char *name, EC1_Table_Set *set)
{
    if (!path || !name || !set)
        return 0;
    FILE *f = Platform_Fopen(path, "r");
    if (!f)
        return 0;
    std::string line;
    bool at_entry = false;  // a "#NAD" line was just read
    while (at_entry || Read_Line(f, &line, VALUE_LINE_MAX)) {
        if (!at_entry && !Starts_With(line, "#NAD"))
            continue;
        at_entry = false;
        if (!Read_Line(f, &line, VALUE_LINE_MAX))
            break;
        // The whole name: "Test" is not "Test neu", and an empty name names
        // no entry.  The first entry of the name is the annex's.
        if (line.empty() || line != name)
            continue;
        int variant = 0;
        if (Scan_NAD_Int(f, &variant))
            set->variant = variant;
        Read_EC1_Values(f, set);
        break;
    }
    std::fclose(f);
    return 1;
}

void Read_EC1_Standard_Values(EC1_Table_Set *set)
{
    if (!set)
        return;
    set->switch_a = set->switch_b = 2;
    // Values of the annex before must not stay where the standard set has none.
    for (EC1_Table *t : set->tables)
        Drop_Values(t);
    const std::string path = Folder_File("DATA", "\\NAD\\TRVN-Tabs.val");
    if (!path.empty())
        Read_EC1_Value_File(path.c_str(), "EC-Standardparameter", set);
}

void Load_EC1_Values(int n, const char *name, EC1_Table_Set *set)
{
    const std::string path =
        n != 0 ? Folder_File("DRAM", "\\TRVN-NADs.def") : Folder_File("DATA", "\\NAD\\TRVN-Tabs.val");
    if (!path.empty())
        Read_EC1_Value_File(path.c_str(), name, set);
}

EC1_Table *Set_EC1_Variant(EC1_Table_Set *set, int header)
{
    if (!set)
        return nullptr;
    set->variant = header != 0 ? 2 : 1;
    EC1_Table *dropped = set->tables[header != 0 ? 8 : 7];
    Drop_Values(dropped);
    return dropped;
}

int Write_EC1_Values(FILE *stream, const EC1_Table_Set *set)
{
    if (!stream || !set)
        return 0;
    int r = Format_Fprintf(stream, "~DATA\n%d %d %d\n\n", 1, set->switch_a, set->switch_b);
    if (r < 0)
        return r;
    for (int n = 1; n <= EC1_TABLE_COUNT; ++n) {
        const EC1_Table *t = set->tables[n - 1];
        if (!t || !t->values_present)
            continue;
        if ((r = Format_Fprintf(stream, "~TAB%d\n%s\n", n, t->value_text.c_str())) < 0)
            return r;
        for (int row = 0; row < t->rows; ++row) {
            for (int col = 0; col < t->columns; ++col)
                if ((r = Format_Fprintf(stream, " %6.3f", t->values[row * t->columns + col])) < 0)
                    return r;
            if ((r = Format_Fprintf(stream, "\n")) < 0)
                return r;
        }
        if ((r = Format_Fprintf(stream, "\n")) < 0)
            return r;
    }
    if ((r = Format_Fprintf(stream, "~TAB99\n %d 0", EC1_TABLE_COUNT)) < 0)
        return r;
    for (int v : set->list)
        if ((r = Format_Fprintf(stream, " %d", v)) < 0)
            return r;
    return Format_Fprintf(stream, "\n\n");
}

int Save_EC1_Values(int append, const char *name, const EC1_Table_Set *set)
{
    if (!name || !set)
        return -1;
    const std::string path = Folder_File("DRAM", "\\TRVN-NADs.def");
    if (path.empty())
        return -1;
    // Appending rewrites the store with the new entry behind the old ones,
    // so that a full disk mid-write leaves the store as it was.
    std::string kept;
    if (append) {
        FILE *old = Platform_Fopen_Regular(path.c_str(), "r", nullptr);
        if (!old && errno != ENOENT)
            return -1;
        if (old) {
            char buffer[4096];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, old)) > 0;)
                kept.append(buffer, n);
            const bool read = !std::ferror(old);
            std::fclose(old);
            if (!read)
                return -1;
        }
    }
    FILE *f = Replace_File_Open(path.c_str(), REPLACE_SYNC);
    if (!f)
        return -1;
    const bool written = std::fwrite(kept.data(), 1, kept.size(), f) == kept.size() &&
                         Format_Fprintf(f, "#NAD\n%s\n%d\n\n", name, set->variant) >= 0 &&
                         Write_EC1_Values(f, set) >= 0;
    if (!written) {
        Replace_File_Discard(f);
        return -1;
    }
    return std::fclose(f) == 0 ? 0 : -1;
}

int Compare_EC1_Values(const EC1_Table_Set *a, const EC1_Table_Set *b)
{
    if (!a || !b)
        return 1;
    if (a->switch_a != b->switch_a || a->switch_b != b->switch_b)
        return 1;
    for (int i = 0; i < EC1_TABLE_COUNT; ++i) {
        if (a->list[i] != b->list[i])
            return 1;
        const EC1_Table *ta = a->tables[i];
        const EC1_Table *tb = b->tables[i];
        const bool va = ta && ta->values_present, vb = tb && tb->values_present;
        if (va != vb)
            return 1;
        if (!va)
            continue;
        if (ta->values.size() != tb->values.size())
            return 1;
        for (size_t k = 0; k < ta->values.size(); ++k)
            if (!(std::fabs(ta->values[k] - tb->values[k]) <= 0.0001 + 1e-12))
                return 1;
    }
    return 0;
}

void Copy_EC1_Values(EC1_Table_Set *target, const EC1_Table_Set *source)
{
    if (!target || !source)
        return;
    for (int i = 0; i < EC1_TABLE_COUNT; ++i) {
        EC1_Table *t = target->tables[i];
        if (!t)
            continue;
        const EC1_Table *s = source->tables[i];
        if (!s || !s->values_present) {
            Drop_Values(t);
            continue;
        }
        // The target keeps its own dimensions; a smaller source fills what
        // it has, so that no read goes past its values.
        for (size_t k = 0; k < t->values.size(); ++k)
            t->values[k] = k < s->values.size() ? s->values[k] : 0.0;
        t->values_present = 1;
        t->value_text = kUserText;
        t->has_value_text = true;
    }
    std::memcpy(target->list, source->list, sizeof target->list);
    target->switch_a = source->switch_a;
    target->switch_b = source->switch_b;
}

void Load_DIN1055_EC1_Values()
{
    Load_Active_NAD();  // an annex is active, its values loaded
    const std::string path = Folder_File("DATA", "\\NAD\\TRVN-Tabs.val");
    if (!path.empty())
        Read_EC1_Value_File(path.c_str(), "DIN 1055-(4+5)", &Active_NAD.ec1);
}
