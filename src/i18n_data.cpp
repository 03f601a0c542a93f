/*
 * Supplies the texts of a disk-usage program in 22 languages as constant C-string tables, with no
 * functions and no state that changes at run time. The English text doubles as the key: its
 * position in KEYS is the index of its translation in a VALUES_ array. LANGS, at the end, ties a
 * language code to one such array, so finding a text takes a row from LANGS and an index from
 * KEYS. Texts carry %s slots for values and, in 17 entries, plural forms split by a bar. The
 * tables agree by position alone, so an entry added, dropped or moved in one must change in the
 * other 22 too.
 */
#include "i18n_data.h"

// Translations are kept one language per array, index for index parallel to KEYS; the comment
// beside each text names its index.

namespace i18n_data {

// The keys stand in ascending order of their UTF-8 bytes: % and & come first, capitals before
// small letters, then the curly quote and the emoji. A new text belongs at its sorted place, which
// moves the later indexes in every language array. Changing one character of a key changes what
// has to be looked up, so the code that asks for the text must change with it. Plural forms occur
// at 0 to 7, 9 to 13, 69, 130, 184 and 187. Entry 27 is the fixed singular of entry 8 and so has
// one slot instead of two.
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
    "Double-click to show the files",  // 87
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 88
    "E&xit",  // 89
    "Empty Trash",  // 90
    "Empty Trash (%s)",  // 91
    "Entire system (/)",  // 92
    "Every stored scan is deleted. What grew can be shown again once a folder has been scanned twice.",  // 93
    "Expected, skipped",  // 94
    "File",  // 95
    "Files",  // 96
    "Files under 256 KiB in “Small files” groups are listed once their group is opened.",  // 97
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 98
    "Folder packed",  // 99
    "Folder sizes of every scan stay on this computer, to show what grew since.",  // 100
    "Folders",  // 101
    "Forget",  // 102
    "Forget scan history",  // 103
    "Forget scan history?",  // 104
    "Freed %s.",  // 105
    "Frees up: %s",  // 106
    "Growth",  // 107
    "Hide",  // 108
    "Home Folder",  // 109
    "Images",  // 110
    "In file manager",  // 111
    "Into the largest subfolder",  // 112
    "Into the largest subfolder (Alt+↓)",  // 113
    "Items go to the Trash and can be restored from there.",  // 114
    "Items inside a trash cannot be moved to a trash",  // 115
    "Keep scan history",  // 116
    "Kelvora",  // 117
    "Language",  // 118
    "Largest files",  // 119
    "Legend",  // 120
    "Light",  // 121
    "Log",  // 122
    "Log (%s)",  // 123
    "Map",  // 124
    "Mark for deletion",  // 125
    "Marked",  // 126
    "Marking, deleting, packing and the file manager are off.",  // 127
    "Modified",  // 128
    "Mount points",  // 129
    "Move %s item · %s to Trash?|Move %s items · %s to Trash?",  // 130
    "Move to Trash",  // 131
    "Moved %s to Trash.",  // 132
    "Name",  // 133
    "Name is not valid UTF-8",  // 134
    "Next",  // 135
    "No access",  // 136
    "No access – size unknown",  // 137
    "No file manager answered, and no program for opening folders is installed. Install a file manager, or open this location yourself.",  // 138
    "No file manager found",  // 139
    "No matches",  // 140
    "No matches in the first %s items",  // 141
    "No problems.",  // 142
    "No real problems.",  // 143
    "No trash folder is available for this location",  // 144
    "Not available for a scan opened from a file: its files may not be on this computer.",  // 145
    "Not completely removed: another file system is mounted inside and was left as it is",  // 146
    "Not scanned",  // 147
    "Nothing",  // 148
    "Nothing to compare with",  // 149
    "Nothing to show here.",  // 150
    "Open",  // 151
    "Open a scan saved in FILE (plain, gzip or zstd) in the window.",  // 152
    "Open current folder in file manager",  // 153
    "Open in file manager",  // 154
    "Open menu",  // 155
    "Open scan",  // 156
    "Opened from “%s”",  // 157
    "Opened from “%s”, written by %s",  // 158
    "Opened scan",  // 159
    "Opening “%s” …",  // 160
    "Other",  // 161
    "Other apps' private data",  // 162
    "Otherwise everything mounted below the chosen folder is included.",  // 163
    "Packing failed",  // 164
    "Path",  // 165
    "Permission denied",  // 166
    "Protected",  // 167
    "Protected system location",  // 168
    "Quick Pick",  // 169
    "Read error (no access)",  // 170
    "Read error (skipped mount)",  // 171
    "Read-only location",  // 172
    "Reading…",  // 173
    "Remote or FUSE mount – not scanned",  // 174
    "Remove from delete list",  // 175
    "Reopen the last scanned folder",  // 176
    "Rescan",  // 177
    "Restored %s from Trash.",  // 178
    "Run this once in a terminal, then start the app again:",  // 179
    "Save scan",  // 180
    "Scan",  // 181
    "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output), without a window.",  // 182
    "Scan FOLDER in the window.",  // 183
    "Scan complete: %s file|Scan complete: %s files",  // 184
    "Scan history is off",  // 185
    "Scan started",  // 186
    "Scanning … on %s of %s CPU core|Scanning … on %s of %s CPU cores",  // 187
    "Search",  // 188
    "Select",  // 189
    "Settings",  // 190
    "Share",  // 191
    "Show",  // 192
    "Show all",  // 193
    "Show log",  // 194
    "Show the version.",  // 195
    "Show this help.",  // 196
    "Size",  // 197
    "Sizes show the space actually occupied on disk.",  // 198
    "Small files",  // 199
    "Some stored scans could not be deleted.",  // 200
    "Sorted ascending",  // 201
    "Sorted descending",  // 202
    "Status bar",  // 203
    "Stay on one filesystem",  // 204
    "System",  // 205
    "System area or disk image – not scanned",  // 206
    "System areas (owned by root)",  // 207
    "System folders are not visible in this sandbox.",  // 208
    "The archive could not be created.",  // 209
    "The archive is placed next to the folder, and that location is write-protected.",  // 210
    "The compressed data in the file is damaged.",  // 211
    "The delete list is empty.",  // 212
    "The desktop's trash took it and keeps no record here; restore it with the file manager",  // 213
    "The file could not be read: %s",  // 214
    "The file ends before the scan in it does.",  // 215
    "The file is empty.",  // 216
    "The file is not a scan in the JSON export format.",  // 217
    "The file's format version is not supported.",  // 218
    "The folder it came from no longer exists",  // 219
    "The item could not be moved",  // 220
    "The item could not be removed",  // 221
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 222
    "The original place is on another file system",  // 223
    "The scan does not know about the new archive yet",  // 224
    "The scanned folder has changed",  // 225
    "The scanned folder itself",  // 226
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 227
    "The trash already holds too many files of that name",  // 228
    "The trash no longer holds this item",  // 229
    "Theme",  // 230
    "This can take a while for large folders.",  // 231
    "This folder: %s",  // 232
    "This is not a regular file.",  // 233
    "This is not a trash folder of yours",  // 234
    "This scan was read from a file: the files of its “Small files” groups were not kept, so they cannot be shown.",  // 235
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 236
    "Tile enlarged: shown larger than its share",  // 237
    "Toolbar",  // 238
    "Tree",  // 239
    "Type",  // 240
    "Type to search",  // 241
    "Undo",  // 242
    "Up one level",  // 243
    "Up one level (Alt+↑)",  // 244
    "Video",  // 245
    "View: colored map or expandable tree with exact figures",  // 246
    "Zoom in",  // 247
    "cannot export “%s” to “%s”: %s",  // 248
    "file",  // 249
    "folder",  // 250
    "group",  // 251
    "grown",  // 252
    "new",  // 253
    "newer",  // 254
    "older",  // 255
    "s",  // 256
    "shrunk",  // 257
    "since %s",  // 258
    "unchanged",  // 259
    "“%s” cannot be opened as a scan.",  // 260
    "“%s” could not be deleted: %s",  // 261
    "“%s” could not be moved to Trash: %s",  // 262
    "“%s” could not be read again: %s",  // 263
    "“%s” could not be written: %s",  // 264
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 265
    "“%s” is in a read-only location and cannot be moved to Trash.",  // 266
    "“%s” is protected and cannot be moved to Trash.",  // 267
    "“%s” no longer leads to the folder that was scanned. Rescan it before anything in it is moved, deleted or packed.",  // 268
    "“%s” stayed in the Trash: %s",  // 269
    "📦 Compress folder (tar.gz)",  // 270
    "🗑 Mark for deletion",  // 271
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
    "Double-click to show the files",
    "Drag a folder or volume here –\nor choose one to see where your space went.",
    "E&xit",
    "Empty Trash",
    "Empty Trash (%s)",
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
    "Reading…",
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
    "This scan was read from a file: the files of its “Small files” groups were not kept, so they cannot be shown.",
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
    "“%s” could not be read again: %s",
    "“%s” could not be written: %s",
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",
    "“%s” is in a read-only location and cannot be moved to Trash.",
    "“%s” is protected and cannot be moved to Trash.",
    "“%s” no longer leads to the folder that was scanned. Rescan it before anything in it is moved, deleted or packed.",
    "“%s” stayed in the Trash: %s",
    "📦 Compress folder (tar.gz)",
    "🗑 Mark for deletion",
};

// Arabic splits plural entries into six forms, for zero, one, two, few, many and other. At entry
// 2, a count of 3 suits the fourth form (ملفات), 11 the fifth (ملفًا) and 100 the sixth (ملف).
// Several forms read alike, yet each must stay, because a form is found by its place between the
// bars; entry 187 repeats one sentence six times for that reason. Entries 8, 16 and 17 put the
// number after a label and a colon, so no noun has to agree with it. Entry 26 has invisible
// left-to-right marks around --export that keep its dashes in front inside right-to-left text.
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
    "انقر نقرًا مزدوجًا لعرض الملفات",  // 87
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 88
    "&خروج",  // 89
    "أفرغ المهملات",  // 90
    "أفرغ المهملات (%s)",  // 91
    "النظام بأكمله (/)",  // 92
    "تُحذف كل عمليات الفحص المحفوظة. يمكن عرض ما نما مجددًا بعد فحص المجلد مرتين.",  // 93
    "متوقعة، متخطاة",  // 94
    "ملف",  // 95
    "الملفات",  // 96
    "تظهر الملفات الأصغر من 256 كيلوبايت في مجموعات «ملفات صغيرة» بعد فتح مجموعتها.",  // 97
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 98
    "ضُغط المجلد",  // 99
    "تبقى أحجام المجلدات من كل فحص على هذا الجهاز لإظهار ما نما.",  // 100
    "المجلدات",  // 101
    "انسَ",  // 102
    "انسَ سجل الفحص",  // 103
    "أتريد نسيان سجل الفحص؟",  // 104
    "حُرّر %s.",  // 105
    "يحرّر: %s",  // 106
    "النمو",  // 107
    "أخفِ",  // 108
    "مجلد المنزل",  // 109
    "الصور",  // 110
    "في مدير الملفات",  // 111
    "إلى أكبر مجلد فرعي",  // 112
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 113
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 114
    "لا يمكن نقل العناصر الموجودة داخل المهملات إلى المهملات",  // 115
    "احتفظ بسجل الفحص",  // 116
    "Kelvora",  // 117
    "اللغة",  // 118
    "أكبر الملفات",  // 119
    "مفتاح الألوان",  // 120
    "فاتح",  // 121
    "السجل",  // 122
    "السجل (%s)",  // 123
    "خريطة",  // 124
    "علّم للحذف",  // 125
    "معلَّم",  // 126
    "التحديد والحذف والضغط ومدير الملفات معطّلة.",  // 127
    "عُدّل",  // 128
    "نقاط الوصل",  // 129
    "أتريد نقل %s عنصر · %s إلى المهملات؟|أتريد نقل %s عنصر · %s إلى المهملات؟|أتريد نقل %s عنصر · %s إلى المهملات؟|أتريد نقل %s عناصر · %s إلى المهملات؟|أتريد نقل %s عنصرًا · %s إلى المهملات؟|أتريد نقل %s عنصر · %s إلى المهملات؟",  // 130
    "انقل إلى المهملات",  // 131
    "نُقل %s إلى المهملات.",  // 132
    "الاسم",  // 133
    "الاسم ليس بترميز UTF-8 صالح",  // 134
    "التالي",  // 135
    "لا صلاحية وصول",  // 136
    "لا صلاحية وصول – الحجم مجهول",  // 137
    "لم يستجب أي مدير ملفات، ولا يوجد برنامج مثبّت لفتح المجلدات. ثبّت مدير ملفات، أو افتح هذا الموقع بنفسك.",  // 138
    "لم يُعثر على مدير ملفات",  // 139
    "لا نتائج مطابقة",  // 140
    "لا نتائج في أول %s عنصر",  // 141
    "لا مشكلات.",  // 142
    "لا مشكلات حقيقية.",  // 143
    "لا توجد مهملات متاحة لهذا المكان",  // 144
    "غير متاح لفحص مفتوح من ملف: قد لا تكون ملفاته على هذا الحاسوب.",  // 145
    "لم يُحذف بالكامل: يوجد نظام ملفات آخر مركّب بداخله وتُرك كما هو",  // 146
    "لم يُفحص",  // 147
    "لا شيء",  // 148
    "لا يوجد ما يُقارَن به",  // 149
    "لا شيء لعرضه هنا.",  // 150
    "افتح",  // 151
    "افتح في النافذة فحصًا محفوظًا في FILE (عادي أو gzip أو zstd).",  // 152
    "افتح المجلد الحالي في مدير الملفات",  // 153
    "افتح في مدير الملفات",  // 154
    "فتح القائمة",  // 155
    "فتح فحص محفوظ",  // 156
    "مفتوح من «%s»",  // 157
    "مفتوح من «%s»، كتبه %s",  // 158
    "فحص مفتوح من ملف",  // 159
    "جارٍ فتح «%s» …",  // 160
    "أخرى",  // 161
    "البيانات الخاصة بتطبيقات أخرى",  // 162
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 163
    "فشل الضغط",  // 164
    "المسار",  // 165
    "رُفض الإذن",  // 166
    "محمي",  // 167
    "مكان نظام محمي",  // 168
    "اختيار سريع",  // 169
    "خطأ في القراءة (لا صلاحية وصول)",  // 170
    "خطأ في القراءة (وصل متخطى)",  // 171
    "مكان للقراءة فقط",  // 172
    "جارٍ القراءة…",  // 173
    "وصل بعيد أو FUSE – لم يُفحص",  // 174
    "أزل من قائمة الحذف",  // 175
    "أعد فتح آخر مجلد مفحوص",  // 176
    "أعد الفحص",  // 177
    "استُعيد %s من المهملات.",  // 178
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 179
    "حفظ الفحص",  // 180
    "الفحص",  // 181
    "افحص FOLDER (افتراضيًا: المجلد الحالي) واكتبه في FILE بتنسيق تصدير JSON الخاص بـ ncdu وgdu (‎-‎ للإخراج القياسي)، دون نافذة.",  // 182
    "افحص FOLDER في النافذة.",  // 183
    "اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملفات|اكتمل الفحص: %s ملفًا|اكتمل الفحص: %s ملف",  // 184
    "سجل الفحص معطّل",  // 185
    "بدأ الفحص",  // 186
    "يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 187
    "ابحث",  // 188
    "تحديد",  // 189
    "الإعدادات",  // 190
    "الحصة",  // 191
    "أظهر",  // 192
    "أظهر الكل",  // 193
    "أظهر السجل",  // 194
    "اعرض الإصدار.",  // 195
    "اعرض هذه المساعدة.",  // 196
    "الحجم",  // 197
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 198
    "ملفات صغيرة",  // 199
    "تعذّر حذف بعض عمليات الفحص المحفوظة.",  // 200
    "مرتب تصاعديًا",  // 201
    "مرتب تنازليًا",  // 202
    "شريط الحالة",  // 203
    "ابقَ ضمن نظام ملفات واحد",  // 204
    "النظام",  // 205
    "منطقة نظام أو صورة قرص – لم تُفحص",  // 206
    "مناطق النظام (يملكها الجذر)",  // 207
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 208
    "تعذّر إنشاء الأرشيف.",  // 209
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 210
    "البيانات المضغوطة في الملف تالفة.",  // 211
    "قائمة الحذف فارغة.",  // 212
    "نقلته مهملات سطح المكتب دون أن تترك سجلًا هنا؛ استعده بمدير الملفات",  // 213
    "تعذّرت قراءة الملف: %s",  // 214
    "ينتهي الملف قبل أن ينتهي الفحص الذي فيه.",  // 215
    "الملف فارغ.",  // 216
    "الملف ليس فحصًا بتنسيق تصدير JSON.",  // 217
    "إصدار تنسيق الملف غير مدعوم.",  // 218
    "المجلد الذي جاء منه لم يعد موجودًا",  // 219
    "تعذّر نقل العنصر",  // 220
    "تعذّر حذف العنصر",  // 221
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 222
    "المكان الأصلي على نظام ملفات آخر",  // 223
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 224
    "تغيّر المجلد المفحوص",  // 225
    "المجلد المفحوص نفسه",  // 226
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 227
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 228
    "لم تعد المهملات تحتوي على هذا العنصر",  // 229
    "السمة",  // 230
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 231
    "هذا المجلد: %s",  // 232
    "هذا ليس ملفًا عاديًا.",  // 233
    "هذا ليس مجلد مهملات خاصًا بك",  // 234
    "قُرئ هذا الفحص من ملف: لم تُحفظ ملفات مجموعات «ملفات صغيرة» فيه، لذا لا يمكن عرضها.",  // 235
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 236
    "مربع مكبَّر: يظهر أكبر من حصته",  // 237
    "شريط الأدوات",  // 238
    "شجرة",  // 239
    "النوع",  // 240
    "اكتب للبحث",  // 241
    "تراجع",  // 242
    "مستوى واحد لأعلى",  // 243
    "مستوى واحد لأعلى (Alt+↑)",  // 244
    "الفيديو",  // 245
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 246
    "قرّب",  // 247
    "تعذّر تصدير «%s» إلى «%s»: %s",  // 248
    "ملف",  // 249
    "مجلد",  // 250
    "مجموعة",  // 251
    "نما",  // 252
    "جديد",  // 253
    "أحدث",  // 254
    "أقدم",  // 255
    "ث",  // 256
    "تقلّص",  // 257
    "منذ %s",  // 258
    "دون تغيير",  // 259
    "لا يمكن فتح «%s» كفحص.",  // 260
    "تعذّر حذف «%s»: %s",  // 261
    "تعذّر نقل «%s» إلى المهملات: %s",  // 262
    "تعذّرت قراءة «%s» مرة أخرى: %s",  // 263
    "تعذّرت كتابة «%s»: %s",  // 264
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 265
    "«%s» في مكان للقراءة فقط ولا يمكن نقله إلى المهملات.",  // 266
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 267
    "لم يعد «%s» يؤدي إلى المجلد الذي فُحص. أعد فحصه قبل نقل أي شيء فيه أو حذفه أو ضغطه.",  // 268
    "بقي «%s» في المهملات: %s",  // 269
    "📦 اضغط المجلد (tar.gz)",  // 270
    "🗑 علّم للحذف",  // 271
};

// Czech uses three plural forms: for 1, for 2 to 4, and for the rest. Entry 2 gives 1 soubor, 3
// soubory and 5 souborů; 21 takes the third form again, since the last digit does not matter here.
// The verb changes along with the noun (Přečten, Přečteny, Přečteno), so a form has to be a whole
// sentence, not just an ending. In entry 187 the noun follows the second number, the total of
// cores, and its last two forms are equal. Entries 8, 14 and 16 to 18 use a label and a colon to
// avoid agreement with the inserted value.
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
    "Dvojitým kliknutím zobrazíte soubory",  // 87
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 88
    "&Ukončit",  // 89
    "Vyprázdnit koš",  // 90
    "Vyprázdnit koš (%s)",  // 91
    "Celý systém (/)",  // 92
    "Všechna uložená prohledávání budou smazána. Co narostlo, lze znovu zobrazit, jakmile bude složka prohledána dvakrát.",  // 93
    "Očekávané, přeskočené",  // 94
    "Soubor",  // 95
    "Soubory",  // 96
    "Soubory menší než 256 KiB ve skupinách „Malé soubory“ se zobrazí, až se jejich skupina otevře.",  // 97
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 98
    "Složka zkomprimována",  // 99
    "Velikosti složek z každého prohledávání zůstanou zde, aby bylo vidět, co narostlo.",  // 100
    "Složky",  // 101
    "Zapomenout",  // 102
    "Zapomenout historii prohledávání",  // 103
    "Zapomenout historii prohledávání?",  // 104
    "Uvolněno %s.",  // 105
    "Uvolní: %s",  // 106
    "Nárůst",  // 107
    "Skrýt",  // 108
    "Domovská složka",  // 109
    "Obrázky",  // 110
    "Ve správci souborů",  // 111
    "Do největší podsložky",  // 112
    "Do největší podsložky (Alt+↓)",  // 113
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 114
    "Položky uvnitř koše nelze přesunout do koše",  // 115
    "Uchovávat historii prohledávání",  // 116
    "Kelvora",  // 117
    "Jazyk",  // 118
    "Největší soubory",  // 119
    "Legenda",  // 120
    "Světlý",  // 121
    "Protokol",  // 122
    "Protokol (%s)",  // 123
    "Mapa",  // 124
    "Označit ke smazání",  // 125
    "Označeno",  // 126
    "Označování, mazání, komprimace a správce souborů jsou vypnuté.",  // 127
    "Změněno",  // 128
    "Přípojné body",  // 129
    "Přesunout do koše %s položku · %s?|Přesunout do koše %s položky · %s?|Přesunout do koše %s položek · %s?",  // 130
    "Přesunout do koše",  // 131
    "Do koše přesunuto %s.",  // 132
    "Název",  // 133
    "Název není platné UTF-8",  // 134
    "Další",  // 135
    "Bez přístupu",  // 136
    "Bez přístupu – velikost neznámá",  // 137
    "Žádný správce souborů neodpověděl a není nainstalován žádný program pro otevírání složek. Nainstalujte správce souborů, nebo toto umístění otevřete sami.",  // 138
    "Nebyl nalezen žádný správce souborů",  // 139
    "Žádné výsledky",  // 140
    "Žádná shoda mezi prvními %s položkami",  // 141
    "Žádné problémy.",  // 142
    "Žádné skutečné problémy.",  // 143
    "Pro toto umístění není k dispozici žádný koš",  // 144
    "Není k dispozici u prohledávání otevřeného ze souboru: jeho soubory na tomto počítači být nemusí.",  // 145
    "Neodstraněno úplně: uvnitř je připojen jiný souborový systém, který zůstal beze změny",  // 146
    "Neprohledáno",  // 147
    "Nic",  // 148
    "Není s čím porovnat",  // 149
    "Není tu nic k zobrazení.",  // 150
    "Otevřít",  // 151
    "Otevře v okně prohledávání uložené ve FILE (prosté, gzip nebo zstd).",  // 152
    "Otevřít aktuální složku ve správci souborů",  // 153
    "Otevřít ve správci souborů",  // 154
    "Otevřít nabídku",  // 155
    "Otevřít prohledávání",  // 156
    "Otevřeno z „%s“",  // 157
    "Otevřeno z „%s“, zapsal %s",  // 158
    "Otevřené prohledávání",  // 159
    "Otevírá se „%s“ …",  // 160
    "Ostatní",  // 161
    "Soukromá data jiných aplikací",  // 162
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 163
    "Komprimace selhala",  // 164
    "Cesta",  // 165
    "Přístup odepřen",  // 166
    "Chráněno",  // 167
    "Chráněné systémové umístění",  // 168
    "Rychlý výběr",  // 169
    "Chyba čtení (bez přístupu)",  // 170
    "Chyba čtení (přeskočené připojení)",  // 171
    "Umístění jen pro čtení",  // 172
    "Načítání…",  // 173
    "Vzdálené připojení nebo FUSE – neprohledáno",  // 174
    "Odebrat ze seznamu ke smazání",  // 175
    "Znovu otevřít naposledy prohledanou složku",  // 176
    "Znovu prohledat",  // 177
    "Z koše obnoveno %s.",  // 178
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 179
    "Uložit prohledávání",  // 180
    "Prohledávání",  // 181
    "Prohledá FOLDER (výchozí: aktuální složka) a zapíše jej do FILE ve formátu exportu JSON programů ncdu a gdu („-“ pro standardní výstup), bez okna.",  // 182
    "Prohledá FOLDER v okně.",  // 183
    "Prohledávání dokončeno: %s soubor|Prohledávání dokončeno: %s soubory|Prohledávání dokončeno: %s souborů",  // 184
    "Historie prohledávání je vypnutá",  // 185
    "Prohledávání zahájeno",  // 186
    "Prohledávání… na %s z %s jádra procesoru|Prohledávání… na %s z %s jader procesoru|Prohledávání… na %s z %s jader procesoru",  // 187
    "Hledat",  // 188
    "Vybrat",  // 189
    "Nastavení",  // 190
    "Podíl",  // 191
    "Zobrazit",  // 192
    "Zobrazit vše",  // 193
    "Zobrazit protokol",  // 194
    "Zobrazí verzi.",  // 195
    "Zobrazí tuto nápovědu.",  // 196
    "Velikost",  // 197
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 198
    "Malé soubory",  // 199
    "Některá uložená prohledávání nelze smazat.",  // 200
    "Seřazeno vzestupně",  // 201
    "Seřazeno sestupně",  // 202
    "Stavová lišta",  // 203
    "Zůstat na jednom souborovém systému",  // 204
    "Systém",  // 205
    "Systémová oblast nebo obraz disku – neprohledáno",  // 206
    "Systémové oblasti (vlastní root)",  // 207
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 208
    "Archiv se nepodařilo vytvořit.",  // 209
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 210
    "Komprimovaná data v souboru jsou poškozená.",  // 211
    "Seznam ke smazání je prázdný.",  // 212
    "Přesunul ji koš prostředí, který zde nevede žádný záznam; obnovte ji ve správci souborů",  // 213
    "Soubor nelze přečíst: %s",  // 214
    "Soubor končí dřív než prohledávání v něm.",  // 215
    "Soubor je prázdný.",  // 216
    "Soubor není prohledávání ve formátu exportu JSON.",  // 217
    "Verze formátu souboru není podporována.",  // 218
    "Složka, ze které pochází, už neexistuje",  // 219
    "Položku se nepodařilo přesunout",  // 220
    "Položku nebylo možné odstranit",  // 221
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 222
    "Původní umístění je na jiném souborovém systému",  // 223
    "Prohledávání o novém archivu zatím neví",  // 224
    "Prohledávaná složka se změnila",  // 225
    "Samotná prohledávaná složka",  // 226
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 227
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 228
    "Koš už tuto položku neobsahuje",  // 229
    "Motiv",  // 230
    "U velkých složek to může chvíli trvat.",  // 231
    "Tato složka: %s",  // 232
    "Toto není běžný soubor.",  // 233
    "Toto není vaše složka koše",  // 234
    "Toto prohledávání bylo načteno ze souboru: soubory jeho skupin „Malé soubory“ nebyly uchovány, proto je nelze zobrazit.",  // 235
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 236
    "Zvětšená dlaždice: zobrazena větší, než odpovídá jejímu podílu",  // 237
    "Nástrojová lišta",  // 238
    "Strom",  // 239
    "Typ",  // 240
    "Pište pro hledání",  // 241
    "Zpět",  // 242
    "O úroveň výš",  // 243
    "O úroveň výš (Alt+↑)",  // 244
    "Video",  // 245
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 246
    "Přiblížit",  // 247
    "„%s“ nelze exportovat do „%s“: %s",  // 248
    "soubor",  // 249
    "složka",  // 250
    "skupina",  // 251
    "zvětšeno",  // 252
    "nová",  // 253
    "novější",  // 254
    "starší",  // 255
    "s",  // 256
    "zmenšeno",  // 257
    "od %s",  // 258
    "beze změny",  // 259
    "„%s“ nelze otevřít jako prohledávání.",  // 260
    "Položku „%s“ se nepodařilo smazat: %s",  // 261
    "Položku „%s“ se nepodařilo přesunout do koše: %s",  // 262
    "Složku „%s“ se nepodařilo znovu načíst: %s",  // 263
    "„%s“ nelze zapsat: %s",  // 264
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 265
    "Položka „%s“ je v umístění jen pro čtení a nelze ji přesunout do koše.",  // 266
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 267
    "„%s“ už nevede ke složce, která byla prohledána. Než v ní něco přesunete, smažete nebo zkomprimujete, prohledejte ji znovu.",  // 268
    "Položka „%s“ zůstala v koši: %s",  // 269
    "📦 Komprimovat složku (tar.gz)",  // 270
    "🗑 Označit ke smazání",  // 271
};

