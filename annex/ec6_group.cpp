// EC 6 group: standard and preset national values, the "#EC6" section body
// of the annex file, comparison and copy, and the listing section of the
// national-annex parameters that closes a wall listing under EC 6.  The
// record is described in annex/ec6_group.h.
#include "annex/ec6_group.h"

#include <cmath>
#include <string>

#include "annex/active_annex.h"
#include "annex/annex_file.h"
#include "annex/annex_listing.h"
#include "annex/registry.h"
#include "annex/sheet_row.h"
#include "annex/standards.h"
#include "common/output.h"
#include "common/print_format.h"
#include "dialog/view.h"
#include "platform/gui_library.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

namespace {

// Recommended values of EN 1996-1-1 (the standard set).
const EC6_Record kStandard = {0, 1.5, 1.5, 1.5, 1.0};
// National values of the German annex to EN 1996-1-1.
const EC6_Record kNational = {1, 1.5, 1.3, 1.2, 1.0};

// A small allowance keeps "differs by exactly 0.0001" equal in spite of the
// binary representation of the decimals.
bool Near(double a, double b) { return std::fabs(a - b) <= 0.0001 + 1e-12; }

// Rows shown for the running application (registry group 6).
int Values_Rows = 1;
int Accidental_Rows = 1;

void EC6_Rule_Flags()
{
    Read_App_Registry();  // a page may be built before any accessor ran
    if (App_Rules_Given() == 1) {
        Values_Rows = Rule_Visible(6, 0);
        Accidental_Rows = Rule_Visible(6, 1);
    } else {
        Values_Rows = 1;
        const int app = Current_App_Entry();
        Accidental_Rows = app == 100 || app == 94;
    }
}

std::string Blanks(int n) { return std::string(n, ' '); }

// One factor line: 14 columns of chapter, gamma_M with its subscript
// (0xC0 is the listing font's gamma, 0xCE the markup byte), the meaning.
void Factor_Line(FILE *listing, const char *chapter, double value, const char *meaning)
{
    File_Printf(listing, "%-14s└╬\\M╬r = %-5.2lf%s%s\n", chapter, value, Blanks(20).c_str(), meaning);
}

}  // namespace

void Reset_EC6_Params(EC6_Record *record)
{
    if (record)
        *record = kStandard;
}

EC6_Record *Preset_EC6_National_Params(EC6_Record *record)
{
    if (record)
        *record = kNational;
    return record;
}

void Set_EC6_Header(EC6_Record *record, int value)
{
    if (record)
        record->national_rules = value;
}

int Write_EC6_Params(FILE *stream, const EC6_Record *record)
{
    if (!stream || !record)
        return 0;
    int r = Format_Fprintf(stream, " %d\n", 1);
    if (r < 0)
        return r;
    r = Format_Fprintf(stream, " %d\n", record->national_rules);
    if (r < 0)
        return r;
    r = Format_Fprintf(stream, " %lf %lf %lf %lf\n", record->gamma_M_persistent, record->gamma_M_accidental,
                       record->gamma_M_seismic, record->gamma_M_serviceability);
    return r;
}

int Read_EC6_Params(FILE *stream, EC6_Record *record)
{
    if (!stream || !record)
        return 0;
    // Start from the standard values, not from zero: a version-0 body holds
    // no factor, and a factor of 0 would divide the design strength by zero.
    EC6_Record work = kStandard;
    int version = 0;
    if (!Scan_NAD_Int(stream, &version) || version < 0)
        return 0;
    if (!Scan_NAD_Int(stream, &work.national_rules))
        return 0;
    if (version >= 1) {
        double *factors[] = {&work.gamma_M_persistent, &work.gamma_M_accidental, &work.gamma_M_seismic,
                             &work.gamma_M_serviceability};
        for (double *f : factors)
            if (!Scan_NAD_Real(stream, f) || !(*f >= EC6_GAMMA_M_LOW && *f <= EC6_GAMMA_M_HIGH))
                return 0;
    }
    // A newer body may carry more behind the factors; the version written
    // here ends with them.
    if (version <= 1 && !NAD_Section_Rest_Blank(stream))
        return 0;
    *record = work;
    return 1;
}

int Equal_EC6_Params(const EC6_Record *a, const EC6_Record *b)
{
    if (!a || !b)
        return 0;
    return a->national_rules == b->national_rules && Near(a->gamma_M_persistent, b->gamma_M_persistent) &&
           Near(a->gamma_M_accidental, b->gamma_M_accidental) && Near(a->gamma_M_seismic, b->gamma_M_seismic) &&
           Near(a->gamma_M_serviceability, b->gamma_M_serviceability);
}

void Copy_EC6_Params(EC6_Record *target, const EC6_Record *source)
{
    if (target && source)
        *target = *source;
}

