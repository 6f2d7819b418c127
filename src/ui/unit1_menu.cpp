// The main menu, the status bar and the menu handlers.
#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <utility>

#include "i18n/language.h"
#include "model/section_kinds.h"
#include "text/translate.h"
#include "ui/app_settings.h"
#include "ui/examples.h"
#include "ui/manual.h"
#include "ui/section_page.h"
#include "ui/start_arguments.h"
#include "ui/ui_services.h"
#include "ui/unit1.h"
#include "ui/unit3.h"

namespace zelqor {

namespace {

// The action's parent is the window rather than the menu, and it gets an object name. An empty
// shortcut leaves the item without one.
QAction* add_item(QMenu* menu, QObject* owner, const QString& name, const QString& caption,
                  const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setParent(owner);  // found by name from the window
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

}  // namespace

// The menus are built in the order File, section type, material laws, section analysis and Help.
// Every item is made through add_item, so each action carries an object name the window can look
// up.
void TForm1::build_menu() {
    QMenuBar* bar = menuBar();

    // Each menu's title carries its Alt key in the Chinese convention: "文件(&F)" shows 文件(F);
    // the English titles mark a letter of the word ("&File").
    QMenu* file = bar->addMenu(QCoreApplication::translate("TForm1", "文件(&F)"));
    connect(add_item(file, this, QStringLiteral("NEW1"),
                     QCoreApplication::translate("TForm1", "新建"), QKeySequence::New),
            &QAction::triggered, this, &TForm1::new_section);
    connect(add_item(file, this, QStringLiteral("N2"),
                     QCoreApplication::translate("TForm1", "打开截面"), QKeySequence::Open),
            &QAction::triggered, this, &TForm1::open_section_file);
    // The recent-files submenu is filled once now and again each time it is about to show. It
    // therefore lists the files as they stand at that moment.
    QMenu* recent = file->addMenu(QCoreApplication::translate("TForm1", "最近打开的文件"));
    recent->setObjectName(QStringLiteral("RECENT1"));
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fill_recent_menu(recent); });
    fill_recent_menu(recent);
    // The examples submenu sits between the recent files and Save; build_examples_menu adds only
    // the examples whose files are found.
    build_examples_menu(file);
    connect(add_item(file, this, QStringLiteral("N3"),
                     QCoreApplication::translate("TForm1", "保存截面"), QKeySequence::Save),
            &QAction::triggered, this, &TForm1::save_section_file);
    connect(add_item(file, this, QStringLiteral("SAVEAS1"),
                     QCoreApplication::translate("TForm1", "另存为"),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, &TForm1::save_section_as);
    file->addSeparator();
    connect(
        add_item(file, this, QStringLiteral("N6"), QCoreApplication::translate("TForm1", "退出")),
        &QAction::triggered, this, &TForm1::quit_program);

    // One item per section kind, in the selector's order.
    QMenu* types = bar->addMenu(QCoreApplication::translate("TForm1", "截面类型(&T)"));
    const std::vector<SectionKind>& kinds = section_kinds();
    // Each item passes its position in section_kinds() to choose_section_type, so the menu and the
    // selector must keep the same order. The caption is the kind's name translated in the "model"
    // context.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The index is captured by value as an int, so each item's lambda keeps its own position
        // after the loop moves on.
        const int index = static_cast<int>(i);
        connect(add_item(types, this, QString::fromStdString(kinds[i].menu_item),
                         QString::fromStdString(text::tr_text("model", kinds[i].name.c_str()))),
                &QAction::triggered, this, [this, index] { choose_section_type(index); });
    }

    QMenu* laws = bar->addMenu(QCoreApplication::translate("TForm1", "材料本构(&M)"));
    connect(add_item(laws, this, QStringLiteral("N13"),
                     QCoreApplication::translate("TForm1", "混凝土本构")),
            &QAction::triggered, this, &TForm1::show_concrete_page);
    connect(add_item(laws, this, QStringLiteral("N14"),
                     QCoreApplication::translate("TForm1", "钢材本构")),
            &QAction::triggered, this, &TForm1::show_steel_page);