// Danish needs two plural forms, one for 1 and one for other counts: entry 2 gives 1 fil, but 0
// filer and 5 filer. Where no plural is split, entries 16 and 17 write problem(er) to cover both.
// The & sits before the letter that opens a menu from the keyboard, and the four top menus need
// different letters: Vis takes V, so Værktøjer uses its t. Entries 66 and 67 begin with the key
// name Del, and the rest of each repeats entry 125 or 175; reword them together so that the hint
// and the command keep the same name.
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
    "Dobbeltklik for at vise filerne",  // 87
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 88
    "&Afslut",  // 89
    "Tøm papirkurven",  // 90
    "Tøm papirkurven (%s)",  // 91
    "Hele systemet (/)",  // 92
    "Alle gemte skanninger slettes. Hvad der er vokset, kan vises igen, når en mappe er blevet skannet to gange.",  // 93
    "Forventede, sprunget over",  // 94
    "Fil",  // 95
    "Filer",  // 96
    "Filer under 256 KiB i grupper med “Små filer” vises, når deres gruppe er åbnet.",  // 97
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 98
    "Mappe komprimeret",  // 99
    "Mappestørrelser fra hver skanning gemmes her for at vise, hvad der er vokset.",  // 100
    "Mapper",  // 101
    "Glem",  // 102
    "Glem skanningshistorik",  // 103
    "Glem skanningshistorikken?",  // 104
    "Frigjorde %s.",  // 105
    "Frigør: %s",  // 106
    "Vækst",  // 107
    "Skjul",  // 108
    "Hjemmemappe",  // 109
    "Billeder",  // 110
    "I filhåndtering",  // 111
    "Ind i den største undermappe",  // 112
    "Ind i den største undermappe (Alt+↓)",  // 113
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 114
    "Elementer i en papirkurv kan ikke flyttes til en papirkurv",  // 115
    "Gem skanningshistorik",  // 116
    "Kelvora",  // 117
    "Sprog",  // 118
    "Største filer",  // 119
    "Farveforklaring",  // 120
    "Lys",  // 121
    "Logbog",  // 122
    "Logbog (%s)",  // 123
    "Kort",  // 124
    "Markér til sletning",  // 125
    "Markeret",  // 126
    "Markering, sletning, komprimering og filhåndtering er slået fra.",  // 127
    "Ændret",  // 128
    "Monteringspunkter",  // 129
    "Flyt %s element · %s til papirkurven?|Flyt %s elementer · %s til papirkurven?",  // 130
    "Flyt til papirkurven",  // 131
    "Flyttede %s til papirkurven.",  // 132
    "Navn",  // 133
    "Navnet er ikke gyldig UTF-8",  // 134
    "Næste",  // 135
    "Ingen adgang",  // 136
    "Ingen adgang – størrelse ukendt",  // 137
    "Ingen filhåndtering svarede, og der er ikke installeret noget program til at åbne mapper. Installér en filhåndtering, eller åbn placeringen selv.",  // 138
    "Ingen filhåndtering fundet",  // 139
    "Ingen resultater",  // 140
    "Ingen resultater blandt de første %s elementer",  // 141
    "Ingen problemer.",  // 142
    "Ingen egentlige problemer.",  // 143
    "Der findes ingen papirkurv til denne placering",  // 144
    "Ikke tilgængelig for en skanning åbnet fra en fil: dens filer er måske ikke på denne computer.",  // 145
    "Ikke helt fjernet: et andet filsystem er monteret indeni og blev ladt urørt",  // 146
    "Ikke skannet",  // 147
    "Intet",  // 148
    "Intet at sammenligne med",  // 149
    "Her er intet at vise.",  // 150
    "Åbn",  // 151
    "Åbner en skanning gemt i FILE (ukomprimeret, gzip eller zstd) i vinduet.",  // 152
    "Åbn den aktuelle mappe i filhåndtering",  // 153
    "Åbn i filhåndtering",  // 154
    "Åbn menu",  // 155
    "Åbn skanning",  // 156
    "Åbnet fra “%s”",  // 157
    "Åbnet fra “%s”, skrevet af %s",  // 158
    "Åbnet skanning",  // 159
    "Åbner “%s” …",  // 160
    "Andet",  // 161
    "Andre programmers private data",  // 162
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 163
    "Komprimering mislykkedes",  // 164
    "Sti",  // 165
    "Adgang nægtet",  // 166
    "Beskyttet",  // 167
    "Beskyttet systemplacering",  // 168
    "Hurtigvalg",  // 169
    "Læsefejl (ingen adgang)",  // 170
    "Læsefejl (montering sprunget over)",  // 171
    "Skrivebeskyttet placering",  // 172
    "Læser…",  // 173
    "Netværks- eller FUSE-montering – ikke skannet",  // 174
    "Fjern fra slettelisten",  // 175
    "Genåbn den sidst skannede mappe",  // 176
    "Skan igen",  // 177
    "Gendannede %s fra papirkurven.",  // 178
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 179
    "Gem skanning",  // 180
    "Skanning",  // 181
    "Skanner FOLDER (standard: den aktuelle mappe) og skriver den til FILE i ncdu og gdus JSON-eksportformat (“-” for standardoutput), uden vindue.",  // 182
    "Skanner FOLDER i vinduet.",  // 183
    "Skanning færdig: %s fil|Skanning færdig: %s filer",  // 184
    "Skanningshistorik er slået fra",  // 185
    "Skanning startet",  // 186
    "Skanner … på %s af %s CPU-kerne|Skanner … på %s af %s CPU-kerner",  // 187
    "Søg",  // 188
    "Vælg",  // 189
    "Indstillinger",  // 190
    "Andel",  // 191
    "Vis",  // 192
    "Vis alle",  // 193
    "Vis logbog",  // 194
    "Viser versionen.",  // 195
    "Viser denne hjælp.",  // 196
    "Størrelse",  // 197
    "Størrelser viser den plads, der faktisk optages på disken.",  // 198
    "Små filer",  // 199
    "Nogle gemte skanninger kunne ikke slettes.",  // 200
    "Sorteret stigende",  // 201
    "Sorteret faldende",  // 202
    "Statuslinje",  // 203
    "Bliv på ét filsystem",  // 204
    "System",  // 205
    "Systemområde eller diskaftryk – ikke skannet",  // 206
    "Systemområder (ejet af root)",  // 207
    "Systemmapper er ikke synlige i denne sandkasse.",  // 208
    "Arkivet kunne ikke oprettes.",  // 209
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 210
    "De komprimerede data i filen er beskadigede.",  // 211
    "Slettelisten er tom.",  // 212
    "Skrivebordets papirkurv tog den og gemmer ingen registrering her; gendan den med filhåndteringen",  // 213
    "Filen kunne ikke læses: %s",  // 214
    "Filen slutter, før skanningen i den gør.",  // 215
    "Filen er tom.",  // 216
    "Filen er ikke en skanning i JSON-eksportformatet.",  // 217
    "Filens formatversion understøttes ikke.",  // 218
    "Mappen, det kom fra, findes ikke længere",  // 219
    "Elementet kunne ikke flyttes",  // 220
    "Elementet kunne ikke fjernes",  // 221
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 222
    "Den oprindelige placering ligger på et andet filsystem",  // 223
    "Skanningen kender endnu ikke det nye arkiv",  // 224
    "Den skannede mappe er ændret",  // 225
    "Selve den skannede mappe",  // 226
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 227
    "Papirkurven indeholder allerede for mange filer med det navn",  // 228
    "Papirkurven indeholder ikke længere dette element",  // 229
    "Tema",  // 230
    "Det kan tage et stykke tid for store mapper.",  // 231
    "Denne mappe: %s",  // 232
    "Dette er ikke en almindelig fil.",  // 233
    "Dette er ikke en af dine papirkurvsmapper",  // 234
    "Denne skanning blev læst fra en fil: filerne i dens grupper med “Små filer” blev ikke gemt, så de kan ikke vises.",  // 235
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 236
    "Forstørret felt: vist større end sin andel",  // 237
    "Værktøjslinje",  // 238
    "Træ",  // 239
    "Type",  // 240
    "Skriv for at søge",  // 241
    "Fortryd",  // 242
    "Et niveau op",  // 243
    "Et niveau op (Alt+↑)",  // 244
    "Video",  // 245
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 246
    "Zoom ind",  // 247
    "kan ikke eksportere “%s” til “%s”: %s",  // 248
    "fil",  // 249
    "mappe",  // 250
    "gruppe",  // 251
    "vokset",  // 252
    "ny",  // 253
    "nyere",  // 254
    "ældre",  // 255
    "s",  // 256
    "skrumpet",  // 257
    "siden %s",  // 258
    "uændret",  // 259
    "“%s” kan ikke åbnes som en skanning.",  // 260
    "“%s” kunne ikke slettes: %s",  // 261
    "“%s” kunne ikke flyttes til papirkurven: %s",  // 262
    "“%s” kunne ikke læses igen: %s",  // 263
    "“%s” kunne ikke skrives: %s",  // 264
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 265
    "“%s” ligger på en skrivebeskyttet placering og kan ikke flyttes til papirkurven.",  // 266
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 267
    "“%s” fører ikke længere til den mappe, der blev skannet. Skan den igen, før noget i den flyttes, slettes eller komprimeres.",  // 268
    "“%s” blev i papirkurven: %s",  // 269
    "📦 Komprimér mappe (tar.gz)",  // 270
    "🗑 Markér til sletning",  // 271
};

// German has two plural forms, and some are equal on purpose: Ordner and Treffer do not change, so
// entries 3, 5 and 12 repeat the same text on both sides of the bar. Dropping the second copy
// would leave these entries with fewer forms than the rest of the array. Entries 14 and 132 also
// read alike although their keys differ; that does no harm, because a text is reached by index and
// not by its translation. The Delete key is named Entf in 66 and 67, as on German keyboards.
// Sentences address the user as Sie, while buttons use the infinitive.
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
    "Doppelklicken, um die Dateien zu zeigen",  // 87
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 88
    "&Beenden",  // 89
    "Papierkorb leeren",  // 90
    "Papierkorb leeren (%s)",  // 91
    "Gesamtes System (/)",  // 92
    "Alle gespeicherten Scans werden gelöscht. Was gewachsen ist, lässt sich wieder zeigen, sobald ein Ordner zweimal gescannt wurde.",  // 93
    "Erwartet, übersprungen",  // 94
    "Datei",  // 95
    "Dateien",  // 96
    "Dateien unter 256 KiB in Gruppen „Kleine Dateien“ erscheinen, sobald ihre Gruppe geöffnet ist.",  // 97
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 98
    "Ordner komprimiert",  // 99
    "Ordnergrößen jedes Scans bleiben hier gespeichert, um den Zuwachs zu zeigen.",  // 100
    "Ordner",  // 101
    "Vergessen",  // 102
    "Scan-Verlauf vergessen",  // 103
    "Scan-Verlauf vergessen?",  // 104
    "%s freigegeben.",  // 105
    "Gibt frei: %s",  // 106
    "Zuwachs",  // 107
    "Ausblenden",  // 108
    "Persönlicher Ordner",  // 109
    "Bilder",  // 110
    "Im Dateimanager",  // 111
    "In den größten Unterordner",  // 112
    "In den größten Unterordner (Alt+↓)",  // 113
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 114
    "Objekte in einem Papierkorb können nicht in einen Papierkorb verschoben werden",  // 115
    "Scan-Verlauf behalten",  // 116
    "Kelvora",  // 117
    "Sprache",  // 118
    "Größte Dateien",  // 119
    "Legende",  // 120
    "Hell",  // 121
    "Protokoll",  // 122
    "Protokoll (%s)",  // 123
    "Karte",  // 124
    "Zum Löschen vormerken",  // 125
    "Vorgemerkt",  // 126
    "Markieren, Löschen, Komprimieren und der Dateimanager sind aus.",  // 127
    "Geändert",  // 128
    "Einhängepunkte",  // 129
    "%s Element · %s in den Papierkorb verschieben?|%s Elemente · %s in den Papierkorb verschieben?",  // 130
    "In den Papierkorb verschieben",  // 131
    "%s in den Papierkorb verschoben.",  // 132
    "Name",  // 133
    "Name ist kein gültiges UTF-8",  // 134
    "Nächster",  // 135
    "Kein Zugriff",  // 136
    "Kein Zugriff – Größe unbekannt",  // 137
    "Kein Dateimanager hat geantwortet, und es ist kein Programm zum Öffnen von Ordnern installiert. Installieren Sie einen Dateimanager oder öffnen Sie diesen Ort selbst.",  // 138
    "Kein Dateimanager gefunden",  // 139
    "Keine Treffer",  // 140
    "Keine Treffer in den ersten %s Elementen",  // 141
    "Keine Probleme.",  // 142
    "Keine echten Probleme.",  // 143
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 144
    "Nicht verfügbar für einen aus einer Datei geöffneten Scan: Seine Dateien sind vielleicht nicht auf diesem Computer.",  // 145
    "Nicht vollständig entfernt: Darin ist ein anderes Dateisystem eingehängt, das unverändert blieb",  // 146
    "Nicht gescannt",  // 147
    "Nichts",  // 148
    "Nichts zum Vergleichen",  // 149
    "Hier gibt es nichts anzuzeigen.",  // 150
    "Öffnen",  // 151
    "Öffnet einen in FILE gespeicherten Scan (unkomprimiert, gzip oder zstd) im Fenster.",  // 152
    "Aktuellen Ordner im Dateimanager öffnen",  // 153
    "Im Dateimanager öffnen",  // 154
    "Menü öffnen",  // 155
    "Scan öffnen",  // 156
    "Geöffnet aus „%s“",  // 157
    "Geöffnet aus „%s“, geschrieben von %s",  // 158
    "Geöffneter Scan",  // 159
    "„%s“ wird geöffnet …",  // 160
    "Sonstiges",  // 161
    "Private Daten anderer Apps",  // 162
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 163
    "Komprimieren fehlgeschlagen",  // 164
    "Pfad",  // 165
    "Zugriff verweigert",  // 166
    "Geschützt",  // 167
    "Geschützter Systemort",  // 168
    "Schnellauswahl",  // 169
    "Lesefehler (kein Zugriff)",  // 170
    "Lesefehler (Einhängepunkt übersprungen)",  // 171
    "Schreibgeschützter Ort",  // 172
    "Wird gelesen…",  // 173
    "Netzwerk- oder FUSE-Einhängepunkt – nicht gescannt",  // 174
    "Aus der Löschliste entfernen",  // 175
    "Zuletzt gescannten Ordner erneut öffnen",  // 176
    "Neu scannen",  // 177
    "%s aus dem Papierkorb wiederhergestellt.",  // 178
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 179
    "Scan speichern",  // 180
    "Scannen",  // 181
    "Scannt FOLDER (Standard: der aktuelle Ordner) und schreibt ihn im JSON-Exportformat von ncdu und gdu in FILE („-“ für die Standardausgabe), ohne Fenster.",  // 182
    "Scannt FOLDER im Fenster.",  // 183
    "Scan abgeschlossen: %s Datei|Scan abgeschlossen: %s Dateien",  // 184
    "Scan-Verlauf ist aus",  // 185
    "Scan gestartet",  // 186
    "Scannen … auf %s von %s CPU-Kern|Scannen … auf %s von %s CPU-Kernen",  // 187
    "Suche",  // 188
    "Auswählen",  // 189
    "Einstellungen",  // 190
    "Anteil",  // 191
    "Anzeigen",  // 192
    "Alle anzeigen",  // 193
    "Protokoll anzeigen",  // 194
    "Zeigt die Version.",  // 195
    "Zeigt diese Hilfe.",  // 196
    "Größe",  // 197
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 198
    "Kleine Dateien",  // 199
    "Einige gespeicherte Scans konnten nicht gelöscht werden.",  // 200
    "Aufsteigend sortiert",  // 201
    "Absteigend sortiert",  // 202
    "Statusleiste",  // 203
    "Im selben Dateisystem bleiben",  // 204
    "System",  // 205
    "Systembereich oder Datenträgerabbild – nicht gescannt",  // 206
    "Systembereiche (gehören root)",  // 207
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 208
    "Das Archiv konnte nicht erstellt werden.",  // 209
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 210
    "Die komprimierten Daten in der Datei sind beschädigt.",  // 211
    "Die Löschliste ist leer.",  // 212
    "Der Papierkorb der Arbeitsumgebung hat es übernommen und hier nichts vermerkt; stellen Sie es im Dateimanager wieder her",  // 213
    "Die Datei konnte nicht gelesen werden: %s",  // 214
    "Die Datei endet vor dem Scan darin.",  // 215
    "Die Datei ist leer.",  // 216
    "Die Datei ist kein Scan im JSON-Exportformat.",  // 217
    "Die Formatversion der Datei wird nicht unterstützt.",  // 218
    "Der Ordner, aus dem es stammt, existiert nicht mehr",  // 219
    "Das Element konnte nicht verschoben werden",  // 220
    "Das Objekt konnte nicht entfernt werden",  // 221
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 222
    "Der ursprüngliche Ort liegt auf einem anderen Dateisystem",  // 223
    "Der Scan kennt das neue Archiv noch nicht",  // 224
    "Der gescannte Ordner hat sich geändert",  // 225
    "Der gescannte Ordner selbst",  // 226
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 227
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 228
    "Der Papierkorb enthält dieses Objekt nicht mehr",  // 229
    "Design",  // 230
    "Bei großen Ordnern kann das eine Weile dauern.",  // 231
    "Dieser Ordner: %s",  // 232
    "Das ist keine gewöhnliche Datei.",  // 233
    "Dies ist kein Papierkorb-Ordner von Ihnen",  // 234
    "Dieser Scan wurde aus einer Datei gelesen: Die Dateien seiner Gruppen „Kleine Dateien“ wurden nicht behalten und können nicht gezeigt werden.",  // 235
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 236
    "Vergrößerte Kachel: größer dargestellt als ihr Anteil",  // 237
    "Werkzeugleiste",  // 238
    "Baum",  // 239
    "Typ",  // 240
    "Tippen zum Suchen",  // 241
    "Rückgängig",  // 242
    "Eine Ebene nach oben",  // 243
    "Eine Ebene nach oben (Alt+↑)",  // 244
    "Video",  // 245
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 246
    "Hineinzoomen",  // 247
    "„%s“ kann nicht nach „%s“ exportiert werden: %s",  // 248
    "Datei",  // 249
    "Ordner",  // 250
    "Gruppe",  // 251
    "gewachsen",  // 252
    "neu",  // 253
    "neuer",  // 254
    "älter",  // 255
    "s",  // 256
    "geschrumpft",  // 257
    "seit %s",  // 258
    "unverändert",  // 259
    "„%s“ kann nicht als Scan geöffnet werden.",  // 260
    "„%s“ konnte nicht gelöscht werden: %s",  // 261
    "„%s“ konnte nicht in den Papierkorb verschoben werden: %s",  // 262
    "„%s“ konnte nicht erneut gelesen werden: %s",  // 263
    "„%s“ konnte nicht geschrieben werden: %s",  // 264
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 265
    "„%s“ liegt an einem schreibgeschützten Ort und kann nicht in den Papierkorb verschoben werden.",  // 266
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 267
    "„%s“ führt nicht mehr zu dem Ordner, der gescannt wurde. Scannen Sie ihn erneut, bevor darin etwas verschoben, gelöscht oder komprimiert wird.",  // 268
    "„%s“ ist im Papierkorb geblieben: %s",  // 269
    "📦 Ordner komprimieren (tar.gz)",  // 270
    "🗑 Zum Löschen vormerken",  // 271
};

