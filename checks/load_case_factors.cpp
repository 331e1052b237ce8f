// Per-load-case factor sets (checks/load_case_factors.h).
#include "checks/load_case_factors.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <new>

#include "actions/action_records.h"
#include "checks/bridge_factors.h"
#include "checks/work_lists.h"
#include "common/block_refusal.h"
#include "common/number_scan.h"
#include "common/number_text.h"
#include "common/print_format.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

std::vector<Load_Case_Factor_Row> Active_Factor_Rows;
int Factor_Set_Type = FACTOR_SET_USER;
int Factor_Edit_Mode = 0;
int Factor_View_Filter = 0;
int Standard_Factors_Available = 0;

namespace {

enum Factor_Menu_Code {
    MENU_SHOW_ALL = 1,
    MENU_SHOW_ACTIVATED = 2,
    MENU_EDIT_FACTORS = 3,
    MENU_EDIT_PRODUCTS = 4,
    MENU_ACTIVATE_ALL = 5,
    MENU_DEACTIVATE_ALL = 6,
    MENU_STANDARD = 7,
    MENU_USER_DEFINED = 8,
};

enum {
    CODE_OK = 1,
    CODE_BREAK = 2,
    CODE_VIEW = 3,
    CODE_VIEW_MENU = 11,
    CODE_EDIT_MENU = 12,
    CODE_SELECTION_MENU = 13,
    CODE_TYPE_MENU = 14,
};

enum { EDIT_FACTORS = 0, EDIT_PRODUCTS = 1 };

int centre_x = -1, centre_y = -1;
int last_filter = -1;  // Factor_View_Filter at the last drawing
double dummy = 0.0;    // shown in the fields of rows not activated
int enabled = 1, disabled = 0;

Load_Case_Factor_Record *New_Record(int count, int type)
{
    Load_Case_Factor_Record *r = new (std::nothrow) Load_Case_Factor_Record{0, type, nullptr};
    if (!r)
        return nullptr;
    if (count > 0) {
        r->rows = new (std::nothrow) Load_Case_Factor_Row[static_cast<size_t>(count)];
        if (!r->rows) {
            delete r;
            return nullptr;
        }
        r->count = count;
    }
    return r;
}

bool Activated(int i) { return Work_Load_Cases.rows[i].selected != 0; }

// Two decimals, or as many as the stored factor has: the field shows what
// the file will hold (a standard factor 0.3625 as 0.3625, not 0.36).
std::string Field_Format(double value) { return Exact_Field_Format("%4.2f", value); }

}  // namespace

void Free_Load_Case_Factors(Load_Case_Factor_Record *record)
{
    if (!record)
        return;
    delete[] record->rows;
    delete record;
}

void Rebuild_Load_Case_Factors(const Load_Case_Factor_Record *record)
{
    if (Work_Load_Cases.count <= 0 || !Work_Load_Cases.rows)
        return;
    Active_Factor_Rows.assign(static_cast<size_t>(Work_Load_Cases.count), Load_Case_Factor_Row{0, 0.0, 0.0, 0.0});
    for (int i = 0; i < Work_Load_Cases.count; ++i) {
        Work_Load_Case_Row &w = Work_Load_Cases.rows[i];
        Load_Case_Factor_Row &row = Active_Factor_Rows[static_cast<size_t>(i)];
        row.number = w.number;
        w.selected = 0;
        if (!record || !record->rows)
            continue;
        for (int k = 0; k < record->count; ++k) {
            const Load_Case_Factor_Row &r = record->rows[k];
            if (r.number != w.number)
                continue;
            row.psi = r.psi;
            row.gamma = r.gamma;
            row.product = r.gamma * r.psi;
            w.selected = 1;
            break;
        }
    }
}

Load_Case_Factor_Record *Copy_Load_Case_Factors(Load_Case_Factor_Record *record)
{
    Free_Load_Case_Factors(record);
    const int rows = static_cast<int>(Active_Factor_Rows.size());
    const int n = std::min(rows, Work_Load_Cases.rows ? Work_Load_Cases.count : 0);
    int count = 0;
    for (int i = 0; i < n; ++i)
        count += Activated(i);
    Load_Case_Factor_Record *copy = New_Record(count, Factor_Set_Type);
    if (!copy)
        return nullptr;
    int k = 0;
    for (int i = 0; i < n && k < count; ++i)
        if (Activated(i))
            copy->rows[k++] = Active_Factor_Rows[static_cast<size_t>(i)];
    return copy;
}

