// The seam between the listing viewer and its PDF module (the cairo
// renderer of listing_pdf.cpp with the listing reader, built as wall_pdf.so
// beside the program): listing_pdf_loader.cpp loads it on the first PDF a
// run writes, so a run that writes none never loads cairo, fontconfig and
// their font and image libraries.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/listing_render.h"

// The module's entry: Render_Listing_Pdf_Layout of listing_render.h.  The
// name carries the seam's version, so a module of another build is refused
// instead of misread.
using Listing_Pdf_Module_Render = int (*)(const unsigned char *data, size_t size, const char *pdf_path,
                                          const char *picture_folder, std::vector<Listing_Box> *boxes);
#define WALL_PDF_MODULE_FILE "wall_pdf.so"
#define WALL_PDF_MODULE_ENTRY "Wall_Pdf_Module_Render_1"
