// Page "整楼验算": a building's rules, its check, the result table and picture, opening a member.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "../building/building_fixture.h"
#include "analysis/mm_curve.h"
#include "building/building_file.h"
#include "building/building_table.h"
#include "names/section_file.h"
#include "plots/building_grid.h"
#include "plots/picture_sizes.h"
#include "plots/pm_plot.h"
#include "test_registry.h"
#include "text/format.h"
#include "ui/building_page.h"
#include "ui/building_results.h"
#include "ui/grid_picture.h"
#include "ui/image_box.h"
#include "window_fixture.h"

namespace {

using zelqor::BuildingPage;
using zelqor::BuildingResults;

constexpr int kBuildingPage = 9;
constexpr int kRatioColumn = 2;
constexpr int kCaseColumn = 6;

BuildingPage* page_of(WindowFixture& w) { return w.control<BuildingPage>("TabSheet9"); }

// Opens the test building's file on the page and checks it; the building file's path.
QString open_and_check(WindowFixture& w, const zelqor::test::TempFolder& folder) {
    const QString zbld = QString::fromStdString(zelqor::test::test_building().write(folder));
    w.select_page(kBuildingPage);
    w.services.file_answers.push_back(zbld);
    w.click("OpenBuildingButton");
    w.click("CheckBuildingButton");
    w.wait_idle();
    return zbld;
}

// A double click on the first row the table shows, as a person opens a member.
void open_first_shown_member(WindowFixture& w, BuildingResults* table) {
    const QPoint row = table->visualRect(table->model()->index(0, 3)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row);
    w.wait_idle();
}

QStringList shown_column(BuildingResults* table, int column) {
    QStringList texts;
    for (int r = 0; r < table->shown_rows(); ++r) texts << table->shown_text(r, column);
    return texts;
}

}  // namespace

class BuildingTest : public QObject {
    Q_OBJECT
   private slots:
    void opened_building_checks_to_the_known_failures();
    void filters_and_sorting_show_the_rows_asked_for();
    void double_click_opens_the_member_with_its_own_forces();
    void opened_member_shows_its_forces_at_its_governing_level();
    void rules_typed_on_the_page_save_and_refuse_clearly();
    void exports_write_the_table_and_the_chapter();
    void a_section_saved_after_the_check_outdates_table_and_picture();
    void a_building_with_a_missing_file_opens_to_be_repaired();
    void design_code_gives_verdicts_saved_with_the_building();
};

void BuildingTest::opened_building_checks_to_the_known_failures() {
    WindowFixture w;
    zelqor::test::TempFolder folder;
    open_and_check(w, folder);
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join("\n")));

    auto* rules = w.control<QTableWidget>("BuildingRulesTable");
    QCOMPARE(rules->rowCount(), 4);
    QVERIFY(rules->item(1, 0)->text().endsWith("sections/B.zsec"));
    QCOMPARE(rules->item(1, 1)->text(), QStringLiteral("C1, C3~C4"));
    QCOMPARE(rules->item(0, 2)->text(), QStringLiteral("L1~L2"));
    QVERIFY(w.text("BuildingForceFileEdit").endsWith("forces/columns.csv"));

    // Worst first: the member beyond the axial range, then 1.35 and 1.2; the three in red.
    auto* table = w.control<BuildingResults>("BuildingResultsTable");
    QCOMPARE(table->shown_rows(), 17 + 7);
    const QStringList ratios = shown_column(table, kRatioColumn);
    QCOMPARE(ratios[0], QStringLiteral("超出轴力范围"));
    QCOMPARE(ratios[1], QStringLiteral("1.350"));
    QCOMPARE(ratios[2], QStringLiteral("1.200"));
    QVERIFY(ratios[3].toDouble() < 1.0);
    QCOMPARE(table->shown_text(0, 0) + table->shown_text(0, 1), QStringLiteral("L3C4"));
    QCOMPARE(table->shown_text(1, 0) + table->shown_text(1, 1), QStringLiteral("L4C3"));
    QCOMPARE(table->shown_text(1, kCaseColumn), QStringLiteral("0.9D-1.0EY"));
    QCOMPARE(table->shown_text(2, 0) + table->shown_text(2, 1), QStringLiteral("L2C1"));
    QCOMPARE(ratios.mid(17), QStringList(7, QStringLiteral("未指定截面")));

    auto* summary = w.control<QLabel>("BuildingSummaryLabel");
    QVERIFY2(summary->text().contains("比值大于 1 的构件 3 个"), qPrintable(summary->text()));
    QVERIFY2(summary->text().contains("未验算的构件 7 个"), qPrintable(summary->text()));
    QVERIFY(!w.control<zelqor::GridPicture>("BuildingGridPicture")->picture().isNull());

    // The surfaces stay: checking again generates none.
    QCOMPARE(page_of(w)->surfaces_generated(), 2);
    w.click("CheckBuildingButton");
    w.wait_idle();
    QCOMPARE(page_of(w)->surfaces_generated(), 2);
    QCOMPARE(table->shown_rows(), 24);
}

