// The windows in English: no visible text of the three windows is left in Chinese. A text that
// shows here has no translation; the failure lists each one with the control that shows it.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "i18n/language.h"
#include "test_registry.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

namespace {

bool has_chinese(const QString& text) {
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return han.match(text).hasMatch();
}

// The texts every control of `window` shows, each as "where: text"; the texts a person types
// (the edit boxes' values) are not the window's own and are left out.
class VisibleTexts {
   public:
    void collect(QWidget& window) {
        add_widget(window);
        for (QWidget* w : window.findChildren<QWidget*>()) add_widget(*w);
        for (QAction* a : window.findChildren<QAction*>()) add_action(*a);
    }

    // The texts with a Chinese character, one "where: text" a line.
    QStringList chinese() const {
        QStringList found;
        for (const auto& [where, text] : texts_) {
            if (has_chinese(text)) found << where + QStringLiteral(": ") + text;
        }
        return found;
    }

   private:
    // The language menu names each language in its own words: "Language / 语言", "中文".
    static bool is_language_menu(const QMenu* menu) {
        return menu != nullptr && menu->objectName() == QStringLiteral("LanguageMenu");
    }

    static QString name_of(const QObject& o) {
        const QString name = o.objectName();
        return QString::fromLatin1(o.metaObject()->className()) + QLatin1Char(' ') +
               (name.isEmpty() ? QStringLiteral("(unnamed)") : name);
    }

    void add(const QObject& o, const QString& what, const QString& text) {
        if (!text.isEmpty()) texts_.push_back({name_of(o) + QLatin1Char(' ') + what, text});
    }

    void add_widget(QWidget& w) {
        add(w, QStringLiteral("tooltip"), w.toolTip());
        add(w, QStringLiteral("status tip"), w.statusTip());
        if (w.isWindow()) add(w, QStringLiteral("window title"), w.windowTitle());
        if (auto* b = qobject_cast<QAbstractButton*>(&w)) add(w, QStringLiteral("text"), b->text());
        if (auto* l = qobject_cast<QLabel*>(&w)) add(w, QStringLiteral("text"), l->text());
        if (auto* g = qobject_cast<QGroupBox*>(&w)) add(w, QStringLiteral("title"), g->title());
        if (auto* m = qobject_cast<QMenu*>(&w); m && !is_language_menu(m)) {
            add(w, QStringLiteral("title"), m->title());
        }
        if (auto* e = qobject_cast<QLineEdit*>(&w)) {
            add(w, QStringLiteral("placeholder"), e->placeholderText());
        }
        if (auto* p = qobject_cast<QPlainTextEdit*>(&w)) {
            add(w, QStringLiteral("text"), p->toPlainText());
        }
        if (auto* t = qobject_cast<QTabWidget*>(&w)) {
            for (int i = 0; i < t->count(); ++i) {
                add(w, QStringLiteral("tab %1").arg(i), t->tabText(i));
                add(w, QStringLiteral("tab %1 tooltip").arg(i), t->tabToolTip(i));
            }
        }
        if (auto* c = qobject_cast<QComboBox*>(&w)) {
            for (int i = 0; i < c->count(); ++i)
                add(w, QStringLiteral("item %1").arg(i), c->itemText(i));
        }
        if (auto* g = qobject_cast<zelqor::StringGrid*>(&w)) {
            // The titles: the first row and the first column.
            for (int c = 0; c < g->column_count(); ++c) {
                add(w, QStringLiteral("cell 0,%1").arg(c), g->cell(0, c));
            }
            for (int r = 1; r < std::min(g->row_count(), 50); ++r) {
                add(w, QStringLiteral("cell %1,0").arg(r), g->cell(r, 0));
            }
        }
    }

    void add_action(QAction& a) {
        if (a.objectName() == QStringLiteral("LanguageChinese")) return;
        if (is_language_menu(a.menu())) return;
        add(a, QStringLiteral("text"), a.text());
        add(a, QStringLiteral("tooltip"), a.toolTip());
        add(a, QStringLiteral("status tip"), a.statusTip());
    }

