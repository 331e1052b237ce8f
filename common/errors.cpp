// Error boxes, the job's error file and the position file; contracts in
// common/errors.h.  The error file is a plain table block of the listing
// format (platform/listing_words.h), so copying it into a listing only needs
// the closing "#END_OF_TEXT".
#include "common/errors.h"

#include <cstring>
#include <string>

#include "common/job_path.h"
#include "common/output.h"
#include "common/text_file.h"
#include "platform/file_replace.h"
#include "platform/listing_words.h"
#include "platform/gui_library.h"
#include "platform/paths.h"
#include "platform/widget_library.h"

struct Position_Info Position_Info;

// Set-up of the results-table viewer, once per run.
static int Table_Colours_Set;
static int Sheet_Params_Set;
static RBL_Table_Sheet_Params Error_Sheet_Params;

// ---------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------

void Show_Message_Line(const char *text)
{
    Init_Message();
    Fill_Message(text);
    Draw_Message();
}

int Read_Error_Box()
{
    Show_Message_Line("Lesefehler !!!");
    return READ_ERROR;
}

int Write_Error_Box()
{
    Show_Message_Line("Schreibfehler !!!");
    return WRITE_ERROR;
}

static int Reason_Box(const char *head, const char *reason, int code)
{
    Init_Message();
    Fill_Message(head);
    if (reason && *reason)
        Fill_Message(reason);
    Draw_Message();
    return code;
}

int Write_Error_Box_Reason(const char *reason) { return Reason_Box("Schreibfehler !!!", reason, WRITE_ERROR); }

int Read_Error_Box_Reason(const char *reason) { return Reason_Box("Lesefehler !!!", reason, READ_ERROR); }

int Data_Error_Box()
{
    Show_Message_Line("Datenfehler !!!");
    return DATA_ERROR;
}

// ---------------------------------------------------------------------------
// Error file
// ---------------------------------------------------------------------------

FILE *Open_Error_File(const char *name)
{
    char path[BASE_PATH_MAX + 1];
    if (!Join_Base_Path_To(path, name, sizeof path))
        return nullptr;
    FILE *file = Replace_File_Open(path, REPLACE_READABLE);
    if (file && std::fputs(RBL_PLAIN_FRAME_HEAD, file) < 0) {
        Replace_File_Discard(file);
        return nullptr;
    }
    return file;
}

int Error_File_Line(FILE *file, int code, const char *text)
{
    if (file)
        File_Printf(file, " %s\n", text ? text : "");
    return code;
}

static void Copy_Lines(FILE *listing, FILE *error_file)
{
    std::rewind(error_file);
    char line[200];
    while (std::fgets(line, sizeof line, error_file))
        std::fputs(line, listing);
    File_Printf(listing, "%s\n", RBL_END_OF_TEXT);
}

int Copy_Error_File(FILE *listing, FILE *error_file)
{
    if (!listing || !error_file)
        return 1;
    Copy_Lines(listing, error_file);
    return 0;
}

int Copy_Error_File_With_Note(FILE *listing, FILE *error_file)
{
    if (!listing)
        return 1;
    File_Printf(listing, " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n");
    File_Printf(listing, "%s\n", RBL_END_OF_TEXT);
    if (error_file)
        Copy_Lines(listing, error_file);
    return 0;
}

int Init_RBL_Table_Colours()
{
    if (Table_Colours_Set)
        return Table_Colours_Set;
    Table_Colours_Set = 1;
    RBL_Table_Colours colours;
    int result = getRBLTableColours(&colours);
    if (result) {
        const int light = Nearest_RGB_Color(240, 240, 240);
        colours.colour[0] = light;
        colours.colour[1] = light;
        colours.colour[4] = BUTTON_CI;
        result = setRBLTableColours(&colours);
    }
    return result;
}

void Show_Error_File(FILE *error_file)
{
    if (!error_file)
        return;
    std::fseek(error_file, 0, SEEK_END);
    File_Printf(error_file, "%s\n", RBL_END_OF_TEXT);
    std::rewind(error_file);
    if (!Sheet_Params_Set) {
        Init_RBL_Table_Colours();
        Error_Sheet_Params = RBL_Table_Sheet_Params();
        Error_Sheet_Params.flags = 512;
        Error_Sheet_Params.x0 = 5;
        Error_Sheet_Params.y0 = 5;
        Error_Sheet_Params.x1 = NPIXEL_X - 12;
        Error_Sheet_Params.y1 = NPIXEL_Y - 12;
        Error_Sheet_Params.cx = (NPIXEL_X - 7) / 2;
        Error_Sheet_Params.cy = (NPIXEL_Y - 7) / 2;
        Sheet_Params_Set = 1;
    }
    RBL_Table *table = readRBLTableFromFILE(error_file);
    RBLTablePropSheet("Fehlermeldungen", 0, table, &Error_Sheet_Params);
    deleteRBLTable(table);
}

