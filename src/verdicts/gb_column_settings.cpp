#include "verdicts/gb_column_settings.h"

#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// The value of a selector whose items are an enum's named values in order.
// What a message calls an item of these selectors.
constexpr const char* kItem = ZTR_NOOP("model", "选项");

template <class E>
E chosen_value(const FormInputs& in, Field f) {
    const auto values = design::named_values<E>();
    const int index = in.item_index(f, static_cast<int>(values.size()), kItem);
    return values[static_cast<std::size_t>(index)].value;
}

constexpr int kDesignCodes = 2;  // none, GB 50010 with GB 50011

}  // namespace

std::optional<design::GbColumnSettings> gb_column_settings(const FormInputs& in) {
    if (in.item_index(Field::DesignCode, kDesignCodes, kItem) == 0) return std::nullopt;
    design::GbColumnSettings s;
    s.grade = chosen_value<design::SeismicGrade>(in, Field::SeismicGrade);
    s.structure = chosen_value<design::StructureType>(in, Field::StructureType);
    s.position = chosen_value<design::ColumnPosition>(in, Field::ColumnPosition);
    s.seismic_patterns = design::parse_seismic_patterns(in.text(Field::SeismicCombinations));
    if (s.seismic_patterns.empty()) {
        throw InputError(text::fill(
            text::tr_text("verdicts", "“%1”为空：请写出地震组合名称中的词，如 “E, EX, EY, 地震”。"),
            {field_label(Field::SeismicCombinations, 1)}));
    }
    return s;
}

}  // namespace zelqor
