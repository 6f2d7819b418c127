#include "ui/start_arguments.h"

namespace zelqor {

namespace {

bool is_option(const QString& argument) { return argument.startsWith(QLatin1Char('-')); }

}  // namespace

QString section_file_argument(const QStringList& arguments) {
    for (auto it = arguments.crbegin(); it != arguments.crend(); ++it) {
        if (!is_option(*it)) return *it;
    }
    return {};
}

QStringList restart_arguments(const QStringList& arguments, const QString& section) {
    QStringList kept;
    for (const QString& argument : arguments) {
        if (is_option(argument)) kept << argument;
    }
    if (!section.isEmpty()) kept << section;
    return kept;
}

}  // namespace zelqor
