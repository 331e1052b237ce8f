// Painting of view areas and hover tracking (dialog/view.h): the repaint
// callback of the GUI areas, the look of every element kind, the built-in
// marks of check boxes, radio buttons and drop-down fields, and the one
// tooltip of the program.  Painting reads the bound variables on every call,
// so a view always shows their current values; it draws directly, without a
// back buffer.
#include "dialog/view_internal.h"

#include "common/text_screen.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// While this is null, Paint_Text_Area falls back to Paint_Text_Area_Lines, which writes the
// buffer's lines plainly. It is tested on every paint, so an editor registered late takes over at
// the next repaint.
void (*View_Text_Area_Painter)(Text_Area_State *state) = nullptr;

namespace {

// --- Colours looked up once per run ------------------------------------------

int grey_colour = -1, black_colour = -1, white_colour = -1;

// Only grey_colour is tested, because all three are filled in together; a negative value means not
// looked up yet. View_Paint_Reset_For_Tests relies on this when it sets them back to -1.
void Look_Up_Colours()
{
    if (grey_colour >= 0)
        return;
    grey_colour = Nearest_RGB_Color(190, 190, 190);
    black_colour = Nearest_RGB_Color(0, 0, 0);
    white_colour = Nearest_RGB_Color(255, 255, 255);
}

// --- Built-in one-bit marks ---------------------------------------------------

// A mark drawn from rows of '#' (set) and '.' (clear), 16 bits a row.
struct Mark {
    int width, height;
    // Two bytes a row limit a mark to 16 columns and 13 rows. Make_Mark runs at compile time for
    // the marks below, so a larger one fails to compile instead of writing past the array.
    unsigned char bits[13 * 2];
};

// Packs each row with the leftmost pixel in the highest bit. Row 3 of BOX_ON, "#.........#.#", has
// columns 0, 10 and 12 set, which gives bytes 6 and 7 the values 0x80 and 0x28. The bits must
// start at zero, as the loop only ever sets them.
constexpr Mark Make_Mark(const char *const rows[], int width, int height)
{
    Mark mark{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rows[y][x] == '#')
                mark.bits[y * 2 + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    return mark;
}

constexpr const char *BOX_OFF[13] = {
    "#############", "#...........#", "#...........#", "#...........#", "#...........#",
    "#...........#", "#...........#", "#...........#", "#...........#", "#...........#",
    "#...........#", "#...........#", "#############",
};
constexpr const char *BOX_ON[13] = {
    "#############", "#...........#", "#...........#", "#.........#.#", "#........##.#",
    "#.#.....###.#", "#.##...###..#", "#.###.###...#", "#..#####....#", "#...###.....#",
    "#....#......#", "#...........#", "#############",
};
constexpr const char *CIRCLE_OFF[12] = {
    "....####....", "..##....##..", ".#........#.", ".#........#.", "#..........#", "#..........#",
    "#..........#", "#..........#", ".#........#.", ".#........#.", "..##....##..", "....####....",
};
constexpr const char *CIRCLE_ON[12] = {
    "....####....", "..##....##..", ".#........#.", ".#..####..#.", "#..######..#", "#..######..#",
    "#..######..#", "#..######..#", ".#..####..#.", ".#........#.", "..##....##..", "....####....",
};
constexpr const char *ARROW_BOX[13] = {
    "#############", "#...........#", "#...........#", "#...........#", "#..#######..#",
    "#...#####...#", "#....###....#", "#.....#.....#", "#...........#", "#...........#",
    "#...........#", "#...........#", "#############",
};

constexpr Mark CHECK_OFF_MARK = Make_Mark(BOX_OFF, 13, 13);
constexpr Mark CHECK_ON_MARK = Make_Mark(BOX_ON, 13, 13);
constexpr Mark RADIO_OFF_MARK = Make_Mark(CIRCLE_OFF, 12, 12);
constexpr Mark RADIO_ON_MARK = Make_Mark(CIRCLE_ON, 12, 12);
constexpr Mark ARROW_MARK = Make_Mark(ARROW_BOX, 13, 13);

// The corners are inclusive, hence the - 1. The mark sets no colour itself: it takes the one from
// the caller's last pxFgc.
void Draw_Mark(const Mark &mark, int x, int y) { pxMask(x, y, x + mark.width - 1, y + mark.height - 1, mark.bits, 2); }

// --- Small drawing helpers ------------------------------------------------------

int Even_Up(int n) { return n + (n & 1); }
// Rounds up to an odd number: 18 becomes 19 and 19 stays.
int Odd_Up(int n) { return n | 1; }

// Reads the caller's switch through the pointer at each call, so a changed switch shows at the
// next repaint without rebuilding the element.
bool Is_Enabled(const View_Element *e) { return e->enabled == nullptr || *e->enabled != 0; }

void Transparent_Rgb(int colour, int *r, int *g, int *b)
{
    if (colour < 0) {
        *r = *g = *b = -1;  // nothing transparent
        return;
    }
    pxQCR(colour, r, g, b);
}

// The palette entry between background and text colour that styles 2 and 3
// draw their shadow in: f of the background and 1 - f of the text, per
// channel, truncated.
int Shadow_Colour(int background, int text_colour, int style)
{
    // With a white background (255) and black text (0), style 2 gives 165 per channel (165.75
    // truncated) and style 3 gives 229, so style 3 casts the fainter shadow.
    const double f = style == 2 ? 0.65 : 0.9;
    const double weight = style == 2 ? 0.35 : 0.09999999999999998;
    int br, bg, bb, tr, tg, tb;
    pxQCR(background, &br, &bg, &bb);
    pxQCR(text_colour, &tr, &tg, &tb);
    return Nearest_RGB_Color(static_cast<int>(f * br + weight * tr), static_cast<int>(f * bg + weight * tg),
                             static_cast<int>(f * bb + weight * tb));
}

// A text in the current font with its style: 1 bold by a second drawing one
// pixel to the right, 2 and 3 a shadow one pixel to the right first.
void Styled_Text(int x, int y, const char *text, int length, int style, int colour, int background)
{
    // The shadow must be drawn first so that the text itself lies on top where the two overlap.
    if (style == 2 || style == 3) {
        pxFgc(Shadow_Colour(background, colour, style));
        pxText(x + 1, y, text, length);
        pxFgc(colour);
        pxText(x, y, text, length);
        return;
    }
    pxFgc(colour);
    pxText(x, y, text, length);
    if (style == 1)
        pxText(x + 1, y, text, length);
}

void Dotted_Frame(int x1, int y1, int x2, int y2, int colour)
{
    pxFgc(colour);
    // The pattern sets every other bit, which makes the dots. It stays in force for later lines,
    // so it is put back to 0 at the end; otherwise lines drawn afterwards would come out dotted
    // too.
    pxSLn(0xaaaaaaaau);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    pxSLn(0);
}

// The sunken two-pixel frame around a view.  It is drawn here rather than
// with the sheet's own frame drawing, which keeps every drawing it is given
// as a sheet element: called on each repaint, the sheet would grow without
// end (and its element table would move under the running repaint).
void Sunken_Frame(int x1, int y1, int x2, int y2)
{
    // Draws two nested rings: the outer one on the given corners, the inner one a pixel further
    // in. In each ring the top and left sides share one colour and the bottom and right sides
    // another. The bottom and right sides come last and so own the corners where they meet the
    // others.
    pxSLn(0);
    pxFgc(GetQVSColor(-3));
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxFgc(GetQVSColor(-2));
    pxLine(x1, y2, x2, y2);
    pxLine(x2, y1, x2, y2);
    pxFgc(View_Black_Colour());
    pxLine(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
    pxLine(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
    pxFgc(View_Grey_Colour());
    pxLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
    pxLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
}

// Number of leading characters of the text that fit into width pixels in the
// current font.
int Fitting_Length(const char *text, int width)
{
    // Shortens from the end one character at a time, so the result is the longest prefix that
    // fits, and 0 for an empty text or when not even one character fits. The width depends on the
    // selected font, so call it between Pop_RFont and Push_RFont.
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && Text_Prefix_Width(text, n) > width)
        --n;
    return n;
}

// --- Per kind ---------------------------------------------------------------------

struct Paint_Frame {
    View_Area *area;
    int sx, sy, left, top, right, bottom;
    // Turns a content coordinate into a screen coordinate. With the view's left edge at 100 and
    // the content scrolled by 30, content x 50 lands at 100 + 50 - 30 = 120.
    int X(int x) const { return left + x - sx; }
    int Y(int y) const { return top + y - sy; }
};

// Float edits, text edits and drop-down lists: white box while enabled, the
// value (or the disabled text), a dotted frame, and the arrow of a list.
void Paint_Edit_Field(const Paint_Frame &p, const View_Element *e)
{
    // The anchor is the left end of the baseline, so the box and frame are measured outwards from
    // it: 13 pixels up, 5 down and 6 or 7 to the left.
    const int ex = p.X(e->x1), ey = p.Y(e->y1);
    const bool enabled = Is_Enabled(e);
    const bool list = e->kind == VIEW_LIST;

    std::string value;
    int colour = e->colour;
    const std::string *disabled_text = nullptr;  // shown instead while disabled
    int list_width = 0;
    if (e->kind == VIEW_FLOAT_EDIT) {
        char shown[512];
        View_Format_Float(e, shown, sizeof shown);
        value = shown;
        const auto &edit = std::get<View_Float_Edit_Payload>(e->payload);
        if (edit.disabled_text)
            disabled_text = &*edit.disabled_text;
    } else if (e->kind == VIEW_TEXT_EDIT) {
        const auto &edit = std::get<View_Text_Edit_Payload>(e->payload);
        // Shows at most visible_length characters, and fewer when the buffer's text ends earlier.
        // A negative visible length counts as 0.
        value.assign(edit.caller_buffer,
                     std::min<size_t>(std::strlen(edit.caller_buffer), std::max(edit.visible_length, 0)));
        if (edit.disabled_text)
            disabled_text = &*edit.disabled_text;
    } else {
        const auto &list_payload = std::get<View_List_Payload>(e->payload);
        list_width = list_payload.width_pixels;
        // A missing selection pointer counts as item 0. An index outside 0 to count - 1 leaves the
        // value empty, so the field is still drawn, just without text. A valid item also brings
        // its own colour in place of the element's.
        int selection = list_payload.selection != nullptr ? *list_payload.selection : 0;
        if (list_payload.items != nullptr && selection >= 0 && selection < list_payload.count) {
            const View_List_Item &item = list_payload.items[selection];
            value = item.text != nullptr ? item.text : "";
            colour = item.colour;
        }
    }

    Pop_RFont(e->font);
    // The width is taken from the live value before a disabled text can replace it, so the frame
    // keeps its size when the field is switched off. A list uses its fixed width instead, and its
    // text is cut to fit.
    int w = list ? Even_Up(list_width) : Even_Up(Text_Width(value.c_str()));
    if (list)
        value.resize(Fitting_Length(value.c_str(), list_width));
    // The wider margin of a list makes room for the arrow. With a list width of 61, w is 62: the
    // arrow covers ex + 72 to ex + 84, the white box ends at ex + 86 and the frame stands at ex +
    // 87.
    const int reach = list ? 24 : 6;
    if (enabled) {
        pxFgc(View_White_Colour());
        pxRect(ex - 6, ey - 13, ex + w + reach, ey + 5);
    }
    if (!enabled && disabled_text != nullptr) {
        // Ends the element's font before selecting the normal one, so that the single Push_RFont
        // after the text still closes the pair on both paths.
        Push_RFont();
        Pop_RFont(RFONT_NORMAL);
        value = *disabled_text;
    }
    Styled_Text(ex, ey, value.c_str(), -1, e->style, colour, p.area->background);
    Push_RFont();
    // The frame colour also colours the arrow, which is drawn right after the frame with no pxFgc
    // in between.
    int frame_colour = enabled ? View_Black_Colour() : View_Grey_Colour();
    Dotted_Frame(ex - 7, ey - 13, ex + w + reach + 1, ey + 5, frame_colour);
    if (list)
        Draw_Mark(ARROW_MARK, ex + w + 10, ey - 10);
}

void Paint_Choice(const Paint_Frame &p, const View_Element *e)
{
    const auto &choice = std::get<View_Choice_Payload>(e->payload);
    const int ex = p.X(e->x1), ey = p.Y(e->y1);
    int colour = Is_Enabled(e) ? e->colour : View_Grey_Colour();
    if (choice.label) {
        Pop_RFont(e->font);
        Styled_Text(ex, ey, choice.label->c_str(), -1, e->style, colour, p.area->background);
        Push_RFont();
    }
    // A missing variable always shows as off. A check box accepts any nonzero value, while a radio
    // button needs exactly its own value, so a group whose variable matches no button shows none
    // of them selected.
    bool on = choice.variable != nullptr &&
              (e->kind == VIEW_CHECKBOX ? *choice.variable != 0 : *choice.variable == choice.own_value);
    pxFgc(colour);
    // Images of View_Set_Choice_Images stand in for the built-in marks; a
    // state whose image was left out keeps its mark.
    const void *image = on ? choice.checked_image : choice.unchecked_image;
    // The image is placed by a point near the middle of the spot where the mark would be. The
    // built-in marks are placed by their top-left corner, 20 pixels left of the label, which
    // leaves a gap before the text.
    if (image != nullptr)
        Draw_TreeViewImage(static_cast<const TreeView_Image *>(image), ex - 13, ey - 3, nullptr);
    else if (e->kind == VIEW_CHECKBOX)
        Draw_Mark(on ? CHECK_ON_MARK : CHECK_OFF_MARK, ex - 20, ey - 10);
    else
        Draw_Mark(on ? RADIO_ON_MARK : RADIO_OFF_MARK, ex - 20, ey - 10);
}

void Paint_Picture_List(const Paint_Frame &p, const View_Element *e)
{
    const auto &list = std::get<View_Picture_List_Payload>(e->payload);
    const int ex = p.X(e->x1), ey = p.Y(e->y1);
    const bool enabled = Is_Enabled(e);
    const int cw = list.cell_width, ch = list.cell_height;
    // A cell of 31 by 18 gives a box 52 wide and 24 high: 32 + 20 and 19 + 5. The extra 20 holds
    // the arrow to the right of the cell. Paint_Element repeats this sum in its visibility test,
    // so change both together.
    const int bw = Even_Up(cw) + 20, bh = Odd_Up(ch) + 5;
    if (enabled) {
        pxFgc(View_White_Colour());
        pxRect(ex, ey, ex + bw, ey + bh);
    }
    Dotted_Frame(ex, ey, ex + bw, ey + bh, enabled ? View_Black_Colour() : View_Grey_Colour());
    Draw_Mark(ARROW_MARK, ex + bw - 15, ey + (bh - 13) / 2);
    int selection = list.selection != nullptr ? *list.selection : 0;
    // The strip holds one row per item, with the disabled look in the second column. For cells of
    // 32 by 16, item 2 while disabled is cut from x 32 to 63 and y 32 to 47. White pixels of the
    // strip are drawn as see-through.
    int column = enabled ? 0 : 1;
    pxDrawPartialTransparentDIB(list.strip.c_str(), column * cw, selection * ch, column * cw + cw - 1,
                                selection * ch + ch - 1, ex + 3, ey + 3, ex + 3 + cw - 1, ey + 3 + ch - 1, 201, -1, 255,
                                255, 255);
}

void Draw_Cell(const View_Element *e, int cell, int X1, int Y1)
{
    const auto &button = std::get<View_Bitmap_Button_Payload>(e->payload);
    // The size comes from the element's rectangle, not from the strip, so the strip's cells must
    // be exactly this wide. For a button 40 wide, cell 2 is cut from x 80 to 119. X1 and Y1 are
    // screen coordinates already.
    int w = e->x2 - e->x1, h = e->y2 - e->y1;
    int r, g, b;
    Transparent_Rgb(button.transparent, &r, &g, &b);
    pxDrawPartialTransparentDIB(button.strip.c_str(), cell * w, button.strip_y, cell * w + w - 1,
                                button.strip_y + h - 1, X1, Y1, X1 + w - 1, Y1 + h - 1, 201, -1, r, g, b);
}

// The simple look of a text area's contents while no editor draws it: the
// lines of the buffer from the top, cut at the area's right edge.
void Paint_Text_Area_Lines(Text_Area_State *state)
{
    Pop_RFont(state->font != 0 ? state->font : 0);
    pxFgc(state->text_colour);
    int baseline = state->y1 + 16;
    const char *line = state->text;
    // Goes on while the top part of a line can still reach the area, so the last line may be cut
    // by the clipping that Paint_Text_Area has set. An empty line in the middle still takes its 14
    // pixels: "ab", an empty line and "cd" stand at y1 + 16, + 30 and + 44.
    while (line != nullptr && *line != '\0' && baseline - 10 <= state->y2) {
        const char *end = std::strchr(line, '\n');
        int length = end != nullptr ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
        pxText(state->x1 + 7, baseline, line, length);
        baseline += 14;
        line = end != nullptr ? end + 1 : nullptr;
    }
    Push_RFont();
}

void Paint_Text_Area(const Paint_Frame &p, const View_Element *e)
{
    const auto &text_area = std::get<View_Text_Area_Payload>(e->payload);
    const int X1 = p.X(e->x1), Y1 = p.Y(e->y1), X2 = p.X(e->x2), Y2 = p.Y(e->y2);
    if (text_area.frame)
        Dotted_Frame(X1, Y1, X2, Y2, Is_Enabled(e) ? View_Black_Colour() : View_Grey_Colour());
    Text_Area_State *state = text_area.state.get();
    // The screen rectangle is stored at each paint, before the painter is called, because both the
    // registered painter and the fallback take their position from the state and a scroll moves
    // the area.
    state->x1 = X1;
    state->y1 = Y1;
    state->x2 = X2;
    state->y2 = Y2;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // Narrows the clipping to the part of the area inside its frame that is also within the
    // current clip rectangle. Without the intersection, an area scrolled half out would draw over
    // what surrounds the view. The old rectangle is put back afterwards for the elements that
    // follow.
    pxView(std::max(vx1, X1 + 1), std::max(vy1, Y1 + 1), std::min(vx2, X2 - 1), std::min(vy2, Y2 - 1));
    if (View_Text_Area_Painter != nullptr)
        View_Text_Area_Painter(state);
    else
        Paint_Text_Area_Lines(state);
    pxView(vx1, vy1, vx2, vy2);
}

// Elements drawn into a rectangle are left out only when they lie wholly
// outside the view: one scrolled half out is still drawn, clipped.
bool Outside(const Paint_Frame &p, int x1, int y1, int x2, int y2)
{
    // The corners may come in either order, so they are sorted first. A rectangle that only
    // touches an edge of the view still counts as visible.
    int X1 = p.X(std::min(x1, x2)), X2 = p.X(std::max(x1, x2));
    int Y1 = p.Y(std::min(y1, y2)), Y2 = p.Y(std::max(y1, y2));
    return X2 < p.left || X1 > p.right || Y2 < p.top || Y1 > p.bottom;
}

// Each case reads the payload that belongs to its kind. std::get throws when kind and payload
// disagree, so a new kind needs its payload set along with it.
void Paint_Element(const Paint_Frame &p, View_Element *e)
{
    const int ex = p.X(e->x1), ey = p.Y(e->y1);
    switch (e->kind) {
    case VIEW_TEXT:
        // ey is the baseline and the letters rise above it, so a text up to 12 pixels below the
        // bottom edge may still show its upper part. The test stands before Pop_RFont so that the
        // early return leaves the font calls paired.
        if (ey < p.top || ey > p.bottom + 12 || ex > p.right)
            return;
        Pop_RFont(e->font);
        Styled_Text(ex, ey, std::get<View_Text_Payload>(e->payload).text.c_str(), -1, e->style, e->colour,
                    p.area->background);
        Push_RFont();
        return;
    case VIEW_LINE:
        pxFgc(e->colour);
        pxLine(ex, ey, p.X(e->x2), p.Y(e->y2));
        return;
    case VIEW_BITMAP: {
        const auto &bitmap = std::get<View_Bitmap_Payload>(e->payload);
        int r, g, b;
        Transparent_Rgb(bitmap.transparent, &r, &g, &b);
        // A pinned bitmap leaves sx and sy out of its position, so it stays put while the other
        // elements scroll over it.
        if (bitmap.pinned)
            pxDrawTransparentDIB(bitmap.file.c_str(), p.left + e->x1, p.top + e->y1, p.left + e->x2, p.top + e->y2, 201,
                                 -1, r, g, b);
        else
            pxDrawTransparentDIB(bitmap.file.c_str(), ex, ey, p.X(e->x2), p.Y(e->y2), 201, -1, r, g, b);
        return;
    }
    case VIEW_CUSTOM: {
        const auto &custom = std::get<View_Custom_Payload>(e->payload);
        if (custom.draw != nullptr)
            custom.draw(ex, ey, p.X(e->x2), p.Y(e->y2), custom.user);
        return;
    }
    case VIEW_PICTURE: {
        const View_Picture *picture = std::get<View_Picture_Payload>(e->payload).picture;
        if (picture == nullptr || picture->width <= 0 || picture->height <= 0 || Outside(p, e->x1, e->y1, e->x2, e->y2))
            return;
        pxFgc(e->colour);
        pxMask(ex, ey, p.X(e->x2), p.Y(e->y2), picture->mask, picture->bytes_per_row);
        return;
    }
    case VIEW_ROTATED_TEXT: {
        const auto &rotated = std::get<View_Rotated_Text_Payload>(e->payload);
        const char *text = rotated.text.c_str();
        Pop_RFont(e->font);
        pxFgc(e->colour);
        int box[4] = {ex, ey, ex, ey};
        pxBTxt(box, text, -1, 201 + rotated.rotation);
        // Any nonzero style is drawn as bold here, shadow styles included: a second copy is moved
        // one pixel in a direction that follows the rotation, for example one pixel up for
        // VIEW_ROTATE_90 and one to the right for unrotated text.
        if (e->style != 0) {
            int dx = 0, dy = 0;
            switch (rotated.rotation) {
            case VIEW_ROTATE_90: dy = -1; break;
            case VIEW_ROTATE_180: dx = -1; break;
            case VIEW_ROTATE_270: dy = 1; break;
            default: dx = 1; break;
            }
            int second[4] = {ex + dx, ey + dy, ex + dx, ey + dy};
            pxBTxt(second, text, -1, 201 + rotated.rotation);
        }
        Push_RFont();
        return;
    }
    case VIEW_CHECKBOX:
    case VIEW_RADIO: Paint_Choice(p, e); return;
    case VIEW_CLICKABLE_TEXT: {
        const auto &clickable = std::get<View_Clickable_Text_Payload>(e->payload);
        const char *text = clickable.text.c_str();
        Pop_RFont(e->font);
        // The box must be drawn before the text, which it would otherwise cover, and after the
        // font is selected, as Text_Width measures in the current font.
        if (clickable.target != nullptr && *clickable.target == clickable.word) {
            pxFgc(clickable.highlight);
            pxRect(ex - 2, ey - 10, ex + Text_Width(text) + 4, ey + 2);
        }
        Styled_Text(ex, ey, text, -1, e->style, e->colour, p.area->background);
        Push_RFont();
        return;
    }
    case VIEW_FLOAT_EDIT:
    case VIEW_TEXT_EDIT:
    case VIEW_LIST: Paint_Edit_Field(p, e); return;
    case VIEW_RECTANGLE:
        if (Outside(p, e->x1, e->y1, e->x2, e->y2))
            return;
        pxFgc(e->colour);
        pxRect(ex, ey, p.X(e->x2), p.Y(e->y2));
        return;
    case VIEW_IMAGE:
        if (Outside(p, e->x1, e->y1, e->x2, e->y2))
            return;
        pxFgc(e->colour);
        Draw_TreeViewImage(static_cast<const TreeView_Image *>(std::get<View_Image_Payload>(e->payload).image),
                           (ex + p.X(e->x2)) / 2, (ey + p.Y(e->y2)) / 2, nullptr);
        return;
    case VIEW_PICTURE_LIST: {
        const auto &list = std::get<View_Picture_List_Payload>(e->payload);
        // The visible rectangle is worked out from the cell size, since an element placed at an
        // anchor has no x2 and y2.
        if (Outside(p, e->x1, e->y1, e->x1 + Even_Up(list.cell_width) + 20, e->y1 + Odd_Up(list.cell_height) + 5))
            return;
        Paint_Picture_List(p, e);
        return;
    }
    // A repaint picks only the disabled or the normal cell. The hovered look is drawn over it by
    // View_Hover through View_Draw_Button_Cell.
    case VIEW_BITMAP_BUTTON: Draw_Cell(e, Is_Enabled(e) ? 1 : 0, ex, ey); return;
    case VIEW_TEXT_AREA: Paint_Text_Area(p, e); return;
    default:  // action areas and markers are not drawn
        return;
    }
}

// --- Tooltip ------------------------------------------------------------------------

bool tooltip_shown = false;

}  // namespace

int View_Grey_Colour()
{
    Look_Up_Colours();
    return grey_colour;
}

int View_Black_Colour()
{
    Look_Up_Colours();
    return black_colour;
}

int View_White_Colour()
{
    Look_Up_Colours();
    return white_colour;
}

// The user pointer is the view's record. A view whose activity is not 1 is skipped, so the GUI may
// ask for a repaint at any time without showing it.
void View_Area_Draw_Callback(int, int sx, int sy, int left, int top, int right, int bottom, void *user)
{
    auto *area = static_cast<View_Area *>(user);
    if (area != nullptr && area->activity == 1)
        View_Paint_Area(area, sx, sy, left, top, right, bottom);
}

// Saves the colour, the clip rectangle and the buffer mode, paints the frame, the background and
// then the elements, and restores all three, so a repaint leaves the caller's drawing state as it
// was.
void View_Paint_Area(View_Area *area, int sx, int sy, int left, int top, int right, int bottom)
{
    Look_Up_Colours();
    int old_colour = 0;
    pxQFgc(&old_colour);
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    if (area->frame) {
        // The frame lies two pixels outside the view, so the clipping is widened for it and then
        // narrowed to the view, which keeps elements from painting over the frame.
        pxView(left - 2, top - 2, right + 2, bottom + 2);
        Sunken_Frame(left - 2, top - 2, right + 2, bottom + 2);
    }
    pxView(left, top, right, bottom);
    int old_mode = pxBuff(-1);
    pxBuff(0);
    pxFgc(area->background);
    pxRect(left, top, right, bottom);

    Paint_Frame frame{area, sx, sy, left, top, right, bottom};
    // List order is painting order: an element added later covers an earlier one where they
    // overlap.
    for (View_Element *e = area->first; e != nullptr; e = e->next)
        Paint_Element(frame, e);

    pxBuff(old_mode);
    pxFgc(old_colour);
    pxView(vx1, vy1, vx2, vy2);
}

void View_Paint(int sx, int sy, int left, int top, int right, int bottom, int view)
{
    if (View_Area *area = View_Record(view))
        View_Paint_Area(area, sx, sy, left, top, right, bottom);
}

void View_Draw_Button_Cell(View_Area *area, View_Element *button, int cell)
{
    int left, top, right, bottom;
    View_Screen_Rectangle(area, &left, &top, &right, &bottom);
    int sx = area->scroll_x, sy = area->scroll_y;
    // The record's scroll values serve only a slot without a GUI area; otherwise the area's
    // current position replaces them, so the button is drawn where it now stands.
    if (area->area != VIEW_SLOT_FREE && area->area != VIEW_SLOT_RESERVED)
        Inquire_Scrollable_Area_PS(area->area, &sx, &sy);
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(left, top, right, bottom);
    Draw_Cell(button, cell, left + button->x1 - sx, top + button->y1 - sy);
    pxView(vx1, vy1, vx2, vy2);
}

void View_Tooltip(const char *text, int show)
{
    // An old tooltip is taken off first, whatever the new call asks for. This keeps each
    // Save_Screen_Rectangle matched by one restore and stops a new tooltip from saving the pixels
    // of the old one.
    if (tooltip_shown) {
        Restore_Screen_Rectangle();
        tooltip_shown = false;
    }
    if (text == nullptr || !show)
        return;

    std::vector<std::string> lines;
    // Splits at each newline. An empty text still gives one empty line, and a newline at the end
    // adds an empty last line.
    for (const char *start = text;;) {
        const char *end = std::strchr(start, '\n');
        if (end == nullptr) {
            lines.emplace_back(start);
            break;
        }
        lines.emplace_back(start, end);
        start = end + 1;
    }
    Pop_RFont(RFONT_NORMAL);
    int widest = 0;
    for (const std::string &line : lines)
        widest = std::max(widest, Text_Width(line.c_str()));
    const int line_height = RFONT_HEIGHT;
    int left = M_XPOS, top = M_YPOS + 20;
    int right = left + widest + 10, bottom = top + line_height * static_cast<int>(lines.size()) + 5;
    // Shifts the box left without changing its width. On a screen 1024 wide, a right edge of 1040
    // is moved to 1015 and the left edge moves by the same 25 pixels. The bottom edge is handled
    // the same way.
    if (right >= NPIXEL_X - 8) {
        left -= right - (NPIXEL_X - 9);
        right = NPIXEL_X - 9;
    }
    if (bottom >= NPIXEL_Y - 8) {
        top -= bottom - (NPIXEL_Y - 9);
        bottom = NPIXEL_Y - 9;
    }

    Look_Up_Colours();
    int old_colour = 0;
    pxQFgc(&old_colour);
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // The tooltip may reach beyond the view, so clipping is opened to the whole screen. The pixels
    // must be saved before the first drawing, or the restore would bring back part of the tooltip.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Save_Screen_Rectangle(left, top, right, bottom);
    pxFgc(white_colour);
    pxRect(left, top, right, bottom);
    pxFgc(black_colour);
    pxSLn(0);
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    // Line k has its baseline k + 1 line heights below the top; the 5 spare pixels in the box
    // height leave room under the last one.
    for (size_t k = 0; k < lines.size(); ++k)
        pxText(left + 5, top + static_cast<int>(k + 1) * line_height, lines[k].c_str(), -1);
    Push_RFont();
    pxFgc(old_colour);
    pxView(vx1, vy1, vx2, vy2);
    tooltip_shown = true;
}

// --- Hover --------------------------------------------------------------------------

namespace {

struct Hover_Context {
    View_Area *area;
    int left, top, right, bottom;     // the view on the screen
    int hx1, hy1, hx2, hy2;           // the hover rectangle
    int mask;
    QVS_Message message;
    int last;                          // result of the last wait
};

bool Inside(int x, int y, int x1, int y1, int x2, int y2)
{
    // Edges count as inside, and the corners may be given in either order.
    return x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) && y <= std::max(y1, y2);
}

// Enter and ESC always end the tracking and stay queued: they belong to the
// sheet (its OK and its break), whatever the view's short keys say.
bool Short_Key_Waiting(int key) { return key == 27 || key == 13 || (key == 315 && View_Help_Key_Switch); }

// The stop conditions of the hover loop after a wait.  A key that stops
// nothing is taken, as a key outside the wait's mask would be; any other
// event than mouse, key or timer belongs to the sheet and ends the tracking.
bool Hover_Stops(Hover_Context &h)
{
    if (h.area->hover_stop != nullptr && *h.area->hover_stop)
        return true;
    if (h.last & QVS_MSG_OTHER)
        return true;
    // The pointer position is read live rather than from the message, so a wait that ended for
    // another reason still notices that the pointer has left.
    if (!Inside(M_XPOS, M_YPOS, h.hx1, h.hy1, h.hx2, h.hy2))
        return true;
    if (M_LEFT || (h.last & QVS_MSG_WHEEL) || getkeymask() == 1)
        return true;
    if (h.area->right_ends_hover && M_RIGHT)
        return true;
    if (h.last & QVS_MSG_KEY) {
        // hitkey only looks at the key and getkey removes it. Returning before getkey leaves a
        // stopping key in the queue for whoever reads it next, while any other key is removed so
        // that it does not end every following wait at once.
        int key = hitkey();
        if (key != -1) {
            if (h.area->key_ends_hover || Short_Key_Waiting(key))
                return true;
            getkey();
        }
    }
    return false;
}

void Hover_Wait(Hover_Context &h)
{
    InitQVSMessage(&h.message);
    // A change of *hover_stop raises no event, so the timer wakes the wait now and then to let the
    // loop look at it. The mask has the timer bit only when a hover_stop is set.
    if (h.mask & QVS_MSG_TIMER)
        h.message.interval = 100;
    h.last = GetQVSMessage(h.mask, &h.message);
}

// What the pointer resting on an element shows: a cursor shape (0 none) and
// a tooltip (none: NULL).
struct Hover_Look {
    // The tooltip pointer leads into the element's own string and is valid only as long as the
    // element and its payload are unchanged.
    int cursor;
    const char *tooltip;
};

Hover_Look Look_Of(const View_Element *e)
{
    if (e->kind == VIEW_ACTION_AREA) {
        const auto &action = std::get<View_Action_Area_Payload>(e->payload);
        return {action.cursor, action.tooltip ? action.tooltip->c_str() : nullptr};
    }
    if (e->kind == VIEW_BITMAP_BUTTON) {
        const auto &button = std::get<View_Bitmap_Button_Payload>(e->payload);
        return {button.cursor, button.tooltip ? button.tooltip->c_str() : nullptr};
    }
    return {0, nullptr};
}

bool Hovered(const Hover_Context &h, const View_Element *e, int sx, int sy)
{
    // An enabled button always counts, even without a cursor or tooltip, because its hovered cell
    // must be shown. An action area counts only when it has something to show.
    if (e->kind == VIEW_BITMAP_BUTTON) {
        if (!Is_Enabled(e))
            return false;
    } else if (e->kind != VIEW_ACTION_AREA) {
        return false;
    } else if (Hover_Look look = Look_Of(e); look.cursor == 0 && look.tooltip == nullptr) {
        return false;
    }
    return Inside(M_XPOS, M_YPOS, h.left + e->x1 - sx, h.top + e->y1 - sy, h.left + e->x2 - sx, h.top + e->y2 - sy);
}

}  // namespace

void View_Hover(int view)
{
    View_Area *area = View_Record(view);
    if (area == nullptr)
        return;
    Hover_Context h{};
    h.area = area;
    View_Screen_Rectangle(area, &h.left, &h.top, &h.right, &h.bottom);
    // The scroll position is read once for the whole tracking. A wheel turn or a press of the left
    // button ends the tracking, so the positions worked out from it are not carried past either.
    int sx = area->scroll_x, sy = area->scroll_y;
    if (area->area != VIEW_SLOT_RESERVED)
        Inquire_Scrollable_Area_PS(area->area, &sx, &sy);
    // The region is given in content coordinates and moves with the scroll; without one, the whole
    // view is used as it stands on the screen.
    if (area->hover_region_set) {
        h.hx1 = h.left + area->hover_x1 - sx;
        h.hy1 = h.top + area->hover_y1 - sy;
        h.hx2 = h.left + area->hover_x2 - sx;
        h.hy2 = h.top + area->hover_y2 - sy;
    } else {
        h.hx1 = h.left;
        h.hy1 = h.top;
        h.hx2 = h.right;
        h.hy2 = h.bottom;
    }
    h.mask = QVS_MSG_OTHER | QVS_MSG_WHEEL | QVS_MSG_MOVE | QVS_MSG_LEFT_DOWN | QVS_MSG_KEY;
    if (area->right_ends_hover)
        h.mask |= QVS_MSG_RIGHT_DOWN;
    if (area->hover_stop != nullptr)
        h.mask |= QVS_MSG_TIMER;

    for (;;) {
        // Checked before the wait as well, so a stop variable that is already set returns at once
        // instead of waiting for an event.
        if (area->hover_stop != nullptr && *area->hover_stop)
            return;
        Hover_Wait(h);
        if (Hover_Stops(h))
            return;
        // The first element in list order under the pointer is served. Once the pointer leaves it,
        // the search goes on with the elements after it; one earlier in the list is found after
        // the next wait.
        for (View_Element *e = area->first; e != nullptr; e = e->next) {
            if (!Hovered(h, e, sx, sy))
                continue;
            const bool button = e->kind == VIEW_BITMAP_BUTTON;
            const auto [cursor, tooltip] = Look_Of(e);
            if (button)
                View_Draw_Button_Cell(area, e, 2);
            if (cursor)
                setMouseCursor(cursor);
            if (tooltip != nullptr)
                View_Tooltip(tooltip, 1);
            bool stopped = false;
            for (;;) {
                Hover_Wait(h);
                // Leaves through the clean-up below rather than returning here, because the
                // tooltip, the hovered cell and the cursor must be undone on this path too.
                if (Hover_Stops(h)) {
                    stopped = true;
                    break;
                }
                if (!Hovered(h, e, sx, sy))
                    break;
            }
            // The tooltip goes before the button is redrawn. Its saved pixels were taken after the
            // hovered cell was drawn, so restoring them later could bring back part of the hovered
            // look.
            View_Tooltip(nullptr, 0);
            if (button)
                View_Draw_Button_Cell(area, e, 1);
            if (cursor)
                setMouseCursor(0);
            if (stopped || (h.last & QVS_MSG_WHEEL) || getkeymask() == 1)
                return;
        }
    }
}

void View_Track_Hover(int view) { View_Hover(view); }

void View_Paint_Reset_For_Tests()
{
    // Sets the variables only; a tooltip still on the screen is forgotten, not removed.
    grey_colour = black_colour = white_colour = -1;
    tooltip_shown = false;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", View_Paint_Reset_For_Tests);
