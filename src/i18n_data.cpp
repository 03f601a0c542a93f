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
    "%s item could not be deleted.|%s items could not be deleted.",  // 8
    "%s item could not be moved to Trash.|%s items could not be moved to Trash.",  // 9
    "%s item stayed in the Trash.|%s items stayed in the Trash.",  // 10
    "%s match|%s matches",  // 11
    "%s more item|%s more items",  // 12
    "%s moved to Trash.",  // 13
    "%s problem(s) while scanning or deleting",  // 14
    "%s problem(s) · %s expected, skipped",  // 15
    "%s reclaimable",  // 16
    "%s used · %s free of %s",  // 17
    "&File",  // 18
    "&Help",  // 19
    "&Tools",  // 20
    "&View",  // 21
    "(at byte %s)",  // 22
    "--export needs a file name and at most one folder.",  // 23
    "A folder on the way to this item is a symbolic link",  // 24
    "A group, not a single item",  // 25
    "A name in the file is empty or holds “/”.",  // 26
    "A number in the file is negative or out of range.",  // 27
    "A value in the file is too long.",  // 28
    "About %s",  // 29
    "Age",  // 30
    "Already counted at another place – not scanned again",  // 31
    "An entry in the file is not laid out as the export format requires.",  // 32
    "Another file system – not scanned",  // 33
    "Another item now has its original name",  // 34
    "Another user",  // 35
    "Another user's home directory",  // 36
    "Applications",  // 37
    "Archives",  // 38
    "Audio",  // 39
    "Automatic",  // 40
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 41
    "Cancel",  // 42
    "Cancel scan",  // 43
    "Cannot open scan",  // 44
    "Cannot save scan",  // 45
    "Choose",  // 46
    "Choose a folder or volume to see\nwhere your space is being used.",  // 47
    "Choose folder",  // 48
    "Clear",  // 49
    "Close",  // 50
    "Code/Data",  // 51
    "Color: by file type or by age (heat map)",  // 52
    "Compressing “%s” …",  // 53
    "Copy",  // 54
    "Copy path",  // 55
    "Could not write the trash record",  // 56
    "Count hard links only once",  // 57
    "Created",  // 58
    "Dark",  // 59
    "Del Mark for deletion",  // 60
    "Del Remove from delete list",  // 61
    "Delete",  // 62
    "Delete %s item permanently instead? This cannot be undone.|Delete %s items permanently instead? This cannot be undone.",  // 63
    "Delete error",  // 64
    "Delete everything in the Trash for good (%s), including what was put there before? This cannot be undone.",  // 65
    "Delete list",  // 66
    "Delete list – Largest first",  // 67
    "Delete list: %s · %s",  // 68
    "Delete permanently",  // 69
    "Deleted",  // 70
    "Deleted %s permanently — space freed.",  // 71
    "Deletion failed",  // 72
    "Deselect",  // 73
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 74
    "Detected junk – usually safe to remove",  // 75
    "Developed by",  // 76
    "Disclaimer",  // 77
    "Dismiss notice",  // 78
    "Documents",  // 79
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 80
    "E&xit",  // 81
    "Empty Trash",  // 82
    "Empty Trash (%s)",  // 83
    "Entire system (/)",  // 84
    "Expected, skipped",  // 85
    "File",  // 86
    "Files",  // 87
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 88
    "Folder packed",  // 89
    "Folders",  // 90
    "Freed %s.",  // 91
    "Frees up: %s",  // 92
    "Hide",  // 93
    "Home Folder",  // 94
    "Images",  // 95
    "In file manager",  // 96
    "Into the largest subfolder",  // 97
    "Into the largest subfolder (Alt+↓)",  // 98
    "Items go to the Trash and can be restored from there.",  // 99
    "Items inside a trash cannot be moved to a trash",  // 100
    "Kelvora",  // 101
    "Language",  // 102
    "Light",  // 103
    "Log",  // 104
    "Log (%s)",  // 105
    "Map",  // 106
    "Mark for deletion",  // 107
    "Marked",  // 108
    "Marking, deleting, packing and the file manager are off.",  // 109
    "Modified",  // 110
    "Mount points",  // 111
    "Move %s item · %s to Trash?|Move %s items · %s to Trash?",  // 112
    "Move to Trash",  // 113
    "Moved %s to Trash.",  // 114
    "Name",  // 115
    "Name is not valid UTF-8",  // 116
    "Next",  // 117
    "No access",  // 118
    "No access – size unknown",  // 119
    "No file manager answered, and no program for opening folders is installed. Install a file manager, or open this location yourself.",  // 120
    "No file manager found",  // 121
    "No matches",  // 122
    "No matches in the first %s items",  // 123
    "No problems.",  // 124
    "No real problems.",  // 125
    "No trash folder is available for this location",  // 126
    "Not available for a scan opened from a file: its files may not be on this computer.",  // 127
    "Not completely removed: another file system is mounted inside and was left as it is",  // 128
    "Not scanned",  // 129
    "Nothing to show here.",  // 130
    "Open",  // 131
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",  // 132
    "Open current folder in file manager",  // 133
    "Open in file manager",  // 134
    "Open scan",  // 135
    "Opened from “%s”",  // 136
    "Opened from “%s”, written by %s",  // 137
    "Opened scan",  // 138
    "Opening “%s” …",  // 139
    "Other",  // 140
    "Other apps' private data",  // 141
    "Otherwise everything mounted below the chosen folder is included.",  // 142
    "Packing failed",  // 143
    "Permission denied",  // 144
    "Protected",  // 145
    "Protected system location",  // 146
    "Quick Pick",  // 147
    "Read error (no access)",  // 148
    "Read error (skipped mount)",  // 149
    "Read-only location",  // 150
    "Remote or FUSE mount – not scanned",  // 151
    "Remove from delete list",  // 152
    "Reopen the last scanned folder",  // 153
    "Rescan",  // 154
    "Restored %s from Trash.",  // 155
    "Run this once in a terminal, then start the app again:",  // 156
    "Save scan",  // 157
    "Scan",  // 158
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",  // 159
    "Scan FOLDER in the window.",  // 160
    "Scan complete: %s file|Scan complete: %s files",  // 161
    "Scan started",  // 162
    "Scanning … on %s of %s CPU core|Scanning … on %s of %s CPU cores",  // 163
    "Search",  // 164
    "Settings",  // 165
    "Share",  // 166
    "Show",  // 167
    "Show all",  // 168
    "Show log",  // 169
    "Show the version.",  // 170
    "Show this help.",  // 171
    "Size",  // 172
    "Sizes show the space actually occupied on disk.",  // 173
    "Small files",  // 174
    "Stay on one filesystem",  // 175
    "System",  // 176
    "System area or disk image – not scanned",  // 177
    "System areas (owned by root)",  // 178
    "System folders are not visible in this sandbox.",  // 179
    "The archive could not be created.",  // 180
    "The archive is placed next to the folder, and that location is write-protected.",  // 181
    "The compressed data in the file is damaged.",  // 182
    "The delete list is empty.",  // 183
    "The desktop's trash took it and keeps no record here; restore it with the file manager",  // 184
    "The file could not be read: %s",  // 185
    "The file ends before the scan in it does.",  // 186
    "The file is empty.",  // 187
    "The file is not a scan in the JSON export format.",  // 188
    "The file's format version is not supported.",  // 189
    "The folder it came from no longer exists",  // 190
    "The item could not be moved",  // 191
    "The item could not be removed",  // 192
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 193
    "The original place is on another file system",  // 194
    "The scan does not know about the new archive yet",  // 195
    "The scanned folder has changed",  // 196
    "The scanned folder itself",  // 197
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 198
    "The trash already holds too many files of that name",  // 199
    "The trash no longer holds this item",  // 200
    "Theme",  // 201
    "This can take a while for large folders.",  // 202
    "This is not a regular file.",  // 203
    "This is not a trash folder of yours",  // 204
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 205
    "Tree",  // 206
    "Type",  // 207
    "Type to search",  // 208
    "Undo",  // 209
    "Up one level",  // 210
    "Up one level (Alt+↑)",  // 211
    "Video",  // 212
    "View: colored map or expandable tree with exact figures",  // 213
    "Zoom in",  // 214
    "cannot export “%s” to “%s”: %s",  // 215
    "newer",  // 216
    "older",  // 217
    "s",  // 218
    "“%s” cannot be opened as a scan.",  // 219
    "“%s” could not be deleted: %s",  // 220
    "“%s” could not be moved to Trash: %s",  // 221
    "“%s” could not be written: %s",  // 222
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 223
    "“%s” is in a read-only location and cannot be moved to Trash.",  // 224
    "“%s” is protected and cannot be moved to Trash.",  // 225
    "“%s” no longer leads to the folder that was scanned. Rescan it before anything in it is moved, deleted or packed.",  // 226
    "“%s” stayed in the Trash: %s",  // 227
    "📦 Compress folder (tar.gz)",  // 228
    "🗑 Mark for deletion",  // 229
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
    "%s item could not be deleted.|%s items could not be deleted.",
    "%s item could not be moved to Trash.|%s items could not be moved to Trash.",
    "%s item stayed in the Trash.|%s items stayed in the Trash.",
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
    "Delete %s item permanently instead? This cannot be undone.|Delete %s items permanently instead? This cannot be undone.",
    "Delete error",
    "Delete everything in the Trash for good (%s), including what was put there before? This cannot be undone.",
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
    "Empty Trash",
    "Empty Trash (%s)",
    "Entire system (/)",
    "Expected, skipped",
    "File",
    "Files",
    "Files under several names count once — otherwise the total exceeds the space in use.",
    "Folder packed",
    "Folders",
    "Freed %s.",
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
    "Move %s item · %s to Trash?|Move %s items · %s to Trash?",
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
    "Restored %s from Trash.",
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
    "The desktop's trash took it and keeps no record here; restore it with the file manager",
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
    "The scanned folder has changed",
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
    "Undo",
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
    "“%s” is in a read-only location and cannot be moved to Trash.",
    "“%s” is protected and cannot be moved to Trash.",
    "“%s” no longer leads to the folder that was scanned. Rescan it before anything in it is moved, deleted or packed.",
    "“%s” stayed in the Trash: %s",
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
    "تعذّر حذف %s عنصر.|تعذّر حذف %s عنصر.|تعذّر حذف %s عنصر.|تعذّر حذف %s عناصر.|تعذّر حذف %s عنصرًا.|تعذّر حذف %s عنصر.",  // 8
    "تعذّر نقل %s عنصر إلى المهملات.|تعذّر نقل %s عنصر إلى المهملات.|تعذّر نقل %s عنصر إلى المهملات.|تعذّر نقل %s عناصر إلى المهملات.|تعذّر نقل %s عنصرًا إلى المهملات.|تعذّر نقل %s عنصر إلى المهملات.",  // 9
    "بقي %s عنصر في المهملات.|بقي %s عنصر في المهملات.|بقي %s عنصر في المهملات.|بقيت %s عناصر في المهملات.|بقي %s عنصرًا في المهملات.|بقي %s عنصر في المهملات.",  // 10
    "%s نتيجة|%s نتيجة|%s نتيجة|%s نتائج|%s نتيجةً|%s نتيجة",  // 11
    "%s عنصر آخر|%s عنصر آخر|%s عنصر آخر|%s عناصر أخرى|%s عنصرًا آخر|%s عنصر آخر",  // 12
    "نُقل %s إلى المهملات.",  // 13
    "المشكلات أثناء الفحص أو الحذف: %s",  // 14
    "المشكلات: %s · متوقعة ومتخطاة: %s",  // 15
    "يمكن تحرير %s",  // 16
    "مستخدَم %s · متاح %s من %s",  // 17
    "&ملف",  // 18
    "&مساعدة",  // 19
    "&أدوات",  // 20
    "&عرض",  // 21
    "(عند البايت %s)",  // 22
    "يحتاج ‎--export‎ إلى اسم ملف ومجلد واحد على الأكثر.",  // 23
    "أحد المجلدات في مسار هذا العنصر رابط رمزي",  // 24
    "مجموعة وليست عنصرًا واحدًا",  // 25
    "أحد الأسماء في الملف فارغ أو يحتوي على «/».",  // 26
    "أحد الأرقام في الملف سالب أو خارج النطاق.",  // 27
    "إحدى القيم في الملف طويلة جدًا.",  // 28
    "عن %s",  // 29
    "العمر",  // 30
    "محتسَب في مكان آخر – لم يُفحص مرة ثانية",  // 31
    "أحد الإدخالات في الملف غير مرتّب كما يتطلب تنسيق التصدير.",  // 32
    "نظام ملفات آخر – لم يُفحص",  // 33
    "هناك عنصر آخر يحمل الآن اسمه الأصلي",  // 34
    "مستخدم آخر",  // 35
    "مجلد المنزل لمستخدم آخر",  // 36
    "التطبيقات",  // 37
    "الأرشيفات",  // 38
    "الصوت",  // 39
    "تلقائي",  // 40
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 41
    "ألغِ",  // 42
    "ألغِ الفحص",  // 43
    "تعذّر فتح الفحص",  // 44
    "تعذّر حفظ الفحص",  // 45
    "اختر",  // 46
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 47
    "اختر مجلدًا",  // 48
    "أفرغ",  // 49
    "أغلق",  // 50
    "شفرة/بيانات",  // 51
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 52
    "يجري ضغط «%s» …",  // 53
    "انسخ",  // 54
    "نسخ المسار",  // 55
    "تعذّرت كتابة سجل المهملات",  // 56
    "احسب الروابط الصلبة مرة واحدة فقط",  // 57
    "أُنشئ",  // 58
    "داكن",  // 59
    "Del علّم للحذف",  // 60
    "Del أزل من قائمة الحذف",  // 61
    "احذف",  // 62
    "أتريد حذف %s عنصر نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا.|أتريد حذف %s عنصر نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا.|أتريد حذف %s عنصر نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا.|أتريد حذف %s عناصر نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا.|أتريد حذف %s عنصرًا نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا.|أتريد حذف %s عنصر نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا.",  // 63
    "خطأ في الحذف",  // 64
    "أتريد حذف كل ما في المهملات نهائيًا (%s)، بما في ذلك ما وُضع فيها من قبل؟ لا يمكن التراجع عن هذا.",  // 65
    "قائمة الحذف",  // 66
    "قائمة الحذف – الأكبر أولًا",  // 67
    "قائمة الحذف: %s · %s",  // 68
    "احذف نهائيًا",  // 69
    "حُذف",  // 70
    "حُذف %s نهائيًا — حُرّرت المساحة.",  // 71
    "فشل الحذف",  // 72
    "ألغِ التحديد",  // 73
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 74
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 75
    "من تطوير",  // 76
    "إخلاء المسؤولية",  // 77
    "تجاهل الإشعار",  // 78
    "المستندات",  // 79
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 80
    "&خروج",  // 81
    "أفرغ المهملات",  // 82
    "أفرغ المهملات (%s)",  // 83
    "النظام بأكمله (/)",  // 84
    "متوقعة، متخطاة",  // 85
    "ملف",  // 86
    "الملفات",  // 87
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 88
    "ضُغط المجلد",  // 89
    "المجلدات",  // 90
    "حُرّر %s.",  // 91
    "يحرّر: %s",  // 92
    "أخفِ",  // 93
    "مجلد المنزل",  // 94
    "الصور",  // 95
    "في مدير الملفات",  // 96
    "إلى أكبر مجلد فرعي",  // 97
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 98
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 99
    "لا يمكن نقل العناصر الموجودة داخل المهملات إلى المهملات",  // 100
    "Kelvora",  // 101
    "اللغة",  // 102
    "فاتح",  // 103
    "السجل",  // 104
    "السجل (%s)",  // 105
    "خريطة",  // 106
    "علّم للحذف",  // 107
    "معلَّم",  // 108
    "التحديد والحذف والضغط ومدير الملفات معطّلة.",  // 109
    "عُدّل",  // 110
    "نقاط الوصل",  // 111
    "أتريد نقل %s عنصر · %s إلى المهملات؟|أتريد نقل %s عنصر · %s إلى المهملات؟|أتريد نقل %s عنصر · %s إلى المهملات؟|أتريد نقل %s عناصر · %s إلى المهملات؟|أتريد نقل %s عنصرًا · %s إلى المهملات؟|أتريد نقل %s عنصر · %s إلى المهملات؟",  // 112
    "انقل إلى المهملات",  // 113
    "نُقل %s إلى المهملات.",  // 114
    "الاسم",  // 115
    "الاسم ليس بترميز UTF-8 صالح",  // 116
    "التالي",  // 117
    "لا صلاحية وصول",  // 118
    "لا صلاحية وصول – الحجم مجهول",  // 119
    "لم يستجب أي مدير ملفات، ولا يوجد برنامج مثبّت لفتح المجلدات. ثبّت مدير ملفات، أو افتح هذا الموقع بنفسك.",  // 120
    "لم يُعثر على مدير ملفات",  // 121
    "لا نتائج مطابقة",  // 122
    "لا نتائج في أول %s عنصر",  // 123
    "لا مشكلات.",  // 124
    "لا مشكلات حقيقية.",  // 125
    "لا توجد مهملات متاحة لهذا المكان",  // 126
    "غير متاح لفحص مفتوح من ملف: قد لا تكون ملفاته على هذا الحاسوب.",  // 127
    "لم يُحذف بالكامل: يوجد نظام ملفات آخر مركّب بداخله وتُرك كما هو",  // 128
    "لم يُفحص",  // 129
    "لا شيء لعرضه هنا.",  // 130
    "افتح",  // 131
    "افتح في النافذة فحصًا محفوظًا في FILE (عادي أو gzip أو zstd).",  // 132
    "افتح المجلد الحالي في مدير الملفات",  // 133
    "افتح في مدير الملفات",  // 134
    "فتح فحص محفوظ",  // 135
    "مفتوح من «%s»",  // 136
    "مفتوح من «%s»، كتبه %s",  // 137
    "فحص مفتوح من ملف",  // 138
    "جارٍ فتح «%s» …",  // 139
    "أخرى",  // 140
    "البيانات الخاصة بتطبيقات أخرى",  // 141
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 142
    "فشل الضغط",  // 143
    "رُفض الإذن",  // 144
    "محمي",  // 145
    "مكان نظام محمي",  // 146
    "اختيار سريع",  // 147
    "خطأ في القراءة (لا صلاحية وصول)",  // 148
    "خطأ في القراءة (وصل متخطى)",  // 149
    "مكان للقراءة فقط",  // 150
    "وصل بعيد أو FUSE – لم يُفحص",  // 151
    "أزل من قائمة الحذف",  // 152
    "أعد فتح آخر مجلد مفحوص",  // 153
    "أعد الفحص",  // 154
    "استُعيد %s من المهملات.",  // 155
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 156
    "حفظ الفحص",  // 157
    "الفحص",  // 158
    "افحص FOLDER (افتراضيًا: المجلد الحالي) واكتبه في FILE بتنسيق تصدير JSON الخاص بـ ncdu وgdu (‎-‎ للإخراج القياسي)، دون نافذة.",  // 159
    "افحص FOLDER في النافذة.",  // 160
    "اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملفات|اكتمل الفحص: %s ملفًا|اكتمل الفحص: %s ملف",  // 161
    "بدأ الفحص",  // 162
    "يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 163
    "ابحث",  // 164
    "الإعدادات",  // 165
    "الحصة",  // 166
    "أظهر",  // 167
    "أظهر الكل",  // 168
    "أظهر السجل",  // 169
    "اعرض الإصدار.",  // 170
    "اعرض هذه المساعدة.",  // 171
    "الحجم",  // 172
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 173
    "ملفات صغيرة",  // 174
    "ابقَ ضمن نظام ملفات واحد",  // 175
    "النظام",  // 176
    "منطقة نظام أو صورة قرص – لم تُفحص",  // 177
    "مناطق النظام (يملكها الجذر)",  // 178
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 179
    "تعذّر إنشاء الأرشيف.",  // 180
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 181
    "البيانات المضغوطة في الملف تالفة.",  // 182
    "قائمة الحذف فارغة.",  // 183
    "نقلته مهملات سطح المكتب دون أن تترك سجلًا هنا؛ استعده بمدير الملفات",  // 184
    "تعذّرت قراءة الملف: %s",  // 185
    "ينتهي الملف قبل أن ينتهي الفحص الذي فيه.",  // 186
    "الملف فارغ.",  // 187
    "الملف ليس فحصًا بتنسيق تصدير JSON.",  // 188
    "إصدار تنسيق الملف غير مدعوم.",  // 189
    "المجلد الذي جاء منه لم يعد موجودًا",  // 190
    "تعذّر نقل العنصر",  // 191
    "تعذّر حذف العنصر",  // 192
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 193
    "المكان الأصلي على نظام ملفات آخر",  // 194
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 195
    "تغيّر المجلد المفحوص",  // 196
    "المجلد المفحوص نفسه",  // 197
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 198
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 199
    "لم تعد المهملات تحتوي على هذا العنصر",  // 200
    "السمة",  // 201
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 202
    "هذا ليس ملفًا عاديًا.",  // 203
    "هذا ليس مجلد مهملات خاصًا بك",  // 204
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 205
    "شجرة",  // 206
    "النوع",  // 207
    "اكتب للبحث",  // 208
    "تراجع",  // 209
    "مستوى واحد لأعلى",  // 210
    "مستوى واحد لأعلى (Alt+↑)",  // 211
    "الفيديو",  // 212
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 213
    "قرّب",  // 214
    "تعذّر تصدير «%s» إلى «%s»: %s",  // 215
    "أحدث",  // 216
    "أقدم",  // 217
    "ث",  // 218
    "لا يمكن فتح «%s» كفحص.",  // 219
    "تعذّر حذف «%s»: %s",  // 220
    "تعذّر نقل «%s» إلى المهملات: %s",  // 221
    "تعذّرت كتابة «%s»: %s",  // 222
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 223
    "«%s» في مكان للقراءة فقط ولا يمكن نقله إلى المهملات.",  // 224
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 225
    "لم يعد «%s» يؤدي إلى المجلد الذي فُحص. أعد فحصه قبل نقل أي شيء فيه أو حذفه أو ضغطه.",  // 226
    "بقي «%s» في المهملات: %s",  // 227
    "📦 اضغط المجلد (tar.gz)",  // 228
    "🗑 علّم للحذف",  // 229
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
    "%s položku se nepodařilo smazat.|%s položky se nepodařilo smazat.|%s položek se nepodařilo smazat.",  // 8
    "%s položku se nepodařilo přesunout do koše.|%s položky se nepodařilo přesunout do koše.|%s položek se nepodařilo přesunout do koše.",  // 9
    "%s položka zůstala v koši.|%s položky zůstaly v koši.|%s položek zůstalo v koši.",  // 10
    "%s výsledek|%s výsledky|%s výsledků",  // 11
    "%s další položka|%s další položky|%s dalších položek",  // 12
    "Přesunuto do koše: %s.",  // 13
    "Problémy při prohledávání nebo mazání: %s",  // 14
    "Problémy: %s · očekávané, přeskočené: %s",  // 15
    "Lze uvolnit: %s",  // 16
    "Využito %s · volno %s z %s",  // 17
    "&Soubor",  // 18
    "Nápo&věda",  // 19
    "&Nástroje",  // 20
    "&Zobrazit",  // 21
    "(na bajtu %s)",  // 22
    "--export potřebuje název souboru a nejvýše jednu složku.",  // 23
    "Jedna ze složek na cestě k této položce je symbolický odkaz",  // 24
    "Skupina, ne jedna položka",  // 25
    "Název v souboru je prázdný nebo obsahuje „/“.",  // 26
    "Číslo v souboru je záporné nebo mimo rozsah.",  // 27
    "Hodnota v souboru je příliš dlouhá.",  // 28
    "O aplikaci %s",  // 29
    "Stáří",  // 30
    "Už započteno jinde – znovu neprohledáno",  // 31
    "Položka v souboru není uspořádána tak, jak formát exportu vyžaduje.",  // 32
    "Jiný souborový systém – neprohledáno",  // 33
    "Původní název nyní nese jiná položka",  // 34
    "Jiný uživatel",  // 35
    "Domovská složka jiného uživatele",  // 36
    "Aplikace",  // 37
    "Archivy",  // 38
    "Zvuk",  // 39
    "Automaticky",  // 40
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 41
    "Zrušit",  // 42
    "Zrušit prohledávání",  // 43
    "Prohledávání nelze otevřít",  // 44
    "Prohledávání nelze uložit",  // 45
    "Vybrat",  // 46
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 47
    "Vybrat složku",  // 48
    "Vyprázdnit",  // 49
    "Zavřít",  // 50
    "Kód/data",  // 51
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 52
    "Komprimuje se „%s“…",  // 53
    "Kopírovat",  // 54
    "Kopírovat cestu",  // 55
    "Nepodařilo se zapsat záznam koše",  // 56
    "Počítat pevné odkazy jen jednou",  // 57
    "Vytvořeno",  // 58
    "Tmavý",  // 59
    "Del Označit ke smazání",  // 60
    "Del Odebrat ze seznamu ke smazání",  // 61
    "Smazat",  // 62
    "Místo toho trvale smazat %s položku? Tuto akci nelze vrátit zpět.|Místo toho trvale smazat %s položky? Tuto akci nelze vrátit zpět.|Místo toho trvale smazat %s položek? Tuto akci nelze vrátit zpět.",  // 63
    "Chyba při mazání",  // 64
    "Trvale smazat vše v koši (%s), včetně toho, co tam bylo dříve? Tuto akci nelze vrátit zpět.",  // 65
    "Seznam ke smazání",  // 66
    "Seznam ke smazání – největší první",  // 67
    "Seznam ke smazání: %s · %s",  // 68
    "Trvale smazat",  // 69
    "Smazáno",  // 70
    "Trvale smazáno %s — místo uvolněno.",  // 71
    "Mazání selhalo",  // 72
    "Zrušit výběr",  // 73
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 74
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 75
    "Vyvinul",  // 76
    "Upozornění",  // 77
    "Zavřít oznámení",  // 78
    "Dokumenty",  // 79
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 80
    "&Ukončit",  // 81
    "Vyprázdnit koš",  // 82
    "Vyprázdnit koš (%s)",  // 83
    "Celý systém (/)",  // 84
    "Očekávané, přeskočené",  // 85
    "Soubor",  // 86
    "Soubory",  // 87
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 88
    "Složka zkomprimována",  // 89
    "Složky",  // 90
    "Uvolněno %s.",  // 91
    "Uvolní: %s",  // 92
    "Skrýt",  // 93
    "Domovská složka",  // 94
    "Obrázky",  // 95
    "Ve správci souborů",  // 96
    "Do největší podsložky",  // 97
    "Do největší podsložky (Alt+↓)",  // 98
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 99
    "Položky uvnitř koše nelze přesunout do koše",  // 100
    "Kelvora",  // 101
    "Jazyk",  // 102
    "Světlý",  // 103
    "Protokol",  // 104
    "Protokol (%s)",  // 105
    "Mapa",  // 106
    "Označit ke smazání",  // 107
    "Označeno",  // 108
    "Označování, mazání, komprimace a správce souborů jsou vypnuté.",  // 109
    "Změněno",  // 110
    "Přípojné body",  // 111
    "Přesunout do koše %s položku · %s?|Přesunout do koše %s položky · %s?|Přesunout do koše %s položek · %s?",  // 112
    "Přesunout do koše",  // 113
    "Do koše přesunuto %s.",  // 114
    "Název",  // 115
    "Název není platné UTF-8",  // 116
    "Další",  // 117
    "Bez přístupu",  // 118
    "Bez přístupu – velikost neznámá",  // 119
    "Žádný správce souborů neodpověděl a není nainstalován žádný program pro otevírání složek. Nainstalujte správce souborů, nebo toto umístění otevřete sami.",  // 120
    "Nebyl nalezen žádný správce souborů",  // 121
    "Žádné výsledky",  // 122
    "Žádná shoda mezi prvními %s položkami",  // 123
    "Žádné problémy.",  // 124
    "Žádné skutečné problémy.",  // 125
    "Pro toto umístění není k dispozici žádný koš",  // 126
    "Není k dispozici u prohledávání otevřeného ze souboru: jeho soubory na tomto počítači být nemusí.",  // 127
    "Neodstraněno úplně: uvnitř je připojen jiný souborový systém, který zůstal beze změny",  // 128
    "Neprohledáno",  // 129
    "Není tu nic k zobrazení.",  // 130
    "Otevřít",  // 131
    "Otevře v okně prohledávání uložené ve FILE (prosté, gzip nebo zstd).",  // 132
    "Otevřít aktuální složku ve správci souborů",  // 133
    "Otevřít ve správci souborů",  // 134
    "Otevřít prohledávání",  // 135
    "Otevřeno z „%s“",  // 136
    "Otevřeno z „%s“, zapsal %s",  // 137
    "Otevřené prohledávání",  // 138
    "Otevírá se „%s“ …",  // 139
    "Ostatní",  // 140
    "Soukromá data jiných aplikací",  // 141
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 142
    "Komprimace selhala",  // 143
    "Přístup odepřen",  // 144
    "Chráněno",  // 145
    "Chráněné systémové umístění",  // 146
    "Rychlý výběr",  // 147
    "Chyba čtení (bez přístupu)",  // 148
    "Chyba čtení (přeskočené připojení)",  // 149
    "Umístění jen pro čtení",  // 150
    "Vzdálené připojení nebo FUSE – neprohledáno",  // 151
    "Odebrat ze seznamu ke smazání",  // 152
    "Znovu otevřít naposledy prohledanou složku",  // 153
    "Znovu prohledat",  // 154
    "Z koše obnoveno %s.",  // 155
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 156
    "Uložit prohledávání",  // 157
    "Prohledávání",  // 158
    "Prohledá FOLDER (výchozí: aktuální složka) a zapíše jej do FILE ve formátu exportu JSON programů ncdu a gdu („-“ pro standardní výstup), bez okna.",  // 159
    "Prohledá FOLDER v okně.",  // 160
    "Prohledávání dokončeno: %s soubor|Prohledávání dokončeno: %s soubory|Prohledávání dokončeno: %s souborů",  // 161
    "Prohledávání zahájeno",  // 162
    "Prohledávání… na %s z %s jádra procesoru|Prohledávání… na %s z %s jader procesoru|Prohledávání… na %s z %s jader procesoru",  // 163
    "Hledat",  // 164
    "Nastavení",  // 165
    "Podíl",  // 166
    "Zobrazit",  // 167
    "Zobrazit vše",  // 168
    "Zobrazit protokol",  // 169
    "Zobrazí verzi.",  // 170
    "Zobrazí tuto nápovědu.",  // 171
    "Velikost",  // 172
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 173
    "Malé soubory",  // 174
    "Zůstat na jednom souborovém systému",  // 175
    "Systém",  // 176
    "Systémová oblast nebo obraz disku – neprohledáno",  // 177
    "Systémové oblasti (vlastní root)",  // 178
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 179
    "Archiv se nepodařilo vytvořit.",  // 180
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 181
    "Komprimovaná data v souboru jsou poškozená.",  // 182
    "Seznam ke smazání je prázdný.",  // 183
    "Přesunul ji koš prostředí, který zde nevede žádný záznam; obnovte ji ve správci souborů",  // 184
    "Soubor nelze přečíst: %s",  // 185
    "Soubor končí dřív než prohledávání v něm.",  // 186
    "Soubor je prázdný.",  // 187
    "Soubor není prohledávání ve formátu exportu JSON.",  // 188
    "Verze formátu souboru není podporována.",  // 189
    "Složka, ze které pochází, už neexistuje",  // 190
    "Položku se nepodařilo přesunout",  // 191
    "Položku nebylo možné odstranit",  // 192
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 193
    "Původní umístění je na jiném souborovém systému",  // 194
    "Prohledávání o novém archivu zatím neví",  // 195
    "Prohledávaná složka se změnila",  // 196
    "Samotná prohledávaná složka",  // 197
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 198
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 199
    "Koš už tuto položku neobsahuje",  // 200
    "Motiv",  // 201
    "U velkých složek to může chvíli trvat.",  // 202
    "Toto není běžný soubor.",  // 203
    "Toto není vaše složka koše",  // 204
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 205
    "Strom",  // 206
    "Typ",  // 207
    "Pište pro hledání",  // 208
    "Zpět",  // 209
    "O úroveň výš",  // 210
    "O úroveň výš (Alt+↑)",  // 211
    "Video",  // 212
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 213
    "Přiblížit",  // 214
    "„%s“ nelze exportovat do „%s“: %s",  // 215
    "novější",  // 216
    "starší",  // 217
    "s",  // 218
    "„%s“ nelze otevřít jako prohledávání.",  // 219
    "Položku „%s“ se nepodařilo smazat: %s",  // 220
    "Položku „%s“ se nepodařilo přesunout do koše: %s",  // 221
    "„%s“ nelze zapsat: %s",  // 222
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 223
    "Položka „%s“ je v umístění jen pro čtení a nelze ji přesunout do koše.",  // 224
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 225
    "„%s“ už nevede ke složce, která byla prohledána. Než v ní něco přesunete, smažete nebo zkomprimujete, prohledejte ji znovu.",  // 226
    "Položka „%s“ zůstala v koši: %s",  // 227
    "📦 Komprimovat složku (tar.gz)",  // 228
    "🗑 Označit ke smazání",  // 229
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
    "%s element kunne ikke slettes.|%s elementer kunne ikke slettes.",  // 8
    "%s element kunne ikke flyttes til papirkurven.|%s elementer kunne ikke flyttes til papirkurven.",  // 9
    "%s element blev i papirkurven.|%s elementer blev i papirkurven.",  // 10
    "%s resultat|%s resultater",  // 11
    "%s element mere|%s elementer mere",  // 12
    "%s flyttet til papirkurven.",  // 13
    "%s problem(er) under skanning eller sletning",  // 14
    "%s problem(er) · %s forventede, sprunget over",  // 15
    "%s kan frigøres",  // 16
    "%s brugt · %s ledig af %s",  // 17
    "&Fil",  // 18
    "&Hjælp",  // 19
    "Værk&tøjer",  // 20
    "&Vis",  // 21
    "(ved byte %s)",  // 22
    "--export kræver et filnavn og højst én mappe.",  // 23
    "En mappe på vejen til dette element er et symbolsk link",  // 24
    "En gruppe, ikke ét element",  // 25
    "Et navn i filen er tomt eller indeholder “/”.",  // 26
    "Et tal i filen er negativt eller uden for området.",  // 27
    "En værdi i filen er for lang.",  // 28
    "Om %s",  // 29
    "Alder",  // 30
    "Allerede talt med et andet sted – ikke skannet igen",  // 31
    "En post i filen er ikke opbygget, som eksportformatet kræver.",  // 32
    "Et andet filsystem – ikke skannet",  // 33
    "Et andet element har nu dets oprindelige navn",  // 34
    "Anden bruger",  // 35
    "En anden brugers hjemmemappe",  // 36
    "Programmer",  // 37
    "Arkiver",  // 38
    "Lyd",  // 39
    "Automatisk",  // 40
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 41
    "Annuller",  // 42
    "Annuller skanning",  // 43
    "Skanningen kan ikke åbnes",  // 44
    "Skanningen kan ikke gemmes",  // 45
    "Vælg",  // 46
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 47
    "Vælg mappe",  // 48
    "Ryd",  // 49
    "Luk",  // 50
    "Kode/data",  // 51
    "Farve: efter filtype eller efter alder (varmekort)",  // 52
    "Komprimerer “%s” …",  // 53
    "Kopiér",  // 54
    "Kopiér sti",  // 55
    "Kunne ikke skrive papirkurvsoplysningerne",  // 56
    "Tæl hårde links kun én gang",  // 57
    "Oprettet",  // 58
    "Mørk",  // 59
    "Del Markér til sletning",  // 60
    "Del Fjern fra slettelisten",  // 61
    "Slet",  // 62
    "Slet i stedet %s element permanent? Dette kan ikke fortrydes.|Slet i stedet %s elementer permanent? Dette kan ikke fortrydes.",  // 63
    "Fejl ved sletning",  // 64
    "Slet alt i papirkurven permanent (%s), også det der lå der i forvejen? Dette kan ikke fortrydes.",  // 65
    "Sletteliste",  // 66
    "Sletteliste – største først",  // 67
    "Sletteliste: %s · %s",  // 68
    "Slet permanent",  // 69
    "Slettet",  // 70
    "Slettede %s permanent — plads frigjort.",  // 71
    "Sletning mislykkedes",  // 72
    "Fravælg",  // 73
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 74
    "Fundet skrald – normalt sikkert at fjerne",  // 75
    "Udviklet af",  // 76
    "Ansvarsfraskrivelse",  // 77
    "Luk meddelelse",  // 78
    "Dokumenter",  // 79
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 80
    "&Afslut",  // 81
    "Tøm papirkurven",  // 82
    "Tøm papirkurven (%s)",  // 83
    "Hele systemet (/)",  // 84
    "Forventede, sprunget over",  // 85
    "Fil",  // 86
    "Filer",  // 87
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 88
    "Mappe komprimeret",  // 89
    "Mapper",  // 90
    "Frigjorde %s.",  // 91
    "Frigør: %s",  // 92
    "Skjul",  // 93
    "Hjemmemappe",  // 94
    "Billeder",  // 95
    "I filhåndtering",  // 96
    "Ind i den største undermappe",  // 97
    "Ind i den største undermappe (Alt+↓)",  // 98
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 99
    "Elementer i en papirkurv kan ikke flyttes til en papirkurv",  // 100
    "Kelvora",  // 101
    "Sprog",  // 102
    "Lys",  // 103
    "Logbog",  // 104
    "Logbog (%s)",  // 105
    "Kort",  // 106
    "Markér til sletning",  // 107
    "Markeret",  // 108
    "Markering, sletning, komprimering og filhåndtering er slået fra.",  // 109
    "Ændret",  // 110
    "Monteringspunkter",  // 111
    "Flyt %s element · %s til papirkurven?|Flyt %s elementer · %s til papirkurven?",  // 112
    "Flyt til papirkurven",  // 113
    "Flyttede %s til papirkurven.",  // 114
    "Navn",  // 115
    "Navnet er ikke gyldig UTF-8",  // 116
    "Næste",  // 117
    "Ingen adgang",  // 118
    "Ingen adgang – størrelse ukendt",  // 119
    "Ingen filhåndtering svarede, og der er ikke installeret noget program til at åbne mapper. Installér en filhåndtering, eller åbn placeringen selv.",  // 120
    "Ingen filhåndtering fundet",  // 121
    "Ingen resultater",  // 122
    "Ingen resultater blandt de første %s elementer",  // 123
    "Ingen problemer.",  // 124
    "Ingen egentlige problemer.",  // 125
    "Der findes ingen papirkurv til denne placering",  // 126
    "Ikke tilgængelig for en skanning åbnet fra en fil: dens filer er måske ikke på denne computer.",  // 127
    "Ikke helt fjernet: et andet filsystem er monteret indeni og blev ladt urørt",  // 128
    "Ikke skannet",  // 129
    "Her er intet at vise.",  // 130
    "Åbn",  // 131
    "Åbner en skanning gemt i FILE (ukomprimeret, gzip eller zstd) i vinduet.",  // 132
    "Åbn den aktuelle mappe i filhåndtering",  // 133
    "Åbn i filhåndtering",  // 134
    "Åbn skanning",  // 135
    "Åbnet fra “%s”",  // 136
    "Åbnet fra “%s”, skrevet af %s",  // 137
    "Åbnet skanning",  // 138
    "Åbner “%s” …",  // 139
    "Andet",  // 140
    "Andre programmers private data",  // 141
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 142
    "Komprimering mislykkedes",  // 143
    "Adgang nægtet",  // 144
    "Beskyttet",  // 145
    "Beskyttet systemplacering",  // 146
    "Hurtigvalg",  // 147
    "Læsefejl (ingen adgang)",  // 148
    "Læsefejl (montering sprunget over)",  // 149
    "Skrivebeskyttet placering",  // 150
    "Netværks- eller FUSE-montering – ikke skannet",  // 151
    "Fjern fra slettelisten",  // 152
    "Genåbn den sidst skannede mappe",  // 153
    "Skan igen",  // 154
    "Gendannede %s fra papirkurven.",  // 155
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 156
    "Gem skanning",  // 157
    "Skanning",  // 158
    "Skanner FOLDER (standard: den aktuelle mappe) og skriver den til FILE i ncdu og gdus JSON-eksportformat (“-” for standardoutput), uden vindue.",  // 159
    "Skanner FOLDER i vinduet.",  // 160
    "Skanning færdig: %s fil|Skanning færdig: %s filer",  // 161
    "Skanning startet",  // 162
    "Skanner … på %s af %s CPU-kerne|Skanner … på %s af %s CPU-kerner",  // 163
    "Søg",  // 164
    "Indstillinger",  // 165
    "Andel",  // 166
    "Vis",  // 167
    "Vis alle",  // 168
    "Vis logbog",  // 169
    "Viser versionen.",  // 170
    "Viser denne hjælp.",  // 171
    "Størrelse",  // 172
    "Størrelser viser den plads, der faktisk optages på disken.",  // 173
    "Små filer",  // 174
    "Bliv på ét filsystem",  // 175
    "System",  // 176
    "Systemområde eller diskaftryk – ikke skannet",  // 177
    "Systemområder (ejet af root)",  // 178
    "Systemmapper er ikke synlige i denne sandkasse.",  // 179
    "Arkivet kunne ikke oprettes.",  // 180
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 181
    "De komprimerede data i filen er beskadigede.",  // 182
    "Slettelisten er tom.",  // 183
    "Skrivebordets papirkurv tog den og gemmer ingen registrering her; gendan den med filhåndteringen",  // 184
    "Filen kunne ikke læses: %s",  // 185
    "Filen slutter, før skanningen i den gør.",  // 186
    "Filen er tom.",  // 187
    "Filen er ikke en skanning i JSON-eksportformatet.",  // 188
    "Filens formatversion understøttes ikke.",  // 189
    "Mappen, det kom fra, findes ikke længere",  // 190
    "Elementet kunne ikke flyttes",  // 191
    "Elementet kunne ikke fjernes",  // 192
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 193
    "Den oprindelige placering ligger på et andet filsystem",  // 194
    "Skanningen kender endnu ikke det nye arkiv",  // 195
    "Den skannede mappe er ændret",  // 196
    "Selve den skannede mappe",  // 197
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 198
    "Papirkurven indeholder allerede for mange filer med det navn",  // 199
    "Papirkurven indeholder ikke længere dette element",  // 200
    "Tema",  // 201
    "Det kan tage et stykke tid for store mapper.",  // 202
    "Dette er ikke en almindelig fil.",  // 203
    "Dette er ikke en af dine papirkurvsmapper",  // 204
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 205
    "Træ",  // 206
    "Type",  // 207
    "Skriv for at søge",  // 208
    "Fortryd",  // 209
    "Et niveau op",  // 210
    "Et niveau op (Alt+↑)",  // 211
    "Video",  // 212
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 213
    "Zoom ind",  // 214
    "kan ikke eksportere “%s” til “%s”: %s",  // 215
    "nyere",  // 216
    "ældre",  // 217
    "s",  // 218
    "“%s” kan ikke åbnes som en skanning.",  // 219
    "“%s” kunne ikke slettes: %s",  // 220
    "“%s” kunne ikke flyttes til papirkurven: %s",  // 221
    "“%s” kunne ikke skrives: %s",  // 222
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 223
    "“%s” ligger på en skrivebeskyttet placering og kan ikke flyttes til papirkurven.",  // 224
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 225
    "“%s” fører ikke længere til den mappe, der blev skannet. Skan den igen, før noget i den flyttes, slettes eller komprimeres.",  // 226
    "“%s” blev i papirkurven: %s",  // 227
    "📦 Komprimér mappe (tar.gz)",  // 228
    "🗑 Markér til sletning",  // 229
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
    "%s Element konnte nicht gelöscht werden.|%s Elemente konnten nicht gelöscht werden.",  // 8
    "%s Element konnte nicht in den Papierkorb verschoben werden.|%s Elemente konnten nicht in den Papierkorb verschoben werden.",  // 9
    "%s Element ist im Papierkorb geblieben.|%s Elemente sind im Papierkorb geblieben.",  // 10
    "%s Treffer|%s Treffer",  // 11
    "%s weiteres Element|%s weitere Elemente",  // 12
    "%s in den Papierkorb verschoben.",  // 13
    "%s Problem(e) beim Scannen oder Löschen",  // 14
    "%s Problem(e) · %s erwartet, übersprungen",  // 15
    "%s freigebbar",  // 16
    "%s belegt · %s frei von %s",  // 17
    "&Datei",  // 18
    "&Hilfe",  // 19
    "&Werkzeuge",  // 20
    "&Ansicht",  // 21
    "(bei Byte %s)",  // 22
    "--export braucht einen Dateinamen und höchstens einen Ordner.",  // 23
    "Ein Ordner auf dem Weg zu diesem Objekt ist eine symbolische Verknüpfung",  // 24
    "Eine Gruppe, kein einzelnes Element",  // 25
    "Ein Name in der Datei ist leer oder enthält „/“.",  // 26
    "Eine Zahl in der Datei ist negativ oder außerhalb des Bereichs.",  // 27
    "Ein Wert in der Datei ist zu lang.",  // 28
    "Über %s",  // 29
    "Alter",  // 30
    "Bereits an anderer Stelle gezählt – nicht erneut gescannt",  // 31
    "Ein Eintrag in der Datei ist nicht so aufgebaut, wie das Exportformat es verlangt.",  // 32
    "Anderes Dateisystem – nicht gescannt",  // 33
    "Ein anderes Objekt trägt jetzt seinen ursprünglichen Namen",  // 34
    "Anderer Benutzer",  // 35
    "Persönlicher Ordner eines anderen Benutzers",  // 36
    "Anwendungen",  // 37
    "Archive",  // 38
    "Audio",  // 39
    "Automatisch",  // 40
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 41
    "Abbrechen",  // 42
    "Scan abbrechen",  // 43
    "Scan kann nicht geöffnet werden",  // 44
    "Scan kann nicht gespeichert werden",  // 45
    "Auswählen",  // 46
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 47
    "Ordner wählen",  // 48
    "Leeren",  // 49
    "Schließen",  // 50
    "Code/Daten",  // 51
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 52
    "„%s“ wird komprimiert …",  // 53
    "Kopieren",  // 54
    "Pfad kopieren",  // 55
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 56
    "Harte Links nur einmal zählen",  // 57
    "Erstellt",  // 58
    "Dunkel",  // 59
    "Entf Zum Löschen vormerken",  // 60
    "Entf Aus der Löschliste entfernen",  // 61
    "Löschen",  // 62
    "Stattdessen %s Element endgültig löschen? Dies kann nicht rückgängig gemacht werden.|Stattdessen %s Elemente endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 63
    "Fehler beim Löschen",  // 64
    "Alles im Papierkorb endgültig löschen (%s), auch was schon vorher darin lag? Dies kann nicht rückgängig gemacht werden.",  // 65
    "Löschliste",  // 66
    "Löschliste – größte zuerst",  // 67
    "Löschliste: %s · %s",  // 68
    "Endgültig löschen",  // 69
    "Gelöscht",  // 70
    "%s endgültig gelöscht – Speicherplatz freigegeben.",  // 71
    "Löschen fehlgeschlagen",  // 72
    "Auswahl aufheben",  // 73
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 74
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 75
    "Entwickelt von",  // 76
    "Haftungsausschluss",  // 77
    "Hinweis schließen",  // 78
    "Dokumente",  // 79
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 80
    "&Beenden",  // 81
    "Papierkorb leeren",  // 82
    "Papierkorb leeren (%s)",  // 83
    "Gesamtes System (/)",  // 84
    "Erwartet, übersprungen",  // 85
    "Datei",  // 86
    "Dateien",  // 87
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 88
    "Ordner komprimiert",  // 89
    "Ordner",  // 90
    "%s freigegeben.",  // 91
    "Gibt frei: %s",  // 92
    "Ausblenden",  // 93
    "Persönlicher Ordner",  // 94
    "Bilder",  // 95
    "Im Dateimanager",  // 96
    "In den größten Unterordner",  // 97
    "In den größten Unterordner (Alt+↓)",  // 98
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 99
    "Objekte in einem Papierkorb können nicht in einen Papierkorb verschoben werden",  // 100
    "Kelvora",  // 101
    "Sprache",  // 102
    "Hell",  // 103
    "Protokoll",  // 104
    "Protokoll (%s)",  // 105
    "Karte",  // 106
    "Zum Löschen vormerken",  // 107
    "Vorgemerkt",  // 108
    "Markieren, Löschen, Komprimieren und der Dateimanager sind aus.",  // 109
    "Geändert",  // 110
    "Einhängepunkte",  // 111
    "%s Element · %s in den Papierkorb verschieben?|%s Elemente · %s in den Papierkorb verschieben?",  // 112
    "In den Papierkorb verschieben",  // 113
    "%s in den Papierkorb verschoben.",  // 114
    "Name",  // 115
    "Name ist kein gültiges UTF-8",  // 116
    "Nächster",  // 117
    "Kein Zugriff",  // 118
    "Kein Zugriff – Größe unbekannt",  // 119
    "Kein Dateimanager hat geantwortet, und es ist kein Programm zum Öffnen von Ordnern installiert. Installieren Sie einen Dateimanager oder öffnen Sie diesen Ort selbst.",  // 120
    "Kein Dateimanager gefunden",  // 121
    "Keine Treffer",  // 122
    "Keine Treffer in den ersten %s Elementen",  // 123
    "Keine Probleme.",  // 124
    "Keine echten Probleme.",  // 125
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 126
    "Nicht verfügbar für einen aus einer Datei geöffneten Scan: Seine Dateien sind vielleicht nicht auf diesem Computer.",  // 127
    "Nicht vollständig entfernt: Darin ist ein anderes Dateisystem eingehängt, das unverändert blieb",  // 128
    "Nicht gescannt",  // 129
    "Hier gibt es nichts anzuzeigen.",  // 130
    "Öffnen",  // 131
    "Öffnet einen in FILE gespeicherten Scan (unkomprimiert, gzip oder zstd) im Fenster.",  // 132
    "Aktuellen Ordner im Dateimanager öffnen",  // 133
    "Im Dateimanager öffnen",  // 134
    "Scan öffnen",  // 135
    "Geöffnet aus „%s“",  // 136
    "Geöffnet aus „%s“, geschrieben von %s",  // 137
    "Geöffneter Scan",  // 138
    "„%s“ wird geöffnet …",  // 139
    "Sonstiges",  // 140
    "Private Daten anderer Apps",  // 141
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 142
    "Komprimieren fehlgeschlagen",  // 143
    "Zugriff verweigert",  // 144
    "Geschützt",  // 145
    "Geschützter Systemort",  // 146
    "Schnellauswahl",  // 147
    "Lesefehler (kein Zugriff)",  // 148
    "Lesefehler (Einhängepunkt übersprungen)",  // 149
    "Schreibgeschützter Ort",  // 150
    "Netzwerk- oder FUSE-Einhängepunkt – nicht gescannt",  // 151
    "Aus der Löschliste entfernen",  // 152
    "Zuletzt gescannten Ordner erneut öffnen",  // 153
    "Neu scannen",  // 154
    "%s aus dem Papierkorb wiederhergestellt.",  // 155
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 156
    "Scan speichern",  // 157
    "Scannen",  // 158
    "Scannt FOLDER (Standard: der aktuelle Ordner) und schreibt ihn im JSON-Exportformat von ncdu und gdu in FILE („-“ für die Standardausgabe), ohne Fenster.",  // 159
    "Scannt FOLDER im Fenster.",  // 160
    "Scan abgeschlossen: %s Datei|Scan abgeschlossen: %s Dateien",  // 161
    "Scan gestartet",  // 162
    "Scannen … auf %s von %s CPU-Kern|Scannen … auf %s von %s CPU-Kernen",  // 163
    "Suche",  // 164
    "Einstellungen",  // 165
    "Anteil",  // 166
    "Anzeigen",  // 167
    "Alle anzeigen",  // 168
    "Protokoll anzeigen",  // 169
    "Zeigt die Version.",  // 170
    "Zeigt diese Hilfe.",  // 171
    "Größe",  // 172
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 173
    "Kleine Dateien",  // 174
    "Im selben Dateisystem bleiben",  // 175
    "System",  // 176
    "Systembereich oder Datenträgerabbild – nicht gescannt",  // 177
    "Systembereiche (gehören root)",  // 178
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 179
    "Das Archiv konnte nicht erstellt werden.",  // 180
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 181
    "Die komprimierten Daten in der Datei sind beschädigt.",  // 182
    "Die Löschliste ist leer.",  // 183
    "Der Papierkorb der Arbeitsumgebung hat es übernommen und hier nichts vermerkt; stellen Sie es im Dateimanager wieder her",  // 184
    "Die Datei konnte nicht gelesen werden: %s",  // 185
    "Die Datei endet vor dem Scan darin.",  // 186
    "Die Datei ist leer.",  // 187
    "Die Datei ist kein Scan im JSON-Exportformat.",  // 188
    "Die Formatversion der Datei wird nicht unterstützt.",  // 189
    "Der Ordner, aus dem es stammt, existiert nicht mehr",  // 190
    "Das Element konnte nicht verschoben werden",  // 191
    "Das Objekt konnte nicht entfernt werden",  // 192
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 193
    "Der ursprüngliche Ort liegt auf einem anderen Dateisystem",  // 194
    "Der Scan kennt das neue Archiv noch nicht",  // 195
    "Der gescannte Ordner hat sich geändert",  // 196
    "Der gescannte Ordner selbst",  // 197
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 198
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 199
    "Der Papierkorb enthält dieses Objekt nicht mehr",  // 200
    "Design",  // 201
    "Bei großen Ordnern kann das eine Weile dauern.",  // 202
    "Das ist keine gewöhnliche Datei.",  // 203
    "Dies ist kein Papierkorb-Ordner von Ihnen",  // 204
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 205
    "Baum",  // 206
    "Typ",  // 207
    "Tippen zum Suchen",  // 208
    "Rückgängig",  // 209
    "Eine Ebene nach oben",  // 210
    "Eine Ebene nach oben (Alt+↑)",  // 211
    "Video",  // 212
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 213
    "Hineinzoomen",  // 214
    "„%s“ kann nicht nach „%s“ exportiert werden: %s",  // 215
    "neuer",  // 216
    "älter",  // 217
    "s",  // 218
    "„%s“ kann nicht als Scan geöffnet werden.",  // 219
    "„%s“ konnte nicht gelöscht werden: %s",  // 220
    "„%s“ konnte nicht in den Papierkorb verschoben werden: %s",  // 221
    "„%s“ konnte nicht geschrieben werden: %s",  // 222
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 223
    "„%s“ liegt an einem schreibgeschützten Ort und kann nicht in den Papierkorb verschoben werden.",  // 224
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 225
    "„%s“ führt nicht mehr zu dem Ordner, der gescannt wurde. Scannen Sie ihn erneut, bevor darin etwas verschoben, gelöscht oder komprimiert wird.",  // 226
    "„%s“ ist im Papierkorb geblieben: %s",  // 227
    "📦 Ordner komprimieren (tar.gz)",  // 228
    "🗑 Zum Löschen vormerken",  // 229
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
    "%s στοιχείο δεν διαγράφηκε.|%s στοιχεία δεν διαγράφηκαν.",  // 8
    "%s στοιχείο δεν μετακινήθηκε στα απορρίμματα.|%s στοιχεία δεν μετακινήθηκαν στα απορρίμματα.",  // 9
    "%s στοιχείο έμεινε στα απορρίμματα.|%s στοιχεία έμειναν στα απορρίμματα.",  // 10
    "%s αποτέλεσμα|%s αποτελέσματα",  // 11
    "%s ακόμη στοιχείο|%s ακόμη στοιχεία",  // 12
    "%s μετακινήθηκε στα απορρίμματα.",  // 13
    "%s πρόβλημα(τα) κατά τη σάρωση ή τη διαγραφή",  // 14
    "%s πρόβλημα(τα) · %s αναμενόμενα, παραλείφθηκαν",  // 15
    "%s ανακτήσιμα",  // 16
    "%s σε χρήση · %s ελεύθερα από %s",  // 17
    "&Αρχείο",  // 18
    "&Βοήθεια",  // 19
    "&Εργαλεία",  // 20
    "&Προβολή",  // 21
    "(στο byte %s)",  // 22
    "Το --export χρειάζεται ένα όνομα αρχείου και το πολύ έναν φάκελο.",  // 23
    "Ένας φάκελος στη διαδρομή προς αυτό το στοιχείο είναι συμβολικός σύνδεσμος",  // 24
    "Ομάδα, όχι μεμονωμένο στοιχείο",  // 25
    "Ένα όνομα του αρχείου είναι κενό ή περιέχει «/».",  // 26
    "Ένας αριθμός του αρχείου είναι αρνητικός ή εκτός ορίων.",  // 27
    "Μια τιμή του αρχείου είναι πολύ μεγάλη.",  // 28
    "Σχετικά με το %s",  // 29
    "Ηλικία",  // 30
    "Έχει ήδη μετρηθεί αλλού – δεν σαρώθηκε ξανά",  // 31
    "Μια εγγραφή του αρχείου δεν έχει τη δομή που απαιτεί η μορφή εξαγωγής.",  // 32
    "Άλλο σύστημα αρχείων – δεν σαρώθηκε",  // 33
    "Ένα άλλο στοιχείο έχει τώρα το αρχικό του όνομα",  // 34
    "Άλλος χρήστης",  // 35
    "Προσωπικός φάκελος άλλου χρήστη",  // 36
    "Εφαρμογές",  // 37
    "Συμπιεσμένα αρχεία",  // 38
    "Ήχος",  // 39
    "Αυτόματο",  // 40
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 41
    "Ακύρωση",  // 42
    "Διακοπή",  // 43
    "Δεν είναι δυνατό το άνοιγμα της σάρωσης",  // 44
    "Δεν είναι δυνατή η αποθήκευση της σάρωσης",  // 45
    "Επιλογή",  // 46
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 47
    "Επιλογή φακέλου",  // 48
    "Εκκαθάριση",  // 49
    "Κλείσιμο",  // 50
    "Κώδικας/Δεδομένα",  // 51
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 52
    "Συμπίεση «%s»…",  // 53
    "Αντιγραφή",  // 54
    "Αντιγραφή διαδρομής",  // 55
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 56
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 57
    "Δημιουργία",  // 58
    "Σκοτεινό",  // 59
    "Del Σήμανση για διαγραφή",  // 60
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 61
    "Διαγραφή",  // 62
    "Οριστική διαγραφή %s στοιχείου αντί αυτού; Η ενέργεια δεν αναιρείται.|Οριστική διαγραφή %s στοιχείων αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 63
    "Σφάλμα διαγραφής",  // 64
    "Οριστική διαγραφή όλων όσων βρίσκονται στα απορρίμματα (%s), μαζί με όσα υπήρχαν ήδη εκεί; Η ενέργεια δεν αναιρείται.",  // 65
    "Λίστα διαγραφής",  // 66
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 67
    "Λίστα διαγραφής: %s · %s",  // 68
    "Οριστική διαγραφή",  // 69
    "Διαγράφηκε",  // 70
    "Διαγράφηκαν οριστικά %s — ο χώρος ελευθερώθηκε.",  // 71
    "Η διαγραφή απέτυχε",  // 72
    "Αποεπιλογή",  // 73
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 74
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 75
    "Ανάπτυξη από",  // 76
    "Αποποίηση ευθυνών",  // 77
    "Απόρριψη ειδοποίησης",  // 78
    "Έγγραφα",  // 79
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 80
    "Έ&ξοδος",  // 81
    "Άδειασμα απορριμμάτων",  // 82
    "Άδειασμα απορριμμάτων (%s)",  // 83
    "Ολόκληρο το σύστημα (/)",  // 84
    "Αναμενόμενα, παραλείφθηκαν",  // 85
    "Αρχείο",  // 86
    "Αρχεία",  // 87
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 88
    "Ο φάκελος συμπιέστηκε",  // 89
    "Φάκελοι",  // 90
    "Ελευθερώθηκαν %s.",  // 91
    "Ελευθερώνει: %s",  // 92
    "Απόκρυψη",  // 93
    "Προσωπικός φάκελος",  // 94
    "Εικόνες",  // 95
    "Άνοιγμα φακέλου",  // 96
    "Στον μεγαλύτερο υποφάκελο",  // 97
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 98
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 99
    "Τα στοιχεία μέσα στα απορρίμματα δεν μπορούν να μετακινηθούν στα απορρίμματα",  // 100
    "Kelvora",  // 101
    "Γλώσσα",  // 102
    "Φωτεινό",  // 103
    "Καταγραφή",  // 104
    "Καταγραφή (%s)",  // 105
    "Χάρτης",  // 106
    "Σήμανση για διαγραφή",  // 107
    "Σημειωμένο",  // 108
    "Η επισήμανση, η διαγραφή, η συμπίεση και η διαχείριση αρχείων είναι ανενεργές.",  // 109
    "Τροποποίηση",  // 110
    "Σημεία προσάρτησης",  // 111
    "Μετακίνηση %s στοιχείου · %s στα απορρίμματα;|Μετακίνηση %s στοιχείων · %s στα απορρίμματα;",  // 112
    "Μετακίνηση στα απορρίμματα",  // 113
    "Μετακινήθηκαν %s στα απορρίμματα.",  // 114
    "Όνομα",  // 115
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 116
    "Επόμενο",  // 117
    "Χωρίς πρόσβαση",  // 118
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 119
    "Καμία διαχείριση αρχείων δεν απάντησε και δεν είναι εγκατεστημένο πρόγραμμα για το άνοιγμα φακέλων. Εγκαταστήστε μια διαχείριση αρχείων ή ανοίξτε αυτή τη θέση μόνοι σας.",  // 120
    "Δεν βρέθηκε διαχείριση αρχείων",  // 121
    "Κανένα αποτέλεσμα",  // 122
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 123
    "Κανένα πρόβλημα.",  // 124
    "Κανένα πραγματικό πρόβλημα.",  // 125
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 126
    "Δεν είναι διαθέσιμο για σάρωση που άνοιξε από αρχείο: τα αρχεία της ίσως δεν βρίσκονται σε αυτόν τον υπολογιστή.",  // 127
    "Δεν αφαιρέθηκε πλήρως: μέσα είναι προσαρτημένο άλλο σύστημα αρχείων, που έμεινε ως είχε",  // 128
    "Δεν σαρώθηκε",  // 129
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 130
    "Άνοιγμα",  // 131
    "Ανοίγει στο παράθυρο μια σάρωση αποθηκευμένη στο FILE (απλό, gzip ή zstd).",  // 132
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 133
    "Άνοιγμα στη διαχείριση αρχείων",  // 134
    "Άνοιγμα σάρωσης",  // 135
    "Άνοιξε από το «%s»",  // 136
    "Άνοιξε από το «%s», γράφτηκε από %s",  // 137
    "Ανοιγμένη σάρωση",  // 138
    "Άνοιγμα του «%s» …",  // 139
    "Άλλα",  // 140
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 141
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 142
    "Η συμπίεση απέτυχε",  // 143
    "Δεν επιτρέπεται η πρόσβαση",  // 144
    "Προστατευμένο",  // 145
    "Προστατευμένη θέση συστήματος",  // 146
    "Γρήγορη επιλογή",  // 147
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 148
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 149
    "Θέση μόνο για ανάγνωση",  // 150
    "Απομακρυσμένη προσάρτηση ή FUSE – δεν σαρώθηκε",  // 151
    "Αφαίρεση από τη λίστα διαγραφής",  // 152
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 153
    "Επανασάρωση",  // 154
    "Επαναφέρθηκαν %s από τα απορρίμματα.",  // 155
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 156
    "Αποθήκευση σάρωσης",  // 157
    "Σάρωση",  // 158
    "Σαρώνει τον φάκελο FOLDER (προεπιλογή: ο τρέχων φάκελος) και τον γράφει στο FILE σε μορφή εξαγωγής JSON των ncdu και gdu («-» για την τυπική έξοδο), χωρίς παράθυρο.",  // 159
    "Σαρώνει τον φάκελο FOLDER στο παράθυρο.",  // 160
    "Η σάρωση ολοκληρώθηκε: %s αρχείο|Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 161
    "Η σάρωση ξεκίνησε",  // 162
    "Σάρωση… σε %s από %s πυρήνα CPU|Σάρωση… σε %s από %s πυρήνες CPU",  // 163
    "Αναζήτηση",  // 164
    "Ρυθμίσεις",  // 165
    "Μερίδιο",  // 166
    "Εμφάνιση",  // 167
    "Εμφάνιση όλων",  // 168
    "Εμφάνιση καταγραφής",  // 169
    "Εμφανίζει την έκδοση.",  // 170
    "Εμφανίζει αυτή τη βοήθεια.",  // 171
    "Μέγεθος",  // 172
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 173
    "Μικρά αρχεία",  // 174
    "Παραμονή σε ένα σύστημα αρχείων",  // 175
    "Σύστημα",  // 176
    "Περιοχή συστήματος ή εικόνα δίσκου – δεν σαρώθηκε",  // 177
    "Περιοχές συστήματος (ανήκουν στον root)",  // 178
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 179
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 180
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 181
    "Τα συμπιεσμένα δεδομένα του αρχείου είναι κατεστραμμένα.",  // 182
    "Η λίστα διαγραφής είναι κενή.",  // 183
    "Τα απορρίμματα της επιφάνειας εργασίας το πήραν χωρίς να κρατήσουν εγγραφή εδώ· επαναφέρετέ το από τη διαχείριση αρχείων",  // 184
    "Δεν ήταν δυνατή η ανάγνωση του αρχείου: %s",  // 185
    "Το αρχείο τελειώνει πριν από τη σάρωση που περιέχει.",  // 186
    "Το αρχείο είναι κενό.",  // 187
    "Το αρχείο δεν είναι σάρωση σε μορφή εξαγωγής JSON.",  // 188
    "Η έκδοση μορφής του αρχείου δεν υποστηρίζεται.",  // 189
    "Ο φάκελος από τον οποίο προήλθε δεν υπάρχει πια",  // 190
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 191
    "Δεν ήταν δυνατή η αφαίρεση του στοιχείου",  // 192
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 193
    "Η αρχική θέση βρίσκεται σε άλλο σύστημα αρχείων",  // 194
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 195
    "Ο σαρωμένος φάκελος άλλαξε",  // 196
    "Ο ίδιος ο φάκελος της σάρωσης",  // 197
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 198
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 199
    "Τα απορρίμματα δεν περιέχουν πια αυτό το στοιχείο",  // 200
    "Θέμα",  // 201
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 202
    "Αυτό δεν είναι κανονικό αρχείο.",  // 203
    "Αυτός δεν είναι δικός σας φάκελος απορριμμάτων",  // 204
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 205
    "Δέντρο",  // 206
    "Τύπος",  // 207
    "Πληκτρολογήστε για αναζήτηση",  // 208
    "Αναίρεση",  // 209
    "Ένα επίπεδο πάνω",  // 210
    "Ένα επίπεδο πάνω (Alt+↑)",  // 211
    "Βίντεο",  // 212
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 213
    "Μεγέθυνση",  // 214
    "δεν είναι δυνατή η εξαγωγή του «%s» στο «%s»: %s",  // 215
    "νεότερα",  // 216
    "παλαιότερα",  // 217
    "δ",  // 218
    "Το «%s» δεν μπορεί να ανοιχτεί ως σάρωση.",  // 219
    "Το «%s» δεν διαγράφηκε: %s",  // 220
    "Το «%s» δεν μετακινήθηκε στα απορρίμματα: %s",  // 221
    "Δεν ήταν δυνατή η εγγραφή του «%s»: %s",  // 222
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 223
    "Το «%s» βρίσκεται σε θέση μόνο για ανάγνωση και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 224
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 225
    "Το «%s» δεν οδηγεί πλέον στον φάκελο που σαρώθηκε. Σαρώστε τον ξανά πριν μετακινηθεί, διαγραφεί ή συμπιεστεί οτιδήποτε μέσα του.",  // 226
    "Το «%s» έμεινε στα απορρίμματα: %s",  // 227
    "📦 Συμπίεση φακέλου (tar.gz)",  // 228
    "🗑 Σήμανση για διαγραφή",  // 229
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
    "%s elemento no se pudo eliminar.|%s de elementos no se pudieron eliminar.|%s elementos no se pudieron eliminar.",  // 8
    "%s elemento no se pudo mover a la papelera.|%s de elementos no se pudieron mover a la papelera.|%s elementos no se pudieron mover a la papelera.",  // 9
    "%s elemento se quedó en la papelera.|%s de elementos se quedaron en la papelera.|%s elementos se quedaron en la papelera.",  // 10
    "%s coincidencia|%s de coincidencias|%s coincidencias",  // 11
    "%s elemento más|%s de elementos más|%s elementos más",  // 12
    "%s movido a la papelera.",  // 13
    "%s problema(s) al analizar o eliminar",  // 14
    "%s problema(s) · %s esperados, omitidos",  // 15
    "%s recuperables",  // 16
    "%s usados · %s libres de %s",  // 17
    "&Archivo",  // 18
    "Ay&uda",  // 19
    "&Herramientas",  // 20
    "&Ver",  // 21
    "(en el byte %s)",  // 22
    "--export necesita un nombre de archivo y como mucho una carpeta.",  // 23
    "Una carpeta en la ruta de este elemento es un enlace simbólico",  // 24
    "Un grupo, no un solo elemento",  // 25
    "Un nombre del archivo está vacío o contiene «/».",  // 26
    "Un número del archivo es negativo o está fuera de rango.",  // 27
    "Un valor del archivo es demasiado largo.",  // 28
    "Acerca de %s",  // 29
    "Antigüedad",  // 30
    "Ya contada en otro lugar – no se analiza de nuevo",  // 31
    "Una entrada del archivo no tiene la estructura que exige el formato de exportación.",  // 32
    "Otro sistema de archivos – sin analizar",  // 33
    "Otro elemento tiene ahora su nombre original",  // 34
    "Otro usuario",  // 35
    "Carpeta personal de otro usuario",  // 36
    "Aplicaciones",  // 37
    "Archivos comprimidos",  // 38
    "Sonido",  // 39
    "Automático",  // 40
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 41
    "Cancelar",  // 42
    "Cancelar análisis",  // 43
    "No se puede abrir el análisis",  // 44
    "No se puede guardar el análisis",  // 45
    "Elegir",  // 46
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 47
    "Elegir carpeta",  // 48
    "Vaciar",  // 49
    "Cerrar",  // 50
    "Código/Datos",  // 51
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 52
    "Comprimiendo «%s»…",  // 53
    "Copiar",  // 54
    "Copiar ruta",  // 55
    "No se pudo escribir el registro de la papelera",  // 56
    "Contar los enlaces duros una sola vez",  // 57
    "Creado",  // 58
    "Oscuro",  // 59
    "Supr Marcar para eliminar",  // 60
    "Supr Quitar de la lista de eliminación",  // 61
    "Eliminar",  // 62
    "¿Eliminar en su lugar %s elemento de forma permanente? Esta acción no se puede deshacer.|¿Eliminar en su lugar %s de elementos de forma permanente? Esta acción no se puede deshacer.|¿Eliminar en su lugar %s elementos de forma permanente? Esta acción no se puede deshacer.",  // 63
    "Error al eliminar",  // 64
    "¿Eliminar de forma permanente todo lo que hay en la papelera (%s), incluido lo que ya estaba allí? Esta acción no se puede deshacer.",  // 65
    "Lista de eliminación",  // 66
    "Lista de eliminación – los más grandes primero",  // 67
    "Lista de eliminación: %s · %s",  // 68
    "Eliminar permanentemente",  // 69
    "Eliminado",  // 70
    "%s eliminados permanentemente — espacio liberado.",  // 71
    "Falló la eliminación",  // 72
    "Deseleccionar",  // 73
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 74
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 75
    "Desarrollado por",  // 76
    "Aviso legal",  // 77
    "Descartar aviso",  // 78
    "Documentos",  // 79
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 80
    "&Salir",  // 81
    "Vaciar la papelera",  // 82
    "Vaciar la papelera (%s)",  // 83
    "Todo el sistema (/)",  // 84
    "Esperados, omitidos",  // 85
    "Archivo",  // 86
    "Archivos",  // 87
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 88
    "Carpeta comprimida",  // 89
    "Carpetas",  // 90
    "%s liberados.",  // 91
    "Libera: %s",  // 92
    "Ocultar",  // 93
    "Carpeta personal",  // 94
    "Imágenes",  // 95
    "Mostrar en carpeta",  // 96
    "A la subcarpeta más grande",  // 97
    "A la subcarpeta más grande (Alt+↓)",  // 98
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 99
    "Los elementos que están en una papelera no se pueden mover a una papelera",  // 100
    "Kelvora",  // 101
    "Idioma",  // 102
    "Claro",  // 103
    "Registro",  // 104
    "Registro (%s)",  // 105
    "Mapa",  // 106
    "Marcar para eliminar",  // 107
    "Marcado",  // 108
    "Marcar, eliminar, comprimir y el gestor de archivos están desactivados.",  // 109
    "Modificado",  // 110
    "Puntos de montaje",  // 111
    "¿Mover %s elemento · %s a la papelera?|¿Mover %s de elementos · %s a la papelera?|¿Mover %s elementos · %s a la papelera?",  // 112
    "Mover a la papelera",  // 113
    "%s movidos a la papelera.",  // 114
    "Nombre",  // 115
    "El nombre no es UTF-8 válido",  // 116
    "Siguiente",  // 117
    "Sin acceso",  // 118
    "Sin acceso – tamaño desconocido",  // 119
    "Ningún gestor de archivos respondió y no hay ningún programa instalado para abrir carpetas. Instale un gestor de archivos o abra esta ubicación usted mismo.",  // 120
    "No se encontró ningún gestor de archivos",  // 121
    "Sin coincidencias",  // 122
    "Sin coincidencias en los primeros %s elementos",  // 123
    "Sin problemas.",  // 124
    "Sin problemas reales.",  // 125
    "No hay ninguna papelera disponible para esta ubicación",  // 126
    "No disponible para un análisis abierto desde un archivo: puede que sus archivos no estén en este equipo.",  // 127
    "No se eliminó por completo: dentro hay montado otro sistema de archivos, que se dejó como estaba",  // 128
    "Sin analizar",  // 129
    "No hay nada que mostrar aquí.",  // 130
    "Abrir",  // 131
    "Abre en la ventana un análisis guardado en FILE (sin comprimir, gzip o zstd).",  // 132
    "Abrir la carpeta actual en el gestor de archivos",  // 133
    "Abrir en el gestor de archivos",  // 134
    "Abrir análisis",  // 135
    "Abierto desde «%s»",  // 136
    "Abierto desde «%s», escrito por %s",  // 137
    "Análisis abierto",  // 138
    "Abriendo «%s» …",  // 139
    "Otros",  // 140
    "Datos privados de otras aplicaciones",  // 141
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 142
    "Falló la compresión",  // 143
    "Permiso denegado",  // 144
    "Protegido",  // 145
    "Ubicación protegida del sistema",  // 146
    "Selección rápida",  // 147
    "Error de lectura (sin acceso)",  // 148
    "Error de lectura (montaje omitido)",  // 149
    "Ubicación de solo lectura",  // 150
    "Montaje remoto o FUSE – sin analizar",  // 151
    "Quitar de la lista de eliminación",  // 152
    "Volver a abrir la última carpeta analizada",  // 153
    "Volver a analizar",  // 154
    "%s restaurados de la papelera.",  // 155
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 156
    "Guardar análisis",  // 157
    "Análisis",  // 158
    "Analiza FOLDER (por omisión: la carpeta actual) y lo escribe en FILE en el formato de exportación JSON de ncdu y gdu («-» para la salida estándar), sin ventana.",  // 159
    "Analiza FOLDER en la ventana.",  // 160
    "Análisis completado: %s archivo|Análisis completado: %s de archivos|Análisis completado: %s archivos",  // 161
    "Análisis iniciado",  // 162
    "Analizando… en %s de %s núcleo de CPU|Analizando… en %s de %s de núcleos de CPU|Analizando… en %s de %s núcleos de CPU",  // 163
    "Buscar",  // 164
    "Configuración",  // 165
    "Proporción",  // 166
    "Mostrar",  // 167
    "Mostrar todo",  // 168
    "Mostrar registro",  // 169
    "Muestra la versión.",  // 170
    "Muestra esta ayuda.",  // 171
    "Tamaño",  // 172
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 173
    "Archivos pequeños",  // 174
    "Permanecer en un solo sistema de archivos",  // 175
    "Sistema",  // 176
    "Área del sistema o imagen de disco – sin analizar",  // 177
    "Áreas del sistema (propiedad de root)",  // 178
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 179
    "No se pudo crear el archivo comprimido.",  // 180
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 181
    "Los datos comprimidos del archivo están dañados.",  // 182
    "La lista de eliminación está vacía.",  // 183
    "La papelera del escritorio lo recibió sin dejar ningún registro aquí; restáurelo con el gestor de archivos",  // 184
    "No se pudo leer el archivo: %s",  // 185
    "El archivo termina antes que el análisis que contiene.",  // 186
    "El archivo está vacío.",  // 187
    "El archivo no es un análisis en el formato de exportación JSON.",  // 188
    "La versión del formato del archivo no es compatible.",  // 189
    "La carpeta de la que procede ya no existe",  // 190
    "No se pudo mover el elemento",  // 191
    "No se pudo eliminar el elemento",  // 192
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 193
    "La ubicación original está en otro sistema de archivos",  // 194
    "El análisis aún no conoce el nuevo archivo comprimido",  // 195
    "La carpeta analizada ha cambiado",  // 196
    "La propia carpeta analizada",  // 197
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 198
    "La papelera ya contiene demasiados archivos con ese nombre",  // 199
    "La papelera ya no contiene este elemento",  // 200
    "Tema",  // 201
    "Esto puede tardar un poco en carpetas grandes.",  // 202
    "No es un archivo normal.",  // 203
    "Esta no es una carpeta de papelera suya",  // 204
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 205
    "Árbol",  // 206
    "Tipo",  // 207
    "Escriba para buscar",  // 208
    "Deshacer",  // 209
    "Subir un nivel",  // 210
    "Subir un nivel (Alt+↑)",  // 211
    "Vídeo",  // 212
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 213
    "Acercar",  // 214
    "no se puede exportar «%s» a «%s»: %s",  // 215
    "más reciente",  // 216
    "más antiguo",  // 217
    "s",  // 218
    "«%s» no se puede abrir como análisis.",  // 219
    "«%s» no se pudo eliminar: %s",  // 220
    "«%s» no se pudo mover a la papelera: %s",  // 221
    "No se pudo escribir «%s»: %s",  // 222
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 223
    "«%s» está en una ubicación de solo lectura y no se puede mover a la papelera.",  // 224
    "«%s» está protegido y no se puede mover a la papelera.",  // 225
    "«%s» ya no lleva a la carpeta que se analizó. Vuelva a analizarla antes de mover, eliminar o comprimir algo de ella.",  // 226
    "«%s» se quedó en la papelera: %s",  // 227
    "📦 Comprimir carpeta (tar.gz)",  // 228
    "🗑 Marcar para eliminar",  // 229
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
    "%s kohde jäi poistamatta.|%s kohdetta jäi poistamatta.",  // 8
    "%s kohde jäi siirtämättä roskakoriin.|%s kohdetta jäi siirtämättä roskakoriin.",  // 9
    "%s kohde jäi roskakoriin.|%s kohdetta jäi roskakoriin.",  // 10
    "%s osuma|%s osumaa",  // 11
    "%s kohde lisää|%s kohdetta lisää",  // 12
    "%s siirretty roskakoriin.",  // 13
    "%s ongelmaa skannauksessa tai poistossa",  // 14
    "%s ongelmaa · %s odotettua, ohitettu",  // 15
    "%s vapautettavissa",  // 16
    "%s käytössä · %s vapaana / %s",  // 17
    "&Tiedosto",  // 18
    "O&hje",  // 19
    "T&yökalut",  // 20
    "&Näytä",  // 21
    "(tavussa %s)",  // 22
    "--export tarvitsee tiedostonimen ja enintään yhden kansion.",  // 23
    "Jokin tämän kohteen polun kansioista on symbolinen linkki",  // 24
    "Ryhmä, ei yksittäinen kohde",  // 25
    "Tiedoston nimi on tyhjä tai sisältää merkin ”/”.",  // 26
    "Tiedoston luku on negatiivinen tai sallitun alueen ulkopuolella.",  // 27
    "Tiedoston arvo on liian pitkä.",  // 28
    "Tietoja sovelluksesta %s",  // 29
    "Ikä",  // 30
    "Laskettu jo muualla – ei skannattu uudelleen",  // 31
    "Tiedoston merkintä ei ole vientimuodon vaatimassa asussa.",  // 32
    "Eri tiedostojärjestelmä – ei skannattu",  // 33
    "Toisella kohteella on nyt sen alkuperäinen nimi",  // 34
    "Toinen käyttäjä",  // 35
    "Toisen käyttäjän kotikansio",  // 36
    "Sovellukset",  // 37
    "Arkistot",  // 38
    "Ääni",  // 39
    "Automaattinen",  // 40
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 41
    "Peru",  // 42
    "Peru skannaus",  // 43
    "Skannausta ei voi avata",  // 44
    "Skannausta ei voi tallentaa",  // 45
    "Valitse",  // 46
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 47
    "Valitse kansio",  // 48
    "Tyhjennä",  // 49
    "Sulje",  // 50
    "Koodi/data",  // 51
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 52
    "Pakataan ”%s” …",  // 53
    "Kopioi",  // 54
    "Kopioi polku",  // 55
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 56
    "Laske kovat linkit vain kerran",  // 57
    "Luotu",  // 58
    "Tumma",  // 59
    "Del Merkitse poistettavaksi",  // 60
    "Del Poista poistolistalta",  // 61
    "Poista",  // 62
    "Poistetaanko sen sijaan %s kohde pysyvästi? Tätä ei voi perua.|Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 63
    "Poistovirhe",  // 64
    "Poistetaanko kaikki roskakorissa oleva pysyvästi (%s), myös sinne aiemmin siirretty? Tätä ei voi perua.",  // 65
    "Poistolista",  // 66
    "Poistolista – suurimmat ensin",  // 67
    "Poistolista: %s · %s",  // 68
    "Poista pysyvästi",  // 69
    "Poistettu",  // 70
    "%s poistettu pysyvästi — tilaa vapautettu.",  // 71
    "Poisto epäonnistui",  // 72
    "Poista valinta",  // 73
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 74
    "Tunnistettu roina – yleensä turvallista poistaa",  // 75
    "Kehittäjä",  // 76
    "Vastuuvapauslauseke",  // 77
    "Hylkää ilmoitus",  // 78
    "Asiakirjat",  // 79
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 80
    "&Lopeta",  // 81
    "Tyhjennä roskakori",  // 82
    "Tyhjennä roskakori (%s)",  // 83
    "Koko järjestelmä (/)",  // 84
    "Odotettu, ohitettu",  // 85
    "Tiedosto",  // 86
    "Tiedostot",  // 87
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 88
    "Kansio pakattu",  // 89
    "Kansiot",  // 90
    "%s vapautettu.",  // 91
    "Vapauttaa: %s",  // 92
    "Piilota",  // 93
    "Kotikansio",  // 94
    "Kuvat",  // 95
    "Näytä kansiossa",  // 96
    "Suurimpaan alikansioon",  // 97
    "Suurimpaan alikansioon (Alt+↓)",  // 98
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 99
    "Roskakorissa olevia kohteita ei voi siirtää roskakoriin",  // 100
    "Kelvora",  // 101
    "Kieli",  // 102
    "Vaalea",  // 103
    "Loki",  // 104
    "Loki (%s)",  // 105
    "Kartta",  // 106
    "Merkitse poistettavaksi",  // 107
    "Merkitty",  // 108
    "Merkitseminen, poistaminen, pakkaaminen ja tiedostonhallinta ovat pois käytöstä.",  // 109
    "Muokattu",  // 110
    "Liitospisteet",  // 111
    "Siirretäänkö %s kohde · %s roskakoriin?|Siirretäänkö %s kohdetta · %s roskakoriin?",  // 112
    "Siirrä roskakoriin",  // 113
    "%s siirretty roskakoriin.",  // 114
    "Nimi",  // 115
    "Nimi ei ole kelvollista UTF-8:aa",  // 116
    "Seuraava",  // 117
    "Ei käyttöoikeutta",  // 118
    "Ei käyttöoikeutta – koko tuntematon",  // 119
    "Mikään tiedostonhallinta ei vastannut, eikä kansioiden avaamiseen ole asennettu ohjelmaa. Asenna tiedostonhallinta tai avaa tämä sijainti itse.",  // 120
    "Tiedostonhallintaa ei löytynyt",  // 121
    "Ei osumia",  // 122
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 123
    "Ei ongelmia.",  // 124
    "Ei todellisia ongelmia.",  // 125
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 126
    "Ei käytettävissä tiedostosta avatulle skannaukselle: sen tiedostot eivät ehkä ole tällä tietokoneella.",  // 127
    "Ei poistettu kokonaan: sisällä on liitetty toinen tiedostojärjestelmä, joka jätettiin ennalleen",  // 128
    "Ei skannattu",  // 129
    "Täällä ei ole mitään näytettävää.",  // 130
    "Avaa",  // 131
    "Avaa ikkunaan tiedostoon FILE tallennetun skannauksen (pakkaamaton, gzip tai zstd).",  // 132
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 133
    "Avaa tiedostonhallinnassa",  // 134
    "Avaa skannaus",  // 135
    "Avattu tiedostosta ”%s”",  // 136
    "Avattu tiedostosta ”%s”, kirjoittaja %s",  // 137
    "Avattu skannaus",  // 138
    "Avataan ”%s” …",  // 139
    "Muut",  // 140
    "Muiden sovellusten yksityiset tiedot",  // 141
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 142
    "Pakkaus epäonnistui",  // 143
    "Käyttö estetty",  // 144
    "Suojattu",  // 145
    "Suojattu järjestelmäsijainti",  // 146
    "Pikavalinta",  // 147
    "Lukuvirhe (ei käyttöoikeutta)",  // 148
    "Lukuvirhe (ohitettu liitos)",  // 149
    "Vain luku -sijainti",  // 150
    "Etä- tai FUSE-liitos – ei skannattu",  // 151
    "Poista poistolistalta",  // 152
    "Avaa viimeksi skannattu kansio uudelleen",  // 153
    "Skannaa uudelleen",  // 154
    "%s palautettu roskakorista.",  // 155
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 156
    "Tallenna skannaus",  // 157
    "Skannaus",  // 158
    "Skannaa kansion FOLDER (oletus: nykyinen kansio) ja kirjoittaa sen tiedostoon FILE ncdu:n ja gdu:n JSON-vientimuodossa (”-” vakiotulosteelle) ilman ikkunaa.",  // 159
    "Skannaa kansion FOLDER ikkunassa.",  // 160
    "Skannaus valmis: %s tiedosto|Skannaus valmis: %s tiedostoa",  // 161
    "Skannaus aloitettu",  // 162
    "Skannataan … %s/%s suoritinytimellä|Skannataan … %s/%s suoritinytimellä",  // 163
    "Haku",  // 164
    "Asetukset",  // 165
    "Osuus",  // 166
    "Näytä",  // 167
    "Näytä kaikki",  // 168
    "Näytä loki",  // 169
    "Näyttää version.",  // 170
    "Näyttää tämän ohjeen.",  // 171
    "Koko",  // 172
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 173
    "Pienet tiedostot",  // 174
    "Pysy yhdessä tiedostojärjestelmässä",  // 175
    "Järjestelmä",  // 176
    "Järjestelmäalue tai levykuva – ei skannattu",  // 177
    "Järjestelmäalueet (omistaja root)",  // 178
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 179
    "Arkistoa ei voitu luoda.",  // 180
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 181
    "Tiedoston pakatut tiedot ovat vioittuneet.",  // 182
    "Poistolista on tyhjä.",  // 183
    "Työpöydän roskakori otti sen eikä jättänyt siitä tietoa tänne; palauta se tiedostonhallinnassa",  // 184
    "Tiedostoa ei voitu lukea: %s",  // 185
    "Tiedosto loppuu ennen siinä olevaa skannausta.",  // 186
    "Tiedosto on tyhjä.",  // 187
    "Tiedosto ei ole JSON-vientimuotoinen skannaus.",  // 188
    "Tiedoston muotoversiota ei tueta.",  // 189
    "Kansiota, josta se tuli, ei enää ole",  // 190
    "Kohdetta ei voitu siirtää",  // 191
    "Kohdetta ei voitu poistaa",  // 192
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 193
    "Alkuperäinen sijainti on toisessa tiedostojärjestelmässä",  // 194
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 195
    "Skannattu kansio on muuttunut",  // 196
    "Skannattu kansio itse",  // 197
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 198
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 199
    "Roskakorissa ei enää ole tätä kohdetta",  // 200
    "Teema",  // 201
    "Suurilla kansioilla tämä voi kestää hetken.",  // 202
    "Tämä ei ole tavallinen tiedosto.",  // 203
    "Tämä ei ole sinun roskakorikansiosi",  // 204
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 205
    "Puu",  // 206
    "Tyyppi",  // 207
    "Kirjoita hakeaksesi",  // 208
    "Kumoa",  // 209
    "Tasoa ylemmäs",  // 210
    "Tasoa ylemmäs (Alt+↑)",  // 211
    "Video",  // 212
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 213
    "Lähennä",  // 214
    "kohdetta ”%s” ei voi viedä tiedostoon ”%s”: %s",  // 215
    "uudempi",  // 216
    "vanhempi",  // 217
    "s",  // 218
    "”%s” ei avaudu skannauksena.",  // 219
    "”%s” ei voitu poistaa: %s",  // 220
    "”%s” ei voitu siirtää roskakoriin: %s",  // 221
    "Tiedostoa ”%s” ei voitu kirjoittaa: %s",  // 222
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 223
    "”%s” on vain luku -sijainnissa eikä sitä voi siirtää roskakoriin.",  // 224
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 225
    "”%s” ei enää johda skannattuun kansioon. Skannaa se uudelleen ennen kuin siirrät, poistat tai pakkaat siitä mitään.",  // 226
    "”%s” jäi roskakoriin: %s",  // 227
    "📦 Pakkaa kansio (tar.gz)",  // 228
    "🗑 Merkitse poistettavaksi",  // 229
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
    "%s élément n’a pas pu être supprimé.|%s d’éléments n’ont pas pu être supprimés.|%s éléments n’ont pas pu être supprimés.",  // 8
    "%s élément n’a pas pu être mis à la corbeille.|%s d’éléments n’ont pas pu être mis à la corbeille.|%s éléments n’ont pas pu être mis à la corbeille.",  // 9
    "%s élément est resté dans la corbeille.|%s d’éléments sont restés dans la corbeille.|%s éléments sont restés dans la corbeille.",  // 10
    "%s résultat|%s de résultats|%s résultats",  // 11
    "%s autre élément|%s d’autres éléments|%s autres éléments",  // 12
    "%s mis à la corbeille.",  // 13
    "%s problème(s) lors de l’analyse ou de la suppression",  // 14
    "%s problème(s) · %s attendus, ignorés",  // 15
    "%s récupérables",  // 16
    "%s utilisés · %s libres sur %s",  // 17
    "&Fichier",  // 18
    "&Aide",  // 19
    "&Outils",  // 20
    "A&ffichage",  // 21
    "(à l’octet %s)",  // 22
    "--export demande un nom de fichier et au plus un dossier.",  // 23
    "Un dossier sur le chemin de cet élément est un lien symbolique",  // 24
    "Un groupe, pas un élément seul",  // 25
    "Un nom du fichier est vide ou contient « / ».",  // 26
    "Un nombre du fichier est négatif ou hors limites.",  // 27
    "Une valeur du fichier est trop longue.",  // 28
    "À propos de %s",  // 29
    "Âge",  // 30
    "Déjà compté ailleurs – non analysé à nouveau",  // 31
    "Une entrée du fichier n’est pas structurée comme l’exige le format d’export.",  // 32
    "Autre système de fichiers – non analysé",  // 33
    "Un autre élément porte maintenant son nom d’origine",  // 34
    "Autre utilisateur",  // 35
    "Dossier personnel d’un autre utilisateur",  // 36
    "Applications",  // 37
    "Archives",  // 38
    "Audio",  // 39
    "Automatique",  // 40
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 41
    "Annuler",  // 42
    "Annuler l’analyse",  // 43
    "Impossible d’ouvrir l’analyse",  // 44
    "Impossible d’enregistrer l’analyse",  // 45
    "Choisir",  // 46
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 47
    "Choisir un dossier",  // 48
    "Vider",  // 49
    "Fermer",  // 50
    "Code/Données",  // 51
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 52
    "Compression de « %s »…",  // 53
    "Copier",  // 54
    "Copier le chemin",  // 55
    "Impossible d’écrire l’information de corbeille",  // 56
    "Ne compter les liens physiques qu’une fois",  // 57
    "Créé",  // 58
    "Sombre",  // 59
    "Suppr Marquer pour suppression",  // 60
    "Suppr Retirer de la liste de suppression",  // 61
    "Supprimer",  // 62
    "Supprimer plutôt %s élément définitivement ? Cette action est irréversible.|Supprimer plutôt %s d’éléments définitivement ? Cette action est irréversible.|Supprimer plutôt %s éléments définitivement ? Cette action est irréversible.",  // 63
    "Erreur de suppression",  // 64
    "Supprimer définitivement tout le contenu de la corbeille (%s), y compris ce qui s’y trouvait déjà ? Cette action est irréversible.",  // 65
    "Liste de suppression",  // 66
    "Liste de suppression – les plus gros d’abord",  // 67
    "Liste de suppression : %s · %s",  // 68
    "Supprimer définitivement",  // 69
    "Supprimé",  // 70
    "%s supprimés définitivement — espace libéré.",  // 71
    "Échec de la suppression",  // 72
    "Désélectionner",  // 73
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 74
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 75
    "Développé par",  // 76
    "Avertissement",  // 77
    "Masquer l’avis",  // 78
    "Documents",  // 79
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 80
    "&Quitter",  // 81
    "Vider la corbeille",  // 82
    "Vider la corbeille (%s)",  // 83
    "Système entier (/)",  // 84
    "Attendus, ignorés",  // 85
    "Fichier",  // 86
    "Fichiers",  // 87
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 88
    "Dossier compressé",  // 89
    "Dossiers",  // 90
    "%s libérés.",  // 91
    "Libère : %s",  // 92
    "Masquer",  // 93
    "Dossier personnel",  // 94
    "Images",  // 95
    "Afficher le dossier",  // 96
    "Dans le plus grand sous-dossier",  // 97
    "Dans le plus grand sous-dossier (Alt+↓)",  // 98
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 99
    "Les éléments d’une corbeille ne peuvent pas être placés dans une corbeille",  // 100
    "Kelvora",  // 101
    "Langue",  // 102
    "Clair",  // 103
    "Journal",  // 104
    "Journal (%s)",  // 105
    "Carte",  // 106
    "Marquer pour suppression",  // 107
    "Marqué",  // 108
    "Marquage, suppression, compression et gestionnaire de fichiers sont désactivés.",  // 109
    "Modifié",  // 110
    "Points de montage",  // 111
    "Mettre %s élément · %s à la corbeille ?|Mettre %s d’éléments · %s à la corbeille ?|Mettre %s éléments · %s à la corbeille ?",  // 112
    "Mettre à la corbeille",  // 113
    "%s mis à la corbeille.",  // 114
    "Nom",  // 115
    "Nom non valide en UTF-8",  // 116
    "Suivant",  // 117
    "Accès refusé",  // 118
    "Accès refusé – taille inconnue",  // 119
    "Aucun gestionnaire de fichiers n’a répondu et aucun programme pour ouvrir les dossiers n’est installé. Installez un gestionnaire de fichiers ou ouvrez cet emplacement vous-même.",  // 120
    "Aucun gestionnaire de fichiers trouvé",  // 121
    "Aucun résultat",  // 122
    "Aucun résultat dans les %s premiers éléments",  // 123
    "Aucun problème.",  // 124
    "Aucun vrai problème.",  // 125
    "Aucune corbeille n’est disponible pour cet emplacement",  // 126
    "Indisponible pour une analyse ouverte depuis un fichier : ses fichiers ne sont peut-être pas sur cet ordinateur.",  // 127
    "Pas entièrement supprimé : un autre système de fichiers est monté à l’intérieur et a été laissé tel quel",  // 128
    "Non analysé",  // 129
    "Rien à afficher ici.",  // 130
    "Ouvrir",  // 131
    "Ouvre dans la fenêtre une analyse enregistrée dans FILE (brut, gzip ou zstd).",  // 132
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 133
    "Ouvrir dans le gestionnaire de fichiers",  // 134
    "Ouvrir une analyse",  // 135
    "Ouvert depuis « %s »",  // 136
    "Ouvert depuis « %s », écrit par %s",  // 137
    "Analyse ouverte",  // 138
    "Ouverture de « %s » …",  // 139
    "Autre",  // 140
    "Données privées d’autres applications",  // 141
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 142
    "Échec de la compression",  // 143
    "Permission refusée",  // 144
    "Protégé",  // 145
    "Emplacement système protégé",  // 146
    "Choix rapide",  // 147
    "Erreur de lecture (accès refusé)",  // 148
    "Erreur de lecture (montage ignoré)",  // 149
    "Emplacement en lecture seule",  // 150
    "Montage distant ou FUSE – non analysé",  // 151
    "Retirer de la liste de suppression",  // 152
    "Rouvrir le dernier dossier analysé",  // 153
    "Réanalyser",  // 154
    "%s restaurés depuis la corbeille.",  // 155
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 156
    "Enregistrer l’analyse",  // 157
    "Analyse",  // 158
    "Analyse FOLDER (par défaut : le dossier courant) et l’écrit dans FILE au format d’export JSON de ncdu et gdu (« - » pour la sortie standard), sans fenêtre.",  // 159
    "Analyse FOLDER dans la fenêtre.",  // 160
    "Analyse terminée : %s fichier|Analyse terminée : %s de fichiers|Analyse terminée : %s fichiers",  // 161
    "Analyse démarrée",  // 162
    "Analyse en cours… sur %s de %s cœur du processeur|Analyse en cours… sur %s des %s cœurs du processeur|Analyse en cours… sur %s des %s cœurs du processeur",  // 163
    "Rechercher",  // 164
    "Paramètres",  // 165
    "Part",  // 166
    "Afficher",  // 167
    "Tout afficher",  // 168
    "Afficher le journal",  // 169
    "Affiche la version.",  // 170
    "Affiche cette aide.",  // 171
    "Taille",  // 172
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 173
    "Petits fichiers",  // 174
    "Rester sur un seul système de fichiers",  // 175
    "Système",  // 176
    "Zone système ou image disque – non analysée",  // 177
    "Zones système (appartenant à root)",  // 178
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 179
    "L’archive n’a pas pu être créée.",  // 180
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 181
    "Les données compressées du fichier sont endommagées.",  // 182
    "La liste de suppression est vide.",  // 183
    "La corbeille du bureau l’a pris sans en garder de trace ici ; restaurez-le avec le gestionnaire de fichiers",  // 184
    "Impossible de lire le fichier : %s",  // 185
    "Le fichier se termine avant l’analyse qu’il contient.",  // 186
    "Le fichier est vide.",  // 187
    "Le fichier n’est pas une analyse au format d’export JSON.",  // 188
    "La version de format du fichier n’est pas prise en charge.",  // 189
    "Le dossier d’où il vient n’existe plus",  // 190
    "L’élément n’a pas pu être déplacé",  // 191
    "L’élément n’a pas pu être supprimé",  // 192
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 193
    "L’emplacement d’origine se trouve sur un autre système de fichiers",  // 194
    "L’analyse ne connaît pas encore la nouvelle archive",  // 195
    "Le dossier analysé a changé",  // 196
    "Le dossier analysé lui-même",  // 197
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 198
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 199
    "La corbeille ne contient plus cet élément",  // 200
    "Thème",  // 201
    "Cela peut prendre un moment pour les gros dossiers.",  // 202
    "Ce n’est pas un fichier ordinaire.",  // 203
    "Ce n’est pas un dossier de corbeille qui vous appartient",  // 204
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 205
    "Arbre",  // 206
    "Type",  // 207
    "Tapez pour rechercher",  // 208
    "Annuler",  // 209
    "Remonter d’un niveau",  // 210
    "Remonter d’un niveau (Alt+↑)",  // 211
    "Vidéo",  // 212
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 213
    "Zoomer",  // 214
    "impossible d’exporter « %s » vers « %s » : %s",  // 215
    "plus récent",  // 216
    "plus ancien",  // 217
    "s",  // 218
    "« %s » ne peut pas être ouvert comme analyse.",  // 219
    "« %s » n’a pas pu être supprimé : %s",  // 220
    "« %s » n’a pas pu être mis à la corbeille : %s",  // 221
    "Impossible d’écrire « %s » : %s",  // 222
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 223
    "« %s » se trouve dans un emplacement en lecture seule et ne peut pas être mis à la corbeille.",  // 224
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 225
    "« %s » ne mène plus au dossier qui a été analysé. Analysez-le à nouveau avant de déplacer, supprimer ou compresser quoi que ce soit qu’il contient.",  // 226
    "« %s » est resté dans la corbeille : %s",  // 227
    "📦 Compresser le dossier (tar.gz)",  // 228
    "🗑 Marquer pour suppression",  // 229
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
    "לא ניתן היה למחוק %s פריט.|לא ניתן היה למחוק %s פריטים.|לא ניתן היה למחוק %s פריטים.",  // 8
    "לא ניתן היה להעביר לאשפה %s פריט.|לא ניתן היה להעביר לאשפה %s פריטים.|לא ניתן היה להעביר לאשפה %s פריטים.",  // 9
    "%s פריט נשאר באשפה.|%s פריטים נשארו באשפה.|%s פריטים נשארו באשפה.",  // 10
    "%s התאמה|%s התאמות|%s התאמות",  // 11
    "%s פריט נוסף|%s פריטים נוספים|%s פריטים נוספים",  // 12
    "%s הועבר לאשפה.",  // 13
    "בעיות במהלך הסריקה או המחיקה: %s",  // 14
    "בעיות: %s · צפויות, דולגו: %s",  // 15
    "ניתן לפנות %s",  // 16
    "בשימוש %s · פנוי %s מתוך %s",  // 17
    "&קובץ",  // 18
    "&עזרה",  // 19
    "&כלים",  // 20
    "&תצוגה",  // 21
    "(בבית %s)",  // 22
    "‎--export‎ דורש שם קובץ ולכל היותר תיקייה אחת.",  // 23
    "אחת התיקיות בנתיב לפריט הזה היא קישור סמלי",  // 24
    "קבוצה, לא פריט בודד",  // 25
    "שם בקובץ ריק או מכיל „/”.",  // 26
    "מספר בקובץ שלילי או מחוץ לטווח.",  // 27
    "ערך בקובץ ארוך מדי.",  // 28
    "על אודות %s",  // 29
    "גיל",  // 30
    "כבר נספר במקום אחר – לא נסרק שוב",  // 31
    "רשומה בקובץ אינה בנויה כפי שתבנית הייצוא דורשת.",  // 32
    "מערכת קבצים אחרת – לא נסרקה",  // 33
    "לפריט אחר יש עכשיו את שמו המקורי",  // 34
    "משתמש אחר",  // 35
    "תיקיית הבית של משתמש אחר",  // 36
    "יישומים",  // 37
    "ארכיונים",  // 38
    "שמע",  // 39
    "אוטומטי",  // 40
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 41
    "ביטול",  // 42
    "ביטול הסריקה",  // 43
    "לא ניתן לפתוח את הסריקה",  // 44
    "לא ניתן לשמור את הסריקה",  // 45
    "בחירה",  // 46
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 47
    "בחירת תיקייה",  // 48
    "ניקוי",  // 49
    "סגירה",  // 50
    "קוד/נתונים",  // 51
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 52
    "„%s” נדחס…",  // 53
    "העתקה",  // 54
    "העתקת נתיב",  // 55
    "לא ניתן לכתוב את רשומת האשפה",  // 56
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 57
    "נוצר",  // 58
    "כהה",  // 59
    "Del סימון למחיקה",  // 60
    "Del הסרה מרשימת המחיקה",  // 61
    "מחיקה",  // 62
    "למחוק במקום זאת לצמיתות %s פריט? לא ניתן לבטל פעולה זו.|למחוק במקום זאת לצמיתות %s פריטים? לא ניתן לבטל פעולה זו.|למחוק במקום זאת לצמיתות %s פריטים? לא ניתן לבטל פעולה זו.",  // 63
    "שגיאת מחיקה",  // 64
    "למחוק לצמיתות את כל מה שבאשפה (%s), כולל מה שהיה בה קודם? לא ניתן לבטל פעולה זו.",  // 65
    "רשימת מחיקה",  // 66
    "רשימת מחיקה – הגדולים תחילה",  // 67
    "רשימת מחיקה: %s · %s",  // 68
    "מחיקה לצמיתות",  // 69
    "נמחק",  // 70
    "%s נמחק לצמיתות — המקום התפנה.",  // 71
    "המחיקה נכשלה",  // 72
    "ביטול הבחירה",  // 73
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 74
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 75
    "פותח על ידי",  // 76
    "כתב ויתור",  // 77
    "סגירת ההודעה",  // 78
    "מסמכים",  // 79
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 80
    "&יציאה",  // 81
    "ריקון האשפה",  // 82
    "ריקון האשפה (%s)",  // 83
    "כל המערכת (/)",  // 84
    "צפויות, דולגו",  // 85
    "קובץ",  // 86
    "קבצים",  // 87
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 88
    "התיקייה נדחסה",  // 89
    "תיקיות",  // 90
    "התפנו %s.",  // 91
    "משחרר: %s",  // 92
    "הסתרה",  // 93
    "תיקיית הבית",  // 94
    "תמונות",  // 95
    "במנהל הקבצים",  // 96
    "אל תת־התיקייה הגדולה ביותר",  // 97
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 98
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 99
    "אי אפשר להעביר לאשפה פריטים שנמצאים בתוך אשפה",  // 100
    "Kelvora",  // 101
    "שפה",  // 102
    "בהיר",  // 103
    "יומן",  // 104
    "יומן (%s)",  // 105
    "מפה",  // 106
    "סימון למחיקה",  // 107
    "מסומן",  // 108
    "סימון, מחיקה, דחיסה ומנהל הקבצים כבויים.",  // 109
    "שונה",  // 110
    "נקודות עיגון",  // 111
    "להעביר לאשפה %s פריט · %s?|להעביר לאשפה %s פריטים · %s?|להעביר לאשפה %s פריטים · %s?",  // 112
    "העברה לאשפה",  // 113
    "%s הועבר לאשפה.",  // 114
    "שם",  // 115
    "השם אינו בקידוד UTF-8 תקין",  // 116
    "הבא",  // 117
    "אין גישה",  // 118
    "אין גישה – הגודל אינו ידוע",  // 119
    "אף מנהל קבצים לא ענה, ולא מותקנת תוכנה לפתיחת תיקיות. יש להתקין מנהל קבצים או לפתוח את המיקום הזה בעצמך.",  // 120
    "לא נמצא מנהל קבצים",  // 121
    "אין התאמות",  // 122
    "אין התאמות ב־%s הפריטים הראשונים",  // 123
    "אין בעיות.",  // 124
    "אין בעיות של ממש.",  // 125
    "אין אשפה זמינה עבור מיקום זה",  // 126
    "לא זמין לסריקה שנפתחה מקובץ: ייתכן שהקבצים שלה אינם במחשב הזה.",  // 127
    "לא הוסר לגמרי: בתוכו מעוגנת מערכת קבצים אחרת, והיא נשארה כפי שהייתה",  // 128
    "לא נסרק",  // 129
    "אין כאן מה להציג.",  // 130
    "פתיחה",  // 131
    "פותח בחלון סריקה שנשמרה ב־FILE (רגיל, gzip או zstd).",  // 132
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 133
    "פתיחה במנהל הקבצים",  // 134
    "פתיחת סריקה",  // 135
    "נפתח מ־„%s”",  // 136
    "נפתח מ־„%s”, נכתב על ידי %s",  // 137
    "סריקה שנפתחה",  // 138
    "„%s” נפתח …",  // 139
    "אחר",  // 140
    "נתונים פרטיים של יישומים אחרים",  // 141
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 142
    "הדחיסה נכשלה",  // 143
    "ההרשאה נדחתה",  // 144
    "מוגן",  // 145
    "מיקום מערכת מוגן",  // 146
    "בחירה מהירה",  // 147
    "שגיאת קריאה (אין גישה)",  // 148
    "שגיאת קריאה (עיגון שדולג)",  // 149
    "מיקום לקריאה בלבד",  // 150
    "עיגון מרוחק או FUSE – לא נסרק",  // 151
    "הסרה מרשימת המחיקה",  // 152
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 153
    "סריקה מחדש",  // 154
    "%s שוחזר מהאשפה.",  // 155
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 156
    "שמירת סריקה",  // 157
    "סריקה",  // 158
    "סורק את FOLDER (ברירת מחדל: התיקייה הנוכחית) וכותב אותה ל־FILE בתבנית הייצוא JSON של ncdu ו־gdu („-” לפלט התקני), ללא חלון.",  // 159
    "סורק את FOLDER בחלון.",  // 160
    "הסריקה הושלמה: %s קובץ|הסריקה הושלמה: %s קבצים|הסריקה הושלמה: %s קבצים",  // 161
    "הסריקה החלה",  // 162
    "סורק … על %s מתוך %s ליבת מעבד|סורק … על %s מתוך %s ליבות מעבד|סורק … על %s מתוך %s ליבות מעבד",  // 163
    "חיפוש",  // 164
    "הגדרות",  // 165
    "חלק",  // 166
    "הצגה",  // 167
    "הצגת הכול",  // 168
    "הצגת היומן",  // 169
    "מציג את הגרסה.",  // 170
    "מציג את העזרה הזו.",  // 171
    "גודל",  // 172
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 173
    "קבצים קטנים",  // 174
    "להישאר במערכת קבצים אחת",  // 175
    "מערכת",  // 176
    "אזור מערכת או תמונת דיסק – לא נסרק",  // 177
    "אזורי מערכת (בבעלות root)",  // 178
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 179
    "לא ניתן היה ליצור את הארכיון.",  // 180
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 181
    "הנתונים הדחוסים בקובץ פגומים.",  // 182
    "רשימת המחיקה ריקה.",  // 183
    "האשפה של שולחן העבודה לקחה אותו ואינה שומרת כאן רישום; יש לשחזר אותו דרך מנהל הקבצים",  // 184
    "לא ניתן היה לקרוא את הקובץ: %s",  // 185
    "הקובץ נגמר לפני שהסריקה שבו נגמרת.",  // 186
    "הקובץ ריק.",  // 187
    "הקובץ אינו סריקה בתבנית הייצוא JSON.",  // 188
    "גרסת התבנית של הקובץ אינה נתמכת.",  // 189
    "התיקייה שממנה הגיע כבר לא קיימת",  // 190
    "לא ניתן היה להעביר את הפריט",  // 191
    "לא ניתן היה להסיר את הפריט",  // 192
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 193
    "המקום המקורי נמצא במערכת קבצים אחרת",  // 194
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 195
    "התיקייה שנסרקה השתנתה",  // 196
    "התיקייה הנסרקת עצמה",  // 197
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 198
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 199
    "הפריט הזה כבר לא נמצא באשפה",  // 200
    "ערכת נושא",  // 201
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 202
    "זה אינו קובץ רגיל.",  // 203
    "זו אינה תיקיית אשפה שלך",  // 204
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 205
    "עץ",  // 206
    "סוג",  // 207
    "יש להקליד לחיפוש",  // 208
    "ביטול הפעולה",  // 209
    "רמה אחת למעלה",  // 210
    "רמה אחת למעלה (Alt+↑)",  // 211
    "וידאו",  // 212
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 213
    "התקרבות",  // 214
    "לא ניתן לייצא את „%s” אל „%s”: %s",  // 215
    "חדש יותר",  // 216
    "ישן יותר",  // 217
    "שנ׳",  // 218
    "„%s” לא ניתן לפתיחה כסריקה.",  // 219
    "לא ניתן היה למחוק את „%s”: %s",  // 220
    "לא ניתן היה להעביר את „%s” לאשפה: %s",  // 221
    "לא ניתן היה לכתוב את „%s”: %s",  // 222
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 223
    "„%s” נמצא במיקום לקריאה בלבד ולא ניתן להעבירו לאשפה.",  // 224
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 225
    "„%s” כבר אינו מוביל לתיקייה שנסרקה. יש לסרוק אותה מחדש לפני שמעבירים, מוחקים או דוחסים בה משהו.",  // 226
    "„%s” נשאר באשפה: %s",  // 227
    "📦 דחיסת התיקייה (tar.gz)",  // 228
    "🗑 סימון למחיקה",  // 229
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
    "%s elemet nem sikerült törölni.|%s elemet nem sikerült törölni.",  // 8
    "%s elemet nem sikerült áthelyezni a Kukába.|%s elemet nem sikerült áthelyezni a Kukába.",  // 9
    "%s elem a Kukában maradt.|%s elem a Kukában maradt.",  // 10
    "%s találat|%s találat",  // 11
    "További %s elem|További %s elem",  // 12
    "%s áthelyezve a Kukába.",  // 13
    "%s probléma a vizsgálat vagy a törlés során",  // 14
    "%s probléma · %s várt, kihagyva",  // 15
    "%s felszabadítható",  // 16
    "%s foglalt · %s szabad, összesen %s",  // 17
    "&Fájl",  // 18
    "&Súgó",  // 19
    "&Eszközök",  // 20
    "&Nézet",  // 21
    "(bájt: %s)",  // 22
    "A --export egy fájlnevet és legfeljebb egy mappát vár.",  // 23
    "Az elemhez vezető úton az egyik mappa szimbolikus link",  // 24
    "Csoport, nem egyetlen elem",  // 25
    "A fájl egyik neve üres vagy „/” jelet tartalmaz.",  // 26
    "A fájl egyik száma negatív vagy tartományon kívüli.",  // 27
    "A fájl egyik értéke túl hosszú.",  // 28
    "A(z) %s névjegye",  // 29
    "Kor",  // 30
    "Máshol már beleszámított – nincs újra átvizsgálva",  // 31
    "A fájl egyik bejegyzése nem az exportformátum szerint épül fel.",  // 32
    "Másik fájlrendszer – nincs átvizsgálva",  // 33
    "Az eredeti nevét most egy másik elem viseli",  // 34
    "Másik felhasználó",  // 35
    "Egy másik felhasználó saját mappája",  // 36
    "Alkalmazások",  // 37
    "Archívumok",  // 38
    "Hang",  // 39
    "Automatikus",  // 40
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 41
    "Mégse",  // 42
    "Vizsgálat megszakítása",  // 43
    "A vizsgálat nem nyitható meg",  // 44
    "A vizsgálat nem menthető",  // 45
    "Kiválasztás",  // 46
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 47
    "Mappa kiválasztása",  // 48
    "Ürítés",  // 49
    "Bezárás",  // 50
    "Kód/adat",  // 51
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 52
    "„%s” tömörítése…",  // 53
    "Másolás",  // 54
    "Útvonal másolása",  // 55
    "Nem sikerült írni a Kuka-bejegyzést",  // 56
    "Kemény hivatkozások számolása csak egyszer",  // 57
    "Létrehozva",  // 58
    "Sötét",  // 59
    "Del Megjelölés törlésre",  // 60
    "Del Eltávolítás a törlési listáról",  // 61
    "Törlés",  // 62
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.|Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 63
    "Törlési hiba",  // 64
    "Véglegesen törli a Kuka teljes tartalmát (%s), a korábban oda került elemekkel együtt? Ez nem vonható vissza.",  // 65
    "Törlési lista",  // 66
    "Törlési lista – a legnagyobbak elöl",  // 67
    "Törlési lista: %s · %s",  // 68
    "Végleges törlés",  // 69
    "Törölve",  // 70
    "%s véglegesen törölve — hely felszabadítva.",  // 71
    "A törlés sikertelen",  // 72
    "Kijelölés megszüntetése",  // 73
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 74
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 75
    "Fejlesztő",  // 76
    "Felelősségkizárás",  // 77
    "Értesítés elvetése",  // 78
    "Dokumentumok",  // 79
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 80
    "&Kilépés",  // 81
    "Kuka ürítése",  // 82
    "Kuka ürítése (%s)",  // 83
    "Teljes rendszer (/)",  // 84
    "Várt, kihagyva",  // 85
    "Fájl",  // 86
    "Fájlok",  // 87
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 88
    "Mappa tömörítve",  // 89
    "Mappák",  // 90
    "%s felszabadítva.",  // 91
    "Felszabadít: %s",  // 92
    "Elrejtés",  // 93
    "Saját mappa",  // 94
    "Képek",  // 95
    "Fájlkezelőben",  // 96
    "A legnagyobb almappába",  // 97
    "A legnagyobb almappába (Alt+↓)",  // 98
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 99
    "A Kukában lévő elemek nem helyezhetők át a Kukába",  // 100
    "Kelvora",  // 101
    "Nyelv",  // 102
    "Világos",  // 103
    "Napló",  // 104
    "Napló (%s)",  // 105
    "Térkép",  // 106
    "Megjelölés törlésre",  // 107
    "Megjelölve",  // 108
    "A jelölés, a törlés, a tömörítés és a fájlkezelő ki van kapcsolva.",  // 109
    "Módosítva",  // 110
    "Csatolási pontok",  // 111
    "Áthelyezi a Kukába a(z) %s elemet (%s)?|Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 112
    "Áthelyezés a Kukába",  // 113
    "%s áthelyezve a Kukába.",  // 114
    "Név",  // 115
    "A név nem érvényes UTF-8",  // 116
    "Következő",  // 117
    "Nincs hozzáférés",  // 118
    "Nincs hozzáférés – a méret ismeretlen",  // 119
    "Egyetlen fájlkezelő sem válaszolt, és nincs telepítve mappák megnyitására szolgáló program. Telepítsen egy fájlkezelőt, vagy nyissa meg ezt a helyet saját maga.",  // 120
    "Nem található fájlkezelő",  // 121
    "Nincs találat",  // 122
    "Nincs találat az első %s elem között",  // 123
    "Nincs probléma.",  // 124
    "Nincs valódi probléma.",  // 125
    "Ehhez a helyhez nem érhető el Kuka",  // 126
    "Fájlból megnyitott vizsgálatnál nem érhető el: a fájljai talán nincsenek ezen a számítógépen.",  // 127
    "Nem törlődött teljesen: benne egy másik fájlrendszer van csatolva, amely érintetlen maradt",  // 128
    "Nincs átvizsgálva",  // 129
    "Itt nincs mit megjeleníteni.",  // 130
    "Megnyitás",  // 131
    "Megnyitja az ablakban a FILE fájlba mentett vizsgálatot (tömörítetlen, gzip vagy zstd).",  // 132
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 133
    "Megnyitás a fájlkezelőben",  // 134
    "Vizsgálat megnyitása",  // 135
    "Megnyitva innen: „%s”",  // 136
    "Megnyitva innen: „%s”, írta: %s",  // 137
    "Megnyitott vizsgálat",  // 138
    "„%s” megnyitása …",  // 139
    "Egyéb",  // 140
    "Más alkalmazások személyes adatai",  // 141
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 142
    "A tömörítés sikertelen",  // 143
    "Hozzáférés megtagadva",  // 144
    "Védett",  // 145
    "Védett rendszerhely",  // 146
    "Gyors választás",  // 147
    "Olvasási hiba (nincs hozzáférés)",  // 148
    "Olvasási hiba (kihagyott csatolás)",  // 149
    "Csak olvasható hely",  // 150
    "Távoli vagy FUSE-csatolás – nincs átvizsgálva",  // 151
    "Eltávolítás a törlési listáról",  // 152
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 153
    "Újravizsgálás",  // 154
    "%s visszaállítva a Kukából.",  // 155
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 156
    "Vizsgálat mentése",  // 157
    "Vizsgálat",  // 158
    "Megvizsgálja a FOLDER mappát (alapértelmezés: az aktuális mappa), és az ncdu és a gdu JSON exportformátumában a FILE fájlba írja („-” a szabványos kimenethez), ablak nélkül.",  // 159
    "Megvizsgálja a FOLDER mappát az ablakban.",  // 160
    "A vizsgálat kész: %s fájl|A vizsgálat kész: %s fájl",  // 161
    "A vizsgálat elindult",  // 162
    "Vizsgálat… %s / %s processzormagon|Vizsgálat… %s / %s processzormagon",  // 163
    "Keresés",  // 164
    "Beállítások",  // 165
    "Arány",  // 166
    "Megjelenítés",  // 167
    "Összes megjelenítése",  // 168
    "Napló megjelenítése",  // 169
    "Megjeleníti a verziót.",  // 170
    "Megjeleníti ezt a súgót.",  // 171
    "Méret",  // 172
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 173
    "Kis fájlok",  // 174
    "Maradás egy fájlrendszeren",  // 175
    "Rendszer",  // 176
    "Rendszerterület vagy lemezkép – nincs átvizsgálva",  // 177
    "Rendszerterületek (a root tulajdonában)",  // 178
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 179
    "Az archívumot nem sikerült létrehozni.",  // 180
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 181
    "A fájl tömörített adatai sérültek.",  // 182
    "A törlési lista üres.",  // 183
    "Az asztali környezet Kukája vette át, és itt nem maradt róla nyilvántartás; állítsa vissza a fájlkezelővel",  // 184
    "A fájl nem olvasható: %s",  // 185
    "A fájl előbb ér véget, mint a benne lévő vizsgálat.",  // 186
    "A fájl üres.",  // 187
    "A fájl nem JSON exportformátumú vizsgálat.",  // 188
    "A fájl formátumverziója nem támogatott.",  // 189
    "A mappa, ahonnan származik, már nem létezik",  // 190
    "Az elemet nem sikerült áthelyezni",  // 191
    "Az elemet nem sikerült eltávolítani",  // 192
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 193
    "Az eredeti hely egy másik fájlrendszeren van",  // 194
    "A vizsgálat még nem tud az új archívumról",  // 195
    "A vizsgált mappa megváltozott",  // 196
    "Maga a vizsgált mappa",  // 197
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 198
    "A Kukában már túl sok ilyen nevű fájl van",  // 199
    "A Kuka már nem tartalmazza ezt az elemet",  // 200
    "Téma",  // 201
    "Nagy mappáknál ez eltarthat egy ideig.",  // 202
    "Ez nem közönséges fájl.",  // 203
    "Ez nem az Ön Kuka mappája",  // 204
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 205
    "Fa",  // 206
    "Típus",  // 207
    "Gépeljen a kereséshez",  // 208
    "Visszavonás",  // 209
    "Egy szinttel feljebb",  // 210
    "Egy szinttel feljebb (Alt+↑)",  // 211
    "Videó",  // 212
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 213
    "Nagyítás",  // 214
    "„%s” nem exportálható ide: „%s”: %s",  // 215
    "újabb",  // 216
    "régebbi",  // 217
    "mp",  // 218
    "„%s” nem nyitható meg vizsgálatként.",  // 219
    "„%s” törlése nem sikerült: %s",  // 220
    "„%s” áthelyezése a Kukába nem sikerült: %s",  // 221
    "„%s” nem írható: %s",  // 222
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 223
    "„%s” csak olvasható helyen van, ezért nem helyezhető át a Kukába.",  // 224
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 225
    "„%s” már nem a vizsgált mappára mutat. Vizsgálja meg újra, mielőtt bármit áthelyezne, törölne vagy tömörítene benne.",  // 226
    "„%s” a Kukában maradt: %s",  // 227
    "📦 Mappa tömörítése (tar.gz)",  // 228
    "🗑 Megjelölés törlésre",  // 229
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
    "Impossibile eliminare %s elemento.|Impossibile eliminare %s di elementi.|Impossibile eliminare %s elementi.",  // 8
    "Impossibile spostare nel cestino %s elemento.|Impossibile spostare nel cestino %s di elementi.|Impossibile spostare nel cestino %s elementi.",  // 9
    "%s elemento è rimasto nel cestino.|%s di elementi sono rimasti nel cestino.|%s elementi sono rimasti nel cestino.",  // 10
    "%s risultato|%s di risultati|%s risultati",  // 11
    "%s altro elemento|%s di altri elementi|%s altri elementi",  // 12
    "%s spostato nel cestino.",  // 13
    "%s problema/i durante l'analisi o l'eliminazione",  // 14
    "%s problema/i · %s previsti, saltati",  // 15
    "%s recuperabili",  // 16
    "%s usati · %s liberi su %s",  // 17
    "&File",  // 18
    "&Aiuto",  // 19
    "S&trumenti",  // 20
    "&Visualizza",  // 21
    "(al byte %s)",  // 22
    "--export richiede un nome di file e al massimo una cartella.",  // 23
    "Una cartella nel percorso di questo elemento è un collegamento simbolico",  // 24
    "Un gruppo, non un singolo elemento",  // 25
    "Un nome del file è vuoto o contiene «/».",  // 26
    "Un numero del file è negativo o fuori intervallo.",  // 27
    "Un valore del file è troppo lungo.",  // 28
    "Informazioni su %s",  // 29
    "Età",  // 30
    "Già contata altrove – non analizzata di nuovo",  // 31
    "Una voce del file non è strutturata come richiede il formato di esportazione.",  // 32
    "Altro file system – non analizzato",  // 33
    "Un altro elemento ha ora il suo nome originale",  // 34
    "Altro utente",  // 35
    "Cartella home di un altro utente",  // 36
    "Applicazioni",  // 37
    "Archivi",  // 38
    "Audio",  // 39
    "Automatico",  // 40
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 41
    "Annulla",  // 42
    "Annulla analisi",  // 43
    "Impossibile aprire l’analisi",  // 44
    "Impossibile salvare l’analisi",  // 45
    "Scegli",  // 46
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 47
    "Scegli cartella",  // 48
    "Svuota",  // 49
    "Chiudi",  // 50
    "Codice/Dati",  // 51
    "Colore: per tipo di file o per età (mappa di calore)",  // 52
    "Compressione di «%s»…",  // 53
    "Copia",  // 54
    "Copia percorso",  // 55
    "Impossibile scrivere le informazioni del cestino",  // 56
    "Conta i collegamenti fisici una sola volta",  // 57
    "Creato",  // 58
    "Scuro",  // 59
    "Canc Segna per l'eliminazione",  // 60
    "Canc Rimuovi dall'elenco di eliminazione",  // 61
    "Elimina",  // 62
    "Eliminare invece definitivamente %s elemento? L'operazione non può essere annullata.|Eliminare invece definitivamente %s di elementi? L'operazione non può essere annullata.|Eliminare invece definitivamente %s elementi? L'operazione non può essere annullata.",  // 63
    "Errore di eliminazione",  // 64
    "Eliminare definitivamente tutto il contenuto del cestino (%s), compreso ciò che c'era già? L'operazione non può essere annullata.",  // 65
    "Elenco di eliminazione",  // 66
    "Elenco di eliminazione – prima i più grandi",  // 67
    "Elenco di eliminazione: %s · %s",  // 68
    "Elimina definitivamente",  // 69
    "Eliminato",  // 70
    "%s eliminati definitivamente — spazio liberato.",  // 71
    "Eliminazione non riuscita",  // 72
    "Deseleziona",  // 73
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 74
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 75
    "Sviluppato da",  // 76
    "Esclusione di responsabilità",  // 77
    "Ignora avviso",  // 78
    "Documenti",  // 79
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 80
    "&Esci",  // 81
    "Svuota il cestino",  // 82
    "Svuota il cestino (%s)",  // 83
    "Intero sistema (/)",  // 84
    "Previsti, saltati",  // 85
    "File",  // 86
    "File",  // 87
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 88
    "Cartella compressa",  // 89
    "Cartelle",  // 90
    "%s liberati.",  // 91
    "Libera: %s",  // 92
    "Nascondi",  // 93
    "Cartella home",  // 94
    "Immagini",  // 95
    "Nel gestore di file",  // 96
    "Nella sottocartella più grande",  // 97
    "Nella sottocartella più grande (Alt+↓)",  // 98
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 99
    "Gli elementi che si trovano in un cestino non possono essere spostati in un cestino",  // 100
    "Kelvora",  // 101
    "Lingua",  // 102
    "Chiaro",  // 103
    "Registro",  // 104
    "Registro (%s)",  // 105
    "Mappa",  // 106
    "Segna per l'eliminazione",  // 107
    "Segnato",  // 108
    "Selezione, eliminazione, compressione e gestore di file sono disattivati.",  // 109
    "Modificato",  // 110
    "Punti di mount",  // 111
    "Spostare nel cestino %s elemento · %s?|Spostare nel cestino %s di elementi · %s?|Spostare nel cestino %s elementi · %s?",  // 112
    "Sposta nel cestino",  // 113
    "%s spostati nel cestino.",  // 114
    "Nome",  // 115
    "Il nome non è UTF-8 valido",  // 116
    "Successivo",  // 117
    "Nessun accesso",  // 118
    "Nessun accesso – dimensione sconosciuta",  // 119
    "Nessun gestore di file ha risposto e non è installato alcun programma per aprire le cartelle. Installa un gestore di file oppure apri questa posizione manualmente.",  // 120
    "Nessun gestore di file trovato",  // 121
    "Nessun risultato",  // 122
    "Nessuna corrispondenza nei primi %s elementi",  // 123
    "Nessun problema.",  // 124
    "Nessun problema reale.",  // 125
    "Nessun cestino disponibile per questa posizione",  // 126
    "Non disponibile per un’analisi aperta da un file: i suoi file potrebbero non essere su questo computer.",  // 127
    "Non rimosso del tutto: all’interno è montato un altro file system, che è stato lasciato com’era",  // 128
    "Non analizzato",  // 129
    "Niente da mostrare qui.",  // 130
    "Apri",  // 131
    "Apre nella finestra un’analisi salvata in FILE (semplice, gzip o zstd).",  // 132
    "Apri la cartella corrente nel gestore di file",  // 133
    "Apri nel gestore di file",  // 134
    "Apri analisi",  // 135
    "Aperto da «%s»",  // 136
    "Aperto da «%s», scritto da %s",  // 137
    "Analisi aperta",  // 138
    "Apertura di «%s» …",  // 139
    "Altro",  // 140
    "Dati privati di altre app",  // 141
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 142
    "Compressione non riuscita",  // 143
    "Permesso negato",  // 144
    "Protetto",  // 145
    "Posizione di sistema protetta",  // 146
    "Scelta rapida",  // 147
    "Errore di lettura (nessun accesso)",  // 148
    "Errore di lettura (mount saltato)",  // 149
    "Posizione di sola lettura",  // 150
    "Mount remoto o FUSE – non analizzato",  // 151
    "Rimuovi dall'elenco di eliminazione",  // 152
    "Riapri l'ultima cartella analizzata",  // 153
    "Rianalizza",  // 154
    "%s ripristinati dal cestino.",  // 155
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 156
    "Salva analisi",  // 157
    "Analisi",  // 158
    "Analizza FOLDER (predefinita: la cartella corrente) e lo scrive in FILE nel formato di esportazione JSON di ncdu e gdu («-» per lo standard output), senza finestra.",  // 159
    "Analizza FOLDER nella finestra.",  // 160
    "Analisi completata: %s file|Analisi completata: %s di file|Analisi completata: %s file",  // 161
    "Analisi avviata",  // 162
    "Analisi in corso… su %s di %s core della CPU|Analisi in corso… su %s di %s di core della CPU|Analisi in corso… su %s di %s core della CPU",  // 163
    "Cerca",  // 164
    "Impostazioni",  // 165
    "Quota",  // 166
    "Mostra",  // 167
    "Mostra tutto",  // 168
    "Mostra registro",  // 169
    "Mostra la versione.",  // 170
    "Mostra questo aiuto.",  // 171
    "Dimensione",  // 172
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 173
    "File piccoli",  // 174
    "Resta su un solo file system",  // 175
    "Sistema",  // 176
    "Area di sistema o immagine disco – non analizzata",  // 177
    "Aree di sistema (di proprietà di root)",  // 178
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 179
    "Impossibile creare l'archivio.",  // 180
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 181
    "I dati compressi del file sono danneggiati.",  // 182
    "L'elenco di eliminazione è vuoto.",  // 183
    "Il cestino del desktop lo ha preso senza lasciarne traccia qui; ripristinalo con il gestore di file",  // 184
    "Impossibile leggere il file: %s",  // 185
    "Il file finisce prima dell’analisi che contiene.",  // 186
    "Il file è vuoto.",  // 187
    "Il file non è un’analisi nel formato di esportazione JSON.",  // 188
    "La versione del formato del file non è supportata.",  // 189
    "La cartella da cui proviene non esiste più",  // 190
    "Impossibile spostare l'elemento",  // 191
    "Impossibile rimuovere l’elemento",  // 192
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 193
    "La posizione originale si trova su un altro file system",  // 194
    "L'analisi non conosce ancora il nuovo archivio",  // 195
    "La cartella analizzata è cambiata",  // 196
    "La cartella analizzata stessa",  // 197
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 198
    "Il cestino contiene già troppi file con quel nome",  // 199
    "Il cestino non contiene più questo elemento",  // 200
    "Tema",  // 201
    "Per cartelle grandi può richiedere un po' di tempo.",  // 202
    "Non è un file normale.",  // 203
    "Questa non è una cartella del cestino di tua proprietà",  // 204
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 205
    "Albero",  // 206
    "Tipo",  // 207
    "Digita per cercare",  // 208
    "Annulla",  // 209
    "Su di un livello",  // 210
    "Su di un livello (Alt+↑)",  // 211
    "Video",  // 212
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 213
    "Ingrandisci",  // 214
    "impossibile esportare «%s» in «%s»: %s",  // 215
    "più recente",  // 216
    "più vecchio",  // 217
    "s",  // 218
    "«%s» non può essere aperto come analisi.",  // 219
    "Impossibile eliminare «%s»: %s",  // 220
    "Impossibile spostare «%s» nel cestino: %s",  // 221
    "Impossibile scrivere «%s»: %s",  // 222
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 223
    "«%s» si trova in una posizione di sola lettura e non può essere spostato nel cestino.",  // 224
    "«%s» è protetto e non può essere spostato nel cestino.",  // 225
    "«%s» non porta più alla cartella analizzata. Analizzala di nuovo prima di spostare, eliminare o comprimere qualcosa al suo interno.",  // 226
    "«%s» è rimasto nel cestino: %s",  // 227
    "📦 Comprimi cartella (tar.gz)",  // 228
    "🗑 Segna per l'eliminazione",  // 229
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
    "%s 個の項目がゴミ箱に残りました。",  // 10
    "%s 件の一致",  // 11
    "ほか %s 個の項目",  // 12
    "%s をゴミ箱に移動しました。",  // 13
    "スキャンまたは削除中に %s 件の問題",  // 14
    "%s 件の問題 · %s 件は想定内でスキップ",  // 15
    "%s を解放可能",  // 16
    "%s 使用中 · %s 空き (全体 %s)",  // 17
    "ファイル(&F)",  // 18
    "ヘルプ(&H)",  // 19
    "ツール(&T)",  // 20
    "表示(&V)",  // 21
    "（%s バイト目）",  // 22
    "--export にはファイル名と、最大 1 つのフォルダーが必要です。",  // 23
    "この項目へのパス上のフォルダーがシンボリックリンクです",  // 24
    "単一の項目ではなくグループ",  // 25
    "ファイル内の名前が空か「/」を含んでいます。",  // 26
    "ファイル内の数値が負か範囲外です。",  // 27
    "ファイル内の値が長すぎます。",  // 28
    "%s について",  // 29
    "経過期間",  // 30
    "別の場所で集計済み – 再スキャンなし",  // 31
    "ファイル内の項目がエクスポート形式の求める構造になっていません。",  // 32
    "別のファイルシステム – 未スキャン",  // 33
    "元の名前は現在ほかの項目が使っています",  // 34
    "別のユーザー",  // 35
    "別のユーザーのホームフォルダー",  // 36
    "アプリケーション",  // 37
    "アーカイブ",  // 38
    "オーディオ",  // 39
    "自動",  // 40
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 41
    "キャンセル",  // 42
    "スキャンを中止",  // 43
    "スキャンを開けません",  // 44
    "スキャンを保存できません",  // 45
    "選択",  // 46
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 47
    "フォルダーを選択",  // 48
    "クリア",  // 49
    "閉じる",  // 50
    "コード/データ",  // 51
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 52
    "「%s」を圧縮しています…",  // 53
    "コピー",  // 54
    "パスをコピー",  // 55
    "ゴミ箱の情報を書き込めませんでした",  // 56
    "ハードリンクは 1 回だけ数える",  // 57
    "作成日時",  // 58
    "ダーク",  // 59
    "Del 削除対象に追加",  // 60
    "Del 削除リストから外す",  // 61
    "削除",  // 62
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 63
    "削除エラー",  // 64
    "ゴミ箱の中身 (%s) をすべて完全に削除しますか? 以前から入っていたものも削除されます。この操作は元に戻せません。",  // 65
    "削除リスト",  // 66
    "削除リスト – 大きい順",  // 67
    "削除リスト: %s · %s",  // 68
    "完全に削除",  // 69
    "削除済み",  // 70
    "%s を完全に削除しました — 空き容量が増えました。",  // 71
    "削除に失敗しました",  // 72
    "選択を解除",  // 73
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 74
    "検出された不要データ – 通常は安全に削除できます",  // 75
    "開発",  // 76
    "免責事項",  // 77
    "通知を閉じる",  // 78
    "ドキュメント",  // 79
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 80
    "終了(&X)",  // 81
    "ゴミ箱を空にする",  // 82
    "ゴミ箱を空にする (%s)",  // 83
    "システム全体 (/)",  // 84
    "想定内、スキップ",  // 85
    "ファイル",  // 86
    "ファイル数",  // 87
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 88
    "フォルダーを圧縮しました",  // 89
    "フォルダー",  // 90
    "%s を解放しました。",  // 91
    "解放される容量: %s",  // 92
    "隠す",  // 93
    "ホームフォルダー",  // 94
    "画像",  // 95
    "フォルダーを開く",  // 96
    "最大のサブフォルダーへ",  // 97
    "最大のサブフォルダーへ (Alt+↓)",  // 98
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 99
    "ゴミ箱の中の項目はゴミ箱に移動できません",  // 100
    "Kelvora",  // 101
    "言語",  // 102
    "ライト",  // 103
    "ログ",  // 104
    "ログ (%s)",  // 105
    "マップ",  // 106
    "削除対象に追加",  // 107
    "追加済み",  // 108
    "削除リストへの追加、削除、圧縮、ファイルマネージャーは使えません。",  // 109
    "更新日時",  // 110
    "マウントポイント",  // 111
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 112
    "ゴミ箱に移動",  // 113
    "%s をゴミ箱に移動しました。",  // 114
    "名前",  // 115
    "名前が有効な UTF-8 ではありません",  // 116
    "次へ",  // 117
    "アクセス権なし",  // 118
    "アクセス権なし – サイズ不明",  // 119
    "ファイルマネージャーが応答せず、フォルダーを開くプログラムもインストールされていません。ファイルマネージャーをインストールするか、この場所を自分で開いてください。",  // 120
    "ファイルマネージャーが見つかりません",  // 121
    "一致なし",  // 122
    "最初の %s 項目に一致なし",  // 123
    "問題はありません。",  // 124
    "実際の問題はありません。",  // 125
    "この場所で使えるゴミ箱がありません",  // 126
    "ファイルから開いたスキャンでは使えません。そのファイルはこのコンピューターにないかもしれません。",  // 127
    "完全には削除されませんでした: 中に別のファイルシステムがマウントされており、そのまま残しました",  // 128
    "未スキャン",  // 129
    "ここに表示するものはありません。",  // 130
    "開く",  // 131
    "FILE に保存したスキャン（無圧縮、gzip、zstd）をウィンドウで開きます。",  // 132
    "現在のフォルダーをファイルマネージャーで開く",  // 133
    "ファイルマネージャーで開く",  // 134
    "スキャンを開く",  // 135
    "「%s」から開きました",  // 136
    "「%s」から開きました（作成: %s）",  // 137
    "開いたスキャン",  // 138
    "「%s」を開いています …",  // 139
    "その他",  // 140
    "他のアプリの非公開データ",  // 141
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 142
    "圧縮に失敗しました",  // 143
    "アクセスが拒否されました",  // 144
    "保護",  // 145
    "保護されたシステムの場所",  // 146
    "クイック選択",  // 147
    "読み取りエラー (アクセス権なし)",  // 148
    "読み取りエラー (マウントをスキップ)",  // 149
    "読み取り専用の場所",  // 150
    "リモートまたは FUSE マウント – 未スキャン",  // 151
    "削除リストから外す",  // 152
    "前回スキャンしたフォルダーを再度開く",  // 153
    "再スキャン",  // 154
    "%s をゴミ箱から復元しました。",  // 155
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 156
    "スキャンを保存",  // 157
    "スキャン",  // 158
    "FOLDER（既定: 現在のフォルダー）をスキャンし、ncdu と gdu の JSON エクスポート形式で FILE に書き込みます（「-」は標準出力）。ウィンドウは開きません。",  // 159
    "ウィンドウで FOLDER をスキャンします。",  // 160
    "スキャン完了: %s 個のファイル",  // 161
    "スキャンを開始しました",  // 162
    "スキャン中… %s / %s 個の CPU コアを使用",  // 163
    "検索",  // 164
    "設定",  // 165
    "割合",  // 166
    "表示",  // 167
    "すべて表示",  // 168
    "ログを表示",  // 169
    "バージョンを表示します。",  // 170
    "このヘルプを表示します。",  // 171
    "サイズ",  // 172
    "サイズはディスク上で実際に占有している容量です。",  // 173
    "小さなファイル",  // 174
    "1 つのファイルシステム内に留める",  // 175
    "システム",  // 176
    "システム領域またはディスクイメージ – 未スキャン",  // 177
    "システム領域 (root 所有)",  // 178
    "このサンドボックスではシステムフォルダーは表示されません。",  // 179
    "アーカイブを作成できませんでした。",  // 180
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 181
    "ファイル内の圧縮データが壊れています。",  // 182
    "削除リストは空です。",  // 183
    "デスクトップのゴミ箱が受け取ったため、ここには記録がありません。ファイルマネージャーで復元してください",  // 184
    "ファイルを読み込めませんでした: %s",  // 185
    "ファイルが中のスキャンより先に終わっています。",  // 186
    "ファイルが空です。",  // 187
    "このファイルは JSON エクスポート形式のスキャンではありません。",  // 188
    "このファイルの形式バージョンには対応していません。",  // 189
    "元のフォルダーはもう存在しません",  // 190
    "項目を移動できませんでした",  // 191
    "項目を削除できませんでした",  // 192
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 193
    "元の場所は別のファイルシステム上にあります",  // 194
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 195
    "スキャンしたフォルダーが変わりました",  // 196
    "スキャンしたフォルダー自体",  // 197
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 198
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 199
    "この項目はもうゴミ箱にありません",  // 200
    "テーマ",  // 201
    "大きなフォルダーでは時間がかかる場合があります。",  // 202
    "通常のファイルではありません。",  // 203
    "これはあなたのゴミ箱フォルダーではありません",  // 204
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 205
    "ツリー",  // 206
    "種類",  // 207
    "入力して検索",  // 208
    "元に戻す",  // 209
    "1 つ上の階層へ",  // 210
    "1 つ上の階層へ (Alt+↑)",  // 211
    "ビデオ",  // 212
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 213
    "ズームイン",  // 214
    "「%s」を「%s」にエクスポートできません: %s",  // 215
    "新しい",  // 216
    "古い",  // 217
    "秒",  // 218
    "「%s」をスキャンとして開けません。",  // 219
    "「%s」を削除できませんでした: %s",  // 220
    "「%s」をゴミ箱に移動できませんでした: %s",  // 221
    "「%s」を書き込めませんでした: %s",  // 222
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 223
    "「%s」は読み取り専用の場所にあるため、ゴミ箱に移動できません。",  // 224
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 225
    "「%s」はスキャンしたフォルダーを指さなくなりました。中のものを移動、削除、圧縮する前にもう一度スキャンしてください。",  // 226
    "「%s」はゴミ箱に残りました: %s",  // 227
    "📦 フォルダーを圧縮 (tar.gz)",  // 228
    "🗑 削除対象に追加",  // 229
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
    "항목 %s개가 휴지통에 남았습니다.",  // 10
    "일치 항목 %s개",  // 11
    "항목 %s개 더 있음",  // 12
    "%s을(를) 휴지통으로 옮겼습니다.",  // 13
    "검사 또는 삭제 중 문제 %s개",  // 14
    "문제 %s개 · 예상된 항목 %s개 건너뜀",  // 15
    "%s 확보 가능",  // 16
    "%s 사용 중 · %s 남음 (전체 %s)",  // 17
    "파일(&F)",  // 18
    "도움말(&H)",  // 19
    "도구(&T)",  // 20
    "보기(&V)",  // 21
    "(%s번째 바이트)",  // 22
    "--export에는 파일 이름과 최대 하나의 폴더가 필요합니다.",  // 23
    "이 항목으로 가는 경로의 폴더가 심볼릭 링크입니다",  // 24
    "단일 항목이 아닌 그룹",  // 25
    "파일의 이름이 비어 있거나 “/”를 포함합니다.",  // 26
    "파일의 숫자가 음수이거나 범위를 벗어났습니다.",  // 27
    "파일의 값이 너무 깁니다.",  // 28
    "%s 정보",  // 29
    "기간",  // 30
    "다른 위치에서 이미 집계됨 – 다시 검사 안 함",  // 31
    "파일의 항목이 내보내기 형식이 요구하는 구조가 아닙니다.",  // 32
    "다른 파일 시스템 – 검사 안 함",  // 33
    "다른 항목이 지금 원래 이름을 쓰고 있습니다",  // 34
    "다른 사용자",  // 35
    "다른 사용자의 홈 폴더",  // 36
    "응용 프로그램",  // 37
    "압축 파일",  // 38
    "오디오",  // 39
    "자동",  // 40
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 41
    "취소",  // 42
    "검사 취소",  // 43
    "검사를 열 수 없음",  // 44
    "검사를 저장할 수 없음",  // 45
    "선택",  // 46
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 47
    "폴더 선택",  // 48
    "비우기",  // 49
    "닫기",  // 50
    "코드/데이터",  // 51
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 52
    "“%s” 압축 중…",  // 53
    "복사",  // 54
    "경로 복사",  // 55
    "휴지통 기록을 쓸 수 없습니다",  // 56
    "하드 링크는 한 번만 세기",  // 57
    "만든 날짜",  // 58
    "어둡게",  // 59
    "Del 삭제 대상으로 표시",  // 60
    "Del 삭제 목록에서 제거",  // 61
    "삭제",  // 62
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 63
    "삭제 오류",  // 64
    "휴지통의 모든 항목(%s)을 영구 삭제할까요? 이전에 넣은 항목도 포함됩니다. 이 작업은 되돌릴 수 없습니다.",  // 65
    "삭제 목록",  // 66
    "삭제 목록 – 큰 항목부터",  // 67
    "삭제 목록: %s · %s",  // 68
    "영구 삭제",  // 69
    "삭제됨",  // 70
    "%s을(를) 영구 삭제했습니다 — 공간이 확보되었습니다.",  // 71
    "삭제 실패",  // 72
    "선택 해제",  // 73
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 74
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 75
    "개발",  // 76
    "면책 조항",  // 77
    "알림 닫기",  // 78
    "문서",  // 79
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 80
    "끝내기(&X)",  // 81
    "휴지통 비우기",  // 82
    "휴지통 비우기 (%s)",  // 83
    "전체 시스템 (/)",  // 84
    "예상됨, 건너뜀",  // 85
    "파일",  // 86
    "파일 수",  // 87
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 88
    "폴더 압축됨",  // 89
    "폴더",  // 90
    "%s을(를) 확보했습니다.",  // 91
    "확보되는 공간: %s",  // 92
    "숨기기",  // 93
    "홈 폴더",  // 94
    "이미지",  // 95
    "파일 관리자에서 보기",  // 96
    "가장 큰 하위 폴더로",  // 97
    "가장 큰 하위 폴더로 (Alt+↓)",  // 98
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 99
    "휴지통 안의 항목은 휴지통으로 옮길 수 없습니다",  // 100
    "Kelvora",  // 101
    "언어",  // 102
    "밝게",  // 103
    "로그",  // 104
    "로그 (%s)",  // 105
    "맵",  // 106
    "삭제 대상으로 표시",  // 107
    "표시됨",  // 108
    "표시, 삭제, 압축, 파일 관리자를 사용할 수 없습니다.",  // 109
    "수정한 날짜",  // 110
    "마운트 지점",  // 111
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 112
    "휴지통으로 이동",  // 113
    "%s을(를) 휴지통으로 옮겼습니다.",  // 114
    "이름",  // 115
    "이름이 올바른 UTF-8이 아님",  // 116
    "다음",  // 117
    "접근 권한 없음",  // 118
    "접근 권한 없음 – 크기 알 수 없음",  // 119
    "응답한 파일 관리자가 없고 폴더를 여는 프로그램도 설치되어 있지 않습니다. 파일 관리자를 설치하거나 이 위치를 직접 여세요.",  // 120
    "파일 관리자를 찾을 수 없음",  // 121
    "일치 항목 없음",  // 122
    "처음 %s개 항목에 일치 항목 없음",  // 123
    "문제가 없습니다.",  // 124
    "실제 문제는 없습니다.",  // 125
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 126
    "파일에서 연 검사에서는 사용할 수 없습니다. 해당 파일이 이 컴퓨터에 없을 수 있습니다.",  // 127
    "완전히 제거되지 않음: 안에 다른 파일 시스템이 마운트되어 있어 그대로 두었습니다",  // 128
    "검사 안 함",  // 129
    "여기에 표시할 항목이 없습니다.",  // 130
    "열기",  // 131
    "FILE에 저장된 검사(비압축, gzip 또는 zstd)를 창에서 엽니다.",  // 132
    "현재 폴더를 파일 관리자에서 열기",  // 133
    "파일 관리자에서 열기",  // 134
    "검사 열기",  // 135
    "“%s”에서 열림",  // 136
    "“%s”에서 열림, 작성: %s",  // 137
    "열린 검사",  // 138
    "“%s” 여는 중 …",  // 139
    "기타",  // 140
    "다른 앱의 개인 데이터",  // 141
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 142
    "압축 실패",  // 143
    "권한이 거부되었습니다",  // 144
    "보호됨",  // 145
    "보호된 시스템 위치",  // 146
    "빠른 선택",  // 147
    "읽기 오류 (접근 권한 없음)",  // 148
    "읽기 오류 (마운트 건너뜀)",  // 149
    "읽기 전용 위치",  // 150
    "원격 또는 FUSE 마운트 – 검사 안 함",  // 151
    "삭제 목록에서 제거",  // 152
    "마지막으로 검사한 폴더 다시 열기",  // 153
    "다시 검사",  // 154
    "휴지통에서 %s을(를) 복원했습니다.",  // 155
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 156
    "검사 저장",  // 157
    "검사",  // 158
    "FOLDER(기본값: 현재 폴더)를 검사하여 ncdu와 gdu의 JSON 내보내기 형식으로 FILE에 씁니다(“-”는 표준 출력). 창은 열지 않습니다.",  // 159
    "창에서 FOLDER를 검사합니다.",  // 160
    "검사 완료: 파일 %s개",  // 161
    "검사 시작됨",  // 162
    "검사 중… CPU 코어 %s/%s개 사용",  // 163
    "검색",  // 164
    "설정",  // 165
    "비율",  // 166
    "보기",  // 167
    "모두 보기",  // 168
    "로그 보기",  // 169
    "버전을 표시합니다.",  // 170
    "이 도움말을 표시합니다.",  // 171
    "크기",  // 172
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 173
    "작은 파일",  // 174
    "한 파일 시스템 안에서만 검사",  // 175
    "시스템",  // 176
    "시스템 영역 또는 디스크 이미지 – 검사 안 함",  // 177
    "시스템 영역 (root 소유)",  // 178
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 179
    "압축 파일을 만들 수 없습니다.",  // 180
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 181
    "파일의 압축 데이터가 손상되었습니다.",  // 182
    "삭제 목록이 비어 있습니다.",  // 183
    "데스크톱 휴지통이 가져갔으며 여기에는 기록이 없습니다. 파일 관리자에서 복원하세요",  // 184
    "파일을 읽을 수 없습니다: %s",  // 185
    "파일이 그 안의 검사보다 먼저 끝납니다.",  // 186
    "파일이 비어 있습니다.",  // 187
    "이 파일은 JSON 내보내기 형식의 검사가 아닙니다.",  // 188
    "파일의 형식 버전은 지원되지 않습니다.",  // 189
    "원래 있던 폴더가 더 이상 없습니다",  // 190
    "항목을 옮길 수 없습니다",  // 191
    "항목을 제거할 수 없습니다",  // 192
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 193
    "원래 위치가 다른 파일 시스템에 있습니다",  // 194
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 195
    "검사한 폴더가 바뀌었습니다",  // 196
    "검사한 폴더 자체",  // 197
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 198
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 199
    "휴지통에 이 항목이 더 이상 없습니다",  // 200
    "테마",  // 201
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 202
    "일반 파일이 아닙니다.",  // 203
    "사용자의 휴지통 폴더가 아닙니다",  // 204
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 205
    "트리",  // 206
    "형식",  // 207
    "입력하여 검색",  // 208
    "실행 취소",  // 209
    "한 단계 위로",  // 210
    "한 단계 위로 (Alt+↑)",  // 211
    "비디오",  // 212
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 213
    "확대",  // 214
    "“%s”을(를) “%s”(으)로 내보낼 수 없습니다: %s",  // 215
    "최근",  // 216
    "오래됨",  // 217
    "초",  // 218
    "“%s”을(를) 검사로 열 수 없습니다.",  // 219
    "“%s”을(를) 삭제하지 못했습니다: %s",  // 220
    "“%s”을(를) 휴지통으로 옮기지 못했습니다: %s",  // 221
    "“%s”을(를) 쓸 수 없습니다: %s",  // 222
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 223
    "“%s”은(는) 읽기 전용 위치에 있어 휴지통으로 옮길 수 없습니다.",  // 224
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 225
    "“%s”이(가) 더 이상 검사한 폴더를 가리키지 않습니다. 그 안의 항목을 옮기거나 삭제하거나 압축하기 전에 다시 검사하세요.",  // 226
    "“%s”이(가) 휴지통에 남았습니다: %s",  // 227
    "📦 폴더 압축 (tar.gz)",  // 228
    "🗑 삭제 대상으로 표시",  // 229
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
    "%s item kon niet worden verwijderd.|%s items konden niet worden verwijderd.",  // 8
    "%s item kon niet naar de prullenbak worden verplaatst.|%s items konden niet naar de prullenbak worden verplaatst.",  // 9
    "%s item is in de prullenbak gebleven.|%s items zijn in de prullenbak gebleven.",  // 10
    "%s resultaat|%s resultaten",  // 11
    "Nog %s item|Nog %s items",  // 12
    "%s naar de prullenbak verplaatst.",  // 13
    "%s probleem/problemen bij het scannen of verwijderen",  // 14
    "%s probleem/problemen · %s verwacht, overgeslagen",  // 15
    "%s vrij te maken",  // 16
    "%s gebruikt · %s vrij van %s",  // 17
    "&Bestand",  // 18
    "&Help",  // 19
    "E&xtra",  // 20
    "Beel&d",  // 21
    "(bij byte %s)",  // 22
    "--export heeft een bestandsnaam en hoogstens één map nodig.",  // 23
    "Een map op het pad naar dit item is een symbolische koppeling",  // 24
    "Een groep, geen afzonderlijk item",  // 25
    "Een naam in het bestand is leeg of bevat ‘/’.",  // 26
    "Een getal in het bestand is negatief of buiten bereik.",  // 27
    "Een waarde in het bestand is te lang.",  // 28
    "Over %s",  // 29
    "Leeftijd",  // 30
    "Elders al meegeteld – niet opnieuw gescand",  // 31
    "Een item in het bestand is niet opgebouwd zoals de exportindeling vereist.",  // 32
    "Ander bestandssysteem – niet gescand",  // 33
    "Een ander item heeft nu de oorspronkelijke naam",  // 34
    "Andere gebruiker",  // 35
    "Persoonlijke map van een andere gebruiker",  // 36
    "Toepassingen",  // 37
    "Archieven",  // 38
    "Geluid",  // 39
    "Automatisch",  // 40
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 41
    "Annuleren",  // 42
    "Scan annuleren",  // 43
    "Scan kan niet worden geopend",  // 44
    "Scan kan niet worden opgeslagen",  // 45
    "Kiezen",  // 46
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 47
    "Map kiezen",  // 48
    "Wissen",  // 49
    "Sluiten",  // 50
    "Code/gegevens",  // 51
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 52
    "‘%s’ wordt gecomprimeerd …",  // 53
    "Kopiëren",  // 54
    "Pad kopiëren",  // 55
    "Kon de prullenbakgegevens niet schrijven",  // 56
    "Harde koppelingen slechts één keer tellen",  // 57
    "Aangemaakt",  // 58
    "Donker",  // 59
    "Del Markeren voor verwijdering",  // 60
    "Del Van de verwijderlijst halen",  // 61
    "Verwijderen",  // 62
    "In plaats daarvan %s item definitief verwijderen? Dit kan niet ongedaan worden gemaakt.|In plaats daarvan %s items definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 63
    "Fout bij verwijderen",  // 64
    "Alles in de prullenbak definitief verwijderen (%s), ook wat er al eerder in lag? Dit kan niet ongedaan worden gemaakt.",  // 65
    "Verwijderlijst",  // 66
    "Verwijderlijst – grootste eerst",  // 67
    "Verwijderlijst: %s · %s",  // 68
    "Definitief verwijderen",  // 69
    "Verwijderd",  // 70
    "%s definitief verwijderd — ruimte vrijgemaakt.",  // 71
    "Verwijderen mislukt",  // 72
    "Deselecteren",  // 73
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 74
    "Overbodige bestanden – meestal veilig te verwijderen",  // 75
    "Ontwikkeld door",  // 76
    "Disclaimer",  // 77
    "Melding sluiten",  // 78
    "Documenten",  // 79
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 80
    "&Afsluiten",  // 81
    "Prullenbak legen",  // 82
    "Prullenbak legen (%s)",  // 83
    "Hele systeem (/)",  // 84
    "Verwacht, overgeslagen",  // 85
    "Bestand",  // 86
    "Bestanden",  // 87
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 88
    "Map gecomprimeerd",  // 89
    "Mappen",  // 90
    "%s vrijgemaakt.",  // 91
    "Maakt vrij: %s",  // 92
    "Verbergen",  // 93
    "Persoonlijke map",  // 94
    "Afbeeldingen",  // 95
    "Tonen in map",  // 96
    "Naar de grootste submap",  // 97
    "Naar de grootste submap (Alt+↓)",  // 98
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 99
    "Items in een prullenbak kunnen niet naar een prullenbak worden verplaatst",  // 100
    "Kelvora",  // 101
    "Taal",  // 102
    "Licht",  // 103
    "Logboek",  // 104
    "Logboek (%s)",  // 105
    "Kaart",  // 106
    "Markeren voor verwijdering",  // 107
    "Gemarkeerd",  // 108
    "Markeren, verwijderen, comprimeren en de bestandsbeheerder staan uit.",  // 109
    "Gewijzigd",  // 110
    "Koppelpunten",  // 111
    "%s item · %s naar de prullenbak verplaatsen?|%s items · %s naar de prullenbak verplaatsen?",  // 112
    "Naar prullenbak verplaatsen",  // 113
    "%s naar de prullenbak verplaatst.",  // 114
    "Naam",  // 115
    "Naam is geen geldige UTF-8",  // 116
    "Volgende",  // 117
    "Geen toegang",  // 118
    "Geen toegang – grootte onbekend",  // 119
    "Geen bestandsbeheerder reageerde en er is geen programma geïnstalleerd om mappen te openen. Installeer een bestandsbeheerder of open deze locatie zelf.",  // 120
    "Geen bestandsbeheerder gevonden",  // 121
    "Geen resultaten",  // 122
    "Geen resultaten in de eerste %s items",  // 123
    "Geen problemen.",  // 124
    "Geen echte problemen.",  // 125
    "Voor deze locatie is geen prullenbak beschikbaar",  // 126
    "Niet beschikbaar voor een scan die uit een bestand is geopend: de bestanden staan misschien niet op deze computer.",  // 127
    "Niet volledig verwijderd: er is binnenin een ander bestandssysteem aangekoppeld, dat ongemoeid is gelaten",  // 128
    "Niet gescand",  // 129
    "Hier is niets te tonen.",  // 130
    "Openen",  // 131
    "Opent een in FILE opgeslagen scan (ongecomprimeerd, gzip of zstd) in het venster.",  // 132
    "Huidige map openen in bestandsbeheerder",  // 133
    "Openen in bestandsbeheerder",  // 134
    "Scan openen",  // 135
    "Geopend uit ‘%s’",  // 136
    "Geopend uit ‘%s’, geschreven door %s",  // 137
    "Geopende scan",  // 138
    "‘%s’ wordt geopend …",  // 139
    "Overig",  // 140
    "Privégegevens van andere apps",  // 141
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 142
    "Comprimeren mislukt",  // 143
    "Toegang geweigerd",  // 144
    "Beschermd",  // 145
    "Beschermde systeemlocatie",  // 146
    "Snelkeuze",  // 147
    "Leesfout (geen toegang)",  // 148
    "Leesfout (koppeling overgeslagen)",  // 149
    "Alleen-lezenlocatie",  // 150
    "Externe of FUSE-koppeling – niet gescand",  // 151
    "Van de verwijderlijst halen",  // 152
    "De laatst gescande map opnieuw openen",  // 153
    "Opnieuw scannen",  // 154
    "%s teruggezet uit de prullenbak.",  // 155
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 156
    "Scan opslaan",  // 157
    "Scannen",  // 158
    "Scant FOLDER (standaard: de huidige map) en schrijft die naar FILE in de JSON-exportindeling van ncdu en gdu (‘-’ voor standaarduitvoer), zonder venster.",  // 159
    "Scant FOLDER in het venster.",  // 160
    "Scan voltooid: %s bestand|Scan voltooid: %s bestanden",  // 161
    "Scan gestart",  // 162
    "Bezig met scannen … op %s van %s CPU-kern|Bezig met scannen … op %s van %s CPU-kernen",  // 163
    "Zoeken",  // 164
    "Instellingen",  // 165
    "Aandeel",  // 166
    "Tonen",  // 167
    "Alles tonen",  // 168
    "Logboek tonen",  // 169
    "Toont de versie.",  // 170
    "Toont deze hulp.",  // 171
    "Grootte",  // 172
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 173
    "Kleine bestanden",  // 174
    "Op één bestandssysteem blijven",  // 175
    "Systeem",  // 176
    "Systeemgebied of schijfkopie – niet gescand",  // 177
    "Systeemgebieden (eigendom van root)",  // 178
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 179
    "Het archief kon niet worden aangemaakt.",  // 180
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 181
    "De gecomprimeerde gegevens in het bestand zijn beschadigd.",  // 182
    "De verwijderlijst is leeg.",  // 183
    "De prullenbak van het bureaublad heeft het opgenomen zonder hier iets vast te leggen; zet het terug met de bestandsbeheerder",  // 184
    "Het bestand kon niet worden gelezen: %s",  // 185
    "Het bestand houdt op voordat de scan erin klaar is.",  // 186
    "Het bestand is leeg.",  // 187
    "Het bestand is geen scan in de JSON-exportindeling.",  // 188
    "De indelingsversie van het bestand wordt niet ondersteund.",  // 189
    "De map waar het vandaan kwam bestaat niet meer",  // 190
    "Het item kon niet worden verplaatst",  // 191
    "Het item kon niet worden verwijderd",  // 192
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 193
    "De oorspronkelijke locatie staat op een ander bestandssysteem",  // 194
    "De scan weet nog niets van het nieuwe archief",  // 195
    "De gescande map is veranderd",  // 196
    "De gescande map zelf",  // 197
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 198
    "De prullenbak bevat al te veel bestanden met die naam",  // 199
    "De prullenbak bevat dit item niet meer",  // 200
    "Thema",  // 201
    "Bij grote mappen kan dit even duren.",  // 202
    "Dit is geen gewoon bestand.",  // 203
    "Dit is geen prullenbakmap van u",  // 204
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 205
    "Boom",  // 206
    "Soort",  // 207
    "Typ om te zoeken",  // 208
    "Ongedaan maken",  // 209
    "Eén niveau omhoog",  // 210
    "Eén niveau omhoog (Alt+↑)",  // 211
    "Video",  // 212
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 213
    "Inzoomen",  // 214
    "kan ‘%s’ niet exporteren naar ‘%s’: %s",  // 215
    "nieuwer",  // 216
    "ouder",  // 217
    "s",  // 218
    "‘%s’ kan niet als scan worden geopend.",  // 219
    "‘%s’ kon niet worden verwijderd: %s",  // 220
    "‘%s’ kon niet naar de prullenbak worden verplaatst: %s",  // 221
    "‘%s’ kon niet worden geschreven: %s",  // 222
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 223
    "‘%s’ staat op een alleen-lezenlocatie en kan niet naar de prullenbak worden verplaatst.",  // 224
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 225
    "‘%s’ leidt niet meer naar de map die gescand is. Scan hem opnieuw voordat er iets in wordt verplaatst, verwijderd of gecomprimeerd.",  // 226
    "‘%s’ is in de prullenbak gebleven: %s",  // 227
    "📦 Map comprimeren (tar.gz)",  // 228
    "🗑 Markeren voor verwijdering",  // 229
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
    "%s element nie został usunięty.|%s elementy nie zostały usunięte.|%s elementów nie zostało usuniętych.",  // 8
    "%s element nie został przeniesiony do kosza.|%s elementy nie zostały przeniesione do kosza.|%s elementów nie zostało przeniesionych do kosza.",  // 9
    "%s element pozostał w koszu.|%s elementy pozostały w koszu.|%s elementów pozostało w koszu.",  // 10
    "%s wynik|%s wyniki|%s wyników",  // 11
    "%s kolejny element|%s kolejne elementy|%s kolejnych elementów",  // 12
    "Przeniesiono do kosza: %s.",  // 13
    "Problemy podczas skanowania lub usuwania: %s",  // 14
    "Problemy: %s · oczekiwane, pominięte: %s",  // 15
    "Do odzyskania: %s",  // 16
    "Zajęte: %s · wolne: %s z %s",  // 17
    "&Plik",  // 18
    "Pomo&c",  // 19
    "&Narzędzia",  // 20
    "&Widok",  // 21
    "(bajt %s)",  // 22
    "--export wymaga nazwy pliku i co najwyżej jednego katalogu.",  // 23
    "Jeden z katalogów na ścieżce do tego elementu jest dowiązaniem symbolicznym",  // 24
    "Grupa, nie pojedynczy element",  // 25
    "Nazwa w pliku jest pusta lub zawiera „/”.",  // 26
    "Liczba w pliku jest ujemna lub poza zakresem.",  // 27
    "Wartość w pliku jest za długa.",  // 28
    "O programie %s",  // 29
    "Wiek",  // 30
    "Policzono już gdzie indziej – nie skanowano ponownie",  // 31
    "Wpis w pliku nie ma układu wymaganego przez format eksportu.",  // 32
    "Inny system plików – nie skanowano",  // 33
    "Inny element nosi teraz jego pierwotną nazwę",  // 34
    "Inny użytkownik",  // 35
    "Katalog domowy innego użytkownika",  // 36
    "Programy",  // 37
    "Archiwa",  // 38
    "Dźwięk",  // 39
    "Automatycznie",  // 40
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 41
    "Anuluj",  // 42
    "Anuluj skanowanie",  // 43
    "Nie można otworzyć skanowania",  // 44
    "Nie można zapisać skanowania",  // 45
    "Wybierz",  // 46
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 47
    "Wybierz katalog",  // 48
    "Wyczyść",  // 49
    "Zamknij",  // 50
    "Kod/dane",  // 51
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 52
    "Kompresowanie „%s”…",  // 53
    "Kopiuj",  // 54
    "Kopiuj ścieżkę",  // 55
    "Nie udało się zapisać informacji kosza",  // 56
    "Licz dowiązania twarde tylko raz",  // 57
    "Utworzono",  // 58
    "Ciemny",  // 59
    "Del Oznacz do usunięcia",  // 60
    "Del Usuń z listy do usunięcia",  // 61
    "Usuń",  // 62
    "Zamiast tego trwale usunąć %s element? Tej operacji nie można cofnąć.|Zamiast tego trwale usunąć %s elementy? Tej operacji nie można cofnąć.|Zamiast tego trwale usunąć %s elementów? Tej operacji nie można cofnąć.",  // 63
    "Błąd usuwania",  // 64
    "Trwale usunąć całą zawartość kosza (%s), łącznie z tym, co trafiło tam wcześniej? Tej operacji nie można cofnąć.",  // 65
    "Lista do usunięcia",  // 66
    "Lista do usunięcia – od największych",  // 67
    "Lista do usunięcia: %s · %s",  // 68
    "Usuń trwale",  // 69
    "Usunięto",  // 70
    "Trwale usunięto %s — zwolniono miejsce.",  // 71
    "Usuwanie się nie powiodło",  // 72
    "Odznacz",  // 73
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 74
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 75
    "Opracowane przez",  // 76
    "Zastrzeżenie",  // 77
    "Odrzuć powiadomienie",  // 78
    "Dokumenty",  // 79
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 80
    "&Zakończ",  // 81
    "Opróżnij kosz",  // 82
    "Opróżnij kosz (%s)",  // 83
    "Cały system (/)",  // 84
    "Oczekiwane, pominięte",  // 85
    "Plik",  // 86
    "Pliki",  // 87
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 88
    "Skompresowano katalog",  // 89
    "Katalogi",  // 90
    "Zwolniono %s.",  // 91
    "Zwolni: %s",  // 92
    "Ukryj",  // 93
    "Katalog domowy",  // 94
    "Obrazy",  // 95
    "Pokaż w katalogu",  // 96
    "Do największego podkatalogu",  // 97
    "Do największego podkatalogu (Alt+↓)",  // 98
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 99
    "Elementów znajdujących się w koszu nie można przenieść do kosza",  // 100
    "Kelvora",  // 101
    "Język",  // 102
    "Jasny",  // 103
    "Dziennik",  // 104
    "Dziennik (%s)",  // 105
    "Mapa",  // 106
    "Oznacz do usunięcia",  // 107
    "Oznaczone",  // 108
    "Zaznaczanie, usuwanie, kompresja i menedżer plików są wyłączone.",  // 109
    "Zmieniono",  // 110
    "Punkty montowania",  // 111
    "Przenieść do kosza %s element · %s?|Przenieść do kosza %s elementy · %s?|Przenieść do kosza %s elementów · %s?",  // 112
    "Przenieś do kosza",  // 113
    "Przeniesiono do kosza %s.",  // 114
    "Nazwa",  // 115
    "Nazwa nie jest poprawnym UTF-8",  // 116
    "Następny",  // 117
    "Brak dostępu",  // 118
    "Brak dostępu – rozmiar nieznany",  // 119
    "Żaden menedżer plików nie odpowiedział i nie zainstalowano programu do otwierania katalogów. Zainstaluj menedżer plików lub otwórz tę lokalizację samodzielnie.",  // 120
    "Nie znaleziono menedżera plików",  // 121
    "Brak wyników",  // 122
    "Brak wyników wśród pierwszych %s elementów",  // 123
    "Brak problemów.",  // 124
    "Brak rzeczywistych problemów.",  // 125
    "Dla tego położenia nie jest dostępny żaden kosz",  // 126
    "Niedostępne dla skanowania otwartego z pliku: jego pliki mogą nie znajdować się na tym komputerze.",  // 127
    "Nie usunięto całkowicie: wewnątrz zamontowano inny system plików, który pozostawiono bez zmian",  // 128
    "Nie skanowano",  // 129
    "Nic tu nie ma do wyświetlenia.",  // 130
    "Otwórz",  // 131
    "Otwiera w oknie skanowanie zapisane w FILE (zwykłe, gzip lub zstd).",  // 132
    "Otwórz bieżący katalog w menedżerze plików",  // 133
    "Otwórz w menedżerze plików",  // 134
    "Otwórz skanowanie",  // 135
    "Otwarto z „%s”",  // 136
    "Otwarto z „%s”, zapisane przez %s",  // 137
    "Otwarte skanowanie",  // 138
    "Otwieranie „%s” …",  // 139
    "Inne",  // 140
    "Prywatne dane innych programów",  // 141
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 142
    "Kompresowanie się nie powiodło",  // 143
    "Odmowa dostępu",  // 144
    "Chronione",  // 145
    "Chronione położenie systemowe",  // 146
    "Szybki wybór",  // 147
    "Błąd odczytu (brak dostępu)",  // 148
    "Błąd odczytu (pominięte montowanie)",  // 149
    "Położenie tylko do odczytu",  // 150
    "Montowanie zdalne lub FUSE – nie skanowano",  // 151
    "Usuń z listy do usunięcia",  // 152
    "Otwórz ponownie ostatnio skanowany katalog",  // 153
    "Skanuj ponownie",  // 154
    "Przywrócono z kosza %s.",  // 155
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 156
    "Zapisz skanowanie",  // 157
    "Skanowanie",  // 158
    "Skanuje FOLDER (domyślnie: bieżący katalog) i zapisuje go do FILE w formacie eksportu JSON programów ncdu i gdu („-” dla standardowego wyjścia), bez okna.",  // 159
    "Skanuje FOLDER w oknie.",  // 160
    "Ukończono skanowanie: %s plik|Ukończono skanowanie: %s pliki|Ukończono skanowanie: %s plików",  // 161
    "Rozpoczęto skanowanie",  // 162
    "Skanowanie… na %s z %s rdzenia procesora|Skanowanie… na %s z %s rdzeni procesora|Skanowanie… na %s z %s rdzeni procesora",  // 163
    "Wyszukiwanie",  // 164
    "Ustawienia",  // 165
    "Udział",  // 166
    "Pokaż",  // 167
    "Pokaż wszystko",  // 168
    "Pokaż dziennik",  // 169
    "Wyświetla wersję.",  // 170
    "Wyświetla tę pomoc.",  // 171
    "Rozmiar",  // 172
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 173
    "Małe pliki",  // 174
    "Pozostań w jednym systemie plików",  // 175
    "System",  // 176
    "Obszar systemowy lub obraz dysku – nie skanowano",  // 177
    "Obszary systemowe (należące do roota)",  // 178
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 179
    "Nie udało się utworzyć archiwum.",  // 180
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 181
    "Skompresowane dane w pliku są uszkodzone.",  // 182
    "Lista do usunięcia jest pusta.",  // 183
    "Trafiło do kosza środowiska, który nie zostawia tu żadnego wpisu; przywróć je w menedżerze plików",  // 184
    "Nie można odczytać pliku: %s",  // 185
    "Plik kończy się przed końcem zawartego w nim skanowania.",  // 186
    "Plik jest pusty.",  // 187
    "Plik nie jest skanowaniem w formacie eksportu JSON.",  // 188
    "Wersja formatu pliku nie jest obsługiwana.",  // 189
    "Katalog, z którego pochodzi, już nie istnieje",  // 190
    "Nie udało się przenieść elementu",  // 191
    "Nie udało się usunąć elementu",  // 192
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 193
    "Pierwotne miejsce znajduje się w innym systemie plików",  // 194
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 195
    "Skanowany katalog się zmienił",  // 196
    "Sam skanowany katalog",  // 197
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 198
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 199
    "Kosz nie zawiera już tego elementu",  // 200
    "Motyw",  // 201
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 202
    "To nie jest zwykły plik.",  // 203
    "To nie jest Twój katalog kosza",  // 204
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 205
    "Drzewo",  // 206
    "Typ",  // 207
    "Wpisz, aby wyszukać",  // 208
    "Cofnij",  // 209
    "W górę o poziom",  // 210
    "W górę o poziom (Alt+↑)",  // 211
    "Wideo",  // 212
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 213
    "Powiększ",  // 214
    "nie można wyeksportować „%s” do „%s”: %s",  // 215
    "nowsze",  // 216
    "starsze",  // 217
    "s",  // 218
    "„%s” nie daje się otworzyć jako skanowanie.",  // 219
    "Nie udało się usunąć „%s”: %s",  // 220
    "Nie udało się przenieść „%s” do kosza: %s",  // 221
    "Nie można zapisać „%s”: %s",  // 222
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 223
    "„%s” znajduje się w położeniu tylko do odczytu i nie może zostać przeniesione do kosza.",  // 224
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 225
    "„%s” nie prowadzi już do skanowanego katalogu. Przeskanuj go ponownie, zanim cokolwiek w nim przeniesiesz, usuniesz lub skompresujesz.",  // 226
    "„%s” pozostało w koszu: %s",  // 227
    "📦 Kompresuj katalog (tar.gz)",  // 228
    "🗑 Oznacz do usunięcia",  // 229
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
    "Não foi possível eliminar %s item.|Não foi possível eliminar %s de itens.|Não foi possível eliminar %s itens.",  // 8
    "Não foi possível mover %s item para o lixo.|Não foi possível mover %s de itens para o lixo.|Não foi possível mover %s itens para o lixo.",  // 9
    "%s item ficou no lixo.|%s de itens ficaram no lixo.|%s itens ficaram no lixo.",  // 10
    "%s correspondência|%s de correspondências|%s correspondências",  // 11
    "Mais %s item|Mais %s de itens|Mais %s itens",  // 12
    "%s movido para o lixo.",  // 13
    "%s problema(s) ao analisar ou eliminar",  // 14
    "%s problema(s) · %s esperados, ignorados",  // 15
    "%s recuperáveis",  // 16
    "%s usados · %s livres de %s",  // 17
    "&Ficheiro",  // 18
    "A&juda",  // 19
    "F&erramentas",  // 20
    "&Ver",  // 21
    "(no byte %s)",  // 22
    "--export precisa de um nome de ficheiro e no máximo uma pasta.",  // 23
    "Uma pasta no caminho deste item é uma ligação simbólica",  // 24
    "Um grupo, não um único item",  // 25
    "Um nome do ficheiro está vazio ou contém «/».",  // 26
    "Um número do ficheiro é negativo ou está fora do intervalo.",  // 27
    "Um valor do ficheiro é demasiado longo.",  // 28
    "Acerca do %s",  // 29
    "Idade",  // 30
    "Já contada noutro local – não analisada de novo",  // 31
    "Uma entrada do ficheiro não tem a estrutura que o formato de exportação exige.",  // 32
    "Outro sistema de ficheiros – não analisado",  // 33
    "Outro item tem agora o seu nome original",  // 34
    "Outro utilizador",  // 35
    "Pasta pessoal de outro utilizador",  // 36
    "Aplicações",  // 37
    "Arquivos",  // 38
    "Áudio",  // 39
    "Automático",  // 40
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 41
    "Cancelar",  // 42
    "Cancelar análise",  // 43
    "Não é possível abrir a análise",  // 44
    "Não é possível guardar a análise",  // 45
    "Escolher",  // 46
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 47
    "Escolher pasta",  // 48
    "Limpar",  // 49
    "Fechar",  // 50
    "Código/Dados",  // 51
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 52
    "A comprimir «%s»…",  // 53
    "Copiar",  // 54
    "Copiar caminho",  // 55
    "Não foi possível escrever o registo do lixo",  // 56
    "Contar ligações físicas só uma vez",  // 57
    "Criado",  // 58
    "Escuro",  // 59
    "Del Marcar para eliminar",  // 60
    "Del Remover da lista de eliminação",  // 61
    "Eliminar",  // 62
    "Eliminar antes %s item permanentemente? Esta ação não pode ser anulada.|Eliminar antes %s de itens permanentemente? Esta ação não pode ser anulada.|Eliminar antes %s itens permanentemente? Esta ação não pode ser anulada.",  // 63
    "Erro ao eliminar",  // 64
    "Eliminar permanentemente tudo o que está no lixo (%s), incluindo o que já lá estava? Esta ação não pode ser anulada.",  // 65
    "Lista de eliminação",  // 66
    "Lista de eliminação – maiores primeiro",  // 67
    "Lista de eliminação: %s · %s",  // 68
    "Eliminar permanentemente",  // 69
    "Eliminado",  // 70
    "%s eliminados permanentemente — espaço libertado.",  // 71
    "Falha ao eliminar",  // 72
    "Desmarcar seleção",  // 73
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 74
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 75
    "Desenvolvido por",  // 76
    "Aviso legal",  // 77
    "Dispensar aviso",  // 78
    "Documentos",  // 79
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 80
    "&Sair",  // 81
    "Esvaziar o lixo",  // 82
    "Esvaziar o lixo (%s)",  // 83
    "Sistema inteiro (/)",  // 84
    "Esperados, ignorados",  // 85
    "Ficheiro",  // 86
    "Ficheiros",  // 87
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 88
    "Pasta comprimida",  // 89
    "Pastas",  // 90
    "%s libertados.",  // 91
    "Liberta: %s",  // 92
    "Ocultar",  // 93
    "Pasta pessoal",  // 94
    "Imagens",  // 95
    "Mostrar na pasta",  // 96
    "Para a maior subpasta",  // 97
    "Para a maior subpasta (Alt+↓)",  // 98
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 99
    "Os itens que estão num lixo não podem ser movidos para o lixo",  // 100
    "Kelvora",  // 101
    "Idioma",  // 102
    "Claro",  // 103
    "Registo",  // 104
    "Registo (%s)",  // 105
    "Mapa",  // 106
    "Marcar para eliminar",  // 107
    "Marcado",  // 108
    "Marcar, eliminar, comprimir e o gestor de ficheiros estão desativados.",  // 109
    "Modificado",  // 110
    "Pontos de montagem",  // 111
    "Mover %s item · %s para o lixo?|Mover %s de itens · %s para o lixo?|Mover %s itens · %s para o lixo?",  // 112
    "Mover para o lixo",  // 113
    "%s movidos para o lixo.",  // 114
    "Nome",  // 115
    "O nome não é UTF-8 válido",  // 116
    "Seguinte",  // 117
    "Sem acesso",  // 118
    "Sem acesso – tamanho desconhecido",  // 119
    "Nenhum gestor de ficheiros respondeu e não está instalado nenhum programa para abrir pastas. Instale um gestor de ficheiros ou abra esta localização manualmente.",  // 120
    "Nenhum gestor de ficheiros encontrado",  // 121
    "Sem correspondências",  // 122
    "Sem resultados nos primeiros %s itens",  // 123
    "Sem problemas.",  // 124
    "Sem problemas reais.",  // 125
    "Não há nenhum lixo disponível para esta localização",  // 126
    "Indisponível para uma análise aberta a partir de um ficheiro: os seus ficheiros podem não estar neste computador.",  // 127
    "Não foi removido por completo: está montado lá dentro outro sistema de ficheiros, que ficou como estava",  // 128
    "Não analisado",  // 129
    "Nada para mostrar aqui.",  // 130
    "Abrir",  // 131
    "Abre na janela uma análise guardada em FILE (simples, gzip ou zstd).",  // 132
    "Abrir a pasta atual no gestor de ficheiros",  // 133
    "Abrir no gestor de ficheiros",  // 134
    "Abrir análise",  // 135
    "Aberto a partir de «%s»",  // 136
    "Aberto a partir de «%s», escrito por %s",  // 137
    "Análise aberta",  // 138
    "A abrir «%s» …",  // 139
    "Outros",  // 140
    "Dados privados de outras aplicações",  // 141
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 142
    "Falha ao comprimir",  // 143
    "Permissão negada",  // 144
    "Protegido",  // 145
    "Localização protegida do sistema",  // 146
    "Escolha rápida",  // 147
    "Erro de leitura (sem acesso)",  // 148
    "Erro de leitura (montagem ignorada)",  // 149
    "Localização só de leitura",  // 150
    "Montagem remota ou FUSE – não analisada",  // 151
    "Remover da lista de eliminação",  // 152
    "Reabrir a última pasta analisada",  // 153
    "Voltar a analisar",  // 154
    "%s restaurados do lixo.",  // 155
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 156
    "Guardar análise",  // 157
    "Análise",  // 158
    "Analisa FOLDER (predefinição: a pasta atual) e escreve-a em FILE no formato de exportação JSON do ncdu e do gdu («-» para a saída padrão), sem janela.",  // 159
    "Analisa FOLDER na janela.",  // 160
    "Análise concluída: %s ficheiro|Análise concluída: %s de ficheiros|Análise concluída: %s ficheiros",  // 161
    "Análise iniciada",  // 162
    "A analisar… em %s de %s núcleo de CPU|A analisar… em %s de %s de núcleos de CPU|A analisar… em %s de %s núcleos de CPU",  // 163
    "Procurar",  // 164
    "Definições",  // 165
    "Quota",  // 166
    "Mostrar",  // 167
    "Mostrar tudo",  // 168
    "Mostrar registo",  // 169
    "Mostra a versão.",  // 170
    "Mostra esta ajuda.",  // 171
    "Tamanho",  // 172
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 173
    "Ficheiros pequenos",  // 174
    "Ficar num só sistema de ficheiros",  // 175
    "Sistema",  // 176
    "Área do sistema ou imagem de disco – não analisada",  // 177
    "Áreas do sistema (pertencentes a root)",  // 178
    "As pastas do sistema não são visíveis nesta sandbox.",  // 179
    "Não foi possível criar o arquivo.",  // 180
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 181
    "Os dados comprimidos do ficheiro estão danificados.",  // 182
    "A lista de eliminação está vazia.",  // 183
    "O lixo do ambiente de trabalho recebeu-o sem deixar registo aqui; restaure-o com o gestor de ficheiros",  // 184
    "Não foi possível ler o ficheiro: %s",  // 185
    "O ficheiro termina antes da análise que contém.",  // 186
    "O ficheiro está vazio.",  // 187
    "O ficheiro não é uma análise no formato de exportação JSON.",  // 188
    "A versão do formato do ficheiro não é suportada.",  // 189
    "A pasta de onde veio já não existe",  // 190
    "Não foi possível mover o item",  // 191
    "Não foi possível remover o item",  // 192
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 193
    "O local original está noutro sistema de ficheiros",  // 194
    "A análise ainda não conhece o novo arquivo",  // 195
    "A pasta analisada mudou",  // 196
    "A própria pasta analisada",  // 197
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 198
    "O lixo já contém demasiados ficheiros com esse nome",  // 199
    "O lixo já não contém este item",  // 200
    "Tema",  // 201
    "Isto pode demorar algum tempo em pastas grandes.",  // 202
    "Não é um ficheiro normal.",  // 203
    "Esta não é uma pasta de lixo sua",  // 204
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 205
    "Árvore",  // 206
    "Tipo",  // 207
    "Escreva para procurar",  // 208
    "Desfazer",  // 209
    "Subir um nível",  // 210
    "Subir um nível (Alt+↑)",  // 211
    "Vídeo",  // 212
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 213
    "Ampliar",  // 214
    "não é possível exportar «%s» para «%s»: %s",  // 215
    "mais recente",  // 216
    "mais antigo",  // 217
    "s",  // 218
    "«%s» não pode ser aberto como análise.",  // 219
    "Não foi possível eliminar «%s»: %s",  // 220
    "Não foi possível mover «%s» para o lixo: %s",  // 221
    "Não foi possível escrever «%s»: %s",  // 222
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 223
    "«%s» está numa localização só de leitura e não pode ser movido para o lixo.",  // 224
    "«%s» está protegido e não pode ser movido para o lixo.",  // 225
    "«%s» já não leva à pasta analisada. Analise-a novamente antes de mover, eliminar ou comprimir algo nela.",  // 226
    "«%s» ficou no lixo: %s",  // 227
    "📦 Comprimir pasta (tar.gz)",  // 228
    "🗑 Marcar para eliminar",  // 229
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
    "%s element nu a putut fi șters.|%s elemente nu au putut fi șterse.|%s de elemente nu au putut fi șterse.",  // 8
    "%s element nu a putut fi mutat la coșul de gunoi.|%s elemente nu au putut fi mutate la coșul de gunoi.|%s de elemente nu au putut fi mutate la coșul de gunoi.",  // 9
    "%s element a rămas în coșul de gunoi.|%s elemente au rămas în coșul de gunoi.|%s de elemente au rămas în coșul de gunoi.",  // 10
    "%s potrivire|%s potriviri|%s de potriviri",  // 11
    "Încă %s element|Încă %s elemente|Încă %s de elemente",  // 12
    "%s mutat la coșul de gunoi.",  // 13
    "%s problemă(e) la scanare sau ștergere",  // 14
    "%s problemă(e) · %s așteptate, omise",  // 15
    "%s recuperabili",  // 16
    "%s folosiți · %s liberi din %s",  // 17
    "&Fișier",  // 18
    "A&jutor",  // 19
    "&Unelte",  // 20
    "&Vizualizare",  // 21
    "(la octetul %s)",  // 22
    "--export necesită un nume de fișier și cel mult un dosar.",  // 23
    "Un dosar de pe calea spre acest element este o legătură simbolică",  // 24
    "Un grup, nu un singur element",  // 25
    "Un nume din fișier este gol sau conține „/”.",  // 26
    "Un număr din fișier este negativ sau în afara intervalului.",  // 27
    "O valoare din fișier este prea lungă.",  // 28
    "Despre %s",  // 29
    "Vechime",  // 30
    "Numărat deja în altă parte – nescanat din nou",  // 31
    "O intrare din fișier nu este structurată cum cere formatul de export.",  // 32
    "Alt sistem de fișiere – nescanat",  // 33
    "Alt element are acum numele său original",  // 34
    "Alt utilizator",  // 35
    "Dosarul personal al altui utilizator",  // 36
    "Aplicații",  // 37
    "Arhive",  // 38
    "Sunet",  // 39
    "Automat",  // 40
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 41
    "Anulează",  // 42
    "Anulează scanarea",  // 43
    "Scanarea nu poate fi deschisă",  // 44
    "Scanarea nu poate fi salvată",  // 45
    "Alege",  // 46
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 47
    "Alege dosarul",  // 48
    "Golește",  // 49
    "Închide",  // 50
    "Cod/date",  // 51
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 52
    "Se comprimă „%s”…",  // 53
    "Copiază",  // 54
    "Copiază calea",  // 55
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 56
    "Numără legăturile fizice o singură dată",  // 57
    "Creat",  // 58
    "Întunecată",  // 59
    "Del Marchează pentru ștergere",  // 60
    "Del Elimină din lista de ștergere",  // 61
    "Șterge",  // 62
    "Ștergeți în schimb definitiv %s element? Acțiunea nu poate fi anulată.|Ștergeți în schimb definitiv %s elemente? Acțiunea nu poate fi anulată.|Ștergeți în schimb definitiv %s de elemente? Acțiunea nu poate fi anulată.",  // 63
    "Eroare la ștergere",  // 64
    "Ștergeți definitiv tot conținutul coșului de gunoi (%s), inclusiv ce se afla deja acolo? Acțiunea nu poate fi anulată.",  // 65
    "Lista de ștergere",  // 66
    "Lista de ștergere – cele mai mari întâi",  // 67
    "Lista de ștergere: %s · %s",  // 68
    "Șterge definitiv",  // 69
    "Șters",  // 70
    "%s șterși definitiv — spațiu eliberat.",  // 71
    "Ștergerea a eșuat",  // 72
    "Deselectează",  // 73
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 74
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 75
    "Dezvoltat de",  // 76
    "Declinarea răspunderii",  // 77
    "Închide notificarea",  // 78
    "Documente",  // 79
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 80
    "&Ieșire",  // 81
    "Golește coșul de gunoi",  // 82
    "Golește coșul de gunoi (%s)",  // 83
    "Întregul sistem (/)",  // 84
    "Așteptate, omise",  // 85
    "Fișier",  // 86
    "Fișiere",  // 87
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 88
    "Dosar comprimat",  // 89
    "Dosare",  // 90
    "%s eliberați.",  // 91
    "Eliberează: %s",  // 92
    "Ascunde",  // 93
    "Dosar personal",  // 94
    "Imagini",  // 95
    "Arată în dosar",  // 96
    "În cel mai mare subdosar",  // 97
    "În cel mai mare subdosar (Alt+↓)",  // 98
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 99
    "Elementele dintr-un coș de gunoi nu pot fi mutate într-un coș de gunoi",  // 100
    "Kelvora",  // 101
    "Limbă",  // 102
    "Luminoasă",  // 103
    "Jurnal",  // 104
    "Jurnal (%s)",  // 105
    "Hartă",  // 106
    "Marchează pentru ștergere",  // 107
    "Marcat",  // 108
    "Marcarea, ștergerea, comprimarea și managerul de fișiere sunt oprite.",  // 109
    "Modificat",  // 110
    "Puncte de montare",  // 111
    "Mutați %s element · %s la coșul de gunoi?|Mutați %s elemente · %s la coșul de gunoi?|Mutați %s de elemente · %s la coșul de gunoi?",  // 112
    "Mută la coșul de gunoi",  // 113
    "%s mutați la coșul de gunoi.",  // 114
    "Nume",  // 115
    "Numele nu este UTF-8 valid",  // 116
    "Următorul",  // 117
    "Fără acces",  // 118
    "Fără acces – dimensiune necunoscută",  // 119
    "Niciun manager de fișiere nu a răspuns și nu este instalat niciun program pentru deschiderea dosarelor. Instalați un manager de fișiere sau deschideți singur această locație.",  // 120
    "Nu s-a găsit niciun manager de fișiere",  // 121
    "Nicio potrivire",  // 122
    "Nicio potrivire în primele %s elemente",  // 123
    "Nicio problemă.",  // 124
    "Nicio problemă reală.",  // 125
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 126
    "Indisponibil pentru o scanare deschisă dintr-un fișier: fișierele ei s-ar putea să nu fie pe acest calculator.",  // 127
    "Nu a fost eliminat complet: înăuntru este montat alt sistem de fișiere, care a fost lăsat neschimbat",  // 128
    "Nescanat",  // 129
    "Nimic de afișat aici.",  // 130
    "Deschide",  // 131
    "Deschide în fereastră o scanare salvată în FILE (simplă, gzip sau zstd).",  // 132
    "Deschide dosarul curent în managerul de fișiere",  // 133
    "Deschide în managerul de fișiere",  // 134
    "Deschide scanare",  // 135
    "Deschis din „%s”",  // 136
    "Deschis din „%s”, scris de %s",  // 137
    "Scanare deschisă",  // 138
    "Se deschide „%s” …",  // 139
    "Altele",  // 140
    "Date private ale altor aplicații",  // 141
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 142
    "Comprimarea a eșuat",  // 143
    "Permisiune refuzată",  // 144
    "Protejat",  // 145
    "Locație de sistem protejată",  // 146
    "Alegere rapidă",  // 147
    "Eroare de citire (fără acces)",  // 148
    "Eroare de citire (montare omisă)",  // 149
    "Locație doar în citire",  // 150
    "Montare la distanță sau FUSE – nescanată",  // 151
    "Elimină din lista de ștergere",  // 152
    "Redeschide ultimul dosar scanat",  // 153
    "Rescanează",  // 154
    "%s restaurați din coșul de gunoi.",  // 155
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 156
    "Salvează scanarea",  // 157
    "Scanare",  // 158
    "Scanează FOLDER (implicit: dosarul curent) și îl scrie în FILE în formatul de export JSON al ncdu și gdu („-” pentru ieșirea standard), fără fereastră.",  // 159
    "Scanează FOLDER în fereastră.",  // 160
    "Scanare finalizată: %s fișier|Scanare finalizată: %s fișiere|Scanare finalizată: %s de fișiere",  // 161
    "Scanare pornită",  // 162
    "Se scanează… pe %s din %s nucleu de procesor|Se scanează… pe %s din %s nuclee de procesor|Se scanează… pe %s din %s de nuclee de procesor",  // 163
    "Caută",  // 164
    "Configurări",  // 165
    "Pondere",  // 166
    "Arată",  // 167
    "Arată tot",  // 168
    "Arată jurnalul",  // 169
    "Afișează versiunea.",  // 170
    "Afișează acest ajutor.",  // 171
    "Dimensiune",  // 172
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 173
    "Fișiere mici",  // 174
    "Rămâi pe un singur sistem de fișiere",  // 175
    "Sistem",  // 176
    "Zonă de sistem sau imagine de disc – nescanată",  // 177
    "Zone de sistem (deținute de root)",  // 178
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 179
    "Arhiva nu a putut fi creată.",  // 180
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 181
    "Datele comprimate din fișier sunt deteriorate.",  // 182
    "Lista de ștergere este goală.",  // 183
    "Coșul de gunoi al mediului l-a preluat fără să lase aici vreo înregistrare; restaurați-l cu managerul de fișiere",  // 184
    "Fișierul nu a putut fi citit: %s",  // 185
    "Fișierul se termină înaintea scanării din el.",  // 186
    "Fișierul este gol.",  // 187
    "Fișierul nu este o scanare în formatul de export JSON.",  // 188
    "Versiunea formatului fișierului nu este acceptată.",  // 189
    "Dosarul din care provine nu mai există",  // 190
    "Elementul nu a putut fi mutat",  // 191
    "Elementul nu a putut fi eliminat",  // 192
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 193
    "Locul original se află pe alt sistem de fișiere",  // 194
    "Scanarea nu știe încă de noua arhivă",  // 195
    "Dosarul scanat s-a schimbat",  // 196
    "Dosarul scanat însuși",  // 197
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 198
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 199
    "Coșul de gunoi nu mai conține acest element",  // 200
    "Temă",  // 201
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 202
    "Acesta nu este un fișier obișnuit.",  // 203
    "Acesta nu este un dosar de coș de gunoi al dumneavoastră",  // 204
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 205
    "Arbore",  // 206
    "Tip",  // 207
    "Tastați pentru a căuta",  // 208
    "Anulează",  // 209
    "Un nivel mai sus",  // 210
    "Un nivel mai sus (Alt+↑)",  // 211
    "Video",  // 212
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 213
    "Mărește",  // 214
    "„%s” nu poate fi exportat în „%s”: %s",  // 215
    "mai nou",  // 216
    "mai vechi",  // 217
    "s",  // 218
    "„%s” nu poate fi deschis ca scanare.",  // 219
    "„%s” nu a putut fi șters: %s",  // 220
    "„%s” nu a putut fi mutat la coșul de gunoi: %s",  // 221
    "„%s” nu a putut fi scris: %s",  // 222
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 223
    "„%s” se află într-o locație doar în citire și nu poate fi mutat la coșul de gunoi.",  // 224
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 225
    "„%s” nu mai duce la dosarul care a fost scanat. Scanați-l din nou înainte de a muta, șterge sau comprima ceva din el.",  // 226
    "„%s” a rămas în coșul de gunoi: %s",  // 227
    "📦 Comprimă dosarul (tar.gz)",  // 228
    "🗑 Marchează pentru ștergere",  // 229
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
    "%s объект не удалось удалить.|%s объекта не удалось удалить.|%s объектов не удалось удалить.",  // 8
    "%s объект не удалось переместить в корзину.|%s объекта не удалось переместить в корзину.|%s объектов не удалось переместить в корзину.",  // 9
    "%s объект остался в корзине.|%s объекта остались в корзине.|%s объектов остались в корзине.",  // 10
    "%s совпадение|%s совпадения|%s совпадений",  // 11
    "Ещё %s объект|Ещё %s объекта|Ещё %s объектов",  // 12
    "%s перемещено в корзину.",  // 13
    "Проблем при сканировании или удалении: %s",  // 14
    "Проблем: %s · ожидаемых, пропущено: %s",  // 15
    "Можно освободить: %s",  // 16
    "Занято: %s · свободно %s из %s",  // 17
    "&Файл",  // 18
    "&Справка",  // 19
    "&Инструменты",  // 20
    "&Вид",  // 21
    "(байт %s)",  // 22
    "Для --export нужно имя файла и не больше одной папки.",  // 23
    "Одна из папок на пути к этому объекту — символическая ссылка",  // 24
    "Группа, а не отдельный элемент",  // 25
    "Имя в файле пустое или содержит «/».",  // 26
    "Число в файле отрицательное или вне допустимого диапазона.",  // 27
    "Значение в файле слишком длинное.",  // 28
    "О программе %s",  // 29
    "Возраст",  // 30
    "Уже учтено в другом месте – повторно не сканировалось",  // 31
    "Запись в файле устроена не так, как требует формат экспорта.",  // 32
    "Другая файловая система – не сканировалась",  // 33
    "Исходное имя теперь занято другим объектом",  // 34
    "Другой пользователь",  // 35
    "Домашняя папка другого пользователя",  // 36
    "Приложения",  // 37
    "Архивы",  // 38
    "Аудио",  // 39
    "Автоматически",  // 40
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 41
    "Отмена",  // 42
    "Прервать",  // 43
    "Не удаётся открыть сканирование",  // 44
    "Не удаётся сохранить сканирование",  // 45
    "Выбрать",  // 46
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 47
    "Выбрать папку",  // 48
    "Очистить",  // 49
    "Закрыть",  // 50
    "Код/данные",  // 51
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 52
    "Сжатие «%s»…",  // 53
    "Копировать",  // 54
    "Копировать путь",  // 55
    "Не удалось записать сведения для корзины",  // 56
    "Учитывать жёсткие ссылки только один раз",  // 57
    "Создан",  // 58
    "Тёмная",  // 59
    "Del Отметить для удаления",  // 60
    "Del Убрать из списка удаления",  // 61
    "Удалить",  // 62
    "Вместо этого безвозвратно удалить %s объект? Это действие нельзя отменить.|Вместо этого безвозвратно удалить %s объекта? Это действие нельзя отменить.|Вместо этого безвозвратно удалить %s объектов? Это действие нельзя отменить.",  // 63
    "Ошибка удаления",  // 64
    "Безвозвратно удалить всё содержимое корзины (%s), включая то, что было там раньше? Это действие нельзя отменить.",  // 65
    "Список удаления",  // 66
    "Список удаления – сначала крупные",  // 67
    "Список удаления: %s · %s",  // 68
    "Удалить безвозвратно",  // 69
    "Удалено",  // 70
    "%s удалено безвозвратно — место освобождено.",  // 71
    "Не удалось удалить",  // 72
    "Снять выделение",  // 73
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 74
    "Найденный мусор – обычно можно безопасно удалить",  // 75
    "Разработчик",  // 76
    "Отказ от ответственности",  // 77
    "Скрыть уведомление",  // 78
    "Документы",  // 79
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 80
    "&Выход",  // 81
    "Очистить корзину",  // 82
    "Очистить корзину (%s)",  // 83
    "Вся система (/)",  // 84
    "Ожидаемые, пропущенные",  // 85
    "Файл",  // 86
    "Файлы",  // 87
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 88
    "Папка сжата",  // 89
    "Папки",  // 90
    "Освобождено %s.",  // 91
    "Освободит: %s",  // 92
    "Скрыть",  // 93
    "Домашняя папка",  // 94
    "Изображения",  // 95
    "Показать в папке",  // 96
    "В самую большую подпапку",  // 97
    "В самую большую подпапку (Alt+↓)",  // 98
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 99
    "Объекты, находящиеся в корзине, нельзя переместить в корзину",  // 100
    "Kelvora",  // 101
    "Язык",  // 102
    "Светлая",  // 103
    "Журнал",  // 104
    "Журнал (%s)",  // 105
    "Карта",  // 106
    "Отметить для удаления",  // 107
    "Отмечено",  // 108
    "Пометка, удаление, сжатие и файловый менеджер отключены.",  // 109
    "Изменён",  // 110
    "Точки монтирования",  // 111
    "Переместить в корзину %s объект · %s?|Переместить в корзину %s объекта · %s?|Переместить в корзину %s объектов · %s?",  // 112
    "Переместить в корзину",  // 113
    "%s перемещено в корзину.",  // 114
    "Имя",  // 115
    "Имя не в корректной кодировке UTF-8",  // 116
    "Следующее",  // 117
    "Нет доступа",  // 118
    "Нет доступа – размер неизвестен",  // 119
    "Ни один файловый менеджер не ответил, и не установлена программа для открытия папок. Установите файловый менеджер или откройте это расположение самостоятельно.",  // 120
    "Файловый менеджер не найден",  // 121
    "Нет совпадений",  // 122
    "Нет совпадений среди первых %s элементов",  // 123
    "Проблем нет.",  // 124
    "Настоящих проблем нет.",  // 125
    "Для этого расположения корзина недоступна",  // 126
    "Недоступно для сканирования, открытого из файла: его файлов может не быть на этом компьютере.",  // 127
    "Удалено не полностью: внутри смонтирована другая файловая система, она оставлена как есть",  // 128
    "Не сканировалось",  // 129
    "Здесь нечего показать.",  // 130
    "Открыть",  // 131
    "Открывает в окне сканирование, сохранённое в FILE (без сжатия, gzip или zstd).",  // 132
    "Открыть текущую папку в файловом менеджере",  // 133
    "Открыть в файловом менеджере",  // 134
    "Открыть сканирование",  // 135
    "Открыто из «%s»",  // 136
    "Открыто из «%s», записано программой %s",  // 137
    "Открытое сканирование",  // 138
    "Открытие «%s» …",  // 139
    "Другое",  // 140
    "Личные данные других приложений",  // 141
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 142
    "Не удалось сжать",  // 143
    "Доступ запрещён",  // 144
    "Защищено",  // 145
    "Защищённое системное расположение",  // 146
    "Быстрый выбор",  // 147
    "Ошибка чтения (нет доступа)",  // 148
    "Ошибка чтения (монтирование пропущено)",  // 149
    "Расположение только для чтения",  // 150
    "Удалённое или FUSE-монтирование – не сканировалось",  // 151
    "Убрать из списка удаления",  // 152
    "Снова открыть последнюю просканированную папку",  // 153
    "Пересканировать",  // 154
    "%s восстановлено из корзины.",  // 155
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 156
    "Сохранить сканирование",  // 157
    "Сканирование",  // 158
    "Сканирует FOLDER (по умолчанию — текущую папку) и записывает его в FILE в формате экспорта JSON программ ncdu и gdu («-» — стандартный вывод), без окна.",  // 159
    "Сканирует FOLDER в окне.",  // 160
    "Сканирование завершено: %s файл|Сканирование завершено: %s файла|Сканирование завершено: %s файлов",  // 161
    "Сканирование начато",  // 162
    "Сканирование… на %s из %s ядра ЦП|Сканирование… на %s из %s ядер ЦП|Сканирование… на %s из %s ядер ЦП",  // 163
    "Поиск",  // 164
    "Параметры",  // 165
    "Доля",  // 166
    "Показать",  // 167
    "Показать все",  // 168
    "Показать журнал",  // 169
    "Показывает версию.",  // 170
    "Показывает эту справку.",  // 171
    "Размер",  // 172
    "Размеры показывают место, фактически занятое на диске.",  // 173
    "Мелкие файлы",  // 174
    "Не выходить за пределы файловой системы",  // 175
    "Система",  // 176
    "Системная область или образ диска – не сканировалось",  // 177
    "Системные области (принадлежат root)",  // 178
    "Системные папки не видны в этой песочнице.",  // 179
    "Не удалось создать архив.",  // 180
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 181
    "Сжатые данные в файле повреждены.",  // 182
    "Список удаления пуст.",  // 183
    "Его приняла корзина рабочего стола, не оставив здесь записи; восстановите его в файловом менеджере",  // 184
    "Не удалось прочитать файл: %s",  // 185
    "Файл обрывается раньше, чем записанное в нём сканирование.",  // 186
    "Файл пуст.",  // 187
    "Файл не является сканированием в формате экспорта JSON.",  // 188
    "Версия формата файла не поддерживается.",  // 189
    "Папка, из которой он был взят, больше не существует",  // 190
    "Не удалось переместить объект",  // 191
    "Не удалось удалить объект",  // 192
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 193
    "Исходное место находится в другой файловой системе",  // 194
    "Сканирование ещё не знает о новом архиве",  // 195
    "Просканированная папка изменилась",  // 196
    "Сама сканируемая папка",  // 197
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 198
    "В корзине уже слишком много файлов с таким именем",  // 199
    "В корзине больше нет этого объекта",  // 200
    "Тема",  // 201
    "Для больших папок это может занять некоторое время.",  // 202
    "Это не обычный файл.",  // 203
    "Это не ваша папка корзины",  // 204
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 205
    "Дерево",  // 206
    "Тип",  // 207
    "Введите для поиска",  // 208
    "Отменить",  // 209
    "На уровень вверх",  // 210
    "На уровень вверх (Alt+↑)",  // 211
    "Видео",  // 212
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 213
    "Приблизить",  // 214
    "не удаётся экспортировать «%s» в «%s»: %s",  // 215
    "новее",  // 216
    "старше",  // 217
    "с",  // 218
    "«%s» не удаётся открыть как сканирование.",  // 219
    "Не удалось удалить «%s»: %s",  // 220
    "Не удалось переместить «%s» в корзину: %s",  // 221
    "Не удалось записать «%s»: %s",  // 222
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 223
    "«%s» находится в расположении только для чтения и не может быть перемещён в корзину.",  // 224
    "«%s» защищён и не может быть перемещён в корзину.",  // 225
    "«%s» больше не ведёт к папке, которая была просканирована. Просканируйте её снова, прежде чем перемещать, удалять или сжимать что-либо в ней.",  // 226
    "«%s» остался в корзине: %s",  // 227
    "📦 Сжать папку (tar.gz)",  // 228
    "🗑 Отметить для удаления",  // 229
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
    "%s objekt kunde inte tas bort.|%s objekt kunde inte tas bort.",  // 8
    "%s objekt kunde inte flyttas till papperskorgen.|%s objekt kunde inte flyttas till papperskorgen.",  // 9
    "%s objekt blev kvar i papperskorgen.|%s objekt blev kvar i papperskorgen.",  // 10
    "%s träff|%s träffar",  // 11
    "%s objekt till|%s objekt till",  // 12
    "%s flyttat till papperskorgen.",  // 13
    "%s problem vid genomsökning eller borttagning",  // 14
    "%s problem · %s förväntade, överhoppade",  // 15
    "%s kan frigöras",  // 16
    "%s använt · %s ledigt av %s",  // 17
    "&Arkiv",  // 18
    "&Hjälp",  // 19
    "&Verktyg",  // 20
    "V&isa",  // 21
    "(vid byte %s)",  // 22
    "--export behöver ett filnamn och högst en mapp.",  // 23
    "En mapp på vägen till det här objektet är en symbolisk länk",  // 24
    "En grupp, inte ett enskilt objekt",  // 25
    "Ett namn i filen är tomt eller innehåller ”/”.",  // 26
    "Ett tal i filen är negativt eller utanför intervallet.",  // 27
    "Ett värde i filen är för långt.",  // 28
    "Om %s",  // 29
    "Ålder",  // 30
    "Redan räknad på annat ställe – inte genomsökt igen",  // 31
    "En post i filen är inte uppbyggd som exportformatet kräver.",  // 32
    "Ett annat filsystem – inte genomsökt",  // 33
    "Ett annat objekt har nu dess ursprungliga namn",  // 34
    "Annan användare",  // 35
    "En annan användares hemmapp",  // 36
    "Program",  // 37
    "Arkiv",  // 38
    "Ljud",  // 39
    "Automatiskt",  // 40
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 41
    "Avbryt",  // 42
    "Avbryt genomsökning",  // 43
    "Genomsökningen kan inte öppnas",  // 44
    "Genomsökningen kan inte sparas",  // 45
    "Välj",  // 46
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 47
    "Välj mapp",  // 48
    "Töm",  // 49
    "Stäng",  // 50
    "Kod/data",  // 51
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 52
    "Komprimerar ”%s” …",  // 53
    "Kopiera",  // 54
    "Kopiera sökväg",  // 55
    "Kunde inte skriva papperskorgsinformationen",  // 56
    "Räkna hårda länkar bara en gång",  // 57
    "Skapad",  // 58
    "Mörkt",  // 59
    "Del Markera för borttagning",  // 60
    "Del Ta bort från borttagningslistan",  // 61
    "Ta bort",  // 62
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.|Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 63
    "Fel vid borttagning",  // 64
    "Ta bort allt i papperskorgen permanent (%s), även det som redan låg där? Detta kan inte ångras.",  // 65
    "Borttagningslista",  // 66
    "Borttagningslista – största först",  // 67
    "Borttagningslista: %s · %s",  // 68
    "Ta bort permanent",  // 69
    "Borttaget",  // 70
    "Tog bort %s permanent — utrymme frigjort.",  // 71
    "Borttagningen misslyckades",  // 72
    "Avmarkera",  // 73
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 74
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 75
    "Utvecklat av",  // 76
    "Ansvarsfriskrivning",  // 77
    "Stäng meddelandet",  // 78
    "Dokument",  // 79
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 80
    "&Avsluta",  // 81
    "Töm papperskorgen",  // 82
    "Töm papperskorgen (%s)",  // 83
    "Hela systemet (/)",  // 84
    "Förväntade, överhoppade",  // 85
    "Fil",  // 86
    "Filer",  // 87
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 88
    "Mappen komprimerad",  // 89
    "Mappar",  // 90
    "Frigjorde %s.",  // 91
    "Frigör: %s",  // 92
    "Dölj",  // 93
    "Hemmapp",  // 94
    "Bilder",  // 95
    "I filhanteraren",  // 96
    "In i den största undermappen",  // 97
    "In i den största undermappen (Alt+↓)",  // 98
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 99
    "Objekt i en papperskorg kan inte flyttas till en papperskorg",  // 100
    "Kelvora",  // 101
    "Språk",  // 102
    "Ljust",  // 103
    "Logg",  // 104
    "Logg (%s)",  // 105
    "Karta",  // 106
    "Markera för borttagning",  // 107
    "Markerad",  // 108
    "Markering, borttagning, komprimering och filhanteraren är avstängda.",  // 109
    "Ändrad",  // 110
    "Monteringspunkter",  // 111
    "Flytta %s objekt · %s till papperskorgen?|Flytta %s objekt · %s till papperskorgen?",  // 112
    "Flytta till papperskorgen",  // 113
    "Flyttade %s till papperskorgen.",  // 114
    "Namn",  // 115
    "Namnet är inte giltig UTF-8",  // 116
    "Nästa",  // 117
    "Ingen åtkomst",  // 118
    "Ingen åtkomst – okänd storlek",  // 119
    "Ingen filhanterare svarade och inget program för att öppna mappar är installerat. Installera en filhanterare eller öppna platsen själv.",  // 120
    "Ingen filhanterare hittades",  // 121
    "Inga träffar",  // 122
    "Inga träffar bland de första %s objekten",  // 123
    "Inga problem.",  // 124
    "Inga verkliga problem.",  // 125
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 126
    "Inte tillgängligt för en genomsökning som öppnats från en fil: dess filer finns kanske inte på den här datorn.",  // 127
    "Inte helt borttaget: ett annat filsystem är monterat inuti och lämnades orört",  // 128
    "Inte genomsökt",  // 129
    "Här finns inget att visa.",  // 130
    "Öppna",  // 131
    "Öppnar en genomsökning sparad i FILE (okomprimerad, gzip eller zstd) i fönstret.",  // 132
    "Öppna aktuell mapp i filhanteraren",  // 133
    "Öppna i filhanteraren",  // 134
    "Öppna genomsökning",  // 135
    "Öppnad från ”%s”",  // 136
    "Öppnad från ”%s”, skriven av %s",  // 137
    "Öppnad genomsökning",  // 138
    "Öppnar ”%s” …",  // 139
    "Övrigt",  // 140
    "Andra programs privata data",  // 141
    "Annars tas allt med som är monterat under den valda mappen.",  // 142
    "Komprimeringen misslyckades",  // 143
    "Åtkomst nekad",  // 144
    "Skyddat",  // 145
    "Skyddad systemplats",  // 146
    "Snabbval",  // 147
    "Läsfel (ingen åtkomst)",  // 148
    "Läsfel (överhoppad montering)",  // 149
    "Skrivskyddad plats",  // 150
    "Nätverks- eller FUSE-montering – inte genomsökt",  // 151
    "Ta bort från borttagningslistan",  // 152
    "Öppna den senast genomsökta mappen igen",  // 153
    "Sök igenom igen",  // 154
    "Återställde %s från papperskorgen.",  // 155
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 156
    "Spara genomsökning",  // 157
    "Genomsökning",  // 158
    "Genomsöker FOLDER (standard: den aktuella mappen) och skriver den till FILE i ncdu:s och gdu:s JSON-exportformat (”-” för standardutdata), utan fönster.",  // 159
    "Genomsöker FOLDER i fönstret.",  // 160
    "Genomsökning klar: %s fil|Genomsökning klar: %s filer",  // 161
    "Genomsökning startad",  // 162
    "Söker igenom … på %s av %s processorkärna|Söker igenom … på %s av %s processorkärnor",  // 163
    "Sök",  // 164
    "Inställningar",  // 165
    "Andel",  // 166
    "Visa",  // 167
    "Visa alla",  // 168
    "Visa logg",  // 169
    "Visar versionen.",  // 170
    "Visar den här hjälpen.",  // 171
    "Storlek",  // 172
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 173
    "Små filer",  // 174
    "Stanna på ett filsystem",  // 175
    "System",  // 176
    "Systemområde eller diskavbild – inte genomsökt",  // 177
    "Systemområden (ägs av root)",  // 178
    "Systemmappar syns inte i den här sandlådan.",  // 179
    "Arkivet kunde inte skapas.",  // 180
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 181
    "De komprimerade data i filen är skadade.",  // 182
    "Borttagningslistan är tom.",  // 183
    "Skrivbordets papperskorg tog emot det utan att spara någon post här; återställ det med filhanteraren",  // 184
    "Filen kunde inte läsas: %s",  // 185
    "Filen tar slut innan genomsökningen i den gör det.",  // 186
    "Filen är tom.",  // 187
    "Filen är ingen genomsökning i JSON-exportformatet.",  // 188
    "Filens formatversion stöds inte.",  // 189
    "Mappen det kom från finns inte längre",  // 190
    "Objektet kunde inte flyttas",  // 191
    "Objektet kunde inte tas bort",  // 192
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 193
    "Den ursprungliga platsen ligger i ett annat filsystem",  // 194
    "Genomsökningen känner ännu inte till det nya arkivet",  // 195
    "Den genomsökta mappen har ändrats",  // 196
    "Den genomsökta mappen själv",  // 197
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 198
    "Papperskorgen innehåller redan för många filer med det namnet",  // 199
    "Papperskorgen innehåller inte längre det här objektet",  // 200
    "Tema",  // 201
    "Detta kan ta en stund för stora mappar.",  // 202
    "Detta är ingen vanlig fil.",  // 203
    "Det här är inte en papperskorgsmapp som tillhör dig",  // 204
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 205
    "Träd",  // 206
    "Typ",  // 207
    "Skriv för att söka",  // 208
    "Ångra",  // 209
    "Upp en nivå",  // 210
    "Upp en nivå (Alt+↑)",  // 211
    "Video",  // 212
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 213
    "Zooma in",  // 214
    "kan inte exportera ”%s” till ”%s”: %s",  // 215
    "nyare",  // 216
    "äldre",  // 217
    "s",  // 218
    "”%s” kan inte öppnas som en genomsökning.",  // 219
    "”%s” kunde inte tas bort: %s",  // 220
    "”%s” kunde inte flyttas till papperskorgen: %s",  // 221
    "”%s” kunde inte skrivas: %s",  // 222
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 223
    "”%s” ligger på en skrivskyddad plats och kan inte flyttas till papperskorgen.",  // 224
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 225
    "”%s” leder inte längre till mappen som genomsöktes. Genomsök den igen innan något i den flyttas, tas bort eller komprimeras.",  // 226
    "”%s” blev kvar i papperskorgen: %s",  // 227
    "📦 Komprimera mapp (tar.gz)",  // 228
    "🗑 Markera för borttagning",  // 229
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
    "%s öge silinemedi.|%s öge silinemedi.",  // 8
    "%s öge çöpe taşınamadı.|%s öge çöpe taşınamadı.",  // 9
    "%s öge çöpte kaldı.|%s öge çöpte kaldı.",  // 10
    "%s eşleşme|%s eşleşme",  // 11
    "%s öge daha|%s öge daha",  // 12
    "%s çöpe taşındı.",  // 13
    "Tarama veya silme sırasında %s sorun",  // 14
    "%s sorun · %s beklenen, atlandı",  // 15
    "%s geri kazanılabilir",  // 16
    "%s kullanılıyor · %s boş, toplam %s",  // 17
    "&Dosya",  // 18
    "&Yardım",  // 19
    "&Araçlar",  // 20
    "&Görünüm",  // 21
    "(%s. bayt)",  // 22
    "--export bir dosya adı ve en fazla bir klasör ister.",  // 23
    "Bu ögeye giden yoldaki bir klasör sembolik bağlantı",  // 24
    "Tek bir öğe değil, bir grup",  // 25
    "Dosyadaki bir ad boş ya da “/” içeriyor.",  // 26
    "Dosyadaki bir sayı negatif ya da aralık dışında.",  // 27
    "Dosyadaki bir değer çok uzun.",  // 28
    "%s Hakkında",  // 29
    "Yaş",  // 30
    "Başka bir yerde zaten sayıldı – yeniden taranmadı",  // 31
    "Dosyadaki bir girdi, dışa aktarma biçiminin gerektirdiği düzende değil.",  // 32
    "Başka dosya sistemi – taranmadı",  // 33
    "Özgün adını artık başka bir öge taşıyor",  // 34
    "Başka kullanıcı",  // 35
    "Başka bir kullanıcının ev klasörü",  // 36
    "Uygulamalar",  // 37
    "Arşivler",  // 38
    "Ses",  // 39
    "Otomatik",  // 40
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 41
    "İptal",  // 42
    "Taramayı iptal et",  // 43
    "Tarama açılamıyor",  // 44
    "Tarama kaydedilemiyor",  // 45
    "Seç",  // 46
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 47
    "Klasör seç",  // 48
    "Temizle",  // 49
    "Kapat",  // 50
    "Kod/Veri",  // 51
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 52
    "“%s” sıkıştırılıyor…",  // 53
    "Kopyala",  // 54
    "Yolu kopyala",  // 55
    "Çöp kaydı yazılamadı",  // 56
    "Sabit bağlantıları yalnızca bir kez say",  // 57
    "Oluşturulma",  // 58
    "Koyu",  // 59
    "Del Silinmek üzere işaretle",  // 60
    "Del Silme listesinden çıkar",  // 61
    "Sil",  // 62
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.|Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 63
    "Silme hatası",  // 64
    "Çöpteki her şey (%s), daha önce oraya atılanlar da dahil, kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 65
    "Silme listesi",  // 66
    "Silme listesi – önce en büyükler",  // 67
    "Silme listesi: %s · %s",  // 68
    "Kalıcı olarak sil",  // 69
    "Silindi",  // 70
    "%s kalıcı olarak silindi — alan boşaltıldı.",  // 71
    "Silme başarısız",  // 72
    "Seçimi kaldır",  // 73
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 74
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 75
    "Geliştiren",  // 76
    "Sorumluluk reddi",  // 77
    "Bildirimi kapat",  // 78
    "Belgeler",  // 79
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 80
    "Çı&kış",  // 81
    "Çöpü boşalt",  // 82
    "Çöpü boşalt (%s)",  // 83
    "Tüm sistem (/)",  // 84
    "Beklenen, atlandı",  // 85
    "Dosya",  // 86
    "Dosyalar",  // 87
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 88
    "Klasör sıkıştırıldı",  // 89
    "Klasörler",  // 90
    "%s alan boşaltıldı.",  // 91
    "Boşaltır: %s",  // 92
    "Gizle",  // 93
    "Ev klasörü",  // 94
    "Resimler",  // 95
    "Klasörde göster",  // 96
    "En büyük alt klasöre",  // 97
    "En büyük alt klasöre (Alt+↓)",  // 98
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 99
    "Çöpteki ögeler çöpe taşınamaz",  // 100
    "Kelvora",  // 101
    "Dil",  // 102
    "Açık",  // 103
    "Günlük",  // 104
    "Günlük (%s)",  // 105
    "Harita",  // 106
    "Silinmek üzere işaretle",  // 107
    "İşaretli",  // 108
    "İşaretleme, silme, sıkıştırma ve dosya yöneticisi kapalı.",  // 109
    "Değiştirilme",  // 110
    "Bağlama noktaları",  // 111
    "%s öge · %s çöpe taşınsın mı?|%s öge · %s çöpe taşınsın mı?",  // 112
    "Çöpe taşı",  // 113
    "%s çöpe taşındı.",  // 114
    "Ad",  // 115
    "Ad geçerli UTF-8 değil",  // 116
    "Sonraki",  // 117
    "Erişim yok",  // 118
    "Erişim yok – boyut bilinmiyor",  // 119
    "Hiçbir dosya yöneticisi yanıt vermedi ve klasörleri açacak bir program yüklü değil. Bir dosya yöneticisi yükleyin veya bu konumu kendiniz açın.",  // 120
    "Dosya yöneticisi bulunamadı",  // 121
    "Eşleşme yok",  // 122
    "İlk %s öğede eşleşme yok",  // 123
    "Sorun yok.",  // 124
    "Gerçek bir sorun yok.",  // 125
    "Bu konum için kullanılabilir bir çöp yok",  // 126
    "Dosyadan açılan bir taramada kullanılamaz: dosyaları bu bilgisayarda olmayabilir.",  // 127
    "Tamamen kaldırılmadı: içinde başka bir dosya sistemi bağlı ve olduğu gibi bırakıldı",  // 128
    "Taranmadı",  // 129
    "Burada gösterilecek bir şey yok.",  // 130
    "Aç",  // 131
    "FILE içine kaydedilmiş bir taramayı (düz, gzip ya da zstd) pencerede açar.",  // 132
    "Geçerli klasörü dosya yöneticisinde aç",  // 133
    "Dosya yöneticisinde aç",  // 134
    "Taramayı aç",  // 135
    "“%s” dosyasından açıldı",  // 136
    "“%s” dosyasından açıldı, yazan: %s",  // 137
    "Açılmış tarama",  // 138
    "“%s” açılıyor …",  // 139
    "Diğer",  // 140
    "Diğer uygulamaların özel verileri",  // 141
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 142
    "Sıkıştırma başarısız",  // 143
    "İzin reddedildi",  // 144
    "Korumalı",  // 145
    "Korumalı sistem konumu",  // 146
    "Hızlı seçim",  // 147
    "Okuma hatası (erişim yok)",  // 148
    "Okuma hatası (atlanan bağlama)",  // 149
    "Salt okunur konum",  // 150
    "Uzak veya FUSE bağlama – taranmadı",  // 151
    "Silme listesinden çıkar",  // 152
    "Son taranan klasörü yeniden aç",  // 153
    "Yeniden tara",  // 154
    "%s çöpten geri yüklendi.",  // 155
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 156
    "Taramayı kaydet",  // 157
    "Tarama",  // 158
    "FOLDER klasörünü (varsayılan: geçerli klasör) tarar ve ncdu ile gdu'nun JSON dışa aktarma biçiminde FILE dosyasına yazar (standart çıktı için “-”), pencere açmadan.",  // 159
    "FOLDER klasörünü pencerede tarar.",  // 160
    "Tarama tamamlandı: %s dosya|Tarama tamamlandı: %s dosya",  // 161
    "Tarama başladı",  // 162
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor|Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 163
    "Ara",  // 164
    "Ayarlar",  // 165
    "Pay",  // 166
    "Göster",  // 167
    "Tümünü göster",  // 168
    "Günlüğü göster",  // 169
    "Sürümü gösterir.",  // 170
    "Bu yardımı gösterir.",  // 171
    "Boyut",  // 172
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 173
    "Küçük dosyalar",  // 174
    "Tek dosya sisteminde kal",  // 175
    "Sistem",  // 176
    "Sistem alanı veya disk görüntüsü – taranmadı",  // 177
    "Sistem alanları (root’a ait)",  // 178
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 179
    "Arşiv oluşturulamadı.",  // 180
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 181
    "Dosyadaki sıkıştırılmış veri bozuk.",  // 182
    "Silme listesi boş.",  // 183
    "Masaüstünün çöpü onu aldı ve burada kayıt tutmuyor; dosya yöneticisiyle geri yükleyin",  // 184
    "Dosya okunamadı: %s",  // 185
    "Dosya, içindeki tarama bitmeden sona eriyor.",  // 186
    "Dosya boş.",  // 187
    "Dosya, JSON dışa aktarma biçiminde bir tarama değil.",  // 188
    "Dosyanın biçim sürümü desteklenmiyor.",  // 189
    "Geldiği klasör artık yok",  // 190
    "Öge taşınamadı",  // 191
    "Öge kaldırılamadı",  // 192
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 193
    "Özgün konum başka bir dosya sisteminde",  // 194
    "Tarama yeni arşivden henüz haberdar değil",  // 195
    "Taranan klasör değişti",  // 196
    "Taranan klasörün kendisi",  // 197
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 198
    "Çöpte o ada sahip çok fazla dosya var",  // 199
    "Bu öge artık çöpte değil",  // 200
    "Tema",  // 201
    "Büyük klasörlerde bu biraz sürebilir.",  // 202
    "Bu normal bir dosya değil.",  // 203
    "Bu size ait bir çöp klasörü değil",  // 204
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 205
    "Ağaç",  // 206
    "Tür",  // 207
    "Aramak için yazın",  // 208
    "Geri al",  // 209
    "Bir düzey yukarı",  // 210
    "Bir düzey yukarı (Alt+↑)",  // 211
    "Video",  // 212
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 213
    "Yakınlaştır",  // 214
    "“%s”, “%s” dosyasına aktarılamıyor: %s",  // 215
    "daha yeni",  // 216
    "daha eski",  // 217
    "sn",  // 218
    "“%s” tarama olarak açılamıyor.",  // 219
    "“%s” silinemedi: %s",  // 220
    "“%s” çöpe taşınamadı: %s",  // 221
    "“%s” yazılamadı: %s",  // 222
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 223
    "“%s” salt okunur bir konumda olduğundan çöpe taşınamaz.",  // 224
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 225
    "“%s” artık taranan klasöre götürmüyor. İçindeki bir şeyi taşımadan, silmeden veya sıkıştırmadan önce yeniden tarayın.",  // 226
    "“%s” çöpte kaldı: %s",  // 227
    "📦 Klasörü sıkıştır (tar.gz)",  // 228
    "🗑 Silinmek üzere işaretle",  // 229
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
    "%s 个项目仍留在回收站中。",  // 10
    "%s 个匹配项",  // 11
    "还有 %s 个项目",  // 12
    "%s 已移到回收站。",  // 13
    "扫描或删除时出现 %s 个问题",  // 14
    "%s 个问题 · %s 个预期内，已跳过",  // 15
    "%s 可回收",  // 16
    "已用 %s · 可用 %s，共 %s",  // 17
    "文件(&F)",  // 18
    "帮助(&H)",  // 19
    "工具(&T)",  // 20
    "查看(&V)",  // 21
    "（第 %s 字节）",  // 22
    "--export 需要一个文件名，以及最多一个文件夹。",  // 23
    "通往此项目的路径上有一个文件夹是符号链接",  // 24
    "一组项目，而非单个项目",  // 25
    "文件中的某个名称为空或包含“/”。",  // 26
    "文件中的某个数字为负数或超出范围。",  // 27
    "文件中的某个值过长。",  // 28
    "关于 %s",  // 29
    "新旧",  // 30
    "已在别处计入 – 未重复扫描",  // 31
    "文件中的某个条目不符合导出格式要求的结构。",  // 32
    "其他文件系统 – 未扫描",  // 33
    "其原始名称现已被另一个项目占用",  // 34
    "其他用户",  // 35
    "其他用户的主文件夹",  // 36
    "应用程序",  // 37
    "归档文件",  // 38
    "音频",  // 39
    "自动",  // 40
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 41
    "取消",  // 42
    "取消扫描",  // 43
    "无法打开扫描",  // 44
    "无法保存扫描",  // 45
    "选择",  // 46
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 47
    "选择文件夹",  // 48
    "清空",  // 49
    "关闭",  // 50
    "代码/数据",  // 51
    "颜色：按文件类型或按新旧（热图）",  // 52
    "正在压缩“%s”…",  // 53
    "复制",  // 54
    "复制路径",  // 55
    "无法写入回收站记录",  // 56
    "硬链接只计算一次",  // 57
    "创建时间",  // 58
    "深色",  // 59
    "Del 标记为删除",  // 60
    "Del 从删除列表移除",  // 61
    "删除",  // 62
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 63
    "删除错误",  // 64
    "永久删除回收站中的所有内容（%s），包括之前放入的内容？此操作无法撤销。",  // 65
    "删除列表",  // 66
    "删除列表 – 从大到小",  // 67
    "删除列表：%s · %s",  // 68
    "永久删除",  // 69
    "已删除",  // 70
    "已永久删除 %s — 空间已释放。",  // 71
    "删除失败",  // 72
    "取消选择",  // 73
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 74
    "检测到的垃圾文件 – 通常可安全删除",  // 75
    "开发者",  // 76
    "免责声明",  // 77
    "关闭通知",  // 78
    "文档",  // 79
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 80
    "退出(&X)",  // 81
    "清空回收站",  // 82
    "清空回收站 (%s)",  // 83
    "整个系统 (/)",  // 84
    "预期内，已跳过",  // 85
    "文件",  // 86
    "文件数",  // 87
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 88
    "文件夹已压缩",  // 89
    "文件夹",  // 90
    "已释放 %s。",  // 91
    "可释放：%s",  // 92
    "隐藏",  // 93
    "主文件夹",  // 94
    "图像",  // 95
    "在文件管理器中显示",  // 96
    "进入最大的子文件夹",  // 97
    "进入最大的子文件夹 (Alt+↓)",  // 98
    "项目会移到回收站，并可从那里还原。",  // 99
    "回收站中的项目无法移到回收站",  // 100
    "Kelvora",  // 101
    "语言",  // 102
    "浅色",  // 103
    "日志",  // 104
    "日志（%s）",  // 105
    "图块",  // 106
    "标记为删除",  // 107
    "已标记",  // 108
    "标记、删除、压缩和文件管理器均已停用。",  // 109
    "修改时间",  // 110
    "挂载点",  // 111
    "将 %s 个项目 · %s 移到回收站？",  // 112
    "移到回收站",  // 113
    "已将 %s 移到回收站。",  // 114
    "名称",  // 115
    "名称不是有效的 UTF-8",  // 116
    "下一个",  // 117
    "无访问权限",  // 118
    "无访问权限 – 大小未知",  // 119
    "没有文件管理器响应，也没有安装用于打开文件夹的程序。请安装文件管理器，或自行打开此位置。",  // 120
    "未找到文件管理器",  // 121
    "无匹配项",  // 122
    "前 %s 个项目中无匹配",  // 123
    "没有问题。",  // 124
    "没有实际问题。",  // 125
    "此位置没有可用的回收站",  // 126
    "对从文件打开的扫描不可用：其中的文件可能不在这台计算机上。",  // 127
    "未完全删除：其中挂载了另一个文件系统，已保持原样",  // 128
    "未扫描",  // 129
    "此处没有可显示的内容。",  // 130
    "打开",  // 131
    "在窗口中打开保存在 FILE 中的扫描（未压缩、gzip 或 zstd）。",  // 132
    "在文件管理器中打开当前文件夹",  // 133
    "在文件管理器中打开",  // 134
    "打开扫描",  // 135
    "打开自“%s”",  // 136
    "打开自“%s”，由 %s 写入",  // 137
    "已打开的扫描",  // 138
    "正在打开“%s” …",  // 139
    "其他",  // 140
    "其他应用的私有数据",  // 141
    "否则将包括挂载在所选文件夹下的所有内容。",  // 142
    "压缩失败",  // 143
    "权限被拒绝",  // 144
    "受保护",  // 145
    "受保护的系统位置",  // 146
    "快速选择",  // 147
    "读取错误（无访问权限）",  // 148
    "读取错误（已跳过挂载）",  // 149
    "只读位置",  // 150
    "远程或 FUSE 挂载 – 未扫描",  // 151
    "从删除列表移除",  // 152
    "重新打开上次扫描的文件夹",  // 153
    "重新扫描",  // 154
    "已从回收站恢复 %s。",  // 155
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 156
    "保存扫描",  // 157
    "扫描",  // 158
    "扫描 FOLDER（默认：当前文件夹），并以 ncdu 和 gdu 的 JSON 导出格式写入 FILE（“-”表示标准输出），不打开窗口。",  // 159
    "在窗口中扫描 FOLDER。",  // 160
    "扫描完成：%s 个文件",  // 161
    "扫描已开始",  // 162
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 163
    "搜索",  // 164
    "设置",  // 165
    "占比",  // 166
    "显示",  // 167
    "全部显示",  // 168
    "显示日志",  // 169
    "显示版本。",  // 170
    "显示此帮助。",  // 171
    "大小",  // 172
    "大小显示的是在磁盘上实际占用的空间。",  // 173
    "小文件",  // 174
    "限制在同一文件系统内",  // 175
    "系统",  // 176
    "系统区域或磁盘映像 – 未扫描",  // 177
    "系统区域（归 root 所有）",  // 178
    "在此沙盒中看不到系统文件夹。",  // 179
    "无法创建归档文件。",  // 180
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 181
    "文件中的压缩数据已损坏。",  // 182
    "删除列表为空。",  // 183
    "它已由桌面的回收站接收，此处没有记录；请用文件管理器恢复",  // 184
    "无法读取文件：%s",  // 185
    "文件在其中的扫描结束前就结束了。",  // 186
    "文件为空。",  // 187
    "该文件不是 JSON 导出格式的扫描。",  // 188
    "不支持该文件的格式版本。",  // 189
    "其来源文件夹已不存在",  // 190
    "无法移动该项目",  // 191
    "无法删除该项目",  // 192
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 193
    "原始位置位于另一个文件系统上",  // 194
    "扫描结果尚未包含新的归档文件",  // 195
    "已扫描的文件夹已更改",  // 196
    "扫描的文件夹本身",  // 197
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 198
    "回收站中同名文件已过多",  // 199
    "回收站中已没有此项目",  // 200
    "主题",  // 201
    "对于大文件夹，这可能需要一些时间。",  // 202
    "这不是普通文件。",  // 203
    "这不是您的回收站文件夹",  // 204
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 205
    "树状",  // 206
    "类型",  // 207
    "输入以搜索",  // 208
    "撤销",  // 209
    "上一级",  // 210
    "上一级 (Alt+↑)",  // 211
    "视频",  // 212
    "视图：彩色图块或带精确数值的可展开树",  // 213
    "放大",  // 214
    "无法将“%s”导出到“%s”：%s",  // 215
    "较新",  // 216
    "较旧",  // 217
    "秒",  // 218
    "无法将“%s”作为扫描打开。",  // 219
    "无法删除“%s”：%s",  // 220
    "无法将“%s”移到回收站：%s",  // 221
    "无法写入“%s”：%s",  // 222
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 223
    "“%s”位于只读位置，无法移到回收站。",  // 224
    "“%s”受保护，无法移到回收站。",  // 225
    "“%s”不再指向已扫描的文件夹。在移动、删除或压缩其中的任何内容之前，请重新扫描。",  // 226
    "“%s”仍留在回收站中：%s",  // 227
    "📦 压缩文件夹 (tar.gz)",  // 228
    "🗑 标记为删除",  // 229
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
