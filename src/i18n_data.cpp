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
    "%s item(s) could not be deleted.",  // 5
    "%s item(s) could not be moved to Trash.",  // 6
    "%s matches",  // 7
    "%s more items",  // 8
    "%s moved to Trash.",  // 9
    "%s problem(s) while scanning or deleting",  // 10
    "%s problem(s) · %s expected, skipped",  // 11
    "%s reclaimable",  // 12
    "%s used · %s free of %s",  // 13
    "&File",  // 14
    "&Help",  // 15
    "&Tools",  // 16
    "&View",  // 17
    "(at byte %s)",  // 18
    "--export needs a file name and at most one folder.",  // 19
    "1 file",  // 20
    "1 match",  // 21
    "A folder on the way to this item is a symbolic link",  // 22
    "A group, not a single item",  // 23
    "A name in the file is empty or holds “/”.",  // 24
    "A number in the file is negative or out of range.",  // 25
    "A value in the file is too long.",  // 26
    "About %s",  // 27
    "Age",  // 28
    "An entry in the file is not laid out as the export format requires.",  // 29
    "Another item now has its original name",  // 30
    "Another user",  // 31
    "Another user's home directory",  // 32
    "Applications",  // 33
    "Archives",  // 34
    "Audio",  // 35
    "Automatic",  // 36
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 37
    "Cancel",  // 38
    "Cancel scan",  // 39
    "Cannot open scan",  // 40
    "Cannot save scan",  // 41
    "Choose",  // 42
    "Choose a folder or volume to see\nwhere your space is being used.",  // 43
    "Choose folder",  // 44
    "Clear",  // 45
    "Close",  // 46
    "Code/Data",  // 47
    "Color: by file type or by age (heat map)",  // 48
    "Compressing “%s” …",  // 49
    "Copy",  // 50
    "Copy path",  // 51
    "Could not write the trash record",  // 52
    "Count hard links only once",  // 53
    "Created",  // 54
    "Dark",  // 55
    "Del Mark for deletion",  // 56
    "Del Remove from delete list",  // 57
    "Delete",  // 58
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 59
    "Delete error",  // 60
    "Delete list",  // 61
    "Delete list – Largest first",  // 62
    "Delete list: %s · %s",  // 63
    "Delete permanently",  // 64
    "Deleted",  // 65
    "Deleted %s permanently — space freed.",  // 66
    "Deletion failed",  // 67
    "Deselect",  // 68
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 69
    "Detected junk – usually safe to remove",  // 70
    "Developed by",  // 71
    "Disclaimer",  // 72
    "Dismiss notice",  // 73
    "Documents",  // 74
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 75
    "E&xit",  // 76
    "Entire system (/)",  // 77
    "Expected, skipped",  // 78
    "File",  // 79
    "Files",  // 80
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 81
    "Folder packed",  // 82
    "Folders",  // 83
    "Frees up: %s",  // 84
    "Hide",  // 85
    "Home Folder",  // 86
    "Images",  // 87
    "In file manager",  // 88
    "Into the largest subfolder",  // 89
    "Into the largest subfolder (Alt+↓)",  // 90
    "Items go to the Trash and can be restored from there.",  // 91
    "Items inside a trash cannot be moved to a trash",  // 92
    "Kelvora",  // 93
    "Language",  // 94
    "Light",  // 95
    "Log",  // 96
    "Log (%s)",  // 97
    "Map",  // 98
    "Mark for deletion",  // 99
    "Marked",  // 100
    "Marking, deleting, packing and the file manager are off.",  // 101
    "Modified",  // 102
    "Mount points",  // 103
    "Move %s item(s) · %s to Trash?",  // 104
    "Move to Trash",  // 105
    "Moved %s to Trash.",  // 106
    "Name",  // 107
    "Name is not valid UTF-8",  // 108
    "Next",  // 109
    "No access",  // 110
    "No access – size unknown",  // 111
    "No matches",  // 112
    "No matches in the first %s items",  // 113
    "No problems.",  // 114
    "No real problems.",  // 115
    "No trash folder is available for this location",  // 116
    "Not available for a scan opened from a file: its files may not be on this computer.",  // 117
    "Not completely removed: another file system is mounted inside and was left as it is",  // 118
    "Nothing to show here.",  // 119
    "Open",  // 120
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",  // 121
    "Open current folder in file manager",  // 122
    "Open in file manager",  // 123
    "Open scan",  // 124
    "Opened from “%s”",  // 125
    "Opened from “%s”, written by %s",  // 126
    "Opened scan",  // 127
    "Opening “%s” …",  // 128
    "Other",  // 129
    "Other apps' private data",  // 130
    "Otherwise everything mounted below the chosen folder is included.",  // 131
    "Packing failed",  // 132
    "Permission denied",  // 133
    "Protected",  // 134
    "Protected system location",  // 135
    "Quick Pick",  // 136
    "Read error (no access)",  // 137
    "Read error (skipped mount)",  // 138
    "Read-only location",  // 139
    "Remove from delete list",  // 140
    "Reopen the last scanned folder",  // 141
    "Rescan",  // 142
    "Run this once in a terminal, then start the app again:",  // 143
    "Save scan",  // 144
    "Scan",  // 145
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",  // 146
    "Scan FOLDER in the window.",  // 147
    "Scan complete: %s files",  // 148
    "Scan started",  // 149
    "Scanning … on %s of %s CPU cores",  // 150
    "Search",  // 151
    "Settings",  // 152
    "Share",  // 153
    "Show",  // 154
    "Show all",  // 155
    "Show log",  // 156
    "Show the version.",  // 157
    "Show this help.",  // 158
    "Size",  // 159
    "Sizes show the space actually occupied on disk.",  // 160
    "Small files",  // 161
    "Stay on one filesystem",  // 162
    "System",  // 163
    "System areas (owned by root)",  // 164
    "System folders are not visible in this sandbox.",  // 165
    "The archive could not be created.",  // 166
    "The archive is placed next to the folder, and that location is write-protected.",  // 167
    "The compressed data in the file is damaged.",  // 168
    "The delete list is empty.",  // 169
    "The file could not be read: %s",  // 170
    "The file ends before the scan in it does.",  // 171
    "The file is empty.",  // 172
    "The file is not a scan in the JSON export format.",  // 173
    "The file's format version is not supported.",  // 174
    "The folder it came from no longer exists",  // 175
    "The item could not be moved",  // 176
    "The item could not be removed",  // 177
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 178
    "The original place is on another file system",  // 179
    "The scan does not know about the new archive yet",  // 180
    "The scanned folder itself",  // 181
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 182
    "The trash already holds too many files of that name",  // 183
    "The trash no longer holds this item",  // 184
    "Theme",  // 185
    "This can take a while for large folders.",  // 186
    "This is not a regular file.",  // 187
    "This is not a trash folder of yours",  // 188
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 189
    "Tree",  // 190
    "Type",  // 191
    "Type to search",  // 192
    "Up one level",  // 193
    "Up one level (Alt+↑)",  // 194
    "Video",  // 195
    "View: colored map or expandable tree with exact figures",  // 196
    "Zoom in",  // 197
    "cannot export “%s” to “%s”: %s",  // 198
    "newer",  // 199
    "older",  // 200
    "s",  // 201
    "“%s” cannot be opened as a scan.",  // 202
    "“%s” could not be deleted: %s",  // 203
    "“%s” could not be moved to Trash: %s",  // 204
    "“%s” could not be written: %s",  // 205
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 206
    "“%s” is protected and cannot be moved to Trash.",  // 207
    "📦 Compress folder (tar.gz)",  // 208
    "🗑 Mark for deletion",  // 209
};

// English is the keys themselves.
const char* const VALUES_en[KEY_COUNT] = {
    "%s files",
    "%s files read",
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
    "Moved %s to Trash.",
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
    "“%s” could not be deleted: %s",
    "“%s” could not be moved to Trash: %s",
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
    "العناصر التي تعذّر حذفها: %s.",  // 5
    "العناصر التي تعذّر نقلها إلى المهملات: %s.",  // 6
    "النتائج المطابقة: %s",  // 7
    "عناصر أخرى: %s",  // 8
    "نُقل %s إلى المهملات.",  // 9
    "المشكلات أثناء الفحص أو الحذف: %s",  // 10
    "المشكلات: %s · متوقعة ومتخطاة: %s",  // 11
    "يمكن تحرير %s",  // 12
    "مستخدَم %s · متاح %s من %s",  // 13
    "&ملف",  // 14
    "&مساعدة",  // 15
    "&أدوات",  // 16
    "&عرض",  // 17
    "(عند البايت %s)",  // 18
    "يحتاج ‎--export‎ إلى اسم ملف ومجلد واحد على الأكثر.",  // 19
    "ملف واحد",  // 20
    "نتيجة واحدة",  // 21
    "أحد المجلدات في مسار هذا العنصر رابط رمزي",  // 22
    "مجموعة وليست عنصرًا واحدًا",  // 23
    "أحد الأسماء في الملف فارغ أو يحتوي على «/».",  // 24
    "أحد الأرقام في الملف سالب أو خارج النطاق.",  // 25
    "إحدى القيم في الملف طويلة جدًا.",  // 26
    "عن %s",  // 27
    "العمر",  // 28
    "أحد الإدخالات في الملف غير مرتّب كما يتطلب تنسيق التصدير.",  // 29
    "هناك عنصر آخر يحمل الآن اسمه الأصلي",  // 30
    "مستخدم آخر",  // 31
    "مجلد المنزل لمستخدم آخر",  // 32
    "التطبيقات",  // 33
    "الأرشيفات",  // 34
    "الصوت",  // 35
    "تلقائي",  // 36
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 37
    "ألغِ",  // 38
    "ألغِ الفحص",  // 39
    "تعذّر فتح الفحص",  // 40
    "تعذّر حفظ الفحص",  // 41
    "اختر",  // 42
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 43
    "اختر مجلدًا",  // 44
    "أفرغ",  // 45
    "أغلق",  // 46
    "شفرة/بيانات",  // 47
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 48
    "يجري ضغط «%s» …",  // 49
    "انسخ",  // 50
    "نسخ المسار",  // 51
    "تعذّرت كتابة سجل المهملات",  // 52
    "احسب الروابط الصلبة مرة واحدة فقط",  // 53
    "أُنشئ",  // 54
    "داكن",  // 55
    "Del علّم للحذف",  // 56
    "Del أزل من قائمة الحذف",  // 57
    "احذف",  // 58
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 59
    "خطأ في الحذف",  // 60
    "قائمة الحذف",  // 61
    "قائمة الحذف – الأكبر أولًا",  // 62
    "قائمة الحذف: %s · %s",  // 63
    "احذف نهائيًا",  // 64
    "حُذف",  // 65
    "حُذف %s نهائيًا — حُرّرت المساحة.",  // 66
    "فشل الحذف",  // 67
    "ألغِ التحديد",  // 68
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 69
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 70
    "من تطوير",  // 71
    "إخلاء المسؤولية",  // 72
    "تجاهل الإشعار",  // 73
    "المستندات",  // 74
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 75
    "&خروج",  // 76
    "النظام بأكمله (/)",  // 77
    "متوقعة، متخطاة",  // 78
    "ملف",  // 79
    "الملفات",  // 80
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 81
    "ضُغط المجلد",  // 82
    "المجلدات",  // 83
    "يحرّر: %s",  // 84
    "أخفِ",  // 85
    "مجلد المنزل",  // 86
    "الصور",  // 87
    "في مدير الملفات",  // 88
    "إلى أكبر مجلد فرعي",  // 89
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 90
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 91
    "لا يمكن نقل العناصر الموجودة داخل المهملات إلى المهملات",  // 92
    "Kelvora",  // 93
    "اللغة",  // 94
    "فاتح",  // 95
    "السجل",  // 96
    "السجل (%s)",  // 97
    "خريطة",  // 98
    "علّم للحذف",  // 99
    "معلَّم",  // 100
    "التحديد والحذف والضغط ومدير الملفات معطّلة.",  // 101
    "عُدّل",  // 102
    "نقاط الوصل",  // 103
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 104
    "انقل إلى المهملات",  // 105
    "نُقل %s إلى المهملات.",  // 106
    "الاسم",  // 107
    "الاسم ليس بترميز UTF-8 صالح",  // 108
    "التالي",  // 109
    "لا صلاحية وصول",  // 110
    "لا صلاحية وصول – الحجم مجهول",  // 111
    "لا نتائج مطابقة",  // 112
    "لا نتائج في أول %s عنصر",  // 113
    "لا مشكلات.",  // 114
    "لا مشكلات حقيقية.",  // 115
    "لا توجد مهملات متاحة لهذا المكان",  // 116
    "غير متاح لفحص مفتوح من ملف: قد لا تكون ملفاته على هذا الحاسوب.",  // 117
    "لم يُحذف بالكامل: يوجد نظام ملفات آخر مركّب بداخله وتُرك كما هو",  // 118
    "لا شيء لعرضه هنا.",  // 119
    "افتح",  // 120
    "افتح في النافذة فحصًا محفوظًا في FILE (عادي أو gzip أو zstd).",  // 121
    "افتح المجلد الحالي في مدير الملفات",  // 122
    "افتح في مدير الملفات",  // 123
    "فتح فحص محفوظ",  // 124
    "مفتوح من «%s»",  // 125
    "مفتوح من «%s»، كتبه %s",  // 126
    "فحص مفتوح من ملف",  // 127
    "جارٍ فتح «%s» …",  // 128
    "أخرى",  // 129
    "البيانات الخاصة بتطبيقات أخرى",  // 130
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 131
    "فشل الضغط",  // 132
    "رُفض الإذن",  // 133
    "محمي",  // 134
    "مكان نظام محمي",  // 135
    "اختيار سريع",  // 136
    "خطأ في القراءة (لا صلاحية وصول)",  // 137
    "خطأ في القراءة (وصل متخطى)",  // 138
    "مكان للقراءة فقط",  // 139
    "أزل من قائمة الحذف",  // 140
    "أعد فتح آخر مجلد مفحوص",  // 141
    "أعد الفحص",  // 142
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 143
    "حفظ الفحص",  // 144
    "الفحص",  // 145
    "افحص FOLDER (افتراضيًا: المجلد الحالي) واكتبه في FILE بتنسيق تصدير JSON الخاص بـ ncdu وgdu (‎-‎ للإخراج القياسي)، دون نافذة.",  // 146
    "افحص FOLDER في النافذة.",  // 147
    "اكتمل الفحص، الملفات: %s",  // 148
    "بدأ الفحص",  // 149
    "يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 150
    "ابحث",  // 151
    "الإعدادات",  // 152
    "الحصة",  // 153
    "أظهر",  // 154
    "أظهر الكل",  // 155
    "أظهر السجل",  // 156
    "اعرض الإصدار.",  // 157
    "اعرض هذه المساعدة.",  // 158
    "الحجم",  // 159
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 160
    "ملفات صغيرة",  // 161
    "ابقَ ضمن نظام ملفات واحد",  // 162
    "النظام",  // 163
    "مناطق النظام (يملكها الجذر)",  // 164
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 165
    "تعذّر إنشاء الأرشيف.",  // 166
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 167
    "البيانات المضغوطة في الملف تالفة.",  // 168
    "قائمة الحذف فارغة.",  // 169
    "تعذّرت قراءة الملف: %s",  // 170
    "ينتهي الملف قبل أن ينتهي الفحص الذي فيه.",  // 171
    "الملف فارغ.",  // 172
    "الملف ليس فحصًا بتنسيق تصدير JSON.",  // 173
    "إصدار تنسيق الملف غير مدعوم.",  // 174
    "المجلد الذي جاء منه لم يعد موجودًا",  // 175
    "تعذّر نقل العنصر",  // 176
    "تعذّر حذف العنصر",  // 177
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 178
    "المكان الأصلي على نظام ملفات آخر",  // 179
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 180
    "المجلد المفحوص نفسه",  // 181
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 182
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 183
    "لم تعد المهملات تحتوي على هذا العنصر",  // 184
    "السمة",  // 185
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 186
    "هذا ليس ملفًا عاديًا.",  // 187
    "هذا ليس مجلد مهملات خاصًا بك",  // 188
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 189
    "شجرة",  // 190
    "النوع",  // 191
    "اكتب للبحث",  // 192
    "مستوى واحد لأعلى",  // 193
    "مستوى واحد لأعلى (Alt+↑)",  // 194
    "الفيديو",  // 195
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 196
    "قرّب",  // 197
    "تعذّر تصدير «%s» إلى «%s»: %s",  // 198
    "أحدث",  // 199
    "أقدم",  // 200
    "ث",  // 201
    "لا يمكن فتح «%s» كفحص.",  // 202
    "تعذّر حذف «%s»: %s",  // 203
    "تعذّر نقل «%s» إلى المهملات: %s",  // 204
    "تعذّرت كتابة «%s»: %s",  // 205
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 206
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 207
    "📦 اضغط المجلد (tar.gz)",  // 208
    "🗑 علّم للحذف",  // 209
};

const char* const VALUES_cs[KEY_COUNT] = {
    "Soubory: %s",  // 0
    "Přečteno souborů: %s",  // 1
    "Prohledané soubory: %s",  // 2
    "Přeskočené složky (bez přístupu): %s",  // 3
    "Přeskočené složky (vzdálené připojení nebo FUSE): %s",  // 4
    "Nepodařilo se smazat položky: %s.",  // 5
    "Do koše se nepodařilo přesunout položky: %s.",  // 6
    "Výsledky: %s",  // 7
    "Další položky: %s",  // 8
    "Přesunuto do koše: %s.",  // 9
    "Problémy při prohledávání nebo mazání: %s",  // 10
    "Problémy: %s · očekávané, přeskočené: %s",  // 11
    "Lze uvolnit: %s",  // 12
    "Využito %s · volno %s z %s",  // 13
    "&Soubor",  // 14
    "Nápo&věda",  // 15
    "&Nástroje",  // 16
    "&Zobrazit",  // 17
    "(na bajtu %s)",  // 18
    "--export potřebuje název souboru a nejvýše jednu složku.",  // 19
    "1 soubor",  // 20
    "1 výsledek",  // 21
    "Jedna ze složek na cestě k této položce je symbolický odkaz",  // 22
    "Skupina, ne jedna položka",  // 23
    "Název v souboru je prázdný nebo obsahuje „/“.",  // 24
    "Číslo v souboru je záporné nebo mimo rozsah.",  // 25
    "Hodnota v souboru je příliš dlouhá.",  // 26
    "O aplikaci %s",  // 27
    "Stáří",  // 28
    "Položka v souboru není uspořádána tak, jak formát exportu vyžaduje.",  // 29
    "Původní název nyní nese jiná položka",  // 30
    "Jiný uživatel",  // 31
    "Domovská složka jiného uživatele",  // 32
    "Aplikace",  // 33
    "Archivy",  // 34
    "Zvuk",  // 35
    "Automaticky",  // 36
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 37
    "Zrušit",  // 38
    "Zrušit prohledávání",  // 39
    "Prohledávání nelze otevřít",  // 40
    "Prohledávání nelze uložit",  // 41
    "Vybrat",  // 42
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 43
    "Vybrat složku",  // 44
    "Vyprázdnit",  // 45
    "Zavřít",  // 46
    "Kód/data",  // 47
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 48
    "Komprimuje se „%s“…",  // 49
    "Kopírovat",  // 50
    "Kopírovat cestu",  // 51
    "Nepodařilo se zapsat záznam koše",  // 52
    "Počítat pevné odkazy jen jednou",  // 53
    "Vytvořeno",  // 54
    "Tmavý",  // 55
    "Del Označit ke smazání",  // 56
    "Del Odebrat ze seznamu ke smazání",  // 57
    "Smazat",  // 58
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 59
    "Chyba při mazání",  // 60
    "Seznam ke smazání",  // 61
    "Seznam ke smazání – největší první",  // 62
    "Seznam ke smazání: %s · %s",  // 63
    "Trvale smazat",  // 64
    "Smazáno",  // 65
    "Trvale smazáno %s — místo uvolněno.",  // 66
    "Mazání selhalo",  // 67
    "Zrušit výběr",  // 68
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 69
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 70
    "Vyvinul",  // 71
    "Upozornění",  // 72
    "Zavřít oznámení",  // 73
    "Dokumenty",  // 74
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 75
    "&Ukončit",  // 76
    "Celý systém (/)",  // 77
    "Očekávané, přeskočené",  // 78
    "Soubor",  // 79
    "Soubory",  // 80
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 81
    "Složka zkomprimována",  // 82
    "Složky",  // 83
    "Uvolní: %s",  // 84
    "Skrýt",  // 85
    "Domovská složka",  // 86
    "Obrázky",  // 87
    "Ve správci souborů",  // 88
    "Do největší podsložky",  // 89
    "Do největší podsložky (Alt+↓)",  // 90
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 91
    "Položky uvnitř koše nelze přesunout do koše",  // 92
    "Kelvora",  // 93
    "Jazyk",  // 94
    "Světlý",  // 95
    "Protokol",  // 96
    "Protokol (%s)",  // 97
    "Mapa",  // 98
    "Označit ke smazání",  // 99
    "Označeno",  // 100
    "Označování, mazání, komprimace a správce souborů jsou vypnuté.",  // 101
    "Změněno",  // 102
    "Přípojné body",  // 103
    "Přesunout do koše položky: %s · %s?",  // 104
    "Přesunout do koše",  // 105
    "Do koše přesunuto %s.",  // 106
    "Název",  // 107
    "Název není platné UTF-8",  // 108
    "Další",  // 109
    "Bez přístupu",  // 110
    "Bez přístupu – velikost neznámá",  // 111
    "Žádné výsledky",  // 112
    "Žádná shoda mezi prvními %s položkami",  // 113
    "Žádné problémy.",  // 114
    "Žádné skutečné problémy.",  // 115
    "Pro toto umístění není k dispozici žádný koš",  // 116
    "Není k dispozici u prohledávání otevřeného ze souboru: jeho soubory na tomto počítači být nemusí.",  // 117
    "Neodstraněno úplně: uvnitř je připojen jiný souborový systém, který zůstal beze změny",  // 118
    "Není tu nic k zobrazení.",  // 119
    "Otevřít",  // 120
    "Otevře v okně prohledávání uložené ve FILE (prosté, gzip nebo zstd).",  // 121
    "Otevřít aktuální složku ve správci souborů",  // 122
    "Otevřít ve správci souborů",  // 123
    "Otevřít prohledávání",  // 124
    "Otevřeno z „%s“",  // 125
    "Otevřeno z „%s“, zapsal %s",  // 126
    "Otevřené prohledávání",  // 127
    "Otevírá se „%s“ …",  // 128
    "Ostatní",  // 129
    "Soukromá data jiných aplikací",  // 130
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 131
    "Komprimace selhala",  // 132
    "Přístup odepřen",  // 133
    "Chráněno",  // 134
    "Chráněné systémové umístění",  // 135
    "Rychlý výběr",  // 136
    "Chyba čtení (bez přístupu)",  // 137
    "Chyba čtení (přeskočené připojení)",  // 138
    "Umístění jen pro čtení",  // 139
    "Odebrat ze seznamu ke smazání",  // 140
    "Znovu otevřít naposledy prohledanou složku",  // 141
    "Znovu prohledat",  // 142
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 143
    "Uložit prohledávání",  // 144
    "Prohledávání",  // 145
    "Prohledá FOLDER (výchozí: aktuální složka) a zapíše jej do FILE ve formátu exportu JSON programů ncdu a gdu („-“ pro standardní výstup), bez okna.",  // 146
    "Prohledá FOLDER v okně.",  // 147
    "Prohledávání dokončeno, souborů: %s",  // 148
    "Prohledávání zahájeno",  // 149
    "Prohledávání… na %s z %s jader procesoru",  // 150
    "Hledat",  // 151
    "Nastavení",  // 152
    "Podíl",  // 153
    "Zobrazit",  // 154
    "Zobrazit vše",  // 155
    "Zobrazit protokol",  // 156
    "Zobrazí verzi.",  // 157
    "Zobrazí tuto nápovědu.",  // 158
    "Velikost",  // 159
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 160
    "Malé soubory",  // 161
    "Zůstat na jednom souborovém systému",  // 162
    "Systém",  // 163
    "Systémové oblasti (vlastní root)",  // 164
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 165
    "Archiv se nepodařilo vytvořit.",  // 166
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 167
    "Komprimovaná data v souboru jsou poškozená.",  // 168
    "Seznam ke smazání je prázdný.",  // 169
    "Soubor nelze přečíst: %s",  // 170
    "Soubor končí dřív než prohledávání v něm.",  // 171
    "Soubor je prázdný.",  // 172
    "Soubor není prohledávání ve formátu exportu JSON.",  // 173
    "Verze formátu souboru není podporována.",  // 174
    "Složka, ze které pochází, už neexistuje",  // 175
    "Položku se nepodařilo přesunout",  // 176
    "Položku nebylo možné odstranit",  // 177
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 178
    "Původní umístění je na jiném souborovém systému",  // 179
    "Prohledávání o novém archivu zatím neví",  // 180
    "Samotná prohledávaná složka",  // 181
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 182
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 183
    "Koš už tuto položku neobsahuje",  // 184
    "Motiv",  // 185
    "U velkých složek to může chvíli trvat.",  // 186
    "Toto není běžný soubor.",  // 187
    "Toto není vaše složka koše",  // 188
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 189
    "Strom",  // 190
    "Typ",  // 191
    "Pište pro hledání",  // 192
    "O úroveň výš",  // 193
    "O úroveň výš (Alt+↑)",  // 194
    "Video",  // 195
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 196
    "Přiblížit",  // 197
    "„%s“ nelze exportovat do „%s“: %s",  // 198
    "novější",  // 199
    "starší",  // 200
    "s",  // 201
    "„%s“ nelze otevřít jako prohledávání.",  // 202
    "Položku „%s“ se nepodařilo smazat: %s",  // 203
    "Položku „%s“ se nepodařilo přesunout do koše: %s",  // 204
    "„%s“ nelze zapsat: %s",  // 205
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 206
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 207
    "📦 Komprimovat složku (tar.gz)",  // 208
    "🗑 Označit ke smazání",  // 209
};

