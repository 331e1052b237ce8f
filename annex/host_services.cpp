// Annex services for host programs (see annex/host_services.h): the
// model-file block of the active annex name.
#include "annex/host_services.h"

#include <cstdio>

#include "annex/active_annex.h"
#include "annex/annex_list.h"
#include "annex/nad_selection.h"
#include "common/print_format.h"
#include "common/text_file.h"

namespace {

const char kKeyword[] = "ACTIV_NADNAME";

// Step 2 of the accessors' activation: the list, "Deutschland", its file.
int Activate_Deutschland()
{
    Build_NAD_List();
    Set_Active_NAD_Name("Deutschland");
    return Activate_NAD();
}

}  // namespace

int Write_Active_NAD_Name(FILE *stream)
{
    if (!stream)
        return 1;
    if (!Has_Active_NAD_Name())
        Activate_Deutschland();
    if (Format_Fprintf(stream, "\n\n%s\n", kKeyword) < 0)
        return 1;
    if (Write_Quoted(stream, Get_NAD_Name()))
        return 1;
    return Format_Fprintf(stream, "\n") < 0 ? 1 : 0;
}

int Read_Active_NAD_Name(FILE *stream)
{
    char name[100] = "";
    if (stream && Keyword_Line(kKeyword, stream, nullptr))
        Read_Quoted(stream, name);
    if (name[0])
        return Select_NAD_By_Name(name);
    return Activate_Deutschland();
}