// Greek has two plural forms. In entries 69 and 130 the noun depends on a verbal noun and so
// stands in the genitive: 1 gives στοιχείου and 5 gives στοιχείων, unlike στοιχείο and στοιχεία in
// entry 9. The semicolon that ends 69, 71, 104 and 130 is the Greek question mark, and in the two
// plural entries it has to close both forms, since one form is shown alone. Entries 68 and 102
// share the word Διαγραφή for two different keys. Quoted names use « and », which need no escaping
// in a C string, unlike the straight double quote.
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
    "Διπλό κλικ για εμφάνιση των αρχείων",  // 87
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 88
    "Έ&ξοδος",  // 89
    "Άδειασμα απορριμμάτων",  // 90
    "Άδειασμα απορριμμάτων (%s)",  // 91
    "Ολόκληρο το σύστημα (/)",  // 92
    "Όλες οι αποθηκευμένες σαρώσεις διαγράφονται. Η αύξηση θα εμφανιστεί ξανά μόλις ένας φάκελος σαρωθεί δύο φορές.",  // 93
    "Αναμενόμενα, παραλείφθηκαν",  // 94
    "Αρχείο",  // 95
    "Αρχεία",  // 96
    "Τα αρχεία κάτω από 256 KiB σε ομάδες «Μικρά αρχεία» εμφανίζονται μόλις ανοίξει η ομάδα τους.",  // 97
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 98
    "Ο φάκελος συμπιέστηκε",  // 99
    "Τα μεγέθη φακέλων κάθε σάρωσης μένουν εδώ για να φαίνεται η αύξηση.",  // 100
    "Φάκελοι",  // 101
    "Διαγραφή",  // 102
    "Διαγραφή ιστορικού σαρώσεων",  // 103
    "Διαγραφή ιστορικού σαρώσεων;",  // 104
    "Ελευθερώθηκαν %s.",  // 105
    "Ελευθερώνει: %s",  // 106
    "Αύξηση",  // 107
    "Απόκρυψη",  // 108
    "Προσωπικός φάκελος",  // 109
    "Εικόνες",  // 110
    "Άνοιγμα φακέλου",  // 111
    "Στον μεγαλύτερο υποφάκελο",  // 112
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 113
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 114
    "Τα στοιχεία μέσα στα απορρίμματα δεν μπορούν να μετακινηθούν στα απορρίμματα",  // 115
    "Διατήρηση ιστορικού σαρώσεων",  // 116
    "Kelvora",  // 117
    "Γλώσσα",  // 118
    "Μεγαλύτερα αρχεία",  // 119
    "Υπόμνημα",  // 120
    "Φωτεινό",  // 121
    "Καταγραφή",  // 122
    "Καταγραφή (%s)",  // 123
    "Χάρτης",  // 124
    "Σήμανση για διαγραφή",  // 125
    "Σημειωμένο",  // 126
    "Η επισήμανση, η διαγραφή, η συμπίεση και η διαχείριση αρχείων είναι ανενεργές.",  // 127
    "Τροποποίηση",  // 128
    "Σημεία προσάρτησης",  // 129
    "Μετακίνηση %s στοιχείου · %s στα απορρίμματα;|Μετακίνηση %s στοιχείων · %s στα απορρίμματα;",  // 130
    "Μετακίνηση στα απορρίμματα",  // 131
    "Μετακινήθηκαν %s στα απορρίμματα.",  // 132
    "Όνομα",  // 133
    "Το όνομα δεν είναι έγκυρο UTF-8",  // 134
    "Επόμενο",  // 135
    "Χωρίς πρόσβαση",  // 136
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 137
    "Καμία διαχείριση αρχείων δεν απάντησε και δεν είναι εγκατεστημένο πρόγραμμα για το άνοιγμα φακέλων. Εγκαταστήστε μια διαχείριση αρχείων ή ανοίξτε αυτή τη θέση μόνοι σας.",  // 138
    "Δεν βρέθηκε διαχείριση αρχείων",  // 139
    "Κανένα αποτέλεσμα",  // 140
    "Κανένα αποτέλεσμα στα πρώτα %s στοιχεία",  // 141
    "Κανένα πρόβλημα.",  // 142
    "Κανένα πραγματικό πρόβλημα.",  // 143
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 144
    "Δεν είναι διαθέσιμο για σάρωση που άνοιξε από αρχείο: τα αρχεία της ίσως δεν βρίσκονται σε αυτόν τον υπολογιστή.",  // 145
    "Δεν αφαιρέθηκε πλήρως: μέσα είναι προσαρτημένο άλλο σύστημα αρχείων, που έμεινε ως είχε",  // 146
    "Δεν σαρώθηκε",  // 147
    "Τίποτα",  // 148
    "Τίποτα για σύγκριση",  // 149
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 150
    "Άνοιγμα",  // 151
    "Ανοίγει στο παράθυρο μια σάρωση αποθηκευμένη στο FILE (απλό, gzip ή zstd).",  // 152
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 153
    "Άνοιγμα στη διαχείριση αρχείων",  // 154
    "Άνοιγμα μενού",  // 155
    "Άνοιγμα σάρωσης",  // 156
    "Άνοιξε από το «%s»",  // 157
    "Άνοιξε από το «%s», γράφτηκε από %s",  // 158
    "Ανοιγμένη σάρωση",  // 159
    "Άνοιγμα του «%s» …",  // 160
    "Άλλα",  // 161
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 162
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 163
    "Η συμπίεση απέτυχε",  // 164
    "Διαδρομή",  // 165
    "Δεν επιτρέπεται η πρόσβαση",  // 166
    "Προστατευμένο",  // 167
    "Προστατευμένη θέση συστήματος",  // 168
    "Γρήγορη επιλογή",  // 169
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 170
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 171
    "Θέση μόνο για ανάγνωση",  // 172
    "Ανάγνωση…",  // 173
    "Απομακρυσμένη προσάρτηση ή FUSE – δεν σαρώθηκε",  // 174
    "Αφαίρεση από τη λίστα διαγραφής",  // 175
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 176
    "Επανασάρωση",  // 177
    "Επαναφέρθηκαν %s από τα απορρίμματα.",  // 178
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 179
    "Αποθήκευση σάρωσης",  // 180
    "Σάρωση",  // 181
    "Σαρώνει τον φάκελο FOLDER (προεπιλογή: ο τρέχων φάκελος) και τον γράφει στο FILE σε μορφή εξαγωγής JSON των ncdu και gdu («-» για την τυπική έξοδο), χωρίς παράθυρο.",  // 182
    "Σαρώνει τον φάκελο FOLDER στο παράθυρο.",  // 183
    "Η σάρωση ολοκληρώθηκε: %s αρχείο|Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 184
    "Το ιστορικό σαρώσεων είναι ανενεργό",  // 185
    "Η σάρωση ξεκίνησε",  // 186
    "Σάρωση… σε %s από %s πυρήνα CPU|Σάρωση… σε %s από %s πυρήνες CPU",  // 187
    "Αναζήτηση",  // 188
    "Επιλογή",  // 189
    "Ρυθμίσεις",  // 190
    "Μερίδιο",  // 191
    "Εμφάνιση",  // 192
    "Εμφάνιση όλων",  // 193
    "Εμφάνιση καταγραφής",  // 194
    "Εμφανίζει την έκδοση.",  // 195
    "Εμφανίζει αυτή τη βοήθεια.",  // 196
    "Μέγεθος",  // 197
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 198
    "Μικρά αρχεία",  // 199
    "Ορισμένες αποθηκευμένες σαρώσεις δεν ήταν δυνατό να διαγραφούν.",  // 200
    "Αύξουσα ταξινόμηση",  // 201
    "Φθίνουσα ταξινόμηση",  // 202
    "Γραμμή κατάστασης",  // 203
    "Παραμονή σε ένα σύστημα αρχείων",  // 204
    "Σύστημα",  // 205
    "Περιοχή συστήματος ή εικόνα δίσκου – δεν σαρώθηκε",  // 206
    "Περιοχές συστήματος (ανήκουν στον root)",  // 207
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 208
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 209
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 210
    "Τα συμπιεσμένα δεδομένα του αρχείου είναι κατεστραμμένα.",  // 211
    "Η λίστα διαγραφής είναι κενή.",  // 212
    "Τα απορρίμματα της επιφάνειας εργασίας το πήραν χωρίς να κρατήσουν εγγραφή εδώ· επαναφέρετέ το από τη διαχείριση αρχείων",  // 213
    "Δεν ήταν δυνατή η ανάγνωση του αρχείου: %s",  // 214
    "Το αρχείο τελειώνει πριν από τη σάρωση που περιέχει.",  // 215
    "Το αρχείο είναι κενό.",  // 216
    "Το αρχείο δεν είναι σάρωση σε μορφή εξαγωγής JSON.",  // 217
    "Η έκδοση μορφής του αρχείου δεν υποστηρίζεται.",  // 218
    "Ο φάκελος από τον οποίο προήλθε δεν υπάρχει πια",  // 219
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 220
    "Δεν ήταν δυνατή η αφαίρεση του στοιχείου",  // 221
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 222
    "Η αρχική θέση βρίσκεται σε άλλο σύστημα αρχείων",  // 223
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 224
    "Ο σαρωμένος φάκελος άλλαξε",  // 225
    "Ο ίδιος ο φάκελος της σάρωσης",  // 226
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 227
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 228
    "Τα απορρίμματα δεν περιέχουν πια αυτό το στοιχείο",  // 229
    "Θέμα",  // 230
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 231
    "Αυτός ο φάκελος: %s",  // 232
    "Αυτό δεν είναι κανονικό αρχείο.",  // 233
    "Αυτός δεν είναι δικός σας φάκελος απορριμμάτων",  // 234
    "Αυτή η σάρωση διαβάστηκε από αρχείο: τα αρχεία των ομάδων «Μικρά αρχεία» δεν διατηρήθηκαν, οπότε δεν μπορούν να εμφανιστούν.",  // 235
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 236
    "Μεγεθυμένο πλακίδιο: εμφανίζεται μεγαλύτερο από το μερίδιό του",  // 237
    "Γραμμή εργαλείων",  // 238
    "Δέντρο",  // 239
    "Τύπος",  // 240
    "Πληκτρολογήστε για αναζήτηση",  // 241
    "Αναίρεση",  // 242
    "Ένα επίπεδο πάνω",  // 243
    "Ένα επίπεδο πάνω (Alt+↑)",  // 244
    "Βίντεο",  // 245
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 246
    "Μεγέθυνση",  // 247
    "δεν είναι δυνατή η εξαγωγή του «%s» στο «%s»: %s",  // 248
    "αρχείο",  // 249
    "φάκελος",  // 250
    "ομάδα",  // 251
    "αυξήθηκε",  // 252
    "νέος",  // 253
    "νεότερα",  // 254
    "παλαιότερα",  // 255
    "δ",  // 256
    "μειώθηκε",  // 257
    "από %s",  // 258
    "αμετάβλητος",  // 259
    "Το «%s» δεν μπορεί να ανοιχτεί ως σάρωση.",  // 260
    "Το «%s» δεν διαγράφηκε: %s",  // 261
    "Το «%s» δεν μετακινήθηκε στα απορρίμματα: %s",  // 262
    "Το «%s» δεν ήταν δυνατό να διαβαστεί ξανά: %s",  // 263
    "Δεν ήταν δυνατή η εγγραφή του «%s»: %s",  // 264
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 265
    "Το «%s» βρίσκεται σε θέση μόνο για ανάγνωση και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 266
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 267
    "Το «%s» δεν οδηγεί πλέον στον φάκελο που σαρώθηκε. Σαρώστε τον ξανά πριν μετακινηθεί, διαγραφεί ή συμπιεστεί οτιδήποτε μέσα του.",  // 268
    "Το «%s» έμεινε στα απορρίμματα: %s",  // 269
    "📦 Συμπίεση φακέλου (tar.gz)",  // 270
    "🗑 Σήμανση για διαγραφή",  // 271
};

// Spanish has three plural forms: for 1, for round millions, and for other counts. The middle one
// exists because a million takes de before the noun: entry 2 gives 1 archivo, one million de
// archivos and 5 archivos. It comes second, so putting it last would attach de to everyday counts.
// In entries 69 and 130 the opening ¿ and the closing ? belong inside every form, because a single
// form is shown. Entry 14 is singular (movido) and 132 plural (movidos), so the two keys should
// not be merged. The Delete key is called Supr in 66 and 67.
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
    "Doble clic para mostrar los archivos",  // 87
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 88
    "&Salir",  // 89
    "Vaciar la papelera",  // 90
    "Vaciar la papelera (%s)",  // 91
    "Todo el sistema (/)",  // 92
    "Se eliminan todos los análisis guardados. Lo que ha crecido podrá mostrarse de nuevo cuando una carpeta se haya analizado dos veces.",  // 93
    "Esperados, omitidos",  // 94
    "Archivo",  // 95
    "Archivos",  // 96
    "Los archivos de menos de 256 KiB de los grupos «Archivos pequeños» aparecen cuando se abre su grupo.",  // 97
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 98
    "Carpeta comprimida",  // 99
    "Los tamaños de carpeta de cada análisis se guardan aquí para mostrar lo que creció.",  // 100
    "Carpetas",  // 101
    "Olvidar",  // 102
    "Olvidar el historial de análisis",  // 103
    "¿Olvidar el historial de análisis?",  // 104
    "%s liberados.",  // 105
    "Libera: %s",  // 106
    "Aumento",  // 107
    "Ocultar",  // 108
    "Carpeta personal",  // 109
    "Imágenes",  // 110
    "Mostrar en carpeta",  // 111
    "A la subcarpeta más grande",  // 112
    "A la subcarpeta más grande (Alt+↓)",  // 113
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 114
    "Los elementos que están en una papelera no se pueden mover a una papelera",  // 115
    "Guardar el historial de análisis",  // 116
    "Kelvora",  // 117
    "Idioma",  // 118
    "Archivos más grandes",  // 119
    "Leyenda",  // 120
    "Claro",  // 121
    "Registro",  // 122
    "Registro (%s)",  // 123
    "Mapa",  // 124
    "Marcar para eliminar",  // 125
    "Marcado",  // 126
    "Marcar, eliminar, comprimir y el gestor de archivos están desactivados.",  // 127
    "Modificado",  // 128
    "Puntos de montaje",  // 129
    "¿Mover %s elemento · %s a la papelera?|¿Mover %s de elementos · %s a la papelera?|¿Mover %s elementos · %s a la papelera?",  // 130
    "Mover a la papelera",  // 131
    "%s movidos a la papelera.",  // 132
    "Nombre",  // 133
    "El nombre no es UTF-8 válido",  // 134
    "Siguiente",  // 135
    "Sin acceso",  // 136
    "Sin acceso – tamaño desconocido",  // 137
    "Ningún gestor de archivos respondió y no hay ningún programa instalado para abrir carpetas. Instale un gestor de archivos o abra esta ubicación usted mismo.",  // 138
    "No se encontró ningún gestor de archivos",  // 139
    "Sin coincidencias",  // 140
    "Sin coincidencias en los primeros %s elementos",  // 141
    "Sin problemas.",  // 142
    "Sin problemas reales.",  // 143
    "No hay ninguna papelera disponible para esta ubicación",  // 144
    "No disponible para un análisis abierto desde un archivo: puede que sus archivos no estén en este equipo.",  // 145
    "No se eliminó por completo: dentro hay montado otro sistema de archivos, que se dejó como estaba",  // 146
    "Sin analizar",  // 147
    "Nada",  // 148
    "Nada con qué comparar",  // 149
    "No hay nada que mostrar aquí.",  // 150
    "Abrir",  // 151
    "Abre en la ventana un análisis guardado en FILE (sin comprimir, gzip o zstd).",  // 152
    "Abrir la carpeta actual en el gestor de archivos",  // 153
    "Abrir en el gestor de archivos",  // 154
    "Abrir menú",  // 155
    "Abrir análisis",  // 156
    "Abierto desde «%s»",  // 157
    "Abierto desde «%s», escrito por %s",  // 158
    "Análisis abierto",  // 159
    "Abriendo «%s» …",  // 160
    "Otros",  // 161
    "Datos privados de otras aplicaciones",  // 162
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 163
    "Falló la compresión",  // 164
    "Ruta",  // 165
    "Permiso denegado",  // 166
    "Protegido",  // 167
    "Ubicación protegida del sistema",  // 168
    "Selección rápida",  // 169
    "Error de lectura (sin acceso)",  // 170
    "Error de lectura (montaje omitido)",  // 171
    "Ubicación de solo lectura",  // 172
    "Leyendo…",  // 173
    "Montaje remoto o FUSE – sin analizar",  // 174
    "Quitar de la lista de eliminación",  // 175
    "Volver a abrir la última carpeta analizada",  // 176
    "Volver a analizar",  // 177
    "%s restaurados de la papelera.",  // 178
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 179
    "Guardar análisis",  // 180
    "Análisis",  // 181
    "Analiza FOLDER (por omisión: la carpeta actual) y lo escribe en FILE en el formato de exportación JSON de ncdu y gdu («-» para la salida estándar), sin ventana.",  // 182
    "Analiza FOLDER en la ventana.",  // 183
    "Análisis completado: %s archivo|Análisis completado: %s de archivos|Análisis completado: %s archivos",  // 184
    "El historial de análisis está desactivado",  // 185
    "Análisis iniciado",  // 186
    "Analizando… en %s de %s núcleo de CPU|Analizando… en %s de %s de núcleos de CPU|Analizando… en %s de %s núcleos de CPU",  // 187
    "Buscar",  // 188
    "Seleccionar",  // 189
    "Configuración",  // 190
    "Proporción",  // 191
    "Mostrar",  // 192
    "Mostrar todo",  // 193
    "Mostrar registro",  // 194
    "Muestra la versión.",  // 195
    "Muestra esta ayuda.",  // 196
    "Tamaño",  // 197
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 198
    "Archivos pequeños",  // 199
    "No se pudieron eliminar algunos análisis guardados.",  // 200
    "Orden ascendente",  // 201
    "Orden descendente",  // 202
    "Barra de estado",  // 203
    "Permanecer en un solo sistema de archivos",  // 204
    "Sistema",  // 205
    "Área del sistema o imagen de disco – sin analizar",  // 206
    "Áreas del sistema (propiedad de root)",  // 207
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 208
    "No se pudo crear el archivo comprimido.",  // 209
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 210
    "Los datos comprimidos del archivo están dañados.",  // 211
    "La lista de eliminación está vacía.",  // 212
    "La papelera del escritorio lo recibió sin dejar ningún registro aquí; restáurelo con el gestor de archivos",  // 213
    "No se pudo leer el archivo: %s",  // 214
    "El archivo termina antes que el análisis que contiene.",  // 215
    "El archivo está vacío.",  // 216
    "El archivo no es un análisis en el formato de exportación JSON.",  // 217
    "La versión del formato del archivo no es compatible.",  // 218
    "La carpeta de la que procede ya no existe",  // 219
    "No se pudo mover el elemento",  // 220
    "No se pudo eliminar el elemento",  // 221
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 222
    "La ubicación original está en otro sistema de archivos",  // 223
    "El análisis aún no conoce el nuevo archivo comprimido",  // 224
    "La carpeta analizada ha cambiado",  // 225
    "La propia carpeta analizada",  // 226
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 227
    "La papelera ya contiene demasiados archivos con ese nombre",  // 228
    "La papelera ya no contiene este elemento",  // 229
    "Tema",  // 230
    "Esto puede tardar un poco en carpetas grandes.",  // 231
    "Esta carpeta: %s",  // 232
    "No es un archivo normal.",  // 233
    "Esta no es una carpeta de papelera suya",  // 234
    "Este análisis se leyó de un archivo: los archivos de sus grupos «Archivos pequeños» no se conservaron, así que no se pueden mostrar.",  // 235
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 236
    "Mosaico ampliado: se muestra más grande que su proporción",  // 237
    "Barra de herramientas",  // 238
    "Árbol",  // 239
    "Tipo",  // 240
    "Escriba para buscar",  // 241
    "Deshacer",  // 242
    "Subir un nivel",  // 243
    "Subir un nivel (Alt+↑)",  // 244
    "Vídeo",  // 245
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 246
    "Acercar",  // 247
    "no se puede exportar «%s» a «%s»: %s",  // 248
    "archivo",  // 249
    "carpeta",  // 250
    "grupo",  // 251
    "aumentado",  // 252
    "nueva",  // 253
    "más reciente",  // 254
    "más antiguo",  // 255
    "s",  // 256
    "reducido",  // 257
    "desde el %s",  // 258
    "sin cambios",  // 259
    "«%s» no se puede abrir como análisis.",  // 260
    "«%s» no se pudo eliminar: %s",  // 261
    "«%s» no se pudo mover a la papelera: %s",  // 262
    "«%s» no se pudo volver a leer: %s",  // 263
    "No se pudo escribir «%s»: %s",  // 264
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 265
    "«%s» está en una ubicación de solo lectura y no se puede mover a la papelera.",  // 266
    "«%s» está protegido y no se puede mover a la papelera.",  // 267
    "«%s» ya no lleva a la carpeta que se analizó. Vuelva a analizarla antes de mover, eliminar o comprimir algo de ella.",  // 268
    "«%s» se quedó en la papelera: %s",  // 269
    "📦 Comprimir carpeta (tar.gz)",  // 270
    "🗑 Marcar para eliminar",  // 271
};

// Finnish has two plural forms, and counts other than 1 take the partitive singular: entry 2 gives
// 1 tiedosto and 5 tiedostoa. A case ending cannot be glued to an inserted name, so some sentences
// put a noun in front to carry it, as tiedostosta does in 157 and 158 and tiedostoa in 264; keep
// that noun when rewording. Entry 187 writes the cores as a fraction, for example 4/8, and its two
// forms are equal. In entry 19 the slots stand side by side, the value first and the date second,
// in the same order as in the key.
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
    "Näytä tiedostot kaksoisnapsauttamalla",  // 87
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 88
    "&Lopeta",  // 89
    "Tyhjennä roskakori",  // 90
    "Tyhjennä roskakori (%s)",  // 91
    "Koko järjestelmä (/)",  // 92
    "Kaikki tallennetut skannaukset poistetaan. Kasvu voidaan näyttää taas, kun kansio on skannattu kahdesti.",  // 93
    "Odotettu, ohitettu",  // 94
    "Tiedosto",  // 95
    "Tiedostot",  // 96
    "Alle 256 KiB:n tiedostot ”Pienet tiedostot” -ryhmissä näkyvät, kun niiden ryhmä avataan.",  // 97
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 98
    "Kansio pakattu",  // 99
    "Jokaisen skannauksen kansiokoot säilytetään tässä, jotta kasvu näkyy.",  // 100
    "Kansiot",  // 101
    "Unohda",  // 102
    "Unohda skannaushistoria",  // 103
    "Unohdetaanko skannaushistoria?",  // 104
    "%s vapautettu.",  // 105
    "Vapauttaa: %s",  // 106
    "Kasvu",  // 107
    "Piilota",  // 108
    "Kotikansio",  // 109
    "Kuvat",  // 110
    "Näytä kansiossa",  // 111
    "Suurimpaan alikansioon",  // 112
    "Suurimpaan alikansioon (Alt+↓)",  // 113
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 114
    "Roskakorissa olevia kohteita ei voi siirtää roskakoriin",  // 115
    "Säilytä skannaushistoria",  // 116
    "Kelvora",  // 117
    "Kieli",  // 118
    "Suurimmat tiedostot",  // 119
    "Selite",  // 120
    "Vaalea",  // 121
    "Loki",  // 122
    "Loki (%s)",  // 123
    "Kartta",  // 124
    "Merkitse poistettavaksi",  // 125
    "Merkitty",  // 126
    "Merkitseminen, poistaminen, pakkaaminen ja tiedostonhallinta ovat pois käytöstä.",  // 127
    "Muokattu",  // 128
    "Liitospisteet",  // 129
    "Siirretäänkö %s kohde · %s roskakoriin?|Siirretäänkö %s kohdetta · %s roskakoriin?",  // 130
    "Siirrä roskakoriin",  // 131
    "%s siirretty roskakoriin.",  // 132
    "Nimi",  // 133
    "Nimi ei ole kelvollista UTF-8:aa",  // 134
    "Seuraava",  // 135
    "Ei käyttöoikeutta",  // 136
    "Ei käyttöoikeutta – koko tuntematon",  // 137
    "Mikään tiedostonhallinta ei vastannut, eikä kansioiden avaamiseen ole asennettu ohjelmaa. Asenna tiedostonhallinta tai avaa tämä sijainti itse.",  // 138
    "Tiedostonhallintaa ei löytynyt",  // 139
    "Ei osumia",  // 140
    "Ei osumia ensimmäisten %s kohteen joukossa",  // 141
    "Ei ongelmia.",  // 142
    "Ei todellisia ongelmia.",  // 143
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 144
    "Ei käytettävissä tiedostosta avatulle skannaukselle: sen tiedostot eivät ehkä ole tällä tietokoneella.",  // 145
    "Ei poistettu kokonaan: sisällä on liitetty toinen tiedostojärjestelmä, joka jätettiin ennalleen",  // 146
    "Ei skannattu",  // 147
    "Ei mitään",  // 148
    "Ei mitään verrattavaa",  // 149
    "Täällä ei ole mitään näytettävää.",  // 150
    "Avaa",  // 151
    "Avaa ikkunaan tiedostoon FILE tallennetun skannauksen (pakkaamaton, gzip tai zstd).",  // 152
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 153
    "Avaa tiedostonhallinnassa",  // 154
    "Avaa valikko",  // 155
    "Avaa skannaus",  // 156
    "Avattu tiedostosta ”%s”",  // 157
    "Avattu tiedostosta ”%s”, kirjoittaja %s",  // 158
    "Avattu skannaus",  // 159
    "Avataan ”%s” …",  // 160
    "Muut",  // 161
    "Muiden sovellusten yksityiset tiedot",  // 162
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 163
    "Pakkaus epäonnistui",  // 164
    "Polku",  // 165
    "Käyttö estetty",  // 166
    "Suojattu",  // 167
    "Suojattu järjestelmäsijainti",  // 168
    "Pikavalinta",  // 169
    "Lukuvirhe (ei käyttöoikeutta)",  // 170
    "Lukuvirhe (ohitettu liitos)",  // 171
    "Vain luku -sijainti",  // 172
    "Luetaan…",  // 173
    "Etä- tai FUSE-liitos – ei skannattu",  // 174
    "Poista poistolistalta",  // 175
    "Avaa viimeksi skannattu kansio uudelleen",  // 176
    "Skannaa uudelleen",  // 177
    "%s palautettu roskakorista.",  // 178
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 179
    "Tallenna skannaus",  // 180
    "Skannaus",  // 181
    "Skannaa kansion FOLDER (oletus: nykyinen kansio) ja kirjoittaa sen tiedostoon FILE ncdu:n ja gdu:n JSON-vientimuodossa (”-” vakiotulosteelle) ilman ikkunaa.",  // 182
    "Skannaa kansion FOLDER ikkunassa.",  // 183
    "Skannaus valmis: %s tiedosto|Skannaus valmis: %s tiedostoa",  // 184
    "Skannaushistoria on pois käytöstä",  // 185
    "Skannaus aloitettu",  // 186
    "Skannataan … %s/%s suoritinytimellä|Skannataan … %s/%s suoritinytimellä",  // 187
    "Haku",  // 188
    "Valitse",  // 189
    "Asetukset",  // 190
    "Osuus",  // 191
    "Näytä",  // 192
    "Näytä kaikki",  // 193
    "Näytä loki",  // 194
    "Näyttää version.",  // 195
    "Näyttää tämän ohjeen.",  // 196
    "Koko",  // 197
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 198
    "Pienet tiedostot",  // 199
    "Joitakin tallennettuja skannauksia ei voitu poistaa.",  // 200
    "Nouseva järjestys",  // 201
    "Laskeva järjestys",  // 202
    "Tilapalkki",  // 203
    "Pysy yhdessä tiedostojärjestelmässä",  // 204
    "Järjestelmä",  // 205
    "Järjestelmäalue tai levykuva – ei skannattu",  // 206
    "Järjestelmäalueet (omistaja root)",  // 207
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 208
    "Arkistoa ei voitu luoda.",  // 209
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 210
    "Tiedoston pakatut tiedot ovat vioittuneet.",  // 211
    "Poistolista on tyhjä.",  // 212
    "Työpöydän roskakori otti sen eikä jättänyt siitä tietoa tänne; palauta se tiedostonhallinnassa",  // 213
    "Tiedostoa ei voitu lukea: %s",  // 214
    "Tiedosto loppuu ennen siinä olevaa skannausta.",  // 215
    "Tiedosto on tyhjä.",  // 216
    "Tiedosto ei ole JSON-vientimuotoinen skannaus.",  // 217
    "Tiedoston muotoversiota ei tueta.",  // 218
    "Kansiota, josta se tuli, ei enää ole",  // 219
    "Kohdetta ei voitu siirtää",  // 220
    "Kohdetta ei voitu poistaa",  // 221
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 222
    "Alkuperäinen sijainti on toisessa tiedostojärjestelmässä",  // 223
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 224
    "Skannattu kansio on muuttunut",  // 225
    "Skannattu kansio itse",  // 226
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 227
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 228
    "Roskakorissa ei enää ole tätä kohdetta",  // 229
    "Teema",  // 230
    "Suurilla kansioilla tämä voi kestää hetken.",  // 231
    "Tämä kansio: %s",  // 232
    "Tämä ei ole tavallinen tiedosto.",  // 233
    "Tämä ei ole sinun roskakorikansiosi",  // 234
    "Tämä skannaus luettiin tiedostosta: sen ”Pienet tiedostot” -ryhmien tiedostoja ei säilytetty, joten niitä ei voi näyttää.",  // 235
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 236
    "Suurennettu ruutu: näytetään osuuttaan suurempana",  // 237
    "Työkalupalkki",  // 238
    "Puu",  // 239
    "Tyyppi",  // 240
    "Kirjoita hakeaksesi",  // 241
    "Kumoa",  // 242
    "Tasoa ylemmäs",  // 243
    "Tasoa ylemmäs (Alt+↑)",  // 244
    "Video",  // 245
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 246
    "Lähennä",  // 247
    "kohdetta ”%s” ei voi viedä tiedostoon ”%s”: %s",  // 248
    "tiedosto",  // 249
    "kansio",  // 250
    "ryhmä",  // 251
    "kasvanut",  // 252
    "uusi",  // 253
    "uudempi",  // 254
    "vanhempi",  // 255
    "s",  // 256
    "pienentynyt",  // 257
    "%s lähtien",  // 258
    "ennallaan",  // 259
    "”%s” ei avaudu skannauksena.",  // 260
    "”%s” ei voitu poistaa: %s",  // 261
    "”%s” ei voitu siirtää roskakoriin: %s",  // 262
    "”%s” ei voitu lukea uudelleen: %s",  // 263
    "Tiedostoa ”%s” ei voitu kirjoittaa: %s",  // 264
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 265
    "”%s” on vain luku -sijainnissa eikä sitä voi siirtää roskakoriin.",  // 266
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 267
    "”%s” ei enää johda skannattuun kansioon. Skannaa se uudelleen ennen kuin siirrät, poistat tai pakkaat siitä mitään.",  // 268
    "”%s” jäi roskakoriin: %s",  // 269
    "📦 Pakkaa kansio (tar.gz)",  // 270
    "🗑 Merkitse poistettavaksi",  // 271
};

