#include "i18n_data.h"

// Translations are kept one language per array, index for index parallel to KEYS; the comment
// beside each text names its index.

namespace i18n_data {

const char* const KEYS[KEY_COUNT] = {
    "%s file scanned|%s files scanned",  // 0
    "%s file|%s files",  // 1
    "%s folder skipped (already counted elsewhere)|%s folders skipped (already counted elsewhere)",  // 2
    "%s folder skipped (another file system)|%s folders skipped (other file systems)",  // 3
    "%s folder skipped (no access)|%s folders skipped (no access)",  // 4
    "%s folder skipped (remote or FUSE mount)|%s folders skipped (remote or FUSE mounts)",  // 5
    "%s folder skipped (system area or disk image)|%s folders skipped (system areas or disk images)",  // 6
    "%s item(s) could not be moved to Trash.",  // 7
    "%s match|%s matches",  // 8
    "%s more item|%s more items",  // 9
    "%s moved to Trash.",  // 10
    "%s problem(s) while scanning or deleting",  // 11
    "%s problem(s) · %s expected, skipped",  // 12
    "%s reclaimable",  // 13
    "%s used · %s free of %s",  // 14
    "&File",  // 15
    "&Help",  // 16
    "&Tools",  // 17
    "&View",  // 18
    "About %s",  // 19
    "Age",  // 20
    "Already counted at another place – not scanned again",  // 21
    "Another file system – not scanned",  // 22
    "Another user",  // 23
    "Another user's home directory",  // 24
    "Applications",  // 25
    "Archives",  // 26
    "Audio",  // 27
    "Automatic",  // 28
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 29
    "Cancel",  // 30
    "Cancel scan",  // 31
    "Choose",  // 32
    "Choose a folder or volume to see\nwhere your space is being used.",  // 33
    "Choose folder",  // 34
    "Clear",  // 35
    "Close",  // 36
    "Code/Data",  // 37
    "Color: by file type or by age (heat map)",  // 38
    "Compressing “%s” …",  // 39
    "Copy",  // 40
    "Could not write the trash record",  // 41
    "Count hard links only once",  // 42
    "Created",  // 43
    "Dark",  // 44
    "Del Mark for deletion",  // 45
    "Del Remove from delete list",  // 46
    "Delete",  // 47
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 48
    "Delete error",  // 49
    "Delete list",  // 50
    "Delete list – Largest first",  // 51
    "Delete list: %s · %s",  // 52
    "Delete permanently",  // 53
    "Deleted",  // 54
    "Deletion failed",  // 55
    "Deselect",  // 56
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 57
    "Detected junk – usually safe to remove",  // 58
    "Developed by",  // 59
    "Disclaimer",  // 60
    "Dismiss notice",  // 61
    "Documents",  // 62
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 63
    "E&xit",  // 64
    "Entire system (/)",  // 65
    "Expected, skipped",  // 66
    "File",  // 67
    "Files",  // 68
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 69
    "Folder packed",  // 70
    "Folders",  // 71
    "Frees up: %s",  // 72
    "Hide",  // 73
    "Home Folder",  // 74
    "Images",  // 75
    "In file manager",  // 76
    "Into the largest subfolder",  // 77
    "Into the largest subfolder (Alt+↓)",  // 78
    "Items go to the Trash and can be restored from there.",  // 79
    "Kelvora",  // 80
    "Language",  // 81
    "Light",  // 82
    "Log",  // 83
    "Log (%s)",  // 84
    "Map",  // 85
    "Mark for deletion",  // 86
    "Marked",  // 87
    "Modified",  // 88
    "Mount points",  // 89
    "Move %s item(s) · %s to Trash?",  // 90
    "Move to Trash",  // 91
    "Moved %s to Trash — space freed.",  // 92
    "Name",  // 93
    "Next",  // 94
    "No access",  // 95
    "No access – size unknown",  // 96
    "No file manager answered, and no program for opening folders is installed. Install a file manager, or open this location yourself.",  // 97
    "No file manager found",  // 98
    "No matches",  // 99
    "No problems.",  // 100
    "No real problems.",  // 101
    "No trash folder is available for this location",  // 102
    "Not scanned",  // 103
    "Nothing to show here.",  // 104
    "Open",  // 105
    "Open current folder in file manager",  // 106
    "Open in file manager",  // 107
    "Other",  // 108
    "Other apps' private data",  // 109
    "Otherwise everything mounted below the chosen folder is included.",  // 110
    "Packing failed",  // 111
    "Permission denied",  // 112
    "Protected",  // 113
    "Protected system location",  // 114
    "Quick Pick",  // 115
    "Read error (no access)",  // 116
    "Read error (skipped mount)",  // 117
    "Read-only location",  // 118
    "Remote or FUSE mount – not scanned",  // 119
    "Remove from delete list",  // 120
    "Reopen the last scanned folder",  // 121
    "Rescan",  // 122
    "Run this once in a terminal, then start the app again:",  // 123
    "Scan",  // 124
    "Scan complete: %s file|Scan complete: %s files",  // 125
    "Scan started",  // 126
    "Scanning … on %s of %s CPU core|Scanning … on %s of %s CPU cores",  // 127
    "Search",  // 128
    "Settings",  // 129
    "Share",  // 130
    "Show",  // 131
    "Show all",  // 132
    "Show log",  // 133
    "Size",  // 134
    "Sizes show the space actually occupied on disk.",  // 135
    "Small files",  // 136
    "Stay on one filesystem",  // 137
    "System",  // 138
    "System area or disk image – not scanned",  // 139
    "System areas (owned by root)",  // 140
    "System folders are not visible in this sandbox.",  // 141
    "The archive could not be created.",  // 142
    "The archive is placed next to the folder, and that location is write-protected.",  // 143
    "The delete list is empty.",  // 144
    "The item could not be moved",  // 145
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 146
    "The scan does not know about the new archive yet",  // 147
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 148
    "The trash already holds too many files of that name",  // 149
    "Theme",  // 150
    "This can take a while for large folders.",  // 151
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 152
    "Tree",  // 153
    "Type",  // 154
    "Type to search",  // 155
    "Up one level",  // 156
    "Up one level (Alt+↑)",  // 157
    "Video",  // 158
    "View: colored map or expandable tree with exact figures",  // 159
    "Zoom in",  // 160
    "newer",  // 161
    "older",  // 162
    "s",  // 163
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 164
    "“%s” is protected and cannot be moved to Trash.",  // 165
    "📦 Compress folder (tar.gz)",  // 166
    "🗑 Mark for deletion",  // 167
};

// English is the keys themselves.
const char* const VALUES_en[KEY_COUNT] = {
    "%s file scanned|%s files scanned",
    "%s file|%s files",
    "%s folder skipped (already counted elsewhere)|%s folders skipped (already counted elsewhere)",
    "%s folder skipped (another file system)|%s folders skipped (other file systems)",
    "%s folder skipped (no access)|%s folders skipped (no access)",
    "%s folder skipped (remote or FUSE mount)|%s folders skipped (remote or FUSE mounts)",
    "%s folder skipped (system area or disk image)|%s folders skipped (system areas or disk images)",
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
    "About %s",
    "Age",
    "Already counted at another place – not scanned again",
    "Another file system – not scanned",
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
    "No file manager answered, and no program for opening folders is installed. Install a file manager, or open this location yourself.",
    "No file manager found",
    "No matches",
    "No problems.",
    "No real problems.",
    "No trash folder is available for this location",
    "Not scanned",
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
    "Remote or FUSE mount – not scanned",
    "Remove from delete list",
    "Reopen the last scanned folder",
    "Rescan",
    "Run this once in a terminal, then start the app again:",
    "Scan",
    "Scan complete: %s file|Scan complete: %s files",
    "Scan started",
    "Scanning … on %s of %s CPU core|Scanning … on %s of %s CPU cores",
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
    "System area or disk image – not scanned",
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
    "تم فحص %s ملف|تم فحص %s ملف|تم فحص %s ملف|تم فحص %s ملفات|تم فحص %s ملفًا|تم فحص %s ملف",  // 0
    "%s ملف|%s ملف|%s ملف|%s ملفات|%s ملفًا|%s ملف",  // 1
    "تم تخطي %s مجلد (احتُسبت في مكان آخر)|تم تخطي %s مجلد (احتُسب في مكان آخر)|تم تخطي %s مجلد (احتُسبت في مكان آخر)|تم تخطي %s مجلدات (احتُسبت في مكان آخر)|تم تخطي %s مجلدًا (احتُسبت في مكان آخر)|تم تخطي %s مجلد (احتُسبت في مكان آخر)",  // 2
    "تم تخطي %s مجلد (أنظمة ملفات أخرى)|تم تخطي %s مجلد (نظام ملفات آخر)|تم تخطي %s مجلد (أنظمة ملفات أخرى)|تم تخطي %s مجلدات (أنظمة ملفات أخرى)|تم تخطي %s مجلدًا (أنظمة ملفات أخرى)|تم تخطي %s مجلد (أنظمة ملفات أخرى)",  // 3
    "تم تخطي %s مجلد (لا صلاحية وصول)|تم تخطي %s مجلد (لا صلاحية وصول)|تم تخطي %s مجلد (لا صلاحية وصول)|تم تخطي %s مجلدات (لا صلاحية وصول)|تم تخطي %s مجلدًا (لا صلاحية وصول)|تم تخطي %s مجلد (لا صلاحية وصول)",  // 4
    "تم تخطي %s مجلد (وصلات بعيدة أو FUSE)|تم تخطي %s مجلد (وصل بعيد أو FUSE)|تم تخطي %s مجلد (وصلات بعيدة أو FUSE)|تم تخطي %s مجلدات (وصلات بعيدة أو FUSE)|تم تخطي %s مجلدًا (وصلات بعيدة أو FUSE)|تم تخطي %s مجلد (وصلات بعيدة أو FUSE)",  // 5
    "تم تخطي %s مجلد (مناطق نظام أو صور أقراص)|تم تخطي %s مجلد (منطقة نظام أو صورة قرص)|تم تخطي %s مجلد (مناطق نظام أو صور أقراص)|تم تخطي %s مجلدات (مناطق نظام أو صور أقراص)|تم تخطي %s مجلدًا (مناطق نظام أو صور أقراص)|تم تخطي %s مجلد (مناطق نظام أو صور أقراص)",  // 6
    "العناصر التي تعذّر نقلها إلى المهملات: %s.",  // 7
    "%s نتيجة|%s نتيجة|%s نتيجة|%s نتائج|%s نتيجةً|%s نتيجة",  // 8
    "%s عنصر آخر|%s عنصر آخر|%s عنصر آخر|%s عناصر أخرى|%s عنصرًا آخر|%s عنصر آخر",  // 9
    "نُقل %s إلى المهملات.",  // 10
    "المشكلات أثناء الفحص أو الحذف: %s",  // 11
    "المشكلات: %s · متوقعة ومتخطاة: %s",  // 12
    "يمكن تحرير %s",  // 13
    "مستخدَم %s · متاح %s من %s",  // 14
    "&ملف",  // 15
    "&مساعدة",  // 16
    "&أدوات",  // 17
    "&عرض",  // 18
    "عن %s",  // 19
    "العمر",  // 20
    "محتسَب في مكان آخر – لم يُفحص مرة ثانية",  // 21
    "نظام ملفات آخر – لم يُفحص",  // 22
    "مستخدم آخر",  // 23
    "مجلد المنزل لمستخدم آخر",  // 24
    "التطبيقات",  // 25
    "الأرشيفات",  // 26
    "الصوت",  // 27
    "تلقائي",  // 28
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 29
    "ألغِ",  // 30
    "ألغِ الفحص",  // 31
    "اختر",  // 32
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 33
    "اختر مجلدًا",  // 34
    "أفرغ",  // 35
    "أغلق",  // 36
    "شفرة/بيانات",  // 37
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 38
    "يجري ضغط «%s» …",  // 39
    "انسخ",  // 40
    "تعذّرت كتابة سجل المهملات",  // 41
    "احسب الروابط الصلبة مرة واحدة فقط",  // 42
    "أُنشئ",  // 43
    "داكن",  // 44
    "Del علّم للحذف",  // 45
    "Del أزل من قائمة الحذف",  // 46
    "احذف",  // 47
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 48
    "خطأ في الحذف",  // 49
    "قائمة الحذف",  // 50
    "قائمة الحذف – الأكبر أولًا",  // 51
    "قائمة الحذف: %s · %s",  // 52
    "احذف نهائيًا",  // 53
    "حُذف",  // 54
    "فشل الحذف",  // 55
    "ألغِ التحديد",  // 56
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 57
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 58
    "من تطوير",  // 59
    "إخلاء المسؤولية",  // 60
    "تجاهل الإشعار",  // 61
    "المستندات",  // 62
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 63
    "&خروج",  // 64
    "النظام بأكمله (/)",  // 65
    "متوقعة، متخطاة",  // 66
    "ملف",  // 67
    "الملفات",  // 68
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 69
    "ضُغط المجلد",  // 70
    "المجلدات",  // 71
    "يحرّر: %s",  // 72
    "أخفِ",  // 73
    "مجلد المنزل",  // 74
    "الصور",  // 75
    "في مدير الملفات",  // 76
    "إلى أكبر مجلد فرعي",  // 77
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 78
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 79
    "Kelvora",  // 80
    "اللغة",  // 81
    "فاتح",  // 82
    "السجل",  // 83
    "السجل (%s)",  // 84
    "خريطة",  // 85
    "علّم للحذف",  // 86
    "معلَّم",  // 87
    "عُدّل",  // 88
    "نقاط الوصل",  // 89
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 90
    "انقل إلى المهملات",  // 91
    "نُقل %s إلى المهملات — حُرّرت المساحة.",  // 92
    "الاسم",  // 93
    "التالي",  // 94
    "لا صلاحية وصول",  // 95
    "لا صلاحية وصول – الحجم مجهول",  // 96
    "لم يستجب أي مدير ملفات، ولا يوجد برنامج مثبّت لفتح المجلدات. ثبّت مدير ملفات، أو افتح هذا الموقع بنفسك.",  // 97
    "لم يُعثر على مدير ملفات",  // 98
    "لا نتائج مطابقة",  // 99
    "لا مشكلات.",  // 100
    "لا مشكلات حقيقية.",  // 101
    "لا توجد مهملات متاحة لهذا المكان",  // 102
    "لم يُفحص",  // 103
    "لا شيء لعرضه هنا.",  // 104
    "افتح",  // 105
    "افتح المجلد الحالي في مدير الملفات",  // 106
    "افتح في مدير الملفات",  // 107
    "أخرى",  // 108
    "البيانات الخاصة بتطبيقات أخرى",  // 109
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 110
    "فشل الضغط",  // 111
    "رُفض الإذن",  // 112
    "محمي",  // 113
    "مكان نظام محمي",  // 114
    "اختيار سريع",  // 115
    "خطأ في القراءة (لا صلاحية وصول)",  // 116
    "خطأ في القراءة (وصل متخطى)",  // 117
    "مكان للقراءة فقط",  // 118
    "وصل بعيد أو FUSE – لم يُفحص",  // 119
    "أزل من قائمة الحذف",  // 120
    "أعد فتح آخر مجلد مفحوص",  // 121
    "أعد الفحص",  // 122
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 123
    "الفحص",  // 124
    "اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملف|اكتمل الفحص: %s ملفات|اكتمل الفحص: %s ملفًا|اكتمل الفحص: %s ملف",  // 125
    "بدأ الفحص",  // 126
    "يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج|يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 127
    "ابحث",  // 128
    "الإعدادات",  // 129
    "الحصة",  // 130
    "أظهر",  // 131
    "أظهر الكل",  // 132
    "أظهر السجل",  // 133
    "الحجم",  // 134
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 135
    "ملفات صغيرة",  // 136
    "ابقَ ضمن نظام ملفات واحد",  // 137
    "النظام",  // 138
    "منطقة نظام أو صورة قرص – لم تُفحص",  // 139
    "مناطق النظام (يملكها الجذر)",  // 140
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 141
    "تعذّر إنشاء الأرشيف.",  // 142
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 143
    "قائمة الحذف فارغة.",  // 144
    "تعذّر نقل العنصر",  // 145
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 146
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 147
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 148
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 149
    "السمة",  // 150
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 151
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 152
    "شجرة",  // 153
    "النوع",  // 154
    "اكتب للبحث",  // 155
    "مستوى واحد لأعلى",  // 156
    "مستوى واحد لأعلى (Alt+↑)",  // 157
    "الفيديو",  // 158
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 159
    "قرّب",  // 160
    "أحدث",  // 161
    "أقدم",  // 162
    "ث",  // 163
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 164
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 165
    "📦 اضغط المجلد (tar.gz)",  // 166
    "🗑 علّم للحذف",  // 167
};

const char* const VALUES_cs[KEY_COUNT] = {
    "Prohledán %s soubor|Prohledány %s soubory|Prohledáno %s souborů",  // 0
    "%s soubor|%s soubory|%s souborů",  // 1
    "Přeskočena %s složka (už započtená jinde)|Přeskočeny %s složky (už započtené jinde)|Přeskočeno %s složek (už započtené jinde)",  // 2
    "Přeskočena %s složka (jiný souborový systém)|Přeskočeny %s složky (jiné souborové systémy)|Přeskočeno %s složek (jiné souborové systémy)",  // 3
    "Přeskočena %s složka (bez přístupu)|Přeskočeny %s složky (bez přístupu)|Přeskočeno %s složek (bez přístupu)",  // 4
    "Přeskočena %s složka (vzdálené připojení nebo FUSE)|Přeskočeny %s složky (vzdálená připojení nebo FUSE)|Přeskočeno %s složek (vzdálená připojení nebo FUSE)",  // 5
    "Přeskočena %s složka (systémová oblast nebo obraz disku)|Přeskočeny %s složky (systémové oblasti nebo obrazy disků)|Přeskočeno %s složek (systémové oblasti nebo obrazy disků)",  // 6
    "Do koše se nepodařilo přesunout položky: %s.",  // 7
    "%s výsledek|%s výsledky|%s výsledků",  // 8
    "%s další položka|%s další položky|%s dalších položek",  // 9
    "Přesunuto do koše: %s.",  // 10
    "Problémy při prohledávání nebo mazání: %s",  // 11
    "Problémy: %s · očekávané, přeskočené: %s",  // 12
    "Lze uvolnit: %s",  // 13
    "Využito %s · volno %s z %s",  // 14
    "&Soubor",  // 15
    "Nápo&věda",  // 16
    "&Nástroje",  // 17
    "&Zobrazit",  // 18
    "O aplikaci %s",  // 19
    "Stáří",  // 20
    "Už započteno jinde – znovu neprohledáno",  // 21
    "Jiný souborový systém – neprohledáno",  // 22
    "Jiný uživatel",  // 23
    "Domovská složka jiného uživatele",  // 24
    "Aplikace",  // 25
    "Archivy",  // 26
    "Zvuk",  // 27
    "Automaticky",  // 28
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 29
    "Zrušit",  // 30
    "Zrušit prohledávání",  // 31
    "Vybrat",  // 32
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 33
    "Vybrat složku",  // 34
    "Vyprázdnit",  // 35
    "Zavřít",  // 36
    "Kód/data",  // 37
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 38
    "Komprimuje se „%s“…",  // 39
    "Kopírovat",  // 40
    "Nepodařilo se zapsat záznam koše",  // 41
    "Počítat pevné odkazy jen jednou",  // 42
    "Vytvořeno",  // 43
    "Tmavý",  // 44
    "Del Označit ke smazání",  // 45
    "Del Odebrat ze seznamu ke smazání",  // 46
    "Smazat",  // 47
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 48
    "Chyba při mazání",  // 49
    "Seznam ke smazání",  // 50
    "Seznam ke smazání – největší první",  // 51
    "Seznam ke smazání: %s · %s",  // 52
    "Trvale smazat",  // 53
    "Smazáno",  // 54
    "Mazání selhalo",  // 55
    "Zrušit výběr",  // 56
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 57
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 58
    "Vyvinul",  // 59
    "Upozornění",  // 60
    "Zavřít oznámení",  // 61
    "Dokumenty",  // 62
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 63
    "&Ukončit",  // 64
    "Celý systém (/)",  // 65
    "Očekávané, přeskočené",  // 66
    "Soubor",  // 67
    "Soubory",  // 68
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 69
    "Složka zkomprimována",  // 70
    "Složky",  // 71
    "Uvolní: %s",  // 72
    "Skrýt",  // 73
    "Domovská složka",  // 74
    "Obrázky",  // 75
    "Ve správci souborů",  // 76
    "Do největší podsložky",  // 77
    "Do největší podsložky (Alt+↓)",  // 78
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 79
    "Kelvora",  // 80
    "Jazyk",  // 81
    "Světlý",  // 82
    "Protokol",  // 83
    "Protokol (%s)",  // 84
    "Mapa",  // 85
    "Označit ke smazání",  // 86
    "Označeno",  // 87
    "Změněno",  // 88
    "Přípojné body",  // 89
    "Přesunout do koše položky: %s · %s?",  // 90
    "Přesunout do koše",  // 91
    "Do koše přesunuto %s — místo uvolněno.",  // 92
    "Název",  // 93
    "Další",  // 94
    "Bez přístupu",  // 95
    "Bez přístupu – velikost neznámá",  // 96
    "Žádný správce souborů neodpověděl a není nainstalován žádný program pro otevírání složek. Nainstalujte správce souborů, nebo toto umístění otevřete sami.",  // 97
    "Nebyl nalezen žádný správce souborů",  // 98
    "Žádné výsledky",  // 99
    "Žádné problémy.",  // 100
    "Žádné skutečné problémy.",  // 101
    "Pro toto umístění není k dispozici žádný koš",  // 102
    "Neprohledáno",  // 103
    "Není tu nic k zobrazení.",  // 104
    "Otevřít",  // 105
    "Otevřít aktuální složku ve správci souborů",  // 106
    "Otevřít ve správci souborů",  // 107
    "Ostatní",  // 108
    "Soukromá data jiných aplikací",  // 109
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 110
    "Komprimace selhala",  // 111
    "Přístup odepřen",  // 112
    "Chráněno",  // 113
    "Chráněné systémové umístění",  // 114
    "Rychlý výběr",  // 115
    "Chyba čtení (bez přístupu)",  // 116
    "Chyba čtení (přeskočené připojení)",  // 117
    "Umístění jen pro čtení",  // 118
    "Vzdálené připojení nebo FUSE – neprohledáno",  // 119
    "Odebrat ze seznamu ke smazání",  // 120
    "Znovu otevřít naposledy prohledanou složku",  // 121
    "Znovu prohledat",  // 122
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 123
    "Prohledávání",  // 124
    "Prohledávání dokončeno: %s soubor|Prohledávání dokončeno: %s soubory|Prohledávání dokončeno: %s souborů",  // 125
    "Prohledávání zahájeno",  // 126
    "Prohledávání… na %s z %s jádra procesoru|Prohledávání… na %s z %s jader procesoru|Prohledávání… na %s z %s jader procesoru",  // 127
    "Hledat",  // 128
    "Nastavení",  // 129
    "Podíl",  // 130
    "Zobrazit",  // 131
    "Zobrazit vše",  // 132
    "Zobrazit protokol",  // 133
    "Velikost",  // 134
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 135
    "Malé soubory",  // 136
    "Zůstat na jednom souborovém systému",  // 137
    "Systém",  // 138
    "Systémová oblast nebo obraz disku – neprohledáno",  // 139
    "Systémové oblasti (vlastní root)",  // 140
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 141
    "Archiv se nepodařilo vytvořit.",  // 142
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 143
    "Seznam ke smazání je prázdný.",  // 144
    "Položku se nepodařilo přesunout",  // 145
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 146
    "Prohledávání o novém archivu zatím neví",  // 147
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 148
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 149
    "Motiv",  // 150
    "U velkých složek to může chvíli trvat.",  // 151
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 152
    "Strom",  // 153
    "Typ",  // 154
    "Pište pro hledání",  // 155
    "O úroveň výš",  // 156
    "O úroveň výš (Alt+↑)",  // 157
    "Video",  // 158
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 159
    "Přiblížit",  // 160
    "novější",  // 161
    "starší",  // 162
    "s",  // 163
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 164
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 165
    "📦 Komprimovat složku (tar.gz)",  // 166
    "🗑 Označit ke smazání",  // 167
};

const char* const VALUES_da[KEY_COUNT] = {
    "%s fil skannet|%s filer skannet",  // 0
    "%s fil|%s filer",  // 1
    "%s mappe sprunget over (allerede talt med et andet sted)|%s mapper sprunget over (allerede talt med et andet sted)",  // 2
    "%s mappe sprunget over (et andet filsystem)|%s mapper sprunget over (andre filsystemer)",  // 3
    "%s mappe sprunget over (ingen adgang)|%s mapper sprunget over (ingen adgang)",  // 4
    "%s mappe sprunget over (netværks- eller FUSE-montering)|%s mapper sprunget over (netværks- eller FUSE-monteringer)",  // 5
    "%s mappe sprunget over (systemområde eller diskaftryk)|%s mapper sprunget over (systemområder eller diskaftryk)",  // 6
    "%s element(er) kunne ikke flyttes til papirkurven.",  // 7
    "%s resultat|%s resultater",  // 8
    "%s element mere|%s elementer mere",  // 9
    "%s flyttet til papirkurven.",  // 10
    "%s problem(er) under skanning eller sletning",  // 11
    "%s problem(er) · %s forventede, sprunget over",  // 12
    "%s kan frigøres",  // 13
    "%s brugt · %s ledig af %s",  // 14
    "&Fil",  // 15
    "&Hjælp",  // 16
    "Værk&tøjer",  // 17
    "&Vis",  // 18
    "Om %s",  // 19
    "Alder",  // 20
    "Allerede talt med et andet sted – ikke skannet igen",  // 21
    "Et andet filsystem – ikke skannet",  // 22
    "Anden bruger",  // 23
    "En anden brugers hjemmemappe",  // 24
    "Programmer",  // 25
    "Arkiver",  // 26
    "Lyd",  // 27
    "Automatisk",  // 28
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 29
    "Annuller",  // 30
    "Annuller skanning",  // 31
    "Vælg",  // 32
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 33
    "Vælg mappe",  // 34
    "Ryd",  // 35
    "Luk",  // 36
    "Kode/data",  // 37
    "Farve: efter filtype eller efter alder (varmekort)",  // 38
    "Komprimerer “%s” …",  // 39
    "Kopiér",  // 40
    "Kunne ikke skrive papirkurvsoplysningerne",  // 41
    "Tæl hårde links kun én gang",  // 42
    "Oprettet",  // 43
    "Mørk",  // 44
    "Del Markér til sletning",  // 45
    "Del Fjern fra slettelisten",  // 46
    "Slet",  // 47
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 48
    "Fejl ved sletning",  // 49
    "Sletteliste",  // 50
    "Sletteliste – største først",  // 51
    "Sletteliste: %s · %s",  // 52
    "Slet permanent",  // 53
    "Slettet",  // 54
    "Sletning mislykkedes",  // 55
    "Fravælg",  // 56
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 57
    "Fundet skrald – normalt sikkert at fjerne",  // 58
    "Udviklet af",  // 59
    "Ansvarsfraskrivelse",  // 60
    "Luk meddelelse",  // 61
    "Dokumenter",  // 62
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 63
    "&Afslut",  // 64
    "Hele systemet (/)",  // 65
    "Forventede, sprunget over",  // 66
    "Fil",  // 67
    "Filer",  // 68
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 69
    "Mappe komprimeret",  // 70
    "Mapper",  // 71
    "Frigør: %s",  // 72
    "Skjul",  // 73
    "Hjemmemappe",  // 74
    "Billeder",  // 75
    "I filhåndtering",  // 76
    "Ind i den største undermappe",  // 77
    "Ind i den største undermappe (Alt+↓)",  // 78
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 79
    "Kelvora",  // 80
    "Sprog",  // 81
    "Lys",  // 82
    "Logbog",  // 83
    "Logbog (%s)",  // 84
    "Kort",  // 85
    "Markér til sletning",  // 86
    "Markeret",  // 87
    "Ændret",  // 88
    "Monteringspunkter",  // 89
    "Flyt %s element(er) · %s til papirkurven?",  // 90
    "Flyt til papirkurven",  // 91
    "Flyttede %s til papirkurven — plads frigjort.",  // 92
    "Navn",  // 93
    "Næste",  // 94
    "Ingen adgang",  // 95
    "Ingen adgang – størrelse ukendt",  // 96
    "Ingen filhåndtering svarede, og der er ikke installeret noget program til at åbne mapper. Installér en filhåndtering, eller åbn placeringen selv.",  // 97
    "Ingen filhåndtering fundet",  // 98
    "Ingen resultater",  // 99
    "Ingen problemer.",  // 100
    "Ingen egentlige problemer.",  // 101
    "Der findes ingen papirkurv til denne placering",  // 102
    "Ikke skannet",  // 103
    "Her er intet at vise.",  // 104
    "Åbn",  // 105
    "Åbn den aktuelle mappe i filhåndtering",  // 106
    "Åbn i filhåndtering",  // 107
    "Andet",  // 108
    "Andre programmers private data",  // 109
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 110
    "Komprimering mislykkedes",  // 111
    "Adgang nægtet",  // 112
    "Beskyttet",  // 113
    "Beskyttet systemplacering",  // 114
    "Hurtigvalg",  // 115
    "Læsefejl (ingen adgang)",  // 116
    "Læsefejl (montering sprunget over)",  // 117
    "Skrivebeskyttet placering",  // 118
    "Netværks- eller FUSE-montering – ikke skannet",  // 119
    "Fjern fra slettelisten",  // 120
    "Genåbn den sidst skannede mappe",  // 121
    "Skan igen",  // 122
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 123
    "Skanning",  // 124
    "Skanning færdig: %s fil|Skanning færdig: %s filer",  // 125
    "Skanning startet",  // 126
    "Skanner … på %s af %s CPU-kerne|Skanner … på %s af %s CPU-kerner",  // 127
    "Søg",  // 128
    "Indstillinger",  // 129
    "Andel",  // 130
    "Vis",  // 131
    "Vis alle",  // 132
    "Vis logbog",  // 133
    "Størrelse",  // 134
    "Størrelser viser den plads, der faktisk optages på disken.",  // 135
    "Små filer",  // 136
    "Bliv på ét filsystem",  // 137
    "System",  // 138
    "Systemområde eller diskaftryk – ikke skannet",  // 139
    "Systemområder (ejet af root)",  // 140
    "Systemmapper er ikke synlige i denne sandkasse.",  // 141
    "Arkivet kunne ikke oprettes.",  // 142
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 143
    "Slettelisten er tom.",  // 144
    "Elementet kunne ikke flyttes",  // 145
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 146
    "Skanningen kender endnu ikke det nye arkiv",  // 147
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 148
    "Papirkurven indeholder allerede for mange filer med det navn",  // 149
    "Tema",  // 150
    "Det kan tage et stykke tid for store mapper.",  // 151
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 152
    "Træ",  // 153
    "Type",  // 154
    "Skriv for at søge",  // 155
    "Et niveau op",  // 156
    "Et niveau op (Alt+↑)",  // 157
    "Video",  // 158
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 159
    "Zoom ind",  // 160
    "nyere",  // 161
    "ældre",  // 162
    "s",  // 163
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 164
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 165
    "📦 Komprimér mappe (tar.gz)",  // 166
    "🗑 Markér til sletning",  // 167
};

const char* const VALUES_de[KEY_COUNT] = {
    "%s Datei gescannt|%s Dateien gescannt",  // 0
    "%s Datei|%s Dateien",  // 1
    "%s Ordner übersprungen (bereits an anderer Stelle gezählt)|%s Ordner übersprungen (bereits an anderer Stelle gezählt)",  // 2
    "%s Ordner übersprungen (anderes Dateisystem)|%s Ordner übersprungen (andere Dateisysteme)",  // 3
    "%s Ordner übersprungen (kein Zugriff)|%s Ordner übersprungen (kein Zugriff)",  // 4
    "%s Ordner übersprungen (Netzwerk- oder FUSE-Einhängepunkt)|%s Ordner übersprungen (Netzwerk- oder FUSE-Einhängepunkte)",  // 5
    "%s Ordner übersprungen (Systembereich oder Datenträgerabbild)|%s Ordner übersprungen (Systembereiche oder Datenträgerabbilder)",  // 6
    "%s Element(e) konnten nicht in den Papierkorb verschoben werden.",  // 7
    "%s Treffer|%s Treffer",  // 8
    "%s weiteres Element|%s weitere Elemente",  // 9
    "%s in den Papierkorb verschoben.",  // 10
    "%s Problem(e) beim Scannen oder Löschen",  // 11
    "%s Problem(e) · %s erwartet, übersprungen",  // 12
    "%s freigebbar",  // 13
    "%s belegt · %s frei von %s",  // 14
    "&Datei",  // 15
    "&Hilfe",  // 16
    "&Werkzeuge",  // 17
    "&Ansicht",  // 18
    "Über %s",  // 19
    "Alter",  // 20
    "Bereits an anderer Stelle gezählt – nicht erneut gescannt",  // 21
    "Anderes Dateisystem – nicht gescannt",  // 22
    "Anderer Benutzer",  // 23
    "Persönlicher Ordner eines anderen Benutzers",  // 24
    "Anwendungen",  // 25
    "Archive",  // 26
    "Audio",  // 27
    "Automatisch",  // 28
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 29
    "Abbrechen",  // 30
    "Scan abbrechen",  // 31
    "Auswählen",  // 32
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 33
    "Ordner wählen",  // 34
    "Leeren",  // 35
    "Schließen",  // 36
    "Code/Daten",  // 37
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 38
    "„%s“ wird komprimiert …",  // 39
    "Kopieren",  // 40
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 41
    "Harte Links nur einmal zählen",  // 42
    "Erstellt",  // 43
    "Dunkel",  // 44
    "Entf Zum Löschen vormerken",  // 45
    "Entf Aus der Löschliste entfernen",  // 46
    "Löschen",  // 47
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 48
    "Fehler beim Löschen",  // 49
    "Löschliste",  // 50
    "Löschliste – größte zuerst",  // 51
    "Löschliste: %s · %s",  // 52
    "Endgültig löschen",  // 53
    "Gelöscht",  // 54
    "Löschen fehlgeschlagen",  // 55
    "Auswahl aufheben",  // 56
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 57
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 58
    "Entwickelt von",  // 59
    "Haftungsausschluss",  // 60
    "Hinweis schließen",  // 61
    "Dokumente",  // 62
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 63
    "&Beenden",  // 64
    "Gesamtes System (/)",  // 65
    "Erwartet, übersprungen",  // 66
    "Datei",  // 67
    "Dateien",  // 68
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 69
    "Ordner komprimiert",  // 70
    "Ordner",  // 71
    "Gibt frei: %s",  // 72
    "Ausblenden",  // 73
    "Persönlicher Ordner",  // 74
    "Bilder",  // 75
    "Im Dateimanager",  // 76
    "In den größten Unterordner",  // 77
    "In den größten Unterordner (Alt+↓)",  // 78
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 79
    "Kelvora",  // 80
    "Sprache",  // 81
    "Hell",  // 82
    "Protokoll",  // 83
    "Protokoll (%s)",  // 84
    "Karte",  // 85
    "Zum Löschen vormerken",  // 86
    "Vorgemerkt",  // 87
    "Geändert",  // 88
    "Einhängepunkte",  // 89
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 90
    "In den Papierkorb verschieben",  // 91
    "%s in den Papierkorb verschoben – Speicherplatz freigegeben.",  // 92
    "Name",  // 93
    "Nächster",  // 94
    "Kein Zugriff",  // 95
    "Kein Zugriff – Größe unbekannt",  // 96
    "Kein Dateimanager hat geantwortet, und es ist kein Programm zum Öffnen von Ordnern installiert. Installieren Sie einen Dateimanager oder öffnen Sie diesen Ort selbst.",  // 97
    "Kein Dateimanager gefunden",  // 98
    "Keine Treffer",  // 99
    "Keine Probleme.",  // 100
    "Keine echten Probleme.",  // 101
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 102
    "Nicht gescannt",  // 103
    "Hier gibt es nichts anzuzeigen.",  // 104
    "Öffnen",  // 105
    "Aktuellen Ordner im Dateimanager öffnen",  // 106
    "Im Dateimanager öffnen",  // 107
    "Sonstiges",  // 108
    "Private Daten anderer Apps",  // 109
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 110
    "Komprimieren fehlgeschlagen",  // 111
    "Zugriff verweigert",  // 112
    "Geschützt",  // 113
    "Geschützter Systemort",  // 114
    "Schnellauswahl",  // 115
    "Lesefehler (kein Zugriff)",  // 116
    "Lesefehler (Einhängepunkt übersprungen)",  // 117
    "Schreibgeschützter Ort",  // 118
    "Netzwerk- oder FUSE-Einhängepunkt – nicht gescannt",  // 119
    "Aus der Löschliste entfernen",  // 120
    "Zuletzt gescannten Ordner erneut öffnen",  // 121
    "Neu scannen",  // 122
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 123
    "Scannen",  // 124
    "Scan abgeschlossen: %s Datei|Scan abgeschlossen: %s Dateien",  // 125
    "Scan gestartet",  // 126
    "Scannen … auf %s von %s CPU-Kern|Scannen … auf %s von %s CPU-Kernen",  // 127
    "Suche",  // 128
    "Einstellungen",  // 129
    "Anteil",  // 130
    "Anzeigen",  // 131
    "Alle anzeigen",  // 132
    "Protokoll anzeigen",  // 133
    "Größe",  // 134
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 135
    "Kleine Dateien",  // 136
    "Im selben Dateisystem bleiben",  // 137
    "System",  // 138
    "Systembereich oder Datenträgerabbild – nicht gescannt",  // 139
    "Systembereiche (gehören root)",  // 140
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 141
    "Das Archiv konnte nicht erstellt werden.",  // 142
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 143
    "Die Löschliste ist leer.",  // 144
    "Das Element konnte nicht verschoben werden",  // 145
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 146
    "Der Scan kennt das neue Archiv noch nicht",  // 147
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 148
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 149
    "Design",  // 150
    "Bei großen Ordnern kann das eine Weile dauern.",  // 151
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 152
    "Baum",  // 153
    "Typ",  // 154
    "Tippen zum Suchen",  // 155
    "Eine Ebene nach oben",  // 156
    "Eine Ebene nach oben (Alt+↑)",  // 157
    "Video",  // 158
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 159
    "Hineinzoomen",  // 160
    "neuer",  // 161
    "älter",  // 162
    "s",  // 163
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 164
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 165
    "📦 Ordner komprimieren (tar.gz)",  // 166
    "🗑 Zum Löschen vormerken",  // 167
};

const char* const VALUES_el[KEY_COUNT] = {
    "%s αρχείο σαρώθηκε|%s αρχεία σαρώθηκαν",  // 0
    "%s αρχείο|%s αρχεία",  // 1
    "%s φάκελος παραλείφθηκε (έχει ήδη μετρηθεί αλλού)|%s φάκελοι παραλείφθηκαν (έχουν ήδη μετρηθεί αλλού)",  // 2
    "%s φάκελος παραλείφθηκε (άλλο σύστημα αρχείων)|%s φάκελοι παραλείφθηκαν (άλλα συστήματα αρχείων)",  // 3
    "%s φάκελος παραλείφθηκε (χωρίς πρόσβαση)|%s φάκελοι παραλείφθηκαν (χωρίς πρόσβαση)",  // 4
    "%s φάκελος παραλείφθηκε (απομακρυσμένη προσάρτηση ή FUSE)|%s φάκελοι παραλείφθηκαν (απομακρυσμένες προσαρτήσεις ή FUSE)",  // 5
    "%s φάκελος παραλείφθηκε (περιοχή συστήματος ή εικόνα δίσκου)|%s φάκελοι παραλείφθηκαν (περιοχές συστήματος ή εικόνες δίσκου)",  // 6
    "%s στοιχείο(α) δεν μετακινήθηκαν στα απορρίμματα.",  // 7
    "%s αποτέλεσμα|%s αποτελέσματα",  // 8
    "%s ακόμη στοιχείο|%s ακόμη στοιχεία",  // 9
    "%s μετακινήθηκε στα απορρίμματα.",  // 10
    "%s πρόβλημα(τα) κατά τη σάρωση ή τη διαγραφή",  // 11
    "%s πρόβλημα(τα) · %s αναμενόμενα, παραλείφθηκαν",  // 12
    "%s ανακτήσιμα",  // 13
    "%s σε χρήση · %s ελεύθερα από %s",  // 14
    "&Αρχείο",  // 15
    "&Βοήθεια",  // 16
    "&Εργαλεία",  // 17
    "&Προβολή",  // 18
    "Σχετικά με το %s",  // 19
    "Ηλικία",  // 20
    "Έχει ήδη μετρηθεί αλλού – δεν σαρώθηκε ξανά",  // 21
    "Άλλο σύστημα αρχείων – δεν σαρώθηκε",  // 22
    "Άλλος χρήστης",  // 23
    "Προσωπικός φάκελος άλλου χρήστη",  // 24
    "Εφαρμογές",  // 25
    "Συμπιεσμένα αρχεία",  // 26
    "Ήχος",  // 27
    "Αυτόματο",  // 28
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 29
    "Ακύρωση",  // 30
    "Διακοπή",  // 31
    "Επιλογή",  // 32
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 33
    "Επιλογή φακέλου",  // 34
    "Εκκαθάριση",  // 35
    "Κλείσιμο",  // 36
    "Κώδικας/Δεδομένα",  // 37
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 38
    "Συμπίεση «%s»…",  // 39
    "Αντιγραφή",  // 40
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 41
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 42
    "Δημιουργία",  // 43
    "Σκοτεινό",  // 44
    "Del Σήμανση για διαγραφή",  // 45
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 46
    "Διαγραφή",  // 47
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 48
    "Σφάλμα διαγραφής",  // 49
    "Λίστα διαγραφής",  // 50
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 51
    "Λίστα διαγραφής: %s · %s",  // 52
    "Οριστική διαγραφή",  // 53
    "Διαγράφηκε",  // 54
    "Η διαγραφή απέτυχε",  // 55
    "Αποεπιλογή",  // 56
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 57
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 58
    "Ανάπτυξη από",  // 59
    "Αποποίηση ευθυνών",  // 60
    "Απόρριψη ειδοποίησης",  // 61
    "Έγγραφα",  // 62
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 63
    "Έ&ξοδος",  // 64
    "Ολόκληρο το σύστημα (/)",  // 65
    "Αναμενόμενα, παραλείφθηκαν",  // 66
    "Αρχείο",  // 67
    "Αρχεία",  // 68
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 69
    "Ο φάκελος συμπιέστηκε",  // 70
    "Φάκελοι",  // 71
    "Ελευθερώνει: %s",  // 72
    "Απόκρυψη",  // 73
    "Προσωπικός φάκελος",  // 74
    "Εικόνες",  // 75
    "Άνοιγμα φακέλου",  // 76
    "Στον μεγαλύτερο υποφάκελο",  // 77
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 78
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 79
    "Kelvora",  // 80
    "Γλώσσα",  // 81
    "Φωτεινό",  // 82
    "Καταγραφή",  // 83
    "Καταγραφή (%s)",  // 84
    "Χάρτης",  // 85
    "Σήμανση για διαγραφή",  // 86
    "Σημειωμένο",  // 87
    "Τροποποίηση",  // 88
    "Σημεία προσάρτησης",  // 89
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 90
    "Μετακίνηση στα απορρίμματα",  // 91
    "Μετακινήθηκαν %s στα απορρίμματα — ο χώρος ελευθερώθηκε.",  // 92
    "Όνομα",  // 93
    "Επόμενο",  // 94
    "Χωρίς πρόσβαση",  // 95
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 96
    "Καμία διαχείριση αρχείων δεν απάντησε και δεν είναι εγκατεστημένο πρόγραμμα για το άνοιγμα φακέλων. Εγκαταστήστε μια διαχείριση αρχείων ή ανοίξτε αυτή τη θέση μόνοι σας.",  // 97
    "Δεν βρέθηκε διαχείριση αρχείων",  // 98
    "Κανένα αποτέλεσμα",  // 99
    "Κανένα πρόβλημα.",  // 100
    "Κανένα πραγματικό πρόβλημα.",  // 101
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 102
    "Δεν σαρώθηκε",  // 103
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 104
    "Άνοιγμα",  // 105
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 106
    "Άνοιγμα στη διαχείριση αρχείων",  // 107
    "Άλλα",  // 108
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 109
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 110
    "Η συμπίεση απέτυχε",  // 111
    "Δεν επιτρέπεται η πρόσβαση",  // 112
    "Προστατευμένο",  // 113
    "Προστατευμένη θέση συστήματος",  // 114
    "Γρήγορη επιλογή",  // 115
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 116
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 117
    "Θέση μόνο για ανάγνωση",  // 118
    "Απομακρυσμένη προσάρτηση ή FUSE – δεν σαρώθηκε",  // 119
    "Αφαίρεση από τη λίστα διαγραφής",  // 120
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 121
    "Επανασάρωση",  // 122
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 123
    "Σάρωση",  // 124
    "Η σάρωση ολοκληρώθηκε: %s αρχείο|Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 125
    "Η σάρωση ξεκίνησε",  // 126
    "Σάρωση… σε %s από %s πυρήνα CPU|Σάρωση… σε %s από %s πυρήνες CPU",  // 127
    "Αναζήτηση",  // 128
    "Ρυθμίσεις",  // 129
    "Μερίδιο",  // 130
    "Εμφάνιση",  // 131
    "Εμφάνιση όλων",  // 132
    "Εμφάνιση καταγραφής",  // 133
    "Μέγεθος",  // 134
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 135
    "Μικρά αρχεία",  // 136
    "Παραμονή σε ένα σύστημα αρχείων",  // 137
    "Σύστημα",  // 138
    "Περιοχή συστήματος ή εικόνα δίσκου – δεν σαρώθηκε",  // 139
    "Περιοχές συστήματος (ανήκουν στον root)",  // 140
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 141
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 142
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 143
    "Η λίστα διαγραφής είναι κενή.",  // 144
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 145
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 146
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 147
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 148
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 149
    "Θέμα",  // 150
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 151
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 152
    "Δέντρο",  // 153
    "Τύπος",  // 154
    "Πληκτρολογήστε για αναζήτηση",  // 155
    "Ένα επίπεδο πάνω",  // 156
    "Ένα επίπεδο πάνω (Alt+↑)",  // 157
    "Βίντεο",  // 158
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 159
    "Μεγέθυνση",  // 160
    "νεότερα",  // 161
    "παλαιότερα",  // 162
    "δ",  // 163
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 164
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 165
    "📦 Συμπίεση φακέλου (tar.gz)",  // 166
    "🗑 Σήμανση για διαγραφή",  // 167
};

const char* const VALUES_es[KEY_COUNT] = {
    "%s archivo analizado|%s de archivos analizados|%s archivos analizados",  // 0
    "%s archivo|%s de archivos|%s archivos",  // 1
    "%s carpeta omitida (ya contada en otro lugar)|%s de carpetas omitidas (ya contadas en otro lugar)|%s carpetas omitidas (ya contadas en otro lugar)",  // 2
    "%s carpeta omitida (otro sistema de archivos)|%s de carpetas omitidas (otros sistemas de archivos)|%s carpetas omitidas (otros sistemas de archivos)",  // 3
    "%s carpeta omitida (sin acceso)|%s de carpetas omitidas (sin acceso)|%s carpetas omitidas (sin acceso)",  // 4
    "%s carpeta omitida (montaje remoto o FUSE)|%s de carpetas omitidas (montajes remotos o FUSE)|%s carpetas omitidas (montajes remotos o FUSE)",  // 5
    "%s carpeta omitida (área del sistema o imagen de disco)|%s de carpetas omitidas (áreas del sistema o imágenes de disco)|%s carpetas omitidas (áreas del sistema o imágenes de disco)",  // 6
    "%s elemento(s) no se pudieron mover a la papelera.",  // 7
    "%s coincidencia|%s de coincidencias|%s coincidencias",  // 8
    "%s elemento más|%s de elementos más|%s elementos más",  // 9
    "%s movido a la papelera.",  // 10
    "%s problema(s) al analizar o eliminar",  // 11
    "%s problema(s) · %s esperados, omitidos",  // 12
    "%s recuperables",  // 13
    "%s usados · %s libres de %s",  // 14
    "&Archivo",  // 15
    "Ay&uda",  // 16
    "&Herramientas",  // 17
    "&Ver",  // 18
    "Acerca de %s",  // 19
    "Antigüedad",  // 20
    "Ya contada en otro lugar – no se analiza de nuevo",  // 21
    "Otro sistema de archivos – sin analizar",  // 22
    "Otro usuario",  // 23
    "Carpeta personal de otro usuario",  // 24
    "Aplicaciones",  // 25
    "Archivos comprimidos",  // 26
    "Sonido",  // 27
    "Automático",  // 28
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 29
    "Cancelar",  // 30
    "Cancelar análisis",  // 31
    "Elegir",  // 32
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 33
    "Elegir carpeta",  // 34
    "Vaciar",  // 35
    "Cerrar",  // 36
    "Código/Datos",  // 37
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 38
    "Comprimiendo «%s»…",  // 39
    "Copiar",  // 40
    "No se pudo escribir el registro de la papelera",  // 41
    "Contar los enlaces duros una sola vez",  // 42
    "Creado",  // 43
    "Oscuro",  // 44
    "Supr Marcar para eliminar",  // 45
    "Supr Quitar de la lista de eliminación",  // 46
    "Eliminar",  // 47
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 48
    "Error al eliminar",  // 49
    "Lista de eliminación",  // 50
    "Lista de eliminación – los más grandes primero",  // 51
    "Lista de eliminación: %s · %s",  // 52
    "Eliminar permanentemente",  // 53
    "Eliminado",  // 54
    "Falló la eliminación",  // 55
    "Deseleccionar",  // 56
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 57
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 58
    "Desarrollado por",  // 59
    "Aviso legal",  // 60
    "Descartar aviso",  // 61
    "Documentos",  // 62
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 63
    "&Salir",  // 64
    "Todo el sistema (/)",  // 65
    "Esperados, omitidos",  // 66
    "Archivo",  // 67
    "Archivos",  // 68
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 69
    "Carpeta comprimida",  // 70
    "Carpetas",  // 71
    "Libera: %s",  // 72
    "Ocultar",  // 73
    "Carpeta personal",  // 74
    "Imágenes",  // 75
    "Mostrar en carpeta",  // 76
    "A la subcarpeta más grande",  // 77
    "A la subcarpeta más grande (Alt+↓)",  // 78
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 79
    "Kelvora",  // 80
    "Idioma",  // 81
    "Claro",  // 82
    "Registro",  // 83
    "Registro (%s)",  // 84
    "Mapa",  // 85
    "Marcar para eliminar",  // 86
    "Marcado",  // 87
    "Modificado",  // 88
    "Puntos de montaje",  // 89
    "¿Mover %s elemento(s) · %s a la papelera?",  // 90
    "Mover a la papelera",  // 91
    "%s movidos a la papelera — espacio liberado.",  // 92
    "Nombre",  // 93
    "Siguiente",  // 94
    "Sin acceso",  // 95
    "Sin acceso – tamaño desconocido",  // 96
    "Ningún gestor de archivos respondió y no hay ningún programa instalado para abrir carpetas. Instale un gestor de archivos o abra esta ubicación usted mismo.",  // 97
    "No se encontró ningún gestor de archivos",  // 98
    "Sin coincidencias",  // 99
    "Sin problemas.",  // 100
    "Sin problemas reales.",  // 101
    "No hay ninguna papelera disponible para esta ubicación",  // 102
    "Sin analizar",  // 103
    "No hay nada que mostrar aquí.",  // 104
    "Abrir",  // 105
    "Abrir la carpeta actual en el gestor de archivos",  // 106
    "Abrir en el gestor de archivos",  // 107
    "Otros",  // 108
    "Datos privados de otras aplicaciones",  // 109
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 110
    "Falló la compresión",  // 111
    "Permiso denegado",  // 112
    "Protegido",  // 113
    "Ubicación protegida del sistema",  // 114
    "Selección rápida",  // 115
    "Error de lectura (sin acceso)",  // 116
    "Error de lectura (montaje omitido)",  // 117
    "Ubicación de solo lectura",  // 118
    "Montaje remoto o FUSE – sin analizar",  // 119
    "Quitar de la lista de eliminación",  // 120
    "Volver a abrir la última carpeta analizada",  // 121
    "Volver a analizar",  // 122
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 123
    "Análisis",  // 124
    "Análisis completado: %s archivo|Análisis completado: %s de archivos|Análisis completado: %s archivos",  // 125
    "Análisis iniciado",  // 126
    "Analizando… en %s de %s núcleo de CPU|Analizando… en %s de %s de núcleos de CPU|Analizando… en %s de %s núcleos de CPU",  // 127
    "Buscar",  // 128
    "Configuración",  // 129
    "Proporción",  // 130
    "Mostrar",  // 131
    "Mostrar todo",  // 132
    "Mostrar registro",  // 133
    "Tamaño",  // 134
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 135
    "Archivos pequeños",  // 136
    "Permanecer en un solo sistema de archivos",  // 137
    "Sistema",  // 138
    "Área del sistema o imagen de disco – sin analizar",  // 139
    "Áreas del sistema (propiedad de root)",  // 140
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 141
    "No se pudo crear el archivo comprimido.",  // 142
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 143
    "La lista de eliminación está vacía.",  // 144
    "No se pudo mover el elemento",  // 145
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 146
    "El análisis aún no conoce el nuevo archivo comprimido",  // 147
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 148
    "La papelera ya contiene demasiados archivos con ese nombre",  // 149
    "Tema",  // 150
    "Esto puede tardar un poco en carpetas grandes.",  // 151
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 152
    "Árbol",  // 153
    "Tipo",  // 154
    "Escriba para buscar",  // 155
    "Subir un nivel",  // 156
    "Subir un nivel (Alt+↑)",  // 157
    "Vídeo",  // 158
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 159
    "Acercar",  // 160
    "más reciente",  // 161
    "más antiguo",  // 162
    "s",  // 163
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 164
    "«%s» está protegido y no se puede mover a la papelera.",  // 165
    "📦 Comprimir carpeta (tar.gz)",  // 166
    "🗑 Marcar para eliminar",  // 167
};

const char* const VALUES_fi[KEY_COUNT] = {
    "%s tiedosto skannattu|%s tiedostoa skannattu",  // 0
    "%s tiedosto|%s tiedostoa",  // 1
    "%s kansio ohitettu (laskettu jo muualla)|%s kansiota ohitettu (laskettu jo muualla)",  // 2
    "%s kansio ohitettu (eri tiedostojärjestelmä)|%s kansiota ohitettu (eri tiedostojärjestelmiä)",  // 3
    "%s kansio ohitettu (ei käyttöoikeutta)|%s kansiota ohitettu (ei käyttöoikeutta)",  // 4
    "%s kansio ohitettu (etä- tai FUSE-liitos)|%s kansiota ohitettu (etä- tai FUSE-liitoksia)",  // 5
    "%s kansio ohitettu (järjestelmäalue tai levykuva)|%s kansiota ohitettu (järjestelmäalueita tai levykuvia)",  // 6
    "%s kohdetta ei voitu siirtää roskakoriin.",  // 7
    "%s osuma|%s osumaa",  // 8
    "%s kohde lisää|%s kohdetta lisää",  // 9
    "%s siirretty roskakoriin.",  // 10
    "%s ongelmaa skannauksessa tai poistossa",  // 11
    "%s ongelmaa · %s odotettua, ohitettu",  // 12
    "%s vapautettavissa",  // 13
    "%s käytössä · %s vapaana / %s",  // 14
    "&Tiedosto",  // 15
    "O&hje",  // 16
    "T&yökalut",  // 17
    "&Näytä",  // 18
    "Tietoja sovelluksesta %s",  // 19
    "Ikä",  // 20
    "Laskettu jo muualla – ei skannattu uudelleen",  // 21
    "Eri tiedostojärjestelmä – ei skannattu",  // 22
    "Toinen käyttäjä",  // 23
    "Toisen käyttäjän kotikansio",  // 24
    "Sovellukset",  // 25
    "Arkistot",  // 26
    "Ääni",  // 27
    "Automaattinen",  // 28
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 29
    "Peru",  // 30
    "Peru skannaus",  // 31
    "Valitse",  // 32
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 33
    "Valitse kansio",  // 34
    "Tyhjennä",  // 35
    "Sulje",  // 36
    "Koodi/data",  // 37
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 38
    "Pakataan ”%s” …",  // 39
    "Kopioi",  // 40
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 41
    "Laske kovat linkit vain kerran",  // 42
    "Luotu",  // 43
    "Tumma",  // 44
    "Del Merkitse poistettavaksi",  // 45
    "Del Poista poistolistalta",  // 46
    "Poista",  // 47
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 48
    "Poistovirhe",  // 49
    "Poistolista",  // 50
    "Poistolista – suurimmat ensin",  // 51
    "Poistolista: %s · %s",  // 52
    "Poista pysyvästi",  // 53
    "Poistettu",  // 54
    "Poisto epäonnistui",  // 55
    "Poista valinta",  // 56
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 57
    "Tunnistettu roina – yleensä turvallista poistaa",  // 58
    "Kehittäjä",  // 59
    "Vastuuvapauslauseke",  // 60
    "Hylkää ilmoitus",  // 61
    "Asiakirjat",  // 62
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 63
    "&Lopeta",  // 64
    "Koko järjestelmä (/)",  // 65
    "Odotettu, ohitettu",  // 66
    "Tiedosto",  // 67
    "Tiedostot",  // 68
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 69
    "Kansio pakattu",  // 70
    "Kansiot",  // 71
    "Vapauttaa: %s",  // 72
    "Piilota",  // 73
    "Kotikansio",  // 74
    "Kuvat",  // 75
    "Näytä kansiossa",  // 76
    "Suurimpaan alikansioon",  // 77
    "Suurimpaan alikansioon (Alt+↓)",  // 78
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 79
    "Kelvora",  // 80
    "Kieli",  // 81
    "Vaalea",  // 82
    "Loki",  // 83
    "Loki (%s)",  // 84
    "Kartta",  // 85
    "Merkitse poistettavaksi",  // 86
    "Merkitty",  // 87
    "Muokattu",  // 88
    "Liitospisteet",  // 89
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 90
    "Siirrä roskakoriin",  // 91
    "%s siirretty roskakoriin — tilaa vapautettu.",  // 92
    "Nimi",  // 93
    "Seuraava",  // 94
    "Ei käyttöoikeutta",  // 95
    "Ei käyttöoikeutta – koko tuntematon",  // 96
    "Mikään tiedostonhallinta ei vastannut, eikä kansioiden avaamiseen ole asennettu ohjelmaa. Asenna tiedostonhallinta tai avaa tämä sijainti itse.",  // 97
    "Tiedostonhallintaa ei löytynyt",  // 98
    "Ei osumia",  // 99
    "Ei ongelmia.",  // 100
    "Ei todellisia ongelmia.",  // 101
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 102
    "Ei skannattu",  // 103
    "Täällä ei ole mitään näytettävää.",  // 104
    "Avaa",  // 105
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 106
    "Avaa tiedostonhallinnassa",  // 107
    "Muut",  // 108
    "Muiden sovellusten yksityiset tiedot",  // 109
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 110
    "Pakkaus epäonnistui",  // 111
    "Käyttö estetty",  // 112
    "Suojattu",  // 113
    "Suojattu järjestelmäsijainti",  // 114
    "Pikavalinta",  // 115
    "Lukuvirhe (ei käyttöoikeutta)",  // 116
    "Lukuvirhe (ohitettu liitos)",  // 117
    "Vain luku -sijainti",  // 118
    "Etä- tai FUSE-liitos – ei skannattu",  // 119
    "Poista poistolistalta",  // 120
    "Avaa viimeksi skannattu kansio uudelleen",  // 121
    "Skannaa uudelleen",  // 122
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 123
    "Skannaus",  // 124
    "Skannaus valmis: %s tiedosto|Skannaus valmis: %s tiedostoa",  // 125
    "Skannaus aloitettu",  // 126
    "Skannataan … %s/%s suoritinytimellä|Skannataan … %s/%s suoritinytimellä",  // 127
    "Haku",  // 128
    "Asetukset",  // 129
    "Osuus",  // 130
    "Näytä",  // 131
    "Näytä kaikki",  // 132
    "Näytä loki",  // 133
    "Koko",  // 134
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 135
    "Pienet tiedostot",  // 136
    "Pysy yhdessä tiedostojärjestelmässä",  // 137
    "Järjestelmä",  // 138
    "Järjestelmäalue tai levykuva – ei skannattu",  // 139
    "Järjestelmäalueet (omistaja root)",  // 140
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 141
    "Arkistoa ei voitu luoda.",  // 142
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 143
    "Poistolista on tyhjä.",  // 144
    "Kohdetta ei voitu siirtää",  // 145
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 146
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 147
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 148
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 149
    "Teema",  // 150
    "Suurilla kansioilla tämä voi kestää hetken.",  // 151
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 152
    "Puu",  // 153
    "Tyyppi",  // 154
    "Kirjoita hakeaksesi",  // 155
    "Tasoa ylemmäs",  // 156
    "Tasoa ylemmäs (Alt+↑)",  // 157
    "Video",  // 158
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 159
    "Lähennä",  // 160
    "uudempi",  // 161
    "vanhempi",  // 162
    "s",  // 163
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 164
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 165
    "📦 Pakkaa kansio (tar.gz)",  // 166
    "🗑 Merkitse poistettavaksi",  // 167
};

const char* const VALUES_fr[KEY_COUNT] = {
    "%s fichier analysé|%s de fichiers analysés|%s fichiers analysés",  // 0
    "%s fichier|%s de fichiers|%s fichiers",  // 1
    "%s dossier ignoré (déjà compté ailleurs)|%s de dossiers ignorés (déjà comptés ailleurs)|%s dossiers ignorés (déjà comptés ailleurs)",  // 2
    "%s dossier ignoré (autre système de fichiers)|%s de dossiers ignorés (autres systèmes de fichiers)|%s dossiers ignorés (autres systèmes de fichiers)",  // 3
    "%s dossier ignoré (accès refusé)|%s de dossiers ignorés (accès refusé)|%s dossiers ignorés (accès refusé)",  // 4
    "%s dossier ignoré (montage distant ou FUSE)|%s de dossiers ignorés (montages distants ou FUSE)|%s dossiers ignorés (montages distants ou FUSE)",  // 5
    "%s dossier ignoré (zone système ou image disque)|%s de dossiers ignorés (zones système ou images disque)|%s dossiers ignorés (zones système ou images disque)",  // 6
    "%s élément(s) n’ont pas pu être mis à la corbeille.",  // 7
    "%s résultat|%s de résultats|%s résultats",  // 8
    "%s autre élément|%s d’autres éléments|%s autres éléments",  // 9
    "%s mis à la corbeille.",  // 10
    "%s problème(s) lors de l’analyse ou de la suppression",  // 11
    "%s problème(s) · %s attendus, ignorés",  // 12
    "%s récupérables",  // 13
    "%s utilisés · %s libres sur %s",  // 14
    "&Fichier",  // 15
    "&Aide",  // 16
    "&Outils",  // 17
    "A&ffichage",  // 18
    "À propos de %s",  // 19
    "Âge",  // 20
    "Déjà compté ailleurs – non analysé à nouveau",  // 21
    "Autre système de fichiers – non analysé",  // 22
    "Autre utilisateur",  // 23
    "Dossier personnel d’un autre utilisateur",  // 24
    "Applications",  // 25
    "Archives",  // 26
    "Audio",  // 27
    "Automatique",  // 28
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 29
    "Annuler",  // 30
    "Annuler l’analyse",  // 31
    "Choisir",  // 32
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 33
    "Choisir un dossier",  // 34
    "Vider",  // 35
    "Fermer",  // 36
    "Code/Données",  // 37
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 38
    "Compression de « %s »…",  // 39
    "Copier",  // 40
    "Impossible d’écrire l’information de corbeille",  // 41
    "Ne compter les liens physiques qu’une fois",  // 42
    "Créé",  // 43
    "Sombre",  // 44
    "Suppr Marquer pour suppression",  // 45
    "Suppr Retirer de la liste de suppression",  // 46
    "Supprimer",  // 47
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 48
    "Erreur de suppression",  // 49
    "Liste de suppression",  // 50
    "Liste de suppression – les plus gros d’abord",  // 51
    "Liste de suppression : %s · %s",  // 52
    "Supprimer définitivement",  // 53
    "Supprimé",  // 54
    "Échec de la suppression",  // 55
    "Désélectionner",  // 56
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 57
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 58
    "Développé par",  // 59
    "Avertissement",  // 60
    "Masquer l’avis",  // 61
    "Documents",  // 62
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 63
    "&Quitter",  // 64
    "Système entier (/)",  // 65
    "Attendus, ignorés",  // 66
    "Fichier",  // 67
    "Fichiers",  // 68
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 69
    "Dossier compressé",  // 70
    "Dossiers",  // 71
    "Libère : %s",  // 72
    "Masquer",  // 73
    "Dossier personnel",  // 74
    "Images",  // 75
    "Afficher le dossier",  // 76
    "Dans le plus grand sous-dossier",  // 77
    "Dans le plus grand sous-dossier (Alt+↓)",  // 78
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 79
    "Kelvora",  // 80
    "Langue",  // 81
    "Clair",  // 82
    "Journal",  // 83
    "Journal (%s)",  // 84
    "Carte",  // 85
    "Marquer pour suppression",  // 86
    "Marqué",  // 87
    "Modifié",  // 88
    "Points de montage",  // 89
    "Mettre %s élément(s) · %s à la corbeille ?",  // 90
    "Mettre à la corbeille",  // 91
    "%s mis à la corbeille — espace libéré.",  // 92
    "Nom",  // 93
    "Suivant",  // 94
    "Accès refusé",  // 95
    "Accès refusé – taille inconnue",  // 96
    "Aucun gestionnaire de fichiers n’a répondu et aucun programme pour ouvrir les dossiers n’est installé. Installez un gestionnaire de fichiers ou ouvrez cet emplacement vous-même.",  // 97
    "Aucun gestionnaire de fichiers trouvé",  // 98
    "Aucun résultat",  // 99
    "Aucun problème.",  // 100
    "Aucun vrai problème.",  // 101
    "Aucune corbeille n’est disponible pour cet emplacement",  // 102
    "Non analysé",  // 103
    "Rien à afficher ici.",  // 104
    "Ouvrir",  // 105
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 106
    "Ouvrir dans le gestionnaire de fichiers",  // 107
    "Autre",  // 108
    "Données privées d’autres applications",  // 109
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 110
    "Échec de la compression",  // 111
    "Permission refusée",  // 112
    "Protégé",  // 113
    "Emplacement système protégé",  // 114
    "Choix rapide",  // 115
    "Erreur de lecture (accès refusé)",  // 116
    "Erreur de lecture (montage ignoré)",  // 117
    "Emplacement en lecture seule",  // 118
    "Montage distant ou FUSE – non analysé",  // 119
    "Retirer de la liste de suppression",  // 120
    "Rouvrir le dernier dossier analysé",  // 121
    "Réanalyser",  // 122
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 123
    "Analyse",  // 124
    "Analyse terminée : %s fichier|Analyse terminée : %s de fichiers|Analyse terminée : %s fichiers",  // 125
    "Analyse démarrée",  // 126
    "Analyse en cours… sur %s de %s cœur du processeur|Analyse en cours… sur %s des %s cœurs du processeur|Analyse en cours… sur %s des %s cœurs du processeur",  // 127
    "Rechercher",  // 128
    "Paramètres",  // 129
    "Part",  // 130
    "Afficher",  // 131
    "Tout afficher",  // 132
    "Afficher le journal",  // 133
    "Taille",  // 134
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 135
    "Petits fichiers",  // 136
    "Rester sur un seul système de fichiers",  // 137
    "Système",  // 138
    "Zone système ou image disque – non analysée",  // 139
    "Zones système (appartenant à root)",  // 140
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 141
    "L’archive n’a pas pu être créée.",  // 142
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 143
    "La liste de suppression est vide.",  // 144
    "L’élément n’a pas pu être déplacé",  // 145
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 146
    "L’analyse ne connaît pas encore la nouvelle archive",  // 147
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 148
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 149
    "Thème",  // 150
    "Cela peut prendre un moment pour les gros dossiers.",  // 151
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 152
    "Arbre",  // 153
    "Type",  // 154
    "Tapez pour rechercher",  // 155
    "Remonter d’un niveau",  // 156
    "Remonter d’un niveau (Alt+↑)",  // 157
    "Vidéo",  // 158
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 159
    "Zoomer",  // 160
    "plus récent",  // 161
    "plus ancien",  // 162
    "s",  // 163
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 164
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 165
    "📦 Compresser le dossier (tar.gz)",  // 166
    "🗑 Marquer pour suppression",  // 167
};

const char* const VALUES_he[KEY_COUNT] = {
    "נסרק %s קובץ|נסרקו %s קבצים|נסרקו %s קבצים",  // 0
    "%s קובץ|%s קבצים|%s קבצים",  // 1
    "דולגה %s תיקייה (כבר נספרה במקום אחר)|דולגו %s תיקיות (כבר נספרו במקום אחר)|דולגו %s תיקיות (כבר נספרו במקום אחר)",  // 2
    "דולגה %s תיקייה (מערכת קבצים אחרת)|דולגו %s תיקיות (מערכות קבצים אחרות)|דולגו %s תיקיות (מערכות קבצים אחרות)",  // 3
    "דולגה %s תיקייה (אין גישה)|דולגו %s תיקיות (אין גישה)|דולגו %s תיקיות (אין גישה)",  // 4
    "דולגה %s תיקייה (עיגון מרוחק או FUSE)|דולגו %s תיקיות (עיגונים מרוחקים או FUSE)|דולגו %s תיקיות (עיגונים מרוחקים או FUSE)",  // 5
    "דולגה %s תיקייה (אזור מערכת או תמונת דיסק)|דולגו %s תיקיות (אזורי מערכת או תמונות דיסק)|דולגו %s תיקיות (אזורי מערכת או תמונות דיסק)",  // 6
    "פריטים שלא ניתן היה להעביר לאשפה: %s.",  // 7
    "%s התאמה|%s התאמות|%s התאמות",  // 8
    "%s פריט נוסף|%s פריטים נוספים|%s פריטים נוספים",  // 9
    "%s הועבר לאשפה.",  // 10
    "בעיות במהלך הסריקה או המחיקה: %s",  // 11
    "בעיות: %s · צפויות, דולגו: %s",  // 12
    "ניתן לפנות %s",  // 13
    "בשימוש %s · פנוי %s מתוך %s",  // 14
    "&קובץ",  // 15
    "&עזרה",  // 16
    "&כלים",  // 17
    "&תצוגה",  // 18
    "על אודות %s",  // 19
    "גיל",  // 20
    "כבר נספר במקום אחר – לא נסרק שוב",  // 21
    "מערכת קבצים אחרת – לא נסרקה",  // 22
    "משתמש אחר",  // 23
    "תיקיית הבית של משתמש אחר",  // 24
    "יישומים",  // 25
    "ארכיונים",  // 26
    "שמע",  // 27
    "אוטומטי",  // 28
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 29
    "ביטול",  // 30
    "ביטול הסריקה",  // 31
    "בחירה",  // 32
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 33
    "בחירת תיקייה",  // 34
    "ניקוי",  // 35
    "סגירה",  // 36
    "קוד/נתונים",  // 37
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 38
    "„%s” נדחס…",  // 39
    "העתקה",  // 40
    "לא ניתן לכתוב את רשומת האשפה",  // 41
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 42
    "נוצר",  // 43
    "כהה",  // 44
    "Del סימון למחיקה",  // 45
    "Del הסרה מרשימת המחיקה",  // 46
    "מחיקה",  // 47
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 48
    "שגיאת מחיקה",  // 49
    "רשימת מחיקה",  // 50
    "רשימת מחיקה – הגדולים תחילה",  // 51
    "רשימת מחיקה: %s · %s",  // 52
    "מחיקה לצמיתות",  // 53
    "נמחק",  // 54
    "המחיקה נכשלה",  // 55
    "ביטול הבחירה",  // 56
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 57
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 58
    "פותח על ידי",  // 59
    "כתב ויתור",  // 60
    "סגירת ההודעה",  // 61
    "מסמכים",  // 62
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 63
    "&יציאה",  // 64
    "כל המערכת (/)",  // 65
    "צפויות, דולגו",  // 66
    "קובץ",  // 67
    "קבצים",  // 68
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 69
    "התיקייה נדחסה",  // 70
    "תיקיות",  // 71
    "משחרר: %s",  // 72
    "הסתרה",  // 73
    "תיקיית הבית",  // 74
    "תמונות",  // 75
    "במנהל הקבצים",  // 76
    "אל תת־התיקייה הגדולה ביותר",  // 77
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 78
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 79
    "Kelvora",  // 80
    "שפה",  // 81
    "בהיר",  // 82
    "יומן",  // 83
    "יומן (%s)",  // 84
    "מפה",  // 85
    "סימון למחיקה",  // 86
    "מסומן",  // 87
    "שונה",  // 88
    "נקודות עיגון",  // 89
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 90
    "העברה לאשפה",  // 91
    "%s הועבר לאשפה — המקום התפנה.",  // 92
    "שם",  // 93
    "הבא",  // 94
    "אין גישה",  // 95
    "אין גישה – הגודל אינו ידוע",  // 96
    "אף מנהל קבצים לא ענה, ולא מותקנת תוכנה לפתיחת תיקיות. יש להתקין מנהל קבצים או לפתוח את המיקום הזה בעצמך.",  // 97
    "לא נמצא מנהל קבצים",  // 98
    "אין התאמות",  // 99
    "אין בעיות.",  // 100
    "אין בעיות של ממש.",  // 101
    "אין אשפה זמינה עבור מיקום זה",  // 102
    "לא נסרק",  // 103
    "אין כאן מה להציג.",  // 104
    "פתיחה",  // 105
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 106
    "פתיחה במנהל הקבצים",  // 107
    "אחר",  // 108
    "נתונים פרטיים של יישומים אחרים",  // 109
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 110
    "הדחיסה נכשלה",  // 111
    "ההרשאה נדחתה",  // 112
    "מוגן",  // 113
    "מיקום מערכת מוגן",  // 114
    "בחירה מהירה",  // 115
    "שגיאת קריאה (אין גישה)",  // 116
    "שגיאת קריאה (עיגון שדולג)",  // 117
    "מיקום לקריאה בלבד",  // 118
    "עיגון מרוחק או FUSE – לא נסרק",  // 119
    "הסרה מרשימת המחיקה",  // 120
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 121
    "סריקה מחדש",  // 122
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 123
    "סריקה",  // 124
    "הסריקה הושלמה: %s קובץ|הסריקה הושלמה: %s קבצים|הסריקה הושלמה: %s קבצים",  // 125
    "הסריקה החלה",  // 126
    "סורק … על %s מתוך %s ליבת מעבד|סורק … על %s מתוך %s ליבות מעבד|סורק … על %s מתוך %s ליבות מעבד",  // 127
    "חיפוש",  // 128
    "הגדרות",  // 129
    "חלק",  // 130
    "הצגה",  // 131
    "הצגת הכול",  // 132
    "הצגת היומן",  // 133
    "גודל",  // 134
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 135
    "קבצים קטנים",  // 136
    "להישאר במערכת קבצים אחת",  // 137
    "מערכת",  // 138
    "אזור מערכת או תמונת דיסק – לא נסרק",  // 139
    "אזורי מערכת (בבעלות root)",  // 140
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 141
    "לא ניתן היה ליצור את הארכיון.",  // 142
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 143
    "רשימת המחיקה ריקה.",  // 144
    "לא ניתן היה להעביר את הפריט",  // 145
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 146
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 147
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 148
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 149
    "ערכת נושא",  // 150
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 151
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 152
    "עץ",  // 153
    "סוג",  // 154
    "יש להקליד לחיפוש",  // 155
    "רמה אחת למעלה",  // 156
    "רמה אחת למעלה (Alt+↑)",  // 157
    "וידאו",  // 158
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 159
    "התקרבות",  // 160
    "חדש יותר",  // 161
    "ישן יותר",  // 162
    "שנ׳",  // 163
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 164
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 165
    "📦 דחיסת התיקייה (tar.gz)",  // 166
    "🗑 סימון למחיקה",  // 167
};

const char* const VALUES_hu[KEY_COUNT] = {
    "%s fájl átvizsgálva|%s fájl átvizsgálva",  // 0
    "%s fájl|%s fájl",  // 1
    "%s mappa kihagyva (máshol már beleszámított)|%s mappa kihagyva (máshol már beleszámított)",  // 2
    "%s mappa kihagyva (másik fájlrendszer)|%s mappa kihagyva (más fájlrendszerek)",  // 3
    "%s mappa kihagyva (nincs hozzáférés)|%s mappa kihagyva (nincs hozzáférés)",  // 4
    "%s mappa kihagyva (távoli vagy FUSE-csatolás)|%s mappa kihagyva (távoli vagy FUSE-csatolások)",  // 5
    "%s mappa kihagyva (rendszerterület vagy lemezkép)|%s mappa kihagyva (rendszerterületek vagy lemezképek)",  // 6
    "%s elemet nem sikerült áthelyezni a Kukába.",  // 7
    "%s találat|%s találat",  // 8
    "További %s elem|További %s elem",  // 9
    "%s áthelyezve a Kukába.",  // 10
    "%s probléma a vizsgálat vagy a törlés során",  // 11
    "%s probléma · %s várt, kihagyva",  // 12
    "%s felszabadítható",  // 13
    "%s foglalt · %s szabad, összesen %s",  // 14
    "&Fájl",  // 15
    "&Súgó",  // 16
    "&Eszközök",  // 17
    "&Nézet",  // 18
    "A(z) %s névjegye",  // 19
    "Kor",  // 20
    "Máshol már beleszámított – nincs újra átvizsgálva",  // 21
    "Másik fájlrendszer – nincs átvizsgálva",  // 22
    "Másik felhasználó",  // 23
    "Egy másik felhasználó saját mappája",  // 24
    "Alkalmazások",  // 25
    "Archívumok",  // 26
    "Hang",  // 27
    "Automatikus",  // 28
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 29
    "Mégse",  // 30
    "Vizsgálat megszakítása",  // 31
    "Kiválasztás",  // 32
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 33
    "Mappa kiválasztása",  // 34
    "Ürítés",  // 35
    "Bezárás",  // 36
    "Kód/adat",  // 37
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 38
    "„%s” tömörítése…",  // 39
    "Másolás",  // 40
    "Nem sikerült írni a Kuka-bejegyzést",  // 41
    "Kemény hivatkozások számolása csak egyszer",  // 42
    "Létrehozva",  // 43
    "Sötét",  // 44
    "Del Megjelölés törlésre",  // 45
    "Del Eltávolítás a törlési listáról",  // 46
    "Törlés",  // 47
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 48
    "Törlési hiba",  // 49
    "Törlési lista",  // 50
    "Törlési lista – a legnagyobbak elöl",  // 51
    "Törlési lista: %s · %s",  // 52
    "Végleges törlés",  // 53
    "Törölve",  // 54
    "A törlés sikertelen",  // 55
    "Kijelölés megszüntetése",  // 56
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 57
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 58
    "Fejlesztő",  // 59
    "Felelősségkizárás",  // 60
    "Értesítés elvetése",  // 61
    "Dokumentumok",  // 62
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 63
    "&Kilépés",  // 64
    "Teljes rendszer (/)",  // 65
    "Várt, kihagyva",  // 66
    "Fájl",  // 67
    "Fájlok",  // 68
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 69
    "Mappa tömörítve",  // 70
    "Mappák",  // 71
    "Felszabadít: %s",  // 72
    "Elrejtés",  // 73
    "Saját mappa",  // 74
    "Képek",  // 75
    "Fájlkezelőben",  // 76
    "A legnagyobb almappába",  // 77
    "A legnagyobb almappába (Alt+↓)",  // 78
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 79
    "Kelvora",  // 80
    "Nyelv",  // 81
    "Világos",  // 82
    "Napló",  // 83
    "Napló (%s)",  // 84
    "Térkép",  // 85
    "Megjelölés törlésre",  // 86
    "Megjelölve",  // 87
    "Módosítva",  // 88
    "Csatolási pontok",  // 89
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 90
    "Áthelyezés a Kukába",  // 91
    "%s áthelyezve a Kukába — hely felszabadítva.",  // 92
    "Név",  // 93
    "Következő",  // 94
    "Nincs hozzáférés",  // 95
    "Nincs hozzáférés – a méret ismeretlen",  // 96
    "Egyetlen fájlkezelő sem válaszolt, és nincs telepítve mappák megnyitására szolgáló program. Telepítsen egy fájlkezelőt, vagy nyissa meg ezt a helyet saját maga.",  // 97
    "Nem található fájlkezelő",  // 98
    "Nincs találat",  // 99
    "Nincs probléma.",  // 100
    "Nincs valódi probléma.",  // 101
    "Ehhez a helyhez nem érhető el Kuka",  // 102
    "Nincs átvizsgálva",  // 103
    "Itt nincs mit megjeleníteni.",  // 104
    "Megnyitás",  // 105
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 106
    "Megnyitás a fájlkezelőben",  // 107
    "Egyéb",  // 108
    "Más alkalmazások személyes adatai",  // 109
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 110
    "A tömörítés sikertelen",  // 111
    "Hozzáférés megtagadva",  // 112
    "Védett",  // 113
    "Védett rendszerhely",  // 114
    "Gyors választás",  // 115
    "Olvasási hiba (nincs hozzáférés)",  // 116
    "Olvasási hiba (kihagyott csatolás)",  // 117
    "Csak olvasható hely",  // 118
    "Távoli vagy FUSE-csatolás – nincs átvizsgálva",  // 119
    "Eltávolítás a törlési listáról",  // 120
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 121
    "Újravizsgálás",  // 122
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 123
    "Vizsgálat",  // 124
    "A vizsgálat kész: %s fájl|A vizsgálat kész: %s fájl",  // 125
    "A vizsgálat elindult",  // 126
    "Vizsgálat… %s / %s processzormagon|Vizsgálat… %s / %s processzormagon",  // 127
    "Keresés",  // 128
    "Beállítások",  // 129
    "Arány",  // 130
    "Megjelenítés",  // 131
    "Összes megjelenítése",  // 132
    "Napló megjelenítése",  // 133
    "Méret",  // 134
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 135
    "Kis fájlok",  // 136
    "Maradás egy fájlrendszeren",  // 137
    "Rendszer",  // 138
    "Rendszerterület vagy lemezkép – nincs átvizsgálva",  // 139
    "Rendszerterületek (a root tulajdonában)",  // 140
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 141
    "Az archívumot nem sikerült létrehozni.",  // 142
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 143
    "A törlési lista üres.",  // 144
    "Az elemet nem sikerült áthelyezni",  // 145
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 146
    "A vizsgálat még nem tud az új archívumról",  // 147
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 148
    "A Kukában már túl sok ilyen nevű fájl van",  // 149
    "Téma",  // 150
    "Nagy mappáknál ez eltarthat egy ideig.",  // 151
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 152
    "Fa",  // 153
    "Típus",  // 154
    "Gépeljen a kereséshez",  // 155
    "Egy szinttel feljebb",  // 156
    "Egy szinttel feljebb (Alt+↑)",  // 157
    "Videó",  // 158
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 159
    "Nagyítás",  // 160
    "újabb",  // 161
    "régebbi",  // 162
    "mp",  // 163
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 164
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 165
    "📦 Mappa tömörítése (tar.gz)",  // 166
    "🗑 Megjelölés törlésre",  // 167
};

const char* const VALUES_it[KEY_COUNT] = {
    "%s file analizzato|%s di file analizzati|%s file analizzati",  // 0
    "%s file|%s di file|%s file",  // 1
    "%s cartella saltata (già contata altrove)|%s di cartelle saltate (già contate altrove)|%s cartelle saltate (già contate altrove)",  // 2
    "%s cartella saltata (altro file system)|%s di cartelle saltate (altri file system)|%s cartelle saltate (altri file system)",  // 3
    "%s cartella saltata (nessun accesso)|%s di cartelle saltate (nessun accesso)|%s cartelle saltate (nessun accesso)",  // 4
    "%s cartella saltata (mount remoto o FUSE)|%s di cartelle saltate (mount remoti o FUSE)|%s cartelle saltate (mount remoti o FUSE)",  // 5
    "%s cartella saltata (area di sistema o immagine disco)|%s di cartelle saltate (aree di sistema o immagini disco)|%s cartelle saltate (aree di sistema o immagini disco)",  // 6
    "Impossibile spostare nel cestino %s elemento/i.",  // 7
    "%s risultato|%s di risultati|%s risultati",  // 8
    "%s altro elemento|%s di altri elementi|%s altri elementi",  // 9
    "%s spostato nel cestino.",  // 10
    "%s problema/i durante l'analisi o l'eliminazione",  // 11
    "%s problema/i · %s previsti, saltati",  // 12
    "%s recuperabili",  // 13
    "%s usati · %s liberi su %s",  // 14
    "&File",  // 15
    "&Aiuto",  // 16
    "S&trumenti",  // 17
    "&Visualizza",  // 18
    "Informazioni su %s",  // 19
    "Età",  // 20
    "Già contata altrove – non analizzata di nuovo",  // 21
    "Altro file system – non analizzato",  // 22
    "Altro utente",  // 23
    "Cartella home di un altro utente",  // 24
    "Applicazioni",  // 25
    "Archivi",  // 26
    "Audio",  // 27
    "Automatico",  // 28
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 29
    "Annulla",  // 30
    "Annulla analisi",  // 31
    "Scegli",  // 32
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 33
    "Scegli cartella",  // 34
    "Svuota",  // 35
    "Chiudi",  // 36
    "Codice/Dati",  // 37
    "Colore: per tipo di file o per età (mappa di calore)",  // 38
    "Compressione di «%s»…",  // 39
    "Copia",  // 40
    "Impossibile scrivere le informazioni del cestino",  // 41
    "Conta i collegamenti fisici una sola volta",  // 42
    "Creato",  // 43
    "Scuro",  // 44
    "Canc Segna per l'eliminazione",  // 45
    "Canc Rimuovi dall'elenco di eliminazione",  // 46
    "Elimina",  // 47
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 48
    "Errore di eliminazione",  // 49
    "Elenco di eliminazione",  // 50
    "Elenco di eliminazione – prima i più grandi",  // 51
    "Elenco di eliminazione: %s · %s",  // 52
    "Elimina definitivamente",  // 53
    "Eliminato",  // 54
    "Eliminazione non riuscita",  // 55
    "Deseleziona",  // 56
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 57
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 58
    "Sviluppato da",  // 59
    "Esclusione di responsabilità",  // 60
    "Ignora avviso",  // 61
    "Documenti",  // 62
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 63
    "&Esci",  // 64
    "Intero sistema (/)",  // 65
    "Previsti, saltati",  // 66
    "File",  // 67
    "File",  // 68
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 69
    "Cartella compressa",  // 70
    "Cartelle",  // 71
    "Libera: %s",  // 72
    "Nascondi",  // 73
    "Cartella home",  // 74
    "Immagini",  // 75
    "Nel gestore di file",  // 76
    "Nella sottocartella più grande",  // 77
    "Nella sottocartella più grande (Alt+↓)",  // 78
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 79
    "Kelvora",  // 80
    "Lingua",  // 81
    "Chiaro",  // 82
    "Registro",  // 83
    "Registro (%s)",  // 84
    "Mappa",  // 85
    "Segna per l'eliminazione",  // 86
    "Segnato",  // 87
    "Modificato",  // 88
    "Punti di mount",  // 89
    "Spostare nel cestino %s elemento/i · %s?",  // 90
    "Sposta nel cestino",  // 91
    "%s spostati nel cestino — spazio liberato.",  // 92
    "Nome",  // 93
    "Successivo",  // 94
    "Nessun accesso",  // 95
    "Nessun accesso – dimensione sconosciuta",  // 96
    "Nessun gestore di file ha risposto e non è installato alcun programma per aprire le cartelle. Installa un gestore di file oppure apri questa posizione manualmente.",  // 97
    "Nessun gestore di file trovato",  // 98
    "Nessun risultato",  // 99
    "Nessun problema.",  // 100
    "Nessun problema reale.",  // 101
    "Nessun cestino disponibile per questa posizione",  // 102
    "Non analizzato",  // 103
    "Niente da mostrare qui.",  // 104
    "Apri",  // 105
    "Apri la cartella corrente nel gestore di file",  // 106
    "Apri nel gestore di file",  // 107
    "Altro",  // 108
    "Dati privati di altre app",  // 109
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 110
    "Compressione non riuscita",  // 111
    "Permesso negato",  // 112
    "Protetto",  // 113
    "Posizione di sistema protetta",  // 114
    "Scelta rapida",  // 115
    "Errore di lettura (nessun accesso)",  // 116
    "Errore di lettura (mount saltato)",  // 117
    "Posizione di sola lettura",  // 118
    "Mount remoto o FUSE – non analizzato",  // 119
    "Rimuovi dall'elenco di eliminazione",  // 120
    "Riapri l'ultima cartella analizzata",  // 121
    "Rianalizza",  // 122
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 123
    "Analisi",  // 124
    "Analisi completata: %s file|Analisi completata: %s di file|Analisi completata: %s file",  // 125
    "Analisi avviata",  // 126
    "Analisi in corso… su %s di %s core della CPU|Analisi in corso… su %s di %s di core della CPU|Analisi in corso… su %s di %s core della CPU",  // 127
    "Cerca",  // 128
    "Impostazioni",  // 129
    "Quota",  // 130
    "Mostra",  // 131
    "Mostra tutto",  // 132
    "Mostra registro",  // 133
    "Dimensione",  // 134
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 135
    "File piccoli",  // 136
    "Resta su un solo file system",  // 137
    "Sistema",  // 138
    "Area di sistema o immagine disco – non analizzata",  // 139
    "Aree di sistema (di proprietà di root)",  // 140
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 141
    "Impossibile creare l'archivio.",  // 142
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 143
    "L'elenco di eliminazione è vuoto.",  // 144
    "Impossibile spostare l'elemento",  // 145
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 146
    "L'analisi non conosce ancora il nuovo archivio",  // 147
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 148
    "Il cestino contiene già troppi file con quel nome",  // 149
    "Tema",  // 150
    "Per cartelle grandi può richiedere un po' di tempo.",  // 151
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 152
    "Albero",  // 153
    "Tipo",  // 154
    "Digita per cercare",  // 155
    "Su di un livello",  // 156
    "Su di un livello (Alt+↑)",  // 157
    "Video",  // 158
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 159
    "Ingrandisci",  // 160
    "più recente",  // 161
    "più vecchio",  // 162
    "s",  // 163
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 164
    "«%s» è protetto e non può essere spostato nel cestino.",  // 165
    "📦 Comprimi cartella (tar.gz)",  // 166
    "🗑 Segna per l'eliminazione",  // 167
};

const char* const VALUES_ja[KEY_COUNT] = {
    "%s 個のファイルをスキャン済み",  // 0
    "%s 個のファイル",  // 1
    "%s 個のフォルダーをスキップしました (別の場所で集計済み)",  // 2
    "%s 個のフォルダーをスキップしました (別のファイルシステム)",  // 3
    "%s 個のフォルダーをスキップしました (アクセス権なし)",  // 4
    "%s 個のフォルダーをスキップしました (リモートまたは FUSE マウント)",  // 5
    "%s 個のフォルダーをスキップしました (システム領域またはディスクイメージ)",  // 6
    "%s 個の項目をゴミ箱に移動できませんでした。",  // 7
    "%s 件の一致",  // 8
    "ほか %s 個の項目",  // 9
    "%s をゴミ箱に移動しました。",  // 10
    "スキャンまたは削除中に %s 件の問題",  // 11
    "%s 件の問題 · %s 件は想定内でスキップ",  // 12
    "%s を解放可能",  // 13
    "%s 使用中 · %s 空き (全体 %s)",  // 14
    "ファイル(&F)",  // 15
    "ヘルプ(&H)",  // 16
    "ツール(&T)",  // 17
    "表示(&V)",  // 18
    "%s について",  // 19
    "経過期間",  // 20
    "別の場所で集計済み – 再スキャンなし",  // 21
    "別のファイルシステム – 未スキャン",  // 22
    "別のユーザー",  // 23
    "別のユーザーのホームフォルダー",  // 24
    "アプリケーション",  // 25
    "アーカイブ",  // 26
    "オーディオ",  // 27
    "自動",  // 28
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 29
    "キャンセル",  // 30
    "スキャンを中止",  // 31
    "選択",  // 32
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 33
    "フォルダーを選択",  // 34
    "クリア",  // 35
    "閉じる",  // 36
    "コード/データ",  // 37
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 38
    "「%s」を圧縮しています…",  // 39
    "コピー",  // 40
    "ゴミ箱の情報を書き込めませんでした",  // 41
    "ハードリンクは 1 回だけ数える",  // 42
    "作成日時",  // 43
    "ダーク",  // 44
    "Del 削除対象に追加",  // 45
    "Del 削除リストから外す",  // 46
    "削除",  // 47
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 48
    "削除エラー",  // 49
    "削除リスト",  // 50
    "削除リスト – 大きい順",  // 51
    "削除リスト: %s · %s",  // 52
    "完全に削除",  // 53
    "削除済み",  // 54
    "削除に失敗しました",  // 55
    "選択を解除",  // 56
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 57
    "検出された不要データ – 通常は安全に削除できます",  // 58
    "開発",  // 59
    "免責事項",  // 60
    "通知を閉じる",  // 61
    "ドキュメント",  // 62
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 63
    "終了(&X)",  // 64
    "システム全体 (/)",  // 65
    "想定内、スキップ",  // 66
    "ファイル",  // 67
    "ファイル数",  // 68
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 69
    "フォルダーを圧縮しました",  // 70
    "フォルダー",  // 71
    "解放される容量: %s",  // 72
    "隠す",  // 73
    "ホームフォルダー",  // 74
    "画像",  // 75
    "フォルダーを開く",  // 76
    "最大のサブフォルダーへ",  // 77
    "最大のサブフォルダーへ (Alt+↓)",  // 78
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 79
    "Kelvora",  // 80
    "言語",  // 81
    "ライト",  // 82
    "ログ",  // 83
    "ログ (%s)",  // 84
    "マップ",  // 85
    "削除対象に追加",  // 86
    "追加済み",  // 87
    "更新日時",  // 88
    "マウントポイント",  // 89
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 90
    "ゴミ箱に移動",  // 91
    "%s をゴミ箱に移動しました — 空き容量が増えました。",  // 92
    "名前",  // 93
    "次へ",  // 94
    "アクセス権なし",  // 95
    "アクセス権なし – サイズ不明",  // 96
    "ファイルマネージャーが応答せず、フォルダーを開くプログラムもインストールされていません。ファイルマネージャーをインストールするか、この場所を自分で開いてください。",  // 97
    "ファイルマネージャーが見つかりません",  // 98
    "一致なし",  // 99
    "問題はありません。",  // 100
    "実際の問題はありません。",  // 101
    "この場所で使えるゴミ箱がありません",  // 102
    "未スキャン",  // 103
    "ここに表示するものはありません。",  // 104
    "開く",  // 105
    "現在のフォルダーをファイルマネージャーで開く",  // 106
    "ファイルマネージャーで開く",  // 107
    "その他",  // 108
    "他のアプリの非公開データ",  // 109
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 110
    "圧縮に失敗しました",  // 111
    "アクセスが拒否されました",  // 112
    "保護",  // 113
    "保護されたシステムの場所",  // 114
    "クイック選択",  // 115
    "読み取りエラー (アクセス権なし)",  // 116
    "読み取りエラー (マウントをスキップ)",  // 117
    "読み取り専用の場所",  // 118
    "リモートまたは FUSE マウント – 未スキャン",  // 119
    "削除リストから外す",  // 120
    "前回スキャンしたフォルダーを再度開く",  // 121
    "再スキャン",  // 122
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 123
    "スキャン",  // 124
    "スキャン完了: %s 個のファイル",  // 125
    "スキャンを開始しました",  // 126
    "スキャン中… %s / %s 個の CPU コアを使用",  // 127
    "検索",  // 128
    "設定",  // 129
    "割合",  // 130
    "表示",  // 131
    "すべて表示",  // 132
    "ログを表示",  // 133
    "サイズ",  // 134
    "サイズはディスク上で実際に占有している容量です。",  // 135
    "小さなファイル",  // 136
    "1 つのファイルシステム内に留める",  // 137
    "システム",  // 138
    "システム領域またはディスクイメージ – 未スキャン",  // 139
    "システム領域 (root 所有)",  // 140
    "このサンドボックスではシステムフォルダーは表示されません。",  // 141
    "アーカイブを作成できませんでした。",  // 142
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 143
    "削除リストは空です。",  // 144
    "項目を移動できませんでした",  // 145
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 146
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 147
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 148
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 149
    "テーマ",  // 150
    "大きなフォルダーでは時間がかかる場合があります。",  // 151
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 152
    "ツリー",  // 153
    "種類",  // 154
    "入力して検索",  // 155
    "1 つ上の階層へ",  // 156
    "1 つ上の階層へ (Alt+↑)",  // 157
    "ビデオ",  // 158
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 159
    "ズームイン",  // 160
    "新しい",  // 161
    "古い",  // 162
    "秒",  // 163
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 164
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 165
    "📦 フォルダーを圧縮 (tar.gz)",  // 166
    "🗑 削除対象に追加",  // 167
};

const char* const VALUES_ko[KEY_COUNT] = {
    "파일 %s개 검사함",  // 0
    "파일 %s개",  // 1
    "폴더 %s개 건너뜀 (다른 위치에서 이미 집계됨)",  // 2
    "폴더 %s개 건너뜀 (다른 파일 시스템)",  // 3
    "폴더 %s개 건너뜀 (접근 권한 없음)",  // 4
    "폴더 %s개 건너뜀 (원격 또는 FUSE 마운트)",  // 5
    "폴더 %s개 건너뜀 (시스템 영역 또는 디스크 이미지)",  // 6
    "항목 %s개를 휴지통으로 옮기지 못했습니다.",  // 7
    "일치 항목 %s개",  // 8
    "항목 %s개 더 있음",  // 9
    "%s을(를) 휴지통으로 옮겼습니다.",  // 10
    "검사 또는 삭제 중 문제 %s개",  // 11
    "문제 %s개 · 예상된 항목 %s개 건너뜀",  // 12
    "%s 확보 가능",  // 13
    "%s 사용 중 · %s 남음 (전체 %s)",  // 14
    "파일(&F)",  // 15
    "도움말(&H)",  // 16
    "도구(&T)",  // 17
    "보기(&V)",  // 18
    "%s 정보",  // 19
    "기간",  // 20
    "다른 위치에서 이미 집계됨 – 다시 검사 안 함",  // 21
    "다른 파일 시스템 – 검사 안 함",  // 22
    "다른 사용자",  // 23
    "다른 사용자의 홈 폴더",  // 24
    "응용 프로그램",  // 25
    "압축 파일",  // 26
    "오디오",  // 27
    "자동",  // 28
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 29
    "취소",  // 30
    "검사 취소",  // 31
    "선택",  // 32
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 33
    "폴더 선택",  // 34
    "비우기",  // 35
    "닫기",  // 36
    "코드/데이터",  // 37
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 38
    "“%s” 압축 중…",  // 39
    "복사",  // 40
    "휴지통 기록을 쓸 수 없습니다",  // 41
    "하드 링크는 한 번만 세기",  // 42
    "만든 날짜",  // 43
    "어둡게",  // 44
    "Del 삭제 대상으로 표시",  // 45
    "Del 삭제 목록에서 제거",  // 46
    "삭제",  // 47
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 48
    "삭제 오류",  // 49
    "삭제 목록",  // 50
    "삭제 목록 – 큰 항목부터",  // 51
    "삭제 목록: %s · %s",  // 52
    "영구 삭제",  // 53
    "삭제됨",  // 54
    "삭제 실패",  // 55
    "선택 해제",  // 56
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 57
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 58
    "개발",  // 59
    "면책 조항",  // 60
    "알림 닫기",  // 61
    "문서",  // 62
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 63
    "끝내기(&X)",  // 64
    "전체 시스템 (/)",  // 65
    "예상됨, 건너뜀",  // 66
    "파일",  // 67
    "파일 수",  // 68
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 69
    "폴더 압축됨",  // 70
    "폴더",  // 71
    "확보되는 공간: %s",  // 72
    "숨기기",  // 73
    "홈 폴더",  // 74
    "이미지",  // 75
    "파일 관리자에서 보기",  // 76
    "가장 큰 하위 폴더로",  // 77
    "가장 큰 하위 폴더로 (Alt+↓)",  // 78
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 79
    "Kelvora",  // 80
    "언어",  // 81
    "밝게",  // 82
    "로그",  // 83
    "로그 (%s)",  // 84
    "맵",  // 85
    "삭제 대상으로 표시",  // 86
    "표시됨",  // 87
    "수정한 날짜",  // 88
    "마운트 지점",  // 89
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 90
    "휴지통으로 이동",  // 91
    "%s을(를) 휴지통으로 옮겼습니다 — 공간이 확보되었습니다.",  // 92
    "이름",  // 93
    "다음",  // 94
    "접근 권한 없음",  // 95
    "접근 권한 없음 – 크기 알 수 없음",  // 96
    "응답한 파일 관리자가 없고 폴더를 여는 프로그램도 설치되어 있지 않습니다. 파일 관리자를 설치하거나 이 위치를 직접 여세요.",  // 97
    "파일 관리자를 찾을 수 없음",  // 98
    "일치 항목 없음",  // 99
    "문제가 없습니다.",  // 100
    "실제 문제는 없습니다.",  // 101
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 102
    "검사 안 함",  // 103
    "여기에 표시할 항목이 없습니다.",  // 104
    "열기",  // 105
    "현재 폴더를 파일 관리자에서 열기",  // 106
    "파일 관리자에서 열기",  // 107
    "기타",  // 108
    "다른 앱의 개인 데이터",  // 109
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 110
    "압축 실패",  // 111
    "권한이 거부되었습니다",  // 112
    "보호됨",  // 113
    "보호된 시스템 위치",  // 114
    "빠른 선택",  // 115
    "읽기 오류 (접근 권한 없음)",  // 116
    "읽기 오류 (마운트 건너뜀)",  // 117
    "읽기 전용 위치",  // 118
    "원격 또는 FUSE 마운트 – 검사 안 함",  // 119
    "삭제 목록에서 제거",  // 120
    "마지막으로 검사한 폴더 다시 열기",  // 121
    "다시 검사",  // 122
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 123
    "검사",  // 124
    "검사 완료: 파일 %s개",  // 125
    "검사 시작됨",  // 126
    "검사 중… CPU 코어 %s/%s개 사용",  // 127
    "검색",  // 128
    "설정",  // 129
    "비율",  // 130
    "보기",  // 131
    "모두 보기",  // 132
    "로그 보기",  // 133
    "크기",  // 134
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 135
    "작은 파일",  // 136
    "한 파일 시스템 안에서만 검사",  // 137
    "시스템",  // 138
    "시스템 영역 또는 디스크 이미지 – 검사 안 함",  // 139
    "시스템 영역 (root 소유)",  // 140
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 141
    "압축 파일을 만들 수 없습니다.",  // 142
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 143
    "삭제 목록이 비어 있습니다.",  // 144
    "항목을 옮길 수 없습니다",  // 145
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 146
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 147
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 148
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 149
    "테마",  // 150
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 151
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 152
    "트리",  // 153
    "형식",  // 154
    "입력하여 검색",  // 155
    "한 단계 위로",  // 156
    "한 단계 위로 (Alt+↑)",  // 157
    "비디오",  // 158
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 159
    "확대",  // 160
    "최근",  // 161
    "오래됨",  // 162
    "초",  // 163
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 164
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 165
    "📦 폴더 압축 (tar.gz)",  // 166
    "🗑 삭제 대상으로 표시",  // 167
};

const char* const VALUES_nl[KEY_COUNT] = {
    "%s bestand gescand|%s bestanden gescand",  // 0
    "%s bestand|%s bestanden",  // 1
    "%s map overgeslagen (elders al meegeteld)|%s mappen overgeslagen (elders al meegeteld)",  // 2
    "%s map overgeslagen (ander bestandssysteem)|%s mappen overgeslagen (andere bestandssystemen)",  // 3
    "%s map overgeslagen (geen toegang)|%s mappen overgeslagen (geen toegang)",  // 4
    "%s map overgeslagen (externe of FUSE-koppeling)|%s mappen overgeslagen (externe of FUSE-koppelingen)",  // 5
    "%s map overgeslagen (systeemgebied of schijfkopie)|%s mappen overgeslagen (systeemgebieden of schijfkopieën)",  // 6
    "%s item(s) konden niet naar de prullenbak worden verplaatst.",  // 7
    "%s resultaat|%s resultaten",  // 8
    "Nog %s item|Nog %s items",  // 9
    "%s naar de prullenbak verplaatst.",  // 10
    "%s probleem/problemen bij het scannen of verwijderen",  // 11
    "%s probleem/problemen · %s verwacht, overgeslagen",  // 12
    "%s vrij te maken",  // 13
    "%s gebruikt · %s vrij van %s",  // 14
    "&Bestand",  // 15
    "&Help",  // 16
    "E&xtra",  // 17
    "Beel&d",  // 18
    "Over %s",  // 19
    "Leeftijd",  // 20
    "Elders al meegeteld – niet opnieuw gescand",  // 21
    "Ander bestandssysteem – niet gescand",  // 22
    "Andere gebruiker",  // 23
    "Persoonlijke map van een andere gebruiker",  // 24
    "Toepassingen",  // 25
    "Archieven",  // 26
    "Geluid",  // 27
    "Automatisch",  // 28
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 29
    "Annuleren",  // 30
    "Scan annuleren",  // 31
    "Kiezen",  // 32
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 33
    "Map kiezen",  // 34
    "Wissen",  // 35
    "Sluiten",  // 36
    "Code/gegevens",  // 37
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 38
    "‘%s’ wordt gecomprimeerd …",  // 39
    "Kopiëren",  // 40
    "Kon de prullenbakgegevens niet schrijven",  // 41
    "Harde koppelingen slechts één keer tellen",  // 42
    "Aangemaakt",  // 43
    "Donker",  // 44
    "Del Markeren voor verwijdering",  // 45
    "Del Van de verwijderlijst halen",  // 46
    "Verwijderen",  // 47
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 48
    "Fout bij verwijderen",  // 49
    "Verwijderlijst",  // 50
    "Verwijderlijst – grootste eerst",  // 51
    "Verwijderlijst: %s · %s",  // 52
    "Definitief verwijderen",  // 53
    "Verwijderd",  // 54
    "Verwijderen mislukt",  // 55
    "Deselecteren",  // 56
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 57
    "Overbodige bestanden – meestal veilig te verwijderen",  // 58
    "Ontwikkeld door",  // 59
    "Disclaimer",  // 60
    "Melding sluiten",  // 61
    "Documenten",  // 62
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 63
    "&Afsluiten",  // 64
    "Hele systeem (/)",  // 65
    "Verwacht, overgeslagen",  // 66
    "Bestand",  // 67
    "Bestanden",  // 68
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 69
    "Map gecomprimeerd",  // 70
    "Mappen",  // 71
    "Maakt vrij: %s",  // 72
    "Verbergen",  // 73
    "Persoonlijke map",  // 74
    "Afbeeldingen",  // 75
    "Tonen in map",  // 76
    "Naar de grootste submap",  // 77
    "Naar de grootste submap (Alt+↓)",  // 78
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 79
    "Kelvora",  // 80
    "Taal",  // 81
    "Licht",  // 82
    "Logboek",  // 83
    "Logboek (%s)",  // 84
    "Kaart",  // 85
    "Markeren voor verwijdering",  // 86
    "Gemarkeerd",  // 87
    "Gewijzigd",  // 88
    "Koppelpunten",  // 89
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 90
    "Naar prullenbak verplaatsen",  // 91
    "%s naar de prullenbak verplaatst — ruimte vrijgemaakt.",  // 92
    "Naam",  // 93
    "Volgende",  // 94
    "Geen toegang",  // 95
    "Geen toegang – grootte onbekend",  // 96
    "Geen bestandsbeheerder reageerde en er is geen programma geïnstalleerd om mappen te openen. Installeer een bestandsbeheerder of open deze locatie zelf.",  // 97
    "Geen bestandsbeheerder gevonden",  // 98
    "Geen resultaten",  // 99
    "Geen problemen.",  // 100
    "Geen echte problemen.",  // 101
    "Voor deze locatie is geen prullenbak beschikbaar",  // 102
    "Niet gescand",  // 103
    "Hier is niets te tonen.",  // 104
    "Openen",  // 105
    "Huidige map openen in bestandsbeheerder",  // 106
    "Openen in bestandsbeheerder",  // 107
    "Overig",  // 108
    "Privégegevens van andere apps",  // 109
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 110
    "Comprimeren mislukt",  // 111
    "Toegang geweigerd",  // 112
    "Beschermd",  // 113
    "Beschermde systeemlocatie",  // 114
    "Snelkeuze",  // 115
    "Leesfout (geen toegang)",  // 116
    "Leesfout (koppeling overgeslagen)",  // 117
    "Alleen-lezenlocatie",  // 118
    "Externe of FUSE-koppeling – niet gescand",  // 119
    "Van de verwijderlijst halen",  // 120
    "De laatst gescande map opnieuw openen",  // 121
    "Opnieuw scannen",  // 122
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 123
    "Scannen",  // 124
    "Scan voltooid: %s bestand|Scan voltooid: %s bestanden",  // 125
    "Scan gestart",  // 126
    "Bezig met scannen … op %s van %s CPU-kern|Bezig met scannen … op %s van %s CPU-kernen",  // 127
    "Zoeken",  // 128
    "Instellingen",  // 129
    "Aandeel",  // 130
    "Tonen",  // 131
    "Alles tonen",  // 132
    "Logboek tonen",  // 133
    "Grootte",  // 134
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 135
    "Kleine bestanden",  // 136
    "Op één bestandssysteem blijven",  // 137
    "Systeem",  // 138
    "Systeemgebied of schijfkopie – niet gescand",  // 139
    "Systeemgebieden (eigendom van root)",  // 140
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 141
    "Het archief kon niet worden aangemaakt.",  // 142
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 143
    "De verwijderlijst is leeg.",  // 144
    "Het item kon niet worden verplaatst",  // 145
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 146
    "De scan weet nog niets van het nieuwe archief",  // 147
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 148
    "De prullenbak bevat al te veel bestanden met die naam",  // 149
    "Thema",  // 150
    "Bij grote mappen kan dit even duren.",  // 151
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 152
    "Boom",  // 153
    "Soort",  // 154
    "Typ om te zoeken",  // 155
    "Eén niveau omhoog",  // 156
    "Eén niveau omhoog (Alt+↑)",  // 157
    "Video",  // 158
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 159
    "Inzoomen",  // 160
    "nieuwer",  // 161
    "ouder",  // 162
    "s",  // 163
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 164
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 165
    "📦 Map comprimeren (tar.gz)",  // 166
    "🗑 Markeren voor verwijdering",  // 167
};

const char* const VALUES_pl[KEY_COUNT] = {
    "Przeskanowano %s plik|Przeskanowano %s pliki|Przeskanowano %s plików",  // 0
    "%s plik|%s pliki|%s plików",  // 1
    "Pominięto %s katalog (policzony już gdzie indziej)|Pominięto %s katalogi (policzone już gdzie indziej)|Pominięto %s katalogów (policzone już gdzie indziej)",  // 2
    "Pominięto %s katalog (inny system plików)|Pominięto %s katalogi (inne systemy plików)|Pominięto %s katalogów (inne systemy plików)",  // 3
    "Pominięto %s katalog (brak dostępu)|Pominięto %s katalogi (brak dostępu)|Pominięto %s katalogów (brak dostępu)",  // 4
    "Pominięto %s katalog (montowanie zdalne lub FUSE)|Pominięto %s katalogi (montowania zdalne lub FUSE)|Pominięto %s katalogów (montowania zdalne lub FUSE)",  // 5
    "Pominięto %s katalog (obszar systemowy lub obraz dysku)|Pominięto %s katalogi (obszary systemowe lub obrazy dysków)|Pominięto %s katalogów (obszary systemowe lub obrazy dysków)",  // 6
    "Nie udało się przenieść do kosza elementów: %s.",  // 7
    "%s wynik|%s wyniki|%s wyników",  // 8
    "%s kolejny element|%s kolejne elementy|%s kolejnych elementów",  // 9
    "Przeniesiono do kosza: %s.",  // 10
    "Problemy podczas skanowania lub usuwania: %s",  // 11
    "Problemy: %s · oczekiwane, pominięte: %s",  // 12
    "Do odzyskania: %s",  // 13
    "Zajęte: %s · wolne: %s z %s",  // 14
    "&Plik",  // 15
    "Pomo&c",  // 16
    "&Narzędzia",  // 17
    "&Widok",  // 18
    "O programie %s",  // 19
    "Wiek",  // 20
    "Policzono już gdzie indziej – nie skanowano ponownie",  // 21
    "Inny system plików – nie skanowano",  // 22
    "Inny użytkownik",  // 23
    "Katalog domowy innego użytkownika",  // 24
    "Programy",  // 25
    "Archiwa",  // 26
    "Dźwięk",  // 27
    "Automatycznie",  // 28
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 29
    "Anuluj",  // 30
    "Anuluj skanowanie",  // 31
    "Wybierz",  // 32
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 33
    "Wybierz katalog",  // 34
    "Wyczyść",  // 35
    "Zamknij",  // 36
    "Kod/dane",  // 37
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 38
    "Kompresowanie „%s”…",  // 39
    "Kopiuj",  // 40
    "Nie udało się zapisać informacji kosza",  // 41
    "Licz dowiązania twarde tylko raz",  // 42
    "Utworzono",  // 43
    "Ciemny",  // 44
    "Del Oznacz do usunięcia",  // 45
    "Del Usuń z listy do usunięcia",  // 46
    "Usuń",  // 47
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 48
    "Błąd usuwania",  // 49
    "Lista do usunięcia",  // 50
    "Lista do usunięcia – od największych",  // 51
    "Lista do usunięcia: %s · %s",  // 52
    "Usuń trwale",  // 53
    "Usunięto",  // 54
    "Usuwanie się nie powiodło",  // 55
    "Odznacz",  // 56
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 57
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 58
    "Opracowane przez",  // 59
    "Zastrzeżenie",  // 60
    "Odrzuć powiadomienie",  // 61
    "Dokumenty",  // 62
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 63
    "&Zakończ",  // 64
    "Cały system (/)",  // 65
    "Oczekiwane, pominięte",  // 66
    "Plik",  // 67
    "Pliki",  // 68
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 69
    "Skompresowano katalog",  // 70
    "Katalogi",  // 71
    "Zwolni: %s",  // 72
    "Ukryj",  // 73
    "Katalog domowy",  // 74
    "Obrazy",  // 75
    "Pokaż w katalogu",  // 76
    "Do największego podkatalogu",  // 77
    "Do największego podkatalogu (Alt+↓)",  // 78
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 79
    "Kelvora",  // 80
    "Język",  // 81
    "Jasny",  // 82
    "Dziennik",  // 83
    "Dziennik (%s)",  // 84
    "Mapa",  // 85
    "Oznacz do usunięcia",  // 86
    "Oznaczone",  // 87
    "Zmieniono",  // 88
    "Punkty montowania",  // 89
    "Przenieść do kosza elementy: %s · %s?",  // 90
    "Przenieś do kosza",  // 91
    "Przeniesiono do kosza %s — zwolniono miejsce.",  // 92
    "Nazwa",  // 93
    "Następny",  // 94
    "Brak dostępu",  // 95
    "Brak dostępu – rozmiar nieznany",  // 96
    "Żaden menedżer plików nie odpowiedział i nie zainstalowano programu do otwierania katalogów. Zainstaluj menedżer plików lub otwórz tę lokalizację samodzielnie.",  // 97
    "Nie znaleziono menedżera plików",  // 98
    "Brak wyników",  // 99
    "Brak problemów.",  // 100
    "Brak rzeczywistych problemów.",  // 101
    "Dla tego położenia nie jest dostępny żaden kosz",  // 102
    "Nie skanowano",  // 103
    "Nic tu nie ma do wyświetlenia.",  // 104
    "Otwórz",  // 105
    "Otwórz bieżący katalog w menedżerze plików",  // 106
    "Otwórz w menedżerze plików",  // 107
    "Inne",  // 108
    "Prywatne dane innych programów",  // 109
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 110
    "Kompresowanie się nie powiodło",  // 111
    "Odmowa dostępu",  // 112
    "Chronione",  // 113
    "Chronione położenie systemowe",  // 114
    "Szybki wybór",  // 115
    "Błąd odczytu (brak dostępu)",  // 116
    "Błąd odczytu (pominięte montowanie)",  // 117
    "Położenie tylko do odczytu",  // 118
    "Montowanie zdalne lub FUSE – nie skanowano",  // 119
    "Usuń z listy do usunięcia",  // 120
    "Otwórz ponownie ostatnio skanowany katalog",  // 121
    "Skanuj ponownie",  // 122
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 123
    "Skanowanie",  // 124
    "Ukończono skanowanie: %s plik|Ukończono skanowanie: %s pliki|Ukończono skanowanie: %s plików",  // 125
    "Rozpoczęto skanowanie",  // 126
    "Skanowanie… na %s z %s rdzenia procesora|Skanowanie… na %s z %s rdzeni procesora|Skanowanie… na %s z %s rdzeni procesora",  // 127
    "Wyszukiwanie",  // 128
    "Ustawienia",  // 129
    "Udział",  // 130
    "Pokaż",  // 131
    "Pokaż wszystko",  // 132
    "Pokaż dziennik",  // 133
    "Rozmiar",  // 134
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 135
    "Małe pliki",  // 136
    "Pozostań w jednym systemie plików",  // 137
    "System",  // 138
    "Obszar systemowy lub obraz dysku – nie skanowano",  // 139
    "Obszary systemowe (należące do roota)",  // 140
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 141
    "Nie udało się utworzyć archiwum.",  // 142
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 143
    "Lista do usunięcia jest pusta.",  // 144
    "Nie udało się przenieść elementu",  // 145
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 146
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 147
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 148
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 149
    "Motyw",  // 150
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 151
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 152
    "Drzewo",  // 153
    "Typ",  // 154
    "Wpisz, aby wyszukać",  // 155
    "W górę o poziom",  // 156
    "W górę o poziom (Alt+↑)",  // 157
    "Wideo",  // 158
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 159
    "Powiększ",  // 160
    "nowsze",  // 161
    "starsze",  // 162
    "s",  // 163
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 164
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 165
    "📦 Kompresuj katalog (tar.gz)",  // 166
    "🗑 Oznacz do usunięcia",  // 167
};

const char* const VALUES_pt[KEY_COUNT] = {
    "%s ficheiro analisado|%s de ficheiros analisados|%s ficheiros analisados",  // 0
    "%s ficheiro|%s de ficheiros|%s ficheiros",  // 1
    "%s pasta ignorada (já contada noutro local)|%s de pastas ignoradas (já contadas noutro local)|%s pastas ignoradas (já contadas noutro local)",  // 2
    "%s pasta ignorada (outro sistema de ficheiros)|%s de pastas ignoradas (outros sistemas de ficheiros)|%s pastas ignoradas (outros sistemas de ficheiros)",  // 3
    "%s pasta ignorada (sem acesso)|%s de pastas ignoradas (sem acesso)|%s pastas ignoradas (sem acesso)",  // 4
    "%s pasta ignorada (montagem remota ou FUSE)|%s de pastas ignoradas (montagens remotas ou FUSE)|%s pastas ignoradas (montagens remotas ou FUSE)",  // 5
    "%s pasta ignorada (área do sistema ou imagem de disco)|%s de pastas ignoradas (áreas do sistema ou imagens de disco)|%s pastas ignoradas (áreas do sistema ou imagens de disco)",  // 6
    "Não foi possível mover %s item(ns) para o lixo.",  // 7
    "%s correspondência|%s de correspondências|%s correspondências",  // 8
    "Mais %s item|Mais %s de itens|Mais %s itens",  // 9
    "%s movido para o lixo.",  // 10
    "%s problema(s) ao analisar ou eliminar",  // 11
    "%s problema(s) · %s esperados, ignorados",  // 12
    "%s recuperáveis",  // 13
    "%s usados · %s livres de %s",  // 14
    "&Ficheiro",  // 15
    "A&juda",  // 16
    "F&erramentas",  // 17
    "&Ver",  // 18
    "Acerca do %s",  // 19
    "Idade",  // 20
    "Já contada noutro local – não analisada de novo",  // 21
    "Outro sistema de ficheiros – não analisado",  // 22
    "Outro utilizador",  // 23
    "Pasta pessoal de outro utilizador",  // 24
    "Aplicações",  // 25
    "Arquivos",  // 26
    "Áudio",  // 27
    "Automático",  // 28
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 29
    "Cancelar",  // 30
    "Cancelar análise",  // 31
    "Escolher",  // 32
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 33
    "Escolher pasta",  // 34
    "Limpar",  // 35
    "Fechar",  // 36
    "Código/Dados",  // 37
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 38
    "A comprimir «%s»…",  // 39
    "Copiar",  // 40
    "Não foi possível escrever o registo do lixo",  // 41
    "Contar ligações físicas só uma vez",  // 42
    "Criado",  // 43
    "Escuro",  // 44
    "Del Marcar para eliminar",  // 45
    "Del Remover da lista de eliminação",  // 46
    "Eliminar",  // 47
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 48
    "Erro ao eliminar",  // 49
    "Lista de eliminação",  // 50
    "Lista de eliminação – maiores primeiro",  // 51
    "Lista de eliminação: %s · %s",  // 52
    "Eliminar permanentemente",  // 53
    "Eliminado",  // 54
    "Falha ao eliminar",  // 55
    "Desmarcar seleção",  // 56
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 57
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 58
    "Desenvolvido por",  // 59
    "Aviso legal",  // 60
    "Dispensar aviso",  // 61
    "Documentos",  // 62
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 63
    "&Sair",  // 64
    "Sistema inteiro (/)",  // 65
    "Esperados, ignorados",  // 66
    "Ficheiro",  // 67
    "Ficheiros",  // 68
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 69
    "Pasta comprimida",  // 70
    "Pastas",  // 71
    "Liberta: %s",  // 72
    "Ocultar",  // 73
    "Pasta pessoal",  // 74
    "Imagens",  // 75
    "Mostrar na pasta",  // 76
    "Para a maior subpasta",  // 77
    "Para a maior subpasta (Alt+↓)",  // 78
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 79
    "Kelvora",  // 80
    "Idioma",  // 81
    "Claro",  // 82
    "Registo",  // 83
    "Registo (%s)",  // 84
    "Mapa",  // 85
    "Marcar para eliminar",  // 86
    "Marcado",  // 87
    "Modificado",  // 88
    "Pontos de montagem",  // 89
    "Mover %s item(ns) · %s para o lixo?",  // 90
    "Mover para o lixo",  // 91
    "%s movidos para o lixo — espaço libertado.",  // 92
    "Nome",  // 93
    "Seguinte",  // 94
    "Sem acesso",  // 95
    "Sem acesso – tamanho desconhecido",  // 96
    "Nenhum gestor de ficheiros respondeu e não está instalado nenhum programa para abrir pastas. Instale um gestor de ficheiros ou abra esta localização manualmente.",  // 97
    "Nenhum gestor de ficheiros encontrado",  // 98
    "Sem correspondências",  // 99
    "Sem problemas.",  // 100
    "Sem problemas reais.",  // 101
    "Não há nenhum lixo disponível para esta localização",  // 102
    "Não analisado",  // 103
    "Nada para mostrar aqui.",  // 104
    "Abrir",  // 105
    "Abrir a pasta atual no gestor de ficheiros",  // 106
    "Abrir no gestor de ficheiros",  // 107
    "Outros",  // 108
    "Dados privados de outras aplicações",  // 109
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 110
    "Falha ao comprimir",  // 111
    "Permissão negada",  // 112
    "Protegido",  // 113
    "Localização protegida do sistema",  // 114
    "Escolha rápida",  // 115
    "Erro de leitura (sem acesso)",  // 116
    "Erro de leitura (montagem ignorada)",  // 117
    "Localização só de leitura",  // 118
    "Montagem remota ou FUSE – não analisada",  // 119
    "Remover da lista de eliminação",  // 120
    "Reabrir a última pasta analisada",  // 121
    "Voltar a analisar",  // 122
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 123
    "Análise",  // 124
    "Análise concluída: %s ficheiro|Análise concluída: %s de ficheiros|Análise concluída: %s ficheiros",  // 125
    "Análise iniciada",  // 126
    "A analisar… em %s de %s núcleo de CPU|A analisar… em %s de %s de núcleos de CPU|A analisar… em %s de %s núcleos de CPU",  // 127
    "Procurar",  // 128
    "Definições",  // 129
    "Quota",  // 130
    "Mostrar",  // 131
    "Mostrar tudo",  // 132
    "Mostrar registo",  // 133
    "Tamanho",  // 134
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 135
    "Ficheiros pequenos",  // 136
    "Ficar num só sistema de ficheiros",  // 137
    "Sistema",  // 138
    "Área do sistema ou imagem de disco – não analisada",  // 139
    "Áreas do sistema (pertencentes a root)",  // 140
    "As pastas do sistema não são visíveis nesta sandbox.",  // 141
    "Não foi possível criar o arquivo.",  // 142
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 143
    "A lista de eliminação está vazia.",  // 144
    "Não foi possível mover o item",  // 145
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 146
    "A análise ainda não conhece o novo arquivo",  // 147
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 148
    "O lixo já contém demasiados ficheiros com esse nome",  // 149
    "Tema",  // 150
    "Isto pode demorar algum tempo em pastas grandes.",  // 151
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 152
    "Árvore",  // 153
    "Tipo",  // 154
    "Escreva para procurar",  // 155
    "Subir um nível",  // 156
    "Subir um nível (Alt+↑)",  // 157
    "Vídeo",  // 158
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 159
    "Ampliar",  // 160
    "mais recente",  // 161
    "mais antigo",  // 162
    "s",  // 163
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 164
    "«%s» está protegido e não pode ser movido para o lixo.",  // 165
    "📦 Comprimir pasta (tar.gz)",  // 166
    "🗑 Marcar para eliminar",  // 167
};

const char* const VALUES_ro[KEY_COUNT] = {
    "%s fișier scanat|%s fișiere scanate|%s de fișiere scanate",  // 0
    "%s fișier|%s fișiere|%s de fișiere",  // 1
    "%s dosar omis (numărat deja în altă parte)|%s dosare omise (numărate deja în altă parte)|%s de dosare omise (numărate deja în altă parte)",  // 2
    "%s dosar omis (alt sistem de fișiere)|%s dosare omise (alte sisteme de fișiere)|%s de dosare omise (alte sisteme de fișiere)",  // 3
    "%s dosar omis (fără acces)|%s dosare omise (fără acces)|%s de dosare omise (fără acces)",  // 4
    "%s dosar omis (montare la distanță sau FUSE)|%s dosare omise (montări la distanță sau FUSE)|%s de dosare omise (montări la distanță sau FUSE)",  // 5
    "%s dosar omis (zonă de sistem sau imagine de disc)|%s dosare omise (zone de sistem sau imagini de disc)|%s de dosare omise (zone de sistem sau imagini de disc)",  // 6
    "%s element(e) nu au putut fi mutate la coșul de gunoi.",  // 7
    "%s potrivire|%s potriviri|%s de potriviri",  // 8
    "Încă %s element|Încă %s elemente|Încă %s de elemente",  // 9
    "%s mutat la coșul de gunoi.",  // 10
    "%s problemă(e) la scanare sau ștergere",  // 11
    "%s problemă(e) · %s așteptate, omise",  // 12
    "%s recuperabili",  // 13
    "%s folosiți · %s liberi din %s",  // 14
    "&Fișier",  // 15
    "A&jutor",  // 16
    "&Unelte",  // 17
    "&Vizualizare",  // 18
    "Despre %s",  // 19
    "Vechime",  // 20
    "Numărat deja în altă parte – nescanat din nou",  // 21
    "Alt sistem de fișiere – nescanat",  // 22
    "Alt utilizator",  // 23
    "Dosarul personal al altui utilizator",  // 24
    "Aplicații",  // 25
    "Arhive",  // 26
    "Sunet",  // 27
    "Automat",  // 28
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 29
    "Anulează",  // 30
    "Anulează scanarea",  // 31
    "Alege",  // 32
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 33
    "Alege dosarul",  // 34
    "Golește",  // 35
    "Închide",  // 36
    "Cod/date",  // 37
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 38
    "Se comprimă „%s”…",  // 39
    "Copiază",  // 40
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 41
    "Numără legăturile fizice o singură dată",  // 42
    "Creat",  // 43
    "Întunecată",  // 44
    "Del Marchează pentru ștergere",  // 45
    "Del Elimină din lista de ștergere",  // 46
    "Șterge",  // 47
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 48
    "Eroare la ștergere",  // 49
    "Lista de ștergere",  // 50
    "Lista de ștergere – cele mai mari întâi",  // 51
    "Lista de ștergere: %s · %s",  // 52
    "Șterge definitiv",  // 53
    "Șters",  // 54
    "Ștergerea a eșuat",  // 55
    "Deselectează",  // 56
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 57
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 58
    "Dezvoltat de",  // 59
    "Declinarea răspunderii",  // 60
    "Închide notificarea",  // 61
    "Documente",  // 62
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 63
    "&Ieșire",  // 64
    "Întregul sistem (/)",  // 65
    "Așteptate, omise",  // 66
    "Fișier",  // 67
    "Fișiere",  // 68
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 69
    "Dosar comprimat",  // 70
    "Dosare",  // 71
    "Eliberează: %s",  // 72
    "Ascunde",  // 73
    "Dosar personal",  // 74
    "Imagini",  // 75
    "Arată în dosar",  // 76
    "În cel mai mare subdosar",  // 77
    "În cel mai mare subdosar (Alt+↓)",  // 78
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 79
    "Kelvora",  // 80
    "Limbă",  // 81
    "Luminoasă",  // 82
    "Jurnal",  // 83
    "Jurnal (%s)",  // 84
    "Hartă",  // 85
    "Marchează pentru ștergere",  // 86
    "Marcat",  // 87
    "Modificat",  // 88
    "Puncte de montare",  // 89
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 90
    "Mută la coșul de gunoi",  // 91
    "%s mutați la coșul de gunoi — spațiu eliberat.",  // 92
    "Nume",  // 93
    "Următorul",  // 94
    "Fără acces",  // 95
    "Fără acces – dimensiune necunoscută",  // 96
    "Niciun manager de fișiere nu a răspuns și nu este instalat niciun program pentru deschiderea dosarelor. Instalați un manager de fișiere sau deschideți singur această locație.",  // 97
    "Nu s-a găsit niciun manager de fișiere",  // 98
    "Nicio potrivire",  // 99
    "Nicio problemă.",  // 100
    "Nicio problemă reală.",  // 101
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 102
    "Nescanat",  // 103
    "Nimic de afișat aici.",  // 104
    "Deschide",  // 105
    "Deschide dosarul curent în managerul de fișiere",  // 106
    "Deschide în managerul de fișiere",  // 107
    "Altele",  // 108
    "Date private ale altor aplicații",  // 109
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 110
    "Comprimarea a eșuat",  // 111
    "Permisiune refuzată",  // 112
    "Protejat",  // 113
    "Locație de sistem protejată",  // 114
    "Alegere rapidă",  // 115
    "Eroare de citire (fără acces)",  // 116
    "Eroare de citire (montare omisă)",  // 117
    "Locație doar în citire",  // 118
    "Montare la distanță sau FUSE – nescanată",  // 119
    "Elimină din lista de ștergere",  // 120
    "Redeschide ultimul dosar scanat",  // 121
    "Rescanează",  // 122
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 123
    "Scanare",  // 124
    "Scanare finalizată: %s fișier|Scanare finalizată: %s fișiere|Scanare finalizată: %s de fișiere",  // 125
    "Scanare pornită",  // 126
    "Se scanează… pe %s din %s nucleu de procesor|Se scanează… pe %s din %s nuclee de procesor|Se scanează… pe %s din %s de nuclee de procesor",  // 127
    "Caută",  // 128
    "Configurări",  // 129
    "Pondere",  // 130
    "Arată",  // 131
    "Arată tot",  // 132
    "Arată jurnalul",  // 133
    "Dimensiune",  // 134
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 135
    "Fișiere mici",  // 136
    "Rămâi pe un singur sistem de fișiere",  // 137
    "Sistem",  // 138
    "Zonă de sistem sau imagine de disc – nescanată",  // 139
    "Zone de sistem (deținute de root)",  // 140
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 141
    "Arhiva nu a putut fi creată.",  // 142
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 143
    "Lista de ștergere este goală.",  // 144
    "Elementul nu a putut fi mutat",  // 145
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 146
    "Scanarea nu știe încă de noua arhivă",  // 147
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 148
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 149
    "Temă",  // 150
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 151
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 152
    "Arbore",  // 153
    "Tip",  // 154
    "Tastați pentru a căuta",  // 155
    "Un nivel mai sus",  // 156
    "Un nivel mai sus (Alt+↑)",  // 157
    "Video",  // 158
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 159
    "Mărește",  // 160
    "mai nou",  // 161
    "mai vechi",  // 162
    "s",  // 163
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 164
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 165
    "📦 Comprimă dosarul (tar.gz)",  // 166
    "🗑 Marchează pentru ștergere",  // 167
};

const char* const VALUES_ru[KEY_COUNT] = {
    "Просканирован %s файл|Просканировано %s файла|Просканировано %s файлов",  // 0
    "%s файл|%s файла|%s файлов",  // 1
    "Пропущена %s папка (уже учтена в другом месте)|Пропущены %s папки (уже учтены в другом месте)|Пропущено %s папок (уже учтены в другом месте)",  // 2
    "Пропущена %s папка (другая файловая система)|Пропущены %s папки (другие файловые системы)|Пропущено %s папок (другие файловые системы)",  // 3
    "Пропущена %s папка (нет доступа)|Пропущены %s папки (нет доступа)|Пропущено %s папок (нет доступа)",  // 4
    "Пропущена %s папка (удалённое или FUSE-монтирование)|Пропущены %s папки (удалённые или FUSE-монтирования)|Пропущено %s папок (удалённые или FUSE-монтирования)",  // 5
    "Пропущена %s папка (системная область или образ диска)|Пропущены %s папки (системные области или образы дисков)|Пропущено %s папок (системные области или образы дисков)",  // 6
    "Не удалось переместить в корзину объектов: %s.",  // 7
    "%s совпадение|%s совпадения|%s совпадений",  // 8
    "Ещё %s объект|Ещё %s объекта|Ещё %s объектов",  // 9
    "%s перемещено в корзину.",  // 10
    "Проблем при сканировании или удалении: %s",  // 11
    "Проблем: %s · ожидаемых, пропущено: %s",  // 12
    "Можно освободить: %s",  // 13
    "Занято: %s · свободно %s из %s",  // 14
    "&Файл",  // 15
    "&Справка",  // 16
    "&Инструменты",  // 17
    "&Вид",  // 18
    "О программе %s",  // 19
    "Возраст",  // 20
    "Уже учтено в другом месте – повторно не сканировалось",  // 21
    "Другая файловая система – не сканировалась",  // 22
    "Другой пользователь",  // 23
    "Домашняя папка другого пользователя",  // 24
    "Приложения",  // 25
    "Архивы",  // 26
    "Аудио",  // 27
    "Автоматически",  // 28
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 29
    "Отмена",  // 30
    "Прервать",  // 31
    "Выбрать",  // 32
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 33
    "Выбрать папку",  // 34
    "Очистить",  // 35
    "Закрыть",  // 36
    "Код/данные",  // 37
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 38
    "Сжатие «%s»…",  // 39
    "Копировать",  // 40
    "Не удалось записать сведения для корзины",  // 41
    "Учитывать жёсткие ссылки только один раз",  // 42
    "Создан",  // 43
    "Тёмная",  // 44
    "Del Отметить для удаления",  // 45
    "Del Убрать из списка удаления",  // 46
    "Удалить",  // 47
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 48
    "Ошибка удаления",  // 49
    "Список удаления",  // 50
    "Список удаления – сначала крупные",  // 51
    "Список удаления: %s · %s",  // 52
    "Удалить безвозвратно",  // 53
    "Удалено",  // 54
    "Не удалось удалить",  // 55
    "Снять выделение",  // 56
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 57
    "Найденный мусор – обычно можно безопасно удалить",  // 58
    "Разработчик",  // 59
    "Отказ от ответственности",  // 60
    "Скрыть уведомление",  // 61
    "Документы",  // 62
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 63
    "&Выход",  // 64
    "Вся система (/)",  // 65
    "Ожидаемые, пропущенные",  // 66
    "Файл",  // 67
    "Файлы",  // 68
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 69
    "Папка сжата",  // 70
    "Папки",  // 71
    "Освободит: %s",  // 72
    "Скрыть",  // 73
    "Домашняя папка",  // 74
    "Изображения",  // 75
    "Показать в папке",  // 76
    "В самую большую подпапку",  // 77
    "В самую большую подпапку (Alt+↓)",  // 78
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 79
    "Kelvora",  // 80
    "Язык",  // 81
    "Светлая",  // 82
    "Журнал",  // 83
    "Журнал (%s)",  // 84
    "Карта",  // 85
    "Отметить для удаления",  // 86
    "Отмечено",  // 87
    "Изменён",  // 88
    "Точки монтирования",  // 89
    "Переместить в корзину объектов: %s · %s?",  // 90
    "Переместить в корзину",  // 91
    "%s перемещено в корзину — место освобождено.",  // 92
    "Имя",  // 93
    "Следующее",  // 94
    "Нет доступа",  // 95
    "Нет доступа – размер неизвестен",  // 96
    "Ни один файловый менеджер не ответил, и не установлена программа для открытия папок. Установите файловый менеджер или откройте это расположение самостоятельно.",  // 97
    "Файловый менеджер не найден",  // 98
    "Нет совпадений",  // 99
    "Проблем нет.",  // 100
    "Настоящих проблем нет.",  // 101
    "Для этого расположения корзина недоступна",  // 102
    "Не сканировалось",  // 103
    "Здесь нечего показать.",  // 104
    "Открыть",  // 105
    "Открыть текущую папку в файловом менеджере",  // 106
    "Открыть в файловом менеджере",  // 107
    "Другое",  // 108
    "Личные данные других приложений",  // 109
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 110
    "Не удалось сжать",  // 111
    "Доступ запрещён",  // 112
    "Защищено",  // 113
    "Защищённое системное расположение",  // 114
    "Быстрый выбор",  // 115
    "Ошибка чтения (нет доступа)",  // 116
    "Ошибка чтения (монтирование пропущено)",  // 117
    "Расположение только для чтения",  // 118
    "Удалённое или FUSE-монтирование – не сканировалось",  // 119
    "Убрать из списка удаления",  // 120
    "Снова открыть последнюю просканированную папку",  // 121
    "Пересканировать",  // 122
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 123
    "Сканирование",  // 124
    "Сканирование завершено: %s файл|Сканирование завершено: %s файла|Сканирование завершено: %s файлов",  // 125
    "Сканирование начато",  // 126
    "Сканирование… на %s из %s ядра ЦП|Сканирование… на %s из %s ядер ЦП|Сканирование… на %s из %s ядер ЦП",  // 127
    "Поиск",  // 128
    "Параметры",  // 129
    "Доля",  // 130
    "Показать",  // 131
    "Показать все",  // 132
    "Показать журнал",  // 133
    "Размер",  // 134
    "Размеры показывают место, фактически занятое на диске.",  // 135
    "Мелкие файлы",  // 136
    "Не выходить за пределы файловой системы",  // 137
    "Система",  // 138
    "Системная область или образ диска – не сканировалось",  // 139
    "Системные области (принадлежат root)",  // 140
    "Системные папки не видны в этой песочнице.",  // 141
    "Не удалось создать архив.",  // 142
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 143
    "Список удаления пуст.",  // 144
    "Не удалось переместить объект",  // 145
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 146
    "Сканирование ещё не знает о новом архиве",  // 147
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 148
    "В корзине уже слишком много файлов с таким именем",  // 149
    "Тема",  // 150
    "Для больших папок это может занять некоторое время.",  // 151
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 152
    "Дерево",  // 153
    "Тип",  // 154
    "Введите для поиска",  // 155
    "На уровень вверх",  // 156
    "На уровень вверх (Alt+↑)",  // 157
    "Видео",  // 158
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 159
    "Приблизить",  // 160
    "новее",  // 161
    "старше",  // 162
    "с",  // 163
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 164
    "«%s» защищён и не может быть перемещён в корзину.",  // 165
    "📦 Сжать папку (tar.gz)",  // 166
    "🗑 Отметить для удаления",  // 167
};

const char* const VALUES_sv[KEY_COUNT] = {
    "%s fil genomsökt|%s filer genomsökta",  // 0
    "%s fil|%s filer",  // 1
    "%s mapp hoppades över (redan räknad på annat ställe)|%s mappar hoppades över (redan räknade på annat ställe)",  // 2
    "%s mapp hoppades över (ett annat filsystem)|%s mappar hoppades över (andra filsystem)",  // 3
    "%s mapp hoppades över (ingen åtkomst)|%s mappar hoppades över (ingen åtkomst)",  // 4
    "%s mapp hoppades över (nätverks- eller FUSE-montering)|%s mappar hoppades över (nätverks- eller FUSE-monteringar)",  // 5
    "%s mapp hoppades över (systemområde eller diskavbild)|%s mappar hoppades över (systemområden eller diskavbilder)",  // 6
    "%s objekt kunde inte flyttas till papperskorgen.",  // 7
    "%s träff|%s träffar",  // 8
    "%s objekt till|%s objekt till",  // 9
    "%s flyttat till papperskorgen.",  // 10
    "%s problem vid genomsökning eller borttagning",  // 11
    "%s problem · %s förväntade, överhoppade",  // 12
    "%s kan frigöras",  // 13
    "%s använt · %s ledigt av %s",  // 14
    "&Arkiv",  // 15
    "&Hjälp",  // 16
    "&Verktyg",  // 17
    "V&isa",  // 18
    "Om %s",  // 19
    "Ålder",  // 20
    "Redan räknad på annat ställe – inte genomsökt igen",  // 21
    "Ett annat filsystem – inte genomsökt",  // 22
    "Annan användare",  // 23
    "En annan användares hemmapp",  // 24
    "Program",  // 25
    "Arkiv",  // 26
    "Ljud",  // 27
    "Automatiskt",  // 28
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 29
    "Avbryt",  // 30
    "Avbryt genomsökning",  // 31
    "Välj",  // 32
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 33
    "Välj mapp",  // 34
    "Töm",  // 35
    "Stäng",  // 36
    "Kod/data",  // 37
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 38
    "Komprimerar ”%s” …",  // 39
    "Kopiera",  // 40
    "Kunde inte skriva papperskorgsinformationen",  // 41
    "Räkna hårda länkar bara en gång",  // 42
    "Skapad",  // 43
    "Mörkt",  // 44
    "Del Markera för borttagning",  // 45
    "Del Ta bort från borttagningslistan",  // 46
    "Ta bort",  // 47
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 48
    "Fel vid borttagning",  // 49
    "Borttagningslista",  // 50
    "Borttagningslista – största först",  // 51
    "Borttagningslista: %s · %s",  // 52
    "Ta bort permanent",  // 53
    "Borttaget",  // 54
    "Borttagningen misslyckades",  // 55
    "Avmarkera",  // 56
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 57
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 58
    "Utvecklat av",  // 59
    "Ansvarsfriskrivning",  // 60
    "Stäng meddelandet",  // 61
    "Dokument",  // 62
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 63
    "&Avsluta",  // 64
    "Hela systemet (/)",  // 65
    "Förväntade, överhoppade",  // 66
    "Fil",  // 67
    "Filer",  // 68
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 69
    "Mappen komprimerad",  // 70
    "Mappar",  // 71
    "Frigör: %s",  // 72
    "Dölj",  // 73
    "Hemmapp",  // 74
    "Bilder",  // 75
    "I filhanteraren",  // 76
    "In i den största undermappen",  // 77
    "In i den största undermappen (Alt+↓)",  // 78
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 79
    "Kelvora",  // 80
    "Språk",  // 81
    "Ljust",  // 82
    "Logg",  // 83
    "Logg (%s)",  // 84
    "Karta",  // 85
    "Markera för borttagning",  // 86
    "Markerad",  // 87
    "Ändrad",  // 88
    "Monteringspunkter",  // 89
    "Flytta %s objekt · %s till papperskorgen?",  // 90
    "Flytta till papperskorgen",  // 91
    "Flyttade %s till papperskorgen — utrymme frigjort.",  // 92
    "Namn",  // 93
    "Nästa",  // 94
    "Ingen åtkomst",  // 95
    "Ingen åtkomst – okänd storlek",  // 96
    "Ingen filhanterare svarade och inget program för att öppna mappar är installerat. Installera en filhanterare eller öppna platsen själv.",  // 97
    "Ingen filhanterare hittades",  // 98
    "Inga träffar",  // 99
    "Inga problem.",  // 100
    "Inga verkliga problem.",  // 101
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 102
    "Inte genomsökt",  // 103
    "Här finns inget att visa.",  // 104
    "Öppna",  // 105
    "Öppna aktuell mapp i filhanteraren",  // 106
    "Öppna i filhanteraren",  // 107
    "Övrigt",  // 108
    "Andra programs privata data",  // 109
    "Annars tas allt med som är monterat under den valda mappen.",  // 110
    "Komprimeringen misslyckades",  // 111
    "Åtkomst nekad",  // 112
    "Skyddat",  // 113
    "Skyddad systemplats",  // 114
    "Snabbval",  // 115
    "Läsfel (ingen åtkomst)",  // 116
    "Läsfel (överhoppad montering)",  // 117
    "Skrivskyddad plats",  // 118
    "Nätverks- eller FUSE-montering – inte genomsökt",  // 119
    "Ta bort från borttagningslistan",  // 120
    "Öppna den senast genomsökta mappen igen",  // 121
    "Sök igenom igen",  // 122
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 123
    "Genomsökning",  // 124
    "Genomsökning klar: %s fil|Genomsökning klar: %s filer",  // 125
    "Genomsökning startad",  // 126
    "Söker igenom … på %s av %s processorkärna|Söker igenom … på %s av %s processorkärnor",  // 127
    "Sök",  // 128
    "Inställningar",  // 129
    "Andel",  // 130
    "Visa",  // 131
    "Visa alla",  // 132
    "Visa logg",  // 133
    "Storlek",  // 134
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 135
    "Små filer",  // 136
    "Stanna på ett filsystem",  // 137
    "System",  // 138
    "Systemområde eller diskavbild – inte genomsökt",  // 139
    "Systemområden (ägs av root)",  // 140
    "Systemmappar syns inte i den här sandlådan.",  // 141
    "Arkivet kunde inte skapas.",  // 142
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 143
    "Borttagningslistan är tom.",  // 144
    "Objektet kunde inte flyttas",  // 145
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 146
    "Genomsökningen känner ännu inte till det nya arkivet",  // 147
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 148
    "Papperskorgen innehåller redan för många filer med det namnet",  // 149
    "Tema",  // 150
    "Detta kan ta en stund för stora mappar.",  // 151
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 152
    "Träd",  // 153
    "Typ",  // 154
    "Skriv för att söka",  // 155
    "Upp en nivå",  // 156
    "Upp en nivå (Alt+↑)",  // 157
    "Video",  // 158
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 159
    "Zooma in",  // 160
    "nyare",  // 161
    "äldre",  // 162
    "s",  // 163
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 164
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 165
    "📦 Komprimera mapp (tar.gz)",  // 166
    "🗑 Markera för borttagning",  // 167
};

const char* const VALUES_tr[KEY_COUNT] = {
    "%s dosya tarandı|%s dosya tarandı",  // 0
    "%s dosya|%s dosya",  // 1
    "%s klasör atlandı (başka bir yerde zaten sayıldı)|%s klasör atlandı (başka bir yerde zaten sayıldı)",  // 2
    "%s klasör atlandı (başka dosya sistemi)|%s klasör atlandı (başka dosya sistemleri)",  // 3
    "%s klasör atlandı (erişim yok)|%s klasör atlandı (erişim yok)",  // 4
    "%s klasör atlandı (uzak veya FUSE bağlama)|%s klasör atlandı (uzak veya FUSE bağlamaları)",  // 5
    "%s klasör atlandı (sistem alanı veya disk görüntüsü)|%s klasör atlandı (sistem alanları veya disk görüntüleri)",  // 6
    "%s öge çöpe taşınamadı.",  // 7
    "%s eşleşme|%s eşleşme",  // 8
    "%s öge daha|%s öge daha",  // 9
    "%s çöpe taşındı.",  // 10
    "Tarama veya silme sırasında %s sorun",  // 11
    "%s sorun · %s beklenen, atlandı",  // 12
    "%s geri kazanılabilir",  // 13
    "%s kullanılıyor · %s boş, toplam %s",  // 14
    "&Dosya",  // 15
    "&Yardım",  // 16
    "&Araçlar",  // 17
    "&Görünüm",  // 18
    "%s Hakkında",  // 19
    "Yaş",  // 20
    "Başka bir yerde zaten sayıldı – yeniden taranmadı",  // 21
    "Başka dosya sistemi – taranmadı",  // 22
    "Başka kullanıcı",  // 23
    "Başka bir kullanıcının ev klasörü",  // 24
    "Uygulamalar",  // 25
    "Arşivler",  // 26
    "Ses",  // 27
    "Otomatik",  // 28
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 29
    "İptal",  // 30
    "Taramayı iptal et",  // 31
    "Seç",  // 32
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 33
    "Klasör seç",  // 34
    "Temizle",  // 35
    "Kapat",  // 36
    "Kod/Veri",  // 37
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 38
    "“%s” sıkıştırılıyor…",  // 39
    "Kopyala",  // 40
    "Çöp kaydı yazılamadı",  // 41
    "Sabit bağlantıları yalnızca bir kez say",  // 42
    "Oluşturulma",  // 43
    "Koyu",  // 44
    "Del Silinmek üzere işaretle",  // 45
    "Del Silme listesinden çıkar",  // 46
    "Sil",  // 47
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 48
    "Silme hatası",  // 49
    "Silme listesi",  // 50
    "Silme listesi – önce en büyükler",  // 51
    "Silme listesi: %s · %s",  // 52
    "Kalıcı olarak sil",  // 53
    "Silindi",  // 54
    "Silme başarısız",  // 55
    "Seçimi kaldır",  // 56
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 57
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 58
    "Geliştiren",  // 59
    "Sorumluluk reddi",  // 60
    "Bildirimi kapat",  // 61
    "Belgeler",  // 62
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 63
    "Çı&kış",  // 64
    "Tüm sistem (/)",  // 65
    "Beklenen, atlandı",  // 66
    "Dosya",  // 67
    "Dosyalar",  // 68
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 69
    "Klasör sıkıştırıldı",  // 70
    "Klasörler",  // 71
    "Boşaltır: %s",  // 72
    "Gizle",  // 73
    "Ev klasörü",  // 74
    "Resimler",  // 75
    "Klasörde göster",  // 76
    "En büyük alt klasöre",  // 77
    "En büyük alt klasöre (Alt+↓)",  // 78
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 79
    "Kelvora",  // 80
    "Dil",  // 81
    "Açık",  // 82
    "Günlük",  // 83
    "Günlük (%s)",  // 84
    "Harita",  // 85
    "Silinmek üzere işaretle",  // 86
    "İşaretli",  // 87
    "Değiştirilme",  // 88
    "Bağlama noktaları",  // 89
    "%s öge · %s çöpe taşınsın mı?",  // 90
    "Çöpe taşı",  // 91
    "%s çöpe taşındı — alan boşaltıldı.",  // 92
    "Ad",  // 93
    "Sonraki",  // 94
    "Erişim yok",  // 95
    "Erişim yok – boyut bilinmiyor",  // 96
    "Hiçbir dosya yöneticisi yanıt vermedi ve klasörleri açacak bir program yüklü değil. Bir dosya yöneticisi yükleyin veya bu konumu kendiniz açın.",  // 97
    "Dosya yöneticisi bulunamadı",  // 98
    "Eşleşme yok",  // 99
    "Sorun yok.",  // 100
    "Gerçek bir sorun yok.",  // 101
    "Bu konum için kullanılabilir bir çöp yok",  // 102
    "Taranmadı",  // 103
    "Burada gösterilecek bir şey yok.",  // 104
    "Aç",  // 105
    "Geçerli klasörü dosya yöneticisinde aç",  // 106
    "Dosya yöneticisinde aç",  // 107
    "Diğer",  // 108
    "Diğer uygulamaların özel verileri",  // 109
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 110
    "Sıkıştırma başarısız",  // 111
    "İzin reddedildi",  // 112
    "Korumalı",  // 113
    "Korumalı sistem konumu",  // 114
    "Hızlı seçim",  // 115
    "Okuma hatası (erişim yok)",  // 116
    "Okuma hatası (atlanan bağlama)",  // 117
    "Salt okunur konum",  // 118
    "Uzak veya FUSE bağlama – taranmadı",  // 119
    "Silme listesinden çıkar",  // 120
    "Son taranan klasörü yeniden aç",  // 121
    "Yeniden tara",  // 122
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 123
    "Tarama",  // 124
    "Tarama tamamlandı: %s dosya|Tarama tamamlandı: %s dosya",  // 125
    "Tarama başladı",  // 126
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor|Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 127
    "Ara",  // 128
    "Ayarlar",  // 129
    "Pay",  // 130
    "Göster",  // 131
    "Tümünü göster",  // 132
    "Günlüğü göster",  // 133
    "Boyut",  // 134
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 135
    "Küçük dosyalar",  // 136
    "Tek dosya sisteminde kal",  // 137
    "Sistem",  // 138
    "Sistem alanı veya disk görüntüsü – taranmadı",  // 139
    "Sistem alanları (root’a ait)",  // 140
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 141
    "Arşiv oluşturulamadı.",  // 142
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 143
    "Silme listesi boş.",  // 144
    "Öge taşınamadı",  // 145
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 146
    "Tarama yeni arşivden henüz haberdar değil",  // 147
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 148
    "Çöpte o ada sahip çok fazla dosya var",  // 149
    "Tema",  // 150
    "Büyük klasörlerde bu biraz sürebilir.",  // 151
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 152
    "Ağaç",  // 153
    "Tür",  // 154
    "Aramak için yazın",  // 155
    "Bir düzey yukarı",  // 156
    "Bir düzey yukarı (Alt+↑)",  // 157
    "Video",  // 158
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 159
    "Yakınlaştır",  // 160
    "daha yeni",  // 161
    "daha eski",  // 162
    "sn",  // 163
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 164
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 165
    "📦 Klasörü sıkıştır (tar.gz)",  // 166
    "🗑 Silinmek üzere işaretle",  // 167
};

const char* const VALUES_zh[KEY_COUNT] = {
    "已扫描 %s 个文件",  // 0
    "%s 个文件",  // 1
    "已跳过 %s 个文件夹（已在别处计入）",  // 2
    "已跳过 %s 个文件夹（其他文件系统）",  // 3
    "已跳过 %s 个文件夹（无访问权限）",  // 4
    "已跳过 %s 个文件夹（远程或 FUSE 挂载）",  // 5
    "已跳过 %s 个文件夹（系统区域或磁盘映像）",  // 6
    "%s 个项目无法移到回收站。",  // 7
    "%s 个匹配项",  // 8
    "还有 %s 个项目",  // 9
    "%s 已移到回收站。",  // 10
    "扫描或删除时出现 %s 个问题",  // 11
    "%s 个问题 · %s 个预期内，已跳过",  // 12
    "%s 可回收",  // 13
    "已用 %s · 可用 %s，共 %s",  // 14
    "文件(&F)",  // 15
    "帮助(&H)",  // 16
    "工具(&T)",  // 17
    "查看(&V)",  // 18
    "关于 %s",  // 19
    "新旧",  // 20
    "已在别处计入 – 未重复扫描",  // 21
    "其他文件系统 – 未扫描",  // 22
    "其他用户",  // 23
    "其他用户的主文件夹",  // 24
    "应用程序",  // 25
    "归档文件",  // 26
    "音频",  // 27
    "自动",  // 28
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 29
    "取消",  // 30
    "取消扫描",  // 31
    "选择",  // 32
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 33
    "选择文件夹",  // 34
    "清空",  // 35
    "关闭",  // 36
    "代码/数据",  // 37
    "颜色：按文件类型或按新旧（热图）",  // 38
    "正在压缩“%s”…",  // 39
    "复制",  // 40
    "无法写入回收站记录",  // 41
    "硬链接只计算一次",  // 42
    "创建时间",  // 43
    "深色",  // 44
    "Del 标记为删除",  // 45
    "Del 从删除列表移除",  // 46
    "删除",  // 47
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 48
    "删除错误",  // 49
    "删除列表",  // 50
    "删除列表 – 从大到小",  // 51
    "删除列表：%s · %s",  // 52
    "永久删除",  // 53
    "已删除",  // 54
    "删除失败",  // 55
    "取消选择",  // 56
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 57
    "检测到的垃圾文件 – 通常可安全删除",  // 58
    "开发者",  // 59
    "免责声明",  // 60
    "关闭通知",  // 61
    "文档",  // 62
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 63
    "退出(&X)",  // 64
    "整个系统 (/)",  // 65
    "预期内，已跳过",  // 66
    "文件",  // 67
    "文件数",  // 68
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 69
    "文件夹已压缩",  // 70
    "文件夹",  // 71
    "可释放：%s",  // 72
    "隐藏",  // 73
    "主文件夹",  // 74
    "图像",  // 75
    "在文件管理器中显示",  // 76
    "进入最大的子文件夹",  // 77
    "进入最大的子文件夹 (Alt+↓)",  // 78
    "项目会移到回收站，并可从那里还原。",  // 79
    "Kelvora",  // 80
    "语言",  // 81
    "浅色",  // 82
    "日志",  // 83
    "日志（%s）",  // 84
    "图块",  // 85
    "标记为删除",  // 86
    "已标记",  // 87
    "修改时间",  // 88
    "挂载点",  // 89
    "将 %s 个项目 · %s 移到回收站？",  // 90
    "移到回收站",  // 91
    "已将 %s 移到回收站 — 空间已释放。",  // 92
    "名称",  // 93
    "下一个",  // 94
    "无访问权限",  // 95
    "无访问权限 – 大小未知",  // 96
    "没有文件管理器响应，也没有安装用于打开文件夹的程序。请安装文件管理器，或自行打开此位置。",  // 97
    "未找到文件管理器",  // 98
    "无匹配项",  // 99
    "没有问题。",  // 100
    "没有实际问题。",  // 101
    "此位置没有可用的回收站",  // 102
    "未扫描",  // 103
    "此处没有可显示的内容。",  // 104
    "打开",  // 105
    "在文件管理器中打开当前文件夹",  // 106
    "在文件管理器中打开",  // 107
    "其他",  // 108
    "其他应用的私有数据",  // 109
    "否则将包括挂载在所选文件夹下的所有内容。",  // 110
    "压缩失败",  // 111
    "权限被拒绝",  // 112
    "受保护",  // 113
    "受保护的系统位置",  // 114
    "快速选择",  // 115
    "读取错误（无访问权限）",  // 116
    "读取错误（已跳过挂载）",  // 117
    "只读位置",  // 118
    "远程或 FUSE 挂载 – 未扫描",  // 119
    "从删除列表移除",  // 120
    "重新打开上次扫描的文件夹",  // 121
    "重新扫描",  // 122
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 123
    "扫描",  // 124
    "扫描完成：%s 个文件",  // 125
    "扫描已开始",  // 126
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 127
    "搜索",  // 128
    "设置",  // 129
    "占比",  // 130
    "显示",  // 131
    "全部显示",  // 132
    "显示日志",  // 133
    "大小",  // 134
    "大小显示的是在磁盘上实际占用的空间。",  // 135
    "小文件",  // 136
    "限制在同一文件系统内",  // 137
    "系统",  // 138
    "系统区域或磁盘映像 – 未扫描",  // 139
    "系统区域（归 root 所有）",  // 140
    "在此沙盒中看不到系统文件夹。",  // 141
    "无法创建归档文件。",  // 142
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 143
    "删除列表为空。",  // 144
    "无法移动该项目",  // 145
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 146
    "扫描结果尚未包含新的归档文件",  // 147
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 148
    "回收站中同名文件已过多",  // 149
    "主题",  // 150
    "对于大文件夹，这可能需要一些时间。",  // 151
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 152
    "树状",  // 153
    "类型",  // 154
    "输入以搜索",  // 155
    "上一级",  // 156
    "上一级 (Alt+↑)",  // 157
    "视频",  // 158
    "视图：彩色图块或带精确数值的可展开树",  // 159
    "放大",  // 160
    "较新",  // 161
    "较旧",  // 162
    "秒",  // 163
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 164
    "“%s”受保护，无法移到回收站。",  // 165
    "📦 压缩文件夹 (tar.gz)",  // 166
    "🗑 标记为删除",  // 167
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
