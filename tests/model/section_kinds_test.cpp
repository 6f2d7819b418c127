#include "model/section_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>

#include "model/form_inputs.h"
#include "model/input.h"
#include "model/mesh.h"
#include "model/section_fields.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

// Every section variable INPUT may fill, with its name for messages.
struct Member {
    const char* name;
    SectionMember member;
};

const std::vector<Member>& all_members() {
    using V = SectionVars;
    static const std::vector<Member> members = {
        {"SEC_B", &V::SEC_B},     {"SEC_H", &V::SEC_H},       {"BS_Y", &V::BS_Y},
        {"HS_Y", &V::HS_Y},       {"TF_Y", &V::TF_Y},         {"TW_Y", &V::TW_Y},
        {"BS_X", &V::BS_X},       {"HS_X", &V::HS_X},         {"TF_X", &V::TF_X},
        {"TW_X", &V::TW_X},       {"COVER_AS", &V::COVER_AS}, {"NROW_X", &V::NROW_X},
        {"NBAR_X", &V::NBAR_X},   {"NROW_Y", &V::NROW_Y},     {"NBAR_Y", &V::NBAR_Y},
        {"NBAR_C", &V::NBAR_C},   {"DBAR_X", &V::DBAR_X},     {"DBAR_Y", &V::DBAR_Y},
        {"DBAR_C", &V::DBAR_C},   {"NDIV_X", &V::NDIV_X},     {"NDIV_Y", &V::NDIV_Y},
        {"NDIV_FL", &V::NDIV_FL}, {"NDIV_WEB", &V::NDIV_WEB},
    };
    return members;
}

double value_of(const SectionVars& v, const SectionMember& m) {
    return std::visit([&](auto p) { return static_cast<double>(v.*p); }, m);
}

void set_value(SectionVars& v, const SectionMember& m, int value) {
    std::visit([&](auto p) { v.*p = value; }, m);
}

// A number of its own for each field (its place in form_fields, from 1), as text.
std::string own_number(Field f) { return std::to_string(field_index(f) + 1); }

// The form with the selector on `kind` and each of the kind's boxes holding its own number,
// so a variable's value tells which box filled it.
FormInputs numbered(const SectionKind& kind) {
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, std::to_string(kind.number - 1));
    for (const KindField& f : kind.fields) in.set(f.field, own_number(f.field));
    return in;
}

bool in_form(Field field) {
    const std::vector<FormField>& all = form_fields();
    return std::any_of(all.begin(), all.end(),
                       [&](const FormField& f) { return f.field == field; });
}