void BuildingTest::filters_and_sorting_show_the_rows_asked_for() {
    WindowFixture w;
    zelqor::test::TempFolder folder;
    open_and_check(w, folder);
    auto* table = w.control<BuildingResults>("BuildingResultsTable");

    w.choose("StoryFilter", 1);  // story L4: six columns, C2 C6 uncovered
    QCOMPARE(table->shown_rows(), 6);
    const QStringList l4 = shown_column(table, 0);
    QCOMPARE(QSet<QString>(l4.begin(), l4.end()), QSet<QString>{"L4"});
    w.choose("ColumnFilter", 3);  // and column C3
    QCOMPARE(table->shown_rows(), 1);
    QCOMPARE(table->shown_text(0, kRatioColumn), QStringLiteral("1.350"));
    w.choose("StoryFilter", 0);
    QCOMPARE(table->shown_rows(), 4);  // C3 on every story
    w.choose("ColumnFilter", 0);

    // A click on a title sorts by that column, numbers as numbers.
    table->horizontalHeader()->setSortIndicator(kRatioColumn, Qt::AscendingOrder);
    const QStringList ascending = shown_column(table, kRatioColumn);
    QCOMPARE(ascending.mid(0, 7), QStringList(7, QStringLiteral("未指定截面")));
    for (int r = 8; r < 7 + 14; ++r) {
        QVERIFY2(ascending[r - 1].toDouble() <= ascending[r].toDouble(),
                 qPrintable(ascending.join(",")));
    }
    QCOMPARE(ascending.last(), QStringLiteral("超出轴力范围"));
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);  // stories in file order
    const QStringList stories = shown_column(table, 0);
    QCOMPARE(stories.first(), QStringLiteral("L4"));
    QCOMPARE(stories.last(), QStringLiteral("L1"));

    // A click on a cell of the picture filters to its member.
    auto* picture = w.control<zelqor::GridPicture>("BuildingGridPicture");
    const zelqor::BuildingCheck& c = *page_of(w)->check();
    bool found = false;
    for (int y = 0; y < picture->picture().height() && !found; y += 3) {
        for (int x = 0; x < picture->picture().width() && !found; x += 3) {
            const auto cell = zelqor::building_grid_cell(c, x, y);
            if (cell && cell->story == 1 && cell->column == 3) {
                QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(x + 1, y + 1));
                found = true;
            }
        }
    }
    QVERIFY(found);
    QCOMPARE(table->shown_rows(), 1);
    QCOMPARE(table->shown_text(0, 0) + table->shown_text(0, 1), QStringLiteral("L3C4"));
}

void BuildingTest::double_click_opens_the_member_with_its_own_forces() {
    WindowFixture w;
    zelqor::test::TempFolder folder;
    open_and_check(w, folder);
    auto* table = w.control<BuildingResults>("BuildingResultsTable");
    w.choose("StoryFilter", 2);   // L3
    w.choose("ColumnFilter", 4);  // C4: section B, its forces beyond the axial range
    QCOMPARE(table->shown_rows(), 1);
    open_first_shown_member(w, table);
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join("\n")));

    const zelqor::SectionModel& m = w.form().model();
    QCOMPARE(m.FORCE.size(), 6);                       // three load cases at two stations
    QCOMPARE(w.text("Edit1"), QStringLiteral("800"));  // section B
    QVERIFY(w.form().windowTitle().startsWith("B.zsec"));
    QVERIFY2(QString::fromStdString(m.FORCE_FILE).contains("楼层 L3，柱 C4"),
             qPrintable(QString::fromStdString(m.FORCE_FILE)));
    double largest = 0;
    for (int i = 1; i <= m.FORCE.size(); ++i) largest = std::max(largest, m.FORCE[i].P);
    QCOMPARE(largest, 1.05 * m.NMAX);  // the planted row, as the file has it
    QCOMPARE(w.control<QTabWidget>("PageControl1")->currentIndex(), 3);
    QVERIFY(w.picture("Image2").width() > 0);
    QCOMPARE(w.control<QLabel>("Label66")->text(), QStringLiteral("导入内力组合的总数量 = 6"));
}

