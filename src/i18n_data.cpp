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
    "A folder on the way to this item is a symbolic link",  // 18
    "About %s",  // 19
    "Age",  // 20
    "Another item now has its original name",  // 21
    "Another user",  // 22
    "Another user's home directory",  // 23
    "Applications",  // 24
    "Archives",  // 25
    "Audio",  // 26
    "Automatic",  // 27
    "Caches, node_modules, temp folders, Trash, etc. — outlined in yellow",  // 28
    "Cancel",  // 29
    "Cancel scan",  // 30
    "Choose",  // 31
    "Choose a folder or volume to see\nwhere your space is being used.",  // 32
    "Choose folder",  // 33
    "Clear",  // 34
    "Close",  // 35
    "Code/Data",  // 36
    "Color: by file type or by age (heat map)",  // 37
    "Compressing “%s” …",  // 38
    "Copy",  // 39
    "Could not write the trash record",  // 40
    "Count hard links only once",  // 41
    "Created",  // 42
    "Dark",  // 43
    "Del Mark for deletion",  // 44
    "Del Remove from delete list",  // 45
    "Delete",  // 46
    "Delete %s item(s) permanently instead? This cannot be undone.",  // 47
    "Delete error",  // 48
    "Delete list",  // 49
    "Delete list – Largest first",  // 50
    "Delete list: %s · %s",  // 51
    "Delete permanently",  // 52
    "Deleted",  // 53
    "Deletion failed",  // 54
    "Deselect",  // 55
    "Detected junk (caches, node_modules, temp folders, Trash …) glows yellow. Click items individually to delete.",  // 56
    "Detected junk – usually safe to remove",  // 57
    "Developed by",  // 58
    "Disclaimer",  // 59
    "Dismiss notice",  // 60
    "Documents",  // 61
    "Drag a folder or volume here –\nor choose one to see where your space went.",  // 62
    "E&xit",  // 63
    "Entire system (/)",  // 64
    "Expected, skipped",  // 65
    "File",  // 66
    "Files",  // 67
    "Files under several names count once — otherwise the total exceeds the space in use.",  // 68
    "Folder packed",  // 69
    "Folders",  // 70
    "Frees up: %s",  // 71
    "Hide",  // 72
    "Home Folder",  // 73
    "Images",  // 74
    "In file manager",  // 75
    "Into the largest subfolder",  // 76
    "Into the largest subfolder (Alt+↓)",  // 77
    "Items go to the Trash and can be restored from there.",  // 78
    "Items inside a trash cannot be moved to a trash",  // 79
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
    "No matches",  // 97
    "No problems.",  // 98
    "No real problems.",  // 99
    "No trash folder is available for this location",  // 100
    "Not completely removed: another file system is mounted inside and was left as it is",  // 101
    "Nothing to show here.",  // 102
    "Open",  // 103
    "Open current folder in file manager",  // 104
    "Open in file manager",  // 105
    "Other",  // 106
    "Other apps' private data",  // 107
    "Otherwise everything mounted below the chosen folder is included.",  // 108
    "Packing failed",  // 109
    "Permission denied",  // 110
    "Protected",  // 111
    "Protected system location",  // 112
    "Quick Pick",  // 113
    "Read error (no access)",  // 114
    "Read error (skipped mount)",  // 115
    "Read-only location",  // 116
    "Remove from delete list",  // 117
    "Reopen the last scanned folder",  // 118
    "Rescan",  // 119
    "Run this once in a terminal, then start the app again:",  // 120
    "Scan",  // 121
    "Scan complete: %s files",  // 122
    "Scan started",  // 123
    "Scanning … on %s of %s CPU cores",  // 124
    "Search",  // 125
    "Settings",  // 126
    "Share",  // 127
    "Show",  // 128
    "Show all",  // 129
    "Show log",  // 130
    "Size",  // 131
    "Sizes show the space actually occupied on disk.",  // 132
    "Small files",  // 133
    "Stay on one filesystem",  // 134
    "System",  // 135
    "System areas (owned by root)",  // 136
    "System folders are not visible in this sandbox.",  // 137
    "The archive could not be created.",  // 138
    "The archive is placed next to the folder, and that location is write-protected.",  // 139
    "The delete list is empty.",  // 140
    "The folder it came from no longer exists",  // 141
    "The item could not be moved",  // 142
    "The item could not be removed",  // 143
    "The original is kept — usage goes up at first, until you delete it yourself.",  // 144
    "The original place is on another file system",  // 145
    "The scan does not know about the new archive yet",  // 146
    "The system locks these places away from every app. There is nothing there for you to delete.",  // 147
    "The trash already holds too many files of that name",  // 148
    "The trash no longer holds this item",  // 149
    "Theme",  // 150
    "This can take a while for large folders.",  // 151
    "This is not a trash folder of yours",  // 152
    "This software is provided \"as is\", without warranty of any kind, express or implied. Use at your own risk. The author shall not be liable for any damages arising from the use of this software.",  // 153
    "Tree",  // 154
    "Type",  // 155
    "Type to search",  // 156
    "Up one level",  // 157
    "Up one level (Alt+↑)",  // 158
    "Video",  // 159
    "View: colored map or expandable tree with exact figures",  // 160
    "Zoom in",  // 161
    "newer",  // 162
    "older",  // 163
    "s",  // 164
    "“%s” created (%s). The original is kept — so usage goes UP at first, until you delete it yourself.",  // 165
    "“%s” is protected and cannot be moved to Trash.",  // 166
    "📦 Compress folder (tar.gz)",  // 167
    "🗑 Mark for deletion",  // 168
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
    "A folder on the way to this item is a symbolic link",
    "About %s",
    "Age",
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
    "Items inside a trash cannot be moved to a trash",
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
    "Not completely removed: another file system is mounted inside and was left as it is",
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
    "The folder it came from no longer exists",
    "The item could not be moved",
    "The item could not be removed",
    "The original is kept — usage goes up at first, until you delete it yourself.",
    "The original place is on another file system",
    "The scan does not know about the new archive yet",
    "The system locks these places away from every app. There is nothing there for you to delete.",
    "The trash already holds too many files of that name",
    "The trash no longer holds this item",
    "Theme",
    "This can take a while for large folders.",
    "This is not a trash folder of yours",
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
    "الملفات: %s",  // 0
    "الملفات المفحوصة: %s",  // 1
    "المجلدات المتخطاة (لا صلاحية وصول): %s",  // 2
    "المجلدات المتخطاة (وصل بعيد أو FUSE): %s",  // 3
    "العناصر التي تعذّر نقلها إلى المهملات: %s.",  // 4
    "النتائج المطابقة: %s",  // 5
    "عناصر أخرى: %s",  // 6
    "نُقل %s إلى المهملات.",  // 7
    "المشكلات أثناء الفحص أو الحذف: %s",  // 8
    "المشكلات: %s · متوقعة ومتخطاة: %s",  // 9
    "يمكن تحرير %s",  // 10
    "مستخدَم %s · متاح %s من %s",  // 11
    "&ملف",  // 12
    "&مساعدة",  // 13
    "&أدوات",  // 14
    "&عرض",  // 15
    "ملف واحد",  // 16
    "نتيجة واحدة",  // 17
    "أحد المجلدات في مسار هذا العنصر رابط رمزي",  // 18
    "عن %s",  // 19
    "العمر",  // 20
    "هناك عنصر آخر يحمل الآن اسمه الأصلي",  // 21
    "مستخدم آخر",  // 22
    "مجلد المنزل لمستخدم آخر",  // 23
    "التطبيقات",  // 24
    "الأرشيفات",  // 25
    "الصوت",  // 26
    "تلقائي",  // 27
    "الخبيئات وnode_modules والمجلدات المؤقتة والمهملات وغيرها — محاطة بالأصفر",  // 28
    "ألغِ",  // 29
    "ألغِ الفحص",  // 30
    "اختر",  // 31
    "اختر مجلدًا أو وحدة تخزين لترى\nأين تُستهلك مساحتك.",  // 32
    "اختر مجلدًا",  // 33
    "أفرغ",  // 34
    "أغلق",  // 35
    "شفرة/بيانات",  // 36
    "اللون: حسب نوع الملف أو حسب العمر (خريطة حرارية)",  // 37
    "يجري ضغط «%s» …",  // 38
    "انسخ",  // 39
    "تعذّرت كتابة سجل المهملات",  // 40
    "احسب الروابط الصلبة مرة واحدة فقط",  // 41
    "أُنشئ",  // 42
    "داكن",  // 43
    "Del علّم للحذف",  // 44
    "Del أزل من قائمة الحذف",  // 45
    "احذف",  // 46
    "أتريد حذف العناصر نهائيًا بدلًا من ذلك (%s)؟ لا يمكن التراجع عن هذا.",  // 47
    "خطأ في الحذف",  // 48
    "قائمة الحذف",  // 49
    "قائمة الحذف – الأكبر أولًا",  // 50
    "قائمة الحذف: %s · %s",  // 51
    "احذف نهائيًا",  // 52
    "حُذف",  // 53
    "فشل الحذف",  // 54
    "ألغِ التحديد",  // 55
    "الملفات غير الضرورية المكتشفة (الخبيئات وnode_modules والمجلدات المؤقتة والمهملات …) تتوهج بالأصفر. انقر العناصر واحدًا واحدًا لحذفها.",  // 56
    "ملفات غير ضرورية مكتشفة – إزالتها آمنة عادةً",  // 57
    "من تطوير",  // 58
    "إخلاء المسؤولية",  // 59
    "تجاهل الإشعار",  // 60
    "المستندات",  // 61
    "اسحب مجلدًا أو وحدة تخزين إلى هنا –\nأو اختر واحدًا لترى أين ذهبت مساحتك.",  // 62
    "&خروج",  // 63
    "النظام بأكمله (/)",  // 64
    "متوقعة، متخطاة",  // 65
    "ملف",  // 66
    "الملفات",  // 67
    "الملفات ذات الأسماء المتعددة تُحسب مرة واحدة — وإلا تجاوز المجموع المساحة المستخدمة.",  // 68
    "ضُغط المجلد",  // 69
    "المجلدات",  // 70
    "يحرّر: %s",  // 71
    "أخفِ",  // 72
    "مجلد المنزل",  // 73
    "الصور",  // 74
    "في مدير الملفات",  // 75
    "إلى أكبر مجلد فرعي",  // 76
    "إلى أكبر مجلد فرعي (Alt+↓)",  // 77
    "تذهب العناصر إلى المهملات ويمكن استعادتها من هناك.",  // 78
    "لا يمكن نقل العناصر الموجودة داخل المهملات إلى المهملات",  // 79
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
    "لا نتائج مطابقة",  // 97
    "لا مشكلات.",  // 98
    "لا مشكلات حقيقية.",  // 99
    "لا توجد مهملات متاحة لهذا المكان",  // 100
    "لم يُحذف بالكامل: يوجد نظام ملفات آخر مركّب بداخله وتُرك كما هو",  // 101
    "لا شيء لعرضه هنا.",  // 102
    "افتح",  // 103
    "افتح المجلد الحالي في مدير الملفات",  // 104
    "افتح في مدير الملفات",  // 105
    "أخرى",  // 106
    "البيانات الخاصة بتطبيقات أخرى",  // 107
    "وإلا فسيُضمَّن كل ما هو موصول تحت المجلد المختار.",  // 108
    "فشل الضغط",  // 109
    "رُفض الإذن",  // 110
    "محمي",  // 111
    "مكان نظام محمي",  // 112
    "اختيار سريع",  // 113
    "خطأ في القراءة (لا صلاحية وصول)",  // 114
    "خطأ في القراءة (وصل متخطى)",  // 115
    "مكان للقراءة فقط",  // 116
    "أزل من قائمة الحذف",  // 117
    "أعد فتح آخر مجلد مفحوص",  // 118
    "أعد الفحص",  // 119
    "شغّل هذا مرة واحدة في الطرفية، ثم ابدأ التطبيق من جديد:",  // 120
    "الفحص",  // 121
    "اكتمل الفحص، الملفات: %s",  // 122
    "بدأ الفحص",  // 123
    "يجري الفحص … على %s من أصل %s من أنوية المعالج",  // 124
    "ابحث",  // 125
    "الإعدادات",  // 126
    "الحصة",  // 127
    "أظهر",  // 128
    "أظهر الكل",  // 129
    "أظهر السجل",  // 130
    "الحجم",  // 131
    "تُظهر الأحجام المساحة المشغولة فعلًا على القرص.",  // 132
    "ملفات صغيرة",  // 133
    "ابقَ ضمن نظام ملفات واحد",  // 134
    "النظام",  // 135
    "مناطق النظام (يملكها الجذر)",  // 136
    "مجلدات النظام غير مرئية في بيئة العزل هذه.",  // 137
    "تعذّر إنشاء الأرشيف.",  // 138
    "يوضع الأرشيف بجوار المجلد، وذلك المكان محمي من الكتابة.",  // 139
    "قائمة الحذف فارغة.",  // 140
    "المجلد الذي جاء منه لم يعد موجودًا",  // 141
    "تعذّر نقل العنصر",  // 142
    "تعذّر حذف العنصر",  // 143
    "يُحتفظ بالأصل — يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 144
    "المكان الأصلي على نظام ملفات آخر",  // 145
    "لا يعرف الفحص بالأرشيف الجديد بعد",  // 146
    "يحجب النظام هذه الأماكن عن كل التطبيقات. لا يوجد فيها ما يمكنك حذفه.",  // 147
    "تحتوي المهملات بالفعل على ملفات كثيرة جدًا بهذا الاسم",  // 148
    "لم تعد المهملات تحتوي على هذا العنصر",  // 149
    "السمة",  // 150
    "قد يستغرق هذا بعض الوقت مع المجلدات الكبيرة.",  // 151
    "هذا ليس مجلد مهملات خاصًا بك",  // 152
    "يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا. استخدمه على مسؤوليتك الخاصة. لا يتحمل المؤلف أي مسؤولية عن أي أضرار تنشأ عن استخدام هذا البرنامج.",  // 153
    "شجرة",  // 154
    "النوع",  // 155
    "اكتب للبحث",  // 156
    "مستوى واحد لأعلى",  // 157
    "مستوى واحد لأعلى (Alt+↑)",  // 158
    "الفيديو",  // 159
    "العرض: خريطة ملونة أو شجرة قابلة للتوسيع بأرقام دقيقة",  // 160
    "قرّب",  // 161
    "أحدث",  // 162
    "أقدم",  // 163
    "ث",  // 164
    "أُنشئ «%s» (%s). يُحتفظ بالأصل — لذا يرتفع الاستهلاك في البداية إلى أن تحذفه بنفسك.",  // 165
    "«%s» محمي ولا يمكن نقله إلى المهملات.",  // 166
    "📦 اضغط المجلد (tar.gz)",  // 167
    "🗑 علّم للحذف",  // 168
};

const char* const VALUES_cs[KEY_COUNT] = {
    "Soubory: %s",  // 0
    "Prohledané soubory: %s",  // 1
    "Přeskočené složky (bez přístupu): %s",  // 2
    "Přeskočené složky (vzdálené připojení nebo FUSE): %s",  // 3
    "Do koše se nepodařilo přesunout položky: %s.",  // 4
    "Výsledky: %s",  // 5
    "Další položky: %s",  // 6
    "Přesunuto do koše: %s.",  // 7
    "Problémy při prohledávání nebo mazání: %s",  // 8
    "Problémy: %s · očekávané, přeskočené: %s",  // 9
    "Lze uvolnit: %s",  // 10
    "Využito %s · volno %s z %s",  // 11
    "&Soubor",  // 12
    "Nápo&věda",  // 13
    "&Nástroje",  // 14
    "&Zobrazit",  // 15
    "1 soubor",  // 16
    "1 výsledek",  // 17
    "Jedna ze složek na cestě k této položce je symbolický odkaz",  // 18
    "O aplikaci %s",  // 19
    "Stáří",  // 20
    "Původní název nyní nese jiná položka",  // 21
    "Jiný uživatel",  // 22
    "Domovská složka jiného uživatele",  // 23
    "Aplikace",  // 24
    "Archivy",  // 25
    "Zvuk",  // 26
    "Automaticky",  // 27
    "Mezipaměti, node_modules, dočasné složky, koš atd. — zvýrazněno žlutým obrysem",  // 28
    "Zrušit",  // 29
    "Zrušit prohledávání",  // 30
    "Vybrat",  // 31
    "Vyberte složku nebo svazek a uvidíte,\nco zabírá vaše místo.",  // 32
    "Vybrat složku",  // 33
    "Vyprázdnit",  // 34
    "Zavřít",  // 35
    "Kód/data",  // 36
    "Barva: podle typu souboru nebo podle stáří (tepelná mapa)",  // 37
    "Komprimuje se „%s“…",  // 38
    "Kopírovat",  // 39
    "Nepodařilo se zapsat záznam koše",  // 40
    "Počítat pevné odkazy jen jednou",  // 41
    "Vytvořeno",  // 42
    "Tmavý",  // 43
    "Del Označit ke smazání",  // 44
    "Del Odebrat ze seznamu ke smazání",  // 45
    "Smazat",  // 46
    "Místo toho trvale smazat položky (%s)? Tuto akci nelze vrátit zpět.",  // 47
    "Chyba při mazání",  // 48
    "Seznam ke smazání",  // 49
    "Seznam ke smazání – největší první",  // 50
    "Seznam ke smazání: %s · %s",  // 51
    "Trvale smazat",  // 52
    "Smazáno",  // 53
    "Mazání selhalo",  // 54
    "Zrušit výběr",  // 55
    "Zjištěná nepotřebná data (mezipaměti, node_modules, dočasné složky, koš…) svítí žlutě. Položky ke smazání vybírejte kliknutím jednotlivě.",  // 56
    "Zjištěná nepotřebná data – obvykle lze bezpečně odstranit",  // 57
    "Vyvinul",  // 58
    "Upozornění",  // 59
    "Zavřít oznámení",  // 60
    "Dokumenty",  // 61
    "Přetáhněte sem složku nebo svazek –\nnebo nějaký vyberte a uvidíte, kam se poděl váš prostor.",  // 62
    "&Ukončit",  // 63
    "Celý systém (/)",  // 64
    "Očekávané, přeskočené",  // 65
    "Soubor",  // 66
    "Soubory",  // 67
    "Soubory s více názvy se počítají jednou — jinak by součet přesáhl využité místo.",  // 68
    "Složka zkomprimována",  // 69
    "Složky",  // 70
    "Uvolní: %s",  // 71
    "Skrýt",  // 72
    "Domovská složka",  // 73
    "Obrázky",  // 74
    "Ve správci souborů",  // 75
    "Do největší podsložky",  // 76
    "Do největší podsložky (Alt+↓)",  // 77
    "Položky se přesunou do koše a lze je odtud obnovit.",  // 78
    "Položky uvnitř koše nelze přesunout do koše",  // 79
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
    "Žádné výsledky",  // 97
    "Žádné problémy.",  // 98
    "Žádné skutečné problémy.",  // 99
    "Pro toto umístění není k dispozici žádný koš",  // 100
    "Neodstraněno úplně: uvnitř je připojen jiný souborový systém, který zůstal beze změny",  // 101
    "Není tu nic k zobrazení.",  // 102
    "Otevřít",  // 103
    "Otevřít aktuální složku ve správci souborů",  // 104
    "Otevřít ve správci souborů",  // 105
    "Ostatní",  // 106
    "Soukromá data jiných aplikací",  // 107
    "Jinak se zahrne vše, co je připojeno pod vybranou složkou.",  // 108
    "Komprimace selhala",  // 109
    "Přístup odepřen",  // 110
    "Chráněno",  // 111
    "Chráněné systémové umístění",  // 112
    "Rychlý výběr",  // 113
    "Chyba čtení (bez přístupu)",  // 114
    "Chyba čtení (přeskočené připojení)",  // 115
    "Umístění jen pro čtení",  // 116
    "Odebrat ze seznamu ke smazání",  // 117
    "Znovu otevřít naposledy prohledanou složku",  // 118
    "Znovu prohledat",  // 119
    "Jednou spusťte v terminálu tento příkaz a pak aplikaci spusťte znovu:",  // 120
    "Prohledávání",  // 121
    "Prohledávání dokončeno, souborů: %s",  // 122
    "Prohledávání zahájeno",  // 123
    "Prohledávání… na %s z %s jader procesoru",  // 124
    "Hledat",  // 125
    "Nastavení",  // 126
    "Podíl",  // 127
    "Zobrazit",  // 128
    "Zobrazit vše",  // 129
    "Zobrazit protokol",  // 130
    "Velikost",  // 131
    "Velikosti ukazují místo skutečně obsazené na disku.",  // 132
    "Malé soubory",  // 133
    "Zůstat na jednom souborovém systému",  // 134
    "Systém",  // 135
    "Systémové oblasti (vlastní root)",  // 136
    "Systémové složky nejsou v tomto izolovaném prostředí viditelné.",  // 137
    "Archiv se nepodařilo vytvořit.",  // 138
    "Archiv se ukládá vedle složky a toto umístění je chráněno proti zápisu.",  // 139
    "Seznam ke smazání je prázdný.",  // 140
    "Složka, ze které pochází, už neexistuje",  // 141
    "Položku se nepodařilo přesunout",  // 142
    "Položku nebylo možné odstranit",  // 143
    "Originál zůstává zachován — využití místa nejprve vzroste, dokud ho sami nesmažete.",  // 144
    "Původní umístění je na jiném souborovém systému",  // 145
    "Prohledávání o novém archivu zatím neví",  // 146
    "Systém tato místa uzamyká před všemi aplikacemi. Není tam nic, co byste mohli smazat.",  // 147
    "Koš již obsahuje příliš mnoho souborů tohoto názvu",  // 148
    "Koš už tuto položku neobsahuje",  // 149
    "Motiv",  // 150
    "U velkých složek to může chvíli trvat.",  // 151
    "Toto není vaše složka koše",  // 152
    "Tento software je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. Používáte jej na vlastní nebezpečí. Autor neodpovídá za žádné škody vzniklé používáním tohoto softwaru.",  // 153
    "Strom",  // 154
    "Typ",  // 155
    "Pište pro hledání",  // 156
    "O úroveň výš",  // 157
    "O úroveň výš (Alt+↑)",  // 158
    "Video",  // 159
    "Zobrazení: barevná mapa nebo rozbalovací strom s přesnými čísly",  // 160
    "Přiblížit",  // 161
    "novější",  // 162
    "starší",  // 163
    "s",  // 164
    "Archiv „%s“ vytvořen (%s). Originál zůstává zachován — využití místa tedy nejprve VZROSTE, dokud ho sami nesmažete.",  // 165
    "Položka „%s“ je chráněná a nelze ji přesunout do koše.",  // 166
    "📦 Komprimovat složku (tar.gz)",  // 167
    "🗑 Označit ke smazání",  // 168
};

