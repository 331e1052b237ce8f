// Checks with the simplified rules of the norms that are made once per
// call: whether an unintended horizontal load must be treated as an
// accidental design situation (DIN 1053-100 only).  The basement-wall and
// minimum-load checks join this file when they are built.
#include "masonry/check_context.h"
#include "masonry/check_record.h"

void Run_Unintended_Horizontal_Check(Check_Context &c)
{
    Masonry_Check_Results &res = *c.results;
    const double lambda = res.slenderness;
    if (lambda > c.lambda_limit + 0.001)
        res.status |= 0x41;
    // Thin, slender, short walls held at head and foot only.
    if (res.support_used != 1 || c.record->wall_thickness >= 17.499 || lambda <= 12.001 || c.l >= 1.999)
        return;
    // A horizontal single load H = 0.5 kN: erf lambda = 20 - 1000 H / (A f_k).
    const double fk = res.material.fk;
    res.required_slenderness = 20.0 - 5000.0 / (c.area * fk);
    res.status |= 0x200;
    if (lambda > res.required_slenderness + 0.001)
        res.status |= 0x400;
}