// A member opened: its forces are on the P-M pictures at once, and the Mx-My page stands at the
// axial force of its governing combination.
void BuildingTest::opened_member_shows_its_forces_at_its_governing_level() {
    WindowFixture w;
    zelqor::test::TempFolder folder;
    open_and_check(w, folder);
    auto* table = w.control<BuildingResults>("BuildingResultsTable");
    w.choose("StoryFilter", 1);   // L4
    w.choose("ColumnFilter", 3);  // C3: ratio 1.35, inside the axial range
    QCOMPARE(table->shown_rows(), 1);
    QCOMPARE(table->shown_text(0, 0) + table->shown_text(0, 1), QStringLiteral("L4C3"));
    double governing_P = 0;
    for (const zelqor::MemberCheck& m : page_of(w)->check()->members) {
        const auto& f = page_of(w)->check()->forces;
        if (f.stories[static_cast<size_t>(m.story)] == "L4" &&
            f.columns[static_cast<size_t>(m.column)] == "C3")
            governing_P = m.governing.P;
    }
    QVERIFY(governing_P > 0);
    open_first_shown_member(w, table);
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join("\n")));

    // The P-M picture holds more blue than the curve alone: the member's force points.
    const zelqor::SectionModel& m = w.form().model();
    QCOMPARE(w.control<QTabWidget>("PageControl1")->currentIndex(), 3);
    zelqor::Canvas curve_alone(zelqor::PM_PICTURE.width, zelqor::PM_PICTURE.height);
    zelqor::DRAW_PM_CURVE(curve_alone, m, 0);
    QVERIFY(count_colour(w.picture("Image2"), 0x0000FF) >
            count_colour(curve_alone.image(), 0x0000FF) + 20);

    const double level = zelqor::whole_level(governing_P, m.NMAX, m.NMIN);
    QCOMPARE(w.text("Edit30"), QString::fromStdString(zelqor::format_f0(level)));
    QCOMPARE(m.P_LEVEL, level);
    w.select_page(4);
    QVERIFY(w.wait_idle());
    QCOMPARE(w.form().model().P_LEVEL, level);
    QVERIFY(!w.control<zelqor::ImageBox>("Image5")->outdated());
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join("\n")));
}

void BuildingTest::rules_typed_on_the_page_save_and_refuse_clearly() {
    WindowFixture w;
    zelqor::test::TempFolder folder;
    const std::string original = zelqor::test::test_building().write(folder);
    w.select_page(kBuildingPage);

    // Built by hand: the force file, then one rule with its section chosen in the dialog.
    w.services.file_answers.push_back(QString::fromStdString(folder.file("forces/columns.csv")));
    w.click("ChooseForceFileButton");
    w.services.file_answers.push_back(QString::fromStdString(folder.file("sections/B.zsec")));
    w.click("AddRuleButton");
    auto* rules = w.control<QTableWidget>("BuildingRulesTable");
    QCOMPARE(rules->rowCount(), 1);
    rules->item(0, 1)->setText("C1~");
    w.click("CheckBuildingButton");
    w.wait_idle();
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages[0].contains("第 1 条规则的“柱号”“C1~”无效"),
             qPrintable(w.services.messages[0]));
    QVERIFY(page_of(w)->check() == nullptr);

    rules->item(0, 1)->setText("C1, C3~C4");
    const QString saved = QString::fromStdString(folder.file("saved.zbld"));
    w.services.file_answers.push_back(saved);
    w.click("SaveBuildingButton");
    QCOMPARE(w.services.messages.size(), 1);
    const std::string text = zelqor::test::read_text(saved.toStdString());
    QVERIFY2(text.find("{\"section\":\"sections/B.zsec\",\"columns\":[\"C1\",{\"from\":\"C3\","
                       "\"to\":\"C4\"}]}") != std::string::npos,
             text.c_str());
    QVERIFY(text.find("\"forces\": \"forces/columns.csv\"") != std::string::npos);

    // Checked as typed: rule 1 only, so everything but C1, C3, C4 is uncovered.
    w.click("CheckBuildingButton");
    w.wait_idle();
    QCOMPARE(w.services.messages.size(), 1);
    QCOMPARE(page_of(w)->check()->members.size(), 12u);
    QCOMPARE(page_of(w)->check()->uncovered.size(), 12u);

    // An edit after the check marks its results out of date.
    rules->item(0, 2)->setText("L1");
    QVERIFY(w.control<QLabel>("BuildingSummaryLabel")->text().startsWith("已过期"));

    // A missing section file is refused naming it.
    rules->item(0, 0)->setText(QString::fromStdString(folder.file("sections/missing.zsec")));
    w.click("CheckBuildingButton");
    w.wait_idle();
    QCOMPARE(w.services.messages.size(), 2);
    QVERIFY2(w.services.messages[1].contains("missing.zsec"), qPrintable(w.services.messages[1]));
}

