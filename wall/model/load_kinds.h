// The action kinds and categories of the wall's loads, as the model stores
// them in its load rows, its wind and its two self-weights; the factors that
// belong to them are the calculation's (wall/forces/load_factors.h).
#pragma once

// Wall_Load_Kind: the action kind of a load row, of the wind and of the two
// self-weights.
enum {
    LOAD_KIND_DESIGN = 0,       // a given design value
    LOAD_KIND_SEPARATOR = 1,    // the separator line of the kind list: no load
    LOAD_KIND_PERMANENT = 2,
    LOAD_KIND_VARIABLE = 3,     // with a Wall_Action_Category
    LOAD_KIND_ACCIDENTAL = 4,
    LOAD_KIND_SEISMIC = 5,
    LOAD_KIND_COUNT = 6,
};

// Wall_Action_Category 0..7; 3 and 6 carry no action, 7 is the wind.
enum {
    ACTION_CATEGORIES = 8,
    CATEGORY_WIND = 7,
    // A pass without a leading variable action: no category compares equal,
    // every variable load is accompanying.
    LEAD_NONE = -1,
};
