// The wall model: the one wall of a job, all its input (the wind tool's side
// sets included) followed by the geometry and results the calculation
// writes.  It stands on nothing of the calculation, the sheets or the
// listing: the result types it stores are wall/model/extreme_sets.h.  This
// module owns the record types Wall_Model, Load_Row, Head_Load_Row and
// Print_Control_Block, the one module-global instance The_Wall_Model (it
// lives for the whole run; its options record and remark text belong to
// it), the defaults of a new wall and the free-standing query.  The model file, the sheets, the calculation
// and the listing all work on the record in place.
//
// Field names.  Other parts of the program were first described with other
// names for some fields; the names below hold, and this is the mapping:
//
//   name here                   also known as
//   --------------------------  --------------------------------------------
//   norm_choice                 norm_code, design_code
//   wall_thickness              wall_thicknesses
//   bearing_depth               bearing_depths
//   slab_thickness              slab_thicknesses
//   span[0], span[1], span[2]   span_1, span_2, cantilever_span
//   derived.<name>              calc_length (also the derived wall_length),
//                               calc_thickness, calc_height, ... (group B);
//                               head_/foot_slab_thickness = slab_above/_below;
//                               span_cantilever = cantilever_right;
//                               ec6_clear_height = ec6_clear_heights
//   slab_load_label[6]          slab_load_labels[2][3] (foot slab first)
//   slab_material_name          slab_concrete_name
//   level_index                 storey_index, slab_level
//   slab_loads_reach_wall       slab_loads_on_wall
//   load_introduction_length    load_intro_length
//   wind_pressure_longitudinal  wind_long_pressure
//   wind_suction_longitudinal   wind_long_suction
//   wind_pressure_transverse    wind_trans_pressure
//   wind_suction_transverse     wind_trans_suction
//   slab_weight_on              slab_self_weight_on
//   beam_load_count             beam_count
//   load_pad_on                 pad_on
//   beam_web_height             web_height, beam_height
//   beam_width_1                bearing_width_1, beam_width
//   beam_width_2                bearing_width_2, second_beam_width
//   spread_angle                load_angle
//   pad_fk                      pad_strength
//   beam_offset                 edge_distance, first_beam_distance
//   perpendicular_on/_count/_loads  perp_on, perp_count, perp_loads
//   parallel_on/_count/_loads   par_on, par_count, par_loads
//   options                     design_options
//   print_control.remarks       remarks
//   Load_Row span               field
//   Load_Row value, value_2     F1, F2 (beams); p_y, h (perpendicular);
//                               F_x, h_F (parallel)
//   result_status               check_status
//   result_detail               check_fault_detail
//   result_checks               requested_checks
//   res_max_utilisation         max_utilisation
//   sls_table_count             eccentricity_row_count
//   compression_/pad_/buckling_/shear_table_count  ..._row_count
//   partial_area_mode           partial_area_kind
//   pad_dispersion_width        min_pad_width
//   free_edge_length            last_beam_edge_distance
//   Wall_..._Row, flags         ..._Row_Result, row_flags
//   Print_Control_Block:
//   dimensions, material, force_model, check_parameters, loads, with_infos,
//   conclusion, preconditions, wall_view, annex_parameters, standards,
//   extremization_protocol, check_tables   show_<same name> (show_infos)
//   graphic_notes               show_pictures
//   extreme_design_values       show_extremes
//   extreme_check_results       show_extreme_results
//   view_scale                  wall_view_scale
//   at_head, at_foot, at_mid_height  results_at_head, _at_foot, _at_mid
//
// Slab levels of a slab-load row: 0 the roof slab over the upper storey
// (" Dach i"), 1 the slab over the middle storey ("Decke j"), 2 the slab over
// the lower storey ("Decke k"), 3 the slab under the lower storey.  The load
// sheet offers 0..2; the calculation also asks for level 3 (the foot slab of
// a wall in the lower storey), so the record admits 0..3.
#pragma once

#include <cstddef>
#include <cstdint>

#include "masonry/check_results.h"
#include "masonry/design_options.h"
#include "material/masonry_material.h"
#include "masonry/support_kind.h"
#include "wall/model/extreme_sets.h"
#include "wall/model/load_kinds.h"
#include "wall/model/wind_sets.h"

