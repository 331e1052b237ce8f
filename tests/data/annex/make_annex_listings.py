#!/usr/bin/env python3
"""Writes the expected EC 2 and EC 3 sections of the annex listing for the
standard set and for the German annex (no registry entry: every row), as
code page 437 bytes, into the folder given (tests/data/annex).

The values are typed in here from the tables of the groups' standard and
German values (data/README.md, make_annex_files.py), not taken from the
program; the texts are the listing's own.  Usage:
make_annex_listings.py <folder>"""
import sys, os

def rbl(name, *args):
    return "#RBL_%s %s\n" % (name, " ".join(args))

def title(name):
    return ("#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n"
            " %s\n0 0 -1 -1\n#END_OF_TEXT\n" % name) + rbl("setYPositionCM", "1", "-0.5000")

def table_title(norm, name=None):
    head = " " + norm + (", NA " + name if name else "") + "\n"
    return "#SHOWTABLE\n0 0 1\n" + head + "0 0 -1 -1\n#END_OF_TEXT\n" + rbl("setYPositionCM", "1", "-0.5000")

VALUE_HEAD = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
END = "#END_OF_TEXT\n"

# ---------------------------------------------------------------- EC 3 ---

def gamma(sub): return "└╬\\" + sub + "╬r"

def ec3_row(label, value, text):
    return "              %-11.11s = %-5.2f               %-40s\n" % (label, value, text)

def ec3(name, p):
    s = rbl("setFlags", "0x380") + rbl("setMarginsCM", "0x1", "0.0000", "0.0000") + rbl("reserveSpaceCM", "6.0000")
    s += title(name)
    s += table_title("EN 1993-1-1 (EC 3, Hochbau)", name) + VALUE_HEAD
    s += " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n"
    for el, pl, curve in zip(p["e0_el"], p["e0_pl"], ["a0", "a", "b", "c", "d"]):
        s += "              e╬\\0╬r/L = 1/%-3.0f  e╬\\0╬r/L = 1/%-3.0f    %-40s\n" % (el, pl, "Knicklinie " + curve)
    # Every position is on: the variant of position 2 (bolts and welds).
    s += " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"
    s += ec3_row(gamma("M0"), p["M0"], "Querschnittsversagen")
    s += ec3_row(gamma("M1"), p["M1"], "Stabilitätsversagen")
    s += ec3_row(gamma("M2"), p["M2"], "Bruchversagen infolge Zug")
    s += "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
    s += "                                            Schweißnähten, Blechen auf Lochleibung\n"
    s += "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"
    s += ec3_row(gamma("M0"), p["M0acc"], "Querschnittsversagen")
    s += ec3_row(gamma("M1"), p["M1acc"], "Stabilitätsversagen")
    s += ec3_row(gamma("M2"), p["M2acc"], "Bruchversagen infolge Zug")
    s += " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
    if p["fmod"]:
        s += "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"
    else:
        s += "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"
    s += " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2f                 Schlankheitsgrad Gl. (6.57)\n" % p["lambda"]
    s += "              ╗ = %-5.2f                     Korrekturfaktor Gl. (6.57)\n" % p["beta"]
    # f not given, kc from Table 6.6 in both sets.
    s += " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"
    s += END
    s += table_title("EN 1993-1-2 (EC 3, Brandfall)", name) + VALUE_HEAD
    s += " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"
    s += ec3_row(gamma("M,fi"), p["Mfi"], "mechanisches Versagen") + END
    s += table_title("EN 1993-1-8 (EC 3, Anschlüsse)", name) + VALUE_HEAD
    s += " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"
    for sub, v, text in [("M3", 1.25, "Gleitfestigkeit (Kat.C, GZT)"), ("M3,ser", 1.1, "Gleitfestigkeit (Kat.B, GZG)"),
                         ("M4", 1.0, "Injektionsschrauben"), ("M6,ser", 1.0, "Bolzen (GZG)"),
                         ("M7", 1.1, "Vorspannung hochfester Schrauben"), ("M5", 1.0, "Hohlprofile in Fachwerken")]:
        s += ec3_row(gamma(sub), v, text)
    s += END
    s += table_title("EN 1993-1-5 (EC 3, Plattenbeulen)", name) + VALUE_HEAD
    s += " 3.3(1)       Anmerkung 3                   zur Berücksichtigung der Schubverzerrungen\n"
    s += " 5.1(2)       ┴ = 1.20                      Beiwert zur Berechnung des Schubbeulens\n" + END
    s += table_title("EN 1993-1-9 (EC 3, Ermüdung)", name) + VALUE_HEAD
    s += " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"
    s += "              niedrig        hoch           \n"
    s += "              └╬\\Mf╬r = 1.00     └╬\\Mf╬r = 1.15     Schadenstoleranz\n"
    s += "              └╬\\Mf╬r = 1.15     └╬\\Mf╬r = 1.35     Versagen ohne Vorankündigung\n" + END
    s += table_title("EN 1993-6 (EC 3, Kranbahnen)", name) + VALUE_HEAD
    s += " 7.5(1)       └╬\\M,ser╬r  = 1.00                Teilsicherheitsbeiwert (GZG)\n" + END
    return s

