#include "export/opensees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/section_build.h"
#include "text/format.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(OpenSeesSection, DefaultRectangularSection) {
    SectionModel m;
    const std::vector<std::string> lines =
        GEN_OPENSEES_SECTION(m, read_column_input(FormInputs::defaults()));
    ASSERT_EQ(lines.size(), 250u);
    EXPECT_EQ(lines.front(), "section Fiber 1 {");
    EXPECT_EQ(lines[1], "fiber -9.5400E+002 -9.5400E+002 4.4944E+004 2");
    for (size_t k = 245; k <= 248; ++k)
        EXPECT_TRUE(ends_with(lines[k], " 4.9063E+002 11")) << lines[k];
    EXPECT_EQ(lines.back(), "}");
}

TEST(OpenSeesSection, AMaterialNumberChangesOnlyItsFibers) {
    SectionModel m;
    FormInputs in = FormInputs::defaults();
    const std::vector<std::string> before = GEN_OPENSEES_SECTION(m, read_column_input(in));
    in.set(Field::BarTag, "7");
    const std::vector<std::string> after = GEN_OPENSEES_SECTION(m, read_column_input(in));
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (size_t k = 0; k < before.size(); ++k) {
        if (before[k] == after[k]) continue;
        ++changed;
        EXPECT_EQ(after[k], before[k].substr(0, before[k].size() - 2) + "7");
    }
    int bars = 0;
    for (int k = 1; k <= m.FIB.size(); ++k) bars += m.FIB[k].TY == FT_REBAR;
    EXPECT_EQ(changed, bars);
    EXPECT_GT(bars, 0);
}

TEST(OpenSeesSection, DeductionFibersTakeCoreConcreteWithNegativeArea) {
    SectionModel m;
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, "7");  // the composite section with a deduction disc
    in.set(Field::Core1ConcreteTag, "21");
    const std::vector<std::string> lines = GEN_OPENSEES_SECTION(m, read_column_input(in));
    ASSERT_EQ(lines.size(), static_cast<size_t>(m.FIB.size()) + 2);
    int deductions = 0;
    double net_area = 0;  // sum of the written areas, read back from the text
    for (int k = 1; k <= m.FIB.size(); ++k) {
        const TFIB& f = m.FIB[k];
        const std::string& line = lines[static_cast<size_t>(k)];
        net_area += std::stod(line.substr(line.find(' ', line.find(' ', 6) + 1) + 1));
        if (f.TY != FT_CORE_CONCRETE1_DEDUCT) continue;
        ++deductions;
        EXPECT_EQ(line, "fiber " + format_sci5(f.X) + " " + format_sci5(f.Y) + " " +
                            format_sci5(-f.A) + " 21");
    }
    EXPECT_GT(deductions, 0);
    double model_net = 0;
    for (int k = 1; k <= m.FIB.size(); ++k) {
        const TFIB& f = m.FIB[k];
        model_net += f.TY == FT_CORE_CONCRETE1_DEDUCT ? -f.A : f.A;
    }
    EXPECT_NEAR(net_area, model_net, 1e-4 * model_net) << "five digits per fiber";
}

TEST(OpenSeesSection, AnEmptyFiberTableGivesOnlyTheBraces) {
    EXPECT_EQ(opensees_section_lines(OneBased<TFIB>{}, OpenSeesMaterials{}),
              (std::vector<std::string>{"section Fiber 1 {", "}"}));
}

TEST(OpenSeesSection, ABadMaterialNumberLeavesTheSectionAsItWas) {
    SectionModel m;
    build_section(m, read_column_input(FormInputs::defaults()));
    const int fibers = m.FIB.size();
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionWidth, "2400");
    in.set(Field::Core2ConcreteTag, "3a");
    EXPECT_THROW(GEN_OPENSEES_SECTION(m, read_column_input(in)), InputError);
    EXPECT_EQ(m.FIB.size(), fibers);
    EXPECT_EQ(m.SEC_B, 2200.0);
}

TEST(OpenSeesOptions, MaterialsComeBeforeTheSameSection) {
    SectionModel m;
    FormInputs in = FormInputs::defaults();
    const std::vector<std::string> plain = GEN_OPENSEES_SECTION(m, read_column_input(in));
    in.set(Field::OpenSeesMaterials, "1");
    const std::vector<std::string> lines = GEN_OPENSEES_SECTION(m, read_column_input(in));
    // The default section uses the edge and core concrete 1 and the bars, not core 2 or shapes.
    const std::vector<std::string> materials = {
        "uniaxialMaterial Concrete01 1 -2.7500E+001 -2.0000E-003 -2.7500E+001 -3.5000E-003",
        "uniaxialMaterial Concrete01 2 -2.7500E+001 -2.0000E-003 -2.7500E+001 -3.5000E-003",
        "uniaxialMaterial Steel01 11 3.3000E+002 2.0600E+005 0.0000E+000"};
    ASSERT_EQ(lines.size(), materials.size() + plain.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), materials);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), plain);
}

