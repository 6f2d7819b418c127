// Menus, pages, the about box and the help pages.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "test_registry.h"
#include "ui/examples.h"
#include "ui/manual.h"
#include "window_fixture.h"

class NavigationTest : public QObject {
    Q_OBJECT
   private slots:
    void section_type_menu_switches_to_page_0_and_rebuilds();
    void menu_items_select_their_pages();
    void about_box_opens_beside_the_window_and_okay_closes_it();
    void help_items_open_the_shipped_manual_pages();
    void help_without_a_browser_opens_in_the_help_window();
    void manual_and_examples_are_found_in_the_build_and_the_installed_tree();
    void pages_5_6_7_compute_nothing();
    void exit_closes_the_main_window_only_it_ends_the_program();
};

void NavigationTest::section_type_menu_switches_to_page_0_and_rebuilds() {
    WindowFixture w;
    w.select_page(3);
    QVERIFY(w.wait_idle());
    w.trigger("N24");  // "矩形叠合柱"
    QCOMPARE(w.control<QTabWidget>("PageControl1")->currentIndex(), 0);
    QCOMPARE(w.control<QComboBox>("ComboBox1")->currentIndex(), 7);
    QCOMPARE(w.form().model().SEC_TYPE, 8);
    QVERIFY(w.form().model().FIB.size() != 248);
    // The tube's concrete is both added (type 2) and deducted (type 31): the concrete area stays
    // the gross area, and the steel of the tube shows as steel area.
    QCOMPARE(w.text("Edit36"), QStringLiteral("4840000"));
    QVERIFY(w.text("Edit38") != QStringLiteral("0"));

    // The same item again rebuilds the same section from the panel as it stands.
    w.type("Edit1", "2000");
    w.trigger("N24");
    QCOMPARE(w.text("Edit36"), QStringLiteral("4400000"));
    QVERIFY(w.services.messages.isEmpty());
}

void NavigationTest::menu_items_select_their_pages() {
    WindowFixture w;
    auto* pages = w.control<QTabWidget>("PageControl1");
    const std::pair<const char*, int> items[] = {{"N13", 1},  {"N14", 2},       {"PM1", 3},
                                                 {"MM1", 4},  {"MPHI1", 5},     {"N16", 6},
                                                 {"PMM1", 7}, {"BUILDING1", 9}, {"N19", 0}};
    for (const auto& [item, page] : items) {
        w.trigger(item);
        QVERIFY(w.wait_idle());
        QCOMPARE(pages->currentIndex(), page);
    }
    QVERIFY(w.services.messages.isEmpty());
}

void NavigationTest::about_box_opens_beside_the_window_and_okay_closes_it() {
    WindowFixture w;
    w.trigger("N7");
    QVERIFY(w.about_box().isVisible());
    QVERIFY(!w.about_box().isModal());
    auto* okay = w.about_box().findChild<QPushButton*>("Button1");
    QCOMPARE(okay->text(), QStringLiteral("Okay"));
    QTest::mouseClick(okay, Qt::LeftButton);
    QVERIFY(!w.about_box().isVisible());
}

void NavigationTest::help_items_open_the_shipped_manual_pages() {
    WindowFixture w;
    w.trigger("N9");
    w.trigger("N27");
    w.trigger("OPENSEES1");
    QCOMPARE(w.services.opened_documents.size(), 3);
    QStringList names;
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/docs");
    for (const QString& path : w.services.opened_documents) {
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QCOMPARE(QFileInfo(path).absolutePath(), beside);  // shipped with the program
        names << QFileInfo(path).fileName();
    }
    QCOMPARE(names, (QStringList{"manual.html", "news.html", "opensees.html"}));
    QVERIFY(!w.form().findChild<QWidget*>("HelpWindow"));  // the browser took them
}

