// The load-combination table of the listing-writer library: one row per
// combination with its number, name, design situation and factorisation
// (the load cases with their factors written compactly, e.g.
// 1.35·(Lf1+Lf2)+1.5·Lf3), written through the table writer.  The
// combinations are handed in by the caller in a Combination_List; the
// framework's own combination records are not needed.
//
// Module state owned here: the factorisation texts of the last table
// (Combination_Text; Reset_Combination_Table_For_Tests empties them).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct Combination_Entry {
    std::string name;                  // empty: "???"
    int situation = 0;                 // design-situation id for the callback
    std::vector<double> first_factors;   // one per case, 1.0
    std::vector<double> second_factors;  // one per case, 1.0
};

// The name of a design situation, or of a load case by its index; NULL
// (or no callback) gives "???" or "Lf<number>".
typedef const char *(*Situation_Name_Fct)(int situation);
typedef const char *(*Case_Name_Fct)(int case_index);

struct Combination_List {
    int head_flag = 0;          // nonzero: table flag 8 (extra head tokens)
    int hide_names = 1;
    int hide_situations = 0;
    int case_count = 0;
    std::vector<int> case_numbers;   // 1..n; -1 leaves the case out everywhere
    int combination_count = 0;
    std::vector<Combination_Entry> combinations;
    Situation_Name_Fct situation_name = nullptr;
    Case_Name_Fct case_name = nullptr;
};

// The list with n cases and m combinations, every field at its default.
void Init_Combination_List(int n, int m, Combination_List *list);
// Arrays freed; counts 0, callbacks none.
void Free_Combination_List(Combination_List *list);
// Builds the factorisation texts and writes the table (columns "LK",
// "Bezeichnung" unless names are hidden, "Bemessungssit." unless situations
// are hidden, "Faktorisierung").  Without a stream only the texts are
// built and the listing flags call is made.
void Write_Combination_Table(FILE *stream, const Combination_List *list);
// Factorisation text i of the last table, "???" outside it.
const char *Combination_Text(int i);

// For tests: no texts.
void Reset_Combination_Table_For_Tests();
