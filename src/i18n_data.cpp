#include "i18n_data.h"

// Translations are kept one language per array, index for index parallel to KEYS; the comment
// beside each text names its index.

namespace i18n_data {

const char* const KEYS[KEY_COUNT] = {
    "%s files",  // 0
    "%s files read",  // 1
    "%s files scanned",  // 2
    "%s folders skipped (no access)",  // 3
    "%s folders skipped (remote or FUSE mount)",  // 4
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
    "(at byte %s)",  // 17
    "--export needs a file name and at most one folder.",  // 18
    "1 file",  // 19
    "1 match",  // 20
    "A name in the file is empty or holds “/”.",  // 21
    "A number in the file is negative or out of range.",  // 22
    "A value in the file is too long.",  // 23
    "About %s",  // 24
    "Age",  // 25
    "An entry in the file is not laid out as the export format requires.",  // 26
    "Another user",  // 27
    "Another user's home directory",  // 28
    "Applications",  // 29
    "Archives",  // 30
    "Audio",  // 31
    "Automatic",  // 32
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 33
    "Cancel",  // 34
    "Cancel scan",  // 35
    "Cannot open scan",  // 36
    "Cannot save scan",  // 37
    "Choose",  // 38
    "Choose a folder or volume to see\nwhere your space is being used.",  // 39
    "Choose folder",  // 40
    "Clear",  // 41
    "Close",  // 42
    "Code/Data",  // 43
    "Color: by file type or by age (heat map)",  // 44
    "Compressing “%s” …",  // 45
    "Copy",  // 46
    "Could not write the trash record",  // 47
    "Count hard links only once",  // 48
    "Created",  // 49
    "Dark",  // 50
    "Del Mark for deletion",  // 51
    "Del Remove from delete list",  // 52
    "Delete",  // 53
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 54
    "Delete error",  // 55
    "Delete list",  // 56
    "Delete list – Largest first",  // 57
    "Delete list: %s · %s",  // 58
    "Delete permanently",  // 59
    "Deleted",  // 60
    "Deletion failed",  // 61
    "Deselect",  // 62
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 63
    "Detected junk – usually safe to remove",  // 64
    "Developed by",  // 65
    "Disclaimer",  // 66
    "Dismiss notice",  // 67
    "Documents",  // 68
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 69
    "E&xit",  // 70
    "Entire system (/)",  // 71
    "Expected, skipped",  // 72
    "File",  // 73
    "Files",  // 74
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 75
    "Folder packed",  // 76
    "Folders",  // 77
    "Frees up: %s",  // 78
    "Hide",  // 79
    "Home Folder",  // 80
    "Images",  // 81
    "In file manager",  // 82
    "Into the largest subfolder",  // 83
    "Into the largest subfolder (Alt+↓)",  // 84
    "Items go to the Trash and can be restored from there.",  // 85
    "Kelvora",  // 86
    "Language",  // 87
    "Light",  // 88
    "Log",  // 89
    "Log (%s)",  // 90
    "Map",  // 91
    "Mark for deletion",  // 92
    "Marked",  // 93
    "Marking, deleting, packing and the file manager are off.",  // 94
    "Modified",  // 95
    "Mount points",  // 96
    "Move %s item(s) · %s to Trash?",  // 97
    "Move to Trash",  // 98
    "Moved %s to Trash — space freed.",  // 99
    "Name",  // 100
    "Next",  // 101
    "No access",  // 102
    "No access – size unknown",  // 103
    "No matches",  // 104
    "No problems.",  // 105
    "No real problems.",  // 106
    "No trash folder is available for this location",  // 107
    "Not available for a scan opened from a file: its files may not be on this computer.",  // 108
    "Nothing to show here.",  // 109
    "Open",  // 110
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",  // 111
    "Open current folder in file manager",  // 112
    "Open in file manager",  // 113
    "Open scan",  // 114
    "Opened from “%s”",  // 115
    "Opened from “%s”, written by %s",  // 116
    "Opened scan",  // 117
    "Opening “%s” …",  // 118
    "Other",  // 119
    "Other apps' private data",  // 120
    "Otherwise everything mounted below the chosen folder is included.",  // 121
    "Packing failed",  // 122
    "Permission denied",  // 123
    "Protected",  // 124
    "Protected system location",  // 125
    "Quick Pick",  // 126
    "Read error (no access)",  // 127
    "Read error (skipped mount)",  // 128
    "Read-only location",  // 129
    "Remove from delete list",  // 130
    "Reopen the last scanned folder",  // 131
    "Rescan",  // 132
    "Run this once in a terminal, then start the app again:",  // 133
    "Save scan",  // 134
    "Scan",  // 135
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",  // 136
    "Scan FOLDER in the window.",  // 137
    "Scan complete: %s files",  // 138
    "Scan started",  // 139
    "Scanning … on %s of %s CPU cores",  // 140
    "Search",  // 141
    "Settings",  // 142
    "Share",  // 143
    "Show",  // 144
    "Show all",  // 145
    "Show log",  // 146
    "Show the version.",  // 147
    "Show this help.",  // 148
    "Size",  // 149
    "Sizes show the space actually occupied on disk.",  // 150
    "Small files",  // 151
    "Stay on one filesystem",  // 152
    "System",  // 153
    "System areas (owned by root)",  // 154
    "System folders are not visible in this sandbox.",  // 155
    "The archive could not be created.",  // 156
    "The archive is placed next to the folder, and that location is write-protected.",  // 157
    "The compressed data in the file is damaged.",  // 158
    "The delete list is empty.",  // 159
    "The file could not be read: %s",  // 160
    "The file ends before the scan in it does.",  // 161
    "The file is empty.",  // 162
    "The file is not a scan in the JSON export format.",  // 163
    "The file's format version is not supported.",  // 164
    "The item could not be moved",  // 165
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 166
    "The scan does not know about the new archive yet",  // 167
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 168
    "The trash already holds too many files of that name",  // 169
    "Theme",  // 170
    "This can take a while for large folders.",  // 171
    "This is not a regular file.",  // 172
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 173
    "Tree",  // 174
    "Type",  // 175
    "Type to search",  // 176
    "Up one level",  // 177
    "Up one level (Alt+↑)",  // 178
    "Video",  // 179
    "View: colored map or expandable tree with exact figures",  // 180
    "Zoom in",  // 181
    "cannot export “%s” to “%s”: %s",  // 182
    "newer",  // 183
    "older",  // 184
    "s",  // 185
    "“%s” cannot be opened as a scan.",  // 186
    "“%s” could not be written: %s",  // 187
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 188
    "“%s” is protected and cannot be moved to Trash.",  // 189
    "📦 Compress folder (tar.gz)",  // 190
    "🗑 Mark for deletion",  // 191
};

// English is the keys themselves.
const char* const VALUES_en[KEY_COUNT] = {
    "%s files",
    "%s files read",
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
    "(at byte %s)",
    "--export needs a file name and at most one folder.",
    "1 file",
    "1 match",
    "A name in the file is empty or holds “/”.",
    "A number in the file is negative or out of range.",
    "A value in the file is too long.",
    "About %s",
    "Age",
    "An entry in the file is not laid out as the export format requires.",
    "Another user",
    "Another user's home directory",
    "Applications",
    "Archives",
    "Audio",
    "Automatic",
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",
    "Cancel",
    "Cancel scan",
    "Cannot open scan",
    "Cannot save scan",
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
    "Marking, deleting, packing and the file manager are off.",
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
    "Not available for a scan opened from a file: its files may not be on this computer.",
    "Nothing to show here.",
    "Open",
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",
    "Open current folder in file manager",
    "Open in file manager",
    "Open scan",
    "Opened from “%s”",
    "Opened from “%s”, written by %s",
    "Opened scan",
    "Opening “%s” …",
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
    "Save scan",
    "Scan",
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",
    "Scan FOLDER in the window.",
    "Scan complete: %s files",
    "Scan started",
    "Scanning … on %s of %s CPU cores",
    "Search",
    "Settings",
    "Share",
    "Show",
    "Show all",
    "Show log",
    "Show the version.",
    "Show this help.",
    "Size",
    "Sizes show the space actually occupied on disk.",
    "Small files",
    "Stay on one filesystem",
    "System",
    "System areas (owned by root)",
    "System folders are not visible in this sandbox.",
    "The archive could not be created.",
    "The archive is placed next to the folder, and that location is write-protected.",
    "The compressed data in the file is damaged.",
    "The delete list is empty.",
    "The file could not be read: %s",
    "The file ends before the scan in it does.",
    "The file is empty.",
    "The file is not a scan in the JSON export format.",
    "The file's format version is not supported.",
    "The item could not be moved",
    "The original is kept — usage goes up at first, until you delete it yourself.",
    "The scan does not know about the new archive yet",
    "The system locks these places away from every app. There is nothing there for you to delete.",
    "The trash already holds too many files of that name",
    "Theme",
    "This can take a while for large folders.",
    "This is not a regular file.",
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",
    "Tree",
    "Type",
    "Type to search",
    "Up one level",
    "Up one level (Alt+↑)",
    "Video",
    "View: colored map or expandable tree with exact figures",
    "Zoom in",
    "cannot export “%s” to “%s”: %s",
    "newer",
    "older",
    "s",
    "“%s” cannot be opened as a scan.",
    "“%s” could not be written: %s",
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",
    "“%s” is protected and cannot be moved to Trash.",
    "📦 Compress folder (tar.gz)",
    "🗑 Mark for deletion",
};

const char* const VALUES_ar[KEY_COUNT] = {
    "الملفات: %s",  // 0
    "قُرئ %s ملف",  // 1
    "الملفات المفحوصة: %s",  // 2
    "المجلدات المتخطاة (لا صلاحية وصول): %s",  // 3
    "المجلدات المتخطاة (وصل بعيد أو FUSE): %s",  // 4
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
    "(عند البايت %s)",  // 17
    "يحتاج ‎--export‎ إلى اسم ملف ومجلد واحد على الأكثر.",  // 18
    "ملف واحد",  // 19
    "نتيجة واحدة",  // 20
    "أحد الأسماء في الملف فارغ أو يحتوي على «/».",  // 21
    "أحد الأرقام في الملف سالب أو خارج النطاق.",  // 22
    "إحدى القيم في الملف طويلة جدًا.",  // 23
    "عن %s",  // 24
    "العمر",  // 25
    "أحد الإدخالات في الملف غير مرتّب كما يتطلب تنسيق التصدير.",  // 26
    "مستخدم آخر",  // 27
    "مجلد المنزل لمستخدم آخر",  // 28
    "التطبيقات",  // 29
    "الأرشيفات",  // 30
    "الصوت",  // 31
    "تلقائي",  // 32
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 33
    "ألغِ",  // 34
    "ألغِ الفحص",  // 35
    "تعذّر فتح الفحص",  // 36
    "تعذّر حفظ الفحص",  // 37
    "اختر",  // 38
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 39
    "اختر مجلدًا",  // 40
    "أفرغ",  // 41
    "أغلق",  // 42
    "شفرة/بيانات",  // 43
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 44
    "يجري ضغط «%s» …",  // 45
    "انسخ",  // 46
    "تعذّرت كتابة سجل المهملات",  // 47
    "احسب الروابط الصلبة مرة واحدة فقط",  // 48
    "أُنشئ",  // 49
    "داكن",  // 50
    "Del علّم للحذف",  // 51
    "Del أزل من قائمة الحذف",  // 52
    "احذف",  // 53
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 54
    "خطأ في الحذف",  // 55
    "قائمة الحذف",  // 56
    "قائمة الحذف – الأكبر أولًا",  // 57
    "قائمة الحذف: %s · %s",  // 58
    "احذف نهائيًا",  // 59
    "حُذف",  // 60
    "فشل الحذف",  // 61
    "ألغِ التحديد",  // 62
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 63
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 64
    "من تطوير",  // 65
    "إخلاء المسؤولية",  // 66
    "تجاهل الإشعار",  // 67
    "المستندات",  // 68
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 69
    "&خروج",  // 70
    "النظام بأكمله (/)",  // 71
    "متوقعة، متخطاة",  // 72
    "ملف",  // 73
    "الملفات",  // 74
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 75
    "ضُغط المجلد",  // 76
    "المجلدات",  // 77
    "يحرّر: %s",  // 78
    "أخفِ",  // 79
    "مجلد المنزل",  // 80
    "الصور",  // 81
    "في مدير الملفات",  // 82
    "إلى أكبر مجلد فرعي",  // 83
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 84
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 85
    "Kelvora",  // 86
    "اللغة",  // 87
    "فاتح",  // 88
    "السجل",  // 89
    "السجل (%s)",  // 90
    "خريطة",  // 91
    "علّم للحذف",  // 92
    "معلَّم",  // 93
    "التحديد والحذف والضغط ومدير الملفات معطّلة.",  // 94
    "عُدّل",  // 95
    "نقاط الوصل",  // 96
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 97
    "انقل إلى المهملات",  // 98
    "نُقل %s إلى المهملات — حُرّرت المساحة.",  // 99
    "الاسم",  // 100
    "التالي",  // 101
    "لا صلاحية وصول",  // 102
    "لا صلاحية وصول – الحجم مجهول",  // 103
    "لا نتائج مطابقة",  // 104
    "لا مشكلات.",  // 105
    "لا مشكلات حقيقية.",  // 106
    "لا توجد مهملات متاحة لهذا المكان",  // 107
    "غير متاح لفحص مفتوح من ملف: قد لا تكون ملفاته على هذا الحاسوب.",  // 108
    "لا شيء لعرضه هنا.",  // 109
    "افتح",  // 110
    "افتح في النافذة فحصًا محفوظًا في FILE (عادي أو gzip أو zstd).",  // 111
    "افتح المجلد الحالي في مدير الملفات",  // 112
    "افتح في مدير الملفات",  // 113
    "فتح فحص محفوظ",  // 114
    "مفتوح من «%s»",  // 115
    "مفتوح من «%s»، كتبه %s",  // 116
    "فحص مفتوح من ملف",  // 117
    "جارٍ فتح «%s» …",  // 118
    "أخرى",  // 119
    "البيانات الخاصة بتطبيقات أخرى",  // 120
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 121
    "فشل الضغط",  // 122
    "رُفض الإذن",  // 123
    "محمي",  // 124
    "مكان نظام محمي",  // 125
    "اختيار سريع",  // 126
    "خطأ في القراءة (لا صلاحية وصول)",  // 127
    "خطأ في القراءة (وصل متخطى)",  // 128
    "مكان للقراءة فقط",  // 129
    "أزل من قائمة الحذف",  // 130
    "أعد فتح آخر مجلد مفحوص",  // 131
    "أعد الفحص",  // 132
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 133
    "حفظ الفحص",  // 134
    "الفحص",  // 135
    "افحص FOLDER (افتراضيًا: المجلد الحالي) واكتبه في FILE بتنسيق تصدير JSON الخاص بـ ncdu وgdu (‎-‎ للإخراج القياسي)، دون نافذة.",  // 136
    "افحص FOLDER في النافذة.",  // 137
    "اكتمل الفحص، الملفات: %s",  // 138
    "بدأ الفحص",  // 139
    "يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 140
    "ابحث",  // 141
    "الإعدادات",  // 142
    "الحصة",  // 143
    "أظهر",  // 144
    "أظهر الكل",  // 145
    "أظهر السجل",  // 146
    "اعرض الإصدار.",  // 147
    "اعرض هذه المساعدة.",  // 148
    "الحجم",  // 149
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 150
    "ملفات صغيرة",  // 151
    "ابقَ ضمن نظام ملفات واحد",  // 152
    "النظام",  // 153
    "مناطق النظام (يملكها الجذر)",  // 154
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 155
    "تعذّر إنشاء الأرشيف.",  // 156
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 157
    "البيانات المضغوطة في الملف تالفة.",  // 158
    "قائمة الحذف فارغة.",  // 159
    "تعذّرت قراءة الملف: %s",  // 160
    "ينتهي الملف قبل أن ينتهي الفحص الذي فيه.",  // 161
    "الملف فارغ.",  // 162
    "الملف ليس فحصًا بتنسيق تصدير JSON.",  // 163
    "إصدار تنسيق الملف غير مدعوم.",  // 164
    "تعذّر نقل العنصر",  // 165
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 166
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 167
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 168
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 169
    "السمة",  // 170
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 171
    "هذا ليس ملفًا عاديًا.",  // 172
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 173
    "شجرة",  // 174
    "النوع",  // 175
    "اكتب للبحث",  // 176
    "مستوى واحد لأعلى",  // 177
    "مستوى واحد لأعلى (Alt+↑)",  // 178
    "الفيديو",  // 179
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 180
    "قرّب",  // 181
    "تعذّر تصدير «%s» إلى «%s»: %s",  // 182
    "أحدث",  // 183
    "أقدم",  // 184
    "ث",  // 185
    "لا يمكن فتح «%s» كفحص.",  // 186
    "تعذّرت كتابة «%s»: %s",  // 187
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 188
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 189
    "📦 اضغط المجلد (tar.gz)",  // 190
    "🗑 علّم للحذف",  // 191
};

const char* const VALUES_cs[KEY_COUNT] = {
    "Soubory: %s",  // 0
    "Přečteno souborů: %s",  // 1
    "Prohledané soubory: %s",  // 2
    "Přeskočené složky (bez přístupu): %s",  // 3
    "Přeskočené složky (vzdálené připojení nebo FUSE): %s",  // 4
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
    "(na bajtu %s)",  // 17
    "--export potřebuje název souboru a nejvýše jednu složku.",  // 18
    "1 soubor",  // 19
    "1 výsledek",  // 20
    "Název v souboru je prázdný nebo obsahuje „/“.",  // 21
    "Číslo v souboru je záporné nebo mimo rozsah.",  // 22
    "Hodnota v souboru je příliš dlouhá.",  // 23
    "O aplikaci %s",  // 24
    "Stáří",  // 25
    "Položka v souboru není uspořádána tak, jak formát exportu vyžaduje.",  // 26
    "Jiný uživatel",  // 27
    "Domovská složka jiného uživatele",  // 28
    "Aplikace",  // 29
    "Archivy",  // 30
    "Zvuk",  // 31
    "Automaticky",  // 32
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 33
    "Zrušit",  // 34
    "Zrušit prohledávání",  // 35
    "Prohledávání nelze otevřít",  // 36
    "Prohledávání nelze uložit",  // 37
    "Vybrat",  // 38
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 39
    "Vybrat složku",  // 40
    "Vyprázdnit",  // 41
    "Zavřít",  // 42
    "Kód/data",  // 43
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 44
    "Komprimuje se „%s“…",  // 45
    "Kopírovat",  // 46
    "Nepodařilo se zapsat záznam koše",  // 47
    "Počítat pevné odkazy jen jednou",  // 48
    "Vytvořeno",  // 49
    "Tmavý",  // 50
    "Del Označit ke smazání",  // 51
    "Del Odebrat ze seznamu ke smazání",  // 52
    "Smazat",  // 53
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 54
    "Chyba při mazání",  // 55
    "Seznam ke smazání",  // 56
    "Seznam ke smazání – největší první",  // 57
    "Seznam ke smazání: %s · %s",  // 58
    "Trvale smazat",  // 59
    "Smazáno",  // 60
    "Mazání selhalo",  // 61
    "Zrušit výběr",  // 62
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 63
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 64
    "Vyvinul",  // 65
    "Upozornění",  // 66
    "Zavřít oznámení",  // 67
    "Dokumenty",  // 68
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 69
    "&Ukončit",  // 70
    "Celý systém (/)",  // 71
    "Očekávané, přeskočené",  // 72
    "Soubor",  // 73
    "Soubory",  // 74
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 75
    "Složka zkomprimována",  // 76
    "Složky",  // 77
    "Uvolní: %s",  // 78
    "Skrýt",  // 79
    "Domovská složka",  // 80
    "Obrázky",  // 81
    "Ve správci souborů",  // 82
    "Do největší podsložky",  // 83
    "Do největší podsložky (Alt+↓)",  // 84
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 85
    "Kelvora",  // 86
    "Jazyk",  // 87
    "Světlý",  // 88
    "Protokol",  // 89
    "Protokol (%s)",  // 90
    "Mapa",  // 91
    "Označit ke smazání",  // 92
    "Označeno",  // 93
    "Označování, mazání, komprimace a správce souborů jsou vypnuté.",  // 94
    "Změněno",  // 95
    "Přípojné body",  // 96
    "Přesunout do koše položky: %s · %s?",  // 97
    "Přesunout do koše",  // 98
    "Do koše přesunuto %s — místo uvolněno.",  // 99
    "Název",  // 100
    "Další",  // 101
    "Bez přístupu",  // 102
    "Bez přístupu – velikost neznámá",  // 103
    "Žádné výsledky",  // 104
    "Žádné problémy.",  // 105
    "Žádné skutečné problémy.",  // 106
    "Pro toto umístění není k dispozici žádný koš",  // 107
    "Není k dispozici u prohledávání otevřeného ze souboru: jeho soubory na tomto počítači být nemusí.",  // 108
    "Není tu nic k zobrazení.",  // 109
    "Otevřít",  // 110
    "Otevře v okně prohledávání uložené ve FILE (prosté, gzip nebo zstd).",  // 111
    "Otevřít aktuální složku ve správci souborů",  // 112
    "Otevřít ve správci souborů",  // 113
    "Otevřít prohledávání",  // 114
    "Otevřeno z „%s“",  // 115
    "Otevřeno z „%s“, zapsal %s",  // 116
    "Otevřené prohledávání",  // 117
    "Otevírá se „%s“ …",  // 118
    "Ostatní",  // 119
    "Soukromá data jiných aplikací",  // 120
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 121
    "Komprimace selhala",  // 122
    "Přístup odepřen",  // 123
    "Chráněno",  // 124
    "Chráněné systémové umístění",  // 125
    "Rychlý výběr",  // 126
    "Chyba čtení (bez přístupu)",  // 127
    "Chyba čtení (přeskočené připojení)",  // 128
    "Umístění jen pro čtení",  // 129
    "Odebrat ze seznamu ke smazání",  // 130
    "Znovu otevřít naposledy prohledanou složku",  // 131
    "Znovu prohledat",  // 132
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 133
    "Uložit prohledávání",  // 134
    "Prohledávání",  // 135
    "Prohledá FOLDER (výchozí: aktuální složka) a zapíše jej do FILE ve formátu exportu JSON programů ncdu a gdu („-“ pro standardní výstup), bez okna.",  // 136
    "Prohledá FOLDER v okně.",  // 137
    "Prohledávání dokončeno, souborů: %s",  // 138
    "Prohledávání zahájeno",  // 139
    "Prohledávání… na %s z %s jader procesoru",  // 140
    "Hledat",  // 141
    "Nastavení",  // 142
    "Podíl",  // 143
    "Zobrazit",  // 144
    "Zobrazit vše",  // 145
    "Zobrazit protokol",  // 146
    "Zobrazí verzi.",  // 147
    "Zobrazí tuto nápovědu.",  // 148
    "Velikost",  // 149
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 150
    "Malé soubory",  // 151
    "Zůstat na jednom souborovém systému",  // 152
    "Systém",  // 153
    "Systémové oblasti (vlastní root)",  // 154
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 155
    "Archiv se nepodařilo vytvořit.",  // 156
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 157
    "Komprimovaná data v souboru jsou poškozená.",  // 158
    "Seznam ke smazání je prázdný.",  // 159
    "Soubor nelze přečíst: %s",  // 160
    "Soubor končí dřív než prohledávání v něm.",  // 161
    "Soubor je prázdný.",  // 162
    "Soubor není prohledávání ve formátu exportu JSON.",  // 163
    "Verze formátu souboru není podporována.",  // 164
    "Položku se nepodařilo přesunout",  // 165
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 166
    "Prohledávání o novém archivu zatím neví",  // 167
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 168
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 169
    "Motiv",  // 170
    "U velkých složek to může chvíli trvat.",  // 171
    "Toto není běžný soubor.",  // 172
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 173
    "Strom",  // 174
    "Typ",  // 175
    "Pište pro hledání",  // 176
    "O úroveň výš",  // 177
    "O úroveň výš (Alt+↑)",  // 178
    "Video",  // 179
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 180
    "Přiblížit",  // 181
    "„%s“ nelze exportovat do „%s“: %s",  // 182
    "novější",  // 183
    "starší",  // 184
    "s",  // 185
    "„%s“ nelze otevřít jako prohledávání.",  // 186
    "„%s“ nelze zapsat: %s",  // 187
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 188
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 189
    "📦 Komprimovat složku (tar.gz)",  // 190
    "🗑 Označit ke smazání",  // 191
};

const char* const VALUES_da[KEY_COUNT] = {
    "%s filer",  // 0
    "%s filer læst",  // 1
    "%s filer skannet",  // 2
    "%s mapper sprunget over (ingen adgang)",  // 3
    "%s mapper sprunget over (netværks- eller FUSE-montering)",  // 4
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
    "(ved byte %s)",  // 17
    "--export kræver et filnavn og højst én mappe.",  // 18
    "1 fil",  // 19
    "1 resultat",  // 20
    "Et navn i filen er tomt eller indeholder “/”.",  // 21
    "Et tal i filen er negativt eller uden for området.",  // 22
    "En værdi i filen er for lang.",  // 23
    "Om %s",  // 24
    "Alder",  // 25
    "En post i filen er ikke opbygget, som eksportformatet kræver.",  // 26
    "Anden bruger",  // 27
    "En anden brugers hjemmemappe",  // 28
    "Programmer",  // 29
    "Arkiver",  // 30
    "Lyd",  // 31
    "Automatisk",  // 32
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 33
    "Annuller",  // 34
    "Annuller skanning",  // 35
    "Skanningen kan ikke åbnes",  // 36
    "Skanningen kan ikke gemmes",  // 37
    "Vælg",  // 38
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 39
    "Vælg mappe",  // 40
    "Ryd",  // 41
    "Luk",  // 42
    "Kode/data",  // 43
    "Farve: efter filtype eller efter alder (varmekort)",  // 44
    "Komprimerer “%s” …",  // 45
    "Kopiér",  // 46
    "Kunne ikke skrive papirkurvsoplysningerne",  // 47
    "Tæl hårde links kun én gang",  // 48
    "Oprettet",  // 49
    "Mørk",  // 50
    "Del Markér til sletning",  // 51
    "Del Fjern fra slettelisten",  // 52
    "Slet",  // 53
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 54
    "Fejl ved sletning",  // 55
    "Sletteliste",  // 56
    "Sletteliste – største først",  // 57
    "Sletteliste: %s · %s",  // 58
    "Slet permanent",  // 59
    "Slettet",  // 60
    "Sletning mislykkedes",  // 61
    "Fravælg",  // 62
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 63
    "Fundet skrald – normalt sikkert at fjerne",  // 64
    "Udviklet af",  // 65
    "Ansvarsfraskrivelse",  // 66
    "Luk meddelelse",  // 67
    "Dokumenter",  // 68
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 69
    "&Afslut",  // 70
    "Hele systemet (/)",  // 71
    "Forventede, sprunget over",  // 72
    "Fil",  // 73
    "Filer",  // 74
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 75
    "Mappe komprimeret",  // 76
    "Mapper",  // 77
    "Frigør: %s",  // 78
    "Skjul",  // 79
    "Hjemmemappe",  // 80
    "Billeder",  // 81
    "I filhåndtering",  // 82
    "Ind i den største undermappe",  // 83
    "Ind i den største undermappe (Alt+↓)",  // 84
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 85
    "Kelvora",  // 86
    "Sprog",  // 87
    "Lys",  // 88
    "Logbog",  // 89
    "Logbog (%s)",  // 90
    "Kort",  // 91
    "Markér til sletning",  // 92
    "Markeret",  // 93
    "Markering, sletning, komprimering og filhåndtering er slået fra.",  // 94
    "Ændret",  // 95
    "Monteringspunkter",  // 96
    "Flyt %s element(er) · %s til papirkurven?",  // 97
    "Flyt til papirkurven",  // 98
    "Flyttede %s til papirkurven — plads frigjort.",  // 99
    "Navn",  // 100
    "Næste",  // 101
    "Ingen adgang",  // 102
    "Ingen adgang – størrelse ukendt",  // 103
    "Ingen resultater",  // 104
    "Ingen problemer.",  // 105
    "Ingen egentlige problemer.",  // 106
    "Der findes ingen papirkurv til denne placering",  // 107
    "Ikke tilgængelig for en skanning åbnet fra en fil: dens filer er måske ikke på denne computer.",  // 108
    "Her er intet at vise.",  // 109
    "Åbn",  // 110
    "Åbner en skanning gemt i FILE (ukomprimeret, gzip eller zstd) i vinduet.",  // 111
    "Åbn den aktuelle mappe i filhåndtering",  // 112
    "Åbn i filhåndtering",  // 113
    "Åbn skanning",  // 114
    "Åbnet fra “%s”",  // 115
    "Åbnet fra “%s”, skrevet af %s",  // 116
    "Åbnet skanning",  // 117
    "Åbner “%s” …",  // 118
    "Andet",  // 119
    "Andre programmers private data",  // 120
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 121
    "Komprimering mislykkedes",  // 122
    "Adgang nægtet",  // 123
    "Beskyttet",  // 124
    "Beskyttet systemplacering",  // 125
    "Hurtigvalg",  // 126
    "Læsefejl (ingen adgang)",  // 127
    "Læsefejl (montering sprunget over)",  // 128
    "Skrivebeskyttet placering",  // 129
    "Fjern fra slettelisten",  // 130
    "Genåbn den sidst skannede mappe",  // 131
    "Skan igen",  // 132
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 133
    "Gem skanning",  // 134
    "Skanning",  // 135
    "Skanner FOLDER (standard: den aktuelle mappe) og skriver den til FILE i ncdu og gdus JSON-eksportformat (“-” for standardoutput), uden vindue.",  // 136
    "Skanner FOLDER i vinduet.",  // 137
    "Skanning færdig: %s filer",  // 138
    "Skanning startet",  // 139
    "Skanner … på %s af %s CPU-kerner",  // 140
    "Søg",  // 141
    "Indstillinger",  // 142
    "Andel",  // 143
    "Vis",  // 144
    "Vis alle",  // 145
    "Vis logbog",  // 146
    "Viser versionen.",  // 147
    "Viser denne hjælp.",  // 148
    "Størrelse",  // 149
    "Størrelser viser den plads, der faktisk optages på disken.",  // 150
    "Små filer",  // 151
    "Bliv på ét filsystem",  // 152
    "System",  // 153
    "Systemområder (ejet af root)",  // 154
    "Systemmapper er ikke synlige i denne sandkasse.",  // 155
    "Arkivet kunne ikke oprettes.",  // 156
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 157
    "De komprimerede data i filen er beskadigede.",  // 158
    "Slettelisten er tom.",  // 159
    "Filen kunne ikke læses: %s",  // 160
    "Filen slutter, før skanningen i den gør.",  // 161
    "Filen er tom.",  // 162
    "Filen er ikke en skanning i JSON-eksportformatet.",  // 163
    "Filens formatversion understøttes ikke.",  // 164
    "Elementet kunne ikke flyttes",  // 165
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 166
    "Skanningen kender endnu ikke det nye arkiv",  // 167
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 168
    "Papirkurven indeholder allerede for mange filer med det navn",  // 169
    "Tema",  // 170
    "Det kan tage et stykke tid for store mapper.",  // 171
    "Dette er ikke en almindelig fil.",  // 172
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 173
    "Træ",  // 174
    "Type",  // 175
    "Skriv for at søge",  // 176
    "Et niveau op",  // 177
    "Et niveau op (Alt+↑)",  // 178
    "Video",  // 179
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 180
    "Zoom ind",  // 181
    "kan ikke eksportere “%s” til “%s”: %s",  // 182
    "nyere",  // 183
    "ældre",  // 184
    "s",  // 185
    "“%s” kan ikke åbnes som en skanning.",  // 186
    "“%s” kunne ikke skrives: %s",  // 187
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 188
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 189
    "📦 Komprimér mappe (tar.gz)",  // 190
    "🗑 Markér til sletning",  // 191
};

const char* const VALUES_de[KEY_COUNT] = {
    "%s Dateien",  // 0
    "%s Dateien gelesen",  // 1
    "%s Dateien gescannt",  // 2
    "%s Ordner übersprungen (kein Zugriff)",  // 3
    "%s Ordner übersprungen (Netzwerk- oder FUSE-Einhängepunkt)",  // 4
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
    "(bei Byte %s)",  // 17
    "--export braucht einen Dateinamen und höchstens einen Ordner.",  // 18
    "1 Datei",  // 19
    "1 Treffer",  // 20
    "Ein Name in der Datei ist leer oder enthält „/“.",  // 21
    "Eine Zahl in der Datei ist negativ oder außerhalb des Bereichs.",  // 22
    "Ein Wert in der Datei ist zu lang.",  // 23
    "Über %s",  // 24
    "Alter",  // 25
    "Ein Eintrag in der Datei ist nicht so aufgebaut, wie das Exportformat es verlangt.",  // 26
    "Anderer Benutzer",  // 27
    "Persönlicher Ordner eines anderen Benutzers",  // 28
    "Anwendungen",  // 29
    "Archive",  // 30
    "Audio",  // 31
    "Automatisch",  // 32
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 33
    "Abbrechen",  // 34
    "Scan abbrechen",  // 35
    "Scan kann nicht geöffnet werden",  // 36
    "Scan kann nicht gespeichert werden",  // 37
    "Auswählen",  // 38
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 39
    "Ordner wählen",  // 40
    "Leeren",  // 41
    "Schließen",  // 42
    "Code/Daten",  // 43
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 44
    "„%s“ wird komprimiert …",  // 45
    "Kopieren",  // 46
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 47
    "Harte Links nur einmal zählen",  // 48
    "Erstellt",  // 49
    "Dunkel",  // 50
    "Entf Zum Löschen vormerken",  // 51
    "Entf Aus der Löschliste entfernen",  // 52
    "Löschen",  // 53
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 54
    "Fehler beim Löschen",  // 55
    "Löschliste",  // 56
    "Löschliste – größte zuerst",  // 57
    "Löschliste: %s · %s",  // 58
    "Endgültig löschen",  // 59
    "Gelöscht",  // 60
    "Löschen fehlgeschlagen",  // 61
    "Auswahl aufheben",  // 62
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 63
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 64
    "Entwickelt von",  // 65
    "Haftungsausschluss",  // 66
    "Hinweis schließen",  // 67
    "Dokumente",  // 68
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 69
    "&Beenden",  // 70
    "Gesamtes System (/)",  // 71
    "Erwartet, übersprungen",  // 72
    "Datei",  // 73
    "Dateien",  // 74
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 75
    "Ordner komprimiert",  // 76
    "Ordner",  // 77
    "Gibt frei: %s",  // 78
    "Ausblenden",  // 79
    "Persönlicher Ordner",  // 80
    "Bilder",  // 81
    "Im Dateimanager",  // 82
    "In den größten Unterordner",  // 83
    "In den größten Unterordner (Alt+↓)",  // 84
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 85
    "Kelvora",  // 86
    "Sprache",  // 87
    "Hell",  // 88
    "Protokoll",  // 89
    "Protokoll (%s)",  // 90
    "Karte",  // 91
    "Zum Löschen vormerken",  // 92
    "Vorgemerkt",  // 93
    "Markieren, Löschen, Komprimieren und der Dateimanager sind aus.",  // 94
    "Geändert",  // 95
    "Einhängepunkte",  // 96
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 97
    "In den Papierkorb verschieben",  // 98
    "%s in den Papierkorb verschoben – Speicherplatz freigegeben.",  // 99
    "Name",  // 100
    "Nächster",  // 101
    "Kein Zugriff",  // 102
    "Kein Zugriff – Größe unbekannt",  // 103
    "Keine Treffer",  // 104
    "Keine Probleme.",  // 105
    "Keine echten Probleme.",  // 106
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 107
    "Nicht verfügbar für einen aus einer Datei geöffneten Scan: Seine Dateien sind vielleicht nicht auf diesem Computer.",  // 108
    "Hier gibt es nichts anzuzeigen.",  // 109
    "Öffnen",  // 110
    "Öffnet einen in FILE gespeicherten Scan (unkomprimiert, gzip oder zstd) im Fenster.",  // 111
    "Aktuellen Ordner im Dateimanager öffnen",  // 112
    "Im Dateimanager öffnen",  // 113
    "Scan öffnen",  // 114
    "Geöffnet aus „%s“",  // 115
    "Geöffnet aus „%s“, geschrieben von %s",  // 116
    "Geöffneter Scan",  // 117
    "„%s“ wird geöffnet …",  // 118
    "Sonstiges",  // 119
    "Private Daten anderer Apps",  // 120
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 121
    "Komprimieren fehlgeschlagen",  // 122
    "Zugriff verweigert",  // 123
    "Geschützt",  // 124
    "Geschützter Systemort",  // 125
    "Schnellauswahl",  // 126
    "Lesefehler (kein Zugriff)",  // 127
    "Lesefehler (Einhängepunkt übersprungen)",  // 128
    "Schreibgeschützter Ort",  // 129
    "Aus der Löschliste entfernen",  // 130
    "Zuletzt gescannten Ordner erneut öffnen",  // 131
    "Neu scannen",  // 132
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 133
    "Scan speichern",  // 134
    "Scannen",  // 135
    "Scannt FOLDER (Standard: der aktuelle Ordner) und schreibt ihn im JSON-Exportformat von ncdu und gdu in FILE („-“ für die Standardausgabe), ohne Fenster.",  // 136
    "Scannt FOLDER im Fenster.",  // 137
    "Scan abgeschlossen: %s Dateien",  // 138
    "Scan gestartet",  // 139
    "Scannen … auf %s von %s CPU-Kernen",  // 140
    "Suche",  // 141
    "Einstellungen",  // 142
    "Anteil",  // 143
    "Anzeigen",  // 144
    "Alle anzeigen",  // 145
    "Protokoll anzeigen",  // 146
    "Zeigt die Version.",  // 147
    "Zeigt diese Hilfe.",  // 148
    "Größe",  // 149
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 150
    "Kleine Dateien",  // 151
    "Im selben Dateisystem bleiben",  // 152
    "System",  // 153
    "Systembereiche (gehören root)",  // 154
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 155
    "Das Archiv konnte nicht erstellt werden.",  // 156
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 157
    "Die komprimierten Daten in der Datei sind beschädigt.",  // 158
    "Die Löschliste ist leer.",  // 159
    "Die Datei konnte nicht gelesen werden: %s",  // 160
    "Die Datei endet vor dem Scan darin.",  // 161
    "Die Datei ist leer.",  // 162
    "Die Datei ist kein Scan im JSON-Exportformat.",  // 163
    "Die Formatversion der Datei wird nicht unterstützt.",  // 164
    "Das Element konnte nicht verschoben werden",  // 165
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 166
    "Der Scan kennt das neue Archiv noch nicht",  // 167
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 168
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 169
    "Design",  // 170
    "Bei großen Ordnern kann das eine Weile dauern.",  // 171
    "Das ist keine gewöhnliche Datei.",  // 172
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 173
    "Baum",  // 174
    "Typ",  // 175
    "Tippen zum Suchen",  // 176
    "Eine Ebene nach oben",  // 177
    "Eine Ebene nach oben (Alt+↑)",  // 178
    "Video",  // 179
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 180
    "Hineinzoomen",  // 181
    "„%s“ kann nicht nach „%s“ exportiert werden: %s",  // 182
    "neuer",  // 183
    "älter",  // 184
    "s",  // 185
    "„%s“ kann nicht als Scan geöffnet werden.",  // 186
    "„%s“ konnte nicht geschrieben werden: %s",  // 187
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 188
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 189
    "📦 Ordner komprimieren (tar.gz)",  // 190
    "🗑 Zum Löschen vormerken",  // 191
};

const char* const VALUES_el[KEY_COUNT] = {
    "%s αρχεία",  // 0
    "%s αρχεία διαβάστηκαν",  // 1
    "%s αρχεία σαρώθηκαν",  // 2
    "%s φάκελοι παραλείφθηκαν (χωρίς πρόσβαση)",  // 3
    "%s φάκελοι παραλείφθηκαν (απομακρυσμένη προσάρτηση ή FUSE)",  // 4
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
    "(στο byte %s)",  // 17
    "Το --export χρειάζεται ένα όνομα αρχείου και το πολύ έναν φάκελο.",  // 18
    "1 αρχείο",  // 19
    "1 αποτέλεσμα",  // 20
    "Ένα όνομα του αρχείου είναι κενό ή περιέχει «/».",  // 21
    "Ένας αριθμός του αρχείου είναι αρνητικός ή εκτός ορίων.",  // 22
    "Μια τιμή του αρχείου είναι πολύ μεγάλη.",  // 23
    "Σχετικά με το %s",  // 24
    "Ηλικία",  // 25
    "Μια εγγραφή του αρχείου δεν έχει τη δομή που απαιτεί η μορφή εξαγωγής.",  // 26
    "Άλλος χρήστης",  // 27
    "Προσωπικός φάκελος άλλου χρήστη",  // 28
    "Εφαρμογές",  // 29
    "Συμπιεσμένα αρχεία",  // 30
    "Ήχος",  // 31
    "Αυτόματο",  // 32
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 33
    "Ακύρωση",  // 34
    "Διακοπή",  // 35
    "Δεν είναι δυνατό το άνοιγμα της σάρωσης",  // 36
    "Δεν είναι δυνατή η αποθήκευση της σάρωσης",  // 37
    "Επιλογή",  // 38
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 39
    "Επιλογή φακέλου",  // 40
    "Εκκαθάριση",  // 41
    "Κλείσιμο",  // 42
    "Κώδικας/Δεδομένα",  // 43
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 44
    "Συμπίεση «%s»…",  // 45
    "Αντιγραφή",  // 46
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 47
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 48
    "Δημιουργία",  // 49
    "Σκοτεινό",  // 50
    "Del Σήμανση για διαγραφή",  // 51
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 52
    "Διαγραφή",  // 53
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 54
    "Σφάλμα διαγραφής",  // 55
    "Λίστα διαγραφής",  // 56
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 57
    "Λίστα διαγραφής: %s · %s",  // 58
    "Οριστική διαγραφή",  // 59
    "Διαγράφηκε",  // 60
    "Η διαγραφή απέτυχε",  // 61
    "Αποεπιλογή",  // 62
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 63
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 64
    "Ανάπτυξη από",  // 65
    "Αποποίηση ευθυνών",  // 66
    "Απόρριψη ειδοποίησης",  // 67
    "Έγγραφα",  // 68
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 69
    "Έ&ξοδος",  // 70
    "Ολόκληρο το σύστημα (/)",  // 71
    "Αναμενόμενα, παραλείφθηκαν",  // 72
    "Αρχείο",  // 73
    "Αρχεία",  // 74
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 75
    "Ο φάκελος συμπιέστηκε",  // 76
    "Φάκελοι",  // 77
    "Ελευθερώνει: %s",  // 78
    "Απόκρυψη",  // 79
    "Προσωπικός φάκελος",  // 80
    "Εικόνες",  // 81
    "Άνοιγμα φακέλου",  // 82
    "Στον μεγαλύτερο υποφάκελο",  // 83
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 84
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 85
    "Kelvora",  // 86
    "Γλώσσα",  // 87
    "Φωτεινό",  // 88
    "Καταγραφή",  // 89
    "Καταγραφή (%s)",  // 90
    "Χάρτης",  // 91
    "Σήμανση για διαγραφή",  // 92
    "Σημειωμένο",  // 93
    "Η επισήμανση, η διαγραφή, η συμπίεση και η διαχείριση αρχείων είναι ανενεργές.",  // 94
    "Τροποποίηση",  // 95
    "Σημεία προσάρτησης",  // 96
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 97
    "Μετακίνηση στα απορρίμματα",  // 98
    "Μετακινήθηκαν %s στα απορρίμματα — ο χώρος ελευθερώθηκε.",  // 99
    "Όνομα",  // 100
    "Επόμενο",  // 101
    "Χωρίς πρόσβαση",  // 102
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 103
    "Κανένα αποτέλεσμα",  // 104
    "Κανένα πρόβλημα.",  // 105
    "Κανένα πραγματικό πρόβλημα.",  // 106
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 107
    "Δεν είναι διαθέσιμο για σάρωση που άνοιξε από αρχείο: τα αρχεία της ίσως δεν βρίσκονται σε αυτόν τον υπολογιστή.",  // 108
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 109
    "Άνοιγμα",  // 110
    "Ανοίγει στο παράθυρο μια σάρωση αποθηκευμένη στο FILE (απλό, gzip ή zstd).",  // 111
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 112
    "Άνοιγμα στη διαχείριση αρχείων",  // 113
    "Άνοιγμα σάρωσης",  // 114
    "Άνοιξε από το «%s»",  // 115
    "Άνοιξε από το «%s», γράφτηκε από %s",  // 116
    "Ανοιγμένη σάρωση",  // 117
    "Άνοιγμα του «%s» …",  // 118
    "Άλλα",  // 119
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 120
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 121
    "Η συμπίεση απέτυχε",  // 122
    "Δεν επιτρέπεται η πρόσβαση",  // 123
    "Προστατευμένο",  // 124
    "Προστατευμένη θέση συστήματος",  // 125
    "Γρήγορη επιλογή",  // 126
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 127
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 128
    "Θέση μόνο για ανάγνωση",  // 129
    "Αφαίρεση από τη λίστα διαγραφής",  // 130
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 131
    "Επανασάρωση",  // 132
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 133
    "Αποθήκευση σάρωσης",  // 134
    "Σάρωση",  // 135
    "Σαρώνει τον φάκελο FOLDER (προεπιλογή: ο τρέχων φάκελος) και τον γράφει στο FILE σε μορφή εξαγωγής JSON των ncdu και gdu («-» για την τυπική έξοδο), χωρίς παράθυρο.",  // 136
    "Σαρώνει τον φάκελο FOLDER στο παράθυρο.",  // 137
    "Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 138
    "Η σάρωση ξεκίνησε",  // 139
    "Σάρωση… σε %s από %s πυρήνες CPU",  // 140
    "Αναζήτηση",  // 141
    "Ρυθμίσεις",  // 142
    "Μερίδιο",  // 143
    "Εμφάνιση",  // 144
    "Εμφάνιση όλων",  // 145
    "Εμφάνιση καταγραφής",  // 146
    "Εμφανίζει την έκδοση.",  // 147
    "Εμφανίζει αυτή τη βοήθεια.",  // 148
    "Μέγεθος",  // 149
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 150
    "Μικρά αρχεία",  // 151
    "Παραμονή σε ένα σύστημα αρχείων",  // 152
    "Σύστημα",  // 153
    "Περιοχές συστήματος (ανήκουν στον root)",  // 154
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 155
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 156
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 157
    "Τα συμπιεσμένα δεδομένα του αρχείου είναι κατεστραμμένα.",  // 158
    "Η λίστα διαγραφής είναι κενή.",  // 159
    "Δεν ήταν δυνατή η ανάγνωση του αρχείου: %s",  // 160
    "Το αρχείο τελειώνει πριν από τη σάρωση που περιέχει.",  // 161
    "Το αρχείο είναι κενό.",  // 162
    "Το αρχείο δεν είναι σάρωση σε μορφή εξαγωγής JSON.",  // 163
    "Η έκδοση μορφής του αρχείου δεν υποστηρίζεται.",  // 164
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 165
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 166
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 167
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 168
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 169
    "Θέμα",  // 170
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 171
    "Αυτό δεν είναι κανονικό αρχείο.",  // 172
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 173
    "Δέντρο",  // 174
    "Τύπος",  // 175
    "Πληκτρολογήστε για αναζήτηση",  // 176
    "Ένα επίπεδο πάνω",  // 177
    "Ένα επίπεδο πάνω (Alt+↑)",  // 178
    "Βίντεο",  // 179
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 180
    "Μεγέθυνση",  // 181
    "δεν είναι δυνατή η εξαγωγή του «%s» στο «%s»: %s",  // 182
    "νεότερα",  // 183
    "παλαιότερα",  // 184
    "δ",  // 185
    "Το «%s» δεν μπορεί να ανοιχτεί ως σάρωση.",  // 186
    "Δεν ήταν δυνατή η εγγραφή του «%s»: %s",  // 187
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 188
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 189
    "📦 Συμπίεση φακέλου (tar.gz)",  // 190
    "🗑 Σήμανση για διαγραφή",  // 191
};

const char* const VALUES_es[KEY_COUNT] = {
    "%s archivos",  // 0
    "%s archivos leídos",  // 1
    "%s archivos analizados",  // 2
    "%s carpetas omitidas (sin acceso)",  // 3
    "%s carpetas omitidas (montaje remoto o FUSE)",  // 4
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
    "(en el byte %s)",  // 17
    "--export necesita un nombre de archivo y como mucho una carpeta.",  // 18
    "1 archivo",  // 19
    "1 coincidencia",  // 20
    "Un nombre del archivo está vacío o contiene «/».",  // 21
    "Un número del archivo es negativo o está fuera de rango.",  // 22
    "Un valor del archivo es demasiado largo.",  // 23
    "Acerca de %s",  // 24
    "Antigüedad",  // 25
    "Una entrada del archivo no tiene la estructura que exige el formato de exportación.",  // 26
    "Otro usuario",  // 27
    "Carpeta personal de otro usuario",  // 28
    "Aplicaciones",  // 29
    "Archivos comprimidos",  // 30
    "Sonido",  // 31
    "Automático",  // 32
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 33
    "Cancelar",  // 34
    "Cancelar análisis",  // 35
    "No se puede abrir el análisis",  // 36
    "No se puede guardar el análisis",  // 37
    "Elegir",  // 38
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 39
    "Elegir carpeta",  // 40
    "Vaciar",  // 41
    "Cerrar",  // 42
    "Código/Datos",  // 43
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 44
    "Comprimiendo «%s»…",  // 45
    "Copiar",  // 46
    "No se pudo escribir el registro de la papelera",  // 47
    "Contar los enlaces duros una sola vez",  // 48
    "Creado",  // 49
    "Oscuro",  // 50
    "Supr Marcar para eliminar",  // 51
    "Supr Quitar de la lista de eliminación",  // 52
    "Eliminar",  // 53
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 54
    "Error al eliminar",  // 55
    "Lista de eliminación",  // 56
    "Lista de eliminación – los más grandes primero",  // 57
    "Lista de eliminación: %s · %s",  // 58
    "Eliminar permanentemente",  // 59
    "Eliminado",  // 60
    "Falló la eliminación",  // 61
    "Deseleccionar",  // 62
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 63
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 64
    "Desarrollado por",  // 65
    "Aviso legal",  // 66
    "Descartar aviso",  // 67
    "Documentos",  // 68
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 69
    "&Salir",  // 70
    "Todo el sistema (/)",  // 71
    "Esperados, omitidos",  // 72
    "Archivo",  // 73
    "Archivos",  // 74
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 75
    "Carpeta comprimida",  // 76
    "Carpetas",  // 77
    "Libera: %s",  // 78
    "Ocultar",  // 79
    "Carpeta personal",  // 80
    "Imágenes",  // 81
    "Mostrar en carpeta",  // 82
    "A la subcarpeta más grande",  // 83
    "A la subcarpeta más grande (Alt+↓)",  // 84
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 85
    "Kelvora",  // 86
    "Idioma",  // 87
    "Claro",  // 88
    "Registro",  // 89
    "Registro (%s)",  // 90
    "Mapa",  // 91
    "Marcar para eliminar",  // 92
    "Marcado",  // 93
    "Marcar, eliminar, comprimir y el gestor de archivos están desactivados.",  // 94
    "Modificado",  // 95
    "Puntos de montaje",  // 96
    "¿Mover %s elemento(s) · %s a la papelera?",  // 97
    "Mover a la papelera",  // 98
    "%s movidos a la papelera — espacio liberado.",  // 99
    "Nombre",  // 100
    "Siguiente",  // 101
    "Sin acceso",  // 102
    "Sin acceso – tamaño desconocido",  // 103
    "Sin coincidencias",  // 104
    "Sin problemas.",  // 105
    "Sin problemas reales.",  // 106
    "No hay ninguna papelera disponible para esta ubicación",  // 107
    "No disponible para un análisis abierto desde un archivo: puede que sus archivos no estén en este equipo.",  // 108
    "No hay nada que mostrar aquí.",  // 109
    "Abrir",  // 110
    "Abre en la ventana un análisis guardado en FILE (sin comprimir, gzip o zstd).",  // 111
    "Abrir la carpeta actual en el gestor de archivos",  // 112
    "Abrir en el gestor de archivos",  // 113
    "Abrir análisis",  // 114
    "Abierto desde «%s»",  // 115
    "Abierto desde «%s», escrito por %s",  // 116
    "Análisis abierto",  // 117
    "Abriendo «%s» …",  // 118
    "Otros",  // 119
    "Datos privados de otras aplicaciones",  // 120
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 121
    "Falló la compresión",  // 122
    "Permiso denegado",  // 123
    "Protegido",  // 124
    "Ubicación protegida del sistema",  // 125
    "Selección rápida",  // 126
    "Error de lectura (sin acceso)",  // 127
    "Error de lectura (montaje omitido)",  // 128
    "Ubicación de solo lectura",  // 129
    "Quitar de la lista de eliminación",  // 130
    "Volver a abrir la última carpeta analizada",  // 131
    "Volver a analizar",  // 132
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 133
    "Guardar análisis",  // 134
    "Análisis",  // 135
    "Analiza FOLDER (por omisión: la carpeta actual) y lo escribe en FILE en el formato de exportación JSON de ncdu y gdu («-» para la salida estándar), sin ventana.",  // 136
    "Analiza FOLDER en la ventana.",  // 137
    "Análisis completado: %s archivos",  // 138
    "Análisis iniciado",  // 139
    "Analizando… en %s de %s núcleos de CPU",  // 140
    "Buscar",  // 141
    "Configuración",  // 142
    "Proporción",  // 143
    "Mostrar",  // 144
    "Mostrar todo",  // 145
    "Mostrar registro",  // 146
    "Muestra la versión.",  // 147
    "Muestra esta ayuda.",  // 148
    "Tamaño",  // 149
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 150
    "Archivos pequeños",  // 151
    "Permanecer en un solo sistema de archivos",  // 152
    "Sistema",  // 153
    "Áreas del sistema (propiedad de root)",  // 154
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 155
    "No se pudo crear el archivo comprimido.",  // 156
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 157
    "Los datos comprimidos del archivo están dañados.",  // 158
    "La lista de eliminación está vacía.",  // 159
    "No se pudo leer el archivo: %s",  // 160
    "El archivo termina antes que el análisis que contiene.",  // 161
    "El archivo está vacío.",  // 162
    "El archivo no es un análisis en el formato de exportación JSON.",  // 163
    "La versión del formato del archivo no es compatible.",  // 164
    "No se pudo mover el elemento",  // 165
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 166
    "El análisis aún no conoce el nuevo archivo comprimido",  // 167
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 168
    "La papelera ya contiene demasiados archivos con ese nombre",  // 169
    "Tema",  // 170
    "Esto puede tardar un poco en carpetas grandes.",  // 171
    "No es un archivo normal.",  // 172
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 173
    "Árbol",  // 174
    "Tipo",  // 175
    "Escriba para buscar",  // 176
    "Subir un nivel",  // 177
    "Subir un nivel (Alt+↑)",  // 178
    "Vídeo",  // 179
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 180
    "Acercar",  // 181
    "no se puede exportar «%s» a «%s»: %s",  // 182
    "más reciente",  // 183
    "más antiguo",  // 184
    "s",  // 185
    "«%s» no se puede abrir como análisis.",  // 186
    "No se pudo escribir «%s»: %s",  // 187
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 188
    "«%s» está protegido y no se puede mover a la papelera.",  // 189
    "📦 Comprimir carpeta (tar.gz)",  // 190
    "🗑 Marcar para eliminar",  // 191
};

const char* const VALUES_fi[KEY_COUNT] = {
    "%s tiedostoa",  // 0
    "%s tiedostoa luettu",  // 1
    "%s tiedostoa skannattu",  // 2
    "%s kansiota ohitettu (ei käyttöoikeutta)",  // 3
    "%s kansiota ohitettu (etä- tai FUSE-liitos)",  // 4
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
    "(tavussa %s)",  // 17
    "--export tarvitsee tiedostonimen ja enintään yhden kansion.",  // 18
    "1 tiedosto",  // 19
    "1 osuma",  // 20
    "Tiedoston nimi on tyhjä tai sisältää merkin ”/”.",  // 21
    "Tiedoston luku on negatiivinen tai sallitun alueen ulkopuolella.",  // 22
    "Tiedoston arvo on liian pitkä.",  // 23
    "Tietoja sovelluksesta %s",  // 24
    "Ikä",  // 25
    "Tiedoston merkintä ei ole vientimuodon vaatimassa asussa.",  // 26
    "Toinen käyttäjä",  // 27
    "Toisen käyttäjän kotikansio",  // 28
    "Sovellukset",  // 29
    "Arkistot",  // 30
    "Ääni",  // 31
    "Automaattinen",  // 32
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 33
    "Peru",  // 34
    "Peru skannaus",  // 35
    "Skannausta ei voi avata",  // 36
    "Skannausta ei voi tallentaa",  // 37
    "Valitse",  // 38
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 39
    "Valitse kansio",  // 40
    "Tyhjennä",  // 41
    "Sulje",  // 42
    "Koodi/data",  // 43
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 44
    "Pakataan ”%s” …",  // 45
    "Kopioi",  // 46
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 47
    "Laske kovat linkit vain kerran",  // 48
    "Luotu",  // 49
    "Tumma",  // 50
    "Del Merkitse poistettavaksi",  // 51
    "Del Poista poistolistalta",  // 52
    "Poista",  // 53
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 54
    "Poistovirhe",  // 55
    "Poistolista",  // 56
    "Poistolista – suurimmat ensin",  // 57
    "Poistolista: %s · %s",  // 58
    "Poista pysyvästi",  // 59
    "Poistettu",  // 60
    "Poisto epäonnistui",  // 61
    "Poista valinta",  // 62
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 63
    "Tunnistettu roina – yleensä turvallista poistaa",  // 64
    "Kehittäjä",  // 65
    "Vastuuvapauslauseke",  // 66
    "Hylkää ilmoitus",  // 67
    "Asiakirjat",  // 68
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 69
    "&Lopeta",  // 70
    "Koko järjestelmä (/)",  // 71
    "Odotettu, ohitettu",  // 72
    "Tiedosto",  // 73
    "Tiedostot",  // 74
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 75
    "Kansio pakattu",  // 76
    "Kansiot",  // 77
    "Vapauttaa: %s",  // 78
    "Piilota",  // 79
    "Kotikansio",  // 80
    "Kuvat",  // 81
    "Näytä kansiossa",  // 82
    "Suurimpaan alikansioon",  // 83
    "Suurimpaan alikansioon (Alt+↓)",  // 84
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 85
    "Kelvora",  // 86
    "Kieli",  // 87
    "Vaalea",  // 88
    "Loki",  // 89
    "Loki (%s)",  // 90
    "Kartta",  // 91
    "Merkitse poistettavaksi",  // 92
    "Merkitty",  // 93
    "Merkitseminen, poistaminen, pakkaaminen ja tiedostonhallinta ovat pois käytöstä.",  // 94
    "Muokattu",  // 95
    "Liitospisteet",  // 96
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 97
    "Siirrä roskakoriin",  // 98
    "%s siirretty roskakoriin — tilaa vapautettu.",  // 99
    "Nimi",  // 100
    "Seuraava",  // 101
    "Ei käyttöoikeutta",  // 102
    "Ei käyttöoikeutta – koko tuntematon",  // 103
    "Ei osumia",  // 104
    "Ei ongelmia.",  // 105
    "Ei todellisia ongelmia.",  // 106
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 107
    "Ei käytettävissä tiedostosta avatulle skannaukselle: sen tiedostot eivät ehkä ole tällä tietokoneella.",  // 108
    "Täällä ei ole mitään näytettävää.",  // 109
    "Avaa",  // 110
    "Avaa ikkunaan tiedostoon FILE tallennetun skannauksen (pakkaamaton, gzip tai zstd).",  // 111
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 112
    "Avaa tiedostonhallinnassa",  // 113
    "Avaa skannaus",  // 114
    "Avattu tiedostosta ”%s”",  // 115
    "Avattu tiedostosta ”%s”, kirjoittaja %s",  // 116
    "Avattu skannaus",  // 117
    "Avataan ”%s” …",  // 118
    "Muut",  // 119
    "Muiden sovellusten yksityiset tiedot",  // 120
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 121
    "Pakkaus epäonnistui",  // 122
    "Käyttö estetty",  // 123
    "Suojattu",  // 124
    "Suojattu järjestelmäsijainti",  // 125
    "Pikavalinta",  // 126
    "Lukuvirhe (ei käyttöoikeutta)",  // 127
    "Lukuvirhe (ohitettu liitos)",  // 128
    "Vain luku -sijainti",  // 129
    "Poista poistolistalta",  // 130
    "Avaa viimeksi skannattu kansio uudelleen",  // 131
    "Skannaa uudelleen",  // 132
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 133
    "Tallenna skannaus",  // 134
    "Skannaus",  // 135
    "Skannaa kansion FOLDER (oletus: nykyinen kansio) ja kirjoittaa sen tiedostoon FILE ncdu:n ja gdu:n JSON-vientimuodossa (”-” vakiotulosteelle) ilman ikkunaa.",  // 136
    "Skannaa kansion FOLDER ikkunassa.",  // 137
    "Skannaus valmis: %s tiedostoa",  // 138
    "Skannaus aloitettu",  // 139
    "Skannataan … %s/%s suoritinytimellä",  // 140
    "Haku",  // 141
    "Asetukset",  // 142
    "Osuus",  // 143
    "Näytä",  // 144
    "Näytä kaikki",  // 145
    "Näytä loki",  // 146
    "Näyttää version.",  // 147
    "Näyttää tämän ohjeen.",  // 148
    "Koko",  // 149
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 150
    "Pienet tiedostot",  // 151
    "Pysy yhdessä tiedostojärjestelmässä",  // 152
    "Järjestelmä",  // 153
    "Järjestelmäalueet (omistaja root)",  // 154
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 155
    "Arkistoa ei voitu luoda.",  // 156
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 157
    "Tiedoston pakatut tiedot ovat vioittuneet.",  // 158
    "Poistolista on tyhjä.",  // 159
    "Tiedostoa ei voitu lukea: %s",  // 160
    "Tiedosto loppuu ennen siinä olevaa skannausta.",  // 161
    "Tiedosto on tyhjä.",  // 162
    "Tiedosto ei ole JSON-vientimuotoinen skannaus.",  // 163
    "Tiedoston muotoversiota ei tueta.",  // 164
    "Kohdetta ei voitu siirtää",  // 165
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 166
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 167
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 168
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 169
    "Teema",  // 170
    "Suurilla kansioilla tämä voi kestää hetken.",  // 171
    "Tämä ei ole tavallinen tiedosto.",  // 172
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 173
    "Puu",  // 174
    "Tyyppi",  // 175
    "Kirjoita hakeaksesi",  // 176
    "Tasoa ylemmäs",  // 177
    "Tasoa ylemmäs (Alt+↑)",  // 178
    "Video",  // 179
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 180
    "Lähennä",  // 181
    "kohdetta ”%s” ei voi viedä tiedostoon ”%s”: %s",  // 182
    "uudempi",  // 183
    "vanhempi",  // 184
    "s",  // 185
    "”%s” ei avaudu skannauksena.",  // 186
    "Tiedostoa ”%s” ei voitu kirjoittaa: %s",  // 187
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 188
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 189
    "📦 Pakkaa kansio (tar.gz)",  // 190
    "🗑 Merkitse poistettavaksi",  // 191
};

const char* const VALUES_fr[KEY_COUNT] = {
    "%s fichiers",  // 0
    "%s fichiers lus",  // 1
    "%s fichiers analysés",  // 2
    "%s dossiers ignorés (accès refusé)",  // 3
    "%s dossiers ignorés (montage distant ou FUSE)",  // 4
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
    "(à l’octet %s)",  // 17
    "--export demande un nom de fichier et au plus un dossier.",  // 18
    "1 fichier",  // 19
    "1 résultat",  // 20
    "Un nom du fichier est vide ou contient « / ».",  // 21
    "Un nombre du fichier est négatif ou hors limites.",  // 22
    "Une valeur du fichier est trop longue.",  // 23
    "À propos de %s",  // 24
    "Âge",  // 25
    "Une entrée du fichier n’est pas structurée comme l’exige le format d’export.",  // 26
    "Autre utilisateur",  // 27
    "Dossier personnel d’un autre utilisateur",  // 28
    "Applications",  // 29
    "Archives",  // 30
    "Audio",  // 31
    "Automatique",  // 32
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 33
    "Annuler",  // 34
    "Annuler l’analyse",  // 35
    "Impossible d’ouvrir l’analyse",  // 36
    "Impossible d’enregistrer l’analyse",  // 37
    "Choisir",  // 38
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 39
    "Choisir un dossier",  // 40
    "Vider",  // 41
    "Fermer",  // 42
    "Code/Données",  // 43
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 44
    "Compression de « %s »…",  // 45
    "Copier",  // 46
    "Impossible d’écrire l’information de corbeille",  // 47
    "Ne compter les liens physiques qu’une fois",  // 48
    "Créé",  // 49
    "Sombre",  // 50
    "Suppr Marquer pour suppression",  // 51
    "Suppr Retirer de la liste de suppression",  // 52
    "Supprimer",  // 53
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 54
    "Erreur de suppression",  // 55
    "Liste de suppression",  // 56
    "Liste de suppression – les plus gros d’abord",  // 57
    "Liste de suppression : %s · %s",  // 58
    "Supprimer définitivement",  // 59
    "Supprimé",  // 60
    "Échec de la suppression",  // 61
    "Désélectionner",  // 62
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 63
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 64
    "Développé par",  // 65
    "Avertissement",  // 66
    "Masquer l’avis",  // 67
    "Documents",  // 68
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 69
    "&Quitter",  // 70
    "Système entier (/)",  // 71
    "Attendus, ignorés",  // 72
    "Fichier",  // 73
    "Fichiers",  // 74
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 75
    "Dossier compressé",  // 76
    "Dossiers",  // 77
    "Libère : %s",  // 78
    "Masquer",  // 79
    "Dossier personnel",  // 80
    "Images",  // 81
    "Afficher le dossier",  // 82
    "Dans le plus grand sous-dossier",  // 83
    "Dans le plus grand sous-dossier (Alt+↓)",  // 84
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 85
    "Kelvora",  // 86
    "Langue",  // 87
    "Clair",  // 88
    "Journal",  // 89
    "Journal (%s)",  // 90
    "Carte",  // 91
    "Marquer pour suppression",  // 92
    "Marqué",  // 93
    "Marquage, suppression, compression et gestionnaire de fichiers sont désactivés.",  // 94
    "Modifié",  // 95
    "Points de montage",  // 96
    "Mettre %s élément(s) · %s à la corbeille ?",  // 97
    "Mettre à la corbeille",  // 98
    "%s mis à la corbeille — espace libéré.",  // 99
    "Nom",  // 100
    "Suivant",  // 101
    "Accès refusé",  // 102
    "Accès refusé – taille inconnue",  // 103
    "Aucun résultat",  // 104
    "Aucun problème.",  // 105
    "Aucun vrai problème.",  // 106
    "Aucune corbeille n’est disponible pour cet emplacement",  // 107
    "Indisponible pour une analyse ouverte depuis un fichier : ses fichiers ne sont peut-être pas sur cet ordinateur.",  // 108
    "Rien à afficher ici.",  // 109
    "Ouvrir",  // 110
    "Ouvre dans la fenêtre une analyse enregistrée dans FILE (brut, gzip ou zstd).",  // 111
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 112
    "Ouvrir dans le gestionnaire de fichiers",  // 113
    "Ouvrir une analyse",  // 114
    "Ouvert depuis « %s »",  // 115
    "Ouvert depuis « %s », écrit par %s",  // 116
    "Analyse ouverte",  // 117
    "Ouverture de « %s » …",  // 118
    "Autre",  // 119
    "Données privées d’autres applications",  // 120
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 121
    "Échec de la compression",  // 122
    "Permission refusée",  // 123
    "Protégé",  // 124
    "Emplacement système protégé",  // 125
    "Choix rapide",  // 126
    "Erreur de lecture (accès refusé)",  // 127
    "Erreur de lecture (montage ignoré)",  // 128
    "Emplacement en lecture seule",  // 129
    "Retirer de la liste de suppression",  // 130
    "Rouvrir le dernier dossier analysé",  // 131
    "Réanalyser",  // 132
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 133
    "Enregistrer l’analyse",  // 134
    "Analyse",  // 135
    "Analyse FOLDER (par défaut : le dossier courant) et l’écrit dans FILE au format d’export JSON de ncdu et gdu (« - » pour la sortie standard), sans fenêtre.",  // 136
    "Analyse FOLDER dans la fenêtre.",  // 137
    "Analyse terminée : %s fichiers",  // 138
    "Analyse démarrée",  // 139
    "Analyse en cours… sur %s des %s cœurs du processeur",  // 140
    "Rechercher",  // 141
    "Paramètres",  // 142
    "Part",  // 143
    "Afficher",  // 144
    "Tout afficher",  // 145
    "Afficher le journal",  // 146
    "Affiche la version.",  // 147
    "Affiche cette aide.",  // 148
    "Taille",  // 149
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 150
    "Petits fichiers",  // 151
    "Rester sur un seul système de fichiers",  // 152
    "Système",  // 153
    "Zones système (appartenant à root)",  // 154
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 155
    "L’archive n’a pas pu être créée.",  // 156
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 157
    "Les données compressées du fichier sont endommagées.",  // 158
    "La liste de suppression est vide.",  // 159
    "Impossible de lire le fichier : %s",  // 160
    "Le fichier se termine avant l’analyse qu’il contient.",  // 161
    "Le fichier est vide.",  // 162
    "Le fichier n’est pas une analyse au format d’export JSON.",  // 163
    "La version de format du fichier n’est pas prise en charge.",  // 164
    "L’élément n’a pas pu être déplacé",  // 165
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 166
    "L’analyse ne connaît pas encore la nouvelle archive",  // 167
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 168
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 169
    "Thème",  // 170
    "Cela peut prendre un moment pour les gros dossiers.",  // 171
    "Ce n’est pas un fichier ordinaire.",  // 172
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 173
    "Arbre",  // 174
    "Type",  // 175
    "Tapez pour rechercher",  // 176
    "Remonter d’un niveau",  // 177
    "Remonter d’un niveau (Alt+↑)",  // 178
    "Vidéo",  // 179
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 180
    "Zoomer",  // 181
    "impossible d’exporter « %s » vers « %s » : %s",  // 182
    "plus récent",  // 183
    "plus ancien",  // 184
    "s",  // 185
    "« %s » ne peut pas être ouvert comme analyse.",  // 186
    "Impossible d’écrire « %s » : %s",  // 187
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 188
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 189
    "📦 Compresser le dossier (tar.gz)",  // 190
    "🗑 Marquer pour suppression",  // 191
};

const char* const VALUES_he[KEY_COUNT] = {
    "קבצים: %s",  // 0
    "%s קבצים נקראו",  // 1
    "קבצים שנסרקו: %s",  // 2
    "תיקיות שדולגו (אין גישה): %s",  // 3
    "תיקיות שדולגו (עיגון מרוחק או FUSE): %s",  // 4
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
    "(בבית %s)",  // 17
    "‎--export‎ דורש שם קובץ ולכל היותר תיקייה אחת.",  // 18
    "קובץ אחד",  // 19
    "התאמה אחת",  // 20
    "שם בקובץ ריק או מכיל „/”.",  // 21
    "מספר בקובץ שלילי או מחוץ לטווח.",  // 22
    "ערך בקובץ ארוך מדי.",  // 23
    "על אודות %s",  // 24
    "גיל",  // 25
    "רשומה בקובץ אינה בנויה כפי שתבנית הייצוא דורשת.",  // 26
    "משתמש אחר",  // 27
    "תיקיית הבית של משתמש אחר",  // 28
    "יישומים",  // 29
    "ארכיונים",  // 30
    "שמע",  // 31
    "אוטומטי",  // 32
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 33
    "ביטול",  // 34
    "ביטול הסריקה",  // 35
    "לא ניתן לפתוח את הסריקה",  // 36
    "לא ניתן לשמור את הסריקה",  // 37
    "בחירה",  // 38
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 39
    "בחירת תיקייה",  // 40
    "ניקוי",  // 41
    "סגירה",  // 42
    "קוד/נתונים",  // 43
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 44
    "„%s” נדחס…",  // 45
    "העתקה",  // 46
    "לא ניתן לכתוב את רשומת האשפה",  // 47
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 48
    "נוצר",  // 49
    "כהה",  // 50
    "Del סימון למחיקה",  // 51
    "Del הסרה מרשימת המחיקה",  // 52
    "מחיקה",  // 53
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 54
    "שגיאת מחיקה",  // 55
    "רשימת מחיקה",  // 56
    "רשימת מחיקה – הגדולים תחילה",  // 57
    "רשימת מחיקה: %s · %s",  // 58
    "מחיקה לצמיתות",  // 59
    "נמחק",  // 60
    "המחיקה נכשלה",  // 61
    "ביטול הבחירה",  // 62
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 63
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 64
    "פותח על ידי",  // 65
    "כתב ויתור",  // 66
    "סגירת ההודעה",  // 67
    "מסמכים",  // 68
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 69
    "&יציאה",  // 70
    "כל המערכת (/)",  // 71
    "צפויות, דולגו",  // 72
    "קובץ",  // 73
    "קבצים",  // 74
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 75
    "התיקייה נדחסה",  // 76
    "תיקיות",  // 77
    "משחרר: %s",  // 78
    "הסתרה",  // 79
    "תיקיית הבית",  // 80
    "תמונות",  // 81
    "במנהל הקבצים",  // 82
    "אל תת־התיקייה הגדולה ביותר",  // 83
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 84
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 85
    "Kelvora",  // 86
    "שפה",  // 87
    "בהיר",  // 88
    "יומן",  // 89
    "יומן (%s)",  // 90
    "מפה",  // 91
    "סימון למחיקה",  // 92
    "מסומן",  // 93
    "סימון, מחיקה, דחיסה ומנהל הקבצים כבויים.",  // 94
    "שונה",  // 95
    "נקודות עיגון",  // 96
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 97
    "העברה לאשפה",  // 98
    "%s הועבר לאשפה — המקום התפנה.",  // 99
    "שם",  // 100
    "הבא",  // 101
    "אין גישה",  // 102
    "אין גישה – הגודל אינו ידוע",  // 103
    "אין התאמות",  // 104
    "אין בעיות.",  // 105
    "אין בעיות של ממש.",  // 106
    "אין אשפה זמינה עבור מיקום זה",  // 107
    "לא זמין לסריקה שנפתחה מקובץ: ייתכן שהקבצים שלה אינם במחשב הזה.",  // 108
    "אין כאן מה להציג.",  // 109
    "פתיחה",  // 110
    "פותח בחלון סריקה שנשמרה ב־FILE (רגיל, gzip או zstd).",  // 111
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 112
    "פתיחה במנהל הקבצים",  // 113
    "פתיחת סריקה",  // 114
    "נפתח מ־„%s”",  // 115
    "נפתח מ־„%s”, נכתב על ידי %s",  // 116
    "סריקה שנפתחה",  // 117
    "„%s” נפתח …",  // 118
    "אחר",  // 119
    "נתונים פרטיים של יישומים אחרים",  // 120
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 121
    "הדחיסה נכשלה",  // 122
    "ההרשאה נדחתה",  // 123
    "מוגן",  // 124
    "מיקום מערכת מוגן",  // 125
    "בחירה מהירה",  // 126
    "שגיאת קריאה (אין גישה)",  // 127
    "שגיאת קריאה (עיגון שדולג)",  // 128
    "מיקום לקריאה בלבד",  // 129
    "הסרה מרשימת המחיקה",  // 130
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 131
    "סריקה מחדש",  // 132
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 133
    "שמירת סריקה",  // 134
    "סריקה",  // 135
    "סורק את FOLDER (ברירת מחדל: התיקייה הנוכחית) וכותב אותה ל־FILE בתבנית הייצוא JSON של ncdu ו־gdu („-” לפלט התקני), ללא חלון.",  // 136
    "סורק את FOLDER בחלון.",  // 137
    "הסריקה הושלמה, קבצים: %s",  // 138
    "הסריקה החלה",  // 139
    "סורק … על %s מתוך %s ליבות מעבד",  // 140
    "חיפוש",  // 141
    "הגדרות",  // 142
    "חלק",  // 143
    "הצגה",  // 144
    "הצגת הכול",  // 145
    "הצגת היומן",  // 146
    "מציג את הגרסה.",  // 147
    "מציג את העזרה הזו.",  // 148
    "גודל",  // 149
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 150
    "קבצים קטנים",  // 151
    "להישאר במערכת קבצים אחת",  // 152
    "מערכת",  // 153
    "אזורי מערכת (בבעלות root)",  // 154
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 155
    "לא ניתן היה ליצור את הארכיון.",  // 156
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 157
    "הנתונים הדחוסים בקובץ פגומים.",  // 158
    "רשימת המחיקה ריקה.",  // 159
    "לא ניתן היה לקרוא את הקובץ: %s",  // 160
    "הקובץ נגמר לפני שהסריקה שבו נגמרת.",  // 161
    "הקובץ ריק.",  // 162
    "הקובץ אינו סריקה בתבנית הייצוא JSON.",  // 163
    "גרסת התבנית של הקובץ אינה נתמכת.",  // 164
    "לא ניתן היה להעביר את הפריט",  // 165
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 166
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 167
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 168
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 169
    "ערכת נושא",  // 170
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 171
    "זה אינו קובץ רגיל.",  // 172
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 173
    "עץ",  // 174
    "סוג",  // 175
    "יש להקליד לחיפוש",  // 176
    "רמה אחת למעלה",  // 177
    "רמה אחת למעלה (Alt+↑)",  // 178
    "וידאו",  // 179
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 180
    "התקרבות",  // 181
    "לא ניתן לייצא את „%s” אל „%s”: %s",  // 182
    "חדש יותר",  // 183
    "ישן יותר",  // 184
    "שנ׳",  // 185
    "„%s” לא ניתן לפתיחה כסריקה.",  // 186
    "לא ניתן היה לכתוב את „%s”: %s",  // 187
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 188
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 189
    "📦 דחיסת התיקייה (tar.gz)",  // 190
    "🗑 סימון למחיקה",  // 191
};

const char* const VALUES_hu[KEY_COUNT] = {
    "%s fájl",  // 0
    "%s fájl beolvasva",  // 1
    "%s fájl átvizsgálva",  // 2
    "%s mappa kihagyva (nincs hozzáférés)",  // 3
    "%s mappa kihagyva (távoli vagy FUSE-csatolás)",  // 4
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
    "(bájt: %s)",  // 17
    "A --export egy fájlnevet és legfeljebb egy mappát vár.",  // 18
    "1 fájl",  // 19
    "1 találat",  // 20
    "A fájl egyik neve üres vagy „/” jelet tartalmaz.",  // 21
    "A fájl egyik száma negatív vagy tartományon kívüli.",  // 22
    "A fájl egyik értéke túl hosszú.",  // 23
    "A(z) %s névjegye",  // 24
    "Kor",  // 25
    "A fájl egyik bejegyzése nem az exportformátum szerint épül fel.",  // 26
    "Másik felhasználó",  // 27
    "Egy másik felhasználó saját mappája",  // 28
    "Alkalmazások",  // 29
    "Archívumok",  // 30
    "Hang",  // 31
    "Automatikus",  // 32
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 33
    "Mégse",  // 34
    "Vizsgálat megszakítása",  // 35
    "A vizsgálat nem nyitható meg",  // 36
    "A vizsgálat nem menthető",  // 37
    "Kiválasztás",  // 38
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 39
    "Mappa kiválasztása",  // 40
    "Ürítés",  // 41
    "Bezárás",  // 42
    "Kód/adat",  // 43
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 44
    "„%s” tömörítése…",  // 45
    "Másolás",  // 46
    "Nem sikerült írni a Kuka-bejegyzést",  // 47
    "Kemény hivatkozások számolása csak egyszer",  // 48
    "Létrehozva",  // 49
    "Sötét",  // 50
    "Del Megjelölés törlésre",  // 51
    "Del Eltávolítás a törlési listáról",  // 52
    "Törlés",  // 53
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 54
    "Törlési hiba",  // 55
    "Törlési lista",  // 56
    "Törlési lista – a legnagyobbak elöl",  // 57
    "Törlési lista: %s · %s",  // 58
    "Végleges törlés",  // 59
    "Törölve",  // 60
    "A törlés sikertelen",  // 61
    "Kijelölés megszüntetése",  // 62
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 63
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 64
    "Fejlesztő",  // 65
    "Felelősségkizárás",  // 66
    "Értesítés elvetése",  // 67
    "Dokumentumok",  // 68
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 69
    "&Kilépés",  // 70
    "Teljes rendszer (/)",  // 71
    "Várt, kihagyva",  // 72
    "Fájl",  // 73
    "Fájlok",  // 74
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 75
    "Mappa tömörítve",  // 76
    "Mappák",  // 77
    "Felszabadít: %s",  // 78
    "Elrejtés",  // 79
    "Saját mappa",  // 80
    "Képek",  // 81
    "Fájlkezelőben",  // 82
    "A legnagyobb almappába",  // 83
    "A legnagyobb almappába (Alt+↓)",  // 84
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 85
    "Kelvora",  // 86
    "Nyelv",  // 87
    "Világos",  // 88
    "Napló",  // 89
    "Napló (%s)",  // 90
    "Térkép",  // 91
    "Megjelölés törlésre",  // 92
    "Megjelölve",  // 93
    "A jelölés, a törlés, a tömörítés és a fájlkezelő ki van kapcsolva.",  // 94
    "Módosítva",  // 95
    "Csatolási pontok",  // 96
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 97
    "Áthelyezés a Kukába",  // 98
    "%s áthelyezve a Kukába — hely felszabadítva.",  // 99
    "Név",  // 100
    "Következő",  // 101
    "Nincs hozzáférés",  // 102
    "Nincs hozzáférés – a méret ismeretlen",  // 103
    "Nincs találat",  // 104
    "Nincs probléma.",  // 105
    "Nincs valódi probléma.",  // 106
    "Ehhez a helyhez nem érhető el Kuka",  // 107
    "Fájlból megnyitott vizsgálatnál nem érhető el: a fájljai talán nincsenek ezen a számítógépen.",  // 108
    "Itt nincs mit megjeleníteni.",  // 109
    "Megnyitás",  // 110
    "Megnyitja az ablakban a FILE fájlba mentett vizsgálatot (tömörítetlen, gzip vagy zstd).",  // 111
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 112
    "Megnyitás a fájlkezelőben",  // 113
    "Vizsgálat megnyitása",  // 114
    "Megnyitva innen: „%s”",  // 115
    "Megnyitva innen: „%s”, írta: %s",  // 116
    "Megnyitott vizsgálat",  // 117
    "„%s” megnyitása …",  // 118
    "Egyéb",  // 119
    "Más alkalmazások személyes adatai",  // 120
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 121
    "A tömörítés sikertelen",  // 122
    "Hozzáférés megtagadva",  // 123
    "Védett",  // 124
    "Védett rendszerhely",  // 125
    "Gyors választás",  // 126
    "Olvasási hiba (nincs hozzáférés)",  // 127
    "Olvasási hiba (kihagyott csatolás)",  // 128
    "Csak olvasható hely",  // 129
    "Eltávolítás a törlési listáról",  // 130
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 131
    "Újravizsgálás",  // 132
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 133
    "Vizsgálat mentése",  // 134
    "Vizsgálat",  // 135
    "Megvizsgálja a FOLDER mappát (alapértelmezés: az aktuális mappa), és az ncdu és a gdu JSON exportformátumában a FILE fájlba írja („-” a szabványos kimenethez), ablak nélkül.",  // 136
    "Megvizsgálja a FOLDER mappát az ablakban.",  // 137
    "A vizsgálat kész: %s fájl",  // 138
    "A vizsgálat elindult",  // 139
    "Vizsgálat… %s / %s processzormagon",  // 140
    "Keresés",  // 141
    "Beállítások",  // 142
    "Arány",  // 143
    "Megjelenítés",  // 144
    "Összes megjelenítése",  // 145
    "Napló megjelenítése",  // 146
    "Megjeleníti a verziót.",  // 147
    "Megjeleníti ezt a súgót.",  // 148
    "Méret",  // 149
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 150
    "Kis fájlok",  // 151
    "Maradás egy fájlrendszeren",  // 152
    "Rendszer",  // 153
    "Rendszerterületek (a root tulajdonában)",  // 154
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 155
    "Az archívumot nem sikerült létrehozni.",  // 156
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 157
    "A fájl tömörített adatai sérültek.",  // 158
    "A törlési lista üres.",  // 159
    "A fájl nem olvasható: %s",  // 160
    "A fájl előbb ér véget, mint a benne lévő vizsgálat.",  // 161
    "A fájl üres.",  // 162
    "A fájl nem JSON exportformátumú vizsgálat.",  // 163
    "A fájl formátumverziója nem támogatott.",  // 164
    "Az elemet nem sikerült áthelyezni",  // 165
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 166
    "A vizsgálat még nem tud az új archívumról",  // 167
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 168
    "A Kukában már túl sok ilyen nevű fájl van",  // 169
    "Téma",  // 170
    "Nagy mappáknál ez eltarthat egy ideig.",  // 171
    "Ez nem közönséges fájl.",  // 172
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 173
    "Fa",  // 174
    "Típus",  // 175
    "Gépeljen a kereséshez",  // 176
    "Egy szinttel feljebb",  // 177
    "Egy szinttel feljebb (Alt+↑)",  // 178
    "Videó",  // 179
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 180
    "Nagyítás",  // 181
    "„%s” nem exportálható ide: „%s”: %s",  // 182
    "újabb",  // 183
    "régebbi",  // 184
    "mp",  // 185
    "„%s” nem nyitható meg vizsgálatként.",  // 186
    "„%s” nem írható: %s",  // 187
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 188
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 189
    "📦 Mappa tömörítése (tar.gz)",  // 190
    "🗑 Megjelölés törlésre",  // 191
};

const char* const VALUES_it[KEY_COUNT] = {
    "%s file",  // 0
    "%s file letti",  // 1
    "%s file analizzati",  // 2
    "%s cartelle saltate (nessun accesso)",  // 3
    "%s cartelle saltate (mount remoto o FUSE)",  // 4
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
    "(al byte %s)",  // 17
    "--export richiede un nome di file e al massimo una cartella.",  // 18
    "1 file",  // 19
    "1 risultato",  // 20
    "Un nome del file è vuoto o contiene «/».",  // 21
    "Un numero del file è negativo o fuori intervallo.",  // 22
    "Un valore del file è troppo lungo.",  // 23
    "Informazioni su %s",  // 24
    "Età",  // 25
    "Una voce del file non è strutturata come richiede il formato di esportazione.",  // 26
    "Altro utente",  // 27
    "Cartella home di un altro utente",  // 28
    "Applicazioni",  // 29
    "Archivi",  // 30
    "Audio",  // 31
    "Automatico",  // 32
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 33
    "Annulla",  // 34
    "Annulla analisi",  // 35
    "Impossibile aprire l’analisi",  // 36
    "Impossibile salvare l’analisi",  // 37
    "Scegli",  // 38
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 39
    "Scegli cartella",  // 40
    "Svuota",  // 41
    "Chiudi",  // 42
    "Codice/Dati",  // 43
    "Colore: per tipo di file o per età (mappa di calore)",  // 44
    "Compressione di «%s»…",  // 45
    "Copia",  // 46
    "Impossibile scrivere le informazioni del cestino",  // 47
    "Conta i collegamenti fisici una sola volta",  // 48
    "Creato",  // 49
    "Scuro",  // 50
    "Canc Segna per l'eliminazione",  // 51
    "Canc Rimuovi dall'elenco di eliminazione",  // 52
    "Elimina",  // 53
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 54
    "Errore di eliminazione",  // 55
    "Elenco di eliminazione",  // 56
    "Elenco di eliminazione – prima i più grandi",  // 57
    "Elenco di eliminazione: %s · %s",  // 58
    "Elimina definitivamente",  // 59
    "Eliminato",  // 60
    "Eliminazione non riuscita",  // 61
    "Deseleziona",  // 62
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 63
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 64
    "Sviluppato da",  // 65
    "Esclusione di responsabilità",  // 66
    "Ignora avviso",  // 67
    "Documenti",  // 68
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 69
    "&Esci",  // 70
    "Intero sistema (/)",  // 71
    "Previsti, saltati",  // 72
    "File",  // 73
    "File",  // 74
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 75
    "Cartella compressa",  // 76
    "Cartelle",  // 77
    "Libera: %s",  // 78
    "Nascondi",  // 79
    "Cartella home",  // 80
    "Immagini",  // 81
    "Nel gestore di file",  // 82
    "Nella sottocartella più grande",  // 83
    "Nella sottocartella più grande (Alt+↓)",  // 84
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 85
    "Kelvora",  // 86
    "Lingua",  // 87
    "Chiaro",  // 88
    "Registro",  // 89
    "Registro (%s)",  // 90
    "Mappa",  // 91
    "Segna per l'eliminazione",  // 92
    "Segnato",  // 93
    "Selezione, eliminazione, compressione e gestore di file sono disattivati.",  // 94
    "Modificato",  // 95
    "Punti di mount",  // 96
    "Spostare nel cestino %s elemento/i · %s?",  // 97
    "Sposta nel cestino",  // 98
    "%s spostati nel cestino — spazio liberato.",  // 99
    "Nome",  // 100
    "Successivo",  // 101
    "Nessun accesso",  // 102
    "Nessun accesso – dimensione sconosciuta",  // 103
    "Nessun risultato",  // 104
    "Nessun problema.",  // 105
    "Nessun problema reale.",  // 106
    "Nessun cestino disponibile per questa posizione",  // 107
    "Non disponibile per un’analisi aperta da un file: i suoi file potrebbero non essere su questo computer.",  // 108
    "Niente da mostrare qui.",  // 109
    "Apri",  // 110
    "Apre nella finestra un’analisi salvata in FILE (semplice, gzip o zstd).",  // 111
    "Apri la cartella corrente nel gestore di file",  // 112
    "Apri nel gestore di file",  // 113
    "Apri analisi",  // 114
    "Aperto da «%s»",  // 115
    "Aperto da «%s», scritto da %s",  // 116
    "Analisi aperta",  // 117
    "Apertura di «%s» …",  // 118
    "Altro",  // 119
    "Dati privati di altre app",  // 120
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 121
    "Compressione non riuscita",  // 122
    "Permesso negato",  // 123
    "Protetto",  // 124
    "Posizione di sistema protetta",  // 125
    "Scelta rapida",  // 126
    "Errore di lettura (nessun accesso)",  // 127
    "Errore di lettura (mount saltato)",  // 128
    "Posizione di sola lettura",  // 129
    "Rimuovi dall'elenco di eliminazione",  // 130
    "Riapri l'ultima cartella analizzata",  // 131
    "Rianalizza",  // 132
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 133
    "Salva analisi",  // 134
    "Analisi",  // 135
    "Analizza FOLDER (predefinita: la cartella corrente) e lo scrive in FILE nel formato di esportazione JSON di ncdu e gdu («-» per lo standard output), senza finestra.",  // 136
    "Analizza FOLDER nella finestra.",  // 137
    "Analisi completata: %s file",  // 138
    "Analisi avviata",  // 139
    "Analisi in corso… su %s di %s core della CPU",  // 140
    "Cerca",  // 141
    "Impostazioni",  // 142
    "Quota",  // 143
    "Mostra",  // 144
    "Mostra tutto",  // 145
    "Mostra registro",  // 146
    "Mostra la versione.",  // 147
    "Mostra questo aiuto.",  // 148
    "Dimensione",  // 149
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 150
    "File piccoli",  // 151
    "Resta su un solo file system",  // 152
    "Sistema",  // 153
    "Aree di sistema (di proprietà di root)",  // 154
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 155
    "Impossibile creare l'archivio.",  // 156
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 157
    "I dati compressi del file sono danneggiati.",  // 158
    "L'elenco di eliminazione è vuoto.",  // 159
    "Impossibile leggere il file: %s",  // 160
    "Il file finisce prima dell’analisi che contiene.",  // 161
    "Il file è vuoto.",  // 162
    "Il file non è un’analisi nel formato di esportazione JSON.",  // 163
    "La versione del formato del file non è supportata.",  // 164
    "Impossibile spostare l'elemento",  // 165
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 166
    "L'analisi non conosce ancora il nuovo archivio",  // 167
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 168
    "Il cestino contiene già troppi file con quel nome",  // 169
    "Tema",  // 170
    "Per cartelle grandi può richiedere un po' di tempo.",  // 171
    "Non è un file normale.",  // 172
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 173
    "Albero",  // 174
    "Tipo",  // 175
    "Digita per cercare",  // 176
    "Su di un livello",  // 177
    "Su di un livello (Alt+↑)",  // 178
    "Video",  // 179
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 180
    "Ingrandisci",  // 181
    "impossibile esportare «%s» in «%s»: %s",  // 182
    "più recente",  // 183
    "più vecchio",  // 184
    "s",  // 185
    "«%s» non può essere aperto come analisi.",  // 186
    "Impossibile scrivere «%s»: %s",  // 187
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 188
    "«%s» è protetto e non può essere spostato nel cestino.",  // 189
    "📦 Comprimi cartella (tar.gz)",  // 190
    "🗑 Segna per l'eliminazione",  // 191
};

const char* const VALUES_ja[KEY_COUNT] = {
    "%s 個のファイル",  // 0
    "%s 個のファイルを読み込み済み",  // 1
    "%s 個のファイルをスキャン済み",  // 2
    "%s 個のフォルダーをスキップしました (アクセス権なし)",  // 3
    "%s 個のフォルダーをスキップしました (リモートまたは FUSE マウント)",  // 4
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
    "（%s バイト目）",  // 17
    "--export にはファイル名と、最大 1 つのフォルダーが必要です。",  // 18
    "1 個のファイル",  // 19
    "1 件の一致",  // 20
    "ファイル内の名前が空か「/」を含んでいます。",  // 21
    "ファイル内の数値が負か範囲外です。",  // 22
    "ファイル内の値が長すぎます。",  // 23
    "%s について",  // 24
    "経過期間",  // 25
    "ファイル内の項目がエクスポート形式の求める構造になっていません。",  // 26
    "別のユーザー",  // 27
    "別のユーザーのホームフォルダー",  // 28
    "アプリケーション",  // 29
    "アーカイブ",  // 30
    "オーディオ",  // 31
    "自動",  // 32
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 33
    "キャンセル",  // 34
    "スキャンを中止",  // 35
    "スキャンを開けません",  // 36
    "スキャンを保存できません",  // 37
    "選択",  // 38
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 39
    "フォルダーを選択",  // 40
    "クリア",  // 41
    "閉じる",  // 42
    "コード/データ",  // 43
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 44
    "「%s」を圧縮しています…",  // 45
    "コピー",  // 46
    "ゴミ箱の情報を書き込めませんでした",  // 47
    "ハードリンクは 1 回だけ数える",  // 48
    "作成日時",  // 49
    "ダーク",  // 50
    "Del 削除対象に追加",  // 51
    "Del 削除リストから外す",  // 52
    "削除",  // 53
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 54
    "削除エラー",  // 55
    "削除リスト",  // 56
    "削除リスト – 大きい順",  // 57
    "削除リスト: %s · %s",  // 58
    "完全に削除",  // 59
    "削除済み",  // 60
    "削除に失敗しました",  // 61
    "選択を解除",  // 62
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 63
    "検出された不要データ – 通常は安全に削除できます",  // 64
    "開発",  // 65
    "免責事項",  // 66
    "通知を閉じる",  // 67
    "ドキュメント",  // 68
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 69
    "終了(&X)",  // 70
    "システム全体 (/)",  // 71
    "想定内、スキップ",  // 72
    "ファイル",  // 73
    "ファイル数",  // 74
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 75
    "フォルダーを圧縮しました",  // 76
    "フォルダー",  // 77
    "解放される容量: %s",  // 78
    "隠す",  // 79
    "ホームフォルダー",  // 80
    "画像",  // 81
    "フォルダーを開く",  // 82
    "最大のサブフォルダーへ",  // 83
    "最大のサブフォルダーへ (Alt+↓)",  // 84
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 85
    "Kelvora",  // 86
    "言語",  // 87
    "ライト",  // 88
    "ログ",  // 89
    "ログ (%s)",  // 90
    "マップ",  // 91
    "削除対象に追加",  // 92
    "追加済み",  // 93
    "削除リストへの追加、削除、圧縮、ファイルマネージャーは使えません。",  // 94
    "更新日時",  // 95
    "マウントポイント",  // 96
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 97
    "ゴミ箱に移動",  // 98
    "%s をゴミ箱に移動しました — 空き容量が増えました。",  // 99
    "名前",  // 100
    "次へ",  // 101
    "アクセス権なし",  // 102
    "アクセス権なし – サイズ不明",  // 103
    "一致なし",  // 104
    "問題はありません。",  // 105
    "実際の問題はありません。",  // 106
    "この場所で使えるゴミ箱がありません",  // 107
    "ファイルから開いたスキャンでは使えません。そのファイルはこのコンピューターにないかもしれません。",  // 108
    "ここに表示するものはありません。",  // 109
    "開く",  // 110
    "FILE に保存したスキャン（無圧縮、gzip、zstd）をウィンドウで開きます。",  // 111
    "現在のフォルダーをファイルマネージャーで開く",  // 112
    "ファイルマネージャーで開く",  // 113
    "スキャンを開く",  // 114
    "「%s」から開きました",  // 115
    "「%s」から開きました（作成: %s）",  // 116
    "開いたスキャン",  // 117
    "「%s」を開いています …",  // 118
    "その他",  // 119
    "他のアプリの非公開データ",  // 120
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 121
    "圧縮に失敗しました",  // 122
    "アクセスが拒否されました",  // 123
    "保護",  // 124
    "保護されたシステムの場所",  // 125
    "クイック選択",  // 126
    "読み取りエラー (アクセス権なし)",  // 127
    "読み取りエラー (マウントをスキップ)",  // 128
    "読み取り専用の場所",  // 129
    "削除リストから外す",  // 130
    "前回スキャンしたフォルダーを再度開く",  // 131
    "再スキャン",  // 132
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 133
    "スキャンを保存",  // 134
    "スキャン",  // 135
    "FOLDER（既定: 現在のフォルダー）をスキャンし、ncdu と gdu の JSON エクスポート形式で FILE に書き込みます（「-」は標準出力）。ウィンドウは開きません。",  // 136
    "ウィンドウで FOLDER をスキャンします。",  // 137
    "スキャン完了: %s 個のファイル",  // 138
    "スキャンを開始しました",  // 139
    "スキャン中… %s / %s 個の CPU コアを使用",  // 140
    "検索",  // 141
    "設定",  // 142
    "割合",  // 143
    "表示",  // 144
    "すべて表示",  // 145
    "ログを表示",  // 146
    "バージョンを表示します。",  // 147
    "このヘルプを表示します。",  // 148
    "サイズ",  // 149
    "サイズはディスク上で実際に占有している容量です。",  // 150
    "小さなファイル",  // 151
    "1 つのファイルシステム内に留める",  // 152
    "システム",  // 153
    "システム領域 (root 所有)",  // 154
    "このサンドボックスではシステムフォルダーは表示されません。",  // 155
    "アーカイブを作成できませんでした。",  // 156
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 157
    "ファイル内の圧縮データが壊れています。",  // 158
    "削除リストは空です。",  // 159
    "ファイルを読み込めませんでした: %s",  // 160
    "ファイルが中のスキャンより先に終わっています。",  // 161
    "ファイルが空です。",  // 162
    "このファイルは JSON エクスポート形式のスキャンではありません。",  // 163
    "このファイルの形式バージョンには対応していません。",  // 164
    "項目を移動できませんでした",  // 165
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 166
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 167
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 168
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 169
    "テーマ",  // 170
    "大きなフォルダーでは時間がかかる場合があります。",  // 171
    "通常のファイルではありません。",  // 172
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 173
    "ツリー",  // 174
    "種類",  // 175
    "入力して検索",  // 176
    "1 つ上の階層へ",  // 177
    "1 つ上の階層へ (Alt+↑)",  // 178
    "ビデオ",  // 179
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 180
    "ズームイン",  // 181
    "「%s」を「%s」にエクスポートできません: %s",  // 182
    "新しい",  // 183
    "古い",  // 184
    "秒",  // 185
    "「%s」をスキャンとして開けません。",  // 186
    "「%s」を書き込めませんでした: %s",  // 187
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 188
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 189
    "📦 フォルダーを圧縮 (tar.gz)",  // 190
    "🗑 削除対象に追加",  // 191
};

const char* const VALUES_ko[KEY_COUNT] = {
    "파일 %s개",  // 0
    "%s개 파일 읽음",  // 1
    "파일 %s개 검사함",  // 2
    "폴더 %s개 건너뜀 (접근 권한 없음)",  // 3
    "폴더 %s개 건너뜀 (원격 또는 FUSE 마운트)",  // 4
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
    "(%s번째 바이트)",  // 17
    "--export에는 파일 이름과 최대 하나의 폴더가 필요합니다.",  // 18
    "파일 1개",  // 19
    "일치 항목 1개",  // 20
    "파일의 이름이 비어 있거나 “/”를 포함합니다.",  // 21
    "파일의 숫자가 음수이거나 범위를 벗어났습니다.",  // 22
    "파일의 값이 너무 깁니다.",  // 23
    "%s 정보",  // 24
    "기간",  // 25
    "파일의 항목이 내보내기 형식이 요구하는 구조가 아닙니다.",  // 26
    "다른 사용자",  // 27
    "다른 사용자의 홈 폴더",  // 28
    "응용 프로그램",  // 29
    "압축 파일",  // 30
    "오디오",  // 31
    "자동",  // 32
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 33
    "취소",  // 34
    "검사 취소",  // 35
    "검사를 열 수 없음",  // 36
    "검사를 저장할 수 없음",  // 37
    "선택",  // 38
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 39
    "폴더 선택",  // 40
    "비우기",  // 41
    "닫기",  // 42
    "코드/데이터",  // 43
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 44
    "“%s” 압축 중…",  // 45
    "복사",  // 46
    "휴지통 기록을 쓸 수 없습니다",  // 47
    "하드 링크는 한 번만 세기",  // 48
    "만든 날짜",  // 49
    "어둡게",  // 50
    "Del 삭제 대상으로 표시",  // 51
    "Del 삭제 목록에서 제거",  // 52
    "삭제",  // 53
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 54
    "삭제 오류",  // 55
    "삭제 목록",  // 56
    "삭제 목록 – 큰 항목부터",  // 57
    "삭제 목록: %s · %s",  // 58
    "영구 삭제",  // 59
    "삭제됨",  // 60
    "삭제 실패",  // 61
    "선택 해제",  // 62
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 63
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 64
    "개발",  // 65
    "면책 조항",  // 66
    "알림 닫기",  // 67
    "문서",  // 68
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 69
    "끝내기(&X)",  // 70
    "전체 시스템 (/)",  // 71
    "예상됨, 건너뜀",  // 72
    "파일",  // 73
    "파일 수",  // 74
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 75
    "폴더 압축됨",  // 76
    "폴더",  // 77
    "확보되는 공간: %s",  // 78
    "숨기기",  // 79
    "홈 폴더",  // 80
    "이미지",  // 81
    "파일 관리자에서 보기",  // 82
    "가장 큰 하위 폴더로",  // 83
    "가장 큰 하위 폴더로 (Alt+↓)",  // 84
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 85
    "Kelvora",  // 86
    "언어",  // 87
    "밝게",  // 88
    "로그",  // 89
    "로그 (%s)",  // 90
    "맵",  // 91
    "삭제 대상으로 표시",  // 92
    "표시됨",  // 93
    "표시, 삭제, 압축, 파일 관리자를 사용할 수 없습니다.",  // 94
    "수정한 날짜",  // 95
    "마운트 지점",  // 96
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 97
    "휴지통으로 이동",  // 98
    "%s을(를) 휴지통으로 옮겼습니다 — 공간이 확보되었습니다.",  // 99
    "이름",  // 100
    "다음",  // 101
    "접근 권한 없음",  // 102
    "접근 권한 없음 – 크기 알 수 없음",  // 103
    "일치 항목 없음",  // 104
    "문제가 없습니다.",  // 105
    "실제 문제는 없습니다.",  // 106
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 107
    "파일에서 연 검사에서는 사용할 수 없습니다. 해당 파일이 이 컴퓨터에 없을 수 있습니다.",  // 108
    "여기에 표시할 항목이 없습니다.",  // 109
    "열기",  // 110
    "FILE에 저장된 검사(비압축, gzip 또는 zstd)를 창에서 엽니다.",  // 111
    "현재 폴더를 파일 관리자에서 열기",  // 112
    "파일 관리자에서 열기",  // 113
    "검사 열기",  // 114
    "“%s”에서 열림",  // 115
    "“%s”에서 열림, 작성: %s",  // 116
    "열린 검사",  // 117
    "“%s” 여는 중 …",  // 118
    "기타",  // 119
    "다른 앱의 개인 데이터",  // 120
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 121
    "압축 실패",  // 122
    "권한이 거부되었습니다",  // 123
    "보호됨",  // 124
    "보호된 시스템 위치",  // 125
    "빠른 선택",  // 126
    "읽기 오류 (접근 권한 없음)",  // 127
    "읽기 오류 (마운트 건너뜀)",  // 128
    "읽기 전용 위치",  // 129
    "삭제 목록에서 제거",  // 130
    "마지막으로 검사한 폴더 다시 열기",  // 131
    "다시 검사",  // 132
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 133
    "검사 저장",  // 134
    "검사",  // 135
    "FOLDER(기본값: 현재 폴더)를 검사하여 ncdu와 gdu의 JSON 내보내기 형식으로 FILE에 씁니다(“-”는 표준 출력). 창은 열지 않습니다.",  // 136
    "창에서 FOLDER를 검사합니다.",  // 137
    "검사 완료: 파일 %s개",  // 138
    "검사 시작됨",  // 139
    "검사 중… CPU 코어 %s/%s개 사용",  // 140
    "검색",  // 141
    "설정",  // 142
    "비율",  // 143
    "보기",  // 144
    "모두 보기",  // 145
    "로그 보기",  // 146
    "버전을 표시합니다.",  // 147
    "이 도움말을 표시합니다.",  // 148
    "크기",  // 149
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 150
    "작은 파일",  // 151
    "한 파일 시스템 안에서만 검사",  // 152
    "시스템",  // 153
    "시스템 영역 (root 소유)",  // 154
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 155
    "압축 파일을 만들 수 없습니다.",  // 156
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 157
    "파일의 압축 데이터가 손상되었습니다.",  // 158
    "삭제 목록이 비어 있습니다.",  // 159
    "파일을 읽을 수 없습니다: %s",  // 160
    "파일이 그 안의 검사보다 먼저 끝납니다.",  // 161
    "파일이 비어 있습니다.",  // 162
    "이 파일은 JSON 내보내기 형식의 검사가 아닙니다.",  // 163
    "파일의 형식 버전은 지원되지 않습니다.",  // 164
    "항목을 옮길 수 없습니다",  // 165
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 166
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 167
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 168
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 169
    "테마",  // 170
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 171
    "일반 파일이 아닙니다.",  // 172
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 173
    "트리",  // 174
    "형식",  // 175
    "입력하여 검색",  // 176
    "한 단계 위로",  // 177
    "한 단계 위로 (Alt+↑)",  // 178
    "비디오",  // 179
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 180
    "확대",  // 181
    "“%s”을(를) “%s”(으)로 내보낼 수 없습니다: %s",  // 182
    "최근",  // 183
    "오래됨",  // 184
    "초",  // 185
    "“%s”을(를) 검사로 열 수 없습니다.",  // 186
    "“%s”을(를) 쓸 수 없습니다: %s",  // 187
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 188
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 189
    "📦 폴더 압축 (tar.gz)",  // 190
    "🗑 삭제 대상으로 표시",  // 191
};

const char* const VALUES_nl[KEY_COUNT] = {
    "%s bestanden",  // 0
    "%s bestanden gelezen",  // 1
    "%s bestanden gescand",  // 2
    "%s mappen overgeslagen (geen toegang)",  // 3
    "%s mappen overgeslagen (externe of FUSE-koppeling)",  // 4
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
    "(bij byte %s)",  // 17
    "--export heeft een bestandsnaam en hoogstens één map nodig.",  // 18
    "1 bestand",  // 19
    "1 resultaat",  // 20
    "Een naam in het bestand is leeg of bevat ‘/’.",  // 21
    "Een getal in het bestand is negatief of buiten bereik.",  // 22
    "Een waarde in het bestand is te lang.",  // 23
    "Over %s",  // 24
    "Leeftijd",  // 25
    "Een item in het bestand is niet opgebouwd zoals de exportindeling vereist.",  // 26
    "Andere gebruiker",  // 27
    "Persoonlijke map van een andere gebruiker",  // 28
    "Toepassingen",  // 29
    "Archieven",  // 30
    "Geluid",  // 31
    "Automatisch",  // 32
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 33
    "Annuleren",  // 34
    "Scan annuleren",  // 35
    "Scan kan niet worden geopend",  // 36
    "Scan kan niet worden opgeslagen",  // 37
    "Kiezen",  // 38
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 39
    "Map kiezen",  // 40
    "Wissen",  // 41
    "Sluiten",  // 42
    "Code/gegevens",  // 43
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 44
    "‘%s’ wordt gecomprimeerd …",  // 45
    "Kopiëren",  // 46
    "Kon de prullenbakgegevens niet schrijven",  // 47
    "Harde koppelingen slechts één keer tellen",  // 48
    "Aangemaakt",  // 49
    "Donker",  // 50
    "Del Markeren voor verwijdering",  // 51
    "Del Van de verwijderlijst halen",  // 52
    "Verwijderen",  // 53
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 54
    "Fout bij verwijderen",  // 55
    "Verwijderlijst",  // 56
    "Verwijderlijst – grootste eerst",  // 57
    "Verwijderlijst: %s · %s",  // 58
    "Definitief verwijderen",  // 59
    "Verwijderd",  // 60
    "Verwijderen mislukt",  // 61
    "Deselecteren",  // 62
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 63
    "Overbodige bestanden – meestal veilig te verwijderen",  // 64
    "Ontwikkeld door",  // 65
    "Disclaimer",  // 66
    "Melding sluiten",  // 67
    "Documenten",  // 68
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 69
    "&Afsluiten",  // 70
    "Hele systeem (/)",  // 71
    "Verwacht, overgeslagen",  // 72
    "Bestand",  // 73
    "Bestanden",  // 74
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 75
    "Map gecomprimeerd",  // 76
    "Mappen",  // 77
    "Maakt vrij: %s",  // 78
    "Verbergen",  // 79
    "Persoonlijke map",  // 80
    "Afbeeldingen",  // 81
    "Tonen in map",  // 82
    "Naar de grootste submap",  // 83
    "Naar de grootste submap (Alt+↓)",  // 84
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 85
    "Kelvora",  // 86
    "Taal",  // 87
    "Licht",  // 88
    "Logboek",  // 89
    "Logboek (%s)",  // 90
    "Kaart",  // 91
    "Markeren voor verwijdering",  // 92
    "Gemarkeerd",  // 93
    "Markeren, verwijderen, comprimeren en de bestandsbeheerder staan uit.",  // 94
    "Gewijzigd",  // 95
    "Koppelpunten",  // 96
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 97
    "Naar prullenbak verplaatsen",  // 98
    "%s naar de prullenbak verplaatst — ruimte vrijgemaakt.",  // 99
    "Naam",  // 100
    "Volgende",  // 101
    "Geen toegang",  // 102
    "Geen toegang – grootte onbekend",  // 103
    "Geen resultaten",  // 104
    "Geen problemen.",  // 105
    "Geen echte problemen.",  // 106
    "Voor deze locatie is geen prullenbak beschikbaar",  // 107
    "Niet beschikbaar voor een scan die uit een bestand is geopend: de bestanden staan misschien niet op deze computer.",  // 108
    "Hier is niets te tonen.",  // 109
    "Openen",  // 110
    "Opent een in FILE opgeslagen scan (ongecomprimeerd, gzip of zstd) in het venster.",  // 111
    "Huidige map openen in bestandsbeheerder",  // 112
    "Openen in bestandsbeheerder",  // 113
    "Scan openen",  // 114
    "Geopend uit ‘%s’",  // 115
    "Geopend uit ‘%s’, geschreven door %s",  // 116
    "Geopende scan",  // 117
    "‘%s’ wordt geopend …",  // 118
    "Overig",  // 119
    "Privégegevens van andere apps",  // 120
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 121
    "Comprimeren mislukt",  // 122
    "Toegang geweigerd",  // 123
    "Beschermd",  // 124
    "Beschermde systeemlocatie",  // 125
    "Snelkeuze",  // 126
    "Leesfout (geen toegang)",  // 127
    "Leesfout (koppeling overgeslagen)",  // 128
    "Alleen-lezenlocatie",  // 129
    "Van de verwijderlijst halen",  // 130
    "De laatst gescande map opnieuw openen",  // 131
    "Opnieuw scannen",  // 132
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 133
    "Scan opslaan",  // 134
    "Scannen",  // 135
    "Scant FOLDER (standaard: de huidige map) en schrijft die naar FILE in de JSON-exportindeling van ncdu en gdu (‘-’ voor standaarduitvoer), zonder venster.",  // 136
    "Scant FOLDER in het venster.",  // 137
    "Scan voltooid: %s bestanden",  // 138
    "Scan gestart",  // 139
    "Bezig met scannen … op %s van %s CPU-kernen",  // 140
    "Zoeken",  // 141
    "Instellingen",  // 142
    "Aandeel",  // 143
    "Tonen",  // 144
    "Alles tonen",  // 145
    "Logboek tonen",  // 146
    "Toont de versie.",  // 147
    "Toont deze hulp.",  // 148
    "Grootte",  // 149
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 150
    "Kleine bestanden",  // 151
    "Op één bestandssysteem blijven",  // 152
    "Systeem",  // 153
    "Systeemgebieden (eigendom van root)",  // 154
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 155
    "Het archief kon niet worden aangemaakt.",  // 156
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 157
    "De gecomprimeerde gegevens in het bestand zijn beschadigd.",  // 158
    "De verwijderlijst is leeg.",  // 159
    "Het bestand kon niet worden gelezen: %s",  // 160
    "Het bestand houdt op voordat de scan erin klaar is.",  // 161
    "Het bestand is leeg.",  // 162
    "Het bestand is geen scan in de JSON-exportindeling.",  // 163
    "De indelingsversie van het bestand wordt niet ondersteund.",  // 164
    "Het item kon niet worden verplaatst",  // 165
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 166
    "De scan weet nog niets van het nieuwe archief",  // 167
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 168
    "De prullenbak bevat al te veel bestanden met die naam",  // 169
    "Thema",  // 170
    "Bij grote mappen kan dit even duren.",  // 171
    "Dit is geen gewoon bestand.",  // 172
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 173
    "Boom",  // 174
    "Soort",  // 175
    "Typ om te zoeken",  // 176
    "Eén niveau omhoog",  // 177
    "Eén niveau omhoog (Alt+↑)",  // 178
    "Video",  // 179
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 180
    "Inzoomen",  // 181
    "kan ‘%s’ niet exporteren naar ‘%s’: %s",  // 182
    "nieuwer",  // 183
    "ouder",  // 184
    "s",  // 185
    "‘%s’ kan niet als scan worden geopend.",  // 186
    "‘%s’ kon niet worden geschreven: %s",  // 187
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 188
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 189
    "📦 Map comprimeren (tar.gz)",  // 190
    "🗑 Markeren voor verwijdering",  // 191
};

const char* const VALUES_pl[KEY_COUNT] = {
    "Pliki: %s",  // 0
    "Odczytane pliki: %s",  // 1
    "Przeskanowane pliki: %s",  // 2
    "Pominięte katalogi (brak dostępu): %s",  // 3
    "Pominięte katalogi (montowanie zdalne lub FUSE): %s",  // 4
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
    "(bajt %s)",  // 17
    "--export wymaga nazwy pliku i co najwyżej jednego katalogu.",  // 18
    "1 plik",  // 19
    "1 wynik",  // 20
    "Nazwa w pliku jest pusta lub zawiera „/”.",  // 21
    "Liczba w pliku jest ujemna lub poza zakresem.",  // 22
    "Wartość w pliku jest za długa.",  // 23
    "O programie %s",  // 24
    "Wiek",  // 25
    "Wpis w pliku nie ma układu wymaganego przez format eksportu.",  // 26
    "Inny użytkownik",  // 27
    "Katalog domowy innego użytkownika",  // 28
    "Programy",  // 29
    "Archiwa",  // 30
    "Dźwięk",  // 31
    "Automatycznie",  // 32
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 33
    "Anuluj",  // 34
    "Anuluj skanowanie",  // 35
    "Nie można otworzyć skanowania",  // 36
    "Nie można zapisać skanowania",  // 37
    "Wybierz",  // 38
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 39
    "Wybierz katalog",  // 40
    "Wyczyść",  // 41
    "Zamknij",  // 42
    "Kod/dane",  // 43
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 44
    "Kompresowanie „%s”…",  // 45
    "Kopiuj",  // 46
    "Nie udało się zapisać informacji kosza",  // 47
    "Licz dowiązania twarde tylko raz",  // 48
    "Utworzono",  // 49
    "Ciemny",  // 50
    "Del Oznacz do usunięcia",  // 51
    "Del Usuń z listy do usunięcia",  // 52
    "Usuń",  // 53
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 54
    "Błąd usuwania",  // 55
    "Lista do usunięcia",  // 56
    "Lista do usunięcia – od największych",  // 57
    "Lista do usunięcia: %s · %s",  // 58
    "Usuń trwale",  // 59
    "Usunięto",  // 60
    "Usuwanie się nie powiodło",  // 61
    "Odznacz",  // 62
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 63
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 64
    "Opracowane przez",  // 65
    "Zastrzeżenie",  // 66
    "Odrzuć powiadomienie",  // 67
    "Dokumenty",  // 68
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 69
    "&Zakończ",  // 70
    "Cały system (/)",  // 71
    "Oczekiwane, pominięte",  // 72
    "Plik",  // 73
    "Pliki",  // 74
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 75
    "Skompresowano katalog",  // 76
    "Katalogi",  // 77
    "Zwolni: %s",  // 78
    "Ukryj",  // 79
    "Katalog domowy",  // 80
    "Obrazy",  // 81
    "Pokaż w katalogu",  // 82
    "Do największego podkatalogu",  // 83
    "Do największego podkatalogu (Alt+↓)",  // 84
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 85
    "Kelvora",  // 86
    "Język",  // 87
    "Jasny",  // 88
    "Dziennik",  // 89
    "Dziennik (%s)",  // 90
    "Mapa",  // 91
    "Oznacz do usunięcia",  // 92
    "Oznaczone",  // 93
    "Zaznaczanie, usuwanie, kompresja i menedżer plików są wyłączone.",  // 94
    "Zmieniono",  // 95
    "Punkty montowania",  // 96
    "Przenieść do kosza elementy: %s · %s?",  // 97
    "Przenieś do kosza",  // 98
    "Przeniesiono do kosza %s — zwolniono miejsce.",  // 99
    "Nazwa",  // 100
    "Następny",  // 101
    "Brak dostępu",  // 102
    "Brak dostępu – rozmiar nieznany",  // 103
    "Brak wyników",  // 104
    "Brak problemów.",  // 105
    "Brak rzeczywistych problemów.",  // 106
    "Dla tego położenia nie jest dostępny żaden kosz",  // 107
    "Niedostępne dla skanowania otwartego z pliku: jego pliki mogą nie znajdować się na tym komputerze.",  // 108
    "Nic tu nie ma do wyświetlenia.",  // 109
    "Otwórz",  // 110
    "Otwiera w oknie skanowanie zapisane w FILE (zwykłe, gzip lub zstd).",  // 111
    "Otwórz bieżący katalog w menedżerze plików",  // 112
    "Otwórz w menedżerze plików",  // 113
    "Otwórz skanowanie",  // 114
    "Otwarto z „%s”",  // 115
    "Otwarto z „%s”, zapisane przez %s",  // 116
    "Otwarte skanowanie",  // 117
    "Otwieranie „%s” …",  // 118
    "Inne",  // 119
    "Prywatne dane innych programów",  // 120
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 121
    "Kompresowanie się nie powiodło",  // 122
    "Odmowa dostępu",  // 123
    "Chronione",  // 124
    "Chronione położenie systemowe",  // 125
    "Szybki wybór",  // 126
    "Błąd odczytu (brak dostępu)",  // 127
    "Błąd odczytu (pominięte montowanie)",  // 128
    "Położenie tylko do odczytu",  // 129
    "Usuń z listy do usunięcia",  // 130
    "Otwórz ponownie ostatnio skanowany katalog",  // 131
    "Skanuj ponownie",  // 132
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 133
    "Zapisz skanowanie",  // 134
    "Skanowanie",  // 135
    "Skanuje FOLDER (domyślnie: bieżący katalog) i zapisuje go do FILE w formacie eksportu JSON programów ncdu i gdu („-” dla standardowego wyjścia), bez okna.",  // 136
    "Skanuje FOLDER w oknie.",  // 137
    "Ukończono skanowanie. Pliki: %s",  // 138
    "Rozpoczęto skanowanie",  // 139
    "Skanowanie… na %s z %s rdzeni procesora",  // 140
    "Wyszukiwanie",  // 141
    "Ustawienia",  // 142
    "Udział",  // 143
    "Pokaż",  // 144
    "Pokaż wszystko",  // 145
    "Pokaż dziennik",  // 146
    "Wyświetla wersję.",  // 147
    "Wyświetla tę pomoc.",  // 148
    "Rozmiar",  // 149
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 150
    "Małe pliki",  // 151
    "Pozostań w jednym systemie plików",  // 152
    "System",  // 153
    "Obszary systemowe (należące do roota)",  // 154
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 155
    "Nie udało się utworzyć archiwum.",  // 156
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 157
    "Skompresowane dane w pliku są uszkodzone.",  // 158
    "Lista do usunięcia jest pusta.",  // 159
    "Nie można odczytać pliku: %s",  // 160
    "Plik kończy się przed końcem zawartego w nim skanowania.",  // 161
    "Plik jest pusty.",  // 162
    "Plik nie jest skanowaniem w formacie eksportu JSON.",  // 163
    "Wersja formatu pliku nie jest obsługiwana.",  // 164
    "Nie udało się przenieść elementu",  // 165
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 166
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 167
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 168
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 169
    "Motyw",  // 170
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 171
    "To nie jest zwykły plik.",  // 172
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 173
    "Drzewo",  // 174
    "Typ",  // 175
    "Wpisz, aby wyszukać",  // 176
    "W górę o poziom",  // 177
    "W górę o poziom (Alt+↑)",  // 178
    "Wideo",  // 179
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 180
    "Powiększ",  // 181
    "nie można wyeksportować „%s” do „%s”: %s",  // 182
    "nowsze",  // 183
    "starsze",  // 184
    "s",  // 185
    "„%s” nie daje się otworzyć jako skanowanie.",  // 186
    "Nie można zapisać „%s”: %s",  // 187
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 188
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 189
    "📦 Kompresuj katalog (tar.gz)",  // 190
    "🗑 Oznacz do usunięcia",  // 191
};

const char* const VALUES_pt[KEY_COUNT] = {
    "%s ficheiros",  // 0
    "%s ficheiros lidos",  // 1
    "%s ficheiros analisados",  // 2
    "%s pastas ignoradas (sem acesso)",  // 3
    "%s pastas ignoradas (montagem remota ou FUSE)",  // 4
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
    "(no byte %s)",  // 17
    "--export precisa de um nome de ficheiro e no máximo uma pasta.",  // 18
    "1 ficheiro",  // 19
    "1 correspondência",  // 20
    "Um nome do ficheiro está vazio ou contém «/».",  // 21
    "Um número do ficheiro é negativo ou está fora do intervalo.",  // 22
    "Um valor do ficheiro é demasiado longo.",  // 23
    "Acerca do %s",  // 24
    "Idade",  // 25
    "Uma entrada do ficheiro não tem a estrutura que o formato de exportação exige.",  // 26
    "Outro utilizador",  // 27
    "Pasta pessoal de outro utilizador",  // 28
    "Aplicações",  // 29
    "Arquivos",  // 30
    "Áudio",  // 31
    "Automático",  // 32
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 33
    "Cancelar",  // 34
    "Cancelar análise",  // 35
    "Não é possível abrir a análise",  // 36
    "Não é possível guardar a análise",  // 37
    "Escolher",  // 38
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 39
    "Escolher pasta",  // 40
    "Limpar",  // 41
    "Fechar",  // 42
    "Código/Dados",  // 43
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 44
    "A comprimir «%s»…",  // 45
    "Copiar",  // 46
    "Não foi possível escrever o registo do lixo",  // 47
    "Contar ligações físicas só uma vez",  // 48
    "Criado",  // 49
    "Escuro",  // 50
    "Del Marcar para eliminar",  // 51
    "Del Remover da lista de eliminação",  // 52
    "Eliminar",  // 53
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 54
    "Erro ao eliminar",  // 55
    "Lista de eliminação",  // 56
    "Lista de eliminação – maiores primeiro",  // 57
    "Lista de eliminação: %s · %s",  // 58
    "Eliminar permanentemente",  // 59
    "Eliminado",  // 60
    "Falha ao eliminar",  // 61
    "Desmarcar seleção",  // 62
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 63
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 64
    "Desenvolvido por",  // 65
    "Aviso legal",  // 66
    "Dispensar aviso",  // 67
    "Documentos",  // 68
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 69
    "&Sair",  // 70
    "Sistema inteiro (/)",  // 71
    "Esperados, ignorados",  // 72
    "Ficheiro",  // 73
    "Ficheiros",  // 74
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 75
    "Pasta comprimida",  // 76
    "Pastas",  // 77
    "Liberta: %s",  // 78
    "Ocultar",  // 79
    "Pasta pessoal",  // 80
    "Imagens",  // 81
    "Mostrar na pasta",  // 82
    "Para a maior subpasta",  // 83
    "Para a maior subpasta (Alt+↓)",  // 84
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 85
    "Kelvora",  // 86
    "Idioma",  // 87
    "Claro",  // 88
    "Registo",  // 89
    "Registo (%s)",  // 90
    "Mapa",  // 91
    "Marcar para eliminar",  // 92
    "Marcado",  // 93
    "Marcar, eliminar, comprimir e o gestor de ficheiros estão desativados.",  // 94
    "Modificado",  // 95
    "Pontos de montagem",  // 96
    "Mover %s item(ns) · %s para o lixo?",  // 97
    "Mover para o lixo",  // 98
    "%s movidos para o lixo — espaço libertado.",  // 99
    "Nome",  // 100
    "Seguinte",  // 101
    "Sem acesso",  // 102
    "Sem acesso – tamanho desconhecido",  // 103
    "Sem correspondências",  // 104
    "Sem problemas.",  // 105
    "Sem problemas reais.",  // 106
    "Não há nenhum lixo disponível para esta localização",  // 107
    "Indisponível para uma análise aberta a partir de um ficheiro: os seus ficheiros podem não estar neste computador.",  // 108
    "Nada para mostrar aqui.",  // 109
    "Abrir",  // 110
    "Abre na janela uma análise guardada em FILE (simples, gzip ou zstd).",  // 111
    "Abrir a pasta atual no gestor de ficheiros",  // 112
    "Abrir no gestor de ficheiros",  // 113
    "Abrir análise",  // 114
    "Aberto a partir de «%s»",  // 115
    "Aberto a partir de «%s», escrito por %s",  // 116
    "Análise aberta",  // 117
    "A abrir «%s» …",  // 118
    "Outros",  // 119
    "Dados privados de outras aplicações",  // 120
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 121
    "Falha ao comprimir",  // 122
    "Permissão negada",  // 123
    "Protegido",  // 124
    "Localização protegida do sistema",  // 125
    "Escolha rápida",  // 126
    "Erro de leitura (sem acesso)",  // 127
    "Erro de leitura (montagem ignorada)",  // 128
    "Localização só de leitura",  // 129
    "Remover da lista de eliminação",  // 130
    "Reabrir a última pasta analisada",  // 131
    "Voltar a analisar",  // 132
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 133
    "Guardar análise",  // 134
    "Análise",  // 135
    "Analisa FOLDER (predefinição: a pasta atual) e escreve-a em FILE no formato de exportação JSON do ncdu e do gdu («-» para a saída padrão), sem janela.",  // 136
    "Analisa FOLDER na janela.",  // 137
    "Análise concluída: %s ficheiros",  // 138
    "Análise iniciada",  // 139
    "A analisar… em %s de %s núcleos de CPU",  // 140
    "Procurar",  // 141
    "Definições",  // 142
    "Quota",  // 143
    "Mostrar",  // 144
    "Mostrar tudo",  // 145
    "Mostrar registo",  // 146
    "Mostra a versão.",  // 147
    "Mostra esta ajuda.",  // 148
    "Tamanho",  // 149
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 150
    "Ficheiros pequenos",  // 151
    "Ficar num só sistema de ficheiros",  // 152
    "Sistema",  // 153
    "Áreas do sistema (pertencentes a root)",  // 154
    "As pastas do sistema não são visíveis nesta sandbox.",  // 155
    "Não foi possível criar o arquivo.",  // 156
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 157
    "Os dados comprimidos do ficheiro estão danificados.",  // 158
    "A lista de eliminação está vazia.",  // 159
    "Não foi possível ler o ficheiro: %s",  // 160
    "O ficheiro termina antes da análise que contém.",  // 161
    "O ficheiro está vazio.",  // 162
    "O ficheiro não é uma análise no formato de exportação JSON.",  // 163
    "A versão do formato do ficheiro não é suportada.",  // 164
    "Não foi possível mover o item",  // 165
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 166
    "A análise ainda não conhece o novo arquivo",  // 167
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 168
    "O lixo já contém demasiados ficheiros com esse nome",  // 169
    "Tema",  // 170
    "Isto pode demorar algum tempo em pastas grandes.",  // 171
    "Não é um ficheiro normal.",  // 172
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 173
    "Árvore",  // 174
    "Tipo",  // 175
    "Escreva para procurar",  // 176
    "Subir um nível",  // 177
    "Subir um nível (Alt+↑)",  // 178
    "Vídeo",  // 179
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 180
    "Ampliar",  // 181
    "não é possível exportar «%s» para «%s»: %s",  // 182
    "mais recente",  // 183
    "mais antigo",  // 184
    "s",  // 185
    "«%s» não pode ser aberto como análise.",  // 186
    "Não foi possível escrever «%s»: %s",  // 187
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 188
    "«%s» está protegido e não pode ser movido para o lixo.",  // 189
    "📦 Comprimir pasta (tar.gz)",  // 190
    "🗑 Marcar para eliminar",  // 191
};

const char* const VALUES_ro[KEY_COUNT] = {
    "%s fișiere",  // 0
    "%s fișiere citite",  // 1
    "%s fișiere scanate",  // 2
    "%s dosare omise (fără acces)",  // 3
    "%s dosare omise (montare la distanță sau FUSE)",  // 4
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
    "(la octetul %s)",  // 17
    "--export necesită un nume de fișier și cel mult un dosar.",  // 18
    "1 fișier",  // 19
    "1 potrivire",  // 20
    "Un nume din fișier este gol sau conține „/”.",  // 21
    "Un număr din fișier este negativ sau în afara intervalului.",  // 22
    "O valoare din fișier este prea lungă.",  // 23
    "Despre %s",  // 24
    "Vechime",  // 25
    "O intrare din fișier nu este structurată cum cere formatul de export.",  // 26
    "Alt utilizator",  // 27
    "Dosarul personal al altui utilizator",  // 28
    "Aplicații",  // 29
    "Arhive",  // 30
    "Sunet",  // 31
    "Automat",  // 32
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 33
    "Anulează",  // 34
    "Anulează scanarea",  // 35
    "Scanarea nu poate fi deschisă",  // 36
    "Scanarea nu poate fi salvată",  // 37
    "Alege",  // 38
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 39
    "Alege dosarul",  // 40
    "Golește",  // 41
    "Închide",  // 42
    "Cod/date",  // 43
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 44
    "Se comprimă „%s”…",  // 45
    "Copiază",  // 46
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 47
    "Numără legăturile fizice o singură dată",  // 48
    "Creat",  // 49
    "Întunecată",  // 50
    "Del Marchează pentru ștergere",  // 51
    "Del Elimină din lista de ștergere",  // 52
    "Șterge",  // 53
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 54
    "Eroare la ștergere",  // 55
    "Lista de ștergere",  // 56
    "Lista de ștergere – cele mai mari întâi",  // 57
    "Lista de ștergere: %s · %s",  // 58
    "Șterge definitiv",  // 59
    "Șters",  // 60
    "Ștergerea a eșuat",  // 61
    "Deselectează",  // 62
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 63
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 64
    "Dezvoltat de",  // 65
    "Declinarea răspunderii",  // 66
    "Închide notificarea",  // 67
    "Documente",  // 68
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 69
    "&Ieșire",  // 70
    "Întregul sistem (/)",  // 71
    "Așteptate, omise",  // 72
    "Fișier",  // 73
    "Fișiere",  // 74
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 75
    "Dosar comprimat",  // 76
    "Dosare",  // 77
    "Eliberează: %s",  // 78
    "Ascunde",  // 79
    "Dosar personal",  // 80
    "Imagini",  // 81
    "Arată în dosar",  // 82
    "În cel mai mare subdosar",  // 83
    "În cel mai mare subdosar (Alt+↓)",  // 84
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 85
    "Kelvora",  // 86
    "Limbă",  // 87
    "Luminoasă",  // 88
    "Jurnal",  // 89
    "Jurnal (%s)",  // 90
    "Hartă",  // 91
    "Marchează pentru ștergere",  // 92
    "Marcat",  // 93
    "Marcarea, ștergerea, comprimarea și managerul de fișiere sunt oprite.",  // 94
    "Modificat",  // 95
    "Puncte de montare",  // 96
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 97
    "Mută la coșul de gunoi",  // 98
    "%s mutați la coșul de gunoi — spațiu eliberat.",  // 99
    "Nume",  // 100
    "Următorul",  // 101
    "Fără acces",  // 102
    "Fără acces – dimensiune necunoscută",  // 103
    "Nicio potrivire",  // 104
    "Nicio problemă.",  // 105
    "Nicio problemă reală.",  // 106
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 107
    "Indisponibil pentru o scanare deschisă dintr-un fișier: fișierele ei s-ar putea să nu fie pe acest calculator.",  // 108
    "Nimic de afișat aici.",  // 109
    "Deschide",  // 110
    "Deschide în fereastră o scanare salvată în FILE (simplă, gzip sau zstd).",  // 111
    "Deschide dosarul curent în managerul de fișiere",  // 112
    "Deschide în managerul de fișiere",  // 113
    "Deschide scanare",  // 114
    "Deschis din „%s”",  // 115
    "Deschis din „%s”, scris de %s",  // 116
    "Scanare deschisă",  // 117
    "Se deschide „%s” …",  // 118
    "Altele",  // 119
    "Date private ale altor aplicații",  // 120
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 121
    "Comprimarea a eșuat",  // 122
    "Permisiune refuzată",  // 123
    "Protejat",  // 124
    "Locație de sistem protejată",  // 125
    "Alegere rapidă",  // 126
    "Eroare de citire (fără acces)",  // 127
    "Eroare de citire (montare omisă)",  // 128
    "Locație doar în citire",  // 129
    "Elimină din lista de ștergere",  // 130
    "Redeschide ultimul dosar scanat",  // 131
    "Rescanează",  // 132
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 133
    "Salvează scanarea",  // 134
    "Scanare",  // 135
    "Scanează FOLDER (implicit: dosarul curent) și îl scrie în FILE în formatul de export JSON al ncdu și gdu („-” pentru ieșirea standard), fără fereastră.",  // 136
    "Scanează FOLDER în fereastră.",  // 137
    "Scanare finalizată: %s fișiere",  // 138
    "Scanare pornită",  // 139
    "Se scanează… pe %s din %s nuclee de procesor",  // 140
    "Caută",  // 141
    "Configurări",  // 142
    "Pondere",  // 143
    "Arată",  // 144
    "Arată tot",  // 145
    "Arată jurnalul",  // 146
    "Afișează versiunea.",  // 147
    "Afișează acest ajutor.",  // 148
    "Dimensiune",  // 149
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 150
    "Fișiere mici",  // 151
    "Rămâi pe un singur sistem de fișiere",  // 152
    "Sistem",  // 153
    "Zone de sistem (deținute de root)",  // 154
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 155
    "Arhiva nu a putut fi creată.",  // 156
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 157
    "Datele comprimate din fișier sunt deteriorate.",  // 158
    "Lista de ștergere este goală.",  // 159
    "Fișierul nu a putut fi citit: %s",  // 160
    "Fișierul se termină înaintea scanării din el.",  // 161
    "Fișierul este gol.",  // 162
    "Fișierul nu este o scanare în formatul de export JSON.",  // 163
    "Versiunea formatului fișierului nu este acceptată.",  // 164
    "Elementul nu a putut fi mutat",  // 165
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 166
    "Scanarea nu știe încă de noua arhivă",  // 167
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 168
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 169
    "Temă",  // 170
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 171
    "Acesta nu este un fișier obișnuit.",  // 172
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 173
    "Arbore",  // 174
    "Tip",  // 175
    "Tastați pentru a căuta",  // 176
    "Un nivel mai sus",  // 177
    "Un nivel mai sus (Alt+↑)",  // 178
    "Video",  // 179
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 180
    "Mărește",  // 181
    "„%s” nu poate fi exportat în „%s”: %s",  // 182
    "mai nou",  // 183
    "mai vechi",  // 184
    "s",  // 185
    "„%s” nu poate fi deschis ca scanare.",  // 186
    "„%s” nu a putut fi scris: %s",  // 187
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 188
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 189
    "📦 Comprimă dosarul (tar.gz)",  // 190
    "🗑 Marchează pentru ștergere",  // 191
};

const char* const VALUES_ru[KEY_COUNT] = {
    "Файлов: %s",  // 0
    "Прочитано файлов: %s",  // 1
    "Просканировано файлов: %s",  // 2
    "Пропущено папок (нет доступа): %s",  // 3
    "Пропущено папок (удалённое или FUSE-монтирование): %s",  // 4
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
    "(байт %s)",  // 17
    "Для --export нужно имя файла и не больше одной папки.",  // 18
    "1 файл",  // 19
    "1 совпадение",  // 20
    "Имя в файле пустое или содержит «/».",  // 21
    "Число в файле отрицательное или вне допустимого диапазона.",  // 22
    "Значение в файле слишком длинное.",  // 23
    "О программе %s",  // 24
    "Возраст",  // 25
    "Запись в файле устроена не так, как требует формат экспорта.",  // 26
    "Другой пользователь",  // 27
    "Домашняя папка другого пользователя",  // 28
    "Приложения",  // 29
    "Архивы",  // 30
    "Аудио",  // 31
    "Автоматически",  // 32
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 33
    "Отмена",  // 34
    "Прервать",  // 35
    "Не удаётся открыть сканирование",  // 36
    "Не удаётся сохранить сканирование",  // 37
    "Выбрать",  // 38
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 39
    "Выбрать папку",  // 40
    "Очистить",  // 41
    "Закрыть",  // 42
    "Код/данные",  // 43
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 44
    "Сжатие «%s»…",  // 45
    "Копировать",  // 46
    "Не удалось записать сведения для корзины",  // 47
    "Учитывать жёсткие ссылки только один раз",  // 48
    "Создан",  // 49
    "Тёмная",  // 50
    "Del Отметить для удаления",  // 51
    "Del Убрать из списка удаления",  // 52
    "Удалить",  // 53
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 54
    "Ошибка удаления",  // 55
    "Список удаления",  // 56
    "Список удаления – сначала крупные",  // 57
    "Список удаления: %s · %s",  // 58
    "Удалить безвозвратно",  // 59
    "Удалено",  // 60
    "Не удалось удалить",  // 61
    "Снять выделение",  // 62
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 63
    "Найденный мусор – обычно можно безопасно удалить",  // 64
    "Разработчик",  // 65
    "Отказ от ответственности",  // 66
    "Скрыть уведомление",  // 67
    "Документы",  // 68
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 69
    "&Выход",  // 70
    "Вся система (/)",  // 71
    "Ожидаемые, пропущенные",  // 72
    "Файл",  // 73
    "Файлы",  // 74
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 75
    "Папка сжата",  // 76
    "Папки",  // 77
    "Освободит: %s",  // 78
    "Скрыть",  // 79
    "Домашняя папка",  // 80
    "Изображения",  // 81
    "Показать в папке",  // 82
    "В самую большую подпапку",  // 83
    "В самую большую подпапку (Alt+↓)",  // 84
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 85
    "Kelvora",  // 86
    "Язык",  // 87
    "Светлая",  // 88
    "Журнал",  // 89
    "Журнал (%s)",  // 90
    "Карта",  // 91
    "Отметить для удаления",  // 92
    "Отмечено",  // 93
    "Пометка, удаление, сжатие и файловый менеджер отключены.",  // 94
    "Изменён",  // 95
    "Точки монтирования",  // 96
    "Переместить в корзину объектов: %s · %s?",  // 97
    "Переместить в корзину",  // 98
    "%s перемещено в корзину — место освобождено.",  // 99
    "Имя",  // 100
    "Следующее",  // 101
    "Нет доступа",  // 102
    "Нет доступа – размер неизвестен",  // 103
    "Нет совпадений",  // 104
    "Проблем нет.",  // 105
    "Настоящих проблем нет.",  // 106
    "Для этого расположения корзина недоступна",  // 107
    "Недоступно для сканирования, открытого из файла: его файлов может не быть на этом компьютере.",  // 108
    "Здесь нечего показать.",  // 109
    "Открыть",  // 110
    "Открывает в окне сканирование, сохранённое в FILE (без сжатия, gzip или zstd).",  // 111
    "Открыть текущую папку в файловом менеджере",  // 112
    "Открыть в файловом менеджере",  // 113
    "Открыть сканирование",  // 114
    "Открыто из «%s»",  // 115
    "Открыто из «%s», записано программой %s",  // 116
    "Открытое сканирование",  // 117
    "Открытие «%s» …",  // 118
    "Другое",  // 119
    "Личные данные других приложений",  // 120
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 121
    "Не удалось сжать",  // 122
    "Доступ запрещён",  // 123
    "Защищено",  // 124
    "Защищённое системное расположение",  // 125
    "Быстрый выбор",  // 126
    "Ошибка чтения (нет доступа)",  // 127
    "Ошибка чтения (монтирование пропущено)",  // 128
    "Расположение только для чтения",  // 129
    "Убрать из списка удаления",  // 130
    "Снова открыть последнюю просканированную папку",  // 131
    "Пересканировать",  // 132
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 133
    "Сохранить сканирование",  // 134
    "Сканирование",  // 135
    "Сканирует FOLDER (по умолчанию — текущую папку) и записывает его в FILE в формате экспорта JSON программ ncdu и gdu («-» — стандартный вывод), без окна.",  // 136
    "Сканирует FOLDER в окне.",  // 137
    "Сканирование завершено, файлов: %s",  // 138
    "Сканирование начато",  // 139
    "Сканирование… на %s из %s ядер ЦП",  // 140
    "Поиск",  // 141
    "Параметры",  // 142
    "Доля",  // 143
    "Показать",  // 144
    "Показать все",  // 145
    "Показать журнал",  // 146
    "Показывает версию.",  // 147
    "Показывает эту справку.",  // 148
    "Размер",  // 149
    "Размеры показывают место, фактически занятое на диске.",  // 150
    "Мелкие файлы",  // 151
    "Не выходить за пределы файловой системы",  // 152
    "Система",  // 153
    "Системные области (принадлежат root)",  // 154
    "Системные папки не видны в этой песочнице.",  // 155
    "Не удалось создать архив.",  // 156
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 157
    "Сжатые данные в файле повреждены.",  // 158
    "Список удаления пуст.",  // 159
    "Не удалось прочитать файл: %s",  // 160
    "Файл обрывается раньше, чем записанное в нём сканирование.",  // 161
    "Файл пуст.",  // 162
    "Файл не является сканированием в формате экспорта JSON.",  // 163
    "Версия формата файла не поддерживается.",  // 164
    "Не удалось переместить объект",  // 165
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 166
    "Сканирование ещё не знает о новом архиве",  // 167
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 168
    "В корзине уже слишком много файлов с таким именем",  // 169
    "Тема",  // 170
    "Для больших папок это может занять некоторое время.",  // 171
    "Это не обычный файл.",  // 172
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 173
    "Дерево",  // 174
    "Тип",  // 175
    "Введите для поиска",  // 176
    "На уровень вверх",  // 177
    "На уровень вверх (Alt+↑)",  // 178
    "Видео",  // 179
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 180
    "Приблизить",  // 181
    "не удаётся экспортировать «%s» в «%s»: %s",  // 182
    "новее",  // 183
    "старше",  // 184
    "с",  // 185
    "«%s» не удаётся открыть как сканирование.",  // 186
    "Не удалось записать «%s»: %s",  // 187
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 188
    "«%s» защищён и не может быть перемещён в корзину.",  // 189
    "📦 Сжать папку (tar.gz)",  // 190
    "🗑 Отметить для удаления",  // 191
};

const char* const VALUES_sv[KEY_COUNT] = {
    "%s filer",  // 0
    "%s filer lästa",  // 1
    "%s filer genomsökta",  // 2
    "%s mappar hoppades över (ingen åtkomst)",  // 3
    "%s mappar hoppades över (nätverks- eller FUSE-montering)",  // 4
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
    "(vid byte %s)",  // 17
    "--export behöver ett filnamn och högst en mapp.",  // 18
    "1 fil",  // 19
    "1 träff",  // 20
    "Ett namn i filen är tomt eller innehåller ”/”.",  // 21
    "Ett tal i filen är negativt eller utanför intervallet.",  // 22
    "Ett värde i filen är för långt.",  // 23
    "Om %s",  // 24
    "Ålder",  // 25
    "En post i filen är inte uppbyggd som exportformatet kräver.",  // 26
    "Annan användare",  // 27
    "En annan användares hemmapp",  // 28
    "Program",  // 29
    "Arkiv",  // 30
    "Ljud",  // 31
    "Automatiskt",  // 32
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 33
    "Avbryt",  // 34
    "Avbryt genomsökning",  // 35
    "Genomsökningen kan inte öppnas",  // 36
    "Genomsökningen kan inte sparas",  // 37
    "Välj",  // 38
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 39
    "Välj mapp",  // 40
    "Töm",  // 41
    "Stäng",  // 42
    "Kod/data",  // 43
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 44
    "Komprimerar ”%s” …",  // 45
    "Kopiera",  // 46
    "Kunde inte skriva papperskorgsinformationen",  // 47
    "Räkna hårda länkar bara en gång",  // 48
    "Skapad",  // 49
    "Mörkt",  // 50
    "Del Markera för borttagning",  // 51
    "Del Ta bort från borttagningslistan",  // 52
    "Ta bort",  // 53
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 54
    "Fel vid borttagning",  // 55
    "Borttagningslista",  // 56
    "Borttagningslista – största först",  // 57
    "Borttagningslista: %s · %s",  // 58
    "Ta bort permanent",  // 59
    "Borttaget",  // 60
    "Borttagningen misslyckades",  // 61
    "Avmarkera",  // 62
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 63
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 64
    "Utvecklat av",  // 65
    "Ansvarsfriskrivning",  // 66
    "Stäng meddelandet",  // 67
    "Dokument",  // 68
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 69
    "&Avsluta",  // 70
    "Hela systemet (/)",  // 71
    "Förväntade, överhoppade",  // 72
    "Fil",  // 73
    "Filer",  // 74
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 75
    "Mappen komprimerad",  // 76
    "Mappar",  // 77
    "Frigör: %s",  // 78
    "Dölj",  // 79
    "Hemmapp",  // 80
    "Bilder",  // 81
    "I filhanteraren",  // 82
    "In i den största undermappen",  // 83
    "In i den största undermappen (Alt+↓)",  // 84
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 85
    "Kelvora",  // 86
    "Språk",  // 87
    "Ljust",  // 88
    "Logg",  // 89
    "Logg (%s)",  // 90
    "Karta",  // 91
    "Markera för borttagning",  // 92
    "Markerad",  // 93
    "Markering, borttagning, komprimering och filhanteraren är avstängda.",  // 94
    "Ändrad",  // 95
    "Monteringspunkter",  // 96
    "Flytta %s objekt · %s till papperskorgen?",  // 97
    "Flytta till papperskorgen",  // 98
    "Flyttade %s till papperskorgen — utrymme frigjort.",  // 99
    "Namn",  // 100
    "Nästa",  // 101
    "Ingen åtkomst",  // 102
    "Ingen åtkomst – okänd storlek",  // 103
    "Inga träffar",  // 104
    "Inga problem.",  // 105
    "Inga verkliga problem.",  // 106
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 107
    "Inte tillgängligt för en genomsökning som öppnats från en fil: dess filer finns kanske inte på den här datorn.",  // 108
    "Här finns inget att visa.",  // 109
    "Öppna",  // 110
    "Öppnar en genomsökning sparad i FILE (okomprimerad, gzip eller zstd) i fönstret.",  // 111
    "Öppna aktuell mapp i filhanteraren",  // 112
    "Öppna i filhanteraren",  // 113
    "Öppna genomsökning",  // 114
    "Öppnad från ”%s”",  // 115
    "Öppnad från ”%s”, skriven av %s",  // 116
    "Öppnad genomsökning",  // 117
    "Öppnar ”%s” …",  // 118
    "Övrigt",  // 119
    "Andra programs privata data",  // 120
    "Annars tas allt med som är monterat under den valda mappen.",  // 121
    "Komprimeringen misslyckades",  // 122
    "Åtkomst nekad",  // 123
    "Skyddat",  // 124
    "Skyddad systemplats",  // 125
    "Snabbval",  // 126
    "Läsfel (ingen åtkomst)",  // 127
    "Läsfel (överhoppad montering)",  // 128
    "Skrivskyddad plats",  // 129
    "Ta bort från borttagningslistan",  // 130
    "Öppna den senast genomsökta mappen igen",  // 131
    "Sök igenom igen",  // 132
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 133
    "Spara genomsökning",  // 134
    "Genomsökning",  // 135
    "Genomsöker FOLDER (standard: den aktuella mappen) och skriver den till FILE i ncdu:s och gdu:s JSON-exportformat (”-” för standardutdata), utan fönster.",  // 136
    "Genomsöker FOLDER i fönstret.",  // 137
    "Genomsökning klar: %s filer",  // 138
    "Genomsökning startad",  // 139
    "Söker igenom … på %s av %s processorkärnor",  // 140
    "Sök",  // 141
    "Inställningar",  // 142
    "Andel",  // 143
    "Visa",  // 144
    "Visa alla",  // 145
    "Visa logg",  // 146
    "Visar versionen.",  // 147
    "Visar den här hjälpen.",  // 148
    "Storlek",  // 149
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 150
    "Små filer",  // 151
    "Stanna på ett filsystem",  // 152
    "System",  // 153
    "Systemområden (ägs av root)",  // 154
    "Systemmappar syns inte i den här sandlådan.",  // 155
    "Arkivet kunde inte skapas.",  // 156
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 157
    "De komprimerade data i filen är skadade.",  // 158
    "Borttagningslistan är tom.",  // 159
    "Filen kunde inte läsas: %s",  // 160
    "Filen tar slut innan genomsökningen i den gör det.",  // 161
    "Filen är tom.",  // 162
    "Filen är ingen genomsökning i JSON-exportformatet.",  // 163
    "Filens formatversion stöds inte.",  // 164
    "Objektet kunde inte flyttas",  // 165
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 166
    "Genomsökningen känner ännu inte till det nya arkivet",  // 167
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 168
    "Papperskorgen innehåller redan för många filer med det namnet",  // 169
    "Tema",  // 170
    "Detta kan ta en stund för stora mappar.",  // 171
    "Detta är ingen vanlig fil.",  // 172
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 173
    "Träd",  // 174
    "Typ",  // 175
    "Skriv för att söka",  // 176
    "Upp en nivå",  // 177
    "Upp en nivå (Alt+↑)",  // 178
    "Video",  // 179
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 180
    "Zooma in",  // 181
    "kan inte exportera ”%s” till ”%s”: %s",  // 182
    "nyare",  // 183
    "äldre",  // 184
    "s",  // 185
    "”%s” kan inte öppnas som en genomsökning.",  // 186
    "”%s” kunde inte skrivas: %s",  // 187
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 188
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 189
    "📦 Komprimera mapp (tar.gz)",  // 190
    "🗑 Markera för borttagning",  // 191
};

const char* const VALUES_tr[KEY_COUNT] = {
    "%s dosya",  // 0
    "%s dosya okundu",  // 1
    "%s dosya tarandı",  // 2
    "%s klasör atlandı (erişim yok)",  // 3
    "%s klasör atlandı (uzak veya FUSE bağlama)",  // 4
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
    "(%s. bayt)",  // 17
    "--export bir dosya adı ve en fazla bir klasör ister.",  // 18
    "1 dosya",  // 19
    "1 eşleşme",  // 20
    "Dosyadaki bir ad boş ya da “/” içeriyor.",  // 21
    "Dosyadaki bir sayı negatif ya da aralık dışında.",  // 22
    "Dosyadaki bir değer çok uzun.",  // 23
    "%s Hakkında",  // 24
    "Yaş",  // 25
    "Dosyadaki bir girdi, dışa aktarma biçiminin gerektirdiği düzende değil.",  // 26
    "Başka kullanıcı",  // 27
    "Başka bir kullanıcının ev klasörü",  // 28
    "Uygulamalar",  // 29
    "Arşivler",  // 30
    "Ses",  // 31
    "Otomatik",  // 32
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 33
    "İptal",  // 34
    "Taramayı iptal et",  // 35
    "Tarama açılamıyor",  // 36
    "Tarama kaydedilemiyor",  // 37
    "Seç",  // 38
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 39
    "Klasör seç",  // 40
    "Temizle",  // 41
    "Kapat",  // 42
    "Kod/Veri",  // 43
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 44
    "“%s” sıkıştırılıyor…",  // 45
    "Kopyala",  // 46
    "Çöp kaydı yazılamadı",  // 47
    "Sabit bağlantıları yalnızca bir kez say",  // 48
    "Oluşturulma",  // 49
    "Koyu",  // 50
    "Del Silinmek üzere işaretle",  // 51
    "Del Silme listesinden çıkar",  // 52
    "Sil",  // 53
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 54
    "Silme hatası",  // 55
    "Silme listesi",  // 56
    "Silme listesi – önce en büyükler",  // 57
    "Silme listesi: %s · %s",  // 58
    "Kalıcı olarak sil",  // 59
    "Silindi",  // 60
    "Silme başarısız",  // 61
    "Seçimi kaldır",  // 62
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 63
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 64
    "Geliştiren",  // 65
    "Sorumluluk reddi",  // 66
    "Bildirimi kapat",  // 67
    "Belgeler",  // 68
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 69
    "Çı&kış",  // 70
    "Tüm sistem (/)",  // 71
    "Beklenen, atlandı",  // 72
    "Dosya",  // 73
    "Dosyalar",  // 74
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 75
    "Klasör sıkıştırıldı",  // 76
    "Klasörler",  // 77
    "Boşaltır: %s",  // 78
    "Gizle",  // 79
    "Ev klasörü",  // 80
    "Resimler",  // 81
    "Klasörde göster",  // 82
    "En büyük alt klasöre",  // 83
    "En büyük alt klasöre (Alt+↓)",  // 84
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 85
    "Kelvora",  // 86
    "Dil",  // 87
    "Açık",  // 88
    "Günlük",  // 89
    "Günlük (%s)",  // 90
    "Harita",  // 91
    "Silinmek üzere işaretle",  // 92
    "İşaretli",  // 93
    "İşaretleme, silme, sıkıştırma ve dosya yöneticisi kapalı.",  // 94
    "Değiştirilme",  // 95
    "Bağlama noktaları",  // 96
    "%s öge · %s çöpe taşınsın mı?",  // 97
    "Çöpe taşı",  // 98
    "%s çöpe taşındı — alan boşaltıldı.",  // 99
    "Ad",  // 100
    "Sonraki",  // 101
    "Erişim yok",  // 102
    "Erişim yok – boyut bilinmiyor",  // 103
    "Eşleşme yok",  // 104
    "Sorun yok.",  // 105
    "Gerçek bir sorun yok.",  // 106
    "Bu konum için kullanılabilir bir çöp yok",  // 107
    "Dosyadan açılan bir taramada kullanılamaz: dosyaları bu bilgisayarda olmayabilir.",  // 108
    "Burada gösterilecek bir şey yok.",  // 109
    "Aç",  // 110
    "FILE içine kaydedilmiş bir taramayı (düz, gzip ya da zstd) pencerede açar.",  // 111
    "Geçerli klasörü dosya yöneticisinde aç",  // 112
    "Dosya yöneticisinde aç",  // 113
    "Taramayı aç",  // 114
    "“%s” dosyasından açıldı",  // 115
    "“%s” dosyasından açıldı, yazan: %s",  // 116
    "Açılmış tarama",  // 117
    "“%s” açılıyor …",  // 118
    "Diğer",  // 119
    "Diğer uygulamaların özel verileri",  // 120
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 121
    "Sıkıştırma başarısız",  // 122
    "İzin reddedildi",  // 123
    "Korumalı",  // 124
    "Korumalı sistem konumu",  // 125
    "Hızlı seçim",  // 126
    "Okuma hatası (erişim yok)",  // 127
    "Okuma hatası (atlanan bağlama)",  // 128
    "Salt okunur konum",  // 129
    "Silme listesinden çıkar",  // 130
    "Son taranan klasörü yeniden aç",  // 131
    "Yeniden tara",  // 132
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 133
    "Taramayı kaydet",  // 134
    "Tarama",  // 135
    "FOLDER klasörünü (varsayılan: geçerli klasör) tarar ve ncdu ile gdu'nun JSON dışa aktarma biçiminde FILE dosyasına yazar (standart çıktı için “-”), pencere açmadan.",  // 136
    "FOLDER klasörünü pencerede tarar.",  // 137
    "Tarama tamamlandı: %s dosya",  // 138
    "Tarama başladı",  // 139
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 140
    "Ara",  // 141
    "Ayarlar",  // 142
    "Pay",  // 143
    "Göster",  // 144
    "Tümünü göster",  // 145
    "Günlüğü göster",  // 146
    "Sürümü gösterir.",  // 147
    "Bu yardımı gösterir.",  // 148
    "Boyut",  // 149
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 150
    "Küçük dosyalar",  // 151
    "Tek dosya sisteminde kal",  // 152
    "Sistem",  // 153
    "Sistem alanları (root’a ait)",  // 154
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 155
    "Arşiv oluşturulamadı.",  // 156
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 157
    "Dosyadaki sıkıştırılmış veri bozuk.",  // 158
    "Silme listesi boş.",  // 159
    "Dosya okunamadı: %s",  // 160
    "Dosya, içindeki tarama bitmeden sona eriyor.",  // 161
    "Dosya boş.",  // 162
    "Dosya, JSON dışa aktarma biçiminde bir tarama değil.",  // 163
    "Dosyanın biçim sürümü desteklenmiyor.",  // 164
    "Öge taşınamadı",  // 165
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 166
    "Tarama yeni arşivden henüz haberdar değil",  // 167
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 168
    "Çöpte o ada sahip çok fazla dosya var",  // 169
    "Tema",  // 170
    "Büyük klasörlerde bu biraz sürebilir.",  // 171
    "Bu normal bir dosya değil.",  // 172
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 173
    "Ağaç",  // 174
    "Tür",  // 175
    "Aramak için yazın",  // 176
    "Bir düzey yukarı",  // 177
    "Bir düzey yukarı (Alt+↑)",  // 178
    "Video",  // 179
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 180
    "Yakınlaştır",  // 181
    "“%s”, “%s” dosyasına aktarılamıyor: %s",  // 182
    "daha yeni",  // 183
    "daha eski",  // 184
    "sn",  // 185
    "“%s” tarama olarak açılamıyor.",  // 186
    "“%s” yazılamadı: %s",  // 187
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 188
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 189
    "📦 Klasörü sıkıştır (tar.gz)",  // 190
    "🗑 Silinmek üzere işaretle",  // 191
};

const char* const VALUES_zh[KEY_COUNT] = {
    "%s 个文件",  // 0
    "已读取 %s 个文件",  // 1
    "已扫描 %s 个文件",  // 2
    "已跳过 %s 个文件夹（无访问权限）",  // 3
    "已跳过 %s 个文件夹（远程或 FUSE 挂载）",  // 4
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
    "（第 %s 字节）",  // 17
    "--export 需要一个文件名，以及最多一个文件夹。",  // 18
    "1 个文件",  // 19
    "1 个匹配项",  // 20
    "文件中的某个名称为空或包含“/”。",  // 21
    "文件中的某个数字为负数或超出范围。",  // 22
    "文件中的某个值过长。",  // 23
    "关于 %s",  // 24
    "新旧",  // 25
    "文件中的某个条目不符合导出格式要求的结构。",  // 26
    "其他用户",  // 27
    "其他用户的主文件夹",  // 28
    "应用程序",  // 29
    "归档文件",  // 30
    "音频",  // 31
    "自动",  // 32
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 33
    "取消",  // 34
    "取消扫描",  // 35
    "无法打开扫描",  // 36
    "无法保存扫描",  // 37
    "选择",  // 38
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 39
    "选择文件夹",  // 40
    "清空",  // 41
    "关闭",  // 42
    "代码/数据",  // 43
    "颜色：按文件类型或按新旧（热图）",  // 44
    "正在压缩“%s”…",  // 45
    "复制",  // 46
    "无法写入回收站记录",  // 47
    "硬链接只计算一次",  // 48
    "创建时间",  // 49
    "深色",  // 50
    "Del 标记为删除",  // 51
    "Del 从删除列表移除",  // 52
    "删除",  // 53
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 54
    "删除错误",  // 55
    "删除列表",  // 56
    "删除列表 – 从大到小",  // 57
    "删除列表：%s · %s",  // 58
    "永久删除",  // 59
    "已删除",  // 60
    "删除失败",  // 61
    "取消选择",  // 62
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 63
    "检测到的垃圾文件 – 通常可安全删除",  // 64
    "开发者",  // 65
    "免责声明",  // 66
    "关闭通知",  // 67
    "文档",  // 68
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 69
    "退出(&X)",  // 70
    "整个系统 (/)",  // 71
    "预期内，已跳过",  // 72
    "文件",  // 73
    "文件数",  // 74
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 75
    "文件夹已压缩",  // 76
    "文件夹",  // 77
    "可释放：%s",  // 78
    "隐藏",  // 79
    "主文件夹",  // 80
    "图像",  // 81
    "在文件管理器中显示",  // 82
    "进入最大的子文件夹",  // 83
    "进入最大的子文件夹 (Alt+↓)",  // 84
    "项目会移到回收站，并可从那里还原。",  // 85
    "Kelvora",  // 86
    "语言",  // 87
    "浅色",  // 88
    "日志",  // 89
    "日志（%s）",  // 90
    "图块",  // 91
    "标记为删除",  // 92
    "已标记",  // 93
    "标记、删除、压缩和文件管理器均已停用。",  // 94
    "修改时间",  // 95
    "挂载点",  // 96
    "将 %s 个项目 · %s 移到回收站？",  // 97
    "移到回收站",  // 98
    "已将 %s 移到回收站 — 空间已释放。",  // 99
    "名称",  // 100
    "下一个",  // 101
    "无访问权限",  // 102
    "无访问权限 – 大小未知",  // 103
    "无匹配项",  // 104
    "没有问题。",  // 105
    "没有实际问题。",  // 106
    "此位置没有可用的回收站",  // 107
    "对从文件打开的扫描不可用：其中的文件可能不在这台计算机上。",  // 108
    "此处没有可显示的内容。",  // 109
    "打开",  // 110
    "在窗口中打开保存在 FILE 中的扫描（未压缩、gzip 或 zstd）。",  // 111
    "在文件管理器中打开当前文件夹",  // 112
    "在文件管理器中打开",  // 113
    "打开扫描",  // 114
    "打开自“%s”",  // 115
    "打开自“%s”，由 %s 写入",  // 116
    "已打开的扫描",  // 117
    "正在打开“%s” …",  // 118
    "其他",  // 119
    "其他应用的私有数据",  // 120
    "否则将包括挂载在所选文件夹下的所有内容。",  // 121
    "压缩失败",  // 122
    "权限被拒绝",  // 123
    "受保护",  // 124
    "受保护的系统位置",  // 125
    "快速选择",  // 126
    "读取错误（无访问权限）",  // 127
    "读取错误（已跳过挂载）",  // 128
    "只读位置",  // 129
    "从删除列表移除",  // 130
    "重新打开上次扫描的文件夹",  // 131
    "重新扫描",  // 132
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 133
    "保存扫描",  // 134
    "扫描",  // 135
    "扫描 FOLDER（默认：当前文件夹），并以 ncdu 和 gdu 的 JSON 导出格式写入 FILE（“-”表示标准输出），不打开窗口。",  // 136
    "在窗口中扫描 FOLDER。",  // 137
    "扫描完成：%s 个文件",  // 138
    "扫描已开始",  // 139
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 140
    "搜索",  // 141
    "设置",  // 142
    "占比",  // 143
    "显示",  // 144
    "全部显示",  // 145
    "显示日志",  // 146
    "显示版本。",  // 147
    "显示此帮助。",  // 148
    "大小",  // 149
    "大小显示的是在磁盘上实际占用的空间。",  // 150
    "小文件",  // 151
    "限制在同一文件系统内",  // 152
    "系统",  // 153
    "系统区域（归 root 所有）",  // 154
    "在此沙盒中看不到系统文件夹。",  // 155
    "无法创建归档文件。",  // 156
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 157
    "文件中的压缩数据已损坏。",  // 158
    "删除列表为空。",  // 159
    "无法读取文件：%s",  // 160
    "文件在其中的扫描结束前就结束了。",  // 161
    "文件为空。",  // 162
    "该文件不是 JSON 导出格式的扫描。",  // 163
    "不支持该文件的格式版本。",  // 164
    "无法移动该项目",  // 165
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 166
    "扫描结果尚未包含新的归档文件",  // 167
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 168
    "回收站中同名文件已过多",  // 169
    "主题",  // 170
    "对于大文件夹，这可能需要一些时间。",  // 171
    "这不是普通文件。",  // 172
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 173
    "树状",  // 174
    "类型",  // 175
    "输入以搜索",  // 176
    "上一级",  // 177
    "上一级 (Alt+↑)",  // 178
    "视频",  // 179
    "视图：彩色图块或带精确数值的可展开树",  // 180
    "放大",  // 181
    "无法将“%s”导出到“%s”：%s",  // 182
    "较新",  // 183
    "较旧",  // 184
    "秒",  // 185
    "无法将“%s”作为扫描打开。",  // 186
    "无法写入“%s”：%s",  // 187
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 188
    "“%s”受保护，无法移到回收站。",  // 189
    "📦 压缩文件夹 (tar.gz)",  // 190
    "🗑 标记为删除",  // 191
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
