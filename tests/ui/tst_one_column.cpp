// Every page shows one column: the Mx-My page's reference and level range follow the section,
// the report computes what it prints first, results that no longer match are marked "已过期",
// the read-outs clear, and the level scroll bar and the level box agree.
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <set>

#include "analysis/chains.h"
#include "analysis/progress.h"
#include "test_registry.h"
#include "text/format.h"
#include "ui/image_box.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

using zelqor::FormInputs;
using zelqor::SectionModel;

namespace {

constexpr QRgb kPurple = 0x800080;

SectionModel plain_pm(const FormInputs& in) {
    SectionModel m;
    zelqor::Progress progress;
    zelqor::store_pm_curves(m, zelqor::run_pm_chain(m, read_column_input(in), progress));
    return m;
}

// Pixels where the reference picture differs from the P-M picture it copies, the level line aside.
int reference_differences(WindowFixture& w, const char* source) {
    const QImage reference = w.picture("Image4");
    const QImage curve = w.picture(source);
    if (reference.size() != curve.size()) return -1;
    int n = 0;
    for (int y = 0; y < curve.height(); ++y) {
        for (int x = 0; x < curve.width(); ++x) {
            const QRgb r = reference.pixel(x, y) & 0xFFFFFF;
            n += r != kPurple && r != (curve.pixel(x, y) & 0xFFFFFF);
        }
    }
    return n;
}

// The thumb position that shows `level` on the bar of 0 (NMAX) to 100 (NMIN).
int thumb_of(const SectionModel& m, double level) {
    return static_cast<int>(std::nearbyint((m.NMAX - level) / (m.NMAX - m.NMIN) * 100));
}

QString pdf_text(const QString& pdf) {
    QProcess tool;
    tool.start("/usr/bin/pdftotext", {pdf, "-"});
    tool.waitForFinished(60000);
    return QString::fromUtf8(tool.readAllStandardOutput()).remove(' ');
}

// The pictures marked "已过期".
std::set<QString> outdated_pictures(WindowFixture& w) {
    std::set<QString> names;
    for (const char* name : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image12"}) {
        if (w.control<zelqor::ImageBox>(name)->outdated()) names.insert(name);
    }
    return names;
}

}  // namespace

class OneColumnTest : public QObject {
    Q_OBJECT
   private slots:
    void mm_page_reference_and_level_range_follow_the_section();
    void report_computes_what_it_prints_first();
    void report_with_a_refused_input_says_why_and_writes_nothing();
    void results_that_no_longer_match_are_marked_outdated();
    void readouts_clear_when_the_mouse_leaves_or_the_picture_is_redrawn();
    void level_scroll_bar_and_level_box_agree();

   private:
    QTemporaryDir folder_;
};

