// The listing viewer's reader (see platform/listing_model.h): lines, numbers,
// inline markup and blocks of the listing format into a Document.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/listing_model.h"
#include "platform/gui_internal.h"
#include "platform/listing_words.h"

namespace listing_view {

namespace {

// ---- characters ---------------------------------------------------------------

// Code page 437, the whole table.
// clang-format off
const char *const CP437[256] = {
    "\xEF\xBF\xBD", U8(u8"☺"), U8(u8"☻"), U8(u8"♥"), U8(u8"♦"), U8(u8"♣"), U8(u8"♠"), U8(u8"•"), U8(u8"◘"), " ", U8(u8"◙"), U8(u8"♂"), U8(u8"♀"), U8(u8"♪"), U8(u8"♫"), U8(u8"☼"),
    U8(u8"►"), U8(u8"◄"), U8(u8"↕"), U8(u8"‼"), U8(u8"¶"), U8(u8"§"), U8(u8"▬"), U8(u8"↨"), U8(u8"↑"), U8(u8"↓"), U8(u8"→"), U8(u8"←"), U8(u8"∟"), U8(u8"↔"), U8(u8"▲"), U8(u8"▼"),
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", U8(u8"⌂"),
    U8(u8"Ç"), U8(u8"ü"), U8(u8"é"), U8(u8"â"), U8(u8"ä"), U8(u8"à"), U8(u8"å"), U8(u8"ç"), U8(u8"ê"), U8(u8"ë"), U8(u8"è"), U8(u8"ï"), U8(u8"î"), U8(u8"ì"), U8(u8"Ä"), U8(u8"Å"),
    U8(u8"É"), U8(u8"æ"), U8(u8"Æ"), U8(u8"ô"), U8(u8"ö"), U8(u8"ò"), U8(u8"û"), U8(u8"ù"), U8(u8"ÿ"), U8(u8"Ö"), U8(u8"Ü"), U8(u8"¢"), U8(u8"£"), U8(u8"¥"), U8(u8"₧"), U8(u8"ƒ"),
    U8(u8"á"), U8(u8"í"), U8(u8"ó"), U8(u8"ú"), U8(u8"ñ"), U8(u8"Ñ"), U8(u8"ª"), U8(u8"º"), U8(u8"¿"), U8(u8"⌐"), U8(u8"¬"), U8(u8"½"), U8(u8"¼"), U8(u8"¡"), U8(u8"«"), U8(u8"»"),
    U8(u8"░"), U8(u8"▒"), U8(u8"▓"), U8(u8"│"), U8(u8"┤"), U8(u8"╡"), U8(u8"╢"), U8(u8"╖"), U8(u8"╕"), U8(u8"╣"), U8(u8"║"), U8(u8"╗"), U8(u8"╝"), U8(u8"╜"), U8(u8"╛"), U8(u8"┐"),
    U8(u8"└"), U8(u8"┴"), U8(u8"┬"), U8(u8"├"), U8(u8"─"), U8(u8"┼"), U8(u8"╞"), U8(u8"╟"), U8(u8"╚"), U8(u8"╔"), U8(u8"╩"), U8(u8"╦"), U8(u8"╠"), U8(u8"═"), U8(u8"╬"), U8(u8"╧"),
    U8(u8"╨"), U8(u8"╤"), U8(u8"╥"), U8(u8"╙"), U8(u8"╘"), U8(u8"╒"), U8(u8"╓"), U8(u8"╫"), U8(u8"╪"), U8(u8"┘"), U8(u8"┌"), U8(u8"█"), U8(u8"▄"), U8(u8"▌"), U8(u8"▐"), U8(u8"▀"),
    U8(u8"α"), U8(u8"ß"), U8(u8"Γ"), U8(u8"π"), U8(u8"Σ"), U8(u8"σ"), U8(u8"µ"), U8(u8"τ"), U8(u8"Φ"), U8(u8"Θ"), U8(u8"Ω"), U8(u8"δ"), U8(u8"∞"), U8(u8"φ"), U8(u8"ε"), U8(u8"∩"),
    U8(u8"≡"), U8(u8"±"), U8(u8"≥"), U8(u8"≤"), U8(u8"⌠"), U8(u8"⌡"), U8(u8"÷"), U8(u8"≈"), U8(u8"°"), U8(u8"∙"), U8(u8"·"), U8(u8"√"), U8(u8"ⁿ"), U8(u8"²"), U8(u8"■"), "\xC2\xA0",
};
// clang-format on

// The slots that the listing's fonts draw as technical signs.
struct Glyph_Slot {
    char byte;
    const char *sign;
};
const Glyph_Slot GLYPH_SLOTS[] = {
    {RBL_GLYPH_CUBED, U8(u8"³")},         {RBL_GLYPH_SQUARED, U8(u8"²")},  {RBL_GLYPH_ARROW, U8(u8"→")},
    {RBL_GLYPH_PER_MILLE, U8(u8"‰")},     {RBL_GLYPH_DELTA, U8(u8"Δ")},    {RBL_GLYPH_SIGMA_CAPITAL, U8(u8"Σ")},
    {RBL_GLYPH_ALPHA, U8(u8"α")},         {RBL_GLYPH_BETA, U8(u8"β")},     {RBL_GLYPH_GAMMA, U8(u8"γ")},
    {RBL_GLYPH_RHO, U8(u8"ρ")},           {RBL_GLYPH_SIGMA, U8(u8"σ")},    {RBL_GLYPH_LAMBDA, U8(u8"λ")},
    {RBL_GLYPH_PHI_CAPITAL, U8(u8"Φ")},   {RBL_GLYPH_PHI, U8(u8"φ")},      {RBL_GLYPH_PSI, U8(u8"ψ")},
    {RBL_GLYPH_EPSILON, U8(u8"ε")},       {RBL_GLYPH_DIAMETER, U8(u8"⌀")}, {RBL_GLYPH_COEFFICIENT_1, U8(u8"η")},
    {RBL_GLYPH_COEFFICIENT_2, U8(u8"μ")}, {RBL_GLYPH_NU, U8(u8"ν")},       {RBL_GLYPH_THETA, U8(u8"θ")},
    {RBL_GLYPH_CHI, U8(u8"χ")},
};

struct Glyph_Table {
    const char *sign[256];
    Glyph_Table()
    {
        for (int i = 0; i < 256; ++i)
            sign[i] = CP437[i];
        for (const Glyph_Slot &slot : GLYPH_SLOTS)
            sign[static_cast<unsigned char>(slot.byte)] = slot.sign;
    }
};
const Glyph_Table GLYPHS;

const unsigned char MARKUP = static_cast<unsigned char>(RBL_MARKUP);

// Bounds on what one block may claim; a listing of this system stays far
// below them, a damaged count above them is refused.
const int MAX_CAPTIONS = 1000;
const int MAX_HEAD_LINES = 1000;
const int MAX_TABS = 1000;
const int MAX_ATTRIBUTE_LINES = 2000;
const int MAX_POLYGON = 100000;

// ---- lines ----------------------------------------------------------------------

struct Reader {
    const unsigned char *data;
    size_t size;
    size_t pos = 0;
    int line_no = 0;

