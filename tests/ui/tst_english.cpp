// The window's own texts in English: the building and curvature pages, their messages, the
// captions of the section panel, the manual pages the help menu opens, the title, the version
// and the examples.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <functional>
#include <map>
#include <set>

#include "../building/building_fixture.h"
#include "i18n/language.h"
#include "model/section_kinds.h"
#include "test_registry.h"
#include "text/translate.h"
#include "ui/building_page.h"
#include "ui/building_results.h"
#include "ui/curvature_page.h"
#include "ui/examples.h"
#include "ui/manual.h"
#include "ui/plot_window.h"
#include "ui/section_panel.h"
#include "ui/state_window.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

namespace {

using zelqor::Language;
using zelqor::LanguageScope;

constexpr int kCurvaturePage = 5;
constexpr int kBuildingPage = 9;

bool has_chinese(const QString& text) {
    static const QRegularExpression han(
        QStringLiteral("[\\x{4e00}-\\x{9fff}\\x{3000}-\\x{303f}\\x{ff00}-\\x{ffef}]"));
    return han.match(text).hasMatch();
}

// Every text a person reads on `page`: labels, buttons, group titles, list items, hints, tips
// and the column titles of its editable tables.
QStringList captions_of(QWidget* page) {
    QStringList all;
    for (auto* w : page->findChildren<QLabel*>()) all << w->text();
    for (auto* w : page->findChildren<QAbstractButton*>()) all << w->text();
    for (auto* w : page->findChildren<QGroupBox*>()) all << w->title();
    for (auto* w : page->findChildren<QComboBox*>()) {
        for (int i = 0; i < w->count(); ++i) all << w->itemText(i);
    }
    for (auto* w : page->findChildren<QLineEdit*>()) all << w->placeholderText();
    for (auto* w : page->findChildren<QWidget*>()) all << w->toolTip();
    for (auto* w : page->findChildren<QTableWidget*>()) {
        for (int c = 0; c < w->columnCount(); ++c) all << w->horizontalHeaderItem(c)->text();
    }
    all.removeAll(QString());
    return all;
}

// The English of the field table as a stand-in translator gives it: every character beyond
// ASCII becomes 'x' and the full-width colon ": ", as the English labels part group and row.
QString ascii_label(const QString& chinese) {
    QString english;
    for (const QChar c : chinese) {
        if (c == QChar(0xFF1A)) {
            english += QStringLiteral(": ");
        } else {
            english += c.unicode() < 128 ? c : QChar('x');
        }
    }
    return english;
}

std::string ascii_translator(const char* context, const char* source) {
    if (std::string(context) != "model") return source;
    return ascii_label(QString::fromUtf8(source)).toStdString();
}

// The numbers written in a text, in order ("600×600，C40" gives 600, 600, 40).
QStringList numbers_in(const QString& text) {
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch& m : number.globalMatch(text)) found << m.captured();
    return found;
}

