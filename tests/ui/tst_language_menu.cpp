// 帮助 → Language / 语言: the choice is kept for the next start and said in the language chosen;
// the window's own texts follow the language in use.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "i18n/language.h"
#include "test_registry.h"
#include "ui/app_settings.h"
#include "ui/start_arguments.h"
#include "window_fixture.h"

using zelqor::Language;

Q_DECLARE_METATYPE(zelqor::Language)

namespace {

bool has_chinese(const QString& text) {
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return han.match(text).hasMatch();
}

QMessageBox* language_message(WindowFixture& w) {
    return w.form().findChild<QMessageBox*>(QStringLiteral("LanguageMessage"));
}

QStringList button_texts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* b : box->buttons()) texts << b->text();
    texts.sort();
    return texts;
}

// A text the window shows: a tab title ("tab:N"), a menu item or a menu's title (by name), a
// button or group box, or a window's title ("Form2", "Form3").
QString shown_text(WindowFixture& w, const QString& where) {
    if (where.startsWith(QStringLiteral("tab:"))) {
        return w.control<QTabWidget>(QStringLiteral("PageControl1"))->tabText(where.mid(4).toInt());
    }
    if (where == QStringLiteral("Form2")) return w.result_window().windowTitle();
    if (where == QStringLiteral("Form3")) return w.about_box().windowTitle();
    if (auto* a = w.form().findChild<QAction*>(where)) return a->text();
    if (auto* m = w.form().findChild<QMenu*>(where)) return m->title();
    if (auto* b = w.form().findChild<QAbstractButton*>(where)) return b->text();
    if (auto* g = w.form().findChild<QGroupBox*>(where)) return g->title();
    throw std::logic_error("nothing shows " + where.toStdString());
}

}  // namespace

class LanguageMenuTest : public QObject {
    Q_OBJECT
   private slots:
    void choosing_a_language_keeps_it_and_says_so_data();
    void choosing_a_language_keeps_it_and_says_so();
    void choosing_back_the_language_in_use_asks_nothing();
    void restart_asks_about_unsaved_input_first();
    void restart_opens_the_section_file_open_before();
    void window_texts_follow_the_language();
};

void LanguageMenuTest::choosing_a_language_keeps_it_and_says_so_data() {
    QTest::addColumn<Language>("in_use");
    QTest::addColumn<QString>("item");
    QTest::addColumn<Language>("chosen");
    QTest::addColumn<QString>("says");  // a part of the message, in the language chosen
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("Chinese window, English chosen")
        << Language::Chinese << "LanguageEnglish" << Language::English
        << "The language changes the next time Zelqor starts."
        << QStringList{"Later", "Restart now"};
    QTest::newRow("English window, Chinese chosen")
        << Language::English << "LanguageChinese" << Language::Chinese
        << "界面语言将在下次启动 Zelqor 时更改。" << QStringList{"现在重新启动", "稍后"};
}

void LanguageMenuTest::choosing_a_language_keeps_it_and_says_so() {
    QFETCH(Language, in_use);
    QFETCH(QString, item);
    QFETCH(Language, chosen);
    QFETCH(QString, says);
    QFETCH(QStringList, buttons);
    zelqor::LanguageScope scope(in_use);
    WindowFixture w;
    // The menu names both languages in their own words and ticks the one in use.
    auto* chinese = w.form().findChild<QAction*>(QStringLiteral("LanguageChinese"));
    auto* english = w.form().findChild<QAction*>(QStringLiteral("LanguageEnglish"));
    QVERIFY(chinese && english);
    QCOMPARE(chinese->text(), QStringLiteral("中文"));
    QCOMPARE(english->text(), QStringLiteral("English"));
    QCOMPARE(chinese->isChecked(), in_use == Language::Chinese);
    QCOMPARE(english->isChecked(), in_use == Language::English);
    QCOMPARE(w.form().findChild<QMenu*>(QStringLiteral("LanguageMenu"))->title(),
             QStringLiteral("Language / 语言"));

    w.trigger(item);
    QCOMPARE(zelqor::saved_language(), chosen);
    QCOMPARE(zelqor::language_in_use(), in_use);  // the window changes at the next start
    QVERIFY(w.form().findChild<QAction*>(item)->isChecked());
    QMessageBox* box = language_message(w);
    QVERIFY(box != nullptr);
    QVERIFY(box->isVisible());
    QVERIFY2(box->text().startsWith(says), qPrintable(box->text()));
    QCOMPARE(has_chinese(box->text()), chosen == Language::Chinese);
    QCOMPARE(has_chinese(box->windowTitle()), chosen == Language::Chinese);
    QCOMPARE(button_texts(box), buttons);

    // "Later": the window stays as it is, input and all.
    QPointer<QMessageBox> closed = box;
    for (QAbstractButton* b : box->buttons()) {
        if (box->buttonRole(b) == QMessageBox::RejectRole) b->click();
    }
    QTRY_VERIFY(closed.isNull());
    QVERIFY(w.form().isVisible());
    QCOMPARE(zelqor::saved_language(), chosen);
}

