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
    "Double-click to show the files",  // 84
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 85
    "E&xit",  // 86
    "Entire system (/)",  // 87
    "Every stored scan is deleted. What grew can be shown again once a folder has been scanned twice.",  // 88
    "Expected, skipped",  // 89
    "File",  // 90
    "Files",  // 91
    "Files under 256 KiB in “Small files” groups are listed once their group is opened.",  // 92
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 93
    "Folder packed",  // 94
    "Folder sizes of every scan stay on this computer, to show what grew since.",  // 95
    "Folders",  // 96
    "Forget",  // 97
    "Forget scan history",  // 98
    "Forget scan history?",  // 99
    "Frees up: %s",  // 100
    "Growth",  // 101
    "Hide",  // 102
    "Home Folder",  // 103
    "Images",  // 104
    "In file manager",  // 105
    "Into the largest subfolder",  // 106
    "Into the largest subfolder (Alt+↓)",  // 107
    "Items go to the Trash and can be restored from there.",  // 108
    "Items inside a trash cannot be moved to a trash",  // 109
    "Keep scan history",  // 110
    "Kelvora",  // 111
    "Language",  // 112
    "Largest files",  // 113
    "Legend",  // 114
    "Light",  // 115
    "Log",  // 116
    "Log (%s)",  // 117
    "Map",  // 118
    "Mark for deletion",  // 119
    "Marked",  // 120
    "Marking, deleting, packing and the file manager are off.",  // 121
    "Modified",  // 122
    "Mount points",  // 123
    "Move %s item(s) · %s to Trash?",  // 124
    "Move to Trash",  // 125
    "Moved %s to Trash.",  // 126
    "Name",  // 127
    "Name is not valid UTF-8",  // 128
    "Next",  // 129
    "No access",  // 130
    "No access – size unknown",  // 131
    "No file manager answered, and no program for opening folders is installed. Install a file manager, or open this location yourself.",  // 132
    "No file manager found",  // 133
    "No matches",  // 134
    "No matches in the first %s items",  // 135
    "No problems.",  // 136
    "No real problems.",  // 137
    "No trash folder is available for this location",  // 138
    "Not available for a scan opened from a file: its files may not be on this computer.",  // 139
    "Not completely removed: another file system is mounted inside and was left as it is",  // 140
    "Not scanned",  // 141
    "Nothing",  // 142
    "Nothing to compare with",  // 143
    "Nothing to show here.",  // 144
    "Open",  // 145
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",  // 146
    "Open current folder in file manager",  // 147
    "Open in file manager",  // 148
    "Open menu",  // 149
    "Open scan",  // 150
    "Opened from “%s”",  // 151
    "Opened from “%s”, written by %s",  // 152
    "Opened scan",  // 153
    "Opening “%s” …",  // 154
    "Other",  // 155
    "Other apps' private data",  // 156
    "Otherwise everything mounted below the chosen folder is included.",  // 157
    "Packing failed",  // 158
    "Path",  // 159
    "Permission denied",  // 160
    "Protected",  // 161
    "Protected system location",  // 162
    "Quick Pick",  // 163
    "Read error (no access)",  // 164
    "Read error (skipped mount)",  // 165
    "Read-only location",  // 166
    "Reading…",  // 167
    "Remote or FUSE mount – not scanned",  // 168
    "Remove from delete list",  // 169
    "Reopen the last scanned folder",  // 170
    "Rescan",  // 171
    "Run this once in a terminal, then start the app again:",  // 172
    "Save scan",  // 173
    "Scan",  // 174
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",  // 175
    "Scan FOLDER in the window.",  // 176
    "Scan complete: %s file|Scan complete: %s files",  // 177
    "Scan history is off",  // 178
    "Scan started",  // 179
    "Scanning … on %s of %s CPU core|Scanning … on %s of %s CPU cores",  // 180
    "Search",  // 181
    "Select",  // 182
    "Settings",  // 183
    "Share",  // 184
    "Show",  // 185
    "Show all",  // 186
    "Show log",  // 187
    "Show the version.",  // 188
    "Show this help.",  // 189
    "Size",  // 190
    "Sizes show the space actually occupied on disk.",  // 191
    "Small files",  // 192
    "Some stored scans could not be deleted.",  // 193
    "Sorted ascending",  // 194
    "Sorted descending",  // 195
    "Status bar",  // 196
    "Stay on one filesystem",  // 197
    "System",  // 198
    "System area or disk image – not scanned",  // 199
    "System areas (owned by root)",  // 200
    "System folders are not visible in this sandbox.",  // 201
    "The archive could not be created.",  // 202
    "The archive is placed next to the folder, and that location is write-protected.",  // 203
    "The compressed data in the file is damaged.",  // 204
    "The delete list is empty.",  // 205
    "The file could not be read: %s",  // 206
    "The file ends before the scan in it does.",  // 207
    "The file is empty.",  // 208
    "The file is not a scan in the JSON export format.",  // 209
    "The file's format version is not supported.",  // 210
    "The folder it came from no longer exists",  // 211
    "The item could not be moved",  // 212
    "The item could not be removed",  // 213
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 214
    "The original place is on another file system",  // 215
    "The scan does not know about the new archive yet",  // 216
    "The scanned folder itself",  // 217
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 218
    "The trash already holds too many files of that name",  // 219
    "The trash no longer holds this item",  // 220
    "Theme",  // 221
    "This can take a while for large folders.",  // 222
    "This folder: %s",  // 223
    "This is not a regular file.",  // 224
    "This is not a trash folder of yours",  // 225
    "This scan was read from a file: the files of its “Small files” groups were not kept, so they cannot be shown.",  // 226
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 227
    "Toolbar",  // 228
    "Tree",  // 229
    "Type",  // 230
    "Type to search",  // 231
    "Up one level",  // 232
    "Up one level (Alt+↑)",  // 233
    "Video",  // 234
    "View: colored map or expandable tree with exact figures",  // 235
    "Zoom in",  // 236
    "cannot export “%s” to “%s”: %s",  // 237
    "file",  // 238
    "folder",  // 239
    "group",  // 240
    "grown",  // 241
    "new",  // 242
    "newer",  // 243
    "older",  // 244
    "s",  // 245
    "shrunk",  // 246
    "since %s",  // 247
    "unchanged",  // 248
    "“%s” cannot be opened as a scan.",  // 249
    "“%s” could not be deleted: %s",  // 250
    "“%s” could not be moved to Trash: %s",  // 251
    "“%s” could not be read again: %s",  // 252
    "“%s” could not be written: %s",  // 253
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 254
    "“%s” is protected and cannot be moved to Trash.",  // 255
    "📦 Compress folder (tar.gz)",  // 256
    "🗑 Mark for deletion",  // 257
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
    "Double-click to show the files",
    "Drag a folder or volume here –\nor choose one to see where your space went.",
    "E&xit",
    "Entire system (/)",
    "Every stored scan is deleted. What grew can be shown again once a folder has been scanned twice.",
    "Expected, skipped",
    "File",
    "Files",
    "Files under 256 KiB in “Small files” groups are listed once their group is opened.",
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
    "Largest files",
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
    "Reading…",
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
    "This scan was read from a file: the files of its “Small files” groups were not kept, so they cannot be shown.",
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
    "“%s” could not be read again: %s",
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
    "انقر نقرًا مزدوجًا لعرض الملفات",  // 84
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 85
    "&خروج",  // 86
    "النظام بأكمله (/)",  // 87
    "تُحذف كل عمليات الفحص المحفوظة. يمكن عرض ما نما مجددًا بعد فحص المجلد مرتين.",  // 88
    "متوقعة، متخطاة",  // 89
    "ملف",  // 90
    "الملفات",  // 91
    "تظهر الملفات الأصغر من 256 كيلوبايت في مجموعات «ملفات صغيرة» بعد فتح مجموعتها.",  // 92
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 93
    "ضُغط المجلد",  // 94
    "تبقى أحجام المجلدات من كل فحص على هذا الجهاز لإظهار ما نما.",  // 95
    "المجلدات",  // 96
    "انسَ",  // 97
    "انسَ سجل الفحص",  // 98
    "أتريد نسيان سجل الفحص؟",  // 99
    "يحرّر: %s",  // 100
    "النمو",  // 101
    "أخفِ",  // 102
    "مجلد المنزل",  // 103
    "الصور",  // 104
    "في مدير الملفات",  // 105
    "إلى أكبر مجلد فرعي",  // 106
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 107
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 108
    "لا يمكن نقل العناصر الموجودة داخل المهملات إلى المهملات",  // 109
    "احتفظ بسجل الفحص",  // 110
    "Kelvora",  // 111
    "اللغة",  // 112
    "أكبر الملفات",  // 113
    "مفتاح الألوان",  // 114
    "فاتح",  // 115
    "السجل",  // 116
    "السجل (%s)",  // 117
    "خريطة",  // 118
    "علّم للحذف",  // 119
    "معلَّم",  // 120
    "التحديد والحذف والضغط ومدير الملفات معطّلة.",  // 121
    "عُدّل",  // 122
    "نقاط الوصل",  // 123
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 124
    "انقل إلى المهملات",  // 125
    "نُقل %s إلى المهملات.",  // 126
    "الاسم",  // 127
    "الاسم ليس بترميز UTF-8 صالح",  // 128
    "التالي",  // 129
    "لا صلاحية وصول",  // 130
    "لا صلاحية وصول – الحجم مجهول",  // 131
    "لم يستجب أي مدير ملفات، ولا يوجد برنامج مثبّت لفتح المجلدات. ثبّت مدير ملفات، أو افتح هذا الموقع بنفسك.",  // 132
    "لم يُعثر على مدير ملفات",  // 133
    "لا نتائج مطابقة",  // 134
    "لا نتائج في أول %s عنصر",  // 135
    "لا مشكلات.",  // 136
    "لا مشكلات حقيقية.",  // 137
    "لا توجد مهملات متاحة لهذا المكان",  // 138
    "غير متاح لفحص مفتوح من ملف: قد لا تكون ملفاته على هذا الحاسوب.",  // 139
    "لم يُحذف بالكامل: يوجد نظام ملفات آخر مركّب بداخله وتُرك كما هو",  // 140
    "لم يُفحص",  // 141
    "لا شيء",  // 142
    "لا يوجد ما يُقارَن به",  // 143
    "لا شيء لعرضه هنا.",  // 144
    "افتح",  // 145
    "افتح في النافذة فحصًا محفوظًا في FILE (عادي أو gzip أو zstd).",  // 146
    "افتح المجلد الحالي في مدير الملفات",  // 147
    "افتح في مدير الملفات",  // 148
    "فتح القائمة",  // 149
    "فتح فحص محفوظ",  // 150
    "مفتوح من «%s»",  // 151
    "مفتوح من «%s»، كتبه %s",  // 152
    "فحص مفتوح من ملف",  // 153
    "جارٍ فتح «%s» …",  // 154
    "أخرى",  // 155
    "البيانات الخاصة بتطبيقات أخرى",  // 156
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 157
    "فشل الضغط",  // 158
    "المسار",  // 159
    "رُفض الإذن",  // 160
    "محمي",  // 161
    "مكان نظام محمي",  // 162
    "اختيار سريع",  // 163
    "خطأ في القراءة (لا صلاحية وصول)",  // 164
    "خطأ في القراءة (وصل متخطى)",  // 165
    "مكان للقراءة فقط",  // 166
    "جارٍ القراءة…",  // 167
    "وصل بعيد أو FUSE – لم يُفحص",  // 168
    "أزل من قائمة الحذف",  // 169
    "أعد فتح آخر مجلد مفحوص",  // 170
    "أعد الفحص",  // 171
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 172
    "حفظ الفحص",  // 173
    "الفحص",  // 174
    "افحص FOLDER (افتراضيًا: المجلد الحالي) واكتبه في FILE بتنسيق تصدير JSON الخاص بـ ncdu وgdu (‎-‎ للإخراج القياسي)، دون نافذة.",  // 175
    "افحص FOLDER في النافذة.",  // 176
    "اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملفات|اكتمل الفحص: %s ملفًا|اكتمل الفحص: %s ملف",  // 177
    "سجل الفحص معطّل",  // 178
    "بدأ الفحص",  // 179
    "يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 180
    "ابحث",  // 181
    "تحديد",  // 182
    "الإعدادات",  // 183
    "الحصة",  // 184
    "أظهر",  // 185
    "أظهر الكل",  // 186
    "أظهر السجل",  // 187
    "اعرض الإصدار.",  // 188
    "اعرض هذه المساعدة.",  // 189
    "الحجم",  // 190
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 191
    "ملفات صغيرة",  // 192
    "تعذّر حذف بعض عمليات الفحص المحفوظة.",  // 193
    "مرتب تصاعديًا",  // 194
    "مرتب تنازليًا",  // 195
    "شريط الحالة",  // 196
    "ابقَ ضمن نظام ملفات واحد",  // 197
    "النظام",  // 198
    "منطقة نظام أو صورة قرص – لم تُفحص",  // 199
    "مناطق النظام (يملكها الجذر)",  // 200
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 201
    "تعذّر إنشاء الأرشيف.",  // 202
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 203
    "البيانات المضغوطة في الملف تالفة.",  // 204
    "قائمة الحذف فارغة.",  // 205
    "تعذّرت قراءة الملف: %s",  // 206
    "ينتهي الملف قبل أن ينتهي الفحص الذي فيه.",  // 207
    "الملف فارغ.",  // 208
    "الملف ليس فحصًا بتنسيق تصدير JSON.",  // 209
    "إصدار تنسيق الملف غير مدعوم.",  // 210
    "المجلد الذي جاء منه لم يعد موجودًا",  // 211
    "تعذّر نقل العنصر",  // 212
    "تعذّر حذف العنصر",  // 213
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 214
    "المكان الأصلي على نظام ملفات آخر",  // 215
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 216
    "المجلد المفحوص نفسه",  // 217
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 218
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 219
    "لم تعد المهملات تحتوي على هذا العنصر",  // 220
    "السمة",  // 221
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 222
    "هذا المجلد: %s",  // 223
    "هذا ليس ملفًا عاديًا.",  // 224
    "هذا ليس مجلد مهملات خاصًا بك",  // 225
    "قُرئ هذا الفحص من ملف: لم تُحفظ ملفات مجموعات «ملفات صغيرة» فيه، لذا لا يمكن عرضها.",  // 226
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 227
    "شريط الأدوات",  // 228
    "شجرة",  // 229
    "النوع",  // 230
    "اكتب للبحث",  // 231
    "مستوى واحد لأعلى",  // 232
    "مستوى واحد لأعلى (Alt+↑)",  // 233
    "الفيديو",  // 234
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 235
    "قرّب",  // 236
    "تعذّر تصدير «%s» إلى «%s»: %s",  // 237
    "ملف",  // 238
    "مجلد",  // 239
    "مجموعة",  // 240
    "نما",  // 241
    "جديد",  // 242
    "أحدث",  // 243
    "أقدم",  // 244
    "ث",  // 245
    "تقلّص",  // 246
    "منذ %s",  // 247
    "دون تغيير",  // 248
    "لا يمكن فتح «%s» كفحص.",  // 249
    "تعذّر حذف «%s»: %s",  // 250
    "تعذّر نقل «%s» إلى المهملات: %s",  // 251
    "تعذّرت قراءة «%s» مرة أخرى: %s",  // 252
    "تعذّرت كتابة «%s»: %s",  // 253
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 254
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 255
    "📦 اضغط المجلد (tar.gz)",  // 256
    "🗑 علّم للحذف",  // 257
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
    "Dvojitým kliknutím zobrazíte soubory",  // 84
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 85
    "&Ukončit",  // 86
    "Celý systém (/)",  // 87
    "Všechna uložená prohledávání budou smazána. Co narostlo, lze znovu zobrazit, jakmile bude složka prohledána dvakrát.",  // 88
    "Očekávané, přeskočené",  // 89
    "Soubor",  // 90
    "Soubory",  // 91
    "Soubory menší než 256 KiB ve skupinách „Malé soubory“ se zobrazí, až se jejich skupina otevře.",  // 92
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 93
    "Složka zkomprimována",  // 94
    "Velikosti složek z každého prohledávání zůstanou zde, aby bylo vidět, co narostlo.",  // 95
    "Složky",  // 96
    "Zapomenout",  // 97
    "Zapomenout historii prohledávání",  // 98
    "Zapomenout historii prohledávání?",  // 99
    "Uvolní: %s",  // 100
    "Nárůst",  // 101
    "Skrýt",  // 102
    "Domovská složka",  // 103
    "Obrázky",  // 104
    "Ve správci souborů",  // 105
    "Do největší podsložky",  // 106
    "Do největší podsložky (Alt+↓)",  // 107
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 108
    "Položky uvnitř koše nelze přesunout do koše",  // 109
    "Uchovávat historii prohledávání",  // 110
    "Kelvora",  // 111
    "Jazyk",  // 112
    "Největší soubory",  // 113
    "Legenda",  // 114
    "Světlý",  // 115
    "Protokol",  // 116
    "Protokol (%s)",  // 117
    "Mapa",  // 118
    "Označit ke smazání",  // 119
    "Označeno",  // 120
    "Označování, mazání, komprimace a správce souborů jsou vypnuté.",  // 121
    "Změněno",  // 122
    "Přípojné body",  // 123
    "Přesunout do koše položky: %s · %s?",  // 124
    "Přesunout do koše",  // 125
    "Do koše přesunuto %s.",  // 126
    "Název",  // 127
    "Název není platné UTF-8",  // 128
    "Další",  // 129
    "Bez přístupu",  // 130
    "Bez přístupu – velikost neznámá",  // 131
    "Žádný správce souborů neodpověděl a není nainstalován žádný program pro otevírání složek. Nainstalujte správce souborů, nebo toto umístění otevřete sami.",  // 132
    "Nebyl nalezen žádný správce souborů",  // 133
    "Žádné výsledky",  // 134
    "Žádná shoda mezi prvními %s položkami",  // 135
    "Žádné problémy.",  // 136
    "Žádné skutečné problémy.",  // 137
    "Pro toto umístění není k dispozici žádný koš",  // 138
    "Není k dispozici u prohledávání otevřeného ze souboru: jeho soubory na tomto počítači být nemusí.",  // 139
    "Neodstraněno úplně: uvnitř je připojen jiný souborový systém, který zůstal beze změny",  // 140
    "Neprohledáno",  // 141
    "Nic",  // 142
    "Není s čím porovnat",  // 143
    "Není tu nic k zobrazení.",  // 144
    "Otevřít",  // 145
    "Otevře v okně prohledávání uložené ve FILE (prosté, gzip nebo zstd).",  // 146
    "Otevřít aktuální složku ve správci souborů",  // 147
    "Otevřít ve správci souborů",  // 148
    "Otevřít nabídku",  // 149
    "Otevřít prohledávání",  // 150
    "Otevřeno z „%s“",  // 151
    "Otevřeno z „%s“, zapsal %s",  // 152
    "Otevřené prohledávání",  // 153
    "Otevírá se „%s“ …",  // 154
    "Ostatní",  // 155
    "Soukromá data jiných aplikací",  // 156
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 157
    "Komprimace selhala",  // 158
    "Cesta",  // 159
    "Přístup odepřen",  // 160
    "Chráněno",  // 161
    "Chráněné systémové umístění",  // 162
    "Rychlý výběr",  // 163
    "Chyba čtení (bez přístupu)",  // 164
    "Chyba čtení (přeskočené připojení)",  // 165
    "Umístění jen pro čtení",  // 166
    "Načítání…",  // 167
    "Vzdálené připojení nebo FUSE – neprohledáno",  // 168
    "Odebrat ze seznamu ke smazání",  // 169
    "Znovu otevřít naposledy prohledanou složku",  // 170
    "Znovu prohledat",  // 171
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 172
    "Uložit prohledávání",  // 173
    "Prohledávání",  // 174
    "Prohledá FOLDER (výchozí: aktuální složka) a zapíše jej do FILE ve formátu exportu JSON programů ncdu a gdu („-“ pro standardní výstup), bez okna.",  // 175
    "Prohledá FOLDER v okně.",  // 176
    "Prohledávání dokončeno: %s soubor|Prohledávání dokončeno: %s soubory|Prohledávání dokončeno: %s souborů",  // 177
    "Historie prohledávání je vypnutá",  // 178
    "Prohledávání zahájeno",  // 179
    "Prohledávání… na %s z %s jádra procesoru|Prohledávání… na %s z %s jader procesoru|Prohledávání… na %s z %s jader procesoru",  // 180
    "Hledat",  // 181
    "Vybrat",  // 182
    "Nastavení",  // 183
    "Podíl",  // 184
    "Zobrazit",  // 185
    "Zobrazit vše",  // 186
    "Zobrazit protokol",  // 187
    "Zobrazí verzi.",  // 188
    "Zobrazí tuto nápovědu.",  // 189
    "Velikost",  // 190
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 191
    "Malé soubory",  // 192
    "Některá uložená prohledávání nelze smazat.",  // 193
    "Seřazeno vzestupně",  // 194
    "Seřazeno sestupně",  // 195
    "Stavová lišta",  // 196
    "Zůstat na jednom souborovém systému",  // 197
    "Systém",  // 198
    "Systémová oblast nebo obraz disku – neprohledáno",  // 199
    "Systémové oblasti (vlastní root)",  // 200
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 201
    "Archiv se nepodařilo vytvořit.",  // 202
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 203
    "Komprimovaná data v souboru jsou poškozená.",  // 204
    "Seznam ke smazání je prázdný.",  // 205
    "Soubor nelze přečíst: %s",  // 206
    "Soubor končí dřív než prohledávání v něm.",  // 207
    "Soubor je prázdný.",  // 208
    "Soubor není prohledávání ve formátu exportu JSON.",  // 209
    "Verze formátu souboru není podporována.",  // 210
    "Složka, ze které pochází, už neexistuje",  // 211
    "Položku se nepodařilo přesunout",  // 212
    "Položku nebylo možné odstranit",  // 213
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 214
    "Původní umístění je na jiném souborovém systému",  // 215
    "Prohledávání o novém archivu zatím neví",  // 216
    "Samotná prohledávaná složka",  // 217
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 218
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 219
    "Koš už tuto položku neobsahuje",  // 220
    "Motiv",  // 221
    "U velkých složek to může chvíli trvat.",  // 222
    "Tato složka: %s",  // 223
    "Toto není běžný soubor.",  // 224
    "Toto není vaše složka koše",  // 225
    "Toto prohledávání bylo načteno ze souboru: soubory jeho skupin „Malé soubory“ nebyly uchovány, proto je nelze zobrazit.",  // 226
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 227
    "Nástrojová lišta",  // 228
    "Strom",  // 229
    "Typ",  // 230
    "Pište pro hledání",  // 231
    "O úroveň výš",  // 232
    "O úroveň výš (Alt+↑)",  // 233
    "Video",  // 234
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 235
    "Přiblížit",  // 236
    "„%s“ nelze exportovat do „%s“: %s",  // 237
    "soubor",  // 238
    "složka",  // 239
    "skupina",  // 240
    "zvětšeno",  // 241
    "nová",  // 242
    "novější",  // 243
    "starší",  // 244
    "s",  // 245
    "zmenšeno",  // 246
    "od %s",  // 247
    "beze změny",  // 248
    "„%s“ nelze otevřít jako prohledávání.",  // 249
    "Položku „%s“ se nepodařilo smazat: %s",  // 250
    "Položku „%s“ se nepodařilo přesunout do koše: %s",  // 251
    "Složku „%s“ se nepodařilo znovu načíst: %s",  // 252
    "„%s“ nelze zapsat: %s",  // 253
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 254
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 255
    "📦 Komprimovat složku (tar.gz)",  // 256
    "🗑 Označit ke smazání",  // 257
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
    "Dobbeltklik for at vise filerne",  // 84
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 85
    "&Afslut",  // 86
    "Hele systemet (/)",  // 87
    "Alle gemte skanninger slettes. Hvad der er vokset, kan vises igen, når en mappe er blevet skannet to gange.",  // 88
    "Forventede, sprunget over",  // 89
    "Fil",  // 90
    "Filer",  // 91
    "Filer under 256 KiB i grupper med “Små filer” vises, når deres gruppe er åbnet.",  // 92
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 93
    "Mappe komprimeret",  // 94
    "Mappestørrelser fra hver skanning gemmes her for at vise, hvad der er vokset.",  // 95
    "Mapper",  // 96
    "Glem",  // 97
    "Glem skanningshistorik",  // 98
    "Glem skanningshistorikken?",  // 99
    "Frigør: %s",  // 100
    "Vækst",  // 101
    "Skjul",  // 102
    "Hjemmemappe",  // 103
    "Billeder",  // 104
    "I filhåndtering",  // 105
    "Ind i den største undermappe",  // 106
    "Ind i den største undermappe (Alt+↓)",  // 107
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 108
    "Elementer i en papirkurv kan ikke flyttes til en papirkurv",  // 109
    "Gem skanningshistorik",  // 110
    "Kelvora",  // 111
    "Sprog",  // 112
    "Største filer",  // 113
    "Farveforklaring",  // 114
    "Lys",  // 115
    "Logbog",  // 116
    "Logbog (%s)",  // 117
    "Kort",  // 118
    "Markér til sletning",  // 119
    "Markeret",  // 120
    "Markering, sletning, komprimering og filhåndtering er slået fra.",  // 121
    "Ændret",  // 122
    "Monteringspunkter",  // 123
    "Flyt %s element(er) · %s til papirkurven?",  // 124
    "Flyt til papirkurven",  // 125
    "Flyttede %s til papirkurven.",  // 126
    "Navn",  // 127
    "Navnet er ikke gyldig UTF-8",  // 128
    "Næste",  // 129
    "Ingen adgang",  // 130
    "Ingen adgang – størrelse ukendt",  // 131
    "Ingen filhåndtering svarede, og der er ikke installeret noget program til at åbne mapper. Installér en filhåndtering, eller åbn placeringen selv.",  // 132
    "Ingen filhåndtering fundet",  // 133
    "Ingen resultater",  // 134
    "Ingen resultater blandt de første %s elementer",  // 135
    "Ingen problemer.",  // 136
    "Ingen egentlige problemer.",  // 137
    "Der findes ingen papirkurv til denne placering",  // 138
    "Ikke tilgængelig for en skanning åbnet fra en fil: dens filer er måske ikke på denne computer.",  // 139
    "Ikke helt fjernet: et andet filsystem er monteret indeni og blev ladt urørt",  // 140
    "Ikke skannet",  // 141
    "Intet",  // 142
    "Intet at sammenligne med",  // 143
    "Her er intet at vise.",  // 144
    "Åbn",  // 145
    "Åbner en skanning gemt i FILE (ukomprimeret, gzip eller zstd) i vinduet.",  // 146
    "Åbn den aktuelle mappe i filhåndtering",  // 147
    "Åbn i filhåndtering",  // 148
    "Åbn menu",  // 149
    "Åbn skanning",  // 150
    "Åbnet fra “%s”",  // 151
    "Åbnet fra “%s”, skrevet af %s",  // 152
    "Åbnet skanning",  // 153
    "Åbner “%s” …",  // 154
    "Andet",  // 155
    "Andre programmers private data",  // 156
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 157
    "Komprimering mislykkedes",  // 158
    "Sti",  // 159
    "Adgang nægtet",  // 160
    "Beskyttet",  // 161
    "Beskyttet systemplacering",  // 162
    "Hurtigvalg",  // 163
    "Læsefejl (ingen adgang)",  // 164
    "Læsefejl (montering sprunget over)",  // 165
    "Skrivebeskyttet placering",  // 166
    "Læser…",  // 167
    "Netværks- eller FUSE-montering – ikke skannet",  // 168
    "Fjern fra slettelisten",  // 169
    "Genåbn den sidst skannede mappe",  // 170
    "Skan igen",  // 171
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 172
    "Gem skanning",  // 173
    "Skanning",  // 174
    "Skanner FOLDER (standard: den aktuelle mappe) og skriver den til FILE i ncdu og gdus JSON-eksportformat (“-” for standardoutput), uden vindue.",  // 175
    "Skanner FOLDER i vinduet.",  // 176
    "Skanning færdig: %s fil|Skanning færdig: %s filer",  // 177
    "Skanningshistorik er slået fra",  // 178
    "Skanning startet",  // 179
    "Skanner … på %s af %s CPU-kerne|Skanner … på %s af %s CPU-kerner",  // 180
    "Søg",  // 181
    "Vælg",  // 182
    "Indstillinger",  // 183
    "Andel",  // 184
    "Vis",  // 185
    "Vis alle",  // 186
    "Vis logbog",  // 187
    "Viser versionen.",  // 188
    "Viser denne hjælp.",  // 189
    "Størrelse",  // 190
    "Størrelser viser den plads, der faktisk optages på disken.",  // 191
    "Små filer",  // 192
    "Nogle gemte skanninger kunne ikke slettes.",  // 193
    "Sorteret stigende",  // 194
    "Sorteret faldende",  // 195
    "Statuslinje",  // 196
    "Bliv på ét filsystem",  // 197
    "System",  // 198
    "Systemområde eller diskaftryk – ikke skannet",  // 199
    "Systemområder (ejet af root)",  // 200
    "Systemmapper er ikke synlige i denne sandkasse.",  // 201
    "Arkivet kunne ikke oprettes.",  // 202
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 203
    "De komprimerede data i filen er beskadigede.",  // 204
    "Slettelisten er tom.",  // 205
    "Filen kunne ikke læses: %s",  // 206
    "Filen slutter, før skanningen i den gør.",  // 207
    "Filen er tom.",  // 208
    "Filen er ikke en skanning i JSON-eksportformatet.",  // 209
    "Filens formatversion understøttes ikke.",  // 210
    "Mappen, det kom fra, findes ikke længere",  // 211
    "Elementet kunne ikke flyttes",  // 212
    "Elementet kunne ikke fjernes",  // 213
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 214
    "Den oprindelige placering ligger på et andet filsystem",  // 215
    "Skanningen kender endnu ikke det nye arkiv",  // 216
    "Selve den skannede mappe",  // 217
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 218
    "Papirkurven indeholder allerede for mange filer med det navn",  // 219
    "Papirkurven indeholder ikke længere dette element",  // 220
    "Tema",  // 221
    "Det kan tage et stykke tid for store mapper.",  // 222
    "Denne mappe: %s",  // 223
    "Dette er ikke en almindelig fil.",  // 224
    "Dette er ikke en af dine papirkurvsmapper",  // 225
    "Denne skanning blev læst fra en fil: filerne i dens grupper med “Små filer” blev ikke gemt, så de kan ikke vises.",  // 226
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 227
    "Værktøjslinje",  // 228
    "Træ",  // 229
    "Type",  // 230
    "Skriv for at søge",  // 231
    "Et niveau op",  // 232
    "Et niveau op (Alt+↑)",  // 233
    "Video",  // 234
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 235
    "Zoom ind",  // 236
    "kan ikke eksportere “%s” til “%s”: %s",  // 237
    "fil",  // 238
    "mappe",  // 239
    "gruppe",  // 240
    "vokset",  // 241
    "ny",  // 242
    "nyere",  // 243
    "ældre",  // 244
    "s",  // 245
    "skrumpet",  // 246
    "siden %s",  // 247
    "uændret",  // 248
    "“%s” kan ikke åbnes som en skanning.",  // 249
    "“%s” kunne ikke slettes: %s",  // 250
    "“%s” kunne ikke flyttes til papirkurven: %s",  // 251
    "“%s” kunne ikke læses igen: %s",  // 252
    "“%s” kunne ikke skrives: %s",  // 253
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 254
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 255
    "📦 Komprimér mappe (tar.gz)",  // 256
    "🗑 Markér til sletning",  // 257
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
    "Doppelklicken, um die Dateien zu zeigen",  // 84
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 85
    "&Beenden",  // 86
    "Gesamtes System (/)",  // 87
    "Alle gespeicherten Scans werden gelöscht. Was gewachsen ist, lässt sich wieder zeigen, sobald ein Ordner zweimal gescannt wurde.",  // 88
    "Erwartet, übersprungen",  // 89
    "Datei",  // 90
    "Dateien",  // 91
    "Dateien unter 256 KiB in Gruppen „Kleine Dateien“ erscheinen, sobald ihre Gruppe geöffnet ist.",  // 92
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 93
    "Ordner komprimiert",  // 94
    "Ordnergrößen jedes Scans bleiben hier gespeichert, um den Zuwachs zu zeigen.",  // 95
    "Ordner",  // 96
    "Vergessen",  // 97
    "Scan-Verlauf vergessen",  // 98
    "Scan-Verlauf vergessen?",  // 99
    "Gibt frei: %s",  // 100
    "Zuwachs",  // 101
    "Ausblenden",  // 102
    "Persönlicher Ordner",  // 103
    "Bilder",  // 104
    "Im Dateimanager",  // 105
    "In den größten Unterordner",  // 106
    "In den größten Unterordner (Alt+↓)",  // 107
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 108
    "Objekte in einem Papierkorb können nicht in einen Papierkorb verschoben werden",  // 109
    "Scan-Verlauf behalten",  // 110
    "Kelvora",  // 111
    "Sprache",  // 112
    "Größte Dateien",  // 113
    "Legende",  // 114
    "Hell",  // 115
    "Protokoll",  // 116
    "Protokoll (%s)",  // 117
    "Karte",  // 118
    "Zum Löschen vormerken",  // 119
    "Vorgemerkt",  // 120
    "Markieren, Löschen, Komprimieren und der Dateimanager sind aus.",  // 121
    "Geändert",  // 122
    "Einhängepunkte",  // 123
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 124
    "In den Papierkorb verschieben",  // 125
    "%s in den Papierkorb verschoben.",  // 126
    "Name",  // 127
    "Name ist kein gültiges UTF-8",  // 128
    "Nächster",  // 129
    "Kein Zugriff",  // 130
    "Kein Zugriff – Größe unbekannt",  // 131
    "Kein Dateimanager hat geantwortet, und es ist kein Programm zum Öffnen von Ordnern installiert. Installieren Sie einen Dateimanager oder öffnen Sie diesen Ort selbst.",  // 132
    "Kein Dateimanager gefunden",  // 133
    "Keine Treffer",  // 134
    "Keine Treffer in den ersten %s Elementen",  // 135
    "Keine Probleme.",  // 136
    "Keine echten Probleme.",  // 137
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 138
    "Nicht verfügbar für einen aus einer Datei geöffneten Scan: Seine Dateien sind vielleicht nicht auf diesem Computer.",  // 139
    "Nicht vollständig entfernt: Darin ist ein anderes Dateisystem eingehängt, das unverändert blieb",  // 140
    "Nicht gescannt",  // 141
    "Nichts",  // 142
    "Nichts zum Vergleichen",  // 143
    "Hier gibt es nichts anzuzeigen.",  // 144
    "Öffnen",  // 145
    "Öffnet einen in FILE gespeicherten Scan (unkomprimiert, gzip oder zstd) im Fenster.",  // 146
    "Aktuellen Ordner im Dateimanager öffnen",  // 147
    "Im Dateimanager öffnen",  // 148
    "Menü öffnen",  // 149
    "Scan öffnen",  // 150
    "Geöffnet aus „%s“",  // 151
    "Geöffnet aus „%s“, geschrieben von %s",  // 152
    "Geöffneter Scan",  // 153
    "„%s“ wird geöffnet …",  // 154
    "Sonstiges",  // 155
    "Private Daten anderer Apps",  // 156
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 157
    "Komprimieren fehlgeschlagen",  // 158
    "Pfad",  // 159
    "Zugriff verweigert",  // 160
    "Geschützt",  // 161
    "Geschützter Systemort",  // 162
    "Schnellauswahl",  // 163
    "Lesefehler (kein Zugriff)",  // 164
    "Lesefehler (Einhängepunkt übersprungen)",  // 165
    "Schreibgeschützter Ort",  // 166
    "Wird gelesen…",  // 167
    "Netzwerk- oder FUSE-Einhängepunkt – nicht gescannt",  // 168
    "Aus der Löschliste entfernen",  // 169
    "Zuletzt gescannten Ordner erneut öffnen",  // 170
    "Neu scannen",  // 171
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 172
    "Scan speichern",  // 173
    "Scannen",  // 174
    "Scannt FOLDER (Standard: der aktuelle Ordner) und schreibt ihn im JSON-Exportformat von ncdu und gdu in FILE („-“ für die Standardausgabe), ohne Fenster.",  // 175
    "Scannt FOLDER im Fenster.",  // 176
    "Scan abgeschlossen: %s Datei|Scan abgeschlossen: %s Dateien",  // 177
    "Scan-Verlauf ist aus",  // 178
    "Scan gestartet",  // 179
    "Scannen … auf %s von %s CPU-Kern|Scannen … auf %s von %s CPU-Kernen",  // 180
    "Suche",  // 181
    "Auswählen",  // 182
    "Einstellungen",  // 183
    "Anteil",  // 184
    "Anzeigen",  // 185
    "Alle anzeigen",  // 186
    "Protokoll anzeigen",  // 187
    "Zeigt die Version.",  // 188
    "Zeigt diese Hilfe.",  // 189
    "Größe",  // 190
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 191
    "Kleine Dateien",  // 192
    "Einige gespeicherte Scans konnten nicht gelöscht werden.",  // 193
    "Aufsteigend sortiert",  // 194
    "Absteigend sortiert",  // 195
    "Statusleiste",  // 196
    "Im selben Dateisystem bleiben",  // 197
    "System",  // 198
    "Systembereich oder Datenträgerabbild – nicht gescannt",  // 199
    "Systembereiche (gehören root)",  // 200
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 201
    "Das Archiv konnte nicht erstellt werden.",  // 202
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 203
    "Die komprimierten Daten in der Datei sind beschädigt.",  // 204
    "Die Löschliste ist leer.",  // 205
    "Die Datei konnte nicht gelesen werden: %s",  // 206
    "Die Datei endet vor dem Scan darin.",  // 207
    "Die Datei ist leer.",  // 208
    "Die Datei ist kein Scan im JSON-Exportformat.",  // 209
    "Die Formatversion der Datei wird nicht unterstützt.",  // 210
    "Der Ordner, aus dem es stammt, existiert nicht mehr",  // 211
    "Das Element konnte nicht verschoben werden",  // 212
    "Das Objekt konnte nicht entfernt werden",  // 213
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 214
    "Der ursprüngliche Ort liegt auf einem anderen Dateisystem",  // 215
    "Der Scan kennt das neue Archiv noch nicht",  // 216
    "Der gescannte Ordner selbst",  // 217
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 218
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 219
    "Der Papierkorb enthält dieses Objekt nicht mehr",  // 220
    "Design",  // 221
    "Bei großen Ordnern kann das eine Weile dauern.",  // 222
    "Dieser Ordner: %s",  // 223
    "Das ist keine gewöhnliche Datei.",  // 224
    "Dies ist kein Papierkorb-Ordner von Ihnen",  // 225
    "Dieser Scan wurde aus einer Datei gelesen: Die Dateien seiner Gruppen „Kleine Dateien“ wurden nicht behalten und können nicht gezeigt werden.",  // 226
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 227
    "Werkzeugleiste",  // 228
    "Baum",  // 229
    "Typ",  // 230
    "Tippen zum Suchen",  // 231
    "Eine Ebene nach oben",  // 232
    "Eine Ebene nach oben (Alt+↑)",  // 233
    "Video",  // 234
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 235
    "Hineinzoomen",  // 236
    "„%s“ kann nicht nach „%s“ exportiert werden: %s",  // 237
    "Datei",  // 238
    "Ordner",  // 239
    "Gruppe",  // 240
    "gewachsen",  // 241
    "neu",  // 242
    "neuer",  // 243
    "älter",  // 244
    "s",  // 245
    "geschrumpft",  // 246
    "seit %s",  // 247
    "unverändert",  // 248
    "„%s“ kann nicht als Scan geöffnet werden.",  // 249
    "„%s“ konnte nicht gelöscht werden: %s",  // 250
    "„%s“ konnte nicht in den Papierkorb verschoben werden: %s",  // 251
    "„%s“ konnte nicht erneut gelesen werden: %s",  // 252
    "„%s“ konnte nicht geschrieben werden: %s",  // 253
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 254
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 255
    "📦 Ordner komprimieren (tar.gz)",  // 256
    "🗑 Zum Löschen vormerken",  // 257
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
    "Διπλό κλικ για εμφάνιση των αρχείων",  // 84
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 85
    "Έ&ξοδος",  // 86
    "Ολόκληρο το σύστημα (/)",  // 87
    "Όλες οι αποθηκευμένες σαρώσεις διαγράφονται. Η αύξηση θα εμφανιστεί ξανά μόλις ένας φάκελος σαρωθεί δύο φορές.",  // 88
    "Αναμενόμενα, παραλείφθηκαν",  // 89
    "Αρχείο",  // 90
    "Αρχεία",  // 91
    "Τα αρχεία κάτω από 256 KiB σε ομάδες «Μικρά αρχεία» εμφανίζονται μόλις ανοίξει η ομάδα τους.",  // 92
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 93
    "Ο φάκελος συμπιέστηκε",  // 94
    "Τα μεγέθη φακέλων κάθε σάρωσης μένουν εδώ για να φαίνεται η αύξηση.",  // 95
    "Φάκελοι",  // 96
    "Διαγραφή",  // 97
    "Διαγραφή ιστορικού σαρώσεων",  // 98
    "Διαγραφή ιστορικού σαρώσεων;",  // 99
    "Ελευθερώνει: %s",  // 100
    "Αύξηση",  // 101
    "Απόκρυψη",  // 102
    "Προσωπικός φάκελος",  // 103
    "Εικόνες",  // 104
    "Άνοιγμα φακέλου",  // 105
    "Στον μεγαλύτερο υποφάκελο",  // 106
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 107
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 108
    "Τα στοιχεία μέσα στα απορρίμματα δεν μπορούν να μετακινηθούν στα απορρίμματα",  // 109
    "Διατήρηση ιστορικού σαρώσεων",  // 110
    "Kelvora",  // 111
    "Γλώσσα",  // 112
    "Μεγαλύτερα αρχεία",  // 113
    "Υπόμνημα",  // 114
    "Φωτεινό",  // 115
    "Καταγραφή",  // 116
    "Καταγραφή (%s)",  // 117
    "Χάρτης",  // 118
    "Σήμανση για διαγραφή",  // 119
    "Σημειωμένο",  // 120
    "Η επισήμανση, η διαγραφή, η συμπίεση και η διαχείριση αρχείων είναι ανενεργές.",  // 121
    "Τροποποίηση",  // 122
    "Σημεία προσάρτησης",  // 123
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 124
    "Μετακίνηση στα απορρίμματα",  // 125
    "Μετακινήθηκαν %s στα απορρίμματα.",  // 126
    "Όνομα",  // 127
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 128
    "Επόμενο",  // 129
    "Χωρίς πρόσβαση",  // 130
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 131
    "Καμία διαχείριση αρχείων δεν απάντησε και δεν είναι εγκατεστημένο πρόγραμμα για το άνοιγμα φακέλων. Εγκαταστήστε μια διαχείριση αρχείων ή ανοίξτε αυτή τη θέση μόνοι σας.",  // 132
    "Δεν βρέθηκε διαχείριση αρχείων",  // 133
    "Κανένα αποτέλεσμα",  // 134
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 135
    "Κανένα πρόβλημα.",  // 136
    "Κανένα πραγματικό πρόβλημα.",  // 137
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 138
    "Δεν είναι διαθέσιμο για σάρωση που άνοιξε από αρχείο: τα αρχεία της ίσως δεν βρίσκονται σε αυτόν τον υπολογιστή.",  // 139
    "Δεν αφαιρέθηκε πλήρως: μέσα είναι προσαρτημένο άλλο σύστημα αρχείων, που έμεινε ως είχε",  // 140
    "Δεν σαρώθηκε",  // 141
    "Τίποτα",  // 142
    "Τίποτα για σύγκριση",  // 143
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 144
    "Άνοιγμα",  // 145
    "Ανοίγει στο παράθυρο μια σάρωση αποθηκευμένη στο FILE (απλό, gzip ή zstd).",  // 146
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 147
    "Άνοιγμα στη διαχείριση αρχείων",  // 148
    "Άνοιγμα μενού",  // 149
    "Άνοιγμα σάρωσης",  // 150
    "Άνοιξε από το «%s»",  // 151
    "Άνοιξε από το «%s», γράφτηκε από %s",  // 152
    "Ανοιγμένη σάρωση",  // 153
    "Άνοιγμα του «%s» …",  // 154
    "Άλλα",  // 155
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 156
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 157
    "Η συμπίεση απέτυχε",  // 158
    "Διαδρομή",  // 159
    "Δεν επιτρέπεται η πρόσβαση",  // 160
    "Προστατευμένο",  // 161
    "Προστατευμένη θέση συστήματος",  // 162
    "Γρήγορη επιλογή",  // 163
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 164
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 165
    "Θέση μόνο για ανάγνωση",  // 166
    "Ανάγνωση…",  // 167
    "Απομακρυσμένη προσάρτηση ή FUSE – δεν σαρώθηκε",  // 168
    "Αφαίρεση από τη λίστα διαγραφής",  // 169
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 170
    "Επανασάρωση",  // 171
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 172
    "Αποθήκευση σάρωσης",  // 173
    "Σάρωση",  // 174
    "Σαρώνει τον φάκελο FOLDER (προεπιλογή: ο τρέχων φάκελος) και τον γράφει στο FILE σε μορφή εξαγωγής JSON των ncdu και gdu («-» για την τυπική έξοδο), χωρίς παράθυρο.",  // 175
    "Σαρώνει τον φάκελο FOLDER στο παράθυρο.",  // 176
    "Η σάρωση ολοκληρώθηκε: %s αρχείο|Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 177
    "Το ιστορικό σαρώσεων είναι ανενεργό",  // 178
    "Η σάρωση ξεκίνησε",  // 179
    "Σάρωση… σε %s από %s πυρήνα CPU|Σάρωση… σε %s από %s πυρήνες CPU",  // 180
    "Αναζήτηση",  // 181
    "Επιλογή",  // 182
    "Ρυθμίσεις",  // 183
    "Μερίδιο",  // 184
    "Εμφάνιση",  // 185
    "Εμφάνιση όλων",  // 186
    "Εμφάνιση καταγραφής",  // 187
    "Εμφανίζει την έκδοση.",  // 188
    "Εμφανίζει αυτή τη βοήθεια.",  // 189
    "Μέγεθος",  // 190
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 191
    "Μικρά αρχεία",  // 192
    "Ορισμένες αποθηκευμένες σαρώσεις δεν ήταν δυνατό να διαγραφούν.",  // 193
    "Αύξουσα ταξινόμηση",  // 194
    "Φθίνουσα ταξινόμηση",  // 195
    "Γραμμή κατάστασης",  // 196
    "Παραμονή σε ένα σύστημα αρχείων",  // 197
    "Σύστημα",  // 198
    "Περιοχή συστήματος ή εικόνα δίσκου – δεν σαρώθηκε",  // 199
    "Περιοχές συστήματος (ανήκουν στον root)",  // 200
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 201
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 202
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 203
    "Τα συμπιεσμένα δεδομένα του αρχείου είναι κατεστραμμένα.",  // 204
    "Η λίστα διαγραφής είναι κενή.",  // 205
    "Δεν ήταν δυνατή η ανάγνωση του αρχείου: %s",  // 206
    "Το αρχείο τελειώνει πριν από τη σάρωση που περιέχει.",  // 207
    "Το αρχείο είναι κενό.",  // 208
    "Το αρχείο δεν είναι σάρωση σε μορφή εξαγωγής JSON.",  // 209
    "Η έκδοση μορφής του αρχείου δεν υποστηρίζεται.",  // 210
    "Ο φάκελος από τον οποίο προήλθε δεν υπάρχει πια",  // 211
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 212
    "Δεν ήταν δυνατή η αφαίρεση του στοιχείου",  // 213
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 214
    "Η αρχική θέση βρίσκεται σε άλλο σύστημα αρχείων",  // 215
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 216
    "Ο ίδιος ο φάκελος της σάρωσης",  // 217
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 218
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 219
    "Τα απορρίμματα δεν περιέχουν πια αυτό το στοιχείο",  // 220
    "Θέμα",  // 221
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 222
    "Αυτός ο φάκελος: %s",  // 223
    "Αυτό δεν είναι κανονικό αρχείο.",  // 224
    "Αυτός δεν είναι δικός σας φάκελος απορριμμάτων",  // 225
    "Αυτή η σάρωση διαβάστηκε από αρχείο: τα αρχεία των ομάδων «Μικρά αρχεία» δεν διατηρήθηκαν, οπότε δεν μπορούν να εμφανιστούν.",  // 226
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 227
    "Γραμμή εργαλείων",  // 228
    "Δέντρο",  // 229
    "Τύπος",  // 230
    "Πληκτρολογήστε για αναζήτηση",  // 231
    "Ένα επίπεδο πάνω",  // 232
    "Ένα επίπεδο πάνω (Alt+↑)",  // 233
    "Βίντεο",  // 234
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 235
    "Μεγέθυνση",  // 236
    "δεν είναι δυνατή η εξαγωγή του «%s» στο «%s»: %s",  // 237
    "αρχείο",  // 238
    "φάκελος",  // 239
    "ομάδα",  // 240
    "αυξήθηκε",  // 241
    "νέος",  // 242
    "νεότερα",  // 243
    "παλαιότερα",  // 244
    "δ",  // 245
    "μειώθηκε",  // 246
    "από %s",  // 247
    "αμετάβλητος",  // 248
    "Το «%s» δεν μπορεί να ανοιχτεί ως σάρωση.",  // 249
    "Το «%s» δεν διαγράφηκε: %s",  // 250
    "Το «%s» δεν μετακινήθηκε στα απορρίμματα: %s",  // 251
    "Το «%s» δεν ήταν δυνατό να διαβαστεί ξανά: %s",  // 252
    "Δεν ήταν δυνατή η εγγραφή του «%s»: %s",  // 253
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 254
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 255
    "📦 Συμπίεση φακέλου (tar.gz)",  // 256
    "🗑 Σήμανση για διαγραφή",  // 257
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
    "Doble clic para mostrar los archivos",  // 84
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 85
    "&Salir",  // 86
    "Todo el sistema (/)",  // 87
    "Se eliminan todos los análisis guardados. Lo que ha crecido podrá mostrarse de nuevo cuando una carpeta se haya analizado dos veces.",  // 88
    "Esperados, omitidos",  // 89
    "Archivo",  // 90
    "Archivos",  // 91
    "Los archivos de menos de 256 KiB de los grupos «Archivos pequeños» aparecen cuando se abre su grupo.",  // 92
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 93
    "Carpeta comprimida",  // 94
    "Los tamaños de carpeta de cada análisis se guardan aquí para mostrar lo que creció.",  // 95
    "Carpetas",  // 96
    "Olvidar",  // 97
    "Olvidar el historial de análisis",  // 98
    "¿Olvidar el historial de análisis?",  // 99
    "Libera: %s",  // 100
    "Aumento",  // 101
    "Ocultar",  // 102
    "Carpeta personal",  // 103
    "Imágenes",  // 104
    "Mostrar en carpeta",  // 105
    "A la subcarpeta más grande",  // 106
    "A la subcarpeta más grande (Alt+↓)",  // 107
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 108
    "Los elementos que están en una papelera no se pueden mover a una papelera",  // 109
    "Guardar el historial de análisis",  // 110
    "Kelvora",  // 111
    "Idioma",  // 112
    "Archivos más grandes",  // 113
    "Leyenda",  // 114
    "Claro",  // 115
    "Registro",  // 116
    "Registro (%s)",  // 117
    "Mapa",  // 118
    "Marcar para eliminar",  // 119
    "Marcado",  // 120
    "Marcar, eliminar, comprimir y el gestor de archivos están desactivados.",  // 121
    "Modificado",  // 122
    "Puntos de montaje",  // 123
    "¿Mover %s elemento(s) · %s a la papelera?",  // 124
    "Mover a la papelera",  // 125
    "%s movidos a la papelera.",  // 126
    "Nombre",  // 127
    "El nombre no es UTF-8 válido",  // 128
    "Siguiente",  // 129
    "Sin acceso",  // 130
    "Sin acceso – tamaño desconocido",  // 131
    "Ningún gestor de archivos respondió y no hay ningún programa instalado para abrir carpetas. Instale un gestor de archivos o abra esta ubicación usted mismo.",  // 132
    "No se encontró ningún gestor de archivos",  // 133
    "Sin coincidencias",  // 134
    "Sin coincidencias en los primeros %s elementos",  // 135
    "Sin problemas.",  // 136
    "Sin problemas reales.",  // 137
    "No hay ninguna papelera disponible para esta ubicación",  // 138
    "No disponible para un análisis abierto desde un archivo: puede que sus archivos no estén en este equipo.",  // 139
    "No se eliminó por completo: dentro hay montado otro sistema de archivos, que se dejó como estaba",  // 140
    "Sin analizar",  // 141
    "Nada",  // 142
    "Nada con qué comparar",  // 143
    "No hay nada que mostrar aquí.",  // 144
    "Abrir",  // 145
    "Abre en la ventana un análisis guardado en FILE (sin comprimir, gzip o zstd).",  // 146
    "Abrir la carpeta actual en el gestor de archivos",  // 147
    "Abrir en el gestor de archivos",  // 148
    "Abrir menú",  // 149
    "Abrir análisis",  // 150
    "Abierto desde «%s»",  // 151
    "Abierto desde «%s», escrito por %s",  // 152
    "Análisis abierto",  // 153
    "Abriendo «%s» …",  // 154
    "Otros",  // 155
    "Datos privados de otras aplicaciones",  // 156
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 157
    "Falló la compresión",  // 158
    "Ruta",  // 159
    "Permiso denegado",  // 160
    "Protegido",  // 161
    "Ubicación protegida del sistema",  // 162
    "Selección rápida",  // 163
    "Error de lectura (sin acceso)",  // 164
    "Error de lectura (montaje omitido)",  // 165
    "Ubicación de solo lectura",  // 166
    "Leyendo…",  // 167
    "Montaje remoto o FUSE – sin analizar",  // 168
    "Quitar de la lista de eliminación",  // 169
    "Volver a abrir la última carpeta analizada",  // 170
    "Volver a analizar",  // 171
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 172
    "Guardar análisis",  // 173
    "Análisis",  // 174
    "Analiza FOLDER (por omisión: la carpeta actual) y lo escribe en FILE en el formato de exportación JSON de ncdu y gdu («-» para la salida estándar), sin ventana.",  // 175
    "Analiza FOLDER en la ventana.",  // 176
    "Análisis completado: %s archivo|Análisis completado: %s de archivos|Análisis completado: %s archivos",  // 177
    "El historial de análisis está desactivado",  // 178
    "Análisis iniciado",  // 179
    "Analizando… en %s de %s núcleo de CPU|Analizando… en %s de %s de núcleos de CPU|Analizando… en %s de %s núcleos de CPU",  // 180
    "Buscar",  // 181
    "Seleccionar",  // 182
    "Configuración",  // 183
    "Proporción",  // 184
    "Mostrar",  // 185
    "Mostrar todo",  // 186
    "Mostrar registro",  // 187
    "Muestra la versión.",  // 188
    "Muestra esta ayuda.",  // 189
    "Tamaño",  // 190
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 191
    "Archivos pequeños",  // 192
    "No se pudieron eliminar algunos análisis guardados.",  // 193
    "Orden ascendente",  // 194
    "Orden descendente",  // 195
    "Barra de estado",  // 196
    "Permanecer en un solo sistema de archivos",  // 197
    "Sistema",  // 198
    "Área del sistema o imagen de disco – sin analizar",  // 199
    "Áreas del sistema (propiedad de root)",  // 200
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 201
    "No se pudo crear el archivo comprimido.",  // 202
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 203
    "Los datos comprimidos del archivo están dañados.",  // 204
    "La lista de eliminación está vacía.",  // 205
    "No se pudo leer el archivo: %s",  // 206
    "El archivo termina antes que el análisis que contiene.",  // 207
    "El archivo está vacío.",  // 208
    "El archivo no es un análisis en el formato de exportación JSON.",  // 209
    "La versión del formato del archivo no es compatible.",  // 210
    "La carpeta de la que procede ya no existe",  // 211
    "No se pudo mover el elemento",  // 212
    "No se pudo eliminar el elemento",  // 213
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 214
    "La ubicación original está en otro sistema de archivos",  // 215
    "El análisis aún no conoce el nuevo archivo comprimido",  // 216
    "La propia carpeta analizada",  // 217
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 218
    "La papelera ya contiene demasiados archivos con ese nombre",  // 219
    "La papelera ya no contiene este elemento",  // 220
    "Tema",  // 221
    "Esto puede tardar un poco en carpetas grandes.",  // 222
    "Esta carpeta: %s",  // 223
    "No es un archivo normal.",  // 224
    "Esta no es una carpeta de papelera suya",  // 225
    "Este análisis se leyó de un archivo: los archivos de sus grupos «Archivos pequeños» no se conservaron, así que no se pueden mostrar.",  // 226
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 227
    "Barra de herramientas",  // 228
    "Árbol",  // 229
    "Tipo",  // 230
    "Escriba para buscar",  // 231
    "Subir un nivel",  // 232
    "Subir un nivel (Alt+↑)",  // 233
    "Vídeo",  // 234
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 235
    "Acercar",  // 236
    "no se puede exportar «%s» a «%s»: %s",  // 237
    "archivo",  // 238
    "carpeta",  // 239
    "grupo",  // 240
    "aumentado",  // 241
    "nueva",  // 242
    "más reciente",  // 243
    "más antiguo",  // 244
    "s",  // 245
    "reducido",  // 246
    "desde el %s",  // 247
    "sin cambios",  // 248
    "«%s» no se puede abrir como análisis.",  // 249
    "«%s» no se pudo eliminar: %s",  // 250
    "«%s» no se pudo mover a la papelera: %s",  // 251
    "«%s» no se pudo volver a leer: %s",  // 252
    "No se pudo escribir «%s»: %s",  // 253
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 254
    "«%s» está protegido y no se puede mover a la papelera.",  // 255
    "📦 Comprimir carpeta (tar.gz)",  // 256
    "🗑 Marcar para eliminar",  // 257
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
    "Näytä tiedostot kaksoisnapsauttamalla",  // 84
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 85
    "&Lopeta",  // 86
    "Koko järjestelmä (/)",  // 87
    "Kaikki tallennetut skannaukset poistetaan. Kasvu voidaan näyttää taas, kun kansio on skannattu kahdesti.",  // 88
    "Odotettu, ohitettu",  // 89
    "Tiedosto",  // 90
    "Tiedostot",  // 91
    "Alle 256 KiB:n tiedostot ”Pienet tiedostot” -ryhmissä näkyvät, kun niiden ryhmä avataan.",  // 92
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 93
    "Kansio pakattu",  // 94
    "Jokaisen skannauksen kansiokoot säilytetään tässä, jotta kasvu näkyy.",  // 95
    "Kansiot",  // 96
    "Unohda",  // 97
    "Unohda skannaushistoria",  // 98
    "Unohdetaanko skannaushistoria?",  // 99
    "Vapauttaa: %s",  // 100
    "Kasvu",  // 101
    "Piilota",  // 102
    "Kotikansio",  // 103
    "Kuvat",  // 104
    "Näytä kansiossa",  // 105
    "Suurimpaan alikansioon",  // 106
    "Suurimpaan alikansioon (Alt+↓)",  // 107
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 108
    "Roskakorissa olevia kohteita ei voi siirtää roskakoriin",  // 109
    "Säilytä skannaushistoria",  // 110
    "Kelvora",  // 111
    "Kieli",  // 112
    "Suurimmat tiedostot",  // 113
    "Selite",  // 114
    "Vaalea",  // 115
    "Loki",  // 116
    "Loki (%s)",  // 117
    "Kartta",  // 118
    "Merkitse poistettavaksi",  // 119
    "Merkitty",  // 120
    "Merkitseminen, poistaminen, pakkaaminen ja tiedostonhallinta ovat pois käytöstä.",  // 121
    "Muokattu",  // 122
    "Liitospisteet",  // 123
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 124
    "Siirrä roskakoriin",  // 125
    "%s siirretty roskakoriin.",  // 126
    "Nimi",  // 127
    "Nimi ei ole kelvollista UTF-8:aa",  // 128
    "Seuraava",  // 129
    "Ei käyttöoikeutta",  // 130
    "Ei käyttöoikeutta – koko tuntematon",  // 131
    "Mikään tiedostonhallinta ei vastannut, eikä kansioiden avaamiseen ole asennettu ohjelmaa. Asenna tiedostonhallinta tai avaa tämä sijainti itse.",  // 132
    "Tiedostonhallintaa ei löytynyt",  // 133
    "Ei osumia",  // 134
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 135
    "Ei ongelmia.",  // 136
    "Ei todellisia ongelmia.",  // 137
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 138
    "Ei käytettävissä tiedostosta avatulle skannaukselle: sen tiedostot eivät ehkä ole tällä tietokoneella.",  // 139
    "Ei poistettu kokonaan: sisällä on liitetty toinen tiedostojärjestelmä, joka jätettiin ennalleen",  // 140
    "Ei skannattu",  // 141
    "Ei mitään",  // 142
    "Ei mitään verrattavaa",  // 143
    "Täällä ei ole mitään näytettävää.",  // 144
    "Avaa",  // 145
    "Avaa ikkunaan tiedostoon FILE tallennetun skannauksen (pakkaamaton, gzip tai zstd).",  // 146
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 147
    "Avaa tiedostonhallinnassa",  // 148
    "Avaa valikko",  // 149
    "Avaa skannaus",  // 150
    "Avattu tiedostosta ”%s”",  // 151
    "Avattu tiedostosta ”%s”, kirjoittaja %s",  // 152
    "Avattu skannaus",  // 153
    "Avataan ”%s” …",  // 154
    "Muut",  // 155
    "Muiden sovellusten yksityiset tiedot",  // 156
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 157
    "Pakkaus epäonnistui",  // 158
    "Polku",  // 159
    "Käyttö estetty",  // 160
    "Suojattu",  // 161
    "Suojattu järjestelmäsijainti",  // 162
    "Pikavalinta",  // 163
    "Lukuvirhe (ei käyttöoikeutta)",  // 164
    "Lukuvirhe (ohitettu liitos)",  // 165
    "Vain luku -sijainti",  // 166
    "Luetaan…",  // 167
    "Etä- tai FUSE-liitos – ei skannattu",  // 168
    "Poista poistolistalta",  // 169
    "Avaa viimeksi skannattu kansio uudelleen",  // 170
    "Skannaa uudelleen",  // 171
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 172
    "Tallenna skannaus",  // 173
    "Skannaus",  // 174
    "Skannaa kansion FOLDER (oletus: nykyinen kansio) ja kirjoittaa sen tiedostoon FILE ncdu:n ja gdu:n JSON-vientimuodossa (”-” vakiotulosteelle) ilman ikkunaa.",  // 175
    "Skannaa kansion FOLDER ikkunassa.",  // 176
    "Skannaus valmis: %s tiedosto|Skannaus valmis: %s tiedostoa",  // 177
    "Skannaushistoria on pois käytöstä",  // 178
    "Skannaus aloitettu",  // 179
    "Skannataan … %s/%s suoritinytimellä|Skannataan … %s/%s suoritinytimellä",  // 180
    "Haku",  // 181
    "Valitse",  // 182
    "Asetukset",  // 183
    "Osuus",  // 184
    "Näytä",  // 185
    "Näytä kaikki",  // 186
    "Näytä loki",  // 187
    "Näyttää version.",  // 188
    "Näyttää tämän ohjeen.",  // 189
    "Koko",  // 190
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 191
    "Pienet tiedostot",  // 192
    "Joitakin tallennettuja skannauksia ei voitu poistaa.",  // 193
    "Nouseva järjestys",  // 194
    "Laskeva järjestys",  // 195
    "Tilapalkki",  // 196
    "Pysy yhdessä tiedostojärjestelmässä",  // 197
    "Järjestelmä",  // 198
    "Järjestelmäalue tai levykuva – ei skannattu",  // 199
    "Järjestelmäalueet (omistaja root)",  // 200
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 201
    "Arkistoa ei voitu luoda.",  // 202
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 203
    "Tiedoston pakatut tiedot ovat vioittuneet.",  // 204
    "Poistolista on tyhjä.",  // 205
    "Tiedostoa ei voitu lukea: %s",  // 206
    "Tiedosto loppuu ennen siinä olevaa skannausta.",  // 207
    "Tiedosto on tyhjä.",  // 208
    "Tiedosto ei ole JSON-vientimuotoinen skannaus.",  // 209
    "Tiedoston muotoversiota ei tueta.",  // 210
    "Kansiota, josta se tuli, ei enää ole",  // 211
    "Kohdetta ei voitu siirtää",  // 212
    "Kohdetta ei voitu poistaa",  // 213
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 214
    "Alkuperäinen sijainti on toisessa tiedostojärjestelmässä",  // 215
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 216
    "Skannattu kansio itse",  // 217
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 218
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 219
    "Roskakorissa ei enää ole tätä kohdetta",  // 220
    "Teema",  // 221
    "Suurilla kansioilla tämä voi kestää hetken.",  // 222
    "Tämä kansio: %s",  // 223
    "Tämä ei ole tavallinen tiedosto.",  // 224
    "Tämä ei ole sinun roskakorikansiosi",  // 225
    "Tämä skannaus luettiin tiedostosta: sen ”Pienet tiedostot” -ryhmien tiedostoja ei säilytetty, joten niitä ei voi näyttää.",  // 226
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 227
    "Työkalupalkki",  // 228
    "Puu",  // 229
    "Tyyppi",  // 230
    "Kirjoita hakeaksesi",  // 231
    "Tasoa ylemmäs",  // 232
    "Tasoa ylemmäs (Alt+↑)",  // 233
    "Video",  // 234
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 235
    "Lähennä",  // 236
    "kohdetta ”%s” ei voi viedä tiedostoon ”%s”: %s",  // 237
    "tiedosto",  // 238
    "kansio",  // 239
    "ryhmä",  // 240
    "kasvanut",  // 241
    "uusi",  // 242
    "uudempi",  // 243
    "vanhempi",  // 244
    "s",  // 245
    "pienentynyt",  // 246
    "%s lähtien",  // 247
    "ennallaan",  // 248
    "”%s” ei avaudu skannauksena.",  // 249
    "”%s” ei voitu poistaa: %s",  // 250
    "”%s” ei voitu siirtää roskakoriin: %s",  // 251
    "”%s” ei voitu lukea uudelleen: %s",  // 252
    "Tiedostoa ”%s” ei voitu kirjoittaa: %s",  // 253
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 254
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 255
    "📦 Pakkaa kansio (tar.gz)",  // 256
    "🗑 Merkitse poistettavaksi",  // 257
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
    "Double-cliquez pour afficher les fichiers",  // 84
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 85
    "&Quitter",  // 86
    "Système entier (/)",  // 87
    "Toutes les analyses enregistrées sont supprimées. Ce qui a augmenté pourra de nouveau être affiché dès qu’un dossier aura été analysé deux fois.",  // 88
    "Attendus, ignorés",  // 89
    "Fichier",  // 90
    "Fichiers",  // 91
    "Les fichiers de moins de 256 Kio des groupes « Petits fichiers » apparaissent une fois leur groupe ouvert.",  // 92
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 93
    "Dossier compressé",  // 94
    "Les tailles des dossiers de chaque analyse restent ici pour montrer ce qui a augmenté.",  // 95
    "Dossiers",  // 96
    "Oublier",  // 97
    "Oublier l’historique des analyses",  // 98
    "Oublier l’historique des analyses ?",  // 99
    "Libère : %s",  // 100
    "Croissance",  // 101
    "Masquer",  // 102
    "Dossier personnel",  // 103
    "Images",  // 104
    "Afficher le dossier",  // 105
    "Dans le plus grand sous-dossier",  // 106
    "Dans le plus grand sous-dossier (Alt+↓)",  // 107
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 108
    "Les éléments d’une corbeille ne peuvent pas être placés dans une corbeille",  // 109
    "Conserver l’historique des analyses",  // 110
    "Kelvora",  // 111
    "Langue",  // 112
    "Plus gros fichiers",  // 113
    "Légende",  // 114
    "Clair",  // 115
    "Journal",  // 116
    "Journal (%s)",  // 117
    "Carte",  // 118
    "Marquer pour suppression",  // 119
    "Marqué",  // 120
    "Marquage, suppression, compression et gestionnaire de fichiers sont désactivés.",  // 121
    "Modifié",  // 122
    "Points de montage",  // 123
    "Mettre %s élément(s) · %s à la corbeille ?",  // 124
    "Mettre à la corbeille",  // 125
    "%s mis à la corbeille.",  // 126
    "Nom",  // 127
    "Nom non valide en UTF-8",  // 128
    "Suivant",  // 129
    "Accès refusé",  // 130
    "Accès refusé – taille inconnue",  // 131
    "Aucun gestionnaire de fichiers n’a répondu et aucun programme pour ouvrir les dossiers n’est installé. Installez un gestionnaire de fichiers ou ouvrez cet emplacement vous-même.",  // 132
    "Aucun gestionnaire de fichiers trouvé",  // 133
    "Aucun résultat",  // 134
    "Aucun résultat dans les %s premiers éléments",  // 135
    "Aucun problème.",  // 136
    "Aucun vrai problème.",  // 137
    "Aucune corbeille n’est disponible pour cet emplacement",  // 138
    "Indisponible pour une analyse ouverte depuis un fichier : ses fichiers ne sont peut-être pas sur cet ordinateur.",  // 139
    "Pas entièrement supprimé : un autre système de fichiers est monté à l’intérieur et a été laissé tel quel",  // 140
    "Non analysé",  // 141
    "Rien",  // 142
    "Rien à comparer",  // 143
    "Rien à afficher ici.",  // 144
    "Ouvrir",  // 145
    "Ouvre dans la fenêtre une analyse enregistrée dans FILE (brut, gzip ou zstd).",  // 146
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 147
    "Ouvrir dans le gestionnaire de fichiers",  // 148
    "Ouvrir le menu",  // 149
    "Ouvrir une analyse",  // 150
    "Ouvert depuis « %s »",  // 151
    "Ouvert depuis « %s », écrit par %s",  // 152
    "Analyse ouverte",  // 153
    "Ouverture de « %s » …",  // 154
    "Autre",  // 155
    "Données privées d’autres applications",  // 156
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 157
    "Échec de la compression",  // 158
    "Chemin",  // 159
    "Permission refusée",  // 160
    "Protégé",  // 161
    "Emplacement système protégé",  // 162
    "Choix rapide",  // 163
    "Erreur de lecture (accès refusé)",  // 164
    "Erreur de lecture (montage ignoré)",  // 165
    "Emplacement en lecture seule",  // 166
    "Lecture…",  // 167
    "Montage distant ou FUSE – non analysé",  // 168
    "Retirer de la liste de suppression",  // 169
    "Rouvrir le dernier dossier analysé",  // 170
    "Réanalyser",  // 171
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 172
    "Enregistrer l’analyse",  // 173
    "Analyse",  // 174
    "Analyse FOLDER (par défaut : le dossier courant) et l’écrit dans FILE au format d’export JSON de ncdu et gdu (« - » pour la sortie standard), sans fenêtre.",  // 175
    "Analyse FOLDER dans la fenêtre.",  // 176
    "Analyse terminée : %s fichier|Analyse terminée : %s de fichiers|Analyse terminée : %s fichiers",  // 177
    "L’historique des analyses est désactivé",  // 178
    "Analyse démarrée",  // 179
    "Analyse en cours… sur %s de %s cœur du processeur|Analyse en cours… sur %s des %s cœurs du processeur|Analyse en cours… sur %s des %s cœurs du processeur",  // 180
    "Rechercher",  // 181
    "Sélectionner",  // 182
    "Paramètres",  // 183
    "Part",  // 184
    "Afficher",  // 185
    "Tout afficher",  // 186
    "Afficher le journal",  // 187
    "Affiche la version.",  // 188
    "Affiche cette aide.",  // 189
    "Taille",  // 190
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 191
    "Petits fichiers",  // 192
    "Certaines analyses enregistrées n’ont pas pu être supprimées.",  // 193
    "Tri croissant",  // 194
    "Tri décroissant",  // 195
    "Barre d’état",  // 196
    "Rester sur un seul système de fichiers",  // 197
    "Système",  // 198
    "Zone système ou image disque – non analysée",  // 199
    "Zones système (appartenant à root)",  // 200
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 201
    "L’archive n’a pas pu être créée.",  // 202
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 203
    "Les données compressées du fichier sont endommagées.",  // 204
    "La liste de suppression est vide.",  // 205
    "Impossible de lire le fichier : %s",  // 206
    "Le fichier se termine avant l’analyse qu’il contient.",  // 207
    "Le fichier est vide.",  // 208
    "Le fichier n’est pas une analyse au format d’export JSON.",  // 209
    "La version de format du fichier n’est pas prise en charge.",  // 210
    "Le dossier d’où il vient n’existe plus",  // 211
    "L’élément n’a pas pu être déplacé",  // 212
    "L’élément n’a pas pu être supprimé",  // 213
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 214
    "L’emplacement d’origine se trouve sur un autre système de fichiers",  // 215
    "L’analyse ne connaît pas encore la nouvelle archive",  // 216
    "Le dossier analysé lui-même",  // 217
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 218
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 219
    "La corbeille ne contient plus cet élément",  // 220
    "Thème",  // 221
    "Cela peut prendre un moment pour les gros dossiers.",  // 222
    "Ce dossier : %s",  // 223
    "Ce n’est pas un fichier ordinaire.",  // 224
    "Ce n’est pas un dossier de corbeille qui vous appartient",  // 225
    "Cette analyse a été lue depuis un fichier : les fichiers de ses groupes « Petits fichiers » n’ont pas été conservés et ne peuvent donc pas être affichés.",  // 226
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 227
    "Barre d’outils",  // 228
    "Arbre",  // 229
    "Type",  // 230
    "Tapez pour rechercher",  // 231
    "Remonter d’un niveau",  // 232
    "Remonter d’un niveau (Alt+↑)",  // 233
    "Vidéo",  // 234
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 235
    "Zoomer",  // 236
    "impossible d’exporter « %s » vers « %s » : %s",  // 237
    "fichier",  // 238
    "dossier",  // 239
    "groupe",  // 240
    "augmenté",  // 241
    "nouveau",  // 242
    "plus récent",  // 243
    "plus ancien",  // 244
    "s",  // 245
    "réduit",  // 246
    "depuis le %s",  // 247
    "inchangé",  // 248
    "« %s » ne peut pas être ouvert comme analyse.",  // 249
    "« %s » n’a pas pu être supprimé : %s",  // 250
    "« %s » n’a pas pu être mis à la corbeille : %s",  // 251
    "« %s » n’a pas pu être relu : %s",  // 252
    "Impossible d’écrire « %s » : %s",  // 253
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 254
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 255
    "📦 Compresser le dossier (tar.gz)",  // 256
    "🗑 Marquer pour suppression",  // 257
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
    "לחיצה כפולה להצגת הקבצים",  // 84
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 85
    "&יציאה",  // 86
    "כל המערכת (/)",  // 87
    "כל הסריקות השמורות יימחקו. אפשר יהיה להציג שוב מה גדל לאחר שתיקייה תיסרק פעמיים.",  // 88
    "צפויות, דולגו",  // 89
    "קובץ",  // 90
    "קבצים",  // 91
    "קבצים קטנים מ־256 קילובייט בקבוצות „קבצים קטנים” מוצגים לאחר פתיחת הקבוצה שלהם.",  // 92
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 93
    "התיקייה נדחסה",  // 94
    "גודלי התיקיות מכל סריקה נשמרים במחשב זה כדי להראות מה גדל.",  // 95
    "תיקיות",  // 96
    "שכח",  // 97
    "שכח את היסטוריית הסריקות",  // 98
    "לשכוח את היסטוריית הסריקות?",  // 99
    "משחרר: %s",  // 100
    "גידול",  // 101
    "הסתרה",  // 102
    "תיקיית הבית",  // 103
    "תמונות",  // 104
    "במנהל הקבצים",  // 105
    "אל תת־התיקייה הגדולה ביותר",  // 106
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 107
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 108
    "אי אפשר להעביר לאשפה פריטים שנמצאים בתוך אשפה",  // 109
    "שמור היסטוריית סריקות",  // 110
    "Kelvora",  // 111
    "שפה",  // 112
    "הקבצים הגדולים ביותר",  // 113
    "מקרא",  // 114
    "בהיר",  // 115
    "יומן",  // 116
    "יומן (%s)",  // 117
    "מפה",  // 118
    "סימון למחיקה",  // 119
    "מסומן",  // 120
    "סימון, מחיקה, דחיסה ומנהל הקבצים כבויים.",  // 121
    "שונה",  // 122
    "נקודות עיגון",  // 123
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 124
    "העברה לאשפה",  // 125
    "%s הועבר לאשפה.",  // 126
    "שם",  // 127
    "השם אינו בקידוד UTF-8 תקין",  // 128
    "הבא",  // 129
    "אין גישה",  // 130
    "אין גישה – הגודל אינו ידוע",  // 131
    "אף מנהל קבצים לא ענה, ולא מותקנת תוכנה לפתיחת תיקיות. יש להתקין מנהל קבצים או לפתוח את המיקום הזה בעצמך.",  // 132
    "לא נמצא מנהל קבצים",  // 133
    "אין התאמות",  // 134
    "אין התאמות ב־%s הפריטים הראשונים",  // 135
    "אין בעיות.",  // 136
    "אין בעיות של ממש.",  // 137
    "אין אשפה זמינה עבור מיקום זה",  // 138
    "לא זמין לסריקה שנפתחה מקובץ: ייתכן שהקבצים שלה אינם במחשב הזה.",  // 139
    "לא הוסר לגמרי: בתוכו מעוגנת מערכת קבצים אחרת, והיא נשארה כפי שהייתה",  // 140
    "לא נסרק",  // 141
    "כלום",  // 142
    "אין עם מה להשוות",  // 143
    "אין כאן מה להציג.",  // 144
    "פתיחה",  // 145
    "פותח בחלון סריקה שנשמרה ב־FILE (רגיל, gzip או zstd).",  // 146
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 147
    "פתיחה במנהל הקבצים",  // 148
    "פתיחת תפריט",  // 149
    "פתיחת סריקה",  // 150
    "נפתח מ־„%s”",  // 151
    "נפתח מ־„%s”, נכתב על ידי %s",  // 152
    "סריקה שנפתחה",  // 153
    "„%s” נפתח …",  // 154
    "אחר",  // 155
    "נתונים פרטיים של יישומים אחרים",  // 156
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 157
    "הדחיסה נכשלה",  // 158
    "נתיב",  // 159
    "ההרשאה נדחתה",  // 160
    "מוגן",  // 161
    "מיקום מערכת מוגן",  // 162
    "בחירה מהירה",  // 163
    "שגיאת קריאה (אין גישה)",  // 164
    "שגיאת קריאה (עיגון שדולג)",  // 165
    "מיקום לקריאה בלבד",  // 166
    "קורא…",  // 167
    "עיגון מרוחק או FUSE – לא נסרק",  // 168
    "הסרה מרשימת המחיקה",  // 169
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 170
    "סריקה מחדש",  // 171
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 172
    "שמירת סריקה",  // 173
    "סריקה",  // 174
    "סורק את FOLDER (ברירת מחדל: התיקייה הנוכחית) וכותב אותה ל־FILE בתבנית הייצוא JSON של ncdu ו־gdu („-” לפלט התקני), ללא חלון.",  // 175
    "סורק את FOLDER בחלון.",  // 176
    "הסריקה הושלמה: %s קובץ|הסריקה הושלמה: %s קבצים|הסריקה הושלמה: %s קבצים",  // 177
    "היסטוריית הסריקות כבויה",  // 178
    "הסריקה החלה",  // 179
    "סורק … על %s מתוך %s ליבת מעבד|סורק … על %s מתוך %s ליבות מעבד|סורק … על %s מתוך %s ליבות מעבד",  // 180
    "חיפוש",  // 181
    "בחירה",  // 182
    "הגדרות",  // 183
    "חלק",  // 184
    "הצגה",  // 185
    "הצגת הכול",  // 186
    "הצגת היומן",  // 187
    "מציג את הגרסה.",  // 188
    "מציג את העזרה הזו.",  // 189
    "גודל",  // 190
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 191
    "קבצים קטנים",  // 192
    "לא ניתן היה למחוק חלק מהסריקות השמורות.",  // 193
    "ממוין בסדר עולה",  // 194
    "ממוין בסדר יורד",  // 195
    "שורת מצב",  // 196
    "להישאר במערכת קבצים אחת",  // 197
    "מערכת",  // 198
    "אזור מערכת או תמונת דיסק – לא נסרק",  // 199
    "אזורי מערכת (בבעלות root)",  // 200
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 201
    "לא ניתן היה ליצור את הארכיון.",  // 202
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 203
    "הנתונים הדחוסים בקובץ פגומים.",  // 204
    "רשימת המחיקה ריקה.",  // 205
    "לא ניתן היה לקרוא את הקובץ: %s",  // 206
    "הקובץ נגמר לפני שהסריקה שבו נגמרת.",  // 207
    "הקובץ ריק.",  // 208
    "הקובץ אינו סריקה בתבנית הייצוא JSON.",  // 209
    "גרסת התבנית של הקובץ אינה נתמכת.",  // 210
    "התיקייה שממנה הגיע כבר לא קיימת",  // 211
    "לא ניתן היה להעביר את הפריט",  // 212
    "לא ניתן היה להסיר את הפריט",  // 213
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 214
    "המקום המקורי נמצא במערכת קבצים אחרת",  // 215
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 216
    "התיקייה הנסרקת עצמה",  // 217
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 218
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 219
    "הפריט הזה כבר לא נמצא באשפה",  // 220
    "ערכת נושא",  // 221
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 222
    "תיקייה זו: %s",  // 223
    "זה אינו קובץ רגיל.",  // 224
    "זו אינה תיקיית אשפה שלך",  // 225
    "הסריקה נקראה מקובץ: הקבצים של קבוצות „קבצים קטנים” בה לא נשמרו, ולכן לא ניתן להציג אותם.",  // 226
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 227
    "סרגל כלים",  // 228
    "עץ",  // 229
    "סוג",  // 230
    "יש להקליד לחיפוש",  // 231
    "רמה אחת למעלה",  // 232
    "רמה אחת למעלה (Alt+↑)",  // 233
    "וידאו",  // 234
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 235
    "התקרבות",  // 236
    "לא ניתן לייצא את „%s” אל „%s”: %s",  // 237
    "קובץ",  // 238
    "תיקייה",  // 239
    "קבוצה",  // 240
    "גדל",  // 241
    "חדשה",  // 242
    "חדש יותר",  // 243
    "ישן יותר",  // 244
    "שנ׳",  // 245
    "קטן",  // 246
    "מאז %s",  // 247
    "ללא שינוי",  // 248
    "„%s” לא ניתן לפתיחה כסריקה.",  // 249
    "לא ניתן היה למחוק את „%s”: %s",  // 250
    "לא ניתן היה להעביר את „%s” לאשפה: %s",  // 251
    "לא ניתן היה לקרוא שוב את „%s”: %s",  // 252
    "לא ניתן היה לכתוב את „%s”: %s",  // 253
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 254
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 255
    "📦 דחיסת התיקייה (tar.gz)",  // 256
    "🗑 סימון למחיקה",  // 257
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
    "Dupla kattintással megjelennek a fájlok",  // 84
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 85
    "&Kilépés",  // 86
    "Teljes rendszer (/)",  // 87
    "Minden tárolt vizsgálat törlődik. A növekedés újra megjeleníthető, amint egy mappát kétszer megvizsgált.",  // 88
    "Várt, kihagyva",  // 89
    "Fájl",  // 90
    "Fájlok",  // 91
    "A „Kis fájlok” csoportokban lévő 256 KiB alatti fájlok a csoport megnyitása után jelennek meg.",  // 92
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 93
    "Mappa tömörítve",  // 94
    "Minden vizsgálat mappaméretei itt maradnak, hogy látsszon, mi nőtt.",  // 95
    "Mappák",  // 96
    "Törlés",  // 97
    "Vizsgálati előzmények törlése",  // 98
    "Törli a vizsgálati előzményeket?",  // 99
    "Felszabadít: %s",  // 100
    "Növekedés",  // 101
    "Elrejtés",  // 102
    "Saját mappa",  // 103
    "Képek",  // 104
    "Fájlkezelőben",  // 105
    "A legnagyobb almappába",  // 106
    "A legnagyobb almappába (Alt+↓)",  // 107
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 108
    "A Kukában lévő elemek nem helyezhetők át a Kukába",  // 109
    "Vizsgálati előzmények megőrzése",  // 110
    "Kelvora",  // 111
    "Nyelv",  // 112
    "Legnagyobb fájlok",  // 113
    "Jelmagyarázat",  // 114
    "Világos",  // 115
    "Napló",  // 116
    "Napló (%s)",  // 117
    "Térkép",  // 118
    "Megjelölés törlésre",  // 119
    "Megjelölve",  // 120
    "A jelölés, a törlés, a tömörítés és a fájlkezelő ki van kapcsolva.",  // 121
    "Módosítva",  // 122
    "Csatolási pontok",  // 123
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 124
    "Áthelyezés a Kukába",  // 125
    "%s áthelyezve a Kukába.",  // 126
    "Név",  // 127
    "A név nem érvényes UTF-8",  // 128
    "Következő",  // 129
    "Nincs hozzáférés",  // 130
    "Nincs hozzáférés – a méret ismeretlen",  // 131
    "Egyetlen fájlkezelő sem válaszolt, és nincs telepítve mappák megnyitására szolgáló program. Telepítsen egy fájlkezelőt, vagy nyissa meg ezt a helyet saját maga.",  // 132
    "Nem található fájlkezelő",  // 133
    "Nincs találat",  // 134
    "Nincs találat az első %s elem között",  // 135
    "Nincs probléma.",  // 136
    "Nincs valódi probléma.",  // 137
    "Ehhez a helyhez nem érhető el Kuka",  // 138
    "Fájlból megnyitott vizsgálatnál nem érhető el: a fájljai talán nincsenek ezen a számítógépen.",  // 139
    "Nem törlődött teljesen: benne egy másik fájlrendszer van csatolva, amely érintetlen maradt",  // 140
    "Nincs átvizsgálva",  // 141
    "Semmi",  // 142
    "Nincs mivel összehasonlítani",  // 143
    "Itt nincs mit megjeleníteni.",  // 144
    "Megnyitás",  // 145
    "Megnyitja az ablakban a FILE fájlba mentett vizsgálatot (tömörítetlen, gzip vagy zstd).",  // 146
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 147
    "Megnyitás a fájlkezelőben",  // 148
    "Menü megnyitása",  // 149
    "Vizsgálat megnyitása",  // 150
    "Megnyitva innen: „%s”",  // 151
    "Megnyitva innen: „%s”, írta: %s",  // 152
    "Megnyitott vizsgálat",  // 153
    "„%s” megnyitása …",  // 154
    "Egyéb",  // 155
    "Más alkalmazások személyes adatai",  // 156
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 157
    "A tömörítés sikertelen",  // 158
    "Útvonal",  // 159
    "Hozzáférés megtagadva",  // 160
    "Védett",  // 161
    "Védett rendszerhely",  // 162
    "Gyors választás",  // 163
    "Olvasási hiba (nincs hozzáférés)",  // 164
    "Olvasási hiba (kihagyott csatolás)",  // 165
    "Csak olvasható hely",  // 166
    "Olvasás…",  // 167
    "Távoli vagy FUSE-csatolás – nincs átvizsgálva",  // 168
    "Eltávolítás a törlési listáról",  // 169
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 170
    "Újravizsgálás",  // 171
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 172
    "Vizsgálat mentése",  // 173
    "Vizsgálat",  // 174
    "Megvizsgálja a FOLDER mappát (alapértelmezés: az aktuális mappa), és az ncdu és a gdu JSON exportformátumában a FILE fájlba írja („-” a szabványos kimenethez), ablak nélkül.",  // 175
    "Megvizsgálja a FOLDER mappát az ablakban.",  // 176
    "A vizsgálat kész: %s fájl|A vizsgálat kész: %s fájl",  // 177
    "A vizsgálati előzmények ki vannak kapcsolva",  // 178
    "A vizsgálat elindult",  // 179
    "Vizsgálat… %s / %s processzormagon|Vizsgálat… %s / %s processzormagon",  // 180
    "Keresés",  // 181
    "Kijelölés",  // 182
    "Beállítások",  // 183
    "Arány",  // 184
    "Megjelenítés",  // 185
    "Összes megjelenítése",  // 186
    "Napló megjelenítése",  // 187
    "Megjeleníti a verziót.",  // 188
    "Megjeleníti ezt a súgót.",  // 189
    "Méret",  // 190
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 191
    "Kis fájlok",  // 192
    "Néhány tárolt vizsgálatot nem sikerült törölni.",  // 193
    "Növekvő sorrend",  // 194
    "Csökkenő sorrend",  // 195
    "Állapotsor",  // 196
    "Maradás egy fájlrendszeren",  // 197
    "Rendszer",  // 198
    "Rendszerterület vagy lemezkép – nincs átvizsgálva",  // 199
    "Rendszerterületek (a root tulajdonában)",  // 200
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 201
    "Az archívumot nem sikerült létrehozni.",  // 202
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 203
    "A fájl tömörített adatai sérültek.",  // 204
    "A törlési lista üres.",  // 205
    "A fájl nem olvasható: %s",  // 206
    "A fájl előbb ér véget, mint a benne lévő vizsgálat.",  // 207
    "A fájl üres.",  // 208
    "A fájl nem JSON exportformátumú vizsgálat.",  // 209
    "A fájl formátumverziója nem támogatott.",  // 210
    "A mappa, ahonnan származik, már nem létezik",  // 211
    "Az elemet nem sikerült áthelyezni",  // 212
    "Az elemet nem sikerült eltávolítani",  // 213
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 214
    "Az eredeti hely egy másik fájlrendszeren van",  // 215
    "A vizsgálat még nem tud az új archívumról",  // 216
    "Maga a vizsgált mappa",  // 217
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 218
    "A Kukában már túl sok ilyen nevű fájl van",  // 219
    "A Kuka már nem tartalmazza ezt az elemet",  // 220
    "Téma",  // 221
    "Nagy mappáknál ez eltarthat egy ideig.",  // 222
    "Ez a mappa: %s",  // 223
    "Ez nem közönséges fájl.",  // 224
    "Ez nem az Ön Kuka mappája",  // 225
    "Ez a vizsgálat fájlból lett beolvasva: a „Kis fájlok” csoportjainak fájljai nem maradtak meg, ezért nem jeleníthetők meg.",  // 226
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 227
    "Eszköztár",  // 228
    "Fa",  // 229
    "Típus",  // 230
    "Gépeljen a kereséshez",  // 231
    "Egy szinttel feljebb",  // 232
    "Egy szinttel feljebb (Alt+↑)",  // 233
    "Videó",  // 234
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 235
    "Nagyítás",  // 236
    "„%s” nem exportálható ide: „%s”: %s",  // 237
    "fájl",  // 238
    "mappa",  // 239
    "csoport",  // 240
    "nőtt",  // 241
    "új",  // 242
    "újabb",  // 243
    "régebbi",  // 244
    "mp",  // 245
    "csökkent",  // 246
    "%s óta",  // 247
    "változatlan",  // 248
    "„%s” nem nyitható meg vizsgálatként.",  // 249
    "„%s” törlése nem sikerült: %s",  // 250
    "„%s” áthelyezése a Kukába nem sikerült: %s",  // 251
    "„%s” nem olvasható be újra: %s",  // 252
    "„%s” nem írható: %s",  // 253
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 254
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 255
    "📦 Mappa tömörítése (tar.gz)",  // 256
    "🗑 Megjelölés törlésre",  // 257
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
    "Doppio clic per mostrare i file",  // 84
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 85
    "&Esci",  // 86
    "Intero sistema (/)",  // 87
    "Tutte le analisi salvate vengono eliminate. Ciò che è cresciuto potrà essere mostrato di nuovo quando una cartella sarà stata analizzata due volte.",  // 88
    "Previsti, saltati",  // 89
    "File",  // 90
    "File",  // 91
    "I file sotto 256 KiB nei gruppi «File piccoli» compaiono una volta aperto il loro gruppo.",  // 92
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 93
    "Cartella compressa",  // 94
    "Le dimensioni delle cartelle di ogni analisi restano qui per mostrare cosa è cresciuto.",  // 95
    "Cartelle",  // 96
    "Dimentica",  // 97
    "Dimentica la cronologia delle analisi",  // 98
    "Dimenticare la cronologia delle analisi?",  // 99
    "Libera: %s",  // 100
    "Crescita",  // 101
    "Nascondi",  // 102
    "Cartella home",  // 103
    "Immagini",  // 104
    "Nel gestore di file",  // 105
    "Nella sottocartella più grande",  // 106
    "Nella sottocartella più grande (Alt+↓)",  // 107
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 108
    "Gli elementi che si trovano in un cestino non possono essere spostati in un cestino",  // 109
    "Conserva la cronologia delle analisi",  // 110
    "Kelvora",  // 111
    "Lingua",  // 112
    "File più grandi",  // 113
    "Legenda",  // 114
    "Chiaro",  // 115
    "Registro",  // 116
    "Registro (%s)",  // 117
    "Mappa",  // 118
    "Segna per l'eliminazione",  // 119
    "Segnato",  // 120
    "Selezione, eliminazione, compressione e gestore di file sono disattivati.",  // 121
    "Modificato",  // 122
    "Punti di mount",  // 123
    "Spostare nel cestino %s elemento/i · %s?",  // 124
    "Sposta nel cestino",  // 125
    "%s spostati nel cestino.",  // 126
    "Nome",  // 127
    "Il nome non è UTF-8 valido",  // 128
    "Successivo",  // 129
    "Nessun accesso",  // 130
    "Nessun accesso – dimensione sconosciuta",  // 131
    "Nessun gestore di file ha risposto e non è installato alcun programma per aprire le cartelle. Installa un gestore di file oppure apri questa posizione manualmente.",  // 132
    "Nessun gestore di file trovato",  // 133
    "Nessun risultato",  // 134
    "Nessuna corrispondenza nei primi %s elementi",  // 135
    "Nessun problema.",  // 136
    "Nessun problema reale.",  // 137
    "Nessun cestino disponibile per questa posizione",  // 138
    "Non disponibile per un’analisi aperta da un file: i suoi file potrebbero non essere su questo computer.",  // 139
    "Non rimosso del tutto: all’interno è montato un altro file system, che è stato lasciato com’era",  // 140
    "Non analizzato",  // 141
    "Niente",  // 142
    "Niente con cui confrontare",  // 143
    "Niente da mostrare qui.",  // 144
    "Apri",  // 145
    "Apre nella finestra un’analisi salvata in FILE (semplice, gzip o zstd).",  // 146
    "Apri la cartella corrente nel gestore di file",  // 147
    "Apri nel gestore di file",  // 148
    "Apri menu",  // 149
    "Apri analisi",  // 150
    "Aperto da «%s»",  // 151
    "Aperto da «%s», scritto da %s",  // 152
    "Analisi aperta",  // 153
    "Apertura di «%s» …",  // 154
    "Altro",  // 155
    "Dati privati di altre app",  // 156
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 157
    "Compressione non riuscita",  // 158
    "Percorso",  // 159
    "Permesso negato",  // 160
    "Protetto",  // 161
    "Posizione di sistema protetta",  // 162
    "Scelta rapida",  // 163
    "Errore di lettura (nessun accesso)",  // 164
    "Errore di lettura (mount saltato)",  // 165
    "Posizione di sola lettura",  // 166
    "Lettura…",  // 167
    "Mount remoto o FUSE – non analizzato",  // 168
    "Rimuovi dall'elenco di eliminazione",  // 169
    "Riapri l'ultima cartella analizzata",  // 170
    "Rianalizza",  // 171
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 172
    "Salva analisi",  // 173
    "Analisi",  // 174
    "Analizza FOLDER (predefinita: la cartella corrente) e lo scrive in FILE nel formato di esportazione JSON di ncdu e gdu («-» per lo standard output), senza finestra.",  // 175
    "Analizza FOLDER nella finestra.",  // 176
    "Analisi completata: %s file|Analisi completata: %s di file|Analisi completata: %s file",  // 177
    "La cronologia delle analisi è disattivata",  // 178
    "Analisi avviata",  // 179
    "Analisi in corso… su %s di %s core della CPU|Analisi in corso… su %s di %s di core della CPU|Analisi in corso… su %s di %s core della CPU",  // 180
    "Cerca",  // 181
    "Seleziona",  // 182
    "Impostazioni",  // 183
    "Quota",  // 184
    "Mostra",  // 185
    "Mostra tutto",  // 186
    "Mostra registro",  // 187
    "Mostra la versione.",  // 188
    "Mostra questo aiuto.",  // 189
    "Dimensione",  // 190
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 191
    "File piccoli",  // 192
    "Alcune analisi salvate non sono state eliminate.",  // 193
    "Ordine crescente",  // 194
    "Ordine decrescente",  // 195
    "Barra di stato",  // 196
    "Resta su un solo file system",  // 197
    "Sistema",  // 198
    "Area di sistema o immagine disco – non analizzata",  // 199
    "Aree di sistema (di proprietà di root)",  // 200
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 201
    "Impossibile creare l'archivio.",  // 202
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 203
    "I dati compressi del file sono danneggiati.",  // 204
    "L'elenco di eliminazione è vuoto.",  // 205
    "Impossibile leggere il file: %s",  // 206
    "Il file finisce prima dell’analisi che contiene.",  // 207
    "Il file è vuoto.",  // 208
    "Il file non è un’analisi nel formato di esportazione JSON.",  // 209
    "La versione del formato del file non è supportata.",  // 210
    "La cartella da cui proviene non esiste più",  // 211
    "Impossibile spostare l'elemento",  // 212
    "Impossibile rimuovere l’elemento",  // 213
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 214
    "La posizione originale si trova su un altro file system",  // 215
    "L'analisi non conosce ancora il nuovo archivio",  // 216
    "La cartella analizzata stessa",  // 217
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 218
    "Il cestino contiene già troppi file con quel nome",  // 219
    "Il cestino non contiene più questo elemento",  // 220
    "Tema",  // 221
    "Per cartelle grandi può richiedere un po' di tempo.",  // 222
    "Questa cartella: %s",  // 223
    "Non è un file normale.",  // 224
    "Questa non è una cartella del cestino di tua proprietà",  // 225
    "Questa analisi è stata letta da un file: i file dei suoi gruppi «File piccoli» non sono stati conservati, quindi non si possono mostrare.",  // 226
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 227
    "Barra degli strumenti",  // 228
    "Albero",  // 229
    "Tipo",  // 230
    "Digita per cercare",  // 231
    "Su di un livello",  // 232
    "Su di un livello (Alt+↑)",  // 233
    "Video",  // 234
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 235
    "Ingrandisci",  // 236
    "impossibile esportare «%s» in «%s»: %s",  // 237
    "file",  // 238
    "cartella",  // 239
    "gruppo",  // 240
    "aumentato",  // 241
    "nuova",  // 242
    "più recente",  // 243
    "più vecchio",  // 244
    "s",  // 245
    "ridotto",  // 246
    "dal %s",  // 247
    "invariata",  // 248
    "«%s» non può essere aperto come analisi.",  // 249
    "Impossibile eliminare «%s»: %s",  // 250
    "Impossibile spostare «%s» nel cestino: %s",  // 251
    "Impossibile rileggere «%s»: %s",  // 252
    "Impossibile scrivere «%s»: %s",  // 253
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 254
    "«%s» è protetto e non può essere spostato nel cestino.",  // 255
    "📦 Comprimi cartella (tar.gz)",  // 256
    "🗑 Segna per l'eliminazione",  // 257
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
    "ダブルクリックでファイルを表示",  // 84
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 85
    "終了(&X)",  // 86
    "システム全体 (/)",  // 87
    "保存されたスキャンはすべて削除されます。フォルダーを 2 回スキャンすると、再び増減を表示できます。",  // 88
    "想定内、スキップ",  // 89
    "ファイル",  // 90
    "ファイル数",  // 91
    "「小さなファイル」グループ内の 256 KiB 未満のファイルは、グループを開くと表示されます。",  // 92
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 93
    "フォルダーを圧縮しました",  // 94
    "各スキャンのフォルダーサイズをこのコンピューターに残し、増減を表示します。",  // 95
    "フォルダー",  // 96
    "消去",  // 97
    "スキャン履歴を消去",  // 98
    "スキャン履歴を消去しますか?",  // 99
    "解放される容量: %s",  // 100
    "増減",  // 101
    "隠す",  // 102
    "ホームフォルダー",  // 103
    "画像",  // 104
    "フォルダーを開く",  // 105
    "最大のサブフォルダーへ",  // 106
    "最大のサブフォルダーへ (Alt+↓)",  // 107
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 108
    "ゴミ箱の中の項目はゴミ箱に移動できません",  // 109
    "スキャン履歴を保存",  // 110
    "Kelvora",  // 111
    "言語",  // 112
    "最大のファイル",  // 113
    "凡例",  // 114
    "ライト",  // 115
    "ログ",  // 116
    "ログ (%s)",  // 117
    "マップ",  // 118
    "削除対象に追加",  // 119
    "追加済み",  // 120
    "削除リストへの追加、削除、圧縮、ファイルマネージャーは使えません。",  // 121
    "更新日時",  // 122
    "マウントポイント",  // 123
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 124
    "ゴミ箱に移動",  // 125
    "%s をゴミ箱に移動しました。",  // 126
    "名前",  // 127
    "名前が有効な UTF-8 ではありません",  // 128
    "次へ",  // 129
    "アクセス権なし",  // 130
    "アクセス権なし – サイズ不明",  // 131
    "ファイルマネージャーが応答せず、フォルダーを開くプログラムもインストールされていません。ファイルマネージャーをインストールするか、この場所を自分で開いてください。",  // 132
    "ファイルマネージャーが見つかりません",  // 133
    "一致なし",  // 134
    "最初の %s 項目に一致なし",  // 135
    "問題はありません。",  // 136
    "実際の問題はありません。",  // 137
    "この場所で使えるゴミ箱がありません",  // 138
    "ファイルから開いたスキャンでは使えません。そのファイルはこのコンピューターにないかもしれません。",  // 139
    "完全には削除されませんでした: 中に別のファイルシステムがマウントされており、そのまま残しました",  // 140
    "未スキャン",  // 141
    "なし",  // 142
    "比較できるスキャンがありません",  // 143
    "ここに表示するものはありません。",  // 144
    "開く",  // 145
    "FILE に保存したスキャン（無圧縮、gzip、zstd）をウィンドウで開きます。",  // 146
    "現在のフォルダーをファイルマネージャーで開く",  // 147
    "ファイルマネージャーで開く",  // 148
    "メニューを開く",  // 149
    "スキャンを開く",  // 150
    "「%s」から開きました",  // 151
    "「%s」から開きました（作成: %s）",  // 152
    "開いたスキャン",  // 153
    "「%s」を開いています …",  // 154
    "その他",  // 155
    "他のアプリの非公開データ",  // 156
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 157
    "圧縮に失敗しました",  // 158
    "パス",  // 159
    "アクセスが拒否されました",  // 160
    "保護",  // 161
    "保護されたシステムの場所",  // 162
    "クイック選択",  // 163
    "読み取りエラー (アクセス権なし)",  // 164
    "読み取りエラー (マウントをスキップ)",  // 165
    "読み取り専用の場所",  // 166
    "読み込み中…",  // 167
    "リモートまたは FUSE マウント – 未スキャン",  // 168
    "削除リストから外す",  // 169
    "前回スキャンしたフォルダーを再度開く",  // 170
    "再スキャン",  // 171
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 172
    "スキャンを保存",  // 173
    "スキャン",  // 174
    "FOLDER（既定: 現在のフォルダー）をスキャンし、ncdu と gdu の JSON エクスポート形式で FILE に書き込みます（「-」は標準出力）。ウィンドウは開きません。",  // 175
    "ウィンドウで FOLDER をスキャンします。",  // 176
    "スキャン完了: %s 個のファイル",  // 177
    "スキャン履歴はオフです",  // 178
    "スキャンを開始しました",  // 179
    "スキャン中… %s / %s 個の CPU コアを使用",  // 180
    "検索",  // 181
    "選択",  // 182
    "設定",  // 183
    "割合",  // 184
    "表示",  // 185
    "すべて表示",  // 186
    "ログを表示",  // 187
    "バージョンを表示します。",  // 188
    "このヘルプを表示します。",  // 189
    "サイズ",  // 190
    "サイズはディスク上で実際に占有している容量です。",  // 191
    "小さなファイル",  // 192
    "一部の保存済みスキャンを削除できませんでした。",  // 193
    "昇順で並べ替え",  // 194
    "降順で並べ替え",  // 195
    "ステータスバー",  // 196
    "1 つのファイルシステム内に留める",  // 197
    "システム",  // 198
    "システム領域またはディスクイメージ – 未スキャン",  // 199
    "システム領域 (root 所有)",  // 200
    "このサンドボックスではシステムフォルダーは表示されません。",  // 201
    "アーカイブを作成できませんでした。",  // 202
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 203
    "ファイル内の圧縮データが壊れています。",  // 204
    "削除リストは空です。",  // 205
    "ファイルを読み込めませんでした: %s",  // 206
    "ファイルが中のスキャンより先に終わっています。",  // 207
    "ファイルが空です。",  // 208
    "このファイルは JSON エクスポート形式のスキャンではありません。",  // 209
    "このファイルの形式バージョンには対応していません。",  // 210
    "元のフォルダーはもう存在しません",  // 211
    "項目を移動できませんでした",  // 212
    "項目を削除できませんでした",  // 213
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 214
    "元の場所は別のファイルシステム上にあります",  // 215
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 216
    "スキャンしたフォルダー自体",  // 217
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 218
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 219
    "この項目はもうゴミ箱にありません",  // 220
    "テーマ",  // 221
    "大きなフォルダーでは時間がかかる場合があります。",  // 222
    "このフォルダー: %s",  // 223
    "通常のファイルではありません。",  // 224
    "これはあなたのゴミ箱フォルダーではありません",  // 225
    "このスキャンはファイルから読み込まれました。「小さなファイル」グループのファイルは保持されていないため、表示できません。",  // 226
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 227
    "ツールバー",  // 228
    "ツリー",  // 229
    "種類",  // 230
    "入力して検索",  // 231
    "1 つ上の階層へ",  // 232
    "1 つ上の階層へ (Alt+↑)",  // 233
    "ビデオ",  // 234
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 235
    "ズームイン",  // 236
    "「%s」を「%s」にエクスポートできません: %s",  // 237
    "ファイル",  // 238
    "フォルダー",  // 239
    "グループ",  // 240
    "増加",  // 241
    "新規",  // 242
    "新しい",  // 243
    "古い",  // 244
    "秒",  // 245
    "減少",  // 246
    "%s以降",  // 247
    "変化なし",  // 248
    "「%s」をスキャンとして開けません。",  // 249
    "「%s」を削除できませんでした: %s",  // 250
    "「%s」をゴミ箱に移動できませんでした: %s",  // 251
    "「%s」を読み直せませんでした: %s",  // 252
    "「%s」を書き込めませんでした: %s",  // 253
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 254
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 255
    "📦 フォルダーを圧縮 (tar.gz)",  // 256
    "🗑 削除対象に追加",  // 257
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
    "두 번 클릭하면 파일이 표시됩니다",  // 84
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 85
    "끝내기(&X)",  // 86
    "전체 시스템 (/)",  // 87
    "저장된 검사가 모두 삭제됩니다. 폴더를 두 번 검사하면 다시 증감을 볼 수 있습니다.",  // 88
    "예상됨, 건너뜀",  // 89
    "파일",  // 90
    "파일 수",  // 91
    "“작은 파일” 그룹에 있는 256 KiB 미만의 파일은 그룹을 열면 표시됩니다.",  // 92
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 93
    "폴더 압축됨",  // 94
    "각 검사의 폴더 크기를 이 컴퓨터에 남겨 증감을 보여 줍니다.",  // 95
    "폴더",  // 96
    "지우기",  // 97
    "검사 기록 지우기",  // 98
    "검사 기록을 지울까요?",  // 99
    "확보되는 공간: %s",  // 100
    "증감",  // 101
    "숨기기",  // 102
    "홈 폴더",  // 103
    "이미지",  // 104
    "파일 관리자에서 보기",  // 105
    "가장 큰 하위 폴더로",  // 106
    "가장 큰 하위 폴더로 (Alt+↓)",  // 107
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 108
    "휴지통 안의 항목은 휴지통으로 옮길 수 없습니다",  // 109
    "검사 기록 보관",  // 110
    "Kelvora",  // 111
    "언어",  // 112
    "가장 큰 파일",  // 113
    "범례",  // 114
    "밝게",  // 115
    "로그",  // 116
    "로그 (%s)",  // 117
    "맵",  // 118
    "삭제 대상으로 표시",  // 119
    "표시됨",  // 120
    "표시, 삭제, 압축, 파일 관리자를 사용할 수 없습니다.",  // 121
    "수정한 날짜",  // 122
    "마운트 지점",  // 123
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 124
    "휴지통으로 이동",  // 125
    "%s을(를) 휴지통으로 옮겼습니다.",  // 126
    "이름",  // 127
    "이름이 올바른 UTF-8이 아님",  // 128
    "다음",  // 129
    "접근 권한 없음",  // 130
    "접근 권한 없음 – 크기 알 수 없음",  // 131
    "응답한 파일 관리자가 없고 폴더를 여는 프로그램도 설치되어 있지 않습니다. 파일 관리자를 설치하거나 이 위치를 직접 여세요.",  // 132
    "파일 관리자를 찾을 수 없음",  // 133
    "일치 항목 없음",  // 134
    "처음 %s개 항목에 일치 항목 없음",  // 135
    "문제가 없습니다.",  // 136
    "실제 문제는 없습니다.",  // 137
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 138
    "파일에서 연 검사에서는 사용할 수 없습니다. 해당 파일이 이 컴퓨터에 없을 수 있습니다.",  // 139
    "완전히 제거되지 않음: 안에 다른 파일 시스템이 마운트되어 있어 그대로 두었습니다",  // 140
    "검사 안 함",  // 141
    "없음",  // 142
    "비교할 검사가 없음",  // 143
    "여기에 표시할 항목이 없습니다.",  // 144
    "열기",  // 145
    "FILE에 저장된 검사(비압축, gzip 또는 zstd)를 창에서 엽니다.",  // 146
    "현재 폴더를 파일 관리자에서 열기",  // 147
    "파일 관리자에서 열기",  // 148
    "메뉴 열기",  // 149
    "검사 열기",  // 150
    "“%s”에서 열림",  // 151
    "“%s”에서 열림, 작성: %s",  // 152
    "열린 검사",  // 153
    "“%s” 여는 중 …",  // 154
    "기타",  // 155
    "다른 앱의 개인 데이터",  // 156
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 157
    "압축 실패",  // 158
    "경로",  // 159
    "권한이 거부되었습니다",  // 160
    "보호됨",  // 161
    "보호된 시스템 위치",  // 162
    "빠른 선택",  // 163
    "읽기 오류 (접근 권한 없음)",  // 164
    "읽기 오류 (마운트 건너뜀)",  // 165
    "읽기 전용 위치",  // 166
    "읽는 중…",  // 167
    "원격 또는 FUSE 마운트 – 검사 안 함",  // 168
    "삭제 목록에서 제거",  // 169
    "마지막으로 검사한 폴더 다시 열기",  // 170
    "다시 검사",  // 171
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 172
    "검사 저장",  // 173
    "검사",  // 174
    "FOLDER(기본값: 현재 폴더)를 검사하여 ncdu와 gdu의 JSON 내보내기 형식으로 FILE에 씁니다(“-”는 표준 출력). 창은 열지 않습니다.",  // 175
    "창에서 FOLDER를 검사합니다.",  // 176
    "검사 완료: 파일 %s개",  // 177
    "검사 기록이 꺼져 있음",  // 178
    "검사 시작됨",  // 179
    "검사 중… CPU 코어 %s/%s개 사용",  // 180
    "검색",  // 181
    "선택",  // 182
    "설정",  // 183
    "비율",  // 184
    "보기",  // 185
    "모두 보기",  // 186
    "로그 보기",  // 187
    "버전을 표시합니다.",  // 188
    "이 도움말을 표시합니다.",  // 189
    "크기",  // 190
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 191
    "작은 파일",  // 192
    "저장된 검사 일부를 삭제하지 못했습니다.",  // 193
    "오름차순 정렬",  // 194
    "내림차순 정렬",  // 195
    "상태 표시줄",  // 196
    "한 파일 시스템 안에서만 검사",  // 197
    "시스템",  // 198
    "시스템 영역 또는 디스크 이미지 – 검사 안 함",  // 199
    "시스템 영역 (root 소유)",  // 200
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 201
    "압축 파일을 만들 수 없습니다.",  // 202
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 203
    "파일의 압축 데이터가 손상되었습니다.",  // 204
    "삭제 목록이 비어 있습니다.",  // 205
    "파일을 읽을 수 없습니다: %s",  // 206
    "파일이 그 안의 검사보다 먼저 끝납니다.",  // 207
    "파일이 비어 있습니다.",  // 208
    "이 파일은 JSON 내보내기 형식의 검사가 아닙니다.",  // 209
    "파일의 형식 버전은 지원되지 않습니다.",  // 210
    "원래 있던 폴더가 더 이상 없습니다",  // 211
    "항목을 옮길 수 없습니다",  // 212
    "항목을 제거할 수 없습니다",  // 213
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 214
    "원래 위치가 다른 파일 시스템에 있습니다",  // 215
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 216
    "검사한 폴더 자체",  // 217
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 218
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 219
    "휴지통에 이 항목이 더 이상 없습니다",  // 220
    "테마",  // 221
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 222
    "이 폴더: %s",  // 223
    "일반 파일이 아닙니다.",  // 224
    "사용자의 휴지통 폴더가 아닙니다",  // 225
    "이 검사는 파일에서 읽어 왔습니다. “작은 파일” 그룹의 파일은 보관되지 않아 표시할 수 없습니다.",  // 226
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 227
    "도구 모음",  // 228
    "트리",  // 229
    "형식",  // 230
    "입력하여 검색",  // 231
    "한 단계 위로",  // 232
    "한 단계 위로 (Alt+↑)",  // 233
    "비디오",  // 234
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 235
    "확대",  // 236
    "“%s”을(를) “%s”(으)로 내보낼 수 없습니다: %s",  // 237
    "파일",  // 238
    "폴더",  // 239
    "그룹",  // 240
    "증가",  // 241
    "새 폴더",  // 242
    "최근",  // 243
    "오래됨",  // 244
    "초",  // 245
    "감소",  // 246
    "%s 이후",  // 247
    "변화 없음",  // 248
    "“%s”을(를) 검사로 열 수 없습니다.",  // 249
    "“%s”을(를) 삭제하지 못했습니다: %s",  // 250
    "“%s”을(를) 휴지통으로 옮기지 못했습니다: %s",  // 251
    "“%s”을(를) 다시 읽지 못했습니다: %s",  // 252
    "“%s”을(를) 쓸 수 없습니다: %s",  // 253
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 254
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 255
    "📦 폴더 압축 (tar.gz)",  // 256
    "🗑 삭제 대상으로 표시",  // 257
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
    "Dubbelklik om de bestanden te tonen",  // 84
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 85
    "&Afsluiten",  // 86
    "Hele systeem (/)",  // 87
    "Alle opgeslagen scans worden verwijderd. Wat gegroeid is, kan weer worden getoond zodra een map twee keer is gescand.",  // 88
    "Verwacht, overgeslagen",  // 89
    "Bestand",  // 90
    "Bestanden",  // 91
    "Bestanden onder 256 KiB in groepen ‘Kleine bestanden’ verschijnen zodra hun groep is geopend.",  // 92
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 93
    "Map gecomprimeerd",  // 94
    "Mapgroottes van elke scan blijven hier bewaard om te tonen wat er groeide.",  // 95
    "Mappen",  // 96
    "Vergeten",  // 97
    "Scangeschiedenis vergeten",  // 98
    "Scangeschiedenis vergeten?",  // 99
    "Maakt vrij: %s",  // 100
    "Groei",  // 101
    "Verbergen",  // 102
    "Persoonlijke map",  // 103
    "Afbeeldingen",  // 104
    "Tonen in map",  // 105
    "Naar de grootste submap",  // 106
    "Naar de grootste submap (Alt+↓)",  // 107
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 108
    "Items in een prullenbak kunnen niet naar een prullenbak worden verplaatst",  // 109
    "Scangeschiedenis bewaren",  // 110
    "Kelvora",  // 111
    "Taal",  // 112
    "Grootste bestanden",  // 113
    "Legenda",  // 114
    "Licht",  // 115
    "Logboek",  // 116
    "Logboek (%s)",  // 117
    "Kaart",  // 118
    "Markeren voor verwijdering",  // 119
    "Gemarkeerd",  // 120
    "Markeren, verwijderen, comprimeren en de bestandsbeheerder staan uit.",  // 121
    "Gewijzigd",  // 122
    "Koppelpunten",  // 123
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 124
    "Naar prullenbak verplaatsen",  // 125
    "%s naar de prullenbak verplaatst.",  // 126
    "Naam",  // 127
    "Naam is geen geldige UTF-8",  // 128
    "Volgende",  // 129
    "Geen toegang",  // 130
    "Geen toegang – grootte onbekend",  // 131
    "Geen bestandsbeheerder reageerde en er is geen programma geïnstalleerd om mappen te openen. Installeer een bestandsbeheerder of open deze locatie zelf.",  // 132
    "Geen bestandsbeheerder gevonden",  // 133
    "Geen resultaten",  // 134
    "Geen resultaten in de eerste %s items",  // 135
    "Geen problemen.",  // 136
    "Geen echte problemen.",  // 137
    "Voor deze locatie is geen prullenbak beschikbaar",  // 138
    "Niet beschikbaar voor een scan die uit een bestand is geopend: de bestanden staan misschien niet op deze computer.",  // 139
    "Niet volledig verwijderd: er is binnenin een ander bestandssysteem aangekoppeld, dat ongemoeid is gelaten",  // 140
    "Niet gescand",  // 141
    "Niets",  // 142
    "Niets om mee te vergelijken",  // 143
    "Hier is niets te tonen.",  // 144
    "Openen",  // 145
    "Opent een in FILE opgeslagen scan (ongecomprimeerd, gzip of zstd) in het venster.",  // 146
    "Huidige map openen in bestandsbeheerder",  // 147
    "Openen in bestandsbeheerder",  // 148
    "Menu openen",  // 149
    "Scan openen",  // 150
    "Geopend uit ‘%s’",  // 151
    "Geopend uit ‘%s’, geschreven door %s",  // 152
    "Geopende scan",  // 153
    "‘%s’ wordt geopend …",  // 154
    "Overig",  // 155
    "Privégegevens van andere apps",  // 156
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 157
    "Comprimeren mislukt",  // 158
    "Pad",  // 159
    "Toegang geweigerd",  // 160
    "Beschermd",  // 161
    "Beschermde systeemlocatie",  // 162
    "Snelkeuze",  // 163
    "Leesfout (geen toegang)",  // 164
    "Leesfout (koppeling overgeslagen)",  // 165
    "Alleen-lezenlocatie",  // 166
    "Bezig met lezen…",  // 167
    "Externe of FUSE-koppeling – niet gescand",  // 168
    "Van de verwijderlijst halen",  // 169
    "De laatst gescande map opnieuw openen",  // 170
    "Opnieuw scannen",  // 171
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 172
    "Scan opslaan",  // 173
    "Scannen",  // 174
    "Scant FOLDER (standaard: de huidige map) en schrijft die naar FILE in de JSON-exportindeling van ncdu en gdu (‘-’ voor standaarduitvoer), zonder venster.",  // 175
    "Scant FOLDER in het venster.",  // 176
    "Scan voltooid: %s bestand|Scan voltooid: %s bestanden",  // 177
    "Scangeschiedenis staat uit",  // 178
    "Scan gestart",  // 179
    "Bezig met scannen … op %s van %s CPU-kern|Bezig met scannen … op %s van %s CPU-kernen",  // 180
    "Zoeken",  // 181
    "Selecteren",  // 182
    "Instellingen",  // 183
    "Aandeel",  // 184
    "Tonen",  // 185
    "Alles tonen",  // 186
    "Logboek tonen",  // 187
    "Toont de versie.",  // 188
    "Toont deze hulp.",  // 189
    "Grootte",  // 190
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 191
    "Kleine bestanden",  // 192
    "Sommige opgeslagen scans konden niet worden verwijderd.",  // 193
    "Oplopend gesorteerd",  // 194
    "Aflopend gesorteerd",  // 195
    "Statusbalk",  // 196
    "Op één bestandssysteem blijven",  // 197
    "Systeem",  // 198
    "Systeemgebied of schijfkopie – niet gescand",  // 199
    "Systeemgebieden (eigendom van root)",  // 200
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 201
    "Het archief kon niet worden aangemaakt.",  // 202
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 203
    "De gecomprimeerde gegevens in het bestand zijn beschadigd.",  // 204
    "De verwijderlijst is leeg.",  // 205
    "Het bestand kon niet worden gelezen: %s",  // 206
    "Het bestand houdt op voordat de scan erin klaar is.",  // 207
    "Het bestand is leeg.",  // 208
    "Het bestand is geen scan in de JSON-exportindeling.",  // 209
    "De indelingsversie van het bestand wordt niet ondersteund.",  // 210
    "De map waar het vandaan kwam bestaat niet meer",  // 211
    "Het item kon niet worden verplaatst",  // 212
    "Het item kon niet worden verwijderd",  // 213
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 214
    "De oorspronkelijke locatie staat op een ander bestandssysteem",  // 215
    "De scan weet nog niets van het nieuwe archief",  // 216
    "De gescande map zelf",  // 217
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 218
    "De prullenbak bevat al te veel bestanden met die naam",  // 219
    "De prullenbak bevat dit item niet meer",  // 220
    "Thema",  // 221
    "Bij grote mappen kan dit even duren.",  // 222
    "Deze map: %s",  // 223
    "Dit is geen gewoon bestand.",  // 224
    "Dit is geen prullenbakmap van u",  // 225
    "Deze scan is uit een bestand gelezen: de bestanden van de groepen ‘Kleine bestanden’ zijn niet bewaard en kunnen dus niet worden getoond.",  // 226
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 227
    "Werkbalk",  // 228
    "Boom",  // 229
    "Soort",  // 230
    "Typ om te zoeken",  // 231
    "Eén niveau omhoog",  // 232
    "Eén niveau omhoog (Alt+↑)",  // 233
    "Video",  // 234
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 235
    "Inzoomen",  // 236
    "kan ‘%s’ niet exporteren naar ‘%s’: %s",  // 237
    "bestand",  // 238
    "map",  // 239
    "groep",  // 240
    "gegroeid",  // 241
    "nieuw",  // 242
    "nieuwer",  // 243
    "ouder",  // 244
    "s",  // 245
    "gekrompen",  // 246
    "sinds %s",  // 247
    "ongewijzigd",  // 248
    "‘%s’ kan niet als scan worden geopend.",  // 249
    "‘%s’ kon niet worden verwijderd: %s",  // 250
    "‘%s’ kon niet naar de prullenbak worden verplaatst: %s",  // 251
    "‘%s’ kon niet opnieuw worden gelezen: %s",  // 252
    "‘%s’ kon niet worden geschreven: %s",  // 253
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 254
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 255
    "📦 Map comprimeren (tar.gz)",  // 256
    "🗑 Markeren voor verwijdering",  // 257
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
    "Kliknij dwukrotnie, aby pokazać pliki",  // 84
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 85
    "&Zakończ",  // 86
    "Cały system (/)",  // 87
    "Wszystkie zapisane skanowania zostaną usunięte. Przyrost będzie można znów pokazać, gdy katalog zostanie przeskanowany dwukrotnie.",  // 88
    "Oczekiwane, pominięte",  // 89
    "Plik",  // 90
    "Pliki",  // 91
    "Pliki mniejsze niż 256 KiB z grup „Małe pliki” pojawiają się po otwarciu ich grupy.",  // 92
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 93
    "Skompresowano katalog",  // 94
    "Rozmiary katalogów z każdego skanowania zostają tutaj, by pokazać przyrost.",  // 95
    "Katalogi",  // 96
    "Zapomnij",  // 97
    "Zapomnij historię skanowania",  // 98
    "Zapomnieć historię skanowania?",  // 99
    "Zwolni: %s",  // 100
    "Przyrost",  // 101
    "Ukryj",  // 102
    "Katalog domowy",  // 103
    "Obrazy",  // 104
    "Pokaż w katalogu",  // 105
    "Do największego podkatalogu",  // 106
    "Do największego podkatalogu (Alt+↓)",  // 107
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 108
    "Elementów znajdujących się w koszu nie można przenieść do kosza",  // 109
    "Przechowuj historię skanowania",  // 110
    "Kelvora",  // 111
    "Język",  // 112
    "Największe pliki",  // 113
    "Legenda",  // 114
    "Jasny",  // 115
    "Dziennik",  // 116
    "Dziennik (%s)",  // 117
    "Mapa",  // 118
    "Oznacz do usunięcia",  // 119
    "Oznaczone",  // 120
    "Zaznaczanie, usuwanie, kompresja i menedżer plików są wyłączone.",  // 121
    "Zmieniono",  // 122
    "Punkty montowania",  // 123
    "Przenieść do kosza elementy: %s · %s?",  // 124
    "Przenieś do kosza",  // 125
    "Przeniesiono do kosza %s.",  // 126
    "Nazwa",  // 127
    "Nazwa nie jest poprawnym UTF-8",  // 128
    "Następny",  // 129
    "Brak dostępu",  // 130
    "Brak dostępu – rozmiar nieznany",  // 131
    "Żaden menedżer plików nie odpowiedział i nie zainstalowano programu do otwierania katalogów. Zainstaluj menedżer plików lub otwórz tę lokalizację samodzielnie.",  // 132
    "Nie znaleziono menedżera plików",  // 133
    "Brak wyników",  // 134
    "Brak wyników wśród pierwszych %s elementów",  // 135
    "Brak problemów.",  // 136
    "Brak rzeczywistych problemów.",  // 137
    "Dla tego położenia nie jest dostępny żaden kosz",  // 138
    "Niedostępne dla skanowania otwartego z pliku: jego pliki mogą nie znajdować się na tym komputerze.",  // 139
    "Nie usunięto całkowicie: wewnątrz zamontowano inny system plików, który pozostawiono bez zmian",  // 140
    "Nie skanowano",  // 141
    "Nic",  // 142
    "Brak danych do porównania",  // 143
    "Nic tu nie ma do wyświetlenia.",  // 144
    "Otwórz",  // 145
    "Otwiera w oknie skanowanie zapisane w FILE (zwykłe, gzip lub zstd).",  // 146
    "Otwórz bieżący katalog w menedżerze plików",  // 147
    "Otwórz w menedżerze plików",  // 148
    "Otwórz menu",  // 149
    "Otwórz skanowanie",  // 150
    "Otwarto z „%s”",  // 151
    "Otwarto z „%s”, zapisane przez %s",  // 152
    "Otwarte skanowanie",  // 153
    "Otwieranie „%s” …",  // 154
    "Inne",  // 155
    "Prywatne dane innych programów",  // 156
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 157
    "Kompresowanie się nie powiodło",  // 158
    "Ścieżka",  // 159
    "Odmowa dostępu",  // 160
    "Chronione",  // 161
    "Chronione położenie systemowe",  // 162
    "Szybki wybór",  // 163
    "Błąd odczytu (brak dostępu)",  // 164
    "Błąd odczytu (pominięte montowanie)",  // 165
    "Położenie tylko do odczytu",  // 166
    "Odczytywanie…",  // 167
    "Montowanie zdalne lub FUSE – nie skanowano",  // 168
    "Usuń z listy do usunięcia",  // 169
    "Otwórz ponownie ostatnio skanowany katalog",  // 170
    "Skanuj ponownie",  // 171
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 172
    "Zapisz skanowanie",  // 173
    "Skanowanie",  // 174
    "Skanuje FOLDER (domyślnie: bieżący katalog) i zapisuje go do FILE w formacie eksportu JSON programów ncdu i gdu („-” dla standardowego wyjścia), bez okna.",  // 175
    "Skanuje FOLDER w oknie.",  // 176
    "Ukończono skanowanie: %s plik|Ukończono skanowanie: %s pliki|Ukończono skanowanie: %s plików",  // 177
    "Historia skanowania jest wyłączona",  // 178
    "Rozpoczęto skanowanie",  // 179
    "Skanowanie… na %s z %s rdzenia procesora|Skanowanie… na %s z %s rdzeni procesora|Skanowanie… na %s z %s rdzeni procesora",  // 180
    "Wyszukiwanie",  // 181
    "Zaznacz",  // 182
    "Ustawienia",  // 183
    "Udział",  // 184
    "Pokaż",  // 185
    "Pokaż wszystko",  // 186
    "Pokaż dziennik",  // 187
    "Wyświetla wersję.",  // 188
    "Wyświetla tę pomoc.",  // 189
    "Rozmiar",  // 190
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 191
    "Małe pliki",  // 192
    "Nie udało się usunąć niektórych zapisanych skanowań.",  // 193
    "Sortowanie rosnąco",  // 194
    "Sortowanie malejąco",  // 195
    "Pasek stanu",  // 196
    "Pozostań w jednym systemie plików",  // 197
    "System",  // 198
    "Obszar systemowy lub obraz dysku – nie skanowano",  // 199
    "Obszary systemowe (należące do roota)",  // 200
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 201
    "Nie udało się utworzyć archiwum.",  // 202
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 203
    "Skompresowane dane w pliku są uszkodzone.",  // 204
    "Lista do usunięcia jest pusta.",  // 205
    "Nie można odczytać pliku: %s",  // 206
    "Plik kończy się przed końcem zawartego w nim skanowania.",  // 207
    "Plik jest pusty.",  // 208
    "Plik nie jest skanowaniem w formacie eksportu JSON.",  // 209
    "Wersja formatu pliku nie jest obsługiwana.",  // 210
    "Katalog, z którego pochodzi, już nie istnieje",  // 211
    "Nie udało się przenieść elementu",  // 212
    "Nie udało się usunąć elementu",  // 213
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 214
    "Pierwotne miejsce znajduje się w innym systemie plików",  // 215
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 216
    "Sam skanowany katalog",  // 217
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 218
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 219
    "Kosz nie zawiera już tego elementu",  // 220
    "Motyw",  // 221
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 222
    "Ten katalog: %s",  // 223
    "To nie jest zwykły plik.",  // 224
    "To nie jest Twój katalog kosza",  // 225
    "To skanowanie odczytano z pliku: pliki jego grup „Małe pliki” nie zostały zachowane, więc nie można ich pokazać.",  // 226
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 227
    "Pasek narzędzi",  // 228
    "Drzewo",  // 229
    "Typ",  // 230
    "Wpisz, aby wyszukać",  // 231
    "W górę o poziom",  // 232
    "W górę o poziom (Alt+↑)",  // 233
    "Wideo",  // 234
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 235
    "Powiększ",  // 236
    "nie można wyeksportować „%s” do „%s”: %s",  // 237
    "plik",  // 238
    "katalog",  // 239
    "grupa",  // 240
    "urosło",  // 241
    "nowy",  // 242
    "nowsze",  // 243
    "starsze",  // 244
    "s",  // 245
    "zmalało",  // 246
    "od %s",  // 247
    "bez zmian",  // 248
    "„%s” nie daje się otworzyć jako skanowanie.",  // 249
    "Nie udało się usunąć „%s”: %s",  // 250
    "Nie udało się przenieść „%s” do kosza: %s",  // 251
    "Nie udało się ponownie odczytać „%s”: %s",  // 252
    "Nie można zapisać „%s”: %s",  // 253
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 254
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 255
    "📦 Kompresuj katalog (tar.gz)",  // 256
    "🗑 Oznacz do usunięcia",  // 257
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
    "Duplo clique para mostrar os ficheiros",  // 84
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 85
    "&Sair",  // 86
    "Sistema inteiro (/)",  // 87
    "Todas as análises guardadas são eliminadas. O que cresceu poderá voltar a ser mostrado quando uma pasta tiver sido analisada duas vezes.",  // 88
    "Esperados, ignorados",  // 89
    "Ficheiro",  // 90
    "Ficheiros",  // 91
    "Os ficheiros com menos de 256 KiB dos grupos «Ficheiros pequenos» aparecem quando o respetivo grupo é aberto.",  // 92
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 93
    "Pasta comprimida",  // 94
    "Os tamanhos das pastas de cada análise ficam aqui para mostrar o que cresceu.",  // 95
    "Pastas",  // 96
    "Esquecer",  // 97
    "Esquecer o histórico de análises",  // 98
    "Esquecer o histórico de análises?",  // 99
    "Liberta: %s",  // 100
    "Crescimento",  // 101
    "Ocultar",  // 102
    "Pasta pessoal",  // 103
    "Imagens",  // 104
    "Mostrar na pasta",  // 105
    "Para a maior subpasta",  // 106
    "Para a maior subpasta (Alt+↓)",  // 107
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 108
    "Os itens que estão num lixo não podem ser movidos para o lixo",  // 109
    "Guardar o histórico de análises",  // 110
    "Kelvora",  // 111
    "Idioma",  // 112
    "Ficheiros maiores",  // 113
    "Legenda",  // 114
    "Claro",  // 115
    "Registo",  // 116
    "Registo (%s)",  // 117
    "Mapa",  // 118
    "Marcar para eliminar",  // 119
    "Marcado",  // 120
    "Marcar, eliminar, comprimir e o gestor de ficheiros estão desativados.",  // 121
    "Modificado",  // 122
    "Pontos de montagem",  // 123
    "Mover %s item(ns) · %s para o lixo?",  // 124
    "Mover para o lixo",  // 125
    "%s movidos para o lixo.",  // 126
    "Nome",  // 127
    "O nome não é UTF-8 válido",  // 128
    "Seguinte",  // 129
    "Sem acesso",  // 130
    "Sem acesso – tamanho desconhecido",  // 131
    "Nenhum gestor de ficheiros respondeu e não está instalado nenhum programa para abrir pastas. Instale um gestor de ficheiros ou abra esta localização manualmente.",  // 132
    "Nenhum gestor de ficheiros encontrado",  // 133
    "Sem correspondências",  // 134
    "Sem resultados nos primeiros %s itens",  // 135
    "Sem problemas.",  // 136
    "Sem problemas reais.",  // 137
    "Não há nenhum lixo disponível para esta localização",  // 138
    "Indisponível para uma análise aberta a partir de um ficheiro: os seus ficheiros podem não estar neste computador.",  // 139
    "Não foi removido por completo: está montado lá dentro outro sistema de ficheiros, que ficou como estava",  // 140
    "Não analisado",  // 141
    "Nada",  // 142
    "Nada com que comparar",  // 143
    "Nada para mostrar aqui.",  // 144
    "Abrir",  // 145
    "Abre na janela uma análise guardada em FILE (simples, gzip ou zstd).",  // 146
    "Abrir a pasta atual no gestor de ficheiros",  // 147
    "Abrir no gestor de ficheiros",  // 148
    "Abrir menu",  // 149
    "Abrir análise",  // 150
    "Aberto a partir de «%s»",  // 151
    "Aberto a partir de «%s», escrito por %s",  // 152
    "Análise aberta",  // 153
    "A abrir «%s» …",  // 154
    "Outros",  // 155
    "Dados privados de outras aplicações",  // 156
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 157
    "Falha ao comprimir",  // 158
    "Caminho",  // 159
    "Permissão negada",  // 160
    "Protegido",  // 161
    "Localização protegida do sistema",  // 162
    "Escolha rápida",  // 163
    "Erro de leitura (sem acesso)",  // 164
    "Erro de leitura (montagem ignorada)",  // 165
    "Localização só de leitura",  // 166
    "A ler…",  // 167
    "Montagem remota ou FUSE – não analisada",  // 168
    "Remover da lista de eliminação",  // 169
    "Reabrir a última pasta analisada",  // 170
    "Voltar a analisar",  // 171
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 172
    "Guardar análise",  // 173
    "Análise",  // 174
    "Analisa FOLDER (predefinição: a pasta atual) e escreve-a em FILE no formato de exportação JSON do ncdu e do gdu («-» para a saída padrão), sem janela.",  // 175
    "Analisa FOLDER na janela.",  // 176
    "Análise concluída: %s ficheiro|Análise concluída: %s de ficheiros|Análise concluída: %s ficheiros",  // 177
    "O histórico de análises está desativado",  // 178
    "Análise iniciada",  // 179
    "A analisar… em %s de %s núcleo de CPU|A analisar… em %s de %s de núcleos de CPU|A analisar… em %s de %s núcleos de CPU",  // 180
    "Procurar",  // 181
    "Selecionar",  // 182
    "Definições",  // 183
    "Quota",  // 184
    "Mostrar",  // 185
    "Mostrar tudo",  // 186
    "Mostrar registo",  // 187
    "Mostra a versão.",  // 188
    "Mostra esta ajuda.",  // 189
    "Tamanho",  // 190
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 191
    "Ficheiros pequenos",  // 192
    "Não foi possível eliminar algumas análises guardadas.",  // 193
    "Ordem crescente",  // 194
    "Ordem decrescente",  // 195
    "Barra de estado",  // 196
    "Ficar num só sistema de ficheiros",  // 197
    "Sistema",  // 198
    "Área do sistema ou imagem de disco – não analisada",  // 199
    "Áreas do sistema (pertencentes a root)",  // 200
    "As pastas do sistema não são visíveis nesta sandbox.",  // 201
    "Não foi possível criar o arquivo.",  // 202
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 203
    "Os dados comprimidos do ficheiro estão danificados.",  // 204
    "A lista de eliminação está vazia.",  // 205
    "Não foi possível ler o ficheiro: %s",  // 206
    "O ficheiro termina antes da análise que contém.",  // 207
    "O ficheiro está vazio.",  // 208
    "O ficheiro não é uma análise no formato de exportação JSON.",  // 209
    "A versão do formato do ficheiro não é suportada.",  // 210
    "A pasta de onde veio já não existe",  // 211
    "Não foi possível mover o item",  // 212
    "Não foi possível remover o item",  // 213
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 214
    "O local original está noutro sistema de ficheiros",  // 215
    "A análise ainda não conhece o novo arquivo",  // 216
    "A própria pasta analisada",  // 217
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 218
    "O lixo já contém demasiados ficheiros com esse nome",  // 219
    "O lixo já não contém este item",  // 220
    "Tema",  // 221
    "Isto pode demorar algum tempo em pastas grandes.",  // 222
    "Esta pasta: %s",  // 223
    "Não é um ficheiro normal.",  // 224
    "Esta não é uma pasta de lixo sua",  // 225
    "Esta análise foi lida de um ficheiro: os ficheiros dos seus grupos «Ficheiros pequenos» não foram guardados, pelo que não podem ser mostrados.",  // 226
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 227
    "Barra de ferramentas",  // 228
    "Árvore",  // 229
    "Tipo",  // 230
    "Escreva para procurar",  // 231
    "Subir um nível",  // 232
    "Subir um nível (Alt+↑)",  // 233
    "Vídeo",  // 234
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 235
    "Ampliar",  // 236
    "não é possível exportar «%s» para «%s»: %s",  // 237
    "ficheiro",  // 238
    "pasta",  // 239
    "grupo",  // 240
    "aumentou",  // 241
    "nova",  // 242
    "mais recente",  // 243
    "mais antigo",  // 244
    "s",  // 245
    "diminuiu",  // 246
    "desde %s",  // 247
    "inalterada",  // 248
    "«%s» não pode ser aberto como análise.",  // 249
    "Não foi possível eliminar «%s»: %s",  // 250
    "Não foi possível mover «%s» para o lixo: %s",  // 251
    "Não foi possível voltar a ler «%s»: %s",  // 252
    "Não foi possível escrever «%s»: %s",  // 253
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 254
    "«%s» está protegido e não pode ser movido para o lixo.",  // 255
    "📦 Comprimir pasta (tar.gz)",  // 256
    "🗑 Marcar para eliminar",  // 257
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
    "Dublu clic pentru a afișa fișierele",  // 84
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 85
    "&Ieșire",  // 86
    "Întregul sistem (/)",  // 87
    "Toate scanările salvate sunt șterse. Ce a crescut poate fi arătat din nou după ce un dosar a fost scanat de două ori.",  // 88
    "Așteptate, omise",  // 89
    "Fișier",  // 90
    "Fișiere",  // 91
    "Fișierele sub 256 KiB din grupurile „Fișiere mici” apar după ce grupul lor este deschis.",  // 92
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 93
    "Dosar comprimat",  // 94
    "Dimensiunile dosarelor din fiecare scanare rămân aici, pentru a arăta ce a crescut.",  // 95
    "Dosare",  // 96
    "Uită",  // 97
    "Uită istoricul scanărilor",  // 98
    "Uitați istoricul scanărilor?",  // 99
    "Eliberează: %s",  // 100
    "Creștere",  // 101
    "Ascunde",  // 102
    "Dosar personal",  // 103
    "Imagini",  // 104
    "Arată în dosar",  // 105
    "În cel mai mare subdosar",  // 106
    "În cel mai mare subdosar (Alt+↓)",  // 107
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 108
    "Elementele dintr-un coș de gunoi nu pot fi mutate într-un coș de gunoi",  // 109
    "Păstrează istoricul scanărilor",  // 110
    "Kelvora",  // 111
    "Limbă",  // 112
    "Cele mai mari fișiere",  // 113
    "Legendă",  // 114
    "Luminoasă",  // 115
    "Jurnal",  // 116
    "Jurnal (%s)",  // 117
    "Hartă",  // 118
    "Marchează pentru ștergere",  // 119
    "Marcat",  // 120
    "Marcarea, ștergerea, comprimarea și managerul de fișiere sunt oprite.",  // 121
    "Modificat",  // 122
    "Puncte de montare",  // 123
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 124
    "Mută la coșul de gunoi",  // 125
    "%s mutați la coșul de gunoi.",  // 126
    "Nume",  // 127
    "Numele nu este UTF-8 valid",  // 128
    "Următorul",  // 129
    "Fără acces",  // 130
    "Fără acces – dimensiune necunoscută",  // 131
    "Niciun manager de fișiere nu a răspuns și nu este instalat niciun program pentru deschiderea dosarelor. Instalați un manager de fișiere sau deschideți singur această locație.",  // 132
    "Nu s-a găsit niciun manager de fișiere",  // 133
    "Nicio potrivire",  // 134
    "Nicio potrivire în primele %s elemente",  // 135
    "Nicio problemă.",  // 136
    "Nicio problemă reală.",  // 137
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 138
    "Indisponibil pentru o scanare deschisă dintr-un fișier: fișierele ei s-ar putea să nu fie pe acest calculator.",  // 139
    "Nu a fost eliminat complet: înăuntru este montat alt sistem de fișiere, care a fost lăsat neschimbat",  // 140
    "Nescanat",  // 141
    "Nimic",  // 142
    "Nimic de comparat",  // 143
    "Nimic de afișat aici.",  // 144
    "Deschide",  // 145
    "Deschide în fereastră o scanare salvată în FILE (simplă, gzip sau zstd).",  // 146
    "Deschide dosarul curent în managerul de fișiere",  // 147
    "Deschide în managerul de fișiere",  // 148
    "Deschide meniul",  // 149
    "Deschide scanare",  // 150
    "Deschis din „%s”",  // 151
    "Deschis din „%s”, scris de %s",  // 152
    "Scanare deschisă",  // 153
    "Se deschide „%s” …",  // 154
    "Altele",  // 155
    "Date private ale altor aplicații",  // 156
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 157
    "Comprimarea a eșuat",  // 158
    "Cale",  // 159
    "Permisiune refuzată",  // 160
    "Protejat",  // 161
    "Locație de sistem protejată",  // 162
    "Alegere rapidă",  // 163
    "Eroare de citire (fără acces)",  // 164
    "Eroare de citire (montare omisă)",  // 165
    "Locație doar în citire",  // 166
    "Se citește…",  // 167
    "Montare la distanță sau FUSE – nescanată",  // 168
    "Elimină din lista de ștergere",  // 169
    "Redeschide ultimul dosar scanat",  // 170
    "Rescanează",  // 171
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 172
    "Salvează scanarea",  // 173
    "Scanare",  // 174
    "Scanează FOLDER (implicit: dosarul curent) și îl scrie în FILE în formatul de export JSON al ncdu și gdu („-” pentru ieșirea standard), fără fereastră.",  // 175
    "Scanează FOLDER în fereastră.",  // 176
    "Scanare finalizată: %s fișier|Scanare finalizată: %s fișiere|Scanare finalizată: %s de fișiere",  // 177
    "Istoricul scanărilor este dezactivat",  // 178
    "Scanare pornită",  // 179
    "Se scanează… pe %s din %s nucleu de procesor|Se scanează… pe %s din %s nuclee de procesor|Se scanează… pe %s din %s de nuclee de procesor",  // 180
    "Caută",  // 181
    "Selectează",  // 182
    "Configurări",  // 183
    "Pondere",  // 184
    "Arată",  // 185
    "Arată tot",  // 186
    "Arată jurnalul",  // 187
    "Afișează versiunea.",  // 188
    "Afișează acest ajutor.",  // 189
    "Dimensiune",  // 190
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 191
    "Fișiere mici",  // 192
    "Unele scanări salvate nu au putut fi șterse.",  // 193
    "Sortare crescătoare",  // 194
    "Sortare descrescătoare",  // 195
    "Bară de stare",  // 196
    "Rămâi pe un singur sistem de fișiere",  // 197
    "Sistem",  // 198
    "Zonă de sistem sau imagine de disc – nescanată",  // 199
    "Zone de sistem (deținute de root)",  // 200
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 201
    "Arhiva nu a putut fi creată.",  // 202
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 203
    "Datele comprimate din fișier sunt deteriorate.",  // 204
    "Lista de ștergere este goală.",  // 205
    "Fișierul nu a putut fi citit: %s",  // 206
    "Fișierul se termină înaintea scanării din el.",  // 207
    "Fișierul este gol.",  // 208
    "Fișierul nu este o scanare în formatul de export JSON.",  // 209
    "Versiunea formatului fișierului nu este acceptată.",  // 210
    "Dosarul din care provine nu mai există",  // 211
    "Elementul nu a putut fi mutat",  // 212
    "Elementul nu a putut fi eliminat",  // 213
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 214
    "Locul original se află pe alt sistem de fișiere",  // 215
    "Scanarea nu știe încă de noua arhivă",  // 216
    "Dosarul scanat însuși",  // 217
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 218
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 219
    "Coșul de gunoi nu mai conține acest element",  // 220
    "Temă",  // 221
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 222
    "Acest dosar: %s",  // 223
    "Acesta nu este un fișier obișnuit.",  // 224
    "Acesta nu este un dosar de coș de gunoi al dumneavoastră",  // 225
    "Această scanare a fost citită dintr-un fișier: fișierele grupurilor sale „Fișiere mici” nu au fost păstrate, deci nu pot fi afișate.",  // 226
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 227
    "Bară de unelte",  // 228
    "Arbore",  // 229
    "Tip",  // 230
    "Tastați pentru a căuta",  // 231
    "Un nivel mai sus",  // 232
    "Un nivel mai sus (Alt+↑)",  // 233
    "Video",  // 234
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 235
    "Mărește",  // 236
    "„%s” nu poate fi exportat în „%s”: %s",  // 237
    "fișier",  // 238
    "dosar",  // 239
    "grup",  // 240
    "crescut",  // 241
    "nou",  // 242
    "mai nou",  // 243
    "mai vechi",  // 244
    "s",  // 245
    "scăzut",  // 246
    "de la %s",  // 247
    "neschimbat",  // 248
    "„%s” nu poate fi deschis ca scanare.",  // 249
    "„%s” nu a putut fi șters: %s",  // 250
    "„%s” nu a putut fi mutat la coșul de gunoi: %s",  // 251
    "„%s” nu a putut fi citit din nou: %s",  // 252
    "„%s” nu a putut fi scris: %s",  // 253
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 254
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 255
    "📦 Comprimă dosarul (tar.gz)",  // 256
    "🗑 Marchează pentru ștergere",  // 257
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
    "Двойной щелчок покажет файлы",  // 84
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 85
    "&Выход",  // 86
    "Вся система (/)",  // 87
    "Все сохранённые сканирования будут удалены. Рост снова можно будет показать, когда папка будет просканирована дважды.",  // 88
    "Ожидаемые, пропущенные",  // 89
    "Файл",  // 90
    "Файлы",  // 91
    "Файлы меньше 256 КиБ из групп «Мелкие файлы» появятся, когда их группа будет открыта.",  // 92
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 93
    "Папка сжата",  // 94
    "Размеры папок каждого сканирования хранятся здесь, чтобы показать рост.",  // 95
    "Папки",  // 96
    "Забыть",  // 97
    "Забыть историю сканирований",  // 98
    "Забыть историю сканирований?",  // 99
    "Освободит: %s",  // 100
    "Рост",  // 101
    "Скрыть",  // 102
    "Домашняя папка",  // 103
    "Изображения",  // 104
    "Показать в папке",  // 105
    "В самую большую подпапку",  // 106
    "В самую большую подпапку (Alt+↓)",  // 107
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 108
    "Объекты, находящиеся в корзине, нельзя переместить в корзину",  // 109
    "Хранить историю сканирований",  // 110
    "Kelvora",  // 111
    "Язык",  // 112
    "Самые большие файлы",  // 113
    "Легенда",  // 114
    "Светлая",  // 115
    "Журнал",  // 116
    "Журнал (%s)",  // 117
    "Карта",  // 118
    "Отметить для удаления",  // 119
    "Отмечено",  // 120
    "Пометка, удаление, сжатие и файловый менеджер отключены.",  // 121
    "Изменён",  // 122
    "Точки монтирования",  // 123
    "Переместить в корзину объектов: %s · %s?",  // 124
    "Переместить в корзину",  // 125
    "%s перемещено в корзину.",  // 126
    "Имя",  // 127
    "Имя не в корректной кодировке UTF-8",  // 128
    "Следующее",  // 129
    "Нет доступа",  // 130
    "Нет доступа – размер неизвестен",  // 131
    "Ни один файловый менеджер не ответил, и не установлена программа для открытия папок. Установите файловый менеджер или откройте это расположение самостоятельно.",  // 132
    "Файловый менеджер не найден",  // 133
    "Нет совпадений",  // 134
    "Нет совпадений среди первых %s элементов",  // 135
    "Проблем нет.",  // 136
    "Настоящих проблем нет.",  // 137
    "Для этого расположения корзина недоступна",  // 138
    "Недоступно для сканирования, открытого из файла: его файлов может не быть на этом компьютере.",  // 139
    "Удалено не полностью: внутри смонтирована другая файловая система, она оставлена как есть",  // 140
    "Не сканировалось",  // 141
    "Ни с чем",  // 142
    "Не с чем сравнить",  // 143
    "Здесь нечего показать.",  // 144
    "Открыть",  // 145
    "Открывает в окне сканирование, сохранённое в FILE (без сжатия, gzip или zstd).",  // 146
    "Открыть текущую папку в файловом менеджере",  // 147
    "Открыть в файловом менеджере",  // 148
    "Открыть меню",  // 149
    "Открыть сканирование",  // 150
    "Открыто из «%s»",  // 151
    "Открыто из «%s», записано программой %s",  // 152
    "Открытое сканирование",  // 153
    "Открытие «%s» …",  // 154
    "Другое",  // 155
    "Личные данные других приложений",  // 156
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 157
    "Не удалось сжать",  // 158
    "Путь",  // 159
    "Доступ запрещён",  // 160
    "Защищено",  // 161
    "Защищённое системное расположение",  // 162
    "Быстрый выбор",  // 163
    "Ошибка чтения (нет доступа)",  // 164
    "Ошибка чтения (монтирование пропущено)",  // 165
    "Расположение только для чтения",  // 166
    "Чтение…",  // 167
    "Удалённое или FUSE-монтирование – не сканировалось",  // 168
    "Убрать из списка удаления",  // 169
    "Снова открыть последнюю просканированную папку",  // 170
    "Пересканировать",  // 171
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 172
    "Сохранить сканирование",  // 173
    "Сканирование",  // 174
    "Сканирует FOLDER (по умолчанию — текущую папку) и записывает его в FILE в формате экспорта JSON программ ncdu и gdu («-» — стандартный вывод), без окна.",  // 175
    "Сканирует FOLDER в окне.",  // 176
    "Сканирование завершено: %s файл|Сканирование завершено: %s файла|Сканирование завершено: %s файлов",  // 177
    "История сканирований отключена",  // 178
    "Сканирование начато",  // 179
    "Сканирование… на %s из %s ядра ЦП|Сканирование… на %s из %s ядер ЦП|Сканирование… на %s из %s ядер ЦП",  // 180
    "Поиск",  // 181
    "Выбрать",  // 182
    "Параметры",  // 183
    "Доля",  // 184
    "Показать",  // 185
    "Показать все",  // 186
    "Показать журнал",  // 187
    "Показывает версию.",  // 188
    "Показывает эту справку.",  // 189
    "Размер",  // 190
    "Размеры показывают место, фактически занятое на диске.",  // 191
    "Мелкие файлы",  // 192
    "Не удалось удалить некоторые сохранённые сканирования.",  // 193
    "По возрастанию",  // 194
    "По убыванию",  // 195
    "Строка состояния",  // 196
    "Не выходить за пределы файловой системы",  // 197
    "Система",  // 198
    "Системная область или образ диска – не сканировалось",  // 199
    "Системные области (принадлежат root)",  // 200
    "Системные папки не видны в этой песочнице.",  // 201
    "Не удалось создать архив.",  // 202
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 203
    "Сжатые данные в файле повреждены.",  // 204
    "Список удаления пуст.",  // 205
    "Не удалось прочитать файл: %s",  // 206
    "Файл обрывается раньше, чем записанное в нём сканирование.",  // 207
    "Файл пуст.",  // 208
    "Файл не является сканированием в формате экспорта JSON.",  // 209
    "Версия формата файла не поддерживается.",  // 210
    "Папка, из которой он был взят, больше не существует",  // 211
    "Не удалось переместить объект",  // 212
    "Не удалось удалить объект",  // 213
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 214
    "Исходное место находится в другой файловой системе",  // 215
    "Сканирование ещё не знает о новом архиве",  // 216
    "Сама сканируемая папка",  // 217
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 218
    "В корзине уже слишком много файлов с таким именем",  // 219
    "В корзине больше нет этого объекта",  // 220
    "Тема",  // 221
    "Для больших папок это может занять некоторое время.",  // 222
    "Эта папка: %s",  // 223
    "Это не обычный файл.",  // 224
    "Это не ваша папка корзины",  // 225
    "Это сканирование прочитано из файла: файлы его групп «Мелкие файлы» не сохранились, поэтому их нельзя показать.",  // 226
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 227
    "Панель инструментов",  // 228
    "Дерево",  // 229
    "Тип",  // 230
    "Введите для поиска",  // 231
    "На уровень вверх",  // 232
    "На уровень вверх (Alt+↑)",  // 233
    "Видео",  // 234
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 235
    "Приблизить",  // 236
    "не удаётся экспортировать «%s» в «%s»: %s",  // 237
    "файл",  // 238
    "папка",  // 239
    "группа",  // 240
    "выросло",  // 241
    "новая",  // 242
    "новее",  // 243
    "старше",  // 244
    "с",  // 245
    "уменьшилось",  // 246
    "с %s",  // 247
    "без изменений",  // 248
    "«%s» не удаётся открыть как сканирование.",  // 249
    "Не удалось удалить «%s»: %s",  // 250
    "Не удалось переместить «%s» в корзину: %s",  // 251
    "Не удалось заново прочитать «%s»: %s",  // 252
    "Не удалось записать «%s»: %s",  // 253
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 254
    "«%s» защищён и не может быть перемещён в корзину.",  // 255
    "📦 Сжать папку (tar.gz)",  // 256
    "🗑 Отметить для удаления",  // 257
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
    "Dubbelklicka för att visa filerna",  // 84
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 85
    "&Avsluta",  // 86
    "Hela systemet (/)",  // 87
    "Alla sparade genomsökningar tas bort. Det som har vuxit kan visas igen när en mapp har genomsökts två gånger.",  // 88
    "Förväntade, överhoppade",  // 89
    "Fil",  // 90
    "Filer",  // 91
    "Filer under 256 KiB i grupper med ”Små filer” visas när deras grupp har öppnats.",  // 92
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 93
    "Mappen komprimerad",  // 94
    "Mappstorlekar från varje genomsökning sparas här för att visa vad som växt.",  // 95
    "Mappar",  // 96
    "Glöm",  // 97
    "Glöm genomsökningshistoriken",  // 98
    "Glömma genomsökningshistoriken?",  // 99
    "Frigör: %s",  // 100
    "Tillväxt",  // 101
    "Dölj",  // 102
    "Hemmapp",  // 103
    "Bilder",  // 104
    "I filhanteraren",  // 105
    "In i den största undermappen",  // 106
    "In i den största undermappen (Alt+↓)",  // 107
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 108
    "Objekt i en papperskorg kan inte flyttas till en papperskorg",  // 109
    "Spara genomsökningshistorik",  // 110
    "Kelvora",  // 111
    "Språk",  // 112
    "Största filer",  // 113
    "Teckenförklaring",  // 114
    "Ljust",  // 115
    "Logg",  // 116
    "Logg (%s)",  // 117
    "Karta",  // 118
    "Markera för borttagning",  // 119
    "Markerad",  // 120
    "Markering, borttagning, komprimering och filhanteraren är avstängda.",  // 121
    "Ändrad",  // 122
    "Monteringspunkter",  // 123
    "Flytta %s objekt · %s till papperskorgen?",  // 124
    "Flytta till papperskorgen",  // 125
    "Flyttade %s till papperskorgen.",  // 126
    "Namn",  // 127
    "Namnet är inte giltig UTF-8",  // 128
    "Nästa",  // 129
    "Ingen åtkomst",  // 130
    "Ingen åtkomst – okänd storlek",  // 131
    "Ingen filhanterare svarade och inget program för att öppna mappar är installerat. Installera en filhanterare eller öppna platsen själv.",  // 132
    "Ingen filhanterare hittades",  // 133
    "Inga träffar",  // 134
    "Inga träffar bland de första %s objekten",  // 135
    "Inga problem.",  // 136
    "Inga verkliga problem.",  // 137
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 138
    "Inte tillgängligt för en genomsökning som öppnats från en fil: dess filer finns kanske inte på den här datorn.",  // 139
    "Inte helt borttaget: ett annat filsystem är monterat inuti och lämnades orört",  // 140
    "Inte genomsökt",  // 141
    "Ingenting",  // 142
    "Inget att jämföra med",  // 143
    "Här finns inget att visa.",  // 144
    "Öppna",  // 145
    "Öppnar en genomsökning sparad i FILE (okomprimerad, gzip eller zstd) i fönstret.",  // 146
    "Öppna aktuell mapp i filhanteraren",  // 147
    "Öppna i filhanteraren",  // 148
    "Öppna meny",  // 149
    "Öppna genomsökning",  // 150
    "Öppnad från ”%s”",  // 151
    "Öppnad från ”%s”, skriven av %s",  // 152
    "Öppnad genomsökning",  // 153
    "Öppnar ”%s” …",  // 154
    "Övrigt",  // 155
    "Andra programs privata data",  // 156
    "Annars tas allt med som är monterat under den valda mappen.",  // 157
    "Komprimeringen misslyckades",  // 158
    "Sökväg",  // 159
    "Åtkomst nekad",  // 160
    "Skyddat",  // 161
    "Skyddad systemplats",  // 162
    "Snabbval",  // 163
    "Läsfel (ingen åtkomst)",  // 164
    "Läsfel (överhoppad montering)",  // 165
    "Skrivskyddad plats",  // 166
    "Läser…",  // 167
    "Nätverks- eller FUSE-montering – inte genomsökt",  // 168
    "Ta bort från borttagningslistan",  // 169
    "Öppna den senast genomsökta mappen igen",  // 170
    "Sök igenom igen",  // 171
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 172
    "Spara genomsökning",  // 173
    "Genomsökning",  // 174
    "Genomsöker FOLDER (standard: den aktuella mappen) och skriver den till FILE i ncdu:s och gdu:s JSON-exportformat (”-” för standardutdata), utan fönster.",  // 175
    "Genomsöker FOLDER i fönstret.",  // 176
    "Genomsökning klar: %s fil|Genomsökning klar: %s filer",  // 177
    "Genomsökningshistoriken är avstängd",  // 178
    "Genomsökning startad",  // 179
    "Söker igenom … på %s av %s processorkärna|Söker igenom … på %s av %s processorkärnor",  // 180
    "Sök",  // 181
    "Markera",  // 182
    "Inställningar",  // 183
    "Andel",  // 184
    "Visa",  // 185
    "Visa alla",  // 186
    "Visa logg",  // 187
    "Visar versionen.",  // 188
    "Visar den här hjälpen.",  // 189
    "Storlek",  // 190
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 191
    "Små filer",  // 192
    "Några sparade genomsökningar kunde inte tas bort.",  // 193
    "Stigande ordning",  // 194
    "Fallande ordning",  // 195
    "Statusfält",  // 196
    "Stanna på ett filsystem",  // 197
    "System",  // 198
    "Systemområde eller diskavbild – inte genomsökt",  // 199
    "Systemområden (ägs av root)",  // 200
    "Systemmappar syns inte i den här sandlådan.",  // 201
    "Arkivet kunde inte skapas.",  // 202
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 203
    "De komprimerade data i filen är skadade.",  // 204
    "Borttagningslistan är tom.",  // 205
    "Filen kunde inte läsas: %s",  // 206
    "Filen tar slut innan genomsökningen i den gör det.",  // 207
    "Filen är tom.",  // 208
    "Filen är ingen genomsökning i JSON-exportformatet.",  // 209
    "Filens formatversion stöds inte.",  // 210
    "Mappen det kom från finns inte längre",  // 211
    "Objektet kunde inte flyttas",  // 212
    "Objektet kunde inte tas bort",  // 213
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 214
    "Den ursprungliga platsen ligger i ett annat filsystem",  // 215
    "Genomsökningen känner ännu inte till det nya arkivet",  // 216
    "Den genomsökta mappen själv",  // 217
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 218
    "Papperskorgen innehåller redan för många filer med det namnet",  // 219
    "Papperskorgen innehåller inte längre det här objektet",  // 220
    "Tema",  // 221
    "Detta kan ta en stund för stora mappar.",  // 222
    "Den här mappen: %s",  // 223
    "Detta är ingen vanlig fil.",  // 224
    "Det här är inte en papperskorgsmapp som tillhör dig",  // 225
    "Den här genomsökningen lästes från en fil: filerna i dess grupper med ”Små filer” sparades inte och kan därför inte visas.",  // 226
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 227
    "Verktygsfält",  // 228
    "Träd",  // 229
    "Typ",  // 230
    "Skriv för att söka",  // 231
    "Upp en nivå",  // 232
    "Upp en nivå (Alt+↑)",  // 233
    "Video",  // 234
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 235
    "Zooma in",  // 236
    "kan inte exportera ”%s” till ”%s”: %s",  // 237
    "fil",  // 238
    "mapp",  // 239
    "grupp",  // 240
    "växt",  // 241
    "ny",  // 242
    "nyare",  // 243
    "äldre",  // 244
    "s",  // 245
    "krympt",  // 246
    "sedan %s",  // 247
    "oförändrad",  // 248
    "”%s” kan inte öppnas som en genomsökning.",  // 249
    "”%s” kunde inte tas bort: %s",  // 250
    "”%s” kunde inte flyttas till papperskorgen: %s",  // 251
    "”%s” kunde inte läsas igen: %s",  // 252
    "”%s” kunde inte skrivas: %s",  // 253
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 254
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 255
    "📦 Komprimera mapp (tar.gz)",  // 256
    "🗑 Markera för borttagning",  // 257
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
    "Dosyaları göstermek için çift tıklayın",  // 84
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 85
    "Çı&kış",  // 86
    "Tüm sistem (/)",  // 87
    "Kaydedilen tüm taramalar silinir. Neyin büyüdüğü, bir klasör iki kez tarandıktan sonra yeniden gösterilebilir.",  // 88
    "Beklenen, atlandı",  // 89
    "Dosya",  // 90
    "Dosyalar",  // 91
    "“Küçük dosyalar” gruplarındaki 256 KiB altı dosyalar, grupları açıldığında listelenir.",  // 92
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 93
    "Klasör sıkıştırıldı",  // 94
    "Her taramanın klasör boyutları burada saklanır; neyin büyüdüğü görülür.",  // 95
    "Klasörler",  // 96
    "Unut",  // 97
    "Tarama geçmişini unut",  // 98
    "Tarama geçmişi unutulsun mu?",  // 99
    "Boşaltır: %s",  // 100
    "Büyüme",  // 101
    "Gizle",  // 102
    "Ev klasörü",  // 103
    "Resimler",  // 104
    "Klasörde göster",  // 105
    "En büyük alt klasöre",  // 106
    "En büyük alt klasöre (Alt+↓)",  // 107
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 108
    "Çöpteki ögeler çöpe taşınamaz",  // 109
    "Tarama geçmişini sakla",  // 110
    "Kelvora",  // 111
    "Dil",  // 112
    "En büyük dosyalar",  // 113
    "Açıklama",  // 114
    "Açık",  // 115
    "Günlük",  // 116
    "Günlük (%s)",  // 117
    "Harita",  // 118
    "Silinmek üzere işaretle",  // 119
    "İşaretli",  // 120
    "İşaretleme, silme, sıkıştırma ve dosya yöneticisi kapalı.",  // 121
    "Değiştirilme",  // 122
    "Bağlama noktaları",  // 123
    "%s öge · %s çöpe taşınsın mı?",  // 124
    "Çöpe taşı",  // 125
    "%s çöpe taşındı.",  // 126
    "Ad",  // 127
    "Ad geçerli UTF-8 değil",  // 128
    "Sonraki",  // 129
    "Erişim yok",  // 130
    "Erişim yok – boyut bilinmiyor",  // 131
    "Hiçbir dosya yöneticisi yanıt vermedi ve klasörleri açacak bir program yüklü değil. Bir dosya yöneticisi yükleyin veya bu konumu kendiniz açın.",  // 132
    "Dosya yöneticisi bulunamadı",  // 133
    "Eşleşme yok",  // 134
    "İlk %s öğede eşleşme yok",  // 135
    "Sorun yok.",  // 136
    "Gerçek bir sorun yok.",  // 137
    "Bu konum için kullanılabilir bir çöp yok",  // 138
    "Dosyadan açılan bir taramada kullanılamaz: dosyaları bu bilgisayarda olmayabilir.",  // 139
    "Tamamen kaldırılmadı: içinde başka bir dosya sistemi bağlı ve olduğu gibi bırakıldı",  // 140
    "Taranmadı",  // 141
    "Hiçbiri",  // 142
    "Karşılaştırılacak tarama yok",  // 143
    "Burada gösterilecek bir şey yok.",  // 144
    "Aç",  // 145
    "FILE içine kaydedilmiş bir taramayı (düz, gzip ya da zstd) pencerede açar.",  // 146
    "Geçerli klasörü dosya yöneticisinde aç",  // 147
    "Dosya yöneticisinde aç",  // 148
    "Menüyü aç",  // 149
    "Taramayı aç",  // 150
    "“%s” dosyasından açıldı",  // 151
    "“%s” dosyasından açıldı, yazan: %s",  // 152
    "Açılmış tarama",  // 153
    "“%s” açılıyor …",  // 154
    "Diğer",  // 155
    "Diğer uygulamaların özel verileri",  // 156
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 157
    "Sıkıştırma başarısız",  // 158
    "Yol",  // 159
    "İzin reddedildi",  // 160
    "Korumalı",  // 161
    "Korumalı sistem konumu",  // 162
    "Hızlı seçim",  // 163
    "Okuma hatası (erişim yok)",  // 164
    "Okuma hatası (atlanan bağlama)",  // 165
    "Salt okunur konum",  // 166
    "Okunuyor…",  // 167
    "Uzak veya FUSE bağlama – taranmadı",  // 168
    "Silme listesinden çıkar",  // 169
    "Son taranan klasörü yeniden aç",  // 170
    "Yeniden tara",  // 171
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 172
    "Taramayı kaydet",  // 173
    "Tarama",  // 174
    "FOLDER klasörünü (varsayılan: geçerli klasör) tarar ve ncdu ile gdu'nun JSON dışa aktarma biçiminde FILE dosyasına yazar (standart çıktı için “-”), pencere açmadan.",  // 175
    "FOLDER klasörünü pencerede tarar.",  // 176
    "Tarama tamamlandı: %s dosya|Tarama tamamlandı: %s dosya",  // 177
    "Tarama geçmişi kapalı",  // 178
    "Tarama başladı",  // 179
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor|Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 180
    "Ara",  // 181
    "Seç",  // 182
    "Ayarlar",  // 183
    "Pay",  // 184
    "Göster",  // 185
    "Tümünü göster",  // 186
    "Günlüğü göster",  // 187
    "Sürümü gösterir.",  // 188
    "Bu yardımı gösterir.",  // 189
    "Boyut",  // 190
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 191
    "Küçük dosyalar",  // 192
    "Kaydedilen bazı taramalar silinemedi.",  // 193
    "Artan sırada",  // 194
    "Azalan sırada",  // 195
    "Durum çubuğu",  // 196
    "Tek dosya sisteminde kal",  // 197
    "Sistem",  // 198
    "Sistem alanı veya disk görüntüsü – taranmadı",  // 199
    "Sistem alanları (root’a ait)",  // 200
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 201
    "Arşiv oluşturulamadı.",  // 202
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 203
    "Dosyadaki sıkıştırılmış veri bozuk.",  // 204
    "Silme listesi boş.",  // 205
    "Dosya okunamadı: %s",  // 206
    "Dosya, içindeki tarama bitmeden sona eriyor.",  // 207
    "Dosya boş.",  // 208
    "Dosya, JSON dışa aktarma biçiminde bir tarama değil.",  // 209
    "Dosyanın biçim sürümü desteklenmiyor.",  // 210
    "Geldiği klasör artık yok",  // 211
    "Öge taşınamadı",  // 212
    "Öge kaldırılamadı",  // 213
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 214
    "Özgün konum başka bir dosya sisteminde",  // 215
    "Tarama yeni arşivden henüz haberdar değil",  // 216
    "Taranan klasörün kendisi",  // 217
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 218
    "Çöpte o ada sahip çok fazla dosya var",  // 219
    "Bu öge artık çöpte değil",  // 220
    "Tema",  // 221
    "Büyük klasörlerde bu biraz sürebilir.",  // 222
    "Bu klasör: %s",  // 223
    "Bu normal bir dosya değil.",  // 224
    "Bu size ait bir çöp klasörü değil",  // 225
    "Bu tarama bir dosyadan okundu: “Küçük dosyalar” gruplarının dosyaları saklanmadı, bu yüzden gösterilemez.",  // 226
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 227
    "Araç çubuğu",  // 228
    "Ağaç",  // 229
    "Tür",  // 230
    "Aramak için yazın",  // 231
    "Bir düzey yukarı",  // 232
    "Bir düzey yukarı (Alt+↑)",  // 233
    "Video",  // 234
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 235
    "Yakınlaştır",  // 236
    "“%s”, “%s” dosyasına aktarılamıyor: %s",  // 237
    "dosya",  // 238
    "klasör",  // 239
    "grup",  // 240
    "büyüdü",  // 241
    "yeni",  // 242
    "daha yeni",  // 243
    "daha eski",  // 244
    "sn",  // 245
    "küçüldü",  // 246
    "%s tarihinden beri",  // 247
    "değişmedi",  // 248
    "“%s” tarama olarak açılamıyor.",  // 249
    "“%s” silinemedi: %s",  // 250
    "“%s” çöpe taşınamadı: %s",  // 251
    "“%s” yeniden okunamadı: %s",  // 252
    "“%s” yazılamadı: %s",  // 253
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 254
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 255
    "📦 Klasörü sıkıştır (tar.gz)",  // 256
    "🗑 Silinmek üzere işaretle",  // 257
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
    "双击以显示文件",  // 84
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 85
    "退出(&X)",  // 86
    "整个系统 (/)",  // 87
    "所有已保存的扫描都将被删除。文件夹扫描两次后，才能再次显示增减。",  // 88
    "预期内，已跳过",  // 89
    "文件",  // 90
    "文件数",  // 91
    "“小文件”组中小于 256 KiB 的文件在打开其所在组后列出。",  // 92
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 93
    "文件夹已压缩",  // 94
    "每次扫描的文件夹大小保存在本机，用于显示增减。",  // 95
    "文件夹",  // 96
    "清除",  // 97
    "清除扫描历史",  // 98
    "清除扫描历史？",  // 99
    "可释放：%s",  // 100
    "增减",  // 101
    "隐藏",  // 102
    "主文件夹",  // 103
    "图像",  // 104
    "在文件管理器中显示",  // 105
    "进入最大的子文件夹",  // 106
    "进入最大的子文件夹 (Alt+↓)",  // 107
    "项目会移到回收站，并可从那里还原。",  // 108
    "回收站中的项目无法移到回收站",  // 109
    "保留扫描历史",  // 110
    "Kelvora",  // 111
    "语言",  // 112
    "最大的文件",  // 113
    "图例",  // 114
    "浅色",  // 115
    "日志",  // 116
    "日志（%s）",  // 117
    "图块",  // 118
    "标记为删除",  // 119
    "已标记",  // 120
    "标记、删除、压缩和文件管理器均已停用。",  // 121
    "修改时间",  // 122
    "挂载点",  // 123
    "将 %s 个项目 · %s 移到回收站？",  // 124
    "移到回收站",  // 125
    "已将 %s 移到回收站。",  // 126
    "名称",  // 127
    "名称不是有效的 UTF-8",  // 128
    "下一个",  // 129
    "无访问权限",  // 130
    "无访问权限 – 大小未知",  // 131
    "没有文件管理器响应，也没有安装用于打开文件夹的程序。请安装文件管理器，或自行打开此位置。",  // 132
    "未找到文件管理器",  // 133
    "无匹配项",  // 134
    "前 %s 个项目中无匹配",  // 135
    "没有问题。",  // 136
    "没有实际问题。",  // 137
    "此位置没有可用的回收站",  // 138
    "对从文件打开的扫描不可用：其中的文件可能不在这台计算机上。",  // 139
    "未完全删除：其中挂载了另一个文件系统，已保持原样",  // 140
    "未扫描",  // 141
    "无",  // 142
    "没有可比较的扫描",  // 143
    "此处没有可显示的内容。",  // 144
    "打开",  // 145
    "在窗口中打开保存在 FILE 中的扫描（未压缩、gzip 或 zstd）。",  // 146
    "在文件管理器中打开当前文件夹",  // 147
    "在文件管理器中打开",  // 148
    "打开菜单",  // 149
    "打开扫描",  // 150
    "打开自“%s”",  // 151
    "打开自“%s”，由 %s 写入",  // 152
    "已打开的扫描",  // 153
    "正在打开“%s” …",  // 154
    "其他",  // 155
    "其他应用的私有数据",  // 156
    "否则将包括挂载在所选文件夹下的所有内容。",  // 157
    "压缩失败",  // 158
    "路径",  // 159
    "权限被拒绝",  // 160
    "受保护",  // 161
    "受保护的系统位置",  // 162
    "快速选择",  // 163
    "读取错误（无访问权限）",  // 164
    "读取错误（已跳过挂载）",  // 165
    "只读位置",  // 166
    "正在读取…",  // 167
    "远程或 FUSE 挂载 – 未扫描",  // 168
    "从删除列表移除",  // 169
    "重新打开上次扫描的文件夹",  // 170
    "重新扫描",  // 171
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 172
    "保存扫描",  // 173
    "扫描",  // 174
    "扫描 FOLDER（默认：当前文件夹），并以 ncdu 和 gdu 的 JSON 导出格式写入 FILE（“-”表示标准输出），不打开窗口。",  // 175
    "在窗口中扫描 FOLDER。",  // 176
    "扫描完成：%s 个文件",  // 177
    "扫描历史已关闭",  // 178
    "扫描已开始",  // 179
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 180
    "搜索",  // 181
    "选择",  // 182
    "设置",  // 183
    "占比",  // 184
    "显示",  // 185
    "全部显示",  // 186
    "显示日志",  // 187
    "显示版本。",  // 188
    "显示此帮助。",  // 189
    "大小",  // 190
    "大小显示的是在磁盘上实际占用的空间。",  // 191
    "小文件",  // 192
    "部分已保存的扫描无法删除。",  // 193
    "升序排列",  // 194
    "降序排列",  // 195
    "状态栏",  // 196
    "限制在同一文件系统内",  // 197
    "系统",  // 198
    "系统区域或磁盘映像 – 未扫描",  // 199
    "系统区域（归 root 所有）",  // 200
    "在此沙盒中看不到系统文件夹。",  // 201
    "无法创建归档文件。",  // 202
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 203
    "文件中的压缩数据已损坏。",  // 204
    "删除列表为空。",  // 205
    "无法读取文件：%s",  // 206
    "文件在其中的扫描结束前就结束了。",  // 207
    "文件为空。",  // 208
    "该文件不是 JSON 导出格式的扫描。",  // 209
    "不支持该文件的格式版本。",  // 210
    "其来源文件夹已不存在",  // 211
    "无法移动该项目",  // 212
    "无法删除该项目",  // 213
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 214
    "原始位置位于另一个文件系统上",  // 215
    "扫描结果尚未包含新的归档文件",  // 216
    "扫描的文件夹本身",  // 217
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 218
    "回收站中同名文件已过多",  // 219
    "回收站中已没有此项目",  // 220
    "主题",  // 221
    "对于大文件夹，这可能需要一些时间。",  // 222
    "此文件夹：%s",  // 223
    "这不是普通文件。",  // 224
    "这不是您的回收站文件夹",  // 225
    "此扫描是从文件读取的：其“小文件”组中的文件未被保留，因此无法显示。",  // 226
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 227
    "工具栏",  // 228
    "树状",  // 229
    "类型",  // 230
    "输入以搜索",  // 231
    "上一级",  // 232
    "上一级 (Alt+↑)",  // 233
    "视频",  // 234
    "视图：彩色图块或带精确数值的可展开树",  // 235
    "放大",  // 236
    "无法将“%s”导出到“%s”：%s",  // 237
    "文件",  // 238
    "文件夹",  // 239
    "组",  // 240
    "增加",  // 241
    "新增",  // 242
    "较新",  // 243
    "较旧",  // 244
    "秒",  // 245
    "减少",  // 246
    "自 %s 起",  // 247
    "无变化",  // 248
    "无法将“%s”作为扫描打开。",  // 249
    "无法删除“%s”：%s",  // 250
    "无法将“%s”移到回收站：%s",  // 251
    "无法重新读取“%s”：%s",  // 252
    "无法写入“%s”：%s",  // 253
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 254
    "“%s”受保护，无法移到回收站。",  // 255
    "📦 压缩文件夹 (tar.gz)",  // 256
    "🗑 标记为删除",  // 257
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
