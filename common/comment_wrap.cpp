// Word wrapping of free texts by pixel width (common/comment_wrap.h).
#include "common/comment_wrap.h"

#include <cstring>

#include "common/text_screen.h"

namespace {

int Wrap_Width = 600;

int Prefix_Width(const char *start, size_t n) { return Text_Width(std::string(start, n).c_str()); }

int Plain_Writer(FILE *stream, const char *line) { return std::fputs(line, stream) < 0 ? -1 : 0; }

}  // namespace

void Set_Comment_Wrap_Width(int pixels) { Wrap_Width = pixels; }
int Get_Comment_Wrap_Width() { return Wrap_Width; }
void Reset_Comment_Wrap() { Wrap_Width = 600; }

std::vector<std::string> Wrap_Comment_Lines(const char *text, int width_pixels)
{
    std::vector<std::string> lines;
    if (text == nullptr || *text == '\0')
        return lines;
    const char *p = text;
    while (*p != '\0') {
        const size_t rest = std::strcspn(p, "\n");
        // The longest prefix of this paragraph line that fits.
        size_t fit = 0;
        while (fit < rest && Prefix_Width(p, fit + 1) <= width_pixels)
            fit++;
        if (fit == rest) {
            lines.emplace_back(p, rest);
            p += rest;
            if (*p == '\n')
                p++;
            continue;
        }
        size_t cut = 0;
        for (size_t k = fit; k >= 1; k--)
            if (p[k - 1] == ' ') {
                cut = k;
                break;
            }
        if (cut == 0)
            cut = fit > 0 ? fit : 1;
        lines.emplace_back(p, cut);
        p += cut;
    }
    return lines;
}

int Wrap_Comment_Text(FILE *stream, const char *text, Comment_Line_Writer writer)
{
    if (stream == nullptr || text == nullptr || *text == '\0')
        return 0;
    if (writer == nullptr)
        writer = Plain_Writer;
    int result = 0;
    for (const std::string &line : Wrap_Comment_Lines(text, Wrap_Width)) {
        const std::string out = line.empty() ? std::string(" \n") : line + "\n";
        if (writer(stream, out.c_str()) < 0)
            result = -1;
    }
    return result;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("common", Reset_Comment_Wrap);