const char* const VALUES_da[KEY_COUNT] = {
    "%s filer",  // 0
    "%s filer læst",  // 1
    "%s filer skannet",  // 2
    "%s mapper sprunget over (ingen adgang)",  // 3
    "%s mapper sprunget over (netværks- eller FUSE-montering)",  // 4
    "%s element(er) kunne ikke slettes.",  // 5
    "%s element(er) kunne ikke flyttes til papirkurven.",  // 6
    "%s resultater",  // 7
    "%s elementer mere",  // 8
    "%s flyttet til papirkurven.",  // 9
    "%s problem(er) under skanning eller sletning",  // 10
    "%s problem(er) · %s forventede, sprunget over",  // 11
    "%s kan frigøres",  // 12
    "%s brugt · %s ledig af %s",  // 13
    "&Fil",  // 14
    "&Hjælp",  // 15
    "Værk&tøjer",  // 16
    "&Vis",  // 17
    "(ved byte %s)",  // 18
    "--export kræver et filnavn og højst én mappe.",  // 19
    "1 fil",  // 20
    "1 resultat",  // 21
    "En mappe på vejen til dette element er et symbolsk link",  // 22
    "En gruppe, ikke ét element",  // 23
    "Et navn i filen er tomt eller indeholder “/”.",  // 24
    "Et tal i filen er negativt eller uden for området.",  // 25
    "En værdi i filen er for lang.",  // 26
    "Om %s",  // 27
    "Alder",  // 28
    "En post i filen er ikke opbygget, som eksportformatet kræver.",  // 29
    "Et andet element har nu dets oprindelige navn",  // 30
    "Anden bruger",  // 31
    "En anden brugers hjemmemappe",  // 32
    "Programmer",  // 33
    "Arkiver",  // 34
    "Lyd",  // 35
    "Automatisk",  // 36
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 37
    "Annuller",  // 38
    "Annuller skanning",  // 39
    "Skanningen kan ikke åbnes",  // 40
    "Skanningen kan ikke gemmes",  // 41
    "Vælg",  // 42
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 43
    "Vælg mappe",  // 44
    "Ryd",  // 45
    "Luk",  // 46
    "Kode/data",  // 47
    "Farve: efter filtype eller efter alder (varmekort)",  // 48
    "Komprimerer “%s” …",  // 49
    "Kopiér",  // 50
    "Kopiér sti",  // 51
    "Kunne ikke skrive papirkurvsoplysningerne",  // 52
    "Tæl hårde links kun én gang",  // 53
    "Oprettet",  // 54
    "Mørk",  // 55
    "Del Markér til sletning",  // 56
    "Del Fjern fra slettelisten",  // 57
    "Slet",  // 58
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 59
    "Fejl ved sletning",  // 60
    "Sletteliste",  // 61
    "Sletteliste – største først",  // 62
    "Sletteliste: %s · %s",  // 63
    "Slet permanent",  // 64
    "Slettet",  // 65
    "Slettede %s permanent — plads frigjort.",  // 66
    "Sletning mislykkedes",  // 67
    "Fravælg",  // 68
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 69
    "Fundet skrald – normalt sikkert at fjerne",  // 70
    "Udviklet af",  // 71
    "Ansvarsfraskrivelse",  // 72
    "Luk meddelelse",  // 73
    "Dokumenter",  // 74
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 75
    "&Afslut",  // 76
    "Hele systemet (/)",  // 77
    "Forventede, sprunget over",  // 78
    "Fil",  // 79
    "Filer",  // 80
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 81
    "Mappe komprimeret",  // 82
    "Mapper",  // 83
    "Frigør: %s",  // 84
    "Skjul",  // 85
    "Hjemmemappe",  // 86
    "Billeder",  // 87
    "I filhåndtering",  // 88
    "Ind i den største undermappe",  // 89
    "Ind i den største undermappe (Alt+↓)",  // 90
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 91
    "Elementer i en papirkurv kan ikke flyttes til en papirkurv",  // 92
    "Kelvora",  // 93
    "Sprog",  // 94
    "Lys",  // 95
    "Logbog",  // 96
    "Logbog (%s)",  // 97
    "Kort",  // 98
    "Markér til sletning",  // 99
    "Markeret",  // 100
    "Markering, sletning, komprimering og filhåndtering er slået fra.",  // 101
    "Ændret",  // 102
    "Monteringspunkter",  // 103
    "Flyt %s element(er) · %s til papirkurven?",  // 104
    "Flyt til papirkurven",  // 105
    "Flyttede %s til papirkurven.",  // 106
    "Navn",  // 107
    "Navnet er ikke gyldig UTF-8",  // 108
    "Næste",  // 109
    "Ingen adgang",  // 110
    "Ingen adgang – størrelse ukendt",  // 111
    "Ingen resultater",  // 112
    "Ingen resultater blandt de første %s elementer",  // 113
    "Ingen problemer.",  // 114
    "Ingen egentlige problemer.",  // 115
    "Der findes ingen papirkurv til denne placering",  // 116
    "Ikke tilgængelig for en skanning åbnet fra en fil: dens filer er måske ikke på denne computer.",  // 117
    "Ikke helt fjernet: et andet filsystem er monteret indeni og blev ladt urørt",  // 118
    "Her er intet at vise.",  // 119
    "Åbn",  // 120
    "Åbner en skanning gemt i FILE (ukomprimeret, gzip eller zstd) i vinduet.",  // 121
    "Åbn den aktuelle mappe i filhåndtering",  // 122
    "Åbn i filhåndtering",  // 123
    "Åbn skanning",  // 124
    "Åbnet fra “%s”",  // 125
    "Åbnet fra “%s”, skrevet af %s",  // 126
    "Åbnet skanning",  // 127
    "Åbner “%s” …",  // 128
    "Andet",  // 129
    "Andre programmers private data",  // 130
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 131
    "Komprimering mislykkedes",  // 132
    "Adgang nægtet",  // 133
    "Beskyttet",  // 134
    "Beskyttet systemplacering",  // 135
    "Hurtigvalg",  // 136
    "Læsefejl (ingen adgang)",  // 137
    "Læsefejl (montering sprunget over)",  // 138
    "Skrivebeskyttet placering",  // 139
    "Fjern fra slettelisten",  // 140
    "Genåbn den sidst skannede mappe",  // 141
    "Skan igen",  // 142
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 143
    "Gem skanning",  // 144
    "Skanning",  // 145
    "Skanner FOLDER (standard: den aktuelle mappe) og skriver den til FILE i ncdu og gdus JSON-eksportformat (“-” for standardoutput), uden vindue.",  // 146
    "Skanner FOLDER i vinduet.",  // 147
    "Skanning færdig: %s filer",  // 148
    "Skanning startet",  // 149
    "Skanner … på %s af %s CPU-kerner",  // 150
    "Søg",  // 151
    "Indstillinger",  // 152
    "Andel",  // 153
    "Vis",  // 154
    "Vis alle",  // 155
    "Vis logbog",  // 156
    "Viser versionen.",  // 157
    "Viser denne hjælp.",  // 158
    "Størrelse",  // 159
    "Størrelser viser den plads, der faktisk optages på disken.",  // 160
    "Små filer",  // 161
    "Bliv på ét filsystem",  // 162
    "System",  // 163
    "Systemområder (ejet af root)",  // 164
    "Systemmapper er ikke synlige i denne sandkasse.",  // 165
    "Arkivet kunne ikke oprettes.",  // 166
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 167
    "De komprimerede data i filen er beskadigede.",  // 168
    "Slettelisten er tom.",  // 169
    "Filen kunne ikke læses: %s",  // 170
    "Filen slutter, før skanningen i den gør.",  // 171
    "Filen er tom.",  // 172
    "Filen er ikke en skanning i JSON-eksportformatet.",  // 173
    "Filens formatversion understøttes ikke.",  // 174
    "Mappen, det kom fra, findes ikke længere",  // 175
    "Elementet kunne ikke flyttes",  // 176
    "Elementet kunne ikke fjernes",  // 177
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 178
    "Den oprindelige placering ligger på et andet filsystem",  // 179
    "Skanningen kender endnu ikke det nye arkiv",  // 180
    "Selve den skannede mappe",  // 181
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 182
    "Papirkurven indeholder allerede for mange filer med det navn",  // 183
    "Papirkurven indeholder ikke længere dette element",  // 184
    "Tema",  // 185
    "Det kan tage et stykke tid for store mapper.",  // 186
    "Dette er ikke en almindelig fil.",  // 187
    "Dette er ikke en af dine papirkurvsmapper",  // 188
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 189
    "Træ",  // 190
    "Type",  // 191
    "Skriv for at søge",  // 192
    "Et niveau op",  // 193
    "Et niveau op (Alt+↑)",  // 194
    "Video",  // 195
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 196
    "Zoom ind",  // 197
    "kan ikke eksportere “%s” til “%s”: %s",  // 198
    "nyere",  // 199
    "ældre",  // 200
    "s",  // 201
    "“%s” kan ikke åbnes som en skanning.",  // 202
    "“%s” kunne ikke slettes: %s",  // 203
    "“%s” kunne ikke flyttes til papirkurven: %s",  // 204
    "“%s” kunne ikke skrives: %s",  // 205
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 206
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 207
    "📦 Komprimér mappe (tar.gz)",  // 208
    "🗑 Markér til sletning",  // 209
};

const char* const VALUES_de[KEY_COUNT] = {
    "%s Dateien",  // 0
    "%s Dateien gelesen",  // 1
    "%s Dateien gescannt",  // 2
    "%s Ordner übersprungen (kein Zugriff)",  // 3
    "%s Ordner übersprungen (Netzwerk- oder FUSE-Einhängepunkt)",  // 4
    "%s Element(e) konnten nicht gelöscht werden.",  // 5
    "%s Element(e) konnten nicht in den Papierkorb verschoben werden.",  // 6
    "%s Treffer",  // 7
    "%s weitere Elemente",  // 8
    "%s in den Papierkorb verschoben.",  // 9
    "%s Problem(e) beim Scannen oder Löschen",  // 10
    "%s Problem(e) · %s erwartet, übersprungen",  // 11
    "%s freigebbar",  // 12
    "%s belegt · %s frei von %s",  // 13
    "&Datei",  // 14
    "&Hilfe",  // 15
    "&Werkzeuge",  // 16
    "&Ansicht",  // 17
    "(bei Byte %s)",  // 18
    "--export braucht einen Dateinamen und höchstens einen Ordner.",  // 19
    "1 Datei",  // 20
    "1 Treffer",  // 21
    "Ein Ordner auf dem Weg zu diesem Objekt ist eine symbolische Verknüpfung",  // 22
    "Eine Gruppe, kein einzelnes Element",  // 23
    "Ein Name in der Datei ist leer oder enthält „/“.",  // 24
    "Eine Zahl in der Datei ist negativ oder außerhalb des Bereichs.",  // 25
    "Ein Wert in der Datei ist zu lang.",  // 26
    "Über %s",  // 27
    "Alter",  // 28
    "Ein Eintrag in der Datei ist nicht so aufgebaut, wie das Exportformat es verlangt.",  // 29
    "Ein anderes Objekt trägt jetzt seinen ursprünglichen Namen",  // 30
    "Anderer Benutzer",  // 31
    "Persönlicher Ordner eines anderen Benutzers",  // 32
    "Anwendungen",  // 33
    "Archive",  // 34
    "Audio",  // 35
    "Automatisch",  // 36
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 37
    "Abbrechen",  // 38
    "Scan abbrechen",  // 39
    "Scan kann nicht geöffnet werden",  // 40
    "Scan kann nicht gespeichert werden",  // 41
    "Auswählen",  // 42
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 43
    "Ordner wählen",  // 44
    "Leeren",  // 45
    "Schließen",  // 46
    "Code/Daten",  // 47
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 48
    "„%s“ wird komprimiert …",  // 49
    "Kopieren",  // 50
    "Pfad kopieren",  // 51
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 52
    "Harte Links nur einmal zählen",  // 53
    "Erstellt",  // 54
    "Dunkel",  // 55
    "Entf Zum Löschen vormerken",  // 56
    "Entf Aus der Löschliste entfernen",  // 57
    "Löschen",  // 58
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 59
    "Fehler beim Löschen",  // 60
    "Löschliste",  // 61
    "Löschliste – größte zuerst",  // 62
    "Löschliste: %s · %s",  // 63
    "Endgültig löschen",  // 64
    "Gelöscht",  // 65
    "%s endgültig gelöscht – Speicherplatz freigegeben.",  // 66
    "Löschen fehlgeschlagen",  // 67
    "Auswahl aufheben",  // 68
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 69
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 70
    "Entwickelt von",  // 71
    "Haftungsausschluss",  // 72
    "Hinweis schließen",  // 73
    "Dokumente",  // 74
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 75
    "&Beenden",  // 76
    "Gesamtes System (/)",  // 77
    "Erwartet, übersprungen",  // 78
    "Datei",  // 79
    "Dateien",  // 80
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 81
    "Ordner komprimiert",  // 82
    "Ordner",  // 83
    "Gibt frei: %s",  // 84
    "Ausblenden",  // 85
    "Persönlicher Ordner",  // 86
    "Bilder",  // 87
    "Im Dateimanager",  // 88
    "In den größten Unterordner",  // 89
    "In den größten Unterordner (Alt+↓)",  // 90
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 91
    "Objekte in einem Papierkorb können nicht in einen Papierkorb verschoben werden",  // 92
    "Kelvora",  // 93
    "Sprache",  // 94
    "Hell",  // 95
    "Protokoll",  // 96
    "Protokoll (%s)",  // 97
    "Karte",  // 98
    "Zum Löschen vormerken",  // 99
    "Vorgemerkt",  // 100
    "Markieren, Löschen, Komprimieren und der Dateimanager sind aus.",  // 101
    "Geändert",  // 102
    "Einhängepunkte",  // 103
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 104
    "In den Papierkorb verschieben",  // 105
    "%s in den Papierkorb verschoben.",  // 106
    "Name",  // 107
    "Name ist kein gültiges UTF-8",  // 108
    "Nächster",  // 109
    "Kein Zugriff",  // 110
    "Kein Zugriff – Größe unbekannt",  // 111
    "Keine Treffer",  // 112
    "Keine Treffer in den ersten %s Elementen",  // 113
    "Keine Probleme.",  // 114
    "Keine echten Probleme.",  // 115
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 116
    "Nicht verfügbar für einen aus einer Datei geöffneten Scan: Seine Dateien sind vielleicht nicht auf diesem Computer.",  // 117
    "Nicht vollständig entfernt: Darin ist ein anderes Dateisystem eingehängt, das unverändert blieb",  // 118
    "Hier gibt es nichts anzuzeigen.",  // 119
    "Öffnen",  // 120
    "Öffnet einen in FILE gespeicherten Scan (unkomprimiert, gzip oder zstd) im Fenster.",  // 121
    "Aktuellen Ordner im Dateimanager öffnen",  // 122
    "Im Dateimanager öffnen",  // 123
    "Scan öffnen",  // 124
    "Geöffnet aus „%s“",  // 125
    "Geöffnet aus „%s“, geschrieben von %s",  // 126
    "Geöffneter Scan",  // 127
    "„%s“ wird geöffnet …",  // 128
    "Sonstiges",  // 129
    "Private Daten anderer Apps",  // 130
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 131
    "Komprimieren fehlgeschlagen",  // 132
    "Zugriff verweigert",  // 133
    "Geschützt",  // 134
    "Geschützter Systemort",  // 135
    "Schnellauswahl",  // 136
    "Lesefehler (kein Zugriff)",  // 137
    "Lesefehler (Einhängepunkt übersprungen)",  // 138
    "Schreibgeschützter Ort",  // 139
    "Aus der Löschliste entfernen",  // 140
    "Zuletzt gescannten Ordner erneut öffnen",  // 141
    "Neu scannen",  // 142
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 143
    "Scan speichern",  // 144
    "Scannen",  // 145
    "Scannt FOLDER (Standard: der aktuelle Ordner) und schreibt ihn im JSON-Exportformat von ncdu und gdu in FILE („-“ für die Standardausgabe), ohne Fenster.",  // 146
    "Scannt FOLDER im Fenster.",  // 147
    "Scan abgeschlossen: %s Dateien",  // 148
    "Scan gestartet",  // 149
    "Scannen … auf %s von %s CPU-Kernen",  // 150
    "Suche",  // 151
    "Einstellungen",  // 152
    "Anteil",  // 153
    "Anzeigen",  // 154
    "Alle anzeigen",  // 155
    "Protokoll anzeigen",  // 156
    "Zeigt die Version.",  // 157
    "Zeigt diese Hilfe.",  // 158
    "Größe",  // 159
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 160
    "Kleine Dateien",  // 161
    "Im selben Dateisystem bleiben",  // 162
    "System",  // 163
    "Systembereiche (gehören root)",  // 164
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 165
    "Das Archiv konnte nicht erstellt werden.",  // 166
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 167
    "Die komprimierten Daten in der Datei sind beschädigt.",  // 168
    "Die Löschliste ist leer.",  // 169
    "Die Datei konnte nicht gelesen werden: %s",  // 170
    "Die Datei endet vor dem Scan darin.",  // 171
    "Die Datei ist leer.",  // 172
    "Die Datei ist kein Scan im JSON-Exportformat.",  // 173
    "Die Formatversion der Datei wird nicht unterstützt.",  // 174
    "Der Ordner, aus dem es stammt, existiert nicht mehr",  // 175
    "Das Element konnte nicht verschoben werden",  // 176
    "Das Objekt konnte nicht entfernt werden",  // 177
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 178
    "Der ursprüngliche Ort liegt auf einem anderen Dateisystem",  // 179
    "Der Scan kennt das neue Archiv noch nicht",  // 180
    "Der gescannte Ordner selbst",  // 181
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 182
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 183
    "Der Papierkorb enthält dieses Objekt nicht mehr",  // 184
    "Design",  // 185
    "Bei großen Ordnern kann das eine Weile dauern.",  // 186
    "Das ist keine gewöhnliche Datei.",  // 187
    "Dies ist kein Papierkorb-Ordner von Ihnen",  // 188
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 189
    "Baum",  // 190
    "Typ",  // 191
    "Tippen zum Suchen",  // 192
    "Eine Ebene nach oben",  // 193
    "Eine Ebene nach oben (Alt+↑)",  // 194
    "Video",  // 195
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 196
    "Hineinzoomen",  // 197
    "„%s“ kann nicht nach „%s“ exportiert werden: %s",  // 198
    "neuer",  // 199
    "älter",  // 200
    "s",  // 201
    "„%s“ kann nicht als Scan geöffnet werden.",  // 202
    "„%s“ konnte nicht gelöscht werden: %s",  // 203
    "„%s“ konnte nicht in den Papierkorb verschoben werden: %s",  // 204
    "„%s“ konnte nicht geschrieben werden: %s",  // 205
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 206
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 207
    "📦 Ordner komprimieren (tar.gz)",  // 208
    "🗑 Zum Löschen vormerken",  // 209
};

const char* const VALUES_el[KEY_COUNT] = {
    "%s αρχεία",  // 0
    "%s αρχεία διαβάστηκαν",  // 1
    "%s αρχεία σαρώθηκαν",  // 2
    "%s φάκελοι παραλείφθηκαν (χωρίς πρόσβαση)",  // 3
    "%s φάκελοι παραλείφθηκαν (απομακρυσμένη προσάρτηση ή FUSE)",  // 4
    "%s στοιχείο(α) δεν διαγράφηκαν.",  // 5
    "%s στοιχείο(α) δεν μετακινήθηκαν στα απορρίμματα.",  // 6
    "%s αποτελέσματα",  // 7
    "%s ακόμη στοιχεία",  // 8
    "%s μετακινήθηκε στα απορρίμματα.",  // 9
    "%s πρόβλημα(τα) κατά τη σάρωση ή τη διαγραφή",  // 10
    "%s πρόβλημα(τα) · %s αναμενόμενα, παραλείφθηκαν",  // 11
    "%s ανακτήσιμα",  // 12
    "%s σε χρήση · %s ελεύθερα από %s",  // 13
    "&Αρχείο",  // 14
    "&Βοήθεια",  // 15
    "&Εργαλεία",  // 16
    "&Προβολή",  // 17
    "(στο byte %s)",  // 18
    "Το --export χρειάζεται ένα όνομα αρχείου και το πολύ έναν φάκελο.",  // 19
    "1 αρχείο",  // 20
    "1 αποτέλεσμα",  // 21
    "Ένας φάκελος στη διαδρομή προς αυτό το στοιχείο είναι συμβολικός σύνδεσμος",  // 22
    "Ομάδα, όχι μεμονωμένο στοιχείο",  // 23
    "Ένα όνομα του αρχείου είναι κενό ή περιέχει «/».",  // 24
    "Ένας αριθμός του αρχείου είναι αρνητικός ή εκτός ορίων.",  // 25
    "Μια τιμή του αρχείου είναι πολύ μεγάλη.",  // 26
    "Σχετικά με το %s",  // 27
    "Ηλικία",  // 28
    "Μια εγγραφή του αρχείου δεν έχει τη δομή που απαιτεί η μορφή εξαγωγής.",  // 29
    "Ένα άλλο στοιχείο έχει τώρα το αρχικό του όνομα",  // 30
    "Άλλος χρήστης",  // 31
    "Προσωπικός φάκελος άλλου χρήστη",  // 32
    "Εφαρμογές",  // 33
    "Συμπιεσμένα αρχεία",  // 34
    "Ήχος",  // 35
    "Αυτόματο",  // 36
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 37
    "Ακύρωση",  // 38
    "Διακοπή",  // 39
    "Δεν είναι δυνατό το άνοιγμα της σάρωσης",  // 40
    "Δεν είναι δυνατή η αποθήκευση της σάρωσης",  // 41
    "Επιλογή",  // 42
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 43
    "Επιλογή φακέλου",  // 44
    "Εκκαθάριση",  // 45
    "Κλείσιμο",  // 46
    "Κώδικας/Δεδομένα",  // 47
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 48
    "Συμπίεση «%s»…",  // 49
    "Αντιγραφή",  // 50
    "Αντιγραφή διαδρομής",  // 51
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 52
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 53
    "Δημιουργία",  // 54
    "Σκοτεινό",  // 55
    "Del Σήμανση για διαγραφή",  // 56
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 57
    "Διαγραφή",  // 58
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 59
    "Σφάλμα διαγραφής",  // 60
    "Λίστα διαγραφής",  // 61
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 62
    "Λίστα διαγραφής: %s · %s",  // 63
    "Οριστική διαγραφή",  // 64
    "Διαγράφηκε",  // 65
    "Διαγράφηκαν οριστικά %s — ο χώρος ελευθερώθηκε.",  // 66
    "Η διαγραφή απέτυχε",  // 67
    "Αποεπιλογή",  // 68
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 69
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 70
    "Ανάπτυξη από",  // 71
    "Αποποίηση ευθυνών",  // 72
    "Απόρριψη ειδοποίησης",  // 73
    "Έγγραφα",  // 74
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 75
    "Έ&ξοδος",  // 76
    "Ολόκληρο το σύστημα (/)",  // 77
    "Αναμενόμενα, παραλείφθηκαν",  // 78
    "Αρχείο",  // 79
    "Αρχεία",  // 80
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 81
    "Ο φάκελος συμπιέστηκε",  // 82
    "Φάκελοι",  // 83
    "Ελευθερώνει: %s",  // 84
    "Απόκρυψη",  // 85
    "Προσωπικός φάκελος",  // 86
    "Εικόνες",  // 87
    "Άνοιγμα φακέλου",  // 88
    "Στον μεγαλύτερο υποφάκελο",  // 89
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 90
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 91
    "Τα στοιχεία μέσα στα απορρίμματα δεν μπορούν να μετακινηθούν στα απορρίμματα",  // 92
    "Kelvora",  // 93
    "Γλώσσα",  // 94
    "Φωτεινό",  // 95
    "Καταγραφή",  // 96
    "Καταγραφή (%s)",  // 97
    "Χάρτης",  // 98
    "Σήμανση για διαγραφή",  // 99
    "Σημειωμένο",  // 100
    "Η επισήμανση, η διαγραφή, η συμπίεση και η διαχείριση αρχείων είναι ανενεργές.",  // 101
    "Τροποποίηση",  // 102
    "Σημεία προσάρτησης",  // 103
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 104
    "Μετακίνηση στα απορρίμματα",  // 105
    "Μετακινήθηκαν %s στα απορρίμματα.",  // 106
    "Όνομα",  // 107
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 108
    "Επόμενο",  // 109
    "Χωρίς πρόσβαση",  // 110
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 111
    "Κανένα αποτέλεσμα",  // 112
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 113
    "Κανένα πρόβλημα.",  // 114
    "Κανένα πραγματικό πρόβλημα.",  // 115
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 116
    "Δεν είναι διαθέσιμο για σάρωση που άνοιξε από αρχείο: τα αρχεία της ίσως δεν βρίσκονται σε αυτόν τον υπολογιστή.",  // 117
    "Δεν αφαιρέθηκε πλήρως: μέσα είναι προσαρτημένο άλλο σύστημα αρχείων, που έμεινε ως είχε",  // 118
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 119
    "Άνοιγμα",  // 120
    "Ανοίγει στο παράθυρο μια σάρωση αποθηκευμένη στο FILE (απλό, gzip ή zstd).",  // 121
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 122
    "Άνοιγμα στη διαχείριση αρχείων",  // 123
    "Άνοιγμα σάρωσης",  // 124
    "Άνοιξε από το «%s»",  // 125
    "Άνοιξε από το «%s», γράφτηκε από %s",  // 126
    "Ανοιγμένη σάρωση",  // 127
    "Άνοιγμα του «%s» …",  // 128
    "Άλλα",  // 129
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 130
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 131
    "Η συμπίεση απέτυχε",  // 132
    "Δεν επιτρέπεται η πρόσβαση",  // 133
    "Προστατευμένο",  // 134
    "Προστατευμένη θέση συστήματος",  // 135
    "Γρήγορη επιλογή",  // 136
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 137
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 138
    "Θέση μόνο για ανάγνωση",  // 139
    "Αφαίρεση από τη λίστα διαγραφής",  // 140
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 141
    "Επανασάρωση",  // 142
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 143
    "Αποθήκευση σάρωσης",  // 144
    "Σάρωση",  // 145
    "Σαρώνει τον φάκελο FOLDER (προεπιλογή: ο τρέχων φάκελος) και τον γράφει στο FILE σε μορφή εξαγωγής JSON των ncdu και gdu («-» για την τυπική έξοδο), χωρίς παράθυρο.",  // 146
    "Σαρώνει τον φάκελο FOLDER στο παράθυρο.",  // 147
    "Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 148
    "Η σάρωση ξεκίνησε",  // 149
    "Σάρωση… σε %s από %s πυρήνες CPU",  // 150
    "Αναζήτηση",  // 151
    "Ρυθμίσεις",  // 152
    "Μερίδιο",  // 153
    "Εμφάνιση",  // 154
    "Εμφάνιση όλων",  // 155
    "Εμφάνιση καταγραφής",  // 156
    "Εμφανίζει την έκδοση.",  // 157
    "Εμφανίζει αυτή τη βοήθεια.",  // 158
    "Μέγεθος",  // 159
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 160
    "Μικρά αρχεία",  // 161
    "Παραμονή σε ένα σύστημα αρχείων",  // 162
    "Σύστημα",  // 163
    "Περιοχές συστήματος (ανήκουν στον root)",  // 164
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 165
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 166
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 167
    "Τα συμπιεσμένα δεδομένα του αρχείου είναι κατεστραμμένα.",  // 168
    "Η λίστα διαγραφής είναι κενή.",  // 169
    "Δεν ήταν δυνατή η ανάγνωση του αρχείου: %s",  // 170
    "Το αρχείο τελειώνει πριν από τη σάρωση που περιέχει.",  // 171
    "Το αρχείο είναι κενό.",  // 172
    "Το αρχείο δεν είναι σάρωση σε μορφή εξαγωγής JSON.",  // 173
    "Η έκδοση μορφής του αρχείου δεν υποστηρίζεται.",  // 174
    "Ο φάκελος από τον οποίο προήλθε δεν υπάρχει πια",  // 175
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 176
    "Δεν ήταν δυνατή η αφαίρεση του στοιχείου",  // 177
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 178
    "Η αρχική θέση βρίσκεται σε άλλο σύστημα αρχείων",  // 179
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 180
    "Ο ίδιος ο φάκελος της σάρωσης",  // 181
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 182
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 183
    "Τα απορρίμματα δεν περιέχουν πια αυτό το στοιχείο",  // 184
    "Θέμα",  // 185
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 186
    "Αυτό δεν είναι κανονικό αρχείο.",  // 187
    "Αυτός δεν είναι δικός σας φάκελος απορριμμάτων",  // 188
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 189
    "Δέντρο",  // 190
    "Τύπος",  // 191
    "Πληκτρολογήστε για αναζήτηση",  // 192
    "Ένα επίπεδο πάνω",  // 193
    "Ένα επίπεδο πάνω (Alt+↑)",  // 194
    "Βίντεο",  // 195
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 196
    "Μεγέθυνση",  // 197
    "δεν είναι δυνατή η εξαγωγή του «%s» στο «%s»: %s",  // 198
    "νεότερα",  // 199
    "παλαιότερα",  // 200
    "δ",  // 201
    "Το «%s» δεν μπορεί να ανοιχτεί ως σάρωση.",  // 202
    "Το «%s» δεν διαγράφηκε: %s",  // 203
    "Το «%s» δεν μετακινήθηκε στα απορρίμματα: %s",  // 204
    "Δεν ήταν δυνατή η εγγραφή του «%s»: %s",  // 205
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 206
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 207
    "📦 Συμπίεση φακέλου (tar.gz)",  // 208
    "🗑 Σήμανση για διαγραφή",  // 209
};