Load_Case_Factor_Record *Refresh_Load_Case_Factor_Set(Load_Case_Factor_Record *record)
{
    Fill_Work_Lists(0);
    // No set yet: an empty user-defined one, so that no rows of the set
    // edited before stay in the table.
    if (!record && !Standard_Factors_Available) {
        Rebuild_Load_Case_Factors(nullptr);
        Factor_Set_Type = FACTOR_SET_USER;
        return nullptr;
    }
    const int type = record ? record->type : Standard_Factors_Available;
    if (type == FACTOR_SET_USER) {
        Rebuild_Load_Case_Factors(record);
        Factor_Set_Type = FACTOR_SET_USER;
        return Copy_Load_Case_Factors(record);
    }
    Free_Load_Case_Factors(record);
    if (type == FACTOR_SET_STANDARD) {
        Load_Case_Factor_Record *standard = Make_Standard_Bridge_Factors();
        Factor_Set_Type = standard ? standard->type : FACTOR_SET_USER;
        return standard;
    }
    Factor_Set_Type = FACTOR_SET_USER;
    return nullptr;
}

void Recompute_Load_Case_Factors()
{
    const int n =
        std::min(static_cast<int>(Active_Factor_Rows.size()), Work_Load_Cases.rows ? Work_Load_Cases.count : 0);
    for (int i = 0; i < n; ++i) {
        if (!Activated(i))
            continue;
        Load_Case_Factor_Row &r = Active_Factor_Rows[static_cast<size_t>(i)];
        if (Factor_Edit_Mode == EDIT_FACTORS) {
            if (r.psi == 0.0)
                r.psi = 1.0;
            if (r.gamma == 0.0) {
                r.gamma = 1.0;
                r.product = r.psi;
            } else {
                r.product = r.gamma * r.psi;
            }
        } else {
            double p = r.product;
            if (p == 0.0) {
                p = 1.0;
                r.product = 1.0;
            }
            if (p < 1.0) {
                r.psi = p;
                r.gamma = 1.0;
            } else {
                r.psi = 1.0;
                r.gamma = p;
            }
        }
    }
}

Load_Case_Factor_Record *Set_Load_Case_Factor_Type(Load_Case_Factor_Record *record, int type)
{
    Free_Load_Case_Factors(record);
    if (type == FACTOR_SET_STANDARD) {
        Load_Case_Factor_Record *standard = Make_Standard_Bridge_Factors();
        if (standard) {
            Factor_Set_Type = standard->type;
            return standard;
        }
    }
    Factor_Set_Type = FACTOR_SET_USER;
    return nullptr;
}

// --- Model file rows -----------------------------------------------------------

namespace {

Block_Refusal refusal;

void Put_Factor_Rows(FILE *stream, const Load_Case_Factor_Record *record)
{
    const int count = record && record->rows ? record->count : 0;
    Format_Fprintf(stream, " %d %d\n", count, record ? record->type : FACTOR_SET_USER);
    for (int k = 0; k < count; ++k) {
        Format_Fprintf(stream, " %d", record->rows[k].number);
        Put_Exact_Real(stream, " %.2f", record->rows[k].psi);
        Put_Exact_Real(stream, " %.2f\n", record->rows[k].gamma);
    }
}

std::string Factor_Bytes(const Load_Case_Factor_Record *record)
{
    return Bytes_Written_By([record](FILE *m) { Put_Factor_Rows(m, record); });
}

// The text of the rows that were refused: from the line the reading began
// on, the head's line and as many more as it counted (when it could be
// read), else up to the end of the line of the damage.
std::string Refused_Rows_Text(FILE *stream, long start, long damage_at, int lines)
{
    const long begin = Stream_Line_Start(stream, start);
    std::string text = Stream_Bytes(stream, begin, -1);
    size_t end = 0;
    if (lines > 0) {
        for (int i = 0; i < lines && end != std::string::npos; ++i)
            end = text.find('\n', end == 0 && i == 0 ? 0 : end + 1);
    } else {
        end = text.find('\n', static_cast<size_t>(std::max(0L, damage_at - begin)));
    }
    return end == std::string::npos ? text : text.substr(0, end + 1);
}

}  // namespace

void Write_Load_Case_Factors(FILE *stream, const Load_Case_Factor_Record *record)
{
    const std::string bytes = Factor_Bytes(record);
    const bool kept = record && !record->kept_text.empty() && bytes == record->kept_snapshot;
    const std::string &out = kept ? record->kept_text : bytes;
    std::fwrite(out.data(), 1, out.size(), stream);
}

const Block_Refusal &Load_Case_Factors_Refusal() { return refusal; }

