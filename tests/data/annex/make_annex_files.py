#!/usr/bin/env python3
"""Writes the installation's annex files data/NAD/Standard.NAD and
data/NAD/Deutschland.NAD in the annex file format (code page 437).

The values are chosen and documented in data/README.md; rerun this script
after changing them.  Usage: make_annex_files.py <data folder>"""
import sys, os

def f(x): return " %f" % x
def i(x): return " %d" % x

def standard_ec2():
    g = dict(
        c_min_dur=[0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5], dcg=[0]*12,
        gamma_c=[1.5, 1.5, 1.5, 1.2], gamma_s=[1.15, 1.15, 1.15, 1.0],
        gamma_c_bridge=[1.5, 1.5, 1.5, 1.2], gamma_s_bridge=[1.15, 1.15, 1.15, 1.0],
        gamma_c_ser=1.0, gamma_s_ser=1.0, dc_dev=1.0, dc_st=0.0, dc_add=0.0,
        alpha_cc=1.0, alpha_ct=1.0, alpha_cc_pl=0.8, alpha_ct_pl=0.8, alpha_lcc=0.85, alpha_lct=0.85,
        gamma_cE=1.2, as_min_beams=0.26, as_min_columns=0.1, as_vmin_walls=0.002,
        as_min_beams_lower=0.0013, as_min_columns_lower=0.002,
        k1=0.44, k2=1.25, k3=0.54, k4=1.25, k5=0.7, k6=0.8, further=0.7,
        c_rd_c=0.18, nu_min=0.0525, k1_shear=0.15, nu=0.6, nu_t=0.6, cl_rd_c=0.15, nul_min=0.042,
        kl1=0.15, nu_l=0.5, nu_l_t=0.5, cot_min=1.0, cot_max=2.5, nu1=0.6, nu1_l=0.5, alpha_cw=1.0,
        k_flange=0.4, c_joint=[0.5, 0.4, 0.2, 0.05], mu_joint=[0.9, 0.7, 0.6, 0.5], nu_joint=[0.6]*4,
        rho_w_min=0.08, cot_f_t=1.0, cot_f_c=1.2, k_p=1.5, k3_crack=3.4, k4_crack=0.425,
        k1_fat=0.85, gamma_F_fat=1.0, K=[1.0, 1.3, 1.5, 1.2, 0.4], k1_bar=1.0, beta1=0.15, beta2=0.25,
        theta0=200.0, gamma_M_fi=1.0, lambda_c_factor=0.5, k_fire=1.1, km_fire=0.95, lambda_lim=10.78,
        bridge=[0.85, 1.0, 0.18, 0.0525, 0.15, 1.0, 2.5, 1.0, 0.6, 0.85, 0.1, 0.002],
        stress=[0.6, 0.45, 0.8, 1.0, 0.65], r=[1.05, 0.95, 1.1, 0.9],  # sup imm, inf imm, sup bonded, inf bonded
        mode_k2=2, mode_k4=2, mode_as_min_beams=2, mode_nu_min=2, mode_nu=2, mode_nul_min=2, mode_nu_l=2,
        mode_nu1=2, mode_rho=2, mode_nu1_l=2, mode_as_min_columns=2, mode_as_vmin_walls=2,
        mode_lambda_c=1, fire_steel_class=0, high_strength_class=1, mode_lambda_lim=2,
        bridge_modes=[2, 2, 2], reserved1=0.0, reserved2=0.0, selector=0, header=0)
    return g

