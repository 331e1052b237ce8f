// The job run's steps on the listing driver and the main screen (see
// wall/job_steps.h).
#include "wall/job_steps.h"

#include "common/print_format.h"
#include "wall/listing/listing_driver.h"
#include "wall/sheets/main_screen.h"

#include <cstdio>

int Job_Calc_And_List(Wall_Model *model, int interactive, std::string *reason)
{
    const int listed = Calc_And_List_Wall(model, 0, interactive);
    const Listing_Failures &failed = Last_Listing_Failures();
    if (!failed.error_file.empty())
        Format_Fprintf(stderr, "wall: the error file is not written: %s\n", failed.error_file.c_str());
    if (listed == LISTING_NONE) {
        const std::string why = failed.listing.empty() ? "the listing could not be written" : failed.listing;
        Format_Fprintf(stderr, "wall: no listing written: %s\n", why.c_str());
        if (reason)
            *reason = why;
    } else if (listed == LISTING_NO_ERROR_TABLE)
        std::fputs("wall: the calculation stopped and its error file was not there: the listing "
                   "holds neither results nor errors\n",
                   stderr);
    return listed;
}

int Job_Edit_Main_Screen() { return Edit_Main_Screen(); }
