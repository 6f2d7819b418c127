// The long chains run off the user-interface thread: same results as a plain run, input held
// back while they run, the progress bar moving, failures changing nothing.
#include <QProgressBar>
#include <QTest>
#include <algorithm>

#include "analysis/chains.h"
#include "analysis/progress.h"
#include "plots/plot_frame.h"
#include "surface/pmm_surface.h"
#include "test_registry.h"
#include "ui/image_box.h"
#include "window_fixture.h"

using zelqor::FormInputs;
using zelqor::SectionModel;

class ChainTest : public QObject {
    Q_OBJECT
   private slots:
    void start_up_pm_curves_equal_a_plain_run();
    void mm_curve_of_page_4_equals_a_plain_run();
    void long_chain_holds_input_back_and_moves_its_progress_bar();
    void refused_setting_changes_nothing();
    void mm_curve_is_drawn_at_the_level_the_box_shows();
    void reference_copy_of_an_older_pm_curve_is_marked();
};

void ChainTest::start_up_pm_curves_equal_a_plain_run() {
    WindowFixture w;
    SectionModel plain;
    zelqor::Progress progress;
    zelqor::store_pm_curves(
        plain, zelqor::run_pm_chain(plain, read_column_input(FormInputs::defaults()), progress));
    const SectionModel& shown = w.form().model();
    QCOMPARE(shown.NPM, 10);
    QCOMPARE(shown.NMAX, plain.NMAX);
    QCOMPARE(shown.NMIN, plain.NMIN);
    QVERIFY(shown.PMX_P == plain.PMX_P);
    QVERIFY(shown.PMX_M == plain.PMX_M);
    QVERIFY(shown.PMY_P == plain.PMY_P);
    QVERIFY(shown.PMY_M == plain.PMY_M);
    QCOMPARE(w.control<QProgressBar>("ProgressBar1")->value(), 0);
}

void ChainTest::mm_curve_of_page_4_equals_a_plain_run() {
    WindowFixture w;
    w.select_page(4);
    QVERIFY(w.wait_idle());
    SectionModel plain;
    zelqor::Progress progress;
    zelqor::store_mm_curve(
        plain,
        zelqor::run_mm_chain(plain, read_column_input(FormInputs::defaults()), 0.0, progress));
    const SectionModel& shown = w.form().model();
    QCOMPARE(shown.NMM, 36);
    QVERIFY(shown.MM_X == plain.MM_X);
    QVERIFY(shown.MM_Y == plain.MM_Y);
    QCOMPARE(w.control<QProgressBar>("ProgressBar2")->value(), 100);
    QVERIFY(w.services.messages.isEmpty());
}

void ChainTest::long_chain_holds_input_back_and_moves_its_progress_bar() {
    WindowFixture w;
    w.select_page(7);
    w.type("Edit62", "1500");  // a slower search, so the run is long enough to watch
    auto* bar = w.control<QProgressBar>("ProgressBar3");
    QList<int> seen;
    connect(bar, &QProgressBar::valueChanged, this, [&seen](int v) { seen << v; });

    w.click("Button18");
    QVERIFY(w.form().busy());
    w.type("Edit1", "1000");
    QTest::mouseClick(w.control<QWidget>("Button1"), Qt::LeftButton);  // held back
    QVERIFY(w.wait_idle());

    const SectionModel& m = w.form().model();
    QCOMPARE(m.NODE.size(), 11 * 36);
    QCOMPARE(m.FRAME.size(), 756);
    QCOMPARE(m.SEC_B, 2200.0);  // the click on "输入截面" never ran
    QVERIFY2(std::any_of(seen.begin(), seen.end(), [](int v) { return v > 0 && v < 100; }),
             "the progress bar never showed a step between 0 and 100");
    QCOMPARE(bar->value(), 0);
    QVERIFY(w.services.messages.isEmpty());

    // The same settings in a plain run give the same surface.
    FormInputs in = FormInputs::defaults();
    in.set(zelqor::Field::MmSweepIntervals, "1500");
    SectionModel plain;
    zelqor::Progress progress;
    zelqor::store_surface(plain, zelqor::run_surface_chain(plain, read_column_input(in), progress));
    QVERIFY(m.PMM_X == plain.PMM_X);
    QVERIFY(m.PMM_P == plain.PMM_P);
}