TEST(SectionKinds, AreNumberedInTheSelectorsOrderAndNameTheItems) {
    const std::vector<SectionKind>& kinds = section_kinds();
    ASSERT_FALSE(kinds.empty());
    std::set<std::string> menu_items;
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(kinds[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(selector_kind(static_cast<int>(i)), &kinds[i]);
        EXPECT_EQ(find_section_kind(kinds[i].number), &kinds[i]);
        EXPECT_EQ(section_type_names()[i], kinds[i].name);
        EXPECT_NE(kinds[i].generate, nullptr);
        EXPECT_NE(kinds[i].fiber_count, nullptr);
        EXPECT_TRUE(menu_items.insert(kinds[i].menu_item).second) << kinds[i].menu_item;
    }
    EXPECT_EQ(section_type_names().size(), kinds.size());
    const int count = static_cast<int>(kinds.size());
    EXPECT_EQ(selector_kind(-1), nullptr);
    EXPECT_EQ(selector_kind(count), nullptr);
    EXPECT_EQ(find_section_kind(0), nullptr);
    EXPECT_EQ(find_section_kind(count + 1), nullptr);
}

// A panel box of a kind is an input control of the window, and each variable is filled by one
// box only; the section panel lists the kind's boxes once each in the window's order.
TEST(SectionKinds, FieldsAreWindowControlsFillingEachVariableOnce) {
    for (const SectionKind& k : section_kinds()) {
        std::set<std::string> filled;
        std::set<Field> boxes;
        for (const KindField& f : k.fields) {
            EXPECT_TRUE(boxes.insert(f.field).second) << k.number << " " << f.field;
            EXPECT_TRUE(in_form(f.field)) << k.number << " " << f.field;
            EXPECT_FALSE(is_selector(f.field)) << k.number << " " << f.field;
            EXPECT_FALSE(f.members.empty()) << k.number << " " << f.field;
            for (const SectionMember& m : f.members) {
                const auto it = std::find_if(all_members().begin(), all_members().end(),
                                             [&](const Member& a) { return a.member == m; });
                ASSERT_NE(it, all_members().end());
                EXPECT_TRUE(filled.insert(it->name).second)
                    << "kind " << k.number << " fills " << it->name << " twice";
            }
        }
        const std::vector<Field>& panel = section_fields(k.number);
        EXPECT_EQ(panel, k.panel_fields());
        EXPECT_EQ(std::set<Field>(panel.begin(), panel.end()).size(), panel.size());
        for (const KindField& f : k.fields) {
            EXPECT_NE(std::find(panel.begin(), panel.end(), f.field), panel.end());
        }
        // The window's order is the order of form_fields, which is the order of Field.
        EXPECT_TRUE(std::is_sorted(panel.begin(), panel.end())) << "kind " << k.number;
    }
}

// The properties the checks, the picture and the panel read agree with the boxes the kind
// reads: a kind cannot claim a part it has no inputs for, nor read inputs of a part it lacks.
TEST(SectionKinds, PropertiesMatchTheBoxesRead) {
    for (const SectionKind& k : section_kinds()) {
        SCOPED_TRACE("kind " + std::to_string(k.number));
        EXPECT_EQ(k.reads(Field::SectionDepth), !k.circular);
        EXPECT_EQ(k.reads(Field::PlateThicknessY), k.steel_wall && !k.circular);
        EXPECT_EQ(k.reads(Field::XBarRows), k.bars);
        EXPECT_EQ(k.reads(Field::YBarRows), k.face_bars());
        EXPECT_EQ(k.reads(Field::ShapeYFlangeWidth), k.shape_y);
        EXPECT_EQ(k.reads(Field::ShapeXDepth), k.shape_x);
        EXPECT_EQ(k.reads(Field::ShapeYDepth), k.shape_y || k.tube);
        EXPECT_EQ(k.reads(Field::FlangeDivisions), k.steel_group());
        EXPECT_TRUE(k.reads(Field::SectionWidth) && k.reads(Field::CoverOrWall) &&
                    k.reads(Field::MeshDivisionsX) && k.reads(Field::MeshDivisionsY));
        EXPECT_NE(k.bars, k.steel_wall);  // the cover box is a concrete cover or a steel wall
        EXPECT_FALSE(k.shape_x && !k.shape_y);
        EXPECT_FALSE(k.tube &&
                     k.shape_y);  // the shape Y depth and flange boxes belong to one of them
    }
}

// INPUT fills exactly the variables the table names, each from its own box, and leaves every
// other variable as it was.
TEST(SectionKinds, InputFillsExactlyTheTablesVariables) {
    for (const SectionKind& k : section_kinds()) {
        SectionVars v;
        for (const Member& m : all_members()) set_value(v, m.member, -1);
        INPUT(numbered(k), v);
        EXPECT_EQ(v.SEC_TYPE, k.number);
        for (const Member& m : all_members()) {
            double expected = -1;
            for (const KindField& f : k.fields) {
                if (std::find(f.members.begin(), f.members.end(), m.member) != f.members.end())
                    expected = std::stod(own_number(f.field));
            }
            EXPECT_EQ(value_of(v, m.member), expected) << m.name << " of kind " << k.number;
        }
    }
}

// With every box of a kind refused, INPUT names the first box in the table's order under its
// label for the kind; once that box is good, the next; and so on through the kind.
TEST(SectionKinds, FirstRefusedBoxInTheKindsOrderIsNamed) {
    for (const SectionKind& k : section_kinds()) {
        FormInputs in = numbered(k);
        for (const KindField& f : k.fields) in.set(f.field, "x");
        for (const KindField& f : k.fields) {
            const std::string label = "“" + field_label(f.field, k.number) + "”";
            SectionVars v;
            try {
                INPUT(in, v);
                ADD_FAILURE() << "kind " << k.number << " accepted " << f.field << " = x";
            } catch (const InputError& e) {
                EXPECT_EQ(std::string(e.what()).rfind(label, 0), 0u)
                    << "kind " << k.number << ", " << f.field << ": " << e.what();
            }
            EXPECT_EQ(v, SectionVars{});
            in.set(f.field, own_number(f.field));
        }
        SectionVars v;
        EXPECT_NO_THROW(INPUT(in, v)) << "kind " << k.number;
    }
}

// The messages refusing a type no kind has count the kinds (eight today).
TEST(SectionKinds, UnknownTypeMessagesCountTheKinds) {
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, "8");
    try {
        (void)in.section_type();
        ADD_FAILURE() << "item 8 accepted";
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(),
                     "“截面类型”的选择“8”无效：只能是 0 到 7 之间的项目序号（1 到 8 八种截面）。");
    }
    SectionVars v;
    v.SEC_TYPE = 9;
    try {
        check_mesh_limits(v);
        ADD_FAILURE() << "type 9 accepted";
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), "“截面类型”为 9，超出允许范围：应为 1 到 8。");
    }
    EXPECT_THROW(generate_fibers(v), InputError);
}

TEST(SplitLabel, CutsAtTheFirstSeparatorOfEitherLanguage) {
    const struct {
        const char* label;
        const char* group;
        const char* row;
    } cases[] = {
        {"型钢Y方向：截面高度h", "型钢Y方向", "截面高度h"},
        {"Steel shape along Y: depth h", "Steel shape along Y", "depth h"},
        {"截面宽度B", "", "截面宽度B"},
        {"Ratio 1:2", "", "Ratio 1:2"},  // a colon without a blank is not a separator
        {"a: b：c", "a", "b：c"},
        {"a：b: c", "a", "b: c"},
    };
    for (const auto& c : cases) {
        const LabelParts parts = split_label(c.label);
        EXPECT_EQ(parts.group, c.group) << c.label;
        EXPECT_EQ(parts.row, c.row) << c.label;
    }
}

}  // namespace
}  // namespace zelqor
