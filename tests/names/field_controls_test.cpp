#include "names/field_controls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/form_inputs.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

// Every field has a control name of its own, and find_field turns it back into the field.
TEST(FieldControls, EveryFieldHasItsOwnControlName) {
    std::set<std::string> controls;
    for (const FormField& f : form_fields()) {
        const std::string& name = control_name(f.field);
        EXPECT_FALSE(name.empty()) << f.field;
        EXPECT_EQ(find_field(name), f.field) << name;
        EXPECT_TRUE(controls.insert(name).second) << name;
    }
    EXPECT_EQ(control_name(Field::SectionWidth), "Edit1");
    EXPECT_EQ(control_name(Field::MeshDivisionsX), "Edit12");
    EXPECT_EQ(control_name(Field::OpenSees3d), "CheckBox3");
}

// Control names are the window's names, exactly: other names, other cases and non-input
// controls name no field.
TEST(FieldControls, OnlyInputControlsNameAField) {
    EXPECT_EQ(find_field("Edit1"), Field::SectionWidth);
    EXPECT_EQ(find_field("ComboBox1"), Field::SectionType);
    EXPECT_TRUE(is_input_control("CheckBox1"));
    for (const char* other : {"edit1", "Edit1 ", "Edit999", "Edit36", "Button1", ""}) {
        EXPECT_FALSE(find_field(other).has_value()) << other;
        EXPECT_FALSE(is_input_control(other)) << other;
    }
}

// The window's box of a field is the kind the field's row says: a selector is a ComboBox, a
// check box a CheckBox, a text box an Edit; a field named by what it is ends with its kind's
// word (DesignCodeSelector, SeismicCombinationsEdit).
TEST(FieldControls, KindAgreesWithTheControlName) {
    for (const FormField& f : form_fields()) {
        const std::string& name = control_name(f.field);
        const bool numbered = !name.empty() && name.back() >= '0' && name.back() <= '9';
        if (numbered) {
            const char* prefix = f.kind == FieldKind::Selector   ? "ComboBox"
                                 : f.kind == FieldKind::CheckBox ? "CheckBox"
                                                                 : "Edit";
            EXPECT_TRUE(name.starts_with(prefix)) << f.field << " is " << name;
        } else {
            const char* suffix = f.kind == FieldKind::Selector   ? "Selector"
                                 : f.kind == FieldKind::CheckBox ? "CheckBox"
                                                                 : "Edit";
            EXPECT_TRUE(name.ends_with(suffix)) << f.field << " is " << name;
        }
    }
}

// The texts by control name are the texts by field; a name that is no input control is
// refused, and the texts stay as they were.
TEST(FieldControls, TextsByControlNameAreTheFieldsTexts) {
    FormInputs in = FormInputs::defaults();
    set_control_text(in, "Edit1", "1800");
    set_control_text(in, "ComboBox1", "3");
    set_control_text(in, "CheckBox1", "1");
    EXPECT_EQ(in.text(Field::SectionWidth), "1800");
    EXPECT_EQ(in.text(Field::SectionType), "3");
    EXPECT_EQ(in.text(Field::NetConcrete), "1");
    in.set(Field::MeshDivisionsY, "7");
    EXPECT_EQ(control_text(in, "Edit13"), "7");
    const std::vector<std::string> before = in.texts();
    for (const char* other : {"Edit999", "edit1", "Button2", ""}) {
        EXPECT_THROW(set_control_text(in, other, "5"), InputError) << other;
        EXPECT_THROW(control_text(in, other), InputError) << other;
    }
    EXPECT_EQ(in.texts(), before);
    try {
        control_text(in, "Edit999");
        FAIL() << "Edit999 read";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("Edit999"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace zelqor
