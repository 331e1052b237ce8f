// The saved screen box (see screen_box.h).  The pixels are kept in a buffer
// of this module, not in the GUI library's single saved rectangle, so that a
// sheet's own save in between cannot take the box's contents.
#include "common/screen_box.h"

#include <vector>

#include "platform/gui_library.h"

namespace {

int box[4] = {0, 0, -1, -1};
std::vector<unsigned char> saved;

}  // namespace

void Save_Screen_Box(int x1, int y1, int x2, int y2)
{
    box[0] = x1;
    box[1] = y1;
    box[2] = x2;
    box[3] = y2;
    saved.assign(static_cast<size_t>(pxQSvR(x1, y1, x2, y2)), 0);
    pxSvRc(x1, y1, x2, y2, saved.data());
    int colour;
    pxQFgc(&colour);
    pxFgc(GetQVSColor(-1));
    pxRect(x1, y1, x2, y2);
    pxFgc(colour);
}

void Restore_Screen_Box()
{
    if (!saved.empty())
        pxStRc(saved.data());
}
