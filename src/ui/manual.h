#pragma once
#include <QString>

namespace zelqor {

// The manual pages shipped with the program (docs/): the operating instructions, the use of
// the OpenSees commands, and what is new.
inline const QString kManualPage = QStringLiteral("manual.html");
inline const QString kOpenSeesPage = QStringLiteral("opensees.html");
inline const QString kNewsPage = QStringLiteral("news.html");

// The path of a manual page shipped beside the program in `program_folder`: docs/ in that
// folder (the build tree) or share/zelqor/manual beside it (an installed copy, the program in
// bin/). While English is in use, the English page of the same name under en/ in that folder
// when there is one. Empty when neither holds it.
QString manual_page_path(const QString& page, const QString& program_folder);
// The same beside the running program.
QString manual_page_path(const QString& page);

// The path of `name` (a file or a folder) shipped with the program in `program_folder`:
// `build_folder` in that folder (the build tree copies it there) or `installed_folder` beside
// it (cmake --install: the program in bin/, the shared files in share/zelqor/). Empty when
// neither holds it.
QString shipped_path(const QString& name, const QString& program_folder,
                     const QString& build_folder, const QString& installed_folder);

// The program's version text, shown in the status bar and the about box, in the language in
// use; the main window's title likewise.
QString program_version_text();

// The main window's title: the program's name, edition and date.
QString program_title();

}  // namespace zelqor
