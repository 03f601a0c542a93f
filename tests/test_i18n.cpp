// Translation tables, key lookup, language choice and detection of the desktop language.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "i18n.h"
#include "i18n_data.h"
#include "test_env.h"

namespace {

using i18n_data::KEY_COUNT;
using i18n_data::KEYS;
using i18n_data::LANG_COUNT;
using i18n_data::LANGS;

int key_index(const char* key) {
    for (int i = 0; i < KEY_COUNT; ++i)
        if (std::strcmp(KEYS[i], key) == 0) return i;
    return -1;
}

int lang_index(const std::string& code) {
    for (int i = 0; i < LANG_COUNT; ++i)
        if (code == LANGS[i].code) return i;
    return -1;
}

// The printf conversions of a text in order ("%%" included), the part a translation must keep.
std::vector<std::string> conversions(const char* text) {
    std::vector<std::string> out;
    for (const char* p = text; *p; ++p) {
        if (*p != '%') continue;
        const char* start = p++;
        while (*p && std::strchr("#0- +'123456789.*hlLqjzt", *p)) ++p;
        if (!*p) {
            out.emplace_back(start);   // a dangling '%' is recorded as it stands
            break;
        }
        out.emplace_back(start, (std::size_t)(p - start + 1));
    }
    return out;
}

// Every test starts from English and leaves English behind; the singleton is process-wide.
class I18nTest : public ::testing::Test {
protected:
    void SetUp() override { I18n::instance().set_language("en"); }
    void TearDown() override { I18n::instance().set_language("en"); }
};

}  // namespace

TEST(I18nTablesTest, KeysAreStrictlyByteSortedWithoutDuplicates) {
    // The tables only grow: the 160 keys the program started with are never dropped, except the
    // pairs such as "1 file" / "%s files" that became one counted key ("%s file|%s files").
    EXPECT_GE(KEY_COUNT, 160);
    // Every language's array has KEY_COUNT texts: the tables' own static_asserts hold them to KEYS.
    for (int i = 0; i < KEY_COUNT; ++i) {
        ASSERT_NE(KEYS[i], nullptr) << i;
        EXPECT_NE(KEYS[i][0], '\0') << i;
    }
    for (int i = 1; i < KEY_COUNT; ++i)
        EXPECT_LT(std::strcmp(KEYS[i - 1], KEYS[i]), 0)
            << "keys " << i - 1 << " and " << i << ": '" << KEYS[i - 1] << "' / '" << KEYS[i]
            << "'";
}

TEST(I18nTablesTest, KeysCarryOnlyStringConversions) {
    int with_conversions = 0;
    for (int i = 0; i < KEY_COUNT; ++i) {
        auto conv = conversions(KEYS[i]);
        if (!conv.empty()) ++with_conversions;
        for (const auto& c : conv) EXPECT_EQ(c, "%s") << "key " << i << ": " << KEYS[i];
    }
    EXPECT_GE(with_conversions, 24);
}

TEST(I18nTablesTest, LanguagesMatchTheirCodesNamesAndDirections) {
    struct Lang {
        const char* code;
        const char* native_name;
        bool rtl;
    };
    const Lang want[] = {
        {"ar", "العربية", true},   {"cs", "Čeština", false},  {"da", "Dansk", false},
        {"de", "Deutsch", false},  {"el", "Ελληνικά", false}, {"en", "English", false},
        {"es", "Español", false},  {"fi", "Suomi", false},    {"fr", "Français", false},
        {"he", "עברית", true},     {"hu", "Magyar", false},   {"it", "Italiano", false},
        {"ja", "日本語", false},   {"ko", "한국어", false},   {"nl", "Nederlands", false},
        {"pl", "Polski", false},   {"pt", "Português", false}, {"ro", "Română", false},
        {"ru", "Русский", false},  {"sv", "Svenska", false},  {"tr", "Türkçe", false},
        {"zh", "中文", false},
    };
    ASSERT_EQ(LANG_COUNT, 22);
    ASSERT_EQ(sizeof(LANGS) / sizeof(LANGS[0]), 22u);
    ASSERT_EQ(sizeof(want) / sizeof(want[0]), 22u);
    for (int i = 0; i < LANG_COUNT; ++i) {
        EXPECT_STREQ(LANGS[i].code, want[i].code) << i;
        EXPECT_STREQ(LANGS[i].native_name, want[i].native_name) << i;
        EXPECT_EQ(LANGS[i].rtl, want[i].rtl) << want[i].code;
        EXPECT_NE(LANGS[i].values, nullptr) << want[i].code;
    }
    // Each language has its own array; English is the keys themselves.
    std::set<const char* const*> arrays;
    for (const auto& e : LANGS) arrays.insert(e.values);
    EXPECT_EQ(arrays.size(), 22u);
    EXPECT_EQ(LANGS[lang_index("en")].values, i18n_data::VALUES_en);
    EXPECT_EQ(LANGS[lang_index("de")].values, i18n_data::VALUES_de);
    for (int i = 0; i < KEY_COUNT; ++i) EXPECT_STREQ(i18n_data::VALUES_en[i], KEYS[i]) << i;
}

