// The PDF rendering as the program calls it (listing_render.h): the
// renderer itself is the PDF module beside the program (listing_pdf.cpp in
// wall_pdf.so), loaded on the first PDF of a run or the first listing the
// viewer lays out.  When it cannot be loaded (not built there, cairo or
// fontconfig not installed) no PDF is written and no page laid out: one
// line on standard error says why, and the caller reports the PDF as not
// written (-1), as for any other PDF that cannot be written.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/listing_pdf_module.h"
#include "platform/listing_render.h"
#include "platform/platform_module.h"

namespace {

// The module's table; NULL with the reason when it cannot be loaded.
const Listing_Pdf_Module_Table *Pdf_Module(std::string *why)
{
    void *module = Load_Platform_Module(WALL_PDF_MODULE_FILE, why);
    void *entry = module ? Platform_Module_Entry(module, WALL_PDF_MODULE_ENTRY, why) : nullptr;
    return entry ? reinterpret_cast<Listing_Pdf_Module_Entry>(entry)() : nullptr;
}

// The table once loaded; NULL with the one line when it cannot be.
const Listing_Pdf_Module_Table *Pdf_Module_Or_Say()
{
    std::string why;
    const Listing_Pdf_Module_Table *table = Pdf_Module(&why);
    if (!table)
        std::fprintf(stderr, "pdf: no PDF can be written: the PDF module cannot be loaded (%s)\n", why.c_str());
    return table;
}

}  // namespace

int Render_Listing_Pdf(const unsigned char *data, size_t size, const char *pdf_path, const char *picture_folder)
{
    return Render_Listing_Pdf_Layout(data, size, pdf_path, picture_folder, nullptr);
}

int Render_Listing_Pdf_Layout(const unsigned char *data, size_t size, const char *pdf_path, const char *picture_folder,
                              std::vector<Listing_Box> *boxes)
{
    if (pdf_path == nullptr)
        return -1;
    const Listing_Pdf_Module_Table *table = Pdf_Module_Or_Say();
    return table ? table->render(data, size, pdf_path, picture_folder, boxes) : -1;
}

Listing_Pages *Lay_Out_Listing_Pages(const unsigned char *data, size_t size, const char *picture_folder, int *marks)
{
    const Listing_Pdf_Module_Table *table = Pdf_Module_Or_Say();
    return table ? table->lay_out_pages(data, size, picture_folder, marks) : nullptr;
}

// A set exists only when the module was loaded, so the calls below find
// its table without a word.
int Listing_Page_Count(const Listing_Pages *pages)
{
    const Listing_Pdf_Module_Table *table = pages ? Pdf_Module(nullptr) : nullptr;
    return table ? table->page_count(pages) : 0;
}

bool Draw_Listing_Page(const Listing_Pages *pages, int page, double pixels_per_cm, int width, int height,
                       std::vector<uint32_t> *pixels)
{
    const Listing_Pdf_Module_Table *table = pages ? Pdf_Module(nullptr) : nullptr;
    return table && table->draw_page(pages, page, pixels_per_cm, width, height, pixels);
}

void Release_Listing_Pages(Listing_Pages *pages)
{
    const Listing_Pdf_Module_Table *table = pages ? Pdf_Module(nullptr) : nullptr;
    if (table)
        table->release_pages(pages);
}