const char* const VALUES_es[KEY_COUNT] = {
    "%s archivos",  // 0
    "%s archivos leídos",  // 1
    "%s archivos analizados",  // 2
    "%s carpetas omitidas (sin acceso)",  // 3
    "%s carpetas omitidas (montaje remoto o FUSE)",  // 4
    "%s elemento(s) no se pudieron eliminar.",  // 5
    "%s elemento(s) no se pudieron mover a la papelera.",  // 6
    "%s coincidencias",  // 7
    "%s elementos más",  // 8
    "%s movido a la papelera.",  // 9
    "%s problema(s) al analizar o eliminar",  // 10
    "%s problema(s) · %s esperados, omitidos",  // 11
    "%s recuperables",  // 12
    "%s usados · %s libres de %s",  // 13
    "&Archivo",  // 14
    "Ay&uda",  // 15
    "&Herramientas",  // 16
    "&Ver",  // 17
    "(en el byte %s)",  // 18
    "--export necesita un nombre de archivo y como mucho una carpeta.",  // 19
    "1 archivo",  // 20
    "1 coincidencia",  // 21
    "Una carpeta en la ruta de este elemento es un enlace simbólico",  // 22
    "Un grupo, no un solo elemento",  // 23
    "Un nombre del archivo está vacío o contiene «/».",  // 24
    "Un número del archivo es negativo o está fuera de rango.",  // 25
    "Un valor del archivo es demasiado largo.",  // 26
    "Acerca de %s",  // 27
    "Antigüedad",  // 28
    "Una entrada del archivo no tiene la estructura que exige el formato de exportación.",  // 29
    "Otro elemento tiene ahora su nombre original",  // 30
    "Otro usuario",  // 31
    "Carpeta personal de otro usuario",  // 32
    "Aplicaciones",  // 33
    "Archivos comprimidos",  // 34
    "Sonido",  // 35
    "Automático",  // 36
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 37
    "Cancelar",  // 38
    "Cancelar análisis",  // 39
    "No se puede abrir el análisis",  // 40
    "No se puede guardar el análisis",  // 41
    "Elegir",  // 42
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 43
    "Elegir carpeta",  // 44
    "Vaciar",  // 45
    "Cerrar",  // 46
    "Código/Datos",  // 47
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 48
    "Comprimiendo «%s»…",  // 49
    "Copiar",  // 50
    "Copiar ruta",  // 51
    "No se pudo escribir el registro de la papelera",  // 52
    "Contar los enlaces duros una sola vez",  // 53
    "Creado",  // 54
    "Oscuro",  // 55
    "Supr Marcar para eliminar",  // 56
    "Supr Quitar de la lista de eliminación",  // 57
    "Eliminar",  // 58
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 59
    "Error al eliminar",  // 60
    "Lista de eliminación",  // 61
    "Lista de eliminación – los más grandes primero",  // 62
    "Lista de eliminación: %s · %s",  // 63
    "Eliminar permanentemente",  // 64
    "Eliminado",  // 65
    "%s eliminados permanentemente — espacio liberado.",  // 66
    "Falló la eliminación",  // 67
    "Deseleccionar",  // 68
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 69
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 70
    "Desarrollado por",  // 71
    "Aviso legal",  // 72
    "Descartar aviso",  // 73
    "Documentos",  // 74
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 75
    "&Salir",  // 76
    "Todo el sistema (/)",  // 77
    "Esperados, omitidos",  // 78
    "Archivo",  // 79
    "Archivos",  // 80
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 81
    "Carpeta comprimida",  // 82
    "Carpetas",  // 83
    "Libera: %s",  // 84
    "Ocultar",  // 85
    "Carpeta personal",  // 86
    "Imágenes",  // 87
    "Mostrar en carpeta",  // 88
    "A la subcarpeta más grande",  // 89
    "A la subcarpeta más grande (Alt+↓)",  // 90
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 91
    "Los elementos que están en una papelera no se pueden mover a una papelera",  // 92
    "Kelvora",  // 93
    "Idioma",  // 94
    "Claro",  // 95
    "Registro",  // 96
    "Registro (%s)",  // 97
    "Mapa",  // 98
    "Marcar para eliminar",  // 99
    "Marcado",  // 100
    "Marcar, eliminar, comprimir y el gestor de archivos están desactivados.",  // 101
    "Modificado",  // 102
    "Puntos de montaje",  // 103
    "¿Mover %s elemento(s) · %s a la papelera?",  // 104
    "Mover a la papelera",  // 105
    "%s movidos a la papelera.",  // 106
    "Nombre",  // 107
    "El nombre no es UTF-8 válido",  // 108
    "Siguiente",  // 109
    "Sin acceso",  // 110
    "Sin acceso – tamaño desconocido",  // 111
    "Sin coincidencias",  // 112
    "Sin coincidencias en los primeros %s elementos",  // 113
    "Sin problemas.",  // 114
    "Sin problemas reales.",  // 115
    "No hay ninguna papelera disponible para esta ubicación",  // 116
    "No disponible para un análisis abierto desde un archivo: puede que sus archivos no estén en este equipo.",  // 117
    "No se eliminó por completo: dentro hay montado otro sistema de archivos, que se dejó como estaba",  // 118
    "No hay nada que mostrar aquí.",  // 119
    "Abrir",  // 120
    "Abre en la ventana un análisis guardado en FILE (sin comprimir, gzip o zstd).",  // 121
    "Abrir la carpeta actual en el gestor de archivos",  // 122
    "Abrir en el gestor de archivos",  // 123
    "Abrir análisis",  // 124
    "Abierto desde «%s»",  // 125
    "Abierto desde «%s», escrito por %s",  // 126
    "Análisis abierto",  // 127
    "Abriendo «%s» …",  // 128
    "Otros",  // 129
    "Datos privados de otras aplicaciones",  // 130
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 131
    "Falló la compresión",  // 132
    "Permiso denegado",  // 133
    "Protegido",  // 134
    "Ubicación protegida del sistema",  // 135
    "Selección rápida",  // 136
    "Error de lectura (sin acceso)",  // 137
    "Error de lectura (montaje omitido)",  // 138
    "Ubicación de solo lectura",  // 139
    "Quitar de la lista de eliminación",  // 140
    "Volver a abrir la última carpeta analizada",  // 141
    "Volver a analizar",  // 142
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 143
    "Guardar análisis",  // 144
    "Análisis",  // 145
    "Analiza FOLDER (por omisión: la carpeta actual) y lo escribe en FILE en el formato de exportación JSON de ncdu y gdu («-» para la salida estándar), sin ventana.",  // 146
    "Analiza FOLDER en la ventana.",  // 147
    "Análisis completado: %s archivos",  // 148
    "Análisis iniciado",  // 149
    "Analizando… en %s de %s núcleos de CPU",  // 150
    "Buscar",  // 151
    "Configuración",  // 152
    "Proporción",  // 153
    "Mostrar",  // 154
    "Mostrar todo",  // 155
    "Mostrar registro",  // 156
    "Muestra la versión.",  // 157
    "Muestra esta ayuda.",  // 158
    "Tamaño",  // 159
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 160
    "Archivos pequeños",  // 161
    "Permanecer en un solo sistema de archivos",  // 162
    "Sistema",  // 163
    "Áreas del sistema (propiedad de root)",  // 164
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 165
    "No se pudo crear el archivo comprimido.",  // 166
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 167
    "Los datos comprimidos del archivo están dañados.",  // 168
    "La lista de eliminación está vacía.",  // 169
    "No se pudo leer el archivo: %s",  // 170
    "El archivo termina antes que el análisis que contiene.",  // 171
    "El archivo está vacío.",  // 172
    "El archivo no es un análisis en el formato de exportación JSON.",  // 173
    "La versión del formato del archivo no es compatible.",  // 174
    "La carpeta de la que procede ya no existe",  // 175
    "No se pudo mover el elemento",  // 176
    "No se pudo eliminar el elemento",  // 177
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 178
    "La ubicación original está en otro sistema de archivos",  // 179
    "El análisis aún no conoce el nuevo archivo comprimido",  // 180
    "La propia carpeta analizada",  // 181
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 182
    "La papelera ya contiene demasiados archivos con ese nombre",  // 183
    "La papelera ya no contiene este elemento",  // 184
    "Tema",  // 185
    "Esto puede tardar un poco en carpetas grandes.",  // 186
    "No es un archivo normal.",  // 187
    "Esta no es una carpeta de papelera suya",  // 188
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 189
    "Árbol",  // 190
    "Tipo",  // 191
    "Escriba para buscar",  // 192
    "Subir un nivel",  // 193
    "Subir un nivel (Alt+↑)",  // 194
    "Vídeo",  // 195
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 196
    "Acercar",  // 197
    "no se puede exportar «%s» a «%s»: %s",  // 198
    "más reciente",  // 199
    "más antiguo",  // 200
    "s",  // 201
    "«%s» no se puede abrir como análisis.",  // 202
    "«%s» no se pudo eliminar: %s",  // 203
    "«%s» no se pudo mover a la papelera: %s",  // 204
    "No se pudo escribir «%s»: %s",  // 205
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 206
    "«%s» está protegido y no se puede mover a la papelera.",  // 207
    "📦 Comprimir carpeta (tar.gz)",  // 208
    "🗑 Marcar para eliminar",  // 209
};

const char* const VALUES_fi[KEY_COUNT] = {
    "%s tiedostoa",  // 0
    "%s tiedostoa luettu",  // 1
    "%s tiedostoa skannattu",  // 2
    "%s kansiota ohitettu (ei käyttöoikeutta)",  // 3
    "%s kansiota ohitettu (etä- tai FUSE-liitos)",  // 4
    "%s kohdetta ei voitu poistaa.",  // 5
    "%s kohdetta ei voitu siirtää roskakoriin.",  // 6
    "%s osumaa",  // 7
    "%s kohdetta lisää",  // 8
    "%s siirretty roskakoriin.",  // 9
    "%s ongelmaa skannauksessa tai poistossa",  // 10
    "%s ongelmaa · %s odotettua, ohitettu",  // 11
    "%s vapautettavissa",  // 12
    "%s käytössä · %s vapaana / %s",  // 13
    "&Tiedosto",  // 14
    "O&hje",  // 15
    "T&yökalut",  // 16
    "&Näytä",  // 17
    "(tavussa %s)",  // 18
    "--export tarvitsee tiedostonimen ja enintään yhden kansion.",  // 19
    "1 tiedosto",  // 20
    "1 osuma",  // 21
    "Jokin tämän kohteen polun kansioista on symbolinen linkki",  // 22
    "Ryhmä, ei yksittäinen kohde",  // 23
    "Tiedoston nimi on tyhjä tai sisältää merkin ”/”.",  // 24
    "Tiedoston luku on negatiivinen tai sallitun alueen ulkopuolella.",  // 25
    "Tiedoston arvo on liian pitkä.",  // 26
    "Tietoja sovelluksesta %s",  // 27
    "Ikä",  // 28
    "Tiedoston merkintä ei ole vientimuodon vaatimassa asussa.",  // 29
    "Toisella kohteella on nyt sen alkuperäinen nimi",  // 30
    "Toinen käyttäjä",  // 31
    "Toisen käyttäjän kotikansio",  // 32
    "Sovellukset",  // 33
    "Arkistot",  // 34
    "Ääni",  // 35
    "Automaattinen",  // 36
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 37
    "Peru",  // 38
    "Peru skannaus",  // 39
    "Skannausta ei voi avata",  // 40
    "Skannausta ei voi tallentaa",  // 41
    "Valitse",  // 42
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 43
    "Valitse kansio",  // 44
    "Tyhjennä",  // 45
    "Sulje",  // 46
    "Koodi/data",  // 47
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 48
    "Pakataan ”%s” …",  // 49
    "Kopioi",  // 50
    "Kopioi polku",  // 51
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 52
    "Laske kovat linkit vain kerran",  // 53
    "Luotu",  // 54
    "Tumma",  // 55
    "Del Merkitse poistettavaksi",  // 56
    "Del Poista poistolistalta",  // 57
    "Poista",  // 58
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 59
    "Poistovirhe",  // 60
    "Poistolista",  // 61
    "Poistolista – suurimmat ensin",  // 62
    "Poistolista: %s · %s",  // 63
    "Poista pysyvästi",  // 64
    "Poistettu",  // 65
    "%s poistettu pysyvästi — tilaa vapautettu.",  // 66
    "Poisto epäonnistui",  // 67
    "Poista valinta",  // 68
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 69
    "Tunnistettu roina – yleensä turvallista poistaa",  // 70
    "Kehittäjä",  // 71
    "Vastuuvapauslauseke",  // 72
    "Hylkää ilmoitus",  // 73
    "Asiakirjat",  // 74
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 75
    "&Lopeta",  // 76
    "Koko järjestelmä (/)",  // 77
    "Odotettu, ohitettu",  // 78
    "Tiedosto",  // 79
    "Tiedostot",  // 80
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 81
    "Kansio pakattu",  // 82
    "Kansiot",  // 83
    "Vapauttaa: %s",  // 84
    "Piilota",  // 85
    "Kotikansio",  // 86
    "Kuvat",  // 87
    "Näytä kansiossa",  // 88
    "Suurimpaan alikansioon",  // 89
    "Suurimpaan alikansioon (Alt+↓)",  // 90
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 91
    "Roskakorissa olevia kohteita ei voi siirtää roskakoriin",  // 92
    "Kelvora",  // 93
    "Kieli",  // 94
    "Vaalea",  // 95
    "Loki",  // 96
    "Loki (%s)",  // 97
    "Kartta",  // 98
    "Merkitse poistettavaksi",  // 99
    "Merkitty",  // 100
    "Merkitseminen, poistaminen, pakkaaminen ja tiedostonhallinta ovat pois käytöstä.",  // 101
    "Muokattu",  // 102
    "Liitospisteet",  // 103
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 104
    "Siirrä roskakoriin",  // 105
    "%s siirretty roskakoriin.",  // 106
    "Nimi",  // 107
    "Nimi ei ole kelvollista UTF-8:aa",  // 108
    "Seuraava",  // 109
    "Ei käyttöoikeutta",  // 110
    "Ei käyttöoikeutta – koko tuntematon",  // 111
    "Ei osumia",  // 112
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 113
    "Ei ongelmia.",  // 114
    "Ei todellisia ongelmia.",  // 115
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 116
    "Ei käytettävissä tiedostosta avatulle skannaukselle: sen tiedostot eivät ehkä ole tällä tietokoneella.",  // 117
    "Ei poistettu kokonaan: sisällä on liitetty toinen tiedostojärjestelmä, joka jätettiin ennalleen",  // 118
    "Täällä ei ole mitään näytettävää.",  // 119
    "Avaa",  // 120
    "Avaa ikkunaan tiedostoon FILE tallennetun skannauksen (pakkaamaton, gzip tai zstd).",  // 121
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 122
    "Avaa tiedostonhallinnassa",  // 123
    "Avaa skannaus",  // 124
    "Avattu tiedostosta ”%s”",  // 125
    "Avattu tiedostosta ”%s”, kirjoittaja %s",  // 126
    "Avattu skannaus",  // 127
    "Avataan ”%s” …",  // 128
    "Muut",  // 129
    "Muiden sovellusten yksityiset tiedot",  // 130
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 131
    "Pakkaus epäonnistui",  // 132
    "Käyttö estetty",  // 133
    "Suojattu",  // 134
    "Suojattu järjestelmäsijainti",  // 135
    "Pikavalinta",  // 136
    "Lukuvirhe (ei käyttöoikeutta)",  // 137
    "Lukuvirhe (ohitettu liitos)",  // 138
    "Vain luku -sijainti",  // 139
    "Poista poistolistalta",  // 140
    "Avaa viimeksi skannattu kansio uudelleen",  // 141
    "Skannaa uudelleen",  // 142
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 143
    "Tallenna skannaus",  // 144
    "Skannaus",  // 145
    "Skannaa kansion FOLDER (oletus: nykyinen kansio) ja kirjoittaa sen tiedostoon FILE ncdu:n ja gdu:n JSON-vientimuodossa (”-” vakiotulosteelle) ilman ikkunaa.",  // 146
    "Skannaa kansion FOLDER ikkunassa.",  // 147
    "Skannaus valmis: %s tiedostoa",  // 148
    "Skannaus aloitettu",  // 149
    "Skannataan … %s/%s suoritinytimellä",  // 150
    "Haku",  // 151
    "Asetukset",  // 152
    "Osuus",  // 153
    "Näytä",  // 154
    "Näytä kaikki",  // 155
    "Näytä loki",  // 156
    "Näyttää version.",  // 157
    "Näyttää tämän ohjeen.",  // 158
    "Koko",  // 159
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 160
    "Pienet tiedostot",  // 161
    "Pysy yhdessä tiedostojärjestelmässä",  // 162
    "Järjestelmä",  // 163
    "Järjestelmäalueet (omistaja root)",  // 164
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 165
    "Arkistoa ei voitu luoda.",  // 166
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 167
    "Tiedoston pakatut tiedot ovat vioittuneet.",  // 168
    "Poistolista on tyhjä.",  // 169
    "Tiedostoa ei voitu lukea: %s",  // 170
    "Tiedosto loppuu ennen siinä olevaa skannausta.",  // 171
    "Tiedosto on tyhjä.",  // 172
    "Tiedosto ei ole JSON-vientimuotoinen skannaus.",  // 173
    "Tiedoston muotoversiota ei tueta.",  // 174
    "Kansiota, josta se tuli, ei enää ole",  // 175
    "Kohdetta ei voitu siirtää",  // 176
    "Kohdetta ei voitu poistaa",  // 177
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 178
    "Alkuperäinen sijainti on toisessa tiedostojärjestelmässä",  // 179
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 180
    "Skannattu kansio itse",  // 181
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 182
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 183
    "Roskakorissa ei enää ole tätä kohdetta",  // 184
    "Teema",  // 185
    "Suurilla kansioilla tämä voi kestää hetken.",  // 186
    "Tämä ei ole tavallinen tiedosto.",  // 187
    "Tämä ei ole sinun roskakorikansiosi",  // 188
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 189
    "Puu",  // 190
    "Tyyppi",  // 191
    "Kirjoita hakeaksesi",  // 192
    "Tasoa ylemmäs",  // 193
    "Tasoa ylemmäs (Alt+↑)",  // 194
    "Video",  // 195
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 196
    "Lähennä",  // 197
    "kohdetta ”%s” ei voi viedä tiedostoon ”%s”: %s",  // 198
    "uudempi",  // 199
    "vanhempi",  // 200
    "s",  // 201
    "”%s” ei avaudu skannauksena.",  // 202
    "”%s” ei voitu poistaa: %s",  // 203
    "”%s” ei voitu siirtää roskakoriin: %s",  // 204
    "Tiedostoa ”%s” ei voitu kirjoittaa: %s",  // 205
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 206
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 207
    "📦 Pakkaa kansio (tar.gz)",  // 208
    "🗑 Merkitse poistettavaksi",  // 209
};

