// The help of the gui layer (help.cpp): help files of a plain text format
// of this installation (data/README.md, "Help texts"), looked up by topic
// key and shown in the listing viewer of the window (page_viewer.h);
// headless a line on standard error names the topic found.  Inner seam of
// the gui layer; the program calls Init_Helpview, Append_Helpfile and
// Helpview (gui_library.h).
#pragma once

#include <string>
#include <vector>

namespace gui {

// One topic: its title and its text as written (lines, blank lines between
// paragraphs); found false (and the other fields empty but key) when no help
// file holds the key.
struct Help_Topic {
    bool found = false;
    std::string key, title, file;
    std::vector<std::string> text;
};

// A help file joins the search (after those before it; a file named twice
// counts once).  The name is taken as this platform reaches it.
void Help_Add_File(const std::string &path);
// The help files in the order they are searched.
const std::vector<std::string> &Help_Files();
void Help_Reset();

// The topic of key (ASCII case not counted) in the first help file that
// holds it; a file that cannot be read is passed over.
Help_Topic Find_Help_Topic(const char *key);
// The topic as the viewer shows it: paragraphs and list items wrapped to
// the listing's width, headings and lines kept; a missing topic says so.
std::vector<std::string> Help_Lines(const Help_Topic &topic);
// The same as a listing (the listing format's bytes): the title as a
// heading, then the lines.
std::string Help_Listing(const Help_Topic &topic);

// Helpview's work: the topic in the window's viewer (a box when the viewer
// cannot lay pages out), headless one line on standard error.
void Show_Help_Topic(const char *key);

}  // namespace gui
