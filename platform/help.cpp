// The help of the gui layer (see help.h).  A help file is code page 437
// text of topics:
//
//   # a comment line
//   = KEY [KEY ...]          a topic begins: the keys it answers
//   Title line               the first line after the keys
//   text ...                 paragraphs (blank lines between them), items
//                            "- ...", headings "== ...", and lines starting
//                            with two blanks kept as they stand (tables)
//
// The files are read when a topic is asked for, so an edited help file is
// seen at once and a run that asks for no help reads none.
#include "platform/help.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/listing_words.h"
#include "platform/page_viewer.h"
#include "platform/paths.h"

namespace gui {
namespace {

std::vector<std::string> help_files;

// Help files stay far below this; a larger file is not one of them.
const size_t HELP_FILE_MAX = 4u << 20;
// The listing's text width in signs, less one for the blank every text
// line of a listing begins with.
const size_t WIDTH = 84;

bool Read_Lines(const std::string &path, std::vector<std::string> *lines)
{
    if (Platform_Is_Directory(path.c_str()))
        return false;
    FILE *in = Platform_Fopen(path.c_str(), "rb");
    if (!in)
        return false;
    std::string all;
    char buffer[8192];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0 && all.size() <= HELP_FILE_MAX)
        all.append(buffer, n);
    bool ok = !std::ferror(in) && all.size() <= HELP_FILE_MAX;
    std::fclose(in);
    if (!ok)
        return false;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos)
            end = all.size();
        std::string line = all.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines->push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

bool Same_Key(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x < 128)
            x = static_cast<unsigned char>(std::tolower(x));
        if (y < 128)
            y = static_cast<unsigned char>(std::tolower(y));
        if (x != y)
            return false;
    }
    return true;
}

std::vector<std::string> Words(const std::string &text)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\t')
            ++j;
        if (j > i)
            words.push_back(text.substr(i, j - i));
        i = j;
    }
    return words;
}

// The text wrapped to the width, the first line after first, the others
// after indent (a word longer than a line stands alone).
void Wrap(const std::string &text, const std::string &first, const std::string &indent, std::vector<std::string> *out)
{
    std::string line = first;
    bool empty = true;
    for (const std::string &word : Words(text)) {
        if (!empty && line.size() + 1 + word.size() > WIDTH) {
            out->push_back(line);
            line = indent;
            empty = true;
        }
        line += (empty ? "" : " ") + word;
        empty = false;
    }
    if (!empty)
        out->push_back(line);
}

struct Shown_Line {
    bool heading;
    std::string text;
};

std::vector<Shown_Line> Format(const Help_Topic &topic)
{
    std::vector<Shown_Line> shown;
    if (!topic.found) {
        shown.push_back({false, "Zu diesem Thema gibt es keinen Hilfetext."});
        shown.push_back({false, ""});
        shown.push_back({false, "Thema: " + (topic.key.empty() ? std::string("(ohne Namen)") : topic.key)});
        if (help_files.empty()) {
            shown.push_back({false, "Es ist keine Hilfedatei geladen."});
        } else {
            shown.push_back({false, "Gesucht in:"});
            for (const std::string &file : help_files)
                shown.push_back({false, "  " + file});
        }
        return shown;
    }
    // A paragraph or item is gathered until its end, then wrapped.
    std::string gathered;
    bool item = false;
    auto flush = [&]() {
        if (gathered.empty())
            return;
        std::vector<std::string> lines;
        if (item)
            Wrap(gathered, "- ", "  ", &lines);
        else
            Wrap(gathered, "", "", &lines);
        for (std::string &l : lines)
            shown.push_back({false, std::move(l)});
        gathered.clear();
        item = false;
    };
    for (const std::string &line : topic.text) {
        if (Words(line).empty()) {
            flush();
            if (!shown.empty() && !shown.back().text.empty())
                shown.push_back({false, ""});
        } else if (line.rfind("== ", 0) == 0) {
            flush();
            if (!shown.empty() && !shown.back().text.empty())
                shown.push_back({false, ""});
            shown.push_back({true, line.substr(3)});
        } else if (line.rfind("  ", 0) == 0) {
            flush();
            shown.push_back({false, line});
        } else if (line.rfind("- ", 0) == 0) {
            flush();
            item = true;
            gathered = line.substr(2);
        } else {
            gathered += (gathered.empty() ? "" : " ") + line;
        }
    }
    flush();
    while (!shown.empty() && shown.back().text.empty())
        shown.pop_back();
    return shown;
}

}  // namespace

