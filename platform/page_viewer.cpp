// The listing viewer of the window (see page_viewer.h).  The PDF module
// lays the listing out once into page recordings; each page shown is drawn
// by the module at the zoom of the moment into an RGB picture, turned into
// the palette's nearest colours and kept while it is near the view (a few
// pages at a time), so scrolling only copies pixels.
//
// The viewer is a sheet over the whole screen: a row of buttons (print,
// page back and forward, smaller, larger, close), the page count and zoom
// beside them, and a scrollable area with its sliders for the pages.  An
// escape area under everything hands the keys to the viewer's own loop.
#include "platform/page_viewer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/listing_render.h"
#include "platform/screen_lock.h"

namespace gui {
namespace {

enum {
    CODE_CLOSE = 1,
    CODE_PRINT,
    CODE_PAGE_BACK,
    CODE_PAGE_ON,
    CODE_SMALLER,
    CODE_LARGER,
    CODE_KEYS,        // the escape area under everything: a key waits, or a press on the pages
};

// Zoom steps, in per cent of the paper's size on a screen of 96 dots per inch.
const double ZOOM_STEPS[] = {50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300};
const double PIXELS_PER_CM_AT_100 = 96.0 / 2.54;
const size_t PAGES_KEPT = 4;

Viewer_State last_state;

struct Page_Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;   // palette indices
};

struct Viewer {
    const Viewer_Document *document = nullptr;
    Listing_Pages *pages = nullptr;
    int count = 0;
    double zoom = 1.0;             // pixels per cm
    int area = 0;
    int area_x1 = 0, area_y1 = 0, area_x2 = 0, area_y2 = 0;
    int status_x = 0, status_y = 0, status_x2 = 0;
    std::map<int, Page_Picture> kept;   // page (from 1) at this zoom
    std::vector<int16_t> nearest = std::vector<int16_t>(32768, -1);

    int Page_W() const { return static_cast<int>(std::lround(LISTING_PAGE_WIDTH_CM * zoom)); }
    int Page_H() const { return static_cast<int>(std::lround(LISTING_PAGE_HEIGHT_CM * zoom)); }
    int Visible_W() const { return area_x2 - area_x1 + 1; }
    int Visible_H() const { return area_y2 - area_y1 + 1; }
    int Content_W() const { return Page_W() + 2 * VIEWER_PAGE_GAP; }
    int Content_H() const { return count * (Page_H() + VIEWER_PAGE_GAP) + VIEWER_PAGE_GAP; }
    // The top of a page (from 1) in the content.
    int Page_Top(int page) const { return VIEWER_PAGE_GAP + (page - 1) * (Page_H() + VIEWER_PAGE_GAP); }
    // The page that holds the middle of the view.
    int Page_At(int sy) const
    {
        int page = (sy + Visible_H() / 2) / (Page_H() + VIEWER_PAGE_GAP) + 1;
        return std::clamp(page, 1, std::max(1, count));
    }
    int Scroll_X() const
    {
        int sx = 0, sy = 0;
        Inquire_Scrollable_Area_PS(area, &sx, &sy);
        return sx;
    }
    int Scroll_Y() const
    {
        int sx = 0, sy = 0;
        Inquire_Scrollable_Area_PS(area, &sx, &sy);
        return sy;
    }

    int Nearest(uint32_t rgb)
    {
        int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        int key = ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
        if (nearest[key] < 0)
            nearest[key] = static_cast<int16_t>(
                Nearest_RGB_Color((r & 0xF8) | (r >> 5), (g & 0xF8) | (g >> 5), (b & 0xF8) | (b >> 5)));
        return nearest[key];
    }

    // The picture of a page at this zoom; NULL when the module cannot draw it.
    const Page_Picture *Picture(int page)
    {
        auto found = kept.find(page);
        if (found != kept.end())
            return &found->second;
        std::vector<uint32_t> rgb;
        Page_Picture picture;
        picture.width = Page_W();
        picture.height = Page_H();
        if (!Draw_Listing_Page(pages, page, zoom, picture.width, picture.height, &rgb))
            return nullptr;
        picture.pixels.resize(rgb.size());
        for (size_t i = 0; i < rgb.size(); ++i)
            picture.pixels[i] = static_cast<uint8_t>(Nearest(rgb[i]));
        // Only the pages near the view stay.
        while (kept.size() >= PAGES_KEPT) {
            auto farthest = kept.begin();
            for (auto it = kept.begin(); it != kept.end(); ++it)
                if (std::abs(it->first - page) > std::abs(farthest->first - page))
                    farthest = it;
            kept.erase(farthest);
        }
        return &kept.emplace(page, std::move(picture)).first->second;
    }

