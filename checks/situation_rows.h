// The factor-row lookups that the standard factor tables
// (checks/standard_factors.cpp), the factors of user-defined collectives
// (checks/collective_factors.cpp) and the check types' standard cases
// (checks/factor_tables.cpp) all make: a gamma or psi row of
// Load_Factor_Tables by its index, the DIN 1055-100 psi rows (with the snow
// row above NN + 1000 m), the DIN 1055-100 gamma rows by the partial-factor
// variant, the serviceability psi rows by the combination, and a test of a
// type id against a few ids.  Internal to checks/:
// the names are short because the tables are written with them row by
// row, so they live in a namespace that only those files open.
//
// No records of its own: the rows belong to checks/factor_tables.h.
#pragma once

#include <initializer_list>

#include "checks/check_list.h"
#include "checks/factor_tables.h"

namespace situation_rows {

inline const Gamma_Row *Gamma(int row) { return &Load_Factor_Tables.gamma[row]; }
inline const Psi_Row *Psi(int row) { return &Load_Factor_Tables.psi[row]; }
inline const Psi_Row *DIN_Psi(int row) { return DIN_Psi_Row(row); }

// DIN 1055-100 gamma rows by the variant 0..2: accidental and earthquake
// (upper, lower), persistent (linear upper, lower).
inline constexpr int kSpecialSup[3] = {DIN1045_GAMMA_SUP1_LINEAR_SPEC, DIN1045_GAMMA_SUP1_LINEAR_SPE1,
                                       DIN1045_GAMMA_SUP1_LINEAR_SPE2};
inline constexpr int kSpecialInf[3] = {DIN1045_GAMMA_INF1_LINEAR_SPEC, DIN1045_GAMMA_INF1_LINEAR_SPE1,
                                       DIN1045_GAMMA_INF1_LINEAR_SPE2};
inline constexpr int kNormSup[3] = {DIN1045_GAMMA_SUP1_LINEAR_NORM, DIN1045_GAMMA_SUP1_LINEAR_NOR1,
                                    DIN1045_GAMMA_SUP1_LINEAR_NOR2};
inline constexpr int kNormInf[3] = {DIN1045_GAMMA_INF1_LINEAR_NORM, DIN1045_GAMMA_INF1_LINEAR_NOR1,
                                    DIN1045_GAMMA_INF1_LINEAR_NOR2};

// The serviceability psi rows of a code by the combination (x: its row for
// the leading action of the rare combination; p0, p1, p2: psi 0, 1, 2):
// rare x / p0, frequent p1 / p2, quasi-permanent p2 / p2.  False, and *dom
// and *sub unchanged, for another combination.
inline bool Service_Psi(int combination, const Psi_Row *x, const Psi_Row *p0, const Psi_Row *p1, const Psi_Row *p2,
                        const Psi_Row **dom, const Psi_Row **sub)
{
    switch (combination) {
    case COMBINATION_RARE: *dom = x, *sub = p0; return true;
    case COMBINATION_FREQUENT: *dom = p1, *sub = p2; return true;
    case COMBINATION_QUASI_PERMANENT: *dom = p2, *sub = p2; return true;
    }
    return false;
}

// Whether the type id is one of the ids.
inline bool Is_One_Of(int id, std::initializer_list<int> ids)
{
    for (int i : ids)
        if (i == id)
            return true;
    return false;
}

}  // namespace situation_rows
