// Checks the compiled-in translation tables as data: shape, printf conversions, plural forms,
// menu mnemonics, line breaks, emoji prefixes, scripts, that nothing is left in English by
// accident, and that every key the sources hand to tr, trf or trn is in the tables. Besides the
// i18n_data symbols only the plural categories of the lookup class are used; the lookup itself
// has its own tests.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n.h"
#include "i18n_data.h"

namespace {

using i18n_data::KEY_COUNT;
using i18n_data::KEYS;
using i18n_data::LANG_COUNT;
using i18n_data::LANGS;

// The one list of texts that a translated language deliberately keeps exactly as the English key.
// Every other text of every language other than English must differ from its key, so a text that
// was simply never translated fails the tests. docs/translations.md mirrors this table.
// A language code of "*" means every language except English.
struct KeptEnglish {
    const char* lang;
    const char* key;
    const char* reason;
};

constexpr KeptEnglish KEPT_ENGLISH[] = {
    {"*", "Kelvora", "product name, never translated"},
    {"da", "Navigation", "the Danish word is the same"},
    {"de", "Navigation", "the German word is the same"},
    {"fr", "Navigation", "the French word is the same"},

    {"cs", "s", "SI symbol for seconds, written so in Czech"},
    {"da", "s", "SI symbol for seconds, written so in Danish"},
    {"de", "s", "SI symbol for seconds, written so in German"},
    {"es", "s", "SI symbol for seconds, written so in Spanish"},
    {"fi", "s", "SI symbol for seconds, written so in Finnish"},
    {"fr", "s", "SI symbol for seconds, written so in French"},
    {"it", "s", "SI symbol for seconds, written so in Italian"},
    {"nl", "s", "SI symbol for seconds, written so in Dutch"},
    {"pl", "s", "SI symbol for seconds, written so in Polish"},
    {"pt", "s", "SI symbol for seconds, written so in Portuguese"},
    {"ro", "s", "SI symbol for seconds, written so in Romanian"},
    {"sv", "s", "SI symbol for seconds, written so in Swedish"},

    {"de", "%s in %s", "the German preposition is the same"},
    {"it", "%s in %s", "the Italian preposition is the same"},
    {"nl", "%s in %s", "the Dutch preposition is the same"},
    {"nl", "Recent", "the Dutch word is spelled the same"},

    {"cs", "Video", "the Czech word is spelled the same"},
    {"da", "Video", "the Danish word is spelled the same"},
    {"de", "Video", "the German word is spelled the same"},
    {"fi", "Video", "the Finnish word is spelled the same"},
    {"it", "Video", "the Italian word is spelled the same"},
    {"nl", "Video", "the Dutch word is spelled the same"},
    {"ro", "Video", "the Romanian word is spelled the same"},
    {"sv", "Video", "the Swedish word is spelled the same"},
    {"tr", "Video", "the Turkish word is spelled the same"},

    {"es", "1 KB = 1024 bytes", "a figure with the Spanish word for bytes"},
    {"es", "1 kB = 1000 bytes", "a figure with the Spanish word for bytes"},
    {"nl", "1 KB = 1024 bytes", "a figure with the Dutch word for bytes"},
    {"nl", "1 kB = 1000 bytes", "a figure with the Dutch word for bytes"},
    {"pt", "1 KB = 1024 bytes", "a figure with the Portuguese word for bytes"},
    {"pt", "1 kB = 1000 bytes", "a figure with the Portuguese word for bytes"},

    {"de", "Details", "the German word is spelled the same"},
    {"nl", "Details", "the Dutch word is spelled the same"},
    {"fr", "Permissions", "the French word is spelled the same"},
    {"fr", "Extension", "the French word is spelled the same"},

    {"de", "Audio", "the German word is spelled the same"},
    {"fr", "Audio", "the French word is spelled the same"},
    {"it", "Audio", "the Italian word is spelled the same"},

    {"da", "System", "the Danish word is spelled the same"},
    {"de", "System", "the German word is spelled the same"},
    {"pl", "System", "the Polish word is spelled the same"},
    {"sv", "System", "the Swedish word is spelled the same"},

    {"da", "Type", "the Danish word is spelled the same"},
    {"fr", "Type", "the French word is spelled the same"},
    {"de", "Name", "the German word is spelled the same"},

    {"fr", "Applications", "the French word is spelled the same"},
    {"fr", "Archives", "the French word is spelled the same"},
    {"fr", "Documents", "the French word is spelled the same (the desktop's folder name)"},
    {"fr", "Images", "the French word is spelled the same (the desktop's folder name)"},

    {"it", "&File", "Italian desktops name this menu \"File\", with the same mnemonic"},
    {"it", "File", "Italian uses the loanword \"file\""},
    {"it", "file", "Italian uses the loanword \"file\"; the kind of an item as a screen reader says it"},

    {"nl", "&Help", "Dutch desktops name this menu \"Help\", with the same mnemonic"},
    {"nl", "Disclaimer", "the usual Dutch term for a legal disclaimer"},
};

// The five keys that label GTK menu items and therefore carry a mnemonic marker.
constexpr const char* MENU_KEYS[] = {"&File", "&Help", "&Tools", "&View", "E&xit"};

bool is_menu_key(const char* key) {
    for (const char* m : MENU_KEYS)
        if (std::strcmp(m, key) == 0) return true;
    return false;
}

int key_index(const char* key) {
    for (int i = 0; i < KEY_COUNT; ++i)
        if (std::strcmp(KEYS[i], key) == 0) return i;
    return -1;
}

int lang_index(const char* code) {
    for (int i = 0; i < LANG_COUNT; ++i)
        if (std::strcmp(LANGS[i].code, code) == 0) return i;
    return -1;
}

bool kept_in_english(const char* lang, const char* key) {
    for (const KeptEnglish& k : KEPT_ENGLISH) {
        if (std::strcmp(k.key, key) != 0) continue;
        if (std::strcmp(k.lang, "*") == 0 || std::strcmp(k.lang, lang) == 0) return true;
    }
    return false;
}

// The printf conversions of a text, in order, each as written ("%s", "%-5.2f"); "%%" is a literal
// and yields nothing. A "%" that does not start a complete directive yields "<invalid>", so a stray
// percent sign in a translation never matches a key.
std::vector<std::string> conversions(std::string_view s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') continue;
        size_t j = i + 1;
        auto any_of = [&](const char* set) { return j < s.size() && std::strchr(set, s[j]) != nullptr; };
        while (any_of("-+ #0")) ++j;
        while (any_of("0123456789*")) ++j;
        if (any_of(".")) {
            ++j;
            while (any_of("0123456789*")) ++j;
        }
        while (any_of("hljztL")) ++j;
        if (!any_of("diouxXeEfFgGaAcspn%")) {
            out.emplace_back("<invalid>");
            i = j - 1;
            continue;
        }
        std::string directive(s.substr(i, j + 1 - i));
        if (directive != "%%") out.push_back(std::move(directive));
        i = j;
    }
    return out;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. Returns the code points,
// or false when the text is malformed.
bool decode_utf8(std::string_view s, std::vector<char32_t>* cps) {
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t cp = 0;
        if (b < 0x80) { len = 1; cp = b; }
        else if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; }
        else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; }
        else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; }
        else return false;
        if (i + static_cast<size_t>(len) > s.size()) return false;
        for (int k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t MIN_FOR_LEN[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < MIN_FOR_LEN[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        cps->push_back(cp);
        i += static_cast<size_t>(len);
    }
    return true;
}

// The forms of a counted text ("%s file|%s files"); a text that is not counted is its one form.
std::vector<std::string_view> forms_of(std::string_view s) {
    std::vector<std::string_view> out;
    for (size_t start = 0;;) {
        const size_t bar = s.find('|', start);
        out.push_back(s.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) return out;
        start = bar + 1;
    }
}

bool is_counted(const char* key) { return std::strchr(key, '|') != nullptr; }

size_t count_of(std::string_view s, std::string_view what) {
    size_t n = 0;
    for (size_t p = s.find(what); p != std::string_view::npos; p = s.find(what, p + what.size())) ++n;
    return n;
}

// ---- the conversion parser itself ----

TEST(I18nDataParser, FindsConversionsInOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no conversions", {}},
        {"%s used · %s free of %s", {"%s", "%s", "%s"}},
        {"100%% done", {}},
        {"%-5.2f and %ld and %*d", {"%-5.2f", "%ld", "%*d"}},
        {"„%s“ (%s)", {"%s", "%s"}},
        {"50 % off", {"% o"}},  // a space-flagged %o: a stray "%" never passes for "%s"
        {"ends with %", {"<invalid>"}},
        {"%q", {"<invalid>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(conversions(c.text), c.expected);
    }
}

// ---- keys and the language list ----

TEST(I18nDataKeys, StrictlySortedByStrcmp) {
    for (int i = 0; i < KEY_COUNT; ++i) {
        ASSERT_NE(KEYS[i], nullptr) << i;
        ASSERT_STRNE(KEYS[i], "") << i;
        if (i > 0) {
            EXPECT_LT(std::strcmp(KEYS[i - 1], KEYS[i]), 0) << "\"" << KEYS[i - 1] << "\" / \"" << KEYS[i] << "\"";
        }
    }
}

TEST(I18nDataKeys, ConversionsAreOnlyPlainStrings) {
    int with_conversions = 0;
    for (int i = 0; i < KEY_COUNT; ++i) {
        auto c = conversions(KEYS[i]);
        for (const std::string& d : c) EXPECT_EQ(d, "%s") << KEYS[i];
        if (!c.empty()) ++with_conversions;
    }
    EXPECT_GE(with_conversions, 24);
}

TEST(I18nDataKeys, EnglishTableIsTheKeys) {
    for (int i = 0; i < KEY_COUNT; ++i) EXPECT_STREQ(i18n_data::VALUES_en[i], KEYS[i]) << i;
}

TEST(I18nDataLangs, TwentyTwoLanguagesInOrder) {
    struct Expected {
        const char* code;
        const char* const* values;
        bool rtl;
    };
    const Expected expected[LANG_COUNT] = {
        {"ar", i18n_data::VALUES_ar, true},  {"cs", i18n_data::VALUES_cs, false},
        {"da", i18n_data::VALUES_da, false}, {"de", i18n_data::VALUES_de, false},
        {"el", i18n_data::VALUES_el, false}, {"en", i18n_data::VALUES_en, false},
        {"es", i18n_data::VALUES_es, false}, {"fi", i18n_data::VALUES_fi, false},
        {"fr", i18n_data::VALUES_fr, false}, {"he", i18n_data::VALUES_he, true},
        {"hu", i18n_data::VALUES_hu, false}, {"it", i18n_data::VALUES_it, false},
        {"ja", i18n_data::VALUES_ja, false}, {"ko", i18n_data::VALUES_ko, false},
        {"nl", i18n_data::VALUES_nl, false}, {"pl", i18n_data::VALUES_pl, false},
        {"pt", i18n_data::VALUES_pt, false}, {"ro", i18n_data::VALUES_ro, false},
        {"ru", i18n_data::VALUES_ru, false}, {"sv", i18n_data::VALUES_sv, false},
        {"tr", i18n_data::VALUES_tr, false}, {"zh", i18n_data::VALUES_zh, false},
    };
    std::set<const void*> tables;
    for (int i = 0; i < LANG_COUNT; ++i) {
        SCOPED_TRACE(expected[i].code);
        EXPECT_STREQ(LANGS[i].code, expected[i].code);
        EXPECT_EQ(LANGS[i].values, expected[i].values);
        EXPECT_EQ(LANGS[i].rtl, expected[i].rtl);
        ASSERT_NE(LANGS[i].native_name, nullptr);
        EXPECT_STRNE(LANGS[i].native_name, "");
        tables.insert(LANGS[i].values);
    }
    EXPECT_EQ(tables.size(), static_cast<size_t>(LANG_COUNT)) << "two languages share one table";
}

// ---- the list of texts kept in English ----

TEST(I18nDataKeptEnglish, EveryRowNamesARealKeyAndLanguage) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const KeptEnglish& k : KEPT_ENGLISH) {
        SCOPED_TRACE(std::string(k.lang) + " / " + k.key);
        EXPECT_GE(key_index(k.key), 0) << "not a key";
        if (std::strcmp(k.lang, "*") != 0) {
            EXPECT_GE(lang_index(k.lang), 0) << "not a language";
            EXPECT_STRNE(k.lang, "en");
        }
        EXPECT_GT(std::strlen(k.reason), 0u);
        EXPECT_TRUE(seen.insert({k.lang, k.key}).second) << "listed twice";
    }
}

