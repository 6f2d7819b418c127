// Page "弯矩曲率": curves at one or several axial levels, the table, the summary, the refusals
// that change nothing, and the exports.
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/chains.h"
#include "analysis/section_state.h"
#include "export/curvature_report.h"
#include "input/column_input.h"
#include "plots/curvature_plot.h"
#include "plots/section_state.h"
#include "test_registry.h"
#include "text/format.h"
#include "ui/curvature_page.h"
#include "ui/image_box.h"
#include "ui/state_window.h"
#include "ui/string_grid.h"
#include "ui/unit1.h"
#include "window_fixture.h"

namespace {

using zelqor::CurvaturePage;
using zelqor::MomentCurvature;

// Tab index of the curvature page within "PageControl1"; the menu test checks that this index is
// the current tab and that its tab text is "弯矩曲率".
constexpr int kCurvaturePage = 5;

// The page is found by its object name, which does not follow the tab index; every test reads the
// shown curves through this pointer.
CurvaturePage* page_of(WindowFixture& w) { return w.control<CurvaturePage>("TabSheet10"); }

// The curve the core computes for the window's section at `level`.
MomentCurvature core_curve(WindowFixture& w, double level, double angle, int steps) {
    // A separate model and progress object, so the reference run leaves the window's own model
    // untouched.
    zelqor::SectionModel work;
    zelqor::Progress progress;
    // The inputs are read from the window's form, so the reference curve uses exactly the values
    // the page computed from.
    return zelqor::run_curvature_chain(work, zelqor::read_column_input(w.form().inputs()), level,
                                       angle, steps, progress);
}

// The page is selected before the three edits are typed into. The click starts a run that can
// still be busy afterwards, so the wait must come last. QVERIFY returns only from this helper on
// failure, so the calling test goes on.
void compute(WindowFixture& w, const QString& levels, const QString& angle, const QString& steps) {
    w.select_page(kCurvaturePage);
    w.type("CurvatureLevelsEdit", levels);
    w.type("CurvatureAngleEdit", angle);
    w.type("CurvatureStepsEdit", steps);
    w.click("ComputeCurvatureButton");
    QVERIFY(w.wait_idle());
}

}  // namespace

// Each slot builds its own WindowFixture, so no slot sees another's curves, messages or settings.
class CurvatureTest : public QObject {
    Q_OBJECT
   private slots:
    void one_level_shows_the_cores_curve_in_table_summary_and_picture();
    void the_fill_button_gives_three_levels_and_three_colours();
    void refused_texts_say_why_and_change_nothing();
    void exports_write_the_curves_as_text_and_csv();
    void menu_item_shows_the_page();
    void a_double_clicked_step_shows_the_sections_state();
    void a_double_clicked_row_of_the_table_opens_its_own_step();
    void escape_keeps_the_curves_and_the_bar_says_cancelled();
    void curves_go_out_of_date_with_the_section_not_with_other_settings();
};

void CurvatureTest::one_level_shows_the_cores_curve_in_table_summary_and_picture() {
    WindowFixture w;
    // One axial level of 20000, angle 90, 40 steps.
    compute(w, "20000", "90", "40");
    // No message means the inputs were accepted; any message is printed if this fails.
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    const MomentCurvature expected = core_curve(w, 20000, 90, 40);
    CurvaturePage* page = page_of(w);
    QCOMPARE(page->curves().size(), size_t{1});
    const MomentCurvature& shown = page->curves()[0];
    QCOMPARE(shown.steps.size(), expected.steps.size());
    // Both runs use the same inputs, so the ultimate curvature must match.
    QCOMPARE(shown.ultimate.phi, expected.ultimate.phi);

    auto* table = w.control<zelqor::StringGrid>("CurvatureStepsTable");
    QCOMPARE(table->row_count(), 41);  // the titles and 40 steps
    // Table row k shows step k, which is steps[k-1]: step 20 is row 20 and steps[19]. Column 0
    // holds the number, 1 phi in format_sci5, 3 M and 5 P in format_f2; columns 2 and 4 are not
    // checked here.
    for (const int step : {1, 20, 40}) {
        const zelqor::CurvatureStep& s = expected.steps[static_cast<size_t>(step - 1)];
        QCOMPARE(table->cell(step, 0), QString::number(step));
        QCOMPARE(table->cell(step, 1), QString::fromStdString(zelqor::format_sci5(s.phi)));
        QCOMPARE(table->cell(step, 3), QString::fromStdString(zelqor::format_f2(s.M)));
        QCOMPARE(table->cell(step, 5), QString::fromStdString(zelqor::format_f2(s.P)));
    }

    const QString summary = w.control<QLabel>("CurvatureSummaryLabel")->text();
    // Indexed by the curve's limit cast to int, so this order must match the order of the limit
    // values.
    const char* limits[] = {"混凝土达到极限应变", "钢筋达到极限应变", "轴力无法平衡"};
    QVERIFY2(summary.contains(QString::fromUtf8(limits[static_cast<int>(expected.limit)])),
             qPrintable(summary));
    // With a ductility the summary shows φu/φy to three decimals; without one it shows the
    // first-yield note instead.
    if (expected.ductility) {
        QVERIFY2(summary.contains(QStringLiteral("φu/φy = ") +
                                  QString::fromStdString(zelqor::format_f3(*expected.ductility))),
                 qPrintable(summary));
    } else {
        QVERIFY2(summary.contains(QString::fromStdString(zelqor::first_yield_note(expected.yield))),
                 qPrintable(summary));
    }
    QVERIFY2(summary.contains(QString::fromStdString(zelqor::format_f2(expected.ultimate.M))),
             qPrintable(summary));

    const QImage picture = w.picture("CurvaturePicture");
    // More than 100 pixels of the first curve's colour, and none of the second's, since only one
    // curve was computed.
    QVERIFY(count_colour(picture, zelqor::curvature_colour(0)) > 100);
    QCOMPARE(count_colour(picture, zelqor::curvature_colour(1)), 0);
}

