// Long work can be stopped: the cancel button beside each progress bar and Esc end a chain and
// leave everything as it was; closing the window ends a chain at once. A fine mesh shows the
// busy cursor while it is built and drawn, and its cells without outlines.
#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "test_registry.h"
#include "ui/image_box.h"
#include "window_fixture.h"

using zelqor::SectionModel;

namespace {

// What a cancelled chain must leave as it was.
bool same_results(const SectionModel& a, const SectionModel& b) {
    return a.SEC_B == b.SEC_B && a.FIB.size() == b.FIB.size() && a.NMAX == b.NMAX &&
           a.NMIN == b.NMIN && a.PMX_P == b.PMX_P && a.PMX_M == b.PMX_M && a.NMM == b.NMM &&
           a.MM_X == b.MM_X && a.P_LEVEL == b.P_LEVEL && a.NODE.size() == b.NODE.size() &&
           a.PMM_X == b.PMM_X;
}

}  // namespace

class LongWorkTest : public QObject {
    Q_OBJECT
   private slots:
    void cancel_ends_a_chain_and_leaves_everything_as_before();
    void closing_the_window_during_a_chain_cancels_it_and_closes();
    void fine_mesh_is_drawn_without_outlines_under_the_busy_cursor();
};

void LongWorkTest::cancel_ends_a_chain_and_leaves_everything_as_before() {
    struct Chain {
        int page;
        const char* slow_setting;  // makes the run long enough to stop it
        const char* start;         // a button, or the menu item "分析报告"
        const char* bar;
        const char* cancel;  // the cancel button, or nullptr for Esc
        const char* picture;
    };
    const Chain chains[] = {
        {3, "Edit53", "Button2", "ProgressBar1", "CancelPmButton", "Image2"},
        {3, "Edit53", "Button2", "ProgressBar1", nullptr, "Image3"},
        {4, "Edit62", "Button7", "ProgressBar2", "CancelMmButton", "Image5"},
        {7, "Edit62", "Button18", "ProgressBar3", "CancelSurfaceButton", "Image12"},
        {7, "Edit62", "Button18", "ProgressBar3", nullptr, "Image12"},
        {0, "Edit53", "N18", "ProgressBar1", nullptr, "Image2"},  // the report's P-M chain
    };
    for (const Chain& c : chains) {
        WindowFixture w;
        w.select_page(c.page);
        QVERIFY(w.wait_idle());
        w.type(c.slow_setting, "20000");
        const SectionModel before = w.form().model();
        const QImage picture = w.picture(c.picture);
        auto* bar = w.control<QProgressBar>(c.bar);

        if (QByteArray(c.start) == "N18") {
            w.trigger(c.start);
        } else {
            w.click(c.start);
        }
        QVERIFY2(w.form().busy(), c.start);
        if (c.cancel) {
            QVERIFY(w.control<QPushButton>(c.cancel)->isEnabled());
            w.click(c.cancel);
        } else {
            QTest::keyClick(&w.form(), Qt::Key_Escape);
        }
        QVERIFY2(w.wait_idle(), c.start);

        QVERIFY2(same_results(w.form().model(), before), c.start);
        QVERIFY2(w.picture(c.picture) == picture, c.start);
        QCOMPARE(bar->value(), 0);  // empty, saying the chain was cancelled
        QVERIFY2(bar->isTextVisible() && bar->text() == QStringLiteral("已取消"), c.start);
        for (const char* cancel : {"CancelPmButton", "CancelMmButton", "CancelSurfaceButton"}) {
            QVERIFY2(!w.control<QPushButton>(cancel)->isEnabled(), cancel);
        }
        // Nothing reported, and no file asked for by the report.
        QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
        QVERIFY(w.services.save_suggestions.isEmpty());
    }
}

void LongWorkTest::closing_the_window_during_a_chain_cancels_it_and_closes() {
    WindowFixture w;
    w.select_page(7);
    w.type("Edit62", "20000");
    w.click("Button18");
    QVERIFY(w.form().busy());
    w.services.save_answers.push_back(zelqor::SaveAnswer::Discard);  // the input changed
    QVERIFY(w.form().close());
    QVERIFY(!w.form().isVisible());
    QVERIFY(!w.form().busy());
    QCOMPARE(w.services.save_questions.size(), 1);
    QCOMPARE(w.form().model().NODE.size(), 0);  // the surface never came
    QVERIFY(w.services.messages.isEmpty());
}

void LongWorkTest::fine_mesh_is_drawn_without_outlines_under_the_busy_cursor() {
    WindowFixture w;
    auto* section = w.control<zelqor::ImageBox>("Image1");
    bool busy_while_drawn = false;
    connect(section, &zelqor::ImageBox::redrawn, this, [&busy_while_drawn] {
        const QCursor* cursor = QApplication::overrideCursor();
        busy_while_drawn = cursor && cursor->shape() == Qt::WaitCursor;
    });
    // Black pixels in the middle of the core, away from the bars and the text.
    auto black_in_core = [&w] {
        const QImage core = w.picture("Image1").copy(243, 163, 120, 120);
        return count_colour(core, 0x000000);
    };
    QVERIFY(black_in_core() > 100);  // 12 × 12 cells of about 29 pixels: outlined

    w.type("Edit12", "200");
    w.type("Edit13", "200");
    w.click("Button1");
    QVERIFY(w.form().model().FIB.size() > 200 * 200);
    QCOMPARE(black_in_core(), 0);
    QVERIFY(busy_while_drawn);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(w.services.messages.isEmpty());
}

REGISTER_UI_TEST(LongWorkTest);
#include "tst_long_work.moc"
