// Saved load schemes (actions/manager/load_schemes.h).
#include "actions/manager/load_schemes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "actions/action_records.h"
#include "actions/manager/action_tree.h"
#include "actions/actions_file.h"
#include "actions/folder_ops.h"
#include "actions/manager/object_sheets.h"
#include "actions/manager/property_panels.h"
#include "common/number_scan.h"
#include "common/text_file.h"
#include "platform/file_replace.h"
#include "platform/gui_library.h"
#include "platform/paths.h"

// Keeps the user's load schemes in one text file and offers them in a modal dialog.
// Read_Scheme_Catalogue scans the file for head lines and fills Scheme_Catalogue; loading,
// renaming and deleting take an index into it and find the entry in the file by the byte offset
// noted in position. The catalogue must therefore be read, and still match the file, before an
// index is used. Saving, renaming and deleting build the complete new file in memory and hand it
// to Replace_Catalogue. The dialog ties these calls to its tabs and rebuilds the action tree once
// a scheme was loaded.
Saved_Scheme_Entry Scheme_Catalogue[SCHEME_CATALOGUE_LIMIT];
int Scheme_Count = 0;

namespace {

// The bytes that enclose the name in a head line, so that a name may contain blanks. Clean_Name
// drops them from what the user types; otherwise a name could end early when the line is read
// back.
const unsigned char OPEN = 0xAE, CLOSE = 0xAF;
// A centre of -1 means that the dialog was not placed yet. last_tab is 1 to 4 and outlives the
// dialog, which reopens on the tab used last.
int centre_x = -1, centre_y = -1, last_tab = 1;

std::string Read_All(const std::string &path, bool *exists)
{
    std::string bytes;
    // Binary mode, because the indexes into these bytes become file offsets for fseek in
    // Load_Load_Scheme; translated line ends would shift them.
    FILE *f = Platform_Fopen(path.c_str(), "rb");
    *exists = f != nullptr;
    if (!f)
        return bytes;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

// Puts the bytes in place of the catalogue, whole (synced: the user's
// schemes); false (the catalogue untouched) when it cannot be written.
bool Replace_Catalogue(const std::string &bytes)
{
    const std::string path = Scheme_Folder_File("Einwirk.def");
    if (path.empty())
        return false;
    return Replace_File_Write(path.c_str(), REPLACE_SYNC, bytes.data(), bytes.size()) == 0;
}

// The head line without its "#" and without a line end, since the callers supply both: number 2,
// version 7 and the name Wind give "2 7 " and then the name between the quote bytes.
std::string Entry_Line(int number, int version, const std::string &name)
{
    char head[48];
    // Two ints take at most 11 characters each, so with two blanks and the NUL 25 of the 48 bytes
    // are enough.
    std::snprintf(head, sizeof head, "%d %d ", number, version);
    return std::string(head) + static_cast<char>(OPEN) + name + static_cast<char>(CLOSE);
}

// The name trimmed, without the quote bytes and line ends that would end
// it early, cut to 31.
std::string Clean_Name(const char *name)
{
    std::string clean;
    for (const char *p = Trim_Blanks(name ? name : ""); *p; ++p) {
        // Compared as unsigned: where char is signed the byte 0xAE reads as -82 and would not
        // equal the constant 174.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c != OPEN && c != CLOSE && c != '\n' && c != '\r')
            clean += *p;
    }
    if (clean.size() > SCHEME_NAME_WIDTH)
        clean.resize(SCHEME_NAME_WIDTH);
    return clean;
}

}  // namespace

void Reset_Load_Schemes()
{
    Scheme_Count = 0;
    centre_x = centre_y = -1;
    last_tab = 1;
}

// An empty result tells the callers that there is no folder. The separator is added where DRAM
// lacks one: "work" and "work/" both give "work/Einwirk.def".
std::string Scheme_Folder_File(const char *name)
{
    const char *dram = QVSGetEnv("DRAM");
    if (!dram || !*dram)
        return "";
    std::string path = dram;
    if (path.back() != '/' && path.back() != '\\')
        path += '/';
    return path + name;
}

// Walks the file line by line and takes the lines that start with "#" as heads; the lines of the
// embedded blocks are passed over. A damaged head ends the scan, and the entries found before it
// stay listed. The count starts at 0 again, so earlier indexes may mean another entry afterwards.
int Read_Scheme_Catalogue()
{
    Scheme_Count = 0;
    bool exists = false;
    const std::string path = Scheme_Folder_File("Einwirk.def");
    if (path.empty())
        return 0;
    const std::string bytes = Read_All(path, &exists);
    size_t start = 0;
    while (start < bytes.size() && Scheme_Count < SCHEME_CATALOGUE_LIMIT) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        if (bytes[start] == '#') {
            const std::string line = bytes.substr(start + 1, end - start - 1);
            // The entry's number and version through the shared scanner
            // (decimal, a number that cannot be an int refused).
            int32_t number = 0, version = 1;
            long used = 0;
            // The scanner works on a FILE, so the line is opened as one in memory. An empty line
            // gets no stream and counts as not numbered.
            FILE *numbers = line.empty() ? nullptr : fmemopen(const_cast<char *>(line.data()), line.size(), "r");
            const bool numbered = numbers && Scan_Int_Token(numbers, &number) == 1;
            if (numbered) {
                used = std::ftell(numbers);
                // The version is optional. Without it, used still points behind the first number,
                // where the search for the name goes on, and version is set back to 1 whatever the
                // failed scan left in it.
                if (Scan_Int_Token(numbers, &version) == 1)
                    used = std::ftell(numbers);
                else
                    version = 1;
            }
            if (numbers)
                std::fclose(numbers);
            if (!numbered)
                break;
            const size_t open = line.find(static_cast<char>(OPEN), static_cast<size_t>(used));
            // Between the numbers and the opening quote byte nothing but blanks and tabs may
            // stand; any other character marks the head as damaged.
            if (open == std::string::npos || line.find_first_not_of(" \t", static_cast<size_t>(used)) != open)
                break;
            size_t close = line.find(static_cast<char>(CLOSE), open + 1);
            // Without a closing quote byte the rest of the line is taken as the name.
            std::string name = line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
            // A NUL would cut the name short (or leave it empty) in its field:
            // damage, as an empty name is.
            if (name.empty() || name.find('\0') != std::string::npos)
                break;
            Saved_Scheme_Entry &e = Scheme_Catalogue[Scheme_Count++];
            e.number = number;
            e.version = version;
            // Behind the "#", so that a rename can keep the "#" and replace what follows, while a
            // delete steps back by one to remove it too.
            e.position = static_cast<long>(start + 1);
            std::snprintf(e.name, sizeof e.name, "%.31s", name.c_str());
        }
        start = end + 1;
    }
    return Scheme_Count;
}

