// The input check of the section chain, one table per family: each input is either refused,
// with the field's label in the message and the model left as it was, or still computed when it
// is unusual but physically meaningful.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "input/section_build.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using Changes = std::initializer_list<std::pair<const char*, const char*>>;

struct Case {
    int type;
    Changes changes;
    const char* label;  // the field the refusal names; nullptr: the input computes
};

FormInputs panel(int type, Changes changes) {
    FormInputs in = FormInputs::defaults();
    in.set("ComboBox1", std::to_string(type - 1));
    for (const auto& [control, text] : changes) in.set(control, text);
    return in;
}

std::string describe(const Case& c) {
    std::string text = "type " + std::to_string(c.type);
    for (const auto& [control, value] : c.changes) text += std::string(" ") + control + "=" + value;
    return text;
}

void expect_checked(const Case* begin, const Case* end) {
    SectionModel reference;
    build_section(reference, read_column_input(panel(3, {})));
    for (const Case* c = begin; c != end; ++c) {
        SectionModel m = reference;
        try {
            build_section(m, read_column_input(panel(c->type, c->changes)));
            if (c->label != nullptr) {
                ADD_FAILURE() << "accepted: " << describe(*c);
                continue;
            }
            // A computed section has fibers, all finite, and some concrete or steel.
            double area = 0;
            for (int i = 1; i <= m.FIB.size(); ++i) {
                EXPECT_TRUE(std::isfinite(m.FIB[i].X) && std::isfinite(m.FIB[i].Y) &&
                            std::isfinite(m.FIB[i].A))
                    << describe(*c) << " fiber " << i;
                area += m.FIB[i].A;
            }
            EXPECT_GT(area, 0) << describe(*c);
        } catch (const InputError& e) {
            if (c->label == nullptr) {
                ADD_FAILURE() << "refused: " << describe(*c) << ": " << e.what();
                continue;
            }
            EXPECT_NE(std::string(e.what()).find(std::string("“") + c->label + "”"),
                      std::string::npos)
                << describe(*c) << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("超出允许范围"), std::string::npos) << e.what();
            EXPECT_EQ(static_cast<const SectionVars&>(m),
                      static_cast<const SectionVars&>(reference))
                << describe(*c);
            EXPECT_EQ(m.FIB, reference.FIB) << describe(*c);
        }
    }
}

// Mesh counts too small to hold the section's material or its lever arms.
TEST(InputCheck, Meshes) {
    const Case cases[] = {
        {1, {{"Edit12", "2"}}, "X方向划分网格数量"},  // no core cells at all
        {1, {{"Edit13", "4"}}, "Y方向划分网格数量"},
        {6, {{"Edit12", "2"}, {"Edit13", "2"}}, "X方向划分网格数量"},
        {5, {{"Edit12", "0"}}, "环向划分网格数量"},  // no fibers
        {2, {{"Edit12", "1"}}, "环向划分网格数量"},  // the whole disc at one point
        {7, {{"Edit12", "2"}}, "环向划分网格数量"},
        {5, {{"Edit13", "0"}}, "径向划分网格数量"},
        {3, {{"Edit50", "1"}}, "翼缘划分网格数量"},
        {4, {{"Edit51", "0"}}, "腹板划分网格数量"},
        {8, {{"Edit50", "2"}}, "钢管内环向划分数量"},
        {8, {{"Edit51", "0"}}, "钢管内径向划分数量"},
        // The coarsest meshes that still represent their sections.
        {1, {{"Edit12", "5"}, {"Edit13", "5"}}, nullptr},
        {6, {{"Edit12", "5"}, {"Edit13", "7"}}, nullptr},
        {2, {{"Edit12", "3"}, {"Edit13", "1"}}, nullptr},
        {3, {{"Edit50", "2"}, {"Edit51", "2"}}, nullptr},
        {8, {{"Edit50", "3"}, {"Edit51", "1"}}, nullptr},
    };
    expect_checked(std::begin(cases), std::end(cases));
}

