#include "i18n_data.h"

// Translations are kept one language per array, index for index parallel to KEYS; the comment
// beside each text names its index.

namespace i18n_data {

const char* const KEYS[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

// English is the keys themselves.
const char* const VALUES_en[KEY_COUNT] = {
    "%s files",
    "%s files scanned",
    "%s folders skipped (no access)",
    "%s folders skipped (remote or FUSE mount)",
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
    "1 file",
    "1 match",
    "About %s",
    "Age",
    "Another user",
    "Another user's home directory",
    "Applications",
    "Archives",
    "Audio",
    "Automatic",
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",
    "Cancel",
    "Cancel scan",
    "Choose",
    "Choose a folder or volume to see\nwhere your space is being used.",
    "Choose folder",
    "Clear",
    "Close",
    "Code/Data",
    "Color: by file type or by age (heat map)",
    "Compressing “%s” …",
    "Copy",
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
    "Kelvora",
    "Language",
    "Light",
    "Log",
    "Log (%s)",
    "Map",
    "Mark for deletion",
    "Marked",
    "Modified",
    "Mount points",
    "Move %s item(s) · %s to Trash?",
    "Move to Trash",
    "Moved %s to Trash — space freed.",
    "Name",
    "Next",
    "No access",
    "No access – size unknown",
    "No matches",
    "No problems.",
    "No real problems.",
    "No trash folder is available for this location",
    "Nothing to show here.",
    "Open",
    "Open current folder in file manager",
    "Open in file manager",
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
    "Scan",
    "Scan complete: %s files",
    "Scan started",
    "Scanning … on %s of %s CPU cores",
    "Search",
    "Settings",
    "Share",
    "Show",
    "Show all",
    "Show log",
    "Size",
    "Sizes show the space actually occupied on disk.",
    "Small files",
    "Stay on one filesystem",
    "System",
    "System areas (owned by root)",
    "System folders are not visible in this sandbox.",
    "The archive could not be created.",
    "The archive is placed next to the folder, and that location is write-protected.",
    "The delete list is empty.",
    "The item could not be moved",
    "The original is kept — usage goes up at first, until you delete it yourself.",
    "The scan does not know about the new archive yet",
    "The system locks these places away from every app. There is nothing there for you to delete.",
    "The trash already holds too many files of that name",
    "Theme",
    "This can take a while for large folders.",
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",
    "Tree",
    "Type",
    "Type to search",
    "Up one level",
    "Up one level (Alt+↑)",
    "Video",
    "View: colored map or expandable tree with exact figures",
    "Zoom in",
    "newer",
    "older",
    "s",
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",
    "“%s” is protected and cannot be moved to Trash.",
    "📦 Compress folder (tar.gz)",
    "🗑 Mark for deletion",
};

const char* const VALUES_ar[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_cs[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_da[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_de[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_el[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_es[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_fi[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_fr[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_he[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_hu[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_it[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_ja[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_ko[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_nl[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_pl[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_pt[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_ro[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_ru[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_sv[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_tr[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
};

const char* const VALUES_zh[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders skipped (no access)",  // 2
    "%s folders skipped (remote or FUSE mount)",  // 3
    "%s item(s) could not be moved to Trash.",  // 4
    "%s matches",  // 5
    "%s more items",  // 6
    "%s moved to Trash.",  // 7
    "%s problem(s) while scanning or deleting",  // 8
    "%s problem(s) · %s expected, skipped",  // 9
    "%s reclaimable",  // 10
    "%s used · %s free of %s",  // 11
    "&File",  // 12
    "&Help",  // 13
    "&Tools",  // 14
    "&View",  // 15
    "1 file",  // 16
    "1 match",  // 17
    "About %s",  // 18
    "Age",  // 19
    "Another user",  // 20
    "Another user's home directory",  // 21
    "Applications",  // 22
    "Archives",  // 23
    "Audio",  // 24
    "Automatic",  // 25
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 26
    "Cancel",  // 27
    "Cancel scan",  // 28
    "Choose",  // 29
    "Choose a folder or volume to see\nwhere your space is being used.",  // 30
    "Choose folder",  // 31
    "Clear",  // 32
    "Close",  // 33
    "Code/Data",  // 34
    "Color: by file type or by age (heat map)",  // 35
    "Compressing “%s” …",  // 36
    "Copy",  // 37
    "Could not write the trash record",  // 38
    "Count hard links only once",  // 39
    "Created",  // 40
    "Dark",  // 41
    "Del Mark for deletion",  // 42
    "Del Remove from delete list",  // 43
    "Delete",  // 44
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 45
    "Delete error",  // 46
    "Delete list",  // 47
    "Delete list – Largest first",  // 48
    "Delete list: %s · %s",  // 49
    "Delete permanently",  // 50
    "Deleted",  // 51
    "Deletion failed",  // 52
    "Deselect",  // 53
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 54
    "Detected junk – usually safe to remove",  // 55
    "Developed by",  // 56
    "Disclaimer",  // 57
    "Dismiss notice",  // 58
    "Documents",  // 59
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 60
    "E&xit",  // 61
    "Entire system (/)",  // 62
    "Expected, skipped",  // 63
    "File",  // 64
    "Files",  // 65
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 66
    "Folder packed",  // 67
    "Folders",  // 68
    "Frees up: %s",  // 69
    "Hide",  // 70
    "Home Folder",  // 71
    "Images",  // 72
    "In file manager",  // 73
    "Into the largest subfolder",  // 74
    "Into the largest subfolder (Alt+↓)",  // 75
    "Items go to the Trash and can be restored from there.",  // 76
    "Kelvora",  // 77
    "Language",  // 78
    "Light",  // 79
    "Log",  // 80
    "Log (%s)",  // 81
    "Map",  // 82
    "Mark for deletion",  // 83
    "Marked",  // 84
    "Modified",  // 85
    "Mount points",  // 86
    "Move %s item(s) · %s to Trash?",  // 87
    "Move to Trash",  // 88
    "Moved %s to Trash — space freed.",  // 89
    "Name",  // 90
    "Next",  // 91
    "No access",  // 92
    "No access – size unknown",  // 93
    "No matches",  // 94
    "No problems.",  // 95
    "No real problems.",  // 96
    "No trash folder is available for this location",  // 97
    "Nothing to show here.",  // 98
    "Open",  // 99
    "Open current folder in file manager",  // 100
    "Open in file manager",  // 101
    "Other",  // 102
    "Other apps' private data",  // 103
    "Otherwise everything mounted below the chosen folder is included.",  // 104
    "Packing failed",  // 105
    "Permission denied",  // 106
    "Protected",  // 107
    "Protected system location",  // 108
    "Quick Pick",  // 109
    "Read error (no access)",  // 110
    "Read error (skipped mount)",  // 111
    "Read-only location",  // 112
    "Remove from delete list",  // 113
    "Reopen the last scanned folder",  // 114
    "Rescan",  // 115
    "Run this once in a terminal, then start the app again:",  // 116
    "Scan",  // 117
    "Scan complete: %s files",  // 118
    "Scan started",  // 119
    "Scanning … on %s of %s CPU cores",  // 120
    "Search",  // 121
    "Settings",  // 122
    "Share",  // 123
    "Show",  // 124
    "Show all",  // 125
    "Show log",  // 126
    "Size",  // 127
    "Sizes show the space actually occupied on disk.",  // 128
    "Small files",  // 129
    "Stay on one filesystem",  // 130
    "System",  // 131
    "System areas (owned by root)",  // 132
    "System folders are not visible in this sandbox.",  // 133
    "The archive could not be created.",  // 134
    "The archive is placed next to the folder, and that location is write-protected.",  // 135
    "The delete list is empty.",  // 136
    "The item could not be moved",  // 137
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 138
    "The scan does not know about the new archive yet",  // 139
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 140
    "The trash already holds too many files of that name",  // 141
    "Theme",  // 142
    "This can take a while for large folders.",  // 143
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 144
    "Tree",  // 145
    "Type",  // 146
    "Type to search",  // 147
    "Up one level",  // 148
    "Up one level (Alt+↑)",  // 149
    "Video",  // 150
    "View: colored map or expandable tree with exact figures",  // 151
    "Zoom in",  // 152
    "newer",  // 153
    "older",  // 154
    "s",  // 155
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 156
    "“%s” is protected and cannot be moved to Trash.",  // 157
    "📦 Compress folder (tar.gz)",  // 158
    "🗑 Mark for deletion",  // 159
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
