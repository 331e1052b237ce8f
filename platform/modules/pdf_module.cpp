// The entry of the PDF module (wall_pdf.so): the renderer of listing_pdf.cpp
// as the listing viewer's loader calls it (listing_pdf_module.h), the PDF
// and the pages for the viewer's screen.  The module is built with hidden
// symbols, so its own renderer and listing reader never meet the program's
// names.
#include "platform/listing_pdf_module.h"

extern "C" __attribute__((visibility("default"))) const Listing_Pdf_Module_Table *Wall_Pdf_Module_Table_2()
{
    static const Listing_Pdf_Module_Table table = {Render_Listing_Pdf_Layout, Lay_Out_Listing_Pages, Listing_Page_Count,
                                                   Draw_Listing_Page, Release_Listing_Pages};
    return &table;
}
