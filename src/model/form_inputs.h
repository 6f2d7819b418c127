#pragma once
#include <map>
#include <string>
#include <vector>

namespace zelqor {

// One input control of the window: its name, its default text, its on-screen label, its
// meaning in English and its unit ("" for a plain number or a choice; "strain" for a strain,
// "count" for a whole number of things). The label is written in Chinese, as the glossary and
// the window's layout name it; field_label gives it in the language in use. Selectors (ComboBox*)
// hold their selected item index as text ("0" = first item); check boxes (CheckBox*) hold "1" when
// ticked, "0" when not.
struct FormField {
    std::string control;
    std::string default_text;
    std::string label;
    std::string meaning;
    std::string unit;
};

// True for a selector (ComboBox*): its text is the selected item's index.
inline bool is_selector(const std::string& control) { return control.rfind("ComboBox", 0) == 0; }
// True for a check box (CheckBox*): its text is "1" when ticked, "0" when not.
inline bool is_check_box(const std::string& control) { return control.rfind("CheckBox", 0) == 0; }

// Every input control of the window, page by page, with its default text. The one table of
// defaults: the window, the command-line tool and section files all start from it.
const std::vector<FormField>& form_fields();

// The items of the section type selector ComboBox1, the names of the section kinds in order, in
// the language in use.
const std::vector<std::string>& section_type_names();

// The label a control shows for a section type: the section panel is relabelled per kind
// ("截面宽度B" or "直径D" for Edit1, SectionKind::fields); other controls and types have their
// label in form_fields. In the language in use; unknown controls give their own name.
std::string field_label(const std::string& control, int sec_type);

// A label "group：row" ("group: row" in English) cut at its first separator of either language:
// the group above a set of boxes and the row caption beside one. Without a separator the group
// is empty and the row is the whole label.
struct LabelParts {
    std::string group;
    std::string row;
};
LabelParts split_label(const std::string& label);

// The texts of the input controls, keyed by control name.
class FormInputs {
   public:
    // All controls at their default texts.
    static FormInputs defaults();

    // The text of a control; throws InputError for a name that is not an input control.
    const std::string& text(const std::string& control) const;
    // Sets the text of a control; throws InputError for a name that is not an input control.
    void set(const std::string& control, const std::string& text);
    bool has(const std::string& control) const { return texts_.count(control) != 0; }
    const std::map<std::string, std::string>& texts() const { return texts_; }

    // Section type (SEC_TYPE) from the selector ComboBox1, which holds SEC_TYPE − 1; throws
    // InputError for an index that names no section kind.
    int section_type() const;

    // Conversions of a control's text, with the control's label (for the current section
    // type) in the message of a refused text. A number outside the control's range
    // (field_range) is refused the same way.
    double real(const std::string& control) const;
    int integer(const std::string& control) const;
    // Whether a check box is ticked: its text "1" or "0"; any other text is refused.
    bool ticked(const std::string& control) const;
    // A selector's law code: item index + 1, for a selector of `count` items (the law table's
    // laws of its family); any other index (-1 is nothing selected) is refused.
    int law_code(const std::string& control, int count) const;
    // A selector's item index for a selector of `count` items, each a `what` ("本构类型"); any
    // other index is refused.
    int item_index(const std::string& control, int count, const std::string& what) const;

   private:
    int label_type() const;
    void check_range(const std::string& control, double value) const;
    std::map<std::string, std::string> texts_;
};

}  // namespace zelqor
