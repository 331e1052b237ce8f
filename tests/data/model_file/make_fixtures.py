#!/usr/bin/env python3
"""Writes the model files of older versions that tests/wall/model_file_test.cpp
reads: one wall, vNN.inp for each version whose reading rules differ, each
holding only the items its version has.  The values are described in
README.md; rerun this script in this folder after changing them."""

WIND_BLOCK = (
    "\n#WINDSHEET\n"
    " 0 1 3 1 1 1 0.39 60.00 1.000 0.39 0.58 0.73 18.00 15.00 12.00 6.00 3.20 3.50 4.80\n"
    " 0 1 3 1 1 1 0.39 60.00 1.000 0.39 0.58 0.73 18.00 15.00 12.00 6.00 3.20 3.50 4.80\n"
    " 1\n 1 1 0.000000\n 1 1 0.000000\n 0\n")

# Design-options block of version 11: planes option absent (0), full-area
# option 0, centred bearing 0, first bearing-plate value 12.5 cm.
OPTIONS_V11 = (
    " 0 11\n 1 7 5 1\n 1.25 0 0.85 0 -1\n 0 0 1 0 1 1\n 1\n 0 -1 0\n 0\n 0 1 0 0\n"
    " 12.5 0 0 0 0 0 100 0 1.5 0\n -1 0 0 0 0 19 0\n 498 240 248\n 0\n 4\n 1 1\n"
    " 0 0\n 0 0 0\n 0\n")

# Version 27 as the current block writes it, full-area option 0, planes 1.
OPTIONS_V27 = (
    " 0 27\n 1 7 5 1\n 1.250000 0.000000 0.850000 0.000000 -1.000000\n 0 0 1 0 1 1\n"
    " 1 -1.000000 -1.000000 0 0 0 1 0 0\n"
    " 12.500000 0.000000 0.000000 0.000000 0.000000 0 100.000000 0 1.500000 0\n"
    " -1 0 0.000000 0.000000 0.000000 19.000000 0.000000\n"
    " 498.000000 240.000000 248.000000 0 4\n"
    " 1 1 0 0 0 0 0 0 0 0 0 0 0.000000 0.000000 0.000000\n"
    " 0 1 0.000000 0.000000 0.000000 0.390000 0 0 0 0 0 0 0.000000 0.000000 0.000000\n"
    " 1 0.000000 0\n")


def model(v):
    t = [" %d\n" % v]
    t.append(" 2.5 3.0 3.5 17.5 24 30 24 30 36.5 30 36.5 49\n")
    t.append(" 18 20 22 24 4.5 5.5 1.5 3.75 1 2\n")
    if v >= 13:
        t.append(" 20 21 22 23 24 25\n")
    if v >= 7:
        t.append(" 2.25\n")
    t.append(" 2\n Decke_j 3 0 1 0 2.75\n Dach~i 2 3 0 0 4.5\n")
    t.append(" 1\n Kopf 2 3 1.5 0.5 12.5 0.05%s\n" % (" 14.5" if v >= 10 else ""))
    t.append(" 2 1\n Traeger 2 3 20.5%s\n" % (" 30.5" if v >= 4 else ""))
    t.append(" 0 30 24 60%s\n" % (" 18" if v >= 4 else ""))
    t.append(" 1 1 2 3 1.25 0.75 -1.5 -0.5\n")
    if v >= 8:
        t.append(" 0.8\n")
    t.append(" 1 2 18.5\n")
    if v >= 3:
        t.append(" 1 1\n Anprall 4 3 2.5%s\n" % (" 1.2" if v >= 15 else ""))
    if v >= 10:
        t.append(" 2\n")
    if v >= 11:
        t.append(" 1 2 24.5\n")
    if v >= 12:
        t.append(" 1 1\n Schub 3 0 5.5 0.9\n")
    t.append(WIND_BLOCK)
    t.append(" 0\n")
    t.append(OPTIONS_V27 if v >= 17 else OPTIONS_V11)
    t.append(" 9 31000.5\n")
    t.append(" 1 0 1 0 1 0 1 0 2%s\n" % (" 1" if v >= 16 else ""))
    t.append(" 0 1 0 1 0 1")
    if v >= 1:
        t.append(" 1")
    if v >= 2:
        t.append(" 1 3.5 45.5")
    if v >= 4:
        t.append(" 2.5")
    t.append("\n")
    if v >= 5:
        t.append(" 1 50.0\n")
    t.append(" %s%s\n" % ("1 0" if v >= 9 else "", " 0" if v >= 10 else ""))
    if v >= 17:
        t.append(" 15 Zeile~1\nZeile_2\n")
    return "".join(t)


for v in (0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17):
    with open("v%02d.inp" % v, "w", newline="\n") as f:
        f.write(model(v))
