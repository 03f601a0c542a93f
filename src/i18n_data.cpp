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
    "A folder on the way to this item is a symbolic link",  // 21
    "A group, not a single item",  // 22
    "A name in the file is empty or holds “/”.",  // 23
    "A number in the file is negative or out of range.",  // 24
    "A value in the file is too long.",  // 25
    "About %s",  // 26
    "Age",  // 27
    "An entry in the file is not laid out as the export format requires.",  // 28
    "Another item now has its original name",  // 29
    "Another user",  // 30
    "Another user's home directory",  // 31
    "Applications",  // 32
    "Archives",  // 33
    "Audio",  // 34
    "Automatic",  // 35
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 36
    "Cancel",  // 37
    "Cancel scan",  // 38
    "Cannot open scan",  // 39
    "Cannot save scan",  // 40
    "Choose",  // 41
    "Choose a folder or volume to see\nwhere your space is being used.",  // 42
    "Choose folder",  // 43
    "Clear",  // 44
    "Close",  // 45
    "Code/Data",  // 46
    "Color: by file type or by age (heat map)",  // 47
    "Compressing “%s” …",  // 48
    "Copy",  // 49
    "Copy path",  // 50
    "Could not write the trash record",  // 51
    "Count hard links only once",  // 52
    "Created",  // 53
    "Dark",  // 54
    "Del Mark for deletion",  // 55
    "Del Remove from delete list",  // 56
    "Delete",  // 57
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 58
    "Delete error",  // 59
    "Delete list",  // 60
    "Delete list – Largest first",  // 61
    "Delete list: %s · %s",  // 62
    "Delete permanently",  // 63
    "Deleted",  // 64
    "Deletion failed",  // 65
    "Deselect",  // 66
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 67
    "Detected junk – usually safe to remove",  // 68
    "Developed by",  // 69
    "Disclaimer",  // 70
    "Dismiss notice",  // 71
    "Documents",  // 72
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 73
    "E&xit",  // 74
    "Entire system (/)",  // 75
    "Expected, skipped",  // 76
    "File",  // 77
    "Files",  // 78
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 79
    "Folder packed",  // 80
    "Folders",  // 81
    "Frees up: %s",  // 82
    "Hide",  // 83
    "Home Folder",  // 84
    "Images",  // 85
    "In file manager",  // 86
    "Into the largest subfolder",  // 87
    "Into the largest subfolder (Alt+↓)",  // 88
    "Items go to the Trash and can be restored from there.",  // 89
    "Items inside a trash cannot be moved to a trash",  // 90
    "Kelvora",  // 91
    "Language",  // 92
    "Light",  // 93
    "Log",  // 94
    "Log (%s)",  // 95
    "Map",  // 96
    "Mark for deletion",  // 97
    "Marked",  // 98
    "Marking, deleting, packing and the file manager are off.",  // 99
    "Modified",  // 100
    "Mount points",  // 101
    "Move %s item(s) · %s to Trash?",  // 102
    "Move to Trash",  // 103
    "Moved %s to Trash — space freed.",  // 104
    "Name",  // 105
    "Name is not valid UTF-8",  // 106
    "Next",  // 107
    "No access",  // 108
    "No access – size unknown",  // 109
    "No matches",  // 110
    "No matches in the first %s items",  // 111
    "No problems.",  // 112
    "No real problems.",  // 113
    "No trash folder is available for this location",  // 114
    "Not available for a scan opened from a file: its files may not be on this computer.",  // 115
    "Not completely removed: another file system is mounted inside and was left as it is",  // 116
    "Nothing to show here.",  // 117
    "Open",  // 118
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",  // 119
    "Open current folder in file manager",  // 120
    "Open in file manager",  // 121
    "Open scan",  // 122
    "Opened from “%s”",  // 123
    "Opened from “%s”, written by %s",  // 124
    "Opened scan",  // 125
    "Opening “%s” …",  // 126
    "Other",  // 127
    "Other apps' private data",  // 128
    "Otherwise everything mounted below the chosen folder is included.",  // 129
    "Packing failed",  // 130
    "Permission denied",  // 131
    "Protected",  // 132
    "Protected system location",  // 133
    "Quick Pick",  // 134
    "Read error (no access)",  // 135
    "Read error (skipped mount)",  // 136
    "Read-only location",  // 137
    "Remove from delete list",  // 138
    "Reopen the last scanned folder",  // 139
    "Rescan",  // 140
    "Run this once in a terminal, then start the app again:",  // 141
    "Save scan",  // 142
    "Scan",  // 143
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",  // 144
    "Scan FOLDER in the window.",  // 145
    "Scan complete: %s files",  // 146
    "Scan started",  // 147
    "Scanning … on %s of %s CPU cores",  // 148
    "Search",  // 149
    "Settings",  // 150
    "Share",  // 151
    "Show",  // 152
    "Show all",  // 153
    "Show log",  // 154
    "Show the version.",  // 155
    "Show this help.",  // 156
    "Size",  // 157
    "Sizes show the space actually occupied on disk.",  // 158
    "Small files",  // 159
    "Stay on one filesystem",  // 160
    "System",  // 161
    "System areas (owned by root)",  // 162
    "System folders are not visible in this sandbox.",  // 163
    "The archive could not be created.",  // 164
    "The archive is placed next to the folder, and that location is write-protected.",  // 165
    "The compressed data in the file is damaged.",  // 166
    "The delete list is empty.",  // 167
    "The file could not be read: %s",  // 168
    "The file ends before the scan in it does.",  // 169
    "The file is empty.",  // 170
    "The file is not a scan in the JSON export format.",  // 171
    "The file's format version is not supported.",  // 172
    "The folder it came from no longer exists",  // 173
    "The item could not be moved",  // 174
    "The item could not be removed",  // 175
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 176
    "The original place is on another file system",  // 177
    "The scan does not know about the new archive yet",  // 178
    "The scanned folder itself",  // 179
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 180
    "The trash already holds too many files of that name",  // 181
    "The trash no longer holds this item",  // 182
    "Theme",  // 183
    "This can take a while for large folders.",  // 184
    "This is not a regular file.",  // 185
    "This is not a trash folder of yours",  // 186
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 187
    "Tree",  // 188
    "Type",  // 189
    "Type to search",  // 190
    "Up one level",  // 191
    "Up one level (Alt+↑)",  // 192
    "Video",  // 193
    "View: colored map or expandable tree with exact figures",  // 194
    "Zoom in",  // 195
    "cannot export “%s” to “%s”: %s",  // 196
    "newer",  // 197
    "older",  // 198
    "s",  // 199
    "“%s” cannot be opened as a scan.",  // 200
    "“%s” could not be written: %s",  // 201
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 202
    "“%s” is protected and cannot be moved to Trash.",  // 203
    "📦 Compress folder (tar.gz)",  // 204
    "🗑 Mark for deletion",  // 205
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
    "A folder on the way to this item is a symbolic link",
    "A group, not a single item",
    "A name in the file is empty or holds “/”.",
    "A number in the file is negative or out of range.",
    "A value in the file is too long.",
    "About %s",
    "Age",
    "An entry in the file is not laid out as the export format requires.",
    "Another item now has its original name",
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
    "Items inside a trash cannot be moved to a trash",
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
    "Not completely removed: another file system is mounted inside and was left as it is",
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
    "The folder it came from no longer exists",
    "The item could not be moved",
    "The item could not be removed",
    "The original is kept — usage goes up at first, until you delete it yourself.",
    "The original place is on another file system",
    "The scan does not know about the new archive yet",
    "The scanned folder itself",
    "The system locks these places away from every app. There is nothing there for you to delete.",
    "The trash already holds too many files of that name",
    "The trash no longer holds this item",
    "Theme",
    "This can take a while for large folders.",
    "This is not a regular file.",
    "This is not a trash folder of yours",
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
    "أحد المجلدات في مسار هذا العنصر رابط رمزي",  // 21
    "مجموعة وليست عنصرًا واحدًا",  // 22
    "أحد الأسماء في الملف فارغ أو يحتوي على «/».",  // 23
    "أحد الأرقام في الملف سالب أو خارج النطاق.",  // 24
    "إحدى القيم في الملف طويلة جدًا.",  // 25
    "عن %s",  // 26
    "العمر",  // 27
    "أحد الإدخالات في الملف غير مرتّب كما يتطلب تنسيق التصدير.",  // 28
    "هناك عنصر آخر يحمل الآن اسمه الأصلي",  // 29
    "مستخدم آخر",  // 30
    "مجلد المنزل لمستخدم آخر",  // 31
    "التطبيقات",  // 32
    "الأرشيفات",  // 33
    "الصوت",  // 34
    "تلقائي",  // 35
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 36
    "ألغِ",  // 37
    "ألغِ الفحص",  // 38
    "تعذّر فتح الفحص",  // 39
    "تعذّر حفظ الفحص",  // 40
    "اختر",  // 41
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 42
    "اختر مجلدًا",  // 43
    "أفرغ",  // 44
    "أغلق",  // 45
    "شفرة/بيانات",  // 46
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 47
    "يجري ضغط «%s» …",  // 48
    "انسخ",  // 49
    "نسخ المسار",  // 50
    "تعذّرت كتابة سجل المهملات",  // 51
    "احسب الروابط الصلبة مرة واحدة فقط",  // 52
    "أُنشئ",  // 53
    "داكن",  // 54
    "Del علّم للحذف",  // 55
    "Del أزل من قائمة الحذف",  // 56
    "احذف",  // 57
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 58
    "خطأ في الحذف",  // 59
    "قائمة الحذف",  // 60
    "قائمة الحذف – الأكبر أولًا",  // 61
    "قائمة الحذف: %s · %s",  // 62
    "احذف نهائيًا",  // 63
    "حُذف",  // 64
    "فشل الحذف",  // 65
    "ألغِ التحديد",  // 66
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 67
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 68
    "من تطوير",  // 69
    "إخلاء المسؤولية",  // 70
    "تجاهل الإشعار",  // 71
    "المستندات",  // 72
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 73
    "&خروج",  // 74
    "النظام بأكمله (/)",  // 75
    "متوقعة، متخطاة",  // 76
    "ملف",  // 77
    "الملفات",  // 78
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 79
    "ضُغط المجلد",  // 80
    "المجلدات",  // 81
    "يحرّر: %s",  // 82
    "أخفِ",  // 83
    "مجلد المنزل",  // 84
    "الصور",  // 85
    "في مدير الملفات",  // 86
    "إلى أكبر مجلد فرعي",  // 87
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 88
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 89
    "لا يمكن نقل العناصر الموجودة داخل المهملات إلى المهملات",  // 90
    "Kelvora",  // 91
    "اللغة",  // 92
    "فاتح",  // 93
    "السجل",  // 94
    "السجل (%s)",  // 95
    "خريطة",  // 96
    "علّم للحذف",  // 97
    "معلَّم",  // 98
    "التحديد والحذف والضغط ومدير الملفات معطّلة.",  // 99
    "عُدّل",  // 100
    "نقاط الوصل",  // 101
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 102
    "انقل إلى المهملات",  // 103
    "نُقل %s إلى المهملات — حُرّرت المساحة.",  // 104
    "الاسم",  // 105
    "الاسم ليس بترميز UTF-8 صالح",  // 106
    "التالي",  // 107
    "لا صلاحية وصول",  // 108
    "لا صلاحية وصول – الحجم مجهول",  // 109
    "لا نتائج مطابقة",  // 110
    "لا نتائج في أول %s عنصر",  // 111
    "لا مشكلات.",  // 112
    "لا مشكلات حقيقية.",  // 113
    "لا توجد مهملات متاحة لهذا المكان",  // 114
    "غير متاح لفحص مفتوح من ملف: قد لا تكون ملفاته على هذا الحاسوب.",  // 115
    "لم يُحذف بالكامل: يوجد نظام ملفات آخر مركّب بداخله وتُرك كما هو",  // 116
    "لا شيء لعرضه هنا.",  // 117
    "افتح",  // 118
    "افتح في النافذة فحصًا محفوظًا في FILE (عادي أو gzip أو zstd).",  // 119
    "افتح المجلد الحالي في مدير الملفات",  // 120
    "افتح في مدير الملفات",  // 121
    "فتح فحص محفوظ",  // 122
    "مفتوح من «%s»",  // 123
    "مفتوح من «%s»، كتبه %s",  // 124
    "فحص مفتوح من ملف",  // 125
    "جارٍ فتح «%s» …",  // 126
    "أخرى",  // 127
    "البيانات الخاصة بتطبيقات أخرى",  // 128
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 129
    "فشل الضغط",  // 130
    "رُفض الإذن",  // 131
    "محمي",  // 132
    "مكان نظام محمي",  // 133
    "اختيار سريع",  // 134
    "خطأ في القراءة (لا صلاحية وصول)",  // 135
    "خطأ في القراءة (وصل متخطى)",  // 136
    "مكان للقراءة فقط",  // 137
    "أزل من قائمة الحذف",  // 138
    "أعد فتح آخر مجلد مفحوص",  // 139
    "أعد الفحص",  // 140
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 141
    "حفظ الفحص",  // 142
    "الفحص",  // 143
    "افحص FOLDER (افتراضيًا: المجلد الحالي) واكتبه في FILE بتنسيق تصدير JSON الخاص بـ ncdu وgdu (‎-‎ للإخراج القياسي)، دون نافذة.",  // 144
    "افحص FOLDER في النافذة.",  // 145
    "اكتمل الفحص، الملفات: %s",  // 146
    "بدأ الفحص",  // 147
    "يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 148
    "ابحث",  // 149
    "الإعدادات",  // 150
    "الحصة",  // 151
    "أظهر",  // 152
    "أظهر الكل",  // 153
    "أظهر السجل",  // 154
    "اعرض الإصدار.",  // 155
    "اعرض هذه المساعدة.",  // 156
    "الحجم",  // 157
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 158
    "ملفات صغيرة",  // 159
    "ابقَ ضمن نظام ملفات واحد",  // 160
    "النظام",  // 161
    "مناطق النظام (يملكها الجذر)",  // 162
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 163
    "تعذّر إنشاء الأرشيف.",  // 164
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 165
    "البيانات المضغوطة في الملف تالفة.",  // 166
    "قائمة الحذف فارغة.",  // 167
    "تعذّرت قراءة الملف: %s",  // 168
    "ينتهي الملف قبل أن ينتهي الفحص الذي فيه.",  // 169
    "الملف فارغ.",  // 170
    "الملف ليس فحصًا بتنسيق تصدير JSON.",  // 171
    "إصدار تنسيق الملف غير مدعوم.",  // 172
    "المجلد الذي جاء منه لم يعد موجودًا",  // 173
    "تعذّر نقل العنصر",  // 174
    "تعذّر حذف العنصر",  // 175
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 176
    "المكان الأصلي على نظام ملفات آخر",  // 177
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 178
    "المجلد المفحوص نفسه",  // 179
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 180
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 181
    "لم تعد المهملات تحتوي على هذا العنصر",  // 182
    "السمة",  // 183
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 184
    "هذا ليس ملفًا عاديًا.",  // 185
    "هذا ليس مجلد مهملات خاصًا بك",  // 186
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 187
    "شجرة",  // 188
    "النوع",  // 189
    "اكتب للبحث",  // 190
    "مستوى واحد لأعلى",  // 191
    "مستوى واحد لأعلى (Alt+↑)",  // 192
    "الفيديو",  // 193
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 194
    "قرّب",  // 195
    "تعذّر تصدير «%s» إلى «%s»: %s",  // 196
    "أحدث",  // 197
    "أقدم",  // 198
    "ث",  // 199
    "لا يمكن فتح «%s» كفحص.",  // 200
    "تعذّرت كتابة «%s»: %s",  // 201
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 202
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 203
    "📦 اضغط المجلد (tar.gz)",  // 204
    "🗑 علّم للحذف",  // 205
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
    "Jedna ze složek na cestě k této položce je symbolický odkaz",  // 21
    "Skupina, ne jedna položka",  // 22
    "Název v souboru je prázdný nebo obsahuje „/“.",  // 23
    "Číslo v souboru je záporné nebo mimo rozsah.",  // 24
    "Hodnota v souboru je příliš dlouhá.",  // 25
    "O aplikaci %s",  // 26
    "Stáří",  // 27
    "Položka v souboru není uspořádána tak, jak formát exportu vyžaduje.",  // 28
    "Původní název nyní nese jiná položka",  // 29
    "Jiný uživatel",  // 30
    "Domovská složka jiného uživatele",  // 31
    "Aplikace",  // 32
    "Archivy",  // 33
    "Zvuk",  // 34
    "Automaticky",  // 35
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 36
    "Zrušit",  // 37
    "Zrušit prohledávání",  // 38
    "Prohledávání nelze otevřít",  // 39
    "Prohledávání nelze uložit",  // 40
    "Vybrat",  // 41
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 42
    "Vybrat složku",  // 43
    "Vyprázdnit",  // 44
    "Zavřít",  // 45
    "Kód/data",  // 46
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 47
    "Komprimuje se „%s“…",  // 48
    "Kopírovat",  // 49
    "Kopírovat cestu",  // 50
    "Nepodařilo se zapsat záznam koše",  // 51
    "Počítat pevné odkazy jen jednou",  // 52
    "Vytvořeno",  // 53
    "Tmavý",  // 54
    "Del Označit ke smazání",  // 55
    "Del Odebrat ze seznamu ke smazání",  // 56
    "Smazat",  // 57
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 58
    "Chyba při mazání",  // 59
    "Seznam ke smazání",  // 60
    "Seznam ke smazání – největší první",  // 61
    "Seznam ke smazání: %s · %s",  // 62
    "Trvale smazat",  // 63
    "Smazáno",  // 64
    "Mazání selhalo",  // 65
    "Zrušit výběr",  // 66
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 67
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 68
    "Vyvinul",  // 69
    "Upozornění",  // 70
    "Zavřít oznámení",  // 71
    "Dokumenty",  // 72
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 73
    "&Ukončit",  // 74
    "Celý systém (/)",  // 75
    "Očekávané, přeskočené",  // 76
    "Soubor",  // 77
    "Soubory",  // 78
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 79
    "Složka zkomprimována",  // 80
    "Složky",  // 81
    "Uvolní: %s",  // 82
    "Skrýt",  // 83
    "Domovská složka",  // 84
    "Obrázky",  // 85
    "Ve správci souborů",  // 86
    "Do největší podsložky",  // 87
    "Do největší podsložky (Alt+↓)",  // 88
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 89
    "Položky uvnitř koše nelze přesunout do koše",  // 90
    "Kelvora",  // 91
    "Jazyk",  // 92
    "Světlý",  // 93
    "Protokol",  // 94
    "Protokol (%s)",  // 95
    "Mapa",  // 96
    "Označit ke smazání",  // 97
    "Označeno",  // 98
    "Označování, mazání, komprimace a správce souborů jsou vypnuté.",  // 99
    "Změněno",  // 100
    "Přípojné body",  // 101
    "Přesunout do koše položky: %s · %s?",  // 102
    "Přesunout do koše",  // 103
    "Do koše přesunuto %s — místo uvolněno.",  // 104
    "Název",  // 105
    "Název není platné UTF-8",  // 106
    "Další",  // 107
    "Bez přístupu",  // 108
    "Bez přístupu – velikost neznámá",  // 109
    "Žádné výsledky",  // 110
    "Žádná shoda mezi prvními %s položkami",  // 111
    "Žádné problémy.",  // 112
    "Žádné skutečné problémy.",  // 113
    "Pro toto umístění není k dispozici žádný koš",  // 114
    "Není k dispozici u prohledávání otevřeného ze souboru: jeho soubory na tomto počítači být nemusí.",  // 115
    "Neodstraněno úplně: uvnitř je připojen jiný souborový systém, který zůstal beze změny",  // 116
    "Není tu nic k zobrazení.",  // 117
    "Otevřít",  // 118
    "Otevře v okně prohledávání uložené ve FILE (prosté, gzip nebo zstd).",  // 119
    "Otevřít aktuální složku ve správci souborů",  // 120
    "Otevřít ve správci souborů",  // 121
    "Otevřít prohledávání",  // 122
    "Otevřeno z „%s“",  // 123
    "Otevřeno z „%s“, zapsal %s",  // 124
    "Otevřené prohledávání",  // 125
    "Otevírá se „%s“ …",  // 126
    "Ostatní",  // 127
    "Soukromá data jiných aplikací",  // 128
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 129
    "Komprimace selhala",  // 130
    "Přístup odepřen",  // 131
    "Chráněno",  // 132
    "Chráněné systémové umístění",  // 133
    "Rychlý výběr",  // 134
    "Chyba čtení (bez přístupu)",  // 135
    "Chyba čtení (přeskočené připojení)",  // 136
    "Umístění jen pro čtení",  // 137
    "Odebrat ze seznamu ke smazání",  // 138
    "Znovu otevřít naposledy prohledanou složku",  // 139
    "Znovu prohledat",  // 140
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 141
    "Uložit prohledávání",  // 142
    "Prohledávání",  // 143
    "Prohledá FOLDER (výchozí: aktuální složka) a zapíše jej do FILE ve formátu exportu JSON programů ncdu a gdu („-“ pro standardní výstup), bez okna.",  // 144
    "Prohledá FOLDER v okně.",  // 145
    "Prohledávání dokončeno, souborů: %s",  // 146
    "Prohledávání zahájeno",  // 147
    "Prohledávání… na %s z %s jader procesoru",  // 148
    "Hledat",  // 149
    "Nastavení",  // 150
    "Podíl",  // 151
    "Zobrazit",  // 152
    "Zobrazit vše",  // 153
    "Zobrazit protokol",  // 154
    "Zobrazí verzi.",  // 155
    "Zobrazí tuto nápovědu.",  // 156
    "Velikost",  // 157
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 158
    "Malé soubory",  // 159
    "Zůstat na jednom souborovém systému",  // 160
    "Systém",  // 161
    "Systémové oblasti (vlastní root)",  // 162
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 163
    "Archiv se nepodařilo vytvořit.",  // 164
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 165
    "Komprimovaná data v souboru jsou poškozená.",  // 166
    "Seznam ke smazání je prázdný.",  // 167
    "Soubor nelze přečíst: %s",  // 168
    "Soubor končí dřív než prohledávání v něm.",  // 169
    "Soubor je prázdný.",  // 170
    "Soubor není prohledávání ve formátu exportu JSON.",  // 171
    "Verze formátu souboru není podporována.",  // 172
    "Složka, ze které pochází, už neexistuje",  // 173
    "Položku se nepodařilo přesunout",  // 174
    "Položku nebylo možné odstranit",  // 175
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 176
    "Původní umístění je na jiném souborovém systému",  // 177
    "Prohledávání o novém archivu zatím neví",  // 178
    "Samotná prohledávaná složka",  // 179
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 180
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 181
    "Koš už tuto položku neobsahuje",  // 182
    "Motiv",  // 183
    "U velkých složek to může chvíli trvat.",  // 184
    "Toto není běžný soubor.",  // 185
    "Toto není vaše složka koše",  // 186
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 187
    "Strom",  // 188
    "Typ",  // 189
    "Pište pro hledání",  // 190
    "O úroveň výš",  // 191
    "O úroveň výš (Alt+↑)",  // 192
    "Video",  // 193
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 194
    "Přiblížit",  // 195
    "„%s“ nelze exportovat do „%s“: %s",  // 196
    "novější",  // 197
    "starší",  // 198
    "s",  // 199
    "„%s“ nelze otevřít jako prohledávání.",  // 200
    "„%s“ nelze zapsat: %s",  // 201
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 202
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 203
    "📦 Komprimovat složku (tar.gz)",  // 204
    "🗑 Označit ke smazání",  // 205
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
    "En mappe på vejen til dette element er et symbolsk link",  // 21
    "En gruppe, ikke ét element",  // 22
    "Et navn i filen er tomt eller indeholder “/”.",  // 23
    "Et tal i filen er negativt eller uden for området.",  // 24
    "En værdi i filen er for lang.",  // 25
    "Om %s",  // 26
    "Alder",  // 27
    "En post i filen er ikke opbygget, som eksportformatet kræver.",  // 28
    "Et andet element har nu dets oprindelige navn",  // 29
    "Anden bruger",  // 30
    "En anden brugers hjemmemappe",  // 31
    "Programmer",  // 32
    "Arkiver",  // 33
    "Lyd",  // 34
    "Automatisk",  // 35
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 36
    "Annuller",  // 37
    "Annuller skanning",  // 38
    "Skanningen kan ikke åbnes",  // 39
    "Skanningen kan ikke gemmes",  // 40
    "Vælg",  // 41
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 42
    "Vælg mappe",  // 43
    "Ryd",  // 44
    "Luk",  // 45
    "Kode/data",  // 46
    "Farve: efter filtype eller efter alder (varmekort)",  // 47
    "Komprimerer “%s” …",  // 48
    "Kopiér",  // 49
    "Kopiér sti",  // 50
    "Kunne ikke skrive papirkurvsoplysningerne",  // 51
    "Tæl hårde links kun én gang",  // 52
    "Oprettet",  // 53
    "Mørk",  // 54
    "Del Markér til sletning",  // 55
    "Del Fjern fra slettelisten",  // 56
    "Slet",  // 57
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 58
    "Fejl ved sletning",  // 59
    "Sletteliste",  // 60
    "Sletteliste – største først",  // 61
    "Sletteliste: %s · %s",  // 62
    "Slet permanent",  // 63
    "Slettet",  // 64
    "Sletning mislykkedes",  // 65
    "Fravælg",  // 66
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 67
    "Fundet skrald – normalt sikkert at fjerne",  // 68
    "Udviklet af",  // 69
    "Ansvarsfraskrivelse",  // 70
    "Luk meddelelse",  // 71
    "Dokumenter",  // 72
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 73
    "&Afslut",  // 74
    "Hele systemet (/)",  // 75
    "Forventede, sprunget over",  // 76
    "Fil",  // 77
    "Filer",  // 78
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 79
    "Mappe komprimeret",  // 80
    "Mapper",  // 81
    "Frigør: %s",  // 82
    "Skjul",  // 83
    "Hjemmemappe",  // 84
    "Billeder",  // 85
    "I filhåndtering",  // 86
    "Ind i den største undermappe",  // 87
    "Ind i den største undermappe (Alt+↓)",  // 88
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 89
    "Elementer i en papirkurv kan ikke flyttes til en papirkurv",  // 90
    "Kelvora",  // 91
    "Sprog",  // 92
    "Lys",  // 93
    "Logbog",  // 94
    "Logbog (%s)",  // 95
    "Kort",  // 96
    "Markér til sletning",  // 97
    "Markeret",  // 98
    "Markering, sletning, komprimering og filhåndtering er slået fra.",  // 99
    "Ændret",  // 100
    "Monteringspunkter",  // 101
    "Flyt %s element(er) · %s til papirkurven?",  // 102
    "Flyt til papirkurven",  // 103
    "Flyttede %s til papirkurven — plads frigjort.",  // 104
    "Navn",  // 105
    "Navnet er ikke gyldig UTF-8",  // 106
    "Næste",  // 107
    "Ingen adgang",  // 108
    "Ingen adgang – størrelse ukendt",  // 109
    "Ingen resultater",  // 110
    "Ingen resultater blandt de første %s elementer",  // 111
    "Ingen problemer.",  // 112
    "Ingen egentlige problemer.",  // 113
    "Der findes ingen papirkurv til denne placering",  // 114
    "Ikke tilgængelig for en skanning åbnet fra en fil: dens filer er måske ikke på denne computer.",  // 115
    "Ikke helt fjernet: et andet filsystem er monteret indeni og blev ladt urørt",  // 116
    "Her er intet at vise.",  // 117
    "Åbn",  // 118
    "Åbner en skanning gemt i FILE (ukomprimeret, gzip eller zstd) i vinduet.",  // 119
    "Åbn den aktuelle mappe i filhåndtering",  // 120
    "Åbn i filhåndtering",  // 121
    "Åbn skanning",  // 122
    "Åbnet fra “%s”",  // 123
    "Åbnet fra “%s”, skrevet af %s",  // 124
    "Åbnet skanning",  // 125
    "Åbner “%s” …",  // 126
    "Andet",  // 127
    "Andre programmers private data",  // 128
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 129
    "Komprimering mislykkedes",  // 130
    "Adgang nægtet",  // 131
    "Beskyttet",  // 132
    "Beskyttet systemplacering",  // 133
    "Hurtigvalg",  // 134
    "Læsefejl (ingen adgang)",  // 135
    "Læsefejl (montering sprunget over)",  // 136
    "Skrivebeskyttet placering",  // 137
    "Fjern fra slettelisten",  // 138
    "Genåbn den sidst skannede mappe",  // 139
    "Skan igen",  // 140
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 141
    "Gem skanning",  // 142
    "Skanning",  // 143
    "Skanner FOLDER (standard: den aktuelle mappe) og skriver den til FILE i ncdu og gdus JSON-eksportformat (“-” for standardoutput), uden vindue.",  // 144
    "Skanner FOLDER i vinduet.",  // 145
    "Skanning færdig: %s filer",  // 146
    "Skanning startet",  // 147
    "Skanner … på %s af %s CPU-kerner",  // 148
    "Søg",  // 149
    "Indstillinger",  // 150
    "Andel",  // 151
    "Vis",  // 152
    "Vis alle",  // 153
    "Vis logbog",  // 154
    "Viser versionen.",  // 155
    "Viser denne hjælp.",  // 156
    "Størrelse",  // 157
    "Størrelser viser den plads, der faktisk optages på disken.",  // 158
    "Små filer",  // 159
    "Bliv på ét filsystem",  // 160
    "System",  // 161
    "Systemområder (ejet af root)",  // 162
    "Systemmapper er ikke synlige i denne sandkasse.",  // 163
    "Arkivet kunne ikke oprettes.",  // 164
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 165
    "De komprimerede data i filen er beskadigede.",  // 166
    "Slettelisten er tom.",  // 167
    "Filen kunne ikke læses: %s",  // 168
    "Filen slutter, før skanningen i den gør.",  // 169
    "Filen er tom.",  // 170
    "Filen er ikke en skanning i JSON-eksportformatet.",  // 171
    "Filens formatversion understøttes ikke.",  // 172
    "Mappen, det kom fra, findes ikke længere",  // 173
    "Elementet kunne ikke flyttes",  // 174
    "Elementet kunne ikke fjernes",  // 175
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 176
    "Den oprindelige placering ligger på et andet filsystem",  // 177
    "Skanningen kender endnu ikke det nye arkiv",  // 178
    "Selve den skannede mappe",  // 179
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 180
    "Papirkurven indeholder allerede for mange filer med det navn",  // 181
    "Papirkurven indeholder ikke længere dette element",  // 182
    "Tema",  // 183
    "Det kan tage et stykke tid for store mapper.",  // 184
    "Dette er ikke en almindelig fil.",  // 185
    "Dette er ikke en af dine papirkurvsmapper",  // 186
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 187
    "Træ",  // 188
    "Type",  // 189
    "Skriv for at søge",  // 190
    "Et niveau op",  // 191
    "Et niveau op (Alt+↑)",  // 192
    "Video",  // 193
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 194
    "Zoom ind",  // 195
    "kan ikke eksportere “%s” til “%s”: %s",  // 196
    "nyere",  // 197
    "ældre",  // 198
    "s",  // 199
    "“%s” kan ikke åbnes som en skanning.",  // 200
    "“%s” kunne ikke skrives: %s",  // 201
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 202
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 203
    "📦 Komprimér mappe (tar.gz)",  // 204
    "🗑 Markér til sletning",  // 205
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
    "Ein Ordner auf dem Weg zu diesem Objekt ist eine symbolische Verknüpfung",  // 21
    "Eine Gruppe, kein einzelnes Element",  // 22
    "Ein Name in der Datei ist leer oder enthält „/“.",  // 23
    "Eine Zahl in der Datei ist negativ oder außerhalb des Bereichs.",  // 24
    "Ein Wert in der Datei ist zu lang.",  // 25
    "Über %s",  // 26
    "Alter",  // 27
    "Ein Eintrag in der Datei ist nicht so aufgebaut, wie das Exportformat es verlangt.",  // 28
    "Ein anderes Objekt trägt jetzt seinen ursprünglichen Namen",  // 29
    "Anderer Benutzer",  // 30
    "Persönlicher Ordner eines anderen Benutzers",  // 31
    "Anwendungen",  // 32
    "Archive",  // 33
    "Audio",  // 34
    "Automatisch",  // 35
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 36
    "Abbrechen",  // 37
    "Scan abbrechen",  // 38
    "Scan kann nicht geöffnet werden",  // 39
    "Scan kann nicht gespeichert werden",  // 40
    "Auswählen",  // 41
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 42
    "Ordner wählen",  // 43
    "Leeren",  // 44
    "Schließen",  // 45
    "Code/Daten",  // 46
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 47
    "„%s“ wird komprimiert …",  // 48
    "Kopieren",  // 49
    "Pfad kopieren",  // 50
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 51
    "Harte Links nur einmal zählen",  // 52
    "Erstellt",  // 53
    "Dunkel",  // 54
    "Entf Zum Löschen vormerken",  // 55
    "Entf Aus der Löschliste entfernen",  // 56
    "Löschen",  // 57
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 58
    "Fehler beim Löschen",  // 59
    "Löschliste",  // 60
    "Löschliste – größte zuerst",  // 61
    "Löschliste: %s · %s",  // 62
    "Endgültig löschen",  // 63
    "Gelöscht",  // 64
    "Löschen fehlgeschlagen",  // 65
    "Auswahl aufheben",  // 66
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 67
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 68
    "Entwickelt von",  // 69
    "Haftungsausschluss",  // 70
    "Hinweis schließen",  // 71
    "Dokumente",  // 72
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 73
    "&Beenden",  // 74
    "Gesamtes System (/)",  // 75
    "Erwartet, übersprungen",  // 76
    "Datei",  // 77
    "Dateien",  // 78
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 79
    "Ordner komprimiert",  // 80
    "Ordner",  // 81
    "Gibt frei: %s",  // 82
    "Ausblenden",  // 83
    "Persönlicher Ordner",  // 84
    "Bilder",  // 85
    "Im Dateimanager",  // 86
    "In den größten Unterordner",  // 87
    "In den größten Unterordner (Alt+↓)",  // 88
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 89
    "Objekte in einem Papierkorb können nicht in einen Papierkorb verschoben werden",  // 90
    "Kelvora",  // 91
    "Sprache",  // 92
    "Hell",  // 93
    "Protokoll",  // 94
    "Protokoll (%s)",  // 95
    "Karte",  // 96
    "Zum Löschen vormerken",  // 97
    "Vorgemerkt",  // 98
    "Markieren, Löschen, Komprimieren und der Dateimanager sind aus.",  // 99
    "Geändert",  // 100
    "Einhängepunkte",  // 101
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 102
    "In den Papierkorb verschieben",  // 103
    "%s in den Papierkorb verschoben – Speicherplatz freigegeben.",  // 104
    "Name",  // 105
    "Name ist kein gültiges UTF-8",  // 106
    "Nächster",  // 107
    "Kein Zugriff",  // 108
    "Kein Zugriff – Größe unbekannt",  // 109
    "Keine Treffer",  // 110
    "Keine Treffer in den ersten %s Elementen",  // 111
    "Keine Probleme.",  // 112
    "Keine echten Probleme.",  // 113
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 114
    "Nicht verfügbar für einen aus einer Datei geöffneten Scan: Seine Dateien sind vielleicht nicht auf diesem Computer.",  // 115
    "Nicht vollständig entfernt: Darin ist ein anderes Dateisystem eingehängt, das unverändert blieb",  // 116
    "Hier gibt es nichts anzuzeigen.",  // 117
    "Öffnen",  // 118
    "Öffnet einen in FILE gespeicherten Scan (unkomprimiert, gzip oder zstd) im Fenster.",  // 119
    "Aktuellen Ordner im Dateimanager öffnen",  // 120
    "Im Dateimanager öffnen",  // 121
    "Scan öffnen",  // 122
    "Geöffnet aus „%s“",  // 123
    "Geöffnet aus „%s“, geschrieben von %s",  // 124
    "Geöffneter Scan",  // 125
    "„%s“ wird geöffnet …",  // 126
    "Sonstiges",  // 127
    "Private Daten anderer Apps",  // 128
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 129
    "Komprimieren fehlgeschlagen",  // 130
    "Zugriff verweigert",  // 131
    "Geschützt",  // 132
    "Geschützter Systemort",  // 133
    "Schnellauswahl",  // 134
    "Lesefehler (kein Zugriff)",  // 135
    "Lesefehler (Einhängepunkt übersprungen)",  // 136
    "Schreibgeschützter Ort",  // 137
    "Aus der Löschliste entfernen",  // 138
    "Zuletzt gescannten Ordner erneut öffnen",  // 139
    "Neu scannen",  // 140
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 141
    "Scan speichern",  // 142
    "Scannen",  // 143
    "Scannt FOLDER (Standard: der aktuelle Ordner) und schreibt ihn im JSON-Exportformat von ncdu und gdu in FILE („-“ für die Standardausgabe), ohne Fenster.",  // 144
    "Scannt FOLDER im Fenster.",  // 145
    "Scan abgeschlossen: %s Dateien",  // 146
    "Scan gestartet",  // 147
    "Scannen … auf %s von %s CPU-Kernen",  // 148
    "Suche",  // 149
    "Einstellungen",  // 150
    "Anteil",  // 151
    "Anzeigen",  // 152
    "Alle anzeigen",  // 153
    "Protokoll anzeigen",  // 154
    "Zeigt die Version.",  // 155
    "Zeigt diese Hilfe.",  // 156
    "Größe",  // 157
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 158
    "Kleine Dateien",  // 159
    "Im selben Dateisystem bleiben",  // 160
    "System",  // 161
    "Systembereiche (gehören root)",  // 162
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 163
    "Das Archiv konnte nicht erstellt werden.",  // 164
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 165
    "Die komprimierten Daten in der Datei sind beschädigt.",  // 166
    "Die Löschliste ist leer.",  // 167
    "Die Datei konnte nicht gelesen werden: %s",  // 168
    "Die Datei endet vor dem Scan darin.",  // 169
    "Die Datei ist leer.",  // 170
    "Die Datei ist kein Scan im JSON-Exportformat.",  // 171
    "Die Formatversion der Datei wird nicht unterstützt.",  // 172
    "Der Ordner, aus dem es stammt, existiert nicht mehr",  // 173
    "Das Element konnte nicht verschoben werden",  // 174
    "Das Objekt konnte nicht entfernt werden",  // 175
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 176
    "Der ursprüngliche Ort liegt auf einem anderen Dateisystem",  // 177
    "Der Scan kennt das neue Archiv noch nicht",  // 178
    "Der gescannte Ordner selbst",  // 179
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 180
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 181
    "Der Papierkorb enthält dieses Objekt nicht mehr",  // 182
    "Design",  // 183
    "Bei großen Ordnern kann das eine Weile dauern.",  // 184
    "Das ist keine gewöhnliche Datei.",  // 185
    "Dies ist kein Papierkorb-Ordner von Ihnen",  // 186
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 187
    "Baum",  // 188
    "Typ",  // 189
    "Tippen zum Suchen",  // 190
    "Eine Ebene nach oben",  // 191
    "Eine Ebene nach oben (Alt+↑)",  // 192
    "Video",  // 193
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 194
    "Hineinzoomen",  // 195
    "„%s“ kann nicht nach „%s“ exportiert werden: %s",  // 196
    "neuer",  // 197
    "älter",  // 198
    "s",  // 199
    "„%s“ kann nicht als Scan geöffnet werden.",  // 200
    "„%s“ konnte nicht geschrieben werden: %s",  // 201
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 202
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 203
    "📦 Ordner komprimieren (tar.gz)",  // 204
    "🗑 Zum Löschen vormerken",  // 205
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
    "Ένας φάκελος στη διαδρομή προς αυτό το στοιχείο είναι συμβολικός σύνδεσμος",  // 21
    "Ομάδα, όχι μεμονωμένο στοιχείο",  // 22
    "Ένα όνομα του αρχείου είναι κενό ή περιέχει «/».",  // 23
    "Ένας αριθμός του αρχείου είναι αρνητικός ή εκτός ορίων.",  // 24
    "Μια τιμή του αρχείου είναι πολύ μεγάλη.",  // 25
    "Σχετικά με το %s",  // 26
    "Ηλικία",  // 27
    "Μια εγγραφή του αρχείου δεν έχει τη δομή που απαιτεί η μορφή εξαγωγής.",  // 28
    "Ένα άλλο στοιχείο έχει τώρα το αρχικό του όνομα",  // 29
    "Άλλος χρήστης",  // 30
    "Προσωπικός φάκελος άλλου χρήστη",  // 31
    "Εφαρμογές",  // 32
    "Συμπιεσμένα αρχεία",  // 33
    "Ήχος",  // 34
    "Αυτόματο",  // 35
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 36
    "Ακύρωση",  // 37
    "Διακοπή",  // 38
    "Δεν είναι δυνατό το άνοιγμα της σάρωσης",  // 39
    "Δεν είναι δυνατή η αποθήκευση της σάρωσης",  // 40
    "Επιλογή",  // 41
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 42
    "Επιλογή φακέλου",  // 43
    "Εκκαθάριση",  // 44
    "Κλείσιμο",  // 45
    "Κώδικας/Δεδομένα",  // 46
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 47
    "Συμπίεση «%s»…",  // 48
    "Αντιγραφή",  // 49
    "Αντιγραφή διαδρομής",  // 50
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 51
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 52
    "Δημιουργία",  // 53
    "Σκοτεινό",  // 54
    "Del Σήμανση για διαγραφή",  // 55
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 56
    "Διαγραφή",  // 57
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 58
    "Σφάλμα διαγραφής",  // 59
    "Λίστα διαγραφής",  // 60
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 61
    "Λίστα διαγραφής: %s · %s",  // 62
    "Οριστική διαγραφή",  // 63
    "Διαγράφηκε",  // 64
    "Η διαγραφή απέτυχε",  // 65
    "Αποεπιλογή",  // 66
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 67
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 68
    "Ανάπτυξη από",  // 69
    "Αποποίηση ευθυνών",  // 70
    "Απόρριψη ειδοποίησης",  // 71
    "Έγγραφα",  // 72
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 73
    "Έ&ξοδος",  // 74
    "Ολόκληρο το σύστημα (/)",  // 75
    "Αναμενόμενα, παραλείφθηκαν",  // 76
    "Αρχείο",  // 77
    "Αρχεία",  // 78
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 79
    "Ο φάκελος συμπιέστηκε",  // 80
    "Φάκελοι",  // 81
    "Ελευθερώνει: %s",  // 82
    "Απόκρυψη",  // 83
    "Προσωπικός φάκελος",  // 84
    "Εικόνες",  // 85
    "Άνοιγμα φακέλου",  // 86
    "Στον μεγαλύτερο υποφάκελο",  // 87
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 88
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 89
    "Τα στοιχεία μέσα στα απορρίμματα δεν μπορούν να μετακινηθούν στα απορρίμματα",  // 90
    "Kelvora",  // 91
    "Γλώσσα",  // 92
    "Φωτεινό",  // 93
    "Καταγραφή",  // 94
    "Καταγραφή (%s)",  // 95
    "Χάρτης",  // 96
    "Σήμανση για διαγραφή",  // 97
    "Σημειωμένο",  // 98
    "Η επισήμανση, η διαγραφή, η συμπίεση και η διαχείριση αρχείων είναι ανενεργές.",  // 99
    "Τροποποίηση",  // 100
    "Σημεία προσάρτησης",  // 101
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 102
    "Μετακίνηση στα απορρίμματα",  // 103
    "Μετακινήθηκαν %s στα απορρίμματα — ο χώρος ελευθερώθηκε.",  // 104
    "Όνομα",  // 105
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 106
    "Επόμενο",  // 107
    "Χωρίς πρόσβαση",  // 108
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 109
    "Κανένα αποτέλεσμα",  // 110
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 111
    "Κανένα πρόβλημα.",  // 112
    "Κανένα πραγματικό πρόβλημα.",  // 113
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 114
    "Δεν είναι διαθέσιμο για σάρωση που άνοιξε από αρχείο: τα αρχεία της ίσως δεν βρίσκονται σε αυτόν τον υπολογιστή.",  // 115
    "Δεν αφαιρέθηκε πλήρως: μέσα είναι προσαρτημένο άλλο σύστημα αρχείων, που έμεινε ως είχε",  // 116
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 117
    "Άνοιγμα",  // 118
    "Ανοίγει στο παράθυρο μια σάρωση αποθηκευμένη στο FILE (απλό, gzip ή zstd).",  // 119
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 120
    "Άνοιγμα στη διαχείριση αρχείων",  // 121
    "Άνοιγμα σάρωσης",  // 122
    "Άνοιξε από το «%s»",  // 123
    "Άνοιξε από το «%s», γράφτηκε από %s",  // 124
    "Ανοιγμένη σάρωση",  // 125
    "Άνοιγμα του «%s» …",  // 126
    "Άλλα",  // 127
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 128
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 129
    "Η συμπίεση απέτυχε",  // 130
    "Δεν επιτρέπεται η πρόσβαση",  // 131
    "Προστατευμένο",  // 132
    "Προστατευμένη θέση συστήματος",  // 133
    "Γρήγορη επιλογή",  // 134
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 135
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 136
    "Θέση μόνο για ανάγνωση",  // 137
    "Αφαίρεση από τη λίστα διαγραφής",  // 138
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 139
    "Επανασάρωση",  // 140
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 141
    "Αποθήκευση σάρωσης",  // 142
    "Σάρωση",  // 143
    "Σαρώνει τον φάκελο FOLDER (προεπιλογή: ο τρέχων φάκελος) και τον γράφει στο FILE σε μορφή εξαγωγής JSON των ncdu και gdu («-» για την τυπική έξοδο), χωρίς παράθυρο.",  // 144
    "Σαρώνει τον φάκελο FOLDER στο παράθυρο.",  // 145
    "Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 146
    "Η σάρωση ξεκίνησε",  // 147
    "Σάρωση… σε %s από %s πυρήνες CPU",  // 148
    "Αναζήτηση",  // 149
    "Ρυθμίσεις",  // 150
    "Μερίδιο",  // 151
    "Εμφάνιση",  // 152
    "Εμφάνιση όλων",  // 153
    "Εμφάνιση καταγραφής",  // 154
    "Εμφανίζει την έκδοση.",  // 155
    "Εμφανίζει αυτή τη βοήθεια.",  // 156
    "Μέγεθος",  // 157
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 158
    "Μικρά αρχεία",  // 159
    "Παραμονή σε ένα σύστημα αρχείων",  // 160
    "Σύστημα",  // 161
    "Περιοχές συστήματος (ανήκουν στον root)",  // 162
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 163
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 164
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 165
    "Τα συμπιεσμένα δεδομένα του αρχείου είναι κατεστραμμένα.",  // 166
    "Η λίστα διαγραφής είναι κενή.",  // 167
    "Δεν ήταν δυνατή η ανάγνωση του αρχείου: %s",  // 168
    "Το αρχείο τελειώνει πριν από τη σάρωση που περιέχει.",  // 169
    "Το αρχείο είναι κενό.",  // 170
    "Το αρχείο δεν είναι σάρωση σε μορφή εξαγωγής JSON.",  // 171
    "Η έκδοση μορφής του αρχείου δεν υποστηρίζεται.",  // 172
    "Ο φάκελος από τον οποίο προήλθε δεν υπάρχει πια",  // 173
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 174
    "Δεν ήταν δυνατή η αφαίρεση του στοιχείου",  // 175
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 176
    "Η αρχική θέση βρίσκεται σε άλλο σύστημα αρχείων",  // 177
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 178
    "Ο ίδιος ο φάκελος της σάρωσης",  // 179
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 180
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 181
    "Τα απορρίμματα δεν περιέχουν πια αυτό το στοιχείο",  // 182
    "Θέμα",  // 183
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 184
    "Αυτό δεν είναι κανονικό αρχείο.",  // 185
    "Αυτός δεν είναι δικός σας φάκελος απορριμμάτων",  // 186
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 187
    "Δέντρο",  // 188
    "Τύπος",  // 189
    "Πληκτρολογήστε για αναζήτηση",  // 190
    "Ένα επίπεδο πάνω",  // 191
    "Ένα επίπεδο πάνω (Alt+↑)",  // 192
    "Βίντεο",  // 193
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 194
    "Μεγέθυνση",  // 195
    "δεν είναι δυνατή η εξαγωγή του «%s» στο «%s»: %s",  // 196
    "νεότερα",  // 197
    "παλαιότερα",  // 198
    "δ",  // 199
    "Το «%s» δεν μπορεί να ανοιχτεί ως σάρωση.",  // 200
    "Δεν ήταν δυνατή η εγγραφή του «%s»: %s",  // 201
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 202
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 203
    "📦 Συμπίεση φακέλου (tar.gz)",  // 204
    "🗑 Σήμανση για διαγραφή",  // 205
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
    "Una carpeta en la ruta de este elemento es un enlace simbólico",  // 21
    "Un grupo, no un solo elemento",  // 22
    "Un nombre del archivo está vacío o contiene «/».",  // 23
    "Un número del archivo es negativo o está fuera de rango.",  // 24
    "Un valor del archivo es demasiado largo.",  // 25
    "Acerca de %s",  // 26
    "Antigüedad",  // 27
    "Una entrada del archivo no tiene la estructura que exige el formato de exportación.",  // 28
    "Otro elemento tiene ahora su nombre original",  // 29
    "Otro usuario",  // 30
    "Carpeta personal de otro usuario",  // 31
    "Aplicaciones",  // 32
    "Archivos comprimidos",  // 33
    "Sonido",  // 34
    "Automático",  // 35
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 36
    "Cancelar",  // 37
    "Cancelar análisis",  // 38
    "No se puede abrir el análisis",  // 39
    "No se puede guardar el análisis",  // 40
    "Elegir",  // 41
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 42
    "Elegir carpeta",  // 43
    "Vaciar",  // 44
    "Cerrar",  // 45
    "Código/Datos",  // 46
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 47
    "Comprimiendo «%s»…",  // 48
    "Copiar",  // 49
    "Copiar ruta",  // 50
    "No se pudo escribir el registro de la papelera",  // 51
    "Contar los enlaces duros una sola vez",  // 52
    "Creado",  // 53
    "Oscuro",  // 54
    "Supr Marcar para eliminar",  // 55
    "Supr Quitar de la lista de eliminación",  // 56
    "Eliminar",  // 57
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 58
    "Error al eliminar",  // 59
    "Lista de eliminación",  // 60
    "Lista de eliminación – los más grandes primero",  // 61
    "Lista de eliminación: %s · %s",  // 62
    "Eliminar permanentemente",  // 63
    "Eliminado",  // 64
    "Falló la eliminación",  // 65
    "Deseleccionar",  // 66
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 67
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 68
    "Desarrollado por",  // 69
    "Aviso legal",  // 70
    "Descartar aviso",  // 71
    "Documentos",  // 72
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 73
    "&Salir",  // 74
    "Todo el sistema (/)",  // 75
    "Esperados, omitidos",  // 76
    "Archivo",  // 77
    "Archivos",  // 78
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 79
    "Carpeta comprimida",  // 80
    "Carpetas",  // 81
    "Libera: %s",  // 82
    "Ocultar",  // 83
    "Carpeta personal",  // 84
    "Imágenes",  // 85
    "Mostrar en carpeta",  // 86
    "A la subcarpeta más grande",  // 87
    "A la subcarpeta más grande (Alt+↓)",  // 88
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 89
    "Los elementos que están en una papelera no se pueden mover a una papelera",  // 90
    "Kelvora",  // 91
    "Idioma",  // 92
    "Claro",  // 93
    "Registro",  // 94
    "Registro (%s)",  // 95
    "Mapa",  // 96
    "Marcar para eliminar",  // 97
    "Marcado",  // 98
    "Marcar, eliminar, comprimir y el gestor de archivos están desactivados.",  // 99
    "Modificado",  // 100
    "Puntos de montaje",  // 101
    "¿Mover %s elemento(s) · %s a la papelera?",  // 102
    "Mover a la papelera",  // 103
    "%s movidos a la papelera — espacio liberado.",  // 104
    "Nombre",  // 105
    "El nombre no es UTF-8 válido",  // 106
    "Siguiente",  // 107
    "Sin acceso",  // 108
    "Sin acceso – tamaño desconocido",  // 109
    "Sin coincidencias",  // 110
    "Sin coincidencias en los primeros %s elementos",  // 111
    "Sin problemas.",  // 112
    "Sin problemas reales.",  // 113
    "No hay ninguna papelera disponible para esta ubicación",  // 114
    "No disponible para un análisis abierto desde un archivo: puede que sus archivos no estén en este equipo.",  // 115
    "No se eliminó por completo: dentro hay montado otro sistema de archivos, que se dejó como estaba",  // 116
    "No hay nada que mostrar aquí.",  // 117
    "Abrir",  // 118
    "Abre en la ventana un análisis guardado en FILE (sin comprimir, gzip o zstd).",  // 119
    "Abrir la carpeta actual en el gestor de archivos",  // 120
    "Abrir en el gestor de archivos",  // 121
    "Abrir análisis",  // 122
    "Abierto desde «%s»",  // 123
    "Abierto desde «%s», escrito por %s",  // 124
    "Análisis abierto",  // 125
    "Abriendo «%s» …",  // 126
    "Otros",  // 127
    "Datos privados de otras aplicaciones",  // 128
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 129
    "Falló la compresión",  // 130
    "Permiso denegado",  // 131
    "Protegido",  // 132
    "Ubicación protegida del sistema",  // 133
    "Selección rápida",  // 134
    "Error de lectura (sin acceso)",  // 135
    "Error de lectura (montaje omitido)",  // 136
    "Ubicación de solo lectura",  // 137
    "Quitar de la lista de eliminación",  // 138
    "Volver a abrir la última carpeta analizada",  // 139
    "Volver a analizar",  // 140
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 141
    "Guardar análisis",  // 142
    "Análisis",  // 143
    "Analiza FOLDER (por omisión: la carpeta actual) y lo escribe en FILE en el formato de exportación JSON de ncdu y gdu («-» para la salida estándar), sin ventana.",  // 144
    "Analiza FOLDER en la ventana.",  // 145
    "Análisis completado: %s archivos",  // 146
    "Análisis iniciado",  // 147
    "Analizando… en %s de %s núcleos de CPU",  // 148
    "Buscar",  // 149
    "Configuración",  // 150
    "Proporción",  // 151
    "Mostrar",  // 152
    "Mostrar todo",  // 153
    "Mostrar registro",  // 154
    "Muestra la versión.",  // 155
    "Muestra esta ayuda.",  // 156
    "Tamaño",  // 157
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 158
    "Archivos pequeños",  // 159
    "Permanecer en un solo sistema de archivos",  // 160
    "Sistema",  // 161
    "Áreas del sistema (propiedad de root)",  // 162
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 163
    "No se pudo crear el archivo comprimido.",  // 164
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 165
    "Los datos comprimidos del archivo están dañados.",  // 166
    "La lista de eliminación está vacía.",  // 167
    "No se pudo leer el archivo: %s",  // 168
    "El archivo termina antes que el análisis que contiene.",  // 169
    "El archivo está vacío.",  // 170
    "El archivo no es un análisis en el formato de exportación JSON.",  // 171
    "La versión del formato del archivo no es compatible.",  // 172
    "La carpeta de la que procede ya no existe",  // 173
    "No se pudo mover el elemento",  // 174
    "No se pudo eliminar el elemento",  // 175
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 176
    "La ubicación original está en otro sistema de archivos",  // 177
    "El análisis aún no conoce el nuevo archivo comprimido",  // 178
    "La propia carpeta analizada",  // 179
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 180
    "La papelera ya contiene demasiados archivos con ese nombre",  // 181
    "La papelera ya no contiene este elemento",  // 182
    "Tema",  // 183
    "Esto puede tardar un poco en carpetas grandes.",  // 184
    "No es un archivo normal.",  // 185
    "Esta no es una carpeta de papelera suya",  // 186
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 187
    "Árbol",  // 188
    "Tipo",  // 189
    "Escriba para buscar",  // 190
    "Subir un nivel",  // 191
    "Subir un nivel (Alt+↑)",  // 192
    "Vídeo",  // 193
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 194
    "Acercar",  // 195
    "no se puede exportar «%s» a «%s»: %s",  // 196
    "más reciente",  // 197
    "más antiguo",  // 198
    "s",  // 199
    "«%s» no se puede abrir como análisis.",  // 200
    "No se pudo escribir «%s»: %s",  // 201
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 202
    "«%s» está protegido y no se puede mover a la papelera.",  // 203
    "📦 Comprimir carpeta (tar.gz)",  // 204
    "🗑 Marcar para eliminar",  // 205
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
    "Jokin tämän kohteen polun kansioista on symbolinen linkki",  // 21
    "Ryhmä, ei yksittäinen kohde",  // 22
    "Tiedoston nimi on tyhjä tai sisältää merkin ”/”.",  // 23
    "Tiedoston luku on negatiivinen tai sallitun alueen ulkopuolella.",  // 24
    "Tiedoston arvo on liian pitkä.",  // 25
    "Tietoja sovelluksesta %s",  // 26
    "Ikä",  // 27
    "Tiedoston merkintä ei ole vientimuodon vaatimassa asussa.",  // 28
    "Toisella kohteella on nyt sen alkuperäinen nimi",  // 29
    "Toinen käyttäjä",  // 30
    "Toisen käyttäjän kotikansio",  // 31
    "Sovellukset",  // 32
    "Arkistot",  // 33
    "Ääni",  // 34
    "Automaattinen",  // 35
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 36
    "Peru",  // 37
    "Peru skannaus",  // 38
    "Skannausta ei voi avata",  // 39
    "Skannausta ei voi tallentaa",  // 40
    "Valitse",  // 41
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 42
    "Valitse kansio",  // 43
    "Tyhjennä",  // 44
    "Sulje",  // 45
    "Koodi/data",  // 46
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 47
    "Pakataan ”%s” …",  // 48
    "Kopioi",  // 49
    "Kopioi polku",  // 50
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 51
    "Laske kovat linkit vain kerran",  // 52
    "Luotu",  // 53
    "Tumma",  // 54
    "Del Merkitse poistettavaksi",  // 55
    "Del Poista poistolistalta",  // 56
    "Poista",  // 57
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 58
    "Poistovirhe",  // 59
    "Poistolista",  // 60
    "Poistolista – suurimmat ensin",  // 61
    "Poistolista: %s · %s",  // 62
    "Poista pysyvästi",  // 63
    "Poistettu",  // 64
    "Poisto epäonnistui",  // 65
    "Poista valinta",  // 66
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 67
    "Tunnistettu roina – yleensä turvallista poistaa",  // 68
    "Kehittäjä",  // 69
    "Vastuuvapauslauseke",  // 70
    "Hylkää ilmoitus",  // 71
    "Asiakirjat",  // 72
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 73
    "&Lopeta",  // 74
    "Koko järjestelmä (/)",  // 75
    "Odotettu, ohitettu",  // 76
    "Tiedosto",  // 77
    "Tiedostot",  // 78
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 79
    "Kansio pakattu",  // 80
    "Kansiot",  // 81
    "Vapauttaa: %s",  // 82
    "Piilota",  // 83
    "Kotikansio",  // 84
    "Kuvat",  // 85
    "Näytä kansiossa",  // 86
    "Suurimpaan alikansioon",  // 87
    "Suurimpaan alikansioon (Alt+↓)",  // 88
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 89
    "Roskakorissa olevia kohteita ei voi siirtää roskakoriin",  // 90
    "Kelvora",  // 91
    "Kieli",  // 92
    "Vaalea",  // 93
    "Loki",  // 94
    "Loki (%s)",  // 95
    "Kartta",  // 96
    "Merkitse poistettavaksi",  // 97
    "Merkitty",  // 98
    "Merkitseminen, poistaminen, pakkaaminen ja tiedostonhallinta ovat pois käytöstä.",  // 99
    "Muokattu",  // 100
    "Liitospisteet",  // 101
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 102
    "Siirrä roskakoriin",  // 103
    "%s siirretty roskakoriin — tilaa vapautettu.",  // 104
    "Nimi",  // 105
    "Nimi ei ole kelvollista UTF-8:aa",  // 106
    "Seuraava",  // 107
    "Ei käyttöoikeutta",  // 108
    "Ei käyttöoikeutta – koko tuntematon",  // 109
    "Ei osumia",  // 110
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 111
    "Ei ongelmia.",  // 112
    "Ei todellisia ongelmia.",  // 113
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 114
    "Ei käytettävissä tiedostosta avatulle skannaukselle: sen tiedostot eivät ehkä ole tällä tietokoneella.",  // 115
    "Ei poistettu kokonaan: sisällä on liitetty toinen tiedostojärjestelmä, joka jätettiin ennalleen",  // 116
    "Täällä ei ole mitään näytettävää.",  // 117
    "Avaa",  // 118
    "Avaa ikkunaan tiedostoon FILE tallennetun skannauksen (pakkaamaton, gzip tai zstd).",  // 119
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 120
    "Avaa tiedostonhallinnassa",  // 121
    "Avaa skannaus",  // 122
    "Avattu tiedostosta ”%s”",  // 123
    "Avattu tiedostosta ”%s”, kirjoittaja %s",  // 124
    "Avattu skannaus",  // 125
    "Avataan ”%s” …",  // 126
    "Muut",  // 127
    "Muiden sovellusten yksityiset tiedot",  // 128
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 129
    "Pakkaus epäonnistui",  // 130
    "Käyttö estetty",  // 131
    "Suojattu",  // 132
    "Suojattu järjestelmäsijainti",  // 133
    "Pikavalinta",  // 134
    "Lukuvirhe (ei käyttöoikeutta)",  // 135
    "Lukuvirhe (ohitettu liitos)",  // 136
    "Vain luku -sijainti",  // 137
    "Poista poistolistalta",  // 138
    "Avaa viimeksi skannattu kansio uudelleen",  // 139
    "Skannaa uudelleen",  // 140
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 141
    "Tallenna skannaus",  // 142
    "Skannaus",  // 143
    "Skannaa kansion FOLDER (oletus: nykyinen kansio) ja kirjoittaa sen tiedostoon FILE ncdu:n ja gdu:n JSON-vientimuodossa (”-” vakiotulosteelle) ilman ikkunaa.",  // 144
    "Skannaa kansion FOLDER ikkunassa.",  // 145
    "Skannaus valmis: %s tiedostoa",  // 146
    "Skannaus aloitettu",  // 147
    "Skannataan … %s/%s suoritinytimellä",  // 148
    "Haku",  // 149
    "Asetukset",  // 150
    "Osuus",  // 151
    "Näytä",  // 152
    "Näytä kaikki",  // 153
    "Näytä loki",  // 154
    "Näyttää version.",  // 155
    "Näyttää tämän ohjeen.",  // 156
    "Koko",  // 157
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 158
    "Pienet tiedostot",  // 159
    "Pysy yhdessä tiedostojärjestelmässä",  // 160
    "Järjestelmä",  // 161
    "Järjestelmäalueet (omistaja root)",  // 162
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 163
    "Arkistoa ei voitu luoda.",  // 164
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 165
    "Tiedoston pakatut tiedot ovat vioittuneet.",  // 166
    "Poistolista on tyhjä.",  // 167
    "Tiedostoa ei voitu lukea: %s",  // 168
    "Tiedosto loppuu ennen siinä olevaa skannausta.",  // 169
    "Tiedosto on tyhjä.",  // 170
    "Tiedosto ei ole JSON-vientimuotoinen skannaus.",  // 171
    "Tiedoston muotoversiota ei tueta.",  // 172
    "Kansiota, josta se tuli, ei enää ole",  // 173
    "Kohdetta ei voitu siirtää",  // 174
    "Kohdetta ei voitu poistaa",  // 175
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 176
    "Alkuperäinen sijainti on toisessa tiedostojärjestelmässä",  // 177
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 178
    "Skannattu kansio itse",  // 179
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 180
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 181
    "Roskakorissa ei enää ole tätä kohdetta",  // 182
    "Teema",  // 183
    "Suurilla kansioilla tämä voi kestää hetken.",  // 184
    "Tämä ei ole tavallinen tiedosto.",  // 185
    "Tämä ei ole sinun roskakorikansiosi",  // 186
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 187
    "Puu",  // 188
    "Tyyppi",  // 189
    "Kirjoita hakeaksesi",  // 190
    "Tasoa ylemmäs",  // 191
    "Tasoa ylemmäs (Alt+↑)",  // 192
    "Video",  // 193
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 194
    "Lähennä",  // 195
    "kohdetta ”%s” ei voi viedä tiedostoon ”%s”: %s",  // 196
    "uudempi",  // 197
    "vanhempi",  // 198
    "s",  // 199
    "”%s” ei avaudu skannauksena.",  // 200
    "Tiedostoa ”%s” ei voitu kirjoittaa: %s",  // 201
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 202
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 203
    "📦 Pakkaa kansio (tar.gz)",  // 204
    "🗑 Merkitse poistettavaksi",  // 205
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
    "Un dossier sur le chemin de cet élément est un lien symbolique",  // 21
    "Un groupe, pas un élément seul",  // 22
    "Un nom du fichier est vide ou contient « / ».",  // 23
    "Un nombre du fichier est négatif ou hors limites.",  // 24
    "Une valeur du fichier est trop longue.",  // 25
    "À propos de %s",  // 26
    "Âge",  // 27
    "Une entrée du fichier n’est pas structurée comme l’exige le format d’export.",  // 28
    "Un autre élément porte maintenant son nom d’origine",  // 29
    "Autre utilisateur",  // 30
    "Dossier personnel d’un autre utilisateur",  // 31
    "Applications",  // 32
    "Archives",  // 33
    "Audio",  // 34
    "Automatique",  // 35
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 36
    "Annuler",  // 37
    "Annuler l’analyse",  // 38
    "Impossible d’ouvrir l’analyse",  // 39
    "Impossible d’enregistrer l’analyse",  // 40
    "Choisir",  // 41
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 42
    "Choisir un dossier",  // 43
    "Vider",  // 44
    "Fermer",  // 45
    "Code/Données",  // 46
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 47
    "Compression de « %s »…",  // 48
    "Copier",  // 49
    "Copier le chemin",  // 50
    "Impossible d’écrire l’information de corbeille",  // 51
    "Ne compter les liens physiques qu’une fois",  // 52
    "Créé",  // 53
    "Sombre",  // 54
    "Suppr Marquer pour suppression",  // 55
    "Suppr Retirer de la liste de suppression",  // 56
    "Supprimer",  // 57
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 58
    "Erreur de suppression",  // 59
    "Liste de suppression",  // 60
    "Liste de suppression – les plus gros d’abord",  // 61
    "Liste de suppression : %s · %s",  // 62
    "Supprimer définitivement",  // 63
    "Supprimé",  // 64
    "Échec de la suppression",  // 65
    "Désélectionner",  // 66
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 67
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 68
    "Développé par",  // 69
    "Avertissement",  // 70
    "Masquer l’avis",  // 71
    "Documents",  // 72
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 73
    "&Quitter",  // 74
    "Système entier (/)",  // 75
    "Attendus, ignorés",  // 76
    "Fichier",  // 77
    "Fichiers",  // 78
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 79
    "Dossier compressé",  // 80
    "Dossiers",  // 81
    "Libère : %s",  // 82
    "Masquer",  // 83
    "Dossier personnel",  // 84
    "Images",  // 85
    "Afficher le dossier",  // 86
    "Dans le plus grand sous-dossier",  // 87
    "Dans le plus grand sous-dossier (Alt+↓)",  // 88
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 89
    "Les éléments d’une corbeille ne peuvent pas être placés dans une corbeille",  // 90
    "Kelvora",  // 91
    "Langue",  // 92
    "Clair",  // 93
    "Journal",  // 94
    "Journal (%s)",  // 95
    "Carte",  // 96
    "Marquer pour suppression",  // 97
    "Marqué",  // 98
    "Marquage, suppression, compression et gestionnaire de fichiers sont désactivés.",  // 99
    "Modifié",  // 100
    "Points de montage",  // 101
    "Mettre %s élément(s) · %s à la corbeille ?",  // 102
    "Mettre à la corbeille",  // 103
    "%s mis à la corbeille — espace libéré.",  // 104
    "Nom",  // 105
    "Nom non valide en UTF-8",  // 106
    "Suivant",  // 107
    "Accès refusé",  // 108
    "Accès refusé – taille inconnue",  // 109
    "Aucun résultat",  // 110
    "Aucun résultat dans les %s premiers éléments",  // 111
    "Aucun problème.",  // 112
    "Aucun vrai problème.",  // 113
    "Aucune corbeille n’est disponible pour cet emplacement",  // 114
    "Indisponible pour une analyse ouverte depuis un fichier : ses fichiers ne sont peut-être pas sur cet ordinateur.",  // 115
    "Pas entièrement supprimé : un autre système de fichiers est monté à l’intérieur et a été laissé tel quel",  // 116
    "Rien à afficher ici.",  // 117
    "Ouvrir",  // 118
    "Ouvre dans la fenêtre une analyse enregistrée dans FILE (brut, gzip ou zstd).",  // 119
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 120
    "Ouvrir dans le gestionnaire de fichiers",  // 121
    "Ouvrir une analyse",  // 122
    "Ouvert depuis « %s »",  // 123
    "Ouvert depuis « %s », écrit par %s",  // 124
    "Analyse ouverte",  // 125
    "Ouverture de « %s » …",  // 126
    "Autre",  // 127
    "Données privées d’autres applications",  // 128
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 129
    "Échec de la compression",  // 130
    "Permission refusée",  // 131
    "Protégé",  // 132
    "Emplacement système protégé",  // 133
    "Choix rapide",  // 134
    "Erreur de lecture (accès refusé)",  // 135
    "Erreur de lecture (montage ignoré)",  // 136
    "Emplacement en lecture seule",  // 137
    "Retirer de la liste de suppression",  // 138
    "Rouvrir le dernier dossier analysé",  // 139
    "Réanalyser",  // 140
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 141
    "Enregistrer l’analyse",  // 142
    "Analyse",  // 143
    "Analyse FOLDER (par défaut : le dossier courant) et l’écrit dans FILE au format d’export JSON de ncdu et gdu (« - » pour la sortie standard), sans fenêtre.",  // 144
    "Analyse FOLDER dans la fenêtre.",  // 145
    "Analyse terminée : %s fichiers",  // 146
    "Analyse démarrée",  // 147
    "Analyse en cours… sur %s des %s cœurs du processeur",  // 148
    "Rechercher",  // 149
    "Paramètres",  // 150
    "Part",  // 151
    "Afficher",  // 152
    "Tout afficher",  // 153
    "Afficher le journal",  // 154
    "Affiche la version.",  // 155
    "Affiche cette aide.",  // 156
    "Taille",  // 157
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 158
    "Petits fichiers",  // 159
    "Rester sur un seul système de fichiers",  // 160
    "Système",  // 161
    "Zones système (appartenant à root)",  // 162
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 163
    "L’archive n’a pas pu être créée.",  // 164
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 165
    "Les données compressées du fichier sont endommagées.",  // 166
    "La liste de suppression est vide.",  // 167
    "Impossible de lire le fichier : %s",  // 168
    "Le fichier se termine avant l’analyse qu’il contient.",  // 169
    "Le fichier est vide.",  // 170
    "Le fichier n’est pas une analyse au format d’export JSON.",  // 171
    "La version de format du fichier n’est pas prise en charge.",  // 172
    "Le dossier d’où il vient n’existe plus",  // 173
    "L’élément n’a pas pu être déplacé",  // 174
    "L’élément n’a pas pu être supprimé",  // 175
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 176
    "L’emplacement d’origine se trouve sur un autre système de fichiers",  // 177
    "L’analyse ne connaît pas encore la nouvelle archive",  // 178
    "Le dossier analysé lui-même",  // 179
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 180
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 181
    "La corbeille ne contient plus cet élément",  // 182
    "Thème",  // 183
    "Cela peut prendre un moment pour les gros dossiers.",  // 184
    "Ce n’est pas un fichier ordinaire.",  // 185
    "Ce n’est pas un dossier de corbeille qui vous appartient",  // 186
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 187
    "Arbre",  // 188
    "Type",  // 189
    "Tapez pour rechercher",  // 190
    "Remonter d’un niveau",  // 191
    "Remonter d’un niveau (Alt+↑)",  // 192
    "Vidéo",  // 193
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 194
    "Zoomer",  // 195
    "impossible d’exporter « %s » vers « %s » : %s",  // 196
    "plus récent",  // 197
    "plus ancien",  // 198
    "s",  // 199
    "« %s » ne peut pas être ouvert comme analyse.",  // 200
    "Impossible d’écrire « %s » : %s",  // 201
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 202
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 203
    "📦 Compresser le dossier (tar.gz)",  // 204
    "🗑 Marquer pour suppression",  // 205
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
    "אחת התיקיות בנתיב לפריט הזה היא קישור סמלי",  // 21
    "קבוצה, לא פריט בודד",  // 22
    "שם בקובץ ריק או מכיל „/”.",  // 23
    "מספר בקובץ שלילי או מחוץ לטווח.",  // 24
    "ערך בקובץ ארוך מדי.",  // 25
    "על אודות %s",  // 26
    "גיל",  // 27
    "רשומה בקובץ אינה בנויה כפי שתבנית הייצוא דורשת.",  // 28
    "לפריט אחר יש עכשיו את שמו המקורי",  // 29
    "משתמש אחר",  // 30
    "תיקיית הבית של משתמש אחר",  // 31
    "יישומים",  // 32
    "ארכיונים",  // 33
    "שמע",  // 34
    "אוטומטי",  // 35
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 36
    "ביטול",  // 37
    "ביטול הסריקה",  // 38
    "לא ניתן לפתוח את הסריקה",  // 39
    "לא ניתן לשמור את הסריקה",  // 40
    "בחירה",  // 41
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 42
    "בחירת תיקייה",  // 43
    "ניקוי",  // 44
    "סגירה",  // 45
    "קוד/נתונים",  // 46
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 47
    "„%s” נדחס…",  // 48
    "העתקה",  // 49
    "העתקת נתיב",  // 50
    "לא ניתן לכתוב את רשומת האשפה",  // 51
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 52
    "נוצר",  // 53
    "כהה",  // 54
    "Del סימון למחיקה",  // 55
    "Del הסרה מרשימת המחיקה",  // 56
    "מחיקה",  // 57
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 58
    "שגיאת מחיקה",  // 59
    "רשימת מחיקה",  // 60
    "רשימת מחיקה – הגדולים תחילה",  // 61
    "רשימת מחיקה: %s · %s",  // 62
    "מחיקה לצמיתות",  // 63
    "נמחק",  // 64
    "המחיקה נכשלה",  // 65
    "ביטול הבחירה",  // 66
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 67
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 68
    "פותח על ידי",  // 69
    "כתב ויתור",  // 70
    "סגירת ההודעה",  // 71
    "מסמכים",  // 72
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 73
    "&יציאה",  // 74
    "כל המערכת (/)",  // 75
    "צפויות, דולגו",  // 76
    "קובץ",  // 77
    "קבצים",  // 78
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 79
    "התיקייה נדחסה",  // 80
    "תיקיות",  // 81
    "משחרר: %s",  // 82
    "הסתרה",  // 83
    "תיקיית הבית",  // 84
    "תמונות",  // 85
    "במנהל הקבצים",  // 86
    "אל תת־התיקייה הגדולה ביותר",  // 87
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 88
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 89
    "אי אפשר להעביר לאשפה פריטים שנמצאים בתוך אשפה",  // 90
    "Kelvora",  // 91
    "שפה",  // 92
    "בהיר",  // 93
    "יומן",  // 94
    "יומן (%s)",  // 95
    "מפה",  // 96
    "סימון למחיקה",  // 97
    "מסומן",  // 98
    "סימון, מחיקה, דחיסה ומנהל הקבצים כבויים.",  // 99
    "שונה",  // 100
    "נקודות עיגון",  // 101
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 102
    "העברה לאשפה",  // 103
    "%s הועבר לאשפה — המקום התפנה.",  // 104
    "שם",  // 105
    "השם אינו בקידוד UTF-8 תקין",  // 106
    "הבא",  // 107
    "אין גישה",  // 108
    "אין גישה – הגודל אינו ידוע",  // 109
    "אין התאמות",  // 110
    "אין התאמות ב־%s הפריטים הראשונים",  // 111
    "אין בעיות.",  // 112
    "אין בעיות של ממש.",  // 113
    "אין אשפה זמינה עבור מיקום זה",  // 114
    "לא זמין לסריקה שנפתחה מקובץ: ייתכן שהקבצים שלה אינם במחשב הזה.",  // 115
    "לא הוסר לגמרי: בתוכו מעוגנת מערכת קבצים אחרת, והיא נשארה כפי שהייתה",  // 116
    "אין כאן מה להציג.",  // 117
    "פתיחה",  // 118
    "פותח בחלון סריקה שנשמרה ב־FILE (רגיל, gzip או zstd).",  // 119
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 120
    "פתיחה במנהל הקבצים",  // 121
    "פתיחת סריקה",  // 122
    "נפתח מ־„%s”",  // 123
    "נפתח מ־„%s”, נכתב על ידי %s",  // 124
    "סריקה שנפתחה",  // 125
    "„%s” נפתח …",  // 126
    "אחר",  // 127
    "נתונים פרטיים של יישומים אחרים",  // 128
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 129
    "הדחיסה נכשלה",  // 130
    "ההרשאה נדחתה",  // 131
    "מוגן",  // 132
    "מיקום מערכת מוגן",  // 133
    "בחירה מהירה",  // 134
    "שגיאת קריאה (אין גישה)",  // 135
    "שגיאת קריאה (עיגון שדולג)",  // 136
    "מיקום לקריאה בלבד",  // 137
    "הסרה מרשימת המחיקה",  // 138
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 139
    "סריקה מחדש",  // 140
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 141
    "שמירת סריקה",  // 142
    "סריקה",  // 143
    "סורק את FOLDER (ברירת מחדל: התיקייה הנוכחית) וכותב אותה ל־FILE בתבנית הייצוא JSON של ncdu ו־gdu („-” לפלט התקני), ללא חלון.",  // 144
    "סורק את FOLDER בחלון.",  // 145
    "הסריקה הושלמה, קבצים: %s",  // 146
    "הסריקה החלה",  // 147
    "סורק … על %s מתוך %s ליבות מעבד",  // 148
    "חיפוש",  // 149
    "הגדרות",  // 150
    "חלק",  // 151
    "הצגה",  // 152
    "הצגת הכול",  // 153
    "הצגת היומן",  // 154
    "מציג את הגרסה.",  // 155
    "מציג את העזרה הזו.",  // 156
    "גודל",  // 157
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 158
    "קבצים קטנים",  // 159
    "להישאר במערכת קבצים אחת",  // 160
    "מערכת",  // 161
    "אזורי מערכת (בבעלות root)",  // 162
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 163
    "לא ניתן היה ליצור את הארכיון.",  // 164
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 165
    "הנתונים הדחוסים בקובץ פגומים.",  // 166
    "רשימת המחיקה ריקה.",  // 167
    "לא ניתן היה לקרוא את הקובץ: %s",  // 168
    "הקובץ נגמר לפני שהסריקה שבו נגמרת.",  // 169
    "הקובץ ריק.",  // 170
    "הקובץ אינו סריקה בתבנית הייצוא JSON.",  // 171
    "גרסת התבנית של הקובץ אינה נתמכת.",  // 172
    "התיקייה שממנה הגיע כבר לא קיימת",  // 173
    "לא ניתן היה להעביר את הפריט",  // 174
    "לא ניתן היה להסיר את הפריט",  // 175
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 176
    "המקום המקורי נמצא במערכת קבצים אחרת",  // 177
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 178
    "התיקייה הנסרקת עצמה",  // 179
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 180
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 181
    "הפריט הזה כבר לא נמצא באשפה",  // 182
    "ערכת נושא",  // 183
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 184
    "זה אינו קובץ רגיל.",  // 185
    "זו אינה תיקיית אשפה שלך",  // 186
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 187
    "עץ",  // 188
    "סוג",  // 189
    "יש להקליד לחיפוש",  // 190
    "רמה אחת למעלה",  // 191
    "רמה אחת למעלה (Alt+↑)",  // 192
    "וידאו",  // 193
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 194
    "התקרבות",  // 195
    "לא ניתן לייצא את „%s” אל „%s”: %s",  // 196
    "חדש יותר",  // 197
    "ישן יותר",  // 198
    "שנ׳",  // 199
    "„%s” לא ניתן לפתיחה כסריקה.",  // 200
    "לא ניתן היה לכתוב את „%s”: %s",  // 201
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 202
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 203
    "📦 דחיסת התיקייה (tar.gz)",  // 204
    "🗑 סימון למחיקה",  // 205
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
    "Az elemhez vezető úton az egyik mappa szimbolikus link",  // 21
    "Csoport, nem egyetlen elem",  // 22
    "A fájl egyik neve üres vagy „/” jelet tartalmaz.",  // 23
    "A fájl egyik száma negatív vagy tartományon kívüli.",  // 24
    "A fájl egyik értéke túl hosszú.",  // 25
    "A(z) %s névjegye",  // 26
    "Kor",  // 27
    "A fájl egyik bejegyzése nem az exportformátum szerint épül fel.",  // 28
    "Az eredeti nevét most egy másik elem viseli",  // 29
    "Másik felhasználó",  // 30
    "Egy másik felhasználó saját mappája",  // 31
    "Alkalmazások",  // 32
    "Archívumok",  // 33
    "Hang",  // 34
    "Automatikus",  // 35
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 36
    "Mégse",  // 37
    "Vizsgálat megszakítása",  // 38
    "A vizsgálat nem nyitható meg",  // 39
    "A vizsgálat nem menthető",  // 40
    "Kiválasztás",  // 41
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 42
    "Mappa kiválasztása",  // 43
    "Ürítés",  // 44
    "Bezárás",  // 45
    "Kód/adat",  // 46
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 47
    "„%s” tömörítése…",  // 48
    "Másolás",  // 49
    "Útvonal másolása",  // 50
    "Nem sikerült írni a Kuka-bejegyzést",  // 51
    "Kemény hivatkozások számolása csak egyszer",  // 52
    "Létrehozva",  // 53
    "Sötét",  // 54
    "Del Megjelölés törlésre",  // 55
    "Del Eltávolítás a törlési listáról",  // 56
    "Törlés",  // 57
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 58
    "Törlési hiba",  // 59
    "Törlési lista",  // 60
    "Törlési lista – a legnagyobbak elöl",  // 61
    "Törlési lista: %s · %s",  // 62
    "Végleges törlés",  // 63
    "Törölve",  // 64
    "A törlés sikertelen",  // 65
    "Kijelölés megszüntetése",  // 66
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 67
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 68
    "Fejlesztő",  // 69
    "Felelősségkizárás",  // 70
    "Értesítés elvetése",  // 71
    "Dokumentumok",  // 72
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 73
    "&Kilépés",  // 74
    "Teljes rendszer (/)",  // 75
    "Várt, kihagyva",  // 76
    "Fájl",  // 77
    "Fájlok",  // 78
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 79
    "Mappa tömörítve",  // 80
    "Mappák",  // 81
    "Felszabadít: %s",  // 82
    "Elrejtés",  // 83
    "Saját mappa",  // 84
    "Képek",  // 85
    "Fájlkezelőben",  // 86
    "A legnagyobb almappába",  // 87
    "A legnagyobb almappába (Alt+↓)",  // 88
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 89
    "A Kukában lévő elemek nem helyezhetők át a Kukába",  // 90
    "Kelvora",  // 91
    "Nyelv",  // 92
    "Világos",  // 93
    "Napló",  // 94
    "Napló (%s)",  // 95
    "Térkép",  // 96
    "Megjelölés törlésre",  // 97
    "Megjelölve",  // 98
    "A jelölés, a törlés, a tömörítés és a fájlkezelő ki van kapcsolva.",  // 99
    "Módosítva",  // 100
    "Csatolási pontok",  // 101
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 102
    "Áthelyezés a Kukába",  // 103
    "%s áthelyezve a Kukába — hely felszabadítva.",  // 104
    "Név",  // 105
    "A név nem érvényes UTF-8",  // 106
    "Következő",  // 107
    "Nincs hozzáférés",  // 108
    "Nincs hozzáférés – a méret ismeretlen",  // 109
    "Nincs találat",  // 110
    "Nincs találat az első %s elem között",  // 111
    "Nincs probléma.",  // 112
    "Nincs valódi probléma.",  // 113
    "Ehhez a helyhez nem érhető el Kuka",  // 114
    "Fájlból megnyitott vizsgálatnál nem érhető el: a fájljai talán nincsenek ezen a számítógépen.",  // 115
    "Nem törlődött teljesen: benne egy másik fájlrendszer van csatolva, amely érintetlen maradt",  // 116
    "Itt nincs mit megjeleníteni.",  // 117
    "Megnyitás",  // 118
    "Megnyitja az ablakban a FILE fájlba mentett vizsgálatot (tömörítetlen, gzip vagy zstd).",  // 119
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 120
    "Megnyitás a fájlkezelőben",  // 121
    "Vizsgálat megnyitása",  // 122
    "Megnyitva innen: „%s”",  // 123
    "Megnyitva innen: „%s”, írta: %s",  // 124
    "Megnyitott vizsgálat",  // 125
    "„%s” megnyitása …",  // 126
    "Egyéb",  // 127
    "Más alkalmazások személyes adatai",  // 128
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 129
    "A tömörítés sikertelen",  // 130
    "Hozzáférés megtagadva",  // 131
    "Védett",  // 132
    "Védett rendszerhely",  // 133
    "Gyors választás",  // 134
    "Olvasási hiba (nincs hozzáférés)",  // 135
    "Olvasási hiba (kihagyott csatolás)",  // 136
    "Csak olvasható hely",  // 137
    "Eltávolítás a törlési listáról",  // 138
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 139
    "Újravizsgálás",  // 140
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 141
    "Vizsgálat mentése",  // 142
    "Vizsgálat",  // 143
    "Megvizsgálja a FOLDER mappát (alapértelmezés: az aktuális mappa), és az ncdu és a gdu JSON exportformátumában a FILE fájlba írja („-” a szabványos kimenethez), ablak nélkül.",  // 144
    "Megvizsgálja a FOLDER mappát az ablakban.",  // 145
    "A vizsgálat kész: %s fájl",  // 146
    "A vizsgálat elindult",  // 147
    "Vizsgálat… %s / %s processzormagon",  // 148
    "Keresés",  // 149
    "Beállítások",  // 150
    "Arány",  // 151
    "Megjelenítés",  // 152
    "Összes megjelenítése",  // 153
    "Napló megjelenítése",  // 154
    "Megjeleníti a verziót.",  // 155
    "Megjeleníti ezt a súgót.",  // 156
    "Méret",  // 157
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 158
    "Kis fájlok",  // 159
    "Maradás egy fájlrendszeren",  // 160
    "Rendszer",  // 161
    "Rendszerterületek (a root tulajdonában)",  // 162
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 163
    "Az archívumot nem sikerült létrehozni.",  // 164
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 165
    "A fájl tömörített adatai sérültek.",  // 166
    "A törlési lista üres.",  // 167
    "A fájl nem olvasható: %s",  // 168
    "A fájl előbb ér véget, mint a benne lévő vizsgálat.",  // 169
    "A fájl üres.",  // 170
    "A fájl nem JSON exportformátumú vizsgálat.",  // 171
    "A fájl formátumverziója nem támogatott.",  // 172
    "A mappa, ahonnan származik, már nem létezik",  // 173
    "Az elemet nem sikerült áthelyezni",  // 174
    "Az elemet nem sikerült eltávolítani",  // 175
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 176
    "Az eredeti hely egy másik fájlrendszeren van",  // 177
    "A vizsgálat még nem tud az új archívumról",  // 178
    "Maga a vizsgált mappa",  // 179
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 180
    "A Kukában már túl sok ilyen nevű fájl van",  // 181
    "A Kuka már nem tartalmazza ezt az elemet",  // 182
    "Téma",  // 183
    "Nagy mappáknál ez eltarthat egy ideig.",  // 184
    "Ez nem közönséges fájl.",  // 185
    "Ez nem az Ön Kuka mappája",  // 186
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 187
    "Fa",  // 188
    "Típus",  // 189
    "Gépeljen a kereséshez",  // 190
    "Egy szinttel feljebb",  // 191
    "Egy szinttel feljebb (Alt+↑)",  // 192
    "Videó",  // 193
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 194
    "Nagyítás",  // 195
    "„%s” nem exportálható ide: „%s”: %s",  // 196
    "újabb",  // 197
    "régebbi",  // 198
    "mp",  // 199
    "„%s” nem nyitható meg vizsgálatként.",  // 200
    "„%s” nem írható: %s",  // 201
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 202
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 203
    "📦 Mappa tömörítése (tar.gz)",  // 204
    "🗑 Megjelölés törlésre",  // 205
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
    "Una cartella nel percorso di questo elemento è un collegamento simbolico",  // 21
    "Un gruppo, non un singolo elemento",  // 22
    "Un nome del file è vuoto o contiene «/».",  // 23
    "Un numero del file è negativo o fuori intervallo.",  // 24
    "Un valore del file è troppo lungo.",  // 25
    "Informazioni su %s",  // 26
    "Età",  // 27
    "Una voce del file non è strutturata come richiede il formato di esportazione.",  // 28
    "Un altro elemento ha ora il suo nome originale",  // 29
    "Altro utente",  // 30
    "Cartella home di un altro utente",  // 31
    "Applicazioni",  // 32
    "Archivi",  // 33
    "Audio",  // 34
    "Automatico",  // 35
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 36
    "Annulla",  // 37
    "Annulla analisi",  // 38
    "Impossibile aprire l’analisi",  // 39
    "Impossibile salvare l’analisi",  // 40
    "Scegli",  // 41
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 42
    "Scegli cartella",  // 43
    "Svuota",  // 44
    "Chiudi",  // 45
    "Codice/Dati",  // 46
    "Colore: per tipo di file o per età (mappa di calore)",  // 47
    "Compressione di «%s»…",  // 48
    "Copia",  // 49
    "Copia percorso",  // 50
    "Impossibile scrivere le informazioni del cestino",  // 51
    "Conta i collegamenti fisici una sola volta",  // 52
    "Creato",  // 53
    "Scuro",  // 54
    "Canc Segna per l'eliminazione",  // 55
    "Canc Rimuovi dall'elenco di eliminazione",  // 56
    "Elimina",  // 57
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 58
    "Errore di eliminazione",  // 59
    "Elenco di eliminazione",  // 60
    "Elenco di eliminazione – prima i più grandi",  // 61
    "Elenco di eliminazione: %s · %s",  // 62
    "Elimina definitivamente",  // 63
    "Eliminato",  // 64
    "Eliminazione non riuscita",  // 65
    "Deseleziona",  // 66
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 67
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 68
    "Sviluppato da",  // 69
    "Esclusione di responsabilità",  // 70
    "Ignora avviso",  // 71
    "Documenti",  // 72
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 73
    "&Esci",  // 74
    "Intero sistema (/)",  // 75
    "Previsti, saltati",  // 76
    "File",  // 77
    "File",  // 78
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 79
    "Cartella compressa",  // 80
    "Cartelle",  // 81
    "Libera: %s",  // 82
    "Nascondi",  // 83
    "Cartella home",  // 84
    "Immagini",  // 85
    "Nel gestore di file",  // 86
    "Nella sottocartella più grande",  // 87
    "Nella sottocartella più grande (Alt+↓)",  // 88
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 89
    "Gli elementi che si trovano in un cestino non possono essere spostati in un cestino",  // 90
    "Kelvora",  // 91
    "Lingua",  // 92
    "Chiaro",  // 93
    "Registro",  // 94
    "Registro (%s)",  // 95
    "Mappa",  // 96
    "Segna per l'eliminazione",  // 97
    "Segnato",  // 98
    "Selezione, eliminazione, compressione e gestore di file sono disattivati.",  // 99
    "Modificato",  // 100
    "Punti di mount",  // 101
    "Spostare nel cestino %s elemento/i · %s?",  // 102
    "Sposta nel cestino",  // 103
    "%s spostati nel cestino — spazio liberato.",  // 104
    "Nome",  // 105
    "Il nome non è UTF-8 valido",  // 106
    "Successivo",  // 107
    "Nessun accesso",  // 108
    "Nessun accesso – dimensione sconosciuta",  // 109
    "Nessun risultato",  // 110
    "Nessuna corrispondenza nei primi %s elementi",  // 111
    "Nessun problema.",  // 112
    "Nessun problema reale.",  // 113
    "Nessun cestino disponibile per questa posizione",  // 114
    "Non disponibile per un’analisi aperta da un file: i suoi file potrebbero non essere su questo computer.",  // 115
    "Non rimosso del tutto: all’interno è montato un altro file system, che è stato lasciato com’era",  // 116
    "Niente da mostrare qui.",  // 117
    "Apri",  // 118
    "Apre nella finestra un’analisi salvata in FILE (semplice, gzip o zstd).",  // 119
    "Apri la cartella corrente nel gestore di file",  // 120
    "Apri nel gestore di file",  // 121
    "Apri analisi",  // 122
    "Aperto da «%s»",  // 123
    "Aperto da «%s», scritto da %s",  // 124
    "Analisi aperta",  // 125
    "Apertura di «%s» …",  // 126
    "Altro",  // 127
    "Dati privati di altre app",  // 128
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 129
    "Compressione non riuscita",  // 130
    "Permesso negato",  // 131
    "Protetto",  // 132
    "Posizione di sistema protetta",  // 133
    "Scelta rapida",  // 134
    "Errore di lettura (nessun accesso)",  // 135
    "Errore di lettura (mount saltato)",  // 136
    "Posizione di sola lettura",  // 137
    "Rimuovi dall'elenco di eliminazione",  // 138
    "Riapri l'ultima cartella analizzata",  // 139
    "Rianalizza",  // 140
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 141
    "Salva analisi",  // 142
    "Analisi",  // 143
    "Analizza FOLDER (predefinita: la cartella corrente) e lo scrive in FILE nel formato di esportazione JSON di ncdu e gdu («-» per lo standard output), senza finestra.",  // 144
    "Analizza FOLDER nella finestra.",  // 145
    "Analisi completata: %s file",  // 146
    "Analisi avviata",  // 147
    "Analisi in corso… su %s di %s core della CPU",  // 148
    "Cerca",  // 149
    "Impostazioni",  // 150
    "Quota",  // 151
    "Mostra",  // 152
    "Mostra tutto",  // 153
    "Mostra registro",  // 154
    "Mostra la versione.",  // 155
    "Mostra questo aiuto.",  // 156
    "Dimensione",  // 157
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 158
    "File piccoli",  // 159
    "Resta su un solo file system",  // 160
    "Sistema",  // 161
    "Aree di sistema (di proprietà di root)",  // 162
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 163
    "Impossibile creare l'archivio.",  // 164
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 165
    "I dati compressi del file sono danneggiati.",  // 166
    "L'elenco di eliminazione è vuoto.",  // 167
    "Impossibile leggere il file: %s",  // 168
    "Il file finisce prima dell’analisi che contiene.",  // 169
    "Il file è vuoto.",  // 170
    "Il file non è un’analisi nel formato di esportazione JSON.",  // 171
    "La versione del formato del file non è supportata.",  // 172
    "La cartella da cui proviene non esiste più",  // 173
    "Impossibile spostare l'elemento",  // 174
    "Impossibile rimuovere l’elemento",  // 175
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 176
    "La posizione originale si trova su un altro file system",  // 177
    "L'analisi non conosce ancora il nuovo archivio",  // 178
    "La cartella analizzata stessa",  // 179
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 180
    "Il cestino contiene già troppi file con quel nome",  // 181
    "Il cestino non contiene più questo elemento",  // 182
    "Tema",  // 183
    "Per cartelle grandi può richiedere un po' di tempo.",  // 184
    "Non è un file normale.",  // 185
    "Questa non è una cartella del cestino di tua proprietà",  // 186
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 187
    "Albero",  // 188
    "Tipo",  // 189
    "Digita per cercare",  // 190
    "Su di un livello",  // 191
    "Su di un livello (Alt+↑)",  // 192
    "Video",  // 193
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 194
    "Ingrandisci",  // 195
    "impossibile esportare «%s» in «%s»: %s",  // 196
    "più recente",  // 197
    "più vecchio",  // 198
    "s",  // 199
    "«%s» non può essere aperto come analisi.",  // 200
    "Impossibile scrivere «%s»: %s",  // 201
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 202
    "«%s» è protetto e non può essere spostato nel cestino.",  // 203
    "📦 Comprimi cartella (tar.gz)",  // 204
    "🗑 Segna per l'eliminazione",  // 205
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
    "この項目へのパス上のフォルダーがシンボリックリンクです",  // 21
    "単一の項目ではなくグループ",  // 22
    "ファイル内の名前が空か「/」を含んでいます。",  // 23
    "ファイル内の数値が負か範囲外です。",  // 24
    "ファイル内の値が長すぎます。",  // 25
    "%s について",  // 26
    "経過期間",  // 27
    "ファイル内の項目がエクスポート形式の求める構造になっていません。",  // 28
    "元の名前は現在ほかの項目が使っています",  // 29
    "別のユーザー",  // 30
    "別のユーザーのホームフォルダー",  // 31
    "アプリケーション",  // 32
    "アーカイブ",  // 33
    "オーディオ",  // 34
    "自動",  // 35
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 36
    "キャンセル",  // 37
    "スキャンを中止",  // 38
    "スキャンを開けません",  // 39
    "スキャンを保存できません",  // 40
    "選択",  // 41
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 42
    "フォルダーを選択",  // 43
    "クリア",  // 44
    "閉じる",  // 45
    "コード/データ",  // 46
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 47
    "「%s」を圧縮しています…",  // 48
    "コピー",  // 49
    "パスをコピー",  // 50
    "ゴミ箱の情報を書き込めませんでした",  // 51
    "ハードリンクは 1 回だけ数える",  // 52
    "作成日時",  // 53
    "ダーク",  // 54
    "Del 削除対象に追加",  // 55
    "Del 削除リストから外す",  // 56
    "削除",  // 57
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 58
    "削除エラー",  // 59
    "削除リスト",  // 60
    "削除リスト – 大きい順",  // 61
    "削除リスト: %s · %s",  // 62
    "完全に削除",  // 63
    "削除済み",  // 64
    "削除に失敗しました",  // 65
    "選択を解除",  // 66
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 67
    "検出された不要データ – 通常は安全に削除できます",  // 68
    "開発",  // 69
    "免責事項",  // 70
    "通知を閉じる",  // 71
    "ドキュメント",  // 72
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 73
    "終了(&X)",  // 74
    "システム全体 (/)",  // 75
    "想定内、スキップ",  // 76
    "ファイル",  // 77
    "ファイル数",  // 78
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 79
    "フォルダーを圧縮しました",  // 80
    "フォルダー",  // 81
    "解放される容量: %s",  // 82
    "隠す",  // 83
    "ホームフォルダー",  // 84
    "画像",  // 85
    "フォルダーを開く",  // 86
    "最大のサブフォルダーへ",  // 87
    "最大のサブフォルダーへ (Alt+↓)",  // 88
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 89
    "ゴミ箱の中の項目はゴミ箱に移動できません",  // 90
    "Kelvora",  // 91
    "言語",  // 92
    "ライト",  // 93
    "ログ",  // 94
    "ログ (%s)",  // 95
    "マップ",  // 96
    "削除対象に追加",  // 97
    "追加済み",  // 98
    "削除リストへの追加、削除、圧縮、ファイルマネージャーは使えません。",  // 99
    "更新日時",  // 100
    "マウントポイント",  // 101
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 102
    "ゴミ箱に移動",  // 103
    "%s をゴミ箱に移動しました — 空き容量が増えました。",  // 104
    "名前",  // 105
    "名前が有効な UTF-8 ではありません",  // 106
    "次へ",  // 107
    "アクセス権なし",  // 108
    "アクセス権なし – サイズ不明",  // 109
    "一致なし",  // 110
    "最初の %s 項目に一致なし",  // 111
    "問題はありません。",  // 112
    "実際の問題はありません。",  // 113
    "この場所で使えるゴミ箱がありません",  // 114
    "ファイルから開いたスキャンでは使えません。そのファイルはこのコンピューターにないかもしれません。",  // 115
    "完全には削除されませんでした: 中に別のファイルシステムがマウントされており、そのまま残しました",  // 116
    "ここに表示するものはありません。",  // 117
    "開く",  // 118
    "FILE に保存したスキャン（無圧縮、gzip、zstd）をウィンドウで開きます。",  // 119
    "現在のフォルダーをファイルマネージャーで開く",  // 120
    "ファイルマネージャーで開く",  // 121
    "スキャンを開く",  // 122
    "「%s」から開きました",  // 123
    "「%s」から開きました（作成: %s）",  // 124
    "開いたスキャン",  // 125
    "「%s」を開いています …",  // 126
    "その他",  // 127
    "他のアプリの非公開データ",  // 128
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 129
    "圧縮に失敗しました",  // 130
    "アクセスが拒否されました",  // 131
    "保護",  // 132
    "保護されたシステムの場所",  // 133
    "クイック選択",  // 134
    "読み取りエラー (アクセス権なし)",  // 135
    "読み取りエラー (マウントをスキップ)",  // 136
    "読み取り専用の場所",  // 137
    "削除リストから外す",  // 138
    "前回スキャンしたフォルダーを再度開く",  // 139
    "再スキャン",  // 140
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 141
    "スキャンを保存",  // 142
    "スキャン",  // 143
    "FOLDER（既定: 現在のフォルダー）をスキャンし、ncdu と gdu の JSON エクスポート形式で FILE に書き込みます（「-」は標準出力）。ウィンドウは開きません。",  // 144
    "ウィンドウで FOLDER をスキャンします。",  // 145
    "スキャン完了: %s 個のファイル",  // 146
    "スキャンを開始しました",  // 147
    "スキャン中… %s / %s 個の CPU コアを使用",  // 148
    "検索",  // 149
    "設定",  // 150
    "割合",  // 151
    "表示",  // 152
    "すべて表示",  // 153
    "ログを表示",  // 154
    "バージョンを表示します。",  // 155
    "このヘルプを表示します。",  // 156
    "サイズ",  // 157
    "サイズはディスク上で実際に占有している容量です。",  // 158
    "小さなファイル",  // 159
    "1 つのファイルシステム内に留める",  // 160
    "システム",  // 161
    "システム領域 (root 所有)",  // 162
    "このサンドボックスではシステムフォルダーは表示されません。",  // 163
    "アーカイブを作成できませんでした。",  // 164
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 165
    "ファイル内の圧縮データが壊れています。",  // 166
    "削除リストは空です。",  // 167
    "ファイルを読み込めませんでした: %s",  // 168
    "ファイルが中のスキャンより先に終わっています。",  // 169
    "ファイルが空です。",  // 170
    "このファイルは JSON エクスポート形式のスキャンではありません。",  // 171
    "このファイルの形式バージョンには対応していません。",  // 172
    "元のフォルダーはもう存在しません",  // 173
    "項目を移動できませんでした",  // 174
    "項目を削除できませんでした",  // 175
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 176
    "元の場所は別のファイルシステム上にあります",  // 177
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 178
    "スキャンしたフォルダー自体",  // 179
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 180
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 181
    "この項目はもうゴミ箱にありません",  // 182
    "テーマ",  // 183
    "大きなフォルダーでは時間がかかる場合があります。",  // 184
    "通常のファイルではありません。",  // 185
    "これはあなたのゴミ箱フォルダーではありません",  // 186
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 187
    "ツリー",  // 188
    "種類",  // 189
    "入力して検索",  // 190
    "1 つ上の階層へ",  // 191
    "1 つ上の階層へ (Alt+↑)",  // 192
    "ビデオ",  // 193
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 194
    "ズームイン",  // 195
    "「%s」を「%s」にエクスポートできません: %s",  // 196
    "新しい",  // 197
    "古い",  // 198
    "秒",  // 199
    "「%s」をスキャンとして開けません。",  // 200
    "「%s」を書き込めませんでした: %s",  // 201
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 202
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 203
    "📦 フォルダーを圧縮 (tar.gz)",  // 204
    "🗑 削除対象に追加",  // 205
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
    "이 항목으로 가는 경로의 폴더가 심볼릭 링크입니다",  // 21
    "단일 항목이 아닌 그룹",  // 22
    "파일의 이름이 비어 있거나 “/”를 포함합니다.",  // 23
    "파일의 숫자가 음수이거나 범위를 벗어났습니다.",  // 24
    "파일의 값이 너무 깁니다.",  // 25
    "%s 정보",  // 26
    "기간",  // 27
    "파일의 항목이 내보내기 형식이 요구하는 구조가 아닙니다.",  // 28
    "다른 항목이 지금 원래 이름을 쓰고 있습니다",  // 29
    "다른 사용자",  // 30
    "다른 사용자의 홈 폴더",  // 31
    "응용 프로그램",  // 32
    "압축 파일",  // 33
    "오디오",  // 34
    "자동",  // 35
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 36
    "취소",  // 37
    "검사 취소",  // 38
    "검사를 열 수 없음",  // 39
    "검사를 저장할 수 없음",  // 40
    "선택",  // 41
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 42
    "폴더 선택",  // 43
    "비우기",  // 44
    "닫기",  // 45
    "코드/데이터",  // 46
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 47
    "“%s” 압축 중…",  // 48
    "복사",  // 49
    "경로 복사",  // 50
    "휴지통 기록을 쓸 수 없습니다",  // 51
    "하드 링크는 한 번만 세기",  // 52
    "만든 날짜",  // 53
    "어둡게",  // 54
    "Del 삭제 대상으로 표시",  // 55
    "Del 삭제 목록에서 제거",  // 56
    "삭제",  // 57
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 58
    "삭제 오류",  // 59
    "삭제 목록",  // 60
    "삭제 목록 – 큰 항목부터",  // 61
    "삭제 목록: %s · %s",  // 62
    "영구 삭제",  // 63
    "삭제됨",  // 64
    "삭제 실패",  // 65
    "선택 해제",  // 66
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 67
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 68
    "개발",  // 69
    "면책 조항",  // 70
    "알림 닫기",  // 71
    "문서",  // 72
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 73
    "끝내기(&X)",  // 74
    "전체 시스템 (/)",  // 75
    "예상됨, 건너뜀",  // 76
    "파일",  // 77
    "파일 수",  // 78
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 79
    "폴더 압축됨",  // 80
    "폴더",  // 81
    "확보되는 공간: %s",  // 82
    "숨기기",  // 83
    "홈 폴더",  // 84
    "이미지",  // 85
    "파일 관리자에서 보기",  // 86
    "가장 큰 하위 폴더로",  // 87
    "가장 큰 하위 폴더로 (Alt+↓)",  // 88
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 89
    "휴지통 안의 항목은 휴지통으로 옮길 수 없습니다",  // 90
    "Kelvora",  // 91
    "언어",  // 92
    "밝게",  // 93
    "로그",  // 94
    "로그 (%s)",  // 95
    "맵",  // 96
    "삭제 대상으로 표시",  // 97
    "표시됨",  // 98
    "표시, 삭제, 압축, 파일 관리자를 사용할 수 없습니다.",  // 99
    "수정한 날짜",  // 100
    "마운트 지점",  // 101
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 102
    "휴지통으로 이동",  // 103
    "%s을(를) 휴지통으로 옮겼습니다 — 공간이 확보되었습니다.",  // 104
    "이름",  // 105
    "이름이 올바른 UTF-8이 아님",  // 106
    "다음",  // 107
    "접근 권한 없음",  // 108
    "접근 권한 없음 – 크기 알 수 없음",  // 109
    "일치 항목 없음",  // 110
    "처음 %s개 항목에 일치 항목 없음",  // 111
    "문제가 없습니다.",  // 112
    "실제 문제는 없습니다.",  // 113
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 114
    "파일에서 연 검사에서는 사용할 수 없습니다. 해당 파일이 이 컴퓨터에 없을 수 있습니다.",  // 115
    "완전히 제거되지 않음: 안에 다른 파일 시스템이 마운트되어 있어 그대로 두었습니다",  // 116
    "여기에 표시할 항목이 없습니다.",  // 117
    "열기",  // 118
    "FILE에 저장된 검사(비압축, gzip 또는 zstd)를 창에서 엽니다.",  // 119
    "현재 폴더를 파일 관리자에서 열기",  // 120
    "파일 관리자에서 열기",  // 121
    "검사 열기",  // 122
    "“%s”에서 열림",  // 123
    "“%s”에서 열림, 작성: %s",  // 124
    "열린 검사",  // 125
    "“%s” 여는 중 …",  // 126
    "기타",  // 127
    "다른 앱의 개인 데이터",  // 128
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 129
    "압축 실패",  // 130
    "권한이 거부되었습니다",  // 131
    "보호됨",  // 132
    "보호된 시스템 위치",  // 133
    "빠른 선택",  // 134
    "읽기 오류 (접근 권한 없음)",  // 135
    "읽기 오류 (마운트 건너뜀)",  // 136
    "읽기 전용 위치",  // 137
    "삭제 목록에서 제거",  // 138
    "마지막으로 검사한 폴더 다시 열기",  // 139
    "다시 검사",  // 140
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 141
    "검사 저장",  // 142
    "검사",  // 143
    "FOLDER(기본값: 현재 폴더)를 검사하여 ncdu와 gdu의 JSON 내보내기 형식으로 FILE에 씁니다(“-”는 표준 출력). 창은 열지 않습니다.",  // 144
    "창에서 FOLDER를 검사합니다.",  // 145
    "검사 완료: 파일 %s개",  // 146
    "검사 시작됨",  // 147
    "검사 중… CPU 코어 %s/%s개 사용",  // 148
    "검색",  // 149
    "설정",  // 150
    "비율",  // 151
    "보기",  // 152
    "모두 보기",  // 153
    "로그 보기",  // 154
    "버전을 표시합니다.",  // 155
    "이 도움말을 표시합니다.",  // 156
    "크기",  // 157
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 158
    "작은 파일",  // 159
    "한 파일 시스템 안에서만 검사",  // 160
    "시스템",  // 161
    "시스템 영역 (root 소유)",  // 162
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 163
    "압축 파일을 만들 수 없습니다.",  // 164
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 165
    "파일의 압축 데이터가 손상되었습니다.",  // 166
    "삭제 목록이 비어 있습니다.",  // 167
    "파일을 읽을 수 없습니다: %s",  // 168
    "파일이 그 안의 검사보다 먼저 끝납니다.",  // 169
    "파일이 비어 있습니다.",  // 170
    "이 파일은 JSON 내보내기 형식의 검사가 아닙니다.",  // 171
    "파일의 형식 버전은 지원되지 않습니다.",  // 172
    "원래 있던 폴더가 더 이상 없습니다",  // 173
    "항목을 옮길 수 없습니다",  // 174
    "항목을 제거할 수 없습니다",  // 175
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 176
    "원래 위치가 다른 파일 시스템에 있습니다",  // 177
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 178
    "검사한 폴더 자체",  // 179
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 180
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 181
    "휴지통에 이 항목이 더 이상 없습니다",  // 182
    "테마",  // 183
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 184
    "일반 파일이 아닙니다.",  // 185
    "사용자의 휴지통 폴더가 아닙니다",  // 186
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 187
    "트리",  // 188
    "형식",  // 189
    "입력하여 검색",  // 190
    "한 단계 위로",  // 191
    "한 단계 위로 (Alt+↑)",  // 192
    "비디오",  // 193
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 194
    "확대",  // 195
    "“%s”을(를) “%s”(으)로 내보낼 수 없습니다: %s",  // 196
    "최근",  // 197
    "오래됨",  // 198
    "초",  // 199
    "“%s”을(를) 검사로 열 수 없습니다.",  // 200
    "“%s”을(를) 쓸 수 없습니다: %s",  // 201
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 202
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 203
    "📦 폴더 압축 (tar.gz)",  // 204
    "🗑 삭제 대상으로 표시",  // 205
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
    "Een map op het pad naar dit item is een symbolische koppeling",  // 21
    "Een groep, geen afzonderlijk item",  // 22
    "Een naam in het bestand is leeg of bevat ‘/’.",  // 23
    "Een getal in het bestand is negatief of buiten bereik.",  // 24
    "Een waarde in het bestand is te lang.",  // 25
    "Over %s",  // 26
    "Leeftijd",  // 27
    "Een item in het bestand is niet opgebouwd zoals de exportindeling vereist.",  // 28
    "Een ander item heeft nu de oorspronkelijke naam",  // 29
    "Andere gebruiker",  // 30
    "Persoonlijke map van een andere gebruiker",  // 31
    "Toepassingen",  // 32
    "Archieven",  // 33
    "Geluid",  // 34
    "Automatisch",  // 35
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 36
    "Annuleren",  // 37
    "Scan annuleren",  // 38
    "Scan kan niet worden geopend",  // 39
    "Scan kan niet worden opgeslagen",  // 40
    "Kiezen",  // 41
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 42
    "Map kiezen",  // 43
    "Wissen",  // 44
    "Sluiten",  // 45
    "Code/gegevens",  // 46
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 47
    "‘%s’ wordt gecomprimeerd …",  // 48
    "Kopiëren",  // 49
    "Pad kopiëren",  // 50
    "Kon de prullenbakgegevens niet schrijven",  // 51
    "Harde koppelingen slechts één keer tellen",  // 52
    "Aangemaakt",  // 53
    "Donker",  // 54
    "Del Markeren voor verwijdering",  // 55
    "Del Van de verwijderlijst halen",  // 56
    "Verwijderen",  // 57
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 58
    "Fout bij verwijderen",  // 59
    "Verwijderlijst",  // 60
    "Verwijderlijst – grootste eerst",  // 61
    "Verwijderlijst: %s · %s",  // 62
    "Definitief verwijderen",  // 63
    "Verwijderd",  // 64
    "Verwijderen mislukt",  // 65
    "Deselecteren",  // 66
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 67
    "Overbodige bestanden – meestal veilig te verwijderen",  // 68
    "Ontwikkeld door",  // 69
    "Disclaimer",  // 70
    "Melding sluiten",  // 71
    "Documenten",  // 72
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 73
    "&Afsluiten",  // 74
    "Hele systeem (/)",  // 75
    "Verwacht, overgeslagen",  // 76
    "Bestand",  // 77
    "Bestanden",  // 78
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 79
    "Map gecomprimeerd",  // 80
    "Mappen",  // 81
    "Maakt vrij: %s",  // 82
    "Verbergen",  // 83
    "Persoonlijke map",  // 84
    "Afbeeldingen",  // 85
    "Tonen in map",  // 86
    "Naar de grootste submap",  // 87
    "Naar de grootste submap (Alt+↓)",  // 88
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 89
    "Items in een prullenbak kunnen niet naar een prullenbak worden verplaatst",  // 90
    "Kelvora",  // 91
    "Taal",  // 92
    "Licht",  // 93
    "Logboek",  // 94
    "Logboek (%s)",  // 95
    "Kaart",  // 96
    "Markeren voor verwijdering",  // 97
    "Gemarkeerd",  // 98
    "Markeren, verwijderen, comprimeren en de bestandsbeheerder staan uit.",  // 99
    "Gewijzigd",  // 100
    "Koppelpunten",  // 101
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 102
    "Naar prullenbak verplaatsen",  // 103
    "%s naar de prullenbak verplaatst — ruimte vrijgemaakt.",  // 104
    "Naam",  // 105
    "Naam is geen geldige UTF-8",  // 106
    "Volgende",  // 107
    "Geen toegang",  // 108
    "Geen toegang – grootte onbekend",  // 109
    "Geen resultaten",  // 110
    "Geen resultaten in de eerste %s items",  // 111
    "Geen problemen.",  // 112
    "Geen echte problemen.",  // 113
    "Voor deze locatie is geen prullenbak beschikbaar",  // 114
    "Niet beschikbaar voor een scan die uit een bestand is geopend: de bestanden staan misschien niet op deze computer.",  // 115
    "Niet volledig verwijderd: er is binnenin een ander bestandssysteem aangekoppeld, dat ongemoeid is gelaten",  // 116
    "Hier is niets te tonen.",  // 117
    "Openen",  // 118
    "Opent een in FILE opgeslagen scan (ongecomprimeerd, gzip of zstd) in het venster.",  // 119
    "Huidige map openen in bestandsbeheerder",  // 120
    "Openen in bestandsbeheerder",  // 121
    "Scan openen",  // 122
    "Geopend uit ‘%s’",  // 123
    "Geopend uit ‘%s’, geschreven door %s",  // 124
    "Geopende scan",  // 125
    "‘%s’ wordt geopend …",  // 126
    "Overig",  // 127
    "Privégegevens van andere apps",  // 128
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 129
    "Comprimeren mislukt",  // 130
    "Toegang geweigerd",  // 131
    "Beschermd",  // 132
    "Beschermde systeemlocatie",  // 133
    "Snelkeuze",  // 134
    "Leesfout (geen toegang)",  // 135
    "Leesfout (koppeling overgeslagen)",  // 136
    "Alleen-lezenlocatie",  // 137
    "Van de verwijderlijst halen",  // 138
    "De laatst gescande map opnieuw openen",  // 139
    "Opnieuw scannen",  // 140
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 141
    "Scan opslaan",  // 142
    "Scannen",  // 143
    "Scant FOLDER (standaard: de huidige map) en schrijft die naar FILE in de JSON-exportindeling van ncdu en gdu (‘-’ voor standaarduitvoer), zonder venster.",  // 144
    "Scant FOLDER in het venster.",  // 145
    "Scan voltooid: %s bestanden",  // 146
    "Scan gestart",  // 147
    "Bezig met scannen … op %s van %s CPU-kernen",  // 148
    "Zoeken",  // 149
    "Instellingen",  // 150
    "Aandeel",  // 151
    "Tonen",  // 152
    "Alles tonen",  // 153
    "Logboek tonen",  // 154
    "Toont de versie.",  // 155
    "Toont deze hulp.",  // 156
    "Grootte",  // 157
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 158
    "Kleine bestanden",  // 159
    "Op één bestandssysteem blijven",  // 160
    "Systeem",  // 161
    "Systeemgebieden (eigendom van root)",  // 162
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 163
    "Het archief kon niet worden aangemaakt.",  // 164
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 165
    "De gecomprimeerde gegevens in het bestand zijn beschadigd.",  // 166
    "De verwijderlijst is leeg.",  // 167
    "Het bestand kon niet worden gelezen: %s",  // 168
    "Het bestand houdt op voordat de scan erin klaar is.",  // 169
    "Het bestand is leeg.",  // 170
    "Het bestand is geen scan in de JSON-exportindeling.",  // 171
    "De indelingsversie van het bestand wordt niet ondersteund.",  // 172
    "De map waar het vandaan kwam bestaat niet meer",  // 173
    "Het item kon niet worden verplaatst",  // 174
    "Het item kon niet worden verwijderd",  // 175
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 176
    "De oorspronkelijke locatie staat op een ander bestandssysteem",  // 177
    "De scan weet nog niets van het nieuwe archief",  // 178
    "De gescande map zelf",  // 179
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 180
    "De prullenbak bevat al te veel bestanden met die naam",  // 181
    "De prullenbak bevat dit item niet meer",  // 182
    "Thema",  // 183
    "Bij grote mappen kan dit even duren.",  // 184
    "Dit is geen gewoon bestand.",  // 185
    "Dit is geen prullenbakmap van u",  // 186
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 187
    "Boom",  // 188
    "Soort",  // 189
    "Typ om te zoeken",  // 190
    "Eén niveau omhoog",  // 191
    "Eén niveau omhoog (Alt+↑)",  // 192
    "Video",  // 193
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 194
    "Inzoomen",  // 195
    "kan ‘%s’ niet exporteren naar ‘%s’: %s",  // 196
    "nieuwer",  // 197
    "ouder",  // 198
    "s",  // 199
    "‘%s’ kan niet als scan worden geopend.",  // 200
    "‘%s’ kon niet worden geschreven: %s",  // 201
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 202
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 203
    "📦 Map comprimeren (tar.gz)",  // 204
    "🗑 Markeren voor verwijdering",  // 205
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
    "Jeden z katalogów na ścieżce do tego elementu jest dowiązaniem symbolicznym",  // 21
    "Grupa, nie pojedynczy element",  // 22
    "Nazwa w pliku jest pusta lub zawiera „/”.",  // 23
    "Liczba w pliku jest ujemna lub poza zakresem.",  // 24
    "Wartość w pliku jest za długa.",  // 25
    "O programie %s",  // 26
    "Wiek",  // 27
    "Wpis w pliku nie ma układu wymaganego przez format eksportu.",  // 28
    "Inny element nosi teraz jego pierwotną nazwę",  // 29
    "Inny użytkownik",  // 30
    "Katalog domowy innego użytkownika",  // 31
    "Programy",  // 32
    "Archiwa",  // 33
    "Dźwięk",  // 34
    "Automatycznie",  // 35
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 36
    "Anuluj",  // 37
    "Anuluj skanowanie",  // 38
    "Nie można otworzyć skanowania",  // 39
    "Nie można zapisać skanowania",  // 40
    "Wybierz",  // 41
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 42
    "Wybierz katalog",  // 43
    "Wyczyść",  // 44
    "Zamknij",  // 45
    "Kod/dane",  // 46
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 47
    "Kompresowanie „%s”…",  // 48
    "Kopiuj",  // 49
    "Kopiuj ścieżkę",  // 50
    "Nie udało się zapisać informacji kosza",  // 51
    "Licz dowiązania twarde tylko raz",  // 52
    "Utworzono",  // 53
    "Ciemny",  // 54
    "Del Oznacz do usunięcia",  // 55
    "Del Usuń z listy do usunięcia",  // 56
    "Usuń",  // 57
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 58
    "Błąd usuwania",  // 59
    "Lista do usunięcia",  // 60
    "Lista do usunięcia – od największych",  // 61
    "Lista do usunięcia: %s · %s",  // 62
    "Usuń trwale",  // 63
    "Usunięto",  // 64
    "Usuwanie się nie powiodło",  // 65
    "Odznacz",  // 66
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 67
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 68
    "Opracowane przez",  // 69
    "Zastrzeżenie",  // 70
    "Odrzuć powiadomienie",  // 71
    "Dokumenty",  // 72
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 73
    "&Zakończ",  // 74
    "Cały system (/)",  // 75
    "Oczekiwane, pominięte",  // 76
    "Plik",  // 77
    "Pliki",  // 78
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 79
    "Skompresowano katalog",  // 80
    "Katalogi",  // 81
    "Zwolni: %s",  // 82
    "Ukryj",  // 83
    "Katalog domowy",  // 84
    "Obrazy",  // 85
    "Pokaż w katalogu",  // 86
    "Do największego podkatalogu",  // 87
    "Do największego podkatalogu (Alt+↓)",  // 88
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 89
    "Elementów znajdujących się w koszu nie można przenieść do kosza",  // 90
    "Kelvora",  // 91
    "Język",  // 92
    "Jasny",  // 93
    "Dziennik",  // 94
    "Dziennik (%s)",  // 95
    "Mapa",  // 96
    "Oznacz do usunięcia",  // 97
    "Oznaczone",  // 98
    "Zaznaczanie, usuwanie, kompresja i menedżer plików są wyłączone.",  // 99
    "Zmieniono",  // 100
    "Punkty montowania",  // 101
    "Przenieść do kosza elementy: %s · %s?",  // 102
    "Przenieś do kosza",  // 103
    "Przeniesiono do kosza %s — zwolniono miejsce.",  // 104
    "Nazwa",  // 105
    "Nazwa nie jest poprawnym UTF-8",  // 106
    "Następny",  // 107
    "Brak dostępu",  // 108
    "Brak dostępu – rozmiar nieznany",  // 109
    "Brak wyników",  // 110
    "Brak wyników wśród pierwszych %s elementów",  // 111
    "Brak problemów.",  // 112
    "Brak rzeczywistych problemów.",  // 113
    "Dla tego położenia nie jest dostępny żaden kosz",  // 114
    "Niedostępne dla skanowania otwartego z pliku: jego pliki mogą nie znajdować się na tym komputerze.",  // 115
    "Nie usunięto całkowicie: wewnątrz zamontowano inny system plików, który pozostawiono bez zmian",  // 116
    "Nic tu nie ma do wyświetlenia.",  // 117
    "Otwórz",  // 118
    "Otwiera w oknie skanowanie zapisane w FILE (zwykłe, gzip lub zstd).",  // 119
    "Otwórz bieżący katalog w menedżerze plików",  // 120
    "Otwórz w menedżerze plików",  // 121
    "Otwórz skanowanie",  // 122
    "Otwarto z „%s”",  // 123
    "Otwarto z „%s”, zapisane przez %s",  // 124
    "Otwarte skanowanie",  // 125
    "Otwieranie „%s” …",  // 126
    "Inne",  // 127
    "Prywatne dane innych programów",  // 128
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 129
    "Kompresowanie się nie powiodło",  // 130
    "Odmowa dostępu",  // 131
    "Chronione",  // 132
    "Chronione położenie systemowe",  // 133
    "Szybki wybór",  // 134
    "Błąd odczytu (brak dostępu)",  // 135
    "Błąd odczytu (pominięte montowanie)",  // 136
    "Położenie tylko do odczytu",  // 137
    "Usuń z listy do usunięcia",  // 138
    "Otwórz ponownie ostatnio skanowany katalog",  // 139
    "Skanuj ponownie",  // 140
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 141
    "Zapisz skanowanie",  // 142
    "Skanowanie",  // 143
    "Skanuje FOLDER (domyślnie: bieżący katalog) i zapisuje go do FILE w formacie eksportu JSON programów ncdu i gdu („-” dla standardowego wyjścia), bez okna.",  // 144
    "Skanuje FOLDER w oknie.",  // 145
    "Ukończono skanowanie. Pliki: %s",  // 146
    "Rozpoczęto skanowanie",  // 147
    "Skanowanie… na %s z %s rdzeni procesora",  // 148
    "Wyszukiwanie",  // 149
    "Ustawienia",  // 150
    "Udział",  // 151
    "Pokaż",  // 152
    "Pokaż wszystko",  // 153
    "Pokaż dziennik",  // 154
    "Wyświetla wersję.",  // 155
    "Wyświetla tę pomoc.",  // 156
    "Rozmiar",  // 157
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 158
    "Małe pliki",  // 159
    "Pozostań w jednym systemie plików",  // 160
    "System",  // 161
    "Obszary systemowe (należące do roota)",  // 162
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 163
    "Nie udało się utworzyć archiwum.",  // 164
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 165
    "Skompresowane dane w pliku są uszkodzone.",  // 166
    "Lista do usunięcia jest pusta.",  // 167
    "Nie można odczytać pliku: %s",  // 168
    "Plik kończy się przed końcem zawartego w nim skanowania.",  // 169
    "Plik jest pusty.",  // 170
    "Plik nie jest skanowaniem w formacie eksportu JSON.",  // 171
    "Wersja formatu pliku nie jest obsługiwana.",  // 172
    "Katalog, z którego pochodzi, już nie istnieje",  // 173
    "Nie udało się przenieść elementu",  // 174
    "Nie udało się usunąć elementu",  // 175
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 176
    "Pierwotne miejsce znajduje się w innym systemie plików",  // 177
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 178
    "Sam skanowany katalog",  // 179
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 180
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 181
    "Kosz nie zawiera już tego elementu",  // 182
    "Motyw",  // 183
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 184
    "To nie jest zwykły plik.",  // 185
    "To nie jest Twój katalog kosza",  // 186
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 187
    "Drzewo",  // 188
    "Typ",  // 189
    "Wpisz, aby wyszukać",  // 190
    "W górę o poziom",  // 191
    "W górę o poziom (Alt+↑)",  // 192
    "Wideo",  // 193
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 194
    "Powiększ",  // 195
    "nie można wyeksportować „%s” do „%s”: %s",  // 196
    "nowsze",  // 197
    "starsze",  // 198
    "s",  // 199
    "„%s” nie daje się otworzyć jako skanowanie.",  // 200
    "Nie można zapisać „%s”: %s",  // 201
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 202
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 203
    "📦 Kompresuj katalog (tar.gz)",  // 204
    "🗑 Oznacz do usunięcia",  // 205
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
    "Uma pasta no caminho deste item é uma ligação simbólica",  // 21
    "Um grupo, não um único item",  // 22
    "Um nome do ficheiro está vazio ou contém «/».",  // 23
    "Um número do ficheiro é negativo ou está fora do intervalo.",  // 24
    "Um valor do ficheiro é demasiado longo.",  // 25
    "Acerca do %s",  // 26
    "Idade",  // 27
    "Uma entrada do ficheiro não tem a estrutura que o formato de exportação exige.",  // 28
    "Outro item tem agora o seu nome original",  // 29
    "Outro utilizador",  // 30
    "Pasta pessoal de outro utilizador",  // 31
    "Aplicações",  // 32
    "Arquivos",  // 33
    "Áudio",  // 34
    "Automático",  // 35
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 36
    "Cancelar",  // 37
    "Cancelar análise",  // 38
    "Não é possível abrir a análise",  // 39
    "Não é possível guardar a análise",  // 40
    "Escolher",  // 41
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 42
    "Escolher pasta",  // 43
    "Limpar",  // 44
    "Fechar",  // 45
    "Código/Dados",  // 46
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 47
    "A comprimir «%s»…",  // 48
    "Copiar",  // 49
    "Copiar caminho",  // 50
    "Não foi possível escrever o registo do lixo",  // 51
    "Contar ligações físicas só uma vez",  // 52
    "Criado",  // 53
    "Escuro",  // 54
    "Del Marcar para eliminar",  // 55
    "Del Remover da lista de eliminação",  // 56
    "Eliminar",  // 57
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 58
    "Erro ao eliminar",  // 59
    "Lista de eliminação",  // 60
    "Lista de eliminação – maiores primeiro",  // 61
    "Lista de eliminação: %s · %s",  // 62
    "Eliminar permanentemente",  // 63
    "Eliminado",  // 64
    "Falha ao eliminar",  // 65
    "Desmarcar seleção",  // 66
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 67
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 68
    "Desenvolvido por",  // 69
    "Aviso legal",  // 70
    "Dispensar aviso",  // 71
    "Documentos",  // 72
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 73
    "&Sair",  // 74
    "Sistema inteiro (/)",  // 75
    "Esperados, ignorados",  // 76
    "Ficheiro",  // 77
    "Ficheiros",  // 78
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 79
    "Pasta comprimida",  // 80
    "Pastas",  // 81
    "Liberta: %s",  // 82
    "Ocultar",  // 83
    "Pasta pessoal",  // 84
    "Imagens",  // 85
    "Mostrar na pasta",  // 86
    "Para a maior subpasta",  // 87
    "Para a maior subpasta (Alt+↓)",  // 88
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 89
    "Os itens que estão num lixo não podem ser movidos para o lixo",  // 90
    "Kelvora",  // 91
    "Idioma",  // 92
    "Claro",  // 93
    "Registo",  // 94
    "Registo (%s)",  // 95
    "Mapa",  // 96
    "Marcar para eliminar",  // 97
    "Marcado",  // 98
    "Marcar, eliminar, comprimir e o gestor de ficheiros estão desativados.",  // 99
    "Modificado",  // 100
    "Pontos de montagem",  // 101
    "Mover %s item(ns) · %s para o lixo?",  // 102
    "Mover para o lixo",  // 103
    "%s movidos para o lixo — espaço libertado.",  // 104
    "Nome",  // 105
    "O nome não é UTF-8 válido",  // 106
    "Seguinte",  // 107
    "Sem acesso",  // 108
    "Sem acesso – tamanho desconhecido",  // 109
    "Sem correspondências",  // 110
    "Sem resultados nos primeiros %s itens",  // 111
    "Sem problemas.",  // 112
    "Sem problemas reais.",  // 113
    "Não há nenhum lixo disponível para esta localização",  // 114
    "Indisponível para uma análise aberta a partir de um ficheiro: os seus ficheiros podem não estar neste computador.",  // 115
    "Não foi removido por completo: está montado lá dentro outro sistema de ficheiros, que ficou como estava",  // 116
    "Nada para mostrar aqui.",  // 117
    "Abrir",  // 118
    "Abre na janela uma análise guardada em FILE (simples, gzip ou zstd).",  // 119
    "Abrir a pasta atual no gestor de ficheiros",  // 120
    "Abrir no gestor de ficheiros",  // 121
    "Abrir análise",  // 122
    "Aberto a partir de «%s»",  // 123
    "Aberto a partir de «%s», escrito por %s",  // 124
    "Análise aberta",  // 125
    "A abrir «%s» …",  // 126
    "Outros",  // 127
    "Dados privados de outras aplicações",  // 128
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 129
    "Falha ao comprimir",  // 130
    "Permissão negada",  // 131
    "Protegido",  // 132
    "Localização protegida do sistema",  // 133
    "Escolha rápida",  // 134
    "Erro de leitura (sem acesso)",  // 135
    "Erro de leitura (montagem ignorada)",  // 136
    "Localização só de leitura",  // 137
    "Remover da lista de eliminação",  // 138
    "Reabrir a última pasta analisada",  // 139
    "Voltar a analisar",  // 140
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 141
    "Guardar análise",  // 142
    "Análise",  // 143
    "Analisa FOLDER (predefinição: a pasta atual) e escreve-a em FILE no formato de exportação JSON do ncdu e do gdu («-» para a saída padrão), sem janela.",  // 144
    "Analisa FOLDER na janela.",  // 145
    "Análise concluída: %s ficheiros",  // 146
    "Análise iniciada",  // 147
    "A analisar… em %s de %s núcleos de CPU",  // 148
    "Procurar",  // 149
    "Definições",  // 150
    "Quota",  // 151
    "Mostrar",  // 152
    "Mostrar tudo",  // 153
    "Mostrar registo",  // 154
    "Mostra a versão.",  // 155
    "Mostra esta ajuda.",  // 156
    "Tamanho",  // 157
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 158
    "Ficheiros pequenos",  // 159
    "Ficar num só sistema de ficheiros",  // 160
    "Sistema",  // 161
    "Áreas do sistema (pertencentes a root)",  // 162
    "As pastas do sistema não são visíveis nesta sandbox.",  // 163
    "Não foi possível criar o arquivo.",  // 164
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 165
    "Os dados comprimidos do ficheiro estão danificados.",  // 166
    "A lista de eliminação está vazia.",  // 167
    "Não foi possível ler o ficheiro: %s",  // 168
    "O ficheiro termina antes da análise que contém.",  // 169
    "O ficheiro está vazio.",  // 170
    "O ficheiro não é uma análise no formato de exportação JSON.",  // 171
    "A versão do formato do ficheiro não é suportada.",  // 172
    "A pasta de onde veio já não existe",  // 173
    "Não foi possível mover o item",  // 174
    "Não foi possível remover o item",  // 175
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 176
    "O local original está noutro sistema de ficheiros",  // 177
    "A análise ainda não conhece o novo arquivo",  // 178
    "A própria pasta analisada",  // 179
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 180
    "O lixo já contém demasiados ficheiros com esse nome",  // 181
    "O lixo já não contém este item",  // 182
    "Tema",  // 183
    "Isto pode demorar algum tempo em pastas grandes.",  // 184
    "Não é um ficheiro normal.",  // 185
    "Esta não é uma pasta de lixo sua",  // 186
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 187
    "Árvore",  // 188
    "Tipo",  // 189
    "Escreva para procurar",  // 190
    "Subir um nível",  // 191
    "Subir um nível (Alt+↑)",  // 192
    "Vídeo",  // 193
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 194
    "Ampliar",  // 195
    "não é possível exportar «%s» para «%s»: %s",  // 196
    "mais recente",  // 197
    "mais antigo",  // 198
    "s",  // 199
    "«%s» não pode ser aberto como análise.",  // 200
    "Não foi possível escrever «%s»: %s",  // 201
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 202
    "«%s» está protegido e não pode ser movido para o lixo.",  // 203
    "📦 Comprimir pasta (tar.gz)",  // 204
    "🗑 Marcar para eliminar",  // 205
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
    "Un dosar de pe calea spre acest element este o legătură simbolică",  // 21
    "Un grup, nu un singur element",  // 22
    "Un nume din fișier este gol sau conține „/”.",  // 23
    "Un număr din fișier este negativ sau în afara intervalului.",  // 24
    "O valoare din fișier este prea lungă.",  // 25
    "Despre %s",  // 26
    "Vechime",  // 27
    "O intrare din fișier nu este structurată cum cere formatul de export.",  // 28
    "Alt element are acum numele său original",  // 29
    "Alt utilizator",  // 30
    "Dosarul personal al altui utilizator",  // 31
    "Aplicații",  // 32
    "Arhive",  // 33
    "Sunet",  // 34
    "Automat",  // 35
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 36
    "Anulează",  // 37
    "Anulează scanarea",  // 38
    "Scanarea nu poate fi deschisă",  // 39
    "Scanarea nu poate fi salvată",  // 40
    "Alege",  // 41
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 42
    "Alege dosarul",  // 43
    "Golește",  // 44
    "Închide",  // 45
    "Cod/date",  // 46
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 47
    "Se comprimă „%s”…",  // 48
    "Copiază",  // 49
    "Copiază calea",  // 50
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 51
    "Numără legăturile fizice o singură dată",  // 52
    "Creat",  // 53
    "Întunecată",  // 54
    "Del Marchează pentru ștergere",  // 55
    "Del Elimină din lista de ștergere",  // 56
    "Șterge",  // 57
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 58
    "Eroare la ștergere",  // 59
    "Lista de ștergere",  // 60
    "Lista de ștergere – cele mai mari întâi",  // 61
    "Lista de ștergere: %s · %s",  // 62
    "Șterge definitiv",  // 63
    "Șters",  // 64
    "Ștergerea a eșuat",  // 65
    "Deselectează",  // 66
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 67
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 68
    "Dezvoltat de",  // 69
    "Declinarea răspunderii",  // 70
    "Închide notificarea",  // 71
    "Documente",  // 72
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 73
    "&Ieșire",  // 74
    "Întregul sistem (/)",  // 75
    "Așteptate, omise",  // 76
    "Fișier",  // 77
    "Fișiere",  // 78
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 79
    "Dosar comprimat",  // 80
    "Dosare",  // 81
    "Eliberează: %s",  // 82
    "Ascunde",  // 83
    "Dosar personal",  // 84
    "Imagini",  // 85
    "Arată în dosar",  // 86
    "În cel mai mare subdosar",  // 87
    "În cel mai mare subdosar (Alt+↓)",  // 88
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 89
    "Elementele dintr-un coș de gunoi nu pot fi mutate într-un coș de gunoi",  // 90
    "Kelvora",  // 91
    "Limbă",  // 92
    "Luminoasă",  // 93
    "Jurnal",  // 94
    "Jurnal (%s)",  // 95
    "Hartă",  // 96
    "Marchează pentru ștergere",  // 97
    "Marcat",  // 98
    "Marcarea, ștergerea, comprimarea și managerul de fișiere sunt oprite.",  // 99
    "Modificat",  // 100
    "Puncte de montare",  // 101
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 102
    "Mută la coșul de gunoi",  // 103
    "%s mutați la coșul de gunoi — spațiu eliberat.",  // 104
    "Nume",  // 105
    "Numele nu este UTF-8 valid",  // 106
    "Următorul",  // 107
    "Fără acces",  // 108
    "Fără acces – dimensiune necunoscută",  // 109
    "Nicio potrivire",  // 110
    "Nicio potrivire în primele %s elemente",  // 111
    "Nicio problemă.",  // 112
    "Nicio problemă reală.",  // 113
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 114
    "Indisponibil pentru o scanare deschisă dintr-un fișier: fișierele ei s-ar putea să nu fie pe acest calculator.",  // 115
    "Nu a fost eliminat complet: înăuntru este montat alt sistem de fișiere, care a fost lăsat neschimbat",  // 116
    "Nimic de afișat aici.",  // 117
    "Deschide",  // 118
    "Deschide în fereastră o scanare salvată în FILE (simplă, gzip sau zstd).",  // 119
    "Deschide dosarul curent în managerul de fișiere",  // 120
    "Deschide în managerul de fișiere",  // 121
    "Deschide scanare",  // 122
    "Deschis din „%s”",  // 123
    "Deschis din „%s”, scris de %s",  // 124
    "Scanare deschisă",  // 125
    "Se deschide „%s” …",  // 126
    "Altele",  // 127
    "Date private ale altor aplicații",  // 128
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 129
    "Comprimarea a eșuat",  // 130
    "Permisiune refuzată",  // 131
    "Protejat",  // 132
    "Locație de sistem protejată",  // 133
    "Alegere rapidă",  // 134
    "Eroare de citire (fără acces)",  // 135
    "Eroare de citire (montare omisă)",  // 136
    "Locație doar în citire",  // 137
    "Elimină din lista de ștergere",  // 138
    "Redeschide ultimul dosar scanat",  // 139
    "Rescanează",  // 140
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 141
    "Salvează scanarea",  // 142
    "Scanare",  // 143
    "Scanează FOLDER (implicit: dosarul curent) și îl scrie în FILE în formatul de export JSON al ncdu și gdu („-” pentru ieșirea standard), fără fereastră.",  // 144
    "Scanează FOLDER în fereastră.",  // 145
    "Scanare finalizată: %s fișiere",  // 146
    "Scanare pornită",  // 147
    "Se scanează… pe %s din %s nuclee de procesor",  // 148
    "Caută",  // 149
    "Configurări",  // 150
    "Pondere",  // 151
    "Arată",  // 152
    "Arată tot",  // 153
    "Arată jurnalul",  // 154
    "Afișează versiunea.",  // 155
    "Afișează acest ajutor.",  // 156
    "Dimensiune",  // 157
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 158
    "Fișiere mici",  // 159
    "Rămâi pe un singur sistem de fișiere",  // 160
    "Sistem",  // 161
    "Zone de sistem (deținute de root)",  // 162
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 163
    "Arhiva nu a putut fi creată.",  // 164
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 165
    "Datele comprimate din fișier sunt deteriorate.",  // 166
    "Lista de ștergere este goală.",  // 167
    "Fișierul nu a putut fi citit: %s",  // 168
    "Fișierul se termină înaintea scanării din el.",  // 169
    "Fișierul este gol.",  // 170
    "Fișierul nu este o scanare în formatul de export JSON.",  // 171
    "Versiunea formatului fișierului nu este acceptată.",  // 172
    "Dosarul din care provine nu mai există",  // 173
    "Elementul nu a putut fi mutat",  // 174
    "Elementul nu a putut fi eliminat",  // 175
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 176
    "Locul original se află pe alt sistem de fișiere",  // 177
    "Scanarea nu știe încă de noua arhivă",  // 178
    "Dosarul scanat însuși",  // 179
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 180
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 181
    "Coșul de gunoi nu mai conține acest element",  // 182
    "Temă",  // 183
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 184
    "Acesta nu este un fișier obișnuit.",  // 185
    "Acesta nu este un dosar de coș de gunoi al dumneavoastră",  // 186
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 187
    "Arbore",  // 188
    "Tip",  // 189
    "Tastați pentru a căuta",  // 190
    "Un nivel mai sus",  // 191
    "Un nivel mai sus (Alt+↑)",  // 192
    "Video",  // 193
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 194
    "Mărește",  // 195
    "„%s” nu poate fi exportat în „%s”: %s",  // 196
    "mai nou",  // 197
    "mai vechi",  // 198
    "s",  // 199
    "„%s” nu poate fi deschis ca scanare.",  // 200
    "„%s” nu a putut fi scris: %s",  // 201
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 202
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 203
    "📦 Comprimă dosarul (tar.gz)",  // 204
    "🗑 Marchează pentru ștergere",  // 205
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
    "Одна из папок на пути к этому объекту — символическая ссылка",  // 21
    "Группа, а не отдельный элемент",  // 22
    "Имя в файле пустое или содержит «/».",  // 23
    "Число в файле отрицательное или вне допустимого диапазона.",  // 24
    "Значение в файле слишком длинное.",  // 25
    "О программе %s",  // 26
    "Возраст",  // 27
    "Запись в файле устроена не так, как требует формат экспорта.",  // 28
    "Исходное имя теперь занято другим объектом",  // 29
    "Другой пользователь",  // 30
    "Домашняя папка другого пользователя",  // 31
    "Приложения",  // 32
    "Архивы",  // 33
    "Аудио",  // 34
    "Автоматически",  // 35
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 36
    "Отмена",  // 37
    "Прервать",  // 38
    "Не удаётся открыть сканирование",  // 39
    "Не удаётся сохранить сканирование",  // 40
    "Выбрать",  // 41
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 42
    "Выбрать папку",  // 43
    "Очистить",  // 44
    "Закрыть",  // 45
    "Код/данные",  // 46
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 47
    "Сжатие «%s»…",  // 48
    "Копировать",  // 49
    "Копировать путь",  // 50
    "Не удалось записать сведения для корзины",  // 51
    "Учитывать жёсткие ссылки только один раз",  // 52
    "Создан",  // 53
    "Тёмная",  // 54
    "Del Отметить для удаления",  // 55
    "Del Убрать из списка удаления",  // 56
    "Удалить",  // 57
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 58
    "Ошибка удаления",  // 59
    "Список удаления",  // 60
    "Список удаления – сначала крупные",  // 61
    "Список удаления: %s · %s",  // 62
    "Удалить безвозвратно",  // 63
    "Удалено",  // 64
    "Не удалось удалить",  // 65
    "Снять выделение",  // 66
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 67
    "Найденный мусор – обычно можно безопасно удалить",  // 68
    "Разработчик",  // 69
    "Отказ от ответственности",  // 70
    "Скрыть уведомление",  // 71
    "Документы",  // 72
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 73
    "&Выход",  // 74
    "Вся система (/)",  // 75
    "Ожидаемые, пропущенные",  // 76
    "Файл",  // 77
    "Файлы",  // 78
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 79
    "Папка сжата",  // 80
    "Папки",  // 81
    "Освободит: %s",  // 82
    "Скрыть",  // 83
    "Домашняя папка",  // 84
    "Изображения",  // 85
    "Показать в папке",  // 86
    "В самую большую подпапку",  // 87
    "В самую большую подпапку (Alt+↓)",  // 88
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 89
    "Объекты, находящиеся в корзине, нельзя переместить в корзину",  // 90
    "Kelvora",  // 91
    "Язык",  // 92
    "Светлая",  // 93
    "Журнал",  // 94
    "Журнал (%s)",  // 95
    "Карта",  // 96
    "Отметить для удаления",  // 97
    "Отмечено",  // 98
    "Пометка, удаление, сжатие и файловый менеджер отключены.",  // 99
    "Изменён",  // 100
    "Точки монтирования",  // 101
    "Переместить в корзину объектов: %s · %s?",  // 102
    "Переместить в корзину",  // 103
    "%s перемещено в корзину — место освобождено.",  // 104
    "Имя",  // 105
    "Имя не в корректной кодировке UTF-8",  // 106
    "Следующее",  // 107
    "Нет доступа",  // 108
    "Нет доступа – размер неизвестен",  // 109
    "Нет совпадений",  // 110
    "Нет совпадений среди первых %s элементов",  // 111
    "Проблем нет.",  // 112
    "Настоящих проблем нет.",  // 113
    "Для этого расположения корзина недоступна",  // 114
    "Недоступно для сканирования, открытого из файла: его файлов может не быть на этом компьютере.",  // 115
    "Удалено не полностью: внутри смонтирована другая файловая система, она оставлена как есть",  // 116
    "Здесь нечего показать.",  // 117
    "Открыть",  // 118
    "Открывает в окне сканирование, сохранённое в FILE (без сжатия, gzip или zstd).",  // 119
    "Открыть текущую папку в файловом менеджере",  // 120
    "Открыть в файловом менеджере",  // 121
    "Открыть сканирование",  // 122
    "Открыто из «%s»",  // 123
    "Открыто из «%s», записано программой %s",  // 124
    "Открытое сканирование",  // 125
    "Открытие «%s» …",  // 126
    "Другое",  // 127
    "Личные данные других приложений",  // 128
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 129
    "Не удалось сжать",  // 130
    "Доступ запрещён",  // 131
    "Защищено",  // 132
    "Защищённое системное расположение",  // 133
    "Быстрый выбор",  // 134
    "Ошибка чтения (нет доступа)",  // 135
    "Ошибка чтения (монтирование пропущено)",  // 136
    "Расположение только для чтения",  // 137
    "Убрать из списка удаления",  // 138
    "Снова открыть последнюю просканированную папку",  // 139
    "Пересканировать",  // 140
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 141
    "Сохранить сканирование",  // 142
    "Сканирование",  // 143
    "Сканирует FOLDER (по умолчанию — текущую папку) и записывает его в FILE в формате экспорта JSON программ ncdu и gdu («-» — стандартный вывод), без окна.",  // 144
    "Сканирует FOLDER в окне.",  // 145
    "Сканирование завершено, файлов: %s",  // 146
    "Сканирование начато",  // 147
    "Сканирование… на %s из %s ядер ЦП",  // 148
    "Поиск",  // 149
    "Параметры",  // 150
    "Доля",  // 151
    "Показать",  // 152
    "Показать все",  // 153
    "Показать журнал",  // 154
    "Показывает версию.",  // 155
    "Показывает эту справку.",  // 156
    "Размер",  // 157
    "Размеры показывают место, фактически занятое на диске.",  // 158
    "Мелкие файлы",  // 159
    "Не выходить за пределы файловой системы",  // 160
    "Система",  // 161
    "Системные области (принадлежат root)",  // 162
    "Системные папки не видны в этой песочнице.",  // 163
    "Не удалось создать архив.",  // 164
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 165
    "Сжатые данные в файле повреждены.",  // 166
    "Список удаления пуст.",  // 167
    "Не удалось прочитать файл: %s",  // 168
    "Файл обрывается раньше, чем записанное в нём сканирование.",  // 169
    "Файл пуст.",  // 170
    "Файл не является сканированием в формате экспорта JSON.",  // 171
    "Версия формата файла не поддерживается.",  // 172
    "Папка, из которой он был взят, больше не существует",  // 173
    "Не удалось переместить объект",  // 174
    "Не удалось удалить объект",  // 175
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 176
    "Исходное место находится в другой файловой системе",  // 177
    "Сканирование ещё не знает о новом архиве",  // 178
    "Сама сканируемая папка",  // 179
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 180
    "В корзине уже слишком много файлов с таким именем",  // 181
    "В корзине больше нет этого объекта",  // 182
    "Тема",  // 183
    "Для больших папок это может занять некоторое время.",  // 184
    "Это не обычный файл.",  // 185
    "Это не ваша папка корзины",  // 186
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 187
    "Дерево",  // 188
    "Тип",  // 189
    "Введите для поиска",  // 190
    "На уровень вверх",  // 191
    "На уровень вверх (Alt+↑)",  // 192
    "Видео",  // 193
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 194
    "Приблизить",  // 195
    "не удаётся экспортировать «%s» в «%s»: %s",  // 196
    "новее",  // 197
    "старше",  // 198
    "с",  // 199
    "«%s» не удаётся открыть как сканирование.",  // 200
    "Не удалось записать «%s»: %s",  // 201
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 202
    "«%s» защищён и не может быть перемещён в корзину.",  // 203
    "📦 Сжать папку (tar.gz)",  // 204
    "🗑 Отметить для удаления",  // 205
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
    "En mapp på vägen till det här objektet är en symbolisk länk",  // 21
    "En grupp, inte ett enskilt objekt",  // 22
    "Ett namn i filen är tomt eller innehåller ”/”.",  // 23
    "Ett tal i filen är negativt eller utanför intervallet.",  // 24
    "Ett värde i filen är för långt.",  // 25
    "Om %s",  // 26
    "Ålder",  // 27
    "En post i filen är inte uppbyggd som exportformatet kräver.",  // 28
    "Ett annat objekt har nu dess ursprungliga namn",  // 29
    "Annan användare",  // 30
    "En annan användares hemmapp",  // 31
    "Program",  // 32
    "Arkiv",  // 33
    "Ljud",  // 34
    "Automatiskt",  // 35
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 36
    "Avbryt",  // 37
    "Avbryt genomsökning",  // 38
    "Genomsökningen kan inte öppnas",  // 39
    "Genomsökningen kan inte sparas",  // 40
    "Välj",  // 41
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 42
    "Välj mapp",  // 43
    "Töm",  // 44
    "Stäng",  // 45
    "Kod/data",  // 46
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 47
    "Komprimerar ”%s” …",  // 48
    "Kopiera",  // 49
    "Kopiera sökväg",  // 50
    "Kunde inte skriva papperskorgsinformationen",  // 51
    "Räkna hårda länkar bara en gång",  // 52
    "Skapad",  // 53
    "Mörkt",  // 54
    "Del Markera för borttagning",  // 55
    "Del Ta bort från borttagningslistan",  // 56
    "Ta bort",  // 57
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 58
    "Fel vid borttagning",  // 59
    "Borttagningslista",  // 60
    "Borttagningslista – största först",  // 61
    "Borttagningslista: %s · %s",  // 62
    "Ta bort permanent",  // 63
    "Borttaget",  // 64
    "Borttagningen misslyckades",  // 65
    "Avmarkera",  // 66
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 67
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 68
    "Utvecklat av",  // 69
    "Ansvarsfriskrivning",  // 70
    "Stäng meddelandet",  // 71
    "Dokument",  // 72
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 73
    "&Avsluta",  // 74
    "Hela systemet (/)",  // 75
    "Förväntade, överhoppade",  // 76
    "Fil",  // 77
    "Filer",  // 78
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 79
    "Mappen komprimerad",  // 80
    "Mappar",  // 81
    "Frigör: %s",  // 82
    "Dölj",  // 83
    "Hemmapp",  // 84
    "Bilder",  // 85
    "I filhanteraren",  // 86
    "In i den största undermappen",  // 87
    "In i den största undermappen (Alt+↓)",  // 88
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 89
    "Objekt i en papperskorg kan inte flyttas till en papperskorg",  // 90
    "Kelvora",  // 91
    "Språk",  // 92
    "Ljust",  // 93
    "Logg",  // 94
    "Logg (%s)",  // 95
    "Karta",  // 96
    "Markera för borttagning",  // 97
    "Markerad",  // 98
    "Markering, borttagning, komprimering och filhanteraren är avstängda.",  // 99
    "Ändrad",  // 100
    "Monteringspunkter",  // 101
    "Flytta %s objekt · %s till papperskorgen?",  // 102
    "Flytta till papperskorgen",  // 103
    "Flyttade %s till papperskorgen — utrymme frigjort.",  // 104
    "Namn",  // 105
    "Namnet är inte giltig UTF-8",  // 106
    "Nästa",  // 107
    "Ingen åtkomst",  // 108
    "Ingen åtkomst – okänd storlek",  // 109
    "Inga träffar",  // 110
    "Inga träffar bland de första %s objekten",  // 111
    "Inga problem.",  // 112
    "Inga verkliga problem.",  // 113
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 114
    "Inte tillgängligt för en genomsökning som öppnats från en fil: dess filer finns kanske inte på den här datorn.",  // 115
    "Inte helt borttaget: ett annat filsystem är monterat inuti och lämnades orört",  // 116
    "Här finns inget att visa.",  // 117
    "Öppna",  // 118
    "Öppnar en genomsökning sparad i FILE (okomprimerad, gzip eller zstd) i fönstret.",  // 119
    "Öppna aktuell mapp i filhanteraren",  // 120
    "Öppna i filhanteraren",  // 121
    "Öppna genomsökning",  // 122
    "Öppnad från ”%s”",  // 123
    "Öppnad från ”%s”, skriven av %s",  // 124
    "Öppnad genomsökning",  // 125
    "Öppnar ”%s” …",  // 126
    "Övrigt",  // 127
    "Andra programs privata data",  // 128
    "Annars tas allt med som är monterat under den valda mappen.",  // 129
    "Komprimeringen misslyckades",  // 130
    "Åtkomst nekad",  // 131
    "Skyddat",  // 132
    "Skyddad systemplats",  // 133
    "Snabbval",  // 134
    "Läsfel (ingen åtkomst)",  // 135
    "Läsfel (överhoppad montering)",  // 136
    "Skrivskyddad plats",  // 137
    "Ta bort från borttagningslistan",  // 138
    "Öppna den senast genomsökta mappen igen",  // 139
    "Sök igenom igen",  // 140
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 141
    "Spara genomsökning",  // 142
    "Genomsökning",  // 143
    "Genomsöker FOLDER (standard: den aktuella mappen) och skriver den till FILE i ncdu:s och gdu:s JSON-exportformat (”-” för standardutdata), utan fönster.",  // 144
    "Genomsöker FOLDER i fönstret.",  // 145
    "Genomsökning klar: %s filer",  // 146
    "Genomsökning startad",  // 147
    "Söker igenom … på %s av %s processorkärnor",  // 148
    "Sök",  // 149
    "Inställningar",  // 150
    "Andel",  // 151
    "Visa",  // 152
    "Visa alla",  // 153
    "Visa logg",  // 154
    "Visar versionen.",  // 155
    "Visar den här hjälpen.",  // 156
    "Storlek",  // 157
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 158
    "Små filer",  // 159
    "Stanna på ett filsystem",  // 160
    "System",  // 161
    "Systemområden (ägs av root)",  // 162
    "Systemmappar syns inte i den här sandlådan.",  // 163
    "Arkivet kunde inte skapas.",  // 164
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 165
    "De komprimerade data i filen är skadade.",  // 166
    "Borttagningslistan är tom.",  // 167
    "Filen kunde inte läsas: %s",  // 168
    "Filen tar slut innan genomsökningen i den gör det.",  // 169
    "Filen är tom.",  // 170
    "Filen är ingen genomsökning i JSON-exportformatet.",  // 171
    "Filens formatversion stöds inte.",  // 172
    "Mappen det kom från finns inte längre",  // 173
    "Objektet kunde inte flyttas",  // 174
    "Objektet kunde inte tas bort",  // 175
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 176
    "Den ursprungliga platsen ligger i ett annat filsystem",  // 177
    "Genomsökningen känner ännu inte till det nya arkivet",  // 178
    "Den genomsökta mappen själv",  // 179
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 180
    "Papperskorgen innehåller redan för många filer med det namnet",  // 181
    "Papperskorgen innehåller inte längre det här objektet",  // 182
    "Tema",  // 183
    "Detta kan ta en stund för stora mappar.",  // 184
    "Detta är ingen vanlig fil.",  // 185
    "Det här är inte en papperskorgsmapp som tillhör dig",  // 186
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 187
    "Träd",  // 188
    "Typ",  // 189
    "Skriv för att söka",  // 190
    "Upp en nivå",  // 191
    "Upp en nivå (Alt+↑)",  // 192
    "Video",  // 193
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 194
    "Zooma in",  // 195
    "kan inte exportera ”%s” till ”%s”: %s",  // 196
    "nyare",  // 197
    "äldre",  // 198
    "s",  // 199
    "”%s” kan inte öppnas som en genomsökning.",  // 200
    "”%s” kunde inte skrivas: %s",  // 201
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 202
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 203
    "📦 Komprimera mapp (tar.gz)",  // 204
    "🗑 Markera för borttagning",  // 205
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
    "Bu ögeye giden yoldaki bir klasör sembolik bağlantı",  // 21
    "Tek bir öğe değil, bir grup",  // 22
    "Dosyadaki bir ad boş ya da “/” içeriyor.",  // 23
    "Dosyadaki bir sayı negatif ya da aralık dışında.",  // 24
    "Dosyadaki bir değer çok uzun.",  // 25
    "%s Hakkında",  // 26
    "Yaş",  // 27
    "Dosyadaki bir girdi, dışa aktarma biçiminin gerektirdiği düzende değil.",  // 28
    "Özgün adını artık başka bir öge taşıyor",  // 29
    "Başka kullanıcı",  // 30
    "Başka bir kullanıcının ev klasörü",  // 31
    "Uygulamalar",  // 32
    "Arşivler",  // 33
    "Ses",  // 34
    "Otomatik",  // 35
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 36
    "İptal",  // 37
    "Taramayı iptal et",  // 38
    "Tarama açılamıyor",  // 39
    "Tarama kaydedilemiyor",  // 40
    "Seç",  // 41
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 42
    "Klasör seç",  // 43
    "Temizle",  // 44
    "Kapat",  // 45
    "Kod/Veri",  // 46
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 47
    "“%s” sıkıştırılıyor…",  // 48
    "Kopyala",  // 49
    "Yolu kopyala",  // 50
    "Çöp kaydı yazılamadı",  // 51
    "Sabit bağlantıları yalnızca bir kez say",  // 52
    "Oluşturulma",  // 53
    "Koyu",  // 54
    "Del Silinmek üzere işaretle",  // 55
    "Del Silme listesinden çıkar",  // 56
    "Sil",  // 57
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 58
    "Silme hatası",  // 59
    "Silme listesi",  // 60
    "Silme listesi – önce en büyükler",  // 61
    "Silme listesi: %s · %s",  // 62
    "Kalıcı olarak sil",  // 63
    "Silindi",  // 64
    "Silme başarısız",  // 65
    "Seçimi kaldır",  // 66
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 67
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 68
    "Geliştiren",  // 69
    "Sorumluluk reddi",  // 70
    "Bildirimi kapat",  // 71
    "Belgeler",  // 72
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 73
    "Çı&kış",  // 74
    "Tüm sistem (/)",  // 75
    "Beklenen, atlandı",  // 76
    "Dosya",  // 77
    "Dosyalar",  // 78
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 79
    "Klasör sıkıştırıldı",  // 80
    "Klasörler",  // 81
    "Boşaltır: %s",  // 82
    "Gizle",  // 83
    "Ev klasörü",  // 84
    "Resimler",  // 85
    "Klasörde göster",  // 86
    "En büyük alt klasöre",  // 87
    "En büyük alt klasöre (Alt+↓)",  // 88
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 89
    "Çöpteki ögeler çöpe taşınamaz",  // 90
    "Kelvora",  // 91
    "Dil",  // 92
    "Açık",  // 93
    "Günlük",  // 94
    "Günlük (%s)",  // 95
    "Harita",  // 96
    "Silinmek üzere işaretle",  // 97
    "İşaretli",  // 98
    "İşaretleme, silme, sıkıştırma ve dosya yöneticisi kapalı.",  // 99
    "Değiştirilme",  // 100
    "Bağlama noktaları",  // 101
    "%s öge · %s çöpe taşınsın mı?",  // 102
    "Çöpe taşı",  // 103
    "%s çöpe taşındı — alan boşaltıldı.",  // 104
    "Ad",  // 105
    "Ad geçerli UTF-8 değil",  // 106
    "Sonraki",  // 107
    "Erişim yok",  // 108
    "Erişim yok – boyut bilinmiyor",  // 109
    "Eşleşme yok",  // 110
    "İlk %s öğede eşleşme yok",  // 111
    "Sorun yok.",  // 112
    "Gerçek bir sorun yok.",  // 113
    "Bu konum için kullanılabilir bir çöp yok",  // 114
    "Dosyadan açılan bir taramada kullanılamaz: dosyaları bu bilgisayarda olmayabilir.",  // 115
    "Tamamen kaldırılmadı: içinde başka bir dosya sistemi bağlı ve olduğu gibi bırakıldı",  // 116
    "Burada gösterilecek bir şey yok.",  // 117
    "Aç",  // 118
    "FILE içine kaydedilmiş bir taramayı (düz, gzip ya da zstd) pencerede açar.",  // 119
    "Geçerli klasörü dosya yöneticisinde aç",  // 120
    "Dosya yöneticisinde aç",  // 121
    "Taramayı aç",  // 122
    "“%s” dosyasından açıldı",  // 123
    "“%s” dosyasından açıldı, yazan: %s",  // 124
    "Açılmış tarama",  // 125
    "“%s” açılıyor …",  // 126
    "Diğer",  // 127
    "Diğer uygulamaların özel verileri",  // 128
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 129
    "Sıkıştırma başarısız",  // 130
    "İzin reddedildi",  // 131
    "Korumalı",  // 132
    "Korumalı sistem konumu",  // 133
    "Hızlı seçim",  // 134
    "Okuma hatası (erişim yok)",  // 135
    "Okuma hatası (atlanan bağlama)",  // 136
    "Salt okunur konum",  // 137
    "Silme listesinden çıkar",  // 138
    "Son taranan klasörü yeniden aç",  // 139
    "Yeniden tara",  // 140
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 141
    "Taramayı kaydet",  // 142
    "Tarama",  // 143
    "FOLDER klasörünü (varsayılan: geçerli klasör) tarar ve ncdu ile gdu'nun JSON dışa aktarma biçiminde FILE dosyasına yazar (standart çıktı için “-”), pencere açmadan.",  // 144
    "FOLDER klasörünü pencerede tarar.",  // 145
    "Tarama tamamlandı: %s dosya",  // 146
    "Tarama başladı",  // 147
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 148
    "Ara",  // 149
    "Ayarlar",  // 150
    "Pay",  // 151
    "Göster",  // 152
    "Tümünü göster",  // 153
    "Günlüğü göster",  // 154
    "Sürümü gösterir.",  // 155
    "Bu yardımı gösterir.",  // 156
    "Boyut",  // 157
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 158
    "Küçük dosyalar",  // 159
    "Tek dosya sisteminde kal",  // 160
    "Sistem",  // 161
    "Sistem alanları (root’a ait)",  // 162
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 163
    "Arşiv oluşturulamadı.",  // 164
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 165
    "Dosyadaki sıkıştırılmış veri bozuk.",  // 166
    "Silme listesi boş.",  // 167
    "Dosya okunamadı: %s",  // 168
    "Dosya, içindeki tarama bitmeden sona eriyor.",  // 169
    "Dosya boş.",  // 170
    "Dosya, JSON dışa aktarma biçiminde bir tarama değil.",  // 171
    "Dosyanın biçim sürümü desteklenmiyor.",  // 172
    "Geldiği klasör artık yok",  // 173
    "Öge taşınamadı",  // 174
    "Öge kaldırılamadı",  // 175
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 176
    "Özgün konum başka bir dosya sisteminde",  // 177
    "Tarama yeni arşivden henüz haberdar değil",  // 178
    "Taranan klasörün kendisi",  // 179
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 180
    "Çöpte o ada sahip çok fazla dosya var",  // 181
    "Bu öge artık çöpte değil",  // 182
    "Tema",  // 183
    "Büyük klasörlerde bu biraz sürebilir.",  // 184
    "Bu normal bir dosya değil.",  // 185
    "Bu size ait bir çöp klasörü değil",  // 186
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 187
    "Ağaç",  // 188
    "Tür",  // 189
    "Aramak için yazın",  // 190
    "Bir düzey yukarı",  // 191
    "Bir düzey yukarı (Alt+↑)",  // 192
    "Video",  // 193
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 194
    "Yakınlaştır",  // 195
    "“%s”, “%s” dosyasına aktarılamıyor: %s",  // 196
    "daha yeni",  // 197
    "daha eski",  // 198
    "sn",  // 199
    "“%s” tarama olarak açılamıyor.",  // 200
    "“%s” yazılamadı: %s",  // 201
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 202
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 203
    "📦 Klasörü sıkıştır (tar.gz)",  // 204
    "🗑 Silinmek üzere işaretle",  // 205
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
    "通往此项目的路径上有一个文件夹是符号链接",  // 21
    "一组项目，而非单个项目",  // 22
    "文件中的某个名称为空或包含“/”。",  // 23
    "文件中的某个数字为负数或超出范围。",  // 24
    "文件中的某个值过长。",  // 25
    "关于 %s",  // 26
    "新旧",  // 27
    "文件中的某个条目不符合导出格式要求的结构。",  // 28
    "其原始名称现已被另一个项目占用",  // 29
    "其他用户",  // 30
    "其他用户的主文件夹",  // 31
    "应用程序",  // 32
    "归档文件",  // 33
    "音频",  // 34
    "自动",  // 35
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 36
    "取消",  // 37
    "取消扫描",  // 38
    "无法打开扫描",  // 39
    "无法保存扫描",  // 40
    "选择",  // 41
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 42
    "选择文件夹",  // 43
    "清空",  // 44
    "关闭",  // 45
    "代码/数据",  // 46
    "颜色：按文件类型或按新旧（热图）",  // 47
    "正在压缩“%s”…",  // 48
    "复制",  // 49
    "复制路径",  // 50
    "无法写入回收站记录",  // 51
    "硬链接只计算一次",  // 52
    "创建时间",  // 53
    "深色",  // 54
    "Del 标记为删除",  // 55
    "Del 从删除列表移除",  // 56
    "删除",  // 57
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 58
    "删除错误",  // 59
    "删除列表",  // 60
    "删除列表 – 从大到小",  // 61
    "删除列表：%s · %s",  // 62
    "永久删除",  // 63
    "已删除",  // 64
    "删除失败",  // 65
    "取消选择",  // 66
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 67
    "检测到的垃圾文件 – 通常可安全删除",  // 68
    "开发者",  // 69
    "免责声明",  // 70
    "关闭通知",  // 71
    "文档",  // 72
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 73
    "退出(&X)",  // 74
    "整个系统 (/)",  // 75
    "预期内，已跳过",  // 76
    "文件",  // 77
    "文件数",  // 78
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 79
    "文件夹已压缩",  // 80
    "文件夹",  // 81
    "可释放：%s",  // 82
    "隐藏",  // 83
    "主文件夹",  // 84
    "图像",  // 85
    "在文件管理器中显示",  // 86
    "进入最大的子文件夹",  // 87
    "进入最大的子文件夹 (Alt+↓)",  // 88
    "项目会移到回收站，并可从那里还原。",  // 89
    "回收站中的项目无法移到回收站",  // 90
    "Kelvora",  // 91
    "语言",  // 92
    "浅色",  // 93
    "日志",  // 94
    "日志（%s）",  // 95
    "图块",  // 96
    "标记为删除",  // 97
    "已标记",  // 98
    "标记、删除、压缩和文件管理器均已停用。",  // 99
    "修改时间",  // 100
    "挂载点",  // 101
    "将 %s 个项目 · %s 移到回收站？",  // 102
    "移到回收站",  // 103
    "已将 %s 移到回收站 — 空间已释放。",  // 104
    "名称",  // 105
    "名称不是有效的 UTF-8",  // 106
    "下一个",  // 107
    "无访问权限",  // 108
    "无访问权限 – 大小未知",  // 109
    "无匹配项",  // 110
    "前 %s 个项目中无匹配",  // 111
    "没有问题。",  // 112
    "没有实际问题。",  // 113
    "此位置没有可用的回收站",  // 114
    "对从文件打开的扫描不可用：其中的文件可能不在这台计算机上。",  // 115
    "未完全删除：其中挂载了另一个文件系统，已保持原样",  // 116
    "此处没有可显示的内容。",  // 117
    "打开",  // 118
    "在窗口中打开保存在 FILE 中的扫描（未压缩、gzip 或 zstd）。",  // 119
    "在文件管理器中打开当前文件夹",  // 120
    "在文件管理器中打开",  // 121
    "打开扫描",  // 122
    "打开自“%s”",  // 123
    "打开自“%s”，由 %s 写入",  // 124
    "已打开的扫描",  // 125
    "正在打开“%s” …",  // 126
    "其他",  // 127
    "其他应用的私有数据",  // 128
    "否则将包括挂载在所选文件夹下的所有内容。",  // 129
    "压缩失败",  // 130
    "权限被拒绝",  // 131
    "受保护",  // 132
    "受保护的系统位置",  // 133
    "快速选择",  // 134
    "读取错误（无访问权限）",  // 135
    "读取错误（已跳过挂载）",  // 136
    "只读位置",  // 137
    "从删除列表移除",  // 138
    "重新打开上次扫描的文件夹",  // 139
    "重新扫描",  // 140
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 141
    "保存扫描",  // 142
    "扫描",  // 143
    "扫描 FOLDER（默认：当前文件夹），并以 ncdu 和 gdu 的 JSON 导出格式写入 FILE（“-”表示标准输出），不打开窗口。",  // 144
    "在窗口中扫描 FOLDER。",  // 145
    "扫描完成：%s 个文件",  // 146
    "扫描已开始",  // 147
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 148
    "搜索",  // 149
    "设置",  // 150
    "占比",  // 151
    "显示",  // 152
    "全部显示",  // 153
    "显示日志",  // 154
    "显示版本。",  // 155
    "显示此帮助。",  // 156
    "大小",  // 157
    "大小显示的是在磁盘上实际占用的空间。",  // 158
    "小文件",  // 159
    "限制在同一文件系统内",  // 160
    "系统",  // 161
    "系统区域（归 root 所有）",  // 162
    "在此沙盒中看不到系统文件夹。",  // 163
    "无法创建归档文件。",  // 164
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 165
    "文件中的压缩数据已损坏。",  // 166
    "删除列表为空。",  // 167
    "无法读取文件：%s",  // 168
    "文件在其中的扫描结束前就结束了。",  // 169
    "文件为空。",  // 170
    "该文件不是 JSON 导出格式的扫描。",  // 171
    "不支持该文件的格式版本。",  // 172
    "其来源文件夹已不存在",  // 173
    "无法移动该项目",  // 174
    "无法删除该项目",  // 175
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 176
    "原始位置位于另一个文件系统上",  // 177
    "扫描结果尚未包含新的归档文件",  // 178
    "扫描的文件夹本身",  // 179
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 180
    "回收站中同名文件已过多",  // 181
    "回收站中已没有此项目",  // 182
    "主题",  // 183
    "对于大文件夹，这可能需要一些时间。",  // 184
    "这不是普通文件。",  // 185
    "这不是您的回收站文件夹",  // 186
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 187
    "树状",  // 188
    "类型",  // 189
    "输入以搜索",  // 190
    "上一级",  // 191
    "上一级 (Alt+↑)",  // 192
    "视频",  // 193
    "视图：彩色图块或带精确数值的可展开树",  // 194
    "放大",  // 195
    "无法将“%s”导出到“%s”：%s",  // 196
    "较新",  // 197
    "较旧",  // 198
    "秒",  // 199
    "无法将“%s”作为扫描打开。",  // 200
    "无法写入“%s”：%s",  // 201
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 202
    "“%s”受保护，无法移到回收站。",  // 203
    "📦 压缩文件夹 (tar.gz)",  // 204
    "🗑 标记为删除",  // 205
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
