// Decimals that read back whole (common/number_text.h).  The format's text
// comes from Format_Snprintf, which gives printf's bytes in the C locale;
// whether it reads back is asked of std::from_chars, locale-free like the
// readers of the files.
#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "common/print_format.h"

namespace {

// The one double conversion of a format: [begin, end) of the text.
struct Conversion {
    size_t begin = 0, end = 0;
    std::string flags, width;
    int precision = -1;  // none given
    char letter = 0;     // f F e E g G
};

bool Find_Conversion(const char *format, Conversion *c)
{
    const size_t n = std::strlen(format);
    for (size_t i = 0; i < n; i++) {
        if (format[i] != '%')
            continue;
        if (i + 1 < n && format[i + 1] == '%') {
            i++;
            continue;
        }
        size_t j = i + 1;
        while (j < n && std::strchr("-+ #0", format[j]))
            c->flags.push_back(format[j++]);
        while (j < n && format[j] >= '0' && format[j] <= '9')
            c->width.push_back(format[j++]);
        if (j < n && format[j] == '.') {
            j++;
            c->precision = 0;
            while (j < n && format[j] >= '0' && format[j] <= '9')
                c->precision = c->precision * 10 + (format[j++] - '0');
        }
        while (j < n && (format[j] == 'l' || format[j] == 'L'))
            j++;
        if (j < n && std::strchr("fFeEgG", format[j])) {
            c->begin = i;
            c->end = j + 1;
            c->letter = format[j];
            return true;
        }
        return false;
    }
    return false;
}

std::string Printed(const std::string &conversion, double value)
{
    char text[512];
    const int n = Format_Snprintf(text, sizeof text, conversion.c_str(), value);
    if (n < 0)
        return std::string();
    return std::string(text, static_cast<size_t>(n) < sizeof text ? static_cast<size_t>(n) : sizeof text - 1);
}

// The printed text, padding and sign flag aside, reads back as value.
bool Reads_Back(const std::string &text, double value)
{
    size_t b = text.find_first_not_of(' ');
    size_t e = text.find_last_not_of(' ');
    if (b == std::string::npos)
        return false;
    if (text[b] == '+')
        b++;
    double back = 0.0;
    const char *first = text.data() + b, *last = text.data() + e + 1;
    const auto r = std::from_chars(first, last, back);
    return r.ec == std::errc() && r.ptr == last && back == value;
}

std::string Conversion_Text(const Conversion &c, int precision, char letter)
{
    std::string conversion = "%" + c.flags + c.width;
    if (precision >= 0)
        conversion += "." + std::to_string(precision);
    conversion += letter;
    return conversion;
}

}  // namespace

std::string Shortest_Real_Text(double value)
{
    char text[64];
    const auto r = std::to_chars(text, text + sizeof text, value);
    return r.ec == std::errc() ? std::string(text, r.ptr) : std::string();
}

std::string Exact_Real_Text(const char *format, double value)
{
    Conversion c;
    if (!format || !Find_Conversion(format, &c))
        return format ? std::string(format) : std::string();
    const std::string f = format;
    const std::string conversion = f.substr(c.begin, c.end - c.begin);
    std::string text = Printed(conversion, value);
    if (!std::isfinite(value) || !Reads_Back(text, value))
        text = Shortest_Real_Text(value);
    return f.substr(0, c.begin) + text + f.substr(c.end);
}

bool Put_Exact_Real(FILE *file, const char *format, double value)
{
    const std::string text = Exact_Real_Text(format, value);
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

std::string Exact_Field_Format(const char *format, double value)
{
    Conversion c;
    if (!format || !Find_Conversion(format, &c))
        return "%.17g";
    const std::string f = format;
    const std::string conversion = f.substr(c.begin, c.end - c.begin);
    if (!std::isfinite(value) || Reads_Back(Printed(conversion, value), value))
        return f;
    // f and e keep their letter with more places; g gets more digits.
    const int most = c.letter == 'e' || c.letter == 'E' ? 16 : 17;
    const int from = c.precision < 0 ? 7 : c.precision + 1;
    for (int p = from; p <= most; p++) {
        const std::string more = Conversion_Text(c, p, c.letter);
        if (Reads_Back(Printed(more, value), value))
            return f.substr(0, c.begin) + more + f.substr(c.end);
    }
    return f.substr(0, c.begin) + Conversion_Text(c, 17, 'g') + f.substr(c.end);
}
