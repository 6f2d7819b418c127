// Building files and force files the check refuses, each with a message that names the file,
// the line and what is allowed.
#include <gtest/gtest.h>

#include "building/building_check.h"
#include "building/building_file.h"
#include "building_fixture.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using test::TempFolder;

struct Refusal {
    const char* what;
    const char* zbld;                  // the building file's text; "" keeps the fixture's
    const char* forces;                // the force file's text; "" keeps the fixture's
    std::vector<std::string> message;  // parts the message holds, "{dir}" for the folder
};

std::string building_text(const std::string& rules) {
    return "{\n \"format\": \"zelqor-building\",\n \"version\": 1,\n \"forces\": "
           "\"forces/columns.csv\",\n \"rules\": " +
           rules + "\n}\n";
}

std::string refusal_message(const Refusal& r, const TempFolder& folder) {
    const std::string zbld = test::test_building().write(folder);
    if (*r.zbld) test::write_text(zbld, r.zbld);
    if (*r.forces) test::write_text(folder.file("forces/columns.csv"), r.forces);
    try {
        SurfaceCache cache;
        run_building_check(read_building_file(zbld), cache, 1);
    } catch (const InputError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(BuildingRefusal, EachBadInputIsRefusedNamingFileAndLine) {
    const std::string missing_section = building_text(R"([
  {"section": "sections/A.zsec", "columns": ["C1"]},
  {"section": "sections/none.zsec"}
 ])");
    const std::string unknown_story = building_text(R"([
  {"section": "sections/A.zsec", "stories": [{"from": "L1", "to": "L9"}]}
 ])");
    const std::string bad_range = building_text(R"([
  {"section": "sections/A.zsec", "columns": [{"from": "C1", "to": "D4"}]}
 ])");
    const std::string long_range = building_text(R"([
  {"section": "sections/A.zsec", "columns": [{"from": "C1", "to": "C99999999999"}]}
 ])");
    const std::string unknown_key = building_text(R"([
  {"section": "sections/A.zsec", "column": ["C1"]}
 ])");
    const std::string duplicate_rows =
        "Story,Column,Load,Loc,P,V2,V3,T,M2,M3\n"
        "L1,C1,DCON1,0,-800,1,1,0,10,20\n"
        "L1,C1,DCON1,3.6,-790,1,1,0,10,20\n"
        "L1,C1,DCON1,0.0,-780,1,1,0,10,20\n";
    const std::string no_labels = "P,V2,V3,T,M2,M3\n-800,1,1,0,10,20\n";
    const std::string bad_number =
        "Story,Column,Load,Loc,P,V2,V3,T,M2,M3\nL1,C1,DCON1,0,-8x0,1,1,0,10,20\n";
    const std::string header_only = "Story,Column,Load,Loc,P,V2,V3,T,M2,M3\n";
    const Refusal refusals[] = {
        {"a rule naming a missing section file",
         missing_section.c_str(),
         "",
         {"{dir}building.zbld", "第 7 行", "第 2 条规则", "sections/none.zsec"}},
        {"a story range end not in the force file",
         unknown_story.c_str(),
         "",
         {"{dir}building.zbld", "第 6 行", "楼层“L9”", "forces/columns.csv"}},
        {"a column range across prefixes",
         bad_range.c_str(),
         "",
         {"{dir}building.zbld", "第 6 行", "“C1”到“D4”", "同一前缀加数字"}},
        {"an unknown key in a rule",
         unknown_key.c_str(),
         "",
         {"{dir}building.zbld", "第 6 行", "“column”",
          "section、columns、stories、position 和 height"}},
        {"a missing force file",
         "{\"format\": \"zelqor-building\", \"version\": 1, \"forces\": \"none.csv\", "
         "\"rules\": [{\"section\": \"sections/A.zsec\"}]}",
         "",
         {"{dir}building.zbld", "“none.csv”无法使用：文件或文件夹不存在", "{dir}none.csv"}},
        {"a key written twice",
         "{\"format\": \"zelqor-building\", \"version\": 1, \"version\": 2, \"forces\": "
         "\"forces/columns.csv\", \"rules\": [{\"section\": \"sections/A.zsec\"}]}",
         "",
         {"{dir}building.zbld", "已损坏", "“version”写了两次"}},
        {"a key written twice in a rule",
         "{\"format\": \"zelqor-building\", \"version\": 1, \"forces\": "
         "\"forces/columns.csv\",\n \"rules\": [{\"section\": \"sections/A.zsec\", "
         "\"section\": \"sections/B.zsec\"}]}",
         "",
         {"{dir}building.zbld", "“section”写了两次"}},
        {"a column range whose number has too many digits",
         long_range.c_str(),
         "",
         {"第 6 行", "“C99999999999”有 11 位", "最多 9 位数字"}},
        {"not a building file",
         "{\"format\": \"zelqor-section\"}",
         "",
         {"{dir}building.zbld", "不是 Zelqor 整楼验算文件"}},
        {"an unknown seismic grade",
         "{\"format\": \"zelqor-building\", \"version\": 2, \"forces\": "
         "\"forces/columns.csv\", \"rules\": [{\"section\": \"sections/A.zsec\"}], "
         "\"design\": {\"code\": \"gb50010\", \"seismic_grade\": \"grade5\"}}",
         "",
         {"{dir}building.zbld", "已损坏", "“seismic_grade”的值“grade5”无效", "grade1、grade2"}},
        {"a design without its code",
         "{\"format\": \"zelqor-building\", \"version\": 2, \"forces\": "
         "\"forces/columns.csv\", \"rules\": [{\"section\": \"sections/A.zsec\"}], "
         "\"design\": {\"seismic_grade\": \"grade2\"}}",
         "",
         {"{dir}building.zbld", "“code”应为 \"gb50010\""}},
        {"a rule's height that is no length",
         "{\"format\": \"zelqor-building\", \"version\": 2, \"forces\": "
         "\"forces/columns.csv\",\n \"rules\": [{\"section\": \"sections/A.zsec\", "
         "\"height\": -3}]}",
         "",
         {"{dir}building.zbld", "第 1 条规则", "“height”的值“-3”无效", "大于 0"}},
        {"a rule's unknown column position",
         "{\"format\": \"zelqor-building\", \"version\": 2, \"forces\": "
         "\"forces/columns.csv\",\n \"rules\": [{\"section\": \"sections/A.zsec\", "
         "\"position\": \"edge\"}]}",
         "",
         {"{dir}building.zbld", "第 1 条规则", "“position”的值“edge”无效", "corner"}},
        {"a newer version",
         "{\"format\": \"zelqor-building\", \"version\": 3}",
         "",
         {"{dir}building.zbld", "版本为 3"}},
        {"two rows of the same member, case and station",
         "",
         duplicate_rows.c_str(),
         {"{dir}forces/columns.csv", "第 4 行与第 2 行重复", "“DCON1”", "位置“0.0”"}},
        {"a force file without story and column labels",
         "",
         no_labels.c_str(),
         {"{dir}forces/columns.csv", "“Story”列", "Column"}},
        {"a force that is not a number",
         "",
         bad_number.c_str(),
         {"内力文件“{dir}forces/columns.csv”第 2 行", "“-8x0”"}},
        {"a force file without rows",
         "",
         header_only.c_str(),
         {"{dir}forces/columns.csv", "没有内力行"}},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        TempFolder folder;
        const std::string message = refusal_message(r, folder);
        const std::string dir = folder.file("");
        for (std::string part : r.message) {
            if (part.find("{dir}") == 0) part = dir + part.substr(5);
            if (part.find("{dir}") != std::string::npos) part.replace(part.find("{dir}"), 5, dir);
            EXPECT_NE(message.find(part), std::string::npos) << message << "\nlacks " << part;
        }
    }
}

}  // namespace
}  // namespace zelqor