const char* const VALUES_fr[KEY_COUNT] = {
    "%s fichiers",  // 0
    "%s fichiers lus",  // 1
    "%s fichiers analysés",  // 2
    "%s dossiers ignorés (accès refusé)",  // 3
    "%s dossiers ignorés (montage distant ou FUSE)",  // 4
    "%s élément(s) n’ont pas pu être supprimés.",  // 5
    "%s élément(s) n’ont pas pu être mis à la corbeille.",  // 6
    "%s résultats",  // 7
    "%s autres éléments",  // 8
    "%s mis à la corbeille.",  // 9
    "%s problème(s) lors de l’analyse ou de la suppression",  // 10
    "%s problème(s) · %s attendus, ignorés",  // 11
    "%s récupérables",  // 12
    "%s utilisés · %s libres sur %s",  // 13
    "&Fichier",  // 14
    "&Aide",  // 15
    "&Outils",  // 16
    "A&ffichage",  // 17
    "(à l’octet %s)",  // 18
    "--export demande un nom de fichier et au plus un dossier.",  // 19
    "1 fichier",  // 20
    "1 résultat",  // 21
    "Un dossier sur le chemin de cet élément est un lien symbolique",  // 22
    "Un groupe, pas un élément seul",  // 23
    "Un nom du fichier est vide ou contient « / ».",  // 24
    "Un nombre du fichier est négatif ou hors limites.",  // 25
    "Une valeur du fichier est trop longue.",  // 26
    "À propos de %s",  // 27
    "Âge",  // 28
    "Une entrée du fichier n’est pas structurée comme l’exige le format d’export.",  // 29
    "Un autre élément porte maintenant son nom d’origine",  // 30
    "Autre utilisateur",  // 31
    "Dossier personnel d’un autre utilisateur",  // 32
    "Applications",  // 33
    "Archives",  // 34
    "Audio",  // 35
    "Automatique",  // 36
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 37
    "Annuler",  // 38
    "Annuler l’analyse",  // 39
    "Impossible d’ouvrir l’analyse",  // 40
    "Impossible d’enregistrer l’analyse",  // 41
    "Choisir",  // 42
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 43
    "Choisir un dossier",  // 44
    "Vider",  // 45
    "Fermer",  // 46
    "Code/Données",  // 47
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 48
    "Compression de « %s »…",  // 49
    "Copier",  // 50
    "Copier le chemin",  // 51
    "Impossible d’écrire l’information de corbeille",  // 52
    "Ne compter les liens physiques qu’une fois",  // 53
    "Créé",  // 54
    "Sombre",  // 55
    "Suppr Marquer pour suppression",  // 56
    "Suppr Retirer de la liste de suppression",  // 57
    "Supprimer",  // 58
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 59
    "Erreur de suppression",  // 60
    "Liste de suppression",  // 61
    "Liste de suppression – les plus gros d’abord",  // 62
    "Liste de suppression : %s · %s",  // 63
    "Supprimer définitivement",  // 64
    "Supprimé",  // 65
    "%s supprimés définitivement — espace libéré.",  // 66
    "Échec de la suppression",  // 67
    "Désélectionner",  // 68
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 69
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 70
    "Développé par",  // 71
    "Avertissement",  // 72
    "Masquer l’avis",  // 73
    "Documents",  // 74
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 75
    "&Quitter",  // 76
    "Système entier (/)",  // 77
    "Attendus, ignorés",  // 78
    "Fichier",  // 79
    "Fichiers",  // 80
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 81
    "Dossier compressé",  // 82
    "Dossiers",  // 83
    "Libère : %s",  // 84
    "Masquer",  // 85
    "Dossier personnel",  // 86
    "Images",  // 87
    "Afficher le dossier",  // 88
    "Dans le plus grand sous-dossier",  // 89
    "Dans le plus grand sous-dossier (Alt+↓)",  // 90
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 91
    "Les éléments d’une corbeille ne peuvent pas être placés dans une corbeille",  // 92
    "Kelvora",  // 93
    "Langue",  // 94
    "Clair",  // 95
    "Journal",  // 96
    "Journal (%s)",  // 97
    "Carte",  // 98
    "Marquer pour suppression",  // 99
    "Marqué",  // 100
    "Marquage, suppression, compression et gestionnaire de fichiers sont désactivés.",  // 101
    "Modifié",  // 102
    "Points de montage",  // 103
    "Mettre %s élément(s) · %s à la corbeille ?",  // 104
    "Mettre à la corbeille",  // 105
    "%s mis à la corbeille.",  // 106
    "Nom",  // 107
    "Nom non valide en UTF-8",  // 108
    "Suivant",  // 109
    "Accès refusé",  // 110
    "Accès refusé – taille inconnue",  // 111
    "Aucun résultat",  // 112
    "Aucun résultat dans les %s premiers éléments",  // 113
    "Aucun problème.",  // 114
    "Aucun vrai problème.",  // 115
    "Aucune corbeille n’est disponible pour cet emplacement",  // 116
    "Indisponible pour une analyse ouverte depuis un fichier : ses fichiers ne sont peut-être pas sur cet ordinateur.",  // 117
    "Pas entièrement supprimé : un autre système de fichiers est monté à l’intérieur et a été laissé tel quel",  // 118
    "Rien à afficher ici.",  // 119
    "Ouvrir",  // 120
    "Ouvre dans la fenêtre une analyse enregistrée dans FILE (brut, gzip ou zstd).",  // 121
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 122
    "Ouvrir dans le gestionnaire de fichiers",  // 123
    "Ouvrir une analyse",  // 124
    "Ouvert depuis « %s »",  // 125
    "Ouvert depuis « %s », écrit par %s",  // 126
    "Analyse ouverte",  // 127
    "Ouverture de « %s » …",  // 128
    "Autre",  // 129
    "Données privées d’autres applications",  // 130
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 131
    "Échec de la compression",  // 132
    "Permission refusée",  // 133
    "Protégé",  // 134
    "Emplacement système protégé",  // 135
    "Choix rapide",  // 136
    "Erreur de lecture (accès refusé)",  // 137
    "Erreur de lecture (montage ignoré)",  // 138
    "Emplacement en lecture seule",  // 139
    "Retirer de la liste de suppression",  // 140
    "Rouvrir le dernier dossier analysé",  // 141
    "Réanalyser",  // 142
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 143
    "Enregistrer l’analyse",  // 144
    "Analyse",  // 145
    "Analyse FOLDER (par défaut : le dossier courant) et l’écrit dans FILE au format d’export JSON de ncdu et gdu (« - » pour la sortie standard), sans fenêtre.",  // 146
    "Analyse FOLDER dans la fenêtre.",  // 147
    "Analyse terminée : %s fichiers",  // 148
    "Analyse démarrée",  // 149
    "Analyse en cours… sur %s des %s cœurs du processeur",  // 150
    "Rechercher",  // 151
    "Paramètres",  // 152
    "Part",  // 153
    "Afficher",  // 154
    "Tout afficher",  // 155
    "Afficher le journal",  // 156
    "Affiche la version.",  // 157
    "Affiche cette aide.",  // 158
    "Taille",  // 159
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 160
    "Petits fichiers",  // 161
    "Rester sur un seul système de fichiers",  // 162
    "Système",  // 163
    "Zones système (appartenant à root)",  // 164
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 165
    "L’archive n’a pas pu être créée.",  // 166
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 167
    "Les données compressées du fichier sont endommagées.",  // 168
    "La liste de suppression est vide.",  // 169
    "Impossible de lire le fichier : %s",  // 170
    "Le fichier se termine avant l’analyse qu’il contient.",  // 171
    "Le fichier est vide.",  // 172
    "Le fichier n’est pas une analyse au format d’export JSON.",  // 173
    "La version de format du fichier n’est pas prise en charge.",  // 174
    "Le dossier d’où il vient n’existe plus",  // 175
    "L’élément n’a pas pu être déplacé",  // 176
    "L’élément n’a pas pu être supprimé",  // 177
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 178
    "L’emplacement d’origine se trouve sur un autre système de fichiers",  // 179
    "L’analyse ne connaît pas encore la nouvelle archive",  // 180
    "Le dossier analysé lui-même",  // 181
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 182
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 183
    "La corbeille ne contient plus cet élément",  // 184
    "Thème",  // 185
    "Cela peut prendre un moment pour les gros dossiers.",  // 186
    "Ce n’est pas un fichier ordinaire.",  // 187
    "Ce n’est pas un dossier de corbeille qui vous appartient",  // 188
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 189
    "Arbre",  // 190
    "Type",  // 191
    "Tapez pour rechercher",  // 192
    "Remonter d’un niveau",  // 193
    "Remonter d’un niveau (Alt+↑)",  // 194
    "Vidéo",  // 195
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 196
    "Zoomer",  // 197
    "impossible d’exporter « %s » vers « %s » : %s",  // 198
    "plus récent",  // 199
    "plus ancien",  // 200
    "s",  // 201
    "« %s » ne peut pas être ouvert comme analyse.",  // 202
    "« %s » n’a pas pu être supprimé : %s",  // 203
    "« %s » n’a pas pu être mis à la corbeille : %s",  // 204
    "Impossible d’écrire « %s » : %s",  // 205
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 206
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 207
    "📦 Compresser le dossier (tar.gz)",  // 208
    "🗑 Marquer pour suppression",  // 209
};

const char* const VALUES_he[KEY_COUNT] = {
    "קבצים: %s",  // 0
    "%s קבצים נקראו",  // 1
    "קבצים שנסרקו: %s",  // 2
    "תיקיות שדולגו (אין גישה): %s",  // 3
    "תיקיות שדולגו (עיגון מרוחק או FUSE): %s",  // 4
    "פריטים שלא ניתן היה למחוק: %s.",  // 5
    "פריטים שלא ניתן היה להעביר לאשפה: %s.",  // 6
    "התאמות: %s",  // 7
    "פריטים נוספים: %s",  // 8
    "%s הועבר לאשפה.",  // 9
    "בעיות במהלך הסריקה או המחיקה: %s",  // 10
    "בעיות: %s · צפויות, דולגו: %s",  // 11
    "ניתן לפנות %s",  // 12
    "בשימוש %s · פנוי %s מתוך %s",  // 13
    "&קובץ",  // 14
    "&עזרה",  // 15
    "&כלים",  // 16
    "&תצוגה",  // 17
    "(בבית %s)",  // 18
    "‎--export‎ דורש שם קובץ ולכל היותר תיקייה אחת.",  // 19
    "קובץ אחד",  // 20
    "התאמה אחת",  // 21
    "אחת התיקיות בנתיב לפריט הזה היא קישור סמלי",  // 22
    "קבוצה, לא פריט בודד",  // 23
    "שם בקובץ ריק או מכיל „/”.",  // 24
    "מספר בקובץ שלילי או מחוץ לטווח.",  // 25
    "ערך בקובץ ארוך מדי.",  // 26
    "על אודות %s",  // 27
    "גיל",  // 28
    "רשומה בקובץ אינה בנויה כפי שתבנית הייצוא דורשת.",  // 29
    "לפריט אחר יש עכשיו את שמו המקורי",  // 30
    "משתמש אחר",  // 31
    "תיקיית הבית של משתמש אחר",  // 32
    "יישומים",  // 33
    "ארכיונים",  // 34
    "שמע",  // 35
    "אוטומטי",  // 36
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 37
    "ביטול",  // 38
    "ביטול הסריקה",  // 39
    "לא ניתן לפתוח את הסריקה",  // 40
    "לא ניתן לשמור את הסריקה",  // 41
    "בחירה",  // 42
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 43
    "בחירת תיקייה",  // 44
    "ניקוי",  // 45
    "סגירה",  // 46
    "קוד/נתונים",  // 47
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 48
    "„%s” נדחס…",  // 49
    "העתקה",  // 50
    "העתקת נתיב",  // 51
    "לא ניתן לכתוב את רשומת האשפה",  // 52
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 53
    "נוצר",  // 54
    "כהה",  // 55
    "Del סימון למחיקה",  // 56
    "Del הסרה מרשימת המחיקה",  // 57
    "מחיקה",  // 58
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 59
    "שגיאת מחיקה",  // 60
    "רשימת מחיקה",  // 61
    "רשימת מחיקה – הגדולים תחילה",  // 62
    "רשימת מחיקה: %s · %s",  // 63
    "מחיקה לצמיתות",  // 64
    "נמחק",  // 65
    "%s נמחק לצמיתות — המקום התפנה.",  // 66
    "המחיקה נכשלה",  // 67
    "ביטול הבחירה",  // 68
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 69
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 70
    "פותח על ידי",  // 71
    "כתב ויתור",  // 72
    "סגירת ההודעה",  // 73
    "מסמכים",  // 74
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 75
    "&יציאה",  // 76
    "כל המערכת (/)",  // 77
    "צפויות, דולגו",  // 78
    "קובץ",  // 79
    "קבצים",  // 80
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 81
    "התיקייה נדחסה",  // 82
    "תיקיות",  // 83
    "משחרר: %s",  // 84
    "הסתרה",  // 85
    "תיקיית הבית",  // 86
    "תמונות",  // 87
    "במנהל הקבצים",  // 88
    "אל תת־התיקייה הגדולה ביותר",  // 89
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 90
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 91
    "אי אפשר להעביר לאשפה פריטים שנמצאים בתוך אשפה",  // 92
    "Kelvora",  // 93
    "שפה",  // 94
    "בהיר",  // 95
    "יומן",  // 96
    "יומן (%s)",  // 97
    "מפה",  // 98
    "סימון למחיקה",  // 99
    "מסומן",  // 100
    "סימון, מחיקה, דחיסה ומנהל הקבצים כבויים.",  // 101
    "שונה",  // 102
    "נקודות עיגון",  // 103
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 104
    "העברה לאשפה",  // 105
    "%s הועבר לאשפה.",  // 106
    "שם",  // 107
    "השם אינו בקידוד UTF-8 תקין",  // 108
    "הבא",  // 109
    "אין גישה",  // 110
    "אין גישה – הגודל אינו ידוע",  // 111
    "אין התאמות",  // 112
    "אין התאמות ב־%s הפריטים הראשונים",  // 113
    "אין בעיות.",  // 114
    "אין בעיות של ממש.",  // 115
    "אין אשפה זמינה עבור מיקום זה",  // 116
    "לא זמין לסריקה שנפתחה מקובץ: ייתכן שהקבצים שלה אינם במחשב הזה.",  // 117
    "לא הוסר לגמרי: בתוכו מעוגנת מערכת קבצים אחרת, והיא נשארה כפי שהייתה",  // 118
    "אין כאן מה להציג.",  // 119
    "פתיחה",  // 120
    "פותח בחלון סריקה שנשמרה ב־FILE (רגיל, gzip או zstd).",  // 121
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 122
    "פתיחה במנהל הקבצים",  // 123
    "פתיחת סריקה",  // 124
    "נפתח מ־„%s”",  // 125
    "נפתח מ־„%s”, נכתב על ידי %s",  // 126
    "סריקה שנפתחה",  // 127
    "„%s” נפתח …",  // 128
    "אחר",  // 129
    "נתונים פרטיים של יישומים אחרים",  // 130
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 131
    "הדחיסה נכשלה",  // 132
    "ההרשאה נדחתה",  // 133
    "מוגן",  // 134
    "מיקום מערכת מוגן",  // 135
    "בחירה מהירה",  // 136
    "שגיאת קריאה (אין גישה)",  // 137
    "שגיאת קריאה (עיגון שדולג)",  // 138
    "מיקום לקריאה בלבד",  // 139
    "הסרה מרשימת המחיקה",  // 140
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 141
    "סריקה מחדש",  // 142
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 143
    "שמירת סריקה",  // 144
    "סריקה",  // 145
    "סורק את FOLDER (ברירת מחדל: התיקייה הנוכחית) וכותב אותה ל־FILE בתבנית הייצוא JSON של ncdu ו־gdu („-” לפלט התקני), ללא חלון.",  // 146
    "סורק את FOLDER בחלון.",  // 147
    "הסריקה הושלמה, קבצים: %s",  // 148
    "הסריקה החלה",  // 149
    "סורק … על %s מתוך %s ליבות מעבד",  // 150
    "חיפוש",  // 151
    "הגדרות",  // 152
    "חלק",  // 153
    "הצגה",  // 154
    "הצגת הכול",  // 155
    "הצגת היומן",  // 156
    "מציג את הגרסה.",  // 157
    "מציג את העזרה הזו.",  // 158
    "גודל",  // 159
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 160
    "קבצים קטנים",  // 161
    "להישאר במערכת קבצים אחת",  // 162
    "מערכת",  // 163
    "אזורי מערכת (בבעלות root)",  // 164
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 165
    "לא ניתן היה ליצור את הארכיון.",  // 166
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 167
    "הנתונים הדחוסים בקובץ פגומים.",  // 168
    "רשימת המחיקה ריקה.",  // 169
    "לא ניתן היה לקרוא את הקובץ: %s",  // 170
    "הקובץ נגמר לפני שהסריקה שבו נגמרת.",  // 171
    "הקובץ ריק.",  // 172
    "הקובץ אינו סריקה בתבנית הייצוא JSON.",  // 173
    "גרסת התבנית של הקובץ אינה נתמכת.",  // 174
    "התיקייה שממנה הגיע כבר לא קיימת",  // 175
    "לא ניתן היה להעביר את הפריט",  // 176
    "לא ניתן היה להסיר את הפריט",  // 177
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 178
    "המקום המקורי נמצא במערכת קבצים אחרת",  // 179
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 180
    "התיקייה הנסרקת עצמה",  // 181
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 182
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 183
    "הפריט הזה כבר לא נמצא באשפה",  // 184
    "ערכת נושא",  // 185
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 186
    "זה אינו קובץ רגיל.",  // 187
    "זו אינה תיקיית אשפה שלך",  // 188
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 189
    "עץ",  // 190
    "סוג",  // 191
    "יש להקליד לחיפוש",  // 192
    "רמה אחת למעלה",  // 193
    "רמה אחת למעלה (Alt+↑)",  // 194
    "וידאו",  // 195
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 196
    "התקרבות",  // 197
    "לא ניתן לייצא את „%s” אל „%s”: %s",  // 198
    "חדש יותר",  // 199
    "ישן יותר",  // 200
    "שנ׳",  // 201
    "„%s” לא ניתן לפתיחה כסריקה.",  // 202
    "לא ניתן היה למחוק את „%s”: %s",  // 203
    "לא ניתן היה להעביר את „%s” לאשפה: %s",  // 204
    "לא ניתן היה לכתוב את „%s”: %s",  // 205
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 206
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 207
    "📦 דחיסת התיקייה (tar.gz)",  // 208
    "🗑 סימון למחיקה",  // 209
};

const char* const VALUES_hu[KEY_COUNT] = {
    "%s fájl",  // 0
    "%s fájl beolvasva",  // 1
    "%s fájl átvizsgálva",  // 2
    "%s mappa kihagyva (nincs hozzáférés)",  // 3
    "%s mappa kihagyva (távoli vagy FUSE-csatolás)",  // 4
    "%s elemet nem sikerült törölni.",  // 5
    "%s elemet nem sikerült áthelyezni a Kukába.",  // 6
    "%s találat",  // 7
    "További %s elem",  // 8
    "%s áthelyezve a Kukába.",  // 9
    "%s probléma a vizsgálat vagy a törlés során",  // 10
    "%s probléma · %s várt, kihagyva",  // 11
    "%s felszabadítható",  // 12
    "%s foglalt · %s szabad, összesen %s",  // 13
    "&Fájl",  // 14
    "&Súgó",  // 15
    "&Eszközök",  // 16
    "&Nézet",  // 17
    "(bájt: %s)",  // 18
    "A --export egy fájlnevet és legfeljebb egy mappát vár.",  // 19
    "1 fájl",  // 20
    "1 találat",  // 21
    "Az elemhez vezető úton az egyik mappa szimbolikus link",  // 22
    "Csoport, nem egyetlen elem",  // 23
    "A fájl egyik neve üres vagy „/” jelet tartalmaz.",  // 24
    "A fájl egyik száma negatív vagy tartományon kívüli.",  // 25
    "A fájl egyik értéke túl hosszú.",  // 26
    "A(z) %s névjegye",  // 27
    "Kor",  // 28
    "A fájl egyik bejegyzése nem az exportformátum szerint épül fel.",  // 29
    "Az eredeti nevét most egy másik elem viseli",  // 30
    "Másik felhasználó",  // 31
    "Egy másik felhasználó saját mappája",  // 32
    "Alkalmazások",  // 33
    "Archívumok",  // 34
    "Hang",  // 35
    "Automatikus",  // 36
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 37
    "Mégse",  // 38
    "Vizsgálat megszakítása",  // 39
    "A vizsgálat nem nyitható meg",  // 40
    "A vizsgálat nem menthető",  // 41
    "Kiválasztás",  // 42
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 43
    "Mappa kiválasztása",  // 44
    "Ürítés",  // 45
    "Bezárás",  // 46
    "Kód/adat",  // 47
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 48
    "„%s” tömörítése…",  // 49
    "Másolás",  // 50
    "Útvonal másolása",  // 51
    "Nem sikerült írni a Kuka-bejegyzést",  // 52
    "Kemény hivatkozások számolása csak egyszer",  // 53
    "Létrehozva",  // 54
    "Sötét",  // 55
    "Del Megjelölés törlésre",  // 56
    "Del Eltávolítás a törlési listáról",  // 57
    "Törlés",  // 58
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 59
    "Törlési hiba",  // 60
    "Törlési lista",  // 61
    "Törlési lista – a legnagyobbak elöl",  // 62
    "Törlési lista: %s · %s",  // 63
    "Végleges törlés",  // 64
    "Törölve",  // 65
    "%s véglegesen törölve — hely felszabadítva.",  // 66
    "A törlés sikertelen",  // 67
    "Kijelölés megszüntetése",  // 68
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 69
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 70
    "Fejlesztő",  // 71
    "Felelősségkizárás",  // 72
    "Értesítés elvetése",  // 73
    "Dokumentumok",  // 74
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 75
    "&Kilépés",  // 76
    "Teljes rendszer (/)",  // 77
    "Várt, kihagyva",  // 78
    "Fájl",  // 79
    "Fájlok",  // 80
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 81
    "Mappa tömörítve",  // 82
    "Mappák",  // 83
    "Felszabadít: %s",  // 84
    "Elrejtés",  // 85
    "Saját mappa",  // 86
    "Képek",  // 87
    "Fájlkezelőben",  // 88
    "A legnagyobb almappába",  // 89
    "A legnagyobb almappába (Alt+↓)",  // 90
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 91
    "A Kukában lévő elemek nem helyezhetők át a Kukába",  // 92
    "Kelvora",  // 93
    "Nyelv",  // 94
    "Világos",  // 95
    "Napló",  // 96
    "Napló (%s)",  // 97
    "Térkép",  // 98
    "Megjelölés törlésre",  // 99
    "Megjelölve",  // 100
    "A jelölés, a törlés, a tömörítés és a fájlkezelő ki van kapcsolva.",  // 101
    "Módosítva",  // 102
    "Csatolási pontok",  // 103
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 104
    "Áthelyezés a Kukába",  // 105
    "%s áthelyezve a Kukába.",  // 106
    "Név",  // 107
    "A név nem érvényes UTF-8",  // 108
    "Következő",  // 109
    "Nincs hozzáférés",  // 110
    "Nincs hozzáférés – a méret ismeretlen",  // 111
    "Nincs találat",  // 112
    "Nincs találat az első %s elem között",  // 113
    "Nincs probléma.",  // 114
    "Nincs valódi probléma.",  // 115
    "Ehhez a helyhez nem érhető el Kuka",  // 116
    "Fájlból megnyitott vizsgálatnál nem érhető el: a fájljai talán nincsenek ezen a számítógépen.",  // 117
    "Nem törlődött teljesen: benne egy másik fájlrendszer van csatolva, amely érintetlen maradt",  // 118
    "Itt nincs mit megjeleníteni.",  // 119
    "Megnyitás",  // 120
    "Megnyitja az ablakban a FILE fájlba mentett vizsgálatot (tömörítetlen, gzip vagy zstd).",  // 121
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 122
    "Megnyitás a fájlkezelőben",  // 123
    "Vizsgálat megnyitása",  // 124
    "Megnyitva innen: „%s”",  // 125
    "Megnyitva innen: „%s”, írta: %s",  // 126
    "Megnyitott vizsgálat",  // 127
    "„%s” megnyitása …",  // 128
    "Egyéb",  // 129
    "Más alkalmazások személyes adatai",  // 130
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 131
    "A tömörítés sikertelen",  // 132
    "Hozzáférés megtagadva",  // 133
    "Védett",  // 134
    "Védett rendszerhely",  // 135
    "Gyors választás",  // 136
    "Olvasási hiba (nincs hozzáférés)",  // 137
    "Olvasási hiba (kihagyott csatolás)",  // 138
    "Csak olvasható hely",  // 139
    "Eltávolítás a törlési listáról",  // 140
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 141
    "Újravizsgálás",  // 142
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 143
    "Vizsgálat mentése",  // 144
    "Vizsgálat",  // 145
    "Megvizsgálja a FOLDER mappát (alapértelmezés: az aktuális mappa), és az ncdu és a gdu JSON exportformátumában a FILE fájlba írja („-” a szabványos kimenethez), ablak nélkül.",  // 146
    "Megvizsgálja a FOLDER mappát az ablakban.",  // 147
    "A vizsgálat kész: %s fájl",  // 148
    "A vizsgálat elindult",  // 149
    "Vizsgálat… %s / %s processzormagon",  // 150
    "Keresés",  // 151
    "Beállítások",  // 152
    "Arány",  // 153
    "Megjelenítés",  // 154
    "Összes megjelenítése",  // 155
    "Napló megjelenítése",  // 156
    "Megjeleníti a verziót.",  // 157
    "Megjeleníti ezt a súgót.",  // 158
    "Méret",  // 159
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 160
    "Kis fájlok",  // 161
    "Maradás egy fájlrendszeren",  // 162
    "Rendszer",  // 163
    "Rendszerterületek (a root tulajdonában)",  // 164
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 165
    "Az archívumot nem sikerült létrehozni.",  // 166
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 167
    "A fájl tömörített adatai sérültek.",  // 168
    "A törlési lista üres.",  // 169
    "A fájl nem olvasható: %s",  // 170
    "A fájl előbb ér véget, mint a benne lévő vizsgálat.",  // 171
    "A fájl üres.",  // 172
    "A fájl nem JSON exportformátumú vizsgálat.",  // 173
    "A fájl formátumverziója nem támogatott.",  // 174
    "A mappa, ahonnan származik, már nem létezik",  // 175
    "Az elemet nem sikerült áthelyezni",  // 176
    "Az elemet nem sikerült eltávolítani",  // 177
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 178
    "Az eredeti hely egy másik fájlrendszeren van",  // 179
    "A vizsgálat még nem tud az új archívumról",  // 180
    "Maga a vizsgált mappa",  // 181
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 182
    "A Kukában már túl sok ilyen nevű fájl van",  // 183
    "A Kuka már nem tartalmazza ezt az elemet",  // 184
    "Téma",  // 185
    "Nagy mappáknál ez eltarthat egy ideig.",  // 186
    "Ez nem közönséges fájl.",  // 187
    "Ez nem az Ön Kuka mappája",  // 188
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 189
    "Fa",  // 190
    "Típus",  // 191
    "Gépeljen a kereséshez",  // 192
    "Egy szinttel feljebb",  // 193
    "Egy szinttel feljebb (Alt+↑)",  // 194
    "Videó",  // 195
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 196
    "Nagyítás",  // 197
    "„%s” nem exportálható ide: „%s”: %s",  // 198
    "újabb",  // 199
    "régebbi",  // 200
    "mp",  // 201
    "„%s” nem nyitható meg vizsgálatként.",  // 202
    "„%s” törlése nem sikerült: %s",  // 203
    "„%s” áthelyezése a Kukába nem sikerült: %s",  // 204
    "„%s” nem írható: %s",  // 205
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 206
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 207
    "📦 Mappa tömörítése (tar.gz)",  // 208
    "🗑 Megjelölés törlésre",  // 209
};

