#include "ui/unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <stdexcept>

#include "materials/material_zones.h"
#include "names/field_controls.h"
#include "plots/pm_plot.h"
#include "text/input_error.h"
#include "text/translate.h"
#include "ui/building_page.h"
#include "ui/colour_swatch.h"
#include "ui/curvature_page.h"
#include "ui/fonts.h"
#include "ui/forces_page.h"
#include "ui/form_captions.h"
#include "ui/handler_runner.h"
#include "ui/help_window.h"
#include "ui/image_box.h"
#include "ui/law_page.h"
#include "ui/logo.h"
#include "ui/manual.h"
#include "ui/mm_page.h"
#include "ui/opensees_page.h"
#include "ui/pm_page.h"
#include "ui/section_page.h"
#include "ui/surface_page.h"
#include "ui/ui_services.h"

namespace zelqor {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), runner_(new HandlerRunner(this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(program_title());
    setFont(window_font());
    connect(runner_, &HandlerRunner::idle, this, &TForm1::show_outdated);
    connect(runner_, &HandlerRunner::idle, this, &TForm1::idle);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    section_page_ = new SectionPage;
    pages_->addTab(section_page_, QCoreApplication::translate("TForm1", "截面输入"));
    const auto handler = [this](const std::function<void()>& body) { handle(body); };
    const auto texts = [this] { return inputs(); };
    concrete_page_ = new LawPage(MaterialFamily::Concrete, handler, texts);
    pages_->addTab(concrete_page_, QCoreApplication::translate("TForm1", "混凝土本构"));
    steel_page_ = new LawPage(MaterialFamily::Steel, handler, texts);
    pages_->addTab(steel_page_, QCoreApplication::translate("TForm1", "钢材本构"));
    pm_page_ = new PmPage(handler);
    pages_->addTab(pm_page_, QCoreApplication::translate("TForm1", "PM曲线"));
    mm_page_ = new MmPage(handler);
    pages_->addTab(mm_page_, QCoreApplication::translate("TForm1", "MM曲线"));
    curvature_page_ = new CurvaturePage(runner_, [this] { return inputs(); });
    pages_->addTab(curvature_page_, QCoreApplication::translate("TForm1", "弯矩曲率"));
    forces_page_ = new ForcesPage;
    pages_->addTab(forces_page_, QCoreApplication::translate("TForm1", "导入内力"));
    surface_page_ = new SurfacePage(
        handler, [this]() -> const SectionModel& { return model_; }, [this] { return inputs(); },
        [this] { return current_check(); });
    pages_->addTab(surface_page_, QCoreApplication::translate("TForm1", "PMM三维曲面"));
    pages_->addTab(new OpenSeesPage(handler, [this] { return opensees_commands(); }),
                   QCoreApplication::translate("TForm1", "OpenSEES截面代码"));
    building_page_ = new BuildingPage(runner_);
    pages_->addTab(building_page_, QCoreApplication::translate("TForm1", "整楼验算"));
    // The pages keep the names they had before the moment-curvature page came after MM曲线.
    const char* page_names[] = {"TabSheet1",  "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5",
                                "TabSheet10", "TabSheet6", "TabSheet7", "TabSheet8", "TabSheet9"};
    for (int i = 0; i < pages_->count(); ++i) {
        pages_->widget(i)->setObjectName(QString::fromLatin1(page_names[i]));
    }
    setCentralWidget(pages_);
    build_menu();
    build_status_bar();
    connect_handlers();
    show_capacity_check();
    keep_pictures_with_pages();

    // Client area 916 × 655: the pages above the status bar, below the menu.
    resize(916, 655 + menuBar()->sizeHint().height());
    run_start_chains();
    saved_section_text_ = section_file_text(section_file());  // the defaults count as saved
    update_title();
    show_law_notes();
}

TForm1::~TForm1() {
    runner_->cancel_and_wait();
    delete runner_;
}

bool TForm1::busy() const { return runner_->busy(); }

const SurfaceView& TForm1::surface_view() const { return surface_page_->view(); }

FormInputs TForm1::inputs() const {
    FormInputs in = FormInputs::defaults();
    for (const FormField& field : form_fields()) {
        const QString name = QString::fromStdString(control_name(field.field));
        if (is_selector(field.field)) {
            in.set(field.field, std::to_string(named<QComboBox>(name)->currentIndex()));
        } else if (is_check_box(field.field)) {
            in.set(field.field, named<QCheckBox>(name)->isChecked() ? "1" : "0");
        } else {
            in.set(field.field, edit(name)->text().toStdString());
        }
    }
    return in;
}

QLineEdit* TForm1::edit(const QString& name) const { return named<QLineEdit>(name); }
ImageBox* TForm1::image(const QString& name) const { return named<ImageBox>(name); }

void TForm1::handle(const std::function<void()>& body) { runner_->run(body); }

void TForm1::run_chain(const ProgressRow& row, HandlerRunner::Prepare prepare) {
    runner_->run_in_background(row.bar, row.cancel, std::move(prepare));
}

void TForm1::cancel_chain() { runner_->cancel(); }

void TForm1::connect_handlers() {
    connect(building_page_, &BuildingPage::member_opened, this, &TForm1::open_building_member);
    connect(forces_page_, &ForcesPage::import_forces_asked, this, &TForm1::import_forces);
    connect(forces_page_, &ForcesPage::take_force_columns_asked, this, &TForm1::take_force_columns);
    connect(forces_page_, &ForcesPage::force_statistics_asked, this,
            &TForm1::show_force_statistics);
    connect(surface_page_, &SurfacePage::compute_surface_asked, this, &TForm1::compute_surface);
    connect(surface_page_, &SurfacePage::check_asked, this, &TForm1::check_forces_against_surface);
    connect(surface_page_, &SurfacePage::combination_selected, this,
            &TForm1::mark_selected_combination);
    connect(surface_page_, &SurfacePage::check_row_state_asked, this,
            &TForm1::show_check_row_state);
    connect(concrete_page_, &LawPage::redraw_asked, this, &TForm1::draw_concrete_laws);
    connect(steel_page_, &LawPage::redraw_asked, this, &TForm1::draw_steel_laws);
    connect(pm_page_, &PmPage::compute_asked, this, &TForm1::compute_pm_curves);
    connect(pm_page_, &PmPage::show_forces_asked, this, &TForm1::show_forces_on_pm_curves);
    connect(pm_page_, &PmPage::export_asked, this, &TForm1::export_pm_table);
    connect(pm_page_, &PmPage::save_picture_asked, this, &TForm1::save_picture);
    connect(mm_page_, &MmPage::take_level_asked, this, &TForm1::take_axial_level);
    connect(mm_page_, &MmPage::reference_asked, this, &TForm1::show_reference_curve);
    connect(mm_page_, &MmPage::compute_asked, this, &TForm1::compute_mm_curve);
    connect(mm_page_, &MmPage::show_forces_asked, this, &TForm1::show_forces_on_mm_curve);
    connect(mm_page_, &MmPage::export_asked, this, &TForm1::export_mm_table);
    connect(mm_page_, &MmPage::save_picture_asked, this, &TForm1::save_picture);
    connect(mm_page_, &MmPage::reference_chosen, this, &TForm1::reference_curve_chosen);
    connect(mm_page_, &MmPage::level_dragged, this, &TForm1::level_dragged);
    connect(mm_page_, &MmPage::level_stepped, this, &TForm1::level_stepped);
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        if (!selecting_page_) compute_shown_page();
    });
    connect(section_page_, &SectionPage::section_type_chosen, this, &TForm1::section_type_chosen);
    connect(section_page_, &SectionPage::input_section_asked, this, &TForm1::input_section);
    connect(section_page_, &SectionPage::about_box_asked, this, &TForm1::open_about_box);
    const ProgressRow* const progress_rows[] = {&pm_page_->progress(), &mm_page_->progress(),
                                                &surface_page_->progress()};
    for (const ProgressRow* row : progress_rows) {
        connect(row->cancel, &QPushButton::clicked, this, &TForm1::cancel_chain);
    }
    // A right click on a curve picture shows the section's state at capacity there.
    for (const double ANG : {0.0, 90.0}) {
        connect(pm_page_->picture(ANG), &ImageBox::mouse_pressed, this,
                [this, ANG](Qt::MouseButton button, int x, int y) {
                    if (button == Qt::RightButton) show_state_at_pm_picture(ANG, x, y);
                });
    }
    connect(mm_page_->curve(), &ImageBox::mouse_pressed, this,
            [this](Qt::MouseButton button, int x, int y) {
                if (button == Qt::RightButton) show_state_at_mm_picture(x, y);
            });
    // A double-clicked picture opens in a window of its own.
    connect(section_page_->picture(), &ImageBox::double_clicked, this,
            [this] { open_plot_window(QStringLiteral("Image1")); });
    for (const MaterialZone& zone : material_zones()) {
        const LawPage* page =
            zone.family == MaterialFamily::Concrete ? concrete_page_ : steel_page_;
        const QString name = QString::fromLatin1(zone.picture);
        connect(page->picture(zone), &ImageBox::double_clicked, this,
                [this, name] { open_plot_window(name); });
    }
    const std::pair<ImageBox*, QString> page_pictures[] = {
        {pm_page_->picture(0.0), QStringLiteral("Image2")},
        {pm_page_->picture(90.0), QStringLiteral("Image3")},
        {mm_page_->curve(), QStringLiteral("Image5")},
        {surface_page_->picture(), QStringLiteral("Image12")}};
    for (const auto& [picture, name] : page_pictures) {
        connect(picture, &ImageBox::double_clicked, this, [this, name] { open_plot_window(name); });
    }
    // The swatches in the order of material_zones().
    const std::pair<std::size_t, void (TForm1::*)()> swatches[] = {
        {0, &TForm1::choose_edge_concrete_colour},
        {1, &TForm1::choose_core_concrete1_colour},
        {2, &TForm1::choose_core_concrete2_colour},
        {3, &TForm1::choose_bar_colour},
        {4, &TForm1::choose_steel_colour}};
    for (const auto& [k, handler] : swatches) {
        connect(zone_swatch(k), &ColourSwatch::mouse_down, this, handler);
    }
    // Any change of the input shows in the title and on the results it leaves out of date.
    for (const FormField& field : form_fields()) {
        const QString name = QString::fromStdString(control_name(field.field));
        if (is_selector(field.field)) {
            connect(named<QComboBox>(name), &QComboBox::currentIndexChanged, this,
                    &TForm1::input_changed);
        } else if (is_check_box(field.field)) {
            connect(named<QCheckBox>(name), &QCheckBox::toggled, this, &TForm1::input_changed);
        } else {
            connect(edit(name), &QLineEdit::textChanged, this, &TForm1::input_changed);
        }
    }
}

