// The model file of a job ("_NN.INP" behind the base path): the wall's whole
// input as a text file of blank-separated numbers and tokens, current version
// 17.  Inside it lie two blocks of other modules, the wind tool's
// "#WINDSHEET" block (wall/model/wind_block.h) and the design-options block
// (masonry/options_file.h).  Line breaks carry no meaning to the reader.
// Numbers are written and read in the C locale whatever locale the process
// runs in, so that a file moves between installations unchanged.
//
// Owns no state.  The model's options record and remark text that the reader
// allocates belong to the model.
#pragma once

#include <cstdio>

struct Wall_Model;

// Longest remark text the file holds (characters).  The reader refuses a
// longer one; the writer stores at most this many characters of the text.
enum { WALL_REMARKS_MAX = 100000 };

// Writes the model at the stream's position as version 17.  The model's
// options record is normalised in place first (a model without one gets the
// default options in the file).  Row counts are written within 0..30, row
// names as one token each: blanks and other white space as '~', an empty
// name as "~"; a name keeps at most 19 characters.  Returns 0 when every
// write and the final flush succeeded; otherwise shows "Schreibfehler !!!"
// and returns 1, the file then incomplete.
int Write_Wall_Model(FILE *file, const Wall_Model *model);

// Reads a model file of version 0 to 17 from the stream's position into
// *model, giving fields an older version lacks their defaults, and returns
// what it read: the caller runs the input check (Check_Wall_Input, no error
// file, not interactive), which also finishes what a file of version 13 or
// older leaves to it (derive_slab_bearing).  The wind tool's side sets are
// the model's: a zero record gets the tool's start values before the block
// is read.  The record should be zero
// or hold its own options record and remark text, which are released when
// the file replaces them.  Returns 0 when read.  A damaged file returns 1
// after "Lesefehler !!!" with "Modelldatei, Zeile N" (the line the reader
// stopped at) under it (the box is left out in batch runs), the model then
// partly filled: a version outside 0..17, a number that is missing, not a
// number, out of its type's range or not finite ("inf", "nan": among the
// wall's own values and in the design-options block, where no editor lets
// one arise; the wind tool's "#WINDSHEET" block reads its values as written,
// wall/model/wind_block.h), a row count outside 0..30, a row name
// token of more than 19 characters, a missing "#WINDSHEET" block, a
// design-options block that gives no record, a remark length outside
// 0..100000 or longer than the rest of the file, or a remark holding a NUL
// byte.  Nothing is written past a
// table and nothing is allocated on the file's word alone beyond these
// limits.  Two hint boxes for old files appear in batch runs too.
int Read_Wall_Model(FILE *file, Wall_Model *model);

// The line (from 1) at which the last Read_Wall_Model stopped on a damaged
// file, which its box names under "Lesefehler !!!"; 0 after a good read or
// when the stream could not be read again to count.
int Model_File_Damage_Line();

// Every ' ' of the text becomes '~'.  NULL is ignored.
void Blanks_To_Tilde(char *text);

// Every '~' and every '_' of the text becomes ' ' (files of older versions
// wrote blanks as '_').  NULL is ignored.
void Tilde_To_Blanks(char *text);