void NavigationTest::help_without_a_browser_opens_in_the_help_window() {
    WindowFixture w;
    w.services.browser = false;
    const std::pair<const char*, const char*> items[] = {
        {"OPENSEES1", "opensees.html"}, {"N9", "manual.html"}, {"N27", "news.html"}};
    for (const auto& [item, page] : items) {
        w.trigger(item);
        auto* help = w.form().findChild<QWidget*>("HelpWindow");
        QVERIFY(help && help->isVisible());
        QVERIFY(!help->testAttribute(Qt::WA_QuitOnClose));
        auto* browser = help->findChild<QTextBrowser*>("HelpBrowser");
        QCOMPARE(browser->source().fileName(), QString::fromLatin1(page));
        const QString caption = w.form().findChild<QAction*>(item)->text();
        QVERIFY2(help->windowTitle().startsWith(caption), qPrintable(help->windowTitle()));
        QVERIFY2(browser->toPlainText().contains(caption), item);  // the page itself, shown
    }
    QCOMPARE(w.form().findChildren<QTextBrowser*>().size(), 1);  // one help window for all
    QVERIFY(w.services.messages.isEmpty());
}

// With a refused text in the panel, any page that runs a chain would show a message.
void NavigationTest::pages_5_6_7_compute_nothing() {
    WindowFixture w;
    w.type("Edit1", "?");
    for (int page : {5, 6, 7, 8}) {
        w.select_page(page);
        QVERIFY(w.wait_idle());
    }
    QVERIFY(w.services.messages.isEmpty());
    w.select_page(0);
    QCOMPARE(w.services.messages.size(), 1);
}

void NavigationTest::exit_closes_the_main_window_only_it_ends_the_program() {
    WindowFixture w;
    w.trigger("N7");
    w.trigger("N6");
    QVERIFY(!w.form().isVisible());
    QVERIFY(w.form().testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!w.about_box().testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!w.result_window().testAttribute(Qt::WA_QuitOnClose));
}

void NavigationTest::manual_and_examples_are_found_in_the_build_and_the_installed_tree() {
    // The manual's pages and the example section files lie beside the program in the build
    // tree, in share/zelqor beside bin/ when installed; the build tree's copy comes first.
    struct Layout {
        const char* program;   // the program's folder
        const char* page;      // where the page lies, or nullptr for nowhere
        const char* examples;  // where the example section files lie, or nullptr
    };
    const Layout layouts[] = {
        {"build/src/ui", "build/src/ui/docs/opensees.html", "build/src/ui/examples/sections"},
        {"prefix/bin", "prefix/share/zelqor/manual/opensees.html",
         "prefix/share/zelqor/examples/sections"},
        {"both/bin", "both/bin/docs/opensees.html", "both/bin/examples/sections"},
        {"lonely/bin", nullptr, nullptr}};
    QTemporaryDir root;
    // Installed files beside a program that also has the build tree's copies.
    QVERIFY(QDir(root.path()).mkpath("both/share/zelqor/manual"));
    QVERIFY(QDir(root.path()).mkpath("both/share/zelqor/examples/sections"));
    QFile other_page(root.filePath("both/share/zelqor/manual/opensees.html"));
    QVERIFY(other_page.open(QIODevice::WriteOnly));
    for (const Layout& l : layouts) {
        QVERIFY(QDir(root.path()).mkpath(l.program));
        QString page;
        QString examples;
        if (l.page) {
            page = root.filePath(l.page);
            QVERIFY(QDir().mkpath(QFileInfo(page).absolutePath()));
            QFile file(page);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (l.examples) {
            examples = root.filePath(l.examples);
            QVERIFY(QDir().mkpath(examples));
        }
        const QString program = root.filePath(l.program);
        QCOMPARE(zelqor::manual_page_path("opensees.html", program), page);
        QCOMPARE(zelqor::example_sections_folder(program), examples);
    }
}

REGISTER_UI_TEST(NavigationTest);
#include "tst_navigation.moc"
