// The grade selectors of the material pages: a grade fills its zone's boxes, the boxes stay
// editable, a refused grade changes nothing, and a saved column opens with its grades and its
// own boxes.
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "test_registry.h"
#include "window_fixture.h"

namespace {

using Texts = std::map<QString, QString>;

void verify_texts(WindowFixture& w, const Texts& texts) {
    for (const auto& [edit, text] : texts) {
        QVERIFY2(w.text(edit) == text,
                 qPrintable(edit + ": " + w.text(edit) + " instead of " + text));
    }
}

}  // namespace

class GradesTest : public QObject {
    Q_OBJECT
   private slots:
    void choosing_a_grade_fills_its_zones_boxes();
    void boxes_stay_editable_and_keep_the_grade();
    void refused_grade_changes_nothing();
    void descending_branch_chosen_falls_from_fc();
    void saved_grades_and_boxes_open_as_saved();
};

void GradesTest::choosing_a_grade_fills_its_zones_boxes() {
    WindowFixture w;
    struct Step {
        int page;
        const char* selector;
        int item;
        Texts filled;
    };
    const Step steps[] = {
        // Edge concrete C40: design fc (and fcu = fc under law 1), fcu,k and Ec; then its
        // standard fck.
        {1,
         "ComboBox8",
         5,
         {{"Edit14", "19.1"}, {"Edit17", "19.1"}, {"Edit73", "40"}, {"Edit75", "32500"}}},
        {1,
         "ComboBox9",
         1,
         {{"Edit14", "26.8"}, {"Edit17", "26.8"}, {"Edit73", "40"}, {"Edit75", "32500"}}},
        {1, "ComboBox9", 0, {{"Edit14", "19.1"}}},
        // The descending branch chosen: fcu falls to 0.85·fc (0.85 · 19.1 = 16.235); a grade
        // chosen under it fills the same.
        {1, "ComboBox2", 2, {{"Edit17", "16.24"}}},
        {1, "ComboBox8", 9, {{"Edit14", "27.5"}, {"Edit17", "23.38"}}},
        {1, "ComboBox8", 5, {{"Edit14", "19.1"}, {"Edit17", "16.24"}}},
        // Core concrete 2 C80 standard fills its own boxes only.
        {1, "ComboBox13", 1, {{"Edit22", "11.9"}}},  // still 自定义: nothing filled
        {1, "ComboBox12", 13, {{"Edit22", "50.2"}, {"Edit81", "80"}, {"Edit83", "38000"}}},
        // Bars HRB500, design.
        {2, "ComboBox14", 4, {{"Edit26", "200000"}, {"Edit27", "435"}}},
    };
    for (const Step& s : steps) {
        w.select_page(s.page);
        w.choose(s.selector, s.item);
        verify_texts(w, s.filled);
    }
    // The boxes a grade does not define, and the other zones, are as they were.
    verify_texts(w, {{"Edit15", "0.002"},
                     {"Edit16", "0.0035"},
                     {"Edit74", "2"},
                     {"Edit18", "27.5"},
                     {"Edit28", "215000"},
                     {"Edit29", "260"}});
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
}

// A box typed after a grade keeps the typed text and the grade stays shown; choosing the grade
// again fills the boxes again.
void GradesTest::boxes_stay_editable_and_keep_the_grade() {
    WindowFixture w;
    w.select_page(1);
    w.choose("ComboBox10", 3);  // core concrete 1: C30
    verify_texts(w, {{"Edit18", "14.3"}});
    w.type("Edit18", "13");
    QCOMPARE(w.control<QComboBox>("ComboBox10")->currentText(), QStringLiteral("C30"));
    QCOMPARE(w.form().inputs().text(zelqor::Field::Core1ConcreteFc), std::string("13"));
    w.choose("ComboBox10", 3);
    verify_texts(w, {{"Edit18", "14.3"}});
}

// A steel grade needs the thickness of the section's steel: a section without steel, or a plate
// thicker than the table, is refused with a message, and the selector shows its item again.
void GradesTest::refused_grade_changes_nothing() {
    WindowFixture w;
    w.select_page(2);
    w.choose("ComboBox16", 2);  // Q355 on the default reinforced concrete column
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages.last().contains(QStringLiteral("没有型钢或钢管")),
             qPrintable(w.services.messages.last()));
    QCOMPARE(w.control<QComboBox>("ComboBox16")->currentIndex(), 0);
    verify_texts(w, {{"Edit28", "215000"}, {"Edit29", "260"}});

    w.choose("ComboBox1", 2);  // 矩形钢骨柱1, flanges 60 mm
    w.select_page(2);
    w.choose("ComboBox16", 2);
    verify_texts(w, {{"Edit28", "206000"}, {"Edit29", "290"}});
    w.type("Edit44", "70");
    w.choose("ComboBox17", 1);  // standard values of the same grade: refused, 70 mm is past 63
    QCOMPARE(w.services.messages.size(), 2);
    QVERIFY2(w.services.messages.last().contains(QStringLiteral("型钢Y方向：翼缘厚度tf")),
             qPrintable(w.services.messages.last()));
    QCOMPARE(w.control<QComboBox>("ComboBox17")->currentIndex(), 0);
    QCOMPARE(w.control<QComboBox>("ComboBox16")->currentIndex(), 2);
    verify_texts(w, {{"Edit29", "290"}});
}

// Choosing the descending branch gives it a falling line when its fcu does not lie below fc
// (the defaults' 27.5 and 27.5 make a plateau: 0.85 · 27.5 = 23.375); an fcu the person typed
// below fc stays, and choosing another law fills nothing.
void GradesTest::descending_branch_chosen_falls_from_fc() {
    WindowFixture w;
    w.select_page(1);
    w.choose("ComboBox3", 2);
    verify_texts(w, {{"Edit21", "23.38"}, {"Edit18", "27.5"}});
    w.type("Edit17", "20");
    w.choose("ComboBox2", 2);
    verify_texts(w, {{"Edit17", "20"}});
    w.type("Edit25", "30");
    w.choose("ComboBox4", 3);  // Mander: fcu is not its parameter
    verify_texts(w, {{"Edit25", "30"}});
    w.choose("ComboBox4", 2);
    verify_texts(w, {{"Edit25", "10.12"}});  // 0.85 · 11.9 = 10.115
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
}

void GradesTest::saved_grades_and_boxes_open_as_saved() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grades.zsec"));
    {
        WindowFixture w;
        w.select_page(1);
        w.choose("ComboBox8", 9);  // C60
        w.choose("ComboBox9", 1);
        w.type("Edit75", "35000");  // Ec typed by hand afterwards
        w.select_page(2);
        w.choose("ComboBox14", 3);  // HRB400
        w.services.file_answers.push_back(path);
        w.trigger("N3");
        QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    }
    WindowFixture w;
    w.services.file_answers.push_back(path);
    w.trigger("N2");
    w.wait_idle();
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
    QCOMPARE(w.control<QComboBox>("ComboBox8")->currentText(), QStringLiteral("C60"));
    QCOMPARE(w.control<QComboBox>("ComboBox9")->currentText(), QStringLiteral("标准值"));
    QCOMPARE(w.control<QComboBox>("ComboBox14")->currentText(), QStringLiteral("HRB400"));
    verify_texts(w, {{"Edit14", "38.5"}, {"Edit73", "60"}, {"Edit75", "35000"}, {"Edit27", "360"}});
}

REGISTER_UI_TEST(GradesTest);
#include "tst_grades.moc"
