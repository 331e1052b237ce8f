// Characteristic compressive strength fk of masonry under the rule set of
// material/masonry_material.h: the DIN 1053-100 table with its special
// rules, and the EC 6 formula fk = K fb^alpha fm^beta of the national rules
// with its bounds and fallbacks.  No state of its own.
#pragma once

// Room a caller's text buffer must give Masonry_Fk: the longest explanation
// is 556 characters.
enum { MASONRY_FK_TEXT_MIN = 557 };

// Normalised unit strength fb and mortar strength fm by index [MN/m²];
// 0 outside the vocabulary.
double Masonry_Fb(int sfk);
double Masonry_Fm(int mortar);

// DIN 1053-100 table value of fk (0 = not allowed or index outside it).
double Din_Fk_Table(int sfk, int mortar);

// fk in MN/m² (0 = no strength can be given).  text (NULL or at least
// MASONRY_FK_TEXT_MIN bytes) receives the explanation, *fallback (NULL or a
// place) is set to 1 when, under EC 6, fk was taken from the DIN 1053-100
// table.  Under EC 6 an index outside its vocabulary gives 0 without text.
double Masonry_Fk(int sfk, int mortar, int unit_kind, int unit_sort, int catalogue_slot, int halving, int bonded,
                  char *text, int *fallback);

// The DIN 1053-100 special rules (thin-bed and lightweight mortar) applied
// to a table value; indexes outside the table return the value unchanged.
double Adjust_Din_Fk(int sfk, int mortar, int unit_kind, double table_value, int unit_sort);
