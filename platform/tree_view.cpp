// Tree-view images of the widget library (platform/widget_library.h): small
// pictures with their own colour table, drawn into the software screen of
// the gui layer through its pixel primitive, so that the viewport and the
// drawing operation apply as to every other drawing.
#include "platform/widget_library.h"

#include "platform/gui_internal.h"

int Draw_TreeViewImage(const TreeView_Image *image, int x, int y, const int *colours)
{
    if (image == nullptr || image->width <= 0 || image->height <= 0 || image->pixels == nullptr)
        return 1;
    const int *table = colours != nullptr ? colours : image->colours;
    const int count = table != nullptr ? image->colour_count : 0;
    const int left = x - image->width / 2, top = y - image->height / 2;
    const int foreground = gui::Current_Foreground();
    for (int row = 0; row < image->height; ++row) {
        const unsigned char *line =
            image->pixels + static_cast<size_t>(row) * static_cast<size_t>(image->width);
        for (int column = 0; column < image->width; ++column) {
            const int index = line[column];
            int colour;
            if (count <= 0)
                colour = index != 0 ? foreground : -1;
            else
                colour = index < count ? table[index] : -1;
            if (colour >= 0)
                gui::Plot(left + column, top + row, colour & 255);
        }
    }
    return 0;
}
