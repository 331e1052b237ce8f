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

def ec6_body(flag, factors):
    return " 1\n" + i(flag) + "\n" + "".join(f(x) for x in factors) + "\n"

def annex(flag_index, name, header, ec2, ec6):
    return ("NAD/Version 1\n\n" + " %d «%s» %d\n" % (flag_index, name, header)
            + "\n\n#EC2\n" + ec2_body(ec2) + "\n\n#EC6\n" + ec6)

data = sys.argv[1]
os.makedirs(os.path.join(data, "NAD"), exist_ok=True)
files = {
    "Standard.NAD": annex(19, "EC-Standardparameter", 0, standard_ec2(), ec6_body(0, [1.5, 1.5, 1.5, 1.0])),
    "Deutschland.NAD": annex(18, "Deutschland", 1, deutschland_ec2(), ec6_body(1, [1.5, 1.3, 1.2, 1.0])),
}
for name, text in files.items():
    with open(os.path.join(data, "NAD", name), "wb") as out:
        out.write(text.encode("cp437"))
