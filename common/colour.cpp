// Colour arithmetic shared by the listing graphics and the pixel helpers of
// the dialog toolkit: the lightness change of a colour in the HLS model
// (see colour.h).
#include "common/colour.h"

#include <algorithm>
#include <cmath>

static long Round_Half_Away_Colour(double v) { return static_cast<long>(v < 0 ? v - 0.5 : v + 0.5); }

static double Clamp01(double v)
{
    if (!(v > 0.0))
        return 0.0;
    return v > 1.0 ? 1.0 : v;
}

// Fishkin's RGB to HSL (Graphics Gems), values in 0..1.
static void Rgb_To_Hsl(double r, double g, double b, double *h, double *s, double *l)
{
    const double v = std::max({r, g, b});
    const double m = std::min({r, g, b});
    *h = *s = 0.0;
    *l = (m + v) / 2.0;
    if (*l <= 0.0)
        return;
    const double vm = v - m;
    if (!(vm > 0.0))
        return;
    *s = vm / (*l <= 0.5 ? v + m : 2.0 - v - m);
    const double r2 = (v - r) / vm, g2 = (v - g) / vm, b2 = (v - b) / vm;
    if (r == v)
        *h = g == m ? 5.0 + b2 : 1.0 - g2;
    else if (g == v)
        *h = b == m ? 1.0 + r2 : 3.0 - b2;
    else
        *h = r == m ? 3.0 + g2 : 5.0 - r2;
    *h /= 6.0;
}

static void Hsl_To_Rgb(double h, double sl, double l, double *r, double *g, double *b)
{
    const double v = l <= 0.5 ? l * (1.0 + sl) : l + sl - l * sl;
    *r = *g = *b = 0.0;
    if (v <= 0.0)
        return;
    const double m = l + l - v;
    const double sv = (v - m) / v;
    h -= std::floor(h);          // the hue wraps; a hue of 1 is red
    if (h >= 1.0)
        h = 0.0;
    h *= 6.0;
    int sextant = static_cast<int>(h);
    if (sextant > 5)
        sextant = 5;
    const double fract = h - sextant;
    const double vsf = v * sv * fract;
    const double mid1 = m + vsf, mid2 = v - vsf;
    switch (sextant) {
    case 0:
        *r = v;
        *g = mid1;
        *b = m;
        break;
    case 1:
        *r = mid2;
        *g = v;
        *b = m;
        break;
    case 2:
        *r = m;
        *g = v;
        *b = mid1;
        break;
    case 3:
        *r = m;
        *g = mid2;
        *b = v;
        break;
    case 4:
        *r = mid1;
        *g = m;
        *b = v;
        break;
    default:
        *r = v;
        *g = m;
        *b = mid2;
        break;
    }
}

static int Clamp_Component(long c) { return c < 0 ? 0 : c > 255 ? 255 : static_cast<int>(c); }

void Change_Lightness(const int rgb[3], double p, int out[3])
{
    if (p == 0.0) {
        for (int i = 0; i < 3; ++i)
            out[i] = Clamp_Component(rgb[i]);
        return;
    }
    double h, s, l;
    Rgb_To_Hsl(Clamp_Component(rgb[0]) / 255.0, Clamp_Component(rgb[1]) / 255.0, Clamp_Component(rgb[2]) / 255.0, &h,
               &s, &l);
    l = Clamp01(l * (1.0 + p * 0.01));
    double r, g, b;
    Hsl_To_Rgb(h, s, l, &r, &g, &b);
    out[0] = Clamp_Component(Round_Half_Away_Colour(Clamp01(r) * 255.0));
    out[1] = Clamp_Component(Round_Half_Away_Colour(Clamp01(g) * 255.0));
    out[2] = Clamp_Component(Round_Half_Away_Colour(Clamp01(b) * 255.0));
}
