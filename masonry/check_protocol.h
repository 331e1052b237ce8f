// The protocol lines of the check engine: what Do_Masonry_Checks writes
// into a listing stream it is given, a heading per check family and one
// block per design row with the formula lines and their values.  The lines
// are written from the row results the families stored, so the protocol
// shows exactly what the check found; it changes nothing.  Internal to
// masonry/: only the engine's own files include it.
#pragma once

struct Check_Context;

// The family heading, before the family runs (so that a line of the family
// itself, such as the one of a check without rows, follows it).
void Protocol_Compression_Heading(Check_Context &c);
void Protocol_Buckling_Heading(Check_Context &c);
void Protocol_Shear_Heading(Check_Context &c);

// The row blocks, after the family ran.  Nothing without a listing stream
// or without rows.
void Protocol_Compression_Rows(Check_Context &c);
void Protocol_Buckling_Rows(Check_Context &c);
void Protocol_Shear_Rows(Check_Context &c);
