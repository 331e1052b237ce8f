// printf-compatible formatting without multi-precision arithmetic on the
// common path (see print_format.h).
//
// A double is m * 2^e with an integer m below 2^53.  Scaled by 10^p (p at
// most 17, so below 2^57) the product m * 10^p stays below 2^110, and
// shifting it by e gives the scaled value's integer part and the exact
// remainder: the same digits the runtime library's exact conversion finds,
// rounded the same way (half to even on the exact value, the default
// rounding mode, which this program never changes).  Whatever falls outside
// (a scaled value of 2^64 or more, an unhandled conversion or flag) is
// handed, for the whole call, to the runtime library, so the caller always
// gets its bytes.
#include "common/print_format.h"

#include <cassert>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr uint64_t POW10[] = {1ull,
                              10ull,
                              100ull,
                              1000ull,
                              10000ull,
                              100000ull,
                              1000000ull,
                              10000000ull,
                              100000000ull,
                              1000000000ull,
                              10000000000ull,
                              100000000000ull,
                              1000000000000ull,
                              10000000000000ull,
                              100000000000000ull,
                              1000000000000000ull,
                              10000000000000000ull,
                              100000000000000000ull};
const int MAX_PRECISION = 17;
static_assert(sizeof POW10 / sizeof POW10[0] == MAX_PRECISION + 1, "one power per precision");

// Longest width or precision taken here; longer ones go to the runtime
// library (which refuses what does not fit an int).
const int MAX_FIELD = 1 << 20;

// The bytes that end a literal run: the directive's '%' and the end.
struct Stop_Bytes {
    bool stop[256];
    constexpr Stop_Bytes() : stop()
    {
        stop[static_cast<unsigned char>('%')] = true;
        stop[0] = true;
    }
};
constexpr Stop_Bytes STOPS;

// The n bytes from s to d, for Width <= n <= 2 Width: the first and the last
// Width bytes, which overlap where n is below 2 Width.
template <typename Word>
inline void Copy_Ends(char *d, const char *s, size_t n)
{
    Word head, tail;
    std::memcpy(&head, s, sizeof head);
    std::memcpy(&tail, s + n - sizeof tail, sizeof tail);
    std::memcpy(d, &head, sizeof head);
    std::memcpy(d + n - sizeof tail, &tail, sizeof tail);
}

// n bytes from s to d without a library call for the short runs of a
// listing line (a blank, a unit, a number): two overlapping moves of a fixed
// width cover every length from that width to twice it, and neither reads
// nor writes a byte outside the n.
inline void Copy_Bytes(char *d, const char *s, size_t n)
{
    if (n > 16)
        std::memcpy(d, s, n);
    else if (n >= 8)
        Copy_Ends<uint64_t>(d, s, n);
    else if (n >= 4)
        Copy_Ends<uint32_t>(d, s, n);
    else if (n >= 2)
        Copy_Ends<uint16_t>(d, s, n);
    else if (n == 1)
        *d = *s;
}

const char SPACES[] = "                ";
const char ZEROS[] = "0000000000000000";
const size_t SHORT_FILL = sizeof SPACES - 1;
static_assert(sizeof ZEROS == sizeof SPACES, "one length for both fills");

// n bytes c ('0' or ' ') at d.
inline void Fill_Bytes(char *d, char c, size_t n)
{
    assert(c == ' ' || c == '0');
    if (n <= SHORT_FILL)
        Copy_Bytes(d, c == ' ' ? SPACES : ZEROS, n);
    else
        std::memset(d, c, n);
}

// The text so far: stored while it fits, counted always, as vsnprintf does.
// Bytes go to [start, end); once a piece does not fit, the room is filled up
// and cur stays at end, so no later piece is stored and lost counts the rest.
struct Sink {
    char *start;
    char *cur;
    char *end;
    size_t lost = 0;

    Sink(char *buffer, size_t size) : start(buffer), cur(buffer), end(buffer + size) {}

    size_t Length() const { return static_cast<size_t>(cur - start) + lost; }
    // Whether every byte counted so far is stored.
    bool Complete() const { return lost == 0; }
    // Where the next n bytes go when they all fit; null when they do not.
    char *Room(size_t n) { return n <= static_cast<size_t>(end - cur) ? cur : nullptr; }

