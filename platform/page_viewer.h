// The listing viewer of the window (page_viewer.cpp): the pages of a
// listing, as the PDF lays them out, drawn into the screen by the PDF
// module, on a sheet of its own that scrolls, turns pages, zooms and
// writes the PDF.  Help topics are shown in it too (help.cpp): their text
// is made into a listing first.  Inner seam of the gui layer.
#pragma once

#include <string>
#include <vector>

namespace gui {

struct Viewer_Document {
    std::string title;                    // of the sheet, code page 437
    std::vector<unsigned char> listing;   // the listing format's bytes
    std::string listing_path;             // the listing file: the print button writes its PDF ("" none)
};

// The viewer's keys (also in a script): Up and Down scroll by a step, PgUp
// and PgDn by a page, Home and End go to the first and the last page, '+'
// and '-' zoom, ESC and Enter close it; the wheel scrolls.
enum {
    VIEWER_STEP = 42,          // pixels a key or wheel step scrolls
    VIEWER_PAGE_GAP = 12,      // pixels between the pages and around them
};

// Shows the document until the person closes the viewer; 0 when it was
// shown, 1 when its pages could not be laid out (the PDF module cannot be
// loaded: its line is on standard error; nothing was shown).
int Show_In_Viewer(const Viewer_Document &document);

// The state of the viewer that shows now, for tests: the page at the top
// of the view (from 1), the page count and the zoom in pixels per cm; all
// 0 when none shows.  The last viewer's state stays until the next opens.
struct Viewer_State {
    int page = 0, pages = 0;
    double pixels_per_cm = 0;
    int scroll_y = 0;
};
Viewer_State Last_Viewer_State();

// Writes the listing's PDF beside it and says so in a box: its path, and
// that the desktop's viewer opens it when one is installed (started
// directly, not waited for); the box names the PDF that could not be
// written otherwise.  0 when written (listing_viewer.cpp).
int Print_Listing_And_Say(const char *path);

}  // namespace gui