TEST(I18nDataKeptEnglish, EveryRowIsReallyKeptInEnglish) {
    // A stale row would hide nothing today but let a later untranslated text slip through.
    for (const KeptEnglish& k : KEPT_ENGLISH) {
        int ki = key_index(k.key);
        ASSERT_GE(ki, 0) << k.key;
        for (int li = 0; li < LANG_COUNT; ++li) {
            const char* code = LANGS[li].code;
            if (std::strcmp(code, "en") == 0) continue;
            if (std::strcmp(k.lang, "*") != 0 && std::strcmp(k.lang, code) != 0) continue;
            EXPECT_STREQ(LANGS[li].values[ki], k.key) << code << " is listed as keeping \"" << k.key << "\"";
        }
    }
}

// ---- every table, one instance per language ----

class I18nDataTable : public ::testing::TestWithParam<int> {
protected:
    const i18n_data::LangEntry& lang() const { return LANGS[GetParam()]; }
    bool is_english() const { return std::strcmp(lang().code, "en") == 0; }
};

TEST_P(I18nDataTable, EveryEntryPresentAndValidUtf8) {
    for (int i = 0; i < KEY_COUNT; ++i) {
        const char* v = lang().values[i];
        ASSERT_NE(v, nullptr) << "entry " << i << " (" << KEYS[i] << ")";
        EXPECT_STRNE(v, "") << "entry " << i << " (" << KEYS[i] << ")";
        std::vector<char32_t> cps;
        EXPECT_TRUE(decode_utf8(v, &cps)) << "entry " << i << " is not UTF-8";
        for (std::string_view form : forms_of(v)) {
            ASSERT_FALSE(form.empty()) << "an empty form in entry " << i << " (" << v << ")";
            EXPECT_NE(form.front(), ' ') << "leading space in entry " << i << " (" << v << ")";
            EXPECT_NE(form.back(), ' ') << "trailing space in entry " << i << " (" << v << ")";
        }
    }
}

