#pragma once
// Localization: English keys looked up in compiled-in tables for 22 languages.
#include <atomic>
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
    // Safe on any thread: the language index is read atomically.
    const char* tr(const char* key) const;
    // tr, then printf-style formatting with the further arguments.
    std::string trf(const char* key, ...) const;

    const char* ui_font_family() const { return "sans-serif"; }
    const char* mono_font_family() const { return "monospace"; }
    NumberFormat number_format() const;
    const char* date_format() const;
    std::vector<LanguageInfo> available() const;
    static std::string detect_system_language();

private:
    I18n();
    std::string m_setting = "auto";
    std::string m_code = "en";
    bool m_rtl = false;
    // Written on the main thread by set_language, read by the scan thread through tr().
    std::atomic<int> m_lang_index{0};
};

const char* tr(const char* key);
inline const char* tr(const std::string& key) { return tr(key.c_str()); }
