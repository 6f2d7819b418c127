// Saves pictures of the main window's pages, the result window and the about box as PNG files
// into the folder given on the command line. Run it under a display, e.g.
//   xvfb-run -a build/release/tests/ui/zelqor_ui_screenshots docs/screenshots
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

#include "window_fixture.h"

namespace {

bool save(QWidget& window, const QDir& folder, const QString& name) {
    QTest::qWait(200);
    const QString path = folder.filePath(name);
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    WindowFixture fixture;
    const char* pages[] = {"page0-section.png", "page1-concrete.png", "page2-steel.png",
                           "page3-pm.png",      "page4-mm.png",       "page5-forces.png",
                           "page6-surface.png", "page7-opensees.png"};
    bool ok = true;
    for (int i = 0; i < 8; ++i) {
        fixture.select_page(i);
        fixture.wait_idle();
        ok = save(fixture.form(), folder, QString::fromLatin1(pages[i])) && ok;
    }
    fixture.about_box().show();
    ok = save(fixture.about_box(), folder, QStringLiteral("about.png")) && ok;
    for (const QString& message : fixture.services.messages) {
        std::fprintf(stderr, "message: %s\n", qPrintable(message));
    }
    return ok ? 0 : 1;
}
