// The end-of-editing dialog "BEARBEITUNG BEENDEN" and the screen settings
// that it shares with the wall program's screens: the three font codes and
// the three colours, set once at start by Init_Finish_Dialog.
//
// Owns: the six shared screen settings (0 until Init_Finish_Dialog).
#pragma once

// Font codes and palette indices that the sheets of the program draw with.
extern int Font_Title;           // 0x11000: headings (bold)
extern int Font_Label;           // 0x1000: labels
extern int Font_Label_2;         // 0x1002: small text
extern int Colour_Index_Black;   // nearest palette index of RGB 0, 0, 0
extern int Colour_Index_White;   // of 255, 255, 255
extern int Colour_Index_Grey;    // of 130, 130, 130

// Sets the six shared settings from the current palette, so call it after
// the palette has been filled.  Called once by the start-up.
void Init_Finish_Dialog();

// For tests: the six settings back to 0.
void Reset_Finish_Dialog_Settings();