const char* const VALUES_it[KEY_COUNT] = {
    "%s file",  // 0
    "%s file letti",  // 1
    "%s file analizzati",  // 2
    "%s cartelle saltate (nessun accesso)",  // 3
    "%s cartelle saltate (mount remoto o FUSE)",  // 4
    "Impossibile eliminare %s elemento/i.",  // 5
    "Impossibile spostare nel cestino %s elemento/i.",  // 6
    "%s risultati",  // 7
    "Altri %s elementi",  // 8
    "%s spostato nel cestino.",  // 9
    "%s problema/i durante l'analisi o l'eliminazione",  // 10
    "%s problema/i · %s previsti, saltati",  // 11
    "%s recuperabili",  // 12
    "%s usati · %s liberi su %s",  // 13
    "&File",  // 14
    "&Aiuto",  // 15
    "S&trumenti",  // 16
    "&Visualizza",  // 17
    "(al byte %s)",  // 18
    "--export richiede un nome di file e al massimo una cartella.",  // 19
    "1 file",  // 20
    "1 risultato",  // 21
    "Una cartella nel percorso di questo elemento è un collegamento simbolico",  // 22
    "Un gruppo, non un singolo elemento",  // 23
    "Un nome del file è vuoto o contiene «/».",  // 24
    "Un numero del file è negativo o fuori intervallo.",  // 25
    "Un valore del file è troppo lungo.",  // 26
    "Informazioni su %s",  // 27
    "Età",  // 28
    "Una voce del file non è strutturata come richiede il formato di esportazione.",  // 29
    "Un altro elemento ha ora il suo nome originale",  // 30
    "Altro utente",  // 31
    "Cartella home di un altro utente",  // 32
    "Applicazioni",  // 33
    "Archivi",  // 34
    "Audio",  // 35
    "Automatico",  // 36
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 37
    "Annulla",  // 38
    "Annulla analisi",  // 39
    "Impossibile aprire l’analisi",  // 40
    "Impossibile salvare l’analisi",  // 41
    "Scegli",  // 42
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 43
    "Scegli cartella",  // 44
    "Svuota",  // 45
    "Chiudi",  // 46
    "Codice/Dati",  // 47
    "Colore: per tipo di file o per età (mappa di calore)",  // 48
    "Compressione di «%s»…",  // 49
    "Copia",  // 50
    "Copia percorso",  // 51
    "Impossibile scrivere le informazioni del cestino",  // 52
    "Conta i collegamenti fisici una sola volta",  // 53
    "Creato",  // 54
    "Scuro",  // 55
    "Canc Segna per l'eliminazione",  // 56
    "Canc Rimuovi dall'elenco di eliminazione",  // 57
    "Elimina",  // 58
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 59
    "Errore di eliminazione",  // 60
    "Elenco di eliminazione",  // 61
    "Elenco di eliminazione – prima i più grandi",  // 62
    "Elenco di eliminazione: %s · %s",  // 63
    "Elimina definitivamente",  // 64
    "Eliminato",  // 65
    "%s eliminati definitivamente — spazio liberato.",  // 66
    "Eliminazione non riuscita",  // 67
    "Deseleziona",  // 68
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 69
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 70
    "Sviluppato da",  // 71
    "Esclusione di responsabilità",  // 72
    "Ignora avviso",  // 73
    "Documenti",  // 74
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 75
    "&Esci",  // 76
    "Intero sistema (/)",  // 77
    "Previsti, saltati",  // 78
    "File",  // 79
    "File",  // 80
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 81
    "Cartella compressa",  // 82
    "Cartelle",  // 83
    "Libera: %s",  // 84
    "Nascondi",  // 85
    "Cartella home",  // 86
    "Immagini",  // 87
    "Nel gestore di file",  // 88
    "Nella sottocartella più grande",  // 89
    "Nella sottocartella più grande (Alt+↓)",  // 90
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 91
    "Gli elementi che si trovano in un cestino non possono essere spostati in un cestino",  // 92
    "Kelvora",  // 93
    "Lingua",  // 94
    "Chiaro",  // 95
    "Registro",  // 96
    "Registro (%s)",  // 97
    "Mappa",  // 98
    "Segna per l'eliminazione",  // 99
    "Segnato",  // 100
    "Selezione, eliminazione, compressione e gestore di file sono disattivati.",  // 101
    "Modificato",  // 102
    "Punti di mount",  // 103
    "Spostare nel cestino %s elemento/i · %s?",  // 104
    "Sposta nel cestino",  // 105
    "%s spostati nel cestino.",  // 106
    "Nome",  // 107
    "Il nome non è UTF-8 valido",  // 108
    "Successivo",  // 109
    "Nessun accesso",  // 110
    "Nessun accesso – dimensione sconosciuta",  // 111
    "Nessun risultato",  // 112
    "Nessuna corrispondenza nei primi %s elementi",  // 113
    "Nessun problema.",  // 114
    "Nessun problema reale.",  // 115
    "Nessun cestino disponibile per questa posizione",  // 116
    "Non disponibile per un’analisi aperta da un file: i suoi file potrebbero non essere su questo computer.",  // 117
    "Non rimosso del tutto: all’interno è montato un altro file system, che è stato lasciato com’era",  // 118
    "Niente da mostrare qui.",  // 119
    "Apri",  // 120
    "Apre nella finestra un’analisi salvata in FILE (semplice, gzip o zstd).",  // 121
    "Apri la cartella corrente nel gestore di file",  // 122
    "Apri nel gestore di file",  // 123
    "Apri analisi",  // 124
    "Aperto da «%s»",  // 125
    "Aperto da «%s», scritto da %s",  // 126
    "Analisi aperta",  // 127
    "Apertura di «%s» …",  // 128
    "Altro",  // 129
    "Dati privati di altre app",  // 130
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 131
    "Compressione non riuscita",  // 132
    "Permesso negato",  // 133
    "Protetto",  // 134
    "Posizione di sistema protetta",  // 135
    "Scelta rapida",  // 136
    "Errore di lettura (nessun accesso)",  // 137
    "Errore di lettura (mount saltato)",  // 138
    "Posizione di sola lettura",  // 139
    "Rimuovi dall'elenco di eliminazione",  // 140
    "Riapri l'ultima cartella analizzata",  // 141
    "Rianalizza",  // 142
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 143
    "Salva analisi",  // 144
    "Analisi",  // 145
    "Analizza FOLDER (predefinita: la cartella corrente) e lo scrive in FILE nel formato di esportazione JSON di ncdu e gdu («-» per lo standard output), senza finestra.",  // 146
    "Analizza FOLDER nella finestra.",  // 147
    "Analisi completata: %s file",  // 148
    "Analisi avviata",  // 149
    "Analisi in corso… su %s di %s core della CPU",  // 150
    "Cerca",  // 151
    "Impostazioni",  // 152
    "Quota",  // 153
    "Mostra",  // 154
    "Mostra tutto",  // 155
    "Mostra registro",  // 156
    "Mostra la versione.",  // 157
    "Mostra questo aiuto.",  // 158
    "Dimensione",  // 159
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 160
    "File piccoli",  // 161
    "Resta su un solo file system",  // 162
    "Sistema",  // 163
    "Aree di sistema (di proprietà di root)",  // 164
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 165
    "Impossibile creare l'archivio.",  // 166
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 167
    "I dati compressi del file sono danneggiati.",  // 168
    "L'elenco di eliminazione è vuoto.",  // 169
    "Impossibile leggere il file: %s",  // 170
    "Il file finisce prima dell’analisi che contiene.",  // 171
    "Il file è vuoto.",  // 172
    "Il file non è un’analisi nel formato di esportazione JSON.",  // 173
    "La versione del formato del file non è supportata.",  // 174
    "La cartella da cui proviene non esiste più",  // 175
    "Impossibile spostare l'elemento",  // 176
    "Impossibile rimuovere l’elemento",  // 177
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 178
    "La posizione originale si trova su un altro file system",  // 179
    "L'analisi non conosce ancora il nuovo archivio",  // 180
    "La cartella analizzata stessa",  // 181
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 182
    "Il cestino contiene già troppi file con quel nome",  // 183
    "Il cestino non contiene più questo elemento",  // 184
    "Tema",  // 185
    "Per cartelle grandi può richiedere un po' di tempo.",  // 186
    "Non è un file normale.",  // 187
    "Questa non è una cartella del cestino di tua proprietà",  // 188
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 189
    "Albero",  // 190
    "Tipo",  // 191
    "Digita per cercare",  // 192
    "Su di un livello",  // 193
    "Su di un livello (Alt+↑)",  // 194
    "Video",  // 195
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 196
    "Ingrandisci",  // 197
    "impossibile esportare «%s» in «%s»: %s",  // 198
    "più recente",  // 199
    "più vecchio",  // 200
    "s",  // 201
    "«%s» non può essere aperto come analisi.",  // 202
    "Impossibile eliminare «%s»: %s",  // 203
    "Impossibile spostare «%s» nel cestino: %s",  // 204
    "Impossibile scrivere «%s»: %s",  // 205
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 206
    "«%s» è protetto e non può essere spostato nel cestino.",  // 207
    "📦 Comprimi cartella (tar.gz)",  // 208
    "🗑 Segna per l'eliminazione",  // 209
};

const char* const VALUES_ja[KEY_COUNT] = {
    "%s 個のファイル",  // 0
    "%s 個のファイルを読み込み済み",  // 1
    "%s 個のファイルをスキャン済み",  // 2
    "%s 個のフォルダーをスキップしました (アクセス権なし)",  // 3
    "%s 個のフォルダーをスキップしました (リモートまたは FUSE マウント)",  // 4
    "%s 個の項目を削除できませんでした。",  // 5
    "%s 個の項目をゴミ箱に移動できませんでした。",  // 6
    "%s 件の一致",  // 7
    "ほか %s 個の項目",  // 8
    "%s をゴミ箱に移動しました。",  // 9
    "スキャンまたは削除中に %s 件の問題",  // 10
    "%s 件の問題 · %s 件は想定内でスキップ",  // 11
    "%s を解放可能",  // 12
    "%s 使用中 · %s 空き (全体 %s)",  // 13
    "ファイル(&F)",  // 14
    "ヘルプ(&H)",  // 15
    "ツール(&T)",  // 16
    "表示(&V)",  // 17
    "（%s バイト目）",  // 18
    "--export にはファイル名と、最大 1 つのフォルダーが必要です。",  // 19
    "1 個のファイル",  // 20
    "1 件の一致",  // 21
    "この項目へのパス上のフォルダーがシンボリックリンクです",  // 22
    "単一の項目ではなくグループ",  // 23
    "ファイル内の名前が空か「/」を含んでいます。",  // 24
    "ファイル内の数値が負か範囲外です。",  // 25
    "ファイル内の値が長すぎます。",  // 26
    "%s について",  // 27
    "経過期間",  // 28
    "ファイル内の項目がエクスポート形式の求める構造になっていません。",  // 29
    "元の名前は現在ほかの項目が使っています",  // 30
    "別のユーザー",  // 31
    "別のユーザーのホームフォルダー",  // 32
    "アプリケーション",  // 33
    "アーカイブ",  // 34
    "オーディオ",  // 35
    "自動",  // 36
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 37
    "キャンセル",  // 38
    "スキャンを中止",  // 39
    "スキャンを開けません",  // 40
    "スキャンを保存できません",  // 41
    "選択",  // 42
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 43
    "フォルダーを選択",  // 44
    "クリア",  // 45
    "閉じる",  // 46
    "コード/データ",  // 47
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 48
    "「%s」を圧縮しています…",  // 49
    "コピー",  // 50
    "パスをコピー",  // 51
    "ゴミ箱の情報を書き込めませんでした",  // 52
    "ハードリンクは 1 回だけ数える",  // 53
    "作成日時",  // 54
    "ダーク",  // 55
    "Del 削除対象に追加",  // 56
    "Del 削除リストから外す",  // 57
    "削除",  // 58
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 59
    "削除エラー",  // 60
    "削除リスト",  // 61
    "削除リスト – 大きい順",  // 62
    "削除リスト: %s · %s",  // 63
    "完全に削除",  // 64
    "削除済み",  // 65
    "%s を完全に削除しました — 空き容量が増えました。",  // 66
    "削除に失敗しました",  // 67
    "選択を解除",  // 68
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 69
    "検出された不要データ – 通常は安全に削除できます",  // 70
    "開発",  // 71
    "免責事項",  // 72
    "通知を閉じる",  // 73
    "ドキュメント",  // 74
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 75
    "終了(&X)",  // 76
    "システム全体 (/)",  // 77
    "想定内、スキップ",  // 78
    "ファイル",  // 79
    "ファイル数",  // 80
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 81
    "フォルダーを圧縮しました",  // 82
    "フォルダー",  // 83
    "解放される容量: %s",  // 84
    "隠す",  // 85
    "ホームフォルダー",  // 86
    "画像",  // 87
    "フォルダーを開く",  // 88
    "最大のサブフォルダーへ",  // 89
    "最大のサブフォルダーへ (Alt+↓)",  // 90
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 91
    "ゴミ箱の中の項目はゴミ箱に移動できません",  // 92
    "Kelvora",  // 93
    "言語",  // 94
    "ライト",  // 95
    "ログ",  // 96
    "ログ (%s)",  // 97
    "マップ",  // 98
    "削除対象に追加",  // 99
    "追加済み",  // 100
    "削除リストへの追加、削除、圧縮、ファイルマネージャーは使えません。",  // 101
    "更新日時",  // 102
    "マウントポイント",  // 103
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 104
    "ゴミ箱に移動",  // 105
    "%s をゴミ箱に移動しました。",  // 106
    "名前",  // 107
    "名前が有効な UTF-8 ではありません",  // 108
    "次へ",  // 109
    "アクセス権なし",  // 110
    "アクセス権なし – サイズ不明",  // 111
    "一致なし",  // 112
    "最初の %s 項目に一致なし",  // 113
    "問題はありません。",  // 114
    "実際の問題はありません。",  // 115
    "この場所で使えるゴミ箱がありません",  // 116
    "ファイルから開いたスキャンでは使えません。そのファイルはこのコンピューターにないかもしれません。",  // 117
    "完全には削除されませんでした: 中に別のファイルシステムがマウントされており、そのまま残しました",  // 118
    "ここに表示するものはありません。",  // 119
    "開く",  // 120
    "FILE に保存したスキャン（無圧縮、gzip、zstd）をウィンドウで開きます。",  // 121
    "現在のフォルダーをファイルマネージャーで開く",  // 122
    "ファイルマネージャーで開く",  // 123
    "スキャンを開く",  // 124
    "「%s」から開きました",  // 125
    "「%s」から開きました（作成: %s）",  // 126
    "開いたスキャン",  // 127
    "「%s」を開いています …",  // 128
    "その他",  // 129
    "他のアプリの非公開データ",  // 130
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 131
    "圧縮に失敗しました",  // 132
    "アクセスが拒否されました",  // 133
    "保護",  // 134
    "保護されたシステムの場所",  // 135
    "クイック選択",  // 136
    "読み取りエラー (アクセス権なし)",  // 137
    "読み取りエラー (マウントをスキップ)",  // 138
    "読み取り専用の場所",  // 139
    "削除リストから外す",  // 140
    "前回スキャンしたフォルダーを再度開く",  // 141
    "再スキャン",  // 142
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 143
    "スキャンを保存",  // 144
    "スキャン",  // 145
    "FOLDER（既定: 現在のフォルダー）をスキャンし、ncdu と gdu の JSON エクスポート形式で FILE に書き込みます（「-」は標準出力）。ウィンドウは開きません。",  // 146
    "ウィンドウで FOLDER をスキャンします。",  // 147
    "スキャン完了: %s 個のファイル",  // 148
    "スキャンを開始しました",  // 149
    "スキャン中… %s / %s 個の CPU コアを使用",  // 150
    "検索",  // 151
    "設定",  // 152
    "割合",  // 153
    "表示",  // 154
    "すべて表示",  // 155
    "ログを表示",  // 156
    "バージョンを表示します。",  // 157
    "このヘルプを表示します。",  // 158
    "サイズ",  // 159
    "サイズはディスク上で実際に占有している容量です。",  // 160
    "小さなファイル",  // 161
    "1 つのファイルシステム内に留める",  // 162
    "システム",  // 163
    "システム領域 (root 所有)",  // 164
    "このサンドボックスではシステムフォルダーは表示されません。",  // 165
    "アーカイブを作成できませんでした。",  // 166
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 167
    "ファイル内の圧縮データが壊れています。",  // 168
    "削除リストは空です。",  // 169
    "ファイルを読み込めませんでした: %s",  // 170
    "ファイルが中のスキャンより先に終わっています。",  // 171
    "ファイルが空です。",  // 172
    "このファイルは JSON エクスポート形式のスキャンではありません。",  // 173
    "このファイルの形式バージョンには対応していません。",  // 174
    "元のフォルダーはもう存在しません",  // 175
    "項目を移動できませんでした",  // 176
    "項目を削除できませんでした",  // 177
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 178
    "元の場所は別のファイルシステム上にあります",  // 179
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 180
    "スキャンしたフォルダー自体",  // 181
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 182
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 183
    "この項目はもうゴミ箱にありません",  // 184
    "テーマ",  // 185
    "大きなフォルダーでは時間がかかる場合があります。",  // 186
    "通常のファイルではありません。",  // 187
    "これはあなたのゴミ箱フォルダーではありません",  // 188
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 189
    "ツリー",  // 190
    "種類",  // 191
    "入力して検索",  // 192
    "1 つ上の階層へ",  // 193
    "1 つ上の階層へ (Alt+↑)",  // 194
    "ビデオ",  // 195
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 196
    "ズームイン",  // 197
    "「%s」を「%s」にエクスポートできません: %s",  // 198
    "新しい",  // 199
    "古い",  // 200
    "秒",  // 201
    "「%s」をスキャンとして開けません。",  // 202
    "「%s」を削除できませんでした: %s",  // 203
    "「%s」をゴミ箱に移動できませんでした: %s",  // 204
    "「%s」を書き込めませんでした: %s",  // 205
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 206
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 207
    "📦 フォルダーを圧縮 (tar.gz)",  // 208
    "🗑 削除対象に追加",  // 209
};

const char* const VALUES_ko[KEY_COUNT] = {
    "파일 %s개",  // 0
    "%s개 파일 읽음",  // 1
    "파일 %s개 검사함",  // 2
    "폴더 %s개 건너뜀 (접근 권한 없음)",  // 3
    "폴더 %s개 건너뜀 (원격 또는 FUSE 마운트)",  // 4
    "항목 %s개를 삭제하지 못했습니다.",  // 5
    "항목 %s개를 휴지통으로 옮기지 못했습니다.",  // 6
    "일치 항목 %s개",  // 7
    "항목 %s개 더 있음",  // 8
    "%s을(를) 휴지통으로 옮겼습니다.",  // 9
    "검사 또는 삭제 중 문제 %s개",  // 10
    "문제 %s개 · 예상된 항목 %s개 건너뜀",  // 11
    "%s 확보 가능",  // 12
    "%s 사용 중 · %s 남음 (전체 %s)",  // 13
    "파일(&F)",  // 14
    "도움말(&H)",  // 15
    "도구(&T)",  // 16
    "보기(&V)",  // 17
    "(%s번째 바이트)",  // 18
    "--export에는 파일 이름과 최대 하나의 폴더가 필요합니다.",  // 19
    "파일 1개",  // 20
    "일치 항목 1개",  // 21
    "이 항목으로 가는 경로의 폴더가 심볼릭 링크입니다",  // 22
    "단일 항목이 아닌 그룹",  // 23
    "파일의 이름이 비어 있거나 “/”를 포함합니다.",  // 24
    "파일의 숫자가 음수이거나 범위를 벗어났습니다.",  // 25
    "파일의 값이 너무 깁니다.",  // 26
    "%s 정보",  // 27
    "기간",  // 28
    "파일의 항목이 내보내기 형식이 요구하는 구조가 아닙니다.",  // 29
    "다른 항목이 지금 원래 이름을 쓰고 있습니다",  // 30
    "다른 사용자",  // 31
    "다른 사용자의 홈 폴더",  // 32
    "응용 프로그램",  // 33
    "압축 파일",  // 34
    "오디오",  // 35
    "자동",  // 36
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 37
    "취소",  // 38
    "검사 취소",  // 39
    "검사를 열 수 없음",  // 40
    "검사를 저장할 수 없음",  // 41
    "선택",  // 42
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 43
    "폴더 선택",  // 44
    "비우기",  // 45
    "닫기",  // 46
    "코드/데이터",  // 47
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 48
    "“%s” 압축 중…",  // 49
    "복사",  // 50
    "경로 복사",  // 51
    "휴지통 기록을 쓸 수 없습니다",  // 52
    "하드 링크는 한 번만 세기",  // 53
    "만든 날짜",  // 54
    "어둡게",  // 55
    "Del 삭제 대상으로 표시",  // 56
    "Del 삭제 목록에서 제거",  // 57
    "삭제",  // 58
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 59
    "삭제 오류",  // 60
    "삭제 목록",  // 61
    "삭제 목록 – 큰 항목부터",  // 62
    "삭제 목록: %s · %s",  // 63
    "영구 삭제",  // 64
    "삭제됨",  // 65
    "%s을(를) 영구 삭제했습니다 — 공간이 확보되었습니다.",  // 66
    "삭제 실패",  // 67
    "선택 해제",  // 68
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 69
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 70
    "개발",  // 71
    "면책 조항",  // 72
    "알림 닫기",  // 73
    "문서",  // 74
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 75
    "끝내기(&X)",  // 76
    "전체 시스템 (/)",  // 77
    "예상됨, 건너뜀",  // 78
    "파일",  // 79
    "파일 수",  // 80
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 81
    "폴더 압축됨",  // 82
    "폴더",  // 83
    "확보되는 공간: %s",  // 84
    "숨기기",  // 85
    "홈 폴더",  // 86
    "이미지",  // 87
    "파일 관리자에서 보기",  // 88
    "가장 큰 하위 폴더로",  // 89
    "가장 큰 하위 폴더로 (Alt+↓)",  // 90
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 91
    "휴지통 안의 항목은 휴지통으로 옮길 수 없습니다",  // 92
    "Kelvora",  // 93
    "언어",  // 94
    "밝게",  // 95
    "로그",  // 96
    "로그 (%s)",  // 97
    "맵",  // 98
    "삭제 대상으로 표시",  // 99
    "표시됨",  // 100
    "표시, 삭제, 압축, 파일 관리자를 사용할 수 없습니다.",  // 101
    "수정한 날짜",  // 102
    "마운트 지점",  // 103
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 104
    "휴지통으로 이동",  // 105
    "%s을(를) 휴지통으로 옮겼습니다.",  // 106
    "이름",  // 107
    "이름이 올바른 UTF-8이 아님",  // 108
    "다음",  // 109
    "접근 권한 없음",  // 110
    "접근 권한 없음 – 크기 알 수 없음",  // 111
    "일치 항목 없음",  // 112
    "처음 %s개 항목에 일치 항목 없음",  // 113
    "문제가 없습니다.",  // 114
    "실제 문제는 없습니다.",  // 115
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 116
    "파일에서 연 검사에서는 사용할 수 없습니다. 해당 파일이 이 컴퓨터에 없을 수 있습니다.",  // 117
    "완전히 제거되지 않음: 안에 다른 파일 시스템이 마운트되어 있어 그대로 두었습니다",  // 118
    "여기에 표시할 항목이 없습니다.",  // 119
    "열기",  // 120
    "FILE에 저장된 검사(비압축, gzip 또는 zstd)를 창에서 엽니다.",  // 121
    "현재 폴더를 파일 관리자에서 열기",  // 122
    "파일 관리자에서 열기",  // 123
    "검사 열기",  // 124
    "“%s”에서 열림",  // 125
    "“%s”에서 열림, 작성: %s",  // 126
    "열린 검사",  // 127
    "“%s” 여는 중 …",  // 128
    "기타",  // 129
    "다른 앱의 개인 데이터",  // 130
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 131
    "압축 실패",  // 132
    "권한이 거부되었습니다",  // 133
    "보호됨",  // 134
    "보호된 시스템 위치",  // 135
    "빠른 선택",  // 136
    "읽기 오류 (접근 권한 없음)",  // 137
    "읽기 오류 (마운트 건너뜀)",  // 138
    "읽기 전용 위치",  // 139
    "삭제 목록에서 제거",  // 140
    "마지막으로 검사한 폴더 다시 열기",  // 141
    "다시 검사",  // 142
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 143
    "검사 저장",  // 144
    "검사",  // 145
    "FOLDER(기본값: 현재 폴더)를 검사하여 ncdu와 gdu의 JSON 내보내기 형식으로 FILE에 씁니다(“-”는 표준 출력). 창은 열지 않습니다.",  // 146
    "창에서 FOLDER를 검사합니다.",  // 147
    "검사 완료: 파일 %s개",  // 148
    "검사 시작됨",  // 149
    "검사 중… CPU 코어 %s/%s개 사용",  // 150
    "검색",  // 151
    "설정",  // 152
    "비율",  // 153
    "보기",  // 154
    "모두 보기",  // 155
    "로그 보기",  // 156
    "버전을 표시합니다.",  // 157
    "이 도움말을 표시합니다.",  // 158
    "크기",  // 159
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 160
    "작은 파일",  // 161
    "한 파일 시스템 안에서만 검사",  // 162
    "시스템",  // 163
    "시스템 영역 (root 소유)",  // 164
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 165
    "압축 파일을 만들 수 없습니다.",  // 166
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 167
    "파일의 압축 데이터가 손상되었습니다.",  // 168
    "삭제 목록이 비어 있습니다.",  // 169
    "파일을 읽을 수 없습니다: %s",  // 170
    "파일이 그 안의 검사보다 먼저 끝납니다.",  // 171
    "파일이 비어 있습니다.",  // 172
    "이 파일은 JSON 내보내기 형식의 검사가 아닙니다.",  // 173
    "파일의 형식 버전은 지원되지 않습니다.",  // 174
    "원래 있던 폴더가 더 이상 없습니다",  // 175
    "항목을 옮길 수 없습니다",  // 176
    "항목을 제거할 수 없습니다",  // 177
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 178
    "원래 위치가 다른 파일 시스템에 있습니다",  // 179
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 180
    "검사한 폴더 자체",  // 181
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 182
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 183
    "휴지통에 이 항목이 더 이상 없습니다",  // 184
    "테마",  // 185
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 186
    "일반 파일이 아닙니다.",  // 187
    "사용자의 휴지통 폴더가 아닙니다",  // 188
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 189
    "트리",  // 190
    "형식",  // 191
    "입력하여 검색",  // 192
    "한 단계 위로",  // 193
    "한 단계 위로 (Alt+↑)",  // 194
    "비디오",  // 195
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 196
    "확대",  // 197
    "“%s”을(를) “%s”(으)로 내보낼 수 없습니다: %s",  // 198
    "최근",  // 199
    "오래됨",  // 200
    "초",  // 201
    "“%s”을(를) 검사로 열 수 없습니다.",  // 202
    "“%s”을(를) 삭제하지 못했습니다: %s",  // 203
    "“%s”을(를) 휴지통으로 옮기지 못했습니다: %s",  // 204
    "“%s”을(를) 쓸 수 없습니다: %s",  // 205
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 206
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 207
    "📦 폴더 압축 (tar.gz)",  // 208
    "🗑 삭제 대상으로 표시",  // 209
};