    void Draw_Status()
    {
        char text[80];
        int sy = Scroll_Y();
        std::snprintf(text, sizeof text, "Seite %d von %d   Zoom %d %%", Page_At(sy), count,
                      static_cast<int>(std::lround(100.0 * zoom / PIXELS_PER_CM_AT_100)));
        Screen_Guard guard;
        int x1, y1, x2, y2;
        Current_Viewport(&x1, &y1, &x2, &y2);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Fill_Rect_Plain(status_x, status_y - 12, status_x2, status_y + 4, GetQVSColor(-1));
        Draw_Text(status_x, status_y, text, -1, RFONT_NORMAL, GetQVSColor(-9));
        pxView(x1, y1, x2, y2);
        last_state = {Page_At(sy), count, zoom, sy};
    }

    void Paint(int sx, int sy, int left, int top, int right, int bottom)
    {
        Screen_Guard guard;
        Fill_Rect_Plain(left, top, right, bottom, Nearest_RGB_Color(96, 96, 96));
        const int pw = Page_W(), ph = Page_H();
        // A page narrower than the view stands in its middle.
        const int x0 = Content_W() <= Visible_W() ? left + (Visible_W() - pw) / 2 : left + VIEWER_PAGE_GAP - sx;
        Screen &screen = Screen_Get();
        for (int page = 1; page <= count; ++page) {
            const int y0 = top + Page_Top(page) - sy;
            if (y0 > bottom || y0 + ph - 1 < top)
                continue;
            const Page_Picture *picture = Picture(page);
            const int from_y = std::max(top, y0), to_y = std::min(bottom, y0 + ph - 1);
            const int from_x = std::max(left, x0), to_x = std::min(right, x0 + pw - 1);
            if (!picture) {
                Fill_Rect_Plain(from_x, from_y, to_x, to_y, Nearest_RGB_Color(255, 255, 255));
                continue;
            }
            for (int y = from_y; y <= to_y; ++y) {
                const uint8_t *row = picture->pixels.data() + static_cast<size_t>(y - y0) * picture->width;
                uint8_t *out = screen.pixels.data() + static_cast<size_t>(y) * screen.width;
                for (int x = from_x; x <= to_x; ++x)
                    out[x] = row[x - x0];
            }
        }
        Draw_Status();
    }

    static void Paint_Callback(int, int sx, int sy, int left, int top, int right, int bottom, void *user)
    {
        static_cast<Viewer *>(user)->Paint(sx, sy, left, top, right, bottom);
    }

    void Scroll_To(int sx, int sy) { Set_Scrollable_Area_PS(area, sx, sy); }

    // The zoom becomes pixels_per_cm; the place in the listing stays at the
    // top of the view.
    void Zoom_To(double pixels_per_cm)
    {
        pixels_per_cm = std::clamp(pixels_per_cm, PIXELS_PER_CM_AT_100 * ZOOM_STEPS[0] / 100.0,
                                   PIXELS_PER_CM_AT_100 * ZOOM_STEPS[std::size(ZOOM_STEPS) - 1] / 100.0);
        if (std::fabs(pixels_per_cm - zoom) < 1e-9)
            return;
        const double k = pixels_per_cm / zoom;
        const int sx = static_cast<int>(std::lround(Scroll_X() * k)),
                  sy = static_cast<int>(std::lround(Scroll_Y() * k));
        zoom = pixels_per_cm;
        kept.clear();
        Resize_Origin_of_Scrollable_Area_PS(area, Content_W(), Content_H(), sx, sy);
        Redraw_Scrollable_Area_PS(area);
    }
    void Zoom_Step(int direction)
    {
        const double now = 100.0 * zoom / PIXELS_PER_CM_AT_100;
        double to = now;
        if (direction > 0) {
            for (double step : ZOOM_STEPS)
                if (step > now + 0.5) {
                    to = step;
                    break;
                }
        } else {
            for (double step : ZOOM_STEPS)
                if (step < now - 0.5)
                    to = step;
        }
        Zoom_To(PIXELS_PER_CM_AT_100 * to / 100.0);
    }
    void Go_To_Page(int page)
    {
        page = std::clamp(page, 1, std::max(1, count));
        Scroll_To(Scroll_X(), Page_Top(page) - VIEWER_PAGE_GAP);
    }
    // Back to the top of this page, or to the page before when at its top.
    void Page_Back()
    {
        const int sy = Scroll_Y();
        int page = Page_At(sy);
        if (sy <= Page_Top(page) - VIEWER_PAGE_GAP)
            --page;
        Go_To_Page(page);
    }

    // A key the escape area left queued; false when it closes the viewer.
    bool Key(int key)
    {
        const int sy = Scroll_Y(), sx = Scroll_X();
        switch (key) {
        case 328: Scroll_To(sx, sy - VIEWER_STEP); break;                   // Up
        case 336: Scroll_To(sx, sy + VIEWER_STEP); break;                   // Down
        case 331: Scroll_To(sx - VIEWER_STEP, sy); break;                   // Left
        case 333: Scroll_To(sx + VIEWER_STEP, sy); break;                   // Right
        case 329: Scroll_To(sx, sy - (Visible_H() - VIEWER_STEP)); break;   // PgUp
        case 337: Scroll_To(sx, sy + (Visible_H() - VIEWER_STEP)); break;   // PgDn
        case 327: Go_To_Page(1); break;                                     // Home
        case 335: Go_To_Page(count); break;                                 // End
        case '+': Zoom_Step(1); break;
        case '-': Zoom_Step(-1); break;
        case 27:
        case 13: return false;
        default: break;
        }
        return true;
    }
};

}  // namespace

