// zelqor-cli report --out FILE.pdf: the analysis report of the column as a PDF file.
#ifdef ZELQOR_HAVE_PLOTS

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/chains.h"
#include "cli/cli_app.h"
#include "cli/cli_progress.h"
#include "forces/force_import.h"
#include "plots/gui_session.h"
#include "plots/report.h"
#include "surface/capacity_check.h"
#include "surface/pmm_surface.h"
#include "verdicts/gb_column_check.h"
#include "verdicts/gb_column_settings.h"

namespace zelqor {

namespace {

struct ReportOptions {
    std::string out;
    std::optional<std::string> forces;  // an ETABS force file to check
    std::string columns;                // "" (Edit54..Edit56) or "auto" (by header name)
    std::optional<std::string> level;  // the Mx-My curve's axial level as typed; Edit30 when absent
};

void run_report(CliContext& ctx, const ReportOptions& o) {
    SectionModel& m = ctx.model;
    check_columns_option(o.columns);
    std::vector<NamedFile> inputs;
    if (o.forces) inputs.push_back({"--forces", *o.forces});
    check_outputs(ctx, {{"--out", o.out}}, inputs);
    const double level = read_level(ctx, o.level);
    GuiSession session;
    CliProgress progress(ctx);
    (void)gb_column_settings(ctx.inputs);  // a bad setting is refused before the long work
    std::optional<CapacityCheck> check;
    std::optional<GbColumnDesign> design;
    ForceImportView view;
    if (o.forces) {
        LOAD_ETABS_FORCE(m, *o.forces, ctx.inputs, view,
                         o.columns == "auto" ? ColumnChoice::ByName : ColumnChoice::Numbered);
        m.FORCE_FILE = *o.forces;
        if (!m.FORCE.empty()) {
            store_surface(m, run_surface_chain(m, read_column_input(ctx.inputs), progress));
            check = check_capacity(m);
            design = gb_column_design(m, ctx.inputs, load_case_names(&view.labels));
        }
    }
    store_pm_curves(m, run_pm_chain(m, read_column_input(ctx.inputs), progress));
    store_mm_curve(m, run_mm_chain(m, read_column_input(ctx.inputs), level, progress));
    ReportOrigin origin;
    origin.section_file = ctx.section_file;
    origin.changed_since = ctx.section_changed;
    origin.labels = &view.labels;
    origin.design = design ? &*design : nullptr;
    write_analysis_report(o.out, m, ctx.colours, read_column_input(ctx.inputs),
                          check ? &*check : nullptr, origin);
    ctx.out << o.out << "\n";
}

void setup_report(CLI::App& sub, CliAction& action) {
    auto o = std::make_shared<ReportOptions>();
    sub.add_option("--out", o->out, "the PDF file to write")->required();
    sub.add_option("--forces", o->forces,
                   "ETABS force file: its combinations are drawn on the curves and checked against "
                   "the P-M-M surface");
    sub.add_option("--columns", o->columns, "auto: find the columns P, M3 and M2 by header name");
    sub.add_option("--level", o->level,
                   "axial force level of the Mx-My curve in kN (default: Edit30)");
    sub.callback([&action, o] { action = [o](CliContext& ctx) { run_report(ctx, *o); }; });
}

const RegisterCommand registered_report("report",
                                        "the analysis report of the column as an A4 PDF file",
                                        setup_report);

}  // namespace

}  // namespace zelqor

#endif  // ZELQOR_HAVE_PLOTS
