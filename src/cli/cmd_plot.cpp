// zelqor-cli plot KIND --out FILE.jpg: the window's pictures as JPEG files.
#ifdef ZELQOR_HAVE_PLOTS

#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>
#include <string>

#include "cli/cli_app.h"
#include "materials/section_build.h"
#include "plots/canvas.h"
#include "plots/gui_session.h"
#include "plots/jpeg_writer.h"
#include "plots/law_plots.h"
#include "plots/picture_sizes.h"
#include "plots/section_plot.h"

namespace zelqor {

namespace {

struct PlotOptions {
    std::string kind;
    std::string out;
    int group = 1;
};

Canvas canvas_of(PictureSize size) { return Canvas(size.width, size.height); }

Canvas draw_picture(CliContext& ctx, const PlotOptions& o) {
    if (o.kind == "concrete") {
        Canvas c = canvas_of(LAW_PICTURE);
        draw_concrete_group(c, ctx.inputs, o.group);
        return c;
    }
    if (o.kind == "steel") {
        Canvas c = canvas_of(LAW_PICTURE);
        draw_steel_group(c, ctx.inputs, o.group);
        return c;
    }
    build_section(ctx.model, ctx.inputs);
    Canvas c = canvas_of(SECTION_PICTURE);
    DRAW_SECTION(c, ctx.model);
    return c;
}

void run_plot(CliContext& ctx, const PlotOptions& o) {
    GuiSession session;
    const Canvas picture = draw_picture(ctx, o);
    write_jpeg(picture.image(), o.out);
    ctx.out << o.out << " (" << picture.width() << " × " << picture.height() << ")\n";
}

void setup(CLI::App& sub, CliAction& action) {
    auto o = std::make_shared<PlotOptions>();
    sub.add_option("KIND", o->kind, "section, concrete or steel")
        ->required()
        ->check(CLI::IsMember({"section", "concrete", "steel"}));
    sub.add_option("--out", o->out, "the JPEG file to write")->required();
    sub.add_option("--group", o->group,
                   "material group: concrete 1 edge, 2 core (1), 3 core (2); steel 1 bars, 2 shapes");
    sub.callback([&action, o] { action = [o](CliContext& ctx) { run_plot(ctx, *o); }; });
}

const RegisterCommand registered("plot", "the window's pictures as JPEG files", setup);

}  // namespace

}  // namespace zelqor

#endif  // ZELQOR_HAVE_PLOTS
