#include "i18n.h"

#include <glib.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "i18n_data.h"

namespace {

// Index of `code` in LANGS by exact comparison, or -1.
int index_of_code(const std::string& code) {
    for (int i = 0; i < i18n_data::LANG_COUNT; ++i)
        if (code == i18n_data::LANGS[i].code) return i;
    return -1;
}

bool is_supported(const std::string& code) { return index_of_code(code) >= 0; }

struct NumberConvention {
    const char* code;
    const char* decimal;
    const char* group;
};

// U+202F NARROW NO-BREAK SPACE: the group separator of the languages that group with a space,
// so that a number never breaks across lines.
constexpr const char* NNBSP = "\xE2\x80\xAF";

constexpr NumberConvention NUMBER_CONVENTIONS[] = {
    {"de", ",", "."},    {"en", ".", ","},    {"fr", ",", NNBSP},  {"es", ",", "."},
    {"it", ",", "."},    {"pt", ",", ""},     {"nl", ",", "."},    {"pl", ",", NNBSP},
    {"cs", ",", NNBSP},  {"hu", ",", "."},    {"ro", ",", "."},    {"sv", ",", NNBSP},
    {"da", ",", "."},    {"fi", ",", NNBSP},  {"el", ",", "."},    {"tr", ",", "."},
    {"ru", ",", NNBSP},  {"ja", ".", ","},    {"zh", ".", ","},    {"ko", ".", ","},
    {"ar", ".", ","},    {"he", ".", ","},
};

struct DateConvention {
    const char* code;
    const char* pattern;
};

constexpr DateConvention DATE_CONVENTIONS[] = {
    {"de", "%d.%m.%y"}, {"pl", "%d.%m.%y"}, {"cs", "%d.%m.%y"}, {"ro", "%d.%m.%y"},
    {"fi", "%d.%m.%y"}, {"ru", "%d.%m.%y"}, {"en", "%m/%d/%y"}, {"fr", "%d/%m/%y"},
    {"es", "%d/%m/%y"}, {"it", "%d/%m/%y"}, {"pt", "%d/%m/%y"}, {"el", "%d/%m/%y"},
    {"he", "%d/%m/%y"}, {"ar", "%d/%m/%y"}, {"nl", "%d-%m-%y"}, {"da", "%d-%m-%y"},
    {"tr", "%d-%m-%y"}, {"hu", "%y-%m-%d"}, {"sv", "%y-%m-%d"}, {"ja", "%y/%m/%d"},
    {"zh", "%y/%m/%d"}, {"ko", "%y/%m/%d"},
};

// ---- Plural forms (CLDR categories for whole numbers) ----

constexpr char PLURAL_SEPARATOR = '|';

enum class Plural { Zero, One, Two, Few, Many, Other };

// The CLDR rules of each language, applied to whole numbers (the only ones counted here).
Plural one_other(std::uint64_t n) { return n == 1 ? Plural::One : Plural::Other; }
Plural only_other(std::uint64_t) { return Plural::Other; }
// Spanish, Italian and European Portuguese: a round million takes "de"/"di" ("1.000.000 de
// archivos").
Plural romance(std::uint64_t n) {
    if (n == 1) return Plural::One;
    if (n != 0 && n % 1000000 == 0) return Plural::Many;
    return Plural::Other;
}
// French: 0 and 1 are singular.
Plural french(std::uint64_t n) {
    if (n <= 1) return Plural::One;
    if (n % 1000000 == 0) return Plural::Many;
    return Plural::Other;
}
Plural czech(std::uint64_t n) {
    if (n == 1) return Plural::One;
    if (n >= 2 && n <= 4) return Plural::Few;
    return Plural::Other;
}
bool few_slavic(std::uint64_t n) { return n % 10 >= 2 && n % 10 <= 4 && !(n % 100 >= 12 && n % 100 <= 14); }
Plural polish(std::uint64_t n) {
    if (n == 1) return Plural::One;
    return few_slavic(n) ? Plural::Few : Plural::Many;
}
Plural russian(std::uint64_t n) {
    if (n % 10 == 1 && n % 100 != 11) return Plural::One;
    return few_slavic(n) ? Plural::Few : Plural::Many;
}
// Romanian: "20 de fișiere", but "2 fișiere", "101 fișiere".
Plural romanian(std::uint64_t n) {
    if (n == 1) return Plural::One;
    if (n == 0 || (n % 100 >= 1 && n % 100 <= 19)) return Plural::Few;
    return Plural::Other;
}
Plural hebrew(std::uint64_t n) {
    if (n == 1) return Plural::One;
    if (n == 2) return Plural::Two;
    return Plural::Other;
}
Plural arabic(std::uint64_t n) {
    if (n == 0) return Plural::Zero;
    if (n == 1) return Plural::One;
    if (n == 2) return Plural::Two;
    if (n % 100 >= 3 && n % 100 <= 10) return Plural::Few;
    if (n % 100 >= 11) return Plural::Many;
    return Plural::Other;
}

struct PluralRule {
    const char* code;
    Plural (*category)(std::uint64_t);
    std::vector<Plural> categories;   // the language's forms, in this order, in every counted text
};

const PluralRule& plural_rule_of(const std::string& code) {
    using P = Plural;
    static const PluralRule RULES[] = {
        {"ar", arabic, {P::Zero, P::One, P::Two, P::Few, P::Many, P::Other}},
        {"cs", czech, {P::One, P::Few, P::Other}},
        {"da", one_other, {P::One, P::Other}},
        {"de", one_other, {P::One, P::Other}},
        {"el", one_other, {P::One, P::Other}},
        {"en", one_other, {P::One, P::Other}},
        {"es", romance, {P::One, P::Many, P::Other}},
        {"fi", one_other, {P::One, P::Other}},
        {"fr", french, {P::One, P::Many, P::Other}},
        {"he", hebrew, {P::One, P::Two, P::Other}},
        {"hu", one_other, {P::One, P::Other}},
        {"it", romance, {P::One, P::Many, P::Other}},
        {"ja", only_other, {P::Other}},
        {"ko", only_other, {P::Other}},
        {"nl", one_other, {P::One, P::Other}},
        {"pl", polish, {P::One, P::Few, P::Many}},
        {"pt", romance, {P::One, P::Many, P::Other}},
        {"ro", romanian, {P::One, P::Few, P::Other}},
        {"ru", russian, {P::One, P::Few, P::Many}},
        {"sv", one_other, {P::One, P::Other}},
        {"tr", one_other, {P::One, P::Other}},
        {"zh", only_other, {P::Other}},
    };
    for (const PluralRule& r : RULES)
        if (code == r.code) return r;
    return RULES[5];   // English
}

// ---- Bidirectional controls ----

constexpr const char* RLM = "\u200F";   // RIGHT-TO-LEFT MARK
constexpr const char* FSI = "\u2068";   // FIRST STRONG ISOLATE
constexpr const char* PDI = "\u2069";   // POP DIRECTIONAL ISOLATE

// True when every conversion of `pattern` is "%s" (or the literal "%%").
bool only_string_conversions(const char* pattern) {
    for (const char* p = pattern; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p != 's' && *p != '%') return false;
    }
    return true;
}

}  // namespace

