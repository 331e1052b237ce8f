// The screen as a PNG picture (libpng): 8-bit RGB, one row per screen row,
// each pixel's palette entry written out.
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/screen_lock.h"
#include "platform/paths.h"

int Save_Screen_PNG(const char *file)
{
    Screen_Guard guard;
    if (!file || !*file)
        return 1;
    FILE *out = Platform_Fopen(file, "wb");
    if (!out)
        return 1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return 1;
    }
    const gui::Screen &screen = gui::Screen_Get();
    const gui::Rgb *palette = gui::Palette();
    std::vector<png_byte> row(static_cast<size_t>(screen.width) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return 1;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, screen.width, screen.height, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < screen.height; ++y) {
        const uint8_t *src = &screen.pixels[static_cast<size_t>(y) * screen.width];
        for (int x = 0; x < screen.width; ++x) {
            const gui::Rgb &c = palette[src[x]];
            row[3 * x] = c.r;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0 ? 0 : 1;
}
