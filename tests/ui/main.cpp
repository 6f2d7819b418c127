// Runs the window test classes offscreen, in one application:
//   zelqor_test_ui [OPTIONS]              every class, one after the other
//   zelqor_test_ui CLASS [OPTIONS]        that class only (ctest runs each class so)
//   zelqor_test_ui --list-classes         the class names, one a line
// OPTIONS are Qt Test's (test functions, -v2, ...).
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <vector>

#include "test_registry.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list-classes") == 0) {
        for (const auto& test : test_registry()) std::printf("%s\n", qPrintable(test.name));
        return 0;
    }
    // A first argument that is not an option names the one class to run.
    QString only;
    std::vector<char*> args(argv, argv + argc);
    if (argc > 1 && argv[1][0] != '-') {
        only = QString::fromLocal8Bit(argv[1]);
        args.erase(args.begin() + 1);
        bool known = false;
        for (const auto& test : test_registry()) known = known || test.name == only;
        if (!known) {
            std::fprintf(stderr, "no window test class %s; --list-classes lists them\n", argv[1]);
            return 2;
        }
    }
    int qt_argc = static_cast<int>(args.size());
    args.push_back(nullptr);  // argv[argc] is null, as Qt may expect

    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the program remembers between runs goes to a folder of this run, not the person's.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QApplication app(qt_argc, args.data());
    int failed = 0;
    for (const auto& test : test_registry()) {
        if (!only.isEmpty() && test.name != only) continue;
        std::unique_ptr<QObject> object = test.make();
        failed += QTest::qExec(object.get(), qt_argc, args.data());
    }
    return failed == 0 ? 0 : 1;
}
