// What the window shows right after start-up.
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include "model/form_inputs.h"
#include "test_registry.h"
#include "ui/image_box.h"
#include "window_fixture.h"

class StartupTest : public QObject {
    Q_OBJECT
   private slots:
    void window_caption_pages_and_defaults();
    void statistics_of_the_default_section();
};

void StartupTest::window_caption_pages_and_defaults() {
    WindowFixture w;
    QCOMPARE(w.form().windowTitle(), QStringLiteral("ZELQOR v1.4(截面分析程序)正式版(2020-04-20)"));
    QCOMPARE(w.form().centralWidget()->height() + w.form().statusBar()->height(), 655);
    QCOMPARE(w.form().width(), 916);

    auto* pages = w.control<QTabWidget>(QStringLiteral("PageControl1"));
    const QStringList captions = {"截面输入",         "混凝土本构", "钢材本构", "PM曲线",
                                  "MM曲线",           "弯矩曲率",   "导入内力", "PMM三维曲面",
                                  "OpenSEES截面代码", "整楼验算"};
    QCOMPARE(pages->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) QCOMPARE(pages->tabText(i), captions[i]);
    QCOMPARE(pages->currentIndex(), 0);

    // Every input control shows its default text (selectors their first item).
    const zelqor::FormInputs shown = w.form().inputs();
    for (const zelqor::FormField& f : zelqor::form_fields()) {
        QCOMPARE(shown.text(f.field), f.default_text);
    }
    QVERIFY(w.services.messages.isEmpty());
    QVERIFY(!w.result_window().isVisible());
    QVERIFY(!w.about_box().isVisible());
}

void StartupTest::statistics_of_the_default_section() {
    WindowFixture w;
    // 2200 × 2200 with 100 bars of 25: 100 × 490.625 rounds half away from zero.
    QCOMPARE(w.text("Edit36"), QStringLiteral("4840000"));
    QCOMPARE(w.text("Edit31"), QStringLiteral("4840000"));
    QCOMPARE(w.text("Edit37"), QStringLiteral("49063"));
    QCOMPARE(w.text("Edit38"), QStringLiteral("0"));
    QCOMPARE(w.text("Edit39"), QStringLiteral("1.014"));
    QCOMPARE(w.text("Edit40"), QStringLiteral("0.000"));
    QCOMPARE(w.form().model().FIB.size(), 248);
    QCOMPARE(w.form().surface_view().AXIS_RZ, 1.0);
    QCOMPARE(w.form().colours().CLR_STEEL, zelqor::rgb(0, 0, 255));
}

REGISTER_UI_TEST(StartupTest);
#include "tst_startup.moc"
