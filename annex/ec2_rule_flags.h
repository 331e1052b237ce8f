// The 33 row flags of the EC 2 group for the running application: which
// sections and rows the EC 2 page and the EC 2 listing show.  Owns the
// module-wide flags EC2_Rule_Flags.
#pragma once

enum { EC2_RULE_FLAGS = 33 };

// Flag 0 the EN 1992-2 family (bridges), 1 the rows of EN 1992-1-1 that
// belong to buildings only, 4 the EN 1992-1-2 section; every other flag one
// row group.  1 shows, 0 hides.  Set by Set_EC2_Rule_Flags.
extern int EC2_Rule_Flags[EC2_RULE_FLAGS];

// All flags 0; with rule words given (App_Rules_Given) each flag follows
// Rule_Visible(2, its rule position) and flag 1 is set when neither flag 0
// nor 1 is; otherwise flags 1, 30 and 32 and the flags of the application
// number are set (114 and 115 clear flag 1).  Without a registry entry
// every flag is 1.
void Set_EC2_Rule_Flags();
