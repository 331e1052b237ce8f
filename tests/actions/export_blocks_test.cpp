// Export blocks: objects, the header and end objects, sections, "<KBF"
// records with their keys and components, axes and bar data; a block of
// every section written and read back, and damaged objects refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "actions/export_blocks.h"
#include "common/memory.h"
#include "common/pointer_array.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

using test_support::Stream_Of;

std::string Written(const Export_Object *object)
{
    return test_support::Written_Bytes([&](FILE *f) { EXPECT_EQ(Write_Export_Object(f, object), 1); });
}

// A bar object with a Param_Body holding data, arrays and a comment.
Export_Object *Bar_Object()
{
    Export_Object *o = New_Export_Object(EXPORT_BAR_OBJECT, 3, 42, "Stab 3", EXPORT_PARAM_BODY, nullptr);
    const int ints[3] = {1, 2, 3};
    const double doubles[2] = {0.5, -2.0};
    const char *texts[1] = {"C24"};
    Set_Param_Values(&o->params, ints, nullptr, 3, nullptr, doubles, nullptr, 2, nullptr, texts, nullptr, 1, nullptr);
    Bar_Body_Data d = {{5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8.25}, "HEB 200"};
    EXPECT_EQ(Set_Bar_Body_Data(o, &d), 1);
    Set_Export_Object_Comment(o, "Stütze\nunten");
    return o;
}

TEST(ExportBlocks, ObjectLayoutAndRoundTrip)
{
    // Code 0 and no comment: no "#KBF_OBJECT_EOD" line.
    Export_Object *plain = New_Export_Object(7, 1, 2, "P", 0, nullptr);
    EXPECT_EQ(Written(plain), "\n0x7 1 «P» 2 0\n0\n0 0 0\n");
    Free_Export_Object(plain);

    Export_Object *o = Bar_Object();
    const std::string text = Written(o);
    const std::string head = "\n0x3 3 «Stab 3» 42 0\n268435457\n";  // body type 1 + 0x10000000
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find("#KBF_OBJECT_EOC\n1\n5 8 1\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 17), "\n#KBF_OBJECT_EOD\n");

    FILE *f = Stream_Of(text);
    Export_Object *back = Read_Export_Object(f);
    std::fclose(f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Written(back), text);
    EXPECT_STREQ(Get_Export_Object_Comment(back), "Stütze\nunten");
    Bar_Body_Data d{};
    ASSERT_EQ(Get_Bar_Body_Data(back, &d), 1);
    EXPECT_EQ(d.ints[4], 9);
    EXPECT_EQ(d.doubles[7], 8.25);
    EXPECT_STREQ(d.text, "HEB 200");
    EXPECT_EQ(Get_Object_Int(back, EXPORT_BAR_OBJECT, 2), 3);
    EXPECT_EQ(Get_Object_Int(back, EXPORT_MATRIX_OBJECT, 2), 0);  // another type
    EXPECT_EQ(Get_Object_Double(back, EXPORT_BAR_OBJECT, 0), 0.5);
    EXPECT_STREQ(Get_Object_String(back, EXPORT_BAR_OBJECT, 0), "C24");
    EXPECT_EQ(Get_Object_Third_Int(back), 3);

    // Without data the body keeps zeros and no text, and its arrays are not
    // written.
    ASSERT_EQ(Set_Bar_Body_Data(back, nullptr), 1);
    ASSERT_EQ(Get_Bar_Body_Data(back, &d), 1);
    EXPECT_EQ(d.ints[0], 0);
    EXPECT_STREQ(d.text, "");
    EXPECT_NE(Written(back).find("#KBF_OBJECT_EOC\n0\n\n#KBF_OBJECT_EOD"), std::string::npos);
    EXPECT_EQ(Set_Bar_Body_Data(plain = New_Export_Object(3, 1, 1, "x", 0, nullptr), &d), 0);
    Free_Export_Object(plain);
    Free_Export_Object(back);
    Free_Export_Object(o);
}

TEST(ExportBlocks, ForeignBodyTypeIsPassedOver)
{
    // Body type 7 of another program, with a comment: header, arrays and
    // comment are read, its body lines skipped, and the object has no body.
    const std::string text = "\n0x3 1 «X» 9 0\n268435463\n1 0 0\n 5\nTXB3\n«abc»\n#KBF_OBJECT_EOC\n"
                             "foreign body line\n1 2 3\n#KBF_OBJECT_EOD\n0x1 2";
    FILE *f = Stream_Of(text);
    Export_Object *o = Read_Export_Object(f);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->body_type, nullptr);
    EXPECT_EQ(o->body, nullptr);
    EXPECT_EQ(Get_Param_Int(&o->params, 0), 5);
    EXPECT_STREQ(Get_Export_Object_Comment(o), "abc");
    EXPECT_EQ(Get_Object_Int(o, 3, 0), 0);  // typed access needs a body
    char rest[8] = {};
    EXPECT_EQ(std::fscanf(f, "%7s", rest), 1);
    EXPECT_STREQ(rest, "0x1");
    std::fclose(f);
    Free_Export_Object(o);

    // Any code other than 1 keeps the given body as the caller's.
    int mine = 0;
    o = New_Export_Object(3, 1, 1, "y", 7, &mine);
    EXPECT_EQ(o->body, &mine);
    EXPECT_EQ(o->body_type, nullptr);
    Free_Export_Object(o);  // must not free &mine
}