    std::vector<std::pair<QString, QString>> texts_;
};

// The windows' Chinese texts, as the failure lists them.
QString chinese_texts(WindowFixture& w) {
    VisibleTexts texts;
    texts.collect(w.form());
    texts.collect(w.result_window());
    texts.collect(w.about_box());
    const QStringList found = texts.chinese();
    return found.isEmpty() ? QString()
                           : QStringLiteral("%1 text(s) in Chinese:\n").arg(found.size()) +
                                 found.join(QLatin1Char('\n'));
}

}  // namespace

class EnglishWindowTest : public QObject {
    Q_OBJECT
   private slots:
    void every_visible_text_is_english();
    void results_and_messages_are_english();
};

// Every page visited (their chains run), every section type's panel shown: no control shows a
// Chinese text.
void EnglishWindowTest::every_visible_text_is_english() {
    zelqor::LanguageScope english(zelqor::Language::English);
    WindowFixture w;
    QString problems;
    const int types = w.control<QComboBox>(QStringLiteral("ComboBox1"))->count();
    for (int type = 0; type < types; ++type) {
        w.select_page(0);
        w.choose(QStringLiteral("ComboBox1"), type);
        QVERIFY(w.wait_idle());
        const QString found = chinese_texts(w);
        if (!found.isEmpty())
            problems += QStringLiteral("section type %1: ").arg(type) + found + "\n";
    }
    w.choose(QStringLiteral("ComboBox1"), 0);
    for (int page = 0; page < w.control<QTabWidget>(QStringLiteral("PageControl1"))->count();
         ++page) {
        w.select_page(page);
        QVERIFY(w.wait_idle());
    }
    // The hoop calculation of core concrete 1 (Mander), with its values worked out.
    w.select_page(1);
    w.choose(QStringLiteral("ComboBox3"), 3);
    w.click(QStringLiteral("CoreConcrete1HoopsButton"));
    w.trigger(QStringLiteral("N7"));  // the about box
    const QString found = chinese_texts(w);
    if (!found.isEmpty()) problems += QStringLiteral("pages: ") + found;
    // Every one of them, as the failure's own message is cut short.
    if (!problems.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(problems));
    QVERIFY2(problems.isEmpty(), "texts in Chinese: listed above");
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));
}

// The P-M chain, its text report, a refused input and a refused file: what they show is English.
void EnglishWindowTest::results_and_messages_are_english() {
    zelqor::LanguageScope english(zelqor::Language::English);
    WindowFixture w;
    w.select_page(3);
    w.click(QStringLiteral("Button2"));
    QVERIFY(w.wait_idle());
    w.click(QStringLiteral("Button5"));  // the P-M key points in the result window
    const QString report = w.result_window().lines().join(QLatin1Char('\n'));
    QVERIFY(!report.isEmpty());
    QVERIFY2(!has_chinese(report), qPrintable(report));
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join('\n')));

    // A width that is not a number: the message names the box in English and quotes the text.
    w.select_page(0);
    w.type(QStringLiteral("Edit1"), QStringLiteral("22o0"));
    w.click(QStringLiteral("Button1"));
    QCOMPARE(w.services.messages.size(), 1);
    const QString refused = w.services.messages[0];
    QVERIFY2(!has_chinese(refused), qPrintable(refused));
    QVERIFY2(refused.contains(QStringLiteral("22o0")), qPrintable(refused));

    // Saving that input asks, in English, whether to save it as typed, with the chain's reason.
    w.services.ask_answers.push_back(false);
    w.trigger(QStringLiteral("N3"));
    QCOMPARE(w.services.messages.size(), 1);
    QCOMPARE(w.services.questions.size(), 1);
    const QString not_saved = w.services.questions[0];
    QVERIFY2(not_saved.startsWith(QStringLiteral("The section input is not valid: ")),
             qPrintable(not_saved));
    QVERIFY2(not_saved.contains(QStringLiteral("22o0")), qPrintable(not_saved));
    QVERIFY2(!has_chinese(not_saved), qPrintable(not_saved));
}

REGISTER_UI_TEST(EnglishWindowTest);

#include "english_window.moc"
