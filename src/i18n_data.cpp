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
    "Detected junk – protected, cannot be removed",  // 79
    "Detected junk – usually safe to remove",  // 80
    "Developed by",  // 81
    "Disclaimer",  // 82
    "Dismiss notice",  // 83
    "Documents",  // 84
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 85
    "E&xit",  // 86
    "Entire system (/)",  // 87
    "Every stored scan is deleted. What grew can be shown again once a folder has been scanned twice.",  // 88
    "Expected, skipped",  // 89
    "File",  // 90
    "Files",  // 91
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 92
    "Folder packed",  // 93
    "Folder sizes of every scan stay on this computer, to show what grew since.",  // 94
    "Folders",  // 95
    "Forget",  // 96
    "Forget scan history",  // 97
    "Forget scan history?",  // 98
    "Frees up: %s",  // 99
    "Growth",  // 100
    "Hide",  // 101
    "Home Folder",  // 102
    "Images",  // 103
    "In file manager",  // 104
    "Into the largest subfolder",  // 105
    "Into the largest subfolder (Alt+↓)",  // 106
    "Items go to the Trash and can be restored from there.",  // 107
    "Items inside a trash cannot be moved to a trash",  // 108
    "Keep scan history",  // 109
    "Kelvora",  // 110
    "Language",  // 111
    "Legend",  // 112
    "Light",  // 113
    "Log",  // 114
    "Log (%s)",  // 115
    "Map",  // 116
    "Mark for deletion",  // 117
    "Marked",  // 118
    "Marking, deleting, packing and the file manager are off.",  // 119
    "Modified",  // 120
    "Mount points",  // 121
    "Move %s item(s) · %s to Trash?",  // 122
    "Move to Trash",  // 123
    "Moved %s to Trash.",  // 124
    "Name",  // 125
    "Name is not valid UTF-8",  // 126
    "Next",  // 127
    "No access",  // 128
    "No access – size unknown",  // 129
    "No file manager answered, and no program for opening folders is installed. Install a file manager, or open this location yourself.",  // 130
    "No file manager found",  // 131
    "No matches",  // 132
    "No matches in the first %s items",  // 133
    "No problems.",  // 134
    "No real problems.",  // 135
    "No trash folder is available for this location",  // 136
    "Not available for a scan opened from a file: its files may not be on this computer.",  // 137
    "Not completely removed: another file system is mounted inside and was left as it is",  // 138
    "Not scanned",  // 139
    "Nothing",  // 140
    "Nothing to compare with",  // 141
    "Nothing to show here.",  // 142
    "Open",  // 143
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",  // 144
    "Open current folder in file manager",  // 145
    "Open in file manager",  // 146
    "Open menu",  // 147
    "Open scan",  // 148
    "Opened from “%s”",  // 149
    "Opened from “%s”, written by %s",  // 150
    "Opened scan",  // 151
    "Opening “%s” …",  // 152
    "Other",  // 153
    "Other apps' private data",  // 154
    "Otherwise everything mounted below the chosen folder is included.",  // 155
    "Packing failed",  // 156
    "Path",  // 157
    "Permission denied",  // 158
    "Protected",  // 159
    "Protected system location",  // 160
    "Quick Pick",  // 161
    "Read error (no access)",  // 162
    "Read error (skipped mount)",  // 163
    "Read-only location",  // 164
    "Remote or FUSE mount – not scanned",  // 165
    "Remove from delete list",  // 166
    "Reopen the last scanned folder",  // 167
    "Rescan",  // 168
    "Run this once in a terminal, then start the app again:",  // 169
    "Save scan",  // 170
    "Scan",  // 171
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",  // 172
    "Scan FOLDER in the window.",  // 173
    "Scan complete: %s file|Scan complete: %s files",  // 174
    "Scan history is off",  // 175
    "Scan started",  // 176
    "Scanning … on %s of %s CPU core|Scanning … on %s of %s CPU cores",  // 177
    "Search",  // 178
    "Select",  // 179
    "Settings",  // 180
    "Share",  // 181
    "Show",  // 182
    "Show all",  // 183
    "Show log",  // 184
    "Show the version.",  // 185
    "Show this help.",  // 186
    "Size",  // 187
    "Sizes show the space actually occupied on disk.",  // 188
    "Small files",  // 189
    "Some stored scans could not be deleted.",  // 190
    "Sorted ascending",  // 191
    "Sorted descending",  // 192
    "Status bar",  // 193
    "Stay on one filesystem",  // 194
    "System",  // 195
    "System area or disk image – not scanned",  // 196
    "System areas (owned by root)",  // 197
    "System folders are not visible in this sandbox.",  // 198
    "The archive could not be created.",  // 199
    "The archive is placed next to the folder, and that location is write-protected.",  // 200
    "The compressed data in the file is damaged.",  // 201
    "The delete list is empty.",  // 202
    "The file could not be read: %s",  // 203
    "The file ends before the scan in it does.",  // 204
    "The file is empty.",  // 205
    "The file is not a scan in the JSON export format.",  // 206
    "The file's format version is not supported.",  // 207
    "The folder it came from no longer exists",  // 208
    "The item could not be moved",  // 209
    "The item could not be removed",  // 210
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 211
    "The original place is on another file system",  // 212
    "The scan does not know about the new archive yet",  // 213
    "The scanned folder itself",  // 214
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 215
    "The trash already holds too many files of that name",  // 216
    "The trash no longer holds this item",  // 217
    "Theme",  // 218
    "This can take a while for large folders.",  // 219
    "This folder: %s",  // 220
    "This is not a regular file.",  // 221
    "This is not a trash folder of yours",  // 222
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 223
    "Tile enlarged: shown larger than its share",  // 224
    "Toolbar",  // 225
    "Tree",  // 226
    "Type",  // 227
    "Type to search",  // 228
    "Up one level",  // 229
    "Up one level (Alt+↑)",  // 230
    "Video",  // 231
    "View: colored map or expandable tree with exact figures",  // 232
    "Zoom in",  // 233
    "cannot export “%s” to “%s”: %s",  // 234
    "file",  // 235
    "folder",  // 236
    "group",  // 237
    "grown",  // 238
    "new",  // 239
    "newer",  // 240
    "older",  // 241
    "s",  // 242
    "shrunk",  // 243
    "since %s",  // 244
    "unchanged",  // 245
    "“%s” cannot be opened as a scan.",  // 246
    "“%s” could not be deleted: %s",  // 247
    "“%s” could not be moved to Trash: %s",  // 248
    "“%s” could not be written: %s",  // 249
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 250
    "“%s” is protected and cannot be moved to Trash.",  // 251
    "📦 Compress folder (tar.gz)",  // 252
    "🗑 Mark for deletion",  // 253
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
    "Detected junk – protected, cannot be removed",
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
    "Tile enlarged: shown larger than its share",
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
    "ملفات غير ضرورية مكتشفة – محمية، لا يمكن إزالتها",  // 79
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 80
    "من تطوير",  // 81
    "إخلاء المسؤولية",  // 82
    "تجاهل الإشعار",  // 83
    "المستندات",  // 84
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 85
    "&خروج",  // 86
    "النظام بأكمله (/)",  // 87
    "تُحذف كل عمليات الفحص المحفوظة. يمكن عرض ما نما مجددًا بعد فحص المجلد مرتين.",  // 88
    "متوقعة، متخطاة",  // 89
    "ملف",  // 90
    "الملفات",  // 91
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 92
    "ضُغط المجلد",  // 93
    "تبقى أحجام المجلدات من كل فحص على هذا الجهاز لإظهار ما نما.",  // 94
    "المجلدات",  // 95
    "انسَ",  // 96
    "انسَ سجل الفحص",  // 97
    "أتريد نسيان سجل الفحص؟",  // 98
    "يحرّر: %s",  // 99
    "النمو",  // 100
    "أخفِ",  // 101
    "مجلد المنزل",  // 102
    "الصور",  // 103
    "في مدير الملفات",  // 104
    "إلى أكبر مجلد فرعي",  // 105
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 106
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 107
    "لا يمكن نقل العناصر الموجودة داخل المهملات إلى المهملات",  // 108
    "احتفظ بسجل الفحص",  // 109
    "Kelvora",  // 110
    "اللغة",  // 111
    "مفتاح الألوان",  // 112
    "فاتح",  // 113
    "السجل",  // 114
    "السجل (%s)",  // 115
    "خريطة",  // 116
    "علّم للحذف",  // 117
    "معلَّم",  // 118
    "التحديد والحذف والضغط ومدير الملفات معطّلة.",  // 119
    "عُدّل",  // 120
    "نقاط الوصل",  // 121
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 122
    "انقل إلى المهملات",  // 123
    "نُقل %s إلى المهملات.",  // 124
    "الاسم",  // 125
    "الاسم ليس بترميز UTF-8 صالح",  // 126
    "التالي",  // 127
    "لا صلاحية وصول",  // 128
    "لا صلاحية وصول – الحجم مجهول",  // 129
    "لم يستجب أي مدير ملفات، ولا يوجد برنامج مثبّت لفتح المجلدات. ثبّت مدير ملفات، أو افتح هذا الموقع بنفسك.",  // 130
    "لم يُعثر على مدير ملفات",  // 131
    "لا نتائج مطابقة",  // 132
    "لا نتائج في أول %s عنصر",  // 133
    "لا مشكلات.",  // 134
    "لا مشكلات حقيقية.",  // 135
    "لا توجد مهملات متاحة لهذا المكان",  // 136
    "غير متاح لفحص مفتوح من ملف: قد لا تكون ملفاته على هذا الحاسوب.",  // 137
    "لم يُحذف بالكامل: يوجد نظام ملفات آخر مركّب بداخله وتُرك كما هو",  // 138
    "لم يُفحص",  // 139
    "لا شيء",  // 140
    "لا يوجد ما يُقارَن به",  // 141
    "لا شيء لعرضه هنا.",  // 142
    "افتح",  // 143
    "افتح في النافذة فحصًا محفوظًا في FILE (عادي أو gzip أو zstd).",  // 144
    "افتح المجلد الحالي في مدير الملفات",  // 145
    "افتح في مدير الملفات",  // 146
    "فتح القائمة",  // 147
    "فتح فحص محفوظ",  // 148
    "مفتوح من «%s»",  // 149
    "مفتوح من «%s»، كتبه %s",  // 150
    "فحص مفتوح من ملف",  // 151
    "جارٍ فتح «%s» …",  // 152
    "أخرى",  // 153
    "البيانات الخاصة بتطبيقات أخرى",  // 154
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 155
    "فشل الضغط",  // 156
    "المسار",  // 157
    "رُفض الإذن",  // 158
    "محمي",  // 159
    "مكان نظام محمي",  // 160
    "اختيار سريع",  // 161
    "خطأ في القراءة (لا صلاحية وصول)",  // 162
    "خطأ في القراءة (وصل متخطى)",  // 163
    "مكان للقراءة فقط",  // 164
    "وصل بعيد أو FUSE – لم يُفحص",  // 165
    "أزل من قائمة الحذف",  // 166
    "أعد فتح آخر مجلد مفحوص",  // 167
    "أعد الفحص",  // 168
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 169
    "حفظ الفحص",  // 170
    "الفحص",  // 171
    "افحص FOLDER (افتراضيًا: المجلد الحالي) واكتبه في FILE بتنسيق تصدير JSON الخاص بـ ncdu وgdu (‎-‎ للإخراج القياسي)، دون نافذة.",  // 172
    "افحص FOLDER في النافذة.",  // 173
    "اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملفات|اكتمل الفحص: %s ملفًا|اكتمل الفحص: %s ملف",  // 174
    "سجل الفحص معطّل",  // 175
    "بدأ الفحص",  // 176
    "يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 177
    "ابحث",  // 178
    "تحديد",  // 179
    "الإعدادات",  // 180
    "الحصة",  // 181
    "أظهر",  // 182
    "أظهر الكل",  // 183
    "أظهر السجل",  // 184
    "اعرض الإصدار.",  // 185
    "اعرض هذه المساعدة.",  // 186
    "الحجم",  // 187
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 188
    "ملفات صغيرة",  // 189
    "تعذّر حذف بعض عمليات الفحص المحفوظة.",  // 190
    "مرتب تصاعديًا",  // 191
    "مرتب تنازليًا",  // 192
    "شريط الحالة",  // 193
    "ابقَ ضمن نظام ملفات واحد",  // 194
    "النظام",  // 195
    "منطقة نظام أو صورة قرص – لم تُفحص",  // 196
    "مناطق النظام (يملكها الجذر)",  // 197
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 198
    "تعذّر إنشاء الأرشيف.",  // 199
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 200
    "البيانات المضغوطة في الملف تالفة.",  // 201
    "قائمة الحذف فارغة.",  // 202
    "تعذّرت قراءة الملف: %s",  // 203
    "ينتهي الملف قبل أن ينتهي الفحص الذي فيه.",  // 204
    "الملف فارغ.",  // 205
    "الملف ليس فحصًا بتنسيق تصدير JSON.",  // 206
    "إصدار تنسيق الملف غير مدعوم.",  // 207
    "المجلد الذي جاء منه لم يعد موجودًا",  // 208
    "تعذّر نقل العنصر",  // 209
    "تعذّر حذف العنصر",  // 210
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 211
    "المكان الأصلي على نظام ملفات آخر",  // 212
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 213
    "المجلد المفحوص نفسه",  // 214
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 215
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 216
    "لم تعد المهملات تحتوي على هذا العنصر",  // 217
    "السمة",  // 218
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 219
    "هذا المجلد: %s",  // 220
    "هذا ليس ملفًا عاديًا.",  // 221
    "هذا ليس مجلد مهملات خاصًا بك",  // 222
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 223
    "مربع مكبَّر: يظهر أكبر من حصته",  // 224
    "شريط الأدوات",  // 225
    "شجرة",  // 226
    "النوع",  // 227
    "اكتب للبحث",  // 228
    "مستوى واحد لأعلى",  // 229
    "مستوى واحد لأعلى (Alt+↑)",  // 230
    "الفيديو",  // 231
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 232
    "قرّب",  // 233
    "تعذّر تصدير «%s» إلى «%s»: %s",  // 234
    "ملف",  // 235
    "مجلد",  // 236
    "مجموعة",  // 237
    "نما",  // 238
    "جديد",  // 239
    "أحدث",  // 240
    "أقدم",  // 241
    "ث",  // 242
    "تقلّص",  // 243
    "منذ %s",  // 244
    "دون تغيير",  // 245
    "لا يمكن فتح «%s» كفحص.",  // 246
    "تعذّر حذف «%s»: %s",  // 247
    "تعذّر نقل «%s» إلى المهملات: %s",  // 248
    "تعذّرت كتابة «%s»: %s",  // 249
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 250
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 251
    "📦 اضغط المجلد (tar.gz)",  // 252
    "🗑 علّم للحذف",  // 253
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
    "Zjištěná nepotřebná data – chráněno, nelze odstranit",  // 79
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 80
    "Vyvinul",  // 81
    "Upozornění",  // 82
    "Zavřít oznámení",  // 83
    "Dokumenty",  // 84
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 85
    "&Ukončit",  // 86
    "Celý systém (/)",  // 87
    "Všechna uložená prohledávání budou smazána. Co narostlo, lze znovu zobrazit, jakmile bude složka prohledána dvakrát.",  // 88
    "Očekávané, přeskočené",  // 89
    "Soubor",  // 90
    "Soubory",  // 91
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 92
    "Složka zkomprimována",  // 93
    "Velikosti složek z každého prohledávání zůstanou zde, aby bylo vidět, co narostlo.",  // 94
    "Složky",  // 95
    "Zapomenout",  // 96
    "Zapomenout historii prohledávání",  // 97
    "Zapomenout historii prohledávání?",  // 98
    "Uvolní: %s",  // 99
    "Nárůst",  // 100
    "Skrýt",  // 101
    "Domovská složka",  // 102
    "Obrázky",  // 103
    "Ve správci souborů",  // 104
    "Do největší podsložky",  // 105
    "Do největší podsložky (Alt+↓)",  // 106
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 107
    "Položky uvnitř koše nelze přesunout do koše",  // 108
    "Uchovávat historii prohledávání",  // 109
    "Kelvora",  // 110
    "Jazyk",  // 111
    "Legenda",  // 112
    "Světlý",  // 113
    "Protokol",  // 114
    "Protokol (%s)",  // 115
    "Mapa",  // 116
    "Označit ke smazání",  // 117
    "Označeno",  // 118
    "Označování, mazání, komprimace a správce souborů jsou vypnuté.",  // 119
    "Změněno",  // 120
    "Přípojné body",  // 121
    "Přesunout do koše položky: %s · %s?",  // 122
    "Přesunout do koše",  // 123
    "Do koše přesunuto %s.",  // 124
    "Název",  // 125
    "Název není platné UTF-8",  // 126
    "Další",  // 127
    "Bez přístupu",  // 128
    "Bez přístupu – velikost neznámá",  // 129
    "Žádný správce souborů neodpověděl a není nainstalován žádný program pro otevírání složek. Nainstalujte správce souborů, nebo toto umístění otevřete sami.",  // 130
    "Nebyl nalezen žádný správce souborů",  // 131
    "Žádné výsledky",  // 132
    "Žádná shoda mezi prvními %s položkami",  // 133
    "Žádné problémy.",  // 134
    "Žádné skutečné problémy.",  // 135
    "Pro toto umístění není k dispozici žádný koš",  // 136
    "Není k dispozici u prohledávání otevřeného ze souboru: jeho soubory na tomto počítači být nemusí.",  // 137
    "Neodstraněno úplně: uvnitř je připojen jiný souborový systém, který zůstal beze změny",  // 138
    "Neprohledáno",  // 139
    "Nic",  // 140
    "Není s čím porovnat",  // 141
    "Není tu nic k zobrazení.",  // 142
    "Otevřít",  // 143
    "Otevře v okně prohledávání uložené ve FILE (prosté, gzip nebo zstd).",  // 144
    "Otevřít aktuální složku ve správci souborů",  // 145
    "Otevřít ve správci souborů",  // 146
    "Otevřít nabídku",  // 147
    "Otevřít prohledávání",  // 148
    "Otevřeno z „%s“",  // 149
    "Otevřeno z „%s“, zapsal %s",  // 150
    "Otevřené prohledávání",  // 151
    "Otevírá se „%s“ …",  // 152
    "Ostatní",  // 153
    "Soukromá data jiných aplikací",  // 154
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 155
    "Komprimace selhala",  // 156
    "Cesta",  // 157
    "Přístup odepřen",  // 158
    "Chráněno",  // 159
    "Chráněné systémové umístění",  // 160
    "Rychlý výběr",  // 161
    "Chyba čtení (bez přístupu)",  // 162
    "Chyba čtení (přeskočené připojení)",  // 163
    "Umístění jen pro čtení",  // 164
    "Vzdálené připojení nebo FUSE – neprohledáno",  // 165
    "Odebrat ze seznamu ke smazání",  // 166
    "Znovu otevřít naposledy prohledanou složku",  // 167
    "Znovu prohledat",  // 168
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 169
    "Uložit prohledávání",  // 170
    "Prohledávání",  // 171
    "Prohledá FOLDER (výchozí: aktuální složka) a zapíše jej do FILE ve formátu exportu JSON programů ncdu a gdu („-“ pro standardní výstup), bez okna.",  // 172
    "Prohledá FOLDER v okně.",  // 173
    "Prohledávání dokončeno: %s soubor|Prohledávání dokončeno: %s soubory|Prohledávání dokončeno: %s souborů",  // 174
    "Historie prohledávání je vypnutá",  // 175
    "Prohledávání zahájeno",  // 176
    "Prohledávání… na %s z %s jádra procesoru|Prohledávání… na %s z %s jader procesoru|Prohledávání… na %s z %s jader procesoru",  // 177
    "Hledat",  // 178
    "Vybrat",  // 179
    "Nastavení",  // 180
    "Podíl",  // 181
    "Zobrazit",  // 182
    "Zobrazit vše",  // 183
    "Zobrazit protokol",  // 184
    "Zobrazí verzi.",  // 185
    "Zobrazí tuto nápovědu.",  // 186
    "Velikost",  // 187
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 188
    "Malé soubory",  // 189
    "Některá uložená prohledávání nelze smazat.",  // 190
    "Seřazeno vzestupně",  // 191
    "Seřazeno sestupně",  // 192
    "Stavová lišta",  // 193
    "Zůstat na jednom souborovém systému",  // 194
    "Systém",  // 195
    "Systémová oblast nebo obraz disku – neprohledáno",  // 196
    "Systémové oblasti (vlastní root)",  // 197
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 198
    "Archiv se nepodařilo vytvořit.",  // 199
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 200
    "Komprimovaná data v souboru jsou poškozená.",  // 201
    "Seznam ke smazání je prázdný.",  // 202
    "Soubor nelze přečíst: %s",  // 203
    "Soubor končí dřív než prohledávání v něm.",  // 204
    "Soubor je prázdný.",  // 205
    "Soubor není prohledávání ve formátu exportu JSON.",  // 206
    "Verze formátu souboru není podporována.",  // 207
    "Složka, ze které pochází, už neexistuje",  // 208
    "Položku se nepodařilo přesunout",  // 209
    "Položku nebylo možné odstranit",  // 210
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 211
    "Původní umístění je na jiném souborovém systému",  // 212
    "Prohledávání o novém archivu zatím neví",  // 213
    "Samotná prohledávaná složka",  // 214
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 215
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 216
    "Koš už tuto položku neobsahuje",  // 217
    "Motiv",  // 218
    "U velkých složek to může chvíli trvat.",  // 219
    "Tato složka: %s",  // 220
    "Toto není běžný soubor.",  // 221
    "Toto není vaše složka koše",  // 222
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 223
    "Zvětšená dlaždice: zobrazena větší, než odpovídá jejímu podílu",  // 224
    "Nástrojová lišta",  // 225
    "Strom",  // 226
    "Typ",  // 227
    "Pište pro hledání",  // 228
    "O úroveň výš",  // 229
    "O úroveň výš (Alt+↑)",  // 230
    "Video",  // 231
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 232
    "Přiblížit",  // 233
    "„%s“ nelze exportovat do „%s“: %s",  // 234
    "soubor",  // 235
    "složka",  // 236
    "skupina",  // 237
    "zvětšeno",  // 238
    "nová",  // 239
    "novější",  // 240
    "starší",  // 241
    "s",  // 242
    "zmenšeno",  // 243
    "od %s",  // 244
    "beze změny",  // 245
    "„%s“ nelze otevřít jako prohledávání.",  // 246
    "Položku „%s“ se nepodařilo smazat: %s",  // 247
    "Položku „%s“ se nepodařilo přesunout do koše: %s",  // 248
    "„%s“ nelze zapsat: %s",  // 249
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 250
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 251
    "📦 Komprimovat složku (tar.gz)",  // 252
    "🗑 Označit ke smazání",  // 253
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
    "Fundet skrald – beskyttet, kan ikke fjernes",  // 79
    "Fundet skrald – normalt sikkert at fjerne",  // 80
    "Udviklet af",  // 81
    "Ansvarsfraskrivelse",  // 82
    "Luk meddelelse",  // 83
    "Dokumenter",  // 84
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 85
    "&Afslut",  // 86
    "Hele systemet (/)",  // 87
    "Alle gemte skanninger slettes. Hvad der er vokset, kan vises igen, når en mappe er blevet skannet to gange.",  // 88
    "Forventede, sprunget over",  // 89
    "Fil",  // 90
    "Filer",  // 91
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 92
    "Mappe komprimeret",  // 93
    "Mappestørrelser fra hver skanning gemmes her for at vise, hvad der er vokset.",  // 94
    "Mapper",  // 95
    "Glem",  // 96
    "Glem skanningshistorik",  // 97
    "Glem skanningshistorikken?",  // 98
    "Frigør: %s",  // 99
    "Vækst",  // 100
    "Skjul",  // 101
    "Hjemmemappe",  // 102
    "Billeder",  // 103
    "I filhåndtering",  // 104
    "Ind i den største undermappe",  // 105
    "Ind i den største undermappe (Alt+↓)",  // 106
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 107
    "Elementer i en papirkurv kan ikke flyttes til en papirkurv",  // 108
    "Gem skanningshistorik",  // 109
    "Kelvora",  // 110
    "Sprog",  // 111
    "Farveforklaring",  // 112
    "Lys",  // 113
    "Logbog",  // 114
    "Logbog (%s)",  // 115
    "Kort",  // 116
    "Markér til sletning",  // 117
    "Markeret",  // 118
    "Markering, sletning, komprimering og filhåndtering er slået fra.",  // 119
    "Ændret",  // 120
    "Monteringspunkter",  // 121
    "Flyt %s element(er) · %s til papirkurven?",  // 122
    "Flyt til papirkurven",  // 123
    "Flyttede %s til papirkurven.",  // 124
    "Navn",  // 125
    "Navnet er ikke gyldig UTF-8",  // 126
    "Næste",  // 127
    "Ingen adgang",  // 128
    "Ingen adgang – størrelse ukendt",  // 129
    "Ingen filhåndtering svarede, og der er ikke installeret noget program til at åbne mapper. Installér en filhåndtering, eller åbn placeringen selv.",  // 130
    "Ingen filhåndtering fundet",  // 131
    "Ingen resultater",  // 132
    "Ingen resultater blandt de første %s elementer",  // 133
    "Ingen problemer.",  // 134
    "Ingen egentlige problemer.",  // 135
    "Der findes ingen papirkurv til denne placering",  // 136
    "Ikke tilgængelig for en skanning åbnet fra en fil: dens filer er måske ikke på denne computer.",  // 137
    "Ikke helt fjernet: et andet filsystem er monteret indeni og blev ladt urørt",  // 138
    "Ikke skannet",  // 139
    "Intet",  // 140
    "Intet at sammenligne med",  // 141
    "Her er intet at vise.",  // 142
    "Åbn",  // 143
    "Åbner en skanning gemt i FILE (ukomprimeret, gzip eller zstd) i vinduet.",  // 144
    "Åbn den aktuelle mappe i filhåndtering",  // 145
    "Åbn i filhåndtering",  // 146
    "Åbn menu",  // 147
    "Åbn skanning",  // 148
    "Åbnet fra “%s”",  // 149
    "Åbnet fra “%s”, skrevet af %s",  // 150
    "Åbnet skanning",  // 151
    "Åbner “%s” …",  // 152
    "Andet",  // 153
    "Andre programmers private data",  // 154
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 155
    "Komprimering mislykkedes",  // 156
    "Sti",  // 157
    "Adgang nægtet",  // 158
    "Beskyttet",  // 159
    "Beskyttet systemplacering",  // 160
    "Hurtigvalg",  // 161
    "Læsefejl (ingen adgang)",  // 162
    "Læsefejl (montering sprunget over)",  // 163
    "Skrivebeskyttet placering",  // 164
    "Netværks- eller FUSE-montering – ikke skannet",  // 165
    "Fjern fra slettelisten",  // 166
    "Genåbn den sidst skannede mappe",  // 167
    "Skan igen",  // 168
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 169
    "Gem skanning",  // 170
    "Skanning",  // 171
    "Skanner FOLDER (standard: den aktuelle mappe) og skriver den til FILE i ncdu og gdus JSON-eksportformat (“-” for standardoutput), uden vindue.",  // 172
    "Skanner FOLDER i vinduet.",  // 173
    "Skanning færdig: %s fil|Skanning færdig: %s filer",  // 174
    "Skanningshistorik er slået fra",  // 175
    "Skanning startet",  // 176
    "Skanner … på %s af %s CPU-kerne|Skanner … på %s af %s CPU-kerner",  // 177
    "Søg",  // 178
    "Vælg",  // 179
    "Indstillinger",  // 180
    "Andel",  // 181
    "Vis",  // 182
    "Vis alle",  // 183
    "Vis logbog",  // 184
    "Viser versionen.",  // 185
    "Viser denne hjælp.",  // 186
    "Størrelse",  // 187
    "Størrelser viser den plads, der faktisk optages på disken.",  // 188
    "Små filer",  // 189
    "Nogle gemte skanninger kunne ikke slettes.",  // 190
    "Sorteret stigende",  // 191
    "Sorteret faldende",  // 192
    "Statuslinje",  // 193
    "Bliv på ét filsystem",  // 194
    "System",  // 195
    "Systemområde eller diskaftryk – ikke skannet",  // 196
    "Systemområder (ejet af root)",  // 197
    "Systemmapper er ikke synlige i denne sandkasse.",  // 198
    "Arkivet kunne ikke oprettes.",  // 199
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 200
    "De komprimerede data i filen er beskadigede.",  // 201
    "Slettelisten er tom.",  // 202
    "Filen kunne ikke læses: %s",  // 203
    "Filen slutter, før skanningen i den gør.",  // 204
    "Filen er tom.",  // 205
    "Filen er ikke en skanning i JSON-eksportformatet.",  // 206
    "Filens formatversion understøttes ikke.",  // 207
    "Mappen, det kom fra, findes ikke længere",  // 208
    "Elementet kunne ikke flyttes",  // 209
    "Elementet kunne ikke fjernes",  // 210
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 211
    "Den oprindelige placering ligger på et andet filsystem",  // 212
    "Skanningen kender endnu ikke det nye arkiv",  // 213
    "Selve den skannede mappe",  // 214
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 215
    "Papirkurven indeholder allerede for mange filer med det navn",  // 216
    "Papirkurven indeholder ikke længere dette element",  // 217
    "Tema",  // 218
    "Det kan tage et stykke tid for store mapper.",  // 219
    "Denne mappe: %s",  // 220
    "Dette er ikke en almindelig fil.",  // 221
    "Dette er ikke en af dine papirkurvsmapper",  // 222
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 223
    "Forstørret felt: vist større end sin andel",  // 224
    "Værktøjslinje",  // 225
    "Træ",  // 226
    "Type",  // 227
    "Skriv for at søge",  // 228
    "Et niveau op",  // 229
    "Et niveau op (Alt+↑)",  // 230
    "Video",  // 231
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 232
    "Zoom ind",  // 233
    "kan ikke eksportere “%s” til “%s”: %s",  // 234
    "fil",  // 235
    "mappe",  // 236
    "gruppe",  // 237
    "vokset",  // 238
    "ny",  // 239
    "nyere",  // 240
    "ældre",  // 241
    "s",  // 242
    "skrumpet",  // 243
    "siden %s",  // 244
    "uændret",  // 245
    "“%s” kan ikke åbnes som en skanning.",  // 246
    "“%s” kunne ikke slettes: %s",  // 247
    "“%s” kunne ikke flyttes til papirkurven: %s",  // 248
    "“%s” kunne ikke skrives: %s",  // 249
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 250
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 251
    "📦 Komprimér mappe (tar.gz)",  // 252
    "🗑 Markér til sletning",  // 253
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
    "Erkannter Datenmüll – geschützt, nicht entfernbar",  // 79
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 80
    "Entwickelt von",  // 81
    "Haftungsausschluss",  // 82
    "Hinweis schließen",  // 83
    "Dokumente",  // 84
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 85
    "&Beenden",  // 86
    "Gesamtes System (/)",  // 87
    "Alle gespeicherten Scans werden gelöscht. Was gewachsen ist, lässt sich wieder zeigen, sobald ein Ordner zweimal gescannt wurde.",  // 88
    "Erwartet, übersprungen",  // 89
    "Datei",  // 90
    "Dateien",  // 91
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 92
    "Ordner komprimiert",  // 93
    "Ordnergrößen jedes Scans bleiben hier gespeichert, um den Zuwachs zu zeigen.",  // 94
    "Ordner",  // 95
    "Vergessen",  // 96
    "Scan-Verlauf vergessen",  // 97
    "Scan-Verlauf vergessen?",  // 98
    "Gibt frei: %s",  // 99
    "Zuwachs",  // 100
    "Ausblenden",  // 101
    "Persönlicher Ordner",  // 102
    "Bilder",  // 103
    "Im Dateimanager",  // 104
    "In den größten Unterordner",  // 105
    "In den größten Unterordner (Alt+↓)",  // 106
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 107
    "Objekte in einem Papierkorb können nicht in einen Papierkorb verschoben werden",  // 108
    "Scan-Verlauf behalten",  // 109
    "Kelvora",  // 110
    "Sprache",  // 111
    "Legende",  // 112
    "Hell",  // 113
    "Protokoll",  // 114
    "Protokoll (%s)",  // 115
    "Karte",  // 116
    "Zum Löschen vormerken",  // 117
    "Vorgemerkt",  // 118
    "Markieren, Löschen, Komprimieren und der Dateimanager sind aus.",  // 119
    "Geändert",  // 120
    "Einhängepunkte",  // 121
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 122
    "In den Papierkorb verschieben",  // 123
    "%s in den Papierkorb verschoben.",  // 124
    "Name",  // 125
    "Name ist kein gültiges UTF-8",  // 126
    "Nächster",  // 127
    "Kein Zugriff",  // 128
    "Kein Zugriff – Größe unbekannt",  // 129
    "Kein Dateimanager hat geantwortet, und es ist kein Programm zum Öffnen von Ordnern installiert. Installieren Sie einen Dateimanager oder öffnen Sie diesen Ort selbst.",  // 130
    "Kein Dateimanager gefunden",  // 131
    "Keine Treffer",  // 132
    "Keine Treffer in den ersten %s Elementen",  // 133
    "Keine Probleme.",  // 134
    "Keine echten Probleme.",  // 135
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 136
    "Nicht verfügbar für einen aus einer Datei geöffneten Scan: Seine Dateien sind vielleicht nicht auf diesem Computer.",  // 137
    "Nicht vollständig entfernt: Darin ist ein anderes Dateisystem eingehängt, das unverändert blieb",  // 138
    "Nicht gescannt",  // 139
    "Nichts",  // 140
    "Nichts zum Vergleichen",  // 141
    "Hier gibt es nichts anzuzeigen.",  // 142
    "Öffnen",  // 143
    "Öffnet einen in FILE gespeicherten Scan (unkomprimiert, gzip oder zstd) im Fenster.",  // 144
    "Aktuellen Ordner im Dateimanager öffnen",  // 145
    "Im Dateimanager öffnen",  // 146
    "Menü öffnen",  // 147
    "Scan öffnen",  // 148
    "Geöffnet aus „%s“",  // 149
    "Geöffnet aus „%s“, geschrieben von %s",  // 150
    "Geöffneter Scan",  // 151
    "„%s“ wird geöffnet …",  // 152
    "Sonstiges",  // 153
    "Private Daten anderer Apps",  // 154
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 155
    "Komprimieren fehlgeschlagen",  // 156
    "Pfad",  // 157
    "Zugriff verweigert",  // 158
    "Geschützt",  // 159
    "Geschützter Systemort",  // 160
    "Schnellauswahl",  // 161
    "Lesefehler (kein Zugriff)",  // 162
    "Lesefehler (Einhängepunkt übersprungen)",  // 163
    "Schreibgeschützter Ort",  // 164
    "Netzwerk- oder FUSE-Einhängepunkt – nicht gescannt",  // 165
    "Aus der Löschliste entfernen",  // 166
    "Zuletzt gescannten Ordner erneut öffnen",  // 167
    "Neu scannen",  // 168
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 169
    "Scan speichern",  // 170
    "Scannen",  // 171
    "Scannt FOLDER (Standard: der aktuelle Ordner) und schreibt ihn im JSON-Exportformat von ncdu und gdu in FILE („-“ für die Standardausgabe), ohne Fenster.",  // 172
    "Scannt FOLDER im Fenster.",  // 173
    "Scan abgeschlossen: %s Datei|Scan abgeschlossen: %s Dateien",  // 174
    "Scan-Verlauf ist aus",  // 175
    "Scan gestartet",  // 176
    "Scannen … auf %s von %s CPU-Kern|Scannen … auf %s von %s CPU-Kernen",  // 177
    "Suche",  // 178
    "Auswählen",  // 179
    "Einstellungen",  // 180
    "Anteil",  // 181
    "Anzeigen",  // 182
    "Alle anzeigen",  // 183
    "Protokoll anzeigen",  // 184
    "Zeigt die Version.",  // 185
    "Zeigt diese Hilfe.",  // 186
    "Größe",  // 187
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 188
    "Kleine Dateien",  // 189
    "Einige gespeicherte Scans konnten nicht gelöscht werden.",  // 190
    "Aufsteigend sortiert",  // 191
    "Absteigend sortiert",  // 192
    "Statusleiste",  // 193
    "Im selben Dateisystem bleiben",  // 194
    "System",  // 195
    "Systembereich oder Datenträgerabbild – nicht gescannt",  // 196
    "Systembereiche (gehören root)",  // 197
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 198
    "Das Archiv konnte nicht erstellt werden.",  // 199
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 200
    "Die komprimierten Daten in der Datei sind beschädigt.",  // 201
    "Die Löschliste ist leer.",  // 202
    "Die Datei konnte nicht gelesen werden: %s",  // 203
    "Die Datei endet vor dem Scan darin.",  // 204
    "Die Datei ist leer.",  // 205
    "Die Datei ist kein Scan im JSON-Exportformat.",  // 206
    "Die Formatversion der Datei wird nicht unterstützt.",  // 207
    "Der Ordner, aus dem es stammt, existiert nicht mehr",  // 208
    "Das Element konnte nicht verschoben werden",  // 209
    "Das Objekt konnte nicht entfernt werden",  // 210
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 211
    "Der ursprüngliche Ort liegt auf einem anderen Dateisystem",  // 212
    "Der Scan kennt das neue Archiv noch nicht",  // 213
    "Der gescannte Ordner selbst",  // 214
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 215
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 216
    "Der Papierkorb enthält dieses Objekt nicht mehr",  // 217
    "Design",  // 218
    "Bei großen Ordnern kann das eine Weile dauern.",  // 219
    "Dieser Ordner: %s",  // 220
    "Das ist keine gewöhnliche Datei.",  // 221
    "Dies ist kein Papierkorb-Ordner von Ihnen",  // 222
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 223
    "Vergrößerte Kachel: größer dargestellt als ihr Anteil",  // 224
    "Werkzeugleiste",  // 225
    "Baum",  // 226
    "Typ",  // 227
    "Tippen zum Suchen",  // 228
    "Eine Ebene nach oben",  // 229
    "Eine Ebene nach oben (Alt+↑)",  // 230
    "Video",  // 231
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 232
    "Hineinzoomen",  // 233
    "„%s“ kann nicht nach „%s“ exportiert werden: %s",  // 234
    "Datei",  // 235
    "Ordner",  // 236
    "Gruppe",  // 237
    "gewachsen",  // 238
    "neu",  // 239
    "neuer",  // 240
    "älter",  // 241
    "s",  // 242
    "geschrumpft",  // 243
    "seit %s",  // 244
    "unverändert",  // 245
    "„%s“ kann nicht als Scan geöffnet werden.",  // 246
    "„%s“ konnte nicht gelöscht werden: %s",  // 247
    "„%s“ konnte nicht in den Papierkorb verschoben werden: %s",  // 248
    "„%s“ konnte nicht geschrieben werden: %s",  // 249
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 250
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 251
    "📦 Ordner komprimieren (tar.gz)",  // 252
    "🗑 Zum Löschen vormerken",  // 253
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
    "Περιττά αρχεία – προστατεύονται, δεν μπορούν να αφαιρεθούν",  // 79
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 80
    "Ανάπτυξη από",  // 81
    "Αποποίηση ευθυνών",  // 82
    "Απόρριψη ειδοποίησης",  // 83
    "Έγγραφα",  // 84
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 85
    "Έ&ξοδος",  // 86
    "Ολόκληρο το σύστημα (/)",  // 87
    "Όλες οι αποθηκευμένες σαρώσεις διαγράφονται. Η αύξηση θα εμφανιστεί ξανά μόλις ένας φάκελος σαρωθεί δύο φορές.",  // 88
    "Αναμενόμενα, παραλείφθηκαν",  // 89
    "Αρχείο",  // 90
    "Αρχεία",  // 91
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 92
    "Ο φάκελος συμπιέστηκε",  // 93
    "Τα μεγέθη φακέλων κάθε σάρωσης μένουν εδώ για να φαίνεται η αύξηση.",  // 94
    "Φάκελοι",  // 95
    "Διαγραφή",  // 96
    "Διαγραφή ιστορικού σαρώσεων",  // 97
    "Διαγραφή ιστορικού σαρώσεων;",  // 98
    "Ελευθερώνει: %s",  // 99
    "Αύξηση",  // 100
    "Απόκρυψη",  // 101
    "Προσωπικός φάκελος",  // 102
    "Εικόνες",  // 103
    "Άνοιγμα φακέλου",  // 104
    "Στον μεγαλύτερο υποφάκελο",  // 105
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 106
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 107
    "Τα στοιχεία μέσα στα απορρίμματα δεν μπορούν να μετακινηθούν στα απορρίμματα",  // 108
    "Διατήρηση ιστορικού σαρώσεων",  // 109
    "Kelvora",  // 110
    "Γλώσσα",  // 111
    "Υπόμνημα",  // 112
    "Φωτεινό",  // 113
    "Καταγραφή",  // 114
    "Καταγραφή (%s)",  // 115
    "Χάρτης",  // 116
    "Σήμανση για διαγραφή",  // 117
    "Σημειωμένο",  // 118
    "Η επισήμανση, η διαγραφή, η συμπίεση και η διαχείριση αρχείων είναι ανενεργές.",  // 119
    "Τροποποίηση",  // 120
    "Σημεία προσάρτησης",  // 121
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 122
    "Μετακίνηση στα απορρίμματα",  // 123
    "Μετακινήθηκαν %s στα απορρίμματα.",  // 124
    "Όνομα",  // 125
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 126
    "Επόμενο",  // 127
    "Χωρίς πρόσβαση",  // 128
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 129
    "Καμία διαχείριση αρχείων δεν απάντησε και δεν είναι εγκατεστημένο πρόγραμμα για το άνοιγμα φακέλων. Εγκαταστήστε μια διαχείριση αρχείων ή ανοίξτε αυτή τη θέση μόνοι σας.",  // 130
    "Δεν βρέθηκε διαχείριση αρχείων",  // 131
    "Κανένα αποτέλεσμα",  // 132
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 133
    "Κανένα πρόβλημα.",  // 134
    "Κανένα πραγματικό πρόβλημα.",  // 135
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 136
    "Δεν είναι διαθέσιμο για σάρωση που άνοιξε από αρχείο: τα αρχεία της ίσως δεν βρίσκονται σε αυτόν τον υπολογιστή.",  // 137
    "Δεν αφαιρέθηκε πλήρως: μέσα είναι προσαρτημένο άλλο σύστημα αρχείων, που έμεινε ως είχε",  // 138
    "Δεν σαρώθηκε",  // 139
    "Τίποτα",  // 140
    "Τίποτα για σύγκριση",  // 141
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 142
    "Άνοιγμα",  // 143
    "Ανοίγει στο παράθυρο μια σάρωση αποθηκευμένη στο FILE (απλό, gzip ή zstd).",  // 144
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 145
    "Άνοιγμα στη διαχείριση αρχείων",  // 146
    "Άνοιγμα μενού",  // 147
    "Άνοιγμα σάρωσης",  // 148
    "Άνοιξε από το «%s»",  // 149
    "Άνοιξε από το «%s», γράφτηκε από %s",  // 150
    "Ανοιγμένη σάρωση",  // 151
    "Άνοιγμα του «%s» …",  // 152
    "Άλλα",  // 153
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 154
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 155
    "Η συμπίεση απέτυχε",  // 156
    "Διαδρομή",  // 157
    "Δεν επιτρέπεται η πρόσβαση",  // 158
    "Προστατευμένο",  // 159
    "Προστατευμένη θέση συστήματος",  // 160
    "Γρήγορη επιλογή",  // 161
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 162
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 163
    "Θέση μόνο για ανάγνωση",  // 164
    "Απομακρυσμένη προσάρτηση ή FUSE – δεν σαρώθηκε",  // 165
    "Αφαίρεση από τη λίστα διαγραφής",  // 166
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 167
    "Επανασάρωση",  // 168
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 169
    "Αποθήκευση σάρωσης",  // 170
    "Σάρωση",  // 171
    "Σαρώνει τον φάκελο FOLDER (προεπιλογή: ο τρέχων φάκελος) και τον γράφει στο FILE σε μορφή εξαγωγής JSON των ncdu και gdu («-» για την τυπική έξοδο), χωρίς παράθυρο.",  // 172
    "Σαρώνει τον φάκελο FOLDER στο παράθυρο.",  // 173
    "Η σάρωση ολοκληρώθηκε: %s αρχείο|Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 174
    "Το ιστορικό σαρώσεων είναι ανενεργό",  // 175
    "Η σάρωση ξεκίνησε",  // 176
    "Σάρωση… σε %s από %s πυρήνα CPU|Σάρωση… σε %s από %s πυρήνες CPU",  // 177
    "Αναζήτηση",  // 178
    "Επιλογή",  // 179
    "Ρυθμίσεις",  // 180
    "Μερίδιο",  // 181
    "Εμφάνιση",  // 182
    "Εμφάνιση όλων",  // 183
    "Εμφάνιση καταγραφής",  // 184
    "Εμφανίζει την έκδοση.",  // 185
    "Εμφανίζει αυτή τη βοήθεια.",  // 186
    "Μέγεθος",  // 187
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 188
    "Μικρά αρχεία",  // 189
    "Ορισμένες αποθηκευμένες σαρώσεις δεν ήταν δυνατό να διαγραφούν.",  // 190
    "Αύξουσα ταξινόμηση",  // 191
    "Φθίνουσα ταξινόμηση",  // 192
    "Γραμμή κατάστασης",  // 193
    "Παραμονή σε ένα σύστημα αρχείων",  // 194
    "Σύστημα",  // 195
    "Περιοχή συστήματος ή εικόνα δίσκου – δεν σαρώθηκε",  // 196
    "Περιοχές συστήματος (ανήκουν στον root)",  // 197
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 198
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 199
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 200
    "Τα συμπιεσμένα δεδομένα του αρχείου είναι κατεστραμμένα.",  // 201
    "Η λίστα διαγραφής είναι κενή.",  // 202
    "Δεν ήταν δυνατή η ανάγνωση του αρχείου: %s",  // 203
    "Το αρχείο τελειώνει πριν από τη σάρωση που περιέχει.",  // 204
    "Το αρχείο είναι κενό.",  // 205
    "Το αρχείο δεν είναι σάρωση σε μορφή εξαγωγής JSON.",  // 206
    "Η έκδοση μορφής του αρχείου δεν υποστηρίζεται.",  // 207
    "Ο φάκελος από τον οποίο προήλθε δεν υπάρχει πια",  // 208
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 209
    "Δεν ήταν δυνατή η αφαίρεση του στοιχείου",  // 210
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 211
    "Η αρχική θέση βρίσκεται σε άλλο σύστημα αρχείων",  // 212
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 213
    "Ο ίδιος ο φάκελος της σάρωσης",  // 214
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 215
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 216
    "Τα απορρίμματα δεν περιέχουν πια αυτό το στοιχείο",  // 217
    "Θέμα",  // 218
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 219
    "Αυτός ο φάκελος: %s",  // 220
    "Αυτό δεν είναι κανονικό αρχείο.",  // 221
    "Αυτός δεν είναι δικός σας φάκελος απορριμμάτων",  // 222
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 223
    "Μεγεθυμένο πλακίδιο: εμφανίζεται μεγαλύτερο από το μερίδιό του",  // 224
    "Γραμμή εργαλείων",  // 225
    "Δέντρο",  // 226
    "Τύπος",  // 227
    "Πληκτρολογήστε για αναζήτηση",  // 228
    "Ένα επίπεδο πάνω",  // 229
    "Ένα επίπεδο πάνω (Alt+↑)",  // 230
    "Βίντεο",  // 231
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 232
    "Μεγέθυνση",  // 233
    "δεν είναι δυνατή η εξαγωγή του «%s» στο «%s»: %s",  // 234
    "αρχείο",  // 235
    "φάκελος",  // 236
    "ομάδα",  // 237
    "αυξήθηκε",  // 238
    "νέος",  // 239
    "νεότερα",  // 240
    "παλαιότερα",  // 241
    "δ",  // 242
    "μειώθηκε",  // 243
    "από %s",  // 244
    "αμετάβλητος",  // 245
    "Το «%s» δεν μπορεί να ανοιχτεί ως σάρωση.",  // 246
    "Το «%s» δεν διαγράφηκε: %s",  // 247
    "Το «%s» δεν μετακινήθηκε στα απορρίμματα: %s",  // 248
    "Δεν ήταν δυνατή η εγγραφή του «%s»: %s",  // 249
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 250
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 251
    "📦 Συμπίεση φακέλου (tar.gz)",  // 252
    "🗑 Σήμανση για διαγραφή",  // 253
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
    "Residuo detectado – protegido, no se puede eliminar",  // 79
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 80
    "Desarrollado por",  // 81
    "Aviso legal",  // 82
    "Descartar aviso",  // 83
    "Documentos",  // 84
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 85
    "&Salir",  // 86
    "Todo el sistema (/)",  // 87
    "Se eliminan todos los análisis guardados. Lo que ha crecido podrá mostrarse de nuevo cuando una carpeta se haya analizado dos veces.",  // 88
    "Esperados, omitidos",  // 89
    "Archivo",  // 90
    "Archivos",  // 91
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 92
    "Carpeta comprimida",  // 93
    "Los tamaños de carpeta de cada análisis se guardan aquí para mostrar lo que creció.",  // 94
    "Carpetas",  // 95
    "Olvidar",  // 96
    "Olvidar el historial de análisis",  // 97
    "¿Olvidar el historial de análisis?",  // 98
    "Libera: %s",  // 99
    "Aumento",  // 100
    "Ocultar",  // 101
    "Carpeta personal",  // 102
    "Imágenes",  // 103
    "Mostrar en carpeta",  // 104
    "A la subcarpeta más grande",  // 105
    "A la subcarpeta más grande (Alt+↓)",  // 106
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 107
    "Los elementos que están en una papelera no se pueden mover a una papelera",  // 108
    "Guardar el historial de análisis",  // 109
    "Kelvora",  // 110
    "Idioma",  // 111
    "Leyenda",  // 112
    "Claro",  // 113
    "Registro",  // 114
    "Registro (%s)",  // 115
    "Mapa",  // 116
    "Marcar para eliminar",  // 117
    "Marcado",  // 118
    "Marcar, eliminar, comprimir y el gestor de archivos están desactivados.",  // 119
    "Modificado",  // 120
    "Puntos de montaje",  // 121
    "¿Mover %s elemento(s) · %s a la papelera?",  // 122
    "Mover a la papelera",  // 123
    "%s movidos a la papelera.",  // 124
    "Nombre",  // 125
    "El nombre no es UTF-8 válido",  // 126
    "Siguiente",  // 127
    "Sin acceso",  // 128
    "Sin acceso – tamaño desconocido",  // 129
    "Ningún gestor de archivos respondió y no hay ningún programa instalado para abrir carpetas. Instale un gestor de archivos o abra esta ubicación usted mismo.",  // 130
    "No se encontró ningún gestor de archivos",  // 131
    "Sin coincidencias",  // 132
    "Sin coincidencias en los primeros %s elementos",  // 133
    "Sin problemas.",  // 134
    "Sin problemas reales.",  // 135
    "No hay ninguna papelera disponible para esta ubicación",  // 136
    "No disponible para un análisis abierto desde un archivo: puede que sus archivos no estén en este equipo.",  // 137
    "No se eliminó por completo: dentro hay montado otro sistema de archivos, que se dejó como estaba",  // 138
    "Sin analizar",  // 139
    "Nada",  // 140
    "Nada con qué comparar",  // 141
    "No hay nada que mostrar aquí.",  // 142
    "Abrir",  // 143
    "Abre en la ventana un análisis guardado en FILE (sin comprimir, gzip o zstd).",  // 144
    "Abrir la carpeta actual en el gestor de archivos",  // 145
    "Abrir en el gestor de archivos",  // 146
    "Abrir menú",  // 147
    "Abrir análisis",  // 148
    "Abierto desde «%s»",  // 149
    "Abierto desde «%s», escrito por %s",  // 150
    "Análisis abierto",  // 151
    "Abriendo «%s» …",  // 152
    "Otros",  // 153
    "Datos privados de otras aplicaciones",  // 154
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 155
    "Falló la compresión",  // 156
    "Ruta",  // 157
    "Permiso denegado",  // 158
    "Protegido",  // 159
    "Ubicación protegida del sistema",  // 160
    "Selección rápida",  // 161
    "Error de lectura (sin acceso)",  // 162
    "Error de lectura (montaje omitido)",  // 163
    "Ubicación de solo lectura",  // 164
    "Montaje remoto o FUSE – sin analizar",  // 165
    "Quitar de la lista de eliminación",  // 166
    "Volver a abrir la última carpeta analizada",  // 167
    "Volver a analizar",  // 168
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 169
    "Guardar análisis",  // 170
    "Análisis",  // 171
    "Analiza FOLDER (por omisión: la carpeta actual) y lo escribe en FILE en el formato de exportación JSON de ncdu y gdu («-» para la salida estándar), sin ventana.",  // 172
    "Analiza FOLDER en la ventana.",  // 173
    "Análisis completado: %s archivo|Análisis completado: %s de archivos|Análisis completado: %s archivos",  // 174
    "El historial de análisis está desactivado",  // 175
    "Análisis iniciado",  // 176
    "Analizando… en %s de %s núcleo de CPU|Analizando… en %s de %s de núcleos de CPU|Analizando… en %s de %s núcleos de CPU",  // 177
    "Buscar",  // 178
    "Seleccionar",  // 179
    "Configuración",  // 180
    "Proporción",  // 181
    "Mostrar",  // 182
    "Mostrar todo",  // 183
    "Mostrar registro",  // 184
    "Muestra la versión.",  // 185
    "Muestra esta ayuda.",  // 186
    "Tamaño",  // 187
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 188
    "Archivos pequeños",  // 189
    "No se pudieron eliminar algunos análisis guardados.",  // 190
    "Orden ascendente",  // 191
    "Orden descendente",  // 192
    "Barra de estado",  // 193
    "Permanecer en un solo sistema de archivos",  // 194
    "Sistema",  // 195
    "Área del sistema o imagen de disco – sin analizar",  // 196
    "Áreas del sistema (propiedad de root)",  // 197
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 198
    "No se pudo crear el archivo comprimido.",  // 199
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 200
    "Los datos comprimidos del archivo están dañados.",  // 201
    "La lista de eliminación está vacía.",  // 202
    "No se pudo leer el archivo: %s",  // 203
    "El archivo termina antes que el análisis que contiene.",  // 204
    "El archivo está vacío.",  // 205
    "El archivo no es un análisis en el formato de exportación JSON.",  // 206
    "La versión del formato del archivo no es compatible.",  // 207
    "La carpeta de la que procede ya no existe",  // 208
    "No se pudo mover el elemento",  // 209
    "No se pudo eliminar el elemento",  // 210
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 211
    "La ubicación original está en otro sistema de archivos",  // 212
    "El análisis aún no conoce el nuevo archivo comprimido",  // 213
    "La propia carpeta analizada",  // 214
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 215
    "La papelera ya contiene demasiados archivos con ese nombre",  // 216
    "La papelera ya no contiene este elemento",  // 217
    "Tema",  // 218
    "Esto puede tardar un poco en carpetas grandes.",  // 219
    "Esta carpeta: %s",  // 220
    "No es un archivo normal.",  // 221
    "Esta no es una carpeta de papelera suya",  // 222
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 223
    "Mosaico ampliado: se muestra más grande que su proporción",  // 224
    "Barra de herramientas",  // 225
    "Árbol",  // 226
    "Tipo",  // 227
    "Escriba para buscar",  // 228
    "Subir un nivel",  // 229
    "Subir un nivel (Alt+↑)",  // 230
    "Vídeo",  // 231
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 232
    "Acercar",  // 233
    "no se puede exportar «%s» a «%s»: %s",  // 234
    "archivo",  // 235
    "carpeta",  // 236
    "grupo",  // 237
    "aumentado",  // 238
    "nueva",  // 239
    "más reciente",  // 240
    "más antiguo",  // 241
    "s",  // 242
    "reducido",  // 243
    "desde el %s",  // 244
    "sin cambios",  // 245
    "«%s» no se puede abrir como análisis.",  // 246
    "«%s» no se pudo eliminar: %s",  // 247
    "«%s» no se pudo mover a la papelera: %s",  // 248
    "No se pudo escribir «%s»: %s",  // 249
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 250
    "«%s» está protegido y no se puede mover a la papelera.",  // 251
    "📦 Comprimir carpeta (tar.gz)",  // 252
    "🗑 Marcar para eliminar",  // 253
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
    "Tunnistettu roina – suojattu, ei voi poistaa",  // 79
    "Tunnistettu roina – yleensä turvallista poistaa",  // 80
    "Kehittäjä",  // 81
    "Vastuuvapauslauseke",  // 82
    "Hylkää ilmoitus",  // 83
    "Asiakirjat",  // 84
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 85
    "&Lopeta",  // 86
    "Koko järjestelmä (/)",  // 87
    "Kaikki tallennetut skannaukset poistetaan. Kasvu voidaan näyttää taas, kun kansio on skannattu kahdesti.",  // 88
    "Odotettu, ohitettu",  // 89
    "Tiedosto",  // 90
    "Tiedostot",  // 91
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 92
    "Kansio pakattu",  // 93
    "Jokaisen skannauksen kansiokoot säilytetään tässä, jotta kasvu näkyy.",  // 94
    "Kansiot",  // 95
    "Unohda",  // 96
    "Unohda skannaushistoria",  // 97
    "Unohdetaanko skannaushistoria?",  // 98
    "Vapauttaa: %s",  // 99
    "Kasvu",  // 100
    "Piilota",  // 101
    "Kotikansio",  // 102
    "Kuvat",  // 103
    "Näytä kansiossa",  // 104
    "Suurimpaan alikansioon",  // 105
    "Suurimpaan alikansioon (Alt+↓)",  // 106
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 107
    "Roskakorissa olevia kohteita ei voi siirtää roskakoriin",  // 108
    "Säilytä skannaushistoria",  // 109
    "Kelvora",  // 110
    "Kieli",  // 111
    "Selite",  // 112
    "Vaalea",  // 113
    "Loki",  // 114
    "Loki (%s)",  // 115
    "Kartta",  // 116
    "Merkitse poistettavaksi",  // 117
    "Merkitty",  // 118
    "Merkitseminen, poistaminen, pakkaaminen ja tiedostonhallinta ovat pois käytöstä.",  // 119
    "Muokattu",  // 120
    "Liitospisteet",  // 121
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 122
    "Siirrä roskakoriin",  // 123
    "%s siirretty roskakoriin.",  // 124
    "Nimi",  // 125
    "Nimi ei ole kelvollista UTF-8:aa",  // 126
    "Seuraava",  // 127
    "Ei käyttöoikeutta",  // 128
    "Ei käyttöoikeutta – koko tuntematon",  // 129
    "Mikään tiedostonhallinta ei vastannut, eikä kansioiden avaamiseen ole asennettu ohjelmaa. Asenna tiedostonhallinta tai avaa tämä sijainti itse.",  // 130
    "Tiedostonhallintaa ei löytynyt",  // 131
    "Ei osumia",  // 132
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 133
    "Ei ongelmia.",  // 134
    "Ei todellisia ongelmia.",  // 135
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 136
    "Ei käytettävissä tiedostosta avatulle skannaukselle: sen tiedostot eivät ehkä ole tällä tietokoneella.",  // 137
    "Ei poistettu kokonaan: sisällä on liitetty toinen tiedostojärjestelmä, joka jätettiin ennalleen",  // 138
    "Ei skannattu",  // 139
    "Ei mitään",  // 140
    "Ei mitään verrattavaa",  // 141
    "Täällä ei ole mitään näytettävää.",  // 142
    "Avaa",  // 143
    "Avaa ikkunaan tiedostoon FILE tallennetun skannauksen (pakkaamaton, gzip tai zstd).",  // 144
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 145
    "Avaa tiedostonhallinnassa",  // 146
    "Avaa valikko",  // 147
    "Avaa skannaus",  // 148
    "Avattu tiedostosta ”%s”",  // 149
    "Avattu tiedostosta ”%s”, kirjoittaja %s",  // 150
    "Avattu skannaus",  // 151
    "Avataan ”%s” …",  // 152
    "Muut",  // 153
    "Muiden sovellusten yksityiset tiedot",  // 154
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 155
    "Pakkaus epäonnistui",  // 156
    "Polku",  // 157
    "Käyttö estetty",  // 158
    "Suojattu",  // 159
    "Suojattu järjestelmäsijainti",  // 160
    "Pikavalinta",  // 161
    "Lukuvirhe (ei käyttöoikeutta)",  // 162
    "Lukuvirhe (ohitettu liitos)",  // 163
    "Vain luku -sijainti",  // 164
    "Etä- tai FUSE-liitos – ei skannattu",  // 165
    "Poista poistolistalta",  // 166
    "Avaa viimeksi skannattu kansio uudelleen",  // 167
    "Skannaa uudelleen",  // 168
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 169
    "Tallenna skannaus",  // 170
    "Skannaus",  // 171
    "Skannaa kansion FOLDER (oletus: nykyinen kansio) ja kirjoittaa sen tiedostoon FILE ncdu:n ja gdu:n JSON-vientimuodossa (”-” vakiotulosteelle) ilman ikkunaa.",  // 172
    "Skannaa kansion FOLDER ikkunassa.",  // 173
    "Skannaus valmis: %s tiedosto|Skannaus valmis: %s tiedostoa",  // 174
    "Skannaushistoria on pois käytöstä",  // 175
    "Skannaus aloitettu",  // 176
    "Skannataan … %s/%s suoritinytimellä|Skannataan … %s/%s suoritinytimellä",  // 177
    "Haku",  // 178
    "Valitse",  // 179
    "Asetukset",  // 180
    "Osuus",  // 181
    "Näytä",  // 182
    "Näytä kaikki",  // 183
    "Näytä loki",  // 184
    "Näyttää version.",  // 185
    "Näyttää tämän ohjeen.",  // 186
    "Koko",  // 187
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 188
    "Pienet tiedostot",  // 189
    "Joitakin tallennettuja skannauksia ei voitu poistaa.",  // 190
    "Nouseva järjestys",  // 191
    "Laskeva järjestys",  // 192
    "Tilapalkki",  // 193
    "Pysy yhdessä tiedostojärjestelmässä",  // 194
    "Järjestelmä",  // 195
    "Järjestelmäalue tai levykuva – ei skannattu",  // 196
    "Järjestelmäalueet (omistaja root)",  // 197
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 198
    "Arkistoa ei voitu luoda.",  // 199
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 200
    "Tiedoston pakatut tiedot ovat vioittuneet.",  // 201
    "Poistolista on tyhjä.",  // 202
    "Tiedostoa ei voitu lukea: %s",  // 203
    "Tiedosto loppuu ennen siinä olevaa skannausta.",  // 204
    "Tiedosto on tyhjä.",  // 205
    "Tiedosto ei ole JSON-vientimuotoinen skannaus.",  // 206
    "Tiedoston muotoversiota ei tueta.",  // 207
    "Kansiota, josta se tuli, ei enää ole",  // 208
    "Kohdetta ei voitu siirtää",  // 209
    "Kohdetta ei voitu poistaa",  // 210
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 211
    "Alkuperäinen sijainti on toisessa tiedostojärjestelmässä",  // 212
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 213
    "Skannattu kansio itse",  // 214
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 215
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 216
    "Roskakorissa ei enää ole tätä kohdetta",  // 217
    "Teema",  // 218
    "Suurilla kansioilla tämä voi kestää hetken.",  // 219
    "Tämä kansio: %s",  // 220
    "Tämä ei ole tavallinen tiedosto.",  // 221
    "Tämä ei ole sinun roskakorikansiosi",  // 222
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 223
    "Suurennettu ruutu: näytetään osuuttaan suurempana",  // 224
    "Työkalupalkki",  // 225
    "Puu",  // 226
    "Tyyppi",  // 227
    "Kirjoita hakeaksesi",  // 228
    "Tasoa ylemmäs",  // 229
    "Tasoa ylemmäs (Alt+↑)",  // 230
    "Video",  // 231
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 232
    "Lähennä",  // 233
    "kohdetta ”%s” ei voi viedä tiedostoon ”%s”: %s",  // 234
    "tiedosto",  // 235
    "kansio",  // 236
    "ryhmä",  // 237
    "kasvanut",  // 238
    "uusi",  // 239
    "uudempi",  // 240
    "vanhempi",  // 241
    "s",  // 242
    "pienentynyt",  // 243
    "%s lähtien",  // 244
    "ennallaan",  // 245
    "”%s” ei avaudu skannauksena.",  // 246
    "”%s” ei voitu poistaa: %s",  // 247
    "”%s” ei voitu siirtää roskakoriin: %s",  // 248
    "Tiedostoa ”%s” ei voitu kirjoittaa: %s",  // 249
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 250
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 251
    "📦 Pakkaa kansio (tar.gz)",  // 252
    "🗑 Merkitse poistettavaksi",  // 253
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
    "Fichiers superflus détectés – protégés, impossible de les supprimer",  // 79
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 80
    "Développé par",  // 81
    "Avertissement",  // 82
    "Masquer l’avis",  // 83
    "Documents",  // 84
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 85
    "&Quitter",  // 86
    "Système entier (/)",  // 87
    "Toutes les analyses enregistrées sont supprimées. Ce qui a augmenté pourra de nouveau être affiché dès qu’un dossier aura été analysé deux fois.",  // 88
    "Attendus, ignorés",  // 89
    "Fichier",  // 90
    "Fichiers",  // 91
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 92
    "Dossier compressé",  // 93
    "Les tailles des dossiers de chaque analyse restent ici pour montrer ce qui a augmenté.",  // 94
    "Dossiers",  // 95
    "Oublier",  // 96
    "Oublier l’historique des analyses",  // 97
    "Oublier l’historique des analyses ?",  // 98
    "Libère : %s",  // 99
    "Croissance",  // 100
    "Masquer",  // 101
    "Dossier personnel",  // 102
    "Images",  // 103
    "Afficher le dossier",  // 104
    "Dans le plus grand sous-dossier",  // 105
    "Dans le plus grand sous-dossier (Alt+↓)",  // 106
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 107
    "Les éléments d’une corbeille ne peuvent pas être placés dans une corbeille",  // 108
    "Conserver l’historique des analyses",  // 109
    "Kelvora",  // 110
    "Langue",  // 111
    "Légende",  // 112
    "Clair",  // 113
    "Journal",  // 114
    "Journal (%s)",  // 115
    "Carte",  // 116
    "Marquer pour suppression",  // 117
    "Marqué",  // 118
    "Marquage, suppression, compression et gestionnaire de fichiers sont désactivés.",  // 119
    "Modifié",  // 120
    "Points de montage",  // 121
    "Mettre %s élément(s) · %s à la corbeille ?",  // 122
    "Mettre à la corbeille",  // 123
    "%s mis à la corbeille.",  // 124
    "Nom",  // 125
    "Nom non valide en UTF-8",  // 126
    "Suivant",  // 127
    "Accès refusé",  // 128
    "Accès refusé – taille inconnue",  // 129
    "Aucun gestionnaire de fichiers n’a répondu et aucun programme pour ouvrir les dossiers n’est installé. Installez un gestionnaire de fichiers ou ouvrez cet emplacement vous-même.",  // 130
    "Aucun gestionnaire de fichiers trouvé",  // 131
    "Aucun résultat",  // 132
    "Aucun résultat dans les %s premiers éléments",  // 133
    "Aucun problème.",  // 134
    "Aucun vrai problème.",  // 135
    "Aucune corbeille n’est disponible pour cet emplacement",  // 136
    "Indisponible pour une analyse ouverte depuis un fichier : ses fichiers ne sont peut-être pas sur cet ordinateur.",  // 137
    "Pas entièrement supprimé : un autre système de fichiers est monté à l’intérieur et a été laissé tel quel",  // 138
    "Non analysé",  // 139
    "Rien",  // 140
    "Rien à comparer",  // 141
    "Rien à afficher ici.",  // 142
    "Ouvrir",  // 143
    "Ouvre dans la fenêtre une analyse enregistrée dans FILE (brut, gzip ou zstd).",  // 144
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 145
    "Ouvrir dans le gestionnaire de fichiers",  // 146
    "Ouvrir le menu",  // 147
    "Ouvrir une analyse",  // 148
    "Ouvert depuis « %s »",  // 149
    "Ouvert depuis « %s », écrit par %s",  // 150
    "Analyse ouverte",  // 151
    "Ouverture de « %s » …",  // 152
    "Autre",  // 153
    "Données privées d’autres applications",  // 154
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 155
    "Échec de la compression",  // 156
    "Chemin",  // 157
    "Permission refusée",  // 158
    "Protégé",  // 159
    "Emplacement système protégé",  // 160
    "Choix rapide",  // 161
    "Erreur de lecture (accès refusé)",  // 162
    "Erreur de lecture (montage ignoré)",  // 163
    "Emplacement en lecture seule",  // 164
    "Montage distant ou FUSE – non analysé",  // 165
    "Retirer de la liste de suppression",  // 166
    "Rouvrir le dernier dossier analysé",  // 167
    "Réanalyser",  // 168
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 169
    "Enregistrer l’analyse",  // 170
    "Analyse",  // 171
    "Analyse FOLDER (par défaut : le dossier courant) et l’écrit dans FILE au format d’export JSON de ncdu et gdu (« - » pour la sortie standard), sans fenêtre.",  // 172
    "Analyse FOLDER dans la fenêtre.",  // 173
    "Analyse terminée : %s fichier|Analyse terminée : %s de fichiers|Analyse terminée : %s fichiers",  // 174
    "L’historique des analyses est désactivé",  // 175
    "Analyse démarrée",  // 176
    "Analyse en cours… sur %s de %s cœur du processeur|Analyse en cours… sur %s des %s cœurs du processeur|Analyse en cours… sur %s des %s cœurs du processeur",  // 177
    "Rechercher",  // 178
    "Sélectionner",  // 179
    "Paramètres",  // 180
    "Part",  // 181
    "Afficher",  // 182
    "Tout afficher",  // 183
    "Afficher le journal",  // 184
    "Affiche la version.",  // 185
    "Affiche cette aide.",  // 186
    "Taille",  // 187
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 188
    "Petits fichiers",  // 189
    "Certaines analyses enregistrées n’ont pas pu être supprimées.",  // 190
    "Tri croissant",  // 191
    "Tri décroissant",  // 192
    "Barre d’état",  // 193
    "Rester sur un seul système de fichiers",  // 194
    "Système",  // 195
    "Zone système ou image disque – non analysée",  // 196
    "Zones système (appartenant à root)",  // 197
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 198
    "L’archive n’a pas pu être créée.",  // 199
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 200
    "Les données compressées du fichier sont endommagées.",  // 201
    "La liste de suppression est vide.",  // 202
    "Impossible de lire le fichier : %s",  // 203
    "Le fichier se termine avant l’analyse qu’il contient.",  // 204
    "Le fichier est vide.",  // 205
    "Le fichier n’est pas une analyse au format d’export JSON.",  // 206
    "La version de format du fichier n’est pas prise en charge.",  // 207
    "Le dossier d’où il vient n’existe plus",  // 208
    "L’élément n’a pas pu être déplacé",  // 209
    "L’élément n’a pas pu être supprimé",  // 210
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 211
    "L’emplacement d’origine se trouve sur un autre système de fichiers",  // 212
    "L’analyse ne connaît pas encore la nouvelle archive",  // 213
    "Le dossier analysé lui-même",  // 214
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 215
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 216
    "La corbeille ne contient plus cet élément",  // 217
    "Thème",  // 218
    "Cela peut prendre un moment pour les gros dossiers.",  // 219
    "Ce dossier : %s",  // 220
    "Ce n’est pas un fichier ordinaire.",  // 221
    "Ce n’est pas un dossier de corbeille qui vous appartient",  // 222
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 223
    "Tuile agrandie : affichée plus grande que sa part",  // 224
    "Barre d’outils",  // 225
    "Arbre",  // 226
    "Type",  // 227
    "Tapez pour rechercher",  // 228
    "Remonter d’un niveau",  // 229
    "Remonter d’un niveau (Alt+↑)",  // 230
    "Vidéo",  // 231
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 232
    "Zoomer",  // 233
    "impossible d’exporter « %s » vers « %s » : %s",  // 234
    "fichier",  // 235
    "dossier",  // 236
    "groupe",  // 237
    "augmenté",  // 238
    "nouveau",  // 239
    "plus récent",  // 240
    "plus ancien",  // 241
    "s",  // 242
    "réduit",  // 243
    "depuis le %s",  // 244
    "inchangé",  // 245
    "« %s » ne peut pas être ouvert comme analyse.",  // 246
    "« %s » n’a pas pu être supprimé : %s",  // 247
    "« %s » n’a pas pu être mis à la corbeille : %s",  // 248
    "Impossible d’écrire « %s » : %s",  // 249
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 250
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 251
    "📦 Compresser le dossier (tar.gz)",  // 252
    "🗑 Marquer pour suppression",  // 253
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
    "קבצים מיותרים שזוהו – מוגנים, לא ניתן להסיר",  // 79
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 80
    "פותח על ידי",  // 81
    "כתב ויתור",  // 82
    "סגירת ההודעה",  // 83
    "מסמכים",  // 84
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 85
    "&יציאה",  // 86
    "כל המערכת (/)",  // 87
    "כל הסריקות השמורות יימחקו. אפשר יהיה להציג שוב מה גדל לאחר שתיקייה תיסרק פעמיים.",  // 88
    "צפויות, דולגו",  // 89
    "קובץ",  // 90
    "קבצים",  // 91
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 92
    "התיקייה נדחסה",  // 93
    "גודלי התיקיות מכל סריקה נשמרים במחשב זה כדי להראות מה גדל.",  // 94
    "תיקיות",  // 95
    "שכח",  // 96
    "שכח את היסטוריית הסריקות",  // 97
    "לשכוח את היסטוריית הסריקות?",  // 98
    "משחרר: %s",  // 99
    "גידול",  // 100
    "הסתרה",  // 101
    "תיקיית הבית",  // 102
    "תמונות",  // 103
    "במנהל הקבצים",  // 104
    "אל תת־התיקייה הגדולה ביותר",  // 105
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 106
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 107
    "אי אפשר להעביר לאשפה פריטים שנמצאים בתוך אשפה",  // 108
    "שמור היסטוריית סריקות",  // 109
    "Kelvora",  // 110
    "שפה",  // 111
    "מקרא",  // 112
    "בהיר",  // 113
    "יומן",  // 114
    "יומן (%s)",  // 115
    "מפה",  // 116
    "סימון למחיקה",  // 117
    "מסומן",  // 118
    "סימון, מחיקה, דחיסה ומנהל הקבצים כבויים.",  // 119
    "שונה",  // 120
    "נקודות עיגון",  // 121
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 122
    "העברה לאשפה",  // 123
    "%s הועבר לאשפה.",  // 124
    "שם",  // 125
    "השם אינו בקידוד UTF-8 תקין",  // 126
    "הבא",  // 127
    "אין גישה",  // 128
    "אין גישה – הגודל אינו ידוע",  // 129
    "אף מנהל קבצים לא ענה, ולא מותקנת תוכנה לפתיחת תיקיות. יש להתקין מנהל קבצים או לפתוח את המיקום הזה בעצמך.",  // 130
    "לא נמצא מנהל קבצים",  // 131
    "אין התאמות",  // 132
    "אין התאמות ב־%s הפריטים הראשונים",  // 133
    "אין בעיות.",  // 134
    "אין בעיות של ממש.",  // 135
    "אין אשפה זמינה עבור מיקום זה",  // 136
    "לא זמין לסריקה שנפתחה מקובץ: ייתכן שהקבצים שלה אינם במחשב הזה.",  // 137
    "לא הוסר לגמרי: בתוכו מעוגנת מערכת קבצים אחרת, והיא נשארה כפי שהייתה",  // 138
    "לא נסרק",  // 139
    "כלום",  // 140
    "אין עם מה להשוות",  // 141
    "אין כאן מה להציג.",  // 142
    "פתיחה",  // 143
    "פותח בחלון סריקה שנשמרה ב־FILE (רגיל, gzip או zstd).",  // 144
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 145
    "פתיחה במנהל הקבצים",  // 146
    "פתיחת תפריט",  // 147
    "פתיחת סריקה",  // 148
    "נפתח מ־„%s”",  // 149
    "נפתח מ־„%s”, נכתב על ידי %s",  // 150
    "סריקה שנפתחה",  // 151
    "„%s” נפתח …",  // 152
    "אחר",  // 153
    "נתונים פרטיים של יישומים אחרים",  // 154
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 155
    "הדחיסה נכשלה",  // 156
    "נתיב",  // 157
    "ההרשאה נדחתה",  // 158
    "מוגן",  // 159
    "מיקום מערכת מוגן",  // 160
    "בחירה מהירה",  // 161
    "שגיאת קריאה (אין גישה)",  // 162
    "שגיאת קריאה (עיגון שדולג)",  // 163
    "מיקום לקריאה בלבד",  // 164
    "עיגון מרוחק או FUSE – לא נסרק",  // 165
    "הסרה מרשימת המחיקה",  // 166
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 167
    "סריקה מחדש",  // 168
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 169
    "שמירת סריקה",  // 170
    "סריקה",  // 171
    "סורק את FOLDER (ברירת מחדל: התיקייה הנוכחית) וכותב אותה ל־FILE בתבנית הייצוא JSON של ncdu ו־gdu („-” לפלט התקני), ללא חלון.",  // 172
    "סורק את FOLDER בחלון.",  // 173
    "הסריקה הושלמה: %s קובץ|הסריקה הושלמה: %s קבצים|הסריקה הושלמה: %s קבצים",  // 174
    "היסטוריית הסריקות כבויה",  // 175
    "הסריקה החלה",  // 176
    "סורק … על %s מתוך %s ליבת מעבד|סורק … על %s מתוך %s ליבות מעבד|סורק … על %s מתוך %s ליבות מעבד",  // 177
    "חיפוש",  // 178
    "בחירה",  // 179
    "הגדרות",  // 180
    "חלק",  // 181
    "הצגה",  // 182
    "הצגת הכול",  // 183
    "הצגת היומן",  // 184
    "מציג את הגרסה.",  // 185
    "מציג את העזרה הזו.",  // 186
    "גודל",  // 187
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 188
    "קבצים קטנים",  // 189
    "לא ניתן היה למחוק חלק מהסריקות השמורות.",  // 190
    "ממוין בסדר עולה",  // 191
    "ממוין בסדר יורד",  // 192
    "שורת מצב",  // 193
    "להישאר במערכת קבצים אחת",  // 194
    "מערכת",  // 195
    "אזור מערכת או תמונת דיסק – לא נסרק",  // 196
    "אזורי מערכת (בבעלות root)",  // 197
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 198
    "לא ניתן היה ליצור את הארכיון.",  // 199
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 200
    "הנתונים הדחוסים בקובץ פגומים.",  // 201
    "רשימת המחיקה ריקה.",  // 202
    "לא ניתן היה לקרוא את הקובץ: %s",  // 203
    "הקובץ נגמר לפני שהסריקה שבו נגמרת.",  // 204
    "הקובץ ריק.",  // 205
    "הקובץ אינו סריקה בתבנית הייצוא JSON.",  // 206
    "גרסת התבנית של הקובץ אינה נתמכת.",  // 207
    "התיקייה שממנה הגיע כבר לא קיימת",  // 208
    "לא ניתן היה להעביר את הפריט",  // 209
    "לא ניתן היה להסיר את הפריט",  // 210
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 211
    "המקום המקורי נמצא במערכת קבצים אחרת",  // 212
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 213
    "התיקייה הנסרקת עצמה",  // 214
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 215
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 216
    "הפריט הזה כבר לא נמצא באשפה",  // 217
    "ערכת נושא",  // 218
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 219
    "תיקייה זו: %s",  // 220
    "זה אינו קובץ רגיל.",  // 221
    "זו אינה תיקיית אשפה שלך",  // 222
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 223
    "אריח מוגדל: מוצג גדול מחלקו",  // 224
    "סרגל כלים",  // 225
    "עץ",  // 226
    "סוג",  // 227
    "יש להקליד לחיפוש",  // 228
    "רמה אחת למעלה",  // 229
    "רמה אחת למעלה (Alt+↑)",  // 230
    "וידאו",  // 231
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 232
    "התקרבות",  // 233
    "לא ניתן לייצא את „%s” אל „%s”: %s",  // 234
    "קובץ",  // 235
    "תיקייה",  // 236
    "קבוצה",  // 237
    "גדל",  // 238
    "חדשה",  // 239
    "חדש יותר",  // 240
    "ישן יותר",  // 241
    "שנ׳",  // 242
    "קטן",  // 243
    "מאז %s",  // 244
    "ללא שינוי",  // 245
    "„%s” לא ניתן לפתיחה כסריקה.",  // 246
    "לא ניתן היה למחוק את „%s”: %s",  // 247
    "לא ניתן היה להעביר את „%s” לאשפה: %s",  // 248
    "לא ניתן היה לכתוב את „%s”: %s",  // 249
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 250
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 251
    "📦 דחיסת התיקייה (tar.gz)",  // 252
    "🗑 סימון למחיקה",  // 253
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
    "Felismert felesleges adat – védett, nem távolítható el",  // 79
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 80
    "Fejlesztő",  // 81
    "Felelősségkizárás",  // 82
    "Értesítés elvetése",  // 83
    "Dokumentumok",  // 84
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 85
    "&Kilépés",  // 86
    "Teljes rendszer (/)",  // 87
    "Minden tárolt vizsgálat törlődik. A növekedés újra megjeleníthető, amint egy mappát kétszer megvizsgált.",  // 88
    "Várt, kihagyva",  // 89
    "Fájl",  // 90
    "Fájlok",  // 91
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 92
    "Mappa tömörítve",  // 93
    "Minden vizsgálat mappaméretei itt maradnak, hogy látsszon, mi nőtt.",  // 94
    "Mappák",  // 95
    "Törlés",  // 96
    "Vizsgálati előzmények törlése",  // 97
    "Törli a vizsgálati előzményeket?",  // 98
    "Felszabadít: %s",  // 99
    "Növekedés",  // 100
    "Elrejtés",  // 101
    "Saját mappa",  // 102
    "Képek",  // 103
    "Fájlkezelőben",  // 104
    "A legnagyobb almappába",  // 105
    "A legnagyobb almappába (Alt+↓)",  // 106
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 107
    "A Kukában lévő elemek nem helyezhetők át a Kukába",  // 108
    "Vizsgálati előzmények megőrzése",  // 109
    "Kelvora",  // 110
    "Nyelv",  // 111
    "Jelmagyarázat",  // 112
    "Világos",  // 113
    "Napló",  // 114
    "Napló (%s)",  // 115
    "Térkép",  // 116
    "Megjelölés törlésre",  // 117
    "Megjelölve",  // 118
    "A jelölés, a törlés, a tömörítés és a fájlkezelő ki van kapcsolva.",  // 119
    "Módosítva",  // 120
    "Csatolási pontok",  // 121
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 122
    "Áthelyezés a Kukába",  // 123
    "%s áthelyezve a Kukába.",  // 124
    "Név",  // 125
    "A név nem érvényes UTF-8",  // 126
    "Következő",  // 127
    "Nincs hozzáférés",  // 128
    "Nincs hozzáférés – a méret ismeretlen",  // 129
    "Egyetlen fájlkezelő sem válaszolt, és nincs telepítve mappák megnyitására szolgáló program. Telepítsen egy fájlkezelőt, vagy nyissa meg ezt a helyet saját maga.",  // 130
    "Nem található fájlkezelő",  // 131
    "Nincs találat",  // 132
    "Nincs találat az első %s elem között",  // 133
    "Nincs probléma.",  // 134
    "Nincs valódi probléma.",  // 135
    "Ehhez a helyhez nem érhető el Kuka",  // 136
    "Fájlból megnyitott vizsgálatnál nem érhető el: a fájljai talán nincsenek ezen a számítógépen.",  // 137
    "Nem törlődött teljesen: benne egy másik fájlrendszer van csatolva, amely érintetlen maradt",  // 138
    "Nincs átvizsgálva",  // 139
    "Semmi",  // 140
    "Nincs mivel összehasonlítani",  // 141
    "Itt nincs mit megjeleníteni.",  // 142
    "Megnyitás",  // 143
    "Megnyitja az ablakban a FILE fájlba mentett vizsgálatot (tömörítetlen, gzip vagy zstd).",  // 144
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 145
    "Megnyitás a fájlkezelőben",  // 146
    "Menü megnyitása",  // 147
    "Vizsgálat megnyitása",  // 148
    "Megnyitva innen: „%s”",  // 149
    "Megnyitva innen: „%s”, írta: %s",  // 150
    "Megnyitott vizsgálat",  // 151
    "„%s” megnyitása …",  // 152
    "Egyéb",  // 153
    "Más alkalmazások személyes adatai",  // 154
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 155
    "A tömörítés sikertelen",  // 156
    "Útvonal",  // 157
    "Hozzáférés megtagadva",  // 158
    "Védett",  // 159
    "Védett rendszerhely",  // 160
    "Gyors választás",  // 161
    "Olvasási hiba (nincs hozzáférés)",  // 162
    "Olvasási hiba (kihagyott csatolás)",  // 163
    "Csak olvasható hely",  // 164
    "Távoli vagy FUSE-csatolás – nincs átvizsgálva",  // 165
    "Eltávolítás a törlési listáról",  // 166
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 167
    "Újravizsgálás",  // 168
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 169
    "Vizsgálat mentése",  // 170
    "Vizsgálat",  // 171
    "Megvizsgálja a FOLDER mappát (alapértelmezés: az aktuális mappa), és az ncdu és a gdu JSON exportformátumában a FILE fájlba írja („-” a szabványos kimenethez), ablak nélkül.",  // 172
    "Megvizsgálja a FOLDER mappát az ablakban.",  // 173
    "A vizsgálat kész: %s fájl|A vizsgálat kész: %s fájl",  // 174
    "A vizsgálati előzmények ki vannak kapcsolva",  // 175
    "A vizsgálat elindult",  // 176
    "Vizsgálat… %s / %s processzormagon|Vizsgálat… %s / %s processzormagon",  // 177
    "Keresés",  // 178
    "Kijelölés",  // 179
    "Beállítások",  // 180
    "Arány",  // 181
    "Megjelenítés",  // 182
    "Összes megjelenítése",  // 183
    "Napló megjelenítése",  // 184
    "Megjeleníti a verziót.",  // 185
    "Megjeleníti ezt a súgót.",  // 186
    "Méret",  // 187
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 188
    "Kis fájlok",  // 189
    "Néhány tárolt vizsgálatot nem sikerült törölni.",  // 190
    "Növekvő sorrend",  // 191
    "Csökkenő sorrend",  // 192
    "Állapotsor",  // 193
    "Maradás egy fájlrendszeren",  // 194
    "Rendszer",  // 195
    "Rendszerterület vagy lemezkép – nincs átvizsgálva",  // 196
    "Rendszerterületek (a root tulajdonában)",  // 197
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 198
    "Az archívumot nem sikerült létrehozni.",  // 199
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 200
    "A fájl tömörített adatai sérültek.",  // 201
    "A törlési lista üres.",  // 202
    "A fájl nem olvasható: %s",  // 203
    "A fájl előbb ér véget, mint a benne lévő vizsgálat.",  // 204
    "A fájl üres.",  // 205
    "A fájl nem JSON exportformátumú vizsgálat.",  // 206
    "A fájl formátumverziója nem támogatott.",  // 207
    "A mappa, ahonnan származik, már nem létezik",  // 208
    "Az elemet nem sikerült áthelyezni",  // 209
    "Az elemet nem sikerült eltávolítani",  // 210
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 211
    "Az eredeti hely egy másik fájlrendszeren van",  // 212
    "A vizsgálat még nem tud az új archívumról",  // 213
    "Maga a vizsgált mappa",  // 214
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 215
    "A Kukában már túl sok ilyen nevű fájl van",  // 216
    "A Kuka már nem tartalmazza ezt az elemet",  // 217
    "Téma",  // 218
    "Nagy mappáknál ez eltarthat egy ideig.",  // 219
    "Ez a mappa: %s",  // 220
    "Ez nem közönséges fájl.",  // 221
    "Ez nem az Ön Kuka mappája",  // 222
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 223
    "Nagyított csempe: nagyobbnak látszik az arányánál",  // 224
    "Eszköztár",  // 225
    "Fa",  // 226
    "Típus",  // 227
    "Gépeljen a kereséshez",  // 228
    "Egy szinttel feljebb",  // 229
    "Egy szinttel feljebb (Alt+↑)",  // 230
    "Videó",  // 231
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 232
    "Nagyítás",  // 233
    "„%s” nem exportálható ide: „%s”: %s",  // 234
    "fájl",  // 235
    "mappa",  // 236
    "csoport",  // 237
    "nőtt",  // 238
    "új",  // 239
    "újabb",  // 240
    "régebbi",  // 241
    "mp",  // 242
    "csökkent",  // 243
    "%s óta",  // 244
    "változatlan",  // 245
    "„%s” nem nyitható meg vizsgálatként.",  // 246
    "„%s” törlése nem sikerült: %s",  // 247
    "„%s” áthelyezése a Kukába nem sikerült: %s",  // 248
    "„%s” nem írható: %s",  // 249
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 250
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 251
    "📦 Mappa tömörítése (tar.gz)",  // 252
    "🗑 Megjelölés törlésre",  // 253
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
    "File superflui rilevati – protetti, non si possono rimuovere",  // 79
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 80
    "Sviluppato da",  // 81
    "Esclusione di responsabilità",  // 82
    "Ignora avviso",  // 83
    "Documenti",  // 84
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 85
    "&Esci",  // 86
    "Intero sistema (/)",  // 87
    "Tutte le analisi salvate vengono eliminate. Ciò che è cresciuto potrà essere mostrato di nuovo quando una cartella sarà stata analizzata due volte.",  // 88
    "Previsti, saltati",  // 89
    "File",  // 90
    "File",  // 91
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 92
    "Cartella compressa",  // 93
    "Le dimensioni delle cartelle di ogni analisi restano qui per mostrare cosa è cresciuto.",  // 94
    "Cartelle",  // 95
    "Dimentica",  // 96
    "Dimentica la cronologia delle analisi",  // 97
    "Dimenticare la cronologia delle analisi?",  // 98
    "Libera: %s",  // 99
    "Crescita",  // 100
    "Nascondi",  // 101
    "Cartella home",  // 102
    "Immagini",  // 103
    "Nel gestore di file",  // 104
    "Nella sottocartella più grande",  // 105
    "Nella sottocartella più grande (Alt+↓)",  // 106
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 107
    "Gli elementi che si trovano in un cestino non possono essere spostati in un cestino",  // 108
    "Conserva la cronologia delle analisi",  // 109
    "Kelvora",  // 110
    "Lingua",  // 111
    "Legenda",  // 112
    "Chiaro",  // 113
    "Registro",  // 114
    "Registro (%s)",  // 115
    "Mappa",  // 116
    "Segna per l'eliminazione",  // 117
    "Segnato",  // 118
    "Selezione, eliminazione, compressione e gestore di file sono disattivati.",  // 119
    "Modificato",  // 120
    "Punti di mount",  // 121
    "Spostare nel cestino %s elemento/i · %s?",  // 122
    "Sposta nel cestino",  // 123
    "%s spostati nel cestino.",  // 124
    "Nome",  // 125
    "Il nome non è UTF-8 valido",  // 126
    "Successivo",  // 127
    "Nessun accesso",  // 128
    "Nessun accesso – dimensione sconosciuta",  // 129
    "Nessun gestore di file ha risposto e non è installato alcun programma per aprire le cartelle. Installa un gestore di file oppure apri questa posizione manualmente.",  // 130
    "Nessun gestore di file trovato",  // 131
    "Nessun risultato",  // 132
    "Nessuna corrispondenza nei primi %s elementi",  // 133
    "Nessun problema.",  // 134
    "Nessun problema reale.",  // 135
    "Nessun cestino disponibile per questa posizione",  // 136
    "Non disponibile per un’analisi aperta da un file: i suoi file potrebbero non essere su questo computer.",  // 137
    "Non rimosso del tutto: all’interno è montato un altro file system, che è stato lasciato com’era",  // 138
    "Non analizzato",  // 139
    "Niente",  // 140
    "Niente con cui confrontare",  // 141
    "Niente da mostrare qui.",  // 142
    "Apri",  // 143
    "Apre nella finestra un’analisi salvata in FILE (semplice, gzip o zstd).",  // 144
    "Apri la cartella corrente nel gestore di file",  // 145
    "Apri nel gestore di file",  // 146
    "Apri menu",  // 147
    "Apri analisi",  // 148
    "Aperto da «%s»",  // 149
    "Aperto da «%s», scritto da %s",  // 150
    "Analisi aperta",  // 151
    "Apertura di «%s» …",  // 152
    "Altro",  // 153
    "Dati privati di altre app",  // 154
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 155
    "Compressione non riuscita",  // 156
    "Percorso",  // 157
    "Permesso negato",  // 158
    "Protetto",  // 159
    "Posizione di sistema protetta",  // 160
    "Scelta rapida",  // 161
    "Errore di lettura (nessun accesso)",  // 162
    "Errore di lettura (mount saltato)",  // 163
    "Posizione di sola lettura",  // 164
    "Mount remoto o FUSE – non analizzato",  // 165
    "Rimuovi dall'elenco di eliminazione",  // 166
    "Riapri l'ultima cartella analizzata",  // 167
    "Rianalizza",  // 168
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 169
    "Salva analisi",  // 170
    "Analisi",  // 171
    "Analizza FOLDER (predefinita: la cartella corrente) e lo scrive in FILE nel formato di esportazione JSON di ncdu e gdu («-» per lo standard output), senza finestra.",  // 172
    "Analizza FOLDER nella finestra.",  // 173
    "Analisi completata: %s file|Analisi completata: %s di file|Analisi completata: %s file",  // 174
    "La cronologia delle analisi è disattivata",  // 175
    "Analisi avviata",  // 176
    "Analisi in corso… su %s di %s core della CPU|Analisi in corso… su %s di %s di core della CPU|Analisi in corso… su %s di %s core della CPU",  // 177
    "Cerca",  // 178
    "Seleziona",  // 179
    "Impostazioni",  // 180
    "Quota",  // 181
    "Mostra",  // 182
    "Mostra tutto",  // 183
    "Mostra registro",  // 184
    "Mostra la versione.",  // 185
    "Mostra questo aiuto.",  // 186
    "Dimensione",  // 187
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 188
    "File piccoli",  // 189
    "Alcune analisi salvate non sono state eliminate.",  // 190
    "Ordine crescente",  // 191
    "Ordine decrescente",  // 192
    "Barra di stato",  // 193
    "Resta su un solo file system",  // 194
    "Sistema",  // 195
    "Area di sistema o immagine disco – non analizzata",  // 196
    "Aree di sistema (di proprietà di root)",  // 197
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 198
    "Impossibile creare l'archivio.",  // 199
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 200
    "I dati compressi del file sono danneggiati.",  // 201
    "L'elenco di eliminazione è vuoto.",  // 202
    "Impossibile leggere il file: %s",  // 203
    "Il file finisce prima dell’analisi che contiene.",  // 204
    "Il file è vuoto.",  // 205
    "Il file non è un’analisi nel formato di esportazione JSON.",  // 206
    "La versione del formato del file non è supportata.",  // 207
    "La cartella da cui proviene non esiste più",  // 208
    "Impossibile spostare l'elemento",  // 209
    "Impossibile rimuovere l’elemento",  // 210
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 211
    "La posizione originale si trova su un altro file system",  // 212
    "L'analisi non conosce ancora il nuovo archivio",  // 213
    "La cartella analizzata stessa",  // 214
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 215
    "Il cestino contiene già troppi file con quel nome",  // 216
    "Il cestino non contiene più questo elemento",  // 217
    "Tema",  // 218
    "Per cartelle grandi può richiedere un po' di tempo.",  // 219
    "Questa cartella: %s",  // 220
    "Non è un file normale.",  // 221
    "Questa non è una cartella del cestino di tua proprietà",  // 222
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 223
    "Riquadro ingrandito: mostrato più grande della sua quota",  // 224
    "Barra degli strumenti",  // 225
    "Albero",  // 226
    "Tipo",  // 227
    "Digita per cercare",  // 228
    "Su di un livello",  // 229
    "Su di un livello (Alt+↑)",  // 230
    "Video",  // 231
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 232
    "Ingrandisci",  // 233
    "impossibile esportare «%s» in «%s»: %s",  // 234
    "file",  // 235
    "cartella",  // 236
    "gruppo",  // 237
    "aumentato",  // 238
    "nuova",  // 239
    "più recente",  // 240
    "più vecchio",  // 241
    "s",  // 242
    "ridotto",  // 243
    "dal %s",  // 244
    "invariata",  // 245
    "«%s» non può essere aperto come analisi.",  // 246
    "Impossibile eliminare «%s»: %s",  // 247
    "Impossibile spostare «%s» nel cestino: %s",  // 248
    "Impossibile scrivere «%s»: %s",  // 249
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 250
    "«%s» è protetto e non può essere spostato nel cestino.",  // 251
    "📦 Comprimi cartella (tar.gz)",  // 252
    "🗑 Segna per l'eliminazione",  // 253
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
    "検出された不要データ – 保護されているため削除できません",  // 79
    "検出された不要データ – 通常は安全に削除できます",  // 80
    "開発",  // 81
    "免責事項",  // 82
    "通知を閉じる",  // 83
    "ドキュメント",  // 84
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 85
    "終了(&X)",  // 86
    "システム全体 (/)",  // 87
    "保存されたスキャンはすべて削除されます。フォルダーを 2 回スキャンすると、再び増減を表示できます。",  // 88
    "想定内、スキップ",  // 89
    "ファイル",  // 90
    "ファイル数",  // 91
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 92
    "フォルダーを圧縮しました",  // 93
    "各スキャンのフォルダーサイズをこのコンピューターに残し、増減を表示します。",  // 94
    "フォルダー",  // 95
    "消去",  // 96
    "スキャン履歴を消去",  // 97
    "スキャン履歴を消去しますか?",  // 98
    "解放される容量: %s",  // 99
    "増減",  // 100
    "隠す",  // 101
    "ホームフォルダー",  // 102
    "画像",  // 103
    "フォルダーを開く",  // 104
    "最大のサブフォルダーへ",  // 105
    "最大のサブフォルダーへ (Alt+↓)",  // 106
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 107
    "ゴミ箱の中の項目はゴミ箱に移動できません",  // 108
    "スキャン履歴を保存",  // 109
    "Kelvora",  // 110
    "言語",  // 111
    "凡例",  // 112
    "ライト",  // 113
    "ログ",  // 114
    "ログ (%s)",  // 115
    "マップ",  // 116
    "削除対象に追加",  // 117
    "追加済み",  // 118
    "削除リストへの追加、削除、圧縮、ファイルマネージャーは使えません。",  // 119
    "更新日時",  // 120
    "マウントポイント",  // 121
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 122
    "ゴミ箱に移動",  // 123
    "%s をゴミ箱に移動しました。",  // 124
    "名前",  // 125
    "名前が有効な UTF-8 ではありません",  // 126
    "次へ",  // 127
    "アクセス権なし",  // 128
    "アクセス権なし – サイズ不明",  // 129
    "ファイルマネージャーが応答せず、フォルダーを開くプログラムもインストールされていません。ファイルマネージャーをインストールするか、この場所を自分で開いてください。",  // 130
    "ファイルマネージャーが見つかりません",  // 131
    "一致なし",  // 132
    "最初の %s 項目に一致なし",  // 133
    "問題はありません。",  // 134
    "実際の問題はありません。",  // 135
    "この場所で使えるゴミ箱がありません",  // 136
    "ファイルから開いたスキャンでは使えません。そのファイルはこのコンピューターにないかもしれません。",  // 137
    "完全には削除されませんでした: 中に別のファイルシステムがマウントされており、そのまま残しました",  // 138
    "未スキャン",  // 139
    "なし",  // 140
    "比較できるスキャンがありません",  // 141
    "ここに表示するものはありません。",  // 142
    "開く",  // 143
    "FILE に保存したスキャン（無圧縮、gzip、zstd）をウィンドウで開きます。",  // 144
    "現在のフォルダーをファイルマネージャーで開く",  // 145
    "ファイルマネージャーで開く",  // 146
    "メニューを開く",  // 147
    "スキャンを開く",  // 148
    "「%s」から開きました",  // 149
    "「%s」から開きました（作成: %s）",  // 150
    "開いたスキャン",  // 151
    "「%s」を開いています …",  // 152
    "その他",  // 153
    "他のアプリの非公開データ",  // 154
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 155
    "圧縮に失敗しました",  // 156
    "パス",  // 157
    "アクセスが拒否されました",  // 158
    "保護",  // 159
    "保護されたシステムの場所",  // 160
    "クイック選択",  // 161
    "読み取りエラー (アクセス権なし)",  // 162
    "読み取りエラー (マウントをスキップ)",  // 163
    "読み取り専用の場所",  // 164
    "リモートまたは FUSE マウント – 未スキャン",  // 165
    "削除リストから外す",  // 166
    "前回スキャンしたフォルダーを再度開く",  // 167
    "再スキャン",  // 168
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 169
    "スキャンを保存",  // 170
    "スキャン",  // 171
    "FOLDER（既定: 現在のフォルダー）をスキャンし、ncdu と gdu の JSON エクスポート形式で FILE に書き込みます（「-」は標準出力）。ウィンドウは開きません。",  // 172
    "ウィンドウで FOLDER をスキャンします。",  // 173
    "スキャン完了: %s 個のファイル",  // 174
    "スキャン履歴はオフです",  // 175
    "スキャンを開始しました",  // 176
    "スキャン中… %s / %s 個の CPU コアを使用",  // 177
    "検索",  // 178
    "選択",  // 179
    "設定",  // 180
    "割合",  // 181
    "表示",  // 182
    "すべて表示",  // 183
    "ログを表示",  // 184
    "バージョンを表示します。",  // 185
    "このヘルプを表示します。",  // 186
    "サイズ",  // 187
    "サイズはディスク上で実際に占有している容量です。",  // 188
    "小さなファイル",  // 189
    "一部の保存済みスキャンを削除できませんでした。",  // 190
    "昇順で並べ替え",  // 191
    "降順で並べ替え",  // 192
    "ステータスバー",  // 193
    "1 つのファイルシステム内に留める",  // 194
    "システム",  // 195
    "システム領域またはディスクイメージ – 未スキャン",  // 196
    "システム領域 (root 所有)",  // 197
    "このサンドボックスではシステムフォルダーは表示されません。",  // 198
    "アーカイブを作成できませんでした。",  // 199
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 200
    "ファイル内の圧縮データが壊れています。",  // 201
    "削除リストは空です。",  // 202
    "ファイルを読み込めませんでした: %s",  // 203
    "ファイルが中のスキャンより先に終わっています。",  // 204
    "ファイルが空です。",  // 205
    "このファイルは JSON エクスポート形式のスキャンではありません。",  // 206
    "このファイルの形式バージョンには対応していません。",  // 207
    "元のフォルダーはもう存在しません",  // 208
    "項目を移動できませんでした",  // 209
    "項目を削除できませんでした",  // 210
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 211
    "元の場所は別のファイルシステム上にあります",  // 212
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 213
    "スキャンしたフォルダー自体",  // 214
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 215
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 216
    "この項目はもうゴミ箱にありません",  // 217
    "テーマ",  // 218
    "大きなフォルダーでは時間がかかる場合があります。",  // 219
    "このフォルダー: %s",  // 220
    "通常のファイルではありません。",  // 221
    "これはあなたのゴミ箱フォルダーではありません",  // 222
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 223
    "拡大されたタイル：割合より大きく表示されています",  // 224
    "ツールバー",  // 225
    "ツリー",  // 226
    "種類",  // 227
    "入力して検索",  // 228
    "1 つ上の階層へ",  // 229
    "1 つ上の階層へ (Alt+↑)",  // 230
    "ビデオ",  // 231
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 232
    "ズームイン",  // 233
    "「%s」を「%s」にエクスポートできません: %s",  // 234
    "ファイル",  // 235
    "フォルダー",  // 236
    "グループ",  // 237
    "増加",  // 238
    "新規",  // 239
    "新しい",  // 240
    "古い",  // 241
    "秒",  // 242
    "減少",  // 243
    "%s以降",  // 244
    "変化なし",  // 245
    "「%s」をスキャンとして開けません。",  // 246
    "「%s」を削除できませんでした: %s",  // 247
    "「%s」をゴミ箱に移動できませんでした: %s",  // 248
    "「%s」を書き込めませんでした: %s",  // 249
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 250
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 251
    "📦 フォルダーを圧縮 (tar.gz)",  // 252
    "🗑 削除対象に追加",  // 253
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
    "감지된 불필요한 파일 – 보호되어 있어 지울 수 없음",  // 79
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 80
    "개발",  // 81
    "면책 조항",  // 82
    "알림 닫기",  // 83
    "문서",  // 84
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 85
    "끝내기(&X)",  // 86
    "전체 시스템 (/)",  // 87
    "저장된 검사가 모두 삭제됩니다. 폴더를 두 번 검사하면 다시 증감을 볼 수 있습니다.",  // 88
    "예상됨, 건너뜀",  // 89
    "파일",  // 90
    "파일 수",  // 91
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 92
    "폴더 압축됨",  // 93
    "각 검사의 폴더 크기를 이 컴퓨터에 남겨 증감을 보여 줍니다.",  // 94
    "폴더",  // 95
    "지우기",  // 96
    "검사 기록 지우기",  // 97
    "검사 기록을 지울까요?",  // 98
    "확보되는 공간: %s",  // 99
    "증감",  // 100
    "숨기기",  // 101
    "홈 폴더",  // 102
    "이미지",  // 103
    "파일 관리자에서 보기",  // 104
    "가장 큰 하위 폴더로",  // 105
    "가장 큰 하위 폴더로 (Alt+↓)",  // 106
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 107
    "휴지통 안의 항목은 휴지통으로 옮길 수 없습니다",  // 108
    "검사 기록 보관",  // 109
    "Kelvora",  // 110
    "언어",  // 111
    "범례",  // 112
    "밝게",  // 113
    "로그",  // 114
    "로그 (%s)",  // 115
    "맵",  // 116
    "삭제 대상으로 표시",  // 117
    "표시됨",  // 118
    "표시, 삭제, 압축, 파일 관리자를 사용할 수 없습니다.",  // 119
    "수정한 날짜",  // 120
    "마운트 지점",  // 121
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 122
    "휴지통으로 이동",  // 123
    "%s을(를) 휴지통으로 옮겼습니다.",  // 124
    "이름",  // 125
    "이름이 올바른 UTF-8이 아님",  // 126
    "다음",  // 127
    "접근 권한 없음",  // 128
    "접근 권한 없음 – 크기 알 수 없음",  // 129
    "응답한 파일 관리자가 없고 폴더를 여는 프로그램도 설치되어 있지 않습니다. 파일 관리자를 설치하거나 이 위치를 직접 여세요.",  // 130
    "파일 관리자를 찾을 수 없음",  // 131
    "일치 항목 없음",  // 132
    "처음 %s개 항목에 일치 항목 없음",  // 133
    "문제가 없습니다.",  // 134
    "실제 문제는 없습니다.",  // 135
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 136
    "파일에서 연 검사에서는 사용할 수 없습니다. 해당 파일이 이 컴퓨터에 없을 수 있습니다.",  // 137
    "완전히 제거되지 않음: 안에 다른 파일 시스템이 마운트되어 있어 그대로 두었습니다",  // 138
    "검사 안 함",  // 139
    "없음",  // 140
    "비교할 검사가 없음",  // 141
    "여기에 표시할 항목이 없습니다.",  // 142
    "열기",  // 143
    "FILE에 저장된 검사(비압축, gzip 또는 zstd)를 창에서 엽니다.",  // 144
    "현재 폴더를 파일 관리자에서 열기",  // 145
    "파일 관리자에서 열기",  // 146
    "메뉴 열기",  // 147
    "검사 열기",  // 148
    "“%s”에서 열림",  // 149
    "“%s”에서 열림, 작성: %s",  // 150
    "열린 검사",  // 151
    "“%s” 여는 중 …",  // 152
    "기타",  // 153
    "다른 앱의 개인 데이터",  // 154
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 155
    "압축 실패",  // 156
    "경로",  // 157
    "권한이 거부되었습니다",  // 158
    "보호됨",  // 159
    "보호된 시스템 위치",  // 160
    "빠른 선택",  // 161
    "읽기 오류 (접근 권한 없음)",  // 162
    "읽기 오류 (마운트 건너뜀)",  // 163
    "읽기 전용 위치",  // 164
    "원격 또는 FUSE 마운트 – 검사 안 함",  // 165
    "삭제 목록에서 제거",  // 166
    "마지막으로 검사한 폴더 다시 열기",  // 167
    "다시 검사",  // 168
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 169
    "검사 저장",  // 170
    "검사",  // 171
    "FOLDER(기본값: 현재 폴더)를 검사하여 ncdu와 gdu의 JSON 내보내기 형식으로 FILE에 씁니다(“-”는 표준 출력). 창은 열지 않습니다.",  // 172
    "창에서 FOLDER를 검사합니다.",  // 173
    "검사 완료: 파일 %s개",  // 174
    "검사 기록이 꺼져 있음",  // 175
    "검사 시작됨",  // 176
    "검사 중… CPU 코어 %s/%s개 사용",  // 177
    "검색",  // 178
    "선택",  // 179
    "설정",  // 180
    "비율",  // 181
    "보기",  // 182
    "모두 보기",  // 183
    "로그 보기",  // 184
    "버전을 표시합니다.",  // 185
    "이 도움말을 표시합니다.",  // 186
    "크기",  // 187
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 188
    "작은 파일",  // 189
    "저장된 검사 일부를 삭제하지 못했습니다.",  // 190
    "오름차순 정렬",  // 191
    "내림차순 정렬",  // 192
    "상태 표시줄",  // 193
    "한 파일 시스템 안에서만 검사",  // 194
    "시스템",  // 195
    "시스템 영역 또는 디스크 이미지 – 검사 안 함",  // 196
    "시스템 영역 (root 소유)",  // 197
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 198
    "압축 파일을 만들 수 없습니다.",  // 199
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 200
    "파일의 압축 데이터가 손상되었습니다.",  // 201
    "삭제 목록이 비어 있습니다.",  // 202
    "파일을 읽을 수 없습니다: %s",  // 203
    "파일이 그 안의 검사보다 먼저 끝납니다.",  // 204
    "파일이 비어 있습니다.",  // 205
    "이 파일은 JSON 내보내기 형식의 검사가 아닙니다.",  // 206
    "파일의 형식 버전은 지원되지 않습니다.",  // 207
    "원래 있던 폴더가 더 이상 없습니다",  // 208
    "항목을 옮길 수 없습니다",  // 209
    "항목을 제거할 수 없습니다",  // 210
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 211
    "원래 위치가 다른 파일 시스템에 있습니다",  // 212
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 213
    "검사한 폴더 자체",  // 214
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 215
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 216
    "휴지통에 이 항목이 더 이상 없습니다",  // 217
    "테마",  // 218
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 219
    "이 폴더: %s",  // 220
    "일반 파일이 아닙니다.",  // 221
    "사용자의 휴지통 폴더가 아닙니다",  // 222
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 223
    "확대된 타일: 비율보다 크게 표시됨",  // 224
    "도구 모음",  // 225
    "트리",  // 226
    "형식",  // 227
    "입력하여 검색",  // 228
    "한 단계 위로",  // 229
    "한 단계 위로 (Alt+↑)",  // 230
    "비디오",  // 231
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 232
    "확대",  // 233
    "“%s”을(를) “%s”(으)로 내보낼 수 없습니다: %s",  // 234
    "파일",  // 235
    "폴더",  // 236
    "그룹",  // 237
    "증가",  // 238
    "새 폴더",  // 239
    "최근",  // 240
    "오래됨",  // 241
    "초",  // 242
    "감소",  // 243
    "%s 이후",  // 244
    "변화 없음",  // 245
    "“%s”을(를) 검사로 열 수 없습니다.",  // 246
    "“%s”을(를) 삭제하지 못했습니다: %s",  // 247
    "“%s”을(를) 휴지통으로 옮기지 못했습니다: %s",  // 248
    "“%s”을(를) 쓸 수 없습니다: %s",  // 249
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 250
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 251
    "📦 폴더 압축 (tar.gz)",  // 252
    "🗑 삭제 대상으로 표시",  // 253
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
    "Overbodige bestanden – beschermd, kunnen niet worden verwijderd",  // 79
    "Overbodige bestanden – meestal veilig te verwijderen",  // 80
    "Ontwikkeld door",  // 81
    "Disclaimer",  // 82
    "Melding sluiten",  // 83
    "Documenten",  // 84
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 85
    "&Afsluiten",  // 86
    "Hele systeem (/)",  // 87
    "Alle opgeslagen scans worden verwijderd. Wat gegroeid is, kan weer worden getoond zodra een map twee keer is gescand.",  // 88
    "Verwacht, overgeslagen",  // 89
    "Bestand",  // 90
    "Bestanden",  // 91
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 92
    "Map gecomprimeerd",  // 93
    "Mapgroottes van elke scan blijven hier bewaard om te tonen wat er groeide.",  // 94
    "Mappen",  // 95
    "Vergeten",  // 96
    "Scangeschiedenis vergeten",  // 97
    "Scangeschiedenis vergeten?",  // 98
    "Maakt vrij: %s",  // 99
    "Groei",  // 100
    "Verbergen",  // 101
    "Persoonlijke map",  // 102
    "Afbeeldingen",  // 103
    "Tonen in map",  // 104
    "Naar de grootste submap",  // 105
    "Naar de grootste submap (Alt+↓)",  // 106
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 107
    "Items in een prullenbak kunnen niet naar een prullenbak worden verplaatst",  // 108
    "Scangeschiedenis bewaren",  // 109
    "Kelvora",  // 110
    "Taal",  // 111
    "Legenda",  // 112
    "Licht",  // 113
    "Logboek",  // 114
    "Logboek (%s)",  // 115
    "Kaart",  // 116
    "Markeren voor verwijdering",  // 117
    "Gemarkeerd",  // 118
    "Markeren, verwijderen, comprimeren en de bestandsbeheerder staan uit.",  // 119
    "Gewijzigd",  // 120
    "Koppelpunten",  // 121
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 122
    "Naar prullenbak verplaatsen",  // 123
    "%s naar de prullenbak verplaatst.",  // 124
    "Naam",  // 125
    "Naam is geen geldige UTF-8",  // 126
    "Volgende",  // 127
    "Geen toegang",  // 128
    "Geen toegang – grootte onbekend",  // 129
    "Geen bestandsbeheerder reageerde en er is geen programma geïnstalleerd om mappen te openen. Installeer een bestandsbeheerder of open deze locatie zelf.",  // 130
    "Geen bestandsbeheerder gevonden",  // 131
    "Geen resultaten",  // 132
    "Geen resultaten in de eerste %s items",  // 133
    "Geen problemen.",  // 134
    "Geen echte problemen.",  // 135
    "Voor deze locatie is geen prullenbak beschikbaar",  // 136
    "Niet beschikbaar voor een scan die uit een bestand is geopend: de bestanden staan misschien niet op deze computer.",  // 137
    "Niet volledig verwijderd: er is binnenin een ander bestandssysteem aangekoppeld, dat ongemoeid is gelaten",  // 138
    "Niet gescand",  // 139
    "Niets",  // 140
    "Niets om mee te vergelijken",  // 141
    "Hier is niets te tonen.",  // 142
    "Openen",  // 143
    "Opent een in FILE opgeslagen scan (ongecomprimeerd, gzip of zstd) in het venster.",  // 144
    "Huidige map openen in bestandsbeheerder",  // 145
    "Openen in bestandsbeheerder",  // 146
    "Menu openen",  // 147
    "Scan openen",  // 148
    "Geopend uit ‘%s’",  // 149
    "Geopend uit ‘%s’, geschreven door %s",  // 150
    "Geopende scan",  // 151
    "‘%s’ wordt geopend …",  // 152
    "Overig",  // 153
    "Privégegevens van andere apps",  // 154
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 155
    "Comprimeren mislukt",  // 156
    "Pad",  // 157
    "Toegang geweigerd",  // 158
    "Beschermd",  // 159
    "Beschermde systeemlocatie",  // 160
    "Snelkeuze",  // 161
    "Leesfout (geen toegang)",  // 162
    "Leesfout (koppeling overgeslagen)",  // 163
    "Alleen-lezenlocatie",  // 164
    "Externe of FUSE-koppeling – niet gescand",  // 165
    "Van de verwijderlijst halen",  // 166
    "De laatst gescande map opnieuw openen",  // 167
    "Opnieuw scannen",  // 168
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 169
    "Scan opslaan",  // 170
    "Scannen",  // 171
    "Scant FOLDER (standaard: de huidige map) en schrijft die naar FILE in de JSON-exportindeling van ncdu en gdu (‘-’ voor standaarduitvoer), zonder venster.",  // 172
    "Scant FOLDER in het venster.",  // 173
    "Scan voltooid: %s bestand|Scan voltooid: %s bestanden",  // 174
    "Scangeschiedenis staat uit",  // 175
    "Scan gestart",  // 176
    "Bezig met scannen … op %s van %s CPU-kern|Bezig met scannen … op %s van %s CPU-kernen",  // 177
    "Zoeken",  // 178
    "Selecteren",  // 179
    "Instellingen",  // 180
    "Aandeel",  // 181
    "Tonen",  // 182
    "Alles tonen",  // 183
    "Logboek tonen",  // 184
    "Toont de versie.",  // 185
    "Toont deze hulp.",  // 186
    "Grootte",  // 187
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 188
    "Kleine bestanden",  // 189
    "Sommige opgeslagen scans konden niet worden verwijderd.",  // 190
    "Oplopend gesorteerd",  // 191
    "Aflopend gesorteerd",  // 192
    "Statusbalk",  // 193
    "Op één bestandssysteem blijven",  // 194
    "Systeem",  // 195
    "Systeemgebied of schijfkopie – niet gescand",  // 196
    "Systeemgebieden (eigendom van root)",  // 197
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 198
    "Het archief kon niet worden aangemaakt.",  // 199
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 200
    "De gecomprimeerde gegevens in het bestand zijn beschadigd.",  // 201
    "De verwijderlijst is leeg.",  // 202
    "Het bestand kon niet worden gelezen: %s",  // 203
    "Het bestand houdt op voordat de scan erin klaar is.",  // 204
    "Het bestand is leeg.",  // 205
    "Het bestand is geen scan in de JSON-exportindeling.",  // 206
    "De indelingsversie van het bestand wordt niet ondersteund.",  // 207
    "De map waar het vandaan kwam bestaat niet meer",  // 208
    "Het item kon niet worden verplaatst",  // 209
    "Het item kon niet worden verwijderd",  // 210
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 211
    "De oorspronkelijke locatie staat op een ander bestandssysteem",  // 212
    "De scan weet nog niets van het nieuwe archief",  // 213
    "De gescande map zelf",  // 214
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 215
    "De prullenbak bevat al te veel bestanden met die naam",  // 216
    "De prullenbak bevat dit item niet meer",  // 217
    "Thema",  // 218
    "Bij grote mappen kan dit even duren.",  // 219
    "Deze map: %s",  // 220
    "Dit is geen gewoon bestand.",  // 221
    "Dit is geen prullenbakmap van u",  // 222
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 223
    "Vergrote tegel: groter getoond dan zijn aandeel",  // 224
    "Werkbalk",  // 225
    "Boom",  // 226
    "Soort",  // 227
    "Typ om te zoeken",  // 228
    "Eén niveau omhoog",  // 229
    "Eén niveau omhoog (Alt+↑)",  // 230
    "Video",  // 231
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 232
    "Inzoomen",  // 233
    "kan ‘%s’ niet exporteren naar ‘%s’: %s",  // 234
    "bestand",  // 235
    "map",  // 236
    "groep",  // 237
    "gegroeid",  // 238
    "nieuw",  // 239
    "nieuwer",  // 240
    "ouder",  // 241
    "s",  // 242
    "gekrompen",  // 243
    "sinds %s",  // 244
    "ongewijzigd",  // 245
    "‘%s’ kan niet als scan worden geopend.",  // 246
    "‘%s’ kon niet worden verwijderd: %s",  // 247
    "‘%s’ kon niet naar de prullenbak worden verplaatst: %s",  // 248
    "‘%s’ kon niet worden geschreven: %s",  // 249
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 250
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 251
    "📦 Map comprimeren (tar.gz)",  // 252
    "🗑 Markeren voor verwijdering",  // 253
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
    "Wykryte zbędne dane – chronione, nie można ich usunąć",  // 79
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 80
    "Opracowane przez",  // 81
    "Zastrzeżenie",  // 82
    "Odrzuć powiadomienie",  // 83
    "Dokumenty",  // 84
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 85
    "&Zakończ",  // 86
    "Cały system (/)",  // 87
    "Wszystkie zapisane skanowania zostaną usunięte. Przyrost będzie można znów pokazać, gdy katalog zostanie przeskanowany dwukrotnie.",  // 88
    "Oczekiwane, pominięte",  // 89
    "Plik",  // 90
    "Pliki",  // 91
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 92
    "Skompresowano katalog",  // 93
    "Rozmiary katalogów z każdego skanowania zostają tutaj, by pokazać przyrost.",  // 94
    "Katalogi",  // 95
    "Zapomnij",  // 96
    "Zapomnij historię skanowania",  // 97
    "Zapomnieć historię skanowania?",  // 98
    "Zwolni: %s",  // 99
    "Przyrost",  // 100
    "Ukryj",  // 101
    "Katalog domowy",  // 102
    "Obrazy",  // 103
    "Pokaż w katalogu",  // 104
    "Do największego podkatalogu",  // 105
    "Do największego podkatalogu (Alt+↓)",  // 106
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 107
    "Elementów znajdujących się w koszu nie można przenieść do kosza",  // 108
    "Przechowuj historię skanowania",  // 109
    "Kelvora",  // 110
    "Język",  // 111
    "Legenda",  // 112
    "Jasny",  // 113
    "Dziennik",  // 114
    "Dziennik (%s)",  // 115
    "Mapa",  // 116
    "Oznacz do usunięcia",  // 117
    "Oznaczone",  // 118
    "Zaznaczanie, usuwanie, kompresja i menedżer plików są wyłączone.",  // 119
    "Zmieniono",  // 120
    "Punkty montowania",  // 121
    "Przenieść do kosza elementy: %s · %s?",  // 122
    "Przenieś do kosza",  // 123
    "Przeniesiono do kosza %s.",  // 124
    "Nazwa",  // 125
    "Nazwa nie jest poprawnym UTF-8",  // 126
    "Następny",  // 127
    "Brak dostępu",  // 128
    "Brak dostępu – rozmiar nieznany",  // 129
    "Żaden menedżer plików nie odpowiedział i nie zainstalowano programu do otwierania katalogów. Zainstaluj menedżer plików lub otwórz tę lokalizację samodzielnie.",  // 130
    "Nie znaleziono menedżera plików",  // 131
    "Brak wyników",  // 132
    "Brak wyników wśród pierwszych %s elementów",  // 133
    "Brak problemów.",  // 134
    "Brak rzeczywistych problemów.",  // 135
    "Dla tego położenia nie jest dostępny żaden kosz",  // 136
    "Niedostępne dla skanowania otwartego z pliku: jego pliki mogą nie znajdować się na tym komputerze.",  // 137
    "Nie usunięto całkowicie: wewnątrz zamontowano inny system plików, który pozostawiono bez zmian",  // 138
    "Nie skanowano",  // 139
    "Nic",  // 140
    "Brak danych do porównania",  // 141
    "Nic tu nie ma do wyświetlenia.",  // 142
    "Otwórz",  // 143
    "Otwiera w oknie skanowanie zapisane w FILE (zwykłe, gzip lub zstd).",  // 144
    "Otwórz bieżący katalog w menedżerze plików",  // 145
    "Otwórz w menedżerze plików",  // 146
    "Otwórz menu",  // 147
    "Otwórz skanowanie",  // 148
    "Otwarto z „%s”",  // 149
    "Otwarto z „%s”, zapisane przez %s",  // 150
    "Otwarte skanowanie",  // 151
    "Otwieranie „%s” …",  // 152
    "Inne",  // 153
    "Prywatne dane innych programów",  // 154
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 155
    "Kompresowanie się nie powiodło",  // 156
    "Ścieżka",  // 157
    "Odmowa dostępu",  // 158
    "Chronione",  // 159
    "Chronione położenie systemowe",  // 160
    "Szybki wybór",  // 161
    "Błąd odczytu (brak dostępu)",  // 162
    "Błąd odczytu (pominięte montowanie)",  // 163
    "Położenie tylko do odczytu",  // 164
    "Montowanie zdalne lub FUSE – nie skanowano",  // 165
    "Usuń z listy do usunięcia",  // 166
    "Otwórz ponownie ostatnio skanowany katalog",  // 167
    "Skanuj ponownie",  // 168
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 169
    "Zapisz skanowanie",  // 170
    "Skanowanie",  // 171
    "Skanuje FOLDER (domyślnie: bieżący katalog) i zapisuje go do FILE w formacie eksportu JSON programów ncdu i gdu („-” dla standardowego wyjścia), bez okna.",  // 172
    "Skanuje FOLDER w oknie.",  // 173
    "Ukończono skanowanie: %s plik|Ukończono skanowanie: %s pliki|Ukończono skanowanie: %s plików",  // 174
    "Historia skanowania jest wyłączona",  // 175
    "Rozpoczęto skanowanie",  // 176
    "Skanowanie… na %s z %s rdzenia procesora|Skanowanie… na %s z %s rdzeni procesora|Skanowanie… na %s z %s rdzeni procesora",  // 177
    "Wyszukiwanie",  // 178
    "Zaznacz",  // 179
    "Ustawienia",  // 180
    "Udział",  // 181
    "Pokaż",  // 182
    "Pokaż wszystko",  // 183
    "Pokaż dziennik",  // 184
    "Wyświetla wersję.",  // 185
    "Wyświetla tę pomoc.",  // 186
    "Rozmiar",  // 187
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 188
    "Małe pliki",  // 189
    "Nie udało się usunąć niektórych zapisanych skanowań.",  // 190
    "Sortowanie rosnąco",  // 191
    "Sortowanie malejąco",  // 192
    "Pasek stanu",  // 193
    "Pozostań w jednym systemie plików",  // 194
    "System",  // 195
    "Obszar systemowy lub obraz dysku – nie skanowano",  // 196
    "Obszary systemowe (należące do roota)",  // 197
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 198
    "Nie udało się utworzyć archiwum.",  // 199
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 200
    "Skompresowane dane w pliku są uszkodzone.",  // 201
    "Lista do usunięcia jest pusta.",  // 202
    "Nie można odczytać pliku: %s",  // 203
    "Plik kończy się przed końcem zawartego w nim skanowania.",  // 204
    "Plik jest pusty.",  // 205
    "Plik nie jest skanowaniem w formacie eksportu JSON.",  // 206
    "Wersja formatu pliku nie jest obsługiwana.",  // 207
    "Katalog, z którego pochodzi, już nie istnieje",  // 208
    "Nie udało się przenieść elementu",  // 209
    "Nie udało się usunąć elementu",  // 210
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 211
    "Pierwotne miejsce znajduje się w innym systemie plików",  // 212
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 213
    "Sam skanowany katalog",  // 214
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 215
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 216
    "Kosz nie zawiera już tego elementu",  // 217
    "Motyw",  // 218
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 219
    "Ten katalog: %s",  // 220
    "To nie jest zwykły plik.",  // 221
    "To nie jest Twój katalog kosza",  // 222
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 223
    "Powiększony kafelek: pokazany większy niż jego udział",  // 224
    "Pasek narzędzi",  // 225
    "Drzewo",  // 226
    "Typ",  // 227
    "Wpisz, aby wyszukać",  // 228
    "W górę o poziom",  // 229
    "W górę o poziom (Alt+↑)",  // 230
    "Wideo",  // 231
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 232
    "Powiększ",  // 233
    "nie można wyeksportować „%s” do „%s”: %s",  // 234
    "plik",  // 235
    "katalog",  // 236
    "grupa",  // 237
    "urosło",  // 238
    "nowy",  // 239
    "nowsze",  // 240
    "starsze",  // 241
    "s",  // 242
    "zmalało",  // 243
    "od %s",  // 244
    "bez zmian",  // 245
    "„%s” nie daje się otworzyć jako skanowanie.",  // 246
    "Nie udało się usunąć „%s”: %s",  // 247
    "Nie udało się przenieść „%s” do kosza: %s",  // 248
    "Nie można zapisać „%s”: %s",  // 249
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 250
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 251
    "📦 Kompresuj katalog (tar.gz)",  // 252
    "🗑 Oznacz do usunięcia",  // 253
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
    "Ficheiros supérfluos detetados – protegidos, não podem ser removidos",  // 79
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 80
    "Desenvolvido por",  // 81
    "Aviso legal",  // 82
    "Dispensar aviso",  // 83
    "Documentos",  // 84
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 85
    "&Sair",  // 86
    "Sistema inteiro (/)",  // 87
    "Todas as análises guardadas são eliminadas. O que cresceu poderá voltar a ser mostrado quando uma pasta tiver sido analisada duas vezes.",  // 88
    "Esperados, ignorados",  // 89
    "Ficheiro",  // 90
    "Ficheiros",  // 91
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 92
    "Pasta comprimida",  // 93
    "Os tamanhos das pastas de cada análise ficam aqui para mostrar o que cresceu.",  // 94
    "Pastas",  // 95
    "Esquecer",  // 96
    "Esquecer o histórico de análises",  // 97
    "Esquecer o histórico de análises?",  // 98
    "Liberta: %s",  // 99
    "Crescimento",  // 100
    "Ocultar",  // 101
    "Pasta pessoal",  // 102
    "Imagens",  // 103
    "Mostrar na pasta",  // 104
    "Para a maior subpasta",  // 105
    "Para a maior subpasta (Alt+↓)",  // 106
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 107
    "Os itens que estão num lixo não podem ser movidos para o lixo",  // 108
    "Guardar o histórico de análises",  // 109
    "Kelvora",  // 110
    "Idioma",  // 111
    "Legenda",  // 112
    "Claro",  // 113
    "Registo",  // 114
    "Registo (%s)",  // 115
    "Mapa",  // 116
    "Marcar para eliminar",  // 117
    "Marcado",  // 118
    "Marcar, eliminar, comprimir e o gestor de ficheiros estão desativados.",  // 119
    "Modificado",  // 120
    "Pontos de montagem",  // 121
    "Mover %s item(ns) · %s para o lixo?",  // 122
    "Mover para o lixo",  // 123
    "%s movidos para o lixo.",  // 124
    "Nome",  // 125
    "O nome não é UTF-8 válido",  // 126
    "Seguinte",  // 127
    "Sem acesso",  // 128
    "Sem acesso – tamanho desconhecido",  // 129
    "Nenhum gestor de ficheiros respondeu e não está instalado nenhum programa para abrir pastas. Instale um gestor de ficheiros ou abra esta localização manualmente.",  // 130
    "Nenhum gestor de ficheiros encontrado",  // 131
    "Sem correspondências",  // 132
    "Sem resultados nos primeiros %s itens",  // 133
    "Sem problemas.",  // 134
    "Sem problemas reais.",  // 135
    "Não há nenhum lixo disponível para esta localização",  // 136
    "Indisponível para uma análise aberta a partir de um ficheiro: os seus ficheiros podem não estar neste computador.",  // 137
    "Não foi removido por completo: está montado lá dentro outro sistema de ficheiros, que ficou como estava",  // 138
    "Não analisado",  // 139
    "Nada",  // 140
    "Nada com que comparar",  // 141
    "Nada para mostrar aqui.",  // 142
    "Abrir",  // 143
    "Abre na janela uma análise guardada em FILE (simples, gzip ou zstd).",  // 144
    "Abrir a pasta atual no gestor de ficheiros",  // 145
    "Abrir no gestor de ficheiros",  // 146
    "Abrir menu",  // 147
    "Abrir análise",  // 148
    "Aberto a partir de «%s»",  // 149
    "Aberto a partir de «%s», escrito por %s",  // 150
    "Análise aberta",  // 151
    "A abrir «%s» …",  // 152
    "Outros",  // 153
    "Dados privados de outras aplicações",  // 154
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 155
    "Falha ao comprimir",  // 156
    "Caminho",  // 157
    "Permissão negada",  // 158
    "Protegido",  // 159
    "Localização protegida do sistema",  // 160
    "Escolha rápida",  // 161
    "Erro de leitura (sem acesso)",  // 162
    "Erro de leitura (montagem ignorada)",  // 163
    "Localização só de leitura",  // 164
    "Montagem remota ou FUSE – não analisada",  // 165
    "Remover da lista de eliminação",  // 166
    "Reabrir a última pasta analisada",  // 167
    "Voltar a analisar",  // 168
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 169
    "Guardar análise",  // 170
    "Análise",  // 171
    "Analisa FOLDER (predefinição: a pasta atual) e escreve-a em FILE no formato de exportação JSON do ncdu e do gdu («-» para a saída padrão), sem janela.",  // 172
    "Analisa FOLDER na janela.",  // 173
    "Análise concluída: %s ficheiro|Análise concluída: %s de ficheiros|Análise concluída: %s ficheiros",  // 174
    "O histórico de análises está desativado",  // 175
    "Análise iniciada",  // 176
    "A analisar… em %s de %s núcleo de CPU|A analisar… em %s de %s de núcleos de CPU|A analisar… em %s de %s núcleos de CPU",  // 177
    "Procurar",  // 178
    "Selecionar",  // 179
    "Definições",  // 180
    "Quota",  // 181
    "Mostrar",  // 182
    "Mostrar tudo",  // 183
    "Mostrar registo",  // 184
    "Mostra a versão.",  // 185
    "Mostra esta ajuda.",  // 186
    "Tamanho",  // 187
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 188
    "Ficheiros pequenos",  // 189
    "Não foi possível eliminar algumas análises guardadas.",  // 190
    "Ordem crescente",  // 191
    "Ordem decrescente",  // 192
    "Barra de estado",  // 193
    "Ficar num só sistema de ficheiros",  // 194
    "Sistema",  // 195
    "Área do sistema ou imagem de disco – não analisada",  // 196
    "Áreas do sistema (pertencentes a root)",  // 197
    "As pastas do sistema não são visíveis nesta sandbox.",  // 198
    "Não foi possível criar o arquivo.",  // 199
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 200
    "Os dados comprimidos do ficheiro estão danificados.",  // 201
    "A lista de eliminação está vazia.",  // 202
    "Não foi possível ler o ficheiro: %s",  // 203
    "O ficheiro termina antes da análise que contém.",  // 204
    "O ficheiro está vazio.",  // 205
    "O ficheiro não é uma análise no formato de exportação JSON.",  // 206
    "A versão do formato do ficheiro não é suportada.",  // 207
    "A pasta de onde veio já não existe",  // 208
    "Não foi possível mover o item",  // 209
    "Não foi possível remover o item",  // 210
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 211
    "O local original está noutro sistema de ficheiros",  // 212
    "A análise ainda não conhece o novo arquivo",  // 213
    "A própria pasta analisada",  // 214
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 215
    "O lixo já contém demasiados ficheiros com esse nome",  // 216
    "O lixo já não contém este item",  // 217
    "Tema",  // 218
    "Isto pode demorar algum tempo em pastas grandes.",  // 219
    "Esta pasta: %s",  // 220
    "Não é um ficheiro normal.",  // 221
    "Esta não é uma pasta de lixo sua",  // 222
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 223
    "Mosaico ampliado: mostrado maior do que a sua quota",  // 224
    "Barra de ferramentas",  // 225
    "Árvore",  // 226
    "Tipo",  // 227
    "Escreva para procurar",  // 228
    "Subir um nível",  // 229
    "Subir um nível (Alt+↑)",  // 230
    "Vídeo",  // 231
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 232
    "Ampliar",  // 233
    "não é possível exportar «%s» para «%s»: %s",  // 234
    "ficheiro",  // 235
    "pasta",  // 236
    "grupo",  // 237
    "aumentou",  // 238
    "nova",  // 239
    "mais recente",  // 240
    "mais antigo",  // 241
    "s",  // 242
    "diminuiu",  // 243
    "desde %s",  // 244
    "inalterada",  // 245
    "«%s» não pode ser aberto como análise.",  // 246
    "Não foi possível eliminar «%s»: %s",  // 247
    "Não foi possível mover «%s» para o lixo: %s",  // 248
    "Não foi possível escrever «%s»: %s",  // 249
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 250
    "«%s» está protegido e não pode ser movido para o lixo.",  // 251
    "📦 Comprimir pasta (tar.gz)",  // 252
    "🗑 Marcar para eliminar",  // 253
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
    "Fișiere inutile detectate – protejate, nu pot fi eliminate",  // 79
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 80
    "Dezvoltat de",  // 81
    "Declinarea răspunderii",  // 82
    "Închide notificarea",  // 83
    "Documente",  // 84
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 85
    "&Ieșire",  // 86
    "Întregul sistem (/)",  // 87
    "Toate scanările salvate sunt șterse. Ce a crescut poate fi arătat din nou după ce un dosar a fost scanat de două ori.",  // 88
    "Așteptate, omise",  // 89
    "Fișier",  // 90
    "Fișiere",  // 91
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 92
    "Dosar comprimat",  // 93
    "Dimensiunile dosarelor din fiecare scanare rămân aici, pentru a arăta ce a crescut.",  // 94
    "Dosare",  // 95
    "Uită",  // 96
    "Uită istoricul scanărilor",  // 97
    "Uitați istoricul scanărilor?",  // 98
    "Eliberează: %s",  // 99
    "Creștere",  // 100
    "Ascunde",  // 101
    "Dosar personal",  // 102
    "Imagini",  // 103
    "Arată în dosar",  // 104
    "În cel mai mare subdosar",  // 105
    "În cel mai mare subdosar (Alt+↓)",  // 106
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 107
    "Elementele dintr-un coș de gunoi nu pot fi mutate într-un coș de gunoi",  // 108
    "Păstrează istoricul scanărilor",  // 109
    "Kelvora",  // 110
    "Limbă",  // 111
    "Legendă",  // 112
    "Luminoasă",  // 113
    "Jurnal",  // 114
    "Jurnal (%s)",  // 115
    "Hartă",  // 116
    "Marchează pentru ștergere",  // 117
    "Marcat",  // 118
    "Marcarea, ștergerea, comprimarea și managerul de fișiere sunt oprite.",  // 119
    "Modificat",  // 120
    "Puncte de montare",  // 121
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 122
    "Mută la coșul de gunoi",  // 123
    "%s mutați la coșul de gunoi.",  // 124
    "Nume",  // 125
    "Numele nu este UTF-8 valid",  // 126
    "Următorul",  // 127
    "Fără acces",  // 128
    "Fără acces – dimensiune necunoscută",  // 129
    "Niciun manager de fișiere nu a răspuns și nu este instalat niciun program pentru deschiderea dosarelor. Instalați un manager de fișiere sau deschideți singur această locație.",  // 130
    "Nu s-a găsit niciun manager de fișiere",  // 131
    "Nicio potrivire",  // 132
    "Nicio potrivire în primele %s elemente",  // 133
    "Nicio problemă.",  // 134
    "Nicio problemă reală.",  // 135
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 136
    "Indisponibil pentru o scanare deschisă dintr-un fișier: fișierele ei s-ar putea să nu fie pe acest calculator.",  // 137
    "Nu a fost eliminat complet: înăuntru este montat alt sistem de fișiere, care a fost lăsat neschimbat",  // 138
    "Nescanat",  // 139
    "Nimic",  // 140
    "Nimic de comparat",  // 141
    "Nimic de afișat aici.",  // 142
    "Deschide",  // 143
    "Deschide în fereastră o scanare salvată în FILE (simplă, gzip sau zstd).",  // 144
    "Deschide dosarul curent în managerul de fișiere",  // 145
    "Deschide în managerul de fișiere",  // 146
    "Deschide meniul",  // 147
    "Deschide scanare",  // 148
    "Deschis din „%s”",  // 149
    "Deschis din „%s”, scris de %s",  // 150
    "Scanare deschisă",  // 151
    "Se deschide „%s” …",  // 152
    "Altele",  // 153
    "Date private ale altor aplicații",  // 154
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 155
    "Comprimarea a eșuat",  // 156
    "Cale",  // 157
    "Permisiune refuzată",  // 158
    "Protejat",  // 159
    "Locație de sistem protejată",  // 160
    "Alegere rapidă",  // 161
    "Eroare de citire (fără acces)",  // 162
    "Eroare de citire (montare omisă)",  // 163
    "Locație doar în citire",  // 164
    "Montare la distanță sau FUSE – nescanată",  // 165
    "Elimină din lista de ștergere",  // 166
    "Redeschide ultimul dosar scanat",  // 167
    "Rescanează",  // 168
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 169
    "Salvează scanarea",  // 170
    "Scanare",  // 171
    "Scanează FOLDER (implicit: dosarul curent) și îl scrie în FILE în formatul de export JSON al ncdu și gdu („-” pentru ieșirea standard), fără fereastră.",  // 172
    "Scanează FOLDER în fereastră.",  // 173
    "Scanare finalizată: %s fișier|Scanare finalizată: %s fișiere|Scanare finalizată: %s de fișiere",  // 174
    "Istoricul scanărilor este dezactivat",  // 175
    "Scanare pornită",  // 176
    "Se scanează… pe %s din %s nucleu de procesor|Se scanează… pe %s din %s nuclee de procesor|Se scanează… pe %s din %s de nuclee de procesor",  // 177
    "Caută",  // 178
    "Selectează",  // 179
    "Configurări",  // 180
    "Pondere",  // 181
    "Arată",  // 182
    "Arată tot",  // 183
    "Arată jurnalul",  // 184
    "Afișează versiunea.",  // 185
    "Afișează acest ajutor.",  // 186
    "Dimensiune",  // 187
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 188
    "Fișiere mici",  // 189
    "Unele scanări salvate nu au putut fi șterse.",  // 190
    "Sortare crescătoare",  // 191
    "Sortare descrescătoare",  // 192
    "Bară de stare",  // 193
    "Rămâi pe un singur sistem de fișiere",  // 194
    "Sistem",  // 195
    "Zonă de sistem sau imagine de disc – nescanată",  // 196
    "Zone de sistem (deținute de root)",  // 197
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 198
    "Arhiva nu a putut fi creată.",  // 199
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 200
    "Datele comprimate din fișier sunt deteriorate.",  // 201
    "Lista de ștergere este goală.",  // 202
    "Fișierul nu a putut fi citit: %s",  // 203
    "Fișierul se termină înaintea scanării din el.",  // 204
    "Fișierul este gol.",  // 205
    "Fișierul nu este o scanare în formatul de export JSON.",  // 206
    "Versiunea formatului fișierului nu este acceptată.",  // 207
    "Dosarul din care provine nu mai există",  // 208
    "Elementul nu a putut fi mutat",  // 209
    "Elementul nu a putut fi eliminat",  // 210
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 211
    "Locul original se află pe alt sistem de fișiere",  // 212
    "Scanarea nu știe încă de noua arhivă",  // 213
    "Dosarul scanat însuși",  // 214
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 215
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 216
    "Coșul de gunoi nu mai conține acest element",  // 217
    "Temă",  // 218
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 219
    "Acest dosar: %s",  // 220
    "Acesta nu este un fișier obișnuit.",  // 221
    "Acesta nu este un dosar de coș de gunoi al dumneavoastră",  // 222
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 223
    "Pătrat mărit: afișat mai mare decât ponderea sa",  // 224
    "Bară de unelte",  // 225
    "Arbore",  // 226
    "Tip",  // 227
    "Tastați pentru a căuta",  // 228
    "Un nivel mai sus",  // 229
    "Un nivel mai sus (Alt+↑)",  // 230
    "Video",  // 231
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 232
    "Mărește",  // 233
    "„%s” nu poate fi exportat în „%s”: %s",  // 234
    "fișier",  // 235
    "dosar",  // 236
    "grup",  // 237
    "crescut",  // 238
    "nou",  // 239
    "mai nou",  // 240
    "mai vechi",  // 241
    "s",  // 242
    "scăzut",  // 243
    "de la %s",  // 244
    "neschimbat",  // 245
    "„%s” nu poate fi deschis ca scanare.",  // 246
    "„%s” nu a putut fi șters: %s",  // 247
    "„%s” nu a putut fi mutat la coșul de gunoi: %s",  // 248
    "„%s” nu a putut fi scris: %s",  // 249
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 250
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 251
    "📦 Comprimă dosarul (tar.gz)",  // 252
    "🗑 Marchează pentru ștergere",  // 253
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
    "Найденный мусор – защищён, удалить нельзя",  // 79
    "Найденный мусор – обычно можно безопасно удалить",  // 80
    "Разработчик",  // 81
    "Отказ от ответственности",  // 82
    "Скрыть уведомление",  // 83
    "Документы",  // 84
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 85
    "&Выход",  // 86
    "Вся система (/)",  // 87
    "Все сохранённые сканирования будут удалены. Рост снова можно будет показать, когда папка будет просканирована дважды.",  // 88
    "Ожидаемые, пропущенные",  // 89
    "Файл",  // 90
    "Файлы",  // 91
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 92
    "Папка сжата",  // 93
    "Размеры папок каждого сканирования хранятся здесь, чтобы показать рост.",  // 94
    "Папки",  // 95
    "Забыть",  // 96
    "Забыть историю сканирований",  // 97
    "Забыть историю сканирований?",  // 98
    "Освободит: %s",  // 99
    "Рост",  // 100
    "Скрыть",  // 101
    "Домашняя папка",  // 102
    "Изображения",  // 103
    "Показать в папке",  // 104
    "В самую большую подпапку",  // 105
    "В самую большую подпапку (Alt+↓)",  // 106
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 107
    "Объекты, находящиеся в корзине, нельзя переместить в корзину",  // 108
    "Хранить историю сканирований",  // 109
    "Kelvora",  // 110
    "Язык",  // 111
    "Легенда",  // 112
    "Светлая",  // 113
    "Журнал",  // 114
    "Журнал (%s)",  // 115
    "Карта",  // 116
    "Отметить для удаления",  // 117
    "Отмечено",  // 118
    "Пометка, удаление, сжатие и файловый менеджер отключены.",  // 119
    "Изменён",  // 120
    "Точки монтирования",  // 121
    "Переместить в корзину объектов: %s · %s?",  // 122
    "Переместить в корзину",  // 123
    "%s перемещено в корзину.",  // 124
    "Имя",  // 125
    "Имя не в корректной кодировке UTF-8",  // 126
    "Следующее",  // 127
    "Нет доступа",  // 128
    "Нет доступа – размер неизвестен",  // 129
    "Ни один файловый менеджер не ответил, и не установлена программа для открытия папок. Установите файловый менеджер или откройте это расположение самостоятельно.",  // 130
    "Файловый менеджер не найден",  // 131
    "Нет совпадений",  // 132
    "Нет совпадений среди первых %s элементов",  // 133
    "Проблем нет.",  // 134
    "Настоящих проблем нет.",  // 135
    "Для этого расположения корзина недоступна",  // 136
    "Недоступно для сканирования, открытого из файла: его файлов может не быть на этом компьютере.",  // 137
    "Удалено не полностью: внутри смонтирована другая файловая система, она оставлена как есть",  // 138
    "Не сканировалось",  // 139
    "Ни с чем",  // 140
    "Не с чем сравнить",  // 141
    "Здесь нечего показать.",  // 142
    "Открыть",  // 143
    "Открывает в окне сканирование, сохранённое в FILE (без сжатия, gzip или zstd).",  // 144
    "Открыть текущую папку в файловом менеджере",  // 145
    "Открыть в файловом менеджере",  // 146
    "Открыть меню",  // 147
    "Открыть сканирование",  // 148
    "Открыто из «%s»",  // 149
    "Открыто из «%s», записано программой %s",  // 150
    "Открытое сканирование",  // 151
    "Открытие «%s» …",  // 152
    "Другое",  // 153
    "Личные данные других приложений",  // 154
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 155
    "Не удалось сжать",  // 156
    "Путь",  // 157
    "Доступ запрещён",  // 158
    "Защищено",  // 159
    "Защищённое системное расположение",  // 160
    "Быстрый выбор",  // 161
    "Ошибка чтения (нет доступа)",  // 162
    "Ошибка чтения (монтирование пропущено)",  // 163
    "Расположение только для чтения",  // 164
    "Удалённое или FUSE-монтирование – не сканировалось",  // 165
    "Убрать из списка удаления",  // 166
    "Снова открыть последнюю просканированную папку",  // 167
    "Пересканировать",  // 168
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 169
    "Сохранить сканирование",  // 170
    "Сканирование",  // 171
    "Сканирует FOLDER (по умолчанию — текущую папку) и записывает его в FILE в формате экспорта JSON программ ncdu и gdu («-» — стандартный вывод), без окна.",  // 172
    "Сканирует FOLDER в окне.",  // 173
    "Сканирование завершено: %s файл|Сканирование завершено: %s файла|Сканирование завершено: %s файлов",  // 174
    "История сканирований отключена",  // 175
    "Сканирование начато",  // 176
    "Сканирование… на %s из %s ядра ЦП|Сканирование… на %s из %s ядер ЦП|Сканирование… на %s из %s ядер ЦП",  // 177
    "Поиск",  // 178
    "Выбрать",  // 179
    "Параметры",  // 180
    "Доля",  // 181
    "Показать",  // 182
    "Показать все",  // 183
    "Показать журнал",  // 184
    "Показывает версию.",  // 185
    "Показывает эту справку.",  // 186
    "Размер",  // 187
    "Размеры показывают место, фактически занятое на диске.",  // 188
    "Мелкие файлы",  // 189
    "Не удалось удалить некоторые сохранённые сканирования.",  // 190
    "По возрастанию",  // 191
    "По убыванию",  // 192
    "Строка состояния",  // 193
    "Не выходить за пределы файловой системы",  // 194
    "Система",  // 195
    "Системная область или образ диска – не сканировалось",  // 196
    "Системные области (принадлежат root)",  // 197
    "Системные папки не видны в этой песочнице.",  // 198
    "Не удалось создать архив.",  // 199
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 200
    "Сжатые данные в файле повреждены.",  // 201
    "Список удаления пуст.",  // 202
    "Не удалось прочитать файл: %s",  // 203
    "Файл обрывается раньше, чем записанное в нём сканирование.",  // 204
    "Файл пуст.",  // 205
    "Файл не является сканированием в формате экспорта JSON.",  // 206
    "Версия формата файла не поддерживается.",  // 207
    "Папка, из которой он был взят, больше не существует",  // 208
    "Не удалось переместить объект",  // 209
    "Не удалось удалить объект",  // 210
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 211
    "Исходное место находится в другой файловой системе",  // 212
    "Сканирование ещё не знает о новом архиве",  // 213
    "Сама сканируемая папка",  // 214
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 215
    "В корзине уже слишком много файлов с таким именем",  // 216
    "В корзине больше нет этого объекта",  // 217
    "Тема",  // 218
    "Для больших папок это может занять некоторое время.",  // 219
    "Эта папка: %s",  // 220
    "Это не обычный файл.",  // 221
    "Это не ваша папка корзины",  // 222
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 223
    "Увеличенная плитка: показана крупнее своей доли",  // 224
    "Панель инструментов",  // 225
    "Дерево",  // 226
    "Тип",  // 227
    "Введите для поиска",  // 228
    "На уровень вверх",  // 229
    "На уровень вверх (Alt+↑)",  // 230
    "Видео",  // 231
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 232
    "Приблизить",  // 233
    "не удаётся экспортировать «%s» в «%s»: %s",  // 234
    "файл",  // 235
    "папка",  // 236
    "группа",  // 237
    "выросло",  // 238
    "новая",  // 239
    "новее",  // 240
    "старше",  // 241
    "с",  // 242
    "уменьшилось",  // 243
    "с %s",  // 244
    "без изменений",  // 245
    "«%s» не удаётся открыть как сканирование.",  // 246
    "Не удалось удалить «%s»: %s",  // 247
    "Не удалось переместить «%s» в корзину: %s",  // 248
    "Не удалось записать «%s»: %s",  // 249
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 250
    "«%s» защищён и не может быть перемещён в корзину.",  // 251
    "📦 Сжать папку (tar.gz)",  // 252
    "🗑 Отметить для удаления",  // 253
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
    "Upptäckt skräp – skyddat, kan inte tas bort",  // 79
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 80
    "Utvecklat av",  // 81
    "Ansvarsfriskrivning",  // 82
    "Stäng meddelandet",  // 83
    "Dokument",  // 84
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 85
    "&Avsluta",  // 86
    "Hela systemet (/)",  // 87
    "Alla sparade genomsökningar tas bort. Det som har vuxit kan visas igen när en mapp har genomsökts två gånger.",  // 88
    "Förväntade, överhoppade",  // 89
    "Fil",  // 90
    "Filer",  // 91
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 92
    "Mappen komprimerad",  // 93
    "Mappstorlekar från varje genomsökning sparas här för att visa vad som växt.",  // 94
    "Mappar",  // 95
    "Glöm",  // 96
    "Glöm genomsökningshistoriken",  // 97
    "Glömma genomsökningshistoriken?",  // 98
    "Frigör: %s",  // 99
    "Tillväxt",  // 100
    "Dölj",  // 101
    "Hemmapp",  // 102
    "Bilder",  // 103
    "I filhanteraren",  // 104
    "In i den största undermappen",  // 105
    "In i den största undermappen (Alt+↓)",  // 106
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 107
    "Objekt i en papperskorg kan inte flyttas till en papperskorg",  // 108
    "Spara genomsökningshistorik",  // 109
    "Kelvora",  // 110
    "Språk",  // 111
    "Teckenförklaring",  // 112
    "Ljust",  // 113
    "Logg",  // 114
    "Logg (%s)",  // 115
    "Karta",  // 116
    "Markera för borttagning",  // 117
    "Markerad",  // 118
    "Markering, borttagning, komprimering och filhanteraren är avstängda.",  // 119
    "Ändrad",  // 120
    "Monteringspunkter",  // 121
    "Flytta %s objekt · %s till papperskorgen?",  // 122
    "Flytta till papperskorgen",  // 123
    "Flyttade %s till papperskorgen.",  // 124
    "Namn",  // 125
    "Namnet är inte giltig UTF-8",  // 126
    "Nästa",  // 127
    "Ingen åtkomst",  // 128
    "Ingen åtkomst – okänd storlek",  // 129
    "Ingen filhanterare svarade och inget program för att öppna mappar är installerat. Installera en filhanterare eller öppna platsen själv.",  // 130
    "Ingen filhanterare hittades",  // 131
    "Inga träffar",  // 132
    "Inga träffar bland de första %s objekten",  // 133
    "Inga problem.",  // 134
    "Inga verkliga problem.",  // 135
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 136
    "Inte tillgängligt för en genomsökning som öppnats från en fil: dess filer finns kanske inte på den här datorn.",  // 137
    "Inte helt borttaget: ett annat filsystem är monterat inuti och lämnades orört",  // 138
    "Inte genomsökt",  // 139
    "Ingenting",  // 140
    "Inget att jämföra med",  // 141
    "Här finns inget att visa.",  // 142
    "Öppna",  // 143
    "Öppnar en genomsökning sparad i FILE (okomprimerad, gzip eller zstd) i fönstret.",  // 144
    "Öppna aktuell mapp i filhanteraren",  // 145
    "Öppna i filhanteraren",  // 146
    "Öppna meny",  // 147
    "Öppna genomsökning",  // 148
    "Öppnad från ”%s”",  // 149
    "Öppnad från ”%s”, skriven av %s",  // 150
    "Öppnad genomsökning",  // 151
    "Öppnar ”%s” …",  // 152
    "Övrigt",  // 153
    "Andra programs privata data",  // 154
    "Annars tas allt med som är monterat under den valda mappen.",  // 155
    "Komprimeringen misslyckades",  // 156
    "Sökväg",  // 157
    "Åtkomst nekad",  // 158
    "Skyddat",  // 159
    "Skyddad systemplats",  // 160
    "Snabbval",  // 161
    "Läsfel (ingen åtkomst)",  // 162
    "Läsfel (överhoppad montering)",  // 163
    "Skrivskyddad plats",  // 164
    "Nätverks- eller FUSE-montering – inte genomsökt",  // 165
    "Ta bort från borttagningslistan",  // 166
    "Öppna den senast genomsökta mappen igen",  // 167
    "Sök igenom igen",  // 168
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 169
    "Spara genomsökning",  // 170
    "Genomsökning",  // 171
    "Genomsöker FOLDER (standard: den aktuella mappen) och skriver den till FILE i ncdu:s och gdu:s JSON-exportformat (”-” för standardutdata), utan fönster.",  // 172
    "Genomsöker FOLDER i fönstret.",  // 173
    "Genomsökning klar: %s fil|Genomsökning klar: %s filer",  // 174
    "Genomsökningshistoriken är avstängd",  // 175
    "Genomsökning startad",  // 176
    "Söker igenom … på %s av %s processorkärna|Söker igenom … på %s av %s processorkärnor",  // 177
    "Sök",  // 178
    "Markera",  // 179
    "Inställningar",  // 180
    "Andel",  // 181
    "Visa",  // 182
    "Visa alla",  // 183
    "Visa logg",  // 184
    "Visar versionen.",  // 185
    "Visar den här hjälpen.",  // 186
    "Storlek",  // 187
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 188
    "Små filer",  // 189
    "Några sparade genomsökningar kunde inte tas bort.",  // 190
    "Stigande ordning",  // 191
    "Fallande ordning",  // 192
    "Statusfält",  // 193
    "Stanna på ett filsystem",  // 194
    "System",  // 195
    "Systemområde eller diskavbild – inte genomsökt",  // 196
    "Systemområden (ägs av root)",  // 197
    "Systemmappar syns inte i den här sandlådan.",  // 198
    "Arkivet kunde inte skapas.",  // 199
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 200
    "De komprimerade data i filen är skadade.",  // 201
    "Borttagningslistan är tom.",  // 202
    "Filen kunde inte läsas: %s",  // 203
    "Filen tar slut innan genomsökningen i den gör det.",  // 204
    "Filen är tom.",  // 205
    "Filen är ingen genomsökning i JSON-exportformatet.",  // 206
    "Filens formatversion stöds inte.",  // 207
    "Mappen det kom från finns inte längre",  // 208
    "Objektet kunde inte flyttas",  // 209
    "Objektet kunde inte tas bort",  // 210
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 211
    "Den ursprungliga platsen ligger i ett annat filsystem",  // 212
    "Genomsökningen känner ännu inte till det nya arkivet",  // 213
    "Den genomsökta mappen själv",  // 214
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 215
    "Papperskorgen innehåller redan för många filer med det namnet",  // 216
    "Papperskorgen innehåller inte längre det här objektet",  // 217
    "Tema",  // 218
    "Detta kan ta en stund för stora mappar.",  // 219
    "Den här mappen: %s",  // 220
    "Detta är ingen vanlig fil.",  // 221
    "Det här är inte en papperskorgsmapp som tillhör dig",  // 222
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 223
    "Förstorad ruta: visas större än sin andel",  // 224
    "Verktygsfält",  // 225
    "Träd",  // 226
    "Typ",  // 227
    "Skriv för att söka",  // 228
    "Upp en nivå",  // 229
    "Upp en nivå (Alt+↑)",  // 230
    "Video",  // 231
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 232
    "Zooma in",  // 233
    "kan inte exportera ”%s” till ”%s”: %s",  // 234
    "fil",  // 235
    "mapp",  // 236
    "grupp",  // 237
    "växt",  // 238
    "ny",  // 239
    "nyare",  // 240
    "äldre",  // 241
    "s",  // 242
    "krympt",  // 243
    "sedan %s",  // 244
    "oförändrad",  // 245
    "”%s” kan inte öppnas som en genomsökning.",  // 246
    "”%s” kunde inte tas bort: %s",  // 247
    "”%s” kunde inte flyttas till papperskorgen: %s",  // 248
    "”%s” kunde inte skrivas: %s",  // 249
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 250
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 251
    "📦 Komprimera mapp (tar.gz)",  // 252
    "🗑 Markera för borttagning",  // 253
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
    "Algılanan gereksiz dosyalar – korumalı, kaldırılamaz",  // 79
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 80
    "Geliştiren",  // 81
    "Sorumluluk reddi",  // 82
    "Bildirimi kapat",  // 83
    "Belgeler",  // 84
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 85
    "Çı&kış",  // 86
    "Tüm sistem (/)",  // 87
    "Kaydedilen tüm taramalar silinir. Neyin büyüdüğü, bir klasör iki kez tarandıktan sonra yeniden gösterilebilir.",  // 88
    "Beklenen, atlandı",  // 89
    "Dosya",  // 90
    "Dosyalar",  // 91
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 92
    "Klasör sıkıştırıldı",  // 93
    "Her taramanın klasör boyutları burada saklanır; neyin büyüdüğü görülür.",  // 94
    "Klasörler",  // 95
    "Unut",  // 96
    "Tarama geçmişini unut",  // 97
    "Tarama geçmişi unutulsun mu?",  // 98
    "Boşaltır: %s",  // 99
    "Büyüme",  // 100
    "Gizle",  // 101
    "Ev klasörü",  // 102
    "Resimler",  // 103
    "Klasörde göster",  // 104
    "En büyük alt klasöre",  // 105
    "En büyük alt klasöre (Alt+↓)",  // 106
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 107
    "Çöpteki ögeler çöpe taşınamaz",  // 108
    "Tarama geçmişini sakla",  // 109
    "Kelvora",  // 110
    "Dil",  // 111
    "Açıklama",  // 112
    "Açık",  // 113
    "Günlük",  // 114
    "Günlük (%s)",  // 115
    "Harita",  // 116
    "Silinmek üzere işaretle",  // 117
    "İşaretli",  // 118
    "İşaretleme, silme, sıkıştırma ve dosya yöneticisi kapalı.",  // 119
    "Değiştirilme",  // 120
    "Bağlama noktaları",  // 121
    "%s öge · %s çöpe taşınsın mı?",  // 122
    "Çöpe taşı",  // 123
    "%s çöpe taşındı.",  // 124
    "Ad",  // 125
    "Ad geçerli UTF-8 değil",  // 126
    "Sonraki",  // 127
    "Erişim yok",  // 128
    "Erişim yok – boyut bilinmiyor",  // 129
    "Hiçbir dosya yöneticisi yanıt vermedi ve klasörleri açacak bir program yüklü değil. Bir dosya yöneticisi yükleyin veya bu konumu kendiniz açın.",  // 130
    "Dosya yöneticisi bulunamadı",  // 131
    "Eşleşme yok",  // 132
    "İlk %s öğede eşleşme yok",  // 133
    "Sorun yok.",  // 134
    "Gerçek bir sorun yok.",  // 135
    "Bu konum için kullanılabilir bir çöp yok",  // 136
    "Dosyadan açılan bir taramada kullanılamaz: dosyaları bu bilgisayarda olmayabilir.",  // 137
    "Tamamen kaldırılmadı: içinde başka bir dosya sistemi bağlı ve olduğu gibi bırakıldı",  // 138
    "Taranmadı",  // 139
    "Hiçbiri",  // 140
    "Karşılaştırılacak tarama yok",  // 141
    "Burada gösterilecek bir şey yok.",  // 142
    "Aç",  // 143
    "FILE içine kaydedilmiş bir taramayı (düz, gzip ya da zstd) pencerede açar.",  // 144
    "Geçerli klasörü dosya yöneticisinde aç",  // 145
    "Dosya yöneticisinde aç",  // 146
    "Menüyü aç",  // 147
    "Taramayı aç",  // 148
    "“%s” dosyasından açıldı",  // 149
    "“%s” dosyasından açıldı, yazan: %s",  // 150
    "Açılmış tarama",  // 151
    "“%s” açılıyor …",  // 152
    "Diğer",  // 153
    "Diğer uygulamaların özel verileri",  // 154
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 155
    "Sıkıştırma başarısız",  // 156
    "Yol",  // 157
    "İzin reddedildi",  // 158
    "Korumalı",  // 159
    "Korumalı sistem konumu",  // 160
    "Hızlı seçim",  // 161
    "Okuma hatası (erişim yok)",  // 162
    "Okuma hatası (atlanan bağlama)",  // 163
    "Salt okunur konum",  // 164
    "Uzak veya FUSE bağlama – taranmadı",  // 165
    "Silme listesinden çıkar",  // 166
    "Son taranan klasörü yeniden aç",  // 167
    "Yeniden tara",  // 168
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 169
    "Taramayı kaydet",  // 170
    "Tarama",  // 171
    "FOLDER klasörünü (varsayılan: geçerli klasör) tarar ve ncdu ile gdu'nun JSON dışa aktarma biçiminde FILE dosyasına yazar (standart çıktı için “-”), pencere açmadan.",  // 172
    "FOLDER klasörünü pencerede tarar.",  // 173
    "Tarama tamamlandı: %s dosya|Tarama tamamlandı: %s dosya",  // 174
    "Tarama geçmişi kapalı",  // 175
    "Tarama başladı",  // 176
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor|Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 177
    "Ara",  // 178
    "Seç",  // 179
    "Ayarlar",  // 180
    "Pay",  // 181
    "Göster",  // 182
    "Tümünü göster",  // 183
    "Günlüğü göster",  // 184
    "Sürümü gösterir.",  // 185
    "Bu yardımı gösterir.",  // 186
    "Boyut",  // 187
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 188
    "Küçük dosyalar",  // 189
    "Kaydedilen bazı taramalar silinemedi.",  // 190
    "Artan sırada",  // 191
    "Azalan sırada",  // 192
    "Durum çubuğu",  // 193
    "Tek dosya sisteminde kal",  // 194
    "Sistem",  // 195
    "Sistem alanı veya disk görüntüsü – taranmadı",  // 196
    "Sistem alanları (root’a ait)",  // 197
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 198
    "Arşiv oluşturulamadı.",  // 199
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 200
    "Dosyadaki sıkıştırılmış veri bozuk.",  // 201
    "Silme listesi boş.",  // 202
    "Dosya okunamadı: %s",  // 203
    "Dosya, içindeki tarama bitmeden sona eriyor.",  // 204
    "Dosya boş.",  // 205
    "Dosya, JSON dışa aktarma biçiminde bir tarama değil.",  // 206
    "Dosyanın biçim sürümü desteklenmiyor.",  // 207
    "Geldiği klasör artık yok",  // 208
    "Öge taşınamadı",  // 209
    "Öge kaldırılamadı",  // 210
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 211
    "Özgün konum başka bir dosya sisteminde",  // 212
    "Tarama yeni arşivden henüz haberdar değil",  // 213
    "Taranan klasörün kendisi",  // 214
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 215
    "Çöpte o ada sahip çok fazla dosya var",  // 216
    "Bu öge artık çöpte değil",  // 217
    "Tema",  // 218
    "Büyük klasörlerde bu biraz sürebilir.",  // 219
    "Bu klasör: %s",  // 220
    "Bu normal bir dosya değil.",  // 221
    "Bu size ait bir çöp klasörü değil",  // 222
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 223
    "Büyütülmüş kutu: payından büyük gösteriliyor",  // 224
    "Araç çubuğu",  // 225
    "Ağaç",  // 226
    "Tür",  // 227
    "Aramak için yazın",  // 228
    "Bir düzey yukarı",  // 229
    "Bir düzey yukarı (Alt+↑)",  // 230
    "Video",  // 231
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 232
    "Yakınlaştır",  // 233
    "“%s”, “%s” dosyasına aktarılamıyor: %s",  // 234
    "dosya",  // 235
    "klasör",  // 236
    "grup",  // 237
    "büyüdü",  // 238
    "yeni",  // 239
    "daha yeni",  // 240
    "daha eski",  // 241
    "sn",  // 242
    "küçüldü",  // 243
    "%s tarihinden beri",  // 244
    "değişmedi",  // 245
    "“%s” tarama olarak açılamıyor.",  // 246
    "“%s” silinemedi: %s",  // 247
    "“%s” çöpe taşınamadı: %s",  // 248
    "“%s” yazılamadı: %s",  // 249
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 250
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 251
    "📦 Klasörü sıkıştır (tar.gz)",  // 252
    "🗑 Silinmek üzere işaretle",  // 253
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
    "检测到的垃圾文件 – 受保护，无法删除",  // 79
    "检测到的垃圾文件 – 通常可安全删除",  // 80
    "开发者",  // 81
    "免责声明",  // 82
    "关闭通知",  // 83
    "文档",  // 84
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 85
    "退出(&X)",  // 86
    "整个系统 (/)",  // 87
    "所有已保存的扫描都将被删除。文件夹扫描两次后，才能再次显示增减。",  // 88
    "预期内，已跳过",  // 89
    "文件",  // 90
    "文件数",  // 91
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 92
    "文件夹已压缩",  // 93
    "每次扫描的文件夹大小保存在本机，用于显示增减。",  // 94
    "文件夹",  // 95
    "清除",  // 96
    "清除扫描历史",  // 97
    "清除扫描历史？",  // 98
    "可释放：%s",  // 99
    "增减",  // 100
    "隐藏",  // 101
    "主文件夹",  // 102
    "图像",  // 103
    "在文件管理器中显示",  // 104
    "进入最大的子文件夹",  // 105
    "进入最大的子文件夹 (Alt+↓)",  // 106
    "项目会移到回收站，并可从那里还原。",  // 107
    "回收站中的项目无法移到回收站",  // 108
    "保留扫描历史",  // 109
    "Kelvora",  // 110
    "语言",  // 111
    "图例",  // 112
    "浅色",  // 113
    "日志",  // 114
    "日志（%s）",  // 115
    "图块",  // 116
    "标记为删除",  // 117
    "已标记",  // 118
    "标记、删除、压缩和文件管理器均已停用。",  // 119
    "修改时间",  // 120
    "挂载点",  // 121
    "将 %s 个项目 · %s 移到回收站？",  // 122
    "移到回收站",  // 123
    "已将 %s 移到回收站。",  // 124
    "名称",  // 125
    "名称不是有效的 UTF-8",  // 126
    "下一个",  // 127
    "无访问权限",  // 128
    "无访问权限 – 大小未知",  // 129
    "没有文件管理器响应，也没有安装用于打开文件夹的程序。请安装文件管理器，或自行打开此位置。",  // 130
    "未找到文件管理器",  // 131
    "无匹配项",  // 132
    "前 %s 个项目中无匹配",  // 133
    "没有问题。",  // 134
    "没有实际问题。",  // 135
    "此位置没有可用的回收站",  // 136
    "对从文件打开的扫描不可用：其中的文件可能不在这台计算机上。",  // 137
    "未完全删除：其中挂载了另一个文件系统，已保持原样",  // 138
    "未扫描",  // 139
    "无",  // 140
    "没有可比较的扫描",  // 141
    "此处没有可显示的内容。",  // 142
    "打开",  // 143
    "在窗口中打开保存在 FILE 中的扫描（未压缩、gzip 或 zstd）。",  // 144
    "在文件管理器中打开当前文件夹",  // 145
    "在文件管理器中打开",  // 146
    "打开菜单",  // 147
    "打开扫描",  // 148
    "打开自“%s”",  // 149
    "打开自“%s”，由 %s 写入",  // 150
    "已打开的扫描",  // 151
    "正在打开“%s” …",  // 152
    "其他",  // 153
    "其他应用的私有数据",  // 154
    "否则将包括挂载在所选文件夹下的所有内容。",  // 155
    "压缩失败",  // 156
    "路径",  // 157
    "权限被拒绝",  // 158
    "受保护",  // 159
    "受保护的系统位置",  // 160
    "快速选择",  // 161
    "读取错误（无访问权限）",  // 162
    "读取错误（已跳过挂载）",  // 163
    "只读位置",  // 164
    "远程或 FUSE 挂载 – 未扫描",  // 165
    "从删除列表移除",  // 166
    "重新打开上次扫描的文件夹",  // 167
    "重新扫描",  // 168
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 169
    "保存扫描",  // 170
    "扫描",  // 171
    "扫描 FOLDER（默认：当前文件夹），并以 ncdu 和 gdu 的 JSON 导出格式写入 FILE（“-”表示标准输出），不打开窗口。",  // 172
    "在窗口中扫描 FOLDER。",  // 173
    "扫描完成：%s 个文件",  // 174
    "扫描历史已关闭",  // 175
    "扫描已开始",  // 176
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 177
    "搜索",  // 178
    "选择",  // 179
    "设置",  // 180
    "占比",  // 181
    "显示",  // 182
    "全部显示",  // 183
    "显示日志",  // 184
    "显示版本。",  // 185
    "显示此帮助。",  // 186
    "大小",  // 187
    "大小显示的是在磁盘上实际占用的空间。",  // 188
    "小文件",  // 189
    "部分已保存的扫描无法删除。",  // 190
    "升序排列",  // 191
    "降序排列",  // 192
    "状态栏",  // 193
    "限制在同一文件系统内",  // 194
    "系统",  // 195
    "系统区域或磁盘映像 – 未扫描",  // 196
    "系统区域（归 root 所有）",  // 197
    "在此沙盒中看不到系统文件夹。",  // 198
    "无法创建归档文件。",  // 199
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 200
    "文件中的压缩数据已损坏。",  // 201
    "删除列表为空。",  // 202
    "无法读取文件：%s",  // 203
    "文件在其中的扫描结束前就结束了。",  // 204
    "文件为空。",  // 205
    "该文件不是 JSON 导出格式的扫描。",  // 206
    "不支持该文件的格式版本。",  // 207
    "其来源文件夹已不存在",  // 208
    "无法移动该项目",  // 209
    "无法删除该项目",  // 210
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 211
    "原始位置位于另一个文件系统上",  // 212
    "扫描结果尚未包含新的归档文件",  // 213
    "扫描的文件夹本身",  // 214
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 215
    "回收站中同名文件已过多",  // 216
    "回收站中已没有此项目",  // 217
    "主题",  // 218
    "对于大文件夹，这可能需要一些时间。",  // 219
    "此文件夹：%s",  // 220
    "这不是普通文件。",  // 221
    "这不是您的回收站文件夹",  // 222
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 223
    "放大的图块：显示得比其占比更大",  // 224
    "工具栏",  // 225
    "树状",  // 226
    "类型",  // 227
    "输入以搜索",  // 228
    "上一级",  // 229
    "上一级 (Alt+↑)",  // 230
    "视频",  // 231
    "视图：彩色图块或带精确数值的可展开树",  // 232
    "放大",  // 233
    "无法将“%s”导出到“%s”：%s",  // 234
    "文件",  // 235
    "文件夹",  // 236
    "组",  // 237
    "增加",  // 238
    "新增",  // 239
    "较新",  // 240
    "较旧",  // 241
    "秒",  // 242
    "减少",  // 243
    "自 %s 起",  // 244
    "无变化",  // 245
    "无法将“%s”作为扫描打开。",  // 246
    "无法删除“%s”：%s",  // 247
    "无法将“%s”移到回收站：%s",  // 248
    "无法写入“%s”：%s",  // 249
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 250
    "“%s”受保护，无法移到回收站。",  // 251
    "📦 压缩文件夹 (tar.gz)",  // 252
    "🗑 标记为删除",  // 253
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
