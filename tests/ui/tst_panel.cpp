// The section input panel: what it shows for each of the eight section types.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <map>
#include <vector>

#include "test_registry.h"
#include "window_fixture.h"

namespace {

// One expected panel: each listed label must be visible with exactly that text, only the listed
// edit boxes may be visible, and the two flags give whether the bar and steel-shape group boxes
// show.
struct PanelCase {
    int type;
    std::map<QString, QString> labels;  // label → text
    QStringList shown_edits;            // every other panel edit box is hidden
    bool bars, steel;                   // GroupBox11, GroupBox10 shown
};

// The 24 boxes check_panel tests for visibility; a panel box left out of this list is never
// checked, shown or hidden.
const QStringList kPanelEdits = {"Edit1",  "Edit2",  "Edit3",  "Edit41", "Edit12", "Edit13",
                                 "Edit5",  "Edit6",  "Edit7",  "Edit4",  "Edit8",  "Edit9",
                                 "Edit10", "Edit11", "Edit42", "Edit43", "Edit44", "Edit45",
                                 "Edit46", "Edit47", "Edit48", "Edit49", "Edit50", "Edit51"};

// The rectangular section's boxes; the round list below drops Edit2, Edit4 and Edit8 to Edit11,
// the rows a circle has no use for.
const QStringList kRectBars = {"Edit1", "Edit2", "Edit3", "Edit12", "Edit13", "Edit5", "Edit6",
                               "Edit7", "Edit4", "Edit8", "Edit9",  "Edit10", "Edit11"};
const QStringList kRoundBars = {"Edit1", "Edit3", "Edit12", "Edit13", "Edit5", "Edit6", "Edit7"};
// All ten steel-shape boxes, used whole by types 3 and 7; types 4 and 8 take the smaller subsets
// written inline.
const QStringList kSteelCross = {"Edit42", "Edit43", "Edit44", "Edit45", "Edit46",
                                 "Edit47", "Edit48", "Edit49", "Edit50", "Edit51"};

const std::map<QString, QString> kRectLabels = {
    {"Label2", "截面宽度B"},          {"Label3", "截面宽度H"},          {"Label4", "保护层厚度as"},
    {"Label12", "X方向划分网格数量"}, {"Label13", "Y方向划分网格数量"}, {"Label5", "X方向钢筋"},
    {"Label10", "Y方向钢筋"},         {"Label11", "角部钢筋"}};
// Rows a circle leaves unused keep a visible label whose text is a single space, so check_panel
// expects them shown with " ", not hidden.
const std::map<QString, QString> kRoundLabels = {{"Label2", "直径D"},
                                                 {"Label3", " "},
                                                 {"Label4", "保护层厚度as"},
                                                 {"Label12", "环向划分网格数量"},
                                                 {"Label13", "径向划分网格数量"},
                                                 {"Label5", "环向钢筋"},
                                                 {"Label10", " "},
                                                 {"Label11", " "}};
const std::map<QString, QString> kShapeLabels = {
    {"Label54", "型钢Y方向"}, {"Label57", "翼缘划分网格数量"}, {"Label56", "腹板划分网格数量"}};

// std::map::insert keeps a key already present, so on a shared label the text from `a` wins; the
// shape labels share no key with the rectangular or round ones, so every entry survives.
std::map<QString, QString> merged(std::map<QString, QString> a,
                                  const std::map<QString, QString>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Built once on the first call and reused by both passes of the type loop; QStringList +
// QStringList joins the lists, so type 3 shows 13 + 10 = 23 boxes.
const std::vector<PanelCase>& panel_cases() {
    static const std::vector<PanelCase> cases = {
        {1, kRectLabels, kRectBars, true, false},
        {2, kRoundLabels, kRoundBars, true, false},
        {3, merged(kRectLabels, kShapeLabels), kRectBars + kSteelCross, true, true},
        {4, merged(kRectLabels, kShapeLabels),
         kRectBars + QStringList{"Edit42", "Edit43", "Edit44", "Edit45", "Edit50", "Edit51"}, true,
         true},
        {5,
         {{"Label2", "钢管直径D"},
          {"Label3", " "},
          {"Label4", "钢管厚度tw"},
          {"Label12", "环向划分网格数量"},
          {"Label13", "径向划分网格数量"}},
         {"Edit1", "Edit3", "Edit12", "Edit13"},
         false,
         false},
        {6,
         {{"Label2", "截面宽度B"},
          {"Label3", "截面宽度H"},
          {"Label4", "X方向板厚"},
          {"Label49", "Y方向板厚"},
          {"Label12", "X方向划分网格数量"},
          {"Label13", "Y方向划分网格数量"}},
         {"Edit1", "Edit2", "Edit3", "Edit41", "Edit12", "Edit13"},
         false,
         false},
        {7, merged(kRoundLabels, kShapeLabels), kRoundBars + kSteelCross, true, true},
        {8,
         merged(kRectLabels, {{"Label54", "钢管"},
                              {"Label57", "钢管内环向划分数量"},
                              {"Label56", "钢管内径向划分数量"}}),
         kRectBars + QStringList{"Edit42", "Edit44", "Edit50", "Edit51"}, true, true},
    };
    return cases;
}

// isVisibleTo(form) judges visibility relative to the form, so the check does not depend on the
// window being on screen. QVERIFY failing here returns only from this helper, so the calling loop
// still runs its remaining types.
void check_panel(WindowFixture& w, const PanelCase& c) {
    QWidget* form = &w.form();
    for (const auto& [label, text] : c.labels) {
        auto* shown = w.control<QLabel>(label);
        QVERIFY2(shown->isVisibleTo(form), qPrintable(label));
        QCOMPARE(shown->text(), text);
    }
    for (const QString& name : kPanelEdits) {
        QVERIFY2(w.control<QWidget>(name)->isVisibleTo(form) == c.shown_edits.contains(name),
                 qPrintable(QStringLiteral("type %1, %2").arg(c.type).arg(name)));
    }
    QCOMPARE(w.control<QGroupBox>("GroupBox11")->isVisibleTo(form), c.bars);
    QCOMPARE(w.control<QGroupBox>("GroupBox10")->isVisibleTo(form), c.steel);
    // Label55 and Label51 follow the steel group and their own box: type 4 shows Edit43 but not
    // Edit46, so Label51 is shown and Label55 hidden; type 8 shows neither box, so both are
    // hidden.
    QCOMPARE(w.control<QLabel>("Label55")->isVisibleTo(form),
             c.steel && c.shown_edits.contains("Edit46"));
    QCOMPARE(w.control<QLabel>("Label51")->isVisibleTo(form),
             c.steel && c.shown_edits.contains("Edit43"));
    // Label49 follows Edit41 alone, whatever the steel flag; only type 6 shows it.
    QCOMPARE(w.control<QLabel>("Label49")->isVisibleTo(form), c.shown_edits.contains("Edit41"));
}

}  // namespace

class PanelTest : public QObject {
    Q_OBJECT
   private slots:
    void panel_of_each_type_whatever_came_before();
    void hidden_fields_keep_what_was_typed();
    void law_rows_follow_the_chosen_law();
    void net_concrete_shows_in_the_statistics();
};

// Ticking "扣除钢筋和型钢占用的混凝土" marks the section out of date; "输入截面" then shows the
// concrete area less the bars' (4 840 000 − 49 062.5); unticked, the gross area again.
void PanelTest::net_concrete_shows_in_the_statistics() {
    WindowFixture w;
    w.control<QCheckBox>("CheckBox1")->setChecked(true);
    // Ticking alone leaves the statistic at the gross area; the number changes only once "输入截面"
    // rebuilds the section.
    QCOMPARE(w.text("Edit31"), QStringLiteral("4840000"));
    w.click("Button1");
    w.wait_idle();
    // 4 840 000 − 49 062.5 = 4 790 937.5, shown as a whole number and so rounded to 4790938.
    QCOMPARE(w.text("Edit31"), QStringLiteral("4790938"));
    // The tick reaches the inputs as the text "1".
    QCOMPARE(w.form().inputs().text(zelqor::Field::NetConcrete), std::string("1"));
    w.control<QCheckBox>("CheckBox1")->setChecked(false);
    w.click("Button1");
    w.wait_idle();
    QCOMPARE(w.text("Edit31"), QStringLiteral("4840000"));
    QVERIFY(w.services.messages.isEmpty());
}

// Each type is chosen after the type that shows the most (3) and the one that shows the
// least (5); the panel must be the same either way, and the section is rebuilt for it.
void PanelTest::panel_of_each_type_whatever_came_before() {
    WindowFixture w;
    // Combo index is type − 1. A box left visible by type 3, or left hidden by type 5, would make
    // the following type's check fail.
    for (int before : {3, 5}) {
        for (const PanelCase& c : panel_cases()) {
            w.choose("ComboBox1", before - 1);
            w.choose("ComboBox1", c.type - 1);
            check_panel(w, c);
            // The model must carry the new type, proving the section was rebuilt and not just the
            // panel redrawn.
            QCOMPARE(w.form().model().SEC_TYPE, c.type);
        }
    }
    QVERIFY(w.services.messages.isEmpty());
}

void PanelTest::hidden_fields_keep_what_was_typed() {
    WindowFixture w;
    // Index 1 is type 2, the circle, which hides Edit2.
    w.choose("ComboBox1", 1);  // circular: row 2 hidden
    w.type("Edit2", "1800");
    w.choose("ComboBox1", 0);
    QVERIFY(w.control<QWidget>("Edit2")->isVisibleTo(&w.form()));
    QCOMPARE(w.text("Edit2"), QStringLiteral("1800"));
    QCOMPARE(w.control<QLabel>("Label3")->text(), QStringLiteral("截面宽度H"));
    // Text typed while the box was hidden reaches the model once type 1 rebuilds the section.
    QCOMPARE(w.form().model().SEC_H, 1800.0);

    // Index 5 is type 6; its Edit41 holds the default 40, and going back to type 1 hides the box
    // again.
    w.choose("ComboBox1", 5);  // type 6 shows row 4 with its default
    QCOMPARE(w.text("Edit41"), QStringLiteral("40"));
    w.choose("ComboBox1", 0);
    QVERIFY(!w.control<QWidget>("Edit41")->isVisibleTo(&w.form()));
}

// A zone's page shows the rows of its chosen law and its OpenSees number, nothing else.
void PanelTest::law_rows_follow_the_chosen_law() {
    WindowFixture w;
    const auto shown = [&w](const char* name) {
        return w.control<QWidget>(name)->isVisibleTo(&w.form());
    };
    struct Case {
        int page;
        const char* selector;
        int index;
        std::vector<const char*> shown, hidden;
    };
    // Boxes named in neither list of a case are not checked for that law.
    const Case cases[] = {
        // Edge concrete: law 1 (fc e0 fcu ecu), the code curve (fc fcu,k), Mander (fc f'l Ec εcu).
        {1,
         "ComboBox2",
         0,
         {"Edit14", "Edit15", "Edit17", "Edit16", "Edit68"},
         {"Edit73", "Edit74"}},
        {1,
         "ComboBox2",
         1,
         {"Edit14", "Edit73", "Edit68"},
         {"Edit15", "Edit16", "Edit74", "Edit76"}},
        {1,
         "ComboBox2",
         3,
         {"Edit14", "Edit74", "Edit75", "Edit76"},
         {"Edit15", "Edit17", "Edit73"}},
        // Bars: the hardening law adds b and εsu.
        {2, "ComboBox5", 0, {"Edit26", "Edit27", "Edit71"}, {"Edit85", "Edit86"}},
        {2, "ComboBox5", 1, {"Edit26", "Edit27", "Edit85", "Edit86"}, {}},
    };
    for (const Case& c : cases) {
        // Without selecting the page, every box on it reads as hidden, so the shown checks would
        // fail and the hidden ones would pass no matter which law was chosen.
        w.select_page(c.page);  // a page behind another tab is hidden
        w.choose(c.selector, c.index);
        for (const char* name : c.shown) QVERIFY2(shown(name), name);
        for (const char* name : c.hidden) QVERIFY2(!shown(name), name);
    }
}

REGISTER_UI_TEST(PanelTest);
#include "tst_panel.moc"
