#pragma once
#include <string>
#include <vector>

#include "model/field.h"

namespace zelqor {

// One input field: its identifier, its default text, its on-screen label, its meaning in English
// and its unit ("" for a plain number or a choice; "strain" for a strain, "count" for a whole
// number of things). The label is written in Chinese, as the glossary and the window's layout name
// it; field_label gives it in the language in use. Selectors (ComboBox*) hold their selected item
// index as text ("0" = first item); check boxes (CheckBox*) hold "1" when ticked, "0" when not.
struct FormField {
    Field field;
    std::string default_text;
    std::string label;
    std::string meaning;
    std::string unit;
};

// Every input field, page by page (in the order of Field), with its default text. The one table
// of fields: the window, the command-line tool and section files all start from it; the edges
// find a field's control name with control_name (model/control_glossary.cpp).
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

// The texts of the input fields. The core reads them by Field; the edges (the window, `--set`,
// section files) by control name.
class FormInputs {
   public:
    // All controls at their default texts.
    static FormInputs defaults();

    const std::string& text(Field f) const;
    void set(Field f, const std::string& text);
    // The text of a control; throws InputError for a name that is not an input control.
    const std::string& text(const std::string& control) const;
    // Sets the text of a control; throws InputError for a name that is not an input control.
    void set(const std::string& control, const std::string& text);
    bool has(const std::string& control) const { return find_field(control).has_value(); }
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
