#include "ui/examples.h"

#include <QCoreApplication>

#include "ui/manual.h"

namespace zelqor {

const std::vector<ExampleSection>& example_sections() {
    static const std::vector<ExampleSection> examples = {
        {QStringLiteral("N29"), QStringLiteral("type1-rc-600x600.zsec"),
         QStringLiteral("矩形混凝土柱 600×600，C40，12Φ25")},
        {QStringLiteral("N30"), QStringLiteral("type2-rc-d800.zsec"),
         QStringLiteral("圆形混凝土柱 D800，C40，16Φ25")},
        {QStringLiteral("N31"), QStringLiteral("type3-src-cross-1000x1000.zsec"),
         QStringLiteral("矩形钢骨柱1 1000×1000，C50，十字型钢 H600×300")},
        {QStringLiteral("N32"), QStringLiteral("type4-src-800x800.zsec"),
         QStringLiteral("矩形钢骨柱2 800×800，C50，型钢 H500×300")},
        {QStringLiteral("N33"), QStringLiteral("type5-cfst-d800.zsec"),
         QStringLiteral("圆形钢管混凝土柱 D800×20，C50，Q355")},
        {QStringLiteral("N34"), QStringLiteral("type6-cfst-600x600.zsec"),
         QStringLiteral("矩形钢管混凝土柱 600×600×20，C50，Q355")},
        {QStringLiteral("N35"), QStringLiteral("type7-src-d1000.zsec"),
         QStringLiteral("圆形钢骨柱 D1000，C50，十字型钢 H600×300")},
        {QStringLiteral("N36"), QStringLiteral("type8-composite-1200x1200.zsec"),
         QStringLiteral("矩形叠合柱 1200×1200，C60，钢管 D700×20")},
    };
    return examples;
}

QString example_sections_folder(const QString& program_folder) {
    return shipped_path(QStringLiteral("sections"), program_folder, QStringLiteral("examples"),
                        QStringLiteral("../share/zelqor/examples"));
}

QString example_sections_folder() {
    return example_sections_folder(QCoreApplication::applicationDirPath());
}

}  // namespace zelqor
