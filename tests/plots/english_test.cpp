// Pictures and reports drawn in English: the texts the pictures and the report carry, and the
// pixels of an English line where the Chinese one was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "../building/building_fixture.h"
#include "analysis/chains.h"
#include "english_text.h"
#include "i18n/language.h"
#include "input/section_build.h"
#include "materials/law_table.h"
#include "pixels.h"
#include "plots/building_grid.h"
#include "plots/picture_sizes.h"
#include "plots/plot_frame.h"
#include "plots/report.h"
#include "plots/report_laws.h"
#include "plots/section_plot.h"
#include "plots/section_state.h"
#include "section_pictures.h"
#include "text/translate.h"

namespace zelqor {
namespace {

using namespace test;

bool has_chinese(const std::string& text) { return !first_chinese(text).empty(); }

TEST(EnglishPictures, SectionPictureWritesItsSizeLineInEnglish) {
    const SectionModel m = built_section(1);
    const Canvas chinese = section_picture(m);
    const std::string chinese_size = section_size_line(m);
    const LanguageScope english(Language::English);
    const std::string size = section_size_line(m);
    EXPECT_EQ(size, "Outer size B × H = 2200 × 2200 mm");
    EXPECT_EQ(section_size_line(built_section(2)), "Outer diameter D = 2200 mm");
    const Canvas c = section_picture(m);
    const int line = c.text_height() + 2;
    EXPECT_TRUE(text_written_at(c, 8, 6 + line, size));
    EXPECT_FALSE(text_written_at(c, 8, 6 + line, chinese_size));
    EXPECT_TRUE(text_written_at(chinese, 8, 6 + line, chinese_size));
    EXPECT_NE(c.image(), chinese.image());
}

TEST(EnglishPictures, PlotNotesAndLawTextsAreEnglish) {
    const LanguageScope english(Language::English);
    struct Case {
        std::string shown, expected;
    };
    PlotBounds flat;
    flat.xmin = 0, flat.xmax = 1, flat.ymin = 2, flat.ymax = 2;
    const Case cases[] = {
        {bounds_note(PlotBounds{}), "No curve drawn yet"},
        {bounds_note(flat), "The curve range is zero, cannot draw"},
        {section_size_line(built_section(1)), "Outer size B × H = 2200 × 2200 mm"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);
    // What the laws compute: the law's own part comes in English, with its formulas.
    int described = 0;
    for (const MaterialFamily family : {MaterialFamily::Concrete, MaterialFamily::Steel}) {
        for (const Law& law : family_laws(family)) {
            if (law.kernel == FiberLaw::None) continue;
            const std::string text = law_description(law);
            const size_t colon = text.find(": ");
            ASSERT_NE(colon, std::string::npos) << text;
            const std::string own = text.substr(colon + 2);
            EXPECT_FALSE(has_chinese(own)) << own;
            EXPECT_NE(own.find("σ"), std::string::npos) << own;
            ++described;
        }
    }
    EXPECT_GE(described, 6);
}

// English lines are longer than Chinese ones: each still fits the picture it is drawn in.
TEST(EnglishPictures, LongerLinesStillFitTheirPictures) {
    const LanguageScope english(Language::English);
    struct Fit {
        std::string text;
        int room;  // pixels from where the line starts to the picture's edge
    };
    const int frame_inside = 2 * FRAME_SIDE;
    const Fit fits[] = {
        // The section state's colour key, after its scale, and the strain profile's title.
        {text::tr_text("plots",
                       "蓝：受压  红：受拉（颜色深浅按同类材料的最大 |σ|）  ● 黑框：钢材已屈服"),
         STATE_PICTURE_WIDTH - (8 + 21 * 8 + 6)},
        {text::tr_text("plots", "沿弯曲方向的应变"), STATE_PROFILE_WIDTH - 10},
        // Notes centred in the frame of a law plot and a P-M plot.
        {text::tr_text("plots", "应变范围为零，无法绘制曲线"), LAW_PICTURE.width - frame_inside},
        {text::tr_text("plots", "应力全部相等，无法绘制曲线"), LAW_PICTURE.width - frame_inside},
        {text::tr_text("plots", "曲线范围为零，无法绘制"), PM_PICTURE.width - frame_inside},
        {text::tr_text("plots", "尚无弯矩-曲率曲线"), CURVATURE_PICTURE.width - frame_inside},
        {text::tr_text("plots", "截面尺寸必须大于 0，无法绘制。"), SECTION_PICTURE.width - 8},
    };
    const Canvas measure(1, 1);
    for (const Fit& f : fits) {
        EXPECT_FALSE(has_chinese(f.text)) << f.text;
        EXPECT_LE(measure.text_width(f.text), f.room) << f.text;
    }
    // The building grid's key: the colour ramp, then three boxes with their captions, within
    // the narrowest grid picture (420 pixels).
    int key = 8 + 120 + 14;
    for (const std::string& caption :
         {text::tr_text("plots", "大于 1"), text::tr_text("plots", "未指定截面"),
          text::tr_text("plots", "无内力")}) {
        EXPECT_FALSE(has_chinese(caption)) << caption;
        key += 20 + measure.text_width(caption) + 14;
    }
    EXPECT_LE(key - 14, 420);
}

// The width of a cell of the building's picture, found through the picture's own cell lookup.
int grid_cell_width(const BuildingCheck& c, const Canvas& grid, int story, int column) {
    int left = grid.width(), right = -1;
    for (int y = 0; y < grid.height(); y += 5) {  // the cells are 20 pixels high
        for (int x = 0; x < grid.width(); ++x) {
            const auto cell = building_grid_cell(c, x, y);
            if (cell && cell->story == story && cell->column == column) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right - left + 1;
}

TEST(EnglishPictures, BuildingGridCellsHoldTheEnglishMarkAndChineseKeepsItsLayout) {
    test::TempFolder folder;
    SurfaceCache cache;
    const BuildingCheck c =
        run_building_check(read_building_file(test::test_building().write(folder)), cache, 1);
    const auto beyond = std::find_if(c.members.begin(), c.members.end(), [](const MemberCheck& m) {
        return m.governing.state == CapacityState::BeyondAxial;
    });
    ASSERT_NE(beyond, c.members.end());
    const Canvas chinese = draw_building_grid(c);
    EXPECT_EQ(grid_cell_width(c, chinese, beyond->story, beyond->column),
              chinese.text_width("0.00") + 10);

    const LanguageScope english(Language::English);
    const std::string mark = text::tr_text("plots", "超限");
    EXPECT_EQ(mark, "Exceeds");
    const Canvas grid = draw_building_grid(c);
    EXPECT_GE(grid_cell_width(c, grid, beyond->story, beyond->column), grid.text_width(mark) + 8);
    EXPECT_NE(grid.image(), chinese.image());
}

// The default section with both curves, as the window computes it at start-up.
SectionModel default_model(const FormInputs& in) {
    SectionModel m;
    Progress progress;
    store_pm_curves(m, run_pm_chain(m, read_column_input(in), progress));
    store_mm_curve(m, run_mm_chain(m, read_column_input(in), 0.0, progress));
    return m;
}

TEST(EnglishPictures, AnalysisReportHeadingsCaptionsAndPagesAreEnglish) {
    const FormInputs in = FormInputs::defaults();
    const SectionModel m = default_model(in);
    const ColumnInput column = read_column_input(in);
    CapacityCheck check;
    check.NPM = 10;
    check.NMM = 36;
    check.rows.push_back({1, 1000.0, 100.0, -50.0, CapacityState::Ratio, 1.25});
    check.exceeding = 1;

    const LanguageScope english(Language::English);
    const ReportDocument doc =
        analysis_report(m, default_section_colours(), column, &check, "2026-12-17");
    EXPECT_EQ(doc.title, "ZELQOR v1.4 (section analysis program) Analysis report");
    std::vector<std::string> headings, captions, heads;
    bool exceeding_marked = false;
    for (const ReportBlock& b : doc.blocks) {
        if (const auto* h = std::get_if<ReportHeading>(&b)) headings.push_back(h->text);
        if (const auto* row = std::get_if<ReportPictureRow>(&b)) {
            for (const ReportPicture& p : row->pictures) captions.push_back(p.caption);
        }
        if (const auto* t = std::get_if<ReportTable>(&b)) {
            heads.insert(heads.end(), t->header.begin(), t->header.end());
            for (const auto& r : t->rows)
                exceeding_marked = exceeding_marked || r.back() == "Exceeds";
        }
    }
    EXPECT_EQ(headings,
              (std::vector<std::string>{"1 Section", "2 Material laws", "3 PM curves", "4 MM curve",
                                        "5 Forces", "6 Analysis settings", "7 Capacity check"}));
    const std::vector<std::string> wanted_captions = {
        "Section", "PM curve, X direction (angle = 0°)", "PM curve, Y direction (angle = 90°)",
        "Mx-My curve (P = 0.00 kN)"};
    for (const std::string& w : wanted_captions) {
        EXPECT_NE(std::find(captions.begin(), captions.end(), w), captions.end()) << w;
    }
    for (const char* w : {"Item", "Value", "Parameter", "Ratio", "Result"}) {
        EXPECT_NE(std::find(heads.begin(), heads.end(), w), heads.end()) << w;
    }
    EXPECT_TRUE(exceeding_marked);
    for (const std::string& h : headings) EXPECT_FALSE(has_chinese(h)) << h;

    // The page numbers at the foot of the pages, as a PDF reader finds them.
    if (!std::filesystem::exists("/usr/bin/pdftotext")) return;
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("zelqor_english_" + std::to_string(getpid()) + ".pdf"))
                                 .string();
    write_report_file(path, doc);
    FILE* pipe = popen(("/usr/bin/pdftotext '" + path + "' - 2>/dev/null").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
    std::filesystem::remove(path);
    EXPECT_NE(text.find("Page 1 of 5"), std::string::npos) << text.substr(0, 300);
    EXPECT_NE(text.find("Page 5 of 5"), std::string::npos);
    EXPECT_NE(text.find("1 Section"), std::string::npos);
    EXPECT_EQ(text.find("页"), std::string::npos);
}

// Sentences joined into one paragraph keep a blank between them in English.
TEST(EnglishPictures, ReportSentencesAreSpacedApart) {
    const FormInputs in = FormInputs::defaults();
    SectionModel m = default_model(in);
    m.FORCE = {TFORCE{1000, 10, 20}};
    m.AMP_P = m.AMP_MX = m.AMP_MY = 1;
    const ColumnInput column = read_column_input(in);
    const LanguageScope english(Language::English);
    const ReportDocument doc =
        analysis_report(m, default_section_colours(), column, nullptr, "2026-12-17");
    const std::regex run_on("[.)][A-Z]");
    int joined = 0;
    for (const ReportBlock& b : doc.blocks) {
        const auto* p = std::get_if<ReportParagraph>(&b);
        if (p == nullptr) continue;
        EXPECT_FALSE(std::regex_search(p->text, run_on)) << p->text;
        joined += p->text.find("values). The") != std::string::npos;
    }
    EXPECT_EQ(joined, 1);
}

}  // namespace
}  // namespace zelqor
