// Runs every window test class offscreen, in one application.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "test_registry.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the program remembers between runs goes to a folder of this run, not the person's.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QApplication app(argc, argv);
    int failed = 0;
    for (const auto& make : test_registry()) {
        std::unique_ptr<QObject> test = make();
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
