// Export object headers and parameter arrays (actions/export_params.h).
#include "actions/export_params.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/memory.h"
#include "common/number_scan.h"
#include "common/number_text.h"
#include "common/text_file.h"
#include "dialog/text_block.h"

namespace {

// Shared static text that the getters return for a missing entry, so a caller must neither free
// nor change what it gets from them.
const char EMPTY_TEXT[] = "";
const int QUOTE_OPEN = 0xAE, QUOTE_CLOSE = 0xAF;  // « and »

// These are macros, not functions, so that __FILE__ and __LINE__ name the place of the call. A
// block obtained through one of them is released through EXPORT_FREE.
#define EXPORT_ALLOC(size) Tagged_Malloc(__FILE__, __LINE__, "export", (size))
#define EXPORT_REALLOC(block, size) Tagged_Realloc(__FILE__, __LINE__, "export", (block), (size))
#define EXPORT_FREE(block) Tagged_Free(__FILE__, __LINE__, "export", (block))
#define EXPORT_STRDUP(text) Tagged_Strdup(__FILE__, __LINE__, "export", (text))

// An int in C notation (decimal, or hexadecimal after "0x") after white
// space.  The header type is written with "%x", so a negative type comes
// back as up to 0xffffffff and is taken modulo 2^32.  False for no number
// or one beyond 32 bits.
bool Scan_C_Int(FILE *file, int *value)
{
    int c;
    do
        c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f');
    // Room for 23 characters and the terminator, while the longest plain decimal int,
    // "-2147483648", needs 11. A token that fills the buffer may have been cut, so it is refused
    // below instead of being converted in part.
    char token[24];
    size_t n = 0;
    while (c != EOF && n + 1 < sizeof token &&
           ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == 'x' || c == 'X' ||
            ((c == '-' || c == '+') && n == 0))) {
        token[n++] = static_cast<char>(c);
        c = std::fgetc(file);
    }
    // The character that ended the number belongs to whatever follows, so it goes back for the
    // next reader.
    if (c != EOF)
        std::ungetc(c, file);
    token[n] = '\0';
    if (n == 0 || n + 1 >= sizeof token)
        return false;
    char *end = nullptr;
    errno = 0;
    long long v = std::strtoll(token, &end, 0);
    // The whole token must convert. The loop above also collects hex digits without a "0x", so
    // "12ab" gets this far, strtoll stops at the 'a' and the token is refused. "0xffffffff" gives
    // 4294967295, which passes the range test and is stored as -1.
    if (errno != 0 || end == token || *end != '\0' || v < -2147483647LL - 1 || v > 0xFFFFFFFFLL)
        return false;
    *value = static_cast<int>(static_cast<unsigned int>(v & 0xFFFFFFFFLL));
    return true;
}

// A «»-text of at most max characters into buffer (max + 2 bytes).  False
// for a longer text, one whose closing quote the file does not hold, or the
// end of the file before the text.  A first character other than « gives
// the empty text (that character consumed).
bool Read_Bounded_Text(FILE *file, char *buffer, int max)
{
    // The size leaves room for one character above max, so a text that is too long can be told
    // from one of exactly max characters.
    const int n = Read_Delimited(file, buffer, max + 2, QUOTE_OPEN, QUOTE_CLOSE);
    // stdio sets the end-of-file flag only on a read past the last byte, so a closing quote that
    // is the very last byte of the file is still accepted.
    return n >= 0 && n <= max && !std::feof(file) && !std::ferror(file);
}

// Grows or shrinks one array of element size to count entries, new ones
// zeroed.  False on a failed allocation (array as it was).
template <typename T>
bool Resize_Array(T **array, int old_count, int count)
{
    if (count == old_count)
        return true;
    // Size 0 is handled apart because a realloc to 0 bytes may return NULL, which would look like
    // a failed allocation.
    if (count == 0) {
        EXPORT_FREE(*array);
        *array = nullptr;
        return true;
    }
    // The result goes into its own variable first. Assigning it straight to *array would lose the
    // old block when the allocation fails.
    T *grown = static_cast<T *>(EXPORT_REALLOC(*array, sizeof(T) * static_cast<size_t>(count)));
    if (!grown)
        return false;
    // For the text array this makes the new entries NULL, which the freeing loops below rely on.
    // When the array shrinks the loop does not run, and texts beyond the new size must already
    // have been freed by the caller.
    for (int i = old_count; i < count; ++i)
        grown[i] = T{};
    *array = grown;
    return true;
}