void OneColumnTest::mm_page_reference_and_level_range_follow_the_section() {
    struct Change {
        const char* name;
        std::function<void(WindowFixture&, const QString&)> apply;
        bool by_button3;  // shown by "显示PM曲线" instead of a new visit to the page
    };
    const Change changes[] = {
        {"type selector",
         [](WindowFixture& w, const QString&) {
             w.select_page(0);
             w.wait_idle();
             w.choose("ComboBox1", 1);
         },
         false},
        {"menu 截面类型", [](WindowFixture& w, const QString&) { w.trigger("N20"); }, false},
        {"输入截面",
         [](WindowFixture& w, const QString&) {
             w.select_page(0);
             w.wait_idle();
             w.type("Edit1", "1800");
             w.click("Button1");
         },
         false},
        {"opening a file",
         [](WindowFixture& w, const QString& dir) {
             const QString path = dir + "/circle.zsec";
             w.type("Edit1", "1500");
             w.services.file_answers.push_back(path);
             w.trigger("N3");
             w.type("Edit1", "2200");
             w.services.save_answers.push_back(zelqor::SaveAnswer::Discard);
             w.services.file_answers.push_back(path);
             w.trigger("N2");
         },
         false},
        {"显示PM曲线", [](WindowFixture& w, const QString&) { w.type("Edit2", "1600"); }, true},
    };
    for (const Change& change : changes) {
        WindowFixture w;
        w.select_page(4);  // the reference of the default column
        QVERIFY(w.wait_idle());
        const double old_nmax = w.form().model().NMAX;

        change.apply(w, folder_.path());
        QVERIFY(w.wait_idle());
        if (change.by_button3) {
            w.click("Button3");
        } else {
            w.select_page(4);
        }
        QVERIFY(w.wait_idle());

        const SectionModel plain = plain_pm(w.form().inputs());
        const SectionModel& m = w.form().model();
        QVERIFY2(plain.NMAX != old_nmax, change.name);  // the change made another column
        QVERIFY2(m.NMAX == plain.NMAX && m.NMIN == plain.NMIN, change.name);
        QVERIFY2(m.PMX_P == plain.PMX_P && m.PMX_M == plain.PMX_M, change.name);
        QVERIFY2(reference_differences(w, "Image2") == 0, change.name);
        QVERIFY2(count_colour(w.picture("Image4"), kPurple) > 500, change.name);
        QCOMPARE(w.control<QScrollBar>("ScrollBar1")->value(), thumb_of(m, 0.0));
        // "显示PM曲线" leaves the Mx-My curve of the old column on show, marked as such.
        const std::set<QString> outdated =
            change.by_button3 ? std::set<QString>{"Image5"} : std::set<QString>{};
        QVERIFY2(outdated_pictures(w) == outdated, change.name);
        QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    }
}

void OneColumnTest::report_computes_what_it_prints_first() {
    WindowFixture w;
    w.type("Edit30", "20000");
    w.select_page(4);  // an Mx-My curve of the default column at 20000 kN
    QVERIFY(w.wait_idle());

    // Switch to the circular column and ask for the report at once.
    const QString pdf = folder_.filePath("circle.pdf");
    w.trigger("N20");
    w.services.file_answers.push_back(pdf);
    w.trigger("N18");
    QVERIFY(w.wait_idle());
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));

    FormInputs in = FormInputs::defaults();
    in.set(zelqor::Field::SectionType, "1");
    const SectionModel plain = plain_pm(in);
    SectionModel plain_mm;
    zelqor::Progress progress;
    zelqor::store_mm_curve(
        plain_mm, zelqor::run_mm_chain(plain_mm, read_column_input(in), 20000.0, progress));
    const SectionModel& m = w.form().model();
    QCOMPARE(m.NMAX, plain.NMAX);
    QVERIFY(m.MM_X == plain_mm.MM_X);

    const QString text = pdf_text(pdf);
    QVERIFY2(text.contains(QStringLiteral("圆形混凝土柱")), qPrintable(text.left(400)));
    QVERIFY(!text.contains(QStringLiteral("矩形混凝土柱")));
    QVERIFY(text.contains(QString::fromStdString("NMAX=" + zelqor::format_f2(plain.NMAX))));
    QVERIFY(text.contains(QStringLiteral("P=20000.00kN")));
}

