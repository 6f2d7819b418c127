#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// The window test classes; each tst_*.cpp adds its own with REGISTER_UI_TEST.
using TestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<TestFactory>& test_registry() {
    static std::vector<TestFactory> tests;
    return tests;
}

struct RegisterUiTest {
    explicit RegisterUiTest(TestFactory make) { test_registry().push_back(std::move(make)); }
};

#define REGISTER_UI_TEST(Class) \
    static const RegisterUiTest registered_##Class([] { return std::make_unique<Class>(); })