// Parts that cannot stand where the mesh puts them.
TEST(InputCheck, Geometry) {
    const Case cases[] = {
        {3,
         {{"Edit1", "1500"}, {"Edit2", "1500"}, {"Edit42", "1600"}, {"Edit46", "1600"}},
         "型钢Y方向：截面高度h"},
        {3, {{"Edit47", "2300"}}, "型钢X方向：截面宽度b"},
        {4, {{"Edit43", "2300"}}, "型钢Y方向：截面宽度b"},
        {7,
         {{"Edit42", "2100"}, {"Edit43", "900"}},
         "型钢Y方向：截面高度h"},                     // corners outside the circle
        {1, {{"Edit7", "3000"}}, "X方向钢筋：直径"},  // bars sticking out
        {1, {{"Edit11", "81"}}, "角部钢筋：直径"},
        {1, {{"Edit6", "100"}, {"Edit7", "30"}}, "X方向钢筋：根数"},  // overlapping in a row
        {2, {{"Edit6", "400"}}, "环向钢筋：根数"},                    // overlapping on a ring
        {1,
         {{"Edit5", "2"}, {"Edit7", "50"}, {"Edit3", "60"}},
         "X方向钢筋：排数"},                        // rows 40 apart
        {1, {{"Edit5", "30"}}, "X方向钢筋：排数"},  // rows past the centre
        {8, {{"Edit4", "30"}}, "Y方向钢筋：排数"},
        {2, {{"Edit5", "30"}}, "环向钢筋：排数"},  // rings past the centre
        // Steel shapes in the cover, on the bars, or crossing each other but at their webs.
        {3, {{"Edit42", "2150"}}, "型钢Y方向：截面高度h"},  // inside the section, in the cover
        {4, {{"Edit43", "2130"}}, "型钢Y方向：截面宽度b"},
        {7, {{"Edit42", "2000"}, {"Edit43", "800"}}, "型钢Y方向：截面高度h"},
        {3, {{"Edit42", "2060"}}, "型钢Y方向：截面高度h"},  // a flange on the inner row of bars
        {7, {{"Edit42", "2030"}, {"Edit43", "100"}}, "型钢Y方向：截面高度h"},  // on a ring bar
        {3,
         {{"Edit43", "1000"}, {"Edit46", "800"}, {"Edit47", "1600"}},
         "型钢Y方向：截面宽度b"},                          // flanges crossing
        {3, {{"Edit42", "130"}}, "型钢Y方向：截面高度h"},  // the X web through the Y flanges
        {7, {{"Edit46", "130"}}, "型钢X方向：截面高度h"},
        {8, {{"Edit42", "5000"}}, "钢管：截面高度h"},  // tube larger than the section
        {8, {{"Edit42", "2150"}}, "钢管：截面高度h"},  // crossing the bars
        {8, {{"Edit44", "800"}}, "钢管：翼缘厚度tf"},  // wall as thick as the radius
        {5, {{"Edit3", "1100"}}, "钢管厚度tw"},
        {5, {{"Edit3", "0"}}, "钢管厚度tw"},  // a tube without steel
        // Unusual but meaningful: no bars and no cover, the thinnest tube wall, a large cross just
        // inside the inner ring of bars, flanges touching at their corners, bars of 40 in rows 40
        // apart, a small column.
        {1, {{"Edit3", "0"}, {"Edit5", "0"}, {"Edit4", "0"}, {"Edit10", "0"}}, nullptr},
        {5, {{"Edit3", "1"}}, nullptr},
        {7,
         {{"Edit42", "1700"}, {"Edit43", "1000"}, {"Edit46", "1700"}, {"Edit47", "1000"}},
         nullptr},
        {3, {{"Edit43", "1480"}, {"Edit47", "1480"}}, nullptr},
        {1, {{"Edit7", "40"}, {"Edit9", "40"}}, nullptr},
        {4,
         {{"Edit1", "400"},
          {"Edit2", "600"},
          {"Edit3", "35"},
          {"Edit6", "2"},
          {"Edit8", "3"},
          {"Edit5", "1"},
          {"Edit4", "1"},
          {"Edit42", "300"},
          {"Edit43", "200"},
          {"Edit44", "12"},
          {"Edit45", "8"}},
         nullptr},
    };
    expect_checked(std::begin(cases), std::end(cases));
}