enum {
    WALL_LOAD_ROWS = 30,          // rows of every load table
    WALL_ROW_NAME = 20,           // a row's name with its terminator
    WALL_SLAB_LEVELS = 4,         // slab levels 0..3
    WALL_SLAB_FIELDS = 3,         // 0 " Feld 1", 1 " Feld 2", 2 "Kragarm"
    WALL_SLAB_LABELS = 6,         // foot slab Feld 1, 2, Kragarm, then head slab
    // A label lists the rows of one level and field as "q1,q2,...,q30": 110
    // characters when all 30 rows lie there, and the terminator.
    WALL_SLAB_LABEL_SIZE = 112,
    WALL_SLAB_MATERIAL_NAME = 12,
    WALL_DERIVED_VALUES = 22,
    WALL_WIND_TEXT = 160,
};

// Where the wall stands in the section of three storeys by three wall lines
// (storey, then wall line; the left line is the outer wall).  The numbers
// are the ones the model file stores; the main screen places them as
//     upper storey   3 2 5
//     middle storey  1 0 4
//     lower storey   6 7 8
enum Wall_Situation {
    SITUATION_MIDDLE_MIDDLE = 0,
    SITUATION_MIDDLE_LEFT = 1,
    SITUATION_UPPER_MIDDLE = 2,
    SITUATION_UPPER_LEFT = 3,
    SITUATION_MIDDLE_RIGHT = 4,
    SITUATION_UPPER_RIGHT = 5,
    SITUATION_LOWER_LEFT = 6,
    SITUATION_LOWER_MIDDLE = 7,
    SITUATION_LOWER_RIGHT = 8,
    WALL_SITUATIONS = 9,
};

// True for one of the nine situations.
inline bool Is_Wall_Situation(int situation)
{
    return situation >= SITUATION_MIDDLE_MIDDLE && situation < WALL_SITUATIONS;
}

// What bears on the wall's head besides the slabs; the numbers are the
// model file's.
enum Wall_Beam_Kind {
    BEAM_NONE = 0,
    BEAM_DOWNSTAND = 1,     // down-stand beams ("Unterzüge")
    BEAM_GIRDER = 2,        // girders ("Träger"), with or without a load pad
    BEAM_TWO_GIRDERS = 3,   // two girders parallel to the wall
};

// One row of the slab, beam, perpendicular and parallel load tables.  A slab
// row uses level, span and q; every other row uses value and value_2.
struct Load_Row {
    char name[WALL_ROW_NAME];   // one token in the model file
    int32_t kind;               // Wall_Load_Kind: 0 design, 1 separator, 2 permanent, 3 variable
    int32_t category;           // Wall_Action_Category 0..7
    int32_t level;              // slab rows: slab level 0..3
    int32_t span;               // slab rows: field 0..2
    double q;                   // slab rows: load [kN/m2]
    double value;               // F_z1 [kN] / p_y [kN/m] / F_x [kN]
    double value_2;             // F_z2 [kN] / height h [m] / height h [m]
};

// One row of the wall-head load table.
struct Head_Load_Row {
    char name[WALL_ROW_NAME];
    int32_t kind;
    int32_t category;
    double p_x;     // horizontal head load [kN/m]
    double p_za;    // vertical load at the start of its length [kN/m]
    double p_ze;    // vertical load at the end of its length [kN/m]
    double e_z;     // eccentricity of the vertical load [m]
    double l_z;     // load-introduction length [m]; 0 = whole wall
};

// The switches of the listing sections (1 = on), the scale of the wall view
// and the remark text of the chapter "Vorbemerkungen".
struct Print_Control_Block {
    int32_t dimensions;              // "Abmessungen"
    int32_t material;                // "Material"
    int32_t force_model;             // "Schnittgrößenermittlung"
    int32_t check_parameters;        // "Nachweisparameter"
    int32_t loads;                   // "Belastung"
    int32_t graphic_notes;           // "grafische Erläuterungen"
    int32_t with_infos;              // "einschl. Infos"
    int32_t extreme_design_values;   // "extremale Bemessungsgrößen"
    int32_t wind_protocol;           // 0 none, 1 short, 2 detailed
    int32_t per_metre;               // results per 1 m of wall
    int32_t extremization_protocol;  // "Check: Schnittgrößenextremierung"
    int32_t check_tables;            // "tabellarische Darstellung"
    int32_t extreme_check_results;   // "extremale Nachweisergebnisse"
    int32_t preconditions;           // "Voraussetzungen"
    int32_t conclusion;              // "Fazit"
    int32_t wall_view;               // "Wandansicht"
    int32_t at_head;                 // "am Wandkopf"
    int32_t at_foot;                 // "am Wandfuß"
    int32_t at_mid_height;           // "in Wandmitte"
    int32_t annex_parameters;        // "Parameter des nationalen Anhangs"
    int32_t standards;               // "Vorschriften"
    double view_scale;               // 1 : n; below 0.01 the listing chooses
    char *remarks;                   // heap text (Tagged_Malloc/Tagged_Strdup), NULL = none; owned here
};

