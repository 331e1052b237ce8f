// The listing viewer of the window, driven headless by the script: the
// pages it lays out are the PDF's pages, a page drawn into the screen has
// ink where the PDF layout put its lines and white paper elsewhere, and the
// keys, buttons and wheel scroll, turn pages and zoom; closed, the screen
// under it comes back.  The help: topics found by any of their keys, text
// wrapped to the listing's width, a missing topic said in words, and every
// help key the program uses answered by the installation's help files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <cmath>
#include <string>
#include <vector>

#include "platform/event_queue.h"
#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/help.h"
#include "platform/listing_render.h"
#include "platform/page_viewer.h"
#include "tests/test_support.h"

namespace {

void Push(int kind, int x = 0, int y = 0, int value = 0, const std::string &text = "")
{
    Script_Event e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.value = value;
    e.text = text;
    Queue_Push(e);
}
void Key(int k) { Push(EVENT_KEY, 0, 0, k); }

std::vector<unsigned char> Demo_Listing()
{
    std::string bytes = test_support::Read_Bytes(test_support::Data_Dir() + "/demo_listing/din.RBL");
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

class Page_Viewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
    }
    void TearDown() override
    {
        Gui_Reset();
        Queue_Reset();
    }
};

TEST_F(Page_Viewer, LaysOutThePdfsPagesAndDrawsInkWhereThePdfPutItsLines)
{
    const std::vector<unsigned char> listing = Demo_Listing();
    ASSERT_FALSE(listing.empty());
    std::vector<Listing_Box> boxes;
    const std::string pdf = test_support::Scratch_Dir("page_viewer") + "/din.pdf";
    ASSERT_EQ(Render_Listing_Pdf_Layout(listing.data(), listing.size(), pdf.c_str(), "", &boxes), 0);
    int pdf_pages = 0;
    for (const Listing_Box &b : boxes)
        pdf_pages = std::max(pdf_pages, b.page);
    ASSERT_GE(pdf_pages, 2);

    int marks = -1;
    Listing_Pages *pages = Lay_Out_Listing_Pages(listing.data(), listing.size(), "", &marks);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(marks, 0);
    EXPECT_EQ(Listing_Page_Count(pages), pdf_pages);

    // Page 1 at 20 pixels a cm: every text line of the layout has dark ink
    // inside its box; the band between the top margin's edge and the page
    // (above 1.5 cm less a little) is white paper.
    const double k = 20.0;
    const int w = static_cast<int>(std::lround(21.0 * k)), h = static_cast<int>(std::lround(29.7 * k));
    std::vector<uint32_t> rgb;
    ASSERT_TRUE(Draw_Listing_Page(pages, 1, k, w, h, &rgb));
    ASSERT_EQ(rgb.size(), static_cast<size_t>(w) * h);
    auto dark = [&](int x, int y) {
        uint32_t p = rgb[static_cast<size_t>(y) * w + x];
        return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 128;
    };
    int lines = 0;
    for (const Listing_Box &b : boxes) {
        if (b.page != 1 || b.graphic || b.piece != Listing_Box::WHOLE ||
            b.text.find_first_not_of(' ') == std::string::npos)
            continue;
        bool ink = false;
        for (int y = static_cast<int>(b.y0 * k); y <= static_cast<int>(b.y1 * k) && y < h && !ink; ++y)
            for (int x = static_cast<int>(b.x0 * k); x <= static_cast<int>(b.x1 * k) && x < w && !ink; ++x)
                ink = dark(x, y);
        EXPECT_TRUE(ink) << "no ink for the line \"" << b.text << "\" at " << b.y0 << " cm";
        ++lines;
    }
    EXPECT_GT(lines, 10);
    for (int y = 0; y < static_cast<int>(1.2 * k); ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_FALSE(dark(x, y)) << x << ", " << y;
    // A page that is not there is not drawn.
    EXPECT_FALSE(Draw_Listing_Page(pages, pdf_pages + 1, k, w, h, &rgb));
    EXPECT_FALSE(Draw_Listing_Page(pages, 0, k, w, h, &rgb));
    Release_Listing_Pages(pages);
}

TEST_F(Page_Viewer, ScrollsTurnsPagesZoomsAndGivesTheScreenBack)
{
    Px_Screen_Fill(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 3);
    gui::Viewer_Document doc;
    doc.title = "LISTING  din.RBL";
    doc.listing = Demo_Listing();
    const std::string dir = test_support::Scratch_Dir("page_viewer_keys");
    // The first picture, then a step down, a screen down, the next page,
    // the last page, larger, the wheel up; each state is caught by a png
    // event's pause, so the states are read after the run from the names.
    Push(EVENT_SAVE_PNG, 0, 0, 0, dir + "/page1.png");
    Push(EVENT_MOUSE_MOVE, 500, 400);
    Key(336);           // Down
    Key(337);           // PgDn
    Push(EVENT_SAVE_PNG, 0, 0, 0, dir + "/scrolled.png");
    Key(335);           // End
    Key('+');
    Push(EVENT_MOUSE_SCROLL, 0, 0, 2);
    Key(27);
    ASSERT_EQ(gui::Show_In_Viewer(doc), 0);
    const gui::Viewer_State end = gui::Last_Viewer_State();
    EXPECT_GE(end.pages, 2);
    EXPECT_EQ(end.page, end.pages);
    // The first zoom puts the page's width (21 cm) into the view, between
    // the gaps of 12 pixels: the view is 1024 - 8 - 27 - 17... pixels wide
    // as laid out; "+" goes to the next step of 96-dpi per cents above it.
    const double fit = (NPIXEL_X - 10 - 17 - 8 + 1 - 24) / 21.0;
    const double fit_per_cent = 100.0 * fit / (96.0 / 2.54);
    double next = 0;
    for (double step : {50.0, 67.0, 75.0, 90.0, 100.0, 110.0, 125.0, 150.0, 175.0, 200.0, 250.0, 300.0})
        if (step > fit_per_cent + 0.5) {
            next = step;
            break;
        }
    EXPECT_NEAR(end.pixels_per_cm, next * (96.0 / 2.54) / 100.0, 1e-9);
    // Down scrolls a step of 42 pixels, PgDn a view less a step: the view
    // is the area from y 56 to 768 - 10 - 17 (686 pixels); "Nächste Seite"
    // goes to the top of page 2, a page (29.7 cm at the fit zoom) and a gap
    // of 12 pixels below page 1's top; "Vorige Seite" at a page's top goes
    // to the page before.
    const int view_h = (NPIXEL_Y - 10 - 17) - 56 + 1;
    const int page_h = static_cast<int>(std::lround(29.7 * fit));
    struct Case {
        std::vector<Script_Event> events;
        int scroll_y;
    };
    auto key = [](int k) {
        Script_Event e;
        e.kind = EVENT_KEY;
        e.value = k;
        return e;
    };
    auto code = [](int c) {
        Script_Event e;
        e.kind = EVENT_CODE;
        e.value = c;
        return e;
    };
    const Case cases[] = {
        {{key(336)}, 42},
        {{key(336), key(337)}, view_h},
        {{code(4)}, page_h + 12},
        {{code(4), code(4), code(3)}, page_h + 12},
        {{code(4), code(4), key(336), code(3)}, 2 * (page_h + 12)},
        {{key(335), key(327)}, 0},
    };
    for (const Case &c : cases) {
        Push(EVENT_MOUSE_MOVE, 500, 400);
        for (const Script_Event &e : c.events)
            Queue_Push(e);
        Key(27);
        ASSERT_EQ(gui::Show_In_Viewer(doc), 0);
        EXPECT_EQ(gui::Last_Viewer_State().scroll_y, c.scroll_y) << c.events.size() << " events";
        EXPECT_NEAR(gui::Last_Viewer_State().pixels_per_cm, fit, 1e-9);
    }
    // Closed: the screen under the viewer is back.
    for (int y = 0; y < NPIXEL_Y; y += 37)
        for (int x = 0; x < NPIXEL_X; x += 41)
            ASSERT_EQ(Px_Screen_Pixel(x, y), 3) << x << ", " << y;
}

TEST_F(Page_Viewer, ThePrintButtonWritesThePdfBesideTheListingAndSaysWhere)
{
    const std::string dir = test_support::Scratch_Dir("page_viewer_print");
    const std::string listing = dir + "/DEMO_01.RBL";
    std::vector<unsigned char> bytes = Demo_Listing();
    ASSERT_TRUE(test_support::Write_Bytes(listing, std::string(bytes.begin(), bytes.end())));
    gui::Viewer_Document doc;
    doc.title = "LISTING  DEMO_01.RBL";
    doc.listing = bytes;
    doc.listing_path = listing;
    Message_Log_Clear();
    Push(EVENT_CODE, 0, 0, 2);   // "Drucken (PDF)"
    Key(27);
    ASSERT_EQ(gui::Show_In_Viewer(doc), 0);
    ASSERT_EQ(Message_Log().size(), 1u);
    const Logged_Message &box = Message_Log()[0];
    EXPECT_EQ(box.title, "Drucken");
    ASSERT_GE(box.lines.size(), 2u);
    EXPECT_EQ(box.lines[0], "Das Listing ist als PDF geschrieben:");
    EXPECT_EQ(box.lines[1], dir + "/DEMO_01.pdf");
    EXPECT_EQ(test_support::Read_Bytes(dir + "/DEMO_01.pdf").rfind("%PDF-", 0), 0u);

    // A PDF that cannot be written is named as not written.
    Message_Log_Clear();
    EXPECT_EQ(gui::Print_Listing_And_Say((dir + "/no such folder/DEMO_01.RBL").c_str()), 1);
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines[0], "Das PDF des Listings konnte nicht geschrieben werden:");
}

