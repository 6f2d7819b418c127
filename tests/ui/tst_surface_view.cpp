// Page "PMM三维曲面": the surface picture, turning it with a drag, zooming with the wheel.
#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include "test_registry.h"
#include "window_fixture.h"

namespace {

constexpr QRgb kBlue = 0x0000FF, kRed = 0xFF0000;

void wheel_step(QWidget* over, int delta) {
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent step(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the mouse (spontaneous, delivered without sendEvent, which would clear that):
    // a step the control under the mouse does not take goes up to the window.
    QSpontaneKeyEvent::setSpontaneous(&step);
    qApp->notify(over, &step);
}

}  // namespace

class SurfaceViewTest : public QObject {
    Q_OBJECT
   private slots:
    void surface_is_drawn_fitted_in_front_view();
    void left_drag_turns_and_wheel_zooms();
    void axis_factors_and_refused_factor();
};

void SurfaceViewTest::surface_is_drawn_fitted_in_front_view() {
    WindowFixture w;
    w.select_page(7);
    w.click("Button19");  // nothing to fit yet
    QVERIFY(w.picture("Image12").isNull());
    w.click("Button18");
    QVERIFY(w.wait_idle());
    const zelqor::SectionModel& m = w.form().model();
    const zelqor::SurfaceView& v = w.form().surface_view();
    QCOMPARE(m.NODE.size(), 396);
    QCOMPARE(v.VIEW_ANG1, 0.0);
    QCOMPARE(v.VIEW_ANG2, -90.0);
    const QImage view = w.picture("Image12");
    QCOMPARE(view.size(), QSize(639, 504));
    QVERIFY(count_colour(view, kBlue) > 1000);  // the rings
    QVERIFY(count_colour(view, kRed) > 100);    // the axes
    // Fitted: the surface nodes span 80 % of the picture in their larger relative extent.
    int left = 639, right = 0, top = 504, bottom = 0;
    for (int k = 1; k <= m.NODE.size(); ++k) {
        const zelqor::ViewPixel& p = v.node_pixels[static_cast<size_t>(k)];
        left = std::min(left, p.DX), right = std::max(right, p.DX);
        top = std::min(top, p.DY), bottom = std::max(bottom, p.DY);
    }
    const double across = (right - left) / (0.8 * 639), down = (bottom - top) / (0.8 * 504);
    QVERIFY2(std::abs(std::max(across, down) - 1.0) < 0.01,
             qPrintable(QStringLiteral("%1 %2").arg(across).arg(down)));
}

void SurfaceViewTest::left_drag_turns_and_wheel_zooms() {
    WindowFixture w;
    w.select_page(7);
    w.click("Button18");
    QVERIFY(w.wait_idle());
    auto* view = w.control<QWidget>("Image12");
    const QImage front = w.picture("Image12");

    // A third of the width turns the view by 60 degrees about the axial force axis.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 200));
    QTest::mouseMove(view, QPoint(200, 200));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(313, 200));
    QCOMPARE(w.form().surface_view().VIEW_ANG1, 213.0 / 639.0 * 180.0);
    QCOMPARE(w.form().surface_view().VIEW_ANG2, -90.0);
    QVERIFY(w.picture("Image12") != front);

    // The mouse moving without a button held changes nothing.
    const QImage turned = w.picture("Image12");
    QTest::mouseMove(view, QPoint(400, 300));
    QCOMPARE(w.picture("Image12"), turned);

    // One step towards the person zooms in, one step away zooms back out.
    const double scale = w.form().surface_view().VIEW_SCALE;
    wheel_step(view, -120);
    QCOMPARE(w.form().surface_view().VIEW_SCALE, scale * 0.95);
    QVERIFY(w.picture("Image12") != turned);
    wheel_step(view, 120);
    QCOMPARE(w.form().surface_view().VIEW_SCALE, scale * 0.95 / 0.95);
    QVERIFY(w.services.messages.isEmpty());
}

void SurfaceViewTest::axis_factors_and_refused_factor() {
    WindowFixture w;
    w.select_page(7);
    w.click("Button18");
    QVERIFY(w.wait_idle());
    w.type("Edit67", "2");
    w.click("Button24");
    QCOMPARE(w.form().surface_view().AXIS_RZ, 2.0);

    const QImage shown = w.picture("Image12");
    w.type("Edit65", "3");
    w.type("Edit66", "y");
    w.click("Button24");
    QCOMPARE(w.services.messages.size(), 1);
    QCOMPARE(w.form().surface_view().AXIS_RX, 1.0);  // nothing taken from a refused set
    QCOMPARE(w.picture("Image12"), shown);
}

REGISTER_UI_TEST(SurfaceViewTest);
#include "tst_surface_view.moc"
