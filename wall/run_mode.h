// How the program runs: interactively, or in batch (started with "-refresh",
// recalculating a stored wall without any sheet).  The start-up stores the
// mode once; the modules that leave out boxes in batch runs (the model-file
// reader's read-error box, for one) ask for it.
//
// Owns: the batch flag, 0 (interactive) until the start-up sets it.
#pragma once

// Stores the batch flag: nonzero = batch run.
void Set_Batch_Run(int batch);

// 1 in a batch run, else 0.
int Is_Batch_Run();

// For tests: back to an interactive run, as at program start.
void Reset_Run_Mode_For_Tests();
