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
// without its keyword.
void Set_Embedded_Actions_Mode(int flag, int version);

// Writes the block of the current lists (the duration classes derived first,
// the folders renumbered 1, 2, 3 ... in list order).  1 when the stream shows
// no error afterwards, 0 for a NULL file or a failed write.
int Write_Actions_Block(FILE *file);

// Empties the lists and reads the block found by its keyword ("EINWIRK-2003"
// with its version; "EINWIRK-2001" as version 1); without either, calls the
// no-block hook with the file and leaves the lists empty.  A version above 7
// shows the warning box and is read as 7.  Damaged input ends the reading
// where it is found and keeps what was read before it: a missing number or
// text, a list that does not close with -1, a negative or oversized row count
// of an imperfection, a damaged annotation.  Ordinals and positions outside
// their lists give none; a parent link that would close a cycle of folders is
// dropped (one warning line for all of them).  Names are cut to their fields.
void Read_Actions_Block(FILE *file);
// 1 when the last Read_Actions_Block found all four lists closed by their
// -1 (the group names and annotations behind them may still be cut).
int Actions_Block_Read_Whole();

namespace actions {

// Writes the block of the args (NULL: the default record).  1 when the
// stream shows no error afterwards, 0 for a NULL file or a failed write.
int Write_Manager_Args(FILE *file, const Action_Manager_Args *args);

// A new record with its three lists in the same allocation (release with
// Free_Manager_Args), or NULL for a NULL file, a missing keyword (outside
// embedded mode), a list length outside 0..MANAGER_ARGS_LIST_LIMIT or any
// missing number.
Action_Manager_Args *Read_Manager_Args(FILE *file);

}  // namespace actions

// NULL is accepted.
void Free_Manager_Args(Action_Manager_Args *args);

// 0 for a NULL file or record, else 1 when the stream shows no error.
int Write_Manager_State(FILE *file, const Action_Manager_Settings *settings);

// Fills the record from "EINWIRK-STATE": 1 when every number and text was
// read, else 0 (the record then partly filled).  Of the scheme flags the
// first 20 are kept; texts are cut to 49 characters.
int Read_Manager_State(FILE *file, Action_Manager_Settings *settings);