// The error flag of a stream stays set until it is cleared, so one test after a run of fprintf and
// fputc calls covers them together.
bool Write_Ok(FILE *file) { return !std::ferror(file); }

// A text the block can carry as it is: none of the quote bytes, no line
// feed or carriage return (Write_Quoted would drop them, and the text
// would change at its first save).
bool Text_Keeps(const char *text)
{
    // NULL passes as a text that can be kept, so callers may leave a name or parameter text unset.
    for (const char *p = text; p && *p; ++p) {
        // Without the cast a signed char would turn byte 0xAE into a negative number, and the
        // comparison with QUOTE_OPEN would never match.
        const int c = static_cast<unsigned char>(*p);
        if (c == QUOTE_OPEN || c == QUOTE_CLOSE || c == '\n' || c == '\r')
            return false;
    }
    return true;
}

void Refuse_Text(const char *what, const char *text)
{
    std::printf("Exporttext abgelehnt (%s): \"%s\" enthält «, », einen Zeilenvorschub oder Wagenrücklauf\n", what,
                Clean_Quoted_Text(text).c_str());
    std::fflush(stdout);
}

}  // namespace

// --- Header -----------------------------------------------------------------

int Init_Export_Header(Export_Object_Header *header)
{
    // Overwrites the fields without freeing anything. It suits fresh memory; a header that already
    // owns texts goes through Free_Export_Header first.
    if (!header)
        return 0;
    *header = Export_Object_Header{};
    return 1;
}

// Replaces name and numbers together or leaves the header as it was; its comment is not touched.
// The length of the name is not tested here, but Write_Export_Header refuses one above
// EXPORT_NAME_MAX.
int Set_Export_Header(int type, int number, int id, const char *name, Export_Object_Header *header)
{
    if (!header)
        return 0;
    if (!Text_Keeps(name)) {
        Refuse_Text("Objektname", name);
        return 0;
    }
    // The copy is made before the old name is freed, so a failed allocation changes nothing and
    // name may even point to the header's present name.
    char *copy = nullptr;
    if (name && !(copy = EXPORT_STRDUP(name)))
        return 0;
    EXPORT_FREE(header->name);
    header->name = copy;
    header->type = type;
    header->number = number;
    header->id = id;
    return 1;
}

void Free_Export_Header(Export_Object_Header *header)
{
    if (!header)
        return;
    EXPORT_FREE(header->name);
    EXPORT_FREE(header->comment);
    // With the pointers cleared, a second call finds nothing left to free. Type, number and ID
    // keep their values.
    header->name = header->comment = nullptr;
}

// Takes over text itself, not a copy: the header frees it later with EXPORT_FREE, so it must be a
// heap block the caller no longer frees. NULL removes the comment.
int Set_Export_Header_Comment(char *text, Export_Object_Header *header)
{
    if (!header)
        return 0;
    // Setting the comment that is already there must not free it, or the header would keep a
    // dangling pointer.
    if (header->comment != text)
        EXPORT_FREE(header->comment);
    header->comment = text;
    return 1;
}

// A header of type 3, number 5, name Beam and ID 12 without a comment becomes the line "0x3 5
// «Beam» 12 0".
int Write_Export_Header(FILE *file, const Export_Object_Header *header)
{
    if (!file || !header)
        return 0;
    // Tested before the first byte goes out, so a name the reader would refuse leaves no
    // half-written line in the file.
    if (header->name && (std::strlen(header->name) > EXPORT_NAME_MAX || !Text_Keeps(header->name)))
        return 0;
    std::fprintf(file, "0x%x %d ", static_cast<unsigned int>(header->type), header->number);
    if (Write_Quoted(file, header->name) != 0)
        return 0;
    // The last number tells Read_Export_Header whether a text block closed by "#EOC" follows.
    std::fprintf(file, " %d %d\n", header->id, header->comment ? EXPORT_HEADER_HAS_COMMENT : 0);
    if (header->comment) {
        Write_Text_Block(file, header->comment);
        std::fputs("#EOC\n", file);
    }
    return Write_Ok(file) ? 1 : 0;
}

