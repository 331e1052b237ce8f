// The listing's opening and page head; see listing/page_head.h.

#include "listing/page_head.h"

#include <cstring>
#include <string>

#include "common/job_path.h"
#include "common/output.h"
#include "common/print_format.h"
#include "common/text_file.h"
#include "listing/listing_format.h"
#include "platform/file_replace.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"

static Program_Version_Reader Version_Reader = nullptr;

void Set_Program_Version_Reader(Program_Version_Reader reader) { Version_Reader = reader; }
Program_Version_Reader Get_Program_Version_Reader() { return Version_Reader; }
void Reset_Page_Head_For_Tests() { Version_Reader = nullptr; }

static std::string Clean(const char *text) { return Clean_Quoted_Text(text); }

FILE *Open_Listing(const char *listing_name, const char *position, const char *title, int continued)
{
    char path[BASE_PATH_MAX + 1];
    if (!Join_Base_Path_To(path, listing_name, sizeof path))
        return nullptr;
    FILE *stream = Replace_File_Open(path, 0);
    if (!stream)
        return nullptr;
    if (!continued)
        File_Printf(stream, "%s\n", RBL_NEWPAGE);
    RBL_setFlags(stream, RBL_FLAGS_STANDARD);
    RBL_setLayout(stream, RBL_PAGE_LAYOUT_COMPONENT);
    RBL_Write_Contents(stream, Clean(position).c_str(), Clean(title).c_str());
    return stream;
}

Page_Head *Init_Page_Head(Page_Head *head)
{
    if (!head)
        return head;
    std::memset(head, 0, sizeof *head);
    head->picture_number = -1;
    head->third_part = 1;
    return head;
}

// The product code by application number of the current object.
struct Product_Row {
    int application_number;
    const char *code;
};
static const Product_Row Product_Table[] = {
    {101, "R7-KTR01"},
    {100, "R7-LIMES"},
    {58, "R7-QLM58"},
    {56, "R7-QLM56"},
};

const char *Page_Head_Product_Code(int application_number)
{
    for (const Product_Row &row : Product_Table)
        if (row.application_number == application_number)
            return row.code;
    return "R7-PRISM";
}

static void Write_End_Of_Text(FILE *stream) { File_Printf(stream, "%s\n", RBL_END_OF_TEXT); }

static void Write_Framed_Section(FILE *stream, Page_Head_Section section, intptr_t user_data)
{
    File_Printf(stream, "%s", RBL_PLAIN_FRAME_HEAD);
    section(stream, user_data);
    Write_End_Of_Text(stream);
}

static void Write_Version_Line(FILE *stream)
{
    const char *version = Version_Reader ? Version_Reader(Page_Head_Product_Code(CurOb_Application_Number())) : nullptr;
    if (!version)
        return;
    RBL_storeYPosition(stream, 1);
    RBL_setMarginsCM(stream, 1, 13.0f, 0);
    File_Printf(stream, "%s %cS%s\n", RBL_PLAIN_FRAME_HEAD, RBL_MARKUP, Clean(version).c_str());
    Write_End_Of_Text(stream);
    RBL_restoreYPosition(stream, 1);
    RBL_setMarginsCM(stream, 1, 0, 0);
}

static void Write_Picture(FILE *stream, const Page_Head *head)
{
    if (head->picture_number < 0) {
        RBL_setMarginsCM(stream, 1, static_cast<float>(head->picture_width), 0);
        return;
    }
    RBL_resetMaxMargin(stream);
    File_Printf(stream, "%s\n0 0 0\n0 0 0\n%d\n0 %.1f 0 %.1f\n", RBL_SHOWGRAFIC, RBL_GRAPHIC_WINDOW_ONLY,
                head->picture_width, head->picture_height);
    File_Printf(stream, "%d 0.0 %.1f %%FONT%%\\QLM_%03d.OCM\n", RBL_ITEM_PICTURE, head->picture_height,
                head->picture_number);
    if (head->second_picture)
        File_Printf(stream, "%d %.1f %.1f %%FONT%%\\%s.OCM\n", RBL_ITEM_PICTURE, 0.75 * head->picture_width,
                    head->picture_height, Clean(head->second_picture).c_str());
    File_Printf(stream, "%d\n", RBL_ITEMS_END);
}

static void Write_Material_Block(FILE *stream, const Page_Head *head)
{
    struct Material_Line {
        const char *label;
        const char *text;
    };
    const Material_Line lines[] = {
        {"Bewehrung", head->reinforcement},
        {"Bewehrung", head->reinforcement_2},
        {"Beton", head->concrete},
        {"Materialsicherheit", head->material_safety},
        {"Expositionsklasse", head->exposure_class},
    };
    int count = 0;
    for (const Material_Line &line : lines)
        count += line.text != nullptr;
    File_Printf(stream, "%s\n0 %d 0\n", RBL_SHOWTABLE, count);
    for (const Material_Line &line : lines)
        if (line.text)
            File_Printf(stream, " %s %s\n", line.label, Clean(line.text).c_str());
    RBL_Write_Caption_Table_End(stream);
}