def deutschland_ec2():
    g = standard_ec2()
    g.update(
        c_min_dur=[0, 0, 1, 2, 2, 2.5, 4, 4, 4, 4, 4, 4],
        dcg=[0, 0, 0, 0, 0, 0, 1, 0.5, 0, 1, 0.5, 0],
        gamma_c=[1.5, 1.5, 1.5, 1.3], gamma_c_bridge=[1.5, 1.5, 1.5, 1.3],
        dc_dev=1.5, alpha_cc=0.85, alpha_ct=1.0, alpha_cc_pl=0.7, alpha_ct_pl=0.7,
        alpha_lcc=0.75, alpha_lct=0.85, gamma_cE=1.5,
        as_min_beams=1.0, as_min_columns=0.15, as_vmin_walls=0.0015,
        as_min_beams_lower=0.0, as_min_columns_lower=0.0,
        k1=0.64, k2=0.8, k3=0.72, k4=0.8, k5=0.7, k6=0.85, further=0.8,
        c_rd_c=0.15, nu_min=0.0525, k1_shear=0.12, nu=0.675, nu_t=0.525, mode_nu=1,
        cl_rd_c=0.15, nul_min=0.042, kl1=0.12, nu_l=0.75, nu_l_t=0.75,
        cot_min=0.5773503, cot_max=3.0, nu1=0.75, nu1_l=0.75, k_flange=0.0,
        c_joint=[0.5, 0.4, 0.2, 0.0], mu_joint=[0.9, 0.7, 0.6, 0.5], nu_joint=[0.7, 0.5, 0.2, 0.0],
        rho_w_min=0.16, k_p=1.0, k3_crack=0.0, k4_crack=5.0 / 18.0, k1_fat=1.0,
        beta1=0.25, lambda_c_factor=0.0, k_fire=1.0, km_fire=1.0, lambda_lim=16.0,
        bridge=[0.85, 1.0, 0.15, 0.0525, 0.12, 1.0, 1.75, 1.0, 0.75, 1.0, 0.15, 0.003],
        bridge_modes=[2, 2, 1], mode_k2=1, mode_k4=1, header=1)
    return g

def ec2_body(g):
    L = []
    L.append("".join(i(g[k]) for k in ["mode_k2", "mode_k4", "mode_as_min_beams", "mode_nu_min", "mode_nu",
                                        "mode_nul_min", "mode_nu_l", "mode_nu1", "mode_rho"])
             + "".join(f(g[k]) for k in ["dc_dev", "dc_st", "dc_add", "gamma_F_fat", "alpha_ct"]))
    L.append("".join(f(g[k]) for k in ["as_min_beams", "rho_w_min", "cot_f_t", "cot_f_c", "k1", "k2", "k3", "k4"]))
    L.append("".join(f(g[k]) for k in ["k5", "k6", "nu_t", "c_rd_c", "nu_min", "k1_shear", "nu", "cl_rd_c",
                                        "nul_min", "kl1"]))
    L.append("".join(f(g[k]) for k in ["nu_l", "cot_min", "cot_max", "reserved2", "nu1", "alpha_cw", "k_flange",
                                        "k1_fat", "k3_crack", "k4_crack"]))
    L.append("".join(f(g["c_joint"][j]) + f(g["mu_joint"][j]) for j in range(4)))
    L.append("".join(f(x) for x in g["c_min_dur"]))
    L.append("".join(f(x) for x in g["dcg"]))
    L.append(i(20))
    L.append(i(g["mode_nu1_l"]) + f(g["nu1_l"]) + f(g["reserved1"]))
    L.append(i(g["mode_as_min_columns"]) + f(g["as_min_columns"]) + i(g["mode_as_vmin_walls"]) + f(g["as_vmin_walls"]))
    L.append(i(g["mode_lambda_c"]) + f(g["lambda_c_factor"]) + i(g["fire_steel_class"]))
    L.append("".join(f(x) for x in g["K"]))
    L.append(f(g["alpha_cc"]) + f(g["alpha_cc_pl"]) + f(g["alpha_ct_pl"]))
    L.append(f(g["k_p"]))
    L.append("".join(f(g[k]) for k in ["beta1", "nu_l_t", "k1_bar", "beta2", "gamma_c_ser", "gamma_s_ser",
                                        "as_min_columns_lower", "as_min_beams_lower"]))
    L.append("".join(f(g["gamma_c"][j]) + f(g["gamma_s"][j]) for j in range(4)))
    L.append(i(g["selector"]) + i(g["header"]))
    L.append("".join(f(x) for x in g["nu_joint"]))
    L.append(f(g["alpha_lcc"]) + f(g["alpha_lct"]))
    L.append(i(g["high_strength_class"]) + f(g["k_fire"]))
    L.append(f(g["gamma_cE"]))
    L.append(f(g["km_fire"]))
    L.append(i(g["mode_lambda_lim"]) + f(g["lambda_lim"]))
    L.append(f(g["further"]))
    L.append("".join(f(x) for x in g["bridge"]))
    L.append("".join(i(x) for x in g["bridge_modes"]))
    s = g["stress"]
    L.append(" %f  %f  %f  %f %f" % tuple(s))
    L.append("".join(f(g["gamma_c_bridge"][j]) + f(g["gamma_s_bridge"][j]) for j in range(4)))
    L.append("".join(f(x) for x in g["r"]))
    L.append(f(g["theta0"]) + f(g["gamma_M_fi"]))
    return "".join(l + "\n" for l in L)


