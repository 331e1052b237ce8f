// The layout check of the listing PDF shared by the viewer's tests and the
// program's end-to-end tests: from the boxes the renderer placed (text
// lines and drawings, platform/listing_render.h), every pair that overlaps
// on a page and every box off the A4 paper.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/listing_render.h"

namespace listing_layout {

inline bool Intersect(const Listing_Box &a, const Listing_Box &b)
{
    // A hair of tolerance: boxes that only touch are apart.
    const double EPS = 0.005;
    return a.page == b.page && a.x0 < b.x1 - EPS && b.x0 < a.x1 - EPS && a.y0 < b.y1 - EPS && b.y0 < a.y1 - EPS;
}

// The overlapping pairs and the boxes off the paper as readable lines;
// empty when the layout is clean.
inline std::string Overlaps(const std::vector<Listing_Box> &boxes)
{
    std::string found;
    char line[200];
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Listing_Box &a = boxes[i];
        // The pieces of a line or drawing lie inside it by construction.
        if (a.piece != Listing_Box::WHOLE)
            continue;
        if (a.x0 < 0 || a.x1 > 21.0 + 0.01 || a.y0 < 0 || a.y1 > 29.7 + 0.01) {
            std::snprintf(line, sizeof line, "page %d: box %zu [%.2f %.2f]x[%.2f %.2f] off the paper\n", a.page, i,
                          a.x0, a.x1, a.y0, a.y1);
            found += line;
        }
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[j].piece == Listing_Box::WHOLE && Intersect(a, boxes[j])) {
                const Listing_Box &b = boxes[j];
                std::snprintf(line, sizeof line,
                              "page %d: %s %zu [%.2f %.2f]x[%.2f %.2f] and %s %zu [%.2f %.2f]x[%.2f %.2f]\n", a.page,
                              a.graphic ? "drawing" : "text", i, a.x0, a.x1, a.y0, a.y1, b.graphic ? "drawing" : "text",
                              j, b.x0, b.x1, b.y0, b.y1);
                found += line;
            }
    }
    return found;
}

// The whole lines and drawings of a layout, without their pieces.
inline std::vector<Listing_Box> Whole(const std::vector<Listing_Box> &boxes)
{
    std::vector<Listing_Box> whole;
    for (const Listing_Box &b : boxes)
        if (b.piece == Listing_Box::WHOLE)
            whole.push_back(b);
    return whole;
}

}  // namespace listing_layout