static void Write_Third_Part(FILE *stream, const Page_Head *head)
{
    if (head->extra_heading) {
        RBL_reserveSpaceCM(stream, 3.5f);
        File_Printf(stream, "%s\n1 0 0\n %s\n0 0 -1 -1\n", RBL_SHOWTABLE, Clean(head->extra_heading).c_str());
    } else if (head->section_3) {
        File_Printf(stream, "%s", RBL_PLAIN_FRAME_HEAD);
    } else {
        return;
    }
    // A heading without a section still closes its block.
    if (head->section_3)
        head->section_3(stream, head->user_data);
    Write_End_Of_Text(stream);
}

int Write_Page_Head(FILE *stream, const Page_Head *head)
{
    if (!stream || !head)
        return 0;
    RBL_setYPositionCM(stream, 4, 0);
    RBL_setMarginsCM(stream, 1, 0, 0);
    RBL_reserveSpaceCM(stream, 6.0f);
    RBL_setFlags(stream, RBL_FLAGS_STANDARD);
    Write_Version_Line(stream);

    File_Printf(stream, "%s\n1 1 0\n %s\n %s\n0 0 -1 -1\n", RBL_SHOWTABLE, Clean(head->title).c_str(),
                Clean(head->subtitle).c_str());
    Write_End_Of_Text(stream);
    RBL_setYPositionCM(stream, 1, static_cast<float>(head->y_offset));
    RBL_storeYPosition(stream, 0);

    Write_Picture(stream, head);
    Write_Material_Block(stream, head);

    if (head->section_1) {
        RBL_restoreYPosition(stream, 0);
        RBL_setMarginsChar(stream, RBL_MARGINS_BESIDE, 1.0f, 0, 0, 0);
        if (head->section_2)
            RBL_resetMaxMargin(stream);
        Write_Framed_Section(stream, head->section_1, head->user_data);
    }
    if (head->section_2) {
        RBL_restoreYPosition(stream, 0);
        RBL_setMarginsChar(stream, RBL_MARGINS_BESIDE, 1.0f, 0, 0, 0);
        RBL_setFlags(stream, RBL_FLAGS_LONG_BLOCK);
        Write_Framed_Section(stream, head->section_2, head->user_data);
        RBL_setFlags(stream, RBL_FLAGS_STANDARD);
    }
    RBL_setYPositionCM(stream, 4, 0);
    RBL_setMarginsCM(stream, 1, 0, 0);
    if (!head->third_part)
        return 0;
    Write_Third_Part(stream, head);
    return 1;
}

// ---------------------------------------------------------------------------
// Material lines
// ---------------------------------------------------------------------------

// Lightweight concrete classes by class index 5..17.
static const char *const Lightweight_Classes[13] = {
    " LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38", " LC40/44",
    " LC45/50", " LC50/55", " LC55/60", " LC60/66", " LC70/77", " LC80/88",
};

static const char *const User_Values = " (Materialdaten s.u.)";

static std::string Text_Of(const char *text) { return text ? text : ""; }

static std::string Formatted(const char *format, const char *text, double value)
{
    char buffer[255];
    Format_Snprintf(buffer, sizeof buffer, format, text, value);
    return buffer;
}

void Make_Material_Lines(const Material_Design *design, int two_layers, int with_alpha, int with_factors,
                         std::string *concrete, std::string *reinforcement_below, std::string *reinforcement_above,
                         std::string *safety, std::string *exposure)
{
    for (std::string *text : {concrete, reinforcement_below, reinforcement_above, safety, exposure})
        if (text)
            text->clear();
    if (!design)
        return;
    const bool with_concrete = design->has_concrete != 0;
    if (concrete) {
        const int c = design->concrete_class;
        if (with_concrete && design->lightweight && c >= 5 && c <= 17) {
            *concrete = std::string(Lightweight_Classes[c - 5]) + " (Leichtbeton)";
        } else {
            *concrete = Text_Of(design->concrete_name);
            if (design->concrete_kind == 30)
                *concrete += User_Values;
        }
        const bool excluded = design->alpha_excluded[0] || design->alpha_excluded[1] || design->alpha_excluded[2];
        if (with_alpha && with_concrete && !excluded)
            *concrete += Formatted(", %s = %.2lf", "║", design->alpha);
    }
    if (reinforcement_below) {
        if (two_layers) {
            *reinforcement_below = " unten:" + Text_Of(design->steel_name);
        } else {
            *reinforcement_below = Text_Of(design->steel_name);
            if (design->steel_kind == 13)
                *reinforcement_below += User_Values;
        }
    }
    if (reinforcement_above && two_layers) {
        *reinforcement_above = " oben: " + Text_Of(design->upper_steel_name);
        if (design->upper_steel_kind == 13)
            *reinforcement_above += User_Values;
    }
    if (safety && with_factors && with_concrete) {
        const std::string steel = Formatted(" %s╬\\s╬r = %.2f", "└", design->gamma_steel);
        const std::string conc = Formatted(" %s╬\\c╬r = %.2f", "└", design->gamma_concrete);
        if (reinforcement_below)
            *safety = concrete ? steel + "," + conc : steel;
        else if (concrete)
            *safety = conc;
    }
    if (exposure && with_concrete && design->exposure > 0 && design->exposure_names &&
        design->exposure < design->exposure_count)
        *exposure = " " + std::string(design->exposure_names + 5 * design->exposure,
                                      strnlen(design->exposure_names + 5 * design->exposure, 5));
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("listing", Reset_Page_Head_For_Tests);