// Every form of a text has the conversions of the key's forms, which all have the same: trn fills
// whichever form the number selects with the same arguments.
TEST_P(I18nDataTable, SameConversionsAsTheKey) {
    for (int i = 0; i < KEY_COUNT; ++i) {
        SCOPED_TRACE(std::string("key \"") + KEYS[i] + "\" / text \"" + lang().values[i] + "\"");
        const std::vector<std::string> want = conversions(forms_of(KEYS[i])[0]);
        for (std::string_view key_form : forms_of(KEYS[i])) EXPECT_EQ(conversions(key_form), want);
        for (std::string_view form : forms_of(lang().values[i])) EXPECT_EQ(conversions(form), want);
    }
}

// A counted text has one form per plural category of its language, in the language's order; a
// text whose key is not counted has no forms. The English key itself holds "one" and "other".
TEST_P(I18nDataTable, CountedTextsHaveTheLanguagesPluralForms) {
    const std::vector<std::string> categories = I18n::plural_categories(lang().code);
    ASSERT_FALSE(categories.empty());
    int counted = 0;
    for (int i = 0; i < KEY_COUNT; ++i) {
        SCOPED_TRACE(std::string("key \"") + KEYS[i] + "\" / text \"" + lang().values[i] + "\"");
        if (!is_counted(KEYS[i])) {
            EXPECT_EQ(forms_of(lang().values[i]).size(), 1u) << "forms for a key that is not counted";
            continue;
        }
        ++counted;
        EXPECT_EQ(forms_of(KEYS[i]).size(), 2u) << "the English forms are one and other";
        EXPECT_EQ(forms_of(lang().values[i]).size(), categories.size());
    }
    EXPECT_GE(counted, 11);
}

