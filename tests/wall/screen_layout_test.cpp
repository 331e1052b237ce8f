// Every label of the program's screens fits where the sheet put it: the main
// screen, the load sheet with each of its tabs, material, check parameters,
// print control, the wind tool and the annex selection, on both demo walls
// (DIN 1053-100 and EC 6), each measured in the layer's fonts while the
// sheet waits.  A text that runs into the next text, switch or field, past
// the right edge of the rectangle or picture it starts in, or past the
// view's right edge fails, named with the screen and both elements, and so
// does a drop-down too narrow for one of its entries.  Each screen is saved as a PNG (build folder, "pictures") for a person to look
// at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "../test_support.h"
#include "annex/active_annex.h"
#include "annex/nad_selection.h"
#include "common/text_screen.h"
#include "dialog/comment_editor.h"
#include "dialog/edit_guard.h"
#include "dialog/row_table.h"
#include "dialog/view.h"
#include "dialog/view_internal.h"
#include "listing/finish_dialog.h"
#include "masonry/design_options.h"
#include "masonry/options_pages.h"
#include "masonry/options_sheet.h"
#include "material/masonry_material.h"
#include "material/unit_catalogue.h"
#include "platform/event_queue.h"
#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "wall/sheets/load_sheet.h"
#include "wall/sheets/main_screen.h"
#include "wall/model/model_file.h"
#include "wall/forces/input_check.h"
#include "wall/sheets/option_sheets.h"
#include "wall/sheets/print_control.h"
#include "wall/sheets/unsaved_edits.h"
#include "wall/run_mode.h"
#include "wall/model/wall_model.h"
#include "wall/forces/load_factors.h"
#include "wall/forces/wind_load.h"
#include "wall/model/wind_block.h"
#include "wall/sheets/wind_sheet.h"

namespace {

// A rectangle of content pixels, both ends inside.
struct Box {
    int x1, y1, x2, y2;
    bool Meets(const Box &b) const { return x1 <= b.x2 && b.x1 <= x2 && y1 <= b.y2 && b.y1 <= y2; }
};

// What a laid-out element covers on the screen: its ink or frame, and what
// it is called in a failure.
struct Placed {
    Box box;
    std::string name;
    bool text;  // a text or a switch's label (not a field)
};

int Width_In(const std::string &text, const View_Element *e)
{
    return Text_Width_In_Font(text.c_str(), e->font | (e->style == 1 ? 0x10000 : 0));
}

// A text's ink rows: the capitals' 8 rows above the baseline and the
// descenders' 2 below it, so that texts on lines 11 pixels apart do not meet.
Box Text_Box(int x, int y, int w) { return {x, y - 8, x + std::max(w, 1) - 1, y + 2}; }

std::string Described(const View_Element *e, const std::string &text);

// The pen's advance over a text's first characters.
int Pen_After(const std::string &prefix, const View_Element *e)
{
    return prefix.empty() ? 0 : Width_In(prefix + "X", e) - Width_In("X", e);
}

// One box per word: the blanks of a label are where a sheet puts a lowered
// index or a field, so only the words' ink counts.
void Add_Words(std::vector<Placed> *placed, const View_Element *e, const std::string &text)
{
    size_t start = text.find_first_not_of(' ');
    while (start != std::string::npos) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        const int x = e->x1 + Pen_After(text.substr(0, start), e);
        placed->push_back({Text_Box(x, e->y1, Width_In(word, e)), Described(e, text), true});
        start = text.find_first_not_of(' ', end);
    }
}

std::string Described(const View_Element *e, const std::string &text)
{
    char where[64];
    std::snprintf(where, sizeof where, " (kind %d at %d, %d)", e->kind, e->x1, e->y1);
    return "\"" + text + "\"" + where;
}

