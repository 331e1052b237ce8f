// Small writers shared by the sections of the wall listing: the recurring
// block sequences (a new text block, a block placed beside the text block
// before it, a picture of the viewer's font folder), the cleaning of texts
// that come from the model and the display form of a load row's name.
//
// Owns no state.  Every writer takes the listing stream first and writes
// nothing for a NULL stream.
#pragma once

#include <cstdio>
#include <string>

// "#END_OF_TEXT", y moved by -0.6 cm, the height stored in slot 6, and a new
// plain table block: the next text block starts below the last.
void Wall_New_Text_Block(FILE *listing);

// "#END_OF_TEXT", back to the height of slot 6, margins saved and set by
// characters (RBL_MARGINS_BESIDE, 1.0): what follows stands to the right of the block
// that started at that height.
void Wall_Begin_Beside(FILE *listing);

// Margins restored, below the blocks placed side by side, y moved by -0.6 cm
// and a new plain table block.
void Wall_End_Beside(FILE *listing);

// One picture of the listing viewer's font folder in a drawing block of
// width x height cm: "#SHOWGRAFIC", "-1", the window, the picture item
// "27 0.0 <height> %FONT%\<name>" and "-1".  name is a fixed file name.
void Wall_Picture_Block(FILE *listing, double width, double height, const char *name);

// A text of the model as it may stand in a table or text line of the
// listing: without the markup byte RBL_MARKUP and without line ends, so that an
// outside text can neither start markup nor break the line.  NULL gives "".
std::string Wall_Clean_Line_Text(const char *text);

// The display form of a load row's name: '_' as blanks, trailing blanks
// removed, cleaned as above, then cut or padded with blanks to exactly 16
// characters.  The name is read up to its terminator or its 20 bytes.
std::string Wall_Row_Display_Name(const char *name, size_t capacity);