Viewer_State Last_Viewer_State() { return last_state; }

int Show_In_Viewer(const Viewer_Document &document)
{
    int marks = 0;
    Listing_Pages *pages = Lay_Out_Listing_Pages(document.listing.data(), document.listing.size(),
                                                 Listing_Picture_Folder().c_str(), &marks);
    if (!pages)
        return 1;
    Viewer v;
    v.document = &document;
    v.pages = pages;
    v.count = std::max(1, Listing_Page_Count(pages));
    last_state = {};

    const int w = NPIXEL_X, h = NPIXEL_Y;
    Define_Prop_Sheet(0, 0, w - 1, h - 1, 1, 0, document.title.c_str(), 20, 1);
    Add_Escape_Area_to_PS(0, 0, w - 1, h - 1, 0, CODE_KEYS);
    int x = 10;
    const int y = 28;
    auto button = [&](const char *text, int code, const char *comment) {
        int b = Add_Single_Button_to_PS(x, y, 1, code, 0, text);
        Set_Comment_to_Button_PS(b, comment);
        x += 8 * static_cast<int>(std::string(text).size()) + 10 + 6;
        return b;
    };
    if (!document.listing_path.empty())
        button("Drucken (PDF)", CODE_PRINT, "Das Listing als PDF schreiben");
    button("Vorige Seite", CODE_PAGE_BACK, "Zum Anfang der Seite, oder eine Seite zurück (Bild auf)");
    button("Nächste Seite", CODE_PAGE_ON, "Eine Seite weiter (Bild ab)");
    button(" - ", CODE_SMALLER, "Kleiner (Taste -)");
    button(" + ", CODE_LARGER, "Größer (Taste +)");
    v.status_x = x + 10;
    v.status_y = y + 15;
    const char *close_text = "Schließen";
    const int close_x = w - 10 - (8 * 9 + 10);
    v.status_x2 = close_x - 8;
    int close = Add_Single_Button_to_PS(close_x, y, 1, CODE_CLOSE, 0, close_text);
    Set_Comment_to_Button_PS(close, "Den Betrachter schließen (Esc)");
    Set_Windows_Break_Button(CODE_CLOSE);
    Set_KeyboardBreakEvent_to_PS(CODE_CLOSE);
    Set_ShortKeyOK_Returnvalue(CODE_CLOSE);

    const int slider = 17;
    v.area_x1 = 8;
    v.area_y1 = y + 28;
    v.area_x2 = w - 10 - slider;
    v.area_y2 = h - 10 - slider;
    // The first zoom puts the page's width into the view.
    v.zoom = (v.Visible_W() - 2.0 * static_cast<int>(VIEWER_PAGE_GAP)) / LISTING_PAGE_WIDTH_CM;
    v.zoom = std::clamp(v.zoom, PIXELS_PER_CM_AT_100 * ZOOM_STEPS[0] / 100.0,
                        PIXELS_PER_CM_AT_100 * ZOOM_STEPS[std::size(ZOOM_STEPS) - 1] / 100.0);
    v.area = Add_Scrollable_Area_to_PS(v.area_x1, v.area_y1, v.area_x2, v.area_y2, 0, 0, 0, 0, Viewer::Paint_Callback,
                                       &v, 0);
    Add_VSlider_to_Scrollable_Area(v.area, 0, 0, 0, 0);
    Add_HSlider_to_Scrollable_Area(v.area, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(v.area, v.Content_W(), v.Content_H(), 0, 0);

    const int wheel = Get_MouseWheel_Activity();
    Set_MouseWheel_Activity(1);
    Activate_Prop_Sheet();
    for (bool open = true; open;) {
        pxFlsh();
        switch (Edit_Prop_Sheet()) {
        case CODE_CLOSE: open = false; break;
        case CODE_PRINT: Print_Listing_And_Say(document.listing_path.c_str()); break;
        case CODE_PAGE_BACK: v.Page_Back(); break;
        case CODE_PAGE_ON: v.Go_To_Page(v.Page_At(v.Scroll_Y()) + 1); break;
        case CODE_SMALLER: v.Zoom_Step(-1); break;
        case CODE_LARGER: v.Zoom_Step(1); break;
        case CODE_KEYS:
            if (hitkey() >= 0)
                open = v.Key(getkey());
            break;
        default: break;
        }
    }
    Set_MouseWheel_Activity(wheel);
    Undefine_Prop_Sheet();
    pxFlsh();
    v.kept.clear();
    Release_Listing_Pages(pages);
    return 0;
}

}  // namespace gui
