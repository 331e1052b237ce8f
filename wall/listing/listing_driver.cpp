// The calculation-and-listing driver (wall/listing/listing_driver.h).
#include "wall/listing/listing_driver.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "annex/standards.h"
#include "common/errors.h"
#include "common/job_path.h"
#include "common/print_format.h"
#include "listing/listing_format.h"
#include "listing/page_head.h"
#include "listing/plot_palette.h"
#include "masonry/design_options.h"
#include "platform/file_replace.h"
#include "platform/widget_library.h"
#include "wall/forces/calc_wall.h"
#include "wall/listing/input_listing.h"
#include "wall/job_files.h"
#include "wall/listing/loads_listing.h"
#include "wall/listing/remarks.h"
#include "wall/listing/results_listing.h"
#include "wall/model/wall_model.h"

Wall_Drawing_Colours_Record Wall_Drawing_Colours;

namespace {

// "nach " and the long norm name, ", NA: " and the annex name; an annex
// name from a file that would not fit is cut, never written past the end.
char Title_Text[160];

// The norm codes whose literature the chapter "Vorschriften" lists.
struct Standards_Group {
    int norm_choice;
    unsigned codes[3];
    int count;
};
const Standards_Group Standards_Groups[] = {
    {1, {11, 23, 22}, 3},   // EN 1990, EN 1991, EN 1996-1-1
    {0, {8, 9, 0}, 2},      // DIN 1055-100, DIN 1053-100
};

void Build_Norm_Title(int norm_choice)
{
    if (norm_choice == 0)
        Format_Snprintf(Title_Text, sizeof Title_Text, "nach %s", Norm_Short_Name(NORM_DIN_1053_100, 1, 0));
    else if (norm_choice == 1) {
        // Both names live in static buffers of their own modules.
        char norm[64];
        Format_Snprintf(norm, sizeof norm, "%s", Norm_Short_Name(NORM_EC6_NAD, 1, 0));
        Format_Snprintf(Title_Text, sizeof Title_Text, "nach %s, NA: %s", norm, Get_NAD_Display_Name());
    }
}

void List_Standards(FILE *listing, int norm_choice)
{
    const Standards_Group &group = norm_choice == 1 ? Standards_Groups[0] : Standards_Groups[1];
    RBL_setBookmark(listing, 0, "Vorschriften");
    RBL_Write_Table_Start(listing, 1, 0, 0);
    std::fprintf(listing, " Vorschriften\n%s\n", RBL_EMPTY_HEAD_LINE);
    for (int i = 0; i < group.count; i++) {
        const char *lines[LITERATURE_LINES_MAX] = {};
        const int n = Get_Literature_Lines(group.codes[i], lines);
        if (n <= 0)
            continue;
        for (int k = 0; k < n; k++)
            Format_Fprintf(listing, " %s\n", lines[k]);
        std::fputs("\n", listing);
    }
    RBL_Write_Table_End(listing);
}

// The user's wind_protocol goes back into the model on every exit.
class Wind_Protocol_Guard {
public:
    explicit Wind_Protocol_Guard(Wall_Model &wall) : wall_(wall), kept_(wall.print_control.wind_protocol) {}
    ~Wind_Protocol_Guard() { wall_.print_control.wind_protocol = kept_; }
    Wind_Protocol_Guard(const Wind_Protocol_Guard &) = delete;
    Wind_Protocol_Guard &operator=(const Wind_Protocol_Guard &) = delete;

private:
    Wall_Model &wall_;
    int32_t kept_;
};

Listing_Failures Failures;

// The writer's reason for name behind the base path, or the name's own
// when it does not fit.
std::string Writer_Failure(const char *name)
{
    char path[BASE_PATH_MAX + 1];
    if (!Join_Base_Path_To(path, name, sizeof path))
        return std::string(std::strerror(ENAMETOOLONG)) + ": " + path;
    return Replace_File_Failure_Text(Replace_File_Last_Failure());
}

// Puts the error file in place; what failed is kept for the message.
void Close_Error_File(FILE *errors, const char *name)
{
    if (std::fclose(errors) != 0)
        Failures.error_file = Writer_Failure(name);
}

}  // namespace

const char *Norm_Title() { return Title_Text; }

