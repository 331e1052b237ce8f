// The consistency checks, the two dialogs and the action type texts
// (actions/action_checks.h).
#include "actions/action_checks.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "actions/action_records.h"
#include "actions/folder_ops.h"
#include "common/text_file.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

namespace {

// The normal and hint fonts are plain values, and bold is made by or-ing VIEW_STYLE_BOLD onto
// FONT_NORMAL. The fixed font is used just for the group column of the overview.
const int FONT_NORMAL = 0x1000, FONT_HINT = 0x1002, FONT_FIXED = 0;
const int STATUS_MARK = 6;  // the character that ends every status line
// The code handed to Set_Windows_Break_Button and the one Show_Display_Sheet waits for. Both must
// be the same value, or the modal loop would not end when the button is pressed.
const int CODE_BREAK = 1;

// Both stay 0 until Compute_Check_Colours has run. Line and Hints read them at the moment they add
// text, so computing them afterwards does not recolour what is already in a view.
int status_colour = 0, hint_colour = 0;

// Where a dialog was last shown. While placed is false, x and y mean nothing and Place_Centre
// fills them from the screen size.
struct Centre {
    bool placed = false;
    int x = 0, y = 0;
};
Centre check_centre, overview_centre;

// Adds one line at *y and moves *y to the next free position: 15 further for warnings and
// messages, 20 for a status line that closes a check. CHECK_HINT writes nothing and leaves *y
// alone, since hints come in blocks through Hints.
void Line(int view, int *y, Check_Line_Class kind, const char *text)
{
    switch (kind) {
    case CHECK_WARNING:
        View_Add_Text(view, 10, *y, text, FONT_NORMAL | VIEW_STYLE_BOLD, BLACK_CI, 0);
        *y += 15;
        break;
    case CHECK_MESSAGE:
        View_Add_Text(view, 10, *y, text, FONT_NORMAL, BLACK_CI, 0);
        *y += 15;
        break;
    case CHECK_STATUS: {
        char line[120];
        // A status text is itself the format and must hold exactly one %c, which takes the mark.
        // Warnings and messages are shown as they stand, so a percent sign inside a record's name
        // does no harm there.
        std::snprintf(line, sizeof line, text, STATUS_MARK);
        View_Add_Text(view, 10, *y, line, FONT_NORMAL, status_colour, 0);
        *y += 20;
        break;
    }
    case CHECK_HINT: break;
    }
}

// Writes a block of two or three hint lines, indented under the messages. The offset starts at -2
// to pull the block up to the message above it. From *y = 100, three lines land at 98, 110 and 122
// and *y becomes 140; two lines land at 98 and 110 and *y becomes 130.
void Hints(int view, int *y, std::initializer_list<const char *> lines)
{
    int offset = -2;
    for (const char *text : lines) {
        View_Add_Text(view, 25, *y + offset, text, FONT_HINT, hint_colour, 0);
        offset += 12;
    }
    *y += lines.size() == 3 ? 40 : 30;
}

// The format must take a %d and then a %s, in that order. Text beyond 199 characters is cut by
// snprintf.
void Line_Format(int view, int *y, Check_Line_Class kind, const char *format, int number, const char *name)
{
    char line[200];
    std::snprintf(line, sizeof line, format, number, name);
    Line(view, y, kind, line);
}

// The same for a format with two %d. The compiler chooses between the overloads by the type of the
// last argument.
void Line_Format(int view, int *y, Check_Line_Class kind, const char *format, int a, int b)
{
    char line[200];
    std::snprintf(line, sizeof line, format, a, b);
    Line(view, y, kind, line);
}

// Walks the list in its own order, so the numbers must rise with the position as well as be
// complete. 1, 2, 3 passes; 1, 3, 2 fails at the second record, and so does the duplicate in 1, 1,
// 2. An empty list passes.
template <class List>
bool Numbered_From_One(const List &list)
{
    int expected = 1;
    for (auto *r = list.first; r; r = r->next, ++expected)
        if (r->number != expected)
            return false;
    return true;
}

// Searches by the number the user sees, not by the host key, because the rows of an imperfection
// refer to load cases by that number.
bool Load_Case_Number_Exists(int number)
{
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        if (c->number == number)
            return true;
    return false;
}

// Takes the middle of the screen the first time only. Later openings keep the centre stored when
// the dialog was last closed.
void Place_Centre(Centre *centre)
{
    if (!centre->placed) {
        centre->x = NPIXEL_X / 2;
        centre->y = NPIXEL_Y / 2;
        centre->placed = true;
    }
}

// Defines the sheet of w x h around the remembered centre with its view and
// break button; the view's handle.
int Open_Display_Sheet(Centre *centre, int w, int h, const char *title)
{
    Place_Centre(centre);
    int x1 = centre->x - w / 2, y1 = centre->y - h / 2;
    int x2 = x1 + w, y2 = y1 + h;
    // The corners go in by address and may come back changed, so the centre is worked out again
    // from the result before the sheet is defined.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centre->x = (x1 + x2) / 2;
    centre->y = (y1 + y2) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 10, 1);
    // The view lies inside the sheet, 8 in from the left, right and bottom edges and 40 from the
    // top edge.
    const int view = View_Create(x1 + 8, y1 + 40, x2 - 8, y2 - 8, 1, 1);
    Set_Windows_Break_Button(CODE_BREAK);
    return view;
}

