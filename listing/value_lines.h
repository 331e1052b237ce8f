// The paragraph and value-line writers of the listing-writer library:
// paragraphs whose numbers lose trailing zeros and whose squared and cubed
// signs become superscripts, one-line texts in the small and large fonts,
// lines with one tab stop, comparison and requirement lines that mark a
// missed requirement with a bold "!!" in the right margin, and tabulated
// lines written cell by cell; besides, the markup-span tests and the
// replace that keeps spans intact.
//
// Every "format" argument is a program constant, formatted once into at
// most 255 characters; "text" arguments are written as they are.
//
// Module state owned here: the comparison buffer (Comparison_Text), the
// tab-line state (Reset_Value_Lines_For_Tests clears both).
#pragma once

#include <cstddef>
#include <cstdio>

// The relation byte of "approximately equal" (code page 437 0xF7); the
// tolerant relation returns it as this int.
constexpr int RELATION_APPROX = -9;
constexpr char RELATION_APPROX_BYTE = '\xF7';

// '=' when |a - b| rounds to 0 at the decimals; '>' when a - b rounds above
// 0; RELATION_APPROX when |a - b| - tolerance rounds to 0 or less; else '<'.
int Relation_Sign_Tolerant(double a, double b, int decimals, double tolerance);
// '=', '>' or '<' as above without a tolerance.
int Relation_Sign(double a, double b, int decimals);

// "a unit sign b unit" (without a unit "a sign b"), each number at the
// decimals; with a name, "  -> name = v unit" is appended when the relation
// of the type holds (type 2: a > b gives a; 3: a < b gives b; 4: a > b gives
// b; other types: a < b gives a).  Returns the module's comparison buffer,
// which the next call overwrites.  Name and unit are written as data.
const char *Comparison_Text(double a, double b, int decimals, double tolerance, int type, const char *name,
                            const char *unit);

// Trimmed_Length (the length without trailing blanks) is common's
// (common/text_file.h).

// 1 when the position (a pointer into text) lies inside a span opened by
// the code (the markup byte and a letter) and not yet reset by "╬r".
int Inside_Markup_Span(const char *text, const char *code, const char *position);
int Inside_Subscript(const char *text, const char *position);
int Inside_Superscript(const char *text, const char *position);
int Inside_Underline(const char *text, const char *position);
int Inside_Bold(const char *text, const char *position);
int Inside_Small(const char *text, const char *position);

// Replaces every occurrence of the pattern in the text buffer (size bytes)
// by the replacement and opens again, after each replacement, the spans
// (sub-, superscript, underline, column title, bold, small) that were open
// there.  The result is cut to size - 2 characters.
void Replace_Keeping_Markup(char *text, const char *pattern, const char *replacement, size_t size);

// A paragraph in the text font: zero trimming when switched on, ² and ³ as
// superscripts.  Without a stream nothing is written.
void Write_Listing_Paragraph(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The text after one tab stop at the position (cm).  The result of
// Paragraph_End.
int Write_Tabbed_Text(FILE *stream, double position, const char *text);
int Write_Tabbed_Printf(FILE *stream, double position, const char *format, ...) __attribute__((format(printf, 3, 4)));
// The text as a paragraph kept with the next line; with no_marker 0 a bold
// "!!" at the right page edge beside it.
void Write_Marked_Paragraph(FILE *stream, const char *text, int no_marker);
// One line in the small font (3) or the large font (5).  Return the length
// of the formatted text.
int Write_Small_Text(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Write_Small_Text_Always(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Write_Large_Text(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The version line of the program at the right page edge, in the small
// font: the version text of the installed reader (page_head.h), else
// "NAME Version: ???".
void Write_Program_Version_Line(FILE *stream, const char *program_name);

// "value sign limit" at the decimals into out (size bytes, always
// terminated); when the requirement ("<=", "=<", ">=", "=>", "<", ">") is
// missed "  -> name = limit" is appended.  Returns out.
char *Requirement_Text(const char *name, double value, const char *requirement, double limit, int decimals, char *out,
                       size_t size);
// The line "left comparison unit text": met, the text when met; missed, the
// comparison and the not-met text in bold with the "!!" marker when a
// not-met text is given.  1 when the requirement is met, else 0.  Absent
// texts count as empty.
int Write_Requirement_Line(FILE *stream, const char *left, double value, const char *requirement, double limit,
                           int decimals, const char *unit, const char *met_text, const char *not_met_text);

// Tabulated lines: Begin_Tab_Lines sets the column layout (positions in cm;
// a first position of 0 puts the first column at the margin), each
// Tab_Cell_Printf writes one cell and ends the row after the last column,
// End_Tab_Lines ends the paragraph.  A Begin_Tab_Lines while tab lines are
// active ends the open paragraph at the next cell and goes on with the new
// layout.
void Set_Tab_Line_Font(int font);
int Get_Tab_Line_Font();
void Begin_Tab_Lines(int n, const double *positions);
void Begin_Tab_Lines_2(double p1, double p2);
void Begin_Tab_Lines_3(double p1, double p2, double p3);
// The new column index; 0 (nothing written) while tab mode is off.
int Tab_Cell_Printf(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Tab_Row_3(FILE *stream, const char *text1, const char *text2, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
// Third cell: a by format_a, " sign ", b by format_b (at most 199
// characters); each format a program constant taking one double.
void Tab_Comparison_Row(FILE *stream, const char *text1, const char *text2, const char *format_a, double a, int sign,
                        const char *format_b, double b);
// The same; not fulfilled: the comparison in bold, the note after it and
// the "!!" marker at the right page edge.
void Tab_Comparison_Row_Marked(FILE *stream, const char *text1, const char *text2, const char *format_a, double a,
                               int sign, const char *format_b, double b, int fulfilled, const char *note);
// Paragraph_Add_Space(0.38 n).
void Add_Line_Space(double n);
// Paragraph_End and the tab-line state cleared; the result of Paragraph_End.
int End_Tab_Lines(FILE *stream);

// For tests: comparison buffer and tab-line state as at start.
void Reset_Value_Lines_For_Tests();