void CurvatureTest::the_fill_button_gives_three_levels_and_three_colours() {
    WindowFixture w;
    w.select_page(kCurvaturePage);
    w.click("FillLevelsButton");
    // Read from the model the window holds at start-up; the fill values depend on it being
    // positive.
    const double NMAX = w.form().model().NMAX;  // the start-up P-M chain's capacity
    QVERIFY(NMAX > 0);
    // The edit holds 0.1, 0.3 and 0.5 of NMAX, each through format_f0, joined by ", "; with NMAX
    // 50000 the values before formatting are 5000, 15000 and 25000.
    QCOMPARE(w.text("CurvatureLevelsEdit"),
             QString::fromStdString(zelqor::format_f0(0.1 * NMAX) + ", " +
                                    zelqor::format_f0(0.3 * NMAX) + ", " +
                                    zelqor::format_f0(0.5 * NMAX)));
    // The filled text is fed back as the levels, with angle 0 and 30 steps.
    compute(w, w.text("CurvatureLevelsEdit"), "0", "30");
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    const auto& curves = page_of(w)->curves();
    QCOMPARE(curves.size(), size_t{3});
    const QImage picture = w.picture("CurvaturePicture");
    for (size_t k = 0; k < 3; ++k) {
        QVERIFY2(count_colour(picture, zelqor::curvature_colour(k)) > 100,
                 qPrintable(QString::number(k)));
    }
    // The table follows the chosen curve.
    auto* table = w.control<zelqor::StringGrid>("CurvatureStepsTable");
    // Index 2 is the third curve: table row 30 is its steps[29] and row 1 its steps[0].
    w.choose("CurveChooser", 2);
    QCOMPARE(table->cell(30, 3), QString::fromStdString(zelqor::format_f2(curves[2].steps[29].M)));
    QCOMPARE(table->cell(1, 5), QString::fromStdString(zelqor::format_f2(curves[2].steps[0].P)));
    QVERIFY(w.control<QLabel>("CurvatureSummaryLabel")
                ->text()
                .contains(QString::fromStdString(zelqor::format_f2(curves[2].settings.level))));
}

