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
    "%s item could not be deleted.|%s items could not be deleted.",  // 9
    "%s item could not be moved to Trash.|%s items could not be moved to Trash.",  // 10
    "%s item stayed in the Trash.|%s items stayed in the Trash.",  // 11
    "%s match|%s matches",  // 12
    "%s more item|%s more items",  // 13
    "%s moved to Trash.",  // 14
    "%s of %s",  // 15
    "%s problem(s) while scanning or deleting",  // 16
    "%s problem(s) · %s expected, skipped",  // 17
    "%s reclaimable",  // 18
    "%s since %s",  // 19
    "%s used · %s free of %s",  // 20
    "&File",  // 21
    "&Help",  // 22
    "&Tools",  // 23
    "&View",  // 24
    "(at byte %s)",  // 25
    "--export needs a file name and at most one folder.",  // 26
    "1 folder gone · %s",  // 27
    "A folder on the way to this item is a symbolic link",  // 28
    "A group, not a single item",  // 29
    "A name in the file is empty or holds “/”.",  // 30
    "A number in the file is negative or out of range.",  // 31
    "A value in the file is too long.",  // 32
    "About %s",  // 33
    "Age",  // 34
    "Already counted at another place – not scanned again",  // 35
    "An entry in the file is not laid out as the export format requires.",  // 36
    "Another file system – not scanned",  // 37
    "Another item now has its original name",  // 38
    "Another user",  // 39
    "Another user's home directory",  // 40
    "Applications",  // 41
    "Archives",  // 42
    "Audio",  // 43
    "Automatic",  // 44
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 45
    "Cancel",  // 46
    "Cancel scan",  // 47
    "Cannot open scan",  // 48
    "Cannot save scan",  // 49
    "Change",  // 50
    "Choose",  // 51
    "Choose a folder or volume to see\nwhere your space is being used.",  // 52
    "Choose folder",  // 53
    "Clear",  // 54
    "Close",  // 55
    "Code/Data",  // 56
    "Color: by file type or by age (heat map)",  // 57
    "Compare with",  // 58
    "Compressing “%s” …",  // 59
    "Copy",  // 60
    "Copy path",  // 61
    "Could not write the trash record",  // 62
    "Count hard links only once",  // 63
    "Created",  // 64
    "Dark",  // 65
    "Del Mark for deletion",  // 66
    "Del Remove from delete list",  // 67
    "Delete",  // 68
    "Delete %s item permanently instead? This cannot be undone.|Delete %s items permanently instead? This cannot be undone.",  // 69
    "Delete error",  // 70
    "Delete everything in the Trash for good (%s), including what was put there before? This cannot be undone.",  // 71
    "Delete list",  // 72
    "Delete list – Largest first",  // 73
    "Delete list: %s · %s",  // 74
    "Delete permanently",  // 75
    "Deleted",  // 76
    "Deleted %s permanently — space freed.",  // 77
    "Deletion failed",  // 78
    "Deselect",  // 79
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 80
    "Detected junk – usually safe to remove",  // 81
    "Developed by",  // 82
    "Disclaimer",  // 83
    "Dismiss notice",  // 84
    "Documents",  // 85
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 86
    "E&xit",  // 87
    "Empty Trash",  // 88
    "Empty Trash (%s)",  // 89
    "Entire system (/)",  // 90
    "Every stored scan is deleted. What grew can be shown again once a folder has been scanned twice.",  // 91
    "Expected, skipped",  // 92
    "File",  // 93
    "Files",  // 94
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 95
    "Folder packed",  // 96
    "Folder sizes of every scan stay on this computer, to show what grew since.",  // 97
    "Folders",  // 98
    "Forget",  // 99
    "Forget scan history",  // 100
    "Forget scan history?",  // 101
    "Freed %s.",  // 102
    "Frees up: %s",  // 103
    "Growth",  // 104
    "Hide",  // 105
    "Home Folder",  // 106
    "Images",  // 107
    "In file manager",  // 108
    "Into the largest subfolder",  // 109
    "Into the largest subfolder (Alt+↓)",  // 110
    "Items go to the Trash and can be restored from there.",  // 111
    "Items inside a trash cannot be moved to a trash",  // 112
    "Keep scan history",  // 113
    "Kelvora",  // 114
    "Language",  // 115
    "Legend",  // 116
    "Light",  // 117
    "Log",  // 118
    "Log (%s)",  // 119
    "Map",  // 120
    "Mark for deletion",  // 121
    "Marked",  // 122
    "Marking, deleting, packing and the file manager are off.",  // 123
    "Modified",  // 124
    "Mount points",  // 125
    "Move %s item · %s to Trash?|Move %s items · %s to Trash?",  // 126
    "Move to Trash",  // 127
    "Moved %s to Trash.",  // 128
    "Name",  // 129
    "Name is not valid UTF-8",  // 130
    "Next",  // 131
    "No access",  // 132
    "No access – size unknown",  // 133
    "No file manager answered, and no program for opening folders is installed. Install a file manager, or open this location yourself.",  // 134
    "No file manager found",  // 135
    "No matches",  // 136
    "No matches in the first %s items",  // 137
    "No problems.",  // 138
    "No real problems.",  // 139
    "No trash folder is available for this location",  // 140
    "Not available for a scan opened from a file: its files may not be on this computer.",  // 141
    "Not completely removed: another file system is mounted inside and was left as it is",  // 142
    "Not scanned",  // 143
    "Nothing",  // 144
    "Nothing to compare with",  // 145
    "Nothing to show here.",  // 146
    "Open",  // 147
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",  // 148
    "Open current folder in file manager",  // 149
    "Open in file manager",  // 150
    "Open menu",  // 151
    "Open scan",  // 152
    "Opened from “%s”",  // 153
    "Opened from “%s”, written by %s",  // 154
    "Opened scan",  // 155
    "Opening “%s” …",  // 156
    "Other",  // 157
    "Other apps' private data",  // 158
    "Otherwise everything mounted below the chosen folder is included.",  // 159
    "Packing failed",  // 160
    "Path",  // 161
    "Permission denied",  // 162
    "Protected",  // 163
    "Protected system location",  // 164
    "Quick Pick",  // 165
    "Read error (no access)",  // 166
    "Read error (skipped mount)",  // 167
    "Read-only location",  // 168
    "Remote or FUSE mount – not scanned",  // 169
    "Remove from delete list",  // 170
    "Reopen the last scanned folder",  // 171
    "Rescan",  // 172
    "Restored %s from Trash.",  // 173
    "Run this once in a terminal, then start the app again:",  // 174
    "Save scan",  // 175
    "Scan",  // 176
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",  // 177
    "Scan FOLDER in the window.",  // 178
    "Scan complete: %s file|Scan complete: %s files",  // 179
    "Scan history is off",  // 180
    "Scan started",  // 181
    "Scanning … on %s of %s CPU core|Scanning … on %s of %s CPU cores",  // 182
    "Search",  // 183
    "Select",  // 184
    "Settings",  // 185
    "Share",  // 186
    "Show",  // 187
    "Show all",  // 188
    "Show log",  // 189
    "Show the version.",  // 190
    "Show this help.",  // 191
    "Size",  // 192
    "Sizes show the space actually occupied on disk.",  // 193
    "Small files",  // 194
    "Some stored scans could not be deleted.",  // 195
    "Sorted ascending",  // 196
    "Sorted descending",  // 197
    "Status bar",  // 198
    "Stay on one filesystem",  // 199
    "System",  // 200
    "System area or disk image – not scanned",  // 201
    "System areas (owned by root)",  // 202
    "System folders are not visible in this sandbox.",  // 203
    "The archive could not be created.",  // 204
    "The archive is placed next to the folder, and that location is write-protected.",  // 205
    "The compressed data in the file is damaged.",  // 206
    "The delete list is empty.",  // 207
    "The desktop's trash took it and keeps no record here; restore it with the file manager",  // 208
    "The file could not be read: %s",  // 209
    "The file ends before the scan in it does.",  // 210
    "The file is empty.",  // 211
    "The file is not a scan in the JSON export format.",  // 212
    "The file's format version is not supported.",  // 213
    "The folder it came from no longer exists",  // 214
    "The item could not be moved",  // 215
    "The item could not be removed",  // 216
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 217
    "The original place is on another file system",  // 218
    "The scan does not know about the new archive yet",  // 219
    "The scanned folder has changed",  // 220
    "The scanned folder itself",  // 221
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 222
    "The trash already holds too many files of that name",  // 223
    "The trash no longer holds this item",  // 224
    "Theme",  // 225
    "This can take a while for large folders.",  // 226
    "This folder: %s",  // 227
    "This is not a regular file.",  // 228
    "This is not a trash folder of yours",  // 229
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 230
    "Toolbar",  // 231
    "Tree",  // 232
    "Type",  // 233
    "Type to search",  // 234
    "Undo",  // 235
    "Up one level",  // 236
    "Up one level (Alt+↑)",  // 237
    "Video",  // 238
    "View: colored map or expandable tree with exact figures",  // 239
    "Zoom in",  // 240
    "cannot export “%s” to “%s”: %s",  // 241
    "file",  // 242
    "folder",  // 243
    "group",  // 244
    "grown",  // 245
    "new",  // 246
    "newer",  // 247
    "older",  // 248
    "s",  // 249
    "shrunk",  // 250
    "since %s",  // 251
    "unchanged",  // 252
    "“%s” cannot be opened as a scan.",  // 253
    "“%s” could not be deleted: %s",  // 254
    "“%s” could not be moved to Trash: %s",  // 255
    "“%s” could not be written: %s",  // 256
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 257
    "“%s” is in a read-only location and cannot be moved to Trash.",  // 258
    "“%s” is protected and cannot be moved to Trash.",  // 259
    "“%s” no longer leads to the folder that was scanned. Rescan it before anything in it is moved, deleted or packed.",  // 260
    "“%s” stayed in the Trash: %s",  // 261
    "📦 Compress folder (tar.gz)",  // 262
    "🗑 Mark for deletion",  // 263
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
    "%s item could not be deleted.|%s items could not be deleted.",
    "%s item could not be moved to Trash.|%s items could not be moved to Trash.",
    "%s item stayed in the Trash.|%s items stayed in the Trash.",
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
    "Freed %s.",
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
    "Restored %s from Trash.",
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
    "This folder: %s",
    "This is not a regular file.",
    "This is not a trash folder of yours",
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",
    "Toolbar",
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
    "مجلدات اختفت: %s · %s",  // 8
    "تعذّر حذف %s عنصر.|تعذّر حذف %s عنصر.|تعذّر حذف %s عنصر.|تعذّر حذف %s عناصر.|تعذّر حذف %s عنصرًا.|تعذّر حذف %s عنصر.",  // 9
    "تعذّر نقل %s عنصر إلى المهملات.|تعذّر نقل %s عنصر إلى المهملات.|تعذّر نقل %s عنصر إلى المهملات.|تعذّر نقل %s عناصر إلى المهملات.|تعذّر نقل %s عنصرًا إلى المهملات.|تعذّر نقل %s عنصر إلى المهملات.",  // 10
    "بقي %s عنصر في المهملات.|بقي %s عنصر في المهملات.|بقي %s عنصر في المهملات.|بقيت %s عناصر في المهملات.|بقي %s عنصرًا في المهملات.|بقي %s عنصر في المهملات.",  // 11
    "%s نتيجة|%s نتيجة|%s نتيجة|%s نتائج|%s نتيجةً|%s نتيجة",  // 12
    "%s عنصر آخر|%s عنصر آخر|%s عنصر آخر|%s عناصر أخرى|%s عنصرًا آخر|%s عنصر آخر",  // 13
    "نُقل %s إلى المهملات.",  // 14
    "%s من %s",  // 15
    "المشكلات أثناء الفحص أو الحذف: %s",  // 16
    "المشكلات: %s · متوقعة ومتخطاة: %s",  // 17
    "يمكن تحرير %s",  // 18
    "%s منذ %s",  // 19
    "مستخدَم %s · متاح %s من %s",  // 20
    "&ملف",  // 21
    "&مساعدة",  // 22
    "&أدوات",  // 23
    "&عرض",  // 24
    "(عند البايت %s)",  // 25
    "يحتاج ‎--export‎ إلى اسم ملف ومجلد واحد على الأكثر.",  // 26
    "مجلد واحد اختفى · %s",  // 27
    "أحد المجلدات في مسار هذا العنصر رابط رمزي",  // 28
    "مجموعة وليست عنصرًا واحدًا",  // 29
    "أحد الأسماء في الملف فارغ أو يحتوي على «/».",  // 30
    "أحد الأرقام في الملف سالب أو خارج النطاق.",  // 31
    "إحدى القيم في الملف طويلة جدًا.",  // 32
    "عن %s",  // 33
    "العمر",  // 34
    "محتسَب في مكان آخر – لم يُفحص مرة ثانية",  // 35
    "أحد الإدخالات في الملف غير مرتّب كما يتطلب تنسيق التصدير.",  // 36
    "نظام ملفات آخر – لم يُفحص",  // 37
    "هناك عنصر آخر يحمل الآن اسمه الأصلي",  // 38
    "مستخدم آخر",  // 39
    "مجلد المنزل لمستخدم آخر",  // 40
    "التطبيقات",  // 41
    "الأرشيفات",  // 42
    "الصوت",  // 43
    "تلقائي",  // 44
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 45
    "ألغِ",  // 46
    "ألغِ الفحص",  // 47
    "تعذّر فتح الفحص",  // 48
    "تعذّر حفظ الفحص",  // 49
    "التغيّر",  // 50
    "اختر",  // 51
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 52
    "اختر مجلدًا",  // 53
    "أفرغ",  // 54
    "أغلق",  // 55
    "شفرة/بيانات",  // 56
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 57
    "قارن مع",  // 58
    "يجري ضغط «%s» …",  // 59
    "انسخ",  // 60
    "نسخ المسار",  // 61
    "تعذّرت كتابة سجل المهملات",  // 62
    "احسب الروابط الصلبة مرة واحدة فقط",  // 63
    "أُنشئ",  // 64
    "داكن",  // 65
    "Del علّم للحذف",  // 66
    "Del أزل من قائمة الحذف",  // 67
    "احذف",  // 68
    "أتريد حذف %s عنصر نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا.|أتريد حذف %s عنصر نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا.|أتريد حذف %s عنصر نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا.|أتريد حذف %s عناصر نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا.|أتريد حذف %s عنصرًا نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا.|أتريد حذف %s عنصر نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا.",  // 69
    "خطأ في الحذف",  // 70
    "أتريد حذف كل ما في المهملات نهائيًا (%s)، بما في ذلك ما وُضع فيها من قبل؟ لا يمكن التراجع عن هذا.",  // 71
    "قائمة الحذف",  // 72
    "قائمة الحذف – الأكبر أولًا",  // 73
    "قائمة الحذف: %s · %s",  // 74
    "احذف نهائيًا",  // 75
    "حُذف",  // 76
    "حُذف %s نهائيًا — حُرّرت المساحة.",  // 77
    "فشل الحذف",  // 78
    "ألغِ التحديد",  // 79
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 80
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 81
    "من تطوير",  // 82
    "إخلاء المسؤولية",  // 83
    "تجاهل الإشعار",  // 84
    "المستندات",  // 85
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 86
    "&خروج",  // 87
    "أفرغ المهملات",  // 88
    "أفرغ المهملات (%s)",  // 89
    "النظام بأكمله (/)",  // 90
    "تُحذف كل عمليات الفحص المحفوظة. يمكن عرض ما نما مجددًا بعد فحص المجلد مرتين.",  // 91
    "متوقعة، متخطاة",  // 92
    "ملف",  // 93
    "الملفات",  // 94
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 95
    "ضُغط المجلد",  // 96
    "تبقى أحجام المجلدات من كل فحص على هذا الجهاز لإظهار ما نما.",  // 97
    "المجلدات",  // 98
    "انسَ",  // 99
    "انسَ سجل الفحص",  // 100
    "أتريد نسيان سجل الفحص؟",  // 101
    "حُرّر %s.",  // 102
    "يحرّر: %s",  // 103
    "النمو",  // 104
    "أخفِ",  // 105
    "مجلد المنزل",  // 106
    "الصور",  // 107
    "في مدير الملفات",  // 108
    "إلى أكبر مجلد فرعي",  // 109
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 110
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 111
    "لا يمكن نقل العناصر الموجودة داخل المهملات إلى المهملات",  // 112
    "احتفظ بسجل الفحص",  // 113
    "Kelvora",  // 114
    "اللغة",  // 115
    "مفتاح الألوان",  // 116
    "فاتح",  // 117
    "السجل",  // 118
    "السجل (%s)",  // 119
    "خريطة",  // 120
    "علّم للحذف",  // 121
    "معلَّم",  // 122
    "التحديد والحذف والضغط ومدير الملفات معطّلة.",  // 123
    "عُدّل",  // 124
    "نقاط الوصل",  // 125
    "أتريد نقل %s عنصر · %s إلى المهملات؟|أتريد نقل %s عنصر · %s إلى المهملات؟|أتريد نقل %s عنصر · %s إلى المهملات؟|أتريد نقل %s عناصر · %s إلى المهملات؟|أتريد نقل %s عنصرًا · %s إلى المهملات؟|أتريد نقل %s عنصر · %s إلى المهملات؟",  // 126
    "انقل إلى المهملات",  // 127
    "نُقل %s إلى المهملات.",  // 128
    "الاسم",  // 129
    "الاسم ليس بترميز UTF-8 صالح",  // 130
    "التالي",  // 131
    "لا صلاحية وصول",  // 132
    "لا صلاحية وصول – الحجم مجهول",  // 133
    "لم يستجب أي مدير ملفات، ولا يوجد برنامج مثبّت لفتح المجلدات. ثبّت مدير ملفات، أو افتح هذا الموقع بنفسك.",  // 134
    "لم يُعثر على مدير ملفات",  // 135
    "لا نتائج مطابقة",  // 136
    "لا نتائج في أول %s عنصر",  // 137
    "لا مشكلات.",  // 138
    "لا مشكلات حقيقية.",  // 139
    "لا توجد مهملات متاحة لهذا المكان",  // 140
    "غير متاح لفحص مفتوح من ملف: قد لا تكون ملفاته على هذا الحاسوب.",  // 141
    "لم يُحذف بالكامل: يوجد نظام ملفات آخر مركّب بداخله وتُرك كما هو",  // 142
    "لم يُفحص",  // 143
    "لا شيء",  // 144
    "لا يوجد ما يُقارَن به",  // 145
    "لا شيء لعرضه هنا.",  // 146
    "افتح",  // 147
    "افتح في النافذة فحصًا محفوظًا في FILE (عادي أو gzip أو zstd).",  // 148
    "افتح المجلد الحالي في مدير الملفات",  // 149
    "افتح في مدير الملفات",  // 150
    "فتح القائمة",  // 151
    "فتح فحص محفوظ",  // 152
    "مفتوح من «%s»",  // 153
    "مفتوح من «%s»، كتبه %s",  // 154
    "فحص مفتوح من ملف",  // 155
    "جارٍ فتح «%s» …",  // 156
    "أخرى",  // 157
    "البيانات الخاصة بتطبيقات أخرى",  // 158
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 159
    "فشل الضغط",  // 160
    "المسار",  // 161
    "رُفض الإذن",  // 162
    "محمي",  // 163
    "مكان نظام محمي",  // 164
    "اختيار سريع",  // 165
    "خطأ في القراءة (لا صلاحية وصول)",  // 166
    "خطأ في القراءة (وصل متخطى)",  // 167
    "مكان للقراءة فقط",  // 168
    "وصل بعيد أو FUSE – لم يُفحص",  // 169
    "أزل من قائمة الحذف",  // 170
    "أعد فتح آخر مجلد مفحوص",  // 171
    "أعد الفحص",  // 172
    "استُعيد %s من المهملات.",  // 173
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 174
    "حفظ الفحص",  // 175
    "الفحص",  // 176
    "افحص FOLDER (افتراضيًا: المجلد الحالي) واكتبه في FILE بتنسيق تصدير JSON الخاص بـ ncdu وgdu (‎-‎ للإخراج القياسي)، دون نافذة.",  // 177
    "افحص FOLDER في النافذة.",  // 178
    "اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملفات|اكتمل الفحص: %s ملفًا|اكتمل الفحص: %s ملف",  // 179
    "سجل الفحص معطّل",  // 180
    "بدأ الفحص",  // 181
    "يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 182
    "ابحث",  // 183
    "تحديد",  // 184
    "الإعدادات",  // 185
    "الحصة",  // 186
    "أظهر",  // 187
    "أظهر الكل",  // 188
    "أظهر السجل",  // 189
    "اعرض الإصدار.",  // 190
    "اعرض هذه المساعدة.",  // 191
    "الحجم",  // 192
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 193
    "ملفات صغيرة",  // 194
    "تعذّر حذف بعض عمليات الفحص المحفوظة.",  // 195
    "مرتب تصاعديًا",  // 196
    "مرتب تنازليًا",  // 197
    "شريط الحالة",  // 198
    "ابقَ ضمن نظام ملفات واحد",  // 199
    "النظام",  // 200
    "منطقة نظام أو صورة قرص – لم تُفحص",  // 201
    "مناطق النظام (يملكها الجذر)",  // 202
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 203
    "تعذّر إنشاء الأرشيف.",  // 204
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 205
    "البيانات المضغوطة في الملف تالفة.",  // 206
    "قائمة الحذف فارغة.",  // 207
    "نقلته مهملات سطح المكتب دون أن تترك سجلًا هنا؛ استعده بمدير الملفات",  // 208
    "تعذّرت قراءة الملف: %s",  // 209
    "ينتهي الملف قبل أن ينتهي الفحص الذي فيه.",  // 210
    "الملف فارغ.",  // 211
    "الملف ليس فحصًا بتنسيق تصدير JSON.",  // 212
    "إصدار تنسيق الملف غير مدعوم.",  // 213
    "المجلد الذي جاء منه لم يعد موجودًا",  // 214
    "تعذّر نقل العنصر",  // 215
    "تعذّر حذف العنصر",  // 216
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 217
    "المكان الأصلي على نظام ملفات آخر",  // 218
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 219
    "تغيّر المجلد المفحوص",  // 220
    "المجلد المفحوص نفسه",  // 221
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 222
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 223
    "لم تعد المهملات تحتوي على هذا العنصر",  // 224
    "السمة",  // 225
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 226
    "هذا المجلد: %s",  // 227
    "هذا ليس ملفًا عاديًا.",  // 228
    "هذا ليس مجلد مهملات خاصًا بك",  // 229
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 230
    "شريط الأدوات",  // 231
    "شجرة",  // 232
    "النوع",  // 233
    "اكتب للبحث",  // 234
    "تراجع",  // 235
    "مستوى واحد لأعلى",  // 236
    "مستوى واحد لأعلى (Alt+↑)",  // 237
    "الفيديو",  // 238
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 239
    "قرّب",  // 240
    "تعذّر تصدير «%s» إلى «%s»: %s",  // 241
    "ملف",  // 242
    "مجلد",  // 243
    "مجموعة",  // 244
    "نما",  // 245
    "جديد",  // 246
    "أحدث",  // 247
    "أقدم",  // 248
    "ث",  // 249
    "تقلّص",  // 250
    "منذ %s",  // 251
    "دون تغيير",  // 252
    "لا يمكن فتح «%s» كفحص.",  // 253
    "تعذّر حذف «%s»: %s",  // 254
    "تعذّر نقل «%s» إلى المهملات: %s",  // 255
    "تعذّرت كتابة «%s»: %s",  // 256
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 257
    "«%s» في مكان للقراءة فقط ولا يمكن نقله إلى المهملات.",  // 258
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 259
    "لم يعد «%s» يؤدي إلى المجلد الذي فُحص. أعد فحصه قبل نقل أي شيء فيه أو حذفه أو ضغطه.",  // 260
    "بقي «%s» في المهملات: %s",  // 261
    "📦 اضغط المجلد (tar.gz)",  // 262
    "🗑 علّم للحذف",  // 263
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
    "%s položku se nepodařilo smazat.|%s položky se nepodařilo smazat.|%s položek se nepodařilo smazat.",  // 9
    "%s položku se nepodařilo přesunout do koše.|%s položky se nepodařilo přesunout do koše.|%s položek se nepodařilo přesunout do koše.",  // 10
    "%s položka zůstala v koši.|%s položky zůstaly v koši.|%s položek zůstalo v koši.",  // 11
    "%s výsledek|%s výsledky|%s výsledků",  // 12
    "%s další položka|%s další položky|%s dalších položek",  // 13
    "Přesunuto do koše: %s.",  // 14
    "%s z %s",  // 15
    "Problémy při prohledávání nebo mazání: %s",  // 16
    "Problémy: %s · očekávané, přeskočené: %s",  // 17
    "Lze uvolnit: %s",  // 18
    "%s od %s",  // 19
    "Využito %s · volno %s z %s",  // 20
    "&Soubor",  // 21
    "Nápo&věda",  // 22
    "&Nástroje",  // 23
    "&Zobrazit",  // 24
    "(na bajtu %s)",  // 25
    "--export potřebuje název souboru a nejvýše jednu složku.",  // 26
    "1 složka zmizela · %s",  // 27
    "Jedna ze složek na cestě k této položce je symbolický odkaz",  // 28
    "Skupina, ne jedna položka",  // 29
    "Název v souboru je prázdný nebo obsahuje „/“.",  // 30
    "Číslo v souboru je záporné nebo mimo rozsah.",  // 31
    "Hodnota v souboru je příliš dlouhá.",  // 32
    "O aplikaci %s",  // 33
    "Stáří",  // 34
    "Už započteno jinde – znovu neprohledáno",  // 35
    "Položka v souboru není uspořádána tak, jak formát exportu vyžaduje.",  // 36
    "Jiný souborový systém – neprohledáno",  // 37
    "Původní název nyní nese jiná položka",  // 38
    "Jiný uživatel",  // 39
    "Domovská složka jiného uživatele",  // 40
    "Aplikace",  // 41
    "Archivy",  // 42
    "Zvuk",  // 43
    "Automaticky",  // 44
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 45
    "Zrušit",  // 46
    "Zrušit prohledávání",  // 47
    "Prohledávání nelze otevřít",  // 48
    "Prohledávání nelze uložit",  // 49
    "Změna",  // 50
    "Vybrat",  // 51
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 52
    "Vybrat složku",  // 53
    "Vyprázdnit",  // 54
    "Zavřít",  // 55
    "Kód/data",  // 56
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 57
    "Porovnat s",  // 58
    "Komprimuje se „%s“…",  // 59
    "Kopírovat",  // 60
    "Kopírovat cestu",  // 61
    "Nepodařilo se zapsat záznam koše",  // 62
    "Počítat pevné odkazy jen jednou",  // 63
    "Vytvořeno",  // 64
    "Tmavý",  // 65
    "Del Označit ke smazání",  // 66
    "Del Odebrat ze seznamu ke smazání",  // 67
    "Smazat",  // 68
    "Místo toho trvale smazat %s položku? Tuto akci nelze vrátit zpět.|Místo toho trvale smazat %s položky? Tuto akci nelze vrátit zpět.|Místo toho trvale smazat %s položek? Tuto akci nelze vrátit zpět.",  // 69
    "Chyba při mazání",  // 70
    "Trvale smazat vše v koši (%s), včetně toho, co tam bylo dříve? Tuto akci nelze vrátit zpět.",  // 71
    "Seznam ke smazání",  // 72
    "Seznam ke smazání – největší první",  // 73
    "Seznam ke smazání: %s · %s",  // 74
    "Trvale smazat",  // 75
    "Smazáno",  // 76
    "Trvale smazáno %s — místo uvolněno.",  // 77
    "Mazání selhalo",  // 78
    "Zrušit výběr",  // 79
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 80
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 81
    "Vyvinul",  // 82
    "Upozornění",  // 83
    "Zavřít oznámení",  // 84
    "Dokumenty",  // 85
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 86
    "&Ukončit",  // 87
    "Vyprázdnit koš",  // 88
    "Vyprázdnit koš (%s)",  // 89
    "Celý systém (/)",  // 90
    "Všechna uložená prohledávání budou smazána. Co narostlo, lze znovu zobrazit, jakmile bude složka prohledána dvakrát.",  // 91
    "Očekávané, přeskočené",  // 92
    "Soubor",  // 93
    "Soubory",  // 94
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 95
    "Složka zkomprimována",  // 96
    "Velikosti složek z každého prohledávání zůstanou zde, aby bylo vidět, co narostlo.",  // 97
    "Složky",  // 98
    "Zapomenout",  // 99
    "Zapomenout historii prohledávání",  // 100
    "Zapomenout historii prohledávání?",  // 101
    "Uvolněno %s.",  // 102
    "Uvolní: %s",  // 103
    "Nárůst",  // 104
    "Skrýt",  // 105
    "Domovská složka",  // 106
    "Obrázky",  // 107
    "Ve správci souborů",  // 108
    "Do největší podsložky",  // 109
    "Do největší podsložky (Alt+↓)",  // 110
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 111
    "Položky uvnitř koše nelze přesunout do koše",  // 112
    "Uchovávat historii prohledávání",  // 113
    "Kelvora",  // 114
    "Jazyk",  // 115
    "Legenda",  // 116
    "Světlý",  // 117
    "Protokol",  // 118
    "Protokol (%s)",  // 119
    "Mapa",  // 120
    "Označit ke smazání",  // 121
    "Označeno",  // 122
    "Označování, mazání, komprimace a správce souborů jsou vypnuté.",  // 123
    "Změněno",  // 124
    "Přípojné body",  // 125
    "Přesunout do koše %s položku · %s?|Přesunout do koše %s položky · %s?|Přesunout do koše %s položek · %s?",  // 126
    "Přesunout do koše",  // 127
    "Do koše přesunuto %s.",  // 128
    "Název",  // 129
    "Název není platné UTF-8",  // 130
    "Další",  // 131
    "Bez přístupu",  // 132
    "Bez přístupu – velikost neznámá",  // 133
    "Žádný správce souborů neodpověděl a není nainstalován žádný program pro otevírání složek. Nainstalujte správce souborů, nebo toto umístění otevřete sami.",  // 134
    "Nebyl nalezen žádný správce souborů",  // 135
    "Žádné výsledky",  // 136
    "Žádná shoda mezi prvními %s položkami",  // 137
    "Žádné problémy.",  // 138
    "Žádné skutečné problémy.",  // 139
    "Pro toto umístění není k dispozici žádný koš",  // 140
    "Není k dispozici u prohledávání otevřeného ze souboru: jeho soubory na tomto počítači být nemusí.",  // 141
    "Neodstraněno úplně: uvnitř je připojen jiný souborový systém, který zůstal beze změny",  // 142
    "Neprohledáno",  // 143
    "Nic",  // 144
    "Není s čím porovnat",  // 145
    "Není tu nic k zobrazení.",  // 146
    "Otevřít",  // 147
    "Otevře v okně prohledávání uložené ve FILE (prosté, gzip nebo zstd).",  // 148
    "Otevřít aktuální složku ve správci souborů",  // 149
    "Otevřít ve správci souborů",  // 150
    "Otevřít nabídku",  // 151
    "Otevřít prohledávání",  // 152
    "Otevřeno z „%s“",  // 153
    "Otevřeno z „%s“, zapsal %s",  // 154
    "Otevřené prohledávání",  // 155
    "Otevírá se „%s“ …",  // 156
    "Ostatní",  // 157
    "Soukromá data jiných aplikací",  // 158
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 159
    "Komprimace selhala",  // 160
    "Cesta",  // 161
    "Přístup odepřen",  // 162
    "Chráněno",  // 163
    "Chráněné systémové umístění",  // 164
    "Rychlý výběr",  // 165
    "Chyba čtení (bez přístupu)",  // 166
    "Chyba čtení (přeskočené připojení)",  // 167
    "Umístění jen pro čtení",  // 168
    "Vzdálené připojení nebo FUSE – neprohledáno",  // 169
    "Odebrat ze seznamu ke smazání",  // 170
    "Znovu otevřít naposledy prohledanou složku",  // 171
    "Znovu prohledat",  // 172
    "Z koše obnoveno %s.",  // 173
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 174
    "Uložit prohledávání",  // 175
    "Prohledávání",  // 176
    "Prohledá FOLDER (výchozí: aktuální složka) a zapíše jej do FILE ve formátu exportu JSON programů ncdu a gdu („-“ pro standardní výstup), bez okna.",  // 177
    "Prohledá FOLDER v okně.",  // 178
    "Prohledávání dokončeno: %s soubor|Prohledávání dokončeno: %s soubory|Prohledávání dokončeno: %s souborů",  // 179
    "Historie prohledávání je vypnutá",  // 180
    "Prohledávání zahájeno",  // 181
    "Prohledávání… na %s z %s jádra procesoru|Prohledávání… na %s z %s jader procesoru|Prohledávání… na %s z %s jader procesoru",  // 182
    "Hledat",  // 183
    "Vybrat",  // 184
    "Nastavení",  // 185
    "Podíl",  // 186
    "Zobrazit",  // 187
    "Zobrazit vše",  // 188
    "Zobrazit protokol",  // 189
    "Zobrazí verzi.",  // 190
    "Zobrazí tuto nápovědu.",  // 191
    "Velikost",  // 192
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 193
    "Malé soubory",  // 194
    "Některá uložená prohledávání nelze smazat.",  // 195
    "Seřazeno vzestupně",  // 196
    "Seřazeno sestupně",  // 197
    "Stavová lišta",  // 198
    "Zůstat na jednom souborovém systému",  // 199
    "Systém",  // 200
    "Systémová oblast nebo obraz disku – neprohledáno",  // 201
    "Systémové oblasti (vlastní root)",  // 202
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 203
    "Archiv se nepodařilo vytvořit.",  // 204
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 205
    "Komprimovaná data v souboru jsou poškozená.",  // 206
    "Seznam ke smazání je prázdný.",  // 207
    "Přesunul ji koš prostředí, který zde nevede žádný záznam; obnovte ji ve správci souborů",  // 208
    "Soubor nelze přečíst: %s",  // 209
    "Soubor končí dřív než prohledávání v něm.",  // 210
    "Soubor je prázdný.",  // 211
    "Soubor není prohledávání ve formátu exportu JSON.",  // 212
    "Verze formátu souboru není podporována.",  // 213
    "Složka, ze které pochází, už neexistuje",  // 214
    "Položku se nepodařilo přesunout",  // 215
    "Položku nebylo možné odstranit",  // 216
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 217
    "Původní umístění je na jiném souborovém systému",  // 218
    "Prohledávání o novém archivu zatím neví",  // 219
    "Prohledávaná složka se změnila",  // 220
    "Samotná prohledávaná složka",  // 221
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 222
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 223
    "Koš už tuto položku neobsahuje",  // 224
    "Motiv",  // 225
    "U velkých složek to může chvíli trvat.",  // 226
    "Tato složka: %s",  // 227
    "Toto není běžný soubor.",  // 228
    "Toto není vaše složka koše",  // 229
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 230
    "Nástrojová lišta",  // 231
    "Strom",  // 232
    "Typ",  // 233
    "Pište pro hledání",  // 234
    "Zpět",  // 235
    "O úroveň výš",  // 236
    "O úroveň výš (Alt+↑)",  // 237
    "Video",  // 238
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 239
    "Přiblížit",  // 240
    "„%s“ nelze exportovat do „%s“: %s",  // 241
    "soubor",  // 242
    "složka",  // 243
    "skupina",  // 244
    "zvětšeno",  // 245
    "nová",  // 246
    "novější",  // 247
    "starší",  // 248
    "s",  // 249
    "zmenšeno",  // 250
    "od %s",  // 251
    "beze změny",  // 252
    "„%s“ nelze otevřít jako prohledávání.",  // 253
    "Položku „%s“ se nepodařilo smazat: %s",  // 254
    "Položku „%s“ se nepodařilo přesunout do koše: %s",  // 255
    "„%s“ nelze zapsat: %s",  // 256
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 257
    "Položka „%s“ je v umístění jen pro čtení a nelze ji přesunout do koše.",  // 258
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 259
    "„%s“ už nevede ke složce, která byla prohledána. Než v ní něco přesunete, smažete nebo zkomprimujete, prohledejte ji znovu.",  // 260
    "Položka „%s“ zůstala v koši: %s",  // 261
    "📦 Komprimovat složku (tar.gz)",  // 262
    "🗑 Označit ke smazání",  // 263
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
    "%s element kunne ikke slettes.|%s elementer kunne ikke slettes.",  // 9
    "%s element kunne ikke flyttes til papirkurven.|%s elementer kunne ikke flyttes til papirkurven.",  // 10
    "%s element blev i papirkurven.|%s elementer blev i papirkurven.",  // 11
    "%s resultat|%s resultater",  // 12
    "%s element mere|%s elementer mere",  // 13
    "%s flyttet til papirkurven.",  // 14
    "%s af %s",  // 15
    "%s problem(er) under skanning eller sletning",  // 16
    "%s problem(er) · %s forventede, sprunget over",  // 17
    "%s kan frigøres",  // 18
    "%s siden %s",  // 19
    "%s brugt · %s ledig af %s",  // 20
    "&Fil",  // 21
    "&Hjælp",  // 22
    "Værk&tøjer",  // 23
    "&Vis",  // 24
    "(ved byte %s)",  // 25
    "--export kræver et filnavn og højst én mappe.",  // 26
    "1 mappe væk · %s",  // 27
    "En mappe på vejen til dette element er et symbolsk link",  // 28
    "En gruppe, ikke ét element",  // 29
    "Et navn i filen er tomt eller indeholder “/”.",  // 30
    "Et tal i filen er negativt eller uden for området.",  // 31
    "En værdi i filen er for lang.",  // 32
    "Om %s",  // 33
    "Alder",  // 34
    "Allerede talt med et andet sted – ikke skannet igen",  // 35
    "En post i filen er ikke opbygget, som eksportformatet kræver.",  // 36
    "Et andet filsystem – ikke skannet",  // 37
    "Et andet element har nu dets oprindelige navn",  // 38
    "Anden bruger",  // 39
    "En anden brugers hjemmemappe",  // 40
    "Programmer",  // 41
    "Arkiver",  // 42
    "Lyd",  // 43
    "Automatisk",  // 44
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 45
    "Annuller",  // 46
    "Annuller skanning",  // 47
    "Skanningen kan ikke åbnes",  // 48
    "Skanningen kan ikke gemmes",  // 49
    "Ændring",  // 50
    "Vælg",  // 51
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 52
    "Vælg mappe",  // 53
    "Ryd",  // 54
    "Luk",  // 55
    "Kode/data",  // 56
    "Farve: efter filtype eller efter alder (varmekort)",  // 57
    "Sammenlign med",  // 58
    "Komprimerer “%s” …",  // 59
    "Kopiér",  // 60
    "Kopiér sti",  // 61
    "Kunne ikke skrive papirkurvsoplysningerne",  // 62
    "Tæl hårde links kun én gang",  // 63
    "Oprettet",  // 64
    "Mørk",  // 65
    "Del Markér til sletning",  // 66
    "Del Fjern fra slettelisten",  // 67
    "Slet",  // 68
    "Slet i stedet %s element permanent? Dette kan ikke fortrydes.|Slet i stedet %s elementer permanent? Dette kan ikke fortrydes.",  // 69
    "Fejl ved sletning",  // 70
    "Slet alt i papirkurven permanent (%s), også det der lå der i forvejen? Dette kan ikke fortrydes.",  // 71
    "Sletteliste",  // 72
    "Sletteliste – største først",  // 73
    "Sletteliste: %s · %s",  // 74
    "Slet permanent",  // 75
    "Slettet",  // 76
    "Slettede %s permanent — plads frigjort.",  // 77
    "Sletning mislykkedes",  // 78
    "Fravælg",  // 79
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 80
    "Fundet skrald – normalt sikkert at fjerne",  // 81
    "Udviklet af",  // 82
    "Ansvarsfraskrivelse",  // 83
    "Luk meddelelse",  // 84
    "Dokumenter",  // 85
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 86
    "&Afslut",  // 87
    "Tøm papirkurven",  // 88
    "Tøm papirkurven (%s)",  // 89
    "Hele systemet (/)",  // 90
    "Alle gemte skanninger slettes. Hvad der er vokset, kan vises igen, når en mappe er blevet skannet to gange.",  // 91
    "Forventede, sprunget over",  // 92
    "Fil",  // 93
    "Filer",  // 94
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 95
    "Mappe komprimeret",  // 96
    "Mappestørrelser fra hver skanning gemmes her for at vise, hvad der er vokset.",  // 97
    "Mapper",  // 98
    "Glem",  // 99
    "Glem skanningshistorik",  // 100
    "Glem skanningshistorikken?",  // 101
    "Frigjorde %s.",  // 102
    "Frigør: %s",  // 103
    "Vækst",  // 104
    "Skjul",  // 105
    "Hjemmemappe",  // 106
    "Billeder",  // 107
    "I filhåndtering",  // 108
    "Ind i den største undermappe",  // 109
    "Ind i den største undermappe (Alt+↓)",  // 110
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 111
    "Elementer i en papirkurv kan ikke flyttes til en papirkurv",  // 112
    "Gem skanningshistorik",  // 113
    "Kelvora",  // 114
    "Sprog",  // 115
    "Farveforklaring",  // 116
    "Lys",  // 117
    "Logbog",  // 118
    "Logbog (%s)",  // 119
    "Kort",  // 120
    "Markér til sletning",  // 121
    "Markeret",  // 122
    "Markering, sletning, komprimering og filhåndtering er slået fra.",  // 123
    "Ændret",  // 124
    "Monteringspunkter",  // 125
    "Flyt %s element · %s til papirkurven?|Flyt %s elementer · %s til papirkurven?",  // 126
    "Flyt til papirkurven",  // 127
    "Flyttede %s til papirkurven.",  // 128
    "Navn",  // 129
    "Navnet er ikke gyldig UTF-8",  // 130
    "Næste",  // 131
    "Ingen adgang",  // 132
    "Ingen adgang – størrelse ukendt",  // 133
    "Ingen filhåndtering svarede, og der er ikke installeret noget program til at åbne mapper. Installér en filhåndtering, eller åbn placeringen selv.",  // 134
    "Ingen filhåndtering fundet",  // 135
    "Ingen resultater",  // 136
    "Ingen resultater blandt de første %s elementer",  // 137
    "Ingen problemer.",  // 138
    "Ingen egentlige problemer.",  // 139
    "Der findes ingen papirkurv til denne placering",  // 140
    "Ikke tilgængelig for en skanning åbnet fra en fil: dens filer er måske ikke på denne computer.",  // 141
    "Ikke helt fjernet: et andet filsystem er monteret indeni og blev ladt urørt",  // 142
    "Ikke skannet",  // 143
    "Intet",  // 144
    "Intet at sammenligne med",  // 145
    "Her er intet at vise.",  // 146
    "Åbn",  // 147
    "Åbner en skanning gemt i FILE (ukomprimeret, gzip eller zstd) i vinduet.",  // 148
    "Åbn den aktuelle mappe i filhåndtering",  // 149
    "Åbn i filhåndtering",  // 150
    "Åbn menu",  // 151
    "Åbn skanning",  // 152
    "Åbnet fra “%s”",  // 153
    "Åbnet fra “%s”, skrevet af %s",  // 154
    "Åbnet skanning",  // 155
    "Åbner “%s” …",  // 156
    "Andet",  // 157
    "Andre programmers private data",  // 158
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 159
    "Komprimering mislykkedes",  // 160
    "Sti",  // 161
    "Adgang nægtet",  // 162
    "Beskyttet",  // 163
    "Beskyttet systemplacering",  // 164
    "Hurtigvalg",  // 165
    "Læsefejl (ingen adgang)",  // 166
    "Læsefejl (montering sprunget over)",  // 167
    "Skrivebeskyttet placering",  // 168
    "Netværks- eller FUSE-montering – ikke skannet",  // 169
    "Fjern fra slettelisten",  // 170
    "Genåbn den sidst skannede mappe",  // 171
    "Skan igen",  // 172
    "Gendannede %s fra papirkurven.",  // 173
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 174
    "Gem skanning",  // 175
    "Skanning",  // 176
    "Skanner FOLDER (standard: den aktuelle mappe) og skriver den til FILE i ncdu og gdus JSON-eksportformat (“-” for standardoutput), uden vindue.",  // 177
    "Skanner FOLDER i vinduet.",  // 178
    "Skanning færdig: %s fil|Skanning færdig: %s filer",  // 179
    "Skanningshistorik er slået fra",  // 180
    "Skanning startet",  // 181
    "Skanner … på %s af %s CPU-kerne|Skanner … på %s af %s CPU-kerner",  // 182
    "Søg",  // 183
    "Vælg",  // 184
    "Indstillinger",  // 185
    "Andel",  // 186
    "Vis",  // 187
    "Vis alle",  // 188
    "Vis logbog",  // 189
    "Viser versionen.",  // 190
    "Viser denne hjælp.",  // 191
    "Størrelse",  // 192
    "Størrelser viser den plads, der faktisk optages på disken.",  // 193
    "Små filer",  // 194
    "Nogle gemte skanninger kunne ikke slettes.",  // 195
    "Sorteret stigende",  // 196
    "Sorteret faldende",  // 197
    "Statuslinje",  // 198
    "Bliv på ét filsystem",  // 199
    "System",  // 200
    "Systemområde eller diskaftryk – ikke skannet",  // 201
    "Systemområder (ejet af root)",  // 202
    "Systemmapper er ikke synlige i denne sandkasse.",  // 203
    "Arkivet kunne ikke oprettes.",  // 204
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 205
    "De komprimerede data i filen er beskadigede.",  // 206
    "Slettelisten er tom.",  // 207
    "Skrivebordets papirkurv tog den og gemmer ingen registrering her; gendan den med filhåndteringen",  // 208
    "Filen kunne ikke læses: %s",  // 209
    "Filen slutter, før skanningen i den gør.",  // 210
    "Filen er tom.",  // 211
    "Filen er ikke en skanning i JSON-eksportformatet.",  // 212
    "Filens formatversion understøttes ikke.",  // 213
    "Mappen, det kom fra, findes ikke længere",  // 214
    "Elementet kunne ikke flyttes",  // 215
    "Elementet kunne ikke fjernes",  // 216
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 217
    "Den oprindelige placering ligger på et andet filsystem",  // 218
    "Skanningen kender endnu ikke det nye arkiv",  // 219
    "Den skannede mappe er ændret",  // 220
    "Selve den skannede mappe",  // 221
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 222
    "Papirkurven indeholder allerede for mange filer med det navn",  // 223
    "Papirkurven indeholder ikke længere dette element",  // 224
    "Tema",  // 225
    "Det kan tage et stykke tid for store mapper.",  // 226
    "Denne mappe: %s",  // 227
    "Dette er ikke en almindelig fil.",  // 228
    "Dette er ikke en af dine papirkurvsmapper",  // 229
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 230
    "Værktøjslinje",  // 231
    "Træ",  // 232
    "Type",  // 233
    "Skriv for at søge",  // 234
    "Fortryd",  // 235
    "Et niveau op",  // 236
    "Et niveau op (Alt+↑)",  // 237
    "Video",  // 238
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 239
    "Zoom ind",  // 240
    "kan ikke eksportere “%s” til “%s”: %s",  // 241
    "fil",  // 242
    "mappe",  // 243
    "gruppe",  // 244
    "vokset",  // 245
    "ny",  // 246
    "nyere",  // 247
    "ældre",  // 248
    "s",  // 249
    "skrumpet",  // 250
    "siden %s",  // 251
    "uændret",  // 252
    "“%s” kan ikke åbnes som en skanning.",  // 253
    "“%s” kunne ikke slettes: %s",  // 254
    "“%s” kunne ikke flyttes til papirkurven: %s",  // 255
    "“%s” kunne ikke skrives: %s",  // 256
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 257
    "“%s” ligger på en skrivebeskyttet placering og kan ikke flyttes til papirkurven.",  // 258
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 259
    "“%s” fører ikke længere til den mappe, der blev skannet. Skan den igen, før noget i den flyttes, slettes eller komprimeres.",  // 260
    "“%s” blev i papirkurven: %s",  // 261
    "📦 Komprimér mappe (tar.gz)",  // 262
    "🗑 Markér til sletning",  // 263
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
    "%s Element konnte nicht gelöscht werden.|%s Elemente konnten nicht gelöscht werden.",  // 9
    "%s Element konnte nicht in den Papierkorb verschoben werden.|%s Elemente konnten nicht in den Papierkorb verschoben werden.",  // 10
    "%s Element ist im Papierkorb geblieben.|%s Elemente sind im Papierkorb geblieben.",  // 11
    "%s Treffer|%s Treffer",  // 12
    "%s weiteres Element|%s weitere Elemente",  // 13
    "%s in den Papierkorb verschoben.",  // 14
    "%s von %s",  // 15
    "%s Problem(e) beim Scannen oder Löschen",  // 16
    "%s Problem(e) · %s erwartet, übersprungen",  // 17
    "%s freigebbar",  // 18
    "%s seit %s",  // 19
    "%s belegt · %s frei von %s",  // 20
    "&Datei",  // 21
    "&Hilfe",  // 22
    "&Werkzeuge",  // 23
    "&Ansicht",  // 24
    "(bei Byte %s)",  // 25
    "--export braucht einen Dateinamen und höchstens einen Ordner.",  // 26
    "1 Ordner verschwunden · %s",  // 27
    "Ein Ordner auf dem Weg zu diesem Objekt ist eine symbolische Verknüpfung",  // 28
    "Eine Gruppe, kein einzelnes Element",  // 29
    "Ein Name in der Datei ist leer oder enthält „/“.",  // 30
    "Eine Zahl in der Datei ist negativ oder außerhalb des Bereichs.",  // 31
    "Ein Wert in der Datei ist zu lang.",  // 32
    "Über %s",  // 33
    "Alter",  // 34
    "Bereits an anderer Stelle gezählt – nicht erneut gescannt",  // 35
    "Ein Eintrag in der Datei ist nicht so aufgebaut, wie das Exportformat es verlangt.",  // 36
    "Anderes Dateisystem – nicht gescannt",  // 37
    "Ein anderes Objekt trägt jetzt seinen ursprünglichen Namen",  // 38
    "Anderer Benutzer",  // 39
    "Persönlicher Ordner eines anderen Benutzers",  // 40
    "Anwendungen",  // 41
    "Archive",  // 42
    "Audio",  // 43
    "Automatisch",  // 44
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 45
    "Abbrechen",  // 46
    "Scan abbrechen",  // 47
    "Scan kann nicht geöffnet werden",  // 48
    "Scan kann nicht gespeichert werden",  // 49
    "Änderung",  // 50
    "Auswählen",  // 51
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 52
    "Ordner wählen",  // 53
    "Leeren",  // 54
    "Schließen",  // 55
    "Code/Daten",  // 56
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 57
    "Vergleichen mit",  // 58
    "„%s“ wird komprimiert …",  // 59
    "Kopieren",  // 60
    "Pfad kopieren",  // 61
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 62
    "Harte Links nur einmal zählen",  // 63
    "Erstellt",  // 64
    "Dunkel",  // 65
    "Entf Zum Löschen vormerken",  // 66
    "Entf Aus der Löschliste entfernen",  // 67
    "Löschen",  // 68
    "Stattdessen %s Element endgültig löschen? Dies kann nicht rückgängig gemacht werden.|Stattdessen %s Elemente endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 69
    "Fehler beim Löschen",  // 70
    "Alles im Papierkorb endgültig löschen (%s), auch was schon vorher darin lag? Dies kann nicht rückgängig gemacht werden.",  // 71
    "Löschliste",  // 72
    "Löschliste – größte zuerst",  // 73
    "Löschliste: %s · %s",  // 74
    "Endgültig löschen",  // 75
    "Gelöscht",  // 76
    "%s endgültig gelöscht – Speicherplatz freigegeben.",  // 77
    "Löschen fehlgeschlagen",  // 78
    "Auswahl aufheben",  // 79
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 80
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 81
    "Entwickelt von",  // 82
    "Haftungsausschluss",  // 83
    "Hinweis schließen",  // 84
    "Dokumente",  // 85
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 86
    "&Beenden",  // 87
    "Papierkorb leeren",  // 88
    "Papierkorb leeren (%s)",  // 89
    "Gesamtes System (/)",  // 90
    "Alle gespeicherten Scans werden gelöscht. Was gewachsen ist, lässt sich wieder zeigen, sobald ein Ordner zweimal gescannt wurde.",  // 91
    "Erwartet, übersprungen",  // 92
    "Datei",  // 93
    "Dateien",  // 94
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 95
    "Ordner komprimiert",  // 96
    "Ordnergrößen jedes Scans bleiben hier gespeichert, um den Zuwachs zu zeigen.",  // 97
    "Ordner",  // 98
    "Vergessen",  // 99
    "Scan-Verlauf vergessen",  // 100
    "Scan-Verlauf vergessen?",  // 101
    "%s freigegeben.",  // 102
    "Gibt frei: %s",  // 103
    "Zuwachs",  // 104
    "Ausblenden",  // 105
    "Persönlicher Ordner",  // 106
    "Bilder",  // 107
    "Im Dateimanager",  // 108
    "In den größten Unterordner",  // 109
    "In den größten Unterordner (Alt+↓)",  // 110
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 111
    "Objekte in einem Papierkorb können nicht in einen Papierkorb verschoben werden",  // 112
    "Scan-Verlauf behalten",  // 113
    "Kelvora",  // 114
    "Sprache",  // 115
    "Legende",  // 116
    "Hell",  // 117
    "Protokoll",  // 118
    "Protokoll (%s)",  // 119
    "Karte",  // 120
    "Zum Löschen vormerken",  // 121
    "Vorgemerkt",  // 122
    "Markieren, Löschen, Komprimieren und der Dateimanager sind aus.",  // 123
    "Geändert",  // 124
    "Einhängepunkte",  // 125
    "%s Element · %s in den Papierkorb verschieben?|%s Elemente · %s in den Papierkorb verschieben?",  // 126
    "In den Papierkorb verschieben",  // 127
    "%s in den Papierkorb verschoben.",  // 128
    "Name",  // 129
    "Name ist kein gültiges UTF-8",  // 130
    "Nächster",  // 131
    "Kein Zugriff",  // 132
    "Kein Zugriff – Größe unbekannt",  // 133
    "Kein Dateimanager hat geantwortet, und es ist kein Programm zum Öffnen von Ordnern installiert. Installieren Sie einen Dateimanager oder öffnen Sie diesen Ort selbst.",  // 134
    "Kein Dateimanager gefunden",  // 135
    "Keine Treffer",  // 136
    "Keine Treffer in den ersten %s Elementen",  // 137
    "Keine Probleme.",  // 138
    "Keine echten Probleme.",  // 139
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 140
    "Nicht verfügbar für einen aus einer Datei geöffneten Scan: Seine Dateien sind vielleicht nicht auf diesem Computer.",  // 141
    "Nicht vollständig entfernt: Darin ist ein anderes Dateisystem eingehängt, das unverändert blieb",  // 142
    "Nicht gescannt",  // 143
    "Nichts",  // 144
    "Nichts zum Vergleichen",  // 145
    "Hier gibt es nichts anzuzeigen.",  // 146
    "Öffnen",  // 147
    "Öffnet einen in FILE gespeicherten Scan (unkomprimiert, gzip oder zstd) im Fenster.",  // 148
    "Aktuellen Ordner im Dateimanager öffnen",  // 149
    "Im Dateimanager öffnen",  // 150
    "Menü öffnen",  // 151
    "Scan öffnen",  // 152
    "Geöffnet aus „%s“",  // 153
    "Geöffnet aus „%s“, geschrieben von %s",  // 154
    "Geöffneter Scan",  // 155
    "„%s“ wird geöffnet …",  // 156
    "Sonstiges",  // 157
    "Private Daten anderer Apps",  // 158
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 159
    "Komprimieren fehlgeschlagen",  // 160
    "Pfad",  // 161
    "Zugriff verweigert",  // 162
    "Geschützt",  // 163
    "Geschützter Systemort",  // 164
    "Schnellauswahl",  // 165
    "Lesefehler (kein Zugriff)",  // 166
    "Lesefehler (Einhängepunkt übersprungen)",  // 167
    "Schreibgeschützter Ort",  // 168
    "Netzwerk- oder FUSE-Einhängepunkt – nicht gescannt",  // 169
    "Aus der Löschliste entfernen",  // 170
    "Zuletzt gescannten Ordner erneut öffnen",  // 171
    "Neu scannen",  // 172
    "%s aus dem Papierkorb wiederhergestellt.",  // 173
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 174
    "Scan speichern",  // 175
    "Scannen",  // 176
    "Scannt FOLDER (Standard: der aktuelle Ordner) und schreibt ihn im JSON-Exportformat von ncdu und gdu in FILE („-“ für die Standardausgabe), ohne Fenster.",  // 177
    "Scannt FOLDER im Fenster.",  // 178
    "Scan abgeschlossen: %s Datei|Scan abgeschlossen: %s Dateien",  // 179
    "Scan-Verlauf ist aus",  // 180
    "Scan gestartet",  // 181
    "Scannen … auf %s von %s CPU-Kern|Scannen … auf %s von %s CPU-Kernen",  // 182
    "Suche",  // 183
    "Auswählen",  // 184
    "Einstellungen",  // 185
    "Anteil",  // 186
    "Anzeigen",  // 187
    "Alle anzeigen",  // 188
    "Protokoll anzeigen",  // 189
    "Zeigt die Version.",  // 190
    "Zeigt diese Hilfe.",  // 191
    "Größe",  // 192
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 193
    "Kleine Dateien",  // 194
    "Einige gespeicherte Scans konnten nicht gelöscht werden.",  // 195
    "Aufsteigend sortiert",  // 196
    "Absteigend sortiert",  // 197
    "Statusleiste",  // 198
    "Im selben Dateisystem bleiben",  // 199
    "System",  // 200
    "Systembereich oder Datenträgerabbild – nicht gescannt",  // 201
    "Systembereiche (gehören root)",  // 202
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 203
    "Das Archiv konnte nicht erstellt werden.",  // 204
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 205
    "Die komprimierten Daten in der Datei sind beschädigt.",  // 206
    "Die Löschliste ist leer.",  // 207
    "Der Papierkorb der Arbeitsumgebung hat es übernommen und hier nichts vermerkt; stellen Sie es im Dateimanager wieder her",  // 208
    "Die Datei konnte nicht gelesen werden: %s",  // 209
    "Die Datei endet vor dem Scan darin.",  // 210
    "Die Datei ist leer.",  // 211
    "Die Datei ist kein Scan im JSON-Exportformat.",  // 212
    "Die Formatversion der Datei wird nicht unterstützt.",  // 213
    "Der Ordner, aus dem es stammt, existiert nicht mehr",  // 214
    "Das Element konnte nicht verschoben werden",  // 215
    "Das Objekt konnte nicht entfernt werden",  // 216
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 217
    "Der ursprüngliche Ort liegt auf einem anderen Dateisystem",  // 218
    "Der Scan kennt das neue Archiv noch nicht",  // 219
    "Der gescannte Ordner hat sich geändert",  // 220
    "Der gescannte Ordner selbst",  // 221
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 222
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 223
    "Der Papierkorb enthält dieses Objekt nicht mehr",  // 224
    "Design",  // 225
    "Bei großen Ordnern kann das eine Weile dauern.",  // 226
    "Dieser Ordner: %s",  // 227
    "Das ist keine gewöhnliche Datei.",  // 228
    "Dies ist kein Papierkorb-Ordner von Ihnen",  // 229
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 230
    "Werkzeugleiste",  // 231
    "Baum",  // 232
    "Typ",  // 233
    "Tippen zum Suchen",  // 234
    "Rückgängig",  // 235
    "Eine Ebene nach oben",  // 236
    "Eine Ebene nach oben (Alt+↑)",  // 237
    "Video",  // 238
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 239
    "Hineinzoomen",  // 240
    "„%s“ kann nicht nach „%s“ exportiert werden: %s",  // 241
    "Datei",  // 242
    "Ordner",  // 243
    "Gruppe",  // 244
    "gewachsen",  // 245
    "neu",  // 246
    "neuer",  // 247
    "älter",  // 248
    "s",  // 249
    "geschrumpft",  // 250
    "seit %s",  // 251
    "unverändert",  // 252
    "„%s“ kann nicht als Scan geöffnet werden.",  // 253
    "„%s“ konnte nicht gelöscht werden: %s",  // 254
    "„%s“ konnte nicht in den Papierkorb verschoben werden: %s",  // 255
    "„%s“ konnte nicht geschrieben werden: %s",  // 256
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 257
    "„%s“ liegt an einem schreibgeschützten Ort und kann nicht in den Papierkorb verschoben werden.",  // 258
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 259
    "„%s“ führt nicht mehr zu dem Ordner, der gescannt wurde. Scannen Sie ihn erneut, bevor darin etwas verschoben, gelöscht oder komprimiert wird.",  // 260
    "„%s“ ist im Papierkorb geblieben: %s",  // 261
    "📦 Ordner komprimieren (tar.gz)",  // 262
    "🗑 Zum Löschen vormerken",  // 263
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
    "%s στοιχείο δεν διαγράφηκε.|%s στοιχεία δεν διαγράφηκαν.",  // 9
    "%s στοιχείο δεν μετακινήθηκε στα απορρίμματα.|%s στοιχεία δεν μετακινήθηκαν στα απορρίμματα.",  // 10
    "%s στοιχείο έμεινε στα απορρίμματα.|%s στοιχεία έμειναν στα απορρίμματα.",  // 11
    "%s αποτέλεσμα|%s αποτελέσματα",  // 12
    "%s ακόμη στοιχείο|%s ακόμη στοιχεία",  // 13
    "%s μετακινήθηκε στα απορρίμματα.",  // 14
    "%s του %s",  // 15
    "%s πρόβλημα(τα) κατά τη σάρωση ή τη διαγραφή",  // 16
    "%s πρόβλημα(τα) · %s αναμενόμενα, παραλείφθηκαν",  // 17
    "%s ανακτήσιμα",  // 18
    "%s από %s",  // 19
    "%s σε χρήση · %s ελεύθερα από %s",  // 20
    "&Αρχείο",  // 21
    "&Βοήθεια",  // 22
    "&Εργαλεία",  // 23
    "&Προβολή",  // 24
    "(στο byte %s)",  // 25
    "Το --export χρειάζεται ένα όνομα αρχείου και το πολύ έναν φάκελο.",  // 26
    "1 φάκελος χάθηκε · %s",  // 27
    "Ένας φάκελος στη διαδρομή προς αυτό το στοιχείο είναι συμβολικός σύνδεσμος",  // 28
    "Ομάδα, όχι μεμονωμένο στοιχείο",  // 29
    "Ένα όνομα του αρχείου είναι κενό ή περιέχει «/».",  // 30
    "Ένας αριθμός του αρχείου είναι αρνητικός ή εκτός ορίων.",  // 31
    "Μια τιμή του αρχείου είναι πολύ μεγάλη.",  // 32
    "Σχετικά με το %s",  // 33
    "Ηλικία",  // 34
    "Έχει ήδη μετρηθεί αλλού – δεν σαρώθηκε ξανά",  // 35
    "Μια εγγραφή του αρχείου δεν έχει τη δομή που απαιτεί η μορφή εξαγωγής.",  // 36
    "Άλλο σύστημα αρχείων – δεν σαρώθηκε",  // 37
    "Ένα άλλο στοιχείο έχει τώρα το αρχικό του όνομα",  // 38
    "Άλλος χρήστης",  // 39
    "Προσωπικός φάκελος άλλου χρήστη",  // 40
    "Εφαρμογές",  // 41
    "Συμπιεσμένα αρχεία",  // 42
    "Ήχος",  // 43
    "Αυτόματο",  // 44
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 45
    "Ακύρωση",  // 46
    "Διακοπή",  // 47
    "Δεν είναι δυνατό το άνοιγμα της σάρωσης",  // 48
    "Δεν είναι δυνατή η αποθήκευση της σάρωσης",  // 49
    "Μεταβολή",  // 50
    "Επιλογή",  // 51
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 52
    "Επιλογή φακέλου",  // 53
    "Εκκαθάριση",  // 54
    "Κλείσιμο",  // 55
    "Κώδικας/Δεδομένα",  // 56
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 57
    "Σύγκριση με",  // 58
    "Συμπίεση «%s»…",  // 59
    "Αντιγραφή",  // 60
    "Αντιγραφή διαδρομής",  // 61
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 62
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 63
    "Δημιουργία",  // 64
    "Σκοτεινό",  // 65
    "Del Σήμανση για διαγραφή",  // 66
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 67
    "Διαγραφή",  // 68
    "Οριστική διαγραφή %s στοιχείου αντί αυτού; Η ενέργεια δεν αναιρείται.|Οριστική διαγραφή %s στοιχείων αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 69
    "Σφάλμα διαγραφής",  // 70
    "Οριστική διαγραφή όλων όσων βρίσκονται στα απορρίμματα (%s), μαζί με όσα υπήρχαν ήδη εκεί; Η ενέργεια δεν αναιρείται.",  // 71
    "Λίστα διαγραφής",  // 72
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 73
    "Λίστα διαγραφής: %s · %s",  // 74
    "Οριστική διαγραφή",  // 75
    "Διαγράφηκε",  // 76
    "Διαγράφηκαν οριστικά %s — ο χώρος ελευθερώθηκε.",  // 77
    "Η διαγραφή απέτυχε",  // 78
    "Αποεπιλογή",  // 79
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 80
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 81
    "Ανάπτυξη από",  // 82
    "Αποποίηση ευθυνών",  // 83
    "Απόρριψη ειδοποίησης",  // 84
    "Έγγραφα",  // 85
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 86
    "Έ&ξοδος",  // 87
    "Άδειασμα απορριμμάτων",  // 88
    "Άδειασμα απορριμμάτων (%s)",  // 89
    "Ολόκληρο το σύστημα (/)",  // 90
    "Όλες οι αποθηκευμένες σαρώσεις διαγράφονται. Η αύξηση θα εμφανιστεί ξανά μόλις ένας φάκελος σαρωθεί δύο φορές.",  // 91
    "Αναμενόμενα, παραλείφθηκαν",  // 92
    "Αρχείο",  // 93
    "Αρχεία",  // 94
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 95
    "Ο φάκελος συμπιέστηκε",  // 96
    "Τα μεγέθη φακέλων κάθε σάρωσης μένουν εδώ για να φαίνεται η αύξηση.",  // 97
    "Φάκελοι",  // 98
    "Διαγραφή",  // 99
    "Διαγραφή ιστορικού σαρώσεων",  // 100
    "Διαγραφή ιστορικού σαρώσεων;",  // 101
    "Ελευθερώθηκαν %s.",  // 102
    "Ελευθερώνει: %s",  // 103
    "Αύξηση",  // 104
    "Απόκρυψη",  // 105
    "Προσωπικός φάκελος",  // 106
    "Εικόνες",  // 107
    "Άνοιγμα φακέλου",  // 108
    "Στον μεγαλύτερο υποφάκελο",  // 109
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 110
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 111
    "Τα στοιχεία μέσα στα απορρίμματα δεν μπορούν να μετακινηθούν στα απορρίμματα",  // 112
    "Διατήρηση ιστορικού σαρώσεων",  // 113
    "Kelvora",  // 114
    "Γλώσσα",  // 115
    "Υπόμνημα",  // 116
    "Φωτεινό",  // 117
    "Καταγραφή",  // 118
    "Καταγραφή (%s)",  // 119
    "Χάρτης",  // 120
    "Σήμανση για διαγραφή",  // 121
    "Σημειωμένο",  // 122
    "Η επισήμανση, η διαγραφή, η συμπίεση και η διαχείριση αρχείων είναι ανενεργές.",  // 123
    "Τροποποίηση",  // 124
    "Σημεία προσάρτησης",  // 125
    "Μετακίνηση %s στοιχείου · %s στα απορρίμματα;|Μετακίνηση %s στοιχείων · %s στα απορρίμματα;",  // 126
    "Μετακίνηση στα απορρίμματα",  // 127
    "Μετακινήθηκαν %s στα απορρίμματα.",  // 128
    "Όνομα",  // 129
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 130
    "Επόμενο",  // 131
    "Χωρίς πρόσβαση",  // 132
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 133
    "Καμία διαχείριση αρχείων δεν απάντησε και δεν είναι εγκατεστημένο πρόγραμμα για το άνοιγμα φακέλων. Εγκαταστήστε μια διαχείριση αρχείων ή ανοίξτε αυτή τη θέση μόνοι σας.",  // 134
    "Δεν βρέθηκε διαχείριση αρχείων",  // 135
    "Κανένα αποτέλεσμα",  // 136
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 137
    "Κανένα πρόβλημα.",  // 138
    "Κανένα πραγματικό πρόβλημα.",  // 139
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 140
    "Δεν είναι διαθέσιμο για σάρωση που άνοιξε από αρχείο: τα αρχεία της ίσως δεν βρίσκονται σε αυτόν τον υπολογιστή.",  // 141
    "Δεν αφαιρέθηκε πλήρως: μέσα είναι προσαρτημένο άλλο σύστημα αρχείων, που έμεινε ως είχε",  // 142
    "Δεν σαρώθηκε",  // 143
    "Τίποτα",  // 144
    "Τίποτα για σύγκριση",  // 145
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 146
    "Άνοιγμα",  // 147
    "Ανοίγει στο παράθυρο μια σάρωση αποθηκευμένη στο FILE (απλό, gzip ή zstd).",  // 148
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 149
    "Άνοιγμα στη διαχείριση αρχείων",  // 150
    "Άνοιγμα μενού",  // 151
    "Άνοιγμα σάρωσης",  // 152
    "Άνοιξε από το «%s»",  // 153
    "Άνοιξε από το «%s», γράφτηκε από %s",  // 154
    "Ανοιγμένη σάρωση",  // 155
    "Άνοιγμα του «%s» …",  // 156
    "Άλλα",  // 157
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 158
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 159
    "Η συμπίεση απέτυχε",  // 160
    "Διαδρομή",  // 161
    "Δεν επιτρέπεται η πρόσβαση",  // 162
    "Προστατευμένο",  // 163
    "Προστατευμένη θέση συστήματος",  // 164
    "Γρήγορη επιλογή",  // 165
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 166
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 167
    "Θέση μόνο για ανάγνωση",  // 168
    "Απομακρυσμένη προσάρτηση ή FUSE – δεν σαρώθηκε",  // 169
    "Αφαίρεση από τη λίστα διαγραφής",  // 170
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 171
    "Επανασάρωση",  // 172
    "Επαναφέρθηκαν %s από τα απορρίμματα.",  // 173
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 174
    "Αποθήκευση σάρωσης",  // 175
    "Σάρωση",  // 176
    "Σαρώνει τον φάκελο FOLDER (προεπιλογή: ο τρέχων φάκελος) και τον γράφει στο FILE σε μορφή εξαγωγής JSON των ncdu και gdu («-» για την τυπική έξοδο), χωρίς παράθυρο.",  // 177
    "Σαρώνει τον φάκελο FOLDER στο παράθυρο.",  // 178
    "Η σάρωση ολοκληρώθηκε: %s αρχείο|Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 179
    "Το ιστορικό σαρώσεων είναι ανενεργό",  // 180
    "Η σάρωση ξεκίνησε",  // 181
    "Σάρωση… σε %s από %s πυρήνα CPU|Σάρωση… σε %s από %s πυρήνες CPU",  // 182
    "Αναζήτηση",  // 183
    "Επιλογή",  // 184
    "Ρυθμίσεις",  // 185
    "Μερίδιο",  // 186
    "Εμφάνιση",  // 187
    "Εμφάνιση όλων",  // 188
    "Εμφάνιση καταγραφής",  // 189
    "Εμφανίζει την έκδοση.",  // 190
    "Εμφανίζει αυτή τη βοήθεια.",  // 191
    "Μέγεθος",  // 192
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 193
    "Μικρά αρχεία",  // 194
    "Ορισμένες αποθηκευμένες σαρώσεις δεν ήταν δυνατό να διαγραφούν.",  // 195
    "Αύξουσα ταξινόμηση",  // 196
    "Φθίνουσα ταξινόμηση",  // 197
    "Γραμμή κατάστασης",  // 198
    "Παραμονή σε ένα σύστημα αρχείων",  // 199
    "Σύστημα",  // 200
    "Περιοχή συστήματος ή εικόνα δίσκου – δεν σαρώθηκε",  // 201
    "Περιοχές συστήματος (ανήκουν στον root)",  // 202
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 203
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 204
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 205
    "Τα συμπιεσμένα δεδομένα του αρχείου είναι κατεστραμμένα.",  // 206
    "Η λίστα διαγραφής είναι κενή.",  // 207
    "Τα απορρίμματα της επιφάνειας εργασίας το πήραν χωρίς να κρατήσουν εγγραφή εδώ· επαναφέρετέ το από τη διαχείριση αρχείων",  // 208
    "Δεν ήταν δυνατή η ανάγνωση του αρχείου: %s",  // 209
    "Το αρχείο τελειώνει πριν από τη σάρωση που περιέχει.",  // 210
    "Το αρχείο είναι κενό.",  // 211
    "Το αρχείο δεν είναι σάρωση σε μορφή εξαγωγής JSON.",  // 212
    "Η έκδοση μορφής του αρχείου δεν υποστηρίζεται.",  // 213
    "Ο φάκελος από τον οποίο προήλθε δεν υπάρχει πια",  // 214
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 215
    "Δεν ήταν δυνατή η αφαίρεση του στοιχείου",  // 216
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 217
    "Η αρχική θέση βρίσκεται σε άλλο σύστημα αρχείων",  // 218
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 219
    "Ο σαρωμένος φάκελος άλλαξε",  // 220
    "Ο ίδιος ο φάκελος της σάρωσης",  // 221
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 222
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 223
    "Τα απορρίμματα δεν περιέχουν πια αυτό το στοιχείο",  // 224
    "Θέμα",  // 225
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 226
    "Αυτός ο φάκελος: %s",  // 227
    "Αυτό δεν είναι κανονικό αρχείο.",  // 228
    "Αυτός δεν είναι δικός σας φάκελος απορριμμάτων",  // 229
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 230
    "Γραμμή εργαλείων",  // 231
    "Δέντρο",  // 232
    "Τύπος",  // 233
    "Πληκτρολογήστε για αναζήτηση",  // 234
    "Αναίρεση",  // 235
    "Ένα επίπεδο πάνω",  // 236
    "Ένα επίπεδο πάνω (Alt+↑)",  // 237
    "Βίντεο",  // 238
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 239
    "Μεγέθυνση",  // 240
    "δεν είναι δυνατή η εξαγωγή του «%s» στο «%s»: %s",  // 241
    "αρχείο",  // 242
    "φάκελος",  // 243
    "ομάδα",  // 244
    "αυξήθηκε",  // 245
    "νέος",  // 246
    "νεότερα",  // 247
    "παλαιότερα",  // 248
    "δ",  // 249
    "μειώθηκε",  // 250
    "από %s",  // 251
    "αμετάβλητος",  // 252
    "Το «%s» δεν μπορεί να ανοιχτεί ως σάρωση.",  // 253
    "Το «%s» δεν διαγράφηκε: %s",  // 254
    "Το «%s» δεν μετακινήθηκε στα απορρίμματα: %s",  // 255
    "Δεν ήταν δυνατή η εγγραφή του «%s»: %s",  // 256
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 257
    "Το «%s» βρίσκεται σε θέση μόνο για ανάγνωση και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 258
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 259
    "Το «%s» δεν οδηγεί πλέον στον φάκελο που σαρώθηκε. Σαρώστε τον ξανά πριν μετακινηθεί, διαγραφεί ή συμπιεστεί οτιδήποτε μέσα του.",  // 260
    "Το «%s» έμεινε στα απορρίμματα: %s",  // 261
    "📦 Συμπίεση φακέλου (tar.gz)",  // 262
    "🗑 Σήμανση για διαγραφή",  // 263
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
    "%s elemento no se pudo eliminar.|%s de elementos no se pudieron eliminar.|%s elementos no se pudieron eliminar.",  // 9
    "%s elemento no se pudo mover a la papelera.|%s de elementos no se pudieron mover a la papelera.|%s elementos no se pudieron mover a la papelera.",  // 10
    "%s elemento se quedó en la papelera.|%s de elementos se quedaron en la papelera.|%s elementos se quedaron en la papelera.",  // 11
    "%s coincidencia|%s de coincidencias|%s coincidencias",  // 12
    "%s elemento más|%s de elementos más|%s elementos más",  // 13
    "%s movido a la papelera.",  // 14
    "%s de %s",  // 15
    "%s problema(s) al analizar o eliminar",  // 16
    "%s problema(s) · %s esperados, omitidos",  // 17
    "%s recuperables",  // 18
    "%s desde el %s",  // 19
    "%s usados · %s libres de %s",  // 20
    "&Archivo",  // 21
    "Ay&uda",  // 22
    "&Herramientas",  // 23
    "&Ver",  // 24
    "(en el byte %s)",  // 25
    "--export necesita un nombre de archivo y como mucho una carpeta.",  // 26
    "1 carpeta desaparecida · %s",  // 27
    "Una carpeta en la ruta de este elemento es un enlace simbólico",  // 28
    "Un grupo, no un solo elemento",  // 29
    "Un nombre del archivo está vacío o contiene «/».",  // 30
    "Un número del archivo es negativo o está fuera de rango.",  // 31
    "Un valor del archivo es demasiado largo.",  // 32
    "Acerca de %s",  // 33
    "Antigüedad",  // 34
    "Ya contada en otro lugar – no se analiza de nuevo",  // 35
    "Una entrada del archivo no tiene la estructura que exige el formato de exportación.",  // 36
    "Otro sistema de archivos – sin analizar",  // 37
    "Otro elemento tiene ahora su nombre original",  // 38
    "Otro usuario",  // 39
    "Carpeta personal de otro usuario",  // 40
    "Aplicaciones",  // 41
    "Archivos comprimidos",  // 42
    "Sonido",  // 43
    "Automático",  // 44
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 45
    "Cancelar",  // 46
    "Cancelar análisis",  // 47
    "No se puede abrir el análisis",  // 48
    "No se puede guardar el análisis",  // 49
    "Cambio",  // 50
    "Elegir",  // 51
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 52
    "Elegir carpeta",  // 53
    "Vaciar",  // 54
    "Cerrar",  // 55
    "Código/Datos",  // 56
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 57
    "Comparar con",  // 58
    "Comprimiendo «%s»…",  // 59
    "Copiar",  // 60
    "Copiar ruta",  // 61
    "No se pudo escribir el registro de la papelera",  // 62
    "Contar los enlaces duros una sola vez",  // 63
    "Creado",  // 64
    "Oscuro",  // 65
    "Supr Marcar para eliminar",  // 66
    "Supr Quitar de la lista de eliminación",  // 67
    "Eliminar",  // 68
    "¿Eliminar en su lugar %s elemento de forma permanente? Esta acción no se puede deshacer.|¿Eliminar en su lugar %s de elementos de forma permanente? Esta acción no se puede deshacer.|¿Eliminar en su lugar %s elementos de forma permanente? Esta acción no se puede deshacer.",  // 69
    "Error al eliminar",  // 70
    "¿Eliminar de forma permanente todo lo que hay en la papelera (%s), incluido lo que ya estaba allí? Esta acción no se puede deshacer.",  // 71
    "Lista de eliminación",  // 72
    "Lista de eliminación – los más grandes primero",  // 73
    "Lista de eliminación: %s · %s",  // 74
    "Eliminar permanentemente",  // 75
    "Eliminado",  // 76
    "%s eliminados permanentemente — espacio liberado.",  // 77
    "Falló la eliminación",  // 78
    "Deseleccionar",  // 79
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 80
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 81
    "Desarrollado por",  // 82
    "Aviso legal",  // 83
    "Descartar aviso",  // 84
    "Documentos",  // 85
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 86
    "&Salir",  // 87
    "Vaciar la papelera",  // 88
    "Vaciar la papelera (%s)",  // 89
    "Todo el sistema (/)",  // 90
    "Se eliminan todos los análisis guardados. Lo que ha crecido podrá mostrarse de nuevo cuando una carpeta se haya analizado dos veces.",  // 91
    "Esperados, omitidos",  // 92
    "Archivo",  // 93
    "Archivos",  // 94
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 95
    "Carpeta comprimida",  // 96
    "Los tamaños de carpeta de cada análisis se guardan aquí para mostrar lo que creció.",  // 97
    "Carpetas",  // 98
    "Olvidar",  // 99
    "Olvidar el historial de análisis",  // 100
    "¿Olvidar el historial de análisis?",  // 101
    "%s liberados.",  // 102
    "Libera: %s",  // 103
    "Aumento",  // 104
    "Ocultar",  // 105
    "Carpeta personal",  // 106
    "Imágenes",  // 107
    "Mostrar en carpeta",  // 108
    "A la subcarpeta más grande",  // 109
    "A la subcarpeta más grande (Alt+↓)",  // 110
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 111
    "Los elementos que están en una papelera no se pueden mover a una papelera",  // 112
    "Guardar el historial de análisis",  // 113
    "Kelvora",  // 114
    "Idioma",  // 115
    "Leyenda",  // 116
    "Claro",  // 117
    "Registro",  // 118
    "Registro (%s)",  // 119
    "Mapa",  // 120
    "Marcar para eliminar",  // 121
    "Marcado",  // 122
    "Marcar, eliminar, comprimir y el gestor de archivos están desactivados.",  // 123
    "Modificado",  // 124
    "Puntos de montaje",  // 125
    "¿Mover %s elemento · %s a la papelera?|¿Mover %s de elementos · %s a la papelera?|¿Mover %s elementos · %s a la papelera?",  // 126
    "Mover a la papelera",  // 127
    "%s movidos a la papelera.",  // 128
    "Nombre",  // 129
    "El nombre no es UTF-8 válido",  // 130
    "Siguiente",  // 131
    "Sin acceso",  // 132
    "Sin acceso – tamaño desconocido",  // 133
    "Ningún gestor de archivos respondió y no hay ningún programa instalado para abrir carpetas. Instale un gestor de archivos o abra esta ubicación usted mismo.",  // 134
    "No se encontró ningún gestor de archivos",  // 135
    "Sin coincidencias",  // 136
    "Sin coincidencias en los primeros %s elementos",  // 137
    "Sin problemas.",  // 138
    "Sin problemas reales.",  // 139
    "No hay ninguna papelera disponible para esta ubicación",  // 140
    "No disponible para un análisis abierto desde un archivo: puede que sus archivos no estén en este equipo.",  // 141
    "No se eliminó por completo: dentro hay montado otro sistema de archivos, que se dejó como estaba",  // 142
    "Sin analizar",  // 143
    "Nada",  // 144
    "Nada con qué comparar",  // 145
    "No hay nada que mostrar aquí.",  // 146
    "Abrir",  // 147
    "Abre en la ventana un análisis guardado en FILE (sin comprimir, gzip o zstd).",  // 148
    "Abrir la carpeta actual en el gestor de archivos",  // 149
    "Abrir en el gestor de archivos",  // 150
    "Abrir menú",  // 151
    "Abrir análisis",  // 152
    "Abierto desde «%s»",  // 153
    "Abierto desde «%s», escrito por %s",  // 154
    "Análisis abierto",  // 155
    "Abriendo «%s» …",  // 156
    "Otros",  // 157
    "Datos privados de otras aplicaciones",  // 158
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 159
    "Falló la compresión",  // 160
    "Ruta",  // 161
    "Permiso denegado",  // 162
    "Protegido",  // 163
    "Ubicación protegida del sistema",  // 164
    "Selección rápida",  // 165
    "Error de lectura (sin acceso)",  // 166
    "Error de lectura (montaje omitido)",  // 167
    "Ubicación de solo lectura",  // 168
    "Montaje remoto o FUSE – sin analizar",  // 169
    "Quitar de la lista de eliminación",  // 170
    "Volver a abrir la última carpeta analizada",  // 171
    "Volver a analizar",  // 172
    "%s restaurados de la papelera.",  // 173
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 174
    "Guardar análisis",  // 175
    "Análisis",  // 176
    "Analiza FOLDER (por omisión: la carpeta actual) y lo escribe en FILE en el formato de exportación JSON de ncdu y gdu («-» para la salida estándar), sin ventana.",  // 177
    "Analiza FOLDER en la ventana.",  // 178
    "Análisis completado: %s archivo|Análisis completado: %s de archivos|Análisis completado: %s archivos",  // 179
    "El historial de análisis está desactivado",  // 180
    "Análisis iniciado",  // 181
    "Analizando… en %s de %s núcleo de CPU|Analizando… en %s de %s de núcleos de CPU|Analizando… en %s de %s núcleos de CPU",  // 182
    "Buscar",  // 183
    "Seleccionar",  // 184
    "Configuración",  // 185
    "Proporción",  // 186
    "Mostrar",  // 187
    "Mostrar todo",  // 188
    "Mostrar registro",  // 189
    "Muestra la versión.",  // 190
    "Muestra esta ayuda.",  // 191
    "Tamaño",  // 192
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 193
    "Archivos pequeños",  // 194
    "No se pudieron eliminar algunos análisis guardados.",  // 195
    "Orden ascendente",  // 196
    "Orden descendente",  // 197
    "Barra de estado",  // 198
    "Permanecer en un solo sistema de archivos",  // 199
    "Sistema",  // 200
    "Área del sistema o imagen de disco – sin analizar",  // 201
    "Áreas del sistema (propiedad de root)",  // 202
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 203
    "No se pudo crear el archivo comprimido.",  // 204
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 205
    "Los datos comprimidos del archivo están dañados.",  // 206
    "La lista de eliminación está vacía.",  // 207
    "La papelera del escritorio lo recibió sin dejar ningún registro aquí; restáurelo con el gestor de archivos",  // 208
    "No se pudo leer el archivo: %s",  // 209
    "El archivo termina antes que el análisis que contiene.",  // 210
    "El archivo está vacío.",  // 211
    "El archivo no es un análisis en el formato de exportación JSON.",  // 212
    "La versión del formato del archivo no es compatible.",  // 213
    "La carpeta de la que procede ya no existe",  // 214
    "No se pudo mover el elemento",  // 215
    "No se pudo eliminar el elemento",  // 216
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 217
    "La ubicación original está en otro sistema de archivos",  // 218
    "El análisis aún no conoce el nuevo archivo comprimido",  // 219
    "La carpeta analizada ha cambiado",  // 220
    "La propia carpeta analizada",  // 221
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 222
    "La papelera ya contiene demasiados archivos con ese nombre",  // 223
    "La papelera ya no contiene este elemento",  // 224
    "Tema",  // 225
    "Esto puede tardar un poco en carpetas grandes.",  // 226
    "Esta carpeta: %s",  // 227
    "No es un archivo normal.",  // 228
    "Esta no es una carpeta de papelera suya",  // 229
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 230
    "Barra de herramientas",  // 231
    "Árbol",  // 232
    "Tipo",  // 233
    "Escriba para buscar",  // 234
    "Deshacer",  // 235
    "Subir un nivel",  // 236
    "Subir un nivel (Alt+↑)",  // 237
    "Vídeo",  // 238
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 239
    "Acercar",  // 240
    "no se puede exportar «%s» a «%s»: %s",  // 241
    "archivo",  // 242
    "carpeta",  // 243
    "grupo",  // 244
    "aumentado",  // 245
    "nueva",  // 246
    "más reciente",  // 247
    "más antiguo",  // 248
    "s",  // 249
    "reducido",  // 250
    "desde el %s",  // 251
    "sin cambios",  // 252
    "«%s» no se puede abrir como análisis.",  // 253
    "«%s» no se pudo eliminar: %s",  // 254
    "«%s» no se pudo mover a la papelera: %s",  // 255
    "No se pudo escribir «%s»: %s",  // 256
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 257
    "«%s» está en una ubicación de solo lectura y no se puede mover a la papelera.",  // 258
    "«%s» está protegido y no se puede mover a la papelera.",  // 259
    "«%s» ya no lleva a la carpeta que se analizó. Vuelva a analizarla antes de mover, eliminar o comprimir algo de ella.",  // 260
    "«%s» se quedó en la papelera: %s",  // 261
    "📦 Comprimir carpeta (tar.gz)",  // 262
    "🗑 Marcar para eliminar",  // 263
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
    "%s kohde jäi poistamatta.|%s kohdetta jäi poistamatta.",  // 9
    "%s kohde jäi siirtämättä roskakoriin.|%s kohdetta jäi siirtämättä roskakoriin.",  // 10
    "%s kohde jäi roskakoriin.|%s kohdetta jäi roskakoriin.",  // 11
    "%s osuma|%s osumaa",  // 12
    "%s kohde lisää|%s kohdetta lisää",  // 13
    "%s siirretty roskakoriin.",  // 14
    "%s kohteesta %s",  // 15
    "%s ongelmaa skannauksessa tai poistossa",  // 16
    "%s ongelmaa · %s odotettua, ohitettu",  // 17
    "%s vapautettavissa",  // 18
    "%s %s lähtien",  // 19
    "%s käytössä · %s vapaana / %s",  // 20
    "&Tiedosto",  // 21
    "O&hje",  // 22
    "T&yökalut",  // 23
    "&Näytä",  // 24
    "(tavussa %s)",  // 25
    "--export tarvitsee tiedostonimen ja enintään yhden kansion.",  // 26
    "1 kansio poistunut · %s",  // 27
    "Jokin tämän kohteen polun kansioista on symbolinen linkki",  // 28
    "Ryhmä, ei yksittäinen kohde",  // 29
    "Tiedoston nimi on tyhjä tai sisältää merkin ”/”.",  // 30
    "Tiedoston luku on negatiivinen tai sallitun alueen ulkopuolella.",  // 31
    "Tiedoston arvo on liian pitkä.",  // 32
    "Tietoja sovelluksesta %s",  // 33
    "Ikä",  // 34
    "Laskettu jo muualla – ei skannattu uudelleen",  // 35
    "Tiedoston merkintä ei ole vientimuodon vaatimassa asussa.",  // 36
    "Eri tiedostojärjestelmä – ei skannattu",  // 37
    "Toisella kohteella on nyt sen alkuperäinen nimi",  // 38
    "Toinen käyttäjä",  // 39
    "Toisen käyttäjän kotikansio",  // 40
    "Sovellukset",  // 41
    "Arkistot",  // 42
    "Ääni",  // 43
    "Automaattinen",  // 44
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 45
    "Peru",  // 46
    "Peru skannaus",  // 47
    "Skannausta ei voi avata",  // 48
    "Skannausta ei voi tallentaa",  // 49
    "Muutos",  // 50
    "Valitse",  // 51
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 52
    "Valitse kansio",  // 53
    "Tyhjennä",  // 54
    "Sulje",  // 55
    "Koodi/data",  // 56
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 57
    "Vertaa",  // 58
    "Pakataan ”%s” …",  // 59
    "Kopioi",  // 60
    "Kopioi polku",  // 61
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 62
    "Laske kovat linkit vain kerran",  // 63
    "Luotu",  // 64
    "Tumma",  // 65
    "Del Merkitse poistettavaksi",  // 66
    "Del Poista poistolistalta",  // 67
    "Poista",  // 68
    "Poistetaanko sen sijaan %s kohde pysyvästi? Tätä ei voi perua.|Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 69
    "Poistovirhe",  // 70
    "Poistetaanko kaikki roskakorissa oleva pysyvästi (%s), myös sinne aiemmin siirretty? Tätä ei voi perua.",  // 71
    "Poistolista",  // 72
    "Poistolista – suurimmat ensin",  // 73
    "Poistolista: %s · %s",  // 74
    "Poista pysyvästi",  // 75
    "Poistettu",  // 76
    "%s poistettu pysyvästi — tilaa vapautettu.",  // 77
    "Poisto epäonnistui",  // 78
    "Poista valinta",  // 79
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 80
    "Tunnistettu roina – yleensä turvallista poistaa",  // 81
    "Kehittäjä",  // 82
    "Vastuuvapauslauseke",  // 83
    "Hylkää ilmoitus",  // 84
    "Asiakirjat",  // 85
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 86
    "&Lopeta",  // 87
    "Tyhjennä roskakori",  // 88
    "Tyhjennä roskakori (%s)",  // 89
    "Koko järjestelmä (/)",  // 90
    "Kaikki tallennetut skannaukset poistetaan. Kasvu voidaan näyttää taas, kun kansio on skannattu kahdesti.",  // 91
    "Odotettu, ohitettu",  // 92
    "Tiedosto",  // 93
    "Tiedostot",  // 94
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 95
    "Kansio pakattu",  // 96
    "Jokaisen skannauksen kansiokoot säilytetään tässä, jotta kasvu näkyy.",  // 97
    "Kansiot",  // 98
    "Unohda",  // 99
    "Unohda skannaushistoria",  // 100
    "Unohdetaanko skannaushistoria?",  // 101
    "%s vapautettu.",  // 102
    "Vapauttaa: %s",  // 103
    "Kasvu",  // 104
    "Piilota",  // 105
    "Kotikansio",  // 106
    "Kuvat",  // 107
    "Näytä kansiossa",  // 108
    "Suurimpaan alikansioon",  // 109
    "Suurimpaan alikansioon (Alt+↓)",  // 110
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 111
    "Roskakorissa olevia kohteita ei voi siirtää roskakoriin",  // 112
    "Säilytä skannaushistoria",  // 113
    "Kelvora",  // 114
    "Kieli",  // 115
    "Selite",  // 116
    "Vaalea",  // 117
    "Loki",  // 118
    "Loki (%s)",  // 119
    "Kartta",  // 120
    "Merkitse poistettavaksi",  // 121
    "Merkitty",  // 122
    "Merkitseminen, poistaminen, pakkaaminen ja tiedostonhallinta ovat pois käytöstä.",  // 123
    "Muokattu",  // 124
    "Liitospisteet",  // 125
    "Siirretäänkö %s kohde · %s roskakoriin?|Siirretäänkö %s kohdetta · %s roskakoriin?",  // 126
    "Siirrä roskakoriin",  // 127
    "%s siirretty roskakoriin.",  // 128
    "Nimi",  // 129
    "Nimi ei ole kelvollista UTF-8:aa",  // 130
    "Seuraava",  // 131
    "Ei käyttöoikeutta",  // 132
    "Ei käyttöoikeutta – koko tuntematon",  // 133
    "Mikään tiedostonhallinta ei vastannut, eikä kansioiden avaamiseen ole asennettu ohjelmaa. Asenna tiedostonhallinta tai avaa tämä sijainti itse.",  // 134
    "Tiedostonhallintaa ei löytynyt",  // 135
    "Ei osumia",  // 136
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 137
    "Ei ongelmia.",  // 138
    "Ei todellisia ongelmia.",  // 139
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 140
    "Ei käytettävissä tiedostosta avatulle skannaukselle: sen tiedostot eivät ehkä ole tällä tietokoneella.",  // 141
    "Ei poistettu kokonaan: sisällä on liitetty toinen tiedostojärjestelmä, joka jätettiin ennalleen",  // 142
    "Ei skannattu",  // 143
    "Ei mitään",  // 144
    "Ei mitään verrattavaa",  // 145
    "Täällä ei ole mitään näytettävää.",  // 146
    "Avaa",  // 147
    "Avaa ikkunaan tiedostoon FILE tallennetun skannauksen (pakkaamaton, gzip tai zstd).",  // 148
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 149
    "Avaa tiedostonhallinnassa",  // 150
    "Avaa valikko",  // 151
    "Avaa skannaus",  // 152
    "Avattu tiedostosta ”%s”",  // 153
    "Avattu tiedostosta ”%s”, kirjoittaja %s",  // 154
    "Avattu skannaus",  // 155
    "Avataan ”%s” …",  // 156
    "Muut",  // 157
    "Muiden sovellusten yksityiset tiedot",  // 158
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 159
    "Pakkaus epäonnistui",  // 160
    "Polku",  // 161
    "Käyttö estetty",  // 162
    "Suojattu",  // 163
    "Suojattu järjestelmäsijainti",  // 164
    "Pikavalinta",  // 165
    "Lukuvirhe (ei käyttöoikeutta)",  // 166
    "Lukuvirhe (ohitettu liitos)",  // 167
    "Vain luku -sijainti",  // 168
    "Etä- tai FUSE-liitos – ei skannattu",  // 169
    "Poista poistolistalta",  // 170
    "Avaa viimeksi skannattu kansio uudelleen",  // 171
    "Skannaa uudelleen",  // 172
    "%s palautettu roskakorista.",  // 173
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 174
    "Tallenna skannaus",  // 175
    "Skannaus",  // 176
    "Skannaa kansion FOLDER (oletus: nykyinen kansio) ja kirjoittaa sen tiedostoon FILE ncdu:n ja gdu:n JSON-vientimuodossa (”-” vakiotulosteelle) ilman ikkunaa.",  // 177
    "Skannaa kansion FOLDER ikkunassa.",  // 178
    "Skannaus valmis: %s tiedosto|Skannaus valmis: %s tiedostoa",  // 179
    "Skannaushistoria on pois käytöstä",  // 180
    "Skannaus aloitettu",  // 181
    "Skannataan … %s/%s suoritinytimellä|Skannataan … %s/%s suoritinytimellä",  // 182
    "Haku",  // 183
    "Valitse",  // 184
    "Asetukset",  // 185
    "Osuus",  // 186
    "Näytä",  // 187
    "Näytä kaikki",  // 188
    "Näytä loki",  // 189
    "Näyttää version.",  // 190
    "Näyttää tämän ohjeen.",  // 191
    "Koko",  // 192
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 193
    "Pienet tiedostot",  // 194
    "Joitakin tallennettuja skannauksia ei voitu poistaa.",  // 195
    "Nouseva järjestys",  // 196
    "Laskeva järjestys",  // 197
    "Tilapalkki",  // 198
    "Pysy yhdessä tiedostojärjestelmässä",  // 199
    "Järjestelmä",  // 200
    "Järjestelmäalue tai levykuva – ei skannattu",  // 201
    "Järjestelmäalueet (omistaja root)",  // 202
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 203
    "Arkistoa ei voitu luoda.",  // 204
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 205
    "Tiedoston pakatut tiedot ovat vioittuneet.",  // 206
    "Poistolista on tyhjä.",  // 207
    "Työpöydän roskakori otti sen eikä jättänyt siitä tietoa tänne; palauta se tiedostonhallinnassa",  // 208
    "Tiedostoa ei voitu lukea: %s",  // 209
    "Tiedosto loppuu ennen siinä olevaa skannausta.",  // 210
    "Tiedosto on tyhjä.",  // 211
    "Tiedosto ei ole JSON-vientimuotoinen skannaus.",  // 212
    "Tiedoston muotoversiota ei tueta.",  // 213
    "Kansiota, josta se tuli, ei enää ole",  // 214
    "Kohdetta ei voitu siirtää",  // 215
    "Kohdetta ei voitu poistaa",  // 216
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 217
    "Alkuperäinen sijainti on toisessa tiedostojärjestelmässä",  // 218
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 219
    "Skannattu kansio on muuttunut",  // 220
    "Skannattu kansio itse",  // 221
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 222
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 223
    "Roskakorissa ei enää ole tätä kohdetta",  // 224
    "Teema",  // 225
    "Suurilla kansioilla tämä voi kestää hetken.",  // 226
    "Tämä kansio: %s",  // 227
    "Tämä ei ole tavallinen tiedosto.",  // 228
    "Tämä ei ole sinun roskakorikansiosi",  // 229
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 230
    "Työkalupalkki",  // 231
    "Puu",  // 232
    "Tyyppi",  // 233
    "Kirjoita hakeaksesi",  // 234
    "Kumoa",  // 235
    "Tasoa ylemmäs",  // 236
    "Tasoa ylemmäs (Alt+↑)",  // 237
    "Video",  // 238
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 239
    "Lähennä",  // 240
    "kohdetta ”%s” ei voi viedä tiedostoon ”%s”: %s",  // 241
    "tiedosto",  // 242
    "kansio",  // 243
    "ryhmä",  // 244
    "kasvanut",  // 245
    "uusi",  // 246
    "uudempi",  // 247
    "vanhempi",  // 248
    "s",  // 249
    "pienentynyt",  // 250
    "%s lähtien",  // 251
    "ennallaan",  // 252
    "”%s” ei avaudu skannauksena.",  // 253
    "”%s” ei voitu poistaa: %s",  // 254
    "”%s” ei voitu siirtää roskakoriin: %s",  // 255
    "Tiedostoa ”%s” ei voitu kirjoittaa: %s",  // 256
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 257
    "”%s” on vain luku -sijainnissa eikä sitä voi siirtää roskakoriin.",  // 258
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 259
    "”%s” ei enää johda skannattuun kansioon. Skannaa se uudelleen ennen kuin siirrät, poistat tai pakkaat siitä mitään.",  // 260
    "”%s” jäi roskakoriin: %s",  // 261
    "📦 Pakkaa kansio (tar.gz)",  // 262
    "🗑 Merkitse poistettavaksi",  // 263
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
    "%s élément n’a pas pu être supprimé.|%s d’éléments n’ont pas pu être supprimés.|%s éléments n’ont pas pu être supprimés.",  // 9
    "%s élément n’a pas pu être mis à la corbeille.|%s d’éléments n’ont pas pu être mis à la corbeille.|%s éléments n’ont pas pu être mis à la corbeille.",  // 10
    "%s élément est resté dans la corbeille.|%s d’éléments sont restés dans la corbeille.|%s éléments sont restés dans la corbeille.",  // 11
    "%s résultat|%s de résultats|%s résultats",  // 12
    "%s autre élément|%s d’autres éléments|%s autres éléments",  // 13
    "%s mis à la corbeille.",  // 14
    "%s de %s",  // 15
    "%s problème(s) lors de l’analyse ou de la suppression",  // 16
    "%s problème(s) · %s attendus, ignorés",  // 17
    "%s récupérables",  // 18
    "%s depuis le %s",  // 19
    "%s utilisés · %s libres sur %s",  // 20
    "&Fichier",  // 21
    "&Aide",  // 22
    "&Outils",  // 23
    "A&ffichage",  // 24
    "(à l’octet %s)",  // 25
    "--export demande un nom de fichier et au plus un dossier.",  // 26
    "1 dossier disparu · %s",  // 27
    "Un dossier sur le chemin de cet élément est un lien symbolique",  // 28
    "Un groupe, pas un élément seul",  // 29
    "Un nom du fichier est vide ou contient « / ».",  // 30
    "Un nombre du fichier est négatif ou hors limites.",  // 31
    "Une valeur du fichier est trop longue.",  // 32
    "À propos de %s",  // 33
    "Âge",  // 34
    "Déjà compté ailleurs – non analysé à nouveau",  // 35
    "Une entrée du fichier n’est pas structurée comme l’exige le format d’export.",  // 36
    "Autre système de fichiers – non analysé",  // 37
    "Un autre élément porte maintenant son nom d’origine",  // 38
    "Autre utilisateur",  // 39
    "Dossier personnel d’un autre utilisateur",  // 40
    "Applications",  // 41
    "Archives",  // 42
    "Audio",  // 43
    "Automatique",  // 44
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 45
    "Annuler",  // 46
    "Annuler l’analyse",  // 47
    "Impossible d’ouvrir l’analyse",  // 48
    "Impossible d’enregistrer l’analyse",  // 49
    "Variation",  // 50
    "Choisir",  // 51
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 52
    "Choisir un dossier",  // 53
    "Vider",  // 54
    "Fermer",  // 55
    "Code/Données",  // 56
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 57
    "Comparer avec",  // 58
    "Compression de « %s »…",  // 59
    "Copier",  // 60
    "Copier le chemin",  // 61
    "Impossible d’écrire l’information de corbeille",  // 62
    "Ne compter les liens physiques qu’une fois",  // 63
    "Créé",  // 64
    "Sombre",  // 65
    "Suppr Marquer pour suppression",  // 66
    "Suppr Retirer de la liste de suppression",  // 67
    "Supprimer",  // 68
    "Supprimer plutôt %s élément définitivement ? Cette action est irréversible.|Supprimer plutôt %s d’éléments définitivement ? Cette action est irréversible.|Supprimer plutôt %s éléments définitivement ? Cette action est irréversible.",  // 69
    "Erreur de suppression",  // 70
    "Supprimer définitivement tout le contenu de la corbeille (%s), y compris ce qui s’y trouvait déjà ? Cette action est irréversible.",  // 71
    "Liste de suppression",  // 72
    "Liste de suppression – les plus gros d’abord",  // 73
    "Liste de suppression : %s · %s",  // 74
    "Supprimer définitivement",  // 75
    "Supprimé",  // 76
    "%s supprimés définitivement — espace libéré.",  // 77
    "Échec de la suppression",  // 78
    "Désélectionner",  // 79
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 80
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 81
    "Développé par",  // 82
    "Avertissement",  // 83
    "Masquer l’avis",  // 84
    "Documents",  // 85
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 86
    "&Quitter",  // 87
    "Vider la corbeille",  // 88
    "Vider la corbeille (%s)",  // 89
    "Système entier (/)",  // 90
    "Toutes les analyses enregistrées sont supprimées. Ce qui a augmenté pourra de nouveau être affiché dès qu’un dossier aura été analysé deux fois.",  // 91
    "Attendus, ignorés",  // 92
    "Fichier",  // 93
    "Fichiers",  // 94
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 95
    "Dossier compressé",  // 96
    "Les tailles des dossiers de chaque analyse restent ici pour montrer ce qui a augmenté.",  // 97
    "Dossiers",  // 98
    "Oublier",  // 99
    "Oublier l’historique des analyses",  // 100
    "Oublier l’historique des analyses ?",  // 101
    "%s libérés.",  // 102
    "Libère : %s",  // 103
    "Croissance",  // 104
    "Masquer",  // 105
    "Dossier personnel",  // 106
    "Images",  // 107
    "Afficher le dossier",  // 108
    "Dans le plus grand sous-dossier",  // 109
    "Dans le plus grand sous-dossier (Alt+↓)",  // 110
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 111
    "Les éléments d’une corbeille ne peuvent pas être placés dans une corbeille",  // 112
    "Conserver l’historique des analyses",  // 113
    "Kelvora",  // 114
    "Langue",  // 115
    "Légende",  // 116
    "Clair",  // 117
    "Journal",  // 118
    "Journal (%s)",  // 119
    "Carte",  // 120
    "Marquer pour suppression",  // 121
    "Marqué",  // 122
    "Marquage, suppression, compression et gestionnaire de fichiers sont désactivés.",  // 123
    "Modifié",  // 124
    "Points de montage",  // 125
    "Mettre %s élément · %s à la corbeille ?|Mettre %s d’éléments · %s à la corbeille ?|Mettre %s éléments · %s à la corbeille ?",  // 126
    "Mettre à la corbeille",  // 127
    "%s mis à la corbeille.",  // 128
    "Nom",  // 129
    "Nom non valide en UTF-8",  // 130
    "Suivant",  // 131
    "Accès refusé",  // 132
    "Accès refusé – taille inconnue",  // 133
    "Aucun gestionnaire de fichiers n’a répondu et aucun programme pour ouvrir les dossiers n’est installé. Installez un gestionnaire de fichiers ou ouvrez cet emplacement vous-même.",  // 134
    "Aucun gestionnaire de fichiers trouvé",  // 135
    "Aucun résultat",  // 136
    "Aucun résultat dans les %s premiers éléments",  // 137
    "Aucun problème.",  // 138
    "Aucun vrai problème.",  // 139
    "Aucune corbeille n’est disponible pour cet emplacement",  // 140
    "Indisponible pour une analyse ouverte depuis un fichier : ses fichiers ne sont peut-être pas sur cet ordinateur.",  // 141
    "Pas entièrement supprimé : un autre système de fichiers est monté à l’intérieur et a été laissé tel quel",  // 142
    "Non analysé",  // 143
    "Rien",  // 144
    "Rien à comparer",  // 145
    "Rien à afficher ici.",  // 146
    "Ouvrir",  // 147
    "Ouvre dans la fenêtre une analyse enregistrée dans FILE (brut, gzip ou zstd).",  // 148
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 149
    "Ouvrir dans le gestionnaire de fichiers",  // 150
    "Ouvrir le menu",  // 151
    "Ouvrir une analyse",  // 152
    "Ouvert depuis « %s »",  // 153
    "Ouvert depuis « %s », écrit par %s",  // 154
    "Analyse ouverte",  // 155
    "Ouverture de « %s » …",  // 156
    "Autre",  // 157
    "Données privées d’autres applications",  // 158
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 159
    "Échec de la compression",  // 160
    "Chemin",  // 161
    "Permission refusée",  // 162
    "Protégé",  // 163
    "Emplacement système protégé",  // 164
    "Choix rapide",  // 165
    "Erreur de lecture (accès refusé)",  // 166
    "Erreur de lecture (montage ignoré)",  // 167
    "Emplacement en lecture seule",  // 168
    "Montage distant ou FUSE – non analysé",  // 169
    "Retirer de la liste de suppression",  // 170
    "Rouvrir le dernier dossier analysé",  // 171
    "Réanalyser",  // 172
    "%s restaurés depuis la corbeille.",  // 173
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 174
    "Enregistrer l’analyse",  // 175
    "Analyse",  // 176
    "Analyse FOLDER (par défaut : le dossier courant) et l’écrit dans FILE au format d’export JSON de ncdu et gdu (« - » pour la sortie standard), sans fenêtre.",  // 177
    "Analyse FOLDER dans la fenêtre.",  // 178
    "Analyse terminée : %s fichier|Analyse terminée : %s de fichiers|Analyse terminée : %s fichiers",  // 179
    "L’historique des analyses est désactivé",  // 180
    "Analyse démarrée",  // 181
    "Analyse en cours… sur %s de %s cœur du processeur|Analyse en cours… sur %s des %s cœurs du processeur|Analyse en cours… sur %s des %s cœurs du processeur",  // 182
    "Rechercher",  // 183
    "Sélectionner",  // 184
    "Paramètres",  // 185
    "Part",  // 186
    "Afficher",  // 187
    "Tout afficher",  // 188
    "Afficher le journal",  // 189
    "Affiche la version.",  // 190
    "Affiche cette aide.",  // 191
    "Taille",  // 192
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 193
    "Petits fichiers",  // 194
    "Certaines analyses enregistrées n’ont pas pu être supprimées.",  // 195
    "Tri croissant",  // 196
    "Tri décroissant",  // 197
    "Barre d’état",  // 198
    "Rester sur un seul système de fichiers",  // 199
    "Système",  // 200
    "Zone système ou image disque – non analysée",  // 201
    "Zones système (appartenant à root)",  // 202
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 203
    "L’archive n’a pas pu être créée.",  // 204
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 205
    "Les données compressées du fichier sont endommagées.",  // 206
    "La liste de suppression est vide.",  // 207
    "La corbeille du bureau l’a pris sans en garder de trace ici ; restaurez-le avec le gestionnaire de fichiers",  // 208
    "Impossible de lire le fichier : %s",  // 209
    "Le fichier se termine avant l’analyse qu’il contient.",  // 210
    "Le fichier est vide.",  // 211
    "Le fichier n’est pas une analyse au format d’export JSON.",  // 212
    "La version de format du fichier n’est pas prise en charge.",  // 213
    "Le dossier d’où il vient n’existe plus",  // 214
    "L’élément n’a pas pu être déplacé",  // 215
    "L’élément n’a pas pu être supprimé",  // 216
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 217
    "L’emplacement d’origine se trouve sur un autre système de fichiers",  // 218
    "L’analyse ne connaît pas encore la nouvelle archive",  // 219
    "Le dossier analysé a changé",  // 220
    "Le dossier analysé lui-même",  // 221
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 222
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 223
    "La corbeille ne contient plus cet élément",  // 224
    "Thème",  // 225
    "Cela peut prendre un moment pour les gros dossiers.",  // 226
    "Ce dossier : %s",  // 227
    "Ce n’est pas un fichier ordinaire.",  // 228
    "Ce n’est pas un dossier de corbeille qui vous appartient",  // 229
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 230
    "Barre d’outils",  // 231
    "Arbre",  // 232
    "Type",  // 233
    "Tapez pour rechercher",  // 234
    "Annuler",  // 235
    "Remonter d’un niveau",  // 236
    "Remonter d’un niveau (Alt+↑)",  // 237
    "Vidéo",  // 238
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 239
    "Zoomer",  // 240
    "impossible d’exporter « %s » vers « %s » : %s",  // 241
    "fichier",  // 242
    "dossier",  // 243
    "groupe",  // 244
    "augmenté",  // 245
    "nouveau",  // 246
    "plus récent",  // 247
    "plus ancien",  // 248
    "s",  // 249
    "réduit",  // 250
    "depuis le %s",  // 251
    "inchangé",  // 252
    "« %s » ne peut pas être ouvert comme analyse.",  // 253
    "« %s » n’a pas pu être supprimé : %s",  // 254
    "« %s » n’a pas pu être mis à la corbeille : %s",  // 255
    "Impossible d’écrire « %s » : %s",  // 256
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 257
    "« %s » se trouve dans un emplacement en lecture seule et ne peut pas être mis à la corbeille.",  // 258
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 259
    "« %s » ne mène plus au dossier qui a été analysé. Analysez-le à nouveau avant de déplacer, supprimer ou compresser quoi que ce soit qu’il contient.",  // 260
    "« %s » est resté dans la corbeille : %s",  // 261
    "📦 Compresser le dossier (tar.gz)",  // 262
    "🗑 Marquer pour suppression",  // 263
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
    "לא ניתן היה למחוק %s פריט.|לא ניתן היה למחוק %s פריטים.|לא ניתן היה למחוק %s פריטים.",  // 9
    "לא ניתן היה להעביר לאשפה %s פריט.|לא ניתן היה להעביר לאשפה %s פריטים.|לא ניתן היה להעביר לאשפה %s פריטים.",  // 10
    "%s פריט נשאר באשפה.|%s פריטים נשארו באשפה.|%s פריטים נשארו באשפה.",  // 11
    "%s התאמה|%s התאמות|%s התאמות",  // 12
    "%s פריט נוסף|%s פריטים נוספים|%s פריטים נוספים",  // 13
    "%s הועבר לאשפה.",  // 14
    "%s מתוך %s",  // 15
    "בעיות במהלך הסריקה או המחיקה: %s",  // 16
    "בעיות: %s · צפויות, דולגו: %s",  // 17
    "ניתן לפנות %s",  // 18
    "%s מאז %s",  // 19
    "בשימוש %s · פנוי %s מתוך %s",  // 20
    "&קובץ",  // 21
    "&עזרה",  // 22
    "&כלים",  // 23
    "&תצוגה",  // 24
    "(בבית %s)",  // 25
    "‎--export‎ דורש שם קובץ ולכל היותר תיקייה אחת.",  // 26
    "תיקייה אחת נעלמה · %s",  // 27
    "אחת התיקיות בנתיב לפריט הזה היא קישור סמלי",  // 28
    "קבוצה, לא פריט בודד",  // 29
    "שם בקובץ ריק או מכיל „/”.",  // 30
    "מספר בקובץ שלילי או מחוץ לטווח.",  // 31
    "ערך בקובץ ארוך מדי.",  // 32
    "על אודות %s",  // 33
    "גיל",  // 34
    "כבר נספר במקום אחר – לא נסרק שוב",  // 35
    "רשומה בקובץ אינה בנויה כפי שתבנית הייצוא דורשת.",  // 36
    "מערכת קבצים אחרת – לא נסרקה",  // 37
    "לפריט אחר יש עכשיו את שמו המקורי",  // 38
    "משתמש אחר",  // 39
    "תיקיית הבית של משתמש אחר",  // 40
    "יישומים",  // 41
    "ארכיונים",  // 42
    "שמע",  // 43
    "אוטומטי",  // 44
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 45
    "ביטול",  // 46
    "ביטול הסריקה",  // 47
    "לא ניתן לפתוח את הסריקה",  // 48
    "לא ניתן לשמור את הסריקה",  // 49
    "שינוי",  // 50
    "בחירה",  // 51
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 52
    "בחירת תיקייה",  // 53
    "ניקוי",  // 54
    "סגירה",  // 55
    "קוד/נתונים",  // 56
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 57
    "השווה עם",  // 58
    "„%s” נדחס…",  // 59
    "העתקה",  // 60
    "העתקת נתיב",  // 61
    "לא ניתן לכתוב את רשומת האשפה",  // 62
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 63
    "נוצר",  // 64
    "כהה",  // 65
    "Del סימון למחיקה",  // 66
    "Del הסרה מרשימת המחיקה",  // 67
    "מחיקה",  // 68
    "למחוק במקום זאת לצמיתות %s פריט? לא ניתן לבטל פעולה זו.|למחוק במקום זאת לצמיתות %s פריטים? לא ניתן לבטל פעולה זו.|למחוק במקום זאת לצמיתות %s פריטים? לא ניתן לבטל פעולה זו.",  // 69
    "שגיאת מחיקה",  // 70
    "למחוק לצמיתות את כל מה שבאשפה (%s), כולל מה שהיה בה קודם? לא ניתן לבטל פעולה זו.",  // 71
    "רשימת מחיקה",  // 72
    "רשימת מחיקה – הגדולים תחילה",  // 73
    "רשימת מחיקה: %s · %s",  // 74
    "מחיקה לצמיתות",  // 75
    "נמחק",  // 76
    "%s נמחק לצמיתות — המקום התפנה.",  // 77
    "המחיקה נכשלה",  // 78
    "ביטול הבחירה",  // 79
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 80
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 81
    "פותח על ידי",  // 82
    "כתב ויתור",  // 83
    "סגירת ההודעה",  // 84
    "מסמכים",  // 85
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 86
    "&יציאה",  // 87
    "ריקון האשפה",  // 88
    "ריקון האשפה (%s)",  // 89
    "כל המערכת (/)",  // 90
    "כל הסריקות השמורות יימחקו. אפשר יהיה להציג שוב מה גדל לאחר שתיקייה תיסרק פעמיים.",  // 91
    "צפויות, דולגו",  // 92
    "קובץ",  // 93
    "קבצים",  // 94
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 95
    "התיקייה נדחסה",  // 96
    "גודלי התיקיות מכל סריקה נשמרים במחשב זה כדי להראות מה גדל.",  // 97
    "תיקיות",  // 98
    "שכח",  // 99
    "שכח את היסטוריית הסריקות",  // 100
    "לשכוח את היסטוריית הסריקות?",  // 101
    "התפנו %s.",  // 102
    "משחרר: %s",  // 103
    "גידול",  // 104
    "הסתרה",  // 105
    "תיקיית הבית",  // 106
    "תמונות",  // 107
    "במנהל הקבצים",  // 108
    "אל תת־התיקייה הגדולה ביותר",  // 109
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 110
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 111
    "אי אפשר להעביר לאשפה פריטים שנמצאים בתוך אשפה",  // 112
    "שמור היסטוריית סריקות",  // 113
    "Kelvora",  // 114
    "שפה",  // 115
    "מקרא",  // 116
    "בהיר",  // 117
    "יומן",  // 118
    "יומן (%s)",  // 119
    "מפה",  // 120
    "סימון למחיקה",  // 121
    "מסומן",  // 122
    "סימון, מחיקה, דחיסה ומנהל הקבצים כבויים.",  // 123
    "שונה",  // 124
    "נקודות עיגון",  // 125
    "להעביר לאשפה %s פריט · %s?|להעביר לאשפה %s פריטים · %s?|להעביר לאשפה %s פריטים · %s?",  // 126
    "העברה לאשפה",  // 127
    "%s הועבר לאשפה.",  // 128
    "שם",  // 129
    "השם אינו בקידוד UTF-8 תקין",  // 130
    "הבא",  // 131
    "אין גישה",  // 132
    "אין גישה – הגודל אינו ידוע",  // 133
    "אף מנהל קבצים לא ענה, ולא מותקנת תוכנה לפתיחת תיקיות. יש להתקין מנהל קבצים או לפתוח את המיקום הזה בעצמך.",  // 134
    "לא נמצא מנהל קבצים",  // 135
    "אין התאמות",  // 136
    "אין התאמות ב־%s הפריטים הראשונים",  // 137
    "אין בעיות.",  // 138
    "אין בעיות של ממש.",  // 139
    "אין אשפה זמינה עבור מיקום זה",  // 140
    "לא זמין לסריקה שנפתחה מקובץ: ייתכן שהקבצים שלה אינם במחשב הזה.",  // 141
    "לא הוסר לגמרי: בתוכו מעוגנת מערכת קבצים אחרת, והיא נשארה כפי שהייתה",  // 142
    "לא נסרק",  // 143
    "כלום",  // 144
    "אין עם מה להשוות",  // 145
    "אין כאן מה להציג.",  // 146
    "פתיחה",  // 147
    "פותח בחלון סריקה שנשמרה ב־FILE (רגיל, gzip או zstd).",  // 148
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 149
    "פתיחה במנהל הקבצים",  // 150
    "פתיחת תפריט",  // 151
    "פתיחת סריקה",  // 152
    "נפתח מ־„%s”",  // 153
    "נפתח מ־„%s”, נכתב על ידי %s",  // 154
    "סריקה שנפתחה",  // 155
    "„%s” נפתח …",  // 156
    "אחר",  // 157
    "נתונים פרטיים של יישומים אחרים",  // 158
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 159
    "הדחיסה נכשלה",  // 160
    "נתיב",  // 161
    "ההרשאה נדחתה",  // 162
    "מוגן",  // 163
    "מיקום מערכת מוגן",  // 164
    "בחירה מהירה",  // 165
    "שגיאת קריאה (אין גישה)",  // 166
    "שגיאת קריאה (עיגון שדולג)",  // 167
    "מיקום לקריאה בלבד",  // 168
    "עיגון מרוחק או FUSE – לא נסרק",  // 169
    "הסרה מרשימת המחיקה",  // 170
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 171
    "סריקה מחדש",  // 172
    "%s שוחזר מהאשפה.",  // 173
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 174
    "שמירת סריקה",  // 175
    "סריקה",  // 176
    "סורק את FOLDER (ברירת מחדל: התיקייה הנוכחית) וכותב אותה ל־FILE בתבנית הייצוא JSON של ncdu ו־gdu („-” לפלט התקני), ללא חלון.",  // 177
    "סורק את FOLDER בחלון.",  // 178
    "הסריקה הושלמה: %s קובץ|הסריקה הושלמה: %s קבצים|הסריקה הושלמה: %s קבצים",  // 179
    "היסטוריית הסריקות כבויה",  // 180
    "הסריקה החלה",  // 181
    "סורק … על %s מתוך %s ליבת מעבד|סורק … על %s מתוך %s ליבות מעבד|סורק … על %s מתוך %s ליבות מעבד",  // 182
    "חיפוש",  // 183
    "בחירה",  // 184
    "הגדרות",  // 185
    "חלק",  // 186
    "הצגה",  // 187
    "הצגת הכול",  // 188
    "הצגת היומן",  // 189
    "מציג את הגרסה.",  // 190
    "מציג את העזרה הזו.",  // 191
    "גודל",  // 192
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 193
    "קבצים קטנים",  // 194
    "לא ניתן היה למחוק חלק מהסריקות השמורות.",  // 195
    "ממוין בסדר עולה",  // 196
    "ממוין בסדר יורד",  // 197
    "שורת מצב",  // 198
    "להישאר במערכת קבצים אחת",  // 199
    "מערכת",  // 200
    "אזור מערכת או תמונת דיסק – לא נסרק",  // 201
    "אזורי מערכת (בבעלות root)",  // 202
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 203
    "לא ניתן היה ליצור את הארכיון.",  // 204
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 205
    "הנתונים הדחוסים בקובץ פגומים.",  // 206
    "רשימת המחיקה ריקה.",  // 207
    "האשפה של שולחן העבודה לקחה אותו ואינה שומרת כאן רישום; יש לשחזר אותו דרך מנהל הקבצים",  // 208
    "לא ניתן היה לקרוא את הקובץ: %s",  // 209
    "הקובץ נגמר לפני שהסריקה שבו נגמרת.",  // 210
    "הקובץ ריק.",  // 211
    "הקובץ אינו סריקה בתבנית הייצוא JSON.",  // 212
    "גרסת התבנית של הקובץ אינה נתמכת.",  // 213
    "התיקייה שממנה הגיע כבר לא קיימת",  // 214
    "לא ניתן היה להעביר את הפריט",  // 215
    "לא ניתן היה להסיר את הפריט",  // 216
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 217
    "המקום המקורי נמצא במערכת קבצים אחרת",  // 218
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 219
    "התיקייה שנסרקה השתנתה",  // 220
    "התיקייה הנסרקת עצמה",  // 221
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 222
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 223
    "הפריט הזה כבר לא נמצא באשפה",  // 224
    "ערכת נושא",  // 225
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 226
    "תיקייה זו: %s",  // 227
    "זה אינו קובץ רגיל.",  // 228
    "זו אינה תיקיית אשפה שלך",  // 229
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 230
    "סרגל כלים",  // 231
    "עץ",  // 232
    "סוג",  // 233
    "יש להקליד לחיפוש",  // 234
    "ביטול הפעולה",  // 235
    "רמה אחת למעלה",  // 236
    "רמה אחת למעלה (Alt+↑)",  // 237
    "וידאו",  // 238
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 239
    "התקרבות",  // 240
    "לא ניתן לייצא את „%s” אל „%s”: %s",  // 241
    "קובץ",  // 242
    "תיקייה",  // 243
    "קבוצה",  // 244
    "גדל",  // 245
    "חדשה",  // 246
    "חדש יותר",  // 247
    "ישן יותר",  // 248
    "שנ׳",  // 249
    "קטן",  // 250
    "מאז %s",  // 251
    "ללא שינוי",  // 252
    "„%s” לא ניתן לפתיחה כסריקה.",  // 253
    "לא ניתן היה למחוק את „%s”: %s",  // 254
    "לא ניתן היה להעביר את „%s” לאשפה: %s",  // 255
    "לא ניתן היה לכתוב את „%s”: %s",  // 256
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 257
    "„%s” נמצא במיקום לקריאה בלבד ולא ניתן להעבירו לאשפה.",  // 258
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 259
    "„%s” כבר אינו מוביל לתיקייה שנסרקה. יש לסרוק אותה מחדש לפני שמעבירים, מוחקים או דוחסים בה משהו.",  // 260
    "„%s” נשאר באשפה: %s",  // 261
    "📦 דחיסת התיקייה (tar.gz)",  // 262
    "🗑 סימון למחיקה",  // 263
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
    "%s elemet nem sikerült törölni.|%s elemet nem sikerült törölni.",  // 9
    "%s elemet nem sikerült áthelyezni a Kukába.|%s elemet nem sikerült áthelyezni a Kukába.",  // 10
    "%s elem a Kukában maradt.|%s elem a Kukában maradt.",  // 11
    "%s találat|%s találat",  // 12
    "További %s elem|További %s elem",  // 13
    "%s áthelyezve a Kukába.",  // 14
    "%s, a(z) %s része",  // 15
    "%s probléma a vizsgálat vagy a törlés során",  // 16
    "%s probléma · %s várt, kihagyva",  // 17
    "%s felszabadítható",  // 18
    "%s %s óta",  // 19
    "%s foglalt · %s szabad, összesen %s",  // 20
    "&Fájl",  // 21
    "&Súgó",  // 22
    "&Eszközök",  // 23
    "&Nézet",  // 24
    "(bájt: %s)",  // 25
    "A --export egy fájlnevet és legfeljebb egy mappát vár.",  // 26
    "1 mappa eltűnt · %s",  // 27
    "Az elemhez vezető úton az egyik mappa szimbolikus link",  // 28
    "Csoport, nem egyetlen elem",  // 29
    "A fájl egyik neve üres vagy „/” jelet tartalmaz.",  // 30
    "A fájl egyik száma negatív vagy tartományon kívüli.",  // 31
    "A fájl egyik értéke túl hosszú.",  // 32
    "A(z) %s névjegye",  // 33
    "Kor",  // 34
    "Máshol már beleszámított – nincs újra átvizsgálva",  // 35
    "A fájl egyik bejegyzése nem az exportformátum szerint épül fel.",  // 36
    "Másik fájlrendszer – nincs átvizsgálva",  // 37
    "Az eredeti nevét most egy másik elem viseli",  // 38
    "Másik felhasználó",  // 39
    "Egy másik felhasználó saját mappája",  // 40
    "Alkalmazások",  // 41
    "Archívumok",  // 42
    "Hang",  // 43
    "Automatikus",  // 44
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 45
    "Mégse",  // 46
    "Vizsgálat megszakítása",  // 47
    "A vizsgálat nem nyitható meg",  // 48
    "A vizsgálat nem menthető",  // 49
    "Változás",  // 50
    "Kiválasztás",  // 51
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 52
    "Mappa kiválasztása",  // 53
    "Ürítés",  // 54
    "Bezárás",  // 55
    "Kód/adat",  // 56
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 57
    "Összehasonlítás ezzel",  // 58
    "„%s” tömörítése…",  // 59
    "Másolás",  // 60
    "Útvonal másolása",  // 61
    "Nem sikerült írni a Kuka-bejegyzést",  // 62
    "Kemény hivatkozások számolása csak egyszer",  // 63
    "Létrehozva",  // 64
    "Sötét",  // 65
    "Del Megjelölés törlésre",  // 66
    "Del Eltávolítás a törlési listáról",  // 67
    "Törlés",  // 68
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.|Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 69
    "Törlési hiba",  // 70
    "Véglegesen törli a Kuka teljes tartalmát (%s), a korábban oda került elemekkel együtt? Ez nem vonható vissza.",  // 71
    "Törlési lista",  // 72
    "Törlési lista – a legnagyobbak elöl",  // 73
    "Törlési lista: %s · %s",  // 74
    "Végleges törlés",  // 75
    "Törölve",  // 76
    "%s véglegesen törölve — hely felszabadítva.",  // 77
    "A törlés sikertelen",  // 78
    "Kijelölés megszüntetése",  // 79
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 80
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 81
    "Fejlesztő",  // 82
    "Felelősségkizárás",  // 83
    "Értesítés elvetése",  // 84
    "Dokumentumok",  // 85
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 86
    "&Kilépés",  // 87
    "Kuka ürítése",  // 88
    "Kuka ürítése (%s)",  // 89
    "Teljes rendszer (/)",  // 90
    "Minden tárolt vizsgálat törlődik. A növekedés újra megjeleníthető, amint egy mappát kétszer megvizsgált.",  // 91
    "Várt, kihagyva",  // 92
    "Fájl",  // 93
    "Fájlok",  // 94
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 95
    "Mappa tömörítve",  // 96
    "Minden vizsgálat mappaméretei itt maradnak, hogy látsszon, mi nőtt.",  // 97
    "Mappák",  // 98
    "Törlés",  // 99
    "Vizsgálati előzmények törlése",  // 100
    "Törli a vizsgálati előzményeket?",  // 101
    "%s felszabadítva.",  // 102
    "Felszabadít: %s",  // 103
    "Növekedés",  // 104
    "Elrejtés",  // 105
    "Saját mappa",  // 106
    "Képek",  // 107
    "Fájlkezelőben",  // 108
    "A legnagyobb almappába",  // 109
    "A legnagyobb almappába (Alt+↓)",  // 110
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 111
    "A Kukában lévő elemek nem helyezhetők át a Kukába",  // 112
    "Vizsgálati előzmények megőrzése",  // 113
    "Kelvora",  // 114
    "Nyelv",  // 115
    "Jelmagyarázat",  // 116
    "Világos",  // 117
    "Napló",  // 118
    "Napló (%s)",  // 119
    "Térkép",  // 120
    "Megjelölés törlésre",  // 121
    "Megjelölve",  // 122
    "A jelölés, a törlés, a tömörítés és a fájlkezelő ki van kapcsolva.",  // 123
    "Módosítva",  // 124
    "Csatolási pontok",  // 125
    "Áthelyezi a Kukába a(z) %s elemet (%s)?|Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 126
    "Áthelyezés a Kukába",  // 127
    "%s áthelyezve a Kukába.",  // 128
    "Név",  // 129
    "A név nem érvényes UTF-8",  // 130
    "Következő",  // 131
    "Nincs hozzáférés",  // 132
    "Nincs hozzáférés – a méret ismeretlen",  // 133
    "Egyetlen fájlkezelő sem válaszolt, és nincs telepítve mappák megnyitására szolgáló program. Telepítsen egy fájlkezelőt, vagy nyissa meg ezt a helyet saját maga.",  // 134
    "Nem található fájlkezelő",  // 135
    "Nincs találat",  // 136
    "Nincs találat az első %s elem között",  // 137
    "Nincs probléma.",  // 138
    "Nincs valódi probléma.",  // 139
    "Ehhez a helyhez nem érhető el Kuka",  // 140
    "Fájlból megnyitott vizsgálatnál nem érhető el: a fájljai talán nincsenek ezen a számítógépen.",  // 141
    "Nem törlődött teljesen: benne egy másik fájlrendszer van csatolva, amely érintetlen maradt",  // 142
    "Nincs átvizsgálva",  // 143
    "Semmi",  // 144
    "Nincs mivel összehasonlítani",  // 145
    "Itt nincs mit megjeleníteni.",  // 146
    "Megnyitás",  // 147
    "Megnyitja az ablakban a FILE fájlba mentett vizsgálatot (tömörítetlen, gzip vagy zstd).",  // 148
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 149
    "Megnyitás a fájlkezelőben",  // 150
    "Menü megnyitása",  // 151
    "Vizsgálat megnyitása",  // 152
    "Megnyitva innen: „%s”",  // 153
    "Megnyitva innen: „%s”, írta: %s",  // 154
    "Megnyitott vizsgálat",  // 155
    "„%s” megnyitása …",  // 156
    "Egyéb",  // 157
    "Más alkalmazások személyes adatai",  // 158
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 159
    "A tömörítés sikertelen",  // 160
    "Útvonal",  // 161
    "Hozzáférés megtagadva",  // 162
    "Védett",  // 163
    "Védett rendszerhely",  // 164
    "Gyors választás",  // 165
    "Olvasási hiba (nincs hozzáférés)",  // 166
    "Olvasási hiba (kihagyott csatolás)",  // 167
    "Csak olvasható hely",  // 168
    "Távoli vagy FUSE-csatolás – nincs átvizsgálva",  // 169
    "Eltávolítás a törlési listáról",  // 170
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 171
    "Újravizsgálás",  // 172
    "%s visszaállítva a Kukából.",  // 173
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 174
    "Vizsgálat mentése",  // 175
    "Vizsgálat",  // 176
    "Megvizsgálja a FOLDER mappát (alapértelmezés: az aktuális mappa), és az ncdu és a gdu JSON exportformátumában a FILE fájlba írja („-” a szabványos kimenethez), ablak nélkül.",  // 177
    "Megvizsgálja a FOLDER mappát az ablakban.",  // 178
    "A vizsgálat kész: %s fájl|A vizsgálat kész: %s fájl",  // 179
    "A vizsgálati előzmények ki vannak kapcsolva",  // 180
    "A vizsgálat elindult",  // 181
    "Vizsgálat… %s / %s processzormagon|Vizsgálat… %s / %s processzormagon",  // 182
    "Keresés",  // 183
    "Kijelölés",  // 184
    "Beállítások",  // 185
    "Arány",  // 186
    "Megjelenítés",  // 187
    "Összes megjelenítése",  // 188
    "Napló megjelenítése",  // 189
    "Megjeleníti a verziót.",  // 190
    "Megjeleníti ezt a súgót.",  // 191
    "Méret",  // 192
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 193
    "Kis fájlok",  // 194
    "Néhány tárolt vizsgálatot nem sikerült törölni.",  // 195
    "Növekvő sorrend",  // 196
    "Csökkenő sorrend",  // 197
    "Állapotsor",  // 198
    "Maradás egy fájlrendszeren",  // 199
    "Rendszer",  // 200
    "Rendszerterület vagy lemezkép – nincs átvizsgálva",  // 201
    "Rendszerterületek (a root tulajdonában)",  // 202
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 203
    "Az archívumot nem sikerült létrehozni.",  // 204
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 205
    "A fájl tömörített adatai sérültek.",  // 206
    "A törlési lista üres.",  // 207
    "Az asztali környezet Kukája vette át, és itt nem maradt róla nyilvántartás; állítsa vissza a fájlkezelővel",  // 208
    "A fájl nem olvasható: %s",  // 209
    "A fájl előbb ér véget, mint a benne lévő vizsgálat.",  // 210
    "A fájl üres.",  // 211
    "A fájl nem JSON exportformátumú vizsgálat.",  // 212
    "A fájl formátumverziója nem támogatott.",  // 213
    "A mappa, ahonnan származik, már nem létezik",  // 214
    "Az elemet nem sikerült áthelyezni",  // 215
    "Az elemet nem sikerült eltávolítani",  // 216
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 217
    "Az eredeti hely egy másik fájlrendszeren van",  // 218
    "A vizsgálat még nem tud az új archívumról",  // 219
    "A vizsgált mappa megváltozott",  // 220
    "Maga a vizsgált mappa",  // 221
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 222
    "A Kukában már túl sok ilyen nevű fájl van",  // 223
    "A Kuka már nem tartalmazza ezt az elemet",  // 224
    "Téma",  // 225
    "Nagy mappáknál ez eltarthat egy ideig.",  // 226
    "Ez a mappa: %s",  // 227
    "Ez nem közönséges fájl.",  // 228
    "Ez nem az Ön Kuka mappája",  // 229
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 230
    "Eszköztár",  // 231
    "Fa",  // 232
    "Típus",  // 233
    "Gépeljen a kereséshez",  // 234
    "Visszavonás",  // 235
    "Egy szinttel feljebb",  // 236
    "Egy szinttel feljebb (Alt+↑)",  // 237
    "Videó",  // 238
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 239
    "Nagyítás",  // 240
    "„%s” nem exportálható ide: „%s”: %s",  // 241
    "fájl",  // 242
    "mappa",  // 243
    "csoport",  // 244
    "nőtt",  // 245
    "új",  // 246
    "újabb",  // 247
    "régebbi",  // 248
    "mp",  // 249
    "csökkent",  // 250
    "%s óta",  // 251
    "változatlan",  // 252
    "„%s” nem nyitható meg vizsgálatként.",  // 253
    "„%s” törlése nem sikerült: %s",  // 254
    "„%s” áthelyezése a Kukába nem sikerült: %s",  // 255
    "„%s” nem írható: %s",  // 256
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 257
    "„%s” csak olvasható helyen van, ezért nem helyezhető át a Kukába.",  // 258
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 259
    "„%s” már nem a vizsgált mappára mutat. Vizsgálja meg újra, mielőtt bármit áthelyezne, törölne vagy tömörítene benne.",  // 260
    "„%s” a Kukában maradt: %s",  // 261
    "📦 Mappa tömörítése (tar.gz)",  // 262
    "🗑 Megjelölés törlésre",  // 263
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
    "Impossibile eliminare %s elemento.|Impossibile eliminare %s di elementi.|Impossibile eliminare %s elementi.",  // 9
    "Impossibile spostare nel cestino %s elemento.|Impossibile spostare nel cestino %s di elementi.|Impossibile spostare nel cestino %s elementi.",  // 10
    "%s elemento è rimasto nel cestino.|%s di elementi sono rimasti nel cestino.|%s elementi sono rimasti nel cestino.",  // 11
    "%s risultato|%s di risultati|%s risultati",  // 12
    "%s altro elemento|%s di altri elementi|%s altri elementi",  // 13
    "%s spostato nel cestino.",  // 14
    "%s di %s",  // 15
    "%s problema/i durante l'analisi o l'eliminazione",  // 16
    "%s problema/i · %s previsti, saltati",  // 17
    "%s recuperabili",  // 18
    "%s dal %s",  // 19
    "%s usati · %s liberi su %s",  // 20
    "&File",  // 21
    "&Aiuto",  // 22
    "S&trumenti",  // 23
    "&Visualizza",  // 24
    "(al byte %s)",  // 25
    "--export richiede un nome di file e al massimo una cartella.",  // 26
    "1 cartella scomparsa · %s",  // 27
    "Una cartella nel percorso di questo elemento è un collegamento simbolico",  // 28
    "Un gruppo, non un singolo elemento",  // 29
    "Un nome del file è vuoto o contiene «/».",  // 30
    "Un numero del file è negativo o fuori intervallo.",  // 31
    "Un valore del file è troppo lungo.",  // 32
    "Informazioni su %s",  // 33
    "Età",  // 34
    "Già contata altrove – non analizzata di nuovo",  // 35
    "Una voce del file non è strutturata come richiede il formato di esportazione.",  // 36
    "Altro file system – non analizzato",  // 37
    "Un altro elemento ha ora il suo nome originale",  // 38
    "Altro utente",  // 39
    "Cartella home di un altro utente",  // 40
    "Applicazioni",  // 41
    "Archivi",  // 42
    "Audio",  // 43
    "Automatico",  // 44
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 45
    "Annulla",  // 46
    "Annulla analisi",  // 47
    "Impossibile aprire l’analisi",  // 48
    "Impossibile salvare l’analisi",  // 49
    "Variazione",  // 50
    "Scegli",  // 51
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 52
    "Scegli cartella",  // 53
    "Svuota",  // 54
    "Chiudi",  // 55
    "Codice/Dati",  // 56
    "Colore: per tipo di file o per età (mappa di calore)",  // 57
    "Confronta con",  // 58
    "Compressione di «%s»…",  // 59
    "Copia",  // 60
    "Copia percorso",  // 61
    "Impossibile scrivere le informazioni del cestino",  // 62
    "Conta i collegamenti fisici una sola volta",  // 63
    "Creato",  // 64
    "Scuro",  // 65
    "Canc Segna per l'eliminazione",  // 66
    "Canc Rimuovi dall'elenco di eliminazione",  // 67
    "Elimina",  // 68
    "Eliminare invece definitivamente %s elemento? L'operazione non può essere annullata.|Eliminare invece definitivamente %s di elementi? L'operazione non può essere annullata.|Eliminare invece definitivamente %s elementi? L'operazione non può essere annullata.",  // 69
    "Errore di eliminazione",  // 70
    "Eliminare definitivamente tutto il contenuto del cestino (%s), compreso ciò che c'era già? L'operazione non può essere annullata.",  // 71
    "Elenco di eliminazione",  // 72
    "Elenco di eliminazione – prima i più grandi",  // 73
    "Elenco di eliminazione: %s · %s",  // 74
    "Elimina definitivamente",  // 75
    "Eliminato",  // 76
    "%s eliminati definitivamente — spazio liberato.",  // 77
    "Eliminazione non riuscita",  // 78
    "Deseleziona",  // 79
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 80
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 81
    "Sviluppato da",  // 82
    "Esclusione di responsabilità",  // 83
    "Ignora avviso",  // 84
    "Documenti",  // 85
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 86
    "&Esci",  // 87
    "Svuota il cestino",  // 88
    "Svuota il cestino (%s)",  // 89
    "Intero sistema (/)",  // 90
    "Tutte le analisi salvate vengono eliminate. Ciò che è cresciuto potrà essere mostrato di nuovo quando una cartella sarà stata analizzata due volte.",  // 91
    "Previsti, saltati",  // 92
    "File",  // 93
    "File",  // 94
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 95
    "Cartella compressa",  // 96
    "Le dimensioni delle cartelle di ogni analisi restano qui per mostrare cosa è cresciuto.",  // 97
    "Cartelle",  // 98
    "Dimentica",  // 99
    "Dimentica la cronologia delle analisi",  // 100
    "Dimenticare la cronologia delle analisi?",  // 101
    "%s liberati.",  // 102
    "Libera: %s",  // 103
    "Crescita",  // 104
    "Nascondi",  // 105
    "Cartella home",  // 106
    "Immagini",  // 107
    "Nel gestore di file",  // 108
    "Nella sottocartella più grande",  // 109
    "Nella sottocartella più grande (Alt+↓)",  // 110
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 111
    "Gli elementi che si trovano in un cestino non possono essere spostati in un cestino",  // 112
    "Conserva la cronologia delle analisi",  // 113
    "Kelvora",  // 114
    "Lingua",  // 115
    "Legenda",  // 116
    "Chiaro",  // 117
    "Registro",  // 118
    "Registro (%s)",  // 119
    "Mappa",  // 120
    "Segna per l'eliminazione",  // 121
    "Segnato",  // 122
    "Selezione, eliminazione, compressione e gestore di file sono disattivati.",  // 123
    "Modificato",  // 124
    "Punti di mount",  // 125
    "Spostare nel cestino %s elemento · %s?|Spostare nel cestino %s di elementi · %s?|Spostare nel cestino %s elementi · %s?",  // 126
    "Sposta nel cestino",  // 127
    "%s spostati nel cestino.",  // 128
    "Nome",  // 129
    "Il nome non è UTF-8 valido",  // 130
    "Successivo",  // 131
    "Nessun accesso",  // 132
    "Nessun accesso – dimensione sconosciuta",  // 133
    "Nessun gestore di file ha risposto e non è installato alcun programma per aprire le cartelle. Installa un gestore di file oppure apri questa posizione manualmente.",  // 134
    "Nessun gestore di file trovato",  // 135
    "Nessun risultato",  // 136
    "Nessuna corrispondenza nei primi %s elementi",  // 137
    "Nessun problema.",  // 138
    "Nessun problema reale.",  // 139
    "Nessun cestino disponibile per questa posizione",  // 140
    "Non disponibile per un’analisi aperta da un file: i suoi file potrebbero non essere su questo computer.",  // 141
    "Non rimosso del tutto: all’interno è montato un altro file system, che è stato lasciato com’era",  // 142
    "Non analizzato",  // 143
    "Niente",  // 144
    "Niente con cui confrontare",  // 145
    "Niente da mostrare qui.",  // 146
    "Apri",  // 147
    "Apre nella finestra un’analisi salvata in FILE (semplice, gzip o zstd).",  // 148
    "Apri la cartella corrente nel gestore di file",  // 149
    "Apri nel gestore di file",  // 150
    "Apri menu",  // 151
    "Apri analisi",  // 152
    "Aperto da «%s»",  // 153
    "Aperto da «%s», scritto da %s",  // 154
    "Analisi aperta",  // 155
    "Apertura di «%s» …",  // 156
    "Altro",  // 157
    "Dati privati di altre app",  // 158
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 159
    "Compressione non riuscita",  // 160
    "Percorso",  // 161
    "Permesso negato",  // 162
    "Protetto",  // 163
    "Posizione di sistema protetta",  // 164
    "Scelta rapida",  // 165
    "Errore di lettura (nessun accesso)",  // 166
    "Errore di lettura (mount saltato)",  // 167
    "Posizione di sola lettura",  // 168
    "Mount remoto o FUSE – non analizzato",  // 169
    "Rimuovi dall'elenco di eliminazione",  // 170
    "Riapri l'ultima cartella analizzata",  // 171
    "Rianalizza",  // 172
    "%s ripristinati dal cestino.",  // 173
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 174
    "Salva analisi",  // 175
    "Analisi",  // 176
    "Analizza FOLDER (predefinita: la cartella corrente) e lo scrive in FILE nel formato di esportazione JSON di ncdu e gdu («-» per lo standard output), senza finestra.",  // 177
    "Analizza FOLDER nella finestra.",  // 178
    "Analisi completata: %s file|Analisi completata: %s di file|Analisi completata: %s file",  // 179
    "La cronologia delle analisi è disattivata",  // 180
    "Analisi avviata",  // 181
    "Analisi in corso… su %s di %s core della CPU|Analisi in corso… su %s di %s di core della CPU|Analisi in corso… su %s di %s core della CPU",  // 182
    "Cerca",  // 183
    "Seleziona",  // 184
    "Impostazioni",  // 185
    "Quota",  // 186
    "Mostra",  // 187
    "Mostra tutto",  // 188
    "Mostra registro",  // 189
    "Mostra la versione.",  // 190
    "Mostra questo aiuto.",  // 191
    "Dimensione",  // 192
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 193
    "File piccoli",  // 194
    "Alcune analisi salvate non sono state eliminate.",  // 195
    "Ordine crescente",  // 196
    "Ordine decrescente",  // 197
    "Barra di stato",  // 198
    "Resta su un solo file system",  // 199
    "Sistema",  // 200
    "Area di sistema o immagine disco – non analizzata",  // 201
    "Aree di sistema (di proprietà di root)",  // 202
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 203
    "Impossibile creare l'archivio.",  // 204
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 205
    "I dati compressi del file sono danneggiati.",  // 206
    "L'elenco di eliminazione è vuoto.",  // 207
    "Il cestino del desktop lo ha preso senza lasciarne traccia qui; ripristinalo con il gestore di file",  // 208
    "Impossibile leggere il file: %s",  // 209
    "Il file finisce prima dell’analisi che contiene.",  // 210
    "Il file è vuoto.",  // 211
    "Il file non è un’analisi nel formato di esportazione JSON.",  // 212
    "La versione del formato del file non è supportata.",  // 213
    "La cartella da cui proviene non esiste più",  // 214
    "Impossibile spostare l'elemento",  // 215
    "Impossibile rimuovere l’elemento",  // 216
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 217
    "La posizione originale si trova su un altro file system",  // 218
    "L'analisi non conosce ancora il nuovo archivio",  // 219
    "La cartella analizzata è cambiata",  // 220
    "La cartella analizzata stessa",  // 221
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 222
    "Il cestino contiene già troppi file con quel nome",  // 223
    "Il cestino non contiene più questo elemento",  // 224
    "Tema",  // 225
    "Per cartelle grandi può richiedere un po' di tempo.",  // 226
    "Questa cartella: %s",  // 227
    "Non è un file normale.",  // 228
    "Questa non è una cartella del cestino di tua proprietà",  // 229
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 230
    "Barra degli strumenti",  // 231
    "Albero",  // 232
    "Tipo",  // 233
    "Digita per cercare",  // 234
    "Annulla",  // 235
    "Su di un livello",  // 236
    "Su di un livello (Alt+↑)",  // 237
    "Video",  // 238
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 239
    "Ingrandisci",  // 240
    "impossibile esportare «%s» in «%s»: %s",  // 241
    "file",  // 242
    "cartella",  // 243
    "gruppo",  // 244
    "aumentato",  // 245
    "nuova",  // 246
    "più recente",  // 247
    "più vecchio",  // 248
    "s",  // 249
    "ridotto",  // 250
    "dal %s",  // 251
    "invariata",  // 252
    "«%s» non può essere aperto come analisi.",  // 253
    "Impossibile eliminare «%s»: %s",  // 254
    "Impossibile spostare «%s» nel cestino: %s",  // 255
    "Impossibile scrivere «%s»: %s",  // 256
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 257
    "«%s» si trova in una posizione di sola lettura e non può essere spostato nel cestino.",  // 258
    "«%s» è protetto e non può essere spostato nel cestino.",  // 259
    "«%s» non porta più alla cartella analizzata. Analizzala di nuovo prima di spostare, eliminare o comprimere qualcosa al suo interno.",  // 260
    "«%s» è rimasto nel cestino: %s",  // 261
    "📦 Comprimi cartella (tar.gz)",  // 262
    "🗑 Segna per l'eliminazione",  // 263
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
    "%s 個の項目がゴミ箱に残りました。",  // 11
    "%s 件の一致",  // 12
    "ほか %s 個の項目",  // 13
    "%s をゴミ箱に移動しました。",  // 14
    "%s（%s 内）",  // 15
    "スキャンまたは削除中に %s 件の問題",  // 16
    "%s 件の問題 · %s 件は想定内でスキップ",  // 17
    "%s を解放可能",  // 18
    "%s（%s以降）",  // 19
    "%s 使用中 · %s 空き (全体 %s)",  // 20
    "ファイル(&F)",  // 21
    "ヘルプ(&H)",  // 22
    "ツール(&T)",  // 23
    "表示(&V)",  // 24
    "（%s バイト目）",  // 25
    "--export にはファイル名と、最大 1 つのフォルダーが必要です。",  // 26
    "消えたフォルダー: 1 · %s",  // 27
    "この項目へのパス上のフォルダーがシンボリックリンクです",  // 28
    "単一の項目ではなくグループ",  // 29
    "ファイル内の名前が空か「/」を含んでいます。",  // 30
    "ファイル内の数値が負か範囲外です。",  // 31
    "ファイル内の値が長すぎます。",  // 32
    "%s について",  // 33
    "経過期間",  // 34
    "別の場所で集計済み – 再スキャンなし",  // 35
    "ファイル内の項目がエクスポート形式の求める構造になっていません。",  // 36
    "別のファイルシステム – 未スキャン",  // 37
    "元の名前は現在ほかの項目が使っています",  // 38
    "別のユーザー",  // 39
    "別のユーザーのホームフォルダー",  // 40
    "アプリケーション",  // 41
    "アーカイブ",  // 42
    "オーディオ",  // 43
    "自動",  // 44
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 45
    "キャンセル",  // 46
    "スキャンを中止",  // 47
    "スキャンを開けません",  // 48
    "スキャンを保存できません",  // 49
    "増減",  // 50
    "選択",  // 51
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 52
    "フォルダーを選択",  // 53
    "クリア",  // 54
    "閉じる",  // 55
    "コード/データ",  // 56
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 57
    "比較対象",  // 58
    "「%s」を圧縮しています…",  // 59
    "コピー",  // 60
    "パスをコピー",  // 61
    "ゴミ箱の情報を書き込めませんでした",  // 62
    "ハードリンクは 1 回だけ数える",  // 63
    "作成日時",  // 64
    "ダーク",  // 65
    "Del 削除対象に追加",  // 66
    "Del 削除リストから外す",  // 67
    "削除",  // 68
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 69
    "削除エラー",  // 70
    "ゴミ箱の中身 (%s) をすべて完全に削除しますか? 以前から入っていたものも削除されます。この操作は元に戻せません。",  // 71
    "削除リスト",  // 72
    "削除リスト – 大きい順",  // 73
    "削除リスト: %s · %s",  // 74
    "完全に削除",  // 75
    "削除済み",  // 76
    "%s を完全に削除しました — 空き容量が増えました。",  // 77
    "削除に失敗しました",  // 78
    "選択を解除",  // 79
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 80
    "検出された不要データ – 通常は安全に削除できます",  // 81
    "開発",  // 82
    "免責事項",  // 83
    "通知を閉じる",  // 84
    "ドキュメント",  // 85
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 86
    "終了(&X)",  // 87
    "ゴミ箱を空にする",  // 88
    "ゴミ箱を空にする (%s)",  // 89
    "システム全体 (/)",  // 90
    "保存されたスキャンはすべて削除されます。フォルダーを 2 回スキャンすると、再び増減を表示できます。",  // 91
    "想定内、スキップ",  // 92
    "ファイル",  // 93
    "ファイル数",  // 94
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 95
    "フォルダーを圧縮しました",  // 96
    "各スキャンのフォルダーサイズをこのコンピューターに残し、増減を表示します。",  // 97
    "フォルダー",  // 98
    "消去",  // 99
    "スキャン履歴を消去",  // 100
    "スキャン履歴を消去しますか?",  // 101
    "%s を解放しました。",  // 102
    "解放される容量: %s",  // 103
    "増減",  // 104
    "隠す",  // 105
    "ホームフォルダー",  // 106
    "画像",  // 107
    "フォルダーを開く",  // 108
    "最大のサブフォルダーへ",  // 109
    "最大のサブフォルダーへ (Alt+↓)",  // 110
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 111
    "ゴミ箱の中の項目はゴミ箱に移動できません",  // 112
    "スキャン履歴を保存",  // 113
    "Kelvora",  // 114
    "言語",  // 115
    "凡例",  // 116
    "ライト",  // 117
    "ログ",  // 118
    "ログ (%s)",  // 119
    "マップ",  // 120
    "削除対象に追加",  // 121
    "追加済み",  // 122
    "削除リストへの追加、削除、圧縮、ファイルマネージャーは使えません。",  // 123
    "更新日時",  // 124
    "マウントポイント",  // 125
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 126
    "ゴミ箱に移動",  // 127
    "%s をゴミ箱に移動しました。",  // 128
    "名前",  // 129
    "名前が有効な UTF-8 ではありません",  // 130
    "次へ",  // 131
    "アクセス権なし",  // 132
    "アクセス権なし – サイズ不明",  // 133
    "ファイルマネージャーが応答せず、フォルダーを開くプログラムもインストールされていません。ファイルマネージャーをインストールするか、この場所を自分で開いてください。",  // 134
    "ファイルマネージャーが見つかりません",  // 135
    "一致なし",  // 136
    "最初の %s 項目に一致なし",  // 137
    "問題はありません。",  // 138
    "実際の問題はありません。",  // 139
    "この場所で使えるゴミ箱がありません",  // 140
    "ファイルから開いたスキャンでは使えません。そのファイルはこのコンピューターにないかもしれません。",  // 141
    "完全には削除されませんでした: 中に別のファイルシステムがマウントされており、そのまま残しました",  // 142
    "未スキャン",  // 143
    "なし",  // 144
    "比較できるスキャンがありません",  // 145
    "ここに表示するものはありません。",  // 146
    "開く",  // 147
    "FILE に保存したスキャン（無圧縮、gzip、zstd）をウィンドウで開きます。",  // 148
    "現在のフォルダーをファイルマネージャーで開く",  // 149
    "ファイルマネージャーで開く",  // 150
    "メニューを開く",  // 151
    "スキャンを開く",  // 152
    "「%s」から開きました",  // 153
    "「%s」から開きました（作成: %s）",  // 154
    "開いたスキャン",  // 155
    "「%s」を開いています …",  // 156
    "その他",  // 157
    "他のアプリの非公開データ",  // 158
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 159
    "圧縮に失敗しました",  // 160
    "パス",  // 161
    "アクセスが拒否されました",  // 162
    "保護",  // 163
    "保護されたシステムの場所",  // 164
    "クイック選択",  // 165
    "読み取りエラー (アクセス権なし)",  // 166
    "読み取りエラー (マウントをスキップ)",  // 167
    "読み取り専用の場所",  // 168
    "リモートまたは FUSE マウント – 未スキャン",  // 169
    "削除リストから外す",  // 170
    "前回スキャンしたフォルダーを再度開く",  // 171
    "再スキャン",  // 172
    "%s をゴミ箱から復元しました。",  // 173
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 174
    "スキャンを保存",  // 175
    "スキャン",  // 176
    "FOLDER（既定: 現在のフォルダー）をスキャンし、ncdu と gdu の JSON エクスポート形式で FILE に書き込みます（「-」は標準出力）。ウィンドウは開きません。",  // 177
    "ウィンドウで FOLDER をスキャンします。",  // 178
    "スキャン完了: %s 個のファイル",  // 179
    "スキャン履歴はオフです",  // 180
    "スキャンを開始しました",  // 181
    "スキャン中… %s / %s 個の CPU コアを使用",  // 182
    "検索",  // 183
    "選択",  // 184
    "設定",  // 185
    "割合",  // 186
    "表示",  // 187
    "すべて表示",  // 188
    "ログを表示",  // 189
    "バージョンを表示します。",  // 190
    "このヘルプを表示します。",  // 191
    "サイズ",  // 192
    "サイズはディスク上で実際に占有している容量です。",  // 193
    "小さなファイル",  // 194
    "一部の保存済みスキャンを削除できませんでした。",  // 195
    "昇順で並べ替え",  // 196
    "降順で並べ替え",  // 197
    "ステータスバー",  // 198
    "1 つのファイルシステム内に留める",  // 199
    "システム",  // 200
    "システム領域またはディスクイメージ – 未スキャン",  // 201
    "システム領域 (root 所有)",  // 202
    "このサンドボックスではシステムフォルダーは表示されません。",  // 203
    "アーカイブを作成できませんでした。",  // 204
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 205
    "ファイル内の圧縮データが壊れています。",  // 206
    "削除リストは空です。",  // 207
    "デスクトップのゴミ箱が受け取ったため、ここには記録がありません。ファイルマネージャーで復元してください",  // 208
    "ファイルを読み込めませんでした: %s",  // 209
    "ファイルが中のスキャンより先に終わっています。",  // 210
    "ファイルが空です。",  // 211
    "このファイルは JSON エクスポート形式のスキャンではありません。",  // 212
    "このファイルの形式バージョンには対応していません。",  // 213
    "元のフォルダーはもう存在しません",  // 214
    "項目を移動できませんでした",  // 215
    "項目を削除できませんでした",  // 216
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 217
    "元の場所は別のファイルシステム上にあります",  // 218
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 219
    "スキャンしたフォルダーが変わりました",  // 220
    "スキャンしたフォルダー自体",  // 221
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 222
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 223
    "この項目はもうゴミ箱にありません",  // 224
    "テーマ",  // 225
    "大きなフォルダーでは時間がかかる場合があります。",  // 226
    "このフォルダー: %s",  // 227
    "通常のファイルではありません。",  // 228
    "これはあなたのゴミ箱フォルダーではありません",  // 229
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 230
    "ツールバー",  // 231
    "ツリー",  // 232
    "種類",  // 233
    "入力して検索",  // 234
    "元に戻す",  // 235
    "1 つ上の階層へ",  // 236
    "1 つ上の階層へ (Alt+↑)",  // 237
    "ビデオ",  // 238
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 239
    "ズームイン",  // 240
    "「%s」を「%s」にエクスポートできません: %s",  // 241
    "ファイル",  // 242
    "フォルダー",  // 243
    "グループ",  // 244
    "増加",  // 245
    "新規",  // 246
    "新しい",  // 247
    "古い",  // 248
    "秒",  // 249
    "減少",  // 250
    "%s以降",  // 251
    "変化なし",  // 252
    "「%s」をスキャンとして開けません。",  // 253
    "「%s」を削除できませんでした: %s",  // 254
    "「%s」をゴミ箱に移動できませんでした: %s",  // 255
    "「%s」を書き込めませんでした: %s",  // 256
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 257
    "「%s」は読み取り専用の場所にあるため、ゴミ箱に移動できません。",  // 258
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 259
    "「%s」はスキャンしたフォルダーを指さなくなりました。中のものを移動、削除、圧縮する前にもう一度スキャンしてください。",  // 260
    "「%s」はゴミ箱に残りました: %s",  // 261
    "📦 フォルダーを圧縮 (tar.gz)",  // 262
    "🗑 削除対象に追加",  // 263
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
    "항목 %s개가 휴지통에 남았습니다.",  // 11
    "일치 항목 %s개",  // 12
    "항목 %s개 더 있음",  // 13
    "%s을(를) 휴지통으로 옮겼습니다.",  // 14
    "%s (%s 중)",  // 15
    "검사 또는 삭제 중 문제 %s개",  // 16
    "문제 %s개 · 예상된 항목 %s개 건너뜀",  // 17
    "%s 확보 가능",  // 18
    "%s (%s 이후)",  // 19
    "%s 사용 중 · %s 남음 (전체 %s)",  // 20
    "파일(&F)",  // 21
    "도움말(&H)",  // 22
    "도구(&T)",  // 23
    "보기(&V)",  // 24
    "(%s번째 바이트)",  // 25
    "--export에는 파일 이름과 최대 하나의 폴더가 필요합니다.",  // 26
    "사라진 폴더 1개 · %s",  // 27
    "이 항목으로 가는 경로의 폴더가 심볼릭 링크입니다",  // 28
    "단일 항목이 아닌 그룹",  // 29
    "파일의 이름이 비어 있거나 “/”를 포함합니다.",  // 30
    "파일의 숫자가 음수이거나 범위를 벗어났습니다.",  // 31
    "파일의 값이 너무 깁니다.",  // 32
    "%s 정보",  // 33
    "기간",  // 34
    "다른 위치에서 이미 집계됨 – 다시 검사 안 함",  // 35
    "파일의 항목이 내보내기 형식이 요구하는 구조가 아닙니다.",  // 36
    "다른 파일 시스템 – 검사 안 함",  // 37
    "다른 항목이 지금 원래 이름을 쓰고 있습니다",  // 38
    "다른 사용자",  // 39
    "다른 사용자의 홈 폴더",  // 40
    "응용 프로그램",  // 41
    "압축 파일",  // 42
    "오디오",  // 43
    "자동",  // 44
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 45
    "취소",  // 46
    "검사 취소",  // 47
    "검사를 열 수 없음",  // 48
    "검사를 저장할 수 없음",  // 49
    "증감",  // 50
    "선택",  // 51
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 52
    "폴더 선택",  // 53
    "비우기",  // 54
    "닫기",  // 55
    "코드/데이터",  // 56
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 57
    "비교 대상",  // 58
    "“%s” 압축 중…",  // 59
    "복사",  // 60
    "경로 복사",  // 61
    "휴지통 기록을 쓸 수 없습니다",  // 62
    "하드 링크는 한 번만 세기",  // 63
    "만든 날짜",  // 64
    "어둡게",  // 65
    "Del 삭제 대상으로 표시",  // 66
    "Del 삭제 목록에서 제거",  // 67
    "삭제",  // 68
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 69
    "삭제 오류",  // 70
    "휴지통의 모든 항목(%s)을 영구 삭제할까요? 이전에 넣은 항목도 포함됩니다. 이 작업은 되돌릴 수 없습니다.",  // 71
    "삭제 목록",  // 72
    "삭제 목록 – 큰 항목부터",  // 73
    "삭제 목록: %s · %s",  // 74
    "영구 삭제",  // 75
    "삭제됨",  // 76
    "%s을(를) 영구 삭제했습니다 — 공간이 확보되었습니다.",  // 77
    "삭제 실패",  // 78
    "선택 해제",  // 79
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 80
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 81
    "개발",  // 82
    "면책 조항",  // 83
    "알림 닫기",  // 84
    "문서",  // 85
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 86
    "끝내기(&X)",  // 87
    "휴지통 비우기",  // 88
    "휴지통 비우기 (%s)",  // 89
    "전체 시스템 (/)",  // 90
    "저장된 검사가 모두 삭제됩니다. 폴더를 두 번 검사하면 다시 증감을 볼 수 있습니다.",  // 91
    "예상됨, 건너뜀",  // 92
    "파일",  // 93
    "파일 수",  // 94
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 95
    "폴더 압축됨",  // 96
    "각 검사의 폴더 크기를 이 컴퓨터에 남겨 증감을 보여 줍니다.",  // 97
    "폴더",  // 98
    "지우기",  // 99
    "검사 기록 지우기",  // 100
    "검사 기록을 지울까요?",  // 101
    "%s을(를) 확보했습니다.",  // 102
    "확보되는 공간: %s",  // 103
    "증감",  // 104
    "숨기기",  // 105
    "홈 폴더",  // 106
    "이미지",  // 107
    "파일 관리자에서 보기",  // 108
    "가장 큰 하위 폴더로",  // 109
    "가장 큰 하위 폴더로 (Alt+↓)",  // 110
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 111
    "휴지통 안의 항목은 휴지통으로 옮길 수 없습니다",  // 112
    "검사 기록 보관",  // 113
    "Kelvora",  // 114
    "언어",  // 115
    "범례",  // 116
    "밝게",  // 117
    "로그",  // 118
    "로그 (%s)",  // 119
    "맵",  // 120
    "삭제 대상으로 표시",  // 121
    "표시됨",  // 122
    "표시, 삭제, 압축, 파일 관리자를 사용할 수 없습니다.",  // 123
    "수정한 날짜",  // 124
    "마운트 지점",  // 125
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 126
    "휴지통으로 이동",  // 127
    "%s을(를) 휴지통으로 옮겼습니다.",  // 128
    "이름",  // 129
    "이름이 올바른 UTF-8이 아님",  // 130
    "다음",  // 131
    "접근 권한 없음",  // 132
    "접근 권한 없음 – 크기 알 수 없음",  // 133
    "응답한 파일 관리자가 없고 폴더를 여는 프로그램도 설치되어 있지 않습니다. 파일 관리자를 설치하거나 이 위치를 직접 여세요.",  // 134
    "파일 관리자를 찾을 수 없음",  // 135
    "일치 항목 없음",  // 136
    "처음 %s개 항목에 일치 항목 없음",  // 137
    "문제가 없습니다.",  // 138
    "실제 문제는 없습니다.",  // 139
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 140
    "파일에서 연 검사에서는 사용할 수 없습니다. 해당 파일이 이 컴퓨터에 없을 수 있습니다.",  // 141
    "완전히 제거되지 않음: 안에 다른 파일 시스템이 마운트되어 있어 그대로 두었습니다",  // 142
    "검사 안 함",  // 143
    "없음",  // 144
    "비교할 검사가 없음",  // 145
    "여기에 표시할 항목이 없습니다.",  // 146
    "열기",  // 147
    "FILE에 저장된 검사(비압축, gzip 또는 zstd)를 창에서 엽니다.",  // 148
    "현재 폴더를 파일 관리자에서 열기",  // 149
    "파일 관리자에서 열기",  // 150
    "메뉴 열기",  // 151
    "검사 열기",  // 152
    "“%s”에서 열림",  // 153
    "“%s”에서 열림, 작성: %s",  // 154
    "열린 검사",  // 155
    "“%s” 여는 중 …",  // 156
    "기타",  // 157
    "다른 앱의 개인 데이터",  // 158
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 159
    "압축 실패",  // 160
    "경로",  // 161
    "권한이 거부되었습니다",  // 162
    "보호됨",  // 163
    "보호된 시스템 위치",  // 164
    "빠른 선택",  // 165
    "읽기 오류 (접근 권한 없음)",  // 166
    "읽기 오류 (마운트 건너뜀)",  // 167
    "읽기 전용 위치",  // 168
    "원격 또는 FUSE 마운트 – 검사 안 함",  // 169
    "삭제 목록에서 제거",  // 170
    "마지막으로 검사한 폴더 다시 열기",  // 171
    "다시 검사",  // 172
    "휴지통에서 %s을(를) 복원했습니다.",  // 173
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 174
    "검사 저장",  // 175
    "검사",  // 176
    "FOLDER(기본값: 현재 폴더)를 검사하여 ncdu와 gdu의 JSON 내보내기 형식으로 FILE에 씁니다(“-”는 표준 출력). 창은 열지 않습니다.",  // 177
    "창에서 FOLDER를 검사합니다.",  // 178
    "검사 완료: 파일 %s개",  // 179
    "검사 기록이 꺼져 있음",  // 180
    "검사 시작됨",  // 181
    "검사 중… CPU 코어 %s/%s개 사용",  // 182
    "검색",  // 183
    "선택",  // 184
    "설정",  // 185
    "비율",  // 186
    "보기",  // 187
    "모두 보기",  // 188
    "로그 보기",  // 189
    "버전을 표시합니다.",  // 190
    "이 도움말을 표시합니다.",  // 191
    "크기",  // 192
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 193
    "작은 파일",  // 194
    "저장된 검사 일부를 삭제하지 못했습니다.",  // 195
    "오름차순 정렬",  // 196
    "내림차순 정렬",  // 197
    "상태 표시줄",  // 198
    "한 파일 시스템 안에서만 검사",  // 199
    "시스템",  // 200
    "시스템 영역 또는 디스크 이미지 – 검사 안 함",  // 201
    "시스템 영역 (root 소유)",  // 202
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 203
    "압축 파일을 만들 수 없습니다.",  // 204
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 205
    "파일의 압축 데이터가 손상되었습니다.",  // 206
    "삭제 목록이 비어 있습니다.",  // 207
    "데스크톱 휴지통이 가져갔으며 여기에는 기록이 없습니다. 파일 관리자에서 복원하세요",  // 208
    "파일을 읽을 수 없습니다: %s",  // 209
    "파일이 그 안의 검사보다 먼저 끝납니다.",  // 210
    "파일이 비어 있습니다.",  // 211
    "이 파일은 JSON 내보내기 형식의 검사가 아닙니다.",  // 212
    "파일의 형식 버전은 지원되지 않습니다.",  // 213
    "원래 있던 폴더가 더 이상 없습니다",  // 214
    "항목을 옮길 수 없습니다",  // 215
    "항목을 제거할 수 없습니다",  // 216
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 217
    "원래 위치가 다른 파일 시스템에 있습니다",  // 218
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 219
    "검사한 폴더가 바뀌었습니다",  // 220
    "검사한 폴더 자체",  // 221
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 222
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 223
    "휴지통에 이 항목이 더 이상 없습니다",  // 224
    "테마",  // 225
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 226
    "이 폴더: %s",  // 227
    "일반 파일이 아닙니다.",  // 228
    "사용자의 휴지통 폴더가 아닙니다",  // 229
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 230
    "도구 모음",  // 231
    "트리",  // 232
    "형식",  // 233
    "입력하여 검색",  // 234
    "실행 취소",  // 235
    "한 단계 위로",  // 236
    "한 단계 위로 (Alt+↑)",  // 237
    "비디오",  // 238
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 239
    "확대",  // 240
    "“%s”을(를) “%s”(으)로 내보낼 수 없습니다: %s",  // 241
    "파일",  // 242
    "폴더",  // 243
    "그룹",  // 244
    "증가",  // 245
    "새 폴더",  // 246
    "최근",  // 247
    "오래됨",  // 248
    "초",  // 249
    "감소",  // 250
    "%s 이후",  // 251
    "변화 없음",  // 252
    "“%s”을(를) 검사로 열 수 없습니다.",  // 253
    "“%s”을(를) 삭제하지 못했습니다: %s",  // 254
    "“%s”을(를) 휴지통으로 옮기지 못했습니다: %s",  // 255
    "“%s”을(를) 쓸 수 없습니다: %s",  // 256
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 257
    "“%s”은(는) 읽기 전용 위치에 있어 휴지통으로 옮길 수 없습니다.",  // 258
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 259
    "“%s”이(가) 더 이상 검사한 폴더를 가리키지 않습니다. 그 안의 항목을 옮기거나 삭제하거나 압축하기 전에 다시 검사하세요.",  // 260
    "“%s”이(가) 휴지통에 남았습니다: %s",  // 261
    "📦 폴더 압축 (tar.gz)",  // 262
    "🗑 삭제 대상으로 표시",  // 263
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
    "%s item kon niet worden verwijderd.|%s items konden niet worden verwijderd.",  // 9
    "%s item kon niet naar de prullenbak worden verplaatst.|%s items konden niet naar de prullenbak worden verplaatst.",  // 10
    "%s item is in de prullenbak gebleven.|%s items zijn in de prullenbak gebleven.",  // 11
    "%s resultaat|%s resultaten",  // 12
    "Nog %s item|Nog %s items",  // 13
    "%s naar de prullenbak verplaatst.",  // 14
    "%s van %s",  // 15
    "%s probleem/problemen bij het scannen of verwijderen",  // 16
    "%s probleem/problemen · %s verwacht, overgeslagen",  // 17
    "%s vrij te maken",  // 18
    "%s sinds %s",  // 19
    "%s gebruikt · %s vrij van %s",  // 20
    "&Bestand",  // 21
    "&Help",  // 22
    "E&xtra",  // 23
    "Beel&d",  // 24
    "(bij byte %s)",  // 25
    "--export heeft een bestandsnaam en hoogstens één map nodig.",  // 26
    "1 map verdwenen · %s",  // 27
    "Een map op het pad naar dit item is een symbolische koppeling",  // 28
    "Een groep, geen afzonderlijk item",  // 29
    "Een naam in het bestand is leeg of bevat ‘/’.",  // 30
    "Een getal in het bestand is negatief of buiten bereik.",  // 31
    "Een waarde in het bestand is te lang.",  // 32
    "Over %s",  // 33
    "Leeftijd",  // 34
    "Elders al meegeteld – niet opnieuw gescand",  // 35
    "Een item in het bestand is niet opgebouwd zoals de exportindeling vereist.",  // 36
    "Ander bestandssysteem – niet gescand",  // 37
    "Een ander item heeft nu de oorspronkelijke naam",  // 38
    "Andere gebruiker",  // 39
    "Persoonlijke map van een andere gebruiker",  // 40
    "Toepassingen",  // 41
    "Archieven",  // 42
    "Geluid",  // 43
    "Automatisch",  // 44
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 45
    "Annuleren",  // 46
    "Scan annuleren",  // 47
    "Scan kan niet worden geopend",  // 48
    "Scan kan niet worden opgeslagen",  // 49
    "Verschil",  // 50
    "Kiezen",  // 51
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 52
    "Map kiezen",  // 53
    "Wissen",  // 54
    "Sluiten",  // 55
    "Code/gegevens",  // 56
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 57
    "Vergelijken met",  // 58
    "‘%s’ wordt gecomprimeerd …",  // 59
    "Kopiëren",  // 60
    "Pad kopiëren",  // 61
    "Kon de prullenbakgegevens niet schrijven",  // 62
    "Harde koppelingen slechts één keer tellen",  // 63
    "Aangemaakt",  // 64
    "Donker",  // 65
    "Del Markeren voor verwijdering",  // 66
    "Del Van de verwijderlijst halen",  // 67
    "Verwijderen",  // 68
    "In plaats daarvan %s item definitief verwijderen? Dit kan niet ongedaan worden gemaakt.|In plaats daarvan %s items definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 69
    "Fout bij verwijderen",  // 70
    "Alles in de prullenbak definitief verwijderen (%s), ook wat er al eerder in lag? Dit kan niet ongedaan worden gemaakt.",  // 71
    "Verwijderlijst",  // 72
    "Verwijderlijst – grootste eerst",  // 73
    "Verwijderlijst: %s · %s",  // 74
    "Definitief verwijderen",  // 75
    "Verwijderd",  // 76
    "%s definitief verwijderd — ruimte vrijgemaakt.",  // 77
    "Verwijderen mislukt",  // 78
    "Deselecteren",  // 79
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 80
    "Overbodige bestanden – meestal veilig te verwijderen",  // 81
    "Ontwikkeld door",  // 82
    "Disclaimer",  // 83
    "Melding sluiten",  // 84
    "Documenten",  // 85
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 86
    "&Afsluiten",  // 87
    "Prullenbak legen",  // 88
    "Prullenbak legen (%s)",  // 89
    "Hele systeem (/)",  // 90
    "Alle opgeslagen scans worden verwijderd. Wat gegroeid is, kan weer worden getoond zodra een map twee keer is gescand.",  // 91
    "Verwacht, overgeslagen",  // 92
    "Bestand",  // 93
    "Bestanden",  // 94
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 95
    "Map gecomprimeerd",  // 96
    "Mapgroottes van elke scan blijven hier bewaard om te tonen wat er groeide.",  // 97
    "Mappen",  // 98
    "Vergeten",  // 99
    "Scangeschiedenis vergeten",  // 100
    "Scangeschiedenis vergeten?",  // 101
    "%s vrijgemaakt.",  // 102
    "Maakt vrij: %s",  // 103
    "Groei",  // 104
    "Verbergen",  // 105
    "Persoonlijke map",  // 106
    "Afbeeldingen",  // 107
    "Tonen in map",  // 108
    "Naar de grootste submap",  // 109
    "Naar de grootste submap (Alt+↓)",  // 110
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 111
    "Items in een prullenbak kunnen niet naar een prullenbak worden verplaatst",  // 112
    "Scangeschiedenis bewaren",  // 113
    "Kelvora",  // 114
    "Taal",  // 115
    "Legenda",  // 116
    "Licht",  // 117
    "Logboek",  // 118
    "Logboek (%s)",  // 119
    "Kaart",  // 120
    "Markeren voor verwijdering",  // 121
    "Gemarkeerd",  // 122
    "Markeren, verwijderen, comprimeren en de bestandsbeheerder staan uit.",  // 123
    "Gewijzigd",  // 124
    "Koppelpunten",  // 125
    "%s item · %s naar de prullenbak verplaatsen?|%s items · %s naar de prullenbak verplaatsen?",  // 126
    "Naar prullenbak verplaatsen",  // 127
    "%s naar de prullenbak verplaatst.",  // 128
    "Naam",  // 129
    "Naam is geen geldige UTF-8",  // 130
    "Volgende",  // 131
    "Geen toegang",  // 132
    "Geen toegang – grootte onbekend",  // 133
    "Geen bestandsbeheerder reageerde en er is geen programma geïnstalleerd om mappen te openen. Installeer een bestandsbeheerder of open deze locatie zelf.",  // 134
    "Geen bestandsbeheerder gevonden",  // 135
    "Geen resultaten",  // 136
    "Geen resultaten in de eerste %s items",  // 137
    "Geen problemen.",  // 138
    "Geen echte problemen.",  // 139
    "Voor deze locatie is geen prullenbak beschikbaar",  // 140
    "Niet beschikbaar voor een scan die uit een bestand is geopend: de bestanden staan misschien niet op deze computer.",  // 141
    "Niet volledig verwijderd: er is binnenin een ander bestandssysteem aangekoppeld, dat ongemoeid is gelaten",  // 142
    "Niet gescand",  // 143
    "Niets",  // 144
    "Niets om mee te vergelijken",  // 145
    "Hier is niets te tonen.",  // 146
    "Openen",  // 147
    "Opent een in FILE opgeslagen scan (ongecomprimeerd, gzip of zstd) in het venster.",  // 148
    "Huidige map openen in bestandsbeheerder",  // 149
    "Openen in bestandsbeheerder",  // 150
    "Menu openen",  // 151
    "Scan openen",  // 152
    "Geopend uit ‘%s’",  // 153
    "Geopend uit ‘%s’, geschreven door %s",  // 154
    "Geopende scan",  // 155
    "‘%s’ wordt geopend …",  // 156
    "Overig",  // 157
    "Privégegevens van andere apps",  // 158
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 159
    "Comprimeren mislukt",  // 160
    "Pad",  // 161
    "Toegang geweigerd",  // 162
    "Beschermd",  // 163
    "Beschermde systeemlocatie",  // 164
    "Snelkeuze",  // 165
    "Leesfout (geen toegang)",  // 166
    "Leesfout (koppeling overgeslagen)",  // 167
    "Alleen-lezenlocatie",  // 168
    "Externe of FUSE-koppeling – niet gescand",  // 169
    "Van de verwijderlijst halen",  // 170
    "De laatst gescande map opnieuw openen",  // 171
    "Opnieuw scannen",  // 172
    "%s teruggezet uit de prullenbak.",  // 173
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 174
    "Scan opslaan",  // 175
    "Scannen",  // 176
    "Scant FOLDER (standaard: de huidige map) en schrijft die naar FILE in de JSON-exportindeling van ncdu en gdu (‘-’ voor standaarduitvoer), zonder venster.",  // 177
    "Scant FOLDER in het venster.",  // 178
    "Scan voltooid: %s bestand|Scan voltooid: %s bestanden",  // 179
    "Scangeschiedenis staat uit",  // 180
    "Scan gestart",  // 181
    "Bezig met scannen … op %s van %s CPU-kern|Bezig met scannen … op %s van %s CPU-kernen",  // 182
    "Zoeken",  // 183
    "Selecteren",  // 184
    "Instellingen",  // 185
    "Aandeel",  // 186
    "Tonen",  // 187
    "Alles tonen",  // 188
    "Logboek tonen",  // 189
    "Toont de versie.",  // 190
    "Toont deze hulp.",  // 191
    "Grootte",  // 192
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 193
    "Kleine bestanden",  // 194
    "Sommige opgeslagen scans konden niet worden verwijderd.",  // 195
    "Oplopend gesorteerd",  // 196
    "Aflopend gesorteerd",  // 197
    "Statusbalk",  // 198
    "Op één bestandssysteem blijven",  // 199
    "Systeem",  // 200
    "Systeemgebied of schijfkopie – niet gescand",  // 201
    "Systeemgebieden (eigendom van root)",  // 202
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 203
    "Het archief kon niet worden aangemaakt.",  // 204
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 205
    "De gecomprimeerde gegevens in het bestand zijn beschadigd.",  // 206
    "De verwijderlijst is leeg.",  // 207
    "De prullenbak van het bureaublad heeft het opgenomen zonder hier iets vast te leggen; zet het terug met de bestandsbeheerder",  // 208
    "Het bestand kon niet worden gelezen: %s",  // 209
    "Het bestand houdt op voordat de scan erin klaar is.",  // 210
    "Het bestand is leeg.",  // 211
    "Het bestand is geen scan in de JSON-exportindeling.",  // 212
    "De indelingsversie van het bestand wordt niet ondersteund.",  // 213
    "De map waar het vandaan kwam bestaat niet meer",  // 214
    "Het item kon niet worden verplaatst",  // 215
    "Het item kon niet worden verwijderd",  // 216
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 217
    "De oorspronkelijke locatie staat op een ander bestandssysteem",  // 218
    "De scan weet nog niets van het nieuwe archief",  // 219
    "De gescande map is veranderd",  // 220
    "De gescande map zelf",  // 221
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 222
    "De prullenbak bevat al te veel bestanden met die naam",  // 223
    "De prullenbak bevat dit item niet meer",  // 224
    "Thema",  // 225
    "Bij grote mappen kan dit even duren.",  // 226
    "Deze map: %s",  // 227
    "Dit is geen gewoon bestand.",  // 228
    "Dit is geen prullenbakmap van u",  // 229
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 230
    "Werkbalk",  // 231
    "Boom",  // 232
    "Soort",  // 233
    "Typ om te zoeken",  // 234
    "Ongedaan maken",  // 235
    "Eén niveau omhoog",  // 236
    "Eén niveau omhoog (Alt+↑)",  // 237
    "Video",  // 238
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 239
    "Inzoomen",  // 240
    "kan ‘%s’ niet exporteren naar ‘%s’: %s",  // 241
    "bestand",  // 242
    "map",  // 243
    "groep",  // 244
    "gegroeid",  // 245
    "nieuw",  // 246
    "nieuwer",  // 247
    "ouder",  // 248
    "s",  // 249
    "gekrompen",  // 250
    "sinds %s",  // 251
    "ongewijzigd",  // 252
    "‘%s’ kan niet als scan worden geopend.",  // 253
    "‘%s’ kon niet worden verwijderd: %s",  // 254
    "‘%s’ kon niet naar de prullenbak worden verplaatst: %s",  // 255
    "‘%s’ kon niet worden geschreven: %s",  // 256
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 257
    "‘%s’ staat op een alleen-lezenlocatie en kan niet naar de prullenbak worden verplaatst.",  // 258
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 259
    "‘%s’ leidt niet meer naar de map die gescand is. Scan hem opnieuw voordat er iets in wordt verplaatst, verwijderd of gecomprimeerd.",  // 260
    "‘%s’ is in de prullenbak gebleven: %s",  // 261
    "📦 Map comprimeren (tar.gz)",  // 262
    "🗑 Markeren voor verwijdering",  // 263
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
    "%s element nie został usunięty.|%s elementy nie zostały usunięte.|%s elementów nie zostało usuniętych.",  // 9
    "%s element nie został przeniesiony do kosza.|%s elementy nie zostały przeniesione do kosza.|%s elementów nie zostało przeniesionych do kosza.",  // 10
    "%s element pozostał w koszu.|%s elementy pozostały w koszu.|%s elementów pozostało w koszu.",  // 11
    "%s wynik|%s wyniki|%s wyników",  // 12
    "%s kolejny element|%s kolejne elementy|%s kolejnych elementów",  // 13
    "Przeniesiono do kosza: %s.",  // 14
    "%s z %s",  // 15
    "Problemy podczas skanowania lub usuwania: %s",  // 16
    "Problemy: %s · oczekiwane, pominięte: %s",  // 17
    "Do odzyskania: %s",  // 18
    "%s od %s",  // 19
    "Zajęte: %s · wolne: %s z %s",  // 20
    "&Plik",  // 21
    "Pomo&c",  // 22
    "&Narzędzia",  // 23
    "&Widok",  // 24
    "(bajt %s)",  // 25
    "--export wymaga nazwy pliku i co najwyżej jednego katalogu.",  // 26
    "1 katalog zniknął · %s",  // 27
    "Jeden z katalogów na ścieżce do tego elementu jest dowiązaniem symbolicznym",  // 28
    "Grupa, nie pojedynczy element",  // 29
    "Nazwa w pliku jest pusta lub zawiera „/”.",  // 30
    "Liczba w pliku jest ujemna lub poza zakresem.",  // 31
    "Wartość w pliku jest za długa.",  // 32
    "O programie %s",  // 33
    "Wiek",  // 34
    "Policzono już gdzie indziej – nie skanowano ponownie",  // 35
    "Wpis w pliku nie ma układu wymaganego przez format eksportu.",  // 36
    "Inny system plików – nie skanowano",  // 37
    "Inny element nosi teraz jego pierwotną nazwę",  // 38
    "Inny użytkownik",  // 39
    "Katalog domowy innego użytkownika",  // 40
    "Programy",  // 41
    "Archiwa",  // 42
    "Dźwięk",  // 43
    "Automatycznie",  // 44
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 45
    "Anuluj",  // 46
    "Anuluj skanowanie",  // 47
    "Nie można otworzyć skanowania",  // 48
    "Nie można zapisać skanowania",  // 49
    "Zmiana",  // 50
    "Wybierz",  // 51
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 52
    "Wybierz katalog",  // 53
    "Wyczyść",  // 54
    "Zamknij",  // 55
    "Kod/dane",  // 56
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 57
    "Porównaj z",  // 58
    "Kompresowanie „%s”…",  // 59
    "Kopiuj",  // 60
    "Kopiuj ścieżkę",  // 61
    "Nie udało się zapisać informacji kosza",  // 62
    "Licz dowiązania twarde tylko raz",  // 63
    "Utworzono",  // 64
    "Ciemny",  // 65
    "Del Oznacz do usunięcia",  // 66
    "Del Usuń z listy do usunięcia",  // 67
    "Usuń",  // 68
    "Zamiast tego trwale usunąć %s element? Tej operacji nie można cofnąć.|Zamiast tego trwale usunąć %s elementy? Tej operacji nie można cofnąć.|Zamiast tego trwale usunąć %s elementów? Tej operacji nie można cofnąć.",  // 69
    "Błąd usuwania",  // 70
    "Trwale usunąć całą zawartość kosza (%s), łącznie z tym, co trafiło tam wcześniej? Tej operacji nie można cofnąć.",  // 71
    "Lista do usunięcia",  // 72
    "Lista do usunięcia – od największych",  // 73
    "Lista do usunięcia: %s · %s",  // 74
    "Usuń trwale",  // 75
    "Usunięto",  // 76
    "Trwale usunięto %s — zwolniono miejsce.",  // 77
    "Usuwanie się nie powiodło",  // 78
    "Odznacz",  // 79
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 80
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 81
    "Opracowane przez",  // 82
    "Zastrzeżenie",  // 83
    "Odrzuć powiadomienie",  // 84
    "Dokumenty",  // 85
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 86
    "&Zakończ",  // 87
    "Opróżnij kosz",  // 88
    "Opróżnij kosz (%s)",  // 89
    "Cały system (/)",  // 90
    "Wszystkie zapisane skanowania zostaną usunięte. Przyrost będzie można znów pokazać, gdy katalog zostanie przeskanowany dwukrotnie.",  // 91
    "Oczekiwane, pominięte",  // 92
    "Plik",  // 93
    "Pliki",  // 94
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 95
    "Skompresowano katalog",  // 96
    "Rozmiary katalogów z każdego skanowania zostają tutaj, by pokazać przyrost.",  // 97
    "Katalogi",  // 98
    "Zapomnij",  // 99
    "Zapomnij historię skanowania",  // 100
    "Zapomnieć historię skanowania?",  // 101
    "Zwolniono %s.",  // 102
    "Zwolni: %s",  // 103
    "Przyrost",  // 104
    "Ukryj",  // 105
    "Katalog domowy",  // 106
    "Obrazy",  // 107
    "Pokaż w katalogu",  // 108
    "Do największego podkatalogu",  // 109
    "Do największego podkatalogu (Alt+↓)",  // 110
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 111
    "Elementów znajdujących się w koszu nie można przenieść do kosza",  // 112
    "Przechowuj historię skanowania",  // 113
    "Kelvora",  // 114
    "Język",  // 115
    "Legenda",  // 116
    "Jasny",  // 117
    "Dziennik",  // 118
    "Dziennik (%s)",  // 119
    "Mapa",  // 120
    "Oznacz do usunięcia",  // 121
    "Oznaczone",  // 122
    "Zaznaczanie, usuwanie, kompresja i menedżer plików są wyłączone.",  // 123
    "Zmieniono",  // 124
    "Punkty montowania",  // 125
    "Przenieść do kosza %s element · %s?|Przenieść do kosza %s elementy · %s?|Przenieść do kosza %s elementów · %s?",  // 126
    "Przenieś do kosza",  // 127
    "Przeniesiono do kosza %s.",  // 128
    "Nazwa",  // 129
    "Nazwa nie jest poprawnym UTF-8",  // 130
    "Następny",  // 131
    "Brak dostępu",  // 132
    "Brak dostępu – rozmiar nieznany",  // 133
    "Żaden menedżer plików nie odpowiedział i nie zainstalowano programu do otwierania katalogów. Zainstaluj menedżer plików lub otwórz tę lokalizację samodzielnie.",  // 134
    "Nie znaleziono menedżera plików",  // 135
    "Brak wyników",  // 136
    "Brak wyników wśród pierwszych %s elementów",  // 137
    "Brak problemów.",  // 138
    "Brak rzeczywistych problemów.",  // 139
    "Dla tego położenia nie jest dostępny żaden kosz",  // 140
    "Niedostępne dla skanowania otwartego z pliku: jego pliki mogą nie znajdować się na tym komputerze.",  // 141
    "Nie usunięto całkowicie: wewnątrz zamontowano inny system plików, który pozostawiono bez zmian",  // 142
    "Nie skanowano",  // 143
    "Nic",  // 144
    "Brak danych do porównania",  // 145
    "Nic tu nie ma do wyświetlenia.",  // 146
    "Otwórz",  // 147
    "Otwiera w oknie skanowanie zapisane w FILE (zwykłe, gzip lub zstd).",  // 148
    "Otwórz bieżący katalog w menedżerze plików",  // 149
    "Otwórz w menedżerze plików",  // 150
    "Otwórz menu",  // 151
    "Otwórz skanowanie",  // 152
    "Otwarto z „%s”",  // 153
    "Otwarto z „%s”, zapisane przez %s",  // 154
    "Otwarte skanowanie",  // 155
    "Otwieranie „%s” …",  // 156
    "Inne",  // 157
    "Prywatne dane innych programów",  // 158
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 159
    "Kompresowanie się nie powiodło",  // 160
    "Ścieżka",  // 161
    "Odmowa dostępu",  // 162
    "Chronione",  // 163
    "Chronione położenie systemowe",  // 164
    "Szybki wybór",  // 165
    "Błąd odczytu (brak dostępu)",  // 166
    "Błąd odczytu (pominięte montowanie)",  // 167
    "Położenie tylko do odczytu",  // 168
    "Montowanie zdalne lub FUSE – nie skanowano",  // 169
    "Usuń z listy do usunięcia",  // 170
    "Otwórz ponownie ostatnio skanowany katalog",  // 171
    "Skanuj ponownie",  // 172
    "Przywrócono z kosza %s.",  // 173
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 174
    "Zapisz skanowanie",  // 175
    "Skanowanie",  // 176
    "Skanuje FOLDER (domyślnie: bieżący katalog) i zapisuje go do FILE w formacie eksportu JSON programów ncdu i gdu („-” dla standardowego wyjścia), bez okna.",  // 177
    "Skanuje FOLDER w oknie.",  // 178
    "Ukończono skanowanie: %s plik|Ukończono skanowanie: %s pliki|Ukończono skanowanie: %s plików",  // 179
    "Historia skanowania jest wyłączona",  // 180
    "Rozpoczęto skanowanie",  // 181
    "Skanowanie… na %s z %s rdzenia procesora|Skanowanie… na %s z %s rdzeni procesora|Skanowanie… na %s z %s rdzeni procesora",  // 182
    "Wyszukiwanie",  // 183
    "Zaznacz",  // 184
    "Ustawienia",  // 185
    "Udział",  // 186
    "Pokaż",  // 187
    "Pokaż wszystko",  // 188
    "Pokaż dziennik",  // 189
    "Wyświetla wersję.",  // 190
    "Wyświetla tę pomoc.",  // 191
    "Rozmiar",  // 192
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 193
    "Małe pliki",  // 194
    "Nie udało się usunąć niektórych zapisanych skanowań.",  // 195
    "Sortowanie rosnąco",  // 196
    "Sortowanie malejąco",  // 197
    "Pasek stanu",  // 198
    "Pozostań w jednym systemie plików",  // 199
    "System",  // 200
    "Obszar systemowy lub obraz dysku – nie skanowano",  // 201
    "Obszary systemowe (należące do roota)",  // 202
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 203
    "Nie udało się utworzyć archiwum.",  // 204
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 205
    "Skompresowane dane w pliku są uszkodzone.",  // 206
    "Lista do usunięcia jest pusta.",  // 207
    "Trafiło do kosza środowiska, który nie zostawia tu żadnego wpisu; przywróć je w menedżerze plików",  // 208
    "Nie można odczytać pliku: %s",  // 209
    "Plik kończy się przed końcem zawartego w nim skanowania.",  // 210
    "Plik jest pusty.",  // 211
    "Plik nie jest skanowaniem w formacie eksportu JSON.",  // 212
    "Wersja formatu pliku nie jest obsługiwana.",  // 213
    "Katalog, z którego pochodzi, już nie istnieje",  // 214
    "Nie udało się przenieść elementu",  // 215
    "Nie udało się usunąć elementu",  // 216
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 217
    "Pierwotne miejsce znajduje się w innym systemie plików",  // 218
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 219
    "Skanowany katalog się zmienił",  // 220
    "Sam skanowany katalog",  // 221
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 222
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 223
    "Kosz nie zawiera już tego elementu",  // 224
    "Motyw",  // 225
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 226
    "Ten katalog: %s",  // 227
    "To nie jest zwykły plik.",  // 228
    "To nie jest Twój katalog kosza",  // 229
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 230
    "Pasek narzędzi",  // 231
    "Drzewo",  // 232
    "Typ",  // 233
    "Wpisz, aby wyszukać",  // 234
    "Cofnij",  // 235
    "W górę o poziom",  // 236
    "W górę o poziom (Alt+↑)",  // 237
    "Wideo",  // 238
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 239
    "Powiększ",  // 240
    "nie można wyeksportować „%s” do „%s”: %s",  // 241
    "plik",  // 242
    "katalog",  // 243
    "grupa",  // 244
    "urosło",  // 245
    "nowy",  // 246
    "nowsze",  // 247
    "starsze",  // 248
    "s",  // 249
    "zmalało",  // 250
    "od %s",  // 251
    "bez zmian",  // 252
    "„%s” nie daje się otworzyć jako skanowanie.",  // 253
    "Nie udało się usunąć „%s”: %s",  // 254
    "Nie udało się przenieść „%s” do kosza: %s",  // 255
    "Nie można zapisać „%s”: %s",  // 256
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 257
    "„%s” znajduje się w położeniu tylko do odczytu i nie może zostać przeniesione do kosza.",  // 258
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 259
    "„%s” nie prowadzi już do skanowanego katalogu. Przeskanuj go ponownie, zanim cokolwiek w nim przeniesiesz, usuniesz lub skompresujesz.",  // 260
    "„%s” pozostało w koszu: %s",  // 261
    "📦 Kompresuj katalog (tar.gz)",  // 262
    "🗑 Oznacz do usunięcia",  // 263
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
    "Não foi possível eliminar %s item.|Não foi possível eliminar %s de itens.|Não foi possível eliminar %s itens.",  // 9
    "Não foi possível mover %s item para o lixo.|Não foi possível mover %s de itens para o lixo.|Não foi possível mover %s itens para o lixo.",  // 10
    "%s item ficou no lixo.|%s de itens ficaram no lixo.|%s itens ficaram no lixo.",  // 11
    "%s correspondência|%s de correspondências|%s correspondências",  // 12
    "Mais %s item|Mais %s de itens|Mais %s itens",  // 13
    "%s movido para o lixo.",  // 14
    "%s de %s",  // 15
    "%s problema(s) ao analisar ou eliminar",  // 16
    "%s problema(s) · %s esperados, ignorados",  // 17
    "%s recuperáveis",  // 18
    "%s desde %s",  // 19
    "%s usados · %s livres de %s",  // 20
    "&Ficheiro",  // 21
    "A&juda",  // 22
    "F&erramentas",  // 23
    "&Ver",  // 24
    "(no byte %s)",  // 25
    "--export precisa de um nome de ficheiro e no máximo uma pasta.",  // 26
    "1 pasta desaparecida · %s",  // 27
    "Uma pasta no caminho deste item é uma ligação simbólica",  // 28
    "Um grupo, não um único item",  // 29
    "Um nome do ficheiro está vazio ou contém «/».",  // 30
    "Um número do ficheiro é negativo ou está fora do intervalo.",  // 31
    "Um valor do ficheiro é demasiado longo.",  // 32
    "Acerca do %s",  // 33
    "Idade",  // 34
    "Já contada noutro local – não analisada de novo",  // 35
    "Uma entrada do ficheiro não tem a estrutura que o formato de exportação exige.",  // 36
    "Outro sistema de ficheiros – não analisado",  // 37
    "Outro item tem agora o seu nome original",  // 38
    "Outro utilizador",  // 39
    "Pasta pessoal de outro utilizador",  // 40
    "Aplicações",  // 41
    "Arquivos",  // 42
    "Áudio",  // 43
    "Automático",  // 44
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 45
    "Cancelar",  // 46
    "Cancelar análise",  // 47
    "Não é possível abrir a análise",  // 48
    "Não é possível guardar a análise",  // 49
    "Variação",  // 50
    "Escolher",  // 51
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 52
    "Escolher pasta",  // 53
    "Limpar",  // 54
    "Fechar",  // 55
    "Código/Dados",  // 56
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 57
    "Comparar com",  // 58
    "A comprimir «%s»…",  // 59
    "Copiar",  // 60
    "Copiar caminho",  // 61
    "Não foi possível escrever o registo do lixo",  // 62
    "Contar ligações físicas só uma vez",  // 63
    "Criado",  // 64
    "Escuro",  // 65
    "Del Marcar para eliminar",  // 66
    "Del Remover da lista de eliminação",  // 67
    "Eliminar",  // 68
    "Eliminar antes %s item permanentemente? Esta ação não pode ser anulada.|Eliminar antes %s de itens permanentemente? Esta ação não pode ser anulada.|Eliminar antes %s itens permanentemente? Esta ação não pode ser anulada.",  // 69
    "Erro ao eliminar",  // 70
    "Eliminar permanentemente tudo o que está no lixo (%s), incluindo o que já lá estava? Esta ação não pode ser anulada.",  // 71
    "Lista de eliminação",  // 72
    "Lista de eliminação – maiores primeiro",  // 73
    "Lista de eliminação: %s · %s",  // 74
    "Eliminar permanentemente",  // 75
    "Eliminado",  // 76
    "%s eliminados permanentemente — espaço libertado.",  // 77
    "Falha ao eliminar",  // 78
    "Desmarcar seleção",  // 79
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 80
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 81
    "Desenvolvido por",  // 82
    "Aviso legal",  // 83
    "Dispensar aviso",  // 84
    "Documentos",  // 85
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 86
    "&Sair",  // 87
    "Esvaziar o lixo",  // 88
    "Esvaziar o lixo (%s)",  // 89
    "Sistema inteiro (/)",  // 90
    "Todas as análises guardadas são eliminadas. O que cresceu poderá voltar a ser mostrado quando uma pasta tiver sido analisada duas vezes.",  // 91
    "Esperados, ignorados",  // 92
    "Ficheiro",  // 93
    "Ficheiros",  // 94
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 95
    "Pasta comprimida",  // 96
    "Os tamanhos das pastas de cada análise ficam aqui para mostrar o que cresceu.",  // 97
    "Pastas",  // 98
    "Esquecer",  // 99
    "Esquecer o histórico de análises",  // 100
    "Esquecer o histórico de análises?",  // 101
    "%s libertados.",  // 102
    "Liberta: %s",  // 103
    "Crescimento",  // 104
    "Ocultar",  // 105
    "Pasta pessoal",  // 106
    "Imagens",  // 107
    "Mostrar na pasta",  // 108
    "Para a maior subpasta",  // 109
    "Para a maior subpasta (Alt+↓)",  // 110
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 111
    "Os itens que estão num lixo não podem ser movidos para o lixo",  // 112
    "Guardar o histórico de análises",  // 113
    "Kelvora",  // 114
    "Idioma",  // 115
    "Legenda",  // 116
    "Claro",  // 117
    "Registo",  // 118
    "Registo (%s)",  // 119
    "Mapa",  // 120
    "Marcar para eliminar",  // 121
    "Marcado",  // 122
    "Marcar, eliminar, comprimir e o gestor de ficheiros estão desativados.",  // 123
    "Modificado",  // 124
    "Pontos de montagem",  // 125
    "Mover %s item · %s para o lixo?|Mover %s de itens · %s para o lixo?|Mover %s itens · %s para o lixo?",  // 126
    "Mover para o lixo",  // 127
    "%s movidos para o lixo.",  // 128
    "Nome",  // 129
    "O nome não é UTF-8 válido",  // 130
    "Seguinte",  // 131
    "Sem acesso",  // 132
    "Sem acesso – tamanho desconhecido",  // 133
    "Nenhum gestor de ficheiros respondeu e não está instalado nenhum programa para abrir pastas. Instale um gestor de ficheiros ou abra esta localização manualmente.",  // 134
    "Nenhum gestor de ficheiros encontrado",  // 135
    "Sem correspondências",  // 136
    "Sem resultados nos primeiros %s itens",  // 137
    "Sem problemas.",  // 138
    "Sem problemas reais.",  // 139
    "Não há nenhum lixo disponível para esta localização",  // 140
    "Indisponível para uma análise aberta a partir de um ficheiro: os seus ficheiros podem não estar neste computador.",  // 141
    "Não foi removido por completo: está montado lá dentro outro sistema de ficheiros, que ficou como estava",  // 142
    "Não analisado",  // 143
    "Nada",  // 144
    "Nada com que comparar",  // 145
    "Nada para mostrar aqui.",  // 146
    "Abrir",  // 147
    "Abre na janela uma análise guardada em FILE (simples, gzip ou zstd).",  // 148
    "Abrir a pasta atual no gestor de ficheiros",  // 149
    "Abrir no gestor de ficheiros",  // 150
    "Abrir menu",  // 151
    "Abrir análise",  // 152
    "Aberto a partir de «%s»",  // 153
    "Aberto a partir de «%s», escrito por %s",  // 154
    "Análise aberta",  // 155
    "A abrir «%s» …",  // 156
    "Outros",  // 157
    "Dados privados de outras aplicações",  // 158
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 159
    "Falha ao comprimir",  // 160
    "Caminho",  // 161
    "Permissão negada",  // 162
    "Protegido",  // 163
    "Localização protegida do sistema",  // 164
    "Escolha rápida",  // 165
    "Erro de leitura (sem acesso)",  // 166
    "Erro de leitura (montagem ignorada)",  // 167
    "Localização só de leitura",  // 168
    "Montagem remota ou FUSE – não analisada",  // 169
    "Remover da lista de eliminação",  // 170
    "Reabrir a última pasta analisada",  // 171
    "Voltar a analisar",  // 172
    "%s restaurados do lixo.",  // 173
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 174
    "Guardar análise",  // 175
    "Análise",  // 176
    "Analisa FOLDER (predefinição: a pasta atual) e escreve-a em FILE no formato de exportação JSON do ncdu e do gdu («-» para a saída padrão), sem janela.",  // 177
    "Analisa FOLDER na janela.",  // 178
    "Análise concluída: %s ficheiro|Análise concluída: %s de ficheiros|Análise concluída: %s ficheiros",  // 179
    "O histórico de análises está desativado",  // 180
    "Análise iniciada",  // 181
    "A analisar… em %s de %s núcleo de CPU|A analisar… em %s de %s de núcleos de CPU|A analisar… em %s de %s núcleos de CPU",  // 182
    "Procurar",  // 183
    "Selecionar",  // 184
    "Definições",  // 185
    "Quota",  // 186
    "Mostrar",  // 187
    "Mostrar tudo",  // 188
    "Mostrar registo",  // 189
    "Mostra a versão.",  // 190
    "Mostra esta ajuda.",  // 191
    "Tamanho",  // 192
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 193
    "Ficheiros pequenos",  // 194
    "Não foi possível eliminar algumas análises guardadas.",  // 195
    "Ordem crescente",  // 196
    "Ordem decrescente",  // 197
    "Barra de estado",  // 198
    "Ficar num só sistema de ficheiros",  // 199
    "Sistema",  // 200
    "Área do sistema ou imagem de disco – não analisada",  // 201
    "Áreas do sistema (pertencentes a root)",  // 202
    "As pastas do sistema não são visíveis nesta sandbox.",  // 203
    "Não foi possível criar o arquivo.",  // 204
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 205
    "Os dados comprimidos do ficheiro estão danificados.",  // 206
    "A lista de eliminação está vazia.",  // 207
    "O lixo do ambiente de trabalho recebeu-o sem deixar registo aqui; restaure-o com o gestor de ficheiros",  // 208
    "Não foi possível ler o ficheiro: %s",  // 209
    "O ficheiro termina antes da análise que contém.",  // 210
    "O ficheiro está vazio.",  // 211
    "O ficheiro não é uma análise no formato de exportação JSON.",  // 212
    "A versão do formato do ficheiro não é suportada.",  // 213
    "A pasta de onde veio já não existe",  // 214
    "Não foi possível mover o item",  // 215
    "Não foi possível remover o item",  // 216
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 217
    "O local original está noutro sistema de ficheiros",  // 218
    "A análise ainda não conhece o novo arquivo",  // 219
    "A pasta analisada mudou",  // 220
    "A própria pasta analisada",  // 221
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 222
    "O lixo já contém demasiados ficheiros com esse nome",  // 223
    "O lixo já não contém este item",  // 224
    "Tema",  // 225
    "Isto pode demorar algum tempo em pastas grandes.",  // 226
    "Esta pasta: %s",  // 227
    "Não é um ficheiro normal.",  // 228
    "Esta não é uma pasta de lixo sua",  // 229
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 230
    "Barra de ferramentas",  // 231
    "Árvore",  // 232
    "Tipo",  // 233
    "Escreva para procurar",  // 234
    "Desfazer",  // 235
    "Subir um nível",  // 236
    "Subir um nível (Alt+↑)",  // 237
    "Vídeo",  // 238
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 239
    "Ampliar",  // 240
    "não é possível exportar «%s» para «%s»: %s",  // 241
    "ficheiro",  // 242
    "pasta",  // 243
    "grupo",  // 244
    "aumentou",  // 245
    "nova",  // 246
    "mais recente",  // 247
    "mais antigo",  // 248
    "s",  // 249
    "diminuiu",  // 250
    "desde %s",  // 251
    "inalterada",  // 252
    "«%s» não pode ser aberto como análise.",  // 253
    "Não foi possível eliminar «%s»: %s",  // 254
    "Não foi possível mover «%s» para o lixo: %s",  // 255
    "Não foi possível escrever «%s»: %s",  // 256
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 257
    "«%s» está numa localização só de leitura e não pode ser movido para o lixo.",  // 258
    "«%s» está protegido e não pode ser movido para o lixo.",  // 259
    "«%s» já não leva à pasta analisada. Analise-a novamente antes de mover, eliminar ou comprimir algo nela.",  // 260
    "«%s» ficou no lixo: %s",  // 261
    "📦 Comprimir pasta (tar.gz)",  // 262
    "🗑 Marcar para eliminar",  // 263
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
    "%s element nu a putut fi șters.|%s elemente nu au putut fi șterse.|%s de elemente nu au putut fi șterse.",  // 9
    "%s element nu a putut fi mutat la coșul de gunoi.|%s elemente nu au putut fi mutate la coșul de gunoi.|%s de elemente nu au putut fi mutate la coșul de gunoi.",  // 10
    "%s element a rămas în coșul de gunoi.|%s elemente au rămas în coșul de gunoi.|%s de elemente au rămas în coșul de gunoi.",  // 11
    "%s potrivire|%s potriviri|%s de potriviri",  // 12
    "Încă %s element|Încă %s elemente|Încă %s de elemente",  // 13
    "%s mutat la coșul de gunoi.",  // 14
    "%s din %s",  // 15
    "%s problemă(e) la scanare sau ștergere",  // 16
    "%s problemă(e) · %s așteptate, omise",  // 17
    "%s recuperabili",  // 18
    "%s de la %s",  // 19
    "%s folosiți · %s liberi din %s",  // 20
    "&Fișier",  // 21
    "A&jutor",  // 22
    "&Unelte",  // 23
    "&Vizualizare",  // 24
    "(la octetul %s)",  // 25
    "--export necesită un nume de fișier și cel mult un dosar.",  // 26
    "1 dosar dispărut · %s",  // 27
    "Un dosar de pe calea spre acest element este o legătură simbolică",  // 28
    "Un grup, nu un singur element",  // 29
    "Un nume din fișier este gol sau conține „/”.",  // 30
    "Un număr din fișier este negativ sau în afara intervalului.",  // 31
    "O valoare din fișier este prea lungă.",  // 32
    "Despre %s",  // 33
    "Vechime",  // 34
    "Numărat deja în altă parte – nescanat din nou",  // 35
    "O intrare din fișier nu este structurată cum cere formatul de export.",  // 36
    "Alt sistem de fișiere – nescanat",  // 37
    "Alt element are acum numele său original",  // 38
    "Alt utilizator",  // 39
    "Dosarul personal al altui utilizator",  // 40
    "Aplicații",  // 41
    "Arhive",  // 42
    "Sunet",  // 43
    "Automat",  // 44
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 45
    "Anulează",  // 46
    "Anulează scanarea",  // 47
    "Scanarea nu poate fi deschisă",  // 48
    "Scanarea nu poate fi salvată",  // 49
    "Diferență",  // 50
    "Alege",  // 51
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 52
    "Alege dosarul",  // 53
    "Golește",  // 54
    "Închide",  // 55
    "Cod/date",  // 56
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 57
    "Compară cu",  // 58
    "Se comprimă „%s”…",  // 59
    "Copiază",  // 60
    "Copiază calea",  // 61
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 62
    "Numără legăturile fizice o singură dată",  // 63
    "Creat",  // 64
    "Întunecată",  // 65
    "Del Marchează pentru ștergere",  // 66
    "Del Elimină din lista de ștergere",  // 67
    "Șterge",  // 68
    "Ștergeți în schimb definitiv %s element? Acțiunea nu poate fi anulată.|Ștergeți în schimb definitiv %s elemente? Acțiunea nu poate fi anulată.|Ștergeți în schimb definitiv %s de elemente? Acțiunea nu poate fi anulată.",  // 69
    "Eroare la ștergere",  // 70
    "Ștergeți definitiv tot conținutul coșului de gunoi (%s), inclusiv ce se afla deja acolo? Acțiunea nu poate fi anulată.",  // 71
    "Lista de ștergere",  // 72
    "Lista de ștergere – cele mai mari întâi",  // 73
    "Lista de ștergere: %s · %s",  // 74
    "Șterge definitiv",  // 75
    "Șters",  // 76
    "%s șterși definitiv — spațiu eliberat.",  // 77
    "Ștergerea a eșuat",  // 78
    "Deselectează",  // 79
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 80
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 81
    "Dezvoltat de",  // 82
    "Declinarea răspunderii",  // 83
    "Închide notificarea",  // 84
    "Documente",  // 85
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 86
    "&Ieșire",  // 87
    "Golește coșul de gunoi",  // 88
    "Golește coșul de gunoi (%s)",  // 89
    "Întregul sistem (/)",  // 90
    "Toate scanările salvate sunt șterse. Ce a crescut poate fi arătat din nou după ce un dosar a fost scanat de două ori.",  // 91
    "Așteptate, omise",  // 92
    "Fișier",  // 93
    "Fișiere",  // 94
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 95
    "Dosar comprimat",  // 96
    "Dimensiunile dosarelor din fiecare scanare rămân aici, pentru a arăta ce a crescut.",  // 97
    "Dosare",  // 98
    "Uită",  // 99
    "Uită istoricul scanărilor",  // 100
    "Uitați istoricul scanărilor?",  // 101
    "%s eliberați.",  // 102
    "Eliberează: %s",  // 103
    "Creștere",  // 104
    "Ascunde",  // 105
    "Dosar personal",  // 106
    "Imagini",  // 107
    "Arată în dosar",  // 108
    "În cel mai mare subdosar",  // 109
    "În cel mai mare subdosar (Alt+↓)",  // 110
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 111
    "Elementele dintr-un coș de gunoi nu pot fi mutate într-un coș de gunoi",  // 112
    "Păstrează istoricul scanărilor",  // 113
    "Kelvora",  // 114
    "Limbă",  // 115
    "Legendă",  // 116
    "Luminoasă",  // 117
    "Jurnal",  // 118
    "Jurnal (%s)",  // 119
    "Hartă",  // 120
    "Marchează pentru ștergere",  // 121
    "Marcat",  // 122
    "Marcarea, ștergerea, comprimarea și managerul de fișiere sunt oprite.",  // 123
    "Modificat",  // 124
    "Puncte de montare",  // 125
    "Mutați %s element · %s la coșul de gunoi?|Mutați %s elemente · %s la coșul de gunoi?|Mutați %s de elemente · %s la coșul de gunoi?",  // 126
    "Mută la coșul de gunoi",  // 127
    "%s mutați la coșul de gunoi.",  // 128
    "Nume",  // 129
    "Numele nu este UTF-8 valid",  // 130
    "Următorul",  // 131
    "Fără acces",  // 132
    "Fără acces – dimensiune necunoscută",  // 133
    "Niciun manager de fișiere nu a răspuns și nu este instalat niciun program pentru deschiderea dosarelor. Instalați un manager de fișiere sau deschideți singur această locație.",  // 134
    "Nu s-a găsit niciun manager de fișiere",  // 135
    "Nicio potrivire",  // 136
    "Nicio potrivire în primele %s elemente",  // 137
    "Nicio problemă.",  // 138
    "Nicio problemă reală.",  // 139
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 140
    "Indisponibil pentru o scanare deschisă dintr-un fișier: fișierele ei s-ar putea să nu fie pe acest calculator.",  // 141
    "Nu a fost eliminat complet: înăuntru este montat alt sistem de fișiere, care a fost lăsat neschimbat",  // 142
    "Nescanat",  // 143
    "Nimic",  // 144
    "Nimic de comparat",  // 145
    "Nimic de afișat aici.",  // 146
    "Deschide",  // 147
    "Deschide în fereastră o scanare salvată în FILE (simplă, gzip sau zstd).",  // 148
    "Deschide dosarul curent în managerul de fișiere",  // 149
    "Deschide în managerul de fișiere",  // 150
    "Deschide meniul",  // 151
    "Deschide scanare",  // 152
    "Deschis din „%s”",  // 153
    "Deschis din „%s”, scris de %s",  // 154
    "Scanare deschisă",  // 155
    "Se deschide „%s” …",  // 156
    "Altele",  // 157
    "Date private ale altor aplicații",  // 158
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 159
    "Comprimarea a eșuat",  // 160
    "Cale",  // 161
    "Permisiune refuzată",  // 162
    "Protejat",  // 163
    "Locație de sistem protejată",  // 164
    "Alegere rapidă",  // 165
    "Eroare de citire (fără acces)",  // 166
    "Eroare de citire (montare omisă)",  // 167
    "Locație doar în citire",  // 168
    "Montare la distanță sau FUSE – nescanată",  // 169
    "Elimină din lista de ștergere",  // 170
    "Redeschide ultimul dosar scanat",  // 171
    "Rescanează",  // 172
    "%s restaurați din coșul de gunoi.",  // 173
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 174
    "Salvează scanarea",  // 175
    "Scanare",  // 176
    "Scanează FOLDER (implicit: dosarul curent) și îl scrie în FILE în formatul de export JSON al ncdu și gdu („-” pentru ieșirea standard), fără fereastră.",  // 177
    "Scanează FOLDER în fereastră.",  // 178
    "Scanare finalizată: %s fișier|Scanare finalizată: %s fișiere|Scanare finalizată: %s de fișiere",  // 179
    "Istoricul scanărilor este dezactivat",  // 180
    "Scanare pornită",  // 181
    "Se scanează… pe %s din %s nucleu de procesor|Se scanează… pe %s din %s nuclee de procesor|Se scanează… pe %s din %s de nuclee de procesor",  // 182
    "Caută",  // 183
    "Selectează",  // 184
    "Configurări",  // 185
    "Pondere",  // 186
    "Arată",  // 187
    "Arată tot",  // 188
    "Arată jurnalul",  // 189
    "Afișează versiunea.",  // 190
    "Afișează acest ajutor.",  // 191
    "Dimensiune",  // 192
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 193
    "Fișiere mici",  // 194
    "Unele scanări salvate nu au putut fi șterse.",  // 195
    "Sortare crescătoare",  // 196
    "Sortare descrescătoare",  // 197
    "Bară de stare",  // 198
    "Rămâi pe un singur sistem de fișiere",  // 199
    "Sistem",  // 200
    "Zonă de sistem sau imagine de disc – nescanată",  // 201
    "Zone de sistem (deținute de root)",  // 202
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 203
    "Arhiva nu a putut fi creată.",  // 204
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 205
    "Datele comprimate din fișier sunt deteriorate.",  // 206
    "Lista de ștergere este goală.",  // 207
    "Coșul de gunoi al mediului l-a preluat fără să lase aici vreo înregistrare; restaurați-l cu managerul de fișiere",  // 208
    "Fișierul nu a putut fi citit: %s",  // 209
    "Fișierul se termină înaintea scanării din el.",  // 210
    "Fișierul este gol.",  // 211
    "Fișierul nu este o scanare în formatul de export JSON.",  // 212
    "Versiunea formatului fișierului nu este acceptată.",  // 213
    "Dosarul din care provine nu mai există",  // 214
    "Elementul nu a putut fi mutat",  // 215
    "Elementul nu a putut fi eliminat",  // 216
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 217
    "Locul original se află pe alt sistem de fișiere",  // 218
    "Scanarea nu știe încă de noua arhivă",  // 219
    "Dosarul scanat s-a schimbat",  // 220
    "Dosarul scanat însuși",  // 221
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 222
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 223
    "Coșul de gunoi nu mai conține acest element",  // 224
    "Temă",  // 225
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 226
    "Acest dosar: %s",  // 227
    "Acesta nu este un fișier obișnuit.",  // 228
    "Acesta nu este un dosar de coș de gunoi al dumneavoastră",  // 229
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 230
    "Bară de unelte",  // 231
    "Arbore",  // 232
    "Tip",  // 233
    "Tastați pentru a căuta",  // 234
    "Anulează",  // 235
    "Un nivel mai sus",  // 236
    "Un nivel mai sus (Alt+↑)",  // 237
    "Video",  // 238
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 239
    "Mărește",  // 240
    "„%s” nu poate fi exportat în „%s”: %s",  // 241
    "fișier",  // 242
    "dosar",  // 243
    "grup",  // 244
    "crescut",  // 245
    "nou",  // 246
    "mai nou",  // 247
    "mai vechi",  // 248
    "s",  // 249
    "scăzut",  // 250
    "de la %s",  // 251
    "neschimbat",  // 252
    "„%s” nu poate fi deschis ca scanare.",  // 253
    "„%s” nu a putut fi șters: %s",  // 254
    "„%s” nu a putut fi mutat la coșul de gunoi: %s",  // 255
    "„%s” nu a putut fi scris: %s",  // 256
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 257
    "„%s” se află într-o locație doar în citire și nu poate fi mutat la coșul de gunoi.",  // 258
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 259
    "„%s” nu mai duce la dosarul care a fost scanat. Scanați-l din nou înainte de a muta, șterge sau comprima ceva din el.",  // 260
    "„%s” a rămas în coșul de gunoi: %s",  // 261
    "📦 Comprimă dosarul (tar.gz)",  // 262
    "🗑 Marchează pentru ștergere",  // 263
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
    "%s объект не удалось удалить.|%s объекта не удалось удалить.|%s объектов не удалось удалить.",  // 9
    "%s объект не удалось переместить в корзину.|%s объекта не удалось переместить в корзину.|%s объектов не удалось переместить в корзину.",  // 10
    "%s объект остался в корзине.|%s объекта остались в корзине.|%s объектов остались в корзине.",  // 11
    "%s совпадение|%s совпадения|%s совпадений",  // 12
    "Ещё %s объект|Ещё %s объекта|Ещё %s объектов",  // 13
    "%s перемещено в корзину.",  // 14
    "%s от %s",  // 15
    "Проблем при сканировании или удалении: %s",  // 16
    "Проблем: %s · ожидаемых, пропущено: %s",  // 17
    "Можно освободить: %s",  // 18
    "%s с %s",  // 19
    "Занято: %s · свободно %s из %s",  // 20
    "&Файл",  // 21
    "&Справка",  // 22
    "&Инструменты",  // 23
    "&Вид",  // 24
    "(байт %s)",  // 25
    "Для --export нужно имя файла и не больше одной папки.",  // 26
    "1 папка исчезла · %s",  // 27
    "Одна из папок на пути к этому объекту — символическая ссылка",  // 28
    "Группа, а не отдельный элемент",  // 29
    "Имя в файле пустое или содержит «/».",  // 30
    "Число в файле отрицательное или вне допустимого диапазона.",  // 31
    "Значение в файле слишком длинное.",  // 32
    "О программе %s",  // 33
    "Возраст",  // 34
    "Уже учтено в другом месте – повторно не сканировалось",  // 35
    "Запись в файле устроена не так, как требует формат экспорта.",  // 36
    "Другая файловая система – не сканировалась",  // 37
    "Исходное имя теперь занято другим объектом",  // 38
    "Другой пользователь",  // 39
    "Домашняя папка другого пользователя",  // 40
    "Приложения",  // 41
    "Архивы",  // 42
    "Аудио",  // 43
    "Автоматически",  // 44
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 45
    "Отмена",  // 46
    "Прервать",  // 47
    "Не удаётся открыть сканирование",  // 48
    "Не удаётся сохранить сканирование",  // 49
    "Изменение",  // 50
    "Выбрать",  // 51
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 52
    "Выбрать папку",  // 53
    "Очистить",  // 54
    "Закрыть",  // 55
    "Код/данные",  // 56
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 57
    "Сравнить с",  // 58
    "Сжатие «%s»…",  // 59
    "Копировать",  // 60
    "Копировать путь",  // 61
    "Не удалось записать сведения для корзины",  // 62
    "Учитывать жёсткие ссылки только один раз",  // 63
    "Создан",  // 64
    "Тёмная",  // 65
    "Del Отметить для удаления",  // 66
    "Del Убрать из списка удаления",  // 67
    "Удалить",  // 68
    "Вместо этого безвозвратно удалить %s объект? Это действие нельзя отменить.|Вместо этого безвозвратно удалить %s объекта? Это действие нельзя отменить.|Вместо этого безвозвратно удалить %s объектов? Это действие нельзя отменить.",  // 69
    "Ошибка удаления",  // 70
    "Безвозвратно удалить всё содержимое корзины (%s), включая то, что было там раньше? Это действие нельзя отменить.",  // 71
    "Список удаления",  // 72
    "Список удаления – сначала крупные",  // 73
    "Список удаления: %s · %s",  // 74
    "Удалить безвозвратно",  // 75
    "Удалено",  // 76
    "%s удалено безвозвратно — место освобождено.",  // 77
    "Не удалось удалить",  // 78
    "Снять выделение",  // 79
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 80
    "Найденный мусор – обычно можно безопасно удалить",  // 81
    "Разработчик",  // 82
    "Отказ от ответственности",  // 83
    "Скрыть уведомление",  // 84
    "Документы",  // 85
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 86
    "&Выход",  // 87
    "Очистить корзину",  // 88
    "Очистить корзину (%s)",  // 89
    "Вся система (/)",  // 90
    "Все сохранённые сканирования будут удалены. Рост снова можно будет показать, когда папка будет просканирована дважды.",  // 91
    "Ожидаемые, пропущенные",  // 92
    "Файл",  // 93
    "Файлы",  // 94
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 95
    "Папка сжата",  // 96
    "Размеры папок каждого сканирования хранятся здесь, чтобы показать рост.",  // 97
    "Папки",  // 98
    "Забыть",  // 99
    "Забыть историю сканирований",  // 100
    "Забыть историю сканирований?",  // 101
    "Освобождено %s.",  // 102
    "Освободит: %s",  // 103
    "Рост",  // 104
    "Скрыть",  // 105
    "Домашняя папка",  // 106
    "Изображения",  // 107
    "Показать в папке",  // 108
    "В самую большую подпапку",  // 109
    "В самую большую подпапку (Alt+↓)",  // 110
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 111
    "Объекты, находящиеся в корзине, нельзя переместить в корзину",  // 112
    "Хранить историю сканирований",  // 113
    "Kelvora",  // 114
    "Язык",  // 115
    "Легенда",  // 116
    "Светлая",  // 117
    "Журнал",  // 118
    "Журнал (%s)",  // 119
    "Карта",  // 120
    "Отметить для удаления",  // 121
    "Отмечено",  // 122
    "Пометка, удаление, сжатие и файловый менеджер отключены.",  // 123
    "Изменён",  // 124
    "Точки монтирования",  // 125
    "Переместить в корзину %s объект · %s?|Переместить в корзину %s объекта · %s?|Переместить в корзину %s объектов · %s?",  // 126
    "Переместить в корзину",  // 127
    "%s перемещено в корзину.",  // 128
    "Имя",  // 129
    "Имя не в корректной кодировке UTF-8",  // 130
    "Следующее",  // 131
    "Нет доступа",  // 132
    "Нет доступа – размер неизвестен",  // 133
    "Ни один файловый менеджер не ответил, и не установлена программа для открытия папок. Установите файловый менеджер или откройте это расположение самостоятельно.",  // 134
    "Файловый менеджер не найден",  // 135
    "Нет совпадений",  // 136
    "Нет совпадений среди первых %s элементов",  // 137
    "Проблем нет.",  // 138
    "Настоящих проблем нет.",  // 139
    "Для этого расположения корзина недоступна",  // 140
    "Недоступно для сканирования, открытого из файла: его файлов может не быть на этом компьютере.",  // 141
    "Удалено не полностью: внутри смонтирована другая файловая система, она оставлена как есть",  // 142
    "Не сканировалось",  // 143
    "Ни с чем",  // 144
    "Не с чем сравнить",  // 145
    "Здесь нечего показать.",  // 146
    "Открыть",  // 147
    "Открывает в окне сканирование, сохранённое в FILE (без сжатия, gzip или zstd).",  // 148
    "Открыть текущую папку в файловом менеджере",  // 149
    "Открыть в файловом менеджере",  // 150
    "Открыть меню",  // 151
    "Открыть сканирование",  // 152
    "Открыто из «%s»",  // 153
    "Открыто из «%s», записано программой %s",  // 154
    "Открытое сканирование",  // 155
    "Открытие «%s» …",  // 156
    "Другое",  // 157
    "Личные данные других приложений",  // 158
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 159
    "Не удалось сжать",  // 160
    "Путь",  // 161
    "Доступ запрещён",  // 162
    "Защищено",  // 163
    "Защищённое системное расположение",  // 164
    "Быстрый выбор",  // 165
    "Ошибка чтения (нет доступа)",  // 166
    "Ошибка чтения (монтирование пропущено)",  // 167
    "Расположение только для чтения",  // 168
    "Удалённое или FUSE-монтирование – не сканировалось",  // 169
    "Убрать из списка удаления",  // 170
    "Снова открыть последнюю просканированную папку",  // 171
    "Пересканировать",  // 172
    "%s восстановлено из корзины.",  // 173
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 174
    "Сохранить сканирование",  // 175
    "Сканирование",  // 176
    "Сканирует FOLDER (по умолчанию — текущую папку) и записывает его в FILE в формате экспорта JSON программ ncdu и gdu («-» — стандартный вывод), без окна.",  // 177
    "Сканирует FOLDER в окне.",  // 178
    "Сканирование завершено: %s файл|Сканирование завершено: %s файла|Сканирование завершено: %s файлов",  // 179
    "История сканирований отключена",  // 180
    "Сканирование начато",  // 181
    "Сканирование… на %s из %s ядра ЦП|Сканирование… на %s из %s ядер ЦП|Сканирование… на %s из %s ядер ЦП",  // 182
    "Поиск",  // 183
    "Выбрать",  // 184
    "Параметры",  // 185
    "Доля",  // 186
    "Показать",  // 187
    "Показать все",  // 188
    "Показать журнал",  // 189
    "Показывает версию.",  // 190
    "Показывает эту справку.",  // 191
    "Размер",  // 192
    "Размеры показывают место, фактически занятое на диске.",  // 193
    "Мелкие файлы",  // 194
    "Не удалось удалить некоторые сохранённые сканирования.",  // 195
    "По возрастанию",  // 196
    "По убыванию",  // 197
    "Строка состояния",  // 198
    "Не выходить за пределы файловой системы",  // 199
    "Система",  // 200
    "Системная область или образ диска – не сканировалось",  // 201
    "Системные области (принадлежат root)",  // 202
    "Системные папки не видны в этой песочнице.",  // 203
    "Не удалось создать архив.",  // 204
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 205
    "Сжатые данные в файле повреждены.",  // 206
    "Список удаления пуст.",  // 207
    "Его приняла корзина рабочего стола, не оставив здесь записи; восстановите его в файловом менеджере",  // 208
    "Не удалось прочитать файл: %s",  // 209
    "Файл обрывается раньше, чем записанное в нём сканирование.",  // 210
    "Файл пуст.",  // 211
    "Файл не является сканированием в формате экспорта JSON.",  // 212
    "Версия формата файла не поддерживается.",  // 213
    "Папка, из которой он был взят, больше не существует",  // 214
    "Не удалось переместить объект",  // 215
    "Не удалось удалить объект",  // 216
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 217
    "Исходное место находится в другой файловой системе",  // 218
    "Сканирование ещё не знает о новом архиве",  // 219
    "Просканированная папка изменилась",  // 220
    "Сама сканируемая папка",  // 221
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 222
    "В корзине уже слишком много файлов с таким именем",  // 223
    "В корзине больше нет этого объекта",  // 224
    "Тема",  // 225
    "Для больших папок это может занять некоторое время.",  // 226
    "Эта папка: %s",  // 227
    "Это не обычный файл.",  // 228
    "Это не ваша папка корзины",  // 229
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 230
    "Панель инструментов",  // 231
    "Дерево",  // 232
    "Тип",  // 233
    "Введите для поиска",  // 234
    "Отменить",  // 235
    "На уровень вверх",  // 236
    "На уровень вверх (Alt+↑)",  // 237
    "Видео",  // 238
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 239
    "Приблизить",  // 240
    "не удаётся экспортировать «%s» в «%s»: %s",  // 241
    "файл",  // 242
    "папка",  // 243
    "группа",  // 244
    "выросло",  // 245
    "новая",  // 246
    "новее",  // 247
    "старше",  // 248
    "с",  // 249
    "уменьшилось",  // 250
    "с %s",  // 251
    "без изменений",  // 252
    "«%s» не удаётся открыть как сканирование.",  // 253
    "Не удалось удалить «%s»: %s",  // 254
    "Не удалось переместить «%s» в корзину: %s",  // 255
    "Не удалось записать «%s»: %s",  // 256
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 257
    "«%s» находится в расположении только для чтения и не может быть перемещён в корзину.",  // 258
    "«%s» защищён и не может быть перемещён в корзину.",  // 259
    "«%s» больше не ведёт к папке, которая была просканирована. Просканируйте её снова, прежде чем перемещать, удалять или сжимать что-либо в ней.",  // 260
    "«%s» остался в корзине: %s",  // 261
    "📦 Сжать папку (tar.gz)",  // 262
    "🗑 Отметить для удаления",  // 263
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
    "%s objekt kunde inte tas bort.|%s objekt kunde inte tas bort.",  // 9
    "%s objekt kunde inte flyttas till papperskorgen.|%s objekt kunde inte flyttas till papperskorgen.",  // 10
    "%s objekt blev kvar i papperskorgen.|%s objekt blev kvar i papperskorgen.",  // 11
    "%s träff|%s träffar",  // 12
    "%s objekt till|%s objekt till",  // 13
    "%s flyttat till papperskorgen.",  // 14
    "%s av %s",  // 15
    "%s problem vid genomsökning eller borttagning",  // 16
    "%s problem · %s förväntade, överhoppade",  // 17
    "%s kan frigöras",  // 18
    "%s sedan %s",  // 19
    "%s använt · %s ledigt av %s",  // 20
    "&Arkiv",  // 21
    "&Hjälp",  // 22
    "&Verktyg",  // 23
    "V&isa",  // 24
    "(vid byte %s)",  // 25
    "--export behöver ett filnamn och högst en mapp.",  // 26
    "1 mapp borta · %s",  // 27
    "En mapp på vägen till det här objektet är en symbolisk länk",  // 28
    "En grupp, inte ett enskilt objekt",  // 29
    "Ett namn i filen är tomt eller innehåller ”/”.",  // 30
    "Ett tal i filen är negativt eller utanför intervallet.",  // 31
    "Ett värde i filen är för långt.",  // 32
    "Om %s",  // 33
    "Ålder",  // 34
    "Redan räknad på annat ställe – inte genomsökt igen",  // 35
    "En post i filen är inte uppbyggd som exportformatet kräver.",  // 36
    "Ett annat filsystem – inte genomsökt",  // 37
    "Ett annat objekt har nu dess ursprungliga namn",  // 38
    "Annan användare",  // 39
    "En annan användares hemmapp",  // 40
    "Program",  // 41
    "Arkiv",  // 42
    "Ljud",  // 43
    "Automatiskt",  // 44
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 45
    "Avbryt",  // 46
    "Avbryt genomsökning",  // 47
    "Genomsökningen kan inte öppnas",  // 48
    "Genomsökningen kan inte sparas",  // 49
    "Förändring",  // 50
    "Välj",  // 51
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 52
    "Välj mapp",  // 53
    "Töm",  // 54
    "Stäng",  // 55
    "Kod/data",  // 56
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 57
    "Jämför med",  // 58
    "Komprimerar ”%s” …",  // 59
    "Kopiera",  // 60
    "Kopiera sökväg",  // 61
    "Kunde inte skriva papperskorgsinformationen",  // 62
    "Räkna hårda länkar bara en gång",  // 63
    "Skapad",  // 64
    "Mörkt",  // 65
    "Del Markera för borttagning",  // 66
    "Del Ta bort från borttagningslistan",  // 67
    "Ta bort",  // 68
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.|Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 69
    "Fel vid borttagning",  // 70
    "Ta bort allt i papperskorgen permanent (%s), även det som redan låg där? Detta kan inte ångras.",  // 71
    "Borttagningslista",  // 72
    "Borttagningslista – största först",  // 73
    "Borttagningslista: %s · %s",  // 74
    "Ta bort permanent",  // 75
    "Borttaget",  // 76
    "Tog bort %s permanent — utrymme frigjort.",  // 77
    "Borttagningen misslyckades",  // 78
    "Avmarkera",  // 79
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 80
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 81
    "Utvecklat av",  // 82
    "Ansvarsfriskrivning",  // 83
    "Stäng meddelandet",  // 84
    "Dokument",  // 85
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 86
    "&Avsluta",  // 87
    "Töm papperskorgen",  // 88
    "Töm papperskorgen (%s)",  // 89
    "Hela systemet (/)",  // 90
    "Alla sparade genomsökningar tas bort. Det som har vuxit kan visas igen när en mapp har genomsökts två gånger.",  // 91
    "Förväntade, överhoppade",  // 92
    "Fil",  // 93
    "Filer",  // 94
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 95
    "Mappen komprimerad",  // 96
    "Mappstorlekar från varje genomsökning sparas här för att visa vad som växt.",  // 97
    "Mappar",  // 98
    "Glöm",  // 99
    "Glöm genomsökningshistoriken",  // 100
    "Glömma genomsökningshistoriken?",  // 101
    "Frigjorde %s.",  // 102
    "Frigör: %s",  // 103
    "Tillväxt",  // 104
    "Dölj",  // 105
    "Hemmapp",  // 106
    "Bilder",  // 107
    "I filhanteraren",  // 108
    "In i den största undermappen",  // 109
    "In i den största undermappen (Alt+↓)",  // 110
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 111
    "Objekt i en papperskorg kan inte flyttas till en papperskorg",  // 112
    "Spara genomsökningshistorik",  // 113
    "Kelvora",  // 114
    "Språk",  // 115
    "Teckenförklaring",  // 116
    "Ljust",  // 117
    "Logg",  // 118
    "Logg (%s)",  // 119
    "Karta",  // 120
    "Markera för borttagning",  // 121
    "Markerad",  // 122
    "Markering, borttagning, komprimering och filhanteraren är avstängda.",  // 123
    "Ändrad",  // 124
    "Monteringspunkter",  // 125
    "Flytta %s objekt · %s till papperskorgen?|Flytta %s objekt · %s till papperskorgen?",  // 126
    "Flytta till papperskorgen",  // 127
    "Flyttade %s till papperskorgen.",  // 128
    "Namn",  // 129
    "Namnet är inte giltig UTF-8",  // 130
    "Nästa",  // 131
    "Ingen åtkomst",  // 132
    "Ingen åtkomst – okänd storlek",  // 133
    "Ingen filhanterare svarade och inget program för att öppna mappar är installerat. Installera en filhanterare eller öppna platsen själv.",  // 134
    "Ingen filhanterare hittades",  // 135
    "Inga träffar",  // 136
    "Inga träffar bland de första %s objekten",  // 137
    "Inga problem.",  // 138
    "Inga verkliga problem.",  // 139
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 140
    "Inte tillgängligt för en genomsökning som öppnats från en fil: dess filer finns kanske inte på den här datorn.",  // 141
    "Inte helt borttaget: ett annat filsystem är monterat inuti och lämnades orört",  // 142
    "Inte genomsökt",  // 143
    "Ingenting",  // 144
    "Inget att jämföra med",  // 145
    "Här finns inget att visa.",  // 146
    "Öppna",  // 147
    "Öppnar en genomsökning sparad i FILE (okomprimerad, gzip eller zstd) i fönstret.",  // 148
    "Öppna aktuell mapp i filhanteraren",  // 149
    "Öppna i filhanteraren",  // 150
    "Öppna meny",  // 151
    "Öppna genomsökning",  // 152
    "Öppnad från ”%s”",  // 153
    "Öppnad från ”%s”, skriven av %s",  // 154
    "Öppnad genomsökning",  // 155
    "Öppnar ”%s” …",  // 156
    "Övrigt",  // 157
    "Andra programs privata data",  // 158
    "Annars tas allt med som är monterat under den valda mappen.",  // 159
    "Komprimeringen misslyckades",  // 160
    "Sökväg",  // 161
    "Åtkomst nekad",  // 162
    "Skyddat",  // 163
    "Skyddad systemplats",  // 164
    "Snabbval",  // 165
    "Läsfel (ingen åtkomst)",  // 166
    "Läsfel (överhoppad montering)",  // 167
    "Skrivskyddad plats",  // 168
    "Nätverks- eller FUSE-montering – inte genomsökt",  // 169
    "Ta bort från borttagningslistan",  // 170
    "Öppna den senast genomsökta mappen igen",  // 171
    "Sök igenom igen",  // 172
    "Återställde %s från papperskorgen.",  // 173
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 174
    "Spara genomsökning",  // 175
    "Genomsökning",  // 176
    "Genomsöker FOLDER (standard: den aktuella mappen) och skriver den till FILE i ncdu:s och gdu:s JSON-exportformat (”-” för standardutdata), utan fönster.",  // 177
    "Genomsöker FOLDER i fönstret.",  // 178
    "Genomsökning klar: %s fil|Genomsökning klar: %s filer",  // 179
    "Genomsökningshistoriken är avstängd",  // 180
    "Genomsökning startad",  // 181
    "Söker igenom … på %s av %s processorkärna|Söker igenom … på %s av %s processorkärnor",  // 182
    "Sök",  // 183
    "Markera",  // 184
    "Inställningar",  // 185
    "Andel",  // 186
    "Visa",  // 187
    "Visa alla",  // 188
    "Visa logg",  // 189
    "Visar versionen.",  // 190
    "Visar den här hjälpen.",  // 191
    "Storlek",  // 192
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 193
    "Små filer",  // 194
    "Några sparade genomsökningar kunde inte tas bort.",  // 195
    "Stigande ordning",  // 196
    "Fallande ordning",  // 197
    "Statusfält",  // 198
    "Stanna på ett filsystem",  // 199
    "System",  // 200
    "Systemområde eller diskavbild – inte genomsökt",  // 201
    "Systemområden (ägs av root)",  // 202
    "Systemmappar syns inte i den här sandlådan.",  // 203
    "Arkivet kunde inte skapas.",  // 204
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 205
    "De komprimerade data i filen är skadade.",  // 206
    "Borttagningslistan är tom.",  // 207
    "Skrivbordets papperskorg tog emot det utan att spara någon post här; återställ det med filhanteraren",  // 208
    "Filen kunde inte läsas: %s",  // 209
    "Filen tar slut innan genomsökningen i den gör det.",  // 210
    "Filen är tom.",  // 211
    "Filen är ingen genomsökning i JSON-exportformatet.",  // 212
    "Filens formatversion stöds inte.",  // 213
    "Mappen det kom från finns inte längre",  // 214
    "Objektet kunde inte flyttas",  // 215
    "Objektet kunde inte tas bort",  // 216
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 217
    "Den ursprungliga platsen ligger i ett annat filsystem",  // 218
    "Genomsökningen känner ännu inte till det nya arkivet",  // 219
    "Den genomsökta mappen har ändrats",  // 220
    "Den genomsökta mappen själv",  // 221
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 222
    "Papperskorgen innehåller redan för många filer med det namnet",  // 223
    "Papperskorgen innehåller inte längre det här objektet",  // 224
    "Tema",  // 225
    "Detta kan ta en stund för stora mappar.",  // 226
    "Den här mappen: %s",  // 227
    "Detta är ingen vanlig fil.",  // 228
    "Det här är inte en papperskorgsmapp som tillhör dig",  // 229
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 230
    "Verktygsfält",  // 231
    "Träd",  // 232
    "Typ",  // 233
    "Skriv för att söka",  // 234
    "Ångra",  // 235
    "Upp en nivå",  // 236
    "Upp en nivå (Alt+↑)",  // 237
    "Video",  // 238
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 239
    "Zooma in",  // 240
    "kan inte exportera ”%s” till ”%s”: %s",  // 241
    "fil",  // 242
    "mapp",  // 243
    "grupp",  // 244
    "växt",  // 245
    "ny",  // 246
    "nyare",  // 247
    "äldre",  // 248
    "s",  // 249
    "krympt",  // 250
    "sedan %s",  // 251
    "oförändrad",  // 252
    "”%s” kan inte öppnas som en genomsökning.",  // 253
    "”%s” kunde inte tas bort: %s",  // 254
    "”%s” kunde inte flyttas till papperskorgen: %s",  // 255
    "”%s” kunde inte skrivas: %s",  // 256
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 257
    "”%s” ligger på en skrivskyddad plats och kan inte flyttas till papperskorgen.",  // 258
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 259
    "”%s” leder inte längre till mappen som genomsöktes. Genomsök den igen innan något i den flyttas, tas bort eller komprimeras.",  // 260
    "”%s” blev kvar i papperskorgen: %s",  // 261
    "📦 Komprimera mapp (tar.gz)",  // 262
    "🗑 Markera för borttagning",  // 263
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
    "%s öge silinemedi.|%s öge silinemedi.",  // 9
    "%s öge çöpe taşınamadı.|%s öge çöpe taşınamadı.",  // 10
    "%s öge çöpte kaldı.|%s öge çöpte kaldı.",  // 11
    "%s eşleşme|%s eşleşme",  // 12
    "%s öge daha|%s öge daha",  // 13
    "%s çöpe taşındı.",  // 14
    "%s (%s içinde)",  // 15
    "Tarama veya silme sırasında %s sorun",  // 16
    "%s sorun · %s beklenen, atlandı",  // 17
    "%s geri kazanılabilir",  // 18
    "%s, %s tarihinden beri",  // 19
    "%s kullanılıyor · %s boş, toplam %s",  // 20
    "&Dosya",  // 21
    "&Yardım",  // 22
    "&Araçlar",  // 23
    "&Görünüm",  // 24
    "(%s. bayt)",  // 25
    "--export bir dosya adı ve en fazla bir klasör ister.",  // 26
    "1 klasör kayboldu · %s",  // 27
    "Bu ögeye giden yoldaki bir klasör sembolik bağlantı",  // 28
    "Tek bir öğe değil, bir grup",  // 29
    "Dosyadaki bir ad boş ya da “/” içeriyor.",  // 30
    "Dosyadaki bir sayı negatif ya da aralık dışında.",  // 31
    "Dosyadaki bir değer çok uzun.",  // 32
    "%s Hakkında",  // 33
    "Yaş",  // 34
    "Başka bir yerde zaten sayıldı – yeniden taranmadı",  // 35
    "Dosyadaki bir girdi, dışa aktarma biçiminin gerektirdiği düzende değil.",  // 36
    "Başka dosya sistemi – taranmadı",  // 37
    "Özgün adını artık başka bir öge taşıyor",  // 38
    "Başka kullanıcı",  // 39
    "Başka bir kullanıcının ev klasörü",  // 40
    "Uygulamalar",  // 41
    "Arşivler",  // 42
    "Ses",  // 43
    "Otomatik",  // 44
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 45
    "İptal",  // 46
    "Taramayı iptal et",  // 47
    "Tarama açılamıyor",  // 48
    "Tarama kaydedilemiyor",  // 49
    "Değişim",  // 50
    "Seç",  // 51
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 52
    "Klasör seç",  // 53
    "Temizle",  // 54
    "Kapat",  // 55
    "Kod/Veri",  // 56
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 57
    "Karşılaştır",  // 58
    "“%s” sıkıştırılıyor…",  // 59
    "Kopyala",  // 60
    "Yolu kopyala",  // 61
    "Çöp kaydı yazılamadı",  // 62
    "Sabit bağlantıları yalnızca bir kez say",  // 63
    "Oluşturulma",  // 64
    "Koyu",  // 65
    "Del Silinmek üzere işaretle",  // 66
    "Del Silme listesinden çıkar",  // 67
    "Sil",  // 68
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.|Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 69
    "Silme hatası",  // 70
    "Çöpteki her şey (%s), daha önce oraya atılanlar da dahil, kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 71
    "Silme listesi",  // 72
    "Silme listesi – önce en büyükler",  // 73
    "Silme listesi: %s · %s",  // 74
    "Kalıcı olarak sil",  // 75
    "Silindi",  // 76
    "%s kalıcı olarak silindi — alan boşaltıldı.",  // 77
    "Silme başarısız",  // 78
    "Seçimi kaldır",  // 79
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 80
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 81
    "Geliştiren",  // 82
    "Sorumluluk reddi",  // 83
    "Bildirimi kapat",  // 84
    "Belgeler",  // 85
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 86
    "Çı&kış",  // 87
    "Çöpü boşalt",  // 88
    "Çöpü boşalt (%s)",  // 89
    "Tüm sistem (/)",  // 90
    "Kaydedilen tüm taramalar silinir. Neyin büyüdüğü, bir klasör iki kez tarandıktan sonra yeniden gösterilebilir.",  // 91
    "Beklenen, atlandı",  // 92
    "Dosya",  // 93
    "Dosyalar",  // 94
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 95
    "Klasör sıkıştırıldı",  // 96
    "Her taramanın klasör boyutları burada saklanır; neyin büyüdüğü görülür.",  // 97
    "Klasörler",  // 98
    "Unut",  // 99
    "Tarama geçmişini unut",  // 100
    "Tarama geçmişi unutulsun mu?",  // 101
    "%s alan boşaltıldı.",  // 102
    "Boşaltır: %s",  // 103
    "Büyüme",  // 104
    "Gizle",  // 105
    "Ev klasörü",  // 106
    "Resimler",  // 107
    "Klasörde göster",  // 108
    "En büyük alt klasöre",  // 109
    "En büyük alt klasöre (Alt+↓)",  // 110
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 111
    "Çöpteki ögeler çöpe taşınamaz",  // 112
    "Tarama geçmişini sakla",  // 113
    "Kelvora",  // 114
    "Dil",  // 115
    "Açıklama",  // 116
    "Açık",  // 117
    "Günlük",  // 118
    "Günlük (%s)",  // 119
    "Harita",  // 120
    "Silinmek üzere işaretle",  // 121
    "İşaretli",  // 122
    "İşaretleme, silme, sıkıştırma ve dosya yöneticisi kapalı.",  // 123
    "Değiştirilme",  // 124
    "Bağlama noktaları",  // 125
    "%s öge · %s çöpe taşınsın mı?|%s öge · %s çöpe taşınsın mı?",  // 126
    "Çöpe taşı",  // 127
    "%s çöpe taşındı.",  // 128
    "Ad",  // 129
    "Ad geçerli UTF-8 değil",  // 130
    "Sonraki",  // 131
    "Erişim yok",  // 132
    "Erişim yok – boyut bilinmiyor",  // 133
    "Hiçbir dosya yöneticisi yanıt vermedi ve klasörleri açacak bir program yüklü değil. Bir dosya yöneticisi yükleyin veya bu konumu kendiniz açın.",  // 134
    "Dosya yöneticisi bulunamadı",  // 135
    "Eşleşme yok",  // 136
    "İlk %s öğede eşleşme yok",  // 137
    "Sorun yok.",  // 138
    "Gerçek bir sorun yok.",  // 139
    "Bu konum için kullanılabilir bir çöp yok",  // 140
    "Dosyadan açılan bir taramada kullanılamaz: dosyaları bu bilgisayarda olmayabilir.",  // 141
    "Tamamen kaldırılmadı: içinde başka bir dosya sistemi bağlı ve olduğu gibi bırakıldı",  // 142
    "Taranmadı",  // 143
    "Hiçbiri",  // 144
    "Karşılaştırılacak tarama yok",  // 145
    "Burada gösterilecek bir şey yok.",  // 146
    "Aç",  // 147
    "FILE içine kaydedilmiş bir taramayı (düz, gzip ya da zstd) pencerede açar.",  // 148
    "Geçerli klasörü dosya yöneticisinde aç",  // 149
    "Dosya yöneticisinde aç",  // 150
    "Menüyü aç",  // 151
    "Taramayı aç",  // 152
    "“%s” dosyasından açıldı",  // 153
    "“%s” dosyasından açıldı, yazan: %s",  // 154
    "Açılmış tarama",  // 155
    "“%s” açılıyor …",  // 156
    "Diğer",  // 157
    "Diğer uygulamaların özel verileri",  // 158
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 159
    "Sıkıştırma başarısız",  // 160
    "Yol",  // 161
    "İzin reddedildi",  // 162
    "Korumalı",  // 163
    "Korumalı sistem konumu",  // 164
    "Hızlı seçim",  // 165
    "Okuma hatası (erişim yok)",  // 166
    "Okuma hatası (atlanan bağlama)",  // 167
    "Salt okunur konum",  // 168
    "Uzak veya FUSE bağlama – taranmadı",  // 169
    "Silme listesinden çıkar",  // 170
    "Son taranan klasörü yeniden aç",  // 171
    "Yeniden tara",  // 172
    "%s çöpten geri yüklendi.",  // 173
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 174
    "Taramayı kaydet",  // 175
    "Tarama",  // 176
    "FOLDER klasörünü (varsayılan: geçerli klasör) tarar ve ncdu ile gdu'nun JSON dışa aktarma biçiminde FILE dosyasına yazar (standart çıktı için “-”), pencere açmadan.",  // 177
    "FOLDER klasörünü pencerede tarar.",  // 178
    "Tarama tamamlandı: %s dosya|Tarama tamamlandı: %s dosya",  // 179
    "Tarama geçmişi kapalı",  // 180
    "Tarama başladı",  // 181
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor|Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 182
    "Ara",  // 183
    "Seç",  // 184
    "Ayarlar",  // 185
    "Pay",  // 186
    "Göster",  // 187
    "Tümünü göster",  // 188
    "Günlüğü göster",  // 189
    "Sürümü gösterir.",  // 190
    "Bu yardımı gösterir.",  // 191
    "Boyut",  // 192
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 193
    "Küçük dosyalar",  // 194
    "Kaydedilen bazı taramalar silinemedi.",  // 195
    "Artan sırada",  // 196
    "Azalan sırada",  // 197
    "Durum çubuğu",  // 198
    "Tek dosya sisteminde kal",  // 199
    "Sistem",  // 200
    "Sistem alanı veya disk görüntüsü – taranmadı",  // 201
    "Sistem alanları (root’a ait)",  // 202
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 203
    "Arşiv oluşturulamadı.",  // 204
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 205
    "Dosyadaki sıkıştırılmış veri bozuk.",  // 206
    "Silme listesi boş.",  // 207
    "Masaüstünün çöpü onu aldı ve burada kayıt tutmuyor; dosya yöneticisiyle geri yükleyin",  // 208
    "Dosya okunamadı: %s",  // 209
    "Dosya, içindeki tarama bitmeden sona eriyor.",  // 210
    "Dosya boş.",  // 211
    "Dosya, JSON dışa aktarma biçiminde bir tarama değil.",  // 212
    "Dosyanın biçim sürümü desteklenmiyor.",  // 213
    "Geldiği klasör artık yok",  // 214
    "Öge taşınamadı",  // 215
    "Öge kaldırılamadı",  // 216
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 217
    "Özgün konum başka bir dosya sisteminde",  // 218
    "Tarama yeni arşivden henüz haberdar değil",  // 219
    "Taranan klasör değişti",  // 220
    "Taranan klasörün kendisi",  // 221
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 222
    "Çöpte o ada sahip çok fazla dosya var",  // 223
    "Bu öge artık çöpte değil",  // 224
    "Tema",  // 225
    "Büyük klasörlerde bu biraz sürebilir.",  // 226
    "Bu klasör: %s",  // 227
    "Bu normal bir dosya değil.",  // 228
    "Bu size ait bir çöp klasörü değil",  // 229
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 230
    "Araç çubuğu",  // 231
    "Ağaç",  // 232
    "Tür",  // 233
    "Aramak için yazın",  // 234
    "Geri al",  // 235
    "Bir düzey yukarı",  // 236
    "Bir düzey yukarı (Alt+↑)",  // 237
    "Video",  // 238
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 239
    "Yakınlaştır",  // 240
    "“%s”, “%s” dosyasına aktarılamıyor: %s",  // 241
    "dosya",  // 242
    "klasör",  // 243
    "grup",  // 244
    "büyüdü",  // 245
    "yeni",  // 246
    "daha yeni",  // 247
    "daha eski",  // 248
    "sn",  // 249
    "küçüldü",  // 250
    "%s tarihinden beri",  // 251
    "değişmedi",  // 252
    "“%s” tarama olarak açılamıyor.",  // 253
    "“%s” silinemedi: %s",  // 254
    "“%s” çöpe taşınamadı: %s",  // 255
    "“%s” yazılamadı: %s",  // 256
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 257
    "“%s” salt okunur bir konumda olduğundan çöpe taşınamaz.",  // 258
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 259
    "“%s” artık taranan klasöre götürmüyor. İçindeki bir şeyi taşımadan, silmeden veya sıkıştırmadan önce yeniden tarayın.",  // 260
    "“%s” çöpte kaldı: %s",  // 261
    "📦 Klasörü sıkıştır (tar.gz)",  // 262
    "🗑 Silinmek üzere işaretle",  // 263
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
    "%s 个项目仍留在回收站中。",  // 11
    "%s 个匹配项",  // 12
    "还有 %s 个项目",  // 13
    "%s 已移到回收站。",  // 14
    "%s，属于 %s",  // 15
    "扫描或删除时出现 %s 个问题",  // 16
    "%s 个问题 · %s 个预期内，已跳过",  // 17
    "%s 可回收",  // 18
    "%s（自 %s 起）",  // 19
    "已用 %s · 可用 %s，共 %s",  // 20
    "文件(&F)",  // 21
    "帮助(&H)",  // 22
    "工具(&T)",  // 23
    "查看(&V)",  // 24
    "（第 %s 字节）",  // 25
    "--export 需要一个文件名，以及最多一个文件夹。",  // 26
    "1 个文件夹已消失 · %s",  // 27
    "通往此项目的路径上有一个文件夹是符号链接",  // 28
    "一组项目，而非单个项目",  // 29
    "文件中的某个名称为空或包含“/”。",  // 30
    "文件中的某个数字为负数或超出范围。",  // 31
    "文件中的某个值过长。",  // 32
    "关于 %s",  // 33
    "新旧",  // 34
    "已在别处计入 – 未重复扫描",  // 35
    "文件中的某个条目不符合导出格式要求的结构。",  // 36
    "其他文件系统 – 未扫描",  // 37
    "其原始名称现已被另一个项目占用",  // 38
    "其他用户",  // 39
    "其他用户的主文件夹",  // 40
    "应用程序",  // 41
    "归档文件",  // 42
    "音频",  // 43
    "自动",  // 44
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 45
    "取消",  // 46
    "取消扫描",  // 47
    "无法打开扫描",  // 48
    "无法保存扫描",  // 49
    "变化",  // 50
    "选择",  // 51
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 52
    "选择文件夹",  // 53
    "清空",  // 54
    "关闭",  // 55
    "代码/数据",  // 56
    "颜色：按文件类型或按新旧（热图）",  // 57
    "比较对象",  // 58
    "正在压缩“%s”…",  // 59
    "复制",  // 60
    "复制路径",  // 61
    "无法写入回收站记录",  // 62
    "硬链接只计算一次",  // 63
    "创建时间",  // 64
    "深色",  // 65
    "Del 标记为删除",  // 66
    "Del 从删除列表移除",  // 67
    "删除",  // 68
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 69
    "删除错误",  // 70
    "永久删除回收站中的所有内容（%s），包括之前放入的内容？此操作无法撤销。",  // 71
    "删除列表",  // 72
    "删除列表 – 从大到小",  // 73
    "删除列表：%s · %s",  // 74
    "永久删除",  // 75
    "已删除",  // 76
    "已永久删除 %s — 空间已释放。",  // 77
    "删除失败",  // 78
    "取消选择",  // 79
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 80
    "检测到的垃圾文件 – 通常可安全删除",  // 81
    "开发者",  // 82
    "免责声明",  // 83
    "关闭通知",  // 84
    "文档",  // 85
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 86
    "退出(&X)",  // 87
    "清空回收站",  // 88
    "清空回收站 (%s)",  // 89
    "整个系统 (/)",  // 90
    "所有已保存的扫描都将被删除。文件夹扫描两次后，才能再次显示增减。",  // 91
    "预期内，已跳过",  // 92
    "文件",  // 93
    "文件数",  // 94
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 95
    "文件夹已压缩",  // 96
    "每次扫描的文件夹大小保存在本机，用于显示增减。",  // 97
    "文件夹",  // 98
    "清除",  // 99
    "清除扫描历史",  // 100
    "清除扫描历史？",  // 101
    "已释放 %s。",  // 102
    "可释放：%s",  // 103
    "增减",  // 104
    "隐藏",  // 105
    "主文件夹",  // 106
    "图像",  // 107
    "在文件管理器中显示",  // 108
    "进入最大的子文件夹",  // 109
    "进入最大的子文件夹 (Alt+↓)",  // 110
    "项目会移到回收站，并可从那里还原。",  // 111
    "回收站中的项目无法移到回收站",  // 112
    "保留扫描历史",  // 113
    "Kelvora",  // 114
    "语言",  // 115
    "图例",  // 116
    "浅色",  // 117
    "日志",  // 118
    "日志（%s）",  // 119
    "图块",  // 120
    "标记为删除",  // 121
    "已标记",  // 122
    "标记、删除、压缩和文件管理器均已停用。",  // 123
    "修改时间",  // 124
    "挂载点",  // 125
    "将 %s 个项目 · %s 移到回收站？",  // 126
    "移到回收站",  // 127
    "已将 %s 移到回收站。",  // 128
    "名称",  // 129
    "名称不是有效的 UTF-8",  // 130
    "下一个",  // 131
    "无访问权限",  // 132
    "无访问权限 – 大小未知",  // 133
    "没有文件管理器响应，也没有安装用于打开文件夹的程序。请安装文件管理器，或自行打开此位置。",  // 134
    "未找到文件管理器",  // 135
    "无匹配项",  // 136
    "前 %s 个项目中无匹配",  // 137
    "没有问题。",  // 138
    "没有实际问题。",  // 139
    "此位置没有可用的回收站",  // 140
    "对从文件打开的扫描不可用：其中的文件可能不在这台计算机上。",  // 141
    "未完全删除：其中挂载了另一个文件系统，已保持原样",  // 142
    "未扫描",  // 143
    "无",  // 144
    "没有可比较的扫描",  // 145
    "此处没有可显示的内容。",  // 146
    "打开",  // 147
    "在窗口中打开保存在 FILE 中的扫描（未压缩、gzip 或 zstd）。",  // 148
    "在文件管理器中打开当前文件夹",  // 149
    "在文件管理器中打开",  // 150
    "打开菜单",  // 151
    "打开扫描",  // 152
    "打开自“%s”",  // 153
    "打开自“%s”，由 %s 写入",  // 154
    "已打开的扫描",  // 155
    "正在打开“%s” …",  // 156
    "其他",  // 157
    "其他应用的私有数据",  // 158
    "否则将包括挂载在所选文件夹下的所有内容。",  // 159
    "压缩失败",  // 160
    "路径",  // 161
    "权限被拒绝",  // 162
    "受保护",  // 163
    "受保护的系统位置",  // 164
    "快速选择",  // 165
    "读取错误（无访问权限）",  // 166
    "读取错误（已跳过挂载）",  // 167
    "只读位置",  // 168
    "远程或 FUSE 挂载 – 未扫描",  // 169
    "从删除列表移除",  // 170
    "重新打开上次扫描的文件夹",  // 171
    "重新扫描",  // 172
    "已从回收站恢复 %s。",  // 173
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 174
    "保存扫描",  // 175
    "扫描",  // 176
    "扫描 FOLDER（默认：当前文件夹），并以 ncdu 和 gdu 的 JSON 导出格式写入 FILE（“-”表示标准输出），不打开窗口。",  // 177
    "在窗口中扫描 FOLDER。",  // 178
    "扫描完成：%s 个文件",  // 179
    "扫描历史已关闭",  // 180
    "扫描已开始",  // 181
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 182
    "搜索",  // 183
    "选择",  // 184
    "设置",  // 185
    "占比",  // 186
    "显示",  // 187
    "全部显示",  // 188
    "显示日志",  // 189
    "显示版本。",  // 190
    "显示此帮助。",  // 191
    "大小",  // 192
    "大小显示的是在磁盘上实际占用的空间。",  // 193
    "小文件",  // 194
    "部分已保存的扫描无法删除。",  // 195
    "升序排列",  // 196
    "降序排列",  // 197
    "状态栏",  // 198
    "限制在同一文件系统内",  // 199
    "系统",  // 200
    "系统区域或磁盘映像 – 未扫描",  // 201
    "系统区域（归 root 所有）",  // 202
    "在此沙盒中看不到系统文件夹。",  // 203
    "无法创建归档文件。",  // 204
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 205
    "文件中的压缩数据已损坏。",  // 206
    "删除列表为空。",  // 207
    "它已由桌面的回收站接收，此处没有记录；请用文件管理器恢复",  // 208
    "无法读取文件：%s",  // 209
    "文件在其中的扫描结束前就结束了。",  // 210
    "文件为空。",  // 211
    "该文件不是 JSON 导出格式的扫描。",  // 212
    "不支持该文件的格式版本。",  // 213
    "其来源文件夹已不存在",  // 214
    "无法移动该项目",  // 215
    "无法删除该项目",  // 216
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 217
    "原始位置位于另一个文件系统上",  // 218
    "扫描结果尚未包含新的归档文件",  // 219
    "已扫描的文件夹已更改",  // 220
    "扫描的文件夹本身",  // 221
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 222
    "回收站中同名文件已过多",  // 223
    "回收站中已没有此项目",  // 224
    "主题",  // 225
    "对于大文件夹，这可能需要一些时间。",  // 226
    "此文件夹：%s",  // 227
    "这不是普通文件。",  // 228
    "这不是您的回收站文件夹",  // 229
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 230
    "工具栏",  // 231
    "树状",  // 232
    "类型",  // 233
    "输入以搜索",  // 234
    "撤销",  // 235
    "上一级",  // 236
    "上一级 (Alt+↑)",  // 237
    "视频",  // 238
    "视图：彩色图块或带精确数值的可展开树",  // 239
    "放大",  // 240
    "无法将“%s”导出到“%s”：%s",  // 241
    "文件",  // 242
    "文件夹",  // 243
    "组",  // 244
    "增加",  // 245
    "新增",  // 246
    "较新",  // 247
    "较旧",  // 248
    "秒",  // 249
    "减少",  // 250
    "自 %s 起",  // 251
    "无变化",  // 252
    "无法将“%s”作为扫描打开。",  // 253
    "无法删除“%s”：%s",  // 254
    "无法将“%s”移到回收站：%s",  // 255
    "无法写入“%s”：%s",  // 256
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 257
    "“%s”位于只读位置，无法移到回收站。",  // 258
    "“%s”受保护，无法移到回收站。",  // 259
    "“%s”不再指向已扫描的文件夹。在移动、删除或压缩其中的任何内容之前，请重新扫描。",  // 260
    "“%s”仍留在回收站中：%s",  // 261
    "📦 压缩文件夹 (tar.gz)",  // 262
    "🗑 标记为删除",  // 263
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