// French has three plural forms: one for 0 and 1, one for round millions, and one for the rest.
// Entry 2 gives 0 fichier, one million de fichiers and 5 fichiers. In entries 9 to 11, 13, 69 and
// 130 the middle form shortens de to d’ before a vowel, so it cannot be built from the third by
// adding a fixed word. Entry 187 changes de to des when the second number, the total of cores, is
// plural. The space before a colon or question mark is French typography and belongs to the text.
// Suppr is the Delete key in 66 and 67.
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
    "Double-cliquez pour afficher les fichiers",  // 87
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 88
    "&Quitter",  // 89
    "Vider la corbeille",  // 90
    "Vider la corbeille (%s)",  // 91
    "Système entier (/)",  // 92
    "Toutes les analyses enregistrées sont supprimées. Ce qui a augmenté pourra de nouveau être affiché dès qu’un dossier aura été analysé deux fois.",  // 93
    "Attendus, ignorés",  // 94
    "Fichier",  // 95
    "Fichiers",  // 96
    "Les fichiers de moins de 256 Kio des groupes « Petits fichiers » apparaissent une fois leur groupe ouvert.",  // 97
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 98
    "Dossier compressé",  // 99
    "Les tailles des dossiers de chaque analyse restent ici pour montrer ce qui a augmenté.",  // 100
    "Dossiers",  // 101
    "Oublier",  // 102
    "Oublier l’historique des analyses",  // 103
    "Oublier l’historique des analyses ?",  // 104
    "%s libérés.",  // 105
    "Libère : %s",  // 106
    "Croissance",  // 107
    "Masquer",  // 108
    "Dossier personnel",  // 109
    "Images",  // 110
    "Afficher le dossier",  // 111
    "Dans le plus grand sous-dossier",  // 112
    "Dans le plus grand sous-dossier (Alt+↓)",  // 113
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 114
    "Les éléments d’une corbeille ne peuvent pas être placés dans une corbeille",  // 115
    "Conserver l’historique des analyses",  // 116
    "Kelvora",  // 117
    "Langue",  // 118
    "Plus gros fichiers",  // 119
    "Légende",  // 120
    "Clair",  // 121
    "Journal",  // 122
    "Journal (%s)",  // 123
    "Carte",  // 124
    "Marquer pour suppression",  // 125
    "Marqué",  // 126
    "Marquage, suppression, compression et gestionnaire de fichiers sont désactivés.",  // 127
    "Modifié",  // 128
    "Points de montage",  // 129
    "Mettre %s élément · %s à la corbeille ?|Mettre %s d’éléments · %s à la corbeille ?|Mettre %s éléments · %s à la corbeille ?",  // 130
    "Mettre à la corbeille",  // 131
    "%s mis à la corbeille.",  // 132
    "Nom",  // 133
    "Nom non valide en UTF-8",  // 134
    "Suivant",  // 135
    "Accès refusé",  // 136
    "Accès refusé – taille inconnue",  // 137
    "Aucun gestionnaire de fichiers n’a répondu et aucun programme pour ouvrir les dossiers n’est installé. Installez un gestionnaire de fichiers ou ouvrez cet emplacement vous-même.",  // 138
    "Aucun gestionnaire de fichiers trouvé",  // 139
    "Aucun résultat",  // 140
    "Aucun résultat dans les %s premiers éléments",  // 141
    "Aucun problème.",  // 142
    "Aucun vrai problème.",  // 143
    "Aucune corbeille n’est disponible pour cet emplacement",  // 144
    "Indisponible pour une analyse ouverte depuis un fichier : ses fichiers ne sont peut-être pas sur cet ordinateur.",  // 145
    "Pas entièrement supprimé : un autre système de fichiers est monté à l’intérieur et a été laissé tel quel",  // 146
    "Non analysé",  // 147
    "Rien",  // 148
    "Rien à comparer",  // 149
    "Rien à afficher ici.",  // 150
    "Ouvrir",  // 151
    "Ouvre dans la fenêtre une analyse enregistrée dans FILE (brut, gzip ou zstd).",  // 152
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 153
    "Ouvrir dans le gestionnaire de fichiers",  // 154
    "Ouvrir le menu",  // 155
    "Ouvrir une analyse",  // 156
    "Ouvert depuis « %s »",  // 157
    "Ouvert depuis « %s », écrit par %s",  // 158
    "Analyse ouverte",  // 159
    "Ouverture de « %s » …",  // 160
    "Autre",  // 161
    "Données privées d’autres applications",  // 162
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 163
    "Échec de la compression",  // 164
    "Chemin",  // 165
    "Permission refusée",  // 166
    "Protégé",  // 167
    "Emplacement système protégé",  // 168
    "Choix rapide",  // 169
    "Erreur de lecture (accès refusé)",  // 170
    "Erreur de lecture (montage ignoré)",  // 171
    "Emplacement en lecture seule",  // 172
    "Lecture…",  // 173
    "Montage distant ou FUSE – non analysé",  // 174
    "Retirer de la liste de suppression",  // 175
    "Rouvrir le dernier dossier analysé",  // 176
    "Réanalyser",  // 177
    "%s restaurés depuis la corbeille.",  // 178
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 179
    "Enregistrer l’analyse",  // 180
    "Analyse",  // 181
    "Analyse FOLDER (par défaut : le dossier courant) et l’écrit dans FILE au format d’export JSON de ncdu et gdu (« - » pour la sortie standard), sans fenêtre.",  // 182
    "Analyse FOLDER dans la fenêtre.",  // 183
    "Analyse terminée : %s fichier|Analyse terminée : %s de fichiers|Analyse terminée : %s fichiers",  // 184
    "L’historique des analyses est désactivé",  // 185
    "Analyse démarrée",  // 186
    "Analyse en cours… sur %s de %s cœur du processeur|Analyse en cours… sur %s des %s cœurs du processeur|Analyse en cours… sur %s des %s cœurs du processeur",  // 187
    "Rechercher",  // 188
    "Sélectionner",  // 189
    "Paramètres",  // 190
    "Part",  // 191
    "Afficher",  // 192
    "Tout afficher",  // 193
    "Afficher le journal",  // 194
    "Affiche la version.",  // 195
    "Affiche cette aide.",  // 196
    "Taille",  // 197
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 198
    "Petits fichiers",  // 199
    "Certaines analyses enregistrées n’ont pas pu être supprimées.",  // 200
    "Tri croissant",  // 201
    "Tri décroissant",  // 202
    "Barre d’état",  // 203
    "Rester sur un seul système de fichiers",  // 204
    "Système",  // 205
    "Zone système ou image disque – non analysée",  // 206
    "Zones système (appartenant à root)",  // 207
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 208
    "L’archive n’a pas pu être créée.",  // 209
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 210
    "Les données compressées du fichier sont endommagées.",  // 211
    "La liste de suppression est vide.",  // 212
    "La corbeille du bureau l’a pris sans en garder de trace ici ; restaurez-le avec le gestionnaire de fichiers",  // 213
    "Impossible de lire le fichier : %s",  // 214
    "Le fichier se termine avant l’analyse qu’il contient.",  // 215
    "Le fichier est vide.",  // 216
    "Le fichier n’est pas une analyse au format d’export JSON.",  // 217
    "La version de format du fichier n’est pas prise en charge.",  // 218
    "Le dossier d’où il vient n’existe plus",  // 219
    "L’élément n’a pas pu être déplacé",  // 220
    "L’élément n’a pas pu être supprimé",  // 221
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 222
    "L’emplacement d’origine se trouve sur un autre système de fichiers",  // 223
    "L’analyse ne connaît pas encore la nouvelle archive",  // 224
    "Le dossier analysé a changé",  // 225
    "Le dossier analysé lui-même",  // 226
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 227
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 228
    "La corbeille ne contient plus cet élément",  // 229
    "Thème",  // 230
    "Cela peut prendre un moment pour les gros dossiers.",  // 231
    "Ce dossier : %s",  // 232
    "Ce n’est pas un fichier ordinaire.",  // 233
    "Ce n’est pas un dossier de corbeille qui vous appartient",  // 234
    "Cette analyse a été lue depuis un fichier : les fichiers de ses groupes « Petits fichiers » n’ont pas été conservés et ne peuvent donc pas être affichés.",  // 235
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 236
    "Tuile agrandie : affichée plus grande que sa part",  // 237
    "Barre d’outils",  // 238
    "Arbre",  // 239
    "Type",  // 240
    "Tapez pour rechercher",  // 241
    "Annuler",  // 242
    "Remonter d’un niveau",  // 243
    "Remonter d’un niveau (Alt+↑)",  // 244
    "Vidéo",  // 245
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 246
    "Zoomer",  // 247
    "impossible d’exporter « %s » vers « %s » : %s",  // 248
    "fichier",  // 249
    "dossier",  // 250
    "groupe",  // 251
    "augmenté",  // 252
    "nouveau",  // 253
    "plus récent",  // 254
    "plus ancien",  // 255
    "s",  // 256
    "réduit",  // 257
    "depuis le %s",  // 258
    "inchangé",  // 259
    "« %s » ne peut pas être ouvert comme analyse.",  // 260
    "« %s » n’a pas pu être supprimé : %s",  // 261
    "« %s » n’a pas pu être mis à la corbeille : %s",  // 262
    "« %s » n’a pas pu être relu : %s",  // 263
    "Impossible d’écrire « %s » : %s",  // 264
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 265
    "« %s » se trouve dans un emplacement en lecture seule et ne peut pas être mis à la corbeille.",  // 266
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 267
    "« %s » ne mène plus au dossier qui a été analysé. Analysez-le à nouveau avant de déplacer, supprimer ou compresser quoi que ce soit qu’il contient.",  // 268
    "« %s » est resté dans la corbeille : %s",  // 269
    "📦 Compresser le dossier (tar.gz)",  // 270
    "🗑 Marquer pour suppression",  // 271
};

// Hebrew has three plural forms, for 1, for 2 and for other counts. The second and third read
// alike throughout this table, but both stay, because dropping one would move the general form to
// the place meant for 2. Entries 8, 16 and 17 turn the sentence into a label with the number after
// it. Entry 26 opens with an invisible left-to-right mark and has another after --export, so that
// the dashes stay in front of the word; retyping the line can lose them unnoticed. In entry 141
// the slot is joined to the prefix ב by a Hebrew hyphen, so no space belongs there.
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
    "לחיצה כפולה להצגת הקבצים",  // 87
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 88
    "&יציאה",  // 89
    "ריקון האשפה",  // 90
    "ריקון האשפה (%s)",  // 91
    "כל המערכת (/)",  // 92
    "כל הסריקות השמורות יימחקו. אפשר יהיה להציג שוב מה גדל לאחר שתיקייה תיסרק פעמיים.",  // 93
    "צפויות, דולגו",  // 94
    "קובץ",  // 95
    "קבצים",  // 96
    "קבצים קטנים מ־256 קילובייט בקבוצות „קבצים קטנים” מוצגים לאחר פתיחת הקבוצה שלהם.",  // 97
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 98
    "התיקייה נדחסה",  // 99
    "גודלי התיקיות מכל סריקה נשמרים במחשב זה כדי להראות מה גדל.",  // 100
    "תיקיות",  // 101
    "שכח",  // 102
    "שכח את היסטוריית הסריקות",  // 103
    "לשכוח את היסטוריית הסריקות?",  // 104
    "התפנו %s.",  // 105
    "משחרר: %s",  // 106
    "גידול",  // 107
    "הסתרה",  // 108
    "תיקיית הבית",  // 109
    "תמונות",  // 110
    "במנהל הקבצים",  // 111
    "אל תת־התיקייה הגדולה ביותר",  // 112
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 113
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 114
    "אי אפשר להעביר לאשפה פריטים שנמצאים בתוך אשפה",  // 115
    "שמור היסטוריית סריקות",  // 116
    "Kelvora",  // 117
    "שפה",  // 118
    "הקבצים הגדולים ביותר",  // 119
    "מקרא",  // 120
    "בהיר",  // 121
    "יומן",  // 122
    "יומן (%s)",  // 123
    "מפה",  // 124
    "סימון למחיקה",  // 125
    "מסומן",  // 126
    "סימון, מחיקה, דחיסה ומנהל הקבצים כבויים.",  // 127
    "שונה",  // 128
    "נקודות עיגון",  // 129
    "להעביר לאשפה %s פריט · %s?|להעביר לאשפה %s פריטים · %s?|להעביר לאשפה %s פריטים · %s?",  // 130
    "העברה לאשפה",  // 131
    "%s הועבר לאשפה.",  // 132
    "שם",  // 133
    "השם אינו בקידוד UTF-8 תקין",  // 134
    "הבא",  // 135
    "אין גישה",  // 136
    "אין גישה – הגודל אינו ידוע",  // 137
    "אף מנהל קבצים לא ענה, ולא מותקנת תוכנה לפתיחת תיקיות. יש להתקין מנהל קבצים או לפתוח את המיקום הזה בעצמך.",  // 138
    "לא נמצא מנהל קבצים",  // 139
    "אין התאמות",  // 140
    "אין התאמות ב־%s הפריטים הראשונים",  // 141
    "אין בעיות.",  // 142
    "אין בעיות של ממש.",  // 143
    "אין אשפה זמינה עבור מיקום זה",  // 144
    "לא זמין לסריקה שנפתחה מקובץ: ייתכן שהקבצים שלה אינם במחשב הזה.",  // 145
    "לא הוסר לגמרי: בתוכו מעוגנת מערכת קבצים אחרת, והיא נשארה כפי שהייתה",  // 146
    "לא נסרק",  // 147
    "כלום",  // 148
    "אין עם מה להשוות",  // 149
    "אין כאן מה להציג.",  // 150
    "פתיחה",  // 151
    "פותח בחלון סריקה שנשמרה ב־FILE (רגיל, gzip או zstd).",  // 152
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 153
    "פתיחה במנהל הקבצים",  // 154
    "פתיחת תפריט",  // 155
    "פתיחת סריקה",  // 156
    "נפתח מ־„%s”",  // 157
    "נפתח מ־„%s”, נכתב על ידי %s",  // 158
    "סריקה שנפתחה",  // 159
    "„%s” נפתח …",  // 160
    "אחר",  // 161
    "נתונים פרטיים של יישומים אחרים",  // 162
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 163
    "הדחיסה נכשלה",  // 164
    "נתיב",  // 165
    "ההרשאה נדחתה",  // 166
    "מוגן",  // 167
    "מיקום מערכת מוגן",  // 168
    "בחירה מהירה",  // 169
    "שגיאת קריאה (אין גישה)",  // 170
    "שגיאת קריאה (עיגון שדולג)",  // 171
    "מיקום לקריאה בלבד",  // 172
    "קורא…",  // 173
    "עיגון מרוחק או FUSE – לא נסרק",  // 174
    "הסרה מרשימת המחיקה",  // 175
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 176
    "סריקה מחדש",  // 177
    "%s שוחזר מהאשפה.",  // 178
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 179
    "שמירת סריקה",  // 180
    "סריקה",  // 181
    "סורק את FOLDER (ברירת מחדל: התיקייה הנוכחית) וכותב אותה ל־FILE בתבנית הייצוא JSON של ncdu ו־gdu („-” לפלט התקני), ללא חלון.",  // 182
    "סורק את FOLDER בחלון.",  // 183
    "הסריקה הושלמה: %s קובץ|הסריקה הושלמה: %s קבצים|הסריקה הושלמה: %s קבצים",  // 184
    "היסטוריית הסריקות כבויה",  // 185
    "הסריקה החלה",  // 186
    "סורק … על %s מתוך %s ליבת מעבד|סורק … על %s מתוך %s ליבות מעבד|סורק … על %s מתוך %s ליבות מעבד",  // 187
    "חיפוש",  // 188
    "בחירה",  // 189
    "הגדרות",  // 190
    "חלק",  // 191
    "הצגה",  // 192
    "הצגת הכול",  // 193
    "הצגת היומן",  // 194
    "מציג את הגרסה.",  // 195
    "מציג את העזרה הזו.",  // 196
    "גודל",  // 197
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 198
    "קבצים קטנים",  // 199
    "לא ניתן היה למחוק חלק מהסריקות השמורות.",  // 200
    "ממוין בסדר עולה",  // 201
    "ממוין בסדר יורד",  // 202
    "שורת מצב",  // 203
    "להישאר במערכת קבצים אחת",  // 204
    "מערכת",  // 205
    "אזור מערכת או תמונת דיסק – לא נסרק",  // 206
    "אזורי מערכת (בבעלות root)",  // 207
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 208
    "לא ניתן היה ליצור את הארכיון.",  // 209
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 210
    "הנתונים הדחוסים בקובץ פגומים.",  // 211
    "רשימת המחיקה ריקה.",  // 212
    "האשפה של שולחן העבודה לקחה אותו ואינה שומרת כאן רישום; יש לשחזר אותו דרך מנהל הקבצים",  // 213
    "לא ניתן היה לקרוא את הקובץ: %s",  // 214
    "הקובץ נגמר לפני שהסריקה שבו נגמרת.",  // 215
    "הקובץ ריק.",  // 216
    "הקובץ אינו סריקה בתבנית הייצוא JSON.",  // 217
    "גרסת התבנית של הקובץ אינה נתמכת.",  // 218
    "התיקייה שממנה הגיע כבר לא קיימת",  // 219
    "לא ניתן היה להעביר את הפריט",  // 220
    "לא ניתן היה להסיר את הפריט",  // 221
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 222
    "המקום המקורי נמצא במערכת קבצים אחרת",  // 223
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 224
    "התיקייה שנסרקה השתנתה",  // 225
    "התיקייה הנסרקת עצמה",  // 226
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 227
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 228
    "הפריט הזה כבר לא נמצא באשפה",  // 229
    "ערכת נושא",  // 230
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 231
    "תיקייה זו: %s",  // 232
    "זה אינו קובץ רגיל.",  // 233
    "זו אינה תיקיית אשפה שלך",  // 234
    "הסריקה נקראה מקובץ: הקבצים של קבוצות „קבצים קטנים” בה לא נשמרו, ולכן לא ניתן להציג אותם.",  // 235
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 236
    "אריח מוגדל: מוצג גדול מחלקו",  // 237
    "סרגל כלים",  // 238
    "עץ",  // 239
    "סוג",  // 240
    "יש להקליד לחיפוש",  // 241
    "ביטול הפעולה",  // 242
    "רמה אחת למעלה",  // 243
    "רמה אחת למעלה (Alt+↑)",  // 244
    "וידאו",  // 245
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 246
    "התקרבות",  // 247
    "לא ניתן לייצא את „%s” אל „%s”: %s",  // 248
    "קובץ",  // 249
    "תיקייה",  // 250
    "קבוצה",  // 251
    "גדל",  // 252
    "חדשה",  // 253
    "חדש יותר",  // 254
    "ישן יותר",  // 255
    "שנ׳",  // 256
    "קטן",  // 257
    "מאז %s",  // 258
    "ללא שינוי",  // 259
    "„%s” לא ניתן לפתיחה כסריקה.",  // 260
    "לא ניתן היה למחוק את „%s”: %s",  // 261
    "לא ניתן היה להעביר את „%s” לאשפה: %s",  // 262
    "לא ניתן היה לקרוא שוב את „%s”: %s",  // 263
    "לא ניתן היה לכתוב את „%s”: %s",  // 264
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 265
    "„%s” נמצא במיקום לקריאה בלבד ולא ניתן להעבירו לאשפה.",  // 266
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 267
    "„%s” כבר אינו מוביל לתיקייה שנסרקה. יש לסרוק אותה מחדש לפני שמעבירים, מוחקים או דוחסים בה משהו.",  // 268
    "„%s” נשאר באשפה: %s",  // 269
    "📦 דחיסת התיקייה (tar.gz)",  // 270
    "🗑 סימון למחיקה",  // 271
};

// In Hungarian a noun stays singular after a number, so the two forms are often the same: 1 fájl
// and 5 fájl. They differ in 4, 6 and 7, where the reason in brackets has no number before it and
// does take a plural. The article is written a(z) before a slot in 15, 33, 69 and 130, because a
// or az depends on the sound that follows, which is unknown until the value is filled in. Entries
// 157 and 158 use innen with a colon, which spares the quoted file name a case ending. Seconds are
// shortened to mp in entry 256.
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
    "Dupla kattintással megjelennek a fájlok",  // 87
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 88
    "&Kilépés",  // 89
    "Kuka ürítése",  // 90
    "Kuka ürítése (%s)",  // 91
    "Teljes rendszer (/)",  // 92
    "Minden tárolt vizsgálat törlődik. A növekedés újra megjeleníthető, amint egy mappát kétszer megvizsgált.",  // 93
    "Várt, kihagyva",  // 94
    "Fájl",  // 95
    "Fájlok",  // 96
    "A „Kis fájlok” csoportokban lévő 256 KiB alatti fájlok a csoport megnyitása után jelennek meg.",  // 97
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 98
    "Mappa tömörítve",  // 99
    "Minden vizsgálat mappaméretei itt maradnak, hogy látsszon, mi nőtt.",  // 100
    "Mappák",  // 101
    "Törlés",  // 102
    "Vizsgálati előzmények törlése",  // 103
    "Törli a vizsgálati előzményeket?",  // 104
    "%s felszabadítva.",  // 105
    "Felszabadít: %s",  // 106
    "Növekedés",  // 107
    "Elrejtés",  // 108
    "Saját mappa",  // 109
    "Képek",  // 110
    "Fájlkezelőben",  // 111
    "A legnagyobb almappába",  // 112
    "A legnagyobb almappába (Alt+↓)",  // 113
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 114
    "A Kukában lévő elemek nem helyezhetők át a Kukába",  // 115
    "Vizsgálati előzmények megőrzése",  // 116
    "Kelvora",  // 117
    "Nyelv",  // 118
    "Legnagyobb fájlok",  // 119
    "Jelmagyarázat",  // 120
    "Világos",  // 121
    "Napló",  // 122
    "Napló (%s)",  // 123
    "Térkép",  // 124
    "Megjelölés törlésre",  // 125
    "Megjelölve",  // 126
    "A jelölés, a törlés, a tömörítés és a fájlkezelő ki van kapcsolva.",  // 127
    "Módosítva",  // 128
    "Csatolási pontok",  // 129
    "Áthelyezi a Kukába a(z) %s elemet (%s)?|Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 130
    "Áthelyezés a Kukába",  // 131
    "%s áthelyezve a Kukába.",  // 132
    "Név",  // 133
    "A név nem érvényes UTF-8",  // 134
    "Következő",  // 135
    "Nincs hozzáférés",  // 136
    "Nincs hozzáférés – a méret ismeretlen",  // 137
    "Egyetlen fájlkezelő sem válaszolt, és nincs telepítve mappák megnyitására szolgáló program. Telepítsen egy fájlkezelőt, vagy nyissa meg ezt a helyet saját maga.",  // 138
    "Nem található fájlkezelő",  // 139
    "Nincs találat",  // 140
    "Nincs találat az első %s elem között",  // 141
    "Nincs probléma.",  // 142
    "Nincs valódi probléma.",  // 143
    "Ehhez a helyhez nem érhető el Kuka",  // 144
    "Fájlból megnyitott vizsgálatnál nem érhető el: a fájljai talán nincsenek ezen a számítógépen.",  // 145
    "Nem törlődött teljesen: benne egy másik fájlrendszer van csatolva, amely érintetlen maradt",  // 146
    "Nincs átvizsgálva",  // 147
    "Semmi",  // 148
    "Nincs mivel összehasonlítani",  // 149
    "Itt nincs mit megjeleníteni.",  // 150
    "Megnyitás",  // 151
    "Megnyitja az ablakban a FILE fájlba mentett vizsgálatot (tömörítetlen, gzip vagy zstd).",  // 152
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 153
    "Megnyitás a fájlkezelőben",  // 154
    "Menü megnyitása",  // 155
    "Vizsgálat megnyitása",  // 156
    "Megnyitva innen: „%s”",  // 157
    "Megnyitva innen: „%s”, írta: %s",  // 158
    "Megnyitott vizsgálat",  // 159
    "„%s” megnyitása …",  // 160
    "Egyéb",  // 161
    "Más alkalmazások személyes adatai",  // 162
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 163
    "A tömörítés sikertelen",  // 164
    "Útvonal",  // 165
    "Hozzáférés megtagadva",  // 166
    "Védett",  // 167
    "Védett rendszerhely",  // 168
    "Gyors választás",  // 169
    "Olvasási hiba (nincs hozzáférés)",  // 170
    "Olvasási hiba (kihagyott csatolás)",  // 171
    "Csak olvasható hely",  // 172
    "Olvasás…",  // 173
    "Távoli vagy FUSE-csatolás – nincs átvizsgálva",  // 174
    "Eltávolítás a törlési listáról",  // 175
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 176
    "Újravizsgálás",  // 177
    "%s visszaállítva a Kukából.",  // 178
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 179
    "Vizsgálat mentése",  // 180
    "Vizsgálat",  // 181
    "Megvizsgálja a FOLDER mappát (alapértelmezés: az aktuális mappa), és az ncdu és a gdu JSON exportformátumában a FILE fájlba írja („-” a szabványos kimenethez), ablak nélkül.",  // 182
    "Megvizsgálja a FOLDER mappát az ablakban.",  // 183
    "A vizsgálat kész: %s fájl|A vizsgálat kész: %s fájl",  // 184
    "A vizsgálati előzmények ki vannak kapcsolva",  // 185
    "A vizsgálat elindult",  // 186
    "Vizsgálat… %s / %s processzormagon|Vizsgálat… %s / %s processzormagon",  // 187
    "Keresés",  // 188
    "Kijelölés",  // 189
    "Beállítások",  // 190
    "Arány",  // 191
    "Megjelenítés",  // 192
    "Összes megjelenítése",  // 193
    "Napló megjelenítése",  // 194
    "Megjeleníti a verziót.",  // 195
    "Megjeleníti ezt a súgót.",  // 196
    "Méret",  // 197
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 198
    "Kis fájlok",  // 199
    "Néhány tárolt vizsgálatot nem sikerült törölni.",  // 200
    "Növekvő sorrend",  // 201
    "Csökkenő sorrend",  // 202
    "Állapotsor",  // 203
    "Maradás egy fájlrendszeren",  // 204
    "Rendszer",  // 205
    "Rendszerterület vagy lemezkép – nincs átvizsgálva",  // 206
    "Rendszerterületek (a root tulajdonában)",  // 207
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 208
    "Az archívumot nem sikerült létrehozni.",  // 209
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 210
    "A fájl tömörített adatai sérültek.",  // 211
    "A törlési lista üres.",  // 212
    "Az asztali környezet Kukája vette át, és itt nem maradt róla nyilvántartás; állítsa vissza a fájlkezelővel",  // 213
    "A fájl nem olvasható: %s",  // 214
    "A fájl előbb ér véget, mint a benne lévő vizsgálat.",  // 215
    "A fájl üres.",  // 216
    "A fájl nem JSON exportformátumú vizsgálat.",  // 217
    "A fájl formátumverziója nem támogatott.",  // 218
    "A mappa, ahonnan származik, már nem létezik",  // 219
    "Az elemet nem sikerült áthelyezni",  // 220
    "Az elemet nem sikerült eltávolítani",  // 221
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 222
    "Az eredeti hely egy másik fájlrendszeren van",  // 223
    "A vizsgálat még nem tud az új archívumról",  // 224
    "A vizsgált mappa megváltozott",  // 225
    "Maga a vizsgált mappa",  // 226
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 227
    "A Kukában már túl sok ilyen nevű fájl van",  // 228
    "A Kuka már nem tartalmazza ezt az elemet",  // 229
    "Téma",  // 230
    "Nagy mappáknál ez eltarthat egy ideig.",  // 231
    "Ez a mappa: %s",  // 232
    "Ez nem közönséges fájl.",  // 233
    "Ez nem az Ön Kuka mappája",  // 234
    "Ez a vizsgálat fájlból lett beolvasva: a „Kis fájlok” csoportjainak fájljai nem maradtak meg, ezért nem jeleníthetők meg.",  // 235
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 236
    "Nagyított csempe: nagyobbnak látszik az arányánál",  // 237
    "Eszköztár",  // 238
    "Fa",  // 239
    "Típus",  // 240
    "Gépeljen a kereséshez",  // 241
    "Visszavonás",  // 242
    "Egy szinttel feljebb",  // 243
    "Egy szinttel feljebb (Alt+↑)",  // 244
    "Videó",  // 245
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 246
    "Nagyítás",  // 247
    "„%s” nem exportálható ide: „%s”: %s",  // 248
    "fájl",  // 249
    "mappa",  // 250
    "csoport",  // 251
    "nőtt",  // 252
    "új",  // 253
    "újabb",  // 254
    "régebbi",  // 255
    "mp",  // 256
    "csökkent",  // 257
    "%s óta",  // 258
    "változatlan",  // 259
    "„%s” nem nyitható meg vizsgálatként.",  // 260
    "„%s” törlése nem sikerült: %s",  // 261
    "„%s” áthelyezése a Kukába nem sikerült: %s",  // 262
    "„%s” nem olvasható be újra: %s",  // 263
    "„%s” nem írható: %s",  // 264
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 265
    "„%s” csak olvasható helyen van, ezért nem helyezhető át a Kukába.",  // 266
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 267
    "„%s” már nem a vizsgált mappára mutat. Vizsgálja meg újra, mielőtt bármit áthelyezne, törölne vagy tömörítene benne.",  // 268
    "„%s” a Kukában maradt: %s",  // 269
    "📦 Mappa tömörítése (tar.gz)",  // 270
    "🗑 Megjelölés törlésre",  // 271
};

