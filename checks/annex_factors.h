// The national annex's EN 1990 factors in the framework's factor tables:
// Apply_EC0_Factors copies the active annex's EC 0 group into the Eurocode
// rows of Load_Factor_Tables (checks/factor_tables.h).  No records of its
// own.
#pragma once

struct EC0_Record;

// Copies the EC 0 group of the active annex (Get_EC0_Params) into the
// Eurocode rows, then refreshes the checks and redraws the extremal-rule
// panel being edited.  Values the factor file gave these rows are replaced.
void Apply_EC0_Factors();

// The copy of Apply_EC0_Factors for a given group, without the refresh.
// The gamma pairs (persistent "..._norm:", accidental "..._spec:",
// earthquake, serviceability) take columns 0..4 from rows 0..4 of the
// group's building block of that situation; column 5 is 0 in the persistent
// and serviceability pairs, the upper accidental factor (row 5) in both
// accidental rows and the upper earthquake factor (row 6) in both
// earthquake rows.  "Eurocode_psi_0:", "_1:", "_2:" and the earthquake psi 2
// take psi 0, 1, 2 and the seismic psi 2 of categories 0..5, the snow
// category (7 above NN + 1000 m by Global_Check_Settings.snow_altitude,
// else 6) and categories 8..11; "Eurocode_psi_X:" is not touched.  For a
// NULL group only the snow column of the four psi rows is set: 0.5, 0.2,
// 0, 0.5 up to 1000 m, 0.7, 0.5, 0.2, 0.5 above.
void Apply_EC0_Group(const EC0_Record *group);