    bool At_End() const { return pos >= size; }
    // The next line without its line break (a trailing CR dropped).
    std::string_view Next()
    {
        size_t start = pos;
        const void *nl = std::memchr(data + pos, '\n', size - pos);
        size_t end = nl ? static_cast<size_t>(static_cast<const unsigned char *>(nl) - data) : size;
        pos = nl ? end + 1 : size;
        ++line_no;
        size_t len = end - start;
        if (len > 0 && data[start + len - 1] == '\r')
            --len;
        return std::string_view(reinterpret_cast<const char *>(data + start), len);
    }
    struct Mark {
        size_t pos;
        int line_no;
    };
    Mark Here() const { return {pos, line_no}; }
    void Back(Mark m) { pos = m.pos, line_no = m.line_no; }
};

bool Is_Directive(std::string_view line) { return !line.empty() && line[0] == '#'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string_view Directive_Name(std::string_view line)
{
    size_t end = line.find_first_of(" \t");
    return end == std::string_view::npos ? line : line.substr(0, end);
}

// ---- numbers --------------------------------------------------------------------

// One number token: decimal or "0x" hexadecimal integer, or a real; finite.
bool Number(std::string_view token, double &value)
{
    if (token.empty())
        return false;
    bool negative = false;
    std::string_view t = token;
    if (t[0] == '-' || t[0] == '+') {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        uint64_t v = 0;
        auto r = std::from_chars(t.data() + 2, t.data() + t.size(), v, 16);
        if (r.ec != std::errc() || r.ptr != t.data() + t.size())
            return false;
        value = negative ? -static_cast<double>(v) : static_cast<double>(v);
        return true;
    }
    if (t.empty() || !((t[0] >= '0' && t[0] <= '9') || t[0] == '.'))
        return false;
    double v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v))
        return false;
    value = negative ? -v : v;
    return true;
}

// Every blank-separated token of the line as a number; false when one is
// not a number or there are more than max.
bool Numbers(std::string_view line, std::vector<double> &out, size_t max = 64)
{
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size())
            break;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t')
            ++j;
        double v;
        if (out.size() >= max || !Number(line.substr(i, j - i), v))
            return false;
        out.push_back(v);
        i = j;
    }
    return true;
}

bool Int_In(double v, int lo, int hi, int &out)
{
    if (!(v >= lo && v <= hi) || v != std::floor(v))
        return false;
    out = static_cast<int>(v);
    return true;
}

// ---- inline markup ----------------------------------------------------------------

struct Text_Decoder {
    std::vector<Cell> cells;
    unsigned style = 0;
    int bad = 0;

    Span &Text_Span()
    {
        std::vector<Span> &spans = cells.back().spans;
        if (spans.empty() || spans.back().kind != Span::TEXT || spans.back().style != style) {
            spans.push_back(Span{});
            spans.back().style = style;
        }
        return spans.back();
    }
    void Add(Span s) { cells.back().spans.push_back(std::move(s)); }
    void Bad(const char *what)
    {
        Span s;
        s.kind = Span::BAD;
        s.text = what;
        Add(s);
        ++bad;
    }
};

