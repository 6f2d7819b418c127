// zelqor-cli plot KIND --out FILE.jpg: the window's pictures as JPEG files (PNG for a name
// ending in .png).
#ifdef ZELQOR_HAVE_PLOTS

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/chains.h"
#include "cli/cli_app.h"
#include "cli/cli_progress.h"
#include "cli/picture_file.h"
#include "forces/force_import.h"
#include "input/section_build.h"
#include "plots/canvas.h"
#include "plots/curvature_plot.h"
#include "plots/gui_session.h"
#include "plots/law_plots.h"
#include "plots/mm_plot.h"
#include "plots/picture_sizes.h"
#include "plots/pm_plot.h"
#include "plots/section_plot.h"
#include "plots/surface_plot.h"
#include "surface/capacity_check.h"
#include "surface/pmm_surface.h"
#include "surface/view.h"
#include "text/input_error.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

struct PlotOptions {
    std::string kind;
    std::string out;
    std::optional<std::string> forces;  // an ETABS force file to overlay
    std::optional<std::string> level;   // the axial level as typed; Edit30 when absent
    std::string angle = "0";            // the moment-curvature curve's bending direction
    std::string group = "1";
};

// The kinds of picture, as typed after "plot".
const std::vector<std::string>& plot_kinds() {
    static const std::vector<std::string> kinds = {"section", "pm-x", "pm-y",     "mm",
                                                   "pmm",     "mphi", "concrete", "steel"};
    return kinds;
}

// Everything the picture needs from the texts, converted before any computation starts.
struct PlotInputs {
    int group = 1;
    std::optional<double> level;
    double band = 0.0;
    double angle = 0.0;
};

PlotInputs read_plot_inputs(const CliContext& ctx, const PlotOptions& o) {
    PlotInputs p;
    if (std::find(plot_kinds().begin(), plot_kinds().end(), o.kind) == plot_kinds().end()) {
        std::string kinds;
        for (const std::string& k : plot_kinds()) kinds += (kinds.empty() ? "" : ", ") + k;
        throw InputError(text::fill(text::tr_text("cli", "%1不是图片的种类：应为 %2 之一。"),
                                    {quote_text(o.kind), kinds}));
    }
    if (o.kind == "concrete") p.group = read_count(o.group, "--group", 1, 3);
    if (o.kind == "steel") p.group = read_count(o.group, "--group", 1, 2);
    if (o.level) p.level = read_level(ctx, o.level);
    if (o.kind == "mm") {
        if (!p.level) p.level = ctx.inputs.real(Field::MmAxialLevel);
        if (o.forces) p.band = ctx.inputs.real(Field::MmForceBand);
    }
    if (o.kind == "mphi") {
        if (!p.level) p.level = ctx.inputs.real(Field::MmAxialLevel);
        p.angle = read_angle(o.angle, "--angle");
    }
    return p;
}

Canvas canvas_of(PictureSize size) { return Canvas(size.width, size.height); }

Canvas draw_pm(CliContext& ctx, const PlotOptions& o, const PlotInputs& p) {
    const double ang = o.kind == "pm-y" ? 90 : 0;
    CliProgress progress(ctx);
    store_pm_curves(ctx.model, run_pm_chain(ctx.model, read_column_input(ctx.inputs), progress));
    Canvas c = canvas_of(PM_PICTURE);
    const PlotBounds bounds = DRAW_PM_CURVE(c, ctx.model, ang);
    if (o.forces) DRAW_PM_FORCE(c, ctx.model, ang, bounds);
    if (p.level) DRAW_AXIAL_LINE(c, ctx.model, bounds, *p.level);
    return c;
}

Canvas draw_mm(CliContext& ctx, const PlotOptions& o, const PlotInputs& p) {
    CliProgress progress(ctx);
    store_mm_curve(ctx.model,
                   run_mm_chain(ctx.model, read_column_input(ctx.inputs), *p.level, progress));
    Canvas c = canvas_of(MM_PICTURE);
    const PlotBounds bounds = DRAW_MM_CURVE(c, ctx.model);
    if (o.forces) DRAW_MM_FORCE(c, ctx.model, bounds, p.band);
    return c;
}

