// Pictures from BMP files for the gui layer: uncompressed 1, 4, 8, 24 and
// 32 bits per pixel, bottom-up or top-down.  A file that is damaged, too
// short for what its header claims, or larger than 16384 pixels a side is
// refused (nothing drawn).  Pixels go to the screen as the nearest palette
// index; one RGB colour may be transparent.  Pictures of the library's own
// vector format are only noted (Draw_RPC_File).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/screen_lock.h"
#include "platform/paths.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<gui::Rgb> pixels;  // rows top down
};

uint32_t U32(const std::vector<uint8_t> &d, size_t at)
{
    return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

uint16_t U16(const std::vector<uint8_t> &d, size_t at) { return static_cast<uint16_t>(d[at] | (d[at + 1] << 8)); }

// Pictures are named relative to the program's data folder ("NAD\Buttons.bmp",
// "bmp101\Windbuts.bmp"): a relative name that is not found as it stands is
// looked for in the private data folder, then in the installation's DATA.
FILE *Open_Picture(const char *file)
{
    FILE *in = Platform_Fopen(file, "rb");
    if (in || file[0] == '/' || file[0] == '\\' || (file[0] && file[1] == ':'))
        return in;
    const char *folders[] = {CurOb_Privat_Datapath(), std::getenv("DATA")};
    for (const char *folder : folders) {
        if (!folder || !*folder)
            continue;
        std::string name = std::string(folder) + "\\" + file;
        if ((in = Platform_Fopen(name.c_str(), "rb")))
            return in;
    }
    return nullptr;
}

bool Read_File(const char *file, std::vector<uint8_t> *data)
{
    FILE *in = Open_Picture(file);
    if (!in)
        return false;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) {
        data->insert(data->end(), buf, buf + n);
        if (data->size() > (256u << 20)) {  // no picture of ours is that big
            std::fclose(in);
            return false;
        }
    }
    std::fclose(in);
    return true;
}

bool Load_BMP(const char *file, Picture *pic)
{
    std::vector<uint8_t> d;
    if (!file || !Read_File(file, &d) || d.size() < 26 || d[0] != 'B' || d[1] != 'M')
        return false;
    uint32_t offset = U32(d, 10), header = U32(d, 14);
    int32_t width, height;
    int bpp, compression = 0;
    size_t palette_at = 14 + header, palette_entry = 4;
    uint32_t colours = 0;
    if (header == 12) {
        width = U16(d, 18);
        height = static_cast<int16_t>(U16(d, 20));
        bpp = U16(d, 24);
        palette_entry = 3;
    } else if (header >= 40 && d.size() >= 14 + 40) {
        width = static_cast<int32_t>(U32(d, 18));
        height = static_cast<int32_t>(U32(d, 22));
        bpp = U16(d, 28);
        compression = static_cast<int>(U32(d, 30));
        colours = U32(d, 46);
    } else {
        return false;
    }
    bool top_down = height < 0;
    if (top_down)
        height = -height;
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return false;
    if (!(compression == 0 || (compression == 3 && (bpp == 32 || bpp == 16))))
        return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        return false;
    std::vector<gui::Rgb> table;
    if (bpp <= 8) {
        uint32_t n = colours ? std::min<uint32_t>(colours, 1u << bpp) : (1u << bpp);
        if (palette_at + n * palette_entry > d.size())
            return false;
        for (uint32_t i = 0; i < n; ++i) {
            size_t at = palette_at + i * palette_entry;
            table.push_back({d[at + 2], d[at + 1], d[at]});
        }
        table.resize(1u << bpp, gui::Rgb{0, 0, 0});
    }
    size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
    if (offset > d.size() || stride * height > d.size() - offset)
        return false;
    pic->width = width;
    pic->height = height;
    pic->pixels.resize(static_cast<size_t>(width) * height);
    for (int r = 0; r < height; ++r) {
        const uint8_t *row = &d[offset + stride * (top_down ? r : height - 1 - r)];
        gui::Rgb *out = &pic->pixels[static_cast<size_t>(r) * width];
        for (int x = 0; x < width; ++x) {
            switch (bpp) {
            case 1: out[x] = table[(row[x / 8] >> (7 - x % 8)) & 1]; break;
            case 4: out[x] = table[(row[x / 2] >> (x % 2 ? 0 : 4)) & 15]; break;
            case 8: out[x] = table[row[x]]; break;
            case 24: out[x] = {row[3 * x + 2], row[3 * x + 1], row[3 * x]}; break;
            default: out[x] = {row[4 * x + 2], row[4 * x + 1], row[4 * x]}; break;
            }
        }
    }
    return true;
}

}  // namespace