// The operands of an inline object (after the markup byte and its letter,
// up to the closing brace) into the span; false when they are damaged.
bool Inline_Object(char letter, std::string_view operands, Span &span)
{
    std::vector<double> v;
    std::string ops(operands);
    // "R12}" and "R0xf00}" carry the number right after the letter.
    if (!Numbers(Trim(ops), v, 8))
        return false;
    auto fraction = [](double f) { return std::clamp(f, 0.0, 1.0); };
    if (letter == RBL_OBJECT_RULE) {
        span.kind = Span::RULE;
        if (v.empty())
            return true;
        if (v.size() != 5)
            return false;
        // The two fractions give the part of the width the rule covers.
        span.from = fraction(std::min(v[3], v[4]));
        span.to = fraction(std::max(v[3], v[4]));
        if (span.to <= span.from)
            span.from = 0.0, span.to = 1.0;
        return true;
    }
    if (letter == RBL_OBJECT_BOX) {
        span.kind = Span::BOX;
        if (v.empty())
            return false;
        int n;
        if (!Int_In(v[0], 0, RBL_BOX_COLOURED + RBL_BOX_MAX_PATTERN, n))
            return false;
        if (n >= RBL_BOX_COLOURED) {
            span.coloured = true, n -= RBL_BOX_COLOURED;
        } else if (n >= RBL_BOX_EDGE_FIRST) {
            // A frame's edges (bits 0x100..0x800) over a pattern 0..64.
            span.edges = static_cast<unsigned>(n) & RBL_BOX_EDGES;
            n &= ~RBL_BOX_EDGES;
        }
        if (n > RBL_BOX_MAX_PATTERN)
            return false;
        span.pattern = n;
        if (v.size() == 5 && v[3] >= 0 && v[4] >= 0) {
            span.from = fraction(std::min(v[3], v[4]));
            span.to = fraction(std::max(v[3], v[4]));
            if (span.to <= span.from)
                span.from = 0.0, span.to = 1.0;
        } else if (v.size() != 1 && v.size() != 5) {
            return false;
        }
        return true;
    }
    return false;
}

// Decodes the text of a text line (its leading blank already dropped).  With
// split, a run of two or more blanks before a text starts a new cell at the
// column of that text.
Line Decode(std::string_view raw, bool split, int &bad)
{
    Text_Decoder d;
    d.cells.push_back(Cell{});
    size_t i = 0;
    // Columns count the signs that are drawn: the writers pad their columns
    // as if the markup took no room.
    int visible = 0;
    if (split) {
        while (i < raw.size() && raw[i] == ' ')
            ++i;
        visible = static_cast<int>(i);
        d.cells.back().column = visible;
    }
    while (i < raw.size()) {
        unsigned char c = static_cast<unsigned char>(raw[i]);
        if (c == MARKUP) {
            if (i + 1 >= raw.size())
                break;   // an unfinished code at the end: dropped
            char code = raw[i + 1];
            i += 2;
            switch (code) {
            case RBL_CODE_NORMAL: d.style = 0; break;
            case RBL_CODE_SUBSCRIPT: d.style = (d.style & ~STYLE_SUP) | STYLE_SUB; break;
            case RBL_CODE_SUPERSCRIPT: d.style = (d.style & ~STYLE_SUB) | STYLE_SUP; break;
            case RBL_CODE_HEADING: d.style |= STYLE_HEADING; break;
            case RBL_CODE_CHECK_HEADING: d.style |= STYLE_HEADING; break;
            case RBL_CODE_BOLD: d.style |= STYLE_BOLD; break;
            case RBL_CODE_UNDERLINE: d.style |= STYLE_UNDERLINE; break;
            case RBL_CODE_CAPTION:
            case RBL_CODE_MARKER:
            case RBL_CODE_INDEX: d.style |= STYLE_SMALL; break;
            case RBL_CODE_COLUMN_TITLE: break;   // pairs around a bold column title; "b" makes it bold
            case RBL_CODE_TAB: {
                Span tab;
                tab.kind = Span::TAB;
                d.Add(tab);
                break;
            }
            case RBL_CODE_OBJECT: {
                size_t close = raw.find(RBL_OBJECT_END, i);
                if (close == std::string_view::npos) {
                    d.Bad("inline object without its closing brace");
                    i = raw.size();
                    break;
                }
                std::string_view inside = raw.substr(i, close - i);
                i = close + 1;
                Span object;
                if (inside.size() >= 2 && static_cast<unsigned char>(inside[0]) == MARKUP &&
                    Inline_Object(inside[1], inside.substr(2), object))
                    d.Add(object);
                else
                    d.Bad("damaged inline object");
                break;
            }
            default: break;   // a code the viewer does not know changes nothing
            }
            continue;
        }
        if (split && c == ' ' && i + 1 < raw.size() && raw[i + 1] == ' ') {
            size_t j = i;
            while (j < raw.size() && raw[j] == ' ')
                ++j;
            visible += static_cast<int>(j - i);
            if (j < raw.size()) {
                d.cells.push_back(Cell{});
                d.cells.back().column = visible;
            }
            i = j;
            continue;
        }
        if (c == '\t')
            c = ' ';
        d.Text_Span().text += GLYPHS.sign[c];
        ++visible;
        ++i;
    }
    bad += d.bad;
    Line line;
    line.cells = std::move(d.cells);
    return line;
}

