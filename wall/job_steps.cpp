// The job run's steps that stand on parts not built yet (see
// wall/job_steps.h).  Until they exist each says so on standard error and
// reports that nothing was done, so no run claims a listing or a save.
#include "wall/job_steps.h"

#include <cstdio>

int Job_Calc_And_List(Wall_Model *, int) {
    std::fputs("wall: the calculation and the listing are not built yet: no listing written\n",
               stderr);
    return 1;
}

int Job_Edit_Main_Screen() {
    std::fputs("wall: the main screen is not built yet: the job ends after the start-up, "
               "nothing saved\n",
               stderr);
    return 0;
}
