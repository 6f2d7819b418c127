#include "window_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "ui/image_box.h"

namespace {

bool fixture_alive = false;  // the services are global: one window fixture at a time

}  // namespace

WindowFixture::WindowFixture() {
    if (fixture_alive) throw std::logic_error("one WindowFixture at a time");
    fixture_alive = true;
    // Every test starts as a first run: nothing remembered from the tests before.
    QSettings(QStringLiteral("Zelqor"), QStringLiteral("Zelqor")).clear();
    zelqor::set_ui_services(&services);
    windows_ = std::make_unique<zelqor::AppWindows>();
    form().show();
    wait_idle();
}

WindowFixture::~WindowFixture() {
    windows_.reset();
    zelqor::set_ui_services(nullptr);
    fixture_alive = false;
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

QImage WindowFixture::picture(const QString& image_name) {
    return control<zelqor::ImageBox>(image_name)->picture();
}

int count_colour(const QImage& picture, QRgb colour) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) n += (picture.pixel(x, y) & 0xFFFFFF) == colour;
    }
    return n;
}
