// The habits of a desktop program: shortcuts, new and save-as, the recent files.
#include <QAction>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "model/form_inputs.h"
#include "names/field_controls.h"
#include "names/section_file.h"
#include "plots/mm_plot.h"
#include "plots/pm_plot.h"
#include "test_registry.h"
#include "text/format.h"
#include "ui/app_settings.h"
#include "ui/image_box.h"
#include "window_fixture.h"

namespace {

QStringList recent_items(WindowFixture& w) {
    auto* menu = w.form().findChild<QMenu*>("RECENT1");
    emit menu->aboutToShow();
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    return items;
}

QAction* recent_item(WindowFixture& w, int k) {
    auto* menu = w.form().findChild<QMenu*>("RECENT1");
    emit menu->aboutToShow();
    return menu->actions().at(k);
}

}  // namespace

class DesktopHabitsTest : public QObject {
    Q_OBJECT
   private slots:
    void menus_carry_their_keys();
    void ctrl_s_saves_to_the_open_file_and_save_as_asks();
    void new_section_is_the_default_column_after_asking();
    void recent_files_list_the_last_ones_newest_first();
    void every_input_says_what_it_takes();
    void standard_dialogs_speak_chinese();
    void units_show_beside_the_fields_where_they_fit();
    void a_kind_of_file_keeps_its_folder_in_both_languages();
    void pictures_grow_with_the_window_and_are_drawn_at_their_size();
};