void BuildingTest::exports_write_the_table_and_the_chapter() {
    WindowFixture w;
    zelqor::test::TempFolder folder;
    open_and_check(w, folder);
    const QString csv = QString::fromStdString(folder.file("out.csv"));
    const QString pdf = QString::fromStdString(folder.file("out.pdf"));
    w.services.file_answers.push_back(csv);
    w.click("ExportBuildingCsvButton");
    w.services.file_answers.push_back(pdf);
    w.click("ExportBuildingPdfButton");
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join("\n")));
    QCOMPARE(zelqor::test::read_text(csv.toStdString()),
             zelqor::building_csv_text(*page_of(w)->check()));
    QVERIFY(zelqor::test::read_text(pdf.toStdString()).rfind("%PDF-", 0) == 0);
}

// A section file saved after the check (as the window's 保存截面 does), or a rule edited, greys
// the summary, the table and the picture; exports and opening a member are refused until the
// check is run again or the file is back as it was.
void BuildingTest::a_section_saved_after_the_check_outdates_table_and_picture() {
    WindowFixture w;
    zelqor::test::TempFolder folder;
    open_and_check(w, folder);
    auto* page = page_of(w);
    auto* table = w.control<BuildingResults>("BuildingResultsTable");
    auto* picture = w.control<zelqor::GridPicture>("BuildingGridPicture");
    QVERIFY(!page->outdated() && table->isEnabled() && !picture->outdated());

    const std::string b = folder.file("sections/B.zsec");
    const zelqor::SectionFile original = zelqor::read_section_file(b);
    zelqor::SectionFile changed = original;
    changed.inputs.set(zelqor::Field::SectionWidth, "700");
    zelqor::write_section_file(b, changed);
    QTRY_VERIFY_WITH_TIMEOUT(page->outdated(), 5000);
    QVERIFY(!table->isEnabled());
    QVERIFY(picture->outdated());
    QVERIFY(w.control<QLabel>("BuildingSummaryLabel")->text().startsWith("已过期"));
    QVERIFY(table->parentWidget()->property("title").toString().contains("已过期"));
    w.services.file_answers.push_back(QString::fromStdString(folder.file("stale.csv")));
    w.click("ExportBuildingCsvButton");
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages[0].contains("已过期"), qPrintable(w.services.messages[0]));
    QVERIFY(!std::filesystem::exists(folder.file("stale.csv")));

    // The file back as it was: the results hold again.
    zelqor::write_section_file(b, original);
    QTRY_VERIFY_WITH_TIMEOUT(!page->outdated(), 5000);
    QVERIFY(table->isEnabled() && !picture->outdated());

    // A rule edited: table and picture as well as the summary.
    w.control<QTableWidget>("BuildingRulesTable")->item(0, 2)->setText("L1");
    QVERIFY(page->outdated() && !table->isEnabled() && picture->outdated());
    w.control<QTableWidget>("BuildingRulesTable")->item(0, 2)->setText("L1~L2");
    QVERIFY(!page->outdated());
}

// A building file whose section file is gone opens with that file marked; the check then names the
// rule as it stands on the page, never a line of the file.
void BuildingTest::a_building_with_a_missing_file_opens_to_be_repaired() {
    WindowFixture w;
    zelqor::test::TempFolder folder;
    const QString zbld = QString::fromStdString(zelqor::test::test_building().write(folder));
    std::filesystem::remove(folder.file("sections/B.zsec"));
    w.select_page(kBuildingPage);
    w.services.file_answers.push_back(zbld);
    w.click("OpenBuildingButton");
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join("\n")));
    auto* rules = w.control<QTableWidget>("BuildingRulesTable");
    QCOMPARE(rules->rowCount(), 4);
    QCOMPARE(rules->item(1, 0)->foreground().color(), QColor(220, 0, 0));
    QVERIFY(rules->item(1, 0)->toolTip().contains("无法读取"));
    QVERIFY(rules->item(0, 0)->foreground().color() != QColor(220, 0, 0));

    rules->item(1, 1)->setText("C9");
    w.click("CheckBuildingButton");
    w.wait_idle();
    QCOMPARE(w.services.messages.size(), 1);
    const QString message = w.services.messages[0];
    QVERIFY2(message.contains("第 2 条规则（截面文件“" +
                              QString::fromStdString(folder.file("sections/B.zsec")) +
                              "”，柱号“C9”，楼层“全部”）"),
             qPrintable(message));
    QVERIFY2(!message.contains("行的"), qPrintable(message));

    // Put right on the page: the mark goes.
    rules->item(1, 0)->setText(QString::fromStdString(folder.file("sections/A.zsec")));
    QVERIFY(rules->item(1, 0)->foreground().color() != QColor(220, 0, 0));
}