const char* const VALUES_da[KEY_COUNT] = {
    "%s filer",  // 0
    "%s filer skannet",  // 1
    "%s mapper sprunget over (ingen adgang)",  // 2
    "%s mapper sprunget over (netværks- eller FUSE-montering)",  // 3
    "%s element(er) kunne ikke flyttes til papirkurven.",  // 4
    "%s resultater",  // 5
    "%s elementer mere",  // 6
    "%s flyttet til papirkurven.",  // 7
    "%s problem(er) under skanning eller sletning",  // 8
    "%s problem(er) · %s forventede, sprunget over",  // 9
    "%s kan frigøres",  // 10
    "%s brugt · %s ledig af %s",  // 11
    "&Fil",  // 12
    "&Hjælp",  // 13
    "Værk&tøjer",  // 14
    "&Vis",  // 15
    "1 fil",  // 16
    "1 resultat",  // 17
    "En mappe på vejen til dette element er et symbolsk link",  // 18
    "Om %s",  // 19
    "Alder",  // 20
    "Et andet element har nu dets oprindelige navn",  // 21
    "Anden bruger",  // 22
    "En anden brugers hjemmemappe",  // 23
    "Programmer",  // 24
    "Arkiver",  // 25
    "Lyd",  // 26
    "Automatisk",  // 27
    "Mellemlagre, node_modules, midlertidige mapper, papirkurv osv. — markeret med gul kant",  // 28
    "Annuller",  // 29
    "Annuller skanning",  // 30
    "Vælg",  // 31
    "Vælg en mappe eller et drev for at se,\nhvad din plads bliver brugt til.",  // 32
    "Vælg mappe",  // 33
    "Ryd",  // 34
    "Luk",  // 35
    "Kode/data",  // 36
    "Farve: efter filtype eller efter alder (varmekort)",  // 37
    "Komprimerer “%s” …",  // 38
    "Kopiér",  // 39
    "Kunne ikke skrive papirkurvsoplysningerne",  // 40
    "Tæl hårde links kun én gang",  // 41
    "Oprettet",  // 42
    "Mørk",  // 43
    "Del Markér til sletning",  // 44
    "Del Fjern fra slettelisten",  // 45
    "Slet",  // 46
    "Slet i stedet %s element(er) permanent? Dette kan ikke fortrydes.",  // 47
    "Fejl ved sletning",  // 48
    "Sletteliste",  // 49
    "Sletteliste – største først",  // 50
    "Sletteliste: %s · %s",  // 51
    "Slet permanent",  // 52
    "Slettet",  // 53
    "Sletning mislykkedes",  // 54
    "Fravælg",  // 55
    "Fundet skrald (mellemlagre, node_modules, midlertidige mapper, papirkurv …) lyser gult. Klik på elementerne enkeltvis for at slette dem.",  // 56
    "Fundet skrald – normalt sikkert at fjerne",  // 57
    "Udviklet af",  // 58
    "Ansvarsfraskrivelse",  // 59
    "Luk meddelelse",  // 60
    "Dokumenter",  // 61
    "Træk en mappe eller et drev herhen –\neller vælg et for at se, hvor din plads blev af.",  // 62
    "&Afslut",  // 63
    "Hele systemet (/)",  // 64
    "Forventede, sprunget over",  // 65
    "Fil",  // 66
    "Filer",  // 67
    "Filer med flere navne tælles én gang — ellers overstiger summen den brugte plads.",  // 68
    "Mappe komprimeret",  // 69
    "Mapper",  // 70
    "Frigør: %s",  // 71
    "Skjul",  // 72
    "Hjemmemappe",  // 73
    "Billeder",  // 74
    "I filhåndtering",  // 75
    "Ind i den største undermappe",  // 76
    "Ind i den største undermappe (Alt+↓)",  // 77
    "Elementerne kommer i papirkurven og kan gendannes derfra.",  // 78
    "Elementer i en papirkurv kan ikke flyttes til en papirkurv",  // 79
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
    "Ingen resultater",  // 97
    "Ingen problemer.",  // 98
    "Ingen egentlige problemer.",  // 99
    "Der findes ingen papirkurv til denne placering",  // 100
    "Ikke helt fjernet: et andet filsystem er monteret indeni og blev ladt urørt",  // 101
    "Her er intet at vise.",  // 102
    "Åbn",  // 103
    "Åbn den aktuelle mappe i filhåndtering",  // 104
    "Åbn i filhåndtering",  // 105
    "Andet",  // 106
    "Andre programmers private data",  // 107
    "Ellers medtages alt, der er monteret under den valgte mappe.",  // 108
    "Komprimering mislykkedes",  // 109
    "Adgang nægtet",  // 110
    "Beskyttet",  // 111
    "Beskyttet systemplacering",  // 112
    "Hurtigvalg",  // 113
    "Læsefejl (ingen adgang)",  // 114
    "Læsefejl (montering sprunget over)",  // 115
    "Skrivebeskyttet placering",  // 116
    "Fjern fra slettelisten",  // 117
    "Genåbn den sidst skannede mappe",  // 118
    "Skan igen",  // 119
    "Kør dette én gang i en terminal, og start derefter programmet igen:",  // 120
    "Skanning",  // 121
    "Skanning færdig: %s filer",  // 122
    "Skanning startet",  // 123
    "Skanner … på %s af %s CPU-kerner",  // 124
    "Søg",  // 125
    "Indstillinger",  // 126
    "Andel",  // 127
    "Vis",  // 128
    "Vis alle",  // 129
    "Vis logbog",  // 130
    "Størrelse",  // 131
    "Størrelser viser den plads, der faktisk optages på disken.",  // 132
    "Små filer",  // 133
    "Bliv på ét filsystem",  // 134
    "System",  // 135
    "Systemområder (ejet af root)",  // 136
    "Systemmapper er ikke synlige i denne sandkasse.",  // 137
    "Arkivet kunne ikke oprettes.",  // 138
    "Arkivet placeres ved siden af mappen, og den placering er skrivebeskyttet.",  // 139
    "Slettelisten er tom.",  // 140
    "Mappen, det kom fra, findes ikke længere",  // 141
    "Elementet kunne ikke flyttes",  // 142
    "Elementet kunne ikke fjernes",  // 143
    "Originalen bevares — forbruget stiger først, indtil du selv sletter den.",  // 144
    "Den oprindelige placering ligger på et andet filsystem",  // 145
    "Skanningen kender endnu ikke det nye arkiv",  // 146
    "Systemet lukker disse steder af for alle programmer. Der er intet at slette for dig.",  // 147
    "Papirkurven indeholder allerede for mange filer med det navn",  // 148
    "Papirkurven indeholder ikke længere dette element",  // 149
    "Tema",  // 150
    "Det kan tage et stykke tid for store mapper.",  // 151
    "Dette er ikke en af dine papirkurvsmapper",  // 152
    "Denne software leveres “som den er”, uden nogen form for garanti, hverken udtrykkelig eller underforstået. Brug sker på eget ansvar. Forfatteren kan ikke holdes ansvarlig for skader, der opstår som følge af brugen af denne software.",  // 153
    "Træ",  // 154
    "Type",  // 155
    "Skriv for at søge",  // 156
    "Et niveau op",  // 157
    "Et niveau op (Alt+↑)",  // 158
    "Video",  // 159
    "Visning: farvet kort eller udfoldeligt træ med præcise tal",  // 160
    "Zoom ind",  // 161
    "nyere",  // 162
    "ældre",  // 163
    "s",  // 164
    "“%s” oprettet (%s). Originalen bevares — så forbruget STIGER først, indtil du selv sletter den.",  // 165
    "“%s” er beskyttet og kan ikke flyttes til papirkurven.",  // 166
    "📦 Komprimér mappe (tar.gz)",  // 167
    "🗑 Markér til sletning",  // 168
};

const char* const VALUES_de[KEY_COUNT] = {
    "%s Dateien",  // 0
    "%s Dateien gescannt",  // 1
    "%s Ordner übersprungen (kein Zugriff)",  // 2
    "%s Ordner übersprungen (Netzwerk- oder FUSE-Einhängepunkt)",  // 3
    "%s Element(e) konnten nicht in den Papierkorb verschoben werden.",  // 4
    "%s Treffer",  // 5
    "%s weitere Elemente",  // 6
    "%s in den Papierkorb verschoben.",  // 7
    "%s Problem(e) beim Scannen oder Löschen",  // 8
    "%s Problem(e) · %s erwartet, übersprungen",  // 9
    "%s freigebbar",  // 10
    "%s belegt · %s frei von %s",  // 11
    "&Datei",  // 12
    "&Hilfe",  // 13
    "&Werkzeuge",  // 14
    "&Ansicht",  // 15
    "1 Datei",  // 16
    "1 Treffer",  // 17
    "Ein Ordner auf dem Weg zu diesem Objekt ist eine symbolische Verknüpfung",  // 18
    "Über %s",  // 19
    "Alter",  // 20
    "Ein anderes Objekt trägt jetzt seinen ursprünglichen Namen",  // 21
    "Anderer Benutzer",  // 22
    "Persönlicher Ordner eines anderen Benutzers",  // 23
    "Anwendungen",  // 24
    "Archive",  // 25
    "Audio",  // 26
    "Automatisch",  // 27
    "Caches, node_modules, temporäre Ordner, Papierkorb usw. – gelb umrandet",  // 28
    "Abbrechen",  // 29
    "Scan abbrechen",  // 30
    "Auswählen",  // 31
    "Wählen Sie einen Ordner oder ein Laufwerk, um zu sehen,\nwo Ihr Speicherplatz belegt wird.",  // 32
    "Ordner wählen",  // 33
    "Leeren",  // 34
    "Schließen",  // 35
    "Code/Daten",  // 36
    "Farbe: nach Dateityp oder nach Alter (Heatmap)",  // 37
    "„%s“ wird komprimiert …",  // 38
    "Kopieren",  // 39
    "Der Papierkorb-Eintrag konnte nicht geschrieben werden",  // 40
    "Harte Links nur einmal zählen",  // 41
    "Erstellt",  // 42
    "Dunkel",  // 43
    "Entf Zum Löschen vormerken",  // 44
    "Entf Aus der Löschliste entfernen",  // 45
    "Löschen",  // 46
    "Stattdessen %s Element(e) endgültig löschen? Dies kann nicht rückgängig gemacht werden.",  // 47
    "Fehler beim Löschen",  // 48
    "Löschliste",  // 49
    "Löschliste – größte zuerst",  // 50
    "Löschliste: %s · %s",  // 51
    "Endgültig löschen",  // 52
    "Gelöscht",  // 53
    "Löschen fehlgeschlagen",  // 54
    "Auswahl aufheben",  // 55
    "Erkannter Datenmüll (Caches, node_modules, temporäre Ordner, Papierkorb …) leuchtet gelb. Klicken Sie Elemente einzeln an, um sie zu löschen.",  // 56
    "Erkannter Datenmüll – meist gefahrlos entfernbar",  // 57
    "Entwickelt von",  // 58
    "Haftungsausschluss",  // 59
    "Hinweis schließen",  // 60
    "Dokumente",  // 61
    "Ziehen Sie einen Ordner oder ein Laufwerk hierher –\noder wählen Sie eins, um zu sehen, wo Ihr Speicherplatz geblieben ist.",  // 62
    "&Beenden",  // 63
    "Gesamtes System (/)",  // 64
    "Erwartet, übersprungen",  // 65
    "Datei",  // 66
    "Dateien",  // 67
    "Dateien mit mehreren Namen zählen einmal – sonst übersteigt die Summe die Belegung.",  // 68
    "Ordner komprimiert",  // 69
    "Ordner",  // 70
    "Gibt frei: %s",  // 71
    "Ausblenden",  // 72
    "Persönlicher Ordner",  // 73
    "Bilder",  // 74
    "Im Dateimanager",  // 75
    "In den größten Unterordner",  // 76
    "In den größten Unterordner (Alt+↓)",  // 77
    "Die Elemente kommen in den Papierkorb und lassen sich von dort wiederherstellen.",  // 78
    "Objekte in einem Papierkorb können nicht in einen Papierkorb verschoben werden",  // 79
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
    "Keine Treffer",  // 97
    "Keine Probleme.",  // 98
    "Keine echten Probleme.",  // 99
    "Für diesen Ort ist kein Papierkorb verfügbar",  // 100
    "Nicht vollständig entfernt: Darin ist ein anderes Dateisystem eingehängt, das unverändert blieb",  // 101
    "Hier gibt es nichts anzuzeigen.",  // 102
    "Öffnen",  // 103
    "Aktuellen Ordner im Dateimanager öffnen",  // 104
    "Im Dateimanager öffnen",  // 105
    "Sonstiges",  // 106
    "Private Daten anderer Apps",  // 107
    "Sonst wird alles einbezogen, was unterhalb des gewählten Ordners eingehängt ist.",  // 108
    "Komprimieren fehlgeschlagen",  // 109
    "Zugriff verweigert",  // 110
    "Geschützt",  // 111
    "Geschützter Systemort",  // 112
    "Schnellauswahl",  // 113
    "Lesefehler (kein Zugriff)",  // 114
    "Lesefehler (Einhängepunkt übersprungen)",  // 115
    "Schreibgeschützter Ort",  // 116
    "Aus der Löschliste entfernen",  // 117
    "Zuletzt gescannten Ordner erneut öffnen",  // 118
    "Neu scannen",  // 119
    "Führen Sie dies einmal in einem Terminal aus und starten Sie die App dann neu:",  // 120
    "Scannen",  // 121
    "Scan abgeschlossen: %s Dateien",  // 122
    "Scan gestartet",  // 123
    "Scannen … auf %s von %s CPU-Kernen",  // 124
    "Suche",  // 125
    "Einstellungen",  // 126
    "Anteil",  // 127
    "Anzeigen",  // 128
    "Alle anzeigen",  // 129
    "Protokoll anzeigen",  // 130
    "Größe",  // 131
    "Größen zeigen den tatsächlich belegten Platz auf dem Datenträger.",  // 132
    "Kleine Dateien",  // 133
    "Im selben Dateisystem bleiben",  // 134
    "System",  // 135
    "Systembereiche (gehören root)",  // 136
    "Systemordner sind in dieser Sandbox nicht sichtbar.",  // 137
    "Das Archiv konnte nicht erstellt werden.",  // 138
    "Das Archiv wird neben dem Ordner abgelegt, und dieser Ort ist schreibgeschützt.",  // 139
    "Die Löschliste ist leer.",  // 140
    "Der Ordner, aus dem es stammt, existiert nicht mehr",  // 141
    "Das Element konnte nicht verschoben werden",  // 142
    "Das Objekt konnte nicht entfernt werden",  // 143
    "Das Original bleibt erhalten – die Belegung steigt zunächst, bis Sie es selbst löschen.",  // 144
    "Der ursprüngliche Ort liegt auf einem anderen Dateisystem",  // 145
    "Der Scan kennt das neue Archiv noch nicht",  // 146
    "Das System sperrt diese Orte für alle Apps. Dort gibt es nichts, was Sie löschen könnten.",  // 147
    "Der Papierkorb enthält bereits zu viele Dateien dieses Namens",  // 148
    "Der Papierkorb enthält dieses Objekt nicht mehr",  // 149
    "Design",  // 150
    "Bei großen Ordnern kann das eine Weile dauern.",  // 151
    "Dies ist kein Papierkorb-Ordner von Ihnen",  // 152
    "Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Die Nutzung erfolgt auf eigenes Risiko. Der Autor haftet nicht für Schäden, die aus der Nutzung dieser Software entstehen.",  // 153
    "Baum",  // 154
    "Typ",  // 155
    "Tippen zum Suchen",  // 156
    "Eine Ebene nach oben",  // 157
    "Eine Ebene nach oben (Alt+↑)",  // 158
    "Video",  // 159
    "Ansicht: farbige Karte oder aufklappbarer Baum mit genauen Zahlen",  // 160
    "Hineinzoomen",  // 161
    "neuer",  // 162
    "älter",  // 163
    "s",  // 164
    "„%s“ erstellt (%s). Das Original bleibt erhalten – die Belegung steigt also zunächst AN, bis Sie es selbst löschen.",  // 165
    "„%s“ ist geschützt und kann nicht in den Papierkorb verschoben werden.",  // 166
    "📦 Ordner komprimieren (tar.gz)",  // 167
    "🗑 Zum Löschen vormerken",  // 168
};

const char* const VALUES_el[KEY_COUNT] = {
    "%s αρχεία",  // 0
    "%s αρχεία σαρώθηκαν",  // 1
    "%s φάκελοι παραλείφθηκαν (χωρίς πρόσβαση)",  // 2
    "%s φάκελοι παραλείφθηκαν (απομακρυσμένη προσάρτηση ή FUSE)",  // 3
    "%s στοιχείο(α) δεν μετακινήθηκαν στα απορρίμματα.",  // 4
    "%s αποτελέσματα",  // 5
    "%s ακόμη στοιχεία",  // 6
    "%s μετακινήθηκε στα απορρίμματα.",  // 7
    "%s πρόβλημα(τα) κατά τη σάρωση ή τη διαγραφή",  // 8
    "%s πρόβλημα(τα) · %s αναμενόμενα, παραλείφθηκαν",  // 9
    "%s ανακτήσιμα",  // 10
    "%s σε χρήση · %s ελεύθερα από %s",  // 11
    "&Αρχείο",  // 12
    "&Βοήθεια",  // 13
    "&Εργαλεία",  // 14
    "&Προβολή",  // 15
    "1 αρχείο",  // 16
    "1 αποτέλεσμα",  // 17
    "Ένας φάκελος στη διαδρομή προς αυτό το στοιχείο είναι συμβολικός σύνδεσμος",  // 18
    "Σχετικά με το %s",  // 19
    "Ηλικία",  // 20
    "Ένα άλλο στοιχείο έχει τώρα το αρχικό του όνομα",  // 21
    "Άλλος χρήστης",  // 22
    "Προσωπικός φάκελος άλλου χρήστη",  // 23
    "Εφαρμογές",  // 24
    "Συμπιεσμένα αρχεία",  // 25
    "Ήχος",  // 26
    "Αυτόματο",  // 27
    "Κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα κ.λπ. — με κίτρινο περίγραμμα",  // 28
    "Ακύρωση",  // 29
    "Διακοπή",  // 30
    "Επιλογή",  // 31
    "Επιλέξτε φάκελο ή τόμο για να δείτε\nπού χρησιμοποιείται ο χώρος σας.",  // 32
    "Επιλογή φακέλου",  // 33
    "Εκκαθάριση",  // 34
    "Κλείσιμο",  // 35
    "Κώδικας/Δεδομένα",  // 36
    "Χρώμα: κατά τύπο αρχείου ή κατά ηλικία (θερμικός χάρτης)",  // 37
    "Συμπίεση «%s»…",  // 38
    "Αντιγραφή",  // 39
    "Αδυναμία εγγραφής των στοιχείων απορριμμάτων",  // 40
    "Καταμέτρηση σκληρών δεσμών μόνο μία φορά",  // 41
    "Δημιουργία",  // 42
    "Σκοτεινό",  // 43
    "Del Σήμανση για διαγραφή",  // 44
    "Del Αφαίρεση από τη λίστα διαγραφής",  // 45
    "Διαγραφή",  // 46
    "Οριστική διαγραφή %s στοιχείου(ων) αντί αυτού; Η ενέργεια δεν αναιρείται.",  // 47
    "Σφάλμα διαγραφής",  // 48
    "Λίστα διαγραφής",  // 49
    "Λίστα διαγραφής – πρώτα τα μεγαλύτερα",  // 50
    "Λίστα διαγραφής: %s · %s",  // 51
    "Οριστική διαγραφή",  // 52
    "Διαγράφηκε",  // 53
    "Η διαγραφή απέτυχε",  // 54
    "Αποεπιλογή",  // 55
    "Τα περιττά αρχεία που εντοπίστηκαν (κρυφές μνήμες, node_modules, προσωρινοί φάκελοι, απορρίμματα…) λάμπουν κίτρινα. Κάντε κλικ στα στοιχεία ένα ένα για να τα διαγράψετε.",  // 56
    "Περιττά αρχεία – συνήθως αφαιρούνται με ασφάλεια",  // 57
    "Ανάπτυξη από",  // 58
    "Αποποίηση ευθυνών",  // 59
    "Απόρριψη ειδοποίησης",  // 60
    "Έγγραφα",  // 61
    "Σύρετε εδώ έναν φάκελο ή τόμο –\nή επιλέξτε έναν για να δείτε πού πήγε ο χώρος σας.",  // 62
    "Έ&ξοδος",  // 63
    "Ολόκληρο το σύστημα (/)",  // 64
    "Αναμενόμενα, παραλείφθηκαν",  // 65
    "Αρχείο",  // 66
    "Αρχεία",  // 67
    "Αρχεία με πολλά ονόματα μετρούν μία φορά — αλλιώς το σύνολο ξεπερνά τη χρήση.",  // 68
    "Ο φάκελος συμπιέστηκε",  // 69
    "Φάκελοι",  // 70
    "Ελευθερώνει: %s",  // 71
    "Απόκρυψη",  // 72
    "Προσωπικός φάκελος",  // 73
    "Εικόνες",  // 74
    "Άνοιγμα φακέλου",  // 75
    "Στον μεγαλύτερο υποφάκελο",  // 76
    "Στον μεγαλύτερο υποφάκελο (Alt+↓)",  // 77
    "Τα στοιχεία πηγαίνουν στα απορρίμματα και μπορούν να ανακτηθούν από εκεί.",  // 78
    "Τα στοιχεία μέσα στα απορρίμματα δεν μπορούν να μετακινηθούν στα απορρίμματα",  // 79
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
    "Κανένα αποτέλεσμα",  // 97
    "Κανένα πρόβλημα.",  // 98
    "Κανένα πραγματικό πρόβλημα.",  // 99
    "Δεν υπάρχουν διαθέσιμα απορρίμματα για αυτή τη θέση",  // 100
    "Δεν αφαιρέθηκε πλήρως: μέσα είναι προσαρτημένο άλλο σύστημα αρχείων, που έμεινε ως είχε",  // 101
    "Δεν υπάρχει τίποτα για εμφάνιση εδώ.",  // 102
    "Άνοιγμα",  // 103
    "Άνοιγμα τρέχοντος φακέλου στη διαχείριση αρχείων",  // 104
    "Άνοιγμα στη διαχείριση αρχείων",  // 105
    "Άλλα",  // 106
    "Ιδιωτικά δεδομένα άλλων εφαρμογών",  // 107
    "Αλλιώς περιλαμβάνονται όλα όσα είναι προσαρτημένα κάτω από τον επιλεγμένο φάκελο.",  // 108
    "Η συμπίεση απέτυχε",  // 109
    "Δεν επιτρέπεται η πρόσβαση",  // 110
    "Προστατευμένο",  // 111
    "Προστατευμένη θέση συστήματος",  // 112
    "Γρήγορη επιλογή",  // 113
    "Σφάλμα ανάγνωσης (χωρίς πρόσβαση)",  // 114
    "Σφάλμα ανάγνωσης (παραλείφθηκε προσάρτηση)",  // 115
    "Θέση μόνο για ανάγνωση",  // 116
    "Αφαίρεση από τη λίστα διαγραφής",  // 117
    "Επανάνοιγμα του τελευταίου σαρωμένου φακέλου",  // 118
    "Επανασάρωση",  // 119
    "Εκτελέστε το μία φορά σε τερματικό και μετά ξεκινήστε ξανά την εφαρμογή:",  // 120
    "Σάρωση",  // 121
    "Η σάρωση ολοκληρώθηκε: %s αρχεία",  // 122
    "Η σάρωση ξεκίνησε",  // 123
    "Σάρωση… σε %s από %s πυρήνες CPU",  // 124
    "Αναζήτηση",  // 125
    "Ρυθμίσεις",  // 126
    "Μερίδιο",  // 127
    "Εμφάνιση",  // 128
    "Εμφάνιση όλων",  // 129
    "Εμφάνιση καταγραφής",  // 130
    "Μέγεθος",  // 131
    "Τα μεγέθη δείχνουν τον χώρο που πραγματικά καταλαμβάνεται στον δίσκο.",  // 132
    "Μικρά αρχεία",  // 133
    "Παραμονή σε ένα σύστημα αρχείων",  // 134
    "Σύστημα",  // 135
    "Περιοχές συστήματος (ανήκουν στον root)",  // 136
    "Οι φάκελοι συστήματος δεν είναι ορατοί σε αυτό το απομονωμένο περιβάλλον.",  // 137
    "Δεν ήταν δυνατή η δημιουργία του συμπιεσμένου αρχείου.",  // 138
    "Το συμπιεσμένο αρχείο τοποθετείται δίπλα στον φάκελο, και αυτή η θέση προστατεύεται από εγγραφή.",  // 139
    "Η λίστα διαγραφής είναι κενή.",  // 140
    "Ο φάκελος από τον οποίο προήλθε δεν υπάρχει πια",  // 141
    "Δεν ήταν δυνατή η μετακίνηση του στοιχείου",  // 142
    "Δεν ήταν δυνατή η αφαίρεση του στοιχείου",  // 143
    "Το πρωτότυπο διατηρείται — η χρήση αρχικά αυξάνεται, μέχρι να το διαγράψετε εσείς.",  // 144
    "Η αρχική θέση βρίσκεται σε άλλο σύστημα αρχείων",  // 145
    "Η σάρωση δεν γνωρίζει ακόμη το νέο συμπιεσμένο αρχείο",  // 146
    "Το σύστημα κλειδώνει αυτά τα σημεία για κάθε εφαρμογή. Δεν υπάρχει τίποτα εκεί για να διαγράψετε.",  // 147
    "Τα απορρίμματα περιέχουν ήδη πάρα πολλά αρχεία με αυτό το όνομα",  // 148
    "Τα απορρίμματα δεν περιέχουν πια αυτό το στοιχείο",  // 149
    "Θέμα",  // 150
    "Αυτό μπορεί να διαρκέσει λίγο για μεγάλους φακέλους.",  // 151
    "Αυτός δεν είναι δικός σας φάκελος απορριμμάτων",  // 152
    "Το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση, ρητή ή σιωπηρή. Η χρήση γίνεται με δική σας ευθύνη. Ο δημιουργός δεν φέρει ευθύνη για οποιαδήποτε ζημία προκύψει από τη χρήση αυτού του λογισμικού.",  // 153
    "Δέντρο",  // 154
    "Τύπος",  // 155
    "Πληκτρολογήστε για αναζήτηση",  // 156
    "Ένα επίπεδο πάνω",  // 157
    "Ένα επίπεδο πάνω (Alt+↑)",  // 158
    "Βίντεο",  // 159
    "Προβολή: χρωματιστός χάρτης ή αναπτυσσόμενο δέντρο με ακριβή νούμερα",  // 160
    "Μεγέθυνση",  // 161
    "νεότερα",  // 162
    "παλαιότερα",  // 163
    "δ",  // 164
    "Το «%s» δημιουργήθηκε (%s). Το πρωτότυπο διατηρείται — έτσι η χρήση αρχικά ΑΥΞΑΝΕΤΑΙ, μέχρι να το διαγράψετε εσείς.",  // 165
    "Το «%s» προστατεύεται και δεν μπορεί να μετακινηθεί στα απορρίμματα.",  // 166
    "📦 Συμπίεση φακέλου (tar.gz)",  // 167
    "🗑 Σήμανση για διαγραφή",  // 168
};

