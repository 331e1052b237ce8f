// The results-table viewer; see listing/results_viewer.h.

#include "listing/results_viewer.h"

#include <algorithm>
#include <cassert>

#include "common/errors.h"
#include "common/job_path.h"
#include "platform/gui_library.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"

namespace {

int Settings = 0x300;
int Mouse_X = 0, Mouse_Y = 0;
RBL_Table *Tables[RESULT_TABLES_MAX] = {};
int Table_Count = 0;
int Hit_Table = 0;
RBL_Search_Buttons *Search = nullptr;
int Search_Flags = 0;      // 0x2: backwards
int Exit_Flags = 0;        // 0x1 close, 0x2 relayout, 0x4 with 0x2: size buttons
int Module_Flag = 0;
bool First_Full_Screen = true;

enum {
    SETTING_MOUSE_STORED = 0x1,
    SETTING_COMPACT = 0x100,
    SETTINGS_OF_SHEET = 0x300,
    EXIT_CLOSE = 0x1,
    EXIT_RELAYOUT = 0x2,
    EXIT_SIZE = 0x4,
    TABLE_CODE = 0x3200,   // + index: a press in a table
    SHEET_CODE = 0x3300,   // a press beside the tables
};

// The search bar is made on first use and kept for the run.
RBL_Search_Buttons *Search_Bar()
{
    if (!Search)
        Search = newSearchButtons(15, 10, RESULT_SEARCH_FIRST_CODE);
    return Search;
}

void Free_Tables()
{
    for (int i = 0; i < Table_Count; ++i) {
        deleteRBLTable(Tables[i]);
        Tables[i] = nullptr;
    }
    Table_Count = 0;
    Hit_Table = 0;
}

// Up to ten tables from the stream's position.
int Read_Tables(FILE *stream)
{
    Free_Tables();
    while (Table_Count < RESULT_TABLES_MAX) {
        RBL_Table *t = readRBLTableFromFILE(stream);
        if (!t)
            break;
        Tables[Table_Count++] = t;
    }
    return Table_Count;
}

void Close_Text_And_Rewind(FILE *stream)
{
    RBL_Write_Table_End(stream);
    std::fflush(stream);
    std::rewind(stream);
}

int Menu_Search(const char *) { return Table_Count > 0 ? Search_Result_Table() : 0; }

int Menu_Help(const char *)
{
    Helpview("Ergebnisse");
    return 0;
}

int Menu_Close(const char *)
{
    Exit_Flags |= EXIT_CLOSE;
    return 0;
}

Menue_Entry Viewer_Menu_Entries[] = {
    {"suchen", "suchen", Menu_Search, nullptr, 1, nullptr},
    {"Hilfe", "Hilfe", Menu_Help, nullptr, 1, nullptr},
    {"Ende", "Ende", Menu_Close, nullptr, 1, nullptr},
};
Menue Viewer_Menu = {3, 8, Viewer_Menu_Entries};

// The flags with a frame from (inset, inset) to the screen's size less
// less, and the screen's middle.
RBL_Table_Sheet_Params Screen_Params(int flags, int inset, int less)
{
    RBL_Table_Sheet_Params params;
    params.flags = flags;
    params.x0 = params.y0 = inset;
    params.x1 = NPIXEL_X - less;
    params.y1 = NPIXEL_Y - less;
    params.cx = NPIXEL_X / 2;
    params.cy = NPIXEL_Y / 2;
    return params;
}

// The sheet of one layout with its bar and tables, in the layout's places.
void Build_Sheet(const Result_Tables_Layout &layout)
{
    Define_Prop_Sheet(layout.x1, layout.y1, layout.x2, layout.y2, 1, 0, nullptr, 0, 0);
    // The areas first: the elements added later lie above them.
    Add_Escape_Area_to_PS(layout.x1, layout.y1, layout.x2, layout.y2, 0, SHEET_CODE);
    for (int i = 0; i < Table_Count; ++i) {
        const Result_Table_Place &p = layout.tables[i];
        Add_Escape_Area_to_PS(p.x1, p.y1, p.x2, p.y2, 0, TABLE_CODE + i);
        activateRBLTable(Tables[i], p.x1, p.y1, p.x2, p.y2, Tables[i]->scroll);
    }
    activateSearchButtons(Search, layout.bar_x, layout.bar_y);
    Draw_Funny_Line_to_PS(2, layout.x1 + 4, layout.separator_y, layout.x2 - 4, layout.separator_y);
    msStCu(layout.x1 + 10, layout.y1 + 10);
    Activate_Prop_Sheet();
    if (Settings & SETTING_MOUSE_STORED)
        msStCu(Mouse_X, Mouse_Y);
    else
        msStCu(layout.bar_x + 10, layout.bar_y + 5);
    Settings &= ~SETTING_MOUSE_STORED;
}

// One control of the sheet.
void Serve_Code(int code)
{
    const int n = code - RESULT_SEARCH_FIRST_CODE;
    if (n >= 0 && n <= 6) {
        switch (n) {
        case 0: Exit_Flags |= EXIT_CLOSE; break;
        case 3:
            Search_Flags &= ~0x2;
            Search_Result_Table();
            break;
        case 4:
            Search_Flags |= 0x2;
            Search_Result_Table();
            break;
        case 5:
            Settings |= SETTING_COMPACT;
            Exit_Flags |= EXIT_RELAYOUT | EXIT_SIZE;
            break;
        case 6:
            Settings &= ~SETTING_COMPACT;
            Exit_Flags |= EXIT_RELAYOUT | EXIT_SIZE;
            break;
        default: break;  // the text field is edited in place
        }
        updateSearchButtons(Search);
        return;
    }
    if (code >= TABLE_CODE && code < TABLE_CODE + Table_Count && !M_RIGHT) {
        updateRBLTable(Tables[code - TABLE_CODE], M_XPOS, M_YPOS);
        return;
    }
    if (code == SHEET_CODE || (code >= TABLE_CODE && code < TABLE_CODE + Table_Count))
        Menue_Manager(&Viewer_Menu);
}

}  // namespace