Load_Case_Factor_Record *Read_Load_Case_Factors(FILE *stream, Load_Case_Factor_Record *old)
{
    refusal = Block_Refusal{};
    const long start = std::ftell(stream);
    Block_Damage d(stream);
    int32_t count = -1, type = 0;
    std::vector<Load_Case_Factor_Row> rows;
    if (Scan_Numbers(stream, "%d%d", &count, &type) != 2) {
        count = -1;
        d.Fail("Kopfzeile der Lastfallfaktoren fehlt oder ist nicht lesbar");
    } else if (count < 0 || count > LOAD_CASE_FACTOR_ROW_LIMIT) {
        d.Fail("Anzahl der Lastfallfaktoren außerhalb von 0 bis " + std::to_string(LOAD_CASE_FACTOR_ROW_LIMIT));
        count = -1;
    } else if (type != FACTOR_SET_USER && type != FACTOR_SET_STANDARD) {
        d.Fail("Typ der Lastfallfaktoren weder 0 noch 1");
    } else {
        // One row after the other: the array grows with what the stream
        // really holds, not with what its head promises.
        for (int32_t k = 0; k < count; ++k) {
            int32_t number = 0;
            double psi = 0.0, gamma = 0.0;
            if (Scan_Finite_Numbers(stream, "%d%lf%lf", &number, &psi, &gamma) != 3) {
                d.Fail("Zeile " + std::to_string(k + 1) + " der Lastfallfaktoren unvollständig oder nicht endlich");
                break;
            }
            rows.push_back(Load_Case_Factor_Row{number, psi, gamma, psi * gamma});
        }
    }
    if (!d.Found()) {
        Load_Case_Factor_Record *record = New_Record(static_cast<int>(rows.size()), type);
        if (record) {
            std::copy(rows.begin(), rows.end(), record->rows);
            Free_Load_Case_Factors(old);
            return record;
        }
        d.Fail("kein Speicher für die Lastfallfaktoren");
    }
    // Refused: the old record stays, and keeps the rows as they were read.
    Load_Case_Factor_Record *kept = old ? old : New_Record(0, FACTOR_SET_USER);
    refusal.refused = 1;
    refusal.block = "Lastfallfaktoren";
    refusal.reason = d.reason;
    refusal.line = Stream_Line_At(stream, d.at);
    if (kept) {
        kept->kept_snapshot = Factor_Bytes(kept);
        kept->kept_text = Refused_Rows_Text(stream, start, d.at, count >= 0 ? count + 1 : 0);
    }
    return kept;
}

Load_Case_Factor_Record *Read_Load_Case_Factors_From_Bytes(const char *data, size_t size)
{
    if (size == 0)
        return nullptr;
    FILE *stream = fmemopen(const_cast<char *>(data), size, "rb");
    if (!stream)
        return nullptr;
    Load_Case_Factor_Record *record = Read_Load_Case_Factors(stream, nullptr);
    std::fclose(stream);
    if (Load_Case_Factors_Refusal().refused) {
        Free_Load_Case_Factors(record);  // the empty stand-in of the refused rows
        return nullptr;
    }
    return record;
}

// --- The dialog ------------------------------------------------------------------

void Draw_Standard_Factor_Notes(int view, int *y)
{
    if (Factor_Set_Type == FACTOR_SET_STANDARD)
        *y = List_Bridge_Factor_Notes(view, *y);
}

