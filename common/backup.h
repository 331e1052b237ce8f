// Temporary backup and recovery for a program that edits one data set: the
// host registers a reader and a writer of its data set and the names of its
// files; the service keeps a temporary backup while the user works and a
// backup of the state at the last calculation, tells whether the data set
// differs from a file (by writing it to a comparison file and comparing
// bytes), and after an irregular end offers to load the temporary backup.
//
// Backups are written to "<path>.part" beside the target and renamed over
// it only when the writer succeeded, so a failed backup never replaces a
// good one.  Paths are at most 287 characters; a registration whose paths
// would be longer is refused whole (no path is cut into another file's
// name).  Names are built the Windows way and mapped by the platform.
//
// Module state owned here: the enabled flag (1 at start; Disable_Backup
// turns it off for the rest of the run), the two callbacks, the five paths
// (temporary backup "%s%s.bak", calculation backup "%s%s.clcbak",
// comparison file "%s%s.cmp", regular data file and calculation file) and
// the two paths of the last Copy_Job_File.
#pragma once

#include <cstdio>

// Reads the data set from the open stream; 0 on success.
typedef int (*Backup_Reader)(FILE *stream);
// Writes the data set to the open stream; 0 on success.
typedef int (*Backup_Writer)(FILE *stream);
// A reader that also gets the file's path; it closes the stream.
typedef int (*Backup_File_Reader)(FILE *stream, const char *path);

enum { BACKUP_PATH_MAX = 287 };

// Stores the callbacks and builds the three backup paths from folder + name;
// the regular data and calculation file paths are stored as given (empty for
// NULL).  0 done; 1 when a path would be longer than 287 characters: then
// every path is empty and every file operation fails.
int Set_Backup_Files(Backup_Reader reader, Backup_Writer writer, const char *folder, const char *name,
                     const char *data_file, const char *calc_file);
// The same with the regular files given as names inside folder.
int Set_Backup_Files_In(Backup_Reader reader, Backup_Writer writer, const char *folder, const char *name,
                        const char *data_name, const char *calc_name);
// Switches the service off for the rest of the run.  Two entry points.
void Disable_Backup();
void Disable_Backup_Alias();
// 1 when the temporary backup file exists.
int Backup_Exists();
// The data set written with the writer into path through the file writer
// (platform/file_replace.h: a temporary beside it, synced, renamed in): the
// writer's result; 1 when disabled, without writer, or when the file cannot
// be created, written or renamed (path then unchanged).
int Write_Backup_To(const char *path);
int Write_Backup();
int Write_Calc_Backup();
// The temporary backup opened for reading, or NULL when disabled or missing.
FILE *Open_Backup();
// When path exists and opens: callback(stream, path) and its result (the
// callback closes the stream); else 1.
int Read_File_With(Backup_File_Reader callback, const char *path);
// The same for the temporary and the calculation backup, with
// callback(stream): the callback closes the stream, here as there.
int Read_Backup_With(Backup_Reader callback);
int Read_Calc_Backup_With(Backup_Reader callback);
// 0 when both files exist and are equal byte for byte; 1 when they differ, one
// is missing, or the service is disabled.
int Files_Differ(const char *path_a, const char *path_b);
int Files_Differ_Alias(const char *path_a, const char *path_b);
// Writes the data set into the comparison file and compares it with path: 0
// equal, 1 different; 1 when disabled or the comparison file cannot be made.
int Data_Differs_From(const char *path);
int Data_Differs_From_Backup();
int Data_Differs_From_Data_File();
// 1 when a regular calculation file is named but missing (nothing written);
// otherwise Data_Differs_From the calculation backup.
int Data_Differs_From_Calc_Backup();
// Remove the named backup files when enabled; 0.
int Remove_Backup();
int Remove_Calc_Backup();
int Remove_All_Backups();
// After an irregular end: when a temporary backup exists and differs from the
// data set, asks whether to load it; yes loads it with the reader (1 with
// "Datensatz der temporären Sicherung nicht lesbar!" through
// Common_Error_Message when it cannot be read).  The backup files are removed
// afterwards (when enabled).  0 or 1.
int Recover_Temp_Backup();
// 1 when the file exists.
int File_Exists(const char *path);
// Copies source (a regular file) to destination byte for byte through the
// file writer: 0; 1 when a file cannot be opened, read or written (the
// destination then as it was).
int Copy_File(const char *destination, const char *source);
// Copy_File of two names joined to the job's base path (the joined paths are
// kept until the next call); 1 when a joined path does not fit or a file
// cannot be opened.
int Copy_Job_File(const char *destination_name, const char *source_name);

// For tests: enabled again, callbacks and paths forgotten.
void Reset_Backup_State();
