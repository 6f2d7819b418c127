#include "ui/app_settings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QWidget>

namespace zelqor {

namespace {

QSettings settings() { return QSettings(QStringLiteral("Zelqor"), QStringLiteral("Zelqor")); }

const QString kRecentKey = QStringLiteral("recent/sections");
const QString kLanguageKey = QStringLiteral("language");
const QString kGeometryKey = QStringLiteral("window/geometry");

// A kind of file is known by the patterns of its filter ("*.zsec"), not by its description,
// which changes with the language: "截面文件 (*.zsec)" and "Section files (*.zsec)" share a folder.
QString folder_key(const QString& kind) {
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.\\w+)?"));
    QString key;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(kind)) {
        key += QLatin1Char('_') +
               (m.captured(1).isEmpty() ? QStringLiteral("all") : m.captured(1).mid(1));
    }
    return QStringLiteral("folders/") + (key.isEmpty() ? QStringLiteral("_any") : key);
}

}  // namespace

QStringList recent_sections() {
    QStringList list = settings().value(kRecentKey).toStringList();
    while (list.size() > kRecentSections) list.removeLast();
    return list;
}

void remember_section(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = recent_sections();
    list.removeAll(absolute);
    list.prepend(absolute);
    while (list.size() > kRecentSections) list.removeLast();
    settings().setValue(kRecentKey, list);
}

void forget_section(const QString& path) {
    QStringList list = recent_sections();
    list.removeAll(path);
    settings().setValue(kRecentKey, list);
}

QString last_folder(const QString& kind) { return settings().value(folder_key(kind)).toString(); }

void remember_folder(const QString& kind, const QString& file) {
    settings().setValue(folder_key(kind), QFileInfo(file).absolutePath());
}

void save_window_geometry(const QWidget& window) {
    settings().setValue(kGeometryKey, window.saveGeometry());
}

void restore_window_geometry(QWidget& window) {
    const QByteArray geometry = settings().value(kGeometryKey).toByteArray();
    if (!geometry.isEmpty()) window.restoreGeometry(geometry);
}

Language saved_language() {
    const QString code = settings().value(kLanguageKey).toString();
    return language_from_code(code.toStdString()).value_or(Language::Chinese);
}

void save_language(Language language) {
    settings().setValue(kLanguageKey, QString::fromLatin1(language_code(language)));
}

}  // namespace zelqor