// GB chosen on the page: every member gets its verdict, the table its verdict columns, the filter
// the checks some member fails; a rule's position and length and the settings are saved, and a
// position the rules cannot take is refused naming the rule.
void BuildingTest::design_code_gives_verdicts_saved_with_the_building() {
    WindowFixture w;
    zelqor::test::TempFolder folder;
    open_and_check(w, folder);
    QVERIFY(!page_of(w)->check()->design);
    auto* code = w.control<QComboBox>("BuildingDesignCodeBox");
    auto* grade = w.control<QComboBox>("BuildingSeismicGradeBox");
    QVERIFY(!grade->isEnabled());
    code->setCurrentIndex(1);
    QVERIFY(grade->isEnabled());
    QVERIFY(w.control<QLabel>("BuildingSummaryLabel")->text().startsWith("已过期"));
    grade->setCurrentIndex(0);  // 一级
    auto* rules = w.control<QTableWidget>("BuildingRulesTable");
    rules->item(0, 3)->setText("边柱");
    rules->item(0, 4)->setText("4200");
    w.click("CheckBuildingButton");
    w.wait_idle();
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join("\n")));
    const zelqor::BuildingCheck& c = *page_of(w)->check();
    QVERIFY(c.design);
    QCOMPARE(c.design->settings.grade, zelqor::design::SeismicGrade::grade1);
    auto* table = w.control<BuildingResults>("BuildingResultsTable");
    QCOMPARE(table->model()->columnCount(), 12 + zelqor::kDesignColumns);
    QCOMPARE(table->model()->headerData(12, Qt::Horizontal).toString(), QString("设计结论"));
    QVERIFY(w.control<QLabel>("BuildingSummaryLabel")->text().contains("设计验算不满足的构件"));

    // The filter lists the checks some member fails; choosing one shows only those members.
    auto* filter = w.control<QComboBox>("FailedCheckFilter");
    QVERIFY(filter->isEnabled() && filter->count() > 1);
    filter->setCurrentIndex(1);
    emit filter->activated(1);
    const QString key = filter->currentData().toString();
    QVERIFY(table->shown_rows() > 0);
    for (int r = 0; r < table->shown_rows(); ++r) {
        const zelqor::MemberCheck& m = c.members[static_cast<size_t>(table->shown_member(r))];
        QVERIFY(m.fails());
    }
    QVERIFY(table->shown_rows() <= c.failing);
    QVERIFY(!key.isEmpty());

    // Saved and opened again: the settings and the rule's position and length come back.
    const QString saved = QString::fromStdString(folder.file("gb.zbld"));
    w.services.file_answers.push_back(saved);
    w.click("SaveBuildingButton");
    const zelqor::BuildingFile back = zelqor::read_building_file(saved.toStdString());
    QVERIFY(back.design);
    QCOMPARE(back.design->settings.grade, zelqor::design::SeismicGrade::grade1);
    QCOMPARE(back.rules[0].position, zelqor::design::ColumnPosition::middle_or_side);
    QCOMPARE(back.rules[0].height, 4200.0);
    code->setCurrentIndex(0);
    w.services.file_answers.push_back(saved);
    w.click("OpenBuildingButton");
    QCOMPARE(code->currentIndex(), 1);
    QCOMPARE(grade->currentIndex(), 0);
    QCOMPARE(rules->item(0, 4)->text(), QString("4200"));

    // A position the rules cannot take is refused naming the rule and what is allowed.
    rules->item(0, 3)->setText("外柱");
    w.click("CheckBuildingButton");
    w.wait_idle();
    QVERIFY(!w.services.messages.isEmpty());
    QVERIFY2(w.services.messages.back().contains("第 1 条规则的柱位置“外柱”无效") &&
                 w.services.messages.back().contains("角柱"),
             qPrintable(w.services.messages.back()));
}

REGISTER_UI_TEST(BuildingTest);
#include "tst_building.moc"
