// Menu "文件 → 打开示例": the example section files shipped beside the program, listed by what
// they hold, each opening as "打开截面" opens a file.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QTest>

#include "analysis/chains.h"
#include "analysis/progress.h"
#include "input/column_input.h"
#include "model/form_inputs.h"
#include "model/section_kinds.h"
#include "names/field_controls.h"
#include "names/section_file.h"
#include "test_registry.h"
#include "ui/examples.h"
#include "window_fixture.h"

using zelqor::SaveAnswer;

namespace {

// The example items of the submenu, by the file each opens.
struct Item {
    QAction* action;
    QString path;
};

// Builds the list by walking the actions of submenu N28 in menu order and, for each, every entry
// of example_sections() whose menu_item equals the action's object name, joining the examples
// folder with that entry's file. An action with no matching entry adds nothing, and an action
// matched by two entries adds two items.
std::vector<Item> example_items(WindowFixture& w) {
    const QString folder = zelqor::example_sections_folder();
    std::vector<Item> items;
    for (QAction* action : w.control<QMenu>("N28")->actions()) {
        for (const zelqor::ExampleSection& e : zelqor::example_sections()) {
            if (e.menu_item == action->objectName()) {
                items.push_back({action, QDir(folder).filePath(e.file)});
            }
        }
    }
    return items;
}

// Whether every input control of the window shows the text `file` holds.
bool shows(WindowFixture& w, const zelqor::SectionFile& file) {
    // Compares the text of every form field with the file's text for it and stops at the first
    // difference. The qWarning names the control and both texts, so a failing check says which box
    // differs.
    const zelqor::FormInputs shown = w.form().inputs();
    for (const zelqor::FormField& f : zelqor::form_fields()) {
        if (shown.text(f.field) != file.inputs.text(f.field)) {
            qWarning("%s: %s shown, %s in the file", control_name(f.field).c_str(),
                     shown.text(f.field).c_str(), file.inputs.text(f.field).c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

class ExamplesTest : public QObject {
    Q_OBJECT
   private slots:
    void the_submenu_lists_every_shipped_example_by_what_it_holds();
    void each_example_opens_as_open_does();
    void unsaved_input_is_asked_for_before_an_example_replaces_it();
};

// Both name lists are sorted before comparing, since entryList order and menu order need not
// agree. The action count check then catches any submenu action that matched no shipped entry,
// which example_items would silently skip.
void ExamplesTest::the_submenu_lists_every_shipped_example_by_what_it_holds() {
    WindowFixture w;
    const QString folder = zelqor::example_sections_folder();
    QVERIFY2(!folder.isEmpty(), "no example section files beside the test program");
    QStringList files = QDir(folder).entryList({QStringLiteral("*.zsec")}, QDir::Files);
    const std::vector<Item> items = example_items(w);
    QStringList listed;
    for (const Item& item : items) listed << QFileInfo(item.path).fileName();
    files.sort();
    listed.sort();
    QCOMPARE(listed, files);
    QCOMPARE(w.control<QMenu>("N28")->actions().size(), static_cast<qsizetype>(items.size()));
    // Each caption names the section type its file holds, and no two are alike.
    QSet<QString> captions;
    for (const Item& item : items) {
        const zelqor::SectionFile file = zelqor::read_section_file(item.path.toStdString());
        // The section type field holds an integer index into section_kinds(). Non-numeric text
        // makes stoi throw, and an index past the table makes at() throw, so either fails the
        // test.
        const int index = std::stoi(file.inputs.text(zelqor::Field::SectionType));
        const QString kind = QString::fromStdString(zelqor::section_kinds().at(index).name);
        QVERIFY2(item.action->text().startsWith(kind + QLatin1Char(' ')),
                 qPrintable(item.action->text() + QStringLiteral(" holds ") + kind));
        captions.insert(item.action->text());
    }
    // The set drops equal captions, so its size equals the item count only if every caption
    // differs.
    QCOMPARE(captions.size(), static_cast<qsizetype>(items.size()));
}

void ExamplesTest::each_example_opens_as_open_does() {
    WindowFixture w;
    const std::vector<Item> items = example_items(w);
    QVERIFY(!items.empty());
    for (const Item& item : items) {
        const zelqor::SectionFile file = zelqor::read_section_file(item.path.toStdString());
        // Triggering the action starts the open, and wait_idle lets any background work finish
        // before the window is inspected.
        item.action->trigger();
        QVERIFY(w.wait_idle());
        QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
        QVERIFY2(shows(w, file), qPrintable(item.path));
        QVERIFY(w.form().windowTitle().startsWith(QFileInfo(item.path).fileName() + " - "));
        QCOMPARE(w.control<QTabWidget>("PageControl1")->currentIndex(), 0);
        // The file's section is built and its P-M curves computed, as after "打开截面".
        zelqor::SectionModel expected;
        zelqor::Progress progress;
        zelqor::store_pm_curves(
            expected,
            zelqor::run_pm_chain(expected, zelqor::read_column_input(file.inputs), progress));
        const zelqor::SectionModel& m = w.form().model();
        QCOMPARE(m.SEC_TYPE, expected.SEC_TYPE);
        QCOMPARE(m.FIB.size(), expected.FIB.size());
        QCOMPARE(m.NMAX, expected.NMAX);
        QVERIFY(m.PMX_P == expected.PMX_P && m.PMY_M == expected.PMY_M);
    }
}

// Typing 1999 leaves unsaved input. The queued Cancel answers the one save question, asked for
// 未命名, and must keep the typed text. The queued Discard then lets the same example replace it.
void ExamplesTest::unsaved_input_is_asked_for_before_an_example_replaces_it() {
    WindowFixture w;
    const std::vector<Item> items = example_items(w);
    QVERIFY(!items.empty());
    w.type("Edit1", "1999");
    w.services.save_answers.push_back(SaveAnswer::Cancel);
    items.front().action->trigger();
    QVERIFY(w.wait_idle());
    QCOMPARE(w.services.save_questions, QStringList{QStringLiteral("未命名")});
    QCOMPARE(w.text("Edit1"), QStringLiteral("1999"));

    w.services.save_answers.push_back(SaveAnswer::Discard);
    items.front().action->trigger();
    QVERIFY(w.wait_idle());
    QVERIFY(shows(w, zelqor::read_section_file(items.front().path.toStdString())));
}

REGISTER_UI_TEST(ExamplesTest);
#include "tst_examples.moc"
