#pragma once
#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "forces/force_import.h"
#include "forces/force_reader.h"
#include "i18n/language.h"
#include "materials/law_table.h"
#include "materials/material_zones.h"
#include "model/form_inputs.h"
#include "model/section_colours.h"
#include "model/section_model.h"
#include "names/section_file.h"
#include "plots/picture_sizes.h"
#include "plots/plot_frame.h"
#include "plots/pm_plot.h"
#include "surface/capacity_check.h"
#include "surface/view.h"
#include "ui/handler_runner.h"
#include "ui/opensees_page.h"
#include "ui/result_sources.h"
#include "ui/ui_controls.h"
#include "verdicts/gb_column_check.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace zelqor {

class BuildingPage;
class CurvaturePage;
class ForcesPage;
class ColourSwatch;
class HelpWindow;
class LawPage;
class MmPage;
class PmPage;
class SectionPage;
class StateWindow;
class SurfacePage;
class ImageBox;
class TForm2;
class TForm3;

// The pages of the main window, in the order of their tabs.
enum WindowPage {
    kPageSection = 0,
    kPageConcrete,
    kPageSteel,
    kPagePm,
    kPageMm,
    kPageCurvature,
    kPageForces,
    kPageSurface,
    kPageOpenSees,
    kPageBuilding
};

// The main window: ten pages, each a class of its own, the menu and the status bar. It owns the
// section model and the display colours, collects the texts of the input fields, runs the chains
// of the core when a page asks and hands each page the results it shows.
class TForm1 : public QMainWindow {
    Q_OBJECT
   public:
    // Builds the window and runs run_start_chains.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const SectionModel& model() const { return model_; }
    // The bounds the P-M picture of ANG (Image2 for 0, Image3 for 90) and the Mx-My picture
    // (Image5) were last drawn with; all 0 before the first drawing.
    const PlotBounds& pm_bounds(double ANG) const;
    const PlotBounds& mm_bounds() const;
    // The view of the 3D picture (Image12).
    const SurfaceView& surface_view() const;
    // The display colours of the section picture, as the swatches show them.
    const SectionColours& colours() const { return colours_; }

    // The texts of every input control, as a chain reads them.
    FormInputs inputs() const;

    // True while a long chain runs (input is held back until it ends).
    bool busy() const;

    // The two other windows of the program, created after this one.
    void set_result_window(TForm2* form) { result_window_ = form; }
    void set_about_box(TForm3* form) { about_box_ = form; }

   signals:
    // No chain runs and no handler waits: the window shows the results of everything asked.
    void idle();

   public slots:
    void run_start_chains();
    void compute_shown_page();

    // Page "截面输入".
    void section_type_chosen();
    void input_section();
    void open_about_box();

    // Pages "混凝土本构" and "钢材本构".
    void draw_concrete_laws();
    void draw_steel_laws();
    void choose_edge_concrete_colour();
    void choose_core_concrete1_colour();
    void choose_core_concrete2_colour();
    void choose_bar_colour();
    void choose_steel_colour();

    // The cancel buttons beside the progress bars of pages "PM曲线", "MM曲线", "PMM三维曲面".
    void cancel_chain();

    // Page "PM曲线".
    void compute_pm_curves();
    void show_forces_on_pm_curves();
    void export_pm_table();

    // Page "MM曲线".
    void show_reference_curve();
    void compute_mm_curve();
    void take_axial_level();
    void export_mm_table();
    void show_forces_on_mm_curve();
    void reference_curve_chosen();
    void level_dragged();
    // An arrow, a click beside the thumb or a key on the scroll bar: the level moves by one step.
    void level_stepped(int action);

    // Page "导入内力".
    // Asks for a force file and imports it with its columns chosen by `choice` (by number, or
    // by their header names P, M3 and M2).
    void import_forces(ColumnChoice choice);
    void take_force_columns();
    void show_force_statistics();

    // Page "PMM三维曲面".
    void compute_surface();
    void check_forces_against_surface();
    // A row of the capacity check double-clicked: the section's state at capacity in that
    // combination's direction at its axial force.
    void show_check_row_state(int row);
    // A right click on the P-M picture of ANG (Image2, Image3): the section's state at capacity
    // at the clicked axial force.
    void show_state_at_pm_picture(double ANG, int x, int y);
    // A right click on the Mx-My picture (Image5): the section's state at capacity in the clicked
    // direction.
    void show_state_at_mm_picture(int x, int y);

    // Page "OpenSEES截面代码".

    // Opens the section file named on the command line once the start-up chains are done.
    void open_section_at_start(const QString& path);

    // Page "整楼验算": opens the section file of a member with its own forces on every page:
    // drawn on the P-M pictures, and the Mx-My level at its governing axial force `governing_P`
    // (kN), or at the nearer end of the section's range when that force lies beyond it.
    void open_building_member(const QString& section, const std::string& forces,
                              const QString& caption, double governing_P);