// Writes the block to a temporary file first and touches the catalogue file when the block is
// complete. Scheme_Catalogue is not updated here: the new entry gets an index with the next
// Read_Scheme_Catalogue.
int Save_Load_Scheme(const char *name)
{
    const std::string clean = Clean_Name(name);
    if (clean.empty()) {
        Init_Message();
        Fill_Message("Bitte wählen Sie eine lesbare Bezeichnung.");
        Draw_Message();
        return 1;
    }
    const std::string path = Scheme_Folder_File("Einwirk.def");
    if (path.empty())
        return 2;
    bool exists = false;
    std::string bytes = Read_All(path, &exists);
    FILE *block = std::tmpfile();
    if (!block)
        return 2;
    // The embedded mode applies to this one write. It is switched off before the result is looked
    // at, so a failed write does not leave it on for later ones.
    Set_Embedded_Actions_Mode(1, SCHEME_BLOCK_VERSION);
    const int written = Write_Actions_Block(block);
    Set_Embedded_Actions_Mode(0, 0);
    std::rewind(block);
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, block)) > 0;)
        text.append(buffer, n);
    std::fclose(block);
    if (!written)
        return 2;
    // The line end in front makes sure that the "#" starts a line even if the file does not end
    // with one. With no file yet, bytes is empty and the new file begins with this entry, its "#"
    // at offset 1.
    bytes += "\n#" + Entry_Line(Scheme_Count, SCHEME_BLOCK_VERSION, clean) + "\n" + text;
    return Replace_Catalogue(bytes) ? 0 : 2;
}