const char* const VALUES_nl[KEY_COUNT] = {
    "%s bestanden",  // 0
    "%s bestanden gelezen",  // 1
    "%s bestanden gescand",  // 2
    "%s mappen overgeslagen (geen toegang)",  // 3
    "%s mappen overgeslagen (externe of FUSE-koppeling)",  // 4
    "%s item(s) konden niet worden verwijderd.",  // 5
    "%s item(s) konden niet naar de prullenbak worden verplaatst.",  // 6
    "%s resultaten",  // 7
    "Nog %s items",  // 8
    "%s naar de prullenbak verplaatst.",  // 9
    "%s probleem/problemen bij het scannen of verwijderen",  // 10
    "%s probleem/problemen · %s verwacht, overgeslagen",  // 11
    "%s vrij te maken",  // 12
    "%s gebruikt · %s vrij van %s",  // 13
    "&Bestand",  // 14
    "&Help",  // 15
    "E&xtra",  // 16
    "Beel&d",  // 17
    "(bij byte %s)",  // 18
    "--export heeft een bestandsnaam en hoogstens één map nodig.",  // 19
    "1 bestand",  // 20
    "1 resultaat",  // 21
    "Een map op het pad naar dit item is een symbolische koppeling",  // 22
    "Een groep, geen afzonderlijk item",  // 23
    "Een naam in het bestand is leeg of bevat ‘/’.",  // 24
    "Een getal in het bestand is negatief of buiten bereik.",  // 25
    "Een waarde in het bestand is te lang.",  // 26
    "Over %s",  // 27
    "Leeftijd",  // 28
    "Een item in het bestand is niet opgebouwd zoals de exportindeling vereist.",  // 29
    "Een ander item heeft nu de oorspronkelijke naam",  // 30
    "Andere gebruiker",  // 31
    "Persoonlijke map van een andere gebruiker",  // 32
    "Toepassingen",  // 33
    "Archieven",  // 34
    "Geluid",  // 35
    "Automatisch",  // 36
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 37
    "Annuleren",  // 38
    "Scan annuleren",  // 39
    "Scan kan niet worden geopend",  // 40
    "Scan kan niet worden opgeslagen",  // 41
    "Kiezen",  // 42
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 43
    "Map kiezen",  // 44
    "Wissen",  // 45
    "Sluiten",  // 46
    "Code/gegevens",  // 47
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 48
    "‘%s’ wordt gecomprimeerd …",  // 49
    "Kopiëren",  // 50
    "Pad kopiëren",  // 51
    "Kon de prullenbakgegevens niet schrijven",  // 52
    "Harde koppelingen slechts één keer tellen",  // 53
    "Aangemaakt",  // 54
    "Donker",  // 55
    "Del Markeren voor verwijdering",  // 56
    "Del Van de verwijderlijst halen",  // 57
    "Verwijderen",  // 58
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 59
    "Fout bij verwijderen",  // 60
    "Verwijderlijst",  // 61
    "Verwijderlijst – grootste eerst",  // 62
    "Verwijderlijst: %s · %s",  // 63
    "Definitief verwijderen",  // 64
    "Verwijderd",  // 65
    "%s definitief verwijderd — ruimte vrijgemaakt.",  // 66
    "Verwijderen mislukt",  // 67
    "Deselecteren",  // 68
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 69
    "Overbodige bestanden – meestal veilig te verwijderen",  // 70
    "Ontwikkeld door",  // 71
    "Disclaimer",  // 72
    "Melding sluiten",  // 73
    "Documenten",  // 74
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 75
    "&Afsluiten",  // 76
    "Hele systeem (/)",  // 77
    "Verwacht, overgeslagen",  // 78
    "Bestand",  // 79
    "Bestanden",  // 80
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 81
    "Map gecomprimeerd",  // 82
    "Mappen",  // 83
    "Maakt vrij: %s",  // 84
    "Verbergen",  // 85
    "Persoonlijke map",  // 86
    "Afbeeldingen",  // 87
    "Tonen in map",  // 88
    "Naar de grootste submap",  // 89
    "Naar de grootste submap (Alt+↓)",  // 90
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 91
    "Items in een prullenbak kunnen niet naar een prullenbak worden verplaatst",  // 92
    "Kelvora",  // 93
    "Taal",  // 94
    "Licht",  // 95
    "Logboek",  // 96
    "Logboek (%s)",  // 97
    "Kaart",  // 98
    "Markeren voor verwijdering",  // 99
    "Gemarkeerd",  // 100
    "Markeren, verwijderen, comprimeren en de bestandsbeheerder staan uit.",  // 101
    "Gewijzigd",  // 102
    "Koppelpunten",  // 103
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 104
    "Naar prullenbak verplaatsen",  // 105
    "%s naar de prullenbak verplaatst.",  // 106
    "Naam",  // 107
    "Naam is geen geldige UTF-8",  // 108
    "Volgende",  // 109
    "Geen toegang",  // 110
    "Geen toegang – grootte onbekend",  // 111
    "Geen resultaten",  // 112
    "Geen resultaten in de eerste %s items",  // 113
    "Geen problemen.",  // 114
    "Geen echte problemen.",  // 115
    "Voor deze locatie is geen prullenbak beschikbaar",  // 116
    "Niet beschikbaar voor een scan die uit een bestand is geopend: de bestanden staan misschien niet op deze computer.",  // 117
    "Niet volledig verwijderd: er is binnenin een ander bestandssysteem aangekoppeld, dat ongemoeid is gelaten",  // 118
    "Hier is niets te tonen.",  // 119
    "Openen",  // 120
    "Opent een in FILE opgeslagen scan (ongecomprimeerd, gzip of zstd) in het venster.",  // 121
    "Huidige map openen in bestandsbeheerder",  // 122
    "Openen in bestandsbeheerder",  // 123
    "Scan openen",  // 124
    "Geopend uit ‘%s’",  // 125
    "Geopend uit ‘%s’, geschreven door %s",  // 126
    "Geopende scan",  // 127
    "‘%s’ wordt geopend …",  // 128
    "Overig",  // 129
    "Privégegevens van andere apps",  // 130
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 131
    "Comprimeren mislukt",  // 132
    "Toegang geweigerd",  // 133
    "Beschermd",  // 134
    "Beschermde systeemlocatie",  // 135
    "Snelkeuze",  // 136
    "Leesfout (geen toegang)",  // 137
    "Leesfout (koppeling overgeslagen)",  // 138
    "Alleen-lezenlocatie",  // 139
    "Van de verwijderlijst halen",  // 140
    "De laatst gescande map opnieuw openen",  // 141
    "Opnieuw scannen",  // 142
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 143
    "Scan opslaan",  // 144
    "Scannen",  // 145
    "Scant FOLDER (standaard: de huidige map) en schrijft die naar FILE in de JSON-exportindeling van ncdu en gdu (‘-’ voor standaarduitvoer), zonder venster.",  // 146
    "Scant FOLDER in het venster.",  // 147
    "Scan voltooid: %s bestanden",  // 148
    "Scan gestart",  // 149
    "Bezig met scannen … op %s van %s CPU-kernen",  // 150
    "Zoeken",  // 151
    "Instellingen",  // 152
    "Aandeel",  // 153
    "Tonen",  // 154
    "Alles tonen",  // 155
    "Logboek tonen",  // 156
    "Toont de versie.",  // 157
    "Toont deze hulp.",  // 158
    "Grootte",  // 159
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 160
    "Kleine bestanden",  // 161
    "Op één bestandssysteem blijven",  // 162
    "Systeem",  // 163
    "Systeemgebieden (eigendom van root)",  // 164
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 165
    "Het archief kon niet worden aangemaakt.",  // 166
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 167
    "De gecomprimeerde gegevens in het bestand zijn beschadigd.",  // 168
    "De verwijderlijst is leeg.",  // 169
    "Het bestand kon niet worden gelezen: %s",  // 170
    "Het bestand houdt op voordat de scan erin klaar is.",  // 171
    "Het bestand is leeg.",  // 172
    "Het bestand is geen scan in de JSON-exportindeling.",  // 173
    "De indelingsversie van het bestand wordt niet ondersteund.",  // 174
    "De map waar het vandaan kwam bestaat niet meer",  // 175
    "Het item kon niet worden verplaatst",  // 176
    "Het item kon niet worden verwijderd",  // 177
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 178
    "De oorspronkelijke locatie staat op een ander bestandssysteem",  // 179
    "De scan weet nog niets van het nieuwe archief",  // 180
    "De gescande map zelf",  // 181
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 182
    "De prullenbak bevat al te veel bestanden met die naam",  // 183
    "De prullenbak bevat dit item niet meer",  // 184
    "Thema",  // 185
    "Bij grote mappen kan dit even duren.",  // 186
    "Dit is geen gewoon bestand.",  // 187
    "Dit is geen prullenbakmap van u",  // 188
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 189
    "Boom",  // 190
    "Soort",  // 191
    "Typ om te zoeken",  // 192
    "Eén niveau omhoog",  // 193
    "Eén niveau omhoog (Alt+↑)",  // 194
    "Video",  // 195
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 196
    "Inzoomen",  // 197
    "kan ‘%s’ niet exporteren naar ‘%s’: %s",  // 198
    "nieuwer",  // 199
    "ouder",  // 200
    "s",  // 201
    "‘%s’ kan niet als scan worden geopend.",  // 202
    "‘%s’ kon niet worden verwijderd: %s",  // 203
    "‘%s’ kon niet naar de prullenbak worden verplaatst: %s",  // 204
    "‘%s’ kon niet worden geschreven: %s",  // 205
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 206
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 207
    "📦 Map comprimeren (tar.gz)",  // 208
    "🗑 Markeren voor verwijdering",  // 209
};

const char* const VALUES_pl[KEY_COUNT] = {
    "Pliki: %s",  // 0
    "Odczytane pliki: %s",  // 1
    "Przeskanowane pliki: %s",  // 2
    "Pominięte katalogi (brak dostępu): %s",  // 3
    "Pominięte katalogi (montowanie zdalne lub FUSE): %s",  // 4
    "Nie udało się usunąć elementów: %s.",  // 5
    "Nie udało się przenieść do kosza elementów: %s.",  // 6
    "Wyniki: %s",  // 7
    "Pozostałe elementy: %s",  // 8
    "Przeniesiono do kosza: %s.",  // 9
    "Problemy podczas skanowania lub usuwania: %s",  // 10
    "Problemy: %s · oczekiwane, pominięte: %s",  // 11
    "Do odzyskania: %s",  // 12
    "Zajęte: %s · wolne: %s z %s",  // 13
    "&Plik",  // 14
    "Pomo&c",  // 15
    "&Narzędzia",  // 16
    "&Widok",  // 17
    "(bajt %s)",  // 18
    "--export wymaga nazwy pliku i co najwyżej jednego katalogu.",  // 19
    "1 plik",  // 20
    "1 wynik",  // 21
    "Jeden z katalogów na ścieżce do tego elementu jest dowiązaniem symbolicznym",  // 22
    "Grupa, nie pojedynczy element",  // 23
    "Nazwa w pliku jest pusta lub zawiera „/”.",  // 24
    "Liczba w pliku jest ujemna lub poza zakresem.",  // 25
    "Wartość w pliku jest za długa.",  // 26
    "O programie %s",  // 27
    "Wiek",  // 28
    "Wpis w pliku nie ma układu wymaganego przez format eksportu.",  // 29
    "Inny element nosi teraz jego pierwotną nazwę",  // 30
    "Inny użytkownik",  // 31
    "Katalog domowy innego użytkownika",  // 32
    "Programy",  // 33
    "Archiwa",  // 34
    "Dźwięk",  // 35
    "Automatycznie",  // 36
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 37
    "Anuluj",  // 38
    "Anuluj skanowanie",  // 39
    "Nie można otworzyć skanowania",  // 40
    "Nie można zapisać skanowania",  // 41
    "Wybierz",  // 42
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 43
    "Wybierz katalog",  // 44
    "Wyczyść",  // 45
    "Zamknij",  // 46
    "Kod/dane",  // 47
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 48
    "Kompresowanie „%s”…",  // 49
    "Kopiuj",  // 50
    "Kopiuj ścieżkę",  // 51
    "Nie udało się zapisać informacji kosza",  // 52
    "Licz dowiązania twarde tylko raz",  // 53
    "Utworzono",  // 54
    "Ciemny",  // 55
    "Del Oznacz do usunięcia",  // 56
    "Del Usuń z listy do usunięcia",  // 57
    "Usuń",  // 58
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 59
    "Błąd usuwania",  // 60
    "Lista do usunięcia",  // 61
    "Lista do usunięcia – od największych",  // 62
    "Lista do usunięcia: %s · %s",  // 63
    "Usuń trwale",  // 64
    "Usunięto",  // 65
    "Trwale usunięto %s — zwolniono miejsce.",  // 66
    "Usuwanie się nie powiodło",  // 67
    "Odznacz",  // 68
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 69
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 70
    "Opracowane przez",  // 71
    "Zastrzeżenie",  // 72
    "Odrzuć powiadomienie",  // 73
    "Dokumenty",  // 74
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 75
    "&Zakończ",  // 76
    "Cały system (/)",  // 77
    "Oczekiwane, pominięte",  // 78
    "Plik",  // 79
    "Pliki",  // 80
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 81
    "Skompresowano katalog",  // 82
    "Katalogi",  // 83
    "Zwolni: %s",  // 84
    "Ukryj",  // 85
    "Katalog domowy",  // 86
    "Obrazy",  // 87
    "Pokaż w katalogu",  // 88
    "Do największego podkatalogu",  // 89
    "Do największego podkatalogu (Alt+↓)",  // 90
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 91
    "Elementów znajdujących się w koszu nie można przenieść do kosza",  // 92
    "Kelvora",  // 93
    "Język",  // 94
    "Jasny",  // 95
    "Dziennik",  // 96
    "Dziennik (%s)",  // 97
    "Mapa",  // 98
    "Oznacz do usunięcia",  // 99
    "Oznaczone",  // 100
    "Zaznaczanie, usuwanie, kompresja i menedżer plików są wyłączone.",  // 101
    "Zmieniono",  // 102
    "Punkty montowania",  // 103
    "Przenieść do kosza elementy: %s · %s?",  // 104
    "Przenieś do kosza",  // 105
    "Przeniesiono do kosza %s.",  // 106
    "Nazwa",  // 107
    "Nazwa nie jest poprawnym UTF-8",  // 108
    "Następny",  // 109
    "Brak dostępu",  // 110
    "Brak dostępu – rozmiar nieznany",  // 111
    "Brak wyników",  // 112
    "Brak wyników wśród pierwszych %s elementów",  // 113
    "Brak problemów.",  // 114
    "Brak rzeczywistych problemów.",  // 115
    "Dla tego położenia nie jest dostępny żaden kosz",  // 116
    "Niedostępne dla skanowania otwartego z pliku: jego pliki mogą nie znajdować się na tym komputerze.",  // 117
    "Nie usunięto całkowicie: wewnątrz zamontowano inny system plików, który pozostawiono bez zmian",  // 118
    "Nic tu nie ma do wyświetlenia.",  // 119
    "Otwórz",  // 120
    "Otwiera w oknie skanowanie zapisane w FILE (zwykłe, gzip lub zstd).",  // 121
    "Otwórz bieżący katalog w menedżerze plików",  // 122
    "Otwórz w menedżerze plików",  // 123
    "Otwórz skanowanie",  // 124
    "Otwarto z „%s”",  // 125
    "Otwarto z „%s”, zapisane przez %s",  // 126
    "Otwarte skanowanie",  // 127
    "Otwieranie „%s” …",  // 128
    "Inne",  // 129
    "Prywatne dane innych programów",  // 130
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 131
    "Kompresowanie się nie powiodło",  // 132
    "Odmowa dostępu",  // 133
    "Chronione",  // 134
    "Chronione położenie systemowe",  // 135
    "Szybki wybór",  // 136
    "Błąd odczytu (brak dostępu)",  // 137
    "Błąd odczytu (pominięte montowanie)",  // 138
    "Położenie tylko do odczytu",  // 139
    "Usuń z listy do usunięcia",  // 140
    "Otwórz ponownie ostatnio skanowany katalog",  // 141
    "Skanuj ponownie",  // 142
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 143
    "Zapisz skanowanie",  // 144
    "Skanowanie",  // 145
    "Skanuje FOLDER (domyślnie: bieżący katalog) i zapisuje go do FILE w formacie eksportu JSON programów ncdu i gdu („-” dla standardowego wyjścia), bez okna.",  // 146
    "Skanuje FOLDER w oknie.",  // 147
    "Ukończono skanowanie. Pliki: %s",  // 148
    "Rozpoczęto skanowanie",  // 149
    "Skanowanie… na %s z %s rdzeni procesora",  // 150
    "Wyszukiwanie",  // 151
    "Ustawienia",  // 152
    "Udział",  // 153
    "Pokaż",  // 154
    "Pokaż wszystko",  // 155
    "Pokaż dziennik",  // 156
    "Wyświetla wersję.",  // 157
    "Wyświetla tę pomoc.",  // 158
    "Rozmiar",  // 159
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 160
    "Małe pliki",  // 161
    "Pozostań w jednym systemie plików",  // 162
    "System",  // 163
    "Obszary systemowe (należące do roota)",  // 164
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 165
    "Nie udało się utworzyć archiwum.",  // 166
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 167
    "Skompresowane dane w pliku są uszkodzone.",  // 168
    "Lista do usunięcia jest pusta.",  // 169
    "Nie można odczytać pliku: %s",  // 170
    "Plik kończy się przed końcem zawartego w nim skanowania.",  // 171
    "Plik jest pusty.",  // 172
    "Plik nie jest skanowaniem w formacie eksportu JSON.",  // 173
    "Wersja formatu pliku nie jest obsługiwana.",  // 174
    "Katalog, z którego pochodzi, już nie istnieje",  // 175
    "Nie udało się przenieść elementu",  // 176
    "Nie udało się usunąć elementu",  // 177
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 178
    "Pierwotne miejsce znajduje się w innym systemie plików",  // 179
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 180
    "Sam skanowany katalog",  // 181
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 182
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 183
    "Kosz nie zawiera już tego elementu",  // 184
    "Motyw",  // 185
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 186
    "To nie jest zwykły plik.",  // 187
    "To nie jest Twój katalog kosza",  // 188
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 189
    "Drzewo",  // 190
    "Typ",  // 191
    "Wpisz, aby wyszukać",  // 192
    "W górę o poziom",  // 193
    "W górę o poziom (Alt+↑)",  // 194
    "Wideo",  // 195
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 196
    "Powiększ",  // 197
    "nie można wyeksportować „%s” do „%s”: %s",  // 198
    "nowsze",  // 199
    "starsze",  // 200
    "s",  // 201
    "„%s” nie daje się otworzyć jako skanowanie.",  // 202
    "Nie udało się usunąć „%s”: %s",  // 203
    "Nie udało się przenieść „%s” do kosza: %s",  // 204
    "Nie można zapisać „%s”: %s",  // 205
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 206
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 207
    "📦 Kompresuj katalog (tar.gz)",  // 208
    "🗑 Oznacz do usunięcia",  // 209
};

