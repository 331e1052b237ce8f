// The file blocks of the load structure inside a host's model file:
// "EINWIRK-2003" with the four lists, the group names and the annotations,
// "EINWIRK-ARGS" with an Action_Manager_Args record and "EINWIRK-STATE" with
// an Action_Manager_Settings record.  Texts stand between the bytes 0xAE and
// 0xAF, numbers are blank-separated (line breaks carry no meaning).
//
// Module state owned here: the embedded flag and version (both 0 at start),
// with which another file carries an actions block without its keyword line.
#pragma once

#include <cstdio>

#include "actions/action_records.h"

enum {
    ACTIONS_BLOCK_VERSION = 7,
    MANAGER_ARGS_VERSION = 7,
    MANAGER_STATE_VERSION = 0,
    // The rows of one imperfection's load collective that a block may hold:
    // far above any real structure (a collective names each load case once).
    IMPERFECTION_ROW_LIMIT = 100000,
    // The length of each list of "EINWIRK-ARGS": display norms, group modes
    // and folder kinds are a few values each.
    MANAGER_ARGS_LIST_LIMIT = 1000,
};

// Embedded mode: while the flag is set the writers write no keyword line,
// the actions reader takes the version given here and the args reader reads
// without its keyword.  A block refused in embedded mode (a saved scheme) is
// not kept, and the text kept of a refused block of the model file stays.
void Set_Embedded_Actions_Mode(int flag, int version);

// Writes the block of the current lists (the duration classes derived first,
// the folders renumbered 1, 2, 3 ... in list order).  While a refused block
// is kept (see Read_Actions_Block) and the lists are still those the refusal
// left, its text is written instead, as it was read.  1 when the stream shows
// no error afterwards, 0 for a NULL file or a failed write.
int Write_Actions_Block(FILE *file);

// Reads the block found by its keyword ("EINWIRK-2003" with its version;
// "EINWIRK-2001" as version 1) into fresh lists and puts them in force only
// when the block is whole: then the lists before it are freed and 1 is
// returned.  Without either keyword the lists are emptied, the no-block
// hook is called with the file and 1 is returned.  A version above 7 shows
// the warning box and is read as 7.
//
// Damage refuses the block (0): the lists, counters, group names and
// current objects stay as they were; Actions_File_Refusal gives the reason
// and the file's line, and the block's text is kept for the next write.
// Damage is a missing, unreadable or non-finite number or text, a list that
// does not close with -1 after as many entries as the header counts, a
// negative count, a value outside the range the manager allows (type 1..7,
// category 1..11, class 0..4, switches 0/1, folder kind -1, 0, 1, 2 or 999
// with bridge type 0..26, group mode -1, 1, 2 or 999, an imperfection's rows 0..IMPERFECTION_ROW_LIMIT,
// the display norm -1..5), a
// group name index outside 0..9, an annotation for no object or with a
// damaged text.  Ordinals and positions outside their lists give none; a
// parent link that would close a cycle of folders is dropped (one warning
// line for all of them).  Names are cut to their fields.
int Read_Actions_Block(FILE *file);

// The blocks of this file, for Actions_File_Refusal.
enum Actions_File_Block {
    ACTIONS_FILE_STRUCTURE = 0,  // "EINWIRK-2003"
    ACTIONS_FILE_ARGS = 1,       // "EINWIRK-ARGS"
    ACTIONS_FILE_STATE = 2,      // "EINWIRK-STATE"
    ACTIONS_FILE_BLOCK_KINDS = 3,
};

// Why the last reading of that block refused it (refused 0 when it did not).
struct Block_Refusal;
const Block_Refusal &Actions_File_Refusal(int block);
// Drops the kept texts of refused blocks: the next writes write the records.
void Forget_Kept_Actions_Blocks();

namespace actions {

// Writes the block of the args (NULL: the default record).  1 when the
// stream shows no error afterwards, 0 for a NULL file or a failed write.
int Write_Manager_Args(FILE *file, const Action_Manager_Args *args);

// A new record with its three lists in the same allocation (release with
// Free_Manager_Args), or NULL for a NULL file, a missing keyword (outside
// embedded mode) or a refused block: a list length outside
// 0..MANAGER_ARGS_LIST_LIMIT or any missing number (Actions_File_Refusal
// says why; the block's text is kept and written back while the host writes
// the default record, as it does after NULL).
Action_Manager_Args *Read_Manager_Args(FILE *file);

}  // namespace actions

// NULL is accepted.
void Free_Manager_Args(Action_Manager_Args *args);

// 0 for a NULL file or record, else 1 when the stream shows no error.
int Write_Manager_State(FILE *file, const Action_Manager_Settings *settings);

// Fills the record from "EINWIRK-STATE": 1 when every number and text was
// read; else 0 and the record untouched (a missing keyword, or a refused
// block: a missing number or text, a scheme count outside 0..20; the text
// kept and written back while the record written is this one).  Texts are
// cut to 49 characters.
int Read_Manager_State(FILE *file, Action_Manager_Settings *settings);
