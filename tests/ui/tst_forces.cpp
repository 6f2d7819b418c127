// Page "导入内力": importing an ETABS file, the statistics table, the factors.
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "test_registry.h"
#include "ui/examples.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

namespace {

// P in column 5 (compression negative), M2 (MY) in column 9, M3 (MX) in column 10.
const char* const kForceFile =
    "Story,Column,Unique Name,Load Case/Combo,P,V2,V3,T,M2,M3\n"
    "Story1,C1,1,DCon1,-1500,10,20,0,300,-800\n"
    "Story1,C1,1,DCon2,-2500,10,20,0,-200,600\n"
    "Story1,C1,1,DCon3,500,10,20,0,100,-900\n";

// The QFile is closed by its destructor when the function returns, so the bytes are on disk before
// the caller hands the path to a dialog.
QString write_file(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Collects every column of one row so that a whole row can be compared as a list.
QStringList grid_row(zelqor::StringGrid* grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid->column_count(); ++c) cells << grid->cell(row, c);
    return cells;
}

}  // namespace

class ForcesTest : public QObject {
    Q_OBJECT
   private slots:
    void statistics_before_any_import_are_zero();
    void import_fills_both_tables_and_the_count();
    void refused_file_and_cancelled_dialog_change_nothing();
    void factors_apply_without_a_new_import();
    void header_names_find_the_columns_of_an_etabs_2016_table();
    void a_new_section_starts_without_forces();
};

// Button15 builds the statistics with nothing imported, so every value row shows zeros under the
// header row.
void ForcesTest::statistics_before_any_import_are_zero() {
    WindowFixture w;
    w.select_page(6);
    w.click("Button15");
    auto* grid = w.control<zelqor::StringGrid>("StringGrid2");
    QCOMPARE(grid_row(grid, 0), (QStringList{"Case", "P", "Mx", "My"}));
    QCOMPARE(grid_row(grid, 1), (QStringList{"N,max", "0", "0", "0"}));
    QCOMPARE(grid_row(grid, 3), (QStringList{"Mx,max", "0", "0", "0"}));
}

void ForcesTest::import_fills_both_tables_and_the_count() {
    WindowFixture w;
    QTemporaryDir dir;
    w.services.file_answers.push_back(write_file(dir, "forces.csv", kForceFile));
    w.select_page(6);
    w.click("Button4");
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join("\n")));

    QCOMPARE(w.control<QLabel>("Label66")->text(), QStringLiteral("导入内力组合的总数量 = 3"));
    QCOMPARE(
        w.control<QLabel>("ForceImportSourceLabel")->text(),
        QStringLiteral("文件 forces.csv，编码 UTF-8，首行为表头，P 取第 5 列，MX 取第 10 列，MY "
                       "取第 9 列"));
    QVERIFY2(w.form().statusBar()->currentMessage() == "已导入 3 个内力组合：forces.csv",
             qPrintable(w.form().statusBar()->currentMessage()));
    auto* lines = w.control<zelqor::StringGrid>("StringGrid1");
    // Four rows: the header line and the three combinations.
    QCOMPARE(lines->row_count(), 4);
    // Every cell is wide enough for its text ("Load Case/Combo" needs more than 64 pixels).
    const QFontMetrics metrics(lines->font());
    // Each cell's text in column k, from 1 on, is measured against the width of grid column k - 1,
    // in every row including the header.
    for (int r = 0; r < lines->row_count(); ++r) {
        for (int k = 1; k < lines->column_count(); ++k) {
            QVERIFY2(lines->columnWidth(k - 1) >= metrics.horizontalAdvance(lines->cell(r, k)),
                     qPrintable(lines->cell(r, k)));
        }
    }
    QCOMPARE(lines->cell(0, 0), QStringLiteral("Story"));
    QCOMPARE(lines->cell(0, 9), QStringLiteral("M3"));
    QCOMPARE(lines->cell(2, 3), QStringLiteral("DCon2"));
    QCOMPARE(lines->cell(3, 4), QStringLiteral("500"));

    // Compression becomes positive; the moments keep their signs; ties and |MX| as stated.
    auto* stats = w.control<zelqor::StringGrid>("StringGrid2");
    // N,max is DCon2 (P −2500 becomes 2500, M3 600, M2 −200). N,min is DCon3 (500 becomes −500).
    // DCon3 also has the largest |MX|, 900, so its row repeats.
    QCOMPARE(grid_row(stats, 1), (QStringList{"N,max", "2500", "600", "-200"}));
    QCOMPARE(grid_row(stats, 2), (QStringList{"N,min", "-500", "-900", "100"}));
    QCOMPARE(grid_row(stats, 3), (QStringList{"Mx,max", "-500", "-900", "100"}));
    QCOMPARE(stats->cell(4, 1), QStringLiteral("1500"));  // the largest |MY|, 300

    // "统计内力数据" on its own gives the same table.
    w.click("Button15");
    QCOMPARE(grid_row(stats, 1), (QStringList{"N,max", "2500", "600", "-200"}));
    // FORCE[1] holds the first data line, DCon1, with its P of −1500 turned to 1500.
    QCOMPARE(w.form().model().FORCE.size(), 3);
    QCOMPARE(w.form().model().FORCE[1].P, 1500.0);
}

