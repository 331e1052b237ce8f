// The check record's initialisation, clearing and precheck.
#include "masonry/check_record.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <type_traits>

#include "common/memory.h"
#include "material/masonry_material.h"
#include "material/masonry_values.h"

int Init_Masonry_Check(Masonry_Check_Record *record)
{
    const int32_t norm = record->norm;
    // The results block and the row tables are most of the record; the
    // input fields all start at zero but for the few set below.
    Masonry_Design_Options *old_options = record->options;
    char *old_text = record->work_text;
    std::memset(record, 0, sizeof *record);
    record->norm = norm;
    record->allow_two_sided_fallback = 1;
    record->head_e_max = -1.0;
    record->head_foot_ratio = -1.0;
    Free_Masonry_Options(old_options);
    if (old_text)
        Tagged_Free(__FILE__, __LINE__, "work_text", old_text);
    record->options = New_Masonry_Options();
    // The results start as Clear_Check_Results leaves them (zero but for
    // the material's own initial state), kept in that one place.
    Clear_Check_Results(&record->results);
    return record->options ? 0 : 1;
}

void Clear_Check_Results(Masonry_Check_Results *results)
{
    std::memset(results, 0, sizeof *results);
    Clear_Masonry_Material(&results->material);
}

void Clear_Check_Results_Of_Rows(Masonry_Check_Results *results, int uls_rows, int sls_rows)
{
    static_assert(std::is_trivially_copyable_v<Masonry_Check_Results>, "cleared by its bytes");
    char *const base = reinterpret_cast<char *>(results);
    char *const rows = reinterpret_cast<char *>(results->row_results);
    char *const rest = reinterpret_cast<char *>(results->area_text);
    // The three row tables lie between the header and the results of the
    // whole call.
    assert(rest == reinterpret_cast<char *>(results->strain_results + CHECK_ROWS));
    uls_rows = std::clamp(uls_rows, 0, static_cast<int>(CHECK_ROWS));
    sls_rows = std::clamp(sls_rows, 0, static_cast<int>(CHECK_ROWS));
    std::memset(base, 0, static_cast<size_t>(rows - base));
    std::memset(results->row_results, 0, uls_rows * sizeof results->row_results[0]);
    std::memset(results->sls_results, 0, sls_rows * sizeof results->sls_results[0]);
    std::memset(results->strain_results, 0, sls_rows * sizeof results->strain_results[0]);
    std::memset(rest, 0, static_cast<size_t>(base + sizeof *results - rest));
    Clear_Masonry_Material(&results->material);
}

void Copy_Check_Input(const Masonry_Check_Record &from, Masonry_Check_Record *to)
{
    to->norm = from.norm;
    to->support_kind = from.support_kind;
    to->whole_wall_forces = from.whole_wall_forces;
    to->allow_two_sided_fallback = from.allow_two_sided_fallback;
    to->clear_height = from.clear_height;
    to->wall_length = from.wall_length;
    to->wall_thickness = from.wall_thickness;
    to->uls_row_count = from.uls_row_count;
    to->sls_row_count = from.sls_row_count;
    to->sls2_row_count = from.sls2_row_count;
    std::memcpy(to->uls_rows, from.uls_rows, sizeof to->uls_rows);
    std::memcpy(to->sls_rows, from.sls_rows, sizeof to->sls_rows);
    std::memcpy(to->sls2_rows, from.sls2_rows, sizeof to->sls2_rows);
    to->bearing_load = from.bearing_load;
    to->tension_force = from.tension_force;
    to->bending_z = from.bending_z;
    to->bending_x = from.bending_x;
    to->rows_are_totals = from.rows_are_totals;
    to->allow_e_cut = from.allow_e_cut;
    to->given_e_init = from.given_e_init;
    to->foot_eccentricity = from.foot_eccentricity;
    to->head_e_max = from.head_e_max;
    to->head_foot_ratio = from.head_foot_ratio;
    to->listing_part = from.listing_part;
    if (from.options) {
        if (!to->options)
            to->options = New_Masonry_Options();
        if (to->options)
            Copy_Masonry_Options(from.options, to->options);
    }
}

void Free_Check_Options(Masonry_Check_Record *record)
{
    Free_Masonry_Options(record->options);
    record->options = nullptr;
}

int Check_Masonry_Input(Masonry_Check_Record *record)
{
    if (record->wall_thickness < 0.001 || record->wall_length < 0.001 || record->clear_height < 0.001 ||
        !record->options)
        return 1;
    Masonry_Design_Options *o = record->options;
    o->gamma_m = Masonry_Gamma_M(o->gamma_situation, o->gamma_m);
    o->zeta = Masonry_Long_Term_Factor(o->gamma_situation, o->zeta);
    return 0;
}