// Old contents of the header are overwritten, not freed. After a failure past the NULL test it is
// empty and owns nothing, because the fields are filled only once everything has been read. A name
// written as NULL comes back as an empty text, not as NULL.
int Read_Export_Header(FILE *file, Export_Object_Header *header)
{
    if (!file || !header)
        return 0;
    *header = Export_Object_Header{};
    int type = 0, number = 0;
    int32_t scanned = 0;
    // Only the type needs the C notation reader, since the writer puts it out in hexadecimal; the
    // number is plain decimal.
    if (!Scan_C_Int(file, &type) || Scan_Int_Token(file, &scanned) != 1)
        return 0;
    number = scanned;
    char name[EXPORT_NAME_MAX + 2];
    if (!Read_Bounded_Text(file, name, EXPORT_NAME_MAX) || !Text_Keeps(name))
        return 0;
    int rest[2] = {0, 0};
    Read_Int_Line(file, rest, 2);
    char *copy = EXPORT_STRDUP(name);
    if (!copy)
        return 0;
    char *comment = nullptr;
    if (rest[1] & EXPORT_HEADER_HAS_COMMENT) {
        int damaged = 0;
        comment = Read_Text_Block(file, &damaged);
        // The "#EOC" line has to be found even if the block itself was read without damage;
        // otherwise the position in the file would be unknown for whatever comes next.
        if (damaged || !Find_Line_Prefix(file, "#EOC", 0)) {
            Free_Text(comment);
            EXPORT_FREE(copy);
            return 0;
        }
    }
    header->type = type;
    header->number = number;
    header->id = rest[0];
    header->name = copy;
    header->comment = comment;
    return 1;
}

// --- Arrays -----------------------------------------------------------------

int Init_Param_Arrays(Export_Param_Arrays *arrays)
{
    if (!arrays)
        return 0;
    *arrays = Export_Param_Arrays{};
    return 1;
}

// Negative counts are taken as 0, and a count above the limit is refused before anything changes.
// After a failed allocation the result is 0 although other kinds may already have their new size.
int Resize_Param_Arrays(Export_Param_Arrays *a, int ints, int doubles, int strings)
{
    if (!a)
        return 0;
    ints = ints < 0 ? 0 : ints;
    doubles = doubles < 0 ? 0 : doubles;
    strings = strings < 0 ? 0 : strings;
    if (ints > EXPORT_PARAM_COUNT_LIMIT || doubles > EXPORT_PARAM_COUNT_LIMIT || strings > EXPORT_PARAM_COUNT_LIMIT)
        return 0;
    // The three kinds are resized independently, and a count changes only when its own array did.
    // Count and block therefore agree even after a partial failure, and Free_Param_Arrays can
    // still be used.
    int ok = 1;
    if (Resize_Array(&a->ints, a->int_count, ints))
        a->int_count = ints;
    else
        ok = 0;
    if (Resize_Array(&a->doubles, a->double_count, doubles))
        a->double_count = doubles;
    else
        ok = 0;
    if (strings < a->string_count) {
        // The texts beyond the new size go first; should the smaller array
        // not be had, the record keeps its count with those entries NULL.
        for (int i = strings; i < a->string_count; ++i) {
            EXPORT_FREE(a->strings[i]);
            a->strings[i] = nullptr;
        }
    }
    if (Resize_Array(&a->strings, a->string_count, strings))
        a->string_count = strings;
    else
        ok = 0;
    return ok;
}