    void Put(const char *text, size_t n)
    {
        if (char *d = Room(n)) {
            Copy_Bytes(d, text, n);
            cur = d + n;
        } else {
            Put_Cut(text, n);
        }
    }
    void Fill(char c, size_t n)
    {
        if (char *d = Room(n)) {
            Fill_Bytes(d, c, n);
            cur = d + n;
        } else if (const size_t kept = Keep(n)) {
            std::memset(cur, c, kept);
            cur += kept;
        }
    }
    // The part of a piece that fits, the rest counted.
    void Put_Cut(const char *text, size_t n)
    {
        if (const size_t kept = Keep(n)) {
            std::memcpy(cur, text, kept);
            cur += kept;
        }
    }
    // How many of n bytes still fit; the others are counted as lost.
    size_t Keep(size_t n)
    {
        const size_t room = static_cast<size_t>(end - cur);
        const size_t kept = n < room ? n : room;
        lost += n - kept;
        return kept;
    }
};

enum Length_Modifier { LENGTH_NONE, LENGTH_HH, LENGTH_H, LENGTH_L, LENGTH_LL, LENGTH_Z, LENGTH_OTHER };

struct Directive {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    int width = 0;
    int precision = -1;   // -1: none given
    Length_Modifier length = LENGTH_NONE;
};