TEST(ExportBlocks, DamagedObjectsAreRefusedWithoutACrash)
{
    const std::string name(EXPORT_NAME_MAX + 1, 'N');
    struct Case {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"huge count", "\n0x3 1 «X» 1 0\n0\n2147483647 0 0\n 1\n"},
        {"negative count", "\n0x3 1 «X» 1 0\n0\n0 -4 0\n"},
        {"over-long name", "\n0x3 1 «" + name + "» 1 0\n0\n0 0 0\n"},
        {"text without closing quote", "\n0x3 1 «X» 1 0\n0\n0 0 1\n«abc\n"},
        {"name without closing quote", "\n0x3 1 «X 1 0\n0\n0 0 0\n"},
        {"body type missing", "\n0x3 1 «X» 1 0\n"},
        {"body arrays with a huge count", "\n0x3 1 «X» 1 0\n1\n0 0 0\n1\n0 999999999 0\n#KBF_OBJECT_EOD\n"},
        {"body flags missing", "\n0x3 1 «X» 1 0\n1\n0 0 0\n"},
        {"no #KBF_OBJECT_EOD", "\n0x3 1 «X» 1 0\n1\n0 0 0\n0\n"},
        {"comment without #KBF_OBJECT_EOC", "\n0x3 1 «X» 1 0\n268435456\n0 0 0\nTXB1\n«x»\n"},
        {"damaged comment", "\n0x3 1 «X» 1 0\n268435456\n0 0 0\nTXB5\n«ab»\n#KBF_OBJECT_EOC\n"},
        {"empty", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FILE *f = Stream_Of(c.bytes);
        Export_Object *o = Read_Export_Object(f);
        EXPECT_EQ(o, nullptr);
        Free_Export_Object(o);
        std::fclose(f);
    }

    // A whole object cut at every length: read whole or refused, never more.
    Export_Object *bar = Bar_Object();
    const std::string text = Written(bar);
    Free_Export_Object(bar);
    for (size_t n = 0; n < text.size(); ++n) {
        FILE *f = Stream_Of(text.substr(0, n));
        Export_Object *o = Read_Export_Object(f);
        std::fclose(f);
        if (o) {
            // Only the final line end may be missing.
            EXPECT_GE(n, text.size() - 1) << n;
            EXPECT_EQ(Written(o), text);
        }
        Free_Export_Object(o);
    }
}

