// Launchers of the sibling tools of the desktop: the photo viewer, the
// component-selection tool (which answers through a result file in TEMP),
// the plan tool, and the extraction of one member of an archive with the
// 7-Zip command-line program.  Every program is started directly from its
// program file with an argument list, never through a command interpreter,
// so no text of the user or of a file can change what runs.
//
// Owns the record Component_Choice (one module record, returned by
// Select_Component).  Module state: the photo viewer's process number (-1
// none) and the record.
#pragma once

struct Component_Choice {
    int first_number;
    int second_number;
    int archived;              // not 0: the files lie in the archive below
    char component_name[40];   // shown to the user
    char text2[40];
    char text3[40];
    char component_path[260];  // path and base name, without extension
    char text5[40];
    char text6[40];
    char archive_path[256];
};

// Starts the photo viewer EXEC\LUMIRA.EXE with the argument, or brings the
// window of the one started before to the front.  A missing EXEC or viewer
// is told in a message box.
void Show_Photo_Viewer(const char *argument);
// Runs the component-selection tool EXEC\Pickora.exe with the number, shows
// a busy indicator until it has ended, and reads its result file
// TEMP\Pickora.tmp (then removed).  The file is read only when it was
// written after the start; its texts are cut to their fields.  The record,
// or NULL when the tool is open already (told in a message box), EXEC or
// TEMP are missing, the tool cannot be started or gave no new result file.
Component_Choice *Select_Component(int number);
// Parses a result file's bytes into the record: two numbers, six texts in
// « », the archived flag, the archive path in « » when the flag is not 0.
// Fields the bytes do not reach keep their contents.  (Reader of the result
// file, open to tests and fuzzing.)
void Parse_Component_Choice(const char *bytes, unsigned long length, Component_Choice *choice);
// Runs the plan tool EXEC\DrawPage.exe with one or two arguments (second may
// be NULL) and waits until it has ended: 1 when it ran; 0 when it is open
// already (told in a message box), EXEC is missing or it cannot be started.
int Edit_Plan(const char *first, const char *second);
int Edit_Plan_Simple(const char *argument);
// Extracts the member of the archive into folder with EXEC\7za, its output
// written to TEMP\7zprot.txt.  0 done; 1 archive not readable, 2 folder not
// writable, 3 no EXEC, 4 no TEMP, 5 the archiver failed, 6 a member name
// that is empty or holds a path part ("..", "/" or "\"), or an archive or
// member starting with '-' (nothing is started).
int Extract_From_Archive(const char *archive, const char *member, const char *folder);

// For tests: the viewer forgotten, the record cleared.
void Reset_Launcher_State();
