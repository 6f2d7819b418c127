#pragma once
#include <QString>
#include <QStringList>

#include "i18n/language.h"

class QWidget;

namespace zelqor {

// What the program remembers between runs (QSettings, organisation and application "Zelqor"):
// the section files opened or saved last, the folder each kind of file was last taken from,
// the main window's size and place, the language of the window.

// The most section files 最近打开的文件 lists.
constexpr int kRecentSections = 8;

// The section files opened or saved last, newest first, at most kRecentSections.
QStringList recent_sections();
// Puts `path` first in that list (once).
void remember_section(const QString& path);
// Takes `path` out of the list (a file that is gone).
void forget_section(const QString& path);

// The folder a file of kind `kind` (a dialog's filter) was last opened from or saved to; empty
// before the first.
QString last_folder(const QString& kind);
void remember_folder(const QString& kind, const QString& file);

// The main window's size and place: saved when it closes, restored when the program starts.
void save_window_geometry(const QWidget& window);
void restore_window_geometry(QWidget& window);

// The language chosen under 帮助 → Language / 语言; Chinese before the first choice.
Language saved_language();
void save_language(Language language);

}  // namespace zelqor