void DesktopHabitsTest::menus_carry_their_keys() {
    WindowFixture w;
    const std::pair<const char*, QKeySequence> keys[] = {
        {"NEW1", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"N2", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"N3", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"SAVEAS1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"N18", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"N9", QKeySequence(Qt::Key_F1)}};
    for (const auto& [name, key] : keys) {
        auto* action = w.form().findChild<QAction*>(name);
        QVERIFY2(action, name);
        QCOMPARE(action->shortcut(), key);
    }
    QStringList titles;
    for (QAction* a : w.form().menuBar()->actions()) titles << a->text();
    QCOMPARE(titles,
             (QStringList{"文件(&F)", "截面类型(&T)", "材料本构(&M)", "截面分析(&A)", "帮助(&H)"}));

    // A key press reaches its item: Ctrl+O asks for a file.
    w.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form()));
    w.services.file_answers.push_back(std::nullopt);
    QTest::keyClick(&w.form(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(w.services.file_answers.empty());
}

void DesktopHabitsTest::ctrl_s_saves_to_the_open_file_and_save_as_asks() {
    WindowFixture w;
    QTemporaryDir dir;
    const QString first = dir.filePath("first.zsec"), second = dir.filePath("second.zsec");
    w.services.file_answers.push_back(first);
    w.trigger("N3");  // no file yet: asks
    QVERIFY(w.services.file_answers.empty());
    w.type("Edit1", "1800");
    w.trigger("N3");  // saved where it was, without a question
    QCOMPARE(w.services.save_suggestions.size(), 1);
    QCOMPARE(
        zelqor::read_section_file(first.toStdString()).inputs.text(zelqor::Field::SectionWidth),
        std::string("1800"));
    w.type("Edit1", "1700");
    w.services.file_answers.push_back(second);
    w.trigger("SAVEAS1");
    QCOMPARE(w.services.save_suggestions.size(), 2);
    QCOMPARE(w.services.save_suggestions.last(), first);
    QCOMPARE(
        zelqor::read_section_file(second.toStdString()).inputs.text(zelqor::Field::SectionWidth),
        std::string("1700"));
    QCOMPARE(
        zelqor::read_section_file(first.toStdString()).inputs.text(zelqor::Field::SectionWidth),
        std::string("1800"));
    QVERIFY(w.form().windowTitle().startsWith("second.zsec - "));
    QVERIFY(w.services.messages.isEmpty());
}

void DesktopHabitsTest::new_section_is_the_default_column_after_asking() {
    WindowFixture w;
    const QString defaults = w.text("Edit1");
    w.choose("ComboBox1", 3);
    w.type("Edit1", "1234");
    w.services.save_answers.push_back(zelqor::SaveAnswer::Cancel);
    w.trigger("NEW1");
    QCOMPARE(w.text("Edit1"), QStringLiteral("1234"));  // kept: the person cancelled
    w.services.save_answers.push_back(zelqor::SaveAnswer::Discard);
    w.trigger("NEW1");
    w.wait_idle();
    QCOMPARE(w.text("Edit1"), defaults);
    QCOMPARE(w.control<QComboBox>("ComboBox1")->currentIndex(), 0);
    QCOMPARE(w.form().inputs().texts(), zelqor::FormInputs::defaults().texts());
    QCOMPARE(w.form().windowTitle(), QStringLiteral("ZELQOR v1.4(截面分析程序)正式版(2020-04-20)"));
    QCOMPARE(w.services.save_questions.size(), 2);
}

void DesktopHabitsTest::recent_files_list_the_last_ones_newest_first() {
    WindowFixture w;
    QTemporaryDir dir;
    QCOMPARE(recent_items(w), QStringList{"（无）"});
    QStringList paths;
    for (int k = 0; k < 10; ++k) {
        paths << dir.filePath(QStringLiteral("c%1.zsec").arg(k));
        w.type("Edit1", QString::number(1000 + 10 * k));
        w.services.file_answers.push_back(paths.last());
        w.trigger("SAVEAS1");
    }
    QStringList items = recent_items(w);
    QCOMPARE(items.size(), 8);  // the last eight, newest first
    QCOMPARE(items.first(), QStringLiteral("&1 c9.zsec"));
    QCOMPARE(items.last(), QStringLiteral("&8 c2.zsec"));

    // Chosen from the list, a file opens and moves to the top.
    recent_item(w, 4)->trigger();  // c5
    w.wait_idle();
    QCOMPARE(w.text("Edit1"), QStringLiteral("1050"));
    QCOMPARE(recent_items(w).first(), QStringLiteral("&1 c5.zsec"));

    // A file that is gone is said so and leaves the list.
    QFile::remove(paths[9]);
    recent_item(w, 1)->trigger();  // c9
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages[0].contains("c9.zsec"), qPrintable(w.services.messages[0]));
    QCOMPARE(w.text("Edit1"), QStringLiteral("1050"));
    QVERIFY(!recent_items(w).join(",").contains("c9.zsec"));

    // Kept in the settings, which the next run reads.
    QCOMPARE(zelqor::recent_sections().size(), 7);
    QCOMPARE(zelqor::recent_sections().first(), QFileInfo(paths[5]).absoluteFilePath());
}

void DesktopHabitsTest::every_input_says_what_it_takes() {
    WindowFixture w;
    for (const zelqor::FormField& f : zelqor::form_fields()) {
        const QString tip =
            w.control<QWidget>(QString::fromStdString(control_name(f.field)))->toolTip();
        QVERIFY2(tip.startsWith(QString::fromStdString(zelqor::field_label(f.field, 1))),
                 control_name(f.field).c_str());
    }
    QVERIFY(w.control<QWidget>("Edit1")->toolTip().startsWith("截面宽度B\n"));
    w.choose("ComboBox1", 4);  // a circular tube: the box is its diameter now
    w.wait_idle();
    QCOMPARE(w.control<QWidget>("Edit1")->toolTip(),
             QStringLiteral("钢管直径D\n取值 1 到 100000 之间的数（单位 mm）"));
}

void DesktopHabitsTest::standard_dialogs_speak_chinese() {
    WindowFixture w;
    QVERIFY(w.form().isVisible());
    // The buttons Qt puts in its own dialogs, in Qt's Chinese.
    QDialogButtonBox box(QDialogButtonBox::Open | QDialogButtonBox::Cancel |
                         QDialogButtonBox::Save);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    QCOMPARE(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));
    QVERIFY(box.button(QDialogButtonBox::Open)->text().contains(QStringLiteral("打开")));
}

void DesktopHabitsTest::units_show_beside_the_fields_where_they_fit() {
    WindowFixture w;
    const auto unit_of = [&](const char* control) -> QString {
        auto* edit = w.control<QLineEdit>(control);
        auto* unit = edit->findChild<QLabel*>();
        if (unit == nullptr) return {};
        // Inside the box at its right end, and the typed text kept clear of it.
        const bool right_end =
            unit->geometry().right() < edit->width() && unit->geometry().left() > edit->width() / 2;
        const bool clear = edit->textMargins().right() >= unit->width();
        return right_end && clear ? unit->text() : QStringLiteral("misplaced");
    };
    const struct {
        const char* control;
        const char* unit;
    } cases[] = {
        {"Edit1", "mm"},   {"Edit3", "mm"},  {"Edit14", "MPa"},
        {"Edit26", "MPa"}, {"Edit30", "kN"}, {"Edit7", ""},  // a narrow bar diameter box: no room
        {"Edit4", ""},     {"Edit15", ""},                   // a count, a strain: no unit
        {"Edit64", ""},    {"Edit89", ""},                   // the label says its unit already
    };
    for (const auto& c : cases) QCOMPARE(unit_of(c.control), QString::fromLatin1(c.unit));
}