    // Menu.
    void new_section();
    void open_section_file();
    void save_section_file();
    void save_section_as();
    void show_building_page();
    void write_pdf_report();
    void quit_program();
    void show_concrete_page();
    void show_steel_page();
    void show_pm_page();
    void show_mm_page();
    void show_curvature_page();
    void show_surface_page();
    void show_forces_page();
    void show_about_box();
    void show_manual();
    void show_whats_new();
    void show_opensees_help();

   protected:
    void closeEvent(QCloseEvent* event) override;
    // The pages resized: their pictures follow (fit_pictures_to_pages).
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Wheel steps that no control under the mouse took: they zoom the 3D view.
    void wheelEvent(QWheelEvent* event) override;

   private:
    // Window construction, one page each.
    void build_menu();
    // 帮助 → Language / 语言: 中文 and English, the language in use ticked.
    void build_language_menu(QMenu* help);
    void build_status_bar();
    void connect_handlers();

    // The control named `name`; every name the handlers use exists.
    template <class T>
    T* named(const QString& name) const {
        T* widget = findChild<T*>(name);
        if (!widget) throw std::logic_error("the window has no control " + name.toStdString());
        return widget;
    }
    QLineEdit* edit(const QString& name) const;
    ImageBox* image(const QString& name) const;

    // Shows page `index` without running the page-change handler.
    void select_page(int index);
    // The "截面类型" menu items: page 0, item `index` of ComboBox1, section_type_chosen.
    void choose_section_type(int index);
    // The submenu "打开示例" of `file`: one item per example section file shipped with the
    // program, each opening its file as "打开截面" does.
    void build_examples_menu(QMenu* file);
    // An item of "打开示例": asks before unsaved input is lost, then opens the file at `path`.
    void open_example(const QString& path);
    // The menu items that show a page and run the page-change handler.
    void show_page(int index);
    // A language chosen in the menu: kept for the next start, and when that changes the
    // language, says so in the language chosen and offers to restart now.
    void choose_language(Language language);
    // Saves or discards the input as closing asks, then ends the program and starts it again.
    void restart_program();
    // Relabels the section panel for the section type of ComboBox1 (no chain).
    void relabel_section_panel();
    // Runs `body` as one handler inside the window's error boundary.
    void handle(const std::function<void()>& body);
    // Shows the warning of a curve whose points missed their axial levels; nothing for "".
    void warn_off_level(const std::string& warning);
    // Starts a long chain with its progress bar and cancel button (HandlerRunner).
    void run_chain(const ProgressRow& row, HandlerRunner::Prepare prepare);
    // Asks for a colour for one swatch and its display colour.
    void choose_colour(ColourSwatch* swatch, Colour& colour);
    // The notes the laws give as the texts are typed: the values each zone's law derives beside
    // its boxes, and on the P-M and Mx-My pages the laws' ultimate strains beside the search's
    // limit strain with the warnings of check_limit_strain.
    void show_law_notes();
    // As the texts are typed: every law picture on show drawn again from its zone's texts, or
    // marked out of date while a text of its zone is refused.
    void follow_law_pictures();
    // The colour swatch of the zone material_zones()[k] on its law page.
    ColourSwatch* zone_swatch(std::size_t k) const;
    // Opens one of the manual pages shipped beside the program in the browser, or in the
    // program's help window under `caption` when no browser takes it.
    void open_manual(const QString& page, const QString& caption);
    // Shows `section` in the section picture with the window's display colours.
    void show_section_picture(std::shared_ptr<const SectionModel> section);
    // Rings the combination chosen in the capacity check table on the P-M pictures, the
    // reference P-M picture and the Mx-My picture, while that check is current; none otherwise.
    void mark_selected_combination();
    // Asks for a file name and writes the picture as a JPEG file.
    void save_picture(ImageBox* picture);
    // The picture of the P-M curve ComboBox7 chooses as the reference.
    ImageBox* reference_source() const;
    // Shows in the state window the section at capacity: the last step of the moment-curvature
    // curve at P bent in direction `angle` (degrees); `what` says where the point was taken.
    void show_capacity_state(double P, double angle, const std::string& what);
    // Opens the picture control `picture` (Image1, 2, 3, 5, 12 or a law's) in a window of its own.
    void open_plot_window(const QString& picture);
    // The OpenSees commands of the page "OpenSEES截面代码": the section built from the inputs and
    // kept in the model and the section picture, its commands and the warning of a section
    // OpenSees refuses.
    OpenSeesText opensees_commands();
    // Shows a text report in the result window.
    void show_report(const QStringList& lines);
    // The page pictures grow with the pages past their designed room: notes that room and
    // follows the pages' size from now on.
    void keep_pictures_with_pages();
    // Asks for every page picture its share of the pages' size; each is drawn again at the size
    // it takes.
    void fit_pictures_to_pages();

