#include "format.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "i18n.h"

// The C library prints every number here in the "C" numeric locale, which the process keeps for
// LC_NUMERIC; the raw text therefore always has "." as its decimal point and no grouping, and
// localize_number then applies the current language's separators.

namespace fmt {
namespace {

// printf into a small stack buffer, falling back to the heap for the rare longer text (a huge
// duration printed with "%.1f" can run to hundreds of digits).
__attribute__((format(printf, 1, 2))) std::string c_printf(const char* pattern, ...) {
    char buf[64];
    va_list args;
    va_start(args, pattern);
    va_list again;
    va_copy(again, args);
    int len = std::vsnprintf(buf, sizeof buf, pattern, args);
    va_end(args);
    if (len < 0) {
        va_end(again);
        return {};
    }
    if ((std::size_t)len < sizeof buf) {
        va_end(again);
        return std::string(buf, (std::size_t)len);
    }
    std::string out((std::size_t)len + 1, '\0');
    std::vsnprintf(out.data(), out.size(), pattern, again);
    va_end(again);
    out.resize((std::size_t)len);
    return out;
}

// Inserts `group` before every third digit counted from the right; four-digit numbers are
// grouped too. The text must carry no sign.
inline void group_digits(std::string& out, const char* digits, std::size_t len, const char* group) {
    if (group[0] == '\0' || len <= 3) {
        out.append(digits, len);
        return;
    }
    std::size_t first = len % 3 == 0 ? 3 : len % 3;
    out.append(digits, first);
    for (std::size_t i = first; i < len; i += 3) {
        out += group;
        out.append(digits + i, 3);
    }
}

// Rewrites a "C"-locale number ("1234567.89") with the language's separators.
std::string localize_number(const std::string& plain) {
    I18n::NumberFormat nf = I18n::instance().number_format();
    std::size_t sep = plain.find_first_of(".,");
    std::size_t int_len = sep == std::string::npos ? plain.size() : sep;
    std::string out;
    out.reserve(plain.size() + plain.size() / 3 * 3 + 4);
    group_digits(out, plain.data(), int_len, nf.group);
    if (sep != std::string::npos && sep + 1 < plain.size()) {
        out += nf.decimal;
        out.append(plain, sep + 1, std::string::npos);
    }
    return out;
}

std::atomic<int> g_units{static_cast<int>(Units::Binary)};

// Sizes in binary or decimal multiples (units()); the unit labels are the same in every language.
std::string bytes_with(std::int64_t n, int max_decimals) {
    static const char* const BINARY[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    static const char* const SI[] = {"B", "kB", "MB", "GB", "TB", "PB"};
    const bool si = units() == Units::Si;
    const double base = si ? 1000.0 : 1024.0;
    const char* const* const UNITS = si ? SI : BINARY;
    double v = n < 0 ? 0.0 : (double)n;
    int unit = 0;
    while (v >= base && unit < 5) {
        v /= base;
        ++unit;
    }
    // Bytes and kilobytes are shown whole: a fraction of a kilobyte tells the user nothing.
    int decimals = unit <= 1 ? 0 : max_decimals;
    std::string out = localize_number(c_printf("%.*f", decimals, v));
    out += ' ';
    out += UNITS[unit];
    return out;
}

}  // namespace

void set_units(Units u) { g_units.store(static_cast<int>(u), std::memory_order_relaxed); }
Units units() { return static_cast<Units>(g_units.load(std::memory_order_relaxed)); }

std::string bytes(std::int64_t n) { return bytes_with(n, 2); }

std::string bytes_short(std::int64_t n) { return bytes_with(n, 1); }

std::string count(std::int64_t n) {
    std::string plain = c_printf("%lld", (long long)n);
    if (!plain.empty() && plain[0] == '-') return "-" + localize_number(plain.substr(1));
    return localize_number(plain);
}

std::string files(std::int64_t n) { return I18n::instance().trn("%s file|%s files", n, count(n).c_str()); }

std::string size_and_files(std::int64_t size, std::int64_t file_count) {
    I18n& i18n = I18n::instance();
    return i18n.bidi_sentence(i18n.bidi_isolate(bytes(size)) + "  \u00B7  " + files(file_count));
}

std::string percent(std::int64_t part, std::int64_t whole) {
    if (whole <= 0) return {};
    const double p = 100.0 * (double)std::max<std::int64_t>(part, 0) / (double)whole;
    // One decimal, as printf rounds it; a share that is there but rounds to nothing, or that is
    // not the whole but rounds to it, says so instead.
    if (part > 0 && p < 0.05) return "<" + localize_number("0.1") + " %";
    if (part < whole && p >= 99.95) return ">" + localize_number("99.9") + " %";
    return localize_number(c_printf("%.1f", p)) + " %";
}

std::string share_of(std::int64_t part, std::int64_t whole, const std::string& whole_name) {
    if (whole <= 0) return {};
    return I18n::instance().trf("%s of %s", percent(part, whole).c_str(), whole_name.c_str());
}

std::string seconds(double x) {
    // Negative durations and NaN (which compares false with everything) both show as 0.
    if (!(x > 0.0)) x = 0.0;
    std::string out = localize_number(c_printf("%.1f", x));
    out += ' ';
    out += tr("s");
    return out;
}

std::string date(std::int64_t t) {
    if (t == 0) return {};
    std::time_t tt = (std::time_t)t;
    std::tm tm_local{};
    if (localtime_r(&tt, &tm_local) == nullptr) return {};
    char buf[64];
    std::size_t len = std::strftime(buf, sizeof buf, I18n::instance().date_format(), &tm_local);
    if (len == 0) return {};
    return std::string(buf, len);
}

std::string date_time(std::int64_t t) {
    const std::string day = date(t);
    if (day.empty()) return day;
    std::time_t tt = (std::time_t)t;
    std::tm tm_local{};
    if (localtime_r(&tt, &tm_local) == nullptr) return day;
    char buf[16];
    std::size_t len = std::strftime(buf, sizeof buf, "%H:%M:%S", &tm_local);
    return len == 0 ? day : day + "  " + std::string(buf, len);
}

}  // namespace fmt
