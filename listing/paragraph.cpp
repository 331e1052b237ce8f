// The paragraph writer of the listing and its low-level block writers; see
// listing/paragraph.h for the contracts and platform/listing_words.h for the
// block formats.  All output goes through File_Printf, so a write error is a
// negative result that every writer passes on at once as -1.
#include "listing/paragraph.h"

#include <cassert>
#include <cstdarg>
#include <cstring>
#include <string>

#include "common/job_path.h"
#include "common/output.h"
#include "common/print_format.h"
#include "common/text_file.h"
#include "platform/gui_library.h"
#include "platform/paths.h"

// Flag bits that Write_Para_Attributes computes from the record's contents.
static constexpr uint32_t COMPUTED_FLAGS = PARA_LINE_WRITER_1 | PARA_LINE_WRITER_2 | PARA_SPACE_BEFORE | PARA_PAIR |
                                           PARA_TABS | PARA_INT_PAIR | PARA_LINE_SPACING | PARA_EXTRA_VALUE;

enum Writer_State {
    STATE_UNUSED = 0,
    STATE_READY = 1,       // no paragraph open
    STATE_PARAGRAPH = 2,   // paragraph open, no text line open
    STATE_LINE = 3,        // a text line open
};

static struct {
    Paragraph_Attributes current;
    Paragraph_Attributes written;
    // Tab stops live outside the record, so their changes are counted here.
    unsigned change_counter;
    unsigned counter_at_write;
    int tab_count;  // 0 none, -1 one single tab stop, 1..100 a list
    uint32_t tab_units[PARA_MAX_TABS];
    double tab_positions[PARA_MAX_TABS];
    int state;
} W;

Paragraph_Attributes Paragraph_Defaults()
{
    Paragraph_Attributes a;
    std::memset(&a, 0, sizeof a);
    a.font = 4;
    a.space_unit = 2;
    a.extra_unit = 2;
    a.pair_unit_1 = 2;
    a.pair_unit_2 = 2;
    a.line_spacing = 1.0;
    return a;
}

static void Ensure_Initialised()
{
    if (W.state != STATE_UNUSED)
        return;
    W.current = Paragraph_Defaults();
    W.written = Paragraph_Defaults();
    W.change_counter = 0;
    W.counter_at_write = 0;
    W.tab_count = 0;
    W.state = STATE_READY;
}