std::string_view Without_Lead_Blank(std::string_view line)
{
    if (!line.empty() && line[0] == ' ')
        line.remove_prefix(1);
    return line;
}

// ---- blocks -------------------------------------------------------------------------

struct Parser {
    Reader r;
    Document &doc;

    Block &Add(Block::Kind kind, int line_no)
    {
        doc.blocks.push_back(Block{});
        doc.blocks.back().kind = kind;
        doc.blocks.back().line_number = line_no;
        return doc.blocks.back();
    }
    void Mark(int line_no, std::string what)
    {
        Block &b = Add(Block::MARK, line_no);
        b.text = "line " + std::to_string(line_no) + ": " + what;
        ++doc.marks;
    }
    Line Text(std::string_view line, bool split)
    {
        int bad = 0;
        Line l = Decode(Without_Lead_Blank(line), split, bad);
        doc.marks += bad;
        return l;
    }

    // The next line when it is not a directive; else the reader stays.
    bool Non_Directive(std::string_view &line)
    {
        if (r.At_End())
            return false;
        Reader::Mark m = r.Here();
        line = r.Next();
        if (Is_Directive(line)) {
            r.Back(m);
            return false;
        }
        return true;
    }
    // A line of numbers (not a directive).
    bool Number_Line(std::vector<double> &v, size_t max = 64)
    {
        std::string_view line;
        Reader::Mark m = r.Here();
        if (!Non_Directive(line))
            return false;
        if (!Numbers(line, v, max)) {
            r.Back(m);
            return false;
        }
        return true;
    }
    // Caption lines: three counts, then that many text lines.
    bool Captions(std::vector<Line> *into_by_kind, bool by_kind, const char *block)
    {
        int start = r.line_no + 1;
        std::vector<double> v;
        int counts[3];
        if (!Number_Line(v, 3) || v.size() != 3 || !Int_In(v[0], 0, MAX_CAPTIONS, counts[0]) ||
            !Int_In(v[1], 0, MAX_CAPTIONS, counts[1]) || !Int_In(v[2], 0, MAX_CAPTIONS, counts[2])) {
            Mark(start, std::string("damaged ") + block + " block: its caption counts cannot be read");
            return false;
        }
        for (int k = 0; k < 3; ++k) {
            for (int i = 0; i < counts[k]; ++i) {
                std::string_view line;
                if (!Non_Directive(line)) {
                    Mark(r.line_no + 1, std::string(block) + " block cut short in its captions");
                    return false;
                }
                into_by_kind[by_kind ? k : 0].push_back(Text(line, false));
            }
        }
        return true;
    }
    // Skips to the end of a damaged block: past its "#END_OF_TEXT", or up
    // to the next other directive.
    void Skip_Block()
    {
        std::string_view line;
        while (Non_Directive(line)) {}
        if (r.At_End())
            return;
        Reader::Mark m = r.Here();
        line = r.Next();
        if (Directive_Name(line) != RBL_END_OF_TEXT)
            r.Back(m);
    }
    // Text lines up to "#END_OF_TEXT"; false (and a mark) when another
    // directive or the end of the file comes first.
    bool Body(std::vector<Line> &into, bool split, const char *block)
    {
        std::string_view line;
        while (Non_Directive(line))
            into.push_back(Text(line, split));
        if (r.At_End()) {
            Mark(r.line_no, std::string(block) + " block not closed at the end of the file");
            return false;
        }
        Reader::Mark m = r.Here();
        line = r.Next();
        if (Directive_Name(line) == RBL_END_OF_TEXT)
            return true;
        r.Back(m);
        Mark(r.line_no + 1, std::string(block) + " block not closed before the next directive");
        return false;
    }

    void Table(int line_no, bool text_block)
    {
        Block b;
        b.kind = Block::TABLE;
        b.line_number = line_no;
        if (text_block) {
            // "#SHOWTEXT" may carry a count line before its text.
            std::vector<double> v;
            Number_Line(v);
        } else {
            if (!Captions(b.captions, true, "table")) {
                Skip_Block();
                return;
            }
            std::vector<double> v;
            int h, u, n = 0;
            if (!Number_Line(v) || v.size() < 4 || !Int_In(v[0], 0, MAX_HEAD_LINES, h) ||
                !Int_In(v[1], 0, MAX_HEAD_LINES, u) || (v.size() >= 5 && !Int_In(v[4], 0, MAX_TABS, n))) {
                doc.blocks.push_back(std::move(b));
                Mark(r.line_no + 1, "damaged table block: its head line cannot be read");
                Skip_Block();
                return;
            }
            if (n > 0) {
                if (!Number_Line(b.tabs, MAX_TABS) || static_cast<int>(b.tabs.size()) != n) {
                    doc.blocks.push_back(std::move(b));
                    Mark(r.line_no, "damaged table block: its tab positions cannot be read");
                    Skip_Block();
                    return;
                }
                for (double &t : b.tabs)
                    t = std::clamp(t, 0.0, 1000.0);
                std::sort(b.tabs.begin(), b.tabs.end());
                b.tab_table = true;
            }
            for (int i = 0; i < h + u; ++i) {
                std::string_view line;
                if (!Non_Directive(line))
                    break;   // Body reports the cut
                b.head.push_back(Text(line, true));
            }
        }
        std::vector<Line> body;
        bool closed = Body(body, true, text_block ? "text" : "table");
        b.body = std::move(body);
        // The block goes before the mark that Body may have added.
        auto at = doc.blocks.end() - (closed ? 0 : 1);
        doc.blocks.insert(at, std::move(b));
    }

