// The notes the laws give as the texts are typed: the values a law derives beside its boxes, and
// on the P-M and Mx-My pages the laws' ultimate strains and the warnings of the limit strains.
#include <QLabel>
#include <QTest>
#include <vector>

#include "test_registry.h"
#include "window_fixture.h"

class LawNotesTest : public QObject {
    Q_OBJECT
   private slots:
    void limit_warning_appears_and_disappears();
    void derived_values_follow_the_typed_texts();
};

namespace {

// A person's step: a law chosen (index ≥ 0) or a text typed.
struct Step {
    const char* control;
    int index;
    const char* text;
};

// A note's text as a person reads it: without the word joiners that keep numbers on one line.
QString read(const QLabel* label) { return QString(label->text()).remove(QChar(0x2060)); }

void apply(WindowFixture& w, const Step& s) {
    if (s.index >= 0) {
        w.choose(s.control, s.index);
    } else {
        w.type(s.control, QString::fromUtf8(s.text));
    }
}

}  // namespace

void LawNotesTest::limit_warning_appears_and_disappears() {
    WindowFixture w;
    struct Case {
        Step step;
        int page;               // the page whose notes are looked at: 3 (P-M) or 4 (Mx-My)
        const char* warned;     // a part of the whole warning; nullptr: no warning shown
        const char* ends_part;  // a part of the laws' ultimate strains
    };
    const Case cases[] = {
        {{"Edit32", -1, "-0.0035"}, 3, nullptr, "边缘区混凝土 0.0035"},
        {{"ComboBox2", 1, nullptr}, 3, "边缘区混凝土（规范曲线）0.0032", "边缘区混凝土 0.0032"},
        {{"Edit32", -1, "-0.0032"}, 3, nullptr, "0.0032"},
        {{"Edit32", -1, "-0.0040"}, 3, "核心区混凝土(1)（混凝土规范简化版）0.0035", "0.0035"},
        {{"ComboBox2", 0, nullptr}, 3, "应在 -0.0035 到 0 之间", "0.0035"},
        {{"Edit32", -1, "-0.0035"}, 3, nullptr, "0.0035"},
        // Mander's εcu 0.015 beyond twice the limit; then exactly twice the Mx-My limit, and
        // beyond twice it again when that limit is lowered.
        {{"ComboBox3", 3, nullptr}, 3, "两倍", "核心区混凝土(1) 0.015"},
        {{"Edit80", -1, "0.007"}, 4, nullptr, "核心区混凝土(1) 0.007"},
        {{"Edit34", -1, "-0.003"}, 4, "“MM曲线：混凝土极限应变”（-0.003）的两倍", "0.007"},
        {{"ComboBox3", 0, nullptr}, 4, nullptr, "0.0035"},
    };
    for (const Case& c : cases) {
        apply(w, c.step);
        w.select_page(c.page);
        auto* ends = w.control<QLabel>(c.page == 3 ? QStringLiteral("PmLawEndsLabel")
                                                   : QStringLiteral("MmLawEndsLabel"));
        auto* warning = w.control<QLabel>(c.page == 3 ? QStringLiteral("PmLimitWarningsLabel")
                                                      : QStringLiteral("MmLimitWarningsLabel"));
        const QString where =
            QStringLiteral("%1 → %2").arg(QString::fromLatin1(c.step.control), read(warning));
        QVERIFY2(ends->isVisibleTo(&w.form()), qPrintable(where));
        QVERIFY2(read(ends).contains(QString::fromUtf8(c.ends_part)), qPrintable(read(ends)));
        QCOMPARE(warning->isVisibleTo(&w.form()), c.warned != nullptr);
        if (c.warned != nullptr) {
            QVERIFY2(read(warning).startsWith(QStringLiteral("警告：")), qPrintable(where));
            QVERIFY2(warning->toolTip().contains(QString::fromUtf8(c.warned)),
                     qPrintable(warning->toolTip()));
        }
        // The concrete page shows the same check after the search's name and limit.
        w.select_page(1);
        const bool pm = c.page == 3;
        auto* page_ends = w.control<QLabel>(pm ? QStringLiteral("ConcretePagePmLawEndsLabel")
                                               : QStringLiteral("ConcretePageMmLawEndsLabel"));
        auto* page_warning =
            w.control<QLabel>(pm ? QStringLiteral("ConcretePagePmLimitWarningsLabel")
                                 : QStringLiteral("ConcretePageMmLimitWarningsLabel"));
        const QString limit = w.text(pm ? QStringLiteral("Edit32") : QStringLiteral("Edit34"));
        QVERIFY2(read(page_ends).startsWith((pm ? QStringLiteral("PM") : QStringLiteral("MM")) +
                                            QStringLiteral("曲线搜索极限应变 ") +
                                            QString::number(-limit.toDouble())),
                 qPrintable(read(page_ends)));
        QVERIFY2(read(page_ends).endsWith(read(ends)), qPrintable(read(page_ends)));
        QCOMPARE(page_warning->isVisibleTo(&w.form()), c.warned != nullptr);
        QCOMPARE(page_warning->toolTip(), warning->toolTip());
    }
    QVERIFY(w.services.messages.isEmpty());
}