void write_empty_file(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class EnglishTest : public QObject {
    Q_OBJECT
   private slots:
    void section_panel_captions_part_english_labels_at_the_colon();
    void the_english_manual_page_is_opened_when_there_is_one();
    void title_version_and_examples_in_english();
    void building_page_captions_messages_and_summary_in_english();
    void curvature_page_table_summary_and_refusals_in_english();
    void plot_window_captions_and_refusal_in_english();
    void english_titles_and_numbers_show_whole_and_the_manual_counts_the_pages();
};

void EnglishTest::section_panel_captions_part_english_labels_at_the_colon() {
    QCOMPARE(zelqor::language_in_use(), Language::Chinese);
    std::map<int, std::map<QString, QString>> chinese;
    for (const zelqor::SectionKind& kind : zelqor::section_kinds()) {
        chinese[kind.number] = zelqor::section_panel(kind).labels;
    }
    struct Restore {
        ~Restore() { zelqor::text::set_translator(nullptr); }
    } restore;
    zelqor::text::set_translator(&ascii_translator);
    int groups = 0;
    for (const zelqor::SectionKind& kind : zelqor::section_kinds()) {
        for (const auto& [label, text] : zelqor::section_panel(kind).labels) {
            const QString& was = chinese[kind.number].at(label);
            // The group before the colon, the row after it: the English caption is the
            // Chinese one in English, with no part of the other side of the colon.
            QCOMPARE(text, ascii_label(was));
            QVERIFY2(!text.contains(QLatin1Char(':')), qPrintable(label + ": " + text));
            QVERIFY2(!has_chinese(text), qPrintable(label + ": " + text));
            if (label == QStringLiteral("Label5") && text.trimmed().size() > 0) ++groups;
        }
    }
    QVERIFY(groups > 0);  // the bar group heads some kinds' panels
}

void EnglishTest::the_english_manual_page_is_opened_when_there_is_one() {
    QTemporaryDir root;
    for (const char* file :
         {"build/bin/docs/manual.html", "build/bin/docs/en/manual.html",
          "build/bin/docs/opensees.html", "installed/share/zelqor/manual/news.html",
          "installed/share/zelqor/manual/en/news.html"}) {
        write_empty_file(root.filePath(QString::fromLatin1(file)));
    }
    QVERIFY(QDir(root.path()).mkpath("installed/bin"));
    struct Case {
        Language language;
        const char* program;
        const QString& page;
        const char* opened;  // nullptr: no page at all
    };
    const Case cases[] = {
        {Language::Chinese, "build/bin", zelqor::kManualPage, "build/bin/docs/manual.html"},
        {Language::English, "build/bin", zelqor::kManualPage, "build/bin/docs/en/manual.html"},
        // No English page of it: the Chinese one.
        {Language::English, "build/bin", zelqor::kOpenSeesPage, "build/bin/docs/opensees.html"},
        {Language::Chinese, "build/bin", zelqor::kOpenSeesPage, "build/bin/docs/opensees.html"},
        {Language::English, "installed/bin", zelqor::kNewsPage,
         "installed/share/zelqor/manual/en/news.html"},
        {Language::Chinese, "installed/bin", zelqor::kNewsPage,
         "installed/share/zelqor/manual/news.html"},
        {Language::English, "build/bin", zelqor::kNewsPage, nullptr},
    };
    for (const Case& c : cases) {
        LanguageScope scope(c.language);
        QCOMPARE(zelqor::language_in_use(), c.language);
        const QString expected =
            c.opened ? root.filePath(QString::fromLatin1(c.opened)) : QString();
        QCOMPARE(zelqor::manual_page_path(c.page, root.filePath(QString::fromLatin1(c.program))),
                 expected);
    }
}

void EnglishTest::title_version_and_examples_in_english() {
    const std::vector<zelqor::ExampleSection> chinese = zelqor::example_sections();
    LanguageScope english(Language::English);
    QCOMPARE(zelqor::language_in_use(), Language::English);
    QVERIFY2(zelqor::program_title().startsWith(QStringLiteral("ZELQOR v1.4 (section analysis)")),
             qPrintable(zelqor::program_title()));
    QVERIFY2(zelqor::program_version_text().startsWith(QStringLiteral("Zelqor version ")),
             qPrintable(zelqor::program_version_text()));
    QCOMPARE(numbers_in(zelqor::program_version_text()).size(), 2);  // major.minor filled in

    const std::vector<zelqor::ExampleSection> examples = zelqor::example_sections();
    QCOMPARE(examples.size(), chinese.size());
    std::set<QString> captions;
    for (size_t k = 0; k < examples.size(); ++k) {
        const QString& caption = examples[k].caption;
        QVERIFY2(!has_chinese(caption), qPrintable(caption));
        QVERIFY2(caption.contains(QStringLiteral("column")), qPrintable(caption));
        // The same sizes, grades and bars as the Chinese caption; the same file.
        QCOMPARE(numbers_in(caption), numbers_in(chinese[k].caption));
        QCOMPARE(examples[k].file, chinese[k].file);
        captions.insert(caption);
    }
    QCOMPARE(captions.size(), examples.size());
}

void EnglishTest::building_page_captions_messages_and_summary_in_english() {
    LanguageScope english(Language::English);
    WindowFixture w;
    zelqor::test::TempFolder folder;
    w.select_page(kBuildingPage);
    auto* page = w.control<zelqor::BuildingPage>("TabSheet9");
    const QStringList captions = captions_of(page);
    QVERIFY(captions.contains(QStringLiteral("Start check")));
    for (const QString& caption : captions) QVERIFY2(!has_chinese(caption), qPrintable(caption));

    // The refusals, in the order a person meets them on an empty page.
    struct Refusal {
        std::function<void()> before;
        QStringList said;
    };
    auto* rules = w.control<QTableWidget>("BuildingRulesTable");
    const Refusal refusals[] = {
        {[] {}, {"No force file yet", "\"Browse…\"", "ETABS"}},
        {[&] {
             w.type("BuildingForceFileEdit",
                    QString::fromStdString(folder.file("forces/columns.csv")));
         },
         {"No rules yet", "\"Add rule…\"", ".zsec"}},
        {[&] {
             w.services.file_answers.push_back(
                 QString::fromStdString(folder.file("sections/B.zsec")));
             w.click("AddRuleButton");
             rules->item(0, 0)->setText(QString());
         },
         {"Rule 1 has no section file", "\"Section file\""}},
    };
    for (const Refusal& r : refusals) {
        w.services.messages.clear();
        r.before();
        w.click("CheckBuildingButton");
        QVERIFY(w.wait_idle());
        QCOMPARE(w.services.messages.size(), 1);
        const QString& message = w.services.messages[0];
        QVERIFY2(!has_chinese(message), qPrintable(message));
        for (const QString& s : r.said) QVERIFY2(message.contains(s), qPrintable(message));
    }

    // The test building checked: three members fail, seven have no rule.
    w.services.messages.clear();
    w.services.file_answers.push_back(
        QString::fromStdString(zelqor::test::test_building().write(folder)));
    w.click("OpenBuildingButton");
    w.click("CheckBuildingButton");
    QVERIFY(w.wait_idle());
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join("\n")));
    auto* summary = w.control<QLabel>("BuildingSummaryLabel");
    for (const QString& s :
         {QStringLiteral("members checked."), QStringLiteral("Members with ratio above 1: 3; "),
          QStringLiteral("governing: story L3, column C4, "),
          QStringLiteral("Members covered by no rule, not checked: 7 (grey rows")}) {
        QVERIFY2(summary->text().contains(s), qPrintable(summary->text()));
    }
    // Out of date once, however many edits follow.
    rules->item(0, 2)->setText(QStringLiteral("L1"));
    rules->item(0, 2)->setText(QStringLiteral("L2"));
    QVERIFY2(summary->text().startsWith(QStringLiteral("Out of date: ")),
             qPrintable(summary->text()));
    QCOMPARE(summary->text().count(QStringLiteral("Out of date")), 1);
}