// Jumps to the entry by its offset, skips the rest of the head line and lets the block reader go
// on from there with the version noted in the head.
int Load_Load_Scheme(int index)
{
    if (index < 0 || index >= Scheme_Count)
        return 2;
    const Saved_Scheme_Entry entry = Scheme_Catalogue[index];
    FILE *f = Platform_Fopen(Scheme_Folder_File("Einwirk.def").c_str(), "rb");
    if (!f)
        return 2;
    if (std::fseek(f, entry.position, SEEK_SET) != 0) {
        std::fclose(f);
        return 2;
    }
    // The offset lies inside the head line; the block begins behind its line end.
    for (int c; (c = std::fgetc(f)) != EOF && c != '\n';) {}
    // The reader puts the scheme in force only when it is whole: a damaged
    // one leaves the current structure as it was.
    Remove_Tree_Items(0);
    Hide_Object_Sheets();
    Set_Embedded_Actions_Mode(1, entry.version);
    const int read = Read_Actions_Block(f);
    Set_Embedded_Actions_Mode(0, 0);
    std::fclose(f);
    if (!read) {
        Init_Message();
        Set_Message_Title("Warnung");
        Fill_Message("Das gespeicherte Belastungsschema ist beschädigt");
        Fill_Message("und wurde nicht geladen. Die aktuellen");
        Fill_Message("Definitionen bleiben erhalten.");
        Draw_Message();
        return 1;
    }
    // A scheme may hold imperfection types that this manager does not permit, for example manual
    // ones while MANAGER_MANUAL_IMPERFECTIONS is not set. They are dropped after reading, with
    // next fetched before the record goes.
    for (Imperfection_Record *m = Imperfections.first; m;) {
        Imperfection_Record *next = m->next;
        const bool forbidden =
            (m->imperfection_type == IMPERFECTION_MANUAL && !(manager_flags & MANAGER_MANUAL_IMPERFECTIONS)) ||
            (m->imperfection_type == IMPERFECTION_EIGENVALUE && !(manager_flags & MANAGER_EIGENVALUE_IMPERFECTIONS));
        if (forbidden)
            Delete_Imperfection(m);
        m = next;
    }
    return 0;
}

// Keeps the entry's number and version and changes the name alone. The version has to stay,
// because the block below the head is untouched and is read by it.
int Rename_Load_Scheme(int index, const char *name)
{
    const std::string clean = Clean_Name(name);
    if (index < 0 || index >= Scheme_Count || clean.empty())
        return 1;
    bool exists = false;
    const std::string bytes = Read_All(Scheme_Folder_File("Einwirk.def"), &exists);
    const Saved_Scheme_Entry &e = Scheme_Catalogue[index];
    if (!exists || static_cast<size_t>(e.position) > bytes.size())
        return 2;
    // The whole line anew, whatever its length: written in place a longer
    // line would run into the next one.
    size_t end = bytes.find('\n', static_cast<size_t>(e.position));
    if (end == std::string::npos)
        end = bytes.size();
    // The first part ends with the "#" and the last part begins with the old line end, so the new
    // text needs neither.
    const std::string rewritten =
        bytes.substr(0, static_cast<size_t>(e.position)) + Entry_Line(e.number, e.version, clean) + bytes.substr(end);
    if (!Replace_Catalogue(rewritten))
        return 2;
    std::snprintf(Scheme_Catalogue[index].name, sizeof Scheme_Catalogue[index].name, "%s", clean.c_str());
    // Read again because the offsets of later entries move with the length of the name: from Wind
    // to Windlast they grow by 4.
    Read_Scheme_Catalogue();
    return 0;
}