void Draw_Load_Case_Factor_Table(int view)
{
    const int black = BLACK_CI;
    const int grey = Nearest_Color_Index(180, 180, 180);
    const int blue = Nearest_Color_Index(70, 120, 180);
    View_Clear(view);
    View_Add_Rectangle(view, 15, 13, 400, 29, blue);
    View_Add_Text(view, 18, 24, Factor_Set_Type == FACTOR_SET_STANDARD ? "Typ: standard" : "Typ: benutzerdefiniert",
                  RFONT_NORMAL | RFONT_BOLD, WHITE_CI, 0);
    int y = 44;
    if (Factor_Set_Type == FACTOR_SET_STANDARD) {
        Draw_Standard_Factor_Notes(view, &y);
        View_Add_Text(view, 15, y, "Beim Standardtyp sind die Faktoren nicht editierbar.", RFONT_SMALL, black, 0);
        y += 15;
        Factor_Edit_Mode = EDIT_FACTORS;
    }
    View_Add_Text(view, 15, y + 9, "Lastfall", RFONT_NORMAL, black, 0);
    View_Add_Text(view, 245, y + 9, "╕", RFONT_NORMAL, black, 0);
    View_Add_Text(view, 301, y + 6, "└", RFONT_NORMAL, black, 0);
    View_Add_Text(view, 310, y + 13, "F", RFONT_NORMAL, black, 0);
    View_Add_Text(view, 352, y + 9, "Faktor", RFONT_NORMAL, black, 0);
    View_Add_Line(view, 15, y + 20, 420, y + 20, black);
    View_Add_Line(view, 15, y + 21, 420, y + 21, black);
    int row_y = y + 40;
    const int n =
        std::min(static_cast<int>(Active_Factor_Rows.size()), Work_Load_Cases.rows ? Work_Load_Cases.count : 0);
    // The standard factors are not editable, and their fields say so.
    const bool user = Factor_Set_Type == FACTOR_SET_USER;
    int *factors_on = user && Factor_Edit_Mode == EDIT_FACTORS ? &enabled : &disabled;
    int *product_on = user && Factor_Edit_Mode == EDIT_PRODUCTS ? &enabled : &disabled;
    for (int i = 0; i < n; ++i) {
        Work_Load_Case_Row &w = Work_Load_Cases.rows[i];
        Load_Case_Factor_Row &r = Active_Factor_Rows[static_cast<size_t>(i)];
        const bool on = w.selected != 0;
        if (!on && Factor_View_Filter == 1)
            continue;
        View_Add_Checkbox(view, 35, row_y, w.label, RFONT_NORMAL, on ? black : grey, &w.selected, &enabled);
        View_Add_Float_Edit(view, 232, row_y, on ? &r.psi : &dummy, Field_Format(on ? r.psi : 0.0).c_str(),
                            RFONT_NORMAL, black, on ? factors_on : &disabled);
        View_Add_Text(view, 276, row_y - 2, "x", RFONT_SMALL, black, 0);
        View_Add_Float_Edit(view, 292, row_y, on ? &r.gamma : &dummy, Field_Format(on ? r.gamma : 0.0).c_str(),
                            RFONT_NORMAL, black, on ? factors_on : &disabled);
        View_Add_Text(view, 335, row_y, "=", RFONT_NORMAL, black, 0);
        View_Add_Float_Edit(view, 352, row_y, on ? &r.product : &dummy, Field_Format(on ? r.product : 0.0).c_str(),
                            RFONT_NORMAL, black, on ? product_on : &disabled);
        row_y += 18;
    }
    if (Factor_View_Filter != last_filter) {
        View_Set_Scroll_Fraction(view, 0.0, 0.0);
        last_filter = Factor_View_Filter;
    }
    View_Finish(view);
}

int Factor_Menu_Handler(const char *id)
{
    const int code = id ? static_cast<int>(std::strtol(id, nullptr, 10)) : 0;
    switch (code) {
    case MENU_STANDARD:
        if (Factor_Set_Type != FACTOR_SET_USER || !Standard_Factors_Available)
            break;
        Init_Message();
        Fill_Message("Auf \"standard\" zurücksetzen?");
        if (!Answer_is_Yes(1))
            break;
        Factor_Set_Type = FACTOR_SET_USER;
        if (Standard_Factors_Available == 1) {
            Load_Case_Factor_Record *standard = Make_Standard_Bridge_Factors();
            if (standard)
                Factor_Set_Type = standard->type;
            Free_Load_Case_Factors(standard);
        }
        Factor_View_Filter = 1;
        break;
    case MENU_USER_DEFINED: Factor_Set_Type = FACTOR_SET_USER; break;
    case MENU_SHOW_ALL: Factor_View_Filter = 0; break;
    case MENU_SHOW_ACTIVATED: Factor_View_Filter = 1; break;
    case MENU_EDIT_FACTORS: Factor_Edit_Mode = EDIT_FACTORS; break;
    case MENU_EDIT_PRODUCTS: Factor_Edit_Mode = EDIT_PRODUCTS; break;
    case MENU_ACTIVATE_ALL:
    case MENU_DEACTIVATE_ALL:
        for (int i = 0; Work_Load_Cases.rows && i < Work_Load_Cases.count; ++i)
            Work_Load_Cases.rows[i].selected = code == MENU_ACTIVATE_ALL;
        Factor_View_Filter = 0;
        break;
    default: break;
    }
    return code;
}

