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
    "%s folders gone · %s",  // 8
    "%s item(s) could not be deleted.",  // 9
    "%s item(s) could not be moved to Trash.",  // 10
    "%s match|%s matches",  // 11
    "%s more item|%s more items",  // 12
    "%s moved to Trash.",  // 13
    "%s problem(s) while scanning or deleting",  // 14
    "%s problem(s) · %s expected, skipped",  // 15
    "%s reclaimable",  // 16
    "%s since %s",  // 17
    "%s used · %s free of %s",  // 18
    "&File",  // 19
    "&Help",  // 20
    "&Tools",  // 21
    "&View",  // 22
    "(at byte %s)",  // 23
    "--export needs a file name and at most one folder.",  // 24
    "1 folder gone · %s",  // 25
    "A folder on the way to this item is a symbolic link",  // 26
    "A group, not a single item",  // 27
    "A name in the file is empty or holds “/”.",  // 28
    "A number in the file is negative or out of range.",  // 29
    "A value in the file is too long.",  // 30
    "About %s",  // 31
    "Age",  // 32
    "Already counted at another place – not scanned again",  // 33
    "An entry in the file is not laid out as the export format requires.",  // 34
    "Another file system – not scanned",  // 35
    "Another item now has its original name",  // 36
    "Another user",  // 37
    "Another user's home directory",  // 38
    "Applications",  // 39
    "Archives",  // 40
    "Audio",  // 41
    "Automatic",  // 42
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 43
    "Cancel",  // 44
    "Cancel scan",  // 45
    "Cannot open scan",  // 46
    "Cannot save scan",  // 47
    "Change",  // 48
    "Choose",  // 49
    "Choose a folder or volume to see\nwhere your space is being used.",  // 50
    "Choose folder",  // 51
    "Clear",  // 52
    "Close",  // 53
    "Code/Data",  // 54
    "Color: by file type or by age (heat map)",  // 55
    "Compare with",  // 56
    "Compressing “%s” …",  // 57
    "Copy",  // 58
    "Copy path",  // 59
    "Could not write the trash record",  // 60
    "Count hard links only once",  // 61
    "Created",  // 62
    "Dark",  // 63
    "Del Mark for deletion",  // 64
    "Del Remove from delete list",  // 65
    "Delete",  // 66
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 67
    "Delete error",  // 68
    "Delete list",  // 69
    "Delete list – Largest first",  // 70
    "Delete list: %s · %s",  // 71
    "Delete permanently",  // 72
    "Deleted",  // 73
    "Deleted %s permanently — space freed.",  // 74
    "Deletion failed",  // 75
    "Deselect",  // 76
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 77
    "Detected junk – usually safe to remove",  // 78
    "Developed by",  // 79
    "Disclaimer",  // 80
    "Dismiss notice",  // 81
    "Documents",  // 82
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 83
    "E&xit",  // 84
    "Entire system (/)",  // 85
    "Every stored scan is deleted. What grew can be shown again once a folder has been scanned twice.",  // 86
    "Expected, skipped",  // 87
    "File",  // 88
    "Files",  // 89
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 90
    "Folder packed",  // 91
    "Folder sizes of every scan stay on this computer, to show what grew since.",  // 92
    "Folders",  // 93
    "Forget",  // 94
    "Forget scan history",  // 95
    "Forget scan history?",  // 96
    "Frees up: %s",  // 97
    "Growth",  // 98
    "Hide",  // 99
    "Home Folder",  // 100
    "Images",  // 101
    "In file manager",  // 102
    "Into the largest subfolder",  // 103
    "Into the largest subfolder (Alt+↓)",  // 104
    "Items go to the Trash and can be restored from there.",  // 105
    "Items inside a trash cannot be moved to a trash",  // 106
    "Keep scan history",  // 107
    "Kelvora",  // 108
    "Language",  // 109
    "Light",  // 110
    "Log",  // 111
    "Log (%s)",  // 112
    "Map",  // 113
    "Mark for deletion",  // 114
    "Marked",  // 115
    "Marking, deleting, packing and the file manager are off.",  // 116
    "Modified",  // 117
    "Mount points",  // 118
    "Move %s item(s) · %s to Trash?",  // 119
    "Move to Trash",  // 120
    "Moved %s to Trash.",  // 121
    "Name",  // 122
    "Name is not valid UTF-8",  // 123
    "Next",  // 124
    "No access",  // 125
    "No access – size unknown",  // 126
    "No file manager answered, and no program for opening folders is installed. Install a file manager, or open this location yourself.",  // 127
    "No file manager found",  // 128
    "No matches",  // 129
    "No matches in the first %s items",  // 130
    "No problems.",  // 131
    "No real problems.",  // 132
    "No trash folder is available for this location",  // 133
    "Not available for a scan opened from a file: its files may not be on this computer.",  // 134
    "Not completely removed: another file system is mounted inside and was left as it is",  // 135
    "Not scanned",  // 136
    "Nothing",  // 137
    "Nothing to compare with",  // 138
    "Nothing to show here.",  // 139
    "Open",  // 140
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",  // 141
    "Open current folder in file manager",  // 142
    "Open in file manager",  // 143
    "Open scan",  // 144
    "Opened from “%s”",  // 145
    "Opened from “%s”, written by %s",  // 146
    "Opened scan",  // 147
    "Opening “%s” …",  // 148
    "Other",  // 149
    "Other apps' private data",  // 150
    "Otherwise everything mounted below the chosen folder is included.",  // 151
    "Packing failed",  // 152
    "Permission denied",  // 153
    "Protected",  // 154
    "Protected system location",  // 155
    "Quick Pick",  // 156
    "Read error (no access)",  // 157
    "Read error (skipped mount)",  // 158
    "Read-only location",  // 159
    "Remote or FUSE mount – not scanned",  // 160
    "Remove from delete list",  // 161
    "Reopen the last scanned folder",  // 162
    "Rescan",  // 163
    "Run this once in a terminal, then start the app again:",  // 164
    "Save scan",  // 165
    "Scan",  // 166
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",  // 167
    "Scan FOLDER in the window.",  // 168
    "Scan complete: %s file|Scan complete: %s files",  // 169
    "Scan history is off",  // 170
    "Scan started",  // 171
    "Scanning … on %s of %s CPU core|Scanning … on %s of %s CPU cores",  // 172
    "Search",  // 173
    "Settings",  // 174
    "Share",  // 175
    "Show",  // 176
    "Show all",  // 177
    "Show log",  // 178
    "Show the version.",  // 179
    "Show this help.",  // 180
    "Size",  // 181
    "Sizes show the space actually occupied on disk.",  // 182
    "Small files",  // 183
    "Some stored scans could not be deleted.",  // 184
    "Stay on one filesystem",  // 185
    "System",  // 186
    "System area or disk image – not scanned",  // 187
    "System areas (owned by root)",  // 188
    "System folders are not visible in this sandbox.",  // 189
    "The archive could not be created.",  // 190
    "The archive is placed next to the folder, and that location is write-protected.",  // 191
    "The compressed data in the file is damaged.",  // 192
    "The delete list is empty.",  // 193
    "The file could not be read: %s",  // 194
    "The file ends before the scan in it does.",  // 195
    "The file is empty.",  // 196
    "The file is not a scan in the JSON export format.",  // 197
    "The file's format version is not supported.",  // 198
    "The folder it came from no longer exists",  // 199
    "The item could not be moved",  // 200
    "The item could not be removed",  // 201
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 202
    "The original place is on another file system",  // 203
    "The scan does not know about the new archive yet",  // 204
    "The scanned folder itself",  // 205
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 206
    "The trash already holds too many files of that name",  // 207
    "The trash no longer holds this item",  // 208
    "Theme",  // 209
    "This can take a while for large folders.",  // 210
    "This folder: %s",  // 211
    "This is not a regular file.",  // 212
    "This is not a trash folder of yours",  // 213
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 214
    "Tree",  // 215
    "Type",  // 216
    "Type to search",  // 217
    "Up one level",  // 218
    "Up one level (Alt+↑)",  // 219
    "Video",  // 220
    "View: colored map or expandable tree with exact figures",  // 221
    "Zoom in",  // 222
    "cannot export “%s” to “%s”: %s",  // 223
    "grown",  // 224
    "new",  // 225
    "newer",  // 226
    "older",  // 227
    "s",  // 228
    "shrunk",  // 229
    "since %s",  // 230
    "unchanged",  // 231
    "“%s” cannot be opened as a scan.",  // 232
    "“%s” could not be deleted: %s",  // 233
    "“%s” could not be moved to Trash: %s",  // 234
    "“%s” could not be written: %s",  // 235
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 236
    "“%s” is protected and cannot be moved to Trash.",  // 237
    "📦 Compress folder (tar.gz)",  // 238
    "🗑 Mark for deletion",  // 239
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
    "%s folders gone · %s",
    "%s item(s) could not be deleted.",
    "%s item(s) could not be moved to Trash.",
    "%s match|%s matches",
    "%s more item|%s more items",
    "%s moved to Trash.",
    "%s problem(s) while scanning or deleting",
    "%s problem(s) · %s expected, skipped",
    "%s reclaimable",
    "%s since %s",
    "%s used · %s free of %s",
    "&File",
    "&Help",
    "&Tools",
    "&View",
    "(at byte %s)",
    "--export needs a file name and at most one folder.",
    "1 folder gone · %s",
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
    "Change",
    "Choose",
    "Choose a folder or volume to see\nwhere your space is being used.",
    "Choose folder",
    "Clear",
    "Close",
    "Code/Data",
    "Color: by file type or by age (heat map)",
    "Compare with",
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
    "Every stored scan is deleted. What grew can be shown again once a folder has been scanned twice.",
    "Expected, skipped",
    "File",
    "Files",
    "Files under several names count once — otherwise the total exceeds the space in use.",
    "Folder packed",
    "Folder sizes of every scan stay on this computer, to show what grew since.",
    "Folders",
    "Forget",
    "Forget scan history",
    "Forget scan history?",
    "Frees up: %s",
    "Growth",
    "Hide",
    "Home Folder",
    "Images",
    "In file manager",
    "Into the largest subfolder",
    "Into the largest subfolder (Alt+↓)",
    "Items go to the Trash and can be restored from there.",
    "Items inside a trash cannot be moved to a trash",
    "Keep scan history",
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
    "Nothing",
    "Nothing to compare with",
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
    "Scan history is off",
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
    "Some stored scans could not be deleted.",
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
    "This folder: %s",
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
    "grown",
    "new",
    "newer",
    "older",
    "s",
    "shrunk",
    "since %s",
    "unchanged",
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
    "مجلدات اختفت: %s · %s",  // 8
    "العناصر التي تعذّر حذفها: %s.",  // 9
    "العناصر التي تعذّر نقلها إلى المهملات: %s.",  // 10
    "%s نتيجة|%s نتيجة|%s نتيجة|%s نتائج|%s نتيجةً|%s نتيجة",  // 11
    "%s عنصر آخر|%s عنصر آخر|%s عنصر آخر|%s عناصر أخرى|%s عنصرًا آخر|%s عنصر آخر",  // 12
    "نُقل %s إلى المهملات.",  // 13
    "المشكلات أثناء الفحص أو الحذف: %s",  // 14
    "المشكلات: %s · متوقعة ومتخطاة: %s",  // 15
    "يمكن تحرير %s",  // 16
    "%s منذ %s",  // 17
    "مستخدَم %s · متاح %s من %s",  // 18
    "&ملف",  // 19
    "&مساعدة",  // 20
    "&أدوات",  // 21
    "&عرض",  // 22
    "(عند البايت %s)",  // 23
    "يحتاج ‎--export‎ إلى اسم ملف ومجلد واحد على الأكثر.",  // 24
    "مجلد واحد اختفى · %s",  // 25
    "أحد المجلدات في مسار هذا العنصر رابط رمزي",  // 26
    "مجموعة وليست عنصرًا واحدًا",  // 27
    "أحد الأسماء في الملف فارغ أو يحتوي على «/».",  // 28
    "أحد الأرقام في الملف سالب أو خارج النطاق.",  // 29
    "إحدى القيم في الملف طويلة جدًا.",  // 30
    "عن %s",  // 31
    "العمر",  // 32
    "محتسَب في مكان آخر – لم يُفحص مرة ثانية",  // 33
    "أحد الإدخالات في الملف غير مرتّب كما يتطلب تنسيق التصدير.",  // 34
    "نظام ملفات آخر – لم يُفحص",  // 35
    "هناك عنصر آخر يحمل الآن اسمه الأصلي",  // 36
    "مستخدم آخر",  // 37
    "مجلد المنزل لمستخدم آخر",  // 38
    "التطبيقات",  // 39
    "الأرشيفات",  // 40
    "الصوت",  // 41
    "تلقائي",  // 42
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 43
    "ألغِ",  // 44
    "ألغِ الفحص",  // 45
    "تعذّر فتح الفحص",  // 46
    "تعذّر حفظ الفحص",  // 47
    "التغيّر",  // 48
    "اختر",  // 49
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 50
    "اختر مجلدًا",  // 51
    "أفرغ",  // 52
    "أغلق",  // 53
    "شفرة/بيانات",  // 54
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 55
    "قارن مع",  // 56
    "يجري ضغط «%s» …",  // 57
    "انسخ",  // 58
    "نسخ المسار",  // 59
    "تعذّرت كتابة سجل المهملات",  // 60
    "احسب الروابط الصلبة مرة واحدة فقط",  // 61
    "أُنشئ",  // 62
    "داكن",  // 63
    "Del علّم للحذف",  // 64
    "Del أزل من قائمة الحذف",  // 65
    "احذف",  // 66
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 67
    "خطأ في الحذف",  // 68
    "قائمة الحذف",  // 69
    "قائمة الحذف – الأكبر أولًا",  // 70
    "قائمة الحذف: %s · %s",  // 71
    "احذف نهائيًا",  // 72
    "حُذف",  // 73
    "حُذف %s نهائيًا — حُرّرت المساحة.",  // 74
    "فشل الحذف",  // 75
    "ألغِ التحديد",  // 76
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 77
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 78
    "من تطوير",  // 79
    "إخلاء المسؤولية",  // 80
    "تجاهل الإشعار",  // 81
    "المستندات",  // 82
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 83
    "&خروج",  // 84
    "النظام بأكمله (/)",  // 85
    "تُحذف كل عمليات الفحص المحفوظة. يمكن عرض ما نما مجددًا بعد فحص المجلد مرتين.",  // 86
    "متوقعة، متخطاة",  // 87
    "ملف",  // 88
    "الملفات",  // 89
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 90
    "ضُغط المجلد",  // 91
    "تبقى أحجام المجلدات من كل فحص على هذا الجهاز لإظهار ما نما.",  // 92
    "المجلدات",  // 93
    "انسَ",  // 94
    "انسَ سجل الفحص",  // 95
    "أتريد نسيان سجل الفحص؟",  // 96
    "يحرّر: %s",  // 97
    "النمو",  // 98
    "أخفِ",  // 99
    "مجلد المنزل",  // 100
    "الصور",  // 101
    "في مدير الملفات",  // 102
    "إلى أكبر مجلد فرعي",  // 103
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 104
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 105
    "لا يمكن نقل العناصر الموجودة داخل المهملات إلى المهملات",  // 106
    "احتفظ بسجل الفحص",  // 107
    "Kelvora",  // 108
    "اللغة",  // 109
    "فاتح",  // 110
    "السجل",  // 111
    "السجل (%s)",  // 112
    "خريطة",  // 113
    "علّم للحذف",  // 114
    "معلَّم",  // 115
    "التحديد والحذف والضغط ومدير الملفات معطّلة.",  // 116
    "عُدّل",  // 117
    "نقاط الوصل",  // 118
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 119
    "انقل إلى المهملات",  // 120
    "نُقل %s إلى المهملات.",  // 121
    "الاسم",  // 122
    "الاسم ليس بترميز UTF-8 صالح",  // 123
    "التالي",  // 124
    "لا صلاحية وصول",  // 125
    "لا صلاحية وصول – الحجم مجهول",  // 126
    "لم يستجب أي مدير ملفات، ولا يوجد برنامج مثبّت لفتح المجلدات. ثبّت مدير ملفات، أو افتح هذا الموقع بنفسك.",  // 127
    "لم يُعثر على مدير ملفات",  // 128
    "لا نتائج مطابقة",  // 129
    "لا نتائج في أول %s عنصر",  // 130
    "لا مشكلات.",  // 131
    "لا مشكلات حقيقية.",  // 132
    "لا توجد مهملات متاحة لهذا المكان",  // 133
    "غير متاح لفحص مفتوح من ملف: قد لا تكون ملفاته على هذا الحاسوب.",  // 134
    "لم يُحذف بالكامل: يوجد نظام ملفات آخر مركّب بداخله وتُرك كما هو",  // 135
    "لم يُفحص",  // 136
    "لا شيء",  // 137
    "لا يوجد ما يُقارَن به",  // 138
    "لا شيء لعرضه هنا.",  // 139
    "افتح",  // 140
    "افتح في النافذة فحصًا محفوظًا في FILE (عادي أو gzip أو zstd).",  // 141
    "افتح المجلد الحالي في مدير الملفات",  // 142
    "افتح في مدير الملفات",  // 143
    "فتح فحص محفوظ",  // 144
    "مفتوح من «%s»",  // 145
    "مفتوح من «%s»، كتبه %s",  // 146
    "فحص مفتوح من ملف",  // 147
    "جارٍ فتح «%s» …",  // 148
    "أخرى",  // 149
    "البيانات الخاصة بتطبيقات أخرى",  // 150
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 151
    "فشل الضغط",  // 152
    "رُفض الإذن",  // 153
    "محمي",  // 154
    "مكان نظام محمي",  // 155
    "اختيار سريع",  // 156
    "خطأ في القراءة (لا صلاحية وصول)",  // 157
    "خطأ في القراءة (وصل متخطى)",  // 158
    "مكان للقراءة فقط",  // 159
    "وصل بعيد أو FUSE – لم يُفحص",  // 160
    "أزل من قائمة الحذف",  // 161
    "أعد فتح آخر مجلد مفحوص",  // 162
    "أعد الفحص",  // 163
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 164
    "حفظ الفحص",  // 165
    "الفحص",  // 166
    "افحص FOLDER (افتراضيًا: المجلد الحالي) واكتبه في FILE بتنسيق تصدير JSON الخاص بـ ncdu وgdu (‎-‎ للإخراج القياسي)، دون نافذة.",  // 167
    "افحص FOLDER في النافذة.",  // 168
    "اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملفات|اكتمل الفحص: %s ملفًا|اكتمل الفحص: %s ملف",  // 169
    "سجل الفحص معطّل",  // 170
    "بدأ الفحص",  // 171
    "يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 172
    "ابحث",  // 173
    "الإعدادات",  // 174
    "الحصة",  // 175
    "أظهر",  // 176
    "أظهر الكل",  // 177
    "أظهر السجل",  // 178
    "اعرض الإصدار.",  // 179
    "اعرض هذه المساعدة.",  // 180
    "الحجم",  // 181
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 182
    "ملفات صغيرة",  // 183
    "تعذّر حذف بعض عمليات الفحص المحفوظة.",  // 184
    "ابقَ ضمن نظام ملفات واحد",  // 185
    "النظام",  // 186
    "منطقة نظام أو صورة قرص – لم تُفحص",  // 187
    "مناطق النظام (يملكها الجذر)",  // 188
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 189
    "تعذّر إنشاء الأرشيف.",  // 190
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 191
    "البيانات المضغوطة في الملف تالفة.",  // 192
    "قائمة الحذف فارغة.",  // 193
    "تعذّرت قراءة الملف: %s",  // 194
    "ينتهي الملف قبل أن ينتهي الفحص الذي فيه.",  // 195
    "الملف فارغ.",  // 196
    "الملف ليس فحصًا بتنسيق تصدير JSON.",  // 197
    "إصدار تنسيق الملف غير مدعوم.",  // 198
    "المجلد الذي جاء منه لم يعد موجودًا",  // 199
    "تعذّر نقل العنصر",  // 200
    "تعذّر حذف العنصر",  // 201
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 202
    "المكان الأصلي على نظام ملفات آخر",  // 203
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 204
    "المجلد المفحوص نفسه",  // 205
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 206
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 207
    "لم تعد المهملات تحتوي على هذا العنصر",  // 208
    "السمة",  // 209
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 210
    "هذا المجلد: %s",  // 211
    "هذا ليس ملفًا عاديًا.",  // 212
    "هذا ليس مجلد مهملات خاصًا بك",  // 213
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 214
    "شجرة",  // 215
    "النوع",  // 216
    "اكتب للبحث",  // 217
    "مستوى واحد لأعلى",  // 218
    "مستوى واحد لأعلى (Alt+↑)",  // 219
    "الفيديو",  // 220
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 221
    "قرّب",  // 222
    "تعذّر تصدير «%s» إلى «%s»: %s",  // 223
    "نما",  // 224
    "جديد",  // 225
    "أحدث",  // 226
    "أقدم",  // 227
    "ث",  // 228
    "تقلّص",  // 229
    "منذ %s",  // 230
    "دون تغيير",  // 231
    "لا يمكن فتح «%s» كفحص.",  // 232
    "تعذّر حذف «%s»: %s",  // 233
    "تعذّر نقل «%s» إلى المهملات: %s",  // 234
    "تعذّرت كتابة «%s»: %s",  // 235
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 236
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 237
    "📦 اضغط المجلد (tar.gz)",  // 238
    "🗑 علّم للحذف",  // 239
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
    "Zmizelé složky: %s · %s",  // 8
    "Nepodařilo se smazat položky: %s.",  // 9
    "Do koše se nepodařilo přesunout položky: %s.",  // 10
    "%s výsledek|%s výsledky|%s výsledků",  // 11
    "%s další položka|%s další položky|%s dalších položek",  // 12
    "Přesunuto do koše: %s.",  // 13
    "Problémy při prohledávání nebo mazání: %s",  // 14
    "Problémy: %s · očekávané, přeskočené: %s",  // 15
    "Lze uvolnit: %s",  // 16
    "%s od %s",  // 17
    "Využito %s · volno %s z %s",  // 18
    "&Soubor",  // 19
    "Nápo&věda",  // 20
    "&Nástroje",  // 21
    "&Zobrazit",  // 22
    "(na bajtu %s)",  // 23
    "--export potřebuje název souboru a nejvýše jednu složku.",  // 24
    "1 složka zmizela · %s",  // 25
    "Jedna ze složek na cestě k této položce je symbolický odkaz",  // 26
    "Skupina, ne jedna položka",  // 27
    "Název v souboru je prázdný nebo obsahuje „/“.",  // 28
    "Číslo v souboru je záporné nebo mimo rozsah.",  // 29
    "Hodnota v souboru je příliš dlouhá.",  // 30
    "O aplikaci %s",  // 31
    "Stáří",  // 32
    "Už započteno jinde – znovu neprohledáno",  // 33
    "Položka v souboru není uspořádána tak, jak formát exportu vyžaduje.",  // 34
    "Jiný souborový systém – neprohledáno",  // 35
    "Původní název nyní nese jiná položka",  // 36
    "Jiný uživatel",  // 37
    "Domovská složka jiného uživatele",  // 38
    "Aplikace",  // 39
    "Archivy",  // 40
    "Zvuk",  // 41
    "Automaticky",  // 42
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 43
    "Zrušit",  // 44
    "Zrušit prohledávání",  // 45
    "Prohledávání nelze otevřít",  // 46
    "Prohledávání nelze uložit",  // 47
    "Změna",  // 48
    "Vybrat",  // 49
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 50
    "Vybrat složku",  // 51
    "Vyprázdnit",  // 52
    "Zavřít",  // 53
    "Kód/data",  // 54
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 55
    "Porovnat s",  // 56
    "Komprimuje se „%s“…",  // 57
    "Kopírovat",  // 58
    "Kopírovat cestu",  // 59
    "Nepodařilo se zapsat záznam koše",  // 60
    "Počítat pevné odkazy jen jednou",  // 61
    "Vytvořeno",  // 62
    "Tmavý",  // 63
    "Del Označit ke smazání",  // 64
    "Del Odebrat ze seznamu ke smazání",  // 65
    "Smazat",  // 66
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 67
    "Chyba při mazání",  // 68
    "Seznam ke smazání",  // 69
    "Seznam ke smazání – největší první",  // 70
    "Seznam ke smazání: %s · %s",  // 71
    "Trvale smazat",  // 72
    "Smazáno",  // 73
    "Trvale smazáno %s — místo uvolněno.",  // 74
    "Mazání selhalo",  // 75
    "Zrušit výběr",  // 76
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 77
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 78
    "Vyvinul",  // 79
    "Upozornění",  // 80
    "Zavřít oznámení",  // 81
    "Dokumenty",  // 82
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 83
    "&Ukončit",  // 84
    "Celý systém (/)",  // 85
    "Všechna uložená prohledávání budou smazána. Co narostlo, lze znovu zobrazit, jakmile bude složka prohledána dvakrát.",  // 86
    "Očekávané, přeskočené",  // 87
    "Soubor",  // 88
    "Soubory",  // 89
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 90
    "Složka zkomprimována",  // 91
    "Velikosti složek z každého prohledávání zůstanou zde, aby bylo vidět, co narostlo.",  // 92
    "Složky",  // 93
    "Zapomenout",  // 94
    "Zapomenout historii prohledávání",  // 95
    "Zapomenout historii prohledávání?",  // 96
    "Uvolní: %s",  // 97
    "Nárůst",  // 98
    "Skrýt",  // 99
    "Domovská složka",  // 100
    "Obrázky",  // 101
    "Ve správci souborů",  // 102
    "Do největší podsložky",  // 103
    "Do největší podsložky (Alt+↓)",  // 104
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 105
    "Položky uvnitř koše nelze přesunout do koše",  // 106
    "Uchovávat historii prohledávání",  // 107
    "Kelvora",  // 108
    "Jazyk",  // 109
    "Světlý",  // 110
    "Protokol",  // 111
    "Protokol (%s)",  // 112
    "Mapa",  // 113
    "Označit ke smazání",  // 114
    "Označeno",  // 115
    "Označování, mazání, komprimace a správce souborů jsou vypnuté.",  // 116
    "Změněno",  // 117
    "Přípojné body",  // 118
    "Přesunout do koše položky: %s · %s?",  // 119
    "Přesunout do koše",  // 120
    "Do koše přesunuto %s.",  // 121
    "Název",  // 122
    "Název není platné UTF-8",  // 123
    "Další",  // 124
    "Bez přístupu",  // 125
    "Bez přístupu – velikost neznámá",  // 126
    "Žádný správce souborů neodpověděl a není nainstalován žádný program pro otevírání složek. Nainstalujte správce souborů, nebo toto umístění otevřete sami.",  // 127
    "Nebyl nalezen žádný správce souborů",  // 128
    "Žádné výsledky",  // 129
    "Žádná shoda mezi prvními %s položkami",  // 130
    "Žádné problémy.",  // 131
    "Žádné skutečné problémy.",  // 132
    "Pro toto umístění není k dispozici žádný koš",  // 133
    "Není k dispozici u prohledávání otevřeného ze souboru: jeho soubory na tomto počítači být nemusí.",  // 134
    "Neodstraněno úplně: uvnitř je připojen jiný souborový systém, který zůstal beze změny",  // 135
    "Neprohledáno",  // 136
    "Nic",  // 137
    "Není s čím porovnat",  // 138
    "Není tu nic k zobrazení.",  // 139
    "Otevřít",  // 140
    "Otevře v okně prohledávání uložené ve FILE (prosté, gzip nebo zstd).",  // 141
    "Otevřít aktuální složku ve správci souborů",  // 142
    "Otevřít ve správci souborů",  // 143
    "Otevřít prohledávání",  // 144
    "Otevřeno z „%s“",  // 145
    "Otevřeno z „%s“, zapsal %s",  // 146
    "Otevřené prohledávání",  // 147
    "Otevírá se „%s“ …",  // 148
    "Ostatní",  // 149
    "Soukromá data jiných aplikací",  // 150
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 151
    "Komprimace selhala",  // 152
    "Přístup odepřen",  // 153
    "Chráněno",  // 154
    "Chráněné systémové umístění",  // 155
    "Rychlý výběr",  // 156
    "Chyba čtení (bez přístupu)",  // 157
    "Chyba čtení (přeskočené připojení)",  // 158
    "Umístění jen pro čtení",  // 159
    "Vzdálené připojení nebo FUSE – neprohledáno",  // 160
    "Odebrat ze seznamu ke smazání",  // 161
    "Znovu otevřít naposledy prohledanou složku",  // 162
    "Znovu prohledat",  // 163
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 164
    "Uložit prohledávání",  // 165
    "Prohledávání",  // 166
    "Prohledá FOLDER (výchozí: aktuální složka) a zapíše jej do FILE ve formátu exportu JSON programů ncdu a gdu („-“ pro standardní výstup), bez okna.",  // 167
    "Prohledá FOLDER v okně.",  // 168
    "Prohledávání dokončeno: %s soubor|Prohledávání dokončeno: %s soubory|Prohledávání dokončeno: %s souborů",  // 169
    "Historie prohledávání je vypnutá",  // 170
    "Prohledávání zahájeno",  // 171
    "Prohledávání… na %s z %s jádra procesoru|Prohledávání… na %s z %s jader procesoru|Prohledávání… na %s z %s jader procesoru",  // 172
    "Hledat",  // 173
    "Nastavení",  // 174
    "Podíl",  // 175
    "Zobrazit",  // 176
    "Zobrazit vše",  // 177
    "Zobrazit protokol",  // 178
    "Zobrazí verzi.",  // 179
    "Zobrazí tuto nápovědu.",  // 180
    "Velikost",  // 181
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 182
    "Malé soubory",  // 183
    "Některá uložená prohledávání nelze smazat.",  // 184
    "Zůstat na jednom souborovém systému",  // 185
    "Systém",  // 186
    "Systémová oblast nebo obraz disku – neprohledáno",  // 187
    "Systémové oblasti (vlastní root)",  // 188
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 189
    "Archiv se nepodařilo vytvořit.",  // 190
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 191
    "Komprimovaná data v souboru jsou poškozená.",  // 192
    "Seznam ke smazání je prázdný.",  // 193
    "Soubor nelze přečíst: %s",  // 194
    "Soubor končí dřív než prohledávání v něm.",  // 195
    "Soubor je prázdný.",  // 196
    "Soubor není prohledávání ve formátu exportu JSON.",  // 197
    "Verze formátu souboru není podporována.",  // 198
    "Složka, ze které pochází, už neexistuje",  // 199
    "Položku se nepodařilo přesunout",  // 200
    "Položku nebylo možné odstranit",  // 201
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 202
    "Původní umístění je na jiném souborovém systému",  // 203
    "Prohledávání o novém archivu zatím neví",  // 204
    "Samotná prohledávaná složka",  // 205
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 206
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 207
    "Koš už tuto položku neobsahuje",  // 208
    "Motiv",  // 209
    "U velkých složek to může chvíli trvat.",  // 210
    "Tato složka: %s",  // 211
    "Toto není běžný soubor.",  // 212
    "Toto není vaše složka koše",  // 213
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 214
    "Strom",  // 215
    "Typ",  // 216
    "Pište pro hledání",  // 217
    "O úroveň výš",  // 218
    "O úroveň výš (Alt+↑)",  // 219
    "Video",  // 220
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 221
    "Přiblížit",  // 222
    "„%s“ nelze exportovat do „%s“: %s",  // 223
    "zvětšeno",  // 224
    "nová",  // 225
    "novější",  // 226
    "starší",  // 227
    "s",  // 228
    "zmenšeno",  // 229
    "od %s",  // 230
    "beze změny",  // 231
    "„%s“ nelze otevřít jako prohledávání.",  // 232
    "Položku „%s“ se nepodařilo smazat: %s",  // 233
    "Položku „%s“ se nepodařilo přesunout do koše: %s",  // 234
    "„%s“ nelze zapsat: %s",  // 235
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 236
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 237
    "📦 Komprimovat složku (tar.gz)",  // 238
    "🗑 Označit ke smazání",  // 239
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
    "%s mapper væk · %s",  // 8
    "%s element(er) kunne ikke slettes.",  // 9
    "%s element(er) kunne ikke flyttes til papirkurven.",  // 10
    "%s resultat|%s resultater",  // 11
    "%s element mere|%s elementer mere",  // 12
    "%s flyttet til papirkurven.",  // 13
    "%s problem(er) under skanning eller sletning",  // 14
    "%s problem(er) · %s forventede, sprunget over",  // 15
    "%s kan frigøres",  // 16
    "%s siden %s",  // 17
    "%s brugt · %s ledig af %s",  // 18
    "&Fil",  // 19
    "&Hjælp",  // 20
    "Værk&tøjer",  // 21
    "&Vis",  // 22
    "(ved byte %s)",  // 23
    "--export kræver et filnavn og højst én mappe.",  // 24
    "1 mappe væk · %s",  // 25
    "En mappe på vejen til dette element er et symbolsk link",  // 26
    "En gruppe, ikke ét element",  // 27
    "Et navn i filen er tomt eller indeholder “/”.",  // 28
    "Et tal i filen er negativt eller uden for området.",  // 29
    "En værdi i filen er for lang.",  // 30
    "Om %s",  // 31
    "Alder",  // 32
    "Allerede talt med et andet sted – ikke skannet igen",  // 33
    "En post i filen er ikke opbygget, som eksportformatet kræver.",  // 34
    "Et andet filsystem – ikke skannet",  // 35
    "Et andet element har nu dets oprindelige navn",  // 36
    "Anden bruger",  // 37
    "En anden brugers hjemmemappe",  // 38
    "Programmer",  // 39
    "Arkiver",  // 40
    "Lyd",  // 41
    "Automatisk",  // 42
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 43
    "Annuller",  // 44
    "Annuller skanning",  // 45
    "Skanningen kan ikke åbnes",  // 46
    "Skanningen kan ikke gemmes",  // 47
    "Ændring",  // 48
    "Vælg",  // 49
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 50
    "Vælg mappe",  // 51
    "Ryd",  // 52
    "Luk",  // 53
    "Kode/data",  // 54
    "Farve: efter filtype eller efter alder (varmekort)",  // 55
    "Sammenlign med",  // 56
    "Komprimerer “%s” …",  // 57
    "Kopiér",  // 58
    "Kopiér sti",  // 59
    "Kunne ikke skrive papirkurvsoplysningerne",  // 60
    "Tæl hårde links kun én gang",  // 61
    "Oprettet",  // 62
    "Mørk",  // 63
    "Del Markér til sletning",  // 64
    "Del Fjern fra slettelisten",  // 65
    "Slet",  // 66
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 67
    "Fejl ved sletning",  // 68
    "Sletteliste",  // 69
    "Sletteliste – største først",  // 70
    "Sletteliste: %s · %s",  // 71
    "Slet permanent",  // 72
    "Slettet",  // 73
    "Slettede %s permanent — plads frigjort.",  // 74
    "Sletning mislykkedes",  // 75
    "Fravælg",  // 76
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 77
    "Fundet skrald – normalt sikkert at fjerne",  // 78
    "Udviklet af",  // 79
    "Ansvarsfraskrivelse",  // 80
    "Luk meddelelse",  // 81
    "Dokumenter",  // 82
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 83
    "&Afslut",  // 84
    "Hele systemet (/)",  // 85
    "Alle gemte skanninger slettes. Hvad der er vokset, kan vises igen, når en mappe er blevet skannet to gange.",  // 86
    "Forventede, sprunget over",  // 87
    "Fil",  // 88
    "Filer",  // 89
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 90
    "Mappe komprimeret",  // 91
    "Mappestørrelser fra hver skanning gemmes her for at vise, hvad der er vokset.",  // 92
    "Mapper",  // 93
    "Glem",  // 94
    "Glem skanningshistorik",  // 95
    "Glem skanningshistorikken?",  // 96
    "Frigør: %s",  // 97
    "Vækst",  // 98
    "Skjul",  // 99
    "Hjemmemappe",  // 100
    "Billeder",  // 101
    "I filhåndtering",  // 102
    "Ind i den største undermappe",  // 103
    "Ind i den største undermappe (Alt+↓)",  // 104
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 105
    "Elementer i en papirkurv kan ikke flyttes til en papirkurv",  // 106
    "Gem skanningshistorik",  // 107
    "Kelvora",  // 108
    "Sprog",  // 109
    "Lys",  // 110
    "Logbog",  // 111
    "Logbog (%s)",  // 112
    "Kort",  // 113
    "Markér til sletning",  // 114
    "Markeret",  // 115
    "Markering, sletning, komprimering og filhåndtering er slået fra.",  // 116
    "Ændret",  // 117
    "Monteringspunkter",  // 118
    "Flyt %s element(er) · %s til papirkurven?",  // 119
    "Flyt til papirkurven",  // 120
    "Flyttede %s til papirkurven.",  // 121
    "Navn",  // 122
    "Navnet er ikke gyldig UTF-8",  // 123
    "Næste",  // 124
    "Ingen adgang",  // 125
    "Ingen adgang – størrelse ukendt",  // 126
    "Ingen filhåndtering svarede, og der er ikke installeret noget program til at åbne mapper. Installér en filhåndtering, eller åbn placeringen selv.",  // 127
    "Ingen filhåndtering fundet",  // 128
    "Ingen resultater",  // 129
    "Ingen resultater blandt de første %s elementer",  // 130
    "Ingen problemer.",  // 131
    "Ingen egentlige problemer.",  // 132
    "Der findes ingen papirkurv til denne placering",  // 133
    "Ikke tilgængelig for en skanning åbnet fra en fil: dens filer er måske ikke på denne computer.",  // 134
    "Ikke helt fjernet: et andet filsystem er monteret indeni og blev ladt urørt",  // 135
    "Ikke skannet",  // 136
    "Intet",  // 137
    "Intet at sammenligne med",  // 138
    "Her er intet at vise.",  // 139
    "Åbn",  // 140
    "Åbner en skanning gemt i FILE (ukomprimeret, gzip eller zstd) i vinduet.",  // 141
    "Åbn den aktuelle mappe i filhåndtering",  // 142
    "Åbn i filhåndtering",  // 143
    "Åbn skanning",  // 144
    "Åbnet fra “%s”",  // 145
    "Åbnet fra “%s”, skrevet af %s",  // 146
    "Åbnet skanning",  // 147
    "Åbner “%s” …",  // 148
    "Andet",  // 149
    "Andre programmers private data",  // 150
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 151
    "Komprimering mislykkedes",  // 152
    "Adgang nægtet",  // 153
    "Beskyttet",  // 154
    "Beskyttet systemplacering",  // 155
    "Hurtigvalg",  // 156
    "Læsefejl (ingen adgang)",  // 157
    "Læsefejl (montering sprunget over)",  // 158
    "Skrivebeskyttet placering",  // 159
    "Netværks- eller FUSE-montering – ikke skannet",  // 160
    "Fjern fra slettelisten",  // 161
    "Genåbn den sidst skannede mappe",  // 162
    "Skan igen",  // 163
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 164
    "Gem skanning",  // 165
    "Skanning",  // 166
    "Skanner FOLDER (standard: den aktuelle mappe) og skriver den til FILE i ncdu og gdus JSON-eksportformat (“-” for standardoutput), uden vindue.",  // 167
    "Skanner FOLDER i vinduet.",  // 168
    "Skanning færdig: %s fil|Skanning færdig: %s filer",  // 169
    "Skanningshistorik er slået fra",  // 170
    "Skanning startet",  // 171
    "Skanner … på %s af %s CPU-kerne|Skanner … på %s af %s CPU-kerner",  // 172
    "Søg",  // 173
    "Indstillinger",  // 174
    "Andel",  // 175
    "Vis",  // 176
    "Vis alle",  // 177
    "Vis logbog",  // 178
    "Viser versionen.",  // 179
    "Viser denne hjælp.",  // 180
    "Størrelse",  // 181
    "Størrelser viser den plads, der faktisk optages på disken.",  // 182
    "Små filer",  // 183
    "Nogle gemte skanninger kunne ikke slettes.",  // 184
    "Bliv på ét filsystem",  // 185
    "System",  // 186
    "Systemområde eller diskaftryk – ikke skannet",  // 187
    "Systemområder (ejet af root)",  // 188
    "Systemmapper er ikke synlige i denne sandkasse.",  // 189
    "Arkivet kunne ikke oprettes.",  // 190
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 191
    "De komprimerede data i filen er beskadigede.",  // 192
    "Slettelisten er tom.",  // 193
    "Filen kunne ikke læses: %s",  // 194
    "Filen slutter, før skanningen i den gør.",  // 195
    "Filen er tom.",  // 196
    "Filen er ikke en skanning i JSON-eksportformatet.",  // 197
    "Filens formatversion understøttes ikke.",  // 198
    "Mappen, det kom fra, findes ikke længere",  // 199
    "Elementet kunne ikke flyttes",  // 200
    "Elementet kunne ikke fjernes",  // 201
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 202
    "Den oprindelige placering ligger på et andet filsystem",  // 203
    "Skanningen kender endnu ikke det nye arkiv",  // 204
    "Selve den skannede mappe",  // 205
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 206
    "Papirkurven indeholder allerede for mange filer med det navn",  // 207
    "Papirkurven indeholder ikke længere dette element",  // 208
    "Tema",  // 209
    "Det kan tage et stykke tid for store mapper.",  // 210
    "Denne mappe: %s",  // 211
    "Dette er ikke en almindelig fil.",  // 212
    "Dette er ikke en af dine papirkurvsmapper",  // 213
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 214
    "Træ",  // 215
    "Type",  // 216
    "Skriv for at søge",  // 217
    "Et niveau op",  // 218
    "Et niveau op (Alt+↑)",  // 219
    "Video",  // 220
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 221
    "Zoom ind",  // 222
    "kan ikke eksportere “%s” til “%s”: %s",  // 223
    "vokset",  // 224
    "ny",  // 225
    "nyere",  // 226
    "ældre",  // 227
    "s",  // 228
    "skrumpet",  // 229
    "siden %s",  // 230
    "uændret",  // 231
    "“%s” kan ikke åbnes som en skanning.",  // 232
    "“%s” kunne ikke slettes: %s",  // 233
    "“%s” kunne ikke flyttes til papirkurven: %s",  // 234
    "“%s” kunne ikke skrives: %s",  // 235
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 236
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 237
    "📦 Komprimér mappe (tar.gz)",  // 238
    "🗑 Markér til sletning",  // 239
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
    "%s Ordner verschwunden · %s",  // 8
    "%s Element(e) konnten nicht gelöscht werden.",  // 9
    "%s Element(e) konnten nicht in den Papierkorb verschoben werden.",  // 10
    "%s Treffer|%s Treffer",  // 11
    "%s weiteres Element|%s weitere Elemente",  // 12
    "%s in den Papierkorb verschoben.",  // 13
    "%s Problem(e) beim Scannen oder Löschen",  // 14
    "%s Problem(e) · %s erwartet, übersprungen",  // 15
    "%s freigebbar",  // 16
    "%s seit %s",  // 17
    "%s belegt · %s frei von %s",  // 18
    "&Datei",  // 19
    "&Hilfe",  // 20
    "&Werkzeuge",  // 21
    "&Ansicht",  // 22
    "(bei Byte %s)",  // 23
    "--export braucht einen Dateinamen und höchstens einen Ordner.",  // 24
    "1 Ordner verschwunden · %s",  // 25
    "Ein Ordner auf dem Weg zu diesem Objekt ist eine symbolische Verknüpfung",  // 26
    "Eine Gruppe, kein einzelnes Element",  // 27
    "Ein Name in der Datei ist leer oder enthält „/“.",  // 28
    "Eine Zahl in der Datei ist negativ oder außerhalb des Bereichs.",  // 29
    "Ein Wert in der Datei ist zu lang.",  // 30
    "Über %s",  // 31
    "Alter",  // 32
    "Bereits an anderer Stelle gezählt – nicht erneut gescannt",  // 33
    "Ein Eintrag in der Datei ist nicht so aufgebaut, wie das Exportformat es verlangt.",  // 34
    "Anderes Dateisystem – nicht gescannt",  // 35
    "Ein anderes Objekt trägt jetzt seinen ursprünglichen Namen",  // 36
    "Anderer Benutzer",  // 37
    "Persönlicher Ordner eines anderen Benutzers",  // 38
    "Anwendungen",  // 39
    "Archive",  // 40
    "Audio",  // 41
    "Automatisch",  // 42
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 43
    "Abbrechen",  // 44
    "Scan abbrechen",  // 45
    "Scan kann nicht geöffnet werden",  // 46
    "Scan kann nicht gespeichert werden",  // 47
    "Änderung",  // 48
    "Auswählen",  // 49
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 50
    "Ordner wählen",  // 51
    "Leeren",  // 52
    "Schließen",  // 53
    "Code/Daten",  // 54
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 55
    "Vergleichen mit",  // 56
    "„%s“ wird komprimiert …",  // 57
    "Kopieren",  // 58
    "Pfad kopieren",  // 59
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 60
    "Harte Links nur einmal zählen",  // 61
    "Erstellt",  // 62
    "Dunkel",  // 63
    "Entf Zum Löschen vormerken",  // 64
    "Entf Aus der Löschliste entfernen",  // 65
    "Löschen",  // 66
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 67
    "Fehler beim Löschen",  // 68
    "Löschliste",  // 69
    "Löschliste – größte zuerst",  // 70
    "Löschliste: %s · %s",  // 71
    "Endgültig löschen",  // 72
    "Gelöscht",  // 73
    "%s endgültig gelöscht – Speicherplatz freigegeben.",  // 74
    "Löschen fehlgeschlagen",  // 75
    "Auswahl aufheben",  // 76
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 77
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 78
    "Entwickelt von",  // 79
    "Haftungsausschluss",  // 80
    "Hinweis schließen",  // 81
    "Dokumente",  // 82
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 83
    "&Beenden",  // 84
    "Gesamtes System (/)",  // 85
    "Alle gespeicherten Scans werden gelöscht. Was gewachsen ist, lässt sich wieder zeigen, sobald ein Ordner zweimal gescannt wurde.",  // 86
    "Erwartet, übersprungen",  // 87
    "Datei",  // 88
    "Dateien",  // 89
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 90
    "Ordner komprimiert",  // 91
    "Ordnergrößen jedes Scans bleiben hier gespeichert, um den Zuwachs zu zeigen.",  // 92
    "Ordner",  // 93
    "Vergessen",  // 94
    "Scan-Verlauf vergessen",  // 95
    "Scan-Verlauf vergessen?",  // 96
    "Gibt frei: %s",  // 97
    "Zuwachs",  // 98
    "Ausblenden",  // 99
    "Persönlicher Ordner",  // 100
    "Bilder",  // 101
    "Im Dateimanager",  // 102
    "In den größten Unterordner",  // 103
    "In den größten Unterordner (Alt+↓)",  // 104
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 105
    "Objekte in einem Papierkorb können nicht in einen Papierkorb verschoben werden",  // 106
    "Scan-Verlauf behalten",  // 107
    "Kelvora",  // 108
    "Sprache",  // 109
    "Hell",  // 110
    "Protokoll",  // 111
    "Protokoll (%s)",  // 112
    "Karte",  // 113
    "Zum Löschen vormerken",  // 114
    "Vorgemerkt",  // 115
    "Markieren, Löschen, Komprimieren und der Dateimanager sind aus.",  // 116
    "Geändert",  // 117
    "Einhängepunkte",  // 118
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 119
    "In den Papierkorb verschieben",  // 120
    "%s in den Papierkorb verschoben.",  // 121
    "Name",  // 122
    "Name ist kein gültiges UTF-8",  // 123
    "Nächster",  // 124
    "Kein Zugriff",  // 125
    "Kein Zugriff – Größe unbekannt",  // 126
    "Kein Dateimanager hat geantwortet, und es ist kein Programm zum Öffnen von Ordnern installiert. Installieren Sie einen Dateimanager oder öffnen Sie diesen Ort selbst.",  // 127
    "Kein Dateimanager gefunden",  // 128
    "Keine Treffer",  // 129
    "Keine Treffer in den ersten %s Elementen",  // 130
    "Keine Probleme.",  // 131
    "Keine echten Probleme.",  // 132
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 133
    "Nicht verfügbar für einen aus einer Datei geöffneten Scan: Seine Dateien sind vielleicht nicht auf diesem Computer.",  // 134
    "Nicht vollständig entfernt: Darin ist ein anderes Dateisystem eingehängt, das unverändert blieb",  // 135
    "Nicht gescannt",  // 136
    "Nichts",  // 137
    "Nichts zum Vergleichen",  // 138
    "Hier gibt es nichts anzuzeigen.",  // 139
    "Öffnen",  // 140
    "Öffnet einen in FILE gespeicherten Scan (unkomprimiert, gzip oder zstd) im Fenster.",  // 141
    "Aktuellen Ordner im Dateimanager öffnen",  // 142
    "Im Dateimanager öffnen",  // 143
    "Scan öffnen",  // 144
    "Geöffnet aus „%s“",  // 145
    "Geöffnet aus „%s“, geschrieben von %s",  // 146
    "Geöffneter Scan",  // 147
    "„%s“ wird geöffnet …",  // 148
    "Sonstiges",  // 149
    "Private Daten anderer Apps",  // 150
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 151
    "Komprimieren fehlgeschlagen",  // 152
    "Zugriff verweigert",  // 153
    "Geschützt",  // 154
    "Geschützter Systemort",  // 155
    "Schnellauswahl",  // 156
    "Lesefehler (kein Zugriff)",  // 157
    "Lesefehler (Einhängepunkt übersprungen)",  // 158
    "Schreibgeschützter Ort",  // 159
    "Netzwerk- oder FUSE-Einhängepunkt – nicht gescannt",  // 160
    "Aus der Löschliste entfernen",  // 161
    "Zuletzt gescannten Ordner erneut öffnen",  // 162
    "Neu scannen",  // 163
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 164
    "Scan speichern",  // 165
    "Scannen",  // 166
    "Scannt FOLDER (Standard: der aktuelle Ordner) und schreibt ihn im JSON-Exportformat von ncdu und gdu in FILE („-“ für die Standardausgabe), ohne Fenster.",  // 167
    "Scannt FOLDER im Fenster.",  // 168
    "Scan abgeschlossen: %s Datei|Scan abgeschlossen: %s Dateien",  // 169
    "Scan-Verlauf ist aus",  // 170
    "Scan gestartet",  // 171
    "Scannen … auf %s von %s CPU-Kern|Scannen … auf %s von %s CPU-Kernen",  // 172
    "Suche",  // 173
    "Einstellungen",  // 174
    "Anteil",  // 175
    "Anzeigen",  // 176
    "Alle anzeigen",  // 177
    "Protokoll anzeigen",  // 178
    "Zeigt die Version.",  // 179
    "Zeigt diese Hilfe.",  // 180
    "Größe",  // 181
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 182
    "Kleine Dateien",  // 183
    "Einige gespeicherte Scans konnten nicht gelöscht werden.",  // 184
    "Im selben Dateisystem bleiben",  // 185
    "System",  // 186
    "Systembereich oder Datenträgerabbild – nicht gescannt",  // 187
    "Systembereiche (gehören root)",  // 188
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 189
    "Das Archiv konnte nicht erstellt werden.",  // 190
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 191
    "Die komprimierten Daten in der Datei sind beschädigt.",  // 192
    "Die Löschliste ist leer.",  // 193
    "Die Datei konnte nicht gelesen werden: %s",  // 194
    "Die Datei endet vor dem Scan darin.",  // 195
    "Die Datei ist leer.",  // 196
    "Die Datei ist kein Scan im JSON-Exportformat.",  // 197
    "Die Formatversion der Datei wird nicht unterstützt.",  // 198
    "Der Ordner, aus dem es stammt, existiert nicht mehr",  // 199
    "Das Element konnte nicht verschoben werden",  // 200
    "Das Objekt konnte nicht entfernt werden",  // 201
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 202
    "Der ursprüngliche Ort liegt auf einem anderen Dateisystem",  // 203
    "Der Scan kennt das neue Archiv noch nicht",  // 204
    "Der gescannte Ordner selbst",  // 205
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 206
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 207
    "Der Papierkorb enthält dieses Objekt nicht mehr",  // 208
    "Design",  // 209
    "Bei großen Ordnern kann das eine Weile dauern.",  // 210
    "Dieser Ordner: %s",  // 211
    "Das ist keine gewöhnliche Datei.",  // 212
    "Dies ist kein Papierkorb-Ordner von Ihnen",  // 213
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 214
    "Baum",  // 215
    "Typ",  // 216
    "Tippen zum Suchen",  // 217
    "Eine Ebene nach oben",  // 218
    "Eine Ebene nach oben (Alt+↑)",  // 219
    "Video",  // 220
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 221
    "Hineinzoomen",  // 222
    "„%s“ kann nicht nach „%s“ exportiert werden: %s",  // 223
    "gewachsen",  // 224
    "neu",  // 225
    "neuer",  // 226
    "älter",  // 227
    "s",  // 228
    "geschrumpft",  // 229
    "seit %s",  // 230
    "unverändert",  // 231
    "„%s“ kann nicht als Scan geöffnet werden.",  // 232
    "„%s“ konnte nicht gelöscht werden: %s",  // 233
    "„%s“ konnte nicht in den Papierkorb verschoben werden: %s",  // 234
    "„%s“ konnte nicht geschrieben werden: %s",  // 235
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 236
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 237
    "📦 Ordner komprimieren (tar.gz)",  // 238
    "🗑 Zum Löschen vormerken",  // 239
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
    "%s φάκελοι χάθηκαν · %s",  // 8
    "%s στοιχείο(α) δεν διαγράφηκαν.",  // 9
    "%s στοιχείο(α) δεν μετακινήθηκαν στα απορρίμματα.",  // 10
    "%s αποτέλεσμα|%s αποτελέσματα",  // 11
    "%s ακόμη στοιχείο|%s ακόμη στοιχεία",  // 12
    "%s μετακινήθηκε στα απορρίμματα.",  // 13
    "%s πρόβλημα(τα) κατά τη σάρωση ή τη διαγραφή",  // 14
    "%s πρόβλημα(τα) · %s αναμενόμενα, παραλείφθηκαν",  // 15
    "%s ανακτήσιμα",  // 16
    "%s από %s",  // 17
    "%s σε χρήση · %s ελεύθερα από %s",  // 18
    "&Αρχείο",  // 19
    "&Βοήθεια",  // 20
    "&Εργαλεία",  // 21
    "&Προβολή",  // 22
    "(στο byte %s)",  // 23
    "Το --export χρειάζεται ένα όνομα αρχείου και το πολύ έναν φάκελο.",  // 24
    "1 φάκελος χάθηκε · %s",  // 25
    "Ένας φάκελος στη διαδρομή προς αυτό το στοιχείο είναι συμβολικός σύνδεσμος",  // 26
    "Ομάδα, όχι μεμονωμένο στοιχείο",  // 27
    "Ένα όνομα του αρχείου είναι κενό ή περιέχει «/».",  // 28
    "Ένας αριθμός του αρχείου είναι αρνητικός ή εκτός ορίων.",  // 29
    "Μια τιμή του αρχείου είναι πολύ μεγάλη.",  // 30
    "Σχετικά με το %s",  // 31
    "Ηλικία",  // 32
    "Έχει ήδη μετρηθεί αλλού – δεν σαρώθηκε ξανά",  // 33
    "Μια εγγραφή του αρχείου δεν έχει τη δομή που απαιτεί η μορφή εξαγωγής.",  // 34
    "Άλλο σύστημα αρχείων – δεν σαρώθηκε",  // 35
    "Ένα άλλο στοιχείο έχει τώρα το αρχικό του όνομα",  // 36
    "Άλλος χρήστης",  // 37
    "Προσωπικός φάκελος άλλου χρήστη",  // 38
    "Εφαρμογές",  // 39
    "Συμπιεσμένα αρχεία",  // 40
    "Ήχος",  // 41
    "Αυτόματο",  // 42
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 43
    "Ακύρωση",  // 44
    "Διακοπή",  // 45
    "Δεν είναι δυνατό το άνοιγμα της σάρωσης",  // 46
    "Δεν είναι δυνατή η αποθήκευση της σάρωσης",  // 47
    "Μεταβολή",  // 48
    "Επιλογή",  // 49
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 50
    "Επιλογή φακέλου",  // 51
    "Εκκαθάριση",  // 52
    "Κλείσιμο",  // 53
    "Κώδικας/Δεδομένα",  // 54
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 55
    "Σύγκριση με",  // 56
    "Συμπίεση «%s»…",  // 57
    "Αντιγραφή",  // 58
    "Αντιγραφή διαδρομής",  // 59
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 60
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 61
    "Δημιουργία",  // 62
    "Σκοτεινό",  // 63
    "Del Σήμανση για διαγραφή",  // 64
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 65
    "Διαγραφή",  // 66
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 67
    "Σφάλμα διαγραφής",  // 68
    "Λίστα διαγραφής",  // 69
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 70
    "Λίστα διαγραφής: %s · %s",  // 71
    "Οριστική διαγραφή",  // 72
    "Διαγράφηκε",  // 73
    "Διαγράφηκαν οριστικά %s — ο χώρος ελευθερώθηκε.",  // 74
    "Η διαγραφή απέτυχε",  // 75
    "Αποεπιλογή",  // 76
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 77
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 78
    "Ανάπτυξη από",  // 79
    "Αποποίηση ευθυνών",  // 80
    "Απόρριψη ειδοποίησης",  // 81
    "Έγγραφα",  // 82
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 83
    "Έ&ξοδος",  // 84
    "Ολόκληρο το σύστημα (/)",  // 85
    "Όλες οι αποθηκευμένες σαρώσεις διαγράφονται. Η αύξηση θα εμφανιστεί ξανά μόλις ένας φάκελος σαρωθεί δύο φορές.",  // 86
    "Αναμενόμενα, παραλείφθηκαν",  // 87
    "Αρχείο",  // 88
    "Αρχεία",  // 89
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 90
    "Ο φάκελος συμπιέστηκε",  // 91
    "Τα μεγέθη φακέλων κάθε σάρωσης μένουν εδώ για να φαίνεται η αύξηση.",  // 92
    "Φάκελοι",  // 93
    "Διαγραφή",  // 94
    "Διαγραφή ιστορικού σαρώσεων",  // 95
    "Διαγραφή ιστορικού σαρώσεων;",  // 96
    "Ελευθερώνει: %s",  // 97
    "Αύξηση",  // 98
    "Απόκρυψη",  // 99
    "Προσωπικός φάκελος",  // 100
    "Εικόνες",  // 101
    "Άνοιγμα φακέλου",  // 102
    "Στον μεγαλύτερο υποφάκελο",  // 103
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 104
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 105
    "Τα στοιχεία μέσα στα απορρίμματα δεν μπορούν να μετακινηθούν στα απορρίμματα",  // 106
    "Διατήρηση ιστορικού σαρώσεων",  // 107
    "Kelvora",  // 108
    "Γλώσσα",  // 109
    "Φωτεινό",  // 110
    "Καταγραφή",  // 111
    "Καταγραφή (%s)",  // 112
    "Χάρτης",  // 113
    "Σήμανση για διαγραφή",  // 114
    "Σημειωμένο",  // 115
    "Η επισήμανση, η διαγραφή, η συμπίεση και η διαχείριση αρχείων είναι ανενεργές.",  // 116
    "Τροποποίηση",  // 117
    "Σημεία προσάρτησης",  // 118
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 119
    "Μετακίνηση στα απορρίμματα",  // 120
    "Μετακινήθηκαν %s στα απορρίμματα.",  // 121
    "Όνομα",  // 122
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 123
    "Επόμενο",  // 124
    "Χωρίς πρόσβαση",  // 125
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 126
    "Καμία διαχείριση αρχείων δεν απάντησε και δεν είναι εγκατεστημένο πρόγραμμα για το άνοιγμα φακέλων. Εγκαταστήστε μια διαχείριση αρχείων ή ανοίξτε αυτή τη θέση μόνοι σας.",  // 127
    "Δεν βρέθηκε διαχείριση αρχείων",  // 128
    "Κανένα αποτέλεσμα",  // 129
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 130
    "Κανένα πρόβλημα.",  // 131
    "Κανένα πραγματικό πρόβλημα.",  // 132
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 133
    "Δεν είναι διαθέσιμο για σάρωση που άνοιξε από αρχείο: τα αρχεία της ίσως δεν βρίσκονται σε αυτόν τον υπολογιστή.",  // 134
    "Δεν αφαιρέθηκε πλήρως: μέσα είναι προσαρτημένο άλλο σύστημα αρχείων, που έμεινε ως είχε",  // 135
    "Δεν σαρώθηκε",  // 136
    "Τίποτα",  // 137
    "Τίποτα για σύγκριση",  // 138
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 139
    "Άνοιγμα",  // 140
    "Ανοίγει στο παράθυρο μια σάρωση αποθηκευμένη στο FILE (απλό, gzip ή zstd).",  // 141
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 142
    "Άνοιγμα στη διαχείριση αρχείων",  // 143
    "Άνοιγμα σάρωσης",  // 144
    "Άνοιξε από το «%s»",  // 145
    "Άνοιξε από το «%s», γράφτηκε από %s",  // 146
    "Ανοιγμένη σάρωση",  // 147
    "Άνοιγμα του «%s» …",  // 148
    "Άλλα",  // 149
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 150
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 151
    "Η συμπίεση απέτυχε",  // 152
    "Δεν επιτρέπεται η πρόσβαση",  // 153
    "Προστατευμένο",  // 154
    "Προστατευμένη θέση συστήματος",  // 155
    "Γρήγορη επιλογή",  // 156
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 157
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 158
    "Θέση μόνο για ανάγνωση",  // 159
    "Απομακρυσμένη προσάρτηση ή FUSE – δεν σαρώθηκε",  // 160
    "Αφαίρεση από τη λίστα διαγραφής",  // 161
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 162
    "Επανασάρωση",  // 163
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 164
    "Αποθήκευση σάρωσης",  // 165
    "Σάρωση",  // 166
    "Σαρώνει τον φάκελο FOLDER (προεπιλογή: ο τρέχων φάκελος) και τον γράφει στο FILE σε μορφή εξαγωγής JSON των ncdu και gdu («-» για την τυπική έξοδο), χωρίς παράθυρο.",  // 167
    "Σαρώνει τον φάκελο FOLDER στο παράθυρο.",  // 168
    "Η σάρωση ολοκληρώθηκε: %s αρχείο|Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 169
    "Το ιστορικό σαρώσεων είναι ανενεργό",  // 170
    "Η σάρωση ξεκίνησε",  // 171
    "Σάρωση… σε %s από %s πυρήνα CPU|Σάρωση… σε %s από %s πυρήνες CPU",  // 172
    "Αναζήτηση",  // 173
    "Ρυθμίσεις",  // 174
    "Μερίδιο",  // 175
    "Εμφάνιση",  // 176
    "Εμφάνιση όλων",  // 177
    "Εμφάνιση καταγραφής",  // 178
    "Εμφανίζει την έκδοση.",  // 179
    "Εμφανίζει αυτή τη βοήθεια.",  // 180
    "Μέγεθος",  // 181
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 182
    "Μικρά αρχεία",  // 183
    "Ορισμένες αποθηκευμένες σαρώσεις δεν ήταν δυνατό να διαγραφούν.",  // 184
    "Παραμονή σε ένα σύστημα αρχείων",  // 185
    "Σύστημα",  // 186
    "Περιοχή συστήματος ή εικόνα δίσκου – δεν σαρώθηκε",  // 187
    "Περιοχές συστήματος (ανήκουν στον root)",  // 188
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 189
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 190
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 191
    "Τα συμπιεσμένα δεδομένα του αρχείου είναι κατεστραμμένα.",  // 192
    "Η λίστα διαγραφής είναι κενή.",  // 193
    "Δεν ήταν δυνατή η ανάγνωση του αρχείου: %s",  // 194
    "Το αρχείο τελειώνει πριν από τη σάρωση που περιέχει.",  // 195
    "Το αρχείο είναι κενό.",  // 196
    "Το αρχείο δεν είναι σάρωση σε μορφή εξαγωγής JSON.",  // 197
    "Η έκδοση μορφής του αρχείου δεν υποστηρίζεται.",  // 198
    "Ο φάκελος από τον οποίο προήλθε δεν υπάρχει πια",  // 199
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 200
    "Δεν ήταν δυνατή η αφαίρεση του στοιχείου",  // 201
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 202
    "Η αρχική θέση βρίσκεται σε άλλο σύστημα αρχείων",  // 203
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 204
    "Ο ίδιος ο φάκελος της σάρωσης",  // 205
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 206
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 207
    "Τα απορρίμματα δεν περιέχουν πια αυτό το στοιχείο",  // 208
    "Θέμα",  // 209
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 210
    "Αυτός ο φάκελος: %s",  // 211
    "Αυτό δεν είναι κανονικό αρχείο.",  // 212
    "Αυτός δεν είναι δικός σας φάκελος απορριμμάτων",  // 213
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 214
    "Δέντρο",  // 215
    "Τύπος",  // 216
    "Πληκτρολογήστε για αναζήτηση",  // 217
    "Ένα επίπεδο πάνω",  // 218
    "Ένα επίπεδο πάνω (Alt+↑)",  // 219
    "Βίντεο",  // 220
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 221
    "Μεγέθυνση",  // 222
    "δεν είναι δυνατή η εξαγωγή του «%s» στο «%s»: %s",  // 223
    "αυξήθηκε",  // 224
    "νέος",  // 225
    "νεότερα",  // 226
    "παλαιότερα",  // 227
    "δ",  // 228
    "μειώθηκε",  // 229
    "από %s",  // 230
    "αμετάβλητος",  // 231
    "Το «%s» δεν μπορεί να ανοιχτεί ως σάρωση.",  // 232
    "Το «%s» δεν διαγράφηκε: %s",  // 233
    "Το «%s» δεν μετακινήθηκε στα απορρίμματα: %s",  // 234
    "Δεν ήταν δυνατή η εγγραφή του «%s»: %s",  // 235
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 236
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 237
    "📦 Συμπίεση φακέλου (tar.gz)",  // 238
    "🗑 Σήμανση για διαγραφή",  // 239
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
    "%s carpetas desaparecidas · %s",  // 8
    "%s elemento(s) no se pudieron eliminar.",  // 9
    "%s elemento(s) no se pudieron mover a la papelera.",  // 10
    "%s coincidencia|%s de coincidencias|%s coincidencias",  // 11
    "%s elemento más|%s de elementos más|%s elementos más",  // 12
    "%s movido a la papelera.",  // 13
    "%s problema(s) al analizar o eliminar",  // 14
    "%s problema(s) · %s esperados, omitidos",  // 15
    "%s recuperables",  // 16
    "%s desde el %s",  // 17
    "%s usados · %s libres de %s",  // 18
    "&Archivo",  // 19
    "Ay&uda",  // 20
    "&Herramientas",  // 21
    "&Ver",  // 22
    "(en el byte %s)",  // 23
    "--export necesita un nombre de archivo y como mucho una carpeta.",  // 24
    "1 carpeta desaparecida · %s",  // 25
    "Una carpeta en la ruta de este elemento es un enlace simbólico",  // 26
    "Un grupo, no un solo elemento",  // 27
    "Un nombre del archivo está vacío o contiene «/».",  // 28
    "Un número del archivo es negativo o está fuera de rango.",  // 29
    "Un valor del archivo es demasiado largo.",  // 30
    "Acerca de %s",  // 31
    "Antigüedad",  // 32
    "Ya contada en otro lugar – no se analiza de nuevo",  // 33
    "Una entrada del archivo no tiene la estructura que exige el formato de exportación.",  // 34
    "Otro sistema de archivos – sin analizar",  // 35
    "Otro elemento tiene ahora su nombre original",  // 36
    "Otro usuario",  // 37
    "Carpeta personal de otro usuario",  // 38
    "Aplicaciones",  // 39
    "Archivos comprimidos",  // 40
    "Sonido",  // 41
    "Automático",  // 42
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 43
    "Cancelar",  // 44
    "Cancelar análisis",  // 45
    "No se puede abrir el análisis",  // 46
    "No se puede guardar el análisis",  // 47
    "Cambio",  // 48
    "Elegir",  // 49
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 50
    "Elegir carpeta",  // 51
    "Vaciar",  // 52
    "Cerrar",  // 53
    "Código/Datos",  // 54
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 55
    "Comparar con",  // 56
    "Comprimiendo «%s»…",  // 57
    "Copiar",  // 58
    "Copiar ruta",  // 59
    "No se pudo escribir el registro de la papelera",  // 60
    "Contar los enlaces duros una sola vez",  // 61
    "Creado",  // 62
    "Oscuro",  // 63
    "Supr Marcar para eliminar",  // 64
    "Supr Quitar de la lista de eliminación",  // 65
    "Eliminar",  // 66
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 67
    "Error al eliminar",  // 68
    "Lista de eliminación",  // 69
    "Lista de eliminación – los más grandes primero",  // 70
    "Lista de eliminación: %s · %s",  // 71
    "Eliminar permanentemente",  // 72
    "Eliminado",  // 73
    "%s eliminados permanentemente — espacio liberado.",  // 74
    "Falló la eliminación",  // 75
    "Deseleccionar",  // 76
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 77
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 78
    "Desarrollado por",  // 79
    "Aviso legal",  // 80
    "Descartar aviso",  // 81
    "Documentos",  // 82
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 83
    "&Salir",  // 84
    "Todo el sistema (/)",  // 85
    "Se eliminan todos los análisis guardados. Lo que ha crecido podrá mostrarse de nuevo cuando una carpeta se haya analizado dos veces.",  // 86
    "Esperados, omitidos",  // 87
    "Archivo",  // 88
    "Archivos",  // 89
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 90
    "Carpeta comprimida",  // 91
    "Los tamaños de carpeta de cada análisis se guardan aquí para mostrar lo que creció.",  // 92
    "Carpetas",  // 93
    "Olvidar",  // 94
    "Olvidar el historial de análisis",  // 95
    "¿Olvidar el historial de análisis?",  // 96
    "Libera: %s",  // 97
    "Aumento",  // 98
    "Ocultar",  // 99
    "Carpeta personal",  // 100
    "Imágenes",  // 101
    "Mostrar en carpeta",  // 102
    "A la subcarpeta más grande",  // 103
    "A la subcarpeta más grande (Alt+↓)",  // 104
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 105
    "Los elementos que están en una papelera no se pueden mover a una papelera",  // 106
    "Guardar el historial de análisis",  // 107
    "Kelvora",  // 108
    "Idioma",  // 109
    "Claro",  // 110
    "Registro",  // 111
    "Registro (%s)",  // 112
    "Mapa",  // 113
    "Marcar para eliminar",  // 114
    "Marcado",  // 115
    "Marcar, eliminar, comprimir y el gestor de archivos están desactivados.",  // 116
    "Modificado",  // 117
    "Puntos de montaje",  // 118
    "¿Mover %s elemento(s) · %s a la papelera?",  // 119
    "Mover a la papelera",  // 120
    "%s movidos a la papelera.",  // 121
    "Nombre",  // 122
    "El nombre no es UTF-8 válido",  // 123
    "Siguiente",  // 124
    "Sin acceso",  // 125
    "Sin acceso – tamaño desconocido",  // 126
    "Ningún gestor de archivos respondió y no hay ningún programa instalado para abrir carpetas. Instale un gestor de archivos o abra esta ubicación usted mismo.",  // 127
    "No se encontró ningún gestor de archivos",  // 128
    "Sin coincidencias",  // 129
    "Sin coincidencias en los primeros %s elementos",  // 130
    "Sin problemas.",  // 131
    "Sin problemas reales.",  // 132
    "No hay ninguna papelera disponible para esta ubicación",  // 133
    "No disponible para un análisis abierto desde un archivo: puede que sus archivos no estén en este equipo.",  // 134
    "No se eliminó por completo: dentro hay montado otro sistema de archivos, que se dejó como estaba",  // 135
    "Sin analizar",  // 136
    "Nada",  // 137
    "Nada con qué comparar",  // 138
    "No hay nada que mostrar aquí.",  // 139
    "Abrir",  // 140
    "Abre en la ventana un análisis guardado en FILE (sin comprimir, gzip o zstd).",  // 141
    "Abrir la carpeta actual en el gestor de archivos",  // 142
    "Abrir en el gestor de archivos",  // 143
    "Abrir análisis",  // 144
    "Abierto desde «%s»",  // 145
    "Abierto desde «%s», escrito por %s",  // 146
    "Análisis abierto",  // 147
    "Abriendo «%s» …",  // 148
    "Otros",  // 149
    "Datos privados de otras aplicaciones",  // 150
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 151
    "Falló la compresión",  // 152
    "Permiso denegado",  // 153
    "Protegido",  // 154
    "Ubicación protegida del sistema",  // 155
    "Selección rápida",  // 156
    "Error de lectura (sin acceso)",  // 157
    "Error de lectura (montaje omitido)",  // 158
    "Ubicación de solo lectura",  // 159
    "Montaje remoto o FUSE – sin analizar",  // 160
    "Quitar de la lista de eliminación",  // 161
    "Volver a abrir la última carpeta analizada",  // 162
    "Volver a analizar",  // 163
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 164
    "Guardar análisis",  // 165
    "Análisis",  // 166
    "Analiza FOLDER (por omisión: la carpeta actual) y lo escribe en FILE en el formato de exportación JSON de ncdu y gdu («-» para la salida estándar), sin ventana.",  // 167
    "Analiza FOLDER en la ventana.",  // 168
    "Análisis completado: %s archivo|Análisis completado: %s de archivos|Análisis completado: %s archivos",  // 169
    "El historial de análisis está desactivado",  // 170
    "Análisis iniciado",  // 171
    "Analizando… en %s de %s núcleo de CPU|Analizando… en %s de %s de núcleos de CPU|Analizando… en %s de %s núcleos de CPU",  // 172
    "Buscar",  // 173
    "Configuración",  // 174
    "Proporción",  // 175
    "Mostrar",  // 176
    "Mostrar todo",  // 177
    "Mostrar registro",  // 178
    "Muestra la versión.",  // 179
    "Muestra esta ayuda.",  // 180
    "Tamaño",  // 181
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 182
    "Archivos pequeños",  // 183
    "No se pudieron eliminar algunos análisis guardados.",  // 184
    "Permanecer en un solo sistema de archivos",  // 185
    "Sistema",  // 186
    "Área del sistema o imagen de disco – sin analizar",  // 187
    "Áreas del sistema (propiedad de root)",  // 188
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 189
    "No se pudo crear el archivo comprimido.",  // 190
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 191
    "Los datos comprimidos del archivo están dañados.",  // 192
    "La lista de eliminación está vacía.",  // 193
    "No se pudo leer el archivo: %s",  // 194
    "El archivo termina antes que el análisis que contiene.",  // 195
    "El archivo está vacío.",  // 196
    "El archivo no es un análisis en el formato de exportación JSON.",  // 197
    "La versión del formato del archivo no es compatible.",  // 198
    "La carpeta de la que procede ya no existe",  // 199
    "No se pudo mover el elemento",  // 200
    "No se pudo eliminar el elemento",  // 201
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 202
    "La ubicación original está en otro sistema de archivos",  // 203
    "El análisis aún no conoce el nuevo archivo comprimido",  // 204
    "La propia carpeta analizada",  // 205
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 206
    "La papelera ya contiene demasiados archivos con ese nombre",  // 207
    "La papelera ya no contiene este elemento",  // 208
    "Tema",  // 209
    "Esto puede tardar un poco en carpetas grandes.",  // 210
    "Esta carpeta: %s",  // 211
    "No es un archivo normal.",  // 212
    "Esta no es una carpeta de papelera suya",  // 213
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 214
    "Árbol",  // 215
    "Tipo",  // 216
    "Escriba para buscar",  // 217
    "Subir un nivel",  // 218
    "Subir un nivel (Alt+↑)",  // 219
    "Vídeo",  // 220
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 221
    "Acercar",  // 222
    "no se puede exportar «%s» a «%s»: %s",  // 223
    "aumentado",  // 224
    "nueva",  // 225
    "más reciente",  // 226
    "más antiguo",  // 227
    "s",  // 228
    "reducido",  // 229
    "desde el %s",  // 230
    "sin cambios",  // 231
    "«%s» no se puede abrir como análisis.",  // 232
    "«%s» no se pudo eliminar: %s",  // 233
    "«%s» no se pudo mover a la papelera: %s",  // 234
    "No se pudo escribir «%s»: %s",  // 235
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 236
    "«%s» está protegido y no se puede mover a la papelera.",  // 237
    "📦 Comprimir carpeta (tar.gz)",  // 238
    "🗑 Marcar para eliminar",  // 239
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
    "%s kansiota poistunut · %s",  // 8
    "%s kohdetta ei voitu poistaa.",  // 9
    "%s kohdetta ei voitu siirtää roskakoriin.",  // 10
    "%s osuma|%s osumaa",  // 11
    "%s kohde lisää|%s kohdetta lisää",  // 12
    "%s siirretty roskakoriin.",  // 13
    "%s ongelmaa skannauksessa tai poistossa",  // 14
    "%s ongelmaa · %s odotettua, ohitettu",  // 15
    "%s vapautettavissa",  // 16
    "%s %s lähtien",  // 17
    "%s käytössä · %s vapaana / %s",  // 18
    "&Tiedosto",  // 19
    "O&hje",  // 20
    "T&yökalut",  // 21
    "&Näytä",  // 22
    "(tavussa %s)",  // 23
    "--export tarvitsee tiedostonimen ja enintään yhden kansion.",  // 24
    "1 kansio poistunut · %s",  // 25
    "Jokin tämän kohteen polun kansioista on symbolinen linkki",  // 26
    "Ryhmä, ei yksittäinen kohde",  // 27
    "Tiedoston nimi on tyhjä tai sisältää merkin ”/”.",  // 28
    "Tiedoston luku on negatiivinen tai sallitun alueen ulkopuolella.",  // 29
    "Tiedoston arvo on liian pitkä.",  // 30
    "Tietoja sovelluksesta %s",  // 31
    "Ikä",  // 32
    "Laskettu jo muualla – ei skannattu uudelleen",  // 33
    "Tiedoston merkintä ei ole vientimuodon vaatimassa asussa.",  // 34
    "Eri tiedostojärjestelmä – ei skannattu",  // 35
    "Toisella kohteella on nyt sen alkuperäinen nimi",  // 36
    "Toinen käyttäjä",  // 37
    "Toisen käyttäjän kotikansio",  // 38
    "Sovellukset",  // 39
    "Arkistot",  // 40
    "Ääni",  // 41
    "Automaattinen",  // 42
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 43
    "Peru",  // 44
    "Peru skannaus",  // 45
    "Skannausta ei voi avata",  // 46
    "Skannausta ei voi tallentaa",  // 47
    "Muutos",  // 48
    "Valitse",  // 49
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 50
    "Valitse kansio",  // 51
    "Tyhjennä",  // 52
    "Sulje",  // 53
    "Koodi/data",  // 54
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 55
    "Vertaa",  // 56
    "Pakataan ”%s” …",  // 57
    "Kopioi",  // 58
    "Kopioi polku",  // 59
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 60
    "Laske kovat linkit vain kerran",  // 61
    "Luotu",  // 62
    "Tumma",  // 63
    "Del Merkitse poistettavaksi",  // 64
    "Del Poista poistolistalta",  // 65
    "Poista",  // 66
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 67
    "Poistovirhe",  // 68
    "Poistolista",  // 69
    "Poistolista – suurimmat ensin",  // 70
    "Poistolista: %s · %s",  // 71
    "Poista pysyvästi",  // 72
    "Poistettu",  // 73
    "%s poistettu pysyvästi — tilaa vapautettu.",  // 74
    "Poisto epäonnistui",  // 75
    "Poista valinta",  // 76
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 77
    "Tunnistettu roina – yleensä turvallista poistaa",  // 78
    "Kehittäjä",  // 79
    "Vastuuvapauslauseke",  // 80
    "Hylkää ilmoitus",  // 81
    "Asiakirjat",  // 82
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 83
    "&Lopeta",  // 84
    "Koko järjestelmä (/)",  // 85
    "Kaikki tallennetut skannaukset poistetaan. Kasvu voidaan näyttää taas, kun kansio on skannattu kahdesti.",  // 86
    "Odotettu, ohitettu",  // 87
    "Tiedosto",  // 88
    "Tiedostot",  // 89
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 90
    "Kansio pakattu",  // 91
    "Jokaisen skannauksen kansiokoot säilytetään tässä, jotta kasvu näkyy.",  // 92
    "Kansiot",  // 93
    "Unohda",  // 94
    "Unohda skannaushistoria",  // 95
    "Unohdetaanko skannaushistoria?",  // 96
    "Vapauttaa: %s",  // 97
    "Kasvu",  // 98
    "Piilota",  // 99
    "Kotikansio",  // 100
    "Kuvat",  // 101
    "Näytä kansiossa",  // 102
    "Suurimpaan alikansioon",  // 103
    "Suurimpaan alikansioon (Alt+↓)",  // 104
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 105
    "Roskakorissa olevia kohteita ei voi siirtää roskakoriin",  // 106
    "Säilytä skannaushistoria",  // 107
    "Kelvora",  // 108
    "Kieli",  // 109
    "Vaalea",  // 110
    "Loki",  // 111
    "Loki (%s)",  // 112
    "Kartta",  // 113
    "Merkitse poistettavaksi",  // 114
    "Merkitty",  // 115
    "Merkitseminen, poistaminen, pakkaaminen ja tiedostonhallinta ovat pois käytöstä.",  // 116
    "Muokattu",  // 117
    "Liitospisteet",  // 118
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 119
    "Siirrä roskakoriin",  // 120
    "%s siirretty roskakoriin.",  // 121
    "Nimi",  // 122
    "Nimi ei ole kelvollista UTF-8:aa",  // 123
    "Seuraava",  // 124
    "Ei käyttöoikeutta",  // 125
    "Ei käyttöoikeutta – koko tuntematon",  // 126
    "Mikään tiedostonhallinta ei vastannut, eikä kansioiden avaamiseen ole asennettu ohjelmaa. Asenna tiedostonhallinta tai avaa tämä sijainti itse.",  // 127
    "Tiedostonhallintaa ei löytynyt",  // 128
    "Ei osumia",  // 129
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 130
    "Ei ongelmia.",  // 131
    "Ei todellisia ongelmia.",  // 132
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 133
    "Ei käytettävissä tiedostosta avatulle skannaukselle: sen tiedostot eivät ehkä ole tällä tietokoneella.",  // 134
    "Ei poistettu kokonaan: sisällä on liitetty toinen tiedostojärjestelmä, joka jätettiin ennalleen",  // 135
    "Ei skannattu",  // 136
    "Ei mitään",  // 137
    "Ei mitään verrattavaa",  // 138
    "Täällä ei ole mitään näytettävää.",  // 139
    "Avaa",  // 140
    "Avaa ikkunaan tiedostoon FILE tallennetun skannauksen (pakkaamaton, gzip tai zstd).",  // 141
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 142
    "Avaa tiedostonhallinnassa",  // 143
    "Avaa skannaus",  // 144
    "Avattu tiedostosta ”%s”",  // 145
    "Avattu tiedostosta ”%s”, kirjoittaja %s",  // 146
    "Avattu skannaus",  // 147
    "Avataan ”%s” …",  // 148
    "Muut",  // 149
    "Muiden sovellusten yksityiset tiedot",  // 150
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 151
    "Pakkaus epäonnistui",  // 152
    "Käyttö estetty",  // 153
    "Suojattu",  // 154
    "Suojattu järjestelmäsijainti",  // 155
    "Pikavalinta",  // 156
    "Lukuvirhe (ei käyttöoikeutta)",  // 157
    "Lukuvirhe (ohitettu liitos)",  // 158
    "Vain luku -sijainti",  // 159
    "Etä- tai FUSE-liitos – ei skannattu",  // 160
    "Poista poistolistalta",  // 161
    "Avaa viimeksi skannattu kansio uudelleen",  // 162
    "Skannaa uudelleen",  // 163
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 164
    "Tallenna skannaus",  // 165
    "Skannaus",  // 166
    "Skannaa kansion FOLDER (oletus: nykyinen kansio) ja kirjoittaa sen tiedostoon FILE ncdu:n ja gdu:n JSON-vientimuodossa (”-” vakiotulosteelle) ilman ikkunaa.",  // 167
    "Skannaa kansion FOLDER ikkunassa.",  // 168
    "Skannaus valmis: %s tiedosto|Skannaus valmis: %s tiedostoa",  // 169
    "Skannaushistoria on pois käytöstä",  // 170
    "Skannaus aloitettu",  // 171
    "Skannataan … %s/%s suoritinytimellä|Skannataan … %s/%s suoritinytimellä",  // 172
    "Haku",  // 173
    "Asetukset",  // 174
    "Osuus",  // 175
    "Näytä",  // 176
    "Näytä kaikki",  // 177
    "Näytä loki",  // 178
    "Näyttää version.",  // 179
    "Näyttää tämän ohjeen.",  // 180
    "Koko",  // 181
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 182
    "Pienet tiedostot",  // 183
    "Joitakin tallennettuja skannauksia ei voitu poistaa.",  // 184
    "Pysy yhdessä tiedostojärjestelmässä",  // 185
    "Järjestelmä",  // 186
    "Järjestelmäalue tai levykuva – ei skannattu",  // 187
    "Järjestelmäalueet (omistaja root)",  // 188
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 189
    "Arkistoa ei voitu luoda.",  // 190
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 191
    "Tiedoston pakatut tiedot ovat vioittuneet.",  // 192
    "Poistolista on tyhjä.",  // 193
    "Tiedostoa ei voitu lukea: %s",  // 194
    "Tiedosto loppuu ennen siinä olevaa skannausta.",  // 195
    "Tiedosto on tyhjä.",  // 196
    "Tiedosto ei ole JSON-vientimuotoinen skannaus.",  // 197
    "Tiedoston muotoversiota ei tueta.",  // 198
    "Kansiota, josta se tuli, ei enää ole",  // 199
    "Kohdetta ei voitu siirtää",  // 200
    "Kohdetta ei voitu poistaa",  // 201
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 202
    "Alkuperäinen sijainti on toisessa tiedostojärjestelmässä",  // 203
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 204
    "Skannattu kansio itse",  // 205
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 206
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 207
    "Roskakorissa ei enää ole tätä kohdetta",  // 208
    "Teema",  // 209
    "Suurilla kansioilla tämä voi kestää hetken.",  // 210
    "Tämä kansio: %s",  // 211
    "Tämä ei ole tavallinen tiedosto.",  // 212
    "Tämä ei ole sinun roskakorikansiosi",  // 213
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 214
    "Puu",  // 215
    "Tyyppi",  // 216
    "Kirjoita hakeaksesi",  // 217
    "Tasoa ylemmäs",  // 218
    "Tasoa ylemmäs (Alt+↑)",  // 219
    "Video",  // 220
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 221
    "Lähennä",  // 222
    "kohdetta ”%s” ei voi viedä tiedostoon ”%s”: %s",  // 223
    "kasvanut",  // 224
    "uusi",  // 225
    "uudempi",  // 226
    "vanhempi",  // 227
    "s",  // 228
    "pienentynyt",  // 229
    "%s lähtien",  // 230
    "ennallaan",  // 231
    "”%s” ei avaudu skannauksena.",  // 232
    "”%s” ei voitu poistaa: %s",  // 233
    "”%s” ei voitu siirtää roskakoriin: %s",  // 234
    "Tiedostoa ”%s” ei voitu kirjoittaa: %s",  // 235
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 236
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 237
    "📦 Pakkaa kansio (tar.gz)",  // 238
    "🗑 Merkitse poistettavaksi",  // 239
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
    "%s dossiers disparus · %s",  // 8
    "%s élément(s) n’ont pas pu être supprimés.",  // 9
    "%s élément(s) n’ont pas pu être mis à la corbeille.",  // 10
    "%s résultat|%s de résultats|%s résultats",  // 11
    "%s autre élément|%s d’autres éléments|%s autres éléments",  // 12
    "%s mis à la corbeille.",  // 13
    "%s problème(s) lors de l’analyse ou de la suppression",  // 14
    "%s problème(s) · %s attendus, ignorés",  // 15
    "%s récupérables",  // 16
    "%s depuis le %s",  // 17
    "%s utilisés · %s libres sur %s",  // 18
    "&Fichier",  // 19
    "&Aide",  // 20
    "&Outils",  // 21
    "A&ffichage",  // 22
    "(à l’octet %s)",  // 23
    "--export demande un nom de fichier et au plus un dossier.",  // 24
    "1 dossier disparu · %s",  // 25
    "Un dossier sur le chemin de cet élément est un lien symbolique",  // 26
    "Un groupe, pas un élément seul",  // 27
    "Un nom du fichier est vide ou contient « / ».",  // 28
    "Un nombre du fichier est négatif ou hors limites.",  // 29
    "Une valeur du fichier est trop longue.",  // 30
    "À propos de %s",  // 31
    "Âge",  // 32
    "Déjà compté ailleurs – non analysé à nouveau",  // 33
    "Une entrée du fichier n’est pas structurée comme l’exige le format d’export.",  // 34
    "Autre système de fichiers – non analysé",  // 35
    "Un autre élément porte maintenant son nom d’origine",  // 36
    "Autre utilisateur",  // 37
    "Dossier personnel d’un autre utilisateur",  // 38
    "Applications",  // 39
    "Archives",  // 40
    "Audio",  // 41
    "Automatique",  // 42
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 43
    "Annuler",  // 44
    "Annuler l’analyse",  // 45
    "Impossible d’ouvrir l’analyse",  // 46
    "Impossible d’enregistrer l’analyse",  // 47
    "Variation",  // 48
    "Choisir",  // 49
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 50
    "Choisir un dossier",  // 51
    "Vider",  // 52
    "Fermer",  // 53
    "Code/Données",  // 54
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 55
    "Comparer avec",  // 56
    "Compression de « %s »…",  // 57
    "Copier",  // 58
    "Copier le chemin",  // 59
    "Impossible d’écrire l’information de corbeille",  // 60
    "Ne compter les liens physiques qu’une fois",  // 61
    "Créé",  // 62
    "Sombre",  // 63
    "Suppr Marquer pour suppression",  // 64
    "Suppr Retirer de la liste de suppression",  // 65
    "Supprimer",  // 66
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 67
    "Erreur de suppression",  // 68
    "Liste de suppression",  // 69
    "Liste de suppression – les plus gros d’abord",  // 70
    "Liste de suppression : %s · %s",  // 71
    "Supprimer définitivement",  // 72
    "Supprimé",  // 73
    "%s supprimés définitivement — espace libéré.",  // 74
    "Échec de la suppression",  // 75
    "Désélectionner",  // 76
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 77
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 78
    "Développé par",  // 79
    "Avertissement",  // 80
    "Masquer l’avis",  // 81
    "Documents",  // 82
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 83
    "&Quitter",  // 84
    "Système entier (/)",  // 85
    "Toutes les analyses enregistrées sont supprimées. Ce qui a augmenté pourra de nouveau être affiché dès qu’un dossier aura été analysé deux fois.",  // 86
    "Attendus, ignorés",  // 87
    "Fichier",  // 88
    "Fichiers",  // 89
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 90
    "Dossier compressé",  // 91
    "Les tailles des dossiers de chaque analyse restent ici pour montrer ce qui a augmenté.",  // 92
    "Dossiers",  // 93
    "Oublier",  // 94
    "Oublier l’historique des analyses",  // 95
    "Oublier l’historique des analyses ?",  // 96
    "Libère : %s",  // 97
    "Croissance",  // 98
    "Masquer",  // 99
    "Dossier personnel",  // 100
    "Images",  // 101
    "Afficher le dossier",  // 102
    "Dans le plus grand sous-dossier",  // 103
    "Dans le plus grand sous-dossier (Alt+↓)",  // 104
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 105
    "Les éléments d’une corbeille ne peuvent pas être placés dans une corbeille",  // 106
    "Conserver l’historique des analyses",  // 107
    "Kelvora",  // 108
    "Langue",  // 109
    "Clair",  // 110
    "Journal",  // 111
    "Journal (%s)",  // 112
    "Carte",  // 113
    "Marquer pour suppression",  // 114
    "Marqué",  // 115
    "Marquage, suppression, compression et gestionnaire de fichiers sont désactivés.",  // 116
    "Modifié",  // 117
    "Points de montage",  // 118
    "Mettre %s élément(s) · %s à la corbeille ?",  // 119
    "Mettre à la corbeille",  // 120
    "%s mis à la corbeille.",  // 121
    "Nom",  // 122
    "Nom non valide en UTF-8",  // 123
    "Suivant",  // 124
    "Accès refusé",  // 125
    "Accès refusé – taille inconnue",  // 126
    "Aucun gestionnaire de fichiers n’a répondu et aucun programme pour ouvrir les dossiers n’est installé. Installez un gestionnaire de fichiers ou ouvrez cet emplacement vous-même.",  // 127
    "Aucun gestionnaire de fichiers trouvé",  // 128
    "Aucun résultat",  // 129
    "Aucun résultat dans les %s premiers éléments",  // 130
    "Aucun problème.",  // 131
    "Aucun vrai problème.",  // 132
    "Aucune corbeille n’est disponible pour cet emplacement",  // 133
    "Indisponible pour une analyse ouverte depuis un fichier : ses fichiers ne sont peut-être pas sur cet ordinateur.",  // 134
    "Pas entièrement supprimé : un autre système de fichiers est monté à l’intérieur et a été laissé tel quel",  // 135
    "Non analysé",  // 136
    "Rien",  // 137
    "Rien à comparer",  // 138
    "Rien à afficher ici.",  // 139
    "Ouvrir",  // 140
    "Ouvre dans la fenêtre une analyse enregistrée dans FILE (brut, gzip ou zstd).",  // 141
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 142
    "Ouvrir dans le gestionnaire de fichiers",  // 143
    "Ouvrir une analyse",  // 144
    "Ouvert depuis « %s »",  // 145
    "Ouvert depuis « %s », écrit par %s",  // 146
    "Analyse ouverte",  // 147
    "Ouverture de « %s » …",  // 148
    "Autre",  // 149
    "Données privées d’autres applications",  // 150
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 151
    "Échec de la compression",  // 152
    "Permission refusée",  // 153
    "Protégé",  // 154
    "Emplacement système protégé",  // 155
    "Choix rapide",  // 156
    "Erreur de lecture (accès refusé)",  // 157
    "Erreur de lecture (montage ignoré)",  // 158
    "Emplacement en lecture seule",  // 159
    "Montage distant ou FUSE – non analysé",  // 160
    "Retirer de la liste de suppression",  // 161
    "Rouvrir le dernier dossier analysé",  // 162
    "Réanalyser",  // 163
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 164
    "Enregistrer l’analyse",  // 165
    "Analyse",  // 166
    "Analyse FOLDER (par défaut : le dossier courant) et l’écrit dans FILE au format d’export JSON de ncdu et gdu (« - » pour la sortie standard), sans fenêtre.",  // 167
    "Analyse FOLDER dans la fenêtre.",  // 168
    "Analyse terminée : %s fichier|Analyse terminée : %s de fichiers|Analyse terminée : %s fichiers",  // 169
    "L’historique des analyses est désactivé",  // 170
    "Analyse démarrée",  // 171
    "Analyse en cours… sur %s de %s cœur du processeur|Analyse en cours… sur %s des %s cœurs du processeur|Analyse en cours… sur %s des %s cœurs du processeur",  // 172
    "Rechercher",  // 173
    "Paramètres",  // 174
    "Part",  // 175
    "Afficher",  // 176
    "Tout afficher",  // 177
    "Afficher le journal",  // 178
    "Affiche la version.",  // 179
    "Affiche cette aide.",  // 180
    "Taille",  // 181
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 182
    "Petits fichiers",  // 183
    "Certaines analyses enregistrées n’ont pas pu être supprimées.",  // 184
    "Rester sur un seul système de fichiers",  // 185
    "Système",  // 186
    "Zone système ou image disque – non analysée",  // 187
    "Zones système (appartenant à root)",  // 188
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 189
    "L’archive n’a pas pu être créée.",  // 190
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 191
    "Les données compressées du fichier sont endommagées.",  // 192
    "La liste de suppression est vide.",  // 193
    "Impossible de lire le fichier : %s",  // 194
    "Le fichier se termine avant l’analyse qu’il contient.",  // 195
    "Le fichier est vide.",  // 196
    "Le fichier n’est pas une analyse au format d’export JSON.",  // 197
    "La version de format du fichier n’est pas prise en charge.",  // 198
    "Le dossier d’où il vient n’existe plus",  // 199
    "L’élément n’a pas pu être déplacé",  // 200
    "L’élément n’a pas pu être supprimé",  // 201
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 202
    "L’emplacement d’origine se trouve sur un autre système de fichiers",  // 203
    "L’analyse ne connaît pas encore la nouvelle archive",  // 204
    "Le dossier analysé lui-même",  // 205
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 206
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 207
    "La corbeille ne contient plus cet élément",  // 208
    "Thème",  // 209
    "Cela peut prendre un moment pour les gros dossiers.",  // 210
    "Ce dossier : %s",  // 211
    "Ce n’est pas un fichier ordinaire.",  // 212
    "Ce n’est pas un dossier de corbeille qui vous appartient",  // 213
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 214
    "Arbre",  // 215
    "Type",  // 216
    "Tapez pour rechercher",  // 217
    "Remonter d’un niveau",  // 218
    "Remonter d’un niveau (Alt+↑)",  // 219
    "Vidéo",  // 220
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 221
    "Zoomer",  // 222
    "impossible d’exporter « %s » vers « %s » : %s",  // 223
    "augmenté",  // 224
    "nouveau",  // 225
    "plus récent",  // 226
    "plus ancien",  // 227
    "s",  // 228
    "réduit",  // 229
    "depuis le %s",  // 230
    "inchangé",  // 231
    "« %s » ne peut pas être ouvert comme analyse.",  // 232
    "« %s » n’a pas pu être supprimé : %s",  // 233
    "« %s » n’a pas pu être mis à la corbeille : %s",  // 234
    "Impossible d’écrire « %s » : %s",  // 235
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 236
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 237
    "📦 Compresser le dossier (tar.gz)",  // 238
    "🗑 Marquer pour suppression",  // 239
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
    "תיקיות שנעלמו: %s · %s",  // 8
    "פריטים שלא ניתן היה למחוק: %s.",  // 9
    "פריטים שלא ניתן היה להעביר לאשפה: %s.",  // 10
    "%s התאמה|%s התאמות|%s התאמות",  // 11
    "%s פריט נוסף|%s פריטים נוספים|%s פריטים נוספים",  // 12
    "%s הועבר לאשפה.",  // 13
    "בעיות במהלך הסריקה או המחיקה: %s",  // 14
    "בעיות: %s · צפויות, דולגו: %s",  // 15
    "ניתן לפנות %s",  // 16
    "%s מאז %s",  // 17
    "בשימוש %s · פנוי %s מתוך %s",  // 18
    "&קובץ",  // 19
    "&עזרה",  // 20
    "&כלים",  // 21
    "&תצוגה",  // 22
    "(בבית %s)",  // 23
    "‎--export‎ דורש שם קובץ ולכל היותר תיקייה אחת.",  // 24
    "תיקייה אחת נעלמה · %s",  // 25
    "אחת התיקיות בנתיב לפריט הזה היא קישור סמלי",  // 26
    "קבוצה, לא פריט בודד",  // 27
    "שם בקובץ ריק או מכיל „/”.",  // 28
    "מספר בקובץ שלילי או מחוץ לטווח.",  // 29
    "ערך בקובץ ארוך מדי.",  // 30
    "על אודות %s",  // 31
    "גיל",  // 32
    "כבר נספר במקום אחר – לא נסרק שוב",  // 33
    "רשומה בקובץ אינה בנויה כפי שתבנית הייצוא דורשת.",  // 34
    "מערכת קבצים אחרת – לא נסרקה",  // 35
    "לפריט אחר יש עכשיו את שמו המקורי",  // 36
    "משתמש אחר",  // 37
    "תיקיית הבית של משתמש אחר",  // 38
    "יישומים",  // 39
    "ארכיונים",  // 40
    "שמע",  // 41
    "אוטומטי",  // 42
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 43
    "ביטול",  // 44
    "ביטול הסריקה",  // 45
    "לא ניתן לפתוח את הסריקה",  // 46
    "לא ניתן לשמור את הסריקה",  // 47
    "שינוי",  // 48
    "בחירה",  // 49
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 50
    "בחירת תיקייה",  // 51
    "ניקוי",  // 52
    "סגירה",  // 53
    "קוד/נתונים",  // 54
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 55
    "השווה עם",  // 56
    "„%s” נדחס…",  // 57
    "העתקה",  // 58
    "העתקת נתיב",  // 59
    "לא ניתן לכתוב את רשומת האשפה",  // 60
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 61
    "נוצר",  // 62
    "כהה",  // 63
    "Del סימון למחיקה",  // 64
    "Del הסרה מרשימת המחיקה",  // 65
    "מחיקה",  // 66
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 67
    "שגיאת מחיקה",  // 68
    "רשימת מחיקה",  // 69
    "רשימת מחיקה – הגדולים תחילה",  // 70
    "רשימת מחיקה: %s · %s",  // 71
    "מחיקה לצמיתות",  // 72
    "נמחק",  // 73
    "%s נמחק לצמיתות — המקום התפנה.",  // 74
    "המחיקה נכשלה",  // 75
    "ביטול הבחירה",  // 76
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 77
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 78
    "פותח על ידי",  // 79
    "כתב ויתור",  // 80
    "סגירת ההודעה",  // 81
    "מסמכים",  // 82
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 83
    "&יציאה",  // 84
    "כל המערכת (/)",  // 85
    "כל הסריקות השמורות יימחקו. אפשר יהיה להציג שוב מה גדל לאחר שתיקייה תיסרק פעמיים.",  // 86
    "צפויות, דולגו",  // 87
    "קובץ",  // 88
    "קבצים",  // 89
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 90
    "התיקייה נדחסה",  // 91
    "גודלי התיקיות מכל סריקה נשמרים במחשב זה כדי להראות מה גדל.",  // 92
    "תיקיות",  // 93
    "שכח",  // 94
    "שכח את היסטוריית הסריקות",  // 95
    "לשכוח את היסטוריית הסריקות?",  // 96
    "משחרר: %s",  // 97
    "גידול",  // 98
    "הסתרה",  // 99
    "תיקיית הבית",  // 100
    "תמונות",  // 101
    "במנהל הקבצים",  // 102
    "אל תת־התיקייה הגדולה ביותר",  // 103
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 104
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 105
    "אי אפשר להעביר לאשפה פריטים שנמצאים בתוך אשפה",  // 106
    "שמור היסטוריית סריקות",  // 107
    "Kelvora",  // 108
    "שפה",  // 109
    "בהיר",  // 110
    "יומן",  // 111
    "יומן (%s)",  // 112
    "מפה",  // 113
    "סימון למחיקה",  // 114
    "מסומן",  // 115
    "סימון, מחיקה, דחיסה ומנהל הקבצים כבויים.",  // 116
    "שונה",  // 117
    "נקודות עיגון",  // 118
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 119
    "העברה לאשפה",  // 120
    "%s הועבר לאשפה.",  // 121
    "שם",  // 122
    "השם אינו בקידוד UTF-8 תקין",  // 123
    "הבא",  // 124
    "אין גישה",  // 125
    "אין גישה – הגודל אינו ידוע",  // 126
    "אף מנהל קבצים לא ענה, ולא מותקנת תוכנה לפתיחת תיקיות. יש להתקין מנהל קבצים או לפתוח את המיקום הזה בעצמך.",  // 127
    "לא נמצא מנהל קבצים",  // 128
    "אין התאמות",  // 129
    "אין התאמות ב־%s הפריטים הראשונים",  // 130
    "אין בעיות.",  // 131
    "אין בעיות של ממש.",  // 132
    "אין אשפה זמינה עבור מיקום זה",  // 133
    "לא זמין לסריקה שנפתחה מקובץ: ייתכן שהקבצים שלה אינם במחשב הזה.",  // 134
    "לא הוסר לגמרי: בתוכו מעוגנת מערכת קבצים אחרת, והיא נשארה כפי שהייתה",  // 135
    "לא נסרק",  // 136
    "כלום",  // 137
    "אין עם מה להשוות",  // 138
    "אין כאן מה להציג.",  // 139
    "פתיחה",  // 140
    "פותח בחלון סריקה שנשמרה ב־FILE (רגיל, gzip או zstd).",  // 141
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 142
    "פתיחה במנהל הקבצים",  // 143
    "פתיחת סריקה",  // 144
    "נפתח מ־„%s”",  // 145
    "נפתח מ־„%s”, נכתב על ידי %s",  // 146
    "סריקה שנפתחה",  // 147
    "„%s” נפתח …",  // 148
    "אחר",  // 149
    "נתונים פרטיים של יישומים אחרים",  // 150
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 151
    "הדחיסה נכשלה",  // 152
    "ההרשאה נדחתה",  // 153
    "מוגן",  // 154
    "מיקום מערכת מוגן",  // 155
    "בחירה מהירה",  // 156
    "שגיאת קריאה (אין גישה)",  // 157
    "שגיאת קריאה (עיגון שדולג)",  // 158
    "מיקום לקריאה בלבד",  // 159
    "עיגון מרוחק או FUSE – לא נסרק",  // 160
    "הסרה מרשימת המחיקה",  // 161
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 162
    "סריקה מחדש",  // 163
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 164
    "שמירת סריקה",  // 165
    "סריקה",  // 166
    "סורק את FOLDER (ברירת מחדל: התיקייה הנוכחית) וכותב אותה ל־FILE בתבנית הייצוא JSON של ncdu ו־gdu („-” לפלט התקני), ללא חלון.",  // 167
    "סורק את FOLDER בחלון.",  // 168
    "הסריקה הושלמה: %s קובץ|הסריקה הושלמה: %s קבצים|הסריקה הושלמה: %s קבצים",  // 169
    "היסטוריית הסריקות כבויה",  // 170
    "הסריקה החלה",  // 171
    "סורק … על %s מתוך %s ליבת מעבד|סורק … על %s מתוך %s ליבות מעבד|סורק … על %s מתוך %s ליבות מעבד",  // 172
    "חיפוש",  // 173
    "הגדרות",  // 174
    "חלק",  // 175
    "הצגה",  // 176
    "הצגת הכול",  // 177
    "הצגת היומן",  // 178
    "מציג את הגרסה.",  // 179
    "מציג את העזרה הזו.",  // 180
    "גודל",  // 181
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 182
    "קבצים קטנים",  // 183
    "לא ניתן היה למחוק חלק מהסריקות השמורות.",  // 184
    "להישאר במערכת קבצים אחת",  // 185
    "מערכת",  // 186
    "אזור מערכת או תמונת דיסק – לא נסרק",  // 187
    "אזורי מערכת (בבעלות root)",  // 188
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 189
    "לא ניתן היה ליצור את הארכיון.",  // 190
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 191
    "הנתונים הדחוסים בקובץ פגומים.",  // 192
    "רשימת המחיקה ריקה.",  // 193
    "לא ניתן היה לקרוא את הקובץ: %s",  // 194
    "הקובץ נגמר לפני שהסריקה שבו נגמרת.",  // 195
    "הקובץ ריק.",  // 196
    "הקובץ אינו סריקה בתבנית הייצוא JSON.",  // 197
    "גרסת התבנית של הקובץ אינה נתמכת.",  // 198
    "התיקייה שממנה הגיע כבר לא קיימת",  // 199
    "לא ניתן היה להעביר את הפריט",  // 200
    "לא ניתן היה להסיר את הפריט",  // 201
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 202
    "המקום המקורי נמצא במערכת קבצים אחרת",  // 203
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 204
    "התיקייה הנסרקת עצמה",  // 205
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 206
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 207
    "הפריט הזה כבר לא נמצא באשפה",  // 208
    "ערכת נושא",  // 209
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 210
    "תיקייה זו: %s",  // 211
    "זה אינו קובץ רגיל.",  // 212
    "זו אינה תיקיית אשפה שלך",  // 213
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 214
    "עץ",  // 215
    "סוג",  // 216
    "יש להקליד לחיפוש",  // 217
    "רמה אחת למעלה",  // 218
    "רמה אחת למעלה (Alt+↑)",  // 219
    "וידאו",  // 220
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 221
    "התקרבות",  // 222
    "לא ניתן לייצא את „%s” אל „%s”: %s",  // 223
    "גדל",  // 224
    "חדשה",  // 225
    "חדש יותר",  // 226
    "ישן יותר",  // 227
    "שנ׳",  // 228
    "קטן",  // 229
    "מאז %s",  // 230
    "ללא שינוי",  // 231
    "„%s” לא ניתן לפתיחה כסריקה.",  // 232
    "לא ניתן היה למחוק את „%s”: %s",  // 233
    "לא ניתן היה להעביר את „%s” לאשפה: %s",  // 234
    "לא ניתן היה לכתוב את „%s”: %s",  // 235
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 236
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 237
    "📦 דחיסת התיקייה (tar.gz)",  // 238
    "🗑 סימון למחיקה",  // 239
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
    "%s mappa eltűnt · %s",  // 8
    "%s elemet nem sikerült törölni.",  // 9
    "%s elemet nem sikerült áthelyezni a Kukába.",  // 10
    "%s találat|%s találat",  // 11
    "További %s elem|További %s elem",  // 12
    "%s áthelyezve a Kukába.",  // 13
    "%s probléma a vizsgálat vagy a törlés során",  // 14
    "%s probléma · %s várt, kihagyva",  // 15
    "%s felszabadítható",  // 16
    "%s %s óta",  // 17
    "%s foglalt · %s szabad, összesen %s",  // 18
    "&Fájl",  // 19
    "&Súgó",  // 20
    "&Eszközök",  // 21
    "&Nézet",  // 22
    "(bájt: %s)",  // 23
    "A --export egy fájlnevet és legfeljebb egy mappát vár.",  // 24
    "1 mappa eltűnt · %s",  // 25
    "Az elemhez vezető úton az egyik mappa szimbolikus link",  // 26
    "Csoport, nem egyetlen elem",  // 27
    "A fájl egyik neve üres vagy „/” jelet tartalmaz.",  // 28
    "A fájl egyik száma negatív vagy tartományon kívüli.",  // 29
    "A fájl egyik értéke túl hosszú.",  // 30
    "A(z) %s névjegye",  // 31
    "Kor",  // 32
    "Máshol már beleszámított – nincs újra átvizsgálva",  // 33
    "A fájl egyik bejegyzése nem az exportformátum szerint épül fel.",  // 34
    "Másik fájlrendszer – nincs átvizsgálva",  // 35
    "Az eredeti nevét most egy másik elem viseli",  // 36
    "Másik felhasználó",  // 37
    "Egy másik felhasználó saját mappája",  // 38
    "Alkalmazások",  // 39
    "Archívumok",  // 40
    "Hang",  // 41
    "Automatikus",  // 42
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 43
    "Mégse",  // 44
    "Vizsgálat megszakítása",  // 45
    "A vizsgálat nem nyitható meg",  // 46
    "A vizsgálat nem menthető",  // 47
    "Változás",  // 48
    "Kiválasztás",  // 49
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 50
    "Mappa kiválasztása",  // 51
    "Ürítés",  // 52
    "Bezárás",  // 53
    "Kód/adat",  // 54
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 55
    "Összehasonlítás ezzel",  // 56
    "„%s” tömörítése…",  // 57
    "Másolás",  // 58
    "Útvonal másolása",  // 59
    "Nem sikerült írni a Kuka-bejegyzést",  // 60
    "Kemény hivatkozások számolása csak egyszer",  // 61
    "Létrehozva",  // 62
    "Sötét",  // 63
    "Del Megjelölés törlésre",  // 64
    "Del Eltávolítás a törlési listáról",  // 65
    "Törlés",  // 66
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 67
    "Törlési hiba",  // 68
    "Törlési lista",  // 69
    "Törlési lista – a legnagyobbak elöl",  // 70
    "Törlési lista: %s · %s",  // 71
    "Végleges törlés",  // 72
    "Törölve",  // 73
    "%s véglegesen törölve — hely felszabadítva.",  // 74
    "A törlés sikertelen",  // 75
    "Kijelölés megszüntetése",  // 76
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 77
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 78
    "Fejlesztő",  // 79
    "Felelősségkizárás",  // 80
    "Értesítés elvetése",  // 81
    "Dokumentumok",  // 82
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 83
    "&Kilépés",  // 84
    "Teljes rendszer (/)",  // 85
    "Minden tárolt vizsgálat törlődik. A növekedés újra megjeleníthető, amint egy mappát kétszer megvizsgált.",  // 86
    "Várt, kihagyva",  // 87
    "Fájl",  // 88
    "Fájlok",  // 89
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 90
    "Mappa tömörítve",  // 91
    "Minden vizsgálat mappaméretei itt maradnak, hogy látsszon, mi nőtt.",  // 92
    "Mappák",  // 93
    "Törlés",  // 94
    "Vizsgálati előzmények törlése",  // 95
    "Törli a vizsgálati előzményeket?",  // 96
    "Felszabadít: %s",  // 97
    "Növekedés",  // 98
    "Elrejtés",  // 99
    "Saját mappa",  // 100
    "Képek",  // 101
    "Fájlkezelőben",  // 102
    "A legnagyobb almappába",  // 103
    "A legnagyobb almappába (Alt+↓)",  // 104
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 105
    "A Kukában lévő elemek nem helyezhetők át a Kukába",  // 106
    "Vizsgálati előzmények megőrzése",  // 107
    "Kelvora",  // 108
    "Nyelv",  // 109
    "Világos",  // 110
    "Napló",  // 111
    "Napló (%s)",  // 112
    "Térkép",  // 113
    "Megjelölés törlésre",  // 114
    "Megjelölve",  // 115
    "A jelölés, a törlés, a tömörítés és a fájlkezelő ki van kapcsolva.",  // 116
    "Módosítva",  // 117
    "Csatolási pontok",  // 118
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 119
    "Áthelyezés a Kukába",  // 120
    "%s áthelyezve a Kukába.",  // 121
    "Név",  // 122
    "A név nem érvényes UTF-8",  // 123
    "Következő",  // 124
    "Nincs hozzáférés",  // 125
    "Nincs hozzáférés – a méret ismeretlen",  // 126
    "Egyetlen fájlkezelő sem válaszolt, és nincs telepítve mappák megnyitására szolgáló program. Telepítsen egy fájlkezelőt, vagy nyissa meg ezt a helyet saját maga.",  // 127
    "Nem található fájlkezelő",  // 128
    "Nincs találat",  // 129
    "Nincs találat az első %s elem között",  // 130
    "Nincs probléma.",  // 131
    "Nincs valódi probléma.",  // 132
    "Ehhez a helyhez nem érhető el Kuka",  // 133
    "Fájlból megnyitott vizsgálatnál nem érhető el: a fájljai talán nincsenek ezen a számítógépen.",  // 134
    "Nem törlődött teljesen: benne egy másik fájlrendszer van csatolva, amely érintetlen maradt",  // 135
    "Nincs átvizsgálva",  // 136
    "Semmi",  // 137
    "Nincs mivel összehasonlítani",  // 138
    "Itt nincs mit megjeleníteni.",  // 139
    "Megnyitás",  // 140
    "Megnyitja az ablakban a FILE fájlba mentett vizsgálatot (tömörítetlen, gzip vagy zstd).",  // 141
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 142
    "Megnyitás a fájlkezelőben",  // 143
    "Vizsgálat megnyitása",  // 144
    "Megnyitva innen: „%s”",  // 145
    "Megnyitva innen: „%s”, írta: %s",  // 146
    "Megnyitott vizsgálat",  // 147
    "„%s” megnyitása …",  // 148
    "Egyéb",  // 149
    "Más alkalmazások személyes adatai",  // 150
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 151
    "A tömörítés sikertelen",  // 152
    "Hozzáférés megtagadva",  // 153
    "Védett",  // 154
    "Védett rendszerhely",  // 155
    "Gyors választás",  // 156
    "Olvasási hiba (nincs hozzáférés)",  // 157
    "Olvasási hiba (kihagyott csatolás)",  // 158
    "Csak olvasható hely",  // 159
    "Távoli vagy FUSE-csatolás – nincs átvizsgálva",  // 160
    "Eltávolítás a törlési listáról",  // 161
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 162
    "Újravizsgálás",  // 163
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 164
    "Vizsgálat mentése",  // 165
    "Vizsgálat",  // 166
    "Megvizsgálja a FOLDER mappát (alapértelmezés: az aktuális mappa), és az ncdu és a gdu JSON exportformátumában a FILE fájlba írja („-” a szabványos kimenethez), ablak nélkül.",  // 167
    "Megvizsgálja a FOLDER mappát az ablakban.",  // 168
    "A vizsgálat kész: %s fájl|A vizsgálat kész: %s fájl",  // 169
    "A vizsgálati előzmények ki vannak kapcsolva",  // 170
    "A vizsgálat elindult",  // 171
    "Vizsgálat… %s / %s processzormagon|Vizsgálat… %s / %s processzormagon",  // 172
    "Keresés",  // 173
    "Beállítások",  // 174
    "Arány",  // 175
    "Megjelenítés",  // 176
    "Összes megjelenítése",  // 177
    "Napló megjelenítése",  // 178
    "Megjeleníti a verziót.",  // 179
    "Megjeleníti ezt a súgót.",  // 180
    "Méret",  // 181
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 182
    "Kis fájlok",  // 183
    "Néhány tárolt vizsgálatot nem sikerült törölni.",  // 184
    "Maradás egy fájlrendszeren",  // 185
    "Rendszer",  // 186
    "Rendszerterület vagy lemezkép – nincs átvizsgálva",  // 187
    "Rendszerterületek (a root tulajdonában)",  // 188
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 189
    "Az archívumot nem sikerült létrehozni.",  // 190
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 191
    "A fájl tömörített adatai sérültek.",  // 192
    "A törlési lista üres.",  // 193
    "A fájl nem olvasható: %s",  // 194
    "A fájl előbb ér véget, mint a benne lévő vizsgálat.",  // 195
    "A fájl üres.",  // 196
    "A fájl nem JSON exportformátumú vizsgálat.",  // 197
    "A fájl formátumverziója nem támogatott.",  // 198
    "A mappa, ahonnan származik, már nem létezik",  // 199
    "Az elemet nem sikerült áthelyezni",  // 200
    "Az elemet nem sikerült eltávolítani",  // 201
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 202
    "Az eredeti hely egy másik fájlrendszeren van",  // 203
    "A vizsgálat még nem tud az új archívumról",  // 204
    "Maga a vizsgált mappa",  // 205
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 206
    "A Kukában már túl sok ilyen nevű fájl van",  // 207
    "A Kuka már nem tartalmazza ezt az elemet",  // 208
    "Téma",  // 209
    "Nagy mappáknál ez eltarthat egy ideig.",  // 210
    "Ez a mappa: %s",  // 211
    "Ez nem közönséges fájl.",  // 212
    "Ez nem az Ön Kuka mappája",  // 213
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 214
    "Fa",  // 215
    "Típus",  // 216
    "Gépeljen a kereséshez",  // 217
    "Egy szinttel feljebb",  // 218
    "Egy szinttel feljebb (Alt+↑)",  // 219
    "Videó",  // 220
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 221
    "Nagyítás",  // 222
    "„%s” nem exportálható ide: „%s”: %s",  // 223
    "nőtt",  // 224
    "új",  // 225
    "újabb",  // 226
    "régebbi",  // 227
    "mp",  // 228
    "csökkent",  // 229
    "%s óta",  // 230
    "változatlan",  // 231
    "„%s” nem nyitható meg vizsgálatként.",  // 232
    "„%s” törlése nem sikerült: %s",  // 233
    "„%s” áthelyezése a Kukába nem sikerült: %s",  // 234
    "„%s” nem írható: %s",  // 235
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 236
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 237
    "📦 Mappa tömörítése (tar.gz)",  // 238
    "🗑 Megjelölés törlésre",  // 239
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
    "%s cartelle scomparse · %s",  // 8
    "Impossibile eliminare %s elemento/i.",  // 9
    "Impossibile spostare nel cestino %s elemento/i.",  // 10
    "%s risultato|%s di risultati|%s risultati",  // 11
    "%s altro elemento|%s di altri elementi|%s altri elementi",  // 12
    "%s spostato nel cestino.",  // 13
    "%s problema/i durante l'analisi o l'eliminazione",  // 14
    "%s problema/i · %s previsti, saltati",  // 15
    "%s recuperabili",  // 16
    "%s dal %s",  // 17
    "%s usati · %s liberi su %s",  // 18
    "&File",  // 19
    "&Aiuto",  // 20
    "S&trumenti",  // 21
    "&Visualizza",  // 22
    "(al byte %s)",  // 23
    "--export richiede un nome di file e al massimo una cartella.",  // 24
    "1 cartella scomparsa · %s",  // 25
    "Una cartella nel percorso di questo elemento è un collegamento simbolico",  // 26
    "Un gruppo, non un singolo elemento",  // 27
    "Un nome del file è vuoto o contiene «/».",  // 28
    "Un numero del file è negativo o fuori intervallo.",  // 29
    "Un valore del file è troppo lungo.",  // 30
    "Informazioni su %s",  // 31
    "Età",  // 32
    "Già contata altrove – non analizzata di nuovo",  // 33
    "Una voce del file non è strutturata come richiede il formato di esportazione.",  // 34
    "Altro file system – non analizzato",  // 35
    "Un altro elemento ha ora il suo nome originale",  // 36
    "Altro utente",  // 37
    "Cartella home di un altro utente",  // 38
    "Applicazioni",  // 39
    "Archivi",  // 40
    "Audio",  // 41
    "Automatico",  // 42
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 43
    "Annulla",  // 44
    "Annulla analisi",  // 45
    "Impossibile aprire l’analisi",  // 46
    "Impossibile salvare l’analisi",  // 47
    "Variazione",  // 48
    "Scegli",  // 49
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 50
    "Scegli cartella",  // 51
    "Svuota",  // 52
    "Chiudi",  // 53
    "Codice/Dati",  // 54
    "Colore: per tipo di file o per età (mappa di calore)",  // 55
    "Confronta con",  // 56
    "Compressione di «%s»…",  // 57
    "Copia",  // 58
    "Copia percorso",  // 59
    "Impossibile scrivere le informazioni del cestino",  // 60
    "Conta i collegamenti fisici una sola volta",  // 61
    "Creato",  // 62
    "Scuro",  // 63
    "Canc Segna per l'eliminazione",  // 64
    "Canc Rimuovi dall'elenco di eliminazione",  // 65
    "Elimina",  // 66
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 67
    "Errore di eliminazione",  // 68
    "Elenco di eliminazione",  // 69
    "Elenco di eliminazione – prima i più grandi",  // 70
    "Elenco di eliminazione: %s · %s",  // 71
    "Elimina definitivamente",  // 72
    "Eliminato",  // 73
    "%s eliminati definitivamente — spazio liberato.",  // 74
    "Eliminazione non riuscita",  // 75
    "Deseleziona",  // 76
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 77
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 78
    "Sviluppato da",  // 79
    "Esclusione di responsabilità",  // 80
    "Ignora avviso",  // 81
    "Documenti",  // 82
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 83
    "&Esci",  // 84
    "Intero sistema (/)",  // 85
    "Tutte le analisi salvate vengono eliminate. Ciò che è cresciuto potrà essere mostrato di nuovo quando una cartella sarà stata analizzata due volte.",  // 86
    "Previsti, saltati",  // 87
    "File",  // 88
    "File",  // 89
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 90
    "Cartella compressa",  // 91
    "Le dimensioni delle cartelle di ogni analisi restano qui per mostrare cosa è cresciuto.",  // 92
    "Cartelle",  // 93
    "Dimentica",  // 94
    "Dimentica la cronologia delle analisi",  // 95
    "Dimenticare la cronologia delle analisi?",  // 96
    "Libera: %s",  // 97
    "Crescita",  // 98
    "Nascondi",  // 99
    "Cartella home",  // 100
    "Immagini",  // 101
    "Nel gestore di file",  // 102
    "Nella sottocartella più grande",  // 103
    "Nella sottocartella più grande (Alt+↓)",  // 104
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 105
    "Gli elementi che si trovano in un cestino non possono essere spostati in un cestino",  // 106
    "Conserva la cronologia delle analisi",  // 107
    "Kelvora",  // 108
    "Lingua",  // 109
    "Chiaro",  // 110
    "Registro",  // 111
    "Registro (%s)",  // 112
    "Mappa",  // 113
    "Segna per l'eliminazione",  // 114
    "Segnato",  // 115
    "Selezione, eliminazione, compressione e gestore di file sono disattivati.",  // 116
    "Modificato",  // 117
    "Punti di mount",  // 118
    "Spostare nel cestino %s elemento/i · %s?",  // 119
    "Sposta nel cestino",  // 120
    "%s spostati nel cestino.",  // 121
    "Nome",  // 122
    "Il nome non è UTF-8 valido",  // 123
    "Successivo",  // 124
    "Nessun accesso",  // 125
    "Nessun accesso – dimensione sconosciuta",  // 126
    "Nessun gestore di file ha risposto e non è installato alcun programma per aprire le cartelle. Installa un gestore di file oppure apri questa posizione manualmente.",  // 127
    "Nessun gestore di file trovato",  // 128
    "Nessun risultato",  // 129
    "Nessuna corrispondenza nei primi %s elementi",  // 130
    "Nessun problema.",  // 131
    "Nessun problema reale.",  // 132
    "Nessun cestino disponibile per questa posizione",  // 133
    "Non disponibile per un’analisi aperta da un file: i suoi file potrebbero non essere su questo computer.",  // 134
    "Non rimosso del tutto: all’interno è montato un altro file system, che è stato lasciato com’era",  // 135
    "Non analizzato",  // 136
    "Niente",  // 137
    "Niente con cui confrontare",  // 138
    "Niente da mostrare qui.",  // 139
    "Apri",  // 140
    "Apre nella finestra un’analisi salvata in FILE (semplice, gzip o zstd).",  // 141
    "Apri la cartella corrente nel gestore di file",  // 142
    "Apri nel gestore di file",  // 143
    "Apri analisi",  // 144
    "Aperto da «%s»",  // 145
    "Aperto da «%s», scritto da %s",  // 146
    "Analisi aperta",  // 147
    "Apertura di «%s» …",  // 148
    "Altro",  // 149
    "Dati privati di altre app",  // 150
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 151
    "Compressione non riuscita",  // 152
    "Permesso negato",  // 153
    "Protetto",  // 154
    "Posizione di sistema protetta",  // 155
    "Scelta rapida",  // 156
    "Errore di lettura (nessun accesso)",  // 157
    "Errore di lettura (mount saltato)",  // 158
    "Posizione di sola lettura",  // 159
    "Mount remoto o FUSE – non analizzato",  // 160
    "Rimuovi dall'elenco di eliminazione",  // 161
    "Riapri l'ultima cartella analizzata",  // 162
    "Rianalizza",  // 163
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 164
    "Salva analisi",  // 165
    "Analisi",  // 166
    "Analizza FOLDER (predefinita: la cartella corrente) e lo scrive in FILE nel formato di esportazione JSON di ncdu e gdu («-» per lo standard output), senza finestra.",  // 167
    "Analizza FOLDER nella finestra.",  // 168
    "Analisi completata: %s file|Analisi completata: %s di file|Analisi completata: %s file",  // 169
    "La cronologia delle analisi è disattivata",  // 170
    "Analisi avviata",  // 171
    "Analisi in corso… su %s di %s core della CPU|Analisi in corso… su %s di %s di core della CPU|Analisi in corso… su %s di %s core della CPU",  // 172
    "Cerca",  // 173
    "Impostazioni",  // 174
    "Quota",  // 175
    "Mostra",  // 176
    "Mostra tutto",  // 177
    "Mostra registro",  // 178
    "Mostra la versione.",  // 179
    "Mostra questo aiuto.",  // 180
    "Dimensione",  // 181
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 182
    "File piccoli",  // 183
    "Alcune analisi salvate non sono state eliminate.",  // 184
    "Resta su un solo file system",  // 185
    "Sistema",  // 186
    "Area di sistema o immagine disco – non analizzata",  // 187
    "Aree di sistema (di proprietà di root)",  // 188
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 189
    "Impossibile creare l'archivio.",  // 190
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 191
    "I dati compressi del file sono danneggiati.",  // 192
    "L'elenco di eliminazione è vuoto.",  // 193
    "Impossibile leggere il file: %s",  // 194
    "Il file finisce prima dell’analisi che contiene.",  // 195
    "Il file è vuoto.",  // 196
    "Il file non è un’analisi nel formato di esportazione JSON.",  // 197
    "La versione del formato del file non è supportata.",  // 198
    "La cartella da cui proviene non esiste più",  // 199
    "Impossibile spostare l'elemento",  // 200
    "Impossibile rimuovere l’elemento",  // 201
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 202
    "La posizione originale si trova su un altro file system",  // 203
    "L'analisi non conosce ancora il nuovo archivio",  // 204
    "La cartella analizzata stessa",  // 205
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 206
    "Il cestino contiene già troppi file con quel nome",  // 207
    "Il cestino non contiene più questo elemento",  // 208
    "Tema",  // 209
    "Per cartelle grandi può richiedere un po' di tempo.",  // 210
    "Questa cartella: %s",  // 211
    "Non è un file normale.",  // 212
    "Questa non è una cartella del cestino di tua proprietà",  // 213
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 214
    "Albero",  // 215
    "Tipo",  // 216
    "Digita per cercare",  // 217
    "Su di un livello",  // 218
    "Su di un livello (Alt+↑)",  // 219
    "Video",  // 220
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 221
    "Ingrandisci",  // 222
    "impossibile esportare «%s» in «%s»: %s",  // 223
    "aumentato",  // 224
    "nuova",  // 225
    "più recente",  // 226
    "più vecchio",  // 227
    "s",  // 228
    "ridotto",  // 229
    "dal %s",  // 230
    "invariata",  // 231
    "«%s» non può essere aperto come analisi.",  // 232
    "Impossibile eliminare «%s»: %s",  // 233
    "Impossibile spostare «%s» nel cestino: %s",  // 234
    "Impossibile scrivere «%s»: %s",  // 235
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 236
    "«%s» è protetto e non può essere spostato nel cestino.",  // 237
    "📦 Comprimi cartella (tar.gz)",  // 238
    "🗑 Segna per l'eliminazione",  // 239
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
    "消えたフォルダー: %s · %s",  // 8
    "%s 個の項目を削除できませんでした。",  // 9
    "%s 個の項目をゴミ箱に移動できませんでした。",  // 10
    "%s 件の一致",  // 11
    "ほか %s 個の項目",  // 12
    "%s をゴミ箱に移動しました。",  // 13
    "スキャンまたは削除中に %s 件の問題",  // 14
    "%s 件の問題 · %s 件は想定内でスキップ",  // 15
    "%s を解放可能",  // 16
    "%s（%s以降）",  // 17
    "%s 使用中 · %s 空き (全体 %s)",  // 18
    "ファイル(&F)",  // 19
    "ヘルプ(&H)",  // 20
    "ツール(&T)",  // 21
    "表示(&V)",  // 22
    "（%s バイト目）",  // 23
    "--export にはファイル名と、最大 1 つのフォルダーが必要です。",  // 24
    "消えたフォルダー: 1 · %s",  // 25
    "この項目へのパス上のフォルダーがシンボリックリンクです",  // 26
    "単一の項目ではなくグループ",  // 27
    "ファイル内の名前が空か「/」を含んでいます。",  // 28
    "ファイル内の数値が負か範囲外です。",  // 29
    "ファイル内の値が長すぎます。",  // 30
    "%s について",  // 31
    "経過期間",  // 32
    "別の場所で集計済み – 再スキャンなし",  // 33
    "ファイル内の項目がエクスポート形式の求める構造になっていません。",  // 34
    "別のファイルシステム – 未スキャン",  // 35
    "元の名前は現在ほかの項目が使っています",  // 36
    "別のユーザー",  // 37
    "別のユーザーのホームフォルダー",  // 38
    "アプリケーション",  // 39
    "アーカイブ",  // 40
    "オーディオ",  // 41
    "自動",  // 42
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 43
    "キャンセル",  // 44
    "スキャンを中止",  // 45
    "スキャンを開けません",  // 46
    "スキャンを保存できません",  // 47
    "増減",  // 48
    "選択",  // 49
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 50
    "フォルダーを選択",  // 51
    "クリア",  // 52
    "閉じる",  // 53
    "コード/データ",  // 54
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 55
    "比較対象",  // 56
    "「%s」を圧縮しています…",  // 57
    "コピー",  // 58
    "パスをコピー",  // 59
    "ゴミ箱の情報を書き込めませんでした",  // 60
    "ハードリンクは 1 回だけ数える",  // 61
    "作成日時",  // 62
    "ダーク",  // 63
    "Del 削除対象に追加",  // 64
    "Del 削除リストから外す",  // 65
    "削除",  // 66
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 67
    "削除エラー",  // 68
    "削除リスト",  // 69
    "削除リスト – 大きい順",  // 70
    "削除リスト: %s · %s",  // 71
    "完全に削除",  // 72
    "削除済み",  // 73
    "%s を完全に削除しました — 空き容量が増えました。",  // 74
    "削除に失敗しました",  // 75
    "選択を解除",  // 76
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 77
    "検出された不要データ – 通常は安全に削除できます",  // 78
    "開発",  // 79
    "免責事項",  // 80
    "通知を閉じる",  // 81
    "ドキュメント",  // 82
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 83
    "終了(&X)",  // 84
    "システム全体 (/)",  // 85
    "保存されたスキャンはすべて削除されます。フォルダーを 2 回スキャンすると、再び増減を表示できます。",  // 86
    "想定内、スキップ",  // 87
    "ファイル",  // 88
    "ファイル数",  // 89
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 90
    "フォルダーを圧縮しました",  // 91
    "各スキャンのフォルダーサイズをこのコンピューターに残し、増減を表示します。",  // 92
    "フォルダー",  // 93
    "消去",  // 94
    "スキャン履歴を消去",  // 95
    "スキャン履歴を消去しますか?",  // 96
    "解放される容量: %s",  // 97
    "増減",  // 98
    "隠す",  // 99
    "ホームフォルダー",  // 100
    "画像",  // 101
    "フォルダーを開く",  // 102
    "最大のサブフォルダーへ",  // 103
    "最大のサブフォルダーへ (Alt+↓)",  // 104
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 105
    "ゴミ箱の中の項目はゴミ箱に移動できません",  // 106
    "スキャン履歴を保存",  // 107
    "Kelvora",  // 108
    "言語",  // 109
    "ライト",  // 110
    "ログ",  // 111
    "ログ (%s)",  // 112
    "マップ",  // 113
    "削除対象に追加",  // 114
    "追加済み",  // 115
    "削除リストへの追加、削除、圧縮、ファイルマネージャーは使えません。",  // 116
    "更新日時",  // 117
    "マウントポイント",  // 118
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 119
    "ゴミ箱に移動",  // 120
    "%s をゴミ箱に移動しました。",  // 121
    "名前",  // 122
    "名前が有効な UTF-8 ではありません",  // 123
    "次へ",  // 124
    "アクセス権なし",  // 125
    "アクセス権なし – サイズ不明",  // 126
    "ファイルマネージャーが応答せず、フォルダーを開くプログラムもインストールされていません。ファイルマネージャーをインストールするか、この場所を自分で開いてください。",  // 127
    "ファイルマネージャーが見つかりません",  // 128
    "一致なし",  // 129
    "最初の %s 項目に一致なし",  // 130
    "問題はありません。",  // 131
    "実際の問題はありません。",  // 132
    "この場所で使えるゴミ箱がありません",  // 133
    "ファイルから開いたスキャンでは使えません。そのファイルはこのコンピューターにないかもしれません。",  // 134
    "完全には削除されませんでした: 中に別のファイルシステムがマウントされており、そのまま残しました",  // 135
    "未スキャン",  // 136
    "なし",  // 137
    "比較できるスキャンがありません",  // 138
    "ここに表示するものはありません。",  // 139
    "開く",  // 140
    "FILE に保存したスキャン（無圧縮、gzip、zstd）をウィンドウで開きます。",  // 141
    "現在のフォルダーをファイルマネージャーで開く",  // 142
    "ファイルマネージャーで開く",  // 143
    "スキャンを開く",  // 144
    "「%s」から開きました",  // 145
    "「%s」から開きました（作成: %s）",  // 146
    "開いたスキャン",  // 147
    "「%s」を開いています …",  // 148
    "その他",  // 149
    "他のアプリの非公開データ",  // 150
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 151
    "圧縮に失敗しました",  // 152
    "アクセスが拒否されました",  // 153
    "保護",  // 154
    "保護されたシステムの場所",  // 155
    "クイック選択",  // 156
    "読み取りエラー (アクセス権なし)",  // 157
    "読み取りエラー (マウントをスキップ)",  // 158
    "読み取り専用の場所",  // 159
    "リモートまたは FUSE マウント – 未スキャン",  // 160
    "削除リストから外す",  // 161
    "前回スキャンしたフォルダーを再度開く",  // 162
    "再スキャン",  // 163
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 164
    "スキャンを保存",  // 165
    "スキャン",  // 166
    "FOLDER（既定: 現在のフォルダー）をスキャンし、ncdu と gdu の JSON エクスポート形式で FILE に書き込みます（「-」は標準出力）。ウィンドウは開きません。",  // 167
    "ウィンドウで FOLDER をスキャンします。",  // 168
    "スキャン完了: %s 個のファイル",  // 169
    "スキャン履歴はオフです",  // 170
    "スキャンを開始しました",  // 171
    "スキャン中… %s / %s 個の CPU コアを使用",  // 172
    "検索",  // 173
    "設定",  // 174
    "割合",  // 175
    "表示",  // 176
    "すべて表示",  // 177
    "ログを表示",  // 178
    "バージョンを表示します。",  // 179
    "このヘルプを表示します。",  // 180
    "サイズ",  // 181
    "サイズはディスク上で実際に占有している容量です。",  // 182
    "小さなファイル",  // 183
    "一部の保存済みスキャンを削除できませんでした。",  // 184
    "1 つのファイルシステム内に留める",  // 185
    "システム",  // 186
    "システム領域またはディスクイメージ – 未スキャン",  // 187
    "システム領域 (root 所有)",  // 188
    "このサンドボックスではシステムフォルダーは表示されません。",  // 189
    "アーカイブを作成できませんでした。",  // 190
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 191
    "ファイル内の圧縮データが壊れています。",  // 192
    "削除リストは空です。",  // 193
    "ファイルを読み込めませんでした: %s",  // 194
    "ファイルが中のスキャンより先に終わっています。",  // 195
    "ファイルが空です。",  // 196
    "このファイルは JSON エクスポート形式のスキャンではありません。",  // 197
    "このファイルの形式バージョンには対応していません。",  // 198
    "元のフォルダーはもう存在しません",  // 199
    "項目を移動できませんでした",  // 200
    "項目を削除できませんでした",  // 201
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 202
    "元の場所は別のファイルシステム上にあります",  // 203
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 204
    "スキャンしたフォルダー自体",  // 205
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 206
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 207
    "この項目はもうゴミ箱にありません",  // 208
    "テーマ",  // 209
    "大きなフォルダーでは時間がかかる場合があります。",  // 210
    "このフォルダー: %s",  // 211
    "通常のファイルではありません。",  // 212
    "これはあなたのゴミ箱フォルダーではありません",  // 213
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 214
    "ツリー",  // 215
    "種類",  // 216
    "入力して検索",  // 217
    "1 つ上の階層へ",  // 218
    "1 つ上の階層へ (Alt+↑)",  // 219
    "ビデオ",  // 220
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 221
    "ズームイン",  // 222
    "「%s」を「%s」にエクスポートできません: %s",  // 223
    "増加",  // 224
    "新規",  // 225
    "新しい",  // 226
    "古い",  // 227
    "秒",  // 228
    "減少",  // 229
    "%s以降",  // 230
    "変化なし",  // 231
    "「%s」をスキャンとして開けません。",  // 232
    "「%s」を削除できませんでした: %s",  // 233
    "「%s」をゴミ箱に移動できませんでした: %s",  // 234
    "「%s」を書き込めませんでした: %s",  // 235
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 236
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 237
    "📦 フォルダーを圧縮 (tar.gz)",  // 238
    "🗑 削除対象に追加",  // 239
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
    "사라진 폴더 %s개 · %s",  // 8
    "항목 %s개를 삭제하지 못했습니다.",  // 9
    "항목 %s개를 휴지통으로 옮기지 못했습니다.",  // 10
    "일치 항목 %s개",  // 11
    "항목 %s개 더 있음",  // 12
    "%s을(를) 휴지통으로 옮겼습니다.",  // 13
    "검사 또는 삭제 중 문제 %s개",  // 14
    "문제 %s개 · 예상된 항목 %s개 건너뜀",  // 15
    "%s 확보 가능",  // 16
    "%s (%s 이후)",  // 17
    "%s 사용 중 · %s 남음 (전체 %s)",  // 18
    "파일(&F)",  // 19
    "도움말(&H)",  // 20
    "도구(&T)",  // 21
    "보기(&V)",  // 22
    "(%s번째 바이트)",  // 23
    "--export에는 파일 이름과 최대 하나의 폴더가 필요합니다.",  // 24
    "사라진 폴더 1개 · %s",  // 25
    "이 항목으로 가는 경로의 폴더가 심볼릭 링크입니다",  // 26
    "단일 항목이 아닌 그룹",  // 27
    "파일의 이름이 비어 있거나 “/”를 포함합니다.",  // 28
    "파일의 숫자가 음수이거나 범위를 벗어났습니다.",  // 29
    "파일의 값이 너무 깁니다.",  // 30
    "%s 정보",  // 31
    "기간",  // 32
    "다른 위치에서 이미 집계됨 – 다시 검사 안 함",  // 33
    "파일의 항목이 내보내기 형식이 요구하는 구조가 아닙니다.",  // 34
    "다른 파일 시스템 – 검사 안 함",  // 35
    "다른 항목이 지금 원래 이름을 쓰고 있습니다",  // 36
    "다른 사용자",  // 37
    "다른 사용자의 홈 폴더",  // 38
    "응용 프로그램",  // 39
    "압축 파일",  // 40
    "오디오",  // 41
    "자동",  // 42
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 43
    "취소",  // 44
    "검사 취소",  // 45
    "검사를 열 수 없음",  // 46
    "검사를 저장할 수 없음",  // 47
    "증감",  // 48
    "선택",  // 49
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 50
    "폴더 선택",  // 51
    "비우기",  // 52
    "닫기",  // 53
    "코드/데이터",  // 54
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 55
    "비교 대상",  // 56
    "“%s” 압축 중…",  // 57
    "복사",  // 58
    "경로 복사",  // 59
    "휴지통 기록을 쓸 수 없습니다",  // 60
    "하드 링크는 한 번만 세기",  // 61
    "만든 날짜",  // 62
    "어둡게",  // 63
    "Del 삭제 대상으로 표시",  // 64
    "Del 삭제 목록에서 제거",  // 65
    "삭제",  // 66
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 67
    "삭제 오류",  // 68
    "삭제 목록",  // 69
    "삭제 목록 – 큰 항목부터",  // 70
    "삭제 목록: %s · %s",  // 71
    "영구 삭제",  // 72
    "삭제됨",  // 73
    "%s을(를) 영구 삭제했습니다 — 공간이 확보되었습니다.",  // 74
    "삭제 실패",  // 75
    "선택 해제",  // 76
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 77
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 78
    "개발",  // 79
    "면책 조항",  // 80
    "알림 닫기",  // 81
    "문서",  // 82
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 83
    "끝내기(&X)",  // 84
    "전체 시스템 (/)",  // 85
    "저장된 검사가 모두 삭제됩니다. 폴더를 두 번 검사하면 다시 증감을 볼 수 있습니다.",  // 86
    "예상됨, 건너뜀",  // 87
    "파일",  // 88
    "파일 수",  // 89
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 90
    "폴더 압축됨",  // 91
    "각 검사의 폴더 크기를 이 컴퓨터에 남겨 증감을 보여 줍니다.",  // 92
    "폴더",  // 93
    "지우기",  // 94
    "검사 기록 지우기",  // 95
    "검사 기록을 지울까요?",  // 96
    "확보되는 공간: %s",  // 97
    "증감",  // 98
    "숨기기",  // 99
    "홈 폴더",  // 100
    "이미지",  // 101
    "파일 관리자에서 보기",  // 102
    "가장 큰 하위 폴더로",  // 103
    "가장 큰 하위 폴더로 (Alt+↓)",  // 104
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 105
    "휴지통 안의 항목은 휴지통으로 옮길 수 없습니다",  // 106
    "검사 기록 보관",  // 107
    "Kelvora",  // 108
    "언어",  // 109
    "밝게",  // 110
    "로그",  // 111
    "로그 (%s)",  // 112
    "맵",  // 113
    "삭제 대상으로 표시",  // 114
    "표시됨",  // 115
    "표시, 삭제, 압축, 파일 관리자를 사용할 수 없습니다.",  // 116
    "수정한 날짜",  // 117
    "마운트 지점",  // 118
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 119
    "휴지통으로 이동",  // 120
    "%s을(를) 휴지통으로 옮겼습니다.",  // 121
    "이름",  // 122
    "이름이 올바른 UTF-8이 아님",  // 123
    "다음",  // 124
    "접근 권한 없음",  // 125
    "접근 권한 없음 – 크기 알 수 없음",  // 126
    "응답한 파일 관리자가 없고 폴더를 여는 프로그램도 설치되어 있지 않습니다. 파일 관리자를 설치하거나 이 위치를 직접 여세요.",  // 127
    "파일 관리자를 찾을 수 없음",  // 128
    "일치 항목 없음",  // 129
    "처음 %s개 항목에 일치 항목 없음",  // 130
    "문제가 없습니다.",  // 131
    "실제 문제는 없습니다.",  // 132
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 133
    "파일에서 연 검사에서는 사용할 수 없습니다. 해당 파일이 이 컴퓨터에 없을 수 있습니다.",  // 134
    "완전히 제거되지 않음: 안에 다른 파일 시스템이 마운트되어 있어 그대로 두었습니다",  // 135
    "검사 안 함",  // 136
    "없음",  // 137
    "비교할 검사가 없음",  // 138
    "여기에 표시할 항목이 없습니다.",  // 139
    "열기",  // 140
    "FILE에 저장된 검사(비압축, gzip 또는 zstd)를 창에서 엽니다.",  // 141
    "현재 폴더를 파일 관리자에서 열기",  // 142
    "파일 관리자에서 열기",  // 143
    "검사 열기",  // 144
    "“%s”에서 열림",  // 145
    "“%s”에서 열림, 작성: %s",  // 146
    "열린 검사",  // 147
    "“%s” 여는 중 …",  // 148
    "기타",  // 149
    "다른 앱의 개인 데이터",  // 150
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 151
    "압축 실패",  // 152
    "권한이 거부되었습니다",  // 153
    "보호됨",  // 154
    "보호된 시스템 위치",  // 155
    "빠른 선택",  // 156
    "읽기 오류 (접근 권한 없음)",  // 157
    "읽기 오류 (마운트 건너뜀)",  // 158
    "읽기 전용 위치",  // 159
    "원격 또는 FUSE 마운트 – 검사 안 함",  // 160
    "삭제 목록에서 제거",  // 161
    "마지막으로 검사한 폴더 다시 열기",  // 162
    "다시 검사",  // 163
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 164
    "검사 저장",  // 165
    "검사",  // 166
    "FOLDER(기본값: 현재 폴더)를 검사하여 ncdu와 gdu의 JSON 내보내기 형식으로 FILE에 씁니다(“-”는 표준 출력). 창은 열지 않습니다.",  // 167
    "창에서 FOLDER를 검사합니다.",  // 168
    "검사 완료: 파일 %s개",  // 169
    "검사 기록이 꺼져 있음",  // 170
    "검사 시작됨",  // 171
    "검사 중… CPU 코어 %s/%s개 사용",  // 172
    "검색",  // 173
    "설정",  // 174
    "비율",  // 175
    "보기",  // 176
    "모두 보기",  // 177
    "로그 보기",  // 178
    "버전을 표시합니다.",  // 179
    "이 도움말을 표시합니다.",  // 180
    "크기",  // 181
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 182
    "작은 파일",  // 183
    "저장된 검사 일부를 삭제하지 못했습니다.",  // 184
    "한 파일 시스템 안에서만 검사",  // 185
    "시스템",  // 186
    "시스템 영역 또는 디스크 이미지 – 검사 안 함",  // 187
    "시스템 영역 (root 소유)",  // 188
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 189
    "압축 파일을 만들 수 없습니다.",  // 190
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 191
    "파일의 압축 데이터가 손상되었습니다.",  // 192
    "삭제 목록이 비어 있습니다.",  // 193
    "파일을 읽을 수 없습니다: %s",  // 194
    "파일이 그 안의 검사보다 먼저 끝납니다.",  // 195
    "파일이 비어 있습니다.",  // 196
    "이 파일은 JSON 내보내기 형식의 검사가 아닙니다.",  // 197
    "파일의 형식 버전은 지원되지 않습니다.",  // 198
    "원래 있던 폴더가 더 이상 없습니다",  // 199
    "항목을 옮길 수 없습니다",  // 200
    "항목을 제거할 수 없습니다",  // 201
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 202
    "원래 위치가 다른 파일 시스템에 있습니다",  // 203
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 204
    "검사한 폴더 자체",  // 205
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 206
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 207
    "휴지통에 이 항목이 더 이상 없습니다",  // 208
    "테마",  // 209
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 210
    "이 폴더: %s",  // 211
    "일반 파일이 아닙니다.",  // 212
    "사용자의 휴지통 폴더가 아닙니다",  // 213
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 214
    "트리",  // 215
    "형식",  // 216
    "입력하여 검색",  // 217
    "한 단계 위로",  // 218
    "한 단계 위로 (Alt+↑)",  // 219
    "비디오",  // 220
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 221
    "확대",  // 222
    "“%s”을(를) “%s”(으)로 내보낼 수 없습니다: %s",  // 223
    "증가",  // 224
    "새 폴더",  // 225
    "최근",  // 226
    "오래됨",  // 227
    "초",  // 228
    "감소",  // 229
    "%s 이후",  // 230
    "변화 없음",  // 231
    "“%s”을(를) 검사로 열 수 없습니다.",  // 232
    "“%s”을(를) 삭제하지 못했습니다: %s",  // 233
    "“%s”을(를) 휴지통으로 옮기지 못했습니다: %s",  // 234
    "“%s”을(를) 쓸 수 없습니다: %s",  // 235
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 236
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 237
    "📦 폴더 압축 (tar.gz)",  // 238
    "🗑 삭제 대상으로 표시",  // 239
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
    "%s mappen verdwenen · %s",  // 8
    "%s item(s) konden niet worden verwijderd.",  // 9
    "%s item(s) konden niet naar de prullenbak worden verplaatst.",  // 10
    "%s resultaat|%s resultaten",  // 11
    "Nog %s item|Nog %s items",  // 12
    "%s naar de prullenbak verplaatst.",  // 13
    "%s probleem/problemen bij het scannen of verwijderen",  // 14
    "%s probleem/problemen · %s verwacht, overgeslagen",  // 15
    "%s vrij te maken",  // 16
    "%s sinds %s",  // 17
    "%s gebruikt · %s vrij van %s",  // 18
    "&Bestand",  // 19
    "&Help",  // 20
    "E&xtra",  // 21
    "Beel&d",  // 22
    "(bij byte %s)",  // 23
    "--export heeft een bestandsnaam en hoogstens één map nodig.",  // 24
    "1 map verdwenen · %s",  // 25
    "Een map op het pad naar dit item is een symbolische koppeling",  // 26
    "Een groep, geen afzonderlijk item",  // 27
    "Een naam in het bestand is leeg of bevat ‘/’.",  // 28
    "Een getal in het bestand is negatief of buiten bereik.",  // 29
    "Een waarde in het bestand is te lang.",  // 30
    "Over %s",  // 31
    "Leeftijd",  // 32
    "Elders al meegeteld – niet opnieuw gescand",  // 33
    "Een item in het bestand is niet opgebouwd zoals de exportindeling vereist.",  // 34
    "Ander bestandssysteem – niet gescand",  // 35
    "Een ander item heeft nu de oorspronkelijke naam",  // 36
    "Andere gebruiker",  // 37
    "Persoonlijke map van een andere gebruiker",  // 38
    "Toepassingen",  // 39
    "Archieven",  // 40
    "Geluid",  // 41
    "Automatisch",  // 42
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 43
    "Annuleren",  // 44
    "Scan annuleren",  // 45
    "Scan kan niet worden geopend",  // 46
    "Scan kan niet worden opgeslagen",  // 47
    "Verschil",  // 48
    "Kiezen",  // 49
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 50
    "Map kiezen",  // 51
    "Wissen",  // 52
    "Sluiten",  // 53
    "Code/gegevens",  // 54
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 55
    "Vergelijken met",  // 56
    "‘%s’ wordt gecomprimeerd …",  // 57
    "Kopiëren",  // 58
    "Pad kopiëren",  // 59
    "Kon de prullenbakgegevens niet schrijven",  // 60
    "Harde koppelingen slechts één keer tellen",  // 61
    "Aangemaakt",  // 62
    "Donker",  // 63
    "Del Markeren voor verwijdering",  // 64
    "Del Van de verwijderlijst halen",  // 65
    "Verwijderen",  // 66
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 67
    "Fout bij verwijderen",  // 68
    "Verwijderlijst",  // 69
    "Verwijderlijst – grootste eerst",  // 70
    "Verwijderlijst: %s · %s",  // 71
    "Definitief verwijderen",  // 72
    "Verwijderd",  // 73
    "%s definitief verwijderd — ruimte vrijgemaakt.",  // 74
    "Verwijderen mislukt",  // 75
    "Deselecteren",  // 76
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 77
    "Overbodige bestanden – meestal veilig te verwijderen",  // 78
    "Ontwikkeld door",  // 79
    "Disclaimer",  // 80
    "Melding sluiten",  // 81
    "Documenten",  // 82
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 83
    "&Afsluiten",  // 84
    "Hele systeem (/)",  // 85
    "Alle opgeslagen scans worden verwijderd. Wat gegroeid is, kan weer worden getoond zodra een map twee keer is gescand.",  // 86
    "Verwacht, overgeslagen",  // 87
    "Bestand",  // 88
    "Bestanden",  // 89
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 90
    "Map gecomprimeerd",  // 91
    "Mapgroottes van elke scan blijven hier bewaard om te tonen wat er groeide.",  // 92
    "Mappen",  // 93
    "Vergeten",  // 94
    "Scangeschiedenis vergeten",  // 95
    "Scangeschiedenis vergeten?",  // 96
    "Maakt vrij: %s",  // 97
    "Groei",  // 98
    "Verbergen",  // 99
    "Persoonlijke map",  // 100
    "Afbeeldingen",  // 101
    "Tonen in map",  // 102
    "Naar de grootste submap",  // 103
    "Naar de grootste submap (Alt+↓)",  // 104
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 105
    "Items in een prullenbak kunnen niet naar een prullenbak worden verplaatst",  // 106
    "Scangeschiedenis bewaren",  // 107
    "Kelvora",  // 108
    "Taal",  // 109
    "Licht",  // 110
    "Logboek",  // 111
    "Logboek (%s)",  // 112
    "Kaart",  // 113
    "Markeren voor verwijdering",  // 114
    "Gemarkeerd",  // 115
    "Markeren, verwijderen, comprimeren en de bestandsbeheerder staan uit.",  // 116
    "Gewijzigd",  // 117
    "Koppelpunten",  // 118
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 119
    "Naar prullenbak verplaatsen",  // 120
    "%s naar de prullenbak verplaatst.",  // 121
    "Naam",  // 122
    "Naam is geen geldige UTF-8",  // 123
    "Volgende",  // 124
    "Geen toegang",  // 125
    "Geen toegang – grootte onbekend",  // 126
    "Geen bestandsbeheerder reageerde en er is geen programma geïnstalleerd om mappen te openen. Installeer een bestandsbeheerder of open deze locatie zelf.",  // 127
    "Geen bestandsbeheerder gevonden",  // 128
    "Geen resultaten",  // 129
    "Geen resultaten in de eerste %s items",  // 130
    "Geen problemen.",  // 131
    "Geen echte problemen.",  // 132
    "Voor deze locatie is geen prullenbak beschikbaar",  // 133
    "Niet beschikbaar voor een scan die uit een bestand is geopend: de bestanden staan misschien niet op deze computer.",  // 134
    "Niet volledig verwijderd: er is binnenin een ander bestandssysteem aangekoppeld, dat ongemoeid is gelaten",  // 135
    "Niet gescand",  // 136
    "Niets",  // 137
    "Niets om mee te vergelijken",  // 138
    "Hier is niets te tonen.",  // 139
    "Openen",  // 140
    "Opent een in FILE opgeslagen scan (ongecomprimeerd, gzip of zstd) in het venster.",  // 141
    "Huidige map openen in bestandsbeheerder",  // 142
    "Openen in bestandsbeheerder",  // 143
    "Scan openen",  // 144
    "Geopend uit ‘%s’",  // 145
    "Geopend uit ‘%s’, geschreven door %s",  // 146
    "Geopende scan",  // 147
    "‘%s’ wordt geopend …",  // 148
    "Overig",  // 149
    "Privégegevens van andere apps",  // 150
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 151
    "Comprimeren mislukt",  // 152
    "Toegang geweigerd",  // 153
    "Beschermd",  // 154
    "Beschermde systeemlocatie",  // 155
    "Snelkeuze",  // 156
    "Leesfout (geen toegang)",  // 157
    "Leesfout (koppeling overgeslagen)",  // 158
    "Alleen-lezenlocatie",  // 159
    "Externe of FUSE-koppeling – niet gescand",  // 160
    "Van de verwijderlijst halen",  // 161
    "De laatst gescande map opnieuw openen",  // 162
    "Opnieuw scannen",  // 163
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 164
    "Scan opslaan",  // 165
    "Scannen",  // 166
    "Scant FOLDER (standaard: de huidige map) en schrijft die naar FILE in de JSON-exportindeling van ncdu en gdu (‘-’ voor standaarduitvoer), zonder venster.",  // 167
    "Scant FOLDER in het venster.",  // 168
    "Scan voltooid: %s bestand|Scan voltooid: %s bestanden",  // 169
    "Scangeschiedenis staat uit",  // 170
    "Scan gestart",  // 171
    "Bezig met scannen … op %s van %s CPU-kern|Bezig met scannen … op %s van %s CPU-kernen",  // 172
    "Zoeken",  // 173
    "Instellingen",  // 174
    "Aandeel",  // 175
    "Tonen",  // 176
    "Alles tonen",  // 177
    "Logboek tonen",  // 178
    "Toont de versie.",  // 179
    "Toont deze hulp.",  // 180
    "Grootte",  // 181
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 182
    "Kleine bestanden",  // 183
    "Sommige opgeslagen scans konden niet worden verwijderd.",  // 184
    "Op één bestandssysteem blijven",  // 185
    "Systeem",  // 186
    "Systeemgebied of schijfkopie – niet gescand",  // 187
    "Systeemgebieden (eigendom van root)",  // 188
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 189
    "Het archief kon niet worden aangemaakt.",  // 190
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 191
    "De gecomprimeerde gegevens in het bestand zijn beschadigd.",  // 192
    "De verwijderlijst is leeg.",  // 193
    "Het bestand kon niet worden gelezen: %s",  // 194
    "Het bestand houdt op voordat de scan erin klaar is.",  // 195
    "Het bestand is leeg.",  // 196
    "Het bestand is geen scan in de JSON-exportindeling.",  // 197
    "De indelingsversie van het bestand wordt niet ondersteund.",  // 198
    "De map waar het vandaan kwam bestaat niet meer",  // 199
    "Het item kon niet worden verplaatst",  // 200
    "Het item kon niet worden verwijderd",  // 201
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 202
    "De oorspronkelijke locatie staat op een ander bestandssysteem",  // 203
    "De scan weet nog niets van het nieuwe archief",  // 204
    "De gescande map zelf",  // 205
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 206
    "De prullenbak bevat al te veel bestanden met die naam",  // 207
    "De prullenbak bevat dit item niet meer",  // 208
    "Thema",  // 209
    "Bij grote mappen kan dit even duren.",  // 210
    "Deze map: %s",  // 211
    "Dit is geen gewoon bestand.",  // 212
    "Dit is geen prullenbakmap van u",  // 213
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 214
    "Boom",  // 215
    "Soort",  // 216
    "Typ om te zoeken",  // 217
    "Eén niveau omhoog",  // 218
    "Eén niveau omhoog (Alt+↑)",  // 219
    "Video",  // 220
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 221
    "Inzoomen",  // 222
    "kan ‘%s’ niet exporteren naar ‘%s’: %s",  // 223
    "gegroeid",  // 224
    "nieuw",  // 225
    "nieuwer",  // 226
    "ouder",  // 227
    "s",  // 228
    "gekrompen",  // 229
    "sinds %s",  // 230
    "ongewijzigd",  // 231
    "‘%s’ kan niet als scan worden geopend.",  // 232
    "‘%s’ kon niet worden verwijderd: %s",  // 233
    "‘%s’ kon niet naar de prullenbak worden verplaatst: %s",  // 234
    "‘%s’ kon niet worden geschreven: %s",  // 235
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 236
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 237
    "📦 Map comprimeren (tar.gz)",  // 238
    "🗑 Markeren voor verwijdering",  // 239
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
    "Zniknięte katalogi: %s · %s",  // 8
    "Nie udało się usunąć elementów: %s.",  // 9
    "Nie udało się przenieść do kosza elementów: %s.",  // 10
    "%s wynik|%s wyniki|%s wyników",  // 11
    "%s kolejny element|%s kolejne elementy|%s kolejnych elementów",  // 12
    "Przeniesiono do kosza: %s.",  // 13
    "Problemy podczas skanowania lub usuwania: %s",  // 14
    "Problemy: %s · oczekiwane, pominięte: %s",  // 15
    "Do odzyskania: %s",  // 16
    "%s od %s",  // 17
    "Zajęte: %s · wolne: %s z %s",  // 18
    "&Plik",  // 19
    "Pomo&c",  // 20
    "&Narzędzia",  // 21
    "&Widok",  // 22
    "(bajt %s)",  // 23
    "--export wymaga nazwy pliku i co najwyżej jednego katalogu.",  // 24
    "1 katalog zniknął · %s",  // 25
    "Jeden z katalogów na ścieżce do tego elementu jest dowiązaniem symbolicznym",  // 26
    "Grupa, nie pojedynczy element",  // 27
    "Nazwa w pliku jest pusta lub zawiera „/”.",  // 28
    "Liczba w pliku jest ujemna lub poza zakresem.",  // 29
    "Wartość w pliku jest za długa.",  // 30
    "O programie %s",  // 31
    "Wiek",  // 32
    "Policzono już gdzie indziej – nie skanowano ponownie",  // 33
    "Wpis w pliku nie ma układu wymaganego przez format eksportu.",  // 34
    "Inny system plików – nie skanowano",  // 35
    "Inny element nosi teraz jego pierwotną nazwę",  // 36
    "Inny użytkownik",  // 37
    "Katalog domowy innego użytkownika",  // 38
    "Programy",  // 39
    "Archiwa",  // 40
    "Dźwięk",  // 41
    "Automatycznie",  // 42
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 43
    "Anuluj",  // 44
    "Anuluj skanowanie",  // 45
    "Nie można otworzyć skanowania",  // 46
    "Nie można zapisać skanowania",  // 47
    "Zmiana",  // 48
    "Wybierz",  // 49
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 50
    "Wybierz katalog",  // 51
    "Wyczyść",  // 52
    "Zamknij",  // 53
    "Kod/dane",  // 54
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 55
    "Porównaj z",  // 56
    "Kompresowanie „%s”…",  // 57
    "Kopiuj",  // 58
    "Kopiuj ścieżkę",  // 59
    "Nie udało się zapisać informacji kosza",  // 60
    "Licz dowiązania twarde tylko raz",  // 61
    "Utworzono",  // 62
    "Ciemny",  // 63
    "Del Oznacz do usunięcia",  // 64
    "Del Usuń z listy do usunięcia",  // 65
    "Usuń",  // 66
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 67
    "Błąd usuwania",  // 68
    "Lista do usunięcia",  // 69
    "Lista do usunięcia – od największych",  // 70
    "Lista do usunięcia: %s · %s",  // 71
    "Usuń trwale",  // 72
    "Usunięto",  // 73
    "Trwale usunięto %s — zwolniono miejsce.",  // 74
    "Usuwanie się nie powiodło",  // 75
    "Odznacz",  // 76
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 77
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 78
    "Opracowane przez",  // 79
    "Zastrzeżenie",  // 80
    "Odrzuć powiadomienie",  // 81
    "Dokumenty",  // 82
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 83
    "&Zakończ",  // 84
    "Cały system (/)",  // 85
    "Wszystkie zapisane skanowania zostaną usunięte. Przyrost będzie można znów pokazać, gdy katalog zostanie przeskanowany dwukrotnie.",  // 86
    "Oczekiwane, pominięte",  // 87
    "Plik",  // 88
    "Pliki",  // 89
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 90
    "Skompresowano katalog",  // 91
    "Rozmiary katalogów z każdego skanowania zostają tutaj, by pokazać przyrost.",  // 92
    "Katalogi",  // 93
    "Zapomnij",  // 94
    "Zapomnij historię skanowania",  // 95
    "Zapomnieć historię skanowania?",  // 96
    "Zwolni: %s",  // 97
    "Przyrost",  // 98
    "Ukryj",  // 99
    "Katalog domowy",  // 100
    "Obrazy",  // 101
    "Pokaż w katalogu",  // 102
    "Do największego podkatalogu",  // 103
    "Do największego podkatalogu (Alt+↓)",  // 104
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 105
    "Elementów znajdujących się w koszu nie można przenieść do kosza",  // 106
    "Przechowuj historię skanowania",  // 107
    "Kelvora",  // 108
    "Język",  // 109
    "Jasny",  // 110
    "Dziennik",  // 111
    "Dziennik (%s)",  // 112
    "Mapa",  // 113
    "Oznacz do usunięcia",  // 114
    "Oznaczone",  // 115
    "Zaznaczanie, usuwanie, kompresja i menedżer plików są wyłączone.",  // 116
    "Zmieniono",  // 117
    "Punkty montowania",  // 118
    "Przenieść do kosza elementy: %s · %s?",  // 119
    "Przenieś do kosza",  // 120
    "Przeniesiono do kosza %s.",  // 121
    "Nazwa",  // 122
    "Nazwa nie jest poprawnym UTF-8",  // 123
    "Następny",  // 124
    "Brak dostępu",  // 125
    "Brak dostępu – rozmiar nieznany",  // 126
    "Żaden menedżer plików nie odpowiedział i nie zainstalowano programu do otwierania katalogów. Zainstaluj menedżer plików lub otwórz tę lokalizację samodzielnie.",  // 127
    "Nie znaleziono menedżera plików",  // 128
    "Brak wyników",  // 129
    "Brak wyników wśród pierwszych %s elementów",  // 130
    "Brak problemów.",  // 131
    "Brak rzeczywistych problemów.",  // 132
    "Dla tego położenia nie jest dostępny żaden kosz",  // 133
    "Niedostępne dla skanowania otwartego z pliku: jego pliki mogą nie znajdować się na tym komputerze.",  // 134
    "Nie usunięto całkowicie: wewnątrz zamontowano inny system plików, który pozostawiono bez zmian",  // 135
    "Nie skanowano",  // 136
    "Nic",  // 137
    "Brak danych do porównania",  // 138
    "Nic tu nie ma do wyświetlenia.",  // 139
    "Otwórz",  // 140
    "Otwiera w oknie skanowanie zapisane w FILE (zwykłe, gzip lub zstd).",  // 141
    "Otwórz bieżący katalog w menedżerze plików",  // 142
    "Otwórz w menedżerze plików",  // 143
    "Otwórz skanowanie",  // 144
    "Otwarto z „%s”",  // 145
    "Otwarto z „%s”, zapisane przez %s",  // 146
    "Otwarte skanowanie",  // 147
    "Otwieranie „%s” …",  // 148
    "Inne",  // 149
    "Prywatne dane innych programów",  // 150
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 151
    "Kompresowanie się nie powiodło",  // 152
    "Odmowa dostępu",  // 153
    "Chronione",  // 154
    "Chronione położenie systemowe",  // 155
    "Szybki wybór",  // 156
    "Błąd odczytu (brak dostępu)",  // 157
    "Błąd odczytu (pominięte montowanie)",  // 158
    "Położenie tylko do odczytu",  // 159
    "Montowanie zdalne lub FUSE – nie skanowano",  // 160
    "Usuń z listy do usunięcia",  // 161
    "Otwórz ponownie ostatnio skanowany katalog",  // 162
    "Skanuj ponownie",  // 163
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 164
    "Zapisz skanowanie",  // 165
    "Skanowanie",  // 166
    "Skanuje FOLDER (domyślnie: bieżący katalog) i zapisuje go do FILE w formacie eksportu JSON programów ncdu i gdu („-” dla standardowego wyjścia), bez okna.",  // 167
    "Skanuje FOLDER w oknie.",  // 168
    "Ukończono skanowanie: %s plik|Ukończono skanowanie: %s pliki|Ukończono skanowanie: %s plików",  // 169
    "Historia skanowania jest wyłączona",  // 170
    "Rozpoczęto skanowanie",  // 171
    "Skanowanie… na %s z %s rdzenia procesora|Skanowanie… na %s z %s rdzeni procesora|Skanowanie… na %s z %s rdzeni procesora",  // 172
    "Wyszukiwanie",  // 173
    "Ustawienia",  // 174
    "Udział",  // 175
    "Pokaż",  // 176
    "Pokaż wszystko",  // 177
    "Pokaż dziennik",  // 178
    "Wyświetla wersję.",  // 179
    "Wyświetla tę pomoc.",  // 180
    "Rozmiar",  // 181
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 182
    "Małe pliki",  // 183
    "Nie udało się usunąć niektórych zapisanych skanowań.",  // 184
    "Pozostań w jednym systemie plików",  // 185
    "System",  // 186
    "Obszar systemowy lub obraz dysku – nie skanowano",  // 187
    "Obszary systemowe (należące do roota)",  // 188
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 189
    "Nie udało się utworzyć archiwum.",  // 190
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 191
    "Skompresowane dane w pliku są uszkodzone.",  // 192
    "Lista do usunięcia jest pusta.",  // 193
    "Nie można odczytać pliku: %s",  // 194
    "Plik kończy się przed końcem zawartego w nim skanowania.",  // 195
    "Plik jest pusty.",  // 196
    "Plik nie jest skanowaniem w formacie eksportu JSON.",  // 197
    "Wersja formatu pliku nie jest obsługiwana.",  // 198
    "Katalog, z którego pochodzi, już nie istnieje",  // 199
    "Nie udało się przenieść elementu",  // 200
    "Nie udało się usunąć elementu",  // 201
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 202
    "Pierwotne miejsce znajduje się w innym systemie plików",  // 203
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 204
    "Sam skanowany katalog",  // 205
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 206
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 207
    "Kosz nie zawiera już tego elementu",  // 208
    "Motyw",  // 209
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 210
    "Ten katalog: %s",  // 211
    "To nie jest zwykły plik.",  // 212
    "To nie jest Twój katalog kosza",  // 213
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 214
    "Drzewo",  // 215
    "Typ",  // 216
    "Wpisz, aby wyszukać",  // 217
    "W górę o poziom",  // 218
    "W górę o poziom (Alt+↑)",  // 219
    "Wideo",  // 220
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 221
    "Powiększ",  // 222
    "nie można wyeksportować „%s” do „%s”: %s",  // 223
    "urosło",  // 224
    "nowy",  // 225
    "nowsze",  // 226
    "starsze",  // 227
    "s",  // 228
    "zmalało",  // 229
    "od %s",  // 230
    "bez zmian",  // 231
    "„%s” nie daje się otworzyć jako skanowanie.",  // 232
    "Nie udało się usunąć „%s”: %s",  // 233
    "Nie udało się przenieść „%s” do kosza: %s",  // 234
    "Nie można zapisać „%s”: %s",  // 235
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 236
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 237
    "📦 Kompresuj katalog (tar.gz)",  // 238
    "🗑 Oznacz do usunięcia",  // 239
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
    "%s pastas desaparecidas · %s",  // 8
    "Não foi possível eliminar %s item(ns).",  // 9
    "Não foi possível mover %s item(ns) para o lixo.",  // 10
    "%s correspondência|%s de correspondências|%s correspondências",  // 11
    "Mais %s item|Mais %s de itens|Mais %s itens",  // 12
    "%s movido para o lixo.",  // 13
    "%s problema(s) ao analisar ou eliminar",  // 14
    "%s problema(s) · %s esperados, ignorados",  // 15
    "%s recuperáveis",  // 16
    "%s desde %s",  // 17
    "%s usados · %s livres de %s",  // 18
    "&Ficheiro",  // 19
    "A&juda",  // 20
    "F&erramentas",  // 21
    "&Ver",  // 22
    "(no byte %s)",  // 23
    "--export precisa de um nome de ficheiro e no máximo uma pasta.",  // 24
    "1 pasta desaparecida · %s",  // 25
    "Uma pasta no caminho deste item é uma ligação simbólica",  // 26
    "Um grupo, não um único item",  // 27
    "Um nome do ficheiro está vazio ou contém «/».",  // 28
    "Um número do ficheiro é negativo ou está fora do intervalo.",  // 29
    "Um valor do ficheiro é demasiado longo.",  // 30
    "Acerca do %s",  // 31
    "Idade",  // 32
    "Já contada noutro local – não analisada de novo",  // 33
    "Uma entrada do ficheiro não tem a estrutura que o formato de exportação exige.",  // 34
    "Outro sistema de ficheiros – não analisado",  // 35
    "Outro item tem agora o seu nome original",  // 36
    "Outro utilizador",  // 37
    "Pasta pessoal de outro utilizador",  // 38
    "Aplicações",  // 39
    "Arquivos",  // 40
    "Áudio",  // 41
    "Automático",  // 42
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 43
    "Cancelar",  // 44
    "Cancelar análise",  // 45
    "Não é possível abrir a análise",  // 46
    "Não é possível guardar a análise",  // 47
    "Variação",  // 48
    "Escolher",  // 49
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 50
    "Escolher pasta",  // 51
    "Limpar",  // 52
    "Fechar",  // 53
    "Código/Dados",  // 54
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 55
    "Comparar com",  // 56
    "A comprimir «%s»…",  // 57
    "Copiar",  // 58
    "Copiar caminho",  // 59
    "Não foi possível escrever o registo do lixo",  // 60
    "Contar ligações físicas só uma vez",  // 61
    "Criado",  // 62
    "Escuro",  // 63
    "Del Marcar para eliminar",  // 64
    "Del Remover da lista de eliminação",  // 65
    "Eliminar",  // 66
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 67
    "Erro ao eliminar",  // 68
    "Lista de eliminação",  // 69
    "Lista de eliminação – maiores primeiro",  // 70
    "Lista de eliminação: %s · %s",  // 71
    "Eliminar permanentemente",  // 72
    "Eliminado",  // 73
    "%s eliminados permanentemente — espaço libertado.",  // 74
    "Falha ao eliminar",  // 75
    "Desmarcar seleção",  // 76
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 77
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 78
    "Desenvolvido por",  // 79
    "Aviso legal",  // 80
    "Dispensar aviso",  // 81
    "Documentos",  // 82
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 83
    "&Sair",  // 84
    "Sistema inteiro (/)",  // 85
    "Todas as análises guardadas são eliminadas. O que cresceu poderá voltar a ser mostrado quando uma pasta tiver sido analisada duas vezes.",  // 86
    "Esperados, ignorados",  // 87
    "Ficheiro",  // 88
    "Ficheiros",  // 89
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 90
    "Pasta comprimida",  // 91
    "Os tamanhos das pastas de cada análise ficam aqui para mostrar o que cresceu.",  // 92
    "Pastas",  // 93
    "Esquecer",  // 94
    "Esquecer o histórico de análises",  // 95
    "Esquecer o histórico de análises?",  // 96
    "Liberta: %s",  // 97
    "Crescimento",  // 98
    "Ocultar",  // 99
    "Pasta pessoal",  // 100
    "Imagens",  // 101
    "Mostrar na pasta",  // 102
    "Para a maior subpasta",  // 103
    "Para a maior subpasta (Alt+↓)",  // 104
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 105
    "Os itens que estão num lixo não podem ser movidos para o lixo",  // 106
    "Guardar o histórico de análises",  // 107
    "Kelvora",  // 108
    "Idioma",  // 109
    "Claro",  // 110
    "Registo",  // 111
    "Registo (%s)",  // 112
    "Mapa",  // 113
    "Marcar para eliminar",  // 114
    "Marcado",  // 115
    "Marcar, eliminar, comprimir e o gestor de ficheiros estão desativados.",  // 116
    "Modificado",  // 117
    "Pontos de montagem",  // 118
    "Mover %s item(ns) · %s para o lixo?",  // 119
    "Mover para o lixo",  // 120
    "%s movidos para o lixo.",  // 121
    "Nome",  // 122
    "O nome não é UTF-8 válido",  // 123
    "Seguinte",  // 124
    "Sem acesso",  // 125
    "Sem acesso – tamanho desconhecido",  // 126
    "Nenhum gestor de ficheiros respondeu e não está instalado nenhum programa para abrir pastas. Instale um gestor de ficheiros ou abra esta localização manualmente.",  // 127
    "Nenhum gestor de ficheiros encontrado",  // 128
    "Sem correspondências",  // 129
    "Sem resultados nos primeiros %s itens",  // 130
    "Sem problemas.",  // 131
    "Sem problemas reais.",  // 132
    "Não há nenhum lixo disponível para esta localização",  // 133
    "Indisponível para uma análise aberta a partir de um ficheiro: os seus ficheiros podem não estar neste computador.",  // 134
    "Não foi removido por completo: está montado lá dentro outro sistema de ficheiros, que ficou como estava",  // 135
    "Não analisado",  // 136
    "Nada",  // 137
    "Nada com que comparar",  // 138
    "Nada para mostrar aqui.",  // 139
    "Abrir",  // 140
    "Abre na janela uma análise guardada em FILE (simples, gzip ou zstd).",  // 141
    "Abrir a pasta atual no gestor de ficheiros",  // 142
    "Abrir no gestor de ficheiros",  // 143
    "Abrir análise",  // 144
    "Aberto a partir de «%s»",  // 145
    "Aberto a partir de «%s», escrito por %s",  // 146
    "Análise aberta",  // 147
    "A abrir «%s» …",  // 148
    "Outros",  // 149
    "Dados privados de outras aplicações",  // 150
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 151
    "Falha ao comprimir",  // 152
    "Permissão negada",  // 153
    "Protegido",  // 154
    "Localização protegida do sistema",  // 155
    "Escolha rápida",  // 156
    "Erro de leitura (sem acesso)",  // 157
    "Erro de leitura (montagem ignorada)",  // 158
    "Localização só de leitura",  // 159
    "Montagem remota ou FUSE – não analisada",  // 160
    "Remover da lista de eliminação",  // 161
    "Reabrir a última pasta analisada",  // 162
    "Voltar a analisar",  // 163
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 164
    "Guardar análise",  // 165
    "Análise",  // 166
    "Analisa FOLDER (predefinição: a pasta atual) e escreve-a em FILE no formato de exportação JSON do ncdu e do gdu («-» para a saída padrão), sem janela.",  // 167
    "Analisa FOLDER na janela.",  // 168
    "Análise concluída: %s ficheiro|Análise concluída: %s de ficheiros|Análise concluída: %s ficheiros",  // 169
    "O histórico de análises está desativado",  // 170
    "Análise iniciada",  // 171
    "A analisar… em %s de %s núcleo de CPU|A analisar… em %s de %s de núcleos de CPU|A analisar… em %s de %s núcleos de CPU",  // 172
    "Procurar",  // 173
    "Definições",  // 174
    "Quota",  // 175
    "Mostrar",  // 176
    "Mostrar tudo",  // 177
    "Mostrar registo",  // 178
    "Mostra a versão.",  // 179
    "Mostra esta ajuda.",  // 180
    "Tamanho",  // 181
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 182
    "Ficheiros pequenos",  // 183
    "Não foi possível eliminar algumas análises guardadas.",  // 184
    "Ficar num só sistema de ficheiros",  // 185
    "Sistema",  // 186
    "Área do sistema ou imagem de disco – não analisada",  // 187
    "Áreas do sistema (pertencentes a root)",  // 188
    "As pastas do sistema não são visíveis nesta sandbox.",  // 189
    "Não foi possível criar o arquivo.",  // 190
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 191
    "Os dados comprimidos do ficheiro estão danificados.",  // 192
    "A lista de eliminação está vazia.",  // 193
    "Não foi possível ler o ficheiro: %s",  // 194
    "O ficheiro termina antes da análise que contém.",  // 195
    "O ficheiro está vazio.",  // 196
    "O ficheiro não é uma análise no formato de exportação JSON.",  // 197
    "A versão do formato do ficheiro não é suportada.",  // 198
    "A pasta de onde veio já não existe",  // 199
    "Não foi possível mover o item",  // 200
    "Não foi possível remover o item",  // 201
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 202
    "O local original está noutro sistema de ficheiros",  // 203
    "A análise ainda não conhece o novo arquivo",  // 204
    "A própria pasta analisada",  // 205
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 206
    "O lixo já contém demasiados ficheiros com esse nome",  // 207
    "O lixo já não contém este item",  // 208
    "Tema",  // 209
    "Isto pode demorar algum tempo em pastas grandes.",  // 210
    "Esta pasta: %s",  // 211
    "Não é um ficheiro normal.",  // 212
    "Esta não é uma pasta de lixo sua",  // 213
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 214
    "Árvore",  // 215
    "Tipo",  // 216
    "Escreva para procurar",  // 217
    "Subir um nível",  // 218
    "Subir um nível (Alt+↑)",  // 219
    "Vídeo",  // 220
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 221
    "Ampliar",  // 222
    "não é possível exportar «%s» para «%s»: %s",  // 223
    "aumentou",  // 224
    "nova",  // 225
    "mais recente",  // 226
    "mais antigo",  // 227
    "s",  // 228
    "diminuiu",  // 229
    "desde %s",  // 230
    "inalterada",  // 231
    "«%s» não pode ser aberto como análise.",  // 232
    "Não foi possível eliminar «%s»: %s",  // 233
    "Não foi possível mover «%s» para o lixo: %s",  // 234
    "Não foi possível escrever «%s»: %s",  // 235
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 236
    "«%s» está protegido e não pode ser movido para o lixo.",  // 237
    "📦 Comprimir pasta (tar.gz)",  // 238
    "🗑 Marcar para eliminar",  // 239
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
    "Dosare dispărute: %s · %s",  // 8
    "%s element(e) nu au putut fi șterse.",  // 9
    "%s element(e) nu au putut fi mutate la coșul de gunoi.",  // 10
    "%s potrivire|%s potriviri|%s de potriviri",  // 11
    "Încă %s element|Încă %s elemente|Încă %s de elemente",  // 12
    "%s mutat la coșul de gunoi.",  // 13
    "%s problemă(e) la scanare sau ștergere",  // 14
    "%s problemă(e) · %s așteptate, omise",  // 15
    "%s recuperabili",  // 16
    "%s de la %s",  // 17
    "%s folosiți · %s liberi din %s",  // 18
    "&Fișier",  // 19
    "A&jutor",  // 20
    "&Unelte",  // 21
    "&Vizualizare",  // 22
    "(la octetul %s)",  // 23
    "--export necesită un nume de fișier și cel mult un dosar.",  // 24
    "1 dosar dispărut · %s",  // 25
    "Un dosar de pe calea spre acest element este o legătură simbolică",  // 26
    "Un grup, nu un singur element",  // 27
    "Un nume din fișier este gol sau conține „/”.",  // 28
    "Un număr din fișier este negativ sau în afara intervalului.",  // 29
    "O valoare din fișier este prea lungă.",  // 30
    "Despre %s",  // 31
    "Vechime",  // 32
    "Numărat deja în altă parte – nescanat din nou",  // 33
    "O intrare din fișier nu este structurată cum cere formatul de export.",  // 34
    "Alt sistem de fișiere – nescanat",  // 35
    "Alt element are acum numele său original",  // 36
    "Alt utilizator",  // 37
    "Dosarul personal al altui utilizator",  // 38
    "Aplicații",  // 39
    "Arhive",  // 40
    "Sunet",  // 41
    "Automat",  // 42
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 43
    "Anulează",  // 44
    "Anulează scanarea",  // 45
    "Scanarea nu poate fi deschisă",  // 46
    "Scanarea nu poate fi salvată",  // 47
    "Diferență",  // 48
    "Alege",  // 49
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 50
    "Alege dosarul",  // 51
    "Golește",  // 52
    "Închide",  // 53
    "Cod/date",  // 54
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 55
    "Compară cu",  // 56
    "Se comprimă „%s”…",  // 57
    "Copiază",  // 58
    "Copiază calea",  // 59
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 60
    "Numără legăturile fizice o singură dată",  // 61
    "Creat",  // 62
    "Întunecată",  // 63
    "Del Marchează pentru ștergere",  // 64
    "Del Elimină din lista de ștergere",  // 65
    "Șterge",  // 66
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 67
    "Eroare la ștergere",  // 68
    "Lista de ștergere",  // 69
    "Lista de ștergere – cele mai mari întâi",  // 70
    "Lista de ștergere: %s · %s",  // 71
    "Șterge definitiv",  // 72
    "Șters",  // 73
    "%s șterși definitiv — spațiu eliberat.",  // 74
    "Ștergerea a eșuat",  // 75
    "Deselectează",  // 76
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 77
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 78
    "Dezvoltat de",  // 79
    "Declinarea răspunderii",  // 80
    "Închide notificarea",  // 81
    "Documente",  // 82
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 83
    "&Ieșire",  // 84
    "Întregul sistem (/)",  // 85
    "Toate scanările salvate sunt șterse. Ce a crescut poate fi arătat din nou după ce un dosar a fost scanat de două ori.",  // 86
    "Așteptate, omise",  // 87
    "Fișier",  // 88
    "Fișiere",  // 89
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 90
    "Dosar comprimat",  // 91
    "Dimensiunile dosarelor din fiecare scanare rămân aici, pentru a arăta ce a crescut.",  // 92
    "Dosare",  // 93
    "Uită",  // 94
    "Uită istoricul scanărilor",  // 95
    "Uitați istoricul scanărilor?",  // 96
    "Eliberează: %s",  // 97
    "Creștere",  // 98
    "Ascunde",  // 99
    "Dosar personal",  // 100
    "Imagini",  // 101
    "Arată în dosar",  // 102
    "În cel mai mare subdosar",  // 103
    "În cel mai mare subdosar (Alt+↓)",  // 104
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 105
    "Elementele dintr-un coș de gunoi nu pot fi mutate într-un coș de gunoi",  // 106
    "Păstrează istoricul scanărilor",  // 107
    "Kelvora",  // 108
    "Limbă",  // 109
    "Luminoasă",  // 110
    "Jurnal",  // 111
    "Jurnal (%s)",  // 112
    "Hartă",  // 113
    "Marchează pentru ștergere",  // 114
    "Marcat",  // 115
    "Marcarea, ștergerea, comprimarea și managerul de fișiere sunt oprite.",  // 116
    "Modificat",  // 117
    "Puncte de montare",  // 118
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 119
    "Mută la coșul de gunoi",  // 120
    "%s mutați la coșul de gunoi.",  // 121
    "Nume",  // 122
    "Numele nu este UTF-8 valid",  // 123
    "Următorul",  // 124
    "Fără acces",  // 125
    "Fără acces – dimensiune necunoscută",  // 126
    "Niciun manager de fișiere nu a răspuns și nu este instalat niciun program pentru deschiderea dosarelor. Instalați un manager de fișiere sau deschideți singur această locație.",  // 127
    "Nu s-a găsit niciun manager de fișiere",  // 128
    "Nicio potrivire",  // 129
    "Nicio potrivire în primele %s elemente",  // 130
    "Nicio problemă.",  // 131
    "Nicio problemă reală.",  // 132
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 133
    "Indisponibil pentru o scanare deschisă dintr-un fișier: fișierele ei s-ar putea să nu fie pe acest calculator.",  // 134
    "Nu a fost eliminat complet: înăuntru este montat alt sistem de fișiere, care a fost lăsat neschimbat",  // 135
    "Nescanat",  // 136
    "Nimic",  // 137
    "Nimic de comparat",  // 138
    "Nimic de afișat aici.",  // 139
    "Deschide",  // 140
    "Deschide în fereastră o scanare salvată în FILE (simplă, gzip sau zstd).",  // 141
    "Deschide dosarul curent în managerul de fișiere",  // 142
    "Deschide în managerul de fișiere",  // 143
    "Deschide scanare",  // 144
    "Deschis din „%s”",  // 145
    "Deschis din „%s”, scris de %s",  // 146
    "Scanare deschisă",  // 147
    "Se deschide „%s” …",  // 148
    "Altele",  // 149
    "Date private ale altor aplicații",  // 150
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 151
    "Comprimarea a eșuat",  // 152
    "Permisiune refuzată",  // 153
    "Protejat",  // 154
    "Locație de sistem protejată",  // 155
    "Alegere rapidă",  // 156
    "Eroare de citire (fără acces)",  // 157
    "Eroare de citire (montare omisă)",  // 158
    "Locație doar în citire",  // 159
    "Montare la distanță sau FUSE – nescanată",  // 160
    "Elimină din lista de ștergere",  // 161
    "Redeschide ultimul dosar scanat",  // 162
    "Rescanează",  // 163
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 164
    "Salvează scanarea",  // 165
    "Scanare",  // 166
    "Scanează FOLDER (implicit: dosarul curent) și îl scrie în FILE în formatul de export JSON al ncdu și gdu („-” pentru ieșirea standard), fără fereastră.",  // 167
    "Scanează FOLDER în fereastră.",  // 168
    "Scanare finalizată: %s fișier|Scanare finalizată: %s fișiere|Scanare finalizată: %s de fișiere",  // 169
    "Istoricul scanărilor este dezactivat",  // 170
    "Scanare pornită",  // 171
    "Se scanează… pe %s din %s nucleu de procesor|Se scanează… pe %s din %s nuclee de procesor|Se scanează… pe %s din %s de nuclee de procesor",  // 172
    "Caută",  // 173
    "Configurări",  // 174
    "Pondere",  // 175
    "Arată",  // 176
    "Arată tot",  // 177
    "Arată jurnalul",  // 178
    "Afișează versiunea.",  // 179
    "Afișează acest ajutor.",  // 180
    "Dimensiune",  // 181
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 182
    "Fișiere mici",  // 183
    "Unele scanări salvate nu au putut fi șterse.",  // 184
    "Rămâi pe un singur sistem de fișiere",  // 185
    "Sistem",  // 186
    "Zonă de sistem sau imagine de disc – nescanată",  // 187
    "Zone de sistem (deținute de root)",  // 188
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 189
    "Arhiva nu a putut fi creată.",  // 190
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 191
    "Datele comprimate din fișier sunt deteriorate.",  // 192
    "Lista de ștergere este goală.",  // 193
    "Fișierul nu a putut fi citit: %s",  // 194
    "Fișierul se termină înaintea scanării din el.",  // 195
    "Fișierul este gol.",  // 196
    "Fișierul nu este o scanare în formatul de export JSON.",  // 197
    "Versiunea formatului fișierului nu este acceptată.",  // 198
    "Dosarul din care provine nu mai există",  // 199
    "Elementul nu a putut fi mutat",  // 200
    "Elementul nu a putut fi eliminat",  // 201
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 202
    "Locul original se află pe alt sistem de fișiere",  // 203
    "Scanarea nu știe încă de noua arhivă",  // 204
    "Dosarul scanat însuși",  // 205
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 206
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 207
    "Coșul de gunoi nu mai conține acest element",  // 208
    "Temă",  // 209
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 210
    "Acest dosar: %s",  // 211
    "Acesta nu este un fișier obișnuit.",  // 212
    "Acesta nu este un dosar de coș de gunoi al dumneavoastră",  // 213
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 214
    "Arbore",  // 215
    "Tip",  // 216
    "Tastați pentru a căuta",  // 217
    "Un nivel mai sus",  // 218
    "Un nivel mai sus (Alt+↑)",  // 219
    "Video",  // 220
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 221
    "Mărește",  // 222
    "„%s” nu poate fi exportat în „%s”: %s",  // 223
    "crescut",  // 224
    "nou",  // 225
    "mai nou",  // 226
    "mai vechi",  // 227
    "s",  // 228
    "scăzut",  // 229
    "de la %s",  // 230
    "neschimbat",  // 231
    "„%s” nu poate fi deschis ca scanare.",  // 232
    "„%s” nu a putut fi șters: %s",  // 233
    "„%s” nu a putut fi mutat la coșul de gunoi: %s",  // 234
    "„%s” nu a putut fi scris: %s",  // 235
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 236
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 237
    "📦 Comprimă dosarul (tar.gz)",  // 238
    "🗑 Marchează pentru ștergere",  // 239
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
    "Исчезло папок: %s · %s",  // 8
    "Не удалось удалить объектов: %s.",  // 9
    "Не удалось переместить в корзину объектов: %s.",  // 10
    "%s совпадение|%s совпадения|%s совпадений",  // 11
    "Ещё %s объект|Ещё %s объекта|Ещё %s объектов",  // 12
    "%s перемещено в корзину.",  // 13
    "Проблем при сканировании или удалении: %s",  // 14
    "Проблем: %s · ожидаемых, пропущено: %s",  // 15
    "Можно освободить: %s",  // 16
    "%s с %s",  // 17
    "Занято: %s · свободно %s из %s",  // 18
    "&Файл",  // 19
    "&Справка",  // 20
    "&Инструменты",  // 21
    "&Вид",  // 22
    "(байт %s)",  // 23
    "Для --export нужно имя файла и не больше одной папки.",  // 24
    "1 папка исчезла · %s",  // 25
    "Одна из папок на пути к этому объекту — символическая ссылка",  // 26
    "Группа, а не отдельный элемент",  // 27
    "Имя в файле пустое или содержит «/».",  // 28
    "Число в файле отрицательное или вне допустимого диапазона.",  // 29
    "Значение в файле слишком длинное.",  // 30
    "О программе %s",  // 31
    "Возраст",  // 32
    "Уже учтено в другом месте – повторно не сканировалось",  // 33
    "Запись в файле устроена не так, как требует формат экспорта.",  // 34
    "Другая файловая система – не сканировалась",  // 35
    "Исходное имя теперь занято другим объектом",  // 36
    "Другой пользователь",  // 37
    "Домашняя папка другого пользователя",  // 38
    "Приложения",  // 39
    "Архивы",  // 40
    "Аудио",  // 41
    "Автоматически",  // 42
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 43
    "Отмена",  // 44
    "Прервать",  // 45
    "Не удаётся открыть сканирование",  // 46
    "Не удаётся сохранить сканирование",  // 47
    "Изменение",  // 48
    "Выбрать",  // 49
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 50
    "Выбрать папку",  // 51
    "Очистить",  // 52
    "Закрыть",  // 53
    "Код/данные",  // 54
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 55
    "Сравнить с",  // 56
    "Сжатие «%s»…",  // 57
    "Копировать",  // 58
    "Копировать путь",  // 59
    "Не удалось записать сведения для корзины",  // 60
    "Учитывать жёсткие ссылки только один раз",  // 61
    "Создан",  // 62
    "Тёмная",  // 63
    "Del Отметить для удаления",  // 64
    "Del Убрать из списка удаления",  // 65
    "Удалить",  // 66
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 67
    "Ошибка удаления",  // 68
    "Список удаления",  // 69
    "Список удаления – сначала крупные",  // 70
    "Список удаления: %s · %s",  // 71
    "Удалить безвозвратно",  // 72
    "Удалено",  // 73
    "%s удалено безвозвратно — место освобождено.",  // 74
    "Не удалось удалить",  // 75
    "Снять выделение",  // 76
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 77
    "Найденный мусор – обычно можно безопасно удалить",  // 78
    "Разработчик",  // 79
    "Отказ от ответственности",  // 80
    "Скрыть уведомление",  // 81
    "Документы",  // 82
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 83
    "&Выход",  // 84
    "Вся система (/)",  // 85
    "Все сохранённые сканирования будут удалены. Рост снова можно будет показать, когда папка будет просканирована дважды.",  // 86
    "Ожидаемые, пропущенные",  // 87
    "Файл",  // 88
    "Файлы",  // 89
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 90
    "Папка сжата",  // 91
    "Размеры папок каждого сканирования хранятся здесь, чтобы показать рост.",  // 92
    "Папки",  // 93
    "Забыть",  // 94
    "Забыть историю сканирований",  // 95
    "Забыть историю сканирований?",  // 96
    "Освободит: %s",  // 97
    "Рост",  // 98
    "Скрыть",  // 99
    "Домашняя папка",  // 100
    "Изображения",  // 101
    "Показать в папке",  // 102
    "В самую большую подпапку",  // 103
    "В самую большую подпапку (Alt+↓)",  // 104
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 105
    "Объекты, находящиеся в корзине, нельзя переместить в корзину",  // 106
    "Хранить историю сканирований",  // 107
    "Kelvora",  // 108
    "Язык",  // 109
    "Светлая",  // 110
    "Журнал",  // 111
    "Журнал (%s)",  // 112
    "Карта",  // 113
    "Отметить для удаления",  // 114
    "Отмечено",  // 115
    "Пометка, удаление, сжатие и файловый менеджер отключены.",  // 116
    "Изменён",  // 117
    "Точки монтирования",  // 118
    "Переместить в корзину объектов: %s · %s?",  // 119
    "Переместить в корзину",  // 120
    "%s перемещено в корзину.",  // 121
    "Имя",  // 122
    "Имя не в корректной кодировке UTF-8",  // 123
    "Следующее",  // 124
    "Нет доступа",  // 125
    "Нет доступа – размер неизвестен",  // 126
    "Ни один файловый менеджер не ответил, и не установлена программа для открытия папок. Установите файловый менеджер или откройте это расположение самостоятельно.",  // 127
    "Файловый менеджер не найден",  // 128
    "Нет совпадений",  // 129
    "Нет совпадений среди первых %s элементов",  // 130
    "Проблем нет.",  // 131
    "Настоящих проблем нет.",  // 132
    "Для этого расположения корзина недоступна",  // 133
    "Недоступно для сканирования, открытого из файла: его файлов может не быть на этом компьютере.",  // 134
    "Удалено не полностью: внутри смонтирована другая файловая система, она оставлена как есть",  // 135
    "Не сканировалось",  // 136
    "Ни с чем",  // 137
    "Не с чем сравнить",  // 138
    "Здесь нечего показать.",  // 139
    "Открыть",  // 140
    "Открывает в окне сканирование, сохранённое в FILE (без сжатия, gzip или zstd).",  // 141
    "Открыть текущую папку в файловом менеджере",  // 142
    "Открыть в файловом менеджере",  // 143
    "Открыть сканирование",  // 144
    "Открыто из «%s»",  // 145
    "Открыто из «%s», записано программой %s",  // 146
    "Открытое сканирование",  // 147
    "Открытие «%s» …",  // 148
    "Другое",  // 149
    "Личные данные других приложений",  // 150
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 151
    "Не удалось сжать",  // 152
    "Доступ запрещён",  // 153
    "Защищено",  // 154
    "Защищённое системное расположение",  // 155
    "Быстрый выбор",  // 156
    "Ошибка чтения (нет доступа)",  // 157
    "Ошибка чтения (монтирование пропущено)",  // 158
    "Расположение только для чтения",  // 159
    "Удалённое или FUSE-монтирование – не сканировалось",  // 160
    "Убрать из списка удаления",  // 161
    "Снова открыть последнюю просканированную папку",  // 162
    "Пересканировать",  // 163
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 164
    "Сохранить сканирование",  // 165
    "Сканирование",  // 166
    "Сканирует FOLDER (по умолчанию — текущую папку) и записывает его в FILE в формате экспорта JSON программ ncdu и gdu («-» — стандартный вывод), без окна.",  // 167
    "Сканирует FOLDER в окне.",  // 168
    "Сканирование завершено: %s файл|Сканирование завершено: %s файла|Сканирование завершено: %s файлов",  // 169
    "История сканирований отключена",  // 170
    "Сканирование начато",  // 171
    "Сканирование… на %s из %s ядра ЦП|Сканирование… на %s из %s ядер ЦП|Сканирование… на %s из %s ядер ЦП",  // 172
    "Поиск",  // 173
    "Параметры",  // 174
    "Доля",  // 175
    "Показать",  // 176
    "Показать все",  // 177
    "Показать журнал",  // 178
    "Показывает версию.",  // 179
    "Показывает эту справку.",  // 180
    "Размер",  // 181
    "Размеры показывают место, фактически занятое на диске.",  // 182
    "Мелкие файлы",  // 183
    "Не удалось удалить некоторые сохранённые сканирования.",  // 184
    "Не выходить за пределы файловой системы",  // 185
    "Система",  // 186
    "Системная область или образ диска – не сканировалось",  // 187
    "Системные области (принадлежат root)",  // 188
    "Системные папки не видны в этой песочнице.",  // 189
    "Не удалось создать архив.",  // 190
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 191
    "Сжатые данные в файле повреждены.",  // 192
    "Список удаления пуст.",  // 193
    "Не удалось прочитать файл: %s",  // 194
    "Файл обрывается раньше, чем записанное в нём сканирование.",  // 195
    "Файл пуст.",  // 196
    "Файл не является сканированием в формате экспорта JSON.",  // 197
    "Версия формата файла не поддерживается.",  // 198
    "Папка, из которой он был взят, больше не существует",  // 199
    "Не удалось переместить объект",  // 200
    "Не удалось удалить объект",  // 201
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 202
    "Исходное место находится в другой файловой системе",  // 203
    "Сканирование ещё не знает о новом архиве",  // 204
    "Сама сканируемая папка",  // 205
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 206
    "В корзине уже слишком много файлов с таким именем",  // 207
    "В корзине больше нет этого объекта",  // 208
    "Тема",  // 209
    "Для больших папок это может занять некоторое время.",  // 210
    "Эта папка: %s",  // 211
    "Это не обычный файл.",  // 212
    "Это не ваша папка корзины",  // 213
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 214
    "Дерево",  // 215
    "Тип",  // 216
    "Введите для поиска",  // 217
    "На уровень вверх",  // 218
    "На уровень вверх (Alt+↑)",  // 219
    "Видео",  // 220
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 221
    "Приблизить",  // 222
    "не удаётся экспортировать «%s» в «%s»: %s",  // 223
    "выросло",  // 224
    "новая",  // 225
    "новее",  // 226
    "старше",  // 227
    "с",  // 228
    "уменьшилось",  // 229
    "с %s",  // 230
    "без изменений",  // 231
    "«%s» не удаётся открыть как сканирование.",  // 232
    "Не удалось удалить «%s»: %s",  // 233
    "Не удалось переместить «%s» в корзину: %s",  // 234
    "Не удалось записать «%s»: %s",  // 235
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 236
    "«%s» защищён и не может быть перемещён в корзину.",  // 237
    "📦 Сжать папку (tar.gz)",  // 238
    "🗑 Отметить для удаления",  // 239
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
    "%s mappar borta · %s",  // 8
    "%s objekt kunde inte tas bort.",  // 9
    "%s objekt kunde inte flyttas till papperskorgen.",  // 10
    "%s träff|%s träffar",  // 11
    "%s objekt till|%s objekt till",  // 12
    "%s flyttat till papperskorgen.",  // 13
    "%s problem vid genomsökning eller borttagning",  // 14
    "%s problem · %s förväntade, överhoppade",  // 15
    "%s kan frigöras",  // 16
    "%s sedan %s",  // 17
    "%s använt · %s ledigt av %s",  // 18
    "&Arkiv",  // 19
    "&Hjälp",  // 20
    "&Verktyg",  // 21
    "V&isa",  // 22
    "(vid byte %s)",  // 23
    "--export behöver ett filnamn och högst en mapp.",  // 24
    "1 mapp borta · %s",  // 25
    "En mapp på vägen till det här objektet är en symbolisk länk",  // 26
    "En grupp, inte ett enskilt objekt",  // 27
    "Ett namn i filen är tomt eller innehåller ”/”.",  // 28
    "Ett tal i filen är negativt eller utanför intervallet.",  // 29
    "Ett värde i filen är för långt.",  // 30
    "Om %s",  // 31
    "Ålder",  // 32
    "Redan räknad på annat ställe – inte genomsökt igen",  // 33
    "En post i filen är inte uppbyggd som exportformatet kräver.",  // 34
    "Ett annat filsystem – inte genomsökt",  // 35
    "Ett annat objekt har nu dess ursprungliga namn",  // 36
    "Annan användare",  // 37
    "En annan användares hemmapp",  // 38
    "Program",  // 39
    "Arkiv",  // 40
    "Ljud",  // 41
    "Automatiskt",  // 42
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 43
    "Avbryt",  // 44
    "Avbryt genomsökning",  // 45
    "Genomsökningen kan inte öppnas",  // 46
    "Genomsökningen kan inte sparas",  // 47
    "Förändring",  // 48
    "Välj",  // 49
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 50
    "Välj mapp",  // 51
    "Töm",  // 52
    "Stäng",  // 53
    "Kod/data",  // 54
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 55
    "Jämför med",  // 56
    "Komprimerar ”%s” …",  // 57
    "Kopiera",  // 58
    "Kopiera sökväg",  // 59
    "Kunde inte skriva papperskorgsinformationen",  // 60
    "Räkna hårda länkar bara en gång",  // 61
    "Skapad",  // 62
    "Mörkt",  // 63
    "Del Markera för borttagning",  // 64
    "Del Ta bort från borttagningslistan",  // 65
    "Ta bort",  // 66
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 67
    "Fel vid borttagning",  // 68
    "Borttagningslista",  // 69
    "Borttagningslista – största först",  // 70
    "Borttagningslista: %s · %s",  // 71
    "Ta bort permanent",  // 72
    "Borttaget",  // 73
    "Tog bort %s permanent — utrymme frigjort.",  // 74
    "Borttagningen misslyckades",  // 75
    "Avmarkera",  // 76
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 77
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 78
    "Utvecklat av",  // 79
    "Ansvarsfriskrivning",  // 80
    "Stäng meddelandet",  // 81
    "Dokument",  // 82
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 83
    "&Avsluta",  // 84
    "Hela systemet (/)",  // 85
    "Alla sparade genomsökningar tas bort. Det som har vuxit kan visas igen när en mapp har genomsökts två gånger.",  // 86
    "Förväntade, överhoppade",  // 87
    "Fil",  // 88
    "Filer",  // 89
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 90
    "Mappen komprimerad",  // 91
    "Mappstorlekar från varje genomsökning sparas här för att visa vad som växt.",  // 92
    "Mappar",  // 93
    "Glöm",  // 94
    "Glöm genomsökningshistoriken",  // 95
    "Glömma genomsökningshistoriken?",  // 96
    "Frigör: %s",  // 97
    "Tillväxt",  // 98
    "Dölj",  // 99
    "Hemmapp",  // 100
    "Bilder",  // 101
    "I filhanteraren",  // 102
    "In i den största undermappen",  // 103
    "In i den största undermappen (Alt+↓)",  // 104
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 105
    "Objekt i en papperskorg kan inte flyttas till en papperskorg",  // 106
    "Spara genomsökningshistorik",  // 107
    "Kelvora",  // 108
    "Språk",  // 109
    "Ljust",  // 110
    "Logg",  // 111
    "Logg (%s)",  // 112
    "Karta",  // 113
    "Markera för borttagning",  // 114
    "Markerad",  // 115
    "Markering, borttagning, komprimering och filhanteraren är avstängda.",  // 116
    "Ändrad",  // 117
    "Monteringspunkter",  // 118
    "Flytta %s objekt · %s till papperskorgen?",  // 119
    "Flytta till papperskorgen",  // 120
    "Flyttade %s till papperskorgen.",  // 121
    "Namn",  // 122
    "Namnet är inte giltig UTF-8",  // 123
    "Nästa",  // 124
    "Ingen åtkomst",  // 125
    "Ingen åtkomst – okänd storlek",  // 126
    "Ingen filhanterare svarade och inget program för att öppna mappar är installerat. Installera en filhanterare eller öppna platsen själv.",  // 127
    "Ingen filhanterare hittades",  // 128
    "Inga träffar",  // 129
    "Inga träffar bland de första %s objekten",  // 130
    "Inga problem.",  // 131
    "Inga verkliga problem.",  // 132
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 133
    "Inte tillgängligt för en genomsökning som öppnats från en fil: dess filer finns kanske inte på den här datorn.",  // 134
    "Inte helt borttaget: ett annat filsystem är monterat inuti och lämnades orört",  // 135
    "Inte genomsökt",  // 136
    "Ingenting",  // 137
    "Inget att jämföra med",  // 138
    "Här finns inget att visa.",  // 139
    "Öppna",  // 140
    "Öppnar en genomsökning sparad i FILE (okomprimerad, gzip eller zstd) i fönstret.",  // 141
    "Öppna aktuell mapp i filhanteraren",  // 142
    "Öppna i filhanteraren",  // 143
    "Öppna genomsökning",  // 144
    "Öppnad från ”%s”",  // 145
    "Öppnad från ”%s”, skriven av %s",  // 146
    "Öppnad genomsökning",  // 147
    "Öppnar ”%s” …",  // 148
    "Övrigt",  // 149
    "Andra programs privata data",  // 150
    "Annars tas allt med som är monterat under den valda mappen.",  // 151
    "Komprimeringen misslyckades",  // 152
    "Åtkomst nekad",  // 153
    "Skyddat",  // 154
    "Skyddad systemplats",  // 155
    "Snabbval",  // 156
    "Läsfel (ingen åtkomst)",  // 157
    "Läsfel (överhoppad montering)",  // 158
    "Skrivskyddad plats",  // 159
    "Nätverks- eller FUSE-montering – inte genomsökt",  // 160
    "Ta bort från borttagningslistan",  // 161
    "Öppna den senast genomsökta mappen igen",  // 162
    "Sök igenom igen",  // 163
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 164
    "Spara genomsökning",  // 165
    "Genomsökning",  // 166
    "Genomsöker FOLDER (standard: den aktuella mappen) och skriver den till FILE i ncdu:s och gdu:s JSON-exportformat (”-” för standardutdata), utan fönster.",  // 167
    "Genomsöker FOLDER i fönstret.",  // 168
    "Genomsökning klar: %s fil|Genomsökning klar: %s filer",  // 169
    "Genomsökningshistoriken är avstängd",  // 170
    "Genomsökning startad",  // 171
    "Söker igenom … på %s av %s processorkärna|Söker igenom … på %s av %s processorkärnor",  // 172
    "Sök",  // 173
    "Inställningar",  // 174
    "Andel",  // 175
    "Visa",  // 176
    "Visa alla",  // 177
    "Visa logg",  // 178
    "Visar versionen.",  // 179
    "Visar den här hjälpen.",  // 180
    "Storlek",  // 181
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 182
    "Små filer",  // 183
    "Några sparade genomsökningar kunde inte tas bort.",  // 184
    "Stanna på ett filsystem",  // 185
    "System",  // 186
    "Systemområde eller diskavbild – inte genomsökt",  // 187
    "Systemområden (ägs av root)",  // 188
    "Systemmappar syns inte i den här sandlådan.",  // 189
    "Arkivet kunde inte skapas.",  // 190
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 191
    "De komprimerade data i filen är skadade.",  // 192
    "Borttagningslistan är tom.",  // 193
    "Filen kunde inte läsas: %s",  // 194
    "Filen tar slut innan genomsökningen i den gör det.",  // 195
    "Filen är tom.",  // 196
    "Filen är ingen genomsökning i JSON-exportformatet.",  // 197
    "Filens formatversion stöds inte.",  // 198
    "Mappen det kom från finns inte längre",  // 199
    "Objektet kunde inte flyttas",  // 200
    "Objektet kunde inte tas bort",  // 201
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 202
    "Den ursprungliga platsen ligger i ett annat filsystem",  // 203
    "Genomsökningen känner ännu inte till det nya arkivet",  // 204
    "Den genomsökta mappen själv",  // 205
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 206
    "Papperskorgen innehåller redan för många filer med det namnet",  // 207
    "Papperskorgen innehåller inte längre det här objektet",  // 208
    "Tema",  // 209
    "Detta kan ta en stund för stora mappar.",  // 210
    "Den här mappen: %s",  // 211
    "Detta är ingen vanlig fil.",  // 212
    "Det här är inte en papperskorgsmapp som tillhör dig",  // 213
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 214
    "Träd",  // 215
    "Typ",  // 216
    "Skriv för att söka",  // 217
    "Upp en nivå",  // 218
    "Upp en nivå (Alt+↑)",  // 219
    "Video",  // 220
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 221
    "Zooma in",  // 222
    "kan inte exportera ”%s” till ”%s”: %s",  // 223
    "växt",  // 224
    "ny",  // 225
    "nyare",  // 226
    "äldre",  // 227
    "s",  // 228
    "krympt",  // 229
    "sedan %s",  // 230
    "oförändrad",  // 231
    "”%s” kan inte öppnas som en genomsökning.",  // 232
    "”%s” kunde inte tas bort: %s",  // 233
    "”%s” kunde inte flyttas till papperskorgen: %s",  // 234
    "”%s” kunde inte skrivas: %s",  // 235
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 236
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 237
    "📦 Komprimera mapp (tar.gz)",  // 238
    "🗑 Markera för borttagning",  // 239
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
    "%s klasör kayboldu · %s",  // 8
    "%s öge silinemedi.",  // 9
    "%s öge çöpe taşınamadı.",  // 10
    "%s eşleşme|%s eşleşme",  // 11
    "%s öge daha|%s öge daha",  // 12
    "%s çöpe taşındı.",  // 13
    "Tarama veya silme sırasında %s sorun",  // 14
    "%s sorun · %s beklenen, atlandı",  // 15
    "%s geri kazanılabilir",  // 16
    "%s, %s tarihinden beri",  // 17
    "%s kullanılıyor · %s boş, toplam %s",  // 18
    "&Dosya",  // 19
    "&Yardım",  // 20
    "&Araçlar",  // 21
    "&Görünüm",  // 22
    "(%s. bayt)",  // 23
    "--export bir dosya adı ve en fazla bir klasör ister.",  // 24
    "1 klasör kayboldu · %s",  // 25
    "Bu ögeye giden yoldaki bir klasör sembolik bağlantı",  // 26
    "Tek bir öğe değil, bir grup",  // 27
    "Dosyadaki bir ad boş ya da “/” içeriyor.",  // 28
    "Dosyadaki bir sayı negatif ya da aralık dışında.",  // 29
    "Dosyadaki bir değer çok uzun.",  // 30
    "%s Hakkında",  // 31
    "Yaş",  // 32
    "Başka bir yerde zaten sayıldı – yeniden taranmadı",  // 33
    "Dosyadaki bir girdi, dışa aktarma biçiminin gerektirdiği düzende değil.",  // 34
    "Başka dosya sistemi – taranmadı",  // 35
    "Özgün adını artık başka bir öge taşıyor",  // 36
    "Başka kullanıcı",  // 37
    "Başka bir kullanıcının ev klasörü",  // 38
    "Uygulamalar",  // 39
    "Arşivler",  // 40
    "Ses",  // 41
    "Otomatik",  // 42
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 43
    "İptal",  // 44
    "Taramayı iptal et",  // 45
    "Tarama açılamıyor",  // 46
    "Tarama kaydedilemiyor",  // 47
    "Değişim",  // 48
    "Seç",  // 49
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 50
    "Klasör seç",  // 51
    "Temizle",  // 52
    "Kapat",  // 53
    "Kod/Veri",  // 54
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 55
    "Karşılaştır",  // 56
    "“%s” sıkıştırılıyor…",  // 57
    "Kopyala",  // 58
    "Yolu kopyala",  // 59
    "Çöp kaydı yazılamadı",  // 60
    "Sabit bağlantıları yalnızca bir kez say",  // 61
    "Oluşturulma",  // 62
    "Koyu",  // 63
    "Del Silinmek üzere işaretle",  // 64
    "Del Silme listesinden çıkar",  // 65
    "Sil",  // 66
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 67
    "Silme hatası",  // 68
    "Silme listesi",  // 69
    "Silme listesi – önce en büyükler",  // 70
    "Silme listesi: %s · %s",  // 71
    "Kalıcı olarak sil",  // 72
    "Silindi",  // 73
    "%s kalıcı olarak silindi — alan boşaltıldı.",  // 74
    "Silme başarısız",  // 75
    "Seçimi kaldır",  // 76
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 77
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 78
    "Geliştiren",  // 79
    "Sorumluluk reddi",  // 80
    "Bildirimi kapat",  // 81
    "Belgeler",  // 82
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 83
    "Çı&kış",  // 84
    "Tüm sistem (/)",  // 85
    "Kaydedilen tüm taramalar silinir. Neyin büyüdüğü, bir klasör iki kez tarandıktan sonra yeniden gösterilebilir.",  // 86
    "Beklenen, atlandı",  // 87
    "Dosya",  // 88
    "Dosyalar",  // 89
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 90
    "Klasör sıkıştırıldı",  // 91
    "Her taramanın klasör boyutları burada saklanır; neyin büyüdüğü görülür.",  // 92
    "Klasörler",  // 93
    "Unut",  // 94
    "Tarama geçmişini unut",  // 95
    "Tarama geçmişi unutulsun mu?",  // 96
    "Boşaltır: %s",  // 97
    "Büyüme",  // 98
    "Gizle",  // 99
    "Ev klasörü",  // 100
    "Resimler",  // 101
    "Klasörde göster",  // 102
    "En büyük alt klasöre",  // 103
    "En büyük alt klasöre (Alt+↓)",  // 104
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 105
    "Çöpteki ögeler çöpe taşınamaz",  // 106
    "Tarama geçmişini sakla",  // 107
    "Kelvora",  // 108
    "Dil",  // 109
    "Açık",  // 110
    "Günlük",  // 111
    "Günlük (%s)",  // 112
    "Harita",  // 113
    "Silinmek üzere işaretle",  // 114
    "İşaretli",  // 115
    "İşaretleme, silme, sıkıştırma ve dosya yöneticisi kapalı.",  // 116
    "Değiştirilme",  // 117
    "Bağlama noktaları",  // 118
    "%s öge · %s çöpe taşınsın mı?",  // 119
    "Çöpe taşı",  // 120
    "%s çöpe taşındı.",  // 121
    "Ad",  // 122
    "Ad geçerli UTF-8 değil",  // 123
    "Sonraki",  // 124
    "Erişim yok",  // 125
    "Erişim yok – boyut bilinmiyor",  // 126
    "Hiçbir dosya yöneticisi yanıt vermedi ve klasörleri açacak bir program yüklü değil. Bir dosya yöneticisi yükleyin veya bu konumu kendiniz açın.",  // 127
    "Dosya yöneticisi bulunamadı",  // 128
    "Eşleşme yok",  // 129
    "İlk %s öğede eşleşme yok",  // 130
    "Sorun yok.",  // 131
    "Gerçek bir sorun yok.",  // 132
    "Bu konum için kullanılabilir bir çöp yok",  // 133
    "Dosyadan açılan bir taramada kullanılamaz: dosyaları bu bilgisayarda olmayabilir.",  // 134
    "Tamamen kaldırılmadı: içinde başka bir dosya sistemi bağlı ve olduğu gibi bırakıldı",  // 135
    "Taranmadı",  // 136
    "Hiçbiri",  // 137
    "Karşılaştırılacak tarama yok",  // 138
    "Burada gösterilecek bir şey yok.",  // 139
    "Aç",  // 140
    "FILE içine kaydedilmiş bir taramayı (düz, gzip ya da zstd) pencerede açar.",  // 141
    "Geçerli klasörü dosya yöneticisinde aç",  // 142
    "Dosya yöneticisinde aç",  // 143
    "Taramayı aç",  // 144
    "“%s” dosyasından açıldı",  // 145
    "“%s” dosyasından açıldı, yazan: %s",  // 146
    "Açılmış tarama",  // 147
    "“%s” açılıyor …",  // 148
    "Diğer",  // 149
    "Diğer uygulamaların özel verileri",  // 150
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 151
    "Sıkıştırma başarısız",  // 152
    "İzin reddedildi",  // 153
    "Korumalı",  // 154
    "Korumalı sistem konumu",  // 155
    "Hızlı seçim",  // 156
    "Okuma hatası (erişim yok)",  // 157
    "Okuma hatası (atlanan bağlama)",  // 158
    "Salt okunur konum",  // 159
    "Uzak veya FUSE bağlama – taranmadı",  // 160
    "Silme listesinden çıkar",  // 161
    "Son taranan klasörü yeniden aç",  // 162
    "Yeniden tara",  // 163
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 164
    "Taramayı kaydet",  // 165
    "Tarama",  // 166
    "FOLDER klasörünü (varsayılan: geçerli klasör) tarar ve ncdu ile gdu'nun JSON dışa aktarma biçiminde FILE dosyasına yazar (standart çıktı için “-”), pencere açmadan.",  // 167
    "FOLDER klasörünü pencerede tarar.",  // 168
    "Tarama tamamlandı: %s dosya|Tarama tamamlandı: %s dosya",  // 169
    "Tarama geçmişi kapalı",  // 170
    "Tarama başladı",  // 171
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor|Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 172
    "Ara",  // 173
    "Ayarlar",  // 174
    "Pay",  // 175
    "Göster",  // 176
    "Tümünü göster",  // 177
    "Günlüğü göster",  // 178
    "Sürümü gösterir.",  // 179
    "Bu yardımı gösterir.",  // 180
    "Boyut",  // 181
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 182
    "Küçük dosyalar",  // 183
    "Kaydedilen bazı taramalar silinemedi.",  // 184
    "Tek dosya sisteminde kal",  // 185
    "Sistem",  // 186
    "Sistem alanı veya disk görüntüsü – taranmadı",  // 187
    "Sistem alanları (root’a ait)",  // 188
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 189
    "Arşiv oluşturulamadı.",  // 190
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 191
    "Dosyadaki sıkıştırılmış veri bozuk.",  // 192
    "Silme listesi boş.",  // 193
    "Dosya okunamadı: %s",  // 194
    "Dosya, içindeki tarama bitmeden sona eriyor.",  // 195
    "Dosya boş.",  // 196
    "Dosya, JSON dışa aktarma biçiminde bir tarama değil.",  // 197
    "Dosyanın biçim sürümü desteklenmiyor.",  // 198
    "Geldiği klasör artık yok",  // 199
    "Öge taşınamadı",  // 200
    "Öge kaldırılamadı",  // 201
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 202
    "Özgün konum başka bir dosya sisteminde",  // 203
    "Tarama yeni arşivden henüz haberdar değil",  // 204
    "Taranan klasörün kendisi",  // 205
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 206
    "Çöpte o ada sahip çok fazla dosya var",  // 207
    "Bu öge artık çöpte değil",  // 208
    "Tema",  // 209
    "Büyük klasörlerde bu biraz sürebilir.",  // 210
    "Bu klasör: %s",  // 211
    "Bu normal bir dosya değil.",  // 212
    "Bu size ait bir çöp klasörü değil",  // 213
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 214
    "Ağaç",  // 215
    "Tür",  // 216
    "Aramak için yazın",  // 217
    "Bir düzey yukarı",  // 218
    "Bir düzey yukarı (Alt+↑)",  // 219
    "Video",  // 220
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 221
    "Yakınlaştır",  // 222
    "“%s”, “%s” dosyasına aktarılamıyor: %s",  // 223
    "büyüdü",  // 224
    "yeni",  // 225
    "daha yeni",  // 226
    "daha eski",  // 227
    "sn",  // 228
    "küçüldü",  // 229
    "%s tarihinden beri",  // 230
    "değişmedi",  // 231
    "“%s” tarama olarak açılamıyor.",  // 232
    "“%s” silinemedi: %s",  // 233
    "“%s” çöpe taşınamadı: %s",  // 234
    "“%s” yazılamadı: %s",  // 235
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 236
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 237
    "📦 Klasörü sıkıştır (tar.gz)",  // 238
    "🗑 Silinmek üzere işaretle",  // 239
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
    "%s 个文件夹已消失 · %s",  // 8
    "%s 个项目无法删除。",  // 9
    "%s 个项目无法移到回收站。",  // 10
    "%s 个匹配项",  // 11
    "还有 %s 个项目",  // 12
    "%s 已移到回收站。",  // 13
    "扫描或删除时出现 %s 个问题",  // 14
    "%s 个问题 · %s 个预期内，已跳过",  // 15
    "%s 可回收",  // 16
    "%s（自 %s 起）",  // 17
    "已用 %s · 可用 %s，共 %s",  // 18
    "文件(&F)",  // 19
    "帮助(&H)",  // 20
    "工具(&T)",  // 21
    "查看(&V)",  // 22
    "（第 %s 字节）",  // 23
    "--export 需要一个文件名，以及最多一个文件夹。",  // 24
    "1 个文件夹已消失 · %s",  // 25
    "通往此项目的路径上有一个文件夹是符号链接",  // 26
    "一组项目，而非单个项目",  // 27
    "文件中的某个名称为空或包含“/”。",  // 28
    "文件中的某个数字为负数或超出范围。",  // 29
    "文件中的某个值过长。",  // 30
    "关于 %s",  // 31
    "新旧",  // 32
    "已在别处计入 – 未重复扫描",  // 33
    "文件中的某个条目不符合导出格式要求的结构。",  // 34
    "其他文件系统 – 未扫描",  // 35
    "其原始名称现已被另一个项目占用",  // 36
    "其他用户",  // 37
    "其他用户的主文件夹",  // 38
    "应用程序",  // 39
    "归档文件",  // 40
    "音频",  // 41
    "自动",  // 42
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 43
    "取消",  // 44
    "取消扫描",  // 45
    "无法打开扫描",  // 46
    "无法保存扫描",  // 47
    "变化",  // 48
    "选择",  // 49
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 50
    "选择文件夹",  // 51
    "清空",  // 52
    "关闭",  // 53
    "代码/数据",  // 54
    "颜色：按文件类型或按新旧（热图）",  // 55
    "比较对象",  // 56
    "正在压缩“%s”…",  // 57
    "复制",  // 58
    "复制路径",  // 59
    "无法写入回收站记录",  // 60
    "硬链接只计算一次",  // 61
    "创建时间",  // 62
    "深色",  // 63
    "Del 标记为删除",  // 64
    "Del 从删除列表移除",  // 65
    "删除",  // 66
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 67
    "删除错误",  // 68
    "删除列表",  // 69
    "删除列表 – 从大到小",  // 70
    "删除列表：%s · %s",  // 71
    "永久删除",  // 72
    "已删除",  // 73
    "已永久删除 %s — 空间已释放。",  // 74
    "删除失败",  // 75
    "取消选择",  // 76
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 77
    "检测到的垃圾文件 – 通常可安全删除",  // 78
    "开发者",  // 79
    "免责声明",  // 80
    "关闭通知",  // 81
    "文档",  // 82
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 83
    "退出(&X)",  // 84
    "整个系统 (/)",  // 85
    "所有已保存的扫描都将被删除。文件夹扫描两次后，才能再次显示增减。",  // 86
    "预期内，已跳过",  // 87
    "文件",  // 88
    "文件数",  // 89
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 90
    "文件夹已压缩",  // 91
    "每次扫描的文件夹大小保存在本机，用于显示增减。",  // 92
    "文件夹",  // 93
    "清除",  // 94
    "清除扫描历史",  // 95
    "清除扫描历史？",  // 96
    "可释放：%s",  // 97
    "增减",  // 98
    "隐藏",  // 99
    "主文件夹",  // 100
    "图像",  // 101
    "在文件管理器中显示",  // 102
    "进入最大的子文件夹",  // 103
    "进入最大的子文件夹 (Alt+↓)",  // 104
    "项目会移到回收站，并可从那里还原。",  // 105
    "回收站中的项目无法移到回收站",  // 106
    "保留扫描历史",  // 107
    "Kelvora",  // 108
    "语言",  // 109
    "浅色",  // 110
    "日志",  // 111
    "日志（%s）",  // 112
    "图块",  // 113
    "标记为删除",  // 114
    "已标记",  // 115
    "标记、删除、压缩和文件管理器均已停用。",  // 116
    "修改时间",  // 117
    "挂载点",  // 118
    "将 %s 个项目 · %s 移到回收站？",  // 119
    "移到回收站",  // 120
    "已将 %s 移到回收站。",  // 121
    "名称",  // 122
    "名称不是有效的 UTF-8",  // 123
    "下一个",  // 124
    "无访问权限",  // 125
    "无访问权限 – 大小未知",  // 126
    "没有文件管理器响应，也没有安装用于打开文件夹的程序。请安装文件管理器，或自行打开此位置。",  // 127
    "未找到文件管理器",  // 128
    "无匹配项",  // 129
    "前 %s 个项目中无匹配",  // 130
    "没有问题。",  // 131
    "没有实际问题。",  // 132
    "此位置没有可用的回收站",  // 133
    "对从文件打开的扫描不可用：其中的文件可能不在这台计算机上。",  // 134
    "未完全删除：其中挂载了另一个文件系统，已保持原样",  // 135
    "未扫描",  // 136
    "无",  // 137
    "没有可比较的扫描",  // 138
    "此处没有可显示的内容。",  // 139
    "打开",  // 140
    "在窗口中打开保存在 FILE 中的扫描（未压缩、gzip 或 zstd）。",  // 141
    "在文件管理器中打开当前文件夹",  // 142
    "在文件管理器中打开",  // 143
    "打开扫描",  // 144
    "打开自“%s”",  // 145
    "打开自“%s”，由 %s 写入",  // 146
    "已打开的扫描",  // 147
    "正在打开“%s” …",  // 148
    "其他",  // 149
    "其他应用的私有数据",  // 150
    "否则将包括挂载在所选文件夹下的所有内容。",  // 151
    "压缩失败",  // 152
    "权限被拒绝",  // 153
    "受保护",  // 154
    "受保护的系统位置",  // 155
    "快速选择",  // 156
    "读取错误（无访问权限）",  // 157
    "读取错误（已跳过挂载）",  // 158
    "只读位置",  // 159
    "远程或 FUSE 挂载 – 未扫描",  // 160
    "从删除列表移除",  // 161
    "重新打开上次扫描的文件夹",  // 162
    "重新扫描",  // 163
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 164
    "保存扫描",  // 165
    "扫描",  // 166
    "扫描 FOLDER（默认：当前文件夹），并以 ncdu 和 gdu 的 JSON 导出格式写入 FILE（“-”表示标准输出），不打开窗口。",  // 167
    "在窗口中扫描 FOLDER。",  // 168
    "扫描完成：%s 个文件",  // 169
    "扫描历史已关闭",  // 170
    "扫描已开始",  // 171
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 172
    "搜索",  // 173
    "设置",  // 174
    "占比",  // 175
    "显示",  // 176
    "全部显示",  // 177
    "显示日志",  // 178
    "显示版本。",  // 179
    "显示此帮助。",  // 180
    "大小",  // 181
    "大小显示的是在磁盘上实际占用的空间。",  // 182
    "小文件",  // 183
    "部分已保存的扫描无法删除。",  // 184
    "限制在同一文件系统内",  // 185
    "系统",  // 186
    "系统区域或磁盘映像 – 未扫描",  // 187
    "系统区域（归 root 所有）",  // 188
    "在此沙盒中看不到系统文件夹。",  // 189
    "无法创建归档文件。",  // 190
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 191
    "文件中的压缩数据已损坏。",  // 192
    "删除列表为空。",  // 193
    "无法读取文件：%s",  // 194
    "文件在其中的扫描结束前就结束了。",  // 195
    "文件为空。",  // 196
    "该文件不是 JSON 导出格式的扫描。",  // 197
    "不支持该文件的格式版本。",  // 198
    "其来源文件夹已不存在",  // 199
    "无法移动该项目",  // 200
    "无法删除该项目",  // 201
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 202
    "原始位置位于另一个文件系统上",  // 203
    "扫描结果尚未包含新的归档文件",  // 204
    "扫描的文件夹本身",  // 205
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 206
    "回收站中同名文件已过多",  // 207
    "回收站中已没有此项目",  // 208
    "主题",  // 209
    "对于大文件夹，这可能需要一些时间。",  // 210
    "此文件夹：%s",  // 211
    "这不是普通文件。",  // 212
    "这不是您的回收站文件夹",  // 213
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 214
    "树状",  // 215
    "类型",  // 216
    "输入以搜索",  // 217
    "上一级",  // 218
    "上一级 (Alt+↑)",  // 219
    "视频",  // 220
    "视图：彩色图块或带精确数值的可展开树",  // 221
    "放大",  // 222
    "无法将“%s”导出到“%s”：%s",  // 223
    "增加",  // 224
    "新增",  // 225
    "较新",  // 226
    "较旧",  // 227
    "秒",  // 228
    "减少",  // 229
    "自 %s 起",  // 230
    "无变化",  // 231
    "无法将“%s”作为扫描打开。",  // 232
    "无法删除“%s”：%s",  // 233
    "无法将“%s”移到回收站：%s",  // 234
    "无法写入“%s”：%s",  // 235
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 236
    "“%s”受保护，无法移到回收站。",  // 237
    "📦 压缩文件夹 (tar.gz)",  // 238
    "🗑 标记为删除",  // 239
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
