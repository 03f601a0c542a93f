#include "i18n_data.h"

// Translations are kept one language per array, index for index parallel to KEYS; the comment
// beside each text names its index.

namespace i18n_data {

const char* const KEYS[KEY_COUNT] = {
    "%s file read|%s files read",  // 0
    "%s file scanned|%s files scanned",  // 1
    "%s file|%s files",  // 2
    "%s folder skipped (already counted elsewhere)|%s folders skipped (already counted elsewhere)",  // 3
    "%s folder skipped (another file system)|%s folders skipped (other file systems)",  // 4
    "%s folder skipped (no access)|%s folders skipped (no access)",  // 5
    "%s folder skipped (remote or FUSE mount)|%s folders skipped (remote or FUSE mounts)",  // 6
    "%s folder skipped (system area or disk image)|%s folders skipped (system areas or disk images)",  // 7
    "%s item(s) could not be deleted.",  // 8
    "%s item(s) could not be moved to Trash.",  // 9
    "%s match|%s matches",  // 10
    "%s more item|%s more items",  // 11
    "%s moved to Trash.",  // 12
    "%s problem(s) while scanning or deleting",  // 13
    "%s problem(s) · %s expected, skipped",  // 14
    "%s reclaimable",  // 15
    "%s used · %s free of %s",  // 16
    "&File",  // 17
    "&Help",  // 18
    "&Tools",  // 19
    "&View",  // 20
    "(at byte %s)",  // 21
    "--export needs a file name and at most one folder.",  // 22
    "A folder on the way to this item is a symbolic link",  // 23
    "A group, not a single item",  // 24
    "A name in the file is empty or holds “/”.",  // 25
    "A number in the file is negative or out of range.",  // 26
    "A value in the file is too long.",  // 27
    "About %s",  // 28
    "Age",  // 29
    "Already counted at another place – not scanned again",  // 30
    "An entry in the file is not laid out as the export format requires.",  // 31
    "Another file system – not scanned",  // 32
    "Another item now has its original name",  // 33
    "Another user",  // 34
    "Another user's home directory",  // 35
    "Applications",  // 36
    "Archives",  // 37
    "Audio",  // 38
    "Automatic",  // 39
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 40
    "Cancel",  // 41
    "Cancel scan",  // 42
    "Cannot open scan",  // 43
    "Cannot save scan",  // 44
    "Choose",  // 45
    "Choose a folder or volume to see\nwhere your space is being used.",  // 46
    "Choose folder",  // 47
    "Clear",  // 48
    "Close",  // 49
    "Code/Data",  // 50
    "Color: by file type or by age (heat map)",  // 51
    "Compressing “%s” …",  // 52
    "Copy",  // 53
    "Copy path",  // 54
    "Could not write the trash record",  // 55
    "Count hard links only once",  // 56
    "Created",  // 57
    "Dark",  // 58
    "Del Mark for deletion",  // 59
    "Del Remove from delete list",  // 60
    "Delete",  // 61
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 62
    "Delete error",  // 63
    "Delete list",  // 64
    "Delete list – Largest first",  // 65
    "Delete list: %s · %s",  // 66
    "Delete permanently",  // 67
    "Deleted",  // 68
    "Deleted %s permanently — space freed.",  // 69
    "Deletion failed",  // 70
    "Deselect",  // 71
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 72
    "Detected junk – usually safe to remove",  // 73
    "Developed by",  // 74
    "Disclaimer",  // 75
    "Dismiss notice",  // 76
    "Documents",  // 77
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 78
    "E&xit",  // 79
    "Entire system (/)",  // 80
    "Expected, skipped",  // 81
    "File",  // 82
    "Files",  // 83
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 84
    "Folder packed",  // 85
    "Folders",  // 86
    "Frees up: %s",  // 87
    "Hide",  // 88
    "Home Folder",  // 89
    "Images",  // 90
    "In file manager",  // 91
    "Into the largest subfolder",  // 92
    "Into the largest subfolder (Alt+↓)",  // 93
    "Items go to the Trash and can be restored from there.",  // 94
    "Items inside a trash cannot be moved to a trash",  // 95
    "Kelvora",  // 96
    "Language",  // 97
    "Light",  // 98
    "Log",  // 99
    "Log (%s)",  // 100
    "Map",  // 101
    "Mark for deletion",  // 102
    "Marked",  // 103
    "Marking, deleting, packing and the file manager are off.",  // 104
    "Modified",  // 105
    "Mount points",  // 106
    "Move %s item(s) · %s to Trash?",  // 107
    "Move to Trash",  // 108
    "Moved %s to Trash.",  // 109
    "Name",  // 110
    "Name is not valid UTF-8",  // 111
    "Next",  // 112
    "No access",  // 113
    "No access – size unknown",  // 114
    "No file manager answered, and no program for opening folders is installed. Install a file manager, or open this location yourself.",  // 115
    "No file manager found",  // 116
    "No matches",  // 117
    "No matches in the first %s items",  // 118
    "No problems.",  // 119
    "No real problems.",  // 120
    "No trash folder is available for this location",  // 121
    "Not available for a scan opened from a file: its files may not be on this computer.",  // 122
    "Not completely removed: another file system is mounted inside and was left as it is",  // 123
    "Not scanned",  // 124
    "Nothing to show here.",  // 125
    "Open",  // 126
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",  // 127
    "Open current folder in file manager",  // 128
    "Open in file manager",  // 129
    "Open scan",  // 130
    "Opened from “%s”",  // 131
    "Opened from “%s”, written by %s",  // 132
    "Opened scan",  // 133
    "Opening “%s” …",  // 134
    "Other",  // 135
    "Other apps' private data",  // 136
    "Otherwise everything mounted below the chosen folder is included.",  // 137
    "Packing failed",  // 138
    "Permission denied",  // 139
    "Protected",  // 140
    "Protected system location",  // 141
    "Quick Pick",  // 142
    "Read error (no access)",  // 143
    "Read error (skipped mount)",  // 144
    "Read-only location",  // 145
    "Remote or FUSE mount – not scanned",  // 146
    "Remove from delete list",  // 147
    "Reopen the last scanned folder",  // 148
    "Rescan",  // 149
    "Run this once in a terminal, then start the app again:",  // 150
    "Save scan",  // 151
    "Scan",  // 152
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",  // 153
    "Scan FOLDER in the window.",  // 154
    "Scan complete: %s file|Scan complete: %s files",  // 155
    "Scan started",  // 156
    "Scanning … on %s of %s CPU core|Scanning … on %s of %s CPU cores",  // 157
    "Search",  // 158
    "Settings",  // 159
    "Share",  // 160
    "Show",  // 161
    "Show all",  // 162
    "Show log",  // 163
    "Show the version.",  // 164
    "Show this help.",  // 165
    "Size",  // 166
    "Sizes show the space actually occupied on disk.",  // 167
    "Small files",  // 168
    "Stay on one filesystem",  // 169
    "System",  // 170
    "System area or disk image – not scanned",  // 171
    "System areas (owned by root)",  // 172
    "System folders are not visible in this sandbox.",  // 173
    "The archive could not be created.",  // 174
    "The archive is placed next to the folder, and that location is write-protected.",  // 175
    "The compressed data in the file is damaged.",  // 176
    "The delete list is empty.",  // 177
    "The file could not be read: %s",  // 178
    "The file ends before the scan in it does.",  // 179
    "The file is empty.",  // 180
    "The file is not a scan in the JSON export format.",  // 181
    "The file's format version is not supported.",  // 182
    "The folder it came from no longer exists",  // 183
    "The item could not be moved",  // 184
    "The item could not be removed",  // 185
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 186
    "The original place is on another file system",  // 187
    "The scan does not know about the new archive yet",  // 188
    "The scanned folder itself",  // 189
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 190
    "The trash already holds too many files of that name",  // 191
    "The trash no longer holds this item",  // 192
    "Theme",  // 193
    "This can take a while for large folders.",  // 194
    "This is not a regular file.",  // 195
    "This is not a trash folder of yours",  // 196
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 197
    "Tree",  // 198
    "Type",  // 199
    "Type to search",  // 200
    "Up one level",  // 201
    "Up one level (Alt+↑)",  // 202
    "Video",  // 203
    "View: colored map or expandable tree with exact figures",  // 204
    "Zoom in",  // 205
    "cannot export “%s” to “%s”: %s",  // 206
    "newer",  // 207
    "older",  // 208
    "s",  // 209
    "“%s” cannot be opened as a scan.",  // 210
    "“%s” could not be deleted: %s",  // 211
    "“%s” could not be moved to Trash: %s",  // 212
    "“%s” could not be written: %s",  // 213
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 214
    "“%s” is protected and cannot be moved to Trash.",  // 215
    "📦 Compress folder (tar.gz)",  // 216
    "🗑 Mark for deletion",  // 217
};

// English is the keys themselves.
const char* const VALUES_en[KEY_COUNT] = {
    "%s file read|%s files read",
    "%s file scanned|%s files scanned",
    "%s file|%s files",
    "%s folder skipped (already counted elsewhere)|%s folders skipped (already counted elsewhere)",
    "%s folder skipped (another file system)|%s folders skipped (other file systems)",
    "%s folder skipped (no access)|%s folders skipped (no access)",
    "%s folder skipped (remote or FUSE mount)|%s folders skipped (remote or FUSE mounts)",
    "%s folder skipped (system area or disk image)|%s folders skipped (system areas or disk images)",
    "%s item(s) could not be deleted.",
    "%s item(s) could not be moved to Trash.",
    "%s match|%s matches",
    "%s more item|%s more items",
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
    "A folder on the way to this item is a symbolic link",
    "A group, not a single item",
    "A name in the file is empty or holds “/”.",
    "A number in the file is negative or out of range.",
    "A value in the file is too long.",
    "About %s",
    "Age",
    "Already counted at another place – not scanned again",
    "An entry in the file is not laid out as the export format requires.",
    "Another file system – not scanned",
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
    "No file manager answered, and no program for opening folders is installed. Install a file manager, or open this location yourself.",
    "No file manager found",
    "No matches",
    "No matches in the first %s items",
    "No problems.",
    "No real problems.",
    "No trash folder is available for this location",
    "Not available for a scan opened from a file: its files may not be on this computer.",
    "Not completely removed: another file system is mounted inside and was left as it is",
    "Not scanned",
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
    "Remote or FUSE mount – not scanned",
    "Remove from delete list",
    "Reopen the last scanned folder",
    "Rescan",
    "Run this once in a terminal, then start the app again:",
    "Save scan",
    "Scan",
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",
    "Scan FOLDER in the window.",
    "Scan complete: %s file|Scan complete: %s files",
    "Scan started",
    "Scanning … on %s of %s CPU core|Scanning … on %s of %s CPU cores",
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
    "System area or disk image – not scanned",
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
    "تمت قراءة %s ملف|تمت قراءة %s ملف|تمت قراءة %s ملف|تمت قراءة %s ملفات|تمت قراءة %s ملفًا|تمت قراءة %s ملف",  // 0
    "تم فحص %s ملف|تم فحص %s ملف|تم فحص %s ملف|تم فحص %s ملفات|تم فحص %s ملفًا|تم فحص %s ملف",  // 1
    "%s ملف|%s ملف|%s ملف|%s ملفات|%s ملفًا|%s ملف",  // 2
    "تم تخطي %s مجلد (احتُسبت في مكان آخر)|تم تخطي %s مجلد (احتُسب في مكان آخر)|تم تخطي %s مجلد (احتُسبت في مكان آخر)|تم تخطي %s مجلدات (احتُسبت في مكان آخر)|تم تخطي %s مجلدًا (احتُسبت في مكان آخر)|تم تخطي %s مجلد (احتُسبت في مكان آخر)",  // 3
    "تم تخطي %s مجلد (أنظمة ملفات أخرى)|تم تخطي %s مجلد (نظام ملفات آخر)|تم تخطي %s مجلد (أنظمة ملفات أخرى)|تم تخطي %s مجلدات (أنظمة ملفات أخرى)|تم تخطي %s مجلدًا (أنظمة ملفات أخرى)|تم تخطي %s مجلد (أنظمة ملفات أخرى)",  // 4
    "تم تخطي %s مجلد (لا صلاحية وصول)|تم تخطي %s مجلد (لا صلاحية وصول)|تم تخطي %s مجلد (لا صلاحية وصول)|تم تخطي %s مجلدات (لا صلاحية وصول)|تم تخطي %s مجلدًا (لا صلاحية وصول)|تم تخطي %s مجلد (لا صلاحية وصول)",  // 5
    "تم تخطي %s مجلد (وصلات بعيدة أو FUSE)|تم تخطي %s مجلد (وصل بعيد أو FUSE)|تم تخطي %s مجلد (وصلات بعيدة أو FUSE)|تم تخطي %s مجلدات (وصلات بعيدة أو FUSE)|تم تخطي %s مجلدًا (وصلات بعيدة أو FUSE)|تم تخطي %s مجلد (وصلات بعيدة أو FUSE)",  // 6
    "تم تخطي %s مجلد (مناطق نظام أو صور أقراص)|تم تخطي %s مجلد (منطقة نظام أو صورة قرص)|تم تخطي %s مجلد (مناطق نظام أو صور أقراص)|تم تخطي %s مجلدات (مناطق نظام أو صور أقراص)|تم تخطي %s مجلدًا (مناطق نظام أو صور أقراص)|تم تخطي %s مجلد (مناطق نظام أو صور أقراص)",  // 7
    "العناصر التي تعذّر حذفها: %s.",  // 8
    "العناصر التي تعذّر نقلها إلى المهملات: %s.",  // 9
    "%s نتيجة|%s نتيجة|%s نتيجة|%s نتائج|%s نتيجةً|%s نتيجة",  // 10
    "%s عنصر آخر|%s عنصر آخر|%s عنصر آخر|%s عناصر أخرى|%s عنصرًا آخر|%s عنصر آخر",  // 11
    "نُقل %s إلى المهملات.",  // 12
    "المشكلات أثناء الفحص أو الحذف: %s",  // 13
    "المشكلات: %s · متوقعة ومتخطاة: %s",  // 14
    "يمكن تحرير %s",  // 15
    "مستخدَم %s · متاح %s من %s",  // 16
    "&ملف",  // 17
    "&مساعدة",  // 18
    "&أدوات",  // 19
    "&عرض",  // 20
    "(عند البايت %s)",  // 21
    "يحتاج ‎--export‎ إلى اسم ملف ومجلد واحد على الأكثر.",  // 22
    "أحد المجلدات في مسار هذا العنصر رابط رمزي",  // 23
    "مجموعة وليست عنصرًا واحدًا",  // 24
    "أحد الأسماء في الملف فارغ أو يحتوي على «/».",  // 25
    "أحد الأرقام في الملف سالب أو خارج النطاق.",  // 26
    "إحدى القيم في الملف طويلة جدًا.",  // 27
    "عن %s",  // 28
    "العمر",  // 29
    "محتسَب في مكان آخر – لم يُفحص مرة ثانية",  // 30
    "أحد الإدخالات في الملف غير مرتّب كما يتطلب تنسيق التصدير.",  // 31
    "نظام ملفات آخر – لم يُفحص",  // 32
    "هناك عنصر آخر يحمل الآن اسمه الأصلي",  // 33
    "مستخدم آخر",  // 34
    "مجلد المنزل لمستخدم آخر",  // 35
    "التطبيقات",  // 36
    "الأرشيفات",  // 37
    "الصوت",  // 38
    "تلقائي",  // 39
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 40
    "ألغِ",  // 41
    "ألغِ الفحص",  // 42
    "تعذّر فتح الفحص",  // 43
    "تعذّر حفظ الفحص",  // 44
    "اختر",  // 45
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 46
    "اختر مجلدًا",  // 47
    "أفرغ",  // 48
    "أغلق",  // 49
    "شفرة/بيانات",  // 50
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 51
    "يجري ضغط «%s» …",  // 52
    "انسخ",  // 53
    "نسخ المسار",  // 54
    "تعذّرت كتابة سجل المهملات",  // 55
    "احسب الروابط الصلبة مرة واحدة فقط",  // 56
    "أُنشئ",  // 57
    "داكن",  // 58
    "Del علّم للحذف",  // 59
    "Del أزل من قائمة الحذف",  // 60
    "احذف",  // 61
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 62
    "خطأ في الحذف",  // 63
    "قائمة الحذف",  // 64
    "قائمة الحذف – الأكبر أولًا",  // 65
    "قائمة الحذف: %s · %s",  // 66
    "احذف نهائيًا",  // 67
    "حُذف",  // 68
    "حُذف %s نهائيًا — حُرّرت المساحة.",  // 69
    "فشل الحذف",  // 70
    "ألغِ التحديد",  // 71
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 72
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 73
    "من تطوير",  // 74
    "إخلاء المسؤولية",  // 75
    "تجاهل الإشعار",  // 76
    "المستندات",  // 77
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 78
    "&خروج",  // 79
    "النظام بأكمله (/)",  // 80
    "متوقعة، متخطاة",  // 81
    "ملف",  // 82
    "الملفات",  // 83
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 84
    "ضُغط المجلد",  // 85
    "المجلدات",  // 86
    "يحرّر: %s",  // 87
    "أخفِ",  // 88
    "مجلد المنزل",  // 89
    "الصور",  // 90
    "في مدير الملفات",  // 91
    "إلى أكبر مجلد فرعي",  // 92
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 93
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 94
    "لا يمكن نقل العناصر الموجودة داخل المهملات إلى المهملات",  // 95
    "Kelvora",  // 96
    "اللغة",  // 97
    "فاتح",  // 98
    "السجل",  // 99
    "السجل (%s)",  // 100
    "خريطة",  // 101
    "علّم للحذف",  // 102
    "معلَّم",  // 103
    "التحديد والحذف والضغط ومدير الملفات معطّلة.",  // 104
    "عُدّل",  // 105
    "نقاط الوصل",  // 106
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 107
    "انقل إلى المهملات",  // 108
    "نُقل %s إلى المهملات.",  // 109
    "الاسم",  // 110
    "الاسم ليس بترميز UTF-8 صالح",  // 111
    "التالي",  // 112
    "لا صلاحية وصول",  // 113
    "لا صلاحية وصول – الحجم مجهول",  // 114
    "لم يستجب أي مدير ملفات، ولا يوجد برنامج مثبّت لفتح المجلدات. ثبّت مدير ملفات، أو افتح هذا الموقع بنفسك.",  // 115
    "لم يُعثر على مدير ملفات",  // 116
    "لا نتائج مطابقة",  // 117
    "لا نتائج في أول %s عنصر",  // 118
    "لا مشكلات.",  // 119
    "لا مشكلات حقيقية.",  // 120
    "لا توجد مهملات متاحة لهذا المكان",  // 121
    "غير متاح لفحص مفتوح من ملف: قد لا تكون ملفاته على هذا الحاسوب.",  // 122
    "لم يُحذف بالكامل: يوجد نظام ملفات آخر مركّب بداخله وتُرك كما هو",  // 123
    "لم يُفحص",  // 124
    "لا شيء لعرضه هنا.",  // 125
    "افتح",  // 126
    "افتح في النافذة فحصًا محفوظًا في FILE (عادي أو gzip أو zstd).",  // 127
    "افتح المجلد الحالي في مدير الملفات",  // 128
    "افتح في مدير الملفات",  // 129
    "فتح فحص محفوظ",  // 130
    "مفتوح من «%s»",  // 131
    "مفتوح من «%s»، كتبه %s",  // 132
    "فحص مفتوح من ملف",  // 133
    "جارٍ فتح «%s» …",  // 134
    "أخرى",  // 135
    "البيانات الخاصة بتطبيقات أخرى",  // 136
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 137
    "فشل الضغط",  // 138
    "رُفض الإذن",  // 139
    "محمي",  // 140
    "مكان نظام محمي",  // 141
    "اختيار سريع",  // 142
    "خطأ في القراءة (لا صلاحية وصول)",  // 143
    "خطأ في القراءة (وصل متخطى)",  // 144
    "مكان للقراءة فقط",  // 145
    "وصل بعيد أو FUSE – لم يُفحص",  // 146
    "أزل من قائمة الحذف",  // 147
    "أعد فتح آخر مجلد مفحوص",  // 148
    "أعد الفحص",  // 149
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 150
    "حفظ الفحص",  // 151
    "الفحص",  // 152
    "افحص FOLDER (افتراضيًا: المجلد الحالي) واكتبه في FILE بتنسيق تصدير JSON الخاص بـ ncdu وgdu (‎-‎ للإخراج القياسي)، دون نافذة.",  // 153
    "افحص FOLDER في النافذة.",  // 154
    "اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملفات|اكتمل الفحص: %s ملفًا|اكتمل الفحص: %s ملف",  // 155
    "بدأ الفحص",  // 156
    "يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 157
    "ابحث",  // 158
    "الإعدادات",  // 159
    "الحصة",  // 160
    "أظهر",  // 161
    "أظهر الكل",  // 162
    "أظهر السجل",  // 163
    "اعرض الإصدار.",  // 164
    "اعرض هذه المساعدة.",  // 165
    "الحجم",  // 166
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 167
    "ملفات صغيرة",  // 168
    "ابقَ ضمن نظام ملفات واحد",  // 169
    "النظام",  // 170
    "منطقة نظام أو صورة قرص – لم تُفحص",  // 171
    "مناطق النظام (يملكها الجذر)",  // 172
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 173
    "تعذّر إنشاء الأرشيف.",  // 174
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 175
    "البيانات المضغوطة في الملف تالفة.",  // 176
    "قائمة الحذف فارغة.",  // 177
    "تعذّرت قراءة الملف: %s",  // 178
    "ينتهي الملف قبل أن ينتهي الفحص الذي فيه.",  // 179
    "الملف فارغ.",  // 180
    "الملف ليس فحصًا بتنسيق تصدير JSON.",  // 181
    "إصدار تنسيق الملف غير مدعوم.",  // 182
    "المجلد الذي جاء منه لم يعد موجودًا",  // 183
    "تعذّر نقل العنصر",  // 184
    "تعذّر حذف العنصر",  // 185
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 186
    "المكان الأصلي على نظام ملفات آخر",  // 187
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 188
    "المجلد المفحوص نفسه",  // 189
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 190
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 191
    "لم تعد المهملات تحتوي على هذا العنصر",  // 192
    "السمة",  // 193
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 194
    "هذا ليس ملفًا عاديًا.",  // 195
    "هذا ليس مجلد مهملات خاصًا بك",  // 196
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 197
    "شجرة",  // 198
    "النوع",  // 199
    "اكتب للبحث",  // 200
    "مستوى واحد لأعلى",  // 201
    "مستوى واحد لأعلى (Alt+↑)",  // 202
    "الفيديو",  // 203
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 204
    "قرّب",  // 205
    "تعذّر تصدير «%s» إلى «%s»: %s",  // 206
    "أحدث",  // 207
    "أقدم",  // 208
    "ث",  // 209
    "لا يمكن فتح «%s» كفحص.",  // 210
    "تعذّر حذف «%s»: %s",  // 211
    "تعذّر نقل «%s» إلى المهملات: %s",  // 212
    "تعذّرت كتابة «%s»: %s",  // 213
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 214
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 215
    "📦 اضغط المجلد (tar.gz)",  // 216
    "🗑 علّم للحذف",  // 217
};

const char* const VALUES_cs[KEY_COUNT] = {
    "Přečten %s soubor|Přečteny %s soubory|Přečteno %s souborů",  // 0
    "Prohledán %s soubor|Prohledány %s soubory|Prohledáno %s souborů",  // 1
    "%s soubor|%s soubory|%s souborů",  // 2
    "Přeskočena %s složka (už započtená jinde)|Přeskočeny %s složky (už započtené jinde)|Přeskočeno %s složek (už započtené jinde)",  // 3
    "Přeskočena %s složka (jiný souborový systém)|Přeskočeny %s složky (jiné souborové systémy)|Přeskočeno %s složek (jiné souborové systémy)",  // 4
    "Přeskočena %s složka (bez přístupu)|Přeskočeny %s složky (bez přístupu)|Přeskočeno %s složek (bez přístupu)",  // 5
    "Přeskočena %s složka (vzdálené připojení nebo FUSE)|Přeskočeny %s složky (vzdálená připojení nebo FUSE)|Přeskočeno %s složek (vzdálená připojení nebo FUSE)",  // 6
    "Přeskočena %s složka (systémová oblast nebo obraz disku)|Přeskočeny %s složky (systémové oblasti nebo obrazy disků)|Přeskočeno %s složek (systémové oblasti nebo obrazy disků)",  // 7
    "Nepodařilo se smazat položky: %s.",  // 8
    "Do koše se nepodařilo přesunout položky: %s.",  // 9
    "%s výsledek|%s výsledky|%s výsledků",  // 10
    "%s další položka|%s další položky|%s dalších položek",  // 11
    "Přesunuto do koše: %s.",  // 12
    "Problémy při prohledávání nebo mazání: %s",  // 13
    "Problémy: %s · očekávané, přeskočené: %s",  // 14
    "Lze uvolnit: %s",  // 15
    "Využito %s · volno %s z %s",  // 16
    "&Soubor",  // 17
    "Nápo&věda",  // 18
    "&Nástroje",  // 19
    "&Zobrazit",  // 20
    "(na bajtu %s)",  // 21
    "--export potřebuje název souboru a nejvýše jednu složku.",  // 22
    "Jedna ze složek na cestě k této položce je symbolický odkaz",  // 23
    "Skupina, ne jedna položka",  // 24
    "Název v souboru je prázdný nebo obsahuje „/“.",  // 25
    "Číslo v souboru je záporné nebo mimo rozsah.",  // 26
    "Hodnota v souboru je příliš dlouhá.",  // 27
    "O aplikaci %s",  // 28
    "Stáří",  // 29
    "Už započteno jinde – znovu neprohledáno",  // 30
    "Položka v souboru není uspořádána tak, jak formát exportu vyžaduje.",  // 31
    "Jiný souborový systém – neprohledáno",  // 32
    "Původní název nyní nese jiná položka",  // 33
    "Jiný uživatel",  // 34
    "Domovská složka jiného uživatele",  // 35
    "Aplikace",  // 36
    "Archivy",  // 37
    "Zvuk",  // 38
    "Automaticky",  // 39
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 40
    "Zrušit",  // 41
    "Zrušit prohledávání",  // 42
    "Prohledávání nelze otevřít",  // 43
    "Prohledávání nelze uložit",  // 44
    "Vybrat",  // 45
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 46
    "Vybrat složku",  // 47
    "Vyprázdnit",  // 48
    "Zavřít",  // 49
    "Kód/data",  // 50
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 51
    "Komprimuje se „%s“…",  // 52
    "Kopírovat",  // 53
    "Kopírovat cestu",  // 54
    "Nepodařilo se zapsat záznam koše",  // 55
    "Počítat pevné odkazy jen jednou",  // 56
    "Vytvořeno",  // 57
    "Tmavý",  // 58
    "Del Označit ke smazání",  // 59
    "Del Odebrat ze seznamu ke smazání",  // 60
    "Smazat",  // 61
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 62
    "Chyba při mazání",  // 63
    "Seznam ke smazání",  // 64
    "Seznam ke smazání – největší první",  // 65
    "Seznam ke smazání: %s · %s",  // 66
    "Trvale smazat",  // 67
    "Smazáno",  // 68
    "Trvale smazáno %s — místo uvolněno.",  // 69
    "Mazání selhalo",  // 70
    "Zrušit výběr",  // 71
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 72
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 73
    "Vyvinul",  // 74
    "Upozornění",  // 75
    "Zavřít oznámení",  // 76
    "Dokumenty",  // 77
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 78
    "&Ukončit",  // 79
    "Celý systém (/)",  // 80
    "Očekávané, přeskočené",  // 81
    "Soubor",  // 82
    "Soubory",  // 83
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 84
    "Složka zkomprimována",  // 85
    "Složky",  // 86
    "Uvolní: %s",  // 87
    "Skrýt",  // 88
    "Domovská složka",  // 89
    "Obrázky",  // 90
    "Ve správci souborů",  // 91
    "Do největší podsložky",  // 92
    "Do největší podsložky (Alt+↓)",  // 93
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 94
    "Položky uvnitř koše nelze přesunout do koše",  // 95
    "Kelvora",  // 96
    "Jazyk",  // 97
    "Světlý",  // 98
    "Protokol",  // 99
    "Protokol (%s)",  // 100
    "Mapa",  // 101
    "Označit ke smazání",  // 102
    "Označeno",  // 103
    "Označování, mazání, komprimace a správce souborů jsou vypnuté.",  // 104
    "Změněno",  // 105
    "Přípojné body",  // 106
    "Přesunout do koše položky: %s · %s?",  // 107
    "Přesunout do koše",  // 108
    "Do koše přesunuto %s.",  // 109
    "Název",  // 110
    "Název není platné UTF-8",  // 111
    "Další",  // 112
    "Bez přístupu",  // 113
    "Bez přístupu – velikost neznámá",  // 114
    "Žádný správce souborů neodpověděl a není nainstalován žádný program pro otevírání složek. Nainstalujte správce souborů, nebo toto umístění otevřete sami.",  // 115
    "Nebyl nalezen žádný správce souborů",  // 116
    "Žádné výsledky",  // 117
    "Žádná shoda mezi prvními %s položkami",  // 118
    "Žádné problémy.",  // 119
    "Žádné skutečné problémy.",  // 120
    "Pro toto umístění není k dispozici žádný koš",  // 121
    "Není k dispozici u prohledávání otevřeného ze souboru: jeho soubory na tomto počítači být nemusí.",  // 122
    "Neodstraněno úplně: uvnitř je připojen jiný souborový systém, který zůstal beze změny",  // 123
    "Neprohledáno",  // 124
    "Není tu nic k zobrazení.",  // 125
    "Otevřít",  // 126
    "Otevře v okně prohledávání uložené ve FILE (prosté, gzip nebo zstd).",  // 127
    "Otevřít aktuální složku ve správci souborů",  // 128
    "Otevřít ve správci souborů",  // 129
    "Otevřít prohledávání",  // 130
    "Otevřeno z „%s“",  // 131
    "Otevřeno z „%s“, zapsal %s",  // 132
    "Otevřené prohledávání",  // 133
    "Otevírá se „%s“ …",  // 134
    "Ostatní",  // 135
    "Soukromá data jiných aplikací",  // 136
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 137
    "Komprimace selhala",  // 138
    "Přístup odepřen",  // 139
    "Chráněno",  // 140
    "Chráněné systémové umístění",  // 141
    "Rychlý výběr",  // 142
    "Chyba čtení (bez přístupu)",  // 143
    "Chyba čtení (přeskočené připojení)",  // 144
    "Umístění jen pro čtení",  // 145
    "Vzdálené připojení nebo FUSE – neprohledáno",  // 146
    "Odebrat ze seznamu ke smazání",  // 147
    "Znovu otevřít naposledy prohledanou složku",  // 148
    "Znovu prohledat",  // 149
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 150
    "Uložit prohledávání",  // 151
    "Prohledávání",  // 152
    "Prohledá FOLDER (výchozí: aktuální složka) a zapíše jej do FILE ve formátu exportu JSON programů ncdu a gdu („-“ pro standardní výstup), bez okna.",  // 153
    "Prohledá FOLDER v okně.",  // 154
    "Prohledávání dokončeno: %s soubor|Prohledávání dokončeno: %s soubory|Prohledávání dokončeno: %s souborů",  // 155
    "Prohledávání zahájeno",  // 156
    "Prohledávání… na %s z %s jádra procesoru|Prohledávání… na %s z %s jader procesoru|Prohledávání… na %s z %s jader procesoru",  // 157
    "Hledat",  // 158
    "Nastavení",  // 159
    "Podíl",  // 160
    "Zobrazit",  // 161
    "Zobrazit vše",  // 162
    "Zobrazit protokol",  // 163
    "Zobrazí verzi.",  // 164
    "Zobrazí tuto nápovědu.",  // 165
    "Velikost",  // 166
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 167
    "Malé soubory",  // 168
    "Zůstat na jednom souborovém systému",  // 169
    "Systém",  // 170
    "Systémová oblast nebo obraz disku – neprohledáno",  // 171
    "Systémové oblasti (vlastní root)",  // 172
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 173
    "Archiv se nepodařilo vytvořit.",  // 174
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 175
    "Komprimovaná data v souboru jsou poškozená.",  // 176
    "Seznam ke smazání je prázdný.",  // 177
    "Soubor nelze přečíst: %s",  // 178
    "Soubor končí dřív než prohledávání v něm.",  // 179
    "Soubor je prázdný.",  // 180
    "Soubor není prohledávání ve formátu exportu JSON.",  // 181
    "Verze formátu souboru není podporována.",  // 182
    "Složka, ze které pochází, už neexistuje",  // 183
    "Položku se nepodařilo přesunout",  // 184
    "Položku nebylo možné odstranit",  // 185
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 186
    "Původní umístění je na jiném souborovém systému",  // 187
    "Prohledávání o novém archivu zatím neví",  // 188
    "Samotná prohledávaná složka",  // 189
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 190
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 191
    "Koš už tuto položku neobsahuje",  // 192
    "Motiv",  // 193
    "U velkých složek to může chvíli trvat.",  // 194
    "Toto není běžný soubor.",  // 195
    "Toto není vaše složka koše",  // 196
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 197
    "Strom",  // 198
    "Typ",  // 199
    "Pište pro hledání",  // 200
    "O úroveň výš",  // 201
    "O úroveň výš (Alt+↑)",  // 202
    "Video",  // 203
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 204
    "Přiblížit",  // 205
    "„%s“ nelze exportovat do „%s“: %s",  // 206
    "novější",  // 207
    "starší",  // 208
    "s",  // 209
    "„%s“ nelze otevřít jako prohledávání.",  // 210
    "Položku „%s“ se nepodařilo smazat: %s",  // 211
    "Položku „%s“ se nepodařilo přesunout do koše: %s",  // 212
    "„%s“ nelze zapsat: %s",  // 213
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 214
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 215
    "📦 Komprimovat složku (tar.gz)",  // 216
    "🗑 Označit ke smazání",  // 217
};

const char* const VALUES_da[KEY_COUNT] = {
    "%s fil læst|%s filer læst",  // 0
    "%s fil skannet|%s filer skannet",  // 1
    "%s fil|%s filer",  // 2
    "%s mappe sprunget over (allerede talt med et andet sted)|%s mapper sprunget over (allerede talt med et andet sted)",  // 3
    "%s mappe sprunget over (et andet filsystem)|%s mapper sprunget over (andre filsystemer)",  // 4
    "%s mappe sprunget over (ingen adgang)|%s mapper sprunget over (ingen adgang)",  // 5
    "%s mappe sprunget over (netværks- eller FUSE-montering)|%s mapper sprunget over (netværks- eller FUSE-monteringer)",  // 6
    "%s mappe sprunget over (systemområde eller diskaftryk)|%s mapper sprunget over (systemområder eller diskaftryk)",  // 7
    "%s element(er) kunne ikke slettes.",  // 8
    "%s element(er) kunne ikke flyttes til papirkurven.",  // 9
    "%s resultat|%s resultater",  // 10
    "%s element mere|%s elementer mere",  // 11
    "%s flyttet til papirkurven.",  // 12
    "%s problem(er) under skanning eller sletning",  // 13
    "%s problem(er) · %s forventede, sprunget over",  // 14
    "%s kan frigøres",  // 15
    "%s brugt · %s ledig af %s",  // 16
    "&Fil",  // 17
    "&Hjælp",  // 18
    "Værk&tøjer",  // 19
    "&Vis",  // 20
    "(ved byte %s)",  // 21
    "--export kræver et filnavn og højst én mappe.",  // 22
    "En mappe på vejen til dette element er et symbolsk link",  // 23
    "En gruppe, ikke ét element",  // 24
    "Et navn i filen er tomt eller indeholder “/”.",  // 25
    "Et tal i filen er negativt eller uden for området.",  // 26
    "En værdi i filen er for lang.",  // 27
    "Om %s",  // 28
    "Alder",  // 29
    "Allerede talt med et andet sted – ikke skannet igen",  // 30
    "En post i filen er ikke opbygget, som eksportformatet kræver.",  // 31
    "Et andet filsystem – ikke skannet",  // 32
    "Et andet element har nu dets oprindelige navn",  // 33
    "Anden bruger",  // 34
    "En anden brugers hjemmemappe",  // 35
    "Programmer",  // 36
    "Arkiver",  // 37
    "Lyd",  // 38
    "Automatisk",  // 39
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 40
    "Annuller",  // 41
    "Annuller skanning",  // 42
    "Skanningen kan ikke åbnes",  // 43
    "Skanningen kan ikke gemmes",  // 44
    "Vælg",  // 45
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 46
    "Vælg mappe",  // 47
    "Ryd",  // 48
    "Luk",  // 49
    "Kode/data",  // 50
    "Farve: efter filtype eller efter alder (varmekort)",  // 51
    "Komprimerer “%s” …",  // 52
    "Kopiér",  // 53
    "Kopiér sti",  // 54
    "Kunne ikke skrive papirkurvsoplysningerne",  // 55
    "Tæl hårde links kun én gang",  // 56
    "Oprettet",  // 57
    "Mørk",  // 58
    "Del Markér til sletning",  // 59
    "Del Fjern fra slettelisten",  // 60
    "Slet",  // 61
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 62
    "Fejl ved sletning",  // 63
    "Sletteliste",  // 64
    "Sletteliste – største først",  // 65
    "Sletteliste: %s · %s",  // 66
    "Slet permanent",  // 67
    "Slettet",  // 68
    "Slettede %s permanent — plads frigjort.",  // 69
    "Sletning mislykkedes",  // 70
    "Fravælg",  // 71
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 72
    "Fundet skrald – normalt sikkert at fjerne",  // 73
    "Udviklet af",  // 74
    "Ansvarsfraskrivelse",  // 75
    "Luk meddelelse",  // 76
    "Dokumenter",  // 77
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 78
    "&Afslut",  // 79
    "Hele systemet (/)",  // 80
    "Forventede, sprunget over",  // 81
    "Fil",  // 82
    "Filer",  // 83
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 84
    "Mappe komprimeret",  // 85
    "Mapper",  // 86
    "Frigør: %s",  // 87
    "Skjul",  // 88
    "Hjemmemappe",  // 89
    "Billeder",  // 90
    "I filhåndtering",  // 91
    "Ind i den største undermappe",  // 92
    "Ind i den største undermappe (Alt+↓)",  // 93
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 94
    "Elementer i en papirkurv kan ikke flyttes til en papirkurv",  // 95
    "Kelvora",  // 96
    "Sprog",  // 97
    "Lys",  // 98
    "Logbog",  // 99
    "Logbog (%s)",  // 100
    "Kort",  // 101
    "Markér til sletning",  // 102
    "Markeret",  // 103
    "Markering, sletning, komprimering og filhåndtering er slået fra.",  // 104
    "Ændret",  // 105
    "Monteringspunkter",  // 106
    "Flyt %s element(er) · %s til papirkurven?",  // 107
    "Flyt til papirkurven",  // 108
    "Flyttede %s til papirkurven.",  // 109
    "Navn",  // 110
    "Navnet er ikke gyldig UTF-8",  // 111
    "Næste",  // 112
    "Ingen adgang",  // 113
    "Ingen adgang – størrelse ukendt",  // 114
    "Ingen filhåndtering svarede, og der er ikke installeret noget program til at åbne mapper. Installér en filhåndtering, eller åbn placeringen selv.",  // 115
    "Ingen filhåndtering fundet",  // 116
    "Ingen resultater",  // 117
    "Ingen resultater blandt de første %s elementer",  // 118
    "Ingen problemer.",  // 119
    "Ingen egentlige problemer.",  // 120
    "Der findes ingen papirkurv til denne placering",  // 121
    "Ikke tilgængelig for en skanning åbnet fra en fil: dens filer er måske ikke på denne computer.",  // 122
    "Ikke helt fjernet: et andet filsystem er monteret indeni og blev ladt urørt",  // 123
    "Ikke skannet",  // 124
    "Her er intet at vise.",  // 125
    "Åbn",  // 126
    "Åbner en skanning gemt i FILE (ukomprimeret, gzip eller zstd) i vinduet.",  // 127
    "Åbn den aktuelle mappe i filhåndtering",  // 128
    "Åbn i filhåndtering",  // 129
    "Åbn skanning",  // 130
    "Åbnet fra “%s”",  // 131
    "Åbnet fra “%s”, skrevet af %s",  // 132
    "Åbnet skanning",  // 133
    "Åbner “%s” …",  // 134
    "Andet",  // 135
    "Andre programmers private data",  // 136
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 137
    "Komprimering mislykkedes",  // 138
    "Adgang nægtet",  // 139
    "Beskyttet",  // 140
    "Beskyttet systemplacering",  // 141
    "Hurtigvalg",  // 142
    "Læsefejl (ingen adgang)",  // 143
    "Læsefejl (montering sprunget over)",  // 144
    "Skrivebeskyttet placering",  // 145
    "Netværks- eller FUSE-montering – ikke skannet",  // 146
    "Fjern fra slettelisten",  // 147
    "Genåbn den sidst skannede mappe",  // 148
    "Skan igen",  // 149
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 150
    "Gem skanning",  // 151
    "Skanning",  // 152
    "Skanner FOLDER (standard: den aktuelle mappe) og skriver den til FILE i ncdu og gdus JSON-eksportformat (“-” for standardoutput), uden vindue.",  // 153
    "Skanner FOLDER i vinduet.",  // 154
    "Skanning færdig: %s fil|Skanning færdig: %s filer",  // 155
    "Skanning startet",  // 156
    "Skanner … på %s af %s CPU-kerne|Skanner … på %s af %s CPU-kerner",  // 157
    "Søg",  // 158
    "Indstillinger",  // 159
    "Andel",  // 160
    "Vis",  // 161
    "Vis alle",  // 162
    "Vis logbog",  // 163
    "Viser versionen.",  // 164
    "Viser denne hjælp.",  // 165
    "Størrelse",  // 166
    "Størrelser viser den plads, der faktisk optages på disken.",  // 167
    "Små filer",  // 168
    "Bliv på ét filsystem",  // 169
    "System",  // 170
    "Systemområde eller diskaftryk – ikke skannet",  // 171
    "Systemområder (ejet af root)",  // 172
    "Systemmapper er ikke synlige i denne sandkasse.",  // 173
    "Arkivet kunne ikke oprettes.",  // 174
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 175
    "De komprimerede data i filen er beskadigede.",  // 176
    "Slettelisten er tom.",  // 177
    "Filen kunne ikke læses: %s",  // 178
    "Filen slutter, før skanningen i den gør.",  // 179
    "Filen er tom.",  // 180
    "Filen er ikke en skanning i JSON-eksportformatet.",  // 181
    "Filens formatversion understøttes ikke.",  // 182
    "Mappen, det kom fra, findes ikke længere",  // 183
    "Elementet kunne ikke flyttes",  // 184
    "Elementet kunne ikke fjernes",  // 185
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 186
    "Den oprindelige placering ligger på et andet filsystem",  // 187
    "Skanningen kender endnu ikke det nye arkiv",  // 188
    "Selve den skannede mappe",  // 189
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 190
    "Papirkurven indeholder allerede for mange filer med det navn",  // 191
    "Papirkurven indeholder ikke længere dette element",  // 192
    "Tema",  // 193
    "Det kan tage et stykke tid for store mapper.",  // 194
    "Dette er ikke en almindelig fil.",  // 195
    "Dette er ikke en af dine papirkurvsmapper",  // 196
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 197
    "Træ",  // 198
    "Type",  // 199
    "Skriv for at søge",  // 200
    "Et niveau op",  // 201
    "Et niveau op (Alt+↑)",  // 202
    "Video",  // 203
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 204
    "Zoom ind",  // 205
    "kan ikke eksportere “%s” til “%s”: %s",  // 206
    "nyere",  // 207
    "ældre",  // 208
    "s",  // 209
    "“%s” kan ikke åbnes som en skanning.",  // 210
    "“%s” kunne ikke slettes: %s",  // 211
    "“%s” kunne ikke flyttes til papirkurven: %s",  // 212
    "“%s” kunne ikke skrives: %s",  // 213
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 214
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 215
    "📦 Komprimér mappe (tar.gz)",  // 216
    "🗑 Markér til sletning",  // 217
};

const char* const VALUES_de[KEY_COUNT] = {
    "%s Datei gelesen|%s Dateien gelesen",  // 0
    "%s Datei gescannt|%s Dateien gescannt",  // 1
    "%s Datei|%s Dateien",  // 2
    "%s Ordner übersprungen (bereits an anderer Stelle gezählt)|%s Ordner übersprungen (bereits an anderer Stelle gezählt)",  // 3
    "%s Ordner übersprungen (anderes Dateisystem)|%s Ordner übersprungen (andere Dateisysteme)",  // 4
    "%s Ordner übersprungen (kein Zugriff)|%s Ordner übersprungen (kein Zugriff)",  // 5
    "%s Ordner übersprungen (Netzwerk- oder FUSE-Einhängepunkt)|%s Ordner übersprungen (Netzwerk- oder FUSE-Einhängepunkte)",  // 6
    "%s Ordner übersprungen (Systembereich oder Datenträgerabbild)|%s Ordner übersprungen (Systembereiche oder Datenträgerabbilder)",  // 7
    "%s Element(e) konnten nicht gelöscht werden.",  // 8
    "%s Element(e) konnten nicht in den Papierkorb verschoben werden.",  // 9
    "%s Treffer|%s Treffer",  // 10
    "%s weiteres Element|%s weitere Elemente",  // 11
    "%s in den Papierkorb verschoben.",  // 12
    "%s Problem(e) beim Scannen oder Löschen",  // 13
    "%s Problem(e) · %s erwartet, übersprungen",  // 14
    "%s freigebbar",  // 15
    "%s belegt · %s frei von %s",  // 16
    "&Datei",  // 17
    "&Hilfe",  // 18
    "&Werkzeuge",  // 19
    "&Ansicht",  // 20
    "(bei Byte %s)",  // 21
    "--export braucht einen Dateinamen und höchstens einen Ordner.",  // 22
    "Ein Ordner auf dem Weg zu diesem Objekt ist eine symbolische Verknüpfung",  // 23
    "Eine Gruppe, kein einzelnes Element",  // 24
    "Ein Name in der Datei ist leer oder enthält „/“.",  // 25
    "Eine Zahl in der Datei ist negativ oder außerhalb des Bereichs.",  // 26
    "Ein Wert in der Datei ist zu lang.",  // 27
    "Über %s",  // 28
    "Alter",  // 29
    "Bereits an anderer Stelle gezählt – nicht erneut gescannt",  // 30
    "Ein Eintrag in der Datei ist nicht so aufgebaut, wie das Exportformat es verlangt.",  // 31
    "Anderes Dateisystem – nicht gescannt",  // 32
    "Ein anderes Objekt trägt jetzt seinen ursprünglichen Namen",  // 33
    "Anderer Benutzer",  // 34
    "Persönlicher Ordner eines anderen Benutzers",  // 35
    "Anwendungen",  // 36
    "Archive",  // 37
    "Audio",  // 38
    "Automatisch",  // 39
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 40
    "Abbrechen",  // 41
    "Scan abbrechen",  // 42
    "Scan kann nicht geöffnet werden",  // 43
    "Scan kann nicht gespeichert werden",  // 44
    "Auswählen",  // 45
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 46
    "Ordner wählen",  // 47
    "Leeren",  // 48
    "Schließen",  // 49
    "Code/Daten",  // 50
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 51
    "„%s“ wird komprimiert …",  // 52
    "Kopieren",  // 53
    "Pfad kopieren",  // 54
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 55
    "Harte Links nur einmal zählen",  // 56
    "Erstellt",  // 57
    "Dunkel",  // 58
    "Entf Zum Löschen vormerken",  // 59
    "Entf Aus der Löschliste entfernen",  // 60
    "Löschen",  // 61
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 62
    "Fehler beim Löschen",  // 63
    "Löschliste",  // 64
    "Löschliste – größte zuerst",  // 65
    "Löschliste: %s · %s",  // 66
    "Endgültig löschen",  // 67
    "Gelöscht",  // 68
    "%s endgültig gelöscht – Speicherplatz freigegeben.",  // 69
    "Löschen fehlgeschlagen",  // 70
    "Auswahl aufheben",  // 71
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 72
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 73
    "Entwickelt von",  // 74
    "Haftungsausschluss",  // 75
    "Hinweis schließen",  // 76
    "Dokumente",  // 77
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 78
    "&Beenden",  // 79
    "Gesamtes System (/)",  // 80
    "Erwartet, übersprungen",  // 81
    "Datei",  // 82
    "Dateien",  // 83
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 84
    "Ordner komprimiert",  // 85
    "Ordner",  // 86
    "Gibt frei: %s",  // 87
    "Ausblenden",  // 88
    "Persönlicher Ordner",  // 89
    "Bilder",  // 90
    "Im Dateimanager",  // 91
    "In den größten Unterordner",  // 92
    "In den größten Unterordner (Alt+↓)",  // 93
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 94
    "Objekte in einem Papierkorb können nicht in einen Papierkorb verschoben werden",  // 95
    "Kelvora",  // 96
    "Sprache",  // 97
    "Hell",  // 98
    "Protokoll",  // 99
    "Protokoll (%s)",  // 100
    "Karte",  // 101
    "Zum Löschen vormerken",  // 102
    "Vorgemerkt",  // 103
    "Markieren, Löschen, Komprimieren und der Dateimanager sind aus.",  // 104
    "Geändert",  // 105
    "Einhängepunkte",  // 106
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 107
    "In den Papierkorb verschieben",  // 108
    "%s in den Papierkorb verschoben.",  // 109
    "Name",  // 110
    "Name ist kein gültiges UTF-8",  // 111
    "Nächster",  // 112
    "Kein Zugriff",  // 113
    "Kein Zugriff – Größe unbekannt",  // 114
    "Kein Dateimanager hat geantwortet, und es ist kein Programm zum Öffnen von Ordnern installiert. Installieren Sie einen Dateimanager oder öffnen Sie diesen Ort selbst.",  // 115
    "Kein Dateimanager gefunden",  // 116
    "Keine Treffer",  // 117
    "Keine Treffer in den ersten %s Elementen",  // 118
    "Keine Probleme.",  // 119
    "Keine echten Probleme.",  // 120
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 121
    "Nicht verfügbar für einen aus einer Datei geöffneten Scan: Seine Dateien sind vielleicht nicht auf diesem Computer.",  // 122
    "Nicht vollständig entfernt: Darin ist ein anderes Dateisystem eingehängt, das unverändert blieb",  // 123
    "Nicht gescannt",  // 124
    "Hier gibt es nichts anzuzeigen.",  // 125
    "Öffnen",  // 126
    "Öffnet einen in FILE gespeicherten Scan (unkomprimiert, gzip oder zstd) im Fenster.",  // 127
    "Aktuellen Ordner im Dateimanager öffnen",  // 128
    "Im Dateimanager öffnen",  // 129
    "Scan öffnen",  // 130
    "Geöffnet aus „%s“",  // 131
    "Geöffnet aus „%s“, geschrieben von %s",  // 132
    "Geöffneter Scan",  // 133
    "„%s“ wird geöffnet …",  // 134
    "Sonstiges",  // 135
    "Private Daten anderer Apps",  // 136
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 137
    "Komprimieren fehlgeschlagen",  // 138
    "Zugriff verweigert",  // 139
    "Geschützt",  // 140
    "Geschützter Systemort",  // 141
    "Schnellauswahl",  // 142
    "Lesefehler (kein Zugriff)",  // 143
    "Lesefehler (Einhängepunkt übersprungen)",  // 144
    "Schreibgeschützter Ort",  // 145
    "Netzwerk- oder FUSE-Einhängepunkt – nicht gescannt",  // 146
    "Aus der Löschliste entfernen",  // 147
    "Zuletzt gescannten Ordner erneut öffnen",  // 148
    "Neu scannen",  // 149
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 150
    "Scan speichern",  // 151
    "Scannen",  // 152
    "Scannt FOLDER (Standard: der aktuelle Ordner) und schreibt ihn im JSON-Exportformat von ncdu und gdu in FILE („-“ für die Standardausgabe), ohne Fenster.",  // 153
    "Scannt FOLDER im Fenster.",  // 154
    "Scan abgeschlossen: %s Datei|Scan abgeschlossen: %s Dateien",  // 155
    "Scan gestartet",  // 156
    "Scannen … auf %s von %s CPU-Kern|Scannen … auf %s von %s CPU-Kernen",  // 157
    "Suche",  // 158
    "Einstellungen",  // 159
    "Anteil",  // 160
    "Anzeigen",  // 161
    "Alle anzeigen",  // 162
    "Protokoll anzeigen",  // 163
    "Zeigt die Version.",  // 164
    "Zeigt diese Hilfe.",  // 165
    "Größe",  // 166
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 167
    "Kleine Dateien",  // 168
    "Im selben Dateisystem bleiben",  // 169
    "System",  // 170
    "Systembereich oder Datenträgerabbild – nicht gescannt",  // 171
    "Systembereiche (gehören root)",  // 172
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 173
    "Das Archiv konnte nicht erstellt werden.",  // 174
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 175
    "Die komprimierten Daten in der Datei sind beschädigt.",  // 176
    "Die Löschliste ist leer.",  // 177
    "Die Datei konnte nicht gelesen werden: %s",  // 178
    "Die Datei endet vor dem Scan darin.",  // 179
    "Die Datei ist leer.",  // 180
    "Die Datei ist kein Scan im JSON-Exportformat.",  // 181
    "Die Formatversion der Datei wird nicht unterstützt.",  // 182
    "Der Ordner, aus dem es stammt, existiert nicht mehr",  // 183
    "Das Element konnte nicht verschoben werden",  // 184
    "Das Objekt konnte nicht entfernt werden",  // 185
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 186
    "Der ursprüngliche Ort liegt auf einem anderen Dateisystem",  // 187
    "Der Scan kennt das neue Archiv noch nicht",  // 188
    "Der gescannte Ordner selbst",  // 189
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 190
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 191
    "Der Papierkorb enthält dieses Objekt nicht mehr",  // 192
    "Design",  // 193
    "Bei großen Ordnern kann das eine Weile dauern.",  // 194
    "Das ist keine gewöhnliche Datei.",  // 195
    "Dies ist kein Papierkorb-Ordner von Ihnen",  // 196
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 197
    "Baum",  // 198
    "Typ",  // 199
    "Tippen zum Suchen",  // 200
    "Eine Ebene nach oben",  // 201
    "Eine Ebene nach oben (Alt+↑)",  // 202
    "Video",  // 203
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 204
    "Hineinzoomen",  // 205
    "„%s“ kann nicht nach „%s“ exportiert werden: %s",  // 206
    "neuer",  // 207
    "älter",  // 208
    "s",  // 209
    "„%s“ kann nicht als Scan geöffnet werden.",  // 210
    "„%s“ konnte nicht gelöscht werden: %s",  // 211
    "„%s“ konnte nicht in den Papierkorb verschoben werden: %s",  // 212
    "„%s“ konnte nicht geschrieben werden: %s",  // 213
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 214
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 215
    "📦 Ordner komprimieren (tar.gz)",  // 216
    "🗑 Zum Löschen vormerken",  // 217
};

const char* const VALUES_el[KEY_COUNT] = {
    "%s αρχείο διαβάστηκε|%s αρχεία διαβάστηκαν",  // 0
    "%s αρχείο σαρώθηκε|%s αρχεία σαρώθηκαν",  // 1
    "%s αρχείο|%s αρχεία",  // 2
    "%s φάκελος παραλείφθηκε (έχει ήδη μετρηθεί αλλού)|%s φάκελοι παραλείφθηκαν (έχουν ήδη μετρηθεί αλλού)",  // 3
    "%s φάκελος παραλείφθηκε (άλλο σύστημα αρχείων)|%s φάκελοι παραλείφθηκαν (άλλα συστήματα αρχείων)",  // 4
    "%s φάκελος παραλείφθηκε (χωρίς πρόσβαση)|%s φάκελοι παραλείφθηκαν (χωρίς πρόσβαση)",  // 5
    "%s φάκελος παραλείφθηκε (απομακρυσμένη προσάρτηση ή FUSE)|%s φάκελοι παραλείφθηκαν (απομακρυσμένες προσαρτήσεις ή FUSE)",  // 6
    "%s φάκελος παραλείφθηκε (περιοχή συστήματος ή εικόνα δίσκου)|%s φάκελοι παραλείφθηκαν (περιοχές συστήματος ή εικόνες δίσκου)",  // 7
    "%s στοιχείο(α) δεν διαγράφηκαν.",  // 8
    "%s στοιχείο(α) δεν μετακινήθηκαν στα απορρίμματα.",  // 9
    "%s αποτέλεσμα|%s αποτελέσματα",  // 10
    "%s ακόμη στοιχείο|%s ακόμη στοιχεία",  // 11
    "%s μετακινήθηκε στα απορρίμματα.",  // 12
    "%s πρόβλημα(τα) κατά τη σάρωση ή τη διαγραφή",  // 13
    "%s πρόβλημα(τα) · %s αναμενόμενα, παραλείφθηκαν",  // 14
    "%s ανακτήσιμα",  // 15
    "%s σε χρήση · %s ελεύθερα από %s",  // 16
    "&Αρχείο",  // 17
    "&Βοήθεια",  // 18
    "&Εργαλεία",  // 19
    "&Προβολή",  // 20
    "(στο byte %s)",  // 21
    "Το --export χρειάζεται ένα όνομα αρχείου και το πολύ έναν φάκελο.",  // 22
    "Ένας φάκελος στη διαδρομή προς αυτό το στοιχείο είναι συμβολικός σύνδεσμος",  // 23
    "Ομάδα, όχι μεμονωμένο στοιχείο",  // 24
    "Ένα όνομα του αρχείου είναι κενό ή περιέχει «/».",  // 25
    "Ένας αριθμός του αρχείου είναι αρνητικός ή εκτός ορίων.",  // 26
    "Μια τιμή του αρχείου είναι πολύ μεγάλη.",  // 27
    "Σχετικά με το %s",  // 28
    "Ηλικία",  // 29
    "Έχει ήδη μετρηθεί αλλού – δεν σαρώθηκε ξανά",  // 30
    "Μια εγγραφή του αρχείου δεν έχει τη δομή που απαιτεί η μορφή εξαγωγής.",  // 31
    "Άλλο σύστημα αρχείων – δεν σαρώθηκε",  // 32
    "Ένα άλλο στοιχείο έχει τώρα το αρχικό του όνομα",  // 33
    "Άλλος χρήστης",  // 34
    "Προσωπικός φάκελος άλλου χρήστη",  // 35
    "Εφαρμογές",  // 36
    "Συμπιεσμένα αρχεία",  // 37
    "Ήχος",  // 38
    "Αυτόματο",  // 39
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 40
    "Ακύρωση",  // 41
    "Διακοπή",  // 42
    "Δεν είναι δυνατό το άνοιγμα της σάρωσης",  // 43
    "Δεν είναι δυνατή η αποθήκευση της σάρωσης",  // 44
    "Επιλογή",  // 45
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 46
    "Επιλογή φακέλου",  // 47
    "Εκκαθάριση",  // 48
    "Κλείσιμο",  // 49
    "Κώδικας/Δεδομένα",  // 50
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 51
    "Συμπίεση «%s»…",  // 52
    "Αντιγραφή",  // 53
    "Αντιγραφή διαδρομής",  // 54
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 55
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 56
    "Δημιουργία",  // 57
    "Σκοτεινό",  // 58
    "Del Σήμανση για διαγραφή",  // 59
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 60
    "Διαγραφή",  // 61
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 62
    "Σφάλμα διαγραφής",  // 63
    "Λίστα διαγραφής",  // 64
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 65
    "Λίστα διαγραφής: %s · %s",  // 66
    "Οριστική διαγραφή",  // 67
    "Διαγράφηκε",  // 68
    "Διαγράφηκαν οριστικά %s — ο χώρος ελευθερώθηκε.",  // 69
    "Η διαγραφή απέτυχε",  // 70
    "Αποεπιλογή",  // 71
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 72
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 73
    "Ανάπτυξη από",  // 74
    "Αποποίηση ευθυνών",  // 75
    "Απόρριψη ειδοποίησης",  // 76
    "Έγγραφα",  // 77
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 78
    "Έ&ξοδος",  // 79
    "Ολόκληρο το σύστημα (/)",  // 80
    "Αναμενόμενα, παραλείφθηκαν",  // 81
    "Αρχείο",  // 82
    "Αρχεία",  // 83
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 84
    "Ο φάκελος συμπιέστηκε",  // 85
    "Φάκελοι",  // 86
    "Ελευθερώνει: %s",  // 87
    "Απόκρυψη",  // 88
    "Προσωπικός φάκελος",  // 89
    "Εικόνες",  // 90
    "Άνοιγμα φακέλου",  // 91
    "Στον μεγαλύτερο υποφάκελο",  // 92
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 93
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 94
    "Τα στοιχεία μέσα στα απορρίμματα δεν μπορούν να μετακινηθούν στα απορρίμματα",  // 95
    "Kelvora",  // 96
    "Γλώσσα",  // 97
    "Φωτεινό",  // 98
    "Καταγραφή",  // 99
    "Καταγραφή (%s)",  // 100
    "Χάρτης",  // 101
    "Σήμανση για διαγραφή",  // 102
    "Σημειωμένο",  // 103
    "Η επισήμανση, η διαγραφή, η συμπίεση και η διαχείριση αρχείων είναι ανενεργές.",  // 104
    "Τροποποίηση",  // 105
    "Σημεία προσάρτησης",  // 106
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 107
    "Μετακίνηση στα απορρίμματα",  // 108
    "Μετακινήθηκαν %s στα απορρίμματα.",  // 109
    "Όνομα",  // 110
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 111
    "Επόμενο",  // 112
    "Χωρίς πρόσβαση",  // 113
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 114
    "Καμία διαχείριση αρχείων δεν απάντησε και δεν είναι εγκατεστημένο πρόγραμμα για το άνοιγμα φακέλων. Εγκαταστήστε μια διαχείριση αρχείων ή ανοίξτε αυτή τη θέση μόνοι σας.",  // 115
    "Δεν βρέθηκε διαχείριση αρχείων",  // 116
    "Κανένα αποτέλεσμα",  // 117
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 118
    "Κανένα πρόβλημα.",  // 119
    "Κανένα πραγματικό πρόβλημα.",  // 120
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 121
    "Δεν είναι διαθέσιμο για σάρωση που άνοιξε από αρχείο: τα αρχεία της ίσως δεν βρίσκονται σε αυτόν τον υπολογιστή.",  // 122
    "Δεν αφαιρέθηκε πλήρως: μέσα είναι προσαρτημένο άλλο σύστημα αρχείων, που έμεινε ως είχε",  // 123
    "Δεν σαρώθηκε",  // 124
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 125
    "Άνοιγμα",  // 126
    "Ανοίγει στο παράθυρο μια σάρωση αποθηκευμένη στο FILE (απλό, gzip ή zstd).",  // 127
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 128
    "Άνοιγμα στη διαχείριση αρχείων",  // 129
    "Άνοιγμα σάρωσης",  // 130
    "Άνοιξε από το «%s»",  // 131
    "Άνοιξε από το «%s», γράφτηκε από %s",  // 132
    "Ανοιγμένη σάρωση",  // 133
    "Άνοιγμα του «%s» …",  // 134
    "Άλλα",  // 135
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 136
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 137
    "Η συμπίεση απέτυχε",  // 138
    "Δεν επιτρέπεται η πρόσβαση",  // 139
    "Προστατευμένο",  // 140
    "Προστατευμένη θέση συστήματος",  // 141
    "Γρήγορη επιλογή",  // 142
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 143
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 144
    "Θέση μόνο για ανάγνωση",  // 145
    "Απομακρυσμένη προσάρτηση ή FUSE – δεν σαρώθηκε",  // 146
    "Αφαίρεση από τη λίστα διαγραφής",  // 147
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 148
    "Επανασάρωση",  // 149
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 150
    "Αποθήκευση σάρωσης",  // 151
    "Σάρωση",  // 152
    "Σαρώνει τον φάκελο FOLDER (προεπιλογή: ο τρέχων φάκελος) και τον γράφει στο FILE σε μορφή εξαγωγής JSON των ncdu και gdu («-» για την τυπική έξοδο), χωρίς παράθυρο.",  // 153
    "Σαρώνει τον φάκελο FOLDER στο παράθυρο.",  // 154
    "Η σάρωση ολοκληρώθηκε: %s αρχείο|Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 155
    "Η σάρωση ξεκίνησε",  // 156
    "Σάρωση… σε %s από %s πυρήνα CPU|Σάρωση… σε %s από %s πυρήνες CPU",  // 157
    "Αναζήτηση",  // 158
    "Ρυθμίσεις",  // 159
    "Μερίδιο",  // 160
    "Εμφάνιση",  // 161
    "Εμφάνιση όλων",  // 162
    "Εμφάνιση καταγραφής",  // 163
    "Εμφανίζει την έκδοση.",  // 164
    "Εμφανίζει αυτή τη βοήθεια.",  // 165
    "Μέγεθος",  // 166
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 167
    "Μικρά αρχεία",  // 168
    "Παραμονή σε ένα σύστημα αρχείων",  // 169
    "Σύστημα",  // 170
    "Περιοχή συστήματος ή εικόνα δίσκου – δεν σαρώθηκε",  // 171
    "Περιοχές συστήματος (ανήκουν στον root)",  // 172
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 173
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 174
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 175
    "Τα συμπιεσμένα δεδομένα του αρχείου είναι κατεστραμμένα.",  // 176
    "Η λίστα διαγραφής είναι κενή.",  // 177
    "Δεν ήταν δυνατή η ανάγνωση του αρχείου: %s",  // 178
    "Το αρχείο τελειώνει πριν από τη σάρωση που περιέχει.",  // 179
    "Το αρχείο είναι κενό.",  // 180
    "Το αρχείο δεν είναι σάρωση σε μορφή εξαγωγής JSON.",  // 181
    "Η έκδοση μορφής του αρχείου δεν υποστηρίζεται.",  // 182
    "Ο φάκελος από τον οποίο προήλθε δεν υπάρχει πια",  // 183
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 184
    "Δεν ήταν δυνατή η αφαίρεση του στοιχείου",  // 185
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 186
    "Η αρχική θέση βρίσκεται σε άλλο σύστημα αρχείων",  // 187
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 188
    "Ο ίδιος ο φάκελος της σάρωσης",  // 189
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 190
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 191
    "Τα απορρίμματα δεν περιέχουν πια αυτό το στοιχείο",  // 192
    "Θέμα",  // 193
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 194
    "Αυτό δεν είναι κανονικό αρχείο.",  // 195
    "Αυτός δεν είναι δικός σας φάκελος απορριμμάτων",  // 196
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 197
    "Δέντρο",  // 198
    "Τύπος",  // 199
    "Πληκτρολογήστε για αναζήτηση",  // 200
    "Ένα επίπεδο πάνω",  // 201
    "Ένα επίπεδο πάνω (Alt+↑)",  // 202
    "Βίντεο",  // 203
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 204
    "Μεγέθυνση",  // 205
    "δεν είναι δυνατή η εξαγωγή του «%s» στο «%s»: %s",  // 206
    "νεότερα",  // 207
    "παλαιότερα",  // 208
    "δ",  // 209
    "Το «%s» δεν μπορεί να ανοιχτεί ως σάρωση.",  // 210
    "Το «%s» δεν διαγράφηκε: %s",  // 211
    "Το «%s» δεν μετακινήθηκε στα απορρίμματα: %s",  // 212
    "Δεν ήταν δυνατή η εγγραφή του «%s»: %s",  // 213
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 214
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 215
    "📦 Συμπίεση φακέλου (tar.gz)",  // 216
    "🗑 Σήμανση για διαγραφή",  // 217
};

const char* const VALUES_es[KEY_COUNT] = {
    "%s archivo leído|%s de archivos leídos|%s archivos leídos",  // 0
    "%s archivo analizado|%s de archivos analizados|%s archivos analizados",  // 1
    "%s archivo|%s de archivos|%s archivos",  // 2
    "%s carpeta omitida (ya contada en otro lugar)|%s de carpetas omitidas (ya contadas en otro lugar)|%s carpetas omitidas (ya contadas en otro lugar)",  // 3
    "%s carpeta omitida (otro sistema de archivos)|%s de carpetas omitidas (otros sistemas de archivos)|%s carpetas omitidas (otros sistemas de archivos)",  // 4
    "%s carpeta omitida (sin acceso)|%s de carpetas omitidas (sin acceso)|%s carpetas omitidas (sin acceso)",  // 5
    "%s carpeta omitida (montaje remoto o FUSE)|%s de carpetas omitidas (montajes remotos o FUSE)|%s carpetas omitidas (montajes remotos o FUSE)",  // 6
    "%s carpeta omitida (área del sistema o imagen de disco)|%s de carpetas omitidas (áreas del sistema o imágenes de disco)|%s carpetas omitidas (áreas del sistema o imágenes de disco)",  // 7
    "%s elemento(s) no se pudieron eliminar.",  // 8
    "%s elemento(s) no se pudieron mover a la papelera.",  // 9
    "%s coincidencia|%s de coincidencias|%s coincidencias",  // 10
    "%s elemento más|%s de elementos más|%s elementos más",  // 11
    "%s movido a la papelera.",  // 12
    "%s problema(s) al analizar o eliminar",  // 13
    "%s problema(s) · %s esperados, omitidos",  // 14
    "%s recuperables",  // 15
    "%s usados · %s libres de %s",  // 16
    "&Archivo",  // 17
    "Ay&uda",  // 18
    "&Herramientas",  // 19
    "&Ver",  // 20
    "(en el byte %s)",  // 21
    "--export necesita un nombre de archivo y como mucho una carpeta.",  // 22
    "Una carpeta en la ruta de este elemento es un enlace simbólico",  // 23
    "Un grupo, no un solo elemento",  // 24
    "Un nombre del archivo está vacío o contiene «/».",  // 25
    "Un número del archivo es negativo o está fuera de rango.",  // 26
    "Un valor del archivo es demasiado largo.",  // 27
    "Acerca de %s",  // 28
    "Antigüedad",  // 29
    "Ya contada en otro lugar – no se analiza de nuevo",  // 30
    "Una entrada del archivo no tiene la estructura que exige el formato de exportación.",  // 31
    "Otro sistema de archivos – sin analizar",  // 32
    "Otro elemento tiene ahora su nombre original",  // 33
    "Otro usuario",  // 34
    "Carpeta personal de otro usuario",  // 35
    "Aplicaciones",  // 36
    "Archivos comprimidos",  // 37
    "Sonido",  // 38
    "Automático",  // 39
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 40
    "Cancelar",  // 41
    "Cancelar análisis",  // 42
    "No se puede abrir el análisis",  // 43
    "No se puede guardar el análisis",  // 44
    "Elegir",  // 45
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 46
    "Elegir carpeta",  // 47
    "Vaciar",  // 48
    "Cerrar",  // 49
    "Código/Datos",  // 50
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 51
    "Comprimiendo «%s»…",  // 52
    "Copiar",  // 53
    "Copiar ruta",  // 54
    "No se pudo escribir el registro de la papelera",  // 55
    "Contar los enlaces duros una sola vez",  // 56
    "Creado",  // 57
    "Oscuro",  // 58
    "Supr Marcar para eliminar",  // 59
    "Supr Quitar de la lista de eliminación",  // 60
    "Eliminar",  // 61
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 62
    "Error al eliminar",  // 63
    "Lista de eliminación",  // 64
    "Lista de eliminación – los más grandes primero",  // 65
    "Lista de eliminación: %s · %s",  // 66
    "Eliminar permanentemente",  // 67
    "Eliminado",  // 68
    "%s eliminados permanentemente — espacio liberado.",  // 69
    "Falló la eliminación",  // 70
    "Deseleccionar",  // 71
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 72
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 73
    "Desarrollado por",  // 74
    "Aviso legal",  // 75
    "Descartar aviso",  // 76
    "Documentos",  // 77
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 78
    "&Salir",  // 79
    "Todo el sistema (/)",  // 80
    "Esperados, omitidos",  // 81
    "Archivo",  // 82
    "Archivos",  // 83
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 84
    "Carpeta comprimida",  // 85
    "Carpetas",  // 86
    "Libera: %s",  // 87
    "Ocultar",  // 88
    "Carpeta personal",  // 89
    "Imágenes",  // 90
    "Mostrar en carpeta",  // 91
    "A la subcarpeta más grande",  // 92
    "A la subcarpeta más grande (Alt+↓)",  // 93
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 94
    "Los elementos que están en una papelera no se pueden mover a una papelera",  // 95
    "Kelvora",  // 96
    "Idioma",  // 97
    "Claro",  // 98
    "Registro",  // 99
    "Registro (%s)",  // 100
    "Mapa",  // 101
    "Marcar para eliminar",  // 102
    "Marcado",  // 103
    "Marcar, eliminar, comprimir y el gestor de archivos están desactivados.",  // 104
    "Modificado",  // 105
    "Puntos de montaje",  // 106
    "¿Mover %s elemento(s) · %s a la papelera?",  // 107
    "Mover a la papelera",  // 108
    "%s movidos a la papelera.",  // 109
    "Nombre",  // 110
    "El nombre no es UTF-8 válido",  // 111
    "Siguiente",  // 112
    "Sin acceso",  // 113
    "Sin acceso – tamaño desconocido",  // 114
    "Ningún gestor de archivos respondió y no hay ningún programa instalado para abrir carpetas. Instale un gestor de archivos o abra esta ubicación usted mismo.",  // 115
    "No se encontró ningún gestor de archivos",  // 116
    "Sin coincidencias",  // 117
    "Sin coincidencias en los primeros %s elementos",  // 118
    "Sin problemas.",  // 119
    "Sin problemas reales.",  // 120
    "No hay ninguna papelera disponible para esta ubicación",  // 121
    "No disponible para un análisis abierto desde un archivo: puede que sus archivos no estén en este equipo.",  // 122
    "No se eliminó por completo: dentro hay montado otro sistema de archivos, que se dejó como estaba",  // 123
    "Sin analizar",  // 124
    "No hay nada que mostrar aquí.",  // 125
    "Abrir",  // 126
    "Abre en la ventana un análisis guardado en FILE (sin comprimir, gzip o zstd).",  // 127
    "Abrir la carpeta actual en el gestor de archivos",  // 128
    "Abrir en el gestor de archivos",  // 129
    "Abrir análisis",  // 130
    "Abierto desde «%s»",  // 131
    "Abierto desde «%s», escrito por %s",  // 132
    "Análisis abierto",  // 133
    "Abriendo «%s» …",  // 134
    "Otros",  // 135
    "Datos privados de otras aplicaciones",  // 136
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 137
    "Falló la compresión",  // 138
    "Permiso denegado",  // 139
    "Protegido",  // 140
    "Ubicación protegida del sistema",  // 141
    "Selección rápida",  // 142
    "Error de lectura (sin acceso)",  // 143
    "Error de lectura (montaje omitido)",  // 144
    "Ubicación de solo lectura",  // 145
    "Montaje remoto o FUSE – sin analizar",  // 146
    "Quitar de la lista de eliminación",  // 147
    "Volver a abrir la última carpeta analizada",  // 148
    "Volver a analizar",  // 149
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 150
    "Guardar análisis",  // 151
    "Análisis",  // 152
    "Analiza FOLDER (por omisión: la carpeta actual) y lo escribe en FILE en el formato de exportación JSON de ncdu y gdu («-» para la salida estándar), sin ventana.",  // 153
    "Analiza FOLDER en la ventana.",  // 154
    "Análisis completado: %s archivo|Análisis completado: %s de archivos|Análisis completado: %s archivos",  // 155
    "Análisis iniciado",  // 156
    "Analizando… en %s de %s núcleo de CPU|Analizando… en %s de %s de núcleos de CPU|Analizando… en %s de %s núcleos de CPU",  // 157
    "Buscar",  // 158
    "Configuración",  // 159
    "Proporción",  // 160
    "Mostrar",  // 161
    "Mostrar todo",  // 162
    "Mostrar registro",  // 163
    "Muestra la versión.",  // 164
    "Muestra esta ayuda.",  // 165
    "Tamaño",  // 166
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 167
    "Archivos pequeños",  // 168
    "Permanecer en un solo sistema de archivos",  // 169
    "Sistema",  // 170
    "Área del sistema o imagen de disco – sin analizar",  // 171
    "Áreas del sistema (propiedad de root)",  // 172
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 173
    "No se pudo crear el archivo comprimido.",  // 174
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 175
    "Los datos comprimidos del archivo están dañados.",  // 176
    "La lista de eliminación está vacía.",  // 177
    "No se pudo leer el archivo: %s",  // 178
    "El archivo termina antes que el análisis que contiene.",  // 179
    "El archivo está vacío.",  // 180
    "El archivo no es un análisis en el formato de exportación JSON.",  // 181
    "La versión del formato del archivo no es compatible.",  // 182
    "La carpeta de la que procede ya no existe",  // 183
    "No se pudo mover el elemento",  // 184
    "No se pudo eliminar el elemento",  // 185
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 186
    "La ubicación original está en otro sistema de archivos",  // 187
    "El análisis aún no conoce el nuevo archivo comprimido",  // 188
    "La propia carpeta analizada",  // 189
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 190
    "La papelera ya contiene demasiados archivos con ese nombre",  // 191
    "La papelera ya no contiene este elemento",  // 192
    "Tema",  // 193
    "Esto puede tardar un poco en carpetas grandes.",  // 194
    "No es un archivo normal.",  // 195
    "Esta no es una carpeta de papelera suya",  // 196
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 197
    "Árbol",  // 198
    "Tipo",  // 199
    "Escriba para buscar",  // 200
    "Subir un nivel",  // 201
    "Subir un nivel (Alt+↑)",  // 202
    "Vídeo",  // 203
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 204
    "Acercar",  // 205
    "no se puede exportar «%s» a «%s»: %s",  // 206
    "más reciente",  // 207
    "más antiguo",  // 208
    "s",  // 209
    "«%s» no se puede abrir como análisis.",  // 210
    "«%s» no se pudo eliminar: %s",  // 211
    "«%s» no se pudo mover a la papelera: %s",  // 212
    "No se pudo escribir «%s»: %s",  // 213
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 214
    "«%s» está protegido y no se puede mover a la papelera.",  // 215
    "📦 Comprimir carpeta (tar.gz)",  // 216
    "🗑 Marcar para eliminar",  // 217
};

const char* const VALUES_fi[KEY_COUNT] = {
    "%s tiedosto luettu|%s tiedostoa luettu",  // 0
    "%s tiedosto skannattu|%s tiedostoa skannattu",  // 1
    "%s tiedosto|%s tiedostoa",  // 2
    "%s kansio ohitettu (laskettu jo muualla)|%s kansiota ohitettu (laskettu jo muualla)",  // 3
    "%s kansio ohitettu (eri tiedostojärjestelmä)|%s kansiota ohitettu (eri tiedostojärjestelmiä)",  // 4
    "%s kansio ohitettu (ei käyttöoikeutta)|%s kansiota ohitettu (ei käyttöoikeutta)",  // 5
    "%s kansio ohitettu (etä- tai FUSE-liitos)|%s kansiota ohitettu (etä- tai FUSE-liitoksia)",  // 6
    "%s kansio ohitettu (järjestelmäalue tai levykuva)|%s kansiota ohitettu (järjestelmäalueita tai levykuvia)",  // 7
    "%s kohdetta ei voitu poistaa.",  // 8
    "%s kohdetta ei voitu siirtää roskakoriin.",  // 9
    "%s osuma|%s osumaa",  // 10
    "%s kohde lisää|%s kohdetta lisää",  // 11
    "%s siirretty roskakoriin.",  // 12
    "%s ongelmaa skannauksessa tai poistossa",  // 13
    "%s ongelmaa · %s odotettua, ohitettu",  // 14
    "%s vapautettavissa",  // 15
    "%s käytössä · %s vapaana / %s",  // 16
    "&Tiedosto",  // 17
    "O&hje",  // 18
    "T&yökalut",  // 19
    "&Näytä",  // 20
    "(tavussa %s)",  // 21
    "--export tarvitsee tiedostonimen ja enintään yhden kansion.",  // 22
    "Jokin tämän kohteen polun kansioista on symbolinen linkki",  // 23
    "Ryhmä, ei yksittäinen kohde",  // 24
    "Tiedoston nimi on tyhjä tai sisältää merkin ”/”.",  // 25
    "Tiedoston luku on negatiivinen tai sallitun alueen ulkopuolella.",  // 26
    "Tiedoston arvo on liian pitkä.",  // 27
    "Tietoja sovelluksesta %s",  // 28
    "Ikä",  // 29
    "Laskettu jo muualla – ei skannattu uudelleen",  // 30
    "Tiedoston merkintä ei ole vientimuodon vaatimassa asussa.",  // 31
    "Eri tiedostojärjestelmä – ei skannattu",  // 32
    "Toisella kohteella on nyt sen alkuperäinen nimi",  // 33
    "Toinen käyttäjä",  // 34
    "Toisen käyttäjän kotikansio",  // 35
    "Sovellukset",  // 36
    "Arkistot",  // 37
    "Ääni",  // 38
    "Automaattinen",  // 39
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 40
    "Peru",  // 41
    "Peru skannaus",  // 42
    "Skannausta ei voi avata",  // 43
    "Skannausta ei voi tallentaa",  // 44
    "Valitse",  // 45
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 46
    "Valitse kansio",  // 47
    "Tyhjennä",  // 48
    "Sulje",  // 49
    "Koodi/data",  // 50
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 51
    "Pakataan ”%s” …",  // 52
    "Kopioi",  // 53
    "Kopioi polku",  // 54
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 55
    "Laske kovat linkit vain kerran",  // 56
    "Luotu",  // 57
    "Tumma",  // 58
    "Del Merkitse poistettavaksi",  // 59
    "Del Poista poistolistalta",  // 60
    "Poista",  // 61
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 62
    "Poistovirhe",  // 63
    "Poistolista",  // 64
    "Poistolista – suurimmat ensin",  // 65
    "Poistolista: %s · %s",  // 66
    "Poista pysyvästi",  // 67
    "Poistettu",  // 68
    "%s poistettu pysyvästi — tilaa vapautettu.",  // 69
    "Poisto epäonnistui",  // 70
    "Poista valinta",  // 71
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 72
    "Tunnistettu roina – yleensä turvallista poistaa",  // 73
    "Kehittäjä",  // 74
    "Vastuuvapauslauseke",  // 75
    "Hylkää ilmoitus",  // 76
    "Asiakirjat",  // 77
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 78
    "&Lopeta",  // 79
    "Koko järjestelmä (/)",  // 80
    "Odotettu, ohitettu",  // 81
    "Tiedosto",  // 82
    "Tiedostot",  // 83
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 84
    "Kansio pakattu",  // 85
    "Kansiot",  // 86
    "Vapauttaa: %s",  // 87
    "Piilota",  // 88
    "Kotikansio",  // 89
    "Kuvat",  // 90
    "Näytä kansiossa",  // 91
    "Suurimpaan alikansioon",  // 92
    "Suurimpaan alikansioon (Alt+↓)",  // 93
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 94
    "Roskakorissa olevia kohteita ei voi siirtää roskakoriin",  // 95
    "Kelvora",  // 96
    "Kieli",  // 97
    "Vaalea",  // 98
    "Loki",  // 99
    "Loki (%s)",  // 100
    "Kartta",  // 101
    "Merkitse poistettavaksi",  // 102
    "Merkitty",  // 103
    "Merkitseminen, poistaminen, pakkaaminen ja tiedostonhallinta ovat pois käytöstä.",  // 104
    "Muokattu",  // 105
    "Liitospisteet",  // 106
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 107
    "Siirrä roskakoriin",  // 108
    "%s siirretty roskakoriin.",  // 109
    "Nimi",  // 110
    "Nimi ei ole kelvollista UTF-8:aa",  // 111
    "Seuraava",  // 112
    "Ei käyttöoikeutta",  // 113
    "Ei käyttöoikeutta – koko tuntematon",  // 114
    "Mikään tiedostonhallinta ei vastannut, eikä kansioiden avaamiseen ole asennettu ohjelmaa. Asenna tiedostonhallinta tai avaa tämä sijainti itse.",  // 115
    "Tiedostonhallintaa ei löytynyt",  // 116
    "Ei osumia",  // 117
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 118
    "Ei ongelmia.",  // 119
    "Ei todellisia ongelmia.",  // 120
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 121
    "Ei käytettävissä tiedostosta avatulle skannaukselle: sen tiedostot eivät ehkä ole tällä tietokoneella.",  // 122
    "Ei poistettu kokonaan: sisällä on liitetty toinen tiedostojärjestelmä, joka jätettiin ennalleen",  // 123
    "Ei skannattu",  // 124
    "Täällä ei ole mitään näytettävää.",  // 125
    "Avaa",  // 126
    "Avaa ikkunaan tiedostoon FILE tallennetun skannauksen (pakkaamaton, gzip tai zstd).",  // 127
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 128
    "Avaa tiedostonhallinnassa",  // 129
    "Avaa skannaus",  // 130
    "Avattu tiedostosta ”%s”",  // 131
    "Avattu tiedostosta ”%s”, kirjoittaja %s",  // 132
    "Avattu skannaus",  // 133
    "Avataan ”%s” …",  // 134
    "Muut",  // 135
    "Muiden sovellusten yksityiset tiedot",  // 136
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 137
    "Pakkaus epäonnistui",  // 138
    "Käyttö estetty",  // 139
    "Suojattu",  // 140
    "Suojattu järjestelmäsijainti",  // 141
    "Pikavalinta",  // 142
    "Lukuvirhe (ei käyttöoikeutta)",  // 143
    "Lukuvirhe (ohitettu liitos)",  // 144
    "Vain luku -sijainti",  // 145
    "Etä- tai FUSE-liitos – ei skannattu",  // 146
    "Poista poistolistalta",  // 147
    "Avaa viimeksi skannattu kansio uudelleen",  // 148
    "Skannaa uudelleen",  // 149
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 150
    "Tallenna skannaus",  // 151
    "Skannaus",  // 152
    "Skannaa kansion FOLDER (oletus: nykyinen kansio) ja kirjoittaa sen tiedostoon FILE ncdu:n ja gdu:n JSON-vientimuodossa (”-” vakiotulosteelle) ilman ikkunaa.",  // 153
    "Skannaa kansion FOLDER ikkunassa.",  // 154
    "Skannaus valmis: %s tiedosto|Skannaus valmis: %s tiedostoa",  // 155
    "Skannaus aloitettu",  // 156
    "Skannataan … %s/%s suoritinytimellä|Skannataan … %s/%s suoritinytimellä",  // 157
    "Haku",  // 158
    "Asetukset",  // 159
    "Osuus",  // 160
    "Näytä",  // 161
    "Näytä kaikki",  // 162
    "Näytä loki",  // 163
    "Näyttää version.",  // 164
    "Näyttää tämän ohjeen.",  // 165
    "Koko",  // 166
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 167
    "Pienet tiedostot",  // 168
    "Pysy yhdessä tiedostojärjestelmässä",  // 169
    "Järjestelmä",  // 170
    "Järjestelmäalue tai levykuva – ei skannattu",  // 171
    "Järjestelmäalueet (omistaja root)",  // 172
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 173
    "Arkistoa ei voitu luoda.",  // 174
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 175
    "Tiedoston pakatut tiedot ovat vioittuneet.",  // 176
    "Poistolista on tyhjä.",  // 177
    "Tiedostoa ei voitu lukea: %s",  // 178
    "Tiedosto loppuu ennen siinä olevaa skannausta.",  // 179
    "Tiedosto on tyhjä.",  // 180
    "Tiedosto ei ole JSON-vientimuotoinen skannaus.",  // 181
    "Tiedoston muotoversiota ei tueta.",  // 182
    "Kansiota, josta se tuli, ei enää ole",  // 183
    "Kohdetta ei voitu siirtää",  // 184
    "Kohdetta ei voitu poistaa",  // 185
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 186
    "Alkuperäinen sijainti on toisessa tiedostojärjestelmässä",  // 187
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 188
    "Skannattu kansio itse",  // 189
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 190
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 191
    "Roskakorissa ei enää ole tätä kohdetta",  // 192
    "Teema",  // 193
    "Suurilla kansioilla tämä voi kestää hetken.",  // 194
    "Tämä ei ole tavallinen tiedosto.",  // 195
    "Tämä ei ole sinun roskakorikansiosi",  // 196
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 197
    "Puu",  // 198
    "Tyyppi",  // 199
    "Kirjoita hakeaksesi",  // 200
    "Tasoa ylemmäs",  // 201
    "Tasoa ylemmäs (Alt+↑)",  // 202
    "Video",  // 203
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 204
    "Lähennä",  // 205
    "kohdetta ”%s” ei voi viedä tiedostoon ”%s”: %s",  // 206
    "uudempi",  // 207
    "vanhempi",  // 208
    "s",  // 209
    "”%s” ei avaudu skannauksena.",  // 210
    "”%s” ei voitu poistaa: %s",  // 211
    "”%s” ei voitu siirtää roskakoriin: %s",  // 212
    "Tiedostoa ”%s” ei voitu kirjoittaa: %s",  // 213
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 214
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 215
    "📦 Pakkaa kansio (tar.gz)",  // 216
    "🗑 Merkitse poistettavaksi",  // 217
};

const char* const VALUES_fr[KEY_COUNT] = {
    "%s fichier lu|%s de fichiers lus|%s fichiers lus",  // 0
    "%s fichier analysé|%s de fichiers analysés|%s fichiers analysés",  // 1
    "%s fichier|%s de fichiers|%s fichiers",  // 2
    "%s dossier ignoré (déjà compté ailleurs)|%s de dossiers ignorés (déjà comptés ailleurs)|%s dossiers ignorés (déjà comptés ailleurs)",  // 3
    "%s dossier ignoré (autre système de fichiers)|%s de dossiers ignorés (autres systèmes de fichiers)|%s dossiers ignorés (autres systèmes de fichiers)",  // 4
    "%s dossier ignoré (accès refusé)|%s de dossiers ignorés (accès refusé)|%s dossiers ignorés (accès refusé)",  // 5
    "%s dossier ignoré (montage distant ou FUSE)|%s de dossiers ignorés (montages distants ou FUSE)|%s dossiers ignorés (montages distants ou FUSE)",  // 6
    "%s dossier ignoré (zone système ou image disque)|%s de dossiers ignorés (zones système ou images disque)|%s dossiers ignorés (zones système ou images disque)",  // 7
    "%s élément(s) n’ont pas pu être supprimés.",  // 8
    "%s élément(s) n’ont pas pu être mis à la corbeille.",  // 9
    "%s résultat|%s de résultats|%s résultats",  // 10
    "%s autre élément|%s d’autres éléments|%s autres éléments",  // 11
    "%s mis à la corbeille.",  // 12
    "%s problème(s) lors de l’analyse ou de la suppression",  // 13
    "%s problème(s) · %s attendus, ignorés",  // 14
    "%s récupérables",  // 15
    "%s utilisés · %s libres sur %s",  // 16
    "&Fichier",  // 17
    "&Aide",  // 18
    "&Outils",  // 19
    "A&ffichage",  // 20
    "(à l’octet %s)",  // 21
    "--export demande un nom de fichier et au plus un dossier.",  // 22
    "Un dossier sur le chemin de cet élément est un lien symbolique",  // 23
    "Un groupe, pas un élément seul",  // 24
    "Un nom du fichier est vide ou contient « / ».",  // 25
    "Un nombre du fichier est négatif ou hors limites.",  // 26
    "Une valeur du fichier est trop longue.",  // 27
    "À propos de %s",  // 28
    "Âge",  // 29
    "Déjà compté ailleurs – non analysé à nouveau",  // 30
    "Une entrée du fichier n’est pas structurée comme l’exige le format d’export.",  // 31
    "Autre système de fichiers – non analysé",  // 32
    "Un autre élément porte maintenant son nom d’origine",  // 33
    "Autre utilisateur",  // 34
    "Dossier personnel d’un autre utilisateur",  // 35
    "Applications",  // 36
    "Archives",  // 37
    "Audio",  // 38
    "Automatique",  // 39
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 40
    "Annuler",  // 41
    "Annuler l’analyse",  // 42
    "Impossible d’ouvrir l’analyse",  // 43
    "Impossible d’enregistrer l’analyse",  // 44
    "Choisir",  // 45
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 46
    "Choisir un dossier",  // 47
    "Vider",  // 48
    "Fermer",  // 49
    "Code/Données",  // 50
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 51
    "Compression de « %s »…",  // 52
    "Copier",  // 53
    "Copier le chemin",  // 54
    "Impossible d’écrire l’information de corbeille",  // 55
    "Ne compter les liens physiques qu’une fois",  // 56
    "Créé",  // 57
    "Sombre",  // 58
    "Suppr Marquer pour suppression",  // 59
    "Suppr Retirer de la liste de suppression",  // 60
    "Supprimer",  // 61
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 62
    "Erreur de suppression",  // 63
    "Liste de suppression",  // 64
    "Liste de suppression – les plus gros d’abord",  // 65
    "Liste de suppression : %s · %s",  // 66
    "Supprimer définitivement",  // 67
    "Supprimé",  // 68
    "%s supprimés définitivement — espace libéré.",  // 69
    "Échec de la suppression",  // 70
    "Désélectionner",  // 71
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 72
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 73
    "Développé par",  // 74
    "Avertissement",  // 75
    "Masquer l’avis",  // 76
    "Documents",  // 77
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 78
    "&Quitter",  // 79
    "Système entier (/)",  // 80
    "Attendus, ignorés",  // 81
    "Fichier",  // 82
    "Fichiers",  // 83
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 84
    "Dossier compressé",  // 85
    "Dossiers",  // 86
    "Libère : %s",  // 87
    "Masquer",  // 88
    "Dossier personnel",  // 89
    "Images",  // 90
    "Afficher le dossier",  // 91
    "Dans le plus grand sous-dossier",  // 92
    "Dans le plus grand sous-dossier (Alt+↓)",  // 93
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 94
    "Les éléments d’une corbeille ne peuvent pas être placés dans une corbeille",  // 95
    "Kelvora",  // 96
    "Langue",  // 97
    "Clair",  // 98
    "Journal",  // 99
    "Journal (%s)",  // 100
    "Carte",  // 101
    "Marquer pour suppression",  // 102
    "Marqué",  // 103
    "Marquage, suppression, compression et gestionnaire de fichiers sont désactivés.",  // 104
    "Modifié",  // 105
    "Points de montage",  // 106
    "Mettre %s élément(s) · %s à la corbeille ?",  // 107
    "Mettre à la corbeille",  // 108
    "%s mis à la corbeille.",  // 109
    "Nom",  // 110
    "Nom non valide en UTF-8",  // 111
    "Suivant",  // 112
    "Accès refusé",  // 113
    "Accès refusé – taille inconnue",  // 114
    "Aucun gestionnaire de fichiers n’a répondu et aucun programme pour ouvrir les dossiers n’est installé. Installez un gestionnaire de fichiers ou ouvrez cet emplacement vous-même.",  // 115
    "Aucun gestionnaire de fichiers trouvé",  // 116
    "Aucun résultat",  // 117
    "Aucun résultat dans les %s premiers éléments",  // 118
    "Aucun problème.",  // 119
    "Aucun vrai problème.",  // 120
    "Aucune corbeille n’est disponible pour cet emplacement",  // 121
    "Indisponible pour une analyse ouverte depuis un fichier : ses fichiers ne sont peut-être pas sur cet ordinateur.",  // 122
    "Pas entièrement supprimé : un autre système de fichiers est monté à l’intérieur et a été laissé tel quel",  // 123
    "Non analysé",  // 124
    "Rien à afficher ici.",  // 125
    "Ouvrir",  // 126
    "Ouvre dans la fenêtre une analyse enregistrée dans FILE (brut, gzip ou zstd).",  // 127
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 128
    "Ouvrir dans le gestionnaire de fichiers",  // 129
    "Ouvrir une analyse",  // 130
    "Ouvert depuis « %s »",  // 131
    "Ouvert depuis « %s », écrit par %s",  // 132
    "Analyse ouverte",  // 133
    "Ouverture de « %s » …",  // 134
    "Autre",  // 135
    "Données privées d’autres applications",  // 136
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 137
    "Échec de la compression",  // 138
    "Permission refusée",  // 139
    "Protégé",  // 140
    "Emplacement système protégé",  // 141
    "Choix rapide",  // 142
    "Erreur de lecture (accès refusé)",  // 143
    "Erreur de lecture (montage ignoré)",  // 144
    "Emplacement en lecture seule",  // 145
    "Montage distant ou FUSE – non analysé",  // 146
    "Retirer de la liste de suppression",  // 147
    "Rouvrir le dernier dossier analysé",  // 148
    "Réanalyser",  // 149
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 150
    "Enregistrer l’analyse",  // 151
    "Analyse",  // 152
    "Analyse FOLDER (par défaut : le dossier courant) et l’écrit dans FILE au format d’export JSON de ncdu et gdu (« - » pour la sortie standard), sans fenêtre.",  // 153
    "Analyse FOLDER dans la fenêtre.",  // 154
    "Analyse terminée : %s fichier|Analyse terminée : %s de fichiers|Analyse terminée : %s fichiers",  // 155
    "Analyse démarrée",  // 156
    "Analyse en cours… sur %s de %s cœur du processeur|Analyse en cours… sur %s des %s cœurs du processeur|Analyse en cours… sur %s des %s cœurs du processeur",  // 157
    "Rechercher",  // 158
    "Paramètres",  // 159
    "Part",  // 160
    "Afficher",  // 161
    "Tout afficher",  // 162
    "Afficher le journal",  // 163
    "Affiche la version.",  // 164
    "Affiche cette aide.",  // 165
    "Taille",  // 166
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 167
    "Petits fichiers",  // 168
    "Rester sur un seul système de fichiers",  // 169
    "Système",  // 170
    "Zone système ou image disque – non analysée",  // 171
    "Zones système (appartenant à root)",  // 172
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 173
    "L’archive n’a pas pu être créée.",  // 174
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 175
    "Les données compressées du fichier sont endommagées.",  // 176
    "La liste de suppression est vide.",  // 177
    "Impossible de lire le fichier : %s",  // 178
    "Le fichier se termine avant l’analyse qu’il contient.",  // 179
    "Le fichier est vide.",  // 180
    "Le fichier n’est pas une analyse au format d’export JSON.",  // 181
    "La version de format du fichier n’est pas prise en charge.",  // 182
    "Le dossier d’où il vient n’existe plus",  // 183
    "L’élément n’a pas pu être déplacé",  // 184
    "L’élément n’a pas pu être supprimé",  // 185
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 186
    "L’emplacement d’origine se trouve sur un autre système de fichiers",  // 187
    "L’analyse ne connaît pas encore la nouvelle archive",  // 188
    "Le dossier analysé lui-même",  // 189
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 190
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 191
    "La corbeille ne contient plus cet élément",  // 192
    "Thème",  // 193
    "Cela peut prendre un moment pour les gros dossiers.",  // 194
    "Ce n’est pas un fichier ordinaire.",  // 195
    "Ce n’est pas un dossier de corbeille qui vous appartient",  // 196
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 197
    "Arbre",  // 198
    "Type",  // 199
    "Tapez pour rechercher",  // 200
    "Remonter d’un niveau",  // 201
    "Remonter d’un niveau (Alt+↑)",  // 202
    "Vidéo",  // 203
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 204
    "Zoomer",  // 205
    "impossible d’exporter « %s » vers « %s » : %s",  // 206
    "plus récent",  // 207
    "plus ancien",  // 208
    "s",  // 209
    "« %s » ne peut pas être ouvert comme analyse.",  // 210
    "« %s » n’a pas pu être supprimé : %s",  // 211
    "« %s » n’a pas pu être mis à la corbeille : %s",  // 212
    "Impossible d’écrire « %s » : %s",  // 213
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 214
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 215
    "📦 Compresser le dossier (tar.gz)",  // 216
    "🗑 Marquer pour suppression",  // 217
};

const char* const VALUES_he[KEY_COUNT] = {
    "נקרא %s קובץ|נקראו %s קבצים|נקראו %s קבצים",  // 0
    "נסרק %s קובץ|נסרקו %s קבצים|נסרקו %s קבצים",  // 1
    "%s קובץ|%s קבצים|%s קבצים",  // 2
    "דולגה %s תיקייה (כבר נספרה במקום אחר)|דולגו %s תיקיות (כבר נספרו במקום אחר)|דולגו %s תיקיות (כבר נספרו במקום אחר)",  // 3
    "דולגה %s תיקייה (מערכת קבצים אחרת)|דולגו %s תיקיות (מערכות קבצים אחרות)|דולגו %s תיקיות (מערכות קבצים אחרות)",  // 4
    "דולגה %s תיקייה (אין גישה)|דולגו %s תיקיות (אין גישה)|דולגו %s תיקיות (אין גישה)",  // 5
    "דולגה %s תיקייה (עיגון מרוחק או FUSE)|דולגו %s תיקיות (עיגונים מרוחקים או FUSE)|דולגו %s תיקיות (עיגונים מרוחקים או FUSE)",  // 6
    "דולגה %s תיקייה (אזור מערכת או תמונת דיסק)|דולגו %s תיקיות (אזורי מערכת או תמונות דיסק)|דולגו %s תיקיות (אזורי מערכת או תמונות דיסק)",  // 7
    "פריטים שלא ניתן היה למחוק: %s.",  // 8
    "פריטים שלא ניתן היה להעביר לאשפה: %s.",  // 9
    "%s התאמה|%s התאמות|%s התאמות",  // 10
    "%s פריט נוסף|%s פריטים נוספים|%s פריטים נוספים",  // 11
    "%s הועבר לאשפה.",  // 12
    "בעיות במהלך הסריקה או המחיקה: %s",  // 13
    "בעיות: %s · צפויות, דולגו: %s",  // 14
    "ניתן לפנות %s",  // 15
    "בשימוש %s · פנוי %s מתוך %s",  // 16
    "&קובץ",  // 17
    "&עזרה",  // 18
    "&כלים",  // 19
    "&תצוגה",  // 20
    "(בבית %s)",  // 21
    "‎--export‎ דורש שם קובץ ולכל היותר תיקייה אחת.",  // 22
    "אחת התיקיות בנתיב לפריט הזה היא קישור סמלי",  // 23
    "קבוצה, לא פריט בודד",  // 24
    "שם בקובץ ריק או מכיל „/”.",  // 25
    "מספר בקובץ שלילי או מחוץ לטווח.",  // 26
    "ערך בקובץ ארוך מדי.",  // 27
    "על אודות %s",  // 28
    "גיל",  // 29
    "כבר נספר במקום אחר – לא נסרק שוב",  // 30
    "רשומה בקובץ אינה בנויה כפי שתבנית הייצוא דורשת.",  // 31
    "מערכת קבצים אחרת – לא נסרקה",  // 32
    "לפריט אחר יש עכשיו את שמו המקורי",  // 33
    "משתמש אחר",  // 34
    "תיקיית הבית של משתמש אחר",  // 35
    "יישומים",  // 36
    "ארכיונים",  // 37
    "שמע",  // 38
    "אוטומטי",  // 39
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 40
    "ביטול",  // 41
    "ביטול הסריקה",  // 42
    "לא ניתן לפתוח את הסריקה",  // 43
    "לא ניתן לשמור את הסריקה",  // 44
    "בחירה",  // 45
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 46
    "בחירת תיקייה",  // 47
    "ניקוי",  // 48
    "סגירה",  // 49
    "קוד/נתונים",  // 50
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 51
    "„%s” נדחס…",  // 52
    "העתקה",  // 53
    "העתקת נתיב",  // 54
    "לא ניתן לכתוב את רשומת האשפה",  // 55
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 56
    "נוצר",  // 57
    "כהה",  // 58
    "Del סימון למחיקה",  // 59
    "Del הסרה מרשימת המחיקה",  // 60
    "מחיקה",  // 61
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 62
    "שגיאת מחיקה",  // 63
    "רשימת מחיקה",  // 64
    "רשימת מחיקה – הגדולים תחילה",  // 65
    "רשימת מחיקה: %s · %s",  // 66
    "מחיקה לצמיתות",  // 67
    "נמחק",  // 68
    "%s נמחק לצמיתות — המקום התפנה.",  // 69
    "המחיקה נכשלה",  // 70
    "ביטול הבחירה",  // 71
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 72
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 73
    "פותח על ידי",  // 74
    "כתב ויתור",  // 75
    "סגירת ההודעה",  // 76
    "מסמכים",  // 77
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 78
    "&יציאה",  // 79
    "כל המערכת (/)",  // 80
    "צפויות, דולגו",  // 81
    "קובץ",  // 82
    "קבצים",  // 83
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 84
    "התיקייה נדחסה",  // 85
    "תיקיות",  // 86
    "משחרר: %s",  // 87
    "הסתרה",  // 88
    "תיקיית הבית",  // 89
    "תמונות",  // 90
    "במנהל הקבצים",  // 91
    "אל תת־התיקייה הגדולה ביותר",  // 92
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 93
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 94
    "אי אפשר להעביר לאשפה פריטים שנמצאים בתוך אשפה",  // 95
    "Kelvora",  // 96
    "שפה",  // 97
    "בהיר",  // 98
    "יומן",  // 99
    "יומן (%s)",  // 100
    "מפה",  // 101
    "סימון למחיקה",  // 102
    "מסומן",  // 103
    "סימון, מחיקה, דחיסה ומנהל הקבצים כבויים.",  // 104
    "שונה",  // 105
    "נקודות עיגון",  // 106
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 107
    "העברה לאשפה",  // 108
    "%s הועבר לאשפה.",  // 109
    "שם",  // 110
    "השם אינו בקידוד UTF-8 תקין",  // 111
    "הבא",  // 112
    "אין גישה",  // 113
    "אין גישה – הגודל אינו ידוע",  // 114
    "אף מנהל קבצים לא ענה, ולא מותקנת תוכנה לפתיחת תיקיות. יש להתקין מנהל קבצים או לפתוח את המיקום הזה בעצמך.",  // 115
    "לא נמצא מנהל קבצים",  // 116
    "אין התאמות",  // 117
    "אין התאמות ב־%s הפריטים הראשונים",  // 118
    "אין בעיות.",  // 119
    "אין בעיות של ממש.",  // 120
    "אין אשפה זמינה עבור מיקום זה",  // 121
    "לא זמין לסריקה שנפתחה מקובץ: ייתכן שהקבצים שלה אינם במחשב הזה.",  // 122
    "לא הוסר לגמרי: בתוכו מעוגנת מערכת קבצים אחרת, והיא נשארה כפי שהייתה",  // 123
    "לא נסרק",  // 124
    "אין כאן מה להציג.",  // 125
    "פתיחה",  // 126
    "פותח בחלון סריקה שנשמרה ב־FILE (רגיל, gzip או zstd).",  // 127
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 128
    "פתיחה במנהל הקבצים",  // 129
    "פתיחת סריקה",  // 130
    "נפתח מ־„%s”",  // 131
    "נפתח מ־„%s”, נכתב על ידי %s",  // 132
    "סריקה שנפתחה",  // 133
    "„%s” נפתח …",  // 134
    "אחר",  // 135
    "נתונים פרטיים של יישומים אחרים",  // 136
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 137
    "הדחיסה נכשלה",  // 138
    "ההרשאה נדחתה",  // 139
    "מוגן",  // 140
    "מיקום מערכת מוגן",  // 141
    "בחירה מהירה",  // 142
    "שגיאת קריאה (אין גישה)",  // 143
    "שגיאת קריאה (עיגון שדולג)",  // 144
    "מיקום לקריאה בלבד",  // 145
    "עיגון מרוחק או FUSE – לא נסרק",  // 146
    "הסרה מרשימת המחיקה",  // 147
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 148
    "סריקה מחדש",  // 149
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 150
    "שמירת סריקה",  // 151
    "סריקה",  // 152
    "סורק את FOLDER (ברירת מחדל: התיקייה הנוכחית) וכותב אותה ל־FILE בתבנית הייצוא JSON של ncdu ו־gdu („-” לפלט התקני), ללא חלון.",  // 153
    "סורק את FOLDER בחלון.",  // 154
    "הסריקה הושלמה: %s קובץ|הסריקה הושלמה: %s קבצים|הסריקה הושלמה: %s קבצים",  // 155
    "הסריקה החלה",  // 156
    "סורק … על %s מתוך %s ליבת מעבד|סורק … על %s מתוך %s ליבות מעבד|סורק … על %s מתוך %s ליבות מעבד",  // 157
    "חיפוש",  // 158
    "הגדרות",  // 159
    "חלק",  // 160
    "הצגה",  // 161
    "הצגת הכול",  // 162
    "הצגת היומן",  // 163
    "מציג את הגרסה.",  // 164
    "מציג את העזרה הזו.",  // 165
    "גודל",  // 166
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 167
    "קבצים קטנים",  // 168
    "להישאר במערכת קבצים אחת",  // 169
    "מערכת",  // 170
    "אזור מערכת או תמונת דיסק – לא נסרק",  // 171
    "אזורי מערכת (בבעלות root)",  // 172
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 173
    "לא ניתן היה ליצור את הארכיון.",  // 174
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 175
    "הנתונים הדחוסים בקובץ פגומים.",  // 176
    "רשימת המחיקה ריקה.",  // 177
    "לא ניתן היה לקרוא את הקובץ: %s",  // 178
    "הקובץ נגמר לפני שהסריקה שבו נגמרת.",  // 179
    "הקובץ ריק.",  // 180
    "הקובץ אינו סריקה בתבנית הייצוא JSON.",  // 181
    "גרסת התבנית של הקובץ אינה נתמכת.",  // 182
    "התיקייה שממנה הגיע כבר לא קיימת",  // 183
    "לא ניתן היה להעביר את הפריט",  // 184
    "לא ניתן היה להסיר את הפריט",  // 185
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 186
    "המקום המקורי נמצא במערכת קבצים אחרת",  // 187
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 188
    "התיקייה הנסרקת עצמה",  // 189
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 190
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 191
    "הפריט הזה כבר לא נמצא באשפה",  // 192
    "ערכת נושא",  // 193
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 194
    "זה אינו קובץ רגיל.",  // 195
    "זו אינה תיקיית אשפה שלך",  // 196
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 197
    "עץ",  // 198
    "סוג",  // 199
    "יש להקליד לחיפוש",  // 200
    "רמה אחת למעלה",  // 201
    "רמה אחת למעלה (Alt+↑)",  // 202
    "וידאו",  // 203
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 204
    "התקרבות",  // 205
    "לא ניתן לייצא את „%s” אל „%s”: %s",  // 206
    "חדש יותר",  // 207
    "ישן יותר",  // 208
    "שנ׳",  // 209
    "„%s” לא ניתן לפתיחה כסריקה.",  // 210
    "לא ניתן היה למחוק את „%s”: %s",  // 211
    "לא ניתן היה להעביר את „%s” לאשפה: %s",  // 212
    "לא ניתן היה לכתוב את „%s”: %s",  // 213
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 214
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 215
    "📦 דחיסת התיקייה (tar.gz)",  // 216
    "🗑 סימון למחיקה",  // 217
};

const char* const VALUES_hu[KEY_COUNT] = {
    "%s fájl beolvasva|%s fájl beolvasva",  // 0
    "%s fájl átvizsgálva|%s fájl átvizsgálva",  // 1
    "%s fájl|%s fájl",  // 2
    "%s mappa kihagyva (máshol már beleszámított)|%s mappa kihagyva (máshol már beleszámított)",  // 3
    "%s mappa kihagyva (másik fájlrendszer)|%s mappa kihagyva (más fájlrendszerek)",  // 4
    "%s mappa kihagyva (nincs hozzáférés)|%s mappa kihagyva (nincs hozzáférés)",  // 5
    "%s mappa kihagyva (távoli vagy FUSE-csatolás)|%s mappa kihagyva (távoli vagy FUSE-csatolások)",  // 6
    "%s mappa kihagyva (rendszerterület vagy lemezkép)|%s mappa kihagyva (rendszerterületek vagy lemezképek)",  // 7
    "%s elemet nem sikerült törölni.",  // 8
    "%s elemet nem sikerült áthelyezni a Kukába.",  // 9
    "%s találat|%s találat",  // 10
    "További %s elem|További %s elem",  // 11
    "%s áthelyezve a Kukába.",  // 12
    "%s probléma a vizsgálat vagy a törlés során",  // 13
    "%s probléma · %s várt, kihagyva",  // 14
    "%s felszabadítható",  // 15
    "%s foglalt · %s szabad, összesen %s",  // 16
    "&Fájl",  // 17
    "&Súgó",  // 18
    "&Eszközök",  // 19
    "&Nézet",  // 20
    "(bájt: %s)",  // 21
    "A --export egy fájlnevet és legfeljebb egy mappát vár.",  // 22
    "Az elemhez vezető úton az egyik mappa szimbolikus link",  // 23
    "Csoport, nem egyetlen elem",  // 24
    "A fájl egyik neve üres vagy „/” jelet tartalmaz.",  // 25
    "A fájl egyik száma negatív vagy tartományon kívüli.",  // 26
    "A fájl egyik értéke túl hosszú.",  // 27
    "A(z) %s névjegye",  // 28
    "Kor",  // 29
    "Máshol már beleszámított – nincs újra átvizsgálva",  // 30
    "A fájl egyik bejegyzése nem az exportformátum szerint épül fel.",  // 31
    "Másik fájlrendszer – nincs átvizsgálva",  // 32
    "Az eredeti nevét most egy másik elem viseli",  // 33
    "Másik felhasználó",  // 34
    "Egy másik felhasználó saját mappája",  // 35
    "Alkalmazások",  // 36
    "Archívumok",  // 37
    "Hang",  // 38
    "Automatikus",  // 39
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 40
    "Mégse",  // 41
    "Vizsgálat megszakítása",  // 42
    "A vizsgálat nem nyitható meg",  // 43
    "A vizsgálat nem menthető",  // 44
    "Kiválasztás",  // 45
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 46
    "Mappa kiválasztása",  // 47
    "Ürítés",  // 48
    "Bezárás",  // 49
    "Kód/adat",  // 50
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 51
    "„%s” tömörítése…",  // 52
    "Másolás",  // 53
    "Útvonal másolása",  // 54
    "Nem sikerült írni a Kuka-bejegyzést",  // 55
    "Kemény hivatkozások számolása csak egyszer",  // 56
    "Létrehozva",  // 57
    "Sötét",  // 58
    "Del Megjelölés törlésre",  // 59
    "Del Eltávolítás a törlési listáról",  // 60
    "Törlés",  // 61
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 62
    "Törlési hiba",  // 63
    "Törlési lista",  // 64
    "Törlési lista – a legnagyobbak elöl",  // 65
    "Törlési lista: %s · %s",  // 66
    "Végleges törlés",  // 67
    "Törölve",  // 68
    "%s véglegesen törölve — hely felszabadítva.",  // 69
    "A törlés sikertelen",  // 70
    "Kijelölés megszüntetése",  // 71
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 72
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 73
    "Fejlesztő",  // 74
    "Felelősségkizárás",  // 75
    "Értesítés elvetése",  // 76
    "Dokumentumok",  // 77
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 78
    "&Kilépés",  // 79
    "Teljes rendszer (/)",  // 80
    "Várt, kihagyva",  // 81
    "Fájl",  // 82
    "Fájlok",  // 83
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 84
    "Mappa tömörítve",  // 85
    "Mappák",  // 86
    "Felszabadít: %s",  // 87
    "Elrejtés",  // 88
    "Saját mappa",  // 89
    "Képek",  // 90
    "Fájlkezelőben",  // 91
    "A legnagyobb almappába",  // 92
    "A legnagyobb almappába (Alt+↓)",  // 93
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 94
    "A Kukában lévő elemek nem helyezhetők át a Kukába",  // 95
    "Kelvora",  // 96
    "Nyelv",  // 97
    "Világos",  // 98
    "Napló",  // 99
    "Napló (%s)",  // 100
    "Térkép",  // 101
    "Megjelölés törlésre",  // 102
    "Megjelölve",  // 103
    "A jelölés, a törlés, a tömörítés és a fájlkezelő ki van kapcsolva.",  // 104
    "Módosítva",  // 105
    "Csatolási pontok",  // 106
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 107
    "Áthelyezés a Kukába",  // 108
    "%s áthelyezve a Kukába.",  // 109
    "Név",  // 110
    "A név nem érvényes UTF-8",  // 111
    "Következő",  // 112
    "Nincs hozzáférés",  // 113
    "Nincs hozzáférés – a méret ismeretlen",  // 114
    "Egyetlen fájlkezelő sem válaszolt, és nincs telepítve mappák megnyitására szolgáló program. Telepítsen egy fájlkezelőt, vagy nyissa meg ezt a helyet saját maga.",  // 115
    "Nem található fájlkezelő",  // 116
    "Nincs találat",  // 117
    "Nincs találat az első %s elem között",  // 118
    "Nincs probléma.",  // 119
    "Nincs valódi probléma.",  // 120
    "Ehhez a helyhez nem érhető el Kuka",  // 121
    "Fájlból megnyitott vizsgálatnál nem érhető el: a fájljai talán nincsenek ezen a számítógépen.",  // 122
    "Nem törlődött teljesen: benne egy másik fájlrendszer van csatolva, amely érintetlen maradt",  // 123
    "Nincs átvizsgálva",  // 124
    "Itt nincs mit megjeleníteni.",  // 125
    "Megnyitás",  // 126
    "Megnyitja az ablakban a FILE fájlba mentett vizsgálatot (tömörítetlen, gzip vagy zstd).",  // 127
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 128
    "Megnyitás a fájlkezelőben",  // 129
    "Vizsgálat megnyitása",  // 130
    "Megnyitva innen: „%s”",  // 131
    "Megnyitva innen: „%s”, írta: %s",  // 132
    "Megnyitott vizsgálat",  // 133
    "„%s” megnyitása …",  // 134
    "Egyéb",  // 135
    "Más alkalmazások személyes adatai",  // 136
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 137
    "A tömörítés sikertelen",  // 138
    "Hozzáférés megtagadva",  // 139
    "Védett",  // 140
    "Védett rendszerhely",  // 141
    "Gyors választás",  // 142
    "Olvasási hiba (nincs hozzáférés)",  // 143
    "Olvasási hiba (kihagyott csatolás)",  // 144
    "Csak olvasható hely",  // 145
    "Távoli vagy FUSE-csatolás – nincs átvizsgálva",  // 146
    "Eltávolítás a törlési listáról",  // 147
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 148
    "Újravizsgálás",  // 149
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 150
    "Vizsgálat mentése",  // 151
    "Vizsgálat",  // 152
    "Megvizsgálja a FOLDER mappát (alapértelmezés: az aktuális mappa), és az ncdu és a gdu JSON exportformátumában a FILE fájlba írja („-” a szabványos kimenethez), ablak nélkül.",  // 153
    "Megvizsgálja a FOLDER mappát az ablakban.",  // 154
    "A vizsgálat kész: %s fájl|A vizsgálat kész: %s fájl",  // 155
    "A vizsgálat elindult",  // 156
    "Vizsgálat… %s / %s processzormagon|Vizsgálat… %s / %s processzormagon",  // 157
    "Keresés",  // 158
    "Beállítások",  // 159
    "Arány",  // 160
    "Megjelenítés",  // 161
    "Összes megjelenítése",  // 162
    "Napló megjelenítése",  // 163
    "Megjeleníti a verziót.",  // 164
    "Megjeleníti ezt a súgót.",  // 165
    "Méret",  // 166
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 167
    "Kis fájlok",  // 168
    "Maradás egy fájlrendszeren",  // 169
    "Rendszer",  // 170
    "Rendszerterület vagy lemezkép – nincs átvizsgálva",  // 171
    "Rendszerterületek (a root tulajdonában)",  // 172
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 173
    "Az archívumot nem sikerült létrehozni.",  // 174
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 175
    "A fájl tömörített adatai sérültek.",  // 176
    "A törlési lista üres.",  // 177
    "A fájl nem olvasható: %s",  // 178
    "A fájl előbb ér véget, mint a benne lévő vizsgálat.",  // 179
    "A fájl üres.",  // 180
    "A fájl nem JSON exportformátumú vizsgálat.",  // 181
    "A fájl formátumverziója nem támogatott.",  // 182
    "A mappa, ahonnan származik, már nem létezik",  // 183
    "Az elemet nem sikerült áthelyezni",  // 184
    "Az elemet nem sikerült eltávolítani",  // 185
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 186
    "Az eredeti hely egy másik fájlrendszeren van",  // 187
    "A vizsgálat még nem tud az új archívumról",  // 188
    "Maga a vizsgált mappa",  // 189
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 190
    "A Kukában már túl sok ilyen nevű fájl van",  // 191
    "A Kuka már nem tartalmazza ezt az elemet",  // 192
    "Téma",  // 193
    "Nagy mappáknál ez eltarthat egy ideig.",  // 194
    "Ez nem közönséges fájl.",  // 195
    "Ez nem az Ön Kuka mappája",  // 196
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 197
    "Fa",  // 198
    "Típus",  // 199
    "Gépeljen a kereséshez",  // 200
    "Egy szinttel feljebb",  // 201
    "Egy szinttel feljebb (Alt+↑)",  // 202
    "Videó",  // 203
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 204
    "Nagyítás",  // 205
    "„%s” nem exportálható ide: „%s”: %s",  // 206
    "újabb",  // 207
    "régebbi",  // 208
    "mp",  // 209
    "„%s” nem nyitható meg vizsgálatként.",  // 210
    "„%s” törlése nem sikerült: %s",  // 211
    "„%s” áthelyezése a Kukába nem sikerült: %s",  // 212
    "„%s” nem írható: %s",  // 213
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 214
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 215
    "📦 Mappa tömörítése (tar.gz)",  // 216
    "🗑 Megjelölés törlésre",  // 217
};

const char* const VALUES_it[KEY_COUNT] = {
    "%s file letto|%s di file letti|%s file letti",  // 0
    "%s file analizzato|%s di file analizzati|%s file analizzati",  // 1
    "%s file|%s di file|%s file",  // 2
    "%s cartella saltata (già contata altrove)|%s di cartelle saltate (già contate altrove)|%s cartelle saltate (già contate altrove)",  // 3
    "%s cartella saltata (altro file system)|%s di cartelle saltate (altri file system)|%s cartelle saltate (altri file system)",  // 4
    "%s cartella saltata (nessun accesso)|%s di cartelle saltate (nessun accesso)|%s cartelle saltate (nessun accesso)",  // 5
    "%s cartella saltata (mount remoto o FUSE)|%s di cartelle saltate (mount remoti o FUSE)|%s cartelle saltate (mount remoti o FUSE)",  // 6
    "%s cartella saltata (area di sistema o immagine disco)|%s di cartelle saltate (aree di sistema o immagini disco)|%s cartelle saltate (aree di sistema o immagini disco)",  // 7
    "Impossibile eliminare %s elemento/i.",  // 8
    "Impossibile spostare nel cestino %s elemento/i.",  // 9
    "%s risultato|%s di risultati|%s risultati",  // 10
    "%s altro elemento|%s di altri elementi|%s altri elementi",  // 11
    "%s spostato nel cestino.",  // 12
    "%s problema/i durante l'analisi o l'eliminazione",  // 13
    "%s problema/i · %s previsti, saltati",  // 14
    "%s recuperabili",  // 15
    "%s usati · %s liberi su %s",  // 16
    "&File",  // 17
    "&Aiuto",  // 18
    "S&trumenti",  // 19
    "&Visualizza",  // 20
    "(al byte %s)",  // 21
    "--export richiede un nome di file e al massimo una cartella.",  // 22
    "Una cartella nel percorso di questo elemento è un collegamento simbolico",  // 23
    "Un gruppo, non un singolo elemento",  // 24
    "Un nome del file è vuoto o contiene «/».",  // 25
    "Un numero del file è negativo o fuori intervallo.",  // 26
    "Un valore del file è troppo lungo.",  // 27
    "Informazioni su %s",  // 28
    "Età",  // 29
    "Già contata altrove – non analizzata di nuovo",  // 30
    "Una voce del file non è strutturata come richiede il formato di esportazione.",  // 31
    "Altro file system – non analizzato",  // 32
    "Un altro elemento ha ora il suo nome originale",  // 33
    "Altro utente",  // 34
    "Cartella home di un altro utente",  // 35
    "Applicazioni",  // 36
    "Archivi",  // 37
    "Audio",  // 38
    "Automatico",  // 39
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 40
    "Annulla",  // 41
    "Annulla analisi",  // 42
    "Impossibile aprire l’analisi",  // 43
    "Impossibile salvare l’analisi",  // 44
    "Scegli",  // 45
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 46
    "Scegli cartella",  // 47
    "Svuota",  // 48
    "Chiudi",  // 49
    "Codice/Dati",  // 50
    "Colore: per tipo di file o per età (mappa di calore)",  // 51
    "Compressione di «%s»…",  // 52
    "Copia",  // 53
    "Copia percorso",  // 54
    "Impossibile scrivere le informazioni del cestino",  // 55
    "Conta i collegamenti fisici una sola volta",  // 56
    "Creato",  // 57
    "Scuro",  // 58
    "Canc Segna per l'eliminazione",  // 59
    "Canc Rimuovi dall'elenco di eliminazione",  // 60
    "Elimina",  // 61
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 62
    "Errore di eliminazione",  // 63
    "Elenco di eliminazione",  // 64
    "Elenco di eliminazione – prima i più grandi",  // 65
    "Elenco di eliminazione: %s · %s",  // 66
    "Elimina definitivamente",  // 67
    "Eliminato",  // 68
    "%s eliminati definitivamente — spazio liberato.",  // 69
    "Eliminazione non riuscita",  // 70
    "Deseleziona",  // 71
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 72
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 73
    "Sviluppato da",  // 74
    "Esclusione di responsabilità",  // 75
    "Ignora avviso",  // 76
    "Documenti",  // 77
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 78
    "&Esci",  // 79
    "Intero sistema (/)",  // 80
    "Previsti, saltati",  // 81
    "File",  // 82
    "File",  // 83
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 84
    "Cartella compressa",  // 85
    "Cartelle",  // 86
    "Libera: %s",  // 87
    "Nascondi",  // 88
    "Cartella home",  // 89
    "Immagini",  // 90
    "Nel gestore di file",  // 91
    "Nella sottocartella più grande",  // 92
    "Nella sottocartella più grande (Alt+↓)",  // 93
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 94
    "Gli elementi che si trovano in un cestino non possono essere spostati in un cestino",  // 95
    "Kelvora",  // 96
    "Lingua",  // 97
    "Chiaro",  // 98
    "Registro",  // 99
    "Registro (%s)",  // 100
    "Mappa",  // 101
    "Segna per l'eliminazione",  // 102
    "Segnato",  // 103
    "Selezione, eliminazione, compressione e gestore di file sono disattivati.",  // 104
    "Modificato",  // 105
    "Punti di mount",  // 106
    "Spostare nel cestino %s elemento/i · %s?",  // 107
    "Sposta nel cestino",  // 108
    "%s spostati nel cestino.",  // 109
    "Nome",  // 110
    "Il nome non è UTF-8 valido",  // 111
    "Successivo",  // 112
    "Nessun accesso",  // 113
    "Nessun accesso – dimensione sconosciuta",  // 114
    "Nessun gestore di file ha risposto e non è installato alcun programma per aprire le cartelle. Installa un gestore di file oppure apri questa posizione manualmente.",  // 115
    "Nessun gestore di file trovato",  // 116
    "Nessun risultato",  // 117
    "Nessuna corrispondenza nei primi %s elementi",  // 118
    "Nessun problema.",  // 119
    "Nessun problema reale.",  // 120
    "Nessun cestino disponibile per questa posizione",  // 121
    "Non disponibile per un’analisi aperta da un file: i suoi file potrebbero non essere su questo computer.",  // 122
    "Non rimosso del tutto: all’interno è montato un altro file system, che è stato lasciato com’era",  // 123
    "Non analizzato",  // 124
    "Niente da mostrare qui.",  // 125
    "Apri",  // 126
    "Apre nella finestra un’analisi salvata in FILE (semplice, gzip o zstd).",  // 127
    "Apri la cartella corrente nel gestore di file",  // 128
    "Apri nel gestore di file",  // 129
    "Apri analisi",  // 130
    "Aperto da «%s»",  // 131
    "Aperto da «%s», scritto da %s",  // 132
    "Analisi aperta",  // 133
    "Apertura di «%s» …",  // 134
    "Altro",  // 135
    "Dati privati di altre app",  // 136
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 137
    "Compressione non riuscita",  // 138
    "Permesso negato",  // 139
    "Protetto",  // 140
    "Posizione di sistema protetta",  // 141
    "Scelta rapida",  // 142
    "Errore di lettura (nessun accesso)",  // 143
    "Errore di lettura (mount saltato)",  // 144
    "Posizione di sola lettura",  // 145
    "Mount remoto o FUSE – non analizzato",  // 146
    "Rimuovi dall'elenco di eliminazione",  // 147
    "Riapri l'ultima cartella analizzata",  // 148
    "Rianalizza",  // 149
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 150
    "Salva analisi",  // 151
    "Analisi",  // 152
    "Analizza FOLDER (predefinita: la cartella corrente) e lo scrive in FILE nel formato di esportazione JSON di ncdu e gdu («-» per lo standard output), senza finestra.",  // 153
    "Analizza FOLDER nella finestra.",  // 154
    "Analisi completata: %s file|Analisi completata: %s di file|Analisi completata: %s file",  // 155
    "Analisi avviata",  // 156
    "Analisi in corso… su %s di %s core della CPU|Analisi in corso… su %s di %s di core della CPU|Analisi in corso… su %s di %s core della CPU",  // 157
    "Cerca",  // 158
    "Impostazioni",  // 159
    "Quota",  // 160
    "Mostra",  // 161
    "Mostra tutto",  // 162
    "Mostra registro",  // 163
    "Mostra la versione.",  // 164
    "Mostra questo aiuto.",  // 165
    "Dimensione",  // 166
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 167
    "File piccoli",  // 168
    "Resta su un solo file system",  // 169
    "Sistema",  // 170
    "Area di sistema o immagine disco – non analizzata",  // 171
    "Aree di sistema (di proprietà di root)",  // 172
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 173
    "Impossibile creare l'archivio.",  // 174
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 175
    "I dati compressi del file sono danneggiati.",  // 176
    "L'elenco di eliminazione è vuoto.",  // 177
    "Impossibile leggere il file: %s",  // 178
    "Il file finisce prima dell’analisi che contiene.",  // 179
    "Il file è vuoto.",  // 180
    "Il file non è un’analisi nel formato di esportazione JSON.",  // 181
    "La versione del formato del file non è supportata.",  // 182
    "La cartella da cui proviene non esiste più",  // 183
    "Impossibile spostare l'elemento",  // 184
    "Impossibile rimuovere l’elemento",  // 185
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 186
    "La posizione originale si trova su un altro file system",  // 187
    "L'analisi non conosce ancora il nuovo archivio",  // 188
    "La cartella analizzata stessa",  // 189
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 190
    "Il cestino contiene già troppi file con quel nome",  // 191
    "Il cestino non contiene più questo elemento",  // 192
    "Tema",  // 193
    "Per cartelle grandi può richiedere un po' di tempo.",  // 194
    "Non è un file normale.",  // 195
    "Questa non è una cartella del cestino di tua proprietà",  // 196
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 197
    "Albero",  // 198
    "Tipo",  // 199
    "Digita per cercare",  // 200
    "Su di un livello",  // 201
    "Su di un livello (Alt+↑)",  // 202
    "Video",  // 203
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 204
    "Ingrandisci",  // 205
    "impossibile esportare «%s» in «%s»: %s",  // 206
    "più recente",  // 207
    "più vecchio",  // 208
    "s",  // 209
    "«%s» non può essere aperto come analisi.",  // 210
    "Impossibile eliminare «%s»: %s",  // 211
    "Impossibile spostare «%s» nel cestino: %s",  // 212
    "Impossibile scrivere «%s»: %s",  // 213
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 214
    "«%s» è protetto e non può essere spostato nel cestino.",  // 215
    "📦 Comprimi cartella (tar.gz)",  // 216
    "🗑 Segna per l'eliminazione",  // 217
};

const char* const VALUES_ja[KEY_COUNT] = {
    "%s 個のファイルを読み込み済み",  // 0
    "%s 個のファイルをスキャン済み",  // 1
    "%s 個のファイル",  // 2
    "%s 個のフォルダーをスキップしました (別の場所で集計済み)",  // 3
    "%s 個のフォルダーをスキップしました (別のファイルシステム)",  // 4
    "%s 個のフォルダーをスキップしました (アクセス権なし)",  // 5
    "%s 個のフォルダーをスキップしました (リモートまたは FUSE マウント)",  // 6
    "%s 個のフォルダーをスキップしました (システム領域またはディスクイメージ)",  // 7
    "%s 個の項目を削除できませんでした。",  // 8
    "%s 個の項目をゴミ箱に移動できませんでした。",  // 9
    "%s 件の一致",  // 10
    "ほか %s 個の項目",  // 11
    "%s をゴミ箱に移動しました。",  // 12
    "スキャンまたは削除中に %s 件の問題",  // 13
    "%s 件の問題 · %s 件は想定内でスキップ",  // 14
    "%s を解放可能",  // 15
    "%s 使用中 · %s 空き (全体 %s)",  // 16
    "ファイル(&F)",  // 17
    "ヘルプ(&H)",  // 18
    "ツール(&T)",  // 19
    "表示(&V)",  // 20
    "（%s バイト目）",  // 21
    "--export にはファイル名と、最大 1 つのフォルダーが必要です。",  // 22
    "この項目へのパス上のフォルダーがシンボリックリンクです",  // 23
    "単一の項目ではなくグループ",  // 24
    "ファイル内の名前が空か「/」を含んでいます。",  // 25
    "ファイル内の数値が負か範囲外です。",  // 26
    "ファイル内の値が長すぎます。",  // 27
    "%s について",  // 28
    "経過期間",  // 29
    "別の場所で集計済み – 再スキャンなし",  // 30
    "ファイル内の項目がエクスポート形式の求める構造になっていません。",  // 31
    "別のファイルシステム – 未スキャン",  // 32
    "元の名前は現在ほかの項目が使っています",  // 33
    "別のユーザー",  // 34
    "別のユーザーのホームフォルダー",  // 35
    "アプリケーション",  // 36
    "アーカイブ",  // 37
    "オーディオ",  // 38
    "自動",  // 39
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 40
    "キャンセル",  // 41
    "スキャンを中止",  // 42
    "スキャンを開けません",  // 43
    "スキャンを保存できません",  // 44
    "選択",  // 45
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 46
    "フォルダーを選択",  // 47
    "クリア",  // 48
    "閉じる",  // 49
    "コード/データ",  // 50
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 51
    "「%s」を圧縮しています…",  // 52
    "コピー",  // 53
    "パスをコピー",  // 54
    "ゴミ箱の情報を書き込めませんでした",  // 55
    "ハードリンクは 1 回だけ数える",  // 56
    "作成日時",  // 57
    "ダーク",  // 58
    "Del 削除対象に追加",  // 59
    "Del 削除リストから外す",  // 60
    "削除",  // 61
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 62
    "削除エラー",  // 63
    "削除リスト",  // 64
    "削除リスト – 大きい順",  // 65
    "削除リスト: %s · %s",  // 66
    "完全に削除",  // 67
    "削除済み",  // 68
    "%s を完全に削除しました — 空き容量が増えました。",  // 69
    "削除に失敗しました",  // 70
    "選択を解除",  // 71
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 72
    "検出された不要データ – 通常は安全に削除できます",  // 73
    "開発",  // 74
    "免責事項",  // 75
    "通知を閉じる",  // 76
    "ドキュメント",  // 77
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 78
    "終了(&X)",  // 79
    "システム全体 (/)",  // 80
    "想定内、スキップ",  // 81
    "ファイル",  // 82
    "ファイル数",  // 83
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 84
    "フォルダーを圧縮しました",  // 85
    "フォルダー",  // 86
    "解放される容量: %s",  // 87
    "隠す",  // 88
    "ホームフォルダー",  // 89
    "画像",  // 90
    "フォルダーを開く",  // 91
    "最大のサブフォルダーへ",  // 92
    "最大のサブフォルダーへ (Alt+↓)",  // 93
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 94
    "ゴミ箱の中の項目はゴミ箱に移動できません",  // 95
    "Kelvora",  // 96
    "言語",  // 97
    "ライト",  // 98
    "ログ",  // 99
    "ログ (%s)",  // 100
    "マップ",  // 101
    "削除対象に追加",  // 102
    "追加済み",  // 103
    "削除リストへの追加、削除、圧縮、ファイルマネージャーは使えません。",  // 104
    "更新日時",  // 105
    "マウントポイント",  // 106
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 107
    "ゴミ箱に移動",  // 108
    "%s をゴミ箱に移動しました。",  // 109
    "名前",  // 110
    "名前が有効な UTF-8 ではありません",  // 111
    "次へ",  // 112
    "アクセス権なし",  // 113
    "アクセス権なし – サイズ不明",  // 114
    "ファイルマネージャーが応答せず、フォルダーを開くプログラムもインストールされていません。ファイルマネージャーをインストールするか、この場所を自分で開いてください。",  // 115
    "ファイルマネージャーが見つかりません",  // 116
    "一致なし",  // 117
    "最初の %s 項目に一致なし",  // 118
    "問題はありません。",  // 119
    "実際の問題はありません。",  // 120
    "この場所で使えるゴミ箱がありません",  // 121
    "ファイルから開いたスキャンでは使えません。そのファイルはこのコンピューターにないかもしれません。",  // 122
    "完全には削除されませんでした: 中に別のファイルシステムがマウントされており、そのまま残しました",  // 123
    "未スキャン",  // 124
    "ここに表示するものはありません。",  // 125
    "開く",  // 126
    "FILE に保存したスキャン（無圧縮、gzip、zstd）をウィンドウで開きます。",  // 127
    "現在のフォルダーをファイルマネージャーで開く",  // 128
    "ファイルマネージャーで開く",  // 129
    "スキャンを開く",  // 130
    "「%s」から開きました",  // 131
    "「%s」から開きました（作成: %s）",  // 132
    "開いたスキャン",  // 133
    "「%s」を開いています …",  // 134
    "その他",  // 135
    "他のアプリの非公開データ",  // 136
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 137
    "圧縮に失敗しました",  // 138
    "アクセスが拒否されました",  // 139
    "保護",  // 140
    "保護されたシステムの場所",  // 141
    "クイック選択",  // 142
    "読み取りエラー (アクセス権なし)",  // 143
    "読み取りエラー (マウントをスキップ)",  // 144
    "読み取り専用の場所",  // 145
    "リモートまたは FUSE マウント – 未スキャン",  // 146
    "削除リストから外す",  // 147
    "前回スキャンしたフォルダーを再度開く",  // 148
    "再スキャン",  // 149
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 150
    "スキャンを保存",  // 151
    "スキャン",  // 152
    "FOLDER（既定: 現在のフォルダー）をスキャンし、ncdu と gdu の JSON エクスポート形式で FILE に書き込みます（「-」は標準出力）。ウィンドウは開きません。",  // 153
    "ウィンドウで FOLDER をスキャンします。",  // 154
    "スキャン完了: %s 個のファイル",  // 155
    "スキャンを開始しました",  // 156
    "スキャン中… %s / %s 個の CPU コアを使用",  // 157
    "検索",  // 158
    "設定",  // 159
    "割合",  // 160
    "表示",  // 161
    "すべて表示",  // 162
    "ログを表示",  // 163
    "バージョンを表示します。",  // 164
    "このヘルプを表示します。",  // 165
    "サイズ",  // 166
    "サイズはディスク上で実際に占有している容量です。",  // 167
    "小さなファイル",  // 168
    "1 つのファイルシステム内に留める",  // 169
    "システム",  // 170
    "システム領域またはディスクイメージ – 未スキャン",  // 171
    "システム領域 (root 所有)",  // 172
    "このサンドボックスではシステムフォルダーは表示されません。",  // 173
    "アーカイブを作成できませんでした。",  // 174
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 175
    "ファイル内の圧縮データが壊れています。",  // 176
    "削除リストは空です。",  // 177
    "ファイルを読み込めませんでした: %s",  // 178
    "ファイルが中のスキャンより先に終わっています。",  // 179
    "ファイルが空です。",  // 180
    "このファイルは JSON エクスポート形式のスキャンではありません。",  // 181
    "このファイルの形式バージョンには対応していません。",  // 182
    "元のフォルダーはもう存在しません",  // 183
    "項目を移動できませんでした",  // 184
    "項目を削除できませんでした",  // 185
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 186
    "元の場所は別のファイルシステム上にあります",  // 187
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 188
    "スキャンしたフォルダー自体",  // 189
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 190
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 191
    "この項目はもうゴミ箱にありません",  // 192
    "テーマ",  // 193
    "大きなフォルダーでは時間がかかる場合があります。",  // 194
    "通常のファイルではありません。",  // 195
    "これはあなたのゴミ箱フォルダーではありません",  // 196
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 197
    "ツリー",  // 198
    "種類",  // 199
    "入力して検索",  // 200
    "1 つ上の階層へ",  // 201
    "1 つ上の階層へ (Alt+↑)",  // 202
    "ビデオ",  // 203
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 204
    "ズームイン",  // 205
    "「%s」を「%s」にエクスポートできません: %s",  // 206
    "新しい",  // 207
    "古い",  // 208
    "秒",  // 209
    "「%s」をスキャンとして開けません。",  // 210
    "「%s」を削除できませんでした: %s",  // 211
    "「%s」をゴミ箱に移動できませんでした: %s",  // 212
    "「%s」を書き込めませんでした: %s",  // 213
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 214
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 215
    "📦 フォルダーを圧縮 (tar.gz)",  // 216
    "🗑 削除対象に追加",  // 217
};

const char* const VALUES_ko[KEY_COUNT] = {
    "파일 %s개 읽음",  // 0
    "파일 %s개 검사함",  // 1
    "파일 %s개",  // 2
    "폴더 %s개 건너뜀 (다른 위치에서 이미 집계됨)",  // 3
    "폴더 %s개 건너뜀 (다른 파일 시스템)",  // 4
    "폴더 %s개 건너뜀 (접근 권한 없음)",  // 5
    "폴더 %s개 건너뜀 (원격 또는 FUSE 마운트)",  // 6
    "폴더 %s개 건너뜀 (시스템 영역 또는 디스크 이미지)",  // 7
    "항목 %s개를 삭제하지 못했습니다.",  // 8
    "항목 %s개를 휴지통으로 옮기지 못했습니다.",  // 9
    "일치 항목 %s개",  // 10
    "항목 %s개 더 있음",  // 11
    "%s을(를) 휴지통으로 옮겼습니다.",  // 12
    "검사 또는 삭제 중 문제 %s개",  // 13
    "문제 %s개 · 예상된 항목 %s개 건너뜀",  // 14
    "%s 확보 가능",  // 15
    "%s 사용 중 · %s 남음 (전체 %s)",  // 16
    "파일(&F)",  // 17
    "도움말(&H)",  // 18
    "도구(&T)",  // 19
    "보기(&V)",  // 20
    "(%s번째 바이트)",  // 21
    "--export에는 파일 이름과 최대 하나의 폴더가 필요합니다.",  // 22
    "이 항목으로 가는 경로의 폴더가 심볼릭 링크입니다",  // 23
    "단일 항목이 아닌 그룹",  // 24
    "파일의 이름이 비어 있거나 “/”를 포함합니다.",  // 25
    "파일의 숫자가 음수이거나 범위를 벗어났습니다.",  // 26
    "파일의 값이 너무 깁니다.",  // 27
    "%s 정보",  // 28
    "기간",  // 29
    "다른 위치에서 이미 집계됨 – 다시 검사 안 함",  // 30
    "파일의 항목이 내보내기 형식이 요구하는 구조가 아닙니다.",  // 31
    "다른 파일 시스템 – 검사 안 함",  // 32
    "다른 항목이 지금 원래 이름을 쓰고 있습니다",  // 33
    "다른 사용자",  // 34
    "다른 사용자의 홈 폴더",  // 35
    "응용 프로그램",  // 36
    "압축 파일",  // 37
    "오디오",  // 38
    "자동",  // 39
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 40
    "취소",  // 41
    "검사 취소",  // 42
    "검사를 열 수 없음",  // 43
    "검사를 저장할 수 없음",  // 44
    "선택",  // 45
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 46
    "폴더 선택",  // 47
    "비우기",  // 48
    "닫기",  // 49
    "코드/데이터",  // 50
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 51
    "“%s” 압축 중…",  // 52
    "복사",  // 53
    "경로 복사",  // 54
    "휴지통 기록을 쓸 수 없습니다",  // 55
    "하드 링크는 한 번만 세기",  // 56
    "만든 날짜",  // 57
    "어둡게",  // 58
    "Del 삭제 대상으로 표시",  // 59
    "Del 삭제 목록에서 제거",  // 60
    "삭제",  // 61
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 62
    "삭제 오류",  // 63
    "삭제 목록",  // 64
    "삭제 목록 – 큰 항목부터",  // 65
    "삭제 목록: %s · %s",  // 66
    "영구 삭제",  // 67
    "삭제됨",  // 68
    "%s을(를) 영구 삭제했습니다 — 공간이 확보되었습니다.",  // 69
    "삭제 실패",  // 70
    "선택 해제",  // 71
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 72
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 73
    "개발",  // 74
    "면책 조항",  // 75
    "알림 닫기",  // 76
    "문서",  // 77
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 78
    "끝내기(&X)",  // 79
    "전체 시스템 (/)",  // 80
    "예상됨, 건너뜀",  // 81
    "파일",  // 82
    "파일 수",  // 83
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 84
    "폴더 압축됨",  // 85
    "폴더",  // 86
    "확보되는 공간: %s",  // 87
    "숨기기",  // 88
    "홈 폴더",  // 89
    "이미지",  // 90
    "파일 관리자에서 보기",  // 91
    "가장 큰 하위 폴더로",  // 92
    "가장 큰 하위 폴더로 (Alt+↓)",  // 93
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 94
    "휴지통 안의 항목은 휴지통으로 옮길 수 없습니다",  // 95
    "Kelvora",  // 96
    "언어",  // 97
    "밝게",  // 98
    "로그",  // 99
    "로그 (%s)",  // 100
    "맵",  // 101
    "삭제 대상으로 표시",  // 102
    "표시됨",  // 103
    "표시, 삭제, 압축, 파일 관리자를 사용할 수 없습니다.",  // 104
    "수정한 날짜",  // 105
    "마운트 지점",  // 106
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 107
    "휴지통으로 이동",  // 108
    "%s을(를) 휴지통으로 옮겼습니다.",  // 109
    "이름",  // 110
    "이름이 올바른 UTF-8이 아님",  // 111
    "다음",  // 112
    "접근 권한 없음",  // 113
    "접근 권한 없음 – 크기 알 수 없음",  // 114
    "응답한 파일 관리자가 없고 폴더를 여는 프로그램도 설치되어 있지 않습니다. 파일 관리자를 설치하거나 이 위치를 직접 여세요.",  // 115
    "파일 관리자를 찾을 수 없음",  // 116
    "일치 항목 없음",  // 117
    "처음 %s개 항목에 일치 항목 없음",  // 118
    "문제가 없습니다.",  // 119
    "실제 문제는 없습니다.",  // 120
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 121
    "파일에서 연 검사에서는 사용할 수 없습니다. 해당 파일이 이 컴퓨터에 없을 수 있습니다.",  // 122
    "완전히 제거되지 않음: 안에 다른 파일 시스템이 마운트되어 있어 그대로 두었습니다",  // 123
    "검사 안 함",  // 124
    "여기에 표시할 항목이 없습니다.",  // 125
    "열기",  // 126
    "FILE에 저장된 검사(비압축, gzip 또는 zstd)를 창에서 엽니다.",  // 127
    "현재 폴더를 파일 관리자에서 열기",  // 128
    "파일 관리자에서 열기",  // 129
    "검사 열기",  // 130
    "“%s”에서 열림",  // 131
    "“%s”에서 열림, 작성: %s",  // 132
    "열린 검사",  // 133
    "“%s” 여는 중 …",  // 134
    "기타",  // 135
    "다른 앱의 개인 데이터",  // 136
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 137
    "압축 실패",  // 138
    "권한이 거부되었습니다",  // 139
    "보호됨",  // 140
    "보호된 시스템 위치",  // 141
    "빠른 선택",  // 142
    "읽기 오류 (접근 권한 없음)",  // 143
    "읽기 오류 (마운트 건너뜀)",  // 144
    "읽기 전용 위치",  // 145
    "원격 또는 FUSE 마운트 – 검사 안 함",  // 146
    "삭제 목록에서 제거",  // 147
    "마지막으로 검사한 폴더 다시 열기",  // 148
    "다시 검사",  // 149
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 150
    "검사 저장",  // 151
    "검사",  // 152
    "FOLDER(기본값: 현재 폴더)를 검사하여 ncdu와 gdu의 JSON 내보내기 형식으로 FILE에 씁니다(“-”는 표준 출력). 창은 열지 않습니다.",  // 153
    "창에서 FOLDER를 검사합니다.",  // 154
    "검사 완료: 파일 %s개",  // 155
    "검사 시작됨",  // 156
    "검사 중… CPU 코어 %s/%s개 사용",  // 157
    "검색",  // 158
    "설정",  // 159
    "비율",  // 160
    "보기",  // 161
    "모두 보기",  // 162
    "로그 보기",  // 163
    "버전을 표시합니다.",  // 164
    "이 도움말을 표시합니다.",  // 165
    "크기",  // 166
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 167
    "작은 파일",  // 168
    "한 파일 시스템 안에서만 검사",  // 169
    "시스템",  // 170
    "시스템 영역 또는 디스크 이미지 – 검사 안 함",  // 171
    "시스템 영역 (root 소유)",  // 172
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 173
    "압축 파일을 만들 수 없습니다.",  // 174
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 175
    "파일의 압축 데이터가 손상되었습니다.",  // 176
    "삭제 목록이 비어 있습니다.",  // 177
    "파일을 읽을 수 없습니다: %s",  // 178
    "파일이 그 안의 검사보다 먼저 끝납니다.",  // 179
    "파일이 비어 있습니다.",  // 180
    "이 파일은 JSON 내보내기 형식의 검사가 아닙니다.",  // 181
    "파일의 형식 버전은 지원되지 않습니다.",  // 182
    "원래 있던 폴더가 더 이상 없습니다",  // 183
    "항목을 옮길 수 없습니다",  // 184
    "항목을 제거할 수 없습니다",  // 185
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 186
    "원래 위치가 다른 파일 시스템에 있습니다",  // 187
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 188
    "검사한 폴더 자체",  // 189
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 190
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 191
    "휴지통에 이 항목이 더 이상 없습니다",  // 192
    "테마",  // 193
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 194
    "일반 파일이 아닙니다.",  // 195
    "사용자의 휴지통 폴더가 아닙니다",  // 196
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 197
    "트리",  // 198
    "형식",  // 199
    "입력하여 검색",  // 200
    "한 단계 위로",  // 201
    "한 단계 위로 (Alt+↑)",  // 202
    "비디오",  // 203
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 204
    "확대",  // 205
    "“%s”을(를) “%s”(으)로 내보낼 수 없습니다: %s",  // 206
    "최근",  // 207
    "오래됨",  // 208
    "초",  // 209
    "“%s”을(를) 검사로 열 수 없습니다.",  // 210
    "“%s”을(를) 삭제하지 못했습니다: %s",  // 211
    "“%s”을(를) 휴지통으로 옮기지 못했습니다: %s",  // 212
    "“%s”을(를) 쓸 수 없습니다: %s",  // 213
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 214
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 215
    "📦 폴더 압축 (tar.gz)",  // 216
    "🗑 삭제 대상으로 표시",  // 217
};

const char* const VALUES_nl[KEY_COUNT] = {
    "%s bestand gelezen|%s bestanden gelezen",  // 0
    "%s bestand gescand|%s bestanden gescand",  // 1
    "%s bestand|%s bestanden",  // 2
    "%s map overgeslagen (elders al meegeteld)|%s mappen overgeslagen (elders al meegeteld)",  // 3
    "%s map overgeslagen (ander bestandssysteem)|%s mappen overgeslagen (andere bestandssystemen)",  // 4
    "%s map overgeslagen (geen toegang)|%s mappen overgeslagen (geen toegang)",  // 5
    "%s map overgeslagen (externe of FUSE-koppeling)|%s mappen overgeslagen (externe of FUSE-koppelingen)",  // 6
    "%s map overgeslagen (systeemgebied of schijfkopie)|%s mappen overgeslagen (systeemgebieden of schijfkopieën)",  // 7
    "%s item(s) konden niet worden verwijderd.",  // 8
    "%s item(s) konden niet naar de prullenbak worden verplaatst.",  // 9
    "%s resultaat|%s resultaten",  // 10
    "Nog %s item|Nog %s items",  // 11
    "%s naar de prullenbak verplaatst.",  // 12
    "%s probleem/problemen bij het scannen of verwijderen",  // 13
    "%s probleem/problemen · %s verwacht, overgeslagen",  // 14
    "%s vrij te maken",  // 15
    "%s gebruikt · %s vrij van %s",  // 16
    "&Bestand",  // 17
    "&Help",  // 18
    "E&xtra",  // 19
    "Beel&d",  // 20
    "(bij byte %s)",  // 21
    "--export heeft een bestandsnaam en hoogstens één map nodig.",  // 22
    "Een map op het pad naar dit item is een symbolische koppeling",  // 23
    "Een groep, geen afzonderlijk item",  // 24
    "Een naam in het bestand is leeg of bevat ‘/’.",  // 25
    "Een getal in het bestand is negatief of buiten bereik.",  // 26
    "Een waarde in het bestand is te lang.",  // 27
    "Over %s",  // 28
    "Leeftijd",  // 29
    "Elders al meegeteld – niet opnieuw gescand",  // 30
    "Een item in het bestand is niet opgebouwd zoals de exportindeling vereist.",  // 31
    "Ander bestandssysteem – niet gescand",  // 32
    "Een ander item heeft nu de oorspronkelijke naam",  // 33
    "Andere gebruiker",  // 34
    "Persoonlijke map van een andere gebruiker",  // 35
    "Toepassingen",  // 36
    "Archieven",  // 37
    "Geluid",  // 38
    "Automatisch",  // 39
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 40
    "Annuleren",  // 41
    "Scan annuleren",  // 42
    "Scan kan niet worden geopend",  // 43
    "Scan kan niet worden opgeslagen",  // 44
    "Kiezen",  // 45
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 46
    "Map kiezen",  // 47
    "Wissen",  // 48
    "Sluiten",  // 49
    "Code/gegevens",  // 50
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 51
    "‘%s’ wordt gecomprimeerd …",  // 52
    "Kopiëren",  // 53
    "Pad kopiëren",  // 54
    "Kon de prullenbakgegevens niet schrijven",  // 55
    "Harde koppelingen slechts één keer tellen",  // 56
    "Aangemaakt",  // 57
    "Donker",  // 58
    "Del Markeren voor verwijdering",  // 59
    "Del Van de verwijderlijst halen",  // 60
    "Verwijderen",  // 61
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 62
    "Fout bij verwijderen",  // 63
    "Verwijderlijst",  // 64
    "Verwijderlijst – grootste eerst",  // 65
    "Verwijderlijst: %s · %s",  // 66
    "Definitief verwijderen",  // 67
    "Verwijderd",  // 68
    "%s definitief verwijderd — ruimte vrijgemaakt.",  // 69
    "Verwijderen mislukt",  // 70
    "Deselecteren",  // 71
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 72
    "Overbodige bestanden – meestal veilig te verwijderen",  // 73
    "Ontwikkeld door",  // 74
    "Disclaimer",  // 75
    "Melding sluiten",  // 76
    "Documenten",  // 77
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 78
    "&Afsluiten",  // 79
    "Hele systeem (/)",  // 80
    "Verwacht, overgeslagen",  // 81
    "Bestand",  // 82
    "Bestanden",  // 83
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 84
    "Map gecomprimeerd",  // 85
    "Mappen",  // 86
    "Maakt vrij: %s",  // 87
    "Verbergen",  // 88
    "Persoonlijke map",  // 89
    "Afbeeldingen",  // 90
    "Tonen in map",  // 91
    "Naar de grootste submap",  // 92
    "Naar de grootste submap (Alt+↓)",  // 93
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 94
    "Items in een prullenbak kunnen niet naar een prullenbak worden verplaatst",  // 95
    "Kelvora",  // 96
    "Taal",  // 97
    "Licht",  // 98
    "Logboek",  // 99
    "Logboek (%s)",  // 100
    "Kaart",  // 101
    "Markeren voor verwijdering",  // 102
    "Gemarkeerd",  // 103
    "Markeren, verwijderen, comprimeren en de bestandsbeheerder staan uit.",  // 104
    "Gewijzigd",  // 105
    "Koppelpunten",  // 106
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 107
    "Naar prullenbak verplaatsen",  // 108
    "%s naar de prullenbak verplaatst.",  // 109
    "Naam",  // 110
    "Naam is geen geldige UTF-8",  // 111
    "Volgende",  // 112
    "Geen toegang",  // 113
    "Geen toegang – grootte onbekend",  // 114
    "Geen bestandsbeheerder reageerde en er is geen programma geïnstalleerd om mappen te openen. Installeer een bestandsbeheerder of open deze locatie zelf.",  // 115
    "Geen bestandsbeheerder gevonden",  // 116
    "Geen resultaten",  // 117
    "Geen resultaten in de eerste %s items",  // 118
    "Geen problemen.",  // 119
    "Geen echte problemen.",  // 120
    "Voor deze locatie is geen prullenbak beschikbaar",  // 121
    "Niet beschikbaar voor een scan die uit een bestand is geopend: de bestanden staan misschien niet op deze computer.",  // 122
    "Niet volledig verwijderd: er is binnenin een ander bestandssysteem aangekoppeld, dat ongemoeid is gelaten",  // 123
    "Niet gescand",  // 124
    "Hier is niets te tonen.",  // 125
    "Openen",  // 126
    "Opent een in FILE opgeslagen scan (ongecomprimeerd, gzip of zstd) in het venster.",  // 127
    "Huidige map openen in bestandsbeheerder",  // 128
    "Openen in bestandsbeheerder",  // 129
    "Scan openen",  // 130
    "Geopend uit ‘%s’",  // 131
    "Geopend uit ‘%s’, geschreven door %s",  // 132
    "Geopende scan",  // 133
    "‘%s’ wordt geopend …",  // 134
    "Overig",  // 135
    "Privégegevens van andere apps",  // 136
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 137
    "Comprimeren mislukt",  // 138
    "Toegang geweigerd",  // 139
    "Beschermd",  // 140
    "Beschermde systeemlocatie",  // 141
    "Snelkeuze",  // 142
    "Leesfout (geen toegang)",  // 143
    "Leesfout (koppeling overgeslagen)",  // 144
    "Alleen-lezenlocatie",  // 145
    "Externe of FUSE-koppeling – niet gescand",  // 146
    "Van de verwijderlijst halen",  // 147
    "De laatst gescande map opnieuw openen",  // 148
    "Opnieuw scannen",  // 149
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 150
    "Scan opslaan",  // 151
    "Scannen",  // 152
    "Scant FOLDER (standaard: de huidige map) en schrijft die naar FILE in de JSON-exportindeling van ncdu en gdu (‘-’ voor standaarduitvoer), zonder venster.",  // 153
    "Scant FOLDER in het venster.",  // 154
    "Scan voltooid: %s bestand|Scan voltooid: %s bestanden",  // 155
    "Scan gestart",  // 156
    "Bezig met scannen … op %s van %s CPU-kern|Bezig met scannen … op %s van %s CPU-kernen",  // 157
    "Zoeken",  // 158
    "Instellingen",  // 159
    "Aandeel",  // 160
    "Tonen",  // 161
    "Alles tonen",  // 162
    "Logboek tonen",  // 163
    "Toont de versie.",  // 164
    "Toont deze hulp.",  // 165
    "Grootte",  // 166
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 167
    "Kleine bestanden",  // 168
    "Op één bestandssysteem blijven",  // 169
    "Systeem",  // 170
    "Systeemgebied of schijfkopie – niet gescand",  // 171
    "Systeemgebieden (eigendom van root)",  // 172
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 173
    "Het archief kon niet worden aangemaakt.",  // 174
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 175
    "De gecomprimeerde gegevens in het bestand zijn beschadigd.",  // 176
    "De verwijderlijst is leeg.",  // 177
    "Het bestand kon niet worden gelezen: %s",  // 178
    "Het bestand houdt op voordat de scan erin klaar is.",  // 179
    "Het bestand is leeg.",  // 180
    "Het bestand is geen scan in de JSON-exportindeling.",  // 181
    "De indelingsversie van het bestand wordt niet ondersteund.",  // 182
    "De map waar het vandaan kwam bestaat niet meer",  // 183
    "Het item kon niet worden verplaatst",  // 184
    "Het item kon niet worden verwijderd",  // 185
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 186
    "De oorspronkelijke locatie staat op een ander bestandssysteem",  // 187
    "De scan weet nog niets van het nieuwe archief",  // 188
    "De gescande map zelf",  // 189
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 190
    "De prullenbak bevat al te veel bestanden met die naam",  // 191
    "De prullenbak bevat dit item niet meer",  // 192
    "Thema",  // 193
    "Bij grote mappen kan dit even duren.",  // 194
    "Dit is geen gewoon bestand.",  // 195
    "Dit is geen prullenbakmap van u",  // 196
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 197
    "Boom",  // 198
    "Soort",  // 199
    "Typ om te zoeken",  // 200
    "Eén niveau omhoog",  // 201
    "Eén niveau omhoog (Alt+↑)",  // 202
    "Video",  // 203
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 204
    "Inzoomen",  // 205
    "kan ‘%s’ niet exporteren naar ‘%s’: %s",  // 206
    "nieuwer",  // 207
    "ouder",  // 208
    "s",  // 209
    "‘%s’ kan niet als scan worden geopend.",  // 210
    "‘%s’ kon niet worden verwijderd: %s",  // 211
    "‘%s’ kon niet naar de prullenbak worden verplaatst: %s",  // 212
    "‘%s’ kon niet worden geschreven: %s",  // 213
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 214
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 215
    "📦 Map comprimeren (tar.gz)",  // 216
    "🗑 Markeren voor verwijdering",  // 217
};

const char* const VALUES_pl[KEY_COUNT] = {
    "Odczytano %s plik|Odczytano %s pliki|Odczytano %s plików",  // 0
    "Przeskanowano %s plik|Przeskanowano %s pliki|Przeskanowano %s plików",  // 1
    "%s plik|%s pliki|%s plików",  // 2
    "Pominięto %s katalog (policzony już gdzie indziej)|Pominięto %s katalogi (policzone już gdzie indziej)|Pominięto %s katalogów (policzone już gdzie indziej)",  // 3
    "Pominięto %s katalog (inny system plików)|Pominięto %s katalogi (inne systemy plików)|Pominięto %s katalogów (inne systemy plików)",  // 4
    "Pominięto %s katalog (brak dostępu)|Pominięto %s katalogi (brak dostępu)|Pominięto %s katalogów (brak dostępu)",  // 5
    "Pominięto %s katalog (montowanie zdalne lub FUSE)|Pominięto %s katalogi (montowania zdalne lub FUSE)|Pominięto %s katalogów (montowania zdalne lub FUSE)",  // 6
    "Pominięto %s katalog (obszar systemowy lub obraz dysku)|Pominięto %s katalogi (obszary systemowe lub obrazy dysków)|Pominięto %s katalogów (obszary systemowe lub obrazy dysków)",  // 7
    "Nie udało się usunąć elementów: %s.",  // 8
    "Nie udało się przenieść do kosza elementów: %s.",  // 9
    "%s wynik|%s wyniki|%s wyników",  // 10
    "%s kolejny element|%s kolejne elementy|%s kolejnych elementów",  // 11
    "Przeniesiono do kosza: %s.",  // 12
    "Problemy podczas skanowania lub usuwania: %s",  // 13
    "Problemy: %s · oczekiwane, pominięte: %s",  // 14
    "Do odzyskania: %s",  // 15
    "Zajęte: %s · wolne: %s z %s",  // 16
    "&Plik",  // 17
    "Pomo&c",  // 18
    "&Narzędzia",  // 19
    "&Widok",  // 20
    "(bajt %s)",  // 21
    "--export wymaga nazwy pliku i co najwyżej jednego katalogu.",  // 22
    "Jeden z katalogów na ścieżce do tego elementu jest dowiązaniem symbolicznym",  // 23
    "Grupa, nie pojedynczy element",  // 24
    "Nazwa w pliku jest pusta lub zawiera „/”.",  // 25
    "Liczba w pliku jest ujemna lub poza zakresem.",  // 26
    "Wartość w pliku jest za długa.",  // 27
    "O programie %s",  // 28
    "Wiek",  // 29
    "Policzono już gdzie indziej – nie skanowano ponownie",  // 30
    "Wpis w pliku nie ma układu wymaganego przez format eksportu.",  // 31
    "Inny system plików – nie skanowano",  // 32
    "Inny element nosi teraz jego pierwotną nazwę",  // 33
    "Inny użytkownik",  // 34
    "Katalog domowy innego użytkownika",  // 35
    "Programy",  // 36
    "Archiwa",  // 37
    "Dźwięk",  // 38
    "Automatycznie",  // 39
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 40
    "Anuluj",  // 41
    "Anuluj skanowanie",  // 42
    "Nie można otworzyć skanowania",  // 43
    "Nie można zapisać skanowania",  // 44
    "Wybierz",  // 45
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 46
    "Wybierz katalog",  // 47
    "Wyczyść",  // 48
    "Zamknij",  // 49
    "Kod/dane",  // 50
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 51
    "Kompresowanie „%s”…",  // 52
    "Kopiuj",  // 53
    "Kopiuj ścieżkę",  // 54
    "Nie udało się zapisać informacji kosza",  // 55
    "Licz dowiązania twarde tylko raz",  // 56
    "Utworzono",  // 57
    "Ciemny",  // 58
    "Del Oznacz do usunięcia",  // 59
    "Del Usuń z listy do usunięcia",  // 60
    "Usuń",  // 61
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 62
    "Błąd usuwania",  // 63
    "Lista do usunięcia",  // 64
    "Lista do usunięcia – od największych",  // 65
    "Lista do usunięcia: %s · %s",  // 66
    "Usuń trwale",  // 67
    "Usunięto",  // 68
    "Trwale usunięto %s — zwolniono miejsce.",  // 69
    "Usuwanie się nie powiodło",  // 70
    "Odznacz",  // 71
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 72
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 73
    "Opracowane przez",  // 74
    "Zastrzeżenie",  // 75
    "Odrzuć powiadomienie",  // 76
    "Dokumenty",  // 77
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 78
    "&Zakończ",  // 79
    "Cały system (/)",  // 80
    "Oczekiwane, pominięte",  // 81
    "Plik",  // 82
    "Pliki",  // 83
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 84
    "Skompresowano katalog",  // 85
    "Katalogi",  // 86
    "Zwolni: %s",  // 87
    "Ukryj",  // 88
    "Katalog domowy",  // 89
    "Obrazy",  // 90
    "Pokaż w katalogu",  // 91
    "Do największego podkatalogu",  // 92
    "Do największego podkatalogu (Alt+↓)",  // 93
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 94
    "Elementów znajdujących się w koszu nie można przenieść do kosza",  // 95
    "Kelvora",  // 96
    "Język",  // 97
    "Jasny",  // 98
    "Dziennik",  // 99
    "Dziennik (%s)",  // 100
    "Mapa",  // 101
    "Oznacz do usunięcia",  // 102
    "Oznaczone",  // 103
    "Zaznaczanie, usuwanie, kompresja i menedżer plików są wyłączone.",  // 104
    "Zmieniono",  // 105
    "Punkty montowania",  // 106
    "Przenieść do kosza elementy: %s · %s?",  // 107
    "Przenieś do kosza",  // 108
    "Przeniesiono do kosza %s.",  // 109
    "Nazwa",  // 110
    "Nazwa nie jest poprawnym UTF-8",  // 111
    "Następny",  // 112
    "Brak dostępu",  // 113
    "Brak dostępu – rozmiar nieznany",  // 114
    "Żaden menedżer plików nie odpowiedział i nie zainstalowano programu do otwierania katalogów. Zainstaluj menedżer plików lub otwórz tę lokalizację samodzielnie.",  // 115
    "Nie znaleziono menedżera plików",  // 116
    "Brak wyników",  // 117
    "Brak wyników wśród pierwszych %s elementów",  // 118
    "Brak problemów.",  // 119
    "Brak rzeczywistych problemów.",  // 120
    "Dla tego położenia nie jest dostępny żaden kosz",  // 121
    "Niedostępne dla skanowania otwartego z pliku: jego pliki mogą nie znajdować się na tym komputerze.",  // 122
    "Nie usunięto całkowicie: wewnątrz zamontowano inny system plików, który pozostawiono bez zmian",  // 123
    "Nie skanowano",  // 124
    "Nic tu nie ma do wyświetlenia.",  // 125
    "Otwórz",  // 126
    "Otwiera w oknie skanowanie zapisane w FILE (zwykłe, gzip lub zstd).",  // 127
    "Otwórz bieżący katalog w menedżerze plików",  // 128
    "Otwórz w menedżerze plików",  // 129
    "Otwórz skanowanie",  // 130
    "Otwarto z „%s”",  // 131
    "Otwarto z „%s”, zapisane przez %s",  // 132
    "Otwarte skanowanie",  // 133
    "Otwieranie „%s” …",  // 134
    "Inne",  // 135
    "Prywatne dane innych programów",  // 136
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 137
    "Kompresowanie się nie powiodło",  // 138
    "Odmowa dostępu",  // 139
    "Chronione",  // 140
    "Chronione położenie systemowe",  // 141
    "Szybki wybór",  // 142
    "Błąd odczytu (brak dostępu)",  // 143
    "Błąd odczytu (pominięte montowanie)",  // 144
    "Położenie tylko do odczytu",  // 145
    "Montowanie zdalne lub FUSE – nie skanowano",  // 146
    "Usuń z listy do usunięcia",  // 147
    "Otwórz ponownie ostatnio skanowany katalog",  // 148
    "Skanuj ponownie",  // 149
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 150
    "Zapisz skanowanie",  // 151
    "Skanowanie",  // 152
    "Skanuje FOLDER (domyślnie: bieżący katalog) i zapisuje go do FILE w formacie eksportu JSON programów ncdu i gdu („-” dla standardowego wyjścia), bez okna.",  // 153
    "Skanuje FOLDER w oknie.",  // 154
    "Ukończono skanowanie: %s plik|Ukończono skanowanie: %s pliki|Ukończono skanowanie: %s plików",  // 155
    "Rozpoczęto skanowanie",  // 156
    "Skanowanie… na %s z %s rdzenia procesora|Skanowanie… na %s z %s rdzeni procesora|Skanowanie… na %s z %s rdzeni procesora",  // 157
    "Wyszukiwanie",  // 158
    "Ustawienia",  // 159
    "Udział",  // 160
    "Pokaż",  // 161
    "Pokaż wszystko",  // 162
    "Pokaż dziennik",  // 163
    "Wyświetla wersję.",  // 164
    "Wyświetla tę pomoc.",  // 165
    "Rozmiar",  // 166
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 167
    "Małe pliki",  // 168
    "Pozostań w jednym systemie plików",  // 169
    "System",  // 170
    "Obszar systemowy lub obraz dysku – nie skanowano",  // 171
    "Obszary systemowe (należące do roota)",  // 172
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 173
    "Nie udało się utworzyć archiwum.",  // 174
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 175
    "Skompresowane dane w pliku są uszkodzone.",  // 176
    "Lista do usunięcia jest pusta.",  // 177
    "Nie można odczytać pliku: %s",  // 178
    "Plik kończy się przed końcem zawartego w nim skanowania.",  // 179
    "Plik jest pusty.",  // 180
    "Plik nie jest skanowaniem w formacie eksportu JSON.",  // 181
    "Wersja formatu pliku nie jest obsługiwana.",  // 182
    "Katalog, z którego pochodzi, już nie istnieje",  // 183
    "Nie udało się przenieść elementu",  // 184
    "Nie udało się usunąć elementu",  // 185
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 186
    "Pierwotne miejsce znajduje się w innym systemie plików",  // 187
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 188
    "Sam skanowany katalog",  // 189
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 190
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 191
    "Kosz nie zawiera już tego elementu",  // 192
    "Motyw",  // 193
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 194
    "To nie jest zwykły plik.",  // 195
    "To nie jest Twój katalog kosza",  // 196
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 197
    "Drzewo",  // 198
    "Typ",  // 199
    "Wpisz, aby wyszukać",  // 200
    "W górę o poziom",  // 201
    "W górę o poziom (Alt+↑)",  // 202
    "Wideo",  // 203
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 204
    "Powiększ",  // 205
    "nie można wyeksportować „%s” do „%s”: %s",  // 206
    "nowsze",  // 207
    "starsze",  // 208
    "s",  // 209
    "„%s” nie daje się otworzyć jako skanowanie.",  // 210
    "Nie udało się usunąć „%s”: %s",  // 211
    "Nie udało się przenieść „%s” do kosza: %s",  // 212
    "Nie można zapisać „%s”: %s",  // 213
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 214
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 215
    "📦 Kompresuj katalog (tar.gz)",  // 216
    "🗑 Oznacz do usunięcia",  // 217
};

const char* const VALUES_pt[KEY_COUNT] = {
    "%s ficheiro lido|%s de ficheiros lidos|%s ficheiros lidos",  // 0
    "%s ficheiro analisado|%s de ficheiros analisados|%s ficheiros analisados",  // 1
    "%s ficheiro|%s de ficheiros|%s ficheiros",  // 2
    "%s pasta ignorada (já contada noutro local)|%s de pastas ignoradas (já contadas noutro local)|%s pastas ignoradas (já contadas noutro local)",  // 3
    "%s pasta ignorada (outro sistema de ficheiros)|%s de pastas ignoradas (outros sistemas de ficheiros)|%s pastas ignoradas (outros sistemas de ficheiros)",  // 4
    "%s pasta ignorada (sem acesso)|%s de pastas ignoradas (sem acesso)|%s pastas ignoradas (sem acesso)",  // 5
    "%s pasta ignorada (montagem remota ou FUSE)|%s de pastas ignoradas (montagens remotas ou FUSE)|%s pastas ignoradas (montagens remotas ou FUSE)",  // 6
    "%s pasta ignorada (área do sistema ou imagem de disco)|%s de pastas ignoradas (áreas do sistema ou imagens de disco)|%s pastas ignoradas (áreas do sistema ou imagens de disco)",  // 7
    "Não foi possível eliminar %s item(ns).",  // 8
    "Não foi possível mover %s item(ns) para o lixo.",  // 9
    "%s correspondência|%s de correspondências|%s correspondências",  // 10
    "Mais %s item|Mais %s de itens|Mais %s itens",  // 11
    "%s movido para o lixo.",  // 12
    "%s problema(s) ao analisar ou eliminar",  // 13
    "%s problema(s) · %s esperados, ignorados",  // 14
    "%s recuperáveis",  // 15
    "%s usados · %s livres de %s",  // 16
    "&Ficheiro",  // 17
    "A&juda",  // 18
    "F&erramentas",  // 19
    "&Ver",  // 20
    "(no byte %s)",  // 21
    "--export precisa de um nome de ficheiro e no máximo uma pasta.",  // 22
    "Uma pasta no caminho deste item é uma ligação simbólica",  // 23
    "Um grupo, não um único item",  // 24
    "Um nome do ficheiro está vazio ou contém «/».",  // 25
    "Um número do ficheiro é negativo ou está fora do intervalo.",  // 26
    "Um valor do ficheiro é demasiado longo.",  // 27
    "Acerca do %s",  // 28
    "Idade",  // 29
    "Já contada noutro local – não analisada de novo",  // 30
    "Uma entrada do ficheiro não tem a estrutura que o formato de exportação exige.",  // 31
    "Outro sistema de ficheiros – não analisado",  // 32
    "Outro item tem agora o seu nome original",  // 33
    "Outro utilizador",  // 34
    "Pasta pessoal de outro utilizador",  // 35
    "Aplicações",  // 36
    "Arquivos",  // 37
    "Áudio",  // 38
    "Automático",  // 39
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 40
    "Cancelar",  // 41
    "Cancelar análise",  // 42
    "Não é possível abrir a análise",  // 43
    "Não é possível guardar a análise",  // 44
    "Escolher",  // 45
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 46
    "Escolher pasta",  // 47
    "Limpar",  // 48
    "Fechar",  // 49
    "Código/Dados",  // 50
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 51
    "A comprimir «%s»…",  // 52
    "Copiar",  // 53
    "Copiar caminho",  // 54
    "Não foi possível escrever o registo do lixo",  // 55
    "Contar ligações físicas só uma vez",  // 56
    "Criado",  // 57
    "Escuro",  // 58
    "Del Marcar para eliminar",  // 59
    "Del Remover da lista de eliminação",  // 60
    "Eliminar",  // 61
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 62
    "Erro ao eliminar",  // 63
    "Lista de eliminação",  // 64
    "Lista de eliminação – maiores primeiro",  // 65
    "Lista de eliminação: %s · %s",  // 66
    "Eliminar permanentemente",  // 67
    "Eliminado",  // 68
    "%s eliminados permanentemente — espaço libertado.",  // 69
    "Falha ao eliminar",  // 70
    "Desmarcar seleção",  // 71
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 72
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 73
    "Desenvolvido por",  // 74
    "Aviso legal",  // 75
    "Dispensar aviso",  // 76
    "Documentos",  // 77
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 78
    "&Sair",  // 79
    "Sistema inteiro (/)",  // 80
    "Esperados, ignorados",  // 81
    "Ficheiro",  // 82
    "Ficheiros",  // 83
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 84
    "Pasta comprimida",  // 85
    "Pastas",  // 86
    "Liberta: %s",  // 87
    "Ocultar",  // 88
    "Pasta pessoal",  // 89
    "Imagens",  // 90
    "Mostrar na pasta",  // 91
    "Para a maior subpasta",  // 92
    "Para a maior subpasta (Alt+↓)",  // 93
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 94
    "Os itens que estão num lixo não podem ser movidos para o lixo",  // 95
    "Kelvora",  // 96
    "Idioma",  // 97
    "Claro",  // 98
    "Registo",  // 99
    "Registo (%s)",  // 100
    "Mapa",  // 101
    "Marcar para eliminar",  // 102
    "Marcado",  // 103
    "Marcar, eliminar, comprimir e o gestor de ficheiros estão desativados.",  // 104
    "Modificado",  // 105
    "Pontos de montagem",  // 106
    "Mover %s item(ns) · %s para o lixo?",  // 107
    "Mover para o lixo",  // 108
    "%s movidos para o lixo.",  // 109
    "Nome",  // 110
    "O nome não é UTF-8 válido",  // 111
    "Seguinte",  // 112
    "Sem acesso",  // 113
    "Sem acesso – tamanho desconhecido",  // 114
    "Nenhum gestor de ficheiros respondeu e não está instalado nenhum programa para abrir pastas. Instale um gestor de ficheiros ou abra esta localização manualmente.",  // 115
    "Nenhum gestor de ficheiros encontrado",  // 116
    "Sem correspondências",  // 117
    "Sem resultados nos primeiros %s itens",  // 118
    "Sem problemas.",  // 119
    "Sem problemas reais.",  // 120
    "Não há nenhum lixo disponível para esta localização",  // 121
    "Indisponível para uma análise aberta a partir de um ficheiro: os seus ficheiros podem não estar neste computador.",  // 122
    "Não foi removido por completo: está montado lá dentro outro sistema de ficheiros, que ficou como estava",  // 123
    "Não analisado",  // 124
    "Nada para mostrar aqui.",  // 125
    "Abrir",  // 126
    "Abre na janela uma análise guardada em FILE (simples, gzip ou zstd).",  // 127
    "Abrir a pasta atual no gestor de ficheiros",  // 128
    "Abrir no gestor de ficheiros",  // 129
    "Abrir análise",  // 130
    "Aberto a partir de «%s»",  // 131
    "Aberto a partir de «%s», escrito por %s",  // 132
    "Análise aberta",  // 133
    "A abrir «%s» …",  // 134
    "Outros",  // 135
    "Dados privados de outras aplicações",  // 136
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 137
    "Falha ao comprimir",  // 138
    "Permissão negada",  // 139
    "Protegido",  // 140
    "Localização protegida do sistema",  // 141
    "Escolha rápida",  // 142
    "Erro de leitura (sem acesso)",  // 143
    "Erro de leitura (montagem ignorada)",  // 144
    "Localização só de leitura",  // 145
    "Montagem remota ou FUSE – não analisada",  // 146
    "Remover da lista de eliminação",  // 147
    "Reabrir a última pasta analisada",  // 148
    "Voltar a analisar",  // 149
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 150
    "Guardar análise",  // 151
    "Análise",  // 152
    "Analisa FOLDER (predefinição: a pasta atual) e escreve-a em FILE no formato de exportação JSON do ncdu e do gdu («-» para a saída padrão), sem janela.",  // 153
    "Analisa FOLDER na janela.",  // 154
    "Análise concluída: %s ficheiro|Análise concluída: %s de ficheiros|Análise concluída: %s ficheiros",  // 155
    "Análise iniciada",  // 156
    "A analisar… em %s de %s núcleo de CPU|A analisar… em %s de %s de núcleos de CPU|A analisar… em %s de %s núcleos de CPU",  // 157
    "Procurar",  // 158
    "Definições",  // 159
    "Quota",  // 160
    "Mostrar",  // 161
    "Mostrar tudo",  // 162
    "Mostrar registo",  // 163
    "Mostra a versão.",  // 164
    "Mostra esta ajuda.",  // 165
    "Tamanho",  // 166
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 167
    "Ficheiros pequenos",  // 168
    "Ficar num só sistema de ficheiros",  // 169
    "Sistema",  // 170
    "Área do sistema ou imagem de disco – não analisada",  // 171
    "Áreas do sistema (pertencentes a root)",  // 172
    "As pastas do sistema não são visíveis nesta sandbox.",  // 173
    "Não foi possível criar o arquivo.",  // 174
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 175
    "Os dados comprimidos do ficheiro estão danificados.",  // 176
    "A lista de eliminação está vazia.",  // 177
    "Não foi possível ler o ficheiro: %s",  // 178
    "O ficheiro termina antes da análise que contém.",  // 179
    "O ficheiro está vazio.",  // 180
    "O ficheiro não é uma análise no formato de exportação JSON.",  // 181
    "A versão do formato do ficheiro não é suportada.",  // 182
    "A pasta de onde veio já não existe",  // 183
    "Não foi possível mover o item",  // 184
    "Não foi possível remover o item",  // 185
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 186
    "O local original está noutro sistema de ficheiros",  // 187
    "A análise ainda não conhece o novo arquivo",  // 188
    "A própria pasta analisada",  // 189
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 190
    "O lixo já contém demasiados ficheiros com esse nome",  // 191
    "O lixo já não contém este item",  // 192
    "Tema",  // 193
    "Isto pode demorar algum tempo em pastas grandes.",  // 194
    "Não é um ficheiro normal.",  // 195
    "Esta não é uma pasta de lixo sua",  // 196
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 197
    "Árvore",  // 198
    "Tipo",  // 199
    "Escreva para procurar",  // 200
    "Subir um nível",  // 201
    "Subir um nível (Alt+↑)",  // 202
    "Vídeo",  // 203
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 204
    "Ampliar",  // 205
    "não é possível exportar «%s» para «%s»: %s",  // 206
    "mais recente",  // 207
    "mais antigo",  // 208
    "s",  // 209
    "«%s» não pode ser aberto como análise.",  // 210
    "Não foi possível eliminar «%s»: %s",  // 211
    "Não foi possível mover «%s» para o lixo: %s",  // 212
    "Não foi possível escrever «%s»: %s",  // 213
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 214
    "«%s» está protegido e não pode ser movido para o lixo.",  // 215
    "📦 Comprimir pasta (tar.gz)",  // 216
    "🗑 Marcar para eliminar",  // 217
};

const char* const VALUES_ro[KEY_COUNT] = {
    "%s fișier citit|%s fișiere citite|%s de fișiere citite",  // 0
    "%s fișier scanat|%s fișiere scanate|%s de fișiere scanate",  // 1
    "%s fișier|%s fișiere|%s de fișiere",  // 2
    "%s dosar omis (numărat deja în altă parte)|%s dosare omise (numărate deja în altă parte)|%s de dosare omise (numărate deja în altă parte)",  // 3
    "%s dosar omis (alt sistem de fișiere)|%s dosare omise (alte sisteme de fișiere)|%s de dosare omise (alte sisteme de fișiere)",  // 4
    "%s dosar omis (fără acces)|%s dosare omise (fără acces)|%s de dosare omise (fără acces)",  // 5
    "%s dosar omis (montare la distanță sau FUSE)|%s dosare omise (montări la distanță sau FUSE)|%s de dosare omise (montări la distanță sau FUSE)",  // 6
    "%s dosar omis (zonă de sistem sau imagine de disc)|%s dosare omise (zone de sistem sau imagini de disc)|%s de dosare omise (zone de sistem sau imagini de disc)",  // 7
    "%s element(e) nu au putut fi șterse.",  // 8
    "%s element(e) nu au putut fi mutate la coșul de gunoi.",  // 9
    "%s potrivire|%s potriviri|%s de potriviri",  // 10
    "Încă %s element|Încă %s elemente|Încă %s de elemente",  // 11
    "%s mutat la coșul de gunoi.",  // 12
    "%s problemă(e) la scanare sau ștergere",  // 13
    "%s problemă(e) · %s așteptate, omise",  // 14
    "%s recuperabili",  // 15
    "%s folosiți · %s liberi din %s",  // 16
    "&Fișier",  // 17
    "A&jutor",  // 18
    "&Unelte",  // 19
    "&Vizualizare",  // 20
    "(la octetul %s)",  // 21
    "--export necesită un nume de fișier și cel mult un dosar.",  // 22
    "Un dosar de pe calea spre acest element este o legătură simbolică",  // 23
    "Un grup, nu un singur element",  // 24
    "Un nume din fișier este gol sau conține „/”.",  // 25
    "Un număr din fișier este negativ sau în afara intervalului.",  // 26
    "O valoare din fișier este prea lungă.",  // 27
    "Despre %s",  // 28
    "Vechime",  // 29
    "Numărat deja în altă parte – nescanat din nou",  // 30
    "O intrare din fișier nu este structurată cum cere formatul de export.",  // 31
    "Alt sistem de fișiere – nescanat",  // 32
    "Alt element are acum numele său original",  // 33
    "Alt utilizator",  // 34
    "Dosarul personal al altui utilizator",  // 35
    "Aplicații",  // 36
    "Arhive",  // 37
    "Sunet",  // 38
    "Automat",  // 39
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 40
    "Anulează",  // 41
    "Anulează scanarea",  // 42
    "Scanarea nu poate fi deschisă",  // 43
    "Scanarea nu poate fi salvată",  // 44
    "Alege",  // 45
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 46
    "Alege dosarul",  // 47
    "Golește",  // 48
    "Închide",  // 49
    "Cod/date",  // 50
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 51
    "Se comprimă „%s”…",  // 52
    "Copiază",  // 53
    "Copiază calea",  // 54
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 55
    "Numără legăturile fizice o singură dată",  // 56
    "Creat",  // 57
    "Întunecată",  // 58
    "Del Marchează pentru ștergere",  // 59
    "Del Elimină din lista de ștergere",  // 60
    "Șterge",  // 61
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 62
    "Eroare la ștergere",  // 63
    "Lista de ștergere",  // 64
    "Lista de ștergere – cele mai mari întâi",  // 65
    "Lista de ștergere: %s · %s",  // 66
    "Șterge definitiv",  // 67
    "Șters",  // 68
    "%s șterși definitiv — spațiu eliberat.",  // 69
    "Ștergerea a eșuat",  // 70
    "Deselectează",  // 71
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 72
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 73
    "Dezvoltat de",  // 74
    "Declinarea răspunderii",  // 75
    "Închide notificarea",  // 76
    "Documente",  // 77
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 78
    "&Ieșire",  // 79
    "Întregul sistem (/)",  // 80
    "Așteptate, omise",  // 81
    "Fișier",  // 82
    "Fișiere",  // 83
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 84
    "Dosar comprimat",  // 85
    "Dosare",  // 86
    "Eliberează: %s",  // 87
    "Ascunde",  // 88
    "Dosar personal",  // 89
    "Imagini",  // 90
    "Arată în dosar",  // 91
    "În cel mai mare subdosar",  // 92
    "În cel mai mare subdosar (Alt+↓)",  // 93
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 94
    "Elementele dintr-un coș de gunoi nu pot fi mutate într-un coș de gunoi",  // 95
    "Kelvora",  // 96
    "Limbă",  // 97
    "Luminoasă",  // 98
    "Jurnal",  // 99
    "Jurnal (%s)",  // 100
    "Hartă",  // 101
    "Marchează pentru ștergere",  // 102
    "Marcat",  // 103
    "Marcarea, ștergerea, comprimarea și managerul de fișiere sunt oprite.",  // 104
    "Modificat",  // 105
    "Puncte de montare",  // 106
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 107
    "Mută la coșul de gunoi",  // 108
    "%s mutați la coșul de gunoi.",  // 109
    "Nume",  // 110
    "Numele nu este UTF-8 valid",  // 111
    "Următorul",  // 112
    "Fără acces",  // 113
    "Fără acces – dimensiune necunoscută",  // 114
    "Niciun manager de fișiere nu a răspuns și nu este instalat niciun program pentru deschiderea dosarelor. Instalați un manager de fișiere sau deschideți singur această locație.",  // 115
    "Nu s-a găsit niciun manager de fișiere",  // 116
    "Nicio potrivire",  // 117
    "Nicio potrivire în primele %s elemente",  // 118
    "Nicio problemă.",  // 119
    "Nicio problemă reală.",  // 120
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 121
    "Indisponibil pentru o scanare deschisă dintr-un fișier: fișierele ei s-ar putea să nu fie pe acest calculator.",  // 122
    "Nu a fost eliminat complet: înăuntru este montat alt sistem de fișiere, care a fost lăsat neschimbat",  // 123
    "Nescanat",  // 124
    "Nimic de afișat aici.",  // 125
    "Deschide",  // 126
    "Deschide în fereastră o scanare salvată în FILE (simplă, gzip sau zstd).",  // 127
    "Deschide dosarul curent în managerul de fișiere",  // 128
    "Deschide în managerul de fișiere",  // 129
    "Deschide scanare",  // 130
    "Deschis din „%s”",  // 131
    "Deschis din „%s”, scris de %s",  // 132
    "Scanare deschisă",  // 133
    "Se deschide „%s” …",  // 134
    "Altele",  // 135
    "Date private ale altor aplicații",  // 136
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 137
    "Comprimarea a eșuat",  // 138
    "Permisiune refuzată",  // 139
    "Protejat",  // 140
    "Locație de sistem protejată",  // 141
    "Alegere rapidă",  // 142
    "Eroare de citire (fără acces)",  // 143
    "Eroare de citire (montare omisă)",  // 144
    "Locație doar în citire",  // 145
    "Montare la distanță sau FUSE – nescanată",  // 146
    "Elimină din lista de ștergere",  // 147
    "Redeschide ultimul dosar scanat",  // 148
    "Rescanează",  // 149
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 150
    "Salvează scanarea",  // 151
    "Scanare",  // 152
    "Scanează FOLDER (implicit: dosarul curent) și îl scrie în FILE în formatul de export JSON al ncdu și gdu („-” pentru ieșirea standard), fără fereastră.",  // 153
    "Scanează FOLDER în fereastră.",  // 154
    "Scanare finalizată: %s fișier|Scanare finalizată: %s fișiere|Scanare finalizată: %s de fișiere",  // 155
    "Scanare pornită",  // 156
    "Se scanează… pe %s din %s nucleu de procesor|Se scanează… pe %s din %s nuclee de procesor|Se scanează… pe %s din %s de nuclee de procesor",  // 157
    "Caută",  // 158
    "Configurări",  // 159
    "Pondere",  // 160
    "Arată",  // 161
    "Arată tot",  // 162
    "Arată jurnalul",  // 163
    "Afișează versiunea.",  // 164
    "Afișează acest ajutor.",  // 165
    "Dimensiune",  // 166
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 167
    "Fișiere mici",  // 168
    "Rămâi pe un singur sistem de fișiere",  // 169
    "Sistem",  // 170
    "Zonă de sistem sau imagine de disc – nescanată",  // 171
    "Zone de sistem (deținute de root)",  // 172
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 173
    "Arhiva nu a putut fi creată.",  // 174
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 175
    "Datele comprimate din fișier sunt deteriorate.",  // 176
    "Lista de ștergere este goală.",  // 177
    "Fișierul nu a putut fi citit: %s",  // 178
    "Fișierul se termină înaintea scanării din el.",  // 179
    "Fișierul este gol.",  // 180
    "Fișierul nu este o scanare în formatul de export JSON.",  // 181
    "Versiunea formatului fișierului nu este acceptată.",  // 182
    "Dosarul din care provine nu mai există",  // 183
    "Elementul nu a putut fi mutat",  // 184
    "Elementul nu a putut fi eliminat",  // 185
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 186
    "Locul original se află pe alt sistem de fișiere",  // 187
    "Scanarea nu știe încă de noua arhivă",  // 188
    "Dosarul scanat însuși",  // 189
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 190
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 191
    "Coșul de gunoi nu mai conține acest element",  // 192
    "Temă",  // 193
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 194
    "Acesta nu este un fișier obișnuit.",  // 195
    "Acesta nu este un dosar de coș de gunoi al dumneavoastră",  // 196
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 197
    "Arbore",  // 198
    "Tip",  // 199
    "Tastați pentru a căuta",  // 200
    "Un nivel mai sus",  // 201
    "Un nivel mai sus (Alt+↑)",  // 202
    "Video",  // 203
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 204
    "Mărește",  // 205
    "„%s” nu poate fi exportat în „%s”: %s",  // 206
    "mai nou",  // 207
    "mai vechi",  // 208
    "s",  // 209
    "„%s” nu poate fi deschis ca scanare.",  // 210
    "„%s” nu a putut fi șters: %s",  // 211
    "„%s” nu a putut fi mutat la coșul de gunoi: %s",  // 212
    "„%s” nu a putut fi scris: %s",  // 213
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 214
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 215
    "📦 Comprimă dosarul (tar.gz)",  // 216
    "🗑 Marchează pentru ștergere",  // 217
};

const char* const VALUES_ru[KEY_COUNT] = {
    "Прочитан %s файл|Прочитано %s файла|Прочитано %s файлов",  // 0
    "Просканирован %s файл|Просканировано %s файла|Просканировано %s файлов",  // 1
    "%s файл|%s файла|%s файлов",  // 2
    "Пропущена %s папка (уже учтена в другом месте)|Пропущены %s папки (уже учтены в другом месте)|Пропущено %s папок (уже учтены в другом месте)",  // 3
    "Пропущена %s папка (другая файловая система)|Пропущены %s папки (другие файловые системы)|Пропущено %s папок (другие файловые системы)",  // 4
    "Пропущена %s папка (нет доступа)|Пропущены %s папки (нет доступа)|Пропущено %s папок (нет доступа)",  // 5
    "Пропущена %s папка (удалённое или FUSE-монтирование)|Пропущены %s папки (удалённые или FUSE-монтирования)|Пропущено %s папок (удалённые или FUSE-монтирования)",  // 6
    "Пропущена %s папка (системная область или образ диска)|Пропущены %s папки (системные области или образы дисков)|Пропущено %s папок (системные области или образы дисков)",  // 7
    "Не удалось удалить объектов: %s.",  // 8
    "Не удалось переместить в корзину объектов: %s.",  // 9
    "%s совпадение|%s совпадения|%s совпадений",  // 10
    "Ещё %s объект|Ещё %s объекта|Ещё %s объектов",  // 11
    "%s перемещено в корзину.",  // 12
    "Проблем при сканировании или удалении: %s",  // 13
    "Проблем: %s · ожидаемых, пропущено: %s",  // 14
    "Можно освободить: %s",  // 15
    "Занято: %s · свободно %s из %s",  // 16
    "&Файл",  // 17
    "&Справка",  // 18
    "&Инструменты",  // 19
    "&Вид",  // 20
    "(байт %s)",  // 21
    "Для --export нужно имя файла и не больше одной папки.",  // 22
    "Одна из папок на пути к этому объекту — символическая ссылка",  // 23
    "Группа, а не отдельный элемент",  // 24
    "Имя в файле пустое или содержит «/».",  // 25
    "Число в файле отрицательное или вне допустимого диапазона.",  // 26
    "Значение в файле слишком длинное.",  // 27
    "О программе %s",  // 28
    "Возраст",  // 29
    "Уже учтено в другом месте – повторно не сканировалось",  // 30
    "Запись в файле устроена не так, как требует формат экспорта.",  // 31
    "Другая файловая система – не сканировалась",  // 32
    "Исходное имя теперь занято другим объектом",  // 33
    "Другой пользователь",  // 34
    "Домашняя папка другого пользователя",  // 35
    "Приложения",  // 36
    "Архивы",  // 37
    "Аудио",  // 38
    "Автоматически",  // 39
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 40
    "Отмена",  // 41
    "Прервать",  // 42
    "Не удаётся открыть сканирование",  // 43
    "Не удаётся сохранить сканирование",  // 44
    "Выбрать",  // 45
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 46
    "Выбрать папку",  // 47
    "Очистить",  // 48
    "Закрыть",  // 49
    "Код/данные",  // 50
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 51
    "Сжатие «%s»…",  // 52
    "Копировать",  // 53
    "Копировать путь",  // 54
    "Не удалось записать сведения для корзины",  // 55
    "Учитывать жёсткие ссылки только один раз",  // 56
    "Создан",  // 57
    "Тёмная",  // 58
    "Del Отметить для удаления",  // 59
    "Del Убрать из списка удаления",  // 60
    "Удалить",  // 61
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 62
    "Ошибка удаления",  // 63
    "Список удаления",  // 64
    "Список удаления – сначала крупные",  // 65
    "Список удаления: %s · %s",  // 66
    "Удалить безвозвратно",  // 67
    "Удалено",  // 68
    "%s удалено безвозвратно — место освобождено.",  // 69
    "Не удалось удалить",  // 70
    "Снять выделение",  // 71
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 72
    "Найденный мусор – обычно можно безопасно удалить",  // 73
    "Разработчик",  // 74
    "Отказ от ответственности",  // 75
    "Скрыть уведомление",  // 76
    "Документы",  // 77
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 78
    "&Выход",  // 79
    "Вся система (/)",  // 80
    "Ожидаемые, пропущенные",  // 81
    "Файл",  // 82
    "Файлы",  // 83
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 84
    "Папка сжата",  // 85
    "Папки",  // 86
    "Освободит: %s",  // 87
    "Скрыть",  // 88
    "Домашняя папка",  // 89
    "Изображения",  // 90
    "Показать в папке",  // 91
    "В самую большую подпапку",  // 92
    "В самую большую подпапку (Alt+↓)",  // 93
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 94
    "Объекты, находящиеся в корзине, нельзя переместить в корзину",  // 95
    "Kelvora",  // 96
    "Язык",  // 97
    "Светлая",  // 98
    "Журнал",  // 99
    "Журнал (%s)",  // 100
    "Карта",  // 101
    "Отметить для удаления",  // 102
    "Отмечено",  // 103
    "Пометка, удаление, сжатие и файловый менеджер отключены.",  // 104
    "Изменён",  // 105
    "Точки монтирования",  // 106
    "Переместить в корзину объектов: %s · %s?",  // 107
    "Переместить в корзину",  // 108
    "%s перемещено в корзину.",  // 109
    "Имя",  // 110
    "Имя не в корректной кодировке UTF-8",  // 111
    "Следующее",  // 112
    "Нет доступа",  // 113
    "Нет доступа – размер неизвестен",  // 114
    "Ни один файловый менеджер не ответил, и не установлена программа для открытия папок. Установите файловый менеджер или откройте это расположение самостоятельно.",  // 115
    "Файловый менеджер не найден",  // 116
    "Нет совпадений",  // 117
    "Нет совпадений среди первых %s элементов",  // 118
    "Проблем нет.",  // 119
    "Настоящих проблем нет.",  // 120
    "Для этого расположения корзина недоступна",  // 121
    "Недоступно для сканирования, открытого из файла: его файлов может не быть на этом компьютере.",  // 122
    "Удалено не полностью: внутри смонтирована другая файловая система, она оставлена как есть",  // 123
    "Не сканировалось",  // 124
    "Здесь нечего показать.",  // 125
    "Открыть",  // 126
    "Открывает в окне сканирование, сохранённое в FILE (без сжатия, gzip или zstd).",  // 127
    "Открыть текущую папку в файловом менеджере",  // 128
    "Открыть в файловом менеджере",  // 129
    "Открыть сканирование",  // 130
    "Открыто из «%s»",  // 131
    "Открыто из «%s», записано программой %s",  // 132
    "Открытое сканирование",  // 133
    "Открытие «%s» …",  // 134
    "Другое",  // 135
    "Личные данные других приложений",  // 136
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 137
    "Не удалось сжать",  // 138
    "Доступ запрещён",  // 139
    "Защищено",  // 140
    "Защищённое системное расположение",  // 141
    "Быстрый выбор",  // 142
    "Ошибка чтения (нет доступа)",  // 143
    "Ошибка чтения (монтирование пропущено)",  // 144
    "Расположение только для чтения",  // 145
    "Удалённое или FUSE-монтирование – не сканировалось",  // 146
    "Убрать из списка удаления",  // 147
    "Снова открыть последнюю просканированную папку",  // 148
    "Пересканировать",  // 149
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 150
    "Сохранить сканирование",  // 151
    "Сканирование",  // 152
    "Сканирует FOLDER (по умолчанию — текущую папку) и записывает его в FILE в формате экспорта JSON программ ncdu и gdu («-» — стандартный вывод), без окна.",  // 153
    "Сканирует FOLDER в окне.",  // 154
    "Сканирование завершено: %s файл|Сканирование завершено: %s файла|Сканирование завершено: %s файлов",  // 155
    "Сканирование начато",  // 156
    "Сканирование… на %s из %s ядра ЦП|Сканирование… на %s из %s ядер ЦП|Сканирование… на %s из %s ядер ЦП",  // 157
    "Поиск",  // 158
    "Параметры",  // 159
    "Доля",  // 160
    "Показать",  // 161
    "Показать все",  // 162
    "Показать журнал",  // 163
    "Показывает версию.",  // 164
    "Показывает эту справку.",  // 165
    "Размер",  // 166
    "Размеры показывают место, фактически занятое на диске.",  // 167
    "Мелкие файлы",  // 168
    "Не выходить за пределы файловой системы",  // 169
    "Система",  // 170
    "Системная область или образ диска – не сканировалось",  // 171
    "Системные области (принадлежат root)",  // 172
    "Системные папки не видны в этой песочнице.",  // 173
    "Не удалось создать архив.",  // 174
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 175
    "Сжатые данные в файле повреждены.",  // 176
    "Список удаления пуст.",  // 177
    "Не удалось прочитать файл: %s",  // 178
    "Файл обрывается раньше, чем записанное в нём сканирование.",  // 179
    "Файл пуст.",  // 180
    "Файл не является сканированием в формате экспорта JSON.",  // 181
    "Версия формата файла не поддерживается.",  // 182
    "Папка, из которой он был взят, больше не существует",  // 183
    "Не удалось переместить объект",  // 184
    "Не удалось удалить объект",  // 185
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 186
    "Исходное место находится в другой файловой системе",  // 187
    "Сканирование ещё не знает о новом архиве",  // 188
    "Сама сканируемая папка",  // 189
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 190
    "В корзине уже слишком много файлов с таким именем",  // 191
    "В корзине больше нет этого объекта",  // 192
    "Тема",  // 193
    "Для больших папок это может занять некоторое время.",  // 194
    "Это не обычный файл.",  // 195
    "Это не ваша папка корзины",  // 196
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 197
    "Дерево",  // 198
    "Тип",  // 199
    "Введите для поиска",  // 200
    "На уровень вверх",  // 201
    "На уровень вверх (Alt+↑)",  // 202
    "Видео",  // 203
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 204
    "Приблизить",  // 205
    "не удаётся экспортировать «%s» в «%s»: %s",  // 206
    "новее",  // 207
    "старше",  // 208
    "с",  // 209
    "«%s» не удаётся открыть как сканирование.",  // 210
    "Не удалось удалить «%s»: %s",  // 211
    "Не удалось переместить «%s» в корзину: %s",  // 212
    "Не удалось записать «%s»: %s",  // 213
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 214
    "«%s» защищён и не может быть перемещён в корзину.",  // 215
    "📦 Сжать папку (tar.gz)",  // 216
    "🗑 Отметить для удаления",  // 217
};

const char* const VALUES_sv[KEY_COUNT] = {
    "%s fil läst|%s filer lästa",  // 0
    "%s fil genomsökt|%s filer genomsökta",  // 1
    "%s fil|%s filer",  // 2
    "%s mapp hoppades över (redan räknad på annat ställe)|%s mappar hoppades över (redan räknade på annat ställe)",  // 3
    "%s mapp hoppades över (ett annat filsystem)|%s mappar hoppades över (andra filsystem)",  // 4
    "%s mapp hoppades över (ingen åtkomst)|%s mappar hoppades över (ingen åtkomst)",  // 5
    "%s mapp hoppades över (nätverks- eller FUSE-montering)|%s mappar hoppades över (nätverks- eller FUSE-monteringar)",  // 6
    "%s mapp hoppades över (systemområde eller diskavbild)|%s mappar hoppades över (systemområden eller diskavbilder)",  // 7
    "%s objekt kunde inte tas bort.",  // 8
    "%s objekt kunde inte flyttas till papperskorgen.",  // 9
    "%s träff|%s träffar",  // 10
    "%s objekt till|%s objekt till",  // 11
    "%s flyttat till papperskorgen.",  // 12
    "%s problem vid genomsökning eller borttagning",  // 13
    "%s problem · %s förväntade, överhoppade",  // 14
    "%s kan frigöras",  // 15
    "%s använt · %s ledigt av %s",  // 16
    "&Arkiv",  // 17
    "&Hjälp",  // 18
    "&Verktyg",  // 19
    "V&isa",  // 20
    "(vid byte %s)",  // 21
    "--export behöver ett filnamn och högst en mapp.",  // 22
    "En mapp på vägen till det här objektet är en symbolisk länk",  // 23
    "En grupp, inte ett enskilt objekt",  // 24
    "Ett namn i filen är tomt eller innehåller ”/”.",  // 25
    "Ett tal i filen är negativt eller utanför intervallet.",  // 26
    "Ett värde i filen är för långt.",  // 27
    "Om %s",  // 28
    "Ålder",  // 29
    "Redan räknad på annat ställe – inte genomsökt igen",  // 30
    "En post i filen är inte uppbyggd som exportformatet kräver.",  // 31
    "Ett annat filsystem – inte genomsökt",  // 32
    "Ett annat objekt har nu dess ursprungliga namn",  // 33
    "Annan användare",  // 34
    "En annan användares hemmapp",  // 35
    "Program",  // 36
    "Arkiv",  // 37
    "Ljud",  // 38
    "Automatiskt",  // 39
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 40
    "Avbryt",  // 41
    "Avbryt genomsökning",  // 42
    "Genomsökningen kan inte öppnas",  // 43
    "Genomsökningen kan inte sparas",  // 44
    "Välj",  // 45
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 46
    "Välj mapp",  // 47
    "Töm",  // 48
    "Stäng",  // 49
    "Kod/data",  // 50
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 51
    "Komprimerar ”%s” …",  // 52
    "Kopiera",  // 53
    "Kopiera sökväg",  // 54
    "Kunde inte skriva papperskorgsinformationen",  // 55
    "Räkna hårda länkar bara en gång",  // 56
    "Skapad",  // 57
    "Mörkt",  // 58
    "Del Markera för borttagning",  // 59
    "Del Ta bort från borttagningslistan",  // 60
    "Ta bort",  // 61
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 62
    "Fel vid borttagning",  // 63
    "Borttagningslista",  // 64
    "Borttagningslista – största först",  // 65
    "Borttagningslista: %s · %s",  // 66
    "Ta bort permanent",  // 67
    "Borttaget",  // 68
    "Tog bort %s permanent — utrymme frigjort.",  // 69
    "Borttagningen misslyckades",  // 70
    "Avmarkera",  // 71
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 72
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 73
    "Utvecklat av",  // 74
    "Ansvarsfriskrivning",  // 75
    "Stäng meddelandet",  // 76
    "Dokument",  // 77
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 78
    "&Avsluta",  // 79
    "Hela systemet (/)",  // 80
    "Förväntade, överhoppade",  // 81
    "Fil",  // 82
    "Filer",  // 83
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 84
    "Mappen komprimerad",  // 85
    "Mappar",  // 86
    "Frigör: %s",  // 87
    "Dölj",  // 88
    "Hemmapp",  // 89
    "Bilder",  // 90
    "I filhanteraren",  // 91
    "In i den största undermappen",  // 92
    "In i den största undermappen (Alt+↓)",  // 93
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 94
    "Objekt i en papperskorg kan inte flyttas till en papperskorg",  // 95
    "Kelvora",  // 96
    "Språk",  // 97
    "Ljust",  // 98
    "Logg",  // 99
    "Logg (%s)",  // 100
    "Karta",  // 101
    "Markera för borttagning",  // 102
    "Markerad",  // 103
    "Markering, borttagning, komprimering och filhanteraren är avstängda.",  // 104
    "Ändrad",  // 105
    "Monteringspunkter",  // 106
    "Flytta %s objekt · %s till papperskorgen?",  // 107
    "Flytta till papperskorgen",  // 108
    "Flyttade %s till papperskorgen.",  // 109
    "Namn",  // 110
    "Namnet är inte giltig UTF-8",  // 111
    "Nästa",  // 112
    "Ingen åtkomst",  // 113
    "Ingen åtkomst – okänd storlek",  // 114
    "Ingen filhanterare svarade och inget program för att öppna mappar är installerat. Installera en filhanterare eller öppna platsen själv.",  // 115
    "Ingen filhanterare hittades",  // 116
    "Inga träffar",  // 117
    "Inga träffar bland de första %s objekten",  // 118
    "Inga problem.",  // 119
    "Inga verkliga problem.",  // 120
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 121
    "Inte tillgängligt för en genomsökning som öppnats från en fil: dess filer finns kanske inte på den här datorn.",  // 122
    "Inte helt borttaget: ett annat filsystem är monterat inuti och lämnades orört",  // 123
    "Inte genomsökt",  // 124
    "Här finns inget att visa.",  // 125
    "Öppna",  // 126
    "Öppnar en genomsökning sparad i FILE (okomprimerad, gzip eller zstd) i fönstret.",  // 127
    "Öppna aktuell mapp i filhanteraren",  // 128
    "Öppna i filhanteraren",  // 129
    "Öppna genomsökning",  // 130
    "Öppnad från ”%s”",  // 131
    "Öppnad från ”%s”, skriven av %s",  // 132
    "Öppnad genomsökning",  // 133
    "Öppnar ”%s” …",  // 134
    "Övrigt",  // 135
    "Andra programs privata data",  // 136
    "Annars tas allt med som är monterat under den valda mappen.",  // 137
    "Komprimeringen misslyckades",  // 138
    "Åtkomst nekad",  // 139
    "Skyddat",  // 140
    "Skyddad systemplats",  // 141
    "Snabbval",  // 142
    "Läsfel (ingen åtkomst)",  // 143
    "Läsfel (överhoppad montering)",  // 144
    "Skrivskyddad plats",  // 145
    "Nätverks- eller FUSE-montering – inte genomsökt",  // 146
    "Ta bort från borttagningslistan",  // 147
    "Öppna den senast genomsökta mappen igen",  // 148
    "Sök igenom igen",  // 149
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 150
    "Spara genomsökning",  // 151
    "Genomsökning",  // 152
    "Genomsöker FOLDER (standard: den aktuella mappen) och skriver den till FILE i ncdu:s och gdu:s JSON-exportformat (”-” för standardutdata), utan fönster.",  // 153
    "Genomsöker FOLDER i fönstret.",  // 154
    "Genomsökning klar: %s fil|Genomsökning klar: %s filer",  // 155
    "Genomsökning startad",  // 156
    "Söker igenom … på %s av %s processorkärna|Söker igenom … på %s av %s processorkärnor",  // 157
    "Sök",  // 158
    "Inställningar",  // 159
    "Andel",  // 160
    "Visa",  // 161
    "Visa alla",  // 162
    "Visa logg",  // 163
    "Visar versionen.",  // 164
    "Visar den här hjälpen.",  // 165
    "Storlek",  // 166
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 167
    "Små filer",  // 168
    "Stanna på ett filsystem",  // 169
    "System",  // 170
    "Systemområde eller diskavbild – inte genomsökt",  // 171
    "Systemområden (ägs av root)",  // 172
    "Systemmappar syns inte i den här sandlådan.",  // 173
    "Arkivet kunde inte skapas.",  // 174
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 175
    "De komprimerade data i filen är skadade.",  // 176
    "Borttagningslistan är tom.",  // 177
    "Filen kunde inte läsas: %s",  // 178
    "Filen tar slut innan genomsökningen i den gör det.",  // 179
    "Filen är tom.",  // 180
    "Filen är ingen genomsökning i JSON-exportformatet.",  // 181
    "Filens formatversion stöds inte.",  // 182
    "Mappen det kom från finns inte längre",  // 183
    "Objektet kunde inte flyttas",  // 184
    "Objektet kunde inte tas bort",  // 185
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 186
    "Den ursprungliga platsen ligger i ett annat filsystem",  // 187
    "Genomsökningen känner ännu inte till det nya arkivet",  // 188
    "Den genomsökta mappen själv",  // 189
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 190
    "Papperskorgen innehåller redan för många filer med det namnet",  // 191
    "Papperskorgen innehåller inte längre det här objektet",  // 192
    "Tema",  // 193
    "Detta kan ta en stund för stora mappar.",  // 194
    "Detta är ingen vanlig fil.",  // 195
    "Det här är inte en papperskorgsmapp som tillhör dig",  // 196
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 197
    "Träd",  // 198
    "Typ",  // 199
    "Skriv för att söka",  // 200
    "Upp en nivå",  // 201
    "Upp en nivå (Alt+↑)",  // 202
    "Video",  // 203
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 204
    "Zooma in",  // 205
    "kan inte exportera ”%s” till ”%s”: %s",  // 206
    "nyare",  // 207
    "äldre",  // 208
    "s",  // 209
    "”%s” kan inte öppnas som en genomsökning.",  // 210
    "”%s” kunde inte tas bort: %s",  // 211
    "”%s” kunde inte flyttas till papperskorgen: %s",  // 212
    "”%s” kunde inte skrivas: %s",  // 213
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 214
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 215
    "📦 Komprimera mapp (tar.gz)",  // 216
    "🗑 Markera för borttagning",  // 217
};

const char* const VALUES_tr[KEY_COUNT] = {
    "%s dosya okundu|%s dosya okundu",  // 0
    "%s dosya tarandı|%s dosya tarandı",  // 1
    "%s dosya|%s dosya",  // 2
    "%s klasör atlandı (başka bir yerde zaten sayıldı)|%s klasör atlandı (başka bir yerde zaten sayıldı)",  // 3
    "%s klasör atlandı (başka dosya sistemi)|%s klasör atlandı (başka dosya sistemleri)",  // 4
    "%s klasör atlandı (erişim yok)|%s klasör atlandı (erişim yok)",  // 5
    "%s klasör atlandı (uzak veya FUSE bağlama)|%s klasör atlandı (uzak veya FUSE bağlamaları)",  // 6
    "%s klasör atlandı (sistem alanı veya disk görüntüsü)|%s klasör atlandı (sistem alanları veya disk görüntüleri)",  // 7
    "%s öge silinemedi.",  // 8
    "%s öge çöpe taşınamadı.",  // 9
    "%s eşleşme|%s eşleşme",  // 10
    "%s öge daha|%s öge daha",  // 11
    "%s çöpe taşındı.",  // 12
    "Tarama veya silme sırasında %s sorun",  // 13
    "%s sorun · %s beklenen, atlandı",  // 14
    "%s geri kazanılabilir",  // 15
    "%s kullanılıyor · %s boş, toplam %s",  // 16
    "&Dosya",  // 17
    "&Yardım",  // 18
    "&Araçlar",  // 19
    "&Görünüm",  // 20
    "(%s. bayt)",  // 21
    "--export bir dosya adı ve en fazla bir klasör ister.",  // 22
    "Bu ögeye giden yoldaki bir klasör sembolik bağlantı",  // 23
    "Tek bir öğe değil, bir grup",  // 24
    "Dosyadaki bir ad boş ya da “/” içeriyor.",  // 25
    "Dosyadaki bir sayı negatif ya da aralık dışında.",  // 26
    "Dosyadaki bir değer çok uzun.",  // 27
    "%s Hakkında",  // 28
    "Yaş",  // 29
    "Başka bir yerde zaten sayıldı – yeniden taranmadı",  // 30
    "Dosyadaki bir girdi, dışa aktarma biçiminin gerektirdiği düzende değil.",  // 31
    "Başka dosya sistemi – taranmadı",  // 32
    "Özgün adını artık başka bir öge taşıyor",  // 33
    "Başka kullanıcı",  // 34
    "Başka bir kullanıcının ev klasörü",  // 35
    "Uygulamalar",  // 36
    "Arşivler",  // 37
    "Ses",  // 38
    "Otomatik",  // 39
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 40
    "İptal",  // 41
    "Taramayı iptal et",  // 42
    "Tarama açılamıyor",  // 43
    "Tarama kaydedilemiyor",  // 44
    "Seç",  // 45
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 46
    "Klasör seç",  // 47
    "Temizle",  // 48
    "Kapat",  // 49
    "Kod/Veri",  // 50
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 51
    "“%s” sıkıştırılıyor…",  // 52
    "Kopyala",  // 53
    "Yolu kopyala",  // 54
    "Çöp kaydı yazılamadı",  // 55
    "Sabit bağlantıları yalnızca bir kez say",  // 56
    "Oluşturulma",  // 57
    "Koyu",  // 58
    "Del Silinmek üzere işaretle",  // 59
    "Del Silme listesinden çıkar",  // 60
    "Sil",  // 61
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 62
    "Silme hatası",  // 63
    "Silme listesi",  // 64
    "Silme listesi – önce en büyükler",  // 65
    "Silme listesi: %s · %s",  // 66
    "Kalıcı olarak sil",  // 67
    "Silindi",  // 68
    "%s kalıcı olarak silindi — alan boşaltıldı.",  // 69
    "Silme başarısız",  // 70
    "Seçimi kaldır",  // 71
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 72
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 73
    "Geliştiren",  // 74
    "Sorumluluk reddi",  // 75
    "Bildirimi kapat",  // 76
    "Belgeler",  // 77
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 78
    "Çı&kış",  // 79
    "Tüm sistem (/)",  // 80
    "Beklenen, atlandı",  // 81
    "Dosya",  // 82
    "Dosyalar",  // 83
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 84
    "Klasör sıkıştırıldı",  // 85
    "Klasörler",  // 86
    "Boşaltır: %s",  // 87
    "Gizle",  // 88
    "Ev klasörü",  // 89
    "Resimler",  // 90
    "Klasörde göster",  // 91
    "En büyük alt klasöre",  // 92
    "En büyük alt klasöre (Alt+↓)",  // 93
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 94
    "Çöpteki ögeler çöpe taşınamaz",  // 95
    "Kelvora",  // 96
    "Dil",  // 97
    "Açık",  // 98
    "Günlük",  // 99
    "Günlük (%s)",  // 100
    "Harita",  // 101
    "Silinmek üzere işaretle",  // 102
    "İşaretli",  // 103
    "İşaretleme, silme, sıkıştırma ve dosya yöneticisi kapalı.",  // 104
    "Değiştirilme",  // 105
    "Bağlama noktaları",  // 106
    "%s öge · %s çöpe taşınsın mı?",  // 107
    "Çöpe taşı",  // 108
    "%s çöpe taşındı.",  // 109
    "Ad",  // 110
    "Ad geçerli UTF-8 değil",  // 111
    "Sonraki",  // 112
    "Erişim yok",  // 113
    "Erişim yok – boyut bilinmiyor",  // 114
    "Hiçbir dosya yöneticisi yanıt vermedi ve klasörleri açacak bir program yüklü değil. Bir dosya yöneticisi yükleyin veya bu konumu kendiniz açın.",  // 115
    "Dosya yöneticisi bulunamadı",  // 116
    "Eşleşme yok",  // 117
    "İlk %s öğede eşleşme yok",  // 118
    "Sorun yok.",  // 119
    "Gerçek bir sorun yok.",  // 120
    "Bu konum için kullanılabilir bir çöp yok",  // 121
    "Dosyadan açılan bir taramada kullanılamaz: dosyaları bu bilgisayarda olmayabilir.",  // 122
    "Tamamen kaldırılmadı: içinde başka bir dosya sistemi bağlı ve olduğu gibi bırakıldı",  // 123
    "Taranmadı",  // 124
    "Burada gösterilecek bir şey yok.",  // 125
    "Aç",  // 126
    "FILE içine kaydedilmiş bir taramayı (düz, gzip ya da zstd) pencerede açar.",  // 127
    "Geçerli klasörü dosya yöneticisinde aç",  // 128
    "Dosya yöneticisinde aç",  // 129
    "Taramayı aç",  // 130
    "“%s” dosyasından açıldı",  // 131
    "“%s” dosyasından açıldı, yazan: %s",  // 132
    "Açılmış tarama",  // 133
    "“%s” açılıyor …",  // 134
    "Diğer",  // 135
    "Diğer uygulamaların özel verileri",  // 136
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 137
    "Sıkıştırma başarısız",  // 138
    "İzin reddedildi",  // 139
    "Korumalı",  // 140
    "Korumalı sistem konumu",  // 141
    "Hızlı seçim",  // 142
    "Okuma hatası (erişim yok)",  // 143
    "Okuma hatası (atlanan bağlama)",  // 144
    "Salt okunur konum",  // 145
    "Uzak veya FUSE bağlama – taranmadı",  // 146
    "Silme listesinden çıkar",  // 147
    "Son taranan klasörü yeniden aç",  // 148
    "Yeniden tara",  // 149
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 150
    "Taramayı kaydet",  // 151
    "Tarama",  // 152
    "FOLDER klasörünü (varsayılan: geçerli klasör) tarar ve ncdu ile gdu'nun JSON dışa aktarma biçiminde FILE dosyasına yazar (standart çıktı için “-”), pencere açmadan.",  // 153
    "FOLDER klasörünü pencerede tarar.",  // 154
    "Tarama tamamlandı: %s dosya|Tarama tamamlandı: %s dosya",  // 155
    "Tarama başladı",  // 156
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor|Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 157
    "Ara",  // 158
    "Ayarlar",  // 159
    "Pay",  // 160
    "Göster",  // 161
    "Tümünü göster",  // 162
    "Günlüğü göster",  // 163
    "Sürümü gösterir.",  // 164
    "Bu yardımı gösterir.",  // 165
    "Boyut",  // 166
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 167
    "Küçük dosyalar",  // 168
    "Tek dosya sisteminde kal",  // 169
    "Sistem",  // 170
    "Sistem alanı veya disk görüntüsü – taranmadı",  // 171
    "Sistem alanları (root’a ait)",  // 172
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 173
    "Arşiv oluşturulamadı.",  // 174
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 175
    "Dosyadaki sıkıştırılmış veri bozuk.",  // 176
    "Silme listesi boş.",  // 177
    "Dosya okunamadı: %s",  // 178
    "Dosya, içindeki tarama bitmeden sona eriyor.",  // 179
    "Dosya boş.",  // 180
    "Dosya, JSON dışa aktarma biçiminde bir tarama değil.",  // 181
    "Dosyanın biçim sürümü desteklenmiyor.",  // 182
    "Geldiği klasör artık yok",  // 183
    "Öge taşınamadı",  // 184
    "Öge kaldırılamadı",  // 185
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 186
    "Özgün konum başka bir dosya sisteminde",  // 187
    "Tarama yeni arşivden henüz haberdar değil",  // 188
    "Taranan klasörün kendisi",  // 189
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 190
    "Çöpte o ada sahip çok fazla dosya var",  // 191
    "Bu öge artık çöpte değil",  // 192
    "Tema",  // 193
    "Büyük klasörlerde bu biraz sürebilir.",  // 194
    "Bu normal bir dosya değil.",  // 195
    "Bu size ait bir çöp klasörü değil",  // 196
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 197
    "Ağaç",  // 198
    "Tür",  // 199
    "Aramak için yazın",  // 200
    "Bir düzey yukarı",  // 201
    "Bir düzey yukarı (Alt+↑)",  // 202
    "Video",  // 203
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 204
    "Yakınlaştır",  // 205
    "“%s”, “%s” dosyasına aktarılamıyor: %s",  // 206
    "daha yeni",  // 207
    "daha eski",  // 208
    "sn",  // 209
    "“%s” tarama olarak açılamıyor.",  // 210
    "“%s” silinemedi: %s",  // 211
    "“%s” çöpe taşınamadı: %s",  // 212
    "“%s” yazılamadı: %s",  // 213
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 214
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 215
    "📦 Klasörü sıkıştır (tar.gz)",  // 216
    "🗑 Silinmek üzere işaretle",  // 217
};

const char* const VALUES_zh[KEY_COUNT] = {
    "已读取 %s 个文件",  // 0
    "已扫描 %s 个文件",  // 1
    "%s 个文件",  // 2
    "已跳过 %s 个文件夹（已在别处计入）",  // 3
    "已跳过 %s 个文件夹（其他文件系统）",  // 4
    "已跳过 %s 个文件夹（无访问权限）",  // 5
    "已跳过 %s 个文件夹（远程或 FUSE 挂载）",  // 6
    "已跳过 %s 个文件夹（系统区域或磁盘映像）",  // 7
    "%s 个项目无法删除。",  // 8
    "%s 个项目无法移到回收站。",  // 9
    "%s 个匹配项",  // 10
    "还有 %s 个项目",  // 11
    "%s 已移到回收站。",  // 12
    "扫描或删除时出现 %s 个问题",  // 13
    "%s 个问题 · %s 个预期内，已跳过",  // 14
    "%s 可回收",  // 15
    "已用 %s · 可用 %s，共 %s",  // 16
    "文件(&F)",  // 17
    "帮助(&H)",  // 18
    "工具(&T)",  // 19
    "查看(&V)",  // 20
    "（第 %s 字节）",  // 21
    "--export 需要一个文件名，以及最多一个文件夹。",  // 22
    "通往此项目的路径上有一个文件夹是符号链接",  // 23
    "一组项目，而非单个项目",  // 24
    "文件中的某个名称为空或包含“/”。",  // 25
    "文件中的某个数字为负数或超出范围。",  // 26
    "文件中的某个值过长。",  // 27
    "关于 %s",  // 28
    "新旧",  // 29
    "已在别处计入 – 未重复扫描",  // 30
    "文件中的某个条目不符合导出格式要求的结构。",  // 31
    "其他文件系统 – 未扫描",  // 32
    "其原始名称现已被另一个项目占用",  // 33
    "其他用户",  // 34
    "其他用户的主文件夹",  // 35
    "应用程序",  // 36
    "归档文件",  // 37
    "音频",  // 38
    "自动",  // 39
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 40
    "取消",  // 41
    "取消扫描",  // 42
    "无法打开扫描",  // 43
    "无法保存扫描",  // 44
    "选择",  // 45
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 46
    "选择文件夹",  // 47
    "清空",  // 48
    "关闭",  // 49
    "代码/数据",  // 50
    "颜色：按文件类型或按新旧（热图）",  // 51
    "正在压缩“%s”…",  // 52
    "复制",  // 53
    "复制路径",  // 54
    "无法写入回收站记录",  // 55
    "硬链接只计算一次",  // 56
    "创建时间",  // 57
    "深色",  // 58
    "Del 标记为删除",  // 59
    "Del 从删除列表移除",  // 60
    "删除",  // 61
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 62
    "删除错误",  // 63
    "删除列表",  // 64
    "删除列表 – 从大到小",  // 65
    "删除列表：%s · %s",  // 66
    "永久删除",  // 67
    "已删除",  // 68
    "已永久删除 %s — 空间已释放。",  // 69
    "删除失败",  // 70
    "取消选择",  // 71
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 72
    "检测到的垃圾文件 – 通常可安全删除",  // 73
    "开发者",  // 74
    "免责声明",  // 75
    "关闭通知",  // 76
    "文档",  // 77
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 78
    "退出(&X)",  // 79
    "整个系统 (/)",  // 80
    "预期内，已跳过",  // 81
    "文件",  // 82
    "文件数",  // 83
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 84
    "文件夹已压缩",  // 85
    "文件夹",  // 86
    "可释放：%s",  // 87
    "隐藏",  // 88
    "主文件夹",  // 89
    "图像",  // 90
    "在文件管理器中显示",  // 91
    "进入最大的子文件夹",  // 92
    "进入最大的子文件夹 (Alt+↓)",  // 93
    "项目会移到回收站，并可从那里还原。",  // 94
    "回收站中的项目无法移到回收站",  // 95
    "Kelvora",  // 96
    "语言",  // 97
    "浅色",  // 98
    "日志",  // 99
    "日志（%s）",  // 100
    "图块",  // 101
    "标记为删除",  // 102
    "已标记",  // 103
    "标记、删除、压缩和文件管理器均已停用。",  // 104
    "修改时间",  // 105
    "挂载点",  // 106
    "将 %s 个项目 · %s 移到回收站？",  // 107
    "移到回收站",  // 108
    "已将 %s 移到回收站。",  // 109
    "名称",  // 110
    "名称不是有效的 UTF-8",  // 111
    "下一个",  // 112
    "无访问权限",  // 113
    "无访问权限 – 大小未知",  // 114
    "没有文件管理器响应，也没有安装用于打开文件夹的程序。请安装文件管理器，或自行打开此位置。",  // 115
    "未找到文件管理器",  // 116
    "无匹配项",  // 117
    "前 %s 个项目中无匹配",  // 118
    "没有问题。",  // 119
    "没有实际问题。",  // 120
    "此位置没有可用的回收站",  // 121
    "对从文件打开的扫描不可用：其中的文件可能不在这台计算机上。",  // 122
    "未完全删除：其中挂载了另一个文件系统，已保持原样",  // 123
    "未扫描",  // 124
    "此处没有可显示的内容。",  // 125
    "打开",  // 126
    "在窗口中打开保存在 FILE 中的扫描（未压缩、gzip 或 zstd）。",  // 127
    "在文件管理器中打开当前文件夹",  // 128
    "在文件管理器中打开",  // 129
    "打开扫描",  // 130
    "打开自“%s”",  // 131
    "打开自“%s”，由 %s 写入",  // 132
    "已打开的扫描",  // 133
    "正在打开“%s” …",  // 134
    "其他",  // 135
    "其他应用的私有数据",  // 136
    "否则将包括挂载在所选文件夹下的所有内容。",  // 137
    "压缩失败",  // 138
    "权限被拒绝",  // 139
    "受保护",  // 140
    "受保护的系统位置",  // 141
    "快速选择",  // 142
    "读取错误（无访问权限）",  // 143
    "读取错误（已跳过挂载）",  // 144
    "只读位置",  // 145
    "远程或 FUSE 挂载 – 未扫描",  // 146
    "从删除列表移除",  // 147
    "重新打开上次扫描的文件夹",  // 148
    "重新扫描",  // 149
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 150
    "保存扫描",  // 151
    "扫描",  // 152
    "扫描 FOLDER（默认：当前文件夹），并以 ncdu 和 gdu 的 JSON 导出格式写入 FILE（“-”表示标准输出），不打开窗口。",  // 153
    "在窗口中扫描 FOLDER。",  // 154
    "扫描完成：%s 个文件",  // 155
    "扫描已开始",  // 156
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 157
    "搜索",  // 158
    "设置",  // 159
    "占比",  // 160
    "显示",  // 161
    "全部显示",  // 162
    "显示日志",  // 163
    "显示版本。",  // 164
    "显示此帮助。",  // 165
    "大小",  // 166
    "大小显示的是在磁盘上实际占用的空间。",  // 167
    "小文件",  // 168
    "限制在同一文件系统内",  // 169
    "系统",  // 170
    "系统区域或磁盘映像 – 未扫描",  // 171
    "系统区域（归 root 所有）",  // 172
    "在此沙盒中看不到系统文件夹。",  // 173
    "无法创建归档文件。",  // 174
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 175
    "文件中的压缩数据已损坏。",  // 176
    "删除列表为空。",  // 177
    "无法读取文件：%s",  // 178
    "文件在其中的扫描结束前就结束了。",  // 179
    "文件为空。",  // 180
    "该文件不是 JSON 导出格式的扫描。",  // 181
    "不支持该文件的格式版本。",  // 182
    "其来源文件夹已不存在",  // 183
    "无法移动该项目",  // 184
    "无法删除该项目",  // 185
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 186
    "原始位置位于另一个文件系统上",  // 187
    "扫描结果尚未包含新的归档文件",  // 188
    "扫描的文件夹本身",  // 189
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 190
    "回收站中同名文件已过多",  // 191
    "回收站中已没有此项目",  // 192
    "主题",  // 193
    "对于大文件夹，这可能需要一些时间。",  // 194
    "这不是普通文件。",  // 195
    "这不是您的回收站文件夹",  // 196
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 197
    "树状",  // 198
    "类型",  // 199
    "输入以搜索",  // 200
    "上一级",  // 201
    "上一级 (Alt+↑)",  // 202
    "视频",  // 203
    "视图：彩色图块或带精确数值的可展开树",  // 204
    "放大",  // 205
    "无法将“%s”导出到“%s”：%s",  // 206
    "较新",  // 207
    "较旧",  // 208
    "秒",  // 209
    "无法将“%s”作为扫描打开。",  // 210
    "无法删除“%s”：%s",  // 211
    "无法将“%s”移到回收站：%s",  // 212
    "无法写入“%s”：%s",  // 213
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 214
    "“%s”受保护，无法移到回收站。",  // 215
    "📦 压缩文件夹 (tar.gz)",  // 216
    "🗑 标记为删除",  // 217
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
