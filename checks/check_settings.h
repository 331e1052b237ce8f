// The model-wide settings of the design checks, Global_Check_Settings,
// with the values the framework starts with, and the host's feature flags
// Check_Feature_Flags.  Owns both records.
#pragma once

struct Check_Settings_Record {
    int snow_altitude;   // 1: building site above NN + 1000 m, else 0
    int din18800_rule;   // 4 DIN 18800, 1 DIN 1055-100
    int gamma_g_choice;  // 1 "1.35 / 1.00", 2 "1.10 / 0.90", 3 "1.05 / 0.95"
    double gamma_c_persistent, gamma_s_persistent;  // DIN 1045-1 material factors
    double gamma_c_accidental, gamma_s_accidental;
    double gamma_c_fatigue, gamma_s_fatigue;
    double gamma_c_earthquake, gamma_s_earthquake;
    int service_class;  // timber service class minus one
    int timber_gamma_m_standard;
    int timber_kmod_standard;
    int timber_reserve;  // stored and read back, not interpreted
    double gamma_m_persistent, gamma_m_earthquake, gamma_m_accidental;
    double k_def;
    double kmod[5];  // permanent, long, medium, short, very short
    int deflection_standard;
    double deflection_limits[6];
    int auto_rule_situations;  // bit set: 1 persistent, 2 accidental, 4 North German plain, 8 earthquake
};

extern Check_Settings_Record Global_Check_Settings;

// Bit set of the host's features (Check_Feature); starts at 31, every
// feature but the automatic rules.
enum Check_Feature {
    CHECK_FEATURE_SNOW = 1,              // snow altitude
    CHECK_FEATURE_DIN18800 = 2,          // DIN 18800 combination principle
    CHECK_FEATURE_CONCRETE = 4,          // DIN 1045-1 material factors
    CHECK_FEATURE_GAMMA_G = 8,           // DIN 1055-100 gamma_G choice
    CHECK_FEATURE_TIMBER = 16,           // service class and DIN 1052 values
    CHECK_FEATURE_AUTOMATIC_RULES = 32,  // automatic Eurocode rules
};
extern int Check_Feature_Flags;

// The start values of the record alone (Check_Feature_Flags is the host's).
Check_Settings_Record Start_Check_Settings();

// The start values of both (for a new model in the same run, and tests).
void Reset_Check_Settings();
