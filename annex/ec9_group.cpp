// EC 9 group: standard values, the "#EC9" section body, comparison and
// copy (record in annex/ec9_group.h).
#include "annex/ec9_group.h"

#include <cmath>

#include "annex/annex_file.h"

namespace {

// EN 1999-1-1 6.1.3(1), 8.1.1(2) Table 8.1, 6.2.1(5): recommended values.
const EC9_Record kStandard = {0, 4, 1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};

bool Near(double a, double b) { return std::fabs(a - b) <= 0.0001 + 1e-12; }

// The ten values in record order; the five joint factors of version 2
// start at kJoints.
double EC9_Record::* const kValues[10] = {
    &EC9_Record::gamma_M0, &EC9_Record::gamma_M1,     &EC9_Record::gamma_M2,
    &EC9_Record::gamma_Mp, &EC9_Record::gamma_Mw,     &EC9_Record::gamma_Ms_ser,
    &EC9_Record::gamma_Ms_ult, &EC9_Record::gamma_Ma, &EC9_Record::gamma_Mp_ser,
    &EC9_Record::C};
const int kJoints = 4;

}  // namespace

void Reset_EC9_Params(EC9_Record* group) {
    if (group) *group = kStandard;
}

EC9_Record* Preset_EC9_National_Params(EC9_Record* group) {
    if (!group) return nullptr;
    *group = kStandard;
    group->header = 1;
    return group;
}

void Set_EC9_Header(EC9_Record* group, int value) {
    if (group) group->header = value;
}

int Write_EC9_Params(FILE* stream, const EC9_Record* group) {
    if (!stream || !group) return 0;
    int r = std::fprintf(stream, " %d\n %d\n", 4, group->header);
    if (r < 0) return r;
    r = std::fprintf(stream, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", group->gamma_M0, group->gamma_M1,
                     group->gamma_M2, group->gamma_Mp, group->gamma_Mw, group->gamma_Ms_ser,
                     group->gamma_Ms_ult, group->gamma_Ma, group->gamma_Mp_ser);
    if (r < 0) return r;
    return std::fprintf(stream, " %lf\n", group->C);
}

int Read_EC9_Params(FILE* stream, EC9_Record* group) {
    if (!stream || !group) return 0;
    EC9_Record w = kStandard;
    int v = 0;
    if (!Scan_NAD_Int_In(stream, &v, 0, 1000000) || !Scan_NAD_Int(stream, &w.header)) return 0;
    w.version = v;
    auto gamma = [stream](double* x) { return Scan_NAD_Real_In(stream, x, EC9_GAMMA_LOW, EC9_GAMMA_HIGH); };
    if (v > 0) {
        if (v < 4) {
            if (!gamma(&w.gamma_M0) || !gamma(&w.gamma_M2)) return 0;
            w.gamma_M1 = w.gamma_M0;
        } else if (!gamma(&w.gamma_M0) || !gamma(&w.gamma_M1) || !gamma(&w.gamma_M2)) {
            return 0;
        }
        if (!gamma(&w.gamma_Mp)) return 0;
        for (int i = kJoints; v >= 2 && i < kJoints + 5; ++i)
            if (!gamma(&(w.*kValues[i]))) return 0;
        if (v >= 3 && !Scan_NAD_Real_In(stream, &w.C, EC9_C_LOW, EC9_C_HIGH)) return 0;
    }
    // A newer body may carry more behind C.
    if (v <= 4 && !NAD_Section_Rest_Blank(stream)) return 0;
    *group = w;
    return 1;
}

int Equal_EC9_Params(const EC9_Record* a, const EC9_Record* b) {
    if (!a || !b || a->header != b->header) return 0;
    for (double EC9_Record::*field : kValues)
        if (!Near(a->*field, b->*field)) return 0;
    return 1;
}

void Copy_EC9_Params(EC9_Record* target, const EC9_Record* source) {
    if (!target || !source) return;
    target->header = source->header;
    for (double EC9_Record::*field : kValues) target->*field = source->*field;
}
