// The variadic slots of a stdio function table (QVS_STDIO_FCT,
// platform/gui_library.h): small adapters onto the runtime library's
// v-functions, since a variadic function cannot pass its arguments on to
// another one.  The layer's own table and the program's table
// (common/stdio_table.h) both hold these, beside Platform_Fopen for the
// file opens, so a stream behaves the same whichever table opened it.
//
// Owns no state.
#pragma once

#include <cstdio>

// vfscanf(file, format, ...): what it returns.
int Platform_Fscanf(FILE *file, const char *format, ...) __attribute__((format(scanf, 2, 3)));
// vfprintf(file, format, ...): what it returns.
int Platform_Fprintf(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));
// vsscanf(text, format, ...): what it returns.
int Platform_Sscanf(const char *text, const char *format, ...) __attribute__((format(scanf, 2, 3)));
// vsprintf(buffer, format, ...): what it returns.  The slot has no size, so
// the caller's buffer must hold the text (the table's interface).
int Platform_Sprintf(char *buffer, const char *format, ...) __attribute__((format(printf, 2, 3)));
