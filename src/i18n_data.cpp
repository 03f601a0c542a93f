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
    "%s of %s",  // 14
    "%s problem(s) while scanning or deleting",  // 15
    "%s problem(s) · %s expected, skipped",  // 16
    "%s reclaimable",  // 17
    "%s since %s",  // 18
    "%s used · %s free of %s",  // 19
    "&File",  // 20
    "&Help",  // 21
    "&Tools",  // 22
    "&View",  // 23
    "(at byte %s)",  // 24
    "--export needs a file name and at most one folder.",  // 25
    "1 folder gone · %s",  // 26
    "A folder on the way to this item is a symbolic link",  // 27
    "A group, not a single item",  // 28
    "A name in the file is empty or holds “/”.",  // 29
    "A number in the file is negative or out of range.",  // 30
    "A value in the file is too long.",  // 31
    "About %s",  // 32
    "Age",  // 33
    "Already counted at another place – not scanned again",  // 34
    "An entry in the file is not laid out as the export format requires.",  // 35
    "Another file system – not scanned",  // 36
    "Another item now has its original name",  // 37
    "Another user",  // 38
    "Another user's home directory",  // 39
    "Applications",  // 40
    "Archives",  // 41
    "Audio",  // 42
    "Automatic",  // 43
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 44
    "Cancel",  // 45
    "Cancel scan",  // 46
    "Cannot open scan",  // 47
    "Cannot save scan",  // 48
    "Change",  // 49
    "Choose",  // 50
    "Choose a folder or volume to see\nwhere your space is being used.",  // 51
    "Choose folder",  // 52
    "Clear",  // 53
    "Close",  // 54
    "Code/Data",  // 55
    "Color: by file type or by age (heat map)",  // 56
    "Compare with",  // 57
    "Compressing “%s” …",  // 58
    "Copy",  // 59
    "Copy path",  // 60
    "Could not write the trash record",  // 61
    "Count hard links only once",  // 62
    "Created",  // 63
    "Dark",  // 64
    "Del Mark for deletion",  // 65
    "Del Remove from delete list",  // 66
    "Delete",  // 67
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 68
    "Delete error",  // 69
    "Delete list",  // 70
    "Delete list – Largest first",  // 71
    "Delete list: %s · %s",  // 72
    "Delete permanently",  // 73
    "Deleted",  // 74
    "Deleted %s permanently — space freed.",  // 75
    "Deletion failed",  // 76
    "Deselect",  // 77
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 78
    "Detected junk – usually safe to remove",  // 79
    "Developed by",  // 80
    "Disclaimer",  // 81
    "Dismiss notice",  // 82
    "Documents",  // 83
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 84
    "E&xit",  // 85
    "Entire system (/)",  // 86
    "Every stored scan is deleted. What grew can be shown again once a folder has been scanned twice.",  // 87
    "Expected, skipped",  // 88
    "File",  // 89
    "Files",  // 90
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 91
    "Folder packed",  // 92
    "Folder sizes of every scan stay on this computer, to show what grew since.",  // 93
    "Folders",  // 94
    "Forget",  // 95
    "Forget scan history",  // 96
    "Forget scan history?",  // 97
    "Frees up: %s",  // 98
    "Growth",  // 99
    "Hide",  // 100
    "Home Folder",  // 101
    "Images",  // 102
    "In file manager",  // 103
    "Into the largest subfolder",  // 104
    "Into the largest subfolder (Alt+↓)",  // 105
    "Items go to the Trash and can be restored from there.",  // 106
    "Items inside a trash cannot be moved to a trash",  // 107
    "Keep scan history",  // 108
    "Kelvora",  // 109
    "Language",  // 110
    "Legend",  // 111
    "Light",  // 112
    "Log",  // 113
    "Log (%s)",  // 114
    "Map",  // 115
    "Mark for deletion",  // 116
    "Marked",  // 117
    "Marking, deleting, packing and the file manager are off.",  // 118
    "Modified",  // 119
    "Mount points",  // 120
    "Move %s item(s) · %s to Trash?",  // 121
    "Move to Trash",  // 122
    "Moved %s to Trash.",  // 123
    "Name",  // 124
    "Name is not valid UTF-8",  // 125
    "Next",  // 126
    "No access",  // 127
    "No access – size unknown",  // 128
    "No file manager answered, and no program for opening folders is installed. Install a file manager, or open this location yourself.",  // 129
    "No file manager found",  // 130
    "No matches",  // 131
    "No matches in the first %s items",  // 132
    "No problems.",  // 133
    "No real problems.",  // 134
    "No trash folder is available for this location",  // 135
    "Not available for a scan opened from a file: its files may not be on this computer.",  // 136
    "Not completely removed: another file system is mounted inside and was left as it is",  // 137
    "Not scanned",  // 138
    "Nothing",  // 139
    "Nothing to compare with",  // 140
    "Nothing to show here.",  // 141
    "Open",  // 142
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",  // 143
    "Open current folder in file manager",  // 144
    "Open in file manager",  // 145
    "Open menu",  // 146
    "Open scan",  // 147
    "Opened from “%s”",  // 148
    "Opened from “%s”, written by %s",  // 149
    "Opened scan",  // 150
    "Opening “%s” …",  // 151
    "Other",  // 152
    "Other apps' private data",  // 153
    "Otherwise everything mounted below the chosen folder is included.",  // 154
    "Packing failed",  // 155
    "Path",  // 156
    "Permission denied",  // 157
    "Protected",  // 158
    "Protected system location",  // 159
    "Quick Pick",  // 160
    "Read error (no access)",  // 161
    "Read error (skipped mount)",  // 162
    "Read-only location",  // 163
    "Remote or FUSE mount – not scanned",  // 164
    "Remove from delete list",  // 165
    "Reopen the last scanned folder",  // 166
    "Rescan",  // 167
    "Run this once in a terminal, then start the app again:",  // 168
    "Save scan",  // 169
    "Scan",  // 170
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",  // 171
    "Scan FOLDER in the window.",  // 172
    "Scan complete: %s file|Scan complete: %s files",  // 173
    "Scan history is off",  // 174
    "Scan started",  // 175
    "Scanning … on %s of %s CPU core|Scanning … on %s of %s CPU cores",  // 176
    "Search",  // 177
    "Select",  // 178
    "Settings",  // 179
    "Share",  // 180
    "Show",  // 181
    "Show all",  // 182
    "Show log",  // 183
    "Show the version.",  // 184
    "Show this help.",  // 185
    "Size",  // 186
    "Sizes show the space actually occupied on disk.",  // 187
    "Small files",  // 188
    "Some stored scans could not be deleted.",  // 189
    "Sorted ascending",  // 190
    "Sorted descending",  // 191
    "Status bar",  // 192
    "Stay on one filesystem",  // 193
    "System",  // 194
    "System area or disk image – not scanned",  // 195
    "System areas (owned by root)",  // 196
    "System folders are not visible in this sandbox.",  // 197
    "The archive could not be created.",  // 198
    "The archive is placed next to the folder, and that location is write-protected.",  // 199
    "The compressed data in the file is damaged.",  // 200
    "The delete list is empty.",  // 201
    "The file could not be read: %s",  // 202
    "The file ends before the scan in it does.",  // 203
    "The file is empty.",  // 204
    "The file is not a scan in the JSON export format.",  // 205
    "The file's format version is not supported.",  // 206
    "The folder it came from no longer exists",  // 207
    "The item could not be moved",  // 208
    "The item could not be removed",  // 209
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 210
    "The original place is on another file system",  // 211
    "The scan does not know about the new archive yet",  // 212
    "The scanned folder itself",  // 213
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 214
    "The trash already holds too many files of that name",  // 215
    "The trash no longer holds this item",  // 216
    "Theme",  // 217
    "This can take a while for large folders.",  // 218
    "This folder: %s",  // 219
    "This is not a regular file.",  // 220
    "This is not a trash folder of yours",  // 221
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 222
    "Toolbar",  // 223
    "Tree",  // 224
    "Type",  // 225
    "Type to search",  // 226
    "Up one level",  // 227
    "Up one level (Alt+↑)",  // 228
    "Video",  // 229
    "View: colored map or expandable tree with exact figures",  // 230
    "Zoom in",  // 231
    "cannot export “%s” to “%s”: %s",  // 232
    "file",  // 233
    "folder",  // 234
    "group",  // 235
    "grown",  // 236
    "new",  // 237
    "newer",  // 238
    "older",  // 239
    "s",  // 240
    "shrunk",  // 241
    "since %s",  // 242
    "unchanged",  // 243
    "“%s” cannot be opened as a scan.",  // 244
    "“%s” could not be deleted: %s",  // 245
    "“%s” could not be moved to Trash: %s",  // 246
    "“%s” could not be written: %s",  // 247
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 248
    "“%s” is protected and cannot be moved to Trash.",  // 249
    "📦 Compress folder (tar.gz)",  // 250
    "🗑 Mark for deletion",  // 251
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
    "%s of %s",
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
    "Legend",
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
    "Open menu",
    "Open scan",
    "Opened from “%s”",
    "Opened from “%s”, written by %s",
    "Opened scan",
    "Opening “%s” …",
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
    "Select",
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
    "Sorted ascending",
    "Sorted descending",
    "Status bar",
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
    "Toolbar",
    "Tree",
    "Type",
    "Type to search",
    "Up one level",
    "Up one level (Alt+↑)",
    "Video",
    "View: colored map or expandable tree with exact figures",
    "Zoom in",
    "cannot export “%s” to “%s”: %s",
    "file",
    "folder",
    "group",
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
    "%s من %s",  // 14
    "المشكلات أثناء الفحص أو الحذف: %s",  // 15
    "المشكلات: %s · متوقعة ومتخطاة: %s",  // 16
    "يمكن تحرير %s",  // 17
    "%s منذ %s",  // 18
    "مستخدَم %s · متاح %s من %s",  // 19
    "&ملف",  // 20
    "&مساعدة",  // 21
    "&أدوات",  // 22
    "&عرض",  // 23
    "(عند البايت %s)",  // 24
    "يحتاج ‎--export‎ إلى اسم ملف ومجلد واحد على الأكثر.",  // 25
    "مجلد واحد اختفى · %s",  // 26
    "أحد المجلدات في مسار هذا العنصر رابط رمزي",  // 27
    "مجموعة وليست عنصرًا واحدًا",  // 28
    "أحد الأسماء في الملف فارغ أو يحتوي على «/».",  // 29
    "أحد الأرقام في الملف سالب أو خارج النطاق.",  // 30
    "إحدى القيم في الملف طويلة جدًا.",  // 31
    "عن %s",  // 32
    "العمر",  // 33
    "محتسَب في مكان آخر – لم يُفحص مرة ثانية",  // 34
    "أحد الإدخالات في الملف غير مرتّب كما يتطلب تنسيق التصدير.",  // 35
    "نظام ملفات آخر – لم يُفحص",  // 36
    "هناك عنصر آخر يحمل الآن اسمه الأصلي",  // 37
    "مستخدم آخر",  // 38
    "مجلد المنزل لمستخدم آخر",  // 39
    "التطبيقات",  // 40
    "الأرشيفات",  // 41
    "الصوت",  // 42
    "تلقائي",  // 43
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 44
    "ألغِ",  // 45
    "ألغِ الفحص",  // 46
    "تعذّر فتح الفحص",  // 47
    "تعذّر حفظ الفحص",  // 48
    "التغيّر",  // 49
    "اختر",  // 50
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 51
    "اختر مجلدًا",  // 52
    "أفرغ",  // 53
    "أغلق",  // 54
    "شفرة/بيانات",  // 55
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 56
    "قارن مع",  // 57
    "يجري ضغط «%s» …",  // 58
    "انسخ",  // 59
    "نسخ المسار",  // 60
    "تعذّرت كتابة سجل المهملات",  // 61
    "احسب الروابط الصلبة مرة واحدة فقط",  // 62
    "أُنشئ",  // 63
    "داكن",  // 64
    "Del علّم للحذف",  // 65
    "Del أزل من قائمة الحذف",  // 66
    "احذف",  // 67
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 68
    "خطأ في الحذف",  // 69
    "قائمة الحذف",  // 70
    "قائمة الحذف – الأكبر أولًا",  // 71
    "قائمة الحذف: %s · %s",  // 72
    "احذف نهائيًا",  // 73
    "حُذف",  // 74
    "حُذف %s نهائيًا — حُرّرت المساحة.",  // 75
    "فشل الحذف",  // 76
    "ألغِ التحديد",  // 77
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 78
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 79
    "من تطوير",  // 80
    "إخلاء المسؤولية",  // 81
    "تجاهل الإشعار",  // 82
    "المستندات",  // 83
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 84
    "&خروج",  // 85
    "النظام بأكمله (/)",  // 86
    "تُحذف كل عمليات الفحص المحفوظة. يمكن عرض ما نما مجددًا بعد فحص المجلد مرتين.",  // 87
    "متوقعة، متخطاة",  // 88
    "ملف",  // 89
    "الملفات",  // 90
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 91
    "ضُغط المجلد",  // 92
    "تبقى أحجام المجلدات من كل فحص على هذا الجهاز لإظهار ما نما.",  // 93
    "المجلدات",  // 94
    "انسَ",  // 95
    "انسَ سجل الفحص",  // 96
    "أتريد نسيان سجل الفحص؟",  // 97
    "يحرّر: %s",  // 98
    "النمو",  // 99
    "أخفِ",  // 100
    "مجلد المنزل",  // 101
    "الصور",  // 102
    "في مدير الملفات",  // 103
    "إلى أكبر مجلد فرعي",  // 104
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 105
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 106
    "لا يمكن نقل العناصر الموجودة داخل المهملات إلى المهملات",  // 107
    "احتفظ بسجل الفحص",  // 108
    "Kelvora",  // 109
    "اللغة",  // 110
    "مفتاح الألوان",  // 111
    "فاتح",  // 112
    "السجل",  // 113
    "السجل (%s)",  // 114
    "خريطة",  // 115
    "علّم للحذف",  // 116
    "معلَّم",  // 117
    "التحديد والحذف والضغط ومدير الملفات معطّلة.",  // 118
    "عُدّل",  // 119
    "نقاط الوصل",  // 120
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 121
    "انقل إلى المهملات",  // 122
    "نُقل %s إلى المهملات.",  // 123
    "الاسم",  // 124
    "الاسم ليس بترميز UTF-8 صالح",  // 125
    "التالي",  // 126
    "لا صلاحية وصول",  // 127
    "لا صلاحية وصول – الحجم مجهول",  // 128
    "لم يستجب أي مدير ملفات، ولا يوجد برنامج مثبّت لفتح المجلدات. ثبّت مدير ملفات، أو افتح هذا الموقع بنفسك.",  // 129
    "لم يُعثر على مدير ملفات",  // 130
    "لا نتائج مطابقة",  // 131
    "لا نتائج في أول %s عنصر",  // 132
    "لا مشكلات.",  // 133
    "لا مشكلات حقيقية.",  // 134
    "لا توجد مهملات متاحة لهذا المكان",  // 135
    "غير متاح لفحص مفتوح من ملف: قد لا تكون ملفاته على هذا الحاسوب.",  // 136
    "لم يُحذف بالكامل: يوجد نظام ملفات آخر مركّب بداخله وتُرك كما هو",  // 137
    "لم يُفحص",  // 138
    "لا شيء",  // 139
    "لا يوجد ما يُقارَن به",  // 140
    "لا شيء لعرضه هنا.",  // 141
    "افتح",  // 142
    "افتح في النافذة فحصًا محفوظًا في FILE (عادي أو gzip أو zstd).",  // 143
    "افتح المجلد الحالي في مدير الملفات",  // 144
    "افتح في مدير الملفات",  // 145
    "فتح القائمة",  // 146
    "فتح فحص محفوظ",  // 147
    "مفتوح من «%s»",  // 148
    "مفتوح من «%s»، كتبه %s",  // 149
    "فحص مفتوح من ملف",  // 150
    "جارٍ فتح «%s» …",  // 151
    "أخرى",  // 152
    "البيانات الخاصة بتطبيقات أخرى",  // 153
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 154
    "فشل الضغط",  // 155
    "المسار",  // 156
    "رُفض الإذن",  // 157
    "محمي",  // 158
    "مكان نظام محمي",  // 159
    "اختيار سريع",  // 160
    "خطأ في القراءة (لا صلاحية وصول)",  // 161
    "خطأ في القراءة (وصل متخطى)",  // 162
    "مكان للقراءة فقط",  // 163
    "وصل بعيد أو FUSE – لم يُفحص",  // 164
    "أزل من قائمة الحذف",  // 165
    "أعد فتح آخر مجلد مفحوص",  // 166
    "أعد الفحص",  // 167
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 168
    "حفظ الفحص",  // 169
    "الفحص",  // 170
    "افحص FOLDER (افتراضيًا: المجلد الحالي) واكتبه في FILE بتنسيق تصدير JSON الخاص بـ ncdu وgdu (‎-‎ للإخراج القياسي)، دون نافذة.",  // 171
    "افحص FOLDER في النافذة.",  // 172
    "اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملفات|اكتمل الفحص: %s ملفًا|اكتمل الفحص: %s ملف",  // 173
    "سجل الفحص معطّل",  // 174
    "بدأ الفحص",  // 175
    "يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 176
    "ابحث",  // 177
    "تحديد",  // 178
    "الإعدادات",  // 179
    "الحصة",  // 180
    "أظهر",  // 181
    "أظهر الكل",  // 182
    "أظهر السجل",  // 183
    "اعرض الإصدار.",  // 184
    "اعرض هذه المساعدة.",  // 185
    "الحجم",  // 186
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 187
    "ملفات صغيرة",  // 188
    "تعذّر حذف بعض عمليات الفحص المحفوظة.",  // 189
    "مرتب تصاعديًا",  // 190
    "مرتب تنازليًا",  // 191
    "شريط الحالة",  // 192
    "ابقَ ضمن نظام ملفات واحد",  // 193
    "النظام",  // 194
    "منطقة نظام أو صورة قرص – لم تُفحص",  // 195
    "مناطق النظام (يملكها الجذر)",  // 196
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 197
    "تعذّر إنشاء الأرشيف.",  // 198
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 199
    "البيانات المضغوطة في الملف تالفة.",  // 200
    "قائمة الحذف فارغة.",  // 201
    "تعذّرت قراءة الملف: %s",  // 202
    "ينتهي الملف قبل أن ينتهي الفحص الذي فيه.",  // 203
    "الملف فارغ.",  // 204
    "الملف ليس فحصًا بتنسيق تصدير JSON.",  // 205
    "إصدار تنسيق الملف غير مدعوم.",  // 206
    "المجلد الذي جاء منه لم يعد موجودًا",  // 207
    "تعذّر نقل العنصر",  // 208
    "تعذّر حذف العنصر",  // 209
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 210
    "المكان الأصلي على نظام ملفات آخر",  // 211
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 212
    "المجلد المفحوص نفسه",  // 213
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 214
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 215
    "لم تعد المهملات تحتوي على هذا العنصر",  // 216
    "السمة",  // 217
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 218
    "هذا المجلد: %s",  // 219
    "هذا ليس ملفًا عاديًا.",  // 220
    "هذا ليس مجلد مهملات خاصًا بك",  // 221
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 222
    "شريط الأدوات",  // 223
    "شجرة",  // 224
    "النوع",  // 225
    "اكتب للبحث",  // 226
    "مستوى واحد لأعلى",  // 227
    "مستوى واحد لأعلى (Alt+↑)",  // 228
    "الفيديو",  // 229
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 230
    "قرّب",  // 231
    "تعذّر تصدير «%s» إلى «%s»: %s",  // 232
    "ملف",  // 233
    "مجلد",  // 234
    "مجموعة",  // 235
    "نما",  // 236
    "جديد",  // 237
    "أحدث",  // 238
    "أقدم",  // 239
    "ث",  // 240
    "تقلّص",  // 241
    "منذ %s",  // 242
    "دون تغيير",  // 243
    "لا يمكن فتح «%s» كفحص.",  // 244
    "تعذّر حذف «%s»: %s",  // 245
    "تعذّر نقل «%s» إلى المهملات: %s",  // 246
    "تعذّرت كتابة «%s»: %s",  // 247
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 248
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 249
    "📦 اضغط المجلد (tar.gz)",  // 250
    "🗑 علّم للحذف",  // 251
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
    "%s z %s",  // 14
    "Problémy při prohledávání nebo mazání: %s",  // 15
    "Problémy: %s · očekávané, přeskočené: %s",  // 16
    "Lze uvolnit: %s",  // 17
    "%s od %s",  // 18
    "Využito %s · volno %s z %s",  // 19
    "&Soubor",  // 20
    "Nápo&věda",  // 21
    "&Nástroje",  // 22
    "&Zobrazit",  // 23
    "(na bajtu %s)",  // 24
    "--export potřebuje název souboru a nejvýše jednu složku.",  // 25
    "1 složka zmizela · %s",  // 26
    "Jedna ze složek na cestě k této položce je symbolický odkaz",  // 27
    "Skupina, ne jedna položka",  // 28
    "Název v souboru je prázdný nebo obsahuje „/“.",  // 29
    "Číslo v souboru je záporné nebo mimo rozsah.",  // 30
    "Hodnota v souboru je příliš dlouhá.",  // 31
    "O aplikaci %s",  // 32
    "Stáří",  // 33
    "Už započteno jinde – znovu neprohledáno",  // 34
    "Položka v souboru není uspořádána tak, jak formát exportu vyžaduje.",  // 35
    "Jiný souborový systém – neprohledáno",  // 36
    "Původní název nyní nese jiná položka",  // 37
    "Jiný uživatel",  // 38
    "Domovská složka jiného uživatele",  // 39
    "Aplikace",  // 40
    "Archivy",  // 41
    "Zvuk",  // 42
    "Automaticky",  // 43
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 44
    "Zrušit",  // 45
    "Zrušit prohledávání",  // 46
    "Prohledávání nelze otevřít",  // 47
    "Prohledávání nelze uložit",  // 48
    "Změna",  // 49
    "Vybrat",  // 50
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 51
    "Vybrat složku",  // 52
    "Vyprázdnit",  // 53
    "Zavřít",  // 54
    "Kód/data",  // 55
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 56
    "Porovnat s",  // 57
    "Komprimuje se „%s“…",  // 58
    "Kopírovat",  // 59
    "Kopírovat cestu",  // 60
    "Nepodařilo se zapsat záznam koše",  // 61
    "Počítat pevné odkazy jen jednou",  // 62
    "Vytvořeno",  // 63
    "Tmavý",  // 64
    "Del Označit ke smazání",  // 65
    "Del Odebrat ze seznamu ke smazání",  // 66
    "Smazat",  // 67
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 68
    "Chyba při mazání",  // 69
    "Seznam ke smazání",  // 70
    "Seznam ke smazání – největší první",  // 71
    "Seznam ke smazání: %s · %s",  // 72
    "Trvale smazat",  // 73
    "Smazáno",  // 74
    "Trvale smazáno %s — místo uvolněno.",  // 75
    "Mazání selhalo",  // 76
    "Zrušit výběr",  // 77
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 78
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 79
    "Vyvinul",  // 80
    "Upozornění",  // 81
    "Zavřít oznámení",  // 82
    "Dokumenty",  // 83
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 84
    "&Ukončit",  // 85
    "Celý systém (/)",  // 86
    "Všechna uložená prohledávání budou smazána. Co narostlo, lze znovu zobrazit, jakmile bude složka prohledána dvakrát.",  // 87
    "Očekávané, přeskočené",  // 88
    "Soubor",  // 89
    "Soubory",  // 90
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 91
    "Složka zkomprimována",  // 92
    "Velikosti složek z každého prohledávání zůstanou zde, aby bylo vidět, co narostlo.",  // 93
    "Složky",  // 94
    "Zapomenout",  // 95
    "Zapomenout historii prohledávání",  // 96
    "Zapomenout historii prohledávání?",  // 97
    "Uvolní: %s",  // 98
    "Nárůst",  // 99
    "Skrýt",  // 100
    "Domovská složka",  // 101
    "Obrázky",  // 102
    "Ve správci souborů",  // 103
    "Do největší podsložky",  // 104
    "Do největší podsložky (Alt+↓)",  // 105
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 106
    "Položky uvnitř koše nelze přesunout do koše",  // 107
    "Uchovávat historii prohledávání",  // 108
    "Kelvora",  // 109
    "Jazyk",  // 110
    "Legenda",  // 111
    "Světlý",  // 112
    "Protokol",  // 113
    "Protokol (%s)",  // 114
    "Mapa",  // 115
    "Označit ke smazání",  // 116
    "Označeno",  // 117
    "Označování, mazání, komprimace a správce souborů jsou vypnuté.",  // 118
    "Změněno",  // 119
    "Přípojné body",  // 120
    "Přesunout do koše položky: %s · %s?",  // 121
    "Přesunout do koše",  // 122
    "Do koše přesunuto %s.",  // 123
    "Název",  // 124
    "Název není platné UTF-8",  // 125
    "Další",  // 126
    "Bez přístupu",  // 127
    "Bez přístupu – velikost neznámá",  // 128
    "Žádný správce souborů neodpověděl a není nainstalován žádný program pro otevírání složek. Nainstalujte správce souborů, nebo toto umístění otevřete sami.",  // 129
    "Nebyl nalezen žádný správce souborů",  // 130
    "Žádné výsledky",  // 131
    "Žádná shoda mezi prvními %s položkami",  // 132
    "Žádné problémy.",  // 133
    "Žádné skutečné problémy.",  // 134
    "Pro toto umístění není k dispozici žádný koš",  // 135
    "Není k dispozici u prohledávání otevřeného ze souboru: jeho soubory na tomto počítači být nemusí.",  // 136
    "Neodstraněno úplně: uvnitř je připojen jiný souborový systém, který zůstal beze změny",  // 137
    "Neprohledáno",  // 138
    "Nic",  // 139
    "Není s čím porovnat",  // 140
    "Není tu nic k zobrazení.",  // 141
    "Otevřít",  // 142
    "Otevře v okně prohledávání uložené ve FILE (prosté, gzip nebo zstd).",  // 143
    "Otevřít aktuální složku ve správci souborů",  // 144
    "Otevřít ve správci souborů",  // 145
    "Otevřít nabídku",  // 146
    "Otevřít prohledávání",  // 147
    "Otevřeno z „%s“",  // 148
    "Otevřeno z „%s“, zapsal %s",  // 149
    "Otevřené prohledávání",  // 150
    "Otevírá se „%s“ …",  // 151
    "Ostatní",  // 152
    "Soukromá data jiných aplikací",  // 153
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 154
    "Komprimace selhala",  // 155
    "Cesta",  // 156
    "Přístup odepřen",  // 157
    "Chráněno",  // 158
    "Chráněné systémové umístění",  // 159
    "Rychlý výběr",  // 160
    "Chyba čtení (bez přístupu)",  // 161
    "Chyba čtení (přeskočené připojení)",  // 162
    "Umístění jen pro čtení",  // 163
    "Vzdálené připojení nebo FUSE – neprohledáno",  // 164
    "Odebrat ze seznamu ke smazání",  // 165
    "Znovu otevřít naposledy prohledanou složku",  // 166
    "Znovu prohledat",  // 167
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 168
    "Uložit prohledávání",  // 169
    "Prohledávání",  // 170
    "Prohledá FOLDER (výchozí: aktuální složka) a zapíše jej do FILE ve formátu exportu JSON programů ncdu a gdu („-“ pro standardní výstup), bez okna.",  // 171
    "Prohledá FOLDER v okně.",  // 172
    "Prohledávání dokončeno: %s soubor|Prohledávání dokončeno: %s soubory|Prohledávání dokončeno: %s souborů",  // 173
    "Historie prohledávání je vypnutá",  // 174
    "Prohledávání zahájeno",  // 175
    "Prohledávání… na %s z %s jádra procesoru|Prohledávání… na %s z %s jader procesoru|Prohledávání… na %s z %s jader procesoru",  // 176
    "Hledat",  // 177
    "Vybrat",  // 178
    "Nastavení",  // 179
    "Podíl",  // 180
    "Zobrazit",  // 181
    "Zobrazit vše",  // 182
    "Zobrazit protokol",  // 183
    "Zobrazí verzi.",  // 184
    "Zobrazí tuto nápovědu.",  // 185
    "Velikost",  // 186
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 187
    "Malé soubory",  // 188
    "Některá uložená prohledávání nelze smazat.",  // 189
    "Seřazeno vzestupně",  // 190
    "Seřazeno sestupně",  // 191
    "Stavová lišta",  // 192
    "Zůstat na jednom souborovém systému",  // 193
    "Systém",  // 194
    "Systémová oblast nebo obraz disku – neprohledáno",  // 195
    "Systémové oblasti (vlastní root)",  // 196
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 197
    "Archiv se nepodařilo vytvořit.",  // 198
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 199
    "Komprimovaná data v souboru jsou poškozená.",  // 200
    "Seznam ke smazání je prázdný.",  // 201
    "Soubor nelze přečíst: %s",  // 202
    "Soubor končí dřív než prohledávání v něm.",  // 203
    "Soubor je prázdný.",  // 204
    "Soubor není prohledávání ve formátu exportu JSON.",  // 205
    "Verze formátu souboru není podporována.",  // 206
    "Složka, ze které pochází, už neexistuje",  // 207
    "Položku se nepodařilo přesunout",  // 208
    "Položku nebylo možné odstranit",  // 209
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 210
    "Původní umístění je na jiném souborovém systému",  // 211
    "Prohledávání o novém archivu zatím neví",  // 212
    "Samotná prohledávaná složka",  // 213
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 214
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 215
    "Koš už tuto položku neobsahuje",  // 216
    "Motiv",  // 217
    "U velkých složek to může chvíli trvat.",  // 218
    "Tato složka: %s",  // 219
    "Toto není běžný soubor.",  // 220
    "Toto není vaše složka koše",  // 221
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 222
    "Nástrojová lišta",  // 223
    "Strom",  // 224
    "Typ",  // 225
    "Pište pro hledání",  // 226
    "O úroveň výš",  // 227
    "O úroveň výš (Alt+↑)",  // 228
    "Video",  // 229
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 230
    "Přiblížit",  // 231
    "„%s“ nelze exportovat do „%s“: %s",  // 232
    "soubor",  // 233
    "složka",  // 234
    "skupina",  // 235
    "zvětšeno",  // 236
    "nová",  // 237
    "novější",  // 238
    "starší",  // 239
    "s",  // 240
    "zmenšeno",  // 241
    "od %s",  // 242
    "beze změny",  // 243
    "„%s“ nelze otevřít jako prohledávání.",  // 244
    "Položku „%s“ se nepodařilo smazat: %s",  // 245
    "Položku „%s“ se nepodařilo přesunout do koše: %s",  // 246
    "„%s“ nelze zapsat: %s",  // 247
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 248
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 249
    "📦 Komprimovat složku (tar.gz)",  // 250
    "🗑 Označit ke smazání",  // 251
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
    "%s af %s",  // 14
    "%s problem(er) under skanning eller sletning",  // 15
    "%s problem(er) · %s forventede, sprunget over",  // 16
    "%s kan frigøres",  // 17
    "%s siden %s",  // 18
    "%s brugt · %s ledig af %s",  // 19
    "&Fil",  // 20
    "&Hjælp",  // 21
    "Værk&tøjer",  // 22
    "&Vis",  // 23
    "(ved byte %s)",  // 24
    "--export kræver et filnavn og højst én mappe.",  // 25
    "1 mappe væk · %s",  // 26
    "En mappe på vejen til dette element er et symbolsk link",  // 27
    "En gruppe, ikke ét element",  // 28
    "Et navn i filen er tomt eller indeholder “/”.",  // 29
    "Et tal i filen er negativt eller uden for området.",  // 30
    "En værdi i filen er for lang.",  // 31
    "Om %s",  // 32
    "Alder",  // 33
    "Allerede talt med et andet sted – ikke skannet igen",  // 34
    "En post i filen er ikke opbygget, som eksportformatet kræver.",  // 35
    "Et andet filsystem – ikke skannet",  // 36
    "Et andet element har nu dets oprindelige navn",  // 37
    "Anden bruger",  // 38
    "En anden brugers hjemmemappe",  // 39
    "Programmer",  // 40
    "Arkiver",  // 41
    "Lyd",  // 42
    "Automatisk",  // 43
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 44
    "Annuller",  // 45
    "Annuller skanning",  // 46
    "Skanningen kan ikke åbnes",  // 47
    "Skanningen kan ikke gemmes",  // 48
    "Ændring",  // 49
    "Vælg",  // 50
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 51
    "Vælg mappe",  // 52
    "Ryd",  // 53
    "Luk",  // 54
    "Kode/data",  // 55
    "Farve: efter filtype eller efter alder (varmekort)",  // 56
    "Sammenlign med",  // 57
    "Komprimerer “%s” …",  // 58
    "Kopiér",  // 59
    "Kopiér sti",  // 60
    "Kunne ikke skrive papirkurvsoplysningerne",  // 61
    "Tæl hårde links kun én gang",  // 62
    "Oprettet",  // 63
    "Mørk",  // 64
    "Del Markér til sletning",  // 65
    "Del Fjern fra slettelisten",  // 66
    "Slet",  // 67
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 68
    "Fejl ved sletning",  // 69
    "Sletteliste",  // 70
    "Sletteliste – største først",  // 71
    "Sletteliste: %s · %s",  // 72
    "Slet permanent",  // 73
    "Slettet",  // 74
    "Slettede %s permanent — plads frigjort.",  // 75
    "Sletning mislykkedes",  // 76
    "Fravælg",  // 77
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 78
    "Fundet skrald – normalt sikkert at fjerne",  // 79
    "Udviklet af",  // 80
    "Ansvarsfraskrivelse",  // 81
    "Luk meddelelse",  // 82
    "Dokumenter",  // 83
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 84
    "&Afslut",  // 85
    "Hele systemet (/)",  // 86
    "Alle gemte skanninger slettes. Hvad der er vokset, kan vises igen, når en mappe er blevet skannet to gange.",  // 87
    "Forventede, sprunget over",  // 88
    "Fil",  // 89
    "Filer",  // 90
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 91
    "Mappe komprimeret",  // 92
    "Mappestørrelser fra hver skanning gemmes her for at vise, hvad der er vokset.",  // 93
    "Mapper",  // 94
    "Glem",  // 95
    "Glem skanningshistorik",  // 96
    "Glem skanningshistorikken?",  // 97
    "Frigør: %s",  // 98
    "Vækst",  // 99
    "Skjul",  // 100
    "Hjemmemappe",  // 101
    "Billeder",  // 102
    "I filhåndtering",  // 103
    "Ind i den største undermappe",  // 104
    "Ind i den største undermappe (Alt+↓)",  // 105
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 106
    "Elementer i en papirkurv kan ikke flyttes til en papirkurv",  // 107
    "Gem skanningshistorik",  // 108
    "Kelvora",  // 109
    "Sprog",  // 110
    "Farveforklaring",  // 111
    "Lys",  // 112
    "Logbog",  // 113
    "Logbog (%s)",  // 114
    "Kort",  // 115
    "Markér til sletning",  // 116
    "Markeret",  // 117
    "Markering, sletning, komprimering og filhåndtering er slået fra.",  // 118
    "Ændret",  // 119
    "Monteringspunkter",  // 120
    "Flyt %s element(er) · %s til papirkurven?",  // 121
    "Flyt til papirkurven",  // 122
    "Flyttede %s til papirkurven.",  // 123
    "Navn",  // 124
    "Navnet er ikke gyldig UTF-8",  // 125
    "Næste",  // 126
    "Ingen adgang",  // 127
    "Ingen adgang – størrelse ukendt",  // 128
    "Ingen filhåndtering svarede, og der er ikke installeret noget program til at åbne mapper. Installér en filhåndtering, eller åbn placeringen selv.",  // 129
    "Ingen filhåndtering fundet",  // 130
    "Ingen resultater",  // 131
    "Ingen resultater blandt de første %s elementer",  // 132
    "Ingen problemer.",  // 133
    "Ingen egentlige problemer.",  // 134
    "Der findes ingen papirkurv til denne placering",  // 135
    "Ikke tilgængelig for en skanning åbnet fra en fil: dens filer er måske ikke på denne computer.",  // 136
    "Ikke helt fjernet: et andet filsystem er monteret indeni og blev ladt urørt",  // 137
    "Ikke skannet",  // 138
    "Intet",  // 139
    "Intet at sammenligne med",  // 140
    "Her er intet at vise.",  // 141
    "Åbn",  // 142
    "Åbner en skanning gemt i FILE (ukomprimeret, gzip eller zstd) i vinduet.",  // 143
    "Åbn den aktuelle mappe i filhåndtering",  // 144
    "Åbn i filhåndtering",  // 145
    "Åbn menu",  // 146
    "Åbn skanning",  // 147
    "Åbnet fra “%s”",  // 148
    "Åbnet fra “%s”, skrevet af %s",  // 149
    "Åbnet skanning",  // 150
    "Åbner “%s” …",  // 151
    "Andet",  // 152
    "Andre programmers private data",  // 153
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 154
    "Komprimering mislykkedes",  // 155
    "Sti",  // 156
    "Adgang nægtet",  // 157
    "Beskyttet",  // 158
    "Beskyttet systemplacering",  // 159
    "Hurtigvalg",  // 160
    "Læsefejl (ingen adgang)",  // 161
    "Læsefejl (montering sprunget over)",  // 162
    "Skrivebeskyttet placering",  // 163
    "Netværks- eller FUSE-montering – ikke skannet",  // 164
    "Fjern fra slettelisten",  // 165
    "Genåbn den sidst skannede mappe",  // 166
    "Skan igen",  // 167
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 168
    "Gem skanning",  // 169
    "Skanning",  // 170
    "Skanner FOLDER (standard: den aktuelle mappe) og skriver den til FILE i ncdu og gdus JSON-eksportformat (“-” for standardoutput), uden vindue.",  // 171
    "Skanner FOLDER i vinduet.",  // 172
    "Skanning færdig: %s fil|Skanning færdig: %s filer",  // 173
    "Skanningshistorik er slået fra",  // 174
    "Skanning startet",  // 175
    "Skanner … på %s af %s CPU-kerne|Skanner … på %s af %s CPU-kerner",  // 176
    "Søg",  // 177
    "Vælg",  // 178
    "Indstillinger",  // 179
    "Andel",  // 180
    "Vis",  // 181
    "Vis alle",  // 182
    "Vis logbog",  // 183
    "Viser versionen.",  // 184
    "Viser denne hjælp.",  // 185
    "Størrelse",  // 186
    "Størrelser viser den plads, der faktisk optages på disken.",  // 187
    "Små filer",  // 188
    "Nogle gemte skanninger kunne ikke slettes.",  // 189
    "Sorteret stigende",  // 190
    "Sorteret faldende",  // 191
    "Statuslinje",  // 192
    "Bliv på ét filsystem",  // 193
    "System",  // 194
    "Systemområde eller diskaftryk – ikke skannet",  // 195
    "Systemområder (ejet af root)",  // 196
    "Systemmapper er ikke synlige i denne sandkasse.",  // 197
    "Arkivet kunne ikke oprettes.",  // 198
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 199
    "De komprimerede data i filen er beskadigede.",  // 200
    "Slettelisten er tom.",  // 201
    "Filen kunne ikke læses: %s",  // 202
    "Filen slutter, før skanningen i den gør.",  // 203
    "Filen er tom.",  // 204
    "Filen er ikke en skanning i JSON-eksportformatet.",  // 205
    "Filens formatversion understøttes ikke.",  // 206
    "Mappen, det kom fra, findes ikke længere",  // 207
    "Elementet kunne ikke flyttes",  // 208
    "Elementet kunne ikke fjernes",  // 209
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 210
    "Den oprindelige placering ligger på et andet filsystem",  // 211
    "Skanningen kender endnu ikke det nye arkiv",  // 212
    "Selve den skannede mappe",  // 213
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 214
    "Papirkurven indeholder allerede for mange filer med det navn",  // 215
    "Papirkurven indeholder ikke længere dette element",  // 216
    "Tema",  // 217
    "Det kan tage et stykke tid for store mapper.",  // 218
    "Denne mappe: %s",  // 219
    "Dette er ikke en almindelig fil.",  // 220
    "Dette er ikke en af dine papirkurvsmapper",  // 221
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 222
    "Værktøjslinje",  // 223
    "Træ",  // 224
    "Type",  // 225
    "Skriv for at søge",  // 226
    "Et niveau op",  // 227
    "Et niveau op (Alt+↑)",  // 228
    "Video",  // 229
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 230
    "Zoom ind",  // 231
    "kan ikke eksportere “%s” til “%s”: %s",  // 232
    "fil",  // 233
    "mappe",  // 234
    "gruppe",  // 235
    "vokset",  // 236
    "ny",  // 237
    "nyere",  // 238
    "ældre",  // 239
    "s",  // 240
    "skrumpet",  // 241
    "siden %s",  // 242
    "uændret",  // 243
    "“%s” kan ikke åbnes som en skanning.",  // 244
    "“%s” kunne ikke slettes: %s",  // 245
    "“%s” kunne ikke flyttes til papirkurven: %s",  // 246
    "“%s” kunne ikke skrives: %s",  // 247
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 248
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 249
    "📦 Komprimér mappe (tar.gz)",  // 250
    "🗑 Markér til sletning",  // 251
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
    "%s von %s",  // 14
    "%s Problem(e) beim Scannen oder Löschen",  // 15
    "%s Problem(e) · %s erwartet, übersprungen",  // 16
    "%s freigebbar",  // 17
    "%s seit %s",  // 18
    "%s belegt · %s frei von %s",  // 19
    "&Datei",  // 20
    "&Hilfe",  // 21
    "&Werkzeuge",  // 22
    "&Ansicht",  // 23
    "(bei Byte %s)",  // 24
    "--export braucht einen Dateinamen und höchstens einen Ordner.",  // 25
    "1 Ordner verschwunden · %s",  // 26
    "Ein Ordner auf dem Weg zu diesem Objekt ist eine symbolische Verknüpfung",  // 27
    "Eine Gruppe, kein einzelnes Element",  // 28
    "Ein Name in der Datei ist leer oder enthält „/“.",  // 29
    "Eine Zahl in der Datei ist negativ oder außerhalb des Bereichs.",  // 30
    "Ein Wert in der Datei ist zu lang.",  // 31
    "Über %s",  // 32
    "Alter",  // 33
    "Bereits an anderer Stelle gezählt – nicht erneut gescannt",  // 34
    "Ein Eintrag in der Datei ist nicht so aufgebaut, wie das Exportformat es verlangt.",  // 35
    "Anderes Dateisystem – nicht gescannt",  // 36
    "Ein anderes Objekt trägt jetzt seinen ursprünglichen Namen",  // 37
    "Anderer Benutzer",  // 38
    "Persönlicher Ordner eines anderen Benutzers",  // 39
    "Anwendungen",  // 40
    "Archive",  // 41
    "Audio",  // 42
    "Automatisch",  // 43
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 44
    "Abbrechen",  // 45
    "Scan abbrechen",  // 46
    "Scan kann nicht geöffnet werden",  // 47
    "Scan kann nicht gespeichert werden",  // 48
    "Änderung",  // 49
    "Auswählen",  // 50
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 51
    "Ordner wählen",  // 52
    "Leeren",  // 53
    "Schließen",  // 54
    "Code/Daten",  // 55
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 56
    "Vergleichen mit",  // 57
    "„%s“ wird komprimiert …",  // 58
    "Kopieren",  // 59
    "Pfad kopieren",  // 60
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 61
    "Harte Links nur einmal zählen",  // 62
    "Erstellt",  // 63
    "Dunkel",  // 64
    "Entf Zum Löschen vormerken",  // 65
    "Entf Aus der Löschliste entfernen",  // 66
    "Löschen",  // 67
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 68
    "Fehler beim Löschen",  // 69
    "Löschliste",  // 70
    "Löschliste – größte zuerst",  // 71
    "Löschliste: %s · %s",  // 72
    "Endgültig löschen",  // 73
    "Gelöscht",  // 74
    "%s endgültig gelöscht – Speicherplatz freigegeben.",  // 75
    "Löschen fehlgeschlagen",  // 76
    "Auswahl aufheben",  // 77
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 78
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 79
    "Entwickelt von",  // 80
    "Haftungsausschluss",  // 81
    "Hinweis schließen",  // 82
    "Dokumente",  // 83
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 84
    "&Beenden",  // 85
    "Gesamtes System (/)",  // 86
    "Alle gespeicherten Scans werden gelöscht. Was gewachsen ist, lässt sich wieder zeigen, sobald ein Ordner zweimal gescannt wurde.",  // 87
    "Erwartet, übersprungen",  // 88
    "Datei",  // 89
    "Dateien",  // 90
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 91
    "Ordner komprimiert",  // 92
    "Ordnergrößen jedes Scans bleiben hier gespeichert, um den Zuwachs zu zeigen.",  // 93
    "Ordner",  // 94
    "Vergessen",  // 95
    "Scan-Verlauf vergessen",  // 96
    "Scan-Verlauf vergessen?",  // 97
    "Gibt frei: %s",  // 98
    "Zuwachs",  // 99
    "Ausblenden",  // 100
    "Persönlicher Ordner",  // 101
    "Bilder",  // 102
    "Im Dateimanager",  // 103
    "In den größten Unterordner",  // 104
    "In den größten Unterordner (Alt+↓)",  // 105
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 106
    "Objekte in einem Papierkorb können nicht in einen Papierkorb verschoben werden",  // 107
    "Scan-Verlauf behalten",  // 108
    "Kelvora",  // 109
    "Sprache",  // 110
    "Legende",  // 111
    "Hell",  // 112
    "Protokoll",  // 113
    "Protokoll (%s)",  // 114
    "Karte",  // 115
    "Zum Löschen vormerken",  // 116
    "Vorgemerkt",  // 117
    "Markieren, Löschen, Komprimieren und der Dateimanager sind aus.",  // 118
    "Geändert",  // 119
    "Einhängepunkte",  // 120
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 121
    "In den Papierkorb verschieben",  // 122
    "%s in den Papierkorb verschoben.",  // 123
    "Name",  // 124
    "Name ist kein gültiges UTF-8",  // 125
    "Nächster",  // 126
    "Kein Zugriff",  // 127
    "Kein Zugriff – Größe unbekannt",  // 128
    "Kein Dateimanager hat geantwortet, und es ist kein Programm zum Öffnen von Ordnern installiert. Installieren Sie einen Dateimanager oder öffnen Sie diesen Ort selbst.",  // 129
    "Kein Dateimanager gefunden",  // 130
    "Keine Treffer",  // 131
    "Keine Treffer in den ersten %s Elementen",  // 132
    "Keine Probleme.",  // 133
    "Keine echten Probleme.",  // 134
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 135
    "Nicht verfügbar für einen aus einer Datei geöffneten Scan: Seine Dateien sind vielleicht nicht auf diesem Computer.",  // 136
    "Nicht vollständig entfernt: Darin ist ein anderes Dateisystem eingehängt, das unverändert blieb",  // 137
    "Nicht gescannt",  // 138
    "Nichts",  // 139
    "Nichts zum Vergleichen",  // 140
    "Hier gibt es nichts anzuzeigen.",  // 141
    "Öffnen",  // 142
    "Öffnet einen in FILE gespeicherten Scan (unkomprimiert, gzip oder zstd) im Fenster.",  // 143
    "Aktuellen Ordner im Dateimanager öffnen",  // 144
    "Im Dateimanager öffnen",  // 145
    "Menü öffnen",  // 146
    "Scan öffnen",  // 147
    "Geöffnet aus „%s“",  // 148
    "Geöffnet aus „%s“, geschrieben von %s",  // 149
    "Geöffneter Scan",  // 150
    "„%s“ wird geöffnet …",  // 151
    "Sonstiges",  // 152
    "Private Daten anderer Apps",  // 153
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 154
    "Komprimieren fehlgeschlagen",  // 155
    "Pfad",  // 156
    "Zugriff verweigert",  // 157
    "Geschützt",  // 158
    "Geschützter Systemort",  // 159
    "Schnellauswahl",  // 160
    "Lesefehler (kein Zugriff)",  // 161
    "Lesefehler (Einhängepunkt übersprungen)",  // 162
    "Schreibgeschützter Ort",  // 163
    "Netzwerk- oder FUSE-Einhängepunkt – nicht gescannt",  // 164
    "Aus der Löschliste entfernen",  // 165
    "Zuletzt gescannten Ordner erneut öffnen",  // 166
    "Neu scannen",  // 167
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 168
    "Scan speichern",  // 169
    "Scannen",  // 170
    "Scannt FOLDER (Standard: der aktuelle Ordner) und schreibt ihn im JSON-Exportformat von ncdu und gdu in FILE („-“ für die Standardausgabe), ohne Fenster.",  // 171
    "Scannt FOLDER im Fenster.",  // 172
    "Scan abgeschlossen: %s Datei|Scan abgeschlossen: %s Dateien",  // 173
    "Scan-Verlauf ist aus",  // 174
    "Scan gestartet",  // 175
    "Scannen … auf %s von %s CPU-Kern|Scannen … auf %s von %s CPU-Kernen",  // 176
    "Suche",  // 177
    "Auswählen",  // 178
    "Einstellungen",  // 179
    "Anteil",  // 180
    "Anzeigen",  // 181
    "Alle anzeigen",  // 182
    "Protokoll anzeigen",  // 183
    "Zeigt die Version.",  // 184
    "Zeigt diese Hilfe.",  // 185
    "Größe",  // 186
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 187
    "Kleine Dateien",  // 188
    "Einige gespeicherte Scans konnten nicht gelöscht werden.",  // 189
    "Aufsteigend sortiert",  // 190
    "Absteigend sortiert",  // 191
    "Statusleiste",  // 192
    "Im selben Dateisystem bleiben",  // 193
    "System",  // 194
    "Systembereich oder Datenträgerabbild – nicht gescannt",  // 195
    "Systembereiche (gehören root)",  // 196
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 197
    "Das Archiv konnte nicht erstellt werden.",  // 198
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 199
    "Die komprimierten Daten in der Datei sind beschädigt.",  // 200
    "Die Löschliste ist leer.",  // 201
    "Die Datei konnte nicht gelesen werden: %s",  // 202
    "Die Datei endet vor dem Scan darin.",  // 203
    "Die Datei ist leer.",  // 204
    "Die Datei ist kein Scan im JSON-Exportformat.",  // 205
    "Die Formatversion der Datei wird nicht unterstützt.",  // 206
    "Der Ordner, aus dem es stammt, existiert nicht mehr",  // 207
    "Das Element konnte nicht verschoben werden",  // 208
    "Das Objekt konnte nicht entfernt werden",  // 209
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 210
    "Der ursprüngliche Ort liegt auf einem anderen Dateisystem",  // 211
    "Der Scan kennt das neue Archiv noch nicht",  // 212
    "Der gescannte Ordner selbst",  // 213
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 214
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 215
    "Der Papierkorb enthält dieses Objekt nicht mehr",  // 216
    "Design",  // 217
    "Bei großen Ordnern kann das eine Weile dauern.",  // 218
    "Dieser Ordner: %s",  // 219
    "Das ist keine gewöhnliche Datei.",  // 220
    "Dies ist kein Papierkorb-Ordner von Ihnen",  // 221
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 222
    "Werkzeugleiste",  // 223
    "Baum",  // 224
    "Typ",  // 225
    "Tippen zum Suchen",  // 226
    "Eine Ebene nach oben",  // 227
    "Eine Ebene nach oben (Alt+↑)",  // 228
    "Video",  // 229
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 230
    "Hineinzoomen",  // 231
    "„%s“ kann nicht nach „%s“ exportiert werden: %s",  // 232
    "Datei",  // 233
    "Ordner",  // 234
    "Gruppe",  // 235
    "gewachsen",  // 236
    "neu",  // 237
    "neuer",  // 238
    "älter",  // 239
    "s",  // 240
    "geschrumpft",  // 241
    "seit %s",  // 242
    "unverändert",  // 243
    "„%s“ kann nicht als Scan geöffnet werden.",  // 244
    "„%s“ konnte nicht gelöscht werden: %s",  // 245
    "„%s“ konnte nicht in den Papierkorb verschoben werden: %s",  // 246
    "„%s“ konnte nicht geschrieben werden: %s",  // 247
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 248
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 249
    "📦 Ordner komprimieren (tar.gz)",  // 250
    "🗑 Zum Löschen vormerken",  // 251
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
    "%s του %s",  // 14
    "%s πρόβλημα(τα) κατά τη σάρωση ή τη διαγραφή",  // 15
    "%s πρόβλημα(τα) · %s αναμενόμενα, παραλείφθηκαν",  // 16
    "%s ανακτήσιμα",  // 17
    "%s από %s",  // 18
    "%s σε χρήση · %s ελεύθερα από %s",  // 19
    "&Αρχείο",  // 20
    "&Βοήθεια",  // 21
    "&Εργαλεία",  // 22
    "&Προβολή",  // 23
    "(στο byte %s)",  // 24
    "Το --export χρειάζεται ένα όνομα αρχείου και το πολύ έναν φάκελο.",  // 25
    "1 φάκελος χάθηκε · %s",  // 26
    "Ένας φάκελος στη διαδρομή προς αυτό το στοιχείο είναι συμβολικός σύνδεσμος",  // 27
    "Ομάδα, όχι μεμονωμένο στοιχείο",  // 28
    "Ένα όνομα του αρχείου είναι κενό ή περιέχει «/».",  // 29
    "Ένας αριθμός του αρχείου είναι αρνητικός ή εκτός ορίων.",  // 30
    "Μια τιμή του αρχείου είναι πολύ μεγάλη.",  // 31
    "Σχετικά με το %s",  // 32
    "Ηλικία",  // 33
    "Έχει ήδη μετρηθεί αλλού – δεν σαρώθηκε ξανά",  // 34
    "Μια εγγραφή του αρχείου δεν έχει τη δομή που απαιτεί η μορφή εξαγωγής.",  // 35
    "Άλλο σύστημα αρχείων – δεν σαρώθηκε",  // 36
    "Ένα άλλο στοιχείο έχει τώρα το αρχικό του όνομα",  // 37
    "Άλλος χρήστης",  // 38
    "Προσωπικός φάκελος άλλου χρήστη",  // 39
    "Εφαρμογές",  // 40
    "Συμπιεσμένα αρχεία",  // 41
    "Ήχος",  // 42
    "Αυτόματο",  // 43
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 44
    "Ακύρωση",  // 45
    "Διακοπή",  // 46
    "Δεν είναι δυνατό το άνοιγμα της σάρωσης",  // 47
    "Δεν είναι δυνατή η αποθήκευση της σάρωσης",  // 48
    "Μεταβολή",  // 49
    "Επιλογή",  // 50
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 51
    "Επιλογή φακέλου",  // 52
    "Εκκαθάριση",  // 53
    "Κλείσιμο",  // 54
    "Κώδικας/Δεδομένα",  // 55
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 56
    "Σύγκριση με",  // 57
    "Συμπίεση «%s»…",  // 58
    "Αντιγραφή",  // 59
    "Αντιγραφή διαδρομής",  // 60
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 61
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 62
    "Δημιουργία",  // 63
    "Σκοτεινό",  // 64
    "Del Σήμανση για διαγραφή",  // 65
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 66
    "Διαγραφή",  // 67
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 68
    "Σφάλμα διαγραφής",  // 69
    "Λίστα διαγραφής",  // 70
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 71
    "Λίστα διαγραφής: %s · %s",  // 72
    "Οριστική διαγραφή",  // 73
    "Διαγράφηκε",  // 74
    "Διαγράφηκαν οριστικά %s — ο χώρος ελευθερώθηκε.",  // 75
    "Η διαγραφή απέτυχε",  // 76
    "Αποεπιλογή",  // 77
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 78
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 79
    "Ανάπτυξη από",  // 80
    "Αποποίηση ευθυνών",  // 81
    "Απόρριψη ειδοποίησης",  // 82
    "Έγγραφα",  // 83
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 84
    "Έ&ξοδος",  // 85
    "Ολόκληρο το σύστημα (/)",  // 86
    "Όλες οι αποθηκευμένες σαρώσεις διαγράφονται. Η αύξηση θα εμφανιστεί ξανά μόλις ένας φάκελος σαρωθεί δύο φορές.",  // 87
    "Αναμενόμενα, παραλείφθηκαν",  // 88
    "Αρχείο",  // 89
    "Αρχεία",  // 90
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 91
    "Ο φάκελος συμπιέστηκε",  // 92
    "Τα μεγέθη φακέλων κάθε σάρωσης μένουν εδώ για να φαίνεται η αύξηση.",  // 93
    "Φάκελοι",  // 94
    "Διαγραφή",  // 95
    "Διαγραφή ιστορικού σαρώσεων",  // 96
    "Διαγραφή ιστορικού σαρώσεων;",  // 97
    "Ελευθερώνει: %s",  // 98
    "Αύξηση",  // 99
    "Απόκρυψη",  // 100
    "Προσωπικός φάκελος",  // 101
    "Εικόνες",  // 102
    "Άνοιγμα φακέλου",  // 103
    "Στον μεγαλύτερο υποφάκελο",  // 104
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 105
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 106
    "Τα στοιχεία μέσα στα απορρίμματα δεν μπορούν να μετακινηθούν στα απορρίμματα",  // 107
    "Διατήρηση ιστορικού σαρώσεων",  // 108
    "Kelvora",  // 109
    "Γλώσσα",  // 110
    "Υπόμνημα",  // 111
    "Φωτεινό",  // 112
    "Καταγραφή",  // 113
    "Καταγραφή (%s)",  // 114
    "Χάρτης",  // 115
    "Σήμανση για διαγραφή",  // 116
    "Σημειωμένο",  // 117
    "Η επισήμανση, η διαγραφή, η συμπίεση και η διαχείριση αρχείων είναι ανενεργές.",  // 118
    "Τροποποίηση",  // 119
    "Σημεία προσάρτησης",  // 120
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 121
    "Μετακίνηση στα απορρίμματα",  // 122
    "Μετακινήθηκαν %s στα απορρίμματα.",  // 123
    "Όνομα",  // 124
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 125
    "Επόμενο",  // 126
    "Χωρίς πρόσβαση",  // 127
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 128
    "Καμία διαχείριση αρχείων δεν απάντησε και δεν είναι εγκατεστημένο πρόγραμμα για το άνοιγμα φακέλων. Εγκαταστήστε μια διαχείριση αρχείων ή ανοίξτε αυτή τη θέση μόνοι σας.",  // 129
    "Δεν βρέθηκε διαχείριση αρχείων",  // 130
    "Κανένα αποτέλεσμα",  // 131
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 132
    "Κανένα πρόβλημα.",  // 133
    "Κανένα πραγματικό πρόβλημα.",  // 134
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 135
    "Δεν είναι διαθέσιμο για σάρωση που άνοιξε από αρχείο: τα αρχεία της ίσως δεν βρίσκονται σε αυτόν τον υπολογιστή.",  // 136
    "Δεν αφαιρέθηκε πλήρως: μέσα είναι προσαρτημένο άλλο σύστημα αρχείων, που έμεινε ως είχε",  // 137
    "Δεν σαρώθηκε",  // 138
    "Τίποτα",  // 139
    "Τίποτα για σύγκριση",  // 140
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 141
    "Άνοιγμα",  // 142
    "Ανοίγει στο παράθυρο μια σάρωση αποθηκευμένη στο FILE (απλό, gzip ή zstd).",  // 143
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 144
    "Άνοιγμα στη διαχείριση αρχείων",  // 145
    "Άνοιγμα μενού",  // 146
    "Άνοιγμα σάρωσης",  // 147
    "Άνοιξε από το «%s»",  // 148
    "Άνοιξε από το «%s», γράφτηκε από %s",  // 149
    "Ανοιγμένη σάρωση",  // 150
    "Άνοιγμα του «%s» …",  // 151
    "Άλλα",  // 152
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 153
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 154
    "Η συμπίεση απέτυχε",  // 155
    "Διαδρομή",  // 156
    "Δεν επιτρέπεται η πρόσβαση",  // 157
    "Προστατευμένο",  // 158
    "Προστατευμένη θέση συστήματος",  // 159
    "Γρήγορη επιλογή",  // 160
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 161
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 162
    "Θέση μόνο για ανάγνωση",  // 163
    "Απομακρυσμένη προσάρτηση ή FUSE – δεν σαρώθηκε",  // 164
    "Αφαίρεση από τη λίστα διαγραφής",  // 165
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 166
    "Επανασάρωση",  // 167
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 168
    "Αποθήκευση σάρωσης",  // 169
    "Σάρωση",  // 170
    "Σαρώνει τον φάκελο FOLDER (προεπιλογή: ο τρέχων φάκελος) και τον γράφει στο FILE σε μορφή εξαγωγής JSON των ncdu και gdu («-» για την τυπική έξοδο), χωρίς παράθυρο.",  // 171
    "Σαρώνει τον φάκελο FOLDER στο παράθυρο.",  // 172
    "Η σάρωση ολοκληρώθηκε: %s αρχείο|Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 173
    "Το ιστορικό σαρώσεων είναι ανενεργό",  // 174
    "Η σάρωση ξεκίνησε",  // 175
    "Σάρωση… σε %s από %s πυρήνα CPU|Σάρωση… σε %s από %s πυρήνες CPU",  // 176
    "Αναζήτηση",  // 177
    "Επιλογή",  // 178
    "Ρυθμίσεις",  // 179
    "Μερίδιο",  // 180
    "Εμφάνιση",  // 181
    "Εμφάνιση όλων",  // 182
    "Εμφάνιση καταγραφής",  // 183
    "Εμφανίζει την έκδοση.",  // 184
    "Εμφανίζει αυτή τη βοήθεια.",  // 185
    "Μέγεθος",  // 186
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 187
    "Μικρά αρχεία",  // 188
    "Ορισμένες αποθηκευμένες σαρώσεις δεν ήταν δυνατό να διαγραφούν.",  // 189
    "Αύξουσα ταξινόμηση",  // 190
    "Φθίνουσα ταξινόμηση",  // 191
    "Γραμμή κατάστασης",  // 192
    "Παραμονή σε ένα σύστημα αρχείων",  // 193
    "Σύστημα",  // 194
    "Περιοχή συστήματος ή εικόνα δίσκου – δεν σαρώθηκε",  // 195
    "Περιοχές συστήματος (ανήκουν στον root)",  // 196
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 197
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 198
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 199
    "Τα συμπιεσμένα δεδομένα του αρχείου είναι κατεστραμμένα.",  // 200
    "Η λίστα διαγραφής είναι κενή.",  // 201
    "Δεν ήταν δυνατή η ανάγνωση του αρχείου: %s",  // 202
    "Το αρχείο τελειώνει πριν από τη σάρωση που περιέχει.",  // 203
    "Το αρχείο είναι κενό.",  // 204
    "Το αρχείο δεν είναι σάρωση σε μορφή εξαγωγής JSON.",  // 205
    "Η έκδοση μορφής του αρχείου δεν υποστηρίζεται.",  // 206
    "Ο φάκελος από τον οποίο προήλθε δεν υπάρχει πια",  // 207
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 208
    "Δεν ήταν δυνατή η αφαίρεση του στοιχείου",  // 209
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 210
    "Η αρχική θέση βρίσκεται σε άλλο σύστημα αρχείων",  // 211
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 212
    "Ο ίδιος ο φάκελος της σάρωσης",  // 213
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 214
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 215
    "Τα απορρίμματα δεν περιέχουν πια αυτό το στοιχείο",  // 216
    "Θέμα",  // 217
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 218
    "Αυτός ο φάκελος: %s",  // 219
    "Αυτό δεν είναι κανονικό αρχείο.",  // 220
    "Αυτός δεν είναι δικός σας φάκελος απορριμμάτων",  // 221
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 222
    "Γραμμή εργαλείων",  // 223
    "Δέντρο",  // 224
    "Τύπος",  // 225
    "Πληκτρολογήστε για αναζήτηση",  // 226
    "Ένα επίπεδο πάνω",  // 227
    "Ένα επίπεδο πάνω (Alt+↑)",  // 228
    "Βίντεο",  // 229
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 230
    "Μεγέθυνση",  // 231
    "δεν είναι δυνατή η εξαγωγή του «%s» στο «%s»: %s",  // 232
    "αρχείο",  // 233
    "φάκελος",  // 234
    "ομάδα",  // 235
    "αυξήθηκε",  // 236
    "νέος",  // 237
    "νεότερα",  // 238
    "παλαιότερα",  // 239
    "δ",  // 240
    "μειώθηκε",  // 241
    "από %s",  // 242
    "αμετάβλητος",  // 243
    "Το «%s» δεν μπορεί να ανοιχτεί ως σάρωση.",  // 244
    "Το «%s» δεν διαγράφηκε: %s",  // 245
    "Το «%s» δεν μετακινήθηκε στα απορρίμματα: %s",  // 246
    "Δεν ήταν δυνατή η εγγραφή του «%s»: %s",  // 247
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 248
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 249
    "📦 Συμπίεση φακέλου (tar.gz)",  // 250
    "🗑 Σήμανση για διαγραφή",  // 251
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
    "%s de %s",  // 14
    "%s problema(s) al analizar o eliminar",  // 15
    "%s problema(s) · %s esperados, omitidos",  // 16
    "%s recuperables",  // 17
    "%s desde el %s",  // 18
    "%s usados · %s libres de %s",  // 19
    "&Archivo",  // 20
    "Ay&uda",  // 21
    "&Herramientas",  // 22
    "&Ver",  // 23
    "(en el byte %s)",  // 24
    "--export necesita un nombre de archivo y como mucho una carpeta.",  // 25
    "1 carpeta desaparecida · %s",  // 26
    "Una carpeta en la ruta de este elemento es un enlace simbólico",  // 27
    "Un grupo, no un solo elemento",  // 28
    "Un nombre del archivo está vacío o contiene «/».",  // 29
    "Un número del archivo es negativo o está fuera de rango.",  // 30
    "Un valor del archivo es demasiado largo.",  // 31
    "Acerca de %s",  // 32
    "Antigüedad",  // 33
    "Ya contada en otro lugar – no se analiza de nuevo",  // 34
    "Una entrada del archivo no tiene la estructura que exige el formato de exportación.",  // 35
    "Otro sistema de archivos – sin analizar",  // 36
    "Otro elemento tiene ahora su nombre original",  // 37
    "Otro usuario",  // 38
    "Carpeta personal de otro usuario",  // 39
    "Aplicaciones",  // 40
    "Archivos comprimidos",  // 41
    "Sonido",  // 42
    "Automático",  // 43
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 44
    "Cancelar",  // 45
    "Cancelar análisis",  // 46
    "No se puede abrir el análisis",  // 47
    "No se puede guardar el análisis",  // 48
    "Cambio",  // 49
    "Elegir",  // 50
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 51
    "Elegir carpeta",  // 52
    "Vaciar",  // 53
    "Cerrar",  // 54
    "Código/Datos",  // 55
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 56
    "Comparar con",  // 57
    "Comprimiendo «%s»…",  // 58
    "Copiar",  // 59
    "Copiar ruta",  // 60
    "No se pudo escribir el registro de la papelera",  // 61
    "Contar los enlaces duros una sola vez",  // 62
    "Creado",  // 63
    "Oscuro",  // 64
    "Supr Marcar para eliminar",  // 65
    "Supr Quitar de la lista de eliminación",  // 66
    "Eliminar",  // 67
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 68
    "Error al eliminar",  // 69
    "Lista de eliminación",  // 70
    "Lista de eliminación – los más grandes primero",  // 71
    "Lista de eliminación: %s · %s",  // 72
    "Eliminar permanentemente",  // 73
    "Eliminado",  // 74
    "%s eliminados permanentemente — espacio liberado.",  // 75
    "Falló la eliminación",  // 76
    "Deseleccionar",  // 77
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 78
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 79
    "Desarrollado por",  // 80
    "Aviso legal",  // 81
    "Descartar aviso",  // 82
    "Documentos",  // 83
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 84
    "&Salir",  // 85
    "Todo el sistema (/)",  // 86
    "Se eliminan todos los análisis guardados. Lo que ha crecido podrá mostrarse de nuevo cuando una carpeta se haya analizado dos veces.",  // 87
    "Esperados, omitidos",  // 88
    "Archivo",  // 89
    "Archivos",  // 90
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 91
    "Carpeta comprimida",  // 92
    "Los tamaños de carpeta de cada análisis se guardan aquí para mostrar lo que creció.",  // 93
    "Carpetas",  // 94
    "Olvidar",  // 95
    "Olvidar el historial de análisis",  // 96
    "¿Olvidar el historial de análisis?",  // 97
    "Libera: %s",  // 98
    "Aumento",  // 99
    "Ocultar",  // 100
    "Carpeta personal",  // 101
    "Imágenes",  // 102
    "Mostrar en carpeta",  // 103
    "A la subcarpeta más grande",  // 104
    "A la subcarpeta más grande (Alt+↓)",  // 105
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 106
    "Los elementos que están en una papelera no se pueden mover a una papelera",  // 107
    "Guardar el historial de análisis",  // 108
    "Kelvora",  // 109
    "Idioma",  // 110
    "Leyenda",  // 111
    "Claro",  // 112
    "Registro",  // 113
    "Registro (%s)",  // 114
    "Mapa",  // 115
    "Marcar para eliminar",  // 116
    "Marcado",  // 117
    "Marcar, eliminar, comprimir y el gestor de archivos están desactivados.",  // 118
    "Modificado",  // 119
    "Puntos de montaje",  // 120
    "¿Mover %s elemento(s) · %s a la papelera?",  // 121
    "Mover a la papelera",  // 122
    "%s movidos a la papelera.",  // 123
    "Nombre",  // 124
    "El nombre no es UTF-8 válido",  // 125
    "Siguiente",  // 126
    "Sin acceso",  // 127
    "Sin acceso – tamaño desconocido",  // 128
    "Ningún gestor de archivos respondió y no hay ningún programa instalado para abrir carpetas. Instale un gestor de archivos o abra esta ubicación usted mismo.",  // 129
    "No se encontró ningún gestor de archivos",  // 130
    "Sin coincidencias",  // 131
    "Sin coincidencias en los primeros %s elementos",  // 132
    "Sin problemas.",  // 133
    "Sin problemas reales.",  // 134
    "No hay ninguna papelera disponible para esta ubicación",  // 135
    "No disponible para un análisis abierto desde un archivo: puede que sus archivos no estén en este equipo.",  // 136
    "No se eliminó por completo: dentro hay montado otro sistema de archivos, que se dejó como estaba",  // 137
    "Sin analizar",  // 138
    "Nada",  // 139
    "Nada con qué comparar",  // 140
    "No hay nada que mostrar aquí.",  // 141
    "Abrir",  // 142
    "Abre en la ventana un análisis guardado en FILE (sin comprimir, gzip o zstd).",  // 143
    "Abrir la carpeta actual en el gestor de archivos",  // 144
    "Abrir en el gestor de archivos",  // 145
    "Abrir menú",  // 146
    "Abrir análisis",  // 147
    "Abierto desde «%s»",  // 148
    "Abierto desde «%s», escrito por %s",  // 149
    "Análisis abierto",  // 150
    "Abriendo «%s» …",  // 151
    "Otros",  // 152
    "Datos privados de otras aplicaciones",  // 153
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 154
    "Falló la compresión",  // 155
    "Ruta",  // 156
    "Permiso denegado",  // 157
    "Protegido",  // 158
    "Ubicación protegida del sistema",  // 159
    "Selección rápida",  // 160
    "Error de lectura (sin acceso)",  // 161
    "Error de lectura (montaje omitido)",  // 162
    "Ubicación de solo lectura",  // 163
    "Montaje remoto o FUSE – sin analizar",  // 164
    "Quitar de la lista de eliminación",  // 165
    "Volver a abrir la última carpeta analizada",  // 166
    "Volver a analizar",  // 167
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 168
    "Guardar análisis",  // 169
    "Análisis",  // 170
    "Analiza FOLDER (por omisión: la carpeta actual) y lo escribe en FILE en el formato de exportación JSON de ncdu y gdu («-» para la salida estándar), sin ventana.",  // 171
    "Analiza FOLDER en la ventana.",  // 172
    "Análisis completado: %s archivo|Análisis completado: %s de archivos|Análisis completado: %s archivos",  // 173
    "El historial de análisis está desactivado",  // 174
    "Análisis iniciado",  // 175
    "Analizando… en %s de %s núcleo de CPU|Analizando… en %s de %s de núcleos de CPU|Analizando… en %s de %s núcleos de CPU",  // 176
    "Buscar",  // 177
    "Seleccionar",  // 178
    "Configuración",  // 179
    "Proporción",  // 180
    "Mostrar",  // 181
    "Mostrar todo",  // 182
    "Mostrar registro",  // 183
    "Muestra la versión.",  // 184
    "Muestra esta ayuda.",  // 185
    "Tamaño",  // 186
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 187
    "Archivos pequeños",  // 188
    "No se pudieron eliminar algunos análisis guardados.",  // 189
    "Orden ascendente",  // 190
    "Orden descendente",  // 191
    "Barra de estado",  // 192
    "Permanecer en un solo sistema de archivos",  // 193
    "Sistema",  // 194
    "Área del sistema o imagen de disco – sin analizar",  // 195
    "Áreas del sistema (propiedad de root)",  // 196
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 197
    "No se pudo crear el archivo comprimido.",  // 198
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 199
    "Los datos comprimidos del archivo están dañados.",  // 200
    "La lista de eliminación está vacía.",  // 201
    "No se pudo leer el archivo: %s",  // 202
    "El archivo termina antes que el análisis que contiene.",  // 203
    "El archivo está vacío.",  // 204
    "El archivo no es un análisis en el formato de exportación JSON.",  // 205
    "La versión del formato del archivo no es compatible.",  // 206
    "La carpeta de la que procede ya no existe",  // 207
    "No se pudo mover el elemento",  // 208
    "No se pudo eliminar el elemento",  // 209
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 210
    "La ubicación original está en otro sistema de archivos",  // 211
    "El análisis aún no conoce el nuevo archivo comprimido",  // 212
    "La propia carpeta analizada",  // 213
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 214
    "La papelera ya contiene demasiados archivos con ese nombre",  // 215
    "La papelera ya no contiene este elemento",  // 216
    "Tema",  // 217
    "Esto puede tardar un poco en carpetas grandes.",  // 218
    "Esta carpeta: %s",  // 219
    "No es un archivo normal.",  // 220
    "Esta no es una carpeta de papelera suya",  // 221
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 222
    "Barra de herramientas",  // 223
    "Árbol",  // 224
    "Tipo",  // 225
    "Escriba para buscar",  // 226
    "Subir un nivel",  // 227
    "Subir un nivel (Alt+↑)",  // 228
    "Vídeo",  // 229
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 230
    "Acercar",  // 231
    "no se puede exportar «%s» a «%s»: %s",  // 232
    "archivo",  // 233
    "carpeta",  // 234
    "grupo",  // 235
    "aumentado",  // 236
    "nueva",  // 237
    "más reciente",  // 238
    "más antiguo",  // 239
    "s",  // 240
    "reducido",  // 241
    "desde el %s",  // 242
    "sin cambios",  // 243
    "«%s» no se puede abrir como análisis.",  // 244
    "«%s» no se pudo eliminar: %s",  // 245
    "«%s» no se pudo mover a la papelera: %s",  // 246
    "No se pudo escribir «%s»: %s",  // 247
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 248
    "«%s» está protegido y no se puede mover a la papelera.",  // 249
    "📦 Comprimir carpeta (tar.gz)",  // 250
    "🗑 Marcar para eliminar",  // 251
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
    "%s kohteesta %s",  // 14
    "%s ongelmaa skannauksessa tai poistossa",  // 15
    "%s ongelmaa · %s odotettua, ohitettu",  // 16
    "%s vapautettavissa",  // 17
    "%s %s lähtien",  // 18
    "%s käytössä · %s vapaana / %s",  // 19
    "&Tiedosto",  // 20
    "O&hje",  // 21
    "T&yökalut",  // 22
    "&Näytä",  // 23
    "(tavussa %s)",  // 24
    "--export tarvitsee tiedostonimen ja enintään yhden kansion.",  // 25
    "1 kansio poistunut · %s",  // 26
    "Jokin tämän kohteen polun kansioista on symbolinen linkki",  // 27
    "Ryhmä, ei yksittäinen kohde",  // 28
    "Tiedoston nimi on tyhjä tai sisältää merkin ”/”.",  // 29
    "Tiedoston luku on negatiivinen tai sallitun alueen ulkopuolella.",  // 30
    "Tiedoston arvo on liian pitkä.",  // 31
    "Tietoja sovelluksesta %s",  // 32
    "Ikä",  // 33
    "Laskettu jo muualla – ei skannattu uudelleen",  // 34
    "Tiedoston merkintä ei ole vientimuodon vaatimassa asussa.",  // 35
    "Eri tiedostojärjestelmä – ei skannattu",  // 36
    "Toisella kohteella on nyt sen alkuperäinen nimi",  // 37
    "Toinen käyttäjä",  // 38
    "Toisen käyttäjän kotikansio",  // 39
    "Sovellukset",  // 40
    "Arkistot",  // 41
    "Ääni",  // 42
    "Automaattinen",  // 43
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 44
    "Peru",  // 45
    "Peru skannaus",  // 46
    "Skannausta ei voi avata",  // 47
    "Skannausta ei voi tallentaa",  // 48
    "Muutos",  // 49
    "Valitse",  // 50
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 51
    "Valitse kansio",  // 52
    "Tyhjennä",  // 53
    "Sulje",  // 54
    "Koodi/data",  // 55
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 56
    "Vertaa",  // 57
    "Pakataan ”%s” …",  // 58
    "Kopioi",  // 59
    "Kopioi polku",  // 60
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 61
    "Laske kovat linkit vain kerran",  // 62
    "Luotu",  // 63
    "Tumma",  // 64
    "Del Merkitse poistettavaksi",  // 65
    "Del Poista poistolistalta",  // 66
    "Poista",  // 67
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 68
    "Poistovirhe",  // 69
    "Poistolista",  // 70
    "Poistolista – suurimmat ensin",  // 71
    "Poistolista: %s · %s",  // 72
    "Poista pysyvästi",  // 73
    "Poistettu",  // 74
    "%s poistettu pysyvästi — tilaa vapautettu.",  // 75
    "Poisto epäonnistui",  // 76
    "Poista valinta",  // 77
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 78
    "Tunnistettu roina – yleensä turvallista poistaa",  // 79
    "Kehittäjä",  // 80
    "Vastuuvapauslauseke",  // 81
    "Hylkää ilmoitus",  // 82
    "Asiakirjat",  // 83
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 84
    "&Lopeta",  // 85
    "Koko järjestelmä (/)",  // 86
    "Kaikki tallennetut skannaukset poistetaan. Kasvu voidaan näyttää taas, kun kansio on skannattu kahdesti.",  // 87
    "Odotettu, ohitettu",  // 88
    "Tiedosto",  // 89
    "Tiedostot",  // 90
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 91
    "Kansio pakattu",  // 92
    "Jokaisen skannauksen kansiokoot säilytetään tässä, jotta kasvu näkyy.",  // 93
    "Kansiot",  // 94
    "Unohda",  // 95
    "Unohda skannaushistoria",  // 96
    "Unohdetaanko skannaushistoria?",  // 97
    "Vapauttaa: %s",  // 98
    "Kasvu",  // 99
    "Piilota",  // 100
    "Kotikansio",  // 101
    "Kuvat",  // 102
    "Näytä kansiossa",  // 103
    "Suurimpaan alikansioon",  // 104
    "Suurimpaan alikansioon (Alt+↓)",  // 105
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 106
    "Roskakorissa olevia kohteita ei voi siirtää roskakoriin",  // 107
    "Säilytä skannaushistoria",  // 108
    "Kelvora",  // 109
    "Kieli",  // 110
    "Selite",  // 111
    "Vaalea",  // 112
    "Loki",  // 113
    "Loki (%s)",  // 114
    "Kartta",  // 115
    "Merkitse poistettavaksi",  // 116
    "Merkitty",  // 117
    "Merkitseminen, poistaminen, pakkaaminen ja tiedostonhallinta ovat pois käytöstä.",  // 118
    "Muokattu",  // 119
    "Liitospisteet",  // 120
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 121
    "Siirrä roskakoriin",  // 122
    "%s siirretty roskakoriin.",  // 123
    "Nimi",  // 124
    "Nimi ei ole kelvollista UTF-8:aa",  // 125
    "Seuraava",  // 126
    "Ei käyttöoikeutta",  // 127
    "Ei käyttöoikeutta – koko tuntematon",  // 128
    "Mikään tiedostonhallinta ei vastannut, eikä kansioiden avaamiseen ole asennettu ohjelmaa. Asenna tiedostonhallinta tai avaa tämä sijainti itse.",  // 129
    "Tiedostonhallintaa ei löytynyt",  // 130
    "Ei osumia",  // 131
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 132
    "Ei ongelmia.",  // 133
    "Ei todellisia ongelmia.",  // 134
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 135
    "Ei käytettävissä tiedostosta avatulle skannaukselle: sen tiedostot eivät ehkä ole tällä tietokoneella.",  // 136
    "Ei poistettu kokonaan: sisällä on liitetty toinen tiedostojärjestelmä, joka jätettiin ennalleen",  // 137
    "Ei skannattu",  // 138
    "Ei mitään",  // 139
    "Ei mitään verrattavaa",  // 140
    "Täällä ei ole mitään näytettävää.",  // 141
    "Avaa",  // 142
    "Avaa ikkunaan tiedostoon FILE tallennetun skannauksen (pakkaamaton, gzip tai zstd).",  // 143
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 144
    "Avaa tiedostonhallinnassa",  // 145
    "Avaa valikko",  // 146
    "Avaa skannaus",  // 147
    "Avattu tiedostosta ”%s”",  // 148
    "Avattu tiedostosta ”%s”, kirjoittaja %s",  // 149
    "Avattu skannaus",  // 150
    "Avataan ”%s” …",  // 151
    "Muut",  // 152
    "Muiden sovellusten yksityiset tiedot",  // 153
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 154
    "Pakkaus epäonnistui",  // 155
    "Polku",  // 156
    "Käyttö estetty",  // 157
    "Suojattu",  // 158
    "Suojattu järjestelmäsijainti",  // 159
    "Pikavalinta",  // 160
    "Lukuvirhe (ei käyttöoikeutta)",  // 161
    "Lukuvirhe (ohitettu liitos)",  // 162
    "Vain luku -sijainti",  // 163
    "Etä- tai FUSE-liitos – ei skannattu",  // 164
    "Poista poistolistalta",  // 165
    "Avaa viimeksi skannattu kansio uudelleen",  // 166
    "Skannaa uudelleen",  // 167
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 168
    "Tallenna skannaus",  // 169
    "Skannaus",  // 170
    "Skannaa kansion FOLDER (oletus: nykyinen kansio) ja kirjoittaa sen tiedostoon FILE ncdu:n ja gdu:n JSON-vientimuodossa (”-” vakiotulosteelle) ilman ikkunaa.",  // 171
    "Skannaa kansion FOLDER ikkunassa.",  // 172
    "Skannaus valmis: %s tiedosto|Skannaus valmis: %s tiedostoa",  // 173
    "Skannaushistoria on pois käytöstä",  // 174
    "Skannaus aloitettu",  // 175
    "Skannataan … %s/%s suoritinytimellä|Skannataan … %s/%s suoritinytimellä",  // 176
    "Haku",  // 177
    "Valitse",  // 178
    "Asetukset",  // 179
    "Osuus",  // 180
    "Näytä",  // 181
    "Näytä kaikki",  // 182
    "Näytä loki",  // 183
    "Näyttää version.",  // 184
    "Näyttää tämän ohjeen.",  // 185
    "Koko",  // 186
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 187
    "Pienet tiedostot",  // 188
    "Joitakin tallennettuja skannauksia ei voitu poistaa.",  // 189
    "Nouseva järjestys",  // 190
    "Laskeva järjestys",  // 191
    "Tilapalkki",  // 192
    "Pysy yhdessä tiedostojärjestelmässä",  // 193
    "Järjestelmä",  // 194
    "Järjestelmäalue tai levykuva – ei skannattu",  // 195
    "Järjestelmäalueet (omistaja root)",  // 196
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 197
    "Arkistoa ei voitu luoda.",  // 198
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 199
    "Tiedoston pakatut tiedot ovat vioittuneet.",  // 200
    "Poistolista on tyhjä.",  // 201
    "Tiedostoa ei voitu lukea: %s",  // 202
    "Tiedosto loppuu ennen siinä olevaa skannausta.",  // 203
    "Tiedosto on tyhjä.",  // 204
    "Tiedosto ei ole JSON-vientimuotoinen skannaus.",  // 205
    "Tiedoston muotoversiota ei tueta.",  // 206
    "Kansiota, josta se tuli, ei enää ole",  // 207
    "Kohdetta ei voitu siirtää",  // 208
    "Kohdetta ei voitu poistaa",  // 209
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 210
    "Alkuperäinen sijainti on toisessa tiedostojärjestelmässä",  // 211
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 212
    "Skannattu kansio itse",  // 213
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 214
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 215
    "Roskakorissa ei enää ole tätä kohdetta",  // 216
    "Teema",  // 217
    "Suurilla kansioilla tämä voi kestää hetken.",  // 218
    "Tämä kansio: %s",  // 219
    "Tämä ei ole tavallinen tiedosto.",  // 220
    "Tämä ei ole sinun roskakorikansiosi",  // 221
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 222
    "Työkalupalkki",  // 223
    "Puu",  // 224
    "Tyyppi",  // 225
    "Kirjoita hakeaksesi",  // 226
    "Tasoa ylemmäs",  // 227
    "Tasoa ylemmäs (Alt+↑)",  // 228
    "Video",  // 229
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 230
    "Lähennä",  // 231
    "kohdetta ”%s” ei voi viedä tiedostoon ”%s”: %s",  // 232
    "tiedosto",  // 233
    "kansio",  // 234
    "ryhmä",  // 235
    "kasvanut",  // 236
    "uusi",  // 237
    "uudempi",  // 238
    "vanhempi",  // 239
    "s",  // 240
    "pienentynyt",  // 241
    "%s lähtien",  // 242
    "ennallaan",  // 243
    "”%s” ei avaudu skannauksena.",  // 244
    "”%s” ei voitu poistaa: %s",  // 245
    "”%s” ei voitu siirtää roskakoriin: %s",  // 246
    "Tiedostoa ”%s” ei voitu kirjoittaa: %s",  // 247
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 248
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 249
    "📦 Pakkaa kansio (tar.gz)",  // 250
    "🗑 Merkitse poistettavaksi",  // 251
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
    "%s de %s",  // 14
    "%s problème(s) lors de l’analyse ou de la suppression",  // 15
    "%s problème(s) · %s attendus, ignorés",  // 16
    "%s récupérables",  // 17
    "%s depuis le %s",  // 18
    "%s utilisés · %s libres sur %s",  // 19
    "&Fichier",  // 20
    "&Aide",  // 21
    "&Outils",  // 22
    "A&ffichage",  // 23
    "(à l’octet %s)",  // 24
    "--export demande un nom de fichier et au plus un dossier.",  // 25
    "1 dossier disparu · %s",  // 26
    "Un dossier sur le chemin de cet élément est un lien symbolique",  // 27
    "Un groupe, pas un élément seul",  // 28
    "Un nom du fichier est vide ou contient « / ».",  // 29
    "Un nombre du fichier est négatif ou hors limites.",  // 30
    "Une valeur du fichier est trop longue.",  // 31
    "À propos de %s",  // 32
    "Âge",  // 33
    "Déjà compté ailleurs – non analysé à nouveau",  // 34
    "Une entrée du fichier n’est pas structurée comme l’exige le format d’export.",  // 35
    "Autre système de fichiers – non analysé",  // 36
    "Un autre élément porte maintenant son nom d’origine",  // 37
    "Autre utilisateur",  // 38
    "Dossier personnel d’un autre utilisateur",  // 39
    "Applications",  // 40
    "Archives",  // 41
    "Audio",  // 42
    "Automatique",  // 43
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 44
    "Annuler",  // 45
    "Annuler l’analyse",  // 46
    "Impossible d’ouvrir l’analyse",  // 47
    "Impossible d’enregistrer l’analyse",  // 48
    "Variation",  // 49
    "Choisir",  // 50
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 51
    "Choisir un dossier",  // 52
    "Vider",  // 53
    "Fermer",  // 54
    "Code/Données",  // 55
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 56
    "Comparer avec",  // 57
    "Compression de « %s »…",  // 58
    "Copier",  // 59
    "Copier le chemin",  // 60
    "Impossible d’écrire l’information de corbeille",  // 61
    "Ne compter les liens physiques qu’une fois",  // 62
    "Créé",  // 63
    "Sombre",  // 64
    "Suppr Marquer pour suppression",  // 65
    "Suppr Retirer de la liste de suppression",  // 66
    "Supprimer",  // 67
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 68
    "Erreur de suppression",  // 69
    "Liste de suppression",  // 70
    "Liste de suppression – les plus gros d’abord",  // 71
    "Liste de suppression : %s · %s",  // 72
    "Supprimer définitivement",  // 73
    "Supprimé",  // 74
    "%s supprimés définitivement — espace libéré.",  // 75
    "Échec de la suppression",  // 76
    "Désélectionner",  // 77
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 78
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 79
    "Développé par",  // 80
    "Avertissement",  // 81
    "Masquer l’avis",  // 82
    "Documents",  // 83
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 84
    "&Quitter",  // 85
    "Système entier (/)",  // 86
    "Toutes les analyses enregistrées sont supprimées. Ce qui a augmenté pourra de nouveau être affiché dès qu’un dossier aura été analysé deux fois.",  // 87
    "Attendus, ignorés",  // 88
    "Fichier",  // 89
    "Fichiers",  // 90
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 91
    "Dossier compressé",  // 92
    "Les tailles des dossiers de chaque analyse restent ici pour montrer ce qui a augmenté.",  // 93
    "Dossiers",  // 94
    "Oublier",  // 95
    "Oublier l’historique des analyses",  // 96
    "Oublier l’historique des analyses ?",  // 97
    "Libère : %s",  // 98
    "Croissance",  // 99
    "Masquer",  // 100
    "Dossier personnel",  // 101
    "Images",  // 102
    "Afficher le dossier",  // 103
    "Dans le plus grand sous-dossier",  // 104
    "Dans le plus grand sous-dossier (Alt+↓)",  // 105
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 106
    "Les éléments d’une corbeille ne peuvent pas être placés dans une corbeille",  // 107
    "Conserver l’historique des analyses",  // 108
    "Kelvora",  // 109
    "Langue",  // 110
    "Légende",  // 111
    "Clair",  // 112
    "Journal",  // 113
    "Journal (%s)",  // 114
    "Carte",  // 115
    "Marquer pour suppression",  // 116
    "Marqué",  // 117
    "Marquage, suppression, compression et gestionnaire de fichiers sont désactivés.",  // 118
    "Modifié",  // 119
    "Points de montage",  // 120
    "Mettre %s élément(s) · %s à la corbeille ?",  // 121
    "Mettre à la corbeille",  // 122
    "%s mis à la corbeille.",  // 123
    "Nom",  // 124
    "Nom non valide en UTF-8",  // 125
    "Suivant",  // 126
    "Accès refusé",  // 127
    "Accès refusé – taille inconnue",  // 128
    "Aucun gestionnaire de fichiers n’a répondu et aucun programme pour ouvrir les dossiers n’est installé. Installez un gestionnaire de fichiers ou ouvrez cet emplacement vous-même.",  // 129
    "Aucun gestionnaire de fichiers trouvé",  // 130
    "Aucun résultat",  // 131
    "Aucun résultat dans les %s premiers éléments",  // 132
    "Aucun problème.",  // 133
    "Aucun vrai problème.",  // 134
    "Aucune corbeille n’est disponible pour cet emplacement",  // 135
    "Indisponible pour une analyse ouverte depuis un fichier : ses fichiers ne sont peut-être pas sur cet ordinateur.",  // 136
    "Pas entièrement supprimé : un autre système de fichiers est monté à l’intérieur et a été laissé tel quel",  // 137
    "Non analysé",  // 138
    "Rien",  // 139
    "Rien à comparer",  // 140
    "Rien à afficher ici.",  // 141
    "Ouvrir",  // 142
    "Ouvre dans la fenêtre une analyse enregistrée dans FILE (brut, gzip ou zstd).",  // 143
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 144
    "Ouvrir dans le gestionnaire de fichiers",  // 145
    "Ouvrir le menu",  // 146
    "Ouvrir une analyse",  // 147
    "Ouvert depuis « %s »",  // 148
    "Ouvert depuis « %s », écrit par %s",  // 149
    "Analyse ouverte",  // 150
    "Ouverture de « %s » …",  // 151
    "Autre",  // 152
    "Données privées d’autres applications",  // 153
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 154
    "Échec de la compression",  // 155
    "Chemin",  // 156
    "Permission refusée",  // 157
    "Protégé",  // 158
    "Emplacement système protégé",  // 159
    "Choix rapide",  // 160
    "Erreur de lecture (accès refusé)",  // 161
    "Erreur de lecture (montage ignoré)",  // 162
    "Emplacement en lecture seule",  // 163
    "Montage distant ou FUSE – non analysé",  // 164
    "Retirer de la liste de suppression",  // 165
    "Rouvrir le dernier dossier analysé",  // 166
    "Réanalyser",  // 167
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 168
    "Enregistrer l’analyse",  // 169
    "Analyse",  // 170
    "Analyse FOLDER (par défaut : le dossier courant) et l’écrit dans FILE au format d’export JSON de ncdu et gdu (« - » pour la sortie standard), sans fenêtre.",  // 171
    "Analyse FOLDER dans la fenêtre.",  // 172
    "Analyse terminée : %s fichier|Analyse terminée : %s de fichiers|Analyse terminée : %s fichiers",  // 173
    "L’historique des analyses est désactivé",  // 174
    "Analyse démarrée",  // 175
    "Analyse en cours… sur %s de %s cœur du processeur|Analyse en cours… sur %s des %s cœurs du processeur|Analyse en cours… sur %s des %s cœurs du processeur",  // 176
    "Rechercher",  // 177
    "Sélectionner",  // 178
    "Paramètres",  // 179
    "Part",  // 180
    "Afficher",  // 181
    "Tout afficher",  // 182
    "Afficher le journal",  // 183
    "Affiche la version.",  // 184
    "Affiche cette aide.",  // 185
    "Taille",  // 186
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 187
    "Petits fichiers",  // 188
    "Certaines analyses enregistrées n’ont pas pu être supprimées.",  // 189
    "Tri croissant",  // 190
    "Tri décroissant",  // 191
    "Barre d’état",  // 192
    "Rester sur un seul système de fichiers",  // 193
    "Système",  // 194
    "Zone système ou image disque – non analysée",  // 195
    "Zones système (appartenant à root)",  // 196
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 197
    "L’archive n’a pas pu être créée.",  // 198
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 199
    "Les données compressées du fichier sont endommagées.",  // 200
    "La liste de suppression est vide.",  // 201
    "Impossible de lire le fichier : %s",  // 202
    "Le fichier se termine avant l’analyse qu’il contient.",  // 203
    "Le fichier est vide.",  // 204
    "Le fichier n’est pas une analyse au format d’export JSON.",  // 205
    "La version de format du fichier n’est pas prise en charge.",  // 206
    "Le dossier d’où il vient n’existe plus",  // 207
    "L’élément n’a pas pu être déplacé",  // 208
    "L’élément n’a pas pu être supprimé",  // 209
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 210
    "L’emplacement d’origine se trouve sur un autre système de fichiers",  // 211
    "L’analyse ne connaît pas encore la nouvelle archive",  // 212
    "Le dossier analysé lui-même",  // 213
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 214
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 215
    "La corbeille ne contient plus cet élément",  // 216
    "Thème",  // 217
    "Cela peut prendre un moment pour les gros dossiers.",  // 218
    "Ce dossier : %s",  // 219
    "Ce n’est pas un fichier ordinaire.",  // 220
    "Ce n’est pas un dossier de corbeille qui vous appartient",  // 221
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 222
    "Barre d’outils",  // 223
    "Arbre",  // 224
    "Type",  // 225
    "Tapez pour rechercher",  // 226
    "Remonter d’un niveau",  // 227
    "Remonter d’un niveau (Alt+↑)",  // 228
    "Vidéo",  // 229
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 230
    "Zoomer",  // 231
    "impossible d’exporter « %s » vers « %s » : %s",  // 232
    "fichier",  // 233
    "dossier",  // 234
    "groupe",  // 235
    "augmenté",  // 236
    "nouveau",  // 237
    "plus récent",  // 238
    "plus ancien",  // 239
    "s",  // 240
    "réduit",  // 241
    "depuis le %s",  // 242
    "inchangé",  // 243
    "« %s » ne peut pas être ouvert comme analyse.",  // 244
    "« %s » n’a pas pu être supprimé : %s",  // 245
    "« %s » n’a pas pu être mis à la corbeille : %s",  // 246
    "Impossible d’écrire « %s » : %s",  // 247
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 248
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 249
    "📦 Compresser le dossier (tar.gz)",  // 250
    "🗑 Marquer pour suppression",  // 251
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
    "%s מתוך %s",  // 14
    "בעיות במהלך הסריקה או המחיקה: %s",  // 15
    "בעיות: %s · צפויות, דולגו: %s",  // 16
    "ניתן לפנות %s",  // 17
    "%s מאז %s",  // 18
    "בשימוש %s · פנוי %s מתוך %s",  // 19
    "&קובץ",  // 20
    "&עזרה",  // 21
    "&כלים",  // 22
    "&תצוגה",  // 23
    "(בבית %s)",  // 24
    "‎--export‎ דורש שם קובץ ולכל היותר תיקייה אחת.",  // 25
    "תיקייה אחת נעלמה · %s",  // 26
    "אחת התיקיות בנתיב לפריט הזה היא קישור סמלי",  // 27
    "קבוצה, לא פריט בודד",  // 28
    "שם בקובץ ריק או מכיל „/”.",  // 29
    "מספר בקובץ שלילי או מחוץ לטווח.",  // 30
    "ערך בקובץ ארוך מדי.",  // 31
    "על אודות %s",  // 32
    "גיל",  // 33
    "כבר נספר במקום אחר – לא נסרק שוב",  // 34
    "רשומה בקובץ אינה בנויה כפי שתבנית הייצוא דורשת.",  // 35
    "מערכת קבצים אחרת – לא נסרקה",  // 36
    "לפריט אחר יש עכשיו את שמו המקורי",  // 37
    "משתמש אחר",  // 38
    "תיקיית הבית של משתמש אחר",  // 39
    "יישומים",  // 40
    "ארכיונים",  // 41
    "שמע",  // 42
    "אוטומטי",  // 43
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 44
    "ביטול",  // 45
    "ביטול הסריקה",  // 46
    "לא ניתן לפתוח את הסריקה",  // 47
    "לא ניתן לשמור את הסריקה",  // 48
    "שינוי",  // 49
    "בחירה",  // 50
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 51
    "בחירת תיקייה",  // 52
    "ניקוי",  // 53
    "סגירה",  // 54
    "קוד/נתונים",  // 55
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 56
    "השווה עם",  // 57
    "„%s” נדחס…",  // 58
    "העתקה",  // 59
    "העתקת נתיב",  // 60
    "לא ניתן לכתוב את רשומת האשפה",  // 61
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 62
    "נוצר",  // 63
    "כהה",  // 64
    "Del סימון למחיקה",  // 65
    "Del הסרה מרשימת המחיקה",  // 66
    "מחיקה",  // 67
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 68
    "שגיאת מחיקה",  // 69
    "רשימת מחיקה",  // 70
    "רשימת מחיקה – הגדולים תחילה",  // 71
    "רשימת מחיקה: %s · %s",  // 72
    "מחיקה לצמיתות",  // 73
    "נמחק",  // 74
    "%s נמחק לצמיתות — המקום התפנה.",  // 75
    "המחיקה נכשלה",  // 76
    "ביטול הבחירה",  // 77
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 78
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 79
    "פותח על ידי",  // 80
    "כתב ויתור",  // 81
    "סגירת ההודעה",  // 82
    "מסמכים",  // 83
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 84
    "&יציאה",  // 85
    "כל המערכת (/)",  // 86
    "כל הסריקות השמורות יימחקו. אפשר יהיה להציג שוב מה גדל לאחר שתיקייה תיסרק פעמיים.",  // 87
    "צפויות, דולגו",  // 88
    "קובץ",  // 89
    "קבצים",  // 90
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 91
    "התיקייה נדחסה",  // 92
    "גודלי התיקיות מכל סריקה נשמרים במחשב זה כדי להראות מה גדל.",  // 93
    "תיקיות",  // 94
    "שכח",  // 95
    "שכח את היסטוריית הסריקות",  // 96
    "לשכוח את היסטוריית הסריקות?",  // 97
    "משחרר: %s",  // 98
    "גידול",  // 99
    "הסתרה",  // 100
    "תיקיית הבית",  // 101
    "תמונות",  // 102
    "במנהל הקבצים",  // 103
    "אל תת־התיקייה הגדולה ביותר",  // 104
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 105
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 106
    "אי אפשר להעביר לאשפה פריטים שנמצאים בתוך אשפה",  // 107
    "שמור היסטוריית סריקות",  // 108
    "Kelvora",  // 109
    "שפה",  // 110
    "מקרא",  // 111
    "בהיר",  // 112
    "יומן",  // 113
    "יומן (%s)",  // 114
    "מפה",  // 115
    "סימון למחיקה",  // 116
    "מסומן",  // 117
    "סימון, מחיקה, דחיסה ומנהל הקבצים כבויים.",  // 118
    "שונה",  // 119
    "נקודות עיגון",  // 120
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 121
    "העברה לאשפה",  // 122
    "%s הועבר לאשפה.",  // 123
    "שם",  // 124
    "השם אינו בקידוד UTF-8 תקין",  // 125
    "הבא",  // 126
    "אין גישה",  // 127
    "אין גישה – הגודל אינו ידוע",  // 128
    "אף מנהל קבצים לא ענה, ולא מותקנת תוכנה לפתיחת תיקיות. יש להתקין מנהל קבצים או לפתוח את המיקום הזה בעצמך.",  // 129
    "לא נמצא מנהל קבצים",  // 130
    "אין התאמות",  // 131
    "אין התאמות ב־%s הפריטים הראשונים",  // 132
    "אין בעיות.",  // 133
    "אין בעיות של ממש.",  // 134
    "אין אשפה זמינה עבור מיקום זה",  // 135
    "לא זמין לסריקה שנפתחה מקובץ: ייתכן שהקבצים שלה אינם במחשב הזה.",  // 136
    "לא הוסר לגמרי: בתוכו מעוגנת מערכת קבצים אחרת, והיא נשארה כפי שהייתה",  // 137
    "לא נסרק",  // 138
    "כלום",  // 139
    "אין עם מה להשוות",  // 140
    "אין כאן מה להציג.",  // 141
    "פתיחה",  // 142
    "פותח בחלון סריקה שנשמרה ב־FILE (רגיל, gzip או zstd).",  // 143
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 144
    "פתיחה במנהל הקבצים",  // 145
    "פתיחת תפריט",  // 146
    "פתיחת סריקה",  // 147
    "נפתח מ־„%s”",  // 148
    "נפתח מ־„%s”, נכתב על ידי %s",  // 149
    "סריקה שנפתחה",  // 150
    "„%s” נפתח …",  // 151
    "אחר",  // 152
    "נתונים פרטיים של יישומים אחרים",  // 153
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 154
    "הדחיסה נכשלה",  // 155
    "נתיב",  // 156
    "ההרשאה נדחתה",  // 157
    "מוגן",  // 158
    "מיקום מערכת מוגן",  // 159
    "בחירה מהירה",  // 160
    "שגיאת קריאה (אין גישה)",  // 161
    "שגיאת קריאה (עיגון שדולג)",  // 162
    "מיקום לקריאה בלבד",  // 163
    "עיגון מרוחק או FUSE – לא נסרק",  // 164
    "הסרה מרשימת המחיקה",  // 165
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 166
    "סריקה מחדש",  // 167
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 168
    "שמירת סריקה",  // 169
    "סריקה",  // 170
    "סורק את FOLDER (ברירת מחדל: התיקייה הנוכחית) וכותב אותה ל־FILE בתבנית הייצוא JSON של ncdu ו־gdu („-” לפלט התקני), ללא חלון.",  // 171
    "סורק את FOLDER בחלון.",  // 172
    "הסריקה הושלמה: %s קובץ|הסריקה הושלמה: %s קבצים|הסריקה הושלמה: %s קבצים",  // 173
    "היסטוריית הסריקות כבויה",  // 174
    "הסריקה החלה",  // 175
    "סורק … על %s מתוך %s ליבת מעבד|סורק … על %s מתוך %s ליבות מעבד|סורק … על %s מתוך %s ליבות מעבד",  // 176
    "חיפוש",  // 177
    "בחירה",  // 178
    "הגדרות",  // 179
    "חלק",  // 180
    "הצגה",  // 181
    "הצגת הכול",  // 182
    "הצגת היומן",  // 183
    "מציג את הגרסה.",  // 184
    "מציג את העזרה הזו.",  // 185
    "גודל",  // 186
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 187
    "קבצים קטנים",  // 188
    "לא ניתן היה למחוק חלק מהסריקות השמורות.",  // 189
    "ממוין בסדר עולה",  // 190
    "ממוין בסדר יורד",  // 191
    "שורת מצב",  // 192
    "להישאר במערכת קבצים אחת",  // 193
    "מערכת",  // 194
    "אזור מערכת או תמונת דיסק – לא נסרק",  // 195
    "אזורי מערכת (בבעלות root)",  // 196
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 197
    "לא ניתן היה ליצור את הארכיון.",  // 198
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 199
    "הנתונים הדחוסים בקובץ פגומים.",  // 200
    "רשימת המחיקה ריקה.",  // 201
    "לא ניתן היה לקרוא את הקובץ: %s",  // 202
    "הקובץ נגמר לפני שהסריקה שבו נגמרת.",  // 203
    "הקובץ ריק.",  // 204
    "הקובץ אינו סריקה בתבנית הייצוא JSON.",  // 205
    "גרסת התבנית של הקובץ אינה נתמכת.",  // 206
    "התיקייה שממנה הגיע כבר לא קיימת",  // 207
    "לא ניתן היה להעביר את הפריט",  // 208
    "לא ניתן היה להסיר את הפריט",  // 209
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 210
    "המקום המקורי נמצא במערכת קבצים אחרת",  // 211
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 212
    "התיקייה הנסרקת עצמה",  // 213
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 214
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 215
    "הפריט הזה כבר לא נמצא באשפה",  // 216
    "ערכת נושא",  // 217
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 218
    "תיקייה זו: %s",  // 219
    "זה אינו קובץ רגיל.",  // 220
    "זו אינה תיקיית אשפה שלך",  // 221
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 222
    "סרגל כלים",  // 223
    "עץ",  // 224
    "סוג",  // 225
    "יש להקליד לחיפוש",  // 226
    "רמה אחת למעלה",  // 227
    "רמה אחת למעלה (Alt+↑)",  // 228
    "וידאו",  // 229
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 230
    "התקרבות",  // 231
    "לא ניתן לייצא את „%s” אל „%s”: %s",  // 232
    "קובץ",  // 233
    "תיקייה",  // 234
    "קבוצה",  // 235
    "גדל",  // 236
    "חדשה",  // 237
    "חדש יותר",  // 238
    "ישן יותר",  // 239
    "שנ׳",  // 240
    "קטן",  // 241
    "מאז %s",  // 242
    "ללא שינוי",  // 243
    "„%s” לא ניתן לפתיחה כסריקה.",  // 244
    "לא ניתן היה למחוק את „%s”: %s",  // 245
    "לא ניתן היה להעביר את „%s” לאשפה: %s",  // 246
    "לא ניתן היה לכתוב את „%s”: %s",  // 247
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 248
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 249
    "📦 דחיסת התיקייה (tar.gz)",  // 250
    "🗑 סימון למחיקה",  // 251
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
    "%s, a(z) %s része",  // 14
    "%s probléma a vizsgálat vagy a törlés során",  // 15
    "%s probléma · %s várt, kihagyva",  // 16
    "%s felszabadítható",  // 17
    "%s %s óta",  // 18
    "%s foglalt · %s szabad, összesen %s",  // 19
    "&Fájl",  // 20
    "&Súgó",  // 21
    "&Eszközök",  // 22
    "&Nézet",  // 23
    "(bájt: %s)",  // 24
    "A --export egy fájlnevet és legfeljebb egy mappát vár.",  // 25
    "1 mappa eltűnt · %s",  // 26
    "Az elemhez vezető úton az egyik mappa szimbolikus link",  // 27
    "Csoport, nem egyetlen elem",  // 28
    "A fájl egyik neve üres vagy „/” jelet tartalmaz.",  // 29
    "A fájl egyik száma negatív vagy tartományon kívüli.",  // 30
    "A fájl egyik értéke túl hosszú.",  // 31
    "A(z) %s névjegye",  // 32
    "Kor",  // 33
    "Máshol már beleszámított – nincs újra átvizsgálva",  // 34
    "A fájl egyik bejegyzése nem az exportformátum szerint épül fel.",  // 35
    "Másik fájlrendszer – nincs átvizsgálva",  // 36
    "Az eredeti nevét most egy másik elem viseli",  // 37
    "Másik felhasználó",  // 38
    "Egy másik felhasználó saját mappája",  // 39
    "Alkalmazások",  // 40
    "Archívumok",  // 41
    "Hang",  // 42
    "Automatikus",  // 43
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 44
    "Mégse",  // 45
    "Vizsgálat megszakítása",  // 46
    "A vizsgálat nem nyitható meg",  // 47
    "A vizsgálat nem menthető",  // 48
    "Változás",  // 49
    "Kiválasztás",  // 50
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 51
    "Mappa kiválasztása",  // 52
    "Ürítés",  // 53
    "Bezárás",  // 54
    "Kód/adat",  // 55
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 56
    "Összehasonlítás ezzel",  // 57
    "„%s” tömörítése…",  // 58
    "Másolás",  // 59
    "Útvonal másolása",  // 60
    "Nem sikerült írni a Kuka-bejegyzést",  // 61
    "Kemény hivatkozások számolása csak egyszer",  // 62
    "Létrehozva",  // 63
    "Sötét",  // 64
    "Del Megjelölés törlésre",  // 65
    "Del Eltávolítás a törlési listáról",  // 66
    "Törlés",  // 67
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 68
    "Törlési hiba",  // 69
    "Törlési lista",  // 70
    "Törlési lista – a legnagyobbak elöl",  // 71
    "Törlési lista: %s · %s",  // 72
    "Végleges törlés",  // 73
    "Törölve",  // 74
    "%s véglegesen törölve — hely felszabadítva.",  // 75
    "A törlés sikertelen",  // 76
    "Kijelölés megszüntetése",  // 77
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 78
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 79
    "Fejlesztő",  // 80
    "Felelősségkizárás",  // 81
    "Értesítés elvetése",  // 82
    "Dokumentumok",  // 83
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 84
    "&Kilépés",  // 85
    "Teljes rendszer (/)",  // 86
    "Minden tárolt vizsgálat törlődik. A növekedés újra megjeleníthető, amint egy mappát kétszer megvizsgált.",  // 87
    "Várt, kihagyva",  // 88
    "Fájl",  // 89
    "Fájlok",  // 90
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 91
    "Mappa tömörítve",  // 92
    "Minden vizsgálat mappaméretei itt maradnak, hogy látsszon, mi nőtt.",  // 93
    "Mappák",  // 94
    "Törlés",  // 95
    "Vizsgálati előzmények törlése",  // 96
    "Törli a vizsgálati előzményeket?",  // 97
    "Felszabadít: %s",  // 98
    "Növekedés",  // 99
    "Elrejtés",  // 100
    "Saját mappa",  // 101
    "Képek",  // 102
    "Fájlkezelőben",  // 103
    "A legnagyobb almappába",  // 104
    "A legnagyobb almappába (Alt+↓)",  // 105
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 106
    "A Kukában lévő elemek nem helyezhetők át a Kukába",  // 107
    "Vizsgálati előzmények megőrzése",  // 108
    "Kelvora",  // 109
    "Nyelv",  // 110
    "Jelmagyarázat",  // 111
    "Világos",  // 112
    "Napló",  // 113
    "Napló (%s)",  // 114
    "Térkép",  // 115
    "Megjelölés törlésre",  // 116
    "Megjelölve",  // 117
    "A jelölés, a törlés, a tömörítés és a fájlkezelő ki van kapcsolva.",  // 118
    "Módosítva",  // 119
    "Csatolási pontok",  // 120
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 121
    "Áthelyezés a Kukába",  // 122
    "%s áthelyezve a Kukába.",  // 123
    "Név",  // 124
    "A név nem érvényes UTF-8",  // 125
    "Következő",  // 126
    "Nincs hozzáférés",  // 127
    "Nincs hozzáférés – a méret ismeretlen",  // 128
    "Egyetlen fájlkezelő sem válaszolt, és nincs telepítve mappák megnyitására szolgáló program. Telepítsen egy fájlkezelőt, vagy nyissa meg ezt a helyet saját maga.",  // 129
    "Nem található fájlkezelő",  // 130
    "Nincs találat",  // 131
    "Nincs találat az első %s elem között",  // 132
    "Nincs probléma.",  // 133
    "Nincs valódi probléma.",  // 134
    "Ehhez a helyhez nem érhető el Kuka",  // 135
    "Fájlból megnyitott vizsgálatnál nem érhető el: a fájljai talán nincsenek ezen a számítógépen.",  // 136
    "Nem törlődött teljesen: benne egy másik fájlrendszer van csatolva, amely érintetlen maradt",  // 137
    "Nincs átvizsgálva",  // 138
    "Semmi",  // 139
    "Nincs mivel összehasonlítani",  // 140
    "Itt nincs mit megjeleníteni.",  // 141
    "Megnyitás",  // 142
    "Megnyitja az ablakban a FILE fájlba mentett vizsgálatot (tömörítetlen, gzip vagy zstd).",  // 143
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 144
    "Megnyitás a fájlkezelőben",  // 145
    "Menü megnyitása",  // 146
    "Vizsgálat megnyitása",  // 147
    "Megnyitva innen: „%s”",  // 148
    "Megnyitva innen: „%s”, írta: %s",  // 149
    "Megnyitott vizsgálat",  // 150
    "„%s” megnyitása …",  // 151
    "Egyéb",  // 152
    "Más alkalmazások személyes adatai",  // 153
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 154
    "A tömörítés sikertelen",  // 155
    "Útvonal",  // 156
    "Hozzáférés megtagadva",  // 157
    "Védett",  // 158
    "Védett rendszerhely",  // 159
    "Gyors választás",  // 160
    "Olvasási hiba (nincs hozzáférés)",  // 161
    "Olvasási hiba (kihagyott csatolás)",  // 162
    "Csak olvasható hely",  // 163
    "Távoli vagy FUSE-csatolás – nincs átvizsgálva",  // 164
    "Eltávolítás a törlési listáról",  // 165
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 166
    "Újravizsgálás",  // 167
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 168
    "Vizsgálat mentése",  // 169
    "Vizsgálat",  // 170
    "Megvizsgálja a FOLDER mappát (alapértelmezés: az aktuális mappa), és az ncdu és a gdu JSON exportformátumában a FILE fájlba írja („-” a szabványos kimenethez), ablak nélkül.",  // 171
    "Megvizsgálja a FOLDER mappát az ablakban.",  // 172
    "A vizsgálat kész: %s fájl|A vizsgálat kész: %s fájl",  // 173
    "A vizsgálati előzmények ki vannak kapcsolva",  // 174
    "A vizsgálat elindult",  // 175
    "Vizsgálat… %s / %s processzormagon|Vizsgálat… %s / %s processzormagon",  // 176
    "Keresés",  // 177
    "Kijelölés",  // 178
    "Beállítások",  // 179
    "Arány",  // 180
    "Megjelenítés",  // 181
    "Összes megjelenítése",  // 182
    "Napló megjelenítése",  // 183
    "Megjeleníti a verziót.",  // 184
    "Megjeleníti ezt a súgót.",  // 185
    "Méret",  // 186
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 187
    "Kis fájlok",  // 188
    "Néhány tárolt vizsgálatot nem sikerült törölni.",  // 189
    "Növekvő sorrend",  // 190
    "Csökkenő sorrend",  // 191
    "Állapotsor",  // 192
    "Maradás egy fájlrendszeren",  // 193
    "Rendszer",  // 194
    "Rendszerterület vagy lemezkép – nincs átvizsgálva",  // 195
    "Rendszerterületek (a root tulajdonában)",  // 196
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 197
    "Az archívumot nem sikerült létrehozni.",  // 198
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 199
    "A fájl tömörített adatai sérültek.",  // 200
    "A törlési lista üres.",  // 201
    "A fájl nem olvasható: %s",  // 202
    "A fájl előbb ér véget, mint a benne lévő vizsgálat.",  // 203
    "A fájl üres.",  // 204
    "A fájl nem JSON exportformátumú vizsgálat.",  // 205
    "A fájl formátumverziója nem támogatott.",  // 206
    "A mappa, ahonnan származik, már nem létezik",  // 207
    "Az elemet nem sikerült áthelyezni",  // 208
    "Az elemet nem sikerült eltávolítani",  // 209
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 210
    "Az eredeti hely egy másik fájlrendszeren van",  // 211
    "A vizsgálat még nem tud az új archívumról",  // 212
    "Maga a vizsgált mappa",  // 213
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 214
    "A Kukában már túl sok ilyen nevű fájl van",  // 215
    "A Kuka már nem tartalmazza ezt az elemet",  // 216
    "Téma",  // 217
    "Nagy mappáknál ez eltarthat egy ideig.",  // 218
    "Ez a mappa: %s",  // 219
    "Ez nem közönséges fájl.",  // 220
    "Ez nem az Ön Kuka mappája",  // 221
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 222
    "Eszköztár",  // 223
    "Fa",  // 224
    "Típus",  // 225
    "Gépeljen a kereséshez",  // 226
    "Egy szinttel feljebb",  // 227
    "Egy szinttel feljebb (Alt+↑)",  // 228
    "Videó",  // 229
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 230
    "Nagyítás",  // 231
    "„%s” nem exportálható ide: „%s”: %s",  // 232
    "fájl",  // 233
    "mappa",  // 234
    "csoport",  // 235
    "nőtt",  // 236
    "új",  // 237
    "újabb",  // 238
    "régebbi",  // 239
    "mp",  // 240
    "csökkent",  // 241
    "%s óta",  // 242
    "változatlan",  // 243
    "„%s” nem nyitható meg vizsgálatként.",  // 244
    "„%s” törlése nem sikerült: %s",  // 245
    "„%s” áthelyezése a Kukába nem sikerült: %s",  // 246
    "„%s” nem írható: %s",  // 247
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 248
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 249
    "📦 Mappa tömörítése (tar.gz)",  // 250
    "🗑 Megjelölés törlésre",  // 251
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
    "%s di %s",  // 14
    "%s problema/i durante l'analisi o l'eliminazione",  // 15
    "%s problema/i · %s previsti, saltati",  // 16
    "%s recuperabili",  // 17
    "%s dal %s",  // 18
    "%s usati · %s liberi su %s",  // 19
    "&File",  // 20
    "&Aiuto",  // 21
    "S&trumenti",  // 22
    "&Visualizza",  // 23
    "(al byte %s)",  // 24
    "--export richiede un nome di file e al massimo una cartella.",  // 25
    "1 cartella scomparsa · %s",  // 26
    "Una cartella nel percorso di questo elemento è un collegamento simbolico",  // 27
    "Un gruppo, non un singolo elemento",  // 28
    "Un nome del file è vuoto o contiene «/».",  // 29
    "Un numero del file è negativo o fuori intervallo.",  // 30
    "Un valore del file è troppo lungo.",  // 31
    "Informazioni su %s",  // 32
    "Età",  // 33
    "Già contata altrove – non analizzata di nuovo",  // 34
    "Una voce del file non è strutturata come richiede il formato di esportazione.",  // 35
    "Altro file system – non analizzato",  // 36
    "Un altro elemento ha ora il suo nome originale",  // 37
    "Altro utente",  // 38
    "Cartella home di un altro utente",  // 39
    "Applicazioni",  // 40
    "Archivi",  // 41
    "Audio",  // 42
    "Automatico",  // 43
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 44
    "Annulla",  // 45
    "Annulla analisi",  // 46
    "Impossibile aprire l’analisi",  // 47
    "Impossibile salvare l’analisi",  // 48
    "Variazione",  // 49
    "Scegli",  // 50
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 51
    "Scegli cartella",  // 52
    "Svuota",  // 53
    "Chiudi",  // 54
    "Codice/Dati",  // 55
    "Colore: per tipo di file o per età (mappa di calore)",  // 56
    "Confronta con",  // 57
    "Compressione di «%s»…",  // 58
    "Copia",  // 59
    "Copia percorso",  // 60
    "Impossibile scrivere le informazioni del cestino",  // 61
    "Conta i collegamenti fisici una sola volta",  // 62
    "Creato",  // 63
    "Scuro",  // 64
    "Canc Segna per l'eliminazione",  // 65
    "Canc Rimuovi dall'elenco di eliminazione",  // 66
    "Elimina",  // 67
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 68
    "Errore di eliminazione",  // 69
    "Elenco di eliminazione",  // 70
    "Elenco di eliminazione – prima i più grandi",  // 71
    "Elenco di eliminazione: %s · %s",  // 72
    "Elimina definitivamente",  // 73
    "Eliminato",  // 74
    "%s eliminati definitivamente — spazio liberato.",  // 75
    "Eliminazione non riuscita",  // 76
    "Deseleziona",  // 77
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 78
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 79
    "Sviluppato da",  // 80
    "Esclusione di responsabilità",  // 81
    "Ignora avviso",  // 82
    "Documenti",  // 83
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 84
    "&Esci",  // 85
    "Intero sistema (/)",  // 86
    "Tutte le analisi salvate vengono eliminate. Ciò che è cresciuto potrà essere mostrato di nuovo quando una cartella sarà stata analizzata due volte.",  // 87
    "Previsti, saltati",  // 88
    "File",  // 89
    "File",  // 90
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 91
    "Cartella compressa",  // 92
    "Le dimensioni delle cartelle di ogni analisi restano qui per mostrare cosa è cresciuto.",  // 93
    "Cartelle",  // 94
    "Dimentica",  // 95
    "Dimentica la cronologia delle analisi",  // 96
    "Dimenticare la cronologia delle analisi?",  // 97
    "Libera: %s",  // 98
    "Crescita",  // 99
    "Nascondi",  // 100
    "Cartella home",  // 101
    "Immagini",  // 102
    "Nel gestore di file",  // 103
    "Nella sottocartella più grande",  // 104
    "Nella sottocartella più grande (Alt+↓)",  // 105
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 106
    "Gli elementi che si trovano in un cestino non possono essere spostati in un cestino",  // 107
    "Conserva la cronologia delle analisi",  // 108
    "Kelvora",  // 109
    "Lingua",  // 110
    "Legenda",  // 111
    "Chiaro",  // 112
    "Registro",  // 113
    "Registro (%s)",  // 114
    "Mappa",  // 115
    "Segna per l'eliminazione",  // 116
    "Segnato",  // 117
    "Selezione, eliminazione, compressione e gestore di file sono disattivati.",  // 118
    "Modificato",  // 119
    "Punti di mount",  // 120
    "Spostare nel cestino %s elemento/i · %s?",  // 121
    "Sposta nel cestino",  // 122
    "%s spostati nel cestino.",  // 123
    "Nome",  // 124
    "Il nome non è UTF-8 valido",  // 125
    "Successivo",  // 126
    "Nessun accesso",  // 127
    "Nessun accesso – dimensione sconosciuta",  // 128
    "Nessun gestore di file ha risposto e non è installato alcun programma per aprire le cartelle. Installa un gestore di file oppure apri questa posizione manualmente.",  // 129
    "Nessun gestore di file trovato",  // 130
    "Nessun risultato",  // 131
    "Nessuna corrispondenza nei primi %s elementi",  // 132
    "Nessun problema.",  // 133
    "Nessun problema reale.",  // 134
    "Nessun cestino disponibile per questa posizione",  // 135
    "Non disponibile per un’analisi aperta da un file: i suoi file potrebbero non essere su questo computer.",  // 136
    "Non rimosso del tutto: all’interno è montato un altro file system, che è stato lasciato com’era",  // 137
    "Non analizzato",  // 138
    "Niente",  // 139
    "Niente con cui confrontare",  // 140
    "Niente da mostrare qui.",  // 141
    "Apri",  // 142
    "Apre nella finestra un’analisi salvata in FILE (semplice, gzip o zstd).",  // 143
    "Apri la cartella corrente nel gestore di file",  // 144
    "Apri nel gestore di file",  // 145
    "Apri menu",  // 146
    "Apri analisi",  // 147
    "Aperto da «%s»",  // 148
    "Aperto da «%s», scritto da %s",  // 149
    "Analisi aperta",  // 150
    "Apertura di «%s» …",  // 151
    "Altro",  // 152
    "Dati privati di altre app",  // 153
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 154
    "Compressione non riuscita",  // 155
    "Percorso",  // 156
    "Permesso negato",  // 157
    "Protetto",  // 158
    "Posizione di sistema protetta",  // 159
    "Scelta rapida",  // 160
    "Errore di lettura (nessun accesso)",  // 161
    "Errore di lettura (mount saltato)",  // 162
    "Posizione di sola lettura",  // 163
    "Mount remoto o FUSE – non analizzato",  // 164
    "Rimuovi dall'elenco di eliminazione",  // 165
    "Riapri l'ultima cartella analizzata",  // 166
    "Rianalizza",  // 167
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 168
    "Salva analisi",  // 169
    "Analisi",  // 170
    "Analizza FOLDER (predefinita: la cartella corrente) e lo scrive in FILE nel formato di esportazione JSON di ncdu e gdu («-» per lo standard output), senza finestra.",  // 171
    "Analizza FOLDER nella finestra.",  // 172
    "Analisi completata: %s file|Analisi completata: %s di file|Analisi completata: %s file",  // 173
    "La cronologia delle analisi è disattivata",  // 174
    "Analisi avviata",  // 175
    "Analisi in corso… su %s di %s core della CPU|Analisi in corso… su %s di %s di core della CPU|Analisi in corso… su %s di %s core della CPU",  // 176
    "Cerca",  // 177
    "Seleziona",  // 178
    "Impostazioni",  // 179
    "Quota",  // 180
    "Mostra",  // 181
    "Mostra tutto",  // 182
    "Mostra registro",  // 183
    "Mostra la versione.",  // 184
    "Mostra questo aiuto.",  // 185
    "Dimensione",  // 186
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 187
    "File piccoli",  // 188
    "Alcune analisi salvate non sono state eliminate.",  // 189
    "Ordine crescente",  // 190
    "Ordine decrescente",  // 191
    "Barra di stato",  // 192
    "Resta su un solo file system",  // 193
    "Sistema",  // 194
    "Area di sistema o immagine disco – non analizzata",  // 195
    "Aree di sistema (di proprietà di root)",  // 196
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 197
    "Impossibile creare l'archivio.",  // 198
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 199
    "I dati compressi del file sono danneggiati.",  // 200
    "L'elenco di eliminazione è vuoto.",  // 201
    "Impossibile leggere il file: %s",  // 202
    "Il file finisce prima dell’analisi che contiene.",  // 203
    "Il file è vuoto.",  // 204
    "Il file non è un’analisi nel formato di esportazione JSON.",  // 205
    "La versione del formato del file non è supportata.",  // 206
    "La cartella da cui proviene non esiste più",  // 207
    "Impossibile spostare l'elemento",  // 208
    "Impossibile rimuovere l’elemento",  // 209
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 210
    "La posizione originale si trova su un altro file system",  // 211
    "L'analisi non conosce ancora il nuovo archivio",  // 212
    "La cartella analizzata stessa",  // 213
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 214
    "Il cestino contiene già troppi file con quel nome",  // 215
    "Il cestino non contiene più questo elemento",  // 216
    "Tema",  // 217
    "Per cartelle grandi può richiedere un po' di tempo.",  // 218
    "Questa cartella: %s",  // 219
    "Non è un file normale.",  // 220
    "Questa non è una cartella del cestino di tua proprietà",  // 221
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 222
    "Barra degli strumenti",  // 223
    "Albero",  // 224
    "Tipo",  // 225
    "Digita per cercare",  // 226
    "Su di un livello",  // 227
    "Su di un livello (Alt+↑)",  // 228
    "Video",  // 229
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 230
    "Ingrandisci",  // 231
    "impossibile esportare «%s» in «%s»: %s",  // 232
    "file",  // 233
    "cartella",  // 234
    "gruppo",  // 235
    "aumentato",  // 236
    "nuova",  // 237
    "più recente",  // 238
    "più vecchio",  // 239
    "s",  // 240
    "ridotto",  // 241
    "dal %s",  // 242
    "invariata",  // 243
    "«%s» non può essere aperto come analisi.",  // 244
    "Impossibile eliminare «%s»: %s",  // 245
    "Impossibile spostare «%s» nel cestino: %s",  // 246
    "Impossibile scrivere «%s»: %s",  // 247
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 248
    "«%s» è protetto e non può essere spostato nel cestino.",  // 249
    "📦 Comprimi cartella (tar.gz)",  // 250
    "🗑 Segna per l'eliminazione",  // 251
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
    "%s（%s 内）",  // 14
    "スキャンまたは削除中に %s 件の問題",  // 15
    "%s 件の問題 · %s 件は想定内でスキップ",  // 16
    "%s を解放可能",  // 17
    "%s（%s以降）",  // 18
    "%s 使用中 · %s 空き (全体 %s)",  // 19
    "ファイル(&F)",  // 20
    "ヘルプ(&H)",  // 21
    "ツール(&T)",  // 22
    "表示(&V)",  // 23
    "（%s バイト目）",  // 24
    "--export にはファイル名と、最大 1 つのフォルダーが必要です。",  // 25
    "消えたフォルダー: 1 · %s",  // 26
    "この項目へのパス上のフォルダーがシンボリックリンクです",  // 27
    "単一の項目ではなくグループ",  // 28
    "ファイル内の名前が空か「/」を含んでいます。",  // 29
    "ファイル内の数値が負か範囲外です。",  // 30
    "ファイル内の値が長すぎます。",  // 31
    "%s について",  // 32
    "経過期間",  // 33
    "別の場所で集計済み – 再スキャンなし",  // 34
    "ファイル内の項目がエクスポート形式の求める構造になっていません。",  // 35
    "別のファイルシステム – 未スキャン",  // 36
    "元の名前は現在ほかの項目が使っています",  // 37
    "別のユーザー",  // 38
    "別のユーザーのホームフォルダー",  // 39
    "アプリケーション",  // 40
    "アーカイブ",  // 41
    "オーディオ",  // 42
    "自動",  // 43
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 44
    "キャンセル",  // 45
    "スキャンを中止",  // 46
    "スキャンを開けません",  // 47
    "スキャンを保存できません",  // 48
    "増減",  // 49
    "選択",  // 50
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 51
    "フォルダーを選択",  // 52
    "クリア",  // 53
    "閉じる",  // 54
    "コード/データ",  // 55
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 56
    "比較対象",  // 57
    "「%s」を圧縮しています…",  // 58
    "コピー",  // 59
    "パスをコピー",  // 60
    "ゴミ箱の情報を書き込めませんでした",  // 61
    "ハードリンクは 1 回だけ数える",  // 62
    "作成日時",  // 63
    "ダーク",  // 64
    "Del 削除対象に追加",  // 65
    "Del 削除リストから外す",  // 66
    "削除",  // 67
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 68
    "削除エラー",  // 69
    "削除リスト",  // 70
    "削除リスト – 大きい順",  // 71
    "削除リスト: %s · %s",  // 72
    "完全に削除",  // 73
    "削除済み",  // 74
    "%s を完全に削除しました — 空き容量が増えました。",  // 75
    "削除に失敗しました",  // 76
    "選択を解除",  // 77
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 78
    "検出された不要データ – 通常は安全に削除できます",  // 79
    "開発",  // 80
    "免責事項",  // 81
    "通知を閉じる",  // 82
    "ドキュメント",  // 83
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 84
    "終了(&X)",  // 85
    "システム全体 (/)",  // 86
    "保存されたスキャンはすべて削除されます。フォルダーを 2 回スキャンすると、再び増減を表示できます。",  // 87
    "想定内、スキップ",  // 88
    "ファイル",  // 89
    "ファイル数",  // 90
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 91
    "フォルダーを圧縮しました",  // 92
    "各スキャンのフォルダーサイズをこのコンピューターに残し、増減を表示します。",  // 93
    "フォルダー",  // 94
    "消去",  // 95
    "スキャン履歴を消去",  // 96
    "スキャン履歴を消去しますか?",  // 97
    "解放される容量: %s",  // 98
    "増減",  // 99
    "隠す",  // 100
    "ホームフォルダー",  // 101
    "画像",  // 102
    "フォルダーを開く",  // 103
    "最大のサブフォルダーへ",  // 104
    "最大のサブフォルダーへ (Alt+↓)",  // 105
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 106
    "ゴミ箱の中の項目はゴミ箱に移動できません",  // 107
    "スキャン履歴を保存",  // 108
    "Kelvora",  // 109
    "言語",  // 110
    "凡例",  // 111
    "ライト",  // 112
    "ログ",  // 113
    "ログ (%s)",  // 114
    "マップ",  // 115
    "削除対象に追加",  // 116
    "追加済み",  // 117
    "削除リストへの追加、削除、圧縮、ファイルマネージャーは使えません。",  // 118
    "更新日時",  // 119
    "マウントポイント",  // 120
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 121
    "ゴミ箱に移動",  // 122
    "%s をゴミ箱に移動しました。",  // 123
    "名前",  // 124
    "名前が有効な UTF-8 ではありません",  // 125
    "次へ",  // 126
    "アクセス権なし",  // 127
    "アクセス権なし – サイズ不明",  // 128
    "ファイルマネージャーが応答せず、フォルダーを開くプログラムもインストールされていません。ファイルマネージャーをインストールするか、この場所を自分で開いてください。",  // 129
    "ファイルマネージャーが見つかりません",  // 130
    "一致なし",  // 131
    "最初の %s 項目に一致なし",  // 132
    "問題はありません。",  // 133
    "実際の問題はありません。",  // 134
    "この場所で使えるゴミ箱がありません",  // 135
    "ファイルから開いたスキャンでは使えません。そのファイルはこのコンピューターにないかもしれません。",  // 136
    "完全には削除されませんでした: 中に別のファイルシステムがマウントされており、そのまま残しました",  // 137
    "未スキャン",  // 138
    "なし",  // 139
    "比較できるスキャンがありません",  // 140
    "ここに表示するものはありません。",  // 141
    "開く",  // 142
    "FILE に保存したスキャン（無圧縮、gzip、zstd）をウィンドウで開きます。",  // 143
    "現在のフォルダーをファイルマネージャーで開く",  // 144
    "ファイルマネージャーで開く",  // 145
    "メニューを開く",  // 146
    "スキャンを開く",  // 147
    "「%s」から開きました",  // 148
    "「%s」から開きました（作成: %s）",  // 149
    "開いたスキャン",  // 150
    "「%s」を開いています …",  // 151
    "その他",  // 152
    "他のアプリの非公開データ",  // 153
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 154
    "圧縮に失敗しました",  // 155
    "パス",  // 156
    "アクセスが拒否されました",  // 157
    "保護",  // 158
    "保護されたシステムの場所",  // 159
    "クイック選択",  // 160
    "読み取りエラー (アクセス権なし)",  // 161
    "読み取りエラー (マウントをスキップ)",  // 162
    "読み取り専用の場所",  // 163
    "リモートまたは FUSE マウント – 未スキャン",  // 164
    "削除リストから外す",  // 165
    "前回スキャンしたフォルダーを再度開く",  // 166
    "再スキャン",  // 167
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 168
    "スキャンを保存",  // 169
    "スキャン",  // 170
    "FOLDER（既定: 現在のフォルダー）をスキャンし、ncdu と gdu の JSON エクスポート形式で FILE に書き込みます（「-」は標準出力）。ウィンドウは開きません。",  // 171
    "ウィンドウで FOLDER をスキャンします。",  // 172
    "スキャン完了: %s 個のファイル",  // 173
    "スキャン履歴はオフです",  // 174
    "スキャンを開始しました",  // 175
    "スキャン中… %s / %s 個の CPU コアを使用",  // 176
    "検索",  // 177
    "選択",  // 178
    "設定",  // 179
    "割合",  // 180
    "表示",  // 181
    "すべて表示",  // 182
    "ログを表示",  // 183
    "バージョンを表示します。",  // 184
    "このヘルプを表示します。",  // 185
    "サイズ",  // 186
    "サイズはディスク上で実際に占有している容量です。",  // 187
    "小さなファイル",  // 188
    "一部の保存済みスキャンを削除できませんでした。",  // 189
    "昇順で並べ替え",  // 190
    "降順で並べ替え",  // 191
    "ステータスバー",  // 192
    "1 つのファイルシステム内に留める",  // 193
    "システム",  // 194
    "システム領域またはディスクイメージ – 未スキャン",  // 195
    "システム領域 (root 所有)",  // 196
    "このサンドボックスではシステムフォルダーは表示されません。",  // 197
    "アーカイブを作成できませんでした。",  // 198
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 199
    "ファイル内の圧縮データが壊れています。",  // 200
    "削除リストは空です。",  // 201
    "ファイルを読み込めませんでした: %s",  // 202
    "ファイルが中のスキャンより先に終わっています。",  // 203
    "ファイルが空です。",  // 204
    "このファイルは JSON エクスポート形式のスキャンではありません。",  // 205
    "このファイルの形式バージョンには対応していません。",  // 206
    "元のフォルダーはもう存在しません",  // 207
    "項目を移動できませんでした",  // 208
    "項目を削除できませんでした",  // 209
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 210
    "元の場所は別のファイルシステム上にあります",  // 211
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 212
    "スキャンしたフォルダー自体",  // 213
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 214
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 215
    "この項目はもうゴミ箱にありません",  // 216
    "テーマ",  // 217
    "大きなフォルダーでは時間がかかる場合があります。",  // 218
    "このフォルダー: %s",  // 219
    "通常のファイルではありません。",  // 220
    "これはあなたのゴミ箱フォルダーではありません",  // 221
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 222
    "ツールバー",  // 223
    "ツリー",  // 224
    "種類",  // 225
    "入力して検索",  // 226
    "1 つ上の階層へ",  // 227
    "1 つ上の階層へ (Alt+↑)",  // 228
    "ビデオ",  // 229
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 230
    "ズームイン",  // 231
    "「%s」を「%s」にエクスポートできません: %s",  // 232
    "ファイル",  // 233
    "フォルダー",  // 234
    "グループ",  // 235
    "増加",  // 236
    "新規",  // 237
    "新しい",  // 238
    "古い",  // 239
    "秒",  // 240
    "減少",  // 241
    "%s以降",  // 242
    "変化なし",  // 243
    "「%s」をスキャンとして開けません。",  // 244
    "「%s」を削除できませんでした: %s",  // 245
    "「%s」をゴミ箱に移動できませんでした: %s",  // 246
    "「%s」を書き込めませんでした: %s",  // 247
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 248
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 249
    "📦 フォルダーを圧縮 (tar.gz)",  // 250
    "🗑 削除対象に追加",  // 251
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
    "%s (%s 중)",  // 14
    "검사 또는 삭제 중 문제 %s개",  // 15
    "문제 %s개 · 예상된 항목 %s개 건너뜀",  // 16
    "%s 확보 가능",  // 17
    "%s (%s 이후)",  // 18
    "%s 사용 중 · %s 남음 (전체 %s)",  // 19
    "파일(&F)",  // 20
    "도움말(&H)",  // 21
    "도구(&T)",  // 22
    "보기(&V)",  // 23
    "(%s번째 바이트)",  // 24
    "--export에는 파일 이름과 최대 하나의 폴더가 필요합니다.",  // 25
    "사라진 폴더 1개 · %s",  // 26
    "이 항목으로 가는 경로의 폴더가 심볼릭 링크입니다",  // 27
    "단일 항목이 아닌 그룹",  // 28
    "파일의 이름이 비어 있거나 “/”를 포함합니다.",  // 29
    "파일의 숫자가 음수이거나 범위를 벗어났습니다.",  // 30
    "파일의 값이 너무 깁니다.",  // 31
    "%s 정보",  // 32
    "기간",  // 33
    "다른 위치에서 이미 집계됨 – 다시 검사 안 함",  // 34
    "파일의 항목이 내보내기 형식이 요구하는 구조가 아닙니다.",  // 35
    "다른 파일 시스템 – 검사 안 함",  // 36
    "다른 항목이 지금 원래 이름을 쓰고 있습니다",  // 37
    "다른 사용자",  // 38
    "다른 사용자의 홈 폴더",  // 39
    "응용 프로그램",  // 40
    "압축 파일",  // 41
    "오디오",  // 42
    "자동",  // 43
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 44
    "취소",  // 45
    "검사 취소",  // 46
    "검사를 열 수 없음",  // 47
    "검사를 저장할 수 없음",  // 48
    "증감",  // 49
    "선택",  // 50
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 51
    "폴더 선택",  // 52
    "비우기",  // 53
    "닫기",  // 54
    "코드/데이터",  // 55
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 56
    "비교 대상",  // 57
    "“%s” 압축 중…",  // 58
    "복사",  // 59
    "경로 복사",  // 60
    "휴지통 기록을 쓸 수 없습니다",  // 61
    "하드 링크는 한 번만 세기",  // 62
    "만든 날짜",  // 63
    "어둡게",  // 64
    "Del 삭제 대상으로 표시",  // 65
    "Del 삭제 목록에서 제거",  // 66
    "삭제",  // 67
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 68
    "삭제 오류",  // 69
    "삭제 목록",  // 70
    "삭제 목록 – 큰 항목부터",  // 71
    "삭제 목록: %s · %s",  // 72
    "영구 삭제",  // 73
    "삭제됨",  // 74
    "%s을(를) 영구 삭제했습니다 — 공간이 확보되었습니다.",  // 75
    "삭제 실패",  // 76
    "선택 해제",  // 77
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 78
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 79
    "개발",  // 80
    "면책 조항",  // 81
    "알림 닫기",  // 82
    "문서",  // 83
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 84
    "끝내기(&X)",  // 85
    "전체 시스템 (/)",  // 86
    "저장된 검사가 모두 삭제됩니다. 폴더를 두 번 검사하면 다시 증감을 볼 수 있습니다.",  // 87
    "예상됨, 건너뜀",  // 88
    "파일",  // 89
    "파일 수",  // 90
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 91
    "폴더 압축됨",  // 92
    "각 검사의 폴더 크기를 이 컴퓨터에 남겨 증감을 보여 줍니다.",  // 93
    "폴더",  // 94
    "지우기",  // 95
    "검사 기록 지우기",  // 96
    "검사 기록을 지울까요?",  // 97
    "확보되는 공간: %s",  // 98
    "증감",  // 99
    "숨기기",  // 100
    "홈 폴더",  // 101
    "이미지",  // 102
    "파일 관리자에서 보기",  // 103
    "가장 큰 하위 폴더로",  // 104
    "가장 큰 하위 폴더로 (Alt+↓)",  // 105
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 106
    "휴지통 안의 항목은 휴지통으로 옮길 수 없습니다",  // 107
    "검사 기록 보관",  // 108
    "Kelvora",  // 109
    "언어",  // 110
    "범례",  // 111
    "밝게",  // 112
    "로그",  // 113
    "로그 (%s)",  // 114
    "맵",  // 115
    "삭제 대상으로 표시",  // 116
    "표시됨",  // 117
    "표시, 삭제, 압축, 파일 관리자를 사용할 수 없습니다.",  // 118
    "수정한 날짜",  // 119
    "마운트 지점",  // 120
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 121
    "휴지통으로 이동",  // 122
    "%s을(를) 휴지통으로 옮겼습니다.",  // 123
    "이름",  // 124
    "이름이 올바른 UTF-8이 아님",  // 125
    "다음",  // 126
    "접근 권한 없음",  // 127
    "접근 권한 없음 – 크기 알 수 없음",  // 128
    "응답한 파일 관리자가 없고 폴더를 여는 프로그램도 설치되어 있지 않습니다. 파일 관리자를 설치하거나 이 위치를 직접 여세요.",  // 129
    "파일 관리자를 찾을 수 없음",  // 130
    "일치 항목 없음",  // 131
    "처음 %s개 항목에 일치 항목 없음",  // 132
    "문제가 없습니다.",  // 133
    "실제 문제는 없습니다.",  // 134
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 135
    "파일에서 연 검사에서는 사용할 수 없습니다. 해당 파일이 이 컴퓨터에 없을 수 있습니다.",  // 136
    "완전히 제거되지 않음: 안에 다른 파일 시스템이 마운트되어 있어 그대로 두었습니다",  // 137
    "검사 안 함",  // 138
    "없음",  // 139
    "비교할 검사가 없음",  // 140
    "여기에 표시할 항목이 없습니다.",  // 141
    "열기",  // 142
    "FILE에 저장된 검사(비압축, gzip 또는 zstd)를 창에서 엽니다.",  // 143
    "현재 폴더를 파일 관리자에서 열기",  // 144
    "파일 관리자에서 열기",  // 145
    "메뉴 열기",  // 146
    "검사 열기",  // 147
    "“%s”에서 열림",  // 148
    "“%s”에서 열림, 작성: %s",  // 149
    "열린 검사",  // 150
    "“%s” 여는 중 …",  // 151
    "기타",  // 152
    "다른 앱의 개인 데이터",  // 153
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 154
    "압축 실패",  // 155
    "경로",  // 156
    "권한이 거부되었습니다",  // 157
    "보호됨",  // 158
    "보호된 시스템 위치",  // 159
    "빠른 선택",  // 160
    "읽기 오류 (접근 권한 없음)",  // 161
    "읽기 오류 (마운트 건너뜀)",  // 162
    "읽기 전용 위치",  // 163
    "원격 또는 FUSE 마운트 – 검사 안 함",  // 164
    "삭제 목록에서 제거",  // 165
    "마지막으로 검사한 폴더 다시 열기",  // 166
    "다시 검사",  // 167
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 168
    "검사 저장",  // 169
    "검사",  // 170
    "FOLDER(기본값: 현재 폴더)를 검사하여 ncdu와 gdu의 JSON 내보내기 형식으로 FILE에 씁니다(“-”는 표준 출력). 창은 열지 않습니다.",  // 171
    "창에서 FOLDER를 검사합니다.",  // 172
    "검사 완료: 파일 %s개",  // 173
    "검사 기록이 꺼져 있음",  // 174
    "검사 시작됨",  // 175
    "검사 중… CPU 코어 %s/%s개 사용",  // 176
    "검색",  // 177
    "선택",  // 178
    "설정",  // 179
    "비율",  // 180
    "보기",  // 181
    "모두 보기",  // 182
    "로그 보기",  // 183
    "버전을 표시합니다.",  // 184
    "이 도움말을 표시합니다.",  // 185
    "크기",  // 186
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 187
    "작은 파일",  // 188
    "저장된 검사 일부를 삭제하지 못했습니다.",  // 189
    "오름차순 정렬",  // 190
    "내림차순 정렬",  // 191
    "상태 표시줄",  // 192
    "한 파일 시스템 안에서만 검사",  // 193
    "시스템",  // 194
    "시스템 영역 또는 디스크 이미지 – 검사 안 함",  // 195
    "시스템 영역 (root 소유)",  // 196
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 197
    "압축 파일을 만들 수 없습니다.",  // 198
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 199
    "파일의 압축 데이터가 손상되었습니다.",  // 200
    "삭제 목록이 비어 있습니다.",  // 201
    "파일을 읽을 수 없습니다: %s",  // 202
    "파일이 그 안의 검사보다 먼저 끝납니다.",  // 203
    "파일이 비어 있습니다.",  // 204
    "이 파일은 JSON 내보내기 형식의 검사가 아닙니다.",  // 205
    "파일의 형식 버전은 지원되지 않습니다.",  // 206
    "원래 있던 폴더가 더 이상 없습니다",  // 207
    "항목을 옮길 수 없습니다",  // 208
    "항목을 제거할 수 없습니다",  // 209
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 210
    "원래 위치가 다른 파일 시스템에 있습니다",  // 211
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 212
    "검사한 폴더 자체",  // 213
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 214
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 215
    "휴지통에 이 항목이 더 이상 없습니다",  // 216
    "테마",  // 217
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 218
    "이 폴더: %s",  // 219
    "일반 파일이 아닙니다.",  // 220
    "사용자의 휴지통 폴더가 아닙니다",  // 221
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 222
    "도구 모음",  // 223
    "트리",  // 224
    "형식",  // 225
    "입력하여 검색",  // 226
    "한 단계 위로",  // 227
    "한 단계 위로 (Alt+↑)",  // 228
    "비디오",  // 229
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 230
    "확대",  // 231
    "“%s”을(를) “%s”(으)로 내보낼 수 없습니다: %s",  // 232
    "파일",  // 233
    "폴더",  // 234
    "그룹",  // 235
    "증가",  // 236
    "새 폴더",  // 237
    "최근",  // 238
    "오래됨",  // 239
    "초",  // 240
    "감소",  // 241
    "%s 이후",  // 242
    "변화 없음",  // 243
    "“%s”을(를) 검사로 열 수 없습니다.",  // 244
    "“%s”을(를) 삭제하지 못했습니다: %s",  // 245
    "“%s”을(를) 휴지통으로 옮기지 못했습니다: %s",  // 246
    "“%s”을(를) 쓸 수 없습니다: %s",  // 247
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 248
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 249
    "📦 폴더 압축 (tar.gz)",  // 250
    "🗑 삭제 대상으로 표시",  // 251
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
    "%s van %s",  // 14
    "%s probleem/problemen bij het scannen of verwijderen",  // 15
    "%s probleem/problemen · %s verwacht, overgeslagen",  // 16
    "%s vrij te maken",  // 17
    "%s sinds %s",  // 18
    "%s gebruikt · %s vrij van %s",  // 19
    "&Bestand",  // 20
    "&Help",  // 21
    "E&xtra",  // 22
    "Beel&d",  // 23
    "(bij byte %s)",  // 24
    "--export heeft een bestandsnaam en hoogstens één map nodig.",  // 25
    "1 map verdwenen · %s",  // 26
    "Een map op het pad naar dit item is een symbolische koppeling",  // 27
    "Een groep, geen afzonderlijk item",  // 28
    "Een naam in het bestand is leeg of bevat ‘/’.",  // 29
    "Een getal in het bestand is negatief of buiten bereik.",  // 30
    "Een waarde in het bestand is te lang.",  // 31
    "Over %s",  // 32
    "Leeftijd",  // 33
    "Elders al meegeteld – niet opnieuw gescand",  // 34
    "Een item in het bestand is niet opgebouwd zoals de exportindeling vereist.",  // 35
    "Ander bestandssysteem – niet gescand",  // 36
    "Een ander item heeft nu de oorspronkelijke naam",  // 37
    "Andere gebruiker",  // 38
    "Persoonlijke map van een andere gebruiker",  // 39
    "Toepassingen",  // 40
    "Archieven",  // 41
    "Geluid",  // 42
    "Automatisch",  // 43
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 44
    "Annuleren",  // 45
    "Scan annuleren",  // 46
    "Scan kan niet worden geopend",  // 47
    "Scan kan niet worden opgeslagen",  // 48
    "Verschil",  // 49
    "Kiezen",  // 50
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 51
    "Map kiezen",  // 52
    "Wissen",  // 53
    "Sluiten",  // 54
    "Code/gegevens",  // 55
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 56
    "Vergelijken met",  // 57
    "‘%s’ wordt gecomprimeerd …",  // 58
    "Kopiëren",  // 59
    "Pad kopiëren",  // 60
    "Kon de prullenbakgegevens niet schrijven",  // 61
    "Harde koppelingen slechts één keer tellen",  // 62
    "Aangemaakt",  // 63
    "Donker",  // 64
    "Del Markeren voor verwijdering",  // 65
    "Del Van de verwijderlijst halen",  // 66
    "Verwijderen",  // 67
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 68
    "Fout bij verwijderen",  // 69
    "Verwijderlijst",  // 70
    "Verwijderlijst – grootste eerst",  // 71
    "Verwijderlijst: %s · %s",  // 72
    "Definitief verwijderen",  // 73
    "Verwijderd",  // 74
    "%s definitief verwijderd — ruimte vrijgemaakt.",  // 75
    "Verwijderen mislukt",  // 76
    "Deselecteren",  // 77
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 78
    "Overbodige bestanden – meestal veilig te verwijderen",  // 79
    "Ontwikkeld door",  // 80
    "Disclaimer",  // 81
    "Melding sluiten",  // 82
    "Documenten",  // 83
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 84
    "&Afsluiten",  // 85
    "Hele systeem (/)",  // 86
    "Alle opgeslagen scans worden verwijderd. Wat gegroeid is, kan weer worden getoond zodra een map twee keer is gescand.",  // 87
    "Verwacht, overgeslagen",  // 88
    "Bestand",  // 89
    "Bestanden",  // 90
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 91
    "Map gecomprimeerd",  // 92
    "Mapgroottes van elke scan blijven hier bewaard om te tonen wat er groeide.",  // 93
    "Mappen",  // 94
    "Vergeten",  // 95
    "Scangeschiedenis vergeten",  // 96
    "Scangeschiedenis vergeten?",  // 97
    "Maakt vrij: %s",  // 98
    "Groei",  // 99
    "Verbergen",  // 100
    "Persoonlijke map",  // 101
    "Afbeeldingen",  // 102
    "Tonen in map",  // 103
    "Naar de grootste submap",  // 104
    "Naar de grootste submap (Alt+↓)",  // 105
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 106
    "Items in een prullenbak kunnen niet naar een prullenbak worden verplaatst",  // 107
    "Scangeschiedenis bewaren",  // 108
    "Kelvora",  // 109
    "Taal",  // 110
    "Legenda",  // 111
    "Licht",  // 112
    "Logboek",  // 113
    "Logboek (%s)",  // 114
    "Kaart",  // 115
    "Markeren voor verwijdering",  // 116
    "Gemarkeerd",  // 117
    "Markeren, verwijderen, comprimeren en de bestandsbeheerder staan uit.",  // 118
    "Gewijzigd",  // 119
    "Koppelpunten",  // 120
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 121
    "Naar prullenbak verplaatsen",  // 122
    "%s naar de prullenbak verplaatst.",  // 123
    "Naam",  // 124
    "Naam is geen geldige UTF-8",  // 125
    "Volgende",  // 126
    "Geen toegang",  // 127
    "Geen toegang – grootte onbekend",  // 128
    "Geen bestandsbeheerder reageerde en er is geen programma geïnstalleerd om mappen te openen. Installeer een bestandsbeheerder of open deze locatie zelf.",  // 129
    "Geen bestandsbeheerder gevonden",  // 130
    "Geen resultaten",  // 131
    "Geen resultaten in de eerste %s items",  // 132
    "Geen problemen.",  // 133
    "Geen echte problemen.",  // 134
    "Voor deze locatie is geen prullenbak beschikbaar",  // 135
    "Niet beschikbaar voor een scan die uit een bestand is geopend: de bestanden staan misschien niet op deze computer.",  // 136
    "Niet volledig verwijderd: er is binnenin een ander bestandssysteem aangekoppeld, dat ongemoeid is gelaten",  // 137
    "Niet gescand",  // 138
    "Niets",  // 139
    "Niets om mee te vergelijken",  // 140
    "Hier is niets te tonen.",  // 141
    "Openen",  // 142
    "Opent een in FILE opgeslagen scan (ongecomprimeerd, gzip of zstd) in het venster.",  // 143
    "Huidige map openen in bestandsbeheerder",  // 144
    "Openen in bestandsbeheerder",  // 145
    "Menu openen",  // 146
    "Scan openen",  // 147
    "Geopend uit ‘%s’",  // 148
    "Geopend uit ‘%s’, geschreven door %s",  // 149
    "Geopende scan",  // 150
    "‘%s’ wordt geopend …",  // 151
    "Overig",  // 152
    "Privégegevens van andere apps",  // 153
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 154
    "Comprimeren mislukt",  // 155
    "Pad",  // 156
    "Toegang geweigerd",  // 157
    "Beschermd",  // 158
    "Beschermde systeemlocatie",  // 159
    "Snelkeuze",  // 160
    "Leesfout (geen toegang)",  // 161
    "Leesfout (koppeling overgeslagen)",  // 162
    "Alleen-lezenlocatie",  // 163
    "Externe of FUSE-koppeling – niet gescand",  // 164
    "Van de verwijderlijst halen",  // 165
    "De laatst gescande map opnieuw openen",  // 166
    "Opnieuw scannen",  // 167
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 168
    "Scan opslaan",  // 169
    "Scannen",  // 170
    "Scant FOLDER (standaard: de huidige map) en schrijft die naar FILE in de JSON-exportindeling van ncdu en gdu (‘-’ voor standaarduitvoer), zonder venster.",  // 171
    "Scant FOLDER in het venster.",  // 172
    "Scan voltooid: %s bestand|Scan voltooid: %s bestanden",  // 173
    "Scangeschiedenis staat uit",  // 174
    "Scan gestart",  // 175
    "Bezig met scannen … op %s van %s CPU-kern|Bezig met scannen … op %s van %s CPU-kernen",  // 176
    "Zoeken",  // 177
    "Selecteren",  // 178
    "Instellingen",  // 179
    "Aandeel",  // 180
    "Tonen",  // 181
    "Alles tonen",  // 182
    "Logboek tonen",  // 183
    "Toont de versie.",  // 184
    "Toont deze hulp.",  // 185
    "Grootte",  // 186
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 187
    "Kleine bestanden",  // 188
    "Sommige opgeslagen scans konden niet worden verwijderd.",  // 189
    "Oplopend gesorteerd",  // 190
    "Aflopend gesorteerd",  // 191
    "Statusbalk",  // 192
    "Op één bestandssysteem blijven",  // 193
    "Systeem",  // 194
    "Systeemgebied of schijfkopie – niet gescand",  // 195
    "Systeemgebieden (eigendom van root)",  // 196
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 197
    "Het archief kon niet worden aangemaakt.",  // 198
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 199
    "De gecomprimeerde gegevens in het bestand zijn beschadigd.",  // 200
    "De verwijderlijst is leeg.",  // 201
    "Het bestand kon niet worden gelezen: %s",  // 202
    "Het bestand houdt op voordat de scan erin klaar is.",  // 203
    "Het bestand is leeg.",  // 204
    "Het bestand is geen scan in de JSON-exportindeling.",  // 205
    "De indelingsversie van het bestand wordt niet ondersteund.",  // 206
    "De map waar het vandaan kwam bestaat niet meer",  // 207
    "Het item kon niet worden verplaatst",  // 208
    "Het item kon niet worden verwijderd",  // 209
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 210
    "De oorspronkelijke locatie staat op een ander bestandssysteem",  // 211
    "De scan weet nog niets van het nieuwe archief",  // 212
    "De gescande map zelf",  // 213
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 214
    "De prullenbak bevat al te veel bestanden met die naam",  // 215
    "De prullenbak bevat dit item niet meer",  // 216
    "Thema",  // 217
    "Bij grote mappen kan dit even duren.",  // 218
    "Deze map: %s",  // 219
    "Dit is geen gewoon bestand.",  // 220
    "Dit is geen prullenbakmap van u",  // 221
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 222
    "Werkbalk",  // 223
    "Boom",  // 224
    "Soort",  // 225
    "Typ om te zoeken",  // 226
    "Eén niveau omhoog",  // 227
    "Eén niveau omhoog (Alt+↑)",  // 228
    "Video",  // 229
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 230
    "Inzoomen",  // 231
    "kan ‘%s’ niet exporteren naar ‘%s’: %s",  // 232
    "bestand",  // 233
    "map",  // 234
    "groep",  // 235
    "gegroeid",  // 236
    "nieuw",  // 237
    "nieuwer",  // 238
    "ouder",  // 239
    "s",  // 240
    "gekrompen",  // 241
    "sinds %s",  // 242
    "ongewijzigd",  // 243
    "‘%s’ kan niet als scan worden geopend.",  // 244
    "‘%s’ kon niet worden verwijderd: %s",  // 245
    "‘%s’ kon niet naar de prullenbak worden verplaatst: %s",  // 246
    "‘%s’ kon niet worden geschreven: %s",  // 247
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 248
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 249
    "📦 Map comprimeren (tar.gz)",  // 250
    "🗑 Markeren voor verwijdering",  // 251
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
    "%s z %s",  // 14
    "Problemy podczas skanowania lub usuwania: %s",  // 15
    "Problemy: %s · oczekiwane, pominięte: %s",  // 16
    "Do odzyskania: %s",  // 17
    "%s od %s",  // 18
    "Zajęte: %s · wolne: %s z %s",  // 19
    "&Plik",  // 20
    "Pomo&c",  // 21
    "&Narzędzia",  // 22
    "&Widok",  // 23
    "(bajt %s)",  // 24
    "--export wymaga nazwy pliku i co najwyżej jednego katalogu.",  // 25
    "1 katalog zniknął · %s",  // 26
    "Jeden z katalogów na ścieżce do tego elementu jest dowiązaniem symbolicznym",  // 27
    "Grupa, nie pojedynczy element",  // 28
    "Nazwa w pliku jest pusta lub zawiera „/”.",  // 29
    "Liczba w pliku jest ujemna lub poza zakresem.",  // 30
    "Wartość w pliku jest za długa.",  // 31
    "O programie %s",  // 32
    "Wiek",  // 33
    "Policzono już gdzie indziej – nie skanowano ponownie",  // 34
    "Wpis w pliku nie ma układu wymaganego przez format eksportu.",  // 35
    "Inny system plików – nie skanowano",  // 36
    "Inny element nosi teraz jego pierwotną nazwę",  // 37
    "Inny użytkownik",  // 38
    "Katalog domowy innego użytkownika",  // 39
    "Programy",  // 40
    "Archiwa",  // 41
    "Dźwięk",  // 42
    "Automatycznie",  // 43
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 44
    "Anuluj",  // 45
    "Anuluj skanowanie",  // 46
    "Nie można otworzyć skanowania",  // 47
    "Nie można zapisać skanowania",  // 48
    "Zmiana",  // 49
    "Wybierz",  // 50
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 51
    "Wybierz katalog",  // 52
    "Wyczyść",  // 53
    "Zamknij",  // 54
    "Kod/dane",  // 55
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 56
    "Porównaj z",  // 57
    "Kompresowanie „%s”…",  // 58
    "Kopiuj",  // 59
    "Kopiuj ścieżkę",  // 60
    "Nie udało się zapisać informacji kosza",  // 61
    "Licz dowiązania twarde tylko raz",  // 62
    "Utworzono",  // 63
    "Ciemny",  // 64
    "Del Oznacz do usunięcia",  // 65
    "Del Usuń z listy do usunięcia",  // 66
    "Usuń",  // 67
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 68
    "Błąd usuwania",  // 69
    "Lista do usunięcia",  // 70
    "Lista do usunięcia – od największych",  // 71
    "Lista do usunięcia: %s · %s",  // 72
    "Usuń trwale",  // 73
    "Usunięto",  // 74
    "Trwale usunięto %s — zwolniono miejsce.",  // 75
    "Usuwanie się nie powiodło",  // 76
    "Odznacz",  // 77
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 78
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 79
    "Opracowane przez",  // 80
    "Zastrzeżenie",  // 81
    "Odrzuć powiadomienie",  // 82
    "Dokumenty",  // 83
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 84
    "&Zakończ",  // 85
    "Cały system (/)",  // 86
    "Wszystkie zapisane skanowania zostaną usunięte. Przyrost będzie można znów pokazać, gdy katalog zostanie przeskanowany dwukrotnie.",  // 87
    "Oczekiwane, pominięte",  // 88
    "Plik",  // 89
    "Pliki",  // 90
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 91
    "Skompresowano katalog",  // 92
    "Rozmiary katalogów z każdego skanowania zostają tutaj, by pokazać przyrost.",  // 93
    "Katalogi",  // 94
    "Zapomnij",  // 95
    "Zapomnij historię skanowania",  // 96
    "Zapomnieć historię skanowania?",  // 97
    "Zwolni: %s",  // 98
    "Przyrost",  // 99
    "Ukryj",  // 100
    "Katalog domowy",  // 101
    "Obrazy",  // 102
    "Pokaż w katalogu",  // 103
    "Do największego podkatalogu",  // 104
    "Do największego podkatalogu (Alt+↓)",  // 105
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 106
    "Elementów znajdujących się w koszu nie można przenieść do kosza",  // 107
    "Przechowuj historię skanowania",  // 108
    "Kelvora",  // 109
    "Język",  // 110
    "Legenda",  // 111
    "Jasny",  // 112
    "Dziennik",  // 113
    "Dziennik (%s)",  // 114
    "Mapa",  // 115
    "Oznacz do usunięcia",  // 116
    "Oznaczone",  // 117
    "Zaznaczanie, usuwanie, kompresja i menedżer plików są wyłączone.",  // 118
    "Zmieniono",  // 119
    "Punkty montowania",  // 120
    "Przenieść do kosza elementy: %s · %s?",  // 121
    "Przenieś do kosza",  // 122
    "Przeniesiono do kosza %s.",  // 123
    "Nazwa",  // 124
    "Nazwa nie jest poprawnym UTF-8",  // 125
    "Następny",  // 126
    "Brak dostępu",  // 127
    "Brak dostępu – rozmiar nieznany",  // 128
    "Żaden menedżer plików nie odpowiedział i nie zainstalowano programu do otwierania katalogów. Zainstaluj menedżer plików lub otwórz tę lokalizację samodzielnie.",  // 129
    "Nie znaleziono menedżera plików",  // 130
    "Brak wyników",  // 131
    "Brak wyników wśród pierwszych %s elementów",  // 132
    "Brak problemów.",  // 133
    "Brak rzeczywistych problemów.",  // 134
    "Dla tego położenia nie jest dostępny żaden kosz",  // 135
    "Niedostępne dla skanowania otwartego z pliku: jego pliki mogą nie znajdować się na tym komputerze.",  // 136
    "Nie usunięto całkowicie: wewnątrz zamontowano inny system plików, który pozostawiono bez zmian",  // 137
    "Nie skanowano",  // 138
    "Nic",  // 139
    "Brak danych do porównania",  // 140
    "Nic tu nie ma do wyświetlenia.",  // 141
    "Otwórz",  // 142
    "Otwiera w oknie skanowanie zapisane w FILE (zwykłe, gzip lub zstd).",  // 143
    "Otwórz bieżący katalog w menedżerze plików",  // 144
    "Otwórz w menedżerze plików",  // 145
    "Otwórz menu",  // 146
    "Otwórz skanowanie",  // 147
    "Otwarto z „%s”",  // 148
    "Otwarto z „%s”, zapisane przez %s",  // 149
    "Otwarte skanowanie",  // 150
    "Otwieranie „%s” …",  // 151
    "Inne",  // 152
    "Prywatne dane innych programów",  // 153
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 154
    "Kompresowanie się nie powiodło",  // 155
    "Ścieżka",  // 156
    "Odmowa dostępu",  // 157
    "Chronione",  // 158
    "Chronione położenie systemowe",  // 159
    "Szybki wybór",  // 160
    "Błąd odczytu (brak dostępu)",  // 161
    "Błąd odczytu (pominięte montowanie)",  // 162
    "Położenie tylko do odczytu",  // 163
    "Montowanie zdalne lub FUSE – nie skanowano",  // 164
    "Usuń z listy do usunięcia",  // 165
    "Otwórz ponownie ostatnio skanowany katalog",  // 166
    "Skanuj ponownie",  // 167
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 168
    "Zapisz skanowanie",  // 169
    "Skanowanie",  // 170
    "Skanuje FOLDER (domyślnie: bieżący katalog) i zapisuje go do FILE w formacie eksportu JSON programów ncdu i gdu („-” dla standardowego wyjścia), bez okna.",  // 171
    "Skanuje FOLDER w oknie.",  // 172
    "Ukończono skanowanie: %s plik|Ukończono skanowanie: %s pliki|Ukończono skanowanie: %s plików",  // 173
    "Historia skanowania jest wyłączona",  // 174
    "Rozpoczęto skanowanie",  // 175
    "Skanowanie… na %s z %s rdzenia procesora|Skanowanie… na %s z %s rdzeni procesora|Skanowanie… na %s z %s rdzeni procesora",  // 176
    "Wyszukiwanie",  // 177
    "Zaznacz",  // 178
    "Ustawienia",  // 179
    "Udział",  // 180
    "Pokaż",  // 181
    "Pokaż wszystko",  // 182
    "Pokaż dziennik",  // 183
    "Wyświetla wersję.",  // 184
    "Wyświetla tę pomoc.",  // 185
    "Rozmiar",  // 186
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 187
    "Małe pliki",  // 188
    "Nie udało się usunąć niektórych zapisanych skanowań.",  // 189
    "Sortowanie rosnąco",  // 190
    "Sortowanie malejąco",  // 191
    "Pasek stanu",  // 192
    "Pozostań w jednym systemie plików",  // 193
    "System",  // 194
    "Obszar systemowy lub obraz dysku – nie skanowano",  // 195
    "Obszary systemowe (należące do roota)",  // 196
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 197
    "Nie udało się utworzyć archiwum.",  // 198
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 199
    "Skompresowane dane w pliku są uszkodzone.",  // 200
    "Lista do usunięcia jest pusta.",  // 201
    "Nie można odczytać pliku: %s",  // 202
    "Plik kończy się przed końcem zawartego w nim skanowania.",  // 203
    "Plik jest pusty.",  // 204
    "Plik nie jest skanowaniem w formacie eksportu JSON.",  // 205
    "Wersja formatu pliku nie jest obsługiwana.",  // 206
    "Katalog, z którego pochodzi, już nie istnieje",  // 207
    "Nie udało się przenieść elementu",  // 208
    "Nie udało się usunąć elementu",  // 209
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 210
    "Pierwotne miejsce znajduje się w innym systemie plików",  // 211
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 212
    "Sam skanowany katalog",  // 213
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 214
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 215
    "Kosz nie zawiera już tego elementu",  // 216
    "Motyw",  // 217
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 218
    "Ten katalog: %s",  // 219
    "To nie jest zwykły plik.",  // 220
    "To nie jest Twój katalog kosza",  // 221
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 222
    "Pasek narzędzi",  // 223
    "Drzewo",  // 224
    "Typ",  // 225
    "Wpisz, aby wyszukać",  // 226
    "W górę o poziom",  // 227
    "W górę o poziom (Alt+↑)",  // 228
    "Wideo",  // 229
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 230
    "Powiększ",  // 231
    "nie można wyeksportować „%s” do „%s”: %s",  // 232
    "plik",  // 233
    "katalog",  // 234
    "grupa",  // 235
    "urosło",  // 236
    "nowy",  // 237
    "nowsze",  // 238
    "starsze",  // 239
    "s",  // 240
    "zmalało",  // 241
    "od %s",  // 242
    "bez zmian",  // 243
    "„%s” nie daje się otworzyć jako skanowanie.",  // 244
    "Nie udało się usunąć „%s”: %s",  // 245
    "Nie udało się przenieść „%s” do kosza: %s",  // 246
    "Nie można zapisać „%s”: %s",  // 247
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 248
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 249
    "📦 Kompresuj katalog (tar.gz)",  // 250
    "🗑 Oznacz do usunięcia",  // 251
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
    "%s de %s",  // 14
    "%s problema(s) ao analisar ou eliminar",  // 15
    "%s problema(s) · %s esperados, ignorados",  // 16
    "%s recuperáveis",  // 17
    "%s desde %s",  // 18
    "%s usados · %s livres de %s",  // 19
    "&Ficheiro",  // 20
    "A&juda",  // 21
    "F&erramentas",  // 22
    "&Ver",  // 23
    "(no byte %s)",  // 24
    "--export precisa de um nome de ficheiro e no máximo uma pasta.",  // 25
    "1 pasta desaparecida · %s",  // 26
    "Uma pasta no caminho deste item é uma ligação simbólica",  // 27
    "Um grupo, não um único item",  // 28
    "Um nome do ficheiro está vazio ou contém «/».",  // 29
    "Um número do ficheiro é negativo ou está fora do intervalo.",  // 30
    "Um valor do ficheiro é demasiado longo.",  // 31
    "Acerca do %s",  // 32
    "Idade",  // 33
    "Já contada noutro local – não analisada de novo",  // 34
    "Uma entrada do ficheiro não tem a estrutura que o formato de exportação exige.",  // 35
    "Outro sistema de ficheiros – não analisado",  // 36
    "Outro item tem agora o seu nome original",  // 37
    "Outro utilizador",  // 38
    "Pasta pessoal de outro utilizador",  // 39
    "Aplicações",  // 40
    "Arquivos",  // 41
    "Áudio",  // 42
    "Automático",  // 43
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 44
    "Cancelar",  // 45
    "Cancelar análise",  // 46
    "Não é possível abrir a análise",  // 47
    "Não é possível guardar a análise",  // 48
    "Variação",  // 49
    "Escolher",  // 50
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 51
    "Escolher pasta",  // 52
    "Limpar",  // 53
    "Fechar",  // 54
    "Código/Dados",  // 55
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 56
    "Comparar com",  // 57
    "A comprimir «%s»…",  // 58
    "Copiar",  // 59
    "Copiar caminho",  // 60
    "Não foi possível escrever o registo do lixo",  // 61
    "Contar ligações físicas só uma vez",  // 62
    "Criado",  // 63
    "Escuro",  // 64
    "Del Marcar para eliminar",  // 65
    "Del Remover da lista de eliminação",  // 66
    "Eliminar",  // 67
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 68
    "Erro ao eliminar",  // 69
    "Lista de eliminação",  // 70
    "Lista de eliminação – maiores primeiro",  // 71
    "Lista de eliminação: %s · %s",  // 72
    "Eliminar permanentemente",  // 73
    "Eliminado",  // 74
    "%s eliminados permanentemente — espaço libertado.",  // 75
    "Falha ao eliminar",  // 76
    "Desmarcar seleção",  // 77
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 78
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 79
    "Desenvolvido por",  // 80
    "Aviso legal",  // 81
    "Dispensar aviso",  // 82
    "Documentos",  // 83
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 84
    "&Sair",  // 85
    "Sistema inteiro (/)",  // 86
    "Todas as análises guardadas são eliminadas. O que cresceu poderá voltar a ser mostrado quando uma pasta tiver sido analisada duas vezes.",  // 87
    "Esperados, ignorados",  // 88
    "Ficheiro",  // 89
    "Ficheiros",  // 90
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 91
    "Pasta comprimida",  // 92
    "Os tamanhos das pastas de cada análise ficam aqui para mostrar o que cresceu.",  // 93
    "Pastas",  // 94
    "Esquecer",  // 95
    "Esquecer o histórico de análises",  // 96
    "Esquecer o histórico de análises?",  // 97
    "Liberta: %s",  // 98
    "Crescimento",  // 99
    "Ocultar",  // 100
    "Pasta pessoal",  // 101
    "Imagens",  // 102
    "Mostrar na pasta",  // 103
    "Para a maior subpasta",  // 104
    "Para a maior subpasta (Alt+↓)",  // 105
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 106
    "Os itens que estão num lixo não podem ser movidos para o lixo",  // 107
    "Guardar o histórico de análises",  // 108
    "Kelvora",  // 109
    "Idioma",  // 110
    "Legenda",  // 111
    "Claro",  // 112
    "Registo",  // 113
    "Registo (%s)",  // 114
    "Mapa",  // 115
    "Marcar para eliminar",  // 116
    "Marcado",  // 117
    "Marcar, eliminar, comprimir e o gestor de ficheiros estão desativados.",  // 118
    "Modificado",  // 119
    "Pontos de montagem",  // 120
    "Mover %s item(ns) · %s para o lixo?",  // 121
    "Mover para o lixo",  // 122
    "%s movidos para o lixo.",  // 123
    "Nome",  // 124
    "O nome não é UTF-8 válido",  // 125
    "Seguinte",  // 126
    "Sem acesso",  // 127
    "Sem acesso – tamanho desconhecido",  // 128
    "Nenhum gestor de ficheiros respondeu e não está instalado nenhum programa para abrir pastas. Instale um gestor de ficheiros ou abra esta localização manualmente.",  // 129
    "Nenhum gestor de ficheiros encontrado",  // 130
    "Sem correspondências",  // 131
    "Sem resultados nos primeiros %s itens",  // 132
    "Sem problemas.",  // 133
    "Sem problemas reais.",  // 134
    "Não há nenhum lixo disponível para esta localização",  // 135
    "Indisponível para uma análise aberta a partir de um ficheiro: os seus ficheiros podem não estar neste computador.",  // 136
    "Não foi removido por completo: está montado lá dentro outro sistema de ficheiros, que ficou como estava",  // 137
    "Não analisado",  // 138
    "Nada",  // 139
    "Nada com que comparar",  // 140
    "Nada para mostrar aqui.",  // 141
    "Abrir",  // 142
    "Abre na janela uma análise guardada em FILE (simples, gzip ou zstd).",  // 143
    "Abrir a pasta atual no gestor de ficheiros",  // 144
    "Abrir no gestor de ficheiros",  // 145
    "Abrir menu",  // 146
    "Abrir análise",  // 147
    "Aberto a partir de «%s»",  // 148
    "Aberto a partir de «%s», escrito por %s",  // 149
    "Análise aberta",  // 150
    "A abrir «%s» …",  // 151
    "Outros",  // 152
    "Dados privados de outras aplicações",  // 153
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 154
    "Falha ao comprimir",  // 155
    "Caminho",  // 156
    "Permissão negada",  // 157
    "Protegido",  // 158
    "Localização protegida do sistema",  // 159
    "Escolha rápida",  // 160
    "Erro de leitura (sem acesso)",  // 161
    "Erro de leitura (montagem ignorada)",  // 162
    "Localização só de leitura",  // 163
    "Montagem remota ou FUSE – não analisada",  // 164
    "Remover da lista de eliminação",  // 165
    "Reabrir a última pasta analisada",  // 166
    "Voltar a analisar",  // 167
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 168
    "Guardar análise",  // 169
    "Análise",  // 170
    "Analisa FOLDER (predefinição: a pasta atual) e escreve-a em FILE no formato de exportação JSON do ncdu e do gdu («-» para a saída padrão), sem janela.",  // 171
    "Analisa FOLDER na janela.",  // 172
    "Análise concluída: %s ficheiro|Análise concluída: %s de ficheiros|Análise concluída: %s ficheiros",  // 173
    "O histórico de análises está desativado",  // 174
    "Análise iniciada",  // 175
    "A analisar… em %s de %s núcleo de CPU|A analisar… em %s de %s de núcleos de CPU|A analisar… em %s de %s núcleos de CPU",  // 176
    "Procurar",  // 177
    "Selecionar",  // 178
    "Definições",  // 179
    "Quota",  // 180
    "Mostrar",  // 181
    "Mostrar tudo",  // 182
    "Mostrar registo",  // 183
    "Mostra a versão.",  // 184
    "Mostra esta ajuda.",  // 185
    "Tamanho",  // 186
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 187
    "Ficheiros pequenos",  // 188
    "Não foi possível eliminar algumas análises guardadas.",  // 189
    "Ordem crescente",  // 190
    "Ordem decrescente",  // 191
    "Barra de estado",  // 192
    "Ficar num só sistema de ficheiros",  // 193
    "Sistema",  // 194
    "Área do sistema ou imagem de disco – não analisada",  // 195
    "Áreas do sistema (pertencentes a root)",  // 196
    "As pastas do sistema não são visíveis nesta sandbox.",  // 197
    "Não foi possível criar o arquivo.",  // 198
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 199
    "Os dados comprimidos do ficheiro estão danificados.",  // 200
    "A lista de eliminação está vazia.",  // 201
    "Não foi possível ler o ficheiro: %s",  // 202
    "O ficheiro termina antes da análise que contém.",  // 203
    "O ficheiro está vazio.",  // 204
    "O ficheiro não é uma análise no formato de exportação JSON.",  // 205
    "A versão do formato do ficheiro não é suportada.",  // 206
    "A pasta de onde veio já não existe",  // 207
    "Não foi possível mover o item",  // 208
    "Não foi possível remover o item",  // 209
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 210
    "O local original está noutro sistema de ficheiros",  // 211
    "A análise ainda não conhece o novo arquivo",  // 212
    "A própria pasta analisada",  // 213
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 214
    "O lixo já contém demasiados ficheiros com esse nome",  // 215
    "O lixo já não contém este item",  // 216
    "Tema",  // 217
    "Isto pode demorar algum tempo em pastas grandes.",  // 218
    "Esta pasta: %s",  // 219
    "Não é um ficheiro normal.",  // 220
    "Esta não é uma pasta de lixo sua",  // 221
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 222
    "Barra de ferramentas",  // 223
    "Árvore",  // 224
    "Tipo",  // 225
    "Escreva para procurar",  // 226
    "Subir um nível",  // 227
    "Subir um nível (Alt+↑)",  // 228
    "Vídeo",  // 229
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 230
    "Ampliar",  // 231
    "não é possível exportar «%s» para «%s»: %s",  // 232
    "ficheiro",  // 233
    "pasta",  // 234
    "grupo",  // 235
    "aumentou",  // 236
    "nova",  // 237
    "mais recente",  // 238
    "mais antigo",  // 239
    "s",  // 240
    "diminuiu",  // 241
    "desde %s",  // 242
    "inalterada",  // 243
    "«%s» não pode ser aberto como análise.",  // 244
    "Não foi possível eliminar «%s»: %s",  // 245
    "Não foi possível mover «%s» para o lixo: %s",  // 246
    "Não foi possível escrever «%s»: %s",  // 247
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 248
    "«%s» está protegido e não pode ser movido para o lixo.",  // 249
    "📦 Comprimir pasta (tar.gz)",  // 250
    "🗑 Marcar para eliminar",  // 251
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
    "%s din %s",  // 14
    "%s problemă(e) la scanare sau ștergere",  // 15
    "%s problemă(e) · %s așteptate, omise",  // 16
    "%s recuperabili",  // 17
    "%s de la %s",  // 18
    "%s folosiți · %s liberi din %s",  // 19
    "&Fișier",  // 20
    "A&jutor",  // 21
    "&Unelte",  // 22
    "&Vizualizare",  // 23
    "(la octetul %s)",  // 24
    "--export necesită un nume de fișier și cel mult un dosar.",  // 25
    "1 dosar dispărut · %s",  // 26
    "Un dosar de pe calea spre acest element este o legătură simbolică",  // 27
    "Un grup, nu un singur element",  // 28
    "Un nume din fișier este gol sau conține „/”.",  // 29
    "Un număr din fișier este negativ sau în afara intervalului.",  // 30
    "O valoare din fișier este prea lungă.",  // 31
    "Despre %s",  // 32
    "Vechime",  // 33
    "Numărat deja în altă parte – nescanat din nou",  // 34
    "O intrare din fișier nu este structurată cum cere formatul de export.",  // 35
    "Alt sistem de fișiere – nescanat",  // 36
    "Alt element are acum numele său original",  // 37
    "Alt utilizator",  // 38
    "Dosarul personal al altui utilizator",  // 39
    "Aplicații",  // 40
    "Arhive",  // 41
    "Sunet",  // 42
    "Automat",  // 43
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 44
    "Anulează",  // 45
    "Anulează scanarea",  // 46
    "Scanarea nu poate fi deschisă",  // 47
    "Scanarea nu poate fi salvată",  // 48
    "Diferență",  // 49
    "Alege",  // 50
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 51
    "Alege dosarul",  // 52
    "Golește",  // 53
    "Închide",  // 54
    "Cod/date",  // 55
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 56
    "Compară cu",  // 57
    "Se comprimă „%s”…",  // 58
    "Copiază",  // 59
    "Copiază calea",  // 60
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 61
    "Numără legăturile fizice o singură dată",  // 62
    "Creat",  // 63
    "Întunecată",  // 64
    "Del Marchează pentru ștergere",  // 65
    "Del Elimină din lista de ștergere",  // 66
    "Șterge",  // 67
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 68
    "Eroare la ștergere",  // 69
    "Lista de ștergere",  // 70
    "Lista de ștergere – cele mai mari întâi",  // 71
    "Lista de ștergere: %s · %s",  // 72
    "Șterge definitiv",  // 73
    "Șters",  // 74
    "%s șterși definitiv — spațiu eliberat.",  // 75
    "Ștergerea a eșuat",  // 76
    "Deselectează",  // 77
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 78
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 79
    "Dezvoltat de",  // 80
    "Declinarea răspunderii",  // 81
    "Închide notificarea",  // 82
    "Documente",  // 83
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 84
    "&Ieșire",  // 85
    "Întregul sistem (/)",  // 86
    "Toate scanările salvate sunt șterse. Ce a crescut poate fi arătat din nou după ce un dosar a fost scanat de două ori.",  // 87
    "Așteptate, omise",  // 88
    "Fișier",  // 89
    "Fișiere",  // 90
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 91
    "Dosar comprimat",  // 92
    "Dimensiunile dosarelor din fiecare scanare rămân aici, pentru a arăta ce a crescut.",  // 93
    "Dosare",  // 94
    "Uită",  // 95
    "Uită istoricul scanărilor",  // 96
    "Uitați istoricul scanărilor?",  // 97
    "Eliberează: %s",  // 98
    "Creștere",  // 99
    "Ascunde",  // 100
    "Dosar personal",  // 101
    "Imagini",  // 102
    "Arată în dosar",  // 103
    "În cel mai mare subdosar",  // 104
    "În cel mai mare subdosar (Alt+↓)",  // 105
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 106
    "Elementele dintr-un coș de gunoi nu pot fi mutate într-un coș de gunoi",  // 107
    "Păstrează istoricul scanărilor",  // 108
    "Kelvora",  // 109
    "Limbă",  // 110
    "Legendă",  // 111
    "Luminoasă",  // 112
    "Jurnal",  // 113
    "Jurnal (%s)",  // 114
    "Hartă",  // 115
    "Marchează pentru ștergere",  // 116
    "Marcat",  // 117
    "Marcarea, ștergerea, comprimarea și managerul de fișiere sunt oprite.",  // 118
    "Modificat",  // 119
    "Puncte de montare",  // 120
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 121
    "Mută la coșul de gunoi",  // 122
    "%s mutați la coșul de gunoi.",  // 123
    "Nume",  // 124
    "Numele nu este UTF-8 valid",  // 125
    "Următorul",  // 126
    "Fără acces",  // 127
    "Fără acces – dimensiune necunoscută",  // 128
    "Niciun manager de fișiere nu a răspuns și nu este instalat niciun program pentru deschiderea dosarelor. Instalați un manager de fișiere sau deschideți singur această locație.",  // 129
    "Nu s-a găsit niciun manager de fișiere",  // 130
    "Nicio potrivire",  // 131
    "Nicio potrivire în primele %s elemente",  // 132
    "Nicio problemă.",  // 133
    "Nicio problemă reală.",  // 134
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 135
    "Indisponibil pentru o scanare deschisă dintr-un fișier: fișierele ei s-ar putea să nu fie pe acest calculator.",  // 136
    "Nu a fost eliminat complet: înăuntru este montat alt sistem de fișiere, care a fost lăsat neschimbat",  // 137
    "Nescanat",  // 138
    "Nimic",  // 139
    "Nimic de comparat",  // 140
    "Nimic de afișat aici.",  // 141
    "Deschide",  // 142
    "Deschide în fereastră o scanare salvată în FILE (simplă, gzip sau zstd).",  // 143
    "Deschide dosarul curent în managerul de fișiere",  // 144
    "Deschide în managerul de fișiere",  // 145
    "Deschide meniul",  // 146
    "Deschide scanare",  // 147
    "Deschis din „%s”",  // 148
    "Deschis din „%s”, scris de %s",  // 149
    "Scanare deschisă",  // 150
    "Se deschide „%s” …",  // 151
    "Altele",  // 152
    "Date private ale altor aplicații",  // 153
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 154
    "Comprimarea a eșuat",  // 155
    "Cale",  // 156
    "Permisiune refuzată",  // 157
    "Protejat",  // 158
    "Locație de sistem protejată",  // 159
    "Alegere rapidă",  // 160
    "Eroare de citire (fără acces)",  // 161
    "Eroare de citire (montare omisă)",  // 162
    "Locație doar în citire",  // 163
    "Montare la distanță sau FUSE – nescanată",  // 164
    "Elimină din lista de ștergere",  // 165
    "Redeschide ultimul dosar scanat",  // 166
    "Rescanează",  // 167
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 168
    "Salvează scanarea",  // 169
    "Scanare",  // 170
    "Scanează FOLDER (implicit: dosarul curent) și îl scrie în FILE în formatul de export JSON al ncdu și gdu („-” pentru ieșirea standard), fără fereastră.",  // 171
    "Scanează FOLDER în fereastră.",  // 172
    "Scanare finalizată: %s fișier|Scanare finalizată: %s fișiere|Scanare finalizată: %s de fișiere",  // 173
    "Istoricul scanărilor este dezactivat",  // 174
    "Scanare pornită",  // 175
    "Se scanează… pe %s din %s nucleu de procesor|Se scanează… pe %s din %s nuclee de procesor|Se scanează… pe %s din %s de nuclee de procesor",  // 176
    "Caută",  // 177
    "Selectează",  // 178
    "Configurări",  // 179
    "Pondere",  // 180
    "Arată",  // 181
    "Arată tot",  // 182
    "Arată jurnalul",  // 183
    "Afișează versiunea.",  // 184
    "Afișează acest ajutor.",  // 185
    "Dimensiune",  // 186
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 187
    "Fișiere mici",  // 188
    "Unele scanări salvate nu au putut fi șterse.",  // 189
    "Sortare crescătoare",  // 190
    "Sortare descrescătoare",  // 191
    "Bară de stare",  // 192
    "Rămâi pe un singur sistem de fișiere",  // 193
    "Sistem",  // 194
    "Zonă de sistem sau imagine de disc – nescanată",  // 195
    "Zone de sistem (deținute de root)",  // 196
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 197
    "Arhiva nu a putut fi creată.",  // 198
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 199
    "Datele comprimate din fișier sunt deteriorate.",  // 200
    "Lista de ștergere este goală.",  // 201
    "Fișierul nu a putut fi citit: %s",  // 202
    "Fișierul se termină înaintea scanării din el.",  // 203
    "Fișierul este gol.",  // 204
    "Fișierul nu este o scanare în formatul de export JSON.",  // 205
    "Versiunea formatului fișierului nu este acceptată.",  // 206
    "Dosarul din care provine nu mai există",  // 207
    "Elementul nu a putut fi mutat",  // 208
    "Elementul nu a putut fi eliminat",  // 209
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 210
    "Locul original se află pe alt sistem de fișiere",  // 211
    "Scanarea nu știe încă de noua arhivă",  // 212
    "Dosarul scanat însuși",  // 213
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 214
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 215
    "Coșul de gunoi nu mai conține acest element",  // 216
    "Temă",  // 217
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 218
    "Acest dosar: %s",  // 219
    "Acesta nu este un fișier obișnuit.",  // 220
    "Acesta nu este un dosar de coș de gunoi al dumneavoastră",  // 221
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 222
    "Bară de unelte",  // 223
    "Arbore",  // 224
    "Tip",  // 225
    "Tastați pentru a căuta",  // 226
    "Un nivel mai sus",  // 227
    "Un nivel mai sus (Alt+↑)",  // 228
    "Video",  // 229
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 230
    "Mărește",  // 231
    "„%s” nu poate fi exportat în „%s”: %s",  // 232
    "fișier",  // 233
    "dosar",  // 234
    "grup",  // 235
    "crescut",  // 236
    "nou",  // 237
    "mai nou",  // 238
    "mai vechi",  // 239
    "s",  // 240
    "scăzut",  // 241
    "de la %s",  // 242
    "neschimbat",  // 243
    "„%s” nu poate fi deschis ca scanare.",  // 244
    "„%s” nu a putut fi șters: %s",  // 245
    "„%s” nu a putut fi mutat la coșul de gunoi: %s",  // 246
    "„%s” nu a putut fi scris: %s",  // 247
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 248
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 249
    "📦 Comprimă dosarul (tar.gz)",  // 250
    "🗑 Marchează pentru ștergere",  // 251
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
    "%s от %s",  // 14
    "Проблем при сканировании или удалении: %s",  // 15
    "Проблем: %s · ожидаемых, пропущено: %s",  // 16
    "Можно освободить: %s",  // 17
    "%s с %s",  // 18
    "Занято: %s · свободно %s из %s",  // 19
    "&Файл",  // 20
    "&Справка",  // 21
    "&Инструменты",  // 22
    "&Вид",  // 23
    "(байт %s)",  // 24
    "Для --export нужно имя файла и не больше одной папки.",  // 25
    "1 папка исчезла · %s",  // 26
    "Одна из папок на пути к этому объекту — символическая ссылка",  // 27
    "Группа, а не отдельный элемент",  // 28
    "Имя в файле пустое или содержит «/».",  // 29
    "Число в файле отрицательное или вне допустимого диапазона.",  // 30
    "Значение в файле слишком длинное.",  // 31
    "О программе %s",  // 32
    "Возраст",  // 33
    "Уже учтено в другом месте – повторно не сканировалось",  // 34
    "Запись в файле устроена не так, как требует формат экспорта.",  // 35
    "Другая файловая система – не сканировалась",  // 36
    "Исходное имя теперь занято другим объектом",  // 37
    "Другой пользователь",  // 38
    "Домашняя папка другого пользователя",  // 39
    "Приложения",  // 40
    "Архивы",  // 41
    "Аудио",  // 42
    "Автоматически",  // 43
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 44
    "Отмена",  // 45
    "Прервать",  // 46
    "Не удаётся открыть сканирование",  // 47
    "Не удаётся сохранить сканирование",  // 48
    "Изменение",  // 49
    "Выбрать",  // 50
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 51
    "Выбрать папку",  // 52
    "Очистить",  // 53
    "Закрыть",  // 54
    "Код/данные",  // 55
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 56
    "Сравнить с",  // 57
    "Сжатие «%s»…",  // 58
    "Копировать",  // 59
    "Копировать путь",  // 60
    "Не удалось записать сведения для корзины",  // 61
    "Учитывать жёсткие ссылки только один раз",  // 62
    "Создан",  // 63
    "Тёмная",  // 64
    "Del Отметить для удаления",  // 65
    "Del Убрать из списка удаления",  // 66
    "Удалить",  // 67
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 68
    "Ошибка удаления",  // 69
    "Список удаления",  // 70
    "Список удаления – сначала крупные",  // 71
    "Список удаления: %s · %s",  // 72
    "Удалить безвозвратно",  // 73
    "Удалено",  // 74
    "%s удалено безвозвратно — место освобождено.",  // 75
    "Не удалось удалить",  // 76
    "Снять выделение",  // 77
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 78
    "Найденный мусор – обычно можно безопасно удалить",  // 79
    "Разработчик",  // 80
    "Отказ от ответственности",  // 81
    "Скрыть уведомление",  // 82
    "Документы",  // 83
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 84
    "&Выход",  // 85
    "Вся система (/)",  // 86
    "Все сохранённые сканирования будут удалены. Рост снова можно будет показать, когда папка будет просканирована дважды.",  // 87
    "Ожидаемые, пропущенные",  // 88
    "Файл",  // 89
    "Файлы",  // 90
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 91
    "Папка сжата",  // 92
    "Размеры папок каждого сканирования хранятся здесь, чтобы показать рост.",  // 93
    "Папки",  // 94
    "Забыть",  // 95
    "Забыть историю сканирований",  // 96
    "Забыть историю сканирований?",  // 97
    "Освободит: %s",  // 98
    "Рост",  // 99
    "Скрыть",  // 100
    "Домашняя папка",  // 101
    "Изображения",  // 102
    "Показать в папке",  // 103
    "В самую большую подпапку",  // 104
    "В самую большую подпапку (Alt+↓)",  // 105
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 106
    "Объекты, находящиеся в корзине, нельзя переместить в корзину",  // 107
    "Хранить историю сканирований",  // 108
    "Kelvora",  // 109
    "Язык",  // 110
    "Легенда",  // 111
    "Светлая",  // 112
    "Журнал",  // 113
    "Журнал (%s)",  // 114
    "Карта",  // 115
    "Отметить для удаления",  // 116
    "Отмечено",  // 117
    "Пометка, удаление, сжатие и файловый менеджер отключены.",  // 118
    "Изменён",  // 119
    "Точки монтирования",  // 120
    "Переместить в корзину объектов: %s · %s?",  // 121
    "Переместить в корзину",  // 122
    "%s перемещено в корзину.",  // 123
    "Имя",  // 124
    "Имя не в корректной кодировке UTF-8",  // 125
    "Следующее",  // 126
    "Нет доступа",  // 127
    "Нет доступа – размер неизвестен",  // 128
    "Ни один файловый менеджер не ответил, и не установлена программа для открытия папок. Установите файловый менеджер или откройте это расположение самостоятельно.",  // 129
    "Файловый менеджер не найден",  // 130
    "Нет совпадений",  // 131
    "Нет совпадений среди первых %s элементов",  // 132
    "Проблем нет.",  // 133
    "Настоящих проблем нет.",  // 134
    "Для этого расположения корзина недоступна",  // 135
    "Недоступно для сканирования, открытого из файла: его файлов может не быть на этом компьютере.",  // 136
    "Удалено не полностью: внутри смонтирована другая файловая система, она оставлена как есть",  // 137
    "Не сканировалось",  // 138
    "Ни с чем",  // 139
    "Не с чем сравнить",  // 140
    "Здесь нечего показать.",  // 141
    "Открыть",  // 142
    "Открывает в окне сканирование, сохранённое в FILE (без сжатия, gzip или zstd).",  // 143
    "Открыть текущую папку в файловом менеджере",  // 144
    "Открыть в файловом менеджере",  // 145
    "Открыть меню",  // 146
    "Открыть сканирование",  // 147
    "Открыто из «%s»",  // 148
    "Открыто из «%s», записано программой %s",  // 149
    "Открытое сканирование",  // 150
    "Открытие «%s» …",  // 151
    "Другое",  // 152
    "Личные данные других приложений",  // 153
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 154
    "Не удалось сжать",  // 155
    "Путь",  // 156
    "Доступ запрещён",  // 157
    "Защищено",  // 158
    "Защищённое системное расположение",  // 159
    "Быстрый выбор",  // 160
    "Ошибка чтения (нет доступа)",  // 161
    "Ошибка чтения (монтирование пропущено)",  // 162
    "Расположение только для чтения",  // 163
    "Удалённое или FUSE-монтирование – не сканировалось",  // 164
    "Убрать из списка удаления",  // 165
    "Снова открыть последнюю просканированную папку",  // 166
    "Пересканировать",  // 167
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 168
    "Сохранить сканирование",  // 169
    "Сканирование",  // 170
    "Сканирует FOLDER (по умолчанию — текущую папку) и записывает его в FILE в формате экспорта JSON программ ncdu и gdu («-» — стандартный вывод), без окна.",  // 171
    "Сканирует FOLDER в окне.",  // 172
    "Сканирование завершено: %s файл|Сканирование завершено: %s файла|Сканирование завершено: %s файлов",  // 173
    "История сканирований отключена",  // 174
    "Сканирование начато",  // 175
    "Сканирование… на %s из %s ядра ЦП|Сканирование… на %s из %s ядер ЦП|Сканирование… на %s из %s ядер ЦП",  // 176
    "Поиск",  // 177
    "Выбрать",  // 178
    "Параметры",  // 179
    "Доля",  // 180
    "Показать",  // 181
    "Показать все",  // 182
    "Показать журнал",  // 183
    "Показывает версию.",  // 184
    "Показывает эту справку.",  // 185
    "Размер",  // 186
    "Размеры показывают место, фактически занятое на диске.",  // 187
    "Мелкие файлы",  // 188
    "Не удалось удалить некоторые сохранённые сканирования.",  // 189
    "По возрастанию",  // 190
    "По убыванию",  // 191
    "Строка состояния",  // 192
    "Не выходить за пределы файловой системы",  // 193
    "Система",  // 194
    "Системная область или образ диска – не сканировалось",  // 195
    "Системные области (принадлежат root)",  // 196
    "Системные папки не видны в этой песочнице.",  // 197
    "Не удалось создать архив.",  // 198
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 199
    "Сжатые данные в файле повреждены.",  // 200
    "Список удаления пуст.",  // 201
    "Не удалось прочитать файл: %s",  // 202
    "Файл обрывается раньше, чем записанное в нём сканирование.",  // 203
    "Файл пуст.",  // 204
    "Файл не является сканированием в формате экспорта JSON.",  // 205
    "Версия формата файла не поддерживается.",  // 206
    "Папка, из которой он был взят, больше не существует",  // 207
    "Не удалось переместить объект",  // 208
    "Не удалось удалить объект",  // 209
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 210
    "Исходное место находится в другой файловой системе",  // 211
    "Сканирование ещё не знает о новом архиве",  // 212
    "Сама сканируемая папка",  // 213
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 214
    "В корзине уже слишком много файлов с таким именем",  // 215
    "В корзине больше нет этого объекта",  // 216
    "Тема",  // 217
    "Для больших папок это может занять некоторое время.",  // 218
    "Эта папка: %s",  // 219
    "Это не обычный файл.",  // 220
    "Это не ваша папка корзины",  // 221
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 222
    "Панель инструментов",  // 223
    "Дерево",  // 224
    "Тип",  // 225
    "Введите для поиска",  // 226
    "На уровень вверх",  // 227
    "На уровень вверх (Alt+↑)",  // 228
    "Видео",  // 229
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 230
    "Приблизить",  // 231
    "не удаётся экспортировать «%s» в «%s»: %s",  // 232
    "файл",  // 233
    "папка",  // 234
    "группа",  // 235
    "выросло",  // 236
    "новая",  // 237
    "новее",  // 238
    "старше",  // 239
    "с",  // 240
    "уменьшилось",  // 241
    "с %s",  // 242
    "без изменений",  // 243
    "«%s» не удаётся открыть как сканирование.",  // 244
    "Не удалось удалить «%s»: %s",  // 245
    "Не удалось переместить «%s» в корзину: %s",  // 246
    "Не удалось записать «%s»: %s",  // 247
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 248
    "«%s» защищён и не может быть перемещён в корзину.",  // 249
    "📦 Сжать папку (tar.gz)",  // 250
    "🗑 Отметить для удаления",  // 251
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
    "%s av %s",  // 14
    "%s problem vid genomsökning eller borttagning",  // 15
    "%s problem · %s förväntade, överhoppade",  // 16
    "%s kan frigöras",  // 17
    "%s sedan %s",  // 18
    "%s använt · %s ledigt av %s",  // 19
    "&Arkiv",  // 20
    "&Hjälp",  // 21
    "&Verktyg",  // 22
    "V&isa",  // 23
    "(vid byte %s)",  // 24
    "--export behöver ett filnamn och högst en mapp.",  // 25
    "1 mapp borta · %s",  // 26
    "En mapp på vägen till det här objektet är en symbolisk länk",  // 27
    "En grupp, inte ett enskilt objekt",  // 28
    "Ett namn i filen är tomt eller innehåller ”/”.",  // 29
    "Ett tal i filen är negativt eller utanför intervallet.",  // 30
    "Ett värde i filen är för långt.",  // 31
    "Om %s",  // 32
    "Ålder",  // 33
    "Redan räknad på annat ställe – inte genomsökt igen",  // 34
    "En post i filen är inte uppbyggd som exportformatet kräver.",  // 35
    "Ett annat filsystem – inte genomsökt",  // 36
    "Ett annat objekt har nu dess ursprungliga namn",  // 37
    "Annan användare",  // 38
    "En annan användares hemmapp",  // 39
    "Program",  // 40
    "Arkiv",  // 41
    "Ljud",  // 42
    "Automatiskt",  // 43
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 44
    "Avbryt",  // 45
    "Avbryt genomsökning",  // 46
    "Genomsökningen kan inte öppnas",  // 47
    "Genomsökningen kan inte sparas",  // 48
    "Förändring",  // 49
    "Välj",  // 50
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 51
    "Välj mapp",  // 52
    "Töm",  // 53
    "Stäng",  // 54
    "Kod/data",  // 55
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 56
    "Jämför med",  // 57
    "Komprimerar ”%s” …",  // 58
    "Kopiera",  // 59
    "Kopiera sökväg",  // 60
    "Kunde inte skriva papperskorgsinformationen",  // 61
    "Räkna hårda länkar bara en gång",  // 62
    "Skapad",  // 63
    "Mörkt",  // 64
    "Del Markera för borttagning",  // 65
    "Del Ta bort från borttagningslistan",  // 66
    "Ta bort",  // 67
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 68
    "Fel vid borttagning",  // 69
    "Borttagningslista",  // 70
    "Borttagningslista – största först",  // 71
    "Borttagningslista: %s · %s",  // 72
    "Ta bort permanent",  // 73
    "Borttaget",  // 74
    "Tog bort %s permanent — utrymme frigjort.",  // 75
    "Borttagningen misslyckades",  // 76
    "Avmarkera",  // 77
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 78
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 79
    "Utvecklat av",  // 80
    "Ansvarsfriskrivning",  // 81
    "Stäng meddelandet",  // 82
    "Dokument",  // 83
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 84
    "&Avsluta",  // 85
    "Hela systemet (/)",  // 86
    "Alla sparade genomsökningar tas bort. Det som har vuxit kan visas igen när en mapp har genomsökts två gånger.",  // 87
    "Förväntade, överhoppade",  // 88
    "Fil",  // 89
    "Filer",  // 90
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 91
    "Mappen komprimerad",  // 92
    "Mappstorlekar från varje genomsökning sparas här för att visa vad som växt.",  // 93
    "Mappar",  // 94
    "Glöm",  // 95
    "Glöm genomsökningshistoriken",  // 96
    "Glömma genomsökningshistoriken?",  // 97
    "Frigör: %s",  // 98
    "Tillväxt",  // 99
    "Dölj",  // 100
    "Hemmapp",  // 101
    "Bilder",  // 102
    "I filhanteraren",  // 103
    "In i den största undermappen",  // 104
    "In i den största undermappen (Alt+↓)",  // 105
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 106
    "Objekt i en papperskorg kan inte flyttas till en papperskorg",  // 107
    "Spara genomsökningshistorik",  // 108
    "Kelvora",  // 109
    "Språk",  // 110
    "Teckenförklaring",  // 111
    "Ljust",  // 112
    "Logg",  // 113
    "Logg (%s)",  // 114
    "Karta",  // 115
    "Markera för borttagning",  // 116
    "Markerad",  // 117
    "Markering, borttagning, komprimering och filhanteraren är avstängda.",  // 118
    "Ändrad",  // 119
    "Monteringspunkter",  // 120
    "Flytta %s objekt · %s till papperskorgen?",  // 121
    "Flytta till papperskorgen",  // 122
    "Flyttade %s till papperskorgen.",  // 123
    "Namn",  // 124
    "Namnet är inte giltig UTF-8",  // 125
    "Nästa",  // 126
    "Ingen åtkomst",  // 127
    "Ingen åtkomst – okänd storlek",  // 128
    "Ingen filhanterare svarade och inget program för att öppna mappar är installerat. Installera en filhanterare eller öppna platsen själv.",  // 129
    "Ingen filhanterare hittades",  // 130
    "Inga träffar",  // 131
    "Inga träffar bland de första %s objekten",  // 132
    "Inga problem.",  // 133
    "Inga verkliga problem.",  // 134
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 135
    "Inte tillgängligt för en genomsökning som öppnats från en fil: dess filer finns kanske inte på den här datorn.",  // 136
    "Inte helt borttaget: ett annat filsystem är monterat inuti och lämnades orört",  // 137
    "Inte genomsökt",  // 138
    "Ingenting",  // 139
    "Inget att jämföra med",  // 140
    "Här finns inget att visa.",  // 141
    "Öppna",  // 142
    "Öppnar en genomsökning sparad i FILE (okomprimerad, gzip eller zstd) i fönstret.",  // 143
    "Öppna aktuell mapp i filhanteraren",  // 144
    "Öppna i filhanteraren",  // 145
    "Öppna meny",  // 146
    "Öppna genomsökning",  // 147
    "Öppnad från ”%s”",  // 148
    "Öppnad från ”%s”, skriven av %s",  // 149
    "Öppnad genomsökning",  // 150
    "Öppnar ”%s” …",  // 151
    "Övrigt",  // 152
    "Andra programs privata data",  // 153
    "Annars tas allt med som är monterat under den valda mappen.",  // 154
    "Komprimeringen misslyckades",  // 155
    "Sökväg",  // 156
    "Åtkomst nekad",  // 157
    "Skyddat",  // 158
    "Skyddad systemplats",  // 159
    "Snabbval",  // 160
    "Läsfel (ingen åtkomst)",  // 161
    "Läsfel (överhoppad montering)",  // 162
    "Skrivskyddad plats",  // 163
    "Nätverks- eller FUSE-montering – inte genomsökt",  // 164
    "Ta bort från borttagningslistan",  // 165
    "Öppna den senast genomsökta mappen igen",  // 166
    "Sök igenom igen",  // 167
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 168
    "Spara genomsökning",  // 169
    "Genomsökning",  // 170
    "Genomsöker FOLDER (standard: den aktuella mappen) och skriver den till FILE i ncdu:s och gdu:s JSON-exportformat (”-” för standardutdata), utan fönster.",  // 171
    "Genomsöker FOLDER i fönstret.",  // 172
    "Genomsökning klar: %s fil|Genomsökning klar: %s filer",  // 173
    "Genomsökningshistoriken är avstängd",  // 174
    "Genomsökning startad",  // 175
    "Söker igenom … på %s av %s processorkärna|Söker igenom … på %s av %s processorkärnor",  // 176
    "Sök",  // 177
    "Markera",  // 178
    "Inställningar",  // 179
    "Andel",  // 180
    "Visa",  // 181
    "Visa alla",  // 182
    "Visa logg",  // 183
    "Visar versionen.",  // 184
    "Visar den här hjälpen.",  // 185
    "Storlek",  // 186
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 187
    "Små filer",  // 188
    "Några sparade genomsökningar kunde inte tas bort.",  // 189
    "Stigande ordning",  // 190
    "Fallande ordning",  // 191
    "Statusfält",  // 192
    "Stanna på ett filsystem",  // 193
    "System",  // 194
    "Systemområde eller diskavbild – inte genomsökt",  // 195
    "Systemområden (ägs av root)",  // 196
    "Systemmappar syns inte i den här sandlådan.",  // 197
    "Arkivet kunde inte skapas.",  // 198
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 199
    "De komprimerade data i filen är skadade.",  // 200
    "Borttagningslistan är tom.",  // 201
    "Filen kunde inte läsas: %s",  // 202
    "Filen tar slut innan genomsökningen i den gör det.",  // 203
    "Filen är tom.",  // 204
    "Filen är ingen genomsökning i JSON-exportformatet.",  // 205
    "Filens formatversion stöds inte.",  // 206
    "Mappen det kom från finns inte längre",  // 207
    "Objektet kunde inte flyttas",  // 208
    "Objektet kunde inte tas bort",  // 209
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 210
    "Den ursprungliga platsen ligger i ett annat filsystem",  // 211
    "Genomsökningen känner ännu inte till det nya arkivet",  // 212
    "Den genomsökta mappen själv",  // 213
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 214
    "Papperskorgen innehåller redan för många filer med det namnet",  // 215
    "Papperskorgen innehåller inte längre det här objektet",  // 216
    "Tema",  // 217
    "Detta kan ta en stund för stora mappar.",  // 218
    "Den här mappen: %s",  // 219
    "Detta är ingen vanlig fil.",  // 220
    "Det här är inte en papperskorgsmapp som tillhör dig",  // 221
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 222
    "Verktygsfält",  // 223
    "Träd",  // 224
    "Typ",  // 225
    "Skriv för att söka",  // 226
    "Upp en nivå",  // 227
    "Upp en nivå (Alt+↑)",  // 228
    "Video",  // 229
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 230
    "Zooma in",  // 231
    "kan inte exportera ”%s” till ”%s”: %s",  // 232
    "fil",  // 233
    "mapp",  // 234
    "grupp",  // 235
    "växt",  // 236
    "ny",  // 237
    "nyare",  // 238
    "äldre",  // 239
    "s",  // 240
    "krympt",  // 241
    "sedan %s",  // 242
    "oförändrad",  // 243
    "”%s” kan inte öppnas som en genomsökning.",  // 244
    "”%s” kunde inte tas bort: %s",  // 245
    "”%s” kunde inte flyttas till papperskorgen: %s",  // 246
    "”%s” kunde inte skrivas: %s",  // 247
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 248
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 249
    "📦 Komprimera mapp (tar.gz)",  // 250
    "🗑 Markera för borttagning",  // 251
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
    "%s (%s içinde)",  // 14
    "Tarama veya silme sırasında %s sorun",  // 15
    "%s sorun · %s beklenen, atlandı",  // 16
    "%s geri kazanılabilir",  // 17
    "%s, %s tarihinden beri",  // 18
    "%s kullanılıyor · %s boş, toplam %s",  // 19
    "&Dosya",  // 20
    "&Yardım",  // 21
    "&Araçlar",  // 22
    "&Görünüm",  // 23
    "(%s. bayt)",  // 24
    "--export bir dosya adı ve en fazla bir klasör ister.",  // 25
    "1 klasör kayboldu · %s",  // 26
    "Bu ögeye giden yoldaki bir klasör sembolik bağlantı",  // 27
    "Tek bir öğe değil, bir grup",  // 28
    "Dosyadaki bir ad boş ya da “/” içeriyor.",  // 29
    "Dosyadaki bir sayı negatif ya da aralık dışında.",  // 30
    "Dosyadaki bir değer çok uzun.",  // 31
    "%s Hakkında",  // 32
    "Yaş",  // 33
    "Başka bir yerde zaten sayıldı – yeniden taranmadı",  // 34
    "Dosyadaki bir girdi, dışa aktarma biçiminin gerektirdiği düzende değil.",  // 35
    "Başka dosya sistemi – taranmadı",  // 36
    "Özgün adını artık başka bir öge taşıyor",  // 37
    "Başka kullanıcı",  // 38
    "Başka bir kullanıcının ev klasörü",  // 39
    "Uygulamalar",  // 40
    "Arşivler",  // 41
    "Ses",  // 42
    "Otomatik",  // 43
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 44
    "İptal",  // 45
    "Taramayı iptal et",  // 46
    "Tarama açılamıyor",  // 47
    "Tarama kaydedilemiyor",  // 48
    "Değişim",  // 49
    "Seç",  // 50
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 51
    "Klasör seç",  // 52
    "Temizle",  // 53
    "Kapat",  // 54
    "Kod/Veri",  // 55
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 56
    "Karşılaştır",  // 57
    "“%s” sıkıştırılıyor…",  // 58
    "Kopyala",  // 59
    "Yolu kopyala",  // 60
    "Çöp kaydı yazılamadı",  // 61
    "Sabit bağlantıları yalnızca bir kez say",  // 62
    "Oluşturulma",  // 63
    "Koyu",  // 64
    "Del Silinmek üzere işaretle",  // 65
    "Del Silme listesinden çıkar",  // 66
    "Sil",  // 67
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 68
    "Silme hatası",  // 69
    "Silme listesi",  // 70
    "Silme listesi – önce en büyükler",  // 71
    "Silme listesi: %s · %s",  // 72
    "Kalıcı olarak sil",  // 73
    "Silindi",  // 74
    "%s kalıcı olarak silindi — alan boşaltıldı.",  // 75
    "Silme başarısız",  // 76
    "Seçimi kaldır",  // 77
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 78
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 79
    "Geliştiren",  // 80
    "Sorumluluk reddi",  // 81
    "Bildirimi kapat",  // 82
    "Belgeler",  // 83
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 84
    "Çı&kış",  // 85
    "Tüm sistem (/)",  // 86
    "Kaydedilen tüm taramalar silinir. Neyin büyüdüğü, bir klasör iki kez tarandıktan sonra yeniden gösterilebilir.",  // 87
    "Beklenen, atlandı",  // 88
    "Dosya",  // 89
    "Dosyalar",  // 90
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 91
    "Klasör sıkıştırıldı",  // 92
    "Her taramanın klasör boyutları burada saklanır; neyin büyüdüğü görülür.",  // 93
    "Klasörler",  // 94
    "Unut",  // 95
    "Tarama geçmişini unut",  // 96
    "Tarama geçmişi unutulsun mu?",  // 97
    "Boşaltır: %s",  // 98
    "Büyüme",  // 99
    "Gizle",  // 100
    "Ev klasörü",  // 101
    "Resimler",  // 102
    "Klasörde göster",  // 103
    "En büyük alt klasöre",  // 104
    "En büyük alt klasöre (Alt+↓)",  // 105
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 106
    "Çöpteki ögeler çöpe taşınamaz",  // 107
    "Tarama geçmişini sakla",  // 108
    "Kelvora",  // 109
    "Dil",  // 110
    "Açıklama",  // 111
    "Açık",  // 112
    "Günlük",  // 113
    "Günlük (%s)",  // 114
    "Harita",  // 115
    "Silinmek üzere işaretle",  // 116
    "İşaretli",  // 117
    "İşaretleme, silme, sıkıştırma ve dosya yöneticisi kapalı.",  // 118
    "Değiştirilme",  // 119
    "Bağlama noktaları",  // 120
    "%s öge · %s çöpe taşınsın mı?",  // 121
    "Çöpe taşı",  // 122
    "%s çöpe taşındı.",  // 123
    "Ad",  // 124
    "Ad geçerli UTF-8 değil",  // 125
    "Sonraki",  // 126
    "Erişim yok",  // 127
    "Erişim yok – boyut bilinmiyor",  // 128
    "Hiçbir dosya yöneticisi yanıt vermedi ve klasörleri açacak bir program yüklü değil. Bir dosya yöneticisi yükleyin veya bu konumu kendiniz açın.",  // 129
    "Dosya yöneticisi bulunamadı",  // 130
    "Eşleşme yok",  // 131
    "İlk %s öğede eşleşme yok",  // 132
    "Sorun yok.",  // 133
    "Gerçek bir sorun yok.",  // 134
    "Bu konum için kullanılabilir bir çöp yok",  // 135
    "Dosyadan açılan bir taramada kullanılamaz: dosyaları bu bilgisayarda olmayabilir.",  // 136
    "Tamamen kaldırılmadı: içinde başka bir dosya sistemi bağlı ve olduğu gibi bırakıldı",  // 137
    "Taranmadı",  // 138
    "Hiçbiri",  // 139
    "Karşılaştırılacak tarama yok",  // 140
    "Burada gösterilecek bir şey yok.",  // 141
    "Aç",  // 142
    "FILE içine kaydedilmiş bir taramayı (düz, gzip ya da zstd) pencerede açar.",  // 143
    "Geçerli klasörü dosya yöneticisinde aç",  // 144
    "Dosya yöneticisinde aç",  // 145
    "Menüyü aç",  // 146
    "Taramayı aç",  // 147
    "“%s” dosyasından açıldı",  // 148
    "“%s” dosyasından açıldı, yazan: %s",  // 149
    "Açılmış tarama",  // 150
    "“%s” açılıyor …",  // 151
    "Diğer",  // 152
    "Diğer uygulamaların özel verileri",  // 153
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 154
    "Sıkıştırma başarısız",  // 155
    "Yol",  // 156
    "İzin reddedildi",  // 157
    "Korumalı",  // 158
    "Korumalı sistem konumu",  // 159
    "Hızlı seçim",  // 160
    "Okuma hatası (erişim yok)",  // 161
    "Okuma hatası (atlanan bağlama)",  // 162
    "Salt okunur konum",  // 163
    "Uzak veya FUSE bağlama – taranmadı",  // 164
    "Silme listesinden çıkar",  // 165
    "Son taranan klasörü yeniden aç",  // 166
    "Yeniden tara",  // 167
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 168
    "Taramayı kaydet",  // 169
    "Tarama",  // 170
    "FOLDER klasörünü (varsayılan: geçerli klasör) tarar ve ncdu ile gdu'nun JSON dışa aktarma biçiminde FILE dosyasına yazar (standart çıktı için “-”), pencere açmadan.",  // 171
    "FOLDER klasörünü pencerede tarar.",  // 172
    "Tarama tamamlandı: %s dosya|Tarama tamamlandı: %s dosya",  // 173
    "Tarama geçmişi kapalı",  // 174
    "Tarama başladı",  // 175
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor|Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 176
    "Ara",  // 177
    "Seç",  // 178
    "Ayarlar",  // 179
    "Pay",  // 180
    "Göster",  // 181
    "Tümünü göster",  // 182
    "Günlüğü göster",  // 183
    "Sürümü gösterir.",  // 184
    "Bu yardımı gösterir.",  // 185
    "Boyut",  // 186
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 187
    "Küçük dosyalar",  // 188
    "Kaydedilen bazı taramalar silinemedi.",  // 189
    "Artan sırada",  // 190
    "Azalan sırada",  // 191
    "Durum çubuğu",  // 192
    "Tek dosya sisteminde kal",  // 193
    "Sistem",  // 194
    "Sistem alanı veya disk görüntüsü – taranmadı",  // 195
    "Sistem alanları (root’a ait)",  // 196
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 197
    "Arşiv oluşturulamadı.",  // 198
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 199
    "Dosyadaki sıkıştırılmış veri bozuk.",  // 200
    "Silme listesi boş.",  // 201
    "Dosya okunamadı: %s",  // 202
    "Dosya, içindeki tarama bitmeden sona eriyor.",  // 203
    "Dosya boş.",  // 204
    "Dosya, JSON dışa aktarma biçiminde bir tarama değil.",  // 205
    "Dosyanın biçim sürümü desteklenmiyor.",  // 206
    "Geldiği klasör artık yok",  // 207
    "Öge taşınamadı",  // 208
    "Öge kaldırılamadı",  // 209
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 210
    "Özgün konum başka bir dosya sisteminde",  // 211
    "Tarama yeni arşivden henüz haberdar değil",  // 212
    "Taranan klasörün kendisi",  // 213
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 214
    "Çöpte o ada sahip çok fazla dosya var",  // 215
    "Bu öge artık çöpte değil",  // 216
    "Tema",  // 217
    "Büyük klasörlerde bu biraz sürebilir.",  // 218
    "Bu klasör: %s",  // 219
    "Bu normal bir dosya değil.",  // 220
    "Bu size ait bir çöp klasörü değil",  // 221
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 222
    "Araç çubuğu",  // 223
    "Ağaç",  // 224
    "Tür",  // 225
    "Aramak için yazın",  // 226
    "Bir düzey yukarı",  // 227
    "Bir düzey yukarı (Alt+↑)",  // 228
    "Video",  // 229
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 230
    "Yakınlaştır",  // 231
    "“%s”, “%s” dosyasına aktarılamıyor: %s",  // 232
    "dosya",  // 233
    "klasör",  // 234
    "grup",  // 235
    "büyüdü",  // 236
    "yeni",  // 237
    "daha yeni",  // 238
    "daha eski",  // 239
    "sn",  // 240
    "küçüldü",  // 241
    "%s tarihinden beri",  // 242
    "değişmedi",  // 243
    "“%s” tarama olarak açılamıyor.",  // 244
    "“%s” silinemedi: %s",  // 245
    "“%s” çöpe taşınamadı: %s",  // 246
    "“%s” yazılamadı: %s",  // 247
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 248
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 249
    "📦 Klasörü sıkıştır (tar.gz)",  // 250
    "🗑 Silinmek üzere işaretle",  // 251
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
    "%s，属于 %s",  // 14
    "扫描或删除时出现 %s 个问题",  // 15
    "%s 个问题 · %s 个预期内，已跳过",  // 16
    "%s 可回收",  // 17
    "%s（自 %s 起）",  // 18
    "已用 %s · 可用 %s，共 %s",  // 19
    "文件(&F)",  // 20
    "帮助(&H)",  // 21
    "工具(&T)",  // 22
    "查看(&V)",  // 23
    "（第 %s 字节）",  // 24
    "--export 需要一个文件名，以及最多一个文件夹。",  // 25
    "1 个文件夹已消失 · %s",  // 26
    "通往此项目的路径上有一个文件夹是符号链接",  // 27
    "一组项目，而非单个项目",  // 28
    "文件中的某个名称为空或包含“/”。",  // 29
    "文件中的某个数字为负数或超出范围。",  // 30
    "文件中的某个值过长。",  // 31
    "关于 %s",  // 32
    "新旧",  // 33
    "已在别处计入 – 未重复扫描",  // 34
    "文件中的某个条目不符合导出格式要求的结构。",  // 35
    "其他文件系统 – 未扫描",  // 36
    "其原始名称现已被另一个项目占用",  // 37
    "其他用户",  // 38
    "其他用户的主文件夹",  // 39
    "应用程序",  // 40
    "归档文件",  // 41
    "音频",  // 42
    "自动",  // 43
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 44
    "取消",  // 45
    "取消扫描",  // 46
    "无法打开扫描",  // 47
    "无法保存扫描",  // 48
    "变化",  // 49
    "选择",  // 50
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 51
    "选择文件夹",  // 52
    "清空",  // 53
    "关闭",  // 54
    "代码/数据",  // 55
    "颜色：按文件类型或按新旧（热图）",  // 56
    "比较对象",  // 57
    "正在压缩“%s”…",  // 58
    "复制",  // 59
    "复制路径",  // 60
    "无法写入回收站记录",  // 61
    "硬链接只计算一次",  // 62
    "创建时间",  // 63
    "深色",  // 64
    "Del 标记为删除",  // 65
    "Del 从删除列表移除",  // 66
    "删除",  // 67
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 68
    "删除错误",  // 69
    "删除列表",  // 70
    "删除列表 – 从大到小",  // 71
    "删除列表：%s · %s",  // 72
    "永久删除",  // 73
    "已删除",  // 74
    "已永久删除 %s — 空间已释放。",  // 75
    "删除失败",  // 76
    "取消选择",  // 77
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 78
    "检测到的垃圾文件 – 通常可安全删除",  // 79
    "开发者",  // 80
    "免责声明",  // 81
    "关闭通知",  // 82
    "文档",  // 83
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 84
    "退出(&X)",  // 85
    "整个系统 (/)",  // 86
    "所有已保存的扫描都将被删除。文件夹扫描两次后，才能再次显示增减。",  // 87
    "预期内，已跳过",  // 88
    "文件",  // 89
    "文件数",  // 90
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 91
    "文件夹已压缩",  // 92
    "每次扫描的文件夹大小保存在本机，用于显示增减。",  // 93
    "文件夹",  // 94
    "清除",  // 95
    "清除扫描历史",  // 96
    "清除扫描历史？",  // 97
    "可释放：%s",  // 98
    "增减",  // 99
    "隐藏",  // 100
    "主文件夹",  // 101
    "图像",  // 102
    "在文件管理器中显示",  // 103
    "进入最大的子文件夹",  // 104
    "进入最大的子文件夹 (Alt+↓)",  // 105
    "项目会移到回收站，并可从那里还原。",  // 106
    "回收站中的项目无法移到回收站",  // 107
    "保留扫描历史",  // 108
    "Kelvora",  // 109
    "语言",  // 110
    "图例",  // 111
    "浅色",  // 112
    "日志",  // 113
    "日志（%s）",  // 114
    "图块",  // 115
    "标记为删除",  // 116
    "已标记",  // 117
    "标记、删除、压缩和文件管理器均已停用。",  // 118
    "修改时间",  // 119
    "挂载点",  // 120
    "将 %s 个项目 · %s 移到回收站？",  // 121
    "移到回收站",  // 122
    "已将 %s 移到回收站。",  // 123
    "名称",  // 124
    "名称不是有效的 UTF-8",  // 125
    "下一个",  // 126
    "无访问权限",  // 127
    "无访问权限 – 大小未知",  // 128
    "没有文件管理器响应，也没有安装用于打开文件夹的程序。请安装文件管理器，或自行打开此位置。",  // 129
    "未找到文件管理器",  // 130
    "无匹配项",  // 131
    "前 %s 个项目中无匹配",  // 132
    "没有问题。",  // 133
    "没有实际问题。",  // 134
    "此位置没有可用的回收站",  // 135
    "对从文件打开的扫描不可用：其中的文件可能不在这台计算机上。",  // 136
    "未完全删除：其中挂载了另一个文件系统，已保持原样",  // 137
    "未扫描",  // 138
    "无",  // 139
    "没有可比较的扫描",  // 140
    "此处没有可显示的内容。",  // 141
    "打开",  // 142
    "在窗口中打开保存在 FILE 中的扫描（未压缩、gzip 或 zstd）。",  // 143
    "在文件管理器中打开当前文件夹",  // 144
    "在文件管理器中打开",  // 145
    "打开菜单",  // 146
    "打开扫描",  // 147
    "打开自“%s”",  // 148
    "打开自“%s”，由 %s 写入",  // 149
    "已打开的扫描",  // 150
    "正在打开“%s” …",  // 151
    "其他",  // 152
    "其他应用的私有数据",  // 153
    "否则将包括挂载在所选文件夹下的所有内容。",  // 154
    "压缩失败",  // 155
    "路径",  // 156
    "权限被拒绝",  // 157
    "受保护",  // 158
    "受保护的系统位置",  // 159
    "快速选择",  // 160
    "读取错误（无访问权限）",  // 161
    "读取错误（已跳过挂载）",  // 162
    "只读位置",  // 163
    "远程或 FUSE 挂载 – 未扫描",  // 164
    "从删除列表移除",  // 165
    "重新打开上次扫描的文件夹",  // 166
    "重新扫描",  // 167
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 168
    "保存扫描",  // 169
    "扫描",  // 170
    "扫描 FOLDER（默认：当前文件夹），并以 ncdu 和 gdu 的 JSON 导出格式写入 FILE（“-”表示标准输出），不打开窗口。",  // 171
    "在窗口中扫描 FOLDER。",  // 172
    "扫描完成：%s 个文件",  // 173
    "扫描历史已关闭",  // 174
    "扫描已开始",  // 175
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 176
    "搜索",  // 177
    "选择",  // 178
    "设置",  // 179
    "占比",  // 180
    "显示",  // 181
    "全部显示",  // 182
    "显示日志",  // 183
    "显示版本。",  // 184
    "显示此帮助。",  // 185
    "大小",  // 186
    "大小显示的是在磁盘上实际占用的空间。",  // 187
    "小文件",  // 188
    "部分已保存的扫描无法删除。",  // 189
    "升序排列",  // 190
    "降序排列",  // 191
    "状态栏",  // 192
    "限制在同一文件系统内",  // 193
    "系统",  // 194
    "系统区域或磁盘映像 – 未扫描",  // 195
    "系统区域（归 root 所有）",  // 196
    "在此沙盒中看不到系统文件夹。",  // 197
    "无法创建归档文件。",  // 198
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 199
    "文件中的压缩数据已损坏。",  // 200
    "删除列表为空。",  // 201
    "无法读取文件：%s",  // 202
    "文件在其中的扫描结束前就结束了。",  // 203
    "文件为空。",  // 204
    "该文件不是 JSON 导出格式的扫描。",  // 205
    "不支持该文件的格式版本。",  // 206
    "其来源文件夹已不存在",  // 207
    "无法移动该项目",  // 208
    "无法删除该项目",  // 209
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 210
    "原始位置位于另一个文件系统上",  // 211
    "扫描结果尚未包含新的归档文件",  // 212
    "扫描的文件夹本身",  // 213
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 214
    "回收站中同名文件已过多",  // 215
    "回收站中已没有此项目",  // 216
    "主题",  // 217
    "对于大文件夹，这可能需要一些时间。",  // 218
    "此文件夹：%s",  // 219
    "这不是普通文件。",  // 220
    "这不是您的回收站文件夹",  // 221
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 222
    "工具栏",  // 223
    "树状",  // 224
    "类型",  // 225
    "输入以搜索",  // 226
    "上一级",  // 227
    "上一级 (Alt+↑)",  // 228
    "视频",  // 229
    "视图：彩色图块或带精确数值的可展开树",  // 230
    "放大",  // 231
    "无法将“%s”导出到“%s”：%s",  // 232
    "文件",  // 233
    "文件夹",  // 234
    "组",  // 235
    "增加",  // 236
    "新增",  // 237
    "较新",  // 238
    "较旧",  // 239
    "秒",  // 240
    "减少",  // 241
    "自 %s 起",  // 242
    "无变化",  // 243
    "无法将“%s”作为扫描打开。",  // 244
    "无法删除“%s”：%s",  // 245
    "无法将“%s”移到回收站：%s",  // 246
    "无法写入“%s”：%s",  // 247
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 248
    "“%s”受保护，无法移到回收站。",  // 249
    "📦 压缩文件夹 (tar.gz)",  // 250
    "🗑 标记为删除",  // 251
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