TEST(ExportBlocks, AFailedAllocationGivesNoObjectAndLeavesNothing)
{
    Export_Object *bar = Bar_Object();
    const std::string text = Written(bar);
    Free_Export_Object(bar);
    // Every allocation of the reader and of the constructors fails once in
    // turn: the result is the whole object or none (the sanitizer build
    // finds what a refused one left behind).
    bool whole = false;
    for (int k = 0; k < 40 && !whole; ++k) {
        SCOPED_TRACE(k);
        FILE *f = Stream_Of(text);
        Fail_Allocations_After(k);
        Export_Object *o = Read_Export_Object(f);
        Export_Object *h = New_Export_Header_Object();
        Export_Object *n = New_Export_Object(EXPORT_BAR_OBJECT, 1, 1, "n", EXPORT_PARAM_BODY, nullptr);
        Fail_Allocations_After(-1);
        std::fclose(f);
        if (o) {
            EXPECT_EQ(Written(o), text);
        }
        if (h) {
            EXPECT_EQ(h->params.string_count, 6);
        }
        if (n) {
            EXPECT_NE(n->body, nullptr);
        }
        whole = o && h && n;
        Free_Export_Object(o);
        Free_Export_Object(h);
        Free_Export_Object(n);
    }
    EXPECT_TRUE(whole);
}

TEST(ExportBlocks, HeaderAndEndObjects)
{
    Set_CurOb_Object_Id(4711);
    Export_Object *h = New_Export_Header_Object();
    ASSERT_NE(h, nullptr);
    // The layer gives the application number 101 and the object ID; the
    // six texts of the current object it does not supply go out as «».
    EXPECT_EQ(Written(h), "\n0x2 1 «QVSExportObject_Header» 0 0\n0\n3 0 6\n 1 101 4711\n"
                          "«»\n«»\n«»\n«»\n«»\n«»\n");
    FILE *f = Stream_Of(Written(h));
    Export_Object *back = Read_Export_Header_Object(f);
    std::fclose(f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Get_Param_Int(&back->params, 2), 4711);
    Free_Export_Object(back);
    Free_Export_Object(h);

    // An object of another type is no header object; a header object with
    // other entries is sized to its 3 ints, 0 doubles and 6 texts.
    f = Stream_Of("\n0x3 1 «X» 0 0\n0\n3 0 6\n 1 2 3\n");
    EXPECT_EQ(Read_Export_Header_Object(f), nullptr);
    std::fclose(f);
    f = Stream_Of("\n0x2 1 «X» 0 0\n0\n4 1 0\n 1 2 3 4\n 2.0\n");
    back = Read_Export_Header_Object(f);
    std::fclose(f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->params.int_count, 3);
    EXPECT_EQ(back->params.double_count, 0);
    EXPECT_EQ(back->params.string_count, 6);
    Free_Export_Object(back);

    EXPECT_EQ(test_support::Written_Bytes([](FILE *g) {
                  Write_Export_End_Object(g, 5);
                  Write_Export_End_Object(g, 6);
              }),
              "\n0x1 5 «End_Of_QVSExportBlock» -1 0\n0\n0 0 0\n"
              "\n0x1 6 «End_Of_QVSExportBlock» -1 0\n0\n0 0 0\n");
}