TEST(I18nTablesTest, EveryTextIsPresentAndKeepsTheConversionsOfItsKey) {
    // trf hands the translated text to vsnprintf with the key's arguments: a text with other
    // conversions than its key would read arguments that were never passed.
    for (const auto& lang : LANGS) {
        for (int i = 0; i < KEY_COUNT; ++i) {
            const char* text = lang.values[i];
            ASSERT_NE(text, nullptr) << lang.code << " " << i;
            EXPECT_NE(text[0], '\0') << lang.code << " " << i << ": " << KEYS[i];
            // A counted text: each of its forms against the key's first form.
            const std::string key = KEYS[i];
            const std::vector<std::string> want = conversions(key.substr(0, key.find('|')).c_str());
            std::string all = text;
            for (std::size_t start = 0; start <= all.size();) {
                const std::size_t bar = std::min(all.find('|', start), all.size());
                EXPECT_EQ(conversions(all.substr(start, bar - start).c_str()), want)
                    << lang.code << " " << i << ": '" << KEYS[i] << "' -> '" << text << "'";
                start = bar + 1;
            }
        }
    }
}

TEST_F(I18nTest, TextThatIsNoKeyIsReturnedAsItIs) {
    const char* file_name = "holiday-photos-2023.tar";
    EXPECT_EQ(tr(file_name), file_name);
    const char* empty = "";
    EXPECT_EQ(tr(empty), empty);
    EXPECT_EQ(I18n::instance().tr(nullptr), nullptr);
    const char* near_key = "Map ";   // differs from a key by one byte
    EXPECT_EQ(tr(near_key), near_key);
    const char* before_all = "\x01";
    EXPECT_EQ(tr(before_all), before_all);
    const char* after_all = "\xFF\xFF";
    EXPECT_EQ(tr(after_all), after_all);
    I18n::instance().set_language("de");
    EXPECT_EQ(tr(file_name), file_name);
}

TEST_F(I18nTest, LookupGoesThroughTheCurrentLanguagesTable) {
    const int map = key_index("Map");
    ASSERT_GE(map, 0);
    I18n::instance().set_language("de");
    EXPECT_EQ(tr("Map"), i18n_data::VALUES_de[map]);
    EXPECT_EQ(tr(std::string("Map")), i18n_data::VALUES_de[map]);   // a key in another buffer
    I18n::instance().set_language("en");
    EXPECT_STREQ(tr("Map"), "Map");

    // Every key in every language resolves to the text at the key's index (for a counted key,
    // to that text's last form, the tail of the same string).
    for (int l = 0; l < LANG_COUNT; ++l) {
        I18n::instance().set_language(LANGS[l].code);
        for (int i = 0; i < KEY_COUNT; ++i) {
            std::string copy = KEYS[i];   // not the table's own pointer
            const char* text = LANGS[l].values[i];
            const char* last = std::strrchr(text, '|');
            EXPECT_EQ(tr(copy.c_str()), last ? last + 1 : text) << LANGS[l].code << " " << KEYS[i];
        }
    }
}

TEST_F(I18nTest, SetLanguageChoosesCodeDirectionAndSetting) {
    struct Case {
        std::string code;
        std::string setting;
        std::string effective;
        bool rtl;
    };
    const Case cases[] = {
        {"de", "de", "de", false},
        {"ar", "ar", "ar", true},
        {"he", "he", "he", true},
        {"zh", "zh", "zh", false},
        {"xx", "xx", "en", false},        // unknown: kept as the setting, English shown
        {"DE", "DE", "en", false},        // codes compare exactly
        {"pt_BR", "pt_BR", "en", false},  // a setting is a code, not a locale name
        {"en", "en", "en", false},
    };
    I18n& i = I18n::instance();
    for (const auto& c : cases) {
        i.set_language("ar");   // start from a different state each time
        i.set_language(c.code);
        EXPECT_EQ(i.language(), c.setting) << c.code;
        EXPECT_EQ(i.effective_language(), c.effective) << c.code;
        EXPECT_EQ(i.is_rtl(), c.rtl) << c.code;
    }
    i.set_language("xx");
    EXPECT_STREQ(tr("Map"), "Map");
}