void DesktopHabitsTest::a_kind_of_file_keeps_its_folder_in_both_languages() {
    WindowFixture w;  // empty settings
    QTemporaryDir dir;
    zelqor::remember_folder(QStringLiteral("截面文件 (*.zsec)"), dir.filePath("a.zsec"));
    QCOMPARE(zelqor::last_folder(QStringLiteral("Section files (*.zsec)")), dir.path());
    QCOMPARE(zelqor::last_folder(QStringLiteral("截面文件 (*.zsec)")), dir.path());
    QVERIFY(zelqor::last_folder(QStringLiteral("内力文件 (*.csv);;所有文件 (*)")).isEmpty());
    QVERIFY(zelqor::last_folder(QStringLiteral("Building files (*.zbld)")).isEmpty());
}

// A window made larger than its designed size: the page pictures grow with it, each drawn again at
// its new size (not stretched), the read-outs and the level bar following; back at the designed
// size they are as they were.
void DesktopHabitsTest::pictures_grow_with_the_window_and_are_drawn_at_their_size() {
    WindowFixture w;
    w.select_page(4);  // the P-M curves, the reference and the Mx-My curve
    QVERIFY(w.wait_idle());
    const QSize designed = w.form().size();
    const QImage reference_before = w.picture("Image4");
    const QImage mm_before = w.picture("Image5");
    QCOMPARE(reference_before.size(), QSize(388, 391));

    w.form().resize(designed.width() * 2, designed.height() * 3 / 2);
    auto* mm_box = w.control<zelqor::ImageBox>("Image5");
    QTRY_VERIFY(mm_box->picture_width() > 391 * 3 / 2);
    QVERIFY(mm_box->picture_height() > 391 * 5 / 4);
    const zelqor::SectionModel& m = w.form().model();
    const auto drawn_at_size = [](const QImage& shown, const auto& draw) {
        zelqor::Canvas c(shown.width(), shown.height());
        draw(c);
        return c.image() == shown;
    };
    const QImage mm = w.picture("Image5");
    QCOMPARE(mm.size(), mm_box->size());
    QVERIFY(drawn_at_size(mm, [&m](zelqor::Canvas& c) {
        const zelqor::PlotBounds b = zelqor::DRAW_MM_CURVE(c, m);
        zelqor::DRAW_MM_FORCE(c, m, b, 500);
    }));
    // The level bar is as tall as the reference picture beside it.
    QCOMPARE(w.control<QWidget>("ScrollBar1")->height(),
             w.control<QWidget>("Image4")->height() + 2);

    // Every page's pictures, as the page is shown.
    const std::pair<int, const char*> pictures[] = {{0, "Image1"},           {1, "Image8"},
                                                    {2, "Image6"},           {3, "Image2"},
                                                    {5, "CurvaturePicture"}, {7, "Image12"}};
    auto* pages = w.control<QTabWidget>("PageControl1");
    for (const auto& [page, name] : pictures) {
        w.select_page(page);
        QVERIFY(w.wait_idle());
        auto* box = w.control<zelqor::ImageBox>(name);
        QTRY_VERIFY2(box->picture_width() > box->designed_size().width * 3 / 2, name);
        QVERIFY2(box->picture_height() > box->designed_size().height * 5 / 4, name);
        // Everything still fits the window: the page asks for no more room than it has.
        QVERIFY2(pages->minimumSizeHint().width() <= pages->width(), name);
        QVERIFY2(pages->minimumSizeHint().height() <= pages->height(), name);
    }
    // The P-M curve drawn at its size, and a read-out at the grown frame's corner.
    const QImage pm = w.picture("Image2");
    QVERIFY(drawn_at_size(pm, [&m](zelqor::Canvas& c) { zelqor::DRAW_PM_CURVE(c, m, 0); }));
    w.select_page(3);
    QVERIFY(w.wait_idle());
    const zelqor::PlotBounds& x = w.form().pm_bounds(0);
    QTest::mouseMove(w.control<QWidget>("Image2"), QPoint(pm.width() - 50, 20));
    QCOMPARE(w.control<QLabel>("Label68")->text(),
             "P = " + QString::fromStdString(zelqor::format_f0(x.ymax)) +
                 " , MX = " + QString::fromStdString(zelqor::format_f0(x.xmax)));

    // Back at the designed size: the pictures as designed.
    w.select_page(4);
    QVERIFY(w.wait_idle());
    w.form().resize(designed);
    QTRY_COMPARE(mm_box->picture_width(), 391);
    QVERIFY(w.picture("Image5") == mm_before);
    QVERIFY(w.picture("Image4") == reference_before);
    QCOMPARE(w.form().size(), designed);
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
}

REGISTER_UI_TEST(DesktopHabitsTest);
#include "tst_desktop_habits.moc"
