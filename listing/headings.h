// The heading writer of the listing-writer library: numbered headings of six
// levels (1., 1.1., 1.1.1.) with their indent and their bookmark tree, and
// plain headings.  Listings above format version 334 get the heading as a
// paragraph, older ones as a small graphic.  The numbering and bookmark
// settings live in the layout state (layout_state.h).
#pragma once

#include <cstdio>

// Counters 0; numbering depth := depth (at most 6); every level's width
// class := width_class (number width 0.28 cm for class 1, else 0.48 cm);
// flags bit 0 no indent, bit 1 numbers off; no bookmark group open.
void Init_Heading_Numbering(int depth, int width_class, int flags);
// Width classes of the levels 1..numbering depth from classes (at least
// that many entries); all six widths recomputed.
void Set_Heading_Number_Widths(const int *classes);
void Heading_Numbering_Off();
void Heading_Numbering_On();
void Set_Bookmark_Depth(int n);
void Set_Bookmark_Group_Depth(int n);
// The level is clamped to 1..6.
int Get_Heading_Counter(int level);
void Set_Heading_Counter(int level, int value);
void Increment_Heading_Counter(int level);
// The number part ("1.2.") of the last numbered heading; "" while numbers
// are off.
const char *Last_Heading_Number();

// Writes a heading: level 0 plain, 1..6 numbered (higher counts as 6); the
// format is a program constant, the text is cut at 255 characters.  Opens
// and closes bookmark groups by the bookmark depths.  Returns 0.  Without a
// stream or with a negative level nothing happens.
int Write_Heading(FILE *stream, int level, const char *format, ...) __attribute__((format(printf, 3, 4)));
// Advances the counters and sets the bookmarks of the heading without
// writing its paragraph; the text is formatted once only.
int Count_Heading(FILE *stream, int level, const char *format, ...) __attribute__((format(printf, 3, 4)));
// As Write_Heading without a bookmark and without group bookkeeping.
int Write_Heading_No_Bookmark(FILE *stream, int level, const char *format, ...) __attribute__((format(printf, 3, 4)));
// As Write_Heading with the given bookmark kind and no group bookkeeping.
int Write_Heading_Bookmark_Kind(FILE *stream, int level, int kind, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
// Closes the open bookmark groups (one close per level up to the last
// group level); afterwards no group is open.
void Close_Heading_Bookmarks(FILE *stream);
