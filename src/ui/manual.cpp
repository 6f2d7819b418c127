#include "ui/manual.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "i18n/language.h"

namespace zelqor {

QString manual_page_path(const QString& page) {
    return manual_page_path(page, QCoreApplication::applicationDirPath());
}

QString manual_page_path(const QString& page, const QString& program_folder) {
    const auto shipped = [&](const QString& name) {
        return shipped_path(name, program_folder, QStringLiteral("docs"),
                            QStringLiteral("../share/zelqor/manual"));
    };
    if (language_in_use() == Language::English) {
        const QString english = shipped(QStringLiteral("en/") + page);
        if (!english.isEmpty()) return english;
    }
    return shipped(page);
}

QString shipped_path(const QString& name, const QString& program_folder,
                     const QString& build_folder, const QString& installed_folder) {
    const QDir program(program_folder);
    for (const QString& folder : {build_folder, installed_folder}) {
        const QString path = QDir::cleanPath(program.filePath(folder + QLatin1Char('/') + name));
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

QString program_version_text() {
    return QCoreApplication::translate("Manual", "Zelqor 版本 %1")
        .arg(QStringLiteral(ZELQOR_VERSION));
}

QString program_title() {
    return QCoreApplication::translate("Manual", "ZELQOR v1.4(截面分析程序)正式版(2020-04-20)");
}

}  // namespace zelqor