// Every help key the program and its libraries open (wall/, listing/,
// annex/, masonry/, dialog/): a key added there needs its text here too.
const char *const PROGRAM_HELP_KEYS[] = {
    "global_ktr_101", "GLOBAL_HELP",    "ktr101_last",         "ktr101_druck", "ktr101_mat",     "ktr101_din",
    "USER_COMMENT",   "FINISH_QLM_000", "NAD_SELECTION_SHEET", "Ergebnisse",   "_BEAM_1_KTROPS",
};

class Help : public Page_Viewer {
protected:
    void Install_Help_Files()
    {
        const std::string folder = test_support::Install_Dir() + "/private";
        Init_Helpview(folder.c_str(), "KTR_000.HLP");
        Append_Helpfile((folder + "/LIMES.hlp").c_str());
        Append_Helpfile((folder + "/KTR_101.hlp").c_str());
    }
};

// The help keys written in the sources of a folder and of the wings below
// it: the literal topic of every help button (Add_Help_to_PS) and Helpview
// call, and every literal that reads like one of the framework's keys (the
// managers' settable keys start with them, the add sheets hold theirs in a
// table).
std::set<std::string> Help_Keys_In(const std::string &folder)
{
    std::set<std::string> keys;
    const std::regex call(R"re((?:Add_Help_to_PS\([^;"]*|Helpview\()"([^"]*)")re"),
        framework(R"re("((?:XEINW|XNCHW|LKOM)_[A-Z_]+)")re");
    for (const auto &entry :
         std::filesystem::recursive_directory_iterator(std::string(WALL_SOURCE_DIR) + "/" + folder)) {
        if (entry.path().extension() != ".cpp")
            continue;
        const std::string text = test_support::Read_Bytes(entry.path().string());
        for (const std::regex *r : {&call, &framework})
            for (auto m = std::sregex_iterator(text.begin(), text.end(), *r); m != std::sregex_iterator(); ++m)
                if (!(*m)[1].str().empty())
                    keys.insert((*m)[1].str());
    }
    return keys;
}

