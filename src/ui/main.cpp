#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "ui/app_settings.h"
#include "ui/app_windows.h"
#include "ui/examples.h"
#include "ui/manual.h"
#include "ui/start_arguments.h"

namespace {

// Options that print where the program finds what it ships with, and exit without a window
// (status 1 when it is missing): the manual's first page and the example section files.
struct ShippedPathOption {
    const char* option;
    QString (*path)();
    const char* missing;
};

const ShippedPathOption kShippedPathOptions[] = {
    {"--manual-path", [] { return zelqor::manual_page_path(zelqor::kManualPage); },
     QT_TRANSLATE_NOOP("main", "找不到说明页面。")},
    {"--examples-path", [] { return zelqor::example_sections_folder(); },
     QT_TRANSLATE_NOOP("main", "找不到示例文件。")},
};

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const ShippedPathOption& o : kShippedPathOptions) {
            if (std::strcmp(argv[i], o.option) != 0) continue;
            const QCoreApplication app(argc, argv);  // the program's folder
            const QString path = o.path();
            if (path.isEmpty()) {
                zelqor::use_language(zelqor::saved_language());
                std::fprintf(
                    stderr, "%s\n",
                    QCoreApplication::translate("main", o.missing).toLocal8Bit().constData());
                return 1;
            }
            std::printf("%s\n", path.toLocal8Bit().constData());
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelqor"));
    zelqor::use_language(zelqor::saved_language());  // before any window is built
    zelqor::AppWindows windows;
    zelqor::restore_window_geometry(windows.form1);
    windows.form1.show();
    const QString section = zelqor::section_file_argument(QCoreApplication::arguments().mid(1));
    if (!section.isEmpty()) windows.form1.open_section_at_start(section);
    return app.exec();
}