// Cuts from the entry's "#" up to the next one, so head and block go together. The entries behind
// it move up by one index and get new offsets, hence the new reading at the end.
int Delete_Load_Scheme(int index)
{
    if (index < 0 || index >= Scheme_Count)
        return 1;
    bool exists = false;
    const std::string bytes = Read_All(Scheme_Folder_File("Einwirk.def"), &exists);
    const long from = Scheme_Catalogue[index].position - 1;
    if (!exists || from < 0 || static_cast<size_t>(from) > bytes.size())
        return 2;
    // Up to the next entry's "#", which the catalogue may not list (a
    // catalogue holds 33): the next "#" at a line's start.
    size_t next = bytes.find("\n#", static_cast<size_t>(from) + 1);
    std::string kept = bytes.substr(0, static_cast<size_t>(from));
    // The cut resumes at the "#" itself, one behind the found line end. The line end before the
    // removed entry is kept, so the following "#" still starts a line. With no later entry, the
    // file ends where the removed one began.
    if (next != std::string::npos)
        kept += bytes.substr(next + 1);
    if (!Replace_Catalogue(kept))
        return 2;
    Read_Scheme_Catalogue();
    return 0;
}

namespace {

// Handles, choices and text buffers of the dialog. The widgets are given the addresses of the
// choices and names, so the struct has to stay in place while the sheet exists. A choice is an
// index into Scheme_Catalogue, or -1 with an empty catalogue; the names hold 28 characters and a
// NUL.
struct Exchange_Widgets {
    int save_field, save_button;
    int load_list, load_button;
    int rename_list, rename_field;
    int delete_list, delete_button;
    int load_choice, rename_choice, delete_choice;
    char save_name[29], rename_name[29];
};

// Refills the three lists from the catalogue, as one rename or delete concerns them all. A choice
// past the end returns to the first entry: with three entries left, 2 stays and 3 becomes 0; with
// none left it becomes -1.
void Fill_Lists(Exchange_Widgets &w)
{
    for (int list : {w.load_list, w.rename_list, w.delete_list}) {
        Truncate_Stringlist_of_PS(list, nullptr, 10);
        Resize_Stringlist_of_PS(list, Scheme_Count);
        for (int i = 0; i < Scheme_Count; ++i)
            Fill_Stringlist_of_PS(list, BLACK_CI, Scheme_Catalogue[i].name);
    }
    for (int *choice : {&w.load_choice, &w.rename_choice, &w.delete_choice})
        if (*choice >= Scheme_Count)
            *choice = Scheme_Count > 0 ? 0 : -1;
}

// The tabs share one area of the sheet. So the eight widgets are switched off and the area painted
// over before the texts of the tab are drawn and its own widgets switched on.
void Show_Tab(const Exchange_Widgets &w, int tab, int left, int top)
{
    // With an empty catalogue the widgets that need an entry get -1 instead of 1.
    const int entries = Scheme_Count > 0 ? 1 : -1;
    for (int h : {w.save_field, w.save_button, w.load_list, w.load_button, w.rename_list, w.rename_field, w.delete_list,
                  w.delete_button})
        Change_Activity_PS(h, 0);
    int fg = 0;
    pxQFgc(&fg);
    pxFgc(GetQVSColor(-1));
    pxRect(left + 11, top + 77, left + 297, top + 243);
    pxFgc(fg);
    auto text = [&](int x, int y, const char *t) { Draw_Funny_Text_to_PS(left + x, top + y, t, 0x1000, 2); };
    switch (tab) {
    case 1:
        text(24, 114, "Sie können die aktuellen Defintionen");
        text(24, 129, "von Einwirkungen und Lastfällen");
        text(24, 144, "schreibtischbezogen speichern.");
        text(148, 144, "speichern");
        text(23, 174, "Bezeichnung");
        Change_Activity_PS(w.save_field, 1);
        Change_Activity_PS(w.save_button, 1);
        break;
    case 2:
        text(26, 118, "Sie können bereits gespeicherte");
        text(26, 133, "Defintionen laden. Hierdurch werden");
        text(97, 133, "laden");
        text(26, 148, "die aktuellen Definitionen überschrieben.");
        Change_Activity_PS(w.load_list, entries);
        Change_Activity_PS(w.load_button, entries);
        break;
    case 3:
        text(31, 105, "Sie können bereits gespeicherte");
        text(31, 120, "Defintionen umbenennen.");
        text(102, 120, "umbenennen");
        text(31, 149, "Auswahl");
        text(31, 199, "aktuelle Bezeichnung");
        Change_Activity_PS(w.rename_field, entries);
        Change_Activity_PS(w.rename_list, entries);
        break;
    default:
        text(28, 112, "Sie können gespeicherte Definitionen");
        text(28, 127, "löschen, wenn Sie sie nicht mehr benötigen.");
        // The word again, one pixel to the right of its place in the line above, which thickens
        // it. Its position is fixed, so a changed sentence needs a new one.
        text(29, 127, "löschen");
        Change_Activity_PS(w.delete_list, entries);
        Change_Activity_PS(w.delete_button, entries);
        break;
    }
}

}  // namespace