const char* const VALUES_es[KEY_COUNT] = {
    "%s archivos",  // 0
    "%s archivos analizados",  // 1
    "%s carpetas omitidas (sin acceso)",  // 2
    "%s carpetas omitidas (montaje remoto o FUSE)",  // 3
    "%s elemento(s) no se pudieron mover a la papelera.",  // 4
    "%s coincidencias",  // 5
    "%s elementos más",  // 6
    "%s movido a la papelera.",  // 7
    "%s problema(s) al analizar o eliminar",  // 8
    "%s problema(s) · %s esperados, omitidos",  // 9
    "%s recuperables",  // 10
    "%s usados · %s libres de %s",  // 11
    "&Archivo",  // 12
    "Ay&uda",  // 13
    "&Herramientas",  // 14
    "&Ver",  // 15
    "1 archivo",  // 16
    "1 coincidencia",  // 17
    "Una carpeta en la ruta de este elemento es un enlace simbólico",  // 18
    "Acerca de %s",  // 19
    "Antigüedad",  // 20
    "Otro elemento tiene ahora su nombre original",  // 21
    "Otro usuario",  // 22
    "Carpeta personal de otro usuario",  // 23
    "Aplicaciones",  // 24
    "Archivos comprimidos",  // 25
    "Sonido",  // 26
    "Automático",  // 27
    "Cachés, node_modules, carpetas temporales, papelera, etc. — contorneados en amarillo",  // 28
    "Cancelar",  // 29
    "Cancelar análisis",  // 30
    "Elegir",  // 31
    "Elija una carpeta o un volumen para ver\ndónde se está usando su espacio.",  // 32
    "Elegir carpeta",  // 33
    "Vaciar",  // 34
    "Cerrar",  // 35
    "Código/Datos",  // 36
    "Color: por tipo de archivo o por antigüedad (mapa de calor)",  // 37
    "Comprimiendo «%s»…",  // 38
    "Copiar",  // 39
    "No se pudo escribir el registro de la papelera",  // 40
    "Contar los enlaces duros una sola vez",  // 41
    "Creado",  // 42
    "Oscuro",  // 43
    "Supr Marcar para eliminar",  // 44
    "Supr Quitar de la lista de eliminación",  // 45
    "Eliminar",  // 46
    "¿Eliminar en su lugar %s elemento(s) de forma permanente? Esta acción no se puede deshacer.",  // 47
    "Error al eliminar",  // 48
    "Lista de eliminación",  // 49
    "Lista de eliminación – los más grandes primero",  // 50
    "Lista de eliminación: %s · %s",  // 51
    "Eliminar permanentemente",  // 52
    "Eliminado",  // 53
    "Falló la eliminación",  // 54
    "Deseleccionar",  // 55
    "Los residuos detectados (cachés, node_modules, carpetas temporales, papelera…) brillan en amarillo. Pulse los elementos uno a uno para eliminarlos.",  // 56
    "Residuo detectado – normalmente se puede eliminar sin riesgo",  // 57
    "Desarrollado por",  // 58
    "Aviso legal",  // 59
    "Descartar aviso",  // 60
    "Documentos",  // 61
    "Arrastre aquí una carpeta o un volumen –\no elija uno para ver adónde se fue su espacio.",  // 62
    "&Salir",  // 63
    "Todo el sistema (/)",  // 64
    "Esperados, omitidos",  // 65
    "Archivo",  // 66
    "Archivos",  // 67
    "Los archivos con varios nombres cuentan una vez — si no, el total supera el espacio en uso.",  // 68
    "Carpeta comprimida",  // 69
    "Carpetas",  // 70
    "Libera: %s",  // 71
    "Ocultar",  // 72
    "Carpeta personal",  // 73
    "Imágenes",  // 74
    "Mostrar en carpeta",  // 75
    "A la subcarpeta más grande",  // 76
    "A la subcarpeta más grande (Alt+↓)",  // 77
    "Los elementos van a la papelera y se pueden restaurar desde allí.",  // 78
    "Los elementos que están en una papelera no se pueden mover a una papelera",  // 79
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
    "Sin coincidencias",  // 97
    "Sin problemas.",  // 98
    "Sin problemas reales.",  // 99
    "No hay ninguna papelera disponible para esta ubicación",  // 100
    "No se eliminó por completo: dentro hay montado otro sistema de archivos, que se dejó como estaba",  // 101
    "No hay nada que mostrar aquí.",  // 102
    "Abrir",  // 103
    "Abrir la carpeta actual en el gestor de archivos",  // 104
    "Abrir en el gestor de archivos",  // 105
    "Otros",  // 106
    "Datos privados de otras aplicaciones",  // 107
    "Si no, se incluye todo lo montado por debajo de la carpeta elegida.",  // 108
    "Falló la compresión",  // 109
    "Permiso denegado",  // 110
    "Protegido",  // 111
    "Ubicación protegida del sistema",  // 112
    "Selección rápida",  // 113
    "Error de lectura (sin acceso)",  // 114
    "Error de lectura (montaje omitido)",  // 115
    "Ubicación de solo lectura",  // 116
    "Quitar de la lista de eliminación",  // 117
    "Volver a abrir la última carpeta analizada",  // 118
    "Volver a analizar",  // 119
    "Ejecute esto una vez en una terminal y luego vuelva a iniciar la aplicación:",  // 120
    "Análisis",  // 121
    "Análisis completado: %s archivos",  // 122
    "Análisis iniciado",  // 123
    "Analizando… en %s de %s núcleos de CPU",  // 124
    "Buscar",  // 125
    "Configuración",  // 126
    "Proporción",  // 127
    "Mostrar",  // 128
    "Mostrar todo",  // 129
    "Mostrar registro",  // 130
    "Tamaño",  // 131
    "Los tamaños muestran el espacio realmente ocupado en el disco.",  // 132
    "Archivos pequeños",  // 133
    "Permanecer en un solo sistema de archivos",  // 134
    "Sistema",  // 135
    "Áreas del sistema (propiedad de root)",  // 136
    "Las carpetas del sistema no son visibles en este entorno aislado.",  // 137
    "No se pudo crear el archivo comprimido.",  // 138
    "El archivo comprimido se coloca junto a la carpeta y esa ubicación está protegida contra escritura.",  // 139
    "La lista de eliminación está vacía.",  // 140
    "La carpeta de la que procede ya no existe",  // 141
    "No se pudo mover el elemento",  // 142
    "No se pudo eliminar el elemento",  // 143
    "Se conserva el original — el uso aumenta al principio, hasta que lo elimine usted mismo.",  // 144
    "La ubicación original está en otro sistema de archivos",  // 145
    "El análisis aún no conoce el nuevo archivo comprimido",  // 146
    "El sistema bloquea estos lugares para todas las aplicaciones. Ahí no hay nada que usted pueda eliminar.",  // 147
    "La papelera ya contiene demasiados archivos con ese nombre",  // 148
    "La papelera ya no contiene este elemento",  // 149
    "Tema",  // 150
    "Esto puede tardar un poco en carpetas grandes.",  // 151
    "Esta no es una carpeta de papelera suya",  // 152
    "Este software se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita. Úselo bajo su propia responsabilidad. El autor no será responsable de ningún daño derivado del uso de este software.",  // 153
    "Árbol",  // 154
    "Tipo",  // 155
    "Escriba para buscar",  // 156
    "Subir un nivel",  // 157
    "Subir un nivel (Alt+↑)",  // 158
    "Vídeo",  // 159
    "Vista: mapa de colores o árbol desplegable con cifras exactas",  // 160
    "Acercar",  // 161
    "más reciente",  // 162
    "más antiguo",  // 163
    "s",  // 164
    "«%s» creado (%s). Se conserva el original — así que el uso AUMENTA al principio, hasta que lo elimine usted mismo.",  // 165
    "«%s» está protegido y no se puede mover a la papelera.",  // 166
    "📦 Comprimir carpeta (tar.gz)",  // 167
    "🗑 Marcar para eliminar",  // 168
};

const char* const VALUES_fi[KEY_COUNT] = {
    "%s tiedostoa",  // 0
    "%s tiedostoa skannattu",  // 1
    "%s kansiota ohitettu (ei käyttöoikeutta)",  // 2
    "%s kansiota ohitettu (etä- tai FUSE-liitos)",  // 3
    "%s kohdetta ei voitu siirtää roskakoriin.",  // 4
    "%s osumaa",  // 5
    "%s kohdetta lisää",  // 6
    "%s siirretty roskakoriin.",  // 7
    "%s ongelmaa skannauksessa tai poistossa",  // 8
    "%s ongelmaa · %s odotettua, ohitettu",  // 9
    "%s vapautettavissa",  // 10
    "%s käytössä · %s vapaana / %s",  // 11
    "&Tiedosto",  // 12
    "O&hje",  // 13
    "T&yökalut",  // 14
    "&Näytä",  // 15
    "1 tiedosto",  // 16
    "1 osuma",  // 17
    "Jokin tämän kohteen polun kansioista on symbolinen linkki",  // 18
    "Tietoja sovelluksesta %s",  // 19
    "Ikä",  // 20
    "Toisella kohteella on nyt sen alkuperäinen nimi",  // 21
    "Toinen käyttäjä",  // 22
    "Toisen käyttäjän kotikansio",  // 23
    "Sovellukset",  // 24
    "Arkistot",  // 25
    "Ääni",  // 26
    "Automaattinen",  // 27
    "Välimuistit, node_modules, väliaikaiskansiot, roskakori jne. — keltaisella reunuksella",  // 28
    "Peru",  // 29
    "Peru skannaus",  // 30
    "Valitse",  // 31
    "Valitse kansio tai taltio nähdäksesi,\nmihin tilaa kuluu.",  // 32
    "Valitse kansio",  // 33
    "Tyhjennä",  // 34
    "Sulje",  // 35
    "Koodi/data",  // 36
    "Väri: tiedostotyypin tai iän mukaan (lämpökartta)",  // 37
    "Pakataan ”%s” …",  // 38
    "Kopioi",  // 39
    "Roskakorin tietuetta ei voitu kirjoittaa",  // 40
    "Laske kovat linkit vain kerran",  // 41
    "Luotu",  // 42
    "Tumma",  // 43
    "Del Merkitse poistettavaksi",  // 44
    "Del Poista poistolistalta",  // 45
    "Poista",  // 46
    "Poistetaanko sen sijaan %s kohdetta pysyvästi? Tätä ei voi perua.",  // 47
    "Poistovirhe",  // 48
    "Poistolista",  // 49
    "Poistolista – suurimmat ensin",  // 50
    "Poistolista: %s · %s",  // 51
    "Poista pysyvästi",  // 52
    "Poistettu",  // 53
    "Poisto epäonnistui",  // 54
    "Poista valinta",  // 55
    "Tunnistettu roina (välimuistit, node_modules, väliaikaiskansiot, roskakori …) hehkuu keltaisena. Poista kohteet napsauttamalla niitä yksitellen.",  // 56
    "Tunnistettu roina – yleensä turvallista poistaa",  // 57
    "Kehittäjä",  // 58
    "Vastuuvapauslauseke",  // 59
    "Hylkää ilmoitus",  // 60
    "Asiakirjat",  // 61
    "Vedä kansio tai taltio tähän –\ntai valitse yksi nähdäksesi, mihin tila on mennyt.",  // 62
    "&Lopeta",  // 63
    "Koko järjestelmä (/)",  // 64
    "Odotettu, ohitettu",  // 65
    "Tiedosto",  // 66
    "Tiedostot",  // 67
    "Monella nimellä olevat tiedostot lasketaan kerran — muuten summa ylittää käytetyn tilan.",  // 68
    "Kansio pakattu",  // 69
    "Kansiot",  // 70
    "Vapauttaa: %s",  // 71
    "Piilota",  // 72
    "Kotikansio",  // 73
    "Kuvat",  // 74
    "Näytä kansiossa",  // 75
    "Suurimpaan alikansioon",  // 76
    "Suurimpaan alikansioon (Alt+↓)",  // 77
    "Kohteet siirtyvät roskakoriin, josta ne voi palauttaa.",  // 78
    "Roskakorissa olevia kohteita ei voi siirtää roskakoriin",  // 79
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
    "Ei osumia",  // 97
    "Ei ongelmia.",  // 98
    "Ei todellisia ongelmia.",  // 99
    "Tälle sijainnille ei ole käytettävissä roskakoria",  // 100
    "Ei poistettu kokonaan: sisällä on liitetty toinen tiedostojärjestelmä, joka jätettiin ennalleen",  // 101
    "Täällä ei ole mitään näytettävää.",  // 102
    "Avaa",  // 103
    "Avaa nykyinen kansio tiedostonhallinnassa",  // 104
    "Avaa tiedostonhallinnassa",  // 105
    "Muut",  // 106
    "Muiden sovellusten yksityiset tiedot",  // 107
    "Muuten mukaan otetaan kaikki, mikä on liitetty valitun kansion alle.",  // 108
    "Pakkaus epäonnistui",  // 109
    "Käyttö estetty",  // 110
    "Suojattu",  // 111
    "Suojattu järjestelmäsijainti",  // 112
    "Pikavalinta",  // 113
    "Lukuvirhe (ei käyttöoikeutta)",  // 114
    "Lukuvirhe (ohitettu liitos)",  // 115
    "Vain luku -sijainti",  // 116
    "Poista poistolistalta",  // 117
    "Avaa viimeksi skannattu kansio uudelleen",  // 118
    "Skannaa uudelleen",  // 119
    "Suorita tämä kerran päätteessä ja käynnistä sitten sovellus uudelleen:",  // 120
    "Skannaus",  // 121
    "Skannaus valmis: %s tiedostoa",  // 122
    "Skannaus aloitettu",  // 123
    "Skannataan … %s/%s suoritinytimellä",  // 124
    "Haku",  // 125
    "Asetukset",  // 126
    "Osuus",  // 127
    "Näytä",  // 128
    "Näytä kaikki",  // 129
    "Näytä loki",  // 130
    "Koko",  // 131
    "Koot kertovat levyltä todellisuudessa varatun tilan.",  // 132
    "Pienet tiedostot",  // 133
    "Pysy yhdessä tiedostojärjestelmässä",  // 134
    "Järjestelmä",  // 135
    "Järjestelmäalueet (omistaja root)",  // 136
    "Järjestelmäkansiot eivät näy tässä hiekkalaatikossa.",  // 137
    "Arkistoa ei voitu luoda.",  // 138
    "Arkisto sijoitetaan kansion viereen, ja se sijainti on kirjoitussuojattu.",  // 139
    "Poistolista on tyhjä.",  // 140
    "Kansiota, josta se tuli, ei enää ole",  // 141
    "Kohdetta ei voitu siirtää",  // 142
    "Kohdetta ei voitu poistaa",  // 143
    "Alkuperäinen säilyy — käyttö kasvaa aluksi, kunnes poistat sen itse.",  // 144
    "Alkuperäinen sijainti on toisessa tiedostojärjestelmässä",  // 145
    "Skannaus ei vielä tiedä uudesta arkistosta",  // 146
    "Järjestelmä lukitsee nämä paikat kaikilta sovelluksilta. Siellä ei ole mitään, mitä voisit poistaa.",  // 147
    "Roskakorissa on jo liian monta samannimistä tiedostoa",  // 148
    "Roskakorissa ei enää ole tätä kohdetta",  // 149
    "Teema",  // 150
    "Suurilla kansioilla tämä voi kestää hetken.",  // 151
    "Tämä ei ole sinun roskakorikansiosi",  // 152
    "Tämä ohjelmisto toimitetaan ”sellaisenaan”, ilman minkäänlaista nimenomaista tai oletettua takuuta. Käyttö omalla vastuulla. Tekijä ei ole vastuussa mistään vahingoista, jotka aiheutuvat tämän ohjelmiston käytöstä.",  // 153
    "Puu",  // 154
    "Tyyppi",  // 155
    "Kirjoita hakeaksesi",  // 156
    "Tasoa ylemmäs",  // 157
    "Tasoa ylemmäs (Alt+↑)",  // 158
    "Video",  // 159
    "Näkymä: värikartta tai laajennettava puu tarkoin luvuin",  // 160
    "Lähennä",  // 161
    "uudempi",  // 162
    "vanhempi",  // 163
    "s",  // 164
    "”%s” luotu (%s). Alkuperäinen säilyy — joten käyttö KASVAA aluksi, kunnes poistat sen itse.",  // 165
    "”%s” on suojattu eikä sitä voi siirtää roskakoriin.",  // 166
    "📦 Pakkaa kansio (tar.gz)",  // 167
    "🗑 Merkitse poistettavaksi",  // 168
};

