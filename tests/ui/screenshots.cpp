// Saves pictures of the main window's pages, the result window and the about box as PNG files
// into the folder given on the command line, with a set of design forces imported so the
// pictures show what a person sees at work. Built with -DZELQOR_SCREENSHOTS=ON; run it under a
// display, e.g.
//   xvfb-run -a build/release/tests/ui/zelqor_ui_screenshots docs/screenshots
// and with "--lang en" after the folder for the same pictures of the English window:
//   xvfb-run -a build/release/tests/ui/zelqor_ui_screenshots docs/screenshots/en --lang en
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "../building/building_fixture.h"
#include "i18n/language.h"
#include "ui/curvature_page.h"
#include "ui/grid_picture.h"
#include "ui/image_box.h"
#include "ui/plot_window.h"
#include "window_fixture.h"

namespace {

bool save(QWidget& window, const QDir& folder, const QString& name) {
    QTest::qWait(200);
    const QString path = folder.filePath(name);
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A P-M curve in a window of its own, zoomed, and the menu of recent files.
bool save_desktop_habits(WindowFixture& w, const QDir& folder) {
    w.select_page(3);
    w.wait_idle();
    QTest::mouseDClick(w.control<zelqor::ImageBox>(QStringLiteral("Image2")), Qt::LeftButton);
    auto* plot = w.form().findChild<zelqor::PlotWindow*>(QStringLiteral("Form5"));
    if (!plot || !QTest::qWaitForWindowExposed(plot)) return false;
    plot->resize(1000, 720);
    QTest::qWait(50);
    plot->zoom_by(1.6, QPoint(150, 120));
    // The mouse over the curve: the read-out under the picture gives its values.
    const zelqor::PlotArea& area = plot->area();
    QTest::mouseMove(plot->findChild<QLabel*>(QStringLiteral("Image1")),
                     QPoint((area.left + area.right) / 2, (area.top + area.bottom) / 3));
    bool ok = save(*plot, folder, QStringLiteral("plot-window-zoomed.png"));
    plot->close();
    static QTemporaryDir sections;
    for (const char* name : {"C1-800x800.zsec", "C2-圆柱1000.zsec", "C5-钢管混凝土.zsec"}) {
        w.services.file_answers.push_back(sections.filePath(QString::fromUtf8(name)));
        w.trigger(QStringLiteral("SAVEAS1"));
    }
    auto* recent = w.form().findChild<QMenu*>(QStringLiteral("RECENT1"));
    emit recent->aboutToShow();
    recent->popup(w.form().mapToGlobal(QPoint(120, 60)));
    QTest::qWait(50);
    ok = save(*recent, folder, QStringLiteral("recent-files-menu.png")) && ok;
    recent->hide();
    return ok;
}

// The page "整楼验算" with a small building checked, and its picture of the ratios alone; the same
// after a rule was edited (out of date), and a building whose section file is missing.
bool save_building_pages(WindowFixture& w, const QDir& folder) {
    static const zelqor::test::TempFolder building;
    w.select_page(9);
    const QString zbld = QString::fromStdString(zelqor::test::test_building().write(building));
    w.services.file_answers.push_back(zbld);
    w.click(QStringLiteral("OpenBuildingButton"));
    w.click(QStringLiteral("CheckBuildingButton"));
    w.wait_idle();
    bool ok = save(w.form(), folder, QStringLiteral("page8-building.png"));
    const QString grid = folder.filePath(QStringLiteral("building-grid.png"));
    ok = w.control<zelqor::GridPicture>(QStringLiteral("BuildingGridPicture"))
             ->picture()
             .save(grid) &&
         ok;

    // Checked by GB 50010 / GB 50011: the verdict columns and the utilisation of each member.
    auto* code = w.control<QComboBox>(QStringLiteral("BuildingDesignCodeBox"));
    code->setCurrentIndex(1);
    w.click(QStringLiteral("CheckBuildingButton"));
    w.wait_idle();
    ok = save(w.form(), folder, QStringLiteral("page8-building-gb.png")) && ok;
    ok = w.control<zelqor::GridPicture>(QStringLiteral("BuildingGridPicture"))
             ->picture()
             .save(folder.filePath(QStringLiteral("building-grid-gb.png"))) &&
         ok;
    code->setCurrentIndex(0);
    w.click(QStringLiteral("CheckBuildingButton"));
    w.wait_idle();

    auto* rules = w.control<QTableWidget>(QStringLiteral("BuildingRulesTable"));
    rules->item(0, 2)->setText(QStringLiteral("L1"));
    ok = save(w.form(), folder, QStringLiteral("page8-building-outdated.png")) && ok;
    std::filesystem::remove(building.file("sections/B.zsec"));
    w.services.file_answers.push_back(zbld);
    w.click(QStringLiteral("OpenBuildingButton"));
    ok = save(w.form(), folder, QStringLiteral("page8-building-missing.png")) && ok;
    zelqor::test::test_building().write(building);
    return ok;
}

// Forty combinations an ETABS export of a 2.2 m column might hold: P (compression negative) in
// column 5, M2 in column 9, M3 in column 10, spread by a fixed pseudo-random sequence.
QByteArray design_forces() {
    unsigned state = 12345;
    auto next = [&state] {  // 0..1
        state = state * 1103515245u + 12345u;
        return ((state >> 8) & 0xFFFF) / 65535.0;
    };
    QByteArray csv = "Story,Column,Unique Name,Load Case/Combo,P,V2,V3,T,M2,M3\n";
    for (int i = 0; i < 40; ++i) {
        const double p = -(15000 + 85000 * next());
        const double outside = i % 10 == 3 ? 1.9 : 1.0;  // a few above capacity
        const double m3 = (next() * 2 - 1) * 30000 * outside;
        const double m2 = (next() * 2 - 1) * 16000 * outside;
        csv += QStringLiteral("Story%1,C1,%2,DCon%3,%4,120,80,5,%5,%6\n")
                   .arg(1 + i / 8)
                   .arg(100 + i)
                   .arg(i + 1)
                   .arg(p, 0, 'f', 1)
                   .arg(m2, 0, 'f', 1)
                   .arg(m3, 0, 'f', 1)
                   .toUtf8();
    }
    return csv;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir settings;  // nothing remembered from the person's own runs
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QApplication app(argc, argv);
    std::optional<zelqor::Language> language;
    if (argc == 4 && std::strcmp(argv[2], "--lang") == 0) {
        language = zelqor::language_from_code(argv[3]);
    }
    if (argc != 2 && !language) {
        std::fprintf(stderr, "usage: %s FOLDER [--lang zh|en]\n", argv[0]);
        return 2;
    }
    std::optional<zelqor::LanguageScope> scope;
    if (language) scope.emplace(*language);
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    QTemporaryDir work;
    const QString forces = work.filePath(QStringLiteral("forces.csv"));
    QFile file(forces);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(design_forces());
    file.close();

    WindowFixture w;
    bool ok = save(w.form(), folder, QStringLiteral("page0-section.png"));
    w.choose(QStringLiteral("ComboBox1"), 2);  // 矩形钢骨柱1: every group of the panel shown
    ok = save(w.form(), folder, QStringLiteral("page0-steel-cross.png")) && ok;
    w.type(QStringLiteral("Edit12"), QStringLiteral("200"));  // cells under two pixels: no outlines
    w.type(QStringLiteral("Edit13"), QStringLiteral("200"));
    w.click(QStringLiteral("Button1"));
    ok = save(w.form(), folder, QStringLiteral("page0-fine-mesh.png")) && ok;
    w.type(QStringLiteral("Edit12"), QStringLiteral("12"));
    w.type(QStringLiteral("Edit13"), QStringLiteral("12"));
    w.choose(QStringLiteral("ComboBox1"), 0);
    w.select_page(1);
    ok = save(w.form(), folder, QStringLiteral("page1-concrete.png")) && ok;
    w.select_page(2);
    ok = save(w.form(), folder, QStringLiteral("page2-steel.png")) && ok;

    w.select_page(6);
    w.services.file_answers.push_back(forces);
    w.click(QStringLiteral("Button4"));
    ok = save(w.form(), folder, QStringLiteral("page5-forces.png")) && ok;

    w.select_page(3);
    w.wait_idle();
    w.click(QStringLiteral("Button9"));
    ok = save(w.form(), folder, QStringLiteral("page3-pm.png")) && ok;

    w.type(QStringLiteral("Edit30"), QStringLiteral("50000"));
    w.type(QStringLiteral("Edit64"), QStringLiteral("8000"));
    w.select_page(4);
    w.wait_idle();
    w.click(QStringLiteral("Button12"));
    ok = save(w.form(), folder, QStringLiteral("page4-mm.png")) && ok;
    // The level moved by the arrows: the curve of the old level is out of date.
    auto* level_bar = w.control<QScrollBar>(QStringLiteral("ScrollBar1"));
    for (int k = 0; k < 5; ++k) level_bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    w.wait_idle();
    ok = save(w.form(), folder, QStringLiteral("page4-level-moved.png")) && ok;

    w.select_page(7);
    w.click(QStringLiteral("Button18"));
    w.wait_idle();
    auto* view = w.control<QWidget>(QStringLiteral("Image12"));
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    QTest::mouseMove(view, QPoint(370, 300));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(370, 300));
    w.click(QStringLiteral("Button19"));
    w.click(QStringLiteral("CheckForcesButton"));  // the capacity check colours the dots above 1
    ok = save(w.form(), folder, QStringLiteral("page6-surface.png")) && ok;

    // The same surface after a new width: the surface and its check are out of date.
    w.type(QStringLiteral("Edit1"), QStringLiteral("2000"));
    ok = save(w.form(), folder, QStringLiteral("page6-outdated.png")) && ok;
    w.type(QStringLiteral("Edit1"), QStringLiteral("2200"));

    // A slow surface on its way, with its cancel button; then cancelled.
    w.type(QStringLiteral("Edit62"), QStringLiteral("20000"));
    w.click(QStringLiteral("Button18"));
    QTest::qWait(1500);
    ok = save(w.form(), folder, QStringLiteral("page6-running.png")) && ok;
    if (w.control<QPushButton>(QStringLiteral("CancelSurfaceButton"))->isEnabled()) {
        w.click(QStringLiteral("CancelSurfaceButton"));  // still running: cancelled
    }
    w.wait_idle();
    w.type(QStringLiteral("Edit62"), QStringLiteral("100"));

    w.select_page(8);
    w.click(QStringLiteral("Button20"));
    ok = save(w.form(), folder, QStringLiteral("page7-opensees.png")) && ok;
    // Both options on, a mesh OpenSees refuses: the materials first and the warning below.
    w.tick(QStringLiteral("CheckBox2"), true);
    w.tick(QStringLiteral("CheckBox3"), true);
    w.type(QStringLiteral("Edit12"), QStringLiteral("120"));
    w.type(QStringLiteral("Edit13"), QStringLiteral("120"));
    w.click(QStringLiteral("Button20"));
    ok = save(w.form(), folder, QStringLiteral("page7-opensees-options.png")) && ok;
    w.tick(QStringLiteral("CheckBox2"), false);
    w.tick(QStringLiteral("CheckBox3"), false);
    w.type(QStringLiteral("Edit12"), QStringLiteral("12"));
    w.type(QStringLiteral("Edit13"), QStringLiteral("12"));

    // Three moment-curvature curves at 0.1, 0.3 and 0.5 NMAX of the default column.
    w.select_page(5);
    w.click(QStringLiteral("FillLevelsButton"));
    w.click(QStringLiteral("ComputeCurvatureButton"));
    w.wait_idle();
    ok = save(w.form(), folder, QStringLiteral("page-curvature.png")) && ok;
    // The section's state at step 60 of the middle curve, for three section types.
    const std::pair<int, const char*> kinds[] = {
        {0, "state-rect.png"}, {3, "state-steel-shape.png"}, {7, "state-tube.png"}};
    for (const auto& [type, name] : kinds) {
        w.select_page(0);
        w.choose(QStringLiteral("ComboBox1"), type);
        w.wait_idle();
        w.select_page(5);
        w.click(QStringLiteral("FillLevelsButton"));
        w.click(QStringLiteral("ComputeCurvatureButton"));
        w.wait_idle();
        w.choose(QStringLiteral("CurveChooser"), 1);
        w.form()
            .findChild<zelqor::CurvaturePage*>(QStringLiteral("TabSheet10"))
            ->show_step_state(60);
        if (auto* state = w.form().findChild<QWidget*>(QStringLiteral("Form4"))) {
            ok = save(*state, folder, QString::fromLatin1(name)) && ok;
            state->close();
        } else {
            std::fprintf(stderr, "no state window\n");
            ok = false;
        }
    }
    w.select_page(0);
    w.choose(QStringLiteral("ComboBox1"), 0);
    w.wait_idle();

    w.select_page(3);
    w.wait_idle();
    w.click(QStringLiteral("Button5"));
    ok = save(w.result_window(), folder, QStringLiteral("result-window.png")) && ok;

    // Other laws: their derived values under their boxes, the P-M page's warnings.
    w.choose(QStringLiteral("ComboBox2"), 1);  // the code curve
    w.choose(QStringLiteral("ComboBox3"), 3);  // Mander
    w.select_page(1);
    w.wait_idle();
    ok = save(w.form(), folder, QStringLiteral("page1-concrete-laws.png")) && ok;
    // Mander's f'l from the hoops of core concrete 1, taken from the section.
    w.click(QStringLiteral("CoreConcrete1HoopsButton"));
    if (auto* hoops = w.form().findChild<QDialog*>(QStringLiteral("Form6"))) {
        ok = QTest::qWaitForWindowExposed(hoops) && ok;
        ok = save(*hoops, folder, QStringLiteral("hoop-dialog.png")) && ok;
        hoops->reject();
    } else {
        ok = false;
    }
    w.select_page(3);
    w.wait_idle();
    ok = save(w.form(), folder, QStringLiteral("page3-pm-limit-warnings.png")) && ok;
    w.choose(QStringLiteral("ComboBox2"), 0);
    w.choose(QStringLiteral("ComboBox3"), 0);
    ok = save_building_pages(w, folder) && ok;
    ok = save_desktop_habits(w, folder) && ok;
    w.trigger(QStringLiteral("N7"));
    ok = save(w.about_box(), folder, QStringLiteral("about.png")) && ok;
    w.services.browser = false;  // the help pages in the program's own window
    w.trigger(QStringLiteral("OPENSEES1"));
    if (auto* help = w.form().findChild<QWidget*>(QStringLiteral("HelpWindow"))) {
        ok = save(*help, folder, QStringLiteral("help-window.png")) && ok;
    } else {
        std::fprintf(stderr, "no help window\n");
        ok = false;
    }

    for (const QString& message : w.services.messages) {
        std::fprintf(stderr, "message: %s\n", qPrintable(message));
    }
    return ok && w.services.messages.isEmpty() ? 0 : 1;
}
