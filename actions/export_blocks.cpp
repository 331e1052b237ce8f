// Export blocks: sections, objects and "<KBF" records (actions/export_blocks.h).
#include "actions/export_blocks.h"

#include <cmath>
#include <cstring>

#include "common/memory.h"
#include "common/number_scan.h"
#include "common/pointer_array.h"
#include "common/text_file.h"
#include "dialog/text_block.h"
#include "platform/gui_library.h"

namespace {

// These are macros and not functions so that __FILE__ and __LINE__ name the place of the call.
// Blocks taken with EXPORT_ALLOC or EXPORT_STRDUP go back through EXPORT_FREE, which passes the
// same "export" tag.
#define EXPORT_ALLOC(size) Tagged_Calloc(__FILE__, __LINE__, "export", 1, (size))
#define EXPORT_FREE(block) Tagged_Free(__FILE__, __LINE__, "export", (block))
#define EXPORT_STRDUP(text) Tagged_Strdup(__FILE__, __LINE__, "export", (text))

// The readers look for these markers as line prefixes, so a writer must put them at the start of a
// line. A change of spelling makes older files unreadable.
const char OBJECT_END_OF_COMMENT[] = "#KBF_OBJECT_EOC";
const char OBJECT_END_OF_DATA[] = "#KBF_OBJECT_EOD";
const char RECORD_MARKER[] = "<KBF";

// A body's code with its create, destroy, read and write functions. A further row alone is not
// enough for a new body type: New_Export_Object and Read_Export_Object look up a row for
// EXPORT_PARAM_BODY only.
const Body_Type_Entry BODY_TYPE_TABLE[] = {
    {EXPORT_PARAM_BODY, New_Param_Body, Free_Param_Body, Read_Param_Body, Write_Param_Body},
};

// The result components of a bar (kinds 0 and 2) and of a node (kinds 1
// and 3): displacements, rotations, forces and moments in the bar's or the
// node's axes, then the timber modification factor.
const Result_Component_Table BAR_COMPONENTS = {
    RESULT_COMPONENT_COUNT,
    {{"ul", "mm", 0},
     {"um", "mm", 1},
     {"un", "mm", 2},
     {"vl", "ë", 3},
     {"vm", "ë", 4},
     {"vn", "ë", 5},
     {"N", "kN", 6},
     {"V┴", "kN", 7},
     {"V╙", "kN", 8},
     {"T", "kN/m", 9},
     {"M┴", "kN/m", 10},
     {"M╙", "kN/m", 11},
     {"kmod", "-", 24}},
};
// A row's position is also the index of its value among a record's doubles, so rows must not be
// reordered. The codes run on from the bar's 0..11 to 12..23 here; only kmod (24) stands in both
// tables. Code 18 is thus row 6 here and unknown in the bar table.
const Result_Component_Table NODE_COMPONENTS = {
    RESULT_COMPONENT_COUNT,
    {{"ur", "mm", 12},
     {"us", "mm", 13},
     {"ut", "mm", 14},
     {"vr", "ë", 15},
     {"vs", "ë", 16},
     {"vt", "ë", 17},
     {"APr", "kN", 18},
     {"APs", "kN", 19},
     {"APt", "kN", 20},
     {"AMr", "kN/m", 21},
     {"AMs", "kN/m", 22},
     {"AMt", "kN/m", 23},
     {"kmod", "-", 24}},
};

// Built by the first Write_Export_End_Object, used again by later calls and released by
// Reset_Export_Blocks.
Export_Object *end_object = nullptr;

// Returns the address of the table row itself, so two lookups of one code give the same pointer;
// Bar_Body relies on this when it compares body_type.
const Body_Type_Entry *Body_Entry(int code)
{
    for (const Body_Type_Entry &entry : BODY_TYPE_TABLE)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

// The error flag of a stream stays set until it is cleared, so one test after several prints
// covers them all. An error from before the call counts as a failure too.
bool Written(FILE *file) { return !std::ferror(file); }

// The type, the body and its table entry are all tested before the cast, since body is an untyped
// pointer. NULL means that the object has no body of this kind.
Param_Body *Bar_Body(const Export_Object *object)
{
    if (!object || object->header.type != EXPORT_BAR_OBJECT || !object->body ||
        object->body_type != Body_Entry(EXPORT_PARAM_BODY))
        return nullptr;
    return static_cast<Param_Body *>(object->body);
}

bool Has_Body_Of_Type(const Export_Object *object, int type)
{
    return object && object->header.type == type && object->body;
}

}  // namespace

// --- Sections ---------------------------------------------------------------

const char *Export_Section_Name(int index)
{
    switch (index) {
    case EXPORT_SECTION_HEADER: return "#KBF_HEADER";
    case EXPORT_SECTION_ACTIONS_CHECKS: return "#KBF_EINWNCHW";
    case EXPORT_SECTION_OBJECTS: return "#KBF_OBJECTS";
    case EXPORT_SECTION_PARAM: return "#KBF_PARAM";
    // An unknown index gives a placeholder text and not NULL, so the callers can print it or
    // search for it without a test of their own.
    default: return "#KBF_??????";
    }
}

int Write_Export_Section_Tag(FILE *file, int index)
{
    if (!file)
        return 0;
    // The leading line break puts the tag at the start of a line even when the text before it left
    // its line open; Find_Export_Section matches line starts only.
    std::fprintf(file, "\n%s\n", Export_Section_Name(index));
    return Written(file) ? 1 : 0;
}

int Find_Export_Section(FILE *file, int index, int from_start)
{
    return file ? Find_Line_Prefix(file, Export_Section_Name(index), from_start) : 0;
}

// --- Param_Body -----------------------------------------------------------------

void *New_Param_Body(Export_Object *)
{
    return EXPORT_ALLOC(sizeof(Param_Body));  // flags 0, empty arrays
}

// The second parameter is not needed here but belongs to the signature that the destroy column of
// BODY_TYPE_TABLE asks for.
void Free_Param_Body(void *body, const Body_Type_Entry *)
{
    if (!body)
        return;
    Free_Param_Arrays(&static_cast<Param_Body *>(body)->params);
    EXPORT_FREE(body);
}

// Reads the flags, then the arrays only if PARAM_BODY_HAS_ARRAYS is set, the order in which
// Write_Param_Body writes them. On a failure the half-filled body is released and NULL returned,
// which makes Read_Export_Object refuse the whole object.
void *Read_Param_Body(FILE *file, Export_Object *object)
{
    if (!file)
        return nullptr;
    auto *body = static_cast<Param_Body *>(New_Param_Body(object));
    if (!body)
        return nullptr;
    int32_t flags = 0;
    if (Scan_Int_Token(file, &flags) != 1 ||
        ((flags & PARAM_BODY_HAS_ARRAYS) &&
         !Read_Param_Arrays(file, 0, 0, 0, &body->params, EXPORT_COUNTS_FROM_FILE))) {
        Free_Param_Body(body, nullptr);
        return nullptr;
    }
    body->flags = flags;
    return body;
}

int Write_Param_Body(FILE *file, const void *body, const Body_Type_Entry *)
{
    if (!file || !body)
        return 0;
    const auto *b = static_cast<const Param_Body *>(body);
    std::fprintf(file, "%d\n", b->flags);
    if ((b->flags & PARAM_BODY_HAS_ARRAYS) && !Write_Param_Arrays(file, &b->params))
        return 0;
    return Written(file) ? 1 : 0;
}

// --- Objects ----------------------------------------------------------------

Export_Object *New_Export_Object(int type, int number, int id, const char *name, int body_code, void *body)
{
    auto *object = static_cast<Export_Object *>(EXPORT_ALLOC(sizeof(Export_Object)));
    if (!object)
        return nullptr;
    if (!Set_Export_Header(type, number, id, name, &object->header)) {
        EXPORT_FREE(object);
        return nullptr;
    }
    // The object takes over the caller's body only on success: when the header cannot be set, NULL
    // is returned and the body is left alone. With a body code other than EXPORT_PARAM_BODY
    // body_type stays NULL, and Free_Export_Object then does not release the body.
    object->body = body;
    if (const Body_Type_Entry *entry = body_code == EXPORT_PARAM_BODY ? Body_Entry(body_code) : nullptr) {
        object->body_type = entry;
        // A body is created only when the caller gave none, so this failure path has no foreign
        // body to care for.
        if (!object->body && !(object->body = entry->create(object))) {
            Free_Export_Header(&object->header);
            EXPORT_FREE(object);
            return nullptr;
        }
    }
    return object;
}

// Also clears up objects that Read_Export_Object filled only in part. The body goes first, through
// the destroy function of its type, because only that knows the body's own allocations.
void Free_Export_Object(Export_Object *object)
{
    if (!object)
        return;
    if (object->body_type && object->body)
        object->body_type->destroy(object->body, object->body_type);
    Free_Export_Header(&object->header);
    Free_Param_Arrays(&object->params);
    EXPORT_FREE(object->comment);
    EXPORT_FREE(object);
}

// Writes the header, the code, the object's own arrays, the comment with its end marker, and the
// body with its end marker. Read_Export_Object expects exactly this order. A failure midway leaves
// the lines already written in the file.
int Write_Export_Object(FILE *file, const Export_Object *object)
{
    if (!file || !object)
        return 0;
    std::fputc('\n', file);
    if (!Write_Export_Header(file, &object->header))
        return 0;
    const int code = object->body_type ? object->body_type->code : 0;
    // The comment flag shares the number with the body code, so a body code must not use that bit;
    // the reader masks it out before it compares codes.
    std::fprintf(file, "%d\n", code + (object->comment ? EXPORT_COMMENT_FLAG : 0));
    if (!Write_Param_Arrays(file, &object->params))
        return 0;
    if (object->comment) {
        Write_Text_Block(file, object->comment);
        std::fprintf(file, "%s\n", OBJECT_END_OF_COMMENT);
    }
    if (object->body_type && !object->body_type->write(file, object->body, object->body_type))
        return 0;
    // Without a body no end marker is written, and the reader looks for one only when the code is
    // not 0. Both tests must change together, or the reader would run on into a later object.
    if (code != 0)
        std::fprintf(file, "\n%s\n", OBJECT_END_OF_DATA);
    return Written(file) ? 1 : 0;
}

Export_Object *Read_Export_Object(FILE *file)
{
    if (!file)
        return nullptr;
    auto *object = static_cast<Export_Object *>(EXPORT_ALLOC(sizeof(Export_Object)));
    if (!object)
        return nullptr;
    int32_t code = 0;
    bool ok = Read_Export_Header(file, &object->header) && Scan_Int_Token(file, &code) == 1;
    // The flag must be removed from the code even for an object without a body: what remains is
    // then 0, and no end-of-data marker is looked for.
    if (ok && (code & EXPORT_COMMENT_FLAG)) {
        code &= ~EXPORT_COMMENT_FLAG;
        int damaged = 0;
        ok = Read_Param_Arrays(file, 0, 0, 0, &object->params, EXPORT_COUNTS_FROM_FILE);
        if (ok) {
            object->comment = Read_Text_Block(file, &damaged);
            // The text must be undamaged and its end marker found; the search also moves the file
            // past the marker, to where the body starts.
            ok = !damaged && Find_Line_Prefix(file, OBJECT_END_OF_COMMENT, 0);
        }
    } else if (ok) {
        ok = Read_Param_Arrays(file, 0, 0, 0, &object->params, EXPORT_COUNTS_FROM_FILE);
    }
    // For any other code body_type and body stay NULL. Such an object keeps its header, arrays and
    // comment, but Write_Export_Object would write it with code 0 and without the skipped lines.
    if (ok && code == EXPORT_PARAM_BODY) {
        object->body_type = Body_Entry(code);
        object->body = object->body_type->read(file, object);
        ok = object->body != nullptr;
    }
    // A body type of another program: its lines are passed over.
    if (ok && code != 0)
        ok = Find_Line_Prefix(file, OBJECT_END_OF_DATA, 0);
    if (!ok) {
        Free_Export_Object(object);
        return nullptr;
    }
    return object;
}

Export_Object *New_Export_Header_Object()
{
    Export_Object *object = New_Export_Object(EXPORT_HEADER_OBJECT, 1, 0, "QVSExportObject_Header", 0, nullptr);
    if (!object)
        return nullptr;
    // The layer supplies none of the current object's six texts (file,
    // base and suffix names, program name, text and version); they stay
    // NULL and are written as «».
    const int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    // The first call sets the three integers alone; the resize then brings the arrays to 3
    // integers, no doubles and 6 texts, the same shape that Read_Export_Header_Object enforces.
    if (!Set_Param_Values(&object->params, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0,
                          nullptr) ||
        !Resize_Param_Arrays(&object->params, 3, 0, 6)) {
        Free_Export_Object(object);
        return nullptr;
    }
    return object;
}

// With a NULL object a fresh header object is built, written and released within the call; an
// object given by the caller stays the caller's.
int Write_Export_Header_Object(FILE *file, const Export_Object *object)
{
    if (!file)
        return 0;
    if (object)
        return Write_Export_Object(file, object);
    Export_Object *fresh = New_Export_Header_Object();
    const int written = fresh && Write_Export_Object(file, fresh);
    Free_Export_Object(fresh);
    return written ? 1 : 0;
}

Export_Object *Read_Export_Header_Object(FILE *file)
{
    Export_Object *object = Read_Export_Object(file);
    // The type is tested before the resize, so an object of another type is refused. The resize
    // gives the header the fixed shape of 3 integers and 6 texts, whatever counts the file had.
    if (object && object->header.type == EXPORT_HEADER_OBJECT && Resize_Param_Arrays(&object->params, 3, 0, 6))
        return object;
    Free_Export_Object(object);
    return nullptr;
}

int Write_Export_End_Object(FILE *file, int number)
{
    if (!file)
        return 0;
    if (!end_object &&
        !(end_object = New_Export_Object(EXPORT_END_OBJECT, number, -1, "End_Of_QVSExportBlock", 0, nullptr)))
        return 0;
    // The object is shared by all calls, so the number is set each time; the number given at its
    // creation would otherwise be repeated in later blocks.
    end_object->header.number = number;
    return Write_Export_Object(file, end_object);
}

int Set_Export_Object_Comment(Export_Object *object, const char *text)
{
    if (!object)
        return 0;
    char *copy = nullptr;
    // The copy is made before the old comment is released: if it fails, the old comment stays, and
    // text may even point at the object's present comment. A NULL or empty text leaves copy NULL
    // and so removes the comment.
    if (text && *text && !(copy = EXPORT_STRDUP(text)))
        return 0;
    EXPORT_FREE(object->comment);
    object->comment = copy;
    return 1;
}

const char *Get_Export_Object_Comment(const Export_Object *object) { return object ? object->comment : nullptr; }

// Comparison function for Pointer_Array_Find: the item is an Export_Object, the key an
// Export_Object_Key. A NULL item matches nothing.
int Match_Param_Object(const void *item, const void *key)
{
    const auto *object = static_cast<const Export_Object *>(item);
    const auto *k = static_cast<const Export_Object_Key *>(key);
    return object && k && object->header.type == k->type && object->header.id == k->id;
}

Export_Object *Find_Param_Object(int type, int id, const Pointer_Array *container)
{
    if (!container)
        return nullptr;
    const Export_Object_Key key = {id, type};
    return static_cast<Export_Object *>(Pointer_Array_Find(container, &key, Match_Param_Object, nullptr));
}

// Like Find_Param_Object, but a miss is reported on standard output; use the other where a missing
// object is normal.
Export_Object *Find_QVSExportParam_Obj(const Export_Object_Key *key, const Pointer_Array *container)
{
    if (!key)
        return nullptr;
    Export_Object *object = Find_Param_Object(key->type, key->id, container);
    if (!object)
        std::printf("Find_QVSExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key->type, key->id);
    return object;
}

// The value comes from the object's own arrays, not from those of its body. The body is only a
// condition: an object of the right type without one gives 0.
int Get_Object_Int(const Export_Object *object, int type, int index)
{
    return Has_Body_Of_Type(object, type) ? Get_Param_Int(&object->params, index) : 0;
}

double Get_Object_Double(const Export_Object *object, int type, int index)
{
    return Has_Body_Of_Type(object, type) ? Get_Param_Double(&object->params, index) : 0.0;
}

const char *Get_Object_String(const Export_Object *object, int type, int index)
{
    return Has_Body_Of_Type(object, type) ? Get_Param_String(&object->params, index) : "";
}

// Unlike Get_Object_Int this accepts two object types and does not ask for a body.
int Get_Object_Third_Int(const Export_Object *object)
{
    if (!object || (object->header.type != EXPORT_BAR_OBJECT && object->header.type != EXPORT_MATRIX_OBJECT))
        return 0;
    return Get_Param_Int(&object->params, 2);
}

// Fills out with three leading values and then three axes of three components each. A bar takes
// them from its doubles 1..3 and 4..12 with an angle in radians at 13, a matrix object from its
// doubles 0..11. The result is 0 for other types.
int Get_Object_Axes(const Export_Object *object, double out[12], int rotation_mode, int transpose)
{
    if (!out)
        return 0;
    static const double START[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Set before the object is looked at, so that even a 0 result leaves zeros and the unit axes
    // in out.
    std::memcpy(out, START, sizeof START);
    if (!object || (object->header.type != EXPORT_BAR_OBJECT && object->header.type != EXPORT_MATRIX_OBJECT))
        return 0;
    const Export_Param_Arrays *p = &object->params;
    if (object->header.type == EXPORT_BAR_OBJECT) {
        for (int k = 0; k < 3; ++k)
            out[k] = Get_Param_Double(p, 1 + k);
        const double angle = Get_Param_Double(p, 13);
        const bool turned = std::fabs(angle) > 1e-10;
        const double c = std::cos(angle), s = std::sin(angle);
        // Mode 2 ignores the stored axes and turns the unit axes about the first one. An angle of
        // 90 degrees (c = 0, s = 1) gives the second axis (0, 0, 1) and the third (0, -1, 0);
        // below the threshold the unit axes stay.
        if (rotation_mode == 2) {
            if (turned) {
                const double e2[3] = {0, c, s}, e3[3] = {0, -s, c};
                std::memcpy(out + 6, e2, sizeof e2);
                std::memcpy(out + 9, e3, sizeof e3);
            }
        } else {
            for (int k = 0; k < 9; ++k)
                out[3 + k] = Get_Param_Double(p, 4 + k);
            // Mode 1 turns the second and third components of each stored axis; any mode other
            // than 1 and 2 leaves the stored axes as they are. At 90 degrees (0, 1, 0) becomes (0,
            // 0, 1).
            if (rotation_mode == 1 && turned)
                for (int axis = 0; axis < 3; ++axis) {
                    double *e = out + 3 + 3 * axis;
                    // Both old components are saved first, because e[1] is overwritten before e[2]
                    // is computed.
                    const double b = e[1], d = e[2];
                    e[1] = c * b - s * d;
                    e[2] = s * b + c * d;
                }
        }
    } else {
        for (int k = 0; k < 12; ++k)
            out[k] = Get_Param_Double(p, k);
    }
    if (transpose == 1)
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) {
                // Only pairs above the diagonal are visited, otherwise each swap would be undone.
                // The pairs are out[4] with out[6], out[5] with out[9] and out[8] with out[10];
                // the three leading values stay.
                double &a = out[3 + 3 * i + j], &b = out[3 + 3 * j + i];
                const double t = a;
                a = b;
                b = t;
            }
    return 1;
}

// The result says only that the object has a body. For a body that is not a bar's, or one without
// arrays, it is still 1 and out holds zeros.
int Get_Bar_Body_Data(const Export_Object *object, Bar_Body_Data *out)
{
    if (out)
        *out = Bar_Body_Data{};
    if (!object || !object->body)
        return 0;
    const Param_Body *body = Bar_Body(object);
    if (out && body && (body->flags & PARAM_BODY_HAS_ARRAYS)) {
        for (int k = 0; k < 5; ++k)
            out->ints[k] = Get_Param_Int(&body->params, k);
        for (int k = 0; k < 8; ++k)
            out->doubles[k] = Get_Param_Double(&body->params, k);
        const char *text = Get_Param_String(&body->params, 0);
        Copy_Text_Fitted(text ? text : "", out->text, sizeof out->text, 0);
    }
    return 1;
}

int Set_Bar_Body_Data(Export_Object *object, const Bar_Body_Data *data)
{
    Param_Body *body = Bar_Body(object);
    if (!body)
        return 0;
    static const Bar_Body_Data ZERO = {};
    const Bar_Body_Data &d = data ? *data : ZERO;
    const char *texts[1] = {data ? data->text : nullptr};
    if (!Set_Param_Values(&body->params, d.ints, nullptr, 5, nullptr, d.doubles, nullptr, 8, nullptr, texts, nullptr, 1,
                          nullptr))
        return 0;
    // NULL data clears the flag, so Write_Param_Body then writes the flags line alone and
    // Get_Bar_Body_Data gives zeros. The other flag bits are kept.
    body->flags = data ? body->flags | PARAM_BODY_HAS_ARRAYS : body->flags & ~PARAM_BODY_HAS_ARRAYS;
    return 1;
}

// --- Records ----------------------------------------------------------------

Export_Record *New_Export_Record()
{
    auto *record = static_cast<Export_Record *>(EXPORT_ALLOC(sizeof(Export_Record)));
    if (record)
        Init_Export_Record(record);
    return record;
}

// Overwrites the record without releasing anything: arrays it already holds must go through
// Free_Record_Params first, or they are lost.
void Init_Export_Record(Export_Record *record)
{
    if (!record)
        return;
    *record = Export_Record{};
    // Must follow the clearing, which leaves the key at 0; -1 is the mark for a value not given.
    Init_Record_Key(record);
}

void Init_Record_Key(Export_Record *record)
{
    if (record)
        for (int &v : record->key.values)
            v = -1;
}

// Releases the arrays and the record but not its table, which the record only points to.
void Free_Export_Record(Export_Record *record)
{
    if (!record)
        return;
    Free_Param_Arrays(&record->params);
    EXPORT_FREE(record);
}

int Resize_Record_Params(Export_Record *record, int ints, int doubles, int strings)
{
    return record ? Resize_Param_Arrays(&record->params, ints, doubles, strings) : 0;
}

void Free_Record_Params(Export_Record *record)
{
    if (record)
        Free_Param_Arrays(&record->params);
}

int Write_Record_Marker(FILE *file)
{
    if (!file)
        return 0;
    std::fprintf(file, "\n%s\n", RECORD_MARKER);
    return Written(file) ? 1 : 0;
}

int Write_Record_Key(FILE *file, const Export_Record_Key *key)
{
    if (!file || !key)
        return 0;
    // No blank may stand around the bar: Read_Record_Key takes the character right after a number
    // as the separator.
    for (int k = 0; k < EXPORT_RECORD_KEY_COUNT; ++k)
        std::fprintf(file, "%s%d", k == 0 ? "" : "|", key->values[k]);
    std::fputc('\n', file);
    return Written(file) ? 1 : 0;
}

int Write_Export_Record(FILE *file, const Export_Record *record)
{
    if (!file || !record)
        return 0;
    return Write_Record_Marker(file) && Write_Record_Key(file, &record->key) &&
                   Write_Param_Arrays(file, &record->params)
               ? 1
               : 0;
}

int Find_Record_Marker(FILE *file, int from_start)
{
    return file ? Find_Line_Prefix(file, RECORD_MARKER, from_start) : 0;
}

// Reads numbers parted by '|' up to the line's end. "3|1|5" sets the first three values and leaves
// the others -1. Any other character after a number, or the end of the file without a line break,
// gives 0, with the values read so far left in the key.
int Read_Record_Key(FILE *file, Export_Record_Key *key)
{
    if (!file || !key)
        return 0;
    for (int &v : key->values)
        v = -1;
    for (int k = 0;; ++k) {
        int32_t value = 0;
        if (Scan_Int_Token(file, &value) != 1)
            return 0;
        int c = std::fgetc(file);
        if (c == '\r') {
            c = std::fgetc(file);
            if (c != '\n')
                return 0;
        }
        if (k < EXPORT_RECORD_KEY_COUNT)
            key->values[k] = value;
        if (c == '\n')
            return 1;
        if (c != '|')
            return 0;
        if (k + 1 >= EXPORT_RECORD_KEY_COUNT) {
            Skip_Line(file);  // values beyond the seventh belong to newer writers
            return 1;
        }
    }
}

// Searches onward from the present position for the next record whose key fits, so repeated calls
// with one filter walk through the matching records. A damaged key ends the search with 0. The
// record's old arrays are released at the start, even if nothing is found.
int Read_Export_Record(FILE *file, const Export_Record_Key *filter, Export_Record *record)
{
    if (!file || !record)
        return 0;
    Free_Param_Arrays(&record->params);
    for (;;) {
        // The arrays of a record that does not fit are not parsed; the next search for a marker
        // line passes over them.
        if (!Find_Record_Marker(file, 0) || !Read_Record_Key(file, &record->key))
            return 0;
        Export_Record probe = {};
        probe.key = record->key;
        if (Record_Key_Matches(&probe, filter))
            break;
    }
    return Read_Param_Arrays(file, 0, 0, 0, &record->params, EXPORT_COUNTS_FROM_FILE);
}

int Record_Key_Matches(const Export_Record *record, const Export_Record_Key *filter)
{
    if (!record)
        return 0;
    if (!filter)
        return 1;
    // In the filter -1 stands for any value: a filter of 2 followed by -1 throughout accepts each
    // record whose first value is 2. A filter therefore cannot ask for records in which a value is
    // itself -1.
    for (int k = 0; k < EXPORT_RECORD_KEY_COUNT; ++k)
        if (filter->values[k] != -1 && filter->values[k] != record->key.values[k])
            return 0;
    return 1;
}

int Get_Key_Value(const Export_Record_Key *key, int index)
{
    return key && index >= 0 && index < EXPORT_RECORD_KEY_COUNT ? key->values[index] : 0;
}

int Get_Record_Int(const Export_Record *record, int index)
{
    return record ? Get_Param_Int(&record->params, index) : 0;
}

double Get_Record_Double(const Export_Record *record, int index)
{
    return record ? Get_Param_Double(&record->params, index) : 0.0;
}

const char *Get_Record_String(const Export_Record *record, int index)
{
    return Get_Param_String(record ? &record->params : nullptr, index);
}

const Result_Component_Table *Component_Table_Of_Kind(int kind)
{
    switch (kind) {
    case 0:
    case 2: return &BAR_COMPONENTS;
    case 1:
    case 3: return &NODE_COMPONENTS;
    default: return nullptr;
    }
}

const Result_Component_Table *Component_Table_Of_Record(const Export_Record *record)
{
    if (!record)
        return nullptr;
    // A table set in the record goes before the one its kind would give. The result is NULL when
    // there is neither.
    return record->table ? record->table : Component_Table_Of_Kind(record->key.values[EXPORT_RESULT_KIND]);
}

int Component_Index(const Result_Component_Table *table, int code)
{
    if (!table)
        return -1;
    // The second bound keeps the loop inside the rows array even if a table's count is larger.
    for (int i = 0; i < table->count && i < RESULT_COMPONENT_COUNT; ++i)
        if (table->rows[i].code == code)
            return i;
    return -1;
}

const Result_Component_Row *Component_Row(const Result_Component_Table *table, int code)
{
    const int i = Component_Index(table, code);
    return i < 0 ? nullptr : &table->rows[i];
}

// Without codes the first count doubles are copied by position. With codes each one is looked up
// in the record's table: for kind 1 code 18 gives double 6, for kind 0 it is unknown and gives
// 0.0. Unknown codes do not change the result 1.
int Get_Record_Components(const Export_Record *record, const int *codes, int count, double *out)
{
    if (!out || count <= 0)
        return 0;
    for (int i = 0; i < count; ++i)
        out[i] = 0.0;
    if (!record)
        return 0;
    const Result_Component_Table *table = Component_Table_Of_Record(record);
    for (int i = 0; i < count; ++i) {
        if (!codes) {
            out[i] = Get_Param_Double(&record->params, i);
        } else {
            const int row = Component_Index(table, codes[i]);
            out[i] = row < 0 ? 0.0 : Get_Param_Double(&record->params, row);
        }
    }
    return 1;
}

namespace {
bool Kind_With_Kmod(const Export_Record *record)
{
    return record && (record->key.values[EXPORT_RESULT_KIND] == 2 || record->key.values[EXPORT_RESULT_KIND] == 3);
}
}  // namespace

double Get_Record_Kmod(const Export_Record *record)
{
    // 12 is the row of kmod in both component tables and must follow if rows are added before it.
    // Kinds 0 and 1 give 0.0 although their tables list the row.
    return Kind_With_Kmod(record) ? Get_Param_Double(&record->params, 12) : 0.0;
}

int Get_Record_First_Int(const Export_Record *record)
{
    return Kind_With_Kmod(record) ? Get_Param_Int(&record->params, 0) : 0;
}

void Reset_Export_Blocks()
{
    Free_Export_Object(end_object);
    // The pointer must be cleared, so that the next Write_Export_End_Object builds a new object
    // and does not write a released one.
    end_object = nullptr;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Export_Blocks);
