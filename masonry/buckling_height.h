// The buckling height of a masonry wall: the buckling-length factor of
// DIN 1053-100 and of EN 1996-1-1 (with or without national rules) for a
// free-standing wall and for walls held on two, three or four sides.  No
// state of its own.
#pragma once

#include <cstdio>

struct Masonry_Design_Options;

// h_k [m] of a wall of support kind (0 free-standing, 1 two-, 2 three-,
// 3 four-sided), thickness d, clear height h and length l [m], head/foot
// ratio r = N_od/N_ud (free-standing only) and the largest eccentricity e
// [m] at the wall head (slab support).  Reads the options' buckling_value
// (above 0.001: h_k = buckling_value x h), buckling_input_mode,
// slab_full_bearing, bond_overlap, block_height and block_length.  With
// ec6 nonzero the rules of EN 1996-1-1, with the national rules when the
// active annex's EC 6 group says so (Get_EC6_Params).  An unknown support
// kind gives 0.  With a listing stream the heading and the formula lines of
// the case taken are written to it (none when buckling_value gives h_k).
double Get_Buckling_Height(int support_kind, double d, double h, double l, double r, double e,
                           const Masonry_Design_Options *options, FILE *listing, int ec6);
