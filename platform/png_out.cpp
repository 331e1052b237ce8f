// Pictures as PNG files (libpng): 8-bit RGB, one row per picture row; the
// screen with each pixel's palette entry written out.
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/paths.h"
#include "platform/screen_lock.h"

int gui::Write_Rgb_Png(const char *file, int width, int height, const std::vector<gui::Rgb> &pixels)
{
    if (!file || !*file || width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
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
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return 1;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const gui::Rgb *src = &pixels[static_cast<size_t>(y) * width];
        for (int x = 0; x < width; ++x) {
            row[3 * x] = src[x].r;
            row[3 * x + 1] = src[x].g;
            row[3 * x + 2] = src[x].b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0 ? 0 : 1;
}

int Save_Screen_PNG(const char *file)
{
    int width, height;
    std::vector<gui::Rgb> rgb;
    {
        // A copy as one picture: another thread may draw meanwhile.
        Screen_Guard guard;
        const gui::Screen &screen = gui::Screen_Get();
        const gui::Rgb *palette = gui::Palette();
        width = screen.width;
        height = screen.height;
        rgb.resize(screen.pixels.size());
        for (size_t i = 0; i < rgb.size(); ++i)
            rgb[i] = palette[screen.pixels[i]];
    }
    return gui::Write_Rgb_Png(file, width, height, rgb);
}
