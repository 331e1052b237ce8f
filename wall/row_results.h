// Row-result records of the wall's design checks: what the calculation keeps
// in the Wall_Model of each family of checks after the check engine has run,
// scaled to the output basis (per metre or whole wall), and what the wall
// listing prints.  Records only; the passes that fill them belong to the
// calculation driver.  Every table of the model has room for
// WALL_RESULT_ROWS records.
//
// Flag words (`flags`): 0x1 the row fails; 0x80000 a moment of the row was
// corrected at the slab-wall node; compression, pad, buckling and shear rows
// also carry the design-situation bits 0x2 normal, 0x4 accidental, 0x8
// seismic, 0x10 design values.
#pragma once

#include <cstdint>

enum {
    WALL_RESULT_ROWS = 100,
    WALL_RESULT_TEXT = 100,       // texts of the row records
    WALL_RESULT_LONG_TEXT = 104,  // the combined and minimum-load texts
};

enum {
    ROW_FAILED = 0x1,
    ROW_SITUATION_NORMAL = 0x2,
    ROW_SITUATION_ACCIDENTAL = 0x4,
    ROW_SITUATION_SEISMIC = 0x8,
    ROW_SITUATION_DESIGN_VALUES = 0x10,
    ROW_NODE_CORRECTED = 0x80000,
};

// Planned eccentricity (serviceability), table `sls_table`.
struct Wall_Sls_Row {
    char perp_text[WALL_RESULT_TEXT];
    char inplane_text[WALL_RESULT_TEXT];
    double n_inplane;       // scaled
    double m_inplane;       // scaled
    double n_k;             // scaled
    double m_k;             // scaled
    double e_inplane;
    double e_perp;
    double u_inplane;
    double u_perp;
    double limit_inplane;   // length used / 3 [m]
    double limit_perp;      // wall thickness / 3 [cm]
    int32_t flags;
};

// Compression with eccentricity (ultimate), table `compression_table`.
struct Wall_Compression_Row {
    char perp_text[WALL_RESULT_TEXT];
    char inplane_text[WALL_RESULT_TEXT];
    char biaxial_text[WALL_RESULT_TEXT];
    double n_ed;            // scaled
    double m_inplane_ed;    // scaled
    double m_perp_ed;       // scaled
    double e_perp;
    double e_inplane;
    double phi_perp;
    double phi_inplane;
    double phi_biaxial;
    double nrd_perp;        // scaled
    double nrd_inplane;     // scaled
    double nrd_biaxial;     // scaled
    double u_perp;
    double u_inplane;
    double u_biaxial;
    double gamma_m;
    double corrected_m_inplane;   // moment before the node correction, scaled
    double corrected_m_perp;
    int32_t flags;
};

// Compression under the load pad, table `pad_table`.
struct Wall_Pad_Row {
    char perp_text[WALL_RESULT_TEXT];
    char inplane_text[WALL_RESULT_TEXT];
    char biaxial_text[WALL_RESULT_TEXT];
    double n_ed;
    double m_inplane_ed;
    double m_perp_ed;
    double e_perp;
    double e_inplane;
    double phi_perp;
    double phi_inplane;
    double phi_biaxial;
    double nrd_perp;
    double nrd_inplane;
    double nrd_biaxial;
    double u_perp;
    double u_inplane;
    double u_biaxial;
    double gamma_m;
    int32_t flags;
};

// Buckling, table `buckling_table`: the engine's buckling group without its
// two phi0 values, in the group's order.
struct Wall_Buckling_Row {
    char inplane_text[WALL_RESULT_TEXT];
    char perp_text[WALL_RESULT_TEXT];
    char biaxial_text[WALL_RESULT_TEXT];
    double n_ed;            // scaled
    double m_inplane;       // scaled
    double m_perp;          // scaled
    double em_inplane;
    double em_perp;
    double phim_inplane;
    double phim_perp;
    double phim_biaxial;
    double nrd_inplane;     // scaled
    double nrd_perp;        // scaled
    double nrd_biaxial;     // scaled
    double u_inplane;
    double u_perp;
    double u_biaxial;
    double gamma_m;
    int32_t flags;
};

// Combined bending and buckling, table `combined_table`; its failure mark is
// that of the buckling row of the same number.
struct Wall_Combined_Row {
    char text[WALL_RESULT_LONG_TEXT];
    double n_ed;            // scaled
    double m_inplane;       // scaled
    double m_perp;          // scaled
    double phi;
    double nrd;             // scaled
    double u;
};

// Shear, table `shear_table`: the engine's shear group in its order.
struct Wall_Shear_Row {
    char perp_text[WALL_RESULT_TEXT];
    char inplane_text[WALL_RESULT_TEXT];
    double n_ed;            // scaled (values 1-5)
    double m_inplane;
    double m_perp;
    double v_inplane;
    double v_perp;
    double e_perp;          // value 6
    double e_inplane;
    double ac_perp;         // value 8
    double ac_inplane;
    double alpha_s_perp;
    double alpha_s_inplane;
    double sigma_perp;
    double sigma_inplane;
    double fvd_perp;
    double fvd_inplane;
    double vrd_perp;        // scaled (values 16, 17)
    double vrd_inplane;
    double u_perp;          // value 18
    double u_inplane;       // value 19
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