bool gui::Read_BMP_Picture(const char *file, int *width, int *height, std::vector<gui::Rgb> *pixels)
{
    Picture pic;
    if (!Load_BMP(file, &pic))
        return false;
    *width = pic.width;
    *height = pic.height;
    *pixels = std::move(pic.pixels);
    return true;
}

namespace {

const int WHOLE = INT_MIN;

// Source cell sx1..sx2, sy1..sy2 scaled into the target, nearest pixel.
// Negative sx2 / sy2: as large as the target; WHOLE: the whole picture.
int Draw(const char *file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2, bool transparent,
         gui::Rgb key)
{
    Picture pic;
    if (!Load_BMP(file, &pic))
        return 1;
    if (sx2 == WHOLE)
        sx2 = pic.width - 1;
    if (sy2 == WHOLE)
        sy2 = pic.height - 1;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    int tw = x2 - x1 + 1, th = y2 - y1 + 1;
    if (sx2 < 0)
        sx2 = sx1 + tw - 1;
    if (sy2 < 0)
        sy2 = sy1 + th - 1;
    if (sx1 > sx2)
        std::swap(sx1, sx2);
    if (sy1 > sy2)
        std::swap(sy1, sy2);
    int sw = sx2 - sx1 + 1, sh = sy2 - sy1 + 1;
    // Colour lookups are slow; a picture has few distinct colours.
    std::map<uint32_t, int> nearest;
    for (int ty = 0; ty < th; ++ty) {
        int py = sy1 + static_cast<int>(static_cast<long long>(ty) * sh / th);
        if (py < 0 || py >= pic.height)
            continue;
        for (int tx = 0; tx < tw; ++tx) {
            int px = sx1 + static_cast<int>(static_cast<long long>(tx) * sw / tw);
            if (px < 0 || px >= pic.width)
                continue;
            gui::Rgb c = pic.pixels[static_cast<size_t>(py) * pic.width + px];
            if (transparent && c.r == key.r && c.g == key.g && c.b == key.b)
                continue;
            uint32_t k = (c.r << 16) | (c.g << 8) | c.b;
            auto it = nearest.find(k);
            int index = it != nearest.end() ? it->second : (nearest[k] = Nearest_RGB_Color(c.r, c.g, c.b));
            gui::Plot(x1 + tx, y1 + ty, index);
        }
    }
    return 0;
}

gui::Rgb Key(int r, int g, int b)
{
    return {static_cast<uint8_t>(std::clamp(r, 0, 255)), static_cast<uint8_t>(std::clamp(g, 0, 255)),
            static_cast<uint8_t>(std::clamp(b, 0, 255))};
}

}  // namespace

int pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int, int, int r, int g, int b)
{
    Screen_Guard guard;
    return Draw(file, 0, 0, WHOLE, WHOLE, x1, y1, x2, y2, r >= 0, Key(r, g, b));
}

int pxDrawPartialTransparentDIB(const char *file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
                                int, int, int r, int g, int b)
{
    Screen_Guard guard;
    return Draw(file, sx1, sy1, sx2, sy2, x1, y1, x2, y2, r >= 0, Key(r, g, b));
}

int pxDrawDIB(const char *file, int x1, int y1, int x2, int y2, int, int)
{
    Screen_Guard guard;
    return Draw(file, 0, 0, WHOLE, WHOLE, x1, y1, x2, y2, false, gui::Rgb{0, 0, 0});
}

int Draw_RPC_File(const char *file, int x, int y)
{
    if (file == nullptr || Platform_Is_Directory(file))
        return 1;
    FILE *f = Platform_Fopen(file, "rb");
    if (f == nullptr)
        return 1;
    std::fclose(f);
    std::fprintf(stderr, "gui: picture %s at %d, %d not drawn: its format is not read here\n", file, x, y);
    return 2;
}