// Italian has three plural forms: for 1, for round millions, and for other counts. File does not
// change, so entry 2 shows the first and third forms alike while the middle one adds di: 1 file,
// one million di file, 5 file. For the same reason entries 95 and 96, singular and plural in
// English, hold the same word here. In entry 13 the adjective changes as well (altro elemento,
// altri elementi). The feminine nuova and invariata in 253 and 259 agree with cartella, the word
// for folder, so they fit only where a folder is described. Canc is the Delete key in 66 and 67.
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
    "Doppio clic per mostrare i file",  // 87
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 88
    "&Esci",  // 89
    "Svuota il cestino",  // 90
    "Svuota il cestino (%s)",  // 91
    "Intero sistema (/)",  // 92
    "Tutte le analisi salvate vengono eliminate. Ciò che è cresciuto potrà essere mostrato di nuovo quando una cartella sarà stata analizzata due volte.",  // 93
    "Previsti, saltati",  // 94
    "File",  // 95
    "File",  // 96
    "I file sotto 256 KiB nei gruppi «File piccoli» compaiono una volta aperto il loro gruppo.",  // 97
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 98
    "Cartella compressa",  // 99
    "Le dimensioni delle cartelle di ogni analisi restano qui per mostrare cosa è cresciuto.",  // 100
    "Cartelle",  // 101
    "Dimentica",  // 102
    "Dimentica la cronologia delle analisi",  // 103
    "Dimenticare la cronologia delle analisi?",  // 104
    "%s liberati.",  // 105
    "Libera: %s",  // 106
    "Crescita",  // 107
    "Nascondi",  // 108
    "Cartella home",  // 109
    "Immagini",  // 110
    "Nel gestore di file",  // 111
    "Nella sottocartella più grande",  // 112
    "Nella sottocartella più grande (Alt+↓)",  // 113
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 114
    "Gli elementi che si trovano in un cestino non possono essere spostati in un cestino",  // 115
    "Conserva la cronologia delle analisi",  // 116
    "Kelvora",  // 117
    "Lingua",  // 118
    "File più grandi",  // 119
    "Legenda",  // 120
    "Chiaro",  // 121
    "Registro",  // 122
    "Registro (%s)",  // 123
    "Mappa",  // 124
    "Segna per l'eliminazione",  // 125
    "Segnato",  // 126
    "Selezione, eliminazione, compressione e gestore di file sono disattivati.",  // 127
    "Modificato",  // 128
    "Punti di mount",  // 129
    "Spostare nel cestino %s elemento · %s?|Spostare nel cestino %s di elementi · %s?|Spostare nel cestino %s elementi · %s?",  // 130
    "Sposta nel cestino",  // 131
    "%s spostati nel cestino.",  // 132
    "Nome",  // 133
    "Il nome non è UTF-8 valido",  // 134
    "Successivo",  // 135
    "Nessun accesso",  // 136
    "Nessun accesso – dimensione sconosciuta",  // 137
    "Nessun gestore di file ha risposto e non è installato alcun programma per aprire le cartelle. Installa un gestore di file oppure apri questa posizione manualmente.",  // 138
    "Nessun gestore di file trovato",  // 139
    "Nessun risultato",  // 140
    "Nessuna corrispondenza nei primi %s elementi",  // 141
    "Nessun problema.",  // 142
    "Nessun problema reale.",  // 143
    "Nessun cestino disponibile per questa posizione",  // 144
    "Non disponibile per un’analisi aperta da un file: i suoi file potrebbero non essere su questo computer.",  // 145
    "Non rimosso del tutto: all’interno è montato un altro file system, che è stato lasciato com’era",  // 146
    "Non analizzato",  // 147
    "Niente",  // 148
    "Niente con cui confrontare",  // 149
    "Niente da mostrare qui.",  // 150
    "Apri",  // 151
    "Apre nella finestra un’analisi salvata in FILE (semplice, gzip o zstd).",  // 152
    "Apri la cartella corrente nel gestore di file",  // 153
    "Apri nel gestore di file",  // 154
    "Apri menu",  // 155
    "Apri analisi",  // 156
    "Aperto da «%s»",  // 157
    "Aperto da «%s», scritto da %s",  // 158
    "Analisi aperta",  // 159
    "Apertura di «%s» …",  // 160
    "Altro",  // 161
    "Dati privati di altre app",  // 162
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 163
    "Compressione non riuscita",  // 164
    "Percorso",  // 165
    "Permesso negato",  // 166
    "Protetto",  // 167
    "Posizione di sistema protetta",  // 168
    "Scelta rapida",  // 169
    "Errore di lettura (nessun accesso)",  // 170
    "Errore di lettura (mount saltato)",  // 171
    "Posizione di sola lettura",  // 172
    "Lettura…",  // 173
    "Mount remoto o FUSE – non analizzato",  // 174
    "Rimuovi dall'elenco di eliminazione",  // 175
    "Riapri l'ultima cartella analizzata",  // 176
    "Rianalizza",  // 177
    "%s ripristinati dal cestino.",  // 178
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 179
    "Salva analisi",  // 180
    "Analisi",  // 181
    "Analizza FOLDER (predefinita: la cartella corrente) e lo scrive in FILE nel formato di esportazione JSON di ncdu e gdu («-» per lo standard output), senza finestra.",  // 182
    "Analizza FOLDER nella finestra.",  // 183
    "Analisi completata: %s file|Analisi completata: %s di file|Analisi completata: %s file",  // 184
    "La cronologia delle analisi è disattivata",  // 185
    "Analisi avviata",  // 186
    "Analisi in corso… su %s di %s core della CPU|Analisi in corso… su %s di %s di core della CPU|Analisi in corso… su %s di %s core della CPU",  // 187
    "Cerca",  // 188
    "Seleziona",  // 189
    "Impostazioni",  // 190
    "Quota",  // 191
    "Mostra",  // 192
    "Mostra tutto",  // 193
    "Mostra registro",  // 194
    "Mostra la versione.",  // 195
    "Mostra questo aiuto.",  // 196
    "Dimensione",  // 197
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 198
    "File piccoli",  // 199
    "Alcune analisi salvate non sono state eliminate.",  // 200
    "Ordine crescente",  // 201
    "Ordine decrescente",  // 202
    "Barra di stato",  // 203
    "Resta su un solo file system",  // 204
    "Sistema",  // 205
    "Area di sistema o immagine disco – non analizzata",  // 206
    "Aree di sistema (di proprietà di root)",  // 207
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 208
    "Impossibile creare l'archivio.",  // 209
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 210
    "I dati compressi del file sono danneggiati.",  // 211
    "L'elenco di eliminazione è vuoto.",  // 212
    "Il cestino del desktop lo ha preso senza lasciarne traccia qui; ripristinalo con il gestore di file",  // 213
    "Impossibile leggere il file: %s",  // 214
    "Il file finisce prima dell’analisi che contiene.",  // 215
    "Il file è vuoto.",  // 216
    "Il file non è un’analisi nel formato di esportazione JSON.",  // 217
    "La versione del formato del file non è supportata.",  // 218
    "La cartella da cui proviene non esiste più",  // 219
    "Impossibile spostare l'elemento",  // 220
    "Impossibile rimuovere l’elemento",  // 221
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 222
    "La posizione originale si trova su un altro file system",  // 223
    "L'analisi non conosce ancora il nuovo archivio",  // 224
    "La cartella analizzata è cambiata",  // 225
    "La cartella analizzata stessa",  // 226
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 227
    "Il cestino contiene già troppi file con quel nome",  // 228
    "Il cestino non contiene più questo elemento",  // 229
    "Tema",  // 230
    "Per cartelle grandi può richiedere un po' di tempo.",  // 231
    "Questa cartella: %s",  // 232
    "Non è un file normale.",  // 233
    "Questa non è una cartella del cestino di tua proprietà",  // 234
    "Questa analisi è stata letta da un file: i file dei suoi gruppi «File piccoli» non sono stati conservati, quindi non si possono mostrare.",  // 235
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 236
    "Riquadro ingrandito: mostrato più grande della sua quota",  // 237
    "Barra degli strumenti",  // 238
    "Albero",  // 239
    "Tipo",  // 240
    "Digita per cercare",  // 241
    "Annulla",  // 242
    "Su di un livello",  // 243
    "Su di un livello (Alt+↑)",  // 244
    "Video",  // 245
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 246
    "Ingrandisci",  // 247
    "impossibile esportare «%s» in «%s»: %s",  // 248
    "file",  // 249
    "cartella",  // 250
    "gruppo",  // 251
    "aumentato",  // 252
    "nuova",  // 253
    "più recente",  // 254
    "più vecchio",  // 255
    "s",  // 256
    "ridotto",  // 257
    "dal %s",  // 258
    "invariata",  // 259
    "«%s» non può essere aperto come analisi.",  // 260
    "Impossibile eliminare «%s»: %s",  // 261
    "Impossibile spostare «%s» nel cestino: %s",  // 262
    "Impossibile rileggere «%s»: %s",  // 263
    "Impossibile scrivere «%s»: %s",  // 264
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 265
    "«%s» si trova in una posizione di sola lettura e non può essere spostato nel cestino.",  // 266
    "«%s» è protetto e non può essere spostato nel cestino.",  // 267
    "«%s» non porta più alla cartella analizzata. Analizzala di nuovo prima di spostare, eliminare o comprimere qualcosa al suo interno.",  // 268
    "«%s» è rimasto nel cestino: %s",  // 269
    "📦 Comprimi cartella (tar.gz)",  // 270
    "🗑 Segna per l'eliminazione",  // 271
};

// Japanese does not inflect nouns for number, so the 17 entries that have plural forms in the key
// hold a single text with no bar: 1 and 5 both use entry 2 as it stands. Code that picks a form
// must therefore accept an entry with just one. The counter words 個, 件 and 回 carry the number
// instead. Menu texts put the access letter in brackets at the end, as in ファイル(&F), because the
// title itself has no Latin letter; the letters F, H, T, V and X are those of the English menus.
// Entry 163 is worded as what happens when the option is off.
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
    "ダブルクリックでファイルを表示",  // 87
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 88
    "終了(&X)",  // 89
    "ゴミ箱を空にする",  // 90
    "ゴミ箱を空にする (%s)",  // 91
    "システム全体 (/)",  // 92
    "保存されたスキャンはすべて削除されます。フォルダーを 2 回スキャンすると、再び増減を表示できます。",  // 93
    "想定内、スキップ",  // 94
    "ファイル",  // 95
    "ファイル数",  // 96
    "「小さなファイル」グループ内の 256 KiB 未満のファイルは、グループを開くと表示されます。",  // 97
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 98
    "フォルダーを圧縮しました",  // 99
    "各スキャンのフォルダーサイズをこのコンピューターに残し、増減を表示します。",  // 100
    "フォルダー",  // 101
    "消去",  // 102
    "スキャン履歴を消去",  // 103
    "スキャン履歴を消去しますか?",  // 104
    "%s を解放しました。",  // 105
    "解放される容量: %s",  // 106
    "増減",  // 107
    "隠す",  // 108
    "ホームフォルダー",  // 109
    "画像",  // 110
    "フォルダーを開く",  // 111
    "最大のサブフォルダーへ",  // 112
    "最大のサブフォルダーへ (Alt+↓)",  // 113
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 114
    "ゴミ箱の中の項目はゴミ箱に移動できません",  // 115
    "スキャン履歴を保存",  // 116
    "Kelvora",  // 117
    "言語",  // 118
    "最大のファイル",  // 119
    "凡例",  // 120
    "ライト",  // 121
    "ログ",  // 122
    "ログ (%s)",  // 123
    "マップ",  // 124
    "削除対象に追加",  // 125
    "追加済み",  // 126
    "削除リストへの追加、削除、圧縮、ファイルマネージャーは使えません。",  // 127
    "更新日時",  // 128
    "マウントポイント",  // 129
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 130
    "ゴミ箱に移動",  // 131
    "%s をゴミ箱に移動しました。",  // 132
    "名前",  // 133
    "名前が有効な UTF-8 ではありません",  // 134
    "次へ",  // 135
    "アクセス権なし",  // 136
    "アクセス権なし – サイズ不明",  // 137
    "ファイルマネージャーが応答せず、フォルダーを開くプログラムもインストールされていません。ファイルマネージャーをインストールするか、この場所を自分で開いてください。",  // 138
    "ファイルマネージャーが見つかりません",  // 139
    "一致なし",  // 140
    "最初の %s 項目に一致なし",  // 141
    "問題はありません。",  // 142
    "実際の問題はありません。",  // 143
    "この場所で使えるゴミ箱がありません",  // 144
    "ファイルから開いたスキャンでは使えません。そのファイルはこのコンピューターにないかもしれません。",  // 145
    "完全には削除されませんでした: 中に別のファイルシステムがマウントされており、そのまま残しました",  // 146
    "未スキャン",  // 147
    "なし",  // 148
    "比較できるスキャンがありません",  // 149
    "ここに表示するものはありません。",  // 150
    "開く",  // 151
    "FILE に保存したスキャン（無圧縮、gzip、zstd）をウィンドウで開きます。",  // 152
    "現在のフォルダーをファイルマネージャーで開く",  // 153
    "ファイルマネージャーで開く",  // 154
    "メニューを開く",  // 155
    "スキャンを開く",  // 156
    "「%s」から開きました",  // 157
    "「%s」から開きました（作成: %s）",  // 158
    "開いたスキャン",  // 159
    "「%s」を開いています …",  // 160
    "その他",  // 161
    "他のアプリの非公開データ",  // 162
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 163
    "圧縮に失敗しました",  // 164
    "パス",  // 165
    "アクセスが拒否されました",  // 166
    "保護",  // 167
    "保護されたシステムの場所",  // 168
    "クイック選択",  // 169
    "読み取りエラー (アクセス権なし)",  // 170
    "読み取りエラー (マウントをスキップ)",  // 171
    "読み取り専用の場所",  // 172
    "読み込み中…",  // 173
    "リモートまたは FUSE マウント – 未スキャン",  // 174
    "削除リストから外す",  // 175
    "前回スキャンしたフォルダーを再度開く",  // 176
    "再スキャン",  // 177
    "%s をゴミ箱から復元しました。",  // 178
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 179
    "スキャンを保存",  // 180
    "スキャン",  // 181
    "FOLDER（既定: 現在のフォルダー）をスキャンし、ncdu と gdu の JSON エクスポート形式で FILE に書き込みます（「-」は標準出力）。ウィンドウは開きません。",  // 182
    "ウィンドウで FOLDER をスキャンします。",  // 183
    "スキャン完了: %s 個のファイル",  // 184
    "スキャン履歴はオフです",  // 185
    "スキャンを開始しました",  // 186
    "スキャン中… %s / %s 個の CPU コアを使用",  // 187
    "検索",  // 188
    "選択",  // 189
    "設定",  // 190
    "割合",  // 191
    "表示",  // 192
    "すべて表示",  // 193
    "ログを表示",  // 194
    "バージョンを表示します。",  // 195
    "このヘルプを表示します。",  // 196
    "サイズ",  // 197
    "サイズはディスク上で実際に占有している容量です。",  // 198
    "小さなファイル",  // 199
    "一部の保存済みスキャンを削除できませんでした。",  // 200
    "昇順で並べ替え",  // 201
    "降順で並べ替え",  // 202
    "ステータスバー",  // 203
    "1 つのファイルシステム内に留める",  // 204
    "システム",  // 205
    "システム領域またはディスクイメージ – 未スキャン",  // 206
    "システム領域 (root 所有)",  // 207
    "このサンドボックスではシステムフォルダーは表示されません。",  // 208
    "アーカイブを作成できませんでした。",  // 209
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 210
    "ファイル内の圧縮データが壊れています。",  // 211
    "削除リストは空です。",  // 212
    "デスクトップのゴミ箱が受け取ったため、ここには記録がありません。ファイルマネージャーで復元してください",  // 213
    "ファイルを読み込めませんでした: %s",  // 214
    "ファイルが中のスキャンより先に終わっています。",  // 215
    "ファイルが空です。",  // 216
    "このファイルは JSON エクスポート形式のスキャンではありません。",  // 217
    "このファイルの形式バージョンには対応していません。",  // 218
    "元のフォルダーはもう存在しません",  // 219
    "項目を移動できませんでした",  // 220
    "項目を削除できませんでした",  // 221
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 222
    "元の場所は別のファイルシステム上にあります",  // 223
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 224
    "スキャンしたフォルダーが変わりました",  // 225
    "スキャンしたフォルダー自体",  // 226
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 227
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 228
    "この項目はもうゴミ箱にありません",  // 229
    "テーマ",  // 230
    "大きなフォルダーでは時間がかかる場合があります。",  // 231
    "このフォルダー: %s",  // 232
    "通常のファイルではありません。",  // 233
    "これはあなたのゴミ箱フォルダーではありません",  // 234
    "このスキャンはファイルから読み込まれました。「小さなファイル」グループのファイルは保持されていないため、表示できません。",  // 235
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 236
    "拡大されたタイル：割合より大きく表示されています",  // 237
    "ツールバー",  // 238
    "ツリー",  // 239
    "種類",  // 240
    "入力して検索",  // 241
    "元に戻す",  // 242
    "1 つ上の階層へ",  // 243
    "1 つ上の階層へ (Alt+↑)",  // 244
    "ビデオ",  // 245
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 246
    "ズームイン",  // 247
    "「%s」を「%s」にエクスポートできません: %s",  // 248
    "ファイル",  // 249
    "フォルダー",  // 250
    "グループ",  // 251
    "増加",  // 252
    "新規",  // 253
    "新しい",  // 254
    "古い",  // 255
    "秒",  // 256
    "減少",  // 257
    "%s以降",  // 258
    "変化なし",  // 259
    "「%s」をスキャンとして開けません。",  // 260
    "「%s」を削除できませんでした: %s",  // 261
    "「%s」をゴミ箱に移動できませんでした: %s",  // 262
    "「%s」を読み直せませんでした: %s",  // 263
    "「%s」を書き込めませんでした: %s",  // 264
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 265
    "「%s」は読み取り専用の場所にあるため、ゴミ箱に移動できません。",  // 266
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 267
    "「%s」はスキャンしたフォルダーを指さなくなりました。中のものを移動、削除、圧縮する前にもう一度スキャンしてください。",  // 268
    "「%s」はゴミ箱に残りました: %s",  // 269
    "📦 フォルダーを圧縮 (tar.gz)",  // 270
    "🗑 削除対象に追加",  // 271
};

// Korean has one form per entry, so no text here contains a bar, and 개 counts items whatever the
// number. Particles depend on whether the word before them ends in a consonant, which is unknown
// for an inserted value; the texts therefore write both, as 을(를), 은(는), 이(가) and (으)로, and a new
// sentence with a slot before a particle should do the same. Entry 253 says new folder in full,
// while English has just new. Entry 96 means number of files, which keeps it apart from the plain
// word in 95. Access letters follow the menu titles in brackets.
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
    "두 번 클릭하면 파일이 표시됩니다",  // 87
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 88
    "끝내기(&X)",  // 89
    "휴지통 비우기",  // 90
    "휴지통 비우기 (%s)",  // 91
    "전체 시스템 (/)",  // 92
    "저장된 검사가 모두 삭제됩니다. 폴더를 두 번 검사하면 다시 증감을 볼 수 있습니다.",  // 93
    "예상됨, 건너뜀",  // 94
    "파일",  // 95
    "파일 수",  // 96
    "“작은 파일” 그룹에 있는 256 KiB 미만의 파일은 그룹을 열면 표시됩니다.",  // 97
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 98
    "폴더 압축됨",  // 99
    "각 검사의 폴더 크기를 이 컴퓨터에 남겨 증감을 보여 줍니다.",  // 100
    "폴더",  // 101
    "지우기",  // 102
    "검사 기록 지우기",  // 103
    "검사 기록을 지울까요?",  // 104
    "%s을(를) 확보했습니다.",  // 105
    "확보되는 공간: %s",  // 106
    "증감",  // 107
    "숨기기",  // 108
    "홈 폴더",  // 109
    "이미지",  // 110
    "파일 관리자에서 보기",  // 111
    "가장 큰 하위 폴더로",  // 112
    "가장 큰 하위 폴더로 (Alt+↓)",  // 113
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 114
    "휴지통 안의 항목은 휴지통으로 옮길 수 없습니다",  // 115
    "검사 기록 보관",  // 116
    "Kelvora",  // 117
    "언어",  // 118
    "가장 큰 파일",  // 119
    "범례",  // 120
    "밝게",  // 121
    "로그",  // 122
    "로그 (%s)",  // 123
    "맵",  // 124
    "삭제 대상으로 표시",  // 125
    "표시됨",  // 126
    "표시, 삭제, 압축, 파일 관리자를 사용할 수 없습니다.",  // 127
    "수정한 날짜",  // 128
    "마운트 지점",  // 129
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 130
    "휴지통으로 이동",  // 131
    "%s을(를) 휴지통으로 옮겼습니다.",  // 132
    "이름",  // 133
    "이름이 올바른 UTF-8이 아님",  // 134
    "다음",  // 135
    "접근 권한 없음",  // 136
    "접근 권한 없음 – 크기 알 수 없음",  // 137
    "응답한 파일 관리자가 없고 폴더를 여는 프로그램도 설치되어 있지 않습니다. 파일 관리자를 설치하거나 이 위치를 직접 여세요.",  // 138
    "파일 관리자를 찾을 수 없음",  // 139
    "일치 항목 없음",  // 140
    "처음 %s개 항목에 일치 항목 없음",  // 141
    "문제가 없습니다.",  // 142
    "실제 문제는 없습니다.",  // 143
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 144
    "파일에서 연 검사에서는 사용할 수 없습니다. 해당 파일이 이 컴퓨터에 없을 수 있습니다.",  // 145
    "완전히 제거되지 않음: 안에 다른 파일 시스템이 마운트되어 있어 그대로 두었습니다",  // 146
    "검사 안 함",  // 147
    "없음",  // 148
    "비교할 검사가 없음",  // 149
    "여기에 표시할 항목이 없습니다.",  // 150
    "열기",  // 151
    "FILE에 저장된 검사(비압축, gzip 또는 zstd)를 창에서 엽니다.",  // 152
    "현재 폴더를 파일 관리자에서 열기",  // 153
    "파일 관리자에서 열기",  // 154
    "메뉴 열기",  // 155
    "검사 열기",  // 156
    "“%s”에서 열림",  // 157
    "“%s”에서 열림, 작성: %s",  // 158
    "열린 검사",  // 159
    "“%s” 여는 중 …",  // 160
    "기타",  // 161
    "다른 앱의 개인 데이터",  // 162
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 163
    "압축 실패",  // 164
    "경로",  // 165
    "권한이 거부되었습니다",  // 166
    "보호됨",  // 167
    "보호된 시스템 위치",  // 168
    "빠른 선택",  // 169
    "읽기 오류 (접근 권한 없음)",  // 170
    "읽기 오류 (마운트 건너뜀)",  // 171
    "읽기 전용 위치",  // 172
    "읽는 중…",  // 173
    "원격 또는 FUSE 마운트 – 검사 안 함",  // 174
    "삭제 목록에서 제거",  // 175
    "마지막으로 검사한 폴더 다시 열기",  // 176
    "다시 검사",  // 177
    "휴지통에서 %s을(를) 복원했습니다.",  // 178
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 179
    "검사 저장",  // 180
    "검사",  // 181
    "FOLDER(기본값: 현재 폴더)를 검사하여 ncdu와 gdu의 JSON 내보내기 형식으로 FILE에 씁니다(“-”는 표준 출력). 창은 열지 않습니다.",  // 182
    "창에서 FOLDER를 검사합니다.",  // 183
    "검사 완료: 파일 %s개",  // 184
    "검사 기록이 꺼져 있음",  // 185
    "검사 시작됨",  // 186
    "검사 중… CPU 코어 %s/%s개 사용",  // 187
    "검색",  // 188
    "선택",  // 189
    "설정",  // 190
    "비율",  // 191
    "보기",  // 192
    "모두 보기",  // 193
    "로그 보기",  // 194
    "버전을 표시합니다.",  // 195
    "이 도움말을 표시합니다.",  // 196
    "크기",  // 197
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 198
    "작은 파일",  // 199
    "저장된 검사 일부를 삭제하지 못했습니다.",  // 200
    "오름차순 정렬",  // 201
    "내림차순 정렬",  // 202
    "상태 표시줄",  // 203
    "한 파일 시스템 안에서만 검사",  // 204
    "시스템",  // 205
    "시스템 영역 또는 디스크 이미지 – 검사 안 함",  // 206
    "시스템 영역 (root 소유)",  // 207
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 208
    "압축 파일을 만들 수 없습니다.",  // 209
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 210
    "파일의 압축 데이터가 손상되었습니다.",  // 211
    "삭제 목록이 비어 있습니다.",  // 212
    "데스크톱 휴지통이 가져갔으며 여기에는 기록이 없습니다. 파일 관리자에서 복원하세요",  // 213
    "파일을 읽을 수 없습니다: %s",  // 214
    "파일이 그 안의 검사보다 먼저 끝납니다.",  // 215
    "파일이 비어 있습니다.",  // 216
    "이 파일은 JSON 내보내기 형식의 검사가 아닙니다.",  // 217
    "파일의 형식 버전은 지원되지 않습니다.",  // 218
    "원래 있던 폴더가 더 이상 없습니다",  // 219
    "항목을 옮길 수 없습니다",  // 220
    "항목을 제거할 수 없습니다",  // 221
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 222
    "원래 위치가 다른 파일 시스템에 있습니다",  // 223
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 224
    "검사한 폴더가 바뀌었습니다",  // 225
    "검사한 폴더 자체",  // 226
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 227
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 228
    "휴지통에 이 항목이 더 이상 없습니다",  // 229
    "테마",  // 230
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 231
    "이 폴더: %s",  // 232
    "일반 파일이 아닙니다.",  // 233
    "사용자의 휴지통 폴더가 아닙니다",  // 234
    "이 검사는 파일에서 읽어 왔습니다. “작은 파일” 그룹의 파일은 보관되지 않아 표시할 수 없습니다.",  // 235
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 236
    "확대된 타일: 비율보다 크게 표시됨",  // 237
    "도구 모음",  // 238
    "트리",  // 239
    "형식",  // 240
    "입력하여 검색",  // 241
    "실행 취소",  // 242
    "한 단계 위로",  // 243
    "한 단계 위로 (Alt+↑)",  // 244
    "비디오",  // 245
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 246
    "확대",  // 247
    "“%s”을(를) “%s”(으)로 내보낼 수 없습니다: %s",  // 248
    "파일",  // 249
    "폴더",  // 250
    "그룹",  // 251
    "증가",  // 252
    "새 폴더",  // 253
    "최근",  // 254
    "오래됨",  // 255
    "초",  // 256
    "감소",  // 257
    "%s 이후",  // 258
    "변화 없음",  // 259
    "“%s”을(를) 검사로 열 수 없습니다.",  // 260
    "“%s”을(를) 삭제하지 못했습니다: %s",  // 261
    "“%s”을(를) 휴지통으로 옮기지 못했습니다: %s",  // 262
    "“%s”을(를) 다시 읽지 못했습니다: %s",  // 263
    "“%s”을(를) 쓸 수 없습니다: %s",  // 264
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 265
    "“%s”은(는) 읽기 전용 위치에 있어 휴지통으로 옮길 수 없습니다.",  // 266
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 267
    "“%s”이(가) 더 이상 검사한 폴더를 가리키지 않습니다. 그 안의 항목을 옮기거나 삭제하거나 압축하기 전에 다시 검사하세요.",  // 268
    "“%s”이(가) 휴지통에 남았습니다: %s",  // 269
    "📦 폴더 압축 (tar.gz)",  // 270
    "🗑 삭제 대상으로 표시",  // 271
};

