// The long chains run off the user-interface thread: same results as a plain run, input held
// back while they run, the progress bar moving, failures changing nothing.
#include <QProgressBar>
#include <QTest>
#include <algorithm>

#include "analysis/chains.h"
#include "analysis/progress.h"
#include "surface/pmm_surface.h"
#include "test_registry.h"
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
};

void ChainTest::start_up_pm_curves_equal_a_plain_run() {
    WindowFixture w;
    SectionModel plain;
    zelqor::Progress progress;
    zelqor::run_pm_chain(plain, read_column_input(FormInputs::defaults()), progress);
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
    zelqor::run_mm_chain(plain, read_column_input(FormInputs::defaults()), 0.0, progress);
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
    in.set("Edit62", "1500");
    SectionModel plain;
    zelqor::Progress progress;
    zelqor::run_surface_chain(plain, read_column_input(in), progress);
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

REGISTER_UI_TEST(ChainTest);
#include "tst_chains.moc"