// The three bit words of the results block.
//
// result_status holds the engine's status bits (CHECK_..., masonry/
// check_results.h) that the passes take over, and two of the wall's own for
// an eccentricity cut to a third: by the pre-pass at a slab-wall node, and
// in the serviceability run of the planned eccentricity.
//
// result_checks holds the engine's requested-check bits (REQUEST_...) of
// the checks that ran.
enum : uint32_t {
    RESULT_NODE_CORRECTED = CHECK_E_CUT,   // the pre-pass cut, node moments corrected
    RESULT_SLS_E_CUT = 0x800000,           // the planned-eccentricity pass cut
};

// result_detail: why a family of checks failed, three reasons per family
// (the engine's CHECK_TENSION, CHECK_STRAIN_ECCENTRICITY and
// CHECK_ZERO_REDUCTION of its pass, for shear the last as the section used),
// the minimum load's two, and two facts of the partial-area passes.
enum : uint32_t {
    DETAIL_GIRDER_SPACING = 0x1,        // girders closer than their width, moved apart to it
    DETAIL_PAD_GOVERNS = 0x20,          // the head rows were checked on the pad's masonry
    DETAIL_COMPRESSION_FORCES = 0x40,
    DETAIL_COMPRESSION_ECCENTRICITY = 0x80,
    DETAIL_COMPRESSION_REDUCTION = 0x100,
    DETAIL_PAD_FORCES = 0x200,
    DETAIL_PAD_ECCENTRICITY = 0x400,
    DETAIL_PAD_REDUCTION = 0x800,
    DETAIL_BUCKLING_FORCES = 0x1000,
    DETAIL_BUCKLING_ECCENTRICITY = 0x2000,
    DETAIL_BUCKLING_REDUCTION = 0x4000,
    DETAIL_SHEAR_FORCES = 0x8000,
    DETAIL_SHEAR_ECCENTRICITY = 0x10000,
    DETAIL_SHEAR_SECTION = 0x20000,
    DETAIL_MIN_LOAD_RATIO = 0x40000,           // too little normal force
    DETAIL_MIN_LOAD_PRECONDITIONS = 0x80000,   // the check is not permitted
    DETAIL_COMPRESSION = DETAIL_COMPRESSION_FORCES | DETAIL_COMPRESSION_ECCENTRICITY | DETAIL_COMPRESSION_REDUCTION,
    DETAIL_PAD = DETAIL_PAD_FORCES | DETAIL_PAD_ECCENTRICITY | DETAIL_PAD_REDUCTION,
    DETAIL_BUCKLING = DETAIL_BUCKLING_FORCES | DETAIL_BUCKLING_ECCENTRICITY | DETAIL_BUCKLING_REDUCTION,
    DETAIL_SHEAR = DETAIL_SHEAR_FORCES | DETAIL_SHEAR_ECCENTRICITY | DETAIL_SHEAR_SECTION,
    DETAIL_MIN_LOAD = DETAIL_MIN_LOAD_RATIO | DETAIL_MIN_LOAD_PRECONDITIONS,
    DETAIL_FAULTS = DETAIL_COMPRESSION | DETAIL_PAD | DETAIL_BUCKLING | DETAIL_SHEAR | DETAIL_MIN_LOAD,
};