namespace {

void Show_Menu(int code)
{
    const int user = Factor_Set_Type == FACTOR_SET_USER;
    Menue_Entry type_entries[] = {
        {"standard", "7", Factor_Menu_Handler, nullptr, 1, nullptr},
        {"benutzerdefiniert", "8", Factor_Menu_Handler, nullptr, 1, nullptr},
    };
    Menue_Entry view_entries[] = {
        {"alle Lastfälle anzeigen", "1", Factor_Menu_Handler, nullptr, 1, nullptr},
        {"nur aktivierte Lastfälle anzeigen", "2", Factor_Menu_Handler, nullptr, 1, nullptr},
    };
    Menue_Entry edit_entries[] = {
        {"Beiwerte editieren", "3", Factor_Menu_Handler, nullptr, user, nullptr},
        {"Faktoren editieren", "4", Factor_Menu_Handler, nullptr, user, nullptr},
    };
    Menue_Entry selection_entries[] = {
        {"alle Lastfälle aktivieren", "5", Factor_Menu_Handler, nullptr, user, nullptr},
        {"alle Lastfälle deaktivieren", "6", Factor_Menu_Handler, nullptr, user, nullptr},
    };
    Menue menu{2, 34, nullptr};
    switch (code) {
    case CODE_TYPE_MENU: menu.entries = type_entries; break;
    case CODE_VIEW_MENU: menu.entries = view_entries; break;
    case CODE_EDIT_MENU: menu.entries = edit_entries; break;
    default: menu.entries = selection_entries; break;
    }
    Menue_Manager(&menu);
}

}  // namespace

Load_Case_Factor_Record *Edit_Load_Case_Factors(const char *title, Load_Case_Factor_Record *record)
{
    if (centre_x < 0) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
    record = Refresh_Load_Case_Factor_Set(record);
    if (Work_Load_Cases.count <= 0) {
        Init_Message();
        Fill_Message("Es sind zur Zeit keine Lastfälle definiert!");
        Draw_Message();
        return record;
    }
    int x1 = centre_x - 225, y1 = centre_y - 220, x2 = centre_x + 224, y2 = centre_y + 219;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centre_x = x1 + 225;
    centre_y = y1 + 220;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 15, 1);
    Draw_Funny_Text_to_PS(x1 + 13, y1 + 47, "Typ   Ansicht   Bearbeiten   Auswahl", RFONT_NORMAL, 2);
    Add_HTMLStyle_Button_to_PS(x1 + 10, y1 + 36, x1 + 40, y1 + 52, 1, CODE_TYPE_MENU);
    Add_HTMLStyle_Button_to_PS(x1 + 45, y1 + 36, x1 + 97, y1 + 52, 1, CODE_VIEW_MENU);
    Add_HTMLStyle_Button_to_PS(x1 + 102, y1 + 36, x1 + 170, y1 + 52, 1, CODE_EDIT_MENU);
    Add_HTMLStyle_Button_to_PS(x1 + 175, y1 + 36, x1 + 230, y1 + 52, 1, CODE_SELECTION_MENU);
    Add_Single_Button_to_PS(x1 + 14, y2 - 28, 1, CODE_BREAK, 0, &PS_BREAK_PICTURE);
    Add_Help_to_PS((x1 + x2) / 2 - 15, y2 - 28, "kus_fb");
    Add_Single_Button_to_PS(x2 - 40, y2 - 28, 1, CODE_OK, 0, &PS_OK_PICTURE);
    Add_Escape_Area_to_PS(x1 + 12, y1 + 63, x2 - 33, y2 - 45, 1, CODE_VIEW);
    const int view = View_Create(x1 + 12, y1 + 63, x2 - 13, y2 - 45, 0, 1);
    msStCu(x1 + 22, y1 + 342);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Recompute_Load_Case_Factors();
    for (;;) {
        Draw_Load_Case_Factor_Table(view);
        const int code = Edit_Prop_Sheet();
        if (code == CODE_OK || code == CODE_BREAK) {
            centre_x += dx;
            centre_y += dy;
            View_Destroy(view);
            Undefine_Prop_Sheet();
            return code == CODE_OK ? Copy_Load_Case_Factors(record) : record;
        }
        if (code == CODE_VIEW) {
            if (Factor_Set_Type != FACTOR_SET_USER)
                continue;
            View_Handle_Events(view);
            Recompute_Load_Case_Factors();
        } else if (code >= CODE_VIEW_MENU && code <= CODE_TYPE_MENU) {
            Show_Menu(code);
            Recompute_Load_Case_Factors();
        }
    }
}

void Reset_Load_Case_Factors()
{
    Active_Factor_Rows.clear();
    Factor_Set_Type = FACTOR_SET_USER;
    Factor_Edit_Mode = 0;
    Factor_View_Filter = 0;
    Standard_Factors_Available = 0;
    centre_x = centre_y = -1;
    last_filter = -1;
    refusal = Block_Refusal{};
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Load_Case_Factors);
