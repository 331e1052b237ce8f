// The names of the combinations the check tables and blocks list: a listed
// row by its load case ("LF 9: max N + M"), a row the search of the
// governing combination added by its parts and factors ("LF 43: 1.00 G
// Dachlast + 1.50 W Sog", wall/forces/follow_up_passes.h), and the
// legend lines of the added rows and the conclusion's line of the
// governing one.  Owns no state.
#pragma once

#include <cstdio>
#include <string>

struct Wall_Model;
struct Wall_Governing;

// The tables whose rows a combination names.
enum Combination_Table {
    TABLE_COMPRESSION,    // compression_table
    TABLE_PAD,            // pad_table (numbered by its head rows)
    TABLE_BUCKLING,       // buckling_table
    TABLE_SHEAR,          // shear_table
    TABLE_ECCENTRICITY,   // sls_table
};

// The table of a family's rows at a place (PART_AT_...).
Combination_Table Family_Table(int family, int place);

// A family at a place in words: "Knicksicherheit (mittig)",
// "Druckbeanspruchung senkrecht zur Wandebene (oben)".
std::string Check_Words(int family, int place);

// The design situation of a governing entry of family, or for the planned
// eccentricity its combination: "normale Bemessungssituation", "seltene
// (charakteristische) Einwirkungskombination".
std::string Situation_Words(const Wall_Model &w, int family, const Wall_Governing &g);

// The visible width of a legend line and of a block's line: a longer text
// is cut and ends in "...".
enum { COMBINATION_LINE_WIDTH = 100 };

// The printed number of row k of a table.
int Combination_Number(Combination_Table table, int k);

// The search's entry of an added row k of table, NULL for a listed row.
const Wall_Governing *Added_Combination(const Wall_Model &w, Combination_Table table, int k);

// What row k of table is: "LF 43: 1.00 G Dachlast + 1.50 W Sog", "LF 9:
// max N + M".
std::string Combination_Name(const Wall_Model &w, Combination_Table table, int k);

// text cut to width visible characters (the listing's markup counts none),
// "..." at its end when it was longer.
std::string Cut_To_Width(const std::string &text, int width);

// The legend lines of the rows the search added to table, one each ("  LF
// 43: ..."), and their number.
int Added_Legend_Lines(const Wall_Model &w, Combination_Table table);
void List_Added_Legend(FILE *listing, const Wall_Model &w, Combination_Table table);

// A block's line naming the combination of its governing row k: "
// Einwirkungskombination LF 43: ...\n".
void Combination_Line(FILE *listing, const Wall_Model &w, Combination_Table table, int k);

// The protocol's list of the searches: for each family and place the
// search judged, its check, design situation, the worst combination found
// and its utilisation, and the row of its table that governs it (the
// combination's own added row, or the worst listed row).
void Write_Governing_Combinations(FILE *protocol, const Wall_Model &w);