// Row-result records of the results block: what the calculation keeps of
// each family of checks after the check engine has run, scaled to the
// output basis (per metre or whole wall), and what the wall listing prints.
// Each takes the engine's value groups (masonry/check_results.h) it keeps
// and adds gamma_M of the run and a flag word of the ROW_... bits below: the
// row fails; a moment of the row was corrected at the slab-wall node;
// compression, pad, buckling and shear rows also carry the design-situation
// bits (normal, accidental, seismic, design values; the last three are the
// kind-mask bits of wall/forces/load_factors.h).  Every table has room
// for WALL_RESULT_ROWS records.
enum {
    WALL_RESULT_ROWS = CHECK_ROWS,
    WALL_RESULT_TEXT = CHECK_TEXT,
    WALL_RESULT_LONG_TEXT = CHECK_LONG_TEXT,
};

enum {
    ROW_FAILED = 0x1,
    ROW_SITUATION_NORMAL = 0x2,
    ROW_SITUATION_ACCIDENTAL = 0x4,
    ROW_SITUATION_SEISMIC = 0x8,
    ROW_SITUATION_DESIGN_VALUES = 0x10,
    ROW_NODE_CORRECTED = 0x80000,
};

// Planned eccentricity (serviceability), table `sls_table`; forces scaled.
struct Wall_Sls_Row : Sls_Values, Sls_Utilisation {
    double limit_inplane;   // length used / 3 [m]
    double limit_perp;      // wall thickness / 3 [cm]
    int32_t flags;
};

// Compression with eccentricity (ultimate), table `compression_table`;
// forces, moments and resistances scaled.
struct Wall_Compression_Row : Compression_Values {
    double gamma_m;
    double corrected_m_inplane;   // the row's design moment at the node correction, scaled
    double corrected_m_perp;
    int32_t flags;
};

// Compression under the load pad, table `pad_table`.
struct Wall_Pad_Row : Compression_Values {
    double gamma_m;
    int32_t flags;
};

// Buckling, table `buckling_table`: the engine's buckling group without its
// two phi0 values.
struct Wall_Buckling_Row : Buckling_Values, Buckling_Resistances {
    double gamma_m;
    int32_t flags;
};

// Combined bending and buckling, table `combined_table`; its failure mark is
// that of the buckling row of the same number.
struct Wall_Combined_Row : Combined_Values {};

// Shear, table `shear_table`: the engine's shear group.
struct Wall_Shear_Row : Shear_Values {
    double gamma_m;
    int32_t flags;
};

// The five values of one partial-area block.
struct Wall_Area_Values {
    double bearing_load;    // F_1d [kN], scaled in the perpendicular block
    double sigma_1d;
    double area_alpha;
    double sigma_rd;
    double utilisation;
};

// Partial-area pressure, field `partial_area`: the vertical block (girder 1
// or the single bearing, then girder 2) and the block of the horizontal
// loads perpendicular to the wall.
struct Wall_Partial_Area {
    char text_1[WALL_RESULT_TEXT];
    char text_2[WALL_RESULT_TEXT];
    Wall_Area_Values girder[2];
    double gamma_m;
    int32_t flags;
    char perp_text[WALL_RESULT_TEXT];
    char perp_text_2[WALL_RESULT_TEXT];   // kept empty
    Wall_Area_Values perp;
    Wall_Area_Values perp_unused;         // kept 0
    double perp_gamma_m;
    int32_t perp_flags;
};

// Minimum load of a wind-loaded wall, field `min_load`.
struct Wall_Min_Load {
    char text[WALL_RESULT_LONG_TEXT];
    double bearing;         // slab bearing depth a used [m], unscaled
    double wind_pressure;   // design wind pressure used [kN/m2]
    double n;               // N_hm,Ed, scaled
    double limit;           // N_hm,Rd, scaled
    double utilisation;
    double gamma_m;
    int32_t flags;          // kept 0
};

// The search of the governing combination (wall/forces/governing_search.h)
// for one family of checks at one place of the wall, in the situation the
// model keeps: the worst combination the run allows, the worst listed row,
// and where the worst of both stands in the family's table.
enum {
    WALL_SEARCH_FAMILIES = 10,   // the Check_Family values of masonry/check_engine.h
    WALL_SEARCH_PLACES = 4,      // head, foot, mid-height, load pad
    WALL_COMBINATION_TEXT = 200,
};
struct Wall_Governing {
    int32_t searched;        // 1: the family was searched at the place
    int32_t failed;          // the worst row fails (a listed or the added one)
    double u;                // its utilisation, not capped at 1
    int32_t search_found;    // 1: the search found a combination worse than the listed rows
    double search_u;         // that combination's utilisation (else 0)
    int32_t search_failed;
    double listed_u;         // the worst listed row's
    int32_t listed_failed;
    int32_t row;             // the row of the family's table that holds the worst; -1 none
    int32_t added;           // 1: that row is the combination added behind the listed ones
    int32_t lead;            // the leading category of the combination's pass; -1 none
    uint32_t situation;      // the ROW_SITUATION_... bits of its design situation
    char text[WALL_COMBINATION_TEXT];   // the combination, "1.00 G Dachlast + 1.50 W Sog"
    double forces[5];        // the combination's N, My, Vy, Mx, Vx (as Extreme_Set orders them)
};