# EN 1993-1-1 recommended values; German annex: gamma_M1 1.1, accidental
# gamma_M2 1.15, f applied, NA Table NA.1 bow imperfections for both.
EC3_STANDARD = dict(e0_el=[350, 300, 250, 200, 150], e0_pl=[300, 250, 200, 150, 100], M0=1.0, M1=1.0, M2=1.25,
                    M0acc=1.0, M1acc=1.0, M2acc=1.25, fmod=0, Mfi=1.0, **{"lambda": 0.4}, beta=0.75)
EC3_GERMAN = dict(EC3_STANDARD, e0_el=[600, 550, 350, 250, 150], e0_pl=[600, 550, 350, 250, 150], M1=1.1,
                  M2acc=1.15, fmod=1)


# ---------------------------------------------------------------- EC 2 ---

def mode_line(constant, const_text, func_text, value):
    return (const_text if constant else func_text) % value

def ec2_buildings(name, g):
    nat = g["header"] != 0
    s = table_title("EN 1992-1-1 (EC 2, Hochbau)", name) + VALUE_HEAD
    s += " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"
    for i, sit in enumerate(["ständige und vorübergehende Bemessungssituation", "Bemessungssituation für Ermüdung",
                             "Bemessungssituation für Erdbeben", "außergewöhnliche Bemessungssituation"]):
        s += "              └╬\\c╬r = %-5.2f  └╬\\s╬r = %-5.2f        %s\n" % (g["gc"][i], g["gs"][i], sit)
    s += " 2.4.2.4(2)   └╬\\c╬r = 1.00   └╬\\s╬r = 1.00         Grenzzustand der Gebrauchstauglichkeit\n"
    s += " 5.10.9(1)P                                 Streuung der Vorspannkraft\n"
    s += "              P╬\\sup╬r = 1.05   P╬\\inf╬r = 0.95     Sofortiger oder ohne Verbund\n"
    s += "              P╬\\sup╬r = 1.10   P╬\\inf╬r = 0.90     Nachträglicher Verbund\n"
    s += " 3.1.6(1)P    α╬\\cc╬r = %-5.2f                   Abminderungsbeiwert für die Betondruckfestigkeit\n" % g["acc"]
    s += " 3.1.6(2)P    α╬\\ct╬r = 1.00                    Abminderungsbeiwert für die Betonzugfestigkeit\n"
    s += " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n"
    names = ["---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"]
    for i in range(12):
        head = " 4.4.1.2(6)   " if i == 1 else "              "
        text = ["Expositionsklasse C╬\\min,dur╬r [cm]",
                "Mindestbetondeckung: additives Sicherheitselement úc╬\\dur,└╬r [cm]"][i] if i < 2 else ""
        s += "%s%5s      %-5.2f     %-5.2f    %s\n" % (head, names[i], g["cmin"][i], g["dcg"][i], text)
    s += " 4.4.1.2(7)   úc╬\\dur,st╬r  = 0.00              Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n"
    s += " 4.4.1.2(8)   úc╬\\dur,add╬r = 0.00              Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n"
    s += " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2f             Vorhaltemaß für die Betondeckung [cm]\n" % g["dcdev"]
    s += " 5.2(5)       ░╬\\0╬r = 1/200                    Imperfektion: Grundwert der Schiefstellung\n"
    s += " 5.5(4)       k╬\\1╬r = %-5.2f                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n" % g["k"][0]
    k_const = "              k╬\\%d╬r = %-5.2f                    "
    k_func = "              k╬\\%d╬r = %-5.2f(0.6+0.0014/╛╬\\cu2╬r)   "
    s += (k_const if g["mode_k"] == 1 else k_func) % (2, g["k"][1]) + "            Umlagerungsverhältnisses\n"
    s += "              k╬\\3╬r = %-5.2f                                \n" % g["k"][2]
    s += (k_const if g["mode_k"] == 1 else k_func) % (4, g["k"][3]) + "            \n"
    s += "              k╬\\5╬r = %-5.2f                                \n" % g["k"][4]
    s += "              k╬\\6╬r = %-5.2f                                \n" % g["k"][5]
    if nat:  # mode 2 in both sets
        s += " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 "
    else:
        s += " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2f / n╬/1/2╬r           " % g["lambda_lim"]
    s += "Grenzwert der Schlankheit für Einzeldruckglieder\n"
    s += " 5.8.6(3)     └╬\\cE╬r = %-5.2f                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n" % g["gcE"]
    s += "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n"
    s += " 6.2.2(1)     C╬\\Rd,c╬r = %5.2f / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n" % g["crdc"]
    s += "              ╟╬\\min╬r = 0.0525/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"  # mode 2 in both sets
    s += "              k╬\\1╬r = %-5.2f                    \n" % g["k1_shear"]
    nu_const = "%s = %-5.3f                    "
    nu_func = "%s = %-5.3f(1 - f╬\\ck╬r/250)       "
    s += (nu_const if g["mode_nu"] == 1 else nu_func) % (" 6.2.2(6)     ╟╬\\V╬r", g["nu"])
    s += "Festigkeitsabminderungsbeiwert für Querkraft\n"
    s += (nu_const if g["mode_nu"] == 1 else nu_func) % (" 6.3.2(4)     ╟╬\\T╬r", g["nu_t"])
    s += "Festigkeitsabminderungsbeiwert für Torsion\n"
    s += " 6.2.3(2)     min cot ░ = %-5.2f             untere Grenze der Druckstrebenneigung\n" % g["cot"][0]
    s += "              max cot ░ = %-5.2f             obere Grenze der Druckstrebenneigung\n" % g["cot"][1]
    s += " 6.2.3(3)     α╬\\cw╬r = 1.00                    Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"
    s += nu_func % ("              ╟╬\\1╬r", g["nu1"])  # mode 2 in both sets
    s += "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"
    s += " 6.2.4(4)     cot ░╬\\fz╬r = 1.00                Anschlüsse: Druckstrebenneigung für Zuggurte\n"
    s += "              cot ░╬\\fd╬r = 1.20                Anschlüsse: Druckstrebenneigung für Druckgurte\n"
    s += " 6.2.4(6)     k = %-5.2f                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n" % g["kflange"]
    s += "                                                        Anschlussbewehrung\n"
    for i, surface in enumerate(["verzahnt", "rau", "glatt", "sehr glatt"]):
        c, mu, nu = g["joints"][i]
        if i == 0:
            s += " 6.2.5(1)     c = %-4.2f, ╞ = %-4.2f, ╟ = %-4.2f  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n" % (c, mu, nu, surface)
        else:
            s += "              c = %-4.2f, ╞ = %-4.2f, ╟ = %-4.2f         %se Fugen\n" % (c, mu, nu, surface)
    s += " 6.8.4(1)     └╬\\F,fat╬r = 1.00                 Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n"
    s += " 6.8.7(1)     k╬\\1╬r = %-5.2f                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n" % g["k1_fat"]
    s += "                                                      Betons\n"
    s += " 7.3.4(3)     k╬\\3╬r = %-5.2f                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n" % g["k3_crack"]
    s += "                                                   abgeschlossenem Rissbild\n"
    s += "              k╬\\4╬r = %-5.3f                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n" % g["k4_crack"]
    s += "                                                   abgeschlossenem Rissbild\n"
    s += " 7.4.2(2)     K╬\\Einfeld    ╬r = 1.00           Verformungen ohne direkte Berechnung (Biegeschlankheit):\n"
    s += "              K╬\\Endfeld    ╬r = 1.30           Beiwert zur Berücksichtigung des statischen Systems\n"
    s += "              K╬\\Mittelfeld ╬r = 1.50 \n"
    s += "              K╬\\Flachdecke ╬r = 1.20 \n"
    s += "              K╬\\Kragträger ╬r = 0.40 \n"
    s += " 8.2(2)       k╬\\1╬r = 1.00                     Stababstände: Beiwert für den lichten Abstand zwischen\n"
    s += "                                                          parallelen Betonstählen oder Stahllagen\n"
    if nat:
        s += " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               "
    else:
        s += " 9.2.1.1(1)   A╬\\s,min╬r =  0.26 f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"
        s += "                     ≥ 0.0013 b╬\\t╬r d          "
    s += "Mindestbewehrung für Balken und Platten [cm²]\n"
    s += " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2f                    Mindeststützmomente an gelenkigen Endauflagern:\n" % g["beta1"]
    s += "                                            Anteil des größten Feldmoments am Stützmoment\n"
    s += " 9.2.1.4(1)   ╗╬\\2╬r = 0.25                     Verankerung der unteren Bewehrung an Endauflagern:\n"
    s += "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n"
    if nat:
        s += " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               "
    else:
        s += " 9.2.2(5)     ╦╬\\w,min╬r = 0.080 f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   "
    s += "Mindestbewehrungsgrad der Querkraftbewehrung\n"
    s += " 9.5.2(2)     A╬\\s,min╬r = %5.3f N╬\\Ed╬r/f╬\\yd╬r" % g["as_col"]
    if g["as_col_lower"] > 0.0001:
        s += "\n                     ≥ %-5.3f A╬\\c╬r     " % g["as_col_lower"]
    s += "        Mindestbewehrung für Stützen [cm²]\n"
    if nat:
        s += " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              "
    else:
        s += " 9.6.2(1)     A╬\\s,vmin╬r = 0.002 A╬\\c╬r            "
    s += "Vertikale Mindestbewehrung für Wände [cm²]\n"
    s += " 11.3.5(1)    α╬\\lcc╬r = %-5.2f                  Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n" % g["alcc"]
    s += " 11.3.5(2)    α╬\\lct╬r = 0.85                   Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n"
    s += " 11.6.1(1)    C╬\\lRd,c╬r = 0.15 / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
    s += "              ╟╬\\l,min╬r = 0.0420 k╬/3/2╬r f╬\\lck╬r╬/1/2╬r               \n"
    s += "              k╬\\l1╬r = %4.2f                                 \n" % g["kl1"]
    s += " 11.6.1(2)    ╟╬\\l╬r = %5.3f ┴╬\\1╬r (1 - f╬\\lck╬r/250)  Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n" % g["nu_l"]
    s += "              ╟╬\\l╬r = %5.3f ┴╬\\1╬r (1 - f╬\\lck╬r/250)  Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n" % g["nu_l"]
    s += " 11.6.2(1)    ╟╬\\1l╬r = %5.3f ┴╬\\1╬r (1 - f╬\\lck╬r/250) Leichtbeton: Beiwert zur Ermittlung der maximalen\n" % g["nu1_l"]
    s += "                                                         Querkrafttragfähigkeit\n"
    s += " 12.3.1(1)    α╬\\cc,pl╬r = %-5.2f                unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n" % g["acc_pl"]
    s += "              α╬\\ct,pl╬r = %-5.2f                unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n" % g["acc_pl"]
    if nat:
        s += " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"
    else:
        s += " 12.6.3(2)    k╬\\p╬r = 1.50                     unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"
    s += "                                                         bei der Querkraftbemessung\n"
    return s + END