const char* const VALUES_fr[KEY_COUNT] = {
    "%s fichiers",  // 0
    "%s fichiers analysés",  // 1
    "%s dossiers ignorés (accès refusé)",  // 2
    "%s dossiers ignorés (montage distant ou FUSE)",  // 3
    "%s élément(s) n’ont pas pu être mis à la corbeille.",  // 4
    "%s résultats",  // 5
    "%s autres éléments",  // 6
    "%s mis à la corbeille.",  // 7
    "%s problème(s) lors de l’analyse ou de la suppression",  // 8
    "%s problème(s) · %s attendus, ignorés",  // 9
    "%s récupérables",  // 10
    "%s utilisés · %s libres sur %s",  // 11
    "&Fichier",  // 12
    "&Aide",  // 13
    "&Outils",  // 14
    "A&ffichage",  // 15
    "1 fichier",  // 16
    "1 résultat",  // 17
    "Un dossier sur le chemin de cet élément est un lien symbolique",  // 18
    "À propos de %s",  // 19
    "Âge",  // 20
    "Un autre élément porte maintenant son nom d’origine",  // 21
    "Autre utilisateur",  // 22
    "Dossier personnel d’un autre utilisateur",  // 23
    "Applications",  // 24
    "Archives",  // 25
    "Audio",  // 26
    "Automatique",  // 27
    "Caches, node_modules, dossiers temporaires, corbeille, etc. — entourés en jaune",  // 28
    "Annuler",  // 29
    "Annuler l’analyse",  // 30
    "Choisir",  // 31
    "Choisissez un dossier ou un volume pour voir\noù votre espace est utilisé.",  // 32
    "Choisir un dossier",  // 33
    "Vider",  // 34
    "Fermer",  // 35
    "Code/Données",  // 36
    "Couleur : par type de fichier ou par âge (carte de chaleur)",  // 37
    "Compression de « %s »…",  // 38
    "Copier",  // 39
    "Impossible d’écrire l’information de corbeille",  // 40
    "Ne compter les liens physiques qu’une fois",  // 41
    "Créé",  // 42
    "Sombre",  // 43
    "Suppr Marquer pour suppression",  // 44
    "Suppr Retirer de la liste de suppression",  // 45
    "Supprimer",  // 46
    "Supprimer plutôt %s élément(s) définitivement ? Cette action est irréversible.",  // 47
    "Erreur de suppression",  // 48
    "Liste de suppression",  // 49
    "Liste de suppression – les plus gros d’abord",  // 50
    "Liste de suppression : %s · %s",  // 51
    "Supprimer définitivement",  // 52
    "Supprimé",  // 53
    "Échec de la suppression",  // 54
    "Désélectionner",  // 55
    "Les fichiers superflus détectés (caches, node_modules, dossiers temporaires, corbeille…) brillent en jaune. Cliquez sur les éléments un par un pour les supprimer.",  // 56
    "Fichiers superflus détectés – généralement sans risque à supprimer",  // 57
    "Développé par",  // 58
    "Avertissement",  // 59
    "Masquer l’avis",  // 60
    "Documents",  // 61
    "Faites glisser un dossier ou un volume ici –\nou choisissez-en un pour voir où est passé votre espace.",  // 62
    "&Quitter",  // 63
    "Système entier (/)",  // 64
    "Attendus, ignorés",  // 65
    "Fichier",  // 66
    "Fichiers",  // 67
    "Un fichier sous plusieurs noms compte une fois — sinon le total dépasse l’espace utilisé.",  // 68
    "Dossier compressé",  // 69
    "Dossiers",  // 70
    "Libère : %s",  // 71
    "Masquer",  // 72
    "Dossier personnel",  // 73
    "Images",  // 74
    "Afficher le dossier",  // 75
    "Dans le plus grand sous-dossier",  // 76
    "Dans le plus grand sous-dossier (Alt+↓)",  // 77
    "Les éléments vont dans la corbeille et peuvent y être restaurés.",  // 78
    "Les éléments d’une corbeille ne peuvent pas être placés dans une corbeille",  // 79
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
    "Aucun résultat",  // 97
    "Aucun problème.",  // 98
    "Aucun vrai problème.",  // 99
    "Aucune corbeille n’est disponible pour cet emplacement",  // 100
    "Pas entièrement supprimé : un autre système de fichiers est monté à l’intérieur et a été laissé tel quel",  // 101
    "Rien à afficher ici.",  // 102
    "Ouvrir",  // 103
    "Ouvrir le dossier actuel dans le gestionnaire de fichiers",  // 104
    "Ouvrir dans le gestionnaire de fichiers",  // 105
    "Autre",  // 106
    "Données privées d’autres applications",  // 107
    "Sinon, tout ce qui est monté sous le dossier choisi est inclus.",  // 108
    "Échec de la compression",  // 109
    "Permission refusée",  // 110
    "Protégé",  // 111
    "Emplacement système protégé",  // 112
    "Choix rapide",  // 113
    "Erreur de lecture (accès refusé)",  // 114
    "Erreur de lecture (montage ignoré)",  // 115
    "Emplacement en lecture seule",  // 116
    "Retirer de la liste de suppression",  // 117
    "Rouvrir le dernier dossier analysé",  // 118
    "Réanalyser",  // 119
    "Exécutez ceci une fois dans un terminal, puis relancez l’application :",  // 120
    "Analyse",  // 121
    "Analyse terminée : %s fichiers",  // 122
    "Analyse démarrée",  // 123
    "Analyse en cours… sur %s des %s cœurs du processeur",  // 124
    "Rechercher",  // 125
    "Paramètres",  // 126
    "Part",  // 127
    "Afficher",  // 128
    "Tout afficher",  // 129
    "Afficher le journal",  // 130
    "Taille",  // 131
    "Les tailles indiquent l’espace réellement occupé sur le disque.",  // 132
    "Petits fichiers",  // 133
    "Rester sur un seul système de fichiers",  // 134
    "Système",  // 135
    "Zones système (appartenant à root)",  // 136
    "Les dossiers système ne sont pas visibles dans ce bac à sable.",  // 137
    "L’archive n’a pas pu être créée.",  // 138
    "L’archive est placée à côté du dossier, et cet emplacement est protégé en écriture.",  // 139
    "La liste de suppression est vide.",  // 140
    "Le dossier d’où il vient n’existe plus",  // 141
    "L’élément n’a pas pu être déplacé",  // 142
    "L’élément n’a pas pu être supprimé",  // 143
    "L’original est conservé — l’espace utilisé augmente d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 144
    "L’emplacement d’origine se trouve sur un autre système de fichiers",  // 145
    "L’analyse ne connaît pas encore la nouvelle archive",  // 146
    "Le système verrouille ces emplacements pour toutes les applications. Il n’y a rien à supprimer pour vous.",  // 147
    "La corbeille contient déjà trop de fichiers portant ce nom",  // 148
    "La corbeille ne contient plus cet élément",  // 149
    "Thème",  // 150
    "Cela peut prendre un moment pour les gros dossiers.",  // 151
    "Ce n’est pas un dossier de corbeille qui vous appartient",  // 152
    "Ce logiciel est fourni « tel quel », sans garantie d’aucune sorte, expresse ou implicite. Utilisez-le à vos propres risques. L’auteur ne saurait être tenu responsable des dommages résultant de l’utilisation de ce logiciel.",  // 153
    "Arbre",  // 154
    "Type",  // 155
    "Tapez pour rechercher",  // 156
    "Remonter d’un niveau",  // 157
    "Remonter d’un niveau (Alt+↑)",  // 158
    "Vidéo",  // 159
    "Vue : carte colorée ou arbre dépliable avec les chiffres exacts",  // 160
    "Zoomer",  // 161
    "plus récent",  // 162
    "plus ancien",  // 163
    "s",  // 164
    "« %s » créé (%s). L’original est conservé — l’espace utilisé AUGMENTE donc d’abord, jusqu’à ce que vous le supprimiez vous-même.",  // 165
    "« %s » est protégé et ne peut pas être mis à la corbeille.",  // 166
    "📦 Compresser le dossier (tar.gz)",  // 167
    "🗑 Marquer pour suppression",  // 168
};

const char* const VALUES_he[KEY_COUNT] = {
    "קבצים: %s",  // 0
    "קבצים שנסרקו: %s",  // 1
    "תיקיות שדולגו (אין גישה): %s",  // 2
    "תיקיות שדולגו (עיגון מרוחק או FUSE): %s",  // 3
    "פריטים שלא ניתן היה להעביר לאשפה: %s.",  // 4
    "התאמות: %s",  // 5
    "פריטים נוספים: %s",  // 6
    "%s הועבר לאשפה.",  // 7
    "בעיות במהלך הסריקה או המחיקה: %s",  // 8
    "בעיות: %s · צפויות, דולגו: %s",  // 9
    "ניתן לפנות %s",  // 10
    "בשימוש %s · פנוי %s מתוך %s",  // 11
    "&קובץ",  // 12
    "&עזרה",  // 13
    "&כלים",  // 14
    "&תצוגה",  // 15
    "קובץ אחד",  // 16
    "התאמה אחת",  // 17
    "אחת התיקיות בנתיב לפריט הזה היא קישור סמלי",  // 18
    "על אודות %s",  // 19
    "גיל",  // 20
    "לפריט אחר יש עכשיו את שמו המקורי",  // 21
    "משתמש אחר",  // 22
    "תיקיית הבית של משתמש אחר",  // 23
    "יישומים",  // 24
    "ארכיונים",  // 25
    "שמע",  // 26
    "אוטומטי",  // 27
    "מטמונים, node_modules, תיקיות זמניות, אשפה וכו׳ — מוקפים בצהוב",  // 28
    "ביטול",  // 29
    "ביטול הסריקה",  // 30
    "בחירה",  // 31
    "יש לבחור תיקייה או כרך כדי לראות\nעל מה מנוצל המקום שלך.",  // 32
    "בחירת תיקייה",  // 33
    "ניקוי",  // 34
    "סגירה",  // 35
    "קוד/נתונים",  // 36
    "צבע: לפי סוג קובץ או לפי גיל (מפת חום)",  // 37
    "„%s” נדחס…",  // 38
    "העתקה",  // 39
    "לא ניתן לכתוב את רשומת האשפה",  // 40
    "ספירת קישורים קשיחים פעם אחת בלבד",  // 41
    "נוצר",  // 42
    "כהה",  // 43
    "Del סימון למחיקה",  // 44
    "Del הסרה מרשימת המחיקה",  // 45
    "מחיקה",  // 46
    "למחוק במקום זאת לצמיתות את הפריטים (%s)? לא ניתן לבטל פעולה זו.",  // 47
    "שגיאת מחיקה",  // 48
    "רשימת מחיקה",  // 49
    "רשימת מחיקה – הגדולים תחילה",  // 50
    "רשימת מחיקה: %s · %s",  // 51
    "מחיקה לצמיתות",  // 52
    "נמחק",  // 53
    "המחיקה נכשלה",  // 54
    "ביטול הבחירה",  // 55
    "קבצים מיותרים שזוהו (מטמונים, node_modules, תיקיות זמניות, אשפה …) זוהרים בצהוב. יש ללחוץ על הפריטים אחד אחד כדי למחוק אותם.",  // 56
    "קבצים מיותרים שזוהו – בדרך כלל בטוח להסיר",  // 57
    "פותח על ידי",  // 58
    "כתב ויתור",  // 59
    "סגירת ההודעה",  // 60
    "מסמכים",  // 61
    "יש לגרור לכאן תיקייה או כרך –\nאו לבחור אחד כדי לראות לאן הלך המקום שלך.",  // 62
    "&יציאה",  // 63
    "כל המערכת (/)",  // 64
    "צפויות, דולגו",  // 65
    "קובץ",  // 66
    "קבצים",  // 67
    "קבצים בעלי כמה שמות נספרים פעם אחת — אחרת הסכום עולה על המקום שבשימוש.",  // 68
    "התיקייה נדחסה",  // 69
    "תיקיות",  // 70
    "משחרר: %s",  // 71
    "הסתרה",  // 72
    "תיקיית הבית",  // 73
    "תמונות",  // 74
    "במנהל הקבצים",  // 75
    "אל תת־התיקייה הגדולה ביותר",  // 76
    "אל תת־התיקייה הגדולה ביותר (Alt+↓)",  // 77
    "הפריטים עוברים לאשפה ואפשר לשחזר אותם משם.",  // 78
    "אי אפשר להעביר לאשפה פריטים שנמצאים בתוך אשפה",  // 79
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
    "אין התאמות",  // 97
    "אין בעיות.",  // 98
    "אין בעיות של ממש.",  // 99
    "אין אשפה זמינה עבור מיקום זה",  // 100
    "לא הוסר לגמרי: בתוכו מעוגנת מערכת קבצים אחרת, והיא נשארה כפי שהייתה",  // 101
    "אין כאן מה להציג.",  // 102
    "פתיחה",  // 103
    "פתיחת התיקייה הנוכחית במנהל הקבצים",  // 104
    "פתיחה במנהל הקבצים",  // 105
    "אחר",  // 106
    "נתונים פרטיים של יישומים אחרים",  // 107
    "אחרת ייכלל כל מה שמעוגן מתחת לתיקייה שנבחרה.",  // 108
    "הדחיסה נכשלה",  // 109
    "ההרשאה נדחתה",  // 110
    "מוגן",  // 111
    "מיקום מערכת מוגן",  // 112
    "בחירה מהירה",  // 113
    "שגיאת קריאה (אין גישה)",  // 114
    "שגיאת קריאה (עיגון שדולג)",  // 115
    "מיקום לקריאה בלבד",  // 116
    "הסרה מרשימת המחיקה",  // 117
    "פתיחה מחדש של התיקייה האחרונה שנסרקה",  // 118
    "סריקה מחדש",  // 119
    "יש להריץ זאת פעם אחת במסוף, ואז להפעיל את היישום מחדש:",  // 120
    "סריקה",  // 121
    "הסריקה הושלמה, קבצים: %s",  // 122
    "הסריקה החלה",  // 123
    "סורק … על %s מתוך %s ליבות מעבד",  // 124
    "חיפוש",  // 125
    "הגדרות",  // 126
    "חלק",  // 127
    "הצגה",  // 128
    "הצגת הכול",  // 129
    "הצגת היומן",  // 130
    "גודל",  // 131
    "הגדלים מציגים את המקום שתפוס בפועל בכונן.",  // 132
    "קבצים קטנים",  // 133
    "להישאר במערכת קבצים אחת",  // 134
    "מערכת",  // 135
    "אזורי מערכת (בבעלות root)",  // 136
    "תיקיות המערכת אינן גלויות בארגז חול זה.",  // 137
    "לא ניתן היה ליצור את הארכיון.",  // 138
    "הארכיון נוצר ליד התיקייה, ומיקום זה מוגן מפני כתיבה.",  // 139
    "רשימת המחיקה ריקה.",  // 140
    "התיקייה שממנה הגיע כבר לא קיימת",  // 141
    "לא ניתן היה להעביר את הפריט",  // 142
    "לא ניתן היה להסיר את הפריט",  // 143
    "המקור נשמר — הניצול עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 144
    "המקום המקורי נמצא במערכת קבצים אחרת",  // 145
    "הסריקה עדיין לא יודעת על הארכיון החדש",  // 146
    "המערכת נועלת מקומות אלה בפני כל יישום. אין שם שום דבר שאפשר למחוק.",  // 147
    "באשפה כבר יש יותר מדי קבצים בשם הזה",  // 148
    "הפריט הזה כבר לא נמצא באשפה",  // 149
    "ערכת נושא",  // 150
    "זה עשוי להימשך זמן מה בתיקיות גדולות.",  // 151
    "זו אינה תיקיית אשפה שלך",  // 152
    "תוכנה זו מסופקת „כמות שהיא”, ללא אחריות מכל סוג שהוא, מפורשת או משתמעת. השימוש באחריותך בלבד. המחבר לא יישא באחריות לכל נזק הנובע מהשימוש בתוכנה זו.",  // 153
    "עץ",  // 154
    "סוג",  // 155
    "יש להקליד לחיפוש",  // 156
    "רמה אחת למעלה",  // 157
    "רמה אחת למעלה (Alt+↑)",  // 158
    "וידאו",  // 159
    "תצוגה: מפה צבעונית או עץ נפתח עם נתונים מדויקים",  // 160
    "התקרבות",  // 161
    "חדש יותר",  // 162
    "ישן יותר",  // 163
    "שנ׳",  // 164
    "„%s” נוצר (%s). המקור נשמר — לכן הניצול דווקא עולה בתחילה, עד שתמחקו אותו בעצמכם.",  // 165
    "„%s” מוגן ולא ניתן להעבירו לאשפה.",  // 166
    "📦 דחיסת התיקייה (tar.gz)",  // 167
    "🗑 סימון למחיקה",  // 168
};

const char* const VALUES_hu[KEY_COUNT] = {
    "%s fájl",  // 0
    "%s fájl átvizsgálva",  // 1
    "%s mappa kihagyva (nincs hozzáférés)",  // 2
    "%s mappa kihagyva (távoli vagy FUSE-csatolás)",  // 3
    "%s elemet nem sikerült áthelyezni a Kukába.",  // 4
    "%s találat",  // 5
    "További %s elem",  // 6
    "%s áthelyezve a Kukába.",  // 7
    "%s probléma a vizsgálat vagy a törlés során",  // 8
    "%s probléma · %s várt, kihagyva",  // 9
    "%s felszabadítható",  // 10
    "%s foglalt · %s szabad, összesen %s",  // 11
    "&Fájl",  // 12
    "&Súgó",  // 13
    "&Eszközök",  // 14
    "&Nézet",  // 15
    "1 fájl",  // 16
    "1 találat",  // 17
    "Az elemhez vezető úton az egyik mappa szimbolikus link",  // 18
    "A(z) %s névjegye",  // 19
    "Kor",  // 20
    "Az eredeti nevét most egy másik elem viseli",  // 21
    "Másik felhasználó",  // 22
    "Egy másik felhasználó saját mappája",  // 23
    "Alkalmazások",  // 24
    "Archívumok",  // 25
    "Hang",  // 26
    "Automatikus",  // 27
    "Gyorsítótárak, node_modules, ideiglenes mappák, Kuka stb. — sárga keretben",  // 28
    "Mégse",  // 29
    "Vizsgálat megszakítása",  // 30
    "Kiválasztás",  // 31
    "Válasszon egy mappát vagy kötetet, hogy lássa,\nmi foglalja a helyet.",  // 32
    "Mappa kiválasztása",  // 33
    "Ürítés",  // 34
    "Bezárás",  // 35
    "Kód/adat",  // 36
    "Szín: fájltípus vagy kor szerint (hőtérkép)",  // 37
    "„%s” tömörítése…",  // 38
    "Másolás",  // 39
    "Nem sikerült írni a Kuka-bejegyzést",  // 40
    "Kemény hivatkozások számolása csak egyszer",  // 41
    "Létrehozva",  // 42
    "Sötét",  // 43
    "Del Megjelölés törlésre",  // 44
    "Del Eltávolítás a törlési listáról",  // 45
    "Törlés",  // 46
    "Inkább véglegesen törli a(z) %s elemet? Ez nem vonható vissza.",  // 47
    "Törlési hiba",  // 48
    "Törlési lista",  // 49
    "Törlési lista – a legnagyobbak elöl",  // 50
    "Törlési lista: %s · %s",  // 51
    "Végleges törlés",  // 52
    "Törölve",  // 53
    "A törlés sikertelen",  // 54
    "Kijelölés megszüntetése",  // 55
    "A felismert felesleges adatok (gyorsítótárak, node_modules, ideiglenes mappák, Kuka…) sárgán világítanak. A törléshez kattintson az elemekre egyenként.",  // 56
    "Felismert felesleges adat – általában biztonságosan eltávolítható",  // 57
    "Fejlesztő",  // 58
    "Felelősségkizárás",  // 59
    "Értesítés elvetése",  // 60
    "Dokumentumok",  // 61
    "Húzzon ide egy mappát vagy kötetet –\nvagy válasszon egyet, hogy lássa, hová lett a hely.",  // 62
    "&Kilépés",  // 63
    "Teljes rendszer (/)",  // 64
    "Várt, kihagyva",  // 65
    "Fájl",  // 66
    "Fájlok",  // 67
    "A több nevű fájlok egyszer számítanak — különben az összeg meghaladja a foglalt helyet.",  // 68
    "Mappa tömörítve",  // 69
    "Mappák",  // 70
    "Felszabadít: %s",  // 71
    "Elrejtés",  // 72
    "Saját mappa",  // 73
    "Képek",  // 74
    "Fájlkezelőben",  // 75
    "A legnagyobb almappába",  // 76
    "A legnagyobb almappába (Alt+↓)",  // 77
    "Az elemek a Kukába kerülnek, és onnan visszaállíthatók.",  // 78
    "A Kukában lévő elemek nem helyezhetők át a Kukába",  // 79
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
    "Nincs találat",  // 97
    "Nincs probléma.",  // 98
    "Nincs valódi probléma.",  // 99
    "Ehhez a helyhez nem érhető el Kuka",  // 100
    "Nem törlődött teljesen: benne egy másik fájlrendszer van csatolva, amely érintetlen maradt",  // 101
    "Itt nincs mit megjeleníteni.",  // 102
    "Megnyitás",  // 103
    "Az aktuális mappa megnyitása a fájlkezelőben",  // 104
    "Megnyitás a fájlkezelőben",  // 105
    "Egyéb",  // 106
    "Más alkalmazások személyes adatai",  // 107
    "Különben minden beleszámít, ami a választott mappa alá van csatolva.",  // 108
    "A tömörítés sikertelen",  // 109
    "Hozzáférés megtagadva",  // 110
    "Védett",  // 111
    "Védett rendszerhely",  // 112
    "Gyors választás",  // 113
    "Olvasási hiba (nincs hozzáférés)",  // 114
    "Olvasási hiba (kihagyott csatolás)",  // 115
    "Csak olvasható hely",  // 116
    "Eltávolítás a törlési listáról",  // 117
    "A legutóbb vizsgált mappa újbóli megnyitása",  // 118
    "Újravizsgálás",  // 119
    "Futtassa ezt egyszer egy terminálban, majd indítsa újra az alkalmazást:",  // 120
    "Vizsgálat",  // 121
    "A vizsgálat kész: %s fájl",  // 122
    "A vizsgálat elindult",  // 123
    "Vizsgálat… %s / %s processzormagon",  // 124
    "Keresés",  // 125
    "Beállítások",  // 126
    "Arány",  // 127
    "Megjelenítés",  // 128
    "Összes megjelenítése",  // 129
    "Napló megjelenítése",  // 130
    "Méret",  // 131
    "A méretek a lemezen ténylegesen foglalt helyet mutatják.",  // 132
    "Kis fájlok",  // 133
    "Maradás egy fájlrendszeren",  // 134
    "Rendszer",  // 135
    "Rendszerterületek (a root tulajdonában)",  // 136
    "A rendszermappák nem láthatók ebben a homokozóban.",  // 137
    "Az archívumot nem sikerült létrehozni.",  // 138
    "Az archívum a mappa mellé kerül, és ez a hely írásvédett.",  // 139
    "A törlési lista üres.",  // 140
    "A mappa, ahonnan származik, már nem létezik",  // 141
    "Az elemet nem sikerült áthelyezni",  // 142
    "Az elemet nem sikerült eltávolítani",  // 143
    "Az eredeti megmarad — a foglalt hely először nő, amíg saját maga nem törli.",  // 144
    "Az eredeti hely egy másik fájlrendszeren van",  // 145
    "A vizsgálat még nem tud az új archívumról",  // 146
    "A rendszer ezeket a helyeket minden alkalmazás elől elzárja. Nincs ott semmi, amit törölhetne.",  // 147
    "A Kukában már túl sok ilyen nevű fájl van",  // 148
    "A Kuka már nem tartalmazza ezt az elemet",  // 149
    "Téma",  // 150
    "Nagy mappáknál ez eltarthat egy ideig.",  // 151
    "Ez nem az Ön Kuka mappája",  // 152
    "Ez a szoftver „ahogy van” állapotban érhető el, mindenféle kifejezett vagy vélelmezett garancia nélkül. Használata saját felelősségre történik. A szerző nem felel a szoftver használatából eredő semmilyen kárért.",  // 153
    "Fa",  // 154
    "Típus",  // 155
    "Gépeljen a kereséshez",  // 156
    "Egy szinttel feljebb",  // 157
    "Egy szinttel feljebb (Alt+↑)",  // 158
    "Videó",  // 159
    "Nézet: színes térkép vagy kibontható fa pontos számokkal",  // 160
    "Nagyítás",  // 161
    "újabb",  // 162
    "régebbi",  // 163
    "mp",  // 164
    "„%s” létrehozva (%s). Az eredeti megmarad — így a foglalt hely először NŐ, amíg saját maga nem törli.",  // 165
    "„%s” védett, ezért nem helyezhető át a Kukába.",  // 166
    "📦 Mappa tömörítése (tar.gz)",  // 167
    "🗑 Megjelölés törlésre",  // 168
};