// Every help topic the framework's dialogs (actions/, checks/) open is in
// the installation's framework help file, which a host appends.
TEST_F(Help, EveryKeyOfTheFrameworksDialogsHasATopic)
{
    Install_Help_Files();
    Append_Helpfile((test_support::Install_Dir() + "/private/EINWNACHW.hlp").c_str());
    std::set<std::string> keys = Help_Keys_In("actions");
    const std::set<std::string> checks = Help_Keys_In("checks");
    keys.insert(checks.begin(), checks.end());
    for (const char *key : {"XEINW_GLOBAL", "XNCHW_GLOBAL", "XNCHW_NEWEXTR", "XNCHW_NEWLKOM", "LKOM_GENERATION",
                            "kus_fb", "XNCHW_OBJSELECT"})
        EXPECT_EQ(keys.count(key), 1u) << key;   // the scan finds them
    for (const std::string &key : keys) {
        gui::Help_Topic topic = gui::Find_Help_Topic(key.c_str());
        EXPECT_TRUE(topic.found) << key;
        EXPECT_EQ(topic.file.find("EINWNACHW.hlp") != std::string::npos || key == "USER_COMMENT", topic.found) << key;
        for (const std::string &line : gui::Help_Lines(topic))
            EXPECT_LE(line.size(), 84u) << key << ": " << line;
    }
}

