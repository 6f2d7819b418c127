#include <CLI/CLI.hpp>
#include <ostream>

#include "cli/cli_app.h"
#include "model/form_inputs.h"
#include "model/section_kinds.h"

namespace zelqor {

namespace {

void print_fields(CliContext& ctx) {
    // Labels of the first kind while the selector names none.
    int type = section_kinds().front().number;
    try {
        type = ctx.inputs.section_type();
    } catch (...) {
    }
    for (const FormField& f : form_fields()) {
        ctx.out << f.control << "\t" << field_label(f.control, type) << "\t"
                << ctx.inputs.text(f.control) << "\n";
    }
}

void setup(CLI::App& sub, CliAction& action) {
    sub.callback([&action] { action = print_fields; });
}

const RegisterCommand registered("fields", "every control name with its label and current text",
                                 setup);

}  // namespace

}  // namespace zelqor
