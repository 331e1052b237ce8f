// Standard names, literature lines and the program version reader.  The
// names and citations are tables by norm code; see annex/standards.h.
#include "annex/standards.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/print_format.h"
#include "annex/active_annex.h"
#include "platform/paths.h"

namespace {

int Edition_Switch = 1;
const void *Fire_Prestandard = nullptr;

char Name_Buffer[64];
char Literature[LITERATURE_LINES_MAX][LITERATURE_LINE_SIZE];
char Version_Buffer[256];

// One standard: long and short form, each with its edition date; the dated
// forms of the edition switch 0 where they differ (else NULL).
struct Norm_Name {
    unsigned int code;
    const char *long_form;
    const char *short_form;
    const char *long_dated;
    const char *short_dated;
    const char *long_dated_switch0;
    const char *short_dated_switch0;
};

const Norm_Name kNames[] = {
    {0, "DIN 1045", "DIN 1045", "DIN 1045 (7.88)", "DIN 1045 (7.88)", nullptr, nullptr},
    {1, "DIN 1045-1", "DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1 (7.01)", "DIN 1045-1 (8.08)",
     "DIN 1045-1 (8.08)"},
    {2, "DIN-Fachbericht 102", "DIN-Fb 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fb 102 (3.03)",
     "DIN-Fachbericht 102 (3.09)", "DIN-Fb 102 (3.09)"},
    {3, "ÖNORM B 4700", "ÖN B 4700", "ÖNORM B 4700 (6.01)", "ÖN B 4700 (6.01)", nullptr, nullptr},
    {4, "EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2 (1.11)", nullptr, nullptr},
    {5, "DIN-Fachbericht 101", "DIN-Fb 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fb 101 (3.03)",
     "DIN-Fachbericht 101 (3.09)", "DIN-Fb 101 (3.09)"},
    {6, "DIN-Fachbericht 103", "DIN-Fb 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fb 103 (3.03)",
     "DIN-Fachbericht 103 (3.09)", "DIN-Fb 103 (3.09)"},
    {7, "DIN-Fachbericht 104", "DIN-Fb 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fb 104 (3.03)",
     "DIN-Fachbericht 104 (3.09)", "DIN-Fb 104 (3.09)"},
    {8, "DIN 1055-100", "DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100 (3.01)", nullptr, nullptr},
    {9, "DIN 1053-100", "DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100 (9.07)", nullptr, nullptr},
    {10, "EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "EN 1992-1-2 (EC 2, Brandfall, 12.10)", "EC 2-1-2 (12.10)",
     nullptr, nullptr},
    {11, "EN 1990 (EC 0)", "EC 0", "EN 1990 (EC 0, 12.10)", "EC 0 (12.10)", nullptr, nullptr},
    {12, "EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "EN 1993-1-1 (EC 3, Hochbau, 12.10)", "EC 3-1-1 (12.10)", nullptr,
     nullptr},
    {13, "EN 1993-1-8 (EC 3, Anschlüsse)", "EC 3-1-8", "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)", "EC 3-1-8 (12.10)",
     nullptr, nullptr},
    {16, "DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)", nullptr, nullptr},
    {21, "EN 1992-2 (EC 2, Betonbrücken)", "EC 2-2", "EN 1992-2 (EC 2, Betonbrücken, 12.10)", "EC 2-2 (12.10)", nullptr,
     nullptr},
    {22, "EN 1996-1-1 (EC 6)", "EC 6", "EN 1996-1-1 (EC 6, 2.13)", "EC 6 (2.13)", nullptr, nullptr},
    {23, "EN 1991 (EC 1)", "EC 1", "EN 1991 (EC 1, 12.10)", "EC 1 (12.10)", nullptr, nullptr},
    {24, "EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)",
     "EC 3-1-5 (10.19)", nullptr, nullptr},
    {25, "DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)", nullptr, nullptr},
    {26, "EN 1993-1-9 (EC 3, Ermüdung)", "EC 3-1-9", "EN 1993-1-9 (EC 3, Ermüdung, 12.10)", "EC 3-1-9 (12.10)", nullptr,
     nullptr},
    {27, "EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6 (12.10)", nullptr,
     nullptr},
    {29, "EN 1999-1-1 (EC 9)", "EC 9-1-1", "EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1 (3.14)", nullptr, nullptr},
    {31, "EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "EN 1993-1-2 (EC 3, Brandfall, 12.10)", "EC 3-1-2 (12.10)",
     nullptr, nullptr},
    {32, "EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "EN 1991-1-2 (EC 1, Brandfall, 12.10)", "EC 1-1-2 (12.10)",
     nullptr, nullptr},
    {33, "prEN 1993-1-14 (EC 3, FE-Methoden)", "prEC 3-1-14", "prEN 1993-1-14 (EC 3, FE-Methoden, 9.23)",
     "prEC 3-1-14 (9.23)", nullptr, nullptr},
};

// When a literature line is cited.
enum Cite_When {
    ALWAYS,
    NATIONAL,         // only while "Deutschland" is active
    EDITION_1,        // edition switch 1
    EDITION_0,        // edition switch 0
    FINAL,            // code 10 without the fire prestandard
    FINAL_NATIONAL,
    PRESTD,           // code 10 with the fire prestandard
    PRESTD_NATIONAL
};

struct Citation {
    unsigned int code;
    Cite_When when;
    const char *text;
};

// The citations by norm code, in the order they are listed.
const Citation kCitations[] = {
    {0, ALWAYS, "DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"},
    {0, ALWAYS, "Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,"},
    {0, ALWAYS, "  Deutscher Ausschuss für Stahlbeton, Heft 400, Berlin 1989"},
    {1, ALWAYS, "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,"},
    {1, EDITION_1, "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005"},
    {1, EDITION_1, "Erläuterungen zu DIN 1045-1, Deutscher Ausschuss für Stahlbeton, Heft 525, Berlin 2003"},
    {1, EDITION_1, "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005"},
    {1, EDITION_0, "  Ausgabe August 2008"},
    {1, EDITION_0, "Erläuterungen zu DIN 1045-1, Deutscher Ausschuss für Stahlbeton, Heft 525, Berlin 2010"},
    {2, ALWAYS, "DIN-Fachbericht 102: Betonbrücken, März 2009"},
    {3, ALWAYS, "ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung."},
    {3, ALWAYS, "  Ausgabe Juni 2001"},
    {4, ALWAYS, "EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -"},
    {4, ALWAYS, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"},
    {4, ALWAYS, "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011"},
    {4, NATIONAL, "EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013"},
    {5, ALWAYS, "DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"},
    {8, ALWAYS, "DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:"},
    {8, ALWAYS, "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001"},
    {9, ALWAYS, "DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,"},
    {9, ALWAYS, "  Ausgabe September 2007"},
    {10, FINAL, "EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
    {10, FINAL, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"},
    {10, FINAL, "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010"},
    {10, FINAL_NATIONAL, "EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010"},
    {10, PRESTD, "ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -"},
    {10, PRESTD, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"},
    {10, PRESTD, "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997"},
    {10, PRESTD_NATIONAL, "ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000"},
    {11, ALWAYS, "EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;"},
    {11, ALWAYS, "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"},
    {11, NATIONAL, "EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010"},
    {12, ALWAYS, "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {12, ALWAYS, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"},
    {12, ALWAYS, "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010"},
    {12, ALWAYS, "EN 1993-1-1/A1, Änderung A1, Deutsche Fassung EN 1993-1-1:2005/A1:2014, Ausgabe Juli 2014"},
    {12, NATIONAL, "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe August 2018"},
    {13, ALWAYS, "EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {13, ALWAYS, "  Teil 1-8: Bemessung von Anschlüssen;"},
    {13, ALWAYS, "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010"},
    {13, NATIONAL, "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe Dezember 2010"},
    {14, ALWAYS, "DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"},
    {15, ALWAYS, "DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"},
    {16, ALWAYS, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
    {16, ALWAYS,
     "DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle, Knicken von Stäben und Stabwerken, Ausgabe Nov. 2008"},
    {16, ALWAYS, "DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008"},
    {16, ALWAYS, "DIN 18800-4: Stahlbauten - Teil 4: Stabilitätsfälle - Schalenbeulen, Ausgabe November 2008"},
    {17, ALWAYS, "DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"},
    {17, ALWAYS, "DIN 1052 Teil 1/A1: Holzbauwerke - Berechnung und Ausführung, Änderung A1, Ausgabe Oktober 1996"},
    {18, ALWAYS, "DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln"},
    {18, ALWAYS, "  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"},
    {19, ALWAYS, "EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {19, ALWAYS, "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"},
    {19, ALWAYS, "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010"},
    {19, NATIONAL, "EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe August 2013"},
    {19, NATIONAL, "DIN 1052-10: Herstellung und Ausführung von Holzbauwerken - Teil 10:"},
    {19, NATIONAL, "  Ergänzende Bestimmungen, Ausgabe Mai 2012"},
    {20, ALWAYS, "EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {20, ALWAYS, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"},
    {20, ALWAYS, "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010"},
    {20, NATIONAL, "EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010"},
    {21, ALWAYS, "EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
    {21, ALWAYS, "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"},
    {21, ALWAYS, "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010"},
    {21, NATIONAL, "EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013"},
    {22, ALWAYS, "EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -"},
    {22, ALWAYS, "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"},
    {22, ALWAYS, "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013"},
    {22, NATIONAL, "EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019"},
    {23, ALWAYS, "EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;"},
    {23, ALWAYS, "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010"},
    {23, NATIONAL, "EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010"},
    {24, ALWAYS,
     "EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;"},
    {24, ALWAYS, "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019"},
    {24, NATIONAL, "EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Oktober 2016"},
    {25, ALWAYS, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
    {26, ALWAYS, "EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"},
    {26, ALWAYS, "  Deutsche Fassung EN 1993-1-9:2005 + AC:2009, Ausgabe Dezember 2010"},
    {26, NATIONAL, "EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2011"},
    {27, ALWAYS, "EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;"},
    {27, ALWAYS, "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"},
    {27, NATIONAL, "EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010"},
    {28, ALWAYS, "EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -"},
    {28, ALWAYS, "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;"},
    {28, ALWAYS, "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010"},
    {28, NATIONAL, "EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010"},
    {29, ALWAYS, "EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -"},
    {29, ALWAYS, "  Teil 1-1: Allgemeine Bemessungsregeln;"},
    {29, ALWAYS, "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"},
    {29, NATIONAL, "EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013"},
    {29, NATIONAL, "EN 1999-1-1/NA/A1, Nationaler Anhang zur EN 1999-1-1, Änderung A1, Ausgabe Juli 2014"},
    {30, ALWAYS, "DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)"},
    {30, ALWAYS, "  Ausgabe März 2011"},
    {31, ALWAYS, "EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -"},
    {31, ALWAYS,
     "  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2:2005 + AC:2009, Ausgabe Dezember 2010"},
    {31, NATIONAL, "EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010"},
    {32, ALWAYS, "EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -"},
    {32, ALWAYS,
     "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2:2002 + AC:2009, Ausgabe Dezember 2010"},
    {32, NATIONAL, "EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe Dezember 2010"},
    {33, ALWAYS, "prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {33, ALWAYS, "  Teil 1-14: Bemessung mit Hilfe der Finite-Elemente-Methode;"},
    {33, ALWAYS, "  Deutsche Fassung prEN 1993-1-14:2023, Ausgabe September 2023"},
};

bool Cited(Cite_When when, bool national)
{
    const bool prestd = Fire_Prestandard != nullptr;
    switch (when) {
    case ALWAYS: return true;
    case NATIONAL: return national;
    case EDITION_1: return Edition_Switch == 1;
    case EDITION_0: return Edition_Switch != 1;
    case FINAL: return !prestd;
    case FINAL_NATIONAL: return !prestd && national;
    case PRESTD: return prestd;
    case PRESTD_NATIONAL: return prestd && national;
    }
    return false;
}

}  // namespace

const char *Norm_Short_Name(unsigned int code, int with_date, int short_form)
{
    Name_Buffer[0] = 0;
    for (const Norm_Name &n : kNames) {
        if (n.code != code)
            continue;
        const char *text;
        if (with_date) {
            const bool switch0 = Edition_Switch == 0 && n.long_dated_switch0;
            text = short_form ? (switch0 ? n.short_dated_switch0 : n.short_dated)
                              : (switch0 ? n.long_dated_switch0 : n.long_dated);
        } else {
            text = short_form ? n.short_form : n.long_form;
        }
        Format_Snprintf(Name_Buffer, sizeof Name_Buffer, "%s", text);
        break;
    }
    return Name_Buffer;
}

int Get_Literature_Lines(unsigned int code, const char **out)
{
    const char *active = Get_NAD_Name();
    const bool national = active && std::strcmp(active, "Deutschland") == 0;
    for (auto &line : Literature)
        line[0] = 0;
    if (code == 6 || code == 7)
        return 0;
    if (code > 33) {
        if (out)
            out[0] = Literature[0];
        return 1;
    }
    int n = 0;
    for (const Citation &c : kCitations) {
        if (c.code != code || !Cited(c.when, national) || n >= LITERATURE_LINES_MAX)
            continue;
        Format_Snprintf(Literature[n], LITERATURE_LINE_SIZE, "%s", c.text);
        if (out)
            out[n] = Literature[n];
        ++n;
    }
    return n;
}

void Set_Concrete_Norm_Edition(int value) { Edition_Switch = value; }
int Get_Concrete_Norm_Edition() { return Edition_Switch; }

void Set_Fire_Prestandard(const void *pointer) { Fire_Prestandard = pointer; }
const void *Get_Fire_Prestandard() { return Fire_Prestandard; }

const char *Read_Program_Version(const char *folder)
{
    const char *exec = std::getenv("EXEC");
    if (!exec || !folder)
        return nullptr;
    const std::string path = std::string(exec) + "\\" + folder + "\\VERSION";
    if (path.size() > 259)
        return nullptr;
    FILE *f = Platform_Fopen(path.c_str(), "r");
    if (!f)
        return nullptr;
    if (!std::fgets(Version_Buffer, sizeof Version_Buffer, f)) {
        std::fclose(f);
        return nullptr;
    }
    // Only a line break is removed: a first line without one (end of file)
    // keeps its last character.
    size_t len = std::strlen(Version_Buffer);
    while (len > 0 && (Version_Buffer[len - 1] == '\n' || Version_Buffer[len - 1] == '\r'))
        Version_Buffer[--len] = 0;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        for (const char *p = std::strchr(line, '<'); p; p = std::strchr(p + 1, '<')) {
            char mark[3] = {0, 0, 0};
            int m = 0;
            while (m < 2 && p[1 + m] && p[1 + m] != '\n' && p[1 + m] != '\r') {
                mark[m] = p[1 + m];
                ++m;
            }
            // The mark replaces the last two characters; a shorter text is
            // replaced as far as it goes.
            len = std::strlen(Version_Buffer);
            const size_t keep = len >= 2 ? len - 2 : 0;
            Format_Snprintf(Version_Buffer + keep, sizeof Version_Buffer - keep, "%s", mark);
        }
    }
    std::fclose(f);
    return Version_Buffer;
}