void Help_Add_File(const std::string &path)
{
    if (path.empty() || std::find(help_files.begin(), help_files.end(), path) != help_files.end())
        return;
    help_files.push_back(path);
}

const std::vector<std::string> &Help_Files() { return help_files; }

void Help_Reset() { help_files.clear(); }

Help_Topic Find_Help_Topic(const char *key)
{
    Help_Topic topic;
    topic.key = key ? key : "";
    if (topic.key.empty())
        return topic;
    for (const std::string &file : help_files) {
        std::vector<std::string> lines;
        if (!Read_Lines(file, &lines))
            continue;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind("= ", 0) != 0)
                continue;
            std::vector<std::string> keys = Words(lines[i].substr(2));
            if (std::none_of(keys.begin(), keys.end(), [&](const std::string &k) { return Same_Key(k, topic.key); }))
                continue;
            topic.found = true;
            topic.file = file;
            size_t j = i + 1;
            while (j < lines.size() && (Words(lines[j]).empty() || lines[j][0] == '#'))
                ++j;
            if (j < lines.size() && lines[j].rfind("= ", 0) != 0)
                topic.title = lines[j++];
            for (; j < lines.size() && lines[j].rfind("= ", 0) != 0; ++j)
                if (lines[j].empty() || lines[j][0] != '#')
                    topic.text.push_back(lines[j]);
            return topic;
        }
    }
    return topic;
}

std::vector<std::string> Help_Lines(const Help_Topic &topic)
{
    std::vector<std::string> lines;
    for (Shown_Line &l : Format(topic))
        lines.push_back(std::move(l.text));
    return lines;
}

std::string Help_Listing(const Help_Topic &topic)
{
    // Markup signs of the help text are not taken as markup.
    auto plain = [](std::string text) {
        std::replace(text.begin(), text.end(), RBL_MARKUP, ' ');
        return text;
    };
    const std::string title = topic.found ? (topic.title.empty() ? topic.key : topic.title) : "Hilfe";
    std::string out = std::string(RBL_SHOWTABLE) + "\n1 0 0\n " + plain(title) + "\n" + RBL_EMPTY_HEAD_LINE + "\n" +
                      RBL_END_OF_TEXT + "\n";
    out += RBL_PLAIN_FRAME_HEAD;
    const std::string bold = {RBL_MARKUP, RBL_CODE_BOLD}, normal = {RBL_MARKUP, RBL_CODE_NORMAL};
    for (const Shown_Line &l : Format(topic))
        out += " " + (l.heading ? bold + plain(l.text) + normal : plain(l.text)) + "\n";
    out += std::string(RBL_END_OF_TEXT) + "\n";
    return out;
}

void Show_Help_Topic(const char *key)
{
    Help_Topic topic = Find_Help_Topic(key);
    if (topic.found)
        std::fprintf(stderr, "help: topic %s: %s (%s)\n", topic.key.c_str(), topic.title.c_str(), topic.file.c_str());
    else
        std::fprintf(stderr, "help: topic %s is in none of the help files\n",
                     topic.key.empty() ? "(without a name)" : topic.key.c_str());
    if (!Window_Is_Open())
        return;
    Viewer_Document document;
    document.title = "HILFE  " + (topic.found ? (topic.title.empty() ? topic.key : topic.title) : topic.key);
    const std::string listing = Help_Listing(topic);
    document.listing.assign(listing.begin(), listing.end());
    if (Show_In_Viewer(document) == 0)
        return;
    // No PDF module to lay the text out: the text in a box.
    Window_Box(topic.found ? topic.title : "Hilfe", Help_Lines(topic), false, 1);
}

}  // namespace gui

#include "platform/module_reset.h"
namespace gui {
WALL_MODULE_RESET("platform", Help_Reset);
}  // namespace gui
