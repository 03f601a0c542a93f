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
    "A group, not a single item",  // 21
    "A name in the file is empty or holds “/”.",  // 22
    "A number in the file is negative or out of range.",  // 23
    "A value in the file is too long.",  // 24
    "About %s",  // 25
    "Age",  // 26
    "An entry in the file is not laid out as the export format requires.",  // 27
    "Another user",  // 28
    "Another user's home directory",  // 29
    "Applications",  // 30
    "Archives",  // 31
    "Audio",  // 32
    "Automatic",  // 33
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 34
    "Cancel",  // 35
    "Cancel scan",  // 36
    "Cannot open scan",  // 37
    "Cannot save scan",  // 38
    "Choose",  // 39
    "Choose a folder or volume to see\nwhere your space is being used.",  // 40
    "Choose folder",  // 41
    "Clear",  // 42
    "Close",  // 43
    "Code/Data",  // 44
    "Color: by file type or by age (heat map)",  // 45
    "Compressing “%s” …",  // 46
    "Copy",  // 47
    "Copy path",  // 48
    "Could not write the trash record",  // 49
    "Count hard links only once",  // 50
    "Created",  // 51
    "Dark",  // 52
    "Del Mark for deletion",  // 53
    "Del Remove from delete list",  // 54
    "Delete",  // 55
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 56
    "Delete error",  // 57
    "Delete list",  // 58
    "Delete list – Largest first",  // 59
    "Delete list: %s · %s",  // 60
    "Delete permanently",  // 61
    "Deleted",  // 62
    "Deletion failed",  // 63
    "Deselect",  // 64
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 65
    "Detected junk – usually safe to remove",  // 66
    "Developed by",  // 67
    "Disclaimer",  // 68
    "Dismiss notice",  // 69
    "Documents",  // 70
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 71
    "E&xit",  // 72
    "Entire system (/)",  // 73
    "Expected, skipped",  // 74
    "File",  // 75
    "Files",  // 76
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 77
    "Folder packed",  // 78
    "Folders",  // 79
    "Frees up: %s",  // 80
    "Hide",  // 81
    "Home Folder",  // 82
    "Images",  // 83
    "In file manager",  // 84
    "Into the largest subfolder",  // 85
    "Into the largest subfolder (Alt+↓)",  // 86
    "Items go to the Trash and can be restored from there.",  // 87
    "Kelvora",  // 88
    "Language",  // 89
    "Light",  // 90
    "Log",  // 91
    "Log (%s)",  // 92
    "Map",  // 93
    "Mark for deletion",  // 94
    "Marked",  // 95
    "Marking, deleting, packing and the file manager are off.",  // 96
    "Modified",  // 97
    "Mount points",  // 98
    "Move %s item(s) · %s to Trash?",  // 99
    "Move to Trash",  // 100
    "Moved %s to Trash — space freed.",  // 101
    "Name",  // 102
    "Name is not valid UTF-8",  // 103
    "Next",  // 104
    "No access",  // 105
    "No access – size unknown",  // 106
    "No matches",  // 107
    "No matches in the first %s items",  // 108
    "No problems.",  // 109
    "No real problems.",  // 110
    "No trash folder is available for this location",  // 111
    "Not available for a scan opened from a file: its files may not be on this computer.",  // 112
    "Nothing to show here.",  // 113
    "Open",  // 114
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",  // 115
    "Open current folder in file manager",  // 116
    "Open in file manager",  // 117
    "Open scan",  // 118
    "Opened from “%s”",  // 119
    "Opened from “%s”, written by %s",  // 120
    "Opened scan",  // 121
    "Opening “%s” …",  // 122
    "Other",  // 123
    "Other apps' private data",  // 124
    "Otherwise everything mounted below the chosen folder is included.",  // 125
    "Packing failed",  // 126
    "Permission denied",  // 127
    "Protected",  // 128
    "Protected system location",  // 129
    "Quick Pick",  // 130
    "Read error (no access)",  // 131
    "Read error (skipped mount)",  // 132
    "Read-only location",  // 133
    "Remove from delete list",  // 134
    "Reopen the last scanned folder",  // 135
    "Rescan",  // 136
    "Run this once in a terminal, then start the app again:",  // 137
    "Save scan",  // 138
    "Scan",  // 139
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",  // 140
    "Scan FOLDER in the window.",  // 141
    "Scan complete: %s files",  // 142
    "Scan started",  // 143
    "Scanning … on %s of %s CPU cores",  // 144
    "Search",  // 145
    "Settings",  // 146
    "Share",  // 147
    "Show",  // 148
    "Show all",  // 149
    "Show log",  // 150
    "Show the version.",  // 151
    "Show this help.",  // 152
    "Size",  // 153
    "Sizes show the space actually occupied on disk.",  // 154
    "Small files",  // 155
    "Stay on one filesystem",  // 156
    "System",  // 157
    "System areas (owned by root)",  // 158
    "System folders are not visible in this sandbox.",  // 159
    "The archive could not be created.",  // 160
    "The archive is placed next to the folder, and that location is write-protected.",  // 161
    "The compressed data in the file is damaged.",  // 162
    "The delete list is empty.",  // 163
    "The file could not be read: %s",  // 164
    "The file ends before the scan in it does.",  // 165
    "The file is empty.",  // 166
    "The file is not a scan in the JSON export format.",  // 167
    "The file's format version is not supported.",  // 168
    "The item could not be moved",  // 169
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 170
    "The scan does not know about the new archive yet",  // 171
    "The scanned folder itself",  // 172
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 173
    "The trash already holds too many files of that name",  // 174
    "Theme",  // 175
    "This can take a while for large folders.",  // 176
    "This is not a regular file.",  // 177
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 178
    "Tree",  // 179
    "Type",  // 180
    "Type to search",  // 181
    "Up one level",  // 182
    "Up one level (Alt+↑)",  // 183
    "Video",  // 184
    "View: colored map or expandable tree with exact figures",  // 185
    "Zoom in",  // 186
    "cannot export “%s” to “%s”: %s",  // 187
    "newer",  // 188
    "older",  // 189
    "s",  // 190
    "“%s” cannot be opened as a scan.",  // 191
    "“%s” could not be written: %s",  // 192
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 193
    "“%s” is protected and cannot be moved to Trash.",  // 194
    "📦 Compress folder (tar.gz)",  // 195
    "🗑 Mark for deletion",  // 196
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
    "A group, not a single item",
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
    "Marking, deleting, packing and the file manager are off.",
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
    "The scanned folder itself",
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
    "مجموعة وليست عنصرًا واحدًا",  // 21
    "أحد الأسماء في الملف فارغ أو يحتوي على «/».",  // 22
    "أحد الأرقام في الملف سالب أو خارج النطاق.",  // 23
    "إحدى القيم في الملف طويلة جدًا.",  // 24
    "عن %s",  // 25
    "العمر",  // 26
    "أحد الإدخالات في الملف غير مرتّب كما يتطلب تنسيق التصدير.",  // 27
    "مستخدم آخر",  // 28
    "مجلد المنزل لمستخدم آخر",  // 29
    "التطبيقات",  // 30
    "الأرشيفات",  // 31
    "الصوت",  // 32
    "تلقائي",  // 33
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 34
    "ألغِ",  // 35
    "ألغِ الفحص",  // 36
    "تعذّر فتح الفحص",  // 37
    "تعذّر حفظ الفحص",  // 38
    "اختر",  // 39
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 40
    "اختر مجلدًا",  // 41
    "أفرغ",  // 42
    "أغلق",  // 43
    "شفرة/بيانات",  // 44
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 45
    "يجري ضغط «%s» …",  // 46
    "انسخ",  // 47
    "نسخ المسار",  // 48
    "تعذّرت كتابة سجل المهملات",  // 49
    "احسب الروابط الصلبة مرة واحدة فقط",  // 50
    "أُنشئ",  // 51
    "داكن",  // 52
    "Del علّم للحذف",  // 53
    "Del أزل من قائمة الحذف",  // 54
    "احذف",  // 55
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 56
    "خطأ في الحذف",  // 57
    "قائمة الحذف",  // 58
    "قائمة الحذف – الأكبر أولًا",  // 59
    "قائمة الحذف: %s · %s",  // 60
    "احذف نهائيًا",  // 61
    "حُذف",  // 62
    "فشل الحذف",  // 63
    "ألغِ التحديد",  // 64
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 65
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 66
    "من تطوير",  // 67
    "إخلاء المسؤولية",  // 68
    "تجاهل الإشعار",  // 69
    "المستندات",  // 70
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 71
    "&خروج",  // 72
    "النظام بأكمله (/)",  // 73
    "متوقعة، متخطاة",  // 74
    "ملف",  // 75
    "الملفات",  // 76
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 77
    "ضُغط المجلد",  // 78
    "المجلدات",  // 79
    "يحرّر: %s",  // 80
    "أخفِ",  // 81
    "مجلد المنزل",  // 82
    "الصور",  // 83
    "في مدير الملفات",  // 84
    "إلى أكبر مجلد فرعي",  // 85
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 86
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 87
    "Kelvora",  // 88
    "اللغة",  // 89
    "فاتح",  // 90
    "السجل",  // 91
    "السجل (%s)",  // 92
    "خريطة",  // 93
    "علّم للحذف",  // 94
    "معلَّم",  // 95
    "التحديد والحذف والضغط ومدير الملفات معطّلة.",  // 96
    "عُدّل",  // 97
    "نقاط الوصل",  // 98
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 99
    "انقل إلى المهملات",  // 100
    "نُقل %s إلى المهملات — حُرّرت المساحة.",  // 101
    "الاسم",  // 102
    "الاسم ليس بترميز UTF-8 صالح",  // 103
    "التالي",  // 104
    "لا صلاحية وصول",  // 105
    "لا صلاحية وصول – الحجم مجهول",  // 106
    "لا نتائج مطابقة",  // 107
    "لا نتائج في أول %s عنصر",  // 108
    "لا مشكلات.",  // 109
    "لا مشكلات حقيقية.",  // 110
    "لا توجد مهملات متاحة لهذا المكان",  // 111
    "غير متاح لفحص مفتوح من ملف: قد لا تكون ملفاته على هذا الحاسوب.",  // 112
    "لا شيء لعرضه هنا.",  // 113
    "افتح",  // 114
    "افتح في النافذة فحصًا محفوظًا في FILE (عادي أو gzip أو zstd).",  // 115
    "افتح المجلد الحالي في مدير الملفات",  // 116
    "افتح في مدير الملفات",  // 117
    "فتح فحص محفوظ",  // 118
    "مفتوح من «%s»",  // 119
    "مفتوح من «%s»، كتبه %s",  // 120
    "فحص مفتوح من ملف",  // 121
    "جارٍ فتح «%s» …",  // 122
    "أخرى",  // 123
    "البيانات الخاصة بتطبيقات أخرى",  // 124
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 125
    "فشل الضغط",  // 126
    "رُفض الإذن",  // 127
    "محمي",  // 128
    "مكان نظام محمي",  // 129
    "اختيار سريع",  // 130
    "خطأ في القراءة (لا صلاحية وصول)",  // 131
    "خطأ في القراءة (وصل متخطى)",  // 132
    "مكان للقراءة فقط",  // 133
    "أزل من قائمة الحذف",  // 134
    "أعد فتح آخر مجلد مفحوص",  // 135
    "أعد الفحص",  // 136
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 137
    "حفظ الفحص",  // 138
    "الفحص",  // 139
    "افحص FOLDER (افتراضيًا: المجلد الحالي) واكتبه في FILE بتنسيق تصدير JSON الخاص بـ ncdu وgdu (‎-‎ للإخراج القياسي)، دون نافذة.",  // 140
    "افحص FOLDER في النافذة.",  // 141
    "اكتمل الفحص، الملفات: %s",  // 142
    "بدأ الفحص",  // 143
    "يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 144
    "ابحث",  // 145
    "الإعدادات",  // 146
    "الحصة",  // 147
    "أظهر",  // 148
    "أظهر الكل",  // 149
    "أظهر السجل",  // 150
    "اعرض الإصدار.",  // 151
    "اعرض هذه المساعدة.",  // 152
    "الحجم",  // 153
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 154
    "ملفات صغيرة",  // 155
    "ابقَ ضمن نظام ملفات واحد",  // 156
    "النظام",  // 157
    "مناطق النظام (يملكها الجذر)",  // 158
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 159
    "تعذّر إنشاء الأرشيف.",  // 160
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 161
    "البيانات المضغوطة في الملف تالفة.",  // 162
    "قائمة الحذف فارغة.",  // 163
    "تعذّرت قراءة الملف: %s",  // 164
    "ينتهي الملف قبل أن ينتهي الفحص الذي فيه.",  // 165
    "الملف فارغ.",  // 166
    "الملف ليس فحصًا بتنسيق تصدير JSON.",  // 167
    "إصدار تنسيق الملف غير مدعوم.",  // 168
    "تعذّر نقل العنصر",  // 169
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 170
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 171
    "المجلد المفحوص نفسه",  // 172
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 173
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 174
    "السمة",  // 175
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 176
    "هذا ليس ملفًا عاديًا.",  // 177
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 178
    "شجرة",  // 179
    "النوع",  // 180
    "اكتب للبحث",  // 181
    "مستوى واحد لأعلى",  // 182
    "مستوى واحد لأعلى (Alt+↑)",  // 183
    "الفيديو",  // 184
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 185
    "قرّب",  // 186
    "تعذّر تصدير «%s» إلى «%s»: %s",  // 187
    "أحدث",  // 188
    "أقدم",  // 189
    "ث",  // 190
    "لا يمكن فتح «%s» كفحص.",  // 191
    "تعذّرت كتابة «%s»: %s",  // 192
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 193
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 194
    "📦 اضغط المجلد (tar.gz)",  // 195
    "🗑 علّم للحذف",  // 196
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
    "Skupina, ne jedna položka",  // 21
    "Název v souboru je prázdný nebo obsahuje „/“.",  // 22
    "Číslo v souboru je záporné nebo mimo rozsah.",  // 23
    "Hodnota v souboru je příliš dlouhá.",  // 24
    "O aplikaci %s",  // 25
    "Stáří",  // 26
    "Položka v souboru není uspořádána tak, jak formát exportu vyžaduje.",  // 27
    "Jiný uživatel",  // 28
    "Domovská složka jiného uživatele",  // 29
    "Aplikace",  // 30
    "Archivy",  // 31
    "Zvuk",  // 32
    "Automaticky",  // 33
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 34
    "Zrušit",  // 35
    "Zrušit prohledávání",  // 36
    "Prohledávání nelze otevřít",  // 37
    "Prohledávání nelze uložit",  // 38
    "Vybrat",  // 39
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 40
    "Vybrat složku",  // 41
    "Vyprázdnit",  // 42
    "Zavřít",  // 43
    "Kód/data",  // 44
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 45
    "Komprimuje se „%s“…",  // 46
    "Kopírovat",  // 47
    "Kopírovat cestu",  // 48
    "Nepodařilo se zapsat záznam koše",  // 49
    "Počítat pevné odkazy jen jednou",  // 50
    "Vytvořeno",  // 51
    "Tmavý",  // 52
    "Del Označit ke smazání",  // 53
    "Del Odebrat ze seznamu ke smazání",  // 54
    "Smazat",  // 55
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 56
    "Chyba při mazání",  // 57
    "Seznam ke smazání",  // 58
    "Seznam ke smazání – největší první",  // 59
    "Seznam ke smazání: %s · %s",  // 60
    "Trvale smazat",  // 61
    "Smazáno",  // 62
    "Mazání selhalo",  // 63
    "Zrušit výběr",  // 64
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 65
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 66
    "Vyvinul",  // 67
    "Upozornění",  // 68
    "Zavřít oznámení",  // 69
    "Dokumenty",  // 70
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 71
    "&Ukončit",  // 72
    "Celý systém (/)",  // 73
    "Očekávané, přeskočené",  // 74
    "Soubor",  // 75
    "Soubory",  // 76
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 77
    "Složka zkomprimována",  // 78
    "Složky",  // 79
    "Uvolní: %s",  // 80
    "Skrýt",  // 81
    "Domovská složka",  // 82
    "Obrázky",  // 83
    "Ve správci souborů",  // 84
    "Do největší podsložky",  // 85
    "Do největší podsložky (Alt+↓)",  // 86
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 87
    "Kelvora",  // 88
    "Jazyk",  // 89
    "Světlý",  // 90
    "Protokol",  // 91
    "Protokol (%s)",  // 92
    "Mapa",  // 93
    "Označit ke smazání",  // 94
    "Označeno",  // 95
    "Označování, mazání, komprimace a správce souborů jsou vypnuté.",  // 96
    "Změněno",  // 97
    "Přípojné body",  // 98
    "Přesunout do koše položky: %s · %s?",  // 99
    "Přesunout do koše",  // 100
    "Do koše přesunuto %s — místo uvolněno.",  // 101
    "Název",  // 102
    "Název není platné UTF-8",  // 103
    "Další",  // 104
    "Bez přístupu",  // 105
    "Bez přístupu – velikost neznámá",  // 106
    "Žádné výsledky",  // 107
    "Žádná shoda mezi prvními %s položkami",  // 108
    "Žádné problémy.",  // 109
    "Žádné skutečné problémy.",  // 110
    "Pro toto umístění není k dispozici žádný koš",  // 111
    "Není k dispozici u prohledávání otevřeného ze souboru: jeho soubory na tomto počítači být nemusí.",  // 112
    "Není tu nic k zobrazení.",  // 113
    "Otevřít",  // 114
    "Otevře v okně prohledávání uložené ve FILE (prosté, gzip nebo zstd).",  // 115
    "Otevřít aktuální složku ve správci souborů",  // 116
    "Otevřít ve správci souborů",  // 117
    "Otevřít prohledávání",  // 118
    "Otevřeno z „%s“",  // 119
    "Otevřeno z „%s“, zapsal %s",  // 120
    "Otevřené prohledávání",  // 121
    "Otevírá se „%s“ …",  // 122
    "Ostatní",  // 123
    "Soukromá data jiných aplikací",  // 124
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 125
    "Komprimace selhala",  // 126
    "Přístup odepřen",  // 127
    "Chráněno",  // 128
    "Chráněné systémové umístění",  // 129
    "Rychlý výběr",  // 130
    "Chyba čtení (bez přístupu)",  // 131
    "Chyba čtení (přeskočené připojení)",  // 132
    "Umístění jen pro čtení",  // 133
    "Odebrat ze seznamu ke smazání",  // 134
    "Znovu otevřít naposledy prohledanou složku",  // 135
    "Znovu prohledat",  // 136
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 137
    "Uložit prohledávání",  // 138
    "Prohledávání",  // 139
    "Prohledá FOLDER (výchozí: aktuální složka) a zapíše jej do FILE ve formátu exportu JSON programů ncdu a gdu („-“ pro standardní výstup), bez okna.",  // 140
    "Prohledá FOLDER v okně.",  // 141
    "Prohledávání dokončeno, souborů: %s",  // 142
    "Prohledávání zahájeno",  // 143
    "Prohledávání… na %s z %s jader procesoru",  // 144
    "Hledat",  // 145
    "Nastavení",  // 146
    "Podíl",  // 147
    "Zobrazit",  // 148
    "Zobrazit vše",  // 149
    "Zobrazit protokol",  // 150
    "Zobrazí verzi.",  // 151
    "Zobrazí tuto nápovědu.",  // 152
    "Velikost",  // 153
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 154
    "Malé soubory",  // 155
    "Zůstat na jednom souborovém systému",  // 156
    "Systém",  // 157
    "Systémové oblasti (vlastní root)",  // 158
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 159
    "Archiv se nepodařilo vytvořit.",  // 160
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 161
    "Komprimovaná data v souboru jsou poškozená.",  // 162
    "Seznam ke smazání je prázdný.",  // 163
    "Soubor nelze přečíst: %s",  // 164
    "Soubor končí dřív než prohledávání v něm.",  // 165
    "Soubor je prázdný.",  // 166
    "Soubor není prohledávání ve formátu exportu JSON.",  // 167
    "Verze formátu souboru není podporována.",  // 168
    "Položku se nepodařilo přesunout",  // 169
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 170
    "Prohledávání o novém archivu zatím neví",  // 171
    "Samotná prohledávaná složka",  // 172
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 173
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 174
    "Motiv",  // 175
    "U velkých složek to může chvíli trvat.",  // 176
    "Toto není běžný soubor.",  // 177
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 178
    "Strom",  // 179
    "Typ",  // 180
    "Pište pro hledání",  // 181
    "O úroveň výš",  // 182
    "O úroveň výš (Alt+↑)",  // 183
    "Video",  // 184
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 185
    "Přiblížit",  // 186
    "„%s“ nelze exportovat do „%s“: %s",  // 187
    "novější",  // 188
    "starší",  // 189
    "s",  // 190
    "„%s“ nelze otevřít jako prohledávání.",  // 191
    "„%s“ nelze zapsat: %s",  // 192
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 193
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 194
    "📦 Komprimovat složku (tar.gz)",  // 195
    "🗑 Označit ke smazání",  // 196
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
    "En gruppe, ikke ét element",  // 21
    "Et navn i filen er tomt eller indeholder “/”.",  // 22
    "Et tal i filen er negativt eller uden for området.",  // 23
    "En værdi i filen er for lang.",  // 24
    "Om %s",  // 25
    "Alder",  // 26
    "En post i filen er ikke opbygget, som eksportformatet kræver.",  // 27
    "Anden bruger",  // 28
    "En anden brugers hjemmemappe",  // 29
    "Programmer",  // 30
    "Arkiver",  // 31
    "Lyd",  // 32
    "Automatisk",  // 33
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 34
    "Annuller",  // 35
    "Annuller skanning",  // 36
    "Skanningen kan ikke åbnes",  // 37
    "Skanningen kan ikke gemmes",  // 38
    "Vælg",  // 39
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 40
    "Vælg mappe",  // 41
    "Ryd",  // 42
    "Luk",  // 43
    "Kode/data",  // 44
    "Farve: efter filtype eller efter alder (varmekort)",  // 45
    "Komprimerer “%s” …",  // 46
    "Kopiér",  // 47
    "Kopiér sti",  // 48
    "Kunne ikke skrive papirkurvsoplysningerne",  // 49
    "Tæl hårde links kun én gang",  // 50
    "Oprettet",  // 51
    "Mørk",  // 52
    "Del Markér til sletning",  // 53
    "Del Fjern fra slettelisten",  // 54
    "Slet",  // 55
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 56
    "Fejl ved sletning",  // 57
    "Sletteliste",  // 58
    "Sletteliste – største først",  // 59
    "Sletteliste: %s · %s",  // 60
    "Slet permanent",  // 61
    "Slettet",  // 62
    "Sletning mislykkedes",  // 63
    "Fravælg",  // 64
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 65
    "Fundet skrald – normalt sikkert at fjerne",  // 66
    "Udviklet af",  // 67
    "Ansvarsfraskrivelse",  // 68
    "Luk meddelelse",  // 69
    "Dokumenter",  // 70
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 71
    "&Afslut",  // 72
    "Hele systemet (/)",  // 73
    "Forventede, sprunget over",  // 74
    "Fil",  // 75
    "Filer",  // 76
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 77
    "Mappe komprimeret",  // 78
    "Mapper",  // 79
    "Frigør: %s",  // 80
    "Skjul",  // 81
    "Hjemmemappe",  // 82
    "Billeder",  // 83
    "I filhåndtering",  // 84
    "Ind i den største undermappe",  // 85
    "Ind i den største undermappe (Alt+↓)",  // 86
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 87
    "Kelvora",  // 88
    "Sprog",  // 89
    "Lys",  // 90
    "Logbog",  // 91
    "Logbog (%s)",  // 92
    "Kort",  // 93
    "Markér til sletning",  // 94
    "Markeret",  // 95
    "Markering, sletning, komprimering og filhåndtering er slået fra.",  // 96
    "Ændret",  // 97
    "Monteringspunkter",  // 98
    "Flyt %s element(er) · %s til papirkurven?",  // 99
    "Flyt til papirkurven",  // 100
    "Flyttede %s til papirkurven — plads frigjort.",  // 101
    "Navn",  // 102
    "Navnet er ikke gyldig UTF-8",  // 103
    "Næste",  // 104
    "Ingen adgang",  // 105
    "Ingen adgang – størrelse ukendt",  // 106
    "Ingen resultater",  // 107
    "Ingen resultater blandt de første %s elementer",  // 108
    "Ingen problemer.",  // 109
    "Ingen egentlige problemer.",  // 110
    "Der findes ingen papirkurv til denne placering",  // 111
    "Ikke tilgængelig for en skanning åbnet fra en fil: dens filer er måske ikke på denne computer.",  // 112
    "Her er intet at vise.",  // 113
    "Åbn",  // 114
    "Åbner en skanning gemt i FILE (ukomprimeret, gzip eller zstd) i vinduet.",  // 115
    "Åbn den aktuelle mappe i filhåndtering",  // 116
    "Åbn i filhåndtering",  // 117
    "Åbn skanning",  // 118
    "Åbnet fra “%s”",  // 119
    "Åbnet fra “%s”, skrevet af %s",  // 120
    "Åbnet skanning",  // 121
    "Åbner “%s” …",  // 122
    "Andet",  // 123
    "Andre programmers private data",  // 124
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 125
    "Komprimering mislykkedes",  // 126
    "Adgang nægtet",  // 127
    "Beskyttet",  // 128
    "Beskyttet systemplacering",  // 129
    "Hurtigvalg",  // 130
    "Læsefejl (ingen adgang)",  // 131
    "Læsefejl (montering sprunget over)",  // 132
    "Skrivebeskyttet placering",  // 133
    "Fjern fra slettelisten",  // 134
    "Genåbn den sidst skannede mappe",  // 135
    "Skan igen",  // 136
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 137
    "Gem skanning",  // 138
    "Skanning",  // 139
    "Skanner FOLDER (standard: den aktuelle mappe) og skriver den til FILE i ncdu og gdus JSON-eksportformat (“-” for standardoutput), uden vindue.",  // 140
    "Skanner FOLDER i vinduet.",  // 141
    "Skanning færdig: %s filer",  // 142
    "Skanning startet",  // 143
    "Skanner … på %s af %s CPU-kerner",  // 144
    "Søg",  // 145
    "Indstillinger",  // 146
    "Andel",  // 147
    "Vis",  // 148
    "Vis alle",  // 149
    "Vis logbog",  // 150
    "Viser versionen.",  // 151
    "Viser denne hjælp.",  // 152
    "Størrelse",  // 153
    "Størrelser viser den plads, der faktisk optages på disken.",  // 154
    "Små filer",  // 155
    "Bliv på ét filsystem",  // 156
    "System",  // 157
    "Systemområder (ejet af root)",  // 158
    "Systemmapper er ikke synlige i denne sandkasse.",  // 159
    "Arkivet kunne ikke oprettes.",  // 160
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 161
    "De komprimerede data i filen er beskadigede.",  // 162
    "Slettelisten er tom.",  // 163
    "Filen kunne ikke læses: %s",  // 164
    "Filen slutter, før skanningen i den gør.",  // 165
    "Filen er tom.",  // 166
    "Filen er ikke en skanning i JSON-eksportformatet.",  // 167
    "Filens formatversion understøttes ikke.",  // 168
    "Elementet kunne ikke flyttes",  // 169
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 170
    "Skanningen kender endnu ikke det nye arkiv",  // 171
    "Selve den skannede mappe",  // 172
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 173
    "Papirkurven indeholder allerede for mange filer med det navn",  // 174
    "Tema",  // 175
    "Det kan tage et stykke tid for store mapper.",  // 176
    "Dette er ikke en almindelig fil.",  // 177
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 178
    "Træ",  // 179
    "Type",  // 180
    "Skriv for at søge",  // 181
    "Et niveau op",  // 182
    "Et niveau op (Alt+↑)",  // 183
    "Video",  // 184
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 185
    "Zoom ind",  // 186
    "kan ikke eksportere “%s” til “%s”: %s",  // 187
    "nyere",  // 188
    "ældre",  // 189
    "s",  // 190
    "“%s” kan ikke åbnes som en skanning.",  // 191
    "“%s” kunne ikke skrives: %s",  // 192
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 193
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 194
    "📦 Komprimér mappe (tar.gz)",  // 195
    "🗑 Markér til sletning",  // 196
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
    "Eine Gruppe, kein einzelnes Element",  // 21
    "Ein Name in der Datei ist leer oder enthält „/“.",  // 22
    "Eine Zahl in der Datei ist negativ oder außerhalb des Bereichs.",  // 23
    "Ein Wert in der Datei ist zu lang.",  // 24
    "Über %s",  // 25
    "Alter",  // 26
    "Ein Eintrag in der Datei ist nicht so aufgebaut, wie das Exportformat es verlangt.",  // 27
    "Anderer Benutzer",  // 28
    "Persönlicher Ordner eines anderen Benutzers",  // 29
    "Anwendungen",  // 30
    "Archive",  // 31
    "Audio",  // 32
    "Automatisch",  // 33
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 34
    "Abbrechen",  // 35
    "Scan abbrechen",  // 36
    "Scan kann nicht geöffnet werden",  // 37
    "Scan kann nicht gespeichert werden",  // 38
    "Auswählen",  // 39
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 40
    "Ordner wählen",  // 41
    "Leeren",  // 42
    "Schließen",  // 43
    "Code/Daten",  // 44
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 45
    "„%s“ wird komprimiert …",  // 46
    "Kopieren",  // 47
    "Pfad kopieren",  // 48
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 49
    "Harte Links nur einmal zählen",  // 50
    "Erstellt",  // 51
    "Dunkel",  // 52
    "Entf Zum Löschen vormerken",  // 53
    "Entf Aus der Löschliste entfernen",  // 54
    "Löschen",  // 55
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 56
    "Fehler beim Löschen",  // 57
    "Löschliste",  // 58
    "Löschliste – größte zuerst",  // 59
    "Löschliste: %s · %s",  // 60
    "Endgültig löschen",  // 61
    "Gelöscht",  // 62
    "Löschen fehlgeschlagen",  // 63
    "Auswahl aufheben",  // 64
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 65
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 66
    "Entwickelt von",  // 67
    "Haftungsausschluss",  // 68
    "Hinweis schließen",  // 69
    "Dokumente",  // 70
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 71
    "&Beenden",  // 72
    "Gesamtes System (/)",  // 73
    "Erwartet, übersprungen",  // 74
    "Datei",  // 75
    "Dateien",  // 76
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 77
    "Ordner komprimiert",  // 78
    "Ordner",  // 79
    "Gibt frei: %s",  // 80
    "Ausblenden",  // 81
    "Persönlicher Ordner",  // 82
    "Bilder",  // 83
    "Im Dateimanager",  // 84
    "In den größten Unterordner",  // 85
    "In den größten Unterordner (Alt+↓)",  // 86
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 87
    "Kelvora",  // 88
    "Sprache",  // 89
    "Hell",  // 90
    "Protokoll",  // 91
    "Protokoll (%s)",  // 92
    "Karte",  // 93
    "Zum Löschen vormerken",  // 94
    "Vorgemerkt",  // 95
    "Markieren, Löschen, Komprimieren und der Dateimanager sind aus.",  // 96
    "Geändert",  // 97
    "Einhängepunkte",  // 98
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 99
    "In den Papierkorb verschieben",  // 100
    "%s in den Papierkorb verschoben – Speicherplatz freigegeben.",  // 101
    "Name",  // 102
    "Name ist kein gültiges UTF-8",  // 103
    "Nächster",  // 104
    "Kein Zugriff",  // 105
    "Kein Zugriff – Größe unbekannt",  // 106
    "Keine Treffer",  // 107
    "Keine Treffer in den ersten %s Elementen",  // 108
    "Keine Probleme.",  // 109
    "Keine echten Probleme.",  // 110
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 111
    "Nicht verfügbar für einen aus einer Datei geöffneten Scan: Seine Dateien sind vielleicht nicht auf diesem Computer.",  // 112
    "Hier gibt es nichts anzuzeigen.",  // 113
    "Öffnen",  // 114
    "Öffnet einen in FILE gespeicherten Scan (unkomprimiert, gzip oder zstd) im Fenster.",  // 115
    "Aktuellen Ordner im Dateimanager öffnen",  // 116
    "Im Dateimanager öffnen",  // 117
    "Scan öffnen",  // 118
    "Geöffnet aus „%s“",  // 119
    "Geöffnet aus „%s“, geschrieben von %s",  // 120
    "Geöffneter Scan",  // 121
    "„%s“ wird geöffnet …",  // 122
    "Sonstiges",  // 123
    "Private Daten anderer Apps",  // 124
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 125
    "Komprimieren fehlgeschlagen",  // 126
    "Zugriff verweigert",  // 127
    "Geschützt",  // 128
    "Geschützter Systemort",  // 129
    "Schnellauswahl",  // 130
    "Lesefehler (kein Zugriff)",  // 131
    "Lesefehler (Einhängepunkt übersprungen)",  // 132
    "Schreibgeschützter Ort",  // 133
    "Aus der Löschliste entfernen",  // 134
    "Zuletzt gescannten Ordner erneut öffnen",  // 135
    "Neu scannen",  // 136
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 137
    "Scan speichern",  // 138
    "Scannen",  // 139
    "Scannt FOLDER (Standard: der aktuelle Ordner) und schreibt ihn im JSON-Exportformat von ncdu und gdu in FILE („-“ für die Standardausgabe), ohne Fenster.",  // 140
    "Scannt FOLDER im Fenster.",  // 141
    "Scan abgeschlossen: %s Dateien",  // 142
    "Scan gestartet",  // 143
    "Scannen … auf %s von %s CPU-Kernen",  // 144
    "Suche",  // 145
    "Einstellungen",  // 146
    "Anteil",  // 147
    "Anzeigen",  // 148
    "Alle anzeigen",  // 149
    "Protokoll anzeigen",  // 150
    "Zeigt die Version.",  // 151
    "Zeigt diese Hilfe.",  // 152
    "Größe",  // 153
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 154
    "Kleine Dateien",  // 155
    "Im selben Dateisystem bleiben",  // 156
    "System",  // 157
    "Systembereiche (gehören root)",  // 158
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 159
    "Das Archiv konnte nicht erstellt werden.",  // 160
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 161
    "Die komprimierten Daten in der Datei sind beschädigt.",  // 162
    "Die Löschliste ist leer.",  // 163
    "Die Datei konnte nicht gelesen werden: %s",  // 164
    "Die Datei endet vor dem Scan darin.",  // 165
    "Die Datei ist leer.",  // 166
    "Die Datei ist kein Scan im JSON-Exportformat.",  // 167
    "Die Formatversion der Datei wird nicht unterstützt.",  // 168
    "Das Element konnte nicht verschoben werden",  // 169
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 170
    "Der Scan kennt das neue Archiv noch nicht",  // 171
    "Der gescannte Ordner selbst",  // 172
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 173
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 174
    "Design",  // 175
    "Bei großen Ordnern kann das eine Weile dauern.",  // 176
    "Das ist keine gewöhnliche Datei.",  // 177
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 178
    "Baum",  // 179
    "Typ",  // 180
    "Tippen zum Suchen",  // 181
    "Eine Ebene nach oben",  // 182
    "Eine Ebene nach oben (Alt+↑)",  // 183
    "Video",  // 184
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 185
    "Hineinzoomen",  // 186
    "„%s“ kann nicht nach „%s“ exportiert werden: %s",  // 187
    "neuer",  // 188
    "älter",  // 189
    "s",  // 190
    "„%s“ kann nicht als Scan geöffnet werden.",  // 191
    "„%s“ konnte nicht geschrieben werden: %s",  // 192
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 193
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 194
    "📦 Ordner komprimieren (tar.gz)",  // 195
    "🗑 Zum Löschen vormerken",  // 196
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
    "Ομάδα, όχι μεμονωμένο στοιχείο",  // 21
    "Ένα όνομα του αρχείου είναι κενό ή περιέχει «/».",  // 22
    "Ένας αριθμός του αρχείου είναι αρνητικός ή εκτός ορίων.",  // 23
    "Μια τιμή του αρχείου είναι πολύ μεγάλη.",  // 24
    "Σχετικά με το %s",  // 25
    "Ηλικία",  // 26
    "Μια εγγραφή του αρχείου δεν έχει τη δομή που απαιτεί η μορφή εξαγωγής.",  // 27
    "Άλλος χρήστης",  // 28
    "Προσωπικός φάκελος άλλου χρήστη",  // 29
    "Εφαρμογές",  // 30
    "Συμπιεσμένα αρχεία",  // 31
    "Ήχος",  // 32
    "Αυτόματο",  // 33
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 34
    "Ακύρωση",  // 35
    "Διακοπή",  // 36
    "Δεν είναι δυνατό το άνοιγμα της σάρωσης",  // 37
    "Δεν είναι δυνατή η αποθήκευση της σάρωσης",  // 38
    "Επιλογή",  // 39
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 40
    "Επιλογή φακέλου",  // 41
    "Εκκαθάριση",  // 42
    "Κλείσιμο",  // 43
    "Κώδικας/Δεδομένα",  // 44
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 45
    "Συμπίεση «%s»…",  // 46
    "Αντιγραφή",  // 47
    "Αντιγραφή διαδρομής",  // 48
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 49
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 50
    "Δημιουργία",  // 51
    "Σκοτεινό",  // 52
    "Del Σήμανση για διαγραφή",  // 53
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 54
    "Διαγραφή",  // 55
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 56
    "Σφάλμα διαγραφής",  // 57
    "Λίστα διαγραφής",  // 58
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 59
    "Λίστα διαγραφής: %s · %s",  // 60
    "Οριστική διαγραφή",  // 61
    "Διαγράφηκε",  // 62
    "Η διαγραφή απέτυχε",  // 63
    "Αποεπιλογή",  // 64
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 65
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 66
    "Ανάπτυξη από",  // 67
    "Αποποίηση ευθυνών",  // 68
    "Απόρριψη ειδοποίησης",  // 69
    "Έγγραφα",  // 70
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 71
    "Έ&ξοδος",  // 72
    "Ολόκληρο το σύστημα (/)",  // 73
    "Αναμενόμενα, παραλείφθηκαν",  // 74
    "Αρχείο",  // 75
    "Αρχεία",  // 76
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 77
    "Ο φάκελος συμπιέστηκε",  // 78
    "Φάκελοι",  // 79
    "Ελευθερώνει: %s",  // 80
    "Απόκρυψη",  // 81
    "Προσωπικός φάκελος",  // 82
    "Εικόνες",  // 83
    "Άνοιγμα φακέλου",  // 84
    "Στον μεγαλύτερο υποφάκελο",  // 85
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 86
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 87
    "Kelvora",  // 88
    "Γλώσσα",  // 89
    "Φωτεινό",  // 90
    "Καταγραφή",  // 91
    "Καταγραφή (%s)",  // 92
    "Χάρτης",  // 93
    "Σήμανση για διαγραφή",  // 94
    "Σημειωμένο",  // 95
    "Η επισήμανση, η διαγραφή, η συμπίεση και η διαχείριση αρχείων είναι ανενεργές.",  // 96
    "Τροποποίηση",  // 97
    "Σημεία προσάρτησης",  // 98
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 99
    "Μετακίνηση στα απορρίμματα",  // 100
    "Μετακινήθηκαν %s στα απορρίμματα — ο χώρος ελευθερώθηκε.",  // 101
    "Όνομα",  // 102
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 103
    "Επόμενο",  // 104
    "Χωρίς πρόσβαση",  // 105
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 106
    "Κανένα αποτέλεσμα",  // 107
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 108
    "Κανένα πρόβλημα.",  // 109
    "Κανένα πραγματικό πρόβλημα.",  // 110
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 111
    "Δεν είναι διαθέσιμο για σάρωση που άνοιξε από αρχείο: τα αρχεία της ίσως δεν βρίσκονται σε αυτόν τον υπολογιστή.",  // 112
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 113
    "Άνοιγμα",  // 114
    "Ανοίγει στο παράθυρο μια σάρωση αποθηκευμένη στο FILE (απλό, gzip ή zstd).",  // 115
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 116
    "Άνοιγμα στη διαχείριση αρχείων",  // 117
    "Άνοιγμα σάρωσης",  // 118
    "Άνοιξε από το «%s»",  // 119
    "Άνοιξε από το «%s», γράφτηκε από %s",  // 120
    "Ανοιγμένη σάρωση",  // 121
    "Άνοιγμα του «%s» …",  // 122
    "Άλλα",  // 123
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 124
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 125
    "Η συμπίεση απέτυχε",  // 126
    "Δεν επιτρέπεται η πρόσβαση",  // 127
    "Προστατευμένο",  // 128
    "Προστατευμένη θέση συστήματος",  // 129
    "Γρήγορη επιλογή",  // 130
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 131
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 132
    "Θέση μόνο για ανάγνωση",  // 133
    "Αφαίρεση από τη λίστα διαγραφής",  // 134
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 135
    "Επανασάρωση",  // 136
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 137
    "Αποθήκευση σάρωσης",  // 138
    "Σάρωση",  // 139
    "Σαρώνει τον φάκελο FOLDER (προεπιλογή: ο τρέχων φάκελος) και τον γράφει στο FILE σε μορφή εξαγωγής JSON των ncdu και gdu («-» για την τυπική έξοδο), χωρίς παράθυρο.",  // 140
    "Σαρώνει τον φάκελο FOLDER στο παράθυρο.",  // 141
    "Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 142
    "Η σάρωση ξεκίνησε",  // 143
    "Σάρωση… σε %s από %s πυρήνες CPU",  // 144
    "Αναζήτηση",  // 145
    "Ρυθμίσεις",  // 146
    "Μερίδιο",  // 147
    "Εμφάνιση",  // 148
    "Εμφάνιση όλων",  // 149
    "Εμφάνιση καταγραφής",  // 150
    "Εμφανίζει την έκδοση.",  // 151
    "Εμφανίζει αυτή τη βοήθεια.",  // 152
    "Μέγεθος",  // 153
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 154
    "Μικρά αρχεία",  // 155
    "Παραμονή σε ένα σύστημα αρχείων",  // 156
    "Σύστημα",  // 157
    "Περιοχές συστήματος (ανήκουν στον root)",  // 158
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 159
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 160
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 161
    "Τα συμπιεσμένα δεδομένα του αρχείου είναι κατεστραμμένα.",  // 162
    "Η λίστα διαγραφής είναι κενή.",  // 163
    "Δεν ήταν δυνατή η ανάγνωση του αρχείου: %s",  // 164
    "Το αρχείο τελειώνει πριν από τη σάρωση που περιέχει.",  // 165
    "Το αρχείο είναι κενό.",  // 166
    "Το αρχείο δεν είναι σάρωση σε μορφή εξαγωγής JSON.",  // 167
    "Η έκδοση μορφής του αρχείου δεν υποστηρίζεται.",  // 168
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 169
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 170
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 171
    "Ο ίδιος ο φάκελος της σάρωσης",  // 172
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 173
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 174
    "Θέμα",  // 175
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 176
    "Αυτό δεν είναι κανονικό αρχείο.",  // 177
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 178
    "Δέντρο",  // 179
    "Τύπος",  // 180
    "Πληκτρολογήστε για αναζήτηση",  // 181
    "Ένα επίπεδο πάνω",  // 182
    "Ένα επίπεδο πάνω (Alt+↑)",  // 183
    "Βίντεο",  // 184
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 185
    "Μεγέθυνση",  // 186
    "δεν είναι δυνατή η εξαγωγή του «%s» στο «%s»: %s",  // 187
    "νεότερα",  // 188
    "παλαιότερα",  // 189
    "δ",  // 190
    "Το «%s» δεν μπορεί να ανοιχτεί ως σάρωση.",  // 191
    "Δεν ήταν δυνατή η εγγραφή του «%s»: %s",  // 192
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 193
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 194
    "📦 Συμπίεση φακέλου (tar.gz)",  // 195
    "🗑 Σήμανση για διαγραφή",  // 196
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
    "Un grupo, no un solo elemento",  // 21
    "Un nombre del archivo está vacío o contiene «/».",  // 22
    "Un número del archivo es negativo o está fuera de rango.",  // 23
    "Un valor del archivo es demasiado largo.",  // 24
    "Acerca de %s",  // 25
    "Antigüedad",  // 26
    "Una entrada del archivo no tiene la estructura que exige el formato de exportación.",  // 27
    "Otro usuario",  // 28
    "Carpeta personal de otro usuario",  // 29
    "Aplicaciones",  // 30
    "Archivos comprimidos",  // 31
    "Sonido",  // 32
    "Automático",  // 33
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 34
    "Cancelar",  // 35
    "Cancelar análisis",  // 36
    "No se puede abrir el análisis",  // 37
    "No se puede guardar el análisis",  // 38
    "Elegir",  // 39
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 40
    "Elegir carpeta",  // 41
    "Vaciar",  // 42
    "Cerrar",  // 43
    "Código/Datos",  // 44
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 45
    "Comprimiendo «%s»…",  // 46
    "Copiar",  // 47
    "Copiar ruta",  // 48
    "No se pudo escribir el registro de la papelera",  // 49
    "Contar los enlaces duros una sola vez",  // 50
    "Creado",  // 51
    "Oscuro",  // 52
    "Supr Marcar para eliminar",  // 53
    "Supr Quitar de la lista de eliminación",  // 54
    "Eliminar",  // 55
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 56
    "Error al eliminar",  // 57
    "Lista de eliminación",  // 58
    "Lista de eliminación – los más grandes primero",  // 59
    "Lista de eliminación: %s · %s",  // 60
    "Eliminar permanentemente",  // 61
    "Eliminado",  // 62
    "Falló la eliminación",  // 63
    "Deseleccionar",  // 64
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 65
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 66
    "Desarrollado por",  // 67
    "Aviso legal",  // 68
    "Descartar aviso",  // 69
    "Documentos",  // 70
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 71
    "&Salir",  // 72
    "Todo el sistema (/)",  // 73
    "Esperados, omitidos",  // 74
    "Archivo",  // 75
    "Archivos",  // 76
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 77
    "Carpeta comprimida",  // 78
    "Carpetas",  // 79
    "Libera: %s",  // 80
    "Ocultar",  // 81
    "Carpeta personal",  // 82
    "Imágenes",  // 83
    "Mostrar en carpeta",  // 84
    "A la subcarpeta más grande",  // 85
    "A la subcarpeta más grande (Alt+↓)",  // 86
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 87
    "Kelvora",  // 88
    "Idioma",  // 89
    "Claro",  // 90
    "Registro",  // 91
    "Registro (%s)",  // 92
    "Mapa",  // 93
    "Marcar para eliminar",  // 94
    "Marcado",  // 95
    "Marcar, eliminar, comprimir y el gestor de archivos están desactivados.",  // 96
    "Modificado",  // 97
    "Puntos de montaje",  // 98
    "¿Mover %s elemento(s) · %s a la papelera?",  // 99
    "Mover a la papelera",  // 100
    "%s movidos a la papelera — espacio liberado.",  // 101
    "Nombre",  // 102
    "El nombre no es UTF-8 válido",  // 103
    "Siguiente",  // 104
    "Sin acceso",  // 105
    "Sin acceso – tamaño desconocido",  // 106
    "Sin coincidencias",  // 107
    "Sin coincidencias en los primeros %s elementos",  // 108
    "Sin problemas.",  // 109
    "Sin problemas reales.",  // 110
    "No hay ninguna papelera disponible para esta ubicación",  // 111
    "No disponible para un análisis abierto desde un archivo: puede que sus archivos no estén en este equipo.",  // 112
    "No hay nada que mostrar aquí.",  // 113
    "Abrir",  // 114
    "Abre en la ventana un análisis guardado en FILE (sin comprimir, gzip o zstd).",  // 115
    "Abrir la carpeta actual en el gestor de archivos",  // 116
    "Abrir en el gestor de archivos",  // 117
    "Abrir análisis",  // 118
    "Abierto desde «%s»",  // 119
    "Abierto desde «%s», escrito por %s",  // 120
    "Análisis abierto",  // 121
    "Abriendo «%s» …",  // 122
    "Otros",  // 123
    "Datos privados de otras aplicaciones",  // 124
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 125
    "Falló la compresión",  // 126
    "Permiso denegado",  // 127
    "Protegido",  // 128
    "Ubicación protegida del sistema",  // 129
    "Selección rápida",  // 130
    "Error de lectura (sin acceso)",  // 131
    "Error de lectura (montaje omitido)",  // 132
    "Ubicación de solo lectura",  // 133
    "Quitar de la lista de eliminación",  // 134
    "Volver a abrir la última carpeta analizada",  // 135
    "Volver a analizar",  // 136
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 137
    "Guardar análisis",  // 138
    "Análisis",  // 139
    "Analiza FOLDER (por omisión: la carpeta actual) y lo escribe en FILE en el formato de exportación JSON de ncdu y gdu («-» para la salida estándar), sin ventana.",  // 140
    "Analiza FOLDER en la ventana.",  // 141
    "Análisis completado: %s archivos",  // 142
    "Análisis iniciado",  // 143
    "Analizando… en %s de %s núcleos de CPU",  // 144
    "Buscar",  // 145
    "Configuración",  // 146
    "Proporción",  // 147
    "Mostrar",  // 148
    "Mostrar todo",  // 149
    "Mostrar registro",  // 150
    "Muestra la versión.",  // 151
    "Muestra esta ayuda.",  // 152
    "Tamaño",  // 153
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 154
    "Archivos pequeños",  // 155
    "Permanecer en un solo sistema de archivos",  // 156
    "Sistema",  // 157
    "Áreas del sistema (propiedad de root)",  // 158
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 159
    "No se pudo crear el archivo comprimido.",  // 160
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 161
    "Los datos comprimidos del archivo están dañados.",  // 162
    "La lista de eliminación está vacía.",  // 163
    "No se pudo leer el archivo: %s",  // 164
    "El archivo termina antes que el análisis que contiene.",  // 165
    "El archivo está vacío.",  // 166
    "El archivo no es un análisis en el formato de exportación JSON.",  // 167
    "La versión del formato del archivo no es compatible.",  // 168
    "No se pudo mover el elemento",  // 169
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 170
    "El análisis aún no conoce el nuevo archivo comprimido",  // 171
    "La propia carpeta analizada",  // 172
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 173
    "La papelera ya contiene demasiados archivos con ese nombre",  // 174
    "Tema",  // 175
    "Esto puede tardar un poco en carpetas grandes.",  // 176
    "No es un archivo normal.",  // 177
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 178
    "Árbol",  // 179
    "Tipo",  // 180
    "Escriba para buscar",  // 181
    "Subir un nivel",  // 182
    "Subir un nivel (Alt+↑)",  // 183
    "Vídeo",  // 184
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 185
    "Acercar",  // 186
    "no se puede exportar «%s» a «%s»: %s",  // 187
    "más reciente",  // 188
    "más antiguo",  // 189
    "s",  // 190
    "«%s» no se puede abrir como análisis.",  // 191
    "No se pudo escribir «%s»: %s",  // 192
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 193
    "«%s» está protegido y no se puede mover a la papelera.",  // 194
    "📦 Comprimir carpeta (tar.gz)",  // 195
    "🗑 Marcar para eliminar",  // 196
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
    "Ryhmä, ei yksittäinen kohde",  // 21
    "Tiedoston nimi on tyhjä tai sisältää merkin ”/”.",  // 22
    "Tiedoston luku on negatiivinen tai sallitun alueen ulkopuolella.",  // 23
    "Tiedoston arvo on liian pitkä.",  // 24
    "Tietoja sovelluksesta %s",  // 25
    "Ikä",  // 26
    "Tiedoston merkintä ei ole vientimuodon vaatimassa asussa.",  // 27
    "Toinen käyttäjä",  // 28
    "Toisen käyttäjän kotikansio",  // 29
    "Sovellukset",  // 30
    "Arkistot",  // 31
    "Ääni",  // 32
    "Automaattinen",  // 33
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 34
    "Peru",  // 35
    "Peru skannaus",  // 36
    "Skannausta ei voi avata",  // 37
    "Skannausta ei voi tallentaa",  // 38
    "Valitse",  // 39
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 40
    "Valitse kansio",  // 41
    "Tyhjennä",  // 42
    "Sulje",  // 43
    "Koodi/data",  // 44
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 45
    "Pakataan ”%s” …",  // 46
    "Kopioi",  // 47
    "Kopioi polku",  // 48
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 49
    "Laske kovat linkit vain kerran",  // 50
    "Luotu",  // 51
    "Tumma",  // 52
    "Del Merkitse poistettavaksi",  // 53
    "Del Poista poistolistalta",  // 54
    "Poista",  // 55
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 56
    "Poistovirhe",  // 57
    "Poistolista",  // 58
    "Poistolista – suurimmat ensin",  // 59
    "Poistolista: %s · %s",  // 60
    "Poista pysyvästi",  // 61
    "Poistettu",  // 62
    "Poisto epäonnistui",  // 63
    "Poista valinta",  // 64
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 65
    "Tunnistettu roina – yleensä turvallista poistaa",  // 66
    "Kehittäjä",  // 67
    "Vastuuvapauslauseke",  // 68
    "Hylkää ilmoitus",  // 69
    "Asiakirjat",  // 70
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 71
    "&Lopeta",  // 72
    "Koko järjestelmä (/)",  // 73
    "Odotettu, ohitettu",  // 74
    "Tiedosto",  // 75
    "Tiedostot",  // 76
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 77
    "Kansio pakattu",  // 78
    "Kansiot",  // 79
    "Vapauttaa: %s",  // 80
    "Piilota",  // 81
    "Kotikansio",  // 82
    "Kuvat",  // 83
    "Näytä kansiossa",  // 84
    "Suurimpaan alikansioon",  // 85
    "Suurimpaan alikansioon (Alt+↓)",  // 86
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 87
    "Kelvora",  // 88
    "Kieli",  // 89
    "Vaalea",  // 90
    "Loki",  // 91
    "Loki (%s)",  // 92
    "Kartta",  // 93
    "Merkitse poistettavaksi",  // 94
    "Merkitty",  // 95
    "Merkitseminen, poistaminen, pakkaaminen ja tiedostonhallinta ovat pois käytöstä.",  // 96
    "Muokattu",  // 97
    "Liitospisteet",  // 98
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 99
    "Siirrä roskakoriin",  // 100
    "%s siirretty roskakoriin — tilaa vapautettu.",  // 101
    "Nimi",  // 102
    "Nimi ei ole kelvollista UTF-8:aa",  // 103
    "Seuraava",  // 104
    "Ei käyttöoikeutta",  // 105
    "Ei käyttöoikeutta – koko tuntematon",  // 106
    "Ei osumia",  // 107
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 108
    "Ei ongelmia.",  // 109
    "Ei todellisia ongelmia.",  // 110
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 111
    "Ei käytettävissä tiedostosta avatulle skannaukselle: sen tiedostot eivät ehkä ole tällä tietokoneella.",  // 112
    "Täällä ei ole mitään näytettävää.",  // 113
    "Avaa",  // 114
    "Avaa ikkunaan tiedostoon FILE tallennetun skannauksen (pakkaamaton, gzip tai zstd).",  // 115
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 116
    "Avaa tiedostonhallinnassa",  // 117
    "Avaa skannaus",  // 118
    "Avattu tiedostosta ”%s”",  // 119
    "Avattu tiedostosta ”%s”, kirjoittaja %s",  // 120
    "Avattu skannaus",  // 121
    "Avataan ”%s” …",  // 122
    "Muut",  // 123
    "Muiden sovellusten yksityiset tiedot",  // 124
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 125
    "Pakkaus epäonnistui",  // 126
    "Käyttö estetty",  // 127
    "Suojattu",  // 128
    "Suojattu järjestelmäsijainti",  // 129
    "Pikavalinta",  // 130
    "Lukuvirhe (ei käyttöoikeutta)",  // 131
    "Lukuvirhe (ohitettu liitos)",  // 132
    "Vain luku -sijainti",  // 133
    "Poista poistolistalta",  // 134
    "Avaa viimeksi skannattu kansio uudelleen",  // 135
    "Skannaa uudelleen",  // 136
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 137
    "Tallenna skannaus",  // 138
    "Skannaus",  // 139
    "Skannaa kansion FOLDER (oletus: nykyinen kansio) ja kirjoittaa sen tiedostoon FILE ncdu:n ja gdu:n JSON-vientimuodossa (”-” vakiotulosteelle) ilman ikkunaa.",  // 140
    "Skannaa kansion FOLDER ikkunassa.",  // 141
    "Skannaus valmis: %s tiedostoa",  // 142
    "Skannaus aloitettu",  // 143
    "Skannataan … %s/%s suoritinytimellä",  // 144
    "Haku",  // 145
    "Asetukset",  // 146
    "Osuus",  // 147
    "Näytä",  // 148
    "Näytä kaikki",  // 149
    "Näytä loki",  // 150
    "Näyttää version.",  // 151
    "Näyttää tämän ohjeen.",  // 152
    "Koko",  // 153
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 154
    "Pienet tiedostot",  // 155
    "Pysy yhdessä tiedostojärjestelmässä",  // 156
    "Järjestelmä",  // 157
    "Järjestelmäalueet (omistaja root)",  // 158
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 159
    "Arkistoa ei voitu luoda.",  // 160
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 161
    "Tiedoston pakatut tiedot ovat vioittuneet.",  // 162
    "Poistolista on tyhjä.",  // 163
    "Tiedostoa ei voitu lukea: %s",  // 164
    "Tiedosto loppuu ennen siinä olevaa skannausta.",  // 165
    "Tiedosto on tyhjä.",  // 166
    "Tiedosto ei ole JSON-vientimuotoinen skannaus.",  // 167
    "Tiedoston muotoversiota ei tueta.",  // 168
    "Kohdetta ei voitu siirtää",  // 169
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 170
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 171
    "Skannattu kansio itse",  // 172
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 173
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 174
    "Teema",  // 175
    "Suurilla kansioilla tämä voi kestää hetken.",  // 176
    "Tämä ei ole tavallinen tiedosto.",  // 177
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 178
    "Puu",  // 179
    "Tyyppi",  // 180
    "Kirjoita hakeaksesi",  // 181
    "Tasoa ylemmäs",  // 182
    "Tasoa ylemmäs (Alt+↑)",  // 183
    "Video",  // 184
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 185
    "Lähennä",  // 186
    "kohdetta ”%s” ei voi viedä tiedostoon ”%s”: %s",  // 187
    "uudempi",  // 188
    "vanhempi",  // 189
    "s",  // 190
    "”%s” ei avaudu skannauksena.",  // 191
    "Tiedostoa ”%s” ei voitu kirjoittaa: %s",  // 192
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 193
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 194
    "📦 Pakkaa kansio (tar.gz)",  // 195
    "🗑 Merkitse poistettavaksi",  // 196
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
    "Un groupe, pas un élément seul",  // 21
    "Un nom du fichier est vide ou contient « / ».",  // 22
    "Un nombre du fichier est négatif ou hors limites.",  // 23
    "Une valeur du fichier est trop longue.",  // 24
    "À propos de %s",  // 25
    "Âge",  // 26
    "Une entrée du fichier n’est pas structurée comme l’exige le format d’export.",  // 27
    "Autre utilisateur",  // 28
    "Dossier personnel d’un autre utilisateur",  // 29
    "Applications",  // 30
    "Archives",  // 31
    "Audio",  // 32
    "Automatique",  // 33
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 34
    "Annuler",  // 35
    "Annuler l’analyse",  // 36
    "Impossible d’ouvrir l’analyse",  // 37
    "Impossible d’enregistrer l’analyse",  // 38
    "Choisir",  // 39
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 40
    "Choisir un dossier",  // 41
    "Vider",  // 42
    "Fermer",  // 43
    "Code/Données",  // 44
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 45
    "Compression de « %s »…",  // 46
    "Copier",  // 47
    "Copier le chemin",  // 48
    "Impossible d’écrire l’information de corbeille",  // 49
    "Ne compter les liens physiques qu’une fois",  // 50
    "Créé",  // 51
    "Sombre",  // 52
    "Suppr Marquer pour suppression",  // 53
    "Suppr Retirer de la liste de suppression",  // 54
    "Supprimer",  // 55
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 56
    "Erreur de suppression",  // 57
    "Liste de suppression",  // 58
    "Liste de suppression – les plus gros d’abord",  // 59
    "Liste de suppression : %s · %s",  // 60
    "Supprimer définitivement",  // 61
    "Supprimé",  // 62
    "Échec de la suppression",  // 63
    "Désélectionner",  // 64
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 65
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 66
    "Développé par",  // 67
    "Avertissement",  // 68
    "Masquer l’avis",  // 69
    "Documents",  // 70
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 71
    "&Quitter",  // 72
    "Système entier (/)",  // 73
    "Attendus, ignorés",  // 74
    "Fichier",  // 75
    "Fichiers",  // 76
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 77
    "Dossier compressé",  // 78
    "Dossiers",  // 79
    "Libère : %s",  // 80
    "Masquer",  // 81
    "Dossier personnel",  // 82
    "Images",  // 83
    "Afficher le dossier",  // 84
    "Dans le plus grand sous-dossier",  // 85
    "Dans le plus grand sous-dossier (Alt+↓)",  // 86
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 87
    "Kelvora",  // 88
    "Langue",  // 89
    "Clair",  // 90
    "Journal",  // 91
    "Journal (%s)",  // 92
    "Carte",  // 93
    "Marquer pour suppression",  // 94
    "Marqué",  // 95
    "Marquage, suppression, compression et gestionnaire de fichiers sont désactivés.",  // 96
    "Modifié",  // 97
    "Points de montage",  // 98
    "Mettre %s élément(s) · %s à la corbeille ?",  // 99
    "Mettre à la corbeille",  // 100
    "%s mis à la corbeille — espace libéré.",  // 101
    "Nom",  // 102
    "Nom non valide en UTF-8",  // 103
    "Suivant",  // 104
    "Accès refusé",  // 105
    "Accès refusé – taille inconnue",  // 106
    "Aucun résultat",  // 107
    "Aucun résultat dans les %s premiers éléments",  // 108
    "Aucun problème.",  // 109
    "Aucun vrai problème.",  // 110
    "Aucune corbeille n’est disponible pour cet emplacement",  // 111
    "Indisponible pour une analyse ouverte depuis un fichier : ses fichiers ne sont peut-être pas sur cet ordinateur.",  // 112
    "Rien à afficher ici.",  // 113
    "Ouvrir",  // 114
    "Ouvre dans la fenêtre une analyse enregistrée dans FILE (brut, gzip ou zstd).",  // 115
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 116
    "Ouvrir dans le gestionnaire de fichiers",  // 117
    "Ouvrir une analyse",  // 118
    "Ouvert depuis « %s »",  // 119
    "Ouvert depuis « %s », écrit par %s",  // 120
    "Analyse ouverte",  // 121
    "Ouverture de « %s » …",  // 122
    "Autre",  // 123
    "Données privées d’autres applications",  // 124
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 125
    "Échec de la compression",  // 126
    "Permission refusée",  // 127
    "Protégé",  // 128
    "Emplacement système protégé",  // 129
    "Choix rapide",  // 130
    "Erreur de lecture (accès refusé)",  // 131
    "Erreur de lecture (montage ignoré)",  // 132
    "Emplacement en lecture seule",  // 133
    "Retirer de la liste de suppression",  // 134
    "Rouvrir le dernier dossier analysé",  // 135
    "Réanalyser",  // 136
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 137
    "Enregistrer l’analyse",  // 138
    "Analyse",  // 139
    "Analyse FOLDER (par défaut : le dossier courant) et l’écrit dans FILE au format d’export JSON de ncdu et gdu (« - » pour la sortie standard), sans fenêtre.",  // 140
    "Analyse FOLDER dans la fenêtre.",  // 141
    "Analyse terminée : %s fichiers",  // 142
    "Analyse démarrée",  // 143
    "Analyse en cours… sur %s des %s cœurs du processeur",  // 144
    "Rechercher",  // 145
    "Paramètres",  // 146
    "Part",  // 147
    "Afficher",  // 148
    "Tout afficher",  // 149
    "Afficher le journal",  // 150
    "Affiche la version.",  // 151
    "Affiche cette aide.",  // 152
    "Taille",  // 153
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 154
    "Petits fichiers",  // 155
    "Rester sur un seul système de fichiers",  // 156
    "Système",  // 157
    "Zones système (appartenant à root)",  // 158
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 159
    "L’archive n’a pas pu être créée.",  // 160
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 161
    "Les données compressées du fichier sont endommagées.",  // 162
    "La liste de suppression est vide.",  // 163
    "Impossible de lire le fichier : %s",  // 164
    "Le fichier se termine avant l’analyse qu’il contient.",  // 165
    "Le fichier est vide.",  // 166
    "Le fichier n’est pas une analyse au format d’export JSON.",  // 167
    "La version de format du fichier n’est pas prise en charge.",  // 168
    "L’élément n’a pas pu être déplacé",  // 169
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 170
    "L’analyse ne connaît pas encore la nouvelle archive",  // 171
    "Le dossier analysé lui-même",  // 172
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 173
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 174
    "Thème",  // 175
    "Cela peut prendre un moment pour les gros dossiers.",  // 176
    "Ce n’est pas un fichier ordinaire.",  // 177
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 178
    "Arbre",  // 179
    "Type",  // 180
    "Tapez pour rechercher",  // 181
    "Remonter d’un niveau",  // 182
    "Remonter d’un niveau (Alt+↑)",  // 183
    "Vidéo",  // 184
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 185
    "Zoomer",  // 186
    "impossible d’exporter « %s » vers « %s » : %s",  // 187
    "plus récent",  // 188
    "plus ancien",  // 189
    "s",  // 190
    "« %s » ne peut pas être ouvert comme analyse.",  // 191
    "Impossible d’écrire « %s » : %s",  // 192
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 193
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 194
    "📦 Compresser le dossier (tar.gz)",  // 195
    "🗑 Marquer pour suppression",  // 196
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
    "קבוצה, לא פריט בודד",  // 21
    "שם בקובץ ריק או מכיל „/”.",  // 22
    "מספר בקובץ שלילי או מחוץ לטווח.",  // 23
    "ערך בקובץ ארוך מדי.",  // 24
    "על אודות %s",  // 25
    "גיל",  // 26
    "רשומה בקובץ אינה בנויה כפי שתבנית הייצוא דורשת.",  // 27
    "משתמש אחר",  // 28
    "תיקיית הבית של משתמש אחר",  // 29
    "יישומים",  // 30
    "ארכיונים",  // 31
    "שמע",  // 32
    "אוטומטי",  // 33
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 34
    "ביטול",  // 35
    "ביטול הסריקה",  // 36
    "לא ניתן לפתוח את הסריקה",  // 37
    "לא ניתן לשמור את הסריקה",  // 38
    "בחירה",  // 39
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 40
    "בחירת תיקייה",  // 41
    "ניקוי",  // 42
    "סגירה",  // 43
    "קוד/נתונים",  // 44
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 45
    "„%s” נדחס…",  // 46
    "העתקה",  // 47
    "העתקת נתיב",  // 48
    "לא ניתן לכתוב את רשומת האשפה",  // 49
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 50
    "נוצר",  // 51
    "כהה",  // 52
    "Del סימון למחיקה",  // 53
    "Del הסרה מרשימת המחיקה",  // 54
    "מחיקה",  // 55
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 56
    "שגיאת מחיקה",  // 57
    "רשימת מחיקה",  // 58
    "רשימת מחיקה – הגדולים תחילה",  // 59
    "רשימת מחיקה: %s · %s",  // 60
    "מחיקה לצמיתות",  // 61
    "נמחק",  // 62
    "המחיקה נכשלה",  // 63
    "ביטול הבחירה",  // 64
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 65
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 66
    "פותח על ידי",  // 67
    "כתב ויתור",  // 68
    "סגירת ההודעה",  // 69
    "מסמכים",  // 70
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 71
    "&יציאה",  // 72
    "כל המערכת (/)",  // 73
    "צפויות, דולגו",  // 74
    "קובץ",  // 75
    "קבצים",  // 76
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 77
    "התיקייה נדחסה",  // 78
    "תיקיות",  // 79
    "משחרר: %s",  // 80
    "הסתרה",  // 81
    "תיקיית הבית",  // 82
    "תמונות",  // 83
    "במנהל הקבצים",  // 84
    "אל תת־התיקייה הגדולה ביותר",  // 85
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 86
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 87
    "Kelvora",  // 88
    "שפה",  // 89
    "בהיר",  // 90
    "יומן",  // 91
    "יומן (%s)",  // 92
    "מפה",  // 93
    "סימון למחיקה",  // 94
    "מסומן",  // 95
    "סימון, מחיקה, דחיסה ומנהל הקבצים כבויים.",  // 96
    "שונה",  // 97
    "נקודות עיגון",  // 98
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 99
    "העברה לאשפה",  // 100
    "%s הועבר לאשפה — המקום התפנה.",  // 101
    "שם",  // 102
    "השם אינו בקידוד UTF-8 תקין",  // 103
    "הבא",  // 104
    "אין גישה",  // 105
    "אין גישה – הגודל אינו ידוע",  // 106
    "אין התאמות",  // 107
    "אין התאמות ב־%s הפריטים הראשונים",  // 108
    "אין בעיות.",  // 109
    "אין בעיות של ממש.",  // 110
    "אין אשפה זמינה עבור מיקום זה",  // 111
    "לא זמין לסריקה שנפתחה מקובץ: ייתכן שהקבצים שלה אינם במחשב הזה.",  // 112
    "אין כאן מה להציג.",  // 113
    "פתיחה",  // 114
    "פותח בחלון סריקה שנשמרה ב־FILE (רגיל, gzip או zstd).",  // 115
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 116
    "פתיחה במנהל הקבצים",  // 117
    "פתיחת סריקה",  // 118
    "נפתח מ־„%s”",  // 119
    "נפתח מ־„%s”, נכתב על ידי %s",  // 120
    "סריקה שנפתחה",  // 121
    "„%s” נפתח …",  // 122
    "אחר",  // 123
    "נתונים פרטיים של יישומים אחרים",  // 124
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 125
    "הדחיסה נכשלה",  // 126
    "ההרשאה נדחתה",  // 127
    "מוגן",  // 128
    "מיקום מערכת מוגן",  // 129
    "בחירה מהירה",  // 130
    "שגיאת קריאה (אין גישה)",  // 131
    "שגיאת קריאה (עיגון שדולג)",  // 132
    "מיקום לקריאה בלבד",  // 133
    "הסרה מרשימת המחיקה",  // 134
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 135
    "סריקה מחדש",  // 136
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 137
    "שמירת סריקה",  // 138
    "סריקה",  // 139
    "סורק את FOLDER (ברירת מחדל: התיקייה הנוכחית) וכותב אותה ל־FILE בתבנית הייצוא JSON של ncdu ו־gdu („-” לפלט התקני), ללא חלון.",  // 140
    "סורק את FOLDER בחלון.",  // 141
    "הסריקה הושלמה, קבצים: %s",  // 142
    "הסריקה החלה",  // 143
    "סורק … על %s מתוך %s ליבות מעבד",  // 144
    "חיפוש",  // 145
    "הגדרות",  // 146
    "חלק",  // 147
    "הצגה",  // 148
    "הצגת הכול",  // 149
    "הצגת היומן",  // 150
    "מציג את הגרסה.",  // 151
    "מציג את העזרה הזו.",  // 152
    "גודל",  // 153
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 154
    "קבצים קטנים",  // 155
    "להישאר במערכת קבצים אחת",  // 156
    "מערכת",  // 157
    "אזורי מערכת (בבעלות root)",  // 158
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 159
    "לא ניתן היה ליצור את הארכיון.",  // 160
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 161
    "הנתונים הדחוסים בקובץ פגומים.",  // 162
    "רשימת המחיקה ריקה.",  // 163
    "לא ניתן היה לקרוא את הקובץ: %s",  // 164
    "הקובץ נגמר לפני שהסריקה שבו נגמרת.",  // 165
    "הקובץ ריק.",  // 166
    "הקובץ אינו סריקה בתבנית הייצוא JSON.",  // 167
    "גרסת התבנית של הקובץ אינה נתמכת.",  // 168
    "לא ניתן היה להעביר את הפריט",  // 169
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 170
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 171
    "התיקייה הנסרקת עצמה",  // 172
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 173
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 174
    "ערכת נושא",  // 175
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 176
    "זה אינו קובץ רגיל.",  // 177
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 178
    "עץ",  // 179
    "סוג",  // 180
    "יש להקליד לחיפוש",  // 181
    "רמה אחת למעלה",  // 182
    "רמה אחת למעלה (Alt+↑)",  // 183
    "וידאו",  // 184
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 185
    "התקרבות",  // 186
    "לא ניתן לייצא את „%s” אל „%s”: %s",  // 187
    "חדש יותר",  // 188
    "ישן יותר",  // 189
    "שנ׳",  // 190
    "„%s” לא ניתן לפתיחה כסריקה.",  // 191
    "לא ניתן היה לכתוב את „%s”: %s",  // 192
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 193
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 194
    "📦 דחיסת התיקייה (tar.gz)",  // 195
    "🗑 סימון למחיקה",  // 196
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
    "Csoport, nem egyetlen elem",  // 21
    "A fájl egyik neve üres vagy „/” jelet tartalmaz.",  // 22
    "A fájl egyik száma negatív vagy tartományon kívüli.",  // 23
    "A fájl egyik értéke túl hosszú.",  // 24
    "A(z) %s névjegye",  // 25
    "Kor",  // 26
    "A fájl egyik bejegyzése nem az exportformátum szerint épül fel.",  // 27
    "Másik felhasználó",  // 28
    "Egy másik felhasználó saját mappája",  // 29
    "Alkalmazások",  // 30
    "Archívumok",  // 31
    "Hang",  // 32
    "Automatikus",  // 33
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 34
    "Mégse",  // 35
    "Vizsgálat megszakítása",  // 36
    "A vizsgálat nem nyitható meg",  // 37
    "A vizsgálat nem menthető",  // 38
    "Kiválasztás",  // 39
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 40
    "Mappa kiválasztása",  // 41
    "Ürítés",  // 42
    "Bezárás",  // 43
    "Kód/adat",  // 44
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 45
    "„%s” tömörítése…",  // 46
    "Másolás",  // 47
    "Útvonal másolása",  // 48
    "Nem sikerült írni a Kuka-bejegyzést",  // 49
    "Kemény hivatkozások számolása csak egyszer",  // 50
    "Létrehozva",  // 51
    "Sötét",  // 52
    "Del Megjelölés törlésre",  // 53
    "Del Eltávolítás a törlési listáról",  // 54
    "Törlés",  // 55
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 56
    "Törlési hiba",  // 57
    "Törlési lista",  // 58
    "Törlési lista – a legnagyobbak elöl",  // 59
    "Törlési lista: %s · %s",  // 60
    "Végleges törlés",  // 61
    "Törölve",  // 62
    "A törlés sikertelen",  // 63
    "Kijelölés megszüntetése",  // 64
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 65
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 66
    "Fejlesztő",  // 67
    "Felelősségkizárás",  // 68
    "Értesítés elvetése",  // 69
    "Dokumentumok",  // 70
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 71
    "&Kilépés",  // 72
    "Teljes rendszer (/)",  // 73
    "Várt, kihagyva",  // 74
    "Fájl",  // 75
    "Fájlok",  // 76
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 77
    "Mappa tömörítve",  // 78
    "Mappák",  // 79
    "Felszabadít: %s",  // 80
    "Elrejtés",  // 81
    "Saját mappa",  // 82
    "Képek",  // 83
    "Fájlkezelőben",  // 84
    "A legnagyobb almappába",  // 85
    "A legnagyobb almappába (Alt+↓)",  // 86
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 87
    "Kelvora",  // 88
    "Nyelv",  // 89
    "Világos",  // 90
    "Napló",  // 91
    "Napló (%s)",  // 92
    "Térkép",  // 93
    "Megjelölés törlésre",  // 94
    "Megjelölve",  // 95
    "A jelölés, a törlés, a tömörítés és a fájlkezelő ki van kapcsolva.",  // 96
    "Módosítva",  // 97
    "Csatolási pontok",  // 98
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 99
    "Áthelyezés a Kukába",  // 100
    "%s áthelyezve a Kukába — hely felszabadítva.",  // 101
    "Név",  // 102
    "A név nem érvényes UTF-8",  // 103
    "Következő",  // 104
    "Nincs hozzáférés",  // 105
    "Nincs hozzáférés – a méret ismeretlen",  // 106
    "Nincs találat",  // 107
    "Nincs találat az első %s elem között",  // 108
    "Nincs probléma.",  // 109
    "Nincs valódi probléma.",  // 110
    "Ehhez a helyhez nem érhető el Kuka",  // 111
    "Fájlból megnyitott vizsgálatnál nem érhető el: a fájljai talán nincsenek ezen a számítógépen.",  // 112
    "Itt nincs mit megjeleníteni.",  // 113
    "Megnyitás",  // 114
    "Megnyitja az ablakban a FILE fájlba mentett vizsgálatot (tömörítetlen, gzip vagy zstd).",  // 115
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 116
    "Megnyitás a fájlkezelőben",  // 117
    "Vizsgálat megnyitása",  // 118
    "Megnyitva innen: „%s”",  // 119
    "Megnyitva innen: „%s”, írta: %s",  // 120
    "Megnyitott vizsgálat",  // 121
    "„%s” megnyitása …",  // 122
    "Egyéb",  // 123
    "Más alkalmazások személyes adatai",  // 124
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 125
    "A tömörítés sikertelen",  // 126
    "Hozzáférés megtagadva",  // 127
    "Védett",  // 128
    "Védett rendszerhely",  // 129
    "Gyors választás",  // 130
    "Olvasási hiba (nincs hozzáférés)",  // 131
    "Olvasási hiba (kihagyott csatolás)",  // 132
    "Csak olvasható hely",  // 133
    "Eltávolítás a törlési listáról",  // 134
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 135
    "Újravizsgálás",  // 136
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 137
    "Vizsgálat mentése",  // 138
    "Vizsgálat",  // 139
    "Megvizsgálja a FOLDER mappát (alapértelmezés: az aktuális mappa), és az ncdu és a gdu JSON exportformátumában a FILE fájlba írja („-” a szabványos kimenethez), ablak nélkül.",  // 140
    "Megvizsgálja a FOLDER mappát az ablakban.",  // 141
    "A vizsgálat kész: %s fájl",  // 142
    "A vizsgálat elindult",  // 143
    "Vizsgálat… %s / %s processzormagon",  // 144
    "Keresés",  // 145
    "Beállítások",  // 146
    "Arány",  // 147
    "Megjelenítés",  // 148
    "Összes megjelenítése",  // 149
    "Napló megjelenítése",  // 150
    "Megjeleníti a verziót.",  // 151
    "Megjeleníti ezt a súgót.",  // 152
    "Méret",  // 153
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 154
    "Kis fájlok",  // 155
    "Maradás egy fájlrendszeren",  // 156
    "Rendszer",  // 157
    "Rendszerterületek (a root tulajdonában)",  // 158
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 159
    "Az archívumot nem sikerült létrehozni.",  // 160
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 161
    "A fájl tömörített adatai sérültek.",  // 162
    "A törlési lista üres.",  // 163
    "A fájl nem olvasható: %s",  // 164
    "A fájl előbb ér véget, mint a benne lévő vizsgálat.",  // 165
    "A fájl üres.",  // 166
    "A fájl nem JSON exportformátumú vizsgálat.",  // 167
    "A fájl formátumverziója nem támogatott.",  // 168
    "Az elemet nem sikerült áthelyezni",  // 169
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 170
    "A vizsgálat még nem tud az új archívumról",  // 171
    "Maga a vizsgált mappa",  // 172
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 173
    "A Kukában már túl sok ilyen nevű fájl van",  // 174
    "Téma",  // 175
    "Nagy mappáknál ez eltarthat egy ideig.",  // 176
    "Ez nem közönséges fájl.",  // 177
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 178
    "Fa",  // 179
    "Típus",  // 180
    "Gépeljen a kereséshez",  // 181
    "Egy szinttel feljebb",  // 182
    "Egy szinttel feljebb (Alt+↑)",  // 183
    "Videó",  // 184
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 185
    "Nagyítás",  // 186
    "„%s” nem exportálható ide: „%s”: %s",  // 187
    "újabb",  // 188
    "régebbi",  // 189
    "mp",  // 190
    "„%s” nem nyitható meg vizsgálatként.",  // 191
    "„%s” nem írható: %s",  // 192
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 193
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 194
    "📦 Mappa tömörítése (tar.gz)",  // 195
    "🗑 Megjelölés törlésre",  // 196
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
    "Un gruppo, non un singolo elemento",  // 21
    "Un nome del file è vuoto o contiene «/».",  // 22
    "Un numero del file è negativo o fuori intervallo.",  // 23
    "Un valore del file è troppo lungo.",  // 24
    "Informazioni su %s",  // 25
    "Età",  // 26
    "Una voce del file non è strutturata come richiede il formato di esportazione.",  // 27
    "Altro utente",  // 28
    "Cartella home di un altro utente",  // 29
    "Applicazioni",  // 30
    "Archivi",  // 31
    "Audio",  // 32
    "Automatico",  // 33
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 34
    "Annulla",  // 35
    "Annulla analisi",  // 36
    "Impossibile aprire l’analisi",  // 37
    "Impossibile salvare l’analisi",  // 38
    "Scegli",  // 39
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 40
    "Scegli cartella",  // 41
    "Svuota",  // 42
    "Chiudi",  // 43
    "Codice/Dati",  // 44
    "Colore: per tipo di file o per età (mappa di calore)",  // 45
    "Compressione di «%s»…",  // 46
    "Copia",  // 47
    "Copia percorso",  // 48
    "Impossibile scrivere le informazioni del cestino",  // 49
    "Conta i collegamenti fisici una sola volta",  // 50
    "Creato",  // 51
    "Scuro",  // 52
    "Canc Segna per l'eliminazione",  // 53
    "Canc Rimuovi dall'elenco di eliminazione",  // 54
    "Elimina",  // 55
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 56
    "Errore di eliminazione",  // 57
    "Elenco di eliminazione",  // 58
    "Elenco di eliminazione – prima i più grandi",  // 59
    "Elenco di eliminazione: %s · %s",  // 60
    "Elimina definitivamente",  // 61
    "Eliminato",  // 62
    "Eliminazione non riuscita",  // 63
    "Deseleziona",  // 64
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 65
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 66
    "Sviluppato da",  // 67
    "Esclusione di responsabilità",  // 68
    "Ignora avviso",  // 69
    "Documenti",  // 70
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 71
    "&Esci",  // 72
    "Intero sistema (/)",  // 73
    "Previsti, saltati",  // 74
    "File",  // 75
    "File",  // 76
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 77
    "Cartella compressa",  // 78
    "Cartelle",  // 79
    "Libera: %s",  // 80
    "Nascondi",  // 81
    "Cartella home",  // 82
    "Immagini",  // 83
    "Nel gestore di file",  // 84
    "Nella sottocartella più grande",  // 85
    "Nella sottocartella più grande (Alt+↓)",  // 86
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 87
    "Kelvora",  // 88
    "Lingua",  // 89
    "Chiaro",  // 90
    "Registro",  // 91
    "Registro (%s)",  // 92
    "Mappa",  // 93
    "Segna per l'eliminazione",  // 94
    "Segnato",  // 95
    "Selezione, eliminazione, compressione e gestore di file sono disattivati.",  // 96
    "Modificato",  // 97
    "Punti di mount",  // 98
    "Spostare nel cestino %s elemento/i · %s?",  // 99
    "Sposta nel cestino",  // 100
    "%s spostati nel cestino — spazio liberato.",  // 101
    "Nome",  // 102
    "Il nome non è UTF-8 valido",  // 103
    "Successivo",  // 104
    "Nessun accesso",  // 105
    "Nessun accesso – dimensione sconosciuta",  // 106
    "Nessun risultato",  // 107
    "Nessuna corrispondenza nei primi %s elementi",  // 108
    "Nessun problema.",  // 109
    "Nessun problema reale.",  // 110
    "Nessun cestino disponibile per questa posizione",  // 111
    "Non disponibile per un’analisi aperta da un file: i suoi file potrebbero non essere su questo computer.",  // 112
    "Niente da mostrare qui.",  // 113
    "Apri",  // 114
    "Apre nella finestra un’analisi salvata in FILE (semplice, gzip o zstd).",  // 115
    "Apri la cartella corrente nel gestore di file",  // 116
    "Apri nel gestore di file",  // 117
    "Apri analisi",  // 118
    "Aperto da «%s»",  // 119
    "Aperto da «%s», scritto da %s",  // 120
    "Analisi aperta",  // 121
    "Apertura di «%s» …",  // 122
    "Altro",  // 123
    "Dati privati di altre app",  // 124
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 125
    "Compressione non riuscita",  // 126
    "Permesso negato",  // 127
    "Protetto",  // 128
    "Posizione di sistema protetta",  // 129
    "Scelta rapida",  // 130
    "Errore di lettura (nessun accesso)",  // 131
    "Errore di lettura (mount saltato)",  // 132
    "Posizione di sola lettura",  // 133
    "Rimuovi dall'elenco di eliminazione",  // 134
    "Riapri l'ultima cartella analizzata",  // 135
    "Rianalizza",  // 136
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 137
    "Salva analisi",  // 138
    "Analisi",  // 139
    "Analizza FOLDER (predefinita: la cartella corrente) e lo scrive in FILE nel formato di esportazione JSON di ncdu e gdu («-» per lo standard output), senza finestra.",  // 140
    "Analizza FOLDER nella finestra.",  // 141
    "Analisi completata: %s file",  // 142
    "Analisi avviata",  // 143
    "Analisi in corso… su %s di %s core della CPU",  // 144
    "Cerca",  // 145
    "Impostazioni",  // 146
    "Quota",  // 147
    "Mostra",  // 148
    "Mostra tutto",  // 149
    "Mostra registro",  // 150
    "Mostra la versione.",  // 151
    "Mostra questo aiuto.",  // 152
    "Dimensione",  // 153
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 154
    "File piccoli",  // 155
    "Resta su un solo file system",  // 156
    "Sistema",  // 157
    "Aree di sistema (di proprietà di root)",  // 158
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 159
    "Impossibile creare l'archivio.",  // 160
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 161
    "I dati compressi del file sono danneggiati.",  // 162
    "L'elenco di eliminazione è vuoto.",  // 163
    "Impossibile leggere il file: %s",  // 164
    "Il file finisce prima dell’analisi che contiene.",  // 165
    "Il file è vuoto.",  // 166
    "Il file non è un’analisi nel formato di esportazione JSON.",  // 167
    "La versione del formato del file non è supportata.",  // 168
    "Impossibile spostare l'elemento",  // 169
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 170
    "L'analisi non conosce ancora il nuovo archivio",  // 171
    "La cartella analizzata stessa",  // 172
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 173
    "Il cestino contiene già troppi file con quel nome",  // 174
    "Tema",  // 175
    "Per cartelle grandi può richiedere un po' di tempo.",  // 176
    "Non è un file normale.",  // 177
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 178
    "Albero",  // 179
    "Tipo",  // 180
    "Digita per cercare",  // 181
    "Su di un livello",  // 182
    "Su di un livello (Alt+↑)",  // 183
    "Video",  // 184
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 185
    "Ingrandisci",  // 186
    "impossibile esportare «%s» in «%s»: %s",  // 187
    "più recente",  // 188
    "più vecchio",  // 189
    "s",  // 190
    "«%s» non può essere aperto come analisi.",  // 191
    "Impossibile scrivere «%s»: %s",  // 192
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 193
    "«%s» è protetto e non può essere spostato nel cestino.",  // 194
    "📦 Comprimi cartella (tar.gz)",  // 195
    "🗑 Segna per l'eliminazione",  // 196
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
    "単一の項目ではなくグループ",  // 21
    "ファイル内の名前が空か「/」を含んでいます。",  // 22
    "ファイル内の数値が負か範囲外です。",  // 23
    "ファイル内の値が長すぎます。",  // 24
    "%s について",  // 25
    "経過期間",  // 26
    "ファイル内の項目がエクスポート形式の求める構造になっていません。",  // 27
    "別のユーザー",  // 28
    "別のユーザーのホームフォルダー",  // 29
    "アプリケーション",  // 30
    "アーカイブ",  // 31
    "オーディオ",  // 32
    "自動",  // 33
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 34
    "キャンセル",  // 35
    "スキャンを中止",  // 36
    "スキャンを開けません",  // 37
    "スキャンを保存できません",  // 38
    "選択",  // 39
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 40
    "フォルダーを選択",  // 41
    "クリア",  // 42
    "閉じる",  // 43
    "コード/データ",  // 44
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 45
    "「%s」を圧縮しています…",  // 46
    "コピー",  // 47
    "パスをコピー",  // 48
    "ゴミ箱の情報を書き込めませんでした",  // 49
    "ハードリンクは 1 回だけ数える",  // 50
    "作成日時",  // 51
    "ダーク",  // 52
    "Del 削除対象に追加",  // 53
    "Del 削除リストから外す",  // 54
    "削除",  // 55
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 56
    "削除エラー",  // 57
    "削除リスト",  // 58
    "削除リスト – 大きい順",  // 59
    "削除リスト: %s · %s",  // 60
    "完全に削除",  // 61
    "削除済み",  // 62
    "削除に失敗しました",  // 63
    "選択を解除",  // 64
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 65
    "検出された不要データ – 通常は安全に削除できます",  // 66
    "開発",  // 67
    "免責事項",  // 68
    "通知を閉じる",  // 69
    "ドキュメント",  // 70
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 71
    "終了(&X)",  // 72
    "システム全体 (/)",  // 73
    "想定内、スキップ",  // 74
    "ファイル",  // 75
    "ファイル数",  // 76
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 77
    "フォルダーを圧縮しました",  // 78
    "フォルダー",  // 79
    "解放される容量: %s",  // 80
    "隠す",  // 81
    "ホームフォルダー",  // 82
    "画像",  // 83
    "フォルダーを開く",  // 84
    "最大のサブフォルダーへ",  // 85
    "最大のサブフォルダーへ (Alt+↓)",  // 86
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 87
    "Kelvora",  // 88
    "言語",  // 89
    "ライト",  // 90
    "ログ",  // 91
    "ログ (%s)",  // 92
    "マップ",  // 93
    "削除対象に追加",  // 94
    "追加済み",  // 95
    "削除リストへの追加、削除、圧縮、ファイルマネージャーは使えません。",  // 96
    "更新日時",  // 97
    "マウントポイント",  // 98
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 99
    "ゴミ箱に移動",  // 100
    "%s をゴミ箱に移動しました — 空き容量が増えました。",  // 101
    "名前",  // 102
    "名前が有効な UTF-8 ではありません",  // 103
    "次へ",  // 104
    "アクセス権なし",  // 105
    "アクセス権なし – サイズ不明",  // 106
    "一致なし",  // 107
    "最初の %s 項目に一致なし",  // 108
    "問題はありません。",  // 109
    "実際の問題はありません。",  // 110
    "この場所で使えるゴミ箱がありません",  // 111
    "ファイルから開いたスキャンでは使えません。そのファイルはこのコンピューターにないかもしれません。",  // 112
    "ここに表示するものはありません。",  // 113
    "開く",  // 114
    "FILE に保存したスキャン（無圧縮、gzip、zstd）をウィンドウで開きます。",  // 115
    "現在のフォルダーをファイルマネージャーで開く",  // 116
    "ファイルマネージャーで開く",  // 117
    "スキャンを開く",  // 118
    "「%s」から開きました",  // 119
    "「%s」から開きました（作成: %s）",  // 120
    "開いたスキャン",  // 121
    "「%s」を開いています …",  // 122
    "その他",  // 123
    "他のアプリの非公開データ",  // 124
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 125
    "圧縮に失敗しました",  // 126
    "アクセスが拒否されました",  // 127
    "保護",  // 128
    "保護されたシステムの場所",  // 129
    "クイック選択",  // 130
    "読み取りエラー (アクセス権なし)",  // 131
    "読み取りエラー (マウントをスキップ)",  // 132
    "読み取り専用の場所",  // 133
    "削除リストから外す",  // 134
    "前回スキャンしたフォルダーを再度開く",  // 135
    "再スキャン",  // 136
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 137
    "スキャンを保存",  // 138
    "スキャン",  // 139
    "FOLDER（既定: 現在のフォルダー）をスキャンし、ncdu と gdu の JSON エクスポート形式で FILE に書き込みます（「-」は標準出力）。ウィンドウは開きません。",  // 140
    "ウィンドウで FOLDER をスキャンします。",  // 141
    "スキャン完了: %s 個のファイル",  // 142
    "スキャンを開始しました",  // 143
    "スキャン中… %s / %s 個の CPU コアを使用",  // 144
    "検索",  // 145
    "設定",  // 146
    "割合",  // 147
    "表示",  // 148
    "すべて表示",  // 149
    "ログを表示",  // 150
    "バージョンを表示します。",  // 151
    "このヘルプを表示します。",  // 152
    "サイズ",  // 153
    "サイズはディスク上で実際に占有している容量です。",  // 154
    "小さなファイル",  // 155
    "1 つのファイルシステム内に留める",  // 156
    "システム",  // 157
    "システム領域 (root 所有)",  // 158
    "このサンドボックスではシステムフォルダーは表示されません。",  // 159
    "アーカイブを作成できませんでした。",  // 160
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 161
    "ファイル内の圧縮データが壊れています。",  // 162
    "削除リストは空です。",  // 163
    "ファイルを読み込めませんでした: %s",  // 164
    "ファイルが中のスキャンより先に終わっています。",  // 165
    "ファイルが空です。",  // 166
    "このファイルは JSON エクスポート形式のスキャンではありません。",  // 167
    "このファイルの形式バージョンには対応していません。",  // 168
    "項目を移動できませんでした",  // 169
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 170
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 171
    "スキャンしたフォルダー自体",  // 172
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 173
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 174
    "テーマ",  // 175
    "大きなフォルダーでは時間がかかる場合があります。",  // 176
    "通常のファイルではありません。",  // 177
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 178
    "ツリー",  // 179
    "種類",  // 180
    "入力して検索",  // 181
    "1 つ上の階層へ",  // 182
    "1 つ上の階層へ (Alt+↑)",  // 183
    "ビデオ",  // 184
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 185
    "ズームイン",  // 186
    "「%s」を「%s」にエクスポートできません: %s",  // 187
    "新しい",  // 188
    "古い",  // 189
    "秒",  // 190
    "「%s」をスキャンとして開けません。",  // 191
    "「%s」を書き込めませんでした: %s",  // 192
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 193
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 194
    "📦 フォルダーを圧縮 (tar.gz)",  // 195
    "🗑 削除対象に追加",  // 196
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
    "단일 항목이 아닌 그룹",  // 21
    "파일의 이름이 비어 있거나 “/”를 포함합니다.",  // 22
    "파일의 숫자가 음수이거나 범위를 벗어났습니다.",  // 23
    "파일의 값이 너무 깁니다.",  // 24
    "%s 정보",  // 25
    "기간",  // 26
    "파일의 항목이 내보내기 형식이 요구하는 구조가 아닙니다.",  // 27
    "다른 사용자",  // 28
    "다른 사용자의 홈 폴더",  // 29
    "응용 프로그램",  // 30
    "압축 파일",  // 31
    "오디오",  // 32
    "자동",  // 33
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 34
    "취소",  // 35
    "검사 취소",  // 36
    "검사를 열 수 없음",  // 37
    "검사를 저장할 수 없음",  // 38
    "선택",  // 39
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 40
    "폴더 선택",  // 41
    "비우기",  // 42
    "닫기",  // 43
    "코드/데이터",  // 44
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 45
    "“%s” 압축 중…",  // 46
    "복사",  // 47
    "경로 복사",  // 48
    "휴지통 기록을 쓸 수 없습니다",  // 49
    "하드 링크는 한 번만 세기",  // 50
    "만든 날짜",  // 51
    "어둡게",  // 52
    "Del 삭제 대상으로 표시",  // 53
    "Del 삭제 목록에서 제거",  // 54
    "삭제",  // 55
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 56
    "삭제 오류",  // 57
    "삭제 목록",  // 58
    "삭제 목록 – 큰 항목부터",  // 59
    "삭제 목록: %s · %s",  // 60
    "영구 삭제",  // 61
    "삭제됨",  // 62
    "삭제 실패",  // 63
    "선택 해제",  // 64
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 65
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 66
    "개발",  // 67
    "면책 조항",  // 68
    "알림 닫기",  // 69
    "문서",  // 70
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 71
    "끝내기(&X)",  // 72
    "전체 시스템 (/)",  // 73
    "예상됨, 건너뜀",  // 74
    "파일",  // 75
    "파일 수",  // 76
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 77
    "폴더 압축됨",  // 78
    "폴더",  // 79
    "확보되는 공간: %s",  // 80
    "숨기기",  // 81
    "홈 폴더",  // 82
    "이미지",  // 83
    "파일 관리자에서 보기",  // 84
    "가장 큰 하위 폴더로",  // 85
    "가장 큰 하위 폴더로 (Alt+↓)",  // 86
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 87
    "Kelvora",  // 88
    "언어",  // 89
    "밝게",  // 90
    "로그",  // 91
    "로그 (%s)",  // 92
    "맵",  // 93
    "삭제 대상으로 표시",  // 94
    "표시됨",  // 95
    "표시, 삭제, 압축, 파일 관리자를 사용할 수 없습니다.",  // 96
    "수정한 날짜",  // 97
    "마운트 지점",  // 98
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 99
    "휴지통으로 이동",  // 100
    "%s을(를) 휴지통으로 옮겼습니다 — 공간이 확보되었습니다.",  // 101
    "이름",  // 102
    "이름이 올바른 UTF-8이 아님",  // 103
    "다음",  // 104
    "접근 권한 없음",  // 105
    "접근 권한 없음 – 크기 알 수 없음",  // 106
    "일치 항목 없음",  // 107
    "처음 %s개 항목에 일치 항목 없음",  // 108
    "문제가 없습니다.",  // 109
    "실제 문제는 없습니다.",  // 110
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 111
    "파일에서 연 검사에서는 사용할 수 없습니다. 해당 파일이 이 컴퓨터에 없을 수 있습니다.",  // 112
    "여기에 표시할 항목이 없습니다.",  // 113
    "열기",  // 114
    "FILE에 저장된 검사(비압축, gzip 또는 zstd)를 창에서 엽니다.",  // 115
    "현재 폴더를 파일 관리자에서 열기",  // 116
    "파일 관리자에서 열기",  // 117
    "검사 열기",  // 118
    "“%s”에서 열림",  // 119
    "“%s”에서 열림, 작성: %s",  // 120
    "열린 검사",  // 121
    "“%s” 여는 중 …",  // 122
    "기타",  // 123
    "다른 앱의 개인 데이터",  // 124
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 125
    "압축 실패",  // 126
    "권한이 거부되었습니다",  // 127
    "보호됨",  // 128
    "보호된 시스템 위치",  // 129
    "빠른 선택",  // 130
    "읽기 오류 (접근 권한 없음)",  // 131
    "읽기 오류 (마운트 건너뜀)",  // 132
    "읽기 전용 위치",  // 133
    "삭제 목록에서 제거",  // 134
    "마지막으로 검사한 폴더 다시 열기",  // 135
    "다시 검사",  // 136
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 137
    "검사 저장",  // 138
    "검사",  // 139
    "FOLDER(기본값: 현재 폴더)를 검사하여 ncdu와 gdu의 JSON 내보내기 형식으로 FILE에 씁니다(“-”는 표준 출력). 창은 열지 않습니다.",  // 140
    "창에서 FOLDER를 검사합니다.",  // 141
    "검사 완료: 파일 %s개",  // 142
    "검사 시작됨",  // 143
    "검사 중… CPU 코어 %s/%s개 사용",  // 144
    "검색",  // 145
    "설정",  // 146
    "비율",  // 147
    "보기",  // 148
    "모두 보기",  // 149
    "로그 보기",  // 150
    "버전을 표시합니다.",  // 151
    "이 도움말을 표시합니다.",  // 152
    "크기",  // 153
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 154
    "작은 파일",  // 155
    "한 파일 시스템 안에서만 검사",  // 156
    "시스템",  // 157
    "시스템 영역 (root 소유)",  // 158
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 159
    "압축 파일을 만들 수 없습니다.",  // 160
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 161
    "파일의 압축 데이터가 손상되었습니다.",  // 162
    "삭제 목록이 비어 있습니다.",  // 163
    "파일을 읽을 수 없습니다: %s",  // 164
    "파일이 그 안의 검사보다 먼저 끝납니다.",  // 165
    "파일이 비어 있습니다.",  // 166
    "이 파일은 JSON 내보내기 형식의 검사가 아닙니다.",  // 167
    "파일의 형식 버전은 지원되지 않습니다.",  // 168
    "항목을 옮길 수 없습니다",  // 169
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 170
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 171
    "검사한 폴더 자체",  // 172
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 173
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 174
    "테마",  // 175
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 176
    "일반 파일이 아닙니다.",  // 177
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 178
    "트리",  // 179
    "형식",  // 180
    "입력하여 검색",  // 181
    "한 단계 위로",  // 182
    "한 단계 위로 (Alt+↑)",  // 183
    "비디오",  // 184
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 185
    "확대",  // 186
    "“%s”을(를) “%s”(으)로 내보낼 수 없습니다: %s",  // 187
    "최근",  // 188
    "오래됨",  // 189
    "초",  // 190
    "“%s”을(를) 검사로 열 수 없습니다.",  // 191
    "“%s”을(를) 쓸 수 없습니다: %s",  // 192
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 193
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 194
    "📦 폴더 압축 (tar.gz)",  // 195
    "🗑 삭제 대상으로 표시",  // 196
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
    "Een groep, geen afzonderlijk item",  // 21
    "Een naam in het bestand is leeg of bevat ‘/’.",  // 22
    "Een getal in het bestand is negatief of buiten bereik.",  // 23
    "Een waarde in het bestand is te lang.",  // 24
    "Over %s",  // 25
    "Leeftijd",  // 26
    "Een item in het bestand is niet opgebouwd zoals de exportindeling vereist.",  // 27
    "Andere gebruiker",  // 28
    "Persoonlijke map van een andere gebruiker",  // 29
    "Toepassingen",  // 30
    "Archieven",  // 31
    "Geluid",  // 32
    "Automatisch",  // 33
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 34
    "Annuleren",  // 35
    "Scan annuleren",  // 36
    "Scan kan niet worden geopend",  // 37
    "Scan kan niet worden opgeslagen",  // 38
    "Kiezen",  // 39
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 40
    "Map kiezen",  // 41
    "Wissen",  // 42
    "Sluiten",  // 43
    "Code/gegevens",  // 44
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 45
    "‘%s’ wordt gecomprimeerd …",  // 46
    "Kopiëren",  // 47
    "Pad kopiëren",  // 48
    "Kon de prullenbakgegevens niet schrijven",  // 49
    "Harde koppelingen slechts één keer tellen",  // 50
    "Aangemaakt",  // 51
    "Donker",  // 52
    "Del Markeren voor verwijdering",  // 53
    "Del Van de verwijderlijst halen",  // 54
    "Verwijderen",  // 55
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 56
    "Fout bij verwijderen",  // 57
    "Verwijderlijst",  // 58
    "Verwijderlijst – grootste eerst",  // 59
    "Verwijderlijst: %s · %s",  // 60
    "Definitief verwijderen",  // 61
    "Verwijderd",  // 62
    "Verwijderen mislukt",  // 63
    "Deselecteren",  // 64
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 65
    "Overbodige bestanden – meestal veilig te verwijderen",  // 66
    "Ontwikkeld door",  // 67
    "Disclaimer",  // 68
    "Melding sluiten",  // 69
    "Documenten",  // 70
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 71
    "&Afsluiten",  // 72
    "Hele systeem (/)",  // 73
    "Verwacht, overgeslagen",  // 74
    "Bestand",  // 75
    "Bestanden",  // 76
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 77
    "Map gecomprimeerd",  // 78
    "Mappen",  // 79
    "Maakt vrij: %s",  // 80
    "Verbergen",  // 81
    "Persoonlijke map",  // 82
    "Afbeeldingen",  // 83
    "Tonen in map",  // 84
    "Naar de grootste submap",  // 85
    "Naar de grootste submap (Alt+↓)",  // 86
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 87
    "Kelvora",  // 88
    "Taal",  // 89
    "Licht",  // 90
    "Logboek",  // 91
    "Logboek (%s)",  // 92
    "Kaart",  // 93
    "Markeren voor verwijdering",  // 94
    "Gemarkeerd",  // 95
    "Markeren, verwijderen, comprimeren en de bestandsbeheerder staan uit.",  // 96
    "Gewijzigd",  // 97
    "Koppelpunten",  // 98
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 99
    "Naar prullenbak verplaatsen",  // 100
    "%s naar de prullenbak verplaatst — ruimte vrijgemaakt.",  // 101
    "Naam",  // 102
    "Naam is geen geldige UTF-8",  // 103
    "Volgende",  // 104
    "Geen toegang",  // 105
    "Geen toegang – grootte onbekend",  // 106
    "Geen resultaten",  // 107
    "Geen resultaten in de eerste %s items",  // 108
    "Geen problemen.",  // 109
    "Geen echte problemen.",  // 110
    "Voor deze locatie is geen prullenbak beschikbaar",  // 111
    "Niet beschikbaar voor een scan die uit een bestand is geopend: de bestanden staan misschien niet op deze computer.",  // 112
    "Hier is niets te tonen.",  // 113
    "Openen",  // 114
    "Opent een in FILE opgeslagen scan (ongecomprimeerd, gzip of zstd) in het venster.",  // 115
    "Huidige map openen in bestandsbeheerder",  // 116
    "Openen in bestandsbeheerder",  // 117
    "Scan openen",  // 118
    "Geopend uit ‘%s’",  // 119
    "Geopend uit ‘%s’, geschreven door %s",  // 120
    "Geopende scan",  // 121
    "‘%s’ wordt geopend …",  // 122
    "Overig",  // 123
    "Privégegevens van andere apps",  // 124
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 125
    "Comprimeren mislukt",  // 126
    "Toegang geweigerd",  // 127
    "Beschermd",  // 128
    "Beschermde systeemlocatie",  // 129
    "Snelkeuze",  // 130
    "Leesfout (geen toegang)",  // 131
    "Leesfout (koppeling overgeslagen)",  // 132
    "Alleen-lezenlocatie",  // 133
    "Van de verwijderlijst halen",  // 134
    "De laatst gescande map opnieuw openen",  // 135
    "Opnieuw scannen",  // 136
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 137
    "Scan opslaan",  // 138
    "Scannen",  // 139
    "Scant FOLDER (standaard: de huidige map) en schrijft die naar FILE in de JSON-exportindeling van ncdu en gdu (‘-’ voor standaarduitvoer), zonder venster.",  // 140
    "Scant FOLDER in het venster.",  // 141
    "Scan voltooid: %s bestanden",  // 142
    "Scan gestart",  // 143
    "Bezig met scannen … op %s van %s CPU-kernen",  // 144
    "Zoeken",  // 145
    "Instellingen",  // 146
    "Aandeel",  // 147
    "Tonen",  // 148
    "Alles tonen",  // 149
    "Logboek tonen",  // 150
    "Toont de versie.",  // 151
    "Toont deze hulp.",  // 152
    "Grootte",  // 153
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 154
    "Kleine bestanden",  // 155
    "Op één bestandssysteem blijven",  // 156
    "Systeem",  // 157
    "Systeemgebieden (eigendom van root)",  // 158
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 159
    "Het archief kon niet worden aangemaakt.",  // 160
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 161
    "De gecomprimeerde gegevens in het bestand zijn beschadigd.",  // 162
    "De verwijderlijst is leeg.",  // 163
    "Het bestand kon niet worden gelezen: %s",  // 164
    "Het bestand houdt op voordat de scan erin klaar is.",  // 165
    "Het bestand is leeg.",  // 166
    "Het bestand is geen scan in de JSON-exportindeling.",  // 167
    "De indelingsversie van het bestand wordt niet ondersteund.",  // 168
    "Het item kon niet worden verplaatst",  // 169
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 170
    "De scan weet nog niets van het nieuwe archief",  // 171
    "De gescande map zelf",  // 172
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 173
    "De prullenbak bevat al te veel bestanden met die naam",  // 174
    "Thema",  // 175
    "Bij grote mappen kan dit even duren.",  // 176
    "Dit is geen gewoon bestand.",  // 177
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 178
    "Boom",  // 179
    "Soort",  // 180
    "Typ om te zoeken",  // 181
    "Eén niveau omhoog",  // 182
    "Eén niveau omhoog (Alt+↑)",  // 183
    "Video",  // 184
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 185
    "Inzoomen",  // 186
    "kan ‘%s’ niet exporteren naar ‘%s’: %s",  // 187
    "nieuwer",  // 188
    "ouder",  // 189
    "s",  // 190
    "‘%s’ kan niet als scan worden geopend.",  // 191
    "‘%s’ kon niet worden geschreven: %s",  // 192
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 193
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 194
    "📦 Map comprimeren (tar.gz)",  // 195
    "🗑 Markeren voor verwijdering",  // 196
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
    "Grupa, nie pojedynczy element",  // 21
    "Nazwa w pliku jest pusta lub zawiera „/”.",  // 22
    "Liczba w pliku jest ujemna lub poza zakresem.",  // 23
    "Wartość w pliku jest za długa.",  // 24
    "O programie %s",  // 25
    "Wiek",  // 26
    "Wpis w pliku nie ma układu wymaganego przez format eksportu.",  // 27
    "Inny użytkownik",  // 28
    "Katalog domowy innego użytkownika",  // 29
    "Programy",  // 30
    "Archiwa",  // 31
    "Dźwięk",  // 32
    "Automatycznie",  // 33
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 34
    "Anuluj",  // 35
    "Anuluj skanowanie",  // 36
    "Nie można otworzyć skanowania",  // 37
    "Nie można zapisać skanowania",  // 38
    "Wybierz",  // 39
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 40
    "Wybierz katalog",  // 41
    "Wyczyść",  // 42
    "Zamknij",  // 43
    "Kod/dane",  // 44
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 45
    "Kompresowanie „%s”…",  // 46
    "Kopiuj",  // 47
    "Kopiuj ścieżkę",  // 48
    "Nie udało się zapisać informacji kosza",  // 49
    "Licz dowiązania twarde tylko raz",  // 50
    "Utworzono",  // 51
    "Ciemny",  // 52
    "Del Oznacz do usunięcia",  // 53
    "Del Usuń z listy do usunięcia",  // 54
    "Usuń",  // 55
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 56
    "Błąd usuwania",  // 57
    "Lista do usunięcia",  // 58
    "Lista do usunięcia – od największych",  // 59
    "Lista do usunięcia: %s · %s",  // 60
    "Usuń trwale",  // 61
    "Usunięto",  // 62
    "Usuwanie się nie powiodło",  // 63
    "Odznacz",  // 64
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 65
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 66
    "Opracowane przez",  // 67
    "Zastrzeżenie",  // 68
    "Odrzuć powiadomienie",  // 69
    "Dokumenty",  // 70
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 71
    "&Zakończ",  // 72
    "Cały system (/)",  // 73
    "Oczekiwane, pominięte",  // 74
    "Plik",  // 75
    "Pliki",  // 76
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 77
    "Skompresowano katalog",  // 78
    "Katalogi",  // 79
    "Zwolni: %s",  // 80
    "Ukryj",  // 81
    "Katalog domowy",  // 82
    "Obrazy",  // 83
    "Pokaż w katalogu",  // 84
    "Do największego podkatalogu",  // 85
    "Do największego podkatalogu (Alt+↓)",  // 86
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 87
    "Kelvora",  // 88
    "Język",  // 89
    "Jasny",  // 90
    "Dziennik",  // 91
    "Dziennik (%s)",  // 92
    "Mapa",  // 93
    "Oznacz do usunięcia",  // 94
    "Oznaczone",  // 95
    "Zaznaczanie, usuwanie, kompresja i menedżer plików są wyłączone.",  // 96
    "Zmieniono",  // 97
    "Punkty montowania",  // 98
    "Przenieść do kosza elementy: %s · %s?",  // 99
    "Przenieś do kosza",  // 100
    "Przeniesiono do kosza %s — zwolniono miejsce.",  // 101
    "Nazwa",  // 102
    "Nazwa nie jest poprawnym UTF-8",  // 103
    "Następny",  // 104
    "Brak dostępu",  // 105
    "Brak dostępu – rozmiar nieznany",  // 106
    "Brak wyników",  // 107
    "Brak wyników wśród pierwszych %s elementów",  // 108
    "Brak problemów.",  // 109
    "Brak rzeczywistych problemów.",  // 110
    "Dla tego położenia nie jest dostępny żaden kosz",  // 111
    "Niedostępne dla skanowania otwartego z pliku: jego pliki mogą nie znajdować się na tym komputerze.",  // 112
    "Nic tu nie ma do wyświetlenia.",  // 113
    "Otwórz",  // 114
    "Otwiera w oknie skanowanie zapisane w FILE (zwykłe, gzip lub zstd).",  // 115
    "Otwórz bieżący katalog w menedżerze plików",  // 116
    "Otwórz w menedżerze plików",  // 117
    "Otwórz skanowanie",  // 118
    "Otwarto z „%s”",  // 119
    "Otwarto z „%s”, zapisane przez %s",  // 120
    "Otwarte skanowanie",  // 121
    "Otwieranie „%s” …",  // 122
    "Inne",  // 123
    "Prywatne dane innych programów",  // 124
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 125
    "Kompresowanie się nie powiodło",  // 126
    "Odmowa dostępu",  // 127
    "Chronione",  // 128
    "Chronione położenie systemowe",  // 129
    "Szybki wybór",  // 130
    "Błąd odczytu (brak dostępu)",  // 131
    "Błąd odczytu (pominięte montowanie)",  // 132
    "Położenie tylko do odczytu",  // 133
    "Usuń z listy do usunięcia",  // 134
    "Otwórz ponownie ostatnio skanowany katalog",  // 135
    "Skanuj ponownie",  // 136
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 137
    "Zapisz skanowanie",  // 138
    "Skanowanie",  // 139
    "Skanuje FOLDER (domyślnie: bieżący katalog) i zapisuje go do FILE w formacie eksportu JSON programów ncdu i gdu („-” dla standardowego wyjścia), bez okna.",  // 140
    "Skanuje FOLDER w oknie.",  // 141
    "Ukończono skanowanie. Pliki: %s",  // 142
    "Rozpoczęto skanowanie",  // 143
    "Skanowanie… na %s z %s rdzeni procesora",  // 144
    "Wyszukiwanie",  // 145
    "Ustawienia",  // 146
    "Udział",  // 147
    "Pokaż",  // 148
    "Pokaż wszystko",  // 149
    "Pokaż dziennik",  // 150
    "Wyświetla wersję.",  // 151
    "Wyświetla tę pomoc.",  // 152
    "Rozmiar",  // 153
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 154
    "Małe pliki",  // 155
    "Pozostań w jednym systemie plików",  // 156
    "System",  // 157
    "Obszary systemowe (należące do roota)",  // 158
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 159
    "Nie udało się utworzyć archiwum.",  // 160
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 161
    "Skompresowane dane w pliku są uszkodzone.",  // 162
    "Lista do usunięcia jest pusta.",  // 163
    "Nie można odczytać pliku: %s",  // 164
    "Plik kończy się przed końcem zawartego w nim skanowania.",  // 165
    "Plik jest pusty.",  // 166
    "Plik nie jest skanowaniem w formacie eksportu JSON.",  // 167
    "Wersja formatu pliku nie jest obsługiwana.",  // 168
    "Nie udało się przenieść elementu",  // 169
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 170
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 171
    "Sam skanowany katalog",  // 172
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 173
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 174
    "Motyw",  // 175
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 176
    "To nie jest zwykły plik.",  // 177
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 178
    "Drzewo",  // 179
    "Typ",  // 180
    "Wpisz, aby wyszukać",  // 181
    "W górę o poziom",  // 182
    "W górę o poziom (Alt+↑)",  // 183
    "Wideo",  // 184
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 185
    "Powiększ",  // 186
    "nie można wyeksportować „%s” do „%s”: %s",  // 187
    "nowsze",  // 188
    "starsze",  // 189
    "s",  // 190
    "„%s” nie daje się otworzyć jako skanowanie.",  // 191
    "Nie można zapisać „%s”: %s",  // 192
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 193
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 194
    "📦 Kompresuj katalog (tar.gz)",  // 195
    "🗑 Oznacz do usunięcia",  // 196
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
    "Um grupo, não um único item",  // 21
    "Um nome do ficheiro está vazio ou contém «/».",  // 22
    "Um número do ficheiro é negativo ou está fora do intervalo.",  // 23
    "Um valor do ficheiro é demasiado longo.",  // 24
    "Acerca do %s",  // 25
    "Idade",  // 26
    "Uma entrada do ficheiro não tem a estrutura que o formato de exportação exige.",  // 27
    "Outro utilizador",  // 28
    "Pasta pessoal de outro utilizador",  // 29
    "Aplicações",  // 30
    "Arquivos",  // 31
    "Áudio",  // 32
    "Automático",  // 33
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 34
    "Cancelar",  // 35
    "Cancelar análise",  // 36
    "Não é possível abrir a análise",  // 37
    "Não é possível guardar a análise",  // 38
    "Escolher",  // 39
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 40
    "Escolher pasta",  // 41
    "Limpar",  // 42
    "Fechar",  // 43
    "Código/Dados",  // 44
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 45
    "A comprimir «%s»…",  // 46
    "Copiar",  // 47
    "Copiar caminho",  // 48
    "Não foi possível escrever o registo do lixo",  // 49
    "Contar ligações físicas só uma vez",  // 50
    "Criado",  // 51
    "Escuro",  // 52
    "Del Marcar para eliminar",  // 53
    "Del Remover da lista de eliminação",  // 54
    "Eliminar",  // 55
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 56
    "Erro ao eliminar",  // 57
    "Lista de eliminação",  // 58
    "Lista de eliminação – maiores primeiro",  // 59
    "Lista de eliminação: %s · %s",  // 60
    "Eliminar permanentemente",  // 61
    "Eliminado",  // 62
    "Falha ao eliminar",  // 63
    "Desmarcar seleção",  // 64
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 65
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 66
    "Desenvolvido por",  // 67
    "Aviso legal",  // 68
    "Dispensar aviso",  // 69
    "Documentos",  // 70
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 71
    "&Sair",  // 72
    "Sistema inteiro (/)",  // 73
    "Esperados, ignorados",  // 74
    "Ficheiro",  // 75
    "Ficheiros",  // 76
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 77
    "Pasta comprimida",  // 78
    "Pastas",  // 79
    "Liberta: %s",  // 80
    "Ocultar",  // 81
    "Pasta pessoal",  // 82
    "Imagens",  // 83
    "Mostrar na pasta",  // 84
    "Para a maior subpasta",  // 85
    "Para a maior subpasta (Alt+↓)",  // 86
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 87
    "Kelvora",  // 88
    "Idioma",  // 89
    "Claro",  // 90
    "Registo",  // 91
    "Registo (%s)",  // 92
    "Mapa",  // 93
    "Marcar para eliminar",  // 94
    "Marcado",  // 95
    "Marcar, eliminar, comprimir e o gestor de ficheiros estão desativados.",  // 96
    "Modificado",  // 97
    "Pontos de montagem",  // 98
    "Mover %s item(ns) · %s para o lixo?",  // 99
    "Mover para o lixo",  // 100
    "%s movidos para o lixo — espaço libertado.",  // 101
    "Nome",  // 102
    "O nome não é UTF-8 válido",  // 103
    "Seguinte",  // 104
    "Sem acesso",  // 105
    "Sem acesso – tamanho desconhecido",  // 106
    "Sem correspondências",  // 107
    "Sem resultados nos primeiros %s itens",  // 108
    "Sem problemas.",  // 109
    "Sem problemas reais.",  // 110
    "Não há nenhum lixo disponível para esta localização",  // 111
    "Indisponível para uma análise aberta a partir de um ficheiro: os seus ficheiros podem não estar neste computador.",  // 112
    "Nada para mostrar aqui.",  // 113
    "Abrir",  // 114
    "Abre na janela uma análise guardada em FILE (simples, gzip ou zstd).",  // 115
    "Abrir a pasta atual no gestor de ficheiros",  // 116
    "Abrir no gestor de ficheiros",  // 117
    "Abrir análise",  // 118
    "Aberto a partir de «%s»",  // 119
    "Aberto a partir de «%s», escrito por %s",  // 120
    "Análise aberta",  // 121
    "A abrir «%s» …",  // 122
    "Outros",  // 123
    "Dados privados de outras aplicações",  // 124
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 125
    "Falha ao comprimir",  // 126
    "Permissão negada",  // 127
    "Protegido",  // 128
    "Localização protegida do sistema",  // 129
    "Escolha rápida",  // 130
    "Erro de leitura (sem acesso)",  // 131
    "Erro de leitura (montagem ignorada)",  // 132
    "Localização só de leitura",  // 133
    "Remover da lista de eliminação",  // 134
    "Reabrir a última pasta analisada",  // 135
    "Voltar a analisar",  // 136
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 137
    "Guardar análise",  // 138
    "Análise",  // 139
    "Analisa FOLDER (predefinição: a pasta atual) e escreve-a em FILE no formato de exportação JSON do ncdu e do gdu («-» para a saída padrão), sem janela.",  // 140
    "Analisa FOLDER na janela.",  // 141
    "Análise concluída: %s ficheiros",  // 142
    "Análise iniciada",  // 143
    "A analisar… em %s de %s núcleos de CPU",  // 144
    "Procurar",  // 145
    "Definições",  // 146
    "Quota",  // 147
    "Mostrar",  // 148
    "Mostrar tudo",  // 149
    "Mostrar registo",  // 150
    "Mostra a versão.",  // 151
    "Mostra esta ajuda.",  // 152
    "Tamanho",  // 153
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 154
    "Ficheiros pequenos",  // 155
    "Ficar num só sistema de ficheiros",  // 156
    "Sistema",  // 157
    "Áreas do sistema (pertencentes a root)",  // 158
    "As pastas do sistema não são visíveis nesta sandbox.",  // 159
    "Não foi possível criar o arquivo.",  // 160
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 161
    "Os dados comprimidos do ficheiro estão danificados.",  // 162
    "A lista de eliminação está vazia.",  // 163
    "Não foi possível ler o ficheiro: %s",  // 164
    "O ficheiro termina antes da análise que contém.",  // 165
    "O ficheiro está vazio.",  // 166
    "O ficheiro não é uma análise no formato de exportação JSON.",  // 167
    "A versão do formato do ficheiro não é suportada.",  // 168
    "Não foi possível mover o item",  // 169
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 170
    "A análise ainda não conhece o novo arquivo",  // 171
    "A própria pasta analisada",  // 172
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 173
    "O lixo já contém demasiados ficheiros com esse nome",  // 174
    "Tema",  // 175
    "Isto pode demorar algum tempo em pastas grandes.",  // 176
    "Não é um ficheiro normal.",  // 177
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 178
    "Árvore",  // 179
    "Tipo",  // 180
    "Escreva para procurar",  // 181
    "Subir um nível",  // 182
    "Subir um nível (Alt+↑)",  // 183
    "Vídeo",  // 184
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 185
    "Ampliar",  // 186
    "não é possível exportar «%s» para «%s»: %s",  // 187
    "mais recente",  // 188
    "mais antigo",  // 189
    "s",  // 190
    "«%s» não pode ser aberto como análise.",  // 191
    "Não foi possível escrever «%s»: %s",  // 192
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 193
    "«%s» está protegido e não pode ser movido para o lixo.",  // 194
    "📦 Comprimir pasta (tar.gz)",  // 195
    "🗑 Marcar para eliminar",  // 196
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
    "Un grup, nu un singur element",  // 21
    "Un nume din fișier este gol sau conține „/”.",  // 22
    "Un număr din fișier este negativ sau în afara intervalului.",  // 23
    "O valoare din fișier este prea lungă.",  // 24
    "Despre %s",  // 25
    "Vechime",  // 26
    "O intrare din fișier nu este structurată cum cere formatul de export.",  // 27
    "Alt utilizator",  // 28
    "Dosarul personal al altui utilizator",  // 29
    "Aplicații",  // 30
    "Arhive",  // 31
    "Sunet",  // 32
    "Automat",  // 33
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 34
    "Anulează",  // 35
    "Anulează scanarea",  // 36
    "Scanarea nu poate fi deschisă",  // 37
    "Scanarea nu poate fi salvată",  // 38
    "Alege",  // 39
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 40
    "Alege dosarul",  // 41
    "Golește",  // 42
    "Închide",  // 43
    "Cod/date",  // 44
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 45
    "Se comprimă „%s”…",  // 46
    "Copiază",  // 47
    "Copiază calea",  // 48
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 49
    "Numără legăturile fizice o singură dată",  // 50
    "Creat",  // 51
    "Întunecată",  // 52
    "Del Marchează pentru ștergere",  // 53
    "Del Elimină din lista de ștergere",  // 54
    "Șterge",  // 55
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 56
    "Eroare la ștergere",  // 57
    "Lista de ștergere",  // 58
    "Lista de ștergere – cele mai mari întâi",  // 59
    "Lista de ștergere: %s · %s",  // 60
    "Șterge definitiv",  // 61
    "Șters",  // 62
    "Ștergerea a eșuat",  // 63
    "Deselectează",  // 64
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 65
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 66
    "Dezvoltat de",  // 67
    "Declinarea răspunderii",  // 68
    "Închide notificarea",  // 69
    "Documente",  // 70
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 71
    "&Ieșire",  // 72
    "Întregul sistem (/)",  // 73
    "Așteptate, omise",  // 74
    "Fișier",  // 75
    "Fișiere",  // 76
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 77
    "Dosar comprimat",  // 78
    "Dosare",  // 79
    "Eliberează: %s",  // 80
    "Ascunde",  // 81
    "Dosar personal",  // 82
    "Imagini",  // 83
    "Arată în dosar",  // 84
    "În cel mai mare subdosar",  // 85
    "În cel mai mare subdosar (Alt+↓)",  // 86
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 87
    "Kelvora",  // 88
    "Limbă",  // 89
    "Luminoasă",  // 90
    "Jurnal",  // 91
    "Jurnal (%s)",  // 92
    "Hartă",  // 93
    "Marchează pentru ștergere",  // 94
    "Marcat",  // 95
    "Marcarea, ștergerea, comprimarea și managerul de fișiere sunt oprite.",  // 96
    "Modificat",  // 97
    "Puncte de montare",  // 98
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 99
    "Mută la coșul de gunoi",  // 100
    "%s mutați la coșul de gunoi — spațiu eliberat.",  // 101
    "Nume",  // 102
    "Numele nu este UTF-8 valid",  // 103
    "Următorul",  // 104
    "Fără acces",  // 105
    "Fără acces – dimensiune necunoscută",  // 106
    "Nicio potrivire",  // 107
    "Nicio potrivire în primele %s elemente",  // 108
    "Nicio problemă.",  // 109
    "Nicio problemă reală.",  // 110
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 111
    "Indisponibil pentru o scanare deschisă dintr-un fișier: fișierele ei s-ar putea să nu fie pe acest calculator.",  // 112
    "Nimic de afișat aici.",  // 113
    "Deschide",  // 114
    "Deschide în fereastră o scanare salvată în FILE (simplă, gzip sau zstd).",  // 115
    "Deschide dosarul curent în managerul de fișiere",  // 116
    "Deschide în managerul de fișiere",  // 117
    "Deschide scanare",  // 118
    "Deschis din „%s”",  // 119
    "Deschis din „%s”, scris de %s",  // 120
    "Scanare deschisă",  // 121
    "Se deschide „%s” …",  // 122
    "Altele",  // 123
    "Date private ale altor aplicații",  // 124
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 125
    "Comprimarea a eșuat",  // 126
    "Permisiune refuzată",  // 127
    "Protejat",  // 128
    "Locație de sistem protejată",  // 129
    "Alegere rapidă",  // 130
    "Eroare de citire (fără acces)",  // 131
    "Eroare de citire (montare omisă)",  // 132
    "Locație doar în citire",  // 133
    "Elimină din lista de ștergere",  // 134
    "Redeschide ultimul dosar scanat",  // 135
    "Rescanează",  // 136
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 137
    "Salvează scanarea",  // 138
    "Scanare",  // 139
    "Scanează FOLDER (implicit: dosarul curent) și îl scrie în FILE în formatul de export JSON al ncdu și gdu („-” pentru ieșirea standard), fără fereastră.",  // 140
    "Scanează FOLDER în fereastră.",  // 141
    "Scanare finalizată: %s fișiere",  // 142
    "Scanare pornită",  // 143
    "Se scanează… pe %s din %s nuclee de procesor",  // 144
    "Caută",  // 145
    "Configurări",  // 146
    "Pondere",  // 147
    "Arată",  // 148
    "Arată tot",  // 149
    "Arată jurnalul",  // 150
    "Afișează versiunea.",  // 151
    "Afișează acest ajutor.",  // 152
    "Dimensiune",  // 153
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 154
    "Fișiere mici",  // 155
    "Rămâi pe un singur sistem de fișiere",  // 156
    "Sistem",  // 157
    "Zone de sistem (deținute de root)",  // 158
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 159
    "Arhiva nu a putut fi creată.",  // 160
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 161
    "Datele comprimate din fișier sunt deteriorate.",  // 162
    "Lista de ștergere este goală.",  // 163
    "Fișierul nu a putut fi citit: %s",  // 164
    "Fișierul se termină înaintea scanării din el.",  // 165
    "Fișierul este gol.",  // 166
    "Fișierul nu este o scanare în formatul de export JSON.",  // 167
    "Versiunea formatului fișierului nu este acceptată.",  // 168
    "Elementul nu a putut fi mutat",  // 169
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 170
    "Scanarea nu știe încă de noua arhivă",  // 171
    "Dosarul scanat însuși",  // 172
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 173
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 174
    "Temă",  // 175
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 176
    "Acesta nu este un fișier obișnuit.",  // 177
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 178
    "Arbore",  // 179
    "Tip",  // 180
    "Tastați pentru a căuta",  // 181
    "Un nivel mai sus",  // 182
    "Un nivel mai sus (Alt+↑)",  // 183
    "Video",  // 184
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 185
    "Mărește",  // 186
    "„%s” nu poate fi exportat în „%s”: %s",  // 187
    "mai nou",  // 188
    "mai vechi",  // 189
    "s",  // 190
    "„%s” nu poate fi deschis ca scanare.",  // 191
    "„%s” nu a putut fi scris: %s",  // 192
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 193
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 194
    "📦 Comprimă dosarul (tar.gz)",  // 195
    "🗑 Marchează pentru ștergere",  // 196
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
    "Группа, а не отдельный элемент",  // 21
    "Имя в файле пустое или содержит «/».",  // 22
    "Число в файле отрицательное или вне допустимого диапазона.",  // 23
    "Значение в файле слишком длинное.",  // 24
    "О программе %s",  // 25
    "Возраст",  // 26
    "Запись в файле устроена не так, как требует формат экспорта.",  // 27
    "Другой пользователь",  // 28
    "Домашняя папка другого пользователя",  // 29
    "Приложения",  // 30
    "Архивы",  // 31
    "Аудио",  // 32
    "Автоматически",  // 33
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 34
    "Отмена",  // 35
    "Прервать",  // 36
    "Не удаётся открыть сканирование",  // 37
    "Не удаётся сохранить сканирование",  // 38
    "Выбрать",  // 39
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 40
    "Выбрать папку",  // 41
    "Очистить",  // 42
    "Закрыть",  // 43
    "Код/данные",  // 44
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 45
    "Сжатие «%s»…",  // 46
    "Копировать",  // 47
    "Копировать путь",  // 48
    "Не удалось записать сведения для корзины",  // 49
    "Учитывать жёсткие ссылки только один раз",  // 50
    "Создан",  // 51
    "Тёмная",  // 52
    "Del Отметить для удаления",  // 53
    "Del Убрать из списка удаления",  // 54
    "Удалить",  // 55
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 56
    "Ошибка удаления",  // 57
    "Список удаления",  // 58
    "Список удаления – сначала крупные",  // 59
    "Список удаления: %s · %s",  // 60
    "Удалить безвозвратно",  // 61
    "Удалено",  // 62
    "Не удалось удалить",  // 63
    "Снять выделение",  // 64
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 65
    "Найденный мусор – обычно можно безопасно удалить",  // 66
    "Разработчик",  // 67
    "Отказ от ответственности",  // 68
    "Скрыть уведомление",  // 69
    "Документы",  // 70
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 71
    "&Выход",  // 72
    "Вся система (/)",  // 73
    "Ожидаемые, пропущенные",  // 74
    "Файл",  // 75
    "Файлы",  // 76
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 77
    "Папка сжата",  // 78
    "Папки",  // 79
    "Освободит: %s",  // 80
    "Скрыть",  // 81
    "Домашняя папка",  // 82
    "Изображения",  // 83
    "Показать в папке",  // 84
    "В самую большую подпапку",  // 85
    "В самую большую подпапку (Alt+↓)",  // 86
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 87
    "Kelvora",  // 88
    "Язык",  // 89
    "Светлая",  // 90
    "Журнал",  // 91
    "Журнал (%s)",  // 92
    "Карта",  // 93
    "Отметить для удаления",  // 94
    "Отмечено",  // 95
    "Пометка, удаление, сжатие и файловый менеджер отключены.",  // 96
    "Изменён",  // 97
    "Точки монтирования",  // 98
    "Переместить в корзину объектов: %s · %s?",  // 99
    "Переместить в корзину",  // 100
    "%s перемещено в корзину — место освобождено.",  // 101
    "Имя",  // 102
    "Имя не в корректной кодировке UTF-8",  // 103
    "Следующее",  // 104
    "Нет доступа",  // 105
    "Нет доступа – размер неизвестен",  // 106
    "Нет совпадений",  // 107
    "Нет совпадений среди первых %s элементов",  // 108
    "Проблем нет.",  // 109
    "Настоящих проблем нет.",  // 110
    "Для этого расположения корзина недоступна",  // 111
    "Недоступно для сканирования, открытого из файла: его файлов может не быть на этом компьютере.",  // 112
    "Здесь нечего показать.",  // 113
    "Открыть",  // 114
    "Открывает в окне сканирование, сохранённое в FILE (без сжатия, gzip или zstd).",  // 115
    "Открыть текущую папку в файловом менеджере",  // 116
    "Открыть в файловом менеджере",  // 117
    "Открыть сканирование",  // 118
    "Открыто из «%s»",  // 119
    "Открыто из «%s», записано программой %s",  // 120
    "Открытое сканирование",  // 121
    "Открытие «%s» …",  // 122
    "Другое",  // 123
    "Личные данные других приложений",  // 124
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 125
    "Не удалось сжать",  // 126
    "Доступ запрещён",  // 127
    "Защищено",  // 128
    "Защищённое системное расположение",  // 129
    "Быстрый выбор",  // 130
    "Ошибка чтения (нет доступа)",  // 131
    "Ошибка чтения (монтирование пропущено)",  // 132
    "Расположение только для чтения",  // 133
    "Убрать из списка удаления",  // 134
    "Снова открыть последнюю просканированную папку",  // 135
    "Пересканировать",  // 136
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 137
    "Сохранить сканирование",  // 138
    "Сканирование",  // 139
    "Сканирует FOLDER (по умолчанию — текущую папку) и записывает его в FILE в формате экспорта JSON программ ncdu и gdu («-» — стандартный вывод), без окна.",  // 140
    "Сканирует FOLDER в окне.",  // 141
    "Сканирование завершено, файлов: %s",  // 142
    "Сканирование начато",  // 143
    "Сканирование… на %s из %s ядер ЦП",  // 144
    "Поиск",  // 145
    "Параметры",  // 146
    "Доля",  // 147
    "Показать",  // 148
    "Показать все",  // 149
    "Показать журнал",  // 150
    "Показывает версию.",  // 151
    "Показывает эту справку.",  // 152
    "Размер",  // 153
    "Размеры показывают место, фактически занятое на диске.",  // 154
    "Мелкие файлы",  // 155
    "Не выходить за пределы файловой системы",  // 156
    "Система",  // 157
    "Системные области (принадлежат root)",  // 158
    "Системные папки не видны в этой песочнице.",  // 159
    "Не удалось создать архив.",  // 160
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 161
    "Сжатые данные в файле повреждены.",  // 162
    "Список удаления пуст.",  // 163
    "Не удалось прочитать файл: %s",  // 164
    "Файл обрывается раньше, чем записанное в нём сканирование.",  // 165
    "Файл пуст.",  // 166
    "Файл не является сканированием в формате экспорта JSON.",  // 167
    "Версия формата файла не поддерживается.",  // 168
    "Не удалось переместить объект",  // 169
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 170
    "Сканирование ещё не знает о новом архиве",  // 171
    "Сама сканируемая папка",  // 172
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 173
    "В корзине уже слишком много файлов с таким именем",  // 174
    "Тема",  // 175
    "Для больших папок это может занять некоторое время.",  // 176
    "Это не обычный файл.",  // 177
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 178
    "Дерево",  // 179
    "Тип",  // 180
    "Введите для поиска",  // 181
    "На уровень вверх",  // 182
    "На уровень вверх (Alt+↑)",  // 183
    "Видео",  // 184
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 185
    "Приблизить",  // 186
    "не удаётся экспортировать «%s» в «%s»: %s",  // 187
    "новее",  // 188
    "старше",  // 189
    "с",  // 190
    "«%s» не удаётся открыть как сканирование.",  // 191
    "Не удалось записать «%s»: %s",  // 192
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 193
    "«%s» защищён и не может быть перемещён в корзину.",  // 194
    "📦 Сжать папку (tar.gz)",  // 195
    "🗑 Отметить для удаления",  // 196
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
    "En grupp, inte ett enskilt objekt",  // 21
    "Ett namn i filen är tomt eller innehåller ”/”.",  // 22
    "Ett tal i filen är negativt eller utanför intervallet.",  // 23
    "Ett värde i filen är för långt.",  // 24
    "Om %s",  // 25
    "Ålder",  // 26
    "En post i filen är inte uppbyggd som exportformatet kräver.",  // 27
    "Annan användare",  // 28
    "En annan användares hemmapp",  // 29
    "Program",  // 30
    "Arkiv",  // 31
    "Ljud",  // 32
    "Automatiskt",  // 33
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 34
    "Avbryt",  // 35
    "Avbryt genomsökning",  // 36
    "Genomsökningen kan inte öppnas",  // 37
    "Genomsökningen kan inte sparas",  // 38
    "Välj",  // 39
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 40
    "Välj mapp",  // 41
    "Töm",  // 42
    "Stäng",  // 43
    "Kod/data",  // 44
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 45
    "Komprimerar ”%s” …",  // 46
    "Kopiera",  // 47
    "Kopiera sökväg",  // 48
    "Kunde inte skriva papperskorgsinformationen",  // 49
    "Räkna hårda länkar bara en gång",  // 50
    "Skapad",  // 51
    "Mörkt",  // 52
    "Del Markera för borttagning",  // 53
    "Del Ta bort från borttagningslistan",  // 54
    "Ta bort",  // 55
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 56
    "Fel vid borttagning",  // 57
    "Borttagningslista",  // 58
    "Borttagningslista – största först",  // 59
    "Borttagningslista: %s · %s",  // 60
    "Ta bort permanent",  // 61
    "Borttaget",  // 62
    "Borttagningen misslyckades",  // 63
    "Avmarkera",  // 64
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 65
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 66
    "Utvecklat av",  // 67
    "Ansvarsfriskrivning",  // 68
    "Stäng meddelandet",  // 69
    "Dokument",  // 70
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 71
    "&Avsluta",  // 72
    "Hela systemet (/)",  // 73
    "Förväntade, överhoppade",  // 74
    "Fil",  // 75
    "Filer",  // 76
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 77
    "Mappen komprimerad",  // 78
    "Mappar",  // 79
    "Frigör: %s",  // 80
    "Dölj",  // 81
    "Hemmapp",  // 82
    "Bilder",  // 83
    "I filhanteraren",  // 84
    "In i den största undermappen",  // 85
    "In i den största undermappen (Alt+↓)",  // 86
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 87
    "Kelvora",  // 88
    "Språk",  // 89
    "Ljust",  // 90
    "Logg",  // 91
    "Logg (%s)",  // 92
    "Karta",  // 93
    "Markera för borttagning",  // 94
    "Markerad",  // 95
    "Markering, borttagning, komprimering och filhanteraren är avstängda.",  // 96
    "Ändrad",  // 97
    "Monteringspunkter",  // 98
    "Flytta %s objekt · %s till papperskorgen?",  // 99
    "Flytta till papperskorgen",  // 100
    "Flyttade %s till papperskorgen — utrymme frigjort.",  // 101
    "Namn",  // 102
    "Namnet är inte giltig UTF-8",  // 103
    "Nästa",  // 104
    "Ingen åtkomst",  // 105
    "Ingen åtkomst – okänd storlek",  // 106
    "Inga träffar",  // 107
    "Inga träffar bland de första %s objekten",  // 108
    "Inga problem.",  // 109
    "Inga verkliga problem.",  // 110
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 111
    "Inte tillgängligt för en genomsökning som öppnats från en fil: dess filer finns kanske inte på den här datorn.",  // 112
    "Här finns inget att visa.",  // 113
    "Öppna",  // 114
    "Öppnar en genomsökning sparad i FILE (okomprimerad, gzip eller zstd) i fönstret.",  // 115
    "Öppna aktuell mapp i filhanteraren",  // 116
    "Öppna i filhanteraren",  // 117
    "Öppna genomsökning",  // 118
    "Öppnad från ”%s”",  // 119
    "Öppnad från ”%s”, skriven av %s",  // 120
    "Öppnad genomsökning",  // 121
    "Öppnar ”%s” …",  // 122
    "Övrigt",  // 123
    "Andra programs privata data",  // 124
    "Annars tas allt med som är monterat under den valda mappen.",  // 125
    "Komprimeringen misslyckades",  // 126
    "Åtkomst nekad",  // 127
    "Skyddat",  // 128
    "Skyddad systemplats",  // 129
    "Snabbval",  // 130
    "Läsfel (ingen åtkomst)",  // 131
    "Läsfel (överhoppad montering)",  // 132
    "Skrivskyddad plats",  // 133
    "Ta bort från borttagningslistan",  // 134
    "Öppna den senast genomsökta mappen igen",  // 135
    "Sök igenom igen",  // 136
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 137
    "Spara genomsökning",  // 138
    "Genomsökning",  // 139
    "Genomsöker FOLDER (standard: den aktuella mappen) och skriver den till FILE i ncdu:s och gdu:s JSON-exportformat (”-” för standardutdata), utan fönster.",  // 140
    "Genomsöker FOLDER i fönstret.",  // 141
    "Genomsökning klar: %s filer",  // 142
    "Genomsökning startad",  // 143
    "Söker igenom … på %s av %s processorkärnor",  // 144
    "Sök",  // 145
    "Inställningar",  // 146
    "Andel",  // 147
    "Visa",  // 148
    "Visa alla",  // 149
    "Visa logg",  // 150
    "Visar versionen.",  // 151
    "Visar den här hjälpen.",  // 152
    "Storlek",  // 153
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 154
    "Små filer",  // 155
    "Stanna på ett filsystem",  // 156
    "System",  // 157
    "Systemområden (ägs av root)",  // 158
    "Systemmappar syns inte i den här sandlådan.",  // 159
    "Arkivet kunde inte skapas.",  // 160
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 161
    "De komprimerade data i filen är skadade.",  // 162
    "Borttagningslistan är tom.",  // 163
    "Filen kunde inte läsas: %s",  // 164
    "Filen tar slut innan genomsökningen i den gör det.",  // 165
    "Filen är tom.",  // 166
    "Filen är ingen genomsökning i JSON-exportformatet.",  // 167
    "Filens formatversion stöds inte.",  // 168
    "Objektet kunde inte flyttas",  // 169
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 170
    "Genomsökningen känner ännu inte till det nya arkivet",  // 171
    "Den genomsökta mappen själv",  // 172
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 173
    "Papperskorgen innehåller redan för många filer med det namnet",  // 174
    "Tema",  // 175
    "Detta kan ta en stund för stora mappar.",  // 176
    "Detta är ingen vanlig fil.",  // 177
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 178
    "Träd",  // 179
    "Typ",  // 180
    "Skriv för att söka",  // 181
    "Upp en nivå",  // 182
    "Upp en nivå (Alt+↑)",  // 183
    "Video",  // 184
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 185
    "Zooma in",  // 186
    "kan inte exportera ”%s” till ”%s”: %s",  // 187
    "nyare",  // 188
    "äldre",  // 189
    "s",  // 190
    "”%s” kan inte öppnas som en genomsökning.",  // 191
    "”%s” kunde inte skrivas: %s",  // 192
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 193
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 194
    "📦 Komprimera mapp (tar.gz)",  // 195
    "🗑 Markera för borttagning",  // 196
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
    "Tek bir öğe değil, bir grup",  // 21
    "Dosyadaki bir ad boş ya da “/” içeriyor.",  // 22
    "Dosyadaki bir sayı negatif ya da aralık dışında.",  // 23
    "Dosyadaki bir değer çok uzun.",  // 24
    "%s Hakkında",  // 25
    "Yaş",  // 26
    "Dosyadaki bir girdi, dışa aktarma biçiminin gerektirdiği düzende değil.",  // 27
    "Başka kullanıcı",  // 28
    "Başka bir kullanıcının ev klasörü",  // 29
    "Uygulamalar",  // 30
    "Arşivler",  // 31
    "Ses",  // 32
    "Otomatik",  // 33
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 34
    "İptal",  // 35
    "Taramayı iptal et",  // 36
    "Tarama açılamıyor",  // 37
    "Tarama kaydedilemiyor",  // 38
    "Seç",  // 39
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 40
    "Klasör seç",  // 41
    "Temizle",  // 42
    "Kapat",  // 43
    "Kod/Veri",  // 44
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 45
    "“%s” sıkıştırılıyor…",  // 46
    "Kopyala",  // 47
    "Yolu kopyala",  // 48
    "Çöp kaydı yazılamadı",  // 49
    "Sabit bağlantıları yalnızca bir kez say",  // 50
    "Oluşturulma",  // 51
    "Koyu",  // 52
    "Del Silinmek üzere işaretle",  // 53
    "Del Silme listesinden çıkar",  // 54
    "Sil",  // 55
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 56
    "Silme hatası",  // 57
    "Silme listesi",  // 58
    "Silme listesi – önce en büyükler",  // 59
    "Silme listesi: %s · %s",  // 60
    "Kalıcı olarak sil",  // 61
    "Silindi",  // 62
    "Silme başarısız",  // 63
    "Seçimi kaldır",  // 64
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 65
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 66
    "Geliştiren",  // 67
    "Sorumluluk reddi",  // 68
    "Bildirimi kapat",  // 69
    "Belgeler",  // 70
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 71
    "Çı&kış",  // 72
    "Tüm sistem (/)",  // 73
    "Beklenen, atlandı",  // 74
    "Dosya",  // 75
    "Dosyalar",  // 76
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 77
    "Klasör sıkıştırıldı",  // 78
    "Klasörler",  // 79
    "Boşaltır: %s",  // 80
    "Gizle",  // 81
    "Ev klasörü",  // 82
    "Resimler",  // 83
    "Klasörde göster",  // 84
    "En büyük alt klasöre",  // 85
    "En büyük alt klasöre (Alt+↓)",  // 86
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 87
    "Kelvora",  // 88
    "Dil",  // 89
    "Açık",  // 90
    "Günlük",  // 91
    "Günlük (%s)",  // 92
    "Harita",  // 93
    "Silinmek üzere işaretle",  // 94
    "İşaretli",  // 95
    "İşaretleme, silme, sıkıştırma ve dosya yöneticisi kapalı.",  // 96
    "Değiştirilme",  // 97
    "Bağlama noktaları",  // 98
    "%s öge · %s çöpe taşınsın mı?",  // 99
    "Çöpe taşı",  // 100
    "%s çöpe taşındı — alan boşaltıldı.",  // 101
    "Ad",  // 102
    "Ad geçerli UTF-8 değil",  // 103
    "Sonraki",  // 104
    "Erişim yok",  // 105
    "Erişim yok – boyut bilinmiyor",  // 106
    "Eşleşme yok",  // 107
    "İlk %s öğede eşleşme yok",  // 108
    "Sorun yok.",  // 109
    "Gerçek bir sorun yok.",  // 110
    "Bu konum için kullanılabilir bir çöp yok",  // 111
    "Dosyadan açılan bir taramada kullanılamaz: dosyaları bu bilgisayarda olmayabilir.",  // 112
    "Burada gösterilecek bir şey yok.",  // 113
    "Aç",  // 114
    "FILE içine kaydedilmiş bir taramayı (düz, gzip ya da zstd) pencerede açar.",  // 115
    "Geçerli klasörü dosya yöneticisinde aç",  // 116
    "Dosya yöneticisinde aç",  // 117
    "Taramayı aç",  // 118
    "“%s” dosyasından açıldı",  // 119
    "“%s” dosyasından açıldı, yazan: %s",  // 120
    "Açılmış tarama",  // 121
    "“%s” açılıyor …",  // 122
    "Diğer",  // 123
    "Diğer uygulamaların özel verileri",  // 124
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 125
    "Sıkıştırma başarısız",  // 126
    "İzin reddedildi",  // 127
    "Korumalı",  // 128
    "Korumalı sistem konumu",  // 129
    "Hızlı seçim",  // 130
    "Okuma hatası (erişim yok)",  // 131
    "Okuma hatası (atlanan bağlama)",  // 132
    "Salt okunur konum",  // 133
    "Silme listesinden çıkar",  // 134
    "Son taranan klasörü yeniden aç",  // 135
    "Yeniden tara",  // 136
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 137
    "Taramayı kaydet",  // 138
    "Tarama",  // 139
    "FOLDER klasörünü (varsayılan: geçerli klasör) tarar ve ncdu ile gdu'nun JSON dışa aktarma biçiminde FILE dosyasına yazar (standart çıktı için “-”), pencere açmadan.",  // 140
    "FOLDER klasörünü pencerede tarar.",  // 141
    "Tarama tamamlandı: %s dosya",  // 142
    "Tarama başladı",  // 143
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 144
    "Ara",  // 145
    "Ayarlar",  // 146
    "Pay",  // 147
    "Göster",  // 148
    "Tümünü göster",  // 149
    "Günlüğü göster",  // 150
    "Sürümü gösterir.",  // 151
    "Bu yardımı gösterir.",  // 152
    "Boyut",  // 153
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 154
    "Küçük dosyalar",  // 155
    "Tek dosya sisteminde kal",  // 156
    "Sistem",  // 157
    "Sistem alanları (root’a ait)",  // 158
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 159
    "Arşiv oluşturulamadı.",  // 160
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 161
    "Dosyadaki sıkıştırılmış veri bozuk.",  // 162
    "Silme listesi boş.",  // 163
    "Dosya okunamadı: %s",  // 164
    "Dosya, içindeki tarama bitmeden sona eriyor.",  // 165
    "Dosya boş.",  // 166
    "Dosya, JSON dışa aktarma biçiminde bir tarama değil.",  // 167
    "Dosyanın biçim sürümü desteklenmiyor.",  // 168
    "Öge taşınamadı",  // 169
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 170
    "Tarama yeni arşivden henüz haberdar değil",  // 171
    "Taranan klasörün kendisi",  // 172
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 173
    "Çöpte o ada sahip çok fazla dosya var",  // 174
    "Tema",  // 175
    "Büyük klasörlerde bu biraz sürebilir.",  // 176
    "Bu normal bir dosya değil.",  // 177
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 178
    "Ağaç",  // 179
    "Tür",  // 180
    "Aramak için yazın",  // 181
    "Bir düzey yukarı",  // 182
    "Bir düzey yukarı (Alt+↑)",  // 183
    "Video",  // 184
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 185
    "Yakınlaştır",  // 186
    "“%s”, “%s” dosyasına aktarılamıyor: %s",  // 187
    "daha yeni",  // 188
    "daha eski",  // 189
    "sn",  // 190
    "“%s” tarama olarak açılamıyor.",  // 191
    "“%s” yazılamadı: %s",  // 192
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 193
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 194
    "📦 Klasörü sıkıştır (tar.gz)",  // 195
    "🗑 Silinmek üzere işaretle",  // 196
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
    "一组项目，而非单个项目",  // 21
    "文件中的某个名称为空或包含“/”。",  // 22
    "文件中的某个数字为负数或超出范围。",  // 23
    "文件中的某个值过长。",  // 24
    "关于 %s",  // 25
    "新旧",  // 26
    "文件中的某个条目不符合导出格式要求的结构。",  // 27
    "其他用户",  // 28
    "其他用户的主文件夹",  // 29
    "应用程序",  // 30
    "归档文件",  // 31
    "音频",  // 32
    "自动",  // 33
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 34
    "取消",  // 35
    "取消扫描",  // 36
    "无法打开扫描",  // 37
    "无法保存扫描",  // 38
    "选择",  // 39
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 40
    "选择文件夹",  // 41
    "清空",  // 42
    "关闭",  // 43
    "代码/数据",  // 44
    "颜色：按文件类型或按新旧（热图）",  // 45
    "正在压缩“%s”…",  // 46
    "复制",  // 47
    "复制路径",  // 48
    "无法写入回收站记录",  // 49
    "硬链接只计算一次",  // 50
    "创建时间",  // 51
    "深色",  // 52
    "Del 标记为删除",  // 53
    "Del 从删除列表移除",  // 54
    "删除",  // 55
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 56
    "删除错误",  // 57
    "删除列表",  // 58
    "删除列表 – 从大到小",  // 59
    "删除列表：%s · %s",  // 60
    "永久删除",  // 61
    "已删除",  // 62
    "删除失败",  // 63
    "取消选择",  // 64
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 65
    "检测到的垃圾文件 – 通常可安全删除",  // 66
    "开发者",  // 67
    "免责声明",  // 68
    "关闭通知",  // 69
    "文档",  // 70
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 71
    "退出(&X)",  // 72
    "整个系统 (/)",  // 73
    "预期内，已跳过",  // 74
    "文件",  // 75
    "文件数",  // 76
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 77
    "文件夹已压缩",  // 78
    "文件夹",  // 79
    "可释放：%s",  // 80
    "隐藏",  // 81
    "主文件夹",  // 82
    "图像",  // 83
    "在文件管理器中显示",  // 84
    "进入最大的子文件夹",  // 85
    "进入最大的子文件夹 (Alt+↓)",  // 86
    "项目会移到回收站，并可从那里还原。",  // 87
    "Kelvora",  // 88
    "语言",  // 89
    "浅色",  // 90
    "日志",  // 91
    "日志（%s）",  // 92
    "图块",  // 93
    "标记为删除",  // 94
    "已标记",  // 95
    "标记、删除、压缩和文件管理器均已停用。",  // 96
    "修改时间",  // 97
    "挂载点",  // 98
    "将 %s 个项目 · %s 移到回收站？",  // 99
    "移到回收站",  // 100
    "已将 %s 移到回收站 — 空间已释放。",  // 101
    "名称",  // 102
    "名称不是有效的 UTF-8",  // 103
    "下一个",  // 104
    "无访问权限",  // 105
    "无访问权限 – 大小未知",  // 106
    "无匹配项",  // 107
    "前 %s 个项目中无匹配",  // 108
    "没有问题。",  // 109
    "没有实际问题。",  // 110
    "此位置没有可用的回收站",  // 111
    "对从文件打开的扫描不可用：其中的文件可能不在这台计算机上。",  // 112
    "此处没有可显示的内容。",  // 113
    "打开",  // 114
    "在窗口中打开保存在 FILE 中的扫描（未压缩、gzip 或 zstd）。",  // 115
    "在文件管理器中打开当前文件夹",  // 116
    "在文件管理器中打开",  // 117
    "打开扫描",  // 118
    "打开自“%s”",  // 119
    "打开自“%s”，由 %s 写入",  // 120
    "已打开的扫描",  // 121
    "正在打开“%s” …",  // 122
    "其他",  // 123
    "其他应用的私有数据",  // 124
    "否则将包括挂载在所选文件夹下的所有内容。",  // 125
    "压缩失败",  // 126
    "权限被拒绝",  // 127
    "受保护",  // 128
    "受保护的系统位置",  // 129
    "快速选择",  // 130
    "读取错误（无访问权限）",  // 131
    "读取错误（已跳过挂载）",  // 132
    "只读位置",  // 133
    "从删除列表移除",  // 134
    "重新打开上次扫描的文件夹",  // 135
    "重新扫描",  // 136
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 137
    "保存扫描",  // 138
    "扫描",  // 139
    "扫描 FOLDER（默认：当前文件夹），并以 ncdu 和 gdu 的 JSON 导出格式写入 FILE（“-”表示标准输出），不打开窗口。",  // 140
    "在窗口中扫描 FOLDER。",  // 141
    "扫描完成：%s 个文件",  // 142
    "扫描已开始",  // 143
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 144
    "搜索",  // 145
    "设置",  // 146
    "占比",  // 147
    "显示",  // 148
    "全部显示",  // 149
    "显示日志",  // 150
    "显示版本。",  // 151
    "显示此帮助。",  // 152
    "大小",  // 153
    "大小显示的是在磁盘上实际占用的空间。",  // 154
    "小文件",  // 155
    "限制在同一文件系统内",  // 156
    "系统",  // 157
    "系统区域（归 root 所有）",  // 158
    "在此沙盒中看不到系统文件夹。",  // 159
    "无法创建归档文件。",  // 160
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 161
    "文件中的压缩数据已损坏。",  // 162
    "删除列表为空。",  // 163
    "无法读取文件：%s",  // 164
    "文件在其中的扫描结束前就结束了。",  // 165
    "文件为空。",  // 166
    "该文件不是 JSON 导出格式的扫描。",  // 167
    "不支持该文件的格式版本。",  // 168
    "无法移动该项目",  // 169
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 170
    "扫描结果尚未包含新的归档文件",  // 171
    "扫描的文件夹本身",  // 172
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 173
    "回收站中同名文件已过多",  // 174
    "主题",  // 175
    "对于大文件夹，这可能需要一些时间。",  // 176
    "这不是普通文件。",  // 177
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 178
    "树状",  // 179
    "类型",  // 180
    "输入以搜索",  // 181
    "上一级",  // 182
    "上一级 (Alt+↑)",  // 183
    "视频",  // 184
    "视图：彩色图块或带精确数值的可展开树",  // 185
    "放大",  // 186
    "无法将“%s”导出到“%s”：%s",  // 187
    "较新",  // 188
    "较旧",  // 189
    "秒",  // 190
    "无法将“%s”作为扫描打开。",  // 191
    "无法写入“%s”：%s",  // 192
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 193
    "“%s”受保护，无法移到回收站。",  // 194
    "📦 压缩文件夹 (tar.gz)",  // 195
    "🗑 标记为删除",  // 196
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
