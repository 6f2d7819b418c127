// The one error boundary: a refused input shows one message and changes nothing.
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "test_registry.h"
#include "window_fixture.h"

namespace {

// What page 0 shows: the six statistics boxes.
QStringList statistics(WindowFixture& w) {
    QStringList texts;
    for (const char* box : {"Edit36", "Edit31", "Edit37", "Edit38", "Edit39", "Edit40"}) {
        texts << w.text(box);
    }
    return texts;
}

}  // namespace

class ErrorTest : public QObject {
    Q_OBJECT
   private slots:
    void bad_text_shows_a_message_and_changes_nothing();
    void refused_type_change_keeps_the_old_section();
    void level_outside_the_axial_capacities_is_refused();
};

void ErrorTest::bad_text_shows_a_message_and_changes_nothing() {
    WindowFixture w;
    const QStringList before = statistics(w);
    const QImage section = w.picture("Image1");
    const auto fibers = w.form().model().FIB;
    w.type("Edit1", "22o0");
    w.click("Button1");
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages[0].contains("截面宽度B"), qPrintable(w.services.messages[0]));
    QVERIFY2(w.services.messages[0].contains("22o0"), qPrintable(w.services.messages[0]));
    QCOMPARE(statistics(w), before);
    QCOMPARE(w.picture("Image1"), section);
    QCOMPARE(w.form().model().SEC_B, 2200.0);
    QVERIFY(w.form().model().FIB.size() == fibers.size());

    // A whole number field given a fraction: refused as well, named by its label.
    w.type("Edit1", "2200");
    w.type("Edit6", "12.5");
    w.click("Button1");
    QCOMPARE(w.services.messages.size(), 2);
    QVERIFY2(w.services.messages[1].contains("12.5"), qPrintable(w.services.messages[1]));
    QCOMPARE(w.form().model().NBAR_X, 12);
    QCOMPARE(statistics(w), before);
}

// The panel is relabelled for the new type, but the section stays the old one when a field
// of the new type is refused.
void ErrorTest::refused_type_change_keeps_the_old_section() {
    WindowFixture w;
    const QStringList before = statistics(w);
    w.type("Edit3", "");
    w.choose("ComboBox1", 4);  // circular tube: Edit3 is its wall thickness
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages[0].contains("钢管厚度tw"), qPrintable(w.services.messages[0]));
    QCOMPARE(w.control<QLabel>("Label4")->text(), QStringLiteral("钢管厚度tw"));
    QCOMPARE(w.form().model().SEC_TYPE, 1);
    QCOMPARE(w.form().model().FIB.size(), 248);
    QCOMPARE(statistics(w), before);
}

// "输入轴力" and "生成MM曲线" refuse a level beyond NMAX or NMIN with the range in the message;
// the level, the pictures and the curve stay as they were.
void ErrorTest::level_outside_the_axial_capacities_is_refused() {
    WindowFixture w;
    w.select_page(4);
    QVERIFY(w.wait_idle());
    const QImage reference = w.picture("Image4");
    const QImage curve = w.picture("Image5");
    const auto mm_x = w.form().model().MM_X;
    w.type("Edit30", "200000");
    w.click("Button8");
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages[0].contains("轴力水平 200000 kN 超出截面轴力范围"),
             qPrintable(w.services.messages[0]));
    QVERIFY2(w.services.messages[0].contains("149290.63"), qPrintable(w.services.messages[0]));
    QCOMPARE(w.form().model().P_LEVEL, 0.0);
    QCOMPARE(w.picture("Image4"), reference);
    // "生成MM曲线" takes the level the box shows: refused the same way, the curve as it was.
    w.click("Button7");
    QVERIFY(w.wait_idle());
    QCOMPARE(w.services.messages.size(), 2);
    QVERIFY2(w.services.messages[1].contains("轴力水平 200000 kN 超出截面轴力范围"),
             qPrintable(w.services.messages[1]));
    QCOMPARE(w.form().model().P_LEVEL, 0.0);
    QVERIFY(w.form().model().MM_X == mm_x);
    QCOMPARE(w.picture("Image5"), curve);
}

REGISTER_UI_TEST(ErrorTest);
#include "tst_errors.moc"