// The texts, switches and fields of a view with what they cover, as the
// painter draws them (fields: the dotted frame of Paint_Field); the list
// entries too wide for their field are added to cut.
std::vector<Placed> Laid_Out(const View_Area &area, std::vector<std::string> *cut)
{
    std::vector<Placed> placed;
    for (const View_Element *e = area.first; e; e = e->next) {
        switch (e->kind) {
        case VIEW_TEXT:
        case VIEW_CLICKABLE_TEXT: {
            const char *t = View_Element_Text(e);
            const std::string text = t ? t : "";
            Add_Words(&placed, e, text);
            break;
        }
        case VIEW_CHECKBOX:
        case VIEW_RADIO: {
            // The mark left of the label, then the label's words.
            const char *t = View_Element_Text(e);
            const std::string text = t ? t : "";
            placed.push_back({{e->x1 - 20, e->y1 - 10, e->x1 - 8, e->y1 + 2}, Described(e, text), true});
            Add_Words(&placed, e, text);
            break;
        }
        case VIEW_FLOAT_EDIT:
        case VIEW_TEXT_EDIT:
        case VIEW_LIST: {
            int w = 0, reach = 6;
            std::string shown;
            if (e->kind == VIEW_FLOAT_EDIT) {
                char value[512];
                View_Format_Float(e, value, sizeof value);
                shown = value;
                w = Width_In(shown, e);
            } else if (e->kind == VIEW_TEXT_EDIT) {
                const auto &edit = std::get<View_Text_Edit_Payload>(e->payload);
                shown.assign(edit.caller_buffer,
                             std::min<size_t>(std::strlen(edit.caller_buffer), std::max(edit.visible_length, 0)));
                w = Width_In(shown, e);
            } else {
                const auto &list = std::get<View_List_Payload>(e->payload);
                w = list.width_pixels;
                reach = 24;
                // The field shows its chosen entry cut to its width: every
                // entry must fit whole (its trailing blanks show nothing).
                for (int i = 0; list.items && i < list.count; ++i) {
                    std::string entry = list.items[i].text ? list.items[i].text : "";
                    entry.erase(entry.find_last_not_of(' ') + 1);
                    if (Width_In(entry, e) > w)
                        cut->push_back("entry \"" + entry + "\" of the list" + Described(e, "").substr(2) +
                                       " is cut to its width");
                }
            }
            w += w & 1;
            placed.push_back({{e->x1 - 7, e->y1 - 13, e->x1 + w + reach + 1, e->y1 + 5}, Described(e, shown), false});
            break;
        }
        case VIEW_PICTURE_LIST:
        case VIEW_BITMAP_BUTTON:
            placed.push_back({{e->x1, e->y1, e->x2, e->y2}, Described(e, "picture"), false});
            break;
        default: break;
        }
    }
    return placed;
}

// The ways a view's labels do not fit, one line each; the texts measured
// against the rectangle they start on are added to framed.
std::vector<std::string> Misfits(const View_Area &area, std::vector<std::string> *framed)
{
    std::vector<std::string> misfits;
    const std::vector<Placed> placed = Laid_Out(area, &misfits);
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            if (!placed[i].text && !placed[j].text)
                continue;  // fields are the sheet's grid
            if (placed[i].name == placed[j].name)
                continue;  // words of one text
            if (placed[i].box.Meets(placed[j].box))
                misfits.push_back(placed[i].name + " runs into " + placed[j].name);
        }
    // A switch's label ends within the view too (a note's band may run on
    // past the edge: it is cut there by design, its text is not).
    if (area.hslider == 0)
        for (const View_Element *e = area.first; e; e = e->next) {
            if (e->kind != VIEW_CHECKBOX && e->kind != VIEW_RADIO)
                continue;
            const char *t = View_Element_Text(e);
            const std::string label = t ? t : "";
            if (e->x1 + Width_In(label, e) - 1 - area.scroll_x >= area.x2 - area.x1)
                misfits.push_back(Described(e, label) + " runs past the view's right edge");
        }
    // A text that starts on a rectangle or picture ends on it: a tab's
    // heading on its picture, a caption in its box.
    for (const View_Element *e = area.first; e; e = e->next) {
        if (e->kind != VIEW_TEXT)
            continue;
        const char *t = View_Element_Text(e);
        if (!t || !*t)
            continue;
        const int right = e->x1 + Width_In(t, e) - 1;
        for (const View_Element *r = area.first; r; r = r->next) {
            if (r->kind != VIEW_RECTANGLE && r->kind != VIEW_BITMAP)
                continue;
            if (!(e->x1 >= r->x1 && e->x1 <= r->x2 && e->y1 > r->y1 && e->y1 <= r->y2))
                continue;
            if (r->kind == VIEW_RECTANGLE)
                framed->push_back(t);
            if (right > r->x2)
                misfits.push_back(Described(e, t) + " runs past the right edge of the rectangle from " +
                                  std::to_string(r->x1) + " to " + std::to_string(r->x2));
        }
        if (area.hslider == 0 && right - area.scroll_x >= area.x2 - area.x1)
            misfits.push_back(Described(e, t) + " runs past the view's right edge");
    }
    return misfits;
}

