// The entry of the PDF module (wall_pdf.so): the renderer of listing_pdf.cpp
// as the listing viewer's loader calls it (listing_pdf_module.h).  The
// module is built with hidden symbols, so its own renderer and listing
// reader never meet the program's names.
#include "platform/listing_pdf_module.h"

extern "C" __attribute__((visibility("default"))) int Wall_Pdf_Module_Render_1(
    const unsigned char *data, size_t size, const char *pdf_path, const char *picture_folder,
    std::vector<Listing_Box> *boxes)
{
    return Render_Listing_Pdf_Layout(data, size, pdf_path, picture_folder, boxes);
}