const char* const VALUES_pt[KEY_COUNT] = {
    "%s ficheiros",  // 0
    "%s ficheiros lidos",  // 1
    "%s ficheiros analisados",  // 2
    "%s pastas ignoradas (sem acesso)",  // 3
    "%s pastas ignoradas (montagem remota ou FUSE)",  // 4
    "Não foi possível eliminar %s item(ns).",  // 5
    "Não foi possível mover %s item(ns) para o lixo.",  // 6
    "%s correspondências",  // 7
    "Mais %s itens",  // 8
    "%s movido para o lixo.",  // 9
    "%s problema(s) ao analisar ou eliminar",  // 10
    "%s problema(s) · %s esperados, ignorados",  // 11
    "%s recuperáveis",  // 12
    "%s usados · %s livres de %s",  // 13
    "&Ficheiro",  // 14
    "A&juda",  // 15
    "F&erramentas",  // 16
    "&Ver",  // 17
    "(no byte %s)",  // 18
    "--export precisa de um nome de ficheiro e no máximo uma pasta.",  // 19
    "1 ficheiro",  // 20
    "1 correspondência",  // 21
    "Uma pasta no caminho deste item é uma ligação simbólica",  // 22
    "Um grupo, não um único item",  // 23
    "Um nome do ficheiro está vazio ou contém «/».",  // 24
    "Um número do ficheiro é negativo ou está fora do intervalo.",  // 25
    "Um valor do ficheiro é demasiado longo.",  // 26
    "Acerca do %s",  // 27
    "Idade",  // 28
    "Uma entrada do ficheiro não tem a estrutura que o formato de exportação exige.",  // 29
    "Outro item tem agora o seu nome original",  // 30
    "Outro utilizador",  // 31
    "Pasta pessoal de outro utilizador",  // 32
    "Aplicações",  // 33
    "Arquivos",  // 34
    "Áudio",  // 35
    "Automático",  // 36
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 37
    "Cancelar",  // 38
    "Cancelar análise",  // 39
    "Não é possível abrir a análise",  // 40
    "Não é possível guardar a análise",  // 41
    "Escolher",  // 42
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 43
    "Escolher pasta",  // 44
    "Limpar",  // 45
    "Fechar",  // 46
    "Código/Dados",  // 47
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 48
    "A comprimir «%s»…",  // 49
    "Copiar",  // 50
    "Copiar caminho",  // 51
    "Não foi possível escrever o registo do lixo",  // 52
    "Contar ligações físicas só uma vez",  // 53
    "Criado",  // 54
    "Escuro",  // 55
    "Del Marcar para eliminar",  // 56
    "Del Remover da lista de eliminação",  // 57
    "Eliminar",  // 58
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 59
    "Erro ao eliminar",  // 60
    "Lista de eliminação",  // 61
    "Lista de eliminação – maiores primeiro",  // 62
    "Lista de eliminação: %s · %s",  // 63
    "Eliminar permanentemente",  // 64
    "Eliminado",  // 65
    "%s eliminados permanentemente — espaço libertado.",  // 66
    "Falha ao eliminar",  // 67
    "Desmarcar seleção",  // 68
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 69
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 70
    "Desenvolvido por",  // 71
    "Aviso legal",  // 72
    "Dispensar aviso",  // 73
    "Documentos",  // 74
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 75
    "&Sair",  // 76
    "Sistema inteiro (/)",  // 77
    "Esperados, ignorados",  // 78
    "Ficheiro",  // 79
    "Ficheiros",  // 80
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 81
    "Pasta comprimida",  // 82
    "Pastas",  // 83
    "Liberta: %s",  // 84
    "Ocultar",  // 85
    "Pasta pessoal",  // 86
    "Imagens",  // 87
    "Mostrar na pasta",  // 88
    "Para a maior subpasta",  // 89
    "Para a maior subpasta (Alt+↓)",  // 90
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 91
    "Os itens que estão num lixo não podem ser movidos para o lixo",  // 92
    "Kelvora",  // 93
    "Idioma",  // 94
    "Claro",  // 95
    "Registo",  // 96
    "Registo (%s)",  // 97
    "Mapa",  // 98
    "Marcar para eliminar",  // 99
    "Marcado",  // 100
    "Marcar, eliminar, comprimir e o gestor de ficheiros estão desativados.",  // 101
    "Modificado",  // 102
    "Pontos de montagem",  // 103
    "Mover %s item(ns) · %s para o lixo?",  // 104
    "Mover para o lixo",  // 105
    "%s movidos para o lixo.",  // 106
    "Nome",  // 107
    "O nome não é UTF-8 válido",  // 108
    "Seguinte",  // 109
    "Sem acesso",  // 110
    "Sem acesso – tamanho desconhecido",  // 111
    "Sem correspondências",  // 112
    "Sem resultados nos primeiros %s itens",  // 113
    "Sem problemas.",  // 114
    "Sem problemas reais.",  // 115
    "Não há nenhum lixo disponível para esta localização",  // 116
    "Indisponível para uma análise aberta a partir de um ficheiro: os seus ficheiros podem não estar neste computador.",  // 117
    "Não foi removido por completo: está montado lá dentro outro sistema de ficheiros, que ficou como estava",  // 118
    "Nada para mostrar aqui.",  // 119
    "Abrir",  // 120
    "Abre na janela uma análise guardada em FILE (simples, gzip ou zstd).",  // 121
    "Abrir a pasta atual no gestor de ficheiros",  // 122
    "Abrir no gestor de ficheiros",  // 123
    "Abrir análise",  // 124
    "Aberto a partir de «%s»",  // 125
    "Aberto a partir de «%s», escrito por %s",  // 126
    "Análise aberta",  // 127
    "A abrir «%s» …",  // 128
    "Outros",  // 129
    "Dados privados de outras aplicações",  // 130
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 131
    "Falha ao comprimir",  // 132
    "Permissão negada",  // 133
    "Protegido",  // 134
    "Localização protegida do sistema",  // 135
    "Escolha rápida",  // 136
    "Erro de leitura (sem acesso)",  // 137
    "Erro de leitura (montagem ignorada)",  // 138
    "Localização só de leitura",  // 139
    "Remover da lista de eliminação",  // 140
    "Reabrir a última pasta analisada",  // 141
    "Voltar a analisar",  // 142
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 143
    "Guardar análise",  // 144
    "Análise",  // 145
    "Analisa FOLDER (predefinição: a pasta atual) e escreve-a em FILE no formato de exportação JSON do ncdu e do gdu («-» para a saída padrão), sem janela.",  // 146
    "Analisa FOLDER na janela.",  // 147
    "Análise concluída: %s ficheiros",  // 148
    "Análise iniciada",  // 149
    "A analisar… em %s de %s núcleos de CPU",  // 150
    "Procurar",  // 151
    "Definições",  // 152
    "Quota",  // 153
    "Mostrar",  // 154
    "Mostrar tudo",  // 155
    "Mostrar registo",  // 156
    "Mostra a versão.",  // 157
    "Mostra esta ajuda.",  // 158
    "Tamanho",  // 159
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 160
    "Ficheiros pequenos",  // 161
    "Ficar num só sistema de ficheiros",  // 162
    "Sistema",  // 163
    "Áreas do sistema (pertencentes a root)",  // 164
    "As pastas do sistema não são visíveis nesta sandbox.",  // 165
    "Não foi possível criar o arquivo.",  // 166
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 167
    "Os dados comprimidos do ficheiro estão danificados.",  // 168
    "A lista de eliminação está vazia.",  // 169
    "Não foi possível ler o ficheiro: %s",  // 170
    "O ficheiro termina antes da análise que contém.",  // 171
    "O ficheiro está vazio.",  // 172
    "O ficheiro não é uma análise no formato de exportação JSON.",  // 173
    "A versão do formato do ficheiro não é suportada.",  // 174
    "A pasta de onde veio já não existe",  // 175
    "Não foi possível mover o item",  // 176
    "Não foi possível remover o item",  // 177
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 178
    "O local original está noutro sistema de ficheiros",  // 179
    "A análise ainda não conhece o novo arquivo",  // 180
    "A própria pasta analisada",  // 181
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 182
    "O lixo já contém demasiados ficheiros com esse nome",  // 183
    "O lixo já não contém este item",  // 184
    "Tema",  // 185
    "Isto pode demorar algum tempo em pastas grandes.",  // 186
    "Não é um ficheiro normal.",  // 187
    "Esta não é uma pasta de lixo sua",  // 188
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 189
    "Árvore",  // 190
    "Tipo",  // 191
    "Escreva para procurar",  // 192
    "Subir um nível",  // 193
    "Subir um nível (Alt+↑)",  // 194
    "Vídeo",  // 195
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 196
    "Ampliar",  // 197
    "não é possível exportar «%s» para «%s»: %s",  // 198
    "mais recente",  // 199
    "mais antigo",  // 200
    "s",  // 201
    "«%s» não pode ser aberto como análise.",  // 202
    "Não foi possível eliminar «%s»: %s",  // 203
    "Não foi possível mover «%s» para o lixo: %s",  // 204
    "Não foi possível escrever «%s»: %s",  // 205
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 206
    "«%s» está protegido e não pode ser movido para o lixo.",  // 207
    "📦 Comprimir pasta (tar.gz)",  // 208
    "🗑 Marcar para eliminar",  // 209
};

const char* const VALUES_ro[KEY_COUNT] = {
    "%s fișiere",  // 0
    "%s fișiere citite",  // 1
    "%s fișiere scanate",  // 2
    "%s dosare omise (fără acces)",  // 3
    "%s dosare omise (montare la distanță sau FUSE)",  // 4
    "%s element(e) nu au putut fi șterse.",  // 5
    "%s element(e) nu au putut fi mutate la coșul de gunoi.",  // 6
    "%s potriviri",  // 7
    "Încă %s elemente",  // 8
    "%s mutat la coșul de gunoi.",  // 9
    "%s problemă(e) la scanare sau ștergere",  // 10
    "%s problemă(e) · %s așteptate, omise",  // 11
    "%s recuperabili",  // 12
    "%s folosiți · %s liberi din %s",  // 13
    "&Fișier",  // 14
    "A&jutor",  // 15
    "&Unelte",  // 16
    "&Vizualizare",  // 17
    "(la octetul %s)",  // 18
    "--export necesită un nume de fișier și cel mult un dosar.",  // 19
    "1 fișier",  // 20
    "1 potrivire",  // 21
    "Un dosar de pe calea spre acest element este o legătură simbolică",  // 22
    "Un grup, nu un singur element",  // 23
    "Un nume din fișier este gol sau conține „/”.",  // 24
    "Un număr din fișier este negativ sau în afara intervalului.",  // 25
    "O valoare din fișier este prea lungă.",  // 26
    "Despre %s",  // 27
    "Vechime",  // 28
    "O intrare din fișier nu este structurată cum cere formatul de export.",  // 29
    "Alt element are acum numele său original",  // 30
    "Alt utilizator",  // 31
    "Dosarul personal al altui utilizator",  // 32
    "Aplicații",  // 33
    "Arhive",  // 34
    "Sunet",  // 35
    "Automat",  // 36
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 37
    "Anulează",  // 38
    "Anulează scanarea",  // 39
    "Scanarea nu poate fi deschisă",  // 40
    "Scanarea nu poate fi salvată",  // 41
    "Alege",  // 42
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 43
    "Alege dosarul",  // 44
    "Golește",  // 45
    "Închide",  // 46
    "Cod/date",  // 47
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 48
    "Se comprimă „%s”…",  // 49
    "Copiază",  // 50
    "Copiază calea",  // 51
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 52
    "Numără legăturile fizice o singură dată",  // 53
    "Creat",  // 54
    "Întunecată",  // 55
    "Del Marchează pentru ștergere",  // 56
    "Del Elimină din lista de ștergere",  // 57
    "Șterge",  // 58
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 59
    "Eroare la ștergere",  // 60
    "Lista de ștergere",  // 61
    "Lista de ștergere – cele mai mari întâi",  // 62
    "Lista de ștergere: %s · %s",  // 63
    "Șterge definitiv",  // 64
    "Șters",  // 65
    "%s șterși definitiv — spațiu eliberat.",  // 66
    "Ștergerea a eșuat",  // 67
    "Deselectează",  // 68
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 69
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 70
    "Dezvoltat de",  // 71
    "Declinarea răspunderii",  // 72
    "Închide notificarea",  // 73
    "Documente",  // 74
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 75
    "&Ieșire",  // 76
    "Întregul sistem (/)",  // 77
    "Așteptate, omise",  // 78
    "Fișier",  // 79
    "Fișiere",  // 80
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 81
    "Dosar comprimat",  // 82
    "Dosare",  // 83
    "Eliberează: %s",  // 84
    "Ascunde",  // 85
    "Dosar personal",  // 86
    "Imagini",  // 87
    "Arată în dosar",  // 88
    "În cel mai mare subdosar",  // 89
    "În cel mai mare subdosar (Alt+↓)",  // 90
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 91
    "Elementele dintr-un coș de gunoi nu pot fi mutate într-un coș de gunoi",  // 92
    "Kelvora",  // 93
    "Limbă",  // 94
    "Luminoasă",  // 95
    "Jurnal",  // 96
    "Jurnal (%s)",  // 97
    "Hartă",  // 98
    "Marchează pentru ștergere",  // 99
    "Marcat",  // 100
    "Marcarea, ștergerea, comprimarea și managerul de fișiere sunt oprite.",  // 101
    "Modificat",  // 102
    "Puncte de montare",  // 103
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 104
    "Mută la coșul de gunoi",  // 105
    "%s mutați la coșul de gunoi.",  // 106
    "Nume",  // 107
    "Numele nu este UTF-8 valid",  // 108
    "Următorul",  // 109
    "Fără acces",  // 110
    "Fără acces – dimensiune necunoscută",  // 111
    "Nicio potrivire",  // 112
    "Nicio potrivire în primele %s elemente",  // 113
    "Nicio problemă.",  // 114
    "Nicio problemă reală.",  // 115
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 116
    "Indisponibil pentru o scanare deschisă dintr-un fișier: fișierele ei s-ar putea să nu fie pe acest calculator.",  // 117
    "Nu a fost eliminat complet: înăuntru este montat alt sistem de fișiere, care a fost lăsat neschimbat",  // 118
    "Nimic de afișat aici.",  // 119
    "Deschide",  // 120
    "Deschide în fereastră o scanare salvată în FILE (simplă, gzip sau zstd).",  // 121
    "Deschide dosarul curent în managerul de fișiere",  // 122
    "Deschide în managerul de fișiere",  // 123
    "Deschide scanare",  // 124
    "Deschis din „%s”",  // 125
    "Deschis din „%s”, scris de %s",  // 126
    "Scanare deschisă",  // 127
    "Se deschide „%s” …",  // 128
    "Altele",  // 129
    "Date private ale altor aplicații",  // 130
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 131
    "Comprimarea a eșuat",  // 132
    "Permisiune refuzată",  // 133
    "Protejat",  // 134
    "Locație de sistem protejată",  // 135
    "Alegere rapidă",  // 136
    "Eroare de citire (fără acces)",  // 137
    "Eroare de citire (montare omisă)",  // 138
    "Locație doar în citire",  // 139
    "Elimină din lista de ștergere",  // 140
    "Redeschide ultimul dosar scanat",  // 141
    "Rescanează",  // 142
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 143
    "Salvează scanarea",  // 144
    "Scanare",  // 145
    "Scanează FOLDER (implicit: dosarul curent) și îl scrie în FILE în formatul de export JSON al ncdu și gdu („-” pentru ieșirea standard), fără fereastră.",  // 146
    "Scanează FOLDER în fereastră.",  // 147
    "Scanare finalizată: %s fișiere",  // 148
    "Scanare pornită",  // 149
    "Se scanează… pe %s din %s nuclee de procesor",  // 150
    "Caută",  // 151
    "Configurări",  // 152
    "Pondere",  // 153
    "Arată",  // 154
    "Arată tot",  // 155
    "Arată jurnalul",  // 156
    "Afișează versiunea.",  // 157
    "Afișează acest ajutor.",  // 158
    "Dimensiune",  // 159
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 160
    "Fișiere mici",  // 161
    "Rămâi pe un singur sistem de fișiere",  // 162
    "Sistem",  // 163
    "Zone de sistem (deținute de root)",  // 164
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 165
    "Arhiva nu a putut fi creată.",  // 166
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 167
    "Datele comprimate din fișier sunt deteriorate.",  // 168
    "Lista de ștergere este goală.",  // 169
    "Fișierul nu a putut fi citit: %s",  // 170
    "Fișierul se termină înaintea scanării din el.",  // 171
    "Fișierul este gol.",  // 172
    "Fișierul nu este o scanare în formatul de export JSON.",  // 173
    "Versiunea formatului fișierului nu este acceptată.",  // 174
    "Dosarul din care provine nu mai există",  // 175
    "Elementul nu a putut fi mutat",  // 176
    "Elementul nu a putut fi eliminat",  // 177
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 178
    "Locul original se află pe alt sistem de fișiere",  // 179
    "Scanarea nu știe încă de noua arhivă",  // 180
    "Dosarul scanat însuși",  // 181
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 182
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 183
    "Coșul de gunoi nu mai conține acest element",  // 184
    "Temă",  // 185
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 186
    "Acesta nu este un fișier obișnuit.",  // 187
    "Acesta nu este un dosar de coș de gunoi al dumneavoastră",  // 188
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 189
    "Arbore",  // 190
    "Tip",  // 191
    "Tastați pentru a căuta",  // 192
    "Un nivel mai sus",  // 193
    "Un nivel mai sus (Alt+↑)",  // 194
    "Video",  // 195
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 196
    "Mărește",  // 197
    "„%s” nu poate fi exportat în „%s”: %s",  // 198
    "mai nou",  // 199
    "mai vechi",  // 200
    "s",  // 201
    "„%s” nu poate fi deschis ca scanare.",  // 202
    "„%s” nu a putut fi șters: %s",  // 203
    "„%s” nu a putut fi mutat la coșul de gunoi: %s",  // 204
    "„%s” nu a putut fi scris: %s",  // 205
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 206
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 207
    "📦 Comprimă dosarul (tar.gz)",  // 208
    "🗑 Marchează pentru ștergere",  // 209
};

const char* const VALUES_ru[KEY_COUNT] = {
    "Файлов: %s",  // 0
    "Прочитано файлов: %s",  // 1
    "Просканировано файлов: %s",  // 2
    "Пропущено папок (нет доступа): %s",  // 3
    "Пропущено папок (удалённое или FUSE-монтирование): %s",  // 4
    "Не удалось удалить объектов: %s.",  // 5
    "Не удалось переместить в корзину объектов: %s.",  // 6
    "Совпадений: %s",  // 7
    "Ещё объектов: %s",  // 8
    "%s перемещено в корзину.",  // 9
    "Проблем при сканировании или удалении: %s",  // 10
    "Проблем: %s · ожидаемых, пропущено: %s",  // 11
    "Можно освободить: %s",  // 12
    "Занято: %s · свободно %s из %s",  // 13
    "&Файл",  // 14
    "&Справка",  // 15
    "&Инструменты",  // 16
    "&Вид",  // 17
    "(байт %s)",  // 18
    "Для --export нужно имя файла и не больше одной папки.",  // 19
    "1 файл",  // 20
    "1 совпадение",  // 21
    "Одна из папок на пути к этому объекту — символическая ссылка",  // 22
    "Группа, а не отдельный элемент",  // 23
    "Имя в файле пустое или содержит «/».",  // 24
    "Число в файле отрицательное или вне допустимого диапазона.",  // 25
    "Значение в файле слишком длинное.",  // 26
    "О программе %s",  // 27
    "Возраст",  // 28
    "Запись в файле устроена не так, как требует формат экспорта.",  // 29
    "Исходное имя теперь занято другим объектом",  // 30
    "Другой пользователь",  // 31
    "Домашняя папка другого пользователя",  // 32
    "Приложения",  // 33
    "Архивы",  // 34
    "Аудио",  // 35
    "Автоматически",  // 36
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 37
    "Отмена",  // 38
    "Прервать",  // 39
    "Не удаётся открыть сканирование",  // 40
    "Не удаётся сохранить сканирование",  // 41
    "Выбрать",  // 42
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 43
    "Выбрать папку",  // 44
    "Очистить",  // 45
    "Закрыть",  // 46
    "Код/данные",  // 47
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 48
    "Сжатие «%s»…",  // 49
    "Копировать",  // 50
    "Копировать путь",  // 51
    "Не удалось записать сведения для корзины",  // 52
    "Учитывать жёсткие ссылки только один раз",  // 53
    "Создан",  // 54
    "Тёмная",  // 55
    "Del Отметить для удаления",  // 56
    "Del Убрать из списка удаления",  // 57
    "Удалить",  // 58
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 59
    "Ошибка удаления",  // 60
    "Список удаления",  // 61
    "Список удаления – сначала крупные",  // 62
    "Список удаления: %s · %s",  // 63
    "Удалить безвозвратно",  // 64
    "Удалено",  // 65
    "%s удалено безвозвратно — место освобождено.",  // 66
    "Не удалось удалить",  // 67
    "Снять выделение",  // 68
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 69
    "Найденный мусор – обычно можно безопасно удалить",  // 70
    "Разработчик",  // 71
    "Отказ от ответственности",  // 72
    "Скрыть уведомление",  // 73
    "Документы",  // 74
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 75
    "&Выход",  // 76
    "Вся система (/)",  // 77
    "Ожидаемые, пропущенные",  // 78
    "Файл",  // 79
    "Файлы",  // 80
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 81
    "Папка сжата",  // 82
    "Папки",  // 83
    "Освободит: %s",  // 84
    "Скрыть",  // 85
    "Домашняя папка",  // 86
    "Изображения",  // 87
    "Показать в папке",  // 88
    "В самую большую подпапку",  // 89
    "В самую большую подпапку (Alt+↓)",  // 90
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 91
    "Объекты, находящиеся в корзине, нельзя переместить в корзину",  // 92
    "Kelvora",  // 93
    "Язык",  // 94
    "Светлая",  // 95
    "Журнал",  // 96
    "Журнал (%s)",  // 97
    "Карта",  // 98
    "Отметить для удаления",  // 99
    "Отмечено",  // 100
    "Пометка, удаление, сжатие и файловый менеджер отключены.",  // 101
    "Изменён",  // 102
    "Точки монтирования",  // 103
    "Переместить в корзину объектов: %s · %s?",  // 104
    "Переместить в корзину",  // 105
    "%s перемещено в корзину.",  // 106
    "Имя",  // 107
    "Имя не в корректной кодировке UTF-8",  // 108
    "Следующее",  // 109
    "Нет доступа",  // 110
    "Нет доступа – размер неизвестен",  // 111
    "Нет совпадений",  // 112
    "Нет совпадений среди первых %s элементов",  // 113
    "Проблем нет.",  // 114
    "Настоящих проблем нет.",  // 115
    "Для этого расположения корзина недоступна",  // 116
    "Недоступно для сканирования, открытого из файла: его файлов может не быть на этом компьютере.",  // 117
    "Удалено не полностью: внутри смонтирована другая файловая система, она оставлена как есть",  // 118
    "Здесь нечего показать.",  // 119
    "Открыть",  // 120
    "Открывает в окне сканирование, сохранённое в FILE (без сжатия, gzip или zstd).",  // 121
    "Открыть текущую папку в файловом менеджере",  // 122
    "Открыть в файловом менеджере",  // 123
    "Открыть сканирование",  // 124
    "Открыто из «%s»",  // 125
    "Открыто из «%s», записано программой %s",  // 126
    "Открытое сканирование",  // 127
    "Открытие «%s» …",  // 128
    "Другое",  // 129
    "Личные данные других приложений",  // 130
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 131
    "Не удалось сжать",  // 132
    "Доступ запрещён",  // 133
    "Защищено",  // 134
    "Защищённое системное расположение",  // 135
    "Быстрый выбор",  // 136
    "Ошибка чтения (нет доступа)",  // 137
    "Ошибка чтения (монтирование пропущено)",  // 138
    "Расположение только для чтения",  // 139
    "Убрать из списка удаления",  // 140
    "Снова открыть последнюю просканированную папку",  // 141
    "Пересканировать",  // 142
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 143
    "Сохранить сканирование",  // 144
    "Сканирование",  // 145
    "Сканирует FOLDER (по умолчанию — текущую папку) и записывает его в FILE в формате экспорта JSON программ ncdu и gdu («-» — стандартный вывод), без окна.",  // 146
    "Сканирует FOLDER в окне.",  // 147
    "Сканирование завершено, файлов: %s",  // 148
    "Сканирование начато",  // 149
    "Сканирование… на %s из %s ядер ЦП",  // 150
    "Поиск",  // 151
    "Параметры",  // 152
    "Доля",  // 153
    "Показать",  // 154
    "Показать все",  // 155
    "Показать журнал",  // 156
    "Показывает версию.",  // 157
    "Показывает эту справку.",  // 158
    "Размер",  // 159
    "Размеры показывают место, фактически занятое на диске.",  // 160
    "Мелкие файлы",  // 161
    "Не выходить за пределы файловой системы",  // 162
    "Система",  // 163
    "Системные области (принадлежат root)",  // 164
    "Системные папки не видны в этой песочнице.",  // 165
    "Не удалось создать архив.",  // 166
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 167
    "Сжатые данные в файле повреждены.",  // 168
    "Список удаления пуст.",  // 169
    "Не удалось прочитать файл: %s",  // 170
    "Файл обрывается раньше, чем записанное в нём сканирование.",  // 171
    "Файл пуст.",  // 172
    "Файл не является сканированием в формате экспорта JSON.",  // 173
    "Версия формата файла не поддерживается.",  // 174
    "Папка, из которой он был взят, больше не существует",  // 175
    "Не удалось переместить объект",  // 176
    "Не удалось удалить объект",  // 177
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 178
    "Исходное место находится в другой файловой системе",  // 179
    "Сканирование ещё не знает о новом архиве",  // 180
    "Сама сканируемая папка",  // 181
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 182
    "В корзине уже слишком много файлов с таким именем",  // 183
    "В корзине больше нет этого объекта",  // 184
    "Тема",  // 185
    "Для больших папок это может занять некоторое время.",  // 186
    "Это не обычный файл.",  // 187
    "Это не ваша папка корзины",  // 188
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 189
    "Дерево",  // 190
    "Тип",  // 191
    "Введите для поиска",  // 192
    "На уровень вверх",  // 193
    "На уровень вверх (Alt+↑)",  // 194
    "Видео",  // 195
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 196
    "Приблизить",  // 197
    "не удаётся экспортировать «%s» в «%s»: %s",  // 198
    "новее",  // 199
    "старше",  // 200
    "с",  // 201
    "«%s» не удаётся открыть как сканирование.",  // 202
    "Не удалось удалить «%s»: %s",  // 203
    "Не удалось переместить «%s» в корзину: %s",  // 204
    "Не удалось записать «%s»: %s",  // 205
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 206
    "«%s» защищён и не может быть перемещён в корзину.",  // 207
    "📦 Сжать папку (tar.gz)",  // 208
    "🗑 Отметить для удаления",  // 209
};