// Takes the scripted events; every "png" event that a sheet's wait takes
// first measures every view on the screen under the picture's name.
struct Measuring_Source : gui::Event_Source {
    gui::Event_Source *queue = gui::Current_Event_Source();
    std::vector<std::string> misfits;
    std::vector<std::string> screens;
    std::set<std::string> framed;  // "screen: text" of the texts measured in their rectangle
    bool Peek(Script_Event *event) override { return queue->Peek(event); }
    bool Pop(Script_Event *event) override
    {
        const bool popped = queue->Pop(event);
        if (popped && event->kind == EVENT_SAVE_PNG) {
            const std::string name = event->text.substr(event->text.rfind('/') + 1);
            screens.push_back(name);
            for (const View_Area &area : View_Areas)
                if (area.area != VIEW_SLOT_FREE && area.activity) {
                    std::vector<std::string> in_frame;
                    for (const std::string &m : Misfits(area, &in_frame))
                        misfits.push_back(name + ": " + m);
                    for (const std::string &t : in_frame)
                        framed.insert(name + ": " + t);
                }
        }
        return popped;
    }
};

class ScreenLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("layout_dram").c_str(), 1);
        test_support::Fail_On_Dry_Queue();
    }
    void TearDown() override
    {
        gui::Set_Event_Source(nullptr);
        Reset();
        unsetenv("WALL_PRIVATE_DATA");
        unsetenv("DATA");
        unsetenv("DRAM");
    }
    static void Reset()
    {
        Queue_Reset();
        View_Reset_For_Tests();
        Row_Table_Reset_For_Tests();
        Prop_Sheets_Reset();
        Gui_Reset();
        Reset_Finish_Dialog_Settings();
        Wind_Reset_For_Tests();
        Wind_Start_Sets(&The_Wall_Model.wind);
        Wind_Sheet_Reset_For_Tests();
        Wind_Block_Reset_For_Tests();
        Load_Sheet_Reset_For_Tests();
        Print_Control_Reset_For_Tests();
        Comment_Editor_Reset_For_Tests();
        Option_Sheets_Reset_For_Tests();
        Reset_Options_Sheet_Module();
        Reset_Options_Pages();
        Reset_Masonry_Options_Module();
        Reset_Masonry_Norm_Selection();
        Reset_Annex_State_For_Tests();
        NAD_Selection_Reset_For_Tests();
        Reset_Run_Mode_For_Tests();
        Reset_Wall_Model_Module();
        Main_Screen_Reset_For_Tests();
        Unsaved_Edits_Reset_For_Tests();
        Edit_Guard_Reset();
    }
    static bool Open(const std::string &path)
    {
        Reset();
        Init_Grafik_Mode();
        Init_Finish_Dialog();
        FILE *file = std::fopen(path.c_str(), "r");
        if (!file)
            return false;
        const int failed = Read_Wall_Model(file, &The_Wall_Model);
        std::fclose(file);
        if (!failed)
            Check_Wall_Input(&The_Wall_Model, nullptr, 0);
        return failed == 0;
    }
};

