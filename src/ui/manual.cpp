#include "ui/manual.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zelqor {

QString manual_page_path(const QString& page) {
    return manual_page_path(page, QCoreApplication::applicationDirPath());
}

QString manual_page_path(const QString& page, const QString& program_folder) {
    return shipped_path(page, program_folder, QStringLiteral("docs"),
                        QStringLiteral("../share/zelqor/manual"));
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

QString program_version_text() { return QStringLiteral("Zelqor 版本 " ZELQOR_VERSION); }

QString program_title() { return QStringLiteral("ZELQOR v1.4(截面分析程序)正式版(2020-04-20)"); }

}  // namespace zelqor
