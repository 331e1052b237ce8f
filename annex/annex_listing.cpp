// The frame of the annex listing sections (see annex/annex_listing.h).
#include "annex/annex_listing.h"

#include <string>

#include "annex/active_annex.h"
#include "annex/standards.h"
#include "common/output.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

void Begin_NAD_Section(FILE *listing, int reset_margins)
{
    RBL_setFlags(listing, RBL_FLAGS_STANDARD);
    if (reset_margins)
        RBL_setMarginsCM(listing, 1, 0.0f, 0.0f);
    RBL_reserveSpaceCM(listing, 6.0f);
}

void List_NAD_Parameter_Title(FILE *listing)
{
    RBL_Write_Table_Start(listing, 1, 1, 0);
    File_Printf(listing, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    File_Printf(listing, " %s\n", Get_NAD_Listing_Name().c_str());
    RBL_Write_Caption_Table_End(listing);
    RBL_setYPositionCM(listing, 1, -0.5f);
}

void List_NAD_Table_Title(FILE *listing, unsigned int norm_code, int with_annex)
{
    RBL_Write_Table_Start(listing, 0, 0, 1);
    File_Printf(listing, " %s", Norm_Short_Name(norm_code, 0, 0));
    if (with_annex)
        File_Printf(listing, ", NA %s", Get_NAD_Listing_Name().c_str());
    File_Printf(listing, "\n");
    RBL_Write_Caption_Table_End(listing);
    RBL_setYPositionCM(listing, 1, -0.5f);
}

void List_NAD_Value_Table_Head(FILE *listing)
{
    RBL_Write_Table_Start(listing, 0, 0, 0);
    File_Printf(listing, "1 0 -1 -1 2\n 12 42\n");
    File_Printf(listing, " Kapitel      Wert                          Bedeutung\n");
}
