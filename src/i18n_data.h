#pragma once
// Compiled-in translation tables: 272 English keys (byte-sorted) and one parallel array of
// texts per language. Every text keeps exactly the printf conversions of its key, in order.

namespace i18n_data {

constexpr int KEY_COUNT = 272;
constexpr int LANG_COUNT = 22;

extern const char* const KEYS[KEY_COUNT];

struct LangEntry {
    const char* code;          // ISO 639-1
    const char* native_name;   // the language's name in itself
    bool rtl;                  // right-to-left script
    const char* const* values; // KEY_COUNT texts, parallel to KEYS
};

extern const LangEntry LANGS[LANG_COUNT];

extern const char* const VALUES_ar[KEY_COUNT];
extern const char* const VALUES_cs[KEY_COUNT];
extern const char* const VALUES_da[KEY_COUNT];
extern const char* const VALUES_de[KEY_COUNT];
extern const char* const VALUES_el[KEY_COUNT];
extern const char* const VALUES_en[KEY_COUNT];
extern const char* const VALUES_es[KEY_COUNT];
extern const char* const VALUES_fi[KEY_COUNT];
extern const char* const VALUES_fr[KEY_COUNT];
extern const char* const VALUES_he[KEY_COUNT];
extern const char* const VALUES_hu[KEY_COUNT];
extern const char* const VALUES_it[KEY_COUNT];
extern const char* const VALUES_ja[KEY_COUNT];
extern const char* const VALUES_ko[KEY_COUNT];
extern const char* const VALUES_nl[KEY_COUNT];
extern const char* const VALUES_pl[KEY_COUNT];
extern const char* const VALUES_pt[KEY_COUNT];
extern const char* const VALUES_ro[KEY_COUNT];
extern const char* const VALUES_ru[KEY_COUNT];
extern const char* const VALUES_sv[KEY_COUNT];
extern const char* const VALUES_tr[KEY_COUNT];
extern const char* const VALUES_zh[KEY_COUNT];

}  // namespace i18n_data