// Field by field and byte by byte: padding must not count as a change, but a
// double that changed only in its bits (0.0 and -0.0) does.
template <typename T>
static bool Same_Bytes(const T &a, const T &b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

static bool Same_Attributes(const Paragraph_Attributes &a, const Paragraph_Attributes &b)
{
    return Same_Bytes(a.flags, b.flags) && Same_Bytes(a.line_writer_1, b.line_writer_1) &&
           Same_Bytes(a.line_writer_2, b.line_writer_2) && Same_Bytes(a.font, b.font) &&
           Same_Bytes(a.space_before, b.space_before) && Same_Bytes(a.extra_value, b.extra_value) &&
           Same_Bytes(a.space_unit, b.space_unit) && Same_Bytes(a.extra_unit, b.extra_unit) &&
           Same_Bytes(a.pair_value_1, b.pair_value_1) && Same_Bytes(a.pair_value_2, b.pair_value_2) &&
           Same_Bytes(a.pair_unit_1, b.pair_unit_1) && Same_Bytes(a.pair_unit_2, b.pair_unit_2) &&
           Same_Bytes(a.line_spacing, b.line_spacing) && Same_Bytes(a.int_pair, b.int_pair) &&
           Same_Bytes(a.tab_writer, b.tab_writer) && Same_Bytes(a.user_data, b.user_data);
}

// ---------------------------------------------------------------------------
// Setters and getters
// ---------------------------------------------------------------------------

Paragraph_Attributes Paragraph_Reset()
{
    Ensure_Initialised();
    W.current = Paragraph_Defaults();
    W.tab_count = 0;
    ++W.change_counter;
    return W.current;
}

int Paragraph_Set_Font(int font)
{
    Ensure_Initialised();
    W.current.font = font;
    return font;
}

int Paragraph_Add_Space(double space)
{
    const int before = W.state;
    Ensure_Initialised();
    W.current.space_before += space;
    return before;
}

int Paragraph_Flag_Last_Block()
{
    const int before = W.state;
    Ensure_Initialised();
    W.written.flags |= PARA_LAST_BLOCK;
    return before;
}

int Paragraph_Set_Value(double value)
{
    const int before = W.state;
    Ensure_Initialised();
    W.current.extra_value = value;
    return before;
}

int Paragraph_Set_Spacing(double spacing)
{
    const int before = W.state;
    Ensure_Initialised();
    W.current.line_spacing = spacing;
    return before;
}

void Paragraph_Set_Pair_First(double value)
{
    Ensure_Initialised();
    W.current.pair_value_1 = value;
}

int Paragraph_Set_Pair_Second(double value)
{
    const int before = W.state;
    Ensure_Initialised();
    W.current.pair_value_2 = value;
    return before;
}

int Paragraph_Get_Font()
{
    Ensure_Initialised();
    return W.current.font;
}

double Paragraph_Get_Value()
{
    Ensure_Initialised();
    return W.current.extra_value;
}

double Paragraph_Get_Spacing()
{
    Ensure_Initialised();
    return W.current.line_spacing;
}

double Paragraph_Get_Pair_First()
{
    Ensure_Initialised();
    return W.current.pair_value_1;
}

double Paragraph_Get_Pair_Second()
{
    Ensure_Initialised();
    return W.current.pair_value_2;
}

uint32_t Paragraph_Set_Alignment(uint32_t alignment)
{
    Ensure_Initialised();
    W.current.flags = (W.current.flags & ~uint32_t(PARA_ALIGNMENT_MASK)) | (alignment & PARA_ALIGNMENT_MASK);
    return W.current.flags;
}

// Every change of the tab stops is written with the tab writer, also a
// removal (as an explicit empty list), until the next reset.
static void Note_Tab_Change()
{
    ++W.change_counter;
    W.current.tab_writer = Write_Para_Tabs;
}

static int Remove_Tabs()
{
    const int old = W.tab_count;
    if (old == 0)
        return 0;
    W.tab_count = 0;
    Note_Tab_Change();
    return old;
}

int Paragraph_Set_Tabs(uint32_t unit, const uint32_t *units, const double *positions, int n)
{
    Ensure_Initialised();
    if (n <= 0 || !positions)
        return Remove_Tabs();
    if (n > PARA_MAX_TABS)
        n = PARA_MAX_TABS;
    for (int i = 0; i < n; ++i) {
        W.tab_units[i] = units ? units[i] : unit;
        W.tab_positions[i] = positions[i];
    }
    W.tab_count = n;
    Note_Tab_Change();
    return n;
}

int Paragraph_Set_Tab(uint32_t unit, double position)
{
    Ensure_Initialised();
    if (!(position > 0.0))
        return Remove_Tabs();
    W.tab_units[0] = unit;
    W.tab_positions[0] = position;
    W.tab_count = -1;
    Note_Tab_Change();
    return static_cast<int>(unit);
}

int Paragraph_Clear_Tabs()
{
    Ensure_Initialised();
    return Remove_Tabs();
}

// ---------------------------------------------------------------------------
// Low-level block writers
// ---------------------------------------------------------------------------

int Write_Para_Attributes(FILE *stream, const Paragraph_Attributes *attributes, int head)
{
    if (!stream)
        return -1;
    const Paragraph_Attributes a = attributes ? *attributes : Paragraph_Defaults();
    uint32_t f = a.flags & ~COMPUTED_FLAGS;
    if (a.line_writer_1)
        f |= PARA_LINE_WRITER_1;
    if (a.line_writer_2)
        f |= PARA_LINE_WRITER_2;
    if (a.space_before != 0.0)
        f |= PARA_SPACE_BEFORE;
    if (a.pair_value_1 != 0.0 || a.pair_value_2 != 0.0)
        f |= PARA_PAIR;
    if (a.tab_writer)
        f |= PARA_TABS;
    if (a.int_pair[0] != 0 || a.int_pair[1] != 0)
        f |= PARA_INT_PAIR;
    if (a.line_spacing != 1.0)
        f |= PARA_LINE_SPACING;
    if (a.extra_value != 0.0)
        f |= PARA_EXTRA_VALUE;

    if (head && File_Printf(stream, "\n%s\n", RBL_SHOWPARA) < 0)
        return -1;
    if (File_Printf(stream, "0x%x\n", f) < 0)
        return -1;
    if ((f & PARA_LINE_WRITER_1) && !a.line_writer_1(stream, a.user_data))
        return -1;
    if ((f & PARA_LINE_WRITER_2) && !a.line_writer_2(stream, a.user_data))
        return -1;
    if (File_Printf(stream, "%d\n", a.font) < 0)
        return -1;
    if ((f & PARA_SPACE_BEFORE) && File_Printf(stream, "%d %.6g\n", RBL_Unit_Code(a.space_unit), a.space_before) < 0)
        return -1;
    if ((f & PARA_PAIR) && File_Printf(stream, "%d %.6g %d %.6g\n", RBL_Unit_Code(a.pair_unit_1), a.pair_value_1,
                                       RBL_Unit_Code(a.pair_unit_2), a.pair_value_2) < 0)
        return -1;
    if ((f & PARA_TABS) && !a.tab_writer(stream, a.user_data))
        return -1;
    if ((f & PARA_LINE_SPACING) && File_Printf(stream, "%.6g\n", a.line_spacing) < 0)
        return -1;
    if ((f & PARA_EXTRA_VALUE) && File_Printf(stream, "%d %.6g\n", RBL_Unit_Code(a.extra_unit), a.extra_value) < 0)
        return -1;
    if ((f & PARA_INT_PAIR) && File_Printf(stream, "%d %d\n", a.int_pair[0], a.int_pair[1]) < 0)
        return -1;
    return 0;
}

int Write_Para_Head(FILE *stream, const Paragraph_Attributes *attributes)
{
    return Write_Para_Attributes(stream, attributes, 1);
}

int Write_Para_Break(FILE *stream, const Para_Break *brk, int end)
{
    if (!stream)
        return -1;
    const Para_Break b = brk ? *brk : Para_Break{0, 0.0, 2};
    uint32_t f = b.flags;
    if (b.space != 0.0)
        f |= PARA_BREAK_SPACE;
    else
        f &= ~uint32_t(PARA_BREAK_SPACE);
    if (end)
        f &= ~uint32_t(PARA_BREAK_CONTINUES);
    else
        f |= PARA_BREAK_CONTINUES;
    if (File_Printf(stream, "0x%x\n", f) < 0)
        return -1;
    if ((f & PARA_BREAK_SPACE) && File_Printf(stream, "%d %.6g\n", RBL_Unit_Code(b.space_unit), b.space) < 0)
        return -1;
    if (end && Write_Minus_One(stream) < 0)
        return -1;
    return 0;
}

int Write_Para_Continue(FILE *stream, const Para_Break *brk, const Paragraph_Attributes *attributes)
{
    if (Write_Para_Break(stream, brk, 0) < 0)
        return -1;
    return Write_Para_Attributes(stream, attributes, 0);
}

int Write_Para_End(FILE *stream, const Para_Break *brk) { return Write_Para_Break(stream, brk, 1); }

int Write_Minus_One(FILE *stream)
{
    if (!stream)
        return -1;
    return File_Printf(stream, "-1\n") < 0 ? -1 : 0;
}

int Write_End_Of_Text(FILE *stream)
{
    if (!stream)
        return -1;
    return File_Printf(stream, "%s\n", RBL_END_OF_TEXT) < 0 ? -1 : 0;
}

int Write_Graphic_End(FILE *stream)
{
    if (!stream)
        return -1;
    return File_Printf(stream, "0\n\n") < 0 ? -1 : 0;
}

int Write_Single_Tab(FILE *stream, uint32_t unit, double position)
{
    if (!stream)
        return -1;
    return File_Printf(stream, "0x2\n%d %.6g\n", RBL_Unit_Code(unit), position) < 0 ? -1 : 0;
}

int Write_Para_Tabs(FILE *stream, intptr_t)
{
    if (!stream)
        return 0;
    if (W.tab_count == -1)
        return Write_Single_Tab(stream, W.tab_units[0], W.tab_positions[0]) < 0 ? 0 : 1;
    assert(W.tab_count >= 0 && W.tab_count <= PARA_MAX_TABS);
    if (File_Printf(stream, "0x%x %d\n", 0u, W.tab_count) < 0)
        return 0;
    for (int i = 0; i < W.tab_count; ++i)
        if (File_Printf(stream, "%d %.6g\n", RBL_Unit_Code(W.tab_units[i]), W.tab_positions[i]) < 0)
            return 0;
    return 1;
}

// ---------------------------------------------------------------------------
// Paragraphs
// ---------------------------------------------------------------------------

// The break word between the last written block and what follows.
static Para_Break Make_Break(double space)
{
    Para_Break b{0, 0.0, 2};
    if ((W.current.flags & 0x80) && (W.written.flags & 0x80))
        b.flags = PARA_BREAK_BOTH_ALIGNED;
    if (space != 0.0) {
        b.flags |= PARA_BREAK_SPACE;
        b.space = space;
    }
    if (W.written.flags & PARA_LAST_BLOCK)
        b.flags |= PARA_BREAK_LAST;
    return b;
}

// Opens the paragraph, or writes the continuation break when the attributes
// changed since the last written block.
static int Prepare_Paragraph(FILE *stream)
{
    switch (W.state) {
    case STATE_UNUSED: Ensure_Initialised(); [[fallthrough]];
    case STATE_READY:
        if (Write_Para_Attributes(stream, &W.current, 1) < 0 || Write_Minus_One(stream) < 0)
            return -1;
        W.current.space_before = 0.0;
        W.written = W.current;
        W.change_counter = 0;
        W.counter_at_write = 0;
        W.state = STATE_PARAGRAPH;
        return 0;
    case STATE_PARAGRAPH:
    case STATE_LINE: {
        if (Same_Attributes(W.written, W.current) && W.change_counter == W.counter_at_write)
            return 0;
        if (W.state == STATE_LINE) {
            if (File_Printf(stream, "\n") < 0)
                return -1;
            W.state = STATE_PARAGRAPH;
        }
        const Para_Break b = Make_Break(W.current.space_before);
        W.current.space_before = 0.0;
        if (Write_End_Of_Text(stream) < 0 || Write_Para_Break(stream, &b, 0) < 0 ||
            Write_Para_Attributes(stream, &W.current, 0) < 0 || Write_Minus_One(stream) < 0)
            return -1;
        W.written = W.current;
        W.counter_at_write = W.change_counter;
        return 0;
    }
    default: return -1;
    }
}

int Paragraph_Printf(FILE *stream, const char *format, ...)
{
    if (!stream || !format)
        return -1;
    // The text goes in after one byte kept free for the blank that starts a
    // text line, so that the blank and its line go out in one write.
    char buffer[1 + PARA_TEXT_MAX];
    char *const text = buffer + 1;
    va_list args;
    va_start(args, format);
    const int n = Format_Vsnprintf(text, PARA_TEXT_MAX, format, args);
    va_end(args);
    if (n < 0 || n >= PARA_TEXT_MAX)
        return -1;

    if (Prepare_Paragraph(stream) < 0)
        return -1;
    if (n == 0)
        return 0;

    // Every text line starts with a blank; a line left open by the last call
    // already has it.  The text is formatted already: its pieces go to the
    // stream as they are, each line with its blank and its end in one piece.
    // The byte before a line is free for the blank: the one kept in front of
    // the text, or the end of the line before, which is written already.
    // A text byte 0 (from "%c") ends the text, as the end of the string does.
    char *p = text;
    while (*p) {
        char *const nl = strchrnul(p, '\n');
        const bool ends_line = *nl == '\n';
        const char *from = p;
        size_t len = static_cast<size_t>(nl - p) + (ends_line ? 1 : 0);
        if (W.state != STATE_LINE) {
            *--p = ' ';
            from = p;
            ++len;
            // A failed write leaves the line open, as a written blank did.
            W.state = STATE_LINE;
        }
        if (!Format_Write(stream, from, len))
            return -1;
        if (!ends_line)
            break;
        W.state = STATE_PARAGRAPH;
        p = nl + 1;
    }
    return 0;
}

int Paragraph_End(FILE *stream)
{
    const int state = W.state;
    Ensure_Initialised();
    int result = -1;
    if (stream && (state == STATE_PARAGRAPH || state == STATE_LINE)) {
        if ((state == STATE_LINE && File_Printf(stream, "\n") < 0) || Write_End_Of_Text(stream) < 0) {
            result = -1;
        } else {
            const Para_Break b = Make_Break(W.current.space_before);
            result = Write_Para_Break(stream, &b, 1);
        }
    }
    W.current = Paragraph_Defaults();
    ++W.change_counter;
    W.tab_count = 0;
    W.state = STATE_READY;
    return result;
}

// ---------------------------------------------------------------------------
// Picture graphics and picture information
// ---------------------------------------------------------------------------

Picture_Graphic Picture_Graphic_Defaults()
{
    Picture_Graphic p;
    std::memset(&p, 0, sizeof p);
    p.mode = 1;
    p.window[0] = 0.0;
    p.window[1] = 10.0;
    p.window[2] = 0.0;
    p.window[3] = 5.0;
    p.extra = 50.0;
    return p;
}

static int Write_Four_Reals(FILE *stream, const double v[4])
{
    return File_Printf(stream, "%lf %lf %lf %lf\n", v[0], v[1], v[2], v[3]) < 0 ? -1 : 0;
}

int Write_Picture_Graphic_Head(FILE *stream, const Picture_Graphic *picture)
{
    if (!stream)
        return -1;
    const Picture_Graphic p = picture ? *picture : Picture_Graphic_Defaults();
    if (File_Printf(stream, "\n\n%s\n", RBL_SHOWGRAFIC) < 0)
        return -1;
    const Para_Line_Writer writers[2] = {p.line_writer_1, p.line_writer_2};
    for (Para_Line_Writer w : writers) {
        if (w ? !w(stream, p.user_data) : File_Printf(stream, "0 0 0\n") < 0)
            return -1;
    }
    if (p.flags && File_Printf(stream, "-999 %d ", static_cast<int>(p.flags)) < 0)
        return -1;
    if (File_Printf(stream, "%d\n", p.mode) < 0)
        return -1;
    if ((p.flags & 0x10000) && Write_Four_Reals(stream, p.window_2) < 0)
        return -1;
    if (Write_Four_Reals(stream, p.window) < 0)
        return -1;
    if (p.mode == 3 && File_Printf(stream, "%.6g\n", p.extra) < 0)
        return -1;
    return 0;
}

static Embedded_Picture_Options Embedded_Defaults;

Embedded_Picture_Options Embedded_Picture_Defaults() { return Embedded_Defaults; }

int Write_Embedded_Picture(FILE *stream, double width, double height, const char *path,
                           const Embedded_Picture_Options *options)
{
    if (!stream || !path)
        return -1;
    const Embedded_Picture_Options o = options ? *options : Embedded_Defaults;
    const bool with_bytes = (o.flags & 0x1000) != 0;
    FILE *picture = nullptr;
    const char *name = path;
    if (with_bytes) {
        // Opened before anything is written: a missing file leaves no half item.
        picture = Platform_Fopen(path, "rb");
        if (!picture)
            return -1;
        const char *dot = std::strrchr(path, '.');
        name = dot ? dot : "";
    }
    int result = -1;
    do {
        if (File_Printf(stream, "%d 0x%x %lf %lf", RBL_ITEM_EMBEDDED_PICTURE, o.flags, width, height) < 0)
            break;
        if ((o.flags & 0x30) && File_Printf(stream, " %d", o.k) < 0)
            break;
        if ((o.flags & 0x1) && File_Printf(stream, " %lf %lf", o.a, o.b) < 0)
            break;
        if ((o.flags & 0xE) && File_Printf(stream, " %lf %lf", o.c, o.d) < 0)
            break;
        if (File_Printf(stream, " ") < 0 || RBL_Write_Quoted(stream, name) < 0)
            break;
        if (!with_bytes) {
            result = File_Printf(stream, "\n") < 0 ? -1 : 0;
            break;
        }
        if (File_Printf(stream, " {\n") < 0)
            break;
        int c, column = 0;
        bool failed = false;
        while (!failed && (c = std::fgetc(picture)) != EOF) {
            failed = File_Printf(stream, "%02x", c) < 0;
            if (!failed && ++column == 64) {
                failed = File_Printf(stream, "\n") < 0;
                column = 0;
            }
        }
        if (failed || std::ferror(picture))
            break;
        if (column && File_Printf(stream, "\n") < 0)
            break;
        result = File_Printf(stream, "}\n") < 0 ? -1 : 0;
    } while (false);
    if (picture)
        std::fclose(picture);
    return result;
}

static const char PICTURE_INFO_WORD[] = "RBL_GRAPHIC_Picture_Info";

Picture_Info Picture_Info_Defaults()
{
    Picture_Info info;
    std::memset(&info, 0, sizeof info);
    std::strcpy(info.name, "???");
    info.resolution = 300;
    return info;
}

int Write_Picture_Info(FILE *stream, const Picture_Info *info)
{
    if (!stream)
        return 0;
    const Picture_Info i = info ? *info : Picture_Info_Defaults();
    char name[sizeof i.name];
    std::memcpy(name, i.name, sizeof name);
    name[sizeof name - 1] = '\0';  // a record filled by hand may lack it
    if (File_Printf(stream, "%s\n", PICTURE_INFO_WORD) < 0 || RBL_Write_Quoted(stream, name) < 0 ||
        File_Printf(stream, "\n%d %d\n%d\n%.4f %.4f\n", i.width, i.height, i.resolution, i.value_1, i.value_2) < 0)
        return 0;
    return 1;
}

int Read_Picture_Info(FILE *file, Picture_Info *info)
{
    if (!info)
        return 0;
    *info = Picture_Info_Defaults();
    if (!file)
        return 0;
    char word[100];
    if (std::fscanf(file, "%99s", word) != 1 || std::strcmp(word, PICTURE_INFO_WORD) != 0)
        return 0;
    // The name must be there: without its opening quote the numbers would be
    // read from the wrong place.
    const int c = Next_Nonblank_Char(file);
    if (c != static_cast<unsigned char>(RBL_QUOTE_OPEN))
        return 0;
    std::ungetc(c, file);
    if (Read_Delimited(file, info->name, sizeof info->name, static_cast<unsigned char>(RBL_QUOTE_OPEN),
                       static_cast<unsigned char>(RBL_QUOTE_CLOSE)) < 0)
        return 0;
    if (std::fscanf(file, "%d %d", &info->width, &info->height) != 2 ||
        std::fscanf(file, "%d", &info->resolution) != 1 ||
        std::fscanf(file, "%lf %lf", &info->value_1, &info->value_2) != 2)
        return 0;
    return 1;
}

int Get_Picture_Info(const char *picture, Picture_Info *info)
{
    if (!info)
        return 0;
    *info = Picture_Info_Defaults();
    if (!picture || !*picture)
        return 0;
    const char *exec = QVSGetEnv("EXEC");
    if (!exec || !*exec)
        return 0;
    char result_file[BASE_PATH_MAX + 1];
    if (!Make_Temp_Name(result_file))
        return 0;
    // The picture's name goes to the tool as one argument of its own; no
    // shell sees it.  Mode 0 waits for the tool's end.
    const std::string program = std::string(exec) + "\\Pictrel.exe";
    const char *argv[] = {program.c_str(), picture, result_file, nullptr};
    QVSSpawnv(0, program.c_str(), argv);
    int ok = 0;
    if (FILE *result = Platform_Fopen(result_file, "r")) {
        ok = Read_Picture_Info(result, info);
        std::fclose(result);
    }
    Platform_Remove(result_file);
    return ok;
}

// ---------------------------------------------------------------------------
// Small services
// ---------------------------------------------------------------------------

const char *Relation_Sign_LE(float a, float b)
{
    if (a < b)
        return "<";
    if (a > b)
        return ">";
    return "≤";
}

const char *Relation_Sign_GE(float a, float b)
{
    if (a > b)
        return ">";
    if (a < b)
        return "<";
    return "≥";
}

static char Temp_Buffer[100];

const char *Format_Temp(const char *format, ...)
{
    Temp_Buffer[0] = '\0';
    if (!format)
        return Temp_Buffer;
    va_list args;
    va_start(args, format);
    const int n = Format_Vsnprintf(Temp_Buffer, sizeof Temp_Buffer, format, args);
    va_end(args);
    if (n < 0 || n >= static_cast<int>(sizeof Temp_Buffer))
        Temp_Buffer[0] = '\0';
    return Temp_Buffer;
}

void Paragraph_Writer_Reset_For_Tests()
{
    std::memset(&W, 0, sizeof W);
    W.state = STATE_UNUSED;
    std::memset(&Embedded_Defaults, 0, sizeof Embedded_Defaults);
    Temp_Buffer[0] = '\0';
}

int Paragraph_Writer_State() { return W.state; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("listing", Paragraph_Writer_Reset_For_Tests);
