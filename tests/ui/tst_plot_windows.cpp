// A picture double-clicked opens in a window of its own: drawn at its size, zoomed, exported.
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "plots/pm_plot.h"
#include "test_registry.h"
#include "ui/image_box.h"
#include "ui/plot_window.h"
#include "window_fixture.h"

using zelqor::PlotWindow;

namespace {

PlotWindow* open_window(WindowFixture& w, const QString& picture) {
    QTest::mouseDClick(w.control<zelqor::ImageBox>(picture), Qt::LeftButton);
    w.wait_idle();
    auto* window = w.form().findChild<PlotWindow*>("Form5");
    if (window && !QTest::qWaitForWindowExposed(window)) return nullptr;
    return window;
}

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

class PlotWindowsTest : public QObject {
    Q_OBJECT
   private slots:
    void pm_curve_is_drawn_at_the_windows_size_and_zooms();
    void exports_png_svg_and_pdf_at_the_size_asked();
    void every_picture_opens();
};

void PlotWindowsTest::pm_curve_is_drawn_at_the_windows_size_and_zooms() {
    WindowFixture w;
    PlotWindow* window = open_window(w, "Image2");
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("X方向PM曲线(角度=0度)"));
    const QSize first = window->picture().size();
    QVERIFY2(first.width() > 600, qPrintable(QString::number(first.width())));

    // Drawn again at the new size, by the same plot code: the curve as the page draws it, with
    // the axis titles written over it.
    window->resize(1300, 1000);
    QTest::qWait(20);
    const QImage big = window->picture();
    QVERIFY(big.width() > first.width() + 300);
    zelqor::Canvas same(big.width(), big.height());
    zelqor::DRAW_PM_CURVE(same, w.form().model(), 0);
    int differ = 0, differ_away_from_titles = 0;
    for (int y = 0; y < big.height(); ++y) {
        for (int x = 0; x < big.width(); ++x) {
            if ((big.pixel(x, y) & 0xFFFFFF) == (same.image().pixel(x, y) & 0xFFFFFF)) continue;
            ++differ;
            const bool title =
                (y < 20 && x < 120) || (y > big.height() - 20 && x > big.width() - 140);
            differ_away_from_titles += !title;
        }
    }
    QVERIFY(differ > 20);                  // the titles P (kN) and Mx (kN·m)
    QCOMPARE(differ_away_from_titles, 0);  // and nothing else

    window->zoom_by(2.0, QPoint(100, 100));
    QCOMPARE(window->zoom(), 2.0);
    QVERIFY(std::abs(window->picture().width() - 2 * big.width()) < 10);
    window->zoom_by(100.0, QPoint(0, 0));
    QCOMPARE(window->zoom(), 8.0);  // at most eight times
    window->close();
}

void PlotWindowsTest::exports_png_svg_and_pdf_at_the_size_asked() {
    WindowFixture w;
    w.select_page(4);  // the Mx-My curve
    w.wait_idle();
    PlotWindow* window = open_window(w, "Image5");
    QVERIFY(window);
    QVERIFY(window->windowTitle().startsWith("Mx-My曲线 (P = "));
    const QImage plain = window->picture();
    window->findChild<QCheckBox*>("CheckBox1")->setChecked(true);  // equal scales
    QVERIFY(window->picture() != plain);

    window->findChild<QSpinBox*>("SpinEdit1")->setValue(1000);
    window->findChild<QSpinBox*>("SpinEdit2")->setValue(700);
    QTemporaryDir dir;
    for (const char* name : {"mm.png", "mm.svg", "mm.pdf"}) {
        w.services.file_answers.push_back(dir.filePath(name));
        QTest::mouseClick(window->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    }
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    QCOMPARE(QImage(dir.filePath("mm.png")).size(), QSize(1000, 700));
    const QByteArray svg = file_bytes(dir.filePath("mm.svg"));
    QVERIFY(svg.contains("<svg") && svg.contains("width=\"1000\"") && svg.contains("<image"));
    QVERIFY(file_bytes(dir.filePath("mm.pdf")).startsWith("%PDF-"));

    w.services.file_answers.push_back(dir.filePath("mm.gif"));  // a kind it cannot write
    QTest::mouseClick(window->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY(w.services.messages[0].contains(".png、.svg 或 .pdf"));
    window->close();
}

void PlotWindowsTest::every_picture_opens() {
    WindowFixture w;
    const std::pair<const char*, int> pictures[] = {
        {"Image1", 0}, {"Image3", 3}, {"Image6", 2}, {"Image8", 1}, {"Image12", 7}};
    for (const auto& [picture, page] : pictures) {
        w.select_page(page);  // the page draws its pictures
        w.wait_idle();
        if (page == 7) w.click("Button18");
        w.wait_idle();
        PlotWindow* window = open_window(w, picture);
        QVERIFY2(window, picture);
        QVERIFY2(!window->picture().isNull(), picture);
        window->close();
        QTest::qWait(1);  // deleted on close
    }
}

REGISTER_UI_TEST(PlotWindowsTest);
#include "tst_plot_windows.moc"
