// The load-structure listing (actions/structure_listing.h).
#include "actions/structure_listing.h"

#include <cstring>

#include "actions/action_records.h"
#include "actions/folder_ops.h"
#include "listing/listing_format.h"

namespace {

// Every text item of the graphic: opcode 2 at (x, y), the text quoted.
void Text_Item(FILE *stream, int x, int y, const char *text)
{
    std::fprintf(stream, " %d %d %d %c%s%c\n", RBL_ITEM_TEXT, x, y, RBL_QUOTE_OPEN, text, RBL_QUOTE_CLOSE);
}

// Number and name form one text item: 3 and "Wind" are printed as 3: Wind.
void Numbered_Text_Item(FILE *stream, int x, int y, int number, const char *name)
{
    std::fprintf(stream, " %d %d %d %c%d: %s%c\n", RBL_ITEM_TEXT, x, y, RBL_QUOTE_OPEN, number, name, RBL_QUOTE_CLOSE);
}

void Group_Table(FILE *stream)
{
    // A first pass looks for any name, because the head must not be written for a table without
    // rows. The second pass skips unnamed groups, so the letters printed may have gaps.
    bool named = false;
    for (int g = 0; g < GROUP_COUNT; ++g)
        named = named || Group_Name_Text(g)[0] != '\0';
    if (!named)
        return;
    std::fprintf(stream,
                 "%s\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n 1 0 -1 -1 1\n 7\n"
                 " Gruppe  Bezeichnung\n",
                 RBL_SHOWTABLE);
    for (int g = 0; g < GROUP_COUNT; ++g)
        if (Group_Name_Text(g)[0] != '\0')
            std::fprintf(stream, "    %c    %s\n", 'A' + g, Group_Name_Text(g));
    std::fprintf(stream, "%s\n\n", RBL_END_OF_TEXT);
}

void Drawing_Head(FILE *stream)
{
    std::fprintf(stream, "%s\n", RBL_STRIPEGRAFIC);
    std::fputs("1 0 4\n"
               " Beschreibung der Belastungsstruktur\n"
               " \n"
               " Auf der linken Seite sind die Beziehungen der Einwirkungen, Lastfallordner und Lastfälle "
               "zueinander in einer Baumstruktur dargestellt. Auf der\n"
               " rechten Seite sind die überlagerungsspezifischen Eigenschaften den links stehenden Objekten "
               "zugeordnet angegeben. Ein Lastfallordner entspricht\n"
               " überlagerungstechnisch einer Extremierung der in ihm definierten Objekte und kann seinerseits "
               "wiederum additiv oder alternativ überlagert werden.\n"
               "0 0 0\n"
               "-2\n",
               stream);
}

// Each caption stands 75 to 90 units right of its symbol at a fixed x, so a symbol and its text
// have to be moved together.
void Legend(FILE *stream)
{
    std::fputs("0 2200 0 85\n7 4\n", stream);
    Text_Item(stream, 0, 46, "verwendete Symbole:");
    std::fputs("27 500 89 %FONT%\\EINWIRKUNG.OCM\n", stream);
    Text_Item(stream, 590, 46, "Einwirkung");
    std::fputs("27 860 87 %FONT%\\LCSEFOLDER.OCM\n", stream);
    Text_Item(stream, 950, 46, "Lastfallordner");
    std::fputs("27 1285 87 %FONT%\\LOADCASE.OCM\n", stream);
    Text_Item(stream, 1360, 46, "Lastfall");
    std::fputs("27 1550 89 %FONT%\\IMPRFOLDER.OCM\n", stream);
    Text_Item(stream, 1640, 46, "Imperfektionsfälle");
    std::fputs(" 1 0 15 2200 15\n0\n", stream);
}

// The alternative case returns a static buffer that the next such call overwrites, so the result
// must be printed before then. letter_group counts from 1: 1 gives A, 3 gives C.
const char *Group_Text(const Load_Case_Record *c)
{
    static char text[40];
    switch (c->group_mode) {
    case GROUP_ALTERNATIVE:
        std::snprintf(text, sizeof text, "alternativ in Gruppe %c", 'A' + c->letter_group - 1);
        return text;
    case GROUP_SPLIT: return "additiv (abschnittsweise aufzuteilen)";
    case GROUP_ADDITIVE: return "additiv";
    default: return "?????";
    }
}

// The action's last child: its last load case without folder, else its
// last top-level folder.
const void *Action_Last_Child(const Action_Record *a)
{
    // The result serves only for comparing addresses, so one untyped pointer can stand for a load
    // case or a folder.
    const void *last = nullptr;
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        if (c->action == a && !c->folder)
            last = c;
    // Load cases are printed below the folders, so one without a folder is always the lower row.
    // Folders count only when there is none.
    if (last)
        return last;
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
        if (f->action == a && !f->parent)
            last = f;
    return last;
}

void Action_Stripes(FILE *stream, const Action_Record *a)
{
    std::fputs("65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n", stream);
    Numbered_Text_Item(stream, 90, 16, a->number, a->name);
    // The same text 2 units further right overlays the first and makes it look bold; the type text
    // below is treated alike.
    Numbered_Text_Item(stream, 92, 16, a->number, a->name);
    const char *type = Action_Type_Text(a->type_code, a->psi_category);
    Text_Item(stream, 900, 16, type);
    Text_Item(stream, 902, 16, type);
    std::fputs("0\n", stream);
    Connector_Clear();
    // 25 is the x of the vertical tree line that the load-case rows below draw themselves.
    Connector_Push(25);
    const void *last = Action_Last_Child(a);
    // The first folder levels are the same rows as the deeper ones.
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
        if (f->action == a && !f->parent) {
            // The last child has no sibling below it, so the connector is changed before its rows
            // are written. Earlier folders keep the 25.
            if (f == last)
                Connector_Set_Top(0);
            List_Folder_Rows(stream, f, 45, f == last);
        }
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        if (c->action == a && !c->folder) {
            std::fputs("58 58\n27 45 53 %FONT%\\LOADCASE.OCM\n7 4\n", stream);
            Numbered_Text_Item(stream, 135, 16, c->number, c->name);
            std::fprintf(stream, "2 900 16 %c%s%c\n", RBL_QUOTE_OPEN, Group_Text(c), RBL_QUOTE_CLOSE);
            // The vertical line runs through the full row, 0 to 58, while siblings follow. For the
            // last child it covers only 30 to 58 and ends at the branch drawn next, at height 30.
            std::fputs(c == last ? " 1 25 30 25 58\n" : " 1 25  0 25 58\n", stream);
            std::fputs(" 1 25 30 45 30\n0\n", stream);
        }
    Connector_Clear();
}

}  // namespace

