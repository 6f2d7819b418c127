#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "cli/cli_app.h"
#include "model/form_inputs.h"
#include "model/section_kinds.h"
#include "names/control_glossary.h"
#include "names/field_controls.h"
#include "text/translate.h"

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
        ctx.out << control_name(f.field) << "\t"
                << text::tr_text("model", field_label(f.field, type).c_str()) << "\t"
                << ctx.inputs.text(f.field) << "\n";
    }
}

void print_glossary(CliContext& ctx) { ctx.out << control_glossary_markdown(); }

void setup_fields(CLI::App& sub, CliAction& action) {
    auto glossary = std::make_shared<bool>(false);
    sub.add_flag("--glossary", *glossary,
                 "the glossary of every control name (Markdown), as in ARCHITECTURE.md");
    sub.callback([&action, glossary] { action = *glossary ? print_glossary : print_fields; });
}

const RegisterCommand registered_fields("fields",
                                        "every control name with its label and current text",
                                        setup_fields);

}  // namespace

}  // namespace zelqor