void List_EC6_Params(FILE *listing)
{
    const EC6_Record *ec6 = Get_EC6_Params();
    if (!listing || !ec6)
        return;
    EC6_Rule_Flags();
    Begin_NAD_Section(listing, 0);
    List_NAD_Parameter_Title(listing);
    List_NAD_Table_Title(listing, 22, 0);
    RBL_setMarginsCM(listing, 1, 0.0f, 0.0f);
    RBL_Write_Table_Start(listing, 0, 0, 0);
    File_Printf(listing, "1 0 -1 -1 2\n 12 42\n");
    File_Printf(listing, " Kapitel%sWert%sBedeutung\n", Blanks(6).c_str(), Blanks(26).c_str());
    if (Values_Rows) {
        File_Printf(listing, " 2.4.3%sTeilsicherheitsbeiwerte für Mauerwerk\n", Blanks(38).c_str());
        File_Printf(listing, "%sim Grenzzustand der Tragfähigkeit für die\n", Blanks(44).c_str());
        Factor_Line(listing, "", ec6->gamma_M_persistent, "- ständige und vorübergehende Bemessungssituation");
        if (Accidental_Rows) {
            Factor_Line(listing, "", ec6->gamma_M_accidental, "- außergewöhnliche Bemessungssituation");
            Factor_Line(listing, "", ec6->gamma_M_seismic, "- Erdbeben-Bemessungssituation");
        }
        Factor_Line(listing, " 2.4.4", ec6->gamma_M_serviceability, "im Grenzzustand der Gebrauchstauglichkeit");
    }
    RBL_Write_Table_End(listing);
}

namespace {

// Page state that survives the rebuilding of the page.
int Page_Section_Open = 1;
int Page_Section_Enable = 1;
int Page_Edits_Enabled = 0;
int Page_Colours_Chosen = 0;
int Light_Colour, Head_Colour, Grey_Colour, Black_Colour;
const int Title_Font = RFONT_NORMAL | RFONT_BOLD, Normal_Font = RFONT_NORMAL, Small_Font = RFONT_SMALL;

// One row of the page: shaded chapter and explanation cells (when the row
// has a height), the non-empty texts at their columns; returns the next y.
int EC6_Sheet_Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                  int font)
{
    return Annex_Sheet_Row(view, y, height, chapter, parameter, explanation, font, Light_Colour, Black_Colour);
}

void Factor_Edit(int view, int y, double *value)
{
    View_Add_Float_Edit(view, 106, y, value, "%5.2f", Normal_Font, Black_Colour, &Page_Edits_Enabled);
}

}  // namespace

int Build_EC6_Page(int view, EC6_Record *record, int editable)
{
    EC6_Rule_Flags();
    if (!Page_Colours_Chosen) {
        Light_Colour = Nearest_RGB_Color(234, 255, 251);
        Head_Colour = Nearest_RGB_Color(205, 254, 244);
        Grey_Colour = Nearest_RGB_Color(130, 130, 130);
        Black_Colour = Nearest_RGB_Color(0, 0, 0);
        Page_Colours_Chosen = 1;
    }
    Page_Edits_Enabled = editable != 0;
    View_Clear(view);
    View_Add_Rectangle(view, 4, 7, 382, 26, Head_Colour);
    View_Add_Checkbox(view, 26, 20, "EN 1996-1-1 (Eurocode 6)", Title_Font, Black_Colour, &Page_Section_Open,
                      &Page_Section_Enable);
    if (Page_Section_Open && record) {
        int y = EC6_Sheet_Row(view, 39, 11, "", "", "", Normal_Font);
        y = EC6_Sheet_Row(view, y, 30, "Kapitel", "Parameter", "Erläuterung", Title_Font);
        View_Add_Line(view, 4, 56, 382, 56, Black_Colour);
        if (Values_Rows) {
            y = EC6_Sheet_Row(view, y, 23, "2.4.3", "", "", Normal_Font);
            View_Add_Text(view, 206, 75, "Materialsicherheitsbeiwerte", Small_Font, Black_Colour, 0);
            View_Add_Text(view, 206, 86, "im Grenzzustand der Tragfähigkeit", Small_Font, Black_Colour, 0);
            y = EC6_Sheet_Row(view, y, 24, "(1)", "", "", Normal_Font);
            View_Add_Text(view, 127, 103, "└", Normal_Font, Black_Colour, 0);
            View_Add_Text(view, 135, 105, "M", Small_Font, Black_Colour, 0);
            View_Add_Text(view, 206, 109, "Bemessungssituation:", Small_Font, Black_Colour, 0);
            View_Add_Line(view, 67, 110, 186, 110, Grey_Colour);
            Factor_Edit(view, y, &record->gamma_M_persistent);
            y = EC6_Sheet_Row(view, y, 18, "", "", "ständig und vorübergehend", Small_Font);
            if (Accidental_Rows) {
                Factor_Edit(view, y, &record->gamma_M_accidental);
                y = EC6_Sheet_Row(view, y, 18, "", "", "außergewöhnlich", Small_Font);
                Factor_Edit(view, y, &record->gamma_M_seismic);
                y = EC6_Sheet_Row(view, y, 18, "", "", "Erdbeben", Small_Font);
            }
            y = EC6_Sheet_Row(view, y, 7, "", "", "", Normal_Font);
            View_Add_Text(view, 206, y - 5, "Materialsicherheitsbeiwert", Small_Font, Black_Colour, 0);
            View_Add_Text(view, 206, y + 6, "im Grenzzustand der Gebrauchstaugl.", Small_Font, Black_Colour, 0);
            Factor_Edit(view, y, &record->gamma_M_serviceability);
            y = EC6_Sheet_Row(view, y, 23, "2.4.4", "", "", Normal_Font);
            EC6_Sheet_Row(view, y, 7, "", "", "", Normal_Font);
        }
    }
    return View_Finish(view);
}

void Reset_EC6_Page_For_Tests()
{
    Page_Section_Open = 1;
    Page_Section_Enable = 1;
    Page_Colours_Chosen = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("annex", Reset_EC6_Page_For_Tests);
