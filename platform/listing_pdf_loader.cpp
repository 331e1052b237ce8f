// The PDF rendering as the program calls it (listing_render.h): the
// renderer itself is the PDF module beside the program (listing_pdf.cpp in
// wall_pdf.so), loaded on the first PDF of a run.  When it cannot be loaded
// (not built there, cairo or fontconfig not installed) no PDF is written:
// one line on standard error says why, and the caller reports the PDF as
// not written (-1), as for any other PDF that cannot be written.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/listing_pdf_module.h"
#include "platform/listing_render.h"
#include "platform/platform_module.h"

namespace {

// The module's renderer; NULL with the reason when it cannot be loaded.
Listing_Pdf_Module_Render Pdf_Renderer(std::string *why)
{
    void *module = Load_Platform_Module(WALL_PDF_MODULE_FILE, why);
    void *entry = module ? Platform_Module_Entry(module, WALL_PDF_MODULE_ENTRY, why) : nullptr;
    return reinterpret_cast<Listing_Pdf_Module_Render>(entry);
}

}  // namespace

int Render_Listing_Pdf(const unsigned char *data, size_t size, const char *pdf_path, const char *picture_folder) {
    return Render_Listing_Pdf_Layout(data, size, pdf_path, picture_folder, nullptr);
}

int Render_Listing_Pdf_Layout(const unsigned char *data, size_t size, const char *pdf_path,
                              const char *picture_folder, std::vector<Listing_Box> *boxes) {
    if (pdf_path == nullptr) return -1;
    std::string why;
    Listing_Pdf_Module_Render render = Pdf_Renderer(&why);
    if (!render) {
        std::fprintf(stderr, "pdf: no PDF can be written: the PDF module cannot be loaded (%s)\n", why.c_str());
        return -1;
    }
    return render(data, size, pdf_path, picture_folder, boxes);
}