// Strengths, strains and moduli that no material has, and law selectors outside their list.
TEST(InputCheck, Materials) {
    const Case cases[] = {
        {1, {{"Edit14", "-27.5"}, {"Edit18", "-27.5"}}, "核心区混凝土本构(1)：受压屈服强度fc"},
        {2, {{"Edit14", "-27.5"}}, "边缘区混凝土本构：受压屈服强度fc"},
        {1, {{"Edit18", "0"}}, "核心区混凝土本构(1)：受压屈服强度fc"},
        {1, {{"Edit15", "0"}}, "边缘区混凝土本构：屈服强度对应应变e0"},
        {1, {{"Edit19", "0.004"}}, "核心区混凝土本构(1)：屈服强度对应应变e0"},  // beyond ecu
        {8, {{"Edit24", "-0.0035"}}, "核心区混凝土本构(2)：极限强度对应应变ecu"},
        {1, {{"Edit26", "-206000"}}, "钢筋本构：弹性模量 Es"},
        {1, {{"Edit27", "0"}}, "钢筋本构：屈服强度fy"},
        {3, {{"Edit29", "-1"}}, "型钢本构：屈服强度fy"},
        {1, {{"ComboBox2", "-1"}}, "边缘区混凝土本构：本构类型"},
        {1, {{"ComboBox5", "2"}}, "钢筋本构：本构类型"},  // past the last law
        // Unusual but meaningful: the peak at the ultimate strain, an unused fcu of 0, ultra-high
        // performance concrete, high-strength steel.
        {1, {{"Edit19", "0.0035"}}, nullptr},
        {1, {{"Edit17", "0"}}, nullptr},
        {1, {{"Edit14", "150"}, {"Edit18", "150"}}, nullptr},
        {3, {{"Edit27", "1000"}, {"Edit29", "960"}}, nullptr},
    };
    expect_checked(std::begin(cases), std::end(cases));
}

// Finite texts so large (or so small) that products of them overflow or vanish.
TEST(InputCheck, Overflow) {
    const Case cases[] = {
        {1, {{"Edit1", "1e103"}, {"Edit2", "1e103"}}, "截面宽度B"},
        {2, {{"Edit1", "1e200"}}, "直径D"},
        {1, {{"Edit1", "1e-200"}, {"Edit2", "1e-200"}}, "截面宽度B"},  // a section of zero area
        {1, {{"Edit3", "1e200"}}, "保护层厚度as"},
        {1, {{"Edit14", "1e308"}}, "边缘区混凝土本构：受压屈服强度fc"},
        {1, {{"Edit27", "1e308"}}, "钢筋本构：屈服强度fy"},
        {1, {{"Edit26", "1e308"}}, "钢筋本构：弹性模量 Es"},
        {3, {{"Edit43", "1e300"}}, "型钢Y方向：截面宽度b"},
        {1, {{"Edit7", "1"}, {"Edit9", "1e300"}}, "Y方向钢筋：直径"},
        // The bounds themselves still compute: a section of 100 m, a tiny cover.
        {1, {{"Edit1", "100000"}, {"Edit2", "100000"}}, nullptr},
        {1, {{"Edit3", "1e-300"}, {"Edit5", "0"}, {"Edit4", "0"}, {"Edit10", "0"}}, nullptr},
    };
    expect_checked(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace zelqor