// "00" "01" ... "99": two digits per division, half the dependent steps of
// one digit at a time.
struct Digit_Pairs {
    char text[200];
    constexpr Digit_Pairs() : text()
    {
        for (int i = 0; i < 100; i++) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr Digit_Pairs DIGIT_PAIRS;

// Decimal digits of v written backwards ending at end; returns the first.
// Unsigned is the narrowest type v fits: 32-bit divisions are the cheaper.
template <typename Unsigned>
char *Decimal_Digits_Of(Unsigned v, char *end)
{
    char *p = end;
    while (v >= 100) {
        const size_t pair = static_cast<size_t>(v % 100) * 2;
        v /= 100;
        p -= 2;
        std::memcpy(p, DIGIT_PAIRS.text + pair, 2);
    }
    if (v >= 10) {
        p -= 2;
        std::memcpy(p, DIGIT_PAIRS.text + v * 2, 2);
    } else {
        *--p = static_cast<char>('0' + v);
    }
    return p;
}

char *Decimal_Digits(uint64_t v, char *end)
{
    if (v <= UINT32_MAX)
        return Decimal_Digits_Of(static_cast<uint32_t>(v), end);
    return Decimal_Digits_Of(v, end);
}

// The Count lowest decimal digits of v, leading zeros included, written
// backwards ending at end; returns the first.  One routine per count, so
// that the divisions are unrolled.
template <int Count, typename Unsigned>
char *Fixed_Digits_Of(Unsigned v, char *end)
{
    char *p = end;
    for (int count = Count; count >= 2; count -= 2) {
        const size_t pair = static_cast<size_t>(v % 100) * 2;
        v /= 100;
        p -= 2;
        std::memcpy(p, DIGIT_PAIRS.text + pair, 2);
    }
    if (Count % 2)
        *--p = static_cast<char>('0' + v % 10);
    return p;
}

template <int... Counts>
char *Fixed_Digits_Table(uint64_t v, int count, char *end, std::integer_sequence<int, Counts...>)
{
    // Below 10^9 for the counts up to 9: 32-bit divisions.
    using Narrow = char *(*)(uint32_t, char *);
    using Wide = char *(*)(uint64_t, char *);
    static constexpr Narrow NARROW[] = {&Fixed_Digits_Of<Counts, uint32_t>...};
    static constexpr Wide WIDE[] = {&Fixed_Digits_Of<Counts, uint64_t>...};
    assert(count >= 0 && count < static_cast<int>(sizeof...(Counts)));
    if (count <= 9)
        return NARROW[count](static_cast<uint32_t>(v), end);
    return WIDE[count](v, end);
}

// The count lowest decimal digits of v (count at most MAX_PRECISION, v below
// 10^count), leading zeros included, written backwards ending at end;
// returns the first.
char *Fixed_Digits(uint64_t v, int count, char *end)
{
    assert(count >= 0 && count <= MAX_PRECISION && v < POW10[count]);
    return Fixed_Digits_Table(v, count, end, std::make_integer_sequence<int, MAX_PRECISION + 1>());
}

// A number's sign (0 for none), then its body, padded to the width the way
// printf pads: spaces before the sign, zeros after it, or spaces after all.
// zero_pad is false where printf ignores the 0 flag.  The whole field goes
// in one piece when it fits, as it nearly always does.
void Put_Padded_Slow(Sink &out, const Directive &directive, char sign, const char *body, size_t body_length,
                     bool zero_pad)
{
    const size_t total = body_length + (sign ? 1 : 0);
    const size_t pad = static_cast<size_t>(directive.width) > total ? static_cast<size_t>(directive.width) - total : 0;
    if (char *d = out.Room(total + pad)) {
        if (pad && !directive.left && !zero_pad) {
            Fill_Bytes(d, ' ', pad);
            d += pad;
        }
        if (sign)
            *d++ = sign;
        if (pad && !directive.left && zero_pad) {
            Fill_Bytes(d, '0', pad);
            d += pad;
        }
        Copy_Bytes(d, body, body_length);
        d += body_length;
        if (pad && directive.left) {
            Fill_Bytes(d, ' ', pad);
            d += pad;
        }
        out.cur = d;
        return;
    }
    if (pad && !directive.left && !zero_pad)
        out.Fill(' ', pad);
    if (sign)
        out.Put(&sign, 1);
    if (pad && !directive.left && zero_pad)
        out.Fill('0', pad);
    out.Put(body, body_length);
    if (pad && directive.left)
        out.Fill(' ', pad);
}

// The common field needs no padding: the sign and the body, when they fit.
inline void Put_Padded(Sink &out, const Directive &directive, char sign, const char *body, size_t body_length,
                       bool zero_pad)
{
    const size_t total = body_length + (sign ? 1 : 0);
    if (static_cast<size_t>(directive.width) <= total) {
        if (char *d = out.Room(total)) {
            if (sign)
                *d++ = sign;
            Copy_Bytes(d, body, body_length);
            out.cur = d + body_length;
            return;
        }
    }
    Put_Padded_Slow(out, directive, sign, body, body_length, zero_pad);
}

char Sign_Of(bool negative, const Directive &directive)
{
    if (negative)
        return '-';
    if (directive.plus)
        return '+';
    return directive.space ? ' ' : 0;
}

// |value| * 10^precision rounded to an integer as the exact conversion
// rounds it (half to even).  false when the result would reach 2^64.
// Inlined: the call and the value's second unpacking cost a fifth of it.
__attribute__((always_inline)) inline bool Scaled_Magnitude(double value, int precision, uint64_t &scaled)
{
    assert(precision >= 0 && precision <= MAX_PRECISION);
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((uint64_t(1) << 52) - 1);
    int e;
    if (biased == 0) {
        if (m == 0) {
            scaled = 0;
            return true;
        }
        e = -1074;   // subnormal
    } else {
        m |= uint64_t(1) << 52;
        e = biased - 1075;
    }
    const unsigned __int128 product = static_cast<unsigned __int128>(m) * POW10[precision];
    if (e >= 0) {
        // An integer: exact, if it fits.
        if (e >= 64 || (product >> (64 - e)) != 0)
            return false;
        scaled = static_cast<uint64_t>(product << e);
        return true;
    }
    const int shift = -e;
    if (shift < 64) {
        // The usual magnitudes: the same rounding on the product's two
        // 64-bit halves, without 128-bit shifts.
        const uint64_t low = static_cast<uint64_t>(product), high = static_cast<uint64_t>(product >> 64);
        if (high >> shift)
            return false;
        uint64_t q = (high << (64 - shift)) | (low >> shift);
        const uint64_t rest = low & ((uint64_t(1) << shift) - 1);
        const uint64_t half = uint64_t(1) << (shift - 1);
        if (rest > half || (rest == half && (q & 1))) {
            if (q == UINT64_MAX)
                return false;
            ++q;
        }
        scaled = q;
        return true;
    }
    if (shift >= 128) {
        // product < 2^110 <= half a unit: rounds to zero, never a tie.
        scaled = 0;
        return true;
    }
    unsigned __int128 q = product >> shift;
    const unsigned __int128 rest = product - (q << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1)))
        ++q;
    if (q >> 64)
        return false;
    scaled = static_cast<uint64_t>(q);
    return true;
}