// Builds the sheet with the widgets of the four tabs at once, then serves their codes until a
// scheme was saved or loaded or the break code 500 comes. Refused or failed actions keep the
// dialog open.
void Exchange_Load_Schemes()
{
    Read_Scheme_Catalogue();
    if (centre_x < 0) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
    // The sheet measures 310 by 256 pixels around the centre: a centre of 640, 512 gives 485 to
    // 794 and 384 to 639. The frame check may move it, so the centre is worked out anew from the
    // result.
    int left = centre_x - 155, top = centre_y - 128, right = centre_x + 154, bottom = centre_y + 127;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    centre_x = left + 155;
    centre_y = top + 128;
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Import / Export", 20, 1);
    const char *folder = CurOb_Privat_Datapath();
    const std::string picture = std::string(folder ? folder : ".") + "/copysave.bmp";
    pxDrawPartialTransparentDIB(picture.c_str(), 0, 0, -1, -1, left + 13, top + 47, left + 266, top + 70, 201, -1, 192,
                                192, 192);
    const int reg = Add_Register_to_PS(left + 9, top + 43, left + 299, top + 245, top + 75);
    const struct {
        int x1, x2, code;
        const char *comment;
    } tabs[] = {{9, 66, 10001, "sichern"},
                {67, 130, 10002, "laden"},
                {131, 197, 10003, "umbenennen"},
                {198, 277, 10004, "löschen"}};
    for (const auto &t : tabs)
        Set_Comment_to_Button_PS(Add_Member_to_Register(reg, left + t.x1, left + t.x2, t.code, 1), t.comment);
    Exchange_Widgets w{};
    // The field starts with 28 blanks; the last byte is already 0 from the initialisation of w.
    std::memset(w.save_name, ' ', 28);
    w.load_choice = w.rename_choice = w.delete_choice = Scheme_Count > 0 ? 0 : -1;
    std::snprintf(w.rename_name, sizeof w.rename_name, "%-28.28s", Scheme_Count > 0 ? Scheme_Catalogue[0].name : "");
    w.save_field = Add_Text_to_PS(left + 22, top + 182 + 14, 28, w.save_name, sizeof w.save_name, 0);
    w.save_button = Add_Single_Button_to_PS(left + 265, top + 181, 1, 101, 0, &PS_OK_PICTURE);
    w.load_list = Add_Stringlist_to_PS(left + 25, top + 172, 5, 23, 0, &w.load_choice);
    w.load_button = Add_Single_Button_to_PS(left + 260, top + 171, 1, 201, 0, &PS_OK_PICTURE);
    w.rename_list = Add_Stringlist_to_PS(left + 32, top + 157, 5, 24, 302, &w.rename_choice);
    w.rename_field = Add_Text_to_PS(left + 32, top + 205 + 14, 28, w.rename_name, sizeof w.rename_name, 301);
    w.delete_list = Add_Stringlist_to_PS(left + 26, top + 156, 5, 23, 0, &w.delete_choice);
    w.delete_button = Add_Single_Button_to_PS(left + 259, top + 155, 1, 401, 0, "X");
    for (int list : {w.load_list, w.rename_list, w.delete_list})
        Add_SingleStep_to_Stringlist(list);
    Fill_Lists(w);
    msStCu(centre_x, centre_y);
    Set_Windows_Break_Button(500);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    // No tab has the number 0, so the first turn of the loop draws one.
    int drawn = 0;
    bool loaded = false;
    for (;;) {
        if (drawn != last_tab) {
            Show_Tab(w, last_tab, left, top);
            drawn = last_tab;
        }
        const int code = Edit_Prop_Sheet();
        if (code >= 10001 && code <= 10004) {
            last_tab = code - 10000;
            continue;
        }
        if (code == 101) {
            const int r = Save_Load_Scheme(w.save_name);
            if (r == 0)
                break;
            continue;
        }
        if (code == 201 && w.load_choice >= 0) {
            // The question comes up when something would be overwritten, that is with at least one
            // action or load case; otherwise the scheme is loaded at once.
            if (Actions.count > 0 || Load_Cases.count > 0) {
                Init_Message();
                Set_Message_Title("Warnung");
                Set_Message_Symbol(2, 1, 5, 5);
                for (const char *line :
                     {"Es sind bereits Einwirkungen und/oder Lastfälle", "definiert! Das gespeicherte Belastungsschema",
                      "wird die aktuellen Definitionen überschreiben!", " ",
                      "Wenn bereits Lastbilder definiert sind, werden",
                      "diese entweder gelöscht oder falsch zugeordnet.", " ", "Wollen Sie das wirklich?"})
                    Fill_Message(line);
                if (!Answer_is_Yes(1))
                    continue;
            }
            // A damaged scheme keeps the structure and the dialog open.
            if (Load_Load_Scheme(w.load_choice) == 0) {
                loaded = true;
                break;
            }
            continue;
        }
        if (code == 302 && w.rename_choice >= 0) {
            std::snprintf(w.rename_name, sizeof w.rename_name, "%-28.28s", Scheme_Catalogue[w.rename_choice].name);
            Change_Activity_PS(w.rename_field, 1);
            continue;
        }
        if (code == 301 && w.rename_choice >= 0) {
            // The result is not needed here: the field is filled from the catalogue again, so
            // after a refused empty name the old one reappears.
            Rename_Load_Scheme(w.rename_choice, w.rename_name);
            Fill_Lists(w);
            Change_Activity_PS(w.rename_list, 1);
            // Checked again, since the catalogue was read anew and Fill_Lists may have set the
            // choice to -1.
            if (w.rename_choice >= 0)
                std::snprintf(w.rename_name, sizeof w.rename_name, "%-28.28s", Scheme_Catalogue[w.rename_choice].name);
            Change_Activity_PS(w.rename_field, 1);
            continue;
        }
        if (code == 401 && w.delete_choice >= 0) {
            Init_Message();
            Fill_Message("Eintrag wirklich löschen?");
            if (!Answer_is_Yes(1))
                continue;
            Delete_Load_Scheme(w.delete_choice);
            Fill_Lists(w);
            Change_Activity_PS(w.delete_list, Scheme_Count > 0 ? 1 : -1);
            Change_Activity_PS(w.delete_button, Scheme_Count > 0 ? 1 : -1);
            continue;
        }
        if (code == 500)
            break;
    }
    // The displacement of the sheet goes into the centre, so that the dialog reopens where the
    // user left it.
    centre_x += dx;
    centre_y += dy;
    Undefine_Prop_Sheet();
    // Load_Load_Scheme removed the tree items and hid the sheets. The tree is built from the new
    // records here, after the dialog is closed, and the hint takes the place of an object's sheet.
    if (loaded) {
        Remove_Tree_Items_And_Redraw();
        Sort_Actions();
        Build_Action_Tree(0);
        if (Action_Tree_View)
            redrawTreeView(Action_Tree_View);
        Show_Manager_Hint();
    }
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Load_Schemes);