const char* const VALUES_it[KEY_COUNT] = {
    "%s file",  // 0
    "%s file analizzati",  // 1
    "%s cartelle saltate (nessun accesso)",  // 2
    "%s cartelle saltate (mount remoto o FUSE)",  // 3
    "Impossibile spostare nel cestino %s elemento/i.",  // 4
    "%s risultati",  // 5
    "Altri %s elementi",  // 6
    "%s spostato nel cestino.",  // 7
    "%s problema/i durante l'analisi o l'eliminazione",  // 8
    "%s problema/i · %s previsti, saltati",  // 9
    "%s recuperabili",  // 10
    "%s usati · %s liberi su %s",  // 11
    "&File",  // 12
    "&Aiuto",  // 13
    "S&trumenti",  // 14
    "&Visualizza",  // 15
    "1 file",  // 16
    "1 risultato",  // 17
    "Una cartella nel percorso di questo elemento è un collegamento simbolico",  // 18
    "Informazioni su %s",  // 19
    "Età",  // 20
    "Un altro elemento ha ora il suo nome originale",  // 21
    "Altro utente",  // 22
    "Cartella home di un altro utente",  // 23
    "Applicazioni",  // 24
    "Archivi",  // 25
    "Audio",  // 26
    "Automatico",  // 27
    "Cache, node_modules, cartelle temporanee, cestino, ecc. — contornati in giallo",  // 28
    "Annulla",  // 29
    "Annulla analisi",  // 30
    "Scegli",  // 31
    "Scegli una cartella o un volume per vedere\ndove viene usato il tuo spazio.",  // 32
    "Scegli cartella",  // 33
    "Svuota",  // 34
    "Chiudi",  // 35
    "Codice/Dati",  // 36
    "Colore: per tipo di file o per età (mappa di calore)",  // 37
    "Compressione di «%s»…",  // 38
    "Copia",  // 39
    "Impossibile scrivere le informazioni del cestino",  // 40
    "Conta i collegamenti fisici una sola volta",  // 41
    "Creato",  // 42
    "Scuro",  // 43
    "Canc Segna per l'eliminazione",  // 44
    "Canc Rimuovi dall'elenco di eliminazione",  // 45
    "Elimina",  // 46
    "Eliminare invece definitivamente %s elemento/i? L'operazione non può essere annullata.",  // 47
    "Errore di eliminazione",  // 48
    "Elenco di eliminazione",  // 49
    "Elenco di eliminazione – prima i più grandi",  // 50
    "Elenco di eliminazione: %s · %s",  // 51
    "Elimina definitivamente",  // 52
    "Eliminato",  // 53
    "Eliminazione non riuscita",  // 54
    "Deseleziona",  // 55
    "I file superflui rilevati (cache, node_modules, cartelle temporanee, cestino…) si illuminano di giallo. Fai clic sui singoli elementi per eliminarli.",  // 56
    "File superflui rilevati – di solito si possono rimuovere senza rischi",  // 57
    "Sviluppato da",  // 58
    "Esclusione di responsabilità",  // 59
    "Ignora avviso",  // 60
    "Documenti",  // 61
    "Trascina qui una cartella o un volume –\noppure scegline uno per vedere dov'è finito il tuo spazio.",  // 62
    "&Esci",  // 63
    "Intero sistema (/)",  // 64
    "Previsti, saltati",  // 65
    "File",  // 66
    "File",  // 67
    "I file con più nomi contano una sola volta — altrimenti il totale supera lo spazio in uso.",  // 68
    "Cartella compressa",  // 69
    "Cartelle",  // 70
    "Libera: %s",  // 71
    "Nascondi",  // 72
    "Cartella home",  // 73
    "Immagini",  // 74
    "Nel gestore di file",  // 75
    "Nella sottocartella più grande",  // 76
    "Nella sottocartella più grande (Alt+↓)",  // 77
    "Gli elementi finiscono nel cestino e da lì possono essere ripristinati.",  // 78
    "Gli elementi che si trovano in un cestino non possono essere spostati in un cestino",  // 79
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
    "Nessun risultato",  // 97
    "Nessun problema.",  // 98
    "Nessun problema reale.",  // 99
    "Nessun cestino disponibile per questa posizione",  // 100
    "Non rimosso del tutto: all’interno è montato un altro file system, che è stato lasciato com’era",  // 101
    "Niente da mostrare qui.",  // 102
    "Apri",  // 103
    "Apri la cartella corrente nel gestore di file",  // 104
    "Apri nel gestore di file",  // 105
    "Altro",  // 106
    "Dati privati di altre app",  // 107
    "Altrimenti viene incluso tutto ciò che è montato sotto la cartella scelta.",  // 108
    "Compressione non riuscita",  // 109
    "Permesso negato",  // 110
    "Protetto",  // 111
    "Posizione di sistema protetta",  // 112
    "Scelta rapida",  // 113
    "Errore di lettura (nessun accesso)",  // 114
    "Errore di lettura (mount saltato)",  // 115
    "Posizione di sola lettura",  // 116
    "Rimuovi dall'elenco di eliminazione",  // 117
    "Riapri l'ultima cartella analizzata",  // 118
    "Rianalizza",  // 119
    "Esegui questo comando una volta in un terminale, poi riavvia l'app:",  // 120
    "Analisi",  // 121
    "Analisi completata: %s file",  // 122
    "Analisi avviata",  // 123
    "Analisi in corso… su %s di %s core della CPU",  // 124
    "Cerca",  // 125
    "Impostazioni",  // 126
    "Quota",  // 127
    "Mostra",  // 128
    "Mostra tutto",  // 129
    "Mostra registro",  // 130
    "Dimensione",  // 131
    "Le dimensioni mostrano lo spazio effettivamente occupato sul disco.",  // 132
    "File piccoli",  // 133
    "Resta su un solo file system",  // 134
    "Sistema",  // 135
    "Aree di sistema (di proprietà di root)",  // 136
    "Le cartelle di sistema non sono visibili in questa sandbox.",  // 137
    "Impossibile creare l'archivio.",  // 138
    "L'archivio viene creato accanto alla cartella, e quella posizione è protetta da scrittura.",  // 139
    "L'elenco di eliminazione è vuoto.",  // 140
    "La cartella da cui proviene non esiste più",  // 141
    "Impossibile spostare l'elemento",  // 142
    "Impossibile rimuovere l’elemento",  // 143
    "L'originale viene mantenuto — lo spazio usato all'inizio aumenta, finché non lo elimini tu.",  // 144
    "La posizione originale si trova su un altro file system",  // 145
    "L'analisi non conosce ancora il nuovo archivio",  // 146
    "Il sistema blocca questi luoghi a tutte le app. Lì non c'è niente che tu possa eliminare.",  // 147
    "Il cestino contiene già troppi file con quel nome",  // 148
    "Il cestino non contiene più questo elemento",  // 149
    "Tema",  // 150
    "Per cartelle grandi può richiedere un po' di tempo.",  // 151
    "Questa non è una cartella del cestino di tua proprietà",  // 152
    "Questo software viene fornito «così com'è», senza garanzie di alcun tipo, esplicite o implicite. L'uso è a proprio rischio. L'autore non sarà responsabile di alcun danno derivante dall'uso di questo software.",  // 153
    "Albero",  // 154
    "Tipo",  // 155
    "Digita per cercare",  // 156
    "Su di un livello",  // 157
    "Su di un livello (Alt+↑)",  // 158
    "Video",  // 159
    "Vista: mappa a colori o albero espandibile con cifre esatte",  // 160
    "Ingrandisci",  // 161
    "più recente",  // 162
    "più vecchio",  // 163
    "s",  // 164
    "«%s» creato (%s). L'originale viene mantenuto — quindi all'inizio lo spazio usato AUMENTA, finché non lo elimini tu.",  // 165
    "«%s» è protetto e non può essere spostato nel cestino.",  // 166
    "📦 Comprimi cartella (tar.gz)",  // 167
    "🗑 Segna per l'eliminazione",  // 168
};

const char* const VALUES_ja[KEY_COUNT] = {
    "%s 個のファイル",  // 0
    "%s 個のファイルをスキャン済み",  // 1
    "%s 個のフォルダーをスキップしました (アクセス権なし)",  // 2
    "%s 個のフォルダーをスキップしました (リモートまたは FUSE マウント)",  // 3
    "%s 個の項目をゴミ箱に移動できませんでした。",  // 4
    "%s 件の一致",  // 5
    "ほか %s 個の項目",  // 6
    "%s をゴミ箱に移動しました。",  // 7
    "スキャンまたは削除中に %s 件の問題",  // 8
    "%s 件の問題 · %s 件は想定内でスキップ",  // 9
    "%s を解放可能",  // 10
    "%s 使用中 · %s 空き (全体 %s)",  // 11
    "ファイル(&F)",  // 12
    "ヘルプ(&H)",  // 13
    "ツール(&T)",  // 14
    "表示(&V)",  // 15
    "1 個のファイル",  // 16
    "1 件の一致",  // 17
    "この項目へのパス上のフォルダーがシンボリックリンクです",  // 18
    "%s について",  // 19
    "経過期間",  // 20
    "元の名前は現在ほかの項目が使っています",  // 21
    "別のユーザー",  // 22
    "別のユーザーのホームフォルダー",  // 23
    "アプリケーション",  // 24
    "アーカイブ",  // 25
    "オーディオ",  // 26
    "自動",  // 27
    "キャッシュ、node_modules、一時フォルダー、ゴミ箱など — 黄色の枠で表示",  // 28
    "キャンセル",  // 29
    "スキャンを中止",  // 30
    "選択",  // 31
    "フォルダーまたはボリュームを選択すると、\n容量が何に使われているかを確認できます。",  // 32
    "フォルダーを選択",  // 33
    "クリア",  // 34
    "閉じる",  // 35
    "コード/データ",  // 36
    "色: ファイルの種類別または経過期間別 (ヒートマップ)",  // 37
    "「%s」を圧縮しています…",  // 38
    "コピー",  // 39
    "ゴミ箱の情報を書き込めませんでした",  // 40
    "ハードリンクは 1 回だけ数える",  // 41
    "作成日時",  // 42
    "ダーク",  // 43
    "Del 削除対象に追加",  // 44
    "Del 削除リストから外す",  // 45
    "削除",  // 46
    "代わりに %s 個の項目を完全に削除しますか? この操作は元に戻せません。",  // 47
    "削除エラー",  // 48
    "削除リスト",  // 49
    "削除リスト – 大きい順",  // 50
    "削除リスト: %s · %s",  // 51
    "完全に削除",  // 52
    "削除済み",  // 53
    "削除に失敗しました",  // 54
    "選択を解除",  // 55
    "検出された不要データ (キャッシュ、node_modules、一時フォルダー、ゴミ箱…) は黄色に光ります。削除するには項目を個別にクリックしてください。",  // 56
    "検出された不要データ – 通常は安全に削除できます",  // 57
    "開発",  // 58
    "免責事項",  // 59
    "通知を閉じる",  // 60
    "ドキュメント",  // 61
    "ここにフォルダーまたはボリュームをドラッグするか –\n選択して、容量がどこに使われたかを確認しましょう。",  // 62
    "終了(&X)",  // 63
    "システム全体 (/)",  // 64
    "想定内、スキップ",  // 65
    "ファイル",  // 66
    "ファイル数",  // 67
    "複数の名前を持つファイルは 1 回だけ数えます — そうしないと合計が使用中の容量を超えます。",  // 68
    "フォルダーを圧縮しました",  // 69
    "フォルダー",  // 70
    "解放される容量: %s",  // 71
    "隠す",  // 72
    "ホームフォルダー",  // 73
    "画像",  // 74
    "フォルダーを開く",  // 75
    "最大のサブフォルダーへ",  // 76
    "最大のサブフォルダーへ (Alt+↓)",  // 77
    "項目はゴミ箱に移動され、そこから元に戻せます。",  // 78
    "ゴミ箱の中の項目はゴミ箱に移動できません",  // 79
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
    "一致なし",  // 97
    "問題はありません。",  // 98
    "実際の問題はありません。",  // 99
    "この場所で使えるゴミ箱がありません",  // 100
    "完全には削除されませんでした: 中に別のファイルシステムがマウントされており、そのまま残しました",  // 101
    "ここに表示するものはありません。",  // 102
    "開く",  // 103
    "現在のフォルダーをファイルマネージャーで開く",  // 104
    "ファイルマネージャーで開く",  // 105
    "その他",  // 106
    "他のアプリの非公開データ",  // 107
    "オフにすると、選択したフォルダーの下にマウントされたものもすべて含めます。",  // 108
    "圧縮に失敗しました",  // 109
    "アクセスが拒否されました",  // 110
    "保護",  // 111
    "保護されたシステムの場所",  // 112
    "クイック選択",  // 113
    "読み取りエラー (アクセス権なし)",  // 114
    "読み取りエラー (マウントをスキップ)",  // 115
    "読み取り専用の場所",  // 116
    "削除リストから外す",  // 117
    "前回スキャンしたフォルダーを再度開く",  // 118
    "再スキャン",  // 119
    "端末でこれを一度実行してから、アプリを起動し直してください:",  // 120
    "スキャン",  // 121
    "スキャン完了: %s 個のファイル",  // 122
    "スキャンを開始しました",  // 123
    "スキャン中… %s / %s 個の CPU コアを使用",  // 124
    "検索",  // 125
    "設定",  // 126
    "割合",  // 127
    "表示",  // 128
    "すべて表示",  // 129
    "ログを表示",  // 130
    "サイズ",  // 131
    "サイズはディスク上で実際に占有している容量です。",  // 132
    "小さなファイル",  // 133
    "1 つのファイルシステム内に留める",  // 134
    "システム",  // 135
    "システム領域 (root 所有)",  // 136
    "このサンドボックスではシステムフォルダーは表示されません。",  // 137
    "アーカイブを作成できませんでした。",  // 138
    "アーカイブはフォルダーの隣に作成されますが、その場所は書き込み禁止です。",  // 139
    "削除リストは空です。",  // 140
    "元のフォルダーはもう存在しません",  // 141
    "項目を移動できませんでした",  // 142
    "項目を削除できませんでした",  // 143
    "元のフォルダーは残ります — 自分で削除するまで、使用量はいったん増えます。",  // 144
    "元の場所は別のファイルシステム上にあります",  // 145
    "スキャン結果には新しいアーカイブがまだ反映されていません",  // 146
    "これらの場所はシステムによりすべてのアプリから保護されています。ここに削除できるものはありません。",  // 147
    "ゴミ箱には同じ名前のファイルがすでに多すぎます",  // 148
    "この項目はもうゴミ箱にありません",  // 149
    "テーマ",  // 150
    "大きなフォルダーでは時間がかかる場合があります。",  // 151
    "これはあなたのゴミ箱フォルダーではありません",  // 152
    "本ソフトウェアは「現状のまま」提供され、明示または黙示を問わず、いかなる保証もありません。ご利用は自己責任でお願いします。作者は本ソフトウェアの使用により生じたいかなる損害についても責任を負いません。",  // 153
    "ツリー",  // 154
    "種類",  // 155
    "入力して検索",  // 156
    "1 つ上の階層へ",  // 157
    "1 つ上の階層へ (Alt+↑)",  // 158
    "ビデオ",  // 159
    "表示: 色分けマップ、または正確な数値付きの展開可能なツリー",  // 160
    "ズームイン",  // 161
    "新しい",  // 162
    "古い",  // 163
    "秒",  // 164
    "「%s」を作成しました (%s)。元のフォルダーは残ります — そのため、自分で削除するまで使用量はいったん増えます。",  // 165
    "「%s」は保護されているため、ゴミ箱に移動できません。",  // 166
    "📦 フォルダーを圧縮 (tar.gz)",  // 167
    "🗑 削除対象に追加",  // 168
};

const char* const VALUES_ko[KEY_COUNT] = {
    "파일 %s개",  // 0
    "파일 %s개 검사함",  // 1
    "폴더 %s개 건너뜀 (접근 권한 없음)",  // 2
    "폴더 %s개 건너뜀 (원격 또는 FUSE 마운트)",  // 3
    "항목 %s개를 휴지통으로 옮기지 못했습니다.",  // 4
    "일치 항목 %s개",  // 5
    "항목 %s개 더 있음",  // 6
    "%s을(를) 휴지통으로 옮겼습니다.",  // 7
    "검사 또는 삭제 중 문제 %s개",  // 8
    "문제 %s개 · 예상된 항목 %s개 건너뜀",  // 9
    "%s 확보 가능",  // 10
    "%s 사용 중 · %s 남음 (전체 %s)",  // 11
    "파일(&F)",  // 12
    "도움말(&H)",  // 13
    "도구(&T)",  // 14
    "보기(&V)",  // 15
    "파일 1개",  // 16
    "일치 항목 1개",  // 17
    "이 항목으로 가는 경로의 폴더가 심볼릭 링크입니다",  // 18
    "%s 정보",  // 19
    "기간",  // 20
    "다른 항목이 지금 원래 이름을 쓰고 있습니다",  // 21
    "다른 사용자",  // 22
    "다른 사용자의 홈 폴더",  // 23
    "응용 프로그램",  // 24
    "압축 파일",  // 25
    "오디오",  // 26
    "자동",  // 27
    "캐시, node_modules, 임시 폴더, 휴지통 등 — 노란색 테두리로 표시",  // 28
    "취소",  // 29
    "검사 취소",  // 30
    "선택",  // 31
    "폴더나 볼륨을 선택하면\n공간이 어디에 쓰이는지 볼 수 있습니다.",  // 32
    "폴더 선택",  // 33
    "비우기",  // 34
    "닫기",  // 35
    "코드/데이터",  // 36
    "색상: 파일 형식별 또는 기간별 (히트맵)",  // 37
    "“%s” 압축 중…",  // 38
    "복사",  // 39
    "휴지통 기록을 쓸 수 없습니다",  // 40
    "하드 링크는 한 번만 세기",  // 41
    "만든 날짜",  // 42
    "어둡게",  // 43
    "Del 삭제 대상으로 표시",  // 44
    "Del 삭제 목록에서 제거",  // 45
    "삭제",  // 46
    "대신 항목 %s개를 영구 삭제할까요? 이 작업은 되돌릴 수 없습니다.",  // 47
    "삭제 오류",  // 48
    "삭제 목록",  // 49
    "삭제 목록 – 큰 항목부터",  // 50
    "삭제 목록: %s · %s",  // 51
    "영구 삭제",  // 52
    "삭제됨",  // 53
    "삭제 실패",  // 54
    "선택 해제",  // 55
    "감지된 불필요한 파일(캐시, node_modules, 임시 폴더, 휴지통 …)은 노란색으로 빛납니다. 삭제하려면 항목을 하나씩 클릭하세요.",  // 56
    "감지된 불필요한 파일 – 보통 안전하게 지울 수 있음",  // 57
    "개발",  // 58
    "면책 조항",  // 59
    "알림 닫기",  // 60
    "문서",  // 61
    "폴더나 볼륨을 여기로 끌어 놓거나 –\n하나를 선택해 공간이 어디로 갔는지 확인하세요.",  // 62
    "끝내기(&X)",  // 63
    "전체 시스템 (/)",  // 64
    "예상됨, 건너뜀",  // 65
    "파일",  // 66
    "파일 수",  // 67
    "여러 이름을 가진 파일은 한 번만 셉니다 — 그렇지 않으면 합계가 사용 중인 공간을 넘습니다.",  // 68
    "폴더 압축됨",  // 69
    "폴더",  // 70
    "확보되는 공간: %s",  // 71
    "숨기기",  // 72
    "홈 폴더",  // 73
    "이미지",  // 74
    "파일 관리자에서 보기",  // 75
    "가장 큰 하위 폴더로",  // 76
    "가장 큰 하위 폴더로 (Alt+↓)",  // 77
    "항목은 휴지통으로 이동하며 거기서 복원할 수 있습니다.",  // 78
    "휴지통 안의 항목은 휴지통으로 옮길 수 없습니다",  // 79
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
    "일치 항목 없음",  // 97
    "문제가 없습니다.",  // 98
    "실제 문제는 없습니다.",  // 99
    "이 위치에서 사용할 수 있는 휴지통이 없습니다",  // 100
    "완전히 제거되지 않음: 안에 다른 파일 시스템이 마운트되어 있어 그대로 두었습니다",  // 101
    "여기에 표시할 항목이 없습니다.",  // 102
    "열기",  // 103
    "현재 폴더를 파일 관리자에서 열기",  // 104
    "파일 관리자에서 열기",  // 105
    "기타",  // 106
    "다른 앱의 개인 데이터",  // 107
    "끄면 선택한 폴더 아래에 마운트된 모든 것이 포함됩니다.",  // 108
    "압축 실패",  // 109
    "권한이 거부되었습니다",  // 110
    "보호됨",  // 111
    "보호된 시스템 위치",  // 112
    "빠른 선택",  // 113
    "읽기 오류 (접근 권한 없음)",  // 114
    "읽기 오류 (마운트 건너뜀)",  // 115
    "읽기 전용 위치",  // 116
    "삭제 목록에서 제거",  // 117
    "마지막으로 검사한 폴더 다시 열기",  // 118
    "다시 검사",  // 119
    "터미널에서 다음 명령을 한 번 실행한 후 앱을 다시 시작하세요:",  // 120
    "검사",  // 121
    "검사 완료: 파일 %s개",  // 122
    "검사 시작됨",  // 123
    "검사 중… CPU 코어 %s/%s개 사용",  // 124
    "검색",  // 125
    "설정",  // 126
    "비율",  // 127
    "보기",  // 128
    "모두 보기",  // 129
    "로그 보기",  // 130
    "크기",  // 131
    "크기는 디스크에서 실제로 차지하는 공간입니다.",  // 132
    "작은 파일",  // 133
    "한 파일 시스템 안에서만 검사",  // 134
    "시스템",  // 135
    "시스템 영역 (root 소유)",  // 136
    "이 샌드박스에서는 시스템 폴더가 보이지 않습니다.",  // 137
    "압축 파일을 만들 수 없습니다.",  // 138
    "압축 파일은 폴더 옆에 만들어지는데, 그 위치는 쓰기 금지되어 있습니다.",  // 139
    "삭제 목록이 비어 있습니다.",  // 140
    "원래 있던 폴더가 더 이상 없습니다",  // 141
    "항목을 옮길 수 없습니다",  // 142
    "항목을 제거할 수 없습니다",  // 143
    "원본은 그대로 남습니다 — 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 144
    "원래 위치가 다른 파일 시스템에 있습니다",  // 145
    "검사 결과에 새 압축 파일이 아직 반영되지 않았습니다",  // 146
    "시스템이 이 위치를 모든 앱으로부터 잠급니다. 여기에는 지울 수 있는 것이 없습니다.",  // 147
    "휴지통에 같은 이름의 파일이 이미 너무 많습니다",  // 148
    "휴지통에 이 항목이 더 이상 없습니다",  // 149
    "테마",  // 150
    "큰 폴더는 시간이 걸릴 수 있습니다.",  // 151
    "사용자의 휴지통 폴더가 아닙니다",  // 152
    "이 소프트웨어는 명시적이든 묵시적이든 어떠한 보증도 없이 “있는 그대로” 제공됩니다. 사용에 따른 위험은 본인이 부담합니다. 작성자는 이 소프트웨어의 사용으로 인해 발생하는 어떠한 손해에 대해서도 책임지지 않습니다.",  // 153
    "트리",  // 154
    "형식",  // 155
    "입력하여 검색",  // 156
    "한 단계 위로",  // 157
    "한 단계 위로 (Alt+↑)",  // 158
    "비디오",  // 159
    "보기: 색상 맵 또는 정확한 수치가 있는 펼칠 수 있는 트리",  // 160
    "확대",  // 161
    "최근",  // 162
    "오래됨",  // 163
    "초",  // 164
    "“%s” 만듦 (%s). 원본은 그대로 남습니다 — 그래서 직접 지울 때까지 사용량이 처음에는 늘어납니다.",  // 165
    "“%s”은(는) 보호되어 있어 휴지통으로 옮길 수 없습니다.",  // 166
    "📦 폴더 압축 (tar.gz)",  // 167
    "🗑 삭제 대상으로 표시",  // 168
};

