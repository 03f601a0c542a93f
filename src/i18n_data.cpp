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
    "A group, not a single item",  // 18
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
    "Copy path",  // 39
    "Could not write the trash record",  // 40
    "Count hard links only once",  // 41
    "Created",  // 42
    "Dark",  // 43
    "Del Mark for deletion",  // 44
    "Del Remove from delete list",  // 45
    "Delete",  // 46
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 47
    "Delete error",  // 48
    "Delete list",  // 49
    "Delete list – Largest first",  // 50
    "Delete list: %s · %s",  // 51
    "Delete permanently",  // 52
    "Deleted",  // 53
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
    "Moved %s to Trash — space freed.",  // 91
    "Name",  // 92
    "Name is not valid UTF-8",  // 93
    "Next",  // 94
    "No access",  // 95
    "No access – size unknown",  // 96
    "No matches",  // 97
    "No matches in the first %s items",  // 98
    "No problems.",  // 99
    "No real problems.",  // 100
    "No trash folder is available for this location",  // 101
    "Nothing to show here.",  // 102
    "Open",  // 103
    "Open current folder in file manager",  // 104
    "Open in file manager",  // 105
    "Other",  // 106
    "Other apps' private data",  // 107
    "Otherwise everything mounted below the chosen folder is included.",  // 108
    "Packing failed",  // 109
    "Permission denied",  // 110
    "Protected",  // 111
    "Protected system location",  // 112
    "Quick Pick",  // 113
    "Read error (no access)",  // 114
    "Read error (skipped mount)",  // 115
    "Read-only location",  // 116
    "Remove from delete list",  // 117
    "Reopen the last scanned folder",  // 118
    "Rescan",  // 119
    "Run this once in a terminal, then start the app again:",  // 120
    "Scan",  // 121
    "Scan complete: %s files",  // 122
    "Scan started",  // 123
    "Scanning … on %s of %s CPU cores",  // 124
    "Search",  // 125
    "Settings",  // 126
    "Share",  // 127
    "Show",  // 128
    "Show all",  // 129
    "Show log",  // 130
    "Size",  // 131
    "Sizes show the space actually occupied on disk.",  // 132
    "Small files",  // 133
    "Stay on one filesystem",  // 134
    "System",  // 135
    "System areas (owned by root)",  // 136
    "System folders are not visible in this sandbox.",  // 137
    "The archive could not be created.",  // 138
    "The archive is placed next to the folder, and that location is write-protected.",  // 139
    "The delete list is empty.",  // 140
    "The item could not be moved",  // 141
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 142
    "The scan does not know about the new archive yet",  // 143
    "The scanned folder itself",  // 144
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 145
    "The trash already holds too many files of that name",  // 146
    "Theme",  // 147
    "This can take a while for large folders.",  // 148
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 149
    "Tree",  // 150
    "Type",  // 151
    "Type to search",  // 152
    "Up one level",  // 153
    "Up one level (Alt+↑)",  // 154
    "Video",  // 155
    "View: colored map or expandable tree with exact figures",  // 156
    "Zoom in",  // 157
    "newer",  // 158
    "older",  // 159
    "s",  // 160
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 161
    "“%s” is protected and cannot be moved to Trash.",  // 162
    "📦 Compress folder (tar.gz)",  // 163
    "🗑 Mark for deletion",  // 164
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
    "A group, not a single item",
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
    "Copy path",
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
    "Name is not valid UTF-8",
    "Next",
    "No access",
    "No access – size unknown",
    "No matches",
    "No matches in the first %s items",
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
    "The scanned folder itself",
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
    "مجموعة وليست عنصرًا واحدًا",  // 18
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
    "نسخ المسار",  // 39
    "تعذّرت كتابة سجل المهملات",  // 40
    "احسب الروابط الصلبة مرة واحدة فقط",  // 41
    "أُنشئ",  // 42
    "داكن",  // 43
    "Del علّم للحذف",  // 44
    "Del أزل من قائمة الحذف",  // 45
    "احذف",  // 46
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 47
    "خطأ في الحذف",  // 48
    "قائمة الحذف",  // 49
    "قائمة الحذف – الأكبر أولًا",  // 50
    "قائمة الحذف: %s · %s",  // 51
    "احذف نهائيًا",  // 52
    "حُذف",  // 53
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
    "نُقل %s إلى المهملات — حُرّرت المساحة.",  // 91
    "الاسم",  // 92
    "الاسم ليس بترميز UTF-8 صالح",  // 93
    "التالي",  // 94
    "لا صلاحية وصول",  // 95
    "لا صلاحية وصول – الحجم مجهول",  // 96
    "لا نتائج مطابقة",  // 97
    "لا نتائج في أول %s عنصر",  // 98
    "لا مشكلات.",  // 99
    "لا مشكلات حقيقية.",  // 100
    "لا توجد مهملات متاحة لهذا المكان",  // 101
    "لا شيء لعرضه هنا.",  // 102
    "افتح",  // 103
    "افتح المجلد الحالي في مدير الملفات",  // 104
    "افتح في مدير الملفات",  // 105
    "أخرى",  // 106
    "البيانات الخاصة بتطبيقات أخرى",  // 107
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 108
    "فشل الضغط",  // 109
    "رُفض الإذن",  // 110
    "محمي",  // 111
    "مكان نظام محمي",  // 112
    "اختيار سريع",  // 113
    "خطأ في القراءة (لا صلاحية وصول)",  // 114
    "خطأ في القراءة (وصل متخطى)",  // 115
    "مكان للقراءة فقط",  // 116
    "أزل من قائمة الحذف",  // 117
    "أعد فتح آخر مجلد مفحوص",  // 118
    "أعد الفحص",  // 119
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 120
    "الفحص",  // 121
    "اكتمل الفحص، الملفات: %s",  // 122
    "بدأ الفحص",  // 123
    "يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 124
    "ابحث",  // 125
    "الإعدادات",  // 126
    "الحصة",  // 127
    "أظهر",  // 128
    "أظهر الكل",  // 129
    "أظهر السجل",  // 130
    "الحجم",  // 131
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 132
    "ملفات صغيرة",  // 133
    "ابقَ ضمن نظام ملفات واحد",  // 134
    "النظام",  // 135
    "مناطق النظام (يملكها الجذر)",  // 136
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 137
    "تعذّر إنشاء الأرشيف.",  // 138
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 139
    "قائمة الحذف فارغة.",  // 140
    "تعذّر نقل العنصر",  // 141
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 142
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 143
    "المجلد المفحوص نفسه",  // 144
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 145
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 146
    "السمة",  // 147
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 148
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 149
    "شجرة",  // 150
    "النوع",  // 151
    "اكتب للبحث",  // 152
    "مستوى واحد لأعلى",  // 153
    "مستوى واحد لأعلى (Alt+↑)",  // 154
    "الفيديو",  // 155
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 156
    "قرّب",  // 157
    "أحدث",  // 158
    "أقدم",  // 159
    "ث",  // 160
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 161
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 162
    "📦 اضغط المجلد (tar.gz)",  // 163
    "🗑 علّم للحذف",  // 164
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
    "Skupina, ne jedna položka",  // 18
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
    "Kopírovat cestu",  // 39
    "Nepodařilo se zapsat záznam koše",  // 40
    "Počítat pevné odkazy jen jednou",  // 41
    "Vytvořeno",  // 42
    "Tmavý",  // 43
    "Del Označit ke smazání",  // 44
    "Del Odebrat ze seznamu ke smazání",  // 45
    "Smazat",  // 46
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 47
    "Chyba při mazání",  // 48
    "Seznam ke smazání",  // 49
    "Seznam ke smazání – největší první",  // 50
    "Seznam ke smazání: %s · %s",  // 51
    "Trvale smazat",  // 52
    "Smazáno",  // 53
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
    "Do koše přesunuto %s — místo uvolněno.",  // 91
    "Název",  // 92
    "Název není platné UTF-8",  // 93
    "Další",  // 94
    "Bez přístupu",  // 95
    "Bez přístupu – velikost neznámá",  // 96
    "Žádné výsledky",  // 97
    "Žádná shoda mezi prvními %s položkami",  // 98
    "Žádné problémy.",  // 99
    "Žádné skutečné problémy.",  // 100
    "Pro toto umístění není k dispozici žádný koš",  // 101
    "Není tu nic k zobrazení.",  // 102
    "Otevřít",  // 103
    "Otevřít aktuální složku ve správci souborů",  // 104
    "Otevřít ve správci souborů",  // 105
    "Ostatní",  // 106
    "Soukromá data jiných aplikací",  // 107
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 108
    "Komprimace selhala",  // 109
    "Přístup odepřen",  // 110
    "Chráněno",  // 111
    "Chráněné systémové umístění",  // 112
    "Rychlý výběr",  // 113
    "Chyba čtení (bez přístupu)",  // 114
    "Chyba čtení (přeskočené připojení)",  // 115
    "Umístění jen pro čtení",  // 116
    "Odebrat ze seznamu ke smazání",  // 117
    "Znovu otevřít naposledy prohledanou složku",  // 118
    "Znovu prohledat",  // 119
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 120
    "Prohledávání",  // 121
    "Prohledávání dokončeno, souborů: %s",  // 122
    "Prohledávání zahájeno",  // 123
    "Prohledávání… na %s z %s jader procesoru",  // 124
    "Hledat",  // 125
    "Nastavení",  // 126
    "Podíl",  // 127
    "Zobrazit",  // 128
    "Zobrazit vše",  // 129
    "Zobrazit protokol",  // 130
    "Velikost",  // 131
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 132
    "Malé soubory",  // 133
    "Zůstat na jednom souborovém systému",  // 134
    "Systém",  // 135
    "Systémové oblasti (vlastní root)",  // 136
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 137
    "Archiv se nepodařilo vytvořit.",  // 138
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 139
    "Seznam ke smazání je prázdný.",  // 140
    "Položku se nepodařilo přesunout",  // 141
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 142
    "Prohledávání o novém archivu zatím neví",  // 143
    "Samotná prohledávaná složka",  // 144
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 145
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 146
    "Motiv",  // 147
    "U velkých složek to může chvíli trvat.",  // 148
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 149
    "Strom",  // 150
    "Typ",  // 151
    "Pište pro hledání",  // 152
    "O úroveň výš",  // 153
    "O úroveň výš (Alt+↑)",  // 154
    "Video",  // 155
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 156
    "Přiblížit",  // 157
    "novější",  // 158
    "starší",  // 159
    "s",  // 160
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 161
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 162
    "📦 Komprimovat složku (tar.gz)",  // 163
    "🗑 Označit ke smazání",  // 164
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
    "En gruppe, ikke ét element",  // 18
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
    "Kopiér sti",  // 39
    "Kunne ikke skrive papirkurvsoplysningerne",  // 40
    "Tæl hårde links kun én gang",  // 41
    "Oprettet",  // 42
    "Mørk",  // 43
    "Del Markér til sletning",  // 44
    "Del Fjern fra slettelisten",  // 45
    "Slet",  // 46
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 47
    "Fejl ved sletning",  // 48
    "Sletteliste",  // 49
    "Sletteliste – største først",  // 50
    "Sletteliste: %s · %s",  // 51
    "Slet permanent",  // 52
    "Slettet",  // 53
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
    "Flyttede %s til papirkurven — plads frigjort.",  // 91
    "Navn",  // 92
    "Navnet er ikke gyldig UTF-8",  // 93
    "Næste",  // 94
    "Ingen adgang",  // 95
    "Ingen adgang – størrelse ukendt",  // 96
    "Ingen resultater",  // 97
    "Ingen resultater blandt de første %s elementer",  // 98
    "Ingen problemer.",  // 99
    "Ingen egentlige problemer.",  // 100
    "Der findes ingen papirkurv til denne placering",  // 101
    "Her er intet at vise.",  // 102
    "Åbn",  // 103
    "Åbn den aktuelle mappe i filhåndtering",  // 104
    "Åbn i filhåndtering",  // 105
    "Andet",  // 106
    "Andre programmers private data",  // 107
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 108
    "Komprimering mislykkedes",  // 109
    "Adgang nægtet",  // 110
    "Beskyttet",  // 111
    "Beskyttet systemplacering",  // 112
    "Hurtigvalg",  // 113
    "Læsefejl (ingen adgang)",  // 114
    "Læsefejl (montering sprunget over)",  // 115
    "Skrivebeskyttet placering",  // 116
    "Fjern fra slettelisten",  // 117
    "Genåbn den sidst skannede mappe",  // 118
    "Skan igen",  // 119
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 120
    "Skanning",  // 121
    "Skanning færdig: %s filer",  // 122
    "Skanning startet",  // 123
    "Skanner … på %s af %s CPU-kerner",  // 124
    "Søg",  // 125
    "Indstillinger",  // 126
    "Andel",  // 127
    "Vis",  // 128
    "Vis alle",  // 129
    "Vis logbog",  // 130
    "Størrelse",  // 131
    "Størrelser viser den plads, der faktisk optages på disken.",  // 132
    "Små filer",  // 133
    "Bliv på ét filsystem",  // 134
    "System",  // 135
    "Systemområder (ejet af root)",  // 136
    "Systemmapper er ikke synlige i denne sandkasse.",  // 137
    "Arkivet kunne ikke oprettes.",  // 138
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 139
    "Slettelisten er tom.",  // 140
    "Elementet kunne ikke flyttes",  // 141
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 142
    "Skanningen kender endnu ikke det nye arkiv",  // 143
    "Selve den skannede mappe",  // 144
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 145
    "Papirkurven indeholder allerede for mange filer med det navn",  // 146
    "Tema",  // 147
    "Det kan tage et stykke tid for store mapper.",  // 148
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 149
    "Træ",  // 150
    "Type",  // 151
    "Skriv for at søge",  // 152
    "Et niveau op",  // 153
    "Et niveau op (Alt+↑)",  // 154
    "Video",  // 155
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 156
    "Zoom ind",  // 157
    "nyere",  // 158
    "ældre",  // 159
    "s",  // 160
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 161
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 162
    "📦 Komprimér mappe (tar.gz)",  // 163
    "🗑 Markér til sletning",  // 164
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
    "Eine Gruppe, kein einzelnes Element",  // 18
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
    "Pfad kopieren",  // 39
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 40
    "Harte Links nur einmal zählen",  // 41
    "Erstellt",  // 42
    "Dunkel",  // 43
    "Entf Zum Löschen vormerken",  // 44
    "Entf Aus der Löschliste entfernen",  // 45
    "Löschen",  // 46
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 47
    "Fehler beim Löschen",  // 48
    "Löschliste",  // 49
    "Löschliste – größte zuerst",  // 50
    "Löschliste: %s · %s",  // 51
    "Endgültig löschen",  // 52
    "Gelöscht",  // 53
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
    "%s in den Papierkorb verschoben – Speicherplatz freigegeben.",  // 91
    "Name",  // 92
    "Name ist kein gültiges UTF-8",  // 93
    "Nächster",  // 94
    "Kein Zugriff",  // 95
    "Kein Zugriff – Größe unbekannt",  // 96
    "Keine Treffer",  // 97
    "Keine Treffer in den ersten %s Elementen",  // 98
    "Keine Probleme.",  // 99
    "Keine echten Probleme.",  // 100
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 101
    "Hier gibt es nichts anzuzeigen.",  // 102
    "Öffnen",  // 103
    "Aktuellen Ordner im Dateimanager öffnen",  // 104
    "Im Dateimanager öffnen",  // 105
    "Sonstiges",  // 106
    "Private Daten anderer Apps",  // 107
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 108
    "Komprimieren fehlgeschlagen",  // 109
    "Zugriff verweigert",  // 110
    "Geschützt",  // 111
    "Geschützter Systemort",  // 112
    "Schnellauswahl",  // 113
    "Lesefehler (kein Zugriff)",  // 114
    "Lesefehler (Einhängepunkt übersprungen)",  // 115
    "Schreibgeschützter Ort",  // 116
    "Aus der Löschliste entfernen",  // 117
    "Zuletzt gescannten Ordner erneut öffnen",  // 118
    "Neu scannen",  // 119
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 120
    "Scannen",  // 121
    "Scan abgeschlossen: %s Dateien",  // 122
    "Scan gestartet",  // 123
    "Scannen … auf %s von %s CPU-Kernen",  // 124
    "Suche",  // 125
    "Einstellungen",  // 126
    "Anteil",  // 127
    "Anzeigen",  // 128
    "Alle anzeigen",  // 129
    "Protokoll anzeigen",  // 130
    "Größe",  // 131
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 132
    "Kleine Dateien",  // 133
    "Im selben Dateisystem bleiben",  // 134
    "System",  // 135
    "Systembereiche (gehören root)",  // 136
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 137
    "Das Archiv konnte nicht erstellt werden.",  // 138
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 139
    "Die Löschliste ist leer.",  // 140
    "Das Element konnte nicht verschoben werden",  // 141
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 142
    "Der Scan kennt das neue Archiv noch nicht",  // 143
    "Der gescannte Ordner selbst",  // 144
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 145
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 146
    "Design",  // 147
    "Bei großen Ordnern kann das eine Weile dauern.",  // 148
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 149
    "Baum",  // 150
    "Typ",  // 151
    "Tippen zum Suchen",  // 152
    "Eine Ebene nach oben",  // 153
    "Eine Ebene nach oben (Alt+↑)",  // 154
    "Video",  // 155
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 156
    "Hineinzoomen",  // 157
    "neuer",  // 158
    "älter",  // 159
    "s",  // 160
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 161
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 162
    "📦 Ordner komprimieren (tar.gz)",  // 163
    "🗑 Zum Löschen vormerken",  // 164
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
    "Ομάδα, όχι μεμονωμένο στοιχείο",  // 18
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
    "Αντιγραφή διαδρομής",  // 39
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 40
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 41
    "Δημιουργία",  // 42
    "Σκοτεινό",  // 43
    "Del Σήμανση για διαγραφή",  // 44
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 45
    "Διαγραφή",  // 46
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 47
    "Σφάλμα διαγραφής",  // 48
    "Λίστα διαγραφής",  // 49
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 50
    "Λίστα διαγραφής: %s · %s",  // 51
    "Οριστική διαγραφή",  // 52
    "Διαγράφηκε",  // 53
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
    "Μετακινήθηκαν %s στα απορρίμματα — ο χώρος ελευθερώθηκε.",  // 91
    "Όνομα",  // 92
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 93
    "Επόμενο",  // 94
    "Χωρίς πρόσβαση",  // 95
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 96
    "Κανένα αποτέλεσμα",  // 97
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 98
    "Κανένα πρόβλημα.",  // 99
    "Κανένα πραγματικό πρόβλημα.",  // 100
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 101
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 102
    "Άνοιγμα",  // 103
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 104
    "Άνοιγμα στη διαχείριση αρχείων",  // 105
    "Άλλα",  // 106
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 107
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 108
    "Η συμπίεση απέτυχε",  // 109
    "Δεν επιτρέπεται η πρόσβαση",  // 110
    "Προστατευμένο",  // 111
    "Προστατευμένη θέση συστήματος",  // 112
    "Γρήγορη επιλογή",  // 113
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 114
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 115
    "Θέση μόνο για ανάγνωση",  // 116
    "Αφαίρεση από τη λίστα διαγραφής",  // 117
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 118
    "Επανασάρωση",  // 119
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 120
    "Σάρωση",  // 121
    "Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 122
    "Η σάρωση ξεκίνησε",  // 123
    "Σάρωση… σε %s από %s πυρήνες CPU",  // 124
    "Αναζήτηση",  // 125
    "Ρυθμίσεις",  // 126
    "Μερίδιο",  // 127
    "Εμφάνιση",  // 128
    "Εμφάνιση όλων",  // 129
    "Εμφάνιση καταγραφής",  // 130
    "Μέγεθος",  // 131
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 132
    "Μικρά αρχεία",  // 133
    "Παραμονή σε ένα σύστημα αρχείων",  // 134
    "Σύστημα",  // 135
    "Περιοχές συστήματος (ανήκουν στον root)",  // 136
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 137
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 138
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 139
    "Η λίστα διαγραφής είναι κενή.",  // 140
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 141
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 142
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 143
    "Ο ίδιος ο φάκελος της σάρωσης",  // 144
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 145
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 146
    "Θέμα",  // 147
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 148
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 149
    "Δέντρο",  // 150
    "Τύπος",  // 151
    "Πληκτρολογήστε για αναζήτηση",  // 152
    "Ένα επίπεδο πάνω",  // 153
    "Ένα επίπεδο πάνω (Alt+↑)",  // 154
    "Βίντεο",  // 155
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 156
    "Μεγέθυνση",  // 157
    "νεότερα",  // 158
    "παλαιότερα",  // 159
    "δ",  // 160
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 161
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 162
    "📦 Συμπίεση φακέλου (tar.gz)",  // 163
    "🗑 Σήμανση για διαγραφή",  // 164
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
    "Un grupo, no un solo elemento",  // 18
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
    "Copiar ruta",  // 39
    "No se pudo escribir el registro de la papelera",  // 40
    "Contar los enlaces duros una sola vez",  // 41
    "Creado",  // 42
    "Oscuro",  // 43
    "Supr Marcar para eliminar",  // 44
    "Supr Quitar de la lista de eliminación",  // 45
    "Eliminar",  // 46
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 47
    "Error al eliminar",  // 48
    "Lista de eliminación",  // 49
    "Lista de eliminación – los más grandes primero",  // 50
    "Lista de eliminación: %s · %s",  // 51
    "Eliminar permanentemente",  // 52
    "Eliminado",  // 53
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
    "%s movidos a la papelera — espacio liberado.",  // 91
    "Nombre",  // 92
    "El nombre no es UTF-8 válido",  // 93
    "Siguiente",  // 94
    "Sin acceso",  // 95
    "Sin acceso – tamaño desconocido",  // 96
    "Sin coincidencias",  // 97
    "Sin coincidencias en los primeros %s elementos",  // 98
    "Sin problemas.",  // 99
    "Sin problemas reales.",  // 100
    "No hay ninguna papelera disponible para esta ubicación",  // 101
    "No hay nada que mostrar aquí.",  // 102
    "Abrir",  // 103
    "Abrir la carpeta actual en el gestor de archivos",  // 104
    "Abrir en el gestor de archivos",  // 105
    "Otros",  // 106
    "Datos privados de otras aplicaciones",  // 107
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 108
    "Falló la compresión",  // 109
    "Permiso denegado",  // 110
    "Protegido",  // 111
    "Ubicación protegida del sistema",  // 112
    "Selección rápida",  // 113
    "Error de lectura (sin acceso)",  // 114
    "Error de lectura (montaje omitido)",  // 115
    "Ubicación de solo lectura",  // 116
    "Quitar de la lista de eliminación",  // 117
    "Volver a abrir la última carpeta analizada",  // 118
    "Volver a analizar",  // 119
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 120
    "Análisis",  // 121
    "Análisis completado: %s archivos",  // 122
    "Análisis iniciado",  // 123
    "Analizando… en %s de %s núcleos de CPU",  // 124
    "Buscar",  // 125
    "Configuración",  // 126
    "Proporción",  // 127
    "Mostrar",  // 128
    "Mostrar todo",  // 129
    "Mostrar registro",  // 130
    "Tamaño",  // 131
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 132
    "Archivos pequeños",  // 133
    "Permanecer en un solo sistema de archivos",  // 134
    "Sistema",  // 135
    "Áreas del sistema (propiedad de root)",  // 136
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 137
    "No se pudo crear el archivo comprimido.",  // 138
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 139
    "La lista de eliminación está vacía.",  // 140
    "No se pudo mover el elemento",  // 141
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 142
    "El análisis aún no conoce el nuevo archivo comprimido",  // 143
    "La propia carpeta analizada",  // 144
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 145
    "La papelera ya contiene demasiados archivos con ese nombre",  // 146
    "Tema",  // 147
    "Esto puede tardar un poco en carpetas grandes.",  // 148
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 149
    "Árbol",  // 150
    "Tipo",  // 151
    "Escriba para buscar",  // 152
    "Subir un nivel",  // 153
    "Subir un nivel (Alt+↑)",  // 154
    "Vídeo",  // 155
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 156
    "Acercar",  // 157
    "más reciente",  // 158
    "más antiguo",  // 159
    "s",  // 160
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 161
    "«%s» está protegido y no se puede mover a la papelera.",  // 162
    "📦 Comprimir carpeta (tar.gz)",  // 163
    "🗑 Marcar para eliminar",  // 164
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
    "Ryhmä, ei yksittäinen kohde",  // 18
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
    "Kopioi polku",  // 39
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 40
    "Laske kovat linkit vain kerran",  // 41
    "Luotu",  // 42
    "Tumma",  // 43
    "Del Merkitse poistettavaksi",  // 44
    "Del Poista poistolistalta",  // 45
    "Poista",  // 46
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 47
    "Poistovirhe",  // 48
    "Poistolista",  // 49
    "Poistolista – suurimmat ensin",  // 50
    "Poistolista: %s · %s",  // 51
    "Poista pysyvästi",  // 52
    "Poistettu",  // 53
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
    "%s siirretty roskakoriin — tilaa vapautettu.",  // 91
    "Nimi",  // 92
    "Nimi ei ole kelvollista UTF-8:aa",  // 93
    "Seuraava",  // 94
    "Ei käyttöoikeutta",  // 95
    "Ei käyttöoikeutta – koko tuntematon",  // 96
    "Ei osumia",  // 97
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 98
    "Ei ongelmia.",  // 99
    "Ei todellisia ongelmia.",  // 100
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 101
    "Täällä ei ole mitään näytettävää.",  // 102
    "Avaa",  // 103
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 104
    "Avaa tiedostonhallinnassa",  // 105
    "Muut",  // 106
    "Muiden sovellusten yksityiset tiedot",  // 107
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 108
    "Pakkaus epäonnistui",  // 109
    "Käyttö estetty",  // 110
    "Suojattu",  // 111
    "Suojattu järjestelmäsijainti",  // 112
    "Pikavalinta",  // 113
    "Lukuvirhe (ei käyttöoikeutta)",  // 114
    "Lukuvirhe (ohitettu liitos)",  // 115
    "Vain luku -sijainti",  // 116
    "Poista poistolistalta",  // 117
    "Avaa viimeksi skannattu kansio uudelleen",  // 118
    "Skannaa uudelleen",  // 119
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 120
    "Skannaus",  // 121
    "Skannaus valmis: %s tiedostoa",  // 122
    "Skannaus aloitettu",  // 123
    "Skannataan … %s/%s suoritinytimellä",  // 124
    "Haku",  // 125
    "Asetukset",  // 126
    "Osuus",  // 127
    "Näytä",  // 128
    "Näytä kaikki",  // 129
    "Näytä loki",  // 130
    "Koko",  // 131
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 132
    "Pienet tiedostot",  // 133
    "Pysy yhdessä tiedostojärjestelmässä",  // 134
    "Järjestelmä",  // 135
    "Järjestelmäalueet (omistaja root)",  // 136
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 137
    "Arkistoa ei voitu luoda.",  // 138
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 139
    "Poistolista on tyhjä.",  // 140
    "Kohdetta ei voitu siirtää",  // 141
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 142
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 143
    "Skannattu kansio itse",  // 144
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 145
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 146
    "Teema",  // 147
    "Suurilla kansioilla tämä voi kestää hetken.",  // 148
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 149
    "Puu",  // 150
    "Tyyppi",  // 151
    "Kirjoita hakeaksesi",  // 152
    "Tasoa ylemmäs",  // 153
    "Tasoa ylemmäs (Alt+↑)",  // 154
    "Video",  // 155
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 156
    "Lähennä",  // 157
    "uudempi",  // 158
    "vanhempi",  // 159
    "s",  // 160
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 161
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 162
    "📦 Pakkaa kansio (tar.gz)",  // 163
    "🗑 Merkitse poistettavaksi",  // 164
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
    "Un groupe, pas un élément seul",  // 18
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
    "Copier le chemin",  // 39
    "Impossible d’écrire l’information de corbeille",  // 40
    "Ne compter les liens physiques qu’une fois",  // 41
    "Créé",  // 42
    "Sombre",  // 43
    "Suppr Marquer pour suppression",  // 44
    "Suppr Retirer de la liste de suppression",  // 45
    "Supprimer",  // 46
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 47
    "Erreur de suppression",  // 48
    "Liste de suppression",  // 49
    "Liste de suppression – les plus gros d’abord",  // 50
    "Liste de suppression : %s · %s",  // 51
    "Supprimer définitivement",  // 52
    "Supprimé",  // 53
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
    "%s mis à la corbeille — espace libéré.",  // 91
    "Nom",  // 92
    "Nom non valide en UTF-8",  // 93
    "Suivant",  // 94
    "Accès refusé",  // 95
    "Accès refusé – taille inconnue",  // 96
    "Aucun résultat",  // 97
    "Aucun résultat dans les %s premiers éléments",  // 98
    "Aucun problème.",  // 99
    "Aucun vrai problème.",  // 100
    "Aucune corbeille n’est disponible pour cet emplacement",  // 101
    "Rien à afficher ici.",  // 102
    "Ouvrir",  // 103
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 104
    "Ouvrir dans le gestionnaire de fichiers",  // 105
    "Autre",  // 106
    "Données privées d’autres applications",  // 107
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 108
    "Échec de la compression",  // 109
    "Permission refusée",  // 110
    "Protégé",  // 111
    "Emplacement système protégé",  // 112
    "Choix rapide",  // 113
    "Erreur de lecture (accès refusé)",  // 114
    "Erreur de lecture (montage ignoré)",  // 115
    "Emplacement en lecture seule",  // 116
    "Retirer de la liste de suppression",  // 117
    "Rouvrir le dernier dossier analysé",  // 118
    "Réanalyser",  // 119
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 120
    "Analyse",  // 121
    "Analyse terminée : %s fichiers",  // 122
    "Analyse démarrée",  // 123
    "Analyse en cours… sur %s des %s cœurs du processeur",  // 124
    "Rechercher",  // 125
    "Paramètres",  // 126
    "Part",  // 127
    "Afficher",  // 128
    "Tout afficher",  // 129
    "Afficher le journal",  // 130
    "Taille",  // 131
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 132
    "Petits fichiers",  // 133
    "Rester sur un seul système de fichiers",  // 134
    "Système",  // 135
    "Zones système (appartenant à root)",  // 136
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 137
    "L’archive n’a pas pu être créée.",  // 138
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 139
    "La liste de suppression est vide.",  // 140
    "L’élément n’a pas pu être déplacé",  // 141
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 142
    "L’analyse ne connaît pas encore la nouvelle archive",  // 143
    "Le dossier analysé lui-même",  // 144
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 145
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 146
    "Thème",  // 147
    "Cela peut prendre un moment pour les gros dossiers.",  // 148
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 149
    "Arbre",  // 150
    "Type",  // 151
    "Tapez pour rechercher",  // 152
    "Remonter d’un niveau",  // 153
    "Remonter d’un niveau (Alt+↑)",  // 154
    "Vidéo",  // 155
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 156
    "Zoomer",  // 157
    "plus récent",  // 158
    "plus ancien",  // 159
    "s",  // 160
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 161
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 162
    "📦 Compresser le dossier (tar.gz)",  // 163
    "🗑 Marquer pour suppression",  // 164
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
    "קבוצה, לא פריט בודד",  // 18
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
    "העתקת נתיב",  // 39
    "לא ניתן לכתוב את רשומת האשפה",  // 40
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 41
    "נוצר",  // 42
    "כהה",  // 43
    "Del סימון למחיקה",  // 44
    "Del הסרה מרשימת המחיקה",  // 45
    "מחיקה",  // 46
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 47
    "שגיאת מחיקה",  // 48
    "רשימת מחיקה",  // 49
    "רשימת מחיקה – הגדולים תחילה",  // 50
    "רשימת מחיקה: %s · %s",  // 51
    "מחיקה לצמיתות",  // 52
    "נמחק",  // 53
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
    "%s הועבר לאשפה — המקום התפנה.",  // 91
    "שם",  // 92
    "השם אינו בקידוד UTF-8 תקין",  // 93
    "הבא",  // 94
    "אין גישה",  // 95
    "אין גישה – הגודל אינו ידוע",  // 96
    "אין התאמות",  // 97
    "אין התאמות ב־%s הפריטים הראשונים",  // 98
    "אין בעיות.",  // 99
    "אין בעיות של ממש.",  // 100
    "אין אשפה זמינה עבור מיקום זה",  // 101
    "אין כאן מה להציג.",  // 102
    "פתיחה",  // 103
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 104
    "פתיחה במנהל הקבצים",  // 105
    "אחר",  // 106
    "נתונים פרטיים של יישומים אחרים",  // 107
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 108
    "הדחיסה נכשלה",  // 109
    "ההרשאה נדחתה",  // 110
    "מוגן",  // 111
    "מיקום מערכת מוגן",  // 112
    "בחירה מהירה",  // 113
    "שגיאת קריאה (אין גישה)",  // 114
    "שגיאת קריאה (עיגון שדולג)",  // 115
    "מיקום לקריאה בלבד",  // 116
    "הסרה מרשימת המחיקה",  // 117
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 118
    "סריקה מחדש",  // 119
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 120
    "סריקה",  // 121
    "הסריקה הושלמה, קבצים: %s",  // 122
    "הסריקה החלה",  // 123
    "סורק … על %s מתוך %s ליבות מעבד",  // 124
    "חיפוש",  // 125
    "הגדרות",  // 126
    "חלק",  // 127
    "הצגה",  // 128
    "הצגת הכול",  // 129
    "הצגת היומן",  // 130
    "גודל",  // 131
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 132
    "קבצים קטנים",  // 133
    "להישאר במערכת קבצים אחת",  // 134
    "מערכת",  // 135
    "אזורי מערכת (בבעלות root)",  // 136
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 137
    "לא ניתן היה ליצור את הארכיון.",  // 138
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 139
    "רשימת המחיקה ריקה.",  // 140
    "לא ניתן היה להעביר את הפריט",  // 141
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 142
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 143
    "התיקייה הנסרקת עצמה",  // 144
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 145
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 146
    "ערכת נושא",  // 147
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 148
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 149
    "עץ",  // 150
    "סוג",  // 151
    "יש להקליד לחיפוש",  // 152
    "רמה אחת למעלה",  // 153
    "רמה אחת למעלה (Alt+↑)",  // 154
    "וידאו",  // 155
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 156
    "התקרבות",  // 157
    "חדש יותר",  // 158
    "ישן יותר",  // 159
    "שנ׳",  // 160
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 161
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 162
    "📦 דחיסת התיקייה (tar.gz)",  // 163
    "🗑 סימון למחיקה",  // 164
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
    "Csoport, nem egyetlen elem",  // 18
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
    "Útvonal másolása",  // 39
    "Nem sikerült írni a Kuka-bejegyzést",  // 40
    "Kemény hivatkozások számolása csak egyszer",  // 41
    "Létrehozva",  // 42
    "Sötét",  // 43
    "Del Megjelölés törlésre",  // 44
    "Del Eltávolítás a törlési listáról",  // 45
    "Törlés",  // 46
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 47
    "Törlési hiba",  // 48
    "Törlési lista",  // 49
    "Törlési lista – a legnagyobbak elöl",  // 50
    "Törlési lista: %s · %s",  // 51
    "Végleges törlés",  // 52
    "Törölve",  // 53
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
    "%s áthelyezve a Kukába — hely felszabadítva.",  // 91
    "Név",  // 92
    "A név nem érvényes UTF-8",  // 93
    "Következő",  // 94
    "Nincs hozzáférés",  // 95
    "Nincs hozzáférés – a méret ismeretlen",  // 96
    "Nincs találat",  // 97
    "Nincs találat az első %s elem között",  // 98
    "Nincs probléma.",  // 99
    "Nincs valódi probléma.",  // 100
    "Ehhez a helyhez nem érhető el Kuka",  // 101
    "Itt nincs mit megjeleníteni.",  // 102
    "Megnyitás",  // 103
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 104
    "Megnyitás a fájlkezelőben",  // 105
    "Egyéb",  // 106
    "Más alkalmazások személyes adatai",  // 107
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 108
    "A tömörítés sikertelen",  // 109
    "Hozzáférés megtagadva",  // 110
    "Védett",  // 111
    "Védett rendszerhely",  // 112
    "Gyors választás",  // 113
    "Olvasási hiba (nincs hozzáférés)",  // 114
    "Olvasási hiba (kihagyott csatolás)",  // 115
    "Csak olvasható hely",  // 116
    "Eltávolítás a törlési listáról",  // 117
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 118
    "Újravizsgálás",  // 119
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 120
    "Vizsgálat",  // 121
    "A vizsgálat kész: %s fájl",  // 122
    "A vizsgálat elindult",  // 123
    "Vizsgálat… %s / %s processzormagon",  // 124
    "Keresés",  // 125
    "Beállítások",  // 126
    "Arány",  // 127
    "Megjelenítés",  // 128
    "Összes megjelenítése",  // 129
    "Napló megjelenítése",  // 130
    "Méret",  // 131
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 132
    "Kis fájlok",  // 133
    "Maradás egy fájlrendszeren",  // 134
    "Rendszer",  // 135
    "Rendszerterületek (a root tulajdonában)",  // 136
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 137
    "Az archívumot nem sikerült létrehozni.",  // 138
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 139
    "A törlési lista üres.",  // 140
    "Az elemet nem sikerült áthelyezni",  // 141
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 142
    "A vizsgálat még nem tud az új archívumról",  // 143
    "Maga a vizsgált mappa",  // 144
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 145
    "A Kukában már túl sok ilyen nevű fájl van",  // 146
    "Téma",  // 147
    "Nagy mappáknál ez eltarthat egy ideig.",  // 148
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 149
    "Fa",  // 150
    "Típus",  // 151
    "Gépeljen a kereséshez",  // 152
    "Egy szinttel feljebb",  // 153
    "Egy szinttel feljebb (Alt+↑)",  // 154
    "Videó",  // 155
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 156
    "Nagyítás",  // 157
    "újabb",  // 158
    "régebbi",  // 159
    "mp",  // 160
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 161
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 162
    "📦 Mappa tömörítése (tar.gz)",  // 163
    "🗑 Megjelölés törlésre",  // 164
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
    "Un gruppo, non un singolo elemento",  // 18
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
    "Copia percorso",  // 39
    "Impossibile scrivere le informazioni del cestino",  // 40
    "Conta i collegamenti fisici una sola volta",  // 41
    "Creato",  // 42
    "Scuro",  // 43
    "Canc Segna per l'eliminazione",  // 44
    "Canc Rimuovi dall'elenco di eliminazione",  // 45
    "Elimina",  // 46
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 47
    "Errore di eliminazione",  // 48
    "Elenco di eliminazione",  // 49
    "Elenco di eliminazione – prima i più grandi",  // 50
    "Elenco di eliminazione: %s · %s",  // 51
    "Elimina definitivamente",  // 52
    "Eliminato",  // 53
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
    "%s spostati nel cestino — spazio liberato.",  // 91
    "Nome",  // 92
    "Il nome non è UTF-8 valido",  // 93
    "Successivo",  // 94
    "Nessun accesso",  // 95
    "Nessun accesso – dimensione sconosciuta",  // 96
    "Nessun risultato",  // 97
    "Nessuna corrispondenza nei primi %s elementi",  // 98
    "Nessun problema.",  // 99
    "Nessun problema reale.",  // 100
    "Nessun cestino disponibile per questa posizione",  // 101
    "Niente da mostrare qui.",  // 102
    "Apri",  // 103
    "Apri la cartella corrente nel gestore di file",  // 104
    "Apri nel gestore di file",  // 105
    "Altro",  // 106
    "Dati privati di altre app",  // 107
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 108
    "Compressione non riuscita",  // 109
    "Permesso negato",  // 110
    "Protetto",  // 111
    "Posizione di sistema protetta",  // 112
    "Scelta rapida",  // 113
    "Errore di lettura (nessun accesso)",  // 114
    "Errore di lettura (mount saltato)",  // 115
    "Posizione di sola lettura",  // 116
    "Rimuovi dall'elenco di eliminazione",  // 117
    "Riapri l'ultima cartella analizzata",  // 118
    "Rianalizza",  // 119
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 120
    "Analisi",  // 121
    "Analisi completata: %s file",  // 122
    "Analisi avviata",  // 123
    "Analisi in corso… su %s di %s core della CPU",  // 124
    "Cerca",  // 125
    "Impostazioni",  // 126
    "Quota",  // 127
    "Mostra",  // 128
    "Mostra tutto",  // 129
    "Mostra registro",  // 130
    "Dimensione",  // 131
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 132
    "File piccoli",  // 133
    "Resta su un solo file system",  // 134
    "Sistema",  // 135
    "Aree di sistema (di proprietà di root)",  // 136
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 137
    "Impossibile creare l'archivio.",  // 138
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 139
    "L'elenco di eliminazione è vuoto.",  // 140
    "Impossibile spostare l'elemento",  // 141
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 142
    "L'analisi non conosce ancora il nuovo archivio",  // 143
    "La cartella analizzata stessa",  // 144
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 145
    "Il cestino contiene già troppi file con quel nome",  // 146
    "Tema",  // 147
    "Per cartelle grandi può richiedere un po' di tempo.",  // 148
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 149
    "Albero",  // 150
    "Tipo",  // 151
    "Digita per cercare",  // 152
    "Su di un livello",  // 153
    "Su di un livello (Alt+↑)",  // 154
    "Video",  // 155
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 156
    "Ingrandisci",  // 157
    "più recente",  // 158
    "più vecchio",  // 159
    "s",  // 160
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 161
    "«%s» è protetto e non può essere spostato nel cestino.",  // 162
    "📦 Comprimi cartella (tar.gz)",  // 163
    "🗑 Segna per l'eliminazione",  // 164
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
    "単一の項目ではなくグループ",  // 18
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
    "パスをコピー",  // 39
    "ゴミ箱の情報を書き込めませんでした",  // 40
    "ハードリンクは 1 回だけ数える",  // 41
    "作成日時",  // 42
    "ダーク",  // 43
    "Del 削除対象に追加",  // 44
    "Del 削除リストから外す",  // 45
    "削除",  // 46
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 47
    "削除エラー",  // 48
    "削除リスト",  // 49
    "削除リスト – 大きい順",  // 50
    "削除リスト: %s · %s",  // 51
    "完全に削除",  // 52
    "削除済み",  // 53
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
    "%s をゴミ箱に移動しました — 空き容量が増えました。",  // 91
    "名前",  // 92
    "名前が有効な UTF-8 ではありません",  // 93
    "次へ",  // 94
    "アクセス権なし",  // 95
    "アクセス権なし – サイズ不明",  // 96
    "一致なし",  // 97
    "最初の %s 項目に一致なし",  // 98
    "問題はありません。",  // 99
    "実際の問題はありません。",  // 100
    "この場所で使えるゴミ箱がありません",  // 101
    "ここに表示するものはありません。",  // 102
    "開く",  // 103
    "現在のフォルダーをファイルマネージャーで開く",  // 104
    "ファイルマネージャーで開く",  // 105
    "その他",  // 106
    "他のアプリの非公開データ",  // 107
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 108
    "圧縮に失敗しました",  // 109
    "アクセスが拒否されました",  // 110
    "保護",  // 111
    "保護されたシステムの場所",  // 112
    "クイック選択",  // 113
    "読み取りエラー (アクセス権なし)",  // 114
    "読み取りエラー (マウントをスキップ)",  // 115
    "読み取り専用の場所",  // 116
    "削除リストから外す",  // 117
    "前回スキャンしたフォルダーを再度開く",  // 118
    "再スキャン",  // 119
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 120
    "スキャン",  // 121
    "スキャン完了: %s 個のファイル",  // 122
    "スキャンを開始しました",  // 123
    "スキャン中… %s / %s 個の CPU コアを使用",  // 124
    "検索",  // 125
    "設定",  // 126
    "割合",  // 127
    "表示",  // 128
    "すべて表示",  // 129
    "ログを表示",  // 130
    "サイズ",  // 131
    "サイズはディスク上で実際に占有している容量です。",  // 132
    "小さなファイル",  // 133
    "1 つのファイルシステム内に留める",  // 134
    "システム",  // 135
    "システム領域 (root 所有)",  // 136
    "このサンドボックスではシステムフォルダーは表示されません。",  // 137
    "アーカイブを作成できませんでした。",  // 138
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 139
    "削除リストは空です。",  // 140
    "項目を移動できませんでした",  // 141
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 142
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 143
    "スキャンしたフォルダー自体",  // 144
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 145
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 146
    "テーマ",  // 147
    "大きなフォルダーでは時間がかかる場合があります。",  // 148
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 149
    "ツリー",  // 150
    "種類",  // 151
    "入力して検索",  // 152
    "1 つ上の階層へ",  // 153
    "1 つ上の階層へ (Alt+↑)",  // 154
    "ビデオ",  // 155
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 156
    "ズームイン",  // 157
    "新しい",  // 158
    "古い",  // 159
    "秒",  // 160
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 161
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 162
    "📦 フォルダーを圧縮 (tar.gz)",  // 163
    "🗑 削除対象に追加",  // 164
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
    "단일 항목이 아닌 그룹",  // 18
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
    "경로 복사",  // 39
    "휴지통 기록을 쓸 수 없습니다",  // 40
    "하드 링크는 한 번만 세기",  // 41
    "만든 날짜",  // 42
    "어둡게",  // 43
    "Del 삭제 대상으로 표시",  // 44
    "Del 삭제 목록에서 제거",  // 45
    "삭제",  // 46
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 47
    "삭제 오류",  // 48
    "삭제 목록",  // 49
    "삭제 목록 – 큰 항목부터",  // 50
    "삭제 목록: %s · %s",  // 51
    "영구 삭제",  // 52
    "삭제됨",  // 53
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
    "%s을(를) 휴지통으로 옮겼습니다 — 공간이 확보되었습니다.",  // 91
    "이름",  // 92
    "이름이 올바른 UTF-8이 아님",  // 93
    "다음",  // 94
    "접근 권한 없음",  // 95
    "접근 권한 없음 – 크기 알 수 없음",  // 96
    "일치 항목 없음",  // 97
    "처음 %s개 항목에 일치 항목 없음",  // 98
    "문제가 없습니다.",  // 99
    "실제 문제는 없습니다.",  // 100
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 101
    "여기에 표시할 항목이 없습니다.",  // 102
    "열기",  // 103
    "현재 폴더를 파일 관리자에서 열기",  // 104
    "파일 관리자에서 열기",  // 105
    "기타",  // 106
    "다른 앱의 개인 데이터",  // 107
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 108
    "압축 실패",  // 109
    "권한이 거부되었습니다",  // 110
    "보호됨",  // 111
    "보호된 시스템 위치",  // 112
    "빠른 선택",  // 113
    "읽기 오류 (접근 권한 없음)",  // 114
    "읽기 오류 (마운트 건너뜀)",  // 115
    "읽기 전용 위치",  // 116
    "삭제 목록에서 제거",  // 117
    "마지막으로 검사한 폴더 다시 열기",  // 118
    "다시 검사",  // 119
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 120
    "검사",  // 121
    "검사 완료: 파일 %s개",  // 122
    "검사 시작됨",  // 123
    "검사 중… CPU 코어 %s/%s개 사용",  // 124
    "검색",  // 125
    "설정",  // 126
    "비율",  // 127
    "보기",  // 128
    "모두 보기",  // 129
    "로그 보기",  // 130
    "크기",  // 131
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 132
    "작은 파일",  // 133
    "한 파일 시스템 안에서만 검사",  // 134
    "시스템",  // 135
    "시스템 영역 (root 소유)",  // 136
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 137
    "압축 파일을 만들 수 없습니다.",  // 138
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 139
    "삭제 목록이 비어 있습니다.",  // 140
    "항목을 옮길 수 없습니다",  // 141
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 142
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 143
    "검사한 폴더 자체",  // 144
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 145
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 146
    "테마",  // 147
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 148
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 149
    "트리",  // 150
    "형식",  // 151
    "입력하여 검색",  // 152
    "한 단계 위로",  // 153
    "한 단계 위로 (Alt+↑)",  // 154
    "비디오",  // 155
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 156
    "확대",  // 157
    "최근",  // 158
    "오래됨",  // 159
    "초",  // 160
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 161
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 162
    "📦 폴더 압축 (tar.gz)",  // 163
    "🗑 삭제 대상으로 표시",  // 164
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
    "Een groep, geen afzonderlijk item",  // 18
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
    "Pad kopiëren",  // 39
    "Kon de prullenbakgegevens niet schrijven",  // 40
    "Harde koppelingen slechts één keer tellen",  // 41
    "Aangemaakt",  // 42
    "Donker",  // 43
    "Del Markeren voor verwijdering",  // 44
    "Del Van de verwijderlijst halen",  // 45
    "Verwijderen",  // 46
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 47
    "Fout bij verwijderen",  // 48
    "Verwijderlijst",  // 49
    "Verwijderlijst – grootste eerst",  // 50
    "Verwijderlijst: %s · %s",  // 51
    "Definitief verwijderen",  // 52
    "Verwijderd",  // 53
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
    "%s naar de prullenbak verplaatst — ruimte vrijgemaakt.",  // 91
    "Naam",  // 92
    "Naam is geen geldige UTF-8",  // 93
    "Volgende",  // 94
    "Geen toegang",  // 95
    "Geen toegang – grootte onbekend",  // 96
    "Geen resultaten",  // 97
    "Geen resultaten in de eerste %s items",  // 98
    "Geen problemen.",  // 99
    "Geen echte problemen.",  // 100
    "Voor deze locatie is geen prullenbak beschikbaar",  // 101
    "Hier is niets te tonen.",  // 102
    "Openen",  // 103
    "Huidige map openen in bestandsbeheerder",  // 104
    "Openen in bestandsbeheerder",  // 105
    "Overig",  // 106
    "Privégegevens van andere apps",  // 107
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 108
    "Comprimeren mislukt",  // 109
    "Toegang geweigerd",  // 110
    "Beschermd",  // 111
    "Beschermde systeemlocatie",  // 112
    "Snelkeuze",  // 113
    "Leesfout (geen toegang)",  // 114
    "Leesfout (koppeling overgeslagen)",  // 115
    "Alleen-lezenlocatie",  // 116
    "Van de verwijderlijst halen",  // 117
    "De laatst gescande map opnieuw openen",  // 118
    "Opnieuw scannen",  // 119
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 120
    "Scannen",  // 121
    "Scan voltooid: %s bestanden",  // 122
    "Scan gestart",  // 123
    "Bezig met scannen … op %s van %s CPU-kernen",  // 124
    "Zoeken",  // 125
    "Instellingen",  // 126
    "Aandeel",  // 127
    "Tonen",  // 128
    "Alles tonen",  // 129
    "Logboek tonen",  // 130
    "Grootte",  // 131
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 132
    "Kleine bestanden",  // 133
    "Op één bestandssysteem blijven",  // 134
    "Systeem",  // 135
    "Systeemgebieden (eigendom van root)",  // 136
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 137
    "Het archief kon niet worden aangemaakt.",  // 138
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 139
    "De verwijderlijst is leeg.",  // 140
    "Het item kon niet worden verplaatst",  // 141
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 142
    "De scan weet nog niets van het nieuwe archief",  // 143
    "De gescande map zelf",  // 144
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 145
    "De prullenbak bevat al te veel bestanden met die naam",  // 146
    "Thema",  // 147
    "Bij grote mappen kan dit even duren.",  // 148
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 149
    "Boom",  // 150
    "Soort",  // 151
    "Typ om te zoeken",  // 152
    "Eén niveau omhoog",  // 153
    "Eén niveau omhoog (Alt+↑)",  // 154
    "Video",  // 155
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 156
    "Inzoomen",  // 157
    "nieuwer",  // 158
    "ouder",  // 159
    "s",  // 160
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 161
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 162
    "📦 Map comprimeren (tar.gz)",  // 163
    "🗑 Markeren voor verwijdering",  // 164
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
    "Grupa, nie pojedynczy element",  // 18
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
    "Kopiuj ścieżkę",  // 39
    "Nie udało się zapisać informacji kosza",  // 40
    "Licz dowiązania twarde tylko raz",  // 41
    "Utworzono",  // 42
    "Ciemny",  // 43
    "Del Oznacz do usunięcia",  // 44
    "Del Usuń z listy do usunięcia",  // 45
    "Usuń",  // 46
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 47
    "Błąd usuwania",  // 48
    "Lista do usunięcia",  // 49
    "Lista do usunięcia – od największych",  // 50
    "Lista do usunięcia: %s · %s",  // 51
    "Usuń trwale",  // 52
    "Usunięto",  // 53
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
    "Przeniesiono do kosza %s — zwolniono miejsce.",  // 91
    "Nazwa",  // 92
    "Nazwa nie jest poprawnym UTF-8",  // 93
    "Następny",  // 94
    "Brak dostępu",  // 95
    "Brak dostępu – rozmiar nieznany",  // 96
    "Brak wyników",  // 97
    "Brak wyników wśród pierwszych %s elementów",  // 98
    "Brak problemów.",  // 99
    "Brak rzeczywistych problemów.",  // 100
    "Dla tego położenia nie jest dostępny żaden kosz",  // 101
    "Nic tu nie ma do wyświetlenia.",  // 102
    "Otwórz",  // 103
    "Otwórz bieżący katalog w menedżerze plików",  // 104
    "Otwórz w menedżerze plików",  // 105
    "Inne",  // 106
    "Prywatne dane innych programów",  // 107
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 108
    "Kompresowanie się nie powiodło",  // 109
    "Odmowa dostępu",  // 110
    "Chronione",  // 111
    "Chronione położenie systemowe",  // 112
    "Szybki wybór",  // 113
    "Błąd odczytu (brak dostępu)",  // 114
    "Błąd odczytu (pominięte montowanie)",  // 115
    "Położenie tylko do odczytu",  // 116
    "Usuń z listy do usunięcia",  // 117
    "Otwórz ponownie ostatnio skanowany katalog",  // 118
    "Skanuj ponownie",  // 119
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 120
    "Skanowanie",  // 121
    "Ukończono skanowanie. Pliki: %s",  // 122
    "Rozpoczęto skanowanie",  // 123
    "Skanowanie… na %s z %s rdzeni procesora",  // 124
    "Wyszukiwanie",  // 125
    "Ustawienia",  // 126
    "Udział",  // 127
    "Pokaż",  // 128
    "Pokaż wszystko",  // 129
    "Pokaż dziennik",  // 130
    "Rozmiar",  // 131
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 132
    "Małe pliki",  // 133
    "Pozostań w jednym systemie plików",  // 134
    "System",  // 135
    "Obszary systemowe (należące do roota)",  // 136
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 137
    "Nie udało się utworzyć archiwum.",  // 138
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 139
    "Lista do usunięcia jest pusta.",  // 140
    "Nie udało się przenieść elementu",  // 141
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 142
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 143
    "Sam skanowany katalog",  // 144
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 145
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 146
    "Motyw",  // 147
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 148
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 149
    "Drzewo",  // 150
    "Typ",  // 151
    "Wpisz, aby wyszukać",  // 152
    "W górę o poziom",  // 153
    "W górę o poziom (Alt+↑)",  // 154
    "Wideo",  // 155
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 156
    "Powiększ",  // 157
    "nowsze",  // 158
    "starsze",  // 159
    "s",  // 160
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 161
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 162
    "📦 Kompresuj katalog (tar.gz)",  // 163
    "🗑 Oznacz do usunięcia",  // 164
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
    "Um grupo, não um único item",  // 18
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
    "Copiar caminho",  // 39
    "Não foi possível escrever o registo do lixo",  // 40
    "Contar ligações físicas só uma vez",  // 41
    "Criado",  // 42
    "Escuro",  // 43
    "Del Marcar para eliminar",  // 44
    "Del Remover da lista de eliminação",  // 45
    "Eliminar",  // 46
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 47
    "Erro ao eliminar",  // 48
    "Lista de eliminação",  // 49
    "Lista de eliminação – maiores primeiro",  // 50
    "Lista de eliminação: %s · %s",  // 51
    "Eliminar permanentemente",  // 52
    "Eliminado",  // 53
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
    "%s movidos para o lixo — espaço libertado.",  // 91
    "Nome",  // 92
    "O nome não é UTF-8 válido",  // 93
    "Seguinte",  // 94
    "Sem acesso",  // 95
    "Sem acesso – tamanho desconhecido",  // 96
    "Sem correspondências",  // 97
    "Sem resultados nos primeiros %s itens",  // 98
    "Sem problemas.",  // 99
    "Sem problemas reais.",  // 100
    "Não há nenhum lixo disponível para esta localização",  // 101
    "Nada para mostrar aqui.",  // 102
    "Abrir",  // 103
    "Abrir a pasta atual no gestor de ficheiros",  // 104
    "Abrir no gestor de ficheiros",  // 105
    "Outros",  // 106
    "Dados privados de outras aplicações",  // 107
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 108
    "Falha ao comprimir",  // 109
    "Permissão negada",  // 110
    "Protegido",  // 111
    "Localização protegida do sistema",  // 112
    "Escolha rápida",  // 113
    "Erro de leitura (sem acesso)",  // 114
    "Erro de leitura (montagem ignorada)",  // 115
    "Localização só de leitura",  // 116
    "Remover da lista de eliminação",  // 117
    "Reabrir a última pasta analisada",  // 118
    "Voltar a analisar",  // 119
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 120
    "Análise",  // 121
    "Análise concluída: %s ficheiros",  // 122
    "Análise iniciada",  // 123
    "A analisar… em %s de %s núcleos de CPU",  // 124
    "Procurar",  // 125
    "Definições",  // 126
    "Quota",  // 127
    "Mostrar",  // 128
    "Mostrar tudo",  // 129
    "Mostrar registo",  // 130
    "Tamanho",  // 131
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 132
    "Ficheiros pequenos",  // 133
    "Ficar num só sistema de ficheiros",  // 134
    "Sistema",  // 135
    "Áreas do sistema (pertencentes a root)",  // 136
    "As pastas do sistema não são visíveis nesta sandbox.",  // 137
    "Não foi possível criar o arquivo.",  // 138
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 139
    "A lista de eliminação está vazia.",  // 140
    "Não foi possível mover o item",  // 141
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 142
    "A análise ainda não conhece o novo arquivo",  // 143
    "A própria pasta analisada",  // 144
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 145
    "O lixo já contém demasiados ficheiros com esse nome",  // 146
    "Tema",  // 147
    "Isto pode demorar algum tempo em pastas grandes.",  // 148
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 149
    "Árvore",  // 150
    "Tipo",  // 151
    "Escreva para procurar",  // 152
    "Subir um nível",  // 153
    "Subir um nível (Alt+↑)",  // 154
    "Vídeo",  // 155
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 156
    "Ampliar",  // 157
    "mais recente",  // 158
    "mais antigo",  // 159
    "s",  // 160
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 161
    "«%s» está protegido e não pode ser movido para o lixo.",  // 162
    "📦 Comprimir pasta (tar.gz)",  // 163
    "🗑 Marcar para eliminar",  // 164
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
    "Un grup, nu un singur element",  // 18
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
    "Copiază calea",  // 39
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 40
    "Numără legăturile fizice o singură dată",  // 41
    "Creat",  // 42
    "Întunecată",  // 43
    "Del Marchează pentru ștergere",  // 44
    "Del Elimină din lista de ștergere",  // 45
    "Șterge",  // 46
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 47
    "Eroare la ștergere",  // 48
    "Lista de ștergere",  // 49
    "Lista de ștergere – cele mai mari întâi",  // 50
    "Lista de ștergere: %s · %s",  // 51
    "Șterge definitiv",  // 52
    "Șters",  // 53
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
    "%s mutați la coșul de gunoi — spațiu eliberat.",  // 91
    "Nume",  // 92
    "Numele nu este UTF-8 valid",  // 93
    "Următorul",  // 94
    "Fără acces",  // 95
    "Fără acces – dimensiune necunoscută",  // 96
    "Nicio potrivire",  // 97
    "Nicio potrivire în primele %s elemente",  // 98
    "Nicio problemă.",  // 99
    "Nicio problemă reală.",  // 100
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 101
    "Nimic de afișat aici.",  // 102
    "Deschide",  // 103
    "Deschide dosarul curent în managerul de fișiere",  // 104
    "Deschide în managerul de fișiere",  // 105
    "Altele",  // 106
    "Date private ale altor aplicații",  // 107
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 108
    "Comprimarea a eșuat",  // 109
    "Permisiune refuzată",  // 110
    "Protejat",  // 111
    "Locație de sistem protejată",  // 112
    "Alegere rapidă",  // 113
    "Eroare de citire (fără acces)",  // 114
    "Eroare de citire (montare omisă)",  // 115
    "Locație doar în citire",  // 116
    "Elimină din lista de ștergere",  // 117
    "Redeschide ultimul dosar scanat",  // 118
    "Rescanează",  // 119
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 120
    "Scanare",  // 121
    "Scanare finalizată: %s fișiere",  // 122
    "Scanare pornită",  // 123
    "Se scanează… pe %s din %s nuclee de procesor",  // 124
    "Caută",  // 125
    "Configurări",  // 126
    "Pondere",  // 127
    "Arată",  // 128
    "Arată tot",  // 129
    "Arată jurnalul",  // 130
    "Dimensiune",  // 131
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 132
    "Fișiere mici",  // 133
    "Rămâi pe un singur sistem de fișiere",  // 134
    "Sistem",  // 135
    "Zone de sistem (deținute de root)",  // 136
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 137
    "Arhiva nu a putut fi creată.",  // 138
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 139
    "Lista de ștergere este goală.",  // 140
    "Elementul nu a putut fi mutat",  // 141
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 142
    "Scanarea nu știe încă de noua arhivă",  // 143
    "Dosarul scanat însuși",  // 144
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 145
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 146
    "Temă",  // 147
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 148
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 149
    "Arbore",  // 150
    "Tip",  // 151
    "Tastați pentru a căuta",  // 152
    "Un nivel mai sus",  // 153
    "Un nivel mai sus (Alt+↑)",  // 154
    "Video",  // 155
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 156
    "Mărește",  // 157
    "mai nou",  // 158
    "mai vechi",  // 159
    "s",  // 160
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 161
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 162
    "📦 Comprimă dosarul (tar.gz)",  // 163
    "🗑 Marchează pentru ștergere",  // 164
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
    "Группа, а не отдельный элемент",  // 18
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
    "Копировать путь",  // 39
    "Не удалось записать сведения для корзины",  // 40
    "Учитывать жёсткие ссылки только один раз",  // 41
    "Создан",  // 42
    "Тёмная",  // 43
    "Del Отметить для удаления",  // 44
    "Del Убрать из списка удаления",  // 45
    "Удалить",  // 46
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 47
    "Ошибка удаления",  // 48
    "Список удаления",  // 49
    "Список удаления – сначала крупные",  // 50
    "Список удаления: %s · %s",  // 51
    "Удалить безвозвратно",  // 52
    "Удалено",  // 53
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
    "%s перемещено в корзину — место освобождено.",  // 91
    "Имя",  // 92
    "Имя не в корректной кодировке UTF-8",  // 93
    "Следующее",  // 94
    "Нет доступа",  // 95
    "Нет доступа – размер неизвестен",  // 96
    "Нет совпадений",  // 97
    "Нет совпадений среди первых %s элементов",  // 98
    "Проблем нет.",  // 99
    "Настоящих проблем нет.",  // 100
    "Для этого расположения корзина недоступна",  // 101
    "Здесь нечего показать.",  // 102
    "Открыть",  // 103
    "Открыть текущую папку в файловом менеджере",  // 104
    "Открыть в файловом менеджере",  // 105
    "Другое",  // 106
    "Личные данные других приложений",  // 107
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 108
    "Не удалось сжать",  // 109
    "Доступ запрещён",  // 110
    "Защищено",  // 111
    "Защищённое системное расположение",  // 112
    "Быстрый выбор",  // 113
    "Ошибка чтения (нет доступа)",  // 114
    "Ошибка чтения (монтирование пропущено)",  // 115
    "Расположение только для чтения",  // 116
    "Убрать из списка удаления",  // 117
    "Снова открыть последнюю просканированную папку",  // 118
    "Пересканировать",  // 119
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 120
    "Сканирование",  // 121
    "Сканирование завершено, файлов: %s",  // 122
    "Сканирование начато",  // 123
    "Сканирование… на %s из %s ядер ЦП",  // 124
    "Поиск",  // 125
    "Параметры",  // 126
    "Доля",  // 127
    "Показать",  // 128
    "Показать все",  // 129
    "Показать журнал",  // 130
    "Размер",  // 131
    "Размеры показывают место, фактически занятое на диске.",  // 132
    "Мелкие файлы",  // 133
    "Не выходить за пределы файловой системы",  // 134
    "Система",  // 135
    "Системные области (принадлежат root)",  // 136
    "Системные папки не видны в этой песочнице.",  // 137
    "Не удалось создать архив.",  // 138
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 139
    "Список удаления пуст.",  // 140
    "Не удалось переместить объект",  // 141
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 142
    "Сканирование ещё не знает о новом архиве",  // 143
    "Сама сканируемая папка",  // 144
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 145
    "В корзине уже слишком много файлов с таким именем",  // 146
    "Тема",  // 147
    "Для больших папок это может занять некоторое время.",  // 148
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 149
    "Дерево",  // 150
    "Тип",  // 151
    "Введите для поиска",  // 152
    "На уровень вверх",  // 153
    "На уровень вверх (Alt+↑)",  // 154
    "Видео",  // 155
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 156
    "Приблизить",  // 157
    "новее",  // 158
    "старше",  // 159
    "с",  // 160
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 161
    "«%s» защищён и не может быть перемещён в корзину.",  // 162
    "📦 Сжать папку (tar.gz)",  // 163
    "🗑 Отметить для удаления",  // 164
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
    "En grupp, inte ett enskilt objekt",  // 18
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
    "Kopiera sökväg",  // 39
    "Kunde inte skriva papperskorgsinformationen",  // 40
    "Räkna hårda länkar bara en gång",  // 41
    "Skapad",  // 42
    "Mörkt",  // 43
    "Del Markera för borttagning",  // 44
    "Del Ta bort från borttagningslistan",  // 45
    "Ta bort",  // 46
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 47
    "Fel vid borttagning",  // 48
    "Borttagningslista",  // 49
    "Borttagningslista – största först",  // 50
    "Borttagningslista: %s · %s",  // 51
    "Ta bort permanent",  // 52
    "Borttaget",  // 53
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
    "Flyttade %s till papperskorgen — utrymme frigjort.",  // 91
    "Namn",  // 92
    "Namnet är inte giltig UTF-8",  // 93
    "Nästa",  // 94
    "Ingen åtkomst",  // 95
    "Ingen åtkomst – okänd storlek",  // 96
    "Inga träffar",  // 97
    "Inga träffar bland de första %s objekten",  // 98
    "Inga problem.",  // 99
    "Inga verkliga problem.",  // 100
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 101
    "Här finns inget att visa.",  // 102
    "Öppna",  // 103
    "Öppna aktuell mapp i filhanteraren",  // 104
    "Öppna i filhanteraren",  // 105
    "Övrigt",  // 106
    "Andra programs privata data",  // 107
    "Annars tas allt med som är monterat under den valda mappen.",  // 108
    "Komprimeringen misslyckades",  // 109
    "Åtkomst nekad",  // 110
    "Skyddat",  // 111
    "Skyddad systemplats",  // 112
    "Snabbval",  // 113
    "Läsfel (ingen åtkomst)",  // 114
    "Läsfel (överhoppad montering)",  // 115
    "Skrivskyddad plats",  // 116
    "Ta bort från borttagningslistan",  // 117
    "Öppna den senast genomsökta mappen igen",  // 118
    "Sök igenom igen",  // 119
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 120
    "Genomsökning",  // 121
    "Genomsökning klar: %s filer",  // 122
    "Genomsökning startad",  // 123
    "Söker igenom … på %s av %s processorkärnor",  // 124
    "Sök",  // 125
    "Inställningar",  // 126
    "Andel",  // 127
    "Visa",  // 128
    "Visa alla",  // 129
    "Visa logg",  // 130
    "Storlek",  // 131
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 132
    "Små filer",  // 133
    "Stanna på ett filsystem",  // 134
    "System",  // 135
    "Systemområden (ägs av root)",  // 136
    "Systemmappar syns inte i den här sandlådan.",  // 137
    "Arkivet kunde inte skapas.",  // 138
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 139
    "Borttagningslistan är tom.",  // 140
    "Objektet kunde inte flyttas",  // 141
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 142
    "Genomsökningen känner ännu inte till det nya arkivet",  // 143
    "Den genomsökta mappen själv",  // 144
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 145
    "Papperskorgen innehåller redan för många filer med det namnet",  // 146
    "Tema",  // 147
    "Detta kan ta en stund för stora mappar.",  // 148
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 149
    "Träd",  // 150
    "Typ",  // 151
    "Skriv för att söka",  // 152
    "Upp en nivå",  // 153
    "Upp en nivå (Alt+↑)",  // 154
    "Video",  // 155
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 156
    "Zooma in",  // 157
    "nyare",  // 158
    "äldre",  // 159
    "s",  // 160
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 161
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 162
    "📦 Komprimera mapp (tar.gz)",  // 163
    "🗑 Markera för borttagning",  // 164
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
    "Tek bir öğe değil, bir grup",  // 18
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
    "Yolu kopyala",  // 39
    "Çöp kaydı yazılamadı",  // 40
    "Sabit bağlantıları yalnızca bir kez say",  // 41
    "Oluşturulma",  // 42
    "Koyu",  // 43
    "Del Silinmek üzere işaretle",  // 44
    "Del Silme listesinden çıkar",  // 45
    "Sil",  // 46
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 47
    "Silme hatası",  // 48
    "Silme listesi",  // 49
    "Silme listesi – önce en büyükler",  // 50
    "Silme listesi: %s · %s",  // 51
    "Kalıcı olarak sil",  // 52
    "Silindi",  // 53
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
    "%s çöpe taşındı — alan boşaltıldı.",  // 91
    "Ad",  // 92
    "Ad geçerli UTF-8 değil",  // 93
    "Sonraki",  // 94
    "Erişim yok",  // 95
    "Erişim yok – boyut bilinmiyor",  // 96
    "Eşleşme yok",  // 97
    "İlk %s öğede eşleşme yok",  // 98
    "Sorun yok.",  // 99
    "Gerçek bir sorun yok.",  // 100
    "Bu konum için kullanılabilir bir çöp yok",  // 101
    "Burada gösterilecek bir şey yok.",  // 102
    "Aç",  // 103
    "Geçerli klasörü dosya yöneticisinde aç",  // 104
    "Dosya yöneticisinde aç",  // 105
    "Diğer",  // 106
    "Diğer uygulamaların özel verileri",  // 107
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 108
    "Sıkıştırma başarısız",  // 109
    "İzin reddedildi",  // 110
    "Korumalı",  // 111
    "Korumalı sistem konumu",  // 112
    "Hızlı seçim",  // 113
    "Okuma hatası (erişim yok)",  // 114
    "Okuma hatası (atlanan bağlama)",  // 115
    "Salt okunur konum",  // 116
    "Silme listesinden çıkar",  // 117
    "Son taranan klasörü yeniden aç",  // 118
    "Yeniden tara",  // 119
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 120
    "Tarama",  // 121
    "Tarama tamamlandı: %s dosya",  // 122
    "Tarama başladı",  // 123
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 124
    "Ara",  // 125
    "Ayarlar",  // 126
    "Pay",  // 127
    "Göster",  // 128
    "Tümünü göster",  // 129
    "Günlüğü göster",  // 130
    "Boyut",  // 131
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 132
    "Küçük dosyalar",  // 133
    "Tek dosya sisteminde kal",  // 134
    "Sistem",  // 135
    "Sistem alanları (root’a ait)",  // 136
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 137
    "Arşiv oluşturulamadı.",  // 138
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 139
    "Silme listesi boş.",  // 140
    "Öge taşınamadı",  // 141
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 142
    "Tarama yeni arşivden henüz haberdar değil",  // 143
    "Taranan klasörün kendisi",  // 144
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 145
    "Çöpte o ada sahip çok fazla dosya var",  // 146
    "Tema",  // 147
    "Büyük klasörlerde bu biraz sürebilir.",  // 148
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 149
    "Ağaç",  // 150
    "Tür",  // 151
    "Aramak için yazın",  // 152
    "Bir düzey yukarı",  // 153
    "Bir düzey yukarı (Alt+↑)",  // 154
    "Video",  // 155
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 156
    "Yakınlaştır",  // 157
    "daha yeni",  // 158
    "daha eski",  // 159
    "sn",  // 160
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 161
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 162
    "📦 Klasörü sıkıştır (tar.gz)",  // 163
    "🗑 Silinmek üzere işaretle",  // 164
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
    "一组项目，而非单个项目",  // 18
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
    "复制路径",  // 39
    "无法写入回收站记录",  // 40
    "硬链接只计算一次",  // 41
    "创建时间",  // 42
    "深色",  // 43
    "Del 标记为删除",  // 44
    "Del 从删除列表移除",  // 45
    "删除",  // 46
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 47
    "删除错误",  // 48
    "删除列表",  // 49
    "删除列表 – 从大到小",  // 50
    "删除列表：%s · %s",  // 51
    "永久删除",  // 52
    "已删除",  // 53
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
    "已将 %s 移到回收站 — 空间已释放。",  // 91
    "名称",  // 92
    "名称不是有效的 UTF-8",  // 93
    "下一个",  // 94
    "无访问权限",  // 95
    "无访问权限 – 大小未知",  // 96
    "无匹配项",  // 97
    "前 %s 个项目中无匹配",  // 98
    "没有问题。",  // 99
    "没有实际问题。",  // 100
    "此位置没有可用的回收站",  // 101
    "此处没有可显示的内容。",  // 102
    "打开",  // 103
    "在文件管理器中打开当前文件夹",  // 104
    "在文件管理器中打开",  // 105
    "其他",  // 106
    "其他应用的私有数据",  // 107
    "否则将包括挂载在所选文件夹下的所有内容。",  // 108
    "压缩失败",  // 109
    "权限被拒绝",  // 110
    "受保护",  // 111
    "受保护的系统位置",  // 112
    "快速选择",  // 113
    "读取错误（无访问权限）",  // 114
    "读取错误（已跳过挂载）",  // 115
    "只读位置",  // 116
    "从删除列表移除",  // 117
    "重新打开上次扫描的文件夹",  // 118
    "重新扫描",  // 119
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 120
    "扫描",  // 121
    "扫描完成：%s 个文件",  // 122
    "扫描已开始",  // 123
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 124
    "搜索",  // 125
    "设置",  // 126
    "占比",  // 127
    "显示",  // 128
    "全部显示",  // 129
    "显示日志",  // 130
    "大小",  // 131
    "大小显示的是在磁盘上实际占用的空间。",  // 132
    "小文件",  // 133
    "限制在同一文件系统内",  // 134
    "系统",  // 135
    "系统区域（归 root 所有）",  // 136
    "在此沙盒中看不到系统文件夹。",  // 137
    "无法创建归档文件。",  // 138
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 139
    "删除列表为空。",  // 140
    "无法移动该项目",  // 141
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 142
    "扫描结果尚未包含新的归档文件",  // 143
    "扫描的文件夹本身",  // 144
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 145
    "回收站中同名文件已过多",  // 146
    "主题",  // 147
    "对于大文件夹，这可能需要一些时间。",  // 148
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 149
    "树状",  // 150
    "类型",  // 151
    "输入以搜索",  // 152
    "上一级",  // 153
    "上一级 (Alt+↑)",  // 154
    "视频",  // 155
    "视图：彩色图块或带精确数值的可展开树",  // 156
    "放大",  // 157
    "较新",  // 158
    "较旧",  // 159
    "秒",  // 160
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 161
    "“%s”受保护，无法移到回收站。",  // 162
    "📦 压缩文件夹 (tar.gz)",  // 163
    "🗑 标记为删除",  // 164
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