void LawNotesTest::derived_values_follow_the_typed_texts() {
    WindowFixture w;
    w.select_page(1);
    struct Case {
        Step step;
        const char* label;
        std::vector<const char*> parts;  // empty: the label is hidden
    };
    const Case cases[] = {
        {{"ComboBox2", 0, nullptr}, "EdgeConcreteDerivedLabel", {}},  // law 1 derives nothing
        {{"ComboBox2", 1, nullptr},
         "EdgeConcreteDerivedLabel",
         {"n = 1.833", "ε0 = 0.00205", "εcu = 0.0032"}},
        {{"Edit73", -1, "50"}, "EdgeConcreteDerivedLabel", {"n = 2", "ε0 = 0.002", "εcu = 0.0033"}},
        {{"Edit73", -1, "C50"},
         "EdgeConcreteDerivedLabel",
         {"立方体抗压强度标准值fcu,k", "C50"}},  // refused
        {{"ComboBox2", 2, nullptr}, "EdgeConcreteDerivedLabel", {}},
        // Mander at f'l = 0.1·fc: f'cc = 27.5·(−1.254 + 2.254·√1.794 − 0.2) = 43.04,
        // εcc = 0.002·(1 + 5·0.56501) = 0.00765, r = 26220/(26220 − 5625.8) = 1.273.
        {{"ComboBox3", 3, nullptr}, "CoreConcrete1DerivedLabel", {"f'cc = ", "εcc = ", "r = "}},
        {{"Edit78", -1, "2.75"},
         "CoreConcrete1DerivedLabel",
         {"f'cc = 43.04 MPa", "εcc = 0.00765", "r = 1.273"}},
        // No confinement is not Mander's confined concrete: refused, naming the box.
        {{"Edit78", -1, "0"},
         "CoreConcrete1DerivedLabel",
         {"核心区混凝土本构(1)：有效侧向约束应力f'l", "为 0"}},
    };
    for (const Case& c : cases) {
        apply(w, c.step);
        auto* label = w.control<QLabel>(QString::fromLatin1(c.label));
        QCOMPARE(label->isVisibleTo(&w.form()), !c.parts.empty());
        for (const char* part : c.parts) {
            QVERIFY2(read(label).contains(QString::fromUtf8(part)),
                     qPrintable(read(label) + QStringLiteral(" lacks ") + QString::fromUtf8(part)));
        }
    }
    // Hardening bars derive their stress at fracture: 330 + 0.01·206000·(0.1 − 330/206000).
    w.select_page(2);
    w.choose("ComboBox5", 1);
    QVERIFY(read(w.control<QLabel>("BarDerivedLabel")).contains(QStringLiteral("fu = 532.7 MPa")));
}

REGISTER_UI_TEST(LawNotesTest);
#include "tst_law_notes.moc"
