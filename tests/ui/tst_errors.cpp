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
    QCOMPARE(w.form().model().NFIB, 248);
    QCOMPARE(statistics(w), before);
}

REGISTER_UI_TEST(ErrorTest);
#include "tst_errors.moc"
