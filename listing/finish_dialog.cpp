// The shared screen settings of the end-of-editing dialog (see
// listing/finish_dialog.h).
#include "listing/finish_dialog.h"

#include "platform/gui_library.h"

int Font_Title = 0;
int Font_Label = 0;
int Font_Label_2 = 0;
int Colour_Index_Black = 0;
int Colour_Index_White = 0;
int Colour_Index_Grey = 0;

void Init_Finish_Dialog() {
    Font_Title = 0x11000;
    Font_Label = 4096;
    Font_Label_2 = 4098;
    Colour_Index_Black = Nearest_RGB_Color(0, 0, 0);
    Colour_Index_White = Nearest_RGB_Color(255, 255, 255);
    Colour_Index_Grey = Nearest_RGB_Color(130, 130, 130);
}

void Reset_Finish_Dialog_Settings() {
    Font_Title = Font_Label = Font_Label_2 = 0;
    Colour_Index_Black = Colour_Index_White = Colour_Index_Grey = 0;
}
