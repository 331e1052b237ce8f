// The protocol lines of the check engine: what Do_Masonry_Checks writes
// into a listing stream it is given, a heading per check family and one
// block per design row with the formula lines and their values.  The lines
// are written from the row results the families stored, so the protocol
// shows exactly what the check found; it changes nothing.  Internal to
// masonry/: only the engine's own files include it.
#pragma once

#include <cstdio>

struct Check_Context;
struct Masonry_Design_Options;

// What the buckling-length factor took on its way, for its protocol.
struct Buckling_Length_Steps {
    int support_kind;
    double d, h, l;     // m
    double r;           // N_od / N_ud (free-standing wall)
    double e;           // largest head eccentricity [m]
    int ec6, national;
    double rho2;
    double alpha3, alpha4;
    double rho_raw;     // rho3 before its minimum 0.3
    double hk;          // m
};

// The lines of Get_Buckling_Height: heading, slab-support factor rho2 with
// its case, the formula of the support kind.
void Protocol_Buckling_Length(FILE *listing, const Masonry_Design_Options *options, const Buckling_Length_Steps &s);

// The family heading, before the family runs (so that a line of the family
// itself, such as the one of a check without rows, follows it).
void Protocol_Compression_Heading(Check_Context &c);
void Protocol_Buckling_Heading(Check_Context &c);
void Protocol_Shear_Heading(Check_Context &c);
void Protocol_Combined_Heading(Check_Context &c);
void Protocol_Partial_Area_Heading(Check_Context &c);
void Protocol_Minimum_Load_Heading(Check_Context &c);
void Protocol_Plate_Bending_Heading(Check_Context &c);
void Protocol_Basement_Heading(Check_Context &c);

// The row blocks, after the family ran.  Nothing without a listing stream
// or without rows.
void Protocol_Compression_Rows(Check_Context &c);
void Protocol_Buckling_Rows(Check_Context &c);
void Protocol_Shear_Rows(Check_Context &c);
void Protocol_Combined_Rows(Check_Context &c);
void Protocol_Partial_Area_Lines(Check_Context &c);
void Protocol_Minimum_Load_Lines(Check_Context &c);
void Protocol_Plate_Bending(Check_Context &c);
void Protocol_Basement(Check_Context &c);

// Checks written whole after they ran (heading included).
void Protocol_Unintended_Horizontal(Check_Context &c);
void Protocol_Planned_Eccentricity(Check_Context &c);
void Protocol_Edge_Strain(Check_Context &c);
