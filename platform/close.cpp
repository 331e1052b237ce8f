// Ending a run from the event side: the desktop's close request, the dry
// queue (a blocking call waits for input the script does not give), the
// frame title and the calls of the help (help.cpp shows it).  A dry queue is met as a close request
// that the user confirms, so the program's own close handler runs its exit
// path; nothing ever waits for input that cannot come.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/event_queue.h"
#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/help.h"
#include "platform/paths.h"

namespace gui {
namespace {

QVS_Close_Fct close_function = nullptr;
std::string frame_title;
std::string last_help;
bool dry_closing = false;
bool dry_closed = false;   // not reset: the process is ending

}  // namespace

void Close_Reset()
{
    close_function = nullptr;
    frame_title.clear();
    last_help.clear();
    Help_Reset();
    dry_closing = false;
    Queue_Set_Closing(false);
}

}  // namespace gui

using namespace gui;

void Queue_Dry_Close(const char *where)
{
    dry_closed = true;
    std::fprintf(stderr, "gui: no more events while %s waits for input: the run is closed\n",
                 where ? where : "the program");
    std::fflush(stderr);
    if (!dry_closing && close_function) {
        dry_closing = true;
        Queue_Set_Closing(true);
        close_function();
    }
    std::fflush(nullptr);
    std::exit(0);
}

bool Queue_Dry_Closed() { return dry_closed; }

void QVSSetCloseFct(QVS_Close_Fct function) { close_function = function; }
QVS_Close_Fct QVSGetCloseFct() { return close_function; }

void QVSSetFrameTitle(const char *title)
{
    frame_title = title ? title : "";
    Window_Set_Title(frame_title.c_str());
}
const char *QVSGetFrameTitle() { return frame_title.c_str(); }
void QVSSetMinMaxSize(int, int, int, int) {}

void Init_Helpview(const char *folder, const char *file)
{
    std::string path = std::string(folder ? folder : "") + "/" + (file ? file : "");
    path = Platform_Path(path.c_str());
    Help_Add_File(path);
    std::fprintf(stderr, "help: %s opened\n", path.c_str());
}

// The help file is named as the program built it (a folder and "\\NAME"):
// the note shows the file as this platform reaches it.
void Append_Helpfile(const char *path)
{
    std::string file = path ? Platform_Path(path) : "";
    Help_Add_File(file);
    std::fprintf(stderr, "help: %s appended\n", file.c_str());
}

void Helpview(const char *key)
{
    last_help = key ? key : "";
    Show_Help_Topic(last_help.c_str());
}

const char *Last_Helpview_Key() { return last_help.c_str(); }

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Close_Reset);