def ec2_fire(g):
    s = rbl("reserveSpaceCM", "4.0000") + table_title("EN 1992-1-2 (EC 2, Brandfall)")
    s += rbl("setMarginsCM", "0x1", "0.0000", "0.0000") + VALUE_HEAD
    s += " 2.3(2)       └╬\\M,fi╬r = 1.00                  Materialsicherheitsbeiwert\n"
    s += " 3.2.3(5)     Klasse N (Tabelle 3.2a)       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n"
    s += "                                            beziehung bei erhöhten Temperaturen\n"
    s += " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             thermische Leitfähigkeit des Betons\n"
    s += "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"
    s += " 6.1(5)       Klasse 1 (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n"
    s += "                                                              Festigkeitsreduktion\n"
    s += " 6.4.2.1(3)   k = %-5.3f                     hochfester Beton: Beiwert für die Querschnittsreduktion\n" % g["k_fire"]
    s += " 6.4.2.2(2)   k╬\\m╬r = %-5.3f                    hochfester Beton: Beiwert für die Momententragfähigkeit\n" % g["km_fire"]
    s += "                                                              bei Brandbeanspruchung in der Zugzone\n"
    return s + END

def ec2_bridges(g):
    b = g["bridge"]  # acc, act, CRd,c, nu_min, k1, min cot, max cot, alpha_cw, nu1, k1 fatigue, As,min, lower
    s = rbl("reserveSpaceCM", "4.0000") + table_title("EN 1992-2 (EC 2, Betonbrücken)")
    s += rbl("setMarginsCM", "0x1", "0.0000", "0.0000") + VALUE_HEAD
    s += " 3.1.6(101)P  α╬\\cc╬r = 0.85                    Abminderungsbeiwert für die Betondruckfestigkeit\n"
    s += " 3.1.6(102)P  α╬\\ct╬r = 1.00                    Abminderungsbeiwert für die Betonzugfestigkeit\n"
    s += " 6.2.2(101)   C╬\\Rd,c╬r = %5.2f / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n" % b[2]
    s += "              ╟╬\\min╬r = 0.0525/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"
    s += "              k╬\\1╬r = %-5.2f                    \n" % b[4]
    s += " 6.2.3(2)     min cot ░ = 1.00              untere Grenze der Druckstrebenneigung\n"
    s += "              max cot ░ = %-5.2f             obere Grenze der Druckstrebenneigung\n" % b[6]
    s += " 6.2.3(103)   α╬\\cw╬r = 1.00                    Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"
    if g["mode_nu1_bridge"] == 1:
        s += "              ╟╬\\1╬r = %-5.3f                    " % b[8]
    else:
        s += "              ╟╬\\1╬r = %-5.3f(1 - f╬\\ck╬r/250)       " % b[8]
    s += "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"
    s += " 6.8.7(101)   k╬\\1╬r = %-5.2f                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n" % b[9]
    s += "                                                      Betons\n"
    s += " 7.2(102)     k╬\\1╬r = 0.60                     Beiwert zur Ermittlung der zul. Betondruckspannung\n"
    s += " 7.2(3)       k╬\\2╬r = 0.45                     Beiwert zur Ermittlung der Betondruckspannung für\n"
    s += "                                                        lineares Kriechen\n"
    s += " 7.2(5)       k╬\\3╬r = 0.80                     Beiwert zur Ermittlung der Stahlspannung\n"
    s += " 7.2(5)       k╬\\4╬r = 1.00                     Beiwert zur Ermittlung der Stahlspannung für\n"
    s += "                                                        indirekte Einwirkungen\n"
    s += " 7.2(5)       k╬\\5╬r = 0.65                     Beiwert zur Ermittlung der Spannstahlspannung\n"
    s += " 9.5.2(2)     A╬\\s,min╬r = %5.3f N╬\\Ed╬r/f╬\\yd╬r" % b[10]
    s += "\n                     ≥ %-5.3f A╬\\c╬r     " % b[11]
    s += "        Mindestbewehrung für Stützen [cm²]\n"
    return s + END