TEST_F(Help, EveryKeyOfTheProgramHasATopicThatFitsTheListingWidth)
{
    Install_Help_Files();
    ASSERT_EQ(gui::Help_Files().size(), 3u);
    for (const char *key : PROGRAM_HELP_KEYS) {
        gui::Help_Topic topic = gui::Find_Help_Topic(key);
        ASSERT_TRUE(topic.found) << key;
        EXPECT_FALSE(topic.title.empty()) << key;
        std::vector<std::string> lines = gui::Help_Lines(topic);
        EXPECT_GE(lines.size(), 1u) << key;
        for (const std::string &line : lines)
            EXPECT_LE(line.size(), 84u) << key << ": " << line;
        // As a listing it renders without a damage mark, its title first.
        std::string listing = gui::Help_Listing(topic), text;
        EXPECT_EQ(Render_Listing_Text(reinterpret_cast<const unsigned char *>(listing.data()), listing.size(), text), 0)
            << key;
        EXPECT_NE(text.find(topic.title.substr(0, 20)), std::string::npos) << key;
    }
}

// The wall's topics name what the listing names: the storey heights are
// the listing's "Geschosshöhe h" (the wall's clear height h_w, "lichte
// Geschosshöhe", follows from them), not a clear height; the buckling
// length is h_k, the creep limit the "Grenzschlankheit".  The listing's
// text is UTF-8, the help file's code page 437 (as this source's strings).
TEST_F(Help, TheWallsTopicsNameWhatTheListingNames)
{
    Install_Help_Files();
    const std::vector<unsigned char> demo = Demo_Listing();
    std::string listing;
    ASSERT_EQ(Render_Listing_Text(demo.data(), demo.size(), listing), 0);
    for (const char *term : {"Geschossh\xc3\xb6hen: h = ", "Wandh\xc3\xb6he  h_w = ", "(lichte Geschossh\xc3\xb6he)",
                             "Knickl\xc3\xa4nge h_k = ", "Endkriechzahl", "Grenzschlankheit"})
        EXPECT_NE(listing.find(term), std::string::npos) << term;
    auto text_of = [](const char *key) {
        std::string all;
        for (const std::string &line : gui::Find_Help_Topic(key).text)
            all += line + " ";
        return all;
    };
    const std::string main = text_of("global_ktr_101"), checks = text_of("ktr101_din");
    for (const char *term : {"Geschosshöhen h in m", "Geschosshöhe h", "Wandhöhe h_w", "lichte Geschosshöhe"})
        EXPECT_NE(main.find(term), std::string::npos) << term;
    EXPECT_EQ(main.find("lichte Höhe des"), std::string::npos);
    for (const char *term : {"Knicklänge h_k", "Endkriechzahl", "Grenzschlankheit lambda_c"})
        EXPECT_NE(checks.find(term), std::string::npos) << term;
    EXPECT_EQ(checks.find("h_ef"), std::string::npos);
}

