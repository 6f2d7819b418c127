// The capacity check on page 6 as an engineer runs it: a column, a force file of several stories,
// the surface, the check; the table, the 3D view and the report agree.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <vector>

#include "test_registry.h"
#include "ui/image_box.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

using zelqor::SectionModel;
using zelqor::StringGrid;

namespace {

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kGreen = 0x008000;

// The moment capacity of a P-M curve (points from NMIN to NMAX) at axial force P.
double curve_capacity(const std::vector<double>& Ps, const std::vector<double>& Ms, double P) {
    for (size_t k = 1; k < Ps.size(); ++k) {
        if (P >= Ps[k - 1] && P <= Ps[k]) {
            const double t = (P - Ps[k - 1]) / (Ps[k] - Ps[k - 1]);
            return std::abs(Ms[k - 1] + t * (Ms[k] - Ms[k - 1]));
        }
    }
    return 0.0;
}

struct Demand {
    double P, MX, MY;
};

// 300 combinations over six stories, from the column's own P-M curves: most well inside, ten on
// the X or Y axis between 1.1 and 1.3 times the capacity, and number 137 at 1.6 times the X
// capacity: the one furthest outside in the P-M plots.
std::vector<Demand> design_forces(const SectionModel& m) {
    unsigned state = 2024;
    auto next = [&state] {  // 0..1
        state = state * 1103515245u + 12345u;
        return ((state >> 8) & 0xFFFF) / 65535.0;
    };
    std::vector<Demand> forces;
    for (int n = 1; n <= 300; ++n) {
        const double P = m.NMIN + (0.15 + 0.7 * next()) * (m.NMAX - m.NMIN);
        const double capx = curve_capacity(m.PMX_P, m.PMX_M, P);
        const double capy = curve_capacity(m.PMY_P, m.PMY_M, P);
        const double angle = 2 * M_PI * next();
        double scale = 0.1 + 0.6 * next();
        double cx = std::cos(angle), cy = std::sin(angle);
        if (n % 30 == 7) {  // on an axis, outside
            scale = 1.1 + 0.2 * next();
            if (n % 60 == 7)
                cx = cx > 0 ? 1 : -1, cy = 0;
            else
                cy = cy > 0 ? 1 : -1, cx = 0;
        }
        if (n == 137) scale = 1.6, cx = -1, cy = 0;
        forces.push_back({P, scale * capx * cx, scale * capy * cy});
    }
    return forces;
}

// An ETABS export of `forces`: P (compression negative) in column 5, M2 (MY) in 9, M3 (MX) in 10.
QByteArray etabs_file(const std::vector<Demand>& forces) {
    QByteArray csv = "Story,Column,Unique Name,Load Case/Combo,P,V2,V3,T,M2,M3\n";
    for (size_t i = 0; i < forces.size(); ++i) {
        csv += QStringLiteral("Story%1,C1,%2,DCon%3,%4,120,80,5,%5,%6\n")
                   .arg(1 + i / 50)
                   .arg(100 + i)
                   .arg(i % 50 + 1)
                   .arg(-forces[i].P, 0, 'f', 3)
                   .arg(forces[i].MY, 0, 'f', 3)
                   .arg(forces[i].MX, 0, 'f', 3)
                   .toUtf8();
    }
    return csv;
}

// Pixels of `colour` in the 9 × 9 box around (x, y).
int colour_around(const QImage& picture, int x, int y, QRgb colour) {
    int n = 0;
    for (int j = y - 4; j <= y + 4; ++j) {
        for (int i = x - 4; i <= x + 4; ++i) {
            n += picture.valid(i, j) && (picture.pixel(i, j) & 0xFFFFFF) == colour;
        }
    }
    return n;
}

// Imports `csv` on page 5 and generates the surface on page 6.
void import_and_generate(WindowFixture& w, const QString& path, const QByteArray& csv) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the force file");
    file.write(csv);
    file.close();
    w.select_page(6);
    w.services.file_answers.push_back(path);
    w.click("Button4");
    w.select_page(7);
    w.click("Button18");
    w.wait_idle();
}

}  // namespace

class CapacityCheckTest : public QObject {
    Q_OBJECT
   private slots:
    void realistic_run_table_view_and_report_agree();
    void check_of_a_surface_that_no_longer_matches_is_refused();
    void chosen_combination_stays_ringed_on_the_curve_pages();
    void design_code_adds_its_verdict_to_the_check();

   private:
    QTemporaryDir folder_;
};

