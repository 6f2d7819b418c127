// The OpenSees page and the text reports with their result window.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "test_registry.h"
#include "window_fixture.h"

namespace {

QStringList memo_lines(QWidget& window) {
    return window.findChild<QPlainTextEdit*>("Memo1")->toPlainText().split('\n');
}

QString cell(const QString& text) { return text.leftJustified(15, ' '); }

}  // namespace

class ExportsTest : public QObject {
    Q_OBJECT
   private slots:
    void opensees_commands_of_the_default_section();
    void pm_report_shown_copied_and_saved();
    void mm_report_lists_points_1_to_36_at_the_level();
};

void ExportsTest::opensees_commands_of_the_default_section() {
    WindowFixture w;
    w.select_page(7);
    QVERIFY(memo_lines(w.form()).join("").isEmpty());  // the page computes nothing by itself
    w.click("Button20");
    const QStringList lines = memo_lines(w.form());
    QCOMPARE(lines.size(), 250);  // opening line, 248 fibers, closing brace
    QCOMPARE(lines.first(), QStringLiteral("section Fiber 1 {"));
    QCOMPARE(lines[1], QStringLiteral("fiber -9.5400E+002 -9.5400E+002 4.4944E+004 2"));
    QCOMPARE(lines.last(), QStringLiteral("}"));
    for (int k = 245; k <= 248; ++k) {  // the lumped corner bars
        QVERIFY2(lines[k].endsWith(" 4.9063E+002 11"), qPrintable(lines[k]));
    }

    // A new material number changes the last field of that type's lines only.
    w.type("Edit69", "7");
    w.click("Button20");
    QCOMPARE(memo_lines(w.form())[1],
             QStringLiteral("fiber -9.5400E+002 -9.5400E+002 4.4944E+004 7"));
    QVERIFY(memo_lines(w.form())[248].endsWith(" 11"));

    const QStringList shown = memo_lines(w.form());
    w.type("Edit71", "11.5");
    w.click("Button20");
    QCOMPARE(w.services.messages.size(), 1);
    QCOMPARE(memo_lines(w.form()), shown);
}

void ExportsTest::pm_report_shown_copied_and_saved() {
    WindowFixture w;
    w.select_page(3);
    QVERIFY(w.wait_idle());
    w.click("Button5");
    QVERIFY(w.result_window().isVisible());
    const QStringList lines = memo_lines(w.result_window());
    QCOMPARE(lines.size(), 6 + 11 + 1);  // title block, points 0..10, closing line
    QCOMPARE(lines[0], QString());
    QCOMPARE(lines[1], QStringLiteral("PMM曲线关键点数据"));
    QCOMPARE(lines[3], QString(60, '='));
    QCOMPARE(lines[4],
             QStringLiteral("轴力P          弯矩Mx         轴力P          弯矩My         "));
    // Point 0 is pure tension: 100 bars of 490.625 mm² at 330 MPa, 16190.625 kN.
    QCOMPARE(lines[6], cell("-16190.63") + cell("0.00") + cell("-16190.63") + cell("0.00"));
    QCOMPARE(lines.last(), QString(60, '='));

    // "复制" puts the text on the clipboard.
    QTest::mouseClick(w.result_window().findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), lines.join('\n'));

    // "保存" offers result.txt and writes the lines shown, each ended by CR LF.
    QTemporaryDir dir;
    const QString path = dir.filePath("pm.txt");
    w.services.file_answers.push_back(path);
    QTest::mouseClick(w.result_window().findChild<QPushButton*>("Button2"), Qt::LeftButton);
    QCOMPARE(w.services.save_suggestions.last(), QStringLiteral("result.txt"));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), lines.join("\r\n") + "\r\n");
    QVERIFY(w.services.messages.isEmpty());

    // A refused setting leaves the report as it was.
    w.type("Edit33", "ten");
    w.click("Button5");
    QCOMPARE(w.services.messages.size(), 1);
    QCOMPARE(memo_lines(w.result_window()), lines);
}

void ExportsTest::mm_report_lists_points_1_to_36_at_the_level() {
    WindowFixture w;
    w.select_page(4);
    QVERIFY(w.wait_idle());
    w.click("Button6");
    const QStringList lines = memo_lines(w.result_window());
    QCOMPARE(lines.size(), 8 + 36 + 1);
    QCOMPARE(lines[1], QStringLiteral("Mx-My曲线关键点数据"));
    QCOMPARE(lines[3], QStringLiteral("轴力水平 P = 0.00"));
    QCOMPARE(lines[5], QString(30, '='));
    QCOMPARE(lines.last(), QString(30, '='));
}

REGISTER_UI_TEST(ExportsTest);
#include "tst_exports.moc"