TEST_F(Help, FindsATopicByAnyKeyInTheFirstFileAndSaysWhenNoneHasIt)
{
    const std::string dir = test_support::Scratch_Dir("help_files");
    ASSERT_TRUE(test_support::Write_Bytes(dir + "/a.hlp", "# comment\n= first FIRST_TOO\nThe first\n"
                                                          "one two\nthree\n\n- an item that goes on\n"
                                                          "== Heading\n  kept   as   it stands\n"
                                                          "= second\nSecond of a\n"));
    ASSERT_TRUE(test_support::Write_Bytes(dir + "/b.hlp", "= second\r\nSecond of b\r\n= third\r\nThird\r\n"));
    gui::Help_Add_File(dir + "/missing.hlp");   // cannot be read: passed over
    gui::Help_Add_File(dir + "/a.hlp");
    gui::Help_Add_File(dir + "/b.hlp");
    gui::Help_Add_File(dir + "/a.hlp");         // once
    EXPECT_EQ(gui::Help_Files().size(), 3u);

    gui::Help_Topic first = gui::Find_Help_Topic("first_too");
    ASSERT_TRUE(first.found);
    EXPECT_EQ(first.title, "The first");
    EXPECT_EQ(first.file, dir + "/a.hlp");
    EXPECT_EQ(gui::Help_Lines(first), (std::vector<std::string>{"one two three", "", "- an item that goes on", "",
                                                                "Heading", "  kept   as   it stands"}));
    EXPECT_EQ(gui::Find_Help_Topic("SECOND").title, "Second of a");   // the first file that has it
    EXPECT_EQ(gui::Find_Help_Topic("third").title, "Third");          // line ends of either kind

    gui::Help_Topic none = gui::Find_Help_Topic("nowhere");
    EXPECT_FALSE(none.found);
    std::vector<std::string> said = gui::Help_Lines(none);
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(said[0], "Zu diesem Thema gibt es keinen Hilfetext.");
    EXPECT_EQ(said[2], "Thema: nowhere");
    EXPECT_FALSE(gui::Find_Help_Topic("").found);

    // A long paragraph is wrapped at the listing's width, words kept whole.
    std::string words;
    for (int i = 0; i < 60; ++i)
        words += "Wort" + std::to_string(i) + " ";
    ASSERT_TRUE(test_support::Write_Bytes(dir + "/c.hlp", "= long\nLong\n" + words + "\n"));
    gui::Help_Add_File(dir + "/c.hlp");
    std::vector<std::string> wrapped = gui::Help_Lines(gui::Find_Help_Topic("long"));
    ASSERT_GE(wrapped.size(), 2u);
    std::string joined;
    for (const std::string &line : wrapped) {
        EXPECT_LE(line.size(), 84u);
        EXPECT_GT(line.size(), 60u * (&line != &wrapped.back()));
        joined += line + " ";
    }
    EXPECT_EQ(joined, words);
}

TEST_F(Help, HeadlessHelpTakesNoEventsAndOpensNoSheet)
{
    Install_Help_Files();
    Key(27);
    Helpview("ktr101_last");
    Helpview("no_such_topic");
    EXPECT_STREQ(Last_Helpview_Key(), "no_such_topic");
    EXPECT_EQ(Queue_Size(), 1);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    Queue_Reset();
}

TEST_F(Help, ATopicShowsInTheListingViewer)
{
    Install_Help_Files();
    gui::Help_Topic topic = gui::Find_Help_Topic("global_ktr_101");
    gui::Viewer_Document doc;
    doc.title = "HILFE  " + topic.title;
    std::string listing = gui::Help_Listing(topic);
    doc.listing.assign(listing.begin(), listing.end());
    const std::string png = test_support::Scratch_Dir("help_viewer") + "/help.png";
    Push(EVENT_SAVE_PNG, 0, 0, 0, png);
    Key(27);
    ASSERT_EQ(gui::Show_In_Viewer(doc), 0);
    EXPECT_EQ(gui::Last_Viewer_State().pages, 1);
    test_support::Keep_Picture(png, "help_viewer.png");
}

}  // namespace
