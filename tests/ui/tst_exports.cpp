// The OpenSees page and the text reports with their result window.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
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
    void opensees_options_and_the_fiber_warning();
    void pm_report_shown_copied_and_saved();
    void mm_report_lists_points_1_to_36_at_the_level();
};

void ExportsTest::opensees_commands_of_the_default_section() {
    WindowFixture w;
    w.select_page(8);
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

void ExportsTest::opensees_options_and_the_fiber_warning() {
    WindowFixture w;
    w.select_page(8);
    auto* warning = w.control<QLabel>("OpenSeesWarningLabel");
    auto* gj = w.control<QLineEdit>("Edit89");
    QVERIFY(!w.control<QCheckBox>("CheckBox2")->isChecked());
    QVERIFY(!w.control<QCheckBox>("CheckBox3")->isChecked());
    QVERIFY(!gj->isEnabled());  // read for a 3D model only
    w.click("Button20");
    const QStringList plain = memo_lines(w.form());
    QVERIFY(!warning->isVisibleTo(&w.form()));

    // The materials the section uses come first, then the same section.
    w.tick("CheckBox2", true);
    w.click("Button20");
    QStringList lines = memo_lines(w.form());
    QCOMPARE(lines.size(), plain.size() + 3);
    QCOMPARE(lines[0], QStringLiteral("uniaxialMaterial Concrete01 1 -2.7500E+001 -2.0000E-003 "
                                      "-2.7500E+001 -3.5000E-003"));
    QCOMPARE(lines[2], QStringLiteral("uniaxialMaterial Steel01 11 3.3000E+002 2.0600E+005 "
                                      "0.0000E+000"));
    QCOMPARE(lines.mid(3), plain);

    // A 3D model: its GJ on the section line; a bad GJ is refused, naming the box.
    w.tick("CheckBox2", false);
    w.tick("CheckBox3", true);
    QVERIFY(gj->isEnabled());
    w.type("Edit89", "1.5e15");
    w.click("Button20");
    lines = memo_lines(w.form());
    QCOMPARE(lines[0], QStringLiteral("section Fiber 1 -GJ 1.5000E+015 {"));
    QCOMPARE(lines.mid(1), plain.mid(1));
    w.type("Edit89", "1.5e15 N");
    w.click("Button20");
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages[0].contains(QStringLiteral("“抗扭刚度GJ(N·mm²)”")) &&
                 w.services.messages[0].contains(QStringLiteral("1.5e15 N")),
             qPrintable(w.services.messages[0]));
    QCOMPARE(memo_lines(w.form()), lines);

    // A mesh of more than 10 000 fibers is written with a warning under the commands.
    w.tick("CheckBox3", false);
    w.type("Edit12", "101");
    w.type("Edit13", "100");
    w.click("Button20");
    const int fibers = memo_lines(w.form()).size() - 2;
    QVERIFY(fibers > 10000);
    QVERIFY(warning->isVisibleTo(&w.form()));
    QVERIFY2(warning->text().contains(QString::number(fibers)) &&
                 warning->text().contains(QStringLiteral("OpenSees 3.8")),
             qPrintable(warning->text()));
    w.type("Edit12", "12");
    w.type("Edit13", "12");
    w.click("Button20");
    QVERIFY(!warning->isVisibleTo(&w.form()));
    QCOMPARE(w.services.messages.size(), 1);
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