// The whole part of a value scaled by 10^Precision; its Precision decimals
// written backwards ending at p, p moved to the first.
template <int Precision>
uint64_t Split_Scaled(uint64_t scaled, char *&p)
{
    static_assert(Precision > 0 && Precision <= 9, "decimals in 32 bits");
    const uint64_t whole = scaled / POW10[Precision];
    p = Fixed_Digits_Of<Precision>(static_cast<uint32_t>(scaled - whole * POW10[Precision]), p);
    return whole;
}

// "%f" with the directive's precision (6 when none).  false when the value is
// not finite or out of the exact range.
__attribute__((always_inline)) inline bool Put_Fixed(Sink &out, const Directive &directive, double value)
{
    const int precision = directive.precision < 0 ? 6 : directive.precision;
    if (precision > MAX_PRECISION)
        return false;
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (((bits >> 52) & 0x7FF) == 0x7FF)
        return false;   // infinity or NaN
    const bool negative = (bits >> 63) != 0;   // -0.0 and -0.001 print "-0.00" too
    uint64_t scaled;
    if (!Scaled_Magnitude(negative ? -value : value, precision, scaled))
        return false;
    // Integer digits (at most 20), the point and the decimals.
    char text[48];
    char *const end = text + sizeof text;
    char *p = end;
    // The listing's usual precisions divide by a constant, which the
    // compiler turns into a multiplication.
    uint64_t whole;
    switch (precision) {
    case 0: whole = scaled; break;
    case 1: whole = Split_Scaled<1>(scaled, p); break;
    case 2: whole = Split_Scaled<2>(scaled, p); break;
    case 3: whole = Split_Scaled<3>(scaled, p); break;
    case 6: whole = Split_Scaled<6>(scaled, p); break;   // %f, %lf: the drawings' coordinates
    default:
        whole = scaled / POW10[precision];
        p = Fixed_Digits(scaled - whole * POW10[precision], precision, p);
        break;
    }
    if (precision > 0)
        *--p = '.';
    if (whole < 10)
        *--p = static_cast<char>('0' + whole);   // most of a drawing's coordinates
    else
        p = Decimal_Digits(whole, p);
    Put_Padded(out, directive, Sign_Of(negative, directive), p, static_cast<size_t>(end - p), directive.zero);
    return true;
}

__attribute__((always_inline)) inline void Put_Signed(Sink &out, const Directive &directive, long long value)
{
    char text[24];
    char *const end = text + sizeof text;
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const char *p = Decimal_Digits(magnitude, end);
    Put_Padded(out, directive, Sign_Of(negative, directive), p, static_cast<size_t>(end - p), directive.zero);
}

void Put_Unsigned(Sink &out, const Directive &directive, unsigned long long value)
{
    char text[24];
    char *const end = text + sizeof text;
    const char *p = Decimal_Digits(value, end);
    Put_Padded(out, directive, 0, p, static_cast<size_t>(end - p), directive.zero);
}

// Reads a width or precision of digits; false when it is beyond MAX_FIELD.
bool Read_Field(const char *&p, int &field)
{
    field = 0;
    while (*p >= '0' && *p <= '9') {
        field = field * 10 + (*p - '0');
        if (field > MAX_FIELD)
            return false;
        ++p;
    }
    return true;
}

