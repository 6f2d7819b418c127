#pragma once
#include <string>
#include <vector>

#include "model/field.h"

namespace zelqor {

// What kind of box a field is, which says what its text holds: a text box holds the text typed,
// a selector its selected item's index ("0" = first item), a check box "1" when ticked and "0"
// when not.
enum class FieldKind : unsigned char { Text, Selector, CheckBox };

// One input field: its identifier, its default text, its on-screen label, its meaning in English,
// its unit ("" for a plain number or a choice; "strain" for a strain, "count" for a whole number
// of things) and its kind (a text box unless the row says otherwise). The label is written in
// Chinese, as the glossary and the window's layout name it; field_label gives it in the language
// in use.
struct FormField {
    Field field;
    std::string default_text;
    std::string label;
    std::string meaning;
    std::string unit;
    FieldKind kind = FieldKind::Text;
};

// Every input field, page by page (in the order of Field), with its default text. The one table
// of fields: the window, the command-line tool and section files all start from it; the edges
// find a field's control name with control_name (names/field_controls.h).
const std::vector<FormField>& form_fields();
// The row of form_fields for `f`.
const FormField& form_field(Field f);

// The items of the section type selector (Field::SectionType), the names of the section kinds in
// order, in the language in use.
const std::vector<std::string>& section_type_names();

// The label a field shows for a section type: the section panel is relabelled per kind
// ("截面宽度B" or "直径D" for the section width, SectionKind::fields); other fields and types
// have their label in form_fields. In the language in use.
std::string field_label(Field f, int sec_type);

// A label "group：row" ("group: row" in English) cut at its first separator of either language:
// the group above a set of boxes and the row caption beside one. Without a separator the group
// is empty and the row is the whole label.
struct LabelParts {
    std::string group;
    std::string row;
};
LabelParts split_label(const std::string& label);

// The texts of the input fields, by Field. The edges (the window, `--set`, section files) reach
// them by control name through names/field_controls.h.
class FormInputs {
   public:
    // All controls at their default texts.
    static FormInputs defaults();

    const std::string& text(Field f) const;
    void set(Field f, const std::string& text);
    // Every field's text, in the order of Field: inputs alike are texts alike.
    const std::vector<std::string>& texts() const { return texts_; }

    // Section type (SEC_TYPE) from the section type selector, which holds SEC_TYPE − 1; throws
    // InputError for an index that names no section kind.
    int section_type() const;

    // Conversions of a field's text, with the field's label (for the current section
    // type) in the message of a refused text. A number outside the field's range
    // (field_range) is refused the same way.
    double real(Field f) const;
    int integer(Field f) const;
    // Whether a check box is ticked: its text "1" or "0"; any other text is refused.
    bool ticked(Field f) const;
    // A selector's law code: item index + 1, for a selector of `count` items (the law table's
    // laws of its family); any other index (-1 is nothing selected) is refused.
    int law_code(Field f, int count) const;
    // A selector's item index for a selector of `count` items, each a `what` ("本构类型"); any
    // other index is refused.
    int item_index(Field f, int count, const std::string& what) const;

   private:
    int label_type() const;
    void check_range(Field f, double value) const;
    std::vector<std::string> texts_ = std::vector<std::string>(kFieldCount);  // by field_index
};

}  // namespace zelqor
