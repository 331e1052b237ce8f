// The table of the program's stdio functions that the GUI library receives at
// start, so that streams opened by the program can be used inside the
// libraries; and the start of the GUI session.
#pragma once

// Hands the stdio table to the GUI library (QVSSetStdioFctPtr).
void Hand_Over_Stdio_Table();
// Hand_Over_Stdio_Table, then the mouse wheel on.
void Init_GUI_Session();
