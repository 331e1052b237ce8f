// The listing viewer's renderers: a listing file of the listing format as
// readable text (UTF-8) and as a PDF of A4 pages.  Both are plain functions
// of the listing's bytes, so that tests and the fuzz replay can call them
// on any input; platform/listing_viewer.cpp puts them behind Quick_RBL_View
// and Quick_RBL_Print, and platform/cmd/wall_listing.cpp makes them a
// command.  What each block looks like: platform/README.md.
//
// Owns no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The text rendering of the listing: every block in order, page breaks as a
// rule line, headings underlined, tables in aligned columns, indexes as "_x"
// and raised signs, a drawing or picture as one line naming it.  Any bytes
// are taken: an unknown directive or a damaged block becomes one line
// starting "[!]" and the rest is rendered.  Returns the number of such
// marks (0 for an undamaged listing); out holds the text either way.
int Render_Listing_Text(const unsigned char *data, size_t size, std::string &out);

// Writes the PDF rendering of the listing to pdf_path: A4 pages, the same
// blocks as the text with fonts for headings and indexes, drawings as
// vectors, pictures named "%FONT%\name" read from picture_folder (a missing
// one drawn as a framed box with its name), and the PDF outline from the
// listing's bookmarks.  Damaged input as for the text.  Returns the number
// of marks, or -1 when the PDF could not be written.
int Render_Listing_Pdf(const unsigned char *data, size_t size, const char *pdf_path, const char *picture_folder);

// Where the PDF rendering put one text line or one drawing: page (from 1)
// and its box in cm from the page's top left corner.  A drawing's box holds
// its window and the ink of all its items.  Besides the whole lines and
// drawings the layout names the pieces inside them: each cell of a text
// line (x0 where the cell starts on paper) and each text of a drawing (its
// anchor's line, y1 its baseline); a piece lies inside the box of its line
// or drawing, which the layout reports before it.
struct Listing_Box {
    int page;
    double x0, x1, y0, y1;
    bool graphic;
    enum Piece { WHOLE, CELL, DRAWING_TEXT } piece = WHOLE;
    std::string text;   // UTF-8: the line's, the cell's or the drawing text's signs
};

// Render_Listing_Pdf that also hands back the box of every text line and
// drawing it placed, in the order placed (boxes may be NULL).
int Render_Listing_Pdf_Layout(const unsigned char *data, size_t size, const char *pdf_path, const char *picture_folder,
                              std::vector<Listing_Box> *boxes);

// The pages of a listing laid out as the PDF lays them out, kept to be
// drawn into the screen at any zoom (the listing viewer's window).  Made by
// the PDF module like the PDF itself: NULL when the module cannot be loaded
// (one line on standard error says why, as for a PDF) or the pages cannot
// be recorded; *marks (may be NULL) gets the number of damage marks.
// Release_Listing_Pages lets the set go (NULL is passed over).
struct Listing_Pages;
Listing_Pages *Lay_Out_Listing_Pages(const unsigned char *data, size_t size, const char *picture_folder, int *marks);
int Listing_Page_Count(const Listing_Pages *pages);
// Draws page (from 1) at pixels_per_cm into a picture of width x height
// pixels (white paper, the page's top left corner at 0, 0), each pixel
// 0x00RRGGBB, rows top down; false (pixels unchanged) when it cannot.
bool Draw_Listing_Page(const Listing_Pages *pages, int page, double pixels_per_cm, int width, int height,
                       std::vector<uint32_t> *pixels);
void Release_Listing_Pages(Listing_Pages *pages);
// The paper's size, cm (A4).
const double LISTING_PAGE_WIDTH_CM = 21.0, LISTING_PAGE_HEIGHT_CM = 29.7;

// The PDF's name for a listing file: its name with ".pdf" in place of a
// final ".RBL" (any case), else with ".pdf" added.
std::string Listing_Pdf_Path(const char *path);

// The folder that "%FONT%\" names: the private data folder's "font".
std::string Listing_Picture_Folder();

// The bytes of a listing file (name mapped with Platform_Path): false when
// it cannot be read, is no regular file (a folder, a pipe, a device), or is
// larger than 256 MiB.
bool Read_Listing_File(const char *path, std::vector<unsigned char> &bytes);
