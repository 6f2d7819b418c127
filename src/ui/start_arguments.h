#pragma once
#include <QString>
#include <QStringList>

namespace zelqor {

// The program's command line, after its name: options (starting with "-") and at most one
// section file to open.

// The section file the command line names (its last argument that is not an option); empty
// when it names none.
QString section_file_argument(const QStringList& arguments);

// The command line that starts the program again with the section file `section` open (empty:
// none): the options of `arguments` without the file they named.
QStringList restart_arguments(const QStringList& arguments, const QString& section);

}  // namespace zelqor