// A first good import is followed by a file whose fourth line has −1x00 for P. The one message
// must quote that text, and the count, label, grid and FORCE_FILE must all still be those of
// good.csv. A nullopt answer stands for a cancelled dialog and adds no message.
void ForcesTest::refused_file_and_cancelled_dialog_change_nothing() {
    WindowFixture w;
    QTemporaryDir dir;
    w.select_page(6);
    w.services.file_answers.push_back(write_file(dir, "good.csv", kForceFile));
    w.click("Button4");

    QByteArray bad(kForceFile);
    bad += "Story1,C1,1,DCon4,-1x00,10,20,0,100,-900\n";
    w.services.file_answers.push_back(write_file(dir, "bad.csv", bad));
    w.click("Button4");
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages[0].contains("-1x00"), qPrintable(w.services.messages[0]));
    QCOMPARE(w.form().model().FORCE.size(), 3);
    QCOMPARE(w.control<QLabel>("Label66")->text(), QStringLiteral("导入内力组合的总数量 = 3"));
    QCOMPARE(w.control<zelqor::StringGrid>("StringGrid1")->row_count(), 4);
    QVERIFY(w.form().model().FORCE_FILE.ends_with("good.csv"));

    w.services.file_answers.push_back(std::nullopt);  // the person cancels
    w.click("Button4");
    QCOMPARE(w.services.messages.size(), 1);
    QCOMPARE(w.form().model().FORCE.size(), 3);
}

// Button13 applies the factors typed in Edit57, Edit58 and Edit59 to the model. MY, left untyped,
// stays at 1. Text that is not a number gives one message, and the factors applied before stay.
void ForcesTest::factors_apply_without_a_new_import() {
    WindowFixture w;
    w.select_page(6);
    w.type("Edit57", "1.5");
    w.type("Edit58", "2");
    w.click("Button13");
    QCOMPARE(w.form().model().AMP_P, 1.5);
    QCOMPARE(w.form().model().AMP_MX, 2.0);
    QCOMPARE(w.form().model().AMP_MY, 1.0);

    w.type("Edit59", "x");
    w.click("Button13");
    QCOMPARE(w.services.messages.size(), 1);
    QCOMPARE(w.form().model().AMP_P, 1.5);
}

