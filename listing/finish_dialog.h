// The end-of-editing dialog "BEARBEITUNG BEENDEN" and the screen settings
// that it shares with the wall program's screens: the three font codes and
// the three colours, set once at start by Init_Finish_Dialog.
//
// Owns: the six shared screen settings (0 until Init_Finish_Dialog) and the
// dialog's centre on the screen, kept between calls so that the dialog
// reopens where the user left it.
#pragma once

// Font codes and palette indices that the sheets of the program draw with.
extern int Font_Title;           // RFONT_NORMAL | RFONT_BOLD: headings (bold)
extern int Font_Label;           // RFONT_NORMAL: labels
extern int Font_Label_2;         // RFONT_SMALL: small text
extern int Colour_Index_Black;   // nearest palette index of RGB 0, 0, 0
extern int Colour_Index_White;   // of 255, 255, 255
extern int Colour_Index_Grey;    // of 130, 130, 130

// Sets the six shared settings from the current palette, so call it after
// the palette has been filled.  Called once by the start-up.
void Init_Finish_Dialog();

// The modal dialog in which the user ends the editing: 1 save and quit,
// 0 quit without saving, -1 back to the program (the break button, or the
// window's close control).  The choice starts at "speichern und beenden"
// on every call.  Takes its events from the sheet layer, so a script
// drives it like any sheet.
int Finish_Dialog();

// For tests: the six settings back to 0 and the dialog's centre forgotten.
void Reset_Finish_Dialog_Settings();
