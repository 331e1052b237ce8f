// The test host's second part: the framework driven through its dialogs,
// headless, by a script of events (platform/event_queue.h), as a user
// would drive it in a host program.
//
//   1. Manage_Actions on an empty structure: the wizard builds it, a saved
//      load scheme is stored and loaded back, the manager adds an action and
//      a load case, the consistency test (Run_Action_Checks) runs in its
//      dialog;
//   2. Manage_Checks: its settings sheet (no checks yet), a new check
//      through the type tree with its standard rule, the generation dialog
//      run and adopted once now and once as a rule, the consistency test
//      (Run_Check_Tests) in its dialog;
//   3. a per-load-case factor set edited in its dialog;
//   4. the listing of structure and checks;
//   5. the model file with every block and the factor rows written, read and
//      written again byte for byte, and a damaged copy refused with its box,
//      written back as it was read;
//   6. the calculation input, its checks counted by the kernel's rule;
//   7. the export blocks written, read and written again;
//   8. a force-set import through the stand-in of the selection tool.
//
// Each comparison that fails is one line "test host: ..." on standard error.
#pragma once

#include <string>

// Runs the part in the output folder out (its private data folder, EXEC,
// DRAM and TEMP below it) with the framework freed; the number of failed
// comparisons.
int Run_Host_Dialogs(const std::string &out);