// The whole format into out; false (out then holds part of it) when the
// call needs the runtime library.
__attribute__((always_inline)) inline bool Format_Into(Sink &out, const char *format, va_list args)
{
    const char *p = format;
    for (;;) {
        // The literal run up to the next directive, byte by byte: most are a
        // blank or two between numbers, too short to pay for a library call.
        // Four bytes a step, each looked at only once the one before it is
        // known not to end the format.
        const char *run = p;
        for (;;) {
            if (STOPS.stop[static_cast<unsigned char>(p[0])])
                break;
            if (STOPS.stop[static_cast<unsigned char>(p[1])]) {
                p += 1;
                break;
            }
            if (STOPS.stop[static_cast<unsigned char>(p[2])]) {
                p += 2;
                break;
            }
            if (STOPS.stop[static_cast<unsigned char>(p[3])]) {
                p += 3;
                break;
            }
            p += 4;
        }
        if (p != run)
            out.Put(run, static_cast<size_t>(p - run));
        if (*p == '\0')
            return true;
        ++p;
        if (*p == '%') {
            out.Put(p, 1);
            ++p;
            continue;
        }
        Directive directive;
        // The listing's commonest directives, "%lf", "%d" and "%.2lf", go
        // straight to their conversion.
        if (p[0] == 'l' && p[1] == 'f') {
            p += 2;
            directive.length = LENGTH_L;
            if (!Put_Fixed(out, directive, va_arg(args, double)))
                return false;
            continue;
        }
        if (p[0] == 'd') {
            ++p;
            Put_Signed(out, directive, va_arg(args, int));
            continue;
        }
        if (p[0] == '.' && p[1] >= '0' && p[1] <= '9' && p[2] == 'l' && p[3] == 'f') {
            directive.precision = p[1] - '0';
            directive.length = LENGTH_L;
            p += 4;
            if (!Put_Fixed(out, directive, va_arg(args, double)))
                return false;
            continue;
        }
        // Every flag sorts at or below '0'; a digit, '.', or a letter
        // usually comes first.
        for (bool flags = *p <= '0'; flags;) {
            switch (*p) {
            case '-':
                directive.left = true;
                ++p;
                break;
            case '+':
                directive.plus = true;
                ++p;
                break;
            case ' ':
                directive.space = true;
                ++p;
                break;
            case '0':
                directive.zero = true;
                ++p;
                break;
            default: flags = false; break;
            }
        }
        if (*p == '*') {
            const int width = va_arg(args, int);
            if (width < -MAX_FIELD || width > MAX_FIELD)
                return false;
            if (width < 0)
                directive.left = true;
            directive.width = width < 0 ? -width : width;
            ++p;
        } else if (!Read_Field(p, directive.width)) {
            return false;
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                const int precision = va_arg(args, int);
                if (precision > MAX_FIELD)
                    return false;
                directive.precision = precision < 0 ? -1 : precision;   // negative: as if none
                ++p;
            } else if (!Read_Field(p, directive.precision)) {
                return false;
            }
        }
        switch (*p) {
        case 'h':
            ++p;
            directive.length = *p == 'h' ? (++p, LENGTH_HH) : LENGTH_H;
            break;
        case 'l':
            ++p;
            directive.length = *p == 'l' ? (++p, LENGTH_LL) : LENGTH_L;
            break;
        case 'z':
            ++p;
            directive.length = LENGTH_Z;
            break;
        case 'j':
        case 't':
        case 'L':
        case 'q':
            ++p;
            directive.length = LENGTH_OTHER;
            break;
        default: break;
        }
        if (directive.left)
            directive.zero = false;
        const char conversion = *p++;
        switch (conversion) {
        case 'd':
        case 'i': {
            if (directive.precision >= 0)
                return false;
            long long v;
            switch (directive.length) {
            case LENGTH_NONE: v = va_arg(args, int); break;
            case LENGTH_HH: v = static_cast<signed char>(va_arg(args, int)); break;
            case LENGTH_H: v = static_cast<short>(va_arg(args, int)); break;
            case LENGTH_L: v = va_arg(args, long); break;
            case LENGTH_LL: v = va_arg(args, long long); break;
            case LENGTH_Z: v = static_cast<long long>(va_arg(args, size_t)); break;
            default: return false;
            }
            Put_Signed(out, directive, v);
            break;
        }
        case 'u': {
            if (directive.precision >= 0)
                return false;
            unsigned long long v;
            switch (directive.length) {
            case LENGTH_NONE: v = va_arg(args, unsigned); break;
            case LENGTH_HH: v = static_cast<unsigned char>(va_arg(args, unsigned)); break;
            case LENGTH_H: v = static_cast<unsigned short>(va_arg(args, unsigned)); break;
            case LENGTH_L: v = va_arg(args, unsigned long); break;
            case LENGTH_LL: v = va_arg(args, unsigned long long); break;
            case LENGTH_Z: v = va_arg(args, size_t); break;
            default: return false;
            }
            Put_Unsigned(out, directive, v);
            break;
        }
        case 'c': {
            if (directive.length != LENGTH_NONE || directive.zero)
                return false;
            const char c = static_cast<char>(static_cast<unsigned char>(va_arg(args, int)));
            Put_Padded(out, directive, 0, &c, 1, false);
            break;
        }
        case 's': {
            if (directive.length != LENGTH_NONE || directive.zero)
                return false;
            const char *s = va_arg(args, const char *);
            if (!s)
                return false;   // the runtime library's own text for a null pointer
            const size_t n =
                directive.precision < 0 ? std::strlen(s) : strnlen(s, static_cast<size_t>(directive.precision));
            Put_Padded(out, directive, 0, s, n, false);
            break;
        }
        case 'f':
        case 'F':
            if (directive.length != LENGTH_NONE && directive.length != LENGTH_L)
                return false;
            if (!Put_Fixed(out, directive, va_arg(args, double)))
                return false;
            break;
        default: return false;
        }
    }
}

}  // namespace

