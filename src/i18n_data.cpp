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
    "Detected junk – protected, cannot be removed",  // 81
    "Detected junk – usually safe to remove",  // 82
    "Developed by",  // 83
    "Disclaimer",  // 84
    "Dismiss notice",  // 85
    "Documents",  // 86
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 87
    "E&xit",  // 88
    "Empty Trash",  // 89
    "Empty Trash (%s)",  // 90
    "Entire system (/)",  // 91
    "Every stored scan is deleted. What grew can be shown again once a folder has been scanned twice.",  // 92
    "Expected, skipped",  // 93
    "File",  // 94
    "Files",  // 95
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 96
    "Folder packed",  // 97
    "Folder sizes of every scan stay on this computer, to show what grew since.",  // 98
    "Folders",  // 99
    "Forget",  // 100
    "Forget scan history",  // 101
    "Forget scan history?",  // 102
    "Freed %s.",  // 103
    "Frees up: %s",  // 104
    "Growth",  // 105
    "Hide",  // 106
    "Home Folder",  // 107
    "Images",  // 108
    "In file manager",  // 109
    "Into the largest subfolder",  // 110
    "Into the largest subfolder (Alt+↓)",  // 111
    "Items go to the Trash and can be restored from there.",  // 112
    "Items inside a trash cannot be moved to a trash",  // 113
    "Keep scan history",  // 114
    "Kelvora",  // 115
    "Language",  // 116
    "Legend",  // 117
    "Light",  // 118
    "Log",  // 119
    "Log (%s)",  // 120
    "Map",  // 121
    "Mark for deletion",  // 122
    "Marked",  // 123
    "Marking, deleting, packing and the file manager are off.",  // 124
    "Modified",  // 125
    "Mount points",  // 126
    "Move %s item · %s to Trash?|Move %s items · %s to Trash?",  // 127
    "Move to Trash",  // 128
    "Moved %s to Trash.",  // 129
    "Name",  // 130
    "Name is not valid UTF-8",  // 131
    "Next",  // 132
    "No access",  // 133
    "No access – size unknown",  // 134
    "No file manager answered, and no program for opening folders is installed. Install a file manager, or open this location yourself.",  // 135
    "No file manager found",  // 136
    "No matches",  // 137
    "No matches in the first %s items",  // 138
    "No problems.",  // 139
    "No real problems.",  // 140
    "No trash folder is available for this location",  // 141
    "Not available for a scan opened from a file: its files may not be on this computer.",  // 142
    "Not completely removed: another file system is mounted inside and was left as it is",  // 143
    "Not scanned",  // 144
    "Nothing",  // 145
    "Nothing to compare with",  // 146
    "Nothing to show here.",  // 147
    "Open",  // 148
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",  // 149
    "Open current folder in file manager",  // 150
    "Open in file manager",  // 151
    "Open menu",  // 152
    "Open scan",  // 153
    "Opened from “%s”",  // 154
    "Opened from “%s”, written by %s",  // 155
    "Opened scan",  // 156
    "Opening “%s” …",  // 157
    "Other",  // 158
    "Other apps' private data",  // 159
    "Otherwise everything mounted below the chosen folder is included.",  // 160
    "Packing failed",  // 161
    "Path",  // 162
    "Permission denied",  // 163
    "Protected",  // 164
    "Protected system location",  // 165
    "Quick Pick",  // 166
    "Read error (no access)",  // 167
    "Read error (skipped mount)",  // 168
    "Read-only location",  // 169
    "Remote or FUSE mount – not scanned",  // 170
    "Remove from delete list",  // 171
    "Reopen the last scanned folder",  // 172
    "Rescan",  // 173
    "Restored %s from Trash.",  // 174
    "Run this once in a terminal, then start the app again:",  // 175
    "Save scan",  // 176
    "Scan",  // 177
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",  // 178
    "Scan FOLDER in the window.",  // 179
    "Scan complete: %s file|Scan complete: %s files",  // 180
    "Scan history is off",  // 181
    "Scan started",  // 182
    "Scanning … on %s of %s CPU core|Scanning … on %s of %s CPU cores",  // 183
    "Search",  // 184
    "Select",  // 185
    "Settings",  // 186
    "Share",  // 187
    "Show",  // 188
    "Show all",  // 189
    "Show log",  // 190
    "Show the version.",  // 191
    "Show this help.",  // 192
    "Size",  // 193
    "Sizes show the space actually occupied on disk.",  // 194
    "Small files",  // 195
    "Some stored scans could not be deleted.",  // 196
    "Sorted ascending",  // 197
    "Sorted descending",  // 198
    "Status bar",  // 199
    "Stay on one filesystem",  // 200
    "System",  // 201
    "System area or disk image – not scanned",  // 202
    "System areas (owned by root)",  // 203
    "System folders are not visible in this sandbox.",  // 204
    "The archive could not be created.",  // 205
    "The archive is placed next to the folder, and that location is write-protected.",  // 206
    "The compressed data in the file is damaged.",  // 207
    "The delete list is empty.",  // 208
    "The desktop's trash took it and keeps no record here; restore it with the file manager",  // 209
    "The file could not be read: %s",  // 210
    "The file ends before the scan in it does.",  // 211
    "The file is empty.",  // 212
    "The file is not a scan in the JSON export format.",  // 213
    "The file's format version is not supported.",  // 214
    "The folder it came from no longer exists",  // 215
    "The item could not be moved",  // 216
    "The item could not be removed",  // 217
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 218
    "The original place is on another file system",  // 219
    "The scan does not know about the new archive yet",  // 220
    "The scanned folder has changed",  // 221
    "The scanned folder itself",  // 222
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 223
    "The trash already holds too many files of that name",  // 224
    "The trash no longer holds this item",  // 225
    "Theme",  // 226
    "This can take a while for large folders.",  // 227
    "This folder: %s",  // 228
    "This is not a regular file.",  // 229
    "This is not a trash folder of yours",  // 230
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 231
    "Tile enlarged: shown larger than its share",  // 232
    "Toolbar",  // 233
    "Tree",  // 234
    "Type",  // 235
    "Type to search",  // 236
    "Undo",  // 237
    "Up one level",  // 238
    "Up one level (Alt+↑)",  // 239
    "Video",  // 240
    "View: colored map or expandable tree with exact figures",  // 241
    "Zoom in",  // 242
    "cannot export “%s” to “%s”: %s",  // 243
    "file",  // 244
    "folder",  // 245
    "group",  // 246
    "grown",  // 247
    "new",  // 248
    "newer",  // 249
    "older",  // 250
    "s",  // 251
    "shrunk",  // 252
    "since %s",  // 253
    "unchanged",  // 254
    "“%s” cannot be opened as a scan.",  // 255
    "“%s” could not be deleted: %s",  // 256
    "“%s” could not be moved to Trash: %s",  // 257
    "“%s” could not be written: %s",  // 258
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 259
    "“%s” is in a read-only location and cannot be moved to Trash.",  // 260
    "“%s” is protected and cannot be moved to Trash.",  // 261
    "“%s” no longer leads to the folder that was scanned. Rescan it before anything in it is moved, deleted or packed.",  // 262
    "“%s” stayed in the Trash: %s",  // 263
    "📦 Compress folder (tar.gz)",  // 264
    "🗑 Mark for deletion",  // 265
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
    "Detected junk – protected, cannot be removed",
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
    "Tile enlarged: shown larger than its share",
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
    "ملفات غير ضرورية مكتشفة – محمية، لا يمكن إزالتها",  // 81
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 82
    "من تطوير",  // 83
    "إخلاء المسؤولية",  // 84
    "تجاهل الإشعار",  // 85
    "المستندات",  // 86
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 87
    "&خروج",  // 88
    "أفرغ المهملات",  // 89
    "أفرغ المهملات (%s)",  // 90
    "النظام بأكمله (/)",  // 91
    "تُحذف كل عمليات الفحص المحفوظة. يمكن عرض ما نما مجددًا بعد فحص المجلد مرتين.",  // 92
    "متوقعة، متخطاة",  // 93
    "ملف",  // 94
    "الملفات",  // 95
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 96
    "ضُغط المجلد",  // 97
    "تبقى أحجام المجلدات من كل فحص على هذا الجهاز لإظهار ما نما.",  // 98
    "المجلدات",  // 99
    "انسَ",  // 100
    "انسَ سجل الفحص",  // 101
    "أتريد نسيان سجل الفحص؟",  // 102
    "حُرّر %s.",  // 103
    "يحرّر: %s",  // 104
    "النمو",  // 105
    "أخفِ",  // 106
    "مجلد المنزل",  // 107
    "الصور",  // 108
    "في مدير الملفات",  // 109
    "إلى أكبر مجلد فرعي",  // 110
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 111
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 112
    "لا يمكن نقل العناصر الموجودة داخل المهملات إلى المهملات",  // 113
    "احتفظ بسجل الفحص",  // 114
    "Kelvora",  // 115
    "اللغة",  // 116
    "مفتاح الألوان",  // 117
    "فاتح",  // 118
    "السجل",  // 119
    "السجل (%s)",  // 120
    "خريطة",  // 121
    "علّم للحذف",  // 122
    "معلَّم",  // 123
    "التحديد والحذف والضغط ومدير الملفات معطّلة.",  // 124
    "عُدّل",  // 125
    "نقاط الوصل",  // 126
    "أتريد نقل %s عنصر · %s إلى المهملات؟|أتريد نقل %s عنصر · %s إلى المهملات؟|أتريد نقل %s عنصر · %s إلى المهملات؟|أتريد نقل %s عناصر · %s إلى المهملات؟|أتريد نقل %s عنصرًا · %s إلى المهملات؟|أتريد نقل %s عنصر · %s إلى المهملات؟",  // 127
    "انقل إلى المهملات",  // 128
    "نُقل %s إلى المهملات.",  // 129
    "الاسم",  // 130
    "الاسم ليس بترميز UTF-8 صالح",  // 131
    "التالي",  // 132
    "لا صلاحية وصول",  // 133
    "لا صلاحية وصول – الحجم مجهول",  // 134
    "لم يستجب أي مدير ملفات، ولا يوجد برنامج مثبّت لفتح المجلدات. ثبّت مدير ملفات، أو افتح هذا الموقع بنفسك.",  // 135
    "لم يُعثر على مدير ملفات",  // 136
    "لا نتائج مطابقة",  // 137
    "لا نتائج في أول %s عنصر",  // 138
    "لا مشكلات.",  // 139
    "لا مشكلات حقيقية.",  // 140
    "لا توجد مهملات متاحة لهذا المكان",  // 141
    "غير متاح لفحص مفتوح من ملف: قد لا تكون ملفاته على هذا الحاسوب.",  // 142
    "لم يُحذف بالكامل: يوجد نظام ملفات آخر مركّب بداخله وتُرك كما هو",  // 143
    "لم يُفحص",  // 144
    "لا شيء",  // 145
    "لا يوجد ما يُقارَن به",  // 146
    "لا شيء لعرضه هنا.",  // 147
    "افتح",  // 148
    "افتح في النافذة فحصًا محفوظًا في FILE (عادي أو gzip أو zstd).",  // 149
    "افتح المجلد الحالي في مدير الملفات",  // 150
    "افتح في مدير الملفات",  // 151
    "فتح القائمة",  // 152
    "فتح فحص محفوظ",  // 153
    "مفتوح من «%s»",  // 154
    "مفتوح من «%s»، كتبه %s",  // 155
    "فحص مفتوح من ملف",  // 156
    "جارٍ فتح «%s» …",  // 157
    "أخرى",  // 158
    "البيانات الخاصة بتطبيقات أخرى",  // 159
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 160
    "فشل الضغط",  // 161
    "المسار",  // 162
    "رُفض الإذن",  // 163
    "محمي",  // 164
    "مكان نظام محمي",  // 165
    "اختيار سريع",  // 166
    "خطأ في القراءة (لا صلاحية وصول)",  // 167
    "خطأ في القراءة (وصل متخطى)",  // 168
    "مكان للقراءة فقط",  // 169
    "وصل بعيد أو FUSE – لم يُفحص",  // 170
    "أزل من قائمة الحذف",  // 171
    "أعد فتح آخر مجلد مفحوص",  // 172
    "أعد الفحص",  // 173
    "استُعيد %s من المهملات.",  // 174
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 175
    "حفظ الفحص",  // 176
    "الفحص",  // 177
    "افحص FOLDER (افتراضيًا: المجلد الحالي) واكتبه في FILE بتنسيق تصدير JSON الخاص بـ ncdu وgdu (‎-‎ للإخراج القياسي)، دون نافذة.",  // 178
    "افحص FOLDER في النافذة.",  // 179
    "اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملفات|اكتمل الفحص: %s ملفًا|اكتمل الفحص: %s ملف",  // 180
    "سجل الفحص معطّل",  // 181
    "بدأ الفحص",  // 182
    "يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 183
    "ابحث",  // 184
    "تحديد",  // 185
    "الإعدادات",  // 186
    "الحصة",  // 187
    "أظهر",  // 188
    "أظهر الكل",  // 189
    "أظهر السجل",  // 190
    "اعرض الإصدار.",  // 191
    "اعرض هذه المساعدة.",  // 192
    "الحجم",  // 193
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 194
    "ملفات صغيرة",  // 195
    "تعذّر حذف بعض عمليات الفحص المحفوظة.",  // 196
    "مرتب تصاعديًا",  // 197
    "مرتب تنازليًا",  // 198
    "شريط الحالة",  // 199
    "ابقَ ضمن نظام ملفات واحد",  // 200
    "النظام",  // 201
    "منطقة نظام أو صورة قرص – لم تُفحص",  // 202
    "مناطق النظام (يملكها الجذر)",  // 203
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 204
    "تعذّر إنشاء الأرشيف.",  // 205
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 206
    "البيانات المضغوطة في الملف تالفة.",  // 207
    "قائمة الحذف فارغة.",  // 208
    "نقلته مهملات سطح المكتب دون أن تترك سجلًا هنا؛ استعده بمدير الملفات",  // 209
    "تعذّرت قراءة الملف: %s",  // 210
    "ينتهي الملف قبل أن ينتهي الفحص الذي فيه.",  // 211
    "الملف فارغ.",  // 212
    "الملف ليس فحصًا بتنسيق تصدير JSON.",  // 213
    "إصدار تنسيق الملف غير مدعوم.",  // 214
    "المجلد الذي جاء منه لم يعد موجودًا",  // 215
    "تعذّر نقل العنصر",  // 216
    "تعذّر حذف العنصر",  // 217
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 218
    "المكان الأصلي على نظام ملفات آخر",  // 219
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 220
    "تغيّر المجلد المفحوص",  // 221
    "المجلد المفحوص نفسه",  // 222
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 223
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 224
    "لم تعد المهملات تحتوي على هذا العنصر",  // 225
    "السمة",  // 226
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 227
    "هذا المجلد: %s",  // 228
    "هذا ليس ملفًا عاديًا.",  // 229
    "هذا ليس مجلد مهملات خاصًا بك",  // 230
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 231
    "مربع مكبَّر: يظهر أكبر من حصته",  // 232
    "شريط الأدوات",  // 233
    "شجرة",  // 234
    "النوع",  // 235
    "اكتب للبحث",  // 236
    "تراجع",  // 237
    "مستوى واحد لأعلى",  // 238
    "مستوى واحد لأعلى (Alt+↑)",  // 239
    "الفيديو",  // 240
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 241
    "قرّب",  // 242
    "تعذّر تصدير «%s» إلى «%s»: %s",  // 243
    "ملف",  // 244
    "مجلد",  // 245
    "مجموعة",  // 246
    "نما",  // 247
    "جديد",  // 248
    "أحدث",  // 249
    "أقدم",  // 250
    "ث",  // 251
    "تقلّص",  // 252
    "منذ %s",  // 253
    "دون تغيير",  // 254
    "لا يمكن فتح «%s» كفحص.",  // 255
    "تعذّر حذف «%s»: %s",  // 256
    "تعذّر نقل «%s» إلى المهملات: %s",  // 257
    "تعذّرت كتابة «%s»: %s",  // 258
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 259
    "«%s» في مكان للقراءة فقط ولا يمكن نقله إلى المهملات.",  // 260
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 261
    "لم يعد «%s» يؤدي إلى المجلد الذي فُحص. أعد فحصه قبل نقل أي شيء فيه أو حذفه أو ضغطه.",  // 262
    "بقي «%s» في المهملات: %s",  // 263
    "📦 اضغط المجلد (tar.gz)",  // 264
    "🗑 علّم للحذف",  // 265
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
    "Zjištěná nepotřebná data – chráněno, nelze odstranit",  // 81
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 82
    "Vyvinul",  // 83
    "Upozornění",  // 84
    "Zavřít oznámení",  // 85
    "Dokumenty",  // 86
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 87
    "&Ukončit",  // 88
    "Vyprázdnit koš",  // 89
    "Vyprázdnit koš (%s)",  // 90
    "Celý systém (/)",  // 91
    "Všechna uložená prohledávání budou smazána. Co narostlo, lze znovu zobrazit, jakmile bude složka prohledána dvakrát.",  // 92
    "Očekávané, přeskočené",  // 93
    "Soubor",  // 94
    "Soubory",  // 95
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 96
    "Složka zkomprimována",  // 97
    "Velikosti složek z každého prohledávání zůstanou zde, aby bylo vidět, co narostlo.",  // 98
    "Složky",  // 99
    "Zapomenout",  // 100
    "Zapomenout historii prohledávání",  // 101
    "Zapomenout historii prohledávání?",  // 102
    "Uvolněno %s.",  // 103
    "Uvolní: %s",  // 104
    "Nárůst",  // 105
    "Skrýt",  // 106
    "Domovská složka",  // 107
    "Obrázky",  // 108
    "Ve správci souborů",  // 109
    "Do největší podsložky",  // 110
    "Do největší podsložky (Alt+↓)",  // 111
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 112
    "Položky uvnitř koše nelze přesunout do koše",  // 113
    "Uchovávat historii prohledávání",  // 114
    "Kelvora",  // 115
    "Jazyk",  // 116
    "Legenda",  // 117
    "Světlý",  // 118
    "Protokol",  // 119
    "Protokol (%s)",  // 120
    "Mapa",  // 121
    "Označit ke smazání",  // 122
    "Označeno",  // 123
    "Označování, mazání, komprimace a správce souborů jsou vypnuté.",  // 124
    "Změněno",  // 125
    "Přípojné body",  // 126
    "Přesunout do koše %s položku · %s?|Přesunout do koše %s položky · %s?|Přesunout do koše %s položek · %s?",  // 127
    "Přesunout do koše",  // 128
    "Do koše přesunuto %s.",  // 129
    "Název",  // 130
    "Název není platné UTF-8",  // 131
    "Další",  // 132
    "Bez přístupu",  // 133
    "Bez přístupu – velikost neznámá",  // 134
    "Žádný správce souborů neodpověděl a není nainstalován žádný program pro otevírání složek. Nainstalujte správce souborů, nebo toto umístění otevřete sami.",  // 135
    "Nebyl nalezen žádný správce souborů",  // 136
    "Žádné výsledky",  // 137
    "Žádná shoda mezi prvními %s položkami",  // 138
    "Žádné problémy.",  // 139
    "Žádné skutečné problémy.",  // 140
    "Pro toto umístění není k dispozici žádný koš",  // 141
    "Není k dispozici u prohledávání otevřeného ze souboru: jeho soubory na tomto počítači být nemusí.",  // 142
    "Neodstraněno úplně: uvnitř je připojen jiný souborový systém, který zůstal beze změny",  // 143
    "Neprohledáno",  // 144
    "Nic",  // 145
    "Není s čím porovnat",  // 146
    "Není tu nic k zobrazení.",  // 147
    "Otevřít",  // 148
    "Otevře v okně prohledávání uložené ve FILE (prosté, gzip nebo zstd).",  // 149
    "Otevřít aktuální složku ve správci souborů",  // 150
    "Otevřít ve správci souborů",  // 151
    "Otevřít nabídku",  // 152
    "Otevřít prohledávání",  // 153
    "Otevřeno z „%s“",  // 154
    "Otevřeno z „%s“, zapsal %s",  // 155
    "Otevřené prohledávání",  // 156
    "Otevírá se „%s“ …",  // 157
    "Ostatní",  // 158
    "Soukromá data jiných aplikací",  // 159
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 160
    "Komprimace selhala",  // 161
    "Cesta",  // 162
    "Přístup odepřen",  // 163
    "Chráněno",  // 164
    "Chráněné systémové umístění",  // 165
    "Rychlý výběr",  // 166
    "Chyba čtení (bez přístupu)",  // 167
    "Chyba čtení (přeskočené připojení)",  // 168
    "Umístění jen pro čtení",  // 169
    "Vzdálené připojení nebo FUSE – neprohledáno",  // 170
    "Odebrat ze seznamu ke smazání",  // 171
    "Znovu otevřít naposledy prohledanou složku",  // 172
    "Znovu prohledat",  // 173
    "Z koše obnoveno %s.",  // 174
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 175
    "Uložit prohledávání",  // 176
    "Prohledávání",  // 177
    "Prohledá FOLDER (výchozí: aktuální složka) a zapíše jej do FILE ve formátu exportu JSON programů ncdu a gdu („-“ pro standardní výstup), bez okna.",  // 178
    "Prohledá FOLDER v okně.",  // 179
    "Prohledávání dokončeno: %s soubor|Prohledávání dokončeno: %s soubory|Prohledávání dokončeno: %s souborů",  // 180
    "Historie prohledávání je vypnutá",  // 181
    "Prohledávání zahájeno",  // 182
    "Prohledávání… na %s z %s jádra procesoru|Prohledávání… na %s z %s jader procesoru|Prohledávání… na %s z %s jader procesoru",  // 183
    "Hledat",  // 184
    "Vybrat",  // 185
    "Nastavení",  // 186
    "Podíl",  // 187
    "Zobrazit",  // 188
    "Zobrazit vše",  // 189
    "Zobrazit protokol",  // 190
    "Zobrazí verzi.",  // 191
    "Zobrazí tuto nápovědu.",  // 192
    "Velikost",  // 193
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 194
    "Malé soubory",  // 195
    "Některá uložená prohledávání nelze smazat.",  // 196
    "Seřazeno vzestupně",  // 197
    "Seřazeno sestupně",  // 198
    "Stavová lišta",  // 199
    "Zůstat na jednom souborovém systému",  // 200
    "Systém",  // 201
    "Systémová oblast nebo obraz disku – neprohledáno",  // 202
    "Systémové oblasti (vlastní root)",  // 203
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 204
    "Archiv se nepodařilo vytvořit.",  // 205
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 206
    "Komprimovaná data v souboru jsou poškozená.",  // 207
    "Seznam ke smazání je prázdný.",  // 208
    "Přesunul ji koš prostředí, který zde nevede žádný záznam; obnovte ji ve správci souborů",  // 209
    "Soubor nelze přečíst: %s",  // 210
    "Soubor končí dřív než prohledávání v něm.",  // 211
    "Soubor je prázdný.",  // 212
    "Soubor není prohledávání ve formátu exportu JSON.",  // 213
    "Verze formátu souboru není podporována.",  // 214
    "Složka, ze které pochází, už neexistuje",  // 215
    "Položku se nepodařilo přesunout",  // 216
    "Položku nebylo možné odstranit",  // 217
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 218
    "Původní umístění je na jiném souborovém systému",  // 219
    "Prohledávání o novém archivu zatím neví",  // 220
    "Prohledávaná složka se změnila",  // 221
    "Samotná prohledávaná složka",  // 222
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 223
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 224
    "Koš už tuto položku neobsahuje",  // 225
    "Motiv",  // 226
    "U velkých složek to může chvíli trvat.",  // 227
    "Tato složka: %s",  // 228
    "Toto není běžný soubor.",  // 229
    "Toto není vaše složka koše",  // 230
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 231
    "Zvětšená dlaždice: zobrazena větší, než odpovídá jejímu podílu",  // 232
    "Nástrojová lišta",  // 233
    "Strom",  // 234
    "Typ",  // 235
    "Pište pro hledání",  // 236
    "Zpět",  // 237
    "O úroveň výš",  // 238
    "O úroveň výš (Alt+↑)",  // 239
    "Video",  // 240
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 241
    "Přiblížit",  // 242
    "„%s“ nelze exportovat do „%s“: %s",  // 243
    "soubor",  // 244
    "složka",  // 245
    "skupina",  // 246
    "zvětšeno",  // 247
    "nová",  // 248
    "novější",  // 249
    "starší",  // 250
    "s",  // 251
    "zmenšeno",  // 252
    "od %s",  // 253
    "beze změny",  // 254
    "„%s“ nelze otevřít jako prohledávání.",  // 255
    "Položku „%s“ se nepodařilo smazat: %s",  // 256
    "Položku „%s“ se nepodařilo přesunout do koše: %s",  // 257
    "„%s“ nelze zapsat: %s",  // 258
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 259
    "Položka „%s“ je v umístění jen pro čtení a nelze ji přesunout do koše.",  // 260
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 261
    "„%s“ už nevede ke složce, která byla prohledána. Než v ní něco přesunete, smažete nebo zkomprimujete, prohledejte ji znovu.",  // 262
    "Položka „%s“ zůstala v koši: %s",  // 263
    "📦 Komprimovat složku (tar.gz)",  // 264
    "🗑 Označit ke smazání",  // 265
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
    "Fundet skrald – beskyttet, kan ikke fjernes",  // 81
    "Fundet skrald – normalt sikkert at fjerne",  // 82
    "Udviklet af",  // 83
    "Ansvarsfraskrivelse",  // 84
    "Luk meddelelse",  // 85
    "Dokumenter",  // 86
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 87
    "&Afslut",  // 88
    "Tøm papirkurven",  // 89
    "Tøm papirkurven (%s)",  // 90
    "Hele systemet (/)",  // 91
    "Alle gemte skanninger slettes. Hvad der er vokset, kan vises igen, når en mappe er blevet skannet to gange.",  // 92
    "Forventede, sprunget over",  // 93
    "Fil",  // 94
    "Filer",  // 95
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 96
    "Mappe komprimeret",  // 97
    "Mappestørrelser fra hver skanning gemmes her for at vise, hvad der er vokset.",  // 98
    "Mapper",  // 99
    "Glem",  // 100
    "Glem skanningshistorik",  // 101
    "Glem skanningshistorikken?",  // 102
    "Frigjorde %s.",  // 103
    "Frigør: %s",  // 104
    "Vækst",  // 105
    "Skjul",  // 106
    "Hjemmemappe",  // 107
    "Billeder",  // 108
    "I filhåndtering",  // 109
    "Ind i den største undermappe",  // 110
    "Ind i den største undermappe (Alt+↓)",  // 111
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 112
    "Elementer i en papirkurv kan ikke flyttes til en papirkurv",  // 113
    "Gem skanningshistorik",  // 114
    "Kelvora",  // 115
    "Sprog",  // 116
    "Farveforklaring",  // 117
    "Lys",  // 118
    "Logbog",  // 119
    "Logbog (%s)",  // 120
    "Kort",  // 121
    "Markér til sletning",  // 122
    "Markeret",  // 123
    "Markering, sletning, komprimering og filhåndtering er slået fra.",  // 124
    "Ændret",  // 125
    "Monteringspunkter",  // 126
    "Flyt %s element · %s til papirkurven?|Flyt %s elementer · %s til papirkurven?",  // 127
    "Flyt til papirkurven",  // 128
    "Flyttede %s til papirkurven.",  // 129
    "Navn",  // 130
    "Navnet er ikke gyldig UTF-8",  // 131
    "Næste",  // 132
    "Ingen adgang",  // 133
    "Ingen adgang – størrelse ukendt",  // 134
    "Ingen filhåndtering svarede, og der er ikke installeret noget program til at åbne mapper. Installér en filhåndtering, eller åbn placeringen selv.",  // 135
    "Ingen filhåndtering fundet",  // 136
    "Ingen resultater",  // 137
    "Ingen resultater blandt de første %s elementer",  // 138
    "Ingen problemer.",  // 139
    "Ingen egentlige problemer.",  // 140
    "Der findes ingen papirkurv til denne placering",  // 141
    "Ikke tilgængelig for en skanning åbnet fra en fil: dens filer er måske ikke på denne computer.",  // 142
    "Ikke helt fjernet: et andet filsystem er monteret indeni og blev ladt urørt",  // 143
    "Ikke skannet",  // 144
    "Intet",  // 145
    "Intet at sammenligne med",  // 146
    "Her er intet at vise.",  // 147
    "Åbn",  // 148
    "Åbner en skanning gemt i FILE (ukomprimeret, gzip eller zstd) i vinduet.",  // 149
    "Åbn den aktuelle mappe i filhåndtering",  // 150
    "Åbn i filhåndtering",  // 151
    "Åbn menu",  // 152
    "Åbn skanning",  // 153
    "Åbnet fra “%s”",  // 154
    "Åbnet fra “%s”, skrevet af %s",  // 155
    "Åbnet skanning",  // 156
    "Åbner “%s” …",  // 157
    "Andet",  // 158
    "Andre programmers private data",  // 159
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 160
    "Komprimering mislykkedes",  // 161
    "Sti",  // 162
    "Adgang nægtet",  // 163
    "Beskyttet",  // 164
    "Beskyttet systemplacering",  // 165
    "Hurtigvalg",  // 166
    "Læsefejl (ingen adgang)",  // 167
    "Læsefejl (montering sprunget over)",  // 168
    "Skrivebeskyttet placering",  // 169
    "Netværks- eller FUSE-montering – ikke skannet",  // 170
    "Fjern fra slettelisten",  // 171
    "Genåbn den sidst skannede mappe",  // 172
    "Skan igen",  // 173
    "Gendannede %s fra papirkurven.",  // 174
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 175
    "Gem skanning",  // 176
    "Skanning",  // 177
    "Skanner FOLDER (standard: den aktuelle mappe) og skriver den til FILE i ncdu og gdus JSON-eksportformat (“-” for standardoutput), uden vindue.",  // 178
    "Skanner FOLDER i vinduet.",  // 179
    "Skanning færdig: %s fil|Skanning færdig: %s filer",  // 180
    "Skanningshistorik er slået fra",  // 181
    "Skanning startet",  // 182
    "Skanner … på %s af %s CPU-kerne|Skanner … på %s af %s CPU-kerner",  // 183
    "Søg",  // 184
    "Vælg",  // 185
    "Indstillinger",  // 186
    "Andel",  // 187
    "Vis",  // 188
    "Vis alle",  // 189
    "Vis logbog",  // 190
    "Viser versionen.",  // 191
    "Viser denne hjælp.",  // 192
    "Størrelse",  // 193
    "Størrelser viser den plads, der faktisk optages på disken.",  // 194
    "Små filer",  // 195
    "Nogle gemte skanninger kunne ikke slettes.",  // 196
    "Sorteret stigende",  // 197
    "Sorteret faldende",  // 198
    "Statuslinje",  // 199
    "Bliv på ét filsystem",  // 200
    "System",  // 201
    "Systemområde eller diskaftryk – ikke skannet",  // 202
    "Systemområder (ejet af root)",  // 203
    "Systemmapper er ikke synlige i denne sandkasse.",  // 204
    "Arkivet kunne ikke oprettes.",  // 205
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 206
    "De komprimerede data i filen er beskadigede.",  // 207
    "Slettelisten er tom.",  // 208
    "Skrivebordets papirkurv tog den og gemmer ingen registrering her; gendan den med filhåndteringen",  // 209
    "Filen kunne ikke læses: %s",  // 210
    "Filen slutter, før skanningen i den gør.",  // 211
    "Filen er tom.",  // 212
    "Filen er ikke en skanning i JSON-eksportformatet.",  // 213
    "Filens formatversion understøttes ikke.",  // 214
    "Mappen, det kom fra, findes ikke længere",  // 215
    "Elementet kunne ikke flyttes",  // 216
    "Elementet kunne ikke fjernes",  // 217
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 218
    "Den oprindelige placering ligger på et andet filsystem",  // 219
    "Skanningen kender endnu ikke det nye arkiv",  // 220
    "Den skannede mappe er ændret",  // 221
    "Selve den skannede mappe",  // 222
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 223
    "Papirkurven indeholder allerede for mange filer med det navn",  // 224
    "Papirkurven indeholder ikke længere dette element",  // 225
    "Tema",  // 226
    "Det kan tage et stykke tid for store mapper.",  // 227
    "Denne mappe: %s",  // 228
    "Dette er ikke en almindelig fil.",  // 229
    "Dette er ikke en af dine papirkurvsmapper",  // 230
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 231
    "Forstørret felt: vist større end sin andel",  // 232
    "Værktøjslinje",  // 233
    "Træ",  // 234
    "Type",  // 235
    "Skriv for at søge",  // 236
    "Fortryd",  // 237
    "Et niveau op",  // 238
    "Et niveau op (Alt+↑)",  // 239
    "Video",  // 240
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 241
    "Zoom ind",  // 242
    "kan ikke eksportere “%s” til “%s”: %s",  // 243
    "fil",  // 244
    "mappe",  // 245
    "gruppe",  // 246
    "vokset",  // 247
    "ny",  // 248
    "nyere",  // 249
    "ældre",  // 250
    "s",  // 251
    "skrumpet",  // 252
    "siden %s",  // 253
    "uændret",  // 254
    "“%s” kan ikke åbnes som en skanning.",  // 255
    "“%s” kunne ikke slettes: %s",  // 256
    "“%s” kunne ikke flyttes til papirkurven: %s",  // 257
    "“%s” kunne ikke skrives: %s",  // 258
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 259
    "“%s” ligger på en skrivebeskyttet placering og kan ikke flyttes til papirkurven.",  // 260
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 261
    "“%s” fører ikke længere til den mappe, der blev skannet. Skan den igen, før noget i den flyttes, slettes eller komprimeres.",  // 262
    "“%s” blev i papirkurven: %s",  // 263
    "📦 Komprimér mappe (tar.gz)",  // 264
    "🗑 Markér til sletning",  // 265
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
    "Erkannter Datenmüll – geschützt, nicht entfernbar",  // 81
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 82
    "Entwickelt von",  // 83
    "Haftungsausschluss",  // 84
    "Hinweis schließen",  // 85
    "Dokumente",  // 86
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 87
    "&Beenden",  // 88
    "Papierkorb leeren",  // 89
    "Papierkorb leeren (%s)",  // 90
    "Gesamtes System (/)",  // 91
    "Alle gespeicherten Scans werden gelöscht. Was gewachsen ist, lässt sich wieder zeigen, sobald ein Ordner zweimal gescannt wurde.",  // 92
    "Erwartet, übersprungen",  // 93
    "Datei",  // 94
    "Dateien",  // 95
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 96
    "Ordner komprimiert",  // 97
    "Ordnergrößen jedes Scans bleiben hier gespeichert, um den Zuwachs zu zeigen.",  // 98
    "Ordner",  // 99
    "Vergessen",  // 100
    "Scan-Verlauf vergessen",  // 101
    "Scan-Verlauf vergessen?",  // 102
    "%s freigegeben.",  // 103
    "Gibt frei: %s",  // 104
    "Zuwachs",  // 105
    "Ausblenden",  // 106
    "Persönlicher Ordner",  // 107
    "Bilder",  // 108
    "Im Dateimanager",  // 109
    "In den größten Unterordner",  // 110
    "In den größten Unterordner (Alt+↓)",  // 111
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 112
    "Objekte in einem Papierkorb können nicht in einen Papierkorb verschoben werden",  // 113
    "Scan-Verlauf behalten",  // 114
    "Kelvora",  // 115
    "Sprache",  // 116
    "Legende",  // 117
    "Hell",  // 118
    "Protokoll",  // 119
    "Protokoll (%s)",  // 120
    "Karte",  // 121
    "Zum Löschen vormerken",  // 122
    "Vorgemerkt",  // 123
    "Markieren, Löschen, Komprimieren und der Dateimanager sind aus.",  // 124
    "Geändert",  // 125
    "Einhängepunkte",  // 126
    "%s Element · %s in den Papierkorb verschieben?|%s Elemente · %s in den Papierkorb verschieben?",  // 127
    "In den Papierkorb verschieben",  // 128
    "%s in den Papierkorb verschoben.",  // 129
    "Name",  // 130
    "Name ist kein gültiges UTF-8",  // 131
    "Nächster",  // 132
    "Kein Zugriff",  // 133
    "Kein Zugriff – Größe unbekannt",  // 134
    "Kein Dateimanager hat geantwortet, und es ist kein Programm zum Öffnen von Ordnern installiert. Installieren Sie einen Dateimanager oder öffnen Sie diesen Ort selbst.",  // 135
    "Kein Dateimanager gefunden",  // 136
    "Keine Treffer",  // 137
    "Keine Treffer in den ersten %s Elementen",  // 138
    "Keine Probleme.",  // 139
    "Keine echten Probleme.",  // 140
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 141
    "Nicht verfügbar für einen aus einer Datei geöffneten Scan: Seine Dateien sind vielleicht nicht auf diesem Computer.",  // 142
    "Nicht vollständig entfernt: Darin ist ein anderes Dateisystem eingehängt, das unverändert blieb",  // 143
    "Nicht gescannt",  // 144
    "Nichts",  // 145
    "Nichts zum Vergleichen",  // 146
    "Hier gibt es nichts anzuzeigen.",  // 147
    "Öffnen",  // 148
    "Öffnet einen in FILE gespeicherten Scan (unkomprimiert, gzip oder zstd) im Fenster.",  // 149
    "Aktuellen Ordner im Dateimanager öffnen",  // 150
    "Im Dateimanager öffnen",  // 151
    "Menü öffnen",  // 152
    "Scan öffnen",  // 153
    "Geöffnet aus „%s“",  // 154
    "Geöffnet aus „%s“, geschrieben von %s",  // 155
    "Geöffneter Scan",  // 156
    "„%s“ wird geöffnet …",  // 157
    "Sonstiges",  // 158
    "Private Daten anderer Apps",  // 159
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 160
    "Komprimieren fehlgeschlagen",  // 161
    "Pfad",  // 162
    "Zugriff verweigert",  // 163
    "Geschützt",  // 164
    "Geschützter Systemort",  // 165
    "Schnellauswahl",  // 166
    "Lesefehler (kein Zugriff)",  // 167
    "Lesefehler (Einhängepunkt übersprungen)",  // 168
    "Schreibgeschützter Ort",  // 169
    "Netzwerk- oder FUSE-Einhängepunkt – nicht gescannt",  // 170
    "Aus der Löschliste entfernen",  // 171
    "Zuletzt gescannten Ordner erneut öffnen",  // 172
    "Neu scannen",  // 173
    "%s aus dem Papierkorb wiederhergestellt.",  // 174
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 175
    "Scan speichern",  // 176
    "Scannen",  // 177
    "Scannt FOLDER (Standard: der aktuelle Ordner) und schreibt ihn im JSON-Exportformat von ncdu und gdu in FILE („-“ für die Standardausgabe), ohne Fenster.",  // 178
    "Scannt FOLDER im Fenster.",  // 179
    "Scan abgeschlossen: %s Datei|Scan abgeschlossen: %s Dateien",  // 180
    "Scan-Verlauf ist aus",  // 181
    "Scan gestartet",  // 182
    "Scannen … auf %s von %s CPU-Kern|Scannen … auf %s von %s CPU-Kernen",  // 183
    "Suche",  // 184
    "Auswählen",  // 185
    "Einstellungen",  // 186
    "Anteil",  // 187
    "Anzeigen",  // 188
    "Alle anzeigen",  // 189
    "Protokoll anzeigen",  // 190
    "Zeigt die Version.",  // 191
    "Zeigt diese Hilfe.",  // 192
    "Größe",  // 193
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 194
    "Kleine Dateien",  // 195
    "Einige gespeicherte Scans konnten nicht gelöscht werden.",  // 196
    "Aufsteigend sortiert",  // 197
    "Absteigend sortiert",  // 198
    "Statusleiste",  // 199
    "Im selben Dateisystem bleiben",  // 200
    "System",  // 201
    "Systembereich oder Datenträgerabbild – nicht gescannt",  // 202
    "Systembereiche (gehören root)",  // 203
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 204
    "Das Archiv konnte nicht erstellt werden.",  // 205
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 206
    "Die komprimierten Daten in der Datei sind beschädigt.",  // 207
    "Die Löschliste ist leer.",  // 208
    "Der Papierkorb der Arbeitsumgebung hat es übernommen und hier nichts vermerkt; stellen Sie es im Dateimanager wieder her",  // 209
    "Die Datei konnte nicht gelesen werden: %s",  // 210
    "Die Datei endet vor dem Scan darin.",  // 211
    "Die Datei ist leer.",  // 212
    "Die Datei ist kein Scan im JSON-Exportformat.",  // 213
    "Die Formatversion der Datei wird nicht unterstützt.",  // 214
    "Der Ordner, aus dem es stammt, existiert nicht mehr",  // 215
    "Das Element konnte nicht verschoben werden",  // 216
    "Das Objekt konnte nicht entfernt werden",  // 217
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 218
    "Der ursprüngliche Ort liegt auf einem anderen Dateisystem",  // 219
    "Der Scan kennt das neue Archiv noch nicht",  // 220
    "Der gescannte Ordner hat sich geändert",  // 221
    "Der gescannte Ordner selbst",  // 222
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 223
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 224
    "Der Papierkorb enthält dieses Objekt nicht mehr",  // 225
    "Design",  // 226
    "Bei großen Ordnern kann das eine Weile dauern.",  // 227
    "Dieser Ordner: %s",  // 228
    "Das ist keine gewöhnliche Datei.",  // 229
    "Dies ist kein Papierkorb-Ordner von Ihnen",  // 230
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 231
    "Vergrößerte Kachel: größer dargestellt als ihr Anteil",  // 232
    "Werkzeugleiste",  // 233
    "Baum",  // 234
    "Typ",  // 235
    "Tippen zum Suchen",  // 236
    "Rückgängig",  // 237
    "Eine Ebene nach oben",  // 238
    "Eine Ebene nach oben (Alt+↑)",  // 239
    "Video",  // 240
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 241
    "Hineinzoomen",  // 242
    "„%s“ kann nicht nach „%s“ exportiert werden: %s",  // 243
    "Datei",  // 244
    "Ordner",  // 245
    "Gruppe",  // 246
    "gewachsen",  // 247
    "neu",  // 248
    "neuer",  // 249
    "älter",  // 250
    "s",  // 251
    "geschrumpft",  // 252
    "seit %s",  // 253
    "unverändert",  // 254
    "„%s“ kann nicht als Scan geöffnet werden.",  // 255
    "„%s“ konnte nicht gelöscht werden: %s",  // 256
    "„%s“ konnte nicht in den Papierkorb verschoben werden: %s",  // 257
    "„%s“ konnte nicht geschrieben werden: %s",  // 258
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 259
    "„%s“ liegt an einem schreibgeschützten Ort und kann nicht in den Papierkorb verschoben werden.",  // 260
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 261
    "„%s“ führt nicht mehr zu dem Ordner, der gescannt wurde. Scannen Sie ihn erneut, bevor darin etwas verschoben, gelöscht oder komprimiert wird.",  // 262
    "„%s“ ist im Papierkorb geblieben: %s",  // 263
    "📦 Ordner komprimieren (tar.gz)",  // 264
    "🗑 Zum Löschen vormerken",  // 265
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
    "Περιττά αρχεία – προστατεύονται, δεν μπορούν να αφαιρεθούν",  // 81
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 82
    "Ανάπτυξη από",  // 83
    "Αποποίηση ευθυνών",  // 84
    "Απόρριψη ειδοποίησης",  // 85
    "Έγγραφα",  // 86
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 87
    "Έ&ξοδος",  // 88
    "Άδειασμα απορριμμάτων",  // 89
    "Άδειασμα απορριμμάτων (%s)",  // 90
    "Ολόκληρο το σύστημα (/)",  // 91
    "Όλες οι αποθηκευμένες σαρώσεις διαγράφονται. Η αύξηση θα εμφανιστεί ξανά μόλις ένας φάκελος σαρωθεί δύο φορές.",  // 92
    "Αναμενόμενα, παραλείφθηκαν",  // 93
    "Αρχείο",  // 94
    "Αρχεία",  // 95
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 96
    "Ο φάκελος συμπιέστηκε",  // 97
    "Τα μεγέθη φακέλων κάθε σάρωσης μένουν εδώ για να φαίνεται η αύξηση.",  // 98
    "Φάκελοι",  // 99
    "Διαγραφή",  // 100
    "Διαγραφή ιστορικού σαρώσεων",  // 101
    "Διαγραφή ιστορικού σαρώσεων;",  // 102
    "Ελευθερώθηκαν %s.",  // 103
    "Ελευθερώνει: %s",  // 104
    "Αύξηση",  // 105
    "Απόκρυψη",  // 106
    "Προσωπικός φάκελος",  // 107
    "Εικόνες",  // 108
    "Άνοιγμα φακέλου",  // 109
    "Στον μεγαλύτερο υποφάκελο",  // 110
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 111
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 112
    "Τα στοιχεία μέσα στα απορρίμματα δεν μπορούν να μετακινηθούν στα απορρίμματα",  // 113
    "Διατήρηση ιστορικού σαρώσεων",  // 114
    "Kelvora",  // 115
    "Γλώσσα",  // 116
    "Υπόμνημα",  // 117
    "Φωτεινό",  // 118
    "Καταγραφή",  // 119
    "Καταγραφή (%s)",  // 120
    "Χάρτης",  // 121
    "Σήμανση για διαγραφή",  // 122
    "Σημειωμένο",  // 123
    "Η επισήμανση, η διαγραφή, η συμπίεση και η διαχείριση αρχείων είναι ανενεργές.",  // 124
    "Τροποποίηση",  // 125
    "Σημεία προσάρτησης",  // 126
    "Μετακίνηση %s στοιχείου · %s στα απορρίμματα;|Μετακίνηση %s στοιχείων · %s στα απορρίμματα;",  // 127
    "Μετακίνηση στα απορρίμματα",  // 128
    "Μετακινήθηκαν %s στα απορρίμματα.",  // 129
    "Όνομα",  // 130
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 131
    "Επόμενο",  // 132
    "Χωρίς πρόσβαση",  // 133
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 134
    "Καμία διαχείριση αρχείων δεν απάντησε και δεν είναι εγκατεστημένο πρόγραμμα για το άνοιγμα φακέλων. Εγκαταστήστε μια διαχείριση αρχείων ή ανοίξτε αυτή τη θέση μόνοι σας.",  // 135
    "Δεν βρέθηκε διαχείριση αρχείων",  // 136
    "Κανένα αποτέλεσμα",  // 137
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 138
    "Κανένα πρόβλημα.",  // 139
    "Κανένα πραγματικό πρόβλημα.",  // 140
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 141
    "Δεν είναι διαθέσιμο για σάρωση που άνοιξε από αρχείο: τα αρχεία της ίσως δεν βρίσκονται σε αυτόν τον υπολογιστή.",  // 142
    "Δεν αφαιρέθηκε πλήρως: μέσα είναι προσαρτημένο άλλο σύστημα αρχείων, που έμεινε ως είχε",  // 143
    "Δεν σαρώθηκε",  // 144
    "Τίποτα",  // 145
    "Τίποτα για σύγκριση",  // 146
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 147
    "Άνοιγμα",  // 148
    "Ανοίγει στο παράθυρο μια σάρωση αποθηκευμένη στο FILE (απλό, gzip ή zstd).",  // 149
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 150
    "Άνοιγμα στη διαχείριση αρχείων",  // 151
    "Άνοιγμα μενού",  // 152
    "Άνοιγμα σάρωσης",  // 153
    "Άνοιξε από το «%s»",  // 154
    "Άνοιξε από το «%s», γράφτηκε από %s",  // 155
    "Ανοιγμένη σάρωση",  // 156
    "Άνοιγμα του «%s» …",  // 157
    "Άλλα",  // 158
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 159
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 160
    "Η συμπίεση απέτυχε",  // 161
    "Διαδρομή",  // 162
    "Δεν επιτρέπεται η πρόσβαση",  // 163
    "Προστατευμένο",  // 164
    "Προστατευμένη θέση συστήματος",  // 165
    "Γρήγορη επιλογή",  // 166
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 167
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 168
    "Θέση μόνο για ανάγνωση",  // 169
    "Απομακρυσμένη προσάρτηση ή FUSE – δεν σαρώθηκε",  // 170
    "Αφαίρεση από τη λίστα διαγραφής",  // 171
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 172
    "Επανασάρωση",  // 173
    "Επαναφέρθηκαν %s από τα απορρίμματα.",  // 174
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 175
    "Αποθήκευση σάρωσης",  // 176
    "Σάρωση",  // 177
    "Σαρώνει τον φάκελο FOLDER (προεπιλογή: ο τρέχων φάκελος) και τον γράφει στο FILE σε μορφή εξαγωγής JSON των ncdu και gdu («-» για την τυπική έξοδο), χωρίς παράθυρο.",  // 178
    "Σαρώνει τον φάκελο FOLDER στο παράθυρο.",  // 179
    "Η σάρωση ολοκληρώθηκε: %s αρχείο|Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 180
    "Το ιστορικό σαρώσεων είναι ανενεργό",  // 181
    "Η σάρωση ξεκίνησε",  // 182
    "Σάρωση… σε %s από %s πυρήνα CPU|Σάρωση… σε %s από %s πυρήνες CPU",  // 183
    "Αναζήτηση",  // 184
    "Επιλογή",  // 185
    "Ρυθμίσεις",  // 186
    "Μερίδιο",  // 187
    "Εμφάνιση",  // 188
    "Εμφάνιση όλων",  // 189
    "Εμφάνιση καταγραφής",  // 190
    "Εμφανίζει την έκδοση.",  // 191
    "Εμφανίζει αυτή τη βοήθεια.",  // 192
    "Μέγεθος",  // 193
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 194
    "Μικρά αρχεία",  // 195
    "Ορισμένες αποθηκευμένες σαρώσεις δεν ήταν δυνατό να διαγραφούν.",  // 196
    "Αύξουσα ταξινόμηση",  // 197
    "Φθίνουσα ταξινόμηση",  // 198
    "Γραμμή κατάστασης",  // 199
    "Παραμονή σε ένα σύστημα αρχείων",  // 200
    "Σύστημα",  // 201
    "Περιοχή συστήματος ή εικόνα δίσκου – δεν σαρώθηκε",  // 202
    "Περιοχές συστήματος (ανήκουν στον root)",  // 203
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 204
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 205
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 206
    "Τα συμπιεσμένα δεδομένα του αρχείου είναι κατεστραμμένα.",  // 207
    "Η λίστα διαγραφής είναι κενή.",  // 208
    "Τα απορρίμματα της επιφάνειας εργασίας το πήραν χωρίς να κρατήσουν εγγραφή εδώ· επαναφέρετέ το από τη διαχείριση αρχείων",  // 209
    "Δεν ήταν δυνατή η ανάγνωση του αρχείου: %s",  // 210
    "Το αρχείο τελειώνει πριν από τη σάρωση που περιέχει.",  // 211
    "Το αρχείο είναι κενό.",  // 212
    "Το αρχείο δεν είναι σάρωση σε μορφή εξαγωγής JSON.",  // 213
    "Η έκδοση μορφής του αρχείου δεν υποστηρίζεται.",  // 214
    "Ο φάκελος από τον οποίο προήλθε δεν υπάρχει πια",  // 215
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 216
    "Δεν ήταν δυνατή η αφαίρεση του στοιχείου",  // 217
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 218
    "Η αρχική θέση βρίσκεται σε άλλο σύστημα αρχείων",  // 219
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 220
    "Ο σαρωμένος φάκελος άλλαξε",  // 221
    "Ο ίδιος ο φάκελος της σάρωσης",  // 222
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 223
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 224
    "Τα απορρίμματα δεν περιέχουν πια αυτό το στοιχείο",  // 225
    "Θέμα",  // 226
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 227
    "Αυτός ο φάκελος: %s",  // 228
    "Αυτό δεν είναι κανονικό αρχείο.",  // 229
    "Αυτός δεν είναι δικός σας φάκελος απορριμμάτων",  // 230
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 231
    "Μεγεθυμένο πλακίδιο: εμφανίζεται μεγαλύτερο από το μερίδιό του",  // 232
    "Γραμμή εργαλείων",  // 233
    "Δέντρο",  // 234
    "Τύπος",  // 235
    "Πληκτρολογήστε για αναζήτηση",  // 236
    "Αναίρεση",  // 237
    "Ένα επίπεδο πάνω",  // 238
    "Ένα επίπεδο πάνω (Alt+↑)",  // 239
    "Βίντεο",  // 240
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 241
    "Μεγέθυνση",  // 242
    "δεν είναι δυνατή η εξαγωγή του «%s» στο «%s»: %s",  // 243
    "αρχείο",  // 244
    "φάκελος",  // 245
    "ομάδα",  // 246
    "αυξήθηκε",  // 247
    "νέος",  // 248
    "νεότερα",  // 249
    "παλαιότερα",  // 250
    "δ",  // 251
    "μειώθηκε",  // 252
    "από %s",  // 253
    "αμετάβλητος",  // 254
    "Το «%s» δεν μπορεί να ανοιχτεί ως σάρωση.",  // 255
    "Το «%s» δεν διαγράφηκε: %s",  // 256
    "Το «%s» δεν μετακινήθηκε στα απορρίμματα: %s",  // 257
    "Δεν ήταν δυνατή η εγγραφή του «%s»: %s",  // 258
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 259
    "Το «%s» βρίσκεται σε θέση μόνο για ανάγνωση και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 260
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 261
    "Το «%s» δεν οδηγεί πλέον στον φάκελο που σαρώθηκε. Σαρώστε τον ξανά πριν μετακινηθεί, διαγραφεί ή συμπιεστεί οτιδήποτε μέσα του.",  // 262
    "Το «%s» έμεινε στα απορρίμματα: %s",  // 263
    "📦 Συμπίεση φακέλου (tar.gz)",  // 264
    "🗑 Σήμανση για διαγραφή",  // 265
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
    "Residuo detectado – protegido, no se puede eliminar",  // 81
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 82
    "Desarrollado por",  // 83
    "Aviso legal",  // 84
    "Descartar aviso",  // 85
    "Documentos",  // 86
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 87
    "&Salir",  // 88
    "Vaciar la papelera",  // 89
    "Vaciar la papelera (%s)",  // 90
    "Todo el sistema (/)",  // 91
    "Se eliminan todos los análisis guardados. Lo que ha crecido podrá mostrarse de nuevo cuando una carpeta se haya analizado dos veces.",  // 92
    "Esperados, omitidos",  // 93
    "Archivo",  // 94
    "Archivos",  // 95
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 96
    "Carpeta comprimida",  // 97
    "Los tamaños de carpeta de cada análisis se guardan aquí para mostrar lo que creció.",  // 98
    "Carpetas",  // 99
    "Olvidar",  // 100
    "Olvidar el historial de análisis",  // 101
    "¿Olvidar el historial de análisis?",  // 102
    "%s liberados.",  // 103
    "Libera: %s",  // 104
    "Aumento",  // 105
    "Ocultar",  // 106
    "Carpeta personal",  // 107
    "Imágenes",  // 108
    "Mostrar en carpeta",  // 109
    "A la subcarpeta más grande",  // 110
    "A la subcarpeta más grande (Alt+↓)",  // 111
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 112
    "Los elementos que están en una papelera no se pueden mover a una papelera",  // 113
    "Guardar el historial de análisis",  // 114
    "Kelvora",  // 115
    "Idioma",  // 116
    "Leyenda",  // 117
    "Claro",  // 118
    "Registro",  // 119
    "Registro (%s)",  // 120
    "Mapa",  // 121
    "Marcar para eliminar",  // 122
    "Marcado",  // 123
    "Marcar, eliminar, comprimir y el gestor de archivos están desactivados.",  // 124
    "Modificado",  // 125
    "Puntos de montaje",  // 126
    "¿Mover %s elemento · %s a la papelera?|¿Mover %s de elementos · %s a la papelera?|¿Mover %s elementos · %s a la papelera?",  // 127
    "Mover a la papelera",  // 128
    "%s movidos a la papelera.",  // 129
    "Nombre",  // 130
    "El nombre no es UTF-8 válido",  // 131
    "Siguiente",  // 132
    "Sin acceso",  // 133
    "Sin acceso – tamaño desconocido",  // 134
    "Ningún gestor de archivos respondió y no hay ningún programa instalado para abrir carpetas. Instale un gestor de archivos o abra esta ubicación usted mismo.",  // 135
    "No se encontró ningún gestor de archivos",  // 136
    "Sin coincidencias",  // 137
    "Sin coincidencias en los primeros %s elementos",  // 138
    "Sin problemas.",  // 139
    "Sin problemas reales.",  // 140
    "No hay ninguna papelera disponible para esta ubicación",  // 141
    "No disponible para un análisis abierto desde un archivo: puede que sus archivos no estén en este equipo.",  // 142
    "No se eliminó por completo: dentro hay montado otro sistema de archivos, que se dejó como estaba",  // 143
    "Sin analizar",  // 144
    "Nada",  // 145
    "Nada con qué comparar",  // 146
    "No hay nada que mostrar aquí.",  // 147
    "Abrir",  // 148
    "Abre en la ventana un análisis guardado en FILE (sin comprimir, gzip o zstd).",  // 149
    "Abrir la carpeta actual en el gestor de archivos",  // 150
    "Abrir en el gestor de archivos",  // 151
    "Abrir menú",  // 152
    "Abrir análisis",  // 153
    "Abierto desde «%s»",  // 154
    "Abierto desde «%s», escrito por %s",  // 155
    "Análisis abierto",  // 156
    "Abriendo «%s» …",  // 157
    "Otros",  // 158
    "Datos privados de otras aplicaciones",  // 159
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 160
    "Falló la compresión",  // 161
    "Ruta",  // 162
    "Permiso denegado",  // 163
    "Protegido",  // 164
    "Ubicación protegida del sistema",  // 165
    "Selección rápida",  // 166
    "Error de lectura (sin acceso)",  // 167
    "Error de lectura (montaje omitido)",  // 168
    "Ubicación de solo lectura",  // 169
    "Montaje remoto o FUSE – sin analizar",  // 170
    "Quitar de la lista de eliminación",  // 171
    "Volver a abrir la última carpeta analizada",  // 172
    "Volver a analizar",  // 173
    "%s restaurados de la papelera.",  // 174
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 175
    "Guardar análisis",  // 176
    "Análisis",  // 177
    "Analiza FOLDER (por omisión: la carpeta actual) y lo escribe en FILE en el formato de exportación JSON de ncdu y gdu («-» para la salida estándar), sin ventana.",  // 178
    "Analiza FOLDER en la ventana.",  // 179
    "Análisis completado: %s archivo|Análisis completado: %s de archivos|Análisis completado: %s archivos",  // 180
    "El historial de análisis está desactivado",  // 181
    "Análisis iniciado",  // 182
    "Analizando… en %s de %s núcleo de CPU|Analizando… en %s de %s de núcleos de CPU|Analizando… en %s de %s núcleos de CPU",  // 183
    "Buscar",  // 184
    "Seleccionar",  // 185
    "Configuración",  // 186
    "Proporción",  // 187
    "Mostrar",  // 188
    "Mostrar todo",  // 189
    "Mostrar registro",  // 190
    "Muestra la versión.",  // 191
    "Muestra esta ayuda.",  // 192
    "Tamaño",  // 193
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 194
    "Archivos pequeños",  // 195
    "No se pudieron eliminar algunos análisis guardados.",  // 196
    "Orden ascendente",  // 197
    "Orden descendente",  // 198
    "Barra de estado",  // 199
    "Permanecer en un solo sistema de archivos",  // 200
    "Sistema",  // 201
    "Área del sistema o imagen de disco – sin analizar",  // 202
    "Áreas del sistema (propiedad de root)",  // 203
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 204
    "No se pudo crear el archivo comprimido.",  // 205
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 206
    "Los datos comprimidos del archivo están dañados.",  // 207
    "La lista de eliminación está vacía.",  // 208
    "La papelera del escritorio lo recibió sin dejar ningún registro aquí; restáurelo con el gestor de archivos",  // 209
    "No se pudo leer el archivo: %s",  // 210
    "El archivo termina antes que el análisis que contiene.",  // 211
    "El archivo está vacío.",  // 212
    "El archivo no es un análisis en el formato de exportación JSON.",  // 213
    "La versión del formato del archivo no es compatible.",  // 214
    "La carpeta de la que procede ya no existe",  // 215
    "No se pudo mover el elemento",  // 216
    "No se pudo eliminar el elemento",  // 217
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 218
    "La ubicación original está en otro sistema de archivos",  // 219
    "El análisis aún no conoce el nuevo archivo comprimido",  // 220
    "La carpeta analizada ha cambiado",  // 221
    "La propia carpeta analizada",  // 222
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 223
    "La papelera ya contiene demasiados archivos con ese nombre",  // 224
    "La papelera ya no contiene este elemento",  // 225
    "Tema",  // 226
    "Esto puede tardar un poco en carpetas grandes.",  // 227
    "Esta carpeta: %s",  // 228
    "No es un archivo normal.",  // 229
    "Esta no es una carpeta de papelera suya",  // 230
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 231
    "Mosaico ampliado: se muestra más grande que su proporción",  // 232
    "Barra de herramientas",  // 233
    "Árbol",  // 234
    "Tipo",  // 235
    "Escriba para buscar",  // 236
    "Deshacer",  // 237
    "Subir un nivel",  // 238
    "Subir un nivel (Alt+↑)",  // 239
    "Vídeo",  // 240
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 241
    "Acercar",  // 242
    "no se puede exportar «%s» a «%s»: %s",  // 243
    "archivo",  // 244
    "carpeta",  // 245
    "grupo",  // 246
    "aumentado",  // 247
    "nueva",  // 248
    "más reciente",  // 249
    "más antiguo",  // 250
    "s",  // 251
    "reducido",  // 252
    "desde el %s",  // 253
    "sin cambios",  // 254
    "«%s» no se puede abrir como análisis.",  // 255
    "«%s» no se pudo eliminar: %s",  // 256
    "«%s» no se pudo mover a la papelera: %s",  // 257
    "No se pudo escribir «%s»: %s",  // 258
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 259
    "«%s» está en una ubicación de solo lectura y no se puede mover a la papelera.",  // 260
    "«%s» está protegido y no se puede mover a la papelera.",  // 261
    "«%s» ya no lleva a la carpeta que se analizó. Vuelva a analizarla antes de mover, eliminar o comprimir algo de ella.",  // 262
    "«%s» se quedó en la papelera: %s",  // 263
    "📦 Comprimir carpeta (tar.gz)",  // 264
    "🗑 Marcar para eliminar",  // 265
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
    "Tunnistettu roina – suojattu, ei voi poistaa",  // 81
    "Tunnistettu roina – yleensä turvallista poistaa",  // 82
    "Kehittäjä",  // 83
    "Vastuuvapauslauseke",  // 84
    "Hylkää ilmoitus",  // 85
    "Asiakirjat",  // 86
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 87
    "&Lopeta",  // 88
    "Tyhjennä roskakori",  // 89
    "Tyhjennä roskakori (%s)",  // 90
    "Koko järjestelmä (/)",  // 91
    "Kaikki tallennetut skannaukset poistetaan. Kasvu voidaan näyttää taas, kun kansio on skannattu kahdesti.",  // 92
    "Odotettu, ohitettu",  // 93
    "Tiedosto",  // 94
    "Tiedostot",  // 95
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 96
    "Kansio pakattu",  // 97
    "Jokaisen skannauksen kansiokoot säilytetään tässä, jotta kasvu näkyy.",  // 98
    "Kansiot",  // 99
    "Unohda",  // 100
    "Unohda skannaushistoria",  // 101
    "Unohdetaanko skannaushistoria?",  // 102
    "%s vapautettu.",  // 103
    "Vapauttaa: %s",  // 104
    "Kasvu",  // 105
    "Piilota",  // 106
    "Kotikansio",  // 107
    "Kuvat",  // 108
    "Näytä kansiossa",  // 109
    "Suurimpaan alikansioon",  // 110
    "Suurimpaan alikansioon (Alt+↓)",  // 111
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 112
    "Roskakorissa olevia kohteita ei voi siirtää roskakoriin",  // 113
    "Säilytä skannaushistoria",  // 114
    "Kelvora",  // 115
    "Kieli",  // 116
    "Selite",  // 117
    "Vaalea",  // 118
    "Loki",  // 119
    "Loki (%s)",  // 120
    "Kartta",  // 121
    "Merkitse poistettavaksi",  // 122
    "Merkitty",  // 123
    "Merkitseminen, poistaminen, pakkaaminen ja tiedostonhallinta ovat pois käytöstä.",  // 124
    "Muokattu",  // 125
    "Liitospisteet",  // 126
    "Siirretäänkö %s kohde · %s roskakoriin?|Siirretäänkö %s kohdetta · %s roskakoriin?",  // 127
    "Siirrä roskakoriin",  // 128
    "%s siirretty roskakoriin.",  // 129
    "Nimi",  // 130
    "Nimi ei ole kelvollista UTF-8:aa",  // 131
    "Seuraava",  // 132
    "Ei käyttöoikeutta",  // 133
    "Ei käyttöoikeutta – koko tuntematon",  // 134
    "Mikään tiedostonhallinta ei vastannut, eikä kansioiden avaamiseen ole asennettu ohjelmaa. Asenna tiedostonhallinta tai avaa tämä sijainti itse.",  // 135
    "Tiedostonhallintaa ei löytynyt",  // 136
    "Ei osumia",  // 137
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 138
    "Ei ongelmia.",  // 139
    "Ei todellisia ongelmia.",  // 140
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 141
    "Ei käytettävissä tiedostosta avatulle skannaukselle: sen tiedostot eivät ehkä ole tällä tietokoneella.",  // 142
    "Ei poistettu kokonaan: sisällä on liitetty toinen tiedostojärjestelmä, joka jätettiin ennalleen",  // 143
    "Ei skannattu",  // 144
    "Ei mitään",  // 145
    "Ei mitään verrattavaa",  // 146
    "Täällä ei ole mitään näytettävää.",  // 147
    "Avaa",  // 148
    "Avaa ikkunaan tiedostoon FILE tallennetun skannauksen (pakkaamaton, gzip tai zstd).",  // 149
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 150
    "Avaa tiedostonhallinnassa",  // 151
    "Avaa valikko",  // 152
    "Avaa skannaus",  // 153
    "Avattu tiedostosta ”%s”",  // 154
    "Avattu tiedostosta ”%s”, kirjoittaja %s",  // 155
    "Avattu skannaus",  // 156
    "Avataan ”%s” …",  // 157
    "Muut",  // 158
    "Muiden sovellusten yksityiset tiedot",  // 159
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 160
    "Pakkaus epäonnistui",  // 161
    "Polku",  // 162
    "Käyttö estetty",  // 163
    "Suojattu",  // 164
    "Suojattu järjestelmäsijainti",  // 165
    "Pikavalinta",  // 166
    "Lukuvirhe (ei käyttöoikeutta)",  // 167
    "Lukuvirhe (ohitettu liitos)",  // 168
    "Vain luku -sijainti",  // 169
    "Etä- tai FUSE-liitos – ei skannattu",  // 170
    "Poista poistolistalta",  // 171
    "Avaa viimeksi skannattu kansio uudelleen",  // 172
    "Skannaa uudelleen",  // 173
    "%s palautettu roskakorista.",  // 174
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 175
    "Tallenna skannaus",  // 176
    "Skannaus",  // 177
    "Skannaa kansion FOLDER (oletus: nykyinen kansio) ja kirjoittaa sen tiedostoon FILE ncdu:n ja gdu:n JSON-vientimuodossa (”-” vakiotulosteelle) ilman ikkunaa.",  // 178
    "Skannaa kansion FOLDER ikkunassa.",  // 179
    "Skannaus valmis: %s tiedosto|Skannaus valmis: %s tiedostoa",  // 180
    "Skannaushistoria on pois käytöstä",  // 181
    "Skannaus aloitettu",  // 182
    "Skannataan … %s/%s suoritinytimellä|Skannataan … %s/%s suoritinytimellä",  // 183
    "Haku",  // 184
    "Valitse",  // 185
    "Asetukset",  // 186
    "Osuus",  // 187
    "Näytä",  // 188
    "Näytä kaikki",  // 189
    "Näytä loki",  // 190
    "Näyttää version.",  // 191
    "Näyttää tämän ohjeen.",  // 192
    "Koko",  // 193
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 194
    "Pienet tiedostot",  // 195
    "Joitakin tallennettuja skannauksia ei voitu poistaa.",  // 196
    "Nouseva järjestys",  // 197
    "Laskeva järjestys",  // 198
    "Tilapalkki",  // 199
    "Pysy yhdessä tiedostojärjestelmässä",  // 200
    "Järjestelmä",  // 201
    "Järjestelmäalue tai levykuva – ei skannattu",  // 202
    "Järjestelmäalueet (omistaja root)",  // 203
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 204
    "Arkistoa ei voitu luoda.",  // 205
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 206
    "Tiedoston pakatut tiedot ovat vioittuneet.",  // 207
    "Poistolista on tyhjä.",  // 208
    "Työpöydän roskakori otti sen eikä jättänyt siitä tietoa tänne; palauta se tiedostonhallinnassa",  // 209
    "Tiedostoa ei voitu lukea: %s",  // 210
    "Tiedosto loppuu ennen siinä olevaa skannausta.",  // 211
    "Tiedosto on tyhjä.",  // 212
    "Tiedosto ei ole JSON-vientimuotoinen skannaus.",  // 213
    "Tiedoston muotoversiota ei tueta.",  // 214
    "Kansiota, josta se tuli, ei enää ole",  // 215
    "Kohdetta ei voitu siirtää",  // 216
    "Kohdetta ei voitu poistaa",  // 217
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 218
    "Alkuperäinen sijainti on toisessa tiedostojärjestelmässä",  // 219
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 220
    "Skannattu kansio on muuttunut",  // 221
    "Skannattu kansio itse",  // 222
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 223
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 224
    "Roskakorissa ei enää ole tätä kohdetta",  // 225
    "Teema",  // 226
    "Suurilla kansioilla tämä voi kestää hetken.",  // 227
    "Tämä kansio: %s",  // 228
    "Tämä ei ole tavallinen tiedosto.",  // 229
    "Tämä ei ole sinun roskakorikansiosi",  // 230
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 231
    "Suurennettu ruutu: näytetään osuuttaan suurempana",  // 232
    "Työkalupalkki",  // 233
    "Puu",  // 234
    "Tyyppi",  // 235
    "Kirjoita hakeaksesi",  // 236
    "Kumoa",  // 237
    "Tasoa ylemmäs",  // 238
    "Tasoa ylemmäs (Alt+↑)",  // 239
    "Video",  // 240
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 241
    "Lähennä",  // 242
    "kohdetta ”%s” ei voi viedä tiedostoon ”%s”: %s",  // 243
    "tiedosto",  // 244
    "kansio",  // 245
    "ryhmä",  // 246
    "kasvanut",  // 247
    "uusi",  // 248
    "uudempi",  // 249
    "vanhempi",  // 250
    "s",  // 251
    "pienentynyt",  // 252
    "%s lähtien",  // 253
    "ennallaan",  // 254
    "”%s” ei avaudu skannauksena.",  // 255
    "”%s” ei voitu poistaa: %s",  // 256
    "”%s” ei voitu siirtää roskakoriin: %s",  // 257
    "Tiedostoa ”%s” ei voitu kirjoittaa: %s",  // 258
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 259
    "”%s” on vain luku -sijainnissa eikä sitä voi siirtää roskakoriin.",  // 260
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 261
    "”%s” ei enää johda skannattuun kansioon. Skannaa se uudelleen ennen kuin siirrät, poistat tai pakkaat siitä mitään.",  // 262
    "”%s” jäi roskakoriin: %s",  // 263
    "📦 Pakkaa kansio (tar.gz)",  // 264
    "🗑 Merkitse poistettavaksi",  // 265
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
    "Fichiers superflus détectés – protégés, impossible de les supprimer",  // 81
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 82
    "Développé par",  // 83
    "Avertissement",  // 84
    "Masquer l’avis",  // 85
    "Documents",  // 86
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 87
    "&Quitter",  // 88
    "Vider la corbeille",  // 89
    "Vider la corbeille (%s)",  // 90
    "Système entier (/)",  // 91
    "Toutes les analyses enregistrées sont supprimées. Ce qui a augmenté pourra de nouveau être affiché dès qu’un dossier aura été analysé deux fois.",  // 92
    "Attendus, ignorés",  // 93
    "Fichier",  // 94
    "Fichiers",  // 95
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 96
    "Dossier compressé",  // 97
    "Les tailles des dossiers de chaque analyse restent ici pour montrer ce qui a augmenté.",  // 98
    "Dossiers",  // 99
    "Oublier",  // 100
    "Oublier l’historique des analyses",  // 101
    "Oublier l’historique des analyses ?",  // 102
    "%s libérés.",  // 103
    "Libère : %s",  // 104
    "Croissance",  // 105
    "Masquer",  // 106
    "Dossier personnel",  // 107
    "Images",  // 108
    "Afficher le dossier",  // 109
    "Dans le plus grand sous-dossier",  // 110
    "Dans le plus grand sous-dossier (Alt+↓)",  // 111
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 112
    "Les éléments d’une corbeille ne peuvent pas être placés dans une corbeille",  // 113
    "Conserver l’historique des analyses",  // 114
    "Kelvora",  // 115
    "Langue",  // 116
    "Légende",  // 117
    "Clair",  // 118
    "Journal",  // 119
    "Journal (%s)",  // 120
    "Carte",  // 121
    "Marquer pour suppression",  // 122
    "Marqué",  // 123
    "Marquage, suppression, compression et gestionnaire de fichiers sont désactivés.",  // 124
    "Modifié",  // 125
    "Points de montage",  // 126
    "Mettre %s élément · %s à la corbeille ?|Mettre %s d’éléments · %s à la corbeille ?|Mettre %s éléments · %s à la corbeille ?",  // 127
    "Mettre à la corbeille",  // 128
    "%s mis à la corbeille.",  // 129
    "Nom",  // 130
    "Nom non valide en UTF-8",  // 131
    "Suivant",  // 132
    "Accès refusé",  // 133
    "Accès refusé – taille inconnue",  // 134
    "Aucun gestionnaire de fichiers n’a répondu et aucun programme pour ouvrir les dossiers n’est installé. Installez un gestionnaire de fichiers ou ouvrez cet emplacement vous-même.",  // 135
    "Aucun gestionnaire de fichiers trouvé",  // 136
    "Aucun résultat",  // 137
    "Aucun résultat dans les %s premiers éléments",  // 138
    "Aucun problème.",  // 139
    "Aucun vrai problème.",  // 140
    "Aucune corbeille n’est disponible pour cet emplacement",  // 141
    "Indisponible pour une analyse ouverte depuis un fichier : ses fichiers ne sont peut-être pas sur cet ordinateur.",  // 142
    "Pas entièrement supprimé : un autre système de fichiers est monté à l’intérieur et a été laissé tel quel",  // 143
    "Non analysé",  // 144
    "Rien",  // 145
    "Rien à comparer",  // 146
    "Rien à afficher ici.",  // 147
    "Ouvrir",  // 148
    "Ouvre dans la fenêtre une analyse enregistrée dans FILE (brut, gzip ou zstd).",  // 149
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 150
    "Ouvrir dans le gestionnaire de fichiers",  // 151
    "Ouvrir le menu",  // 152
    "Ouvrir une analyse",  // 153
    "Ouvert depuis « %s »",  // 154
    "Ouvert depuis « %s », écrit par %s",  // 155
    "Analyse ouverte",  // 156
    "Ouverture de « %s » …",  // 157
    "Autre",  // 158
    "Données privées d’autres applications",  // 159
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 160
    "Échec de la compression",  // 161
    "Chemin",  // 162
    "Permission refusée",  // 163
    "Protégé",  // 164
    "Emplacement système protégé",  // 165
    "Choix rapide",  // 166
    "Erreur de lecture (accès refusé)",  // 167
    "Erreur de lecture (montage ignoré)",  // 168
    "Emplacement en lecture seule",  // 169
    "Montage distant ou FUSE – non analysé",  // 170
    "Retirer de la liste de suppression",  // 171
    "Rouvrir le dernier dossier analysé",  // 172
    "Réanalyser",  // 173
    "%s restaurés depuis la corbeille.",  // 174
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 175
    "Enregistrer l’analyse",  // 176
    "Analyse",  // 177
    "Analyse FOLDER (par défaut : le dossier courant) et l’écrit dans FILE au format d’export JSON de ncdu et gdu (« - » pour la sortie standard), sans fenêtre.",  // 178
    "Analyse FOLDER dans la fenêtre.",  // 179
    "Analyse terminée : %s fichier|Analyse terminée : %s de fichiers|Analyse terminée : %s fichiers",  // 180
    "L’historique des analyses est désactivé",  // 181
    "Analyse démarrée",  // 182
    "Analyse en cours… sur %s de %s cœur du processeur|Analyse en cours… sur %s des %s cœurs du processeur|Analyse en cours… sur %s des %s cœurs du processeur",  // 183
    "Rechercher",  // 184
    "Sélectionner",  // 185
    "Paramètres",  // 186
    "Part",  // 187
    "Afficher",  // 188
    "Tout afficher",  // 189
    "Afficher le journal",  // 190
    "Affiche la version.",  // 191
    "Affiche cette aide.",  // 192
    "Taille",  // 193
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 194
    "Petits fichiers",  // 195
    "Certaines analyses enregistrées n’ont pas pu être supprimées.",  // 196
    "Tri croissant",  // 197
    "Tri décroissant",  // 198
    "Barre d’état",  // 199
    "Rester sur un seul système de fichiers",  // 200
    "Système",  // 201
    "Zone système ou image disque – non analysée",  // 202
    "Zones système (appartenant à root)",  // 203
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 204
    "L’archive n’a pas pu être créée.",  // 205
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 206
    "Les données compressées du fichier sont endommagées.",  // 207
    "La liste de suppression est vide.",  // 208
    "La corbeille du bureau l’a pris sans en garder de trace ici ; restaurez-le avec le gestionnaire de fichiers",  // 209
    "Impossible de lire le fichier : %s",  // 210
    "Le fichier se termine avant l’analyse qu’il contient.",  // 211
    "Le fichier est vide.",  // 212
    "Le fichier n’est pas une analyse au format d’export JSON.",  // 213
    "La version de format du fichier n’est pas prise en charge.",  // 214
    "Le dossier d’où il vient n’existe plus",  // 215
    "L’élément n’a pas pu être déplacé",  // 216
    "L’élément n’a pas pu être supprimé",  // 217
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 218
    "L’emplacement d’origine se trouve sur un autre système de fichiers",  // 219
    "L’analyse ne connaît pas encore la nouvelle archive",  // 220
    "Le dossier analysé a changé",  // 221
    "Le dossier analysé lui-même",  // 222
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 223
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 224
    "La corbeille ne contient plus cet élément",  // 225
    "Thème",  // 226
    "Cela peut prendre un moment pour les gros dossiers.",  // 227
    "Ce dossier : %s",  // 228
    "Ce n’est pas un fichier ordinaire.",  // 229
    "Ce n’est pas un dossier de corbeille qui vous appartient",  // 230
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 231
    "Tuile agrandie : affichée plus grande que sa part",  // 232
    "Barre d’outils",  // 233
    "Arbre",  // 234
    "Type",  // 235
    "Tapez pour rechercher",  // 236
    "Annuler",  // 237
    "Remonter d’un niveau",  // 238
    "Remonter d’un niveau (Alt+↑)",  // 239
    "Vidéo",  // 240
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 241
    "Zoomer",  // 242
    "impossible d’exporter « %s » vers « %s » : %s",  // 243
    "fichier",  // 244
    "dossier",  // 245
    "groupe",  // 246
    "augmenté",  // 247
    "nouveau",  // 248
    "plus récent",  // 249
    "plus ancien",  // 250
    "s",  // 251
    "réduit",  // 252
    "depuis le %s",  // 253
    "inchangé",  // 254
    "« %s » ne peut pas être ouvert comme analyse.",  // 255
    "« %s » n’a pas pu être supprimé : %s",  // 256
    "« %s » n’a pas pu être mis à la corbeille : %s",  // 257
    "Impossible d’écrire « %s » : %s",  // 258
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 259
    "« %s » se trouve dans un emplacement en lecture seule et ne peut pas être mis à la corbeille.",  // 260
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 261
    "« %s » ne mène plus au dossier qui a été analysé. Analysez-le à nouveau avant de déplacer, supprimer ou compresser quoi que ce soit qu’il contient.",  // 262
    "« %s » est resté dans la corbeille : %s",  // 263
    "📦 Compresser le dossier (tar.gz)",  // 264
    "🗑 Marquer pour suppression",  // 265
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
    "קבצים מיותרים שזוהו – מוגנים, לא ניתן להסיר",  // 81
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 82
    "פותח על ידי",  // 83
    "כתב ויתור",  // 84
    "סגירת ההודעה",  // 85
    "מסמכים",  // 86
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 87
    "&יציאה",  // 88
    "ריקון האשפה",  // 89
    "ריקון האשפה (%s)",  // 90
    "כל המערכת (/)",  // 91
    "כל הסריקות השמורות יימחקו. אפשר יהיה להציג שוב מה גדל לאחר שתיקייה תיסרק פעמיים.",  // 92
    "צפויות, דולגו",  // 93
    "קובץ",  // 94
    "קבצים",  // 95
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 96
    "התיקייה נדחסה",  // 97
    "גודלי התיקיות מכל סריקה נשמרים במחשב זה כדי להראות מה גדל.",  // 98
    "תיקיות",  // 99
    "שכח",  // 100
    "שכח את היסטוריית הסריקות",  // 101
    "לשכוח את היסטוריית הסריקות?",  // 102
    "התפנו %s.",  // 103
    "משחרר: %s",  // 104
    "גידול",  // 105
    "הסתרה",  // 106
    "תיקיית הבית",  // 107
    "תמונות",  // 108
    "במנהל הקבצים",  // 109
    "אל תת־התיקייה הגדולה ביותר",  // 110
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 111
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 112
    "אי אפשר להעביר לאשפה פריטים שנמצאים בתוך אשפה",  // 113
    "שמור היסטוריית סריקות",  // 114
    "Kelvora",  // 115
    "שפה",  // 116
    "מקרא",  // 117
    "בהיר",  // 118
    "יומן",  // 119
    "יומן (%s)",  // 120
    "מפה",  // 121
    "סימון למחיקה",  // 122
    "מסומן",  // 123
    "סימון, מחיקה, דחיסה ומנהל הקבצים כבויים.",  // 124
    "שונה",  // 125
    "נקודות עיגון",  // 126
    "להעביר לאשפה %s פריט · %s?|להעביר לאשפה %s פריטים · %s?|להעביר לאשפה %s פריטים · %s?",  // 127
    "העברה לאשפה",  // 128
    "%s הועבר לאשפה.",  // 129
    "שם",  // 130
    "השם אינו בקידוד UTF-8 תקין",  // 131
    "הבא",  // 132
    "אין גישה",  // 133
    "אין גישה – הגודל אינו ידוע",  // 134
    "אף מנהל קבצים לא ענה, ולא מותקנת תוכנה לפתיחת תיקיות. יש להתקין מנהל קבצים או לפתוח את המיקום הזה בעצמך.",  // 135
    "לא נמצא מנהל קבצים",  // 136
    "אין התאמות",  // 137
    "אין התאמות ב־%s הפריטים הראשונים",  // 138
    "אין בעיות.",  // 139
    "אין בעיות של ממש.",  // 140
    "אין אשפה זמינה עבור מיקום זה",  // 141
    "לא זמין לסריקה שנפתחה מקובץ: ייתכן שהקבצים שלה אינם במחשב הזה.",  // 142
    "לא הוסר לגמרי: בתוכו מעוגנת מערכת קבצים אחרת, והיא נשארה כפי שהייתה",  // 143
    "לא נסרק",  // 144
    "כלום",  // 145
    "אין עם מה להשוות",  // 146
    "אין כאן מה להציג.",  // 147
    "פתיחה",  // 148
    "פותח בחלון סריקה שנשמרה ב־FILE (רגיל, gzip או zstd).",  // 149
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 150
    "פתיחה במנהל הקבצים",  // 151
    "פתיחת תפריט",  // 152
    "פתיחת סריקה",  // 153
    "נפתח מ־„%s”",  // 154
    "נפתח מ־„%s”, נכתב על ידי %s",  // 155
    "סריקה שנפתחה",  // 156
    "„%s” נפתח …",  // 157
    "אחר",  // 158
    "נתונים פרטיים של יישומים אחרים",  // 159
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 160
    "הדחיסה נכשלה",  // 161
    "נתיב",  // 162
    "ההרשאה נדחתה",  // 163
    "מוגן",  // 164
    "מיקום מערכת מוגן",  // 165
    "בחירה מהירה",  // 166
    "שגיאת קריאה (אין גישה)",  // 167
    "שגיאת קריאה (עיגון שדולג)",  // 168
    "מיקום לקריאה בלבד",  // 169
    "עיגון מרוחק או FUSE – לא נסרק",  // 170
    "הסרה מרשימת המחיקה",  // 171
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 172
    "סריקה מחדש",  // 173
    "%s שוחזר מהאשפה.",  // 174
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 175
    "שמירת סריקה",  // 176
    "סריקה",  // 177
    "סורק את FOLDER (ברירת מחדל: התיקייה הנוכחית) וכותב אותה ל־FILE בתבנית הייצוא JSON של ncdu ו־gdu („-” לפלט התקני), ללא חלון.",  // 178
    "סורק את FOLDER בחלון.",  // 179
    "הסריקה הושלמה: %s קובץ|הסריקה הושלמה: %s קבצים|הסריקה הושלמה: %s קבצים",  // 180
    "היסטוריית הסריקות כבויה",  // 181
    "הסריקה החלה",  // 182
    "סורק … על %s מתוך %s ליבת מעבד|סורק … על %s מתוך %s ליבות מעבד|סורק … על %s מתוך %s ליבות מעבד",  // 183
    "חיפוש",  // 184
    "בחירה",  // 185
    "הגדרות",  // 186
    "חלק",  // 187
    "הצגה",  // 188
    "הצגת הכול",  // 189
    "הצגת היומן",  // 190
    "מציג את הגרסה.",  // 191
    "מציג את העזרה הזו.",  // 192
    "גודל",  // 193
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 194
    "קבצים קטנים",  // 195
    "לא ניתן היה למחוק חלק מהסריקות השמורות.",  // 196
    "ממוין בסדר עולה",  // 197
    "ממוין בסדר יורד",  // 198
    "שורת מצב",  // 199
    "להישאר במערכת קבצים אחת",  // 200
    "מערכת",  // 201
    "אזור מערכת או תמונת דיסק – לא נסרק",  // 202
    "אזורי מערכת (בבעלות root)",  // 203
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 204
    "לא ניתן היה ליצור את הארכיון.",  // 205
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 206
    "הנתונים הדחוסים בקובץ פגומים.",  // 207
    "רשימת המחיקה ריקה.",  // 208
    "האשפה של שולחן העבודה לקחה אותו ואינה שומרת כאן רישום; יש לשחזר אותו דרך מנהל הקבצים",  // 209
    "לא ניתן היה לקרוא את הקובץ: %s",  // 210
    "הקובץ נגמר לפני שהסריקה שבו נגמרת.",  // 211
    "הקובץ ריק.",  // 212
    "הקובץ אינו סריקה בתבנית הייצוא JSON.",  // 213
    "גרסת התבנית של הקובץ אינה נתמכת.",  // 214
    "התיקייה שממנה הגיע כבר לא קיימת",  // 215
    "לא ניתן היה להעביר את הפריט",  // 216
    "לא ניתן היה להסיר את הפריט",  // 217
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 218
    "המקום המקורי נמצא במערכת קבצים אחרת",  // 219
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 220
    "התיקייה שנסרקה השתנתה",  // 221
    "התיקייה הנסרקת עצמה",  // 222
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 223
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 224
    "הפריט הזה כבר לא נמצא באשפה",  // 225
    "ערכת נושא",  // 226
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 227
    "תיקייה זו: %s",  // 228
    "זה אינו קובץ רגיל.",  // 229
    "זו אינה תיקיית אשפה שלך",  // 230
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 231
    "אריח מוגדל: מוצג גדול מחלקו",  // 232
    "סרגל כלים",  // 233
    "עץ",  // 234
    "סוג",  // 235
    "יש להקליד לחיפוש",  // 236
    "ביטול הפעולה",  // 237
    "רמה אחת למעלה",  // 238
    "רמה אחת למעלה (Alt+↑)",  // 239
    "וידאו",  // 240
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 241
    "התקרבות",  // 242
    "לא ניתן לייצא את „%s” אל „%s”: %s",  // 243
    "קובץ",  // 244
    "תיקייה",  // 245
    "קבוצה",  // 246
    "גדל",  // 247
    "חדשה",  // 248
    "חדש יותר",  // 249
    "ישן יותר",  // 250
    "שנ׳",  // 251
    "קטן",  // 252
    "מאז %s",  // 253
    "ללא שינוי",  // 254
    "„%s” לא ניתן לפתיחה כסריקה.",  // 255
    "לא ניתן היה למחוק את „%s”: %s",  // 256
    "לא ניתן היה להעביר את „%s” לאשפה: %s",  // 257
    "לא ניתן היה לכתוב את „%s”: %s",  // 258
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 259
    "„%s” נמצא במיקום לקריאה בלבד ולא ניתן להעבירו לאשפה.",  // 260
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 261
    "„%s” כבר אינו מוביל לתיקייה שנסרקה. יש לסרוק אותה מחדש לפני שמעבירים, מוחקים או דוחסים בה משהו.",  // 262
    "„%s” נשאר באשפה: %s",  // 263
    "📦 דחיסת התיקייה (tar.gz)",  // 264
    "🗑 סימון למחיקה",  // 265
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
    "Felismert felesleges adat – védett, nem távolítható el",  // 81
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 82
    "Fejlesztő",  // 83
    "Felelősségkizárás",  // 84
    "Értesítés elvetése",  // 85
    "Dokumentumok",  // 86
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 87
    "&Kilépés",  // 88
    "Kuka ürítése",  // 89
    "Kuka ürítése (%s)",  // 90
    "Teljes rendszer (/)",  // 91
    "Minden tárolt vizsgálat törlődik. A növekedés újra megjeleníthető, amint egy mappát kétszer megvizsgált.",  // 92
    "Várt, kihagyva",  // 93
    "Fájl",  // 94
    "Fájlok",  // 95
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 96
    "Mappa tömörítve",  // 97
    "Minden vizsgálat mappaméretei itt maradnak, hogy látsszon, mi nőtt.",  // 98
    "Mappák",  // 99
    "Törlés",  // 100
    "Vizsgálati előzmények törlése",  // 101
    "Törli a vizsgálati előzményeket?",  // 102
    "%s felszabadítva.",  // 103
    "Felszabadít: %s",  // 104
    "Növekedés",  // 105
    "Elrejtés",  // 106
    "Saját mappa",  // 107
    "Képek",  // 108
    "Fájlkezelőben",  // 109
    "A legnagyobb almappába",  // 110
    "A legnagyobb almappába (Alt+↓)",  // 111
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 112
    "A Kukában lévő elemek nem helyezhetők át a Kukába",  // 113
    "Vizsgálati előzmények megőrzése",  // 114
    "Kelvora",  // 115
    "Nyelv",  // 116
    "Jelmagyarázat",  // 117
    "Világos",  // 118
    "Napló",  // 119
    "Napló (%s)",  // 120
    "Térkép",  // 121
    "Megjelölés törlésre",  // 122
    "Megjelölve",  // 123
    "A jelölés, a törlés, a tömörítés és a fájlkezelő ki van kapcsolva.",  // 124
    "Módosítva",  // 125
    "Csatolási pontok",  // 126
    "Áthelyezi a Kukába a(z) %s elemet (%s)?|Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 127
    "Áthelyezés a Kukába",  // 128
    "%s áthelyezve a Kukába.",  // 129
    "Név",  // 130
    "A név nem érvényes UTF-8",  // 131
    "Következő",  // 132
    "Nincs hozzáférés",  // 133
    "Nincs hozzáférés – a méret ismeretlen",  // 134
    "Egyetlen fájlkezelő sem válaszolt, és nincs telepítve mappák megnyitására szolgáló program. Telepítsen egy fájlkezelőt, vagy nyissa meg ezt a helyet saját maga.",  // 135
    "Nem található fájlkezelő",  // 136
    "Nincs találat",  // 137
    "Nincs találat az első %s elem között",  // 138
    "Nincs probléma.",  // 139
    "Nincs valódi probléma.",  // 140
    "Ehhez a helyhez nem érhető el Kuka",  // 141
    "Fájlból megnyitott vizsgálatnál nem érhető el: a fájljai talán nincsenek ezen a számítógépen.",  // 142
    "Nem törlődött teljesen: benne egy másik fájlrendszer van csatolva, amely érintetlen maradt",  // 143
    "Nincs átvizsgálva",  // 144
    "Semmi",  // 145
    "Nincs mivel összehasonlítani",  // 146
    "Itt nincs mit megjeleníteni.",  // 147
    "Megnyitás",  // 148
    "Megnyitja az ablakban a FILE fájlba mentett vizsgálatot (tömörítetlen, gzip vagy zstd).",  // 149
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 150
    "Megnyitás a fájlkezelőben",  // 151
    "Menü megnyitása",  // 152
    "Vizsgálat megnyitása",  // 153
    "Megnyitva innen: „%s”",  // 154
    "Megnyitva innen: „%s”, írta: %s",  // 155
    "Megnyitott vizsgálat",  // 156
    "„%s” megnyitása …",  // 157
    "Egyéb",  // 158
    "Más alkalmazások személyes adatai",  // 159
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 160
    "A tömörítés sikertelen",  // 161
    "Útvonal",  // 162
    "Hozzáférés megtagadva",  // 163
    "Védett",  // 164
    "Védett rendszerhely",  // 165
    "Gyors választás",  // 166
    "Olvasási hiba (nincs hozzáférés)",  // 167
    "Olvasási hiba (kihagyott csatolás)",  // 168
    "Csak olvasható hely",  // 169
    "Távoli vagy FUSE-csatolás – nincs átvizsgálva",  // 170
    "Eltávolítás a törlési listáról",  // 171
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 172
    "Újravizsgálás",  // 173
    "%s visszaállítva a Kukából.",  // 174
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 175
    "Vizsgálat mentése",  // 176
    "Vizsgálat",  // 177
    "Megvizsgálja a FOLDER mappát (alapértelmezés: az aktuális mappa), és az ncdu és a gdu JSON exportformátumában a FILE fájlba írja („-” a szabványos kimenethez), ablak nélkül.",  // 178
    "Megvizsgálja a FOLDER mappát az ablakban.",  // 179
    "A vizsgálat kész: %s fájl|A vizsgálat kész: %s fájl",  // 180
    "A vizsgálati előzmények ki vannak kapcsolva",  // 181
    "A vizsgálat elindult",  // 182
    "Vizsgálat… %s / %s processzormagon|Vizsgálat… %s / %s processzormagon",  // 183
    "Keresés",  // 184
    "Kijelölés",  // 185
    "Beállítások",  // 186
    "Arány",  // 187
    "Megjelenítés",  // 188
    "Összes megjelenítése",  // 189
    "Napló megjelenítése",  // 190
    "Megjeleníti a verziót.",  // 191
    "Megjeleníti ezt a súgót.",  // 192
    "Méret",  // 193
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 194
    "Kis fájlok",  // 195
    "Néhány tárolt vizsgálatot nem sikerült törölni.",  // 196
    "Növekvő sorrend",  // 197
    "Csökkenő sorrend",  // 198
    "Állapotsor",  // 199
    "Maradás egy fájlrendszeren",  // 200
    "Rendszer",  // 201
    "Rendszerterület vagy lemezkép – nincs átvizsgálva",  // 202
    "Rendszerterületek (a root tulajdonában)",  // 203
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 204
    "Az archívumot nem sikerült létrehozni.",  // 205
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 206
    "A fájl tömörített adatai sérültek.",  // 207
    "A törlési lista üres.",  // 208
    "Az asztali környezet Kukája vette át, és itt nem maradt róla nyilvántartás; állítsa vissza a fájlkezelővel",  // 209
    "A fájl nem olvasható: %s",  // 210
    "A fájl előbb ér véget, mint a benne lévő vizsgálat.",  // 211
    "A fájl üres.",  // 212
    "A fájl nem JSON exportformátumú vizsgálat.",  // 213
    "A fájl formátumverziója nem támogatott.",  // 214
    "A mappa, ahonnan származik, már nem létezik",  // 215
    "Az elemet nem sikerült áthelyezni",  // 216
    "Az elemet nem sikerült eltávolítani",  // 217
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 218
    "Az eredeti hely egy másik fájlrendszeren van",  // 219
    "A vizsgálat még nem tud az új archívumról",  // 220
    "A vizsgált mappa megváltozott",  // 221
    "Maga a vizsgált mappa",  // 222
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 223
    "A Kukában már túl sok ilyen nevű fájl van",  // 224
    "A Kuka már nem tartalmazza ezt az elemet",  // 225
    "Téma",  // 226
    "Nagy mappáknál ez eltarthat egy ideig.",  // 227
    "Ez a mappa: %s",  // 228
    "Ez nem közönséges fájl.",  // 229
    "Ez nem az Ön Kuka mappája",  // 230
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 231
    "Nagyított csempe: nagyobbnak látszik az arányánál",  // 232
    "Eszköztár",  // 233
    "Fa",  // 234
    "Típus",  // 235
    "Gépeljen a kereséshez",  // 236
    "Visszavonás",  // 237
    "Egy szinttel feljebb",  // 238
    "Egy szinttel feljebb (Alt+↑)",  // 239
    "Videó",  // 240
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 241
    "Nagyítás",  // 242
    "„%s” nem exportálható ide: „%s”: %s",  // 243
    "fájl",  // 244
    "mappa",  // 245
    "csoport",  // 246
    "nőtt",  // 247
    "új",  // 248
    "újabb",  // 249
    "régebbi",  // 250
    "mp",  // 251
    "csökkent",  // 252
    "%s óta",  // 253
    "változatlan",  // 254
    "„%s” nem nyitható meg vizsgálatként.",  // 255
    "„%s” törlése nem sikerült: %s",  // 256
    "„%s” áthelyezése a Kukába nem sikerült: %s",  // 257
    "„%s” nem írható: %s",  // 258
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 259
    "„%s” csak olvasható helyen van, ezért nem helyezhető át a Kukába.",  // 260
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 261
    "„%s” már nem a vizsgált mappára mutat. Vizsgálja meg újra, mielőtt bármit áthelyezne, törölne vagy tömörítene benne.",  // 262
    "„%s” a Kukában maradt: %s",  // 263
    "📦 Mappa tömörítése (tar.gz)",  // 264
    "🗑 Megjelölés törlésre",  // 265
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
    "File superflui rilevati – protetti, non si possono rimuovere",  // 81
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 82
    "Sviluppato da",  // 83
    "Esclusione di responsabilità",  // 84
    "Ignora avviso",  // 85
    "Documenti",  // 86
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 87
    "&Esci",  // 88
    "Svuota il cestino",  // 89
    "Svuota il cestino (%s)",  // 90
    "Intero sistema (/)",  // 91
    "Tutte le analisi salvate vengono eliminate. Ciò che è cresciuto potrà essere mostrato di nuovo quando una cartella sarà stata analizzata due volte.",  // 92
    "Previsti, saltati",  // 93
    "File",  // 94
    "File",  // 95
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 96
    "Cartella compressa",  // 97
    "Le dimensioni delle cartelle di ogni analisi restano qui per mostrare cosa è cresciuto.",  // 98
    "Cartelle",  // 99
    "Dimentica",  // 100
    "Dimentica la cronologia delle analisi",  // 101
    "Dimenticare la cronologia delle analisi?",  // 102
    "%s liberati.",  // 103
    "Libera: %s",  // 104
    "Crescita",  // 105
    "Nascondi",  // 106
    "Cartella home",  // 107
    "Immagini",  // 108
    "Nel gestore di file",  // 109
    "Nella sottocartella più grande",  // 110
    "Nella sottocartella più grande (Alt+↓)",  // 111
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 112
    "Gli elementi che si trovano in un cestino non possono essere spostati in un cestino",  // 113
    "Conserva la cronologia delle analisi",  // 114
    "Kelvora",  // 115
    "Lingua",  // 116
    "Legenda",  // 117
    "Chiaro",  // 118
    "Registro",  // 119
    "Registro (%s)",  // 120
    "Mappa",  // 121
    "Segna per l'eliminazione",  // 122
    "Segnato",  // 123
    "Selezione, eliminazione, compressione e gestore di file sono disattivati.",  // 124
    "Modificato",  // 125
    "Punti di mount",  // 126
    "Spostare nel cestino %s elemento · %s?|Spostare nel cestino %s di elementi · %s?|Spostare nel cestino %s elementi · %s?",  // 127
    "Sposta nel cestino",  // 128
    "%s spostati nel cestino.",  // 129
    "Nome",  // 130
    "Il nome non è UTF-8 valido",  // 131
    "Successivo",  // 132
    "Nessun accesso",  // 133
    "Nessun accesso – dimensione sconosciuta",  // 134
    "Nessun gestore di file ha risposto e non è installato alcun programma per aprire le cartelle. Installa un gestore di file oppure apri questa posizione manualmente.",  // 135
    "Nessun gestore di file trovato",  // 136
    "Nessun risultato",  // 137
    "Nessuna corrispondenza nei primi %s elementi",  // 138
    "Nessun problema.",  // 139
    "Nessun problema reale.",  // 140
    "Nessun cestino disponibile per questa posizione",  // 141
    "Non disponibile per un’analisi aperta da un file: i suoi file potrebbero non essere su questo computer.",  // 142
    "Non rimosso del tutto: all’interno è montato un altro file system, che è stato lasciato com’era",  // 143
    "Non analizzato",  // 144
    "Niente",  // 145
    "Niente con cui confrontare",  // 146
    "Niente da mostrare qui.",  // 147
    "Apri",  // 148
    "Apre nella finestra un’analisi salvata in FILE (semplice, gzip o zstd).",  // 149
    "Apri la cartella corrente nel gestore di file",  // 150
    "Apri nel gestore di file",  // 151
    "Apri menu",  // 152
    "Apri analisi",  // 153
    "Aperto da «%s»",  // 154
    "Aperto da «%s», scritto da %s",  // 155
    "Analisi aperta",  // 156
    "Apertura di «%s» …",  // 157
    "Altro",  // 158
    "Dati privati di altre app",  // 159
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 160
    "Compressione non riuscita",  // 161
    "Percorso",  // 162
    "Permesso negato",  // 163
    "Protetto",  // 164
    "Posizione di sistema protetta",  // 165
    "Scelta rapida",  // 166
    "Errore di lettura (nessun accesso)",  // 167
    "Errore di lettura (mount saltato)",  // 168
    "Posizione di sola lettura",  // 169
    "Mount remoto o FUSE – non analizzato",  // 170
    "Rimuovi dall'elenco di eliminazione",  // 171
    "Riapri l'ultima cartella analizzata",  // 172
    "Rianalizza",  // 173
    "%s ripristinati dal cestino.",  // 174
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 175
    "Salva analisi",  // 176
    "Analisi",  // 177
    "Analizza FOLDER (predefinita: la cartella corrente) e lo scrive in FILE nel formato di esportazione JSON di ncdu e gdu («-» per lo standard output), senza finestra.",  // 178
    "Analizza FOLDER nella finestra.",  // 179
    "Analisi completata: %s file|Analisi completata: %s di file|Analisi completata: %s file",  // 180
    "La cronologia delle analisi è disattivata",  // 181
    "Analisi avviata",  // 182
    "Analisi in corso… su %s di %s core della CPU|Analisi in corso… su %s di %s di core della CPU|Analisi in corso… su %s di %s core della CPU",  // 183
    "Cerca",  // 184
    "Seleziona",  // 185
    "Impostazioni",  // 186
    "Quota",  // 187
    "Mostra",  // 188
    "Mostra tutto",  // 189
    "Mostra registro",  // 190
    "Mostra la versione.",  // 191
    "Mostra questo aiuto.",  // 192
    "Dimensione",  // 193
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 194
    "File piccoli",  // 195
    "Alcune analisi salvate non sono state eliminate.",  // 196
    "Ordine crescente",  // 197
    "Ordine decrescente",  // 198
    "Barra di stato",  // 199
    "Resta su un solo file system",  // 200
    "Sistema",  // 201
    "Area di sistema o immagine disco – non analizzata",  // 202
    "Aree di sistema (di proprietà di root)",  // 203
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 204
    "Impossibile creare l'archivio.",  // 205
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 206
    "I dati compressi del file sono danneggiati.",  // 207
    "L'elenco di eliminazione è vuoto.",  // 208
    "Il cestino del desktop lo ha preso senza lasciarne traccia qui; ripristinalo con il gestore di file",  // 209
    "Impossibile leggere il file: %s",  // 210
    "Il file finisce prima dell’analisi che contiene.",  // 211
    "Il file è vuoto.",  // 212
    "Il file non è un’analisi nel formato di esportazione JSON.",  // 213
    "La versione del formato del file non è supportata.",  // 214
    "La cartella da cui proviene non esiste più",  // 215
    "Impossibile spostare l'elemento",  // 216
    "Impossibile rimuovere l’elemento",  // 217
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 218
    "La posizione originale si trova su un altro file system",  // 219
    "L'analisi non conosce ancora il nuovo archivio",  // 220
    "La cartella analizzata è cambiata",  // 221
    "La cartella analizzata stessa",  // 222
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 223
    "Il cestino contiene già troppi file con quel nome",  // 224
    "Il cestino non contiene più questo elemento",  // 225
    "Tema",  // 226
    "Per cartelle grandi può richiedere un po' di tempo.",  // 227
    "Questa cartella: %s",  // 228
    "Non è un file normale.",  // 229
    "Questa non è una cartella del cestino di tua proprietà",  // 230
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 231
    "Riquadro ingrandito: mostrato più grande della sua quota",  // 232
    "Barra degli strumenti",  // 233
    "Albero",  // 234
    "Tipo",  // 235
    "Digita per cercare",  // 236
    "Annulla",  // 237
    "Su di un livello",  // 238
    "Su di un livello (Alt+↑)",  // 239
    "Video",  // 240
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 241
    "Ingrandisci",  // 242
    "impossibile esportare «%s» in «%s»: %s",  // 243
    "file",  // 244
    "cartella",  // 245
    "gruppo",  // 246
    "aumentato",  // 247
    "nuova",  // 248
    "più recente",  // 249
    "più vecchio",  // 250
    "s",  // 251
    "ridotto",  // 252
    "dal %s",  // 253
    "invariata",  // 254
    "«%s» non può essere aperto come analisi.",  // 255
    "Impossibile eliminare «%s»: %s",  // 256
    "Impossibile spostare «%s» nel cestino: %s",  // 257
    "Impossibile scrivere «%s»: %s",  // 258
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 259
    "«%s» si trova in una posizione di sola lettura e non può essere spostato nel cestino.",  // 260
    "«%s» è protetto e non può essere spostato nel cestino.",  // 261
    "«%s» non porta più alla cartella analizzata. Analizzala di nuovo prima di spostare, eliminare o comprimere qualcosa al suo interno.",  // 262
    "«%s» è rimasto nel cestino: %s",  // 263
    "📦 Comprimi cartella (tar.gz)",  // 264
    "🗑 Segna per l'eliminazione",  // 265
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
    "検出された不要データ – 保護されているため削除できません",  // 81
    "検出された不要データ – 通常は安全に削除できます",  // 82
    "開発",  // 83
    "免責事項",  // 84
    "通知を閉じる",  // 85
    "ドキュメント",  // 86
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 87
    "終了(&X)",  // 88
    "ゴミ箱を空にする",  // 89
    "ゴミ箱を空にする (%s)",  // 90
    "システム全体 (/)",  // 91
    "保存されたスキャンはすべて削除されます。フォルダーを 2 回スキャンすると、再び増減を表示できます。",  // 92
    "想定内、スキップ",  // 93
    "ファイル",  // 94
    "ファイル数",  // 95
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 96
    "フォルダーを圧縮しました",  // 97
    "各スキャンのフォルダーサイズをこのコンピューターに残し、増減を表示します。",  // 98
    "フォルダー",  // 99
    "消去",  // 100
    "スキャン履歴を消去",  // 101
    "スキャン履歴を消去しますか?",  // 102
    "%s を解放しました。",  // 103
    "解放される容量: %s",  // 104
    "増減",  // 105
    "隠す",  // 106
    "ホームフォルダー",  // 107
    "画像",  // 108
    "フォルダーを開く",  // 109
    "最大のサブフォルダーへ",  // 110
    "最大のサブフォルダーへ (Alt+↓)",  // 111
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 112
    "ゴミ箱の中の項目はゴミ箱に移動できません",  // 113
    "スキャン履歴を保存",  // 114
    "Kelvora",  // 115
    "言語",  // 116
    "凡例",  // 117
    "ライト",  // 118
    "ログ",  // 119
    "ログ (%s)",  // 120
    "マップ",  // 121
    "削除対象に追加",  // 122
    "追加済み",  // 123
    "削除リストへの追加、削除、圧縮、ファイルマネージャーは使えません。",  // 124
    "更新日時",  // 125
    "マウントポイント",  // 126
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 127
    "ゴミ箱に移動",  // 128
    "%s をゴミ箱に移動しました。",  // 129
    "名前",  // 130
    "名前が有効な UTF-8 ではありません",  // 131
    "次へ",  // 132
    "アクセス権なし",  // 133
    "アクセス権なし – サイズ不明",  // 134
    "ファイルマネージャーが応答せず、フォルダーを開くプログラムもインストールされていません。ファイルマネージャーをインストールするか、この場所を自分で開いてください。",  // 135
    "ファイルマネージャーが見つかりません",  // 136
    "一致なし",  // 137
    "最初の %s 項目に一致なし",  // 138
    "問題はありません。",  // 139
    "実際の問題はありません。",  // 140
    "この場所で使えるゴミ箱がありません",  // 141
    "ファイルから開いたスキャンでは使えません。そのファイルはこのコンピューターにないかもしれません。",  // 142
    "完全には削除されませんでした: 中に別のファイルシステムがマウントされており、そのまま残しました",  // 143
    "未スキャン",  // 144
    "なし",  // 145
    "比較できるスキャンがありません",  // 146
    "ここに表示するものはありません。",  // 147
    "開く",  // 148
    "FILE に保存したスキャン（無圧縮、gzip、zstd）をウィンドウで開きます。",  // 149
    "現在のフォルダーをファイルマネージャーで開く",  // 150
    "ファイルマネージャーで開く",  // 151
    "メニューを開く",  // 152
    "スキャンを開く",  // 153
    "「%s」から開きました",  // 154
    "「%s」から開きました（作成: %s）",  // 155
    "開いたスキャン",  // 156
    "「%s」を開いています …",  // 157
    "その他",  // 158
    "他のアプリの非公開データ",  // 159
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 160
    "圧縮に失敗しました",  // 161
    "パス",  // 162
    "アクセスが拒否されました",  // 163
    "保護",  // 164
    "保護されたシステムの場所",  // 165
    "クイック選択",  // 166
    "読み取りエラー (アクセス権なし)",  // 167
    "読み取りエラー (マウントをスキップ)",  // 168
    "読み取り専用の場所",  // 169
    "リモートまたは FUSE マウント – 未スキャン",  // 170
    "削除リストから外す",  // 171
    "前回スキャンしたフォルダーを再度開く",  // 172
    "再スキャン",  // 173
    "%s をゴミ箱から復元しました。",  // 174
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 175
    "スキャンを保存",  // 176
    "スキャン",  // 177
    "FOLDER（既定: 現在のフォルダー）をスキャンし、ncdu と gdu の JSON エクスポート形式で FILE に書き込みます（「-」は標準出力）。ウィンドウは開きません。",  // 178
    "ウィンドウで FOLDER をスキャンします。",  // 179
    "スキャン完了: %s 個のファイル",  // 180
    "スキャン履歴はオフです",  // 181
    "スキャンを開始しました",  // 182
    "スキャン中… %s / %s 個の CPU コアを使用",  // 183
    "検索",  // 184
    "選択",  // 185
    "設定",  // 186
    "割合",  // 187
    "表示",  // 188
    "すべて表示",  // 189
    "ログを表示",  // 190
    "バージョンを表示します。",  // 191
    "このヘルプを表示します。",  // 192
    "サイズ",  // 193
    "サイズはディスク上で実際に占有している容量です。",  // 194
    "小さなファイル",  // 195
    "一部の保存済みスキャンを削除できませんでした。",  // 196
    "昇順で並べ替え",  // 197
    "降順で並べ替え",  // 198
    "ステータスバー",  // 199
    "1 つのファイルシステム内に留める",  // 200
    "システム",  // 201
    "システム領域またはディスクイメージ – 未スキャン",  // 202
    "システム領域 (root 所有)",  // 203
    "このサンドボックスではシステムフォルダーは表示されません。",  // 204
    "アーカイブを作成できませんでした。",  // 205
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 206
    "ファイル内の圧縮データが壊れています。",  // 207
    "削除リストは空です。",  // 208
    "デスクトップのゴミ箱が受け取ったため、ここには記録がありません。ファイルマネージャーで復元してください",  // 209
    "ファイルを読み込めませんでした: %s",  // 210
    "ファイルが中のスキャンより先に終わっています。",  // 211
    "ファイルが空です。",  // 212
    "このファイルは JSON エクスポート形式のスキャンではありません。",  // 213
    "このファイルの形式バージョンには対応していません。",  // 214
    "元のフォルダーはもう存在しません",  // 215
    "項目を移動できませんでした",  // 216
    "項目を削除できませんでした",  // 217
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 218
    "元の場所は別のファイルシステム上にあります",  // 219
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 220
    "スキャンしたフォルダーが変わりました",  // 221
    "スキャンしたフォルダー自体",  // 222
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 223
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 224
    "この項目はもうゴミ箱にありません",  // 225
    "テーマ",  // 226
    "大きなフォルダーでは時間がかかる場合があります。",  // 227
    "このフォルダー: %s",  // 228
    "通常のファイルではありません。",  // 229
    "これはあなたのゴミ箱フォルダーではありません",  // 230
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 231
    "拡大されたタイル：割合より大きく表示されています",  // 232
    "ツールバー",  // 233
    "ツリー",  // 234
    "種類",  // 235
    "入力して検索",  // 236
    "元に戻す",  // 237
    "1 つ上の階層へ",  // 238
    "1 つ上の階層へ (Alt+↑)",  // 239
    "ビデオ",  // 240
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 241
    "ズームイン",  // 242
    "「%s」を「%s」にエクスポートできません: %s",  // 243
    "ファイル",  // 244
    "フォルダー",  // 245
    "グループ",  // 246
    "増加",  // 247
    "新規",  // 248
    "新しい",  // 249
    "古い",  // 250
    "秒",  // 251
    "減少",  // 252
    "%s以降",  // 253
    "変化なし",  // 254
    "「%s」をスキャンとして開けません。",  // 255
    "「%s」を削除できませんでした: %s",  // 256
    "「%s」をゴミ箱に移動できませんでした: %s",  // 257
    "「%s」を書き込めませんでした: %s",  // 258
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 259
    "「%s」は読み取り専用の場所にあるため、ゴミ箱に移動できません。",  // 260
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 261
    "「%s」はスキャンしたフォルダーを指さなくなりました。中のものを移動、削除、圧縮する前にもう一度スキャンしてください。",  // 262
    "「%s」はゴミ箱に残りました: %s",  // 263
    "📦 フォルダーを圧縮 (tar.gz)",  // 264
    "🗑 削除対象に追加",  // 265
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
    "감지된 불필요한 파일 – 보호되어 있어 지울 수 없음",  // 81
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 82
    "개발",  // 83
    "면책 조항",  // 84
    "알림 닫기",  // 85
    "문서",  // 86
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 87
    "끝내기(&X)",  // 88
    "휴지통 비우기",  // 89
    "휴지통 비우기 (%s)",  // 90
    "전체 시스템 (/)",  // 91
    "저장된 검사가 모두 삭제됩니다. 폴더를 두 번 검사하면 다시 증감을 볼 수 있습니다.",  // 92
    "예상됨, 건너뜀",  // 93
    "파일",  // 94
    "파일 수",  // 95
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 96
    "폴더 압축됨",  // 97
    "각 검사의 폴더 크기를 이 컴퓨터에 남겨 증감을 보여 줍니다.",  // 98
    "폴더",  // 99
    "지우기",  // 100
    "검사 기록 지우기",  // 101
    "검사 기록을 지울까요?",  // 102
    "%s을(를) 확보했습니다.",  // 103
    "확보되는 공간: %s",  // 104
    "증감",  // 105
    "숨기기",  // 106
    "홈 폴더",  // 107
    "이미지",  // 108
    "파일 관리자에서 보기",  // 109
    "가장 큰 하위 폴더로",  // 110
    "가장 큰 하위 폴더로 (Alt+↓)",  // 111
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 112
    "휴지통 안의 항목은 휴지통으로 옮길 수 없습니다",  // 113
    "검사 기록 보관",  // 114
    "Kelvora",  // 115
    "언어",  // 116
    "범례",  // 117
    "밝게",  // 118
    "로그",  // 119
    "로그 (%s)",  // 120
    "맵",  // 121
    "삭제 대상으로 표시",  // 122
    "표시됨",  // 123
    "표시, 삭제, 압축, 파일 관리자를 사용할 수 없습니다.",  // 124
    "수정한 날짜",  // 125
    "마운트 지점",  // 126
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 127
    "휴지통으로 이동",  // 128
    "%s을(를) 휴지통으로 옮겼습니다.",  // 129
    "이름",  // 130
    "이름이 올바른 UTF-8이 아님",  // 131
    "다음",  // 132
    "접근 권한 없음",  // 133
    "접근 권한 없음 – 크기 알 수 없음",  // 134
    "응답한 파일 관리자가 없고 폴더를 여는 프로그램도 설치되어 있지 않습니다. 파일 관리자를 설치하거나 이 위치를 직접 여세요.",  // 135
    "파일 관리자를 찾을 수 없음",  // 136
    "일치 항목 없음",  // 137
    "처음 %s개 항목에 일치 항목 없음",  // 138
    "문제가 없습니다.",  // 139
    "실제 문제는 없습니다.",  // 140
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 141
    "파일에서 연 검사에서는 사용할 수 없습니다. 해당 파일이 이 컴퓨터에 없을 수 있습니다.",  // 142
    "완전히 제거되지 않음: 안에 다른 파일 시스템이 마운트되어 있어 그대로 두었습니다",  // 143
    "검사 안 함",  // 144
    "없음",  // 145
    "비교할 검사가 없음",  // 146
    "여기에 표시할 항목이 없습니다.",  // 147
    "열기",  // 148
    "FILE에 저장된 검사(비압축, gzip 또는 zstd)를 창에서 엽니다.",  // 149
    "현재 폴더를 파일 관리자에서 열기",  // 150
    "파일 관리자에서 열기",  // 151
    "메뉴 열기",  // 152
    "검사 열기",  // 153
    "“%s”에서 열림",  // 154
    "“%s”에서 열림, 작성: %s",  // 155
    "열린 검사",  // 156
    "“%s” 여는 중 …",  // 157
    "기타",  // 158
    "다른 앱의 개인 데이터",  // 159
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 160
    "압축 실패",  // 161
    "경로",  // 162
    "권한이 거부되었습니다",  // 163
    "보호됨",  // 164
    "보호된 시스템 위치",  // 165
    "빠른 선택",  // 166
    "읽기 오류 (접근 권한 없음)",  // 167
    "읽기 오류 (마운트 건너뜀)",  // 168
    "읽기 전용 위치",  // 169
    "원격 또는 FUSE 마운트 – 검사 안 함",  // 170
    "삭제 목록에서 제거",  // 171
    "마지막으로 검사한 폴더 다시 열기",  // 172
    "다시 검사",  // 173
    "휴지통에서 %s을(를) 복원했습니다.",  // 174
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 175
    "검사 저장",  // 176
    "검사",  // 177
    "FOLDER(기본값: 현재 폴더)를 검사하여 ncdu와 gdu의 JSON 내보내기 형식으로 FILE에 씁니다(“-”는 표준 출력). 창은 열지 않습니다.",  // 178
    "창에서 FOLDER를 검사합니다.",  // 179
    "검사 완료: 파일 %s개",  // 180
    "검사 기록이 꺼져 있음",  // 181
    "검사 시작됨",  // 182
    "검사 중… CPU 코어 %s/%s개 사용",  // 183
    "검색",  // 184
    "선택",  // 185
    "설정",  // 186
    "비율",  // 187
    "보기",  // 188
    "모두 보기",  // 189
    "로그 보기",  // 190
    "버전을 표시합니다.",  // 191
    "이 도움말을 표시합니다.",  // 192
    "크기",  // 193
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 194
    "작은 파일",  // 195
    "저장된 검사 일부를 삭제하지 못했습니다.",  // 196
    "오름차순 정렬",  // 197
    "내림차순 정렬",  // 198
    "상태 표시줄",  // 199
    "한 파일 시스템 안에서만 검사",  // 200
    "시스템",  // 201
    "시스템 영역 또는 디스크 이미지 – 검사 안 함",  // 202
    "시스템 영역 (root 소유)",  // 203
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 204
    "압축 파일을 만들 수 없습니다.",  // 205
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 206
    "파일의 압축 데이터가 손상되었습니다.",  // 207
    "삭제 목록이 비어 있습니다.",  // 208
    "데스크톱 휴지통이 가져갔으며 여기에는 기록이 없습니다. 파일 관리자에서 복원하세요",  // 209
    "파일을 읽을 수 없습니다: %s",  // 210
    "파일이 그 안의 검사보다 먼저 끝납니다.",  // 211
    "파일이 비어 있습니다.",  // 212
    "이 파일은 JSON 내보내기 형식의 검사가 아닙니다.",  // 213
    "파일의 형식 버전은 지원되지 않습니다.",  // 214
    "원래 있던 폴더가 더 이상 없습니다",  // 215
    "항목을 옮길 수 없습니다",  // 216
    "항목을 제거할 수 없습니다",  // 217
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 218
    "원래 위치가 다른 파일 시스템에 있습니다",  // 219
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 220
    "검사한 폴더가 바뀌었습니다",  // 221
    "검사한 폴더 자체",  // 222
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 223
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 224
    "휴지통에 이 항목이 더 이상 없습니다",  // 225
    "테마",  // 226
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 227
    "이 폴더: %s",  // 228
    "일반 파일이 아닙니다.",  // 229
    "사용자의 휴지통 폴더가 아닙니다",  // 230
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 231
    "확대된 타일: 비율보다 크게 표시됨",  // 232
    "도구 모음",  // 233
    "트리",  // 234
    "형식",  // 235
    "입력하여 검색",  // 236
    "실행 취소",  // 237
    "한 단계 위로",  // 238
    "한 단계 위로 (Alt+↑)",  // 239
    "비디오",  // 240
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 241
    "확대",  // 242
    "“%s”을(를) “%s”(으)로 내보낼 수 없습니다: %s",  // 243
    "파일",  // 244
    "폴더",  // 245
    "그룹",  // 246
    "증가",  // 247
    "새 폴더",  // 248
    "최근",  // 249
    "오래됨",  // 250
    "초",  // 251
    "감소",  // 252
    "%s 이후",  // 253
    "변화 없음",  // 254
    "“%s”을(를) 검사로 열 수 없습니다.",  // 255
    "“%s”을(를) 삭제하지 못했습니다: %s",  // 256
    "“%s”을(를) 휴지통으로 옮기지 못했습니다: %s",  // 257
    "“%s”을(를) 쓸 수 없습니다: %s",  // 258
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 259
    "“%s”은(는) 읽기 전용 위치에 있어 휴지통으로 옮길 수 없습니다.",  // 260
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 261
    "“%s”이(가) 더 이상 검사한 폴더를 가리키지 않습니다. 그 안의 항목을 옮기거나 삭제하거나 압축하기 전에 다시 검사하세요.",  // 262
    "“%s”이(가) 휴지통에 남았습니다: %s",  // 263
    "📦 폴더 압축 (tar.gz)",  // 264
    "🗑 삭제 대상으로 표시",  // 265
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
    "Overbodige bestanden – beschermd, kunnen niet worden verwijderd",  // 81
    "Overbodige bestanden – meestal veilig te verwijderen",  // 82
    "Ontwikkeld door",  // 83
    "Disclaimer",  // 84
    "Melding sluiten",  // 85
    "Documenten",  // 86
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 87
    "&Afsluiten",  // 88
    "Prullenbak legen",  // 89
    "Prullenbak legen (%s)",  // 90
    "Hele systeem (/)",  // 91
    "Alle opgeslagen scans worden verwijderd. Wat gegroeid is, kan weer worden getoond zodra een map twee keer is gescand.",  // 92
    "Verwacht, overgeslagen",  // 93
    "Bestand",  // 94
    "Bestanden",  // 95
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 96
    "Map gecomprimeerd",  // 97
    "Mapgroottes van elke scan blijven hier bewaard om te tonen wat er groeide.",  // 98
    "Mappen",  // 99
    "Vergeten",  // 100
    "Scangeschiedenis vergeten",  // 101
    "Scangeschiedenis vergeten?",  // 102
    "%s vrijgemaakt.",  // 103
    "Maakt vrij: %s",  // 104
    "Groei",  // 105
    "Verbergen",  // 106
    "Persoonlijke map",  // 107
    "Afbeeldingen",  // 108
    "Tonen in map",  // 109
    "Naar de grootste submap",  // 110
    "Naar de grootste submap (Alt+↓)",  // 111
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 112
    "Items in een prullenbak kunnen niet naar een prullenbak worden verplaatst",  // 113
    "Scangeschiedenis bewaren",  // 114
    "Kelvora",  // 115
    "Taal",  // 116
    "Legenda",  // 117
    "Licht",  // 118
    "Logboek",  // 119
    "Logboek (%s)",  // 120
    "Kaart",  // 121
    "Markeren voor verwijdering",  // 122
    "Gemarkeerd",  // 123
    "Markeren, verwijderen, comprimeren en de bestandsbeheerder staan uit.",  // 124
    "Gewijzigd",  // 125
    "Koppelpunten",  // 126
    "%s item · %s naar de prullenbak verplaatsen?|%s items · %s naar de prullenbak verplaatsen?",  // 127
    "Naar prullenbak verplaatsen",  // 128
    "%s naar de prullenbak verplaatst.",  // 129
    "Naam",  // 130
    "Naam is geen geldige UTF-8",  // 131
    "Volgende",  // 132
    "Geen toegang",  // 133
    "Geen toegang – grootte onbekend",  // 134
    "Geen bestandsbeheerder reageerde en er is geen programma geïnstalleerd om mappen te openen. Installeer een bestandsbeheerder of open deze locatie zelf.",  // 135
    "Geen bestandsbeheerder gevonden",  // 136
    "Geen resultaten",  // 137
    "Geen resultaten in de eerste %s items",  // 138
    "Geen problemen.",  // 139
    "Geen echte problemen.",  // 140
    "Voor deze locatie is geen prullenbak beschikbaar",  // 141
    "Niet beschikbaar voor een scan die uit een bestand is geopend: de bestanden staan misschien niet op deze computer.",  // 142
    "Niet volledig verwijderd: er is binnenin een ander bestandssysteem aangekoppeld, dat ongemoeid is gelaten",  // 143
    "Niet gescand",  // 144
    "Niets",  // 145
    "Niets om mee te vergelijken",  // 146
    "Hier is niets te tonen.",  // 147
    "Openen",  // 148
    "Opent een in FILE opgeslagen scan (ongecomprimeerd, gzip of zstd) in het venster.",  // 149
    "Huidige map openen in bestandsbeheerder",  // 150
    "Openen in bestandsbeheerder",  // 151
    "Menu openen",  // 152
    "Scan openen",  // 153
    "Geopend uit ‘%s’",  // 154
    "Geopend uit ‘%s’, geschreven door %s",  // 155
    "Geopende scan",  // 156
    "‘%s’ wordt geopend …",  // 157
    "Overig",  // 158
    "Privégegevens van andere apps",  // 159
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 160
    "Comprimeren mislukt",  // 161
    "Pad",  // 162
    "Toegang geweigerd",  // 163
    "Beschermd",  // 164
    "Beschermde systeemlocatie",  // 165
    "Snelkeuze",  // 166
    "Leesfout (geen toegang)",  // 167
    "Leesfout (koppeling overgeslagen)",  // 168
    "Alleen-lezenlocatie",  // 169
    "Externe of FUSE-koppeling – niet gescand",  // 170
    "Van de verwijderlijst halen",  // 171
    "De laatst gescande map opnieuw openen",  // 172
    "Opnieuw scannen",  // 173
    "%s teruggezet uit de prullenbak.",  // 174
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 175
    "Scan opslaan",  // 176
    "Scannen",  // 177
    "Scant FOLDER (standaard: de huidige map) en schrijft die naar FILE in de JSON-exportindeling van ncdu en gdu (‘-’ voor standaarduitvoer), zonder venster.",  // 178
    "Scant FOLDER in het venster.",  // 179
    "Scan voltooid: %s bestand|Scan voltooid: %s bestanden",  // 180
    "Scangeschiedenis staat uit",  // 181
    "Scan gestart",  // 182
    "Bezig met scannen … op %s van %s CPU-kern|Bezig met scannen … op %s van %s CPU-kernen",  // 183
    "Zoeken",  // 184
    "Selecteren",  // 185
    "Instellingen",  // 186
    "Aandeel",  // 187
    "Tonen",  // 188
    "Alles tonen",  // 189
    "Logboek tonen",  // 190
    "Toont de versie.",  // 191
    "Toont deze hulp.",  // 192
    "Grootte",  // 193
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 194
    "Kleine bestanden",  // 195
    "Sommige opgeslagen scans konden niet worden verwijderd.",  // 196
    "Oplopend gesorteerd",  // 197
    "Aflopend gesorteerd",  // 198
    "Statusbalk",  // 199
    "Op één bestandssysteem blijven",  // 200
    "Systeem",  // 201
    "Systeemgebied of schijfkopie – niet gescand",  // 202
    "Systeemgebieden (eigendom van root)",  // 203
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 204
    "Het archief kon niet worden aangemaakt.",  // 205
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 206
    "De gecomprimeerde gegevens in het bestand zijn beschadigd.",  // 207
    "De verwijderlijst is leeg.",  // 208
    "De prullenbak van het bureaublad heeft het opgenomen zonder hier iets vast te leggen; zet het terug met de bestandsbeheerder",  // 209
    "Het bestand kon niet worden gelezen: %s",  // 210
    "Het bestand houdt op voordat de scan erin klaar is.",  // 211
    "Het bestand is leeg.",  // 212
    "Het bestand is geen scan in de JSON-exportindeling.",  // 213
    "De indelingsversie van het bestand wordt niet ondersteund.",  // 214
    "De map waar het vandaan kwam bestaat niet meer",  // 215
    "Het item kon niet worden verplaatst",  // 216
    "Het item kon niet worden verwijderd",  // 217
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 218
    "De oorspronkelijke locatie staat op een ander bestandssysteem",  // 219
    "De scan weet nog niets van het nieuwe archief",  // 220
    "De gescande map is veranderd",  // 221
    "De gescande map zelf",  // 222
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 223
    "De prullenbak bevat al te veel bestanden met die naam",  // 224
    "De prullenbak bevat dit item niet meer",  // 225
    "Thema",  // 226
    "Bij grote mappen kan dit even duren.",  // 227
    "Deze map: %s",  // 228
    "Dit is geen gewoon bestand.",  // 229
    "Dit is geen prullenbakmap van u",  // 230
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 231
    "Vergrote tegel: groter getoond dan zijn aandeel",  // 232
    "Werkbalk",  // 233
    "Boom",  // 234
    "Soort",  // 235
    "Typ om te zoeken",  // 236
    "Ongedaan maken",  // 237
    "Eén niveau omhoog",  // 238
    "Eén niveau omhoog (Alt+↑)",  // 239
    "Video",  // 240
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 241
    "Inzoomen",  // 242
    "kan ‘%s’ niet exporteren naar ‘%s’: %s",  // 243
    "bestand",  // 244
    "map",  // 245
    "groep",  // 246
    "gegroeid",  // 247
    "nieuw",  // 248
    "nieuwer",  // 249
    "ouder",  // 250
    "s",  // 251
    "gekrompen",  // 252
    "sinds %s",  // 253
    "ongewijzigd",  // 254
    "‘%s’ kan niet als scan worden geopend.",  // 255
    "‘%s’ kon niet worden verwijderd: %s",  // 256
    "‘%s’ kon niet naar de prullenbak worden verplaatst: %s",  // 257
    "‘%s’ kon niet worden geschreven: %s",  // 258
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 259
    "‘%s’ staat op een alleen-lezenlocatie en kan niet naar de prullenbak worden verplaatst.",  // 260
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 261
    "‘%s’ leidt niet meer naar de map die gescand is. Scan hem opnieuw voordat er iets in wordt verplaatst, verwijderd of gecomprimeerd.",  // 262
    "‘%s’ is in de prullenbak gebleven: %s",  // 263
    "📦 Map comprimeren (tar.gz)",  // 264
    "🗑 Markeren voor verwijdering",  // 265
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
    "Wykryte zbędne dane – chronione, nie można ich usunąć",  // 81
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 82
    "Opracowane przez",  // 83
    "Zastrzeżenie",  // 84
    "Odrzuć powiadomienie",  // 85
    "Dokumenty",  // 86
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 87
    "&Zakończ",  // 88
    "Opróżnij kosz",  // 89
    "Opróżnij kosz (%s)",  // 90
    "Cały system (/)",  // 91
    "Wszystkie zapisane skanowania zostaną usunięte. Przyrost będzie można znów pokazać, gdy katalog zostanie przeskanowany dwukrotnie.",  // 92
    "Oczekiwane, pominięte",  // 93
    "Plik",  // 94
    "Pliki",  // 95
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 96
    "Skompresowano katalog",  // 97
    "Rozmiary katalogów z każdego skanowania zostają tutaj, by pokazać przyrost.",  // 98
    "Katalogi",  // 99
    "Zapomnij",  // 100
    "Zapomnij historię skanowania",  // 101
    "Zapomnieć historię skanowania?",  // 102
    "Zwolniono %s.",  // 103
    "Zwolni: %s",  // 104
    "Przyrost",  // 105
    "Ukryj",  // 106
    "Katalog domowy",  // 107
    "Obrazy",  // 108
    "Pokaż w katalogu",  // 109
    "Do największego podkatalogu",  // 110
    "Do największego podkatalogu (Alt+↓)",  // 111
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 112
    "Elementów znajdujących się w koszu nie można przenieść do kosza",  // 113
    "Przechowuj historię skanowania",  // 114
    "Kelvora",  // 115
    "Język",  // 116
    "Legenda",  // 117
    "Jasny",  // 118
    "Dziennik",  // 119
    "Dziennik (%s)",  // 120
    "Mapa",  // 121
    "Oznacz do usunięcia",  // 122
    "Oznaczone",  // 123
    "Zaznaczanie, usuwanie, kompresja i menedżer plików są wyłączone.",  // 124
    "Zmieniono",  // 125
    "Punkty montowania",  // 126
    "Przenieść do kosza %s element · %s?|Przenieść do kosza %s elementy · %s?|Przenieść do kosza %s elementów · %s?",  // 127
    "Przenieś do kosza",  // 128
    "Przeniesiono do kosza %s.",  // 129
    "Nazwa",  // 130
    "Nazwa nie jest poprawnym UTF-8",  // 131
    "Następny",  // 132
    "Brak dostępu",  // 133
    "Brak dostępu – rozmiar nieznany",  // 134
    "Żaden menedżer plików nie odpowiedział i nie zainstalowano programu do otwierania katalogów. Zainstaluj menedżer plików lub otwórz tę lokalizację samodzielnie.",  // 135
    "Nie znaleziono menedżera plików",  // 136
    "Brak wyników",  // 137
    "Brak wyników wśród pierwszych %s elementów",  // 138
    "Brak problemów.",  // 139
    "Brak rzeczywistych problemów.",  // 140
    "Dla tego położenia nie jest dostępny żaden kosz",  // 141
    "Niedostępne dla skanowania otwartego z pliku: jego pliki mogą nie znajdować się na tym komputerze.",  // 142
    "Nie usunięto całkowicie: wewnątrz zamontowano inny system plików, który pozostawiono bez zmian",  // 143
    "Nie skanowano",  // 144
    "Nic",  // 145
    "Brak danych do porównania",  // 146
    "Nic tu nie ma do wyświetlenia.",  // 147
    "Otwórz",  // 148
    "Otwiera w oknie skanowanie zapisane w FILE (zwykłe, gzip lub zstd).",  // 149
    "Otwórz bieżący katalog w menedżerze plików",  // 150
    "Otwórz w menedżerze plików",  // 151
    "Otwórz menu",  // 152
    "Otwórz skanowanie",  // 153
    "Otwarto z „%s”",  // 154
    "Otwarto z „%s”, zapisane przez %s",  // 155
    "Otwarte skanowanie",  // 156
    "Otwieranie „%s” …",  // 157
    "Inne",  // 158
    "Prywatne dane innych programów",  // 159
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 160
    "Kompresowanie się nie powiodło",  // 161
    "Ścieżka",  // 162
    "Odmowa dostępu",  // 163
    "Chronione",  // 164
    "Chronione położenie systemowe",  // 165
    "Szybki wybór",  // 166
    "Błąd odczytu (brak dostępu)",  // 167
    "Błąd odczytu (pominięte montowanie)",  // 168
    "Położenie tylko do odczytu",  // 169
    "Montowanie zdalne lub FUSE – nie skanowano",  // 170
    "Usuń z listy do usunięcia",  // 171
    "Otwórz ponownie ostatnio skanowany katalog",  // 172
    "Skanuj ponownie",  // 173
    "Przywrócono z kosza %s.",  // 174
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 175
    "Zapisz skanowanie",  // 176
    "Skanowanie",  // 177
    "Skanuje FOLDER (domyślnie: bieżący katalog) i zapisuje go do FILE w formacie eksportu JSON programów ncdu i gdu („-” dla standardowego wyjścia), bez okna.",  // 178
    "Skanuje FOLDER w oknie.",  // 179
    "Ukończono skanowanie: %s plik|Ukończono skanowanie: %s pliki|Ukończono skanowanie: %s plików",  // 180
    "Historia skanowania jest wyłączona",  // 181
    "Rozpoczęto skanowanie",  // 182
    "Skanowanie… na %s z %s rdzenia procesora|Skanowanie… na %s z %s rdzeni procesora|Skanowanie… na %s z %s rdzeni procesora",  // 183
    "Wyszukiwanie",  // 184
    "Zaznacz",  // 185
    "Ustawienia",  // 186
    "Udział",  // 187
    "Pokaż",  // 188
    "Pokaż wszystko",  // 189
    "Pokaż dziennik",  // 190
    "Wyświetla wersję.",  // 191
    "Wyświetla tę pomoc.",  // 192
    "Rozmiar",  // 193
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 194
    "Małe pliki",  // 195
    "Nie udało się usunąć niektórych zapisanych skanowań.",  // 196
    "Sortowanie rosnąco",  // 197
    "Sortowanie malejąco",  // 198
    "Pasek stanu",  // 199
    "Pozostań w jednym systemie plików",  // 200
    "System",  // 201
    "Obszar systemowy lub obraz dysku – nie skanowano",  // 202
    "Obszary systemowe (należące do roota)",  // 203
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 204
    "Nie udało się utworzyć archiwum.",  // 205
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 206
    "Skompresowane dane w pliku są uszkodzone.",  // 207
    "Lista do usunięcia jest pusta.",  // 208
    "Trafiło do kosza środowiska, który nie zostawia tu żadnego wpisu; przywróć je w menedżerze plików",  // 209
    "Nie można odczytać pliku: %s",  // 210
    "Plik kończy się przed końcem zawartego w nim skanowania.",  // 211
    "Plik jest pusty.",  // 212
    "Plik nie jest skanowaniem w formacie eksportu JSON.",  // 213
    "Wersja formatu pliku nie jest obsługiwana.",  // 214
    "Katalog, z którego pochodzi, już nie istnieje",  // 215
    "Nie udało się przenieść elementu",  // 216
    "Nie udało się usunąć elementu",  // 217
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 218
    "Pierwotne miejsce znajduje się w innym systemie plików",  // 219
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 220
    "Skanowany katalog się zmienił",  // 221
    "Sam skanowany katalog",  // 222
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 223
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 224
    "Kosz nie zawiera już tego elementu",  // 225
    "Motyw",  // 226
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 227
    "Ten katalog: %s",  // 228
    "To nie jest zwykły plik.",  // 229
    "To nie jest Twój katalog kosza",  // 230
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 231
    "Powiększony kafelek: pokazany większy niż jego udział",  // 232
    "Pasek narzędzi",  // 233
    "Drzewo",  // 234
    "Typ",  // 235
    "Wpisz, aby wyszukać",  // 236
    "Cofnij",  // 237
    "W górę o poziom",  // 238
    "W górę o poziom (Alt+↑)",  // 239
    "Wideo",  // 240
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 241
    "Powiększ",  // 242
    "nie można wyeksportować „%s” do „%s”: %s",  // 243
    "plik",  // 244
    "katalog",  // 245
    "grupa",  // 246
    "urosło",  // 247
    "nowy",  // 248
    "nowsze",  // 249
    "starsze",  // 250
    "s",  // 251
    "zmalało",  // 252
    "od %s",  // 253
    "bez zmian",  // 254
    "„%s” nie daje się otworzyć jako skanowanie.",  // 255
    "Nie udało się usunąć „%s”: %s",  // 256
    "Nie udało się przenieść „%s” do kosza: %s",  // 257
    "Nie można zapisać „%s”: %s",  // 258
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 259
    "„%s” znajduje się w położeniu tylko do odczytu i nie może zostać przeniesione do kosza.",  // 260
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 261
    "„%s” nie prowadzi już do skanowanego katalogu. Przeskanuj go ponownie, zanim cokolwiek w nim przeniesiesz, usuniesz lub skompresujesz.",  // 262
    "„%s” pozostało w koszu: %s",  // 263
    "📦 Kompresuj katalog (tar.gz)",  // 264
    "🗑 Oznacz do usunięcia",  // 265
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
    "Ficheiros supérfluos detetados – protegidos, não podem ser removidos",  // 81
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 82
    "Desenvolvido por",  // 83
    "Aviso legal",  // 84
    "Dispensar aviso",  // 85
    "Documentos",  // 86
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 87
    "&Sair",  // 88
    "Esvaziar o lixo",  // 89
    "Esvaziar o lixo (%s)",  // 90
    "Sistema inteiro (/)",  // 91
    "Todas as análises guardadas são eliminadas. O que cresceu poderá voltar a ser mostrado quando uma pasta tiver sido analisada duas vezes.",  // 92
    "Esperados, ignorados",  // 93
    "Ficheiro",  // 94
    "Ficheiros",  // 95
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 96
    "Pasta comprimida",  // 97
    "Os tamanhos das pastas de cada análise ficam aqui para mostrar o que cresceu.",  // 98
    "Pastas",  // 99
    "Esquecer",  // 100
    "Esquecer o histórico de análises",  // 101
    "Esquecer o histórico de análises?",  // 102
    "%s libertados.",  // 103
    "Liberta: %s",  // 104
    "Crescimento",  // 105
    "Ocultar",  // 106
    "Pasta pessoal",  // 107
    "Imagens",  // 108
    "Mostrar na pasta",  // 109
    "Para a maior subpasta",  // 110
    "Para a maior subpasta (Alt+↓)",  // 111
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 112
    "Os itens que estão num lixo não podem ser movidos para o lixo",  // 113
    "Guardar o histórico de análises",  // 114
    "Kelvora",  // 115
    "Idioma",  // 116
    "Legenda",  // 117
    "Claro",  // 118
    "Registo",  // 119
    "Registo (%s)",  // 120
    "Mapa",  // 121
    "Marcar para eliminar",  // 122
    "Marcado",  // 123
    "Marcar, eliminar, comprimir e o gestor de ficheiros estão desativados.",  // 124
    "Modificado",  // 125
    "Pontos de montagem",  // 126
    "Mover %s item · %s para o lixo?|Mover %s de itens · %s para o lixo?|Mover %s itens · %s para o lixo?",  // 127
    "Mover para o lixo",  // 128
    "%s movidos para o lixo.",  // 129
    "Nome",  // 130
    "O nome não é UTF-8 válido",  // 131
    "Seguinte",  // 132
    "Sem acesso",  // 133
    "Sem acesso – tamanho desconhecido",  // 134
    "Nenhum gestor de ficheiros respondeu e não está instalado nenhum programa para abrir pastas. Instale um gestor de ficheiros ou abra esta localização manualmente.",  // 135
    "Nenhum gestor de ficheiros encontrado",  // 136
    "Sem correspondências",  // 137
    "Sem resultados nos primeiros %s itens",  // 138
    "Sem problemas.",  // 139
    "Sem problemas reais.",  // 140
    "Não há nenhum lixo disponível para esta localização",  // 141
    "Indisponível para uma análise aberta a partir de um ficheiro: os seus ficheiros podem não estar neste computador.",  // 142
    "Não foi removido por completo: está montado lá dentro outro sistema de ficheiros, que ficou como estava",  // 143
    "Não analisado",  // 144
    "Nada",  // 145
    "Nada com que comparar",  // 146
    "Nada para mostrar aqui.",  // 147
    "Abrir",  // 148
    "Abre na janela uma análise guardada em FILE (simples, gzip ou zstd).",  // 149
    "Abrir a pasta atual no gestor de ficheiros",  // 150
    "Abrir no gestor de ficheiros",  // 151
    "Abrir menu",  // 152
    "Abrir análise",  // 153
    "Aberto a partir de «%s»",  // 154
    "Aberto a partir de «%s», escrito por %s",  // 155
    "Análise aberta",  // 156
    "A abrir «%s» …",  // 157
    "Outros",  // 158
    "Dados privados de outras aplicações",  // 159
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 160
    "Falha ao comprimir",  // 161
    "Caminho",  // 162
    "Permissão negada",  // 163
    "Protegido",  // 164
    "Localização protegida do sistema",  // 165
    "Escolha rápida",  // 166
    "Erro de leitura (sem acesso)",  // 167
    "Erro de leitura (montagem ignorada)",  // 168
    "Localização só de leitura",  // 169
    "Montagem remota ou FUSE – não analisada",  // 170
    "Remover da lista de eliminação",  // 171
    "Reabrir a última pasta analisada",  // 172
    "Voltar a analisar",  // 173
    "%s restaurados do lixo.",  // 174
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 175
    "Guardar análise",  // 176
    "Análise",  // 177
    "Analisa FOLDER (predefinição: a pasta atual) e escreve-a em FILE no formato de exportação JSON do ncdu e do gdu («-» para a saída padrão), sem janela.",  // 178
    "Analisa FOLDER na janela.",  // 179
    "Análise concluída: %s ficheiro|Análise concluída: %s de ficheiros|Análise concluída: %s ficheiros",  // 180
    "O histórico de análises está desativado",  // 181
    "Análise iniciada",  // 182
    "A analisar… em %s de %s núcleo de CPU|A analisar… em %s de %s de núcleos de CPU|A analisar… em %s de %s núcleos de CPU",  // 183
    "Procurar",  // 184
    "Selecionar",  // 185
    "Definições",  // 186
    "Quota",  // 187
    "Mostrar",  // 188
    "Mostrar tudo",  // 189
    "Mostrar registo",  // 190
    "Mostra a versão.",  // 191
    "Mostra esta ajuda.",  // 192
    "Tamanho",  // 193
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 194
    "Ficheiros pequenos",  // 195
    "Não foi possível eliminar algumas análises guardadas.",  // 196
    "Ordem crescente",  // 197
    "Ordem decrescente",  // 198
    "Barra de estado",  // 199
    "Ficar num só sistema de ficheiros",  // 200
    "Sistema",  // 201
    "Área do sistema ou imagem de disco – não analisada",  // 202
    "Áreas do sistema (pertencentes a root)",  // 203
    "As pastas do sistema não são visíveis nesta sandbox.",  // 204
    "Não foi possível criar o arquivo.",  // 205
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 206
    "Os dados comprimidos do ficheiro estão danificados.",  // 207
    "A lista de eliminação está vazia.",  // 208
    "O lixo do ambiente de trabalho recebeu-o sem deixar registo aqui; restaure-o com o gestor de ficheiros",  // 209
    "Não foi possível ler o ficheiro: %s",  // 210
    "O ficheiro termina antes da análise que contém.",  // 211
    "O ficheiro está vazio.",  // 212
    "O ficheiro não é uma análise no formato de exportação JSON.",  // 213
    "A versão do formato do ficheiro não é suportada.",  // 214
    "A pasta de onde veio já não existe",  // 215
    "Não foi possível mover o item",  // 216
    "Não foi possível remover o item",  // 217
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 218
    "O local original está noutro sistema de ficheiros",  // 219
    "A análise ainda não conhece o novo arquivo",  // 220
    "A pasta analisada mudou",  // 221
    "A própria pasta analisada",  // 222
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 223
    "O lixo já contém demasiados ficheiros com esse nome",  // 224
    "O lixo já não contém este item",  // 225
    "Tema",  // 226
    "Isto pode demorar algum tempo em pastas grandes.",  // 227
    "Esta pasta: %s",  // 228
    "Não é um ficheiro normal.",  // 229
    "Esta não é uma pasta de lixo sua",  // 230
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 231
    "Mosaico ampliado: mostrado maior do que a sua quota",  // 232
    "Barra de ferramentas",  // 233
    "Árvore",  // 234
    "Tipo",  // 235
    "Escreva para procurar",  // 236
    "Desfazer",  // 237
    "Subir um nível",  // 238
    "Subir um nível (Alt+↑)",  // 239
    "Vídeo",  // 240
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 241
    "Ampliar",  // 242
    "não é possível exportar «%s» para «%s»: %s",  // 243
    "ficheiro",  // 244
    "pasta",  // 245
    "grupo",  // 246
    "aumentou",  // 247
    "nova",  // 248
    "mais recente",  // 249
    "mais antigo",  // 250
    "s",  // 251
    "diminuiu",  // 252
    "desde %s",  // 253
    "inalterada",  // 254
    "«%s» não pode ser aberto como análise.",  // 255
    "Não foi possível eliminar «%s»: %s",  // 256
    "Não foi possível mover «%s» para o lixo: %s",  // 257
    "Não foi possível escrever «%s»: %s",  // 258
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 259
    "«%s» está numa localização só de leitura e não pode ser movido para o lixo.",  // 260
    "«%s» está protegido e não pode ser movido para o lixo.",  // 261
    "«%s» já não leva à pasta analisada. Analise-a novamente antes de mover, eliminar ou comprimir algo nela.",  // 262
    "«%s» ficou no lixo: %s",  // 263
    "📦 Comprimir pasta (tar.gz)",  // 264
    "🗑 Marcar para eliminar",  // 265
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
    "Fișiere inutile detectate – protejate, nu pot fi eliminate",  // 81
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 82
    "Dezvoltat de",  // 83
    "Declinarea răspunderii",  // 84
    "Închide notificarea",  // 85
    "Documente",  // 86
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 87
    "&Ieșire",  // 88
    "Golește coșul de gunoi",  // 89
    "Golește coșul de gunoi (%s)",  // 90
    "Întregul sistem (/)",  // 91
    "Toate scanările salvate sunt șterse. Ce a crescut poate fi arătat din nou după ce un dosar a fost scanat de două ori.",  // 92
    "Așteptate, omise",  // 93
    "Fișier",  // 94
    "Fișiere",  // 95
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 96
    "Dosar comprimat",  // 97
    "Dimensiunile dosarelor din fiecare scanare rămân aici, pentru a arăta ce a crescut.",  // 98
    "Dosare",  // 99
    "Uită",  // 100
    "Uită istoricul scanărilor",  // 101
    "Uitați istoricul scanărilor?",  // 102
    "%s eliberați.",  // 103
    "Eliberează: %s",  // 104
    "Creștere",  // 105
    "Ascunde",  // 106
    "Dosar personal",  // 107
    "Imagini",  // 108
    "Arată în dosar",  // 109
    "În cel mai mare subdosar",  // 110
    "În cel mai mare subdosar (Alt+↓)",  // 111
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 112
    "Elementele dintr-un coș de gunoi nu pot fi mutate într-un coș de gunoi",  // 113
    "Păstrează istoricul scanărilor",  // 114
    "Kelvora",  // 115
    "Limbă",  // 116
    "Legendă",  // 117
    "Luminoasă",  // 118
    "Jurnal",  // 119
    "Jurnal (%s)",  // 120
    "Hartă",  // 121
    "Marchează pentru ștergere",  // 122
    "Marcat",  // 123
    "Marcarea, ștergerea, comprimarea și managerul de fișiere sunt oprite.",  // 124
    "Modificat",  // 125
    "Puncte de montare",  // 126
    "Mutați %s element · %s la coșul de gunoi?|Mutați %s elemente · %s la coșul de gunoi?|Mutați %s de elemente · %s la coșul de gunoi?",  // 127
    "Mută la coșul de gunoi",  // 128
    "%s mutați la coșul de gunoi.",  // 129
    "Nume",  // 130
    "Numele nu este UTF-8 valid",  // 131
    "Următorul",  // 132
    "Fără acces",  // 133
    "Fără acces – dimensiune necunoscută",  // 134
    "Niciun manager de fișiere nu a răspuns și nu este instalat niciun program pentru deschiderea dosarelor. Instalați un manager de fișiere sau deschideți singur această locație.",  // 135
    "Nu s-a găsit niciun manager de fișiere",  // 136
    "Nicio potrivire",  // 137
    "Nicio potrivire în primele %s elemente",  // 138
    "Nicio problemă.",  // 139
    "Nicio problemă reală.",  // 140
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 141
    "Indisponibil pentru o scanare deschisă dintr-un fișier: fișierele ei s-ar putea să nu fie pe acest calculator.",  // 142
    "Nu a fost eliminat complet: înăuntru este montat alt sistem de fișiere, care a fost lăsat neschimbat",  // 143
    "Nescanat",  // 144
    "Nimic",  // 145
    "Nimic de comparat",  // 146
    "Nimic de afișat aici.",  // 147
    "Deschide",  // 148
    "Deschide în fereastră o scanare salvată în FILE (simplă, gzip sau zstd).",  // 149
    "Deschide dosarul curent în managerul de fișiere",  // 150
    "Deschide în managerul de fișiere",  // 151
    "Deschide meniul",  // 152
    "Deschide scanare",  // 153
    "Deschis din „%s”",  // 154
    "Deschis din „%s”, scris de %s",  // 155
    "Scanare deschisă",  // 156
    "Se deschide „%s” …",  // 157
    "Altele",  // 158
    "Date private ale altor aplicații",  // 159
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 160
    "Comprimarea a eșuat",  // 161
    "Cale",  // 162
    "Permisiune refuzată",  // 163
    "Protejat",  // 164
    "Locație de sistem protejată",  // 165
    "Alegere rapidă",  // 166
    "Eroare de citire (fără acces)",  // 167
    "Eroare de citire (montare omisă)",  // 168
    "Locație doar în citire",  // 169
    "Montare la distanță sau FUSE – nescanată",  // 170
    "Elimină din lista de ștergere",  // 171
    "Redeschide ultimul dosar scanat",  // 172
    "Rescanează",  // 173
    "%s restaurați din coșul de gunoi.",  // 174
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 175
    "Salvează scanarea",  // 176
    "Scanare",  // 177
    "Scanează FOLDER (implicit: dosarul curent) și îl scrie în FILE în formatul de export JSON al ncdu și gdu („-” pentru ieșirea standard), fără fereastră.",  // 178
    "Scanează FOLDER în fereastră.",  // 179
    "Scanare finalizată: %s fișier|Scanare finalizată: %s fișiere|Scanare finalizată: %s de fișiere",  // 180
    "Istoricul scanărilor este dezactivat",  // 181
    "Scanare pornită",  // 182
    "Se scanează… pe %s din %s nucleu de procesor|Se scanează… pe %s din %s nuclee de procesor|Se scanează… pe %s din %s de nuclee de procesor",  // 183
    "Caută",  // 184
    "Selectează",  // 185
    "Configurări",  // 186
    "Pondere",  // 187
    "Arată",  // 188
    "Arată tot",  // 189
    "Arată jurnalul",  // 190
    "Afișează versiunea.",  // 191
    "Afișează acest ajutor.",  // 192
    "Dimensiune",  // 193
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 194
    "Fișiere mici",  // 195
    "Unele scanări salvate nu au putut fi șterse.",  // 196
    "Sortare crescătoare",  // 197
    "Sortare descrescătoare",  // 198
    "Bară de stare",  // 199
    "Rămâi pe un singur sistem de fișiere",  // 200
    "Sistem",  // 201
    "Zonă de sistem sau imagine de disc – nescanată",  // 202
    "Zone de sistem (deținute de root)",  // 203
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 204
    "Arhiva nu a putut fi creată.",  // 205
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 206
    "Datele comprimate din fișier sunt deteriorate.",  // 207
    "Lista de ștergere este goală.",  // 208
    "Coșul de gunoi al mediului l-a preluat fără să lase aici vreo înregistrare; restaurați-l cu managerul de fișiere",  // 209
    "Fișierul nu a putut fi citit: %s",  // 210
    "Fișierul se termină înaintea scanării din el.",  // 211
    "Fișierul este gol.",  // 212
    "Fișierul nu este o scanare în formatul de export JSON.",  // 213
    "Versiunea formatului fișierului nu este acceptată.",  // 214
    "Dosarul din care provine nu mai există",  // 215
    "Elementul nu a putut fi mutat",  // 216
    "Elementul nu a putut fi eliminat",  // 217
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 218
    "Locul original se află pe alt sistem de fișiere",  // 219
    "Scanarea nu știe încă de noua arhivă",  // 220
    "Dosarul scanat s-a schimbat",  // 221
    "Dosarul scanat însuși",  // 222
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 223
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 224
    "Coșul de gunoi nu mai conține acest element",  // 225
    "Temă",  // 226
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 227
    "Acest dosar: %s",  // 228
    "Acesta nu este un fișier obișnuit.",  // 229
    "Acesta nu este un dosar de coș de gunoi al dumneavoastră",  // 230
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 231
    "Pătrat mărit: afișat mai mare decât ponderea sa",  // 232
    "Bară de unelte",  // 233
    "Arbore",  // 234
    "Tip",  // 235
    "Tastați pentru a căuta",  // 236
    "Anulează",  // 237
    "Un nivel mai sus",  // 238
    "Un nivel mai sus (Alt+↑)",  // 239
    "Video",  // 240
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 241
    "Mărește",  // 242
    "„%s” nu poate fi exportat în „%s”: %s",  // 243
    "fișier",  // 244
    "dosar",  // 245
    "grup",  // 246
    "crescut",  // 247
    "nou",  // 248
    "mai nou",  // 249
    "mai vechi",  // 250
    "s",  // 251
    "scăzut",  // 252
    "de la %s",  // 253
    "neschimbat",  // 254
    "„%s” nu poate fi deschis ca scanare.",  // 255
    "„%s” nu a putut fi șters: %s",  // 256
    "„%s” nu a putut fi mutat la coșul de gunoi: %s",  // 257
    "„%s” nu a putut fi scris: %s",  // 258
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 259
    "„%s” se află într-o locație doar în citire și nu poate fi mutat la coșul de gunoi.",  // 260
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 261
    "„%s” nu mai duce la dosarul care a fost scanat. Scanați-l din nou înainte de a muta, șterge sau comprima ceva din el.",  // 262
    "„%s” a rămas în coșul de gunoi: %s",  // 263
    "📦 Comprimă dosarul (tar.gz)",  // 264
    "🗑 Marchează pentru ștergere",  // 265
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
    "Найденный мусор – защищён, удалить нельзя",  // 81
    "Найденный мусор – обычно можно безопасно удалить",  // 82
    "Разработчик",  // 83
    "Отказ от ответственности",  // 84
    "Скрыть уведомление",  // 85
    "Документы",  // 86
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 87
    "&Выход",  // 88
    "Очистить корзину",  // 89
    "Очистить корзину (%s)",  // 90
    "Вся система (/)",  // 91
    "Все сохранённые сканирования будут удалены. Рост снова можно будет показать, когда папка будет просканирована дважды.",  // 92
    "Ожидаемые, пропущенные",  // 93
    "Файл",  // 94
    "Файлы",  // 95
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 96
    "Папка сжата",  // 97
    "Размеры папок каждого сканирования хранятся здесь, чтобы показать рост.",  // 98
    "Папки",  // 99
    "Забыть",  // 100
    "Забыть историю сканирований",  // 101
    "Забыть историю сканирований?",  // 102
    "Освобождено %s.",  // 103
    "Освободит: %s",  // 104
    "Рост",  // 105
    "Скрыть",  // 106
    "Домашняя папка",  // 107
    "Изображения",  // 108
    "Показать в папке",  // 109
    "В самую большую подпапку",  // 110
    "В самую большую подпапку (Alt+↓)",  // 111
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 112
    "Объекты, находящиеся в корзине, нельзя переместить в корзину",  // 113
    "Хранить историю сканирований",  // 114
    "Kelvora",  // 115
    "Язык",  // 116
    "Легенда",  // 117
    "Светлая",  // 118
    "Журнал",  // 119
    "Журнал (%s)",  // 120
    "Карта",  // 121
    "Отметить для удаления",  // 122
    "Отмечено",  // 123
    "Пометка, удаление, сжатие и файловый менеджер отключены.",  // 124
    "Изменён",  // 125
    "Точки монтирования",  // 126
    "Переместить в корзину %s объект · %s?|Переместить в корзину %s объекта · %s?|Переместить в корзину %s объектов · %s?",  // 127
    "Переместить в корзину",  // 128
    "%s перемещено в корзину.",  // 129
    "Имя",  // 130
    "Имя не в корректной кодировке UTF-8",  // 131
    "Следующее",  // 132
    "Нет доступа",  // 133
    "Нет доступа – размер неизвестен",  // 134
    "Ни один файловый менеджер не ответил, и не установлена программа для открытия папок. Установите файловый менеджер или откройте это расположение самостоятельно.",  // 135
    "Файловый менеджер не найден",  // 136
    "Нет совпадений",  // 137
    "Нет совпадений среди первых %s элементов",  // 138
    "Проблем нет.",  // 139
    "Настоящих проблем нет.",  // 140
    "Для этого расположения корзина недоступна",  // 141
    "Недоступно для сканирования, открытого из файла: его файлов может не быть на этом компьютере.",  // 142
    "Удалено не полностью: внутри смонтирована другая файловая система, она оставлена как есть",  // 143
    "Не сканировалось",  // 144
    "Ни с чем",  // 145
    "Не с чем сравнить",  // 146
    "Здесь нечего показать.",  // 147
    "Открыть",  // 148
    "Открывает в окне сканирование, сохранённое в FILE (без сжатия, gzip или zstd).",  // 149
    "Открыть текущую папку в файловом менеджере",  // 150
    "Открыть в файловом менеджере",  // 151
    "Открыть меню",  // 152
    "Открыть сканирование",  // 153
    "Открыто из «%s»",  // 154
    "Открыто из «%s», записано программой %s",  // 155
    "Открытое сканирование",  // 156
    "Открытие «%s» …",  // 157
    "Другое",  // 158
    "Личные данные других приложений",  // 159
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 160
    "Не удалось сжать",  // 161
    "Путь",  // 162
    "Доступ запрещён",  // 163
    "Защищено",  // 164
    "Защищённое системное расположение",  // 165
    "Быстрый выбор",  // 166
    "Ошибка чтения (нет доступа)",  // 167
    "Ошибка чтения (монтирование пропущено)",  // 168
    "Расположение только для чтения",  // 169
    "Удалённое или FUSE-монтирование – не сканировалось",  // 170
    "Убрать из списка удаления",  // 171
    "Снова открыть последнюю просканированную папку",  // 172
    "Пересканировать",  // 173
    "%s восстановлено из корзины.",  // 174
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 175
    "Сохранить сканирование",  // 176
    "Сканирование",  // 177
    "Сканирует FOLDER (по умолчанию — текущую папку) и записывает его в FILE в формате экспорта JSON программ ncdu и gdu («-» — стандартный вывод), без окна.",  // 178
    "Сканирует FOLDER в окне.",  // 179
    "Сканирование завершено: %s файл|Сканирование завершено: %s файла|Сканирование завершено: %s файлов",  // 180
    "История сканирований отключена",  // 181
    "Сканирование начато",  // 182
    "Сканирование… на %s из %s ядра ЦП|Сканирование… на %s из %s ядер ЦП|Сканирование… на %s из %s ядер ЦП",  // 183
    "Поиск",  // 184
    "Выбрать",  // 185
    "Параметры",  // 186
    "Доля",  // 187
    "Показать",  // 188
    "Показать все",  // 189
    "Показать журнал",  // 190
    "Показывает версию.",  // 191
    "Показывает эту справку.",  // 192
    "Размер",  // 193
    "Размеры показывают место, фактически занятое на диске.",  // 194
    "Мелкие файлы",  // 195
    "Не удалось удалить некоторые сохранённые сканирования.",  // 196
    "По возрастанию",  // 197
    "По убыванию",  // 198
    "Строка состояния",  // 199
    "Не выходить за пределы файловой системы",  // 200
    "Система",  // 201
    "Системная область или образ диска – не сканировалось",  // 202
    "Системные области (принадлежат root)",  // 203
    "Системные папки не видны в этой песочнице.",  // 204
    "Не удалось создать архив.",  // 205
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 206
    "Сжатые данные в файле повреждены.",  // 207
    "Список удаления пуст.",  // 208
    "Его приняла корзина рабочего стола, не оставив здесь записи; восстановите его в файловом менеджере",  // 209
    "Не удалось прочитать файл: %s",  // 210
    "Файл обрывается раньше, чем записанное в нём сканирование.",  // 211
    "Файл пуст.",  // 212
    "Файл не является сканированием в формате экспорта JSON.",  // 213
    "Версия формата файла не поддерживается.",  // 214
    "Папка, из которой он был взят, больше не существует",  // 215
    "Не удалось переместить объект",  // 216
    "Не удалось удалить объект",  // 217
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 218
    "Исходное место находится в другой файловой системе",  // 219
    "Сканирование ещё не знает о новом архиве",  // 220
    "Просканированная папка изменилась",  // 221
    "Сама сканируемая папка",  // 222
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 223
    "В корзине уже слишком много файлов с таким именем",  // 224
    "В корзине больше нет этого объекта",  // 225
    "Тема",  // 226
    "Для больших папок это может занять некоторое время.",  // 227
    "Эта папка: %s",  // 228
    "Это не обычный файл.",  // 229
    "Это не ваша папка корзины",  // 230
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 231
    "Увеличенная плитка: показана крупнее своей доли",  // 232
    "Панель инструментов",  // 233
    "Дерево",  // 234
    "Тип",  // 235
    "Введите для поиска",  // 236
    "Отменить",  // 237
    "На уровень вверх",  // 238
    "На уровень вверх (Alt+↑)",  // 239
    "Видео",  // 240
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 241
    "Приблизить",  // 242
    "не удаётся экспортировать «%s» в «%s»: %s",  // 243
    "файл",  // 244
    "папка",  // 245
    "группа",  // 246
    "выросло",  // 247
    "новая",  // 248
    "новее",  // 249
    "старше",  // 250
    "с",  // 251
    "уменьшилось",  // 252
    "с %s",  // 253
    "без изменений",  // 254
    "«%s» не удаётся открыть как сканирование.",  // 255
    "Не удалось удалить «%s»: %s",  // 256
    "Не удалось переместить «%s» в корзину: %s",  // 257
    "Не удалось записать «%s»: %s",  // 258
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 259
    "«%s» находится в расположении только для чтения и не может быть перемещён в корзину.",  // 260
    "«%s» защищён и не может быть перемещён в корзину.",  // 261
    "«%s» больше не ведёт к папке, которая была просканирована. Просканируйте её снова, прежде чем перемещать, удалять или сжимать что-либо в ней.",  // 262
    "«%s» остался в корзине: %s",  // 263
    "📦 Сжать папку (tar.gz)",  // 264
    "🗑 Отметить для удаления",  // 265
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
    "Upptäckt skräp – skyddat, kan inte tas bort",  // 81
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 82
    "Utvecklat av",  // 83
    "Ansvarsfriskrivning",  // 84
    "Stäng meddelandet",  // 85
    "Dokument",  // 86
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 87
    "&Avsluta",  // 88
    "Töm papperskorgen",  // 89
    "Töm papperskorgen (%s)",  // 90
    "Hela systemet (/)",  // 91
    "Alla sparade genomsökningar tas bort. Det som har vuxit kan visas igen när en mapp har genomsökts två gånger.",  // 92
    "Förväntade, överhoppade",  // 93
    "Fil",  // 94
    "Filer",  // 95
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 96
    "Mappen komprimerad",  // 97
    "Mappstorlekar från varje genomsökning sparas här för att visa vad som växt.",  // 98
    "Mappar",  // 99
    "Glöm",  // 100
    "Glöm genomsökningshistoriken",  // 101
    "Glömma genomsökningshistoriken?",  // 102
    "Frigjorde %s.",  // 103
    "Frigör: %s",  // 104
    "Tillväxt",  // 105
    "Dölj",  // 106
    "Hemmapp",  // 107
    "Bilder",  // 108
    "I filhanteraren",  // 109
    "In i den största undermappen",  // 110
    "In i den största undermappen (Alt+↓)",  // 111
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 112
    "Objekt i en papperskorg kan inte flyttas till en papperskorg",  // 113
    "Spara genomsökningshistorik",  // 114
    "Kelvora",  // 115
    "Språk",  // 116
    "Teckenförklaring",  // 117
    "Ljust",  // 118
    "Logg",  // 119
    "Logg (%s)",  // 120
    "Karta",  // 121
    "Markera för borttagning",  // 122
    "Markerad",  // 123
    "Markering, borttagning, komprimering och filhanteraren är avstängda.",  // 124
    "Ändrad",  // 125
    "Monteringspunkter",  // 126
    "Flytta %s objekt · %s till papperskorgen?|Flytta %s objekt · %s till papperskorgen?",  // 127
    "Flytta till papperskorgen",  // 128
    "Flyttade %s till papperskorgen.",  // 129
    "Namn",  // 130
    "Namnet är inte giltig UTF-8",  // 131
    "Nästa",  // 132
    "Ingen åtkomst",  // 133
    "Ingen åtkomst – okänd storlek",  // 134
    "Ingen filhanterare svarade och inget program för att öppna mappar är installerat. Installera en filhanterare eller öppna platsen själv.",  // 135
    "Ingen filhanterare hittades",  // 136
    "Inga träffar",  // 137
    "Inga träffar bland de första %s objekten",  // 138
    "Inga problem.",  // 139
    "Inga verkliga problem.",  // 140
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 141
    "Inte tillgängligt för en genomsökning som öppnats från en fil: dess filer finns kanske inte på den här datorn.",  // 142
    "Inte helt borttaget: ett annat filsystem är monterat inuti och lämnades orört",  // 143
    "Inte genomsökt",  // 144
    "Ingenting",  // 145
    "Inget att jämföra med",  // 146
    "Här finns inget att visa.",  // 147
    "Öppna",  // 148
    "Öppnar en genomsökning sparad i FILE (okomprimerad, gzip eller zstd) i fönstret.",  // 149
    "Öppna aktuell mapp i filhanteraren",  // 150
    "Öppna i filhanteraren",  // 151
    "Öppna meny",  // 152
    "Öppna genomsökning",  // 153
    "Öppnad från ”%s”",  // 154
    "Öppnad från ”%s”, skriven av %s",  // 155
    "Öppnad genomsökning",  // 156
    "Öppnar ”%s” …",  // 157
    "Övrigt",  // 158
    "Andra programs privata data",  // 159
    "Annars tas allt med som är monterat under den valda mappen.",  // 160
    "Komprimeringen misslyckades",  // 161
    "Sökväg",  // 162
    "Åtkomst nekad",  // 163
    "Skyddat",  // 164
    "Skyddad systemplats",  // 165
    "Snabbval",  // 166
    "Läsfel (ingen åtkomst)",  // 167
    "Läsfel (överhoppad montering)",  // 168
    "Skrivskyddad plats",  // 169
    "Nätverks- eller FUSE-montering – inte genomsökt",  // 170
    "Ta bort från borttagningslistan",  // 171
    "Öppna den senast genomsökta mappen igen",  // 172
    "Sök igenom igen",  // 173
    "Återställde %s från papperskorgen.",  // 174
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 175
    "Spara genomsökning",  // 176
    "Genomsökning",  // 177
    "Genomsöker FOLDER (standard: den aktuella mappen) och skriver den till FILE i ncdu:s och gdu:s JSON-exportformat (”-” för standardutdata), utan fönster.",  // 178
    "Genomsöker FOLDER i fönstret.",  // 179
    "Genomsökning klar: %s fil|Genomsökning klar: %s filer",  // 180
    "Genomsökningshistoriken är avstängd",  // 181
    "Genomsökning startad",  // 182
    "Söker igenom … på %s av %s processorkärna|Söker igenom … på %s av %s processorkärnor",  // 183
    "Sök",  // 184
    "Markera",  // 185
    "Inställningar",  // 186
    "Andel",  // 187
    "Visa",  // 188
    "Visa alla",  // 189
    "Visa logg",  // 190
    "Visar versionen.",  // 191
    "Visar den här hjälpen.",  // 192
    "Storlek",  // 193
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 194
    "Små filer",  // 195
    "Några sparade genomsökningar kunde inte tas bort.",  // 196
    "Stigande ordning",  // 197
    "Fallande ordning",  // 198
    "Statusfält",  // 199
    "Stanna på ett filsystem",  // 200
    "System",  // 201
    "Systemområde eller diskavbild – inte genomsökt",  // 202
    "Systemområden (ägs av root)",  // 203
    "Systemmappar syns inte i den här sandlådan.",  // 204
    "Arkivet kunde inte skapas.",  // 205
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 206
    "De komprimerade data i filen är skadade.",  // 207
    "Borttagningslistan är tom.",  // 208
    "Skrivbordets papperskorg tog emot det utan att spara någon post här; återställ det med filhanteraren",  // 209
    "Filen kunde inte läsas: %s",  // 210
    "Filen tar slut innan genomsökningen i den gör det.",  // 211
    "Filen är tom.",  // 212
    "Filen är ingen genomsökning i JSON-exportformatet.",  // 213
    "Filens formatversion stöds inte.",  // 214
    "Mappen det kom från finns inte längre",  // 215
    "Objektet kunde inte flyttas",  // 216
    "Objektet kunde inte tas bort",  // 217
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 218
    "Den ursprungliga platsen ligger i ett annat filsystem",  // 219
    "Genomsökningen känner ännu inte till det nya arkivet",  // 220
    "Den genomsökta mappen har ändrats",  // 221
    "Den genomsökta mappen själv",  // 222
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 223
    "Papperskorgen innehåller redan för många filer med det namnet",  // 224
    "Papperskorgen innehåller inte längre det här objektet",  // 225
    "Tema",  // 226
    "Detta kan ta en stund för stora mappar.",  // 227
    "Den här mappen: %s",  // 228
    "Detta är ingen vanlig fil.",  // 229
    "Det här är inte en papperskorgsmapp som tillhör dig",  // 230
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 231
    "Förstorad ruta: visas större än sin andel",  // 232
    "Verktygsfält",  // 233
    "Träd",  // 234
    "Typ",  // 235
    "Skriv för att söka",  // 236
    "Ångra",  // 237
    "Upp en nivå",  // 238
    "Upp en nivå (Alt+↑)",  // 239
    "Video",  // 240
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 241
    "Zooma in",  // 242
    "kan inte exportera ”%s” till ”%s”: %s",  // 243
    "fil",  // 244
    "mapp",  // 245
    "grupp",  // 246
    "växt",  // 247
    "ny",  // 248
    "nyare",  // 249
    "äldre",  // 250
    "s",  // 251
    "krympt",  // 252
    "sedan %s",  // 253
    "oförändrad",  // 254
    "”%s” kan inte öppnas som en genomsökning.",  // 255
    "”%s” kunde inte tas bort: %s",  // 256
    "”%s” kunde inte flyttas till papperskorgen: %s",  // 257
    "”%s” kunde inte skrivas: %s",  // 258
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 259
    "”%s” ligger på en skrivskyddad plats och kan inte flyttas till papperskorgen.",  // 260
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 261
    "”%s” leder inte längre till mappen som genomsöktes. Genomsök den igen innan något i den flyttas, tas bort eller komprimeras.",  // 262
    "”%s” blev kvar i papperskorgen: %s",  // 263
    "📦 Komprimera mapp (tar.gz)",  // 264
    "🗑 Markera för borttagning",  // 265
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
    "Algılanan gereksiz dosyalar – korumalı, kaldırılamaz",  // 81
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 82
    "Geliştiren",  // 83
    "Sorumluluk reddi",  // 84
    "Bildirimi kapat",  // 85
    "Belgeler",  // 86
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 87
    "Çı&kış",  // 88
    "Çöpü boşalt",  // 89
    "Çöpü boşalt (%s)",  // 90
    "Tüm sistem (/)",  // 91
    "Kaydedilen tüm taramalar silinir. Neyin büyüdüğü, bir klasör iki kez tarandıktan sonra yeniden gösterilebilir.",  // 92
    "Beklenen, atlandı",  // 93
    "Dosya",  // 94
    "Dosyalar",  // 95
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 96
    "Klasör sıkıştırıldı",  // 97
    "Her taramanın klasör boyutları burada saklanır; neyin büyüdüğü görülür.",  // 98
    "Klasörler",  // 99
    "Unut",  // 100
    "Tarama geçmişini unut",  // 101
    "Tarama geçmişi unutulsun mu?",  // 102
    "%s alan boşaltıldı.",  // 103
    "Boşaltır: %s",  // 104
    "Büyüme",  // 105
    "Gizle",  // 106
    "Ev klasörü",  // 107
    "Resimler",  // 108
    "Klasörde göster",  // 109
    "En büyük alt klasöre",  // 110
    "En büyük alt klasöre (Alt+↓)",  // 111
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 112
    "Çöpteki ögeler çöpe taşınamaz",  // 113
    "Tarama geçmişini sakla",  // 114
    "Kelvora",  // 115
    "Dil",  // 116
    "Açıklama",  // 117
    "Açık",  // 118
    "Günlük",  // 119
    "Günlük (%s)",  // 120
    "Harita",  // 121
    "Silinmek üzere işaretle",  // 122
    "İşaretli",  // 123
    "İşaretleme, silme, sıkıştırma ve dosya yöneticisi kapalı.",  // 124
    "Değiştirilme",  // 125
    "Bağlama noktaları",  // 126
    "%s öge · %s çöpe taşınsın mı?|%s öge · %s çöpe taşınsın mı?",  // 127
    "Çöpe taşı",  // 128
    "%s çöpe taşındı.",  // 129
    "Ad",  // 130
    "Ad geçerli UTF-8 değil",  // 131
    "Sonraki",  // 132
    "Erişim yok",  // 133
    "Erişim yok – boyut bilinmiyor",  // 134
    "Hiçbir dosya yöneticisi yanıt vermedi ve klasörleri açacak bir program yüklü değil. Bir dosya yöneticisi yükleyin veya bu konumu kendiniz açın.",  // 135
    "Dosya yöneticisi bulunamadı",  // 136
    "Eşleşme yok",  // 137
    "İlk %s öğede eşleşme yok",  // 138
    "Sorun yok.",  // 139
    "Gerçek bir sorun yok.",  // 140
    "Bu konum için kullanılabilir bir çöp yok",  // 141
    "Dosyadan açılan bir taramada kullanılamaz: dosyaları bu bilgisayarda olmayabilir.",  // 142
    "Tamamen kaldırılmadı: içinde başka bir dosya sistemi bağlı ve olduğu gibi bırakıldı",  // 143
    "Taranmadı",  // 144
    "Hiçbiri",  // 145
    "Karşılaştırılacak tarama yok",  // 146
    "Burada gösterilecek bir şey yok.",  // 147
    "Aç",  // 148
    "FILE içine kaydedilmiş bir taramayı (düz, gzip ya da zstd) pencerede açar.",  // 149
    "Geçerli klasörü dosya yöneticisinde aç",  // 150
    "Dosya yöneticisinde aç",  // 151
    "Menüyü aç",  // 152
    "Taramayı aç",  // 153
    "“%s” dosyasından açıldı",  // 154
    "“%s” dosyasından açıldı, yazan: %s",  // 155
    "Açılmış tarama",  // 156
    "“%s” açılıyor …",  // 157
    "Diğer",  // 158
    "Diğer uygulamaların özel verileri",  // 159
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 160
    "Sıkıştırma başarısız",  // 161
    "Yol",  // 162
    "İzin reddedildi",  // 163
    "Korumalı",  // 164
    "Korumalı sistem konumu",  // 165
    "Hızlı seçim",  // 166
    "Okuma hatası (erişim yok)",  // 167
    "Okuma hatası (atlanan bağlama)",  // 168
    "Salt okunur konum",  // 169
    "Uzak veya FUSE bağlama – taranmadı",  // 170
    "Silme listesinden çıkar",  // 171
    "Son taranan klasörü yeniden aç",  // 172
    "Yeniden tara",  // 173
    "%s çöpten geri yüklendi.",  // 174
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 175
    "Taramayı kaydet",  // 176
    "Tarama",  // 177
    "FOLDER klasörünü (varsayılan: geçerli klasör) tarar ve ncdu ile gdu'nun JSON dışa aktarma biçiminde FILE dosyasına yazar (standart çıktı için “-”), pencere açmadan.",  // 178
    "FOLDER klasörünü pencerede tarar.",  // 179
    "Tarama tamamlandı: %s dosya|Tarama tamamlandı: %s dosya",  // 180
    "Tarama geçmişi kapalı",  // 181
    "Tarama başladı",  // 182
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor|Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 183
    "Ara",  // 184
    "Seç",  // 185
    "Ayarlar",  // 186
    "Pay",  // 187
    "Göster",  // 188
    "Tümünü göster",  // 189
    "Günlüğü göster",  // 190
    "Sürümü gösterir.",  // 191
    "Bu yardımı gösterir.",  // 192
    "Boyut",  // 193
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 194
    "Küçük dosyalar",  // 195
    "Kaydedilen bazı taramalar silinemedi.",  // 196
    "Artan sırada",  // 197
    "Azalan sırada",  // 198
    "Durum çubuğu",  // 199
    "Tek dosya sisteminde kal",  // 200
    "Sistem",  // 201
    "Sistem alanı veya disk görüntüsü – taranmadı",  // 202
    "Sistem alanları (root’a ait)",  // 203
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 204
    "Arşiv oluşturulamadı.",  // 205
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 206
    "Dosyadaki sıkıştırılmış veri bozuk.",  // 207
    "Silme listesi boş.",  // 208
    "Masaüstünün çöpü onu aldı ve burada kayıt tutmuyor; dosya yöneticisiyle geri yükleyin",  // 209
    "Dosya okunamadı: %s",  // 210
    "Dosya, içindeki tarama bitmeden sona eriyor.",  // 211
    "Dosya boş.",  // 212
    "Dosya, JSON dışa aktarma biçiminde bir tarama değil.",  // 213
    "Dosyanın biçim sürümü desteklenmiyor.",  // 214
    "Geldiği klasör artık yok",  // 215
    "Öge taşınamadı",  // 216
    "Öge kaldırılamadı",  // 217
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 218
    "Özgün konum başka bir dosya sisteminde",  // 219
    "Tarama yeni arşivden henüz haberdar değil",  // 220
    "Taranan klasör değişti",  // 221
    "Taranan klasörün kendisi",  // 222
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 223
    "Çöpte o ada sahip çok fazla dosya var",  // 224
    "Bu öge artık çöpte değil",  // 225
    "Tema",  // 226
    "Büyük klasörlerde bu biraz sürebilir.",  // 227
    "Bu klasör: %s",  // 228
    "Bu normal bir dosya değil.",  // 229
    "Bu size ait bir çöp klasörü değil",  // 230
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 231
    "Büyütülmüş kutu: payından büyük gösteriliyor",  // 232
    "Araç çubuğu",  // 233
    "Ağaç",  // 234
    "Tür",  // 235
    "Aramak için yazın",  // 236
    "Geri al",  // 237
    "Bir düzey yukarı",  // 238
    "Bir düzey yukarı (Alt+↑)",  // 239
    "Video",  // 240
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 241
    "Yakınlaştır",  // 242
    "“%s”, “%s” dosyasına aktarılamıyor: %s",  // 243
    "dosya",  // 244
    "klasör",  // 245
    "grup",  // 246
    "büyüdü",  // 247
    "yeni",  // 248
    "daha yeni",  // 249
    "daha eski",  // 250
    "sn",  // 251
    "küçüldü",  // 252
    "%s tarihinden beri",  // 253
    "değişmedi",  // 254
    "“%s” tarama olarak açılamıyor.",  // 255
    "“%s” silinemedi: %s",  // 256
    "“%s” çöpe taşınamadı: %s",  // 257
    "“%s” yazılamadı: %s",  // 258
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 259
    "“%s” salt okunur bir konumda olduğundan çöpe taşınamaz.",  // 260
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 261
    "“%s” artık taranan klasöre götürmüyor. İçindeki bir şeyi taşımadan, silmeden veya sıkıştırmadan önce yeniden tarayın.",  // 262
    "“%s” çöpte kaldı: %s",  // 263
    "📦 Klasörü sıkıştır (tar.gz)",  // 264
    "🗑 Silinmek üzere işaretle",  // 265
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
    "检测到的垃圾文件 – 受保护，无法删除",  // 81
    "检测到的垃圾文件 – 通常可安全删除",  // 82
    "开发者",  // 83
    "免责声明",  // 84
    "关闭通知",  // 85
    "文档",  // 86
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 87
    "退出(&X)",  // 88
    "清空回收站",  // 89
    "清空回收站 (%s)",  // 90
    "整个系统 (/)",  // 91
    "所有已保存的扫描都将被删除。文件夹扫描两次后，才能再次显示增减。",  // 92
    "预期内，已跳过",  // 93
    "文件",  // 94
    "文件数",  // 95
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 96
    "文件夹已压缩",  // 97
    "每次扫描的文件夹大小保存在本机，用于显示增减。",  // 98
    "文件夹",  // 99
    "清除",  // 100
    "清除扫描历史",  // 101
    "清除扫描历史？",  // 102
    "已释放 %s。",  // 103
    "可释放：%s",  // 104
    "增减",  // 105
    "隐藏",  // 106
    "主文件夹",  // 107
    "图像",  // 108
    "在文件管理器中显示",  // 109
    "进入最大的子文件夹",  // 110
    "进入最大的子文件夹 (Alt+↓)",  // 111
    "项目会移到回收站，并可从那里还原。",  // 112
    "回收站中的项目无法移到回收站",  // 113
    "保留扫描历史",  // 114
    "Kelvora",  // 115
    "语言",  // 116
    "图例",  // 117
    "浅色",  // 118
    "日志",  // 119
    "日志（%s）",  // 120
    "图块",  // 121
    "标记为删除",  // 122
    "已标记",  // 123
    "标记、删除、压缩和文件管理器均已停用。",  // 124
    "修改时间",  // 125
    "挂载点",  // 126
    "将 %s 个项目 · %s 移到回收站？",  // 127
    "移到回收站",  // 128
    "已将 %s 移到回收站。",  // 129
    "名称",  // 130
    "名称不是有效的 UTF-8",  // 131
    "下一个",  // 132
    "无访问权限",  // 133
    "无访问权限 – 大小未知",  // 134
    "没有文件管理器响应，也没有安装用于打开文件夹的程序。请安装文件管理器，或自行打开此位置。",  // 135
    "未找到文件管理器",  // 136
    "无匹配项",  // 137
    "前 %s 个项目中无匹配",  // 138
    "没有问题。",  // 139
    "没有实际问题。",  // 140
    "此位置没有可用的回收站",  // 141
    "对从文件打开的扫描不可用：其中的文件可能不在这台计算机上。",  // 142
    "未完全删除：其中挂载了另一个文件系统，已保持原样",  // 143
    "未扫描",  // 144
    "无",  // 145
    "没有可比较的扫描",  // 146
    "此处没有可显示的内容。",  // 147
    "打开",  // 148
    "在窗口中打开保存在 FILE 中的扫描（未压缩、gzip 或 zstd）。",  // 149
    "在文件管理器中打开当前文件夹",  // 150
    "在文件管理器中打开",  // 151
    "打开菜单",  // 152
    "打开扫描",  // 153
    "打开自“%s”",  // 154
    "打开自“%s”，由 %s 写入",  // 155
    "已打开的扫描",  // 156
    "正在打开“%s” …",  // 157
    "其他",  // 158
    "其他应用的私有数据",  // 159
    "否则将包括挂载在所选文件夹下的所有内容。",  // 160
    "压缩失败",  // 161
    "路径",  // 162
    "权限被拒绝",  // 163
    "受保护",  // 164
    "受保护的系统位置",  // 165
    "快速选择",  // 166
    "读取错误（无访问权限）",  // 167
    "读取错误（已跳过挂载）",  // 168
    "只读位置",  // 169
    "远程或 FUSE 挂载 – 未扫描",  // 170
    "从删除列表移除",  // 171
    "重新打开上次扫描的文件夹",  // 172
    "重新扫描",  // 173
    "已从回收站恢复 %s。",  // 174
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 175
    "保存扫描",  // 176
    "扫描",  // 177
    "扫描 FOLDER（默认：当前文件夹），并以 ncdu 和 gdu 的 JSON 导出格式写入 FILE（“-”表示标准输出），不打开窗口。",  // 178
    "在窗口中扫描 FOLDER。",  // 179
    "扫描完成：%s 个文件",  // 180
    "扫描历史已关闭",  // 181
    "扫描已开始",  // 182
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 183
    "搜索",  // 184
    "选择",  // 185
    "设置",  // 186
    "占比",  // 187
    "显示",  // 188
    "全部显示",  // 189
    "显示日志",  // 190
    "显示版本。",  // 191
    "显示此帮助。",  // 192
    "大小",  // 193
    "大小显示的是在磁盘上实际占用的空间。",  // 194
    "小文件",  // 195
    "部分已保存的扫描无法删除。",  // 196
    "升序排列",  // 197
    "降序排列",  // 198
    "状态栏",  // 199
    "限制在同一文件系统内",  // 200
    "系统",  // 201
    "系统区域或磁盘映像 – 未扫描",  // 202
    "系统区域（归 root 所有）",  // 203
    "在此沙盒中看不到系统文件夹。",  // 204
    "无法创建归档文件。",  // 205
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 206
    "文件中的压缩数据已损坏。",  // 207
    "删除列表为空。",  // 208
    "它已由桌面的回收站接收，此处没有记录；请用文件管理器恢复",  // 209
    "无法读取文件：%s",  // 210
    "文件在其中的扫描结束前就结束了。",  // 211
    "文件为空。",  // 212
    "该文件不是 JSON 导出格式的扫描。",  // 213
    "不支持该文件的格式版本。",  // 214
    "其来源文件夹已不存在",  // 215
    "无法移动该项目",  // 216
    "无法删除该项目",  // 217
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 218
    "原始位置位于另一个文件系统上",  // 219
    "扫描结果尚未包含新的归档文件",  // 220
    "已扫描的文件夹已更改",  // 221
    "扫描的文件夹本身",  // 222
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 223
    "回收站中同名文件已过多",  // 224
    "回收站中已没有此项目",  // 225
    "主题",  // 226
    "对于大文件夹，这可能需要一些时间。",  // 227
    "此文件夹：%s",  // 228
    "这不是普通文件。",  // 229
    "这不是您的回收站文件夹",  // 230
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 231
    "放大的图块：显示得比其占比更大",  // 232
    "工具栏",  // 233
    "树状",  // 234
    "类型",  // 235
    "输入以搜索",  // 236
    "撤销",  // 237
    "上一级",  // 238
    "上一级 (Alt+↑)",  // 239
    "视频",  // 240
    "视图：彩色图块或带精确数值的可展开树",  // 241
    "放大",  // 242
    "无法将“%s”导出到“%s”：%s",  // 243
    "文件",  // 244
    "文件夹",  // 245
    "组",  // 246
    "增加",  // 247
    "新增",  // 248
    "较新",  // 249
    "较旧",  // 250
    "秒",  // 251
    "减少",  // 252
    "自 %s 起",  // 253
    "无变化",  // 254
    "无法将“%s”作为扫描打开。",  // 255
    "无法删除“%s”：%s",  // 256
    "无法将“%s”移到回收站：%s",  // 257
    "无法写入“%s”：%s",  // 258
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 259
    "“%s”位于只读位置，无法移到回收站。",  // 260
    "“%s”受保护，无法移到回收站。",  // 261
    "“%s”不再指向已扫描的文件夹。在移动、删除或压缩其中的任何内容之前，请重新扫描。",  // 262
    "“%s”仍留在回收站中：%s",  // 263
    "📦 压缩文件夹 (tar.gz)",  // 264
    "🗑 标记为删除",  // 265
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