Canvas draw_curvature(CliContext& ctx, const PlotInputs& p) {
    CliProgress progress(ctx);
    const MomentCurvature curve = run_curvature_chain(ctx.model, read_column_input(ctx.inputs),
                                                      *p.level, p.angle, 100, progress);
    Canvas c = canvas_of(CURVATURE_PICTURE);
    DRAW_CURVATURE_CURVES(c, {curve});
    return c;
}

Canvas draw_surface(CliContext& ctx, const PlotOptions& o) {
    SectionModel& m = ctx.model;
    const double rx = ctx.inputs.real(Field::ViewScaleX);
    const double ry = ctx.inputs.real(Field::ViewScaleY);
    const double rz = ctx.inputs.real(Field::ViewScaleZ);
    CliProgress progress(ctx);
    store_surface(m, run_surface_chain(m, read_column_input(ctx.inputs), progress));
    // The combinations above capacity are drawn in red.
    if (o.forces && !m.FNODE.empty()) mark_exceeding(m, check_capacity(m));
    SurfaceView view;
    view.AXIS_RX = rx, view.AXIS_RY = ry, view.AXIS_RZ = rz;
    show_new_surface(view, m);
    Canvas c = canvas_of(SURFACE_PICTURE);
    // The first pass projects the new surface, the second fits it.
    ZOOM_ALL(c, m, view);
    ZOOM_ALL(c, m, view);
    return c;
}

Canvas draw_picture(CliContext& ctx, const PlotOptions& o) {
    const PlotInputs p = read_plot_inputs(ctx, o);
    if (o.kind == "concrete") {
        Canvas c = canvas_of(LAW_PICTURE);
        draw_concrete_group(c, ctx.inputs, p.group);
        return c;
    }
    if (o.kind == "steel") {
        Canvas c = canvas_of(LAW_PICTURE);
        draw_steel_group(c, ctx.inputs, p.group);
        return c;
    }
    if (o.forces) {
        ForceImportView view;
        LOAD_ETABS_FORCE(ctx.model, *o.forces, ctx.inputs, view);
    }
    if (o.kind == "pm-x" || o.kind == "pm-y") return draw_pm(ctx, o, p);
    if (o.kind == "mm") return draw_mm(ctx, o, p);
    if (o.kind == "mphi") return draw_curvature(ctx, p);
    if (o.kind == "pmm") return draw_surface(ctx, o);
    build_section(ctx.model, read_column_input(ctx.inputs));
    Canvas c = canvas_of(SECTION_PICTURE);
    DRAW_SECTION(c, ctx.model, ctx.colours);
    return c;
}

void run_plot(CliContext& ctx, const PlotOptions& o) {
    std::vector<NamedFile> inputs;
    if (o.forces) inputs.push_back({"--forces", *o.forces});
    check_outputs(ctx, {{"--out", o.out}}, inputs);
    const PictureFormat format = picture_format(o.out, "--out", PictureFormat::Jpeg);
    GuiSession session;
    const Canvas picture = draw_picture(ctx, o);
    write_picture(picture.image(), o.out, format);
    ctx.out << o.out << " (" << picture.width() << " × " << picture.height() << ")\n";
}

void setup_plot(CLI::App& sub, CliAction& action) {
    auto o = std::make_shared<PlotOptions>();
    sub.add_option("KIND", o->kind, "section, pm-x, pm-y, mm, pmm, mphi, concrete or steel")
        ->required();
    sub.add_option("--out", o->out, "the picture to write: JPEG, or PNG for a name ending in .png")
        ->required();
    sub.add_option(
        "--forces", o->forces,
        "ETABS force file whose combinations are drawn on pm-x, pm-y, mm and pmm (on pmm those "
        "above capacity in red)");
    sub.add_option("--level", o->level,
                   "axial force level in kN: the Mx-My curve's level (default: Edit30), the "
                   "purple line on pm-x and pm-y");
    sub.add_option("--angle", o->angle,
                   "mphi: the direction of the moment vector in degrees (0: Mx, 90: My)");
    sub.add_option(
        "--group", o->group,
        "material group: concrete 1 edge, 2 core (1), 3 core (2); steel 1 bars, 2 shapes");
    sub.callback([&action, o] { action = [o](CliContext& ctx) { run_plot(ctx, *o); }; });
}

const RegisterCommand registered_plot("plot", "the window's pictures as JPEG (or PNG) files",
                                      setup_plot);

}  // namespace

}  // namespace zelqor

#endif  // ZELQOR_HAVE_PLOTS