TEST(OpenSeesOptions, TheTorsionalStiffnessOnlyFor3dModels) {
    struct Case {
        const char* three_d;
        const char* GJ;
        const char* first_line;  // nullptr: refused
    };
    const Case cases[] = {
        {"0", "4.76e16", "section Fiber 1 {"},
        {"0", "abc", "section Fiber 1 {"},  // not read for a 2D section
        {"1", "4.76e16", "section Fiber 1 -GJ 4.7600E+016 {"},
        {"1", " 1e12 ", "section Fiber 1 -GJ 1.0000E+012 {"},
        {"1", "abc", nullptr},
        {"1", "", nullptr},
        {"1", "0", nullptr},
        {"1", "-5e10", nullptr},
        {"1", "1e31", nullptr},
    };
    for (const Case& c : cases) {
        SectionModel m;
        FormInputs in = FormInputs::defaults();
        in.set(Field::OpenSees3d, c.three_d);
        in.set(Field::OpenSeesGj, c.GJ);
        const std::string name = std::string(c.three_d) + " \"" + c.GJ + "\"";
        if (c.first_line == nullptr) {
            try {
                GEN_OPENSEES_SECTION(m, read_column_input(in));
                ADD_FAILURE() << name << " was accepted";
            } catch (const InputError& e) {
                const std::string message = e.what();
                EXPECT_NE(message.find("“抗扭刚度GJ(N·mm²)”"), std::string::npos) << message;
                EXPECT_NE(message.find(c.GJ), std::string::npos) << message;
            }
            EXPECT_EQ(m.FIB.size(), 0) << name << ": the model changed";
            continue;
        }
        const std::vector<std::string> lines = GEN_OPENSEES_SECTION(m, read_column_input(in));
        EXPECT_EQ(lines.front(), c.first_line) << name;
        EXPECT_EQ(lines.size(), 250u) << name;
    }
}

TEST(OpenSeesOptions, ACheckBoxHoldsZeroOrOne) {
    for (Field field : {Field::OpenSeesMaterials, Field::OpenSees3d}) {
        for (const char* text : {"2", "-1", "yes", ""}) {
            FormInputs in = FormInputs::defaults();
            in.set(field, text);
            SectionModel m;
            try {
                GEN_OPENSEES_SECTION(m, read_column_input(in));
                ADD_FAILURE() << field << " \"" << text << "\" was accepted";
            } catch (const InputError& e) {
                EXPECT_NE(std::string(e.what()).find(field_label(field, 1)), std::string::npos)
                    << e.what();
            }
        }
    }
}

TEST(OpenSeesOptions, ZonesSharingANumberMustShareTheirMaterial) {
    SectionModel m;
    build_section(m, read_column_input(FormInputs::defaults()));
    FormInputs in = FormInputs::defaults();
    in.set(Field::OpenSeesMaterials, "1");
    in.set(Field::Core1ConcreteTag, "1");  // core concrete 1 under the edge concrete's number
    const std::vector<std::string> shared = GEN_OPENSEES_SECTION(m, read_column_input(in));
    EXPECT_EQ(shared[0].rfind("uniaxialMaterial Concrete01 1 ", 0), 0u);
    EXPECT_EQ(shared[1].rfind("uniaxialMaterial Steel01 11 ", 0), 0u) << "written once";
    EXPECT_EQ(shared[2], "section Fiber 1 {");

    in.set(Field::Core1ConcreteFc, "30");  // now the two materials differ
    in.set(Field::SectionWidth, "2400");
    try {
        GEN_OPENSEES_SECTION(m, read_column_input(in));
        ADD_FAILURE() << "two materials under one number were accepted";
    } catch (const InputError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("“核心区混凝土本构(1)：OPENSEES材料编号”为 1"), std::string::npos)
            << message;
        EXPECT_NE(message.find("“边缘区混凝土本构：OPENSEES材料编号”"), std::string::npos)
            << message;
    }
    EXPECT_EQ(m.SEC_B, 2200.0) << "the model changed";

    in.set(Field::OpenSeesMaterials,
           "0");  // without the materials, sharing a number is the user's choice
    EXPECT_EQ(GEN_OPENSEES_SECTION(m, read_column_input(in)).front(), "section Fiber 1 {");
}

TEST(OpenSeesFiberCount, AWarningPastTenThousandFibers) {
    OneBased<TFIB> fib;
    fib.resize(kOpenSeesMostFibers);
    EXPECT_EQ(opensees_fiber_warning(fib), "");
    fib.push_back(TFIB{});
    const std::string warning = opensees_fiber_warning(fib);
    EXPECT_NE(warning.find("10001"), std::string::npos) << warning;
    EXPECT_NE(warning.find("OpenSees 3.8"), std::string::npos) << warning;

    // A fine mesh of the default section: 101 × 100 concrete cells and the bars.
    FormInputs in = FormInputs::defaults();
    in.set(Field::MeshDivisionsX, "101");
    in.set(Field::MeshDivisionsY, "100");
    SectionModel m;
    GEN_OPENSEES_SECTION(m, read_column_input(in));
    EXPECT_GT(m.FIB.size(), kOpenSeesMostFibers);
    EXPECT_NE(opensees_fiber_warning(m.FIB).find(format_int(m.FIB.size())), std::string::npos);
}

}  // namespace
}  // namespace zelqor