void CurvatureTest::refused_texts_say_why_and_change_nothing() {
    WindowFixture w;
    // A good run first, so there is a curve, picture, summary and table that the refused inputs
    // must leave as they are.
    compute(w, "20000", "0", "20");
    QVERIFY(w.services.messages.isEmpty());
    // Taken by value, so the comparison below uses the state from before the refusals.
    const MomentCurvature before = page_of(w)->curves()[0];
    const QImage picture = w.picture("CurvaturePicture");
    const QString summary = w.control<QLabel>("CurvatureSummaryLabel")->text();
    struct Case {
        const char* levels;
        const char* angle;
        const char* steps;
        QStringList said;  // what the message must say
    };
    // In order: a non-number level, an empty list, a level above NMAX, one below NMIN, an angle
    // outside -360 to 360, a non-number angle, zero steps, fractional steps, and seven levels
    // where six is the most.
    const Case cases[] = {
        {"20000, abc", "0", "20", {"轴力 P", "abc"}},
        {"", "0", "20", {"轴力 P", "逗号"}},
        {"1e9", "0", "20", {"轴力水平", "NMAX"}},
        {"-1e9", "0", "20", {"轴力水平", "NMIN"}},
        {"20000", "400", "20", {"弯矩方向角", "400", "-360 到 360"}},
        {"20000", "x", "20", {"弯矩方向角", "x"}},
        {"20000", "0", "0", {"曲率步数", "0"}},
        {"20000", "0", "2.5", {"曲率步数", "2.5"}},
        {"1, 2, 3, 4, 5, 6, 7", "0", "20", {"轴力 P", "最多 6"}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so exactly one message is expected per refusal.
        w.services.messages.clear();
        compute(w, c.levels, c.angle, c.steps);
        QCOMPARE(w.services.messages.size(), 1);
        for (const QString& s : c.said) {
            QVERIFY2(w.services.messages[0].contains(s), qPrintable(w.services.messages[0]));
        }
        const auto& curves = page_of(w)->curves();
        QCOMPARE(curves.size(), size_t{1});
        QCOMPARE(curves[0].settings.level, before.settings.level);
        QCOMPARE(curves[0].ultimate.phi, before.ultimate.phi);
        QVERIFY(w.picture("CurvaturePicture") == picture);
        QCOMPARE(w.control<QLabel>("CurvatureSummaryLabel")->text(), summary);
        // 21 rows are the titles plus the 20 steps of the kept run.
        QCOMPARE(w.control<zelqor::StringGrid>("CurvatureStepsTable")->row_count(), 21);
    }
}

void CurvatureTest::exports_write_the_curves_as_text_and_csv() {
    WindowFixture w;
    QTemporaryDir dir;
    // Nothing to export before the first curve.
    w.select_page(kCurvaturePage);
    // Before any run the CSV export gives one message, which mentions "计算".
    w.click("ExportCurvatureCsvButton");
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY(w.services.messages[0].contains(QStringLiteral("计算")));
    w.services.messages.clear();

    // Two levels of 25 steps each, at 45 degrees.
    compute(w, "10000, 30000", "45", "25");
    QVERIFY(w.services.messages.isEmpty());
    const auto& curves = page_of(w)->curves();
    QCOMPARE(curves.size(), size_t{2});

    const QString text_path = dir.filePath("curves.txt");
    // The queued answer stands in for the path a save dialog would return.
    w.services.file_answers.push_back(text_path);
    w.click("ExportCurvatureTextButton");
    QFile text_file(text_path);
    QVERIFY(text_file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(text_file.readAll());
    // The text export is each curve's report in curve order, joined by one newline.
    QCOMPARE(text, QString::fromStdString(zelqor::curvature_report_text(curves[0]) + "\n" +
                                          zelqor::curvature_report_text(curves[1])));
    QVERIFY(text.contains(QStringLiteral("控制极限")));

    const QString csv_path = dir.filePath("curves.csv");
    w.services.file_answers.push_back(csv_path);
    w.click("ExportCurvatureCsvButton");
    QVERIFY(w.services.messages.isEmpty());
    QFile csv_file(csv_path);
    QVERIFY(csv_file.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty piece left by a trailing newline.
    const QStringList rows = QString::fromUtf8(csv_file.readAll()).split('\n', Qt::SkipEmptyParts);
    // One header row plus 2 curves × 25 steps.
    QCOMPARE(rows.size(), 1 + 50);
    QVERIFY(rows[0].startsWith(QStringLiteral("P_LEVEL")));
    for (int r = 1; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(',');
        QCOMPARE(cells.size(), 9);
        // Row r maps to curve (r-1)/25 and step index (r-1)%25; r = 26 gives curve 1, steps[0],
        // step number 1.
        const MomentCurvature& c = curves[static_cast<size_t>((r - 1) / 25)];
        const zelqor::CurvatureStep& s = c.steps[static_cast<size_t>((r - 1) % 25)];
        QCOMPARE(cells[0].toDouble(), c.settings.level);
        QCOMPARE(cells[1].toDouble(), 45.0);
        QCOMPARE(cells[2].toInt(), (r - 1) % 25 + 1);
        // QCOMPARE on doubles is a fuzzy compare, so the CSV must keep enough digits for the
        // values read back to match.
        QCOMPARE(cells[3].toDouble(), s.phi);
        QCOMPARE(cells[4].toDouble(), s.eps0);
        QCOMPARE(cells[5].toDouble(), s.M);
        QCOMPARE(cells[6].toDouble(), s.M_perp);
        QCOMPARE(cells[7].toDouble(), s.P);
        QCOMPARE(cells[8].toDouble(), s.depth);
    }
}

void CurvatureTest::menu_item_shows_the_page() {
    WindowFixture w;
    // The menu item alone must switch to the page; no values are typed.
    w.trigger("MPHI1");
    QVERIFY(w.wait_idle());
    auto* pages = w.control<QTabWidget>("PageControl1");
    QCOMPARE(pages->currentIndex(), kCurvaturePage);
    QCOMPARE(pages->currentWidget(), static_cast<QWidget*>(page_of(w)));
    QCOMPARE(pages->tabText(kCurvaturePage), QStringLiteral("弯矩曲率"));
    QVERIFY(w.services.messages.isEmpty());
}

void CurvatureTest::a_double_clicked_step_shows_the_sections_state() {
    WindowFixture w;
    compute(w, "10000, 30000", "90", "40");
    QVERIFY(w.services.messages.isEmpty());
    // Index 1 is the curve at 30000.
    w.choose("CurveChooser", 1);
    // Called directly with table row 25, as a double-click on that row would.
    page_of(w)->show_step_state(25);
    QVERIFY(w.services.messages.isEmpty());
    // The state window is looked up among the form's children by its object name.
    auto* window = w.form().findChild<zelqor::StateWindow*>(QStringLiteral("Form4"));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->windowTitle().contains(QStringLiteral("第 25 / 40 步")));

    // The picture is the state of step 25 of the curve at 30000 kN, on the window's section.
    zelqor::SectionModel section;
    zelqor::Progress progress;
    // Recomputed at 30000 so that fiber_state can be drawn on this model; steps[24] is step 25,
    // and the picture is compared pixel for pixel.
    const MomentCurvature curve = zelqor::run_curvature_chain(
        section, zelqor::read_column_input(w.form().inputs()), 30000, 90, 40, progress);
    const zelqor::CurvatureStep& s = curve.steps[24];
    zelqor::Canvas expected(zelqor::STATE_PICTURE_WIDTH, zelqor::STATE_PICTURE_HEIGHT);
    zelqor::DRAW_SECTION_STATE(expected, section, zelqor::fiber_state(section, s.eps0, s.phi, 90),
                               "轴力 30000 kN，第 25 / 40 步");
    QVERIFY(window->picture() == expected.image());

    // The title row and rows past the table open nothing new.
    page_of(w)->show_step_state(0);
    page_of(w)->show_step_state(41);
    QVERIFY(window->windowTitle().contains(QStringLiteral("第 25 / 40 步")));
    QVERIFY(w.services.messages.isEmpty());
}

// A person double-clicks the table's rows: row k opens step k, the last row the ultimate.
void CurvatureTest::a_double_clicked_row_of_the_table_opens_its_own_step() {
    WindowFixture w;
    compute(w, "20000", "0", "100");
    QVERIFY(w.services.messages.isEmpty());
    zelqor::SectionModel section;
    zelqor::Progress progress;
    const MomentCurvature curve = zelqor::run_curvature_chain(
        section, zelqor::read_column_input(w.form().inputs()), 20000, 0, 100, progress);
    // The last step's curvature equals the ultimate, so row 100 also shows the ultimate state.
    QCOMPARE(curve.steps.back().phi, curve.ultimate.phi);
    auto* table = w.control<zelqor::StringGrid>("CurvatureStepsTable");
    for (const int row : {1, 37, 100}) {
        // The grid's row k is model row k-1, as the titles sit outside the model; column 2 is an
        // arbitrary data cell.
        const QModelIndex cell = table->model()->index(row - 1, 2);
        // Scrolled first, so row 100 lies in the viewport before its rectangle is taken.
        table->scrollTo(cell);
        const QPoint at = table->visualRect(cell).center();
        QCOMPARE(table->cell(row, 0), QString::number(row));  // the row the person reads
        // A single click comes before the double click, as a real double-click follows a press.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        auto* window = w.form().findChild<zelqor::StateWindow*>(QStringLiteral("Form4"));
        QVERIFY(window);
        // The title must begin with this caption followed by " - ".
        const std::string caption = "轴力 20000 kN，第 " + std::to_string(row) + " / 100 步";
        QVERIFY2(window->windowTitle().startsWith(QString::fromStdString(caption + " - ")),
                 qPrintable(window->windowTitle()));
        const zelqor::CurvatureStep& s = curve.steps[static_cast<size_t>(row - 1)];
        zelqor::Canvas expected(zelqor::STATE_PICTURE_WIDTH, zelqor::STATE_PICTURE_HEIGHT);
        zelqor::DRAW_SECTION_STATE(expected, section,
                                   zelqor::fiber_state(section, s.eps0, s.phi, 0), caption);
        QVERIFY2(window->picture() == expected.image(), caption.c_str());
    }
    QVERIFY(w.services.messages.isEmpty());
}

// Esc during a run: the curves on show stay, and the bar says the run was cancelled instead of
// reading the 100 % of the run before.
void CurvatureTest::escape_keeps_the_curves_and_the_bar_says_cancelled() {
    WindowFixture w;
    compute(w, "20000", "0", "20");
    auto* bar = w.control<QProgressBar>("CurvatureProgressBar");
    // After a finished run the bar stands at 100 with no text.
    QCOMPARE(bar->value(), 100);
    QVERIFY(!bar->isTextVisible());
    const MomentCurvature before = page_of(w)->curves()[0];
    const QImage picture = w.picture("CurvaturePicture");

    // 100000 steps keep the run busy long enough for Escape to arrive during it.
    w.type("CurvatureStepsEdit", "100000");
    w.click("ComputeCurvatureButton");
    // Checked right after the click, which works only because the run continues after the click
    // returns.
    QVERIFY(w.form().busy());
    QTest::keyClick(&w.form(), Qt::Key_Escape);
    QVERIFY(w.wait_idle());
    // A cancelled run leaves the bar at 0 showing "已取消", and the earlier curve and picture stay.
    QCOMPARE(bar->value(), 0);
    QVERIFY(bar->isTextVisible());
    QCOMPARE(bar->text(), QStringLiteral("已取消"));
    QCOMPARE(page_of(w)->curves().size(), size_t{1});
    QCOMPARE(page_of(w)->curves()[0].ultimate.phi, before.ultimate.phi);
    QVERIFY(w.picture("CurvaturePicture") == picture);
    QVERIFY(w.services.messages.isEmpty());

    // The next run shows its progress again, without the word.
    compute(w, "20000", "0", "20");
    // A completed run hides the text again.
    QCOMPARE(bar->value(), 100);
    QVERIFY(!bar->isTextVisible());
}

void CurvatureTest::curves_go_out_of_date_with_the_section_not_with_other_settings() {
    WindowFixture w;
    compute(w, "20000", "0", "20");
    CurvaturePage* page = page_of(w);
    auto* picture = w.control<zelqor::ImageBox>("CurvaturePicture");
    auto* summary = w.control<QLabel>("CurvatureSummaryLabel");
    // Just computed, so nothing is out of date yet.
    QVERIFY(!page->outdated());
    struct Case {
        const char* control;
        const char* text;
        bool outdated;
    };
    // Inputs of the section make the curves out of date; the P-M count and the Mx-My level are not
    // read by them.
    const Case cases[] = {
        {"Edit1", "2000", true},     // the section's width
        {"Edit32", "-0.003", true},  // the concrete limit strain the curve runs to
        {"Edit14", "25", true},      // the edge concrete's strength
        {"Edit33", "20", false},     // the P-M curve's count: not read by the curves
        {"Edit30", "5000", false},   // the Mx-My page's level
    };
    for (const Case& c : cases) {
        // The text is saved so it can be restored after the case.
        const QString before = w.text(c.control);
        w.type(c.control, c.text);
        QCOMPARE(page->outdated(), c.outdated);
        QCOMPARE(picture->outdated(), c.outdated);
        QCOMPARE(summary->text().startsWith(QStringLiteral("已过期")), c.outdated);
        // Typing the old text back clears the state, so being out of date follows from comparing
        // the current inputs with those of the run, not from any change at all.
        w.type(c.control, before);  // back as computed: up to date again
        QVERIFY(!page->outdated());
        QVERIFY(!summary->text().startsWith(QStringLiteral("已过期")));
    }
    // A new run on the changed section is up to date.
    w.type("Edit1", "2000");
    QVERIFY(page->outdated());
    compute(w, "20000", "0", "20");
    QVERIFY(!page->outdated());
    QVERIFY(!picture->outdated());
}

// Registers the class with the UI test registry so it is run with the other UI tests.
REGISTER_UI_TEST(CurvatureTest);

#include "tst_curvature.moc"
