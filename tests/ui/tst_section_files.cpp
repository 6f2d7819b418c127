// Section files in the window: "保存截面" and "打开截面" carry a column to a fresh window, bad
// files change nothing, the title shows the file and unsaved input, closing asks before losing it.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <map>
#include <optional>

#include "model/form_inputs.h"
#include "model/section_fields.h"
#include "names/field_controls.h"
#include "names/section_file.h"
#include "test_registry.h"
#include "ui/image_box.h"
#include "window_fixture.h"

using zelqor::SaveAnswer;
using zelqor::SectionModel;

namespace {

const QString kTitle = QStringLiteral("ZELQOR v1.4(截面分析程序)正式版(2020-04-20)");

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the fixture");
    file.write(bytes);
}

// What a window shows and holds for its column.
struct Shown {
    std::vector<std::string> texts;  // by field
    QStringList statistics;
    QList<QImage> pictures;
    SectionModel model;
    zelqor::SectionColours colours;
};

Shown shown(WindowFixture& w) {
    Shown s;
    s.texts = w.form().inputs().texts();
    for (const char* box : {"Edit36", "Edit31", "Edit37", "Edit38", "Edit39", "Edit40"}) {
        s.statistics << w.text(box);
    }
    for (const char* picture : {"Image1", "Image2", "Image3"}) s.pictures << w.picture(picture);
    s.model = w.form().model();
    s.colours = w.form().colours();
    return s;
}

// Opens `path` through the menu and waits for the chains it starts.
void open_section(WindowFixture& w, const QString& path) {
    w.services.file_answers.push_back(path);
    w.trigger("N2");
    w.wait_idle();
}

// Saves under the name `path` ("另存为"; "保存截面" asks only before the first save).
void save_section(WindowFixture& w, const QString& path) {
    w.services.file_answers.push_back(path);
    w.trigger("SAVEAS1");
}

// A column of section type `index` (0..7) that differs from the defaults on every page: the
// first size of the panel, the P-M-M and force settings, the reference curve, the OpenSees
// options, a colour.
void make_non_default_column(WindowFixture& w, int index) {
    w.choose("ComboBox1", index);
    const std::string first = zelqor::control_name(zelqor::section_fields(index + 1).front());
    const QString name = QString::fromStdString(first);
    w.type(name, QString::number(std::round(w.text(name).toDouble() * 0.9)));
    w.type("Edit33", "8");
    w.type("Edit35", "24");
    w.type("Edit30", "1500");
    w.type("Edit57", "1.2");
    w.type("Edit65", "2.0");
    w.type("Edit69", "7");
    w.tick("CheckBox1", true);
    w.tick("CheckBox3", true);
    w.type("Edit89", "3.5e15");
    w.choose("ComboBox7", 1);
    w.services.colour_answers.push_back(QColor(0x12, 0x34, 0x56));
    w.form().choose_bar_colour();
    w.select_page(0);
    w.click("Button1");
    w.select_page(3);  // computes the P-M curves
    w.wait_idle();
}

}  // namespace

class SectionFileTest : public QObject {
    Q_OBJECT
   private slots:
    void saved_column_of_each_type_opens_equal_in_a_fresh_window();
    void bad_files_are_refused_and_change_nothing();
    void title_shows_the_file_and_unsaved_input();
    void unsaved_input_is_asked_for_before_it_is_lost();
    void failed_save_keeps_the_previous_file();
    void unfinished_input_is_saved_and_opened_as_typed_when_asked();

   private:
    QTemporaryDir folder_;
};

void SectionFileTest::saved_column_of_each_type_opens_equal_in_a_fresh_window() {
    for (int index = 0; index < 8; ++index) {
        const QString path = folder_.filePath(QStringLiteral("type%1.zsec").arg(index + 1));
        Shown saved;
        {
            WindowFixture w;
            make_non_default_column(w, index);
            save_section(w, path);
            QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
            saved = shown(w);
        }
        WindowFixture w;
        open_section(w, path);
        QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
        const Shown opened = shown(w);
        QVERIFY(opened.texts == saved.texts);
        QCOMPARE(opened.texts.at(zelqor::field_index(zelqor::Field::SectionType)),
                 std::to_string(index));
        QCOMPARE(opened.statistics, saved.statistics);
        QCOMPARE(opened.model.FIB.size(), saved.model.FIB.size());
        QVERIFY(opened.model.FIB == saved.model.FIB);
        QCOMPARE(opened.colours.CLR_BAR, zelqor::Colour(0x123456));
        QCOMPARE(opened.model.NMAX, saved.model.NMAX);
        QVERIFY(opened.model.PMX_P == saved.model.PMX_P && opened.model.PMX_M == saved.model.PMX_M);
        QVERIFY(opened.model.PMY_P == saved.model.PMY_P && opened.model.PMY_M == saved.model.PMY_M);
        for (int k = 0; k < saved.pictures.size(); ++k)
            QVERIFY(opened.pictures[k] == saved.pictures[k]);
        // The panel is labelled for the opened type, as choosing it would.
        const QString label =
            QString::fromStdString(zelqor::field_label(zelqor::Field::SectionWidth, index + 1));
        bool labelled = false;
        for (auto* l : w.form().findChildren<QLabel*>()) {
            labelled |= l->isVisibleTo(&w.form()) && l->text() == label;
        }
        QVERIFY2(labelled, qPrintable(label));
        QCOMPARE(w.form().windowTitle(), QFileInfo(path).fileName() + " - " + kTitle);

        // Saved again unchanged, the file has the same bytes.
        const QString again = folder_.filePath(QStringLiteral("again%1.zsec").arg(index + 1));
        save_section(w, again);
        QCOMPARE(file_bytes(again), file_bytes(path));
    }
}

