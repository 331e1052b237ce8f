// The EC 2 block of the annex listing: the title table of the chosen
// parameters and one clause table per part of EN 1992 (buildings, fire,
// bridges) for the active annex, with the rows of the EC 2 row flags
// (annex/ec2_rule_flags.h).  Owns nothing.
#pragma once

#include <cstdio>

// The whole block: title table, EN 1992-1-1 and, by the row flags, EN
// 1992-1-2 (flag 4) and EN 1992-2 (flag 0).  Nothing for a NULL stream.
void List_EC2_Params(FILE *listing);

// The EN 1992-1-1 table; computes the row flags itself.  Nothing without a
// stream or an EC 2 group.
void List_EC2_Buildings(FILE *listing);

// The EN 1992-1-2 and the EN 1992-2 table, by the row flags as they stand
// (the caller computed them); nothing without a stream or an EC 2 group, or
// when flag 4 (fire) or flag 0 (bridges) is not set.
void List_EC2_Fire(FILE *listing);
void List_EC2_Bridges(FILE *listing);