// The texts go before the array that holds their pointers. The record ends up empty, so it can be
// freed again or refilled.
void Free_Param_Arrays(Export_Param_Arrays *a)
{
    if (!a)
        return;
    for (int i = 0; i < a->string_count && a->strings; ++i)
        EXPORT_FREE(a->strings[i]);
    EXPORT_FREE(a->strings);
    EXPORT_FREE(a->ints);
    EXPORT_FREE(a->doubles);
    *a = Export_Param_Arrays{};
}

// Keeps the arrays and their counts and resets only the values; Free_Param_Arrays is the one that
// gives up the memory.
void Clear_Param_Arrays(Export_Param_Arrays *a)
{
    if (!a)
        return;
    for (int i = 0; i < a->int_count && a->ints; ++i)
        a->ints[i] = 0;
    for (int i = 0; i < a->double_count && a->doubles; ++i)
        a->doubles[i] = 0.0;
    for (int i = 0; i < a->string_count && a->strings; ++i) {
        EXPORT_FREE(a->strings[i]);
        a->strings[i] = nullptr;
    }
}

int Copy_Param_Arrays(Export_Param_Arrays *target, const Export_Param_Arrays *source)
{
    if (!target)
        return 0;
    // Copying a record onto itself would free each text below just before duplicating it.
    if (target == source)
        return 1;
    if (!source) {
        Free_Param_Arrays(target);
        return 1;
    }
    // A source array that is NULL counts as empty whatever its count says, so the copy loops never
    // index a NULL source array.
    if (!Resize_Param_Arrays(target, source->ints ? source->int_count : 0, source->doubles ? source->double_count : 0,
                             source->strings ? source->string_count : 0))
        return 0;
    for (int i = 0; i < target->int_count; ++i)
        target->ints[i] = source->ints[i];
    for (int i = 0; i < target->double_count; ++i)
        target->doubles[i] = source->doubles[i];
    int ok = 1;
    for (int i = 0; i < target->string_count; ++i) {
        // The resize keeps texts that were already in the target, so each is released before its
        // place is filled.
        EXPORT_FREE(target->strings[i]);
        target->strings[i] = nullptr;
        // A failed copy leaves this entry NULL and the loop goes on, so on a result of 0 the
        // target holds the numbers and the texts that could be copied.
        if (source->strings[i] && !(target->strings[i] = EXPORT_STRDUP(source->strings[i])))
            ok = 0;
    }
    return ok;
}

// A text counts as soon as its entry is not NULL, even if it is empty. Since Read_Param_Arrays
// stores «» as an empty text, a record read with one text reports 1 even when its numbers are 0.
int Param_Arrays_Nonzero(const Export_Param_Arrays *a)
{
    if (!a)
        return 0;
    for (int i = 0; i < a->int_count && a->ints; ++i)
        if (a->ints[i] != 0)
            return 1;
    for (int i = 0; i < a->double_count && a->doubles; ++i)
        if (a->doubles[i] != 0.0)
            return 1;
    for (int i = 0; i < a->string_count && a->strings; ++i)
        if (a->strings[i])
            return 1;
    return 0;
}

// An index outside the array gives 0, which the caller cannot tell from a stored 0.
int Get_Param_Int(const Export_Param_Arrays *a, int index)
{
    return a && a->ints && index >= 0 && index < a->int_count ? a->ints[index] : 0;
}

double Get_Param_Double(const Export_Param_Arrays *a, int index)
{
    return a && a->doubles && index >= 0 && index < a->double_count ? a->doubles[index] : 0.0;
}

// An entry within the count is returned as stored, so it is NULL where no text was set; EMPTY_TEXT
// stands only for an index or array that does not exist.
const char *Get_Param_String(const Export_Param_Arrays *a, int index)
{
    return a && a->strings && index >= 0 && index < a->string_count ? a->strings[index] : EMPTY_TEXT;
}