// Geometry of the wall's situation, written by the calculation (22 values).
struct Wall_Derived_Geometry {
    double calc_length;          // m
    double calc_thickness;       // d [cm]
    double calc_height;          // h [m]
    double head_slab_thickness;  // t_o [cm]
    double foot_slab_thickness;  // t_u [cm]
    double clear_height;         // h' [m]
    double span_left;            // m
    double span_right;           // m
    double span_cantilever;      // m
    double height_above;         // m
    double height_below;         // m
    double thickness_above;      // cm
    double thickness_below;      // cm
    double ec6_clear_height[3];  // m
    double ec6_span[3];          // m
    double head_bearing;         // cm
    double foot_bearing;         // cm
    double reduced_thickness;    // cm
};
static_assert(sizeof(Wall_Derived_Geometry) == WALL_DERIVED_VALUES * sizeof(double),
              "the derived geometry is 22 doubles");

struct Wall_Model {
    // --- Input: geometry ---
    int32_t norm_choice;              // 1 = EC 6 with national annex (22), else DIN 1053-100 (9)
    double storey_height[3];          // m: upper, middle, lower storey
    double wall_thickness[3][3];      // cm: [storey][wall line left, middle, right]
    double bearing_depth[3][2];       // cm: per storey at head, at foot
    double slab_thickness[4];         // cm: slab levels 0..3 from the top
    double span[3];                   // m: " Feld 1", " Feld 2", "Kragarm"
    double wall_length;               // m
    double slab_e_modulus;            // MN/m2
    int32_t slab_material;            // concrete class index (list type 6)
    int32_t situation;                // Wall_Situation 0..8
    int32_t support_kind;             // Support_Kind

    // --- Written by the calculation ---
    Wall_Derived_Geometry derived;
    char slab_load_label[WALL_SLAB_LABELS][WALL_SLAB_LABEL_SIZE];
    char slab_material_name[WALL_SLAB_MATERIAL_NAME];   // kept by the main screen
    int32_t level_index;              // storey of the wall: 0 upper, 1 middle, 2 lower
    int32_t slab_loads_reach_wall;    // written by the input check

    // --- Input: loads and options ---
    int32_t slab_load_count;
    Load_Row slab_loads[WALL_LOAD_ROWS];
    double slab_width;                // m, "Deckenbreite"
    int32_t head_load_count;
    Head_Load_Row head_loads[WALL_LOAD_ROWS];
    int32_t wind_on;
    int32_t wind_kind;                // Wall_Load_Kind
    int32_t wind_mode_transverse;     // 0 none, 1 wind tool, 2 typed
    int32_t wind_mode_longitudinal;
    double load_introduction_length;  // m, l_y of the horizontal loads
    double wind_pressure_longitudinal;   // kN/m
    double wind_suction_longitudinal;    // kN/m
    double wind_pressure_transverse;     // kN/m2
    double wind_suction_transverse;      // kN/m2
    Wall_Wind_Sets wind;              // the wind tool's side sets of this wall
    int32_t wall_weight_on;
    int32_t wall_weight_kind;
    int32_t slab_weight_on;
    int32_t slab_weight_kind;
    double wall_unit_weight;          // kN/m3
    double slab_unit_weight;          // kN/m3
    int32_t beam_kind;                // Wall_Beam_Kind
    int32_t beam_load_count;
    int32_t load_pad_on;
    Load_Row beam_loads[WALL_LOAD_ROWS];
    double beam_spacing;              // m, a_uz; up to 0.001 = one beam
    double beam_web_height;           // cm, h_uz or pad thickness
    double beam_width_1;              // cm, b_1
    double spread_angle;              // degrees
    double pad_fk;                    // N/mm2
    double beam_offset;               // cm, a_1 from the left wall end
    double beam_eccentricity;         // cm, e_uz
    double beam_width_2;              // cm, b_2
    int32_t perpendicular_on;
    int32_t perpendicular_count;
    Load_Row perpendicular_loads[WALL_LOAD_ROWS];
    int32_t parallel_on;
    int32_t parallel_count;
    Load_Row parallel_loads[WALL_LOAD_ROWS];
    int32_t lead_action;              // Wall_Action_Category; -1 every one in turn
    Masonry_Design_Options *options;  // owned
    int32_t derive_slab_bearing;      // 1: set by the reader of a file of version 13 or
                                      // older: the input check derives the options'
                                      // slab_full_bearing from the loads, then clears it
    Print_Control_Block print_control;

