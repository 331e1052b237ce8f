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

def main():
    folder = sys.argv[1]
    files = {
        "ec3_listing_standard.rbl": ec3("EC-Standardparameter", EC3_STANDARD),
        "ec3_listing_deutschland.rbl": ec3("Deutschland", EC3_GERMAN),
    }
    for name, text in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(text.encode("cp437"))

main()
