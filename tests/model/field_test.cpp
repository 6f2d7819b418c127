#include "model/field.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/form_inputs.h"

namespace zelqor {
namespace {

// The table of fields has one row per identifier, in the identifiers' order, so form_field
// finds each field's row; the identifiers are all different.
TEST(Fields, TableRowsFollowTheIdentifiersOneToOne) {
    ASSERT_EQ(form_fields().size(), kFieldCount);
    std::set<std::string> names;
    for (size_t i = 0; i < kFieldCount; ++i) {
        const Field f = static_cast<Field>(i);
        EXPECT_EQ(form_fields()[i].field, f) << "row " << i << " is " << form_fields()[i].field;
        EXPECT_EQ(&form_field(f), &form_fields()[i]);
        EXPECT_TRUE(names.insert(field_name(f)).second) << field_name(f);
    }
    EXPECT_EQ(field_name(Field::SectionWidth), std::string("SectionWidth"));
}

// A field's kind is its row's: a text box unless the row names a selector or a check box.
TEST(Fields, KindComesFromTheTable) {
    EXPECT_TRUE(is_selector(Field::EdgeConcreteLaw));
    EXPECT_TRUE(is_selector(Field::SectionType));
    EXPECT_FALSE(is_selector(Field::NetConcrete));
    EXPECT_FALSE(is_selector(Field::SectionWidth));
    EXPECT_TRUE(is_check_box(Field::NetConcrete));
    EXPECT_TRUE(is_check_box(Field::OpenSees3d));
    EXPECT_FALSE(is_check_box(Field::SectionWidth));
    EXPECT_FALSE(is_check_box(Field::BarLaw));
    for (const FormField& f : form_fields()) {
        EXPECT_EQ(is_selector(f.field), f.kind == FieldKind::Selector) << f.field;
        EXPECT_EQ(is_check_box(f.field), f.kind == FieldKind::CheckBox) << f.field;
    }
}

}  // namespace
}  // namespace zelqor
