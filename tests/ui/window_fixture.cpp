#include "window_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

WindowFixture::WindowFixture() {
    zelqor::set_ui_services(&services);
    windows_ = std::make_unique<zelqor::AppWindows>();
    form().show();
    wait_idle();
}

WindowFixture::~WindowFixture() {
    windows_.reset();
    zelqor::set_ui_services(nullptr);
}

bool WindowFixture::wait_idle() {
    return QTest::qWaitFor([this] { return !form().busy(); }, 60000);
}

void WindowFixture::select_page(int index) {
    control<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(index);
}

void WindowFixture::choose(const QString& combo_name, int index) {
    auto* combo = control<QComboBox>(combo_name);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void WindowFixture::click(const QString& button_name) {
    auto* button = control<QPushButton>(button_name);
    if (!button->isEnabled()) throw std::logic_error(button_name.toStdString() + " is disabled");
    QTest::mouseClick(button, Qt::LeftButton);
}

void WindowFixture::trigger(const QString& menu_item_name) {
    auto* action = form().findChild<QAction*>(menu_item_name);
    if (!action) throw std::logic_error("no menu item " + menu_item_name.toStdString());
    action->trigger();
}
