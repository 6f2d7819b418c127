#include "forces/force_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "text/input_error.h"

namespace zelqor {
namespace {

std::string data_file(const char* name) { return std::string(ZELQOR_TEST_DATA_DIR) + "/" + name; }

using Rows = ForceStatisticsTable;

TEST(LoadEtabsForce, ReadsAMultiStoryExportOfTheOldLayout) {
    SectionModel m;
    ForceImportView view;
    LOAD_ETABS_FORCE(m, data_file("etabs_columns_old.csv"), FormInputs::defaults(), view);

    ASSERT_EQ(m.FORCE.size(), 14);
    EXPECT_EQ(view.count_caption, "导入内力组合的总数量 = 14");
    EXPECT_EQ(m.COL_P, 5);
    EXPECT_EQ(m.COL_MX, 10);
    EXPECT_EQ(m.COL_MY, 9);
    EXPECT_EQ(m.AMP_P, 1.0);
    // STORY3 DCON1 at 0: P -812.35, M2 -15.62, M3 48.33.
    EXPECT_EQ(m.FORCE[1].P, 812.35);
    EXPECT_EQ(m.FORCE[1].MX, 48.33);
    EXPECT_EQ(m.FORCE[1].MY, -15.62);
    // STORY1 DCON3 at 4.2, tension: P 169.
    EXPECT_EQ(m.FORCE[14].P, -169.0);
    EXPECT_EQ(m.FORCE[14].MX, 195.65);

    ASSERT_EQ(view.display.row_count(), 15);
    EXPECT_EQ(view.display.row(0)[4], "P");
    EXPECT_EQ(view.display.row(9)[0], "STORY1");
    EXPECT_EQ(view.display.row(9)[2], "DCON1");

    // N,max: STORY1 DCON1 at 0 (P 2461.73, M3 35.62, M2 -11.5, a half rounded away from zero);
    // N,min: the tension of DCON3 at 4.2; Mx,max: DCON3 at 0 (|M3| 210.45);
    // My,max: DCON2 at 0 of STORY1 (|M2| 95.18).
    const Rows expected = {{{"Case", "P", "Mx", "My"},
                            {"N,max", "2462", "36", "-12"},
                            {"N,min", "-169", "196", "81"},
                            {"Mx,max", "-152", "-210", "-88"},
                            {"My,max", "1984", "-197", "-95"}}};
    EXPECT_EQ(view.statistics, expected);
}

TEST(LoadEtabsForce, ReadsTheNewLayoutByColumnNumberAndByName) {
    FormInputs in = FormInputs::defaults();
    in.set(Field::ForceColumnP, "8");
    in.set(Field::ForceColumnMx, "13");
    in.set(Field::ForceColumnMy, "12");
    const Rows expected = {{{"Case", "P", "Mx", "My"},
                            {"N,max", "2531", "25", "-7"},
                            {"N,min", "-310", "180", "60"},
                            {"Mx,max", "-310", "180", "60"},
                            {"My,max", "1403", "-90", "-65"}}};
    for (ColumnChoice choice : {ColumnChoice::Numbered, ColumnChoice::ByName}) {
        SectionModel m;
        ForceImportView view;
        LOAD_ETABS_FORCE(m, data_file("etabs_columns_new.csv"),
                         choice == ColumnChoice::ByName ? FormInputs::defaults() : in, view,
                         choice);
        EXPECT_EQ(m.FORCE.size(), 6);
        EXPECT_EQ(view.count_caption, "导入内力组合的总数量 = 6");
        EXPECT_EQ(m.COL_P, 8);
        EXPECT_EQ(m.COL_MX, 13);
        EXPECT_EQ(m.COL_MY, 12);
        EXPECT_EQ(m.FORCE[4].P, 1402.75);
        EXPECT_EQ(view.display.row_count(), 9);
        EXPECT_EQ(view.statistics, expected);
    }
}

TEST(LoadEtabsForce, ReadsEveryEncodingAlike) {
    for (const char* name :
         {"forces_gb18030.csv", "forces_utf16le.csv", "forces_utf16be.csv", "forces_utf8bom.csv"}) {
        SectionModel m;
        ForceImportView view;
        LOAD_ETABS_FORCE(m, data_file(name), FormInputs::defaults(), view);
        ASSERT_EQ(m.FORCE.size(), 3) << name;
        EXPECT_EQ(m.FORCE[1].P, 812.5) << name;
        EXPECT_EQ(m.FORCE[3].MX, -210.45) << name;
        EXPECT_EQ(m.FORCE[3].MY, -88.3) << name;
        EXPECT_EQ(view.display.row(0)[0], "楼层") << name;
        EXPECT_EQ(view.display.row(3)[2], "地震组合") << name;
    }
}

// Everything an import may change, to compare before and after a refused one.
struct Snapshot {
    std::vector<std::array<double, 3>> forces;
    int nload, col_p, col_mx, col_my;
    double amp_p, amp_mx, amp_my;
    std::string caption;
    ForceDisplayRow first_row;
    int rows;
    Rows statistics;