def ec2(name, g):
    s = rbl("setFlags", "0x380") + rbl("reserveSpaceCM", "6.0000") + title(name)
    return s + ec2_buildings(name, g) + ec2_fire(g) + ec2_bridges(g)

# EN 1992 recommended values (data/README.md; Part of the standard set).
EC2_STANDARD = dict(header=0, gc=[1.5, 1.5, 1.5, 1.2], gs=[1.15, 1.15, 1.15, 1.0], acc=1.0,
                    cmin=[0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5], dcg=[0] * 12, dcdev=1.0,
                    k=[0.44, 1.25, 0.54, 1.25, 0.7, 0.8], mode_k=2, lambda_lim=10.78, gcE=1.2, crdc=0.18,
                    k1_shear=0.15, mode_nu=2, nu=0.6, nu_t=0.6, cot=[1.0, 2.5], nu1=0.6, kflange=0.4,
                    joints=[(0.5, 0.9, 0.6), (0.4, 0.7, 0.6), (0.2, 0.6, 0.6), (0.05, 0.5, 0.6)], k1_fat=0.85,
                    k3_crack=3.4, k4_crack=0.425, beta1=0.15, as_col=0.1, as_col_lower=0.002, alcc=0.85,
                    kl1=0.15, nu_l=0.5, nu1_l=0.5, acc_pl=0.8, k_fire=1.1, km_fire=0.95,
                    bridge=[0.85, 1.0, 0.18, 0.0525, 0.15, 1.0, 2.5, 1.0, 0.6, 0.85, 0.1, 0.002], mode_nu1_bridge=2)