void Png(const std::string &dir, const std::string &name) { Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, dir + "/" + name}); }
void Away() { Queue_Push({EVENT_MOUSE_MOVE, 1000, 20, 0, ""}); }

TEST_F(ScreenLayout, EveryLabelFitsOnEveryScreenOfBothNorms)
{
    const std::string dir = test_support::Scratch_Dir("screen_layout");
    std::vector<std::string> screens;
    std::set<std::string> misfits, framed;
    for (const char *norm : {"din", "ec6"}) {
        SCOPED_TRACE(norm);
        const std::string wall = std::string(WALL_SOURCE_DIR) + "/demo/" + norm + "/DEMO_01.INP";
        const std::string n = norm;
        struct Screen {
            std::string name;
            void (*events)(const std::string &dir, const std::string &png);
            int (*run)();
        };
        const Screen list[] = {
            {"main_screen",
             [](const std::string &d, const std::string &png) {
                 Away();
                 Png(d, png);
                 Queue_Push({EVENT_CODE, 0, 0, 8, ""});
                 Queue_Push({EVENT_CODE, 0, 0, 2, ""});
             },
             []() -> int {
                 Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 20, -2);
                 Add_Single_Button_to_PS(355, 4, 1, 8, 0, "Ende");
                 return Edit_Main_Screen() == 1;
             }},
            // The load sheet (146, 74): its four tabs 120 pixels wide from
            // x 156 at y 126, OK at (835, 674).
            {"load_sheet",
             [](const std::string &d, const std::string &png) {
                 for (int tab = 0; tab < 4; ++tab) {
                     test_support::Push_Click(146 + 10 + 120 * tab + 60, 74 + 52);
                     Away();
                     Png(d, png + "_tab" + std::to_string(tab + 1) + ".png");
                 }
                 test_support::Push_Click(835, 674);
             },
             [] { return Edit_Load_Sheet(&The_Wall_Model, The_Wall_Model.situation, The_Wall_Model.support_kind); }},
            {"print_control",
             [](const std::string &d, const std::string &png) {
                 Away();
                 Png(d, png);
                 test_support::Push_Click(730, 656);
             },
             [] { return Edit_Print_Control(&The_Wall_Model.print_control); }},
            {"material",
             [](const std::string &d, const std::string &png) {
                 Away();
                 Png(d, png);
                 test_support::Push_Click(730, 656);
             },
             [] { return Edit_Material(The_Wall_Model.options, Norm_Code(The_Wall_Model.norm_choice)); }},
            {"check_parameters",
             [](const std::string &d, const std::string &png) {
                 Away();
                 Png(d, png);
                 // The page's end, with the restraint row, for the eye.
                 for (int page = 0; page < 4; ++page)
                     test_support::Push_Click(779, 620);  // the slider's track
                 Away();
                 Png(d, png.substr(0, png.size() - 4) + "_end.png");
                 test_support::Push_Click(755, 656);
             },
             [] { return Edit_Check_Parameters(The_Wall_Model.options); }},
            {"annex_selection",
             [](const std::string &d, const std::string &png) {
                 Away();
                 Png(d, png);
                 test_support::Push_Click(625, 508);
             },
             [] { return Run_NAD_Selection(); }},
            // The wind tool's view from (133, 158), 757 x 482: OK 40 left
            // of its right edge, 33 above its lower edge.
            {"wind_tool",
             [](const std::string &d, const std::string &png) {
                 Away();
                 Png(d, png);
                 test_support::Push_Click(133 + 757 - 40 + 15, 158 + 482 - 33 + 15);
             },
             []() -> int {
                 double p = 0, s = 0;
                 return Edit_Wind_Tool(1, &p, &s) >= 0;
             }},
        };
        for (const Screen &screen : list) {
            SCOPED_TRACE(screen.name);
            ASSERT_TRUE(Open(wall));
            Measuring_Source source;
            gui::Set_Event_Source(&source);
            const std::string png = n + "_" + screen.name + (screen.name == "load_sheet" ? "" : ".png");
            screen.events(dir, png);
            EXPECT_TRUE(screen.run());
            EXPECT_EQ(Queue_Size(), 0);  // every event was taken: each picture was measured
            gui::Set_Event_Source(nullptr);
            misfits.insert(source.misfits.begin(), source.misfits.end());
            framed.insert(source.framed.begin(), source.framed.end());
            for (const std::string &s : source.screens) {
                test_support::Keep_Picture(dir + "/" + s, s);
                screens.push_back(s);
            }
        }
    }
    for (const std::string &m : misfits)
        ADD_FAILURE() << m;
    // The wind tool's framed launcher title was measured against its frame
    // on both walls (so that it fits, not merely goes unseen).
    for (const char *norm : {"din", "ec6"})
        EXPECT_TRUE(framed.count(std::string(norm) + "_wind_tool.png: R7-TRVN: Wind/Schnee")) << norm;
    // Every screen was measured: the main screen, four tabs, five sheets and
    // the check parameters' end of each norm.
    EXPECT_EQ(screens.size(), 2u * 11u);
}

