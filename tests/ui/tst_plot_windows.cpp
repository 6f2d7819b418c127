// A picture double-clicked opens in a window of its own: drawn at its size, zoomed, exported.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <memory>

#include "plots/axis_plot.h"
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

// The height of the first band of ink rows from the top of the picture's left quarter (inside
// its border): the y axis title.
int title_height(const QImage& picture) {
    int rows = 0;
    for (int y = 1; y < picture.height(); ++y) {
        bool ink = false;
        for (int x = 1; x < picture.width() / 4 && !ink; ++x)
            ink = (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        if (ink) {
            ++rows;
        } else if (rows > 0) {
            break;
        }
    }
    return rows;
}

// Ink left of the frame, from its top to its bottom: the tick labels of the y axis.
int ink_left_of(const QImage& picture, const zelqor::PlotArea& a) {
    int n = 0;
    for (int y = a.top; y < a.bottom; ++y) {
        for (int x = 1; x < a.left - 2; ++x) n += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    }
    return n;
}

}  // namespace

class PlotWindowsTest : public QObject {
    Q_OBJECT
   private slots:
    void pm_curve_zooms_its_range_and_keeps_its_axes();
    void read_out_follows_the_mouse();
    void exports_png_svg_and_pdf_at_the_size_asked();
    void every_picture_opens();
};

void PlotWindowsTest::pm_curve_zooms_its_range_and_keeps_its_axes() {
    WindowFixture w;
    PlotWindow* window = open_window(w, "Image2");
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("X方向PM曲线(角度=0度)"));
    const QSize first = window->picture().size();
    QVERIFY2(first.width() > 600, qPrintable(QString::number(first.width())));

    // Drawn again at the new size, over the page picture's range, by the same curve code.
    window->resize(1300, 1000);
    QTest::qWait(20);
    const QImage big = window->picture();
    QVERIFY(big.width() > first.width() + 300);
    auto m = std::make_shared<const zelqor::SectionModel>(w.form().model());
    const zelqor::PlotBounds whole = zelqor::pm_curve_bounds(*m, 0);
    QCOMPARE(window->shown().xmax, whole.xmax);
    QCOMPARE(window->shown().ymin, whole.ymin);
    zelqor::Canvas same(big.width(), big.height());
    zelqor::draw_axis_plot(same, zelqor::pm_axis_plot(m, 0), whole);
    QVERIFY(same.image() == big);

    // The wheel zooms the range about the mouse: the picture keeps its size and its axes.
    const zelqor::PlotArea a = window->area();
    const QPoint centre((a.left + a.right) / 2, (a.top + a.bottom) / 2);
    auto* view = window->findChild<QLabel*>("Image1");
    QWheelEvent wheel(QPointF(centre), view->mapToGlobal(QPointF(centre)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    QVERIFY(std::abs(window->zoom() - 1.25) < 1e-9);
    window->zoom_by(1.6, centre);
    QVERIFY(std::abs(window->zoom() - 2.0) < 1e-9);
    QCOMPARE(window->picture().size(), big.size());
    const zelqor::PlotBounds zoomed = window->shown();
    QVERIFY(std::abs((zoomed.xmax - zoomed.xmin) - (whole.xmax - whole.xmin) / 2) < 1e-6);
    QVERIFY(ink_left_of(window->picture(), window->area()) > 100);

    // Dragging moves the range with the mouse: 100 pixels right shows smaller moments.
    const double per_pixel =
        (zoomed.xmax - zoomed.xmin) / (window->area().right - window->area().left);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseMove(view, centre + QPoint(100, 0));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, centre + QPoint(100, 0));
    QVERIFY(std::abs(window->shown().xmin - (zoomed.xmin - 100 * per_pixel)) < 1e-6 * per_pixel);
    QVERIFY(ink_left_of(window->picture(), window->area()) > 100);

    window->zoom_by(1e9, centre);
    QCOMPARE(window->zoom(), 1000.0);  // at most a thousand times
    QTest::mouseClick(window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QCOMPARE(window->zoom(), 1.0);
    QCOMPARE(window->shown().xmin, whole.xmin);
    window->close();
}

void PlotWindowsTest::read_out_follows_the_mouse() {
    WindowFixture w;
    PlotWindow* window = open_window(w, "Image3");
    QVERIFY(window);
    auto* view = window->findChild<QLabel*>("Image1");
    auto* readout = window->findChild<QLabel*>("Label2");
    QVERIFY(view && readout);
    const zelqor::PlotArea a = window->area();
    const QPoint at(a.left + (a.right - a.left) / 3, a.top + (a.bottom - a.top) / 4);
    QTest::mouseMove(view, at);
    const zelqor::PlotValue v = a.value_at(at.x(), at.y());
    QVERIFY2(readout->text().startsWith(QStringLiteral("My = ")), qPrintable(readout->text()));
    const QStringList parts = readout->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(parts.size(), 8);  // My = … kN·m P = … kN
    QVERIFY(std::abs(parts[2].toDouble() - v.x) < 1.0);
    QVERIFY(std::abs(parts[6].toDouble() - v.y) < 1.0);
    window->close();
    QTest::qWait(1);  // deleted on close

    // The section picture reads the point of the section in millimetres: its centre is (0, 0).
    window = open_window(w, "Image1");
    QVERIFY(window);
    view = window->findChild<QLabel*>("Image1");
    QTest::mouseMove(view, QPoint(window->picture().width() / 2, window->picture().height() / 2));
    const QString centre = window->findChild<QLabel*>("Label2")->text();
    QVERIFY2(centre.startsWith(QStringLiteral("X = ")) && centre.contains(QStringLiteral(" mm")),
             qPrintable(centre));
    const QStringList xy = centre.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVERIFY(std::abs(xy[2].toDouble()) < 10 && std::abs(xy[6].toDouble()) < 10);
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
    // The fonts grow with the size asked: twice the size, twice the letters.
    const int small = title_height(window->render(800, 600));
    const int large = title_height(window->render(1600, 1200));
    QVERIFY2(small > 6 && large >= 2 * small - 2,
             qPrintable(QStringLiteral("%1 %2").arg(small).arg(large)));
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