# --- EC 0 (EN 1990): the program's standard rows (annex/ec0_group.cpp) -----
kBuildingRows = [
    [1.35, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0],
    [1.5, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0],
    [1.35, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0],
    [1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0],
    [1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0],
    [0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0],
    [0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0],
]
kCategoryRows = [
    [0.7, 0.5, 0.3, 0.3],
    [0.7, 0.7, 0.6, 0.6],
    [1.0, 0.9, 0.8, 0.8],
    [0.7, 0.7, 0.6, 0.6],
    [0.7, 0.5, 0.3, 0.3],
    [0.0, 0.0, 0.0, 0.0],
    [0.5, 0.2, 0.0, 0.5],
    [0.7, 0.5, 0.2, 0.5],
    [0.6, 0.2, 0.0, 0.0],
    [0.6, 0.5, 0.0, 0.0],
    [1.0, 1.0, 1.0, 1.0],
    [0.8, 0.7, 0.5, 0.5],
]
kBridgeRows = [
    [1.35, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0],
    [1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0],
    [1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0],
    [1.2, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0],
    [1.2, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0],
    [1.35, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0],
    [1.5, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0],
    [1.5, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0],
    [1.45, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0],
    [1.2, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0],
    [1.5, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0],
    [1.5, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0],
    [1.5, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0],
    [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
    [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
]
kRoadRows = [
    [0.75, 0.75, 0.0],
    [0.4, 0.4, 0.0],
    [0.4, 0.4, 0.0],
    [0.0, 0.75, 0.0],
    [0.0, 0.0, 0.0],
    [0.0, 0.4, 0.0],
    [0.0, 0.0, 0.0],
    [0.0, 0.0, 0.0],
    [0.6, 0.2, 0.0],
    [0.8, 0.0, 0.0],
    [1.0, 0.0, 0.0],
    [0.6, 0.6, 0.5],
    [0.8, 0.0, 0.0],
    [1.0, 0.0, 1.0],
]
kFootRows = [
    [0.4, 0.4, 0.0],
    [0.0, 0.0, 0.0],
    [0.0, 0.0, 0.0],
    [0.3, 0.2, 0.0],
    [0.6, 0.6, 0.5],
    [0.8, 0.0, 0.0],
    [1.0, 0.0, 1.0],
]
kRailRows = [
    [0.8, -0.1, 0.0],
    [0.8, -0.1, 0.0],
    [0.0, 1.0, 0.0],
    [1.0, 0.0, 0.0],
    [1.0, 1.0, 0.0],
    [1.0, 0.8, 0.0],
    [0.8, 0.5, 0.0],
    [1.0, 1.0, 0.0],
    [0.8, -0.2, 0.0],
    [0.8, 0.5, 0.0],
    [0.8, 0.8, 0.0],
    [0.8, 0.8, 0.0],
    [0.8, 0.8, 0.0],
    [0.8, 0.8, 0.0],
    [0.8, 0.8, 0.0],
    [0.8, 0.8, 0.0],
    [0.8, 0.8, 0.0],
    [0.8, 0.7, 0.0],
    [0.8, 0.7, 0.0],
    [0.8, 0.7, 0.0],
    [0.8, 0.7, 0.0],
    [0.8, 0.7, 0.0],
    [0.8, 0.7, 0.0],
    [0.8, 0.6, 0.0],
    [0.8, 0.5, 0.0],
    [0.8, 0.5, 0.0],
    [0.75, 0.5, 0.0],
    [1.0, 0.0, 0.0],
    [0.6, 0.6, 0.5],
    [0.8, 0.0, 0.0],
    [1.0, 0.0, 1.0],
]

kRailA = [0.8, 0.7, 0.6]

def ec0_values(road_traffic_gamma=None):
    """The 383 values in record order; road_traffic_gamma replaces the
    persistent upper factor of the bridge rows road and pedestrian traffic."""
    v = [0.0] * 383
    for s in range(4):
        for k, row in enumerate(kBuildingRows):
            v[14 * s + 2 * k] = row[2 * s]; v[14 * s + 2 * k + 1] = row[2 * s + 1]
        for k, row in enumerate(kBridgeRows):
            v[104 + 30 * s + 2 * k] = row[2 * s]; v[104 + 30 * s + 2 * k + 1] = row[2 * s + 1]
    for c, row in enumerate(kCategoryRows):
        for j in range(4): v[56 + 4 * c + j] = row[j]
    at = 224
    for rows in (kRoadRows, kFootRows, kRailRows):
        for row in rows:
            v[at:at + 3] = row; at += 3
    v[380:383] = kRailA
    if road_traffic_gamma is not None:
        v[104 + 2 * 6] = road_traffic_gamma
        v[104 + 2 * 7] = road_traffic_gamma
    return v

def t2(x): return " %.2f" % x

def ec0_body(v):
    L = [t2(v[k]) + t2(v[k + 1]) for k in range(0, 56, 2)]
    L += ["".join(t2(v[56 + 4 * c + j]) for j in range(3)) for c in range(12)]
    L.append(i(5))
    L += [t2(v[k]) + t2(v[k + 1]) for k in range(104, 224, 2)]
    L += [t2(v[k]) + t2(v[k + 1]) + t2(v[k + 2]) for k in range(224, 383, 3)]
    L.append("".join(t2(v[56 + 4 * c + 3]) for c in range(12)))
    return "".join(l + "\n" for l in L)

# --- EC 3 (EN 1993): EC3-1 and EC3-8 blocks (annex/ec3_group.cpp) ---------
def ec3_body(national):
    if national:  # German annex: gamma_M1 1.1, accidental gamma_M2 1.15, f applied, Table NA.1
        p1 = [1.0, 1.1, 1.25, 1.0, 1.0, 1.15]; fmod = 1; e0 = [600, 550, 350, 250, 150] * 2
    else:
        p1 = [1.0, 1.0, 1.25, 1.0, 1.0, 1.25]; fmod = 0; e0 = [350, 300, 250, 200, 150, 300, 250, 200, 150, 100]
    L = [" EC3-1 Parameter",
         i(5) + "".join(f(x) for x in p1) + i(fmod) + f(1.0),
         f(0.4) + f(0.75) + i(0) + f(1.0) + i(1) + f(1.0),
         "".join(f(x) for x in e0),
         " EC3-8 Parameter",
         i(4) + "".join(f(x) for x in [1.25, 1.0, 1.0, 1.0, 1.1, 1.1]),
         i(3) + f(1.2),
         "".join(f(x) for x in [1.0, 1.15, 1.15, 1.35]),
         f(1.0)]
    return "".join(l + "\n" for l in L)

# --- EC 5 (EN 1995-1-1): body version 17 (annex/ec5_group.cpp) ------------
def ec5_body(national):
    h = 1 if national else 0
    sw = 1 if national else 0          # the German annex's tables and rules
    kcr_mode = 2 if national else 1    # 6.1.7(2): German rule kcr = 2.0 / f_v,k
    wnet = 2 if national else 1        # 7.2: German annex NA.A1, quasi-permanent
    kshape = (0.05, 1.3) if national else (0.15, 2.0)
    g_solid, g_glulam, g_acc = 1.3, 1.3, 1.0
    kmod = [[0.6, 0.6, 0.5], [0.7, 0.7, 0.55], [0.8, 0.8, 0.65], [0.9, 0.9, 0.7], [1.1, 1.1, 0.9]]
    L = [i(17), i(h), i(sw),
         i(1 if kcr_mode == 0 else 0) + f(0.67) + f(0.67) + f(1.0),
         i(sw),
         "".join(f(x) for x in [g_solid, g_glulam, 1.2, 1.3, 1.3, 1.3]),
         "".join(f(x) for x in [1.3, 1.3, 1.3, 1.25, g_acc]),
         f(1.3) + f(1.3),
         i(sw), i(sw), i(sw), i(0) + i(0),
         i(0) + t2(g_solid) + t2(g_glulam) + t2(g_acc)]
    for s in range(3):
        L.append("".join(t2(kmod[d][s]) for d in range(5)))
    L.append(t2(0.6) + t2(0.8) + t2(2.0))
    L.append("".join(" %.0f" % x for x in [300, 200, 300, 150, 100, 150]) + i(kcr_mode) + t2(0.67) + t2(1.0)
             + i(wnet) + i(1) + t2(1.0))
    L += [i(sw) + "  "] * 4
    L.append(f(kshape[0]) + f(kshape[1]) + f(1.0))
    L.append(f(1.3) + " ")
    return "".join(l + "\n" for l in L)

# --- EC 9 (EN 1999-1-1): body version 4 (annex/ec9_group.cpp) -------------
def ec9_body(header):
    return (i(4) + "\n" + i(header) + "\n"
            + "".join(f(x) for x in [1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0]) + "\n" + f(1.2) + "\n")

def ec6_body(flag, factors):
    return " 1\n" + i(flag) + "\n" + "".join(f(x) for x in factors) + "\n"

def annex(flag_index, name, header, ec0, ec2, ec3, ec5, ec6, ec9):
    return ("NAD/Version 1\n\n" + " %d «%s» %d\n" % (flag_index, name, header)
            + "\n\n#EC0\n" + ec0 + "\n\n#EC2\n" + ec2_body(ec2) + "\n\n#EC3\n" + ec3
            + "\n\n#EC5\n" + ec5 + "\n\n#EC6\n" + ec6 + "\n\n#EC9\n" + ec9)

data = sys.argv[1]
os.makedirs(os.path.join(data, "NAD"), exist_ok=True)
files = {
    "Standard.NAD": annex(19, "EC-Standardparameter", 0, ec0_body(ec0_values()), standard_ec2(), ec3_body(False),
                          ec5_body(False), ec6_body(0, [1.5, 1.5, 1.5, 1.0]), ec9_body(0)),
    # German annex to EN 1990/A1 Table NA.A2.4(B): road and pedestrian traffic 1.35.
    "Deutschland.NAD": annex(18, "Deutschland", 1, ec0_body(ec0_values(1.35)), deutschland_ec2(), ec3_body(True),
                             ec5_body(True), ec6_body(1, [1.5, 1.3, 1.2, 1.0]), ec9_body(1)),
}
for name, text in files.items():
    with open(os.path.join(data, "NAD", name), "wb") as out:
        out.write(text.encode("cp437"))