void CapacityCheckTest::realistic_run_table_view_and_report_agree() {
    WindowFixture w;
    w.choose("ComboBox1", 2);  // 矩形钢骨柱1 with its default texts
    w.select_page(3);
    w.wait_idle();
    const std::vector<Demand> forces = design_forces(w.form().model());
    import_and_generate(w, folder_.filePath("forces.csv"), etabs_file(forces));
    const QImage before = w.picture("Image12");
    w.click("CheckForcesButton");
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));

    // The table: every combination, the governing one first, ratios falling, those above 1 red.
    auto* table = w.control<StringGrid>("CheckTable");
    QCOMPARE(table->row_count(), 301);
    QCOMPARE(table->cell(0, 4), QStringLiteral("比值"));
    QCOMPARE(table->cell(1, 0), QStringLiteral("137"));
    const double governing = table->cell(1, 4).toDouble();
    QVERIFY2(std::abs(governing - 1.6) < 0.08, qPrintable(table->cell(1, 4)));
    int marked = 0;
    double previous = governing;
    const SectionModel& m = w.form().model();
    for (int row = 1; row <= 300; ++row) {
        bool numeric = false;
        const double ratio = table->cell(row, 4).toDouble(&numeric);
        QVERIFY(numeric);  // every P lies inside the axial range
        QVERIFY(ratio <= previous);
        previous = ratio;
        QCOMPARE(table->marked(row), ratio > 1.0);
        marked += table->marked(row);
        const int number = table->cell(row, 0).toInt();
        const bool red =
            static_cast<size_t>(number) < m.FNODE_EXCEEDS.size() && m.FNODE_EXCEEDS[number];
        QCOMPARE(red, ratio > 1.0);
        if (number % 30 == 7) QVERIFY2(ratio > 1.0, qPrintable(table->cell(row, 0)));
    }
    QCOMPARE(marked, 11);  // the ten on the axes and number 137
    const QString summary = w.control<QLabel>("CheckSummaryLabel")->text();
    QVERIFY2(summary.contains(QStringLiteral("比值大于 1 的组合数 = 11")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("轴力划分点数 = 10")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("MM曲线划分点数 = 36")), qPrintable(summary));

    // The 3D view: the governing dot turned from green to red, and ten more with it.
    const QImage after = w.picture("Image12");
    const zelqor::ViewPixel& g = w.form().surface_view().force_pixels[137];
    QVERIFY(colour_around(before, g.DX, g.DY, kGreen) > 10);
    QVERIFY(colour_around(after, g.DX, g.DY, kRed) > colour_around(before, g.DX, g.DY, kRed) + 10);
    QCOMPARE(colour_around(after, g.DX, g.DY, kGreen), 0);
    QVERIFY(count_colour(after, kGreen) < count_colour(before, kGreen));
    QVERIFY(count_colour(after, kRed) > count_colour(before, kRed) + 100);

    // The file names each combination's story, column and load case: the table shows them.
    QCOMPARE(table->column_count(), 8);
    QCOMPARE(table->cell(0, 5) + table->cell(0, 6) + table->cell(0, 7),
             QStringLiteral("楼层柱号荷载组合"));
    QCOMPARE(table->cell(1, 5) + "/" + table->cell(1, 6) + "/" + table->cell(1, 7),
             QStringLiteral("Story3/C1/DCon37"));  // line 137 of the file

    // A click on a row rings its combination in the 3D view and on the P-M and Mx-My pictures.
    w.select_page(3);
    w.wait_idle();
    w.click("Button9");  // the force points on the P-M pictures
    w.select_page(7);
    // The last row: the combination furthest inside, whose point lies within the P-M picture.
    const int inside = table->cell(300, 0).toInt();
    emit table->clicked(table->model()->index(299, 0));
    w.wait_idle();
    QCOMPARE(w.form().surface_view().selected_force, inside);
    const QImage ringed = w.picture("Image12");
    const zelqor::ViewPixel& s = w.form().surface_view().force_pixels[inside];
    int black = 0;
    for (int j = s.DY - 10; j <= s.DY + 10; ++j) {
        for (int i = s.DX - 10; i <= s.DX + 10; ++i)
            black += ringed.valid(i, j) && (ringed.pixel(i, j) & 0xFFFFFF) == 0;
    }
    QVERIFY2(black > 20, qPrintable(QString::number(black)));
    auto* about_x = w.control<zelqor::ImageBox>("Image2");
    QVERIFY(about_x->mark().has_value());
    const QPoint at = *about_x->mark();
    QVERIFY2(colour_around(about_x->picture(), at.x(), at.y(), 0x0000FF) > 0,
             "the ring sits on the combination's blue point");
    QVERIFY(w.control<zelqor::ImageBox>("Image3")->mark().has_value());

    // A double click on the row shows the section at capacity in that combination's direction.
    emit table->doubleClicked(table->model()->index(299, 0));
    w.wait_idle();
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    auto* state = w.form().findChild<QWidget*>("Form4");
    QVERIFY(state && state->isVisible());
    QVERIFY2(state->windowTitle().contains(QStringLiteral("组合 %1 方向上").arg(inside)),
             qPrintable(state->windowTitle()));
    // And a right click on the P-M picture at the middle of its axial range.
    auto* about_x_box = w.control<zelqor::ImageBox>("Image2");
    const zelqor::PlotBounds& b = w.form().pm_bounds(0);
    const double mid = 0.5 * (m.NMAX + m.NMIN);
    const int row_y = static_cast<int>(20 + (b.ymax - mid) / (b.ymax - b.ymin) *
                                                (about_x_box->picture_height() - 40));
    QTest::mouseClick(about_x_box, Qt::RightButton, {}, QPoint(200, row_y));
    w.wait_idle();
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    QVERIFY2(state->windowTitle().startsWith(QStringLiteral("X方向PM曲线上的点：P = ")),
             qPrintable(state->windowTitle()));
    const double shown_P = state->windowTitle()
                               .section(QStringLiteral("P = "), 1)
                               .section(QStringLiteral(" kN"), 0, 0)
                               .toDouble();
    QVERIFY2(std::abs(shown_P - mid) < 0.01 * (m.NMAX - m.NMIN), qPrintable(state->windowTitle()));

    // The table as CSV: the governing combination first, with its labels.
    const QString csv = folder_.filePath("check.csv");
    w.services.file_answers.push_back(csv);
    w.click("ExportCheckCsvButton");
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QStringList csv_lines = QString::fromUtf8(written.readAll()).split("\r\n");
    QCOMPARE(csv_lines.size(), 302);  // the title line, 300 combinations, the empty end
    QVERIFY(csv_lines[0].endsWith("编号,楼层,柱号,荷载组合,P(kN),MX(kN·m),MY(kN·m),比值"));
    QVERIFY2(csv_lines[1].startsWith("137,Story3,C1,DCon37,"), qPrintable(csv_lines[1]));

    // The report holds the table, governing combination first.
    const QString pdf = folder_.filePath("report.pdf");
    w.services.file_answers.push_back(pdf);
    w.trigger("N18");
    QVERIFY(w.wait_idle());  // the report computes the Mx-My curve it prints first
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    QVERIFY(QFile::exists("/usr/bin/pdftotext"));
    QProcess tool;
    tool.start("/usr/bin/pdftotext", {pdf, "-"});
    QVERIFY(tool.waitForFinished(60000));
    const QString text = QString::fromUtf8(tool.readAllStandardOutput()).remove(' ');
    QVERIFY(text.contains(QStringLiteral("承载力验算")));
    QVERIFY(text.contains(QStringLiteral("控制组合=137")));
}

