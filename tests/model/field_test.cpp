#include "model/field.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/form_inputs.h"

namespace zelqor {
namespace {

// The table of fields has one row per identifier, in the identifiers' order, so form_field,
// control_name and find_field agree; the control names and identifiers are all different.
TEST(Fields, TableRowsFollowTheIdentifiersOneToOne) {
    ASSERT_EQ(form_fields().size(), kFieldCount);
    std::set<std::string> controls, names;
    for (size_t i = 0; i < kFieldCount; ++i) {
        const Field f = static_cast<Field>(i);
        EXPECT_EQ(form_fields()[i].field, f) << "row " << i << " is " << form_fields()[i].field;
        EXPECT_EQ(&form_field(f), &form_fields()[i]);
        EXPECT_EQ(find_field(control_name(f)), f) << control_name(f);
        EXPECT_TRUE(controls.insert(control_name(f)).second) << control_name(f);
        EXPECT_TRUE(names.insert(field_name(f)).second) << field_name(f);
    }
    EXPECT_EQ(field_name(Field::SectionWidth), std::string("SectionWidth"));
}

// Control names are the window's names, exactly: other names, other cases and non-input
// controls name no field.
TEST(Fields, OnlyInputControlsNameAField) {
    EXPECT_EQ(find_field("Edit1"), Field::SectionWidth);
    EXPECT_EQ(find_field("ComboBox1"), Field::SectionType);
    for (const char* other : {"edit1", "Edit1 ", "Edit999", "Edit36", "Button1", ""})
        EXPECT_FALSE(find_field(other).has_value()) << other;
    EXPECT_TRUE(is_selector(Field::EdgeConcreteLaw));
    EXPECT_FALSE(is_selector(Field::NetConcrete));
    EXPECT_TRUE(is_check_box(Field::NetConcrete));
    EXPECT_FALSE(is_check_box(Field::SectionWidth));
}

}  // namespace
}  // namespace zelqor