void SectionFileTest::bad_files_are_refused_and_change_nothing() {
    const QString good = folder_.filePath("good.zsec");
    QByteArray good_text;
    {
        WindowFixture w;
        make_non_default_column(w, 2);
        save_section(w, good);
        good_text = file_bytes(good);
    }
    auto replaced = [&](const char* from, const char* to) {
        QByteArray text = good_text;
        return text.replace(from, to);
    };
    const std::pair<const char*, QByteArray> cases[] = {
        {"a force file", "Story,Column,P,M2,M3\nS1,C1,-100,5,6\n"},
        {"cut short", good_text.left(good_text.size() / 2)},
        {"newer format", replaced("\"version\": 1", "\"version\": 2")},
        {"unknown type", replaced("\"ComboBox1\": \"2\"", "\"ComboBox1\": \"8\"")},
        {"missing law", replaced("\"ComboBox5\": \"0\"", "\"ComboBox5\": \"3\"")},
        {"bad size", replaced("\"Edit3\": \"40\"", "\"Edit3\": \"四十\"")},  // asked, declined
        {"bad check box", replaced("\"CheckBox3\": \"1\"", "\"CheckBox3\": \"是\"")},
        {"bad colour", replaced("\"#123456\"", "\"blue\"")},
        {"empty", ""},
    };

    WindowFixture w;
    w.type("Edit2", "2000");  // unsaved input the refusals must leave alone
    w.click("Button1");
    const Shown before = shown(w);
    const QString title = w.form().windowTitle();
    for (const auto& [what, bytes] : cases) {
        QVERIFY2(bytes != good_text, what);
        const QString path = folder_.filePath(QString::fromLatin1(what) + ".zsec");
        write_bytes(path, bytes);
        w.services.messages.clear();
        w.services.questions.clear();
        w.services.save_answers.push_back(SaveAnswer::Discard);
        // Texts no section builds from: the person is asked whether to open them (declined).
        const bool asked = QByteArray(what) == "bad size";
        if (asked) w.services.ask_answers.push_back(false);
        open_section(w, path);
        const QStringList said = w.services.messages + w.services.questions;
        QVERIFY2(said.size() == 1, what);
        QCOMPARE(w.services.questions.size(), asked ? 1 : 0);
        QVERIFY2(said.first().contains(QFileInfo(path).fileName()), qPrintable(said.first()));
        const Shown after = shown(w);
        QVERIFY2(after.texts == before.texts, what);
        QVERIFY2(after.statistics == before.statistics, what);
        QVERIFY2(after.model.FIB == before.model.FIB, what);
        QVERIFY2(after.pictures == before.pictures, what);
        QCOMPARE(after.colours.CLR_BAR, before.colours.CLR_BAR);
        QCOMPARE(w.form().windowTitle(), title);
    }
    w.services.messages.clear();
    w.services.save_answers.push_back(SaveAnswer::Discard);
    open_section(w, folder_.filePath("no such file.zsec"));
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY(shown(w).texts == before.texts);
}

void SectionFileTest::title_shows_the_file_and_unsaved_input() {
    WindowFixture w;
    QCOMPARE(w.form().windowTitle(), kTitle);
    w.type("Edit1", "2000");
    QCOMPARE(w.form().windowTitle(), QStringLiteral("未命名* - ") + kTitle);
    w.type("Edit1", "2200");  // back to what it was: nothing unsaved
    QCOMPARE(w.form().windowTitle(), kTitle);
    w.services.colour_answers.push_back(QColor(Qt::black));
    w.form().choose_edge_concrete_colour();
    QCOMPARE(w.form().windowTitle(), QStringLiteral("未命名* - ") + kTitle);

    const QString path = folder_.filePath("柱 C1.zsec");
    save_section(w, path);
    QCOMPARE(w.form().windowTitle(), QStringLiteral("柱 C1.zsec - ") + kTitle);
    w.choose("ComboBox1", 4);
    QCOMPARE(w.form().windowTitle(), QStringLiteral("柱 C1.zsec* - ") + kTitle);
    QVERIFY(w.services.messages.isEmpty());

    // A refused input is saved only when the person asks for it as typed.
    w.type("Edit1", "abc");
    w.services.ask_answers.push_back(false);
    w.trigger("N3");
    QCOMPARE(w.services.questions.size(), 1);
    QVERIFY(w.services.questions.first().contains("abc"));
    QVERIFY(w.services.messages.isEmpty());
    QCOMPARE(zelqor::read_section_file(path.toStdString()).inputs.text(zelqor::Field::SectionType),
             std::string("0"));
}

