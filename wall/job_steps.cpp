// The job run's steps on the listing driver and the main screen (see
// wall/job_steps.h).
#include "wall/job_steps.h"

#include "wall/listing/listing_driver.h"
#include "wall/sheets/main_screen.h"

#include <cstdio>

int Job_Calc_And_List(Wall_Model *model, int interactive)
{
    const int listed = Calc_And_List_Wall(model, 0, interactive);
    if (listed == LISTING_NONE)
        std::fputs("wall: no listing written (the listing file could not be opened or written)\n", stderr);
    else if (listed == LISTING_NO_ERROR_TABLE)
        std::fputs("wall: the calculation stopped and its error file was not there: the listing "
                   "holds neither results nor errors\n",
                   stderr);
    return listed;
}

int Job_Edit_Main_Screen() { return Edit_Main_Screen(); }
