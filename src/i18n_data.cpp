#include "i18n_data.h"

// Translations are kept one language per array, index for index parallel to KEYS; the comment
// beside each text names its index.

namespace i18n_data {

const char* const KEYS[KEY_COUNT] = {
    "%s files",  // 0
    "%s files scanned",  // 1
    "%s folders gone · %s",  // 2
    "%s folders skipped (no access)",  // 3
    "%s folders skipped (remote or FUSE mount)",  // 4
    "%s item(s) could not be moved to Trash.",  // 5
    "%s matches",  // 6
    "%s more items",  // 7
    "%s moved to Trash.",  // 8
    "%s problem(s) while scanning or deleting",  // 9
    "%s problem(s) · %s expected, skipped",  // 10
    "%s reclaimable",  // 11
    "%s since %s",  // 12
    "%s used · %s free of %s",  // 13
    "&File",  // 14
    "&Help",  // 15
    "&Tools",  // 16
    "&View",  // 17
    "1 file",  // 18
    "1 folder gone · %s",  // 19
    "1 match",  // 20
    "About %s",  // 21
    "Age",  // 22
    "Another user",  // 23
    "Another user's home directory",  // 24
    "Applications",  // 25
    "Archives",  // 26
    "Audio",  // 27
    "Automatic",  // 28
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 29
    "Cancel",  // 30
    "Cancel scan",  // 31
    "Change",  // 32
    "Choose",  // 33
    "Choose a folder or volume to see\nwhere your space is being used.",  // 34
    "Choose folder",  // 35
    "Clear",  // 36
    "Close",  // 37
    "Code/Data",  // 38
    "Color: by file type or by age (heat map)",  // 39
    "Compare with",  // 40
    "Compressing “%s” …",  // 41
    "Copy",  // 42
    "Could not write the trash record",  // 43
    "Count hard links only once",  // 44
    "Created",  // 45
    "Dark",  // 46
    "Del Mark for deletion",  // 47
    "Del Remove from delete list",  // 48
    "Delete",  // 49
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 50
    "Delete error",  // 51
    "Delete list",  // 52
    "Delete list – Largest first",  // 53
    "Delete list: %s · %s",  // 54
    "Delete permanently",  // 55
    "Deleted",  // 56
    "Deletion failed",  // 57
    "Deselect",  // 58
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 59
    "Detected junk – usually safe to remove",  // 60
    "Developed by",  // 61
    "Disclaimer",  // 62
    "Dismiss notice",  // 63
    "Documents",  // 64
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 65
    "E&xit",  // 66
    "Entire system (/)",  // 67
    "Every stored scan is deleted. What grew can be shown again once a folder has been scanned twice.",  // 68
    "Expected, skipped",  // 69
    "File",  // 70
    "Files",  // 71
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 72
    "Folder packed",  // 73
    "Folder sizes of every scan stay on this computer, to show what grew since.",  // 74
    "Folders",  // 75
    "Forget",  // 76
    "Forget scan history",  // 77
    "Forget scan history?",  // 78
    "Frees up: %s",  // 79
    "Growth",  // 80
    "Hide",  // 81
    "Home Folder",  // 82
    "Images",  // 83
    "In file manager",  // 84
    "Into the largest subfolder",  // 85
    "Into the largest subfolder (Alt+↓)",  // 86
    "Items go to the Trash and can be restored from there.",  // 87
    "Keep scan history",  // 88
    "Kelvora",  // 89
    "Language",  // 90
    "Light",  // 91
    "Log",  // 92
    "Log (%s)",  // 93
    "Map",  // 94
    "Mark for deletion",  // 95
    "Marked",  // 96
    "Modified",  // 97
    "Mount points",  // 98
    "Move %s item(s) · %s to Trash?",  // 99
    "Move to Trash",  // 100
    "Moved %s to Trash — space freed.",  // 101
    "Name",  // 102
    "Next",  // 103
    "No access",  // 104
    "No access – size unknown",  // 105
    "No matches",  // 106
    "No problems.",  // 107
    "No real problems.",  // 108
    "No trash folder is available for this location",  // 109
    "Nothing",  // 110
    "Nothing to compare with",  // 111
    "Nothing to show here.",  // 112
    "Open",  // 113
    "Open current folder in file manager",  // 114
    "Open in file manager",  // 115
    "Other",  // 116
    "Other apps' private data",  // 117
    "Otherwise everything mounted below the chosen folder is included.",  // 118
    "Packing failed",  // 119
    "Permission denied",  // 120
    "Protected",  // 121
    "Protected system location",  // 122
    "Quick Pick",  // 123
    "Read error (no access)",  // 124
    "Read error (skipped mount)",  // 125
    "Read-only location",  // 126
    "Remove from delete list",  // 127
    "Reopen the last scanned folder",  // 128
    "Rescan",  // 129
    "Run this once in a terminal, then start the app again:",  // 130
    "Scan",  // 131
    "Scan complete: %s files",  // 132
    "Scan history is off",  // 133
    "Scan started",  // 134
    "Scanning … on %s of %s CPU cores",  // 135
    "Search",  // 136
    "Settings",  // 137
    "Share",  // 138
    "Show",  // 139
    "Show all",  // 140
    "Show log",  // 141
    "Size",  // 142
    "Sizes show the space actually occupied on disk.",  // 143
    "Small files",  // 144
    "Some stored scans could not be deleted.",  // 145
    "Stay on one filesystem",  // 146
    "System",  // 147
    "System areas (owned by root)",  // 148
    "System folders are not visible in this sandbox.",  // 149
    "The archive could not be created.",  // 150
    "The archive is placed next to the folder, and that location is write-protected.",  // 151
    "The delete list is empty.",  // 152
    "The item could not be moved",  // 153
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 154
    "The scan does not know about the new archive yet",  // 155
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 156
    "The trash already holds too many files of that name",  // 157
    "Theme",  // 158
    "This can take a while for large folders.",  // 159
    "This folder: %s",  // 160
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 161
    "Tree",  // 162
    "Type",  // 163
    "Type to search",  // 164
    "Up one level",  // 165
    "Up one level (Alt+↑)",  // 166
    "Video",  // 167
    "View: colored map or expandable tree with exact figures",  // 168
    "Zoom in",  // 169
    "grown",  // 170
    "new",  // 171
    "newer",  // 172
    "older",  // 173
    "s",  // 174
    "shrunk",  // 175
    "since %s",  // 176
    "unchanged",  // 177
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 178
    "“%s” is protected and cannot be moved to Trash.",  // 179
    "📦 Compress folder (tar.gz)",  // 180
    "🗑 Mark for deletion",  // 181
};

// English is the keys themselves.
const char* const VALUES_en[KEY_COUNT] = {
    "%s files",
    "%s files scanned",
    "%s folders gone · %s",
    "%s folders skipped (no access)",
    "%s folders skipped (remote or FUSE mount)",
    "%s item(s) could not be moved to Trash.",
    "%s matches",
    "%s more items",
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
    "1 file",
    "1 folder gone · %s",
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
    "Keep scan history",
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
    "Nothing",
    "Nothing to compare with",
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
    "Scan history is off",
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
    "Some stored scans could not be deleted.",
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
    "This folder: %s",
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",
    "Tree",
    "Type",
    "Type to search",
    "Up one level",
    "Up one level (Alt+↑)",
    "Video",
    "View: colored map or expandable tree with exact figures",
    "Zoom in",
    "grown",
    "new",
    "newer",
    "older",
    "s",
    "shrunk",
    "since %s",
    "unchanged",
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",
    "“%s” is protected and cannot be moved to Trash.",
    "📦 Compress folder (tar.gz)",
    "🗑 Mark for deletion",
};

const char* const VALUES_ar[KEY_COUNT] = {
    "الملفات: %s",  // 0
    "الملفات المفحوصة: %s",  // 1
    "مجلدات اختفت: %s · %s",  // 2
    "المجلدات المتخطاة (لا صلاحية وصول): %s",  // 3
    "المجلدات المتخطاة (وصل بعيد أو FUSE): %s",  // 4
    "العناصر التي تعذّر نقلها إلى المهملات: %s.",  // 5
    "النتائج المطابقة: %s",  // 6
    "عناصر أخرى: %s",  // 7
    "نُقل %s إلى المهملات.",  // 8
    "المشكلات أثناء الفحص أو الحذف: %s",  // 9
    "المشكلات: %s · متوقعة ومتخطاة: %s",  // 10
    "يمكن تحرير %s",  // 11
    "%s منذ %s",  // 12
    "مستخدَم %s · متاح %s من %s",  // 13
    "&ملف",  // 14
    "&مساعدة",  // 15
    "&أدوات",  // 16
    "&عرض",  // 17
    "ملف واحد",  // 18
    "مجلد واحد اختفى · %s",  // 19
    "نتيجة واحدة",  // 20
    "عن %s",  // 21
    "العمر",  // 22
    "مستخدم آخر",  // 23
    "مجلد المنزل لمستخدم آخر",  // 24
    "التطبيقات",  // 25
    "الأرشيفات",  // 26
    "الصوت",  // 27
    "تلقائي",  // 28
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 29
    "ألغِ",  // 30
    "ألغِ الفحص",  // 31
    "التغيّر",  // 32
    "اختر",  // 33
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 34
    "اختر مجلدًا",  // 35
    "أفرغ",  // 36
    "أغلق",  // 37
    "شفرة/بيانات",  // 38
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 39
    "قارن مع",  // 40
    "يجري ضغط «%s» …",  // 41
    "انسخ",  // 42
    "تعذّرت كتابة سجل المهملات",  // 43
    "احسب الروابط الصلبة مرة واحدة فقط",  // 44
    "أُنشئ",  // 45
    "داكن",  // 46
    "Del علّم للحذف",  // 47
    "Del أزل من قائمة الحذف",  // 48
    "احذف",  // 49
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 50
    "خطأ في الحذف",  // 51
    "قائمة الحذف",  // 52
    "قائمة الحذف – الأكبر أولًا",  // 53
    "قائمة الحذف: %s · %s",  // 54
    "احذف نهائيًا",  // 55
    "حُذف",  // 56
    "فشل الحذف",  // 57
    "ألغِ التحديد",  // 58
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 59
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 60
    "من تطوير",  // 61
    "إخلاء المسؤولية",  // 62
    "تجاهل الإشعار",  // 63
    "المستندات",  // 64
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 65
    "&خروج",  // 66
    "النظام بأكمله (/)",  // 67
    "تُحذف كل عمليات الفحص المحفوظة. يمكن عرض ما نما مجددًا بعد فحص المجلد مرتين.",  // 68
    "متوقعة، متخطاة",  // 69
    "ملف",  // 70
    "الملفات",  // 71
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 72
    "ضُغط المجلد",  // 73
    "تبقى أحجام المجلدات من كل فحص على هذا الجهاز لإظهار ما نما.",  // 74
    "المجلدات",  // 75
    "انسَ",  // 76
    "انسَ سجل الفحص",  // 77
    "أتريد نسيان سجل الفحص؟",  // 78
    "يحرّر: %s",  // 79
    "النمو",  // 80
    "أخفِ",  // 81
    "مجلد المنزل",  // 82
    "الصور",  // 83
    "في مدير الملفات",  // 84
    "إلى أكبر مجلد فرعي",  // 85
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 86
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 87
    "احتفظ بسجل الفحص",  // 88
    "Kelvora",  // 89
    "اللغة",  // 90
    "فاتح",  // 91
    "السجل",  // 92
    "السجل (%s)",  // 93
    "خريطة",  // 94
    "علّم للحذف",  // 95
    "معلَّم",  // 96
    "عُدّل",  // 97
    "نقاط الوصل",  // 98
    "أتريد نقل العناصر (%s · %s) إلى المهملات؟",  // 99
    "انقل إلى المهملات",  // 100
    "نُقل %s إلى المهملات — حُرّرت المساحة.",  // 101
    "الاسم",  // 102
    "التالي",  // 103
    "لا صلاحية وصول",  // 104
    "لا صلاحية وصول – الحجم مجهول",  // 105
    "لا نتائج مطابقة",  // 106
    "لا مشكلات.",  // 107
    "لا مشكلات حقيقية.",  // 108
    "لا توجد مهملات متاحة لهذا المكان",  // 109
    "لا شيء",  // 110
    "لا يوجد ما يُقارَن به",  // 111
    "لا شيء لعرضه هنا.",  // 112
    "افتح",  // 113
    "افتح المجلد الحالي في مدير الملفات",  // 114
    "افتح في مدير الملفات",  // 115
    "أخرى",  // 116
    "البيانات الخاصة بتطبيقات أخرى",  // 117
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 118
    "فشل الضغط",  // 119
    "رُفض الإذن",  // 120
    "محمي",  // 121
    "مكان نظام محمي",  // 122
    "اختيار سريع",  // 123
    "خطأ في القراءة (لا صلاحية وصول)",  // 124
    "خطأ في القراءة (وصل متخطى)",  // 125
    "مكان للقراءة فقط",  // 126
    "أزل من قائمة الحذف",  // 127
    "أعد فتح آخر مجلد مفحوص",  // 128
    "أعد الفحص",  // 129
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 130
    "الفحص",  // 131
    "اكتمل الفحص، الملفات: %s",  // 132
    "سجل الفحص معطّل",  // 133
    "بدأ الفحص",  // 134
    "يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 135
    "ابحث",  // 136
    "الإعدادات",  // 137
    "الحصة",  // 138
    "أظهر",  // 139
    "أظهر الكل",  // 140
    "أظهر السجل",  // 141
    "الحجم",  // 142
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 143
    "ملفات صغيرة",  // 144
    "تعذّر حذف بعض عمليات الفحص المحفوظة.",  // 145
    "ابقَ ضمن نظام ملفات واحد",  // 146
    "النظام",  // 147
    "مناطق النظام (يملكها الجذر)",  // 148
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 149
    "تعذّر إنشاء الأرشيف.",  // 150
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 151
    "قائمة الحذف فارغة.",  // 152
    "تعذّر نقل العنصر",  // 153
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 154
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 155
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 156
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 157
    "السمة",  // 158
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 159
    "هذا المجلد: %s",  // 160
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 161
    "شجرة",  // 162
    "النوع",  // 163
    "اكتب للبحث",  // 164
    "مستوى واحد لأعلى",  // 165
    "مستوى واحد لأعلى (Alt+↑)",  // 166
    "الفيديو",  // 167
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 168
    "قرّب",  // 169
    "نما",  // 170
    "جديد",  // 171
    "أحدث",  // 172
    "أقدم",  // 173
    "ث",  // 174
    "تقلّص",  // 175
    "منذ %s",  // 176
    "دون تغيير",  // 177
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 178
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 179
    "📦 اضغط المجلد (tar.gz)",  // 180
    "🗑 علّم للحذف",  // 181
};

const char* const VALUES_cs[KEY_COUNT] = {
    "Soubory: %s",  // 0
    "Prohledané soubory: %s",  // 1
    "Zmizelé složky: %s · %s",  // 2
    "Přeskočené složky (bez přístupu): %s",  // 3
    "Přeskočené složky (vzdálené připojení nebo FUSE): %s",  // 4
    "Do koše se nepodařilo přesunout položky: %s.",  // 5
    "Výsledky: %s",  // 6
    "Další položky: %s",  // 7
    "Přesunuto do koše: %s.",  // 8
    "Problémy při prohledávání nebo mazání: %s",  // 9
    "Problémy: %s · očekávané, přeskočené: %s",  // 10
    "Lze uvolnit: %s",  // 11
    "%s od %s",  // 12
    "Využito %s · volno %s z %s",  // 13
    "&Soubor",  // 14
    "Nápo&věda",  // 15
    "&Nástroje",  // 16
    "&Zobrazit",  // 17
    "1 soubor",  // 18
    "1 složka zmizela · %s",  // 19
    "1 výsledek",  // 20
    "O aplikaci %s",  // 21
    "Stáří",  // 22
    "Jiný uživatel",  // 23
    "Domovská složka jiného uživatele",  // 24
    "Aplikace",  // 25
    "Archivy",  // 26
    "Zvuk",  // 27
    "Automaticky",  // 28
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 29
    "Zrušit",  // 30
    "Zrušit prohledávání",  // 31
    "Změna",  // 32
    "Vybrat",  // 33
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 34
    "Vybrat složku",  // 35
    "Vyprázdnit",  // 36
    "Zavřít",  // 37
    "Kód/data",  // 38
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 39
    "Porovnat s",  // 40
    "Komprimuje se „%s“…",  // 41
    "Kopírovat",  // 42
    "Nepodařilo se zapsat záznam koše",  // 43
    "Počítat pevné odkazy jen jednou",  // 44
    "Vytvořeno",  // 45
    "Tmavý",  // 46
    "Del Označit ke smazání",  // 47
    "Del Odebrat ze seznamu ke smazání",  // 48
    "Smazat",  // 49
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 50
    "Chyba při mazání",  // 51
    "Seznam ke smazání",  // 52
    "Seznam ke smazání – největší první",  // 53
    "Seznam ke smazání: %s · %s",  // 54
    "Trvale smazat",  // 55
    "Smazáno",  // 56
    "Mazání selhalo",  // 57
    "Zrušit výběr",  // 58
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 59
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 60
    "Vyvinul",  // 61
    "Upozornění",  // 62
    "Zavřít oznámení",  // 63
    "Dokumenty",  // 64
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 65
    "&Ukončit",  // 66
    "Celý systém (/)",  // 67
    "Všechna uložená prohledávání budou smazána. Co narostlo, lze znovu zobrazit, jakmile bude složka prohledána dvakrát.",  // 68
    "Očekávané, přeskočené",  // 69
    "Soubor",  // 70
    "Soubory",  // 71
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 72
    "Složka zkomprimována",  // 73
    "Velikosti složek z každého prohledávání zůstanou zde, aby bylo vidět, co narostlo.",  // 74
    "Složky",  // 75
    "Zapomenout",  // 76
    "Zapomenout historii prohledávání",  // 77
    "Zapomenout historii prohledávání?",  // 78
    "Uvolní: %s",  // 79
    "Nárůst",  // 80
    "Skrýt",  // 81
    "Domovská složka",  // 82
    "Obrázky",  // 83
    "Ve správci souborů",  // 84
    "Do největší podsložky",  // 85
    "Do největší podsložky (Alt+↓)",  // 86
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 87
    "Uchovávat historii prohledávání",  // 88
    "Kelvora",  // 89
    "Jazyk",  // 90
    "Světlý",  // 91
    "Protokol",  // 92
    "Protokol (%s)",  // 93
    "Mapa",  // 94
    "Označit ke smazání",  // 95
    "Označeno",  // 96
    "Změněno",  // 97
    "Přípojné body",  // 98
    "Přesunout do koše položky: %s · %s?",  // 99
    "Přesunout do koše",  // 100
    "Do koše přesunuto %s — místo uvolněno.",  // 101
    "Název",  // 102
    "Další",  // 103
    "Bez přístupu",  // 104
    "Bez přístupu – velikost neznámá",  // 105
    "Žádné výsledky",  // 106
    "Žádné problémy.",  // 107
    "Žádné skutečné problémy.",  // 108
    "Pro toto umístění není k dispozici žádný koš",  // 109
    "Nic",  // 110
    "Není s čím porovnat",  // 111
    "Není tu nic k zobrazení.",  // 112
    "Otevřít",  // 113
    "Otevřít aktuální složku ve správci souborů",  // 114
    "Otevřít ve správci souborů",  // 115
    "Ostatní",  // 116
    "Soukromá data jiných aplikací",  // 117
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 118
    "Komprimace selhala",  // 119
    "Přístup odepřen",  // 120
    "Chráněno",  // 121
    "Chráněné systémové umístění",  // 122
    "Rychlý výběr",  // 123
    "Chyba čtení (bez přístupu)",  // 124
    "Chyba čtení (přeskočené připojení)",  // 125
    "Umístění jen pro čtení",  // 126
    "Odebrat ze seznamu ke smazání",  // 127
    "Znovu otevřít naposledy prohledanou složku",  // 128
    "Znovu prohledat",  // 129
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 130
    "Prohledávání",  // 131
    "Prohledávání dokončeno, souborů: %s",  // 132
    "Historie prohledávání je vypnutá",  // 133
    "Prohledávání zahájeno",  // 134
    "Prohledávání… na %s z %s jader procesoru",  // 135
    "Hledat",  // 136
    "Nastavení",  // 137
    "Podíl",  // 138
    "Zobrazit",  // 139
    "Zobrazit vše",  // 140
    "Zobrazit protokol",  // 141
    "Velikost",  // 142
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 143
    "Malé soubory",  // 144
    "Některá uložená prohledávání nelze smazat.",  // 145
    "Zůstat na jednom souborovém systému",  // 146
    "Systém",  // 147
    "Systémové oblasti (vlastní root)",  // 148
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 149
    "Archiv se nepodařilo vytvořit.",  // 150
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 151
    "Seznam ke smazání je prázdný.",  // 152
    "Položku se nepodařilo přesunout",  // 153
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 154
    "Prohledávání o novém archivu zatím neví",  // 155
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 156
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 157
    "Motiv",  // 158
    "U velkých složek to může chvíli trvat.",  // 159
    "Tato složka: %s",  // 160
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 161
    "Strom",  // 162
    "Typ",  // 163
    "Pište pro hledání",  // 164
    "O úroveň výš",  // 165
    "O úroveň výš (Alt+↑)",  // 166
    "Video",  // 167
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 168
    "Přiblížit",  // 169
    "zvětšeno",  // 170
    "nová",  // 171
    "novější",  // 172
    "starší",  // 173
    "s",  // 174
    "zmenšeno",  // 175
    "od %s",  // 176
    "beze změny",  // 177
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 178
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 179
    "📦 Komprimovat složku (tar.gz)",  // 180
    "🗑 Označit ke smazání",  // 181
};

const char* const VALUES_da[KEY_COUNT] = {
    "%s filer",  // 0
    "%s filer skannet",  // 1
    "%s mapper væk · %s",  // 2
    "%s mapper sprunget over (ingen adgang)",  // 3
    "%s mapper sprunget over (netværks- eller FUSE-montering)",  // 4
    "%s element(er) kunne ikke flyttes til papirkurven.",  // 5
    "%s resultater",  // 6
    "%s elementer mere",  // 7
    "%s flyttet til papirkurven.",  // 8
    "%s problem(er) under skanning eller sletning",  // 9
    "%s problem(er) · %s forventede, sprunget over",  // 10
    "%s kan frigøres",  // 11
    "%s siden %s",  // 12
    "%s brugt · %s ledig af %s",  // 13
    "&Fil",  // 14
    "&Hjælp",  // 15
    "Værk&tøjer",  // 16
    "&Vis",  // 17
    "1 fil",  // 18
    "1 mappe væk · %s",  // 19
    "1 resultat",  // 20
    "Om %s",  // 21
    "Alder",  // 22
    "Anden bruger",  // 23
    "En anden brugers hjemmemappe",  // 24
    "Programmer",  // 25
    "Arkiver",  // 26
    "Lyd",  // 27
    "Automatisk",  // 28
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 29
    "Annuller",  // 30
    "Annuller skanning",  // 31
    "Ændring",  // 32
    "Vælg",  // 33
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 34
    "Vælg mappe",  // 35
    "Ryd",  // 36
    "Luk",  // 37
    "Kode/data",  // 38
    "Farve: efter filtype eller efter alder (varmekort)",  // 39
    "Sammenlign med",  // 40
    "Komprimerer “%s” …",  // 41
    "Kopiér",  // 42
    "Kunne ikke skrive papirkurvsoplysningerne",  // 43
    "Tæl hårde links kun én gang",  // 44
    "Oprettet",  // 45
    "Mørk",  // 46
    "Del Markér til sletning",  // 47
    "Del Fjern fra slettelisten",  // 48
    "Slet",  // 49
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 50
    "Fejl ved sletning",  // 51
    "Sletteliste",  // 52
    "Sletteliste – største først",  // 53
    "Sletteliste: %s · %s",  // 54
    "Slet permanent",  // 55
    "Slettet",  // 56
    "Sletning mislykkedes",  // 57
    "Fravælg",  // 58
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 59
    "Fundet skrald – normalt sikkert at fjerne",  // 60
    "Udviklet af",  // 61
    "Ansvarsfraskrivelse",  // 62
    "Luk meddelelse",  // 63
    "Dokumenter",  // 64
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 65
    "&Afslut",  // 66
    "Hele systemet (/)",  // 67
    "Alle gemte skanninger slettes. Hvad der er vokset, kan vises igen, når en mappe er blevet skannet to gange.",  // 68
    "Forventede, sprunget over",  // 69
    "Fil",  // 70
    "Filer",  // 71
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 72
    "Mappe komprimeret",  // 73
    "Mappestørrelser fra hver skanning gemmes her for at vise, hvad der er vokset.",  // 74
    "Mapper",  // 75
    "Glem",  // 76
    "Glem skanningshistorik",  // 77
    "Glem skanningshistorikken?",  // 78
    "Frigør: %s",  // 79
    "Vækst",  // 80
    "Skjul",  // 81
    "Hjemmemappe",  // 82
    "Billeder",  // 83
    "I filhåndtering",  // 84
    "Ind i den største undermappe",  // 85
    "Ind i den største undermappe (Alt+↓)",  // 86
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 87
    "Gem skanningshistorik",  // 88
    "Kelvora",  // 89
    "Sprog",  // 90
    "Lys",  // 91
    "Logbog",  // 92
    "Logbog (%s)",  // 93
    "Kort",  // 94
    "Markér til sletning",  // 95
    "Markeret",  // 96
    "Ændret",  // 97
    "Monteringspunkter",  // 98
    "Flyt %s element(er) · %s til papirkurven?",  // 99
    "Flyt til papirkurven",  // 100
    "Flyttede %s til papirkurven — plads frigjort.",  // 101
    "Navn",  // 102
    "Næste",  // 103
    "Ingen adgang",  // 104
    "Ingen adgang – størrelse ukendt",  // 105
    "Ingen resultater",  // 106
    "Ingen problemer.",  // 107
    "Ingen egentlige problemer.",  // 108
    "Der findes ingen papirkurv til denne placering",  // 109
    "Intet",  // 110
    "Intet at sammenligne med",  // 111
    "Her er intet at vise.",  // 112
    "Åbn",  // 113
    "Åbn den aktuelle mappe i filhåndtering",  // 114
    "Åbn i filhåndtering",  // 115
    "Andet",  // 116
    "Andre programmers private data",  // 117
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 118
    "Komprimering mislykkedes",  // 119
    "Adgang nægtet",  // 120
    "Beskyttet",  // 121
    "Beskyttet systemplacering",  // 122
    "Hurtigvalg",  // 123
    "Læsefejl (ingen adgang)",  // 124
    "Læsefejl (montering sprunget over)",  // 125
    "Skrivebeskyttet placering",  // 126
    "Fjern fra slettelisten",  // 127
    "Genåbn den sidst skannede mappe",  // 128
    "Skan igen",  // 129
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 130
    "Skanning",  // 131
    "Skanning færdig: %s filer",  // 132
    "Skanningshistorik er slået fra",  // 133
    "Skanning startet",  // 134
    "Skanner … på %s af %s CPU-kerner",  // 135
    "Søg",  // 136
    "Indstillinger",  // 137
    "Andel",  // 138
    "Vis",  // 139
    "Vis alle",  // 140
    "Vis logbog",  // 141
    "Størrelse",  // 142
    "Størrelser viser den plads, der faktisk optages på disken.",  // 143
    "Små filer",  // 144
    "Nogle gemte skanninger kunne ikke slettes.",  // 145
    "Bliv på ét filsystem",  // 146
    "System",  // 147
    "Systemområder (ejet af root)",  // 148
    "Systemmapper er ikke synlige i denne sandkasse.",  // 149
    "Arkivet kunne ikke oprettes.",  // 150
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 151
    "Slettelisten er tom.",  // 152
    "Elementet kunne ikke flyttes",  // 153
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 154
    "Skanningen kender endnu ikke det nye arkiv",  // 155
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 156
    "Papirkurven indeholder allerede for mange filer med det navn",  // 157
    "Tema",  // 158
    "Det kan tage et stykke tid for store mapper.",  // 159
    "Denne mappe: %s",  // 160
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 161
    "Træ",  // 162
    "Type",  // 163
    "Skriv for at søge",  // 164
    "Et niveau op",  // 165
    "Et niveau op (Alt+↑)",  // 166
    "Video",  // 167
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 168
    "Zoom ind",  // 169
    "vokset",  // 170
    "ny",  // 171
    "nyere",  // 172
    "ældre",  // 173
    "s",  // 174
    "skrumpet",  // 175
    "siden %s",  // 176
    "uændret",  // 177
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 178
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 179
    "📦 Komprimér mappe (tar.gz)",  // 180
    "🗑 Markér til sletning",  // 181
};

const char* const VALUES_de[KEY_COUNT] = {
    "%s Dateien",  // 0
    "%s Dateien gescannt",  // 1
    "%s Ordner verschwunden · %s",  // 2
    "%s Ordner übersprungen (kein Zugriff)",  // 3
    "%s Ordner übersprungen (Netzwerk- oder FUSE-Einhängepunkt)",  // 4
    "%s Element(e) konnten nicht in den Papierkorb verschoben werden.",  // 5
    "%s Treffer",  // 6
    "%s weitere Elemente",  // 7
    "%s in den Papierkorb verschoben.",  // 8
    "%s Problem(e) beim Scannen oder Löschen",  // 9
    "%s Problem(e) · %s erwartet, übersprungen",  // 10
    "%s freigebbar",  // 11
    "%s seit %s",  // 12
    "%s belegt · %s frei von %s",  // 13
    "&Datei",  // 14
    "&Hilfe",  // 15
    "&Werkzeuge",  // 16
    "&Ansicht",  // 17
    "1 Datei",  // 18
    "1 Ordner verschwunden · %s",  // 19
    "1 Treffer",  // 20
    "Über %s",  // 21
    "Alter",  // 22
    "Anderer Benutzer",  // 23
    "Persönlicher Ordner eines anderen Benutzers",  // 24
    "Anwendungen",  // 25
    "Archive",  // 26
    "Audio",  // 27
    "Automatisch",  // 28
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 29
    "Abbrechen",  // 30
    "Scan abbrechen",  // 31
    "Änderung",  // 32
    "Auswählen",  // 33
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 34
    "Ordner wählen",  // 35
    "Leeren",  // 36
    "Schließen",  // 37
    "Code/Daten",  // 38
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 39
    "Vergleichen mit",  // 40
    "„%s“ wird komprimiert …",  // 41
    "Kopieren",  // 42
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 43
    "Harte Links nur einmal zählen",  // 44
    "Erstellt",  // 45
    "Dunkel",  // 46
    "Entf Zum Löschen vormerken",  // 47
    "Entf Aus der Löschliste entfernen",  // 48
    "Löschen",  // 49
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 50
    "Fehler beim Löschen",  // 51
    "Löschliste",  // 52
    "Löschliste – größte zuerst",  // 53
    "Löschliste: %s · %s",  // 54
    "Endgültig löschen",  // 55
    "Gelöscht",  // 56
    "Löschen fehlgeschlagen",  // 57
    "Auswahl aufheben",  // 58
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 59
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 60
    "Entwickelt von",  // 61
    "Haftungsausschluss",  // 62
    "Hinweis schließen",  // 63
    "Dokumente",  // 64
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 65
    "&Beenden",  // 66
    "Gesamtes System (/)",  // 67
    "Alle gespeicherten Scans werden gelöscht. Was gewachsen ist, lässt sich wieder zeigen, sobald ein Ordner zweimal gescannt wurde.",  // 68
    "Erwartet, übersprungen",  // 69
    "Datei",  // 70
    "Dateien",  // 71
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 72
    "Ordner komprimiert",  // 73
    "Ordnergrößen jedes Scans bleiben hier gespeichert, um den Zuwachs zu zeigen.",  // 74
    "Ordner",  // 75
    "Vergessen",  // 76
    "Scan-Verlauf vergessen",  // 77
    "Scan-Verlauf vergessen?",  // 78
    "Gibt frei: %s",  // 79
    "Zuwachs",  // 80
    "Ausblenden",  // 81
    "Persönlicher Ordner",  // 82
    "Bilder",  // 83
    "Im Dateimanager",  // 84
    "In den größten Unterordner",  // 85
    "In den größten Unterordner (Alt+↓)",  // 86
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 87
    "Scan-Verlauf behalten",  // 88
    "Kelvora",  // 89
    "Sprache",  // 90
    "Hell",  // 91
    "Protokoll",  // 92
    "Protokoll (%s)",  // 93
    "Karte",  // 94
    "Zum Löschen vormerken",  // 95
    "Vorgemerkt",  // 96
    "Geändert",  // 97
    "Einhängepunkte",  // 98
    "%s Element(e) · %s in den Papierkorb verschieben?",  // 99
    "In den Papierkorb verschieben",  // 100
    "%s in den Papierkorb verschoben – Speicherplatz freigegeben.",  // 101
    "Name",  // 102
    "Nächster",  // 103
    "Kein Zugriff",  // 104
    "Kein Zugriff – Größe unbekannt",  // 105
    "Keine Treffer",  // 106
    "Keine Probleme.",  // 107
    "Keine echten Probleme.",  // 108
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 109
    "Nichts",  // 110
    "Nichts zum Vergleichen",  // 111
    "Hier gibt es nichts anzuzeigen.",  // 112
    "Öffnen",  // 113
    "Aktuellen Ordner im Dateimanager öffnen",  // 114
    "Im Dateimanager öffnen",  // 115
    "Sonstiges",  // 116
    "Private Daten anderer Apps",  // 117
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 118
    "Komprimieren fehlgeschlagen",  // 119
    "Zugriff verweigert",  // 120
    "Geschützt",  // 121
    "Geschützter Systemort",  // 122
    "Schnellauswahl",  // 123
    "Lesefehler (kein Zugriff)",  // 124
    "Lesefehler (Einhängepunkt übersprungen)",  // 125
    "Schreibgeschützter Ort",  // 126
    "Aus der Löschliste entfernen",  // 127
    "Zuletzt gescannten Ordner erneut öffnen",  // 128
    "Neu scannen",  // 129
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 130
    "Scannen",  // 131
    "Scan abgeschlossen: %s Dateien",  // 132
    "Scan-Verlauf ist aus",  // 133
    "Scan gestartet",  // 134
    "Scannen … auf %s von %s CPU-Kernen",  // 135
    "Suche",  // 136
    "Einstellungen",  // 137
    "Anteil",  // 138
    "Anzeigen",  // 139
    "Alle anzeigen",  // 140
    "Protokoll anzeigen",  // 141
    "Größe",  // 142
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 143
    "Kleine Dateien",  // 144
    "Einige gespeicherte Scans konnten nicht gelöscht werden.",  // 145
    "Im selben Dateisystem bleiben",  // 146
    "System",  // 147
    "Systembereiche (gehören root)",  // 148
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 149
    "Das Archiv konnte nicht erstellt werden.",  // 150
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 151
    "Die Löschliste ist leer.",  // 152
    "Das Element konnte nicht verschoben werden",  // 153
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 154
    "Der Scan kennt das neue Archiv noch nicht",  // 155
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 156
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 157
    "Design",  // 158
    "Bei großen Ordnern kann das eine Weile dauern.",  // 159
    "Dieser Ordner: %s",  // 160
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 161
    "Baum",  // 162
    "Typ",  // 163
    "Tippen zum Suchen",  // 164
    "Eine Ebene nach oben",  // 165
    "Eine Ebene nach oben (Alt+↑)",  // 166
    "Video",  // 167
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 168
    "Hineinzoomen",  // 169
    "gewachsen",  // 170
    "neu",  // 171
    "neuer",  // 172
    "älter",  // 173
    "s",  // 174
    "geschrumpft",  // 175
    "seit %s",  // 176
    "unverändert",  // 177
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 178
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 179
    "📦 Ordner komprimieren (tar.gz)",  // 180
    "🗑 Zum Löschen vormerken",  // 181
};

const char* const VALUES_el[KEY_COUNT] = {
    "%s αρχεία",  // 0
    "%s αρχεία σαρώθηκαν",  // 1
    "%s φάκελοι χάθηκαν · %s",  // 2
    "%s φάκελοι παραλείφθηκαν (χωρίς πρόσβαση)",  // 3
    "%s φάκελοι παραλείφθηκαν (απομακρυσμένη προσάρτηση ή FUSE)",  // 4
    "%s στοιχείο(α) δεν μετακινήθηκαν στα απορρίμματα.",  // 5
    "%s αποτελέσματα",  // 6
    "%s ακόμη στοιχεία",  // 7
    "%s μετακινήθηκε στα απορρίμματα.",  // 8
    "%s πρόβλημα(τα) κατά τη σάρωση ή τη διαγραφή",  // 9
    "%s πρόβλημα(τα) · %s αναμενόμενα, παραλείφθηκαν",  // 10
    "%s ανακτήσιμα",  // 11
    "%s από %s",  // 12
    "%s σε χρήση · %s ελεύθερα από %s",  // 13
    "&Αρχείο",  // 14
    "&Βοήθεια",  // 15
    "&Εργαλεία",  // 16
    "&Προβολή",  // 17
    "1 αρχείο",  // 18
    "1 φάκελος χάθηκε · %s",  // 19
    "1 αποτέλεσμα",  // 20
    "Σχετικά με το %s",  // 21
    "Ηλικία",  // 22
    "Άλλος χρήστης",  // 23
    "Προσωπικός φάκελος άλλου χρήστη",  // 24
    "Εφαρμογές",  // 25
    "Συμπιεσμένα αρχεία",  // 26
    "Ήχος",  // 27
    "Αυτόματο",  // 28
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 29
    "Ακύρωση",  // 30
    "Διακοπή",  // 31
    "Μεταβολή",  // 32
    "Επιλογή",  // 33
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 34
    "Επιλογή φακέλου",  // 35
    "Εκκαθάριση",  // 36
    "Κλείσιμο",  // 37
    "Κώδικας/Δεδομένα",  // 38
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 39
    "Σύγκριση με",  // 40
    "Συμπίεση «%s»…",  // 41
    "Αντιγραφή",  // 42
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 43
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 44
    "Δημιουργία",  // 45
    "Σκοτεινό",  // 46
    "Del Σήμανση για διαγραφή",  // 47
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 48
    "Διαγραφή",  // 49
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 50
    "Σφάλμα διαγραφής",  // 51
    "Λίστα διαγραφής",  // 52
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 53
    "Λίστα διαγραφής: %s · %s",  // 54
    "Οριστική διαγραφή",  // 55
    "Διαγράφηκε",  // 56
    "Η διαγραφή απέτυχε",  // 57
    "Αποεπιλογή",  // 58
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 59
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 60
    "Ανάπτυξη από",  // 61
    "Αποποίηση ευθυνών",  // 62
    "Απόρριψη ειδοποίησης",  // 63
    "Έγγραφα",  // 64
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 65
    "Έ&ξοδος",  // 66
    "Ολόκληρο το σύστημα (/)",  // 67
    "Όλες οι αποθηκευμένες σαρώσεις διαγράφονται. Η αύξηση θα εμφανιστεί ξανά μόλις ένας φάκελος σαρωθεί δύο φορές.",  // 68
    "Αναμενόμενα, παραλείφθηκαν",  // 69
    "Αρχείο",  // 70
    "Αρχεία",  // 71
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 72
    "Ο φάκελος συμπιέστηκε",  // 73
    "Τα μεγέθη φακέλων κάθε σάρωσης μένουν εδώ για να φαίνεται η αύξηση.",  // 74
    "Φάκελοι",  // 75
    "Διαγραφή",  // 76
    "Διαγραφή ιστορικού σαρώσεων",  // 77
    "Διαγραφή ιστορικού σαρώσεων;",  // 78
    "Ελευθερώνει: %s",  // 79
    "Αύξηση",  // 80
    "Απόκρυψη",  // 81
    "Προσωπικός φάκελος",  // 82
    "Εικόνες",  // 83
    "Άνοιγμα φακέλου",  // 84
    "Στον μεγαλύτερο υποφάκελο",  // 85
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 86
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 87
    "Διατήρηση ιστορικού σαρώσεων",  // 88
    "Kelvora",  // 89
    "Γλώσσα",  // 90
    "Φωτεινό",  // 91
    "Καταγραφή",  // 92
    "Καταγραφή (%s)",  // 93
    "Χάρτης",  // 94
    "Σήμανση για διαγραφή",  // 95
    "Σημειωμένο",  // 96
    "Τροποποίηση",  // 97
    "Σημεία προσάρτησης",  // 98
    "Μετακίνηση %s στοιχείου(ων) · %s στα απορρίμματα;",  // 99
    "Μετακίνηση στα απορρίμματα",  // 100
    "Μετακινήθηκαν %s στα απορρίμματα — ο χώρος ελευθερώθηκε.",  // 101
    "Όνομα",  // 102
    "Επόμενο",  // 103
    "Χωρίς πρόσβαση",  // 104
    "Χωρίς πρόσβαση – άγνωστο μέγεθος",  // 105
    "Κανένα αποτέλεσμα",  // 106
    "Κανένα πρόβλημα.",  // 107
    "Κανένα πραγματικό πρόβλημα.",  // 108
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 109
    "Τίποτα",  // 110
    "Τίποτα για σύγκριση",  // 111
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 112
    "Άνοιγμα",  // 113
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 114
    "Άνοιγμα στη διαχείριση αρχείων",  // 115
    "Άλλα",  // 116
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 117
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 118
    "Η συμπίεση απέτυχε",  // 119
    "Δεν επιτρέπεται η πρόσβαση",  // 120
    "Προστατευμένο",  // 121
    "Προστατευμένη θέση συστήματος",  // 122
    "Γρήγορη επιλογή",  // 123
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 124
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 125
    "Θέση μόνο για ανάγνωση",  // 126
    "Αφαίρεση από τη λίστα διαγραφής",  // 127
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 128
    "Επανασάρωση",  // 129
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 130
    "Σάρωση",  // 131
    "Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 132
    "Το ιστορικό σαρώσεων είναι ανενεργό",  // 133
    "Η σάρωση ξεκίνησε",  // 134
    "Σάρωση… σε %s από %s πυρήνες CPU",  // 135
    "Αναζήτηση",  // 136
    "Ρυθμίσεις",  // 137
    "Μερίδιο",  // 138
    "Εμφάνιση",  // 139
    "Εμφάνιση όλων",  // 140
    "Εμφάνιση καταγραφής",  // 141
    "Μέγεθος",  // 142
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 143
    "Μικρά αρχεία",  // 144
    "Ορισμένες αποθηκευμένες σαρώσεις δεν ήταν δυνατό να διαγραφούν.",  // 145
    "Παραμονή σε ένα σύστημα αρχείων",  // 146
    "Σύστημα",  // 147
    "Περιοχές συστήματος (ανήκουν στον root)",  // 148
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 149
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 150
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 151
    "Η λίστα διαγραφής είναι κενή.",  // 152
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 153
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 154
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 155
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 156
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 157
    "Θέμα",  // 158
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 159
    "Αυτός ο φάκελος: %s",  // 160
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 161
    "Δέντρο",  // 162
    "Τύπος",  // 163
    "Πληκτρολογήστε για αναζήτηση",  // 164
    "Ένα επίπεδο πάνω",  // 165
    "Ένα επίπεδο πάνω (Alt+↑)",  // 166
    "Βίντεο",  // 167
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 168
    "Μεγέθυνση",  // 169
    "αυξήθηκε",  // 170
    "νέος",  // 171
    "νεότερα",  // 172
    "παλαιότερα",  // 173
    "δ",  // 174
    "μειώθηκε",  // 175
    "από %s",  // 176
    "αμετάβλητος",  // 177
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 178
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 179
    "📦 Συμπίεση φακέλου (tar.gz)",  // 180
    "🗑 Σήμανση για διαγραφή",  // 181
};

const char* const VALUES_es[KEY_COUNT] = {
    "%s archivos",  // 0
    "%s archivos analizados",  // 1
    "%s carpetas desaparecidas · %s",  // 2
    "%s carpetas omitidas (sin acceso)",  // 3
    "%s carpetas omitidas (montaje remoto o FUSE)",  // 4
    "%s elemento(s) no se pudieron mover a la papelera.",  // 5
    "%s coincidencias",  // 6
    "%s elementos más",  // 7
    "%s movido a la papelera.",  // 8
    "%s problema(s) al analizar o eliminar",  // 9
    "%s problema(s) · %s esperados, omitidos",  // 10
    "%s recuperables",  // 11
    "%s desde el %s",  // 12
    "%s usados · %s libres de %s",  // 13
    "&Archivo",  // 14
    "Ay&uda",  // 15
    "&Herramientas",  // 16
    "&Ver",  // 17
    "1 archivo",  // 18
    "1 carpeta desaparecida · %s",  // 19
    "1 coincidencia",  // 20
    "Acerca de %s",  // 21
    "Antigüedad",  // 22
    "Otro usuario",  // 23
    "Carpeta personal de otro usuario",  // 24
    "Aplicaciones",  // 25
    "Archivos comprimidos",  // 26
    "Sonido",  // 27
    "Automático",  // 28
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 29
    "Cancelar",  // 30
    "Cancelar análisis",  // 31
    "Cambio",  // 32
    "Elegir",  // 33
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 34
    "Elegir carpeta",  // 35
    "Vaciar",  // 36
    "Cerrar",  // 37
    "Código/Datos",  // 38
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 39
    "Comparar con",  // 40
    "Comprimiendo «%s»…",  // 41
    "Copiar",  // 42
    "No se pudo escribir el registro de la papelera",  // 43
    "Contar los enlaces duros una sola vez",  // 44
    "Creado",  // 45
    "Oscuro",  // 46
    "Supr Marcar para eliminar",  // 47
    "Supr Quitar de la lista de eliminación",  // 48
    "Eliminar",  // 49
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 50
    "Error al eliminar",  // 51
    "Lista de eliminación",  // 52
    "Lista de eliminación – los más grandes primero",  // 53
    "Lista de eliminación: %s · %s",  // 54
    "Eliminar permanentemente",  // 55
    "Eliminado",  // 56
    "Falló la eliminación",  // 57
    "Deseleccionar",  // 58
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 59
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 60
    "Desarrollado por",  // 61
    "Aviso legal",  // 62
    "Descartar aviso",  // 63
    "Documentos",  // 64
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 65
    "&Salir",  // 66
    "Todo el sistema (/)",  // 67
    "Se eliminan todos los análisis guardados. Lo que ha crecido podrá mostrarse de nuevo cuando una carpeta se haya analizado dos veces.",  // 68
    "Esperados, omitidos",  // 69
    "Archivo",  // 70
    "Archivos",  // 71
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 72
    "Carpeta comprimida",  // 73
    "Los tamaños de carpeta de cada análisis se guardan aquí para mostrar lo que creció.",  // 74
    "Carpetas",  // 75
    "Olvidar",  // 76
    "Olvidar el historial de análisis",  // 77
    "¿Olvidar el historial de análisis?",  // 78
    "Libera: %s",  // 79
    "Aumento",  // 80
    "Ocultar",  // 81
    "Carpeta personal",  // 82
    "Imágenes",  // 83
    "Mostrar en carpeta",  // 84
    "A la subcarpeta más grande",  // 85
    "A la subcarpeta más grande (Alt+↓)",  // 86
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 87
    "Guardar el historial de análisis",  // 88
    "Kelvora",  // 89
    "Idioma",  // 90
    "Claro",  // 91
    "Registro",  // 92
    "Registro (%s)",  // 93
    "Mapa",  // 94
    "Marcar para eliminar",  // 95
    "Marcado",  // 96
    "Modificado",  // 97
    "Puntos de montaje",  // 98
    "¿Mover %s elemento(s) · %s a la papelera?",  // 99
    "Mover a la papelera",  // 100
    "%s movidos a la papelera — espacio liberado.",  // 101
    "Nombre",  // 102
    "Siguiente",  // 103
    "Sin acceso",  // 104
    "Sin acceso – tamaño desconocido",  // 105
    "Sin coincidencias",  // 106
    "Sin problemas.",  // 107
    "Sin problemas reales.",  // 108
    "No hay ninguna papelera disponible para esta ubicación",  // 109
    "Nada",  // 110
    "Nada con qué comparar",  // 111
    "No hay nada que mostrar aquí.",  // 112
    "Abrir",  // 113
    "Abrir la carpeta actual en el gestor de archivos",  // 114
    "Abrir en el gestor de archivos",  // 115
    "Otros",  // 116
    "Datos privados de otras aplicaciones",  // 117
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 118
    "Falló la compresión",  // 119
    "Permiso denegado",  // 120
    "Protegido",  // 121
    "Ubicación protegida del sistema",  // 122
    "Selección rápida",  // 123
    "Error de lectura (sin acceso)",  // 124
    "Error de lectura (montaje omitido)",  // 125
    "Ubicación de solo lectura",  // 126
    "Quitar de la lista de eliminación",  // 127
    "Volver a abrir la última carpeta analizada",  // 128
    "Volver a analizar",  // 129
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 130
    "Análisis",  // 131
    "Análisis completado: %s archivos",  // 132
    "El historial de análisis está desactivado",  // 133
    "Análisis iniciado",  // 134
    "Analizando… en %s de %s núcleos de CPU",  // 135
    "Buscar",  // 136
    "Configuración",  // 137
    "Proporción",  // 138
    "Mostrar",  // 139
    "Mostrar todo",  // 140
    "Mostrar registro",  // 141
    "Tamaño",  // 142
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 143
    "Archivos pequeños",  // 144
    "No se pudieron eliminar algunos análisis guardados.",  // 145
    "Permanecer en un solo sistema de archivos",  // 146
    "Sistema",  // 147
    "Áreas del sistema (propiedad de root)",  // 148
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 149
    "No se pudo crear el archivo comprimido.",  // 150
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 151
    "La lista de eliminación está vacía.",  // 152
    "No se pudo mover el elemento",  // 153
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 154
    "El análisis aún no conoce el nuevo archivo comprimido",  // 155
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 156
    "La papelera ya contiene demasiados archivos con ese nombre",  // 157
    "Tema",  // 158
    "Esto puede tardar un poco en carpetas grandes.",  // 159
    "Esta carpeta: %s",  // 160
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 161
    "Árbol",  // 162
    "Tipo",  // 163
    "Escriba para buscar",  // 164
    "Subir un nivel",  // 165
    "Subir un nivel (Alt+↑)",  // 166
    "Vídeo",  // 167
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 168
    "Acercar",  // 169
    "aumentado",  // 170
    "nueva",  // 171
    "más reciente",  // 172
    "más antiguo",  // 173
    "s",  // 174
    "reducido",  // 175
    "desde el %s",  // 176
    "sin cambios",  // 177
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 178
    "«%s» está protegido y no se puede mover a la papelera.",  // 179
    "📦 Comprimir carpeta (tar.gz)",  // 180
    "🗑 Marcar para eliminar",  // 181
};

const char* const VALUES_fi[KEY_COUNT] = {
    "%s tiedostoa",  // 0
    "%s tiedostoa skannattu",  // 1
    "%s kansiota poistunut · %s",  // 2
    "%s kansiota ohitettu (ei käyttöoikeutta)",  // 3
    "%s kansiota ohitettu (etä- tai FUSE-liitos)",  // 4
    "%s kohdetta ei voitu siirtää roskakoriin.",  // 5
    "%s osumaa",  // 6
    "%s kohdetta lisää",  // 7
    "%s siirretty roskakoriin.",  // 8
    "%s ongelmaa skannauksessa tai poistossa",  // 9
    "%s ongelmaa · %s odotettua, ohitettu",  // 10
    "%s vapautettavissa",  // 11
    "%s %s lähtien",  // 12
    "%s käytössä · %s vapaana / %s",  // 13
    "&Tiedosto",  // 14
    "O&hje",  // 15
    "T&yökalut",  // 16
    "&Näytä",  // 17
    "1 tiedosto",  // 18
    "1 kansio poistunut · %s",  // 19
    "1 osuma",  // 20
    "Tietoja sovelluksesta %s",  // 21
    "Ikä",  // 22
    "Toinen käyttäjä",  // 23
    "Toisen käyttäjän kotikansio",  // 24
    "Sovellukset",  // 25
    "Arkistot",  // 26
    "Ääni",  // 27
    "Automaattinen",  // 28
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 29
    "Peru",  // 30
    "Peru skannaus",  // 31
    "Muutos",  // 32
    "Valitse",  // 33
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 34
    "Valitse kansio",  // 35
    "Tyhjennä",  // 36
    "Sulje",  // 37
    "Koodi/data",  // 38
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 39
    "Vertaa",  // 40
    "Pakataan ”%s” …",  // 41
    "Kopioi",  // 42
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 43
    "Laske kovat linkit vain kerran",  // 44
    "Luotu",  // 45
    "Tumma",  // 46
    "Del Merkitse poistettavaksi",  // 47
    "Del Poista poistolistalta",  // 48
    "Poista",  // 49
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 50
    "Poistovirhe",  // 51
    "Poistolista",  // 52
    "Poistolista – suurimmat ensin",  // 53
    "Poistolista: %s · %s",  // 54
    "Poista pysyvästi",  // 55
    "Poistettu",  // 56
    "Poisto epäonnistui",  // 57
    "Poista valinta",  // 58
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 59
    "Tunnistettu roina – yleensä turvallista poistaa",  // 60
    "Kehittäjä",  // 61
    "Vastuuvapauslauseke",  // 62
    "Hylkää ilmoitus",  // 63
    "Asiakirjat",  // 64
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 65
    "&Lopeta",  // 66
    "Koko järjestelmä (/)",  // 67
    "Kaikki tallennetut skannaukset poistetaan. Kasvu voidaan näyttää taas, kun kansio on skannattu kahdesti.",  // 68
    "Odotettu, ohitettu",  // 69
    "Tiedosto",  // 70
    "Tiedostot",  // 71
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 72
    "Kansio pakattu",  // 73
    "Jokaisen skannauksen kansiokoot säilytetään tässä, jotta kasvu näkyy.",  // 74
    "Kansiot",  // 75
    "Unohda",  // 76
    "Unohda skannaushistoria",  // 77
    "Unohdetaanko skannaushistoria?",  // 78
    "Vapauttaa: %s",  // 79
    "Kasvu",  // 80
    "Piilota",  // 81
    "Kotikansio",  // 82
    "Kuvat",  // 83
    "Näytä kansiossa",  // 84
    "Suurimpaan alikansioon",  // 85
    "Suurimpaan alikansioon (Alt+↓)",  // 86
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 87
    "Säilytä skannaushistoria",  // 88
    "Kelvora",  // 89
    "Kieli",  // 90
    "Vaalea",  // 91
    "Loki",  // 92
    "Loki (%s)",  // 93
    "Kartta",  // 94
    "Merkitse poistettavaksi",  // 95
    "Merkitty",  // 96
    "Muokattu",  // 97
    "Liitospisteet",  // 98
    "Siirretäänkö %s kohdetta · %s roskakoriin?",  // 99
    "Siirrä roskakoriin",  // 100
    "%s siirretty roskakoriin — tilaa vapautettu.",  // 101
    "Nimi",  // 102
    "Seuraava",  // 103
    "Ei käyttöoikeutta",  // 104
    "Ei käyttöoikeutta – koko tuntematon",  // 105
    "Ei osumia",  // 106
    "Ei ongelmia.",  // 107
    "Ei todellisia ongelmia.",  // 108
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 109
    "Ei mitään",  // 110
    "Ei mitään verrattavaa",  // 111
    "Täällä ei ole mitään näytettävää.",  // 112
    "Avaa",  // 113
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 114
    "Avaa tiedostonhallinnassa",  // 115
    "Muut",  // 116
    "Muiden sovellusten yksityiset tiedot",  // 117
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 118
    "Pakkaus epäonnistui",  // 119
    "Käyttö estetty",  // 120
    "Suojattu",  // 121
    "Suojattu järjestelmäsijainti",  // 122
    "Pikavalinta",  // 123
    "Lukuvirhe (ei käyttöoikeutta)",  // 124
    "Lukuvirhe (ohitettu liitos)",  // 125
    "Vain luku -sijainti",  // 126
    "Poista poistolistalta",  // 127
    "Avaa viimeksi skannattu kansio uudelleen",  // 128
    "Skannaa uudelleen",  // 129
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 130
    "Skannaus",  // 131
    "Skannaus valmis: %s tiedostoa",  // 132
    "Skannaushistoria on pois käytöstä",  // 133
    "Skannaus aloitettu",  // 134
    "Skannataan … %s/%s suoritinytimellä",  // 135
    "Haku",  // 136
    "Asetukset",  // 137
    "Osuus",  // 138
    "Näytä",  // 139
    "Näytä kaikki",  // 140
    "Näytä loki",  // 141
    "Koko",  // 142
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 143
    "Pienet tiedostot",  // 144
    "Joitakin tallennettuja skannauksia ei voitu poistaa.",  // 145
    "Pysy yhdessä tiedostojärjestelmässä",  // 146
    "Järjestelmä",  // 147
    "Järjestelmäalueet (omistaja root)",  // 148
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 149
    "Arkistoa ei voitu luoda.",  // 150
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 151
    "Poistolista on tyhjä.",  // 152
    "Kohdetta ei voitu siirtää",  // 153
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 154
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 155
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 156
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 157
    "Teema",  // 158
    "Suurilla kansioilla tämä voi kestää hetken.",  // 159
    "Tämä kansio: %s",  // 160
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 161
    "Puu",  // 162
    "Tyyppi",  // 163
    "Kirjoita hakeaksesi",  // 164
    "Tasoa ylemmäs",  // 165
    "Tasoa ylemmäs (Alt+↑)",  // 166
    "Video",  // 167
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 168
    "Lähennä",  // 169
    "kasvanut",  // 170
    "uusi",  // 171
    "uudempi",  // 172
    "vanhempi",  // 173
    "s",  // 174
    "pienentynyt",  // 175
    "%s lähtien",  // 176
    "ennallaan",  // 177
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 178
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 179
    "📦 Pakkaa kansio (tar.gz)",  // 180
    "🗑 Merkitse poistettavaksi",  // 181
};

const char* const VALUES_fr[KEY_COUNT] = {
    "%s fichiers",  // 0
    "%s fichiers analysés",  // 1
    "%s dossiers disparus · %s",  // 2
    "%s dossiers ignorés (accès refusé)",  // 3
    "%s dossiers ignorés (montage distant ou FUSE)",  // 4
    "%s élément(s) n’ont pas pu être mis à la corbeille.",  // 5
    "%s résultats",  // 6
    "%s autres éléments",  // 7
    "%s mis à la corbeille.",  // 8
    "%s problème(s) lors de l’analyse ou de la suppression",  // 9
    "%s problème(s) · %s attendus, ignorés",  // 10
    "%s récupérables",  // 11
    "%s depuis le %s",  // 12
    "%s utilisés · %s libres sur %s",  // 13
    "&Fichier",  // 14
    "&Aide",  // 15
    "&Outils",  // 16
    "A&ffichage",  // 17
    "1 fichier",  // 18
    "1 dossier disparu · %s",  // 19
    "1 résultat",  // 20
    "À propos de %s",  // 21
    "Âge",  // 22
    "Autre utilisateur",  // 23
    "Dossier personnel d’un autre utilisateur",  // 24
    "Applications",  // 25
    "Archives",  // 26
    "Audio",  // 27
    "Automatique",  // 28
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 29
    "Annuler",  // 30
    "Annuler l’analyse",  // 31
    "Variation",  // 32
    "Choisir",  // 33
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 34
    "Choisir un dossier",  // 35
    "Vider",  // 36
    "Fermer",  // 37
    "Code/Données",  // 38
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 39
    "Comparer avec",  // 40
    "Compression de « %s »…",  // 41
    "Copier",  // 42
    "Impossible d’écrire l’information de corbeille",  // 43
    "Ne compter les liens physiques qu’une fois",  // 44
    "Créé",  // 45
    "Sombre",  // 46
    "Suppr Marquer pour suppression",  // 47
    "Suppr Retirer de la liste de suppression",  // 48
    "Supprimer",  // 49
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 50
    "Erreur de suppression",  // 51
    "Liste de suppression",  // 52
    "Liste de suppression – les plus gros d’abord",  // 53
    "Liste de suppression : %s · %s",  // 54
    "Supprimer définitivement",  // 55
    "Supprimé",  // 56
    "Échec de la suppression",  // 57
    "Désélectionner",  // 58
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 59
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 60
    "Développé par",  // 61
    "Avertissement",  // 62
    "Masquer l’avis",  // 63
    "Documents",  // 64
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 65
    "&Quitter",  // 66
    "Système entier (/)",  // 67
    "Toutes les analyses enregistrées sont supprimées. Ce qui a augmenté pourra de nouveau être affiché dès qu’un dossier aura été analysé deux fois.",  // 68
    "Attendus, ignorés",  // 69
    "Fichier",  // 70
    "Fichiers",  // 71
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 72
    "Dossier compressé",  // 73
    "Les tailles des dossiers de chaque analyse restent ici pour montrer ce qui a augmenté.",  // 74
    "Dossiers",  // 75
    "Oublier",  // 76
    "Oublier l’historique des analyses",  // 77
    "Oublier l’historique des analyses ?",  // 78
    "Libère : %s",  // 79
    "Croissance",  // 80
    "Masquer",  // 81
    "Dossier personnel",  // 82
    "Images",  // 83
    "Afficher le dossier",  // 84
    "Dans le plus grand sous-dossier",  // 85
    "Dans le plus grand sous-dossier (Alt+↓)",  // 86
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 87
    "Conserver l’historique des analyses",  // 88
    "Kelvora",  // 89
    "Langue",  // 90
    "Clair",  // 91
    "Journal",  // 92
    "Journal (%s)",  // 93
    "Carte",  // 94
    "Marquer pour suppression",  // 95
    "Marqué",  // 96
    "Modifié",  // 97
    "Points de montage",  // 98
    "Mettre %s élément(s) · %s à la corbeille ?",  // 99
    "Mettre à la corbeille",  // 100
    "%s mis à la corbeille — espace libéré.",  // 101
    "Nom",  // 102
    "Suivant",  // 103
    "Accès refusé",  // 104
    "Accès refusé – taille inconnue",  // 105
    "Aucun résultat",  // 106
    "Aucun problème.",  // 107
    "Aucun vrai problème.",  // 108
    "Aucune corbeille n’est disponible pour cet emplacement",  // 109
    "Rien",  // 110
    "Rien à comparer",  // 111
    "Rien à afficher ici.",  // 112
    "Ouvrir",  // 113
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 114
    "Ouvrir dans le gestionnaire de fichiers",  // 115
    "Autre",  // 116
    "Données privées d’autres applications",  // 117
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 118
    "Échec de la compression",  // 119
    "Permission refusée",  // 120
    "Protégé",  // 121
    "Emplacement système protégé",  // 122
    "Choix rapide",  // 123
    "Erreur de lecture (accès refusé)",  // 124
    "Erreur de lecture (montage ignoré)",  // 125
    "Emplacement en lecture seule",  // 126
    "Retirer de la liste de suppression",  // 127
    "Rouvrir le dernier dossier analysé",  // 128
    "Réanalyser",  // 129
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 130
    "Analyse",  // 131
    "Analyse terminée : %s fichiers",  // 132
    "L’historique des analyses est désactivé",  // 133
    "Analyse démarrée",  // 134
    "Analyse en cours… sur %s des %s cœurs du processeur",  // 135
    "Rechercher",  // 136
    "Paramètres",  // 137
    "Part",  // 138
    "Afficher",  // 139
    "Tout afficher",  // 140
    "Afficher le journal",  // 141
    "Taille",  // 142
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 143
    "Petits fichiers",  // 144
    "Certaines analyses enregistrées n’ont pas pu être supprimées.",  // 145
    "Rester sur un seul système de fichiers",  // 146
    "Système",  // 147
    "Zones système (appartenant à root)",  // 148
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 149
    "L’archive n’a pas pu être créée.",  // 150
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 151
    "La liste de suppression est vide.",  // 152
    "L’élément n’a pas pu être déplacé",  // 153
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 154
    "L’analyse ne connaît pas encore la nouvelle archive",  // 155
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 156
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 157
    "Thème",  // 158
    "Cela peut prendre un moment pour les gros dossiers.",  // 159
    "Ce dossier : %s",  // 160
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 161
    "Arbre",  // 162
    "Type",  // 163
    "Tapez pour rechercher",  // 164
    "Remonter d’un niveau",  // 165
    "Remonter d’un niveau (Alt+↑)",  // 166
    "Vidéo",  // 167
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 168
    "Zoomer",  // 169
    "augmenté",  // 170
    "nouveau",  // 171
    "plus récent",  // 172
    "plus ancien",  // 173
    "s",  // 174
    "réduit",  // 175
    "depuis le %s",  // 176
    "inchangé",  // 177
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 178
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 179
    "📦 Compresser le dossier (tar.gz)",  // 180
    "🗑 Marquer pour suppression",  // 181
};

const char* const VALUES_he[KEY_COUNT] = {
    "קבצים: %s",  // 0
    "קבצים שנסרקו: %s",  // 1
    "תיקיות שנעלמו: %s · %s",  // 2
    "תיקיות שדולגו (אין גישה): %s",  // 3
    "תיקיות שדולגו (עיגון מרוחק או FUSE): %s",  // 4
    "פריטים שלא ניתן היה להעביר לאשפה: %s.",  // 5
    "התאמות: %s",  // 6
    "פריטים נוספים: %s",  // 7
    "%s הועבר לאשפה.",  // 8
    "בעיות במהלך הסריקה או המחיקה: %s",  // 9
    "בעיות: %s · צפויות, דולגו: %s",  // 10
    "ניתן לפנות %s",  // 11
    "%s מאז %s",  // 12
    "בשימוש %s · פנוי %s מתוך %s",  // 13
    "&קובץ",  // 14
    "&עזרה",  // 15
    "&כלים",  // 16
    "&תצוגה",  // 17
    "קובץ אחד",  // 18
    "תיקייה אחת נעלמה · %s",  // 19
    "התאמה אחת",  // 20
    "על אודות %s",  // 21
    "גיל",  // 22
    "משתמש אחר",  // 23
    "תיקיית הבית של משתמש אחר",  // 24
    "יישומים",  // 25
    "ארכיונים",  // 26
    "שמע",  // 27
    "אוטומטי",  // 28
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 29
    "ביטול",  // 30
    "ביטול הסריקה",  // 31
    "שינוי",  // 32
    "בחירה",  // 33
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 34
    "בחירת תיקייה",  // 35
    "ניקוי",  // 36
    "סגירה",  // 37
    "קוד/נתונים",  // 38
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 39
    "השווה עם",  // 40
    "„%s” נדחס…",  // 41
    "העתקה",  // 42
    "לא ניתן לכתוב את רשומת האשפה",  // 43
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 44
    "נוצר",  // 45
    "כהה",  // 46
    "Del סימון למחיקה",  // 47
    "Del הסרה מרשימת המחיקה",  // 48
    "מחיקה",  // 49
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 50
    "שגיאת מחיקה",  // 51
    "רשימת מחיקה",  // 52
    "רשימת מחיקה – הגדולים תחילה",  // 53
    "רשימת מחיקה: %s · %s",  // 54
    "מחיקה לצמיתות",  // 55
    "נמחק",  // 56
    "המחיקה נכשלה",  // 57
    "ביטול הבחירה",  // 58
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 59
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 60
    "פותח על ידי",  // 61
    "כתב ויתור",  // 62
    "סגירת ההודעה",  // 63
    "מסמכים",  // 64
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 65
    "&יציאה",  // 66
    "כל המערכת (/)",  // 67
    "כל הסריקות השמורות יימחקו. אפשר יהיה להציג שוב מה גדל לאחר שתיקייה תיסרק פעמיים.",  // 68
    "צפויות, דולגו",  // 69
    "קובץ",  // 70
    "קבצים",  // 71
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 72
    "התיקייה נדחסה",  // 73
    "גודלי התיקיות מכל סריקה נשמרים במחשב זה כדי להראות מה גדל.",  // 74
    "תיקיות",  // 75
    "שכח",  // 76
    "שכח את היסטוריית הסריקות",  // 77
    "לשכוח את היסטוריית הסריקות?",  // 78
    "משחרר: %s",  // 79
    "גידול",  // 80
    "הסתרה",  // 81
    "תיקיית הבית",  // 82
    "תמונות",  // 83
    "במנהל הקבצים",  // 84
    "אל תת־התיקייה הגדולה ביותר",  // 85
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 86
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 87
    "שמור היסטוריית סריקות",  // 88
    "Kelvora",  // 89
    "שפה",  // 90
    "בהיר",  // 91
    "יומן",  // 92
    "יומן (%s)",  // 93
    "מפה",  // 94
    "סימון למחיקה",  // 95
    "מסומן",  // 96
    "שונה",  // 97
    "נקודות עיגון",  // 98
    "להעביר את הפריטים (%s · %s) לאשפה?",  // 99
    "העברה לאשפה",  // 100
    "%s הועבר לאשפה — המקום התפנה.",  // 101
    "שם",  // 102
    "הבא",  // 103
    "אין גישה",  // 104
    "אין גישה – הגודל אינו ידוע",  // 105
    "אין התאמות",  // 106
    "אין בעיות.",  // 107
    "אין בעיות של ממש.",  // 108
    "אין אשפה זמינה עבור מיקום זה",  // 109
    "כלום",  // 110
    "אין עם מה להשוות",  // 111
    "אין כאן מה להציג.",  // 112
    "פתיחה",  // 113
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 114
    "פתיחה במנהל הקבצים",  // 115
    "אחר",  // 116
    "נתונים פרטיים של יישומים אחרים",  // 117
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 118
    "הדחיסה נכשלה",  // 119
    "ההרשאה נדחתה",  // 120
    "מוגן",  // 121
    "מיקום מערכת מוגן",  // 122
    "בחירה מהירה",  // 123
    "שגיאת קריאה (אין גישה)",  // 124
    "שגיאת קריאה (עיגון שדולג)",  // 125
    "מיקום לקריאה בלבד",  // 126
    "הסרה מרשימת המחיקה",  // 127
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 128
    "סריקה מחדש",  // 129
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 130
    "סריקה",  // 131
    "הסריקה הושלמה, קבצים: %s",  // 132
    "היסטוריית הסריקות כבויה",  // 133
    "הסריקה החלה",  // 134
    "סורק … על %s מתוך %s ליבות מעבד",  // 135
    "חיפוש",  // 136
    "הגדרות",  // 137
    "חלק",  // 138
    "הצגה",  // 139
    "הצגת הכול",  // 140
    "הצגת היומן",  // 141
    "גודל",  // 142
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 143
    "קבצים קטנים",  // 144
    "לא ניתן היה למחוק חלק מהסריקות השמורות.",  // 145
    "להישאר במערכת קבצים אחת",  // 146
    "מערכת",  // 147
    "אזורי מערכת (בבעלות root)",  // 148
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 149
    "לא ניתן היה ליצור את הארכיון.",  // 150
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 151
    "רשימת המחיקה ריקה.",  // 152
    "לא ניתן היה להעביר את הפריט",  // 153
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 154
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 155
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 156
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 157
    "ערכת נושא",  // 158
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 159
    "תיקייה זו: %s",  // 160
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 161
    "עץ",  // 162
    "סוג",  // 163
    "יש להקליד לחיפוש",  // 164
    "רמה אחת למעלה",  // 165
    "רמה אחת למעלה (Alt+↑)",  // 166
    "וידאו",  // 167
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 168
    "התקרבות",  // 169
    "גדל",  // 170
    "חדשה",  // 171
    "חדש יותר",  // 172
    "ישן יותר",  // 173
    "שנ׳",  // 174
    "קטן",  // 175
    "מאז %s",  // 176
    "ללא שינוי",  // 177
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 178
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 179
    "📦 דחיסת התיקייה (tar.gz)",  // 180
    "🗑 סימון למחיקה",  // 181
};

const char* const VALUES_hu[KEY_COUNT] = {
    "%s fájl",  // 0
    "%s fájl átvizsgálva",  // 1
    "%s mappa eltűnt · %s",  // 2
    "%s mappa kihagyva (nincs hozzáférés)",  // 3
    "%s mappa kihagyva (távoli vagy FUSE-csatolás)",  // 4
    "%s elemet nem sikerült áthelyezni a Kukába.",  // 5
    "%s találat",  // 6
    "További %s elem",  // 7
    "%s áthelyezve a Kukába.",  // 8
    "%s probléma a vizsgálat vagy a törlés során",  // 9
    "%s probléma · %s várt, kihagyva",  // 10
    "%s felszabadítható",  // 11
    "%s %s óta",  // 12
    "%s foglalt · %s szabad, összesen %s",  // 13
    "&Fájl",  // 14
    "&Súgó",  // 15
    "&Eszközök",  // 16
    "&Nézet",  // 17
    "1 fájl",  // 18
    "1 mappa eltűnt · %s",  // 19
    "1 találat",  // 20
    "A(z) %s névjegye",  // 21
    "Kor",  // 22
    "Másik felhasználó",  // 23
    "Egy másik felhasználó saját mappája",  // 24
    "Alkalmazások",  // 25
    "Archívumok",  // 26
    "Hang",  // 27
    "Automatikus",  // 28
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 29
    "Mégse",  // 30
    "Vizsgálat megszakítása",  // 31
    "Változás",  // 32
    "Kiválasztás",  // 33
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 34
    "Mappa kiválasztása",  // 35
    "Ürítés",  // 36
    "Bezárás",  // 37
    "Kód/adat",  // 38
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 39
    "Összehasonlítás ezzel",  // 40
    "„%s” tömörítése…",  // 41
    "Másolás",  // 42
    "Nem sikerült írni a Kuka-bejegyzést",  // 43
    "Kemény hivatkozások számolása csak egyszer",  // 44
    "Létrehozva",  // 45
    "Sötét",  // 46
    "Del Megjelölés törlésre",  // 47
    "Del Eltávolítás a törlési listáról",  // 48
    "Törlés",  // 49
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 50
    "Törlési hiba",  // 51
    "Törlési lista",  // 52
    "Törlési lista – a legnagyobbak elöl",  // 53
    "Törlési lista: %s · %s",  // 54
    "Végleges törlés",  // 55
    "Törölve",  // 56
    "A törlés sikertelen",  // 57
    "Kijelölés megszüntetése",  // 58
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 59
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 60
    "Fejlesztő",  // 61
    "Felelősségkizárás",  // 62
    "Értesítés elvetése",  // 63
    "Dokumentumok",  // 64
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 65
    "&Kilépés",  // 66
    "Teljes rendszer (/)",  // 67
    "Minden tárolt vizsgálat törlődik. A növekedés újra megjeleníthető, amint egy mappát kétszer megvizsgált.",  // 68
    "Várt, kihagyva",  // 69
    "Fájl",  // 70
    "Fájlok",  // 71
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 72
    "Mappa tömörítve",  // 73
    "Minden vizsgálat mappaméretei itt maradnak, hogy látsszon, mi nőtt.",  // 74
    "Mappák",  // 75
    "Törlés",  // 76
    "Vizsgálati előzmények törlése",  // 77
    "Törli a vizsgálati előzményeket?",  // 78
    "Felszabadít: %s",  // 79
    "Növekedés",  // 80
    "Elrejtés",  // 81
    "Saját mappa",  // 82
    "Képek",  // 83
    "Fájlkezelőben",  // 84
    "A legnagyobb almappába",  // 85
    "A legnagyobb almappába (Alt+↓)",  // 86
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 87
    "Vizsgálati előzmények megőrzése",  // 88
    "Kelvora",  // 89
    "Nyelv",  // 90
    "Világos",  // 91
    "Napló",  // 92
    "Napló (%s)",  // 93
    "Térkép",  // 94
    "Megjelölés törlésre",  // 95
    "Megjelölve",  // 96
    "Módosítva",  // 97
    "Csatolási pontok",  // 98
    "Áthelyezi a Kukába a(z) %s elemet (%s)?",  // 99
    "Áthelyezés a Kukába",  // 100
    "%s áthelyezve a Kukába — hely felszabadítva.",  // 101
    "Név",  // 102
    "Következő",  // 103
    "Nincs hozzáférés",  // 104
    "Nincs hozzáférés – a méret ismeretlen",  // 105
    "Nincs találat",  // 106
    "Nincs probléma.",  // 107
    "Nincs valódi probléma.",  // 108
    "Ehhez a helyhez nem érhető el Kuka",  // 109
    "Semmi",  // 110
    "Nincs mivel összehasonlítani",  // 111
    "Itt nincs mit megjeleníteni.",  // 112
    "Megnyitás",  // 113
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 114
    "Megnyitás a fájlkezelőben",  // 115
    "Egyéb",  // 116
    "Más alkalmazások személyes adatai",  // 117
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 118
    "A tömörítés sikertelen",  // 119
    "Hozzáférés megtagadva",  // 120
    "Védett",  // 121
    "Védett rendszerhely",  // 122
    "Gyors választás",  // 123
    "Olvasási hiba (nincs hozzáférés)",  // 124
    "Olvasási hiba (kihagyott csatolás)",  // 125
    "Csak olvasható hely",  // 126
    "Eltávolítás a törlési listáról",  // 127
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 128
    "Újravizsgálás",  // 129
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 130
    "Vizsgálat",  // 131
    "A vizsgálat kész: %s fájl",  // 132
    "A vizsgálati előzmények ki vannak kapcsolva",  // 133
    "A vizsgálat elindult",  // 134
    "Vizsgálat… %s / %s processzormagon",  // 135
    "Keresés",  // 136
    "Beállítások",  // 137
    "Arány",  // 138
    "Megjelenítés",  // 139
    "Összes megjelenítése",  // 140
    "Napló megjelenítése",  // 141
    "Méret",  // 142
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 143
    "Kis fájlok",  // 144
    "Néhány tárolt vizsgálatot nem sikerült törölni.",  // 145
    "Maradás egy fájlrendszeren",  // 146
    "Rendszer",  // 147
    "Rendszerterületek (a root tulajdonában)",  // 148
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 149
    "Az archívumot nem sikerült létrehozni.",  // 150
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 151
    "A törlési lista üres.",  // 152
    "Az elemet nem sikerült áthelyezni",  // 153
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 154
    "A vizsgálat még nem tud az új archívumról",  // 155
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 156
    "A Kukában már túl sok ilyen nevű fájl van",  // 157
    "Téma",  // 158
    "Nagy mappáknál ez eltarthat egy ideig.",  // 159
    "Ez a mappa: %s",  // 160
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 161
    "Fa",  // 162
    "Típus",  // 163
    "Gépeljen a kereséshez",  // 164
    "Egy szinttel feljebb",  // 165
    "Egy szinttel feljebb (Alt+↑)",  // 166
    "Videó",  // 167
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 168
    "Nagyítás",  // 169
    "nőtt",  // 170
    "új",  // 171
    "újabb",  // 172
    "régebbi",  // 173
    "mp",  // 174
    "csökkent",  // 175
    "%s óta",  // 176
    "változatlan",  // 177
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 178
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 179
    "📦 Mappa tömörítése (tar.gz)",  // 180
    "🗑 Megjelölés törlésre",  // 181
};

const char* const VALUES_it[KEY_COUNT] = {
    "%s file",  // 0
    "%s file analizzati",  // 1
    "%s cartelle scomparse · %s",  // 2
    "%s cartelle saltate (nessun accesso)",  // 3
    "%s cartelle saltate (mount remoto o FUSE)",  // 4
    "Impossibile spostare nel cestino %s elemento/i.",  // 5
    "%s risultati",  // 6
    "Altri %s elementi",  // 7
    "%s spostato nel cestino.",  // 8
    "%s problema/i durante l'analisi o l'eliminazione",  // 9
    "%s problema/i · %s previsti, saltati",  // 10
    "%s recuperabili",  // 11
    "%s dal %s",  // 12
    "%s usati · %s liberi su %s",  // 13
    "&File",  // 14
    "&Aiuto",  // 15
    "S&trumenti",  // 16
    "&Visualizza",  // 17
    "1 file",  // 18
    "1 cartella scomparsa · %s",  // 19
    "1 risultato",  // 20
    "Informazioni su %s",  // 21
    "Età",  // 22
    "Altro utente",  // 23
    "Cartella home di un altro utente",  // 24
    "Applicazioni",  // 25
    "Archivi",  // 26
    "Audio",  // 27
    "Automatico",  // 28
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 29
    "Annulla",  // 30
    "Annulla analisi",  // 31
    "Variazione",  // 32
    "Scegli",  // 33
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 34
    "Scegli cartella",  // 35
    "Svuota",  // 36
    "Chiudi",  // 37
    "Codice/Dati",  // 38
    "Colore: per tipo di file o per età (mappa di calore)",  // 39
    "Confronta con",  // 40
    "Compressione di «%s»…",  // 41
    "Copia",  // 42
    "Impossibile scrivere le informazioni del cestino",  // 43
    "Conta i collegamenti fisici una sola volta",  // 44
    "Creato",  // 45
    "Scuro",  // 46
    "Canc Segna per l'eliminazione",  // 47
    "Canc Rimuovi dall'elenco di eliminazione",  // 48
    "Elimina",  // 49
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 50
    "Errore di eliminazione",  // 51
    "Elenco di eliminazione",  // 52
    "Elenco di eliminazione – prima i più grandi",  // 53
    "Elenco di eliminazione: %s · %s",  // 54
    "Elimina definitivamente",  // 55
    "Eliminato",  // 56
    "Eliminazione non riuscita",  // 57
    "Deseleziona",  // 58
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 59
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 60
    "Sviluppato da",  // 61
    "Esclusione di responsabilità",  // 62
    "Ignora avviso",  // 63
    "Documenti",  // 64
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 65
    "&Esci",  // 66
    "Intero sistema (/)",  // 67
    "Tutte le analisi salvate vengono eliminate. Ciò che è cresciuto potrà essere mostrato di nuovo quando una cartella sarà stata analizzata due volte.",  // 68
    "Previsti, saltati",  // 69
    "File",  // 70
    "File",  // 71
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 72
    "Cartella compressa",  // 73
    "Le dimensioni delle cartelle di ogni analisi restano qui per mostrare cosa è cresciuto.",  // 74
    "Cartelle",  // 75
    "Dimentica",  // 76
    "Dimentica la cronologia delle analisi",  // 77
    "Dimenticare la cronologia delle analisi?",  // 78
    "Libera: %s",  // 79
    "Crescita",  // 80
    "Nascondi",  // 81
    "Cartella home",  // 82
    "Immagini",  // 83
    "Nel gestore di file",  // 84
    "Nella sottocartella più grande",  // 85
    "Nella sottocartella più grande (Alt+↓)",  // 86
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 87
    "Conserva la cronologia delle analisi",  // 88
    "Kelvora",  // 89
    "Lingua",  // 90
    "Chiaro",  // 91
    "Registro",  // 92
    "Registro (%s)",  // 93
    "Mappa",  // 94
    "Segna per l'eliminazione",  // 95
    "Segnato",  // 96
    "Modificato",  // 97
    "Punti di mount",  // 98
    "Spostare nel cestino %s elemento/i · %s?",  // 99
    "Sposta nel cestino",  // 100
    "%s spostati nel cestino — spazio liberato.",  // 101
    "Nome",  // 102
    "Successivo",  // 103
    "Nessun accesso",  // 104
    "Nessun accesso – dimensione sconosciuta",  // 105
    "Nessun risultato",  // 106
    "Nessun problema.",  // 107
    "Nessun problema reale.",  // 108
    "Nessun cestino disponibile per questa posizione",  // 109
    "Niente",  // 110
    "Niente con cui confrontare",  // 111
    "Niente da mostrare qui.",  // 112
    "Apri",  // 113
    "Apri la cartella corrente nel gestore di file",  // 114
    "Apri nel gestore di file",  // 115
    "Altro",  // 116
    "Dati privati di altre app",  // 117
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 118
    "Compressione non riuscita",  // 119
    "Permesso negato",  // 120
    "Protetto",  // 121
    "Posizione di sistema protetta",  // 122
    "Scelta rapida",  // 123
    "Errore di lettura (nessun accesso)",  // 124
    "Errore di lettura (mount saltato)",  // 125
    "Posizione di sola lettura",  // 126
    "Rimuovi dall'elenco di eliminazione",  // 127
    "Riapri l'ultima cartella analizzata",  // 128
    "Rianalizza",  // 129
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 130
    "Analisi",  // 131
    "Analisi completata: %s file",  // 132
    "La cronologia delle analisi è disattivata",  // 133
    "Analisi avviata",  // 134
    "Analisi in corso… su %s di %s core della CPU",  // 135
    "Cerca",  // 136
    "Impostazioni",  // 137
    "Quota",  // 138
    "Mostra",  // 139
    "Mostra tutto",  // 140
    "Mostra registro",  // 141
    "Dimensione",  // 142
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 143
    "File piccoli",  // 144
    "Alcune analisi salvate non sono state eliminate.",  // 145
    "Resta su un solo file system",  // 146
    "Sistema",  // 147
    "Aree di sistema (di proprietà di root)",  // 148
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 149
    "Impossibile creare l'archivio.",  // 150
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 151
    "L'elenco di eliminazione è vuoto.",  // 152
    "Impossibile spostare l'elemento",  // 153
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 154
    "L'analisi non conosce ancora il nuovo archivio",  // 155
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 156
    "Il cestino contiene già troppi file con quel nome",  // 157
    "Tema",  // 158
    "Per cartelle grandi può richiedere un po' di tempo.",  // 159
    "Questa cartella: %s",  // 160
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 161
    "Albero",  // 162
    "Tipo",  // 163
    "Digita per cercare",  // 164
    "Su di un livello",  // 165
    "Su di un livello (Alt+↑)",  // 166
    "Video",  // 167
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 168
    "Ingrandisci",  // 169
    "aumentato",  // 170
    "nuova",  // 171
    "più recente",  // 172
    "più vecchio",  // 173
    "s",  // 174
    "ridotto",  // 175
    "dal %s",  // 176
    "invariata",  // 177
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 178
    "«%s» è protetto e non può essere spostato nel cestino.",  // 179
    "📦 Comprimi cartella (tar.gz)",  // 180
    "🗑 Segna per l'eliminazione",  // 181
};

const char* const VALUES_ja[KEY_COUNT] = {
    "%s 個のファイル",  // 0
    "%s 個のファイルをスキャン済み",  // 1
    "消えたフォルダー: %s · %s",  // 2
    "%s 個のフォルダーをスキップしました (アクセス権なし)",  // 3
    "%s 個のフォルダーをスキップしました (リモートまたは FUSE マウント)",  // 4
    "%s 個の項目をゴミ箱に移動できませんでした。",  // 5
    "%s 件の一致",  // 6
    "ほか %s 個の項目",  // 7
    "%s をゴミ箱に移動しました。",  // 8
    "スキャンまたは削除中に %s 件の問題",  // 9
    "%s 件の問題 · %s 件は想定内でスキップ",  // 10
    "%s を解放可能",  // 11
    "%s（%s以降）",  // 12
    "%s 使用中 · %s 空き (全体 %s)",  // 13
    "ファイル(&F)",  // 14
    "ヘルプ(&H)",  // 15
    "ツール(&T)",  // 16
    "表示(&V)",  // 17
    "1 個のファイル",  // 18
    "消えたフォルダー: 1 · %s",  // 19
    "1 件の一致",  // 20
    "%s について",  // 21
    "経過期間",  // 22
    "別のユーザー",  // 23
    "別のユーザーのホームフォルダー",  // 24
    "アプリケーション",  // 25
    "アーカイブ",  // 26
    "オーディオ",  // 27
    "自動",  // 28
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 29
    "キャンセル",  // 30
    "スキャンを中止",  // 31
    "増減",  // 32
    "選択",  // 33
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 34
    "フォルダーを選択",  // 35
    "クリア",  // 36
    "閉じる",  // 37
    "コード/データ",  // 38
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 39
    "比較対象",  // 40
    "「%s」を圧縮しています…",  // 41
    "コピー",  // 42
    "ゴミ箱の情報を書き込めませんでした",  // 43
    "ハードリンクは 1 回だけ数える",  // 44
    "作成日時",  // 45
    "ダーク",  // 46
    "Del 削除対象に追加",  // 47
    "Del 削除リストから外す",  // 48
    "削除",  // 49
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 50
    "削除エラー",  // 51
    "削除リスト",  // 52
    "削除リスト – 大きい順",  // 53
    "削除リスト: %s · %s",  // 54
    "完全に削除",  // 55
    "削除済み",  // 56
    "削除に失敗しました",  // 57
    "選択を解除",  // 58
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 59
    "検出された不要データ – 通常は安全に削除できます",  // 60
    "開発",  // 61
    "免責事項",  // 62
    "通知を閉じる",  // 63
    "ドキュメント",  // 64
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 65
    "終了(&X)",  // 66
    "システム全体 (/)",  // 67
    "保存されたスキャンはすべて削除されます。フォルダーを 2 回スキャンすると、再び増減を表示できます。",  // 68
    "想定内、スキップ",  // 69
    "ファイル",  // 70
    "ファイル数",  // 71
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 72
    "フォルダーを圧縮しました",  // 73
    "各スキャンのフォルダーサイズをこのコンピューターに残し、増減を表示します。",  // 74
    "フォルダー",  // 75
    "消去",  // 76
    "スキャン履歴を消去",  // 77
    "スキャン履歴を消去しますか?",  // 78
    "解放される容量: %s",  // 79
    "増減",  // 80
    "隠す",  // 81
    "ホームフォルダー",  // 82
    "画像",  // 83
    "フォルダーを開く",  // 84
    "最大のサブフォルダーへ",  // 85
    "最大のサブフォルダーへ (Alt+↓)",  // 86
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 87
    "スキャン履歴を保存",  // 88
    "Kelvora",  // 89
    "言語",  // 90
    "ライト",  // 91
    "ログ",  // 92
    "ログ (%s)",  // 93
    "マップ",  // 94
    "削除対象に追加",  // 95
    "追加済み",  // 96
    "更新日時",  // 97
    "マウントポイント",  // 98
    "%s 個の項目 · %s をゴミ箱に移動しますか?",  // 99
    "ゴミ箱に移動",  // 100
    "%s をゴミ箱に移動しました — 空き容量が増えました。",  // 101
    "名前",  // 102
    "次へ",  // 103
    "アクセス権なし",  // 104
    "アクセス権なし – サイズ不明",  // 105
    "一致なし",  // 106
    "問題はありません。",  // 107
    "実際の問題はありません。",  // 108
    "この場所で使えるゴミ箱がありません",  // 109
    "なし",  // 110
    "比較できるスキャンがありません",  // 111
    "ここに表示するものはありません。",  // 112
    "開く",  // 113
    "現在のフォルダーをファイルマネージャーで開く",  // 114
    "ファイルマネージャーで開く",  // 115
    "その他",  // 116
    "他のアプリの非公開データ",  // 117
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 118
    "圧縮に失敗しました",  // 119
    "アクセスが拒否されました",  // 120
    "保護",  // 121
    "保護されたシステムの場所",  // 122
    "クイック選択",  // 123
    "読み取りエラー (アクセス権なし)",  // 124
    "読み取りエラー (マウントをスキップ)",  // 125
    "読み取り専用の場所",  // 126
    "削除リストから外す",  // 127
    "前回スキャンしたフォルダーを再度開く",  // 128
    "再スキャン",  // 129
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 130
    "スキャン",  // 131
    "スキャン完了: %s 個のファイル",  // 132
    "スキャン履歴はオフです",  // 133
    "スキャンを開始しました",  // 134
    "スキャン中… %s / %s 個の CPU コアを使用",  // 135
    "検索",  // 136
    "設定",  // 137
    "割合",  // 138
    "表示",  // 139
    "すべて表示",  // 140
    "ログを表示",  // 141
    "サイズ",  // 142
    "サイズはディスク上で実際に占有している容量です。",  // 143
    "小さなファイル",  // 144
    "一部の保存済みスキャンを削除できませんでした。",  // 145
    "1 つのファイルシステム内に留める",  // 146
    "システム",  // 147
    "システム領域 (root 所有)",  // 148
    "このサンドボックスではシステムフォルダーは表示されません。",  // 149
    "アーカイブを作成できませんでした。",  // 150
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 151
    "削除リストは空です。",  // 152
    "項目を移動できませんでした",  // 153
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 154
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 155
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 156
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 157
    "テーマ",  // 158
    "大きなフォルダーでは時間がかかる場合があります。",  // 159
    "このフォルダー: %s",  // 160
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 161
    "ツリー",  // 162
    "種類",  // 163
    "入力して検索",  // 164
    "1 つ上の階層へ",  // 165
    "1 つ上の階層へ (Alt+↑)",  // 166
    "ビデオ",  // 167
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 168
    "ズームイン",  // 169
    "増加",  // 170
    "新規",  // 171
    "新しい",  // 172
    "古い",  // 173
    "秒",  // 174
    "減少",  // 175
    "%s以降",  // 176
    "変化なし",  // 177
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 178
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 179
    "📦 フォルダーを圧縮 (tar.gz)",  // 180
    "🗑 削除対象に追加",  // 181
};

const char* const VALUES_ko[KEY_COUNT] = {
    "파일 %s개",  // 0
    "파일 %s개 검사함",  // 1
    "사라진 폴더 %s개 · %s",  // 2
    "폴더 %s개 건너뜀 (접근 권한 없음)",  // 3
    "폴더 %s개 건너뜀 (원격 또는 FUSE 마운트)",  // 4
    "항목 %s개를 휴지통으로 옮기지 못했습니다.",  // 5
    "일치 항목 %s개",  // 6
    "항목 %s개 더 있음",  // 7
    "%s을(를) 휴지통으로 옮겼습니다.",  // 8
    "검사 또는 삭제 중 문제 %s개",  // 9
    "문제 %s개 · 예상된 항목 %s개 건너뜀",  // 10
    "%s 확보 가능",  // 11
    "%s (%s 이후)",  // 12
    "%s 사용 중 · %s 남음 (전체 %s)",  // 13
    "파일(&F)",  // 14
    "도움말(&H)",  // 15
    "도구(&T)",  // 16
    "보기(&V)",  // 17
    "파일 1개",  // 18
    "사라진 폴더 1개 · %s",  // 19
    "일치 항목 1개",  // 20
    "%s 정보",  // 21
    "기간",  // 22
    "다른 사용자",  // 23
    "다른 사용자의 홈 폴더",  // 24
    "응용 프로그램",  // 25
    "압축 파일",  // 26
    "오디오",  // 27
    "자동",  // 28
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 29
    "취소",  // 30
    "검사 취소",  // 31
    "증감",  // 32
    "선택",  // 33
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 34
    "폴더 선택",  // 35
    "비우기",  // 36
    "닫기",  // 37
    "코드/데이터",  // 38
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 39
    "비교 대상",  // 40
    "“%s” 압축 중…",  // 41
    "복사",  // 42
    "휴지통 기록을 쓸 수 없습니다",  // 43
    "하드 링크는 한 번만 세기",  // 44
    "만든 날짜",  // 45
    "어둡게",  // 46
    "Del 삭제 대상으로 표시",  // 47
    "Del 삭제 목록에서 제거",  // 48
    "삭제",  // 49
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 50
    "삭제 오류",  // 51
    "삭제 목록",  // 52
    "삭제 목록 – 큰 항목부터",  // 53
    "삭제 목록: %s · %s",  // 54
    "영구 삭제",  // 55
    "삭제됨",  // 56
    "삭제 실패",  // 57
    "선택 해제",  // 58
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 59
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 60
    "개발",  // 61
    "면책 조항",  // 62
    "알림 닫기",  // 63
    "문서",  // 64
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 65
    "끝내기(&X)",  // 66
    "전체 시스템 (/)",  // 67
    "저장된 검사가 모두 삭제됩니다. 폴더를 두 번 검사하면 다시 증감을 볼 수 있습니다.",  // 68
    "예상됨, 건너뜀",  // 69
    "파일",  // 70
    "파일 수",  // 71
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 72
    "폴더 압축됨",  // 73
    "각 검사의 폴더 크기를 이 컴퓨터에 남겨 증감을 보여 줍니다.",  // 74
    "폴더",  // 75
    "지우기",  // 76
    "검사 기록 지우기",  // 77
    "검사 기록을 지울까요?",  // 78
    "확보되는 공간: %s",  // 79
    "증감",  // 80
    "숨기기",  // 81
    "홈 폴더",  // 82
    "이미지",  // 83
    "파일 관리자에서 보기",  // 84
    "가장 큰 하위 폴더로",  // 85
    "가장 큰 하위 폴더로 (Alt+↓)",  // 86
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 87
    "검사 기록 보관",  // 88
    "Kelvora",  // 89
    "언어",  // 90
    "밝게",  // 91
    "로그",  // 92
    "로그 (%s)",  // 93
    "맵",  // 94
    "삭제 대상으로 표시",  // 95
    "표시됨",  // 96
    "수정한 날짜",  // 97
    "마운트 지점",  // 98
    "항목 %s개 · %s을(를) 휴지통으로 옮길까요?",  // 99
    "휴지통으로 이동",  // 100
    "%s을(를) 휴지통으로 옮겼습니다 — 공간이 확보되었습니다.",  // 101
    "이름",  // 102
    "다음",  // 103
    "접근 권한 없음",  // 104
    "접근 권한 없음 – 크기 알 수 없음",  // 105
    "일치 항목 없음",  // 106
    "문제가 없습니다.",  // 107
    "실제 문제는 없습니다.",  // 108
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 109
    "없음",  // 110
    "비교할 검사가 없음",  // 111
    "여기에 표시할 항목이 없습니다.",  // 112
    "열기",  // 113
    "현재 폴더를 파일 관리자에서 열기",  // 114
    "파일 관리자에서 열기",  // 115
    "기타",  // 116
    "다른 앱의 개인 데이터",  // 117
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 118
    "압축 실패",  // 119
    "권한이 거부되었습니다",  // 120
    "보호됨",  // 121
    "보호된 시스템 위치",  // 122
    "빠른 선택",  // 123
    "읽기 오류 (접근 권한 없음)",  // 124
    "읽기 오류 (마운트 건너뜀)",  // 125
    "읽기 전용 위치",  // 126
    "삭제 목록에서 제거",  // 127
    "마지막으로 검사한 폴더 다시 열기",  // 128
    "다시 검사",  // 129
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 130
    "검사",  // 131
    "검사 완료: 파일 %s개",  // 132
    "검사 기록이 꺼져 있음",  // 133
    "검사 시작됨",  // 134
    "검사 중… CPU 코어 %s/%s개 사용",  // 135
    "검색",  // 136
    "설정",  // 137
    "비율",  // 138
    "보기",  // 139
    "모두 보기",  // 140
    "로그 보기",  // 141
    "크기",  // 142
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 143
    "작은 파일",  // 144
    "저장된 검사 일부를 삭제하지 못했습니다.",  // 145
    "한 파일 시스템 안에서만 검사",  // 146
    "시스템",  // 147
    "시스템 영역 (root 소유)",  // 148
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 149
    "압축 파일을 만들 수 없습니다.",  // 150
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 151
    "삭제 목록이 비어 있습니다.",  // 152
    "항목을 옮길 수 없습니다",  // 153
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 154
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 155
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 156
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 157
    "테마",  // 158
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 159
    "이 폴더: %s",  // 160
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 161
    "트리",  // 162
    "형식",  // 163
    "입력하여 검색",  // 164
    "한 단계 위로",  // 165
    "한 단계 위로 (Alt+↑)",  // 166
    "비디오",  // 167
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 168
    "확대",  // 169
    "증가",  // 170
    "새 폴더",  // 171
    "최근",  // 172
    "오래됨",  // 173
    "초",  // 174
    "감소",  // 175
    "%s 이후",  // 176
    "변화 없음",  // 177
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 178
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 179
    "📦 폴더 압축 (tar.gz)",  // 180
    "🗑 삭제 대상으로 표시",  // 181
};

const char* const VALUES_nl[KEY_COUNT] = {
    "%s bestanden",  // 0
    "%s bestanden gescand",  // 1
    "%s mappen verdwenen · %s",  // 2
    "%s mappen overgeslagen (geen toegang)",  // 3
    "%s mappen overgeslagen (externe of FUSE-koppeling)",  // 4
    "%s item(s) konden niet naar de prullenbak worden verplaatst.",  // 5
    "%s resultaten",  // 6
    "Nog %s items",  // 7
    "%s naar de prullenbak verplaatst.",  // 8
    "%s probleem/problemen bij het scannen of verwijderen",  // 9
    "%s probleem/problemen · %s verwacht, overgeslagen",  // 10
    "%s vrij te maken",  // 11
    "%s sinds %s",  // 12
    "%s gebruikt · %s vrij van %s",  // 13
    "&Bestand",  // 14
    "&Help",  // 15
    "E&xtra",  // 16
    "Beel&d",  // 17
    "1 bestand",  // 18
    "1 map verdwenen · %s",  // 19
    "1 resultaat",  // 20
    "Over %s",  // 21
    "Leeftijd",  // 22
    "Andere gebruiker",  // 23
    "Persoonlijke map van een andere gebruiker",  // 24
    "Toepassingen",  // 25
    "Archieven",  // 26
    "Geluid",  // 27
    "Automatisch",  // 28
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 29
    "Annuleren",  // 30
    "Scan annuleren",  // 31
    "Verschil",  // 32
    "Kiezen",  // 33
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 34
    "Map kiezen",  // 35
    "Wissen",  // 36
    "Sluiten",  // 37
    "Code/gegevens",  // 38
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 39
    "Vergelijken met",  // 40
    "‘%s’ wordt gecomprimeerd …",  // 41
    "Kopiëren",  // 42
    "Kon de prullenbakgegevens niet schrijven",  // 43
    "Harde koppelingen slechts één keer tellen",  // 44
    "Aangemaakt",  // 45
    "Donker",  // 46
    "Del Markeren voor verwijdering",  // 47
    "Del Van de verwijderlijst halen",  // 48
    "Verwijderen",  // 49
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 50
    "Fout bij verwijderen",  // 51
    "Verwijderlijst",  // 52
    "Verwijderlijst – grootste eerst",  // 53
    "Verwijderlijst: %s · %s",  // 54
    "Definitief verwijderen",  // 55
    "Verwijderd",  // 56
    "Verwijderen mislukt",  // 57
    "Deselecteren",  // 58
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 59
    "Overbodige bestanden – meestal veilig te verwijderen",  // 60
    "Ontwikkeld door",  // 61
    "Disclaimer",  // 62
    "Melding sluiten",  // 63
    "Documenten",  // 64
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 65
    "&Afsluiten",  // 66
    "Hele systeem (/)",  // 67
    "Alle opgeslagen scans worden verwijderd. Wat gegroeid is, kan weer worden getoond zodra een map twee keer is gescand.",  // 68
    "Verwacht, overgeslagen",  // 69
    "Bestand",  // 70
    "Bestanden",  // 71
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 72
    "Map gecomprimeerd",  // 73
    "Mapgroottes van elke scan blijven hier bewaard om te tonen wat er groeide.",  // 74
    "Mappen",  // 75
    "Vergeten",  // 76
    "Scangeschiedenis vergeten",  // 77
    "Scangeschiedenis vergeten?",  // 78
    "Maakt vrij: %s",  // 79
    "Groei",  // 80
    "Verbergen",  // 81
    "Persoonlijke map",  // 82
    "Afbeeldingen",  // 83
    "Tonen in map",  // 84
    "Naar de grootste submap",  // 85
    "Naar de grootste submap (Alt+↓)",  // 86
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 87
    "Scangeschiedenis bewaren",  // 88
    "Kelvora",  // 89
    "Taal",  // 90
    "Licht",  // 91
    "Logboek",  // 92
    "Logboek (%s)",  // 93
    "Kaart",  // 94
    "Markeren voor verwijdering",  // 95
    "Gemarkeerd",  // 96
    "Gewijzigd",  // 97
    "Koppelpunten",  // 98
    "%s item(s) · %s naar de prullenbak verplaatsen?",  // 99
    "Naar prullenbak verplaatsen",  // 100
    "%s naar de prullenbak verplaatst — ruimte vrijgemaakt.",  // 101
    "Naam",  // 102
    "Volgende",  // 103
    "Geen toegang",  // 104
    "Geen toegang – grootte onbekend",  // 105
    "Geen resultaten",  // 106
    "Geen problemen.",  // 107
    "Geen echte problemen.",  // 108
    "Voor deze locatie is geen prullenbak beschikbaar",  // 109
    "Niets",  // 110
    "Niets om mee te vergelijken",  // 111
    "Hier is niets te tonen.",  // 112
    "Openen",  // 113
    "Huidige map openen in bestandsbeheerder",  // 114
    "Openen in bestandsbeheerder",  // 115
    "Overig",  // 116
    "Privégegevens van andere apps",  // 117
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 118
    "Comprimeren mislukt",  // 119
    "Toegang geweigerd",  // 120
    "Beschermd",  // 121
    "Beschermde systeemlocatie",  // 122
    "Snelkeuze",  // 123
    "Leesfout (geen toegang)",  // 124
    "Leesfout (koppeling overgeslagen)",  // 125
    "Alleen-lezenlocatie",  // 126
    "Van de verwijderlijst halen",  // 127
    "De laatst gescande map opnieuw openen",  // 128
    "Opnieuw scannen",  // 129
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 130
    "Scannen",  // 131
    "Scan voltooid: %s bestanden",  // 132
    "Scangeschiedenis staat uit",  // 133
    "Scan gestart",  // 134
    "Bezig met scannen … op %s van %s CPU-kernen",  // 135
    "Zoeken",  // 136
    "Instellingen",  // 137
    "Aandeel",  // 138
    "Tonen",  // 139
    "Alles tonen",  // 140
    "Logboek tonen",  // 141
    "Grootte",  // 142
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 143
    "Kleine bestanden",  // 144
    "Sommige opgeslagen scans konden niet worden verwijderd.",  // 145
    "Op één bestandssysteem blijven",  // 146
    "Systeem",  // 147
    "Systeemgebieden (eigendom van root)",  // 148
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 149
    "Het archief kon niet worden aangemaakt.",  // 150
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 151
    "De verwijderlijst is leeg.",  // 152
    "Het item kon niet worden verplaatst",  // 153
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 154
    "De scan weet nog niets van het nieuwe archief",  // 155
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 156
    "De prullenbak bevat al te veel bestanden met die naam",  // 157
    "Thema",  // 158
    "Bij grote mappen kan dit even duren.",  // 159
    "Deze map: %s",  // 160
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 161
    "Boom",  // 162
    "Soort",  // 163
    "Typ om te zoeken",  // 164
    "Eén niveau omhoog",  // 165
    "Eén niveau omhoog (Alt+↑)",  // 166
    "Video",  // 167
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 168
    "Inzoomen",  // 169
    "gegroeid",  // 170
    "nieuw",  // 171
    "nieuwer",  // 172
    "ouder",  // 173
    "s",  // 174
    "gekrompen",  // 175
    "sinds %s",  // 176
    "ongewijzigd",  // 177
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 178
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 179
    "📦 Map comprimeren (tar.gz)",  // 180
    "🗑 Markeren voor verwijdering",  // 181
};

const char* const VALUES_pl[KEY_COUNT] = {
    "Pliki: %s",  // 0
    "Przeskanowane pliki: %s",  // 1
    "Zniknięte katalogi: %s · %s",  // 2
    "Pominięte katalogi (brak dostępu): %s",  // 3
    "Pominięte katalogi (montowanie zdalne lub FUSE): %s",  // 4
    "Nie udało się przenieść do kosza elementów: %s.",  // 5
    "Wyniki: %s",  // 6
    "Pozostałe elementy: %s",  // 7
    "Przeniesiono do kosza: %s.",  // 8
    "Problemy podczas skanowania lub usuwania: %s",  // 9
    "Problemy: %s · oczekiwane, pominięte: %s",  // 10
    "Do odzyskania: %s",  // 11
    "%s od %s",  // 12
    "Zajęte: %s · wolne: %s z %s",  // 13
    "&Plik",  // 14
    "Pomo&c",  // 15
    "&Narzędzia",  // 16
    "&Widok",  // 17
    "1 plik",  // 18
    "1 katalog zniknął · %s",  // 19
    "1 wynik",  // 20
    "O programie %s",  // 21
    "Wiek",  // 22
    "Inny użytkownik",  // 23
    "Katalog domowy innego użytkownika",  // 24
    "Programy",  // 25
    "Archiwa",  // 26
    "Dźwięk",  // 27
    "Automatycznie",  // 28
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 29
    "Anuluj",  // 30
    "Anuluj skanowanie",  // 31
    "Zmiana",  // 32
    "Wybierz",  // 33
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 34
    "Wybierz katalog",  // 35
    "Wyczyść",  // 36
    "Zamknij",  // 37
    "Kod/dane",  // 38
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 39
    "Porównaj z",  // 40
    "Kompresowanie „%s”…",  // 41
    "Kopiuj",  // 42
    "Nie udało się zapisać informacji kosza",  // 43
    "Licz dowiązania twarde tylko raz",  // 44
    "Utworzono",  // 45
    "Ciemny",  // 46
    "Del Oznacz do usunięcia",  // 47
    "Del Usuń z listy do usunięcia",  // 48
    "Usuń",  // 49
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 50
    "Błąd usuwania",  // 51
    "Lista do usunięcia",  // 52
    "Lista do usunięcia – od największych",  // 53
    "Lista do usunięcia: %s · %s",  // 54
    "Usuń trwale",  // 55
    "Usunięto",  // 56
    "Usuwanie się nie powiodło",  // 57
    "Odznacz",  // 58
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 59
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 60
    "Opracowane przez",  // 61
    "Zastrzeżenie",  // 62
    "Odrzuć powiadomienie",  // 63
    "Dokumenty",  // 64
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 65
    "&Zakończ",  // 66
    "Cały system (/)",  // 67
    "Wszystkie zapisane skanowania zostaną usunięte. Przyrost będzie można znów pokazać, gdy katalog zostanie przeskanowany dwukrotnie.",  // 68
    "Oczekiwane, pominięte",  // 69
    "Plik",  // 70
    "Pliki",  // 71
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 72
    "Skompresowano katalog",  // 73
    "Rozmiary katalogów z każdego skanowania zostają tutaj, by pokazać przyrost.",  // 74
    "Katalogi",  // 75
    "Zapomnij",  // 76
    "Zapomnij historię skanowania",  // 77
    "Zapomnieć historię skanowania?",  // 78
    "Zwolni: %s",  // 79
    "Przyrost",  // 80
    "Ukryj",  // 81
    "Katalog domowy",  // 82
    "Obrazy",  // 83
    "Pokaż w katalogu",  // 84
    "Do największego podkatalogu",  // 85
    "Do największego podkatalogu (Alt+↓)",  // 86
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 87
    "Przechowuj historię skanowania",  // 88
    "Kelvora",  // 89
    "Język",  // 90
    "Jasny",  // 91
    "Dziennik",  // 92
    "Dziennik (%s)",  // 93
    "Mapa",  // 94
    "Oznacz do usunięcia",  // 95
    "Oznaczone",  // 96
    "Zmieniono",  // 97
    "Punkty montowania",  // 98
    "Przenieść do kosza elementy: %s · %s?",  // 99
    "Przenieś do kosza",  // 100
    "Przeniesiono do kosza %s — zwolniono miejsce.",  // 101
    "Nazwa",  // 102
    "Następny",  // 103
    "Brak dostępu",  // 104
    "Brak dostępu – rozmiar nieznany",  // 105
    "Brak wyników",  // 106
    "Brak problemów.",  // 107
    "Brak rzeczywistych problemów.",  // 108
    "Dla tego położenia nie jest dostępny żaden kosz",  // 109
    "Nic",  // 110
    "Brak danych do porównania",  // 111
    "Nic tu nie ma do wyświetlenia.",  // 112
    "Otwórz",  // 113
    "Otwórz bieżący katalog w menedżerze plików",  // 114
    "Otwórz w menedżerze plików",  // 115
    "Inne",  // 116
    "Prywatne dane innych programów",  // 117
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 118
    "Kompresowanie się nie powiodło",  // 119
    "Odmowa dostępu",  // 120
    "Chronione",  // 121
    "Chronione położenie systemowe",  // 122
    "Szybki wybór",  // 123
    "Błąd odczytu (brak dostępu)",  // 124
    "Błąd odczytu (pominięte montowanie)",  // 125
    "Położenie tylko do odczytu",  // 126
    "Usuń z listy do usunięcia",  // 127
    "Otwórz ponownie ostatnio skanowany katalog",  // 128
    "Skanuj ponownie",  // 129
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 130
    "Skanowanie",  // 131
    "Ukończono skanowanie. Pliki: %s",  // 132
    "Historia skanowania jest wyłączona",  // 133
    "Rozpoczęto skanowanie",  // 134
    "Skanowanie… na %s z %s rdzeni procesora",  // 135
    "Wyszukiwanie",  // 136
    "Ustawienia",  // 137
    "Udział",  // 138
    "Pokaż",  // 139
    "Pokaż wszystko",  // 140
    "Pokaż dziennik",  // 141
    "Rozmiar",  // 142
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 143
    "Małe pliki",  // 144
    "Nie udało się usunąć niektórych zapisanych skanowań.",  // 145
    "Pozostań w jednym systemie plików",  // 146
    "System",  // 147
    "Obszary systemowe (należące do roota)",  // 148
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 149
    "Nie udało się utworzyć archiwum.",  // 150
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 151
    "Lista do usunięcia jest pusta.",  // 152
    "Nie udało się przenieść elementu",  // 153
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 154
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 155
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 156
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 157
    "Motyw",  // 158
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 159
    "Ten katalog: %s",  // 160
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 161
    "Drzewo",  // 162
    "Typ",  // 163
    "Wpisz, aby wyszukać",  // 164
    "W górę o poziom",  // 165
    "W górę o poziom (Alt+↑)",  // 166
    "Wideo",  // 167
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 168
    "Powiększ",  // 169
    "urosło",  // 170
    "nowy",  // 171
    "nowsze",  // 172
    "starsze",  // 173
    "s",  // 174
    "zmalało",  // 175
    "od %s",  // 176
    "bez zmian",  // 177
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 178
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 179
    "📦 Kompresuj katalog (tar.gz)",  // 180
    "🗑 Oznacz do usunięcia",  // 181
};

const char* const VALUES_pt[KEY_COUNT] = {
    "%s ficheiros",  // 0
    "%s ficheiros analisados",  // 1
    "%s pastas desaparecidas · %s",  // 2
    "%s pastas ignoradas (sem acesso)",  // 3
    "%s pastas ignoradas (montagem remota ou FUSE)",  // 4
    "Não foi possível mover %s item(ns) para o lixo.",  // 5
    "%s correspondências",  // 6
    "Mais %s itens",  // 7
    "%s movido para o lixo.",  // 8
    "%s problema(s) ao analisar ou eliminar",  // 9
    "%s problema(s) · %s esperados, ignorados",  // 10
    "%s recuperáveis",  // 11
    "%s desde %s",  // 12
    "%s usados · %s livres de %s",  // 13
    "&Ficheiro",  // 14
    "A&juda",  // 15
    "F&erramentas",  // 16
    "&Ver",  // 17
    "1 ficheiro",  // 18
    "1 pasta desaparecida · %s",  // 19
    "1 correspondência",  // 20
    "Acerca do %s",  // 21
    "Idade",  // 22
    "Outro utilizador",  // 23
    "Pasta pessoal de outro utilizador",  // 24
    "Aplicações",  // 25
    "Arquivos",  // 26
    "Áudio",  // 27
    "Automático",  // 28
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 29
    "Cancelar",  // 30
    "Cancelar análise",  // 31
    "Variação",  // 32
    "Escolher",  // 33
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 34
    "Escolher pasta",  // 35
    "Limpar",  // 36
    "Fechar",  // 37
    "Código/Dados",  // 38
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 39
    "Comparar com",  // 40
    "A comprimir «%s»…",  // 41
    "Copiar",  // 42
    "Não foi possível escrever o registo do lixo",  // 43
    "Contar ligações físicas só uma vez",  // 44
    "Criado",  // 45
    "Escuro",  // 46
    "Del Marcar para eliminar",  // 47
    "Del Remover da lista de eliminação",  // 48
    "Eliminar",  // 49
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 50
    "Erro ao eliminar",  // 51
    "Lista de eliminação",  // 52
    "Lista de eliminação – maiores primeiro",  // 53
    "Lista de eliminação: %s · %s",  // 54
    "Eliminar permanentemente",  // 55
    "Eliminado",  // 56
    "Falha ao eliminar",  // 57
    "Desmarcar seleção",  // 58
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 59
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 60
    "Desenvolvido por",  // 61
    "Aviso legal",  // 62
    "Dispensar aviso",  // 63
    "Documentos",  // 64
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 65
    "&Sair",  // 66
    "Sistema inteiro (/)",  // 67
    "Todas as análises guardadas são eliminadas. O que cresceu poderá voltar a ser mostrado quando uma pasta tiver sido analisada duas vezes.",  // 68
    "Esperados, ignorados",  // 69
    "Ficheiro",  // 70
    "Ficheiros",  // 71
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 72
    "Pasta comprimida",  // 73
    "Os tamanhos das pastas de cada análise ficam aqui para mostrar o que cresceu.",  // 74
    "Pastas",  // 75
    "Esquecer",  // 76
    "Esquecer o histórico de análises",  // 77
    "Esquecer o histórico de análises?",  // 78
    "Liberta: %s",  // 79
    "Crescimento",  // 80
    "Ocultar",  // 81
    "Pasta pessoal",  // 82
    "Imagens",  // 83
    "Mostrar na pasta",  // 84
    "Para a maior subpasta",  // 85
    "Para a maior subpasta (Alt+↓)",  // 86
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 87
    "Guardar o histórico de análises",  // 88
    "Kelvora",  // 89
    "Idioma",  // 90
    "Claro",  // 91
    "Registo",  // 92
    "Registo (%s)",  // 93
    "Mapa",  // 94
    "Marcar para eliminar",  // 95
    "Marcado",  // 96
    "Modificado",  // 97
    "Pontos de montagem",  // 98
    "Mover %s item(ns) · %s para o lixo?",  // 99
    "Mover para o lixo",  // 100
    "%s movidos para o lixo — espaço libertado.",  // 101
    "Nome",  // 102
    "Seguinte",  // 103
    "Sem acesso",  // 104
    "Sem acesso – tamanho desconhecido",  // 105
    "Sem correspondências",  // 106
    "Sem problemas.",  // 107
    "Sem problemas reais.",  // 108
    "Não há nenhum lixo disponível para esta localização",  // 109
    "Nada",  // 110
    "Nada com que comparar",  // 111
    "Nada para mostrar aqui.",  // 112
    "Abrir",  // 113
    "Abrir a pasta atual no gestor de ficheiros",  // 114
    "Abrir no gestor de ficheiros",  // 115
    "Outros",  // 116
    "Dados privados de outras aplicações",  // 117
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 118
    "Falha ao comprimir",  // 119
    "Permissão negada",  // 120
    "Protegido",  // 121
    "Localização protegida do sistema",  // 122
    "Escolha rápida",  // 123
    "Erro de leitura (sem acesso)",  // 124
    "Erro de leitura (montagem ignorada)",  // 125
    "Localização só de leitura",  // 126
    "Remover da lista de eliminação",  // 127
    "Reabrir a última pasta analisada",  // 128
    "Voltar a analisar",  // 129
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 130
    "Análise",  // 131
    "Análise concluída: %s ficheiros",  // 132
    "O histórico de análises está desativado",  // 133
    "Análise iniciada",  // 134
    "A analisar… em %s de %s núcleos de CPU",  // 135
    "Procurar",  // 136
    "Definições",  // 137
    "Quota",  // 138
    "Mostrar",  // 139
    "Mostrar tudo",  // 140
    "Mostrar registo",  // 141
    "Tamanho",  // 142
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 143
    "Ficheiros pequenos",  // 144
    "Não foi possível eliminar algumas análises guardadas.",  // 145
    "Ficar num só sistema de ficheiros",  // 146
    "Sistema",  // 147
    "Áreas do sistema (pertencentes a root)",  // 148
    "As pastas do sistema não são visíveis nesta sandbox.",  // 149
    "Não foi possível criar o arquivo.",  // 150
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 151
    "A lista de eliminação está vazia.",  // 152
    "Não foi possível mover o item",  // 153
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 154
    "A análise ainda não conhece o novo arquivo",  // 155
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 156
    "O lixo já contém demasiados ficheiros com esse nome",  // 157
    "Tema",  // 158
    "Isto pode demorar algum tempo em pastas grandes.",  // 159
    "Esta pasta: %s",  // 160
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 161
    "Árvore",  // 162
    "Tipo",  // 163
    "Escreva para procurar",  // 164
    "Subir um nível",  // 165
    "Subir um nível (Alt+↑)",  // 166
    "Vídeo",  // 167
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 168
    "Ampliar",  // 169
    "aumentou",  // 170
    "nova",  // 171
    "mais recente",  // 172
    "mais antigo",  // 173
    "s",  // 174
    "diminuiu",  // 175
    "desde %s",  // 176
    "inalterada",  // 177
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 178
    "«%s» está protegido e não pode ser movido para o lixo.",  // 179
    "📦 Comprimir pasta (tar.gz)",  // 180
    "🗑 Marcar para eliminar",  // 181
};

const char* const VALUES_ro[KEY_COUNT] = {
    "%s fișiere",  // 0
    "%s fișiere scanate",  // 1
    "Dosare dispărute: %s · %s",  // 2
    "%s dosare omise (fără acces)",  // 3
    "%s dosare omise (montare la distanță sau FUSE)",  // 4
    "%s element(e) nu au putut fi mutate la coșul de gunoi.",  // 5
    "%s potriviri",  // 6
    "Încă %s elemente",  // 7
    "%s mutat la coșul de gunoi.",  // 8
    "%s problemă(e) la scanare sau ștergere",  // 9
    "%s problemă(e) · %s așteptate, omise",  // 10
    "%s recuperabili",  // 11
    "%s de la %s",  // 12
    "%s folosiți · %s liberi din %s",  // 13
    "&Fișier",  // 14
    "A&jutor",  // 15
    "&Unelte",  // 16
    "&Vizualizare",  // 17
    "1 fișier",  // 18
    "1 dosar dispărut · %s",  // 19
    "1 potrivire",  // 20
    "Despre %s",  // 21
    "Vechime",  // 22
    "Alt utilizator",  // 23
    "Dosarul personal al altui utilizator",  // 24
    "Aplicații",  // 25
    "Arhive",  // 26
    "Sunet",  // 27
    "Automat",  // 28
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 29
    "Anulează",  // 30
    "Anulează scanarea",  // 31
    "Diferență",  // 32
    "Alege",  // 33
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 34
    "Alege dosarul",  // 35
    "Golește",  // 36
    "Închide",  // 37
    "Cod/date",  // 38
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 39
    "Compară cu",  // 40
    "Se comprimă „%s”…",  // 41
    "Copiază",  // 42
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 43
    "Numără legăturile fizice o singură dată",  // 44
    "Creat",  // 45
    "Întunecată",  // 46
    "Del Marchează pentru ștergere",  // 47
    "Del Elimină din lista de ștergere",  // 48
    "Șterge",  // 49
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 50
    "Eroare la ștergere",  // 51
    "Lista de ștergere",  // 52
    "Lista de ștergere – cele mai mari întâi",  // 53
    "Lista de ștergere: %s · %s",  // 54
    "Șterge definitiv",  // 55
    "Șters",  // 56
    "Ștergerea a eșuat",  // 57
    "Deselectează",  // 58
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 59
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 60
    "Dezvoltat de",  // 61
    "Declinarea răspunderii",  // 62
    "Închide notificarea",  // 63
    "Documente",  // 64
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 65
    "&Ieșire",  // 66
    "Întregul sistem (/)",  // 67
    "Toate scanările salvate sunt șterse. Ce a crescut poate fi arătat din nou după ce un dosar a fost scanat de două ori.",  // 68
    "Așteptate, omise",  // 69
    "Fișier",  // 70
    "Fișiere",  // 71
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 72
    "Dosar comprimat",  // 73
    "Dimensiunile dosarelor din fiecare scanare rămân aici, pentru a arăta ce a crescut.",  // 74
    "Dosare",  // 75
    "Uită",  // 76
    "Uită istoricul scanărilor",  // 77
    "Uitați istoricul scanărilor?",  // 78
    "Eliberează: %s",  // 79
    "Creștere",  // 80
    "Ascunde",  // 81
    "Dosar personal",  // 82
    "Imagini",  // 83
    "Arată în dosar",  // 84
    "În cel mai mare subdosar",  // 85
    "În cel mai mare subdosar (Alt+↓)",  // 86
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 87
    "Păstrează istoricul scanărilor",  // 88
    "Kelvora",  // 89
    "Limbă",  // 90
    "Luminoasă",  // 91
    "Jurnal",  // 92
    "Jurnal (%s)",  // 93
    "Hartă",  // 94
    "Marchează pentru ștergere",  // 95
    "Marcat",  // 96
    "Modificat",  // 97
    "Puncte de montare",  // 98
    "Mutați %s element(e) · %s la coșul de gunoi?",  // 99
    "Mută la coșul de gunoi",  // 100
    "%s mutați la coșul de gunoi — spațiu eliberat.",  // 101
    "Nume",  // 102
    "Următorul",  // 103
    "Fără acces",  // 104
    "Fără acces – dimensiune necunoscută",  // 105
    "Nicio potrivire",  // 106
    "Nicio problemă.",  // 107
    "Nicio problemă reală.",  // 108
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 109
    "Nimic",  // 110
    "Nimic de comparat",  // 111
    "Nimic de afișat aici.",  // 112
    "Deschide",  // 113
    "Deschide dosarul curent în managerul de fișiere",  // 114
    "Deschide în managerul de fișiere",  // 115
    "Altele",  // 116
    "Date private ale altor aplicații",  // 117
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 118
    "Comprimarea a eșuat",  // 119
    "Permisiune refuzată",  // 120
    "Protejat",  // 121
    "Locație de sistem protejată",  // 122
    "Alegere rapidă",  // 123
    "Eroare de citire (fără acces)",  // 124
    "Eroare de citire (montare omisă)",  // 125
    "Locație doar în citire",  // 126
    "Elimină din lista de ștergere",  // 127
    "Redeschide ultimul dosar scanat",  // 128
    "Rescanează",  // 129
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 130
    "Scanare",  // 131
    "Scanare finalizată: %s fișiere",  // 132
    "Istoricul scanărilor este dezactivat",  // 133
    "Scanare pornită",  // 134
    "Se scanează… pe %s din %s nuclee de procesor",  // 135
    "Caută",  // 136
    "Configurări",  // 137
    "Pondere",  // 138
    "Arată",  // 139
    "Arată tot",  // 140
    "Arată jurnalul",  // 141
    "Dimensiune",  // 142
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 143
    "Fișiere mici",  // 144
    "Unele scanări salvate nu au putut fi șterse.",  // 145
    "Rămâi pe un singur sistem de fișiere",  // 146
    "Sistem",  // 147
    "Zone de sistem (deținute de root)",  // 148
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 149
    "Arhiva nu a putut fi creată.",  // 150
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 151
    "Lista de ștergere este goală.",  // 152
    "Elementul nu a putut fi mutat",  // 153
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 154
    "Scanarea nu știe încă de noua arhivă",  // 155
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 156
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 157
    "Temă",  // 158
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 159
    "Acest dosar: %s",  // 160
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 161
    "Arbore",  // 162
    "Tip",  // 163
    "Tastați pentru a căuta",  // 164
    "Un nivel mai sus",  // 165
    "Un nivel mai sus (Alt+↑)",  // 166
    "Video",  // 167
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 168
    "Mărește",  // 169
    "crescut",  // 170
    "nou",  // 171
    "mai nou",  // 172
    "mai vechi",  // 173
    "s",  // 174
    "scăzut",  // 175
    "de la %s",  // 176
    "neschimbat",  // 177
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 178
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 179
    "📦 Comprimă dosarul (tar.gz)",  // 180
    "🗑 Marchează pentru ștergere",  // 181
};

const char* const VALUES_ru[KEY_COUNT] = {
    "Файлов: %s",  // 0
    "Просканировано файлов: %s",  // 1
    "Исчезло папок: %s · %s",  // 2
    "Пропущено папок (нет доступа): %s",  // 3
    "Пропущено папок (удалённое или FUSE-монтирование): %s",  // 4
    "Не удалось переместить в корзину объектов: %s.",  // 5
    "Совпадений: %s",  // 6
    "Ещё объектов: %s",  // 7
    "%s перемещено в корзину.",  // 8
    "Проблем при сканировании или удалении: %s",  // 9
    "Проблем: %s · ожидаемых, пропущено: %s",  // 10
    "Можно освободить: %s",  // 11
    "%s с %s",  // 12
    "Занято: %s · свободно %s из %s",  // 13
    "&Файл",  // 14
    "&Справка",  // 15
    "&Инструменты",  // 16
    "&Вид",  // 17
    "1 файл",  // 18
    "1 папка исчезла · %s",  // 19
    "1 совпадение",  // 20
    "О программе %s",  // 21
    "Возраст",  // 22
    "Другой пользователь",  // 23
    "Домашняя папка другого пользователя",  // 24
    "Приложения",  // 25
    "Архивы",  // 26
    "Аудио",  // 27
    "Автоматически",  // 28
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 29
    "Отмена",  // 30
    "Прервать",  // 31
    "Изменение",  // 32
    "Выбрать",  // 33
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 34
    "Выбрать папку",  // 35
    "Очистить",  // 36
    "Закрыть",  // 37
    "Код/данные",  // 38
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 39
    "Сравнить с",  // 40
    "Сжатие «%s»…",  // 41
    "Копировать",  // 42
    "Не удалось записать сведения для корзины",  // 43
    "Учитывать жёсткие ссылки только один раз",  // 44
    "Создан",  // 45
    "Тёмная",  // 46
    "Del Отметить для удаления",  // 47
    "Del Убрать из списка удаления",  // 48
    "Удалить",  // 49
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 50
    "Ошибка удаления",  // 51
    "Список удаления",  // 52
    "Список удаления – сначала крупные",  // 53
    "Список удаления: %s · %s",  // 54
    "Удалить безвозвратно",  // 55
    "Удалено",  // 56
    "Не удалось удалить",  // 57
    "Снять выделение",  // 58
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 59
    "Найденный мусор – обычно можно безопасно удалить",  // 60
    "Разработчик",  // 61
    "Отказ от ответственности",  // 62
    "Скрыть уведомление",  // 63
    "Документы",  // 64
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 65
    "&Выход",  // 66
    "Вся система (/)",  // 67
    "Все сохранённые сканирования будут удалены. Рост снова можно будет показать, когда папка будет просканирована дважды.",  // 68
    "Ожидаемые, пропущенные",  // 69
    "Файл",  // 70
    "Файлы",  // 71
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 72
    "Папка сжата",  // 73
    "Размеры папок каждого сканирования хранятся здесь, чтобы показать рост.",  // 74
    "Папки",  // 75
    "Забыть",  // 76
    "Забыть историю сканирований",  // 77
    "Забыть историю сканирований?",  // 78
    "Освободит: %s",  // 79
    "Рост",  // 80
    "Скрыть",  // 81
    "Домашняя папка",  // 82
    "Изображения",  // 83
    "Показать в папке",  // 84
    "В самую большую подпапку",  // 85
    "В самую большую подпапку (Alt+↓)",  // 86
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 87
    "Хранить историю сканирований",  // 88
    "Kelvora",  // 89
    "Язык",  // 90
    "Светлая",  // 91
    "Журнал",  // 92
    "Журнал (%s)",  // 93
    "Карта",  // 94
    "Отметить для удаления",  // 95
    "Отмечено",  // 96
    "Изменён",  // 97
    "Точки монтирования",  // 98
    "Переместить в корзину объектов: %s · %s?",  // 99
    "Переместить в корзину",  // 100
    "%s перемещено в корзину — место освобождено.",  // 101
    "Имя",  // 102
    "Следующее",  // 103
    "Нет доступа",  // 104
    "Нет доступа – размер неизвестен",  // 105
    "Нет совпадений",  // 106
    "Проблем нет.",  // 107
    "Настоящих проблем нет.",  // 108
    "Для этого расположения корзина недоступна",  // 109
    "Ни с чем",  // 110
    "Не с чем сравнить",  // 111
    "Здесь нечего показать.",  // 112
    "Открыть",  // 113
    "Открыть текущую папку в файловом менеджере",  // 114
    "Открыть в файловом менеджере",  // 115
    "Другое",  // 116
    "Личные данные других приложений",  // 117
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 118
    "Не удалось сжать",  // 119
    "Доступ запрещён",  // 120
    "Защищено",  // 121
    "Защищённое системное расположение",  // 122
    "Быстрый выбор",  // 123
    "Ошибка чтения (нет доступа)",  // 124
    "Ошибка чтения (монтирование пропущено)",  // 125
    "Расположение только для чтения",  // 126
    "Убрать из списка удаления",  // 127
    "Снова открыть последнюю просканированную папку",  // 128
    "Пересканировать",  // 129
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 130
    "Сканирование",  // 131
    "Сканирование завершено, файлов: %s",  // 132
    "История сканирований отключена",  // 133
    "Сканирование начато",  // 134
    "Сканирование… на %s из %s ядер ЦП",  // 135
    "Поиск",  // 136
    "Параметры",  // 137
    "Доля",  // 138
    "Показать",  // 139
    "Показать все",  // 140
    "Показать журнал",  // 141
    "Размер",  // 142
    "Размеры показывают место, фактически занятое на диске.",  // 143
    "Мелкие файлы",  // 144
    "Не удалось удалить некоторые сохранённые сканирования.",  // 145
    "Не выходить за пределы файловой системы",  // 146
    "Система",  // 147
    "Системные области (принадлежат root)",  // 148
    "Системные папки не видны в этой песочнице.",  // 149
    "Не удалось создать архив.",  // 150
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 151
    "Список удаления пуст.",  // 152
    "Не удалось переместить объект",  // 153
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 154
    "Сканирование ещё не знает о новом архиве",  // 155
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 156
    "В корзине уже слишком много файлов с таким именем",  // 157
    "Тема",  // 158
    "Для больших папок это может занять некоторое время.",  // 159
    "Эта папка: %s",  // 160
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 161
    "Дерево",  // 162
    "Тип",  // 163
    "Введите для поиска",  // 164
    "На уровень вверх",  // 165
    "На уровень вверх (Alt+↑)",  // 166
    "Видео",  // 167
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 168
    "Приблизить",  // 169
    "выросло",  // 170
    "новая",  // 171
    "новее",  // 172
    "старше",  // 173
    "с",  // 174
    "уменьшилось",  // 175
    "с %s",  // 176
    "без изменений",  // 177
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 178
    "«%s» защищён и не может быть перемещён в корзину.",  // 179
    "📦 Сжать папку (tar.gz)",  // 180
    "🗑 Отметить для удаления",  // 181
};

const char* const VALUES_sv[KEY_COUNT] = {
    "%s filer",  // 0
    "%s filer genomsökta",  // 1
    "%s mappar borta · %s",  // 2
    "%s mappar hoppades över (ingen åtkomst)",  // 3
    "%s mappar hoppades över (nätverks- eller FUSE-montering)",  // 4
    "%s objekt kunde inte flyttas till papperskorgen.",  // 5
    "%s träffar",  // 6
    "%s objekt till",  // 7
    "%s flyttat till papperskorgen.",  // 8
    "%s problem vid genomsökning eller borttagning",  // 9
    "%s problem · %s förväntade, överhoppade",  // 10
    "%s kan frigöras",  // 11
    "%s sedan %s",  // 12
    "%s använt · %s ledigt av %s",  // 13
    "&Arkiv",  // 14
    "&Hjälp",  // 15
    "&Verktyg",  // 16
    "V&isa",  // 17
    "1 fil",  // 18
    "1 mapp borta · %s",  // 19
    "1 träff",  // 20
    "Om %s",  // 21
    "Ålder",  // 22
    "Annan användare",  // 23
    "En annan användares hemmapp",  // 24
    "Program",  // 25
    "Arkiv",  // 26
    "Ljud",  // 27
    "Automatiskt",  // 28
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 29
    "Avbryt",  // 30
    "Avbryt genomsökning",  // 31
    "Förändring",  // 32
    "Välj",  // 33
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 34
    "Välj mapp",  // 35
    "Töm",  // 36
    "Stäng",  // 37
    "Kod/data",  // 38
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 39
    "Jämför med",  // 40
    "Komprimerar ”%s” …",  // 41
    "Kopiera",  // 42
    "Kunde inte skriva papperskorgsinformationen",  // 43
    "Räkna hårda länkar bara en gång",  // 44
    "Skapad",  // 45
    "Mörkt",  // 46
    "Del Markera för borttagning",  // 47
    "Del Ta bort från borttagningslistan",  // 48
    "Ta bort",  // 49
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 50
    "Fel vid borttagning",  // 51
    "Borttagningslista",  // 52
    "Borttagningslista – största först",  // 53
    "Borttagningslista: %s · %s",  // 54
    "Ta bort permanent",  // 55
    "Borttaget",  // 56
    "Borttagningen misslyckades",  // 57
    "Avmarkera",  // 58
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 59
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 60
    "Utvecklat av",  // 61
    "Ansvarsfriskrivning",  // 62
    "Stäng meddelandet",  // 63
    "Dokument",  // 64
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 65
    "&Avsluta",  // 66
    "Hela systemet (/)",  // 67
    "Alla sparade genomsökningar tas bort. Det som har vuxit kan visas igen när en mapp har genomsökts två gånger.",  // 68
    "Förväntade, överhoppade",  // 69
    "Fil",  // 70
    "Filer",  // 71
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 72
    "Mappen komprimerad",  // 73
    "Mappstorlekar från varje genomsökning sparas här för att visa vad som växt.",  // 74
    "Mappar",  // 75
    "Glöm",  // 76
    "Glöm genomsökningshistoriken",  // 77
    "Glömma genomsökningshistoriken?",  // 78
    "Frigör: %s",  // 79
    "Tillväxt",  // 80
    "Dölj",  // 81
    "Hemmapp",  // 82
    "Bilder",  // 83
    "I filhanteraren",  // 84
    "In i den största undermappen",  // 85
    "In i den största undermappen (Alt+↓)",  // 86
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 87
    "Spara genomsökningshistorik",  // 88
    "Kelvora",  // 89
    "Språk",  // 90
    "Ljust",  // 91
    "Logg",  // 92
    "Logg (%s)",  // 93
    "Karta",  // 94
    "Markera för borttagning",  // 95
    "Markerad",  // 96
    "Ändrad",  // 97
    "Monteringspunkter",  // 98
    "Flytta %s objekt · %s till papperskorgen?",  // 99
    "Flytta till papperskorgen",  // 100
    "Flyttade %s till papperskorgen — utrymme frigjort.",  // 101
    "Namn",  // 102
    "Nästa",  // 103
    "Ingen åtkomst",  // 104
    "Ingen åtkomst – okänd storlek",  // 105
    "Inga träffar",  // 106
    "Inga problem.",  // 107
    "Inga verkliga problem.",  // 108
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 109
    "Ingenting",  // 110
    "Inget att jämföra med",  // 111
    "Här finns inget att visa.",  // 112
    "Öppna",  // 113
    "Öppna aktuell mapp i filhanteraren",  // 114
    "Öppna i filhanteraren",  // 115
    "Övrigt",  // 116
    "Andra programs privata data",  // 117
    "Annars tas allt med som är monterat under den valda mappen.",  // 118
    "Komprimeringen misslyckades",  // 119
    "Åtkomst nekad",  // 120
    "Skyddat",  // 121
    "Skyddad systemplats",  // 122
    "Snabbval",  // 123
    "Läsfel (ingen åtkomst)",  // 124
    "Läsfel (överhoppad montering)",  // 125
    "Skrivskyddad plats",  // 126
    "Ta bort från borttagningslistan",  // 127
    "Öppna den senast genomsökta mappen igen",  // 128
    "Sök igenom igen",  // 129
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 130
    "Genomsökning",  // 131
    "Genomsökning klar: %s filer",  // 132
    "Genomsökningshistoriken är avstängd",  // 133
    "Genomsökning startad",  // 134
    "Söker igenom … på %s av %s processorkärnor",  // 135
    "Sök",  // 136
    "Inställningar",  // 137
    "Andel",  // 138
    "Visa",  // 139
    "Visa alla",  // 140
    "Visa logg",  // 141
    "Storlek",  // 142
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 143
    "Små filer",  // 144
    "Några sparade genomsökningar kunde inte tas bort.",  // 145
    "Stanna på ett filsystem",  // 146
    "System",  // 147
    "Systemområden (ägs av root)",  // 148
    "Systemmappar syns inte i den här sandlådan.",  // 149
    "Arkivet kunde inte skapas.",  // 150
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 151
    "Borttagningslistan är tom.",  // 152
    "Objektet kunde inte flyttas",  // 153
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 154
    "Genomsökningen känner ännu inte till det nya arkivet",  // 155
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 156
    "Papperskorgen innehåller redan för många filer med det namnet",  // 157
    "Tema",  // 158
    "Detta kan ta en stund för stora mappar.",  // 159
    "Den här mappen: %s",  // 160
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 161
    "Träd",  // 162
    "Typ",  // 163
    "Skriv för att söka",  // 164
    "Upp en nivå",  // 165
    "Upp en nivå (Alt+↑)",  // 166
    "Video",  // 167
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 168
    "Zooma in",  // 169
    "växt",  // 170
    "ny",  // 171
    "nyare",  // 172
    "äldre",  // 173
    "s",  // 174
    "krympt",  // 175
    "sedan %s",  // 176
    "oförändrad",  // 177
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 178
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 179
    "📦 Komprimera mapp (tar.gz)",  // 180
    "🗑 Markera för borttagning",  // 181
};

const char* const VALUES_tr[KEY_COUNT] = {
    "%s dosya",  // 0
    "%s dosya tarandı",  // 1
    "%s klasör kayboldu · %s",  // 2
    "%s klasör atlandı (erişim yok)",  // 3
    "%s klasör atlandı (uzak veya FUSE bağlama)",  // 4
    "%s öge çöpe taşınamadı.",  // 5
    "%s eşleşme",  // 6
    "%s öge daha",  // 7
    "%s çöpe taşındı.",  // 8
    "Tarama veya silme sırasında %s sorun",  // 9
    "%s sorun · %s beklenen, atlandı",  // 10
    "%s geri kazanılabilir",  // 11
    "%s, %s tarihinden beri",  // 12
    "%s kullanılıyor · %s boş, toplam %s",  // 13
    "&Dosya",  // 14
    "&Yardım",  // 15
    "&Araçlar",  // 16
    "&Görünüm",  // 17
    "1 dosya",  // 18
    "1 klasör kayboldu · %s",  // 19
    "1 eşleşme",  // 20
    "%s Hakkında",  // 21
    "Yaş",  // 22
    "Başka kullanıcı",  // 23
    "Başka bir kullanıcının ev klasörü",  // 24
    "Uygulamalar",  // 25
    "Arşivler",  // 26
    "Ses",  // 27
    "Otomatik",  // 28
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 29
    "İptal",  // 30
    "Taramayı iptal et",  // 31
    "Değişim",  // 32
    "Seç",  // 33
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 34
    "Klasör seç",  // 35
    "Temizle",  // 36
    "Kapat",  // 37
    "Kod/Veri",  // 38
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 39
    "Karşılaştır",  // 40
    "“%s” sıkıştırılıyor…",  // 41
    "Kopyala",  // 42
    "Çöp kaydı yazılamadı",  // 43
    "Sabit bağlantıları yalnızca bir kez say",  // 44
    "Oluşturulma",  // 45
    "Koyu",  // 46
    "Del Silinmek üzere işaretle",  // 47
    "Del Silme listesinden çıkar",  // 48
    "Sil",  // 49
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 50
    "Silme hatası",  // 51
    "Silme listesi",  // 52
    "Silme listesi – önce en büyükler",  // 53
    "Silme listesi: %s · %s",  // 54
    "Kalıcı olarak sil",  // 55
    "Silindi",  // 56
    "Silme başarısız",  // 57
    "Seçimi kaldır",  // 58
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 59
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 60
    "Geliştiren",  // 61
    "Sorumluluk reddi",  // 62
    "Bildirimi kapat",  // 63
    "Belgeler",  // 64
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 65
    "Çı&kış",  // 66
    "Tüm sistem (/)",  // 67
    "Kaydedilen tüm taramalar silinir. Neyin büyüdüğü, bir klasör iki kez tarandıktan sonra yeniden gösterilebilir.",  // 68
    "Beklenen, atlandı",  // 69
    "Dosya",  // 70
    "Dosyalar",  // 71
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 72
    "Klasör sıkıştırıldı",  // 73
    "Her taramanın klasör boyutları burada saklanır; neyin büyüdüğü görülür.",  // 74
    "Klasörler",  // 75
    "Unut",  // 76
    "Tarama geçmişini unut",  // 77
    "Tarama geçmişi unutulsun mu?",  // 78
    "Boşaltır: %s",  // 79
    "Büyüme",  // 80
    "Gizle",  // 81
    "Ev klasörü",  // 82
    "Resimler",  // 83
    "Klasörde göster",  // 84
    "En büyük alt klasöre",  // 85
    "En büyük alt klasöre (Alt+↓)",  // 86
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 87
    "Tarama geçmişini sakla",  // 88
    "Kelvora",  // 89
    "Dil",  // 90
    "Açık",  // 91
    "Günlük",  // 92
    "Günlük (%s)",  // 93
    "Harita",  // 94
    "Silinmek üzere işaretle",  // 95
    "İşaretli",  // 96
    "Değiştirilme",  // 97
    "Bağlama noktaları",  // 98
    "%s öge · %s çöpe taşınsın mı?",  // 99
    "Çöpe taşı",  // 100
    "%s çöpe taşındı — alan boşaltıldı.",  // 101
    "Ad",  // 102
    "Sonraki",  // 103
    "Erişim yok",  // 104
    "Erişim yok – boyut bilinmiyor",  // 105
    "Eşleşme yok",  // 106
    "Sorun yok.",  // 107
    "Gerçek bir sorun yok.",  // 108
    "Bu konum için kullanılabilir bir çöp yok",  // 109
    "Hiçbiri",  // 110
    "Karşılaştırılacak tarama yok",  // 111
    "Burada gösterilecek bir şey yok.",  // 112
    "Aç",  // 113
    "Geçerli klasörü dosya yöneticisinde aç",  // 114
    "Dosya yöneticisinde aç",  // 115
    "Diğer",  // 116
    "Diğer uygulamaların özel verileri",  // 117
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 118
    "Sıkıştırma başarısız",  // 119
    "İzin reddedildi",  // 120
    "Korumalı",  // 121
    "Korumalı sistem konumu",  // 122
    "Hızlı seçim",  // 123
    "Okuma hatası (erişim yok)",  // 124
    "Okuma hatası (atlanan bağlama)",  // 125
    "Salt okunur konum",  // 126
    "Silme listesinden çıkar",  // 127
    "Son taranan klasörü yeniden aç",  // 128
    "Yeniden tara",  // 129
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 130
    "Tarama",  // 131
    "Tarama tamamlandı: %s dosya",  // 132
    "Tarama geçmişi kapalı",  // 133
    "Tarama başladı",  // 134
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 135
    "Ara",  // 136
    "Ayarlar",  // 137
    "Pay",  // 138
    "Göster",  // 139
    "Tümünü göster",  // 140
    "Günlüğü göster",  // 141
    "Boyut",  // 142
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 143
    "Küçük dosyalar",  // 144
    "Kaydedilen bazı taramalar silinemedi.",  // 145
    "Tek dosya sisteminde kal",  // 146
    "Sistem",  // 147
    "Sistem alanları (root’a ait)",  // 148
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 149
    "Arşiv oluşturulamadı.",  // 150
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 151
    "Silme listesi boş.",  // 152
    "Öge taşınamadı",  // 153
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 154
    "Tarama yeni arşivden henüz haberdar değil",  // 155
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 156
    "Çöpte o ada sahip çok fazla dosya var",  // 157
    "Tema",  // 158
    "Büyük klasörlerde bu biraz sürebilir.",  // 159
    "Bu klasör: %s",  // 160
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 161
    "Ağaç",  // 162
    "Tür",  // 163
    "Aramak için yazın",  // 164
    "Bir düzey yukarı",  // 165
    "Bir düzey yukarı (Alt+↑)",  // 166
    "Video",  // 167
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 168
    "Yakınlaştır",  // 169
    "büyüdü",  // 170
    "yeni",  // 171
    "daha yeni",  // 172
    "daha eski",  // 173
    "sn",  // 174
    "küçüldü",  // 175
    "%s tarihinden beri",  // 176
    "değişmedi",  // 177
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 178
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 179
    "📦 Klasörü sıkıştır (tar.gz)",  // 180
    "🗑 Silinmek üzere işaretle",  // 181
};

const char* const VALUES_zh[KEY_COUNT] = {
    "%s 个文件",  // 0
    "已扫描 %s 个文件",  // 1
    "%s 个文件夹已消失 · %s",  // 2
    "已跳过 %s 个文件夹（无访问权限）",  // 3
    "已跳过 %s 个文件夹（远程或 FUSE 挂载）",  // 4
    "%s 个项目无法移到回收站。",  // 5
    "%s 个匹配项",  // 6
    "还有 %s 个项目",  // 7
    "%s 已移到回收站。",  // 8
    "扫描或删除时出现 %s 个问题",  // 9
    "%s 个问题 · %s 个预期内，已跳过",  // 10
    "%s 可回收",  // 11
    "%s（自 %s 起）",  // 12
    "已用 %s · 可用 %s，共 %s",  // 13
    "文件(&F)",  // 14
    "帮助(&H)",  // 15
    "工具(&T)",  // 16
    "查看(&V)",  // 17
    "1 个文件",  // 18
    "1 个文件夹已消失 · %s",  // 19
    "1 个匹配项",  // 20
    "关于 %s",  // 21
    "新旧",  // 22
    "其他用户",  // 23
    "其他用户的主文件夹",  // 24
    "应用程序",  // 25
    "归档文件",  // 26
    "音频",  // 27
    "自动",  // 28
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 29
    "取消",  // 30
    "取消扫描",  // 31
    "变化",  // 32
    "选择",  // 33
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 34
    "选择文件夹",  // 35
    "清空",  // 36
    "关闭",  // 37
    "代码/数据",  // 38
    "颜色：按文件类型或按新旧（热图）",  // 39
    "比较对象",  // 40
    "正在压缩“%s”…",  // 41
    "复制",  // 42
    "无法写入回收站记录",  // 43
    "硬链接只计算一次",  // 44
    "创建时间",  // 45
    "深色",  // 46
    "Del 标记为删除",  // 47
    "Del 从删除列表移除",  // 48
    "删除",  // 49
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 50
    "删除错误",  // 51
    "删除列表",  // 52
    "删除列表 – 从大到小",  // 53
    "删除列表：%s · %s",  // 54
    "永久删除",  // 55
    "已删除",  // 56
    "删除失败",  // 57
    "取消选择",  // 58
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 59
    "检测到的垃圾文件 – 通常可安全删除",  // 60
    "开发者",  // 61
    "免责声明",  // 62
    "关闭通知",  // 63
    "文档",  // 64
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 65
    "退出(&X)",  // 66
    "整个系统 (/)",  // 67
    "所有已保存的扫描都将被删除。文件夹扫描两次后，才能再次显示增减。",  // 68
    "预期内，已跳过",  // 69
    "文件",  // 70
    "文件数",  // 71
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 72
    "文件夹已压缩",  // 73
    "每次扫描的文件夹大小保存在本机，用于显示增减。",  // 74
    "文件夹",  // 75
    "清除",  // 76
    "清除扫描历史",  // 77
    "清除扫描历史？",  // 78
    "可释放：%s",  // 79
    "增减",  // 80
    "隐藏",  // 81
    "主文件夹",  // 82
    "图像",  // 83
    "在文件管理器中显示",  // 84
    "进入最大的子文件夹",  // 85
    "进入最大的子文件夹 (Alt+↓)",  // 86
    "项目会移到回收站，并可从那里还原。",  // 87
    "保留扫描历史",  // 88
    "Kelvora",  // 89
    "语言",  // 90
    "浅色",  // 91
    "日志",  // 92
    "日志（%s）",  // 93
    "图块",  // 94
    "标记为删除",  // 95
    "已标记",  // 96
    "修改时间",  // 97
    "挂载点",  // 98
    "将 %s 个项目 · %s 移到回收站？",  // 99
    "移到回收站",  // 100
    "已将 %s 移到回收站 — 空间已释放。",  // 101
    "名称",  // 102
    "下一个",  // 103
    "无访问权限",  // 104
    "无访问权限 – 大小未知",  // 105
    "无匹配项",  // 106
    "没有问题。",  // 107
    "没有实际问题。",  // 108
    "此位置没有可用的回收站",  // 109
    "无",  // 110
    "没有可比较的扫描",  // 111
    "此处没有可显示的内容。",  // 112
    "打开",  // 113
    "在文件管理器中打开当前文件夹",  // 114
    "在文件管理器中打开",  // 115
    "其他",  // 116
    "其他应用的私有数据",  // 117
    "否则将包括挂载在所选文件夹下的所有内容。",  // 118
    "压缩失败",  // 119
    "权限被拒绝",  // 120
    "受保护",  // 121
    "受保护的系统位置",  // 122
    "快速选择",  // 123
    "读取错误（无访问权限）",  // 124
    "读取错误（已跳过挂载）",  // 125
    "只读位置",  // 126
    "从删除列表移除",  // 127
    "重新打开上次扫描的文件夹",  // 128
    "重新扫描",  // 129
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 130
    "扫描",  // 131
    "扫描完成：%s 个文件",  // 132
    "扫描历史已关闭",  // 133
    "扫描已开始",  // 134
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 135
    "搜索",  // 136
    "设置",  // 137
    "占比",  // 138
    "显示",  // 139
    "全部显示",  // 140
    "显示日志",  // 141
    "大小",  // 142
    "大小显示的是在磁盘上实际占用的空间。",  // 143
    "小文件",  // 144
    "部分已保存的扫描无法删除。",  // 145
    "限制在同一文件系统内",  // 146
    "系统",  // 147
    "系统区域（归 root 所有）",  // 148
    "在此沙盒中看不到系统文件夹。",  // 149
    "无法创建归档文件。",  // 150
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 151
    "删除列表为空。",  // 152
    "无法移动该项目",  // 153
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 154
    "扫描结果尚未包含新的归档文件",  // 155
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 156
    "回收站中同名文件已过多",  // 157
    "主题",  // 158
    "对于大文件夹，这可能需要一些时间。",  // 159
    "此文件夹：%s",  // 160
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 161
    "树状",  // 162
    "类型",  // 163
    "输入以搜索",  // 164
    "上一级",  // 165
    "上一级 (Alt+↑)",  // 166
    "视频",  // 167
    "视图：彩色图块或带精确数值的可展开树",  // 168
    "放大",  // 169
    "增加",  // 170
    "新增",  // 171
    "较新",  // 172
    "较旧",  // 173
    "秒",  // 174
    "减少",  // 175
    "自 %s 起",  // 176
    "无变化",  // 177
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 178
    "“%s”受保护，无法移到回收站。",  // 179
    "📦 压缩文件夹 (tar.gz)",  // 180
    "🗑 标记为删除",  // 181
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