    QMenu* analysis = bar->addMenu(QCoreApplication::translate("TForm1", "截面分析(&A)"));
    connect(add_item(analysis, this, QStringLiteral("PM1"),
                     QCoreApplication::translate("TForm1", "PM曲线分析")),
            &QAction::triggered, this, &TForm1::show_pm_page);
    connect(add_item(analysis, this, QStringLiteral("MM1"),
                     QCoreApplication::translate("TForm1", "MM曲线分析")),
            &QAction::triggered, this, &TForm1::show_mm_page);
    connect(add_item(analysis, this, QStringLiteral("MPHI1"),
                     QCoreApplication::translate("TForm1", "弯矩曲率分析")),
            &QAction::triggered, this, &TForm1::show_curvature_page);
    connect(add_item(analysis, this, QStringLiteral("PMM1"),
                     QCoreApplication::translate("TForm1", "PMM三维曲面")),
            &QAction::triggered, this, &TForm1::show_surface_page);
    analysis->addSeparator();
    connect(add_item(analysis, this, QStringLiteral("N16"),
                     QCoreApplication::translate("TForm1", "导入内力")),
            &QAction::triggered, this, &TForm1::show_forces_page);
    connect(add_item(analysis, this, QStringLiteral("BUILDING1"),
                     QCoreApplication::translate("TForm1", "整楼验算")),
            &QAction::triggered, this, &TForm1::show_building_page);
    analysis->addSeparator();
    connect(add_item(analysis, this, QStringLiteral("N18"),
                     QCoreApplication::translate("TForm1", "分析报告"), QKeySequence::Print),
            &QAction::triggered, this, &TForm1::write_pdf_report);

    QMenu* help = bar->addMenu(QCoreApplication::translate("TForm1", "帮助(&H)"));
    connect(add_item(help, this, QStringLiteral("N7"),
                     QCoreApplication::translate("TForm1", "关于软件")),
            &QAction::triggered, this, &TForm1::show_about_box);
    connect(add_item(help, this, QStringLiteral("N9"),
                     QCoreApplication::translate("TForm1", "操作说明"), QKeySequence::HelpContents),
            &QAction::triggered, this, &TForm1::show_manual);
    connect(add_item(help, this, QStringLiteral("N27"),
                     QCoreApplication::translate("TForm1", "软件最新资讯")),
            &QAction::triggered, this, &TForm1::show_whats_new);
    connect(add_item(help, this, QStringLiteral("OPENSEES1"),
                     QCoreApplication::translate("TForm1", "关于OPENSEES代码使用")),
            &QAction::triggered, this, &TForm1::show_opensees_help);
    // The language submenu goes at the end of Help, after its own separator.
    build_language_menu(help);
}

void TForm1::build_language_menu(QMenu* help) {
    help->addSeparator();
    // The menu and its items read the same in every language, so a person finds them in either.
    QMenu* menu = help->addMenu(QStringLiteral("Language / 语言"));  // untranslated: both languages
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    // The action group is owned by the submenu and makes the two items exclusive: checking one
    // unchecks the other.
    auto* group = new QActionGroup(menu);
    const std::pair<const char*, Language> items[] = {{"LanguageChinese", Language::Chinese},
                                                      {"LanguageEnglish", Language::English}};
    for (const auto& [name, language] : items) {
        const QString caption =
            language == Language::Chinese
                ? QStringLiteral("中文")  // untranslated: the language's own name
                : QStringLiteral("English");
        QAction* item = add_item(menu, this, QString::fromLatin1(name), caption);
        item->setCheckable(true);
        // The check mark shows the language in use now, not one saved for a later start.
        item->setChecked(language == language_in_use());
        group->addAction(item);
        // Choosing an item, even the one already checked, goes through choose_language, which
        // saves the choice.
        connect(item, &QAction::triggered, this, [this, language] { choose_language(language); });
    }
}

namespace {

// The window's texts of the language question, in the language chosen rather than the one in
// use: the person reads it in the language they asked for.
const char* const kLanguageTitle = QT_TRANSLATE_NOOP("TForm1", "界面语言");
// The texts are only marked for translation here. in_language translates them when used, into the
// language just chosen.
const char* const kLanguageChanged =
    QT_TRANSLATE_NOOP("TForm1", "界面语言将在下次启动 Zelqor 时更改。现在重新启动 Zelqor 吗？");
const char* const kRestartNow = QT_TRANSLATE_NOOP("TForm1", "现在重新启动");
const char* const kRestartLater = QT_TRANSLATE_NOOP("TForm1", "稍后");

QString in_language(Language language, const char* source) {
    return QString::fromStdString(text_in(language, "TForm1", source));
}

}  // namespace

