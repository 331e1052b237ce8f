// The design-options block of the wall's model file: a versioned text block
// (current version 27) that the model-file writer and reader call after the
// wall's code choice.  Readers accept every version from 0 to 27 and keep the
// template's defaults for fields an older version lacks.
#pragma once

#include <cstdio>

#include "masonry/design_options.h"

// Normalises *p in place, then writes the block with the identifier and
// version 27; returns the result of the last formatted write (negative on a
// write error).  A null p writes nothing and returns 0.
int Write_Masonry_Options(Masonry_Design_Options *p, int id, FILE *file);

// Reads a block at the stream's position into a new record (caller owns it)
// and stores the block's identifier through id.  Returns NULL, with nothing
// allocated, when no memory is left, when the identifier and version cannot
// be read, when the version is above 27, or when any field the version
// promises is missing or damaged, a number beyond its field's range counted
// as damaged (the stream then stands where the failed scan stopped).  Line
// breaks carry no meaning except in version 9, whose last group is taken
// from the rest of its text line (at most 99 bytes).
Masonry_Design_Options *Read_Masonry_Options(int *id, FILE *file);