const char* const VALUES_nl[KEY_COUNT] = {
    "%s bestanden",  // 0
    "%s bestanden gescand",  // 1
    "%s mappen overgeslagen (geen toegang)",  // 2
    "%s mappen overgeslagen (externe of FUSE-koppeling)",  // 3
    "%s item(s) konden niet naar de prullenbak worden verplaatst.",  // 4
    "%s resultaten",  // 5
    "Nog %s items",  // 6
    "%s naar de prullenbak verplaatst.",  // 7
    "%s probleem/problemen bij het scannen of verwijderen",  // 8
    "%s probleem/problemen · %s verwacht, overgeslagen",  // 9
    "%s vrij te maken",  // 10
    "%s gebruikt · %s vrij van %s",  // 11
    "&Bestand",  // 12
    "&Help",  // 13
    "E&xtra",  // 14
    "Beel&d",  // 15
    "1 bestand",  // 16
    "1 resultaat",  // 17
    "Een map op het pad naar dit item is een symbolische koppeling",  // 18
    "Over %s",  // 19
    "Leeftijd",  // 20
    "Een ander item heeft nu de oorspronkelijke naam",  // 21
    "Andere gebruiker",  // 22
    "Persoonlijke map van een andere gebruiker",  // 23
    "Toepassingen",  // 24
    "Archieven",  // 25
    "Geluid",  // 26
    "Automatisch",  // 27
    "Caches, node_modules, tijdelijke mappen, prullenbak enz. — geel omlijnd",  // 28
    "Annuleren",  // 29
    "Scan annuleren",  // 30
    "Kiezen",  // 31
    "Kies een map of volume om te zien\nwaar uw ruimte wordt gebruikt.",  // 32
    "Map kiezen",  // 33
    "Wissen",  // 34
    "Sluiten",  // 35
    "Code/gegevens",  // 36
    "Kleur: op bestandstype of op leeftijd (hittekaart)",  // 37
    "‘%s’ wordt gecomprimeerd …",  // 38
    "Kopiëren",  // 39
    "Kon de prullenbakgegevens niet schrijven",  // 40
    "Harde koppelingen slechts één keer tellen",  // 41
    "Aangemaakt",  // 42
    "Donker",  // 43
    "Del Markeren voor verwijdering",  // 44
    "Del Van de verwijderlijst halen",  // 45
    "Verwijderen",  // 46
    "In plaats daarvan %s item(s) definitief verwijderen? Dit kan niet ongedaan worden gemaakt.",  // 47
    "Fout bij verwijderen",  // 48
    "Verwijderlijst",  // 49
    "Verwijderlijst – grootste eerst",  // 50
    "Verwijderlijst: %s · %s",  // 51
    "Definitief verwijderen",  // 52
    "Verwijderd",  // 53
    "Verwijderen mislukt",  // 54
    "Deselecteren",  // 55
    "Gevonden overbodige bestanden (caches, node_modules, tijdelijke mappen, prullenbak …) lichten geel op. Klik items afzonderlijk aan om ze te verwijderen.",  // 56
    "Overbodige bestanden – meestal veilig te verwijderen",  // 57
    "Ontwikkeld door",  // 58
    "Disclaimer",  // 59
    "Melding sluiten",  // 60
    "Documenten",  // 61
    "Sleep een map of volume hierheen –\nof kies er een om te zien waar uw ruimte is gebleven.",  // 62
    "&Afsluiten",  // 63
    "Hele systeem (/)",  // 64
    "Verwacht, overgeslagen",  // 65
    "Bestand",  // 66
    "Bestanden",  // 67
    "Bestanden met meerdere namen tellen één keer — anders overtreft het totaal het gebruik.",  // 68
    "Map gecomprimeerd",  // 69
    "Mappen",  // 70
    "Maakt vrij: %s",  // 71
    "Verbergen",  // 72
    "Persoonlijke map",  // 73
    "Afbeeldingen",  // 74
    "Tonen in map",  // 75
    "Naar de grootste submap",  // 76
    "Naar de grootste submap (Alt+↓)",  // 77
    "Items gaan naar de prullenbak en kunnen daar worden teruggezet.",  // 78
    "Items in een prullenbak kunnen niet naar een prullenbak worden verplaatst",  // 79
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
    "Geen resultaten",  // 97
    "Geen problemen.",  // 98
    "Geen echte problemen.",  // 99
    "Voor deze locatie is geen prullenbak beschikbaar",  // 100
    "Niet volledig verwijderd: er is binnenin een ander bestandssysteem aangekoppeld, dat ongemoeid is gelaten",  // 101
    "Hier is niets te tonen.",  // 102
    "Openen",  // 103
    "Huidige map openen in bestandsbeheerder",  // 104
    "Openen in bestandsbeheerder",  // 105
    "Overig",  // 106
    "Privégegevens van andere apps",  // 107
    "Anders wordt alles meegeteld wat onder de gekozen map is gekoppeld.",  // 108
    "Comprimeren mislukt",  // 109
    "Toegang geweigerd",  // 110
    "Beschermd",  // 111
    "Beschermde systeemlocatie",  // 112
    "Snelkeuze",  // 113
    "Leesfout (geen toegang)",  // 114
    "Leesfout (koppeling overgeslagen)",  // 115
    "Alleen-lezenlocatie",  // 116
    "Van de verwijderlijst halen",  // 117
    "De laatst gescande map opnieuw openen",  // 118
    "Opnieuw scannen",  // 119
    "Voer dit eenmaal uit in een terminal en start de app daarna opnieuw:",  // 120
    "Scannen",  // 121
    "Scan voltooid: %s bestanden",  // 122
    "Scan gestart",  // 123
    "Bezig met scannen … op %s van %s CPU-kernen",  // 124
    "Zoeken",  // 125
    "Instellingen",  // 126
    "Aandeel",  // 127
    "Tonen",  // 128
    "Alles tonen",  // 129
    "Logboek tonen",  // 130
    "Grootte",  // 131
    "Groottes tonen de ruimte die werkelijk op de schijf wordt ingenomen.",  // 132
    "Kleine bestanden",  // 133
    "Op één bestandssysteem blijven",  // 134
    "Systeem",  // 135
    "Systeemgebieden (eigendom van root)",  // 136
    "Systeemmappen zijn niet zichtbaar in deze sandbox.",  // 137
    "Het archief kon niet worden aangemaakt.",  // 138
    "Het archief wordt naast de map geplaatst, en die locatie is schrijfbeveiligd.",  // 139
    "De verwijderlijst is leeg.",  // 140
    "De map waar het vandaan kwam bestaat niet meer",  // 141
    "Het item kon niet worden verplaatst",  // 142
    "Het item kon niet worden verwijderd",  // 143
    "Het origineel blijft bewaard — het gebruik stijgt eerst, totdat u het zelf verwijdert.",  // 144
    "De oorspronkelijke locatie staat op een ander bestandssysteem",  // 145
    "De scan weet nog niets van het nieuwe archief",  // 146
    "Het systeem sluit deze plaatsen af voor elke app. Er is daar niets dat u kunt verwijderen.",  // 147
    "De prullenbak bevat al te veel bestanden met die naam",  // 148
    "De prullenbak bevat dit item niet meer",  // 149
    "Thema",  // 150
    "Bij grote mappen kan dit even duren.",  // 151
    "Dit is geen prullenbakmap van u",  // 152
    "Deze software wordt geleverd ‘zoals ze is’, zonder enige garantie, uitdrukkelijk of stilzwijgend. Gebruik op eigen risico. De auteur is niet aansprakelijk voor schade die voortvloeit uit het gebruik van deze software.",  // 153
    "Boom",  // 154
    "Soort",  // 155
    "Typ om te zoeken",  // 156
    "Eén niveau omhoog",  // 157
    "Eén niveau omhoog (Alt+↑)",  // 158
    "Video",  // 159
    "Weergave: gekleurde kaart of uitklapbare boom met exacte cijfers",  // 160
    "Inzoomen",  // 161
    "nieuwer",  // 162
    "ouder",  // 163
    "s",  // 164
    "‘%s’ aangemaakt (%s). Het origineel blijft bewaard — het gebruik STIJGT dus eerst, totdat u het zelf verwijdert.",  // 165
    "‘%s’ is beschermd en kan niet naar de prullenbak worden verplaatst.",  // 166
    "📦 Map comprimeren (tar.gz)",  // 167
    "🗑 Markeren voor verwijdering",  // 168
};

const char* const VALUES_pl[KEY_COUNT] = {
    "Pliki: %s",  // 0
    "Przeskanowane pliki: %s",  // 1
    "Pominięte katalogi (brak dostępu): %s",  // 2
    "Pominięte katalogi (montowanie zdalne lub FUSE): %s",  // 3
    "Nie udało się przenieść do kosza elementów: %s.",  // 4
    "Wyniki: %s",  // 5
    "Pozostałe elementy: %s",  // 6
    "Przeniesiono do kosza: %s.",  // 7
    "Problemy podczas skanowania lub usuwania: %s",  // 8
    "Problemy: %s · oczekiwane, pominięte: %s",  // 9
    "Do odzyskania: %s",  // 10
    "Zajęte: %s · wolne: %s z %s",  // 11
    "&Plik",  // 12
    "Pomo&c",  // 13
    "&Narzędzia",  // 14
    "&Widok",  // 15
    "1 plik",  // 16
    "1 wynik",  // 17
    "Jeden z katalogów na ścieżce do tego elementu jest dowiązaniem symbolicznym",  // 18
    "O programie %s",  // 19
    "Wiek",  // 20
    "Inny element nosi teraz jego pierwotną nazwę",  // 21
    "Inny użytkownik",  // 22
    "Katalog domowy innego użytkownika",  // 23
    "Programy",  // 24
    "Archiwa",  // 25
    "Dźwięk",  // 26
    "Automatycznie",  // 27
    "Pamięci podręczne, node_modules, katalogi tymczasowe, kosz itp. — obrysowane na żółto",  // 28
    "Anuluj",  // 29
    "Anuluj skanowanie",  // 30
    "Wybierz",  // 31
    "Wybierz katalog lub wolumin, aby zobaczyć,\nna co zużywane jest miejsce.",  // 32
    "Wybierz katalog",  // 33
    "Wyczyść",  // 34
    "Zamknij",  // 35
    "Kod/dane",  // 36
    "Kolor: według typu pliku lub wieku (mapa ciepła)",  // 37
    "Kompresowanie „%s”…",  // 38
    "Kopiuj",  // 39
    "Nie udało się zapisać informacji kosza",  // 40
    "Licz dowiązania twarde tylko raz",  // 41
    "Utworzono",  // 42
    "Ciemny",  // 43
    "Del Oznacz do usunięcia",  // 44
    "Del Usuń z listy do usunięcia",  // 45
    "Usuń",  // 46
    "Zamiast tego trwale usunąć elementy (%s)? Tej operacji nie można cofnąć.",  // 47
    "Błąd usuwania",  // 48
    "Lista do usunięcia",  // 49
    "Lista do usunięcia – od największych",  // 50
    "Lista do usunięcia: %s · %s",  // 51
    "Usuń trwale",  // 52
    "Usunięto",  // 53
    "Usuwanie się nie powiodło",  // 54
    "Odznacz",  // 55
    "Wykryte zbędne dane (pamięci podręczne, node_modules, katalogi tymczasowe, kosz…) świecą na żółto. Klikaj elementy pojedynczo, aby je usunąć.",  // 56
    "Wykryte zbędne dane – zwykle można je bezpiecznie usunąć",  // 57
    "Opracowane przez",  // 58
    "Zastrzeżenie",  // 59
    "Odrzuć powiadomienie",  // 60
    "Dokumenty",  // 61
    "Przeciągnij tutaj katalog lub wolumin –\nalbo wybierz jeden, aby zobaczyć, gdzie podziało się miejsce.",  // 62
    "&Zakończ",  // 63
    "Cały system (/)",  // 64
    "Oczekiwane, pominięte",  // 65
    "Plik",  // 66
    "Pliki",  // 67
    "Pliki o kilku nazwach liczą się raz — inaczej suma przekracza zajęte miejsce.",  // 68
    "Skompresowano katalog",  // 69
    "Katalogi",  // 70
    "Zwolni: %s",  // 71
    "Ukryj",  // 72
    "Katalog domowy",  // 73
    "Obrazy",  // 74
    "Pokaż w katalogu",  // 75
    "Do największego podkatalogu",  // 76
    "Do największego podkatalogu (Alt+↓)",  // 77
    "Elementy trafiają do kosza i można je stamtąd przywrócić.",  // 78
    "Elementów znajdujących się w koszu nie można przenieść do kosza",  // 79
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
    "Brak wyników",  // 97
    "Brak problemów.",  // 98
    "Brak rzeczywistych problemów.",  // 99
    "Dla tego położenia nie jest dostępny żaden kosz",  // 100
    "Nie usunięto całkowicie: wewnątrz zamontowano inny system plików, który pozostawiono bez zmian",  // 101
    "Nic tu nie ma do wyświetlenia.",  // 102
    "Otwórz",  // 103
    "Otwórz bieżący katalog w menedżerze plików",  // 104
    "Otwórz w menedżerze plików",  // 105
    "Inne",  // 106
    "Prywatne dane innych programów",  // 107
    "Inaczej uwzględniane jest wszystko, co zamontowano poniżej wybranego katalogu.",  // 108
    "Kompresowanie się nie powiodło",  // 109
    "Odmowa dostępu",  // 110
    "Chronione",  // 111
    "Chronione położenie systemowe",  // 112
    "Szybki wybór",  // 113
    "Błąd odczytu (brak dostępu)",  // 114
    "Błąd odczytu (pominięte montowanie)",  // 115
    "Położenie tylko do odczytu",  // 116
    "Usuń z listy do usunięcia",  // 117
    "Otwórz ponownie ostatnio skanowany katalog",  // 118
    "Skanuj ponownie",  // 119
    "Wykonaj to raz w terminalu, a następnie uruchom program ponownie:",  // 120
    "Skanowanie",  // 121
    "Ukończono skanowanie. Pliki: %s",  // 122
    "Rozpoczęto skanowanie",  // 123
    "Skanowanie… na %s z %s rdzeni procesora",  // 124
    "Wyszukiwanie",  // 125
    "Ustawienia",  // 126
    "Udział",  // 127
    "Pokaż",  // 128
    "Pokaż wszystko",  // 129
    "Pokaż dziennik",  // 130
    "Rozmiar",  // 131
    "Rozmiary pokazują miejsce faktycznie zajmowane na dysku.",  // 132
    "Małe pliki",  // 133
    "Pozostań w jednym systemie plików",  // 134
    "System",  // 135
    "Obszary systemowe (należące do roota)",  // 136
    "Katalogi systemowe nie są widoczne w tej piaskownicy.",  // 137
    "Nie udało się utworzyć archiwum.",  // 138
    "Archiwum jest umieszczane obok katalogu, a to położenie jest chronione przed zapisem.",  // 139
    "Lista do usunięcia jest pusta.",  // 140
    "Katalog, z którego pochodzi, już nie istnieje",  // 141
    "Nie udało się przenieść elementu",  // 142
    "Nie udało się usunąć elementu",  // 143
    "Oryginał zostaje zachowany — zajęte miejsce najpierw rośnie, dopóki go samodzielnie nie usuniesz.",  // 144
    "Pierwotne miejsce znajduje się w innym systemie plików",  // 145
    "Skanowanie jeszcze nie uwzględnia nowego archiwum",  // 146
    "System blokuje te miejsca przed każdym programem. Nie ma tam nic, co można usunąć.",  // 147
    "Kosz zawiera już zbyt wiele plików o tej nazwie",  // 148
    "Kosz nie zawiera już tego elementu",  // 149
    "Motyw",  // 150
    "W przypadku dużych katalogów może to chwilę potrwać.",  // 151
    "To nie jest Twój katalog kosza",  // 152
    "To oprogramowanie jest dostarczane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, wyraźnej ani dorozumianej. Używasz go na własne ryzyko. Autor nie ponosi odpowiedzialności za jakiekolwiek szkody wynikające z używania tego oprogramowania.",  // 153
    "Drzewo",  // 154
    "Typ",  // 155
    "Wpisz, aby wyszukać",  // 156
    "W górę o poziom",  // 157
    "W górę o poziom (Alt+↑)",  // 158
    "Wideo",  // 159
    "Widok: kolorowa mapa lub rozwijane drzewo z dokładnymi wartościami",  // 160
    "Powiększ",  // 161
    "nowsze",  // 162
    "starsze",  // 163
    "s",  // 164
    "Utworzono „%s” (%s). Oryginał zostaje zachowany — więc zajęte miejsce najpierw ROŚNIE, dopóki go samodzielnie nie usuniesz.",  // 165
    "„%s” jest chronione i nie może zostać przeniesione do kosza.",  // 166
    "📦 Kompresuj katalog (tar.gz)",  // 167
    "🗑 Oznacz do usunięcia",  // 168
};