// The rows of the wall program's option sheets that the demo walls leave
// hidden: every check on and every switch that opens a row (creep,
// restraint, eccentric foot, share of the head loads, pressure factor,
// insulation strip, typed safety factor, hinged bearings), the material
// page with typed masonry, a catalogue unit and free parameters.
TEST_F(ScreenLayout, EveryOptionRowFitsWithEveryOptionOn)
{
    const std::string dir = test_support::Scratch_Dir("screen_layout_options");
    std::set<std::string> misfits;
    int measured = 0;
    // A clay unit with a general approval: the material page shows its
    // yellow box and the mortar fixed.
    int approved_slot = -1;
    for (int slot = 0; slot < 28 && approved_slot < 0; ++slot)
        if (Get_Unit_Flag(0, slot))
            approved_slot = slot;
    ASSERT_GE(approved_slot, 0);
    struct Variant {
        const char *name;
        int catalogue_unit, free_parameters;
    } variants[] = {
        {"all", -1, 0},
        {"catalogue", 0, 0},
        {"approved", approved_slot, 0},
        {"free", -1, 1},
    };
    for (const char *norm : {"din", "ec6"})
        for (const Variant &v : variants) {
            SCOPED_TRACE(std::string(norm) + " " + v.name);
            for (int page = 0; page < 2; ++page) {
                ASSERT_TRUE(Open(std::string(WALL_SOURCE_DIR) + "/demo/" + norm + "/DEMO_01.INP"));
                Masonry_Design_Options &o = *The_Wall_Model.options;
                for (int32_t *check :
                     {&o.check_compression, &o.check_flexural_tension, &o.check_shear, &o.check_buckling,
                      &o.check_basement, &o.check_partial_area, &o.check_minimum_load, &o.check_planned_eccentricity,
                      &o.check_edge_strain, &o.check_unintended_horizontal, &o.oblique_bending, &o.combined_check,
                      &o.gable_wall, &o.element_masonry, &o.ignore_fvk0, &o.hinged_outer_bearing})
                    *check = 1;
                o.node_moment_rule = 0;
                o.creep_coefficient = 2.0;
                o.limit_slenderness = 15;
                o.wind_restraint_top = 50;
                o.wind_restraint_bottom = 50;
                o.foot_eccentricity = 1.5;
                o.head_load_foot_share = 0.5;
                o.pressure_factor = 1.2;
                o.insulation_strip_width = 5;
                o.gamma_situation = 3;
                o.catalogue_unit = v.catalogue_unit;
                o.free_parameters = v.free_parameters;
                if (v.catalogue_unit >= 0)
                    o.block_kind = 0;
                Measuring_Source source;
                gui::Set_Event_Source(&source);
                const std::string png =
                    std::string(norm) + "_" + v.name + (page ? "_material.png" : "_check_parameters.png");
                Away();
                Png(dir, png);
                test_support::Push_Click(page ? 730 : 755, 656);
                EXPECT_TRUE(page ? Edit_Material(The_Wall_Model.options, Norm_Code(The_Wall_Model.norm_choice))
                                 : Edit_Check_Parameters(The_Wall_Model.options));
                EXPECT_EQ(Queue_Size(), 0);
                gui::Set_Event_Source(nullptr);
                misfits.insert(source.misfits.begin(), source.misfits.end());
                for (const std::string &s : source.screens) {
                    test_support::Keep_Picture(dir + "/" + s, s);
                    ++measured;
                }
            }
        }
    for (const std::string &m : misfits)
        ADD_FAILURE() << m;
    EXPECT_EQ(measured, 2 * 4 * 2);
}