void TForm1::choose_language(Language language) {
    // The choice is saved before the comparison. Choosing the language already in use still
    // records it, then returns without asking.
    save_language(language);
    if (language == language_in_use()) return;  // the next start looks as this one
    // The box is opened modelessly with open() and deletes itself on close. Only a click on the
    // restart button restarts. Closing the box or choosing "later" keeps the program running, with
    // the new language saved for the next start.
    auto* box =
        new QMessageBox(QMessageBox::Question, in_language(language, kLanguageTitle),
                        in_language(language, kLanguageChanged), QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("LanguageMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* restart =
        box->addButton(in_language(language, kRestartNow), QMessageBox::AcceptRole);
    // "Later" is the default button, so pressing Enter does not restart.
    box->setDefaultButton(
        box->addButton(in_language(language, kRestartLater), QMessageBox::RejectRole));
    connect(box, &QMessageBox::finished, this, [this, box, restart] {
        if (box->clickedButton() == restart) restart_program();
    });
    box->open();
}

// Background work is cancelled and waited for first, then unsaved input is settled, then the
// window closes. restarting_ is raised just around close() and lowered again when close() is
// refused, so a refused close leaves the window running as before.
void TForm1::restart_program() {
    runner_->cancel_and_wait();
    if (!may_discard_input()) return;  // as closing asks: save, discard or stay
    restarting_ = true;
    if (!close()) {
        restarting_ = false;
        return;
    }
    // The section file open now (as saved, or as just saved) opens again after the restart.
    ui_services().restart_program(
        restart_arguments(QCoreApplication::arguments().mid(1), section_path_));
}

// An example gets an item only when the examples folder is known and its file exists there. When
// none is found, the submenu holds one disabled note instead of being empty.
void TForm1::build_examples_menu(QMenu* file) {
    QMenu* examples = file->addMenu(QCoreApplication::translate("TForm1", "打开示例"));
    examples->setObjectName(QStringLiteral("N28"));
    const QString folder = example_sections_folder();
    for (const ExampleSection& example : example_sections()) {
        const QString path = QDir(folder).filePath(example.file);
        if (folder.isEmpty() || !QFileInfo::exists(path)) continue;
        connect(add_item(examples, this, example.menu_item, example.caption), &QAction::triggered,
                this, [this, path] { open_example(path); });
    }
    if (examples->isEmpty()) {
        examples->addAction(QCoreApplication::translate("TForm1", "（没有找到示例文件）"))
            ->setEnabled(false);
    }
}

// The three labels are permanent widgets, so they stay on the right while showMessage texts use
// the room on the left. The bar is fixed at 19 pixels high and has no size grip.
void TForm1::build_status_bar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(19);
    // A width of 0 or less leaves the label's width free; stretch is passed on to
    // addPermanentWidget.
    auto panel = [bar](const QString& text, int width, int stretch) {
        auto* label = new QLabel(text, bar);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (width > 0) label->setFixedWidth(width);
        bar->addPermanentWidget(label, stretch);
    };
    panel(QCoreApplication::translate("TForm1", "编制"), 50, 0);
    panel(QCoreApplication::translate("TForm1", "Orlend 博士"), 120, 0);
    // Fixed panels on the right; the room on the left shows the program's short messages.
    panel(program_version_text(), 160, 0);
    setStatusBar(bar);
}

// selecting_page_ is true only while setCurrentIndex runs. A reaction to the page change during
// that call sees the change as made by the program.
void TForm1::select_page(int index) {
    selecting_page_ = true;
    pages_->setCurrentIndex(index);
    selecting_page_ = false;
}

// The section page is shown first, then the type index is set, then section_type_chosen runs for
// the new type, all inside one handle.
void TForm1::choose_section_type(int index) {
    handle([&] {
        select_page(kPageSection);
        section_page_->set_type_index(index);
        section_type_chosen();
    });
}

// Every show_*_page handler below goes through here: the page is selected, then compute_shown_page
// works on it.
void TForm1::show_page(int index) {
    handle([&] {
        select_page(index);
        compute_shown_page();
    });
}

void TForm1::quit_program() { close(); }
void TForm1::show_concrete_page() { show_page(kPageConcrete); }
void TForm1::show_steel_page() { show_page(kPageSteel); }
void TForm1::show_pm_page() { show_page(kPagePm); }
void TForm1::show_mm_page() { show_page(kPageMm); }
void TForm1::show_curvature_page() { show_page(kPageCurvature); }
void TForm1::show_surface_page() { show_page(kPageSurface); }
void TForm1::show_forces_page() { show_page(kPageForces); }
void TForm1::show_building_page() { show_page(kPageBuilding); }

// Nothing happens when there is no about box. Otherwise the box is shown, raised and activated, so
// one already open comes to the front instead of a second opening.
void TForm1::show_about_box() {
    if (!about_box_) return;
    about_box_->show();
    about_box_->raise();
    about_box_->activateWindow();
}

void TForm1::show_manual() {
    open_manual(kManualPage, QCoreApplication::translate("TForm1", "操作说明"));
}
void TForm1::show_whats_new() {
    open_manual(kNewsPage, QCoreApplication::translate("TForm1", "软件最新资讯"));
}
void TForm1::show_opensees_help() {
    open_manual(kOpenSeesPage, QCoreApplication::translate("TForm1", "关于OPENSEES代码使用"));
}
// open_about_box opens the operating manual page, with the same title as show_manual.
void TForm1::open_about_box() {
    open_manual(kManualPage, QCoreApplication::translate("TForm1", "操作说明"));
}

}  // namespace zelqor
