// Sizes, counts, durations and dates in each language's conventions.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <locale.h>
#include <string>

#include "format.h"
#include "i18n.h"
#include "i18n_data.h"
#include "test_env.h"

namespace {

// Checks the text that the fmt functions produce against literal expectations, mostly as tables of
// language, input and wanted string. A loop selects the row's language on the shared I18n
// instance, calls the formatter and reports a mismatch with the row's values. Language, unit
// system and time zone are process-wide state, so the fixture puts language and zone back between
// tests, while the SI test restores the units itself. The locale check needs a process started
// under another locale, so one test prepares that environment and runs a second, normally disabled
// test in a child.
const std::string NNBSP = "\xE2\x80\xAF";   // U+202F, the French group separator
// Powers of 1024, matching the binary units that the tests start from. PB is 2^50, so PB * 1024 is
// 2^60 and still fits a signed 64-bit integer.
constexpr std::int64_t KB = 1024;
constexpr std::int64_t MB = KB * 1024;
constexpr std::int64_t GB = MB * 1024;
constexpr std::int64_t TB = GB * 1024;
constexpr std::int64_t PB = TB * 1024;
constexpr std::int64_t I64_MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t I64_MIN = std::numeric_limits<std::int64_t>::min();

// The text of `key` in language `code`, straight from the tables.
std::string text_in(const char* code, const char* key) {
    // Stays null when no entry has this code, and the key itself is then returned. An unknown key
    // ends the same way, so a failed lookup shows up as the key's name in the expected text.
    const i18n_data::LangEntry* lang = nullptr;
    for (const auto& e : i18n_data::LANGS)
        if (std::strcmp(e.code, code) == 0) lang = &e;
    if (!lang) return key;
    // KEYS and a language's values run in parallel: the index found for the key picks the
    // translation.
    for (int i = 0; i < i18n_data::KEY_COUNT; ++i)
        if (std::strcmp(i18n_data::KEYS[i], key) == 0) return lang->values[i];
    return key;
}

class FormatTest : public ::testing::Test {
protected:
    // Fixes the two inputs the expectations depend on besides the arguments: English as the
    // starting language and UTC as the zone.
    void SetUp() override {
        I18n::instance().set_language("en");
        if (const char* tz = std::getenv("TZ")) {
            m_had_tz = true;
            // Copied into a string because the setenv below may invalidate the pointer that getenv
            // returned.
            m_old_tz = tz;
        }
        setenv("TZ", "UTC", 1);
        // Makes the C library reread TZ. Changing the variable alone need not reach a later local
        // time conversion, since localtime_r is not required to look at it again.
        tzset();
    }
    // Runs after a failed assertion too, so a test may change language or TZ midway without
    // cleaning up.
    void TearDown() override {
        I18n::instance().set_language("en");
        if (m_had_tz) setenv("TZ", m_old_tz.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    static void use(const char* code) { I18n::instance().set_language(code); }

private:
    // Tells a TZ that was unset from one set to an empty string, as the two can select different
    // zones: the first is removed again, the second put back as empty.
    bool m_had_tz = false;
    std::string m_old_tz;
};

}  // namespace

TEST_F(FormatTest, Bytes) {
    struct Case {
        const char* lang;
        std::int64_t n;
        std::string want;
    };
    // The unit is chosen from the exact size and the number rounded afterwards. 1048575 is one
    // byte short of 1 MB, so it stays in KB, where 1023.999 becomes 1,024. Likewise I64_MAX is
    // just under 8192 * 2^50 and shows as 8,192.00 PB. Bytes and KB have no decimals, MB and above
    // have two, and sizes below zero read as 0 B.
    const Case cases[] = {
        {"en", 0, "0 B"},
        {"en", -5, "0 B"},
        {"en", I64_MIN, "0 B"},
        {"en", 1, "1 B"},
        {"en", 1023, "1,023 B"},
        {"en", 1024, "1 KB"},
        {"en", 1536, "2 KB"},                 // no decimals for KB
        {"en", 512 * KB, "512 KB"},
        {"en", 1048575, "1,024 KB"},          // rounds up without moving to MB
        {"en", MB, "1.00 MB"},
        {"en", 1572864, "1.50 MB"},
        {"en", 1567663063, "1.46 GB"},
        {"en", TB, "1.00 TB"},
        {"en", PB, "1.00 PB"},
        {"en", PB * 1024, "1,024.00 PB"},     // 2^60: PB is the largest unit
        {"en", I64_MAX, "8,192.00 PB"},
        {"de", 1572864, "1,50 MB"},
        {"de", 1048575, "1.024 KB"},
        {"de", PB * 1024, "1.024,00 PB"},
        {"fr", 1572864, "1,50 MB"},
        {"fr", 1023, "1" + NNBSP + "023 B"},
        {"fr", I64_MAX, "8" + NNBSP + "192,00 PB"},
        {"pt", 1023, "1023 B"},
        {"pt", PB * 1024, "1024,00 PB"},
        {"ja", 1572864, "1.50 MB"},
        {"xx", 1023, "1,023 B"},              // unknown setting: English conventions
    };
    for (const auto& c : cases) {
        use(c.lang);
        EXPECT_EQ(fmt::bytes(c.n), c.want) << c.lang << " " << c.n;
    }
}

// SI units: powers of 1000 labelled kB, MB, GB, in every language's number conventions; the
// unit names stay as they are. Set back to binary at the end, as every other test expects.
TEST_F(FormatTest, BytesInSiUnits) {
    struct Case {
        const char* lang;
        std::int64_t n;
        std::string want, want_short;
    };
    // The last digits show that the divisor is 1000 at each step: 1234567890 / 10^9 is 1.2346,
    // giving 1,23 with two decimals and 1,2 with one. Whole kB stay without decimals in both
    // forms.
    const Case cases[] = {
        {"en", 999, "999 B", "999 B"},
        {"en", 1000, "1 kB", "1 kB"},
        {"en", 999000, "999 kB", "999 kB"},
        {"en", 999999, "1,000 kB", "1,000 kB"},   // rounds up without moving to MB, as binary sizes do
        {"en", 1000000, "1.00 MB", "1.0 MB"},
        {"en", 1500000000, "1.50 GB", "1.5 GB"},
        {"en", 1000000000000, "1.00 TB", "1.0 TB"},
        {"de", 999000, "999 kB", "999 kB"},
        {"de", 1000000, "1,00 MB", "1,0 MB"},
        {"de", 1234567890, "1,23 GB", "1,2 GB"},
        {"fr", 999999, "1" + NNBSP + "000 kB", "1" + NNBSP + "000 kB"},
        {"fr", 1000000, "1,00 MB", "1,0 MB"},
    };
    // The unit system outlives the test and the fixture does not reset it. The loop uses EXPECT,
    // not ASSERT, so a mismatch cannot return early and skip the switch back below.
    fmt::set_units(fmt::Units::Si);
    for (const auto& c : cases) {
        use(c.lang);
        EXPECT_EQ(fmt::bytes(c.n), c.want) << c.lang << " " << c.n;
        EXPECT_EQ(fmt::bytes_short(c.n), c.want_short) << c.lang << " " << c.n;
    }
    fmt::set_units(fmt::Units::Binary);
    use("en");
    // Proves that the switch back took effect: 1000000 / 1024 is 976.6, shown as 977 KB, where SI
    // units would give 1.00 MB.
    EXPECT_EQ(fmt::bytes(1000000), "977 KB");
}

TEST_F(FormatTest, BytesShort) {
    struct Case {
        const char* lang;
        std::int64_t n;
        std::string want;
    };
    // Differs from the long form from MB upwards, where one decimal is kept instead of two:
    // 1567663063 bytes are 1.46 GB, shown as 1.5 GB.
    const Case cases[] = {
        {"en", 0, "0 B"},
        {"en", -1, "0 B"},
        {"en", 1023, "1,023 B"},
        {"en", 1536, "2 KB"},
        {"en", 1572864, "1.5 MB"},
        {"en", 1567663063, "1.5 GB"},
        {"en", MB, "1.0 MB"},
        {"en", PB * 1024, "1,024.0 PB"},
        {"de", 1572864, "1,5 MB"},
        {"sv", 1572864, "1,5 MB"},
        {"zh", 1572864, "1.5 MB"},
    };
    for (const auto& c : cases) {
        use(c.lang);
        EXPECT_EQ(fmt::bytes_short(c.n), c.want) << c.lang << " " << c.n;
    }
}

TEST_F(FormatTest, Count) {
    struct Case {
        const char* lang;
        std::int64_t n;
        std::string want;
    };
    // The minus sign must not count as a digit when groups are formed, or -999 would gain a
    // separator. I64_MIN has a magnitude one above I64_MAX, so it cannot be negated within 64
    // signed bits, yet its digits must come out whole.
    const Case cases[] = {
        {"en", 0, "0"},
        {"en", 999, "999"},
        {"en", 1000, "1,000"},
        {"en", -7, "-7"},
        {"en", -999, "-999"},
        {"en", -1234, "-1,234"},
        {"en", 12345, "12,345"},
        {"en", 123456, "123,456"},
        {"en", 1234567, "1,234,567"},
        {"en", I64_MAX, "9,223,372,036,854,775,807"},
        {"en", I64_MIN, "-9,223,372,036,854,775,808"},
        {"de", 1234567, "1.234.567"},
        {"de", -1234, "-1.234"},
        {"fr", 1234567, "1" + NNBSP + "234" + NNBSP + "567"},
        {"ru", 1000, "1" + NNBSP + "000"},
        {"pt", 1000000, "1000000"},
        {"pt", -1000000, "-1000000"},
        {"ko", 1000000, "1,000,000"},
        {"he", 1000000, "1,000,000"},
    };
    for (const auto& c : cases) {
        use(c.lang);
        EXPECT_EQ(fmt::count(c.n), c.want) << c.lang << " " << c.n;
    }
}

TEST_F(FormatTest, Files) {
    EXPECT_EQ(fmt::files(1), "1 file");
    EXPECT_EQ(fmt::files(0), "0 files");
    EXPECT_EQ(fmt::files(2), "2 files");
    EXPECT_EQ(fmt::files(2000), "2,000 files");
    EXPECT_EQ(fmt::files(-1), "-1 files");
    // The language's plural form, with its own separators.
    struct Case {
        const char* lang;
        std::int64_t n;
        std::string want;
    };
    // The numbers sit where plural rules change form: Polish 1022 follows its ending 22, Russian
    // 1001 its ending 1, and Portuguese adds "de" at 1000000 but not at 1000001. In Arabic and
    // Hebrew the text opens with a right-to-left mark (U+200F), and the number stands between
    // U+2068 and U+2069, which keep its direction apart from the words around it.
    const Case cases[] = {
        {"de", 1, "1 Datei"},
        {"de", 2000, "2.000 Dateien"},
        {"pt", 1000000, "1000000 de ficheiros"},
        {"pt", 1000001, "1000001 ficheiros"},
        {"cs", 2, "2 soubory"},
        {"cs", 1000, "1" + NNBSP + "000 souborů"},
        {"pl", 1, "1 plik"},
        {"pl", 1022, "1" + NNBSP + "022 pliki"},
        {"ru", 1001, "1" + NNBSP + "001 файл"},
        {"ru", 5, "5 файлов"},
        {"ro", 20, "20 de fișiere"},
        {"zh", 1, "1 个文件"},
        {"ar", 5, "\u200F\u20685\u2069 ملفات"},
        {"ar", 1100, "\u200F\u20681,100\u2069 ملف"},
        {"he", 2, "\u200F\u20682\u2069 קבצים"},
    };
    for (const Case& c : cases) {
        use(c.lang);
        EXPECT_EQ(fmt::files(c.n), c.want) << c.lang << " " << c.n;
    }
}

TEST_F(FormatTest, SizeAndFilesIsOneLineInTheLanguagesDirection) {
    EXPECT_EQ(fmt::size_and_files(1536, 1), "2 KB  \u00B7  1 file");
    use("he");
    // Size and count are isolated separately, with the dot between them outside both, so neither
    // number can be reordered into the other's half.
    EXPECT_EQ(fmt::size_and_files(1536, 3), "\u200F\u20682 KB\u2069  \u00B7  \u200F\u20683\u2069 קבצים");
}

TEST_F(FormatTest, PercentHasOneDecimalAndNeverRoundsToWhatItIsNot) {
    // The bounds depend on the exact ratio, not the rounded one: 999999 of 1000000 is 99.9999 %,
    // which would round to 100.0 and so becomes >99.9 %, while 9994 of 10000 is 99.94 % and rounds
    // to 99.9 % normally. A whole of zero or less has no share, and the result is empty.
    struct Case {
        const char* lang;
        std::int64_t part, whole;
        const char* want;
    } cases[] = {
        {"en", 1, 8, "12.5 %"},
        {"en", 124, 1000, "12.4 %"},
        {"en", 0, 1000, "0.0 %"},
        {"en", 1000, 1000, "100.0 %"},
        {"en", 1, 2000, "0.1 %"},            // 0.05 rounds up to a figure that is there
        {"en", 1, 2001, "<0.1 %"},           // there, but it would round to nothing
        {"en", 1, 1'000'000'000, "<0.1 %"},
        {"en", 999'999, 1'000'000, ">99.9 %"},   // not the whole, though it would round to it
        {"en", 9'994, 10'000, "99.9 %"},
        {"en", -5, 100, "0.0 %"},            // a negative size counts as nothing
        {"en", 5, 0, ""},
        {"en", 5, -1, ""},
        {"de", 1, 8, "12,5 %"},
        {"fr", 1, 2001, "<0,1 %"},
        {"ja", 1, 8, "12.5 %"},
    };
    for (const Case& c : cases) {
        use(c.lang);
        EXPECT_EQ(fmt::percent(c.part, c.whole), c.want) << c.lang << " " << c.part << "/" << c.whole;
    }
}

TEST_F(FormatTest, ShareOfNamesTheFolderAndIsolatesBothInRightToLeft) {
    EXPECT_EQ(fmt::share_of(124, 1000, "work"), "12.4 % of work");
    // Without a share the whole phrase is dropped, not just the number, so no stray "of work"
    // remains.
    EXPECT_EQ(fmt::share_of(124, 0, "work"), "");
    use("de");
    EXPECT_EQ(fmt::share_of(124, 1000, "Arbeit"), "12,4 % von Arbeit");
    use("he");
    EXPECT_EQ(fmt::share_of(124, 1000, "work"), "\u200F\u206812.4 %\u2069 מתוך \u2068work\u2069");
}

TEST_F(FormatTest, Seconds) {
    struct Case {
        const char* lang;
        double x;
        std::string number;   // followed by a space and the language's "s"
    };
    // Small values simply round here: 0.04 gives 0.0, without the "<" that percent uses. 1e20 is
    // exactly representable as a double, so its printed digits can be compared literally.
    const Case cases[] = {
        {"en", 3.0, "3.0"},
        {"en", -2.0, "0.0"},
        {"en", 0.0, "0.0"},
        {"en", 12.34, "12.3"},
        {"en", 0.04, "0.0"},
        {"en", 1234.5, "1,234.5"},
        {"en", 1e20, "100,000,000,000,000,000,000.0"},   // longer than any stack buffer
        {"en", std::nan(""), "0.0"},                     // no duration to show
        {"fr", 12.34, "12,3"},
        {"de", 1234.5, "1.234,5"},
    };
    for (const auto& c : cases) {
        use(c.lang);
        // The unit comes from the translation tables, so rewording it does not break the rows,
        // which pin the number and the space.
        EXPECT_EQ(fmt::seconds(c.x), c.number + " " + text_in(c.lang, "s")) << c.lang << " " << c.x;
    }
}

TEST_F(FormatTest, DateFollowsTheLanguagesPattern) {
    const std::int64_t pi_day = 1710374400;   // 2024-03-14 00:00:00 UTC
    struct Case {
        const char* lang;
        std::int64_t t;
        std::string want;
    };
    const Case cases[] = {
        {"en", pi_day, "03/14/24"},
        {"de", pi_day, "14.03.24"},
        {"ru", pi_day, "14.03.24"},
        {"hu", pi_day, "24-03-14"},
        {"sv", pi_day, "24-03-14"},
        {"fr", pi_day, "14/03/24"},
        {"ar", pi_day, "14/03/24"},
        {"nl", pi_day, "14-03-24"},
        {"ja", pi_day, "24/03/14"},
        {"xx", pi_day, "03/14/24"},
        {"en", -86400, "12/31/69"},   // before the epoch is still a date
        {"en", 1, "01/01/70"},
        {"en", 0, ""},                // the scanner's "no time"
        {"de", 0, ""},
        {"en", I64_MAX, ""},          // beyond what localtime can represent
    };
    for (const auto& c : cases) {
        use(c.lang);
        EXPECT_EQ(fmt::date(c.t), c.want) << c.lang << " " << c.t;
    }
}

TEST_F(FormatTest, DateIsLocalTime) {
    const std::int64_t t = 1710374400 - 3600;   // 2024-03-13 23:00 UTC
    use("hu");
    EXPECT_EQ(fmt::date(t), "24-03-13");
    // POSIX offsets count westwards, so JST-9 is nine hours ahead of UTC: 23:00 on the 13th
    // becomes 08:00 on the 14th, and the same timestamp must show the next day.
    setenv("TZ", "JST-9", 1);   // a POSIX zone rule: no zone database needed
    tzset();
    EXPECT_EQ(fmt::date(t), "24-03-14");
}

// In a child whose whole locale is German: the C library's own conventions must not leak into
// the output, which follows the language setting alone.
TEST(FormatLocaleTest, DISABLED_OutputIgnoresTheProcessLocale) {
    // The DISABLED_ prefix keeps this out of a normal run; the guard also covers a run that
    // includes disabled tests, where the German locale would not have been set up.
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child process";
    // The test main took the locale from the environment and put numbers back to "C".
    ASSERT_NE(std::setlocale(LC_MESSAGES, nullptr), nullptr);
    ASSERT_NE(std::getenv("LC_ALL"), nullptr);
    // Guards against an empty proof: had the locale failed to load, the checks below would run
    // under "C" and show nothing about German conventions.
    ASSERT_STREQ(std::setlocale(LC_MESSAGES, nullptr), std::getenv("LC_ALL"));
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    I18n::instance().set_language("en");
    EXPECT_EQ(fmt::bytes(1572864), "1.50 MB");
    EXPECT_EQ(fmt::count(1234567), "1,234,567");
    EXPECT_EQ(fmt::seconds(12.34), "12.3 s");
    // This test has no fixture to set the zone. Nothing is restored, since the change ends with
    // the child process.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(fmt::date(1710374400), "03/14/24");
    I18n::instance().set_language("fr");
    // The comma appears although LC_NUMERIC is "C", so it can come from the language setting
    // alone.
    EXPECT_EQ(fmt::bytes(1572864), "1,50 MB");
}

TEST(FormatLocaleTest, OutputIgnoresTheProcessLocale) {
    std::map<std::string, std::string> env = {{"LANGUAGE", "en"}};
    // Two spellings of one locale. The first that loads is passed on unchanged, because the child
    // compares LC_ALL with what setlocale reports.
    const char* installed[] = {"de_DE.UTF-8", "de_DE.utf8"};
    for (const char* name : installed) {
        // Probes for the locale without switching this process to it; a null result means that it
        // cannot be loaded.
        locale_t l = newlocale(LC_ALL_MASK, name, (locale_t)0);
        if (l != (locale_t)0) {
            freelocale(l);
            env["LC_ALL"] = name;
            break;
        }
    }
    if (env.count("LC_ALL") == 0) {
        // No German locale on this system: compile one into a private folder for the child.
        std::string dir = testenv::make_temp_dir("locale");
        // The slash in the output path makes localedef write to that folder instead of the
        // system's locale archive, so no special rights are needed. LOCPATH then points the
        // child's C library there.
        auto made = testenv::run({"localedef", "-i", "de_DE", "-f", "UTF-8", dir + "/de_DE.UTF-8"});
        if (made.status != 0)
            GTEST_SKIP() << "no German locale installed and localedef could not build one: "
                         << made.output;
        env["LOCPATH"] = dir;
        env["LC_ALL"] = "de_DE.UTF-8";
    }
    auto r =
        testenv::run_child_test("FormatLocaleTest.DISABLED_OutputIgnoresTheProcessLocale", env);
    EXPECT_EQ(r.status, 0) << r.output;
    // Exit status 0 is not enough: a skipped test, or a filter that matches nothing, also exits
    // with 0. The summary line shows that one test really ran and passed.
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}
