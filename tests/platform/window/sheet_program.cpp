// A sheet of the gui layer, run in whichever backend the layer chooses (a
// window, or headless with an event script), for the window test: a float
// field, a text field, a check box, a scrollable area with a wheel, a key
// area that shows the code of each key typed in it, and an OK button that
// counts its clicks (and marks each with a square that another thread draws
// and flushes).  The desktop's close request (or the script's "close")
// ends it: the close function saves the picture the screen sink last
// presented (headless: the screen itself) as a PNG file, the first
// argument, and the run ends with 0.  With "ask" as second argument it only
// asks a question and writes the answer on standard error.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/screen_lock.h"

namespace {

const char *out_file = nullptr;

void Save_And_End()
{
    gui::Screen screen;
    std::vector<gui::Rgb> palette;
    if (gui::Window_Is_Open()) {
        if (!gui::Window_Presented(&screen, &palette)) {
            std::fprintf(stderr, "sheet program: the window presented nothing\n");
            std::exit(2);
        }
    } else {
        screen = gui::Screen_Get();
        palette.assign(gui::Palette(), gui::Palette() + 256);
    }
    std::vector<gui::Rgb> rgb(screen.pixels.size());
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = palette[screen.pixels[i]];
    int rc = gui::Write_Rgb_Png(out_file, screen.width, screen.height, rgb);
    std::fprintf(stderr, "sheet program: closed, picture %s\n", rc == 0 ? "saved" : "not saved");
    Exit_Grafik_Mode();
    std::exit(rc == 0 ? 0 : 2);
}

void Paint_Rows(int, int, int sy, int left, int top, int right, int bottom, void *)
{
    pxFgc(WHITE_CI);
    pxRect(left, top, right, bottom);
    pxFgc(BLACK_CI);
    for (int row = sy / 14; row * 14 - sy < bottom - top + 14; ++row) {
        char text[32];
        std::snprintf(text, sizeof text, "Zeile %d", row + 1);
        pxText(left + 4, top + 12 + row * 14 - sy, text, -1);
    }
}

void Show_Status(int x, int y, const std::string &text)
{
    pxFgc(LGREY_CI);
    pxRect(x, y - 11, x + 400, y + 3);
    pxFgc(BLACK_CI);
    pxText(x, y, text.c_str(), -1);
}

}  // namespace

int main(int argc, char **argv)
{
    bool ask = argc == 3 && std::string(argv[2]) == "ask";
    if (argc != 2 && !ask) {
        std::fprintf(stderr, "usage: %s PICTURE.png [ask]\n", argv[0]);
        return 2;
    }
    out_file = argv[1];
    if (Init_Grafik_Mode() != 0)
        return 3;
    if (ask) {
        // A question alone, answered by the person (or the script).
        QVSSetFrameTitle("wall window test");
        pxBgc(DGREY_CI);
        pxCls();
        Init_Message();
        Fill_Message("Weiter?");
        int answer = Answer_is_Yes(0);
        std::fprintf(stderr, "sheet program: answer %d\n", answer);
        Exit_Grafik_Mode();
        return 0;
    }
    Init_Prop_Sheets();
    QVSSetCloseFct(Save_And_End);
    QVSSetFrameTitle("wall window test äöü");  // ä ö ü
    pxBgc(DGREY_CI);
    pxCls();

    double value = 1.5;
    char text[13] = "Wand        ";
    int check = 0;
    Define_Prop_Sheet(100, 100, 700, 560, 1, 0, "Probe", 40, 1);
    Add_Float_to_PS(150, 160, 8, "%8.3f", 1, 10, &value);
    Add_Text_to_PS(150, 200, 12, text, sizeof text, 11);
    Add_Logical_Button_to_PS(150, 240, CHBOX_BUTTON_LAYOUT, 12, &check);
    int area = Add_Scrollable_Area_to_PS(320, 150, 600, 350, 1, 0, 10, 10, Paint_Rows, nullptr, 1);
    Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 280, 1400, 0, 0);
    Draw_Funny_Area_to_PS(2, 150, 400, 300, 460, 0);
    Draw_Funny_Text_to_PS(160, 435, "Tasten hier", 0x1000, 0);
    Add_Escape_Area_to_PS(150, 400, 300, 460, 0, 30);
    const int ok_button = Add_Single_Button_to_PS(600, 500, 1, 2, 0, "OK");
    Set_Comment_to_Button_PS(ok_button, "Wert übernehmen");
    Set_MouseWheel_Activity(1);
    Activate_Prop_Sheet();

    std::string keys = "Tasten:";
    int ok = 0;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == 30) {
            while (hitkey() != -1)
                keys += " " + std::to_string(getkey());
        } else if (code == 2) {
            ++ok;
            // A mark drawn and flushed by another thread, as the busy
            // animation does: the window shows it from this thread.
            std::thread painter([ok] {
                Screen_Guard guard;
                pxFgc(RED_CI);
                pxRect(620 + 10 * ok, 540, 626 + 10 * ok, 546);
                pxFlsh();
            });
            painter.join();
        }
        char line[200];
        std::snprintf(line, sizeof line, "Wert %.3f  Text [%s]  Haken %d  OK %d", value, text, check, ok);
        Show_Status(120, 500, line);
        Show_Status(120, 520, keys);
    }
}