TEST_P(I18nDataTable, MnemonicsOnlyInMenuLabels) {
    for (int i = 0; i < KEY_COUNT; ++i) {
        std::string_view v = lang().values[i];
        SCOPED_TRACE(std::string(KEYS[i]) + " -> " + std::string(v));
        if (!is_menu_key(KEYS[i])) {
            EXPECT_EQ(count_of(v, "&"), count_of(KEYS[i], "&"));
            continue;
        }
        ASSERT_EQ(count_of(v, "&"), 1u);
        size_t p = v.find('&');
        ASSERT_LT(p + 1, v.size()) << "mnemonic marker at the end";
        auto next = static_cast<unsigned char>(v[p + 1]);
        // A letter follows: an ASCII letter or digit, or the lead byte of a non-ASCII letter.
        EXPECT_TRUE((next < 0x80 && std::isalnum(next)) || next >= 0xC0) << "marker not before a letter";
        // The "(&F)" suffix form keeps its parentheses around one ASCII letter.
        if (p > 0 && v[p - 1] == '(') {
            ASSERT_GE(v.size(), p + 3);
            EXPECT_EQ(v[p + 2], ')');
            EXPECT_EQ(p + 3, v.size()) << "the suffix form ends the label";
        }
    }
}

TEST_P(I18nDataTable, LineBreaksAndEmojiPrefixesKept) {
    for (int i = 0; i < KEY_COUNT; ++i) {
        std::string_view k = KEYS[i];
        std::string_view v = lang().values[i];
        SCOPED_TRACE(std::string(k));
        EXPECT_EQ(count_of(v, "\n"), count_of(k, "\n"));
        for (std::string_view prefix : {std::string_view("📦 "), std::string_view("🗑 ")}) {
            if (k.substr(0, prefix.size()) == prefix) {
                EXPECT_EQ(v.substr(0, prefix.size()), prefix);
            }
        }
    }
}