TEST_F(I18nTest, EmptyCodeAndAutoFollowTheDesktop) {
    I18n& i = I18n::instance();
    const std::string detected = I18n::detect_system_language();
    EXPECT_GE(lang_index(detected), 0) << detected;
    i.set_language("");
    EXPECT_EQ(i.language(), "auto");
    EXPECT_EQ(i.effective_language(), detected);
    i.set_language("de");
    i.set_language("auto");
    EXPECT_EQ(i.language(), "auto");
    EXPECT_EQ(i.effective_language(), detected);
    EXPECT_EQ(i.is_rtl(), LANGS[lang_index(detected)].rtl);
}

TEST_F(I18nTest, TrfFormatsTheTranslatedText) {
    I18n& i = I18n::instance();
    EXPECT_EQ(i.trf("%s reclaimable", "12 KB"), "12 KB reclaimable");
    EXPECT_EQ(i.trf("%s used · %s free of %s", "1 GB", "2 GB", "3 GB"),
              "1 GB used · 2 GB free of 3 GB");
    EXPECT_EQ(i.trf("Kelvora"), "Kelvora");   // a key without conversions
    EXPECT_EQ(i.trf("not a key: %s/%d", "x", 7), "not a key: x/7");
    EXPECT_EQ(i.trf(""), "");
    const std::string longer(5000, 'y');   // far beyond any stack buffer
    EXPECT_EQ(i.trf("Frees up: %s", longer.c_str()), "Frees up: " + longer);

    i.set_language("de");
    const int k = key_index("%s reclaimable");
    ASSERT_GE(k, 0);
    std::string want = i18n_data::VALUES_de[k];
    want.replace(want.find("%s"), 2, "12 KB");
    EXPECT_EQ(i.trf("%s reclaimable", "12 KB"), want);
}

// The forms for whole numbers in the languages whose plurals have more than two forms or a rule
// other than English's; each expectation is a text the user reads.
TEST_F(I18nTest, CountedTextsTakeTheLanguagesPluralForm) {
    struct Case {
        const char* lang;
        std::int64_t n;
        const char* want;
    };
    const Case cases[] = {
        {"en", 1, "1 folder skipped (no access)"},
        {"en", 0, "0 folders skipped (no access)"},
        {"en", 21, "21 folders skipped (no access)"},
        {"cs", 1, "Přeskočena 1 složka (bez přístupu)"},
        {"cs", 3, "Přeskočeny 3 složky (bez přístupu)"},
        {"cs", 5, "Přeskočeno 5 složek (bez přístupu)"},
        {"cs", 22, "Přeskočeno 22 složek (bez přístupu)"},
        {"pl", 1, "Pominięto 1 katalog (brak dostępu)"},
        {"pl", 4, "Pominięto 4 katalogi (brak dostępu)"},
        {"pl", 12, "Pominięto 12 katalogów (brak dostępu)"},
        {"pl", 22, "Pominięto 22 katalogi (brak dostępu)"},
        {"pl", 25, "Pominięto 25 katalogów (brak dostępu)"},
        {"ru", 1, "Пропущена 1 папка (нет доступа)"},
        {"ru", 21, "Пропущена 21 папка (нет доступа)"},
        {"ru", 11, "Пропущено 11 папок (нет доступа)"},
        {"ru", 3, "Пропущены 3 папки (нет доступа)"},
        {"ru", 14, "Пропущено 14 папок (нет доступа)"},
        {"ro", 1, "1 dosar omis (fără acces)"},
        {"ro", 2, "2 dosare omise (fără acces)"},
        {"ro", 20, "20 de dosare omise (fără acces)"},
        {"ro", 101, "101 dosare omise (fără acces)"},
        {"fr", 0, "0 dossier ignoré (accès refusé)"},
        {"fr", 2, "2 dossiers ignorés (accès refusé)"},
        {"fr", 1000000, "1000000 de dossiers ignorés (accès refusé)"},
        {"ja", 1, "1 個のフォルダーをスキップしました (アクセス権なし)"},
    };
    I18n& i = I18n::instance();
    for (const Case& c : cases) {
        i.set_language(c.lang);
        const std::string number = std::to_string(c.n);
        EXPECT_EQ(i.trn("%s folder skipped (no access)|%s folders skipped (no access)", c.n, number.c_str()), c.want)
            << c.lang << " " << c.n;
    }
}