FILE *Open_Result_Table(const char *name)
{
    FILE *stream = Open_In_Base_Path(name, "w+");
    if (stream)
        RBL_Write_Plain_Frame_Head(stream);
    return stream;
}

int Show_Result_Table(FILE *stream)
{
    if (!stream)
        return 1;
    Close_Text_And_Rewind(stream);
    RBL_Table *table = readRBLTableFromFILE(stream);
    if (!table)
        return 1;
    Init_RBL_Table_Colours();
    RBL_Table_Sheet_Params params = Screen_Params(Settings, 5, 12);
    RBLTablePropSheet("Ergebnisse", 0, table, &params);
    Settings = params.flags & SETTINGS_OF_SHEET;
    deleteRBLTable(table);
    return 0;
}

Result_Tables_Layout Layout_Result_Tables(const std::vector<Result_Table_Size> &sizes, int min_width, int max_height,
                                          int bar_width, int bar_height, int screen_width, int screen_height)
{
    const int n = static_cast<int>(sizes.size());
    const int max_body = std::max(0, max_height);
    int widest = std::max(min_width, bar_width);
    long visible = 0, excess = 0;
    for (const Result_Table_Size &s : sizes) {
        widest = std::max(widest, s.width);
        visible += s.head_height + std::min(s.body_height, max_body);
        excess += s.body_height - std::min(s.body_height, max_body);
    }
    const int sheet_width = std::min(widest, screen_width - 29) + 16;
    const long available = screen_height - bar_height - 4L * n - 17;
    const bool squeeze = visible + excess > available && excess > 0;
    const double share = squeeze ? std::max(0.0, double(available - visible) / double(excess)) : 1.0;

    Result_Tables_Layout layout;
    layout.x1 = (screen_width - sheet_width) / 2;
    layout.x2 = layout.x1 + sheet_width - 1;
    layout.y1 = 0;
    layout.y2 = screen_height - 1;
    layout.bar_x = layout.x1 + 8;
    layout.bar_y = layout.y1 + 4;
    layout.separator_y = layout.bar_y + bar_height + 2;
    int y = layout.bar_y + bar_height + 4;
    for (const Result_Table_Size &s : sizes) {
        const int part = std::min(s.body_height, max_body);
        const int shown = squeeze ? part + static_cast<int>((s.body_height - part) * share) : s.body_height;
        const int bottom = y + s.head_height + shown;
        layout.tables.push_back({layout.x1 + 8, y, layout.x2 - 9, bottom, shown});
        y = bottom + 4;
    }
    return layout;
}