std::string language_name(const ::testing::TestParamInfo<int>& param) {
    return LANGS[param.param].code;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, I18nDataTable, ::testing::Range(0, LANG_COUNT), language_name);

// ---- the 21 translated tables ----

std::vector<int> translated_languages() {
    std::vector<int> out;
    for (int i = 0; i < LANG_COUNT; ++i)
        if (std::strcmp(LANGS[i].code, "en") != 0) out.push_back(i);
    return out;
}

class I18nDataTranslation : public ::testing::TestWithParam<int> {
protected:
    const i18n_data::LangEntry& lang() const { return LANGS[GetParam()]; }
};

TEST_P(I18nDataTranslation, DiffersFromEnglishOutsideTheKeptList) {
    for (int i = 0; i < KEY_COUNT; ++i) {
        if (std::strcmp(lang().values[i], KEYS[i]) != 0) continue;
        EXPECT_TRUE(kept_in_english(lang().code, KEYS[i]))
            << lang().code << ": \"" << KEYS[i] << "\" is still in English and not in KEPT_ENGLISH";
    }
}

INSTANTIATE_TEST_SUITE_P(TranslatedLanguages, I18nDataTranslation, ::testing::ValuesIn(translated_languages()),
                         language_name);

// ---- languages with their own script ----

// Every translated text contains at least one letter of the language's script, so a text left in
// Latin letters (or transliterated) is caught even where it differs from the key.
struct Script {
    const char* code;
    std::vector<std::pair<char32_t, char32_t>> ranges;
};

const Script SCRIPTS[] = {
    {"ar", {{0x0600, 0x06FF}}},
    {"he", {{0x0590, 0x05FF}}},
    {"el", {{0x0370, 0x03FF}, {0x1F00, 0x1FFF}}},
    {"ru", {{0x0400, 0x04FF}}},
    {"ja", {{0x3040, 0x30FF}, {0x4E00, 0x9FFF}}},
    {"ko", {{0xAC00, 0xD7AF}}},
    {"zh", {{0x4E00, 0x9FFF}}},
};

class I18nDataScript : public ::testing::TestWithParam<Script> {};

