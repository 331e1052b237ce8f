// The job run's steps that stand on parts built separately (see
// wall/job_steps.h).  A part not built yet says so on standard error and
// reports that nothing was done, so no run claims a listing or a save.
#include "wall/job_steps.h"

#include "wall/listing_driver.h"

#include <cstdio>

int Job_Calc_And_List(Wall_Model *model, int interactive) {
    const int listed = Calc_And_List_Wall(model, 0, interactive);
    if (listed == LISTING_NONE)
        std::fputs("wall: no listing written (the listing file could not be opened or written)\n",
                   stderr);
    else if (listed == LISTING_NO_ERROR_TABLE)
        std::fputs("wall: the calculation stopped and its error file was not there: the listing "
                   "holds neither results nor errors\n",
                   stderr);
    return listed;
}

int Job_Edit_Main_Screen() {
    std::fputs("wall: the main screen is not built yet: the job ends after the start-up, "
               "nothing saved\n",
               stderr);
    return 0;
}
