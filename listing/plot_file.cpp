// The plot-file writer; see listing/plot_file.h.

#include "listing/plot_file.h"

#include <algorithm>
#include <cstdarg>
#include <string>

#include "common/output.h"
#include "common/plane.h"
#include "listing/plot_internal.h"
#include "platform/paths.h"

FILE *Open_Plot_File(const char *name)
{
    if (!name || !*name)
        return nullptr;
    return Platform_Fopen(name, "w");
}

// One font of the table: its name, bold flag, height and slant.
struct Plot_Font_Row {
    const char *name;
    int bold;
    double height;
    double slant;
};
static const Plot_Font_Row Plot_Fonts[12] = {
    {"« 0.18  normal  »", 0, 1.8, 0.0},  {"« 0.18  kursiv  »", 0, 1.8, 15.0}, {"« 0.20  normal  »", 0, 2.0, 0.0},
    {"« 0.20  kursiv  »", 0, 2.0, 15.0}, {"« 0.35  normal  »", 1, 3.5, 0.0},  {"« 0.35  kursiv  »", 1, 3.5, 15.0},
    {"« 0.50  normal  »", 0, 5.0, 0.0},  {"« 0.50  kursiv  »", 0, 5.0, 15.0}, {"« 0.70  normal  »", 1, 7.0, 0.0},
    {"« 0.70  kursiv  »", 1, 7.0, 15.0}, {"« 1.0   normal  »", 1, 10.0, 0.0}, {"« 1.0   kursiv  »", 1, 10.0, 15.0},
};

static const char *const Plot_Layers = "-layers 5\n"
                                       " 0 «Folie 1» 1 1 «Schnitt»\n"
                                       " 1 «Folie 2» 1 1 «Bewehrung»\n"
                                       " 2 «Folie 3» 1 1 «Vermaßung»\n"
                                       " 3 «Folie 4» 1 1 «Schraffur»\n"
                                       " 4 «Folie 5» 1 1 «Texte»\n";

static void Write_Head_Lines(FILE *stream, const char *title, double width, double height)
{
    File_Printf(stream, "vrix-DrawPage (1.0)A\n%s\n", Plot_Clean_Text(title).c_str());
    File_Printf(stream, "%lf %lf\n0\n\n*TABLES\n", width, height);
}

static void Write_Pens(FILE *stream, int colours)
{
    for (int i = 0; i <= colours; ++i) {
        const int p = 7 * i;
        File_Printf(stream,
                    " %d  0.180000 %d\n %d  0.200000 %d\n %d  0.350000 %d\n %d  0.500000 %d\n"
                    " %d  0.750000 %d\n %d  1.000000 %d\n %d  0.020000 %d\n",
                    p, i, p + 1, i, p + 2, i, p + 3, i, p + 4, i, p + 5, i, p + 6, i);
    }
}

static int Write_Tail_Lines(FILE *stream, double x_offset, double y_offset)
{
    const Plot_State &s = Get_Plot_State();
    const double u = s.plot_unit;
    File_Printf(stream, "-coordinates 1\n 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", 100.0 / u, 100.0 / u,
                x_offset * u, y_offset * u);
    File_Printf(stream, "%s", Plot_Layers);
    return File_Printf(stream, "*EOT\n\n");
}

static int Header_Result(FILE *stream, int last)
{
    Plot_State &s = Get_Plot_State();
    s.next_point_id = s.next_line_id = 1;
    return std::ferror(stream) || last < 0 ? -1 : last;
}

int Write_Plot_Header(FILE *stream, const char *title, double x_offset, double y_offset, double width, double height)
{
    if (!stream)
        return -1;
    const int n = Get_Plot_State().plot_colours;
    Write_Head_Lines(stream, title, width, height);
    File_Printf(stream,
                "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n"
                " 4  255 101 255\n 5  255 255 0\n",
                n);
    for (int i = 6; i <= n; ++i)
        File_Printf(stream, "%d  %d %d %d\n", i, 20 * (i - 5), 20 * (i - 5), 20 * (i - 5));
    File_Printf(stream, "-pens %d\n", 7 * n + 7);
    Write_Pens(stream, n);
    File_Printf(stream, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n"
                        " 3 1 0 1.0 2.0\n-fonts 12\n");
    for (int f = 0; f < 12; ++f)
        File_Printf(stream, " %d %s 0 %d %f 0.700000 3.000000 %f 1\n", f, Plot_Fonts[f].name, Plot_Fonts[f].bold,
                    Plot_Fonts[f].height, Plot_Fonts[f].slant);
    File_Printf(stream, "-fillings %d\n", 3 * n + 3);
    for (int i = 0; i <= n; ++i) {
        File_Printf(stream, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * i, 7 * i + 6);
        File_Printf(stream, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * i + 1, 7 * i + 6, 7 * i + 6);
        File_Printf(stream, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * i + 2, 7 * i);
    }
    return Header_Result(stream, Write_Tail_Lines(stream, x_offset, y_offset));
}