    // Section files. The input as a section file holds it.
    SectionFile section_file() const;
    // True when the input differs from the one last saved or opened (at start: the defaults).
    bool input_unsaved() const;
    // Shows the file's name and whether its input is unsaved in the title.
    void update_title();
    // A control's text changed: the title and the results it leaves out of date.
    void input_changed();
    // Saves the input: to the section file open, or, with `ask_name` or before the first save, to
    // a file the person names; false when the person cancels.
    bool save_section(bool ask_name);
    // Opens the section file at `path` as "打开截面" does, once unsaved input may be discarded.
    void open_section_path(const QString& path);
    // Lists the recent section files in `menu`.
    void fill_recent_menu(QMenu* menu);
    // Before unsaved input is discarded: asks whether to save it; false when the person keeps
    // it (cancels, or the save failed and said why).
    bool may_discard_input();
    // Asks for a file name and writes the analysis report of the results on show, unless one of
    // them is still out of date.
    void write_report();
    // Puts the texts of `file` into the controls and its colours into the window and swatches.
    void show_section_file(const SectionFile& file);
    // What became of a section file asked to open.
    enum class Opened {
        No,       // refused, or the person declined its texts
        Builds,   // shown, and a section builds from its texts
        AsTyped,  // shown as saved, texts no section builds from included
    };
    // Opens the section file at `path` into the controls, after checking that every selector
    // and check box of it will be taken; texts no section builds from are shown only when the
    // person agrees. Computes nothing.
    Opened take_section_file(const QString& path);
    // Shows `file` as the column of the section file `path` (empty: a new one, unsaved), with no
    // capacity check of its own yet; computes nothing.
    void show_column(const SectionFile& file, const QString& path);
    // Shows a force import on the page "导入内力".
    void show_force_import(ForceImportView view);
    // The status bar says how many combinations were imported and from which file.
    void say_forces_imported();
    // No imported forces: the page "导入内力" as at start.
    void clear_forces();

    // What a result on show was computed from: the texts its chain read and, for the Mx-My
    // curve, its level; for the surface, the force table and its factors.
    struct ResultSource {
        std::map<Field, std::string> inputs;
        double P_LEVEL = 0.0;
        int force_imports = 0;
        double AMP_P = 0.0, AMP_MX = 0.0, AMP_MY = 0.0;
        bool operator==(const ResultSource&) const = default;
    };
    ResultSource result_source(ResultKind kind, const FormInputs& in) const;
    // True when a result of `kind` was computed and no longer matches the window.
    bool outdated(ResultKind kind) const;
    // Greys every result on show that no longer matches the window and marks it "已过期".
    void show_outdated();
    // Puts the thumb of the level scroll bar where the level stands in the section's range.
    void show_level_on_scroll_bar();
    // The reference P-M picture of the current section with the level line of Edit30.
    void draw_reference();
    // What changed in the input or the forces since the surface was generated (the message a
    // check of it shows); nothing while the surface matches them.
    std::optional<std::string> surface_change() const;
    // The last capacity check while it belongs to the surface and input on show.
    const CapacityCheck* current_check() const;
    // Shows the last capacity check in its group (an empty table before the first).
    void show_capacity_check();

    SectionModel model_;
    SectionColours colours_;
    // The story, column and load case of each imported combination (empty: none in the file).
    std::shared_ptr<const std::vector<CombinationLabel>> force_labels_;
    HandlerRunner* runner_;
    TForm2* result_window_ = nullptr;
    TForm3* about_box_ = nullptr;
    HelpWindow* help_window_ = nullptr;    // created when first needed
    StateWindow* state_window_ = nullptr;  // created when first needed
    QTabWidget* pages_ = nullptr;
    QSize pages_base_;  // the pages' room at which the pictures have their designed sizes
    BuildingPage* building_page_ = nullptr;
    CurvaturePage* curvature_page_ = nullptr;
    ForcesPage* forces_page_ = nullptr;
    SurfacePage* surface_page_ = nullptr;
    SectionPage* section_page_ = nullptr;
    LawPage* concrete_page_ = nullptr;
    LawPage* steel_page_ = nullptr;
    PmPage* pm_page_ = nullptr;
    MmPage* mm_page_ = nullptr;
    bool selecting_page_ = false;
    QString last_picture_file_;       // offered by the next picture save
    QString section_path_;            // the section file open, empty before the first save
    std::string saved_section_text_;  // its content as last saved or opened
    bool showing_file_ = false;       // the controls are being filled from a file
    bool restarting_ = false;         // the input was saved or discarded for a restart
    int force_imports_ = 0;           // force files imported so far
    std::map<ResultKind, ResultSource> sources_;
    ResultSource reference_copied_from_;  // the P-M result the reference picture Image4 copies
    std::shared_ptr<const CapacityCheck> last_check_;
    // The design code's check of the last check (none without a code).
    std::shared_ptr<const GbColumnDesign> last_design_;
};

}  // namespace zelqor
