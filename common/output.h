// Formatted output of the listing writers, the debug channel on standard
// output, run-time measurement in numbered slots, and the stack of
// call-sometimes functions that the GUI library runs while a sheet waits.
//
// Module state owned here: the debug switch, the timer switch with its 100
// start and stop times, and the call-sometimes stack.
#pragma once

#include <cstdio>

// Formatted write that tolerates a missing stream: with file NULL nothing is
// written and 0 returned; otherwise what vfprintf returns (characters written,
// negative on error).  No buffering of its own.
int File_Printf(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Stores the debug switch and returns it; non-NULL turns debug output on.
// Debug output is on at start.
void *Set_Debug_Output(void *debug_switch);

// With debug output on: printf to standard output, then flush it.  Nothing
// with debug output off.
void Debug_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Non-NULL turns run-time measurement on (announced on the debug channel);
// NULL turns it off (announced when it was on).
void Timer_Enable(void *timer_switch);
// Start time of a slot 0..99 (nothing for other slots or with measurement off).
void Timer_Start(unsigned slot);
// Prints the seconds since Timer_Start of the slot, with the text when given;
// nothing for slot >= 100 or with measurement off.
void Timer_Stop(unsigned slot, const char *text);

// Milliseconds since the start of the run on the monotonic clock (the clock
// of the timers; never goes back).
long long Clock_Ms();

// Call-sometimes stack.  Every change hands the function now on top (or none)
// to the GUI library with Set_CallSometimesFunc_to_PS.
// The same type as the GUI library's QVS_Call_Sometimes_Fct.
typedef int (*Call_Sometimes_Func)(void);
void Push_Call_Sometimes(Call_Sometimes_Func f);
void Pop_Call_Sometimes();
void Suspend_Call_Sometimes();
void Resume_Call_Sometimes();
void Clear_Call_Sometimes();
// Number of functions on the stack.
int Call_Sometimes_Count();

// For tests: debug output on, measurement off, times cleared, stack emptied
// and its storage released (the block count drops accordingly).
void Reset_Output_State();