    // A paragraph attribute block, up to and including its "-1".  Fills
    // font, space before and tab stops of b; false when damaged.
    bool Attributes(Block &b)
    {
        std::vector<std::string_view> lines;
        std::string_view line;
        for (;;) {
            if (static_cast<int>(lines.size()) > MAX_ATTRIBUTE_LINES || !Non_Directive(line))
                return false;
            if (Trim(line) == "-1")
                break;
            lines.push_back(line);
        }
        if (lines.empty())
            return false;
        std::vector<double> v;
        if (!Numbers(lines[0], v, 1) || v.size() != 1 || v[0] < 0 || v[0] > 0xFFFFFFFFu)
            return false;
        uint32_t flags = static_cast<uint32_t>(v[0]);
        // The line writers' own lines have no form of their own to read by,
        // so such a block keeps the default attributes.
        if (flags & 0x3)
            return true;
        size_t at = 1;
        auto next = [&](std::vector<double> &out, size_t n) {
            return at < lines.size() && Numbers(lines[at++], out, 8) && out.size() == n;
        };
        if (!next(v, 1) || !Int_In(v[0], -1000, 1000, b.font))
            return false;
        if (flags & 0x10) {
            if (!next(v, 2))
                return false;
            b.value = Unit_Cm(v[0], v[1]);
        }
        if ((flags & 0x20) && !next(v, 4))
            return false;
        if (flags & 0x40) {
            if (at >= lines.size() || !Numbers(lines[at++], v, 2) || v.empty())
                return false;
            int n = 1;
            if (v.size() == 2 && !Int_In(v[1], 0, MAX_TABS, n))
                return false;
            if (v.size() == 1 && v[0] != 2)
                return false;
            b.tabs.clear();
            for (int i = 0; i < n; ++i) {
                if (!next(v, 2))
                    return false;
                b.tabs.push_back(std::clamp(Unit_Cm(v[0], v[1]) / CHAR_CM, 0.0, 1000.0));
            }
            std::sort(b.tabs.begin(), b.tabs.end());
        }
        if ((flags & 0x400) && !next(v, 1))
            return false;
        if ((flags & 0x800) && !next(v, 2))
            return false;
        if ((flags & 0x200) && !next(v, 2))
            return false;
        return at == lines.size();
    }
    // A length with its unit code: 1 characters, 2 centimetres, 4 lines.
    static double Unit_Cm(double code, double value)
    {
        if (code == 1)
            return value * CHAR_CM;
        if (code == 4)
            return value * LINE_CM;
        return value;
    }

    void Paragraph(int line_no)
    {
        double space = 0.0;
        for (int section = 0;; ++section) {
            Block b;
            b.kind = Block::PARAGRAPH;
            b.line_number = r.line_no + 1;
            if (!Attributes(b)) {
                Mark(section ? r.line_no : line_no, "damaged paragraph block: its attributes cannot be read");
                Skip_Block();
                return;
            }
            b.value += space;
            std::vector<Line> body;
            bool closed = Body(body, false, "paragraph");
            b.body = std::move(body);
            doc.blocks.insert(doc.blocks.end() - (closed ? 0 : 1), std::move(b));
            if (!closed)
                return;
            // The break word: space, and whether the paragraph goes on.
            std::vector<double> v;
            if (!Number_Line(v, 1) || v.size() != 1 || v[0] < 0 || v[0] > 0xFFFFFFFFu) {
                Mark(r.line_no + 1, "damaged paragraph block: its break word cannot be read");
                return;
            }
            uint32_t word = static_cast<uint32_t>(v[0]);
            space = 0.0;
            if (word & 0x1000) {
                if (!Number_Line(v, 2) || v.size() != 2) {
                    Mark(r.line_no + 1, "damaged paragraph block: its space line cannot be read");
                    return;
                }
                space = std::clamp(Unit_Cm(v[0], v[1]), -30.0, 30.0);
            }
            if (word & 0x4)
                continue;
            std::string_view line;
            if (!Non_Directive(line) || Trim(line) != "-1") {
                Mark(r.line_no, "paragraph block without its closing -1");
                return;
            }
            if (space != 0.0) {
                Block &move = Add(Block::MOVE_Y, r.line_no);
                move.value = space;
            }
            return;
        }
    }

