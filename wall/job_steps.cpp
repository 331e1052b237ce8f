// The job run's steps on the listing driver and the main screen (see
// wall/job_steps.h).
#include "wall/job_steps.h"

#include "wall/listing_driver.h"
#include "wall/main_screen.h"

int Job_Calc_And_List(Wall_Model *model, int interactive) {
    return Calc_And_List_Wall(model, 0, interactive) == LISTING_WRITTEN ? 0 : 1;
}

int Job_Edit_Main_Screen() { return Edit_Main_Screen(); }