// The load sheet's wind and other tabs with what the demo walls leave off:
// each wind mode on both sides with the variable kind, each beam kind (the
// girder on a load pad), the horizontal loads in and perpendicular to the
// wall's plane, held and free-standing, each table with rows.
TEST_F(ScreenLayout, EveryLoadTabFitsWithEveryOptionOn)
{
    const std::string dir = test_support::Scratch_Dir("screen_layout_loads");
    std::set<std::string> misfits;
    int measured = 0;
    for (const char *norm : {"din", "ec6"})
        for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE(std::string(norm) + " " + std::to_string(variant));
            ASSERT_TRUE(Open(std::string(WALL_SOURCE_DIR) + "/demo/" + norm + "/DEMO_01.INP"));
            Wall_Model &m = The_Wall_Model;
            const int modes[3] = {2, 1, 0};
            m.wind_on = 1;
            m.wind_kind = LOAD_KIND_VARIABLE;
            m.wind_mode_transverse = m.wind_mode_longitudinal = modes[variant];
            m.wind_pressure_transverse = 0.65, m.wind_suction_transverse = -0.5;
            m.wind_pressure_longitudinal = 1.2, m.wind_suction_longitudinal = -0.8;
            m.beam_kind = variant + 1;
            m.load_pad_on = variant == 1;
            m.pad_fk = 5.0;
            m.support_kind = variant == 2 ? 0 : 2;
            m.parallel_on = m.perpendicular_on = 1;
            m.wall_weight_on = m.slab_weight_on = 1;
            m.beam_load_count = m.parallel_count = m.perpendicular_count = 2;
            for (Load_Row *rows : {m.beam_loads, m.parallel_loads, m.perpendicular_loads})
                for (int i = 0; i < 2; ++i)
                    rows[i] = Load_Row{"Last", LOAD_KIND_VARIABLE, 1, 0, 0, 0, 12.5, 1.5};
            Measuring_Source source;
            gui::Set_Event_Source(&source);
            const std::string png = std::string(norm) + "_loads_" + std::to_string(variant);
            for (int tab : {2, 3}) {
                test_support::Push_Click(146 + 10 + 120 * tab + 60, 74 + 52);
                Away();
                Png(dir, png + "_tab" + std::to_string(tab + 1) + ".png");
            }
            test_support::Push_Click(835, 674);
            EXPECT_EQ(Edit_Load_Sheet(&m, m.situation, m.support_kind), 1);
            EXPECT_EQ(Queue_Size(), 0);
            gui::Set_Event_Source(nullptr);
            misfits.insert(source.misfits.begin(), source.misfits.end());
            for (const std::string &shot : source.screens) {
                test_support::Keep_Picture(dir + "/" + shot, shot);
                ++measured;
            }
        }
    for (const std::string &m : misfits)
        ADD_FAILURE() << m;
    EXPECT_EQ(measured, 2 * 3 * 2);
}

}  // namespace