I18n& I18n::instance() {
    // Function-local static: C++ guarantees a thread-safe one-time construction.
    static I18n inst;
    return inst;
}

I18n::I18n() { set_language("auto"); }

void I18n::set_language(const std::string& code) {
    m_setting = code.empty() ? std::string("auto") : code;
    std::string candidate = m_setting == "auto" ? detect_system_language() : m_setting;
    int index = index_of_code(candidate);
    if (index < 0) {
        candidate = "en";
        index = index_of_code(candidate);
    }
    m_code = candidate;
    m_rtl = i18n_data::LANGS[index].rtl;
    // Published last: a reader on another thread only ever sees a complete, valid index.
    m_lang_index.store(index, std::memory_order_relaxed);
}

const char* I18n::lookup(const char* key) const {
    if (key == nullptr || key[0] == '\0') return key;
    const char* const* first = i18n_data::KEYS;
    const char* const* last = i18n_data::KEYS + i18n_data::KEY_COUNT;
    const char* const* it = std::lower_bound(
        first, last, key, [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
    if (it == last || std::strcmp(*it, key) != 0) return key;
    // Relaxed suffices: the tables are constant and initialised before any thread starts, so the
    // index is the only shared datum and it is always one of the LANG_COUNT valid values.
    int lang = m_lang_index.load(std::memory_order_relaxed);
    return i18n_data::LANGS[lang].values[it - first];
}

const char* I18n::tr(const char* key) const {
    const char* text = lookup(key);
    if (text == nullptr) return text;
    // The last form of a counted text runs to the end of the string, so it can be handed out
    // without a copy.
    const char* bar = std::strrchr(text, PLURAL_SEPARATOR);
    return bar ? bar + 1 : text;
}

std::string I18n::trf(const char* key, ...) const {
    const char* pattern = tr(key);
    if (pattern == nullptr) return {};
    va_list args;
    va_start(args, key);
    std::string out = fill(pattern, args);
    va_end(args);
    return out;
}

std::string I18n::trn(const char* key, std::int64_t n, ...) const {
    const char* text = lookup(key);
    if (text == nullptr) return {};
    int forms = 1;
    for (const char* p = text; *p; ++p) forms += *p == PLURAL_SEPARATOR;
    const int lang = m_lang_index.load(std::memory_order_relaxed);
    int want = plural_form(i18n_data::LANGS[lang].code, n);
    // A key missing from the tables stands for itself, in English.
    if (forms != (int)plural_rule_of(i18n_data::LANGS[lang].code).categories.size()) {
        want = forms == 2 ? plural_form("en", n) : forms - 1;
    }
    const char* start = text;
    for (int i = 0; i < want; ++i) start = std::strchr(start, PLURAL_SEPARATOR) + 1;
    const char* end = std::strchr(start, PLURAL_SEPARATOR);
    const std::string pattern = end ? std::string(start, (std::size_t)(end - start)) : std::string(start);
    va_list args;
    va_start(args, n);
    std::string out = fill(pattern.c_str(), args);
    va_end(args);
    return out;
}

// Every conversion of a key is "%s" (the tables' invariant), so in a right-to-left language the
// text is filled here, one isolated argument per "%s". A pattern with any other conversion (a
// text that is no key) goes to vsnprintf as it stands.
std::string I18n::fill(const char* pattern, va_list args) const {
    const int lang = m_lang_index.load(std::memory_order_relaxed);
    if (i18n_data::LANGS[lang].rtl && only_string_conversions(pattern)) {
        std::string out = RLM;
        for (const char* p = pattern; *p; ++p) {
            if (*p != '%') {
                out += *p;
                continue;
            }
            ++p;
            if (*p == '%') {
                out += '%';
                continue;
            }
            const char* arg = va_arg(args, const char*);
            out += FSI;
            out += arg ? arg : "(null)";
            out += PDI;
        }
        return out;
    }
    va_list measure;
    va_copy(measure, args);
    int len = std::vsnprintf(nullptr, 0, pattern, measure);
    va_end(measure);
    if (len < 0) return pattern;
    std::string out((std::size_t)len + 1, '\0');
    std::vsnprintf(out.data(), out.size(), pattern, args);
    out.resize((std::size_t)len);
    return out;
}

int I18n::plural_form(const std::string& code, std::int64_t n) {
    const PluralRule& rule = plural_rule_of(code);
    // Counts are never negative; should one be, it takes the last form, the most general one.
    if (n < 0) return (int)rule.categories.size() - 1;
    const Plural category = rule.category((std::uint64_t)n);
    for (std::size_t i = 0; i < rule.categories.size(); ++i)
        if (rule.categories[i] == category) return (int)i;
    return (int)rule.categories.size() - 1;
}

std::vector<std::string> I18n::plural_categories(const std::string& code) {
    static const char* const NAMES[] = {"zero", "one", "two", "few", "many", "other"};
    std::vector<std::string> out;
    for (Plural p : plural_rule_of(code).categories) out.emplace_back(NAMES[(int)p]);
    return out;
}

std::string I18n::bidi_isolate(const std::string& text) const {
    if (!i18n_data::LANGS[m_lang_index.load(std::memory_order_relaxed)].rtl) return text;
    return FSI + text + PDI;
}

std::string I18n::bidi_sentence(const std::string& text) const {
    if (!i18n_data::LANGS[m_lang_index.load(std::memory_order_relaxed)].rtl) return text;
    return RLM + text;
}

I18n::NumberFormat I18n::number_format() const {
    for (const auto& c : NUMBER_CONVENTIONS)
        if (m_code == c.code) return {c.decimal, c.group};
    return {".", ","};
}

const char* I18n::date_format() const {
    for (const auto& c : DATE_CONVENTIONS)
        if (m_code == c.code) return c.pattern;
    return "%m/%d/%y";
}

std::vector<LanguageInfo> I18n::available() const {
    std::vector<LanguageInfo> out;
    out.reserve(i18n_data::LANG_COUNT);
    for (const auto& e : i18n_data::LANGS) out.push_back({e.code, e.native_name, e.rtl});
    return out;
}

std::string I18n::detect_system_language() {
    // GLib orders the names by LANGUAGE, LC_ALL, LC_MESSAGES and LANG, each followed by its
    // less specific variants, and ends the list with "C".
    const gchar* const* names = g_get_language_names();
    for (; names != nullptr && *names != nullptr; ++names) {
        std::string name = *names;
        if (name.empty() || name == "C") continue;
        std::size_t cut = name.find('.');
        if (cut != std::string::npos) name.resize(cut);
        cut = name.find('@');
        if (cut != std::string::npos) name.resize(cut);
        if (is_supported(name)) return name;
        cut = name.find('_');
        if (cut != std::string::npos) {
            name.resize(cut);
            if (is_supported(name)) return name;
        }
    }
    return "en";
}

const char* tr(const char* key) { return I18n::instance().tr(key); }