    // One graphic item line.
    bool Item(std::string_view line, Graphic_Item &item)
    {
        std::string_view t = Trim(line);
        size_t quote = t.find(RBL_QUOTE_OPEN);
        std::string_view numbers_part = quote == std::string_view::npos ? t : t.substr(0, quote);
        std::string_view quoted;
        if (quote != std::string_view::npos) {
            size_t close = t.rfind(RBL_QUOTE_CLOSE);
            if (close == std::string_view::npos || close < quote)
                return false;
            quoted = t.substr(quote + 1, close - quote - 1);
        }
        // Item 27 names its picture without quotes, after two numbers.
        std::vector<double> v;
        size_t sp = numbers_part.find_first_of(" \t");
        double op;
        if (!Number(numbers_part.substr(0, sp), op) || !Int_In(op, -1000, 1000, item.opcode))
            return false;
        std::string_view rest = sp == std::string_view::npos ? std::string_view() : numbers_part.substr(sp);
        if (item.opcode == RBL_ITEM_PICTURE && quote == std::string_view::npos) {
            rest = Trim(rest);
            std::vector<double> xy;
            for (int k = 0; k < 2; ++k) {
                size_t e = rest.find_first_of(" \t");
                double n;
                if (e == std::string_view::npos || !Number(rest.substr(0, e), n))
                    return false;
                xy.push_back(n);
                rest = Trim(rest.substr(e));
            }
            item.numbers = xy;
            quoted = rest;
        } else if (!Numbers(rest, item.numbers, item.opcode == RBL_ITEM_POLYGON ? 2 * MAX_POLYGON + 2 : 64)) {
            return false;
        }
        if (item.opcode == RBL_ITEM_PICTURE || item.opcode == RBL_ITEM_EMBEDDED_PICTURE) {
            for (unsigned char c : quoted)
                item.text += GLYPHS.sign[c];
            return true;
        }
        // Texts of drawings carry markup too; drawn plainly.
        int bad = 0;
        Line text = Decode(quoted, false, bad);
        for (const Span &span : text.cells[0].spans)
            if (span.kind == Span::TEXT)
                item.text += span.text;
        return true;
    }
    // Hexadecimal bytes of an embedded picture up to the line "}".
    bool Picture_Bytes(std::vector<unsigned char> &bytes)
    {
        std::string_view line;
        while (Non_Directive(line)) {
            std::string_view t = Trim(line);
            if (t == "}")
                return true;
            if (t.size() % 2)
                return false;
            for (size_t i = 0; i < t.size(); i += 2) {
                unsigned v;
                auto res = std::from_chars(t.data() + i, t.data() + i + 2, v, 16);
                if (res.ec != std::errc() || res.ptr != t.data() + i + 2)
                    return false;
                bytes.push_back(static_cast<unsigned char>(v));
            }
        }
        return false;
    }
    // Items up to the closing "-1" (stripes: "0" closes a stripe, a single
    // positive number opens one).
    bool Items(Block &b, bool stripes)
    {
        std::string_view line;
        bool in_stripe = false;
        while (Non_Directive(line)) {
            std::string_view t = Trim(line);
            if (t.empty())
                continue;
            if (t == "-1")
                return true;
            if (stripes) {
                std::vector<double> v;
                if (Numbers(t, v, 2) && v.size() == 1) {
                    if (v[0] == 0 && in_stripe) {
                        in_stripe = false;
                        continue;
                    }
                    if (v[0] > 0 && !in_stripe) {
                        Graphic_Item stripe;
                        stripe.opcode = -1;
                        stripe.numbers = {std::min(v[0], 1000.0)};
                        b.items.push_back(stripe);
                        in_stripe = true;
                        continue;
                    }
                }
            }
            Graphic_Item item;
            if (!Item(t, item)) {
                Mark(r.line_no, "damaged graphic item: " + Show(t));
                continue;
            }
            if (item.opcode == RBL_ITEM_EMBEDDED_PICTURE && t.size() && t.back() == '{') {
                if (!Picture_Bytes(item.bytes)) {
                    Mark(r.line_no, "damaged embedded picture");
                    return false;
                }
            }
            b.items.push_back(std::move(item));
        }
        // The stripes of a drawing may end with the file or the next block.
        if (stripes && !in_stripe)
            return true;
        Mark(r.line_no + (r.At_End() ? 0 : 1), "graphic block not closed");
        return false;
    }
    static std::string Show(std::string_view t)
    {
        std::string s;
        for (unsigned char c : t.substr(0, 60))
            s += GLYPHS.sign[c];
        if (t.size() > 60)
            s += U8(u8"…");
        return s;
    }

    bool Window_Line(Block &b)
    {
        std::vector<double> v;
        if (!Number_Line(v, 4) || v.size() != 4)
            return false;
        for (int i = 0; i < 4; ++i)
            b.window[i] = std::clamp(v[i], -1000.0, 1000.0);
        return true;
    }