// Arabic has six forms and Hebrew three; their texts are right to left, the number isolated in it.
TEST_F(I18nTest, CountedTextsInArabicAndHebrew) {
    const std::string rlm = "\u200F", fsi = "\u2068", pdi = "\u2069";
    struct Case {
        const char* lang;
        std::int64_t n;
        const char* rest;   // the text after the isolated number
        const char* head;   // the text before it
    };
    const Case cases[] = {
        {"ar", 0, " مجلد (أنظمة ملفات أخرى)", "تم تخطي "},
        {"ar", 1, " مجلد (نظام ملفات آخر)", "تم تخطي "},
        {"ar", 2, " مجلد (أنظمة ملفات أخرى)", "تم تخطي "},
        {"ar", 7, " مجلدات (أنظمة ملفات أخرى)", "تم تخطي "},
        {"ar", 103, " مجلدات (أنظمة ملفات أخرى)", "تم تخطي "},
        {"ar", 11, " مجلدًا (أنظمة ملفات أخرى)", "تم تخطي "},
        {"ar", 100, " مجلد (أنظمة ملفات أخرى)", "تم تخطي "},
        {"he", 1, " תיקייה (מערכת קבצים אחרת)", "דולגה "},
        {"he", 2, " תיקיות (מערכות קבצים אחרות)", "דולגו "},
        {"he", 10, " תיקיות (מערכות קבצים אחרות)", "דולגו "},
    };
    I18n& i = I18n::instance();
    for (const Case& c : cases) {
        i.set_language(c.lang);
        const std::string number = std::to_string(c.n);
        EXPECT_EQ(i.trn("%s folder skipped (another file system)|%s folders skipped (other file systems)", c.n,
                        number.c_str()),
                  rlm + c.head + fsi + number + pdi + c.rest)
            << c.lang << " " << c.n;
    }
}

TEST_F(I18nTest, PluralCategoriesFollowCldrForWholeNumbers) {
    struct Case {
        const char* lang;
        std::vector<std::string> categories;
        std::vector<std::pair<std::int64_t, std::string>> numbers;   // a number and its category
    };
    const Case cases[] = {
        {"en", {"one", "other"}, {{0, "other"}, {1, "one"}, {2, "other"}, {-1, "other"}}},
        {"fr", {"one", "many", "other"}, {{0, "one"}, {1, "one"}, {2, "other"}, {2000000, "many"}}},
        {"pt", {"one", "many", "other"}, {{0, "other"}, {1, "one"}, {1000000, "many"}}},
        {"cs", {"one", "few", "other"}, {{1, "one"}, {4, "few"}, {5, "other"}, {0, "other"}}},
        {"pl", {"one", "few", "many"}, {{1, "one"}, {2, "few"}, {5, "many"}, {13, "many"}, {102, "few"}, {0, "many"}}},
        {"ru", {"one", "few", "many"}, {{1, "one"}, {101, "one"}, {111, "many"}, {3, "few"}, {0, "many"}}},
        {"ro", {"one", "few", "other"}, {{0, "few"}, {19, "few"}, {20, "other"}, {119, "few"}, {120, "other"}}},
        {"he", {"one", "two", "other"}, {{1, "one"}, {2, "two"}, {20, "other"}, {0, "other"}}},
        {"ar",
         {"zero", "one", "two", "few", "many", "other"},
         {{0, "zero"}, {1, "one"}, {2, "two"}, {3, "few"}, {10, "few"}, {11, "many"}, {99, "many"}, {100, "other"},
          {102, "other"}, {110, "few"}}},
        {"ja", {"other"}, {{1, "other"}, {0, "other"}}},
        {"xx", {"one", "other"}, {{1, "one"}, {3, "other"}}},   // not one of the 22: English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        const std::vector<std::string> categories = I18n::plural_categories(c.lang);
        EXPECT_EQ(categories, c.categories);
        for (const auto& [n, category] : c.numbers) {
            const int form = I18n::plural_form(c.lang, n);
            ASSERT_GE(form, 0);
            ASSERT_LT((std::size_t)form, categories.size());
            EXPECT_EQ(categories[(std::size_t)form], category) << n;
        }
    }
}

