// zelqor-cli state --level P --angle A (--step K | --ultimate) [--steps N] --out FILE.png: the
// section's fibers coloured by their stress at one step of its moment-curvature curve, as PNG or,
// for a name ending in .jpg or .jpeg, as JPEG.
#ifdef ZELQOR_HAVE_PLOTS
#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "analysis/chains.h"
#include "analysis/moment_curvature.h"
#include "analysis/section_state.h"
#include "cli/cli_app.h"
#include "cli/cli_progress.h"
#include "cli/picture_file.h"
#include "input/column_input.h"
#include "plots/gui_session.h"
#include "plots/section_state.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

struct StateOptions {
    std::optional<std::string> level;
    std::string angle = "0";
    std::string steps = "100";
    std::optional<std::string> step;
    bool ultimate = false;
    std::string out;
};

void run_state(CliContext& ctx, const StateOptions& o) {
    if (!o.level) {
        throw InputError(text::tr_text("cli", "state 需要“--level”：轴力水平 P（kN，受压为正）。"));
    }
    if (o.step.has_value() == o.ultimate) {
        throw InputError(text::tr_text(
            "cli", "state 需要“--step K”（曲线的第 K 步）或“--ultimate”（极限状态），二者取一。"));
    }
    const double level = read_level(ctx, o.level);
    const double angle = read_angle(o.angle, "--angle");
    const int steps = read_count(o.steps, "--steps", 1, kMaxCurvatureSteps);
    const int step = o.step ? parse_int(*o.step, "--step") : steps;
    if (step < 1 || step > steps) {
        throw InputError(text::fill(
            text::tr_text("cli", "“--step”为 %1，超出允许范围：应为 1 到 %2（--steps）的整数。"),
            {shown_text(trim_blanks(*o.step)), format_int(steps)}));
    }
    check_outputs(ctx, {{"--out", o.out}});
    const PictureFormat format = picture_format(o.out, "--out", PictureFormat::Png);
    CliProgress progress(ctx);
    const MomentCurvature curve = run_curvature_chain(ctx.model, read_column_input(ctx.inputs),
                                                      level, angle, steps, progress);
    const CurvatureStep& s = curve.steps[static_cast<size_t>(step - 1)];
    const SectionState state = fiber_state(ctx.model, s.eps0, s.phi, angle);
    GuiSession session;
    Canvas c(STATE_PICTURE_WIDTH, STATE_PICTURE_HEIGHT);
    DRAW_SECTION_STATE(c, ctx.model, state,
                       text::fill(text::tr_text("cli", "轴力 %1 kN，第 %2 / %3 步"),
                                  {format_f0(level), format_int(step), format_int(steps)}));
    write_picture(c.image(), o.out, format);
    ctx.out << o.out << " (" << c.width() << " × " << c.height() << ")\n"
            << state_resultants_text(state) << "\n";
}

void setup_state(CLI::App& sub, CliAction& action) {
    auto o = std::make_shared<StateOptions>();
    sub.add_option("--level", o->level, "axial force in kN, compression positive");
    sub.add_option("--angle", o->angle,
                   "direction of the moment vector in degrees (0: about X, Mx; 90: about Y, My)");
    sub.add_option("--steps", o->steps, "curvature steps to the ultimate (default 100)");
    sub.add_option("--step", o->step, "the step K (1..steps) whose state is drawn");
    sub.add_flag("--ultimate", o->ultimate, "draw the last step, the ultimate state");
    sub.add_option("--out", o->out,
                   "the picture to write: PNG, or JPEG for a name ending in .jpg or .jpeg")
        ->required();
    sub.callback([&action, o] { action = [o](CliContext& ctx) { run_state(ctx, *o); }; });
}

const RegisterCommand registered_state("state",
                                       "the section's fibers coloured by stress at a step of its "
                                       "moment-curvature curve (PNG)",
                                       setup_state);

}  // namespace

}  // namespace zelqor
#endif  // ZELQOR_HAVE_PLOTS
