#!/usr/bin/env python3
"""Writes the actions blocks that tests/actions/actions_file_test.cpp reads:
one small load structure as a block of each version whose reading rules
differ (vN.txt for N = 1 to 8; v7 is the current version, v8 a newer one),
each holding only the fields its version has, plus an "EINWIRK-ARGS" and an
"EINWIRK-STATE" block.  The structure is described in README.md; rerun this
script in this folder after changing it.  Texts are code page 437, the
quotes the bytes 0xAE and 0xAF."""

OPEN, CLOSE = "\u00ab", "\u00bb"  # bytes 0xAE and 0xAF in code page 437


def q(text):
    return OPEN + text + CLOSE


def text_block(text):
    return "TXB%d\n%s\n" % (len(text), q(text))


# host_key, number, type, category, fatigue, class, auto, tree flags, name
ACTIONS = [
    (1, 1, 1, 11, 1, 1, 0, 2, "Eigenlast"),
    (2, 2, 2, 7, 1, 1, 1, 0, "Schnee"),
]
# kind, bridge type, parent ordinal, action position, tree flags, name
FOLDERS = [(1, 0, 0, 1, 2, "Schneeverteilung")]
# host_key, number, group mode, letter group, action position, folder, name
LOAD_CASES = [
    (1, 1, 1, 1, 0, 0, "Ausbaulast"),
    (2, 2, 2, 3, 1, 1, "Schnee links"),
]
IMPERFECTION = (1, 1, 2, 2, 1, 1, 0.01, 2.5, "Vorverformung")
ROWS = [(1, 1.0), (2, 0.5)]


def block(version):
    keyword = "EINWIRK-2001" if version == 1 else "EINWIRK-2003 %d" % version
    out = "\n" + keyword + "\n"
    header = [len(ACTIONS), 2, len(LOAD_CASES), 2, 1, 1]
    if version >= 2:
        header.append(len(FOLDERS))
    if version >= 3:
        header.append(1)  # display norm "Eurocode"
    out += "".join(" %d" % v for v in header) + "\n"
    for key, number, typ, cat, fatigue, cls, auto, tree, name in ACTIONS:
        fields = [key, number, typ, cat]
        if version >= 4:
            fields.append(fatigue)
        if version >= 5:
            fields.append(cls)
        if version >= 6:
            fields.append(auto)
        fields.append(tree)
        out += "".join(" %d" % v for v in fields) + " " + q(name.ljust(24)) + "\n"
    out += " -1\n"
    if version >= 2:
        for kind, bridge, parent, action, tree, name in FOLDERS:
            out += " %d %d 0 0 %d %d %d %s\n" % (kind, bridge, parent, action, tree, q(name.ljust(31)))
        out += " -1\n"
    for key, number, mode, letter, action, folder, name in LOAD_CASES:
        fields = [key, number, mode, letter, action]
        if version >= 2:
            fields.append(folder)
        out += "".join(" %d" % v for v in fields) + " " + q(name.ljust(24)) + "\n"
    out += " -1\n"
    key, number, typ, rows, host, eig, ecc, creep, name = IMPERFECTION
    out += " %d %d %d %d %d %d %f %f %s\n" % (key, number, typ, rows, host, eig, ecc, creep, q(name.ljust(24)))
    for lc, factor in ROWS:
        out += "     %d %f\n" % (lc, factor)
    out += " -1\n"
    out += " 2 %s\n -1\n" % q("Schnee")
    if version >= 7:
        out += " 1 0 " + text_block("ständig vorhanden")
        out += " 3 1 " + text_block("linke Dachhälfte")
        out += " -1\n"
    return out


def main():
    for version in range(1, 9):
        with open("v%d.txt" % version, "w", encoding="cp437", newline="\n") as f:
            f.write(block(version))
    with open("args.txt", "w", encoding="cp437", newline="\n") as f:
        f.write("\nEINWIRK-ARGS 7\n2 1 3\n%d\n1 2 -1\n-1 5 -1\n0\n1\n2\n0\n1\n999\n" % (0x20 | 0x40 | 0x800 | 0x8))
    with open("state.txt", "w", encoding="cp437", newline="\n") as f:
        text = ("\nEINWIRK-STATE 0\n1 2\n1 10\n" + "1\n0\n1\n0\n0\n0\n0\n0\n0\n0\n" + "1 0 1 0\n1\n0\n" +
                q("XHOST_LOADS") + "\n25\n" + q("Deckenprogramm") + "\n")
        f.write(text)


main()
