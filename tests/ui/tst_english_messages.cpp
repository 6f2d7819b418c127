// The messages the main window composes itself, in English: each one pattern with its pieces
// (file names, values, numbers) put in the places the English gives them.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "i18n/language.h"
#include "test_registry.h"
#include "ui/app_settings.h"
#include "window_fixture.h"

namespace {

bool has_chinese(const QString& text) {
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return han.match(text).hasMatch();
}

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class EnglishMessagesTest : public QObject {
    Q_OBJECT
   private slots:
    void refused_section_files_say_why_in_english();
    void window_messages_are_english();
};

// A damaged file names itself, the control's value and what it should be; the pieces the
// window does not write (the field's label, the chain's reason) are left out of the comparison.
void EnglishMessagesTest::refused_section_files_say_why_in_english() {
    zelqor::LanguageScope english(zelqor::Language::English);
    QTemporaryDir folder;
    WindowFixture w;
    const QString good = folder.filePath(QStringLiteral("good.zsec"));
    w.services.file_answers.push_back(good);
    w.trigger(QStringLiteral("SAVEAS1"));
    const QByteArray good_text = file_bytes(good);
    QVERIFY(!good_text.isEmpty());

    struct Case {
        const char* file;
        const char* pattern;  // of the text in the good file
        const char* replacement;
        QString starts;
        QString ends;  // the message's end; for a refusal of the chain, the value it quotes
        bool chain = false;
    };
    const Case cases[] = {
        {"ticked twice", "\"CheckBox1\": \"[01]\"", "\"CheckBox1\": \"2\"",
         "The section file \"ticked twice.zsec\" is damaged and cannot be opened: the value \"2\" "
         "of \"",
         "\" should be 0 (unticked) or 1 (ticked)."},
        {"third curve", "\"ComboBox7\": \"\\d+\"", "\"ComboBox7\": \"2\"",
         "The section file \"third curve.zsec\" is damaged and cannot be opened: the item number "
         "\"2\" of \"",
         "\" should be a whole number from 0 to 1."},
        {"height in words", "\"Edit2\": \"[^\"]*\"", "\"Edit2\": \"forty\"",
         "The input in the section file \"height in words.zsec\" is not valid: ", "forty", true},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(good_text);
        text.replace(QRegularExpression(QString::fromUtf8(c.pattern)),
                     QString::fromUtf8(c.replacement));
        QVERIFY2(text.toUtf8() != good_text, c.file);
        const QString path = folder.filePath(QString::fromUtf8(c.file) + QStringLiteral(".zsec"));
        write_bytes(path, text.toUtf8());
        w.services.messages.clear();
        w.services.questions.clear();
        w.services.file_answers.push_back(path);
        // Texts the chain refuses: the person is asked whether to open them anyway (declined).
        if (c.chain) w.services.ask_answers.push_back(false);
        w.trigger(QStringLiteral("N2"));
        const QStringList& said = c.chain ? w.services.questions : w.services.messages;
        QVERIFY2(said.size() == 1 && w.services.messages.size() + w.services.questions.size() == 1,
                 c.file);
        const QString message = said.first();
        QVERIFY2(message.startsWith(c.starts), qPrintable(message));
        QVERIFY2(c.chain ? message.contains(c.ends) : message.endsWith(c.ends),
                 qPrintable(message));
    }
}

void EnglishMessagesTest::window_messages_are_english() {
    zelqor::LanguageScope english(zelqor::Language::English);
    WindowFixture w;
    // The capacity check exported before there is one.
    w.select_page(7);
    w.click(QStringLiteral("ExportCheckCsvButton"));
    QCOMPARE(w.services.messages.size(), 1);
    QCOMPARE(w.services.messages[0],
             QStringLiteral("No capacity check of the current surface yet: press \"Check "
                            "combinations\" first."));
    QCOMPARE(w.control<QLabel>(QStringLiteral("CheckSummaryLabel"))->text(),
             QStringLiteral("After generating the 3D PMM surface, press \"Check combinations\" "
                            "for the demand/capacity ratio of every force combination."));

    // A recent file that has gone: the message names it by its full path.
    const QString gone = QStringLiteral("/no/such/folder/column 1.zsec");
    zelqor::remember_section(gone);
    auto* recent = w.form().findChild<QMenu*>(QStringLiteral("RECENT1"));
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 1);
    recent->actions().first()->trigger();
    QCOMPARE(w.services.messages.size(), 2);
    QCOMPARE(w.services.messages[1],
             QStringLiteral("The section file \"%1\" no longer exists (it may have been moved or "
                            "deleted); it was removed from the recent files.")
                 .arg(gone));
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().first()->text(), QStringLiteral("(none)"));

    // A title of the untitled input, and the file dialogs' names and filters.
    w.type(QStringLiteral("Edit1"), QStringLiteral("2000"));
    QVERIFY2(w.form().windowTitle().startsWith(QStringLiteral("Untitled* - ")),
             qPrintable(w.form().windowTitle()));
    w.services.file_answers.push_back(std::nullopt);  // the save dialog cancelled
    w.trigger(QStringLiteral("N3"));
    QCOMPARE(w.services.save_suggestions.last(), QStringLiteral("section.zsec"));
    QCOMPARE(w.services.messages.size(), 2);
    for (const QString& m : w.services.messages) QVERIFY2(!has_chinese(m), qPrintable(m));
}

REGISTER_UI_TEST(EnglishMessagesTest);

#include "tst_english_messages.moc"
