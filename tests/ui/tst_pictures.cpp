// The pictures: the section, the P-M curves with forces and level, the Mx-My curve, the law
// plots, the colours, and the JPEG files.
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/chains.h"
#include "analysis/progress.h"
#include "materials/material_zones.h"
#include "plots/canvas.h"
#include "plots/law_plots.h"
#include "plots/picture_sizes.h"
#include "plots/section_plot.h"
#include "test_registry.h"
#include "text/format.h"
#include "ui/image_box.h"
#include "window_fixture.h"

namespace {

constexpr QRgb kRed = 0xFF0000, kBlue = 0x0000FF, kPurple = 0x800080, kAqua = 0x00FFFF;

// True when the rectangle of `text` written at (x, y) on a blank canvas looks the same in
// `picture`: the text is there as a person reads it.
bool shows_text(const QImage& picture, int x, int y, const std::string& text) {
    zelqor::Canvas blank(picture.width(), picture.height());
    blank.TextOut(x, y, text);
    const int w = blank.text_width(text), h = blank.text_height();
    return blank.image().copy(x, y, w, h) ==
           picture.copy(x, y, w, h).convertToFormat(blank.image().format());
}

const char* const kForceFile =
    "Story,Column,Unique Name,Load Case/Combo,P,V2,V3,T,M2,M3\n"
    "Story1,C1,1,DCon1,-30000,0,0,0,9000,-20000\n"
    "Story1,C1,1,DCon2,-60000,0,0,0,-12000,15000\n";

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
   private slots:
    void start_up_shows_the_section_with_its_fiber_count_and_both_pm_curves();
    void page_4_draws_the_level_first_then_the_curve_at_that_level();
    void force_points_on_the_pm_pictures();
    void jpeg_save_writes_the_picture_shown();
    void law_plots_and_colour_swatches();
    void readouts_follow_the_mouse();
    void law_pictures_follow_the_boxes_as_typed();
};

void PicturesTest::start_up_shows_the_section_with_its_fiber_count_and_both_pm_curves() {
    WindowFixture w;
    const QImage section = w.picture("Image1");
    QCOMPARE(section.size(), QSize(607, 447));
    zelqor::Canvas probe(10, 10);
    const int line = probe.text_height() + 2;
    QVERIFY(shows_text(section, 8, 6 + 2 * line, "NFib = 248"));
    QVERIFY(count_colour(section, kAqua) > 10000);  // the core in the default colour
    for (const char* name : {"Image2", "Image3"}) {
        const QImage curve = w.picture(name);
        QCOMPARE(curve.size(), QSize(388, 391));
        QVERIFY2(count_colour(curve, kRed) > 300, name);   // the curve
        QVERIFY2(count_colour(curve, kBlue) > 500, name);  // the zero axial force line
    }
    QVERIFY(w.picture("Image5").isNull());  // no Mx-My curve yet
}

void PicturesTest::page_4_draws_the_level_first_then_the_curve_at_that_level() {
    WindowFixture w;
    w.type("Edit30", "20000");
    w.select_page(4);
    QVERIFY(w.wait_idle());
    QCOMPARE(w.form().model().P_LEVEL, 20000.0);
    QVERIFY(count_colour(w.picture("Image4"), kPurple) > 500);  // the level line

    zelqor::SectionModel plain;
    zelqor::Progress progress;
    zelqor::store_mm_curve(
        plain, zelqor::run_mm_chain(plain, read_column_input(zelqor::FormInputs::defaults()),
                                    20000.0, progress));
    QVERIFY(w.form().model().MM_X == plain.MM_X);
    QVERIFY(count_colour(w.picture("Image5"), kRed) > 300);

    // The thumb dragged to the bottom sets the level from the capacities, as a whole number.
    auto* bar = w.control<QScrollBar>("ScrollBar1");
    bar->setSliderDown(true);
    bar->setSliderPosition(100);
    bar->setSliderDown(false);
    QVERIFY(w.wait_idle());
    const double nmin = w.form().model().NMIN;
    QCOMPARE(w.form().model().P_LEVEL, std::ceil(nmin));  // the whole number inside the capacity
    QCOMPARE(w.text("Edit30"), QString::number(std::ceil(nmin), 'f', 0));
    QVERIFY(w.services.messages.isEmpty());
}