void SectionFileTest::unsaved_input_is_asked_for_before_it_is_lost() {
    const QString other = folder_.filePath("other.zsec");
    {
        WindowFixture w;
        make_non_default_column(w, 5);
        save_section(w, other);
    }
    WindowFixture w;
    // Nothing changed: opening and closing ask nothing (the fake answers throw when asked).
    open_section(w, other);
    QVERIFY(w.services.messages.isEmpty());
    QCOMPARE(w.text("Edit65"), QStringLiteral("2.0"));

    w.type("Edit65", "3.0");
    w.services.save_answers.push_back(SaveAnswer::Cancel);
    w.trigger("N2");  // cancelled: no file dialog, the input stays
    QCOMPARE(w.services.save_questions, QStringList{"other.zsec"});
    QCOMPARE(w.text("Edit65"), QStringLiteral("3.0"));

    w.services.save_answers.push_back(SaveAnswer::Cancel);
    QVERIFY(!w.form().close());
    QVERIFY(w.form().isVisible());

    w.services.save_answers.push_back(SaveAnswer::Save);
    w.services.file_answers.push_back(other);
    QVERIFY(w.form().close());
    QCOMPARE(zelqor::read_section_file(other.toStdString()).inputs.text(zelqor::Field::ViewScaleX),
             std::string("3.0"));
    QVERIFY(w.services.messages.isEmpty());
    w.form().show();

    w.type("Edit65", "4.0");
    w.services.save_answers.push_back(SaveAnswer::Discard);
    QVERIFY(w.form().close());
    QCOMPARE(zelqor::read_section_file(other.toStdString()).inputs.text(zelqor::Field::ViewScaleX),
             std::string("3.0"));
}

void SectionFileTest::failed_save_keeps_the_previous_file() {
    WindowFixture w;
    const QString path = folder_.filePath("kept.zsec");
    save_section(w, path);
    const QByteArray before = file_bytes(path);
    w.type("Edit1", "2000");
    save_section(w, folder_.filePath("no such folder/kept.zsec"));
    QCOMPARE(w.services.messages.size(), 1);
    QCOMPARE(file_bytes(path), before);
    QCOMPARE(w.form().windowTitle(), QStringLiteral("kept.zsec* - ") + kTitle);
}

// A box no section builds from: saving offers to keep the texts as they are; opening that file
// says again what is wrong and, agreed, shows the texts to mend without computing anything.
void SectionFileTest::unfinished_input_is_saved_and_opened_as_typed_when_asked() {
    const QString path = folder_.filePath("unfinished.zsec");
    {
        WindowFixture w;
        w.choose("ComboBox1", 3);
        w.type("Edit42", "abc");  // the steel shape's depth
        w.services.ask_answers.push_back(true);
        save_section(w, path);
        QCOMPARE(w.services.questions.size(), 1);
        QVERIFY2(w.services.questions[0].contains("abc"), qPrintable(w.services.questions[0]));
        QVERIFY(w.services.messages.isEmpty());
        const zelqor::SectionFile saved = zelqor::read_section_file(path.toStdString());
        QCOMPARE(saved.inputs.text(zelqor::Field::ShapeYDepth), std::string("abc"));
        QCOMPARE(saved.inputs.text(zelqor::Field::SectionType), std::string("3"));
        QCOMPARE(w.form().windowTitle(), QStringLiteral("unfinished.zsec - ") + kTitle);
    }
    WindowFixture w;
    const Shown before = shown(w);
    w.services.ask_answers.push_back(false);
    open_section(w, path);
    QCOMPARE(w.services.questions.size(), 1);
    QVERIFY2(w.services.questions[0].contains("unfinished.zsec") &&
                 w.services.questions[0].contains("abc"),
             qPrintable(w.services.questions[0]));
    QVERIFY(shown(w).texts == before.texts);  // declined: nothing changed

    w.services.ask_answers.push_back(true);
    open_section(w, path);
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    QCOMPARE(w.text("Edit42"), QStringLiteral("abc"));
    QCOMPARE(w.control<QComboBox>("ComboBox1")->currentIndex(), 3);
    QVERIFY(w.control<QWidget>("Edit42")->isVisibleTo(&w.form()));  // the panel of type 4
    QCOMPARE(w.form().windowTitle(), QStringLiteral("unfinished.zsec - ") + kTitle);
    QVERIFY(w.form().model().FIB == before.model.FIB);  // nothing computed
    QVERIFY(w.control<zelqor::ImageBox>("Image1")->outdated());
    // Mended, it builds as any section does.
    w.type("Edit42", "600");
    w.click("Button1");
    QVERIFY(w.services.messages.isEmpty());
    QVERIFY(!w.control<zelqor::ImageBox>("Image1")->outdated());
}

REGISTER_UI_TEST(SectionFileTest);
#include "tst_section_files.moc"