int Format_Vsnprintf(char *buffer, size_t size, const char *format, va_list args)
{
    assert(format && (buffer || size == 0));
    va_list own;
    va_copy(own, args);
    Sink out(buffer, size);
    const bool done = Format_Into(out, format, own);
    va_end(own);
    const size_t length = out.Length();
    if (!done || length > static_cast<size_t>(INT_MAX))
        return std::vsnprintf(buffer, size, format, args);
    if (size > 0)
        buffer[length < size ? length : size - 1] = '\0';
    return static_cast<int>(length);
}

namespace {

// The free part of the stream's own buffer: where the next bytes may be
// stored directly, and how many.  Nothing (0) where that is not known.
//
// The runtime library's own putc_unlocked stores into [_IO_write_ptr,
// _IO_write_end) whenever that range is not empty and moves _IO_write_ptr
// on; the library keeps the range empty where bytes may not simply be
// stored (an unbuffered or line-buffered stream, one being read, one not yet
// given its buffer).  Storing there is what fwrite does too, only without
// the stream's lock and the library's copy: the program writes each of its
// streams from one thread only (the busy animation's thread draws on the
// screen and writes no stream), so the lock guards nothing here.
size_t Stream_Room(FILE *stream, char *&at)
{
#if defined(__GLIBC__)
    at = stream->_IO_write_ptr;
    if (at && stream->_IO_write_end > at)
        return static_cast<size_t>(stream->_IO_write_end - at);
#endif
    at = nullptr;
    return 0;
}

void Stream_Advance(FILE *stream, size_t n)
{
#if defined(__GLIBC__)
    assert(static_cast<size_t>(stream->_IO_write_end - stream->_IO_write_ptr) >= n);
    stream->_IO_write_ptr += n;
#else
    (void)stream;
    (void)n;
    assert(false && "no stream room to advance in");
#endif
}

}  // namespace

int Format_Vfprintf(FILE *stream, const char *format, va_list args)
{
    assert(stream && format);
    // Straight into the stream's buffer when the whole text fits its free
    // part; a text that does not fit leaves only scratch bytes beyond the
    // stream's end of data, and goes the long way below.
    char *at;
    if (const size_t room = Stream_Room(stream, at)) {
        va_list own;
        va_copy(own, args);
        Sink out(at, room);
        const bool done = Format_Into(out, format, own);
        va_end(own);
        if (done && out.Complete() && out.Length() <= static_cast<size_t>(INT_MAX)) {
            const size_t n = out.Length();
            Stream_Advance(stream, n);
            return static_cast<int>(n);
        }
    }
    char local[1024];
    va_list own;
    va_copy(own, args);
    const int n = Format_Vsnprintf(local, sizeof local, format, own);
    va_end(own);
    if (n < 0)
        return std::vfprintf(stream, format, args);   // its own error, as before
    const char *text = local;
    std::vector<char> large;
    if (static_cast<size_t>(n) >= sizeof local) {
        large.resize(static_cast<size_t>(n) + 1);
        Format_Vsnprintf(large.data(), large.size(), format, args);
        text = large.data();
    }
    if (!Format_Write(stream, text, static_cast<size_t>(n)))
        return -1;
    return n;
}

bool Format_Write(FILE *stream, const char *text, size_t n)
{
    assert(stream && (text || n == 0));
    char *at;
    if (n <= Stream_Room(stream, at) && at) {
        Copy_Bytes(at, text, n);
        Stream_Advance(stream, n);
        return true;
    }
    return std::fwrite(text, 1, n, stream) == n;
}

int Format_Snprintf(char *buffer, size_t size, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = Format_Vsnprintf(buffer, size, format, args);
    va_end(args);
    return n;
}

int Format_Fprintf(FILE *stream, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = Format_Vfprintf(stream, format, args);
    va_end(args);
    return n;
}