// The ETABS 2016 example: a title line, a units row, P in column 8 and the moments in 12 and 13.
// The typed columns (5, 10, 9) read it wrong; its header names find them, and the table shows
// every column of the file.
void ForcesTest::header_names_find_the_columns_of_an_etabs_2016_table() {
    // The file lies in a forces folder beside the examples folder. Checking that it exists first
    // makes a missing file fail with its path rather than inside the import.
    const QString path =
        QDir(zelqor::example_sections_folder())
            .filePath(QStringLiteral("../forces/etabs-element-forces-columns.csv"));
    QVERIFY2(QFile::exists(path), qPrintable(path));
    WindowFixture w;
    w.select_page(6);
    w.services.file_answers.push_back(path);
    w.click("Button4");
    // Importing by the typed columns fails with one message and nothing imported. The messages are
    // cleared so that the header-based import is checked from empty.
    QCOMPARE(w.services.messages.size(), 1);  // the typed columns hold no numbers there
    QCOMPARE(w.form().model().FORCE.size(), 0);
    w.services.messages.clear();

    w.services.file_answers.push_back(path);
    w.click("ImportByHeaderButton");
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join("\n")));
    const zelqor::SectionModel& m = w.form().model();
    QVERIFY(m.FORCE.size() > 0);
    // The first combination: P -2808.30, M2 77.85, M3 116.99 (compression becomes positive).
    QCOMPARE(m.FORCE[1].P, 2808.30);
    QCOMPARE(m.FORCE[1].MX, 116.99);
    QCOMPARE(m.FORCE[1].MY, 77.85);
    QVERIFY2(w.control<QLabel>("ForceImportSourceLabel")
                 ->text()
                 .contains(QStringLiteral("P 取第 8 列，MX 取第 13 列，MY 取第 12 列")),
             qPrintable(w.control<QLabel>("ForceImportSourceLabel")->text()));
    QCOMPARE(w.text("Edit54"), QStringLiteral("5"));  // the typed columns stay as typed

    auto* lines = w.control<zelqor::StringGrid>("StringGrid1");
    // All 13 file columns are shown. Row 1 holds the header names M2 and M3 in grid columns 11 and
    // 12, and row 3 holds the first combination's M3.
    QCOMPARE(lines->column_count(), 13);
    QCOMPARE(lines->cell(1, 11), QStringLiteral("M2"));
    QCOMPARE(lines->cell(1, 12), QStringLiteral("M3"));
    QCOMPARE(lines->cell(3, 12), QStringLiteral("116.99"));
}

// 新建: the default column, and no forces of the column before on the page or in the model.
void ForcesTest::a_new_section_starts_without_forces() {
    WindowFixture w;
    QTemporaryDir dir;
    auto* lines = w.control<zelqor::StringGrid>("StringGrid1");
    // The column count and count label are taken before any import so that 新建 can be checked
    // against the window's starting state.
    const int start_columns = lines->column_count();
    const QString count = w.control<QLabel>("Label66")->text();
    w.select_page(6);
    w.services.file_answers.push_back(write_file(dir, "forces.csv", kForceFile));
    w.click("Button4");
    QCOMPARE(w.form().model().FORCE.size(), 3);

    // NEW1 is 新建: it must clear FORCE and FORCE_FILE, restore both labels and the grid's columns,
    // and zero the statistics.
    w.trigger("NEW1");
    QVERIFY(w.wait_idle());
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join("\n")));
    QCOMPARE(w.form().model().FORCE.size(), 0);
    QVERIFY(w.form().model().FORCE_FILE.empty());
    QCOMPARE(w.control<QLabel>("Label66")->text(), count);
    QCOMPARE(w.control<QLabel>("ForceImportSourceLabel")->text(), QString());
    QCOMPARE(lines->column_count(), start_columns);
    QCOMPARE(lines->cell(1, 0), QString());
    QCOMPARE(grid_row(w.control<zelqor::StringGrid>("StringGrid2"), 1),
             (QStringList{"N,max", "0", "0", "0"}));
    // The P-M page shows no force points either.
    w.select_page(3);
    QVERIFY(w.wait_idle());
    // Redrawing with Button9 must leave Image2 pixel for pixel as it was, so no force points are
    // drawn once the forces are cleared.
    const QImage before = w.picture("Image2");
    w.click("Button9");
    QVERIFY(w.picture("Image2") == before);
}

REGISTER_UI_TEST(ForcesTest);
#include "tst_forces.moc"
