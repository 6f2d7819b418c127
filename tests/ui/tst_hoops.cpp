// The hoop calculation beside each concrete zone's f'l box: it opens with the section's core and
// bars, shows the intermediate values as the texts are typed, refuses hoops that confine
// nothing, and fills the zone's box.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "test_registry.h"
#include "ui/hoop_dialog.h"
#include "window_fixture.h"

class HoopsTest : public QObject {
    Q_OBJECT
   private slots:
    void fills_the_zones_box_from_the_hoops();
    void refusals_and_sections_without_hoops();
};

namespace {

zelqor::HoopDialog* open_dialog(WindowFixture& w, const QString& button) {
    w.click(button);
    auto* dialog = w.form().findChild<zelqor::HoopDialog*>(QStringLiteral("Form6"));
    if (dialog == nullptr || !dialog->isVisible()) throw std::logic_error("no hoop dialog shown");
    return dialog;
}

QLineEdit* box(zelqor::HoopDialog* d, int k) {
    return d->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(k));
}

QString values(zelqor::HoopDialog* d) {
    return d->findChild<QLabel*>(QStringLiteral("Label1"))->text();
}

}  // namespace

// The worked square core of the core tests (500 × 500, 4 bars of 25 a face, hoops of 10 at 100,
// 4 legs along X and 2 along Y, fyh 400): f'lx = 1.843, f'ly = 0.9216, the smaller is taken.
void HoopsTest::fills_the_zones_box_from_the_hoops() {
    WindowFixture w;
    w.select_page(1);
    w.choose(QStringLiteral("ComboBox3"), 3);  // core concrete 1: Mander, its f'l box shown
    QVERIFY(
        w.control<QPushButton>(QStringLiteral("CoreConcrete1HoopsButton"))->isVisibleTo(&w.form()));
    QVERIFY(
        !w.control<QPushButton>(QStringLiteral("EdgeConcreteHoopsButton"))->isVisibleTo(&w.form()));
    zelqor::HoopDialog* d = open_dialog(w, QStringLiteral("CoreConcrete1HoopsButton"));
    // From the default section: bar centres 2200 − 2·40 apart, a bar of 25 and a hoop of 10.
    QCOMPARE(box(d, 1)->text(), QStringLiteral("2155"));
    QCOMPARE(box(d, 3)->text(), QStringLiteral("14"));
    QCOMPARE(box(d, 6)->text(), QStringLiteral("49062.5"));
    const char* texts[] = {"500", "500", "4", "4", "25", "5890.486225480862",
                           "10",  "100", "4", "2", "400"};
    for (int k = 1; k <= 11; ++k) box(d, k)->setText(QString::fromLatin1(texts[k - 1]));
    for (const char* part :
         {"w'x = 130 mm", "Σw'²/(6·bc·dc) = 0.1352", "ke = 0.7334", "f'lx = ke·ρx·fyh = 1.843 MPa",
          "f'ly = ke·ρy·fyh = 0.9216 MPa", "f'l = 0.9216 MPa"}) {
        QVERIFY2(values(d).contains(QString::fromUtf8(part)),
                 qPrintable(values(d) + QStringLiteral(" lacks ") + QString::fromUtf8(part)));
    }
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QCOMPARE(w.text(QStringLiteral("Edit78")), QStringLiteral("0.9216"));
    QCOMPARE(w.text(QStringLiteral("Edit74")), QStringLiteral("2"));  // the other zones stay
    // The box takes it as typed: the law's derived values follow.
    QVERIFY(w.control<QLabel>(QStringLiteral("CoreConcrete1DerivedLabel"))
                ->text()
                .contains(QStringLiteral("f'cc")));

    // Opened again, for the edge concrete, the texts are as they were left; 取消 changes nothing.
    w.choose(QStringLiteral("ComboBox2"), 3);
    d = open_dialog(w, QStringLiteral("EdgeConcreteHoopsButton"));
    QCOMPARE(box(d, 1)->text(), QStringLiteral("500"));
    QVERIFY(d->windowTitle().contains(QStringLiteral("边缘区混凝土")));
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Button3")), Qt::LeftButton);
    QCOMPARE(w.text(QStringLiteral("Edit74")), QStringLiteral("2"));
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
}

void HoopsTest::refusals_and_sections_without_hoops() {
    WindowFixture w;
    w.select_page(1);
    w.choose(QStringLiteral("ComboBox3"), 3);
    zelqor::HoopDialog* d = open_dialog(w, QStringLiteral("CoreConcrete1HoopsButton"));
    auto* fill = d->findChild<QPushButton*>(QStringLiteral("Button2"));
    box(d, 8)->setText(QStringLiteral("8"));  // hoops of 10 at 8: they overlap
    QVERIFY(!fill->isEnabled());
    QVERIFY2(values(d).contains(QStringLiteral("“箍筋间距s(mm)”为 8")), qPrintable(values(d)));
    box(d, 8)->setText(QStringLiteral("100"));
    QVERIFY(fill->isEnabled());
    // Past 0.3·fc (8.25 MPa for 27.5) the law would refuse it: the dialog says so.
    box(d, 11)->setText(QStringLiteral("10000"));  // f'l about 13.6 MPa on the default core
    QVERIFY(values(d).contains(QStringLiteral("0.3 倍（8.25 MPa）")));
    // A circle's form reads ds and no legs; a concrete-filled tube has no hoops to take.
    d->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(2);
    QVERIFY(!box(d, 9)->isVisible());
    QVERIFY(box(d, 1)->isVisible());
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Button3")), Qt::LeftButton);
    w.choose(QStringLiteral("ComboBox1"), 4);
    w.select_page(1);
    d = open_dialog(w, QStringLiteral("CoreConcrete1HoopsButton"));
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY2(values(d).contains(QStringLiteral("圆形钢管混凝土柱")), qPrintable(values(d)));
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Button3")), Qt::LeftButton);
}

REGISTER_UI_TEST(HoopsTest);
#include "tst_hoops.moc"