    void Graphic(int line_no, bool stripes)
    {
        Block b;
        b.kind = stripes ? Block::STRIPES : Block::GRAPHIC;
        b.line_number = line_no;
        std::vector<Line> second[3];
        if (!Captions(b.captions, false, "graphic") || !Captions(second, false, "graphic")) {
            Skip_Graphic();
            return;
        }
        b.captions[1] = std::move(second[0]);
        std::vector<double> v;
        bool ok = Number_Line(v, 3) && !v.empty();
        if (ok && stripes) {
            ok = v.size() == 1;
            Window_Line(b);   // the stripes' window line is optional
        } else if (ok && v.size() == 1 && v[0] == -1) {
            ok = Window_Line(b);
        } else if (ok) {
            int flags = 0, mode = 0;
            if (v[0] == -999)
                ok = v.size() == 3 && Int_In(v[1], 0, 0x7FFFFFFF, flags) && Int_In(v[2], -1000, 1000, mode);
            else
                ok = v.size() == 1 && Int_In(v[0], -1000, 1000, mode);
            if (ok && (flags & 0x10000))
                ok = Window_Line(b);
            if (ok)
                ok = Window_Line(b);
            if (ok && mode == 3)
                ok = Number_Line(v, 1) && v.size() == 1;
        }
        if (!ok) {
            doc.blocks.push_back(std::move(b));
            Mark(r.line_no + 1, "damaged graphic block: its window cannot be read");
            Skip_Graphic();
            return;
        }
        size_t at = doc.blocks.size();
        doc.blocks.push_back(Block{});
        Items(b, stripes);
        doc.blocks[at] = std::move(b);
    }
    void Skip_Graphic()
    {
        std::string_view line;
        while (Non_Directive(line))
            if (Trim(line) == "-1")
                return;
    }

    // "#RBL_..." layout lines of the widget library.
    void Layout(std::string_view line, int line_no)
    {
        std::string_view name = Directive_Name(line);
        std::string_view args = line.substr(name.size());
        std::vector<double> v;
        auto numbers = [&](size_t n) { return Numbers(args, v, 8) && v.size() == n; };
        if (name == RBL_LAYOUT_SET_BOOKMARK) {
            std::string_view t = Trim(args);
            size_t sp = t.find(' ');
            double kind;
            if (!Number(t.substr(0, sp), kind))
                return Mark(line_no, "damaged bookmark line");
            Block &b = Add(Block::BOOKMARK, line_no);
            b.slot = static_cast<int>(std::clamp(kind, -1000.0, 1000.0));
            size_t open = t.find(RBL_QUOTE_OPEN);
            size_t close = t.rfind(RBL_QUOTE_CLOSE);
            if (open != std::string_view::npos && close != std::string_view::npos && close > open)
                for (unsigned char c : t.substr(open + 1, close - open - 1))
                    b.text += GLYPHS.sign[c];
            return;
        }
        struct Simple {
            const char *name;
            size_t n;
            Block::Kind kind;
        };
        static const Simple SIMPLE[] = {
            {RBL_LAYOUT_SET_FLAGS, 1, Block::MARK},
            {RBL_LAYOUT_SET_LAYOUT, 1, Block::MARK},
            {RBL_LAYOUT_SET_CONVERTION_FLAGS, 1, Block::MARK},
            {RBL_LAYOUT_SET_MARGINS_CM, 3, Block::MARGINS_CM},
            {RBL_LAYOUT_SET_MARGINS_CHAR, 5, Block::MARGINS_CHAR},
            {RBL_LAYOUT_SET_Y_POSITION_CM, 2, Block::MOVE_Y},
            {RBL_LAYOUT_RESERVE_SPACE_CM, 1, Block::RESERVE},
            {RBL_LAYOUT_STORE_Y_POSITION, 1, Block::STORE_Y},
            {RBL_LAYOUT_RESTORE_Y_POSITION, 1, Block::RESTORE_Y},
            {RBL_LAYOUT_PUSH_MARGINS, 0, Block::PUSH_MARGINS},
            {RBL_LAYOUT_POP_MARGINS, 1, Block::POP_MARGINS},
            {RBL_LAYOUT_RESET_MAX_MARGIN, 0, Block::RESET_MARGIN},
        };
        for (const Simple &s : SIMPLE) {
            if (name != s.name)
                continue;
            if (!numbers(s.n))
                return Mark(line_no, "damaged layout line " + Show(line));
            if (s.kind == Block::MARK)
                return;   // flags of the page layout: nothing to draw
            Block &b = Add(s.kind, line_no);
            switch (s.kind) {
            case Block::MARGINS_CM: b.value = v[1], b.value_2 = v[2]; break;
            case Block::MARGINS_CHAR:
                b.value = v[1];
                b.slot = static_cast<int>(std::clamp(v[0], 0.0, 2147483647.0));
                break;
            case Block::MOVE_Y: b.slot = static_cast<int>(std::clamp(v[0], -1e6, 1e6)), b.value = v[1]; break;
            case Block::RESERVE: b.value = v[0]; break;
            case Block::STORE_Y:
            case Block::RESTORE_Y: b.slot = static_cast<int>(std::clamp(v[0], -1000.0, 1000.0)); break;
            default: break;
            }
            b.value = std::clamp(b.value, -100.0, 100.0);
            b.value_2 = std::clamp(b.value_2, -100.0, 100.0);
            return;
        }
        Mark(line_no, "unknown layout line " + Show(line));
    }

