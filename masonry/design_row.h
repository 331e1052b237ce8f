// The design row: one set of simultaneous design forces handed to the
// masonry check engine.  Owns the record Design_Row.  The calculation builds
// the rows from its extreme sets (Make_Design_Rows, wall/forces/extremes.h); the
// check record holds three tables of them (masonry/check_record.h).  The
// record lives here, below both, so that the engine needs nothing of the
// wall.
#pragma once

#include <cstdint>

// Position tags of a row.
enum {
    ROW_TAG_NONE = 0,
    ROW_TAG_HEAD = 1,
    ROW_TAG_FOOT = 2,
    ROW_TAG_MID = 3,
};

// tag: the row's position (ROW_TAG_*).  n is the normal force with
// compression negative (the extreme set's N, which counts compression
// positive, with its sign turned); the moments and shear forces act in the
// wall plane (m_inplane, v_inplane) and perpendicular to it (m_perp, v_perp).
// Per metre of wall (kN/m, kNm/m) unless the check record says otherwise.
struct Design_Row {
    int32_t tag;
    double n;
    double m_inplane;   // Mx
    double v_inplane;   // Vx
    double m_perp;      // My
    double v_perp;      // Vy
};
