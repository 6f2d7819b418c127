#include "ui/manual.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zelqor {

QString manual_page_path(const QString& page) {
    const QDir beside(QCoreApplication::applicationDirPath() + QStringLiteral("/docs"));
    if (QFileInfo::exists(beside.filePath(page))) return beside.filePath(page);
    return QDir(QStringLiteral(ZELQOR_SOURCE_DOCS_DIR)).filePath(page);
}

QString program_version_text() { return QStringLiteral("Zelqor 版本 " ZELQOR_VERSION); }

QString program_title() { return QStringLiteral("ZELQOR v1.4(截面分析程序)正式版(2020-04-20)"); }

}  // namespace zelqor