int Show_Result_Tables(FILE *stream, int min_width, int max_height, int flag)
{
    if (!stream)
        return 1;
    RBL_Search_Buttons *bar = Search_Bar();
    int bar_width, bar_height;
    if (getSearchButtonsInfo(bar, (Settings & SETTING_COMPACT) ? 1 : 2, &bar_width, &bar_height))
        return 1;
    Module_Flag = flag ? 1 : 0;
    Close_Text_And_Rewind(stream);
    if (Read_Tables(stream) == 0)
        return 1;
    if (First_Full_Screen) {
        First_Full_Screen = false;
        Init_RBL_Table_Colours();
        if (NPIXEL_Y < 600)
            Settings |= SETTING_COMPACT;
        else
            Settings &= ~SETTING_COMPACT;
    }
    int view[4], foreground;
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    pxQFgc(&foreground);
    for (;;) {
        getSearchButtonsInfo(bar, (Settings & SETTING_COMPACT) ? 1 : 2, &bar_width, &bar_height);
        const RBL_Table_Sheet_Params params = Screen_Params(Settings | 0x800, 3, 11);
        std::vector<Result_Table_Size> sizes;
        for (int i = 0; i < Table_Count; ++i) {
            RBL_Table_Info info;
            if (getRBLTableInfo(Tables[i], &params, &info)) {
                Free_Tables();
                return 1;
            }
            sizes.push_back({info.head_height, info.width, info.body_height});
        }
        const Result_Tables_Layout layout =
            Layout_Result_Tables(sizes, min_width, max_height, bar_width, bar_height, NPIXEL_X, NPIXEL_Y);
        Build_Sheet(layout);
        Exit_Flags = 0;
        while (!Exit_Flags) {
            GetQVSMessage(QVS_MSG_DESKTOP, nullptr);
            Serve_Code(Edit_Prop_Sheet());
        }
        if (Exit_Flags & EXIT_RELAYOUT) {
            msStat(&Mouse_X, &Mouse_Y);
            Settings |= SETTING_MOUSE_STORED;
        } else {
            Settings &= ~SETTING_MOUSE_STORED;
        }
        for (int i = 0; i < Table_Count; ++i)
            deactivateRBLTable(Tables[i]);
        deactivateSearchButtons(bar);
        Undefine_Prop_Sheet();
        pxView(view[0], view[1], view[2], view[3]);
        pxFgc(foreground);
        if (!(Exit_Flags & EXIT_RELAYOUT) || (Exit_Flags & EXIT_CLOSE))
            break;
    }
    Free_Tables();
    return 0;
}

int Search_Result_Table()
{
    if (Table_Count == 0)
        return 0;
    assert(Hit_Table >= 0 && Hit_Table < Table_Count);
    const char *text = searchButtonsText(Search_Bar());
    const bool backwards = Search_Flags & 0x2;
    const int start = Hit_Table;
    int i = start;
    bool first = true;
    do {
        // The first table goes on from its selection; backwards the others
        // are searched from their ends.
        const int flags = (Search_Flags & 0x2) | (first || !backwards ? 0x4 : 0);
        if (selectRBLTableString(Tables[i], text, flags)) {
            Hit_Table = i;
            return 1;
        }
        clearRBLTableSelection(Tables[i]);
        i = backwards ? (i + Table_Count - 1) % Table_Count : (i + 1) % Table_Count;
        first = false;
    } while (i != start);
    SearchButtonsNotFoundMessage(Search_Bar());
    return 0;
}

void Reset_Results_Viewer_For_Tests()
{
    Free_Tables();
    deleteSearchButtons(Search);
    Search = nullptr;
    Settings = 0x300;
    Mouse_X = Mouse_Y = 0;
    Search_Flags = 0;
    Exit_Flags = 0;
    Module_Flag = 0;
    First_Full_Screen = true;
}

int Results_Viewer_Settings() { return Settings; }
void Set_Result_Search_Direction(int flags) { Search_Flags = flags & 0x2; }
int Result_Search_Table() { return Hit_Table; }
void Set_Result_Search_Text(const char *text) { setSearchButtonsText(Search_Bar(), text); }
int Load_Result_Tables_For_Tests(FILE *stream) { return stream ? Read_Tables(stream) : 0; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("listing", Reset_Results_Viewer_For_Tests);