TEST_P(I18nDataScript, EveryTextUsesTheScript) {
    const Script& script = GetParam();
    int li = lang_index(script.code);
    ASSERT_GE(li, 0);
    const char* const* values = LANGS[li].values;
    for (int i = 0; i < KEY_COUNT; ++i) {
        if (kept_in_english(script.code, KEYS[i])) continue;
        std::vector<char32_t> cps;
        ASSERT_TRUE(decode_utf8(values[i], &cps));
        bool found = false;
        for (char32_t cp : cps)
            for (auto [lo, hi] : script.ranges) found = found || (cp >= lo && cp <= hi);
        EXPECT_TRUE(found) << script.code << " entry " << i << " \"" << values[i] << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(OwnScripts, I18nDataScript, ::testing::ValuesIn(SCRIPTS),
                         [](const ::testing::TestParamInfo<Script>& param) { return std::string(param.param.code); });

// ---- the keys the sources use ----

// Appends the UTF-8 form of `cp`.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += (char)cp;
    } else if (cp < 0x800) {
        out += (char)(0xC0 | (cp >> 6));
        out += (char)(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += (char)(0xE0 | (cp >> 12));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    } else {
        out += (char)(0xF0 | (cp >> 18));
        out += (char)(0x80 | ((cp >> 12) & 0x3F));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    }
}

// Reads the string literal that starts at `s[i]` (a '"'), and any literals that directly follow
// it (C++ joins them), decoding the escapes the sources use. `i` ends after the last one.
std::string read_literals(const std::string& s, size_t& i) {
    std::string out;
    while (i < s.size() && s[i] == '"') {
        for (++i; i < s.size() && s[i] != '"'; ++i) {
            if (s[i] != '\\') {
                out += s[i];
                continue;
            }
            const char e = s[++i];
            if (e == 'n') out += '\n';
            else if (e == 't') out += '\t';
            else if (e == 'u' || e == 'U') {
                const int digits = e == 'u' ? 4 : 8;
                append_utf8(out, (char32_t)std::stoul(s.substr(i + 1, (size_t)digits), nullptr, 16));
                i += (size_t)digits;
            } else if (e == 'x') {
                size_t end = i + 1;
                while (end < s.size() && std::isxdigit((unsigned char)s[end])) ++end;
                out += (char)std::stoul(s.substr(i + 1, end - i - 1), nullptr, 16);
                i = end - 1;
            } else {
                out += e;   // \" \\ \'
            }
        }
        ++i;   // the closing quote
        while (i < s.size() && std::isspace((unsigned char)s[i])) ++i;
    }
    return out;
}

// The literal first arguments of tr(, trf( and trn( calls in one source text.
std::vector<std::string> literal_keys(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 2, "tr") != 0) continue;
        if (i > 0 && (std::isalnum((unsigned char)s[i - 1]) || s[i - 1] == '_')) continue;
        size_t j = i + 2;
        if (j < s.size() && (s[j] == 'f' || s[j] == 'n')) ++j;
        if (j >= s.size() || s[j] != '(') continue;
        ++j;
        while (j < s.size() && std::isspace((unsigned char)s[j])) ++j;
        if (j < s.size() && s[j] == '"') out.push_back(read_literals(s, j));
    }
    return out;
}

TEST(I18nDataSources, LiteralParserReadsJoinedLiteralsAndEscapes) {
    const std::string code = R"(x = tr("Map"); y = i18n.trf("Moved %s to Trash \u2014 space freed.", a);
        z = I18n::instance().trn("%s file|%s files", n, c); w = tr(key); v = str("no");
        u = tr("This software " "is \"ok\"\n");)";
    EXPECT_EQ(literal_keys(code),
              (std::vector<std::string>{"Map", "Moved %s to Trash \u2014 space freed.", "%s file|%s files",
                                        "This software is \"ok\"\n"}));
}

// A key that is not in the tables shows in English in every language, and nothing else notices:
// this catches a key reworded in one place (or dropped from the tables by another change) but not
// in the other.
TEST(I18nDataSources, EveryLiteralKeyOfTheSourcesIsInTheTables) {
    const std::filesystem::path src = std::filesystem::path(KELVORA_TEST_SOURCE_DIR) / ".." / "src";
    ASSERT_TRUE(std::filesystem::is_directory(src)) << src;
    int files = 0, keys = 0;
    for (const auto& entry : std::filesystem::directory_iterator(src)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".cpp" || name == "i18n_data.cpp") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ++files;
        for (const std::string& key : literal_keys(text.str())) {
            ++keys;
            EXPECT_GE(key_index(key.c_str()), 0) << name << ": \"" << key << "\" is not a key of the tables";
        }
    }
    EXPECT_GT(files, 20);
    EXPECT_GT(keys, 80);
}

}  // namespace
