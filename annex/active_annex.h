// The active national annex: the module-global record Active_NAD with one
// group per Eurocode, and the accessors through which every other part of
// the program reaches it.  Each accessor makes sure an annex is active (the
// first use reads the application registry, builds the annex list and loads
// the built-in annex "Deutschland").
#pragma once

#include <string>

#include "annex/ec0_group.h"
#include "annex/ec1_tables.h"
#include "annex/ec2_group.h"
#include "annex/ec3_group.h"
#include "annex/ec5_group.h"
#include "annex/ec6_group.h"
#include "annex/ec9_group.h"

// Longest annex name kept (the name field holds it and a terminating zero).
enum { NAD_NAME_MAX = 27 };

// An annex record: header fields and one group per Eurocode.
struct NAD_Record {
    int flag_index;    // row of the flag strip; 19 standard set, 18 Deutschland
    int user_flag;     // 1 for a user annex file, else 0
    int header_value;  // third number of the header line
    char name[NAD_NAME_MAX + 1];
    EC0_Record ec0;
    EC1_Table_Set ec1;  // not in the annex file: tables of their own files
    EC2_Record ec2;
    EC3_Record ec3;
    EC5_Record ec5;
    EC6_Record ec6;
    EC9_Record ec9;
};

// The active annex.  -1 in the first three fields until first filled.
extern NAD_Record Active_NAD;

// Name of the active annex (heap copy owned by this module).  On the first
// use of a run the name is "Deutschland" and its file is read later, by the
// first call that needs the record (the group accessors, the flag index,
// Load_Active_NAD, any change of the name or the record).
const char *Get_NAD_Name();

// Makes sure an annex is active and its values are in Active_NAD: for a
// caller that reads or writes the record itself.
void Load_Active_NAD();

// The active annex name as a listing line shows it: Get_NAD_Name without
// the bytes that would act inside a listing (the markup byte 0xCE and the
// control bytes below 0x20, line ends among them), so that a name read from
// a user's annex file stays one plain text.
std::string Get_NAD_Listing_Name();

// Name for titles: "Deutschland" and "EC-Standardparameter" unchanged, any
// other name followed by " (benutzerdefiniert)" (static buffer, overwritten
// by the next call).
const char *Get_NAD_Display_Name();

// Flag index of the list entry found by the last activation.
int Get_NAD_Flag_Index();

// The groups of the active annex; never NULL.  The pointers stay valid for
// the run; their contents change when another annex is activated.
EC0_Record *Get_EC0_Params();
EC1_Table_Set *Get_EC1_Tables();
EC2_Record *Get_EC2_Params();
EC3_Record *Get_EC3_Params();
EC5_Record *Get_EC5_Params();
EC9_Record *Get_EC9_Params();

// The EC 6 group of the active annex; never NULL.  The pointer stays valid
// for the run; its contents change when another annex is activated.  When
// the active annex's file could not be read or was refused, the group holds
// the standard values, not the annex's: Active_NAD_Load_Failed tells.
EC6_Record *Get_EC6_Params();

// 1 when the active annex's file could not be read or was refused, so its values are not those of the annex it names; *file (when file is not NULL) then points to that file's path, valid until the next load. 0 otherwise (also for the built-in standard set).
int Active_NAD_Load_Failed(const char **file);

// Header value of the active annex (third number of its header line).
int Get_NAD_Header_Value();

// Fills Active_NAD with the standard values of every group (flag index 19,
// user flag 0, header value 0, name "EC-Standard").
void Reset_Active_NAD();

// Replaces the active name by a copy of name (NULL: no active name).
void Set_Active_NAD_Name(const char *name);

// True when an active name is set.
int Has_Active_NAD_Name();

// For tests: back to the state at the start of a run (no active name,
// record unfilled, registry and annex list forgotten).
void Reset_Annex_State_For_Tests();


// Loads the annex of the active name (standard values first, then its file).
// 1 when its file was read, else 0: the record keeps the standard values,
// Active_NAD_Load_Failed reports the file and Load_NAD has written one line
// naming it.
int Activate_NAD();