    void Run()
    {
        while (!r.At_End()) {
            std::string_view line = r.Next();
            int line_no = r.line_no;
            if (line.empty())
                continue;
            if (!Is_Directive(line)) {
                if (line[0] == ' ') {
                    // Text outside any block: shown as it stands.
                    Block &b = Add(Block::TABLE, line_no);
                    b.body.push_back(Text(line, false));
                } else {
                    Mark(line_no, "line outside any block: " + Show(line));
                }
                continue;
            }
            std::string_view name = Directive_Name(line);
            if (name == RBL_NEWPAGE) {
                Add(Block::NEWPAGE, line_no);
            } else if (name == RBL_CONTENTS) {
                Block &b = Add(Block::CONTENTS, line_no);
                std::string_view text;
                if (Non_Directive(text))
                    doc.blocks.back().body.push_back(Text(text, false));
                (void)b;
            } else if (name == RBL_SHOWTABLE) {
                Table(line_no, false);
            } else if (name == RBL_SHOWTEXT) {
                Table(line_no, true);
            } else if (name == RBL_SHOWPARA) {
                Paragraph(line_no);
            } else if (name == RBL_SHOWGRAFIC) {
                Graphic(line_no, false);
            } else if (name == RBL_STRIPEGRAFIC) {
                Graphic(line_no, true);
            } else if (name == RBL_SETYPOS) {
                std::vector<double> v;
                if (!Number_Line(v, 2) || v.size() != 2) {
                    Mark(line_no, "damaged #SETYPOS directive");
                    continue;
                }
                Block &b = Add(Block::MOVE_Y, line_no);
                b.slot = static_cast<int>(std::clamp(v[0], -1e6, 1e6));
                b.value = std::clamp(v[1], -100.0, 100.0);
            } else if (name == RBL_SETFLAGS) {
                std::vector<double> v;
                if (!Number_Line(v, 1))
                    Mark(line_no, "damaged #SETFLAGS directive");
            } else if (name.starts_with(RBL_LAYOUT_PREFIX)) {
                Layout(line, line_no);
            } else if (name == RBL_END_OF_TEXT) {
                Mark(line_no, "#END_OF_TEXT outside any block");
            } else {
                Mark(line_no, "unknown directive " + Show(line));
            }
        }
    }
};

}  // namespace

const char *Listing_Glyph(unsigned char byte) { return GLYPHS.sign[byte]; }

int Read_Listing(const unsigned char *data, size_t size, Document &document)
{
    document = Document{};
    if (data == nullptr)
        size = 0;
    static const unsigned char none = 0;
    Parser p{Reader{data ? data : &none, size}, document};
    p.Run();
    return document.marks;
}

std::string Plain_Text(const std::vector<Span> &spans)
{
    std::string s;
    for (const Span &span : spans) {
        switch (span.kind) {
        case Span::TEXT:
            if (span.style & STYLE_SUB)
                s += "_" + span.text;
            else if (span.style & STYLE_SUP)
                s += Raised_Text(span.text);
            else
                s += span.text;
            break;
        case Span::TAB: s += ' '; break;
        case Span::BAD: s += "[!] " + span.text; break;
        default: break;
        }
    }
    return s;
}

std::string Plain_Text(const Line &line)
{
    std::string s;
    for (const Cell &cell : line.cells) {
        if (!s.empty())
            s += "  ";
        s += Plain_Text(cell.spans);
    }
    return s;
}

std::string Raised_Text(const std::string &utf8)
{
    static const char *const DIGITS[10] = {U8(u8"⁰"), U8(u8"¹"), U8(u8"²"), U8(u8"³"), U8(u8"⁴"),
                                           U8(u8"⁵"), U8(u8"⁶"), U8(u8"⁷"), U8(u8"⁸"), U8(u8"⁹")};
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        char c = utf8[i];
        if (c >= '0' && c <= '9')
            out += DIGITS[c - '0'];
        else if (c == '-')
            out += U8(u8"⁻");
        else if (c == '+')
            out += U8(u8"⁺");
        else if (utf8.compare(i, 2, U8(u8"²")) == 0 || utf8.compare(i, 2, U8(u8"³")) == 0) {
            out += utf8.substr(i, 2);
            ++i;
        } else
            return "^" + utf8;
    }
    return out;
}

double Next_Tab_Stop(const std::vector<double> &tabs, double col)
{
    const double EPS = 0.01;
    for (double t : tabs)
        if (t > col + EPS)
            return t;
    double last = tabs.empty() ? 0.0 : tabs.back();
    double steps = std::floor((col + EPS - last) / TAB_REPEAT) + 1.0;
    return last + std::max(1.0, steps) * TAB_REPEAT;
}

}  // namespace listing_view

const char *gui::Cp437_Utf8(unsigned char byte) { return listing_view::CP437[byte]; }