TEST_F(I18nTest, CountedKeysOutsideTheTablesAndThroughTr) {
    I18n& i = I18n::instance();
    // tr of a counted key gives its general form, trf fills that.
    EXPECT_STREQ(tr("%s file|%s files"), "%s files");
    i.set_language("pl");
    EXPECT_STREQ(tr("%s file|%s files"), "%s plików");
    // A counted text that is not in the tables is English in every language.
    EXPECT_EQ(i.trn("%s cat|%s cats", 1, "1"), "1 cat");
    EXPECT_EQ(i.trn("%s cat|%s cats", 2, "2"), "2 cats");
    EXPECT_EQ(i.trn("%s cat|%s cats", 5, "5"), "5 cats");
    i.set_language("en");
    EXPECT_EQ(i.trn("no forms here: %s", 3, "3"), "no forms here: 3");
}

// In a right-to-left language every argument is isolated and the text starts with the mark that
// makes it right to left, whatever comes first; a text with other conversions than "%s" is left to
// vsnprintf; left-to-right languages get the plain text.
TEST_F(I18nTest, RightToLeftTextsIsolateTheirArguments) {
    I18n& i = I18n::instance();
    const std::string rlm = "\u200F", fsi = "\u2068", pdi = "\u2069";
    i.set_language("he");
    const int k = key_index("%s reclaimable");
    ASSERT_GE(k, 0);
    std::string text = i18n_data::VALUES_he[k];
    text.replace(text.find("%s"), 2, fsi + "324 KB" + pdi);
    EXPECT_EQ(i.trf("%s reclaimable", "324 KB"), rlm + text);
    EXPECT_EQ(i.trf("100%% of %s", "x"), rlm + "100% of " + fsi + "x" + pdi);
    EXPECT_EQ(i.trf("%s/%d", "x", 7), "x/7");
    EXPECT_EQ(i.bidi_isolate("a"), fsi + "a" + pdi);
    EXPECT_EQ(i.bidi_sentence("a"), rlm + "a");
    i.set_language("de");
    EXPECT_EQ(i.bidi_isolate("a"), "a");
    EXPECT_EQ(i.bidi_sentence("a"), "a");
    EXPECT_EQ(i.trf("100%% of %s", "x"), "100% of x");
}

TEST_F(I18nTest, NumberAndDateConventionsPerLanguage) {
    const std::string nnbsp = "\xE2\x80\xAF";
    struct Case {
        const char* code;
        std::string decimal;
        std::string group;
        const char* date;
    };
    const Case cases[] = {
        {"de", ",", ".", "%d.%m.%y"},   {"en", ".", ",", "%m/%d/%y"},
        {"fr", ",", nnbsp, "%d/%m/%y"}, {"es", ",", ".", "%d/%m/%y"},
        {"it", ",", ".", "%d/%m/%y"},   {"pt", ",", "", "%d/%m/%y"},
        {"nl", ",", ".", "%d-%m-%y"},   {"pl", ",", nnbsp, "%d.%m.%y"},
        {"cs", ",", nnbsp, "%d.%m.%y"}, {"hu", ",", ".", "%y-%m-%d"},
        {"ro", ",", ".", "%d.%m.%y"},   {"sv", ",", nnbsp, "%y-%m-%d"},
        {"da", ",", ".", "%d-%m-%y"},   {"fi", ",", nnbsp, "%d.%m.%y"},
        {"el", ",", ".", "%d/%m/%y"},   {"tr", ",", ".", "%d-%m-%y"},
        {"ru", ",", nnbsp, "%d.%m.%y"}, {"ja", ".", ",", "%y/%m/%d"},
        {"zh", ".", ",", "%y/%m/%d"},   {"ko", ".", ",", "%y/%m/%d"},
        {"ar", ".", ",", "%d/%m/%y"},   {"he", ".", ",", "%d/%m/%y"},
        {"xx", ".", ",", "%m/%d/%y"},   // unknown setting: English conventions
    };
    I18n& i = I18n::instance();
    for (const auto& c : cases) {
        i.set_language(c.code);
        I18n::NumberFormat nf = i.number_format();
        EXPECT_EQ(nf.decimal, c.decimal) << c.code;
        EXPECT_EQ(nf.group, c.group) << c.code;
        EXPECT_STREQ(i.date_format(), c.date) << c.code;
    }
}