void PicturesTest::force_points_on_the_pm_pictures() {
    WindowFixture w;
    QTemporaryDir dir;
    const QString path = dir.filePath("forces.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kForceFile);
    file.close();
    w.services.file_answers.push_back(path);
    w.select_page(6);
    w.click("Button4");
    w.select_page(3);
    QVERIFY(w.wait_idle());
    const int before = count_colour(w.picture("Image2"), kBlue);
    w.click("Button9");
    QVERIFY(count_colour(w.picture("Image2"), kBlue) > before + 10);
    QVERIFY(w.services.messages.isEmpty());

    // Selecting the page again redraws the curves without the points.
    w.select_page(0);
    w.select_page(3);
    QVERIFY(w.wait_idle());
    QCOMPARE(count_colour(w.picture("Image2"), kBlue), before);
}

void PicturesTest::jpeg_save_writes_the_picture_shown() {
    QTemporaryDir dir;
    {
        // No Mx-My curve yet: nothing to write, nothing reported.
        WindowFixture fresh;
        fresh.services.file_answers.push_back(dir.filePath("mm.jpg"));
        fresh.click("Button14");
        QVERIFY(!QFile::exists(dir.filePath("mm.jpg")));
        QVERIFY(fresh.services.messages.isEmpty());
    }
    WindowFixture w;
    w.select_page(3);
    QVERIFY(w.wait_idle());
    const QString path = dir.filePath("pmx.jpg");
    w.services.file_answers.push_back(path);
    w.click("Button16");
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(388, 391));

    // The dialog offers the last name; cancelling writes nothing.
    w.services.file_answers.push_back(std::nullopt);
    w.click("Button17");
    QCOMPARE(w.services.save_suggestions.last(), path);

    // A folder that does not exist: one message, the picture unchanged.
    w.select_page(4);
    QVERIFY(w.wait_idle());
    const QImage shown = w.picture("Image5");
    w.services.file_answers.push_back(dir.filePath("missing/mm.jpg"));
    w.click("Button14");
    QCOMPARE(w.services.messages.size(), 1);
    QCOMPARE(w.picture("Image5"), shown);
}

void PicturesTest::law_plots_and_colour_swatches() {
    WindowFixture w;
    w.select_page(1);
    for (const char* name : {"Image8", "Image9", "Image10"}) {
        QVERIFY2(count_colour(w.picture(name), kRed) > 100, name);
    }
    w.type("Edit16", "0.005");                // ecu: only the strain range changes
    const QImage edge = w.picture("Image8");  // drawn again as typed
    w.type("Edit22", "1x");
    w.click("Button10");
    QCOMPARE(w.services.messages.size(), 1);
    QCOMPARE(w.picture("Image8"), edge);  // all or nothing

    w.select_page(2);
    QVERIFY(count_colour(w.picture("Image6"), kRed) > 100);

    // A new bar colour shows at the next drawing of the section; a cancelled dialog keeps it.
    w.services.colour_answers.push_back(QColor(0, 128, 0));
    QTest::mouseClick(w.control<QWidget>("Shape4"), Qt::LeftButton);
    w.services.colour_answers.push_back(std::nullopt);
    QTest::mouseClick(w.control<QWidget>("Shape4"), Qt::LeftButton);
    QCOMPARE(w.form().colours().CLR_BAR, zelqor::rgb(0, 128, 0));
    QVERIFY(count_colour(w.picture("Image1"), 0x008000) == 0);
    w.select_page(0);
    QVERIFY(count_colour(w.picture("Image1"), 0x008000) > 100);
    QCOMPARE(count_colour(w.picture("Image1"), kRed), 0);
}