# The German annex as shipped in data/NAD/Deutschland.NAD (header 1).
EC2_GERMAN = dict(EC2_STANDARD, header=1, gc=[1.5, 1.5, 1.5, 1.3], acc=0.85,
                  cmin=[0, 0, 1, 2, 2, 2.5, 4, 4, 4, 4, 4, 4], dcg=[0, 0, 0, 0, 0, 0, 1, 0.5, 0, 1, 0.5, 0],
                  dcdev=1.5, k=[0.64, 0.8, 0.72, 0.8, 0.7, 0.85], mode_k=1, gcE=1.5, crdc=0.15, k1_shear=0.12,
                  mode_nu=1, nu=0.675, nu_t=0.525, cot=[0.5773503, 3.0], nu1=0.75, kflange=0.0,
                  joints=[(0.5, 0.9, 0.7), (0.4, 0.7, 0.5), (0.2, 0.6, 0.2), (0.0, 0.5, 0.0)], k1_fat=1.0,
                  k3_crack=0.0, k4_crack=5.0 / 18.0, beta1=0.25, as_col=0.15, as_col_lower=0.0, alcc=0.75,
                  kl1=0.12, nu_l=0.75, nu1_l=0.75, acc_pl=0.7, k_fire=1.0, km_fire=1.0,
                  bridge=[0.85, 1.0, 0.15, 0.0525, 0.12, 1.0, 1.75, 1.0, 0.75, 1.0, 0.15, 0.003], mode_nu1_bridge=1)

def main():
    folder = sys.argv[1]
    files = {
        "ec3_listing_standard.rbl": ec3("EC-Standardparameter", EC3_STANDARD),
        "ec3_listing_deutschland.rbl": ec3("Deutschland", EC3_GERMAN),
        "ec2_listing_standard.rbl": ec2("EC-Standardparameter", EC2_STANDARD),
        "ec2_listing_deutschland.rbl": ec2("Deutschland", EC2_GERMAN),
    }
    for name, text in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(text.encode("cp437"))

main()