void CapacityCheckTest::check_of_a_surface_that_no_longer_matches_is_refused() {
    WindowFixture w;
    w.select_page(7);
    w.click("CheckForcesButton");  // no surface yet
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY(w.services.messages.last().contains(QStringLiteral("生成三维PMM曲面图")));

    const std::vector<Demand> forces = design_forces(w.form().model());
    import_and_generate(w, folder_.filePath("default.csv"), etabs_file(forces));
    w.click("CheckForcesButton");
    QCOMPARE(w.services.messages.size(), 1);
    auto* table = w.control<StringGrid>("CheckTable");
    const QString governing = table->cell(1, 0);
    QCOMPARE(table->row_count(), 301);

    // A new width, or new forces, after the surface: the check refuses and the table stays.
    w.type("Edit1", "2000");
    w.click("CheckForcesButton");
    QCOMPARE(w.services.messages.size(), 2);
    QVERIFY(w.services.messages.last().contains(QStringLiteral("重新生成曲面")));
    w.type("Edit1", "2200");
    w.select_page(6);
    w.services.file_answers.push_back(folder_.filePath("default.csv"));
    w.click("Button4");
    w.select_page(7);
    w.click("CheckForcesButton");
    QCOMPARE(w.services.messages.size(), 3);
    QVERIFY(w.services.messages.last().contains(QStringLiteral("内力组合")));
    QCOMPARE(table->cell(1, 0), governing);

    // A new surface starts without a check, and a check of it runs again.
    w.click("Button18");
    w.wait_idle();
    QCOMPARE(table->row_count(), 1);
    QVERIFY(w.form().model().FNODE_EXCEEDS.empty());
    w.click("CheckForcesButton");
    QCOMPARE(w.services.messages.size(), 3);
    QCOMPARE(table->cell(1, 0), governing);
}