void PicturesTest::readouts_follow_the_mouse() {
    WindowFixture w;
    auto f0 = [](double v) { return QString::fromStdString(zelqor::format_f0(v)); };
    auto label = [&w](const char* name) { return w.control<QLabel>(name)->text(); };
    w.select_page(3);
    QVERIFY(w.wait_idle());
    QCOMPARE(label("Label68"), QStringLiteral("内力值 = "));
    const zelqor::PlotBounds& x = w.form().pm_bounds(0);
    const zelqor::PlotBounds& y = w.form().pm_bounds(90);
    const zelqor::PlotBounds& mm = w.form().mm_bounds();
    // The frame's corners: top-left is (smallest moment, largest force).
    QTest::mouseMove(w.control<QWidget>("Image2"), QPoint(50, 20));
    QCOMPARE(label("Label68"), "P = " + f0(x.ymax) + " , MX = " + f0(x.xmin));
    QTest::mouseMove(w.control<QWidget>("Image3"), QPoint(388 - 50, 391 - 20));
    QCOMPARE(label("Label69"), "P = " + f0(y.ymin) + " , MY = " + f0(y.xmax));

    w.select_page(4);
    QVERIFY(w.wait_idle());
    QTest::mouseMove(w.control<QWidget>("Image5"), QPoint(50, 20));
    QCOMPARE(label("Label73"), "MY = " + f0(mm.ymax) + " , MX = " + f0(mm.xmin));
    w.choose("ComboBox7", 1);  // the reference is now the curve about Y
    QTest::mouseMove(w.control<QWidget>("Image4"), QPoint(50, 20));
    QCOMPARE(label("Label74"), "P = " + f0(y.ymax) + " , M = " + f0(y.xmin));
    QCOMPARE(w.picture("Image4"), w.picture("Image3"));  // a plain copy, no level line
}

// The law pictures show the boxes as they are: a strength typed, a law or a grade chosen draws
// the curve again at once; a text the law refuses leaves the curve drawn, marked out of date.
void PicturesTest::law_pictures_follow_the_boxes_as_typed() {
    WindowFixture w;
    w.select_page(1);
    w.select_page(2);
    QVERIFY(w.wait_idle());
    // The law curve of the picture's zone as the boxes now give it.
    const auto expected = [&w](const char* picture) {
        for (const zelqor::MaterialZone& zone : zelqor::material_zones()) {
            if (QByteArray(zone.picture) != picture) continue;
            zelqor::Canvas c(zelqor::LAW_PICTURE.width, zelqor::LAW_PICTURE.height);
            zelqor::draw_zone_law(c, w.form().inputs(), zone);
            return c.image();
        }
        throw std::logic_error("no zone draws " + std::string(picture));
    };
    struct Case {
        const char* control;  // a box typed, or a selector chosen
        const char* text;     // the text, or the item's index
        const char* picture;
    };
    const Case cases[] = {
        {"Edit14", "40", "Image8"},     // the edge concrete's fc
        {"ComboBox3", "1", "Image9"},   // core concrete 1 takes the code's curve
        {"Edit27", "400", "Image6"},    // the bars' fy
        {"ComboBox14", "2", "Image6"},  // the bars' grade fills fy and Es
        {"ComboBox6", "1", "Image7"},   // the steel shape takes hardening steel
    };
    for (const Case& c : cases) {
        const QImage before = w.picture(c.picture);
        if (QByteArray(c.control).startsWith("ComboBox")) {
            w.choose(c.control, QByteArray(c.text).toInt());
        } else {
            w.type(c.control, c.text);
        }
        QVERIFY2(w.picture(c.picture) != before, c.control);
        QVERIFY2(w.picture(c.picture) == expected(c.picture), c.control);
        QVERIFY2(!w.control<zelqor::ImageBox>(c.picture)->outdated(), c.control);
    }
    auto* core = w.control<zelqor::ImageBox>("Image9");
    const QImage drawn = w.picture("Image9");
    w.type("Edit18", "abc");
    QVERIFY(core->outdated());
    QVERIFY(w.picture("Image9") == drawn);
    QVERIFY(!w.control<zelqor::ImageBox>("Image8")->outdated());  // another zone's texts
    w.type("Edit18", "30");
    QVERIFY(!core->outdated());
    QVERIFY(w.picture("Image9") == expected("Image9"));
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
}

REGISTER_UI_TEST(PicturesTest);
#include "tst_pictures.moc"