// Defaults fill the places behind the stored values: with one stored int 7, int_count 3 and
// defaults {1, 2, 3} the output is {7, 2, 3}. A kind whose output is NULL is passed over. The
// texts are pointers into the record, not copies, and hold only until its texts are changed or
// freed.
int Get_Param_Values(const Export_Param_Arrays *a, int *int_out, const int *int_defaults, int int_count,
                     double *double_out, const double *double_defaults, int double_count, const char **text_out,
                     const char *const *text_defaults, int text_count)
{
    if (!a)
        return 0;
    for (int i = 0; int_out && i < int_count; ++i)
        int_out[i] = a->ints && i < a->int_count ? a->ints[i] : int_defaults ? int_defaults[i] : 0;
    for (int i = 0; double_out && i < double_count; ++i)
        double_out[i] = a->doubles && i < a->double_count ? a->doubles[i] : double_defaults ? double_defaults[i] : 0.0;
    for (int i = 0; text_out && i < text_count; ++i)
        text_out[i] = a->strings && i < a->string_count ? a->strings[i] : text_defaults ? text_defaults[i] : EMPTY_TEXT;
    return 1;
}

namespace {

// The size a kind needs for count entries under the target map; -1 when a
// target index lies beyond the limit.
int Needed_Size(int count, const int *target)
{
    if (count <= 0)
        return 0;
    if (!target)
        return count;
    int needed = 0;
    for (int i = 0; i < count; ++i) {
        // Testing against the limit first also keeps the + 1 below from overflowing. A negative
        // target means "skip" and adds nothing; {4, -1, 0} needs 5 entries.
        if (target[i] >= EXPORT_PARAM_COUNT_LIMIT)
            return -1;
        if (target[i] + 1 > needed)
            needed = target[i] + 1;
    }
    return needed;
}

int Larger(int a, int b) { return a > b ? a : b; }

}  // namespace

// Value number source[i] of the call goes to place target[i] of the record; a NULL map means i
// itself, and a negative index on either side skips the entry. With int_source {2, 0} and
// int_target {0, 3}, ints[2] lands in place 0 and ints[0] in place 3.
int Set_Param_Values(Export_Param_Arrays *a, const int *ints, const int *int_source, int int_count,
                     const int *int_target, const double *doubles, const int *double_source, int double_count,
                     const int *double_target, const char *const *texts, const int *text_source, int text_count,
                     const int *text_target)
{
    if (!a)
        return 0;
    const int need_i = ints ? Needed_Size(int_count, int_target) : 0;
    const int need_d = doubles ? Needed_Size(double_count, double_target) : 0;
    const int need_t = texts ? Needed_Size(text_count, text_target) : 0;
    if (need_i < 0 || need_d < 0 || need_t < 0)
        return 0;
    // Larger keeps the present size as the minimum, so a call never shortens an array and entries
    // it does not address survive.
    if (!Resize_Param_Arrays(a, Larger(a->int_count, need_i), Larger(a->double_count, need_d),
                             Larger(a->string_count, need_t)))
        return 0;
    // Index i of the call: its place in the values and in the arrays, or -1.
    auto place = [](const int *map, int i) { return map ? map[i] : i; };
    for (int i = 0; ints && i < int_count; ++i) {
        const int from = place(int_source, i), to = place(int_target, i);
        if (from >= 0 && to >= 0)
            a->ints[to] = ints[from];
    }
    for (int i = 0; doubles && i < double_count; ++i) {
        const int from = place(double_source, i), to = place(double_target, i);
        if (from >= 0 && to >= 0)
            a->doubles[to] = doubles[from];
    }
    // All texts are tested before the first is replaced, so a refused one leaves every old text in
    // place. Sizes, ints and doubles have already been updated by then.
    for (int i = 0; texts && i < text_count; ++i) {
        const int from = place(text_source, i);
        if (from >= 0 && place(text_target, i) >= 0 && !Text_Keeps(texts[from])) {
            Refuse_Text("Parametertext", texts[from]);
            return 0;
        }
    }
    int ok = 1;
    for (int i = 0; texts && i < text_count; ++i) {
        const int from = place(text_source, i), to = place(text_target, i);
        if (from < 0 || to < 0)
            continue;
        // If two entries name the same target, the later one wins and the copy made for the
        // earlier one is freed here.
        EXPORT_FREE(a->strings[to]);
        a->strings[to] = nullptr;
        if (texts[from] && !(a->strings[to] = EXPORT_STRDUP(texts[from])))
            ok = 0;
    }
    return ok;
}

