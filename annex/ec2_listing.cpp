// EC 2 block of the annex listing: the chosen concrete parameters of the
// active annex as clause tables for EN 1992-1-1, EN 1992-1-2 and EN 1992-2,
// with the rows of the EC 2 row flags (annex/ec2_rule_flags.h).  A value
// with a value mode is listed as a constant (mode 1) or as the coefficient
// of the standard's function (any other mode); a German-annex group lists
// "s. NA-DE" where the function is the annex's own.
#include "annex/ec2_listing.h"

#include "annex/active_annex.h"
#include "annex/annex_listing.h"
#include "annex/ec2_rule_flags.h"
#include "common/output.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

namespace {

// Norm codes (annex/standards.h).
enum { CODE_BUILDINGS = 4, CODE_FIRE = 10, CODE_BRIDGES = 21 };

bool F(int flag) { return EC2_Rule_Flags[flag] != 0; }
bool Constant(int mode) { return mode == EC2_MODE_CONSTANT; }

// EN 1992-1-1 / EN 1992-2 9.5.2(2): minimum reinforcement of columns, with
// its lower bound when one is set.
void Column_Minimum(FILE *l, int mode, double value, double lower)
{
    if (Constant(mode))
        File_Printf(l, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        ", value);
    else
        File_Printf(l, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r", value);
    if (lower > 0.0001)
        File_Printf(l, "\n                     ≥ %-5.3lf A╬\\c╬r     ", lower);
    File_Printf(l, "        Mindestbewehrung für Stützen [cm²]\n");
}

// 6.2.2(1) / 6.2.2(101): nu_min as a constant or as x / gamma_c k^3/2 fck^1/2.
void Nu_Min_Line(FILE *l, int mode, double value)
{
    if (Constant(mode))
        File_Printf(l, "              ╟╬\\min╬r = %-5.3lf                  \n", value);
    else
        File_Printf(l, "              ╟╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n", value);
}

// The start of a strength reduction line "nu = x(1 - fck/250)" or the
// constant; the caller's text follows on the same line.
void Nu_Line(FILE *l, const char *head, int mode, double value)
{
    if (Constant(mode))
        File_Printf(l, "%s = %-5.3lf                    ", head, value);
    else
        File_Printf(l, "%s = %-5.3lf(1 - f╬\\ck╬r/250)       ", head, value);
}

// 11.6.1(2): nu_l = x eta_1 (1 - flck/250) or the constant.
void Nu_L_Line(FILE *l, const char *head, int mode, double value, const char *text)
{
    if (Constant(mode))
        File_Printf(l, "%s = %-5.3lf ┴╬\\1╬r                 %s\n", head, value, text);
    else
        File_Printf(l, "%s = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  %s\n", head, value, text);
}

void Partial_Factors(FILE *l, const EC2_Record *g)
{
    // A bridge application (flag 1 cleared) lists the bridge factors.
    const double *gc = F(1) ? g->gamma_c : g->gamma_c_bridge;
    const double *gs = F(1) ? g->gamma_s : g->gamma_s_bridge;
    File_Printf(l, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n");
    const char *const situations[4] = {"ständige und vorübergehende Bemessungssituation",
                                       "Bemessungssituation für Ermüdung", "Bemessungssituation für Erdbeben",
                                       "außergewöhnliche Bemessungssituation"};
    for (int i = 0; i < 4; ++i) {
        if (i > 0 && !F(31))
            break;
        File_Printf(l, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        %s\n", gc[i], gs[i], situations[i]);
    }
    File_Printf(l, " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n",
                g->gamma_c_ser, g->gamma_s_ser);
    if (F(0)) {
        File_Printf(l, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
        File_Printf(l, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n",
                    g->r_sup_immediate, g->r_inf_immediate);
        File_Printf(l, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n",
                    g->r_sup_bonded, g->r_inf_bonded);
    }
}

void Concrete_Cover(FILE *l, const EC2_Record *g)
{
    File_Printf(l,
                " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n");
    for (int i = 0; i < 12; ++i) {
        const char *head = i == 1 ? " 4.4.1.2(6)   " : "              ";
        const char *text = i == 0   ? "Expositionsklasse C╬\\min,dur╬r [cm]"
                           : i == 1 ? "Mindestbetondeckung: additives Sicherheitselement úc╬\\dur,└╬r [cm]"
                                    : "";
        File_Printf(l, "%s%5s      %-5.2lf     %-5.2lf    %s\n", head, g->exposure_names[i], g->c_min_dur[i],
                    g->delta_c_dur_gamma[i], text);
    }
    File_Printf(
        l,
        " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n",
        g->delta_c_dur_st);
    File_Printf(
        l,
        " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n",
        g->delta_c_dur_add);
    File_Printf(l, " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n",
                g->delta_c_dev);
}

void Redistribution(FILE *l, const EC2_Record *g)
{
    File_Printf(
        l, " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n",
        g->k1);
    if (Constant(g->mode_k2))
        File_Printf(l, "              k╬\\2╬r = %-5.2lf                    ", g->k2);
    else
        File_Printf(l, "              k╬\\2╬r = %-5.2lf(0.6+0.0014/╛╬\\cu2╬r)   ", g->k2);
    File_Printf(l, "            Umlagerungsverhältnisses\n");
    File_Printf(l, "              k╬\\3╬r = %-5.2lf                                \n", g->k3);
    if (Constant(g->mode_k4))
        File_Printf(l, "              k╬\\4╬r = %-5.2lf                    ", g->k4);
    else
        File_Printf(l, "              k╬\\4╬r = %-5.2lf(0.6+0.0014/╛╬\\cu2╬r)   ", g->k4);
    File_Printf(l, "            \n");
    File_Printf(l, "              k╬\\5╬r = %-5.2lf                                \n", g->k5);
    File_Printf(l, "              k╬\\6╬r = %-5.2lf                                \n", g->k6);
}

// 6.2.2(1) / 6.2.2(101): the shear resistance without shear reinforcement.
void Resistance(FILE *l, const char *clause, double c_rd_c, int mode_nu_min, double nu_min, double k1)
{
    File_Printf(l, "%sC╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                clause, c_rd_c);
    Nu_Min_Line(l, mode_nu_min, nu_min);
    File_Printf(l, "              k╬\\1╬r = %-5.2lf                    \n", k1);
}

// 6.2.3(2) and (3) / 6.2.3(2) and (103): strut inclination and the maximum
// shear resistance.
void Struts(FILE *l, const char *clause_cw, double cot_min, double cot_max, double alpha_cw, int mode_nu1, double nu1)
{
    File_Printf(l, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n", cot_min);
    File_Printf(l, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n", cot_max);
    File_Printf(
        l, "%sα╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n",
        clause_cw, alpha_cw);
    Nu_Line(l, "              ╟╬\\1╬r", mode_nu1, nu1);
    File_Printf(l, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n");
}

// 6.8.7(1) / 6.8.7(101): the fatigue factor of concrete.
void Fatigue_Factor(FILE *l, const char *clause, double k1)
{
    File_Printf(
        l, "%sk╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n",
        clause, k1);
    File_Printf(l, "                                                      Betons\n");
}

// The opening of the EN 1992-1-2 and EN 1992-2 tables: the active group
// when the family flag is set, after space, title, margin and table head;
// NULL otherwise, with nothing written.
const EC2_Record *Open_Part_Table(FILE *l, int flag, unsigned int norm_code)
{
    const EC2_Record *g = Get_EC2_Params();
    if (!l || !g || !F(flag))
        return nullptr;
    RBL_reserveSpaceCM(l, 4.0f);
    List_NAD_Table_Title(l, norm_code, 0);
    RBL_setMarginsCM(l, 1, 0.0f, 0.0f);
    List_NAD_Value_Table_Head(l);
    return g;
}

void Shear(FILE *l, const EC2_Record *g)
{
    if (F(1))
        Resistance(l, " 6.2.2(1)     ", g->c_rd_c, g->mode_nu_min, g->nu_min, g->k1_shear);
    Nu_Line(l, " 6.2.2(6)     ╟╬\\V╬r", g->mode_nu, g->nu);
    File_Printf(l, "Festigkeitsabminderungsbeiwert für Querkraft\n");
}

void Flanges_And_Joints(FILE *l, const EC2_Record *g)
{
    if (F(16)) {
        File_Printf(l,
                    " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n",
                    g->cot_theta_f_tension);
        File_Printf(
            l, "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n",
            g->cot_theta_f_compression);
        File_Printf(
            l,
            " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n",
            g->k_flange);
        File_Printf(l, "                                                        Anschlussbewehrung\n");
    }
    if (F(15)) {
        File_Printf(l,
                    " 6.2.5(1)     c = %-4.2lf, ╞ = %-4.2lf, ╟ = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n",
                    g->c_joint[0], g->mu_joint[0], g->nu_joint[0], g->surface_names[0]);
        for (int i = 1; i < 4; ++i)
            File_Printf(l, "              c = %-4.2lf, ╞ = %-4.2lf, ╟ = %-4.2lf         %se Fugen\n", g->c_joint[i],
                        g->mu_joint[i], g->nu_joint[i], g->surface_names[i]);
    }
}

void Fatigue_Cracks_Deflection(FILE *l, const EC2_Record *g)
{
    if (F(14)) {
        File_Printf(
            l, " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n",
            g->gamma_F_fat);
        if (F(1))
            Fatigue_Factor(l, " 6.8.7(1)     ", g->k1_fatigue);
    }
    if (F(13)) {
        File_Printf(
            l,
            " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n",
            g->k3_crack);
        File_Printf(l, "                                                   abgeschlossenem Rissbild\n");
        File_Printf(
            l,
            "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n",
            g->k4_crack);
        File_Printf(l, "                                                   abgeschlossenem Rissbild\n");
    }
    if (F(12)) {
        const char *const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
        const char *const texts[5] = {"          Verformungen ohne direkte Berechnung (Biegeschlankheit):",
                                      "          Beiwert zur Berücksichtigung des statischen Systems", "", "", ""};
        for (int i = 0; i < 5; ++i)
            File_Printf(l, "%sK╬\\%-11.11s╬r = %-5.2lf%s\n", i == 0 ? " 7.4.2(2)     " : "              ", systems[i],
                        g->K_system[i], texts[i]);
    }
    if (F(11)) {
        File_Printf(
            l,
            " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand zwischen\n",
            g->k1_bar_spacing);
        File_Printf(
            l, "                                                          parallelen Betonstählen oder Stahllagen\n");
    }
}

void Detailing(FILE *l, const EC2_Record *g, bool national)
{
    if (F(10)) {
        if (Constant(g->mode_as_min_beams))
            File_Printf(l, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ", g->as_min_beams);
        else if (!national) {
            File_Printf(l, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n", g->as_min_beams);
            // The lower bound is the group's own (0.0013 in the standard set).
            File_Printf(l, "                     ≥ %6.4lf b╬\\t╬r d          ", g->as_min_beams_lower);
        } else
            File_Printf(l, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ");
        File_Printf(l, "Mindestbewehrung für Balken und Platten [cm²]\n");
    }
    if (F(9)) {
        File_Printf(
            l, " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n",
            g->beta1);
        File_Printf(l, "                                            Anteil des größten Feldmoments am Stützmoment\n");
    }
    if (F(8)) {
        File_Printf(
            l,
            " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n",
            g->beta2);
        File_Printf(
            l,
            "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n");
    }
    if (F(7)) {
        if (Constant(g->mode_rho_w_min))
            File_Printf(l, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                ", g->rho_w_min);
        else if (!national)
            File_Printf(l, " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   ", g->rho_w_min);
        else
            File_Printf(l, " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               ");
        File_Printf(l, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    if (F(6) && F(1))
        Column_Minimum(l, g->mode_as_min_columns, g->as_min_columns, g->as_min_columns_lower);
    if (F(5)) {
        if (Constant(g->mode_as_vmin_walls))
            File_Printf(l, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               ", g->as_vmin_walls);
        else if (!national)
            File_Printf(l, " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            ", g->as_vmin_walls);
        else
            File_Printf(l, " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              ");
        File_Printf(l, "Vertikale Mindestbewehrung für Wände [cm²]\n");
    }
}

void Lightweight_And_Plain(FILE *l, const EC2_Record *g, bool national)
{
    if (F(28)) {
        File_Printf(
            l,
            " 11.3.5(1)    α╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n",
            g->alpha_lcc);
        File_Printf(
            l,
            " 11.3.5(2)    α╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n",
            g->alpha_lct);
    }
    if (F(17)) {
        File_Printf(
            l,
            " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
            g->cl_rd_c);
        if (Constant(g->mode_nul_min))
            File_Printf(l, "              ╟╬\\l,min╬r = %-5.3lf                ", g->nul_min);
        else
            File_Printf(l, "              ╟╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  ", g->nul_min);
        File_Printf(l, "             \n");
        File_Printf(l, "              k╬\\l1╬r = %4.2lf                                 \n", g->kl1);
        Nu_L_Line(l, " 11.6.1(2)    ╟╬\\l╬r", g->mode_nu_l, g->nu_l,
                  "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft");
        if (F(19))
            Nu_L_Line(l, "              ╟╬\\l╬r", g->mode_nu_l, g->nu_l_t,
                      "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion");
        if (Constant(g->mode_nu1_l))
            File_Printf(l, " 11.6.2(1)    ╟╬\\1l╬r = %-5.3lf ┴╬\\1╬r                ", g->nu1_l);
        else
            File_Printf(l, " 11.6.2(1)    ╟╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) ", g->nu1_l);
        File_Printf(l, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        File_Printf(l, "                                                         Querkrafttragfähigkeit\n");
    }
    if (F(27)) {
        File_Printf(
            l,
            " 12.3.1(1)    α╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n",
            g->alpha_cc_pl);
        File_Printf(
            l,
            "              α╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n",
            g->alpha_ct_pl);
    }
    if (F(18)) {
        if (!national)
            File_Printf(
                l,
                " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n",
                g->k_p);
        else
            File_Printf(
                l,
                " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n");
        File_Printf(l, "                                                         bei der Querkraftbemessung\n");
    }
}

}  // namespace

void List_EC2_Buildings(FILE *listing)
{
    const EC2_Record *g = Get_EC2_Params();
    if (!listing || !g)
        return;
    Set_EC2_Rule_Flags();
    const bool national = g->header != 0;
    FILE *l = listing;
    List_NAD_Table_Title(l, CODE_BUILDINGS, 1);
    List_NAD_Value_Table_Head(l);
    if (F(32))
        Partial_Factors(l, g);
    if (F(1) && F(30))
        File_Printf(
            l, " 3.1.6(1)P    α╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n",
            g->alpha_cc);
    if (F(1) && F(29))
        File_Printf(
            l, " 3.1.6(2)P    α╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n",
            g->alpha_ct);
    if (F(26))
        Concrete_Cover(l, g);
    // EN 1992-1-1 5.2(5): the basic value of the inclination.
    if (F(25))
        File_Printf(l,
                    " 5.2(5)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n",
                    g->theta0_denominator);
    if (F(24))
        Redistribution(l, g);
    if (F(23)) {
        if (Constant(g->mode_lambda_lim))
            File_Printf(l, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  ", g->lambda_lim);
        else if (!national)
            File_Printf(l, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ", g->lambda_lim);
        else
            File_Printf(l, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 ");
        File_Printf(l, "Grenzwert der Schlankheit für Einzeldruckglieder\n");
    }
    if (F(22)) {
        File_Printf(
            l,
            " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n",
            g->gamma_cE);
        File_Printf(l, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }
    if (F(21))
        Shear(l, g);
    if (F(20)) {
        Nu_Line(l, " 6.3.2(4)     ╟╬\\T╬r", g->mode_nu, g->nu_t);
        File_Printf(l, "Festigkeitsabminderungsbeiwert für Torsion\n");
    }
    if (F(21) && F(1))
        Struts(l, " 6.2.3(3)     ", g->cot_theta_min, g->cot_theta_max, g->alpha_cw, g->mode_nu1, g->nu1);
    if (F(21))
        Flanges_And_Joints(l, g);
    Fatigue_Cracks_Deflection(l, g);
    Detailing(l, g, national);
    Lightweight_And_Plain(l, g, national);
    RBL_Write_Table_End(l);
}

void List_EC2_Fire(FILE *listing)
{
    FILE *l = listing;
    const EC2_Record *g = Open_Part_Table(l, 4, CODE_FIRE);
    if (!g)
        return;
    File_Printf(l, " 2.3(2)       └╬\\M,fi╬r = %-5.2lf                 Materialsicherheitsbeiwert\n", g->gamma_M_fi);
    File_Printf(l, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
                g->fire_steel_class == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    File_Printf(l, "                                            beziehung bei erhöhten Temperaturen\n");
    const bool limit = Constant(g->mode_lambda_c);
    if (limit)
        File_Printf(l, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             ");
    else
        File_Printf(l, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    ", g->lambda_c_factor);
    File_Printf(l, "thermische Leitfähigkeit des Betons\n");
    File_Printf(l, "%s┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n",
                limit ? "              s. Bemessungsoptionen         "
                      : "                                            ");
    File_Printf(l,
                " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
                g->high_strength_class);
    File_Printf(l, "                                                              Festigkeitsreduktion\n");
    if (F(3))
        File_Printf(
            l,
            " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n",
            g->k_fire);
    if (F(2)) {
        File_Printf(
            l,
            " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die Momententragfähigkeit\n",
            g->km_fire);
        File_Printf(
            l, "                                                              bei Brandbeanspruchung in der Zugzone\n");
    }
    RBL_Write_Table_End(l);
}

void List_EC2_Bridges(FILE *listing)
{
    FILE *l = listing;
    const EC2_Record *g = Open_Part_Table(l, 0, CODE_BRIDGES);
    if (!g)
        return;
    if (F(30))
        File_Printf(
            l, " 3.1.6(101)P  α╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n",
            g->alpha_cc_bridge);
    if (F(29))
        File_Printf(
            l, " 3.1.6(102)P  α╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n",
            g->alpha_ct_bridge);
    if (F(21)) {
        Resistance(l, " 6.2.2(101)   ", g->c_rd_c_bridge, g->mode_nu_min_bridge, g->nu_min_bridge, g->k1_bridge);
        Struts(l, " 6.2.3(103)   ", g->cot_theta_min_bridge, g->cot_theta_max_bridge, g->alpha_cw_bridge,
               g->mode_nu1_bridge, g->nu1_bridge);
    }
    if (F(14))
        Fatigue_Factor(l, " 6.8.7(101)   ", g->k1_fatigue_bridge);
    if (F(30)) {
        File_Printf(
            l,
            " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n",
            g->k1_stress);
        File_Printf(
            l, " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n",
            g->k2_stress);
        File_Printf(l, "                                                        lineares Kriechen\n");
        // k3 to k5 limit the steel stresses: EN 1992-1-1 7.2(5).
        File_Printf(l, " 7.2(5)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n",
                    g->k3_stress);
        File_Printf(l,
                    " 7.2(5)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n",
                    g->k4_stress);
        File_Printf(l, "                                                        indirekte Einwirkungen\n");
        File_Printf(
            l, " 7.2(5)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n",
            g->k5_stress);
    }
    if (F(6))
        Column_Minimum(l, g->mode_as_min_columns_bridge, g->as_min_columns_bridge, g->as_min_columns_lower_bridge);
    RBL_Write_Table_End(l);
}

void List_EC2_Params(FILE *listing)
{
    if (!listing)
        return;
    Begin_NAD_Section(listing, 0);
    List_NAD_Parameter_Title(listing);
    Set_EC2_Rule_Flags();
    List_EC2_Buildings(listing);
    if (F(4))
        List_EC2_Fire(listing);
    if (F(0))
        List_EC2_Bridges(listing);
}