void EnglishTest::curvature_page_table_summary_and_refusals_in_english() {
    LanguageScope english(Language::English);
    WindowFixture w;
    w.select_page(kCurvaturePage);
    auto* page = w.control<zelqor::CurvaturePage>("TabSheet10");
    for (const QString& caption : captions_of(page)) {
        QVERIFY2(!has_chinese(caption), qPrintable(caption));
    }

    w.type("CurvatureLevelsEdit", "20000");
    w.type("CurvatureAngleEdit", "90");
    w.type("CurvatureStepsEdit", "40");
    w.click("ComputeCurvatureButton");
    QVERIFY(w.wait_idle());
    QVERIFY2(w.services.messages.isEmpty(), qPrintable(w.services.messages.join("\n")));
    QCOMPARE(page->curves().size(), size_t{1});
    QVERIFY(page->curves()[0].first_yield.has_value());
    auto* table = w.control<zelqor::StringGrid>("CurvatureStepsTable");
    QCOMPARE(table->cell(0, 0), QStringLiteral("Step"));
    QCOMPARE(table->cell(0, 6), QStringLiteral("Neutral axis depth (mm)"));
    const QString summary = w.control<QLabel>("CurvatureSummaryLabel")->text();
    QVERIFY2(!has_chinese(summary), qPrintable(summary));
    for (const QString& s : {QStringLiteral("P = 20000.00 kN, angle 90°\nGoverning limit: "),
                             QStringLiteral("\nFirst yield: φy = "), QStringLiteral(" 1/m, My = "),
                             QStringLiteral("\nPeak: φ = "), QStringLiteral("\nUltimate: φu = ")}) {
        QVERIFY2(summary.contains(s), qPrintable(summary));
    }

    page->show_step_state(3);
    auto* state = w.form().findChild<zelqor::StateWindow*>(QStringLiteral("Form4"));
    QVERIFY(state);
    QCOMPARE(state->windowTitle(),
             QStringLiteral("Axial force 20000 kN, step 3 / 40 - Section state - Zelqor"));

    struct Refusal {
        const char* levels;
        QStringList said;
    };
    const Refusal refusals[] = {
        {"20000, abc", {"\"abc\" in \"Axial force P\" is not a number", "\"1200, 3600\""}},
        {" ", {"\"Axial force P\" is \"\": expected one or more axial forces"}},
        {"1, 2, 3, 4, 5, 6, 7", {"\"1, 2, 3, 4, 5, 6, 7\", 7 axial forces: at most 6."}},
    };
    for (const Refusal& r : refusals) {
        w.services.messages.clear();
        w.type("CurvatureLevelsEdit", QString::fromLatin1(r.levels));
        w.click("ComputeCurvatureButton");
        QVERIFY(w.wait_idle());
        QCOMPARE(w.services.messages.size(), 1);
        const QString& message = w.services.messages[0];
        QVERIFY2(!has_chinese(message), qPrintable(message));
        for (const QString& s : r.said) QVERIFY2(message.contains(s), qPrintable(message));
    }

    // An edit of the section marks the summary out of date.
    w.type("Edit1", "2000");
    QVERIFY(w.wait_idle());
    const QString outdated = w.control<QLabel>("CurvatureSummaryLabel")->text();
    QVERIFY2(outdated.startsWith(QStringLiteral("Out of date: the section")), qPrintable(outdated));
}

