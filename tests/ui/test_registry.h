#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The window test classes; each tst_*.cpp adds its own with REGISTER_UI_TEST.
using TestFactory = std::function<std::unique_ptr<QObject>()>;

struct RegisteredTest {
    QString name;  // the class name, as ctest and the command line give it
    TestFactory make;
};

inline std::vector<RegisteredTest>& test_registry() {
    static std::vector<RegisteredTest> tests;
    return tests;
}

struct RegisterUiTest {
    RegisterUiTest(const char* name, TestFactory make) {
        test_registry().push_back({QString::fromLatin1(name), std::move(make)});
    }
};

#define REGISTER_UI_TEST(Class) \
    static const RegisterUiTest registered_##Class(#Class, [] { return std::make_unique<Class>(); })
