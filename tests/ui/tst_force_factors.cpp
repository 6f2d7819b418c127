// A force factor of 0 leaves that force out of every ratio: the window's capacity check says so
// beside its summary.
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "test_registry.h"
#include "window_fixture.h"

class ForceFactorsTest : public QObject {
    Q_OBJECT
   private slots:
    void a_factor_of_zero_is_said_by_the_check();
};

// The CSV holds two combinations of one column. With Edit58 set to 0 before importing, the check
// run on page 7 must name the zero MX factor in its summary and say nothing of P's factor, which
// keeps its default.
void ForceFactorsTest::a_factor_of_zero_is_said_by_the_check() {
    QTemporaryDir folder;
    const QString path = folder.filePath("forces.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "Story,Column,Unique Name,Load Case/Combo,P,V2,V3,T,M2,M3\n"
        "Story1,C1,101,DCon1,-30000,120,80,5,2000,9000\n"
        "Story1,C1,101,DCon2,-20000,120,80,5,-3000,4000\n");
    file.close();
    WindowFixture w;
    w.select_page(6);
    w.type("Edit58", "0");  // MX left out
    // The answer is queued before the click because the file dialog opened by Button4 takes it.
    w.services.file_answers.push_back(path);
    w.click("Button4");
    w.select_page(7);
    w.click("Button18");
    w.wait_idle();
    w.click("CheckForcesButton");
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    const QString summary = w.control<QLabel>("CheckSummaryLabel")->text();
    QVERIFY2(summary.contains(QStringLiteral("“弯矩MX：放大倍数”为 0")), qPrintable(summary));
    QVERIFY2(!summary.contains(QStringLiteral("轴力P：放大倍数")), qPrintable(summary));
}

REGISTER_UI_TEST(ForceFactorsTest);
#include "tst_force_factors.moc"
