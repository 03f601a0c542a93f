#include "i18n_data.h"

// Translations are kept one language per array, index for index parallel to KEYS; the comment
// beside each text names its index.

namespace i18n_data {

const char* const KEYS[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be deleted.",  // 4
    "%s item(s) could not be moved to Trash.",  // 5
    "%s matches",  // 6
    "%s more items",  // 7
    "%s moved to Trash.",  // 8
    "%s problem(s) while scanning or deleting",  // 9
    "%s problem(s) · %s expected, skipped",  // 10
    "%s reclaimable",  // 11
    "%s used · %s free of %s",  // 12
    "&File",  // 13
    "&Help",  // 14
    "&Tools",  // 15
    "&View",  // 16
    "1 file",  // 17
    "1 match",  // 18
    "About %s",  // 19
    "Age",  // 20
    "Another user",  // 21
    "Another user's home directory",  // 22
    "Applications",  // 23
    "Archives",  // 24
    "Audio",  // 25
    "Automatic",  // 26
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 27
    "Cancel",  // 28
    "Cancel scan",  // 29
    "Choose",  // 30
    "Choose a folder or volume to see\nwhere your space is being used.",  // 31
    "Choose folder",  // 32
    "Clear",  // 33
    "Close",  // 34
    "Code/Data",  // 35
    "Color: by file type or by age (heat map)",  // 36
    "Compressing “%s” …",  // 37
    "Copy",  // 38
    "Could not write the trash record",  // 39
    "Count hard links only once",  // 40
    "Created",  // 41
    "Dark",  // 42
    "Del Mark for deletion",  // 43
    "Del Remove from delete list",  // 44
    "Delete",  // 45
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 46
    "Delete error",  // 47
    "Delete list",  // 48
    "Delete list – Largest first",  // 49
    "Delete list: %s · %s",  // 50
    "Delete permanently",  // 51
    "Deleted",  // 52
    "Deleted %s permanently — space freed.",  // 53
    "Deletion failed",  // 54
    "Deselect",  // 55
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 56
    "Detected junk – usually safe to remove",  // 57
    "Developed by",  // 58
    "Disclaimer",  // 59
    "Dismiss notice",  // 60
    "Documents",  // 61
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 62
    "E&xit",  // 63
    "Entire system (/)",  // 64
    "Expected, skipped",  // 65
    "File",  // 66
    "Files",  // 67
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 68
    "Folder packed",  // 69
    "Folders",  // 70
    "Frees up: %s",  // 71
    "Hide",  // 72
    "Home Folder",  // 73
    "Images",  // 74
    "In file manager",  // 75
    "Into the largest subfolder",  // 76
    "Into the largest subfolder (Alt+↓)",  // 77
    "Items go to the Trash and can be restored from there.",  // 78
    "Kelvora",  // 79
    "Language",  // 80
    "Light",  // 81
    "Log",  // 82
    "Log (%s)",  // 83
    "Map",  // 84
    "Mark for deletion",  // 85
    "Marked",  // 86
    "Modified",  // 87
    "Mount points",  // 88
    "Move %s item(s) · %s to Trash?",  // 89
    "Move to Trash",  // 90
    "Moved %s to Trash.",  // 91
    "Name",  // 92
    "Next",  // 93
    "No access",  // 94
    "No access – size unknown",  // 95
    "No matches",  // 96
    "No problems.",  // 97
    "No real problems.",  // 98
    "No trash folder is available for this location",  // 99
    "Nothing to show here.",  // 100
    "Open",  // 101
    "Open current folder in file manager",  // 102
    "Open in file manager",  // 103
    "Other",  // 104
    "Other apps' private data",  // 105
    "Otherwise everything mounted below the chosen folder is included.",  // 106
    "Packing failed",  // 107
    "Permission denied",  // 108
    "Protected",  // 109
    "Protected system location",  // 110
    "Quick Pick",  // 111
    "Read error (no access)",  // 112
    "Read error (skipped mount)",  // 113
    "Read-only location",  // 114
    "Remove from delete list",  // 115
    "Reopen the last scanned folder",  // 116
    "Rescan",  // 117
    "Run this once in a terminal, then start the app again:",  // 118
    "Scan",  // 119
    "Scan complete: %s files",  // 120
    "Scan started",  // 121
    "Scanning … on %s of %s CPU cores",  // 122
    "Search",  // 123
    "Settings",  // 124
    "Share",  // 125
    "Show",  // 126
    "Show all",  // 127
    "Show log",  // 128
    "Size",  // 129
    "Sizes show the space actually occupied on disk.",  // 130
    "Small files",  // 131
    "Stay on one filesystem",  // 132
    "System",  // 133
    "System areas (owned by root)",  // 134
    "System folders are not visible in this sandbox.",  // 135
    "The archive could not be created.",  // 136
    "The archive is placed next to the folder, and that location is write-protected.",  // 137
    "The delete list is empty.",  // 138
    "The item could not be moved",  // 139
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 140
    "The scan does not know about the new archive yet",  // 141
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 142
    "The trash already holds too many files of that name",  // 143
    "Theme",  // 144
    "This can take a while for large folders.",  // 145
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 146
    "Tree",  // 147
    "Type",  // 148
    "Type to search",  // 149
    "Up one level",  // 150
    "Up one level (Alt+↑)",  // 151
    "Video",  // 152
    "View: colored map or expandable tree with exact figures",  // 153
    "Zoom in",  // 154
    "newer",  // 155
    "older",  // 156
    "s",  // 157
    "“%s” could not be deleted: %s",  // 158
    "“%s” could not be moved to Trash: %s",  // 159
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 160
    "“%s” is protected and cannot be moved to Trash.",  // 161
    "📦 Compress folder (tar.gz)",  // 162
    "🗑 Mark for deletion",  // 163
};

// English is the keys themselves.
const char* const VALUES_en[KEY_COUNT] = {
    "%s files",
    "%s files scanned",
    "%s folders skipped (no access)",
    "%s folders skipped (remote or FUSE mount)",
    "%s item(s) could not be deleted.",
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
    "Deleted %s permanently — space freed.",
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
    "Moved %s to Trash.",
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
    "“%s” could not be deleted: %s",
    "“%s” could not be moved to Trash: %s",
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
    "العناصر التي تعذّر حذفها: %s.",  // 4
    "العناصر التي تعذّر نقلها إلى المهملات: %s.",  // 5
    "النتائج المطابقة: %s",  // 6
    "عناصر أخرى: %s",  // 7
    "نُقل %s إلى المهملات.",  // 8
    "المشكلات أثناء الفحص أو الحذف: %s",  // 9
    "المشكلات: %s · متوقعة ومتخطاة: %s",  // 10
    "يمكن تحرير %s",  // 11
    "مستخدَم %s · متاح %s من %s",  // 12
    "&ملف",  // 13
    "&مساعدة",  // 14
    "&أدوات",  // 15
    "&عرض",  // 16
    "ملف واحد",  // 17
    "نتيجة واحدة",  // 18
    "عن %s",  // 19
    "العمر",  // 20
    "مستخدم آخر",  // 21
    "مجلد المنزل لمستخدم آخر",  // 22
    "التطبيقات",  // 23
    "الأرشيفات",  // 24
    "الصوت",  // 25
    "تلقائي",  // 26
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 27
    "ألغِ",  // 28
    "ألغِ الفحص",  // 29
    "اختر",  // 30
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 31
    "اختر مجلدًا",  // 32
    "أفرغ",  // 33
    "أغلق",  // 34
    "شفرة/بيانات",  // 35
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 36
    "يجري ضغط «%s» …",  // 37
    "انسخ",  // 38
    "تعذّرت كتابة سجل المهملات",  // 39
    "احسب الروابط الصلبة مرة واحدة فقط",  // 40
    "أُنشئ",  // 41
    "داكن",  // 42
    "Del علّم للحذف",  // 43
    "Del أزل من قائمة الحذف",  // 44
    "احذف",  // 45
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 46
    "خطأ في الحذف",  // 47
    "قائمة الحذف",  // 48
    "قائمة الحذف – الأكبر أولًا",  // 49
    "قائمة الحذف: %s · %s",  // 50
    "احذف نهائيًا",  // 51
    "حُذف",  // 52
    "حُذف %s نهائيًا — حُرّرت المساحة.",  // 53
    "فشل الحذف",  // 54
    "ألغِ التحديد",  // 55
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 56
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 57
    "من تطوير",  // 58
    "إخلاء المسؤولية",  // 59
    "تجاهل الإشعار",  // 60
    "المستندات",  // 61
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 62
    "&خروج",  // 63
    "النظام بأكمله (/)",  // 64
    "متوقعة، متخطاة",  // 65
    "ملف",  // 66
    "الملفات",  // 67
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 68
    "ضُغط المجلد",  // 69
    "المجلدات",  // 70
    "يحرّر: %s",  // 71
    "أخفِ",  // 72
    "مجلد المنزل",  // 73
    "الصور",  // 74
    "في مدير الملفات",  // 75
    "إلى أكبر مجلد فرعي",  // 76
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 77
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 78
    "Kelvora",  // 79
    "اللغة",  // 80
    "فاتح",  // 81
    "السجل",  // 82
    "السجل (%s)",  // 83
    "خريطة",  // 84
    "علّم للحذف",  // 85
    "معلَّم",  // 86
    "عُدّل",  // 87
    "نقاط الوصل",  // 88
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 89
    "انقل إلى المهملات",  // 90
    "نُقل %s إلى المهملات.",  // 91
    "الاسم",  // 92
    "التالي",  // 93
    "لا صلاحية وصول",  // 94
    "لا صلاحية وصول – الحجم مجهول",  // 95
    "لا نتائج مطابقة",  // 96
    "لا مشكلات.",  // 97
    "لا مشكلات حقيقية.",  // 98
    "لا توجد مهملات متاحة لهذا المكان",  // 99
    "لا شيء لعرضه هنا.",  // 100
    "افتح",  // 101
    "افتح المجلد الحالي في مدير الملفات",  // 102
    "افتح في مدير الملفات",  // 103
    "أخرى",  // 104
    "البيانات الخاصة بتطبيقات أخرى",  // 105
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 106
    "فشل الضغط",  // 107
    "رُفض الإذن",  // 108
    "محمي",  // 109
    "مكان نظام محمي",  // 110
    "اختيار سريع",  // 111
    "خطأ في القراءة (لا صلاحية وصول)",  // 112
    "خطأ في القراءة (وصل متخطى)",  // 113
    "مكان للقراءة فقط",  // 114
    "أزل من قائمة الحذف",  // 115
    "أعد فتح آخر مجلد مفحوص",  // 116
    "أعد الفحص",  // 117
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 118
    "الفحص",  // 119
    "اكتمل الفحص، الملفات: %s",  // 120
    "بدأ الفحص",  // 121
    "يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 122
    "ابحث",  // 123
    "الإعدادات",  // 124
    "الحصة",  // 125
    "أظهر",  // 126
    "أظهر الكل",  // 127
    "أظهر السجل",  // 128
    "الحجم",  // 129
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 130
    "ملفات صغيرة",  // 131
    "ابقَ ضمن نظام ملفات واحد",  // 132
    "النظام",  // 133
    "مناطق النظام (يملكها الجذر)",  // 134
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 135
    "تعذّر إنشاء الأرشيف.",  // 136
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 137
    "قائمة الحذف فارغة.",  // 138
    "تعذّر نقل العنصر",  // 139
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 140
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 141
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 142
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 143
    "السمة",  // 144
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 145
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 146
    "شجرة",  // 147
    "النوع",  // 148
    "اكتب للبحث",  // 149
    "مستوى واحد لأعلى",  // 150
    "مستوى واحد لأعلى (Alt+↑)",  // 151
    "الفيديو",  // 152
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 153
    "قرّب",  // 154
    "أحدث",  // 155
    "أقدم",  // 156
    "ث",  // 157
    "تعذّر حذف «%s»: %s",  // 158
    "تعذّر نقل «%s» إلى المهملات: %s",  // 159
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 160
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 161
    "📦 اضغط المجلد (tar.gz)",  // 162
    "🗑 علّم للحذف",  // 163
};

const char* const VALUES_cs[KEY_COUNT] = {
    "Soubory: %s",  // 0
    "Prohledané soubory: %s",  // 1
    "Přeskočené složky (bez přístupu): %s",  // 2
    "Přeskočené složky (vzdálené připojení nebo FUSE): %s",  // 3
    "Nepodařilo se smazat položky: %s.",  // 4
    "Do koše se nepodařilo přesunout položky: %s.",  // 5
    "Výsledky: %s",  // 6
    "Další položky: %s",  // 7
    "Přesunuto do koše: %s.",  // 8
    "Problémy při prohledávání nebo mazání: %s",  // 9
    "Problémy: %s · očekávané, přeskočené: %s",  // 10
    "Lze uvolnit: %s",  // 11
    "Využito %s · volno %s z %s",  // 12
    "&Soubor",  // 13
    "Nápo&věda",  // 14
    "&Nástroje",  // 15
    "&Zobrazit",  // 16
    "1 soubor",  // 17
    "1 výsledek",  // 18
    "O aplikaci %s",  // 19
    "Stáří",  // 20
    "Jiný uživatel",  // 21
    "Domovská složka jiného uživatele",  // 22
    "Aplikace",  // 23
    "Archivy",  // 24
    "Zvuk",  // 25
    "Automaticky",  // 26
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 27
    "Zrušit",  // 28
    "Zrušit prohledávání",  // 29
    "Vybrat",  // 30
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 31
    "Vybrat složku",  // 32
    "Vyprázdnit",  // 33
    "Zavřít",  // 34
    "Kód/data",  // 35
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 36
    "Komprimuje se „%s“…",  // 37
    "Kopírovat",  // 38
    "Nepodařilo se zapsat záznam koše",  // 39
    "Počítat pevné odkazy jen jednou",  // 40
    "Vytvořeno",  // 41
    "Tmavý",  // 42
    "Del Označit ke smazání",  // 43
    "Del Odebrat ze seznamu ke smazání",  // 44
    "Smazat",  // 45
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 46
    "Chyba při mazání",  // 47
    "Seznam ke smazání",  // 48
    "Seznam ke smazání – největší první",  // 49
    "Seznam ke smazání: %s · %s",  // 50
    "Trvale smazat",  // 51
    "Smazáno",  // 52
    "Trvale smazáno %s — místo uvolněno.",  // 53
    "Mazání selhalo",  // 54
    "Zrušit výběr",  // 55
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 56
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 57
    "Vyvinul",  // 58
    "Upozornění",  // 59
    "Zavřít oznámení",  // 60
    "Dokumenty",  // 61
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 62
    "&Ukončit",  // 63
    "Celý systém (/)",  // 64
    "Očekávané, přeskočené",  // 65
    "Soubor",  // 66
    "Soubory",  // 67
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 68
    "Složka zkomprimována",  // 69
    "Složky",  // 70
    "Uvolní: %s",  // 71
    "Skrýt",  // 72
    "Domovská složka",  // 73
    "Obrázky",  // 74
    "Ve správci souborů",  // 75
    "Do největší podsložky",  // 76
    "Do největší podsložky (Alt+↓)",  // 77
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 78
    "Kelvora",  // 79
    "Jazyk",  // 80
    "Světlý",  // 81
    "Protokol",  // 82
    "Protokol (%s)",  // 83
    "Mapa",  // 84
    "Označit ke smazání",  // 85
    "Označeno",  // 86
    "Změněno",  // 87
    "Přípojné body",  // 88
    "Přesunout do koše položky: %s · %s?",  // 89
    "Přesunout do koše",  // 90
    "Do koše přesunuto %s.",  // 91
    "Název",  // 92
    "Další",  // 93
    "Bez přístupu",  // 94
    "Bez přístupu – velikost neznámá",  // 95
    "Žádné výsledky",  // 96
    "Žádné problémy.",  // 97
    "Žádné skutečné problémy.",  // 98
    "Pro toto umístění není k dispozici žádný koš",  // 99
    "Není tu nic k zobrazení.",  // 100
    "Otevřít",  // 101
    "Otevřít aktuální složku ve správci souborů",  // 102
    "Otevřít ve správci souborů",  // 103
    "Ostatní",  // 104
    "Soukromá data jiných aplikací",  // 105
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 106
    "Komprimace selhala",  // 107
    "Přístup odepřen",  // 108
    "Chráněno",  // 109
    "Chráněné systémové umístění",  // 110
    "Rychlý výběr",  // 111
    "Chyba čtení (bez přístupu)",  // 112
    "Chyba čtení (přeskočené připojení)",  // 113
    "Umístění jen pro čtení",  // 114
    "Odebrat ze seznamu ke smazání",  // 115
    "Znovu otevřít naposledy prohledanou složku",  // 116
    "Znovu prohledat",  // 117
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 118
    "Prohledávání",  // 119
    "Prohledávání dokončeno, souborů: %s",  // 120
    "Prohledávání zahájeno",  // 121
    "Prohledávání… na %s z %s jader procesoru",  // 122
    "Hledat",  // 123
    "Nastavení",  // 124
    "Podíl",  // 125
    "Zobrazit",  // 126
    "Zobrazit vše",  // 127
    "Zobrazit protokol",  // 128
    "Velikost",  // 129
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 130
    "Malé soubory",  // 131
    "Zůstat na jednom souborovém systému",  // 132
    "Systém",  // 133
    "Systémové oblasti (vlastní root)",  // 134
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 135
    "Archiv se nepodařilo vytvořit.",  // 136
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 137
    "Seznam ke smazání je prázdný.",  // 138
    "Položku se nepodařilo přesunout",  // 139
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 140
    "Prohledávání o novém archivu zatím neví",  // 141
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 142
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 143
    "Motiv",  // 144
    "U velkých složek to může chvíli trvat.",  // 145
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 146
    "Strom",  // 147
    "Typ",  // 148
    "Pište pro hledání",  // 149
    "O úroveň výš",  // 150
    "O úroveň výš (Alt+↑)",  // 151
    "Video",  // 152
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 153
    "Přiblížit",  // 154
    "novější",  // 155
    "starší",  // 156
    "s",  // 157
    "Položku „%s“ se nepodařilo smazat: %s",  // 158
    "Položku „%s“ se nepodařilo přesunout do koše: %s",  // 159
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 160
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 161
    "📦 Komprimovat složku (tar.gz)",  // 162
    "🗑 Označit ke smazání",  // 163
};

const char* const VALUES_da[KEY_COUNT] = {
    "%s filer",  // 0
    "%s filer skannet",  // 1
    "%s mapper sprunget over (ingen adgang)",  // 2
    "%s mapper sprunget over (netværks- eller FUSE-montering)",  // 3
    "%s element(er) kunne ikke slettes.",  // 4
    "%s element(er) kunne ikke flyttes til papirkurven.",  // 5
    "%s resultater",  // 6
    "%s elementer mere",  // 7
    "%s flyttet til papirkurven.",  // 8
    "%s problem(er) under skanning eller sletning",  // 9
    "%s problem(er) · %s forventede, sprunget over",  // 10
    "%s kan frigøres",  // 11
    "%s brugt · %s ledig af %s",  // 12
    "&Fil",  // 13
    "&Hjælp",  // 14
    "Værk&tøjer",  // 15
    "&Vis",  // 16
    "1 fil",  // 17
    "1 resultat",  // 18
    "Om %s",  // 19
    "Alder",  // 20
    "Anden bruger",  // 21
    "En anden brugers hjemmemappe",  // 22
    "Programmer",  // 23
    "Arkiver",  // 24
    "Lyd",  // 25
    "Automatisk",  // 26
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 27
    "Annuller",  // 28
    "Annuller skanning",  // 29
    "Vælg",  // 30
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 31
    "Vælg mappe",  // 32
    "Ryd",  // 33
    "Luk",  // 34
    "Kode/data",  // 35
    "Farve: efter filtype eller efter alder (varmekort)",  // 36
    "Komprimerer “%s” …",  // 37
    "Kopiér",  // 38
    "Kunne ikke skrive papirkurvsoplysningerne",  // 39
    "Tæl hårde links kun én gang",  // 40
    "Oprettet",  // 41
    "Mørk",  // 42
    "Del Markér til sletning",  // 43
    "Del Fjern fra slettelisten",  // 44
    "Slet",  // 45
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 46
    "Fejl ved sletning",  // 47
    "Sletteliste",  // 48
    "Sletteliste – største først",  // 49
    "Sletteliste: %s · %s",  // 50
    "Slet permanent",  // 51
    "Slettet",  // 52
    "Slettede %s permanent — plads frigjort.",  // 53
    "Sletning mislykkedes",  // 54
    "Fravælg",  // 55
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 56
    "Fundet skrald – normalt sikkert at fjerne",  // 57
    "Udviklet af",  // 58
    "Ansvarsfraskrivelse",  // 59
    "Luk meddelelse",  // 60
    "Dokumenter",  // 61
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 62
    "&Afslut",  // 63
    "Hele systemet (/)",  // 64
    "Forventede, sprunget over",  // 65
    "Fil",  // 66
    "Filer",  // 67
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 68
    "Mappe komprimeret",  // 69
    "Mapper",  // 70
    "Frigør: %s",  // 71
    "Skjul",  // 72
    "Hjemmemappe",  // 73
    "Billeder",  // 74
    "I filhåndtering",  // 75
    "Ind i den største undermappe",  // 76
    "Ind i den største undermappe (Alt+↓)",  // 77
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 78
    "Kelvora",  // 79
    "Sprog",  // 80
    "Lys",  // 81
    "Logbog",  // 82
    "Logbog (%s)",  // 83
    "Kort",  // 84
    "Markér til sletning",  // 85
    "Markeret",  // 86
    "Ændret",  // 87
    "Monteringspunkter",  // 88
    "Flyt %s element(er) · %s til papirkurven?",  // 89
    "Flyt til papirkurven",  // 90
    "Flyttede %s til papirkurven.",  // 91
    "Navn",  // 92
    "Næste",  // 93
    "Ingen adgang",  // 94
    "Ingen adgang – størrelse ukendt",  // 95
    "Ingen resultater",  // 96
    "Ingen problemer.",  // 97
    "Ingen egentlige problemer.",  // 98
    "Der findes ingen papirkurv til denne placering",  // 99
    "Her er intet at vise.",  // 100
    "Åbn",  // 101
    "Åbn den aktuelle mappe i filhåndtering",  // 102
    "Åbn i filhåndtering",  // 103
    "Andet",  // 104
    "Andre programmers private data",  // 105
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 106
    "Komprimering mislykkedes",  // 107
    "Adgang nægtet",  // 108
    "Beskyttet",  // 109
    "Beskyttet systemplacering",  // 110
    "Hurtigvalg",  // 111
    "Læsefejl (ingen adgang)",  // 112
    "Læsefejl (montering sprunget over)",  // 113
    "Skrivebeskyttet placering",  // 114
    "Fjern fra slettelisten",  // 115
    "Genåbn den sidst skannede mappe",  // 116
    "Skan igen",  // 117
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 118
    "Skanning",  // 119
    "Skanning færdig: %s filer",  // 120
    "Skanning startet",  // 121
    "Skanner … på %s af %s CPU-kerner",  // 122
    "Søg",  // 123
    "Indstillinger",  // 124
    "Andel",  // 125
    "Vis",  // 126
    "Vis alle",  // 127
    "Vis logbog",  // 128
    "Størrelse",  // 129
    "Størrelser viser den plads, der faktisk optages på disken.",  // 130
    "Små filer",  // 131
    "Bliv på ét filsystem",  // 132
    "System",  // 133
    "Systemområder (ejet af root)",  // 134
    "Systemmapper er ikke synlige i denne sandkasse.",  // 135
    "Arkivet kunne ikke oprettes.",  // 136
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 137
    "Slettelisten er tom.",  // 138
    "Elementet kunne ikke flyttes",  // 139
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 140
    "Skanningen kender endnu ikke det nye arkiv",  // 141
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 142
    "Papirkurven indeholder allerede for mange filer med det navn",  // 143
    "Tema",  // 144
    "Det kan tage et stykke tid for store mapper.",  // 145
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 146
    "Træ",  // 147
    "Type",  // 148
    "Skriv for at søge",  // 149
    "Et niveau op",  // 150
    "Et niveau op (Alt+↑)",  // 151
    "Video",  // 152
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 153
    "Zoom ind",  // 154
    "nyere",  // 155
    "ældre",  // 156
    "s",  // 157
    "“%s” kunne ikke slettes: %s",  // 158
    "“%s” kunne ikke flyttes til papirkurven: %s",  // 159
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 160
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 161
    "📦 Komprimér mappe (tar.gz)",  // 162
    "🗑 Markér til sletning",  // 163
};

const char* const VALUES_de[KEY_COUNT] = {
    "%s Dateien",  // 0
    "%s Dateien gescannt",  // 1
    "%s Ordner übersprungen (kein Zugriff)",  // 2
    "%s Ordner übersprungen (Netzwerk- oder FUSE-Einhängepunkt)",  // 3
    "%s Element(e) konnten nicht gelöscht werden.",  // 4
    "%s Element(e) konnten nicht in den Papierkorb verschoben werden.",  // 5
    "%s Treffer",  // 6
    "%s weitere Elemente",  // 7
    "%s in den Papierkorb verschoben.",  // 8
    "%s Problem(e) beim Scannen oder Löschen",  // 9
    "%s Problem(e) · %s erwartet, übersprungen",  // 10
    "%s freigebbar",  // 11
    "%s belegt · %s frei von %s",  // 12
    "&Datei",  // 13
    "&Hilfe",  // 14
    "&Werkzeuge",  // 15
    "&Ansicht",  // 16
    "1 Datei",  // 17
    "1 Treffer",  // 18
    "Über %s",  // 19
    "Alter",  // 20
    "Anderer Benutzer",  // 21
    "Persönlicher Ordner eines anderen Benutzers",  // 22
    "Anwendungen",  // 23
    "Archive",  // 24
    "Audio",  // 25
    "Automatisch",  // 26
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 27
    "Abbrechen",  // 28
    "Scan abbrechen",  // 29
    "Auswählen",  // 30
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 31
    "Ordner wählen",  // 32
    "Leeren",  // 33
    "Schließen",  // 34
    "Code/Daten",  // 35
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 36
    "„%s“ wird komprimiert …",  // 37
    "Kopieren",  // 38
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 39
    "Harte Links nur einmal zählen",  // 40
    "Erstellt",  // 41
    "Dunkel",  // 42
    "Entf Zum Löschen vormerken",  // 43
    "Entf Aus der Löschliste entfernen",  // 44
    "Löschen",  // 45
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 46
    "Fehler beim Löschen",  // 47
    "Löschliste",  // 48
    "Löschliste – größte zuerst",  // 49
    "Löschliste: %s · %s",  // 50
    "Endgültig löschen",  // 51
    "Gelöscht",  // 52
    "%s endgültig gelöscht – Speicherplatz freigegeben.",  // 53
    "Löschen fehlgeschlagen",  // 54
    "Auswahl aufheben",  // 55
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 56
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 57
    "Entwickelt von",  // 58
    "Haftungsausschluss",  // 59
    "Hinweis schließen",  // 60
    "Dokumente",  // 61
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 62
    "&Beenden",  // 63
    "Gesamtes System (/)",  // 64
    "Erwartet, übersprungen",  // 65
    "Datei",  // 66
    "Dateien",  // 67
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 68
    "Ordner komprimiert",  // 69
    "Ordner",  // 70
    "Gibt frei: %s",  // 71
    "Ausblenden",  // 72
    "Persönlicher Ordner",  // 73
    "Bilder",  // 74
    "Im Dateimanager",  // 75
    "In den größten Unterordner",  // 76
    "In den größten Unterordner (Alt+↓)",  // 77
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 78
    "Kelvora",  // 79
    "Sprache",  // 80
    "Hell",  // 81
    "Protokoll",  // 82
    "Protokoll (%s)",  // 83
    "Karte",  // 84
    "Zum Löschen vormerken",  // 85
    "Vorgemerkt",  // 86
    "Geändert",  // 87
    "Einhängepunkte",  // 88
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 89
    "In den Papierkorb verschieben",  // 90
    "%s in den Papierkorb verschoben.",  // 91
    "Name",  // 92
    "Nächster",  // 93
    "Kein Zugriff",  // 94
    "Kein Zugriff – Größe unbekannt",  // 95
    "Keine Treffer",  // 96
    "Keine Probleme.",  // 97
    "Keine echten Probleme.",  // 98
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 99
    "Hier gibt es nichts anzuzeigen.",  // 100
    "Öffnen",  // 101
    "Aktuellen Ordner im Dateimanager öffnen",  // 102
    "Im Dateimanager öffnen",  // 103
    "Sonstiges",  // 104
    "Private Daten anderer Apps",  // 105
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 106
    "Komprimieren fehlgeschlagen",  // 107
    "Zugriff verweigert",  // 108
    "Geschützt",  // 109
    "Geschützter Systemort",  // 110
    "Schnellauswahl",  // 111
    "Lesefehler (kein Zugriff)",  // 112
    "Lesefehler (Einhängepunkt übersprungen)",  // 113
    "Schreibgeschützter Ort",  // 114
    "Aus der Löschliste entfernen",  // 115
    "Zuletzt gescannten Ordner erneut öffnen",  // 116
    "Neu scannen",  // 117
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 118
    "Scannen",  // 119
    "Scan abgeschlossen: %s Dateien",  // 120
    "Scan gestartet",  // 121
    "Scannen … auf %s von %s CPU-Kernen",  // 122
    "Suche",  // 123
    "Einstellungen",  // 124
    "Anteil",  // 125
    "Anzeigen",  // 126
    "Alle anzeigen",  // 127
    "Protokoll anzeigen",  // 128
    "Größe",  // 129
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 130
    "Kleine Dateien",  // 131
    "Im selben Dateisystem bleiben",  // 132
    "System",  // 133
    "Systembereiche (gehören root)",  // 134
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 135
    "Das Archiv konnte nicht erstellt werden.",  // 136
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 137
    "Die Löschliste ist leer.",  // 138
    "Das Element konnte nicht verschoben werden",  // 139
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 140
    "Der Scan kennt das neue Archiv noch nicht",  // 141
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 142
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 143
    "Design",  // 144
    "Bei großen Ordnern kann das eine Weile dauern.",  // 145
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 146
    "Baum",  // 147
    "Typ",  // 148
    "Tippen zum Suchen",  // 149
    "Eine Ebene nach oben",  // 150
    "Eine Ebene nach oben (Alt+↑)",  // 151
    "Video",  // 152
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 153
    "Hineinzoomen",  // 154
    "neuer",  // 155
    "älter",  // 156
    "s",  // 157
    "„%s“ konnte nicht gelöscht werden: %s",  // 158
    "„%s“ konnte nicht in den Papierkorb verschoben werden: %s",  // 159
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 160
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 161
    "📦 Ordner komprimieren (tar.gz)",  // 162
    "🗑 Zum Löschen vormerken",  // 163
};

const char* const VALUES_el[KEY_COUNT] = {
    "%s αρχεία",  // 0
    "%s αρχεία σαρώθηκαν",  // 1
    "%s φάκελοι παραλείφθηκαν (χωρίς πρόσβαση)",  // 2
    "%s φάκελοι παραλείφθηκαν (απομακρυσμένη προσάρτηση ή FUSE)",  // 3
    "%s στοιχείο(α) δεν διαγράφηκαν.",  // 4
    "%s στοιχείο(α) δεν μετακινήθηκαν στα απορρίμματα.",  // 5
    "%s αποτελέσματα",  // 6
    "%s ακόμη στοιχεία",  // 7
    "%s μετακινήθηκε στα απορρίμματα.",  // 8
    "%s πρόβλημα(τα) κατά τη σάρωση ή τη διαγραφή",  // 9
    "%s πρόβλημα(τα) · %s αναμενόμενα, παραλείφθηκαν",  // 10
    "%s ανακτήσιμα",  // 11
    "%s σε χρήση · %s ελεύθερα από %s",  // 12
    "&Αρχείο",  // 13
    "&Βοήθεια",  // 14
    "&Εργαλεία",  // 15
    "&Προβολή",  // 16
    "1 αρχείο",  // 17
    "1 αποτέλεσμα",  // 18
    "Σχετικά με το %s",  // 19
    "Ηλικία",  // 20
    "Άλλος χρήστης",  // 21
    "Προσωπικός φάκελος άλλου χρήστη",  // 22
    "Εφαρμογές",  // 23
    "Συμπιεσμένα αρχεία",  // 24
    "Ήχος",  // 25
    "Αυτόματο",  // 26
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 27
    "Ακύρωση",  // 28
    "Διακοπή",  // 29
    "Επιλογή",  // 30
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 31
    "Επιλογή φακέλου",  // 32
    "Εκκαθάριση",  // 33
    "Κλείσιμο",  // 34
    "Κώδικας/Δεδομένα",  // 35
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 36
    "Συμπίεση «%s»…",  // 37
    "Αντιγραφή",  // 38
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 39
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 40
    "Δημιουργία",  // 41
    "Σκοτεινό",  // 42
    "Del Σήμανση για διαγραφή",  // 43
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 44
    "Διαγραφή",  // 45
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 46
    "Σφάλμα διαγραφής",  // 47
    "Λίστα διαγραφής",  // 48
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 49
    "Λίστα διαγραφής: %s · %s",  // 50
    "Οριστική διαγραφή",  // 51
    "Διαγράφηκε",  // 52
    "Διαγράφηκαν οριστικά %s — ο χώρος ελευθερώθηκε.",  // 53
    "Η διαγραφή απέτυχε",  // 54
    "Αποεπιλογή",  // 55
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 56
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 57
    "Ανάπτυξη από",  // 58
    "Αποποίηση ευθυνών",  // 59
    "Απόρριψη ειδοποίησης",  // 60
    "Έγγραφα",  // 61
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 62
    "Έ&ξοδος",  // 63
    "Ολόκληρο το σύστημα (/)",  // 64
    "Αναμενόμενα, παραλείφθηκαν",  // 65
    "Αρχείο",  // 66
    "Αρχεία",  // 67
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 68
    "Ο φάκελος συμπιέστηκε",  // 69
    "Φάκελοι",  // 70
    "Ελευθερώνει: %s",  // 71
    "Απόκρυψη",  // 72
    "Προσωπικός φάκελος",  // 73
    "Εικόνες",  // 74
    "Άνοιγμα φακέλου",  // 75
    "Στον μεγαλύτερο υποφάκελο",  // 76
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 77
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 78
    "Kelvora",  // 79
    "Γλώσσα",  // 80
    "Φωτεινό",  // 81
    "Καταγραφή",  // 82
    "Καταγραφή (%s)",  // 83
    "Χάρτης",  // 84
    "Σήμανση για διαγραφή",  // 85
    "Σημειωμένο",  // 86
    "Τροποποίηση",  // 87
    "Σημεία προσάρτησης",  // 88
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 89
    "Μετακίνηση στα απορρίμματα",  // 90
    "Μετακινήθηκαν %s στα απορρίμματα.",  // 91
    "Όνομα",  // 92
    "Επόμενο",  // 93
    "Χωρίς πρόσβαση",  // 94
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 95
    "Κανένα αποτέλεσμα",  // 96
    "Κανένα πρόβλημα.",  // 97
    "Κανένα πραγματικό πρόβλημα.",  // 98
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 99
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 100
    "Άνοιγμα",  // 101
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 102
    "Άνοιγμα στη διαχείριση αρχείων",  // 103
    "Άλλα",  // 104
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 105
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 106
    "Η συμπίεση απέτυχε",  // 107
    "Δεν επιτρέπεται η πρόσβαση",  // 108
    "Προστατευμένο",  // 109
    "Προστατευμένη θέση συστήματος",  // 110
    "Γρήγορη επιλογή",  // 111
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 112
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 113
    "Θέση μόνο για ανάγνωση",  // 114
    "Αφαίρεση από τη λίστα διαγραφής",  // 115
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 116
    "Επανασάρωση",  // 117
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 118
    "Σάρωση",  // 119
    "Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 120
    "Η σάρωση ξεκίνησε",  // 121
    "Σάρωση… σε %s από %s πυρήνες CPU",  // 122
    "Αναζήτηση",  // 123
    "Ρυθμίσεις",  // 124
    "Μερίδιο",  // 125
    "Εμφάνιση",  // 126
    "Εμφάνιση όλων",  // 127
    "Εμφάνιση καταγραφής",  // 128
    "Μέγεθος",  // 129
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 130
    "Μικρά αρχεία",  // 131
    "Παραμονή σε ένα σύστημα αρχείων",  // 132
    "Σύστημα",  // 133
    "Περιοχές συστήματος (ανήκουν στον root)",  // 134
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 135
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 136
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 137
    "Η λίστα διαγραφής είναι κενή.",  // 138
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 139
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 140
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 141
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 142
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 143
    "Θέμα",  // 144
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 145
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 146
    "Δέντρο",  // 147
    "Τύπος",  // 148
    "Πληκτρολογήστε για αναζήτηση",  // 149
    "Ένα επίπεδο πάνω",  // 150
    "Ένα επίπεδο πάνω (Alt+↑)",  // 151
    "Βίντεο",  // 152
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 153
    "Μεγέθυνση",  // 154
    "νεότερα",  // 155
    "παλαιότερα",  // 156
    "δ",  // 157
    "Το «%s» δεν διαγράφηκε: %s",  // 158
    "Το «%s» δεν μετακινήθηκε στα απορρίμματα: %s",  // 159
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 160
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 161
    "📦 Συμπίεση φακέλου (tar.gz)",  // 162
    "🗑 Σήμανση για διαγραφή",  // 163
};

const char* const VALUES_es[KEY_COUNT] = {
    "%s archivos",  // 0
    "%s archivos analizados",  // 1
    "%s carpetas omitidas (sin acceso)",  // 2
    "%s carpetas omitidas (montaje remoto o FUSE)",  // 3
    "%s elemento(s) no se pudieron eliminar.",  // 4
    "%s elemento(s) no se pudieron mover a la papelera.",  // 5
    "%s coincidencias",  // 6
    "%s elementos más",  // 7
    "%s movido a la papelera.",  // 8
    "%s problema(s) al analizar o eliminar",  // 9
    "%s problema(s) · %s esperados, omitidos",  // 10
    "%s recuperables",  // 11
    "%s usados · %s libres de %s",  // 12
    "&Archivo",  // 13
    "Ay&uda",  // 14
    "&Herramientas",  // 15
    "&Ver",  // 16
    "1 archivo",  // 17
    "1 coincidencia",  // 18
    "Acerca de %s",  // 19
    "Antigüedad",  // 20
    "Otro usuario",  // 21
    "Carpeta personal de otro usuario",  // 22
    "Aplicaciones",  // 23
    "Archivos comprimidos",  // 24
    "Sonido",  // 25
    "Automático",  // 26
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 27
    "Cancelar",  // 28
    "Cancelar análisis",  // 29
    "Elegir",  // 30
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 31
    "Elegir carpeta",  // 32
    "Vaciar",  // 33
    "Cerrar",  // 34
    "Código/Datos",  // 35
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 36
    "Comprimiendo «%s»…",  // 37
    "Copiar",  // 38
    "No se pudo escribir el registro de la papelera",  // 39
    "Contar los enlaces duros una sola vez",  // 40
    "Creado",  // 41
    "Oscuro",  // 42
    "Supr Marcar para eliminar",  // 43
    "Supr Quitar de la lista de eliminación",  // 44
    "Eliminar",  // 45
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 46
    "Error al eliminar",  // 47
    "Lista de eliminación",  // 48
    "Lista de eliminación – los más grandes primero",  // 49
    "Lista de eliminación: %s · %s",  // 50
    "Eliminar permanentemente",  // 51
    "Eliminado",  // 52
    "%s eliminados permanentemente — espacio liberado.",  // 53
    "Falló la eliminación",  // 54
    "Deseleccionar",  // 55
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 56
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 57
    "Desarrollado por",  // 58
    "Aviso legal",  // 59
    "Descartar aviso",  // 60
    "Documentos",  // 61
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 62
    "&Salir",  // 63
    "Todo el sistema (/)",  // 64
    "Esperados, omitidos",  // 65
    "Archivo",  // 66
    "Archivos",  // 67
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 68
    "Carpeta comprimida",  // 69
    "Carpetas",  // 70
    "Libera: %s",  // 71
    "Ocultar",  // 72
    "Carpeta personal",  // 73
    "Imágenes",  // 74
    "Mostrar en carpeta",  // 75
    "A la subcarpeta más grande",  // 76
    "A la subcarpeta más grande (Alt+↓)",  // 77
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 78
    "Kelvora",  // 79
    "Idioma",  // 80
    "Claro",  // 81
    "Registro",  // 82
    "Registro (%s)",  // 83
    "Mapa",  // 84
    "Marcar para eliminar",  // 85
    "Marcado",  // 86
    "Modificado",  // 87
    "Puntos de montaje",  // 88
    "¿Mover %s elemento(s) · %s a la papelera?",  // 89
    "Mover a la papelera",  // 90
    "%s movidos a la papelera.",  // 91
    "Nombre",  // 92
    "Siguiente",  // 93
    "Sin acceso",  // 94
    "Sin acceso – tamaño desconocido",  // 95
    "Sin coincidencias",  // 96
    "Sin problemas.",  // 97
    "Sin problemas reales.",  // 98
    "No hay ninguna papelera disponible para esta ubicación",  // 99
    "No hay nada que mostrar aquí.",  // 100
    "Abrir",  // 101
    "Abrir la carpeta actual en el gestor de archivos",  // 102
    "Abrir en el gestor de archivos",  // 103
    "Otros",  // 104
    "Datos privados de otras aplicaciones",  // 105
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 106
    "Falló la compresión",  // 107
    "Permiso denegado",  // 108
    "Protegido",  // 109
    "Ubicación protegida del sistema",  // 110
    "Selección rápida",  // 111
    "Error de lectura (sin acceso)",  // 112
    "Error de lectura (montaje omitido)",  // 113
    "Ubicación de solo lectura",  // 114
    "Quitar de la lista de eliminación",  // 115
    "Volver a abrir la última carpeta analizada",  // 116
    "Volver a analizar",  // 117
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 118
    "Análisis",  // 119
    "Análisis completado: %s archivos",  // 120
    "Análisis iniciado",  // 121
    "Analizando… en %s de %s núcleos de CPU",  // 122
    "Buscar",  // 123
    "Configuración",  // 124
    "Proporción",  // 125
    "Mostrar",  // 126
    "Mostrar todo",  // 127
    "Mostrar registro",  // 128
    "Tamaño",  // 129
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 130
    "Archivos pequeños",  // 131
    "Permanecer en un solo sistema de archivos",  // 132
    "Sistema",  // 133
    "Áreas del sistema (propiedad de root)",  // 134
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 135
    "No se pudo crear el archivo comprimido.",  // 136
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 137
    "La lista de eliminación está vacía.",  // 138
    "No se pudo mover el elemento",  // 139
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 140
    "El análisis aún no conoce el nuevo archivo comprimido",  // 141
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 142
    "La papelera ya contiene demasiados archivos con ese nombre",  // 143
    "Tema",  // 144
    "Esto puede tardar un poco en carpetas grandes.",  // 145
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 146
    "Árbol",  // 147
    "Tipo",  // 148
    "Escriba para buscar",  // 149
    "Subir un nivel",  // 150
    "Subir un nivel (Alt+↑)",  // 151
    "Vídeo",  // 152
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 153
    "Acercar",  // 154
    "más reciente",  // 155
    "más antiguo",  // 156
    "s",  // 157
    "«%s» no se pudo eliminar: %s",  // 158
    "«%s» no se pudo mover a la papelera: %s",  // 159
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 160
    "«%s» está protegido y no se puede mover a la papelera.",  // 161
    "📦 Comprimir carpeta (tar.gz)",  // 162
    "🗑 Marcar para eliminar",  // 163
};

const char* const VALUES_fi[KEY_COUNT] = {
    "%s tiedostoa",  // 0
    "%s tiedostoa skannattu",  // 1
    "%s kansiota ohitettu (ei käyttöoikeutta)",  // 2
    "%s kansiota ohitettu (etä- tai FUSE-liitos)",  // 3
    "%s kohdetta ei voitu poistaa.",  // 4
    "%s kohdetta ei voitu siirtää roskakoriin.",  // 5
    "%s osumaa",  // 6
    "%s kohdetta lisää",  // 7
    "%s siirretty roskakoriin.",  // 8
    "%s ongelmaa skannauksessa tai poistossa",  // 9
    "%s ongelmaa · %s odotettua, ohitettu",  // 10
    "%s vapautettavissa",  // 11
    "%s käytössä · %s vapaana / %s",  // 12
    "&Tiedosto",  // 13
    "O&hje",  // 14
    "T&yökalut",  // 15
    "&Näytä",  // 16
    "1 tiedosto",  // 17
    "1 osuma",  // 18
    "Tietoja sovelluksesta %s",  // 19
    "Ikä",  // 20
    "Toinen käyttäjä",  // 21
    "Toisen käyttäjän kotikansio",  // 22
    "Sovellukset",  // 23
    "Arkistot",  // 24
    "Ääni",  // 25
    "Automaattinen",  // 26
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 27
    "Peru",  // 28
    "Peru skannaus",  // 29
    "Valitse",  // 30
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 31
    "Valitse kansio",  // 32
    "Tyhjennä",  // 33
    "Sulje",  // 34
    "Koodi/data",  // 35
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 36
    "Pakataan ”%s” …",  // 37
    "Kopioi",  // 38
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 39
    "Laske kovat linkit vain kerran",  // 40
    "Luotu",  // 41
    "Tumma",  // 42
    "Del Merkitse poistettavaksi",  // 43
    "Del Poista poistolistalta",  // 44
    "Poista",  // 45
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 46
    "Poistovirhe",  // 47
    "Poistolista",  // 48
    "Poistolista – suurimmat ensin",  // 49
    "Poistolista: %s · %s",  // 50
    "Poista pysyvästi",  // 51
    "Poistettu",  // 52
    "%s poistettu pysyvästi — tilaa vapautettu.",  // 53
    "Poisto epäonnistui",  // 54
    "Poista valinta",  // 55
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 56
    "Tunnistettu roina – yleensä turvallista poistaa",  // 57
    "Kehittäjä",  // 58
    "Vastuuvapauslauseke",  // 59
    "Hylkää ilmoitus",  // 60
    "Asiakirjat",  // 61
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 62
    "&Lopeta",  // 63
    "Koko järjestelmä (/)",  // 64
    "Odotettu, ohitettu",  // 65
    "Tiedosto",  // 66
    "Tiedostot",  // 67
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 68
    "Kansio pakattu",  // 69
    "Kansiot",  // 70
    "Vapauttaa: %s",  // 71
    "Piilota",  // 72
    "Kotikansio",  // 73
    "Kuvat",  // 74
    "Näytä kansiossa",  // 75
    "Suurimpaan alikansioon",  // 76
    "Suurimpaan alikansioon (Alt+↓)",  // 77
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 78
    "Kelvora",  // 79
    "Kieli",  // 80
    "Vaalea",  // 81
    "Loki",  // 82
    "Loki (%s)",  // 83
    "Kartta",  // 84
    "Merkitse poistettavaksi",  // 85
    "Merkitty",  // 86
    "Muokattu",  // 87
    "Liitospisteet",  // 88
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 89
    "Siirrä roskakoriin",  // 90
    "%s siirretty roskakoriin.",  // 91
    "Nimi",  // 92
    "Seuraava",  // 93
    "Ei käyttöoikeutta",  // 94
    "Ei käyttöoikeutta – koko tuntematon",  // 95
    "Ei osumia",  // 96
    "Ei ongelmia.",  // 97
    "Ei todellisia ongelmia.",  // 98
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 99
    "Täällä ei ole mitään näytettävää.",  // 100
    "Avaa",  // 101
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 102
    "Avaa tiedostonhallinnassa",  // 103
    "Muut",  // 104
    "Muiden sovellusten yksityiset tiedot",  // 105
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 106
    "Pakkaus epäonnistui",  // 107
    "Käyttö estetty",  // 108
    "Suojattu",  // 109
    "Suojattu järjestelmäsijainti",  // 110
    "Pikavalinta",  // 111
    "Lukuvirhe (ei käyttöoikeutta)",  // 112
    "Lukuvirhe (ohitettu liitos)",  // 113
    "Vain luku -sijainti",  // 114
    "Poista poistolistalta",  // 115
    "Avaa viimeksi skannattu kansio uudelleen",  // 116
    "Skannaa uudelleen",  // 117
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 118
    "Skannaus",  // 119
    "Skannaus valmis: %s tiedostoa",  // 120
    "Skannaus aloitettu",  // 121
    "Skannataan … %s/%s suoritinytimellä",  // 122
    "Haku",  // 123
    "Asetukset",  // 124
    "Osuus",  // 125
    "Näytä",  // 126
    "Näytä kaikki",  // 127
    "Näytä loki",  // 128
    "Koko",  // 129
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 130
    "Pienet tiedostot",  // 131
    "Pysy yhdessä tiedostojärjestelmässä",  // 132
    "Järjestelmä",  // 133
    "Järjestelmäalueet (omistaja root)",  // 134
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 135
    "Arkistoa ei voitu luoda.",  // 136
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 137
    "Poistolista on tyhjä.",  // 138
    "Kohdetta ei voitu siirtää",  // 139
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 140
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 141
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 142
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 143
    "Teema",  // 144
    "Suurilla kansioilla tämä voi kestää hetken.",  // 145
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 146
    "Puu",  // 147
    "Tyyppi",  // 148
    "Kirjoita hakeaksesi",  // 149
    "Tasoa ylemmäs",  // 150
    "Tasoa ylemmäs (Alt+↑)",  // 151
    "Video",  // 152
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 153
    "Lähennä",  // 154
    "uudempi",  // 155
    "vanhempi",  // 156
    "s",  // 157
    "”%s” ei voitu poistaa: %s",  // 158
    "”%s” ei voitu siirtää roskakoriin: %s",  // 159
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 160
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 161
    "📦 Pakkaa kansio (tar.gz)",  // 162
    "🗑 Merkitse poistettavaksi",  // 163
};

const char* const VALUES_fr[KEY_COUNT] = {
    "%s fichiers",  // 0
    "%s fichiers analysés",  // 1
    "%s dossiers ignorés (accès refusé)",  // 2
    "%s dossiers ignorés (montage distant ou FUSE)",  // 3
    "%s élément(s) n’ont pas pu être supprimés.",  // 4
    "%s élément(s) n’ont pas pu être mis à la corbeille.",  // 5
    "%s résultats",  // 6
    "%s autres éléments",  // 7
    "%s mis à la corbeille.",  // 8
    "%s problème(s) lors de l’analyse ou de la suppression",  // 9
    "%s problème(s) · %s attendus, ignorés",  // 10
    "%s récupérables",  // 11
    "%s utilisés · %s libres sur %s",  // 12
    "&Fichier",  // 13
    "&Aide",  // 14
    "&Outils",  // 15
    "A&ffichage",  // 16
    "1 fichier",  // 17
    "1 résultat",  // 18
    "À propos de %s",  // 19
    "Âge",  // 20
    "Autre utilisateur",  // 21
    "Dossier personnel d’un autre utilisateur",  // 22
    "Applications",  // 23
    "Archives",  // 24
    "Audio",  // 25
    "Automatique",  // 26
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 27
    "Annuler",  // 28
    "Annuler l’analyse",  // 29
    "Choisir",  // 30
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 31
    "Choisir un dossier",  // 32
    "Vider",  // 33
    "Fermer",  // 34
    "Code/Données",  // 35
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 36
    "Compression de « %s »…",  // 37
    "Copier",  // 38
    "Impossible d’écrire l’information de corbeille",  // 39
    "Ne compter les liens physiques qu’une fois",  // 40
    "Créé",  // 41
    "Sombre",  // 42
    "Suppr Marquer pour suppression",  // 43
    "Suppr Retirer de la liste de suppression",  // 44
    "Supprimer",  // 45
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 46
    "Erreur de suppression",  // 47
    "Liste de suppression",  // 48
    "Liste de suppression – les plus gros d’abord",  // 49
    "Liste de suppression : %s · %s",  // 50
    "Supprimer définitivement",  // 51
    "Supprimé",  // 52
    "%s supprimés définitivement — espace libéré.",  // 53
    "Échec de la suppression",  // 54
    "Désélectionner",  // 55
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 56
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 57
    "Développé par",  // 58
    "Avertissement",  // 59
    "Masquer l’avis",  // 60
    "Documents",  // 61
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 62
    "&Quitter",  // 63
    "Système entier (/)",  // 64
    "Attendus, ignorés",  // 65
    "Fichier",  // 66
    "Fichiers",  // 67
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 68
    "Dossier compressé",  // 69
    "Dossiers",  // 70
    "Libère : %s",  // 71
    "Masquer",  // 72
    "Dossier personnel",  // 73
    "Images",  // 74
    "Afficher le dossier",  // 75
    "Dans le plus grand sous-dossier",  // 76
    "Dans le plus grand sous-dossier (Alt+↓)",  // 77
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 78
    "Kelvora",  // 79
    "Langue",  // 80
    "Clair",  // 81
    "Journal",  // 82
    "Journal (%s)",  // 83
    "Carte",  // 84
    "Marquer pour suppression",  // 85
    "Marqué",  // 86
    "Modifié",  // 87
    "Points de montage",  // 88
    "Mettre %s élément(s) · %s à la corbeille ?",  // 89
    "Mettre à la corbeille",  // 90
    "%s mis à la corbeille.",  // 91
    "Nom",  // 92
    "Suivant",  // 93
    "Accès refusé",  // 94
    "Accès refusé – taille inconnue",  // 95
    "Aucun résultat",  // 96
    "Aucun problème.",  // 97
    "Aucun vrai problème.",  // 98
    "Aucune corbeille n’est disponible pour cet emplacement",  // 99
    "Rien à afficher ici.",  // 100
    "Ouvrir",  // 101
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 102
    "Ouvrir dans le gestionnaire de fichiers",  // 103
    "Autre",  // 104
    "Données privées d’autres applications",  // 105
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 106
    "Échec de la compression",  // 107
    "Permission refusée",  // 108
    "Protégé",  // 109
    "Emplacement système protégé",  // 110
    "Choix rapide",  // 111
    "Erreur de lecture (accès refusé)",  // 112
    "Erreur de lecture (montage ignoré)",  // 113
    "Emplacement en lecture seule",  // 114
    "Retirer de la liste de suppression",  // 115
    "Rouvrir le dernier dossier analysé",  // 116
    "Réanalyser",  // 117
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 118
    "Analyse",  // 119
    "Analyse terminée : %s fichiers",  // 120
    "Analyse démarrée",  // 121
    "Analyse en cours… sur %s des %s cœurs du processeur",  // 122
    "Rechercher",  // 123
    "Paramètres",  // 124
    "Part",  // 125
    "Afficher",  // 126
    "Tout afficher",  // 127
    "Afficher le journal",  // 128
    "Taille",  // 129
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 130
    "Petits fichiers",  // 131
    "Rester sur un seul système de fichiers",  // 132
    "Système",  // 133
    "Zones système (appartenant à root)",  // 134
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 135
    "L’archive n’a pas pu être créée.",  // 136
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 137
    "La liste de suppression est vide.",  // 138
    "L’élément n’a pas pu être déplacé",  // 139
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 140
    "L’analyse ne connaît pas encore la nouvelle archive",  // 141
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 142
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 143
    "Thème",  // 144
    "Cela peut prendre un moment pour les gros dossiers.",  // 145
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 146
    "Arbre",  // 147
    "Type",  // 148
    "Tapez pour rechercher",  // 149
    "Remonter d’un niveau",  // 150
    "Remonter d’un niveau (Alt+↑)",  // 151
    "Vidéo",  // 152
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 153
    "Zoomer",  // 154
    "plus récent",  // 155
    "plus ancien",  // 156
    "s",  // 157
    "« %s » n’a pas pu être supprimé : %s",  // 158
    "« %s » n’a pas pu être mis à la corbeille : %s",  // 159
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 160
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 161
    "📦 Compresser le dossier (tar.gz)",  // 162
    "🗑 Marquer pour suppression",  // 163
};

const char* const VALUES_he[KEY_COUNT] = {
    "קבצים: %s",  // 0
    "קבצים שנסרקו: %s",  // 1
    "תיקיות שדולגו (אין גישה): %s",  // 2
    "תיקיות שדולגו (עיגון מרוחק או FUSE): %s",  // 3
    "פריטים שלא ניתן היה למחוק: %s.",  // 4
    "פריטים שלא ניתן היה להעביר לאשפה: %s.",  // 5
    "התאמות: %s",  // 6
    "פריטים נוספים: %s",  // 7
    "%s הועבר לאשפה.",  // 8
    "בעיות במהלך הסריקה או המחיקה: %s",  // 9
    "בעיות: %s · צפויות, דולגו: %s",  // 10
    "ניתן לפנות %s",  // 11
    "בשימוש %s · פנוי %s מתוך %s",  // 12
    "&קובץ",  // 13
    "&עזרה",  // 14
    "&כלים",  // 15
    "&תצוגה",  // 16
    "קובץ אחד",  // 17
    "התאמה אחת",  // 18
    "על אודות %s",  // 19
    "גיל",  // 20
    "משתמש אחר",  // 21
    "תיקיית הבית של משתמש אחר",  // 22
    "יישומים",  // 23
    "ארכיונים",  // 24
    "שמע",  // 25
    "אוטומטי",  // 26
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 27
    "ביטול",  // 28
    "ביטול הסריקה",  // 29
    "בחירה",  // 30
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 31
    "בחירת תיקייה",  // 32
    "ניקוי",  // 33
    "סגירה",  // 34
    "קוד/נתונים",  // 35
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 36
    "„%s” נדחס…",  // 37
    "העתקה",  // 38
    "לא ניתן לכתוב את רשומת האשפה",  // 39
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 40
    "נוצר",  // 41
    "כהה",  // 42
    "Del סימון למחיקה",  // 43
    "Del הסרה מרשימת המחיקה",  // 44
    "מחיקה",  // 45
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 46
    "שגיאת מחיקה",  // 47
    "רשימת מחיקה",  // 48
    "רשימת מחיקה – הגדולים תחילה",  // 49
    "רשימת מחיקה: %s · %s",  // 50
    "מחיקה לצמיתות",  // 51
    "נמחק",  // 52
    "%s נמחק לצמיתות — המקום התפנה.",  // 53
    "המחיקה נכשלה",  // 54
    "ביטול הבחירה",  // 55
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 56
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 57
    "פותח על ידי",  // 58
    "כתב ויתור",  // 59
    "סגירת ההודעה",  // 60
    "מסמכים",  // 61
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 62
    "&יציאה",  // 63
    "כל המערכת (/)",  // 64
    "צפויות, דולגו",  // 65
    "קובץ",  // 66
    "קבצים",  // 67
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 68
    "התיקייה נדחסה",  // 69
    "תיקיות",  // 70
    "משחרר: %s",  // 71
    "הסתרה",  // 72
    "תיקיית הבית",  // 73
    "תמונות",  // 74
    "במנהל הקבצים",  // 75
    "אל תת־התיקייה הגדולה ביותר",  // 76
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 77
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 78
    "Kelvora",  // 79
    "שפה",  // 80
    "בהיר",  // 81
    "יומן",  // 82
    "יומן (%s)",  // 83
    "מפה",  // 84
    "סימון למחיקה",  // 85
    "מסומן",  // 86
    "שונה",  // 87
    "נקודות עיגון",  // 88
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 89
    "העברה לאשפה",  // 90
    "%s הועבר לאשפה.",  // 91
    "שם",  // 92
    "הבא",  // 93
    "אין גישה",  // 94
    "אין גישה – הגודל אינו ידוע",  // 95
    "אין התאמות",  // 96
    "אין בעיות.",  // 97
    "אין בעיות של ממש.",  // 98
    "אין אשפה זמינה עבור מיקום זה",  // 99
    "אין כאן מה להציג.",  // 100
    "פתיחה",  // 101
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 102
    "פתיחה במנהל הקבצים",  // 103
    "אחר",  // 104
    "נתונים פרטיים של יישומים אחרים",  // 105
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 106
    "הדחיסה נכשלה",  // 107
    "ההרשאה נדחתה",  // 108
    "מוגן",  // 109
    "מיקום מערכת מוגן",  // 110
    "בחירה מהירה",  // 111
    "שגיאת קריאה (אין גישה)",  // 112
    "שגיאת קריאה (עיגון שדולג)",  // 113
    "מיקום לקריאה בלבד",  // 114
    "הסרה מרשימת המחיקה",  // 115
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 116
    "סריקה מחדש",  // 117
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 118
    "סריקה",  // 119
    "הסריקה הושלמה, קבצים: %s",  // 120
    "הסריקה החלה",  // 121
    "סורק … על %s מתוך %s ליבות מעבד",  // 122
    "חיפוש",  // 123
    "הגדרות",  // 124
    "חלק",  // 125
    "הצגה",  // 126
    "הצגת הכול",  // 127
    "הצגת היומן",  // 128
    "גודל",  // 129
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 130
    "קבצים קטנים",  // 131
    "להישאר במערכת קבצים אחת",  // 132
    "מערכת",  // 133
    "אזורי מערכת (בבעלות root)",  // 134
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 135
    "לא ניתן היה ליצור את הארכיון.",  // 136
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 137
    "רשימת המחיקה ריקה.",  // 138
    "לא ניתן היה להעביר את הפריט",  // 139
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 140
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 141
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 142
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 143
    "ערכת נושא",  // 144
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 145
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 146
    "עץ",  // 147
    "סוג",  // 148
    "יש להקליד לחיפוש",  // 149
    "רמה אחת למעלה",  // 150
    "רמה אחת למעלה (Alt+↑)",  // 151
    "וידאו",  // 152
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 153
    "התקרבות",  // 154
    "חדש יותר",  // 155
    "ישן יותר",  // 156
    "שנ׳",  // 157
    "לא ניתן היה למחוק את „%s”: %s",  // 158
    "לא ניתן היה להעביר את „%s” לאשפה: %s",  // 159
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 160
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 161
    "📦 דחיסת התיקייה (tar.gz)",  // 162
    "🗑 סימון למחיקה",  // 163
};

const char* const VALUES_hu[KEY_COUNT] = {
    "%s fájl",  // 0
    "%s fájl átvizsgálva",  // 1
    "%s mappa kihagyva (nincs hozzáférés)",  // 2
    "%s mappa kihagyva (távoli vagy FUSE-csatolás)",  // 3
    "%s elemet nem sikerült törölni.",  // 4
    "%s elemet nem sikerült áthelyezni a Kukába.",  // 5
    "%s találat",  // 6
    "További %s elem",  // 7
    "%s áthelyezve a Kukába.",  // 8
    "%s probléma a vizsgálat vagy a törlés során",  // 9
    "%s probléma · %s várt, kihagyva",  // 10
    "%s felszabadítható",  // 11
    "%s foglalt · %s szabad, összesen %s",  // 12
    "&Fájl",  // 13
    "&Súgó",  // 14
    "&Eszközök",  // 15
    "&Nézet",  // 16
    "1 fájl",  // 17
    "1 találat",  // 18
    "A(z) %s névjegye",  // 19
    "Kor",  // 20
    "Másik felhasználó",  // 21
    "Egy másik felhasználó saját mappája",  // 22
    "Alkalmazások",  // 23
    "Archívumok",  // 24
    "Hang",  // 25
    "Automatikus",  // 26
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 27
    "Mégse",  // 28
    "Vizsgálat megszakítása",  // 29
    "Kiválasztás",  // 30
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 31
    "Mappa kiválasztása",  // 32
    "Ürítés",  // 33
    "Bezárás",  // 34
    "Kód/adat",  // 35
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 36
    "„%s” tömörítése…",  // 37
    "Másolás",  // 38
    "Nem sikerült írni a Kuka-bejegyzést",  // 39
    "Kemény hivatkozások számolása csak egyszer",  // 40
    "Létrehozva",  // 41
    "Sötét",  // 42
    "Del Megjelölés törlésre",  // 43
    "Del Eltávolítás a törlési listáról",  // 44
    "Törlés",  // 45
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 46
    "Törlési hiba",  // 47
    "Törlési lista",  // 48
    "Törlési lista – a legnagyobbak elöl",  // 49
    "Törlési lista: %s · %s",  // 50
    "Végleges törlés",  // 51
    "Törölve",  // 52
    "%s véglegesen törölve — hely felszabadítva.",  // 53
    "A törlés sikertelen",  // 54
    "Kijelölés megszüntetése",  // 55
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 56
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 57
    "Fejlesztő",  // 58
    "Felelősségkizárás",  // 59
    "Értesítés elvetése",  // 60
    "Dokumentumok",  // 61
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 62
    "&Kilépés",  // 63
    "Teljes rendszer (/)",  // 64
    "Várt, kihagyva",  // 65
    "Fájl",  // 66
    "Fájlok",  // 67
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 68
    "Mappa tömörítve",  // 69
    "Mappák",  // 70
    "Felszabadít: %s",  // 71
    "Elrejtés",  // 72
    "Saját mappa",  // 73
    "Képek",  // 74
    "Fájlkezelőben",  // 75
    "A legnagyobb almappába",  // 76
    "A legnagyobb almappába (Alt+↓)",  // 77
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 78
    "Kelvora",  // 79
    "Nyelv",  // 80
    "Világos",  // 81
    "Napló",  // 82
    "Napló (%s)",  // 83
    "Térkép",  // 84
    "Megjelölés törlésre",  // 85
    "Megjelölve",  // 86
    "Módosítva",  // 87
    "Csatolási pontok",  // 88
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 89
    "Áthelyezés a Kukába",  // 90
    "%s áthelyezve a Kukába.",  // 91
    "Név",  // 92
    "Következő",  // 93
    "Nincs hozzáférés",  // 94
    "Nincs hozzáférés – a méret ismeretlen",  // 95
    "Nincs találat",  // 96
    "Nincs probléma.",  // 97
    "Nincs valódi probléma.",  // 98
    "Ehhez a helyhez nem érhető el Kuka",  // 99
    "Itt nincs mit megjeleníteni.",  // 100
    "Megnyitás",  // 101
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 102
    "Megnyitás a fájlkezelőben",  // 103
    "Egyéb",  // 104
    "Más alkalmazások személyes adatai",  // 105
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 106
    "A tömörítés sikertelen",  // 107
    "Hozzáférés megtagadva",  // 108
    "Védett",  // 109
    "Védett rendszerhely",  // 110
    "Gyors választás",  // 111
    "Olvasási hiba (nincs hozzáférés)",  // 112
    "Olvasási hiba (kihagyott csatolás)",  // 113
    "Csak olvasható hely",  // 114
    "Eltávolítás a törlési listáról",  // 115
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 116
    "Újravizsgálás",  // 117
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 118
    "Vizsgálat",  // 119
    "A vizsgálat kész: %s fájl",  // 120
    "A vizsgálat elindult",  // 121
    "Vizsgálat… %s / %s processzormagon",  // 122
    "Keresés",  // 123
    "Beállítások",  // 124
    "Arány",  // 125
    "Megjelenítés",  // 126
    "Összes megjelenítése",  // 127
    "Napló megjelenítése",  // 128
    "Méret",  // 129
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 130
    "Kis fájlok",  // 131
    "Maradás egy fájlrendszeren",  // 132
    "Rendszer",  // 133
    "Rendszerterületek (a root tulajdonában)",  // 134
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 135
    "Az archívumot nem sikerült létrehozni.",  // 136
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 137
    "A törlési lista üres.",  // 138
    "Az elemet nem sikerült áthelyezni",  // 139
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 140
    "A vizsgálat még nem tud az új archívumról",  // 141
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 142
    "A Kukában már túl sok ilyen nevű fájl van",  // 143
    "Téma",  // 144
    "Nagy mappáknál ez eltarthat egy ideig.",  // 145
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 146
    "Fa",  // 147
    "Típus",  // 148
    "Gépeljen a kereséshez",  // 149
    "Egy szinttel feljebb",  // 150
    "Egy szinttel feljebb (Alt+↑)",  // 151
    "Videó",  // 152
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 153
    "Nagyítás",  // 154
    "újabb",  // 155
    "régebbi",  // 156
    "mp",  // 157
    "„%s” törlése nem sikerült: %s",  // 158
    "„%s” áthelyezése a Kukába nem sikerült: %s",  // 159
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 160
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 161
    "📦 Mappa tömörítése (tar.gz)",  // 162
    "🗑 Megjelölés törlésre",  // 163
};

const char* const VALUES_it[KEY_COUNT] = {
    "%s file",  // 0
    "%s file analizzati",  // 1
    "%s cartelle saltate (nessun accesso)",  // 2
    "%s cartelle saltate (mount remoto o FUSE)",  // 3
    "Impossibile eliminare %s elemento/i.",  // 4
    "Impossibile spostare nel cestino %s elemento/i.",  // 5
    "%s risultati",  // 6
    "Altri %s elementi",  // 7
    "%s spostato nel cestino.",  // 8
    "%s problema/i durante l'analisi o l'eliminazione",  // 9
    "%s problema/i · %s previsti, saltati",  // 10
    "%s recuperabili",  // 11
    "%s usati · %s liberi su %s",  // 12
    "&File",  // 13
    "&Aiuto",  // 14
    "S&trumenti",  // 15
    "&Visualizza",  // 16
    "1 file",  // 17
    "1 risultato",  // 18
    "Informazioni su %s",  // 19
    "Età",  // 20
    "Altro utente",  // 21
    "Cartella home di un altro utente",  // 22
    "Applicazioni",  // 23
    "Archivi",  // 24
    "Audio",  // 25
    "Automatico",  // 26
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 27
    "Annulla",  // 28
    "Annulla analisi",  // 29
    "Scegli",  // 30
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 31
    "Scegli cartella",  // 32
    "Svuota",  // 33
    "Chiudi",  // 34
    "Codice/Dati",  // 35
    "Colore: per tipo di file o per età (mappa di calore)",  // 36
    "Compressione di «%s»…",  // 37
    "Copia",  // 38
    "Impossibile scrivere le informazioni del cestino",  // 39
    "Conta i collegamenti fisici una sola volta",  // 40
    "Creato",  // 41
    "Scuro",  // 42
    "Canc Segna per l'eliminazione",  // 43
    "Canc Rimuovi dall'elenco di eliminazione",  // 44
    "Elimina",  // 45
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 46
    "Errore di eliminazione",  // 47
    "Elenco di eliminazione",  // 48
    "Elenco di eliminazione – prima i più grandi",  // 49
    "Elenco di eliminazione: %s · %s",  // 50
    "Elimina definitivamente",  // 51
    "Eliminato",  // 52
    "%s eliminati definitivamente — spazio liberato.",  // 53
    "Eliminazione non riuscita",  // 54
    "Deseleziona",  // 55
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 56
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 57
    "Sviluppato da",  // 58
    "Esclusione di responsabilità",  // 59
    "Ignora avviso",  // 60
    "Documenti",  // 61
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 62
    "&Esci",  // 63
    "Intero sistema (/)",  // 64
    "Previsti, saltati",  // 65
    "File",  // 66
    "File",  // 67
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 68
    "Cartella compressa",  // 69
    "Cartelle",  // 70
    "Libera: %s",  // 71
    "Nascondi",  // 72
    "Cartella home",  // 73
    "Immagini",  // 74
    "Nel gestore di file",  // 75
    "Nella sottocartella più grande",  // 76
    "Nella sottocartella più grande (Alt+↓)",  // 77
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 78
    "Kelvora",  // 79
    "Lingua",  // 80
    "Chiaro",  // 81
    "Registro",  // 82
    "Registro (%s)",  // 83
    "Mappa",  // 84
    "Segna per l'eliminazione",  // 85
    "Segnato",  // 86
    "Modificato",  // 87
    "Punti di mount",  // 88
    "Spostare nel cestino %s elemento/i · %s?",  // 89
    "Sposta nel cestino",  // 90
    "%s spostati nel cestino.",  // 91
    "Nome",  // 92
    "Successivo",  // 93
    "Nessun accesso",  // 94
    "Nessun accesso – dimensione sconosciuta",  // 95
    "Nessun risultato",  // 96
    "Nessun problema.",  // 97
    "Nessun problema reale.",  // 98
    "Nessun cestino disponibile per questa posizione",  // 99
    "Niente da mostrare qui.",  // 100
    "Apri",  // 101
    "Apri la cartella corrente nel gestore di file",  // 102
    "Apri nel gestore di file",  // 103
    "Altro",  // 104
    "Dati privati di altre app",  // 105
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 106
    "Compressione non riuscita",  // 107
    "Permesso negato",  // 108
    "Protetto",  // 109
    "Posizione di sistema protetta",  // 110
    "Scelta rapida",  // 111
    "Errore di lettura (nessun accesso)",  // 112
    "Errore di lettura (mount saltato)",  // 113
    "Posizione di sola lettura",  // 114
    "Rimuovi dall'elenco di eliminazione",  // 115
    "Riapri l'ultima cartella analizzata",  // 116
    "Rianalizza",  // 117
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 118
    "Analisi",  // 119
    "Analisi completata: %s file",  // 120
    "Analisi avviata",  // 121
    "Analisi in corso… su %s di %s core della CPU",  // 122
    "Cerca",  // 123
    "Impostazioni",  // 124
    "Quota",  // 125
    "Mostra",  // 126
    "Mostra tutto",  // 127
    "Mostra registro",  // 128
    "Dimensione",  // 129
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 130
    "File piccoli",  // 131
    "Resta su un solo file system",  // 132
    "Sistema",  // 133
    "Aree di sistema (di proprietà di root)",  // 134
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 135
    "Impossibile creare l'archivio.",  // 136
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 137
    "L'elenco di eliminazione è vuoto.",  // 138
    "Impossibile spostare l'elemento",  // 139
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 140
    "L'analisi non conosce ancora il nuovo archivio",  // 141
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 142
    "Il cestino contiene già troppi file con quel nome",  // 143
    "Tema",  // 144
    "Per cartelle grandi può richiedere un po' di tempo.",  // 145
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 146
    "Albero",  // 147
    "Tipo",  // 148
    "Digita per cercare",  // 149
    "Su di un livello",  // 150
    "Su di un livello (Alt+↑)",  // 151
    "Video",  // 152
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 153
    "Ingrandisci",  // 154
    "più recente",  // 155
    "più vecchio",  // 156
    "s",  // 157
    "Impossibile eliminare «%s»: %s",  // 158
    "Impossibile spostare «%s» nel cestino: %s",  // 159
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 160
    "«%s» è protetto e non può essere spostato nel cestino.",  // 161
    "📦 Comprimi cartella (tar.gz)",  // 162
    "🗑 Segna per l'eliminazione",  // 163
};

const char* const VALUES_ja[KEY_COUNT] = {
    "%s 個のファイル",  // 0
    "%s 個のファイルをスキャン済み",  // 1
    "%s 個のフォルダーをスキップしました (アクセス権なし)",  // 2
    "%s 個のフォルダーをスキップしました (リモートまたは FUSE マウント)",  // 3
    "%s 個の項目を削除できませんでした。",  // 4
    "%s 個の項目をゴミ箱に移動できませんでした。",  // 5
    "%s 件の一致",  // 6
    "ほか %s 個の項目",  // 7
    "%s をゴミ箱に移動しました。",  // 8
    "スキャンまたは削除中に %s 件の問題",  // 9
    "%s 件の問題 · %s 件は想定内でスキップ",  // 10
    "%s を解放可能",  // 11
    "%s 使用中 · %s 空き (全体 %s)",  // 12
    "ファイル(&F)",  // 13
    "ヘルプ(&H)",  // 14
    "ツール(&T)",  // 15
    "表示(&V)",  // 16
    "1 個のファイル",  // 17
    "1 件の一致",  // 18
    "%s について",  // 19
    "経過期間",  // 20
    "別のユーザー",  // 21
    "別のユーザーのホームフォルダー",  // 22
    "アプリケーション",  // 23
    "アーカイブ",  // 24
    "オーディオ",  // 25
    "自動",  // 26
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 27
    "キャンセル",  // 28
    "スキャンを中止",  // 29
    "選択",  // 30
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 31
    "フォルダーを選択",  // 32
    "クリア",  // 33
    "閉じる",  // 34
    "コード/データ",  // 35
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 36
    "「%s」を圧縮しています…",  // 37
    "コピー",  // 38
    "ゴミ箱の情報を書き込めませんでした",  // 39
    "ハードリンクは 1 回だけ数える",  // 40
    "作成日時",  // 41
    "ダーク",  // 42
    "Del 削除対象に追加",  // 43
    "Del 削除リストから外す",  // 44
    "削除",  // 45
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 46
    "削除エラー",  // 47
    "削除リスト",  // 48
    "削除リスト – 大きい順",  // 49
    "削除リスト: %s · %s",  // 50
    "完全に削除",  // 51
    "削除済み",  // 52
    "%s を完全に削除しました — 空き容量が増えました。",  // 53
    "削除に失敗しました",  // 54
    "選択を解除",  // 55
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 56
    "検出された不要データ – 通常は安全に削除できます",  // 57
    "開発",  // 58
    "免責事項",  // 59
    "通知を閉じる",  // 60
    "ドキュメント",  // 61
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 62
    "終了(&X)",  // 63
    "システム全体 (/)",  // 64
    "想定内、スキップ",  // 65
    "ファイル",  // 66
    "ファイル数",  // 67
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 68
    "フォルダーを圧縮しました",  // 69
    "フォルダー",  // 70
    "解放される容量: %s",  // 71
    "隠す",  // 72
    "ホームフォルダー",  // 73
    "画像",  // 74
    "フォルダーを開く",  // 75
    "最大のサブフォルダーへ",  // 76
    "最大のサブフォルダーへ (Alt+↓)",  // 77
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 78
    "Kelvora",  // 79
    "言語",  // 80
    "ライト",  // 81
    "ログ",  // 82
    "ログ (%s)",  // 83
    "マップ",  // 84
    "削除対象に追加",  // 85
    "追加済み",  // 86
    "更新日時",  // 87
    "マウントポイント",  // 88
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 89
    "ゴミ箱に移動",  // 90
    "%s をゴミ箱に移動しました。",  // 91
    "名前",  // 92
    "次へ",  // 93
    "アクセス権なし",  // 94
    "アクセス権なし – サイズ不明",  // 95
    "一致なし",  // 96
    "問題はありません。",  // 97
    "実際の問題はありません。",  // 98
    "この場所で使えるゴミ箱がありません",  // 99
    "ここに表示するものはありません。",  // 100
    "開く",  // 101
    "現在のフォルダーをファイルマネージャーで開く",  // 102
    "ファイルマネージャーで開く",  // 103
    "その他",  // 104
    "他のアプリの非公開データ",  // 105
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 106
    "圧縮に失敗しました",  // 107
    "アクセスが拒否されました",  // 108
    "保護",  // 109
    "保護されたシステムの場所",  // 110
    "クイック選択",  // 111
    "読み取りエラー (アクセス権なし)",  // 112
    "読み取りエラー (マウントをスキップ)",  // 113
    "読み取り専用の場所",  // 114
    "削除リストから外す",  // 115
    "前回スキャンしたフォルダーを再度開く",  // 116
    "再スキャン",  // 117
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 118
    "スキャン",  // 119
    "スキャン完了: %s 個のファイル",  // 120
    "スキャンを開始しました",  // 121
    "スキャン中… %s / %s 個の CPU コアを使用",  // 122
    "検索",  // 123
    "設定",  // 124
    "割合",  // 125
    "表示",  // 126
    "すべて表示",  // 127
    "ログを表示",  // 128
    "サイズ",  // 129
    "サイズはディスク上で実際に占有している容量です。",  // 130
    "小さなファイル",  // 131
    "1 つのファイルシステム内に留める",  // 132
    "システム",  // 133
    "システム領域 (root 所有)",  // 134
    "このサンドボックスではシステムフォルダーは表示されません。",  // 135
    "アーカイブを作成できませんでした。",  // 136
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 137
    "削除リストは空です。",  // 138
    "項目を移動できませんでした",  // 139
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 140
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 141
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 142
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 143
    "テーマ",  // 144
    "大きなフォルダーでは時間がかかる場合があります。",  // 145
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 146
    "ツリー",  // 147
    "種類",  // 148
    "入力して検索",  // 149
    "1 つ上の階層へ",  // 150
    "1 つ上の階層へ (Alt+↑)",  // 151
    "ビデオ",  // 152
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 153
    "ズームイン",  // 154
    "新しい",  // 155
    "古い",  // 156
    "秒",  // 157
    "「%s」を削除できませんでした: %s",  // 158
    "「%s」をゴミ箱に移動できませんでした: %s",  // 159
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 160
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 161
    "📦 フォルダーを圧縮 (tar.gz)",  // 162
    "🗑 削除対象に追加",  // 163
};

const char* const VALUES_ko[KEY_COUNT] = {
    "파일 %s개",  // 0
    "파일 %s개 검사함",  // 1
    "폴더 %s개 건너뜀 (접근 권한 없음)",  // 2
    "폴더 %s개 건너뜀 (원격 또는 FUSE 마운트)",  // 3
    "항목 %s개를 삭제하지 못했습니다.",  // 4
    "항목 %s개를 휴지통으로 옮기지 못했습니다.",  // 5
    "일치 항목 %s개",  // 6
    "항목 %s개 더 있음",  // 7
    "%s을(를) 휴지통으로 옮겼습니다.",  // 8
    "검사 또는 삭제 중 문제 %s개",  // 9
    "문제 %s개 · 예상된 항목 %s개 건너뜀",  // 10
    "%s 확보 가능",  // 11
    "%s 사용 중 · %s 남음 (전체 %s)",  // 12
    "파일(&F)",  // 13
    "도움말(&H)",  // 14
    "도구(&T)",  // 15
    "보기(&V)",  // 16
    "파일 1개",  // 17
    "일치 항목 1개",  // 18
    "%s 정보",  // 19
    "기간",  // 20
    "다른 사용자",  // 21
    "다른 사용자의 홈 폴더",  // 22
    "응용 프로그램",  // 23
    "압축 파일",  // 24
    "오디오",  // 25
    "자동",  // 26
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 27
    "취소",  // 28
    "검사 취소",  // 29
    "선택",  // 30
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 31
    "폴더 선택",  // 32
    "비우기",  // 33
    "닫기",  // 34
    "코드/데이터",  // 35
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 36
    "“%s” 압축 중…",  // 37
    "복사",  // 38
    "휴지통 기록을 쓸 수 없습니다",  // 39
    "하드 링크는 한 번만 세기",  // 40
    "만든 날짜",  // 41
    "어둡게",  // 42
    "Del 삭제 대상으로 표시",  // 43
    "Del 삭제 목록에서 제거",  // 44
    "삭제",  // 45
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 46
    "삭제 오류",  // 47
    "삭제 목록",  // 48
    "삭제 목록 – 큰 항목부터",  // 49
    "삭제 목록: %s · %s",  // 50
    "영구 삭제",  // 51
    "삭제됨",  // 52
    "%s을(를) 영구 삭제했습니다 — 공간이 확보되었습니다.",  // 53
    "삭제 실패",  // 54
    "선택 해제",  // 55
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 56
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 57
    "개발",  // 58
    "면책 조항",  // 59
    "알림 닫기",  // 60
    "문서",  // 61
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 62
    "끝내기(&X)",  // 63
    "전체 시스템 (/)",  // 64
    "예상됨, 건너뜀",  // 65
    "파일",  // 66
    "파일 수",  // 67
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 68
    "폴더 압축됨",  // 69
    "폴더",  // 70
    "확보되는 공간: %s",  // 71
    "숨기기",  // 72
    "홈 폴더",  // 73
    "이미지",  // 74
    "파일 관리자에서 보기",  // 75
    "가장 큰 하위 폴더로",  // 76
    "가장 큰 하위 폴더로 (Alt+↓)",  // 77
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 78
    "Kelvora",  // 79
    "언어",  // 80
    "밝게",  // 81
    "로그",  // 82
    "로그 (%s)",  // 83
    "맵",  // 84
    "삭제 대상으로 표시",  // 85
    "표시됨",  // 86
    "수정한 날짜",  // 87
    "마운트 지점",  // 88
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 89
    "휴지통으로 이동",  // 90
    "%s을(를) 휴지통으로 옮겼습니다.",  // 91
    "이름",  // 92
    "다음",  // 93
    "접근 권한 없음",  // 94
    "접근 권한 없음 – 크기 알 수 없음",  // 95
    "일치 항목 없음",  // 96
    "문제가 없습니다.",  // 97
    "실제 문제는 없습니다.",  // 98
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 99
    "여기에 표시할 항목이 없습니다.",  // 100
    "열기",  // 101
    "현재 폴더를 파일 관리자에서 열기",  // 102
    "파일 관리자에서 열기",  // 103
    "기타",  // 104
    "다른 앱의 개인 데이터",  // 105
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 106
    "압축 실패",  // 107
    "권한이 거부되었습니다",  // 108
    "보호됨",  // 109
    "보호된 시스템 위치",  // 110
    "빠른 선택",  // 111
    "읽기 오류 (접근 권한 없음)",  // 112
    "읽기 오류 (마운트 건너뜀)",  // 113
    "읽기 전용 위치",  // 114
    "삭제 목록에서 제거",  // 115
    "마지막으로 검사한 폴더 다시 열기",  // 116
    "다시 검사",  // 117
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 118
    "검사",  // 119
    "검사 완료: 파일 %s개",  // 120
    "검사 시작됨",  // 121
    "검사 중… CPU 코어 %s/%s개 사용",  // 122
    "검색",  // 123
    "설정",  // 124
    "비율",  // 125
    "보기",  // 126
    "모두 보기",  // 127
    "로그 보기",  // 128
    "크기",  // 129
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 130
    "작은 파일",  // 131
    "한 파일 시스템 안에서만 검사",  // 132
    "시스템",  // 133
    "시스템 영역 (root 소유)",  // 134
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 135
    "압축 파일을 만들 수 없습니다.",  // 136
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 137
    "삭제 목록이 비어 있습니다.",  // 138
    "항목을 옮길 수 없습니다",  // 139
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 140
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 141
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 142
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 143
    "테마",  // 144
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 145
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 146
    "트리",  // 147
    "형식",  // 148
    "입력하여 검색",  // 149
    "한 단계 위로",  // 150
    "한 단계 위로 (Alt+↑)",  // 151
    "비디오",  // 152
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 153
    "확대",  // 154
    "최근",  // 155
    "오래됨",  // 156
    "초",  // 157
    "“%s”을(를) 삭제하지 못했습니다: %s",  // 158
    "“%s”을(를) 휴지통으로 옮기지 못했습니다: %s",  // 159
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 160
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 161
    "📦 폴더 압축 (tar.gz)",  // 162
    "🗑 삭제 대상으로 표시",  // 163
};

const char* const VALUES_nl[KEY_COUNT] = {
    "%s bestanden",  // 0
    "%s bestanden gescand",  // 1
    "%s mappen overgeslagen (geen toegang)",  // 2
    "%s mappen overgeslagen (externe of FUSE-koppeling)",  // 3
    "%s item(s) konden niet worden verwijderd.",  // 4
    "%s item(s) konden niet naar de prullenbak worden verplaatst.",  // 5
    "%s resultaten",  // 6
    "Nog %s items",  // 7
    "%s naar de prullenbak verplaatst.",  // 8
    "%s probleem/problemen bij het scannen of verwijderen",  // 9
    "%s probleem/problemen · %s verwacht, overgeslagen",  // 10
    "%s vrij te maken",  // 11
    "%s gebruikt · %s vrij van %s",  // 12
    "&Bestand",  // 13
    "&Help",  // 14
    "E&xtra",  // 15
    "Beel&d",  // 16
    "1 bestand",  // 17
    "1 resultaat",  // 18
    "Over %s",  // 19
    "Leeftijd",  // 20
    "Andere gebruiker",  // 21
    "Persoonlijke map van een andere gebruiker",  // 22
    "Toepassingen",  // 23
    "Archieven",  // 24
    "Geluid",  // 25
    "Automatisch",  // 26
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 27
    "Annuleren",  // 28
    "Scan annuleren",  // 29
    "Kiezen",  // 30
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 31
    "Map kiezen",  // 32
    "Wissen",  // 33
    "Sluiten",  // 34
    "Code/gegevens",  // 35
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 36
    "‘%s’ wordt gecomprimeerd …",  // 37
    "Kopiëren",  // 38
    "Kon de prullenbakgegevens niet schrijven",  // 39
    "Harde koppelingen slechts één keer tellen",  // 40
    "Aangemaakt",  // 41
    "Donker",  // 42
    "Del Markeren voor verwijdering",  // 43
    "Del Van de verwijderlijst halen",  // 44
    "Verwijderen",  // 45
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 46
    "Fout bij verwijderen",  // 47
    "Verwijderlijst",  // 48
    "Verwijderlijst – grootste eerst",  // 49
    "Verwijderlijst: %s · %s",  // 50
    "Definitief verwijderen",  // 51
    "Verwijderd",  // 52
    "%s definitief verwijderd — ruimte vrijgemaakt.",  // 53
    "Verwijderen mislukt",  // 54
    "Deselecteren",  // 55
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 56
    "Overbodige bestanden – meestal veilig te verwijderen",  // 57
    "Ontwikkeld door",  // 58
    "Disclaimer",  // 59
    "Melding sluiten",  // 60
    "Documenten",  // 61
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 62
    "&Afsluiten",  // 63
    "Hele systeem (/)",  // 64
    "Verwacht, overgeslagen",  // 65
    "Bestand",  // 66
    "Bestanden",  // 67
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 68
    "Map gecomprimeerd",  // 69
    "Mappen",  // 70
    "Maakt vrij: %s",  // 71
    "Verbergen",  // 72
    "Persoonlijke map",  // 73
    "Afbeeldingen",  // 74
    "Tonen in map",  // 75
    "Naar de grootste submap",  // 76
    "Naar de grootste submap (Alt+↓)",  // 77
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 78
    "Kelvora",  // 79
    "Taal",  // 80
    "Licht",  // 81
    "Logboek",  // 82
    "Logboek (%s)",  // 83
    "Kaart",  // 84
    "Markeren voor verwijdering",  // 85
    "Gemarkeerd",  // 86
    "Gewijzigd",  // 87
    "Koppelpunten",  // 88
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 89
    "Naar prullenbak verplaatsen",  // 90
    "%s naar de prullenbak verplaatst.",  // 91
    "Naam",  // 92
    "Volgende",  // 93
    "Geen toegang",  // 94
    "Geen toegang – grootte onbekend",  // 95
    "Geen resultaten",  // 96
    "Geen problemen.",  // 97
    "Geen echte problemen.",  // 98
    "Voor deze locatie is geen prullenbak beschikbaar",  // 99
    "Hier is niets te tonen.",  // 100
    "Openen",  // 101
    "Huidige map openen in bestandsbeheerder",  // 102
    "Openen in bestandsbeheerder",  // 103
    "Overig",  // 104
    "Privégegevens van andere apps",  // 105
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 106
    "Comprimeren mislukt",  // 107
    "Toegang geweigerd",  // 108
    "Beschermd",  // 109
    "Beschermde systeemlocatie",  // 110
    "Snelkeuze",  // 111
    "Leesfout (geen toegang)",  // 112
    "Leesfout (koppeling overgeslagen)",  // 113
    "Alleen-lezenlocatie",  // 114
    "Van de verwijderlijst halen",  // 115
    "De laatst gescande map opnieuw openen",  // 116
    "Opnieuw scannen",  // 117
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 118
    "Scannen",  // 119
    "Scan voltooid: %s bestanden",  // 120
    "Scan gestart",  // 121
    "Bezig met scannen … op %s van %s CPU-kernen",  // 122
    "Zoeken",  // 123
    "Instellingen",  // 124
    "Aandeel",  // 125
    "Tonen",  // 126
    "Alles tonen",  // 127
    "Logboek tonen",  // 128
    "Grootte",  // 129
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 130
    "Kleine bestanden",  // 131
    "Op één bestandssysteem blijven",  // 132
    "Systeem",  // 133
    "Systeemgebieden (eigendom van root)",  // 134
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 135
    "Het archief kon niet worden aangemaakt.",  // 136
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 137
    "De verwijderlijst is leeg.",  // 138
    "Het item kon niet worden verplaatst",  // 139
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 140
    "De scan weet nog niets van het nieuwe archief",  // 141
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 142
    "De prullenbak bevat al te veel bestanden met die naam",  // 143
    "Thema",  // 144
    "Bij grote mappen kan dit even duren.",  // 145
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 146
    "Boom",  // 147
    "Soort",  // 148
    "Typ om te zoeken",  // 149
    "Eén niveau omhoog",  // 150
    "Eén niveau omhoog (Alt+↑)",  // 151
    "Video",  // 152
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 153
    "Inzoomen",  // 154
    "nieuwer",  // 155
    "ouder",  // 156
    "s",  // 157
    "‘%s’ kon niet worden verwijderd: %s",  // 158
    "‘%s’ kon niet naar de prullenbak worden verplaatst: %s",  // 159
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 160
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 161
    "📦 Map comprimeren (tar.gz)",  // 162
    "🗑 Markeren voor verwijdering",  // 163
};

const char* const VALUES_pl[KEY_COUNT] = {
    "Pliki: %s",  // 0
    "Przeskanowane pliki: %s",  // 1
    "Pominięte katalogi (brak dostępu): %s",  // 2
    "Pominięte katalogi (montowanie zdalne lub FUSE): %s",  // 3
    "Nie udało się usunąć elementów: %s.",  // 4
    "Nie udało się przenieść do kosza elementów: %s.",  // 5
    "Wyniki: %s",  // 6
    "Pozostałe elementy: %s",  // 7
    "Przeniesiono do kosza: %s.",  // 8
    "Problemy podczas skanowania lub usuwania: %s",  // 9
    "Problemy: %s · oczekiwane, pominięte: %s",  // 10
    "Do odzyskania: %s",  // 11
    "Zajęte: %s · wolne: %s z %s",  // 12
    "&Plik",  // 13
    "Pomo&c",  // 14
    "&Narzędzia",  // 15
    "&Widok",  // 16
    "1 plik",  // 17
    "1 wynik",  // 18
    "O programie %s",  // 19
    "Wiek",  // 20
    "Inny użytkownik",  // 21
    "Katalog domowy innego użytkownika",  // 22
    "Programy",  // 23
    "Archiwa",  // 24
    "Dźwięk",  // 25
    "Automatycznie",  // 26
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 27
    "Anuluj",  // 28
    "Anuluj skanowanie",  // 29
    "Wybierz",  // 30
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 31
    "Wybierz katalog",  // 32
    "Wyczyść",  // 33
    "Zamknij",  // 34
    "Kod/dane",  // 35
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 36
    "Kompresowanie „%s”…",  // 37
    "Kopiuj",  // 38
    "Nie udało się zapisać informacji kosza",  // 39
    "Licz dowiązania twarde tylko raz",  // 40
    "Utworzono",  // 41
    "Ciemny",  // 42
    "Del Oznacz do usunięcia",  // 43
    "Del Usuń z listy do usunięcia",  // 44
    "Usuń",  // 45
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 46
    "Błąd usuwania",  // 47
    "Lista do usunięcia",  // 48
    "Lista do usunięcia – od największych",  // 49
    "Lista do usunięcia: %s · %s",  // 50
    "Usuń trwale",  // 51
    "Usunięto",  // 52
    "Trwale usunięto %s — zwolniono miejsce.",  // 53
    "Usuwanie się nie powiodło",  // 54
    "Odznacz",  // 55
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 56
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 57
    "Opracowane przez",  // 58
    "Zastrzeżenie",  // 59
    "Odrzuć powiadomienie",  // 60
    "Dokumenty",  // 61
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 62
    "&Zakończ",  // 63
    "Cały system (/)",  // 64
    "Oczekiwane, pominięte",  // 65
    "Plik",  // 66
    "Pliki",  // 67
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 68
    "Skompresowano katalog",  // 69
    "Katalogi",  // 70
    "Zwolni: %s",  // 71
    "Ukryj",  // 72
    "Katalog domowy",  // 73
    "Obrazy",  // 74
    "Pokaż w katalogu",  // 75
    "Do największego podkatalogu",  // 76
    "Do największego podkatalogu (Alt+↓)",  // 77
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 78
    "Kelvora",  // 79
    "Język",  // 80
    "Jasny",  // 81
    "Dziennik",  // 82
    "Dziennik (%s)",  // 83
    "Mapa",  // 84
    "Oznacz do usunięcia",  // 85
    "Oznaczone",  // 86
    "Zmieniono",  // 87
    "Punkty montowania",  // 88
    "Przenieść do kosza elementy: %s · %s?",  // 89
    "Przenieś do kosza",  // 90
    "Przeniesiono do kosza %s.",  // 91
    "Nazwa",  // 92
    "Następny",  // 93
    "Brak dostępu",  // 94
    "Brak dostępu – rozmiar nieznany",  // 95
    "Brak wyników",  // 96
    "Brak problemów.",  // 97
    "Brak rzeczywistych problemów.",  // 98
    "Dla tego położenia nie jest dostępny żaden kosz",  // 99
    "Nic tu nie ma do wyświetlenia.",  // 100
    "Otwórz",  // 101
    "Otwórz bieżący katalog w menedżerze plików",  // 102
    "Otwórz w menedżerze plików",  // 103
    "Inne",  // 104
    "Prywatne dane innych programów",  // 105
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 106
    "Kompresowanie się nie powiodło",  // 107
    "Odmowa dostępu",  // 108
    "Chronione",  // 109
    "Chronione położenie systemowe",  // 110
    "Szybki wybór",  // 111
    "Błąd odczytu (brak dostępu)",  // 112
    "Błąd odczytu (pominięte montowanie)",  // 113
    "Położenie tylko do odczytu",  // 114
    "Usuń z listy do usunięcia",  // 115
    "Otwórz ponownie ostatnio skanowany katalog",  // 116
    "Skanuj ponownie",  // 117
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 118
    "Skanowanie",  // 119
    "Ukończono skanowanie. Pliki: %s",  // 120
    "Rozpoczęto skanowanie",  // 121
    "Skanowanie… na %s z %s rdzeni procesora",  // 122
    "Wyszukiwanie",  // 123
    "Ustawienia",  // 124
    "Udział",  // 125
    "Pokaż",  // 126
    "Pokaż wszystko",  // 127
    "Pokaż dziennik",  // 128
    "Rozmiar",  // 129
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 130
    "Małe pliki",  // 131
    "Pozostań w jednym systemie plików",  // 132
    "System",  // 133
    "Obszary systemowe (należące do roota)",  // 134
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 135
    "Nie udało się utworzyć archiwum.",  // 136
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 137
    "Lista do usunięcia jest pusta.",  // 138
    "Nie udało się przenieść elementu",  // 139
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 140
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 141
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 142
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 143
    "Motyw",  // 144
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 145
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 146
    "Drzewo",  // 147
    "Typ",  // 148
    "Wpisz, aby wyszukać",  // 149
    "W górę o poziom",  // 150
    "W górę o poziom (Alt+↑)",  // 151
    "Wideo",  // 152
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 153
    "Powiększ",  // 154
    "nowsze",  // 155
    "starsze",  // 156
    "s",  // 157
    "Nie udało się usunąć „%s”: %s",  // 158
    "Nie udało się przenieść „%s” do kosza: %s",  // 159
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 160
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 161
    "📦 Kompresuj katalog (tar.gz)",  // 162
    "🗑 Oznacz do usunięcia",  // 163
};

const char* const VALUES_pt[KEY_COUNT] = {
    "%s ficheiros",  // 0
    "%s ficheiros analisados",  // 1
    "%s pastas ignoradas (sem acesso)",  // 2
    "%s pastas ignoradas (montagem remota ou FUSE)",  // 3
    "Não foi possível eliminar %s item(ns).",  // 4
    "Não foi possível mover %s item(ns) para o lixo.",  // 5
    "%s correspondências",  // 6
    "Mais %s itens",  // 7
    "%s movido para o lixo.",  // 8
    "%s problema(s) ao analisar ou eliminar",  // 9
    "%s problema(s) · %s esperados, ignorados",  // 10
    "%s recuperáveis",  // 11
    "%s usados · %s livres de %s",  // 12
    "&Ficheiro",  // 13
    "A&juda",  // 14
    "F&erramentas",  // 15
    "&Ver",  // 16
    "1 ficheiro",  // 17
    "1 correspondência",  // 18
    "Acerca do %s",  // 19
    "Idade",  // 20
    "Outro utilizador",  // 21
    "Pasta pessoal de outro utilizador",  // 22
    "Aplicações",  // 23
    "Arquivos",  // 24
    "Áudio",  // 25
    "Automático",  // 26
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 27
    "Cancelar",  // 28
    "Cancelar análise",  // 29
    "Escolher",  // 30
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 31
    "Escolher pasta",  // 32
    "Limpar",  // 33
    "Fechar",  // 34
    "Código/Dados",  // 35
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 36
    "A comprimir «%s»…",  // 37
    "Copiar",  // 38
    "Não foi possível escrever o registo do lixo",  // 39
    "Contar ligações físicas só uma vez",  // 40
    "Criado",  // 41
    "Escuro",  // 42
    "Del Marcar para eliminar",  // 43
    "Del Remover da lista de eliminação",  // 44
    "Eliminar",  // 45
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 46
    "Erro ao eliminar",  // 47
    "Lista de eliminação",  // 48
    "Lista de eliminação – maiores primeiro",  // 49
    "Lista de eliminação: %s · %s",  // 50
    "Eliminar permanentemente",  // 51
    "Eliminado",  // 52
    "%s eliminados permanentemente — espaço libertado.",  // 53
    "Falha ao eliminar",  // 54
    "Desmarcar seleção",  // 55
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 56
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 57
    "Desenvolvido por",  // 58
    "Aviso legal",  // 59
    "Dispensar aviso",  // 60
    "Documentos",  // 61
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 62
    "&Sair",  // 63
    "Sistema inteiro (/)",  // 64
    "Esperados, ignorados",  // 65
    "Ficheiro",  // 66
    "Ficheiros",  // 67
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 68
    "Pasta comprimida",  // 69
    "Pastas",  // 70
    "Liberta: %s",  // 71
    "Ocultar",  // 72
    "Pasta pessoal",  // 73
    "Imagens",  // 74
    "Mostrar na pasta",  // 75
    "Para a maior subpasta",  // 76
    "Para a maior subpasta (Alt+↓)",  // 77
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 78
    "Kelvora",  // 79
    "Idioma",  // 80
    "Claro",  // 81
    "Registo",  // 82
    "Registo (%s)",  // 83
    "Mapa",  // 84
    "Marcar para eliminar",  // 85
    "Marcado",  // 86
    "Modificado",  // 87
    "Pontos de montagem",  // 88
    "Mover %s item(ns) · %s para o lixo?",  // 89
    "Mover para o lixo",  // 90
    "%s movidos para o lixo.",  // 91
    "Nome",  // 92
    "Seguinte",  // 93
    "Sem acesso",  // 94
    "Sem acesso – tamanho desconhecido",  // 95
    "Sem correspondências",  // 96
    "Sem problemas.",  // 97
    "Sem problemas reais.",  // 98
    "Não há nenhum lixo disponível para esta localização",  // 99
    "Nada para mostrar aqui.",  // 100
    "Abrir",  // 101
    "Abrir a pasta atual no gestor de ficheiros",  // 102
    "Abrir no gestor de ficheiros",  // 103
    "Outros",  // 104
    "Dados privados de outras aplicações",  // 105
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 106
    "Falha ao comprimir",  // 107
    "Permissão negada",  // 108
    "Protegido",  // 109
    "Localização protegida do sistema",  // 110
    "Escolha rápida",  // 111
    "Erro de leitura (sem acesso)",  // 112
    "Erro de leitura (montagem ignorada)",  // 113
    "Localização só de leitura",  // 114
    "Remover da lista de eliminação",  // 115
    "Reabrir a última pasta analisada",  // 116
    "Voltar a analisar",  // 117
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 118
    "Análise",  // 119
    "Análise concluída: %s ficheiros",  // 120
    "Análise iniciada",  // 121
    "A analisar… em %s de %s núcleos de CPU",  // 122
    "Procurar",  // 123
    "Definições",  // 124
    "Quota",  // 125
    "Mostrar",  // 126
    "Mostrar tudo",  // 127
    "Mostrar registo",  // 128
    "Tamanho",  // 129
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 130
    "Ficheiros pequenos",  // 131
    "Ficar num só sistema de ficheiros",  // 132
    "Sistema",  // 133
    "Áreas do sistema (pertencentes a root)",  // 134
    "As pastas do sistema não são visíveis nesta sandbox.",  // 135
    "Não foi possível criar o arquivo.",  // 136
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 137
    "A lista de eliminação está vazia.",  // 138
    "Não foi possível mover o item",  // 139
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 140
    "A análise ainda não conhece o novo arquivo",  // 141
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 142
    "O lixo já contém demasiados ficheiros com esse nome",  // 143
    "Tema",  // 144
    "Isto pode demorar algum tempo em pastas grandes.",  // 145
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 146
    "Árvore",  // 147
    "Tipo",  // 148
    "Escreva para procurar",  // 149
    "Subir um nível",  // 150
    "Subir um nível (Alt+↑)",  // 151
    "Vídeo",  // 152
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 153
    "Ampliar",  // 154
    "mais recente",  // 155
    "mais antigo",  // 156
    "s",  // 157
    "Não foi possível eliminar «%s»: %s",  // 158
    "Não foi possível mover «%s» para o lixo: %s",  // 159
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 160
    "«%s» está protegido e não pode ser movido para o lixo.",  // 161
    "📦 Comprimir pasta (tar.gz)",  // 162
    "🗑 Marcar para eliminar",  // 163
};

const char* const VALUES_ro[KEY_COUNT] = {
    "%s fișiere",  // 0
    "%s fișiere scanate",  // 1
    "%s dosare omise (fără acces)",  // 2
    "%s dosare omise (montare la distanță sau FUSE)",  // 3
    "%s element(e) nu au putut fi șterse.",  // 4
    "%s element(e) nu au putut fi mutate la coșul de gunoi.",  // 5
    "%s potriviri",  // 6
    "Încă %s elemente",  // 7
    "%s mutat la coșul de gunoi.",  // 8
    "%s problemă(e) la scanare sau ștergere",  // 9
    "%s problemă(e) · %s așteptate, omise",  // 10
    "%s recuperabili",  // 11
    "%s folosiți · %s liberi din %s",  // 12
    "&Fișier",  // 13
    "A&jutor",  // 14
    "&Unelte",  // 15
    "&Vizualizare",  // 16
    "1 fișier",  // 17
    "1 potrivire",  // 18
    "Despre %s",  // 19
    "Vechime",  // 20
    "Alt utilizator",  // 21
    "Dosarul personal al altui utilizator",  // 22
    "Aplicații",  // 23
    "Arhive",  // 24
    "Sunet",  // 25
    "Automat",  // 26
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 27
    "Anulează",  // 28
    "Anulează scanarea",  // 29
    "Alege",  // 30
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 31
    "Alege dosarul",  // 32
    "Golește",  // 33
    "Închide",  // 34
    "Cod/date",  // 35
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 36
    "Se comprimă „%s”…",  // 37
    "Copiază",  // 38
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 39
    "Numără legăturile fizice o singură dată",  // 40
    "Creat",  // 41
    "Întunecată",  // 42
    "Del Marchează pentru ștergere",  // 43
    "Del Elimină din lista de ștergere",  // 44
    "Șterge",  // 45
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 46
    "Eroare la ștergere",  // 47
    "Lista de ștergere",  // 48
    "Lista de ștergere – cele mai mari întâi",  // 49
    "Lista de ștergere: %s · %s",  // 50
    "Șterge definitiv",  // 51
    "Șters",  // 52
    "%s șterși definitiv — spațiu eliberat.",  // 53
    "Ștergerea a eșuat",  // 54
    "Deselectează",  // 55
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 56
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 57
    "Dezvoltat de",  // 58
    "Declinarea răspunderii",  // 59
    "Închide notificarea",  // 60
    "Documente",  // 61
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 62
    "&Ieșire",  // 63
    "Întregul sistem (/)",  // 64
    "Așteptate, omise",  // 65
    "Fișier",  // 66
    "Fișiere",  // 67
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 68
    "Dosar comprimat",  // 69
    "Dosare",  // 70
    "Eliberează: %s",  // 71
    "Ascunde",  // 72
    "Dosar personal",  // 73
    "Imagini",  // 74
    "Arată în dosar",  // 75
    "În cel mai mare subdosar",  // 76
    "În cel mai mare subdosar (Alt+↓)",  // 77
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 78
    "Kelvora",  // 79
    "Limbă",  // 80
    "Luminoasă",  // 81
    "Jurnal",  // 82
    "Jurnal (%s)",  // 83
    "Hartă",  // 84
    "Marchează pentru ștergere",  // 85
    "Marcat",  // 86
    "Modificat",  // 87
    "Puncte de montare",  // 88
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 89
    "Mută la coșul de gunoi",  // 90
    "%s mutați la coșul de gunoi.",  // 91
    "Nume",  // 92
    "Următorul",  // 93
    "Fără acces",  // 94
    "Fără acces – dimensiune necunoscută",  // 95
    "Nicio potrivire",  // 96
    "Nicio problemă.",  // 97
    "Nicio problemă reală.",  // 98
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 99
    "Nimic de afișat aici.",  // 100
    "Deschide",  // 101
    "Deschide dosarul curent în managerul de fișiere",  // 102
    "Deschide în managerul de fișiere",  // 103
    "Altele",  // 104
    "Date private ale altor aplicații",  // 105
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 106
    "Comprimarea a eșuat",  // 107
    "Permisiune refuzată",  // 108
    "Protejat",  // 109
    "Locație de sistem protejată",  // 110
    "Alegere rapidă",  // 111
    "Eroare de citire (fără acces)",  // 112
    "Eroare de citire (montare omisă)",  // 113
    "Locație doar în citire",  // 114
    "Elimină din lista de ștergere",  // 115
    "Redeschide ultimul dosar scanat",  // 116
    "Rescanează",  // 117
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 118
    "Scanare",  // 119
    "Scanare finalizată: %s fișiere",  // 120
    "Scanare pornită",  // 121
    "Se scanează… pe %s din %s nuclee de procesor",  // 122
    "Caută",  // 123
    "Configurări",  // 124
    "Pondere",  // 125
    "Arată",  // 126
    "Arată tot",  // 127
    "Arată jurnalul",  // 128
    "Dimensiune",  // 129
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 130
    "Fișiere mici",  // 131
    "Rămâi pe un singur sistem de fișiere",  // 132
    "Sistem",  // 133
    "Zone de sistem (deținute de root)",  // 134
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 135
    "Arhiva nu a putut fi creată.",  // 136
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 137
    "Lista de ștergere este goală.",  // 138
    "Elementul nu a putut fi mutat",  // 139
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 140
    "Scanarea nu știe încă de noua arhivă",  // 141
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 142
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 143
    "Temă",  // 144
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 145
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 146
    "Arbore",  // 147
    "Tip",  // 148
    "Tastați pentru a căuta",  // 149
    "Un nivel mai sus",  // 150
    "Un nivel mai sus (Alt+↑)",  // 151
    "Video",  // 152
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 153
    "Mărește",  // 154
    "mai nou",  // 155
    "mai vechi",  // 156
    "s",  // 157
    "„%s” nu a putut fi șters: %s",  // 158
    "„%s” nu a putut fi mutat la coșul de gunoi: %s",  // 159
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 160
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 161
    "📦 Comprimă dosarul (tar.gz)",  // 162
    "🗑 Marchează pentru ștergere",  // 163
};

const char* const VALUES_ru[KEY_COUNT] = {
    "Файлов: %s",  // 0
    "Просканировано файлов: %s",  // 1
    "Пропущено папок (нет доступа): %s",  // 2
    "Пропущено папок (удалённое или FUSE-монтирование): %s",  // 3
    "Не удалось удалить объектов: %s.",  // 4
    "Не удалось переместить в корзину объектов: %s.",  // 5
    "Совпадений: %s",  // 6
    "Ещё объектов: %s",  // 7
    "%s перемещено в корзину.",  // 8
    "Проблем при сканировании или удалении: %s",  // 9
    "Проблем: %s · ожидаемых, пропущено: %s",  // 10
    "Можно освободить: %s",  // 11
    "Занято: %s · свободно %s из %s",  // 12
    "&Файл",  // 13
    "&Справка",  // 14
    "&Инструменты",  // 15
    "&Вид",  // 16
    "1 файл",  // 17
    "1 совпадение",  // 18
    "О программе %s",  // 19
    "Возраст",  // 20
    "Другой пользователь",  // 21
    "Домашняя папка другого пользователя",  // 22
    "Приложения",  // 23
    "Архивы",  // 24
    "Аудио",  // 25
    "Автоматически",  // 26
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 27
    "Отмена",  // 28
    "Прервать",  // 29
    "Выбрать",  // 30
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 31
    "Выбрать папку",  // 32
    "Очистить",  // 33
    "Закрыть",  // 34
    "Код/данные",  // 35
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 36
    "Сжатие «%s»…",  // 37
    "Копировать",  // 38
    "Не удалось записать сведения для корзины",  // 39
    "Учитывать жёсткие ссылки только один раз",  // 40
    "Создан",  // 41
    "Тёмная",  // 42
    "Del Отметить для удаления",  // 43
    "Del Убрать из списка удаления",  // 44
    "Удалить",  // 45
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 46
    "Ошибка удаления",  // 47
    "Список удаления",  // 48
    "Список удаления – сначала крупные",  // 49
    "Список удаления: %s · %s",  // 50
    "Удалить безвозвратно",  // 51
    "Удалено",  // 52
    "%s удалено безвозвратно — место освобождено.",  // 53
    "Не удалось удалить",  // 54
    "Снять выделение",  // 55
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 56
    "Найденный мусор – обычно можно безопасно удалить",  // 57
    "Разработчик",  // 58
    "Отказ от ответственности",  // 59
    "Скрыть уведомление",  // 60
    "Документы",  // 61
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 62
    "&Выход",  // 63
    "Вся система (/)",  // 64
    "Ожидаемые, пропущенные",  // 65
    "Файл",  // 66
    "Файлы",  // 67
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 68
    "Папка сжата",  // 69
    "Папки",  // 70
    "Освободит: %s",  // 71
    "Скрыть",  // 72
    "Домашняя папка",  // 73
    "Изображения",  // 74
    "Показать в папке",  // 75
    "В самую большую подпапку",  // 76
    "В самую большую подпапку (Alt+↓)",  // 77
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 78
    "Kelvora",  // 79
    "Язык",  // 80
    "Светлая",  // 81
    "Журнал",  // 82
    "Журнал (%s)",  // 83
    "Карта",  // 84
    "Отметить для удаления",  // 85
    "Отмечено",  // 86
    "Изменён",  // 87
    "Точки монтирования",  // 88
    "Переместить в корзину объектов: %s · %s?",  // 89
    "Переместить в корзину",  // 90
    "%s перемещено в корзину.",  // 91
    "Имя",  // 92
    "Следующее",  // 93
    "Нет доступа",  // 94
    "Нет доступа – размер неизвестен",  // 95
    "Нет совпадений",  // 96
    "Проблем нет.",  // 97
    "Настоящих проблем нет.",  // 98
    "Для этого расположения корзина недоступна",  // 99
    "Здесь нечего показать.",  // 100
    "Открыть",  // 101
    "Открыть текущую папку в файловом менеджере",  // 102
    "Открыть в файловом менеджере",  // 103
    "Другое",  // 104
    "Личные данные других приложений",  // 105
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 106
    "Не удалось сжать",  // 107
    "Доступ запрещён",  // 108
    "Защищено",  // 109
    "Защищённое системное расположение",  // 110
    "Быстрый выбор",  // 111
    "Ошибка чтения (нет доступа)",  // 112
    "Ошибка чтения (монтирование пропущено)",  // 113
    "Расположение только для чтения",  // 114
    "Убрать из списка удаления",  // 115
    "Снова открыть последнюю просканированную папку",  // 116
    "Пересканировать",  // 117
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 118
    "Сканирование",  // 119
    "Сканирование завершено, файлов: %s",  // 120
    "Сканирование начато",  // 121
    "Сканирование… на %s из %s ядер ЦП",  // 122
    "Поиск",  // 123
    "Параметры",  // 124
    "Доля",  // 125
    "Показать",  // 126
    "Показать все",  // 127
    "Показать журнал",  // 128
    "Размер",  // 129
    "Размеры показывают место, фактически занятое на диске.",  // 130
    "Мелкие файлы",  // 131
    "Не выходить за пределы файловой системы",  // 132
    "Система",  // 133
    "Системные области (принадлежат root)",  // 134
    "Системные папки не видны в этой песочнице.",  // 135
    "Не удалось создать архив.",  // 136
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 137
    "Список удаления пуст.",  // 138
    "Не удалось переместить объект",  // 139
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 140
    "Сканирование ещё не знает о новом архиве",  // 141
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 142
    "В корзине уже слишком много файлов с таким именем",  // 143
    "Тема",  // 144
    "Для больших папок это может занять некоторое время.",  // 145
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 146
    "Дерево",  // 147
    "Тип",  // 148
    "Введите для поиска",  // 149
    "На уровень вверх",  // 150
    "На уровень вверх (Alt+↑)",  // 151
    "Видео",  // 152
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 153
    "Приблизить",  // 154
    "новее",  // 155
    "старше",  // 156
    "с",  // 157
    "Не удалось удалить «%s»: %s",  // 158
    "Не удалось переместить «%s» в корзину: %s",  // 159
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 160
    "«%s» защищён и не может быть перемещён в корзину.",  // 161
    "📦 Сжать папку (tar.gz)",  // 162
    "🗑 Отметить для удаления",  // 163
};

const char* const VALUES_sv[KEY_COUNT] = {
    "%s filer",  // 0
    "%s filer genomsökta",  // 1
    "%s mappar hoppades över (ingen åtkomst)",  // 2
    "%s mappar hoppades över (nätverks- eller FUSE-montering)",  // 3
    "%s objekt kunde inte tas bort.",  // 4
    "%s objekt kunde inte flyttas till papperskorgen.",  // 5
    "%s träffar",  // 6
    "%s objekt till",  // 7
    "%s flyttat till papperskorgen.",  // 8
    "%s problem vid genomsökning eller borttagning",  // 9
    "%s problem · %s förväntade, överhoppade",  // 10
    "%s kan frigöras",  // 11
    "%s använt · %s ledigt av %s",  // 12
    "&Arkiv",  // 13
    "&Hjälp",  // 14
    "&Verktyg",  // 15
    "V&isa",  // 16
    "1 fil",  // 17
    "1 träff",  // 18
    "Om %s",  // 19
    "Ålder",  // 20
    "Annan användare",  // 21
    "En annan användares hemmapp",  // 22
    "Program",  // 23
    "Arkiv",  // 24
    "Ljud",  // 25
    "Automatiskt",  // 26
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 27
    "Avbryt",  // 28
    "Avbryt genomsökning",  // 29
    "Välj",  // 30
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 31
    "Välj mapp",  // 32
    "Töm",  // 33
    "Stäng",  // 34
    "Kod/data",  // 35
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 36
    "Komprimerar ”%s” …",  // 37
    "Kopiera",  // 38
    "Kunde inte skriva papperskorgsinformationen",  // 39
    "Räkna hårda länkar bara en gång",  // 40
    "Skapad",  // 41
    "Mörkt",  // 42
    "Del Markera för borttagning",  // 43
    "Del Ta bort från borttagningslistan",  // 44
    "Ta bort",  // 45
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 46
    "Fel vid borttagning",  // 47
    "Borttagningslista",  // 48
    "Borttagningslista – största först",  // 49
    "Borttagningslista: %s · %s",  // 50
    "Ta bort permanent",  // 51
    "Borttaget",  // 52
    "Tog bort %s permanent — utrymme frigjort.",  // 53
    "Borttagningen misslyckades",  // 54
    "Avmarkera",  // 55
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 56
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 57
    "Utvecklat av",  // 58
    "Ansvarsfriskrivning",  // 59
    "Stäng meddelandet",  // 60
    "Dokument",  // 61
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 62
    "&Avsluta",  // 63
    "Hela systemet (/)",  // 64
    "Förväntade, överhoppade",  // 65
    "Fil",  // 66
    "Filer",  // 67
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 68
    "Mappen komprimerad",  // 69
    "Mappar",  // 70
    "Frigör: %s",  // 71
    "Dölj",  // 72
    "Hemmapp",  // 73
    "Bilder",  // 74
    "I filhanteraren",  // 75
    "In i den största undermappen",  // 76
    "In i den största undermappen (Alt+↓)",  // 77
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 78
    "Kelvora",  // 79
    "Språk",  // 80
    "Ljust",  // 81
    "Logg",  // 82
    "Logg (%s)",  // 83
    "Karta",  // 84
    "Markera för borttagning",  // 85
    "Markerad",  // 86
    "Ändrad",  // 87
    "Monteringspunkter",  // 88
    "Flytta %s objekt · %s till papperskorgen?",  // 89
    "Flytta till papperskorgen",  // 90
    "Flyttade %s till papperskorgen.",  // 91
    "Namn",  // 92
    "Nästa",  // 93
    "Ingen åtkomst",  // 94
    "Ingen åtkomst – okänd storlek",  // 95
    "Inga träffar",  // 96
    "Inga problem.",  // 97
    "Inga verkliga problem.",  // 98
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 99
    "Här finns inget att visa.",  // 100
    "Öppna",  // 101
    "Öppna aktuell mapp i filhanteraren",  // 102
    "Öppna i filhanteraren",  // 103
    "Övrigt",  // 104
    "Andra programs privata data",  // 105
    "Annars tas allt med som är monterat under den valda mappen.",  // 106
    "Komprimeringen misslyckades",  // 107
    "Åtkomst nekad",  // 108
    "Skyddat",  // 109
    "Skyddad systemplats",  // 110
    "Snabbval",  // 111
    "Läsfel (ingen åtkomst)",  // 112
    "Läsfel (överhoppad montering)",  // 113
    "Skrivskyddad plats",  // 114
    "Ta bort från borttagningslistan",  // 115
    "Öppna den senast genomsökta mappen igen",  // 116
    "Sök igenom igen",  // 117
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 118
    "Genomsökning",  // 119
    "Genomsökning klar: %s filer",  // 120
    "Genomsökning startad",  // 121
    "Söker igenom … på %s av %s processorkärnor",  // 122
    "Sök",  // 123
    "Inställningar",  // 124
    "Andel",  // 125
    "Visa",  // 126
    "Visa alla",  // 127
    "Visa logg",  // 128
    "Storlek",  // 129
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 130
    "Små filer",  // 131
    "Stanna på ett filsystem",  // 132
    "System",  // 133
    "Systemområden (ägs av root)",  // 134
    "Systemmappar syns inte i den här sandlådan.",  // 135
    "Arkivet kunde inte skapas.",  // 136
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 137
    "Borttagningslistan är tom.",  // 138
    "Objektet kunde inte flyttas",  // 139
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 140
    "Genomsökningen känner ännu inte till det nya arkivet",  // 141
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 142
    "Papperskorgen innehåller redan för många filer med det namnet",  // 143
    "Tema",  // 144
    "Detta kan ta en stund för stora mappar.",  // 145
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 146
    "Träd",  // 147
    "Typ",  // 148
    "Skriv för att söka",  // 149
    "Upp en nivå",  // 150
    "Upp en nivå (Alt+↑)",  // 151
    "Video",  // 152
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 153
    "Zooma in",  // 154
    "nyare",  // 155
    "äldre",  // 156
    "s",  // 157
    "”%s” kunde inte tas bort: %s",  // 158
    "”%s” kunde inte flyttas till papperskorgen: %s",  // 159
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 160
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 161
    "📦 Komprimera mapp (tar.gz)",  // 162
    "🗑 Markera för borttagning",  // 163
};

const char* const VALUES_tr[KEY_COUNT] = {
    "%s dosya",  // 0
    "%s dosya tarandı",  // 1
    "%s klasör atlandı (erişim yok)",  // 2
    "%s klasör atlandı (uzak veya FUSE bağlama)",  // 3
    "%s öge silinemedi.",  // 4
    "%s öge çöpe taşınamadı.",  // 5
    "%s eşleşme",  // 6
    "%s öge daha",  // 7
    "%s çöpe taşındı.",  // 8
    "Tarama veya silme sırasında %s sorun",  // 9
    "%s sorun · %s beklenen, atlandı",  // 10
    "%s geri kazanılabilir",  // 11
    "%s kullanılıyor · %s boş, toplam %s",  // 12
    "&Dosya",  // 13
    "&Yardım",  // 14
    "&Araçlar",  // 15
    "&Görünüm",  // 16
    "1 dosya",  // 17
    "1 eşleşme",  // 18
    "%s Hakkında",  // 19
    "Yaş",  // 20
    "Başka kullanıcı",  // 21
    "Başka bir kullanıcının ev klasörü",  // 22
    "Uygulamalar",  // 23
    "Arşivler",  // 24
    "Ses",  // 25
    "Otomatik",  // 26
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 27
    "İptal",  // 28
    "Taramayı iptal et",  // 29
    "Seç",  // 30
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 31
    "Klasör seç",  // 32
    "Temizle",  // 33
    "Kapat",  // 34
    "Kod/Veri",  // 35
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 36
    "“%s” sıkıştırılıyor…",  // 37
    "Kopyala",  // 38
    "Çöp kaydı yazılamadı",  // 39
    "Sabit bağlantıları yalnızca bir kez say",  // 40
    "Oluşturulma",  // 41
    "Koyu",  // 42
    "Del Silinmek üzere işaretle",  // 43
    "Del Silme listesinden çıkar",  // 44
    "Sil",  // 45
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 46
    "Silme hatası",  // 47
    "Silme listesi",  // 48
    "Silme listesi – önce en büyükler",  // 49
    "Silme listesi: %s · %s",  // 50
    "Kalıcı olarak sil",  // 51
    "Silindi",  // 52
    "%s kalıcı olarak silindi — alan boşaltıldı.",  // 53
    "Silme başarısız",  // 54
    "Seçimi kaldır",  // 55
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 56
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 57
    "Geliştiren",  // 58
    "Sorumluluk reddi",  // 59
    "Bildirimi kapat",  // 60
    "Belgeler",  // 61
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 62
    "Çı&kış",  // 63
    "Tüm sistem (/)",  // 64
    "Beklenen, atlandı",  // 65
    "Dosya",  // 66
    "Dosyalar",  // 67
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 68
    "Klasör sıkıştırıldı",  // 69
    "Klasörler",  // 70
    "Boşaltır: %s",  // 71
    "Gizle",  // 72
    "Ev klasörü",  // 73
    "Resimler",  // 74
    "Klasörde göster",  // 75
    "En büyük alt klasöre",  // 76
    "En büyük alt klasöre (Alt+↓)",  // 77
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 78
    "Kelvora",  // 79
    "Dil",  // 80
    "Açık",  // 81
    "Günlük",  // 82
    "Günlük (%s)",  // 83
    "Harita",  // 84
    "Silinmek üzere işaretle",  // 85
    "İşaretli",  // 86
    "Değiştirilme",  // 87
    "Bağlama noktaları",  // 88
    "%s öge · %s çöpe taşınsın mı?",  // 89
    "Çöpe taşı",  // 90
    "%s çöpe taşındı.",  // 91
    "Ad",  // 92
    "Sonraki",  // 93
    "Erişim yok",  // 94
    "Erişim yok – boyut bilinmiyor",  // 95
    "Eşleşme yok",  // 96
    "Sorun yok.",  // 97
    "Gerçek bir sorun yok.",  // 98
    "Bu konum için kullanılabilir bir çöp yok",  // 99
    "Burada gösterilecek bir şey yok.",  // 100
    "Aç",  // 101
    "Geçerli klasörü dosya yöneticisinde aç",  // 102
    "Dosya yöneticisinde aç",  // 103
    "Diğer",  // 104
    "Diğer uygulamaların özel verileri",  // 105
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 106
    "Sıkıştırma başarısız",  // 107
    "İzin reddedildi",  // 108
    "Korumalı",  // 109
    "Korumalı sistem konumu",  // 110
    "Hızlı seçim",  // 111
    "Okuma hatası (erişim yok)",  // 112
    "Okuma hatası (atlanan bağlama)",  // 113
    "Salt okunur konum",  // 114
    "Silme listesinden çıkar",  // 115
    "Son taranan klasörü yeniden aç",  // 116
    "Yeniden tara",  // 117
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 118
    "Tarama",  // 119
    "Tarama tamamlandı: %s dosya",  // 120
    "Tarama başladı",  // 121
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 122
    "Ara",  // 123
    "Ayarlar",  // 124
    "Pay",  // 125
    "Göster",  // 126
    "Tümünü göster",  // 127
    "Günlüğü göster",  // 128
    "Boyut",  // 129
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 130
    "Küçük dosyalar",  // 131
    "Tek dosya sisteminde kal",  // 132
    "Sistem",  // 133
    "Sistem alanları (root’a ait)",  // 134
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 135
    "Arşiv oluşturulamadı.",  // 136
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 137
    "Silme listesi boş.",  // 138
    "Öge taşınamadı",  // 139
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 140
    "Tarama yeni arşivden henüz haberdar değil",  // 141
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 142
    "Çöpte o ada sahip çok fazla dosya var",  // 143
    "Tema",  // 144
    "Büyük klasörlerde bu biraz sürebilir.",  // 145
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 146
    "Ağaç",  // 147
    "Tür",  // 148
    "Aramak için yazın",  // 149
    "Bir düzey yukarı",  // 150
    "Bir düzey yukarı (Alt+↑)",  // 151
    "Video",  // 152
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 153
    "Yakınlaştır",  // 154
    "daha yeni",  // 155
    "daha eski",  // 156
    "sn",  // 157
    "“%s” silinemedi: %s",  // 158
    "“%s” çöpe taşınamadı: %s",  // 159
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 160
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 161
    "📦 Klasörü sıkıştır (tar.gz)",  // 162
    "🗑 Silinmek üzere işaretle",  // 163
};

const char* const VALUES_zh[KEY_COUNT] = {
    "%s 个文件",  // 0
    "已扫描 %s 个文件",  // 1
    "已跳过 %s 个文件夹（无访问权限）",  // 2
    "已跳过 %s 个文件夹（远程或 FUSE 挂载）",  // 3
    "%s 个项目无法删除。",  // 4
    "%s 个项目无法移到回收站。",  // 5
    "%s 个匹配项",  // 6
    "还有 %s 个项目",  // 7
    "%s 已移到回收站。",  // 8
    "扫描或删除时出现 %s 个问题",  // 9
    "%s 个问题 · %s 个预期内，已跳过",  // 10
    "%s 可回收",  // 11
    "已用 %s · 可用 %s，共 %s",  // 12
    "文件(&F)",  // 13
    "帮助(&H)",  // 14
    "工具(&T)",  // 15
    "查看(&V)",  // 16
    "1 个文件",  // 17
    "1 个匹配项",  // 18
    "关于 %s",  // 19
    "新旧",  // 20
    "其他用户",  // 21
    "其他用户的主文件夹",  // 22
    "应用程序",  // 23
    "归档文件",  // 24
    "音频",  // 25
    "自动",  // 26
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 27
    "取消",  // 28
    "取消扫描",  // 29
    "选择",  // 30
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 31
    "选择文件夹",  // 32
    "清空",  // 33
    "关闭",  // 34
    "代码/数据",  // 35
    "颜色：按文件类型或按新旧（热图）",  // 36
    "正在压缩“%s”…",  // 37
    "复制",  // 38
    "无法写入回收站记录",  // 39
    "硬链接只计算一次",  // 40
    "创建时间",  // 41
    "深色",  // 42
    "Del 标记为删除",  // 43
    "Del 从删除列表移除",  // 44
    "删除",  // 45
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 46
    "删除错误",  // 47
    "删除列表",  // 48
    "删除列表 – 从大到小",  // 49
    "删除列表：%s · %s",  // 50
    "永久删除",  // 51
    "已删除",  // 52
    "已永久删除 %s — 空间已释放。",  // 53
    "删除失败",  // 54
    "取消选择",  // 55
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 56
    "检测到的垃圾文件 – 通常可安全删除",  // 57
    "开发者",  // 58
    "免责声明",  // 59
    "关闭通知",  // 60
    "文档",  // 61
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 62
    "退出(&X)",  // 63
    "整个系统 (/)",  // 64
    "预期内，已跳过",  // 65
    "文件",  // 66
    "文件数",  // 67
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 68
    "文件夹已压缩",  // 69
    "文件夹",  // 70
    "可释放：%s",  // 71
    "隐藏",  // 72
    "主文件夹",  // 73
    "图像",  // 74
    "在文件管理器中显示",  // 75
    "进入最大的子文件夹",  // 76
    "进入最大的子文件夹 (Alt+↓)",  // 77
    "项目会移到回收站，并可从那里还原。",  // 78
    "Kelvora",  // 79
    "语言",  // 80
    "浅色",  // 81
    "日志",  // 82
    "日志（%s）",  // 83
    "图块",  // 84
    "标记为删除",  // 85
    "已标记",  // 86
    "修改时间",  // 87
    "挂载点",  // 88
    "将 %s 个项目 · %s 移到回收站？",  // 89
    "移到回收站",  // 90
    "已将 %s 移到回收站。",  // 91
    "名称",  // 92
    "下一个",  // 93
    "无访问权限",  // 94
    "无访问权限 – 大小未知",  // 95
    "无匹配项",  // 96
    "没有问题。",  // 97
    "没有实际问题。",  // 98
    "此位置没有可用的回收站",  // 99
    "此处没有可显示的内容。",  // 100
    "打开",  // 101
    "在文件管理器中打开当前文件夹",  // 102
    "在文件管理器中打开",  // 103
    "其他",  // 104
    "其他应用的私有数据",  // 105
    "否则将包括挂载在所选文件夹下的所有内容。",  // 106
    "压缩失败",  // 107
    "权限被拒绝",  // 108
    "受保护",  // 109
    "受保护的系统位置",  // 110
    "快速选择",  // 111
    "读取错误（无访问权限）",  // 112
    "读取错误（已跳过挂载）",  // 113
    "只读位置",  // 114
    "从删除列表移除",  // 115
    "重新打开上次扫描的文件夹",  // 116
    "重新扫描",  // 117
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 118
    "扫描",  // 119
    "扫描完成：%s 个文件",  // 120
    "扫描已开始",  // 121
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 122
    "搜索",  // 123
    "设置",  // 124
    "占比",  // 125
    "显示",  // 126
    "全部显示",  // 127
    "显示日志",  // 128
    "大小",  // 129
    "大小显示的是在磁盘上实际占用的空间。",  // 130
    "小文件",  // 131
    "限制在同一文件系统内",  // 132
    "系统",  // 133
    "系统区域（归 root 所有）",  // 134
    "在此沙盒中看不到系统文件夹。",  // 135
    "无法创建归档文件。",  // 136
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 137
    "删除列表为空。",  // 138
    "无法移动该项目",  // 139
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 140
    "扫描结果尚未包含新的归档文件",  // 141
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 142
    "回收站中同名文件已过多",  // 143
    "主题",  // 144
    "对于大文件夹，这可能需要一些时间。",  // 145
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 146
    "树状",  // 147
    "类型",  // 148
    "输入以搜索",  // 149
    "上一级",  // 150
    "上一级 (Alt+↑)",  // 151
    "视频",  // 152
    "视图：彩色图块或带精确数值的可展开树",  // 153
    "放大",  // 154
    "较新",  // 155
    "较旧",  // 156
    "秒",  // 157
    "无法删除“%s”：%s",  // 158
    "无法将“%s”移到回收站：%s",  // 159
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 160
    "“%s”受保护，无法移到回收站。",  // 161
    "📦 压缩文件夹 (tar.gz)",  // 162
    "🗑 标记为删除",  // 163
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