const char* const VALUES_sv[KEY_COUNT] = {
    "%s filer",  // 0
    "%s filer lästa",  // 1
    "%s filer genomsökta",  // 2
    "%s mappar hoppades över (ingen åtkomst)",  // 3
    "%s mappar hoppades över (nätverks- eller FUSE-montering)",  // 4
    "%s objekt kunde inte tas bort.",  // 5
    "%s objekt kunde inte flyttas till papperskorgen.",  // 6
    "%s träffar",  // 7
    "%s objekt till",  // 8
    "%s flyttat till papperskorgen.",  // 9
    "%s problem vid genomsökning eller borttagning",  // 10
    "%s problem · %s förväntade, överhoppade",  // 11
    "%s kan frigöras",  // 12
    "%s använt · %s ledigt av %s",  // 13
    "&Arkiv",  // 14
    "&Hjälp",  // 15
    "&Verktyg",  // 16
    "V&isa",  // 17
    "(vid byte %s)",  // 18
    "--export behöver ett filnamn och högst en mapp.",  // 19
    "1 fil",  // 20
    "1 träff",  // 21
    "En mapp på vägen till det här objektet är en symbolisk länk",  // 22
    "En grupp, inte ett enskilt objekt",  // 23
    "Ett namn i filen är tomt eller innehåller ”/”.",  // 24
    "Ett tal i filen är negativt eller utanför intervallet.",  // 25
    "Ett värde i filen är för långt.",  // 26
    "Om %s",  // 27
    "Ålder",  // 28
    "En post i filen är inte uppbyggd som exportformatet kräver.",  // 29
    "Ett annat objekt har nu dess ursprungliga namn",  // 30
    "Annan användare",  // 31
    "En annan användares hemmapp",  // 32
    "Program",  // 33
    "Arkiv",  // 34
    "Ljud",  // 35
    "Automatiskt",  // 36
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 37
    "Avbryt",  // 38
    "Avbryt genomsökning",  // 39
    "Genomsökningen kan inte öppnas",  // 40
    "Genomsökningen kan inte sparas",  // 41
    "Välj",  // 42
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 43
    "Välj mapp",  // 44
    "Töm",  // 45
    "Stäng",  // 46
    "Kod/data",  // 47
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 48
    "Komprimerar ”%s” …",  // 49
    "Kopiera",  // 50
    "Kopiera sökväg",  // 51
    "Kunde inte skriva papperskorgsinformationen",  // 52
    "Räkna hårda länkar bara en gång",  // 53
    "Skapad",  // 54
    "Mörkt",  // 55
    "Del Markera för borttagning",  // 56
    "Del Ta bort från borttagningslistan",  // 57
    "Ta bort",  // 58
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 59
    "Fel vid borttagning",  // 60
    "Borttagningslista",  // 61
    "Borttagningslista – största först",  // 62
    "Borttagningslista: %s · %s",  // 63
    "Ta bort permanent",  // 64
    "Borttaget",  // 65
    "Tog bort %s permanent — utrymme frigjort.",  // 66
    "Borttagningen misslyckades",  // 67
    "Avmarkera",  // 68
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 69
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 70
    "Utvecklat av",  // 71
    "Ansvarsfriskrivning",  // 72
    "Stäng meddelandet",  // 73
    "Dokument",  // 74
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 75
    "&Avsluta",  // 76
    "Hela systemet (/)",  // 77
    "Förväntade, överhoppade",  // 78
    "Fil",  // 79
    "Filer",  // 80
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 81
    "Mappen komprimerad",  // 82
    "Mappar",  // 83
    "Frigör: %s",  // 84
    "Dölj",  // 85
    "Hemmapp",  // 86
    "Bilder",  // 87
    "I filhanteraren",  // 88
    "In i den största undermappen",  // 89
    "In i den största undermappen (Alt+↓)",  // 90
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 91
    "Objekt i en papperskorg kan inte flyttas till en papperskorg",  // 92
    "Kelvora",  // 93
    "Språk",  // 94
    "Ljust",  // 95
    "Logg",  // 96
    "Logg (%s)",  // 97
    "Karta",  // 98
    "Markera för borttagning",  // 99
    "Markerad",  // 100
    "Markering, borttagning, komprimering och filhanteraren är avstängda.",  // 101
    "Ändrad",  // 102
    "Monteringspunkter",  // 103
    "Flytta %s objekt · %s till papperskorgen?",  // 104
    "Flytta till papperskorgen",  // 105
    "Flyttade %s till papperskorgen.",  // 106
    "Namn",  // 107
    "Namnet är inte giltig UTF-8",  // 108
    "Nästa",  // 109
    "Ingen åtkomst",  // 110
    "Ingen åtkomst – okänd storlek",  // 111
    "Inga träffar",  // 112
    "Inga träffar bland de första %s objekten",  // 113
    "Inga problem.",  // 114
    "Inga verkliga problem.",  // 115
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 116
    "Inte tillgängligt för en genomsökning som öppnats från en fil: dess filer finns kanske inte på den här datorn.",  // 117
    "Inte helt borttaget: ett annat filsystem är monterat inuti och lämnades orört",  // 118
    "Här finns inget att visa.",  // 119
    "Öppna",  // 120
    "Öppnar en genomsökning sparad i FILE (okomprimerad, gzip eller zstd) i fönstret.",  // 121
    "Öppna aktuell mapp i filhanteraren",  // 122
    "Öppna i filhanteraren",  // 123
    "Öppna genomsökning",  // 124
    "Öppnad från ”%s”",  // 125
    "Öppnad från ”%s”, skriven av %s",  // 126
    "Öppnad genomsökning",  // 127
    "Öppnar ”%s” …",  // 128
    "Övrigt",  // 129
    "Andra programs privata data",  // 130
    "Annars tas allt med som är monterat under den valda mappen.",  // 131
    "Komprimeringen misslyckades",  // 132
    "Åtkomst nekad",  // 133
    "Skyddat",  // 134
    "Skyddad systemplats",  // 135
    "Snabbval",  // 136
    "Läsfel (ingen åtkomst)",  // 137
    "Läsfel (överhoppad montering)",  // 138
    "Skrivskyddad plats",  // 139
    "Ta bort från borttagningslistan",  // 140
    "Öppna den senast genomsökta mappen igen",  // 141
    "Sök igenom igen",  // 142
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 143
    "Spara genomsökning",  // 144
    "Genomsökning",  // 145
    "Genomsöker FOLDER (standard: den aktuella mappen) och skriver den till FILE i ncdu:s och gdu:s JSON-exportformat (”-” för standardutdata), utan fönster.",  // 146
    "Genomsöker FOLDER i fönstret.",  // 147
    "Genomsökning klar: %s filer",  // 148
    "Genomsökning startad",  // 149
    "Söker igenom … på %s av %s processorkärnor",  // 150
    "Sök",  // 151
    "Inställningar",  // 152
    "Andel",  // 153
    "Visa",  // 154
    "Visa alla",  // 155
    "Visa logg",  // 156
    "Visar versionen.",  // 157
    "Visar den här hjälpen.",  // 158
    "Storlek",  // 159
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 160
    "Små filer",  // 161
    "Stanna på ett filsystem",  // 162
    "System",  // 163
    "Systemområden (ägs av root)",  // 164
    "Systemmappar syns inte i den här sandlådan.",  // 165
    "Arkivet kunde inte skapas.",  // 166
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 167
    "De komprimerade data i filen är skadade.",  // 168
    "Borttagningslistan är tom.",  // 169
    "Filen kunde inte läsas: %s",  // 170
    "Filen tar slut innan genomsökningen i den gör det.",  // 171
    "Filen är tom.",  // 172
    "Filen är ingen genomsökning i JSON-exportformatet.",  // 173
    "Filens formatversion stöds inte.",  // 174
    "Mappen det kom från finns inte längre",  // 175
    "Objektet kunde inte flyttas",  // 176
    "Objektet kunde inte tas bort",  // 177
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 178
    "Den ursprungliga platsen ligger i ett annat filsystem",  // 179
    "Genomsökningen känner ännu inte till det nya arkivet",  // 180
    "Den genomsökta mappen själv",  // 181
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 182
    "Papperskorgen innehåller redan för många filer med det namnet",  // 183
    "Papperskorgen innehåller inte längre det här objektet",  // 184
    "Tema",  // 185
    "Detta kan ta en stund för stora mappar.",  // 186
    "Detta är ingen vanlig fil.",  // 187
    "Det här är inte en papperskorgsmapp som tillhör dig",  // 188
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 189
    "Träd",  // 190
    "Typ",  // 191
    "Skriv för att söka",  // 192
    "Upp en nivå",  // 193
    "Upp en nivå (Alt+↑)",  // 194
    "Video",  // 195
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 196
    "Zooma in",  // 197
    "kan inte exportera ”%s” till ”%s”: %s",  // 198
    "nyare",  // 199
    "äldre",  // 200
    "s",  // 201
    "”%s” kan inte öppnas som en genomsökning.",  // 202
    "”%s” kunde inte tas bort: %s",  // 203
    "”%s” kunde inte flyttas till papperskorgen: %s",  // 204
    "”%s” kunde inte skrivas: %s",  // 205
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 206
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 207
    "📦 Komprimera mapp (tar.gz)",  // 208
    "🗑 Markera för borttagning",  // 209
};

const char* const VALUES_tr[KEY_COUNT] = {
    "%s dosya",  // 0
    "%s dosya okundu",  // 1
    "%s dosya tarandı",  // 2
    "%s klasör atlandı (erişim yok)",  // 3
    "%s klasör atlandı (uzak veya FUSE bağlama)",  // 4
    "%s öge silinemedi.",  // 5
    "%s öge çöpe taşınamadı.",  // 6
    "%s eşleşme",  // 7
    "%s öge daha",  // 8
    "%s çöpe taşındı.",  // 9
    "Tarama veya silme sırasında %s sorun",  // 10
    "%s sorun · %s beklenen, atlandı",  // 11
    "%s geri kazanılabilir",  // 12
    "%s kullanılıyor · %s boş, toplam %s",  // 13
    "&Dosya",  // 14
    "&Yardım",  // 15
    "&Araçlar",  // 16
    "&Görünüm",  // 17
    "(%s. bayt)",  // 18
    "--export bir dosya adı ve en fazla bir klasör ister.",  // 19
    "1 dosya",  // 20
    "1 eşleşme",  // 21
    "Bu ögeye giden yoldaki bir klasör sembolik bağlantı",  // 22
    "Tek bir öğe değil, bir grup",  // 23
    "Dosyadaki bir ad boş ya da “/” içeriyor.",  // 24
    "Dosyadaki bir sayı negatif ya da aralık dışında.",  // 25
    "Dosyadaki bir değer çok uzun.",  // 26
    "%s Hakkında",  // 27
    "Yaş",  // 28
    "Dosyadaki bir girdi, dışa aktarma biçiminin gerektirdiği düzende değil.",  // 29
    "Özgün adını artık başka bir öge taşıyor",  // 30
    "Başka kullanıcı",  // 31
    "Başka bir kullanıcının ev klasörü",  // 32
    "Uygulamalar",  // 33
    "Arşivler",  // 34
    "Ses",  // 35
    "Otomatik",  // 36
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 37
    "İptal",  // 38
    "Taramayı iptal et",  // 39
    "Tarama açılamıyor",  // 40
    "Tarama kaydedilemiyor",  // 41
    "Seç",  // 42
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 43
    "Klasör seç",  // 44
    "Temizle",  // 45
    "Kapat",  // 46
    "Kod/Veri",  // 47
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 48
    "“%s” sıkıştırılıyor…",  // 49
    "Kopyala",  // 50
    "Yolu kopyala",  // 51
    "Çöp kaydı yazılamadı",  // 52
    "Sabit bağlantıları yalnızca bir kez say",  // 53
    "Oluşturulma",  // 54
    "Koyu",  // 55
    "Del Silinmek üzere işaretle",  // 56
    "Del Silme listesinden çıkar",  // 57
    "Sil",  // 58
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 59
    "Silme hatası",  // 60
    "Silme listesi",  // 61
    "Silme listesi – önce en büyükler",  // 62
    "Silme listesi: %s · %s",  // 63
    "Kalıcı olarak sil",  // 64
    "Silindi",  // 65
    "%s kalıcı olarak silindi — alan boşaltıldı.",  // 66
    "Silme başarısız",  // 67
    "Seçimi kaldır",  // 68
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 69
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 70
    "Geliştiren",  // 71
    "Sorumluluk reddi",  // 72
    "Bildirimi kapat",  // 73
    "Belgeler",  // 74
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 75
    "Çı&kış",  // 76
    "Tüm sistem (/)",  // 77
    "Beklenen, atlandı",  // 78
    "Dosya",  // 79
    "Dosyalar",  // 80
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 81
    "Klasör sıkıştırıldı",  // 82
    "Klasörler",  // 83
    "Boşaltır: %s",  // 84
    "Gizle",  // 85
    "Ev klasörü",  // 86
    "Resimler",  // 87
    "Klasörde göster",  // 88
    "En büyük alt klasöre",  // 89
    "En büyük alt klasöre (Alt+↓)",  // 90
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 91
    "Çöpteki ögeler çöpe taşınamaz",  // 92
    "Kelvora",  // 93
    "Dil",  // 94
    "Açık",  // 95
    "Günlük",  // 96
    "Günlük (%s)",  // 97
    "Harita",  // 98
    "Silinmek üzere işaretle",  // 99
    "İşaretli",  // 100
    "İşaretleme, silme, sıkıştırma ve dosya yöneticisi kapalı.",  // 101
    "Değiştirilme",  // 102
    "Bağlama noktaları",  // 103
    "%s öge · %s çöpe taşınsın mı?",  // 104
    "Çöpe taşı",  // 105
    "%s çöpe taşındı.",  // 106
    "Ad",  // 107
    "Ad geçerli UTF-8 değil",  // 108
    "Sonraki",  // 109
    "Erişim yok",  // 110
    "Erişim yok – boyut bilinmiyor",  // 111
    "Eşleşme yok",  // 112
    "İlk %s öğede eşleşme yok",  // 113
    "Sorun yok.",  // 114
    "Gerçek bir sorun yok.",  // 115
    "Bu konum için kullanılabilir bir çöp yok",  // 116
    "Dosyadan açılan bir taramada kullanılamaz: dosyaları bu bilgisayarda olmayabilir.",  // 117
    "Tamamen kaldırılmadı: içinde başka bir dosya sistemi bağlı ve olduğu gibi bırakıldı",  // 118
    "Burada gösterilecek bir şey yok.",  // 119
    "Aç",  // 120
    "FILE içine kaydedilmiş bir taramayı (düz, gzip ya da zstd) pencerede açar.",  // 121
    "Geçerli klasörü dosya yöneticisinde aç",  // 122
    "Dosya yöneticisinde aç",  // 123
    "Taramayı aç",  // 124
    "“%s” dosyasından açıldı",  // 125
    "“%s” dosyasından açıldı, yazan: %s",  // 126
    "Açılmış tarama",  // 127
    "“%s” açılıyor …",  // 128
    "Diğer",  // 129
    "Diğer uygulamaların özel verileri",  // 130
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 131
    "Sıkıştırma başarısız",  // 132
    "İzin reddedildi",  // 133
    "Korumalı",  // 134
    "Korumalı sistem konumu",  // 135
    "Hızlı seçim",  // 136
    "Okuma hatası (erişim yok)",  // 137
    "Okuma hatası (atlanan bağlama)",  // 138
    "Salt okunur konum",  // 139
    "Silme listesinden çıkar",  // 140
    "Son taranan klasörü yeniden aç",  // 141
    "Yeniden tara",  // 142
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 143
    "Taramayı kaydet",  // 144
    "Tarama",  // 145
    "FOLDER klasörünü (varsayılan: geçerli klasör) tarar ve ncdu ile gdu'nun JSON dışa aktarma biçiminde FILE dosyasına yazar (standart çıktı için “-”), pencere açmadan.",  // 146
    "FOLDER klasörünü pencerede tarar.",  // 147
    "Tarama tamamlandı: %s dosya",  // 148
    "Tarama başladı",  // 149
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 150
    "Ara",  // 151
    "Ayarlar",  // 152
    "Pay",  // 153
    "Göster",  // 154
    "Tümünü göster",  // 155
    "Günlüğü göster",  // 156
    "Sürümü gösterir.",  // 157
    "Bu yardımı gösterir.",  // 158
    "Boyut",  // 159
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 160
    "Küçük dosyalar",  // 161
    "Tek dosya sisteminde kal",  // 162
    "Sistem",  // 163
    "Sistem alanları (root’a ait)",  // 164
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 165
    "Arşiv oluşturulamadı.",  // 166
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 167
    "Dosyadaki sıkıştırılmış veri bozuk.",  // 168
    "Silme listesi boş.",  // 169
    "Dosya okunamadı: %s",  // 170
    "Dosya, içindeki tarama bitmeden sona eriyor.",  // 171
    "Dosya boş.",  // 172
    "Dosya, JSON dışa aktarma biçiminde bir tarama değil.",  // 173
    "Dosyanın biçim sürümü desteklenmiyor.",  // 174
    "Geldiği klasör artık yok",  // 175
    "Öge taşınamadı",  // 176
    "Öge kaldırılamadı",  // 177
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 178
    "Özgün konum başka bir dosya sisteminde",  // 179
    "Tarama yeni arşivden henüz haberdar değil",  // 180
    "Taranan klasörün kendisi",  // 181
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 182
    "Çöpte o ada sahip çok fazla dosya var",  // 183
    "Bu öge artık çöpte değil",  // 184
    "Tema",  // 185
    "Büyük klasörlerde bu biraz sürebilir.",  // 186
    "Bu normal bir dosya değil.",  // 187
    "Bu size ait bir çöp klasörü değil",  // 188
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 189
    "Ağaç",  // 190
    "Tür",  // 191
    "Aramak için yazın",  // 192
    "Bir düzey yukarı",  // 193
    "Bir düzey yukarı (Alt+↑)",  // 194
    "Video",  // 195
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 196
    "Yakınlaştır",  // 197
    "“%s”, “%s” dosyasına aktarılamıyor: %s",  // 198
    "daha yeni",  // 199
    "daha eski",  // 200
    "sn",  // 201
    "“%s” tarama olarak açılamıyor.",  // 202
    "“%s” silinemedi: %s",  // 203
    "“%s” çöpe taşınamadı: %s",  // 204
    "“%s” yazılamadı: %s",  // 205
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 206
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 207
    "📦 Klasörü sıkıştır (tar.gz)",  // 208
    "🗑 Silinmek üzere işaretle",  // 209
};

const char* const VALUES_zh[KEY_COUNT] = {
    "%s 个文件",  // 0
    "已读取 %s 个文件",  // 1
    "已扫描 %s 个文件",  // 2
    "已跳过 %s 个文件夹（无访问权限）",  // 3
    "已跳过 %s 个文件夹（远程或 FUSE 挂载）",  // 4
    "%s 个项目无法删除。",  // 5
    "%s 个项目无法移到回收站。",  // 6
    "%s 个匹配项",  // 7
    "还有 %s 个项目",  // 8
    "%s 已移到回收站。",  // 9
    "扫描或删除时出现 %s 个问题",  // 10
    "%s 个问题 · %s 个预期内，已跳过",  // 11
    "%s 可回收",  // 12
    "已用 %s · 可用 %s，共 %s",  // 13
    "文件(&F)",  // 14
    "帮助(&H)",  // 15
    "工具(&T)",  // 16
    "查看(&V)",  // 17
    "（第 %s 字节）",  // 18
    "--export 需要一个文件名，以及最多一个文件夹。",  // 19
    "1 个文件",  // 20
    "1 个匹配项",  // 21
    "通往此项目的路径上有一个文件夹是符号链接",  // 22
    "一组项目，而非单个项目",  // 23
    "文件中的某个名称为空或包含“/”。",  // 24
    "文件中的某个数字为负数或超出范围。",  // 25
    "文件中的某个值过长。",  // 26
    "关于 %s",  // 27
    "新旧",  // 28
    "文件中的某个条目不符合导出格式要求的结构。",  // 29
    "其原始名称现已被另一个项目占用",  // 30
    "其他用户",  // 31
    "其他用户的主文件夹",  // 32
    "应用程序",  // 33
    "归档文件",  // 34
    "音频",  // 35
    "自动",  // 36
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 37
    "取消",  // 38
    "取消扫描",  // 39
    "无法打开扫描",  // 40
    "无法保存扫描",  // 41
    "选择",  // 42
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 43
    "选择文件夹",  // 44
    "清空",  // 45
    "关闭",  // 46
    "代码/数据",  // 47
    "颜色：按文件类型或按新旧（热图）",  // 48
    "正在压缩“%s”…",  // 49
    "复制",  // 50
    "复制路径",  // 51
    "无法写入回收站记录",  // 52
    "硬链接只计算一次",  // 53
    "创建时间",  // 54
    "深色",  // 55
    "Del 标记为删除",  // 56
    "Del 从删除列表移除",  // 57
    "删除",  // 58
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 59
    "删除错误",  // 60
    "删除列表",  // 61
    "删除列表 – 从大到小",  // 62
    "删除列表：%s · %s",  // 63
    "永久删除",  // 64
    "已删除",  // 65
    "已永久删除 %s — 空间已释放。",  // 66
    "删除失败",  // 67
    "取消选择",  // 68
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 69
    "检测到的垃圾文件 – 通常可安全删除",  // 70
    "开发者",  // 71
    "免责声明",  // 72
    "关闭通知",  // 73
    "文档",  // 74
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 75
    "退出(&X)",  // 76
    "整个系统 (/)",  // 77
    "预期内，已跳过",  // 78
    "文件",  // 79
    "文件数",  // 80
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 81
    "文件夹已压缩",  // 82
    "文件夹",  // 83
    "可释放：%s",  // 84
    "隐藏",  // 85
    "主文件夹",  // 86
    "图像",  // 87
    "在文件管理器中显示",  // 88
    "进入最大的子文件夹",  // 89
    "进入最大的子文件夹 (Alt+↓)",  // 90
    "项目会移到回收站，并可从那里还原。",  // 91
    "回收站中的项目无法移到回收站",  // 92
    "Kelvora",  // 93
    "语言",  // 94
    "浅色",  // 95
    "日志",  // 96
    "日志（%s）",  // 97
    "图块",  // 98
    "标记为删除",  // 99
    "已标记",  // 100
    "标记、删除、压缩和文件管理器均已停用。",  // 101
    "修改时间",  // 102
    "挂载点",  // 103
    "将 %s 个项目 · %s 移到回收站？",  // 104
    "移到回收站",  // 105
    "已将 %s 移到回收站。",  // 106
    "名称",  // 107
    "名称不是有效的 UTF-8",  // 108
    "下一个",  // 109
    "无访问权限",  // 110
    "无访问权限 – 大小未知",  // 111
    "无匹配项",  // 112
    "前 %s 个项目中无匹配",  // 113
    "没有问题。",  // 114
    "没有实际问题。",  // 115
    "此位置没有可用的回收站",  // 116
    "对从文件打开的扫描不可用：其中的文件可能不在这台计算机上。",  // 117
    "未完全删除：其中挂载了另一个文件系统，已保持原样",  // 118
    "此处没有可显示的内容。",  // 119
    "打开",  // 120
    "在窗口中打开保存在 FILE 中的扫描（未压缩、gzip 或 zstd）。",  // 121
    "在文件管理器中打开当前文件夹",  // 122
    "在文件管理器中打开",  // 123
    "打开扫描",  // 124
    "打开自“%s”",  // 125
    "打开自“%s”，由 %s 写入",  // 126
    "已打开的扫描",  // 127
    "正在打开“%s” …",  // 128
    "其他",  // 129
    "其他应用的私有数据",  // 130
    "否则将包括挂载在所选文件夹下的所有内容。",  // 131
    "压缩失败",  // 132
    "权限被拒绝",  // 133
    "受保护",  // 134
    "受保护的系统位置",  // 135
    "快速选择",  // 136
    "读取错误（无访问权限）",  // 137
    "读取错误（已跳过挂载）",  // 138
    "只读位置",  // 139
    "从删除列表移除",  // 140
    "重新打开上次扫描的文件夹",  // 141
    "重新扫描",  // 142
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 143
    "保存扫描",  // 144
    "扫描",  // 145
    "扫描 FOLDER（默认：当前文件夹），并以 ncdu 和 gdu 的 JSON 导出格式写入 FILE（“-”表示标准输出），不打开窗口。",  // 146
    "在窗口中扫描 FOLDER。",  // 147
    "扫描完成：%s 个文件",  // 148
    "扫描已开始",  // 149
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 150
    "搜索",  // 151
    "设置",  // 152
    "占比",  // 153
    "显示",  // 154
    "全部显示",  // 155
    "显示日志",  // 156
    "显示版本。",  // 157
    "显示此帮助。",  // 158
    "大小",  // 159
    "大小显示的是在磁盘上实际占用的空间。",  // 160
    "小文件",  // 161
    "限制在同一文件系统内",  // 162
    "系统",  // 163
    "系统区域（归 root 所有）",  // 164
    "在此沙盒中看不到系统文件夹。",  // 165
    "无法创建归档文件。",  // 166
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 167
    "文件中的压缩数据已损坏。",  // 168
    "删除列表为空。",  // 169
    "无法读取文件：%s",  // 170
    "文件在其中的扫描结束前就结束了。",  // 171
    "文件为空。",  // 172
    "该文件不是 JSON 导出格式的扫描。",  // 173
    "不支持该文件的格式版本。",  // 174
    "其来源文件夹已不存在",  // 175
    "无法移动该项目",  // 176
    "无法删除该项目",  // 177
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 178
    "原始位置位于另一个文件系统上",  // 179
    "扫描结果尚未包含新的归档文件",  // 180
    "扫描的文件夹本身",  // 181
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 182
    "回收站中同名文件已过多",  // 183
    "回收站中已没有此项目",  // 184
    "主题",  // 185
    "对于大文件夹，这可能需要一些时间。",  // 186
    "这不是普通文件。",  // 187
    "这不是您的回收站文件夹",  // 188
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 189
    "树状",  // 190
    "类型",  // 191
    "输入以搜索",  // 192
    "上一级",  // 193
    "上一级 (Alt+↑)",  // 194
    "视频",  // 195
    "视图：彩色图块或带精确数值的可展开树",  // 196
    "放大",  // 197
    "无法将“%s”导出到“%s”：%s",  // 198
    "较新",  // 199
    "较旧",  // 200
    "秒",  // 201
    "无法将“%s”作为扫描打开。",  // 202
    "无法删除“%s”：%s",  // 203
    "无法将“%s”移到回收站：%s",  // 204
    "无法写入“%s”：%s",  // 205
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 206
    "“%s”受保护，无法移到回收站。",  // 207
    "📦 压缩文件夹 (tar.gz)",  // 208
    "🗑 标记为删除",  // 209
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
