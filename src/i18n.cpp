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

const char* I18n::tr(const char* key) const {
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

std::string I18n::trf(const char* key, ...) const {
    const char* pattern = tr(key);
    if (pattern == nullptr) return {};
    va_list args;
    va_start(args, key);
    va_list measure;
    va_copy(measure, args);
    int len = std::vsnprintf(nullptr, 0, pattern, measure);
    va_end(measure);
    if (len < 0) {
        va_end(args);
        return pattern;
    }
    std::string out((std::size_t)len + 1, '\0');
    std::vsnprintf(out.data(), out.size(), pattern, args);
    va_end(args);
    out.resize((std::size_t)len);
    return out;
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
