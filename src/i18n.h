#pragma once
// Localization: English keys looked up in compiled-in tables for 22 languages.
#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

struct LanguageInfo {
    std::string code;
    std::string native_name;
    bool rtl = false;
};

class I18n {
public:
    struct NumberFormat {
        const char* decimal;
        const char* group;
    };

    static I18n& instance();

    // "auto" (or "") follows the desktop; an unknown code stays the setting but shows English.
    void set_language(const std::string& code);
    const std::string& language() const { return m_setting; }        // the persisted choice
    const std::string& effective_language() const { return m_code; } // the language in use
    bool is_rtl() const { return m_rtl; }

    // Text of `key` in the current language; a text that is no key is returned as it is.
    // Safe on any thread: the language index is read atomically. Of a counted key (below) it
    // returns the last form, the one for most numbers.
    const char* tr(const char* key) const;
    // tr, then printf-style formatting with the further arguments. In a right-to-left language
    // every argument is isolated (FSI … PDI) and the result starts with the right-to-left mark,
    // so that numbers and names keep their own order inside the sentence and a sentence that
    // begins with a number is still laid out right to left (see bidi_isolate, bidi_sentence).
    std::string trf(const char* key, ...) const;

    // Counted texts. Their key joins the English forms with "|" ("%s file|%s files"); each
    // language's text joins its own forms in the order of plural_categories() (Polish
    // "%s plik|%s pliki|%s plików"), every form with the key's conversions. trn picks the form
    // that the number `n` takes in the current language and fills it like trf.
    std::string trn(const char* key, std::int64_t n, ...) const;
    // Index of the form for `n` in the language `code` (a code
    // that is not one of the 22 follows English). Only whole numbers are ever counted, so the
    // categories that only fractions reach (Czech "many", Polish and Russian "other") have no
    // form; a negative `n` takes the last form.
    static int plural_form(const std::string& code, std::int64_t n);
    // The CLDR plural categories of a language's forms, in order: "one", "other" for English,
    // "one", "few", "many" for Polish, "zero" … "other" for Arabic.
    static std::vector<std::string> plural_categories(const std::string& code);

    // Bidirectional controls for right-to-left languages (the text unchanged in the others).
    // bidi_isolate: FSI text PDI, so that a number, size or name inside a sentence keeps its own
    // direction and order. bidi_sentence: the text after U+200F RIGHT-TO-LEFT MARK, so that a
    // line is laid out right to left even when its first letters are a number's unit or a name.
    std::string bidi_isolate(const std::string& text) const;
    std::string bidi_sentence(const std::string& text) const;

    const char* ui_font_family() const { return "sans-serif"; }
    const char* mono_font_family() const { return "monospace"; }
    NumberFormat number_format() const;
    const char* date_format() const;
    std::vector<LanguageInfo> available() const;
    static std::string detect_system_language();

private:
    I18n();
    // The whole text of `key` (every form of a counted key); `key` itself when it is no key.
    const char* lookup(const char* key) const;
    std::string fill(const char* pattern, std::va_list args) const;
    std::string m_setting = "auto";
    std::string m_code = "en";
    bool m_rtl = false;
    // Written on the main thread by set_language, read by the scan thread through tr().
    std::atomic<int> m_lang_index{0};
};

const char* tr(const char* key);
inline const char* tr(const std::string& key) { return tr(key.c_str()); }
