// The run mode of the program (see wall/run_mode.h).
#include "wall/run_mode.h"

namespace {

int batch_run = 0;

}  // namespace

void Set_Batch_Run(int batch) { batch_run = batch != 0; }

int Is_Batch_Run() { return batch_run; }

void Reset_Run_Mode_For_Tests() { batch_run = 0; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Reset_Run_Mode_For_Tests);