void Reset_Listing_Driver()
{
    Title_Text[0] = '\0';
    Failures = Listing_Failures{};
    Wall_Drawing_Colours = Wall_Drawing_Colours_Record{};
}

const Listing_Failures &Last_Listing_Failures() { return Failures; }

int Calc_And_List_Wall(Wall_Model *model, int keep_error_file, int interactive)
{
    Wall_Model &w = *model;
    Wind_Protocol_Guard wind_guard(w);
    const Job_File_Set &files = Get_Job_File_Set();
    Failures = Listing_Failures{};

    // The findings are read back from the same stream for the listing; the
    // error file is put in place when the run is through with it.
    FILE *errors = Open_Error_File(files.error_file);
    if (!errors)
        Failures.error_file = Writer_Failure(files.error_file);
    const int stopped = Calc_Wall(model, errors, nullptr, interactive);
    if (errors && std::fflush(errors) != 0) {
        Close_Error_File(errors, files.error_file);
        errors = nullptr;
    }

    if (stopped) {
        if (keep_error_file) {
            if (errors) {
                std::fseek(errors, 0, SEEK_END);
                RBL_Write_Table_End(errors);
                Close_Error_File(errors, files.error_file);
            }
            return LISTING_NONE;
        }
        // For this listing only: the model keeps the user's choice.
        w.print_control.wind_protocol = 0;
    }

    // The listing is written beside its place and renamed in only when it
    // is whole (the file writer): a full disk or a file-size limit leaves
    // the previous listing (or none), never a part of one under its name.
    FILE *listing = Open_Listing(files.listing, Position_Info.pos, Position_Info.title, 1);
    if (listing == nullptr) {
        Failures.listing = Writer_Failure(files.listing);
        if (errors)
            Close_Error_File(errors, files.error_file);
        return LISTING_NONE;
    }

    Init_Plot_Palette();
    Wall_Drawing_Colours = {Colour_Black,     Colour_Silver,   Colour_Dark_Grey,
                            Colour_Pale_Grey, Colour_Sky_Blue, Colour_Ochre};
    Build_Norm_Title(w.norm_choice);

    Print_Remarks(listing, w.print_control.remarks);

    Set_Program_Version_Reader(Read_Program_Version);
    Page_Head head;
    Init_Page_Head(&head);
    head.title = "Bemessung einer Mauerwerkswand";
    head.subtitle = Title_Text;
    head.picture_number = -1;
    head.picture_width = 0.0;
    head.picture_height = 3.0;
    head.reserved = 8.5;
    head.y_offset = -0.6;
    head.user_data = reinterpret_cast<intptr_t>(model);
    const Print_Control_Block &p = w.print_control;
    head.section_1 = p.dimensions || p.material || p.loads ? List_Input_Data : nullptr;
    head.section_3 = p.force_model || p.check_parameters || p.loads ? List_Loads : nullptr;
    head.third_part = 1;
    Write_Page_Head(listing, &head);

    int result = LISTING_WRITTEN;
    if (!stopped) {
        List_Design_Results(listing, model);
        if (w.print_control.extremization_protocol)
            Write_Calc_Wall_Protocol(model, listing);
    } else if (errors) {
        std::rewind(errors);
        Copy_Error_File(listing, errors);
    } else {
        std::fputs(RBL_PLAIN_FRAME_HEAD, listing);
        std::fputs(" ╬H*** PROGRAMMABBRUCH ***╬r: Fehlerdatei nicht verfügbar\n", listing);
        RBL_Write_Table_End(listing);
        result = LISTING_NO_ERROR_TABLE;
    }
    if (errors)
        Close_Error_File(errors, files.error_file);

    if (w.norm_choice == 1 && w.print_control.annex_parameters) {
        RBL_setBookmark(listing, 0, "Parameter des nationalen Anhangs");
        List_EC6_Params(listing);
    }
    if (w.print_control.standards)
        List_Standards(listing, w.norm_choice);

    // The close puts the whole listing in place; a failed write (kept by
    // the writer with its reason) leaves the old one.
    if (std::fclose(listing) == 0)
        return result;
    Failures.listing = Writer_Failure(files.listing);
    return LISTING_NONE;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Reset_Listing_Driver);