    // --- Results, written by the calculation and cleared by the input check ---
    uint32_t result_status;           // CHECK_... and RESULT_... bits
    uint32_t result_detail;           // DETAIL_... bits of the follow-up passes
    Masonry_Material material;
    Extreme_Record sls_extremes;
    Extreme_Record sls2_extremes;
    Extreme_Record uls_extremes;
    Extreme_Set sls_set;
    Extreme_Set sls2_set;
    Extreme_Set uls_set;
    uint32_t result_checks;           // REQUEST_... bits of the checks that ran
    double res_height_used;           // m
    double res_length_used;           // m
    double res_thickness;             // cm
    double res_area;                  // cm2
    double res_slenderness;
    double res_head_e_max;            // m
    double res_buckling_height;       // m
    double res_creep_phi;
    double res_creep_lambda_c;
    double res_e_init;                // m
    double res_plate_area;            // cm2
    double res_plate_area_2;          // cm2
    double res_plate_area_perp;       // cm2
    double pad_dispersion_width;      // cm
    double free_edge_length;          // cm
    double res_required_slenderness;
    double res_max_utilisation;       // set by the calculation, raised by the listing
    int32_t res_support_used;
    int32_t sls_table_count;
    int32_t compression_table_count;
    int32_t buckling_table_count;
    int32_t partial_area_mode;        // 0 none, 1 vertical, 2 horizontal
    int32_t shear_table_count;
    int32_t pad_table_count;
    int32_t min_load_row_count;
    Wall_Sls_Row sls_table[WALL_RESULT_ROWS];
    Wall_Compression_Row compression_table[WALL_RESULT_ROWS];
    Wall_Pad_Row pad_table[WALL_RESULT_ROWS];
    Wall_Buckling_Row buckling_table[WALL_RESULT_ROWS];
    Wall_Combined_Row combined_table[WALL_RESULT_ROWS];
    Wall_Shear_Row shear_table[WALL_RESULT_ROWS];
    Wall_Partial_Area partial_area;
    Wall_Min_Load min_load;
    char wind_text[WALL_WIND_TEXT];
    // The search of the governing combination, by family and place; and
    // the family and place whose row gives res_max_utilisation (-1 none).
    Wall_Governing governing[WALL_SEARCH_FAMILIES][WALL_SEARCH_PLACES];
    int32_t governing_family;
    int32_t governing_place;
};

// Bytes of the results block of *m: from result_status to the end of the
// record (the block is always the record's tail).  The row records are not
// standard-layout, so offsetof cannot name the start.
inline size_t Wall_Results_Bytes(const Wall_Model *m)
{
    return static_cast<size_t>(reinterpret_cast<const char *>(m + 1) -
                               reinterpret_cast<const char *>(&m->result_status));
}

// The wall of the run.  Zero until Init_Wall_Model (wall/forces/
// input_check.h) or the model reader fills it.
extern Wall_Model The_Wall_Model;

// The defaults of a new wall, options record and the wind tool's start sets
// included, without the input check and its corrections (Init_Wall_Model
// adds them).  The record must be zero or hold a valid options record and
// remark text of its own, which are released first; every field the
// defaults do not name becomes 0.
void Default_Wall_Model(Wall_Model *model);

// 1 when the support kind of The_Wall_Model is 0 (free-standing), else 0.
int Is_Free_Standing();

// Releases the options record and remark text of *model and zeroes it.
void Free_Wall_Model(Wall_Model *model);

// For tests: The_Wall_Model released and zeroed, as at program start.
void Reset_Wall_Model_Module();