int Scan_Quoted_Text(FILE *file, char *buffer)
{
    if (!file || !buffer)
        return 1;
    return std::fscanf(file, " «%100[^»]»", buffer) == 1 ? 0 : 1;
}

int Write_Quoted_Line(FILE *file, const char *text)
{
    if (!file || !text)
        return 1;
    const std::string clean = Clean_Quoted_Text(text);
    return File_Printf(file, "«%s»\n", clean.c_str()) < 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Position file
// ---------------------------------------------------------------------------

// Reads one whole line and keeps its first size - 1 characters in buffer,
// without the line end ("\n", "\r\n"); false at the end of the file with
// nothing read.
static bool Read_Cut_Line(FILE *file, char *buffer, size_t size)
{
    size_t n = 0;
    int c;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (n + 1 < size)
            buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    if (n > 0 && buffer[n - 1] == '\r' && (c == '\n' || c == EOF))
        buffer[--n] = '\0';
    return any;
}

static void Copy_Cut(char *to, size_t size, const char *from, size_t length)
{
    if (length > size - 1)
        length = size - 1;
    std::memcpy(to, from, length);
    to[length] = '\0';
}

int Read_Position_File(const char *path)
{
    Position_Info.pos[0] = '\0';
    Position_Info.title[0] = '\0';
    FILE *file = path ? Platform_Fopen(path, "r") : nullptr;
    if (!file)
        return 1;
    char first[101], second[11], third[101];
    if (!Read_Cut_Line(file, first, sizeof first)) {
        std::fclose(file);
        return 1;
    }
    if (Read_Cut_Line(file, second, sizeof second)) {
        // Three-line form: an ignored line, the number, the title.
        Copy_Cut(Position_Info.pos, sizeof Position_Info.pos, second, std::strlen(second));
        if (!Read_Cut_Line(file, third, sizeof third)) {
            std::fclose(file);
            return 1;
        }
        Copy_Cut(Position_Info.title, sizeof Position_Info.title, third, std::strlen(third));
    } else {
        // One-line form: number, colon, title.
        const char *colon = std::strchr(first, ':');
        if (!colon) {
            Copy_Cut(Position_Info.pos, sizeof Position_Info.pos, first, std::strlen(first));
        } else {
            Copy_Cut(Position_Info.pos, sizeof Position_Info.pos, first, size_t(colon - first));
            Copy_Cut(Position_Info.title, sizeof Position_Info.title, colon + 1, std::strlen(colon + 1));
        }
    }
    std::fclose(file);
    return 0;
}

int Read_Component_Position(const char *identifier, const char *suffix)
{
    if (!identifier || !suffix)
        return 1;
    std::string name(identifier, strnlen(identifier, 4));
    name += suffix;
    return Read_Position_File(name.c_str());
}

// ---------------------------------------------------------------------------
// Not called by the program
// ---------------------------------------------------------------------------

FILE *Open_Job_Listing(const char *name, const char *pos, const char *title, int continued)
{
    char path[BASE_PATH_MAX + 1];
    if (!Join_Base_Path_To(path, name, sizeof path))
        return nullptr;
    FILE *listing = Replace_File_Open(path, 0);
    if (!listing)
        return nullptr;
    if (!continued)
        File_Printf(listing, "%s\n", RBL_NEWPAGE);
    RBL_setFlags(listing, RBL_FLAGS_STANDARD);
    RBL_setLayout(listing, RBL_PAGE_LAYOUT_JOB);
    File_Printf(listing, "%s\n POS. %s: %s\n", RBL_CONTENTS, pos ? pos : "", title ? title : "");
    return listing;
}

void Draw_Job_Picture(const char *name, int x, int y)
{
    if (!name)
        return;
    int old_colour = 0;
    pxQFgc(&old_colour);
    pxFgc(Nearest_Color_Index(235, 245, 225));
    pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
    const char *folder = CurOb_Privat_Datapath();
    std::string bitmap = folder ? std::string(folder) + "\\" + name + ".BMP" : std::string();
    if (folder && Platform_Exists(bitmap.c_str()) && !Platform_Is_Directory(bitmap.c_str()))
        pxDrawTransparentDIB(bitmap.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 201, -1, 255, 255, 255);
    else
        Draw_RPC_File((std::string(name) + ".RPC").c_str(), x, y);
    pxFgc(Nearest_Color_Index(170, 170, 170));
    pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, -1);
    pxFgc(old_colour);
}

void Reset_Error_State()
{
    std::memset(&Position_Info, 0, sizeof Position_Info);
    Table_Colours_Set = 0;
    Sheet_Params_Set = 0;
    Error_Sheet_Params = RBL_Table_Sheet_Params();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("common", Reset_Error_State);
