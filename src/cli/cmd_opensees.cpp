#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cli/cli_app.h"
#include "cli/warnings.h"
#include "export/opensees.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// The page's options as flags; each ticks its check box or types its box, so a section file
// or --set gives the same.
struct OpenSeesFlags {
    bool materials = false;
    bool three_d = false;
    std::optional<std::string> GJ;  // as typed; Edit89 when absent
};

void print_opensees(CliContext& ctx, const OpenSeesFlags& o) {
    if (o.GJ && !o.three_d) {
        throw InputError(text::fill(
            text::tr_text("cli", "“--gj %1”只用于三维模型的截面：请同时写 --3d。"), {*o.GJ}));
    }
    if (o.materials) ctx.inputs.set(Field::OpenSeesMaterials, "1");
    if (o.three_d) ctx.inputs.set(Field::OpenSees3d, "1");
    if (o.GJ) ctx.inputs.set(Field::OpenSeesGj, *o.GJ);
    const std::vector<std::string> lines =
        GEN_OPENSEES_SECTION(ctx.model, read_column_input(ctx.inputs));
    warn(ctx, opensees_fiber_warning(ctx.model.FIB));
    for (const std::string& line : lines) ctx.out << line << "\n";
}

void setup_opensees(CLI::App& sub, CliAction& action) {
    auto o = std::make_shared<OpenSeesFlags>();
    sub.add_flag("--materials", o->materials,
                 "write the uniaxialMaterial command of every material used first (CheckBox2)");
    sub.add_flag("--3d", o->three_d,
                 "a section for a 3D model, with its torsional stiffness -GJ (CheckBox3)");
    sub.add_option("--gj", o->GJ, "with --3d: torsional stiffness GJ in N·mm² (default: Edit89)");
    sub.callback([&action, o] { action = [o](CliContext& ctx) { print_opensees(ctx, *o); }; });
}

const RegisterCommand registered_opensees("opensees", "OpenSees fiber section commands",
                                          setup_opensees);

}  // namespace

}  // namespace zelqor
