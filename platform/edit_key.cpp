// The short editors' record of the key that ended the last edit
// (platform/gui_library.h).  It lives on its own so that the table rows of
// the dialog toolkit can follow the cursor keys from field to field.
#include "platform/gui_library.h"

int LAST_SHEET_EDIT_KEY = 0;