// A negative count argument means the file has no count and no values of that kind. The record's
// old arrays are overwritten, not freed, so it must be empty or freed beforehand; after a failure
// it is empty.
int Read_Param_Arrays(FILE *file, int int_count, int double_count, int text_count, Export_Param_Arrays *a, int flags)
{
    if (!file || !a)
        return 0;
    *a = Export_Param_Arrays{};
    const int arguments[3] = {int_count, double_count, text_count};
    int in_file[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        if (arguments[k] < 0)
            continue;
        int32_t n = 0;
        // The bound is applied before a count from the file is used, so a damaged number cannot
        // cause a huge allocation or a long read.
        if (Scan_Int_Token(file, &n) != 1 || n < 0 || n > EXPORT_PARAM_COUNT_LIMIT)
            return 0;
        in_file[k] = n;
    }
    // Without the flag the caller's counts fix the sizes. For arguments {2, 0, -1} and a file that
    // starts "3 1", three ints and one double are read, the third int and the double are dropped,
    // and the record holds two ints.
    const int *sizes = (flags & EXPORT_COUNTS_FROM_FILE) ? in_file : arguments;
    if (!Resize_Param_Arrays(a, sizes[0], sizes[1], sizes[2])) {
        Free_Param_Arrays(a);
        return 0;
    }
    bool ok = true;
    // The loops run over the counts in the file, not over the array sizes, because surplus values
    // must be consumed to reach the next kind. Places the file does not fill stay 0 or NULL from
    // the resize.
    for (int i = 0; ok && i < in_file[0]; ++i) {
        int32_t v = 0;
        ok = Scan_Int_Token(file, &v) == 1;
        if (ok && i < a->int_count)
            a->ints[i] = v;
    }
    for (int i = 0; ok && i < in_file[1]; ++i) {
        double v = 0.0;
        ok = Scan_Finite_Real_Token(file, &v) == 1;
        if (ok && i < a->double_count)
            a->doubles[i] = v;
    }
    for (int i = 0; ok && i < in_file[2]; ++i) {
        char text[EXPORT_TEXT_MAX + 2];
        ok = Read_Bounded_Text(file, text, EXPORT_TEXT_MAX) && Text_Keeps(text);
        if (ok && i < a->string_count)
            ok = (a->strings[i] = EXPORT_STRDUP(text)) != nullptr;
    }
    if (!ok) {
        Free_Param_Arrays(a);
        return 0;
    }
    return 1;
}

int Write_Param_Arrays(FILE *file, const Export_Param_Arrays *a)
{
    if (!file || !a)
        return 0;
    const int ints = a->ints ? a->int_count : 0;
    const int doubles = a->doubles ? a->double_count : 0;
    const int strings = a->strings ? a->string_count : 0;
    // Texts are checked before the counts line is written, so a refusal leaves nothing of the
    // block in the file.
    for (int i = 0; i < strings; ++i)
        if (a->strings[i] && (std::strlen(a->strings[i]) > EXPORT_TEXT_MAX || !Text_Keeps(a->strings[i])))
            return 0;
    // Two ints 4 and -1, no doubles and one text give the lines "2 0 1", " 4 -1" and the quoted
    // text. An array that is NULL is written with count 0, so the counts agree with the values
    // that follow.
    std::fprintf(file, "%d %d %d\n", ints, doubles, strings);
    if (ints > 0) {
        for (int i = 0; i < ints; ++i)
            std::fprintf(file, " %d", a->ints[i]);
        std::fputc('\n', file);
    }
    if (doubles > 0) {
        for (int i = 0; i < doubles; ++i)
            Put_Exact_Real(file, " %.6e", a->doubles[i]);  // seven digits, more where the value has them
        std::fputc('\n', file);
    }
    for (int i = 0; i < strings; ++i) {
        if (Write_Quoted(file, a->strings[i]) != 0)
            return 0;
        std::fputc('\n', file);
    }
    return Write_Ok(file) ? 1 : 0;
}
