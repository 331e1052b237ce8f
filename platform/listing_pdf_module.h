// The seam between the listing viewer and its PDF module (the cairo
// renderer of listing_pdf.cpp with the listing reader, built as wall_pdf.so
// beside the program): listing_pdf_loader.cpp loads it on the first PDF a
// run writes or the first listing the viewer lays out, so a run that does
// neither never loads cairo, fontconfig and their font and image libraries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/listing_render.h"

// The module's calls, the functions of listing_render.h that stand on cairo.
struct Listing_Pdf_Module_Table {
    int (*render)(const unsigned char *data, size_t size, const char *pdf_path, const char *picture_folder,
                  std::vector<Listing_Box> *boxes);   // Render_Listing_Pdf_Layout
    Listing_Pages *(*lay_out_pages)(const unsigned char *data, size_t size, const char *picture_folder, int *marks);
    int (*page_count)(const Listing_Pages *pages);
    bool (*draw_page)(const Listing_Pages *pages, int page, double pixels_per_cm, int width, int height,
                      std::vector<uint32_t> *pixels);
    void (*release_pages)(Listing_Pages *pages);
};

// The module's entry hands back its table.  The name carries the seam's
// version, so a module of another build is refused instead of misread.
using Listing_Pdf_Module_Entry = const Listing_Pdf_Module_Table *(*)();
#define WALL_PDF_MODULE_FILE "wall_pdf.so"
#define WALL_PDF_MODULE_ENTRY "Wall_Pdf_Module_Table_2"
