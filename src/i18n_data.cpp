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
    "%s of %s",  // 8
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
    "A group, not a single item",  // 19
    "About %s",  // 20
    "Age",  // 21
    "Another user",  // 22
    "Another user's home directory",  // 23
    "Applications",  // 24
    "Archives",  // 25
    "Audio",  // 26
    "Automatic",  // 27
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 28
    "Cancel",  // 29
    "Cancel scan",  // 30
    "Choose",  // 31
    "Choose a folder or volume to see\nwhere your space is being used.",  // 32
    "Choose folder",  // 33
    "Clear",  // 34
    "Close",  // 35
    "Code/Data",  // 36
    "Color: by file type or by age (heat map)",  // 37
    "Compressing “%s” …",  // 38
    "Copy",  // 39
    "Copy path",  // 40
    "Could not write the trash record",  // 41
    "Count hard links only once",  // 42
    "Created",  // 43
    "Dark",  // 44
    "Del Mark for deletion",  // 45
    "Del Remove from delete list",  // 46
    "Delete",  // 47
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 48
    "Delete error",  // 49
    "Delete list",  // 50
    "Delete list – Largest first",  // 51
    "Delete list: %s · %s",  // 52
    "Delete permanently",  // 53
    "Deleted",  // 54
    "Deletion failed",  // 55
    "Deselect",  // 56
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 57
    "Detected junk – usually safe to remove",  // 58
    "Developed by",  // 59
    "Disclaimer",  // 60
    "Dismiss notice",  // 61
    "Documents",  // 62
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 63
    "E&xit",  // 64
    "Entire system (/)",  // 65
    "Expected, skipped",  // 66
    "File",  // 67
    "Files",  // 68
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 69
    "Folder packed",  // 70
    "Folders",  // 71
    "Frees up: %s",  // 72
    "Hide",  // 73
    "Home Folder",  // 74
    "Images",  // 75
    "In file manager",  // 76
    "Into the largest subfolder",  // 77
    "Into the largest subfolder (Alt+↓)",  // 78
    "Items go to the Trash and can be restored from there.",  // 79
    "Kelvora",  // 80
    "Language",  // 81
    "Legend",  // 82
    "Light",  // 83
    "Log",  // 84
    "Log (%s)",  // 85
    "Map",  // 86
    "Mark for deletion",  // 87
    "Marked",  // 88
    "Modified",  // 89
    "Mount points",  // 90
    "Move %s item(s) · %s to Trash?",  // 91
    "Move to Trash",  // 92
    "Moved %s to Trash — space freed.",  // 93
    "Name",  // 94
    "Name is not valid UTF-8",  // 95
    "Next",  // 96
    "No access",  // 97
    "No access – size unknown",  // 98
    "No matches",  // 99
    "No matches in the first %s items",  // 100
    "No problems.",  // 101
    "No real problems.",  // 102
    "No trash folder is available for this location",  // 103
    "Nothing to show here.",  // 104
    "Open",  // 105
    "Open current folder in file manager",  // 106
    "Open in file manager",  // 107
    "Open menu",  // 108
    "Other",  // 109
    "Other apps' private data",  // 110
    "Otherwise everything mounted below the chosen folder is included.",  // 111
    "Packing failed",  // 112
    "Path",  // 113
    "Permission denied",  // 114
    "Protected",  // 115
    "Protected system location",  // 116
    "Quick Pick",  // 117
    "Read error (no access)",  // 118
    "Read error (skipped mount)",  // 119
    "Read-only location",  // 120
    "Remove from delete list",  // 121
    "Reopen the last scanned folder",  // 122
    "Rescan",  // 123
    "Run this once in a terminal, then start the app again:",  // 124
    "Scan",  // 125
    "Scan complete: %s files",  // 126
    "Scan started",  // 127
    "Scanning … on %s of %s CPU cores",  // 128
    "Search",  // 129
    "Select",  // 130
    "Settings",  // 131
    "Share",  // 132
    "Show",  // 133
    "Show all",  // 134
    "Show log",  // 135
    "Size",  // 136
    "Sizes show the space actually occupied on disk.",  // 137
    "Small files",  // 138
    "Sorted ascending",  // 139
    "Sorted descending",  // 140
    "Status bar",  // 141
    "Stay on one filesystem",  // 142
    "System",  // 143
    "System areas (owned by root)",  // 144
    "System folders are not visible in this sandbox.",  // 145
    "The archive could not be created.",  // 146
    "The archive is placed next to the folder, and that location is write-protected.",  // 147
    "The delete list is empty.",  // 148
    "The item could not be moved",  // 149
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 150
    "The scan does not know about the new archive yet",  // 151
    "The scanned folder itself",  // 152
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 153
    "The trash already holds too many files of that name",  // 154
    "Theme",  // 155
    "This can take a while for large folders.",  // 156
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 157
    "Toolbar",  // 158
    "Tree",  // 159
    "Type",  // 160
    "Type to search",  // 161
    "Up one level",  // 162
    "Up one level (Alt+↑)",  // 163
    "Video",  // 164
    "View: colored map or expandable tree with exact figures",  // 165
    "Zoom in",  // 166
    "file",  // 167
    "folder",  // 168
    "group",  // 169
    "newer",  // 170
    "older",  // 171
    "s",  // 172
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 173
    "“%s” is protected and cannot be moved to Trash.",  // 174
    "📦 Compress folder (tar.gz)",  // 175
    "🗑 Mark for deletion",  // 176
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
    "%s of %s",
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
    "Legend",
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
    "Open menu",
    "Other",
    "Other apps' private data",
    "Otherwise everything mounted below the chosen folder is included.",
    "Packing failed",
    "Path",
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
    "Select",
    "Settings",
    "Share",
    "Show",
    "Show all",
    "Show log",
    "Size",
    "Sizes show the space actually occupied on disk.",
    "Small files",
    "Sorted ascending",
    "Sorted descending",
    "Status bar",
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
    "Toolbar",
    "Tree",
    "Type",
    "Type to search",
    "Up one level",
    "Up one level (Alt+↑)",
    "Video",
    "View: colored map or expandable tree with exact figures",
    "Zoom in",
    "file",
    "folder",
    "group",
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
    "%s من %s",  // 8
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
    "مجموعة وليست عنصرًا واحدًا",  // 19
    "عن %s",  // 20
    "العمر",  // 21
    "مستخدم آخر",  // 22
    "مجلد المنزل لمستخدم آخر",  // 23
    "التطبيقات",  // 24
    "الأرشيفات",  // 25
    "الصوت",  // 26
    "تلقائي",  // 27
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 28
    "ألغِ",  // 29
    "ألغِ الفحص",  // 30
    "اختر",  // 31
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 32
    "اختر مجلدًا",  // 33
    "أفرغ",  // 34
    "أغلق",  // 35
    "شفرة/بيانات",  // 36
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 37
    "يجري ضغط «%s» …",  // 38
    "انسخ",  // 39
    "نسخ المسار",  // 40
    "تعذّرت كتابة سجل المهملات",  // 41
    "احسب الروابط الصلبة مرة واحدة فقط",  // 42
    "أُنشئ",  // 43
    "داكن",  // 44
    "Del علّم للحذف",  // 45
    "Del أزل من قائمة الحذف",  // 46
    "احذف",  // 47
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 48
    "خطأ في الحذف",  // 49
    "قائمة الحذف",  // 50
    "قائمة الحذف – الأكبر أولًا",  // 51
    "قائمة الحذف: %s · %s",  // 52
    "احذف نهائيًا",  // 53
    "حُذف",  // 54
    "فشل الحذف",  // 55
    "ألغِ التحديد",  // 56
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 57
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 58
    "من تطوير",  // 59
    "إخلاء المسؤولية",  // 60
    "تجاهل الإشعار",  // 61
    "المستندات",  // 62
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 63
    "&خروج",  // 64
    "النظام بأكمله (/)",  // 65
    "متوقعة، متخطاة",  // 66
    "ملف",  // 67
    "الملفات",  // 68
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 69
    "ضُغط المجلد",  // 70
    "المجلدات",  // 71
    "يحرّر: %s",  // 72
    "أخفِ",  // 73
    "مجلد المنزل",  // 74
    "الصور",  // 75
    "في مدير الملفات",  // 76
    "إلى أكبر مجلد فرعي",  // 77
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 78
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 79
    "Kelvora",  // 80
    "اللغة",  // 81
    "مفتاح الألوان",  // 82
    "فاتح",  // 83
    "السجل",  // 84
    "السجل (%s)",  // 85
    "خريطة",  // 86
    "علّم للحذف",  // 87
    "معلَّم",  // 88
    "عُدّل",  // 89
    "نقاط الوصل",  // 90
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 91
    "انقل إلى المهملات",  // 92
    "نُقل %s إلى المهملات — حُرّرت المساحة.",  // 93
    "الاسم",  // 94
    "الاسم ليس بترميز UTF-8 صالح",  // 95
    "التالي",  // 96
    "لا صلاحية وصول",  // 97
    "لا صلاحية وصول – الحجم مجهول",  // 98
    "لا نتائج مطابقة",  // 99
    "لا نتائج في أول %s عنصر",  // 100
    "لا مشكلات.",  // 101
    "لا مشكلات حقيقية.",  // 102
    "لا توجد مهملات متاحة لهذا المكان",  // 103
    "لا شيء لعرضه هنا.",  // 104
    "افتح",  // 105
    "افتح المجلد الحالي في مدير الملفات",  // 106
    "افتح في مدير الملفات",  // 107
    "فتح القائمة",  // 108
    "أخرى",  // 109
    "البيانات الخاصة بتطبيقات أخرى",  // 110
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 111
    "فشل الضغط",  // 112
    "المسار",  // 113
    "رُفض الإذن",  // 114
    "محمي",  // 115
    "مكان نظام محمي",  // 116
    "اختيار سريع",  // 117
    "خطأ في القراءة (لا صلاحية وصول)",  // 118
    "خطأ في القراءة (وصل متخطى)",  // 119
    "مكان للقراءة فقط",  // 120
    "أزل من قائمة الحذف",  // 121
    "أعد فتح آخر مجلد مفحوص",  // 122
    "أعد الفحص",  // 123
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 124
    "الفحص",  // 125
    "اكتمل الفحص، الملفات: %s",  // 126
    "بدأ الفحص",  // 127
    "يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 128
    "ابحث",  // 129
    "تحديد",  // 130
    "الإعدادات",  // 131
    "الحصة",  // 132
    "أظهر",  // 133
    "أظهر الكل",  // 134
    "أظهر السجل",  // 135
    "الحجم",  // 136
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 137
    "ملفات صغيرة",  // 138
    "مرتب تصاعديًا",  // 139
    "مرتب تنازليًا",  // 140
    "شريط الحالة",  // 141
    "ابقَ ضمن نظام ملفات واحد",  // 142
    "النظام",  // 143
    "مناطق النظام (يملكها الجذر)",  // 144
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 145
    "تعذّر إنشاء الأرشيف.",  // 146
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 147
    "قائمة الحذف فارغة.",  // 148
    "تعذّر نقل العنصر",  // 149
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 150
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 151
    "المجلد المفحوص نفسه",  // 152
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 153
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 154
    "السمة",  // 155
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 156
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 157
    "شريط الأدوات",  // 158
    "شجرة",  // 159
    "النوع",  // 160
    "اكتب للبحث",  // 161
    "مستوى واحد لأعلى",  // 162
    "مستوى واحد لأعلى (Alt+↑)",  // 163
    "الفيديو",  // 164
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 165
    "قرّب",  // 166
    "ملف",  // 167
    "مجلد",  // 168
    "مجموعة",  // 169
    "أحدث",  // 170
    "أقدم",  // 171
    "ث",  // 172
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 173
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 174
    "📦 اضغط المجلد (tar.gz)",  // 175
    "🗑 علّم للحذف",  // 176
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
    "%s z %s",  // 8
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
    "Skupina, ne jedna položka",  // 19
    "O aplikaci %s",  // 20
    "Stáří",  // 21
    "Jiný uživatel",  // 22
    "Domovská složka jiného uživatele",  // 23
    "Aplikace",  // 24
    "Archivy",  // 25
    "Zvuk",  // 26
    "Automaticky",  // 27
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 28
    "Zrušit",  // 29
    "Zrušit prohledávání",  // 30
    "Vybrat",  // 31
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 32
    "Vybrat složku",  // 33
    "Vyprázdnit",  // 34
    "Zavřít",  // 35
    "Kód/data",  // 36
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 37
    "Komprimuje se „%s“…",  // 38
    "Kopírovat",  // 39
    "Kopírovat cestu",  // 40
    "Nepodařilo se zapsat záznam koše",  // 41
    "Počítat pevné odkazy jen jednou",  // 42
    "Vytvořeno",  // 43
    "Tmavý",  // 44
    "Del Označit ke smazání",  // 45
    "Del Odebrat ze seznamu ke smazání",  // 46
    "Smazat",  // 47
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 48
    "Chyba při mazání",  // 49
    "Seznam ke smazání",  // 50
    "Seznam ke smazání – největší první",  // 51
    "Seznam ke smazání: %s · %s",  // 52
    "Trvale smazat",  // 53
    "Smazáno",  // 54
    "Mazání selhalo",  // 55
    "Zrušit výběr",  // 56
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 57
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 58
    "Vyvinul",  // 59
    "Upozornění",  // 60
    "Zavřít oznámení",  // 61
    "Dokumenty",  // 62
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 63
    "&Ukončit",  // 64
    "Celý systém (/)",  // 65
    "Očekávané, přeskočené",  // 66
    "Soubor",  // 67
    "Soubory",  // 68
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 69
    "Složka zkomprimována",  // 70
    "Složky",  // 71
    "Uvolní: %s",  // 72
    "Skrýt",  // 73
    "Domovská složka",  // 74
    "Obrázky",  // 75
    "Ve správci souborů",  // 76
    "Do největší podsložky",  // 77
    "Do největší podsložky (Alt+↓)",  // 78
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 79
    "Kelvora",  // 80
    "Jazyk",  // 81
    "Legenda",  // 82
    "Světlý",  // 83
    "Protokol",  // 84
    "Protokol (%s)",  // 85
    "Mapa",  // 86
    "Označit ke smazání",  // 87
    "Označeno",  // 88
    "Změněno",  // 89
    "Přípojné body",  // 90
    "Přesunout do koše položky: %s · %s?",  // 91
    "Přesunout do koše",  // 92
    "Do koše přesunuto %s — místo uvolněno.",  // 93
    "Název",  // 94
    "Název není platné UTF-8",  // 95
    "Další",  // 96
    "Bez přístupu",  // 97
    "Bez přístupu – velikost neznámá",  // 98
    "Žádné výsledky",  // 99
    "Žádná shoda mezi prvními %s položkami",  // 100
    "Žádné problémy.",  // 101
    "Žádné skutečné problémy.",  // 102
    "Pro toto umístění není k dispozici žádný koš",  // 103
    "Není tu nic k zobrazení.",  // 104
    "Otevřít",  // 105
    "Otevřít aktuální složku ve správci souborů",  // 106
    "Otevřít ve správci souborů",  // 107
    "Otevřít nabídku",  // 108
    "Ostatní",  // 109
    "Soukromá data jiných aplikací",  // 110
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 111
    "Komprimace selhala",  // 112
    "Cesta",  // 113
    "Přístup odepřen",  // 114
    "Chráněno",  // 115
    "Chráněné systémové umístění",  // 116
    "Rychlý výběr",  // 117
    "Chyba čtení (bez přístupu)",  // 118
    "Chyba čtení (přeskočené připojení)",  // 119
    "Umístění jen pro čtení",  // 120
    "Odebrat ze seznamu ke smazání",  // 121
    "Znovu otevřít naposledy prohledanou složku",  // 122
    "Znovu prohledat",  // 123
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 124
    "Prohledávání",  // 125
    "Prohledávání dokončeno, souborů: %s",  // 126
    "Prohledávání zahájeno",  // 127
    "Prohledávání… na %s z %s jader procesoru",  // 128
    "Hledat",  // 129
    "Vybrat",  // 130
    "Nastavení",  // 131
    "Podíl",  // 132
    "Zobrazit",  // 133
    "Zobrazit vše",  // 134
    "Zobrazit protokol",  // 135
    "Velikost",  // 136
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 137
    "Malé soubory",  // 138
    "Seřazeno vzestupně",  // 139
    "Seřazeno sestupně",  // 140
    "Stavová lišta",  // 141
    "Zůstat na jednom souborovém systému",  // 142
    "Systém",  // 143
    "Systémové oblasti (vlastní root)",  // 144
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 145
    "Archiv se nepodařilo vytvořit.",  // 146
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 147
    "Seznam ke smazání je prázdný.",  // 148
    "Položku se nepodařilo přesunout",  // 149
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 150
    "Prohledávání o novém archivu zatím neví",  // 151
    "Samotná prohledávaná složka",  // 152
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 153
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 154
    "Motiv",  // 155
    "U velkých složek to může chvíli trvat.",  // 156
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 157
    "Nástrojová lišta",  // 158
    "Strom",  // 159
    "Typ",  // 160
    "Pište pro hledání",  // 161
    "O úroveň výš",  // 162
    "O úroveň výš (Alt+↑)",  // 163
    "Video",  // 164
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 165
    "Přiblížit",  // 166
    "soubor",  // 167
    "složka",  // 168
    "skupina",  // 169
    "novější",  // 170
    "starší",  // 171
    "s",  // 172
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 173
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 174
    "📦 Komprimovat složku (tar.gz)",  // 175
    "🗑 Označit ke smazání",  // 176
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
    "%s af %s",  // 8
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
    "En gruppe, ikke ét element",  // 19
    "Om %s",  // 20
    "Alder",  // 21
    "Anden bruger",  // 22
    "En anden brugers hjemmemappe",  // 23
    "Programmer",  // 24
    "Arkiver",  // 25
    "Lyd",  // 26
    "Automatisk",  // 27
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 28
    "Annuller",  // 29
    "Annuller skanning",  // 30
    "Vælg",  // 31
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 32
    "Vælg mappe",  // 33
    "Ryd",  // 34
    "Luk",  // 35
    "Kode/data",  // 36
    "Farve: efter filtype eller efter alder (varmekort)",  // 37
    "Komprimerer “%s” …",  // 38
    "Kopiér",  // 39
    "Kopiér sti",  // 40
    "Kunne ikke skrive papirkurvsoplysningerne",  // 41
    "Tæl hårde links kun én gang",  // 42
    "Oprettet",  // 43
    "Mørk",  // 44
    "Del Markér til sletning",  // 45
    "Del Fjern fra slettelisten",  // 46
    "Slet",  // 47
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 48
    "Fejl ved sletning",  // 49
    "Sletteliste",  // 50
    "Sletteliste – største først",  // 51
    "Sletteliste: %s · %s",  // 52
    "Slet permanent",  // 53
    "Slettet",  // 54
    "Sletning mislykkedes",  // 55
    "Fravælg",  // 56
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 57
    "Fundet skrald – normalt sikkert at fjerne",  // 58
    "Udviklet af",  // 59
    "Ansvarsfraskrivelse",  // 60
    "Luk meddelelse",  // 61
    "Dokumenter",  // 62
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 63
    "&Afslut",  // 64
    "Hele systemet (/)",  // 65
    "Forventede, sprunget over",  // 66
    "Fil",  // 67
    "Filer",  // 68
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 69
    "Mappe komprimeret",  // 70
    "Mapper",  // 71
    "Frigør: %s",  // 72
    "Skjul",  // 73
    "Hjemmemappe",  // 74
    "Billeder",  // 75
    "I filhåndtering",  // 76
    "Ind i den største undermappe",  // 77
    "Ind i den største undermappe (Alt+↓)",  // 78
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 79
    "Kelvora",  // 80
    "Sprog",  // 81
    "Farveforklaring",  // 82
    "Lys",  // 83
    "Logbog",  // 84
    "Logbog (%s)",  // 85
    "Kort",  // 86
    "Markér til sletning",  // 87
    "Markeret",  // 88
    "Ændret",  // 89
    "Monteringspunkter",  // 90
    "Flyt %s element(er) · %s til papirkurven?",  // 91
    "Flyt til papirkurven",  // 92
    "Flyttede %s til papirkurven — plads frigjort.",  // 93
    "Navn",  // 94
    "Navnet er ikke gyldig UTF-8",  // 95
    "Næste",  // 96
    "Ingen adgang",  // 97
    "Ingen adgang – størrelse ukendt",  // 98
    "Ingen resultater",  // 99
    "Ingen resultater blandt de første %s elementer",  // 100
    "Ingen problemer.",  // 101
    "Ingen egentlige problemer.",  // 102
    "Der findes ingen papirkurv til denne placering",  // 103
    "Her er intet at vise.",  // 104
    "Åbn",  // 105
    "Åbn den aktuelle mappe i filhåndtering",  // 106
    "Åbn i filhåndtering",  // 107
    "Åbn menu",  // 108
    "Andet",  // 109
    "Andre programmers private data",  // 110
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 111
    "Komprimering mislykkedes",  // 112
    "Sti",  // 113
    "Adgang nægtet",  // 114
    "Beskyttet",  // 115
    "Beskyttet systemplacering",  // 116
    "Hurtigvalg",  // 117
    "Læsefejl (ingen adgang)",  // 118
    "Læsefejl (montering sprunget over)",  // 119
    "Skrivebeskyttet placering",  // 120
    "Fjern fra slettelisten",  // 121
    "Genåbn den sidst skannede mappe",  // 122
    "Skan igen",  // 123
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 124
    "Skanning",  // 125
    "Skanning færdig: %s filer",  // 126
    "Skanning startet",  // 127
    "Skanner … på %s af %s CPU-kerner",  // 128
    "Søg",  // 129
    "Vælg",  // 130
    "Indstillinger",  // 131
    "Andel",  // 132
    "Vis",  // 133
    "Vis alle",  // 134
    "Vis logbog",  // 135
    "Størrelse",  // 136
    "Størrelser viser den plads, der faktisk optages på disken.",  // 137
    "Små filer",  // 138
    "Sorteret stigende",  // 139
    "Sorteret faldende",  // 140
    "Statuslinje",  // 141
    "Bliv på ét filsystem",  // 142
    "System",  // 143
    "Systemområder (ejet af root)",  // 144
    "Systemmapper er ikke synlige i denne sandkasse.",  // 145
    "Arkivet kunne ikke oprettes.",  // 146
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 147
    "Slettelisten er tom.",  // 148
    "Elementet kunne ikke flyttes",  // 149
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 150
    "Skanningen kender endnu ikke det nye arkiv",  // 151
    "Selve den skannede mappe",  // 152
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 153
    "Papirkurven indeholder allerede for mange filer med det navn",  // 154
    "Tema",  // 155
    "Det kan tage et stykke tid for store mapper.",  // 156
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 157
    "Værktøjslinje",  // 158
    "Træ",  // 159
    "Type",  // 160
    "Skriv for at søge",  // 161
    "Et niveau op",  // 162
    "Et niveau op (Alt+↑)",  // 163
    "Video",  // 164
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 165
    "Zoom ind",  // 166
    "fil",  // 167
    "mappe",  // 168
    "gruppe",  // 169
    "nyere",  // 170
    "ældre",  // 171
    "s",  // 172
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 173
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 174
    "📦 Komprimér mappe (tar.gz)",  // 175
    "🗑 Markér til sletning",  // 176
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
    "%s von %s",  // 8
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
    "Eine Gruppe, kein einzelnes Element",  // 19
    "Über %s",  // 20
    "Alter",  // 21
    "Anderer Benutzer",  // 22
    "Persönlicher Ordner eines anderen Benutzers",  // 23
    "Anwendungen",  // 24
    "Archive",  // 25
    "Audio",  // 26
    "Automatisch",  // 27
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 28
    "Abbrechen",  // 29
    "Scan abbrechen",  // 30
    "Auswählen",  // 31
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 32
    "Ordner wählen",  // 33
    "Leeren",  // 34
    "Schließen",  // 35
    "Code/Daten",  // 36
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 37
    "„%s“ wird komprimiert …",  // 38
    "Kopieren",  // 39
    "Pfad kopieren",  // 40
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 41
    "Harte Links nur einmal zählen",  // 42
    "Erstellt",  // 43
    "Dunkel",  // 44
    "Entf Zum Löschen vormerken",  // 45
    "Entf Aus der Löschliste entfernen",  // 46
    "Löschen",  // 47
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 48
    "Fehler beim Löschen",  // 49
    "Löschliste",  // 50
    "Löschliste – größte zuerst",  // 51
    "Löschliste: %s · %s",  // 52
    "Endgültig löschen",  // 53
    "Gelöscht",  // 54
    "Löschen fehlgeschlagen",  // 55
    "Auswahl aufheben",  // 56
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 57
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 58
    "Entwickelt von",  // 59
    "Haftungsausschluss",  // 60
    "Hinweis schließen",  // 61
    "Dokumente",  // 62
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 63
    "&Beenden",  // 64
    "Gesamtes System (/)",  // 65
    "Erwartet, übersprungen",  // 66
    "Datei",  // 67
    "Dateien",  // 68
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 69
    "Ordner komprimiert",  // 70
    "Ordner",  // 71
    "Gibt frei: %s",  // 72
    "Ausblenden",  // 73
    "Persönlicher Ordner",  // 74
    "Bilder",  // 75
    "Im Dateimanager",  // 76
    "In den größten Unterordner",  // 77
    "In den größten Unterordner (Alt+↓)",  // 78
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 79
    "Kelvora",  // 80
    "Sprache",  // 81
    "Legende",  // 82
    "Hell",  // 83
    "Protokoll",  // 84
    "Protokoll (%s)",  // 85
    "Karte",  // 86
    "Zum Löschen vormerken",  // 87
    "Vorgemerkt",  // 88
    "Geändert",  // 89
    "Einhängepunkte",  // 90
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 91
    "In den Papierkorb verschieben",  // 92
    "%s in den Papierkorb verschoben – Speicherplatz freigegeben.",  // 93
    "Name",  // 94
    "Name ist kein gültiges UTF-8",  // 95
    "Nächster",  // 96
    "Kein Zugriff",  // 97
    "Kein Zugriff – Größe unbekannt",  // 98
    "Keine Treffer",  // 99
    "Keine Treffer in den ersten %s Elementen",  // 100
    "Keine Probleme.",  // 101
    "Keine echten Probleme.",  // 102
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 103
    "Hier gibt es nichts anzuzeigen.",  // 104
    "Öffnen",  // 105
    "Aktuellen Ordner im Dateimanager öffnen",  // 106
    "Im Dateimanager öffnen",  // 107
    "Menü öffnen",  // 108
    "Sonstiges",  // 109
    "Private Daten anderer Apps",  // 110
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 111
    "Komprimieren fehlgeschlagen",  // 112
    "Pfad",  // 113
    "Zugriff verweigert",  // 114
    "Geschützt",  // 115
    "Geschützter Systemort",  // 116
    "Schnellauswahl",  // 117
    "Lesefehler (kein Zugriff)",  // 118
    "Lesefehler (Einhängepunkt übersprungen)",  // 119
    "Schreibgeschützter Ort",  // 120
    "Aus der Löschliste entfernen",  // 121
    "Zuletzt gescannten Ordner erneut öffnen",  // 122
    "Neu scannen",  // 123
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 124
    "Scannen",  // 125
    "Scan abgeschlossen: %s Dateien",  // 126
    "Scan gestartet",  // 127
    "Scannen … auf %s von %s CPU-Kernen",  // 128
    "Suche",  // 129
    "Auswählen",  // 130
    "Einstellungen",  // 131
    "Anteil",  // 132
    "Anzeigen",  // 133
    "Alle anzeigen",  // 134
    "Protokoll anzeigen",  // 135
    "Größe",  // 136
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 137
    "Kleine Dateien",  // 138
    "Aufsteigend sortiert",  // 139
    "Absteigend sortiert",  // 140
    "Statusleiste",  // 141
    "Im selben Dateisystem bleiben",  // 142
    "System",  // 143
    "Systembereiche (gehören root)",  // 144
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 145
    "Das Archiv konnte nicht erstellt werden.",  // 146
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 147
    "Die Löschliste ist leer.",  // 148
    "Das Element konnte nicht verschoben werden",  // 149
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 150
    "Der Scan kennt das neue Archiv noch nicht",  // 151
    "Der gescannte Ordner selbst",  // 152
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 153
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 154
    "Design",  // 155
    "Bei großen Ordnern kann das eine Weile dauern.",  // 156
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 157
    "Werkzeugleiste",  // 158
    "Baum",  // 159
    "Typ",  // 160
    "Tippen zum Suchen",  // 161
    "Eine Ebene nach oben",  // 162
    "Eine Ebene nach oben (Alt+↑)",  // 163
    "Video",  // 164
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 165
    "Hineinzoomen",  // 166
    "Datei",  // 167
    "Ordner",  // 168
    "Gruppe",  // 169
    "neuer",  // 170
    "älter",  // 171
    "s",  // 172
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 173
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 174
    "📦 Ordner komprimieren (tar.gz)",  // 175
    "🗑 Zum Löschen vormerken",  // 176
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
    "%s του %s",  // 8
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
    "Ομάδα, όχι μεμονωμένο στοιχείο",  // 19
    "Σχετικά με το %s",  // 20
    "Ηλικία",  // 21
    "Άλλος χρήστης",  // 22
    "Προσωπικός φάκελος άλλου χρήστη",  // 23
    "Εφαρμογές",  // 24
    "Συμπιεσμένα αρχεία",  // 25
    "Ήχος",  // 26
    "Αυτόματο",  // 27
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 28
    "Ακύρωση",  // 29
    "Διακοπή",  // 30
    "Επιλογή",  // 31
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 32
    "Επιλογή φακέλου",  // 33
    "Εκκαθάριση",  // 34
    "Κλείσιμο",  // 35
    "Κώδικας/Δεδομένα",  // 36
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 37
    "Συμπίεση «%s»…",  // 38
    "Αντιγραφή",  // 39
    "Αντιγραφή διαδρομής",  // 40
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 41
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 42
    "Δημιουργία",  // 43
    "Σκοτεινό",  // 44
    "Del Σήμανση για διαγραφή",  // 45
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 46
    "Διαγραφή",  // 47
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 48
    "Σφάλμα διαγραφής",  // 49
    "Λίστα διαγραφής",  // 50
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 51
    "Λίστα διαγραφής: %s · %s",  // 52
    "Οριστική διαγραφή",  // 53
    "Διαγράφηκε",  // 54
    "Η διαγραφή απέτυχε",  // 55
    "Αποεπιλογή",  // 56
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 57
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 58
    "Ανάπτυξη από",  // 59
    "Αποποίηση ευθυνών",  // 60
    "Απόρριψη ειδοποίησης",  // 61
    "Έγγραφα",  // 62
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 63
    "Έ&ξοδος",  // 64
    "Ολόκληρο το σύστημα (/)",  // 65
    "Αναμενόμενα, παραλείφθηκαν",  // 66
    "Αρχείο",  // 67
    "Αρχεία",  // 68
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 69
    "Ο φάκελος συμπιέστηκε",  // 70
    "Φάκελοι",  // 71
    "Ελευθερώνει: %s",  // 72
    "Απόκρυψη",  // 73
    "Προσωπικός φάκελος",  // 74
    "Εικόνες",  // 75
    "Άνοιγμα φακέλου",  // 76
    "Στον μεγαλύτερο υποφάκελο",  // 77
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 78
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 79
    "Kelvora",  // 80
    "Γλώσσα",  // 81
    "Υπόμνημα",  // 82
    "Φωτεινό",  // 83
    "Καταγραφή",  // 84
    "Καταγραφή (%s)",  // 85
    "Χάρτης",  // 86
    "Σήμανση για διαγραφή",  // 87
    "Σημειωμένο",  // 88
    "Τροποποίηση",  // 89
    "Σημεία προσάρτησης",  // 90
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 91
    "Μετακίνηση στα απορρίμματα",  // 92
    "Μετακινήθηκαν %s στα απορρίμματα — ο χώρος ελευθερώθηκε.",  // 93
    "Όνομα",  // 94
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 95
    "Επόμενο",  // 96
    "Χωρίς πρόσβαση",  // 97
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 98
    "Κανένα αποτέλεσμα",  // 99
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 100
    "Κανένα πρόβλημα.",  // 101
    "Κανένα πραγματικό πρόβλημα.",  // 102
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 103
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 104
    "Άνοιγμα",  // 105
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 106
    "Άνοιγμα στη διαχείριση αρχείων",  // 107
    "Άνοιγμα μενού",  // 108
    "Άλλα",  // 109
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 110
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 111
    "Η συμπίεση απέτυχε",  // 112
    "Διαδρομή",  // 113
    "Δεν επιτρέπεται η πρόσβαση",  // 114
    "Προστατευμένο",  // 115
    "Προστατευμένη θέση συστήματος",  // 116
    "Γρήγορη επιλογή",  // 117
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 118
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 119
    "Θέση μόνο για ανάγνωση",  // 120
    "Αφαίρεση από τη λίστα διαγραφής",  // 121
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 122
    "Επανασάρωση",  // 123
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 124
    "Σάρωση",  // 125
    "Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 126
    "Η σάρωση ξεκίνησε",  // 127
    "Σάρωση… σε %s από %s πυρήνες CPU",  // 128
    "Αναζήτηση",  // 129
    "Επιλογή",  // 130
    "Ρυθμίσεις",  // 131
    "Μερίδιο",  // 132
    "Εμφάνιση",  // 133
    "Εμφάνιση όλων",  // 134
    "Εμφάνιση καταγραφής",  // 135
    "Μέγεθος",  // 136
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 137
    "Μικρά αρχεία",  // 138
    "Αύξουσα ταξινόμηση",  // 139
    "Φθίνουσα ταξινόμηση",  // 140
    "Γραμμή κατάστασης",  // 141
    "Παραμονή σε ένα σύστημα αρχείων",  // 142
    "Σύστημα",  // 143
    "Περιοχές συστήματος (ανήκουν στον root)",  // 144
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 145
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 146
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 147
    "Η λίστα διαγραφής είναι κενή.",  // 148
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 149
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 150
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 151
    "Ο ίδιος ο φάκελος της σάρωσης",  // 152
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 153
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 154
    "Θέμα",  // 155
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 156
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 157
    "Γραμμή εργαλείων",  // 158
    "Δέντρο",  // 159
    "Τύπος",  // 160
    "Πληκτρολογήστε για αναζήτηση",  // 161
    "Ένα επίπεδο πάνω",  // 162
    "Ένα επίπεδο πάνω (Alt+↑)",  // 163
    "Βίντεο",  // 164
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 165
    "Μεγέθυνση",  // 166
    "αρχείο",  // 167
    "φάκελος",  // 168
    "ομάδα",  // 169
    "νεότερα",  // 170
    "παλαιότερα",  // 171
    "δ",  // 172
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 173
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 174
    "📦 Συμπίεση φακέλου (tar.gz)",  // 175
    "🗑 Σήμανση για διαγραφή",  // 176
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
    "%s de %s",  // 8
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
    "Un grupo, no un solo elemento",  // 19
    "Acerca de %s",  // 20
    "Antigüedad",  // 21
    "Otro usuario",  // 22
    "Carpeta personal de otro usuario",  // 23
    "Aplicaciones",  // 24
    "Archivos comprimidos",  // 25
    "Sonido",  // 26
    "Automático",  // 27
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 28
    "Cancelar",  // 29
    "Cancelar análisis",  // 30
    "Elegir",  // 31
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 32
    "Elegir carpeta",  // 33
    "Vaciar",  // 34
    "Cerrar",  // 35
    "Código/Datos",  // 36
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 37
    "Comprimiendo «%s»…",  // 38
    "Copiar",  // 39
    "Copiar ruta",  // 40
    "No se pudo escribir el registro de la papelera",  // 41
    "Contar los enlaces duros una sola vez",  // 42
    "Creado",  // 43
    "Oscuro",  // 44
    "Supr Marcar para eliminar",  // 45
    "Supr Quitar de la lista de eliminación",  // 46
    "Eliminar",  // 47
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 48
    "Error al eliminar",  // 49
    "Lista de eliminación",  // 50
    "Lista de eliminación – los más grandes primero",  // 51
    "Lista de eliminación: %s · %s",  // 52
    "Eliminar permanentemente",  // 53
    "Eliminado",  // 54
    "Falló la eliminación",  // 55
    "Deseleccionar",  // 56
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 57
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 58
    "Desarrollado por",  // 59
    "Aviso legal",  // 60
    "Descartar aviso",  // 61
    "Documentos",  // 62
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 63
    "&Salir",  // 64
    "Todo el sistema (/)",  // 65
    "Esperados, omitidos",  // 66
    "Archivo",  // 67
    "Archivos",  // 68
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 69
    "Carpeta comprimida",  // 70
    "Carpetas",  // 71
    "Libera: %s",  // 72
    "Ocultar",  // 73
    "Carpeta personal",  // 74
    "Imágenes",  // 75
    "Mostrar en carpeta",  // 76
    "A la subcarpeta más grande",  // 77
    "A la subcarpeta más grande (Alt+↓)",  // 78
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 79
    "Kelvora",  // 80
    "Idioma",  // 81
    "Leyenda",  // 82
    "Claro",  // 83
    "Registro",  // 84
    "Registro (%s)",  // 85
    "Mapa",  // 86
    "Marcar para eliminar",  // 87
    "Marcado",  // 88
    "Modificado",  // 89
    "Puntos de montaje",  // 90
    "¿Mover %s elemento(s) · %s a la papelera?",  // 91
    "Mover a la papelera",  // 92
    "%s movidos a la papelera — espacio liberado.",  // 93
    "Nombre",  // 94
    "El nombre no es UTF-8 válido",  // 95
    "Siguiente",  // 96
    "Sin acceso",  // 97
    "Sin acceso – tamaño desconocido",  // 98
    "Sin coincidencias",  // 99
    "Sin coincidencias en los primeros %s elementos",  // 100
    "Sin problemas.",  // 101
    "Sin problemas reales.",  // 102
    "No hay ninguna papelera disponible para esta ubicación",  // 103
    "No hay nada que mostrar aquí.",  // 104
    "Abrir",  // 105
    "Abrir la carpeta actual en el gestor de archivos",  // 106
    "Abrir en el gestor de archivos",  // 107
    "Abrir menú",  // 108
    "Otros",  // 109
    "Datos privados de otras aplicaciones",  // 110
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 111
    "Falló la compresión",  // 112
    "Ruta",  // 113
    "Permiso denegado",  // 114
    "Protegido",  // 115
    "Ubicación protegida del sistema",  // 116
    "Selección rápida",  // 117
    "Error de lectura (sin acceso)",  // 118
    "Error de lectura (montaje omitido)",  // 119
    "Ubicación de solo lectura",  // 120
    "Quitar de la lista de eliminación",  // 121
    "Volver a abrir la última carpeta analizada",  // 122
    "Volver a analizar",  // 123
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 124
    "Análisis",  // 125
    "Análisis completado: %s archivos",  // 126
    "Análisis iniciado",  // 127
    "Analizando… en %s de %s núcleos de CPU",  // 128
    "Buscar",  // 129
    "Seleccionar",  // 130
    "Configuración",  // 131
    "Proporción",  // 132
    "Mostrar",  // 133
    "Mostrar todo",  // 134
    "Mostrar registro",  // 135
    "Tamaño",  // 136
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 137
    "Archivos pequeños",  // 138
    "Orden ascendente",  // 139
    "Orden descendente",  // 140
    "Barra de estado",  // 141
    "Permanecer en un solo sistema de archivos",  // 142
    "Sistema",  // 143
    "Áreas del sistema (propiedad de root)",  // 144
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 145
    "No se pudo crear el archivo comprimido.",  // 146
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 147
    "La lista de eliminación está vacía.",  // 148
    "No se pudo mover el elemento",  // 149
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 150
    "El análisis aún no conoce el nuevo archivo comprimido",  // 151
    "La propia carpeta analizada",  // 152
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 153
    "La papelera ya contiene demasiados archivos con ese nombre",  // 154
    "Tema",  // 155
    "Esto puede tardar un poco en carpetas grandes.",  // 156
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 157
    "Barra de herramientas",  // 158
    "Árbol",  // 159
    "Tipo",  // 160
    "Escriba para buscar",  // 161
    "Subir un nivel",  // 162
    "Subir un nivel (Alt+↑)",  // 163
    "Vídeo",  // 164
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 165
    "Acercar",  // 166
    "archivo",  // 167
    "carpeta",  // 168
    "grupo",  // 169
    "más reciente",  // 170
    "más antiguo",  // 171
    "s",  // 172
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 173
    "«%s» está protegido y no se puede mover a la papelera.",  // 174
    "📦 Comprimir carpeta (tar.gz)",  // 175
    "🗑 Marcar para eliminar",  // 176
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
    "%s kohteesta %s",  // 8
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
    "Ryhmä, ei yksittäinen kohde",  // 19
    "Tietoja sovelluksesta %s",  // 20
    "Ikä",  // 21
    "Toinen käyttäjä",  // 22
    "Toisen käyttäjän kotikansio",  // 23
    "Sovellukset",  // 24
    "Arkistot",  // 25
    "Ääni",  // 26
    "Automaattinen",  // 27
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 28
    "Peru",  // 29
    "Peru skannaus",  // 30
    "Valitse",  // 31
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 32
    "Valitse kansio",  // 33
    "Tyhjennä",  // 34
    "Sulje",  // 35
    "Koodi/data",  // 36
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 37
    "Pakataan ”%s” …",  // 38
    "Kopioi",  // 39
    "Kopioi polku",  // 40
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 41
    "Laske kovat linkit vain kerran",  // 42
    "Luotu",  // 43
    "Tumma",  // 44
    "Del Merkitse poistettavaksi",  // 45
    "Del Poista poistolistalta",  // 46
    "Poista",  // 47
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 48
    "Poistovirhe",  // 49
    "Poistolista",  // 50
    "Poistolista – suurimmat ensin",  // 51
    "Poistolista: %s · %s",  // 52
    "Poista pysyvästi",  // 53
    "Poistettu",  // 54
    "Poisto epäonnistui",  // 55
    "Poista valinta",  // 56
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 57
    "Tunnistettu roina – yleensä turvallista poistaa",  // 58
    "Kehittäjä",  // 59
    "Vastuuvapauslauseke",  // 60
    "Hylkää ilmoitus",  // 61
    "Asiakirjat",  // 62
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 63
    "&Lopeta",  // 64
    "Koko järjestelmä (/)",  // 65
    "Odotettu, ohitettu",  // 66
    "Tiedosto",  // 67
    "Tiedostot",  // 68
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 69
    "Kansio pakattu",  // 70
    "Kansiot",  // 71
    "Vapauttaa: %s",  // 72
    "Piilota",  // 73
    "Kotikansio",  // 74
    "Kuvat",  // 75
    "Näytä kansiossa",  // 76
    "Suurimpaan alikansioon",  // 77
    "Suurimpaan alikansioon (Alt+↓)",  // 78
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 79
    "Kelvora",  // 80
    "Kieli",  // 81
    "Selite",  // 82
    "Vaalea",  // 83
    "Loki",  // 84
    "Loki (%s)",  // 85
    "Kartta",  // 86
    "Merkitse poistettavaksi",  // 87
    "Merkitty",  // 88
    "Muokattu",  // 89
    "Liitospisteet",  // 90
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 91
    "Siirrä roskakoriin",  // 92
    "%s siirretty roskakoriin — tilaa vapautettu.",  // 93
    "Nimi",  // 94
    "Nimi ei ole kelvollista UTF-8:aa",  // 95
    "Seuraava",  // 96
    "Ei käyttöoikeutta",  // 97
    "Ei käyttöoikeutta – koko tuntematon",  // 98
    "Ei osumia",  // 99
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 100
    "Ei ongelmia.",  // 101
    "Ei todellisia ongelmia.",  // 102
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 103
    "Täällä ei ole mitään näytettävää.",  // 104
    "Avaa",  // 105
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 106
    "Avaa tiedostonhallinnassa",  // 107
    "Avaa valikko",  // 108
    "Muut",  // 109
    "Muiden sovellusten yksityiset tiedot",  // 110
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 111
    "Pakkaus epäonnistui",  // 112
    "Polku",  // 113
    "Käyttö estetty",  // 114
    "Suojattu",  // 115
    "Suojattu järjestelmäsijainti",  // 116
    "Pikavalinta",  // 117
    "Lukuvirhe (ei käyttöoikeutta)",  // 118
    "Lukuvirhe (ohitettu liitos)",  // 119
    "Vain luku -sijainti",  // 120
    "Poista poistolistalta",  // 121
    "Avaa viimeksi skannattu kansio uudelleen",  // 122
    "Skannaa uudelleen",  // 123
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 124
    "Skannaus",  // 125
    "Skannaus valmis: %s tiedostoa",  // 126
    "Skannaus aloitettu",  // 127
    "Skannataan … %s/%s suoritinytimellä",  // 128
    "Haku",  // 129
    "Valitse",  // 130
    "Asetukset",  // 131
    "Osuus",  // 132
    "Näytä",  // 133
    "Näytä kaikki",  // 134
    "Näytä loki",  // 135
    "Koko",  // 136
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 137
    "Pienet tiedostot",  // 138
    "Nouseva järjestys",  // 139
    "Laskeva järjestys",  // 140
    "Tilapalkki",  // 141
    "Pysy yhdessä tiedostojärjestelmässä",  // 142
    "Järjestelmä",  // 143
    "Järjestelmäalueet (omistaja root)",  // 144
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 145
    "Arkistoa ei voitu luoda.",  // 146
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 147
    "Poistolista on tyhjä.",  // 148
    "Kohdetta ei voitu siirtää",  // 149
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 150
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 151
    "Skannattu kansio itse",  // 152
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 153
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 154
    "Teema",  // 155
    "Suurilla kansioilla tämä voi kestää hetken.",  // 156
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 157
    "Työkalupalkki",  // 158
    "Puu",  // 159
    "Tyyppi",  // 160
    "Kirjoita hakeaksesi",  // 161
    "Tasoa ylemmäs",  // 162
    "Tasoa ylemmäs (Alt+↑)",  // 163
    "Video",  // 164
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 165
    "Lähennä",  // 166
    "tiedosto",  // 167
    "kansio",  // 168
    "ryhmä",  // 169
    "uudempi",  // 170
    "vanhempi",  // 171
    "s",  // 172
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 173
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 174
    "📦 Pakkaa kansio (tar.gz)",  // 175
    "🗑 Merkitse poistettavaksi",  // 176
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
    "%s de %s",  // 8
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
    "Un groupe, pas un élément seul",  // 19
    "À propos de %s",  // 20
    "Âge",  // 21
    "Autre utilisateur",  // 22
    "Dossier personnel d’un autre utilisateur",  // 23
    "Applications",  // 24
    "Archives",  // 25
    "Audio",  // 26
    "Automatique",  // 27
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 28
    "Annuler",  // 29
    "Annuler l’analyse",  // 30
    "Choisir",  // 31
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 32
    "Choisir un dossier",  // 33
    "Vider",  // 34
    "Fermer",  // 35
    "Code/Données",  // 36
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 37
    "Compression de « %s »…",  // 38
    "Copier",  // 39
    "Copier le chemin",  // 40
    "Impossible d’écrire l’information de corbeille",  // 41
    "Ne compter les liens physiques qu’une fois",  // 42
    "Créé",  // 43
    "Sombre",  // 44
    "Suppr Marquer pour suppression",  // 45
    "Suppr Retirer de la liste de suppression",  // 46
    "Supprimer",  // 47
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 48
    "Erreur de suppression",  // 49
    "Liste de suppression",  // 50
    "Liste de suppression – les plus gros d’abord",  // 51
    "Liste de suppression : %s · %s",  // 52
    "Supprimer définitivement",  // 53
    "Supprimé",  // 54
    "Échec de la suppression",  // 55
    "Désélectionner",  // 56
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 57
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 58
    "Développé par",  // 59
    "Avertissement",  // 60
    "Masquer l’avis",  // 61
    "Documents",  // 62
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 63
    "&Quitter",  // 64
    "Système entier (/)",  // 65
    "Attendus, ignorés",  // 66
    "Fichier",  // 67
    "Fichiers",  // 68
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 69
    "Dossier compressé",  // 70
    "Dossiers",  // 71
    "Libère : %s",  // 72
    "Masquer",  // 73
    "Dossier personnel",  // 74
    "Images",  // 75
    "Afficher le dossier",  // 76
    "Dans le plus grand sous-dossier",  // 77
    "Dans le plus grand sous-dossier (Alt+↓)",  // 78
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 79
    "Kelvora",  // 80
    "Langue",  // 81
    "Légende",  // 82
    "Clair",  // 83
    "Journal",  // 84
    "Journal (%s)",  // 85
    "Carte",  // 86
    "Marquer pour suppression",  // 87
    "Marqué",  // 88
    "Modifié",  // 89
    "Points de montage",  // 90
    "Mettre %s élément(s) · %s à la corbeille ?",  // 91
    "Mettre à la corbeille",  // 92
    "%s mis à la corbeille — espace libéré.",  // 93
    "Nom",  // 94
    "Nom non valide en UTF-8",  // 95
    "Suivant",  // 96
    "Accès refusé",  // 97
    "Accès refusé – taille inconnue",  // 98
    "Aucun résultat",  // 99
    "Aucun résultat dans les %s premiers éléments",  // 100
    "Aucun problème.",  // 101
    "Aucun vrai problème.",  // 102
    "Aucune corbeille n’est disponible pour cet emplacement",  // 103
    "Rien à afficher ici.",  // 104
    "Ouvrir",  // 105
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 106
    "Ouvrir dans le gestionnaire de fichiers",  // 107
    "Ouvrir le menu",  // 108
    "Autre",  // 109
    "Données privées d’autres applications",  // 110
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 111
    "Échec de la compression",  // 112
    "Chemin",  // 113
    "Permission refusée",  // 114
    "Protégé",  // 115
    "Emplacement système protégé",  // 116
    "Choix rapide",  // 117
    "Erreur de lecture (accès refusé)",  // 118
    "Erreur de lecture (montage ignoré)",  // 119
    "Emplacement en lecture seule",  // 120
    "Retirer de la liste de suppression",  // 121
    "Rouvrir le dernier dossier analysé",  // 122
    "Réanalyser",  // 123
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 124
    "Analyse",  // 125
    "Analyse terminée : %s fichiers",  // 126
    "Analyse démarrée",  // 127
    "Analyse en cours… sur %s des %s cœurs du processeur",  // 128
    "Rechercher",  // 129
    "Sélectionner",  // 130
    "Paramètres",  // 131
    "Part",  // 132
    "Afficher",  // 133
    "Tout afficher",  // 134
    "Afficher le journal",  // 135
    "Taille",  // 136
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 137
    "Petits fichiers",  // 138
    "Tri croissant",  // 139
    "Tri décroissant",  // 140
    "Barre d’état",  // 141
    "Rester sur un seul système de fichiers",  // 142
    "Système",  // 143
    "Zones système (appartenant à root)",  // 144
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 145
    "L’archive n’a pas pu être créée.",  // 146
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 147
    "La liste de suppression est vide.",  // 148
    "L’élément n’a pas pu être déplacé",  // 149
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 150
    "L’analyse ne connaît pas encore la nouvelle archive",  // 151
    "Le dossier analysé lui-même",  // 152
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 153
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 154
    "Thème",  // 155
    "Cela peut prendre un moment pour les gros dossiers.",  // 156
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 157
    "Barre d’outils",  // 158
    "Arbre",  // 159
    "Type",  // 160
    "Tapez pour rechercher",  // 161
    "Remonter d’un niveau",  // 162
    "Remonter d’un niveau (Alt+↑)",  // 163
    "Vidéo",  // 164
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 165
    "Zoomer",  // 166
    "fichier",  // 167
    "dossier",  // 168
    "groupe",  // 169
    "plus récent",  // 170
    "plus ancien",  // 171
    "s",  // 172
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 173
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 174
    "📦 Compresser le dossier (tar.gz)",  // 175
    "🗑 Marquer pour suppression",  // 176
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
    "%s מתוך %s",  // 8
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
    "קבוצה, לא פריט בודד",  // 19
    "על אודות %s",  // 20
    "גיל",  // 21
    "משתמש אחר",  // 22
    "תיקיית הבית של משתמש אחר",  // 23
    "יישומים",  // 24
    "ארכיונים",  // 25
    "שמע",  // 26
    "אוטומטי",  // 27
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 28
    "ביטול",  // 29
    "ביטול הסריקה",  // 30
    "בחירה",  // 31
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 32
    "בחירת תיקייה",  // 33
    "ניקוי",  // 34
    "סגירה",  // 35
    "קוד/נתונים",  // 36
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 37
    "„%s” נדחס…",  // 38
    "העתקה",  // 39
    "העתקת נתיב",  // 40
    "לא ניתן לכתוב את רשומת האשפה",  // 41
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 42
    "נוצר",  // 43
    "כהה",  // 44
    "Del סימון למחיקה",  // 45
    "Del הסרה מרשימת המחיקה",  // 46
    "מחיקה",  // 47
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 48
    "שגיאת מחיקה",  // 49
    "רשימת מחיקה",  // 50
    "רשימת מחיקה – הגדולים תחילה",  // 51
    "רשימת מחיקה: %s · %s",  // 52
    "מחיקה לצמיתות",  // 53
    "נמחק",  // 54
    "המחיקה נכשלה",  // 55
    "ביטול הבחירה",  // 56
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 57
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 58
    "פותח על ידי",  // 59
    "כתב ויתור",  // 60
    "סגירת ההודעה",  // 61
    "מסמכים",  // 62
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 63
    "&יציאה",  // 64
    "כל המערכת (/)",  // 65
    "צפויות, דולגו",  // 66
    "קובץ",  // 67
    "קבצים",  // 68
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 69
    "התיקייה נדחסה",  // 70
    "תיקיות",  // 71
    "משחרר: %s",  // 72
    "הסתרה",  // 73
    "תיקיית הבית",  // 74
    "תמונות",  // 75
    "במנהל הקבצים",  // 76
    "אל תת־התיקייה הגדולה ביותר",  // 77
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 78
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 79
    "Kelvora",  // 80
    "שפה",  // 81
    "מקרא",  // 82
    "בהיר",  // 83
    "יומן",  // 84
    "יומן (%s)",  // 85
    "מפה",  // 86
    "סימון למחיקה",  // 87
    "מסומן",  // 88
    "שונה",  // 89
    "נקודות עיגון",  // 90
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 91
    "העברה לאשפה",  // 92
    "%s הועבר לאשפה — המקום התפנה.",  // 93
    "שם",  // 94
    "השם אינו בקידוד UTF-8 תקין",  // 95
    "הבא",  // 96
    "אין גישה",  // 97
    "אין גישה – הגודל אינו ידוע",  // 98
    "אין התאמות",  // 99
    "אין התאמות ב־%s הפריטים הראשונים",  // 100
    "אין בעיות.",  // 101
    "אין בעיות של ממש.",  // 102
    "אין אשפה זמינה עבור מיקום זה",  // 103
    "אין כאן מה להציג.",  // 104
    "פתיחה",  // 105
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 106
    "פתיחה במנהל הקבצים",  // 107
    "פתיחת תפריט",  // 108
    "אחר",  // 109
    "נתונים פרטיים של יישומים אחרים",  // 110
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 111
    "הדחיסה נכשלה",  // 112
    "נתיב",  // 113
    "ההרשאה נדחתה",  // 114
    "מוגן",  // 115
    "מיקום מערכת מוגן",  // 116
    "בחירה מהירה",  // 117
    "שגיאת קריאה (אין גישה)",  // 118
    "שגיאת קריאה (עיגון שדולג)",  // 119
    "מיקום לקריאה בלבד",  // 120
    "הסרה מרשימת המחיקה",  // 121
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 122
    "סריקה מחדש",  // 123
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 124
    "סריקה",  // 125
    "הסריקה הושלמה, קבצים: %s",  // 126
    "הסריקה החלה",  // 127
    "סורק … על %s מתוך %s ליבות מעבד",  // 128
    "חיפוש",  // 129
    "בחירה",  // 130
    "הגדרות",  // 131
    "חלק",  // 132
    "הצגה",  // 133
    "הצגת הכול",  // 134
    "הצגת היומן",  // 135
    "גודל",  // 136
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 137
    "קבצים קטנים",  // 138
    "ממוין בסדר עולה",  // 139
    "ממוין בסדר יורד",  // 140
    "שורת מצב",  // 141
    "להישאר במערכת קבצים אחת",  // 142
    "מערכת",  // 143
    "אזורי מערכת (בבעלות root)",  // 144
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 145
    "לא ניתן היה ליצור את הארכיון.",  // 146
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 147
    "רשימת המחיקה ריקה.",  // 148
    "לא ניתן היה להעביר את הפריט",  // 149
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 150
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 151
    "התיקייה הנסרקת עצמה",  // 152
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 153
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 154
    "ערכת נושא",  // 155
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 156
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 157
    "סרגל כלים",  // 158
    "עץ",  // 159
    "סוג",  // 160
    "יש להקליד לחיפוש",  // 161
    "רמה אחת למעלה",  // 162
    "רמה אחת למעלה (Alt+↑)",  // 163
    "וידאו",  // 164
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 165
    "התקרבות",  // 166
    "קובץ",  // 167
    "תיקייה",  // 168
    "קבוצה",  // 169
    "חדש יותר",  // 170
    "ישן יותר",  // 171
    "שנ׳",  // 172
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 173
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 174
    "📦 דחיסת התיקייה (tar.gz)",  // 175
    "🗑 סימון למחיקה",  // 176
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
    "%s, a(z) %s része",  // 8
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
    "Csoport, nem egyetlen elem",  // 19
    "A(z) %s névjegye",  // 20
    "Kor",  // 21
    "Másik felhasználó",  // 22
    "Egy másik felhasználó saját mappája",  // 23
    "Alkalmazások",  // 24
    "Archívumok",  // 25
    "Hang",  // 26
    "Automatikus",  // 27
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 28
    "Mégse",  // 29
    "Vizsgálat megszakítása",  // 30
    "Kiválasztás",  // 31
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 32
    "Mappa kiválasztása",  // 33
    "Ürítés",  // 34
    "Bezárás",  // 35
    "Kód/adat",  // 36
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 37
    "„%s” tömörítése…",  // 38
    "Másolás",  // 39
    "Útvonal másolása",  // 40
    "Nem sikerült írni a Kuka-bejegyzést",  // 41
    "Kemény hivatkozások számolása csak egyszer",  // 42
    "Létrehozva",  // 43
    "Sötét",  // 44
    "Del Megjelölés törlésre",  // 45
    "Del Eltávolítás a törlési listáról",  // 46
    "Törlés",  // 47
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 48
    "Törlési hiba",  // 49
    "Törlési lista",  // 50
    "Törlési lista – a legnagyobbak elöl",  // 51
    "Törlési lista: %s · %s",  // 52
    "Végleges törlés",  // 53
    "Törölve",  // 54
    "A törlés sikertelen",  // 55
    "Kijelölés megszüntetése",  // 56
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 57
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 58
    "Fejlesztő",  // 59
    "Felelősségkizárás",  // 60
    "Értesítés elvetése",  // 61
    "Dokumentumok",  // 62
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 63
    "&Kilépés",  // 64
    "Teljes rendszer (/)",  // 65
    "Várt, kihagyva",  // 66
    "Fájl",  // 67
    "Fájlok",  // 68
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 69
    "Mappa tömörítve",  // 70
    "Mappák",  // 71
    "Felszabadít: %s",  // 72
    "Elrejtés",  // 73
    "Saját mappa",  // 74
    "Képek",  // 75
    "Fájlkezelőben",  // 76
    "A legnagyobb almappába",  // 77
    "A legnagyobb almappába (Alt+↓)",  // 78
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 79
    "Kelvora",  // 80
    "Nyelv",  // 81
    "Jelmagyarázat",  // 82
    "Világos",  // 83
    "Napló",  // 84
    "Napló (%s)",  // 85
    "Térkép",  // 86
    "Megjelölés törlésre",  // 87
    "Megjelölve",  // 88
    "Módosítva",  // 89
    "Csatolási pontok",  // 90
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 91
    "Áthelyezés a Kukába",  // 92
    "%s áthelyezve a Kukába — hely felszabadítva.",  // 93
    "Név",  // 94
    "A név nem érvényes UTF-8",  // 95
    "Következő",  // 96
    "Nincs hozzáférés",  // 97
    "Nincs hozzáférés – a méret ismeretlen",  // 98
    "Nincs találat",  // 99
    "Nincs találat az első %s elem között",  // 100
    "Nincs probléma.",  // 101
    "Nincs valódi probléma.",  // 102
    "Ehhez a helyhez nem érhető el Kuka",  // 103
    "Itt nincs mit megjeleníteni.",  // 104
    "Megnyitás",  // 105
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 106
    "Megnyitás a fájlkezelőben",  // 107
    "Menü megnyitása",  // 108
    "Egyéb",  // 109
    "Más alkalmazások személyes adatai",  // 110
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 111
    "A tömörítés sikertelen",  // 112
    "Útvonal",  // 113
    "Hozzáférés megtagadva",  // 114
    "Védett",  // 115
    "Védett rendszerhely",  // 116
    "Gyors választás",  // 117
    "Olvasási hiba (nincs hozzáférés)",  // 118
    "Olvasási hiba (kihagyott csatolás)",  // 119
    "Csak olvasható hely",  // 120
    "Eltávolítás a törlési listáról",  // 121
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 122
    "Újravizsgálás",  // 123
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 124
    "Vizsgálat",  // 125
    "A vizsgálat kész: %s fájl",  // 126
    "A vizsgálat elindult",  // 127
    "Vizsgálat… %s / %s processzormagon",  // 128
    "Keresés",  // 129
    "Kijelölés",  // 130
    "Beállítások",  // 131
    "Arány",  // 132
    "Megjelenítés",  // 133
    "Összes megjelenítése",  // 134
    "Napló megjelenítése",  // 135
    "Méret",  // 136
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 137
    "Kis fájlok",  // 138
    "Növekvő sorrend",  // 139
    "Csökkenő sorrend",  // 140
    "Állapotsor",  // 141
    "Maradás egy fájlrendszeren",  // 142
    "Rendszer",  // 143
    "Rendszerterületek (a root tulajdonában)",  // 144
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 145
    "Az archívumot nem sikerült létrehozni.",  // 146
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 147
    "A törlési lista üres.",  // 148
    "Az elemet nem sikerült áthelyezni",  // 149
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 150
    "A vizsgálat még nem tud az új archívumról",  // 151
    "Maga a vizsgált mappa",  // 152
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 153
    "A Kukában már túl sok ilyen nevű fájl van",  // 154
    "Téma",  // 155
    "Nagy mappáknál ez eltarthat egy ideig.",  // 156
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 157
    "Eszköztár",  // 158
    "Fa",  // 159
    "Típus",  // 160
    "Gépeljen a kereséshez",  // 161
    "Egy szinttel feljebb",  // 162
    "Egy szinttel feljebb (Alt+↑)",  // 163
    "Videó",  // 164
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 165
    "Nagyítás",  // 166
    "fájl",  // 167
    "mappa",  // 168
    "csoport",  // 169
    "újabb",  // 170
    "régebbi",  // 171
    "mp",  // 172
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 173
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 174
    "📦 Mappa tömörítése (tar.gz)",  // 175
    "🗑 Megjelölés törlésre",  // 176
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
    "%s di %s",  // 8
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
    "Un gruppo, non un singolo elemento",  // 19
    "Informazioni su %s",  // 20
    "Età",  // 21
    "Altro utente",  // 22
    "Cartella home di un altro utente",  // 23
    "Applicazioni",  // 24
    "Archivi",  // 25
    "Audio",  // 26
    "Automatico",  // 27
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 28
    "Annulla",  // 29
    "Annulla analisi",  // 30
    "Scegli",  // 31
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 32
    "Scegli cartella",  // 33
    "Svuota",  // 34
    "Chiudi",  // 35
    "Codice/Dati",  // 36
    "Colore: per tipo di file o per età (mappa di calore)",  // 37
    "Compressione di «%s»…",  // 38
    "Copia",  // 39
    "Copia percorso",  // 40
    "Impossibile scrivere le informazioni del cestino",  // 41
    "Conta i collegamenti fisici una sola volta",  // 42
    "Creato",  // 43
    "Scuro",  // 44
    "Canc Segna per l'eliminazione",  // 45
    "Canc Rimuovi dall'elenco di eliminazione",  // 46
    "Elimina",  // 47
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 48
    "Errore di eliminazione",  // 49
    "Elenco di eliminazione",  // 50
    "Elenco di eliminazione – prima i più grandi",  // 51
    "Elenco di eliminazione: %s · %s",  // 52
    "Elimina definitivamente",  // 53
    "Eliminato",  // 54
    "Eliminazione non riuscita",  // 55
    "Deseleziona",  // 56
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 57
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 58
    "Sviluppato da",  // 59
    "Esclusione di responsabilità",  // 60
    "Ignora avviso",  // 61
    "Documenti",  // 62
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 63
    "&Esci",  // 64
    "Intero sistema (/)",  // 65
    "Previsti, saltati",  // 66
    "File",  // 67
    "File",  // 68
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 69
    "Cartella compressa",  // 70
    "Cartelle",  // 71
    "Libera: %s",  // 72
    "Nascondi",  // 73
    "Cartella home",  // 74
    "Immagini",  // 75
    "Nel gestore di file",  // 76
    "Nella sottocartella più grande",  // 77
    "Nella sottocartella più grande (Alt+↓)",  // 78
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 79
    "Kelvora",  // 80
    "Lingua",  // 81
    "Legenda",  // 82
    "Chiaro",  // 83
    "Registro",  // 84
    "Registro (%s)",  // 85
    "Mappa",  // 86
    "Segna per l'eliminazione",  // 87
    "Segnato",  // 88
    "Modificato",  // 89
    "Punti di mount",  // 90
    "Spostare nel cestino %s elemento/i · %s?",  // 91
    "Sposta nel cestino",  // 92
    "%s spostati nel cestino — spazio liberato.",  // 93
    "Nome",  // 94
    "Il nome non è UTF-8 valido",  // 95
    "Successivo",  // 96
    "Nessun accesso",  // 97
    "Nessun accesso – dimensione sconosciuta",  // 98
    "Nessun risultato",  // 99
    "Nessuna corrispondenza nei primi %s elementi",  // 100
    "Nessun problema.",  // 101
    "Nessun problema reale.",  // 102
    "Nessun cestino disponibile per questa posizione",  // 103
    "Niente da mostrare qui.",  // 104
    "Apri",  // 105
    "Apri la cartella corrente nel gestore di file",  // 106
    "Apri nel gestore di file",  // 107
    "Apri menu",  // 108
    "Altro",  // 109
    "Dati privati di altre app",  // 110
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 111
    "Compressione non riuscita",  // 112
    "Percorso",  // 113
    "Permesso negato",  // 114
    "Protetto",  // 115
    "Posizione di sistema protetta",  // 116
    "Scelta rapida",  // 117
    "Errore di lettura (nessun accesso)",  // 118
    "Errore di lettura (mount saltato)",  // 119
    "Posizione di sola lettura",  // 120
    "Rimuovi dall'elenco di eliminazione",  // 121
    "Riapri l'ultima cartella analizzata",  // 122
    "Rianalizza",  // 123
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 124
    "Analisi",  // 125
    "Analisi completata: %s file",  // 126
    "Analisi avviata",  // 127
    "Analisi in corso… su %s di %s core della CPU",  // 128
    "Cerca",  // 129
    "Seleziona",  // 130
    "Impostazioni",  // 131
    "Quota",  // 132
    "Mostra",  // 133
    "Mostra tutto",  // 134
    "Mostra registro",  // 135
    "Dimensione",  // 136
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 137
    "File piccoli",  // 138
    "Ordine crescente",  // 139
    "Ordine decrescente",  // 140
    "Barra di stato",  // 141
    "Resta su un solo file system",  // 142
    "Sistema",  // 143
    "Aree di sistema (di proprietà di root)",  // 144
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 145
    "Impossibile creare l'archivio.",  // 146
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 147
    "L'elenco di eliminazione è vuoto.",  // 148
    "Impossibile spostare l'elemento",  // 149
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 150
    "L'analisi non conosce ancora il nuovo archivio",  // 151
    "La cartella analizzata stessa",  // 152
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 153
    "Il cestino contiene già troppi file con quel nome",  // 154
    "Tema",  // 155
    "Per cartelle grandi può richiedere un po' di tempo.",  // 156
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 157
    "Barra degli strumenti",  // 158
    "Albero",  // 159
    "Tipo",  // 160
    "Digita per cercare",  // 161
    "Su di un livello",  // 162
    "Su di un livello (Alt+↑)",  // 163
    "Video",  // 164
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 165
    "Ingrandisci",  // 166
    "file",  // 167
    "cartella",  // 168
    "gruppo",  // 169
    "più recente",  // 170
    "più vecchio",  // 171
    "s",  // 172
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 173
    "«%s» è protetto e non può essere spostato nel cestino.",  // 174
    "📦 Comprimi cartella (tar.gz)",  // 175
    "🗑 Segna per l'eliminazione",  // 176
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
    "%s（%s 内）",  // 8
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
    "単一の項目ではなくグループ",  // 19
    "%s について",  // 20
    "経過期間",  // 21
    "別のユーザー",  // 22
    "別のユーザーのホームフォルダー",  // 23
    "アプリケーション",  // 24
    "アーカイブ",  // 25
    "オーディオ",  // 26
    "自動",  // 27
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 28
    "キャンセル",  // 29
    "スキャンを中止",  // 30
    "選択",  // 31
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 32
    "フォルダーを選択",  // 33
    "クリア",  // 34
    "閉じる",  // 35
    "コード/データ",  // 36
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 37
    "「%s」を圧縮しています…",  // 38
    "コピー",  // 39
    "パスをコピー",  // 40
    "ゴミ箱の情報を書き込めませんでした",  // 41
    "ハードリンクは 1 回だけ数える",  // 42
    "作成日時",  // 43
    "ダーク",  // 44
    "Del 削除対象に追加",  // 45
    "Del 削除リストから外す",  // 46
    "削除",  // 47
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 48
    "削除エラー",  // 49
    "削除リスト",  // 50
    "削除リスト – 大きい順",  // 51
    "削除リスト: %s · %s",  // 52
    "完全に削除",  // 53
    "削除済み",  // 54
    "削除に失敗しました",  // 55
    "選択を解除",  // 56
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 57
    "検出された不要データ – 通常は安全に削除できます",  // 58
    "開発",  // 59
    "免責事項",  // 60
    "通知を閉じる",  // 61
    "ドキュメント",  // 62
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 63
    "終了(&X)",  // 64
    "システム全体 (/)",  // 65
    "想定内、スキップ",  // 66
    "ファイル",  // 67
    "ファイル数",  // 68
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 69
    "フォルダーを圧縮しました",  // 70
    "フォルダー",  // 71
    "解放される容量: %s",  // 72
    "隠す",  // 73
    "ホームフォルダー",  // 74
    "画像",  // 75
    "フォルダーを開く",  // 76
    "最大のサブフォルダーへ",  // 77
    "最大のサブフォルダーへ (Alt+↓)",  // 78
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 79
    "Kelvora",  // 80
    "言語",  // 81
    "凡例",  // 82
    "ライト",  // 83
    "ログ",  // 84
    "ログ (%s)",  // 85
    "マップ",  // 86
    "削除対象に追加",  // 87
    "追加済み",  // 88
    "更新日時",  // 89
    "マウントポイント",  // 90
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 91
    "ゴミ箱に移動",  // 92
    "%s をゴミ箱に移動しました — 空き容量が増えました。",  // 93
    "名前",  // 94
    "名前が有効な UTF-8 ではありません",  // 95
    "次へ",  // 96
    "アクセス権なし",  // 97
    "アクセス権なし – サイズ不明",  // 98
    "一致なし",  // 99
    "最初の %s 項目に一致なし",  // 100
    "問題はありません。",  // 101
    "実際の問題はありません。",  // 102
    "この場所で使えるゴミ箱がありません",  // 103
    "ここに表示するものはありません。",  // 104
    "開く",  // 105
    "現在のフォルダーをファイルマネージャーで開く",  // 106
    "ファイルマネージャーで開く",  // 107
    "メニューを開く",  // 108
    "その他",  // 109
    "他のアプリの非公開データ",  // 110
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 111
    "圧縮に失敗しました",  // 112
    "パス",  // 113
    "アクセスが拒否されました",  // 114
    "保護",  // 115
    "保護されたシステムの場所",  // 116
    "クイック選択",  // 117
    "読み取りエラー (アクセス権なし)",  // 118
    "読み取りエラー (マウントをスキップ)",  // 119
    "読み取り専用の場所",  // 120
    "削除リストから外す",  // 121
    "前回スキャンしたフォルダーを再度開く",  // 122
    "再スキャン",  // 123
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 124
    "スキャン",  // 125
    "スキャン完了: %s 個のファイル",  // 126
    "スキャンを開始しました",  // 127
    "スキャン中… %s / %s 個の CPU コアを使用",  // 128
    "検索",  // 129
    "選択",  // 130
    "設定",  // 131
    "割合",  // 132
    "表示",  // 133
    "すべて表示",  // 134
    "ログを表示",  // 135
    "サイズ",  // 136
    "サイズはディスク上で実際に占有している容量です。",  // 137
    "小さなファイル",  // 138
    "昇順で並べ替え",  // 139
    "降順で並べ替え",  // 140
    "ステータスバー",  // 141
    "1 つのファイルシステム内に留める",  // 142
    "システム",  // 143
    "システム領域 (root 所有)",  // 144
    "このサンドボックスではシステムフォルダーは表示されません。",  // 145
    "アーカイブを作成できませんでした。",  // 146
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 147
    "削除リストは空です。",  // 148
    "項目を移動できませんでした",  // 149
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 150
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 151
    "スキャンしたフォルダー自体",  // 152
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 153
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 154
    "テーマ",  // 155
    "大きなフォルダーでは時間がかかる場合があります。",  // 156
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 157
    "ツールバー",  // 158
    "ツリー",  // 159
    "種類",  // 160
    "入力して検索",  // 161
    "1 つ上の階層へ",  // 162
    "1 つ上の階層へ (Alt+↑)",  // 163
    "ビデオ",  // 164
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 165
    "ズームイン",  // 166
    "ファイル",  // 167
    "フォルダー",  // 168
    "グループ",  // 169
    "新しい",  // 170
    "古い",  // 171
    "秒",  // 172
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 173
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 174
    "📦 フォルダーを圧縮 (tar.gz)",  // 175
    "🗑 削除対象に追加",  // 176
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
    "%s (%s 중)",  // 8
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
    "단일 항목이 아닌 그룹",  // 19
    "%s 정보",  // 20
    "기간",  // 21
    "다른 사용자",  // 22
    "다른 사용자의 홈 폴더",  // 23
    "응용 프로그램",  // 24
    "압축 파일",  // 25
    "오디오",  // 26
    "자동",  // 27
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 28
    "취소",  // 29
    "검사 취소",  // 30
    "선택",  // 31
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 32
    "폴더 선택",  // 33
    "비우기",  // 34
    "닫기",  // 35
    "코드/데이터",  // 36
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 37
    "“%s” 압축 중…",  // 38
    "복사",  // 39
    "경로 복사",  // 40
    "휴지통 기록을 쓸 수 없습니다",  // 41
    "하드 링크는 한 번만 세기",  // 42
    "만든 날짜",  // 43
    "어둡게",  // 44
    "Del 삭제 대상으로 표시",  // 45
    "Del 삭제 목록에서 제거",  // 46
    "삭제",  // 47
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 48
    "삭제 오류",  // 49
    "삭제 목록",  // 50
    "삭제 목록 – 큰 항목부터",  // 51
    "삭제 목록: %s · %s",  // 52
    "영구 삭제",  // 53
    "삭제됨",  // 54
    "삭제 실패",  // 55
    "선택 해제",  // 56
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 57
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 58
    "개발",  // 59
    "면책 조항",  // 60
    "알림 닫기",  // 61
    "문서",  // 62
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 63
    "끝내기(&X)",  // 64
    "전체 시스템 (/)",  // 65
    "예상됨, 건너뜀",  // 66
    "파일",  // 67
    "파일 수",  // 68
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 69
    "폴더 압축됨",  // 70
    "폴더",  // 71
    "확보되는 공간: %s",  // 72
    "숨기기",  // 73
    "홈 폴더",  // 74
    "이미지",  // 75
    "파일 관리자에서 보기",  // 76
    "가장 큰 하위 폴더로",  // 77
    "가장 큰 하위 폴더로 (Alt+↓)",  // 78
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 79
    "Kelvora",  // 80
    "언어",  // 81
    "범례",  // 82
    "밝게",  // 83
    "로그",  // 84
    "로그 (%s)",  // 85
    "맵",  // 86
    "삭제 대상으로 표시",  // 87
    "표시됨",  // 88
    "수정한 날짜",  // 89
    "마운트 지점",  // 90
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 91
    "휴지통으로 이동",  // 92
    "%s을(를) 휴지통으로 옮겼습니다 — 공간이 확보되었습니다.",  // 93
    "이름",  // 94
    "이름이 올바른 UTF-8이 아님",  // 95
    "다음",  // 96
    "접근 권한 없음",  // 97
    "접근 권한 없음 – 크기 알 수 없음",  // 98
    "일치 항목 없음",  // 99
    "처음 %s개 항목에 일치 항목 없음",  // 100
    "문제가 없습니다.",  // 101
    "실제 문제는 없습니다.",  // 102
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 103
    "여기에 표시할 항목이 없습니다.",  // 104
    "열기",  // 105
    "현재 폴더를 파일 관리자에서 열기",  // 106
    "파일 관리자에서 열기",  // 107
    "메뉴 열기",  // 108
    "기타",  // 109
    "다른 앱의 개인 데이터",  // 110
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 111
    "압축 실패",  // 112
    "경로",  // 113
    "권한이 거부되었습니다",  // 114
    "보호됨",  // 115
    "보호된 시스템 위치",  // 116
    "빠른 선택",  // 117
    "읽기 오류 (접근 권한 없음)",  // 118
    "읽기 오류 (마운트 건너뜀)",  // 119
    "읽기 전용 위치",  // 120
    "삭제 목록에서 제거",  // 121
    "마지막으로 검사한 폴더 다시 열기",  // 122
    "다시 검사",  // 123
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 124
    "검사",  // 125
    "검사 완료: 파일 %s개",  // 126
    "검사 시작됨",  // 127
    "검사 중… CPU 코어 %s/%s개 사용",  // 128
    "검색",  // 129
    "선택",  // 130
    "설정",  // 131
    "비율",  // 132
    "보기",  // 133
    "모두 보기",  // 134
    "로그 보기",  // 135
    "크기",  // 136
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 137
    "작은 파일",  // 138
    "오름차순 정렬",  // 139
    "내림차순 정렬",  // 140
    "상태 표시줄",  // 141
    "한 파일 시스템 안에서만 검사",  // 142
    "시스템",  // 143
    "시스템 영역 (root 소유)",  // 144
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 145
    "압축 파일을 만들 수 없습니다.",  // 146
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 147
    "삭제 목록이 비어 있습니다.",  // 148
    "항목을 옮길 수 없습니다",  // 149
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 150
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 151
    "검사한 폴더 자체",  // 152
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 153
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 154
    "테마",  // 155
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 156
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 157
    "도구 모음",  // 158
    "트리",  // 159
    "형식",  // 160
    "입력하여 검색",  // 161
    "한 단계 위로",  // 162
    "한 단계 위로 (Alt+↑)",  // 163
    "비디오",  // 164
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 165
    "확대",  // 166
    "파일",  // 167
    "폴더",  // 168
    "그룹",  // 169
    "최근",  // 170
    "오래됨",  // 171
    "초",  // 172
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 173
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 174
    "📦 폴더 압축 (tar.gz)",  // 175
    "🗑 삭제 대상으로 표시",  // 176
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
    "%s van %s",  // 8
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
    "Een groep, geen afzonderlijk item",  // 19
    "Over %s",  // 20
    "Leeftijd",  // 21
    "Andere gebruiker",  // 22
    "Persoonlijke map van een andere gebruiker",  // 23
    "Toepassingen",  // 24
    "Archieven",  // 25
    "Geluid",  // 26
    "Automatisch",  // 27
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 28
    "Annuleren",  // 29
    "Scan annuleren",  // 30
    "Kiezen",  // 31
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 32
    "Map kiezen",  // 33
    "Wissen",  // 34
    "Sluiten",  // 35
    "Code/gegevens",  // 36
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 37
    "‘%s’ wordt gecomprimeerd …",  // 38
    "Kopiëren",  // 39
    "Pad kopiëren",  // 40
    "Kon de prullenbakgegevens niet schrijven",  // 41
    "Harde koppelingen slechts één keer tellen",  // 42
    "Aangemaakt",  // 43
    "Donker",  // 44
    "Del Markeren voor verwijdering",  // 45
    "Del Van de verwijderlijst halen",  // 46
    "Verwijderen",  // 47
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 48
    "Fout bij verwijderen",  // 49
    "Verwijderlijst",  // 50
    "Verwijderlijst – grootste eerst",  // 51
    "Verwijderlijst: %s · %s",  // 52
    "Definitief verwijderen",  // 53
    "Verwijderd",  // 54
    "Verwijderen mislukt",  // 55
    "Deselecteren",  // 56
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 57
    "Overbodige bestanden – meestal veilig te verwijderen",  // 58
    "Ontwikkeld door",  // 59
    "Disclaimer",  // 60
    "Melding sluiten",  // 61
    "Documenten",  // 62
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 63
    "&Afsluiten",  // 64
    "Hele systeem (/)",  // 65
    "Verwacht, overgeslagen",  // 66
    "Bestand",  // 67
    "Bestanden",  // 68
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 69
    "Map gecomprimeerd",  // 70
    "Mappen",  // 71
    "Maakt vrij: %s",  // 72
    "Verbergen",  // 73
    "Persoonlijke map",  // 74
    "Afbeeldingen",  // 75
    "Tonen in map",  // 76
    "Naar de grootste submap",  // 77
    "Naar de grootste submap (Alt+↓)",  // 78
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 79
    "Kelvora",  // 80
    "Taal",  // 81
    "Legenda",  // 82
    "Licht",  // 83
    "Logboek",  // 84
    "Logboek (%s)",  // 85
    "Kaart",  // 86
    "Markeren voor verwijdering",  // 87
    "Gemarkeerd",  // 88
    "Gewijzigd",  // 89
    "Koppelpunten",  // 90
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 91
    "Naar prullenbak verplaatsen",  // 92
    "%s naar de prullenbak verplaatst — ruimte vrijgemaakt.",  // 93
    "Naam",  // 94
    "Naam is geen geldige UTF-8",  // 95
    "Volgende",  // 96
    "Geen toegang",  // 97
    "Geen toegang – grootte onbekend",  // 98
    "Geen resultaten",  // 99
    "Geen resultaten in de eerste %s items",  // 100
    "Geen problemen.",  // 101
    "Geen echte problemen.",  // 102
    "Voor deze locatie is geen prullenbak beschikbaar",  // 103
    "Hier is niets te tonen.",  // 104
    "Openen",  // 105
    "Huidige map openen in bestandsbeheerder",  // 106
    "Openen in bestandsbeheerder",  // 107
    "Menu openen",  // 108
    "Overig",  // 109
    "Privégegevens van andere apps",  // 110
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 111
    "Comprimeren mislukt",  // 112
    "Pad",  // 113
    "Toegang geweigerd",  // 114
    "Beschermd",  // 115
    "Beschermde systeemlocatie",  // 116
    "Snelkeuze",  // 117
    "Leesfout (geen toegang)",  // 118
    "Leesfout (koppeling overgeslagen)",  // 119
    "Alleen-lezenlocatie",  // 120
    "Van de verwijderlijst halen",  // 121
    "De laatst gescande map opnieuw openen",  // 122
    "Opnieuw scannen",  // 123
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 124
    "Scannen",  // 125
    "Scan voltooid: %s bestanden",  // 126
    "Scan gestart",  // 127
    "Bezig met scannen … op %s van %s CPU-kernen",  // 128
    "Zoeken",  // 129
    "Selecteren",  // 130
    "Instellingen",  // 131
    "Aandeel",  // 132
    "Tonen",  // 133
    "Alles tonen",  // 134
    "Logboek tonen",  // 135
    "Grootte",  // 136
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 137
    "Kleine bestanden",  // 138
    "Oplopend gesorteerd",  // 139
    "Aflopend gesorteerd",  // 140
    "Statusbalk",  // 141
    "Op één bestandssysteem blijven",  // 142
    "Systeem",  // 143
    "Systeemgebieden (eigendom van root)",  // 144
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 145
    "Het archief kon niet worden aangemaakt.",  // 146
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 147
    "De verwijderlijst is leeg.",  // 148
    "Het item kon niet worden verplaatst",  // 149
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 150
    "De scan weet nog niets van het nieuwe archief",  // 151
    "De gescande map zelf",  // 152
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 153
    "De prullenbak bevat al te veel bestanden met die naam",  // 154
    "Thema",  // 155
    "Bij grote mappen kan dit even duren.",  // 156
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 157
    "Werkbalk",  // 158
    "Boom",  // 159
    "Soort",  // 160
    "Typ om te zoeken",  // 161
    "Eén niveau omhoog",  // 162
    "Eén niveau omhoog (Alt+↑)",  // 163
    "Video",  // 164
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 165
    "Inzoomen",  // 166
    "bestand",  // 167
    "map",  // 168
    "groep",  // 169
    "nieuwer",  // 170
    "ouder",  // 171
    "s",  // 172
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 173
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 174
    "📦 Map comprimeren (tar.gz)",  // 175
    "🗑 Markeren voor verwijdering",  // 176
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
    "%s z %s",  // 8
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
    "Grupa, nie pojedynczy element",  // 19
    "O programie %s",  // 20
    "Wiek",  // 21
    "Inny użytkownik",  // 22
    "Katalog domowy innego użytkownika",  // 23
    "Programy",  // 24
    "Archiwa",  // 25
    "Dźwięk",  // 26
    "Automatycznie",  // 27
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 28
    "Anuluj",  // 29
    "Anuluj skanowanie",  // 30
    "Wybierz",  // 31
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 32
    "Wybierz katalog",  // 33
    "Wyczyść",  // 34
    "Zamknij",  // 35
    "Kod/dane",  // 36
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 37
    "Kompresowanie „%s”…",  // 38
    "Kopiuj",  // 39
    "Kopiuj ścieżkę",  // 40
    "Nie udało się zapisać informacji kosza",  // 41
    "Licz dowiązania twarde tylko raz",  // 42
    "Utworzono",  // 43
    "Ciemny",  // 44
    "Del Oznacz do usunięcia",  // 45
    "Del Usuń z listy do usunięcia",  // 46
    "Usuń",  // 47
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 48
    "Błąd usuwania",  // 49
    "Lista do usunięcia",  // 50
    "Lista do usunięcia – od największych",  // 51
    "Lista do usunięcia: %s · %s",  // 52
    "Usuń trwale",  // 53
    "Usunięto",  // 54
    "Usuwanie się nie powiodło",  // 55
    "Odznacz",  // 56
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 57
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 58
    "Opracowane przez",  // 59
    "Zastrzeżenie",  // 60
    "Odrzuć powiadomienie",  // 61
    "Dokumenty",  // 62
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 63
    "&Zakończ",  // 64
    "Cały system (/)",  // 65
    "Oczekiwane, pominięte",  // 66
    "Plik",  // 67
    "Pliki",  // 68
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 69
    "Skompresowano katalog",  // 70
    "Katalogi",  // 71
    "Zwolni: %s",  // 72
    "Ukryj",  // 73
    "Katalog domowy",  // 74
    "Obrazy",  // 75
    "Pokaż w katalogu",  // 76
    "Do największego podkatalogu",  // 77
    "Do największego podkatalogu (Alt+↓)",  // 78
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 79
    "Kelvora",  // 80
    "Język",  // 81
    "Legenda",  // 82
    "Jasny",  // 83
    "Dziennik",  // 84
    "Dziennik (%s)",  // 85
    "Mapa",  // 86
    "Oznacz do usunięcia",  // 87
    "Oznaczone",  // 88
    "Zmieniono",  // 89
    "Punkty montowania",  // 90
    "Przenieść do kosza elementy: %s · %s?",  // 91
    "Przenieś do kosza",  // 92
    "Przeniesiono do kosza %s — zwolniono miejsce.",  // 93
    "Nazwa",  // 94
    "Nazwa nie jest poprawnym UTF-8",  // 95
    "Następny",  // 96
    "Brak dostępu",  // 97
    "Brak dostępu – rozmiar nieznany",  // 98
    "Brak wyników",  // 99
    "Brak wyników wśród pierwszych %s elementów",  // 100
    "Brak problemów.",  // 101
    "Brak rzeczywistych problemów.",  // 102
    "Dla tego położenia nie jest dostępny żaden kosz",  // 103
    "Nic tu nie ma do wyświetlenia.",  // 104
    "Otwórz",  // 105
    "Otwórz bieżący katalog w menedżerze plików",  // 106
    "Otwórz w menedżerze plików",  // 107
    "Otwórz menu",  // 108
    "Inne",  // 109
    "Prywatne dane innych programów",  // 110
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 111
    "Kompresowanie się nie powiodło",  // 112
    "Ścieżka",  // 113
    "Odmowa dostępu",  // 114
    "Chronione",  // 115
    "Chronione położenie systemowe",  // 116
    "Szybki wybór",  // 117
    "Błąd odczytu (brak dostępu)",  // 118
    "Błąd odczytu (pominięte montowanie)",  // 119
    "Położenie tylko do odczytu",  // 120
    "Usuń z listy do usunięcia",  // 121
    "Otwórz ponownie ostatnio skanowany katalog",  // 122
    "Skanuj ponownie",  // 123
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 124
    "Skanowanie",  // 125
    "Ukończono skanowanie. Pliki: %s",  // 126
    "Rozpoczęto skanowanie",  // 127
    "Skanowanie… na %s z %s rdzeni procesora",  // 128
    "Wyszukiwanie",  // 129
    "Zaznacz",  // 130
    "Ustawienia",  // 131
    "Udział",  // 132
    "Pokaż",  // 133
    "Pokaż wszystko",  // 134
    "Pokaż dziennik",  // 135
    "Rozmiar",  // 136
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 137
    "Małe pliki",  // 138
    "Sortowanie rosnąco",  // 139
    "Sortowanie malejąco",  // 140
    "Pasek stanu",  // 141
    "Pozostań w jednym systemie plików",  // 142
    "System",  // 143
    "Obszary systemowe (należące do roota)",  // 144
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 145
    "Nie udało się utworzyć archiwum.",  // 146
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 147
    "Lista do usunięcia jest pusta.",  // 148
    "Nie udało się przenieść elementu",  // 149
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 150
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 151
    "Sam skanowany katalog",  // 152
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 153
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 154
    "Motyw",  // 155
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 156
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 157
    "Pasek narzędzi",  // 158
    "Drzewo",  // 159
    "Typ",  // 160
    "Wpisz, aby wyszukać",  // 161
    "W górę o poziom",  // 162
    "W górę o poziom (Alt+↑)",  // 163
    "Wideo",  // 164
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 165
    "Powiększ",  // 166
    "plik",  // 167
    "katalog",  // 168
    "grupa",  // 169
    "nowsze",  // 170
    "starsze",  // 171
    "s",  // 172
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 173
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 174
    "📦 Kompresuj katalog (tar.gz)",  // 175
    "🗑 Oznacz do usunięcia",  // 176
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
    "%s de %s",  // 8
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
    "Um grupo, não um único item",  // 19
    "Acerca do %s",  // 20
    "Idade",  // 21
    "Outro utilizador",  // 22
    "Pasta pessoal de outro utilizador",  // 23
    "Aplicações",  // 24
    "Arquivos",  // 25
    "Áudio",  // 26
    "Automático",  // 27
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 28
    "Cancelar",  // 29
    "Cancelar análise",  // 30
    "Escolher",  // 31
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 32
    "Escolher pasta",  // 33
    "Limpar",  // 34
    "Fechar",  // 35
    "Código/Dados",  // 36
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 37
    "A comprimir «%s»…",  // 38
    "Copiar",  // 39
    "Copiar caminho",  // 40
    "Não foi possível escrever o registo do lixo",  // 41
    "Contar ligações físicas só uma vez",  // 42
    "Criado",  // 43
    "Escuro",  // 44
    "Del Marcar para eliminar",  // 45
    "Del Remover da lista de eliminação",  // 46
    "Eliminar",  // 47
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 48
    "Erro ao eliminar",  // 49
    "Lista de eliminação",  // 50
    "Lista de eliminação – maiores primeiro",  // 51
    "Lista de eliminação: %s · %s",  // 52
    "Eliminar permanentemente",  // 53
    "Eliminado",  // 54
    "Falha ao eliminar",  // 55
    "Desmarcar seleção",  // 56
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 57
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 58
    "Desenvolvido por",  // 59
    "Aviso legal",  // 60
    "Dispensar aviso",  // 61
    "Documentos",  // 62
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 63
    "&Sair",  // 64
    "Sistema inteiro (/)",  // 65
    "Esperados, ignorados",  // 66
    "Ficheiro",  // 67
    "Ficheiros",  // 68
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 69
    "Pasta comprimida",  // 70
    "Pastas",  // 71
    "Liberta: %s",  // 72
    "Ocultar",  // 73
    "Pasta pessoal",  // 74
    "Imagens",  // 75
    "Mostrar na pasta",  // 76
    "Para a maior subpasta",  // 77
    "Para a maior subpasta (Alt+↓)",  // 78
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 79
    "Kelvora",  // 80
    "Idioma",  // 81
    "Legenda",  // 82
    "Claro",  // 83
    "Registo",  // 84
    "Registo (%s)",  // 85
    "Mapa",  // 86
    "Marcar para eliminar",  // 87
    "Marcado",  // 88
    "Modificado",  // 89
    "Pontos de montagem",  // 90
    "Mover %s item(ns) · %s para o lixo?",  // 91
    "Mover para o lixo",  // 92
    "%s movidos para o lixo — espaço libertado.",  // 93
    "Nome",  // 94
    "O nome não é UTF-8 válido",  // 95
    "Seguinte",  // 96
    "Sem acesso",  // 97
    "Sem acesso – tamanho desconhecido",  // 98
    "Sem correspondências",  // 99
    "Sem resultados nos primeiros %s itens",  // 100
    "Sem problemas.",  // 101
    "Sem problemas reais.",  // 102
    "Não há nenhum lixo disponível para esta localização",  // 103
    "Nada para mostrar aqui.",  // 104
    "Abrir",  // 105
    "Abrir a pasta atual no gestor de ficheiros",  // 106
    "Abrir no gestor de ficheiros",  // 107
    "Abrir menu",  // 108
    "Outros",  // 109
    "Dados privados de outras aplicações",  // 110
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 111
    "Falha ao comprimir",  // 112
    "Caminho",  // 113
    "Permissão negada",  // 114
    "Protegido",  // 115
    "Localização protegida do sistema",  // 116
    "Escolha rápida",  // 117
    "Erro de leitura (sem acesso)",  // 118
    "Erro de leitura (montagem ignorada)",  // 119
    "Localização só de leitura",  // 120
    "Remover da lista de eliminação",  // 121
    "Reabrir a última pasta analisada",  // 122
    "Voltar a analisar",  // 123
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 124
    "Análise",  // 125
    "Análise concluída: %s ficheiros",  // 126
    "Análise iniciada",  // 127
    "A analisar… em %s de %s núcleos de CPU",  // 128
    "Procurar",  // 129
    "Selecionar",  // 130
    "Definições",  // 131
    "Quota",  // 132
    "Mostrar",  // 133
    "Mostrar tudo",  // 134
    "Mostrar registo",  // 135
    "Tamanho",  // 136
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 137
    "Ficheiros pequenos",  // 138
    "Ordem crescente",  // 139
    "Ordem decrescente",  // 140
    "Barra de estado",  // 141
    "Ficar num só sistema de ficheiros",  // 142
    "Sistema",  // 143
    "Áreas do sistema (pertencentes a root)",  // 144
    "As pastas do sistema não são visíveis nesta sandbox.",  // 145
    "Não foi possível criar o arquivo.",  // 146
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 147
    "A lista de eliminação está vazia.",  // 148
    "Não foi possível mover o item",  // 149
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 150
    "A análise ainda não conhece o novo arquivo",  // 151
    "A própria pasta analisada",  // 152
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 153
    "O lixo já contém demasiados ficheiros com esse nome",  // 154
    "Tema",  // 155
    "Isto pode demorar algum tempo em pastas grandes.",  // 156
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 157
    "Barra de ferramentas",  // 158
    "Árvore",  // 159
    "Tipo",  // 160
    "Escreva para procurar",  // 161
    "Subir um nível",  // 162
    "Subir um nível (Alt+↑)",  // 163
    "Vídeo",  // 164
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 165
    "Ampliar",  // 166
    "ficheiro",  // 167
    "pasta",  // 168
    "grupo",  // 169
    "mais recente",  // 170
    "mais antigo",  // 171
    "s",  // 172
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 173
    "«%s» está protegido e não pode ser movido para o lixo.",  // 174
    "📦 Comprimir pasta (tar.gz)",  // 175
    "🗑 Marcar para eliminar",  // 176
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
    "%s din %s",  // 8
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
    "Un grup, nu un singur element",  // 19
    "Despre %s",  // 20
    "Vechime",  // 21
    "Alt utilizator",  // 22
    "Dosarul personal al altui utilizator",  // 23
    "Aplicații",  // 24
    "Arhive",  // 25
    "Sunet",  // 26
    "Automat",  // 27
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 28
    "Anulează",  // 29
    "Anulează scanarea",  // 30
    "Alege",  // 31
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 32
    "Alege dosarul",  // 33
    "Golește",  // 34
    "Închide",  // 35
    "Cod/date",  // 36
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 37
    "Se comprimă „%s”…",  // 38
    "Copiază",  // 39
    "Copiază calea",  // 40
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 41
    "Numără legăturile fizice o singură dată",  // 42
    "Creat",  // 43
    "Întunecată",  // 44
    "Del Marchează pentru ștergere",  // 45
    "Del Elimină din lista de ștergere",  // 46
    "Șterge",  // 47
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 48
    "Eroare la ștergere",  // 49
    "Lista de ștergere",  // 50
    "Lista de ștergere – cele mai mari întâi",  // 51
    "Lista de ștergere: %s · %s",  // 52
    "Șterge definitiv",  // 53
    "Șters",  // 54
    "Ștergerea a eșuat",  // 55
    "Deselectează",  // 56
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 57
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 58
    "Dezvoltat de",  // 59
    "Declinarea răspunderii",  // 60
    "Închide notificarea",  // 61
    "Documente",  // 62
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 63
    "&Ieșire",  // 64
    "Întregul sistem (/)",  // 65
    "Așteptate, omise",  // 66
    "Fișier",  // 67
    "Fișiere",  // 68
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 69
    "Dosar comprimat",  // 70
    "Dosare",  // 71
    "Eliberează: %s",  // 72
    "Ascunde",  // 73
    "Dosar personal",  // 74
    "Imagini",  // 75
    "Arată în dosar",  // 76
    "În cel mai mare subdosar",  // 77
    "În cel mai mare subdosar (Alt+↓)",  // 78
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 79
    "Kelvora",  // 80
    "Limbă",  // 81
    "Legendă",  // 82
    "Luminoasă",  // 83
    "Jurnal",  // 84
    "Jurnal (%s)",  // 85
    "Hartă",  // 86
    "Marchează pentru ștergere",  // 87
    "Marcat",  // 88
    "Modificat",  // 89
    "Puncte de montare",  // 90
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 91
    "Mută la coșul de gunoi",  // 92
    "%s mutați la coșul de gunoi — spațiu eliberat.",  // 93
    "Nume",  // 94
    "Numele nu este UTF-8 valid",  // 95
    "Următorul",  // 96
    "Fără acces",  // 97
    "Fără acces – dimensiune necunoscută",  // 98
    "Nicio potrivire",  // 99
    "Nicio potrivire în primele %s elemente",  // 100
    "Nicio problemă.",  // 101
    "Nicio problemă reală.",  // 102
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 103
    "Nimic de afișat aici.",  // 104
    "Deschide",  // 105
    "Deschide dosarul curent în managerul de fișiere",  // 106
    "Deschide în managerul de fișiere",  // 107
    "Deschide meniul",  // 108
    "Altele",  // 109
    "Date private ale altor aplicații",  // 110
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 111
    "Comprimarea a eșuat",  // 112
    "Cale",  // 113
    "Permisiune refuzată",  // 114
    "Protejat",  // 115
    "Locație de sistem protejată",  // 116
    "Alegere rapidă",  // 117
    "Eroare de citire (fără acces)",  // 118
    "Eroare de citire (montare omisă)",  // 119
    "Locație doar în citire",  // 120
    "Elimină din lista de ștergere",  // 121
    "Redeschide ultimul dosar scanat",  // 122
    "Rescanează",  // 123
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 124
    "Scanare",  // 125
    "Scanare finalizată: %s fișiere",  // 126
    "Scanare pornită",  // 127
    "Se scanează… pe %s din %s nuclee de procesor",  // 128
    "Caută",  // 129
    "Selectează",  // 130
    "Configurări",  // 131
    "Pondere",  // 132
    "Arată",  // 133
    "Arată tot",  // 134
    "Arată jurnalul",  // 135
    "Dimensiune",  // 136
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 137
    "Fișiere mici",  // 138
    "Sortare crescătoare",  // 139
    "Sortare descrescătoare",  // 140
    "Bară de stare",  // 141
    "Rămâi pe un singur sistem de fișiere",  // 142
    "Sistem",  // 143
    "Zone de sistem (deținute de root)",  // 144
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 145
    "Arhiva nu a putut fi creată.",  // 146
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 147
    "Lista de ștergere este goală.",  // 148
    "Elementul nu a putut fi mutat",  // 149
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 150
    "Scanarea nu știe încă de noua arhivă",  // 151
    "Dosarul scanat însuși",  // 152
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 153
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 154
    "Temă",  // 155
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 156
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 157
    "Bară de unelte",  // 158
    "Arbore",  // 159
    "Tip",  // 160
    "Tastați pentru a căuta",  // 161
    "Un nivel mai sus",  // 162
    "Un nivel mai sus (Alt+↑)",  // 163
    "Video",  // 164
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 165
    "Mărește",  // 166
    "fișier",  // 167
    "dosar",  // 168
    "grup",  // 169
    "mai nou",  // 170
    "mai vechi",  // 171
    "s",  // 172
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 173
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 174
    "📦 Comprimă dosarul (tar.gz)",  // 175
    "🗑 Marchează pentru ștergere",  // 176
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
    "%s от %s",  // 8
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
    "Группа, а не отдельный элемент",  // 19
    "О программе %s",  // 20
    "Возраст",  // 21
    "Другой пользователь",  // 22
    "Домашняя папка другого пользователя",  // 23
    "Приложения",  // 24
    "Архивы",  // 25
    "Аудио",  // 26
    "Автоматически",  // 27
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 28
    "Отмена",  // 29
    "Прервать",  // 30
    "Выбрать",  // 31
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 32
    "Выбрать папку",  // 33
    "Очистить",  // 34
    "Закрыть",  // 35
    "Код/данные",  // 36
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 37
    "Сжатие «%s»…",  // 38
    "Копировать",  // 39
    "Копировать путь",  // 40
    "Не удалось записать сведения для корзины",  // 41
    "Учитывать жёсткие ссылки только один раз",  // 42
    "Создан",  // 43
    "Тёмная",  // 44
    "Del Отметить для удаления",  // 45
    "Del Убрать из списка удаления",  // 46
    "Удалить",  // 47
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 48
    "Ошибка удаления",  // 49
    "Список удаления",  // 50
    "Список удаления – сначала крупные",  // 51
    "Список удаления: %s · %s",  // 52
    "Удалить безвозвратно",  // 53
    "Удалено",  // 54
    "Не удалось удалить",  // 55
    "Снять выделение",  // 56
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 57
    "Найденный мусор – обычно можно безопасно удалить",  // 58
    "Разработчик",  // 59
    "Отказ от ответственности",  // 60
    "Скрыть уведомление",  // 61
    "Документы",  // 62
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 63
    "&Выход",  // 64
    "Вся система (/)",  // 65
    "Ожидаемые, пропущенные",  // 66
    "Файл",  // 67
    "Файлы",  // 68
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 69
    "Папка сжата",  // 70
    "Папки",  // 71
    "Освободит: %s",  // 72
    "Скрыть",  // 73
    "Домашняя папка",  // 74
    "Изображения",  // 75
    "Показать в папке",  // 76
    "В самую большую подпапку",  // 77
    "В самую большую подпапку (Alt+↓)",  // 78
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 79
    "Kelvora",  // 80
    "Язык",  // 81
    "Легенда",  // 82
    "Светлая",  // 83
    "Журнал",  // 84
    "Журнал (%s)",  // 85
    "Карта",  // 86
    "Отметить для удаления",  // 87
    "Отмечено",  // 88
    "Изменён",  // 89
    "Точки монтирования",  // 90
    "Переместить в корзину объектов: %s · %s?",  // 91
    "Переместить в корзину",  // 92
    "%s перемещено в корзину — место освобождено.",  // 93
    "Имя",  // 94
    "Имя не в корректной кодировке UTF-8",  // 95
    "Следующее",  // 96
    "Нет доступа",  // 97
    "Нет доступа – размер неизвестен",  // 98
    "Нет совпадений",  // 99
    "Нет совпадений среди первых %s элементов",  // 100
    "Проблем нет.",  // 101
    "Настоящих проблем нет.",  // 102
    "Для этого расположения корзина недоступна",  // 103
    "Здесь нечего показать.",  // 104
    "Открыть",  // 105
    "Открыть текущую папку в файловом менеджере",  // 106
    "Открыть в файловом менеджере",  // 107
    "Открыть меню",  // 108
    "Другое",  // 109
    "Личные данные других приложений",  // 110
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 111
    "Не удалось сжать",  // 112
    "Путь",  // 113
    "Доступ запрещён",  // 114
    "Защищено",  // 115
    "Защищённое системное расположение",  // 116
    "Быстрый выбор",  // 117
    "Ошибка чтения (нет доступа)",  // 118
    "Ошибка чтения (монтирование пропущено)",  // 119
    "Расположение только для чтения",  // 120
    "Убрать из списка удаления",  // 121
    "Снова открыть последнюю просканированную папку",  // 122
    "Пересканировать",  // 123
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 124
    "Сканирование",  // 125
    "Сканирование завершено, файлов: %s",  // 126
    "Сканирование начато",  // 127
    "Сканирование… на %s из %s ядер ЦП",  // 128
    "Поиск",  // 129
    "Выбрать",  // 130
    "Параметры",  // 131
    "Доля",  // 132
    "Показать",  // 133
    "Показать все",  // 134
    "Показать журнал",  // 135
    "Размер",  // 136
    "Размеры показывают место, фактически занятое на диске.",  // 137
    "Мелкие файлы",  // 138
    "По возрастанию",  // 139
    "По убыванию",  // 140
    "Строка состояния",  // 141
    "Не выходить за пределы файловой системы",  // 142
    "Система",  // 143
    "Системные области (принадлежат root)",  // 144
    "Системные папки не видны в этой песочнице.",  // 145
    "Не удалось создать архив.",  // 146
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 147
    "Список удаления пуст.",  // 148
    "Не удалось переместить объект",  // 149
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 150
    "Сканирование ещё не знает о новом архиве",  // 151
    "Сама сканируемая папка",  // 152
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 153
    "В корзине уже слишком много файлов с таким именем",  // 154
    "Тема",  // 155
    "Для больших папок это может занять некоторое время.",  // 156
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 157
    "Панель инструментов",  // 158
    "Дерево",  // 159
    "Тип",  // 160
    "Введите для поиска",  // 161
    "На уровень вверх",  // 162
    "На уровень вверх (Alt+↑)",  // 163
    "Видео",  // 164
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 165
    "Приблизить",  // 166
    "файл",  // 167
    "папка",  // 168
    "группа",  // 169
    "новее",  // 170
    "старше",  // 171
    "с",  // 172
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 173
    "«%s» защищён и не может быть перемещён в корзину.",  // 174
    "📦 Сжать папку (tar.gz)",  // 175
    "🗑 Отметить для удаления",  // 176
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
    "%s av %s",  // 8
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
    "En grupp, inte ett enskilt objekt",  // 19
    "Om %s",  // 20
    "Ålder",  // 21
    "Annan användare",  // 22
    "En annan användares hemmapp",  // 23
    "Program",  // 24
    "Arkiv",  // 25
    "Ljud",  // 26
    "Automatiskt",  // 27
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 28
    "Avbryt",  // 29
    "Avbryt genomsökning",  // 30
    "Välj",  // 31
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 32
    "Välj mapp",  // 33
    "Töm",  // 34
    "Stäng",  // 35
    "Kod/data",  // 36
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 37
    "Komprimerar ”%s” …",  // 38
    "Kopiera",  // 39
    "Kopiera sökväg",  // 40
    "Kunde inte skriva papperskorgsinformationen",  // 41
    "Räkna hårda länkar bara en gång",  // 42
    "Skapad",  // 43
    "Mörkt",  // 44
    "Del Markera för borttagning",  // 45
    "Del Ta bort från borttagningslistan",  // 46
    "Ta bort",  // 47
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 48
    "Fel vid borttagning",  // 49
    "Borttagningslista",  // 50
    "Borttagningslista – största först",  // 51
    "Borttagningslista: %s · %s",  // 52
    "Ta bort permanent",  // 53
    "Borttaget",  // 54
    "Borttagningen misslyckades",  // 55
    "Avmarkera",  // 56
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 57
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 58
    "Utvecklat av",  // 59
    "Ansvarsfriskrivning",  // 60
    "Stäng meddelandet",  // 61
    "Dokument",  // 62
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 63
    "&Avsluta",  // 64
    "Hela systemet (/)",  // 65
    "Förväntade, överhoppade",  // 66
    "Fil",  // 67
    "Filer",  // 68
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 69
    "Mappen komprimerad",  // 70
    "Mappar",  // 71
    "Frigör: %s",  // 72
    "Dölj",  // 73
    "Hemmapp",  // 74
    "Bilder",  // 75
    "I filhanteraren",  // 76
    "In i den största undermappen",  // 77
    "In i den största undermappen (Alt+↓)",  // 78
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 79
    "Kelvora",  // 80
    "Språk",  // 81
    "Teckenförklaring",  // 82
    "Ljust",  // 83
    "Logg",  // 84
    "Logg (%s)",  // 85
    "Karta",  // 86
    "Markera för borttagning",  // 87
    "Markerad",  // 88
    "Ändrad",  // 89
    "Monteringspunkter",  // 90
    "Flytta %s objekt · %s till papperskorgen?",  // 91
    "Flytta till papperskorgen",  // 92
    "Flyttade %s till papperskorgen — utrymme frigjort.",  // 93
    "Namn",  // 94
    "Namnet är inte giltig UTF-8",  // 95
    "Nästa",  // 96
    "Ingen åtkomst",  // 97
    "Ingen åtkomst – okänd storlek",  // 98
    "Inga träffar",  // 99
    "Inga träffar bland de första %s objekten",  // 100
    "Inga problem.",  // 101
    "Inga verkliga problem.",  // 102
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 103
    "Här finns inget att visa.",  // 104
    "Öppna",  // 105
    "Öppna aktuell mapp i filhanteraren",  // 106
    "Öppna i filhanteraren",  // 107
    "Öppna meny",  // 108
    "Övrigt",  // 109
    "Andra programs privata data",  // 110
    "Annars tas allt med som är monterat under den valda mappen.",  // 111
    "Komprimeringen misslyckades",  // 112
    "Sökväg",  // 113
    "Åtkomst nekad",  // 114
    "Skyddat",  // 115
    "Skyddad systemplats",  // 116
    "Snabbval",  // 117
    "Läsfel (ingen åtkomst)",  // 118
    "Läsfel (överhoppad montering)",  // 119
    "Skrivskyddad plats",  // 120
    "Ta bort från borttagningslistan",  // 121
    "Öppna den senast genomsökta mappen igen",  // 122
    "Sök igenom igen",  // 123
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 124
    "Genomsökning",  // 125
    "Genomsökning klar: %s filer",  // 126
    "Genomsökning startad",  // 127
    "Söker igenom … på %s av %s processorkärnor",  // 128
    "Sök",  // 129
    "Markera",  // 130
    "Inställningar",  // 131
    "Andel",  // 132
    "Visa",  // 133
    "Visa alla",  // 134
    "Visa logg",  // 135
    "Storlek",  // 136
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 137
    "Små filer",  // 138
    "Stigande ordning",  // 139
    "Fallande ordning",  // 140
    "Statusfält",  // 141
    "Stanna på ett filsystem",  // 142
    "System",  // 143
    "Systemområden (ägs av root)",  // 144
    "Systemmappar syns inte i den här sandlådan.",  // 145
    "Arkivet kunde inte skapas.",  // 146
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 147
    "Borttagningslistan är tom.",  // 148
    "Objektet kunde inte flyttas",  // 149
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 150
    "Genomsökningen känner ännu inte till det nya arkivet",  // 151
    "Den genomsökta mappen själv",  // 152
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 153
    "Papperskorgen innehåller redan för många filer med det namnet",  // 154
    "Tema",  // 155
    "Detta kan ta en stund för stora mappar.",  // 156
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 157
    "Verktygsfält",  // 158
    "Träd",  // 159
    "Typ",  // 160
    "Skriv för att söka",  // 161
    "Upp en nivå",  // 162
    "Upp en nivå (Alt+↑)",  // 163
    "Video",  // 164
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 165
    "Zooma in",  // 166
    "fil",  // 167
    "mapp",  // 168
    "grupp",  // 169
    "nyare",  // 170
    "äldre",  // 171
    "s",  // 172
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 173
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 174
    "📦 Komprimera mapp (tar.gz)",  // 175
    "🗑 Markera för borttagning",  // 176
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
    "%s (%s içinde)",  // 8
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
    "Tek bir öğe değil, bir grup",  // 19
    "%s Hakkında",  // 20
    "Yaş",  // 21
    "Başka kullanıcı",  // 22
    "Başka bir kullanıcının ev klasörü",  // 23
    "Uygulamalar",  // 24
    "Arşivler",  // 25
    "Ses",  // 26
    "Otomatik",  // 27
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 28
    "İptal",  // 29
    "Taramayı iptal et",  // 30
    "Seç",  // 31
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 32
    "Klasör seç",  // 33
    "Temizle",  // 34
    "Kapat",  // 35
    "Kod/Veri",  // 36
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 37
    "“%s” sıkıştırılıyor…",  // 38
    "Kopyala",  // 39
    "Yolu kopyala",  // 40
    "Çöp kaydı yazılamadı",  // 41
    "Sabit bağlantıları yalnızca bir kez say",  // 42
    "Oluşturulma",  // 43
    "Koyu",  // 44
    "Del Silinmek üzere işaretle",  // 45
    "Del Silme listesinden çıkar",  // 46
    "Sil",  // 47
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 48
    "Silme hatası",  // 49
    "Silme listesi",  // 50
    "Silme listesi – önce en büyükler",  // 51
    "Silme listesi: %s · %s",  // 52
    "Kalıcı olarak sil",  // 53
    "Silindi",  // 54
    "Silme başarısız",  // 55
    "Seçimi kaldır",  // 56
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 57
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 58
    "Geliştiren",  // 59
    "Sorumluluk reddi",  // 60
    "Bildirimi kapat",  // 61
    "Belgeler",  // 62
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 63
    "Çı&kış",  // 64
    "Tüm sistem (/)",  // 65
    "Beklenen, atlandı",  // 66
    "Dosya",  // 67
    "Dosyalar",  // 68
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 69
    "Klasör sıkıştırıldı",  // 70
    "Klasörler",  // 71
    "Boşaltır: %s",  // 72
    "Gizle",  // 73
    "Ev klasörü",  // 74
    "Resimler",  // 75
    "Klasörde göster",  // 76
    "En büyük alt klasöre",  // 77
    "En büyük alt klasöre (Alt+↓)",  // 78
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 79
    "Kelvora",  // 80
    "Dil",  // 81
    "Açıklama",  // 82
    "Açık",  // 83
    "Günlük",  // 84
    "Günlük (%s)",  // 85
    "Harita",  // 86
    "Silinmek üzere işaretle",  // 87
    "İşaretli",  // 88
    "Değiştirilme",  // 89
    "Bağlama noktaları",  // 90
    "%s öge · %s çöpe taşınsın mı?",  // 91
    "Çöpe taşı",  // 92
    "%s çöpe taşındı — alan boşaltıldı.",  // 93
    "Ad",  // 94
    "Ad geçerli UTF-8 değil",  // 95
    "Sonraki",  // 96
    "Erişim yok",  // 97
    "Erişim yok – boyut bilinmiyor",  // 98
    "Eşleşme yok",  // 99
    "İlk %s öğede eşleşme yok",  // 100
    "Sorun yok.",  // 101
    "Gerçek bir sorun yok.",  // 102
    "Bu konum için kullanılabilir bir çöp yok",  // 103
    "Burada gösterilecek bir şey yok.",  // 104
    "Aç",  // 105
    "Geçerli klasörü dosya yöneticisinde aç",  // 106
    "Dosya yöneticisinde aç",  // 107
    "Menüyü aç",  // 108
    "Diğer",  // 109
    "Diğer uygulamaların özel verileri",  // 110
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 111
    "Sıkıştırma başarısız",  // 112
    "Yol",  // 113
    "İzin reddedildi",  // 114
    "Korumalı",  // 115
    "Korumalı sistem konumu",  // 116
    "Hızlı seçim",  // 117
    "Okuma hatası (erişim yok)",  // 118
    "Okuma hatası (atlanan bağlama)",  // 119
    "Salt okunur konum",  // 120
    "Silme listesinden çıkar",  // 121
    "Son taranan klasörü yeniden aç",  // 122
    "Yeniden tara",  // 123
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 124
    "Tarama",  // 125
    "Tarama tamamlandı: %s dosya",  // 126
    "Tarama başladı",  // 127
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 128
    "Ara",  // 129
    "Seç",  // 130
    "Ayarlar",  // 131
    "Pay",  // 132
    "Göster",  // 133
    "Tümünü göster",  // 134
    "Günlüğü göster",  // 135
    "Boyut",  // 136
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 137
    "Küçük dosyalar",  // 138
    "Artan sırada",  // 139
    "Azalan sırada",  // 140
    "Durum çubuğu",  // 141
    "Tek dosya sisteminde kal",  // 142
    "Sistem",  // 143
    "Sistem alanları (root’a ait)",  // 144
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 145
    "Arşiv oluşturulamadı.",  // 146
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 147
    "Silme listesi boş.",  // 148
    "Öge taşınamadı",  // 149
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 150
    "Tarama yeni arşivden henüz haberdar değil",  // 151
    "Taranan klasörün kendisi",  // 152
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 153
    "Çöpte o ada sahip çok fazla dosya var",  // 154
    "Tema",  // 155
    "Büyük klasörlerde bu biraz sürebilir.",  // 156
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 157
    "Araç çubuğu",  // 158
    "Ağaç",  // 159
    "Tür",  // 160
    "Aramak için yazın",  // 161
    "Bir düzey yukarı",  // 162
    "Bir düzey yukarı (Alt+↑)",  // 163
    "Video",  // 164
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 165
    "Yakınlaştır",  // 166
    "dosya",  // 167
    "klasör",  // 168
    "grup",  // 169
    "daha yeni",  // 170
    "daha eski",  // 171
    "sn",  // 172
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 173
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 174
    "📦 Klasörü sıkıştır (tar.gz)",  // 175
    "🗑 Silinmek üzere işaretle",  // 176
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
    "%s，属于 %s",  // 8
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
    "一组项目，而非单个项目",  // 19
    "关于 %s",  // 20
    "新旧",  // 21
    "其他用户",  // 22
    "其他用户的主文件夹",  // 23
    "应用程序",  // 24
    "归档文件",  // 25
    "音频",  // 26
    "自动",  // 27
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 28
    "取消",  // 29
    "取消扫描",  // 30
    "选择",  // 31
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 32
    "选择文件夹",  // 33
    "清空",  // 34
    "关闭",  // 35
    "代码/数据",  // 36
    "颜色：按文件类型或按新旧（热图）",  // 37
    "正在压缩“%s”…",  // 38
    "复制",  // 39
    "复制路径",  // 40
    "无法写入回收站记录",  // 41
    "硬链接只计算一次",  // 42
    "创建时间",  // 43
    "深色",  // 44
    "Del 标记为删除",  // 45
    "Del 从删除列表移除",  // 46
    "删除",  // 47
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 48
    "删除错误",  // 49
    "删除列表",  // 50
    "删除列表 – 从大到小",  // 51
    "删除列表：%s · %s",  // 52
    "永久删除",  // 53
    "已删除",  // 54
    "删除失败",  // 55
    "取消选择",  // 56
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 57
    "检测到的垃圾文件 – 通常可安全删除",  // 58
    "开发者",  // 59
    "免责声明",  // 60
    "关闭通知",  // 61
    "文档",  // 62
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 63
    "退出(&X)",  // 64
    "整个系统 (/)",  // 65
    "预期内，已跳过",  // 66
    "文件",  // 67
    "文件数",  // 68
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 69
    "文件夹已压缩",  // 70
    "文件夹",  // 71
    "可释放：%s",  // 72
    "隐藏",  // 73
    "主文件夹",  // 74
    "图像",  // 75
    "在文件管理器中显示",  // 76
    "进入最大的子文件夹",  // 77
    "进入最大的子文件夹 (Alt+↓)",  // 78
    "项目会移到回收站，并可从那里还原。",  // 79
    "Kelvora",  // 80
    "语言",  // 81
    "图例",  // 82
    "浅色",  // 83
    "日志",  // 84
    "日志（%s）",  // 85
    "图块",  // 86
    "标记为删除",  // 87
    "已标记",  // 88
    "修改时间",  // 89
    "挂载点",  // 90
    "将 %s 个项目 · %s 移到回收站？",  // 91
    "移到回收站",  // 92
    "已将 %s 移到回收站 — 空间已释放。",  // 93
    "名称",  // 94
    "名称不是有效的 UTF-8",  // 95
    "下一个",  // 96
    "无访问权限",  // 97
    "无访问权限 – 大小未知",  // 98
    "无匹配项",  // 99
    "前 %s 个项目中无匹配",  // 100
    "没有问题。",  // 101
    "没有实际问题。",  // 102
    "此位置没有可用的回收站",  // 103
    "此处没有可显示的内容。",  // 104
    "打开",  // 105
    "在文件管理器中打开当前文件夹",  // 106
    "在文件管理器中打开",  // 107
    "打开菜单",  // 108
    "其他",  // 109
    "其他应用的私有数据",  // 110
    "否则将包括挂载在所选文件夹下的所有内容。",  // 111
    "压缩失败",  // 112
    "路径",  // 113
    "权限被拒绝",  // 114
    "受保护",  // 115
    "受保护的系统位置",  // 116
    "快速选择",  // 117
    "读取错误（无访问权限）",  // 118
    "读取错误（已跳过挂载）",  // 119
    "只读位置",  // 120
    "从删除列表移除",  // 121
    "重新打开上次扫描的文件夹",  // 122
    "重新扫描",  // 123
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 124
    "扫描",  // 125
    "扫描完成：%s 个文件",  // 126
    "扫描已开始",  // 127
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 128
    "搜索",  // 129
    "选择",  // 130
    "设置",  // 131
    "占比",  // 132
    "显示",  // 133
    "全部显示",  // 134
    "显示日志",  // 135
    "大小",  // 136
    "大小显示的是在磁盘上实际占用的空间。",  // 137
    "小文件",  // 138
    "升序排列",  // 139
    "降序排列",  // 140
    "状态栏",  // 141
    "限制在同一文件系统内",  // 142
    "系统",  // 143
    "系统区域（归 root 所有）",  // 144
    "在此沙盒中看不到系统文件夹。",  // 145
    "无法创建归档文件。",  // 146
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 147
    "删除列表为空。",  // 148
    "无法移动该项目",  // 149
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 150
    "扫描结果尚未包含新的归档文件",  // 151
    "扫描的文件夹本身",  // 152
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 153
    "回收站中同名文件已过多",  // 154
    "主题",  // 155
    "对于大文件夹，这可能需要一些时间。",  // 156
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 157
    "工具栏",  // 158
    "树状",  // 159
    "类型",  // 160
    "输入以搜索",  // 161
    "上一级",  // 162
    "上一级 (Alt+↑)",  // 163
    "视频",  // 164
    "视图：彩色图块或带精确数值的可展开树",  // 165
    "放大",  // 166
    "文件",  // 167
    "文件夹",  // 168
    "组",  // 169
    "较新",  // 170
    "较旧",  // 171
    "秒",  // 172
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 173
    "“%s”受保护，无法移到回收站。",  // 174
    "📦 压缩文件夹 (tar.gz)",  // 175
    "🗑 标记为删除",  // 176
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
