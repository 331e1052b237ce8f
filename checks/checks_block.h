// The design checks inside a host's model file: the block "NACHWEISE-2003"
// with every check, its object lists, option values, extremal rules, load
// collectives, generation rules (with their factor rows) and annotation,
// and at its end the model-wide Global_Check_Settings.  The writer writes
// data version 5; the reader takes versions 1 to 5, "NACHWEISE-2001" as
// version 1 and newer versions after a warning.
//
// Module state owned here: the host's hook for a file without the block
// (or with version 0).
#pragma once

#include <cstdio>

enum {
    CHECKS_BLOCK_VERSION = 5,
    // The most entries one list of the block may declare (object numbers,
    // rule rows, collective and generation-rule members, factor rows): far
    // above any structure, low enough that a damaged count cannot make the
    // reader run for ever.  A larger count is damage.
    CHECKS_BLOCK_ENTRY_LIMIT = 1000000,
};

// Writes the block at the file's position (Apply_EC0_Factors first).  The
// counts of the check line are those of the lists; a list pointer that is
// NULL is written as empty.  1 when the stream shows no error afterwards,
// 0 for a NULL file or a failed write.
int Write_Checks_Block(FILE *file);

// Replaces the design checks by those of the block and sets
// Global_Check_Settings from its trailer.  Nothing changes when the
// catalogue cannot be read.  Without the block (or with version 0) the
// checks are freed, the host hook is called with the file and the settings
// stay.  Once the block is found the settings start from their start
// values (Check_Feature_Flags untouched), so that a missing trailer line
// gives start values; a trailer value outside its range takes its start
// value with one line on standard output naming the field.
//
// Damage: too few numbers or no name in a rule, collective or generation-
// rule line ends that kind of record for the check; damage in a check line,
// an object list, the options, rows, members, factor rows or the annotation
// ends the reading (no trailer), keeping what was read.  Counts never size
// an allocation: entries are read one by one; a negative count reads none,
// one above CHECKS_BLOCK_ENTRY_LIMIT is damage.  A check whose type is not
// in the catalogue is dropped with all it owns.  Names are cut to their
// fields, padded with blanks, every apostrophe a backquote.
void Read_Checks_Block(FILE *file);

// The host's hook for a model file without the block; NULL restores the
// framework's, which does nothing.
void Set_Read_Checks_Block_Version0_Hook(void (*hook)(FILE *file));
// Calls the hook in force.
void Hook_Read_Checks_Block_Version0(FILE *file);

// The framework's hook again (for tests).
void Reset_Checks_Block_For_Tests();
