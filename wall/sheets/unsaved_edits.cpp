// The unsaved edits of the wall (see wall/sheets/unsaved_edits.h).
#include "wall/sheets/unsaved_edits.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "dialog/edit_guard.h"
#include "masonry/design_options.h"
#include "masonry/options_file.h"
#include "platform/gui_library.h"
#include "wall/model/model_file.h"
#include "wall/model/wall_model.h"

namespace {

bool noted = false;
std::string saved_input;

// What the writer puts into a stream in memory.
template <typename Write>
std::string Written(Write write)
{
    char *bytes = nullptr;
    size_t size = 0;
    FILE *stream = open_memstream(&bytes, &size);
    if (stream == nullptr)
        return "";
    const bool ok = write(stream);
    std::fclose(stream);
    std::string text = ok && bytes ? std::string(bytes, size) : std::string();
    std::free(bytes);
    return text;
}

}  // namespace

std::string Wall_Input_Text(const Wall_Model &model)
{
    // The writer normalises the design options it writes: it writes a copy,
    // so that asking leaves the wall's record as it was.
    auto copy = std::make_unique<Wall_Model>(model);
    Masonry_Design_Options options{};
    if (model.options) {
        options = *model.options;
        copy->options = &options;
    }
    return Written([&](FILE *stream) { return Write_Wall_Model(stream, copy.get()) == 0; });
}

std::string Options_Text(const Masonry_Design_Options &options)
{
    Masonry_Design_Options copy = options;
    return Written([&](FILE *stream) { return Write_Masonry_Options(&copy, 0, stream) >= 0; });
}

void Note_Saved_Wall_Input(const Wall_Model &model)
{
    saved_input = Wall_Input_Text(model);
    noted = true;
}

void Note_Saved_Wall_Input_Once(const Wall_Model &model)
{
    if (!noted)
        Note_Saved_Wall_Input(model);
}

int Wall_Has_Unsaved_Edits(const Wall_Model &model)
{
    if (!noted)
        return 0;
    return Edit_Guard_Any_Edits() || Wall_Input_Text(model) != saved_input ? 1 : 0;
}

int Ask_Save_Edits()
{
    Init_Message();
    Set_Message_Title("Bearbeitung beenden");
    Fill_Message("Änderungen speichern?");
    return Answer_Yes_No_Cancel();
}

void Unsaved_Edits_Reset_For_Tests()
{
    noted = false;
    saved_input.clear();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Unsaved_Edits_Reset_For_Tests);