void EnglishTest::plot_window_captions_and_refusal_in_english() {
    LanguageScope english(Language::English);
    zelqor::PlotWindow window(QStringLiteral("P-M"), zelqor::AxisPlot{}, true);
    const QStringList captions = captions_of(&window);
    for (const QString& s : {QStringLiteral("Fit window"), QStringLiteral("Equal scale"),
                             QStringLiteral("Export size"), QStringLiteral("Export…")}) {
        QVERIFY2(captions.contains(s), qPrintable(captions.join(" | ")));
    }
    for (const QString& caption : captions) QVERIFY2(!has_chinese(caption), qPrintable(caption));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.bmp"));
    QString refusal;
    try {
        window.export_to(path);
    } catch (const std::exception& e) {
        refusal = QString::fromUtf8(e.what());
    }
    QVERIFY2(!has_chinese(refusal), qPrintable(refusal));
    QVERIFY2(refusal.startsWith(QStringLiteral("Cannot write the picture file \"") + path +
                                QStringLiteral("\": the file name must end in .png, .svg or .pdf")),
             qPrintable(refusal));
    QVERIFY(!QFileInfo::exists(path));
}

// English titles are longer than the Chinese: every column title of the curvature and building
// tables fits its column; a number in a wrapped note ("(1) 0.0035") is never cut in two; the
// manual counts the window's pages.
void EnglishTest::english_titles_and_numbers_show_whole_and_the_manual_counts_the_pages() {
    LanguageScope english(Language::English);
    WindowFixture w;
    for (const auto& [page, name] : {std::pair{kCurvaturePage, "CurvatureStepsTable"},
                                     std::pair{kBuildingPage, "BuildingResultsTable"}}) {
        w.select_page(page);
        auto* table = w.control<QTableView>(QString::fromLatin1(name));
        QHeaderView* header = table->horizontalHeader();
        const QFontMetrics metrics(header->font());
        const int margins =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int k = 0; k < header->count(); ++k) {
            const QString title = table->model()->headerData(k, Qt::Horizontal).toString();
            QVERIFY2(table->columnWidth(k) >= metrics.horizontalAdvance(title) + margins,
                     qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(name), title)));
        }
    }

    // The notes beside the Mx-My search's limit strain, laid out at every width: a line never
    // ends inside a number.
    w.select_page(4);
    QVERIFY(w.wait_idle());
    auto* notes = w.control<QLabel>("MmLawEndsLabel");
    QVERIFY2(notes->text().contains(QStringLiteral("(1) 0.")), qPrintable(notes->text()));
    static const QRegularExpression number_end(QStringLiteral("\\d\\.\\x{2060}?$"));
    for (int width = 40; width <= 400; ++width) {
        QTextLayout layout(notes->text(), notes->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << notes->text().mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
            const bool cut_in_two =
                number_end.match(lines[k]).hasMatch() && lines[k + 1][0].isDigit();
            QVERIFY2(!cut_in_two,
                     qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(lines.join('|'))));
        }
    }

    // The manual counts the pages the window has.
    const int pages = w.control<QTabWidget>("PageControl1")->count();
    const char* const counts[] = {"", "", "", "", "", "", "", "", "eight", "nine", "ten", "eleven"};
    QFile manual(zelqor::manual_page_path(zelqor::kManualPage));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(manual.readAll());
    QVERIFY2(text.contains(QStringLiteral("The window has %1 pages.").arg(counts[pages])),
             qPrintable(QString::number(pages)));
}

REGISTER_UI_TEST(EnglishTest);
#include "tst_english.moc"
