// The small load structure of the actions tests, and the fixture that
// starts every test from the module's start state: two actions, an
// alternative folder with an additive sub-folder and a split folder, load
// cases in letter group A, in the folders and without action, and one
// eigenvalue imperfection whose collective names load cases 1 and 4.
//
//   1: Eigengewicht (permanent)     L1 Ausbau (additive)
//   2: Verkehr (variable, cat. 1)   L2 Feld 1, L3 Feld 2 (group A)
//      F1 Spuren (alternative)      L4 Spur links
//        F2 Spur 1 (additive)       L5 Spur rechts
//      F3 Abschnitte (split, bridge type 0)
//   no action                       L6 Montage
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "actions/action_checks.h"
#include "actions/action_records.h"
#include "actions/actions_file.h"
#include "actions/folder_ops.h"
#include "actions/host_hooks.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"

namespace actions_test {

struct Small_Structure {
    Action_Record *a1, *a2;
    Load_Case_Folder_Record *f1, *f2, *f3;
    Load_Case_Record *l1, *l2, *l3, *l4, *l5, *l6;
    Imperfection_Record *i1;
};

inline Action_Record *Add_Action(int number, const char *name, int type, int category)
{
    Action_Record *a = New_Action();
    a->host_key = ++Action_Key_Counter;
    a->number = number;
    a->type_code = type;
    a->psi_category = category;
    Set_Padded_Name(a->name, ACTION_NAME_WIDTH, name);
    return a;
}

inline Load_Case_Folder_Record *Add_Folder(const char *name, int kind, Action_Record *action,
                                           Load_Case_Folder_Record *parent)
{
    Load_Case_Folder_Record *f = New_Load_Case_Folder();
    f->kind = kind;
    f->action = action;
    f->parent = parent;
    f->ordinal = Load_Case_Folders.count;
    Set_Padded_Name(f->name, FOLDER_NAME_WIDTH, name);
    return f;
}

inline Load_Case_Record *Add_Load_Case(int number, const char *name, Action_Record *action, int mode, int letter,
                                       Load_Case_Folder_Record *folder)
{
    Load_Case_Record *c = New_Load_Case();
    c->host_key = ++Load_Case_Key_Counter;
    c->number = number;
    c->action = action;
    c->group_mode = mode;
    c->letter_group = letter;
    c->folder = folder;
    Set_Padded_Name(c->name, ACTION_NAME_WIDTH, name);
    return c;
}

inline Imperfection_Record *Add_Imperfection(int number, const char *name, int type)
{
    Imperfection_Record *m = New_Imperfection();
    m->host_key = ++Imperfection_Key_Counter;
    m->number = number;
    m->imperfection_type = type;
    m->host_value = 1;
    m->eigenmode = 1;
    Set_Padded_Name(m->name, ACTION_NAME_WIDTH, name);
    return m;
}

// Rows of an imperfection's collective (malloc'd, as the reader's).
inline void Set_Rows(Imperfection_Record *m, std::initializer_list<Imperfection_Row> rows)
{
    std::free(m->rows);
    m->rows = static_cast<Imperfection_Row *>(std::malloc(sizeof(Imperfection_Row) * rows.size()));
    int i = 0;
    for (const Imperfection_Row &r : rows)
        m->rows[i++] = r;
    m->row_count = static_cast<int>(rows.size());
}

inline Small_Structure Build_Small_Structure()
{
    Small_Structure s;
    s.a1 = Add_Action(1, "Eigengewicht", ACTION_PERMANENT, PSI_OTHER);
    s.a2 = Add_Action(2, "Verkehr", ACTION_VARIABLE, PSI_DWELLINGS);
    s.f1 = Add_Folder("Spuren", FOLDER_ALTERNATIVE, s.a2, nullptr);
    s.f2 = Add_Folder("Spur 1", FOLDER_ADDITIVE, s.a2, s.f1);
    s.f3 = Add_Folder("Abschnitte", FOLDER_SPLIT, s.a2, nullptr);
    s.l1 = Add_Load_Case(1, "Ausbau", s.a1, GROUP_ADDITIVE, 1, nullptr);
    s.l2 = Add_Load_Case(2, "Feld 1", s.a2, GROUP_ALTERNATIVE, 1, nullptr);
    s.l3 = Add_Load_Case(3, "Feld 2", s.a2, GROUP_ALTERNATIVE, 1, nullptr);
    s.l4 = Add_Load_Case(4, "Spur links", s.a2, GROUP_ADDITIVE, 1, s.f1);
    s.l5 = Add_Load_Case(5, "Spur rechts", s.a2, GROUP_ADDITIVE, 1, s.f2);
    s.l6 = Add_Load_Case(6, "Montage", nullptr, GROUP_ADDITIVE, 1, nullptr);
    s.i1 = Add_Imperfection(1, "Schiefstellung", IMPERFECTION_EIGENVALUE);
    s.i1->extra_eccentricity = 0.01;
    s.i1->creep_coefficient = 2.5;
    Set_Rows(s.i1, {{1, 1.0}, {4, 0.5}});
    Set_Group_Name(0, "Felder");
    return s;
}

// Everything at its start: lists, settings, hooks, boxes, sheets.
inline void Reset_All()
{
    for (const char *library : {"actions", "platform"})
        Reset_Library(library);
}

class Structure_Test : public ::testing::Test {
protected:
    void SetUp() override { Reset_All(); }
    void TearDown() override { Reset_All(); }
};

// The bytes the writer gives for the current lists.
inline std::string Written_Block()
{
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_Actions_Block(f), 1);
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

// The bytes as a file for a reader: a temporary file, rewound.
inline FILE *Open_Text(const std::string &text)
{
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// Reads the bytes through Read_Actions_Block.
inline void Read_Block_Text(const std::string &text)
{
    FILE *f = Open_Text(text);
    Read_Actions_Block(f);
    std::fclose(f);
}

}  // namespace actions_test
