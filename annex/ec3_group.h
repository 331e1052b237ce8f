// EC 3 (steel) group of a national annex: partial factors and national
// choices of EN 1993-1-1 and -1-2 (the EC3-1 part) and of EN 1993-1-8,
// -1-5, -1-9 and -6 (the EC3-8 part).  Owns the records EC3_Record,
// EC3_1_Record, EC3_8_Record and the "#EC3" section body of the annex file,
// with the two layouts of the old annex store.
#pragma once

#include <cstdio>

struct EC3_1_Record {
    int version;               // block version, 5 current; 0 until a block was read
    double gamma_M0;           // EN 1993-1-1 6.1(1), persistent and transient
    double gamma_M1;
    double gamma_M2;
    double gamma_M0_acc;       // accidental situation
    double gamma_M1_acc;
    double gamma_M2_acc;
    int f_modification;        // 6.3.2.2(2): 1 = factor f applied to chi_LT
    double gamma_M_fi;         // EN 1993-1-2 2.3(1)
    double lambda_LT0;         // 6.3.2.3(1), equation (6.57)
    double beta;
    int f_given;               // 6.3.2.3(2): 1 = f typed in
    double f;
    int kc_from_table;         // 1 = kc from Table 6.6, 0 = typed in
    double kc;
    double e0_elastic[5];      // 5.3.2(3)b) denominators n of e0/L = 1/n, curves a0, a, b, c, d
    double e0_plastic[5];
};

struct EC3_8_Record {
    int version;               // block version, 4 current; 0 until a block was read
    double gamma_M3;           // EN 1993-1-8 2.2(2), slip, category C
    double gamma_M4;           // injection bolts
    double gamma_M5;           // hollow-section lattice joints
    double gamma_M6_ser;       // pins, serviceability
    double gamma_M7;           // preload of high-strength bolts
    double gamma_M3_ser;       // slip, category B, serviceability
    int shear_lag_note;        // EN 1993-1-5 3.3(1): note 2 or 3
    double eta;                // EN 1993-1-5 5.1(2)
    double gamma_Mf[4];        // EN 1993-1-9 3(7): damage tolerant low, safe life low, damage tolerant high, safe life high
    double gamma_M_ser;        // EN 1993-6 7.5(1)
};

struct EC3_Record {
    int header;  // annex header value; 0 after a reset
    EC3_1_Record part1;
    EC3_8_Record part8;
};

// Standard values (recommended values of the EN 1993 parts); versions 5 and
// 4; header 0.  Nothing for NULL.
void Reset_EC3_Params(EC3_Record* group);
void Reset_EC3_1_Params(EC3_1_Record* part);
void Reset_EC3_8_Params(EC3_8_Record* part);

// The German national values: header 1, gamma_M1 1.1, gamma_M2 accidental
// 1.15, f modification on, the German bow imperfections; the EC3-8 part
// equals the standard one.
void Preset_EC3_National_Params(EC3_Record* group);
void Preset_EC3_1_National_Params(EC3_1_Record* part);
void Preset_EC3_8_National_Params(EC3_8_Record* part);

// Stores the annex header value.
void Set_EC3_Header(EC3_Record* group, int value);

// Writes the "#EC3" section body (" EC3-1 Parameter", version 5 block,
// " EC3-8 Parameter", version 4 block).  The result of the last write,
// negative as soon as one failed; 0 and nothing written for NULL.
int Write_EC3_Params(FILE* stream, const EC3_Record* group);
int Write_EC3_1_Params(FILE* stream, const EC3_1_Record* part);
int Write_EC3_8_Params(FILE* stream, const EC3_8_Record* part);

// Reads one block at the stream position, by the version it begins with
// (a version above the current one reads as the current one and keeps its
// number; what a version lacks keeps the standard value).  0 when the block
// was read whole and in range (data/README.md), 1 when it failed; part is
// then unchanged.
int Read_EC3_1_Params(FILE* stream, EC3_1_Record* part);
int Read_EC3_8_Params(FILE* stream, EC3_8_Record* part);

// Reads the group.  Mode 1, the annex file's "#EC3" section: the body must
// be as the writer gives it (both key lines, both blocks whole, nothing
// behind the current versions).  Mode 0, one entry of the old store: the
// key lines are looked for up to the next "#NAD" line; an entry without
// the EC 3 keys leaves the standard values, which is no damage.  1 and
// group filled (header, standard values for what was not read) when read;
// 0 with group unchanged for a damaged body and a NULL argument.
int Read_EC3_Params(FILE* stream, EC3_Record* group, int mode);

// 1 when the groups differ: headers, or a part that differs (a part of
// version below 2 (EC3-1) or 0 (EC3-8) compares equal); reals within
// 0.0001.
int Compare_EC3_Params(const EC3_Record* a, const EC3_Record* b);
int Compare_EC3_1_Params(const EC3_1_Record* a, const EC3_1_Record* b);
int Compare_EC3_8_Params(const EC3_8_Record* a, const EC3_8_Record* b);

// Copies both parts without header and versions; nothing for NULL.
void Copy_EC3_Params(EC3_Record* dst, const EC3_Record* src);
void Copy_EC3_1_Params(EC3_1_Record* dst, const EC3_1_Record* src);
void Copy_EC3_8_Params(EC3_8_Record* dst, const EC3_8_Record* src);
