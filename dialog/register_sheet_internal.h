// The runner shared by the register sheet and the one-page sheet of the
// widget kit (dialog/register_sheet.cpp, dialog/paged_sheet.cpp).  Callers
// outside the kit use dialog/register_sheet.h.
#pragma once

struct Sheet_Descriptor;
struct Sheet_Page;

// Runs a descriptor sheet: with one_page_form nonzero the sheet never has a
// tab row (whatever the count) and a hidden page gets no view.  1 after OK,
// 0 after cancel or when it cannot open.
int Run_Descriptor_Sheet(Sheet_Descriptor *descriptor, int count, Sheet_Page *pages, int one_page_form);