void ChainTest::refused_setting_changes_nothing() {
    WindowFixture w;
    const SectionModel before = w.form().model();
    w.select_page(3);
    QVERIFY(w.wait_idle());
    w.type("Edit1", "1800");  // would change the section if the chain ran
    w.type("Edit53", "1OO");
    w.click("Button2");
    QVERIFY(w.wait_idle());
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages[0].contains("内迭代步数N"), qPrintable(w.services.messages[0]));
    const SectionModel& after = w.form().model();
    QCOMPARE(after.SEC_B, before.SEC_B);
    QVERIFY(after.PMX_P == before.PMX_P);
    QCOMPARE(after.FIB.size(), before.FIB.size());
}

// A level typed in the box and "生成MM曲线" pressed without "输入轴力": the curve, the model's
// level and the reference line are all at the level the box shows.
void ChainTest::mm_curve_is_drawn_at_the_level_the_box_shows() {
    WindowFixture w;
    w.select_page(4);
    QVERIFY(w.wait_idle());
    auto* curve = w.control<zelqor::ImageBox>("Image5");
    QVERIFY(!curve->outdated());
    w.type("Edit30", "30000");
    QVERIFY(curve->outdated());  // the curve on show is at 0, not at the level the box shows
    w.click("Button7");
    QVERIFY(w.wait_idle());
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));

    SectionModel plain;
    zelqor::Progress progress;
    zelqor::store_mm_curve(
        plain,
        zelqor::run_mm_chain(plain, read_column_input(FormInputs::defaults()), 30000.0, progress));
    const SectionModel& shown = w.form().model();
    QCOMPARE(shown.P_LEVEL, 30000.0);
    QVERIFY(shown.MM_X == plain.MM_X);
    QVERIFY(shown.MM_Y == plain.MM_Y);
    QVERIFY(!curve->outdated());
    // The reference picture's level line stands at 30000 kN.
    auto* reference = w.control<zelqor::ImageBox>("Image4");
    const zelqor::PixelPoint at =
        zelqor::plot_pixel(reference->blank_canvas(), reference->bounds(), 0.0, 30000.0);
    const QImage line = reference->picture().copy(0, at.y, reference->picture_width(), 1);
    QVERIFY2(count_colour(line, 0x800080) > 100, "the purple level line");
}

// The report of another section type refused at its Mx-My step: the P-M pictures show the new
// section, so the reference copy of the old one is marked out of date.
void ChainTest::reference_copy_of_an_older_pm_curve_is_marked() {
    WindowFixture w;
    w.trigger("N31");  // the type 3 example
    QVERIFY(w.wait_idle());
    w.type("Edit1", "800");
    w.type("Edit30", "30000");
    w.select_page(4);
    QVERIFY(w.wait_idle());
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    auto* reference = w.control<zelqor::ImageBox>("Image4");
    QVERIFY(!reference->outdated());

    w.trigger("N21");  // 截面类型 → 矩形钢骨柱2: one I-shape, NMAX below 30000 kN
    QVERIFY(w.wait_idle());
    w.trigger("N18");  // Ctrl+P: new P-M curves, then the Mx-My curve refused at 30000
    QVERIFY(w.wait_idle());
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages[0].contains("NMAX"), qPrintable(w.services.messages[0]));
    QCOMPARE(w.control<QTabWidget>("PageControl1")->currentIndex(), 4);
    QVERIFY(!w.control<zelqor::ImageBox>("Image2")->outdated());  // type 4's curves
    QVERIFY(w.control<zelqor::ImageBox>("Image5")->outdated());
    QVERIFY(reference->outdated());  // still type 3's curve

    w.click("Button3");  // shown again: the copy of the curve on show
    QVERIFY(w.wait_idle());
    QVERIFY(!reference->outdated());
}

REGISTER_UI_TEST(ChainTest);
#include "tst_chains.moc"