// Prints the group names, the head and legend, the actions with their trees, the load cases
// without an action and finally the imperfections. A null stream returns before the duration
// classes are derived, so that call then changes nothing.
void List_Load_Structure(FILE *stream)
{
    if (!stream)
        return;
    Derive_Duration_Classes();
    Group_Table(stream);
    Drawing_Head(stream);
    Legend(stream);
    for (Action_Record *a = Actions.first; a; a = a->next)
        Action_Stripes(stream, a);
    // Action_Stripes takes only records whose action matches, so load cases without one would be
    // missing from the listing. They stand at the left edge without tree lines.
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        if (!c->action) {
            std::fputs("58 58\n27 0 53 %FONT%\\LOADCASE.OCM\n7 4\n", stream);
            Numbered_Text_Item(stream, 90, 16, c->number, c->name);
            std::fprintf(stream, "2 900 16 %cbleibt bei den Nachweisen unberücksichtigt%c\n0\n", RBL_QUOTE_OPEN,
                         RBL_QUOTE_CLOSE);
        }
    if (!Imperfections.first)
        return;
    // This heading takes the place of an action, so the rows below use the same positions, 45 and
    // 135, as load cases under an action.
    std::fputs("58 58\n27 0 53 %FONT%\\IMPRFOLDER.OCM\n7 4\n", stream);
    Text_Item(stream, 90, 16, "Imperfektionsfälle");
    Text_Item(stream, 92, 16, "Imperfektionsfälle");
    std::fputs("0\n", stream);
    for (Imperfection_Record *m = Imperfections.first; m; m = m->next) {
        std::fputs("58 58\n27 45 53 %FONT%\\IMPERFEKTION.OCM\n7 4\n", stream);
        Numbered_Text_Item(stream, 135, 16, m->number, m->name);
        // Every record of this list is printed, so a null next already marks the last row and no
        // search for the last child is needed.
        std::fputs(m->next ? " 1 25  0 25 58\n" : " 1 25 30 25 58\n", stream);
        std::fputs(" 1 25 30 45 30\n0\n", stream);
    }
}