void OneColumnTest::report_with_a_refused_input_says_why_and_writes_nothing() {
    struct Refused {
        const char* control;
        const char* text;
        const char* message;  // what the one message says
        bool pm_refused;      // the P-M chain refused it too
    };
    // A P-M setting stops the P-M chain; a width stops the P-M and the Mx-My chains alike, and
    // the first refusal ends the report. A smaller column leaves the Mx-My curve's level of
    // 100 000 kN beyond its capacity: the Mx-My chain refuses it.
    const Refused cases[] = {{"Edit33", "ten", "轴力划分点数", true},
                             {"Edit1", "x", "截面宽度B", true},
                             {"Edit1", "1000", "轴力水平 100000 kN 超出截面轴力范围", false}};
    for (const Refused& c : cases) {
        WindowFixture w;
        w.type("Edit30", "100000");
        w.select_page(4);
        QVERIFY(w.wait_idle());
        QVERIFY(w.services.messages.isEmpty());
        const SectionModel before = w.form().model();
        w.type("Edit2", "1000");
        w.type(c.control, c.text);
        w.trigger("N18");  // no file dialog: the fake services would complain of one
        QVERIFY(w.wait_idle());
        QCOMPARE(w.services.messages.size(), 1);
        QVERIFY2(w.services.messages[0].contains(QString::fromUtf8(c.message)),
                 qPrintable(w.services.messages[0]));
        QVERIFY(w.services.save_suggestions.isEmpty());
        QVERIFY(w.form().model().MM_X == before.MM_X);
        QCOMPARE(w.form().model().P_LEVEL, 100000.0);
        QCOMPARE(w.form().model().PMX_P == before.PMX_P, c.pm_refused);
        QCOMPARE(w.form().model().SEC_H == 2200.0, c.pm_refused);
    }
}

void OneColumnTest::results_that_no_longer_match_are_marked_outdated() {
    WindowFixture w;
    const QString forces = folder_.filePath("three.csv");
    QFile file(forces);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "Story,Column,Unique Name,Combo,P,V2,V3,T,M2,M3\n"
        "S1,C1,1,D1,-20000,0,0,0,3000,5000\n"
        "S1,C1,2,D2,-40000,0,0,0,-6000,2000\n"
        "S1,C1,3,D3,-60000,0,0,0,1000,-9000\n");
    file.close();
    w.services.file_answers.push_back(forces);
    w.select_page(6);
    w.click("Button4");
    w.type("Edit30", "20000");
    w.select_page(4);
    QVERIFY(w.wait_idle());
    w.select_page(7);
    w.click("Button18");
    QVERIFY(w.wait_idle());
    w.click("CheckForcesButton");
    QVERIFY(outdated_pictures(w).empty());

    using Names = std::set<QString>;
    const Names pm = {"Image2", "Image3", "Image4"};
    struct Case {
        const char* control;
        const char* text;
        Names outdated;
    };
    const Case cases[] = {
        {"Edit1", "2000", {"Image1", "Image2", "Image3", "Image4", "Image5", "Image12"}},
        {"Edit33", "12", {"Image2", "Image3", "Image4", "Image12"}},  // the P-M and surface levels
        {"Edit34", "-0.003", {"Image5", "Image12"}},                  // an Mx-My setting
        {"Edit27", "360", {"Image2", "Image3", "Image4", "Image5", "Image12"}},  // a material
        {"Edit64", "800", {}},  // the band: drawing only
        {"Edit65", "2.0", {}},  // display ratios
    };
    for (const Case& c : cases) {
        const QString was = w.text(c.control);
        w.type(c.control, c.text);
        QVERIFY2(outdated_pictures(w) == c.outdated, c.control);
        const bool surface = c.outdated.count("Image12") != 0;
        QVERIFY2(w.control<QGroupBox>("GroupBox20")->title().contains(QStringLiteral("已过期")) ==
                     surface,
                 c.control);
        QVERIFY2(w.control<zelqor::StringGrid>("CheckTable")->isEnabled() == !surface, c.control);
        QVERIFY2(w.control<QLabel>("Label68")->isEnabled() == !c.outdated.count("Image2"),
                 c.control);
        QVERIFY2(w.control<QLineEdit>("Edit36")->isEnabled() == !c.outdated.count("Image1"),
                 c.control);
        w.type(c.control, was);  // the same input again: the results match it again
        QVERIFY2(outdated_pictures(w).empty(), c.control);
    }

    // A new level leaves the Mx-My curve of the old one out of date, and only that.
    w.select_page(4);
    QVERIFY(w.wait_idle());
    w.control<QScrollBar>("ScrollBar1")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QVERIFY(w.wait_idle());
    QCOMPARE(outdated_pictures(w), (Names{"Image5"}));
    w.click("Button7");
    QVERIFY(w.wait_idle());
    QVERIFY(outdated_pictures(w).empty());

    // New forces leave the surface and its check out of date.
    w.select_page(6);
    w.services.file_answers.push_back(forces);
    w.click("Button4");
    QCOMPARE(outdated_pictures(w), (Names{"Image12"}));
    QVERIFY(w.control<QGroupBox>("GroupBox20")->title().contains(QStringLiteral("已过期")));
    QVERIFY(w.services.messages.isEmpty());
}