// Dutch has two plural forms: entry 2 gives 1 bestand and 5 bestanden. Entries 16 and 17 have no
// split, so they write probleem/problemen to suit any number. The menu letters have to differ:
// Bestand takes B, so Beeld uses its last letter d, and Extra uses x. Quoted names stand in single
// curly quotes, also around the lone dash in 182. The group name quoted in 97 and 235 is the one
// in entry 199, Kleine bestanden, so a new wording there has to be carried into both sentences;
// the same link holds in the other languages. Sentences address the user formally as u.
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
    "Dubbelklik om de bestanden te tonen",  // 87
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 88
    "&Afsluiten",  // 89
    "Prullenbak legen",  // 90
    "Prullenbak legen (%s)",  // 91
    "Hele systeem (/)",  // 92
    "Alle opgeslagen scans worden verwijderd. Wat gegroeid is, kan weer worden getoond zodra een map twee keer is gescand.",  // 93
    "Verwacht, overgeslagen",  // 94
    "Bestand",  // 95
    "Bestanden",  // 96
    "Bestanden onder 256 KiB in groepen ‘Kleine bestanden’ verschijnen zodra hun groep is geopend.",  // 97
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 98
    "Map gecomprimeerd",  // 99
    "Mapgroottes van elke scan blijven hier bewaard om te tonen wat er groeide.",  // 100
    "Mappen",  // 101
    "Vergeten",  // 102
    "Scangeschiedenis vergeten",  // 103
    "Scangeschiedenis vergeten?",  // 104
    "%s vrijgemaakt.",  // 105
    "Maakt vrij: %s",  // 106
    "Groei",  // 107
    "Verbergen",  // 108
    "Persoonlijke map",  // 109
    "Afbeeldingen",  // 110
    "Tonen in map",  // 111
    "Naar de grootste submap",  // 112
    "Naar de grootste submap (Alt+↓)",  // 113
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 114
    "Items in een prullenbak kunnen niet naar een prullenbak worden verplaatst",  // 115
    "Scangeschiedenis bewaren",  // 116
    "Kelvora",  // 117
    "Taal",  // 118
    "Grootste bestanden",  // 119
    "Legenda",  // 120
    "Licht",  // 121
    "Logboek",  // 122
    "Logboek (%s)",  // 123
    "Kaart",  // 124
    "Markeren voor verwijdering",  // 125
    "Gemarkeerd",  // 126
    "Markeren, verwijderen, comprimeren en de bestandsbeheerder staan uit.",  // 127
    "Gewijzigd",  // 128
    "Koppelpunten",  // 129
    "%s item · %s naar de prullenbak verplaatsen?|%s items · %s naar de prullenbak verplaatsen?",  // 130
    "Naar prullenbak verplaatsen",  // 131
    "%s naar de prullenbak verplaatst.",  // 132
    "Naam",  // 133
    "Naam is geen geldige UTF-8",  // 134
    "Volgende",  // 135
    "Geen toegang",  // 136
    "Geen toegang – grootte onbekend",  // 137
    "Geen bestandsbeheerder reageerde en er is geen programma geïnstalleerd om mappen te openen. Installeer een bestandsbeheerder of open deze locatie zelf.",  // 138
    "Geen bestandsbeheerder gevonden",  // 139
    "Geen resultaten",  // 140
    "Geen resultaten in de eerste %s items",  // 141
    "Geen problemen.",  // 142
    "Geen echte problemen.",  // 143
    "Voor deze locatie is geen prullenbak beschikbaar",  // 144
    "Niet beschikbaar voor een scan die uit een bestand is geopend: de bestanden staan misschien niet op deze computer.",  // 145
    "Niet volledig verwijderd: er is binnenin een ander bestandssysteem aangekoppeld, dat ongemoeid is gelaten",  // 146
    "Niet gescand",  // 147
    "Niets",  // 148
    "Niets om mee te vergelijken",  // 149
    "Hier is niets te tonen.",  // 150
    "Openen",  // 151
    "Opent een in FILE opgeslagen scan (ongecomprimeerd, gzip of zstd) in het venster.",  // 152
    "Huidige map openen in bestandsbeheerder",  // 153
    "Openen in bestandsbeheerder",  // 154
    "Menu openen",  // 155
    "Scan openen",  // 156
    "Geopend uit ‘%s’",  // 157
    "Geopend uit ‘%s’, geschreven door %s",  // 158
    "Geopende scan",  // 159
    "‘%s’ wordt geopend …",  // 160
    "Overig",  // 161
    "Privégegevens van andere apps",  // 162
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 163
    "Comprimeren mislukt",  // 164
    "Pad",  // 165
    "Toegang geweigerd",  // 166
    "Beschermd",  // 167
    "Beschermde systeemlocatie",  // 168
    "Snelkeuze",  // 169
    "Leesfout (geen toegang)",  // 170
    "Leesfout (koppeling overgeslagen)",  // 171
    "Alleen-lezenlocatie",  // 172
    "Bezig met lezen…",  // 173
    "Externe of FUSE-koppeling – niet gescand",  // 174
    "Van de verwijderlijst halen",  // 175
    "De laatst gescande map opnieuw openen",  // 176
    "Opnieuw scannen",  // 177
    "%s teruggezet uit de prullenbak.",  // 178
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 179
    "Scan opslaan",  // 180
    "Scannen",  // 181
    "Scant FOLDER (standaard: de huidige map) en schrijft die naar FILE in de JSON-exportindeling van ncdu en gdu (‘-’ voor standaarduitvoer), zonder venster.",  // 182
    "Scant FOLDER in het venster.",  // 183
    "Scan voltooid: %s bestand|Scan voltooid: %s bestanden",  // 184
    "Scangeschiedenis staat uit",  // 185
    "Scan gestart",  // 186
    "Bezig met scannen … op %s van %s CPU-kern|Bezig met scannen … op %s van %s CPU-kernen",  // 187
    "Zoeken",  // 188
    "Selecteren",  // 189
    "Instellingen",  // 190
    "Aandeel",  // 191
    "Tonen",  // 192
    "Alles tonen",  // 193
    "Logboek tonen",  // 194
    "Toont de versie.",  // 195
    "Toont deze hulp.",  // 196
    "Grootte",  // 197
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 198
    "Kleine bestanden",  // 199
    "Sommige opgeslagen scans konden niet worden verwijderd.",  // 200
    "Oplopend gesorteerd",  // 201
    "Aflopend gesorteerd",  // 202
    "Statusbalk",  // 203
    "Op één bestandssysteem blijven",  // 204
    "Systeem",  // 205
    "Systeemgebied of schijfkopie – niet gescand",  // 206
    "Systeemgebieden (eigendom van root)",  // 207
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 208
    "Het archief kon niet worden aangemaakt.",  // 209
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 210
    "De gecomprimeerde gegevens in het bestand zijn beschadigd.",  // 211
    "De verwijderlijst is leeg.",  // 212
    "De prullenbak van het bureaublad heeft het opgenomen zonder hier iets vast te leggen; zet het terug met de bestandsbeheerder",  // 213
    "Het bestand kon niet worden gelezen: %s",  // 214
    "Het bestand houdt op voordat de scan erin klaar is.",  // 215
    "Het bestand is leeg.",  // 216
    "Het bestand is geen scan in de JSON-exportindeling.",  // 217
    "De indelingsversie van het bestand wordt niet ondersteund.",  // 218
    "De map waar het vandaan kwam bestaat niet meer",  // 219
    "Het item kon niet worden verplaatst",  // 220
    "Het item kon niet worden verwijderd",  // 221
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 222
    "De oorspronkelijke locatie staat op een ander bestandssysteem",  // 223
    "De scan weet nog niets van het nieuwe archief",  // 224
    "De gescande map is veranderd",  // 225
    "De gescande map zelf",  // 226
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 227
    "De prullenbak bevat al te veel bestanden met die naam",  // 228
    "De prullenbak bevat dit item niet meer",  // 229
    "Thema",  // 230
    "Bij grote mappen kan dit even duren.",  // 231
    "Deze map: %s",  // 232
    "Dit is geen gewoon bestand.",  // 233
    "Dit is geen prullenbakmap van u",  // 234
    "Deze scan is uit een bestand gelezen: de bestanden van de groepen ‘Kleine bestanden’ zijn niet bewaard en kunnen dus niet worden getoond.",  // 235
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 236
    "Vergrote tegel: groter getoond dan zijn aandeel",  // 237
    "Werkbalk",  // 238
    "Boom",  // 239
    "Soort",  // 240
    "Typ om te zoeken",  // 241
    "Ongedaan maken",  // 242
    "Eén niveau omhoog",  // 243
    "Eén niveau omhoog (Alt+↑)",  // 244
    "Video",  // 245
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 246
    "Inzoomen",  // 247
    "kan ‘%s’ niet exporteren naar ‘%s’: %s",  // 248
    "bestand",  // 249
    "map",  // 250
    "groep",  // 251
    "gegroeid",  // 252
    "nieuw",  // 253
    "nieuwer",  // 254
    "ouder",  // 255
    "s",  // 256
    "gekrompen",  // 257
    "sinds %s",  // 258
    "ongewijzigd",  // 259
    "‘%s’ kan niet als scan worden geopend.",  // 260
    "‘%s’ kon niet worden verwijderd: %s",  // 261
    "‘%s’ kon niet naar de prullenbak worden verplaatst: %s",  // 262
    "‘%s’ kon niet opnieuw worden gelezen: %s",  // 263
    "‘%s’ kon niet worden geschreven: %s",  // 264
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 265
    "‘%s’ staat op een alleen-lezenlocatie en kan niet naar de prullenbak worden verplaatst.",  // 266
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 267
    "‘%s’ leidt niet meer naar de map die gescand is. Scan hem opnieuw voordat er iets in wordt verplaatst, verwijderd of gecomprimeerd.",  // 268
    "‘%s’ is in de prullenbak gebleven: %s",  // 269
    "📦 Map comprimeren (tar.gz)",  // 270
    "🗑 Markeren voor verwijdering",  // 271
};

// Polish has three plural forms: for 1, for counts ending in 2 to 4 except 12 to 14, and for the
// rest. Entry 2 gives 1 plik, 3 pliki, 5 plików, 12 plików and 22 pliki, while 21 takes plików,
// because the first form serves 1 alone. In entries 9 to 11 the verb changes with the noun, so
// each form is a full sentence. Entry 187 counts by the second number: 1 gives rdzenia, and the
// other two forms are both rdzeni. Entries 8, 14, 16 to 18 and 20 place the values after a colon,
// where nothing has to agree with them.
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
    "Kliknij dwukrotnie, aby pokazać pliki",  // 87
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 88
    "&Zakończ",  // 89
    "Opróżnij kosz",  // 90
    "Opróżnij kosz (%s)",  // 91
    "Cały system (/)",  // 92
    "Wszystkie zapisane skanowania zostaną usunięte. Przyrost będzie można znów pokazać, gdy katalog zostanie przeskanowany dwukrotnie.",  // 93
    "Oczekiwane, pominięte",  // 94
    "Plik",  // 95
    "Pliki",  // 96
    "Pliki mniejsze niż 256 KiB z grup „Małe pliki” pojawiają się po otwarciu ich grupy.",  // 97
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 98
    "Skompresowano katalog",  // 99
    "Rozmiary katalogów z każdego skanowania zostają tutaj, by pokazać przyrost.",  // 100
    "Katalogi",  // 101
    "Zapomnij",  // 102
    "Zapomnij historię skanowania",  // 103
    "Zapomnieć historię skanowania?",  // 104
    "Zwolniono %s.",  // 105
    "Zwolni: %s",  // 106
    "Przyrost",  // 107
    "Ukryj",  // 108
    "Katalog domowy",  // 109
    "Obrazy",  // 110
    "Pokaż w katalogu",  // 111
    "Do największego podkatalogu",  // 112
    "Do największego podkatalogu (Alt+↓)",  // 113
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 114
    "Elementów znajdujących się w koszu nie można przenieść do kosza",  // 115
    "Przechowuj historię skanowania",  // 116
    "Kelvora",  // 117
    "Język",  // 118
    "Największe pliki",  // 119
    "Legenda",  // 120
    "Jasny",  // 121
    "Dziennik",  // 122
    "Dziennik (%s)",  // 123
    "Mapa",  // 124
    "Oznacz do usunięcia",  // 125
    "Oznaczone",  // 126
    "Zaznaczanie, usuwanie, kompresja i menedżer plików są wyłączone.",  // 127
    "Zmieniono",  // 128
    "Punkty montowania",  // 129
    "Przenieść do kosza %s element · %s?|Przenieść do kosza %s elementy · %s?|Przenieść do kosza %s elementów · %s?",  // 130
    "Przenieś do kosza",  // 131
    "Przeniesiono do kosza %s.",  // 132
    "Nazwa",  // 133
    "Nazwa nie jest poprawnym UTF-8",  // 134
    "Następny",  // 135
    "Brak dostępu",  // 136
    "Brak dostępu – rozmiar nieznany",  // 137
    "Żaden menedżer plików nie odpowiedział i nie zainstalowano programu do otwierania katalogów. Zainstaluj menedżer plików lub otwórz tę lokalizację samodzielnie.",  // 138
    "Nie znaleziono menedżera plików",  // 139
    "Brak wyników",  // 140
    "Brak wyników wśród pierwszych %s elementów",  // 141
    "Brak problemów.",  // 142
    "Brak rzeczywistych problemów.",  // 143
    "Dla tego położenia nie jest dostępny żaden kosz",  // 144
    "Niedostępne dla skanowania otwartego z pliku: jego pliki mogą nie znajdować się na tym komputerze.",  // 145
    "Nie usunięto całkowicie: wewnątrz zamontowano inny system plików, który pozostawiono bez zmian",  // 146
    "Nie skanowano",  // 147
    "Nic",  // 148
    "Brak danych do porównania",  // 149
    "Nic tu nie ma do wyświetlenia.",  // 150
    "Otwórz",  // 151
    "Otwiera w oknie skanowanie zapisane w FILE (zwykłe, gzip lub zstd).",  // 152
    "Otwórz bieżący katalog w menedżerze plików",  // 153
    "Otwórz w menedżerze plików",  // 154
    "Otwórz menu",  // 155
    "Otwórz skanowanie",  // 156
    "Otwarto z „%s”",  // 157
    "Otwarto z „%s”, zapisane przez %s",  // 158
    "Otwarte skanowanie",  // 159
    "Otwieranie „%s” …",  // 160
    "Inne",  // 161
    "Prywatne dane innych programów",  // 162
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 163
    "Kompresowanie się nie powiodło",  // 164
    "Ścieżka",  // 165
    "Odmowa dostępu",  // 166
    "Chronione",  // 167
    "Chronione położenie systemowe",  // 168
    "Szybki wybór",  // 169
    "Błąd odczytu (brak dostępu)",  // 170
    "Błąd odczytu (pominięte montowanie)",  // 171
    "Położenie tylko do odczytu",  // 172
    "Odczytywanie…",  // 173
    "Montowanie zdalne lub FUSE – nie skanowano",  // 174
    "Usuń z listy do usunięcia",  // 175
    "Otwórz ponownie ostatnio skanowany katalog",  // 176
    "Skanuj ponownie",  // 177
    "Przywrócono z kosza %s.",  // 178
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 179
    "Zapisz skanowanie",  // 180
    "Skanowanie",  // 181
    "Skanuje FOLDER (domyślnie: bieżący katalog) i zapisuje go do FILE w formacie eksportu JSON programów ncdu i gdu („-” dla standardowego wyjścia), bez okna.",  // 182
    "Skanuje FOLDER w oknie.",  // 183
    "Ukończono skanowanie: %s plik|Ukończono skanowanie: %s pliki|Ukończono skanowanie: %s plików",  // 184
    "Historia skanowania jest wyłączona",  // 185
    "Rozpoczęto skanowanie",  // 186
    "Skanowanie… na %s z %s rdzenia procesora|Skanowanie… na %s z %s rdzeni procesora|Skanowanie… na %s z %s rdzeni procesora",  // 187
    "Wyszukiwanie",  // 188
    "Zaznacz",  // 189
    "Ustawienia",  // 190
    "Udział",  // 191
    "Pokaż",  // 192
    "Pokaż wszystko",  // 193
    "Pokaż dziennik",  // 194
    "Wyświetla wersję.",  // 195
    "Wyświetla tę pomoc.",  // 196
    "Rozmiar",  // 197
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 198
    "Małe pliki",  // 199
    "Nie udało się usunąć niektórych zapisanych skanowań.",  // 200
    "Sortowanie rosnąco",  // 201
    "Sortowanie malejąco",  // 202
    "Pasek stanu",  // 203
    "Pozostań w jednym systemie plików",  // 204
    "System",  // 205
    "Obszar systemowy lub obraz dysku – nie skanowano",  // 206
    "Obszary systemowe (należące do roota)",  // 207
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 208
    "Nie udało się utworzyć archiwum.",  // 209
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 210
    "Skompresowane dane w pliku są uszkodzone.",  // 211
    "Lista do usunięcia jest pusta.",  // 212
    "Trafiło do kosza środowiska, który nie zostawia tu żadnego wpisu; przywróć je w menedżerze plików",  // 213
    "Nie można odczytać pliku: %s",  // 214
    "Plik kończy się przed końcem zawartego w nim skanowania.",  // 215
    "Plik jest pusty.",  // 216
    "Plik nie jest skanowaniem w formacie eksportu JSON.",  // 217
    "Wersja formatu pliku nie jest obsługiwana.",  // 218
    "Katalog, z którego pochodzi, już nie istnieje",  // 219
    "Nie udało się przenieść elementu",  // 220
    "Nie udało się usunąć elementu",  // 221
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 222
    "Pierwotne miejsce znajduje się w innym systemie plików",  // 223
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 224
    "Skanowany katalog się zmienił",  // 225
    "Sam skanowany katalog",  // 226
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 227
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 228
    "Kosz nie zawiera już tego elementu",  // 229
    "Motyw",  // 230
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 231
    "Ten katalog: %s",  // 232
    "To nie jest zwykły plik.",  // 233
    "To nie jest Twój katalog kosza",  // 234
    "To skanowanie odczytano z pliku: pliki jego grup „Małe pliki” nie zostały zachowane, więc nie można ich pokazać.",  // 235
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 236
    "Powiększony kafelek: pokazany większy niż jego udział",  // 237
    "Pasek narzędzi",  // 238
    "Drzewo",  // 239
    "Typ",  // 240
    "Wpisz, aby wyszukać",  // 241
    "Cofnij",  // 242
    "W górę o poziom",  // 243
    "W górę o poziom (Alt+↑)",  // 244
    "Wideo",  // 245
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 246
    "Powiększ",  // 247
    "nie można wyeksportować „%s” do „%s”: %s",  // 248
    "plik",  // 249
    "katalog",  // 250
    "grupa",  // 251
    "urosło",  // 252
    "nowy",  // 253
    "nowsze",  // 254
    "starsze",  // 255
    "s",  // 256
    "zmalało",  // 257
    "od %s",  // 258
    "bez zmian",  // 259
    "„%s” nie daje się otworzyć jako skanowanie.",  // 260
    "Nie udało się usunąć „%s”: %s",  // 261
    "Nie udało się przenieść „%s” do kosza: %s",  // 262
    "Nie udało się ponownie odczytać „%s”: %s",  // 263
    "Nie można zapisać „%s”: %s",  // 264
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 265
    "„%s” znajduje się w położeniu tylko do odczytu i nie może zostać przeniesione do kosza.",  // 266
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 267
    "„%s” nie prowadzi już do skanowanego katalogu. Przeskanuj go ponownie, zanim cokolwiek w nim przeniesiesz, usuniesz lub skompresujesz.",  // 268
    "„%s” pozostało w koszu: %s",  // 269
    "📦 Kompresuj katalog (tar.gz)",  // 270
    "🗑 Oznacz do usunięcia",  // 271
};

