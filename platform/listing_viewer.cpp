// The listing viewer of the GUI layer: Quick_RBL_View writes the text
// rendering of the listing file to standard output (with a window: the
// listing's pages in the viewer of page_viewer.cpp), Quick_RBL_Print writes
// its PDF beside the file (with a window it says so in a box and opens the
// PDF in the desktop's viewer when there is one; platform/listing_render.h
// renders both).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/listing_render.h"
#include "platform/page_viewer.h"
#include "platform/paths.h"

namespace {

// Listings of this program stay far below this; a larger file is not one.
const size_t LISTING_MAX = 256u << 20;

}  // namespace

bool Read_Listing_File(const char *path, std::vector<unsigned char> &bytes)
{
    if (path == nullptr)
        return false;
    FILE *in = Platform_Fopen_Regular(path, "rb", nullptr);
    if (!in)
        return false;
    unsigned char buffer[65536];
    size_t n;
    bool ok = true;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        if (bytes.size() + n > LISTING_MAX) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    if (std::ferror(in))
        ok = false;
    std::fclose(in);
    return ok;
}

std::string Listing_Pdf_Path(const char *path)
{
    std::string pdf = path ? path : "";
    size_t dot = pdf.rfind('.');
    size_t slash = pdf.find_last_of("/\\");
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
        strcasecmp(pdf.c_str() + dot, ".RBL") == 0)
        pdf.erase(dot);
    return pdf + ".pdf";
}

std::string Listing_Picture_Folder()
{
    const char *folder = CurOb_Privat_Datapath();
    return folder ? std::string(folder) + "/font" : std::string("font");
}

namespace {

// Writes the PDF beside the listing; its path, "" when it cannot be.
std::string Write_Listing_Pdf(const char *path)
{
    std::vector<unsigned char> bytes;
    if (!Read_Listing_File(path, bytes)) {
        std::fprintf(stderr, "listing viewer: %s cannot be read\n", path ? path : "(none)");
        return "";
    }
    std::string pdf = Platform_Path(Listing_Pdf_Path(path).c_str());
    if (Render_Listing_Pdf(bytes.data(), bytes.size(), pdf.c_str(), Listing_Picture_Folder().c_str()) < 0) {
        std::fprintf(stderr, "listing viewer: %s cannot be written\n", pdf.c_str());
        return "";
    }
    return pdf;
}

}  // namespace

namespace {

std::string Absolute(const std::string &path)
{
    // Absolute, so that no file name can be taken for an option.
    std::error_code error;
    std::string absolute = std::filesystem::absolute(path, error).string();
    return error ? path : absolute;
}

// Starts the desktop's viewer on the PDF, not waited for; false when none
// is installed or it cannot be started.
bool Start_Desktop_Viewer(const std::string &absolute)
{
    std::string opener = gui::Find_On_Path("xdg-open");
    if (opener.empty())
        return false;
    const char *argv[] = {"xdg-open", absolute.c_str(), nullptr};
    return QVSSpawnv(1, opener.c_str(), argv) > 0;
}

}  // namespace

int Open_Listing_On_Desktop(const char *path)
{
    std::string pdf = Write_Listing_Pdf(path);
    if (pdf.empty())
        return 1;
    std::string absolute = Absolute(pdf);
    if (Start_Desktop_Viewer(absolute))
        return 0;
    Init_Message();
    Set_Message_Title("Listing");
    Fill_Message("Das Listing steht als PDF in");
    Fill_Message(absolute.c_str());
    Draw_Message();
    return 0;
}

int gui::Print_Listing_And_Say(const char *path)
{
    std::string pdf = Write_Listing_Pdf(path);
    Init_Message();
    Set_Message_Title("Drucken");
    if (pdf.empty()) {
        Fill_Message("Das PDF des Listings konnte nicht geschrieben werden:");
        Fill_Message(Absolute(Platform_Path(Listing_Pdf_Path(path).c_str())).c_str());
        Draw_Message();
        return 1;
    }
    std::string absolute = Absolute(pdf);
    Fill_Message("Das Listing ist als PDF geschrieben:");
    Fill_Message(absolute.c_str());
    if (Start_Desktop_Viewer(absolute))
        Fill_Message("Der PDF-Betrachter des Desktops zeigt es zum Drucken.");
    Draw_Message();
    return 0;
}

int Quick_RBL_View(const char *, const char *path)
{
    std::vector<unsigned char> bytes;
    if (!Read_Listing_File(path, bytes)) {
        std::fprintf(stderr, "listing viewer: %s cannot be read\n", path ? path : "(none)");
        return 1;
    }
    if (gui::Window_Is_Open()) {
        gui::Viewer_Document document;
        std::string name = path;
        size_t slash = name.find_last_of("/\\");
        document.title = "LISTING  " + (slash == std::string::npos ? name : name.substr(slash + 1));
        document.listing = std::move(bytes);
        document.listing_path = path;
        if (gui::Show_In_Viewer(document) == 0)
            return 0;
        // No PDF module: the line above says why; the box names the listing.
        Init_Message();
        Set_Message_Title("Listing");
        Fill_Message("Das Listing kann hier nicht gezeigt werden (das PDF-Modul fehlt). Es steht in");
        Fill_Message(Absolute(Platform_Path(path)).c_str());
        Draw_Message();
        return 1;
    }
    std::string text;
    Render_Listing_Text(bytes.data(), bytes.size(), text);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return 0;
}

int Quick_RBL_Print(const char *, const char *path)
{
    if (gui::Window_Is_Open())
        return gui::Print_Listing_And_Say(path);
    return Write_Listing_Pdf(path).empty() ? 1 : 0;
}