// A row clicked, then the P-M and Mx-My pages visited (each computes its curves again): the
// combination is ringed on their pictures, at its own point of each.
void CapacityCheckTest::chosen_combination_stays_ringed_on_the_curve_pages() {
    WindowFixture w;
    w.select_page(3);
    w.wait_idle();
    const std::vector<Demand> forces = design_forces(w.form().model());
    import_and_generate(w, folder_.filePath("ringed.csv"), etabs_file(forces));
    w.click("CheckForcesButton");
    auto* table = w.control<StringGrid>("CheckTable");
    const int row = 150;
    const int number = table->cell(row, 0).toInt();
    const Demand& d = forces[static_cast<size_t>(number - 1)];
    const QModelIndex cell = table->model()->index(row - 1, 1);
    table->scrollTo(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    w.wait_idle();
    QCOMPARE(w.form().surface_view().selected_force, number);

    // Where the ring must be: the combination's point on each picture (files hold 3 decimals).
    const auto pixel_of = [&w](const char* picture, double x, double y) {
        auto* box = w.control<zelqor::ImageBox>(picture);
        const zelqor::PixelPoint p = zelqor::plot_pixel(box->blank_canvas(), box->bounds(), x, y);
        return QPoint(p.x, p.y);
    };
    const auto ringed_at = [&w](const char* picture) {
        return w.control<zelqor::ImageBox>(picture)->mark();
    };
    w.select_page(3);
    QVERIFY(w.wait_idle());
    QVERIFY(ringed_at("Image2").has_value());
    QVERIFY((*ringed_at("Image2") - pixel_of("Image2", std::fabs(d.MX), d.P)).manhattanLength() <=
            1);
    QVERIFY((*ringed_at("Image3") - pixel_of("Image3", std::fabs(d.MY), d.P)).manhattanLength() <=
            1);
    w.select_page(4);
    QVERIFY(w.wait_idle());
    QVERIFY(ringed_at("Image5").has_value());
    QVERIFY((*ringed_at("Image5") - pixel_of("Image5", d.MX, d.MY)).manhattanLength() <= 1);
    QVERIFY((*ringed_at("Image4") - pixel_of("Image4", std::fabs(d.MX), d.P)).manhattanLength() <=
            1);
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));

    // A changed section: the check no longer holds, and the rings go with it.
    w.type("Edit1", "2000");
    w.select_page(3);
    QVERIFY(w.wait_idle());
    QVERIFY(!ringed_at("Image2").has_value());
}

// GB chosen in the check group: the summary gives the verdict and its governing check, the table
// a design column whose failing rows are red, and a setting the check cannot take is refused
// leaving the last check on show.
void CapacityCheckTest::design_code_adds_its_verdict_to_the_check() {
    WindowFixture w;
    w.choose("ComboBox1", 2);
    w.wait_idle();
    const std::vector<Demand> forces = design_forces(w.form().model());
    import_and_generate(w, folder_.filePath("gb.csv"), etabs_file(forces));
    auto* grade = w.control<QComboBox>("SeismicGradeSelector");
    QVERIFY(!grade->isEnabled());
    w.choose("DesignCodeSelector", 1);
    QVERIFY(grade->isEnabled());
    w.click("CheckForcesButton");
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    auto* table = w.control<StringGrid>("CheckTable");
    const int design_column = table->column_count() - 1;
    QCOMPARE(table->cell(0, design_column), QStringLiteral("设计验算"));
    // The governing combination (137, at 1.6 times its capacity) fails by its P-M-M ratio.
    QCOMPARE(table->cell(1, 0), QStringLiteral("137"));
    QVERIFY2(table->cell(1, design_column).startsWith(QStringLiteral("不满足")),
             qPrintable(table->cell(1, design_column)));
    QVERIFY(table->marked(1));
    const QString summary = w.control<QLabel>("CheckSummaryLabel")->text();
    QVERIFY2(summary.contains(QStringLiteral("按 GB 50010 / GB 50011 验算：不满足")),
             qPrintable(summary));

    // A blank list of seismic words is refused naming the field; the check on show stays.
    auto* words = w.control<QLineEdit>("SeismicCombinationsEdit");
    words->setText(QStringLiteral("  "));
    w.click("CheckForcesButton");
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages[0].contains(QStringLiteral("“承载力验算：地震组合”为空")),
             qPrintable(w.services.messages[0]));
    QCOMPARE(table->cell(0, design_column), QStringLiteral("设计验算"));
}

REGISTER_UI_TEST(CapacityCheckTest);
#include "tst_capacity_check.moc"