void TForm1::run_start_chains() {
    handle([&] {
        section_type_chosen();
        colours_ = default_section_colours();
        compute_pm_curves();
        runner_->then([this] { surface_page_->reset_axis_scales(); });
    });
}

void TForm1::compute_shown_page() {
    handle([&] {
        switch (pages_->currentIndex()) {
            case kPageSection: input_section(); break;
            case kPageConcrete: draw_concrete_laws(); break;
            case kPageSteel: draw_steel_laws(); break;
            case kPagePm: compute_pm_curves(); break;
            case kPageMm:
                show_reference_curve();
                compute_mm_curve();
                break;
            default: break;  // the other pages compute when asked
        }
    });
}

void TForm1::open_manual(const QString& page, const QString& caption) {
    handle([&] {
        const QString path = manual_page_path(page);
        if (path.isEmpty()) {
            throw InputError(
                QCoreApplication::translate(
                    "TForm1",
                    "找不到帮助页面“%1”：它应在程序所在文件夹的 docs 文件夹中（安装后在 share/zelqor/manual 中）。")
                    .arg(page)
                    .toStdString());
        }
        if (ui_services().open_document(path)) return;
        if (!help_window_) help_window_ = new HelpWindow(this);
        help_window_->show_page(path, caption);
    });
}

}  // namespace zelqor