int Write_Plot_Header_Grey(FILE *stream, const char *title, double x_offset, double y_offset, double width,
                           double height)
{
    if (!stream)
        return -1;
    Plot_State &s = Get_Plot_State();
    s.plot_colours = 5;
    const int n = s.plot_colours;
    Write_Head_Lines(stream, title, width, height);
    File_Printf(stream, "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n"
                        " 4  198 198 198\n 5  230 230 230\n");
    File_Printf(stream, "-pens %d\n", 7 * n + 8);
    Write_Pens(stream, n);
    File_Printf(stream, " %d  0.0001 %d\n\n", 7 * (n + 1), 5);
    File_Printf(stream, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n"
                        "3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n-fonts 12\n");
    for (int f = 0; f < 12; ++f) {
        const char *name = f == 11 ? "« 1.00  kursiv  »" : Plot_Fonts[f].name;
        File_Printf(stream, "%s%d %s 0 %d %s%f 0.700000 3.000000 %f 1\n", f < 10 ? "  " : " ", f, name,
                    Plot_Fonts[f].bold, Plot_Fonts[f].height < 10.0 ? " " : "", Plot_Fonts[f].height,
                    Plot_Fonts[f].slant);
    }
    File_Printf(stream, "-fillings %d\n", n + 3);
    for (int j = 0; j <= n; ++j)
        File_Printf(stream, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
    File_Printf(stream, " %d 0.000000 1   0 1.000000 1 0\n", n + 1);
    File_Printf(stream, " %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
    return Header_Result(stream, Write_Tail_Lines(stream, x_offset, y_offset));
}

int Begin_Plot_Entities(FILE *stream, double x0, double y0, double x1, double y1, double unit, double rotation,
                        const char *title, Plot_Header_Writer header)
{
    Plot_State &s = Get_Plot_State();
    s.plot = stream;
    s.plot_unit = unit;
    if (!stream)
        return 0;
    double xs[4] = {x0, x1, x1, x0};
    double ys[4] = {y0, y0, y1, y1};
    Transform_To_Local(xs, ys, 4, 0.0, 0.0, rotation, 1.0);
    const double xmin = *std::min_element(xs, xs + 4), xmax = *std::max_element(xs, xs + 4);
    const double ymin = *std::min_element(ys, ys + 4), ymax = *std::max_element(ys, ys + 4);
    // + 0.0: an origin at 0 is written as 0, not as -0.
    if (header)
        header(stream, title, -xmin + 0.0, -ymin + 0.0, (xmax - xmin) * unit, (ymax - ymin) * unit);
    File_Printf(stream, "*ENTITIES\n-setcoorsys 0\n-setlayer %d\n", 0);
    s.pen = s.filling = s.line_type = s.font = 0;
    return std::ferror(stream) ? -1 : 0;
}

static int Begin_Formatted(FILE *stream, double x0, double y0, double x1, double y1, double unit, double rotation,
                           Plot_Header_Writer header, const char *format, va_list args)
{
    const std::string title = Plot_Format_Bounded(format, args);
    const int result = Begin_Plot_Entities(stream, x0, y0, x1, y1, unit, rotation, title.c_str(), header);
    return stream ? result : static_cast<int>(title.size());
}

int Begin_Plot_Entities_Colour(FILE *stream, double x0, double y0, double x1, double y1, double unit, double rotation,
                               const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int r = Begin_Formatted(stream, x0, y0, x1, y1, unit, rotation, Write_Plot_Header, format, args);
    va_end(args);
    return r;
}

int Begin_Plot_Entities_Grey(FILE *stream, double x0, double y0, double x1, double y1, double unit, double rotation,
                             const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int r = Begin_Formatted(stream, x0, y0, x1, y1, unit, rotation, Write_Plot_Header_Grey, format, args);
    va_end(args);
    return r;
}

int Set_Plot_Pen(int n)
{
    Plot_State &s = Get_Plot_State();
    s.pen = n < 0 ? 0 : std::min(n, 7 * s.plot_colours + 6);
    return s.pen;
}

int Set_Plot_Filling(int n)
{
    Plot_State &s = Get_Plot_State();
    s.filling = n < 0 ? -1 : std::min(n, 3 * s.plot_colours + 2);
    return s.filling;
}

int Set_Plot_Linetype(int n)
{
    Plot_State &s = Get_Plot_State();
    s.line_type = std::clamp(n, 0, 3);
    return s.line_type;
}

int Set_Plot_Font(int n)
{
    Plot_State &s = Get_Plot_State();
    s.font = std::clamp(n, 0, 11);
    return s.font;
}

int Set_Plot_Layer(int n)
{
    const int layer = std::clamp(n, 0, 4);
    if (!Get_Plot_State().plot)
        return layer;
    const int last = Plot_File_Printf("-setlayer %d\n", layer);
    return std::ferror(Get_Plot_State().plot) || last < 0 ? -1 : layer;
}

int Close_Plot_File()
{
    Plot_State &s = Get_Plot_State();
    if (!s.plot)
        return 0;
    Plot_File_Printf("*EOI\n\n");
    const bool failed = std::ferror(s.plot) != 0;
    const int closed = std::fclose(s.plot);
    s.plot = nullptr;
    return failed || closed != 0 ? -1 : 0;
}