const char* const VALUES_pt[KEY_COUNT] = {
    "%s ficheiros",  // 0
    "%s ficheiros analisados",  // 1
    "%s pastas ignoradas (sem acesso)",  // 2
    "%s pastas ignoradas (montagem remota ou FUSE)",  // 3
    "Não foi possível mover %s item(ns) para o lixo.",  // 4
    "%s correspondências",  // 5
    "Mais %s itens",  // 6
    "%s movido para o lixo.",  // 7
    "%s problema(s) ao analisar ou eliminar",  // 8
    "%s problema(s) · %s esperados, ignorados",  // 9
    "%s recuperáveis",  // 10
    "%s usados · %s livres de %s",  // 11
    "&Ficheiro",  // 12
    "A&juda",  // 13
    "F&erramentas",  // 14
    "&Ver",  // 15
    "1 ficheiro",  // 16
    "1 correspondência",  // 17
    "Uma pasta no caminho deste item é uma ligação simbólica",  // 18
    "Acerca do %s",  // 19
    "Idade",  // 20
    "Outro item tem agora o seu nome original",  // 21
    "Outro utilizador",  // 22
    "Pasta pessoal de outro utilizador",  // 23
    "Aplicações",  // 24
    "Arquivos",  // 25
    "Áudio",  // 26
    "Automático",  // 27
    "Caches, node_modules, pastas temporárias, lixo, etc. — contornados a amarelo",  // 28
    "Cancelar",  // 29
    "Cancelar análise",  // 30
    "Escolher",  // 31
    "Escolha uma pasta ou um volume para ver\nonde o seu espaço está a ser usado.",  // 32
    "Escolher pasta",  // 33
    "Limpar",  // 34
    "Fechar",  // 35
    "Código/Dados",  // 36
    "Cor: por tipo de ficheiro ou por idade (mapa de calor)",  // 37
    "A comprimir «%s»…",  // 38
    "Copiar",  // 39
    "Não foi possível escrever o registo do lixo",  // 40
    "Contar ligações físicas só uma vez",  // 41
    "Criado",  // 42
    "Escuro",  // 43
    "Del Marcar para eliminar",  // 44
    "Del Remover da lista de eliminação",  // 45
    "Eliminar",  // 46
    "Eliminar antes %s item(ns) permanentemente? Esta ação não pode ser anulada.",  // 47
    "Erro ao eliminar",  // 48
    "Lista de eliminação",  // 49
    "Lista de eliminação – maiores primeiro",  // 50
    "Lista de eliminação: %s · %s",  // 51
    "Eliminar permanentemente",  // 52
    "Eliminado",  // 53
    "Falha ao eliminar",  // 54
    "Desmarcar seleção",  // 55
    "Os ficheiros supérfluos detetados (caches, node_modules, pastas temporárias, lixo…) brilham a amarelo. Clique nos itens um a um para os eliminar.",  // 56
    "Ficheiros supérfluos detetados – normalmente seguros de remover",  // 57
    "Desenvolvido por",  // 58
    "Aviso legal",  // 59
    "Dispensar aviso",  // 60
    "Documentos",  // 61
    "Arraste uma pasta ou um volume para aqui –\nou escolha um para ver para onde foi o seu espaço.",  // 62
    "&Sair",  // 63
    "Sistema inteiro (/)",  // 64
    "Esperados, ignorados",  // 65
    "Ficheiro",  // 66
    "Ficheiros",  // 67
    "Ficheiros com vários nomes contam uma vez — caso contrário, o total excede o espaço em uso.",  // 68
    "Pasta comprimida",  // 69
    "Pastas",  // 70
    "Liberta: %s",  // 71
    "Ocultar",  // 72
    "Pasta pessoal",  // 73
    "Imagens",  // 74
    "Mostrar na pasta",  // 75
    "Para a maior subpasta",  // 76
    "Para a maior subpasta (Alt+↓)",  // 77
    "Os itens vão para o lixo e podem ser restaurados a partir daí.",  // 78
    "Os itens que estão num lixo não podem ser movidos para o lixo",  // 79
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
    "Sem correspondências",  // 97
    "Sem problemas.",  // 98
    "Sem problemas reais.",  // 99
    "Não há nenhum lixo disponível para esta localização",  // 100
    "Não foi removido por completo: está montado lá dentro outro sistema de ficheiros, que ficou como estava",  // 101
    "Nada para mostrar aqui.",  // 102
    "Abrir",  // 103
    "Abrir a pasta atual no gestor de ficheiros",  // 104
    "Abrir no gestor de ficheiros",  // 105
    "Outros",  // 106
    "Dados privados de outras aplicações",  // 107
    "Caso contrário, é incluído tudo o que estiver montado abaixo da pasta escolhida.",  // 108
    "Falha ao comprimir",  // 109
    "Permissão negada",  // 110
    "Protegido",  // 111
    "Localização protegida do sistema",  // 112
    "Escolha rápida",  // 113
    "Erro de leitura (sem acesso)",  // 114
    "Erro de leitura (montagem ignorada)",  // 115
    "Localização só de leitura",  // 116
    "Remover da lista de eliminação",  // 117
    "Reabrir a última pasta analisada",  // 118
    "Voltar a analisar",  // 119
    "Execute isto uma vez num terminal e depois volte a iniciar a aplicação:",  // 120
    "Análise",  // 121
    "Análise concluída: %s ficheiros",  // 122
    "Análise iniciada",  // 123
    "A analisar… em %s de %s núcleos de CPU",  // 124
    "Procurar",  // 125
    "Definições",  // 126
    "Quota",  // 127
    "Mostrar",  // 128
    "Mostrar tudo",  // 129
    "Mostrar registo",  // 130
    "Tamanho",  // 131
    "Os tamanhos mostram o espaço realmente ocupado no disco.",  // 132
    "Ficheiros pequenos",  // 133
    "Ficar num só sistema de ficheiros",  // 134
    "Sistema",  // 135
    "Áreas do sistema (pertencentes a root)",  // 136
    "As pastas do sistema não são visíveis nesta sandbox.",  // 137
    "Não foi possível criar o arquivo.",  // 138
    "O arquivo é colocado ao lado da pasta, e essa localização está protegida contra escrita.",  // 139
    "A lista de eliminação está vazia.",  // 140
    "A pasta de onde veio já não existe",  // 141
    "Não foi possível mover o item",  // 142
    "Não foi possível remover o item",  // 143
    "O original é mantido — a utilização sobe no início, até que o elimine.",  // 144
    "O local original está noutro sistema de ficheiros",  // 145
    "A análise ainda não conhece o novo arquivo",  // 146
    "O sistema vedou estes locais a todas as aplicações. Não há lá nada que possa eliminar.",  // 147
    "O lixo já contém demasiados ficheiros com esse nome",  // 148
    "O lixo já não contém este item",  // 149
    "Tema",  // 150
    "Isto pode demorar algum tempo em pastas grandes.",  // 151
    "Esta não é uma pasta de lixo sua",  // 152
    "Este software é fornecido «tal como está», sem garantia de qualquer tipo, expressa ou implícita. Utilize-o por sua conta e risco. O autor não será responsável por quaisquer danos resultantes da utilização deste software.",  // 153
    "Árvore",  // 154
    "Tipo",  // 155
    "Escreva para procurar",  // 156
    "Subir um nível",  // 157
    "Subir um nível (Alt+↑)",  // 158
    "Vídeo",  // 159
    "Vista: mapa colorido ou árvore expansível com valores exatos",  // 160
    "Ampliar",  // 161
    "mais recente",  // 162
    "mais antigo",  // 163
    "s",  // 164
    "«%s» criado (%s). O original é mantido — por isso a utilização SOBE no início, até que o elimine.",  // 165
    "«%s» está protegido e não pode ser movido para o lixo.",  // 166
    "📦 Comprimir pasta (tar.gz)",  // 167
    "🗑 Marcar para eliminar",  // 168
};

const char* const VALUES_ro[KEY_COUNT] = {
    "%s fișiere",  // 0
    "%s fișiere scanate",  // 1
    "%s dosare omise (fără acces)",  // 2
    "%s dosare omise (montare la distanță sau FUSE)",  // 3
    "%s element(e) nu au putut fi mutate la coșul de gunoi.",  // 4
    "%s potriviri",  // 5
    "Încă %s elemente",  // 6
    "%s mutat la coșul de gunoi.",  // 7
    "%s problemă(e) la scanare sau ștergere",  // 8
    "%s problemă(e) · %s așteptate, omise",  // 9
    "%s recuperabili",  // 10
    "%s folosiți · %s liberi din %s",  // 11
    "&Fișier",  // 12
    "A&jutor",  // 13
    "&Unelte",  // 14
    "&Vizualizare",  // 15
    "1 fișier",  // 16
    "1 potrivire",  // 17
    "Un dosar de pe calea spre acest element este o legătură simbolică",  // 18
    "Despre %s",  // 19
    "Vechime",  // 20
    "Alt element are acum numele său original",  // 21
    "Alt utilizator",  // 22
    "Dosarul personal al altui utilizator",  // 23
    "Aplicații",  // 24
    "Arhive",  // 25
    "Sunet",  // 26
    "Automat",  // 27
    "Cache-uri, node_modules, dosare temporare, coș de gunoi etc. — conturate cu galben",  // 28
    "Anulează",  // 29
    "Anulează scanarea",  // 30
    "Alege",  // 31
    "Alegeți un dosar sau un volum pentru a vedea\nunde este folosit spațiul dumneavoastră.",  // 32
    "Alege dosarul",  // 33
    "Golește",  // 34
    "Închide",  // 35
    "Cod/date",  // 36
    "Culoare: după tipul fișierului sau după vechime (hartă termică)",  // 37
    "Se comprimă „%s”…",  // 38
    "Copiază",  // 39
    "Nu s-a putut scrie înregistrarea coșului de gunoi",  // 40
    "Numără legăturile fizice o singură dată",  // 41
    "Creat",  // 42
    "Întunecată",  // 43
    "Del Marchează pentru ștergere",  // 44
    "Del Elimină din lista de ștergere",  // 45
    "Șterge",  // 46
    "Ștergeți în schimb definitiv %s element(e)? Acțiunea nu poate fi anulată.",  // 47
    "Eroare la ștergere",  // 48
    "Lista de ștergere",  // 49
    "Lista de ștergere – cele mai mari întâi",  // 50
    "Lista de ștergere: %s · %s",  // 51
    "Șterge definitiv",  // 52
    "Șters",  // 53
    "Ștergerea a eșuat",  // 54
    "Deselectează",  // 55
    "Fișierele inutile detectate (cache-uri, node_modules, dosare temporare, coș de gunoi…) strălucesc galben. Faceți clic pe elemente pe rând pentru a le șterge.",  // 56
    "Fișiere inutile detectate – de obicei se pot elimina fără risc",  // 57
    "Dezvoltat de",  // 58
    "Declinarea răspunderii",  // 59
    "Închide notificarea",  // 60
    "Documente",  // 61
    "Trageți aici un dosar sau un volum –\nsau alegeți unul pentru a vedea unde s-a dus spațiul.",  // 62
    "&Ieșire",  // 63
    "Întregul sistem (/)",  // 64
    "Așteptate, omise",  // 65
    "Fișier",  // 66
    "Fișiere",  // 67
    "Fișierele cu mai multe nume se numără o dată — altfel totalul depășește spațiul folosit.",  // 68
    "Dosar comprimat",  // 69
    "Dosare",  // 70
    "Eliberează: %s",  // 71
    "Ascunde",  // 72
    "Dosar personal",  // 73
    "Imagini",  // 74
    "Arată în dosar",  // 75
    "În cel mai mare subdosar",  // 76
    "În cel mai mare subdosar (Alt+↓)",  // 77
    "Elementele ajung la coșul de gunoi și pot fi restaurate de acolo.",  // 78
    "Elementele dintr-un coș de gunoi nu pot fi mutate într-un coș de gunoi",  // 79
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
    "Nicio potrivire",  // 97
    "Nicio problemă.",  // 98
    "Nicio problemă reală.",  // 99
    "Nu există niciun coș de gunoi disponibil pentru această locație",  // 100
    "Nu a fost eliminat complet: înăuntru este montat alt sistem de fișiere, care a fost lăsat neschimbat",  // 101
    "Nimic de afișat aici.",  // 102
    "Deschide",  // 103
    "Deschide dosarul curent în managerul de fișiere",  // 104
    "Deschide în managerul de fișiere",  // 105
    "Altele",  // 106
    "Date private ale altor aplicații",  // 107
    "Altfel, este inclus tot ce este montat sub dosarul ales.",  // 108
    "Comprimarea a eșuat",  // 109
    "Permisiune refuzată",  // 110
    "Protejat",  // 111
    "Locație de sistem protejată",  // 112
    "Alegere rapidă",  // 113
    "Eroare de citire (fără acces)",  // 114
    "Eroare de citire (montare omisă)",  // 115
    "Locație doar în citire",  // 116
    "Elimină din lista de ștergere",  // 117
    "Redeschide ultimul dosar scanat",  // 118
    "Rescanează",  // 119
    "Rulați o dată această comandă într-un terminal, apoi porniți din nou aplicația:",  // 120
    "Scanare",  // 121
    "Scanare finalizată: %s fișiere",  // 122
    "Scanare pornită",  // 123
    "Se scanează… pe %s din %s nuclee de procesor",  // 124
    "Caută",  // 125
    "Configurări",  // 126
    "Pondere",  // 127
    "Arată",  // 128
    "Arată tot",  // 129
    "Arată jurnalul",  // 130
    "Dimensiune",  // 131
    "Dimensiunile arată spațiul ocupat efectiv pe disc.",  // 132
    "Fișiere mici",  // 133
    "Rămâi pe un singur sistem de fișiere",  // 134
    "Sistem",  // 135
    "Zone de sistem (deținute de root)",  // 136
    "Dosarele de sistem nu sunt vizibile în acest mediu izolat.",  // 137
    "Arhiva nu a putut fi creată.",  // 138
    "Arhiva este pusă lângă dosar, iar acea locație este protejată la scriere.",  // 139
    "Lista de ștergere este goală.",  // 140
    "Dosarul din care provine nu mai există",  // 141
    "Elementul nu a putut fi mutat",  // 142
    "Elementul nu a putut fi eliminat",  // 143
    "Originalul este păstrat — la început spațiul folosit crește, până când îl ștergeți singur.",  // 144
    "Locul original se află pe alt sistem de fișiere",  // 145
    "Scanarea nu știe încă de noua arhivă",  // 146
    "Sistemul blochează aceste locuri pentru toate aplicațiile. Nu aveți nimic de șters acolo.",  // 147
    "Coșul de gunoi conține deja prea multe fișiere cu acest nume",  // 148
    "Coșul de gunoi nu mai conține acest element",  // 149
    "Temă",  // 150
    "Pentru dosare mari, aceasta poate dura ceva timp.",  // 151
    "Acesta nu este un dosar de coș de gunoi al dumneavoastră",  // 152
    "Acest software este furnizat „ca atare”, fără niciun fel de garanție, expresă sau implicită. Utilizarea se face pe propriul risc. Autorul nu răspunde pentru niciun fel de daune rezultate din utilizarea acestui software.",  // 153
    "Arbore",  // 154
    "Tip",  // 155
    "Tastați pentru a căuta",  // 156
    "Un nivel mai sus",  // 157
    "Un nivel mai sus (Alt+↑)",  // 158
    "Video",  // 159
    "Vizualizare: hartă colorată sau arbore extensibil cu cifre exacte",  // 160
    "Mărește",  // 161
    "mai nou",  // 162
    "mai vechi",  // 163
    "s",  // 164
    "„%s” creat (%s). Originalul este păstrat — deci la început spațiul folosit CREȘTE, până când îl ștergeți singur.",  // 165
    "„%s” este protejat și nu poate fi mutat la coșul de gunoi.",  // 166
    "📦 Comprimă dosarul (tar.gz)",  // 167
    "🗑 Marchează pentru ștergere",  // 168
};

const char* const VALUES_ru[KEY_COUNT] = {
    "Файлов: %s",  // 0
    "Просканировано файлов: %s",  // 1
    "Пропущено папок (нет доступа): %s",  // 2
    "Пропущено папок (удалённое или FUSE-монтирование): %s",  // 3
    "Не удалось переместить в корзину объектов: %s.",  // 4
    "Совпадений: %s",  // 5
    "Ещё объектов: %s",  // 6
    "%s перемещено в корзину.",  // 7
    "Проблем при сканировании или удалении: %s",  // 8
    "Проблем: %s · ожидаемых, пропущено: %s",  // 9
    "Можно освободить: %s",  // 10
    "Занято: %s · свободно %s из %s",  // 11
    "&Файл",  // 12
    "&Справка",  // 13
    "&Инструменты",  // 14
    "&Вид",  // 15
    "1 файл",  // 16
    "1 совпадение",  // 17
    "Одна из папок на пути к этому объекту — символическая ссылка",  // 18
    "О программе %s",  // 19
    "Возраст",  // 20
    "Исходное имя теперь занято другим объектом",  // 21
    "Другой пользователь",  // 22
    "Домашняя папка другого пользователя",  // 23
    "Приложения",  // 24
    "Архивы",  // 25
    "Аудио",  // 26
    "Автоматически",  // 27
    "Кэши, node_modules, временные папки, корзина и т. п. — обведены жёлтым",  // 28
    "Отмена",  // 29
    "Прервать",  // 30
    "Выбрать",  // 31
    "Выберите папку или том, чтобы увидеть,\nна что расходуется место.",  // 32
    "Выбрать папку",  // 33
    "Очистить",  // 34
    "Закрыть",  // 35
    "Код/данные",  // 36
    "Цвет: по типу файла или по возрасту (тепловая карта)",  // 37
    "Сжатие «%s»…",  // 38
    "Копировать",  // 39
    "Не удалось записать сведения для корзины",  // 40
    "Учитывать жёсткие ссылки только один раз",  // 41
    "Создан",  // 42
    "Тёмная",  // 43
    "Del Отметить для удаления",  // 44
    "Del Убрать из списка удаления",  // 45
    "Удалить",  // 46
    "Вместо этого удалить безвозвратно объектов: %s? Это действие нельзя отменить.",  // 47
    "Ошибка удаления",  // 48
    "Список удаления",  // 49
    "Список удаления – сначала крупные",  // 50
    "Список удаления: %s · %s",  // 51
    "Удалить безвозвратно",  // 52
    "Удалено",  // 53
    "Не удалось удалить",  // 54
    "Снять выделение",  // 55
    "Найденный мусор (кэши, node_modules, временные папки, корзина…) подсвечен жёлтым. Чтобы удалить, щёлкайте объекты по одному.",  // 56
    "Найденный мусор – обычно можно безопасно удалить",  // 57
    "Разработчик",  // 58
    "Отказ от ответственности",  // 59
    "Скрыть уведомление",  // 60
    "Документы",  // 61
    "Перетащите сюда папку или том –\nили выберите, чтобы увидеть, куда ушло место.",  // 62
    "&Выход",  // 63
    "Вся система (/)",  // 64
    "Ожидаемые, пропущенные",  // 65
    "Файл",  // 66
    "Файлы",  // 67
    "Файл с несколькими именами учтён один раз — иначе сумма больше занятого места.",  // 68
    "Папка сжата",  // 69
    "Папки",  // 70
    "Освободит: %s",  // 71
    "Скрыть",  // 72
    "Домашняя папка",  // 73
    "Изображения",  // 74
    "Показать в папке",  // 75
    "В самую большую подпапку",  // 76
    "В самую большую подпапку (Alt+↓)",  // 77
    "Объекты попадают в корзину, и их можно оттуда восстановить.",  // 78
    "Объекты, находящиеся в корзине, нельзя переместить в корзину",  // 79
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
    "Нет совпадений",  // 97
    "Проблем нет.",  // 98
    "Настоящих проблем нет.",  // 99
    "Для этого расположения корзина недоступна",  // 100
    "Удалено не полностью: внутри смонтирована другая файловая система, она оставлена как есть",  // 101
    "Здесь нечего показать.",  // 102
    "Открыть",  // 103
    "Открыть текущую папку в файловом менеджере",  // 104
    "Открыть в файловом менеджере",  // 105
    "Другое",  // 106
    "Личные данные других приложений",  // 107
    "Иначе учитывается всё, что смонтировано внутри выбранной папки.",  // 108
    "Не удалось сжать",  // 109
    "Доступ запрещён",  // 110
    "Защищено",  // 111
    "Защищённое системное расположение",  // 112
    "Быстрый выбор",  // 113
    "Ошибка чтения (нет доступа)",  // 114
    "Ошибка чтения (монтирование пропущено)",  // 115
    "Расположение только для чтения",  // 116
    "Убрать из списка удаления",  // 117
    "Снова открыть последнюю просканированную папку",  // 118
    "Пересканировать",  // 119
    "Выполните это один раз в терминале, затем снова запустите приложение:",  // 120
    "Сканирование",  // 121
    "Сканирование завершено, файлов: %s",  // 122
    "Сканирование начато",  // 123
    "Сканирование… на %s из %s ядер ЦП",  // 124
    "Поиск",  // 125
    "Параметры",  // 126
    "Доля",  // 127
    "Показать",  // 128
    "Показать все",  // 129
    "Показать журнал",  // 130
    "Размер",  // 131
    "Размеры показывают место, фактически занятое на диске.",  // 132
    "Мелкие файлы",  // 133
    "Не выходить за пределы файловой системы",  // 134
    "Система",  // 135
    "Системные области (принадлежат root)",  // 136
    "Системные папки не видны в этой песочнице.",  // 137
    "Не удалось создать архив.",  // 138
    "Архив создаётся рядом с папкой, а это расположение защищено от записи.",  // 139
    "Список удаления пуст.",  // 140
    "Папка, из которой он был взят, больше не существует",  // 141
    "Не удалось переместить объект",  // 142
    "Не удалось удалить объект",  // 143
    "Оригинал сохраняется — занятое место сначала растёт, пока вы сами его не удалите.",  // 144
    "Исходное место находится в другой файловой системе",  // 145
    "Сканирование ещё не знает о новом архиве",  // 146
    "Система закрывает эти места от всех приложений. Там нечего удалять.",  // 147
    "В корзине уже слишком много файлов с таким именем",  // 148
    "В корзине больше нет этого объекта",  // 149
    "Тема",  // 150
    "Для больших папок это может занять некоторое время.",  // 151
    "Это не ваша папка корзины",  // 152
    "Эта программа предоставляется «как есть», без каких-либо гарантий, явных или подразумеваемых. Используйте на свой страх и риск. Автор не несёт ответственности за любой ущерб, возникший в результате использования этой программы.",  // 153
    "Дерево",  // 154
    "Тип",  // 155
    "Введите для поиска",  // 156
    "На уровень вверх",  // 157
    "На уровень вверх (Alt+↑)",  // 158
    "Видео",  // 159
    "Вид: цветная карта или раскрывающееся дерево с точными цифрами",  // 160
    "Приблизить",  // 161
    "новее",  // 162
    "старше",  // 163
    "с",  // 164
    "Создан «%s» (%s). Оригинал сохраняется — поэтому занятое место сначала РАСТЁТ, пока вы сами его не удалите.",  // 165
    "«%s» защищён и не может быть перемещён в корзину.",  // 166
    "📦 Сжать папку (tar.gz)",  // 167
    "🗑 Отметить для удаления",  // 168
};