void OneColumnTest::readouts_clear_when_the_mouse_leaves_or_the_picture_is_redrawn() {
    WindowFixture w;
    const QString idle = QStringLiteral("内力值 = ");
    struct Readout {
        int page;
        const char* picture;
        const char* label;
        const char* redraw;  // the button that draws the picture again
    };
    const Readout readouts[] = {{3, "Image2", "Label68", "Button2"},
                                {4, "Image4", "Label74", "Button3"},
                                {4, "Image5", "Label73", "Button7"}};
    for (const Readout& r : readouts) {
        w.select_page(r.page);
        QVERIFY(w.wait_idle());
        auto* picture = w.control<QWidget>(r.picture);
        auto* label = w.control<QLabel>(r.label);
        QTest::mouseMove(picture, QPoint(150, 200));
        QVERIFY2(label->text() != idle, r.picture);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(picture, &leave);
        QCOMPARE(label->text(), idle);

        QTest::mouseMove(picture, QPoint(160, 210));
        QVERIFY2(label->text() != idle, r.picture);
        w.click(r.redraw);
        QVERIFY(w.wait_idle());
        QCOMPARE(label->text(), idle);
    }
    QVERIFY(w.services.messages.isEmpty());
}

void OneColumnTest::level_scroll_bar_and_level_box_agree() {
    WindowFixture w;
    w.select_page(4);
    QVERIFY(w.wait_idle());
    const SectionModel& m = w.form().model();
    auto* bar = w.control<QScrollBar>("ScrollBar1");
    const double step = (m.NMAX - m.NMIN) / 100;
    auto f0 = [](double v) { return QString::fromStdString(zelqor::format_f0(v)); };

    // At start the thumb shows the level 0, and ▼ lowers it by one step.
    QCOMPARE(bar->value(), thumb_of(m, 0.0));
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QVERIFY(w.wait_idle());
    const double lowered = std::nearbyint(-step);
    QCOMPARE(m.P_LEVEL, lowered);
    QCOMPARE(w.text("Edit30"), f0(lowered));
    QCOMPARE(bar->value(), thumb_of(m, lowered));

    // A level typed and entered moves the thumb; ▲ raises the level from there.
    w.type("Edit30", "100000");
    w.click("Button8");
    QVERIFY(w.wait_idle());
    QCOMPARE(bar->value(), thumb_of(m, 100000));
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QVERIFY(w.wait_idle());
    QCOMPARE(m.P_LEVEL, std::nearbyint(100000 + step));
    QCOMPARE(w.text("Edit30"), f0(std::nearbyint(100000 + step)));

    // The steps stay within the section's range.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    QVERIFY(w.wait_idle());
    QCOMPARE(m.P_LEVEL, std::floor(m.NMAX));
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QVERIFY(w.wait_idle());
    QCOMPARE(m.P_LEVEL, std::floor(m.NMAX));
    QCOMPARE(bar->value(), 0);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QVERIFY(w.wait_idle());
    QCOMPARE(m.P_LEVEL, std::ceil(m.NMIN));
    QCOMPARE(bar->value(), 100);
    QVERIFY(w.services.messages.isEmpty());
}

REGISTER_UI_TEST(OneColumnTest);
#include "tst_one_column.moc"
