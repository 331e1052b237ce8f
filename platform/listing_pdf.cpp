// The PDF rendering of a listing through cairo (see platform/listing_render.h):
// A4 pages with a left margin of 2 cm, text on the character grid of
// listing_model.h in DejaVu Sans Mono (every sign of the listing's glyph
// slots is in it), drawings as vectors in DejaVu Sans, and the outline
// from the bookmarks.
//
// Layout: the writer keeps the y position of the flow and the bottom of the
// content drawn so far.  A pull-up (negative y move) takes back the gap
// after the last block but never moves into that block's content; the
// stored y positions start a second flow beside the first (side-by-side
// blocks), and y mode 4 continues below everything on the page.  A
// drawing's box is the ink of its items (texts at the window's edge
// included), so it never reaches into the lines around it.  Every text line
// and drawing placed is recorded as a Listing_Box for the layout tests.
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "platform/gui_internal.h"
#include "platform/listing_model.h"
#include "platform/listing_render.h"
#include "platform/listing_words.h"

namespace listing_view {
namespace {

const double PT = 72.0 / 2.54;                 // points per cm
const double PAGE_W = 21.0, PAGE_H = 29.7;     // A4, cm
const double MARGIN_LEFT = 2.0, MARGIN_TOP = 1.5, MARGIN_BOTTOM = 1.5;
const double TEXT_W = PAGE_W - MARGIN_LEFT - 2.0;
const double BOTTOM = PAGE_H - MARGIN_BOTTOM;
const char *const MONO = "DejaVu Sans Mono";
const char *const SANS = "DejaVu Sans";
// Space after a table or a drawing; the writers pull the next block up
// with a negative y move where they want it closer.
const double BLOCK_GAP = 0.5;
const double PICTURE_DPI = 150.0;              // pictures without a size of their own
const double DRAWING_OVERHANG = 1.0;           // cm of the right margin a drawing may take

struct Rgb {
    double r, g, b;
};

double Coord(double v) { return std::clamp(v, -1000.0, 1000.0); }

// The look of fill pattern n (0..64) in the fill colour:
//   0 blank (white), 1 solid, 2..17 tints from light to full,
//   18..33 hatching at 45 degrees, 34..49 at 135 degrees, 50..64 crossed,
//   each family from dense to open (0.06 cm plus 0.02 cm per step).
// When measuring, the area is filled plainly: the hatch lines reach past
// the area before the clip cuts them, and a recording's ink would count them.
void Fill_Path(cairo_t *cr, int pattern, Rgb fill, bool measuring = false)
{
    pattern = std::clamp(pattern, 0, 64);
    if (measuring) {
        cairo_fill(cr);
        return;
    }
    if (pattern <= 17) {
        double t = pattern == 0 ? 0.0 : pattern == 1 ? 1.0 : (pattern - 1) / 17.0;
        cairo_set_source_rgb(cr, 1 - t + t * fill.r, 1 - t + t * fill.g, 1 - t + t * fill.b);
        cairo_fill(cr);
        return;
    }
    int family = pattern <= 33 ? 0 : pattern <= 49 ? 1 : 2;
    int step = pattern - (family == 0 ? 18 : family == 1 ? 34 : 50);
    double spacing = (0.06 + 0.02 * step) * PT;
    cairo_save(cr);
    cairo_clip(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
    cairo_set_line_width(cr, 0.01 * PT);
    cairo_set_dash(cr, nullptr, 0, 0);
    double span = (x2 - x1) + (y2 - y1);
    int lines = std::min(20000, static_cast<int>(span / spacing) + 2);
    for (int dir = 0; dir < 2; ++dir) {
        if ((family == 0 && dir == 1) || (family == 1 && dir == 0))
            continue;
        for (int i = 0; i < lines; ++i) {
            double d = i * spacing;
            if (dir == 0) {   // 45 degrees: rising to the right
                cairo_move_to(cr, x1 + d - (y2 - y1), y2);
                cairo_line_to(cr, x1 + d, y1);
            } else {
                cairo_move_to(cr, x1 + d - (y2 - y1), y1);
                cairo_line_to(cr, x1 + d, y2);
            }
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

struct Png_Source {
    const unsigned char *data;
    size_t size, pos;
};
cairo_status_t Read_Png(void *closure, unsigned char *out, unsigned int length)
{
    Png_Source *s = static_cast<Png_Source *>(closure);
    if (s->size - s->pos < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, s->data + s->pos, length);
    s->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

// A picture as a cairo surface (PNG or BMP), NULL when it cannot be read.
cairo_surface_t *Load_Picture(const std::string &path, const std::vector<unsigned char> &bytes)
{
    static const unsigned char PNG_SIGN[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!bytes.empty()) {
        if (bytes.size() < 8 || std::memcmp(bytes.data(), PNG_SIGN, 8) != 0)
            return nullptr;
        Png_Source src{bytes.data(), bytes.size(), 0};
        cairo_surface_t *s = cairo_image_surface_create_from_png_stream(Read_Png, &src);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            return nullptr;
        }
        return s;
    }
    if (path.empty())
        return nullptr;
    // Pictures are PNG or BMP whatever their name ends in (".ocm" pictures
    // are either): the signature decides.
    bool png = false;
    if (FILE *f = std::fopen(path.c_str(), "rb")) {
        unsigned char head[8] = {};
        png = std::fread(head, 1, 8, f) == 8 && std::memcmp(head, PNG_SIGN, 8) == 0;
        std::fclose(f);
    }
    if (png) {
        cairo_surface_t *s = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            return nullptr;
        }
        return s;
    }
    int w = 0, h = 0;
    std::vector<gui::Rgb> pixels;
    if (!gui::Read_BMP_Picture(path.c_str(), &w, &h, &pixels))
        return nullptr;
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        uint32_t *row = reinterpret_cast<uint32_t *>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const gui::Rgb &p = pixels[static_cast<size_t>(y) * w + x];
            row[x] = (uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | p.b;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// The graphic state of one drawing.
struct Pen {
    Rgb pen{0, 0, 0}, fill{0, 0, 0};
    int pattern = 1;
    double width = 0.02;         // cm
    std::vector<double> dash;    // cm, empty = solid
    double dash_offset = 0;
    double text_height = 0.3;    // cm
    double text_angle = 0;       // degrees
};

struct Pdf_Writer {
    cairo_surface_t *surface = nullptr;
    cairo_t *cr = nullptr;
    std::string picture_folder;
    double mono_size = 9.4;      // points, set so a sign is CHAR_CM wide
    double y = MARGIN_TOP;       // cm from the top of the page
    int page = 1;
    bool page_used = false;
    double left = 0, right = 0;  // margins of the text, cm
    std::vector<std::pair<double, double>> margin_stack;
    std::map<int, std::pair<int, double>> stored_y;
    int outline[8] = {};         // last outline entry of each level
    // The bottom of the content of the flow (pull-ups stop there), the
    // lowest content on the page (y mode 4), and the rightmost content
    // since the margins were last set or reset (the margin of the next
    // column, #RBL_setMarginsChar with 0x80000), in cm from the text's left.
    double floor_y = MARGIN_TOP;
    double page_low = MARGIN_TOP;
    double max_right = 0;
    std::vector<Listing_Box> *boxes = nullptr;
    bool measuring = false;      // drawing into the recording that measures a drawing
    bool trial = false;          // laying blocks out on a recording to see where they end
    // Blocks a listing may lay out on trial in all: a damaged listing of
    // nested pairs would otherwise be laid out over and over.
    size_t trial_budget = 200000;

    void Placed(double x0, double x1, double y0, double y1, bool graphic, std::string text = {})
    {
        floor_y = std::max(floor_y, y1);
        page_low = std::max(page_low, y1);
        max_right = std::max(max_right, x1 - MARGIN_LEFT);
        if (boxes && !trial) {
            boxes->push_back(Listing_Box{page, x0, x1, y0, y1, graphic, Listing_Box::WHOLE, std::move(text)});
        }
    }
    // A piece inside a line or drawing just placed: reported, but it moves
    // none of the flow's bounds.
    void Piece(Listing_Box::Piece kind, double x0, double x1, double y0, double y1, std::string text)
    {
        if (!boxes || trial || measuring)
            return;
        boxes->push_back(Listing_Box{page, x0, x1, y0, y1, kind == Listing_Box::DRAWING_TEXT, kind, std::move(text)});
    }

    // Page mode (the listing viewer's screen): each page is kept as a
    // recording of its own instead of a page of the PDF, so that it can be
    // drawn at any zoom; NULL writes the PDF.
    std::vector<cairo_surface_t *> *pages = nullptr;
    void Start_Page_Recording()
    {
        cairo_rectangle_t extent{0, 0, PAGE_W * PT, PAGE_H * PT};
        surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extent);
        pages->push_back(surface);
        cr = cairo_create(surface);
    }

    // ---- pages ----
    void New_Page()
    {
        if (pages && !trial && !measuring) {
            cairo_destroy(cr);
            Start_Page_Recording();
        } else {
            cairo_show_page(cr);
        }
        ++page;
        y = MARGIN_TOP;
        floor_y = page_low = MARGIN_TOP;
        page_used = false;
    }
    void Need(double h)
    {
        if (y + h > BOTTOM && page_used)
            New_Page();
        page_used = true;
    }
    double X0() const { return MARGIN_LEFT + left; }
    double Width() const { return std::max(2.0, TEXT_W - left - right); }
    // A drawing may take 1 cm of the right page margin before it is scaled
    // down, so that a drawing to scale a little wider than the text (the
    // wall view) keeps the scale it states.
    double Drawing_Width() const { return Width() + (right <= 0 ? DRAWING_OVERHANG : 0.0); }

    // ---- text on the grid ----
    void Font(const char *face, unsigned style, double size)
    {
        bool bold = (style & (STYLE_BOLD | STYLE_HEADING)) != 0;
        cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
    }
    // Draws text at x (cm) on the baseline (cm); returns the x after it.
    double Show(double x, double baseline, const std::string &text, unsigned style, Rgb colour, double scale = 1.0)
    {
        double size = mono_size * scale;
        double shift = 0;
        if (style & STYLE_SUB)
            size *= 0.7, shift = 0.06;   // clear of the next line's capitals
        if (style & STYLE_SUP)
            size *= 0.7, shift = -0.12;
        if (style & STYLE_SMALL)
            size *= 0.85;
        Font(MONO, style, size);
        cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
        cairo_move_to(cr, x * PT, (baseline + shift) * PT);
        cairo_show_text(cr, text.c_str());
        double cx, cy;
        cairo_get_current_point(cr, &cx, &cy);
        if (style & STYLE_UNDERLINE) {
            cairo_set_line_width(cr, 0.012 * PT);
            cairo_move_to(cr, x * PT, (baseline + shift + 0.05) * PT);
            cairo_line_to(cr, cx, (baseline + shift + 0.05) * PT);
            cairo_stroke(cr);
        }
        return cx / PT;
    }
    // The factor that condenses a line wider than the text's width to fit
    // (1 for a line that fits; never below one half).
    double Condense_Factor(const Line &line, double scale) const
    {
        double natural = Line_Width(line) * CHAR_CM * scale;
        return natural > Width() + 0.01 ? std::max(0.5, Width() / natural) : 1.0;
    }
    // One factor for lines that belong together (the head and body of a
    // table, the lines of a paragraph): the widest decides, so that the
    // columns of every line stay in one place.
    double Condense_Factor(const std::vector<const std::vector<Line> *> &groups, double scale) const
    {
        double factor = 1.0;
        for (const std::vector<Line> *lines : groups)
            for (const Line &l : *lines)
                factor = std::min(factor, Condense_Factor(l, scale));
        return factor;
    }
    void Text_Line(const Line &line, const std::vector<double> &tabs, unsigned extra = 0, double scale = 1.0,
                   Rgb colour = {0, 0, 0}, double condense = 0.0)
    {
        double h = LINE_CM * scale;
        Need(h);
        double baseline = y + 0.75 * h;
        // Shaded boxes lie behind the text of their line.
        for (const Cell &cell : line.cells)
            for (const Span &s : cell.spans)
                if (s.kind == Span::BOX && s.edges) {
                    Frame_Edges(s, h);
                } else if (s.kind == Span::BOX) {
                    double a = X0() + s.from * Width(), b = X0() + s.to * Width();
                    cairo_rectangle(cr, a * PT, y * PT, (b - a) * PT, h * PT);
                    Fill_Path(cr, s.coloured && s.pattern == 0 ? 4 : s.pattern,
                              s.coloured ? Rgb{0.55, 0.7, 1.0} : Rgb{0.5, 0.5, 0.5});
                }
        // A line wider than the text's width is drawn condensed to fit, so
        // nothing runs off the paper; lines of one table or paragraph share
        // the factor their caller gives.
        if (!(condense > 0.0))
            condense = Condense_Factor(line, scale);
        cairo_save(cr);
        if (condense < 1.0) {
            cairo_translate(cr, X0() * PT, 0);
            cairo_scale(cr, condense, 1.0);
            cairo_translate(cr, -X0() * PT, 0);
        }
        double x = X0();
        double ink_from = -1, ink_to = X0();
        std::vector<std::pair<double, double>> cell_at;   // start and end of each cell, unscaled
        for (const Cell &cell : line.cells) {
            x = std::max(x + (x > X0() ? CHAR_CM : 0.0), X0() + std::min(cell.column, 1000) * CHAR_CM);
            cell_at.push_back({x, x});
            bool blank = true;
            for (const Span &s : cell.spans)
                if (s.kind != Span::TAB && (s.kind != Span::TEXT || s.text.find_first_not_of(' ') != std::string::npos))
                    blank = false;
            if (!blank && ink_from < 0)
                ink_from = x;
            for (const Span &s : cell.spans) {
                switch (s.kind) {
                case Span::TEXT: x = Show(x, baseline, s.text, s.style | extra, colour, scale); break;
                case Span::TAB: {
                    x = std::max(x + CHAR_CM, X0() + Next_Tab_Stop(tabs, (x - X0()) / CHAR_CM) * CHAR_CM);
                    break;
                }
                case Span::RULE: {
                    double a = X0() + s.from * Width(), b = X0() + s.to * Width();
                    cairo_set_source_rgb(cr, 0, 0, 0);
                    cairo_set_line_width(cr, 0.02 * PT);
                    cairo_move_to(cr, a * PT, (y + h / 2) * PT);
                    cairo_line_to(cr, b * PT, (y + h / 2) * PT);
                    cairo_stroke(cr);
                    break;
                }
                case Span::BOX: break;
                case Span::BAD: x = Show(x, baseline, "[!] " + s.text, 0, {0.8, 0, 0}, scale); break;
                }
            }
            if (!blank)
                ink_to = std::max(ink_to, x);
            cell_at.back().second = x;
        }
        for (const Cell &cell : line.cells)
            for (const Span &s : cell.spans)
                if (s.kind == Span::RULE || s.kind == Span::BOX) {
                    if (ink_from < 0 || X0() + s.from * Width() < ink_from)
                        ink_from = X0() + s.from * Width();
                    ink_to = std::max(ink_to, X0() + s.to * Width());
                }
        cairo_restore(cr);
        auto on_paper = [&](double v) { return X0() + (v - X0()) * condense; };
        if (ink_from >= 0) {
            Placed(on_paper(ink_from), on_paper(ink_to), y, y + h, false, Plain_Text(line));
            for (size_t k = 0; k < line.cells.size(); ++k)
                Piece(Listing_Box::CELL, on_paper(cell_at[k].first), on_paper(cell_at[k].second), y, y + h,
                      Plain_Text(line.cells[k].spans));
        }
        y += h;
    }
    // The frame of a boxed text on a line of height h: the opening line
    // (top edge) and the closing line (bottom edge) carry their edge across
    // the middle of the line, the sides run from there; lines between carry
    // the sides over their whole height.
    void Frame_Edges(const Span &s, double h)
    {
        double a = X0() + s.from * Width(), b = X0() + s.to * Width();
        double top = y, bottom = y + h, middle = y + h / 2;
        if (s.edges & FRAME_TOP)
            top = middle;
        if (s.edges & FRAME_BOTTOM)
            bottom = middle;
        cairo_save(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 0.02 * PT);
        cairo_set_dash(cr, nullptr, 0, 0);
        if (s.edges & FRAME_TOP)
            cairo_move_to(cr, a * PT, top * PT), cairo_line_to(cr, b * PT, top * PT);
        if (s.edges & FRAME_BOTTOM)
            cairo_move_to(cr, a * PT, bottom * PT), cairo_line_to(cr, b * PT, bottom * PT);
        if (s.edges & FRAME_LEFT)
            cairo_move_to(cr, a * PT, top * PT), cairo_line_to(cr, a * PT, bottom * PT);
        if (s.edges & FRAME_RIGHT)
            cairo_move_to(cr, b * PT, top * PT), cairo_line_to(cr, b * PT, bottom * PT);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    void Lines(const std::vector<Line> &lines, const std::vector<double> &tabs, unsigned extra = 0, double scale = 1.0,
               double condense = 0.0)
    {
        for (const Line &l : lines)
            Text_Line(l, tabs, extra, scale, {0, 0, 0}, condense);
    }
    void Rule(double width_cm)
    {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 0.015 * PT);
        cairo_move_to(cr, X0() * PT, (y + 0.05) * PT);
        cairo_line_to(cr, (X0() + std::min(width_cm, Width())) * PT, (y + 0.05) * PT);
        cairo_stroke(cr);
        Placed(X0(), X0() + std::min(width_cm, Width()), y, y + 0.1, false);
        y += 0.1;
    }
    static int Line_Width(const Line &l)
    {
        int n = 0;
        for (const Cell &c : l.cells) {
            int w = c.column;
            for (const Span &s : c.spans)
                for (unsigned char ch : s.text)
                    w += (ch & 0xC0) != 0x80;
            n = std::max(n, w);
        }
        return n;
    }

    // ---- drawings ----
    // A drawing's window on paper: (x0, top) in cm is where the window's
    // left edge x_left and top edge y_top come to lie.  The window keeps
    // the direction of each axis as its window line gives it (x0 x1 y0 y1:
    // y0 the bottom edge, y1 the top edge), so a window "0 15 4.5 0" has
    // its y running downward and its first texts at the top.
    struct Frame {
        double x0, top, x_left, y_top, scale;
        double x_right = 1e9, y_bottom = -1e9;   // the window, for pictures that fit into it
        double x_sign = 1.0, y_sign = 1.0;       // -1: the axis runs against the paper's
        double X(double x) const { return (x0 + (Coord(x) - x_left) * x_sign * scale) * PT; }
        double Y(double y) const { return (top + (y_top - Coord(y)) * y_sign * scale) * PT; }
    };
    void Stroke_Style(const Pen &p, double scale)
    {
        cairo_set_source_rgb(cr, p.pen.r, p.pen.g, p.pen.b);
        cairo_set_line_width(cr, std::clamp(p.width * scale, 0.003, 1.0) * PT);
        std::vector<double> d;
        for (double v : p.dash)
            d.push_back(v * scale * PT);
        cairo_set_dash(cr, d.empty() ? nullptr : d.data(), static_cast<int>(d.size()), p.dash_offset * scale * PT);
    }
    void Graphic_Text(const Frame &f, const Pen &p, double x, double yv, const std::string &text, int align,
                      double angle)
    {
        double size = std::clamp(p.text_height * f.scale, 0.05, 5.0) * PT;
        Font(SANS, 0, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, text.c_str(), &e);
        int a = align - RBL_ALIGN_BASE;
        double dx = 0, dy = 0;
        if (a >= 0) {
            if (a & RBL_ALIGN_VERTICAL)
                angle += 90, a -= RBL_ALIGN_VERTICAL;
            int horizontal = a & (RBL_ALIGN_LEFT | RBL_ALIGN_CENTRE | RBL_ALIGN_RIGHT);
            int vertical = a & RBL_ALIGN_TOP;
            if (horizontal == RBL_ALIGN_CENTRE)
                dx = -e.x_advance / 2;
            if (horizontal == RBL_ALIGN_RIGHT)
                dx = -e.x_advance;
            if (vertical == RBL_ALIGN_MIDDLE)
                dy = size * 0.35;
            if (vertical == RBL_ALIGN_TOP)
                dy = size * 0.72;
        }
        if (!text.empty())
            Piece(Listing_Box::DRAWING_TEXT, (f.X(x) + dx) / PT, (f.X(x) + dx + e.x_advance) / PT,
                  (f.Y(yv) + dy - size * 0.72) / PT, (f.Y(yv) + dy) / PT, text);
        cairo_save(cr);
        cairo_translate(cr, f.X(x), f.Y(yv));
        cairo_rotate(cr, -angle * M_PI / 180.0);
        cairo_set_source_rgb(cr, p.pen.r, p.pen.g, p.pen.b);
        cairo_move_to(cr, dx, dy);
        cairo_show_text(cr, text.c_str());
        cairo_restore(cr);
    }
    std::string Picture_Path(const std::string &name) const
    {
        std::string n = name;
        if (n.size() >= 7 && strncasecmp(n.c_str(), "%FONT%\\", 7) == 0)
            n = picture_folder + "/" + n.substr(7);
        for (char &c : n)
            if (c == '\\')
                c = '/';
        return n;
    }
    void Picture(const Frame &f, double x, double yv, double w_cm, double h_cm, const std::string &name,
                 const std::vector<unsigned char> &bytes)
    {
        cairo_surface_t *pic = nullptr;
        if (name.find("..") == std::string::npos)
            pic = Load_Picture(bytes.empty() ? Picture_Path(name) : "", bytes);
        double px = f.X(x), py = f.Y(yv);
        if (!pic) {
            double w = (w_cm > 0 ? w_cm : 3.0) * f.scale * PT, h = (h_cm > 0 ? h_cm : 2.0) * f.scale * PT;
            cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
            cairo_set_line_width(cr, 0.02 * PT);
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_rectangle(cr, px, py, w, h);
            cairo_stroke(cr);
            Font(SANS, 0, 7);
            cairo_move_to(cr, px + 3, py + 10);
            cairo_show_text(cr, ("Bild " + name).c_str());
            return;
        }
        int pw = cairo_image_surface_get_width(pic), ph = cairo_image_surface_get_height(pic);
        double w = w_cm > 0 ? w_cm : pw / PICTURE_DPI * 2.54;
        double h = h_cm > 0 ? h_cm : ph / PICTURE_DPI * 2.54;
        w *= f.scale, h *= f.scale;
        // A picture of its own size fits into the window from its corner
        // on (keeping its proportions): it never spills over the text
        // that follows the window.
        if (w_cm <= 0 && h_cm <= 0 && w > 0 && h > 0) {
            double room_w = (std::clamp(f.x_right, -1000.0, 1000.0) - Coord(x)) * f.x_sign * f.scale;
            double room_h = (Coord(yv) - std::clamp(f.y_bottom, -1000.0, 1000.0)) * f.y_sign * f.scale;
            double fit = 1.0;
            if (room_w > 0.1)
                fit = std::min(fit, room_w / w);
            if (room_h > 0.1)
                fit = std::min(fit, room_h / h);
            w *= fit, h *= fit;
        }
        w = std::min(w, TEXT_W), h = std::min(h, PAGE_H - 4);
        if (pw > 0 && ph > 0) {
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_scale(cr, w * PT / pw, h * PT / ph);
            cairo_set_source_surface(cr, pic, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(pic);
    }
    void Items(const std::vector<Graphic_Item> &items, size_t from, size_t to, const Frame &f)
    {
        Pen p;
        std::vector<Pen> saved;
        std::vector<std::pair<Rgb, Rgb>> colours;
        bool skipping = false;   // inside the monochrome alternative
        for (size_t i = from; i < to; ++i) {
            const Graphic_Item &it = items[i];
            const std::vector<double> &n = it.numbers;
            if (skipping && it.opcode != RBL_ITEM_END_ALTERNATIVES)
                continue;
            switch (it.opcode) {
            case RBL_ITEM_LINE:
                if (n.size() < 4)
                    break;
                Stroke_Style(p, f.scale);
                cairo_move_to(cr, f.X(n[0]), f.Y(n[1]));
                cairo_line_to(cr, f.X(n[2]), f.Y(n[3]));
                cairo_stroke(cr);
                break;
            case RBL_ITEM_TEXT:
            case RBL_ITEM_TEXT_ANGLED:
                if (n.size() >= 2)
                    Graphic_Text(f, p, n[0], n[1], it.text, RBL_ALIGN_BASE + RBL_ALIGN_LEFT + RBL_ALIGN_BOTTOM,
                                 it.opcode == RBL_ITEM_TEXT_ANGLED ? p.text_angle : 0);
                break;
            case RBL_ITEM_ANCHORED_TEXT:
            case RBL_ITEM_ANCHORED_TEXT_ANGLED:
                if (n.size() >= 5)
                    Graphic_Text(f, p, n[0], n[1], it.text, static_cast<int>(std::clamp(n[4], 0.0, 1000.0)),
                                 it.opcode == RBL_ITEM_ANCHORED_TEXT_ANGLED ? p.text_angle : 0);
                break;
            case RBL_ITEM_SYMBOL_WIDTH:
                if (!n.empty())
                    p.width = std::clamp(n[0], 0.0, 1.0);
                break;
            case RBL_ITEM_TEXT_HEIGHT:
                if (!n.empty())
                    p.text_height = std::clamp(n[0], 0.01, 10.0);
                break;
            case RBL_ITEM_TEXT_ANGLE:
                if (!n.empty())
                    p.text_angle = std::clamp(n[0], -3600.0, 3600.0);
                break;
            case RBL_ITEM_POLYGON: {
                if (n.empty())
                    break;
                size_t count = std::min<size_t>(static_cast<size_t>(std::clamp(n[0], 0.0, 1e6)), (n.size() - 1) / 2);
                if (count < 3)
                    break;
                cairo_move_to(cr, f.X(n[1]), f.Y(n[2]));
                for (size_t k = 1; k < count; ++k)
                    cairo_line_to(cr, f.X(n[1 + 2 * k]), f.Y(n[2 + 2 * k]));
                cairo_close_path(cr);
                Fill_Path(cr, p.pattern, p.fill, measuring);
                break;
            }
            case RBL_ITEM_FILL_PATTERN:
                if (!n.empty())
                    p.pattern = static_cast<int>(std::clamp(n[0], 0.0, 64.0));
                break;
            case RBL_ITEM_RECTANGLE:
                if (n.size() < 4)
                    break;
                cairo_rectangle(cr, f.X(n[0]), f.Y(n[1]), f.X(n[2]) - f.X(n[0]), f.Y(n[3]) - f.Y(n[1]));
                Fill_Path(cr, p.pattern, p.fill, measuring);
                break;
            case RBL_ITEM_PICTURE:
                if (n.size() >= 2)
                    Picture(f, n[0], n[1], 0, 0, it.text, {});
                break;
            case RBL_ITEM_EMBEDDED_PICTURE:
                if (n.size() >= 3)
                    Picture(f, f.x_left, f.y_top, std::clamp(n[1], 0.0, 100.0), std::clamp(n[2], 0.0, 100.0), it.text,
                            it.bytes);
                break;
            case RBL_ITEM_SAVE_STATE:
                if (saved.size() < 1000)
                    saved.push_back(p);
                break;
            case RBL_ITEM_RESTORE_STATE:
                if (!saved.empty())
                    p = saved.back(), saved.pop_back();
                break;
            case RBL_ITEM_DASH: {
                p.dash.clear();
                p.dash_offset = 0;
                if (n.empty())
                    break;
                size_t count = static_cast<size_t>(std::clamp(n[0], 0.0, 64.0));
                if (count == 0 || n.size() < count + 1)
                    break;
                double sum = 0;
                bool ok = true;
                for (size_t k = 0; k < count; ++k) {
                    double v = n[1 + k];
                    ok = ok && v >= 0 && v <= 100;
                    sum += v;
                    p.dash.push_back(v);
                }
                if (!ok || sum <= 0)
                    p.dash.clear();
                if (n.size() > count + 1)
                    p.dash_offset = std::clamp(n[count + 1], 0.0, 100.0);
                break;
            }
            case RBL_ITEM_PEN_COLOUR:
            case RBL_ITEM_FILL_COLOUR:
                if (n.size() >= 3) {
                    Rgb c{std::clamp(n[0], 0.0, 255.0) / 255, std::clamp(n[1], 0.0, 255.0) / 255,
                          std::clamp(n[2], 0.0, 255.0) / 255};
                    (it.opcode == RBL_ITEM_PEN_COLOUR ? p.pen : p.fill) = c;
                }
                break;
            case RBL_ITEM_SAVE_COLOURS:
                if (colours.size() < 1000)
                    colours.push_back({p.pen, p.fill});
                break;
            case RBL_ITEM_RESTORE_COLOURS:
                if (!colours.empty())
                    p.pen = colours.back().first, p.fill = colours.back().second, colours.pop_back();
                break;
            case RBL_ITEM_MONOCHROME_ALTERNATIVE:
                skipping = true;
                break;     // the monochrome alternative: colour is drawn
            case RBL_ITEM_END_ALTERNATIVES: skipping = false; break;
            default: break;  // class, text and chart settings, colour alternative, hatch colour: no look of their own
            }
        }
    }
    void Captions(const Block &b)
    {
        for (int k = 0; k < 2; ++k)
            Lines(b.captions[k], {}, STYLE_BOLD);
    }
    void Graphic(const Block &b)
    {
        Captions(b);
        const double x_from = b.window[0], x_to = b.window[1], y_bottom = b.window[2], y_top = b.window[3];
        double w = std::fabs(x_to - x_from), h = std::fabs(y_top - y_bottom);
        const double x_sign = x_to < x_from ? -1.0 : 1.0, y_sign = y_top < y_bottom ? -1.0 : 1.0;
        if (w <= 0)
            w = Width();
        if (h <= 0)
            h = 5.0;
        double scale = std::min({1.0, Drawing_Width() / w, (BOTTOM - MARGIN_TOP) / h});
        // A window without a height or width of its own keeps its corner
        // and takes the room given above.
        Frame f{0.0, 0.0, x_from, y_top == y_bottom ? y_bottom + h : y_top, scale};
        f.x_right = x_from + x_sign * w, f.y_bottom = f.y_top - y_sign * h;
        f.x_sign = x_sign, f.y_sign = y_sign;
        Draw_Recorded(b.items, 0, b.items.size(), f, h * scale, BLOCK_GAP, true);
    }
    // The ink of the items in frame f (its origin at 0, 0), in cm; false
    // when they leave no ink.
    bool Measure(const std::vector<Graphic_Item> &items, size_t from, size_t to, const Frame &f, double &x,
                 double &y_top, double &w, double &h)
    {
        cairo_surface_t *rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        cairo_t *main_cr = cr;
        cr = cairo_create(rec);
        measuring = true;
        Items(items, from, to, f);
        measuring = false;
        cairo_destroy(cr);
        cr = main_cr;
        double ix = 0, iy = 0, iw = 0, ih = 0;
        cairo_recording_surface_ink_extents(rec, &ix, &iy, &iw, &ih);
        cairo_surface_finish(rec);
        cairo_surface_destroy(rec);
        x = ix / PT, y_top = iy / PT, w = iw / PT, h = ih / PT;
        return iw > 0 && ih > 0;
    }
    // Draws items so that the box of the drawing is the union of its window
    // (height window_h from the top) and the ink of its items; the box is
    // placed at the flow's y (a new page when it does not fit), and y goes
    // below it and the gap.  With may_shrink a drawing whose ink is wider
    // than the room (a label wider than its sketch) is scaled down to fit.
    void Draw_Recorded(const std::vector<Graphic_Item> &items, size_t from, size_t to, Frame f, double window_h,
                       double gap, bool may_shrink)
    {
        double ix, iy, iw, ih;
        bool inked = Measure(items, from, to, f, ix, iy, iw, ih);
        const double room = Drawing_Width();
        if (inked && may_shrink) {
            double span = std::max(0.0, ix + iw) - std::min(0.0, ix);
            if (span > room + 0.01) {
                double k = room / span;
                f.scale *= k, window_h *= k;
                inked = Measure(items, from, to, f, ix, iy, iw, ih);
            }
        }
        double top = 0, bottom = window_h, left_x = 0, right_x = 0;
        if (inked) {
            top = std::min(0.0, iy), bottom = std::max(window_h, iy + ih);
            left_x = std::min(0.0, ix), right_x = ix + iw;
        }
        // Ink left of the window's edge moves the drawing right, so that it
        // stays inside the text's margins.
        double shift_x = X0() - left_x;
        Need(std::min(bottom - top, BOTTOM - MARGIN_TOP));
        double shift_y = y - top;
        // Drawn again in place (not by painting the recording, which keeps
        // texts as texts in every cairo the PDF may be made with).
        Frame g = f;
        g.x0 += shift_x, g.top += shift_y;
        cairo_save(cr);
        Items(items, from, to, g);
        cairo_restore(cr);
        Placed(shift_x + left_x, shift_x + std::max(right_x, left_x), shift_y + top, shift_y + bottom, true);
        y = shift_y + bottom + gap;
    }
    void Stripes(const Block &b)
    {
        Captions(b);
        size_t i = 0;
        while (i < b.items.size()) {
            if (b.items[i].opcode != -1) {
                ++i;
                continue;
            }
            double h = std::clamp(b.items[i].numbers.empty() ? 1.0 : b.items[i].numbers[0], 0.05, BOTTOM - MARGIN_TOP);
            size_t end = i + 1;
            while (end < b.items.size() && b.items[end].opcode != -1)
                ++end;
            Frame f{0.0, 0.0, 0.0, h, 1.0};
            f.y_bottom = 0.0, f.x_right = Width();
            Draw_Recorded(b.items, i + 1, end, f, h, 0.0, false);
            i = end;
        }
        y += BLOCK_GAP;
    }
    void Bookmark(const Block &b)
    {
        if (b.text.empty() || trial || pages)
            return;  // a recording has no outline
        int level = std::clamp(b.slot, 0, 6);
        int parent = level == 0 ? CAIRO_PDF_OUTLINE_ROOT : outline[level - 1];
        std::string link =
            "page=" + std::to_string(page) + " pos=[" + std::to_string(X0() * PT) + " " + std::to_string(y * PT) + "]";
        outline[level] =
            cairo_pdf_surface_add_outline(surface, parent, b.text.c_str(), link.c_str(), CAIRO_PDF_OUTLINE_FLAG_OPEN);
        for (int k = level + 1; k < 8; ++k)
            outline[k] = outline[level];
    }

    // A table of captions alone (a heading) that a drawing follows goes to
    // the next page with the drawing when both do not fit here.
    void Keep_Heading_With_Drawing(const std::vector<Block> &blocks, size_t i)
    {
        const Block &b = blocks[i];
        if (b.kind != Block::TABLE || !b.head.empty() || !b.body.empty())
            return;
        size_t captions = b.captions[0].size() + b.captions[1].size() + b.captions[2].size();
        if (captions == 0)
            return;
        size_t next = i + 1;
        while (next < blocks.size() && blocks[next].kind == Block::MOVE_Y && blocks[next].slot != 0)
            ++next;
        if (next >= blocks.size() || blocks[next].kind != Block::GRAPHIC)
            return;
        const Block &g = blocks[next];
        double w = std::fabs(g.window[1] - g.window[0]), h = std::fabs(g.window[3] - g.window[2]);
        if (w <= 0)
            w = Width();
        if (h <= 0)
            h = 5.0;
        double scale = std::min({1.0, Drawing_Width() / w, (BOTTOM - MARGIN_TOP) / h});
        double need = 0.2 + captions * LINE_CM * 1.1 + h * scale;
        if (need <= BOTTOM - MARGIN_TOP)
            Need(need);
    }

    // Side-by-side blocks begin where a y position is stored, go on beside
    // it after the same slot is restored, and end with y mode 4 (below
    // everything on the page).  A pair that does not fit the rest of the
    // page but fits a page of its own goes to the next page together, so
    // that no column starts on another page than its partner.  Where the
    // pair ends is found by laying it out on a recording first.
    struct Flow_State {
        double y, floor_y, page_low, max_right, left, right;
        int page;
        bool page_used;
        std::vector<std::pair<double, double>> margin_stack;
        std::map<int, std::pair<int, double>> stored_y;
    };
    Flow_State Save_Flow() const
    {
        return {y, floor_y, page_low, max_right, left, right, page, page_used, margin_stack, stored_y};
    }
    void Restore_Flow(const Flow_State &s)
    {
        y = s.y, floor_y = s.floor_y, page_low = s.page_low, max_right = s.max_right;
        left = s.left, right = s.right, page = s.page, page_used = s.page_used;
        margin_stack = s.margin_stack, stored_y = s.stored_y;
    }
    // The pages the blocks from..to take when laid out from the flow's
    // present state (1: they stay on this page).
    int Trial_Pages(const std::vector<Block> &blocks, size_t from, size_t to)
    {
        const Flow_State saved = Save_Flow();
        cairo_surface_t *rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        cairo_t *main_cr = cr;
        cr = cairo_create(rec);
        trial = true;
        const int first = page;
        for (size_t k = from; k < to; ++k) {
            Keep_Heading_With_Drawing(blocks, k);
            Block_Pdf(blocks[k]);
        }
        const int pages = page - first + 1;
        trial = false;
        cairo_destroy(cr);
        cr = main_cr;
        cairo_surface_finish(rec);
        cairo_surface_destroy(rec);
        Restore_Flow(saved);
        return pages;
    }
    void Keep_Pair_Together(const std::vector<Block> &blocks, size_t i)
    {
        if (trial || blocks[i].kind != Block::STORE_Y || !page_used)
            return;
        const int slot = blocks[i].slot;
        bool pair = false;
        size_t end = i + 1;
        for (; end < blocks.size() && end < i + 5000; ++end) {
            const Block &b = blocks[end];
            if (b.kind == Block::NEWPAGE || (b.kind == Block::STORE_Y && b.slot == slot))
                return;
            if (b.kind == Block::RESTORE_Y && b.slot == slot)
                pair = true;
            if (b.kind == Block::MOVE_Y && b.slot == 4)
                break;
        }
        if (!pair || end >= blocks.size() || end >= i + 5000 || 2 * (end - i) > trial_budget)
            return;
        trial_budget -= 2 * (end - i);
        if (Trial_Pages(blocks, i, end) == 1)
            return;
        // From the top of a fresh page: does the pair fit one page?
        const Flow_State here = Save_Flow();
        y = floor_y = page_low = MARGIN_TOP;
        page_used = false;
        const int fresh = Trial_Pages(blocks, i, end);
        Restore_Flow(here);
        if (fresh == 1)
            New_Page();
    }

    void Block_Pdf(const Block &b)
    {
        switch (b.kind) {
        case Block::NEWPAGE:
            if (page_used)
                New_Page();
            break;
        case Block::CONTENTS:
            Lines(b.body, {}, STYLE_BOLD, 1.2);
            y += 0.2;
            break;
        case Block::TABLE: {
            // A table without a line (an empty frame of the page head)
            // takes no room.
            if (b.captions[0].empty() && b.captions[1].empty() && b.captions[2].empty() && b.head.empty() &&
                b.body.empty())
                break;
            if (!b.captions[0].empty() || !b.captions[1].empty()) {
                y += 0.2;
                Lines(b.captions[0], {}, STYLE_BOLD, 1.1);
                Lines(b.captions[1], {}, STYLE_BOLD, 1.1);
            }
            // The lines of a legend (third-kind captions) are condensed
            // with one factor, and so are the head and body of the table.
            Lines(b.captions[2], {}, 0, 1.0, Condense_Factor({&b.captions[2]}, 1.0));
            const double condense = Condense_Factor({&b.head, &b.body}, 1.0);
            Lines(b.head, b.tabs, 0, 1.0, condense);
            if (!b.head.empty()) {
                int width = 0;
                for (const Line &l : b.head)
                    width = std::max(width, Line_Width(l));
                Rule(std::min(width * CHAR_CM * condense, Width()));
            }
            Lines(b.body, b.tabs, 0, 1.0, condense);
            y += BLOCK_GAP;
            break;
        }
        case Block::PARAGRAPH:
            if (b.value > 0)
                y += std::min(b.value, 10.0);
            Lines(b.body, b.tabs, 0, 1.0, Condense_Factor({&b.body}, 1.0));
            break;
        case Block::GRAPHIC: Graphic(b); break;
        case Block::STRIPES: Stripes(b); break;
        case Block::MOVE_Y:
            if (b.slot == 0) {
                y = MARGIN_TOP + b.value;
            } else if (b.slot == 4) {
                // Below everything on the page: the end of side-by-side blocks.
                y = std::max(y, page_low + BLOCK_GAP) + b.value;
                floor_y = std::max(floor_y, page_low);
            } else {
                y += b.value;
            }
            y = std::clamp(std::max(y, floor_y), MARGIN_TOP, BOTTOM);
            break;
        case Block::RESERVE: Need(std::clamp(b.value, 0.0, BOTTOM - MARGIN_TOP)); break;
        case Block::STORE_Y: stored_y[b.slot] = {page, y}; break;
        case Block::RESTORE_Y: {
            auto at = stored_y.find(b.slot);
            if (at != stored_y.end() && at->second.first == page)
                y = floor_y = at->second.second;
            break;
        }
        case Block::MARGINS_CM:
            left = std::clamp(b.value, 0.0, TEXT_W - 2), right = std::clamp(b.value_2, 0.0, TEXT_W - 2);
            max_right = 0;
            break;
        case Block::MARGINS_CHAR:
            // With 0x80000 the margin counts from the rightmost content
            // since the margins were set: the next column stands beside it.
            left = std::clamp(((b.slot & 0x80000) ? max_right : 0.0) + b.value * CHAR_CM, 0.0, TEXT_W - 2);
            break;
        case Block::PUSH_MARGINS:
            if (margin_stack.size() < 100)
                margin_stack.push_back({left, right});
            break;
        case Block::POP_MARGINS:
            if (!margin_stack.empty())
                std::tie(left, right) = margin_stack.back(), margin_stack.pop_back();
            max_right = 0;  // the margins are set again: the next column counts from here
            break;
        case Block::RESET_MARGIN: max_right = 0; break;
        case Block::BOOKMARK: Bookmark(b); break;
        case Block::MARK: {
            Line l;
            l.cells.push_back(Cell{});
            Span s;
            s.kind = Span::BAD;
            s.text = b.text;
            l.cells.back().spans.push_back(s);
            double keep = left;
            left = 0;
            Text_Line(l, {});
            left = keep;
            break;
        }
        }
    }
};

}  // namespace
}  // namespace listing_view

namespace listing_view {
namespace {

// Page sets alive: the font caches of cairo and fontconfig stay while one
// is, since its recordings hold their fonts.
int live_page_sets = 0;

void Let_Font_Caches_Go()
{
    if (live_page_sets > 0)
        return;
    cairo_debug_reset_static_data();
    FcFini();
}

// The mono font's size that makes one sign CHAR_CM wide.
void Set_Mono_Size(Pdf_Writer &w)
{
    cairo_select_font_face(w.cr, MONO, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(w.cr, 10.0);
    cairo_text_extents_t e;
    cairo_text_extents(w.cr, "0", &e);
    if (e.x_advance > 0)
        w.mono_size = 10.0 * CHAR_CM * PT / e.x_advance;
}

void Lay_Out(const Document &doc, Pdf_Writer &w)
{
    Set_Mono_Size(w);
    for (size_t i = 0; i < doc.blocks.size(); ++i) {
        w.Keep_Pair_Together(doc.blocks, i);
        w.Keep_Heading_With_Drawing(doc.blocks, i);
        w.Block_Pdf(doc.blocks[i]);
    }
}

}  // namespace
}  // namespace listing_view

// cairo's writer onto the file writer's stream.
static cairo_status_t Write_To_Stream(void *closure, const unsigned char *data, unsigned int length)
{
    return std::fwrite(data, 1, length, static_cast<FILE *>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                                : CAIRO_STATUS_WRITE_ERROR;
}

// The pages of one listing as recordings (see listing_render.h).
struct Listing_Pages {
    std::vector<cairo_surface_t *> pages;
};

int Render_Listing_Pdf(const unsigned char *data, size_t size, const char *pdf_path, const char *picture_folder)
{
    return Render_Listing_Pdf_Layout(data, size, pdf_path, picture_folder, nullptr);
}

int Render_Listing_Pdf_Layout(const unsigned char *data, size_t size, const char *pdf_path, const char *picture_folder,
                              std::vector<Listing_Box> *boxes)
{
    using namespace listing_view;
    if (pdf_path == nullptr)
        return -1;
    Document doc;
    Read_Listing(data, size, doc);
    Pdf_Writer w;
    w.picture_folder = picture_folder ? picture_folder : "";
    w.boxes = boxes;
    // The PDF is put in place whole by the file writer, never written
    // through a link.
    FILE *out = Replace_File_Open(pdf_path, 0);
    if (!out) {
        std::fprintf(stderr, "pdf: %s\n", Replace_File_Failure_Text(Replace_File_Last_Failure()).c_str());
        return -1;
    }
    w.surface = cairo_pdf_surface_create_for_stream(Write_To_Stream, out, PAGE_W * PT, PAGE_H * PT);
    if (cairo_surface_status(w.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(w.surface);
        Replace_File_Discard(out);
        return -1;
    }
    w.cr = cairo_create(w.surface);
    Lay_Out(doc, w);
    cairo_status_t drawn = cairo_status(w.cr);
    cairo_destroy(w.cr);
    cairo_surface_finish(w.surface);
    cairo_status_t written = cairo_surface_status(w.surface);
    cairo_surface_destroy(w.surface);
    // The font caches of cairo and fontconfig are let go after each PDF, so
    // a run keeps nothing of them (and leak checkers see nothing left).
    Let_Font_Caches_Go();
    if (drawn != CAIRO_STATUS_SUCCESS || written != CAIRO_STATUS_SUCCESS) {
        Replace_File_Discard(out);
        return -1;
    }
    if (std::fclose(out) != 0) {
        std::fprintf(stderr, "pdf: %s\n", Replace_File_Failure_Text(Replace_File_Last_Failure()).c_str());
        return -1;
    }
    return doc.marks;
}

Listing_Pages *Lay_Out_Listing_Pages(const unsigned char *data, size_t size, const char *picture_folder, int *marks)
{
    using namespace listing_view;
    Document doc;
    Read_Listing(data, size, doc);
    Listing_Pages *set = new Listing_Pages;
    ++live_page_sets;
    Pdf_Writer w;
    w.picture_folder = picture_folder ? picture_folder : "";
    w.pages = &set->pages;
    w.Start_Page_Recording();
    Lay_Out(doc, w);
    cairo_status_t drawn = cairo_status(w.cr);
    cairo_destroy(w.cr);
    for (cairo_surface_t *page : set->pages)
        if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS)
            drawn = cairo_surface_status(page);
    if (drawn != CAIRO_STATUS_SUCCESS) {
        Release_Listing_Pages(set);
        return nullptr;
    }
    if (marks)
        *marks = doc.marks;
    return set;
}

int Listing_Page_Count(const Listing_Pages *set) { return set ? static_cast<int>(set->pages.size()) : 0; }

bool Draw_Listing_Page(const Listing_Pages *set, int page, double pixels_per_cm, int width, int height,
                       std::vector<uint32_t> *pixels)
{
    using namespace listing_view;
    if (!set || !pixels || page < 1 || page > Listing_Page_Count(set) || width < 1 || height < 1 || width > 16384 ||
        height > 16384 || !(pixels_per_cm > 0))
        return false;
    cairo_surface_t *image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return false;
    }
    cairo_t *cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, pixels_per_cm / PT, pixels_per_cm / PT);
    cairo_set_source_surface(cr, set->pages[static_cast<size_t>(page - 1)], 0, 0);
    cairo_paint(cr);
    bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(image);
    if (drawn) {
        pixels->resize(static_cast<size_t>(width) * height);
        const unsigned char *data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        for (int y = 0; y < height; ++y)
            std::memcpy(pixels->data() + static_cast<size_t>(y) * width, data + static_cast<size_t>(y) * stride,
                        static_cast<size_t>(width) * 4);
    }
    cairo_surface_destroy(image);
    return drawn;
}

void Release_Listing_Pages(Listing_Pages *set)
{
    using namespace listing_view;
    if (!set)
        return;
    for (cairo_surface_t *page : set->pages)
        cairo_surface_destroy(page);
    delete set;
    --live_page_sets;
    Let_Font_Caches_Go();
}
