/*
 * Lists the example sections for the open-example menu and finds their folder. A constexpr table
 * holds each entry's menu item name, file name and caption. Each caption is only marked with
 * QT_TRANSLATE_NOOP in the "Examples" context. example_sections turns the table into
 * ExampleSection values and translates each caption when it is called, so the language in use at
 * that moment decides the captions.
 */
#include "ui/examples.h"

#include <QCoreApplication>

#include "ui/manual.h"

namespace zelqor {

namespace {

// The menu item, the file and the caption of each example.
struct Example {
    const char* menu_item;
    const char* file;
    const char* caption;
};

// The captions must stay in the "Examples" context; the translate call below looks them up there.
constexpr Example kExamples[] = {
    {"N29", "type1-rc-600x600.zsec",
     QT_TRANSLATE_NOOP("Examples", "矩形混凝土柱 600×600，C40，12Φ25")},
    {"N30", "type2-rc-d800.zsec", QT_TRANSLATE_NOOP("Examples", "圆形混凝土柱 D800，C40，16Φ25")},
    {"N31", "type3-src-cross-1000x1000.zsec",
     QT_TRANSLATE_NOOP("Examples", "矩形钢骨柱1 1000×1000，C50，十字型钢 H600×300")},
    {"N32", "type4-src-800x800.zsec",
     QT_TRANSLATE_NOOP("Examples", "矩形钢骨柱2 800×800，C50，型钢 H500×300")},
    {"N33", "type5-cfst-d800.zsec",
     QT_TRANSLATE_NOOP("Examples", "圆形钢管混凝土柱 D800×20，C50，Q355")},
    {"N34", "type6-cfst-600x600.zsec",
     QT_TRANSLATE_NOOP("Examples", "矩形钢管混凝土柱 600×600×20，C50，Q355")},
    {"N35", "type7-src-d1000.zsec",
     QT_TRANSLATE_NOOP("Examples", "圆形钢骨柱 D1000，C50，十字型钢 H600×300")},
    {"N36", "type8-composite-1200x1200.zsec",
     QT_TRANSLATE_NOOP("Examples", "矩形叠合柱 1200×1200，C60，钢管 D700×20")},
};

}  // namespace

std::vector<ExampleSection> example_sections() {
    std::vector<ExampleSection> examples;
    for (const Example& e : kExamples) {
        examples.push_back({QString::fromLatin1(e.menu_item), QString::fromLatin1(e.file),
                            QCoreApplication::translate("Examples", e.caption)});
    }
    return examples;
}

QString example_sections_folder(const QString& program_folder) {
    // shipped_path does the search, given the subfolder name, the folder to start from and the two
    // relative places tried.
    return shipped_path(QStringLiteral("sections"), program_folder, QStringLiteral("examples"),
                        QStringLiteral("../share/zelqor/examples"));
}

// Uses the executable's own folder, not the working directory, so the files are found wherever the
// program is started from. It needs the application object to exist.
QString example_sections_folder() {
    return example_sections_folder(QCoreApplication::applicationDirPath());
}

}  // namespace zelqor
