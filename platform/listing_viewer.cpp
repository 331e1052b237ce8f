// The listing viewer of the GUI layer.  The renderer of the listing format is
// not built yet: both calls say so on standard error and fail, so nothing
// takes a listing for shown or printed.
#include "platform/gui_library.h"

#include <cstdio>

int Quick_RBL_View(const char *, const char *path) {
  std::fprintf(stderr, "listing viewer not built yet: %s not shown\n", path ? path : "");
  return 1;
}

int Quick_RBL_Print(const char *, const char *path) {
  std::fprintf(stderr, "listing viewer not built yet: %s not printed\n", path ? path : "");
  return 1;
}
