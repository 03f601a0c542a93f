#include "i18n_data.h"

// Translations are kept one language per array, index for index parallel to KEYS; the comment
// beside each text names its index.

namespace i18n_data {

const char* const KEYS[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

// English is the keys themselves.
const char* const VALUES_en[KEY_COUNT] = {
    "%s files",
    "%s files scanned",
    "%s folders skipped (no access)",
    "%s folders skipped (remote or FUSE mount)",
    "%s item(s) could not be moved to Trash.",
    "%s matches",
    "%s more items",
    "%s moved to Trash.",
    "%s problem(s) while scanning or deleting",
    "%s problem(s) · %s expected, skipped",
    "%s reclaimable",
    "%s used · %s free of %s",
    "&File",
    "&Help",
    "&Tools",
    "&View",
    "1 file",
    "1 match",
    "About %s",
    "Age",
    "Another user",
    "Another user's home directory",
    "Applications",
    "Archives",
    "Audio",
    "Automatic",
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",
    "Cancel",
    "Cancel scan",
    "Choose",
    "Choose a folder or volume to see\nwhere your space is being used.",
    "Choose folder",
    "Clear",
    "Close",
    "Code/Data",
    "Color: by file type or by age (heat map)",
    "Compressing “%s” …",
    "Copy",
    "Could not write the trash record",
    "Count hard links only once",
    "Created",
    "Dark",
    "Del Mark for deletion",
    "Del Remove from delete list",
    "Delete",
    "Delete %s item(s) permanently instead? This cannot be undone.",
    "Delete error",
    "Delete list",
    "Delete list – Largest first",
    "Delete list: %s · %s",
    "Delete permanently",
    "Deleted",
    "Deletion failed",
    "Deselect",
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",
    "Detected junk – usually safe to remove",
    "Developed by",
    "Disclaimer",
    "Dismiss notice",
    "Documents",
    "Drag a folder or volume here –\nor choose one to see where your space went.",
    "E&xit",
    "Entire system (/)",
    "Expected, skipped",
    "File",
    "Files",
    "Files under several names count once — otherwise the total exceeds the space in use.",
    "Folder packed",
    "Folders",
    "Frees up: %s",
    "Hide",
    "Home Folder",
    "Images",
    "In file manager",
    "Into the largest subfolder",
    "Into the largest subfolder (Alt+↓)",
    "Items go to the Trash and can be restored from there.",
    "Kelvora",
    "Language",
    "Light",
    "Log",
    "Log (%s)",
    "Map",
    "Mark for deletion",
    "Marked",
    "Modified",
    "Mount points",
    "Move %s item(s) · %s to Trash?",
    "Move to Trash",
    "Moved %s to Trash — space freed.",
    "Name",
    "Next",
    "No access",
    "No access – size unknown",
    "No matches",
    "No problems.",
    "No real problems.",
    "No trash folder is available for this location",
    "Nothing to show here.",
    "Open",
    "Open current folder in file manager",
    "Open in file manager",
    "Other",
    "Other apps' private data",
    "Otherwise everything mounted below the chosen folder is included.",
    "Packing failed",
    "Permission denied",
    "Protected",
    "Protected system location",
    "Quick Pick",
    "Read error (no access)",
    "Read error (skipped mount)",
    "Read-only location",
    "Remove from delete list",
    "Reopen the last scanned folder",
    "Rescan",
    "Run this once in a terminal, then start the app again:",
    "Scan",
    "Scan complete: %s files",
    "Scan started",
    "Scanning … on %s of %s CPU cores",
    "Search",
    "Settings",
    "Share",
    "Show",
    "Show all",
    "Show log",
    "Size",
    "Sizes show the space actually occupied on disk.",
    "Small files",
    "Stay on one filesystem",
    "System",
    "System areas (owned by root)",
    "System folders are not visible in this sandbox.",
    "The archive could not be created.",
    "The archive is placed next to the folder, and that location is write-protected.",
    "The delete list is empty.",
    "The item could not be moved",
    "The original is kept — usage goes up at first, until you delete it yourself.",
    "The scan does not know about the new archive yet",
    "The system locks these places away from every app. There is nothing there for you to delete.",
    "The trash already holds too many files of that name",
    "Theme",
    "This can take a while for large folders.",
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",
    "Tree",
    "Type",
    "Type to search",
    "Up one level",
    "Up one level (Alt+↑)",
    "Video",
    "View: colored map or expandable tree with exact figures",
    "Zoom in",
    "newer",
    "older",
    "s",
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",
    "“%s” is protected and cannot be moved to Trash.",
    "📦 Compress folder (tar.gz)",
    "🗑 Mark for deletion",
};

const char* const VALUES_ar[KEY_COUNT] = {
    "الملفات: %s",  // 0
    "الملفات المفحوصة: %s",  // 1
    "المجلدات المتخطاة (لا صلاحية وصول): %s",  // 2
    "المجلدات المتخطاة (وصل بعيد أو FUSE): %s",  // 3
    "العناصر التي تعذّر نقلها إلى المهملات: %s.",  // 4
    "النتائج المطابقة: %s",  // 5
    "عناصر أخرى: %s",  // 6
    "نُقل %s إلى المهملات.",  // 7
    "المشكلات أثناء الفحص أو الحذف: %s",  // 8
    "المشكلات: %s · متوقعة ومتخطاة: %s",  // 9
    "يمكن تحرير %s",  // 10
    "مستخدَم %s · متاح %s من %s",  // 11
    "&ملف",  // 12
    "&مساعدة",  // 13
    "&أدوات",  // 14
    "&عرض",  // 15
    "ملف واحد",  // 16
    "نتيجة واحدة",  // 17
    "عن %s",  // 18
    "العمر",  // 19
    "مستخدم آخر",  // 20
    "مجلد المنزل لمستخدم آخر",  // 21
    "التطبيقات",  // 22
    "الأرشيفات",  // 23
    "الصوت",  // 24
    "تلقائي",  // 25
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 26
    "ألغِ",  // 27
    "ألغِ الفحص",  // 28
    "اختر",  // 29
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 30
    "اختر مجلدًا",  // 31
    "أفرغ",  // 32
    "أغلق",  // 33
    "شفرة/بيانات",  // 34
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 35
    "يجري ضغط «%s» …",  // 36
    "انسخ",  // 37
    "تعذّرت كتابة سجل المهملات",  // 38
    "احسب الروابط الصلبة مرة واحدة فقط",  // 39
    "أُنشئ",  // 40
    "داكن",  // 41
    "Del علّم للحذف",  // 42
    "Del أزل من قائمة الحذف",  // 43
    "احذف",  // 44
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 45
    "خطأ في الحذف",  // 46
    "قائمة الحذف",  // 47
    "قائمة الحذف – الأكبر أولًا",  // 48
    "قائمة الحذف: %s · %s",  // 49
    "احذف نهائيًا",  // 50
    "حُذف",  // 51
    "فشل الحذف",  // 52
    "ألغِ التحديد",  // 53
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 54
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 55
    "من تطوير",  // 56
    "إخلاء المسؤولية",  // 57
    "تجاهل الإشعار",  // 58
    "المستندات",  // 59
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 60
    "&خروج",  // 61
    "النظام بأكمله (/)",  // 62
    "متوقعة، متخطاة",  // 63
    "ملف",  // 64
    "الملفات",  // 65
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 66
    "ضُغط المجلد",  // 67
    "المجلدات",  // 68
    "يحرّر: %s",  // 69
    "أخفِ",  // 70
    "مجلد المنزل",  // 71
    "الصور",  // 72
    "في مدير الملفات",  // 73
    "إلى أكبر مجلد فرعي",  // 74
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 75
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 76
    "Kelvora",  // 77
    "اللغة",  // 78
    "فاتح",  // 79
    "السجل",  // 80
    "السجل (%s)",  // 81
    "خريطة",  // 82
    "علّم للحذف",  // 83
    "معلَّم",  // 84
    "عُدّل",  // 85
    "نقاط الوصل",  // 86
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 87
    "انقل إلى المهملات",  // 88
    "نُقل %s إلى المهملات — حُرّرت المساحة.",  // 89
    "الاسم",  // 90
    "التالي",  // 91
    "لا صلاحية وصول",  // 92
    "لا صلاحية وصول – الحجم مجهول",  // 93
    "لا نتائج مطابقة",  // 94
    "لا مشكلات.",  // 95
    "لا مشكلات حقيقية.",  // 96
    "لا توجد مهملات متاحة لهذا المكان",  // 97
    "لا شيء لعرضه هنا.",  // 98
    "افتح",  // 99
    "افتح المجلد الحالي في مدير الملفات",  // 100
    "افتح في مدير الملفات",  // 101
    "أخرى",  // 102
    "البيانات الخاصة بتطبيقات أخرى",  // 103
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 104
    "فشل الضغط",  // 105
    "رُفض الإذن",  // 106
    "محمي",  // 107
    "مكان نظام محمي",  // 108
    "اختيار سريع",  // 109
    "خطأ في القراءة (لا صلاحية وصول)",  // 110
    "خطأ في القراءة (وصل متخطى)",  // 111
    "مكان للقراءة فقط",  // 112
    "أزل من قائمة الحذف",  // 113
    "أعد فتح آخر مجلد مفحوص",  // 114
    "أعد الفحص",  // 115
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 116
    "الفحص",  // 117
    "اكتمل الفحص، الملفات: %s",  // 118
    "بدأ الفحص",  // 119
    "يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 120
    "ابحث",  // 121
    "الإعدادات",  // 122
    "الحصة",  // 123
    "أظهر",  // 124
    "أظهر الكل",  // 125
    "أظهر السجل",  // 126
    "الحجم",  // 127
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 128
    "ملفات صغيرة",  // 129
    "ابقَ ضمن نظام ملفات واحد",  // 130
    "النظام",  // 131
    "مناطق النظام (يملكها الجذر)",  // 132
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 133
    "تعذّر إنشاء الأرشيف.",  // 134
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 135
    "قائمة الحذف فارغة.",  // 136
    "تعذّر نقل العنصر",  // 137
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 138
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 139
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 140
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 141
    "السمة",  // 142
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 143
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 144
    "شجرة",  // 145
    "النوع",  // 146
    "اكتب للبحث",  // 147
    "مستوى واحد لأعلى",  // 148
    "مستوى واحد لأعلى (Alt+↑)",  // 149
    "الفيديو",  // 150
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 151
    "قرّب",  // 152
    "أحدث",  // 153
    "أقدم",  // 154
    "ث",  // 155
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 156
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 157
    "📦 اضغط المجلد (tar.gz)",  // 158
    "🗑 علّم للحذف",  // 159
};

const char* const VALUES_cs[KEY_COUNT] = {
    "Soubory: %s",  // 0
    "Prohledané soubory: %s",  // 1
    "Přeskočené složky (bez přístupu): %s",  // 2
    "Přeskočené složky (vzdálené připojení nebo FUSE): %s",  // 3
    "Do koše se nepodařilo přesunout položky: %s.",  // 4
    "Výsledky: %s",  // 5
    "Další položky: %s",  // 6
    "Přesunuto do koše: %s.",  // 7
    "Problémy při prohledávání nebo mazání: %s",  // 8
    "Problémy: %s · očekávané, přeskočené: %s",  // 9
    "Lze uvolnit: %s",  // 10
    "Využito %s · volno %s z %s",  // 11
    "&Soubor",  // 12
    "Nápo&věda",  // 13
    "&Nástroje",  // 14
    "&Zobrazit",  // 15
    "1 soubor",  // 16
    "1 výsledek",  // 17
    "O aplikaci %s",  // 18
    "Stáří",  // 19
    "Jiný uživatel",  // 20
    "Domovská složka jiného uživatele",  // 21
    "Aplikace",  // 22
    "Archivy",  // 23
    "Zvuk",  // 24
    "Automaticky",  // 25
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 26
    "Zrušit",  // 27
    "Zrušit prohledávání",  // 28
    "Vybrat",  // 29
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 30
    "Vybrat složku",  // 31
    "Vyprázdnit",  // 32
    "Zavřít",  // 33
    "Kód/data",  // 34
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 35
    "Komprimuje se „%s“…",  // 36
    "Kopírovat",  // 37
    "Nepodařilo se zapsat záznam koše",  // 38
    "Počítat pevné odkazy jen jednou",  // 39
    "Vytvořeno",  // 40
    "Tmavý",  // 41
    "Del Označit ke smazání",  // 42
    "Del Odebrat ze seznamu ke smazání",  // 43
    "Smazat",  // 44
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 45
    "Chyba při mazání",  // 46
    "Seznam ke smazání",  // 47
    "Seznam ke smazání – největší první",  // 48
    "Seznam ke smazání: %s · %s",  // 49
    "Trvale smazat",  // 50
    "Smazáno",  // 51
    "Mazání selhalo",  // 52
    "Zrušit výběr",  // 53
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 54
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 55
    "Vyvinul",  // 56
    "Upozornění",  // 57
    "Zavřít oznámení",  // 58
    "Dokumenty",  // 59
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 60
    "&Ukončit",  // 61
    "Celý systém (/)",  // 62
    "Očekávané, přeskočené",  // 63
    "Soubor",  // 64
    "Soubory",  // 65
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 66
    "Složka zkomprimována",  // 67
    "Složky",  // 68
    "Uvolní: %s",  // 69
    "Skrýt",  // 70
    "Domovská složka",  // 71
    "Obrázky",  // 72
    "Ve správci souborů",  // 73
    "Do největší podsložky",  // 74
    "Do největší podsložky (Alt+↓)",  // 75
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 76
    "Kelvora",  // 77
    "Jazyk",  // 78
    "Světlý",  // 79
    "Protokol",  // 80
    "Protokol (%s)",  // 81
    "Mapa",  // 82
    "Označit ke smazání",  // 83
    "Označeno",  // 84
    "Změněno",  // 85
    "Přípojné body",  // 86
    "Přesunout do koše položky: %s · %s?",  // 87
    "Přesunout do koše",  // 88
    "Do koše přesunuto %s — místo uvolněno.",  // 89
    "Název",  // 90
    "Další",  // 91
    "Bez přístupu",  // 92
    "Bez přístupu – velikost neznámá",  // 93
    "Žádné výsledky",  // 94
    "Žádné problémy.",  // 95
    "Žádné skutečné problémy.",  // 96
    "Pro toto umístění není k dispozici žádný koš",  // 97
    "Není tu nic k zobrazení.",  // 98
    "Otevřít",  // 99
    "Otevřít aktuální složku ve správci souborů",  // 100
    "Otevřít ve správci souborů",  // 101
    "Ostatní",  // 102
    "Soukromá data jiných aplikací",  // 103
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 104
    "Komprimace selhala",  // 105
    "Přístup odepřen",  // 106
    "Chráněno",  // 107
    "Chráněné systémové umístění",  // 108
    "Rychlý výběr",  // 109
    "Chyba čtení (bez přístupu)",  // 110
    "Chyba čtení (přeskočené připojení)",  // 111
    "Umístění jen pro čtení",  // 112
    "Odebrat ze seznamu ke smazání",  // 113
    "Znovu otevřít naposledy prohledanou složku",  // 114
    "Znovu prohledat",  // 115
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 116
    "Prohledávání",  // 117
    "Prohledávání dokončeno, souborů: %s",  // 118
    "Prohledávání zahájeno",  // 119
    "Prohledávání… na %s z %s jader procesoru",  // 120
    "Hledat",  // 121
    "Nastavení",  // 122
    "Podíl",  // 123
    "Zobrazit",  // 124
    "Zobrazit vše",  // 125
    "Zobrazit protokol",  // 126
    "Velikost",  // 127
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 128
    "Malé soubory",  // 129
    "Zůstat na jednom souborovém systému",  // 130
    "Systém",  // 131
    "Systémové oblasti (vlastní root)",  // 132
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 133
    "Archiv se nepodařilo vytvořit.",  // 134
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 135
    "Seznam ke smazání je prázdný.",  // 136
    "Položku se nepodařilo přesunout",  // 137
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 138
    "Prohledávání o novém archivu zatím neví",  // 139
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 140
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 141
    "Motiv",  // 142
    "U velkých složek to může chvíli trvat.",  // 143
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 144
    "Strom",  // 145
    "Typ",  // 146
    "Pište pro hledání",  // 147
    "O úroveň výš",  // 148
    "O úroveň výš (Alt+↑)",  // 149
    "Video",  // 150
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 151
    "Přiblížit",  // 152
    "novější",  // 153
    "starší",  // 154
    "s",  // 155
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 156
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 157
    "📦 Komprimovat složku (tar.gz)",  // 158
    "🗑 Označit ke smazání",  // 159
};

const char* const VALUES_da[KEY_COUNT] = {
    "%s filer",  // 0
    "%s filer skannet",  // 1
    "%s mapper sprunget over (ingen adgang)",  // 2
    "%s mapper sprunget over (netværks- eller FUSE-montering)",  // 3
    "%s element(er) kunne ikke flyttes til papirkurven.",  // 4
    "%s resultater",  // 5
    "%s elementer mere",  // 6
    "%s flyttet til papirkurven.",  // 7
    "%s problem(er) under skanning eller sletning",  // 8
    "%s problem(er) · %s forventede, sprunget over",  // 9
    "%s kan frigøres",  // 10
    "%s brugt · %s ledig af %s",  // 11
    "&Fil",  // 12
    "&Hjælp",  // 13
    "Værk&tøjer",  // 14
    "&Vis",  // 15
    "1 fil",  // 16
    "1 resultat",  // 17
    "Om %s",  // 18
    "Alder",  // 19
    "Anden bruger",  // 20
    "En anden brugers hjemmemappe",  // 21
    "Programmer",  // 22
    "Arkiver",  // 23
    "Lyd",  // 24
    "Automatisk",  // 25
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 26
    "Annuller",  // 27
    "Annuller skanning",  // 28
    "Vælg",  // 29
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 30
    "Vælg mappe",  // 31
    "Ryd",  // 32
    "Luk",  // 33
    "Kode/data",  // 34
    "Farve: efter filtype eller efter alder (varmekort)",  // 35
    "Komprimerer “%s” …",  // 36
    "Kopiér",  // 37
    "Kunne ikke skrive papirkurvsoplysningerne",  // 38
    "Tæl hårde links kun én gang",  // 39
    "Oprettet",  // 40
    "Mørk",  // 41
    "Del Markér til sletning",  // 42
    "Del Fjern fra slettelisten",  // 43
    "Slet",  // 44
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 45
    "Fejl ved sletning",  // 46
    "Sletteliste",  // 47
    "Sletteliste – største først",  // 48
    "Sletteliste: %s · %s",  // 49
    "Slet permanent",  // 50
    "Slettet",  // 51
    "Sletning mislykkedes",  // 52
    "Fravælg",  // 53
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 54
    "Fundet skrald – normalt sikkert at fjerne",  // 55
    "Udviklet af",  // 56
    "Ansvarsfraskrivelse",  // 57
    "Luk meddelelse",  // 58
    "Dokumenter",  // 59
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 60
    "&Afslut",  // 61
    "Hele systemet (/)",  // 62
    "Forventede, sprunget over",  // 63
    "Fil",  // 64
    "Filer",  // 65
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 66
    "Mappe komprimeret",  // 67
    "Mapper",  // 68
    "Frigør: %s",  // 69
    "Skjul",  // 70
    "Hjemmemappe",  // 71
    "Billeder",  // 72
    "I filhåndtering",  // 73
    "Ind i den største undermappe",  // 74
    "Ind i den største undermappe (Alt+↓)",  // 75
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 76
    "Kelvora",  // 77
    "Sprog",  // 78
    "Lys",  // 79
    "Logbog",  // 80
    "Logbog (%s)",  // 81
    "Kort",  // 82
    "Markér til sletning",  // 83
    "Markeret",  // 84
    "Ændret",  // 85
    "Monteringspunkter",  // 86
    "Flyt %s element(er) · %s til papirkurven?",  // 87
    "Flyt til papirkurven",  // 88
    "Flyttede %s til papirkurven — plads frigjort.",  // 89
    "Navn",  // 90
    "Næste",  // 91
    "Ingen adgang",  // 92
    "Ingen adgang – størrelse ukendt",  // 93
    "Ingen resultater",  // 94
    "Ingen problemer.",  // 95
    "Ingen egentlige problemer.",  // 96
    "Der findes ingen papirkurv til denne placering",  // 97
    "Her er intet at vise.",  // 98
    "Åbn",  // 99
    "Åbn den aktuelle mappe i filhåndtering",  // 100
    "Åbn i filhåndtering",  // 101
    "Andet",  // 102
    "Andre programmers private data",  // 103
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 104
    "Komprimering mislykkedes",  // 105
    "Adgang nægtet",  // 106
    "Beskyttet",  // 107
    "Beskyttet systemplacering",  // 108
    "Hurtigvalg",  // 109
    "Læsefejl (ingen adgang)",  // 110
    "Læsefejl (montering sprunget over)",  // 111
    "Skrivebeskyttet placering",  // 112
    "Fjern fra slettelisten",  // 113
    "Genåbn den sidst skannede mappe",  // 114
    "Skan igen",  // 115
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 116
    "Skanning",  // 117
    "Skanning færdig: %s filer",  // 118
    "Skanning startet",  // 119
    "Skanner … på %s af %s CPU-kerner",  // 120
    "Søg",  // 121
    "Indstillinger",  // 122
    "Andel",  // 123
    "Vis",  // 124
    "Vis alle",  // 125
    "Vis logbog",  // 126
    "Størrelse",  // 127
    "Størrelser viser den plads, der faktisk optages på disken.",  // 128
    "Små filer",  // 129
    "Bliv på ét filsystem",  // 130
    "System",  // 131
    "Systemområder (ejet af root)",  // 132
    "Systemmapper er ikke synlige i denne sandkasse.",  // 133
    "Arkivet kunne ikke oprettes.",  // 134
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 135
    "Slettelisten er tom.",  // 136
    "Elementet kunne ikke flyttes",  // 137
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 138
    "Skanningen kender endnu ikke det nye arkiv",  // 139
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 140
    "Papirkurven indeholder allerede for mange filer med det navn",  // 141
    "Tema",  // 142
    "Det kan tage et stykke tid for store mapper.",  // 143
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 144
    "Træ",  // 145
    "Type",  // 146
    "Skriv for at søge",  // 147
    "Et niveau op",  // 148
    "Et niveau op (Alt+↑)",  // 149
    "Video",  // 150
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 151
    "Zoom ind",  // 152
    "nyere",  // 153
    "ældre",  // 154
    "s",  // 155
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 156
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 157
    "📦 Komprimér mappe (tar.gz)",  // 158
    "🗑 Markér til sletning",  // 159
};

const char* const VALUES_de[KEY_COUNT] = {
    "%s Dateien",  // 0
    "%s Dateien gescannt",  // 1
    "%s Ordner übersprungen (kein Zugriff)",  // 2
    "%s Ordner übersprungen (Netzwerk- oder FUSE-Einhängepunkt)",  // 3
    "%s Element(e) konnten nicht in den Papierkorb verschoben werden.",  // 4
    "%s Treffer",  // 5
    "%s weitere Elemente",  // 6
    "%s in den Papierkorb verschoben.",  // 7
    "%s Problem(e) beim Scannen oder Löschen",  // 8
    "%s Problem(e) · %s erwartet, übersprungen",  // 9
    "%s freigebbar",  // 10
    "%s belegt · %s frei von %s",  // 11
    "&Datei",  // 12
    "&Hilfe",  // 13
    "&Werkzeuge",  // 14
    "&Ansicht",  // 15
    "1 Datei",  // 16
    "1 Treffer",  // 17
    "Über %s",  // 18
    "Alter",  // 19
    "Anderer Benutzer",  // 20
    "Persönlicher Ordner eines anderen Benutzers",  // 21
    "Anwendungen",  // 22
    "Archive",  // 23
    "Audio",  // 24
    "Automatisch",  // 25
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 26
    "Abbrechen",  // 27
    "Scan abbrechen",  // 28
    "Auswählen",  // 29
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 30
    "Ordner wählen",  // 31
    "Leeren",  // 32
    "Schließen",  // 33
    "Code/Daten",  // 34
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 35
    "„%s“ wird komprimiert …",  // 36
    "Kopieren",  // 37
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 38
    "Harte Links nur einmal zählen",  // 39
    "Erstellt",  // 40
    "Dunkel",  // 41
    "Entf Zum Löschen vormerken",  // 42
    "Entf Aus der Löschliste entfernen",  // 43
    "Löschen",  // 44
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 45
    "Fehler beim Löschen",  // 46
    "Löschliste",  // 47
    "Löschliste – größte zuerst",  // 48
    "Löschliste: %s · %s",  // 49
    "Endgültig löschen",  // 50
    "Gelöscht",  // 51
    "Löschen fehlgeschlagen",  // 52
    "Auswahl aufheben",  // 53
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 54
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 55
    "Entwickelt von",  // 56
    "Haftungsausschluss",  // 57
    "Hinweis schließen",  // 58
    "Dokumente",  // 59
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 60
    "&Beenden",  // 61
    "Gesamtes System (/)",  // 62
    "Erwartet, übersprungen",  // 63
    "Datei",  // 64
    "Dateien",  // 65
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 66
    "Ordner komprimiert",  // 67
    "Ordner",  // 68
    "Gibt frei: %s",  // 69
    "Ausblenden",  // 70
    "Persönlicher Ordner",  // 71
    "Bilder",  // 72
    "Im Dateimanager",  // 73
    "In den größten Unterordner",  // 74
    "In den größten Unterordner (Alt+↓)",  // 75
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 76
    "Kelvora",  // 77
    "Sprache",  // 78
    "Hell",  // 79
    "Protokoll",  // 80
    "Protokoll (%s)",  // 81
    "Karte",  // 82
    "Zum Löschen vormerken",  // 83
    "Vorgemerkt",  // 84
    "Geändert",  // 85
    "Einhängepunkte",  // 86
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 87
    "In den Papierkorb verschieben",  // 88
    "%s in den Papierkorb verschoben – Speicherplatz freigegeben.",  // 89
    "Name",  // 90
    "Nächster",  // 91
    "Kein Zugriff",  // 92
    "Kein Zugriff – Größe unbekannt",  // 93
    "Keine Treffer",  // 94
    "Keine Probleme.",  // 95
    "Keine echten Probleme.",  // 96
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 97
    "Hier gibt es nichts anzuzeigen.",  // 98
    "Öffnen",  // 99
    "Aktuellen Ordner im Dateimanager öffnen",  // 100
    "Im Dateimanager öffnen",  // 101
    "Sonstiges",  // 102
    "Private Daten anderer Apps",  // 103
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 104
    "Komprimieren fehlgeschlagen",  // 105
    "Zugriff verweigert",  // 106
    "Geschützt",  // 107
    "Geschützter Systemort",  // 108
    "Schnellauswahl",  // 109
    "Lesefehler (kein Zugriff)",  // 110
    "Lesefehler (Einhängepunkt übersprungen)",  // 111
    "Schreibgeschützter Ort",  // 112
    "Aus der Löschliste entfernen",  // 113
    "Zuletzt gescannten Ordner erneut öffnen",  // 114
    "Neu scannen",  // 115
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 116
    "Scannen",  // 117
    "Scan abgeschlossen: %s Dateien",  // 118
    "Scan gestartet",  // 119
    "Scannen … auf %s von %s CPU-Kernen",  // 120
    "Suche",  // 121
    "Einstellungen",  // 122
    "Anteil",  // 123
    "Anzeigen",  // 124
    "Alle anzeigen",  // 125
    "Protokoll anzeigen",  // 126
    "Größe",  // 127
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 128
    "Kleine Dateien",  // 129
    "Im selben Dateisystem bleiben",  // 130
    "System",  // 131
    "Systembereiche (gehören root)",  // 132
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 133
    "Das Archiv konnte nicht erstellt werden.",  // 134
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 135
    "Die Löschliste ist leer.",  // 136
    "Das Element konnte nicht verschoben werden",  // 137
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 138
    "Der Scan kennt das neue Archiv noch nicht",  // 139
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 140
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 141
    "Design",  // 142
    "Bei großen Ordnern kann das eine Weile dauern.",  // 143
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 144
    "Baum",  // 145
    "Typ",  // 146
    "Tippen zum Suchen",  // 147
    "Eine Ebene nach oben",  // 148
    "Eine Ebene nach oben (Alt+↑)",  // 149
    "Video",  // 150
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 151
    "Hineinzoomen",  // 152
    "neuer",  // 153
    "älter",  // 154
    "s",  // 155
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 156
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 157
    "📦 Ordner komprimieren (tar.gz)",  // 158
    "🗑 Zum Löschen vormerken",  // 159
};

const char* const VALUES_el[KEY_COUNT] = {
    "%s αρχεία",  // 0
    "%s αρχεία σαρώθηκαν",  // 1
    "%s φάκελοι παραλείφθηκαν (χωρίς πρόσβαση)",  // 2
    "%s φάκελοι παραλείφθηκαν (απομακρυσμένη προσάρτηση ή FUSE)",  // 3
    "%s στοιχείο(α) δεν μετακινήθηκαν στα απορρίμματα.",  // 4
    "%s αποτελέσματα",  // 5
    "%s ακόμη στοιχεία",  // 6
    "%s μετακινήθηκε στα απορρίμματα.",  // 7
    "%s πρόβλημα(τα) κατά τη σάρωση ή τη διαγραφή",  // 8
    "%s πρόβλημα(τα) · %s αναμενόμενα, παραλείφθηκαν",  // 9
    "%s ανακτήσιμα",  // 10
    "%s σε χρήση · %s ελεύθερα από %s",  // 11
    "&Αρχείο",  // 12
    "&Βοήθεια",  // 13
    "&Εργαλεία",  // 14
    "&Προβολή",  // 15
    "1 αρχείο",  // 16
    "1 αποτέλεσμα",  // 17
    "Σχετικά με το %s",  // 18
    "Ηλικία",  // 19
    "Άλλος χρήστης",  // 20
    "Προσωπικός φάκελος άλλου χρήστη",  // 21
    "Εφαρμογές",  // 22
    "Συμπιεσμένα αρχεία",  // 23
    "Ήχος",  // 24
    "Αυτόματο",  // 25
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 26
    "Ακύρωση",  // 27
    "Διακοπή",  // 28
    "Επιλογή",  // 29
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 30
    "Επιλογή φακέλου",  // 31
    "Εκκαθάριση",  // 32
    "Κλείσιμο",  // 33
    "Κώδικας/Δεδομένα",  // 34
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 35
    "Συμπίεση «%s»…",  // 36
    "Αντιγραφή",  // 37
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 38
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 39
    "Δημιουργία",  // 40
    "Σκοτεινό",  // 41
    "Del Σήμανση για διαγραφή",  // 42
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 43
    "Διαγραφή",  // 44
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 45
    "Σφάλμα διαγραφής",  // 46
    "Λίστα διαγραφής",  // 47
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 48
    "Λίστα διαγραφής: %s · %s",  // 49
    "Οριστική διαγραφή",  // 50
    "Διαγράφηκε",  // 51
    "Η διαγραφή απέτυχε",  // 52
    "Αποεπιλογή",  // 53
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 54
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 55
    "Ανάπτυξη από",  // 56
    "Αποποίηση ευθυνών",  // 57
    "Απόρριψη ειδοποίησης",  // 58
    "Έγγραφα",  // 59
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 60
    "Έ&ξοδος",  // 61
    "Ολόκληρο το σύστημα (/)",  // 62
    "Αναμενόμενα, παραλείφθηκαν",  // 63
    "Αρχείο",  // 64
    "Αρχεία",  // 65
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 66
    "Ο φάκελος συμπιέστηκε",  // 67
    "Φάκελοι",  // 68
    "Ελευθερώνει: %s",  // 69
    "Απόκρυψη",  // 70
    "Προσωπικός φάκελος",  // 71
    "Εικόνες",  // 72
    "Άνοιγμα φακέλου",  // 73
    "Στον μεγαλύτερο υποφάκελο",  // 74
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 75
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 76
    "Kelvora",  // 77
    "Γλώσσα",  // 78
    "Φωτεινό",  // 79
    "Καταγραφή",  // 80
    "Καταγραφή (%s)",  // 81
    "Χάρτης",  // 82
    "Σήμανση για διαγραφή",  // 83
    "Σημειωμένο",  // 84
    "Τροποποίηση",  // 85
    "Σημεία προσάρτησης",  // 86
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 87
    "Μετακίνηση στα απορρίμματα",  // 88
    "Μετακινήθηκαν %s στα απορρίμματα — ο χώρος ελευθερώθηκε.",  // 89
    "Όνομα",  // 90
    "Επόμενο",  // 91
    "Χωρίς πρόσβαση",  // 92
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 93
    "Κανένα αποτέλεσμα",  // 94
    "Κανένα πρόβλημα.",  // 95
    "Κανένα πραγματικό πρόβλημα.",  // 96
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 97
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 98
    "Άνοιγμα",  // 99
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 100
    "Άνοιγμα στη διαχείριση αρχείων",  // 101
    "Άλλα",  // 102
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 103
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 104
    "Η συμπίεση απέτυχε",  // 105
    "Δεν επιτρέπεται η πρόσβαση",  // 106
    "Προστατευμένο",  // 107
    "Προστατευμένη θέση συστήματος",  // 108
    "Γρήγορη επιλογή",  // 109
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 110
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 111
    "Θέση μόνο για ανάγνωση",  // 112
    "Αφαίρεση από τη λίστα διαγραφής",  // 113
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 114
    "Επανασάρωση",  // 115
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 116
    "Σάρωση",  // 117
    "Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 118
    "Η σάρωση ξεκίνησε",  // 119
    "Σάρωση… σε %s από %s πυρήνες CPU",  // 120
    "Αναζήτηση",  // 121
    "Ρυθμίσεις",  // 122
    "Μερίδιο",  // 123
    "Εμφάνιση",  // 124
    "Εμφάνιση όλων",  // 125
    "Εμφάνιση καταγραφής",  // 126
    "Μέγεθος",  // 127
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 128
    "Μικρά αρχεία",  // 129
    "Παραμονή σε ένα σύστημα αρχείων",  // 130
    "Σύστημα",  // 131
    "Περιοχές συστήματος (ανήκουν στον root)",  // 132
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 133
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 134
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 135
    "Η λίστα διαγραφής είναι κενή.",  // 136
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 137
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 138
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 139
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 140
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 141
    "Θέμα",  // 142
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 143
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 144
    "Δέντρο",  // 145
    "Τύπος",  // 146
    "Πληκτρολογήστε για αναζήτηση",  // 147
    "Ένα επίπεδο πάνω",  // 148
    "Ένα επίπεδο πάνω (Alt+↑)",  // 149
    "Βίντεο",  // 150
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 151
    "Μεγέθυνση",  // 152
    "νεότερα",  // 153
    "παλαιότερα",  // 154
    "δ",  // 155
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 156
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 157
    "📦 Συμπίεση φακέλου (tar.gz)",  // 158
    "🗑 Σήμανση για διαγραφή",  // 159
};

const char* const VALUES_es[KEY_COUNT] = {
    "%s archivos",  // 0
    "%s archivos analizados",  // 1
    "%s carpetas omitidas (sin acceso)",  // 2
    "%s carpetas omitidas (montaje remoto o FUSE)",  // 3
    "%s elemento(s) no se pudieron mover a la papelera.",  // 4
    "%s coincidencias",  // 5
    "%s elementos más",  // 6
    "%s movido a la papelera.",  // 7
    "%s problema(s) al analizar o eliminar",  // 8
    "%s problema(s) · %s esperados, omitidos",  // 9
    "%s recuperables",  // 10
    "%s usados · %s libres de %s",  // 11
    "&Archivo",  // 12
    "Ay&uda",  // 13
    "&Herramientas",  // 14
    "&Ver",  // 15
    "1 archivo",  // 16
    "1 coincidencia",  // 17
    "Acerca de %s",  // 18
    "Antigüedad",  // 19
    "Otro usuario",  // 20
    "Carpeta personal de otro usuario",  // 21
    "Aplicaciones",  // 22
    "Archivos comprimidos",  // 23
    "Sonido",  // 24
    "Automático",  // 25
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 26
    "Cancelar",  // 27
    "Cancelar análisis",  // 28
    "Elegir",  // 29
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 30
    "Elegir carpeta",  // 31
    "Vaciar",  // 32
    "Cerrar",  // 33
    "Código/Datos",  // 34
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 35
    "Comprimiendo «%s»…",  // 36
    "Copiar",  // 37
    "No se pudo escribir el registro de la papelera",  // 38
    "Contar los enlaces duros una sola vez",  // 39
    "Creado",  // 40
    "Oscuro",  // 41
    "Supr Marcar para eliminar",  // 42
    "Supr Quitar de la lista de eliminación",  // 43
    "Eliminar",  // 44
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 45
    "Error al eliminar",  // 46
    "Lista de eliminación",  // 47
    "Lista de eliminación – los más grandes primero",  // 48
    "Lista de eliminación: %s · %s",  // 49
    "Eliminar permanentemente",  // 50
    "Eliminado",  // 51
    "Falló la eliminación",  // 52
    "Deseleccionar",  // 53
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 54
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 55
    "Desarrollado por",  // 56
    "Aviso legal",  // 57
    "Descartar aviso",  // 58
    "Documentos",  // 59
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 60
    "&Salir",  // 61
    "Todo el sistema (/)",  // 62
    "Esperados, omitidos",  // 63
    "Archivo",  // 64
    "Archivos",  // 65
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 66
    "Carpeta comprimida",  // 67
    "Carpetas",  // 68
    "Libera: %s",  // 69
    "Ocultar",  // 70
    "Carpeta personal",  // 71
    "Imágenes",  // 72
    "Mostrar en carpeta",  // 73
    "A la subcarpeta más grande",  // 74
    "A la subcarpeta más grande (Alt+↓)",  // 75
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 76
    "Kelvora",  // 77
    "Idioma",  // 78
    "Claro",  // 79
    "Registro",  // 80
    "Registro (%s)",  // 81
    "Mapa",  // 82
    "Marcar para eliminar",  // 83
    "Marcado",  // 84
    "Modificado",  // 85
    "Puntos de montaje",  // 86
    "¿Mover %s elemento(s) · %s a la papelera?",  // 87
    "Mover a la papelera",  // 88
    "%s movidos a la papelera — espacio liberado.",  // 89
    "Nombre",  // 90
    "Siguiente",  // 91
    "Sin acceso",  // 92
    "Sin acceso – tamaño desconocido",  // 93
    "Sin coincidencias",  // 94
    "Sin problemas.",  // 95
    "Sin problemas reales.",  // 96
    "No hay ninguna papelera disponible para esta ubicación",  // 97
    "No hay nada que mostrar aquí.",  // 98
    "Abrir",  // 99
    "Abrir la carpeta actual en el gestor de archivos",  // 100
    "Abrir en el gestor de archivos",  // 101
    "Otros",  // 102
    "Datos privados de otras aplicaciones",  // 103
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 104
    "Falló la compresión",  // 105
    "Permiso denegado",  // 106
    "Protegido",  // 107
    "Ubicación protegida del sistema",  // 108
    "Selección rápida",  // 109
    "Error de lectura (sin acceso)",  // 110
    "Error de lectura (montaje omitido)",  // 111
    "Ubicación de solo lectura",  // 112
    "Quitar de la lista de eliminación",  // 113
    "Volver a abrir la última carpeta analizada",  // 114
    "Volver a analizar",  // 115
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 116
    "Análisis",  // 117
    "Análisis completado: %s archivos",  // 118
    "Análisis iniciado",  // 119
    "Analizando… en %s de %s núcleos de CPU",  // 120
    "Buscar",  // 121
    "Configuración",  // 122
    "Proporción",  // 123
    "Mostrar",  // 124
    "Mostrar todo",  // 125
    "Mostrar registro",  // 126
    "Tamaño",  // 127
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 128
    "Archivos pequeños",  // 129
    "Permanecer en un solo sistema de archivos",  // 130
    "Sistema",  // 131
    "Áreas del sistema (propiedad de root)",  // 132
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 133
    "No se pudo crear el archivo comprimido.",  // 134
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 135
    "La lista de eliminación está vacía.",  // 136
    "No se pudo mover el elemento",  // 137
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 138
    "El análisis aún no conoce el nuevo archivo comprimido",  // 139
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 140
    "La papelera ya contiene demasiados archivos con ese nombre",  // 141
    "Tema",  // 142
    "Esto puede tardar un poco en carpetas grandes.",  // 143
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 144
    "Árbol",  // 145
    "Tipo",  // 146
    "Escriba para buscar",  // 147
    "Subir un nivel",  // 148
    "Subir un nivel (Alt+↑)",  // 149
    "Vídeo",  // 150
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 151
    "Acercar",  // 152
    "más reciente",  // 153
    "más antiguo",  // 154
    "s",  // 155
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 156
    "«%s» está protegido y no se puede mover a la papelera.",  // 157
    "📦 Comprimir carpeta (tar.gz)",  // 158
    "🗑 Marcar para eliminar",  // 159
};

const char* const VALUES_fi[KEY_COUNT] = {
    "%s tiedostoa",  // 0
    "%s tiedostoa skannattu",  // 1
    "%s kansiota ohitettu (ei käyttöoikeutta)",  // 2
    "%s kansiota ohitettu (etä- tai FUSE-liitos)",  // 3
    "%s kohdetta ei voitu siirtää roskakoriin.",  // 4
    "%s osumaa",  // 5
    "%s kohdetta lisää",  // 6
    "%s siirretty roskakoriin.",  // 7
    "%s ongelmaa skannauksessa tai poistossa",  // 8
    "%s ongelmaa · %s odotettua, ohitettu",  // 9
    "%s vapautettavissa",  // 10
    "%s käytössä · %s vapaana / %s",  // 11
    "&Tiedosto",  // 12
    "O&hje",  // 13
    "T&yökalut",  // 14
    "&Näytä",  // 15
    "1 tiedosto",  // 16
    "1 osuma",  // 17
    "Tietoja sovelluksesta %s",  // 18
    "Ikä",  // 19
    "Toinen käyttäjä",  // 20
    "Toisen käyttäjän kotikansio",  // 21
    "Sovellukset",  // 22
    "Arkistot",  // 23
    "Ääni",  // 24
    "Automaattinen",  // 25
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 26
    "Peru",  // 27
    "Peru skannaus",  // 28
    "Valitse",  // 29
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 30
    "Valitse kansio",  // 31
    "Tyhjennä",  // 32
    "Sulje",  // 33
    "Koodi/data",  // 34
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 35
    "Pakataan ”%s” …",  // 36
    "Kopioi",  // 37
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 38
    "Laske kovat linkit vain kerran",  // 39
    "Luotu",  // 40
    "Tumma",  // 41
    "Del Merkitse poistettavaksi",  // 42
    "Del Poista poistolistalta",  // 43
    "Poista",  // 44
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 45
    "Poistovirhe",  // 46
    "Poistolista",  // 47
    "Poistolista – suurimmat ensin",  // 48
    "Poistolista: %s · %s",  // 49
    "Poista pysyvästi",  // 50
    "Poistettu",  // 51
    "Poisto epäonnistui",  // 52
    "Poista valinta",  // 53
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 54
    "Tunnistettu roina – yleensä turvallista poistaa",  // 55
    "Kehittäjä",  // 56
    "Vastuuvapauslauseke",  // 57
    "Hylkää ilmoitus",  // 58
    "Asiakirjat",  // 59
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 60
    "&Lopeta",  // 61
    "Koko järjestelmä (/)",  // 62
    "Odotettu, ohitettu",  // 63
    "Tiedosto",  // 64
    "Tiedostot",  // 65
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 66
    "Kansio pakattu",  // 67
    "Kansiot",  // 68
    "Vapauttaa: %s",  // 69
    "Piilota",  // 70
    "Kotikansio",  // 71
    "Kuvat",  // 72
    "Näytä kansiossa",  // 73
    "Suurimpaan alikansioon",  // 74
    "Suurimpaan alikansioon (Alt+↓)",  // 75
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 76
    "Kelvora",  // 77
    "Kieli",  // 78
    "Vaalea",  // 79
    "Loki",  // 80
    "Loki (%s)",  // 81
    "Kartta",  // 82
    "Merkitse poistettavaksi",  // 83
    "Merkitty",  // 84
    "Muokattu",  // 85
    "Liitospisteet",  // 86
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 87
    "Siirrä roskakoriin",  // 88
    "%s siirretty roskakoriin — tilaa vapautettu.",  // 89
    "Nimi",  // 90
    "Seuraava",  // 91
    "Ei käyttöoikeutta",  // 92
    "Ei käyttöoikeutta – koko tuntematon",  // 93
    "Ei osumia",  // 94
    "Ei ongelmia.",  // 95
    "Ei todellisia ongelmia.",  // 96
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 97
    "Täällä ei ole mitään näytettävää.",  // 98
    "Avaa",  // 99
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 100
    "Avaa tiedostonhallinnassa",  // 101
    "Muut",  // 102
    "Muiden sovellusten yksityiset tiedot",  // 103
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 104
    "Pakkaus epäonnistui",  // 105
    "Käyttö estetty",  // 106
    "Suojattu",  // 107
    "Suojattu järjestelmäsijainti",  // 108
    "Pikavalinta",  // 109
    "Lukuvirhe (ei käyttöoikeutta)",  // 110
    "Lukuvirhe (ohitettu liitos)",  // 111
    "Vain luku -sijainti",  // 112
    "Poista poistolistalta",  // 113
    "Avaa viimeksi skannattu kansio uudelleen",  // 114
    "Skannaa uudelleen",  // 115
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 116
    "Skannaus",  // 117
    "Skannaus valmis: %s tiedostoa",  // 118
    "Skannaus aloitettu",  // 119
    "Skannataan … %s/%s suoritinytimellä",  // 120
    "Haku",  // 121
    "Asetukset",  // 122
    "Osuus",  // 123
    "Näytä",  // 124
    "Näytä kaikki",  // 125
    "Näytä loki",  // 126
    "Koko",  // 127
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 128
    "Pienet tiedostot",  // 129
    "Pysy yhdessä tiedostojärjestelmässä",  // 130
    "Järjestelmä",  // 131
    "Järjestelmäalueet (omistaja root)",  // 132
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 133
    "Arkistoa ei voitu luoda.",  // 134
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 135
    "Poistolista on tyhjä.",  // 136
    "Kohdetta ei voitu siirtää",  // 137
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 138
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 139
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 140
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 141
    "Teema",  // 142
    "Suurilla kansioilla tämä voi kestää hetken.",  // 143
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 144
    "Puu",  // 145
    "Tyyppi",  // 146
    "Kirjoita hakeaksesi",  // 147
    "Tasoa ylemmäs",  // 148
    "Tasoa ylemmäs (Alt+↑)",  // 149
    "Video",  // 150
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 151
    "Lähennä",  // 152
    "uudempi",  // 153
    "vanhempi",  // 154
    "s",  // 155
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 156
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 157
    "📦 Pakkaa kansio (tar.gz)",  // 158
    "🗑 Merkitse poistettavaksi",  // 159
};

const char* const VALUES_fr[KEY_COUNT] = {
    "%s fichiers",  // 0
    "%s fichiers analysés",  // 1
    "%s dossiers ignorés (accès refusé)",  // 2
    "%s dossiers ignorés (montage distant ou FUSE)",  // 3
    "%s élément(s) n’ont pas pu être mis à la corbeille.",  // 4
    "%s résultats",  // 5
    "%s autres éléments",  // 6
    "%s mis à la corbeille.",  // 7
    "%s problème(s) lors de l’analyse ou de la suppression",  // 8
    "%s problème(s) · %s attendus, ignorés",  // 9
    "%s récupérables",  // 10
    "%s utilisés · %s libres sur %s",  // 11
    "&Fichier",  // 12
    "&Aide",  // 13
    "&Outils",  // 14
    "A&ffichage",  // 15
    "1 fichier",  // 16
    "1 résultat",  // 17
    "À propos de %s",  // 18
    "Âge",  // 19
    "Autre utilisateur",  // 20
    "Dossier personnel d’un autre utilisateur",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatique",  // 25
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 26
    "Annuler",  // 27
    "Annuler l’analyse",  // 28
    "Choisir",  // 29
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 30
    "Choisir un dossier",  // 31
    "Vider",  // 32
    "Fermer",  // 33
    "Code/Données",  // 34
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 35
    "Compression de « %s »…",  // 36
    "Copier",  // 37
    "Impossible d’écrire l’information de corbeille",  // 38
    "Ne compter les liens physiques qu’une fois",  // 39
    "Créé",  // 40
    "Sombre",  // 41
    "Suppr Marquer pour suppression",  // 42
    "Suppr Retirer de la liste de suppression",  // 43
    "Supprimer",  // 44
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 45
    "Erreur de suppression",  // 46
    "Liste de suppression",  // 47
    "Liste de suppression – les plus gros d’abord",  // 48
    "Liste de suppression : %s · %s",  // 49
    "Supprimer définitivement",  // 50
    "Supprimé",  // 51
    "Échec de la suppression",  // 52
    "Désélectionner",  // 53
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 54
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 55
    "Développé par",  // 56
    "Avertissement",  // 57
    "Masquer l’avis",  // 58
    "Documents",  // 59
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 60
    "&Quitter",  // 61
    "Système entier (/)",  // 62
    "Attendus, ignorés",  // 63
    "Fichier",  // 64
    "Fichiers",  // 65
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 66
    "Dossier compressé",  // 67
    "Dossiers",  // 68
    "Libère : %s",  // 69
    "Masquer",  // 70
    "Dossier personnel",  // 71
    "Images",  // 72
    "Afficher le dossier",  // 73
    "Dans le plus grand sous-dossier",  // 74
    "Dans le plus grand sous-dossier (Alt+↓)",  // 75
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 76
    "Kelvora",  // 77
    "Langue",  // 78
    "Clair",  // 79
    "Journal",  // 80
    "Journal (%s)",  // 81
    "Carte",  // 82
    "Marquer pour suppression",  // 83
    "Marqué",  // 84
    "Modifié",  // 85
    "Points de montage",  // 86
    "Mettre %s élément(s) · %s à la corbeille ?",  // 87
    "Mettre à la corbeille",  // 88
    "%s mis à la corbeille — espace libéré.",  // 89
    "Nom",  // 90
    "Suivant",  // 91
    "Accès refusé",  // 92
    "Accès refusé – taille inconnue",  // 93
    "Aucun résultat",  // 94
    "Aucun problème.",  // 95
    "Aucun vrai problème.",  // 96
    "Aucune corbeille n’est disponible pour cet emplacement",  // 97
    "Rien à afficher ici.",  // 98
    "Ouvrir",  // 99
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 100
    "Ouvrir dans le gestionnaire de fichiers",  // 101
    "Autre",  // 102
    "Données privées d’autres applications",  // 103
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 104
    "Échec de la compression",  // 105
    "Permission refusée",  // 106
    "Protégé",  // 107
    "Emplacement système protégé",  // 108
    "Choix rapide",  // 109
    "Erreur de lecture (accès refusé)",  // 110
    "Erreur de lecture (montage ignoré)",  // 111
    "Emplacement en lecture seule",  // 112
    "Retirer de la liste de suppression",  // 113
    "Rouvrir le dernier dossier analysé",  // 114
    "Réanalyser",  // 115
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 116
    "Analyse",  // 117
    "Analyse terminée : %s fichiers",  // 118
    "Analyse démarrée",  // 119
    "Analyse en cours… sur %s des %s cœurs du processeur",  // 120
    "Rechercher",  // 121
    "Paramètres",  // 122
    "Part",  // 123
    "Afficher",  // 124
    "Tout afficher",  // 125
    "Afficher le journal",  // 126
    "Taille",  // 127
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 128
    "Petits fichiers",  // 129
    "Rester sur un seul système de fichiers",  // 130
    "Système",  // 131
    "Zones système (appartenant à root)",  // 132
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 133
    "L’archive n’a pas pu être créée.",  // 134
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 135
    "La liste de suppression est vide.",  // 136
    "L’élément n’a pas pu être déplacé",  // 137
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 138
    "L’analyse ne connaît pas encore la nouvelle archive",  // 139
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 140
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 141
    "Thème",  // 142
    "Cela peut prendre un moment pour les gros dossiers.",  // 143
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 144
    "Arbre",  // 145
    "Type",  // 146
    "Tapez pour rechercher",  // 147
    "Remonter d’un niveau",  // 148
    "Remonter d’un niveau (Alt+↑)",  // 149
    "Vidéo",  // 150
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 151
    "Zoomer",  // 152
    "plus récent",  // 153
    "plus ancien",  // 154
    "s",  // 155
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 156
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 157
    "📦 Compresser le dossier (tar.gz)",  // 158
    "🗑 Marquer pour suppression",  // 159
};

const char* const VALUES_he[KEY_COUNT] = {
    "קבצים: %s",  // 0
    "קבצים שנסרקו: %s",  // 1
    "תיקיות שדולגו (אין גישה): %s",  // 2
    "תיקיות שדולגו (עיגון מרוחק או FUSE): %s",  // 3
    "פריטים שלא ניתן היה להעביר לאשפה: %s.",  // 4
    "התאמות: %s",  // 5
    "פריטים נוספים: %s",  // 6
    "%s הועבר לאשפה.",  // 7
    "בעיות במהלך הסריקה או המחיקה: %s",  // 8
    "בעיות: %s · צפויות, דולגו: %s",  // 9
    "ניתן לפנות %s",  // 10
    "בשימוש %s · פנוי %s מתוך %s",  // 11
    "&קובץ",  // 12
    "&עזרה",  // 13
    "&כלים",  // 14
    "&תצוגה",  // 15
    "קובץ אחד",  // 16
    "התאמה אחת",  // 17
    "על אודות %s",  // 18
    "גיל",  // 19
    "משתמש אחר",  // 20
    "תיקיית הבית של משתמש אחר",  // 21
    "יישומים",  // 22
    "ארכיונים",  // 23
    "שמע",  // 24
    "אוטומטי",  // 25
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 26
    "ביטול",  // 27
    "ביטול הסריקה",  // 28
    "בחירה",  // 29
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 30
    "בחירת תיקייה",  // 31
    "ניקוי",  // 32
    "סגירה",  // 33
    "קוד/נתונים",  // 34
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 35
    "„%s” נדחס…",  // 36
    "העתקה",  // 37
    "לא ניתן לכתוב את רשומת האשפה",  // 38
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 39
    "נוצר",  // 40
    "כהה",  // 41
    "Del סימון למחיקה",  // 42
    "Del הסרה מרשימת המחיקה",  // 43
    "מחיקה",  // 44
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 45
    "שגיאת מחיקה",  // 46
    "רשימת מחיקה",  // 47
    "רשימת מחיקה – הגדולים תחילה",  // 48
    "רשימת מחיקה: %s · %s",  // 49
    "מחיקה לצמיתות",  // 50
    "נמחק",  // 51
    "המחיקה נכשלה",  // 52
    "ביטול הבחירה",  // 53
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 54
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 55
    "פותח על ידי",  // 56
    "כתב ויתור",  // 57
    "סגירת ההודעה",  // 58
    "מסמכים",  // 59
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 60
    "&יציאה",  // 61
    "כל המערכת (/)",  // 62
    "צפויות, דולגו",  // 63
    "קובץ",  // 64
    "קבצים",  // 65
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 66
    "התיקייה נדחסה",  // 67
    "תיקיות",  // 68
    "משחרר: %s",  // 69
    "הסתרה",  // 70
    "תיקיית הבית",  // 71
    "תמונות",  // 72
    "במנהל הקבצים",  // 73
    "אל תת־התיקייה הגדולה ביותר",  // 74
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 75
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 76
    "Kelvora",  // 77
    "שפה",  // 78
    "בהיר",  // 79
    "יומן",  // 80
    "יומן (%s)",  // 81
    "מפה",  // 82
    "סימון למחיקה",  // 83
    "מסומן",  // 84
    "שונה",  // 85
    "נקודות עיגון",  // 86
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 87
    "העברה לאשפה",  // 88
    "%s הועבר לאשפה — המקום התפנה.",  // 89
    "שם",  // 90
    "הבא",  // 91
    "אין גישה",  // 92
    "אין גישה – הגודל אינו ידוע",  // 93
    "אין התאמות",  // 94
    "אין בעיות.",  // 95
    "אין בעיות של ממש.",  // 96
    "אין אשפה זמינה עבור מיקום זה",  // 97
    "אין כאן מה להציג.",  // 98
    "פתיחה",  // 99
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 100
    "פתיחה במנהל הקבצים",  // 101
    "אחר",  // 102
    "נתונים פרטיים של יישומים אחרים",  // 103
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 104
    "הדחיסה נכשלה",  // 105
    "ההרשאה נדחתה",  // 106
    "מוגן",  // 107
    "מיקום מערכת מוגן",  // 108
    "בחירה מהירה",  // 109
    "שגיאת קריאה (אין גישה)",  // 110
    "שגיאת קריאה (עיגון שדולג)",  // 111
    "מיקום לקריאה בלבד",  // 112
    "הסרה מרשימת המחיקה",  // 113
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 114
    "סריקה מחדש",  // 115
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 116
    "סריקה",  // 117
    "הסריקה הושלמה, קבצים: %s",  // 118
    "הסריקה החלה",  // 119
    "סורק … על %s מתוך %s ליבות מעבד",  // 120
    "חיפוש",  // 121
    "הגדרות",  // 122
    "חלק",  // 123
    "הצגה",  // 124
    "הצגת הכול",  // 125
    "הצגת היומן",  // 126
    "גודל",  // 127
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 128
    "קבצים קטנים",  // 129
    "להישאר במערכת קבצים אחת",  // 130
    "מערכת",  // 131
    "אזורי מערכת (בבעלות root)",  // 132
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 133
    "לא ניתן היה ליצור את הארכיון.",  // 134
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 135
    "רשימת המחיקה ריקה.",  // 136
    "לא ניתן היה להעביר את הפריט",  // 137
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 138
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 139
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 140
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 141
    "ערכת נושא",  // 142
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 143
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 144
    "עץ",  // 145
    "סוג",  // 146
    "יש להקליד לחיפוש",  // 147
    "רמה אחת למעלה",  // 148
    "רמה אחת למעלה (Alt+↑)",  // 149
    "וידאו",  // 150
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 151
    "התקרבות",  // 152
    "חדש יותר",  // 153
    "ישן יותר",  // 154
    "שנ׳",  // 155
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 156
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 157
    "📦 דחיסת התיקייה (tar.gz)",  // 158
    "🗑 סימון למחיקה",  // 159
};

const char* const VALUES_hu[KEY_COUNT] = {
    "%s fájl",  // 0
    "%s fájl átvizsgálva",  // 1
    "%s mappa kihagyva (nincs hozzáférés)",  // 2
    "%s mappa kihagyva (távoli vagy FUSE-csatolás)",  // 3
    "%s elemet nem sikerült áthelyezni a Kukába.",  // 4
    "%s találat",  // 5
    "További %s elem",  // 6
    "%s áthelyezve a Kukába.",  // 7
    "%s probléma a vizsgálat vagy a törlés során",  // 8
    "%s probléma · %s várt, kihagyva",  // 9
    "%s felszabadítható",  // 10
    "%s foglalt · %s szabad, összesen %s",  // 11
    "&Fájl",  // 12
    "&Súgó",  // 13
    "&Eszközök",  // 14
    "&Nézet",  // 15
    "1 fájl",  // 16
    "1 találat",  // 17
    "A(z) %s névjegye",  // 18
    "Kor",  // 19
    "Másik felhasználó",  // 20
    "Egy másik felhasználó saját mappája",  // 21
    "Alkalmazások",  // 22
    "Archívumok",  // 23
    "Hang",  // 24
    "Automatikus",  // 25
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 26
    "Mégse",  // 27
    "Vizsgálat megszakítása",  // 28
    "Kiválasztás",  // 29
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 30
    "Mappa kiválasztása",  // 31
    "Ürítés",  // 32
    "Bezárás",  // 33
    "Kód/adat",  // 34
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 35
    "„%s” tömörítése…",  // 36
    "Másolás",  // 37
    "Nem sikerült írni a Kuka-bejegyzést",  // 38
    "Kemény hivatkozások számolása csak egyszer",  // 39
    "Létrehozva",  // 40
    "Sötét",  // 41
    "Del Megjelölés törlésre",  // 42
    "Del Eltávolítás a törlési listáról",  // 43
    "Törlés",  // 44
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 45
    "Törlési hiba",  // 46
    "Törlési lista",  // 47
    "Törlési lista – a legnagyobbak elöl",  // 48
    "Törlési lista: %s · %s",  // 49
    "Végleges törlés",  // 50
    "Törölve",  // 51
    "A törlés sikertelen",  // 52
    "Kijelölés megszüntetése",  // 53
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 54
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 55
    "Fejlesztő",  // 56
    "Felelősségkizárás",  // 57
    "Értesítés elvetése",  // 58
    "Dokumentumok",  // 59
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 60
    "&Kilépés",  // 61
    "Teljes rendszer (/)",  // 62
    "Várt, kihagyva",  // 63
    "Fájl",  // 64
    "Fájlok",  // 65
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 66
    "Mappa tömörítve",  // 67
    "Mappák",  // 68
    "Felszabadít: %s",  // 69
    "Elrejtés",  // 70
    "Saját mappa",  // 71
    "Képek",  // 72
    "Fájlkezelőben",  // 73
    "A legnagyobb almappába",  // 74
    "A legnagyobb almappába (Alt+↓)",  // 75
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 76
    "Kelvora",  // 77
    "Nyelv",  // 78
    "Világos",  // 79
    "Napló",  // 80
    "Napló (%s)",  // 81
    "Térkép",  // 82
    "Megjelölés törlésre",  // 83
    "Megjelölve",  // 84
    "Módosítva",  // 85
    "Csatolási pontok",  // 86
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 87
    "Áthelyezés a Kukába",  // 88
    "%s áthelyezve a Kukába — hely felszabadítva.",  // 89
    "Név",  // 90
    "Következő",  // 91
    "Nincs hozzáférés",  // 92
    "Nincs hozzáférés – a méret ismeretlen",  // 93
    "Nincs találat",  // 94
    "Nincs probléma.",  // 95
    "Nincs valódi probléma.",  // 96
    "Ehhez a helyhez nem érhető el Kuka",  // 97
    "Itt nincs mit megjeleníteni.",  // 98
    "Megnyitás",  // 99
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 100
    "Megnyitás a fájlkezelőben",  // 101
    "Egyéb",  // 102
    "Más alkalmazások személyes adatai",  // 103
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 104
    "A tömörítés sikertelen",  // 105
    "Hozzáférés megtagadva",  // 106
    "Védett",  // 107
    "Védett rendszerhely",  // 108
    "Gyors választás",  // 109
    "Olvasási hiba (nincs hozzáférés)",  // 110
    "Olvasási hiba (kihagyott csatolás)",  // 111
    "Csak olvasható hely",  // 112
    "Eltávolítás a törlési listáról",  // 113
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 114
    "Újravizsgálás",  // 115
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 116
    "Vizsgálat",  // 117
    "A vizsgálat kész: %s fájl",  // 118
    "A vizsgálat elindult",  // 119
    "Vizsgálat… %s / %s processzormagon",  // 120
    "Keresés",  // 121
    "Beállítások",  // 122
    "Arány",  // 123
    "Megjelenítés",  // 124
    "Összes megjelenítése",  // 125
    "Napló megjelenítése",  // 126
    "Méret",  // 127
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 128
    "Kis fájlok",  // 129
    "Maradás egy fájlrendszeren",  // 130
    "Rendszer",  // 131
    "Rendszerterületek (a root tulajdonában)",  // 132
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 133
    "Az archívumot nem sikerült létrehozni.",  // 134
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 135
    "A törlési lista üres.",  // 136
    "Az elemet nem sikerült áthelyezni",  // 137
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 138
    "A vizsgálat még nem tud az új archívumról",  // 139
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 140
    "A Kukában már túl sok ilyen nevű fájl van",  // 141
    "Téma",  // 142
    "Nagy mappáknál ez eltarthat egy ideig.",  // 143
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 144
    "Fa",  // 145
    "Típus",  // 146
    "Gépeljen a kereséshez",  // 147
    "Egy szinttel feljebb",  // 148
    "Egy szinttel feljebb (Alt+↑)",  // 149
    "Videó",  // 150
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 151
    "Nagyítás",  // 152
    "újabb",  // 153
    "régebbi",  // 154
    "mp",  // 155
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 156
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 157
    "📦 Mappa tömörítése (tar.gz)",  // 158
    "🗑 Megjelölés törlésre",  // 159
};

const char* const VALUES_it[KEY_COUNT] = {
    "%s file",  // 0
    "%s file analizzati",  // 1
    "%s cartelle saltate (nessun accesso)",  // 2
    "%s cartelle saltate (mount remoto o FUSE)",  // 3
    "Impossibile spostare nel cestino %s elemento/i.",  // 4
    "%s risultati",  // 5
    "Altri %s elementi",  // 6
    "%s spostato nel cestino.",  // 7
    "%s problema/i durante l'analisi o l'eliminazione",  // 8
    "%s problema/i · %s previsti, saltati",  // 9
    "%s recuperabili",  // 10
    "%s usati · %s liberi su %s",  // 11
    "&File",  // 12
    "&Aiuto",  // 13
    "S&trumenti",  // 14
    "&Visualizza",  // 15
    "1 file",  // 16
    "1 risultato",  // 17
    "Informazioni su %s",  // 18
    "Età",  // 19
    "Altro utente",  // 20
    "Cartella home di un altro utente",  // 21
    "Applicazioni",  // 22
    "Archivi",  // 23
    "Audio",  // 24
    "Automatico",  // 25
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 26
    "Annulla",  // 27
    "Annulla analisi",  // 28
    "Scegli",  // 29
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 30
    "Scegli cartella",  // 31
    "Svuota",  // 32
    "Chiudi",  // 33
    "Codice/Dati",  // 34
    "Colore: per tipo di file o per età (mappa di calore)",  // 35
    "Compressione di «%s»…",  // 36
    "Copia",  // 37
    "Impossibile scrivere le informazioni del cestino",  // 38
    "Conta i collegamenti fisici una sola volta",  // 39
    "Creato",  // 40
    "Scuro",  // 41
    "Canc Segna per l'eliminazione",  // 42
    "Canc Rimuovi dall'elenco di eliminazione",  // 43
    "Elimina",  // 44
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 45
    "Errore di eliminazione",  // 46
    "Elenco di eliminazione",  // 47
    "Elenco di eliminazione – prima i più grandi",  // 48
    "Elenco di eliminazione: %s · %s",  // 49
    "Elimina definitivamente",  // 50
    "Eliminato",  // 51
    "Eliminazione non riuscita",  // 52
    "Deseleziona",  // 53
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 54
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 55
    "Sviluppato da",  // 56
    "Esclusione di responsabilità",  // 57
    "Ignora avviso",  // 58
    "Documenti",  // 59
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 60
    "&Esci",  // 61
    "Intero sistema (/)",  // 62
    "Previsti, saltati",  // 63
    "File",  // 64
    "File",  // 65
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 66
    "Cartella compressa",  // 67
    "Cartelle",  // 68
    "Libera: %s",  // 69
    "Nascondi",  // 70
    "Cartella home",  // 71
    "Immagini",  // 72
    "Nel gestore di file",  // 73
    "Nella sottocartella più grande",  // 74
    "Nella sottocartella più grande (Alt+↓)",  // 75
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 76
    "Kelvora",  // 77
    "Lingua",  // 78
    "Chiaro",  // 79
    "Registro",  // 80
    "Registro (%s)",  // 81
    "Mappa",  // 82
    "Segna per l'eliminazione",  // 83
    "Segnato",  // 84
    "Modificato",  // 85
    "Punti di mount",  // 86
    "Spostare nel cestino %s elemento/i · %s?",  // 87
    "Sposta nel cestino",  // 88
    "%s spostati nel cestino — spazio liberato.",  // 89
    "Nome",  // 90
    "Successivo",  // 91
    "Nessun accesso",  // 92
    "Nessun accesso – dimensione sconosciuta",  // 93
    "Nessun risultato",  // 94
    "Nessun problema.",  // 95
    "Nessun problema reale.",  // 96
    "Nessun cestino disponibile per questa posizione",  // 97
    "Niente da mostrare qui.",  // 98
    "Apri",  // 99
    "Apri la cartella corrente nel gestore di file",  // 100
    "Apri nel gestore di file",  // 101
    "Altro",  // 102
    "Dati privati di altre app",  // 103
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 104
    "Compressione non riuscita",  // 105
    "Permesso negato",  // 106
    "Protetto",  // 107
    "Posizione di sistema protetta",  // 108
    "Scelta rapida",  // 109
    "Errore di lettura (nessun accesso)",  // 110
    "Errore di lettura (mount saltato)",  // 111
    "Posizione di sola lettura",  // 112
    "Rimuovi dall'elenco di eliminazione",  // 113
    "Riapri l'ultima cartella analizzata",  // 114
    "Rianalizza",  // 115
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 116
    "Analisi",  // 117
    "Analisi completata: %s file",  // 118
    "Analisi avviata",  // 119
    "Analisi in corso… su %s di %s core della CPU",  // 120
    "Cerca",  // 121
    "Impostazioni",  // 122
    "Quota",  // 123
    "Mostra",  // 124
    "Mostra tutto",  // 125
    "Mostra registro",  // 126
    "Dimensione",  // 127
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 128
    "File piccoli",  // 129
    "Resta su un solo file system",  // 130
    "Sistema",  // 131
    "Aree di sistema (di proprietà di root)",  // 132
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 133
    "Impossibile creare l'archivio.",  // 134
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 135
    "L'elenco di eliminazione è vuoto.",  // 136
    "Impossibile spostare l'elemento",  // 137
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 138
    "L'analisi non conosce ancora il nuovo archivio",  // 139
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 140
    "Il cestino contiene già troppi file con quel nome",  // 141
    "Tema",  // 142
    "Per cartelle grandi può richiedere un po' di tempo.",  // 143
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 144
    "Albero",  // 145
    "Tipo",  // 146
    "Digita per cercare",  // 147
    "Su di un livello",  // 148
    "Su di un livello (Alt+↑)",  // 149
    "Video",  // 150
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 151
    "Ingrandisci",  // 152
    "più recente",  // 153
    "più vecchio",  // 154
    "s",  // 155
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 156
    "«%s» è protetto e non può essere spostato nel cestino.",  // 157
    "📦 Comprimi cartella (tar.gz)",  // 158
    "🗑 Segna per l'eliminazione",  // 159
};

const char* const VALUES_ja[KEY_COUNT] = {
    "%s 個のファイル",  // 0
    "%s 個のファイルをスキャン済み",  // 1
    "%s 個のフォルダーをスキップしました (アクセス権なし)",  // 2
    "%s 個のフォルダーをスキップしました (リモートまたは FUSE マウント)",  // 3
    "%s 個の項目をゴミ箱に移動できませんでした。",  // 4
    "%s 件の一致",  // 5
    "ほか %s 個の項目",  // 6
    "%s をゴミ箱に移動しました。",  // 7
    "スキャンまたは削除中に %s 件の問題",  // 8
    "%s 件の問題 · %s 件は想定内でスキップ",  // 9
    "%s を解放可能",  // 10
    "%s 使用中 · %s 空き (全体 %s)",  // 11
    "ファイル(&F)",  // 12
    "ヘルプ(&H)",  // 13
    "ツール(&T)",  // 14
    "表示(&V)",  // 15
    "1 個のファイル",  // 16
    "1 件の一致",  // 17
    "%s について",  // 18
    "経過期間",  // 19
    "別のユーザー",  // 20
    "別のユーザーのホームフォルダー",  // 21
    "アプリケーション",  // 22
    "アーカイブ",  // 23
    "オーディオ",  // 24
    "自動",  // 25
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 26
    "キャンセル",  // 27
    "スキャンを中止",  // 28
    "選択",  // 29
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 30
    "フォルダーを選択",  // 31
    "クリア",  // 32
    "閉じる",  // 33
    "コード/データ",  // 34
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 35
    "「%s」を圧縮しています…",  // 36
    "コピー",  // 37
    "ゴミ箱の情報を書き込めませんでした",  // 38
    "ハードリンクは 1 回だけ数える",  // 39
    "作成日時",  // 40
    "ダーク",  // 41
    "Del 削除対象に追加",  // 42
    "Del 削除リストから外す",  // 43
    "削除",  // 44
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 45
    "削除エラー",  // 46
    "削除リスト",  // 47
    "削除リスト – 大きい順",  // 48
    "削除リスト: %s · %s",  // 49
    "完全に削除",  // 50
    "削除済み",  // 51
    "削除に失敗しました",  // 52
    "選択を解除",  // 53
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 54
    "検出された不要データ – 通常は安全に削除できます",  // 55
    "開発",  // 56
    "免責事項",  // 57
    "通知を閉じる",  // 58
    "ドキュメント",  // 59
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 60
    "終了(&X)",  // 61
    "システム全体 (/)",  // 62
    "想定内、スキップ",  // 63
    "ファイル",  // 64
    "ファイル数",  // 65
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 66
    "フォルダーを圧縮しました",  // 67
    "フォルダー",  // 68
    "解放される容量: %s",  // 69
    "隠す",  // 70
    "ホームフォルダー",  // 71
    "画像",  // 72
    "フォルダーを開く",  // 73
    "最大のサブフォルダーへ",  // 74
    "最大のサブフォルダーへ (Alt+↓)",  // 75
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 76
    "Kelvora",  // 77
    "言語",  // 78
    "ライト",  // 79
    "ログ",  // 80
    "ログ (%s)",  // 81
    "マップ",  // 82
    "削除対象に追加",  // 83
    "追加済み",  // 84
    "更新日時",  // 85
    "マウントポイント",  // 86
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 87
    "ゴミ箱に移動",  // 88
    "%s をゴミ箱に移動しました — 空き容量が増えました。",  // 89
    "名前",  // 90
    "次へ",  // 91
    "アクセス権なし",  // 92
    "アクセス権なし – サイズ不明",  // 93
    "一致なし",  // 94
    "問題はありません。",  // 95
    "実際の問題はありません。",  // 96
    "この場所で使えるゴミ箱がありません",  // 97
    "ここに表示するものはありません。",  // 98
    "開く",  // 99
    "現在のフォルダーをファイルマネージャーで開く",  // 100
    "ファイルマネージャーで開く",  // 101
    "その他",  // 102
    "他のアプリの非公開データ",  // 103
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 104
    "圧縮に失敗しました",  // 105
    "アクセスが拒否されました",  // 106
    "保護",  // 107
    "保護されたシステムの場所",  // 108
    "クイック選択",  // 109
    "読み取りエラー (アクセス権なし)",  // 110
    "読み取りエラー (マウントをスキップ)",  // 111
    "読み取り専用の場所",  // 112
    "削除リストから外す",  // 113
    "前回スキャンしたフォルダーを再度開く",  // 114
    "再スキャン",  // 115
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 116
    "スキャン",  // 117
    "スキャン完了: %s 個のファイル",  // 118
    "スキャンを開始しました",  // 119
    "スキャン中… %s / %s 個の CPU コアを使用",  // 120
    "検索",  // 121
    "設定",  // 122
    "割合",  // 123
    "表示",  // 124
    "すべて表示",  // 125
    "ログを表示",  // 126
    "サイズ",  // 127
    "サイズはディスク上で実際に占有している容量です。",  // 128
    "小さなファイル",  // 129
    "1 つのファイルシステム内に留める",  // 130
    "システム",  // 131
    "システム領域 (root 所有)",  // 132
    "このサンドボックスではシステムフォルダーは表示されません。",  // 133
    "アーカイブを作成できませんでした。",  // 134
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 135
    "削除リストは空です。",  // 136
    "項目を移動できませんでした",  // 137
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 138
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 139
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 140
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 141
    "テーマ",  // 142
    "大きなフォルダーでは時間がかかる場合があります。",  // 143
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 144
    "ツリー",  // 145
    "種類",  // 146
    "入力して検索",  // 147
    "1 つ上の階層へ",  // 148
    "1 つ上の階層へ (Alt+↑)",  // 149
    "ビデオ",  // 150
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 151
    "ズームイン",  // 152
    "新しい",  // 153
    "古い",  // 154
    "秒",  // 155
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 156
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 157
    "📦 フォルダーを圧縮 (tar.gz)",  // 158
    "🗑 削除対象に追加",  // 159
};

const char* const VALUES_ko[KEY_COUNT] = {
    "파일 %s개",  // 0
    "파일 %s개 검사함",  // 1
    "폴더 %s개 건너뜀 (접근 권한 없음)",  // 2
    "폴더 %s개 건너뜀 (원격 또는 FUSE 마운트)",  // 3
    "항목 %s개를 휴지통으로 옮기지 못했습니다.",  // 4
    "일치 항목 %s개",  // 5
    "항목 %s개 더 있음",  // 6
    "%s을(를) 휴지통으로 옮겼습니다.",  // 7
    "검사 또는 삭제 중 문제 %s개",  // 8
    "문제 %s개 · 예상된 항목 %s개 건너뜀",  // 9
    "%s 확보 가능",  // 10
    "%s 사용 중 · %s 남음 (전체 %s)",  // 11
    "파일(&F)",  // 12
    "도움말(&H)",  // 13
    "도구(&T)",  // 14
    "보기(&V)",  // 15
    "파일 1개",  // 16
    "일치 항목 1개",  // 17
    "%s 정보",  // 18
    "기간",  // 19
    "다른 사용자",  // 20
    "다른 사용자의 홈 폴더",  // 21
    "응용 프로그램",  // 22
    "압축 파일",  // 23
    "오디오",  // 24
    "자동",  // 25
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 26
    "취소",  // 27
    "검사 취소",  // 28
    "선택",  // 29
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 30
    "폴더 선택",  // 31
    "비우기",  // 32
    "닫기",  // 33
    "코드/데이터",  // 34
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 35
    "“%s” 압축 중…",  // 36
    "복사",  // 37
    "휴지통 기록을 쓸 수 없습니다",  // 38
    "하드 링크는 한 번만 세기",  // 39
    "만든 날짜",  // 40
    "어둡게",  // 41
    "Del 삭제 대상으로 표시",  // 42
    "Del 삭제 목록에서 제거",  // 43
    "삭제",  // 44
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 45
    "삭제 오류",  // 46
    "삭제 목록",  // 47
    "삭제 목록 – 큰 항목부터",  // 48
    "삭제 목록: %s · %s",  // 49
    "영구 삭제",  // 50
    "삭제됨",  // 51
    "삭제 실패",  // 52
    "선택 해제",  // 53
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 54
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 55
    "개발",  // 56
    "면책 조항",  // 57
    "알림 닫기",  // 58
    "문서",  // 59
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 60
    "끝내기(&X)",  // 61
    "전체 시스템 (/)",  // 62
    "예상됨, 건너뜀",  // 63
    "파일",  // 64
    "파일 수",  // 65
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 66
    "폴더 압축됨",  // 67
    "폴더",  // 68
    "확보되는 공간: %s",  // 69
    "숨기기",  // 70
    "홈 폴더",  // 71
    "이미지",  // 72
    "파일 관리자에서 보기",  // 73
    "가장 큰 하위 폴더로",  // 74
    "가장 큰 하위 폴더로 (Alt+↓)",  // 75
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 76
    "Kelvora",  // 77
    "언어",  // 78
    "밝게",  // 79
    "로그",  // 80
    "로그 (%s)",  // 81
    "맵",  // 82
    "삭제 대상으로 표시",  // 83
    "표시됨",  // 84
    "수정한 날짜",  // 85
    "마운트 지점",  // 86
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 87
    "휴지통으로 이동",  // 88
    "%s을(를) 휴지통으로 옮겼습니다 — 공간이 확보되었습니다.",  // 89
    "이름",  // 90
    "다음",  // 91
    "접근 권한 없음",  // 92
    "접근 권한 없음 – 크기 알 수 없음",  // 93
    "일치 항목 없음",  // 94
    "문제가 없습니다.",  // 95
    "실제 문제는 없습니다.",  // 96
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 97
    "여기에 표시할 항목이 없습니다.",  // 98
    "열기",  // 99
    "현재 폴더를 파일 관리자에서 열기",  // 100
    "파일 관리자에서 열기",  // 101
    "기타",  // 102
    "다른 앱의 개인 데이터",  // 103
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 104
    "압축 실패",  // 105
    "권한이 거부되었습니다",  // 106
    "보호됨",  // 107
    "보호된 시스템 위치",  // 108
    "빠른 선택",  // 109
    "읽기 오류 (접근 권한 없음)",  // 110
    "읽기 오류 (마운트 건너뜀)",  // 111
    "읽기 전용 위치",  // 112
    "삭제 목록에서 제거",  // 113
    "마지막으로 검사한 폴더 다시 열기",  // 114
    "다시 검사",  // 115
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 116
    "검사",  // 117
    "검사 완료: 파일 %s개",  // 118
    "검사 시작됨",  // 119
    "검사 중… CPU 코어 %s/%s개 사용",  // 120
    "검색",  // 121
    "설정",  // 122
    "비율",  // 123
    "보기",  // 124
    "모두 보기",  // 125
    "로그 보기",  // 126
    "크기",  // 127
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 128
    "작은 파일",  // 129
    "한 파일 시스템 안에서만 검사",  // 130
    "시스템",  // 131
    "시스템 영역 (root 소유)",  // 132
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 133
    "압축 파일을 만들 수 없습니다.",  // 134
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 135
    "삭제 목록이 비어 있습니다.",  // 136
    "항목을 옮길 수 없습니다",  // 137
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 138
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 139
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 140
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 141
    "테마",  // 142
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 143
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 144
    "트리",  // 145
    "형식",  // 146
    "입력하여 검색",  // 147
    "한 단계 위로",  // 148
    "한 단계 위로 (Alt+↑)",  // 149
    "비디오",  // 150
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 151
    "확대",  // 152
    "최근",  // 153
    "오래됨",  // 154
    "초",  // 155
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 156
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 157
    "📦 폴더 압축 (tar.gz)",  // 158
    "🗑 삭제 대상으로 표시",  // 159
};

const char* const VALUES_nl[KEY_COUNT] = {
    "%s bestanden",  // 0
    "%s bestanden gescand",  // 1
    "%s mappen overgeslagen (geen toegang)",  // 2
    "%s mappen overgeslagen (externe of FUSE-koppeling)",  // 3
    "%s item(s) konden niet naar de prullenbak worden verplaatst.",  // 4
    "%s resultaten",  // 5
    "Nog %s items",  // 6
    "%s naar de prullenbak verplaatst.",  // 7
    "%s probleem/problemen bij het scannen of verwijderen",  // 8
    "%s probleem/problemen · %s verwacht, overgeslagen",  // 9
    "%s vrij te maken",  // 10
    "%s gebruikt · %s vrij van %s",  // 11
    "&Bestand",  // 12
    "&Help",  // 13
    "E&xtra",  // 14
    "Beel&d",  // 15
    "1 bestand",  // 16
    "1 resultaat",  // 17
    "Over %s",  // 18
    "Leeftijd",  // 19
    "Andere gebruiker",  // 20
    "Persoonlijke map van een andere gebruiker",  // 21
    "Toepassingen",  // 22
    "Archieven",  // 23
    "Geluid",  // 24
    "Automatisch",  // 25
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 26
    "Annuleren",  // 27
    "Scan annuleren",  // 28
    "Kiezen",  // 29
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 30
    "Map kiezen",  // 31
    "Wissen",  // 32
    "Sluiten",  // 33
    "Code/gegevens",  // 34
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 35
    "‘%s’ wordt gecomprimeerd …",  // 36
    "Kopiëren",  // 37
    "Kon de prullenbakgegevens niet schrijven",  // 38
    "Harde koppelingen slechts één keer tellen",  // 39
    "Aangemaakt",  // 40
    "Donker",  // 41
    "Del Markeren voor verwijdering",  // 42
    "Del Van de verwijderlijst halen",  // 43
    "Verwijderen",  // 44
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 45
    "Fout bij verwijderen",  // 46
    "Verwijderlijst",  // 47
    "Verwijderlijst – grootste eerst",  // 48
    "Verwijderlijst: %s · %s",  // 49
    "Definitief verwijderen",  // 50
    "Verwijderd",  // 51
    "Verwijderen mislukt",  // 52
    "Deselecteren",  // 53
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 54
    "Overbodige bestanden – meestal veilig te verwijderen",  // 55
    "Ontwikkeld door",  // 56
    "Disclaimer",  // 57
    "Melding sluiten",  // 58
    "Documenten",  // 59
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 60
    "&Afsluiten",  // 61
    "Hele systeem (/)",  // 62
    "Verwacht, overgeslagen",  // 63
    "Bestand",  // 64
    "Bestanden",  // 65
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 66
    "Map gecomprimeerd",  // 67
    "Mappen",  // 68
    "Maakt vrij: %s",  // 69
    "Verbergen",  // 70
    "Persoonlijke map",  // 71
    "Afbeeldingen",  // 72
    "Tonen in map",  // 73
    "Naar de grootste submap",  // 74
    "Naar de grootste submap (Alt+↓)",  // 75
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 76
    "Kelvora",  // 77
    "Taal",  // 78
    "Licht",  // 79
    "Logboek",  // 80
    "Logboek (%s)",  // 81
    "Kaart",  // 82
    "Markeren voor verwijdering",  // 83
    "Gemarkeerd",  // 84
    "Gewijzigd",  // 85
    "Koppelpunten",  // 86
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 87
    "Naar prullenbak verplaatsen",  // 88
    "%s naar de prullenbak verplaatst — ruimte vrijgemaakt.",  // 89
    "Naam",  // 90
    "Volgende",  // 91
    "Geen toegang",  // 92
    "Geen toegang – grootte onbekend",  // 93
    "Geen resultaten",  // 94
    "Geen problemen.",  // 95
    "Geen echte problemen.",  // 96
    "Voor deze locatie is geen prullenbak beschikbaar",  // 97
    "Hier is niets te tonen.",  // 98
    "Openen",  // 99
    "Huidige map openen in bestandsbeheerder",  // 100
    "Openen in bestandsbeheerder",  // 101
    "Overig",  // 102
    "Privégegevens van andere apps",  // 103
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 104
    "Comprimeren mislukt",  // 105
    "Toegang geweigerd",  // 106
    "Beschermd",  // 107
    "Beschermde systeemlocatie",  // 108
    "Snelkeuze",  // 109
    "Leesfout (geen toegang)",  // 110
    "Leesfout (koppeling overgeslagen)",  // 111
    "Alleen-lezenlocatie",  // 112
    "Van de verwijderlijst halen",  // 113
    "De laatst gescande map opnieuw openen",  // 114
    "Opnieuw scannen",  // 115
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 116
    "Scannen",  // 117
    "Scan voltooid: %s bestanden",  // 118
    "Scan gestart",  // 119
    "Bezig met scannen … op %s van %s CPU-kernen",  // 120
    "Zoeken",  // 121
    "Instellingen",  // 122
    "Aandeel",  // 123
    "Tonen",  // 124
    "Alles tonen",  // 125
    "Logboek tonen",  // 126
    "Grootte",  // 127
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 128
    "Kleine bestanden",  // 129
    "Op één bestandssysteem blijven",  // 130
    "Systeem",  // 131
    "Systeemgebieden (eigendom van root)",  // 132
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 133
    "Het archief kon niet worden aangemaakt.",  // 134
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 135
    "De verwijderlijst is leeg.",  // 136
    "Het item kon niet worden verplaatst",  // 137
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 138
    "De scan weet nog niets van het nieuwe archief",  // 139
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 140
    "De prullenbak bevat al te veel bestanden met die naam",  // 141
    "Thema",  // 142
    "Bij grote mappen kan dit even duren.",  // 143
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 144
    "Boom",  // 145
    "Soort",  // 146
    "Typ om te zoeken",  // 147
    "Eén niveau omhoog",  // 148
    "Eén niveau omhoog (Alt+↑)",  // 149
    "Video",  // 150
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 151
    "Inzoomen",  // 152
    "nieuwer",  // 153
    "ouder",  // 154
    "s",  // 155
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 156
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 157
    "📦 Map comprimeren (tar.gz)",  // 158
    "🗑 Markeren voor verwijdering",  // 159
};

const char* const VALUES_pl[KEY_COUNT] = {
    "Pliki: %s",  // 0
    "Przeskanowane pliki: %s",  // 1
    "Pominięte katalogi (brak dostępu): %s",  // 2
    "Pominięte katalogi (montowanie zdalne lub FUSE): %s",  // 3
    "Nie udało się przenieść do kosza elementów: %s.",  // 4
    "Wyniki: %s",  // 5
    "Pozostałe elementy: %s",  // 6
    "Przeniesiono do kosza: %s.",  // 7
    "Problemy podczas skanowania lub usuwania: %s",  // 8
    "Problemy: %s · oczekiwane, pominięte: %s",  // 9
    "Do odzyskania: %s",  // 10
    "Zajęte: %s · wolne: %s z %s",  // 11
    "&Plik",  // 12
    "Pomo&c",  // 13
    "&Narzędzia",  // 14
    "&Widok",  // 15
    "1 plik",  // 16
    "1 wynik",  // 17
    "O programie %s",  // 18
    "Wiek",  // 19
    "Inny użytkownik",  // 20
    "Katalog domowy innego użytkownika",  // 21
    "Programy",  // 22
    "Archiwa",  // 23
    "Dźwięk",  // 24
    "Automatycznie",  // 25
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 26
    "Anuluj",  // 27
    "Anuluj skanowanie",  // 28
    "Wybierz",  // 29
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 30
    "Wybierz katalog",  // 31
    "Wyczyść",  // 32
    "Zamknij",  // 33
    "Kod/dane",  // 34
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 35
    "Kompresowanie „%s”…",  // 36
    "Kopiuj",  // 37
    "Nie udało się zapisać informacji kosza",  // 38
    "Licz dowiązania twarde tylko raz",  // 39
    "Utworzono",  // 40
    "Ciemny",  // 41
    "Del Oznacz do usunięcia",  // 42
    "Del Usuń z listy do usunięcia",  // 43
    "Usuń",  // 44
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 45
    "Błąd usuwania",  // 46
    "Lista do usunięcia",  // 47
    "Lista do usunięcia – od największych",  // 48
    "Lista do usunięcia: %s · %s",  // 49
    "Usuń trwale",  // 50
    "Usunięto",  // 51
    "Usuwanie się nie powiodło",  // 52
    "Odznacz",  // 53
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 54
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 55
    "Opracowane przez",  // 56
    "Zastrzeżenie",  // 57
    "Odrzuć powiadomienie",  // 58
    "Dokumenty",  // 59
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 60
    "&Zakończ",  // 61
    "Cały system (/)",  // 62
    "Oczekiwane, pominięte",  // 63
    "Plik",  // 64
    "Pliki",  // 65
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 66
    "Skompresowano katalog",  // 67
    "Katalogi",  // 68
    "Zwolni: %s",  // 69
    "Ukryj",  // 70
    "Katalog domowy",  // 71
    "Obrazy",  // 72
    "Pokaż w katalogu",  // 73
    "Do największego podkatalogu",  // 74
    "Do największego podkatalogu (Alt+↓)",  // 75
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 76
    "Kelvora",  // 77
    "Język",  // 78
    "Jasny",  // 79
    "Dziennik",  // 80
    "Dziennik (%s)",  // 81
    "Mapa",  // 82
    "Oznacz do usunięcia",  // 83
    "Oznaczone",  // 84
    "Zmieniono",  // 85
    "Punkty montowania",  // 86
    "Przenieść do kosza elementy: %s · %s?",  // 87
    "Przenieś do kosza",  // 88
    "Przeniesiono do kosza %s — zwolniono miejsce.",  // 89
    "Nazwa",  // 90
    "Następny",  // 91
    "Brak dostępu",  // 92
    "Brak dostępu – rozmiar nieznany",  // 93
    "Brak wyników",  // 94
    "Brak problemów.",  // 95
    "Brak rzeczywistych problemów.",  // 96
    "Dla tego położenia nie jest dostępny żaden kosz",  // 97
    "Nic tu nie ma do wyświetlenia.",  // 98
    "Otwórz",  // 99
    "Otwórz bieżący katalog w menedżerze plików",  // 100
    "Otwórz w menedżerze plików",  // 101
    "Inne",  // 102
    "Prywatne dane innych programów",  // 103
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 104
    "Kompresowanie się nie powiodło",  // 105
    "Odmowa dostępu",  // 106
    "Chronione",  // 107
    "Chronione położenie systemowe",  // 108
    "Szybki wybór",  // 109
    "Błąd odczytu (brak dostępu)",  // 110
    "Błąd odczytu (pominięte montowanie)",  // 111
    "Położenie tylko do odczytu",  // 112
    "Usuń z listy do usunięcia",  // 113
    "Otwórz ponownie ostatnio skanowany katalog",  // 114
    "Skanuj ponownie",  // 115
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 116
    "Skanowanie",  // 117
    "Ukończono skanowanie. Pliki: %s",  // 118
    "Rozpoczęto skanowanie",  // 119
    "Skanowanie… na %s z %s rdzeni procesora",  // 120
    "Wyszukiwanie",  // 121
    "Ustawienia",  // 122
    "Udział",  // 123
    "Pokaż",  // 124
    "Pokaż wszystko",  // 125
    "Pokaż dziennik",  // 126
    "Rozmiar",  // 127
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 128
    "Małe pliki",  // 129
    "Pozostań w jednym systemie plików",  // 130
    "System",  // 131
    "Obszary systemowe (należące do roota)",  // 132
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 133
    "Nie udało się utworzyć archiwum.",  // 134
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 135
    "Lista do usunięcia jest pusta.",  // 136
    "Nie udało się przenieść elementu",  // 137
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 138
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 139
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 140
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 141
    "Motyw",  // 142
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 143
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 144
    "Drzewo",  // 145
    "Typ",  // 146
    "Wpisz, aby wyszukać",  // 147
    "W górę o poziom",  // 148
    "W górę o poziom (Alt+↑)",  // 149
    "Wideo",  // 150
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 151
    "Powiększ",  // 152
    "nowsze",  // 153
    "starsze",  // 154
    "s",  // 155
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 156
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 157
    "📦 Kompresuj katalog (tar.gz)",  // 158
    "🗑 Oznacz do usunięcia",  // 159
};

const char* const VALUES_pt[KEY_COUNT] = {
    "%s ficheiros",  // 0
    "%s ficheiros analisados",  // 1
    "%s pastas ignoradas (sem acesso)",  // 2
    "%s pastas ignoradas (montagem remota ou FUSE)",  // 3
    "Não foi possível mover %s item(ns) para o lixo.",  // 4
    "%s correspondências",  // 5
    "Mais %s itens",  // 6
    "%s movido para o lixo.",  // 7
    "%s problema(s) ao analisar ou eliminar",  // 8
    "%s problema(s) · %s esperados, ignorados",  // 9
    "%s recuperáveis",  // 10
    "%s usados · %s livres de %s",  // 11
    "&Ficheiro",  // 12
    "A&juda",  // 13
    "F&erramentas",  // 14
    "&Ver",  // 15
    "1 ficheiro",  // 16
    "1 correspondência",  // 17
    "Acerca do %s",  // 18
    "Idade",  // 19
    "Outro utilizador",  // 20
    "Pasta pessoal de outro utilizador",  // 21
    "Aplicações",  // 22
    "Arquivos",  // 23
    "Áudio",  // 24
    "Automático",  // 25
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 26
    "Cancelar",  // 27
    "Cancelar análise",  // 28
    "Escolher",  // 29
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 30
    "Escolher pasta",  // 31
    "Limpar",  // 32
    "Fechar",  // 33
    "Código/Dados",  // 34
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 35
    "A comprimir «%s»…",  // 36
    "Copiar",  // 37
    "Não foi possível escrever o registo do lixo",  // 38
    "Contar ligações físicas só uma vez",  // 39
    "Criado",  // 40
    "Escuro",  // 41
    "Del Marcar para eliminar",  // 42
    "Del Remover da lista de eliminação",  // 43
    "Eliminar",  // 44
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 45
    "Erro ao eliminar",  // 46
    "Lista de eliminação",  // 47
    "Lista de eliminação – maiores primeiro",  // 48
    "Lista de eliminação: %s · %s",  // 49
    "Eliminar permanentemente",  // 50
    "Eliminado",  // 51
    "Falha ao eliminar",  // 52
    "Desmarcar seleção",  // 53
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 54
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 55
    "Desenvolvido por",  // 56
    "Aviso legal",  // 57
    "Dispensar aviso",  // 58
    "Documentos",  // 59
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 60
    "&Sair",  // 61
    "Sistema inteiro (/)",  // 62
    "Esperados, ignorados",  // 63
    "Ficheiro",  // 64
    "Ficheiros",  // 65
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 66
    "Pasta comprimida",  // 67
    "Pastas",  // 68
    "Liberta: %s",  // 69
    "Ocultar",  // 70
    "Pasta pessoal",  // 71
    "Imagens",  // 72
    "Mostrar na pasta",  // 73
    "Para a maior subpasta",  // 74
    "Para a maior subpasta (Alt+↓)",  // 75
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 76
    "Kelvora",  // 77
    "Idioma",  // 78
    "Claro",  // 79
    "Registo",  // 80
    "Registo (%s)",  // 81
    "Mapa",  // 82
    "Marcar para eliminar",  // 83
    "Marcado",  // 84
    "Modificado",  // 85
    "Pontos de montagem",  // 86
    "Mover %s item(ns) · %s para o lixo?",  // 87
    "Mover para o lixo",  // 88
    "%s movidos para o lixo — espaço libertado.",  // 89
    "Nome",  // 90
    "Seguinte",  // 91
    "Sem acesso",  // 92
    "Sem acesso – tamanho desconhecido",  // 93
    "Sem correspondências",  // 94
    "Sem problemas.",  // 95
    "Sem problemas reais.",  // 96
    "Não há nenhum lixo disponível para esta localização",  // 97
    "Nada para mostrar aqui.",  // 98
    "Abrir",  // 99
    "Abrir a pasta atual no gestor de ficheiros",  // 100
    "Abrir no gestor de ficheiros",  // 101
    "Outros",  // 102
    "Dados privados de outras aplicações",  // 103
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 104
    "Falha ao comprimir",  // 105
    "Permissão negada",  // 106
    "Protegido",  // 107
    "Localização protegida do sistema",  // 108
    "Escolha rápida",  // 109
    "Erro de leitura (sem acesso)",  // 110
    "Erro de leitura (montagem ignorada)",  // 111
    "Localização só de leitura",  // 112
    "Remover da lista de eliminação",  // 113
    "Reabrir a última pasta analisada",  // 114
    "Voltar a analisar",  // 115
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 116
    "Análise",  // 117
    "Análise concluída: %s ficheiros",  // 118
    "Análise iniciada",  // 119
    "A analisar… em %s de %s núcleos de CPU",  // 120
    "Procurar",  // 121
    "Definições",  // 122
    "Quota",  // 123
    "Mostrar",  // 124
    "Mostrar tudo",  // 125
    "Mostrar registo",  // 126
    "Tamanho",  // 127
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 128
    "Ficheiros pequenos",  // 129
    "Ficar num só sistema de ficheiros",  // 130
    "Sistema",  // 131
    "Áreas do sistema (pertencentes a root)",  // 132
    "As pastas do sistema não são visíveis nesta sandbox.",  // 133
    "Não foi possível criar o arquivo.",  // 134
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 135
    "A lista de eliminação está vazia.",  // 136
    "Não foi possível mover o item",  // 137
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 138
    "A análise ainda não conhece o novo arquivo",  // 139
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 140
    "O lixo já contém demasiados ficheiros com esse nome",  // 141
    "Tema",  // 142
    "Isto pode demorar algum tempo em pastas grandes.",  // 143
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 144
    "Árvore",  // 145
    "Tipo",  // 146
    "Escreva para procurar",  // 147
    "Subir um nível",  // 148
    "Subir um nível (Alt+↑)",  // 149
    "Vídeo",  // 150
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 151
    "Ampliar",  // 152
    "mais recente",  // 153
    "mais antigo",  // 154
    "s",  // 155
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 156
    "«%s» está protegido e não pode ser movido para o lixo.",  // 157
    "📦 Comprimir pasta (tar.gz)",  // 158
    "🗑 Marcar para eliminar",  // 159
};

const char* const VALUES_ro[KEY_COUNT] = {
    "%s fișiere",  // 0
    "%s fișiere scanate",  // 1
    "%s dosare omise (fără acces)",  // 2
    "%s dosare omise (montare la distanță sau FUSE)",  // 3
    "%s element(e) nu au putut fi mutate la coșul de gunoi.",  // 4
    "%s potriviri",  // 5
    "Încă %s elemente",  // 6
    "%s mutat la coșul de gunoi.",  // 7
    "%s problemă(e) la scanare sau ștergere",  // 8
    "%s problemă(e) · %s așteptate, omise",  // 9
    "%s recuperabili",  // 10
    "%s folosiți · %s liberi din %s",  // 11
    "&Fișier",  // 12
    "A&jutor",  // 13
    "&Unelte",  // 14
    "&Vizualizare",  // 15
    "1 fișier",  // 16
    "1 potrivire",  // 17
    "Despre %s",  // 18
    "Vechime",  // 19
    "Alt utilizator",  // 20
    "Dosarul personal al altui utilizator",  // 21
    "Aplicații",  // 22
    "Arhive",  // 23
    "Sunet",  // 24
    "Automat",  // 25
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 26
    "Anulează",  // 27
    "Anulează scanarea",  // 28
    "Alege",  // 29
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 30
    "Alege dosarul",  // 31
    "Golește",  // 32
    "Închide",  // 33
    "Cod/date",  // 34
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 35
    "Se comprimă „%s”…",  // 36
    "Copiază",  // 37
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 38
    "Numără legăturile fizice o singură dată",  // 39
    "Creat",  // 40
    "Întunecată",  // 41
    "Del Marchează pentru ștergere",  // 42
    "Del Elimină din lista de ștergere",  // 43
    "Șterge",  // 44
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 45
    "Eroare la ștergere",  // 46
    "Lista de ștergere",  // 47
    "Lista de ștergere – cele mai mari întâi",  // 48
    "Lista de ștergere: %s · %s",  // 49
    "Șterge definitiv",  // 50
    "Șters",  // 51
    "Ștergerea a eșuat",  // 52
    "Deselectează",  // 53
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 54
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 55
    "Dezvoltat de",  // 56
    "Declinarea răspunderii",  // 57
    "Închide notificarea",  // 58
    "Documente",  // 59
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 60
    "&Ieșire",  // 61
    "Întregul sistem (/)",  // 62
    "Așteptate, omise",  // 63
    "Fișier",  // 64
    "Fișiere",  // 65
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 66
    "Dosar comprimat",  // 67
    "Dosare",  // 68
    "Eliberează: %s",  // 69
    "Ascunde",  // 70
    "Dosar personal",  // 71
    "Imagini",  // 72
    "Arată în dosar",  // 73
    "În cel mai mare subdosar",  // 74
    "În cel mai mare subdosar (Alt+↓)",  // 75
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 76
    "Kelvora",  // 77
    "Limbă",  // 78
    "Luminoasă",  // 79
    "Jurnal",  // 80
    "Jurnal (%s)",  // 81
    "Hartă",  // 82
    "Marchează pentru ștergere",  // 83
    "Marcat",  // 84
    "Modificat",  // 85
    "Puncte de montare",  // 86
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 87
    "Mută la coșul de gunoi",  // 88
    "%s mutați la coșul de gunoi — spațiu eliberat.",  // 89
    "Nume",  // 90
    "Următorul",  // 91
    "Fără acces",  // 92
    "Fără acces – dimensiune necunoscută",  // 93
    "Nicio potrivire",  // 94
    "Nicio problemă.",  // 95
    "Nicio problemă reală.",  // 96
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 97
    "Nimic de afișat aici.",  // 98
    "Deschide",  // 99
    "Deschide dosarul curent în managerul de fișiere",  // 100
    "Deschide în managerul de fișiere",  // 101
    "Altele",  // 102
    "Date private ale altor aplicații",  // 103
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 104
    "Comprimarea a eșuat",  // 105
    "Permisiune refuzată",  // 106
    "Protejat",  // 107
    "Locație de sistem protejată",  // 108
    "Alegere rapidă",  // 109
    "Eroare de citire (fără acces)",  // 110
    "Eroare de citire (montare omisă)",  // 111
    "Locație doar în citire",  // 112
    "Elimină din lista de ștergere",  // 113
    "Redeschide ultimul dosar scanat",  // 114
    "Rescanează",  // 115
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 116
    "Scanare",  // 117
    "Scanare finalizată: %s fișiere",  // 118
    "Scanare pornită",  // 119
    "Se scanează… pe %s din %s nuclee de procesor",  // 120
    "Caută",  // 121
    "Configurări",  // 122
    "Pondere",  // 123
    "Arată",  // 124
    "Arată tot",  // 125
    "Arată jurnalul",  // 126
    "Dimensiune",  // 127
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 128
    "Fișiere mici",  // 129
    "Rămâi pe un singur sistem de fișiere",  // 130
    "Sistem",  // 131
    "Zone de sistem (deținute de root)",  // 132
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 133
    "Arhiva nu a putut fi creată.",  // 134
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 135
    "Lista de ștergere este goală.",  // 136
    "Elementul nu a putut fi mutat",  // 137
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 138
    "Scanarea nu știe încă de noua arhivă",  // 139
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 140
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 141
    "Temă",  // 142
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 143
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 144
    "Arbore",  // 145
    "Tip",  // 146
    "Tastați pentru a căuta",  // 147
    "Un nivel mai sus",  // 148
    "Un nivel mai sus (Alt+↑)",  // 149
    "Video",  // 150
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 151
    "Mărește",  // 152
    "mai nou",  // 153
    "mai vechi",  // 154
    "s",  // 155
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 156
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 157
    "📦 Comprimă dosarul (tar.gz)",  // 158
    "🗑 Marchează pentru ștergere",  // 159
};

const char* const VALUES_ru[KEY_COUNT] = {
    "Файлов: %s",  // 0
    "Просканировано файлов: %s",  // 1
    "Пропущено папок (нет доступа): %s",  // 2
    "Пропущено папок (удалённое или FUSE-монтирование): %s",  // 3
    "Не удалось переместить в корзину объектов: %s.",  // 4
    "Совпадений: %s",  // 5
    "Ещё объектов: %s",  // 6
    "%s перемещено в корзину.",  // 7
    "Проблем при сканировании или удалении: %s",  // 8
    "Проблем: %s · ожидаемых, пропущено: %s",  // 9
    "Можно освободить: %s",  // 10
    "Занято: %s · свободно %s из %s",  // 11
    "&Файл",  // 12
    "&Справка",  // 13
    "&Инструменты",  // 14
    "&Вид",  // 15
    "1 файл",  // 16
    "1 совпадение",  // 17
    "О программе %s",  // 18
    "Возраст",  // 19
    "Другой пользователь",  // 20
    "Домашняя папка другого пользователя",  // 21
    "Приложения",  // 22
    "Архивы",  // 23
    "Аудио",  // 24
    "Автоматически",  // 25
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 26
    "Отмена",  // 27
    "Прервать",  // 28
    "Выбрать",  // 29
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 30
    "Выбрать папку",  // 31
    "Очистить",  // 32
    "Закрыть",  // 33
    "Код/данные",  // 34
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 35
    "Сжатие «%s»…",  // 36
    "Копировать",  // 37
    "Не удалось записать сведения для корзины",  // 38
    "Учитывать жёсткие ссылки только один раз",  // 39
    "Создан",  // 40
    "Тёмная",  // 41
    "Del Отметить для удаления",  // 42
    "Del Убрать из списка удаления",  // 43
    "Удалить",  // 44
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 45
    "Ошибка удаления",  // 46
    "Список удаления",  // 47
    "Список удаления – сначала крупные",  // 48
    "Список удаления: %s · %s",  // 49
    "Удалить безвозвратно",  // 50
    "Удалено",  // 51
    "Не удалось удалить",  // 52
    "Снять выделение",  // 53
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 54
    "Найденный мусор – обычно можно безопасно удалить",  // 55
    "Разработчик",  // 56
    "Отказ от ответственности",  // 57
    "Скрыть уведомление",  // 58
    "Документы",  // 59
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 60
    "&Выход",  // 61
    "Вся система (/)",  // 62
    "Ожидаемые, пропущенные",  // 63
    "Файл",  // 64
    "Файлы",  // 65
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 66
    "Папка сжата",  // 67
    "Папки",  // 68
    "Освободит: %s",  // 69
    "Скрыть",  // 70
    "Домашняя папка",  // 71
    "Изображения",  // 72
    "Показать в папке",  // 73
    "В самую большую подпапку",  // 74
    "В самую большую подпапку (Alt+↓)",  // 75
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 76
    "Kelvora",  // 77
    "Язык",  // 78
    "Светлая",  // 79
    "Журнал",  // 80
    "Журнал (%s)",  // 81
    "Карта",  // 82
    "Отметить для удаления",  // 83
    "Отмечено",  // 84
    "Изменён",  // 85
    "Точки монтирования",  // 86
    "Переместить в корзину объектов: %s · %s?",  // 87
    "Переместить в корзину",  // 88
    "%s перемещено в корзину — место освобождено.",  // 89
    "Имя",  // 90
    "Следующее",  // 91
    "Нет доступа",  // 92
    "Нет доступа – размер неизвестен",  // 93
    "Нет совпадений",  // 94
    "Проблем нет.",  // 95
    "Настоящих проблем нет.",  // 96
    "Для этого расположения корзина недоступна",  // 97
    "Здесь нечего показать.",  // 98
    "Открыть",  // 99
    "Открыть текущую папку в файловом менеджере",  // 100
    "Открыть в файловом менеджере",  // 101
    "Другое",  // 102
    "Личные данные других приложений",  // 103
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 104
    "Не удалось сжать",  // 105
    "Доступ запрещён",  // 106
    "Защищено",  // 107
    "Защищённое системное расположение",  // 108
    "Быстрый выбор",  // 109
    "Ошибка чтения (нет доступа)",  // 110
    "Ошибка чтения (монтирование пропущено)",  // 111
    "Расположение только для чтения",  // 112
    "Убрать из списка удаления",  // 113
    "Снова открыть последнюю просканированную папку",  // 114
    "Пересканировать",  // 115
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 116
    "Сканирование",  // 117
    "Сканирование завершено, файлов: %s",  // 118
    "Сканирование начато",  // 119
    "Сканирование… на %s из %s ядер ЦП",  // 120
    "Поиск",  // 121
    "Параметры",  // 122
    "Доля",  // 123
    "Показать",  // 124
    "Показать все",  // 125
    "Показать журнал",  // 126
    "Размер",  // 127
    "Размеры показывают место, фактически занятое на диске.",  // 128
    "Мелкие файлы",  // 129
    "Не выходить за пределы файловой системы",  // 130
    "Система",  // 131
    "Системные области (принадлежат root)",  // 132
    "Системные папки не видны в этой песочнице.",  // 133
    "Не удалось создать архив.",  // 134
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 135
    "Список удаления пуст.",  // 136
    "Не удалось переместить объект",  // 137
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 138
    "Сканирование ещё не знает о новом архиве",  // 139
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 140
    "В корзине уже слишком много файлов с таким именем",  // 141
    "Тема",  // 142
    "Для больших папок это может занять некоторое время.",  // 143
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 144
    "Дерево",  // 145
    "Тип",  // 146
    "Введите для поиска",  // 147
    "На уровень вверх",  // 148
    "На уровень вверх (Alt+↑)",  // 149
    "Видео",  // 150
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 151
    "Приблизить",  // 152
    "новее",  // 153
    "старше",  // 154
    "с",  // 155
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 156
    "«%s» защищён и не может быть перемещён в корзину.",  // 157
    "📦 Сжать папку (tar.gz)",  // 158
    "🗑 Отметить для удаления",  // 159
};

const char* const VALUES_sv[KEY_COUNT] = {
    "%s filer",  // 0
    "%s filer genomsökta",  // 1
    "%s mappar hoppades över (ingen åtkomst)",  // 2
    "%s mappar hoppades över (nätverks- eller FUSE-montering)",  // 3
    "%s objekt kunde inte flyttas till papperskorgen.",  // 4
    "%s träffar",  // 5
    "%s objekt till",  // 6
    "%s flyttat till papperskorgen.",  // 7
    "%s problem vid genomsökning eller borttagning",  // 8
    "%s problem · %s förväntade, överhoppade",  // 9
    "%s kan frigöras",  // 10
    "%s använt · %s ledigt av %s",  // 11
    "&Arkiv",  // 12
    "&Hjälp",  // 13
    "&Verktyg",  // 14
    "V&isa",  // 15
    "1 fil",  // 16
    "1 träff",  // 17
    "Om %s",  // 18
    "Ålder",  // 19
    "Annan användare",  // 20
    "En annan användares hemmapp",  // 21
    "Program",  // 22
    "Arkiv",  // 23
    "Ljud",  // 24
    "Automatiskt",  // 25
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 26
    "Avbryt",  // 27
    "Avbryt genomsökning",  // 28
    "Välj",  // 29
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 30
    "Välj mapp",  // 31
    "Töm",  // 32
    "Stäng",  // 33
    "Kod/data",  // 34
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 35
    "Komprimerar ”%s” …",  // 36
    "Kopiera",  // 37
    "Kunde inte skriva papperskorgsinformationen",  // 38
    "Räkna hårda länkar bara en gång",  // 39
    "Skapad",  // 40
    "Mörkt",  // 41
    "Del Markera för borttagning",  // 42
    "Del Ta bort från borttagningslistan",  // 43
    "Ta bort",  // 44
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 45
    "Fel vid borttagning",  // 46
    "Borttagningslista",  // 47
    "Borttagningslista – största först",  // 48
    "Borttagningslista: %s · %s",  // 49
    "Ta bort permanent",  // 50
    "Borttaget",  // 51
    "Borttagningen misslyckades",  // 52
    "Avmarkera",  // 53
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 54
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 55
    "Utvecklat av",  // 56
    "Ansvarsfriskrivning",  // 57
    "Stäng meddelandet",  // 58
    "Dokument",  // 59
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 60
    "&Avsluta",  // 61
    "Hela systemet (/)",  // 62
    "Förväntade, överhoppade",  // 63
    "Fil",  // 64
    "Filer",  // 65
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 66
    "Mappen komprimerad",  // 67
    "Mappar",  // 68
    "Frigör: %s",  // 69
    "Dölj",  // 70
    "Hemmapp",  // 71
    "Bilder",  // 72
    "I filhanteraren",  // 73
    "In i den största undermappen",  // 74
    "In i den största undermappen (Alt+↓)",  // 75
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 76
    "Kelvora",  // 77
    "Språk",  // 78
    "Ljust",  // 79
    "Logg",  // 80
    "Logg (%s)",  // 81
    "Karta",  // 82
    "Markera för borttagning",  // 83
    "Markerad",  // 84
    "Ändrad",  // 85
    "Monteringspunkter",  // 86
    "Flytta %s objekt · %s till papperskorgen?",  // 87
    "Flytta till papperskorgen",  // 88
    "Flyttade %s till papperskorgen — utrymme frigjort.",  // 89
    "Namn",  // 90
    "Nästa",  // 91
    "Ingen åtkomst",  // 92
    "Ingen åtkomst – okänd storlek",  // 93
    "Inga träffar",  // 94
    "Inga problem.",  // 95
    "Inga verkliga problem.",  // 96
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 97
    "Här finns inget att visa.",  // 98
    "Öppna",  // 99
    "Öppna aktuell mapp i filhanteraren",  // 100
    "Öppna i filhanteraren",  // 101
    "Övrigt",  // 102
    "Andra programs privata data",  // 103
    "Annars tas allt med som är monterat under den valda mappen.",  // 104
    "Komprimeringen misslyckades",  // 105
    "Åtkomst nekad",  // 106
    "Skyddat",  // 107
    "Skyddad systemplats",  // 108
    "Snabbval",  // 109
    "Läsfel (ingen åtkomst)",  // 110
    "Läsfel (överhoppad montering)",  // 111
    "Skrivskyddad plats",  // 112
    "Ta bort från borttagningslistan",  // 113
    "Öppna den senast genomsökta mappen igen",  // 114
    "Sök igenom igen",  // 115
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 116
    "Genomsökning",  // 117
    "Genomsökning klar: %s filer",  // 118
    "Genomsökning startad",  // 119
    "Söker igenom … på %s av %s processorkärnor",  // 120
    "Sök",  // 121
    "Inställningar",  // 122
    "Andel",  // 123
    "Visa",  // 124
    "Visa alla",  // 125
    "Visa logg",  // 126
    "Storlek",  // 127
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 128
    "Små filer",  // 129
    "Stanna på ett filsystem",  // 130
    "System",  // 131
    "Systemområden (ägs av root)",  // 132
    "Systemmappar syns inte i den här sandlådan.",  // 133
    "Arkivet kunde inte skapas.",  // 134
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 135
    "Borttagningslistan är tom.",  // 136
    "Objektet kunde inte flyttas",  // 137
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 138
    "Genomsökningen känner ännu inte till det nya arkivet",  // 139
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 140
    "Papperskorgen innehåller redan för många filer med det namnet",  // 141
    "Tema",  // 142
    "Detta kan ta en stund för stora mappar.",  // 143
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 144
    "Träd",  // 145
    "Typ",  // 146
    "Skriv för att söka",  // 147
    "Upp en nivå",  // 148
    "Upp en nivå (Alt+↑)",  // 149
    "Video",  // 150
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 151
    "Zooma in",  // 152
    "nyare",  // 153
    "äldre",  // 154
    "s",  // 155
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 156
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 157
    "📦 Komprimera mapp (tar.gz)",  // 158
    "🗑 Markera för borttagning",  // 159
};

const char* const VALUES_tr[KEY_COUNT] = {
    "%s dosya",  // 0
    "%s dosya tarandı",  // 1
    "%s klasör atlandı (erişim yok)",  // 2
    "%s klasör atlandı (uzak veya FUSE bağlama)",  // 3
    "%s öge çöpe taşınamadı.",  // 4
    "%s eşleşme",  // 5
    "%s öge daha",  // 6
    "%s çöpe taşındı.",  // 7
    "Tarama veya silme sırasında %s sorun",  // 8
    "%s sorun · %s beklenen, atlandı",  // 9
    "%s geri kazanılabilir",  // 10
    "%s kullanılıyor · %s boş, toplam %s",  // 11
    "&Dosya",  // 12
    "&Yardım",  // 13
    "&Araçlar",  // 14
    "&Görünüm",  // 15
    "1 dosya",  // 16
    "1 eşleşme",  // 17
    "%s Hakkında",  // 18
    "Yaş",  // 19
    "Başka kullanıcı",  // 20
    "Başka bir kullanıcının ev klasörü",  // 21
    "Uygulamalar",  // 22
    "Arşivler",  // 23
    "Ses",  // 24
    "Otomatik",  // 25
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 26
    "İptal",  // 27
    "Taramayı iptal et",  // 28
    "Seç",  // 29
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 30
    "Klasör seç",  // 31
    "Temizle",  // 32
    "Kapat",  // 33
    "Kod/Veri",  // 34
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 35
    "“%s” sıkıştırılıyor…",  // 36
    "Kopyala",  // 37
    "Çöp kaydı yazılamadı",  // 38
    "Sabit bağlantıları yalnızca bir kez say",  // 39
    "Oluşturulma",  // 40
    "Koyu",  // 41
    "Del Silinmek üzere işaretle",  // 42
    "Del Silme listesinden çıkar",  // 43
    "Sil",  // 44
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 45
    "Silme hatası",  // 46
    "Silme listesi",  // 47
    "Silme listesi – önce en büyükler",  // 48
    "Silme listesi: %s · %s",  // 49
    "Kalıcı olarak sil",  // 50
    "Silindi",  // 51
    "Silme başarısız",  // 52
    "Seçimi kaldır",  // 53
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 54
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 55
    "Geliştiren",  // 56
    "Sorumluluk reddi",  // 57
    "Bildirimi kapat",  // 58
    "Belgeler",  // 59
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 60
    "Çı&kış",  // 61
    "Tüm sistem (/)",  // 62
    "Beklenen, atlandı",  // 63
    "Dosya",  // 64
    "Dosyalar",  // 65
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 66
    "Klasör sıkıştırıldı",  // 67
    "Klasörler",  // 68
    "Boşaltır: %s",  // 69
    "Gizle",  // 70
    "Ev klasörü",  // 71
    "Resimler",  // 72
    "Klasörde göster",  // 73
    "En büyük alt klasöre",  // 74
    "En büyük alt klasöre (Alt+↓)",  // 75
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 76
    "Kelvora",  // 77
    "Dil",  // 78
    "Açık",  // 79
    "Günlük",  // 80
    "Günlük (%s)",  // 81
    "Harita",  // 82
    "Silinmek üzere işaretle",  // 83
    "İşaretli",  // 84
    "Değiştirilme",  // 85
    "Bağlama noktaları",  // 86
    "%s öge · %s çöpe taşınsın mı?",  // 87
    "Çöpe taşı",  // 88
    "%s çöpe taşındı — alan boşaltıldı.",  // 89
    "Ad",  // 90
    "Sonraki",  // 91
    "Erişim yok",  // 92
    "Erişim yok – boyut bilinmiyor",  // 93
    "Eşleşme yok",  // 94
    "Sorun yok.",  // 95
    "Gerçek bir sorun yok.",  // 96
    "Bu konum için kullanılabilir bir çöp yok",  // 97
    "Burada gösterilecek bir şey yok.",  // 98
    "Aç",  // 99
    "Geçerli klasörü dosya yöneticisinde aç",  // 100
    "Dosya yöneticisinde aç",  // 101
    "Diğer",  // 102
    "Diğer uygulamaların özel verileri",  // 103
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 104
    "Sıkıştırma başarısız",  // 105
    "İzin reddedildi",  // 106
    "Korumalı",  // 107
    "Korumalı sistem konumu",  // 108
    "Hızlı seçim",  // 109
    "Okuma hatası (erişim yok)",  // 110
    "Okuma hatası (atlanan bağlama)",  // 111
    "Salt okunur konum",  // 112
    "Silme listesinden çıkar",  // 113
    "Son taranan klasörü yeniden aç",  // 114
    "Yeniden tara",  // 115
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 116
    "Tarama",  // 117
    "Tarama tamamlandı: %s dosya",  // 118
    "Tarama başladı",  // 119
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 120
    "Ara",  // 121
    "Ayarlar",  // 122
    "Pay",  // 123
    "Göster",  // 124
    "Tümünü göster",  // 125
    "Günlüğü göster",  // 126
    "Boyut",  // 127
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 128
    "Küçük dosyalar",  // 129
    "Tek dosya sisteminde kal",  // 130
    "Sistem",  // 131
    "Sistem alanları (root’a ait)",  // 132
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 133
    "Arşiv oluşturulamadı.",  // 134
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 135
    "Silme listesi boş.",  // 136
    "Öge taşınamadı",  // 137
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 138
    "Tarama yeni arşivden henüz haberdar değil",  // 139
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 140
    "Çöpte o ada sahip çok fazla dosya var",  // 141
    "Tema",  // 142
    "Büyük klasörlerde bu biraz sürebilir.",  // 143
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 144
    "Ağaç",  // 145
    "Tür",  // 146
    "Aramak için yazın",  // 147
    "Bir düzey yukarı",  // 148
    "Bir düzey yukarı (Alt+↑)",  // 149
    "Video",  // 150
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 151
    "Yakınlaştır",  // 152
    "daha yeni",  // 153
    "daha eski",  // 154
    "sn",  // 155
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 156
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 157
    "📦 Klasörü sıkıştır (tar.gz)",  // 158
    "🗑 Silinmek üzere işaretle",  // 159
};

const char* const VALUES_zh[KEY_COUNT] = {
    "%s 个文件",  // 0
    "已扫描 %s 个文件",  // 1
    "已跳过 %s 个文件夹（无访问权限）",  // 2
    "已跳过 %s 个文件夹（远程或 FUSE 挂载）",  // 3
    "%s 个项目无法移到回收站。",  // 4
    "%s 个匹配项",  // 5
    "还有 %s 个项目",  // 6
    "%s 已移到回收站。",  // 7
    "扫描或删除时出现 %s 个问题",  // 8
    "%s 个问题 · %s 个预期内，已跳过",  // 9
    "%s 可回收",  // 10
    "已用 %s · 可用 %s，共 %s",  // 11
    "文件(&F)",  // 12
    "帮助(&H)",  // 13
    "工具(&T)",  // 14
    "查看(&V)",  // 15
    "1 个文件",  // 16
    "1 个匹配项",  // 17
    "关于 %s",  // 18
    "新旧",  // 19
    "其他用户",  // 20
    "其他用户的主文件夹",  // 21
    "应用程序",  // 22
    "归档文件",  // 23
    "音频",  // 24
    "自动",  // 25
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 26
    "取消",  // 27
    "取消扫描",  // 28
    "选择",  // 29
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 30
    "选择文件夹",  // 31
    "清空",  // 32
    "关闭",  // 33
    "代码/数据",  // 34
    "颜色：按文件类型或按新旧（热图）",  // 35
    "正在压缩“%s”…",  // 36
    "复制",  // 37
    "无法写入回收站记录",  // 38
    "硬链接只计算一次",  // 39
    "创建时间",  // 40
    "深色",  // 41
    "Del 标记为删除",  // 42
    "Del 从删除列表移除",  // 43
    "删除",  // 44
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 45
    "删除错误",  // 46
    "删除列表",  // 47
    "删除列表 – 从大到小",  // 48
    "删除列表：%s · %s",  // 49
    "永久删除",  // 50
    "已删除",  // 51
    "删除失败",  // 52
    "取消选择",  // 53
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 54
    "检测到的垃圾文件 – 通常可安全删除",  // 55
    "开发者",  // 56
    "免责声明",  // 57
    "关闭通知",  // 58
    "文档",  // 59
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 60
    "退出(&X)",  // 61
    "整个系统 (/)",  // 62
    "预期内，已跳过",  // 63
    "文件",  // 64
    "文件数",  // 65
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 66
    "文件夹已压缩",  // 67
    "文件夹",  // 68
    "可释放：%s",  // 69
    "隐藏",  // 70
    "主文件夹",  // 71
    "图像",  // 72
    "在文件管理器中显示",  // 73
    "进入最大的子文件夹",  // 74
    "进入最大的子文件夹 (Alt+↓)",  // 75
    "项目会移到回收站，并可从那里还原。",  // 76
    "Kelvora",  // 77
    "语言",  // 78
    "浅色",  // 79
    "日志",  // 80
    "日志（%s）",  // 81
    "图块",  // 82
    "标记为删除",  // 83
    "已标记",  // 84
    "修改时间",  // 85
    "挂载点",  // 86
    "将 %s 个项目 · %s 移到回收站？",  // 87
    "移到回收站",  // 88
    "已将 %s 移到回收站 — 空间已释放。",  // 89
    "名称",  // 90
    "下一个",  // 91
    "无访问权限",  // 92
    "无访问权限 – 大小未知",  // 93
    "无匹配项",  // 94
    "没有问题。",  // 95
    "没有实际问题。",  // 96
    "此位置没有可用的回收站",  // 97
    "此处没有可显示的内容。",  // 98
    "打开",  // 99
    "在文件管理器中打开当前文件夹",  // 100
    "在文件管理器中打开",  // 101
    "其他",  // 102
    "其他应用的私有数据",  // 103
    "否则将包括挂载在所选文件夹下的所有内容。",  // 104
    "压缩失败",  // 105
    "权限被拒绝",  // 106
    "受保护",  // 107
    "受保护的系统位置",  // 108
    "快速选择",  // 109
    "读取错误（无访问权限）",  // 110
    "读取错误（已跳过挂载）",  // 111
    "只读位置",  // 112
    "从删除列表移除",  // 113
    "重新打开上次扫描的文件夹",  // 114
    "重新扫描",  // 115
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 116
    "扫描",  // 117
    "扫描完成：%s 个文件",  // 118
    "扫描已开始",  // 119
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 120
    "搜索",  // 121
    "设置",  // 122
    "占比",  // 123
    "显示",  // 124
    "全部显示",  // 125
    "显示日志",  // 126
    "大小",  // 127
    "大小显示的是在磁盘上实际占用的空间。",  // 128
    "小文件",  // 129
    "限制在同一文件系统内",  // 130
    "系统",  // 131
    "系统区域（归 root 所有）",  // 132
    "在此沙盒中看不到系统文件夹。",  // 133
    "无法创建归档文件。",  // 134
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 135
    "删除列表为空。",  // 136
    "无法移动该项目",  // 137
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 138
    "扫描结果尚未包含新的归档文件",  // 139
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 140
    "回收站中同名文件已过多",  // 141
    "主题",  // 142
    "对于大文件夹，这可能需要一些时间。",  // 143
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 144
    "树状",  // 145
    "类型",  // 146
    "输入以搜索",  // 147
    "上一级",  // 148
    "上一级 (Alt+↑)",  // 149
    "视频",  // 150
    "视图：彩色图块或带精确数值的可展开树",  // 151
    "放大",  // 152
    "较新",  // 153
    "较旧",  // 154
    "秒",  // 155
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 156
    "“%s”受保护，无法移到回收站。",  // 157
    "📦 压缩文件夹 (tar.gz)",  // 158
    "🗑 标记为删除",  // 159
};

const LangEntry LANGS[LANG_COUNT] = {
    {"ar", "العربية", true, VALUES_ar},
    {"cs", "Čeština", false, VALUES_cs},
    {"da", "Dansk", false, VALUES_da},
    {"de", "Deutsch", false, VALUES_de},
    {"el", "Ελληνικά", false, VALUES_el},
    {"en", "English", false, VALUES_en},
    {"es", "Español", false, VALUES_es},
    {"fi", "Suomi", false, VALUES_fi},
    {"fr", "Français", false, VALUES_fr},
    {"he", "עברית", true, VALUES_he},
    {"hu", "Magyar", false, VALUES_hu},
    {"it", "Italiano", false, VALUES_it},
    {"ja", "日本語", false, VALUES_ja},
    {"ko", "한국어", false, VALUES_ko},
    {"nl", "Nederlands", false, VALUES_nl},
    {"pl", "Polski", false, VALUES_pl},
    {"pt", "Português", false, VALUES_pt},
    {"ro", "Română", false, VALUES_ro},
    {"ru", "Русский", false, VALUES_ru},
    {"sv", "Svenska", false, VALUES_sv},
    {"tr", "Türkçe", false, VALUES_tr},
    {"zh", "中文", false, VALUES_zh},
};

}  // namespace i18n_data