TEST_F(I18nTest, AvailableListsAllLanguagesInTableOrder) {
    auto list = I18n::instance().available();
    ASSERT_EQ(list.size(), 22u);
    for (int l = 0; l < LANG_COUNT; ++l) {
        EXPECT_EQ(list[l].code, LANGS[l].code);
        EXPECT_EQ(list[l].native_name, LANGS[l].native_name);
        EXPECT_EQ(list[l].rtl, LANGS[l].rtl);
    }
    EXPECT_STREQ(I18n::instance().ui_font_family(), "sans-serif");
    EXPECT_STREQ(I18n::instance().mono_font_family(), "monospace");
}

// A reader thread (as the scan thread does for "Small files") translates while the main thread
// switches languages; every answer must be the text of that key in one of the languages.
TEST_F(I18nTest, TranslatingOnAnotherThreadWhileTheLanguageChanges) {
    std::atomic<bool> stop{false};
    std::atomic<long> lookups{0};
    std::atomic<long> wrong{0};
    std::thread reader([&] {
        long n = 0;
        while (!stop.load(std::memory_order_acquire) || n < 1000) {
            int k = (int)(n % KEY_COUNT);
            const char* got = tr(KEYS[k]);
            bool ok = false;
            for (const auto& e : LANGS) {
                const char* last = std::strrchr(e.values[k], '|');   // a counted text's last form
                ok = ok || got == (last ? last + 1 : e.values[k]);
            }
            if (!ok) wrong.fetch_add(1);
            ++n;
        }
        lookups.store(n);
    });
    for (int round = 0; round < 2000; ++round)
        I18n::instance().set_language(LANGS[round % LANG_COUNT].code);
    stop.store(true, std::memory_order_release);
    reader.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GE(lookups.load(), 1000);
}

// ---- Detection of the desktop language, in freshly executed children ----
// GLib caches the language names per process; a child sees exactly the environment given here.

TEST(I18nDetectTest, DISABLED_DetectedLanguageMatchesExpectation) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child process";
    const char* want = std::getenv("KELVORA_EXPECT_LANG");
    ASSERT_NE(want, nullptr);
    EXPECT_EQ(I18n::detect_system_language(), want);
    // The singleton starts out on "auto", so its first user already sees that language.
    EXPECT_EQ(I18n::instance().language(), "auto");
    EXPECT_EQ(I18n::instance().effective_language(), want);
}

TEST(I18nDetectTest, DesktopLanguageFromTheEnvironment) {
    struct Case {
        const char* what;
        std::string language, lc_all, lc_messages, lang;
        const char* want;
    };
    const Case cases[] = {
        {"unsupported first choice skipped", "nb:de", "", "", "", "de"},
        {"LANGUAGE before LANG", "nb:de", "", "", "fr_FR.UTF-8", "de"},
        {"territory and charset cut", "", "", "", "pt_BR.UTF-8", "pt"},
        {"only C", "", "", "", "C", "en"},
        {"nothing set", "", "", "", "", "en"},
        {"modifier cut, unsupported language skipped", "sr_RS@latin:fr", "", "", "", "fr"},
        {"unsupported with modifier alone", "", "", "", "sr_RS@latin", "en"},
        {"LC_ALL before LANG", "", "ja_JP.UTF-8", "", "de_DE.UTF-8", "ja"},
        {"LC_MESSAGES before LANG", "", "", "ko_KR.UTF-8", "de_DE.UTF-8", "ko"},
        {"bare language", "", "", "", "he", "he"},
        {"territory only cut", "zh_CN", "", "", "", "zh"},
        {"C skipped in LANGUAGE", "C:ru", "", "", "", "ru"},
        {"charset and modifier", "", "", "", "de_AT.UTF-8@euro", "de"},
    };
    for (const auto& c : cases) {
        std::map<std::string, std::string> env = {
            {"LANGUAGE", c.language},       {"LC_ALL", c.lc_all},
            {"LC_MESSAGES", c.lc_messages}, {"LANG", c.lang},
            {"KELVORA_EXPECT_LANG", c.want},
        };
        auto r = testenv::run_child_test(
            "I18nDetectTest.DISABLED_DetectedLanguageMatchesExpectation", env);
        EXPECT_EQ(r.status, 0) << c.what << "\n" << r.output;
        EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos)
            << c.what << "\n" << r.output;
    }
}
