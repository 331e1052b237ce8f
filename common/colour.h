// Colour arithmetic of the library's drawings: the lightness change of an
// RGB colour in the HLS model (Fishkin's conversion, Graphics Gems), used by
// the listing graphics for pen and fill colours and by the dialog toolkit's
// pixel helpers for lightened screen colours.
//
// Owns no state.
#pragma once

// The colour with its HSL lightness multiplied by (1 + p / 100): hue wrapped
// into 0..1, lightness clamped to 0..1, components clamped to 0..255 and
// rounded half away from zero, so that white stays 255, 255, 255.  p of 0
// gives the colour back (components clamped).
void Change_Lightness(const int rgb[3], double p, int out[3]);
