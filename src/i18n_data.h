#pragma once
// Compiled-in translation tables: the English keys (byte-sorted) and one parallel array of texts
// per language. Every text keeps exactly the printf conversions of its key, in order.

namespace i18n_data {

extern const int KEY_COUNT;   // the number of keys, and of texts in every language's array
constexpr int LANG_COUNT = 22;

extern const char* const KEYS[];

struct LangEntry {
    const char* code;          // ISO 639-1
    const char* native_name;   // the language's name in itself
    bool rtl;                  // right-to-left script
    const char* const* values; // KEY_COUNT texts, parallel to KEYS
};

extern const LangEntry LANGS[LANG_COUNT];

extern const char* const VALUES_ar[];
extern const char* const VALUES_cs[];
extern const char* const VALUES_da[];
extern const char* const VALUES_de[];
extern const char* const VALUES_el[];
extern const char* const VALUES_en[];
extern const char* const VALUES_es[];
extern const char* const VALUES_fi[];
extern const char* const VALUES_fr[];
extern const char* const VALUES_he[];
extern const char* const VALUES_hu[];
extern const char* const VALUES_it[];
extern const char* const VALUES_ja[];
extern const char* const VALUES_ko[];
extern const char* const VALUES_nl[];
extern const char* const VALUES_pl[];
extern const char* const VALUES_pt[];
extern const char* const VALUES_ro[];
extern const char* const VALUES_ru[];
extern const char* const VALUES_sv[];
extern const char* const VALUES_tr[];
extern const char* const VALUES_zh[];

}  // namespace i18n_data