const char* const VALUES_sv[KEY_COUNT] = {
    "%s filer",  // 0
    "%s filer genomsökta",  // 1
    "%s mappar hoppades över (ingen åtkomst)",  // 2
    "%s mappar hoppades över (nätverks- eller FUSE-montering)",  // 3
    "%s objekt kunde inte flyttas till papperskorgen.",  // 4
    "%s träffar",  // 5
    "%s objekt till",  // 6
    "%s flyttat till papperskorgen.",  // 7
    "%s problem vid genomsökning eller borttagning",  // 8
    "%s problem · %s förväntade, överhoppade",  // 9
    "%s kan frigöras",  // 10
    "%s använt · %s ledigt av %s",  // 11
    "&Arkiv",  // 12
    "&Hjälp",  // 13
    "&Verktyg",  // 14
    "V&isa",  // 15
    "1 fil",  // 16
    "1 träff",  // 17
    "En mapp på vägen till det här objektet är en symbolisk länk",  // 18
    "Om %s",  // 19
    "Ålder",  // 20
    "Ett annat objekt har nu dess ursprungliga namn",  // 21
    "Annan användare",  // 22
    "En annan användares hemmapp",  // 23
    "Program",  // 24
    "Arkiv",  // 25
    "Ljud",  // 26
    "Automatiskt",  // 27
    "Cacheminnen, node_modules, temporära mappar, papperskorg m.m. — gulmarkerade",  // 28
    "Avbryt",  // 29
    "Avbryt genomsökning",  // 30
    "Välj",  // 31
    "Välj en mapp eller volym för att se\nvar ditt utrymme används.",  // 32
    "Välj mapp",  // 33
    "Töm",  // 34
    "Stäng",  // 35
    "Kod/data",  // 36
    "Färg: efter filtyp eller efter ålder (värmekarta)",  // 37
    "Komprimerar ”%s” …",  // 38
    "Kopiera",  // 39
    "Kunde inte skriva papperskorgsinformationen",  // 40
    "Räkna hårda länkar bara en gång",  // 41
    "Skapad",  // 42
    "Mörkt",  // 43
    "Del Markera för borttagning",  // 44
    "Del Ta bort från borttagningslistan",  // 45
    "Ta bort",  // 46
    "Ta bort %s objekt permanent i stället? Detta kan inte ångras.",  // 47
    "Fel vid borttagning",  // 48
    "Borttagningslista",  // 49
    "Borttagningslista – största först",  // 50
    "Borttagningslista: %s · %s",  // 51
    "Ta bort permanent",  // 52
    "Borttaget",  // 53
    "Borttagningen misslyckades",  // 54
    "Avmarkera",  // 55
    "Upptäckt skräp (cacheminnen, node_modules, temporära mappar, papperskorg …) lyser gult. Klicka på objekten ett i taget för att ta bort dem.",  // 56
    "Upptäckt skräp – brukar vara säkert att ta bort",  // 57
    "Utvecklat av",  // 58
    "Ansvarsfriskrivning",  // 59
    "Stäng meddelandet",  // 60
    "Dokument",  // 61
    "Dra hit en mapp eller volym –\neller välj en för att se vart ditt utrymme tog vägen.",  // 62
    "&Avsluta",  // 63
    "Hela systemet (/)",  // 64
    "Förväntade, överhoppade",  // 65
    "Fil",  // 66
    "Filer",  // 67
    "Filer med flera namn räknas en gång — annars överstiger summan det använda utrymmet.",  // 68
    "Mappen komprimerad",  // 69
    "Mappar",  // 70
    "Frigör: %s",  // 71
    "Dölj",  // 72
    "Hemmapp",  // 73
    "Bilder",  // 74
    "I filhanteraren",  // 75
    "In i den största undermappen",  // 76
    "In i den största undermappen (Alt+↓)",  // 77
    "Objekten hamnar i papperskorgen och kan återställas därifrån.",  // 78
    "Objekt i en papperskorg kan inte flyttas till en papperskorg",  // 79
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
    "Inga träffar",  // 97
    "Inga problem.",  // 98
    "Inga verkliga problem.",  // 99
    "Ingen papperskorg finns tillgänglig för den här platsen",  // 100
    "Inte helt borttaget: ett annat filsystem är monterat inuti och lämnades orört",  // 101
    "Här finns inget att visa.",  // 102
    "Öppna",  // 103
    "Öppna aktuell mapp i filhanteraren",  // 104
    "Öppna i filhanteraren",  // 105
    "Övrigt",  // 106
    "Andra programs privata data",  // 107
    "Annars tas allt med som är monterat under den valda mappen.",  // 108
    "Komprimeringen misslyckades",  // 109
    "Åtkomst nekad",  // 110
    "Skyddat",  // 111
    "Skyddad systemplats",  // 112
    "Snabbval",  // 113
    "Läsfel (ingen åtkomst)",  // 114
    "Läsfel (överhoppad montering)",  // 115
    "Skrivskyddad plats",  // 116
    "Ta bort från borttagningslistan",  // 117
    "Öppna den senast genomsökta mappen igen",  // 118
    "Sök igenom igen",  // 119
    "Kör detta en gång i en terminal och starta sedan programmet igen:",  // 120
    "Genomsökning",  // 121
    "Genomsökning klar: %s filer",  // 122
    "Genomsökning startad",  // 123
    "Söker igenom … på %s av %s processorkärnor",  // 124
    "Sök",  // 125
    "Inställningar",  // 126
    "Andel",  // 127
    "Visa",  // 128
    "Visa alla",  // 129
    "Visa logg",  // 130
    "Storlek",  // 131
    "Storlekarna visar det utrymme som faktiskt upptas på disken.",  // 132
    "Små filer",  // 133
    "Stanna på ett filsystem",  // 134
    "System",  // 135
    "Systemområden (ägs av root)",  // 136
    "Systemmappar syns inte i den här sandlådan.",  // 137
    "Arkivet kunde inte skapas.",  // 138
    "Arkivet placeras bredvid mappen, och den platsen är skrivskyddad.",  // 139
    "Borttagningslistan är tom.",  // 140
    "Mappen det kom från finns inte längre",  // 141
    "Objektet kunde inte flyttas",  // 142
    "Objektet kunde inte tas bort",  // 143
    "Originalet behålls — användningen ökar först, tills du själv tar bort det.",  // 144
    "Den ursprungliga platsen ligger i ett annat filsystem",  // 145
    "Genomsökningen känner ännu inte till det nya arkivet",  // 146
    "Systemet stänger in dessa platser för alla program. Där finns inget för dig att ta bort.",  // 147
    "Papperskorgen innehåller redan för många filer med det namnet",  // 148
    "Papperskorgen innehåller inte längre det här objektet",  // 149
    "Tema",  // 150
    "Detta kan ta en stund för stora mappar.",  // 151
    "Det här är inte en papperskorgsmapp som tillhör dig",  // 152
    "Denna programvara tillhandahålls ”i befintligt skick”, utan garantier av något slag, vare sig uttryckliga eller underförstådda. Användning sker på egen risk. Upphovspersonen ansvarar inte för några skador som uppstår till följd av användningen av denna programvara.",  // 153
    "Träd",  // 154
    "Typ",  // 155
    "Skriv för att söka",  // 156
    "Upp en nivå",  // 157
    "Upp en nivå (Alt+↑)",  // 158
    "Video",  // 159
    "Vy: färgad karta eller expanderbart träd med exakta siffror",  // 160
    "Zooma in",  // 161
    "nyare",  // 162
    "äldre",  // 163
    "s",  // 164
    "”%s” skapat (%s). Originalet behålls — så användningen ÖKAR först, tills du själv tar bort det.",  // 165
    "”%s” är skyddat och kan inte flyttas till papperskorgen.",  // 166
    "📦 Komprimera mapp (tar.gz)",  // 167
    "🗑 Markera för borttagning",  // 168
};

const char* const VALUES_tr[KEY_COUNT] = {
    "%s dosya",  // 0
    "%s dosya tarandı",  // 1
    "%s klasör atlandı (erişim yok)",  // 2
    "%s klasör atlandı (uzak veya FUSE bağlama)",  // 3
    "%s öge çöpe taşınamadı.",  // 4
    "%s eşleşme",  // 5
    "%s öge daha",  // 6
    "%s çöpe taşındı.",  // 7
    "Tarama veya silme sırasında %s sorun",  // 8
    "%s sorun · %s beklenen, atlandı",  // 9
    "%s geri kazanılabilir",  // 10
    "%s kullanılıyor · %s boş, toplam %s",  // 11
    "&Dosya",  // 12
    "&Yardım",  // 13
    "&Araçlar",  // 14
    "&Görünüm",  // 15
    "1 dosya",  // 16
    "1 eşleşme",  // 17
    "Bu ögeye giden yoldaki bir klasör sembolik bağlantı",  // 18
    "%s Hakkında",  // 19
    "Yaş",  // 20
    "Özgün adını artık başka bir öge taşıyor",  // 21
    "Başka kullanıcı",  // 22
    "Başka bir kullanıcının ev klasörü",  // 23
    "Uygulamalar",  // 24
    "Arşivler",  // 25
    "Ses",  // 26
    "Otomatik",  // 27
    "Önbellekler, node_modules, geçici klasörler, çöp vb. — sarı çerçeveli",  // 28
    "İptal",  // 29
    "Taramayı iptal et",  // 30
    "Seç",  // 31
    "Alanınızın nerede kullanıldığını görmek için\nbir klasör veya birim seçin.",  // 32
    "Klasör seç",  // 33
    "Temizle",  // 34
    "Kapat",  // 35
    "Kod/Veri",  // 36
    "Renk: dosya türüne veya yaşa göre (ısı haritası)",  // 37
    "“%s” sıkıştırılıyor…",  // 38
    "Kopyala",  // 39
    "Çöp kaydı yazılamadı",  // 40
    "Sabit bağlantıları yalnızca bir kez say",  // 41
    "Oluşturulma",  // 42
    "Koyu",  // 43
    "Del Silinmek üzere işaretle",  // 44
    "Del Silme listesinden çıkar",  // 45
    "Sil",  // 46
    "Bunun yerine %s öge kalıcı olarak silinsin mi? Bu işlem geri alınamaz.",  // 47
    "Silme hatası",  // 48
    "Silme listesi",  // 49
    "Silme listesi – önce en büyükler",  // 50
    "Silme listesi: %s · %s",  // 51
    "Kalıcı olarak sil",  // 52
    "Silindi",  // 53
    "Silme başarısız",  // 54
    "Seçimi kaldır",  // 55
    "Algılanan gereksiz dosyalar (önbellekler, node_modules, geçici klasörler, çöp…) sarı parlar. Silmek için ögelere tek tek tıklayın.",  // 56
    "Algılanan gereksiz dosyalar – genellikle güvenle kaldırılabilir",  // 57
    "Geliştiren",  // 58
    "Sorumluluk reddi",  // 59
    "Bildirimi kapat",  // 60
    "Belgeler",  // 61
    "Bir klasörü veya birimi buraya sürükleyin –\nya da alanınızın nereye gittiğini görmek için birini seçin.",  // 62
    "Çı&kış",  // 63
    "Tüm sistem (/)",  // 64
    "Beklenen, atlandı",  // 65
    "Dosya",  // 66
    "Dosyalar",  // 67
    "Birden çok adı olan dosyalar bir kez sayılır — aksi hâlde toplam, kullanılan alanı aşar.",  // 68
    "Klasör sıkıştırıldı",  // 69
    "Klasörler",  // 70
    "Boşaltır: %s",  // 71
    "Gizle",  // 72
    "Ev klasörü",  // 73
    "Resimler",  // 74
    "Klasörde göster",  // 75
    "En büyük alt klasöre",  // 76
    "En büyük alt klasöre (Alt+↓)",  // 77
    "Ögeler çöpe gider ve oradan geri yüklenebilir.",  // 78
    "Çöpteki ögeler çöpe taşınamaz",  // 79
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
    "Eşleşme yok",  // 97
    "Sorun yok.",  // 98
    "Gerçek bir sorun yok.",  // 99
    "Bu konum için kullanılabilir bir çöp yok",  // 100
    "Tamamen kaldırılmadı: içinde başka bir dosya sistemi bağlı ve olduğu gibi bırakıldı",  // 101
    "Burada gösterilecek bir şey yok.",  // 102
    "Aç",  // 103
    "Geçerli klasörü dosya yöneticisinde aç",  // 104
    "Dosya yöneticisinde aç",  // 105
    "Diğer",  // 106
    "Diğer uygulamaların özel verileri",  // 107
    "Aksi hâlde seçilen klasörün altına bağlanmış her şey dahil edilir.",  // 108
    "Sıkıştırma başarısız",  // 109
    "İzin reddedildi",  // 110
    "Korumalı",  // 111
    "Korumalı sistem konumu",  // 112
    "Hızlı seçim",  // 113
    "Okuma hatası (erişim yok)",  // 114
    "Okuma hatası (atlanan bağlama)",  // 115
    "Salt okunur konum",  // 116
    "Silme listesinden çıkar",  // 117
    "Son taranan klasörü yeniden aç",  // 118
    "Yeniden tara",  // 119
    "Bunu bir uçbirimde bir kez çalıştırın, ardından uygulamayı yeniden başlatın:",  // 120
    "Tarama",  // 121
    "Tarama tamamlandı: %s dosya",  // 122
    "Tarama başladı",  // 123
    "Taranıyor… %s/%s CPU çekirdeği kullanılıyor",  // 124
    "Ara",  // 125
    "Ayarlar",  // 126
    "Pay",  // 127
    "Göster",  // 128
    "Tümünü göster",  // 129
    "Günlüğü göster",  // 130
    "Boyut",  // 131
    "Boyutlar, diskte gerçekte kaplanan alanı gösterir.",  // 132
    "Küçük dosyalar",  // 133
    "Tek dosya sisteminde kal",  // 134
    "Sistem",  // 135
    "Sistem alanları (root’a ait)",  // 136
    "Sistem klasörleri bu korumalı alanda görünmez.",  // 137
    "Arşiv oluşturulamadı.",  // 138
    "Arşiv klasörün yanına konur ve o konum yazmaya karşı korumalı.",  // 139
    "Silme listesi boş.",  // 140
    "Geldiği klasör artık yok",  // 141
    "Öge taşınamadı",  // 142
    "Öge kaldırılamadı",  // 143
    "Özgün dosya korunur — siz silene kadar kullanım önce artar.",  // 144
    "Özgün konum başka bir dosya sisteminde",  // 145
    "Tarama yeni arşivden henüz haberdar değil",  // 146
    "Sistem bu yerleri tüm uygulamalara kapatır. Orada silebileceğiniz bir şey yok.",  // 147
    "Çöpte o ada sahip çok fazla dosya var",  // 148
    "Bu öge artık çöpte değil",  // 149
    "Tema",  // 150
    "Büyük klasörlerde bu biraz sürebilir.",  // 151
    "Bu size ait bir çöp klasörü değil",  // 152
    "Bu yazılım, açık veya örtük hiçbir garanti olmaksızın “olduğu gibi” sunulmaktadır. Kullanım riski size aittir. Yazar, bu yazılımın kullanımından doğan hiçbir zarardan sorumlu tutulamaz.",  // 153
    "Ağaç",  // 154
    "Tür",  // 155
    "Aramak için yazın",  // 156
    "Bir düzey yukarı",  // 157
    "Bir düzey yukarı (Alt+↑)",  // 158
    "Video",  // 159
    "Görünüm: renkli harita veya kesin rakamlarla açılabilir ağaç",  // 160
    "Yakınlaştır",  // 161
    "daha yeni",  // 162
    "daha eski",  // 163
    "sn",  // 164
    "“%s” oluşturuldu (%s). Özgün dosya korunur — bu yüzden siz silene kadar kullanım önce ARTAR.",  // 165
    "“%s” korumalı olduğundan çöpe taşınamaz.",  // 166
    "📦 Klasörü sıkıştır (tar.gz)",  // 167
    "🗑 Silinmek üzere işaretle",  // 168
};

const char* const VALUES_zh[KEY_COUNT] = {
    "%s 个文件",  // 0
    "已扫描 %s 个文件",  // 1
    "已跳过 %s 个文件夹（无访问权限）",  // 2
    "已跳过 %s 个文件夹（远程或 FUSE 挂载）",  // 3
    "%s 个项目无法移到回收站。",  // 4
    "%s 个匹配项",  // 5
    "还有 %s 个项目",  // 6
    "%s 已移到回收站。",  // 7
    "扫描或删除时出现 %s 个问题",  // 8
    "%s 个问题 · %s 个预期内，已跳过",  // 9
    "%s 可回收",  // 10
    "已用 %s · 可用 %s，共 %s",  // 11
    "文件(&F)",  // 12
    "帮助(&H)",  // 13
    "工具(&T)",  // 14
    "查看(&V)",  // 15
    "1 个文件",  // 16
    "1 个匹配项",  // 17
    "通往此项目的路径上有一个文件夹是符号链接",  // 18
    "关于 %s",  // 19
    "新旧",  // 20
    "其原始名称现已被另一个项目占用",  // 21
    "其他用户",  // 22
    "其他用户的主文件夹",  // 23
    "应用程序",  // 24
    "归档文件",  // 25
    "音频",  // 26
    "自动",  // 27
    "缓存、node_modules、临时文件夹、回收站等 — 以黄色边框标出",  // 28
    "取消",  // 29
    "取消扫描",  // 30
    "选择",  // 31
    "选择一个文件夹或卷，\n查看空间都用在了哪里。",  // 32
    "选择文件夹",  // 33
    "清空",  // 34
    "关闭",  // 35
    "代码/数据",  // 36
    "颜色：按文件类型或按新旧（热图）",  // 37
    "正在压缩“%s”…",  // 38
    "复制",  // 39
    "无法写入回收站记录",  // 40
    "硬链接只计算一次",  // 41
    "创建时间",  // 42
    "深色",  // 43
    "Del 标记为删除",  // 44
    "Del 从删除列表移除",  // 45
    "删除",  // 46
    "改为永久删除 %s 个项目？此操作无法撤销。",  // 47
    "删除错误",  // 48
    "删除列表",  // 49
    "删除列表 – 从大到小",  // 50
    "删除列表：%s · %s",  // 51
    "永久删除",  // 52
    "已删除",  // 53
    "删除失败",  // 54
    "取消选择",  // 55
    "检测到的垃圾文件（缓存、node_modules、临时文件夹、回收站…）以黄色高亮。请逐个点击项目进行删除。",  // 56
    "检测到的垃圾文件 – 通常可安全删除",  // 57
    "开发者",  // 58
    "免责声明",  // 59
    "关闭通知",  // 60
    "文档",  // 61
    "将文件夹或卷拖到这里 –\n或选择一个，查看空间都去哪儿了。",  // 62
    "退出(&X)",  // 63
    "整个系统 (/)",  // 64
    "预期内，已跳过",  // 65
    "文件",  // 66
    "文件数",  // 67
    "具有多个名称的文件只计算一次 — 否则总量会超过实际占用的空间。",  // 68
    "文件夹已压缩",  // 69
    "文件夹",  // 70
    "可释放：%s",  // 71
    "隐藏",  // 72
    "主文件夹",  // 73
    "图像",  // 74
    "在文件管理器中显示",  // 75
    "进入最大的子文件夹",  // 76
    "进入最大的子文件夹 (Alt+↓)",  // 77
    "项目会移到回收站，并可从那里还原。",  // 78
    "回收站中的项目无法移到回收站",  // 79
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
    "无匹配项",  // 97
    "没有问题。",  // 98
    "没有实际问题。",  // 99
    "此位置没有可用的回收站",  // 100
    "未完全删除：其中挂载了另一个文件系统，已保持原样",  // 101
    "此处没有可显示的内容。",  // 102
    "打开",  // 103
    "在文件管理器中打开当前文件夹",  // 104
    "在文件管理器中打开",  // 105
    "其他",  // 106
    "其他应用的私有数据",  // 107
    "否则将包括挂载在所选文件夹下的所有内容。",  // 108
    "压缩失败",  // 109
    "权限被拒绝",  // 110
    "受保护",  // 111
    "受保护的系统位置",  // 112
    "快速选择",  // 113
    "读取错误（无访问权限）",  // 114
    "读取错误（已跳过挂载）",  // 115
    "只读位置",  // 116
    "从删除列表移除",  // 117
    "重新打开上次扫描的文件夹",  // 118
    "重新扫描",  // 119
    "请在终端中运行一次以下命令，然后重新启动应用：",  // 120
    "扫描",  // 121
    "扫描完成：%s 个文件",  // 122
    "扫描已开始",  // 123
    "正在扫描… 使用 %s / %s 个 CPU 核心",  // 124
    "搜索",  // 125
    "设置",  // 126
    "占比",  // 127
    "显示",  // 128
    "全部显示",  // 129
    "显示日志",  // 130
    "大小",  // 131
    "大小显示的是在磁盘上实际占用的空间。",  // 132
    "小文件",  // 133
    "限制在同一文件系统内",  // 134
    "系统",  // 135
    "系统区域（归 root 所有）",  // 136
    "在此沙盒中看不到系统文件夹。",  // 137
    "无法创建归档文件。",  // 138
    "归档文件会放在文件夹旁边，但该位置受写保护。",  // 139
    "删除列表为空。",  // 140
    "其来源文件夹已不存在",  // 141
    "无法移动该项目",  // 142
    "无法删除该项目",  // 143
    "原文件夹会保留 — 在您自行删除之前，占用空间会先增加。",  // 144
    "原始位置位于另一个文件系统上",  // 145
    "扫描结果尚未包含新的归档文件",  // 146
    "系统对所有应用锁定了这些位置。这里没有可供您删除的内容。",  // 147
    "回收站中同名文件已过多",  // 148
    "回收站中已没有此项目",  // 149
    "主题",  // 150
    "对于大文件夹，这可能需要一些时间。",  // 151
    "这不是您的回收站文件夹",  // 152
    "本软件按“原样”提供，不附带任何明示或暗示的担保。使用风险由您自行承担。对于因使用本软件而造成的任何损害，作者概不负责。",  // 153
    "树状",  // 154
    "类型",  // 155
    "输入以搜索",  // 156
    "上一级",  // 157
    "上一级 (Alt+↑)",  // 158
    "视频",  // 159
    "视图：彩色图块或带精确数值的可展开树",  // 160
    "放大",  // 161
    "较新",  // 162
    "较旧",  // 163
    "秒",  // 164
    "已创建“%s”（%s）。原文件夹会保留 — 因此在您自行删除之前，占用空间会先增加。",  // 165
    "“%s”受保护，无法移到回收站。",  // 166
    "📦 压缩文件夹 (tar.gz)",  // 167
    "🗑 标记为删除",  // 168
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