TEST(ExportBlocks, RecordKeysFiltersAndComponents)
{
    // "3|5": the rest -1, and the filter (3, -1, ...) matches.
    Export_Record r;
    Init_Export_Record(&r);
    FILE *f = Stream_Of("\n<KBF\n3|5\n0 0 0\n");
    Export_Record_Key filter = {{3, -1, -1, -1, -1, -1, -1}};
    ASSERT_EQ(Read_Export_Record(f, &filter, &r), 1);
    std::fclose(f);
    const int want[7] = {3, 5, -1, -1, -1, -1, -1};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(Get_Key_Value(&r.key, k), want[k]);
    EXPECT_EQ(Get_Key_Value(&r.key, 7), 0);
    EXPECT_EQ(Record_Key_Matches(&r, &filter), 1);
    EXPECT_EQ(Record_Key_Matches(&r, nullptr), 1);
    EXPECT_EQ(Record_Key_Matches(nullptr, nullptr), 0);

    // Nine values: the eighth and ninth go with the rest of the line; a
    // record the filter refuses is passed over.
    f = Stream_Of("\n<KBF\n1|2|3|4|5|6|0|8|9\n1 0 0\n 10\n\n<KBF\n2|2|3|4|5|6|0\n1 0 0\n 20\n");
    filter = {{2, -1, -1, -1, -1, -1, -1}};
    ASSERT_EQ(Read_Export_Record(f, &filter, &r), 1);
    EXPECT_EQ(Get_Record_Int(&r, 0), 20);
    EXPECT_EQ(Read_Export_Record(f, nullptr, &r), 0);  // no more records
    std::fclose(f);
    f = Stream_Of("1|2|3|4|5|6|0|8|9\n1 0 0\n 10\n");
    ASSERT_EQ(Read_Record_Key(f, &r.key), 1);
    EXPECT_EQ(Get_Key_Value(&r.key, 6), 0);
    int next = 0;
    EXPECT_EQ(std::fscanf(f, "%d", &next), 1);
    EXPECT_EQ(next, 1);
    std::fclose(f);
    for (const char *bad : {"1;2\n", "1|x\n", "1|", ""}) {
        SCOPED_TRACE(bad);
        f = Stream_Of(bad);
        EXPECT_EQ(Read_Record_Key(f, &r.key), 0);
        std::fclose(f);
    }

    // Kind 0, a bar: codes 6 (N) and 24 (kmod) sit at rows 6 and 12; code
    // 99 is not in the table.  Kind 2 carries kmod in double 12.
    Export_Record *rec = New_Export_Record();
    ASSERT_EQ(Resize_Record_Params(rec, 1, 13, 0), 1);
    for (int k = 0; k < 13; ++k)
        rec->params.doubles[k] = 10.0 + k;
    rec->params.ints[0] = 77;
    rec->key.values[EXPORT_RESULT_KIND] = 0;
    const int codes[3] = {6, 24, 99};
    double out[3] = {-1, -1, -1};
    ASSERT_EQ(Get_Record_Components(rec, codes, 3, out), 1);
    EXPECT_EQ(out[0], 16.0);
    EXPECT_EQ(out[1], 22.0);
    EXPECT_EQ(out[2], 0.0);
    ASSERT_EQ(Get_Record_Components(rec, nullptr, 2, out), 1);
    EXPECT_EQ(out[1], 11.0);
    EXPECT_EQ(Get_Record_Kmod(rec), 0.0);
    EXPECT_EQ(Get_Record_First_Int(rec), 0);
    rec->key.values[EXPORT_RESULT_KIND] = 3;  // a node with kmod
    EXPECT_EQ(Get_Record_Kmod(rec), 22.0);
    EXPECT_EQ(Get_Record_First_Int(rec), 77);
    ASSERT_EQ(Get_Record_Components(rec, codes, 1, out), 1);
    EXPECT_EQ(out[0], 0.0);  // N is no node component
    rec->key.values[EXPORT_RESULT_KIND] = 5;
    EXPECT_EQ(Component_Table_Of_Record(rec), nullptr);
    ASSERT_EQ(Get_Record_Components(nullptr, codes, 3, out), 0);
    EXPECT_EQ(out[2], 0.0);

    const Result_Component_Row *row = Component_Row(Component_Table_Of_Kind(1), 18);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->name, "APr");
    EXPECT_EQ(Component_Index(Component_Table_Of_Kind(1), 18), 6);
    EXPECT_STREQ(Component_Row(Component_Table_Of_Kind(2), 7)->name, "V┴");
    EXPECT_STREQ(Component_Row(Component_Table_Of_Kind(0), 11)->name, "M╙");
    EXPECT_STREQ(Component_Row(Component_Table_Of_Kind(0), 3)->unit, "ë");
    EXPECT_EQ(Component_Row(Component_Table_Of_Kind(0), 12), nullptr);
    Free_Export_Record(rec);
    Free_Record_Params(&r);
}

