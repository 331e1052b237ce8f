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
// NULL is written as empty.  Numbers keep their formats where these show
// them whole (two decimals in the settings, six in rows and members) and
// are written whole otherwise (common/number_text.h); a check writes as
// many option values as its type has or its block held.  While a refused
// block is kept (Read_Checks_Block) and the checks and settings are those
// the refusal left, its text is written instead, as read.  1 when the
// stream shows no error afterwards, 0 for a NULL file or a failed write.
int Write_Checks_Block(FILE *file);

// Reads the block into a fresh list of checks and fresh settings (their
// start values, Check_Feature_Flags untouched) and puts both in force only
// when the block is whole: then the checks before it are freed and 1 is
// returned.  0 and nothing changed when the catalogue cannot be read.
// Without the block (or with version 0) the checks are freed, the host
// hook is called with the file, the settings stay and 1 is returned.
//
// Damage refuses the block (0): the checks, the current objects and the
// settings stay as they were; Checks_Block_Refusal gives the reason and
// the file's line, and the block's text is kept for the next write.  Damage
// is a missing, unreadable or non-finite number, name or text anywhere in
// the block (a check line, an object list, the options, a rule,
// collective or generation-rule line, rows, members, factor rows, the
// annotation, the trailer, which from version 5 on has all its lines), a
// version line that cannot be read, a negative count or one above
// CHECKS_BLOCK_ENTRY_LIMIT, more option values than CHECK_OPTION_SLOTS, and
// a trailer value outside its range (snow 0/1, DIN 18800 rule 1 or 4, the
// gamma_G choice 1..3, service class 0..2, automatic situations 0..15,
// every factor and kmod above 0, deflection limits at least 1).  Counts
// never size an allocation: entries are read one by one.  A check whose
// type is not in the catalogue is dropped with all it owns.  Names are cut
// to their fields, padded with blanks, every apostrophe a backquote.
int Read_Checks_Block(FILE *file);

// Why the last Read_Checks_Block refused its block (refused 0 when it did not).
struct Block_Refusal;
const Block_Refusal &Checks_Block_Refusal();
// Drops the kept text of a refused block: the next write writes the checks.
void Forget_Kept_Checks_Block();

// The host's hook for a model file without the block; NULL restores the
// framework's, which does nothing.
void Set_Read_Checks_Block_Version0_Hook(void (*hook)(FILE *file));
// Calls the hook in force.
void Hook_Read_Checks_Block_Version0(FILE *file);

// The framework's hook again (for tests).
void Reset_Checks_Block_For_Tests();