// This is European Portuguese, as ficheiro, utilizador and the pattern A comprimir show, although
// the language code is plain pt; new texts should keep to that usage. There are three plural
// forms: for 1, for round millions with de, and for other counts, so entry 2 gives 1 ficheiro, one
// million de ficheiros and 5 ficheiros. In entry 187 the noun follows the second slot, the total
// of cores, so that number decides the form. Entries 253 and 259 are feminine to agree with pasta,
// folder. Access letters avoid clashes among the top menus: F, j, e and V.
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
    "Duplo clique para mostrar os ficheiros",  // 87
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 88
    "&Sair",  // 89
    "Esvaziar o lixo",  // 90
    "Esvaziar o lixo (%s)",  // 91
    "Sistema inteiro (/)",  // 92
    "Todas as análises guardadas são eliminadas. O que cresceu poderá voltar a ser mostrado quando uma pasta tiver sido analisada duas vezes.",  // 93
    "Esperados, ignorados",  // 94
    "Ficheiro",  // 95
    "Ficheiros",  // 96
    "Os ficheiros com menos de 256 KiB dos grupos «Ficheiros pequenos» aparecem quando o respetivo grupo é aberto.",  // 97
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 98
    "Pasta comprimida",  // 99
    "Os tamanhos das pastas de cada análise ficam aqui para mostrar o que cresceu.",  // 100
    "Pastas",  // 101
    "Esquecer",  // 102
    "Esquecer o histórico de análises",  // 103
    "Esquecer o histórico de análises?",  // 104
    "%s libertados.",  // 105
    "Liberta: %s",  // 106
    "Crescimento",  // 107
    "Ocultar",  // 108
    "Pasta pessoal",  // 109
    "Imagens",  // 110
    "Mostrar na pasta",  // 111
    "Para a maior subpasta",  // 112
    "Para a maior subpasta (Alt+↓)",  // 113
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 114
    "Os itens que estão num lixo não podem ser movidos para o lixo",  // 115
    "Guardar o histórico de análises",  // 116
    "Kelvora",  // 117
    "Idioma",  // 118
    "Ficheiros maiores",  // 119
    "Legenda",  // 120
    "Claro",  // 121
    "Registo",  // 122
    "Registo (%s)",  // 123
    "Mapa",  // 124
    "Marcar para eliminar",  // 125
    "Marcado",  // 126
    "Marcar, eliminar, comprimir e o gestor de ficheiros estão desativados.",  // 127
    "Modificado",  // 128
    "Pontos de montagem",  // 129
    "Mover %s item · %s para o lixo?|Mover %s de itens · %s para o lixo?|Mover %s itens · %s para o lixo?",  // 130
    "Mover para o lixo",  // 131
    "%s movidos para o lixo.",  // 132
    "Nome",  // 133
    "O nome não é UTF-8 válido",  // 134
    "Seguinte",  // 135
    "Sem acesso",  // 136
    "Sem acesso – tamanho desconhecido",  // 137
    "Nenhum gestor de ficheiros respondeu e não está instalado nenhum programa para abrir pastas. Instale um gestor de ficheiros ou abra esta localização manualmente.",  // 138
    "Nenhum gestor de ficheiros encontrado",  // 139
    "Sem correspondências",  // 140
    "Sem resultados nos primeiros %s itens",  // 141
    "Sem problemas.",  // 142
    "Sem problemas reais.",  // 143
    "Não há nenhum lixo disponível para esta localização",  // 144
    "Indisponível para uma análise aberta a partir de um ficheiro: os seus ficheiros podem não estar neste computador.",  // 145
    "Não foi removido por completo: está montado lá dentro outro sistema de ficheiros, que ficou como estava",  // 146
    "Não analisado",  // 147
    "Nada",  // 148
    "Nada com que comparar",  // 149
    "Nada para mostrar aqui.",  // 150
    "Abrir",  // 151
    "Abre na janela uma análise guardada em FILE (simples, gzip ou zstd).",  // 152
    "Abrir a pasta atual no gestor de ficheiros",  // 153
    "Abrir no gestor de ficheiros",  // 154
    "Abrir menu",  // 155
    "Abrir análise",  // 156
    "Aberto a partir de «%s»",  // 157
    "Aberto a partir de «%s», escrito por %s",  // 158
    "Análise aberta",  // 159
    "A abrir «%s» …",  // 160
    "Outros",  // 161
    "Dados privados de outras aplicações",  // 162
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 163
    "Falha ao comprimir",  // 164
    "Caminho",  // 165
    "Permissão negada",  // 166
    "Protegido",  // 167
    "Localização protegida do sistema",  // 168
    "Escolha rápida",  // 169
    "Erro de leitura (sem acesso)",  // 170
    "Erro de leitura (montagem ignorada)",  // 171
    "Localização só de leitura",  // 172
    "A ler…",  // 173
    "Montagem remota ou FUSE – não analisada",  // 174
    "Remover da lista de eliminação",  // 175
    "Reabrir a última pasta analisada",  // 176
    "Voltar a analisar",  // 177
    "%s restaurados do lixo.",  // 178
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 179
    "Guardar análise",  // 180
    "Análise",  // 181
    "Analisa FOLDER (predefinição: a pasta atual) e escreve-a em FILE no formato de exportação JSON do ncdu e do gdu («-» para a saída padrão), sem janela.",  // 182
    "Analisa FOLDER na janela.",  // 183
    "Análise concluída: %s ficheiro|Análise concluída: %s de ficheiros|Análise concluída: %s ficheiros",  // 184
    "O histórico de análises está desativado",  // 185
    "Análise iniciada",  // 186
    "A analisar… em %s de %s núcleo de CPU|A analisar… em %s de %s de núcleos de CPU|A analisar… em %s de %s núcleos de CPU",  // 187
    "Procurar",  // 188
    "Selecionar",  // 189
    "Definições",  // 190
    "Quota",  // 191
    "Mostrar",  // 192
    "Mostrar tudo",  // 193
    "Mostrar registo",  // 194
    "Mostra a versão.",  // 195
    "Mostra esta ajuda.",  // 196
    "Tamanho",  // 197
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 198
    "Ficheiros pequenos",  // 199
    "Não foi possível eliminar algumas análises guardadas.",  // 200
    "Ordem crescente",  // 201
    "Ordem decrescente",  // 202
    "Barra de estado",  // 203
    "Ficar num só sistema de ficheiros",  // 204
    "Sistema",  // 205
    "Área do sistema ou imagem de disco – não analisada",  // 206
    "Áreas do sistema (pertencentes a root)",  // 207
    "As pastas do sistema não são visíveis nesta sandbox.",  // 208
    "Não foi possível criar o arquivo.",  // 209
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 210
    "Os dados comprimidos do ficheiro estão danificados.",  // 211
    "A lista de eliminação está vazia.",  // 212
    "O lixo do ambiente de trabalho recebeu-o sem deixar registo aqui; restaure-o com o gestor de ficheiros",  // 213
    "Não foi possível ler o ficheiro: %s",  // 214
    "O ficheiro termina antes da análise que contém.",  // 215
    "O ficheiro está vazio.",  // 216
    "O ficheiro não é uma análise no formato de exportação JSON.",  // 217
    "A versão do formato do ficheiro não é suportada.",  // 218
    "A pasta de onde veio já não existe",  // 219
    "Não foi possível mover o item",  // 220
    "Não foi possível remover o item",  // 221
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 222
    "O local original está noutro sistema de ficheiros",  // 223
    "A análise ainda não conhece o novo arquivo",  // 224
    "A pasta analisada mudou",  // 225
    "A própria pasta analisada",  // 226
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 227
    "O lixo já contém demasiados ficheiros com esse nome",  // 228
    "O lixo já não contém este item",  // 229
    "Tema",  // 230
    "Isto pode demorar algum tempo em pastas grandes.",  // 231
    "Esta pasta: %s",  // 232
    "Não é um ficheiro normal.",  // 233
    "Esta não é uma pasta de lixo sua",  // 234
    "Esta análise foi lida de um ficheiro: os ficheiros dos seus grupos «Ficheiros pequenos» não foram guardados, pelo que não podem ser mostrados.",  // 235
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 236
    "Mosaico ampliado: mostrado maior do que a sua quota",  // 237
    "Barra de ferramentas",  // 238
    "Árvore",  // 239
    "Tipo",  // 240
    "Escreva para procurar",  // 241
    "Desfazer",  // 242
    "Subir um nível",  // 243
    "Subir um nível (Alt+↑)",  // 244
    "Vídeo",  // 245
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 246
    "Ampliar",  // 247
    "não é possível exportar «%s» para «%s»: %s",  // 248
    "ficheiro",  // 249
    "pasta",  // 250
    "grupo",  // 251
    "aumentou",  // 252
    "nova",  // 253
    "mais recente",  // 254
    "mais antigo",  // 255
    "s",  // 256
    "diminuiu",  // 257
    "desde %s",  // 258
    "inalterada",  // 259
    "«%s» não pode ser aberto como análise.",  // 260
    "Não foi possível eliminar «%s»: %s",  // 261
    "Não foi possível mover «%s» para o lixo: %s",  // 262
    "Não foi possível voltar a ler «%s»: %s",  // 263
    "Não foi possível escrever «%s»: %s",  // 264
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 265
    "«%s» está numa localização só de leitura e não pode ser movido para o lixo.",  // 266
    "«%s» está protegido e não pode ser movido para o lixo.",  // 267
    "«%s» já não leva à pasta analisada. Analise-a novamente antes de mover, eliminar ou comprimir algo nela.",  // 268
    "«%s» ficou no lixo: %s",  // 269
    "📦 Comprimir pasta (tar.gz)",  // 270
    "🗑 Marcar para eliminar",  // 271
};

// Romanian has three plural forms: for 1, for 0 and numbers ending in 01 to 19 apart from 1
// itself, and for the rest, which need de before the noun. Entry 2 gives 1 fișier, 5 fișiere, 20
// de fișiere and 105 fișiere. Here de marks the third form, while in the Spanish, French and
// Portuguese tables it marks the second, so forms cannot be copied across by position. Buttons use
// the short form (Alege, Șterge) and full sentences the polite one (Alegeți, Ștergeți). Entries 65
// and 121 are feminine because they describe Temă in entry 230.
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
    "Dublu clic pentru a afișa fișierele",  // 87
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 88
    "&Ieșire",  // 89
    "Golește coșul de gunoi",  // 90
    "Golește coșul de gunoi (%s)",  // 91
    "Întregul sistem (/)",  // 92
    "Toate scanările salvate sunt șterse. Ce a crescut poate fi arătat din nou după ce un dosar a fost scanat de două ori.",  // 93
    "Așteptate, omise",  // 94
    "Fișier",  // 95
    "Fișiere",  // 96
    "Fișierele sub 256 KiB din grupurile „Fișiere mici” apar după ce grupul lor este deschis.",  // 97
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 98
    "Dosar comprimat",  // 99
    "Dimensiunile dosarelor din fiecare scanare rămân aici, pentru a arăta ce a crescut.",  // 100
    "Dosare",  // 101
    "Uită",  // 102
    "Uită istoricul scanărilor",  // 103
    "Uitați istoricul scanărilor?",  // 104
    "%s eliberați.",  // 105
    "Eliberează: %s",  // 106
    "Creștere",  // 107
    "Ascunde",  // 108
    "Dosar personal",  // 109
    "Imagini",  // 110
    "Arată în dosar",  // 111
    "În cel mai mare subdosar",  // 112
    "În cel mai mare subdosar (Alt+↓)",  // 113
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 114
    "Elementele dintr-un coș de gunoi nu pot fi mutate într-un coș de gunoi",  // 115
    "Păstrează istoricul scanărilor",  // 116
    "Kelvora",  // 117
    "Limbă",  // 118
    "Cele mai mari fișiere",  // 119
    "Legendă",  // 120
    "Luminoasă",  // 121
    "Jurnal",  // 122
    "Jurnal (%s)",  // 123
    "Hartă",  // 124
    "Marchează pentru ștergere",  // 125
    "Marcat",  // 126
    "Marcarea, ștergerea, comprimarea și managerul de fișiere sunt oprite.",  // 127
    "Modificat",  // 128
    "Puncte de montare",  // 129
    "Mutați %s element · %s la coșul de gunoi?|Mutați %s elemente · %s la coșul de gunoi?|Mutați %s de elemente · %s la coșul de gunoi?",  // 130
    "Mută la coșul de gunoi",  // 131
    "%s mutați la coșul de gunoi.",  // 132
    "Nume",  // 133
    "Numele nu este UTF-8 valid",  // 134
    "Următorul",  // 135
    "Fără acces",  // 136
    "Fără acces – dimensiune necunoscută",  // 137
    "Niciun manager de fișiere nu a răspuns și nu este instalat niciun program pentru deschiderea dosarelor. Instalați un manager de fișiere sau deschideți singur această locație.",  // 138
    "Nu s-a găsit niciun manager de fișiere",  // 139
    "Nicio potrivire",  // 140
    "Nicio potrivire în primele %s elemente",  // 141
    "Nicio problemă.",  // 142
    "Nicio problemă reală.",  // 143
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 144
    "Indisponibil pentru o scanare deschisă dintr-un fișier: fișierele ei s-ar putea să nu fie pe acest calculator.",  // 145
    "Nu a fost eliminat complet: înăuntru este montat alt sistem de fișiere, care a fost lăsat neschimbat",  // 146
    "Nescanat",  // 147
    "Nimic",  // 148
    "Nimic de comparat",  // 149
    "Nimic de afișat aici.",  // 150
    "Deschide",  // 151
    "Deschide în fereastră o scanare salvată în FILE (simplă, gzip sau zstd).",  // 152
    "Deschide dosarul curent în managerul de fișiere",  // 153
    "Deschide în managerul de fișiere",  // 154
    "Deschide meniul",  // 155
    "Deschide scanare",  // 156
    "Deschis din „%s”",  // 157
    "Deschis din „%s”, scris de %s",  // 158
    "Scanare deschisă",  // 159
    "Se deschide „%s” …",  // 160
    "Altele",  // 161
    "Date private ale altor aplicații",  // 162
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 163
    "Comprimarea a eșuat",  // 164
    "Cale",  // 165
    "Permisiune refuzată",  // 166
    "Protejat",  // 167
    "Locație de sistem protejată",  // 168
    "Alegere rapidă",  // 169
    "Eroare de citire (fără acces)",  // 170
    "Eroare de citire (montare omisă)",  // 171
    "Locație doar în citire",  // 172
    "Se citește…",  // 173
    "Montare la distanță sau FUSE – nescanată",  // 174
    "Elimină din lista de ștergere",  // 175
    "Redeschide ultimul dosar scanat",  // 176
    "Rescanează",  // 177
    "%s restaurați din coșul de gunoi.",  // 178
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 179
    "Salvează scanarea",  // 180
    "Scanare",  // 181
    "Scanează FOLDER (implicit: dosarul curent) și îl scrie în FILE în formatul de export JSON al ncdu și gdu („-” pentru ieșirea standard), fără fereastră.",  // 182
    "Scanează FOLDER în fereastră.",  // 183
    "Scanare finalizată: %s fișier|Scanare finalizată: %s fișiere|Scanare finalizată: %s de fișiere",  // 184
    "Istoricul scanărilor este dezactivat",  // 185
    "Scanare pornită",  // 186
    "Se scanează… pe %s din %s nucleu de procesor|Se scanează… pe %s din %s nuclee de procesor|Se scanează… pe %s din %s de nuclee de procesor",  // 187
    "Caută",  // 188
    "Selectează",  // 189
    "Configurări",  // 190
    "Pondere",  // 191
    "Arată",  // 192
    "Arată tot",  // 193
    "Arată jurnalul",  // 194
    "Afișează versiunea.",  // 195
    "Afișează acest ajutor.",  // 196
    "Dimensiune",  // 197
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 198
    "Fișiere mici",  // 199
    "Unele scanări salvate nu au putut fi șterse.",  // 200
    "Sortare crescătoare",  // 201
    "Sortare descrescătoare",  // 202
    "Bară de stare",  // 203
    "Rămâi pe un singur sistem de fișiere",  // 204
    "Sistem",  // 205
    "Zonă de sistem sau imagine de disc – nescanată",  // 206
    "Zone de sistem (deținute de root)",  // 207
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 208
    "Arhiva nu a putut fi creată.",  // 209
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 210
    "Datele comprimate din fișier sunt deteriorate.",  // 211
    "Lista de ștergere este goală.",  // 212
    "Coșul de gunoi al mediului l-a preluat fără să lase aici vreo înregistrare; restaurați-l cu managerul de fișiere",  // 213
    "Fișierul nu a putut fi citit: %s",  // 214
    "Fișierul se termină înaintea scanării din el.",  // 215
    "Fișierul este gol.",  // 216
    "Fișierul nu este o scanare în formatul de export JSON.",  // 217
    "Versiunea formatului fișierului nu este acceptată.",  // 218
    "Dosarul din care provine nu mai există",  // 219
    "Elementul nu a putut fi mutat",  // 220
    "Elementul nu a putut fi eliminat",  // 221
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 222
    "Locul original se află pe alt sistem de fișiere",  // 223
    "Scanarea nu știe încă de noua arhivă",  // 224
    "Dosarul scanat s-a schimbat",  // 225
    "Dosarul scanat însuși",  // 226
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 227
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 228
    "Coșul de gunoi nu mai conține acest element",  // 229
    "Temă",  // 230
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 231
    "Acest dosar: %s",  // 232
    "Acesta nu este un fișier obișnuit.",  // 233
    "Acesta nu este un dosar de coș de gunoi al dumneavoastră",  // 234
    "Această scanare a fost citită dintr-un fișier: fișierele grupurilor sale „Fișiere mici” nu au fost păstrate, deci nu pot fi afișate.",  // 235
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 236
    "Pătrat mărit: afișat mai mare decât ponderea sa",  // 237
    "Bară de unelte",  // 238
    "Arbore",  // 239
    "Tip",  // 240
    "Tastați pentru a căuta",  // 241
    "Anulează",  // 242
    "Un nivel mai sus",  // 243
    "Un nivel mai sus (Alt+↑)",  // 244
    "Video",  // 245
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 246
    "Mărește",  // 247
    "„%s” nu poate fi exportat în „%s”: %s",  // 248
    "fișier",  // 249
    "dosar",  // 250
    "grup",  // 251
    "crescut",  // 252
    "nou",  // 253
    "mai nou",  // 254
    "mai vechi",  // 255
    "s",  // 256
    "scăzut",  // 257
    "de la %s",  // 258
    "neschimbat",  // 259
    "„%s” nu poate fi deschis ca scanare.",  // 260
    "„%s” nu a putut fi șters: %s",  // 261
    "„%s” nu a putut fi mutat la coșul de gunoi: %s",  // 262
    "„%s” nu a putut fi citit din nou: %s",  // 263
    "„%s” nu a putut fi scris: %s",  // 264
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 265
    "„%s” se află într-o locație doar în citire și nu poate fi mutat la coșul de gunoi.",  // 266
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 267
    "„%s” nu mai duce la dosarul care a fost scanat. Scanați-l din nou înainte de a muta, șterge sau comprima ceva din el.",  // 268
    "„%s” a rămas în coșul de gunoi: %s",  // 269
    "📦 Comprimă dosarul (tar.gz)",  // 270
    "🗑 Marchează pentru ștergere",  // 271
};

// Russian has three plural forms, chosen by the last digits: 1, 21 and 31 take the first, 2 to 4
// and 22 to 24 the second, and 0, 5 to 20 and 11 to 14 the third. Entry 2 gives 21 файл, 22 файла
// and 11 файлов. The first form thus serves more than the number 1, so its %s must not be replaced
// by a written-out one. In entry 187 the noun follows из and the total of cores: 1 gives ядра, and
// the other two forms are both ядер. Entry 148 is phrased to answer entry 58, Compare with.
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
    "Двойной щелчок покажет файлы",  // 87
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 88
    "&Выход",  // 89
    "Очистить корзину",  // 90
    "Очистить корзину (%s)",  // 91
    "Вся система (/)",  // 92
    "Все сохранённые сканирования будут удалены. Рост снова можно будет показать, когда папка будет просканирована дважды.",  // 93
    "Ожидаемые, пропущенные",  // 94
    "Файл",  // 95
    "Файлы",  // 96
    "Файлы меньше 256 КиБ из групп «Мелкие файлы» появятся, когда их группа будет открыта.",  // 97
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 98
    "Папка сжата",  // 99
    "Размеры папок каждого сканирования хранятся здесь, чтобы показать рост.",  // 100
    "Папки",  // 101
    "Забыть",  // 102
    "Забыть историю сканирований",  // 103
    "Забыть историю сканирований?",  // 104
    "Освобождено %s.",  // 105
    "Освободит: %s",  // 106
    "Рост",  // 107
    "Скрыть",  // 108
    "Домашняя папка",  // 109
    "Изображения",  // 110
    "Показать в папке",  // 111
    "В самую большую подпапку",  // 112
    "В самую большую подпапку (Alt+↓)",  // 113
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 114
    "Объекты, находящиеся в корзине, нельзя переместить в корзину",  // 115
    "Хранить историю сканирований",  // 116
    "Kelvora",  // 117
    "Язык",  // 118
    "Самые большие файлы",  // 119
    "Легенда",  // 120
    "Светлая",  // 121
    "Журнал",  // 122
    "Журнал (%s)",  // 123
    "Карта",  // 124
    "Отметить для удаления",  // 125
    "Отмечено",  // 126
    "Пометка, удаление, сжатие и файловый менеджер отключены.",  // 127
    "Изменён",  // 128
    "Точки монтирования",  // 129
    "Переместить в корзину %s объект · %s?|Переместить в корзину %s объекта · %s?|Переместить в корзину %s объектов · %s?",  // 130
    "Переместить в корзину",  // 131
    "%s перемещено в корзину.",  // 132
    "Имя",  // 133
    "Имя не в корректной кодировке UTF-8",  // 134
    "Следующее",  // 135
    "Нет доступа",  // 136
    "Нет доступа – размер неизвестен",  // 137
    "Ни один файловый менеджер не ответил, и не установлена программа для открытия папок. Установите файловый менеджер или откройте это расположение самостоятельно.",  // 138
    "Файловый менеджер не найден",  // 139
    "Нет совпадений",  // 140
    "Нет совпадений среди первых %s элементов",  // 141
    "Проблем нет.",  // 142
    "Настоящих проблем нет.",  // 143
    "Для этого расположения корзина недоступна",  // 144
    "Недоступно для сканирования, открытого из файла: его файлов может не быть на этом компьютере.",  // 145
    "Удалено не полностью: внутри смонтирована другая файловая система, она оставлена как есть",  // 146
    "Не сканировалось",  // 147
    "Ни с чем",  // 148
    "Не с чем сравнить",  // 149
    "Здесь нечего показать.",  // 150
    "Открыть",  // 151
    "Открывает в окне сканирование, сохранённое в FILE (без сжатия, gzip или zstd).",  // 152
    "Открыть текущую папку в файловом менеджере",  // 153
    "Открыть в файловом менеджере",  // 154
    "Открыть меню",  // 155
    "Открыть сканирование",  // 156
    "Открыто из «%s»",  // 157
    "Открыто из «%s», записано программой %s",  // 158
    "Открытое сканирование",  // 159
    "Открытие «%s» …",  // 160
    "Другое",  // 161
    "Личные данные других приложений",  // 162
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 163
    "Не удалось сжать",  // 164
    "Путь",  // 165
    "Доступ запрещён",  // 166
    "Защищено",  // 167
    "Защищённое системное расположение",  // 168
    "Быстрый выбор",  // 169
    "Ошибка чтения (нет доступа)",  // 170
    "Ошибка чтения (монтирование пропущено)",  // 171
    "Расположение только для чтения",  // 172
    "Чтение…",  // 173
    "Удалённое или FUSE-монтирование – не сканировалось",  // 174
    "Убрать из списка удаления",  // 175
    "Снова открыть последнюю просканированную папку",  // 176
    "Пересканировать",  // 177
    "%s восстановлено из корзины.",  // 178
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 179
    "Сохранить сканирование",  // 180
    "Сканирование",  // 181
    "Сканирует FOLDER (по умолчанию — текущую папку) и записывает его в FILE в формате экспорта JSON программ ncdu и gdu («-» — стандартный вывод), без окна.",  // 182
    "Сканирует FOLDER в окне.",  // 183
    "Сканирование завершено: %s файл|Сканирование завершено: %s файла|Сканирование завершено: %s файлов",  // 184
    "История сканирований отключена",  // 185
    "Сканирование начато",  // 186
    "Сканирование… на %s из %s ядра ЦП|Сканирование… на %s из %s ядер ЦП|Сканирование… на %s из %s ядер ЦП",  // 187
    "Поиск",  // 188
    "Выбрать",  // 189
    "Параметры",  // 190
    "Доля",  // 191
    "Показать",  // 192
    "Показать все",  // 193
    "Показать журнал",  // 194
    "Показывает версию.",  // 195
    "Показывает эту справку.",  // 196
    "Размер",  // 197
    "Размеры показывают место, фактически занятое на диске.",  // 198
    "Мелкие файлы",  // 199
    "Не удалось удалить некоторые сохранённые сканирования.",  // 200
    "По возрастанию",  // 201
    "По убыванию",  // 202
    "Строка состояния",  // 203
    "Не выходить за пределы файловой системы",  // 204
    "Система",  // 205
    "Системная область или образ диска – не сканировалось",  // 206
    "Системные области (принадлежат root)",  // 207
    "Системные папки не видны в этой песочнице.",  // 208
    "Не удалось создать архив.",  // 209
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 210
    "Сжатые данные в файле повреждены.",  // 211
    "Список удаления пуст.",  // 212
    "Его приняла корзина рабочего стола, не оставив здесь записи; восстановите его в файловом менеджере",  // 213
    "Не удалось прочитать файл: %s",  // 214
    "Файл обрывается раньше, чем записанное в нём сканирование.",  // 215
    "Файл пуст.",  // 216
    "Файл не является сканированием в формате экспорта JSON.",  // 217
    "Версия формата файла не поддерживается.",  // 218
    "Папка, из которой он был взят, больше не существует",  // 219
    "Не удалось переместить объект",  // 220
    "Не удалось удалить объект",  // 221
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 222
    "Исходное место находится в другой файловой системе",  // 223
    "Сканирование ещё не знает о новом архиве",  // 224
    "Просканированная папка изменилась",  // 225
    "Сама сканируемая папка",  // 226
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 227
    "В корзине уже слишком много файлов с таким именем",  // 228
    "В корзине больше нет этого объекта",  // 229
    "Тема",  // 230
    "Для больших папок это может занять некоторое время.",  // 231
    "Эта папка: %s",  // 232
    "Это не обычный файл.",  // 233
    "Это не ваша папка корзины",  // 234
    "Это сканирование прочитано из файла: файлы его групп «Мелкие файлы» не сохранились, поэтому их нельзя показать.",  // 235
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 236
    "Увеличенная плитка: показана крупнее своей доли",  // 237
    "Панель инструментов",  // 238
    "Дерево",  // 239
    "Тип",  // 240
    "Введите для поиска",  // 241
    "Отменить",  // 242
    "На уровень вверх",  // 243
    "На уровень вверх (Alt+↑)",  // 244
    "Видео",  // 245
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 246
    "Приблизить",  // 247
    "не удаётся экспортировать «%s» в «%s»: %s",  // 248
    "файл",  // 249
    "папка",  // 250
    "группа",  // 251
    "выросло",  // 252
    "новая",  // 253
    "новее",  // 254
    "старше",  // 255
    "с",  // 256
    "уменьшилось",  // 257
    "с %s",  // 258
    "без изменений",  // 259
    "«%s» не удаётся открыть как сканирование.",  // 260
    "Не удалось удалить «%s»: %s",  // 261
    "Не удалось переместить «%s» в корзину: %s",  // 262
    "Не удалось заново прочитать «%s»: %s",  // 263
    "Не удалось записать «%s»: %s",  // 264
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 265
    "«%s» находится в расположении только для чтения и не может быть перемещён в корзину.",  // 266
    "«%s» защищён и не может быть перемещён в корзину.",  // 267
    "«%s» больше не ведёт к папке, которая была просканирована. Просканируйте её снова, прежде чем перемещать, удалять или сжимать что-либо в ней.",  // 268
    "«%s» остался в корзине: %s",  // 269
    "📦 Сжать папку (tar.gz)",  // 270
    "🗑 Отметить для удаления",  // 271
};

