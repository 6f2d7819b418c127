// Menu "文件": section files, the window title and the question before unsaved input is lost;
// menu item "分析报告".
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <optional>

#include "input/section_build.h"
#include "names/field_controls.h"
#include "plots/report.h"
#include "text/input_error.h"
#include "text/translate.h"
#include "ui/app_settings.h"
#include "ui/colour_swatch.h"
#include "ui/handler_runner.h"
#include "ui/manual.h"
#include "ui/surface_page.h"
#include "ui/ui_services.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

// Used by both the open and the save dialogs; opening also offers all files.
QString section_filter() {
    return QCoreApplication::translate("TForm1", "Zelqor截面文件 (*.zsec)");
}
QString untitled() { return QCoreApplication::translate("TForm1", "未命名"); }

// A field's label in the language in use.
QString label(const FormField& field) {
    // Looked up in the "model" translation context, the same one the field labels are kept under.
    return QString::fromStdString(text::tr_text("model", field.label.c_str()));
}

// The file's name without its folder, as the title and the messages show it.
QString file_name(const QString& path) { return QFileInfo(path).fileName(); }

// Why the section chain refuses the texts `in`; none when they build a section.
std::optional<QString> section_refusal(const FormInputs& in) {
    // The trial build goes into a throwaway SectionModel, so model_ stays as it is; only an
    // InputError counts as a refusal, and any other exception passes to the caller.
    try {
        SectionModel trial;
        build_section(trial, read_column_input(in));
    } catch (const InputError& e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

}  // namespace

// The texts and colours as the window holds them now; saving writes this, and the unsaved test
// serialises it.
SectionFile TForm1::section_file() const {
    SectionFile file;
    file.inputs = inputs();
    file.colours = colours_;
    return file;
}

bool TForm1::input_unsaved() const {
    // Compares serialised text with the text recorded at the last save or open, so changing a
    // field and then changing it back clears the star again.
    return section_file_text(section_file()) != saved_section_text_;
}

void TForm1::update_title() {
    // While show_section_file fills the controls one by one, each change would judge a half-filled
    // form; it is skipped until the whole file is shown.
    if (showing_file_) return;
    const bool unsaved = input_unsaved();
    QString title = program_title();
    // With no path and no changes the title is the bare program title; with no path and changes it
    // reads "未命名* - " plus the program title; with a path, e.g. "截面.zsec - " plus the title,
    // starred once edited.
    if (!section_path_.isEmpty() || unsaved) {
        const QString name = section_path_.isEmpty() ? untitled() : file_name(section_path_);
        title = name + (unsaved ? QStringLiteral("*") : QString()) + QStringLiteral(" - ") + title;
    }
    setWindowTitle(title);
}

void TForm1::input_changed() {
    // Same guard as update_title: the file being shown is judged once, after every control holds
    // its value.
    if (showing_file_) return;
    update_title();
    show_outdated();
    show_law_notes();
    follow_law_pictures();
}

// Returns false when the person declines to save broken texts or cancels the name dialog; an
// exception from write_section_file reaches the caller, and the path, saved text and title then
// stay as they were.
bool TForm1::save_section(bool ask_name) {
    const SectionFile file = section_file();
    // Work not finished can be kept: texts no section builds from are saved as they are when
    // the person asks for it, and opening the file says again what is wrong.
    if (const auto reason = section_refusal(file.inputs)) {
        const bool as_typed = ui_services().ask(
            this,
            QCoreApplication::translate(
                "TForm1",
                "截面输入有误：%1\n\n仍按输入框中的原样保存吗？打开这个文件时会再次说明这一错误，可以接着修改。")
                .arg(*reason),
            QCoreApplication::translate("TForm1", "按原样保存"),
            QCoreApplication::translate("TForm1", "不保存"));
        if (!as_typed) return false;
    }
    QString path = section_path_;
    // A file that cannot be written (an installed example) is saved under a new name.
    const bool writable =
        !path.isEmpty() && (!QFileInfo::exists(path) || QFileInfo(path).isWritable());
    if (ask_name || !writable) {
        const QString suggested = section_path_.isEmpty()
                                      ? QCoreApplication::translate("TForm1", "截面.zsec")
                                      : section_path_;
        const auto chosen =
            ui_services().save_file(this, QCoreApplication::translate("TForm1", "保存截面"),
                                    section_filter(), suggested, QStringLiteral("zsec"));
        if (!chosen) return false;
        path = *chosen;
    }
    write_section_file(path.toStdString(), file);
    section_path_ = path;
    // Recorded from the same SectionFile that was written, so the title loses its star right after
    // saving.
    saved_section_text_ = section_file_text(file);
    remember_section(path);
    update_title();
    return true;
}

// True means the caller may go on and lose the input: nothing unsaved, Discard chosen, or a save
// that succeeded.
bool TForm1::may_discard_input() {
    if (!input_unsaved()) return true;
    const QString name = section_path_.isEmpty() ? untitled() : file_name(section_path_);
    switch (ui_services().ask_to_save(this, name)) {
        case SaveAnswer::Discard: return true;
        case SaveAnswer::Cancel: return false;
        case SaveAnswer::Save: break;
    }
    // The error is shown here rather than thrown, since callers such as closeEvent only act on the
    // returned bool.
    try {
        return save_section(false);
    } catch (const std::exception& e) {
        ui_services().show_message(this, QString::fromUtf8(e.what()));
        return false;
    }
}

void TForm1::show_section_file(const SectionFile& file) {
    showing_file_ = true;
    for (const FormField& field : form_fields()) {
        const QString name = QString::fromStdString(control_name(field.field));
        const QString text = QString::fromStdString(file.inputs.text(field.field));
        // Selectors take the text as an item index and check boxes are ticked only by "1";
        // take_section_file has checked both before a file gets here.
        if (is_selector(field.field)) {
            named<QComboBox>(name)->setCurrentIndex(text.toInt());
        } else if (is_check_box(field.field)) {
            named<QCheckBox>(name)->setChecked(text == QStringLiteral("1"));
        } else {
            edit(name)->setText(text);
        }
    }
    colours_ = file.colours;
    // The swatches in the order of material_zones().
    const Colour swatches[] = {colours_.CLR_CONC0, colours_.CLR_CONC1, colours_.CLR_CONC2,
                               colours_.CLR_BAR, colours_.CLR_STEEL};
    for (std::size_t k = 0; k < std::size(swatches); ++k) {
        zone_swatch(k)->set_colour(to_qcolor(swatches[k]));
    }
    // The flag is cleared before the law notes and pictures are brought in line with the whole
    // file.
    showing_file_ = false;
    show_law_notes();
    follow_law_pictures();
}

TForm1::Opened TForm1::take_section_file(const QString& path) {
    // A file that cannot be read throws from here and nothing changes; the result is No when the
    // person declines, AsTyped when the texts build no section, Builds otherwise.
    const SectionFile file = read_section_file(path.toStdString());
    // Every selector's item must exist, every check box must be ticked or not, and the
    // section must build, before anything changes.
    for (const FormField& field : form_fields()) {
        if (is_check_box(field.field)) {
            const std::string& text = file.inputs.text(field.field);
            if (text != "0" && text != "1") {
                throw InputError(
                    QCoreApplication::translate(
                        "TForm1",
                        "截面文件“%1”已损坏，无法打开：“%2”的值“%3”应为 0（不勾选）或 1（勾选）。")
                        .arg(file_name(path), label(field), QString::fromStdString(text))
                        .toStdString());
            }
            continue;
        }
        if (!is_selector(field.field)) continue;
        const std::string& text = file.inputs.text(field.field);
        // The range comes from the window's own combo box, so a file is judged by the lists this
        // program shows.
        const int items =
            named<QComboBox>(QString::fromStdString(control_name(field.field)))->count();
        bool ok = false;
        const int index = QString::fromStdString(text).toInt(&ok);
        // For a combo box with 3 items, "0" to "2" pass; "3", "-1" or "x" refuse with a message
        // naming 0 to 2.
        if (!ok || index < 0 || index >= items) {
            throw InputError(
                QCoreApplication::translate(
                    "TForm1",
                    "截面文件“%1”已损坏，无法打开：“%2”的选项序号“%3”应为 0 到 %4 的整数。")
                    .arg(file_name(path), label(field), QString::fromStdString(text),
                         QString::number(items - 1))
                    .toStdString());
        }
    }
    const auto reason = section_refusal(file.inputs);
    if (reason) {
        const bool as_typed = ui_services().ask(
            this,
            QCoreApplication::translate(
                "TForm1", "截面文件“%1”中的输入有误：%2\n\n仍然打开，在输入框中修改吗？")
                .arg(file_name(path), *reason),
            QCoreApplication::translate("TForm1", "打开并修改"),
            QCoreApplication::translate("TForm1", "不打开"));
        if (!as_typed) return Opened::No;
    }
    // Only reached after every check has passed and, for broken texts, the person has agreed.
    show_column(file, path);
    return reason ? Opened::AsTyped : Opened::Builds;
}

void TForm1::show_column(const SectionFile& file, const QString& path) {
    show_section_file(file);
    section_path_ = path;
    // Read back from the controls after they were filled, so a file just opened counts as saved
    // until something changes.
    saved_section_text_ = section_file_text(section_file());
    update_title();
    last_check_.reset();  // the check belongs to the column shown before
    last_design_.reset();
    // Cleared together with the check, so the redraw below shows no exceeding marks left from the
    // column before.
    model_.FNODE_EXCEEDS.clear();
    // With no check this passes an empty note and no verdict, and clears the marks on the curve
    // pages.
    show_capacity_check();
    surface_page_->redraw(false);
}

void TForm1::open_section_file() {
    handle([&] {
        // Asked before the dialog: if the person then cancels the dialog, nothing has changed.
        if (!may_discard_input()) return;
        const auto path =
            ui_services().open_file(this, QCoreApplication::translate("TForm1", "打开截面"),
                                    section_filter() + QStringLiteral(";;") +
                                        QCoreApplication::translate("TForm1", "所有文件 (*)"));
        if (!path) return;
        open_section_path(*path);
    });
}

void TForm1::open_section_path(const QString& path) {
    const Opened opened = take_section_file(path);
    // Errors thrown by take_section_file reach the caller's handle, which shows them.
    if (opened == Opened::No) return;
    remember_section(path);
    select_page(kPageSection);
    if (opened == Opened::AsTyped) {
        // No section builds from these texts: the panel shows them for mending, and the results
        // on show are marked out of date.
        relabel_section_panel();
        return;
    }
    // Reached only for Builds: the panel is relabelled for the file's type, the section is built
    // and the P-M curves follow.
    section_type_chosen();  // relabels the panel for the file's type and builds the section
    compute_pm_curves();
}

void TForm1::open_section_at_start(const QString& path) {
    // Wrapped in handle so a bad file named at start is reported like any other.
    handle([&] { open_section_path(path); });
}

void TForm1::open_example(const QString& path) {
    handle([&] {
        if (may_discard_input()) open_section_path(path);
    });
}

void TForm1::new_section() {
    handle([&] {
        if (!may_discard_input()) return;
        // Default texts with an empty path: the saved text matches at once, so the title is the
        // bare program title.
        show_column(SectionFile{FormInputs::defaults(), default_section_colours()}, QString());
        clear_forces();  // the forces belonged to the column before
        select_page(kPageSection);
        section_type_chosen();
        compute_pm_curves();
    });
}

// Rebuilt each time it is filled; entries read "&1 name", giving keys 1, 2, ... with the full path
// in the tips.
void TForm1::fill_recent_menu(QMenu* menu) {
    menu->clear();
    const QStringList recent = recent_sections();
    if (recent.isEmpty())
        menu->addAction(QCoreApplication::translate("TForm1", "（无）"))->setEnabled(false);
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(file_name(path)));
        item->setToolTip(path);
        item->setStatusTip(path);
        // The path is captured by value, since the list it came from lives only in this call.
        connect(item, &QAction::triggered, this, [this, path] {
            handle([&] {
                // A missing file is dropped from the list before the discard question, so no input
                // is lost over it; the error goes to handle.
                if (!QFileInfo::exists(path)) {
                    forget_section(path);
                    throw InputError(
                        QCoreApplication::translate(
                            "TForm1",
                            "截面文件“%1”已不存在（可能已移动或删除），已从最近打开的文件中去掉。")
                            .arg(path)
                            .toStdString());
                }
                if (!may_discard_input()) return;
                open_section_path(path);
            });
        });
    }
}