TEST(ExportBlocks, ObjectAxes)
{
    double out[12];
    const double unit[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_EQ(Get_Object_Axes(nullptr, out, 2, 0), 0);
    EXPECT_EQ(std::memcmp(out, unit, sizeof unit), 0);

    // Type 3 with angle 0, mode 2: the unit axes at the object's origin.
    Export_Object *o = New_Export_Object(EXPORT_BAR_OBJECT, 1, 1, "s", 0, nullptr);
    Resize_Param_Arrays(&o->params, 0, 14, 0);
    double *p = o->params.doubles;
    p[1] = 1.5, p[2] = 2.5, p[3] = 3.5;
    ASSERT_EQ(Get_Object_Axes(o, out, 2, 0), 1);
    const double at_origin[12] = {1.5, 2.5, 3.5, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(out[k], at_origin[k]) << k;

    // Angle pi/2 about the first axis: e2 = (0, cos, sin) = (0, 0, 1),
    // e3 = (0, -sin, cos) = (0, -1, 0).
    p[13] = std::acos(-1.0) / 2;
    ASSERT_EQ(Get_Object_Axes(o, out, 2, 0), 1);
    EXPECT_NEAR(out[7], 0.0, 1e-15);
    EXPECT_NEAR(out[8], 1.0, 1e-15);
    EXPECT_NEAR(out[10], -1.0, 1e-15);
    EXPECT_NEAR(out[11], 0.0, 1e-15);

    // Mode 1: the stored axes, each turned: e1 = (1, 1, 0) turned by pi/2
    // gives (1, cos - 0, sin + 0) = (1, 0, 1).  Transposed, the first row
    // of the axes' matrix becomes its first column.
    for (int k = 4; k <= 12; ++k)
        p[k] = 0;
    p[4] = 1, p[5] = 1;
    p[8] = 1;
    p[12] = 1;
    ASSERT_EQ(Get_Object_Axes(o, out, 1, 0), 1);
    EXPECT_NEAR(out[3], 1.0, 1e-15);
    EXPECT_NEAR(out[4], 0.0, 1e-15);
    EXPECT_NEAR(out[5], 1.0, 1e-15);
    ASSERT_EQ(Get_Object_Axes(o, out, 0, 1), 1);  // untouched axes, transposed
    EXPECT_EQ(out[3], 1.0);  // e1 = (1, e2x, e3x) = (1, 0, 0)
    EXPECT_EQ(out[4], 0.0);
    EXPECT_EQ(out[6], 1.0);  // e2x became e1y = 1
    Free_Export_Object(o);

    // Type 4: the twelve stored values.
    o = New_Export_Object(EXPORT_MATRIX_OBJECT, 1, 1, "m", 0, nullptr);
    Resize_Param_Arrays(&o->params, 0, 12, 0);
    for (int k = 0; k < 12; ++k)
        o->params.doubles[k] = k;
    ASSERT_EQ(Get_Object_Axes(o, out, 0, 0), 1);
    EXPECT_EQ(out[11], 11.0);
    Free_Export_Object(o);
}

TEST(ExportBlocks, FindByTypeAndId)
{
    Pointer_Array *all = Pointer_Array_Create(0);
    Export_Object *a = New_Export_Object(3, 1, 10, "a", 0, nullptr);
    Export_Object *b = New_Export_Object(4, 2, 10, "b", 0, nullptr);
    Pointer_Array_Set(all, 0, a);
    Pointer_Array_Set(all, 1, b);
    const Export_Object_Key key = {10, 4};
    EXPECT_EQ(Find_QVSExportParam_Obj(&key, all), b);
    EXPECT_EQ(Find_Param_Object(3, 10, all), a);
    testing::internal::CaptureStdout();
    const Export_Object_Key missing = {11, 3};
    EXPECT_EQ(Find_QVSExportParam_Obj(&missing, all), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Find_QVSExportParam_Obj: (type=3, ID=11) nicht gefunden\n");
    EXPECT_EQ(Find_Param_Object(3, 11, all), nullptr);
    Free_Export_Object(a);
    Free_Export_Object(b);
    Pointer_Array_Destroy(all);
}

TEST(ExportBlocks, EverySectionWrittenAndReadBackEqual)
{
    Export_Object *bar = Bar_Object();
    Export_Object *action = New_Export_Object(5, 1, 8, "G Eigengewicht", EXPORT_PARAM_BODY, nullptr);
    const int action_ints[2] = {1, 3};
    Set_Param_Values(&action->params, action_ints, nullptr, 2, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                     0, nullptr);
    Export_Record *record = New_Export_Record();
    const Export_Record_Key key = {{1, 2, 3, 4, 5, 6, 2}};
    record->key = key;
    Resize_Record_Params(record, 1, 13, 1);
    record->params.doubles[12] = 0.8;
    record->params.strings[0] = Tagged_Strdup(__FILE__, __LINE__, "test", "LK 1");

    const std::string block = test_support::Written_Bytes([&](FILE *f) {
        Write_Export_Section_Tag(f, EXPORT_SECTION_HEADER);
        Write_Export_Header_Object(f, nullptr);
        Write_Export_Section_Tag(f, EXPORT_SECTION_ACTIONS_CHECKS);
        Write_Export_Object(f, action);
        Write_Export_Section_Tag(f, EXPORT_SECTION_OBJECTS);
        Write_Export_Object(f, bar);
        Write_Export_Section_Tag(f, EXPORT_SECTION_PARAM);
        Write_Export_Record(f, record);
        Write_Export_End_Object(f, 4);
    });
    EXPECT_EQ(block.substr(0, 13), "\n#KBF_HEADER\n");
    EXPECT_EQ(std::string(Export_Section_Name(9)), "#KBF_??????");

    FILE *f = Stream_Of(block);
    // Read in another order than written: each section is found by its tag.
    ASSERT_EQ(Find_Export_Section(f, EXPORT_SECTION_OBJECTS, 1), 1);
    Export_Object *bar_back = Read_Export_Object(f);
    ASSERT_NE(bar_back, nullptr);
    EXPECT_EQ(Written(bar_back), Written(bar));
    ASSERT_EQ(Find_Export_Section(f, EXPORT_SECTION_HEADER, 1), 1);
    Export_Object *header = Read_Export_Header_Object(f);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(Get_Param_Int(&header->params, 1), 101);
    ASSERT_EQ(Find_Export_Section(f, EXPORT_SECTION_ACTIONS_CHECKS, 0), 1);
    Export_Object *action_back = Read_Export_Object(f);
    ASSERT_NE(action_back, nullptr);
    EXPECT_EQ(Written(action_back), Written(action));
    ASSERT_EQ(Find_Export_Section(f, EXPORT_SECTION_PARAM, 0), 1);
    Export_Record back;
    Init_Export_Record(&back);
    ASSERT_EQ(Read_Export_Record(f, nullptr, &back), 1);
    EXPECT_EQ(std::memcmp(&back.key, &key, sizeof key), 0);
    EXPECT_EQ(Get_Record_Kmod(&back), 0.8);
    EXPECT_STREQ(Get_Record_String(&back, 0), "LK 1");
    Export_Object *end = Read_Export_Object(f);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->header.type, EXPORT_END_OBJECT);
    EXPECT_EQ(end->header.number, 4);
    EXPECT_EQ(Find_Export_Section(f, EXPORT_SECTION_HEADER, 0), 0);
    std::fclose(f);

    for (Export_Object *o : {bar, action, bar_back, header, action_back, end})
        Free_Export_Object(o);
    Free_Export_Record(record);
    Free_Record_Params(&back);
}

}  // namespace