// Swedish has two plural forms, but objekt is the same in both, so entries 9, 10, 11, 13, 69 and
// 130 repeat one text on both sides of the bar; fil and filer in entry 2 show the usual
// difference. In entries 0 and 1 the participle changes too: läst for 1, lästa for 5. Verktyg
// takes V as its menu letter, so Visa uses i. Entries 21 and 42 both contain the word Arkiv, once
// as the File menu and once as the archive file type, which works because the keys differ. Quotes
// use the same sign ” at both ends.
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
    "Dubbelklicka för att visa filerna",  // 87
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 88
    "&Avsluta",  // 89
    "Töm papperskorgen",  // 90
    "Töm papperskorgen (%s)",  // 91
    "Hela systemet (/)",  // 92
    "Alla sparade genomsökningar tas bort. Det som har vuxit kan visas igen när en mapp har genomsökts två gånger.",  // 93
    "Förväntade, överhoppade",  // 94
    "Fil",  // 95
    "Filer",  // 96
    "Filer under 256 KiB i grupper med ”Små filer” visas när deras grupp har öppnats.",  // 97
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 98
    "Mappen komprimerad",  // 99
    "Mappstorlekar från varje genomsökning sparas här för att visa vad som växt.",  // 100
    "Mappar",  // 101
    "Glöm",  // 102
    "Glöm genomsökningshistoriken",  // 103
    "Glömma genomsökningshistoriken?",  // 104
    "Frigjorde %s.",  // 105
    "Frigör: %s",  // 106
    "Tillväxt",  // 107
    "Dölj",  // 108
    "Hemmapp",  // 109
    "Bilder",  // 110
    "I filhanteraren",  // 111
    "In i den största undermappen",  // 112
    "In i den största undermappen (Alt+↓)",  // 113
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 114
    "Objekt i en papperskorg kan inte flyttas till en papperskorg",  // 115
    "Spara genomsökningshistorik",  // 116
    "Kelvora",  // 117
    "Språk",  // 118
    "Största filer",  // 119
    "Teckenförklaring",  // 120
    "Ljust",  // 121
    "Logg",  // 122
    "Logg (%s)",  // 123
    "Karta",  // 124
    "Markera för borttagning",  // 125
    "Markerad",  // 126
    "Markering, borttagning, komprimering och filhanteraren är avstängda.",  // 127
    "Ändrad",  // 128
    "Monteringspunkter",  // 129
    "Flytta %s objekt · %s till papperskorgen?|Flytta %s objekt · %s till papperskorgen?",  // 130
    "Flytta till papperskorgen",  // 131
    "Flyttade %s till papperskorgen.",  // 132
    "Namn",  // 133
    "Namnet är inte giltig UTF-8",  // 134
    "Nästa",  // 135
    "Ingen åtkomst",  // 136
    "Ingen åtkomst – okänd storlek",  // 137
    "Ingen filhanterare svarade och inget program för att öppna mappar är installerat. Installera en filhanterare eller öppna platsen själv.",  // 138
    "Ingen filhanterare hittades",  // 139
    "Inga träffar",  // 140
    "Inga träffar bland de första %s objekten",  // 141
    "Inga problem.",  // 142
    "Inga verkliga problem.",  // 143
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 144
    "Inte tillgängligt för en genomsökning som öppnats från en fil: dess filer finns kanske inte på den här datorn.",  // 145
    "Inte helt borttaget: ett annat filsystem är monterat inuti och lämnades orört",  // 146
    "Inte genomsökt",  // 147
    "Ingenting",  // 148
    "Inget att jämföra med",  // 149
    "Här finns inget att visa.",  // 150
    "Öppna",  // 151
    "Öppnar en genomsökning sparad i FILE (okomprimerad, gzip eller zstd) i fönstret.",  // 152
    "Öppna aktuell mapp i filhanteraren",  // 153
    "Öppna i filhanteraren",  // 154
    "Öppna meny",  // 155
    "Öppna genomsökning",  // 156
    "Öppnad från ”%s”",  // 157
    "Öppnad från ”%s”, skriven av %s",  // 158
    "Öppnad genomsökning",  // 159
    "Öppnar ”%s” …",  // 160
    "Övrigt",  // 161
    "Andra programs privata data",  // 162
    "Annars tas allt med som är monterat under den valda mappen.",  // 163
    "Komprimeringen misslyckades",  // 164
    "Sökväg",  // 165
    "Åtkomst nekad",  // 166
    "Skyddat",  // 167
    "Skyddad systemplats",  // 168
    "Snabbval",  // 169
    "Läsfel (ingen åtkomst)",  // 170
    "Läsfel (överhoppad montering)",  // 171
    "Skrivskyddad plats",  // 172
    "Läser…",  // 173
    "Nätverks- eller FUSE-montering – inte genomsökt",  // 174
    "Ta bort från borttagningslistan",  // 175
    "Öppna den senast genomsökta mappen igen",  // 176
    "Sök igenom igen",  // 177
    "Återställde %s från papperskorgen.",  // 178
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 179
    "Spara genomsökning",  // 180
    "Genomsökning",  // 181
    "Genomsöker FOLDER (standard: den aktuella mappen) och skriver den till FILE i ncdu:s och gdu:s JSON-exportformat (”-” för standardutdata), utan fönster.",  // 182
    "Genomsöker FOLDER i fönstret.",  // 183
    "Genomsökning klar: %s fil|Genomsökning klar: %s filer",  // 184
    "Genomsökningshistoriken är avstängd",  // 185
    "Genomsökning startad",  // 186
    "Söker igenom … på %s av %s processorkärna|Söker igenom … på %s av %s processorkärnor",  // 187
    "Sök",  // 188
    "Markera",  // 189
    "Inställningar",  // 190
    "Andel",  // 191
    "Visa",  // 192
    "Visa alla",  // 193
    "Visa logg",  // 194
    "Visar versionen.",  // 195
    "Visar den här hjälpen.",  // 196
    "Storlek",  // 197
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 198
    "Små filer",  // 199
    "Några sparade genomsökningar kunde inte tas bort.",  // 200
    "Stigande ordning",  // 201
    "Fallande ordning",  // 202
    "Statusfält",  // 203
    "Stanna på ett filsystem",  // 204
    "System",  // 205
    "Systemområde eller diskavbild – inte genomsökt",  // 206
    "Systemområden (ägs av root)",  // 207
    "Systemmappar syns inte i den här sandlådan.",  // 208
    "Arkivet kunde inte skapas.",  // 209
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 210
    "De komprimerade data i filen är skadade.",  // 211
    "Borttagningslistan är tom.",  // 212
    "Skrivbordets papperskorg tog emot det utan att spara någon post här; återställ det med filhanteraren",  // 213
    "Filen kunde inte läsas: %s",  // 214
    "Filen tar slut innan genomsökningen i den gör det.",  // 215
    "Filen är tom.",  // 216
    "Filen är ingen genomsökning i JSON-exportformatet.",  // 217
    "Filens formatversion stöds inte.",  // 218
    "Mappen det kom från finns inte längre",  // 219
    "Objektet kunde inte flyttas",  // 220
    "Objektet kunde inte tas bort",  // 221
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 222
    "Den ursprungliga platsen ligger i ett annat filsystem",  // 223
    "Genomsökningen känner ännu inte till det nya arkivet",  // 224
    "Den genomsökta mappen har ändrats",  // 225
    "Den genomsökta mappen själv",  // 226
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 227
    "Papperskorgen innehåller redan för många filer med det namnet",  // 228
    "Papperskorgen innehåller inte längre det här objektet",  // 229
    "Tema",  // 230
    "Detta kan ta en stund för stora mappar.",  // 231
    "Den här mappen: %s",  // 232
    "Detta är ingen vanlig fil.",  // 233
    "Det här är inte en papperskorgsmapp som tillhör dig",  // 234
    "Den här genomsökningen lästes från en fil: filerna i dess grupper med ”Små filer” sparades inte och kan därför inte visas.",  // 235
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 236
    "Förstorad ruta: visas större än sin andel",  // 237
    "Verktygsfält",  // 238
    "Träd",  // 239
    "Typ",  // 240
    "Skriv för att söka",  // 241
    "Ångra",  // 242
    "Upp en nivå",  // 243
    "Upp en nivå (Alt+↑)",  // 244
    "Video",  // 245
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 246
    "Zooma in",  // 247
    "kan inte exportera ”%s” till ”%s”: %s",  // 248
    "fil",  // 249
    "mapp",  // 250
    "grupp",  // 251
    "växt",  // 252
    "ny",  // 253
    "nyare",  // 254
    "äldre",  // 255
    "s",  // 256
    "krympt",  // 257
    "sedan %s",  // 258
    "oförändrad",  // 259
    "”%s” kan inte öppnas som en genomsökning.",  // 260
    "”%s” kunde inte tas bort: %s",  // 261
    "”%s” kunde inte flyttas till papperskorgen: %s",  // 262
    "”%s” kunde inte läsas igen: %s",  // 263
    "”%s” kunde inte skrivas: %s",  // 264
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 265
    "”%s” ligger på en skrivskyddad plats och kan inte flyttas till papperskorgen.",  // 266
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 267
    "”%s” leder inte längre till mappen som genomsöktes. Genomsök den igen innan något i den flyttas, tas bort eller komprimeras.",  // 268
    "”%s” blev kvar i papperskorgen: %s",  // 269
    "📦 Komprimera mapp (tar.gz)",  // 270
    "🗑 Markera för borttagning",  // 271
};

// In Turkish a noun stays singular after a number, so the paired forms are mostly equal: 1 dosya
// and 5 dosya. Entries 4, 6 and 7 differ only in the bracketed reason, which has no number before
// it. Case endings follow the vowels of the word they join, which are unknown for an inserted
// name; entries 157, 158 and 248 therefore add dosya after the quoted slot to carry the ending,
// and 19 and 258 do the same with tarih after a date. The dot in entry 25 makes the number an
// ordinal and is not the end of a sentence.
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
    "Dosyaları göstermek için çift tıklayın",  // 87
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 88
    "Çı&kış",  // 89
    "Çöpü boşalt",  // 90
    "Çöpü boşalt (%s)",  // 91
    "Tüm sistem (/)",  // 92
    "Kaydedilen tüm taramalar silinir. Neyin büyüdüğü, bir klasör iki kez tarandıktan sonra yeniden gösterilebilir.",  // 93
    "Beklenen, atlandı",  // 94
    "Dosya",  // 95
    "Dosyalar",  // 96
    "“Küçük dosyalar” gruplarındaki 256 KiB altı dosyalar, grupları açıldığında listelenir.",  // 97
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 98
    "Klasör sıkıştırıldı",  // 99
    "Her taramanın klasör boyutları burada saklanır; neyin büyüdüğü görülür.",  // 100
    "Klasörler",  // 101
    "Unut",  // 102
    "Tarama geçmişini unut",  // 103
    "Tarama geçmişi unutulsun mu?",  // 104
    "%s alan boşaltıldı.",  // 105
    "Boşaltır: %s",  // 106
    "Büyüme",  // 107
    "Gizle",  // 108
    "Ev klasörü",  // 109
    "Resimler",  // 110
    "Klasörde göster",  // 111
    "En büyük alt klasöre",  // 112
    "En büyük alt klasöre (Alt+↓)",  // 113
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 114
    "Çöpteki ögeler çöpe taşınamaz",  // 115
    "Tarama geçmişini sakla",  // 116
    "Kelvora",  // 117
    "Dil",  // 118
    "En büyük dosyalar",  // 119
    "Açıklama",  // 120
    "Açık",  // 121
    "Günlük",  // 122
    "Günlük (%s)",  // 123
    "Harita",  // 124
    "Silinmek üzere işaretle",  // 125
    "İşaretli",  // 126
    "İşaretleme, silme, sıkıştırma ve dosya yöneticisi kapalı.",  // 127
    "Değiştirilme",  // 128
    "Bağlama noktaları",  // 129
    "%s öge · %s çöpe taşınsın mı?|%s öge · %s çöpe taşınsın mı?",  // 130
    "Çöpe taşı",  // 131
    "%s çöpe taşındı.",  // 132
    "Ad",  // 133
    "Ad geçerli UTF-8 değil",  // 134
    "Sonraki",  // 135
    "Erişim yok",  // 136
    "Erişim yok – boyut bilinmiyor",  // 137
    "Hiçbir dosya yöneticisi yanıt vermedi ve klasörleri açacak bir program yüklü değil. Bir dosya yöneticisi yükleyin veya bu konumu kendiniz açın.",  // 138
    "Dosya yöneticisi bulunamadı",  // 139
    "Eşleşme yok",  // 140
    "İlk %s öğede eşleşme yok",  // 141
    "Sorun yok.",  // 142
    "Gerçek bir sorun yok.",  // 143
    "Bu konum için kullanılabilir bir çöp yok",  // 144
    "Dosyadan açılan bir taramada kullanılamaz: dosyaları bu bilgisayarda olmayabilir.",  // 145
    "Tamamen kaldırılmadı: içinde başka bir dosya sistemi bağlı ve olduğu gibi bırakıldı",  // 146
    "Taranmadı",  // 147
    "Hiçbiri",  // 148
    "Karşılaştırılacak tarama yok",  // 149
    "Burada gösterilecek bir şey yok.",  // 150
    "Aç",  // 151
    "FILE içine kaydedilmiş bir taramayı (düz, gzip ya da zstd) pencerede açar.",  // 152
    "Geçerli klasörü dosya yöneticisinde aç",  // 153
    "Dosya yöneticisinde aç",  // 154
    "Menüyü aç",  // 155
    "Taramayı aç",  // 156
    "“%s” dosyasından açıldı",  // 157
    "“%s” dosyasından açıldı, yazan: %s",  // 158
    "Açılmış tarama",  // 159
    "“%s” açılıyor …",  // 160
    "Diğer",  // 161
    "Diğer uygulamaların özel verileri",  // 162
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 163
    "Sıkıştırma başarısız",  // 164
    "Yol",  // 165
    "İzin reddedildi",  // 166
    "Korumalı",  // 167
    "Korumalı sistem konumu",  // 168
    "Hızlı seçim",  // 169
    "Okuma hatası (erişim yok)",  // 170
    "Okuma hatası (atlanan bağlama)",  // 171
    "Salt okunur konum",  // 172
    "Okunuyor…",  // 173
    "Uzak veya FUSE bağlama – taranmadı",  // 174
    "Silme listesinden çıkar",  // 175
    "Son taranan klasörü yeniden aç",  // 176
    "Yeniden tara",  // 177
    "%s çöpten geri yüklendi.",  // 178
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 179
    "Taramayı kaydet",  // 180
    "Tarama",  // 181
    "FOLDER klasörünü (varsayılan: geçerli klasör) tarar ve ncdu ile gdu'nun JSON dışa aktarma biçiminde FILE dosyasına yazar (standart çıktı için “-”), pencere açmadan.",  // 182
    "FOLDER klasörünü pencerede tarar.",  // 183
    "Tarama tamamlandı: %s dosya|Tarama tamamlandı: %s dosya",  // 184
    "Tarama geçmişi kapalı",  // 185
    "Tarama başladı",  // 186
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor|Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 187
    "Ara",  // 188
    "Seç",  // 189
    "Ayarlar",  // 190
    "Pay",  // 191
    "Göster",  // 192
    "Tümünü göster",  // 193
    "Günlüğü göster",  // 194
    "Sürümü gösterir.",  // 195
    "Bu yardımı gösterir.",  // 196
    "Boyut",  // 197
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 198
    "Küçük dosyalar",  // 199
    "Kaydedilen bazı taramalar silinemedi.",  // 200
    "Artan sırada",  // 201
    "Azalan sırada",  // 202
    "Durum çubuğu",  // 203
    "Tek dosya sisteminde kal",  // 204
    "Sistem",  // 205
    "Sistem alanı veya disk görüntüsü – taranmadı",  // 206
    "Sistem alanları (root’a ait)",  // 207
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 208
    "Arşiv oluşturulamadı.",  // 209
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 210
    "Dosyadaki sıkıştırılmış veri bozuk.",  // 211
    "Silme listesi boş.",  // 212
    "Masaüstünün çöpü onu aldı ve burada kayıt tutmuyor; dosya yöneticisiyle geri yükleyin",  // 213
    "Dosya okunamadı: %s",  // 214
    "Dosya, içindeki tarama bitmeden sona eriyor.",  // 215
    "Dosya boş.",  // 216
    "Dosya, JSON dışa aktarma biçiminde bir tarama değil.",  // 217
    "Dosyanın biçim sürümü desteklenmiyor.",  // 218
    "Geldiği klasör artık yok",  // 219
    "Öge taşınamadı",  // 220
    "Öge kaldırılamadı",  // 221
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 222
    "Özgün konum başka bir dosya sisteminde",  // 223
    "Tarama yeni arşivden henüz haberdar değil",  // 224
    "Taranan klasör değişti",  // 225
    "Taranan klasörün kendisi",  // 226
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 227
    "Çöpte o ada sahip çok fazla dosya var",  // 228
    "Bu öge artık çöpte değil",  // 229
    "Tema",  // 230
    "Büyük klasörlerde bu biraz sürebilir.",  // 231
    "Bu klasör: %s",  // 232
    "Bu normal bir dosya değil.",  // 233
    "Bu size ait bir çöp klasörü değil",  // 234
    "Bu tarama bir dosyadan okundu: “Küçük dosyalar” gruplarının dosyaları saklanmadı, bu yüzden gösterilemez.",  // 235
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 236
    "Büyütülmüş kutu: payından büyük gösteriliyor",  // 237
    "Araç çubuğu",  // 238
    "Ağaç",  // 239
    "Tür",  // 240
    "Aramak için yazın",  // 241
    "Geri al",  // 242
    "Bir düzey yukarı",  // 243
    "Bir düzey yukarı (Alt+↑)",  // 244
    "Video",  // 245
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 246
    "Yakınlaştır",  // 247
    "“%s”, “%s” dosyasına aktarılamıyor: %s",  // 248
    "dosya",  // 249
    "klasör",  // 250
    "grup",  // 251
    "büyüdü",  // 252
    "yeni",  // 253
    "daha yeni",  // 254
    "daha eski",  // 255
    "sn",  // 256
    "küçüldü",  // 257
    "%s tarihinden beri",  // 258
    "değişmedi",  // 259
    "“%s” tarama olarak açılamıyor.",  // 260
    "“%s” silinemedi: %s",  // 261
    "“%s” çöpe taşınamadı: %s",  // 262
    "“%s” yeniden okunamadı: %s",  // 263
    "“%s” yazılamadı: %s",  // 264
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 265
    "“%s” salt okunur bir konumda olduğundan çöpe taşınamaz.",  // 266
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 267
    "“%s” artık taranan klasöre götürmüyor. İçindeki bir şeyi taşımadan, silmeden veya sıkıştırmadan önce yeniden tarayın.",  // 268
    "“%s” çöpte kaldı: %s",  // 269
    "📦 Klasörü sıkıştır (tar.gz)",  // 270
    "🗑 Silinmek üzere işaretle",  // 271
};

// Simplified Chinese has one form per entry, with the measure word 个 between number and noun, so
// no text here contains a bar and 1 and 5 read alike. Entry 124 names the map view 图块, the word
// that 237 and 246 also use, so the three belong together when one is reworded. Entry 96 means
// number of files, apart from the plain word in 95. The access letters of the menus follow in
// brackets, as in 文件(&F). Seconds in entry 256 are 秒. The line break in entries 52 and 88 is kept,
// as in the other languages.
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
    "双击以显示文件",  // 87
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 88
    "退出(&X)",  // 89
    "清空回收站",  // 90
    "清空回收站 (%s)",  // 91
    "整个系统 (/)",  // 92
    "所有已保存的扫描都将被删除。文件夹扫描两次后，才能再次显示增减。",  // 93
    "预期内，已跳过",  // 94
    "文件",  // 95
    "文件数",  // 96
    "“小文件”组中小于 256 KiB 的文件在打开其所在组后列出。",  // 97
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 98
    "文件夹已压缩",  // 99
    "每次扫描的文件夹大小保存在本机，用于显示增减。",  // 100
    "文件夹",  // 101
    "清除",  // 102
    "清除扫描历史",  // 103
    "清除扫描历史？",  // 104
    "已释放 %s。",  // 105
    "可释放：%s",  // 106
    "增减",  // 107
    "隐藏",  // 108
    "主文件夹",  // 109
    "图像",  // 110
    "在文件管理器中显示",  // 111
    "进入最大的子文件夹",  // 112
    "进入最大的子文件夹 (Alt+↓)",  // 113
    "项目会移到回收站，并可从那里还原。",  // 114
    "回收站中的项目无法移到回收站",  // 115
    "保留扫描历史",  // 116
    "Kelvora",  // 117
    "语言",  // 118
    "最大的文件",  // 119
    "图例",  // 120
    "浅色",  // 121
    "日志",  // 122
    "日志（%s）",  // 123
    "图块",  // 124
    "标记为删除",  // 125
    "已标记",  // 126
    "标记、删除、压缩和文件管理器均已停用。",  // 127
    "修改时间",  // 128
    "挂载点",  // 129
    "将 %s 个项目 · %s 移到回收站？",  // 130
    "移到回收站",  // 131
    "已将 %s 移到回收站。",  // 132
    "名称",  // 133
    "名称不是有效的 UTF-8",  // 134
    "下一个",  // 135
    "无访问权限",  // 136
    "无访问权限 – 大小未知",  // 137
    "没有文件管理器响应，也没有安装用于打开文件夹的程序。请安装文件管理器，或自行打开此位置。",  // 138
    "未找到文件管理器",  // 139
    "无匹配项",  // 140
    "前 %s 个项目中无匹配",  // 141
    "没有问题。",  // 142
    "没有实际问题。",  // 143
    "此位置没有可用的回收站",  // 144
    "对从文件打开的扫描不可用：其中的文件可能不在这台计算机上。",  // 145
    "未完全删除：其中挂载了另一个文件系统，已保持原样",  // 146
    "未扫描",  // 147
    "无",  // 148
    "没有可比较的扫描",  // 149
    "此处没有可显示的内容。",  // 150
    "打开",  // 151
    "在窗口中打开保存在 FILE 中的扫描（未压缩、gzip 或 zstd）。",  // 152
    "在文件管理器中打开当前文件夹",  // 153
    "在文件管理器中打开",  // 154
    "打开菜单",  // 155
    "打开扫描",  // 156
    "打开自“%s”",  // 157
    "打开自“%s”，由 %s 写入",  // 158
    "已打开的扫描",  // 159
    "正在打开“%s” …",  // 160
    "其他",  // 161
    "其他应用的私有数据",  // 162
    "否则将包括挂载在所选文件夹下的所有内容。",  // 163
    "压缩失败",  // 164
    "路径",  // 165
    "权限被拒绝",  // 166
    "受保护",  // 167
    "受保护的系统位置",  // 168
    "快速选择",  // 169
    "读取错误（无访问权限）",  // 170
    "读取错误（已跳过挂载）",  // 171
    "只读位置",  // 172
    "正在读取…",  // 173
    "远程或 FUSE 挂载 – 未扫描",  // 174
    "从删除列表移除",  // 175
    "重新打开上次扫描的文件夹",  // 176
    "重新扫描",  // 177
    "已从回收站恢复 %s。",  // 178
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 179
    "保存扫描",  // 180
    "扫描",  // 181
    "扫描 FOLDER（默认：当前文件夹），并以 ncdu 和 gdu 的 JSON 导出格式写入 FILE（“-”表示标准输出），不打开窗口。",  // 182
    "在窗口中扫描 FOLDER。",  // 183
    "扫描完成：%s 个文件",  // 184
    "扫描历史已关闭",  // 185
    "扫描已开始",  // 186
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 187
    "搜索",  // 188
    "选择",  // 189
    "设置",  // 190
    "占比",  // 191
    "显示",  // 192
    "全部显示",  // 193
    "显示日志",  // 194
    "显示版本。",  // 195
    "显示此帮助。",  // 196
    "大小",  // 197
    "大小显示的是在磁盘上实际占用的空间。",  // 198
    "小文件",  // 199
    "部分已保存的扫描无法删除。",  // 200
    "升序排列",  // 201
    "降序排列",  // 202
    "状态栏",  // 203
    "限制在同一文件系统内",  // 204
    "系统",  // 205
    "系统区域或磁盘映像 – 未扫描",  // 206
    "系统区域（归 root 所有）",  // 207
    "在此沙盒中看不到系统文件夹。",  // 208
    "无法创建归档文件。",  // 209
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 210
    "文件中的压缩数据已损坏。",  // 211
    "删除列表为空。",  // 212
    "它已由桌面的回收站接收，此处没有记录；请用文件管理器恢复",  // 213
    "无法读取文件：%s",  // 214
    "文件在其中的扫描结束前就结束了。",  // 215
    "文件为空。",  // 216
    "该文件不是 JSON 导出格式的扫描。",  // 217
    "不支持该文件的格式版本。",  // 218
    "其来源文件夹已不存在",  // 219
    "无法移动该项目",  // 220
    "无法删除该项目",  // 221
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 222
    "原始位置位于另一个文件系统上",  // 223
    "扫描结果尚未包含新的归档文件",  // 224
    "已扫描的文件夹已更改",  // 225
    "扫描的文件夹本身",  // 226
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 227
    "回收站中同名文件已过多",  // 228
    "回收站中已没有此项目",  // 229
    "主题",  // 230
    "对于大文件夹，这可能需要一些时间。",  // 231
    "此文件夹：%s",  // 232
    "这不是普通文件。",  // 233
    "这不是您的回收站文件夹",  // 234
    "此扫描是从文件读取的：其“小文件”组中的文件未被保留，因此无法显示。",  // 235
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 236
    "放大的图块：显示得比其占比更大",  // 237
    "工具栏",  // 238
    "树状",  // 239
    "类型",  // 240
    "输入以搜索",  // 241
    "撤销",  // 242
    "上一级",  // 243
    "上一级 (Alt+↑)",  // 244
    "视频",  // 245
    "视图：彩色图块或带精确数值的可展开树",  // 246
    "放大",  // 247
    "无法将“%s”导出到“%s”：%s",  // 248
    "文件",  // 249
    "文件夹",  // 250
    "组",  // 251
    "增加",  // 252
    "新增",  // 253
    "较新",  // 254
    "较旧",  // 255
    "秒",  // 256
    "减少",  // 257
    "自 %s 起",  // 258
    "无变化",  // 259
    "无法将“%s”作为扫描打开。",  // 260
    "无法删除“%s”：%s",  // 261
    "无法将“%s”移到回收站：%s",  // 262
    "无法重新读取“%s”：%s",  // 263
    "无法写入“%s”：%s",  // 264
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 265
    "“%s”位于只读位置，无法移到回收站。",  // 266
    "“%s”受保护，无法移到回收站。",  // 267
    "“%s”不再指向已扫描的文件夹。在移动、删除或压缩其中的任何内容之前，请重新扫描。",  // 268
    "“%s”仍留在回收站中：%s",  // 269
    "📦 压缩文件夹 (tar.gz)",  // 270
    "🗑 标记为删除",  // 271
};

// One row per language: the code, the language's name in its own script, a flag that is true just
// for Arabic and Hebrew, the two languages here written right to left, and the array of texts. The
// name is not translated, so users can find their language whatever is shown now. The rows are
// sorted by code, and a new language needs its row, its array above this table and a higher
// LANG_COUNT. A row that points to another language's array still compiles, because the arrays
// share one type. Too few rows would leave empty ones with null pointers at the end; too many do
// not compile.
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