void TForm1::save_section_file() {
    handle([&] { save_section(false); });
}

void TForm1::save_section_as() {
    handle([&] { save_section(true); });
}

void TForm1::write_pdf_report() {
    handle([&] {
        // The report describes one column: every result it prints is brought up to date first,
        // each chain on its own page, where its progress bar and cancel button are in view.
        const bool mm_curve = outdated(ResultKind::MmCurve);
        // Only an existing check that no longer matches triggers the surface and the check; with
        // no check the report has none.
        const bool check = last_check_ && surface_change();
        if (outdated(ResultKind::PmCurves)) {
            select_page(kPagePm);
            compute_pm_curves();
        }
        if (mm_curve) {
            // runner_->then queues each step after the chain before it, so the pages run one after
            // another in this order.
            runner_->then([this] {
                select_page(kPageMm);
                compute_mm_curve();
            });
        }
        if (check) {
            runner_->then([this] {
                select_page(kPageSurface);
                compute_surface();
            });
            runner_->then([this] { check_forces_against_surface(); });
        }
        // Always queued last; write_report tests again whether every step above succeeded.
        runner_->then([this] { write_report(); });
    });
}

void TForm1::write_report() {
    // A chain above was refused (its message said why) or cancelled: no report.
    if (outdated(ResultKind::PmCurves) || outdated(ResultKind::MmCurve) ||
        (last_check_ && surface_change())) {
        return;
    }
    ReportOrigin origin;
    origin.section_file = section_path_.toStdString();
    origin.changed_since = input_unsaved();
    origin.labels = force_labels_.get();
    // The design verdict goes into the report only beside a check that still matches the surface.
    origin.design = current_check() ? last_design_.get() : nullptr;
    const ReportDocument report = analysis_report(model_, colours_, read_column_input(inputs()),
                                                  current_check(), report_date_today(), origin);
    // The suggested name follows the section file, e.g. "col.v2.zsec" becomes "col.v2.pdf".
    const QString base = section_path_.isEmpty() ? QCoreApplication::translate("TForm1", "分析报告")
                                                 : QFileInfo(section_path_).completeBaseName();
    const auto path =
        ui_services().save_file(this, QCoreApplication::translate("TForm1", "分析报告"),
                                QCoreApplication::translate("TForm1", "PDF文件 (*.pdf)"),
                                base + QStringLiteral(".pdf"), QStringLiteral("pdf"));
    // Cancelling the dialog leaves no file and no message.
    if (!path) return;
    write_report_file(path->toStdString(), report);
}

void TForm1::closeEvent(QCloseEvent* event) {
    runner_->cancel_and_wait();  // a running chain stops first, so the question comes at once
    // While restarting_ is set the unsaved question is skipped and the window closes.
    if (!restarting_ && !may_discard_input()) {
        event->ignore();
        return;
    }
    // Reached only when the close goes ahead; an ignored close saves no geometry.
    save_window_geometry(*this);
    QMainWindow::closeEvent(event);
}

}  // namespace zelqor