// Shows the sheet until the user closes it, then closes it.
void Show_Display_Sheet(Centre *centre, int view)
{
    // The value returned here is handed back to pxBuff after View_Finish, so activating the sheet
    // and finishing the view leave the caller's setting as it was.
    const int buffer_mode = pxBuff(-1);
    Activate_Prop_Sheet();
    View_Finish(view);
    pxBuff(buffer_mode);
    // Any other code that comes back is ignored and the sheet goes on running.
    while (Edit_Prop_Sheet() != CODE_BREAK) {}
    // The centre is passed by address, so whatever the close stores there is where
    // Open_Display_Sheet puts the dialog next time.
    View_Close_Sheet(view, &centre->x, &centre->y);
}

// Estimates the pixel width of a name at 8 per character, less 3 for the last one: 10 characters
// give 77. Empty text gives 0 instead of -3.
int Trimmed_Width(const char *text)
{
    return static_cast<int>(std::strlen(text)) > 0 ? 8 * static_cast<int>(std::strlen(text)) - 3 : 0;
}

}  // namespace

void Compute_Check_Colours()
{
    status_colour = Nearest_Color_Index(0, 120, 0);
    hint_colour = Nearest_Color_Index(30, 160, 180);
}

// Each list adds at most one to the count, however many of its numbers are out of place, so the
// result lies between 0 and 3. As in the other checks, the hint follows once after all messages,
// and the status line appears only when nothing was found.
int Check_Object_Numbering(int view, int *y)
{
    int count = 0;
    if (!Numbered_From_One(Actions)) {
        Line(view, y, CHECK_MESSAGE,
             "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
        ++count;
    }
    if (!Numbered_From_One(Load_Cases)) {
        Line(view, y, CHECK_MESSAGE, "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
        ++count;
    }
    if (!Numbered_From_One(Imperfections)) {
        Line(view, y, CHECK_MESSAGE,
             "Die Imperfektionsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
        ++count;
    }
    if (count > 0)
        Hints(view, y,
              {"Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion",
               "(siehe [1-2-3]-Button) in eine ordentliche Form bringen. Beachten Sie, daß",
               "insbesondere doppelte Objektnummern zu programminternen Irritationen führen."});
    else
        Line(view, y, CHECK_STATUS, "Numerierung der Lastobjekte  %c");
    return count;
}

// Compares record addresses, not numbers, so two actions that carry the same number are still told
// apart. The inner loop stops at the first load case that uses the action.
int Check_Actions_Without_Load_Cases(int view, int *y)
{
    int count = 0;
    for (Action_Record *a = Actions.first; a; a = a->next) {
        bool used = false;
        for (Load_Case_Record *c = Load_Cases.first; c && !used; c = c->next)
            used = c->action == a;
        if (!used) {
            Line_Format(view, y, CHECK_MESSAGE, "Der Einwirkung %d: \"%s\" sind keine Lastfälle zugeordnet.", a->number,
                        Trim_Blanks(a->name));
            ++count;
        }
    }
    if (count > 0)
        Hints(view, y,
              {"Einwirkungen, denen keine Lastfälle zugeordnet sind, haben keinerlei",
               "Bedeutung. Sie sind überflüssig und dienen allein der Verwirrung."});
    else
        Line(view, y, CHECK_STATUS, "Einwirkungen  %c");
    return count;
}

// Makes two separate passes, one for missing actions and one for missing load patterns. A load
// case that lacks both is reported in each and counts twice.
int Check_Load_Cases_Without_Action(int view, int *y)
{
    int count = 0;
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        if (!c->action) {
            Line_Format(view, y, CHECK_MESSAGE, "Der Lastfall %d: \"%s\" ist keiner Einwirkung zugeordnet.", c->number,
                        Trim_Blanks(c->name));
            ++count;
        }
    if (count > 0)
        Hints(view, y,
              {"Ein Lastfall, der keiner Einwirkung zugeordnet ist, bleibt beim",
               "Führen der Nachweise unberücksichtigt."});
    // Pattern counts are judged only while a load pattern callback is set. Without one, a count of
    // 0 is not reported.
    if (Get_Load_Pattern_Callback()) {
        int patterns = 0;
        for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
            if (c->pattern_count == 0) {
                Line_Format(view, y, CHECK_MESSAGE, "Dem Lastfall %d: \"%s\" sind keine Lastbilder zugeordnet.",
                            c->number, Trim_Blanks(c->name));
                ++patterns;
            }
        // No hint block follows these messages, so the gap before the next check is added by hand.
        if (patterns > 0)
            *y += 5;
        count += patterns;
    }
    if (count == 0)
        Line(view, y, CHECK_STATUS, "Lastfälle  %c");
    return count;
}

// One pass over the load cases gathers the facts for each letter, and two passes over the letters
// then report them, so the messages come in letter order. Load cases that sit in a folder, are not
// alternative or have no action take no part.
int Check_Alternative_Groups(int view, int *y)
{
    int count = 0;
    // Indexed by letter, 0 for A. action_of holds the list position of the first member's action
    // and means something only once members is above 0; mixed stays true once it is set.
    int members[GROUP_COUNT] = {};
    int action_of[GROUP_COUNT] = {};
    bool mixed[GROUP_COUNT] = {};
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next) {
        if (c->group_mode != GROUP_ALTERNATIVE || c->folder || !c->action)
            continue;
        // letter_group counts from 1. A value outside the range would index past the three arrays,
        // so the load case is reported and left out of the group statistics.
        if (c->letter_group < 1 || c->letter_group > GROUP_COUNT) {
            char line[120];
            std::snprintf(line, sizeof line, "Lastfall %d: die alternative Lastgruppe ist nicht definiert.", c->number);
            Line(view, y, CHECK_WARNING, line);
            ++count;
            continue;
        }
        const int g = c->letter_group - 1;
        // An action outside the list is told apart from every other one.
        const int position = Action_Position(c->action);
        // The first member sets the position the others are compared with. Members at positions 2,
        // 2 and 5 make the group mixed at the third. A position of -1 never counts as equal, not
        // even to another -1. A group with one member can't become mixed, so no letter gets both
        // kinds of message.
        if (members[g] == 0)
            action_of[g] = position;
        else if (position < 0 || position != action_of[g])
            mixed[g] = true;
        ++members[g];
    }
    int single = 0;
    for (int g = 0; g < GROUP_COUNT; ++g)
        if (members[g] == 1) {
            char line[120];
            std::snprintf(line, sizeof line, "die alternative Lastgruppe %c enthält nur einen Lastfall.", 'A' + g);
            Line(view, y, CHECK_MESSAGE, line);
            ++single;
        }
    if (single > 0)
        Hints(view, y,
              {"Enthält eine alternative Lastfallgruppe nur einen Lastfall, so verhält",
               "sich dieser (mangels Alternativen) wie ein additiver Lastfall."});
    int mixed_count = 0;
    for (int g = 0; g < GROUP_COUNT; ++g)
        if (mixed[g]) {
            char line[120];
            std::snprintf(line, sizeof line,
                          "Lastfälle der alternativen Lastgruppe %c gehören zu unterschiedlichen Einwirkungen.",
                          'A' + g);
            Line(view, y, CHECK_WARNING, line);
            ++mixed_count;
        }
    if (mixed_count > 0)
        Hints(
            view, y,
            {"Lastfälle derselben alternativen Lastgruppe müssen immer", "auch derselben Einwirkung zugeordnet sein."});
    // count already holds the load cases with an undefined letter, so the status line needs all
    // three findings to be absent.
    count += single + mixed_count;
    if (count == 0)
        Line(view, y, CHECK_STATUS, "alternative Lastfallgruppen  %c");
    return count;
}

int Check_Imperfections(int view, int *y)
{
    // With no manager flag set, imperfections are not offered, and the check leaves out even its
    // status line.
    if (manager_flags == 0)
        return 0;
    int count = 0, missing_cases = 0;
    for (Imperfection_Record *m = Imperfections.first; m; m = m->next) {
        if (m->imperfection_type != IMPERFECTION_EIGENVALUE)
            continue;
        // An imperfection without rows gets one warning and is skipped, which also keeps the loop
        // below from reading a null row array. It is kept out of missing_cases because the hint
        // speaks only of load case numbers that don't exist.
        if (m->row_count <= 0 || !m->rows) {
            char line[120];
            std::snprintf(line, sizeof line, "Imperfektion %d: Angaben zum Lastkollektiv fehlen.", m->number);
            Line(view, y, CHECK_WARNING, line);
            ++count;
            continue;
        }
        // Each row is tested by itself, so the same missing number in two rows gives two warnings
        // and counts twice.
        for (int i = 0; i < m->row_count; ++i)
            if (!Load_Case_Number_Exists(m->rows[i].load_case_number)) {
                Line_Format(view, y, CHECK_WARNING,
                            "Imperfektion %d: Der im Lastkollektiv angegebene Lastfall %d existiert nicht.", m->number,
                            m->rows[i].load_case_number);
                ++missing_cases;
            }
    }
    if (missing_cases > 0)
        Hints(view, y,
              {"Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert",
               "müssen die dort angegebenen Lastfallnummern auch tatsächlich existieren."});
    count += missing_cases;
    if (count == 0)
        Line(view, y, CHECK_STATUS, "Imperfektionen  %c");
    return count;
}

int Run_Action_Checks(int view, int *y)
{
    // Must come before the checks, because Check_Load_Cases_Without_Action reads pattern_count.
    Refresh_Pattern_Counts();
    Compute_Check_Colours();
    int sum = Check_Object_Numbering(view, y);
    sum += Check_Actions_Without_Load_Cases(view, y);
    sum += Check_Load_Cases_Without_Action(view, y);
    sum += Check_Alternative_Groups(view, y);
    sum += Check_Imperfections(view, y);
    // The limit is reported in a message box of its own and does not enter the sum.
    Warn_Load_Case_Limit();
    return sum;
}

// A negative limit switches the warning off. The limit itself is still allowed: with a limit of
// 50, 50 load cases pass and 51 bring up the box. A limit of 0 warns from the first load case on.
void Warn_Load_Case_Limit()
{
    const int limit = Manager_Settings.load_case_limit;
    if (limit < 0 || Load_Cases.count <= limit)
        return;
    char line[200];
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 1, 10, 20);
    std::snprintf(line, sizeof line, "Das Programm %s beschränkt die mögliche Anzahl der",
                  Manager_Settings.program_name);
    Fill_Message(line);
    std::snprintf(line, sizeof line, "Lastfälle auf maximal %d. Es sind aktuell %d Lastfälle definiert.", limit,
                  Load_Cases.count);
    Fill_Message(line);
    Fill_Message("Bitte reduzieren Sie die Anzahl der Lastfälle, um einen");
    Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.");
    Draw_Message();
}

// The lines repeat the fonts and colours that Line and Hints use for each kind of text. A change
// there has to be made here too, or the legend no longer explains what the user sees.
void Add_Check_Legend(int view, int status, int hint)
{
    View_Add_Bitmap(view, Private_Picture_Path("checkpic.bmp").c_str(), 8, 15, 80, 70,
                    Nearest_Color_Index(255, 255, 0));
    View_Add_Text(view, 70, 20, "fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)",
                  FONT_NORMAL | VIEW_STYLE_BOLD, BLACK_CI, 0);
    View_Add_Text(view, 80, 35, "normal gesetzte Meldungen (weisen auf aussergewöhnliche Zustände hin)", FONT_NORMAL,
                  BLACK_CI, 0);
    View_Add_Text(view, 90, 50, "Statusmeldungen (geben Auskunft über den Verlauf der Überprüfungen)", FONT_NORMAL,
                  status, 0);
    View_Add_Text(view, 100, 63, "blass gesetzte Hinweise (geben Tips, wie Missstände behoben werden können)",
                  FONT_HINT, hint, 0);
    View_Add_Line(view, 10, 73, 510, 73, BLACK_CI);
}

void Check_Actions()
{
    // The sheet measures 550 x 350 where the screen has room for it. On a smaller screen it is 15
    // less than the screen in the direction that is short.
    const int view = Open_Display_Sheet(&check_centre, std::min(NPIXEL_X, 565) - 15, std::min(NPIXEL_Y, 365) - 15,
                                        "Überpüfung des aktuellen Zustandes");
    // Has to precede the legend, which gets the two colours as values.
    Compute_Check_Colours();
    Add_Check_Legend(view, status_colour, hint_colour);
    int y = 105;
    int sum = Check_Object_Numbering(view, &y);
    sum += Check_Actions_Without_Load_Cases(view, &y);
    sum += Check_Load_Cases_Without_Action(view, &y);
    sum += Check_Alternative_Groups(view, &y);
    sum += Check_Imperfections(view, &y);
    if (sum == 0)
        View_Add_Text(view, 10, y + 10, "keine auf Fehler hinweisende Datenzustände entdeckt.",
                      FONT_NORMAL | VIEW_STYLE_BOLD, status_colour, 0);
    Show_Display_Sheet(&check_centre, view);
}

void Show_Load_Case_Overview()
{
    // 17 for each row and 105 for the frame, the head and the margins: 10 load cases give 275.
    const int rows_height = 17 * Load_Cases.count + 105;
    // Caps the height at 15 below the screen height. With NPIXEL_Y = 768, 38 rows need 751 and fit
    // as they are, while 39 rows would need 768 and get 753.
    const int h = rows_height >= NPIXEL_Y - 14 ? NPIXEL_Y - 15 : rows_height;
    const int view = Open_Display_Sheet(&overview_centre, std::min(NPIXEL_X, 715) - 15, h,
                                        "Übersicht über alle definierten Lastfälle");
    Add_Load_Case_Overview(view);
    Show_Display_Sheet(&overview_centre, view);
}

// Goes through the load cases twice. The first pass writes numbers and names and finds the widest
// name; only then is the place of the group and assignment columns known, and the second pass
// fills them at the same y values.
void Add_Load_Case_Overview(int view)
{
    View_Add_Text(view, 10, 22, "Lastfall", FONT_NORMAL | VIEW_STYLE_BOLD, BLACK_CI, 0);
    View_Add_Line(view, 10, 28, 600, 28, BLACK_CI);
    // bottom is where the two vertical lines end. Its start value gives them a short length when
    // there are no load cases.
    int widest = 0, y = 42, bottom = 46;
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next, y += 17) {
        char number[16];
        std::snprintf(number, sizeof number, "%3d", c->number);
        View_Add_Text(view, 22, y, number, FONT_NORMAL | VIEW_STYLE_BOLD, BLACK_CI, 1);
        const char *name = Trim_Blanks(c->name);
        widest = std::max(widest, Trimmed_Width(name));
        View_Add_Text(view, 35, y, name, FONT_NORMAL, BLACK_CI, 0);
        bottom = y + 4;
    }
    // x of the line left of the group column; the other columns are placed relative to it. Names
    // start at 35, so 50 leaves 15 free after the widest one: a name of 20 characters is 157 wide
    // and gives g = 207. Short names or an empty list give 85, which keeps room for the heading
    // "Gruppe".
    const int g = std::max(widest + 50, 85);
    View_Add_Text(view, g - 22, 22, "Gruppe", FONT_NORMAL, BLACK_CI, 0);
    View_Add_Line(view, g, 28, g, bottom, BLACK_CI);
    View_Add_Line(view, g + 22, 12, g + 22, bottom, BLACK_CI);
    View_Add_Text(view, g + 33, 22, "Einwirkungszuordnung", FONT_NORMAL, BLACK_CI, 0);
    static const char *const norm_labels[] = {"(DIN 1055-100)", "(Eurocode)", "(DIN 18800)", "(DIN 1045 '88)",
                                              "(DIN 1052 '88)"};
    // Guards the index into the label table; for any other norm the heading stays without a label.
    if (display_norm >= 0 && display_norm <= 4)
        View_Add_Text(view, g + 343, 22, norm_labels[display_norm], FONT_NORMAL, BLACK_CI, 0);
    y = 42;
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next, y += 17) {
        char letter[8];
        if (c->group_mode == GROUP_ALTERNATIVE)
            std::snprintf(letter, sizeof letter, "%c", 'A' + c->letter_group - 1);
        else
            std::snprintf(letter, sizeof letter, "-");
        View_Add_Text(view, g + 8, y, letter, FONT_FIXED, BLACK_CI, 0);
        if (c->action) {
            char line[200];
            const std::string name = Trim_Blanks(c->action->name);
            // Action_Type_Text returns a buffer that its next call overwrites. Its text is copied
            // into the line at once, before the next row asks for another.
            std::snprintf(line, sizeof line, "%d: %s (%s)", c->action->number, name.c_str(),
                          Action_Type_Text(c->action->type_code, c->action->psi_category));
            View_Add_Text(view, g + 33, y, line, FONT_NORMAL, BLACK_CI, 0);
        } else {
            View_Add_Text(view, g + 33, y, "keine Zuordnung (wird bei den Nachweisen nicht berücksichtigt)",
                          FONT_NORMAL, RED_CI, 0);
        }
    }
}

void Reset_Action_Checks()
{
    status_colour = hint_colour = 0;
    // A fresh Centre has placed false, so the next opening starts from the middle of the screen
    // again.
    check_centre = Centre();
    overview_centre = Centre();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Action_Checks);
