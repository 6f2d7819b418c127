#include "model/field_refusal.h"

#include "model/form_inputs.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

std::string quoted_label(Field field, int sec_type) {
    return text::fill(text::tr_text("model", "“%1”"), {field_label(field, sec_type)});
}

void refuse_field_value(Field field, int sec_type, const std::string& value,
                        const std::string& allowed) {
    throw InputError(text::fill(text::tr_text("model", "%1为 %2，超出允许范围：%3。"),
                                {quoted_label(field, sec_type), value, allowed}));
}

}  // namespace zelqor
