// Small screen and text helpers (see screen_helpers.h).
#include "common/screen_helpers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/gui_library.h"

namespace {

int hit_tolerance = 3;
int zoom_steps = 10;
int zoom_pause = 15;

enum { CONVERSION_BUFFER = 512, HTML_LIMIT = 503 };

// The German letters: Ä Ö Ü ß ä ö ü in Latin-1 and in code page 437, and
// their HTML entities.
const struct {
    unsigned char latin1, cp437;
    const char *html;
} LETTERS[] = {
    {0xC4, 0x8E, "&Auml;"}, {0xD6, 0x99, "&Ouml;"}, {0xDC, 0x9A, "&Uuml;"}, {0xDF, 0xE1, "&szlig;"},
    {0xE4, 0x84, "&auml;"}, {0xF6, 0x94, "&ouml;"}, {0xFC, 0x81, "&uuml;"},
};

// The letter in the other code page (to code page 437 from Latin-1, or
// back); other bytes as they are.
unsigned char Map_Letter(unsigned char c, bool to_cp437)
{
    for (const auto &l : LETTERS)
        if (c == (to_cp437 ? l.latin1 : l.cp437))
            return to_cp437 ? l.cp437 : l.latin1;
    return c;
}

// Copies at most 511 bytes of text into buffer, each byte through convert.
template <class Convert>
const char *Convert_Copy(char (&buffer)[CONVERSION_BUFFER], const char *text, Convert convert)
{
    size_t i = 0;
    for (; text && text[i] && i + 1 < CONVERSION_BUFFER; ++i)
        buffer[i] = static_cast<char>(convert(static_cast<unsigned char>(text[i])));
    buffer[i] = '\0';
    return buffer;
}

int Replace_All(char *text, char from, char to)
{
    if (!text)
        return 0;
    int length = 0;
    for (; text[length]; ++length)
        if (text[length] == from)
            text[length] = to;
    return length;
}

void Show_Lines(std::initializer_list<const char *> lines)
{
    Init_Message();
    for (const char *line : lines)
        Fill_Message(line);
    Draw_Message();
}

}  // namespace

int Sign_Of(double x) { return x >= 0 ? 1 : -1; }

void Set_Zoom_Steps(int steps, int pause)
{
    if (steps < 0) {
        zoom_steps = 10;
        zoom_pause = 15;
        return;
    }
    zoom_steps = steps;
    zoom_pause = pause;
}

void Zoom_Rectangle(int x1, int y1, int x2, int y2, int X1, int Y1, int X2, int Y2)
{
    int foreground;
    pxQFgc(&foreground);
    pxFgc(100);
    pxSBop(3);
    const int from[4] = {x1, y1, x2, y2}, to[4] = {X1, Y1, X2, Y2};
    for (int i = 0; i <= zoom_steps; ++i) {
        int c[4];
        for (int k = 0; k < 4; ++k) {
            float start = static_cast<float>(from[k]);
            float span = static_cast<float>(to[k] - from[k]);
            c[k] = static_cast<int>(start + i * span / (zoom_steps + 1));
        }
        for (int pass = 0; pass < 2; ++pass) {
            pxLine(c[0], c[1], c[2], c[1]);
            pxLine(c[2], c[1], c[2], c[3]);
            pxLine(c[2], c[3], c[0], c[3]);
            pxLine(c[0], c[3], c[0], c[1]);
            if (pass == 0) {
                pxFlsh();
                QVSSleep(zoom_pause);
            }
        }
    }
    pxFgc(foreground);
    pxSBop(0);
}

void Set_Hit_Tolerance(int pixels) { hit_tolerance = pixels; }

int Get_Hit_Tolerance() { return hit_tolerance; }

int Near_Segment(int x1, int y1, int x2, int y2, int px, int py)
{
    const int t = hit_tolerance;
    if (px < std::min(x1, x2) - t || px > std::max(x1, x2) + t || py < std::min(y1, y2) - t ||
        py > std::max(y1, y2) + t)
        return 0;
    double dx = x2 - x1, dy = y2 - y1;
    double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0)
        return 0;
    return std::fabs(dx * (py - y1) - dy * (px - x1)) / length <= t ? 1 : 0;
}

int Blanks_To_Question_Marks(char *text) { return Replace_All(text, ' ', '?'); }

int Question_Marks_To_Blanks(char *text) { return Replace_All(text, '?', ' '); }

const char *Latin1_To_Cp437(const char *text)
{
    static char buffer[CONVERSION_BUFFER];
    return Convert_Copy(buffer, text, [](unsigned char c) { return Map_Letter(c, true); });
}

const char *Cp437_To_Latin1(const char *text)
{
    static char buffer[CONVERSION_BUFFER];
    return Convert_Copy(buffer, text, [](unsigned char c) { return Map_Letter(c, false); });
}

const char *Cp437_To_Html(const char *text)
{
    static char buffer[CONVERSION_BUFFER];
    size_t n = 0;
    for (const char *p = text; p && *p && n <= HTML_LIMIT; ++p) {
        const char *entity = nullptr;
        for (const auto &l : LETTERS)
            if (static_cast<unsigned char>(*p) == l.cp437)
                entity = l.html;
        if (entity) {
            size_t length = std::strlen(entity);
            std::memcpy(buffer + n, entity, length);
            n += length;
        } else {
            buffer[n++] = *p;
        }
    }
    buffer[n] = '\0';
    return buffer;
}

const char *Apostrophes_To_Acute(const char *text)
{
    static char buffer[CONVERSION_BUFFER];
    return Convert_Copy(buffer, text, [](unsigned char c) { return c == '\'' ? static_cast<unsigned char>(0xB4) : c; });
}

int Check_File_Name(const char *name, int show)
{
    if (!name || !*name) {
        if (show)
            Show_Lines({"Der Dateiname darf nicht leer sein!"});
        return 0;
    }
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
        if (show)
            Show_Lines({"Eine Datei darf weder '.' noch '..' heißen!"});
        return 0;
    }
    if (std::strpbrk(name, "\\/:*?\"<>|")) {
        if (show)
            Show_Lines({"Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"});
        return 0;
    }
    return 1;
}

void Show_Picture_Sheet(const char *title, const char *picture, int width, int height)
{
    const int left = NPIXEL_X / 2 - (width + 4) / 2;
    const int top = NPIXEL_Y / 2 - (height + 66) / 2;
    int buffer_mode = pxBuff(1);
    Define_Prop_Sheet(left, top, left + width + 3, top + height + 65, 1, 1, title, 1, 1);
    pxDrawDIB(picture, left + 2, top + 32, left + width + 1, top + height + 31, 0, 0);
    int button = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, top + height + 37, 1, 1, 0, " ");
    static int current = 1;
    Change_Action_State_PS(button, &current);
    Reset_Button_Frame(button);
    Move_Mouse_Cursor_to_Button_of_PS(button, 10, 5);
    pxBuff(buffer_mode);
    Activate_Prop_Sheet();
    while (Edit_Prop_Sheet() != 1) {}
    Undefine_Prop_Sheet();
}
