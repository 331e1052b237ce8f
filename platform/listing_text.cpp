// The text rendering of a listing (see platform/listing_render.h).
#include <algorithm>
#include <cmath>

#include "platform/listing_model.h"
#include "platform/listing_render.h"
#include "platform/listing_words.h"

namespace listing_view {
namespace {

const int PAGE_COLUMNS = 85;   // 17 cm of the A4 page on the character grid

// Signs of a UTF-8 text (continuation bytes do not count).
int Width(const std::string &s)
{
    int n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string Repeat(const char *sign, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += sign;
    return s;
}

struct Text_Writer {
    std::string &out;
    int left = 0;                      // margin in characters
    std::vector<int> margin_stack;
    int page = 1;
    bool gap = false;   // a blank line is owed after a table or a drawing

    void Put(const std::string &line)
    {
        if (gap)
            out += '\n', gap = false;
        std::string l = line;
        while (!l.empty() && l.back() == ' ')
            l.pop_back();
        if (!l.empty())
            out += std::string(static_cast<size_t>(left), ' ');
        out += l;
        out += '\n';
    }
    void Blank_Lines(double cm)
    {
        gap = false;
        int n = static_cast<int>(std::lround(cm / LINE_CM));
        for (int i = 0; i < std::min(n, 20); ++i)
            out += '\n';
    }

    // One line: cells at their columns, tabs to the next tab stop; a line of
    // a boxed text inside a frame of frame_inner signs (0: the box's width).
    std::string Compose(const Line &line, const std::vector<double> &tabs, int frame_inner = 0)
    {
        return Framed(line, Unframed(line, tabs), frame_inner);
    }
    std::string Unframed(const Line &line, const std::vector<double> &tabs)
    {
        std::string s;
        int col = 0;
        for (const Cell &cell : line.cells) {
            int want = std::min(cell.column, 1000);
            if (col > 0 && want <= col)
                want = col + 1;   // never run into the cell before
            if (want > col)
                s.append(static_cast<size_t>(want - col), ' '), col = want;
            for (const Span &span : cell.spans) {
                std::string piece;
                switch (span.kind) {
                case Span::TEXT:
                    if (span.style & STYLE_SUB)
                        piece = "_" + span.text;
                    else if (span.style & STYLE_SUP)
                        piece = Raised_Text(span.text);
                    else
                        piece = span.text;
                    break;
                case Span::TAB: {
                    int stop = std::max(col + 1, static_cast<int>(std::ceil(Next_Tab_Stop(tabs, col) - 0.01)));
                    piece = std::string(static_cast<size_t>(stop - col), ' ');
                    break;
                }
                case Span::RULE: {
                    int from = static_cast<int>(span.from * PAGE_COLUMNS);
                    int to = static_cast<int>(span.to * PAGE_COLUMNS);
                    if (from > col)
                        piece = std::string(static_cast<size_t>(from - col), ' ');
                    piece += Repeat(U8(u8"─"), std::max(1, to - std::max(from, col)));
                    break;
                }
                case Span::BOX: break;   // the shade behind the line shows only on paper
                case Span::BAD: piece = "[!] " + span.text; break;
                }
                s += piece;
                col += Width(piece);
            }
        }
        return s;
    }

    // A line of a boxed text: the frame's edges drawn with box signs
    // around the composed line, over the part of the width the box covers.
    static const Span *Frame_Box(const Line &line)
    {
        for (const Cell &cell : line.cells)
            for (const Span &span : cell.spans)
                if (span.kind == Span::BOX && span.edges)
                    return &span;
        return nullptr;
    }
    static std::string Trimmed(std::string text)
    {
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text;
    }
    static std::string Framed(const Line &line, const std::string &s, int frame_inner)
    {
        const Span *box = Frame_Box(line);
        if (!box)
            return s;
        const unsigned edges = box->edges;
        const int left = static_cast<int>(box->from * PAGE_COLUMNS);
        const int inner = std::max({2, static_cast<int>(box->to * PAGE_COLUMNS) - left - 2, frame_inner});
        std::string text = Trimmed(s);
        std::string out(static_cast<size_t>(left), ' ');
        if ((edges & (FRAME_TOP | FRAME_BOTTOM)) && text.find_first_not_of(' ') == std::string::npos) {
            bool top = (edges & FRAME_TOP) != 0;
            out += (edges & FRAME_LEFT) ? (top ? U8(u8"┌") : U8(u8"└")) : U8(u8"─");
            out += Repeat(U8(u8"─"), inner);
            out += (edges & FRAME_RIGHT) ? (top ? U8(u8"┐") : U8(u8"┘")) : U8(u8"─");
            return out;
        }
        out += (edges & FRAME_LEFT) ? U8(u8"│") : " ";
        out += text;
        if (Width(text) < inner)
            out.append(static_cast<size_t>(inner - Width(text)), ' ');
        if (edges & FRAME_RIGHT)
            out += U8(u8"│");
        return out;
    }

    // A boxed text wider than its box widens the whole frame, so that its
    // right edge stays in one column on every line of the frame.
    void Lines(const std::vector<Line> &lines, const std::vector<double> &tabs)
    {
        int inner = 0;
        for (const Line &l : lines)
            if (Frame_Box(l))
                inner = std::max(inner, Width(Trimmed(Unframed(l, tabs))) + 1);
        for (const Line &l : lines)
            Put(Compose(l, tabs, inner));
    }
    void Heading(const std::vector<Line> &lines, const char *rule)
    {
        int width = 0;
        for (const Line &l : lines) {
            std::string s = Compose(l, {});
            while (!s.empty() && s.back() == ' ')
                s.pop_back();
            width = std::max(width, Width(s));
            Put(s);
        }
        if (width > 0)
            Put(Repeat(rule, width));
    }

    void Block_Text(const Block &b)
    {
        switch (b.kind) {
        case Block::NEWPAGE:
            if (out.empty())
                break;
            gap = false;
            ++page;
            out += '\n';
            out += Repeat(U8(u8"═"), PAGE_COLUMNS - 12) + " Seite " + std::to_string(page) + U8(u8" ═══\n");
            break;
        case Block::CONTENTS: Heading(b.body, "="); break;
        case Block::TABLE: {
            std::vector<Line> titles = b.captions[0];
            titles.insert(titles.end(), b.captions[1].begin(), b.captions[1].end());
            if (!titles.empty()) {
                if (!out.empty())
                    gap = true;
                Heading(titles, U8(u8"─"));
            }
            Lines(b.captions[2], {});
            Lines(b.head, b.tabs);
            if (!b.head.empty()) {
                int width = 0;
                for (const Line &l : b.head)
                    width = std::max(width, Width(Compose(l, b.tabs)));
                Put(Repeat(U8(u8"─"), width));
            }
            Lines(b.body, b.tabs);
            gap = true;
            break;
        }
        case Block::PARAGRAPH:
            if (b.value > 0)
                Blank_Lines(b.value);
            Lines(b.body, b.tabs);
            break;
        case Block::GRAPHIC:
        case Block::STRIPES: {
            std::string caption;
            for (int k = 0; k < 2; ++k)
                for (const Line &l : b.captions[k]) {
                    std::string s = Plain_Text(l);
                    size_t a = s.find_first_not_of(' ');
                    if (a == std::string::npos)
                        continue;
                    if (!caption.empty())
                        caption += " / ";
                    caption += s.substr(a);
                }
            std::string picture;
            bool only_pictures = !b.items.empty();
            for (const Graphic_Item &item : b.items) {
                if (item.opcode == RBL_ITEM_PICTURE || item.opcode == RBL_ITEM_EMBEDDED_PICTURE) {
                    if (picture.empty())
                        picture = item.text;
                } else if (item.opcode > 0 && item.opcode != RBL_ITEM_SAVE_STATE &&
                           item.opcode != RBL_ITEM_RESTORE_STATE) {
                    only_pictures = false;
                }
            }
            char size[64];
            std::snprintf(size, sizeof size, "%.1f x %.1f cm", std::fabs(b.window[1] - b.window[0]),
                          std::fabs(b.window[3] - b.window[2]));
            std::string line;
            if (only_pictures && !picture.empty())
                line = "[Bild: " + picture + (caption.empty() ? "" : ", " + caption) + "]";
            else if (b.kind == Block::STRIPES)
                line = "[Zeichnung: " + (caption.empty() ? std::string("ohne Titel") : caption) + "]";
            else
                line = "[Zeichnung: " + (caption.empty() ? std::string("ohne Titel") : caption) + ", " + size + "]";
            Put(line);
            gap = true;
            break;
        }
        case Block::MOVE_Y:
            if (b.value > 0)
                Blank_Lines(b.value);
            if (b.value <= -LINE_CM / 2)
                gap = false;   // pulled up: no gap
            break;
        case Block::MARGINS_CM: left = std::clamp(static_cast<int>(std::lround(b.value / CHAR_CM)), 0, 60); break;
        case Block::MARGINS_CHAR: left = std::clamp(static_cast<int>(std::lround(b.value)), 0, 60); break;
        case Block::PUSH_MARGINS:
            if (margin_stack.size() < 100)
                margin_stack.push_back(left);
            break;
        case Block::POP_MARGINS:
            if (!margin_stack.empty())
                left = margin_stack.back(), margin_stack.pop_back();
            break;
        case Block::MARK: {
            int keep = left;
            left = 0;
            Put("[!] " + b.text);
            left = keep;
            break;
        }
        default: break;   // bookmarks, kept space and y positions: paper only
        }
    }
};

}  // namespace
}  // namespace listing_view

int Render_Listing_Text(const unsigned char *data, size_t size, std::string &out)
{
    using namespace listing_view;
    out.clear();
    Document doc;
    Read_Listing(data, size, doc);
    Text_Writer w{out, 0, {}, 1};
    for (const Block &b : doc.blocks)
        w.Block_Text(b);
    return doc.marks;
}