void LanguageMenuTest::choosing_back_the_language_in_use_asks_nothing() {
    WindowFixture w;  // Chinese
    w.trigger(QStringLiteral("LanguageEnglish"));
    QVERIFY(language_message(w) != nullptr);
    language_message(w)->reject();
    QTRY_VERIFY(language_message(w) == nullptr);
    w.trigger(
        QStringLiteral("LanguageChinese"));  // back to the language on show: nothing to restart
    QCOMPARE(zelqor::saved_language(), Language::Chinese);
    QVERIFY(language_message(w) == nullptr);
    w.trigger(QStringLiteral("LanguageChinese"));  // the same again: still nothing
    QVERIFY(language_message(w) == nullptr);
    QCOMPARE(zelqor::saved_language(), Language::Chinese);
}

// The window's own captions in each language: Chinese as written, English from the translation
// (a caption marked under a context the translation does not use would stay Chinese).
// "Restart now" with unsaved input asks as closing does; kept, the window stays as it was.
void LanguageMenuTest::restart_asks_about_unsaved_input_first() {
    WindowFixture w;  // Chinese
    w.type(QStringLiteral("Edit1"), QStringLiteral("2000"));
    w.trigger(QStringLiteral("LanguageEnglish"));
    QMessageBox* box = language_message(w);
    QVERIFY(box != nullptr);
    w.services.save_answers.push_back(zelqor::SaveAnswer::Cancel);
    for (QAbstractButton* b : box->buttons()) {
        if (box->buttonRole(b) == QMessageBox::AcceptRole) b->click();
    }
    QCOMPARE(w.services.save_questions, QStringList{QStringLiteral("未命名")});
    QVERIFY(w.services.save_answers.empty());
    QVERIFY(w.form().isVisible());
    QCOMPARE(w.text(QStringLiteral("Edit1")), QStringLiteral("2000"));
    QCOMPARE(zelqor::saved_language(), Language::English);
    // Closing afterwards still asks: the refused restart left nothing behind.
    w.services.save_answers.push_back(zelqor::SaveAnswer::Cancel);
    QVERIFY(!w.form().close());
    QCOMPARE(w.services.save_questions.size(), 2);
}

// "Restart now": the program starts again with the section file open before, as saved (the
// unsaved change discarded), and a window started so opens it.
void LanguageMenuTest::restart_opens_the_section_file_open_before() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("柱 C1.zsec"));
    QStringList arguments;
    {
        WindowFixture w;
        w.type(QStringLiteral("Edit1"), QStringLiteral("2000"));
        w.services.file_answers.push_back(path);
        w.trigger(QStringLiteral("SAVEAS1"));
        w.type(QStringLiteral("Edit1"), QStringLiteral("1900"));
        w.trigger(QStringLiteral("LanguageEnglish"));
        QMessageBox* box = language_message(w);
        QVERIFY(box != nullptr);
        w.services.save_answers.push_back(zelqor::SaveAnswer::Discard);
        for (QAbstractButton* b : box->buttons()) {
            if (box->buttonRole(b) == QMessageBox::AcceptRole) b->click();
        }
        QVERIFY(w.services.restarted.has_value());
        arguments = *w.services.restarted;
        QVERIFY(!w.form().isVisible());
    }
    QCOMPARE(zelqor::section_file_argument(arguments), path);
    WindowFixture again;
    again.form().open_section_at_start(zelqor::section_file_argument(arguments));
    QVERIFY(again.wait_idle());
    QVERIFY2(again.services.messages.isEmpty(), qPrintable(again.services.messages.join('\n')));
    QCOMPARE(again.text(QStringLiteral("Edit1")), QStringLiteral("2000"));
    QVERIFY(again.form().windowTitle().startsWith(QStringLiteral("柱 C1.zsec - ")));
    QCOMPARE(again.form().model().SEC_B, 2000.0);  // built and computed, as an opened file is
}

void LanguageMenuTest::window_texts_follow_the_language() {
    const char* rows[][3] = {
        {"tab:0", "截面输入", "Section"},
        {"tab:3", "PM曲线", "P-M"},
        {"tab:7", "PMM三维曲面", "PMM surface"},
        {"N2", "打开截面", "Open section"},
        {"RECENT1", "最近打开的文件", "Recent files"},
        {"N9", "操作说明", "User guide"},
        {"Button2", "绘制PM", "Draw P-M"},
        {"Button1", "输入截面", "Build section"},
        {"Button10", "刷新曲线", "Redraw curves"},
        {"Button13", "输入参数", "Set factors"},
        {"GroupBox1", "输入参数", "Input parameters"},  // the same Chinese, another meaning
        {"CheckForcesButton", "验算内力组合", "Check combinations"},
        {"GroupBox20", "承载力验算", "Capacity check"},
        {"GroupBox8", "统计信息", "Statistics"},
        {"GroupBox11", "钢管布置", "Bars"},  // the group holds the bars, not a tube
        {"Form2", "分析结果", "Analysis results"},
        {"Form3", "关于软件", "About"},
    };
    for (const Language language : {Language::Chinese, Language::English}) {
        zelqor::LanguageScope scope(language);
        WindowFixture w;
        QStringList wrong;
        for (const auto& row : rows) {
            const QString where = QString::fromUtf8(row[0]);
            const QString expected = QString::fromUtf8(row[language == Language::Chinese ? 1 : 2]);
            const QString shown = shown_text(w, where);
            if (shown != expected) wrong << where + ": " + shown + " (expected " + expected + ")";
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
}

REGISTER_UI_TEST(LanguageMenuTest);

#include "tst_language_menu.moc"