    Snapshot(const SectionModel& m, const ForceImportView& v)
        : nload(m.FORCE.size()),
          col_p(m.COL_P),
          col_mx(m.COL_MX),
          col_my(m.COL_MY),
          amp_p(m.AMP_P),
          amp_mx(m.AMP_MX),
          amp_my(m.AMP_MY),
          caption(v.count_caption),
          first_row(v.display.row(1)),
          rows(v.display.row_count()),
          statistics(v.statistics) {
        for (const TFORCE& f : m.FORCE) forces.push_back({f.P, f.MX, f.MY});
    }
    bool operator==(const Snapshot&) const = default;
};

TEST(LoadEtabsForce, ARefusedImportChangesNothing) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "zelqor_force_import_test";
    std::filesystem::create_directories(dir);
    const std::string bad_file = (dir / "bad.csv").string();
    {
        // Good lines, then one with a bad moment: nothing of it may be kept.
        std::ofstream out(bad_file, std::ios::binary);
        out << "Story,Column,Load,Loc,P,V2,V3,T,M2,M3\r\nS,C,D,0,-1,0,0,0,1,2\r\nS,C,D,0,-1,0,0,0,"
               "1,2O\r\n";
    }
    FormInputs settings = FormInputs::defaults();
    settings.set(Field::ForceFactorP, "1.5");
    settings.set(Field::ForceColumnP, "5");
    SectionModel m;
    ForceImportView view;
    LOAD_ETABS_FORCE(m, data_file("etabs_columns_old.csv"), settings, view);
    const Snapshot before(m, view);

    struct Attempt {
        std::string path;
        Field field;
        const char* text;
        const char* says;
    };
    const Attempt attempts[] = {
        {bad_file, Field::ForceFactorP, "1.0", "第 3 行第 10 列（弯矩MX）的内容“2O”"},
        {(dir / "missing.csv").string(), Field::ForceFactorP, "1.0", "missing.csv"},
        {dir.string(), Field::ForceFactorP, "1.0", "文件夹"},
        {data_file("etabs_columns_new.csv"), Field::ForceFactorP, "1.0",
         "第 3 行第 5 列（轴力P）是空的"},
        {data_file("etabs_columns_new.csv"), Field::ForceFactorMy, "1,5", "“1,5”"},
        {data_file("etabs_columns_new.csv"), Field::ForceColumnP, "0", "1 到 40"},
        {data_file("etabs_columns_new.csv"), Field::ForceColumnMy, "41", "1 到 40"},
        {data_file("etabs_columns_new.csv"), Field::ForceColumnMx, "5.5", "“5.5”"},
    };
    for (const Attempt& a : attempts) {
        FormInputs in = settings;
        in.set(Field::ForceFactorP,
               "2.0");  // a factor that would change if the import went through
        in.set(a.field, a.text);
        try {
            LOAD_ETABS_FORCE(m, a.path, in, view);
            ADD_FAILURE() << a.path << " was imported";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(a.says), std::string::npos) << e.what();
        }
        EXPECT_TRUE(Snapshot(m, view) == before) << a.path << " " << a.field;
    }
    std::filesystem::remove_all(dir);
}

TEST(ReadForceFactors, TakesAllThreeOrNone) {
    SectionModel m;
    ForceImportView view;
    LOAD_ETABS_FORCE(m, data_file("etabs_columns_old.csv"), FormInputs::defaults(), view);
    FormInputs in = FormInputs::defaults();
    in.set(Field::ForceFactorP, "1.5");
    in.set(Field::ForceFactorMx, "1.2");
    in.set(Field::ForceFactorMy, "abc");
    EXPECT_THROW(READ_FORCE_FACTORS(m, in), InputError);
    EXPECT_EQ(m.AMP_P, 1.0);
    EXPECT_EQ(m.AMP_MX, 1.0);
    in.set(Field::ForceFactorMy, "0.8");
    READ_FORCE_FACTORS(m, in);
    EXPECT_EQ(m.AMP_P, 1.5);
    EXPECT_EQ(m.AMP_MX, 1.2);
    EXPECT_EQ(m.AMP_MY, 0.8);
    EXPECT_EQ(m.FORCE[1].P, 812.35) << "the factors are never applied to the stored forces";
}

}  // namespace
}  // namespace zelqor
