#include "names/section_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "names/field_controls.h"
#include "text/file_io.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

SectionFile sample_file() {
    SectionFile file;
    set_control_text(file.inputs, "ComboBox1", "7");
    set_control_text(file.inputs, "Edit1", "1800");
    set_control_text(file.inputs, "Edit42", "1400");
    set_control_text(file.inputs, "Edit33", "20");
    set_control_text(file.inputs, "Edit14",
                     "abc");  // a text the user typed is kept as typed, even a bad one
    file.colours.CLR_CONC0 = rgb(1, 2, 3);
    file.colours.CLR_STEEL = rgb(0xAB, 0xCD, 0xEF);
    return file;
}

TEST(SectionFile, RoundTripKeepsEveryTextAndColourAndTheBytes) {
    const SectionFile file = sample_file();
    const std::string text = section_file_text(file);
    const SectionFile back = parse_section_file(text, "a.zsec");
    EXPECT_EQ(back.inputs.texts(), file.inputs.texts());
    EXPECT_EQ(back.colours.CLR_CONC0, rgb(1, 2, 3));
    EXPECT_EQ(back.colours.CLR_STEEL, rgb(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(section_file_text(back), text);
    EXPECT_NE(text.find("\"section\": \"矩形叠合柱\""), std::string::npos);
    EXPECT_NE(text.find("\"Edit42\": \"1400\""), std::string::npos);
}

// The controls added after these files were saved: the parameters of the later laws (grade,
// confinement, hardening, fracture), the net-concrete check box, the grade selectors with their
// value choices and the OpenSees page's options. A file without them opens them at their
// defaults ("自定义": the file's boxes are used as they are).
const std::set<std::string> kLaterControls = {"Edit73",
                                              "Edit74",
                                              "Edit75",
                                              "Edit76",
                                              "Edit77",
                                              "Edit78",
                                              "Edit79",
                                              "Edit80",
                                              "Edit81",
                                              "Edit82",
                                              "Edit83",
                                              "Edit84",
                                              "Edit85",
                                              "Edit86",
                                              "Edit87",
                                              "Edit88",
                                              "CheckBox1",
                                              "ComboBox8",
                                              "ComboBox9",
                                              "ComboBox10",
                                              "ComboBox11",
                                              "ComboBox12",
                                              "ComboBox13",
                                              "ComboBox14",
                                              "ComboBox15",
                                              "ComboBox16",
                                              "ComboBox17",
                                              "CheckBox2",
                                              "CheckBox3",
                                              "Edit89",
                                              "DesignCodeSelector",
                                              "SeismicGradeSelector",
                                              "StructureTypeSelector",
                                              "ColumnPositionSelector",
                                              "SeismicCombinationsEdit"};

// A section file's text without the lines of the given controls (the comma of a line left last
// in its object goes too).
std::string without_controls(const std::string& text, const std::set<std::string>& controls) {
    std::string out;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(begin, end - begin);
        bool drop = false;
        for (const std::string& c : controls)
            drop = drop || line.find("\"" + c + "\":") != std::string::npos;
        if (!drop) out += line;
        begin = end;
    }
    for (size_t at; (at = out.find(",\n }")) != std::string::npos;) out.erase(at, 1);
    return out;
}

// Files saved by the program before the typed column input: they open to the texts and colours
// they were saved with (the later law parameters at their defaults), and saving them again gives
// the same bytes plus the lines of those later parameters.
TEST(SectionFile, FilesSavedBeforeOpenTheSame) {
    struct Saved {
        const char* name;
        std::map<std::string, std::string> texts;
        Colour bar;
    };
    const Saved saved[] = {
        {"golden_type3.zsec",
         {{"ComboBox1", "2"},
          {"Edit1", "1800"},
          {"Edit2", "1600"},
          {"Edit42", "1000"},
          {"Edit46", "1100"},
          {"Edit14", "32.4"},
          {"Edit27", "400"},
          {"Edit33", "12"},
          {"Edit3", "40"}},
         rgb(0x33, 0x66, 0x99)},
        {"golden_type8.zsec",
         {{"ComboBox1", "7"},
          {"Edit1", "1500"},
          {"Edit42", "900"},
          {"Edit44", "25"},
          {"Edit22", "19.1"},
          {"Edit30", "5000"},
          {"Edit50", "12"}},
         rgb(255, 0, 0)},
    };
    for (const Saved& s : saved) {
        SCOPED_TRACE(s.name);
        const std::string path = std::string(ZELQOR_TEST_DATA_DIR) + "/" + s.name;
        const SectionFile file = read_section_file(path);
        for (const auto& [control, text] : s.texts)
            EXPECT_EQ(control_text(file.inputs, control), text) << control;
        EXPECT_EQ(file.colours.CLR_BAR, s.bar);
        EXPECT_EQ(file.inputs.texts().size(), FormInputs::defaults().texts().size());
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        const std::string again = section_file_text(file);
        EXPECT_EQ(without_controls(again, kLaterControls), bytes);
        for (const std::string& c : kLaterControls) {
            EXPECT_EQ(control_text(file.inputs, c), control_text(FormInputs::defaults(), c)) << c;
            EXPECT_NE(again.find("\"" + c + "\": \"" + control_text(file.inputs, c) + "\""),
                      std::string::npos)
                << c;
        }
    }
}

// A section with the later laws chosen (code curve, descending branch, Mander; hardening
// steel) and their parameters typed saves them and opens to the same texts and bytes.
TEST(SectionFile, LaterLawsAndTheirParametersSaveAndOpen) {
    SectionFile file;
    const std::map<std::string, std::string> texts = {
        {"ComboBox2", "1"},  {"Edit73", "30"},    {"ComboBox3", "3"}, {"Edit78", "3.5"},
        {"Edit79", "30000"}, {"Edit80", "0.02"},  {"ComboBox4", "2"}, {"Edit24", "0.004"},
        {"ComboBox5", "1"},  {"Edit85", "0.015"}, {"Edit86", "0.08"}, {"ComboBox6", "1"},
        {"Edit87", "0.005"}, {"Edit88", "0.12"}};
    for (const auto& [control, text] : texts) set_control_text(file.inputs, control, text);
    const std::string path =
        (std::filesystem::temp_directory_path() / "zelqor_later_laws_test.zsec").string();
    write_section_file(path, file);
    const SectionFile back = read_section_file(path);
    std::filesystem::remove(path);
    EXPECT_EQ(back.inputs.texts(), file.inputs.texts());
    for (const auto& [control, text] : texts)
        EXPECT_EQ(control_text(back.inputs, control), text) << control;
    EXPECT_EQ(back.inputs.law_code(Field::Core1ConcreteLaw, 4), 4);
    EXPECT_EQ(back.inputs.law_code(Field::EdgeConcreteLaw, 4), 2);
    EXPECT_EQ(back.inputs.law_code(Field::Core2ConcreteLaw, 4), 3);
    EXPECT_EQ(back.inputs.law_code(Field::SteelLaw, 2), 2);
    EXPECT_EQ(section_file_text(back), section_file_text(file));
}

TEST(SectionFile, MissingControlTakesItsDefault) {
    const std::string text = R"({"format":"zelqor-section","version":1,"controls":{"Edit1":"900"},
        "colours":{"CLR_CONC0":"#FFFF00","CLR_CONC1":"#00FFFF","CLR_CONC2":"#00FF00","CLR_BAR":"#FF0000","CLR_STEEL":"#0000FF"}})";
    const SectionFile file = parse_section_file(text, "x.zsec");
    EXPECT_EQ(control_text(file.inputs, "Edit1"), "900");
    EXPECT_EQ(control_text(file.inputs, "Edit2"), "2200");
    EXPECT_EQ(file.colours.CLR_BAR, rgb(255, 0, 0));
    EXPECT_EQ(file.colours, default_section_colours());  // the defaults, as written
}

TEST(SectionFile, RefusesForeignDamagedNewerAndUnknownType) {
    const std::string colours =
        R"("colours":{"CLR_CONC0":"#FFFF00","CLR_CONC1":"#00FFFF","CLR_CONC2":"#00FF00","CLR_BAR":"#FF0000","CLR_STEEL":"#0000FF"})";
    struct Case {
        std::string text;
        std::string words;  // part of the message
    };
    const Case cases[] = {
        {"Story,Column,Load\n1,C1,DL\n", "不是 Zelqor 截面文件"},
        {R"({"format":"something-else"})", "不是 Zelqor 截面文件"},
        {R"({"format":"zelqor-section","version":1,"controls":{"Edit1":"9)", "已损坏"},
        {R"({"format":"zelqor-section","version":2,"controls":{},)" + colours + "}",
         "比本程序能读取的版本 1 新"},
        // A version too large for any number type is reported as the file writes it.
        {R"({"format":"zelqor-section","version":18446744073709551616123,"controls":{},)" +
             colours + "}",
         "格式版本为 18446744073709551616123，比本程序"},
        {R"({"format":"zelqor-section","version":18446744073709551615,"controls":{},)" + colours +
             "}",
         "格式版本为 18446744073709551615，比本程序"},
        {R"({"format":"zelqor-section","version":0.5,"controls":{},)" + colours + "}",
         "格式版本号 0.5 无效"},
        // A NUL byte in a control's text is shown in the message, which it does not cut short.
        {R"({"format":"zelqor-section","version":1,"controls":{"ComboBox1":"1\u0000x"},)" +
             colours + "}",
         "截面类型“1\\x00x”未知：本程序"},
        {R"({"format":"zelqor-section","version":1,"controls":{"ComboBox1":"8"},)" + colours + "}",
         "截面类型“8”未知"},
        {R"({"format":"zelqor-section","version":1,"controls":{"Edit999":"1"},)" + colours + "}",
         "未知的控件“Edit999”"},
        {R"({"format":"zelqor-section","version":1,"controls":{"Edit1":12},)" + colours + "}",
         "不是文本"},
        {R"({"format":"zelqor-section","version":1,"controls":{},"colours":{"CLR_CONC0":"yellow"}})",
         "CLR_CONC0"},
        // A key written twice is refused, whichever object holds it: the reader would otherwise
        // read another file than the one a person sees.
        {R"({"format":"zelqor-section","version":1,"version":2,"controls":{},)" + colours + "}",
         "“version”写了两次"},
        {R"({"format":"zelqor-section","version":1,"controls":{"Edit1":"800","Edit1":"1200"},)" +
             colours + "}",
         "“Edit1”写了两次"},
    };
    for (const Case& c : cases) {
        try {
            parse_section_file(c.text, "col.zsec");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
        }
    }
}

// A file of a section type this program does not know says how many it knows.
TEST(SectionFile, UnknownTypeMessageCountsTheKinds) {
    SectionFile file;
    file.inputs.set(Field::SectionType, "8");
    try {
        (void)parse_section_file(section_file_text(file), "a.zsec");
        ADD_FAILURE() << "file of item 8 accepted";
    } catch (const InputError& e) {
        EXPECT_STREQ(
            e.what(),
            "截面文件“a.zsec”中的截面类型“8”未知：本程序只认识 8 种截面类型（序号 0 到 7）。");
    }
}

TEST(SectionFile, FailedSaveKeepsThePreviousFile) {
    const auto dir = std::filesystem::temp_directory_path() / "zelqor_section_file_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "col.zsec").string();
    write_section_file(path, sample_file());
    const std::string before = read_whole_file(path, 1 << 20);
    EXPECT_EQ(control_text(read_section_file(path).inputs, "Edit1"), "1800");

    // A folder that does not exist cannot take the file: the message names it.
    const std::string bad = (dir / "missing" / "col.zsec").string();
    EXPECT_THROW(write_section_file(bad, sample_file()), InputError);

    // The previous file stays whole, and no temporary file is left behind.
    EXPECT_EQ(read_whole_file(path, 1 << 20), before);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
    std::filesystem::remove_all(dir);
}

// A write killed between creating its temporary file and the rename leaves FILE.tmpNNNNNN
// beside the target: the next write of the same target removes it, and leaves alone the
// temporaries of other files. A name as long as the system allows is written too.
TEST(SectionFile, NextWriteRemovesStaleTemporariesOfTheSameTarget) {
    const auto dir = std::filesystem::temp_directory_path() / "zelqor_section_file_temps";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "col.zsec").string();
    for (const char* stale :
         {"col.zsec.tmp123456", "col.zsec.tmp7", "other.zsec.tmp123456", "col.zsec.tmp12x"}) {
        std::ofstream((dir / stale).string()) << "half a file";
    }
    write_section_file(path, sample_file());
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names,
              (std::set<std::string>{"col.zsec", "other.zsec.tmp123456", "col.zsec.tmp12x"}));

    const std::string longest = (dir / (std::string(250, 'c') + ".zsec")).string();  // 255 bytes
    write_section_file(longest, sample_file());
    EXPECT_EQ(control_text(read_section_file(longest).inputs, "Edit1"), "1800");
    std::filesystem::remove_all(dir);
}

TEST(SectionFile, UnreadableFileIsRefusedWithItsName) {
    try {
        read_section_file("/nonexistent/folder/c.zsec");
        ADD_FAILURE();
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/folder/c.zsec"), std::string::npos);
    }
}

// A column whose zones have grades chosen and boxes then edited by hand keeps both: the grade
// selectors and their value choices, and the boxes as they were, not the grades' values.
TEST(SectionFile, GradesAndTheBoxesBesideThemSaveAndOpen) {
    SectionFile file;
    const std::map<std::string, std::string> texts = {
        {"ComboBox8", "5"},  {"ComboBox9", "1"},   {"Edit14", "25"},    {"Edit73", "40"},
        {"Edit75", "32500"}, {"ComboBox12", "13"}, {"Edit22", "35.9"},  {"ComboBox14", "3"},
        {"ComboBox15", "0"}, {"Edit27", "350"},    {"ComboBox16", "2"}, {"ComboBox17", "1"},
        {"Edit29", "355"},   {"Edit28", "206000"}};
    for (const auto& [control, text] : texts) set_control_text(file.inputs, control, text);
    const std::string path =
        (std::filesystem::temp_directory_path() / "zelqor_grades_test.zsec").string();
    write_section_file(path, file);
    const SectionFile back = read_section_file(path);
    std::filesystem::remove(path);
    for (const auto& [control, text] : texts)
        EXPECT_EQ(control_text(back.inputs, control), text) << control;
    EXPECT_EQ(back.inputs.texts(), file.inputs.texts());
    EXPECT_EQ(section_file_text(back), section_file_text(file));
    // Each selector's line sits beside its zone's law selector, in the window's order.
    const std::string text = section_file_text(file);
    EXPECT_LT(text.find("\"ComboBox2\""), text.find("\"ComboBox8\""));
    EXPECT_LT(text.find("\"ComboBox8\""), text.find("\"Edit14\""));
    EXPECT_LT(text.find("\"ComboBox6\""), text.find("\"ComboBox16\""));
    EXPECT_LT(text.find("\"ComboBox17\""), text.find("\"Edit28\""));
}

}  // namespace
}  // namespace zelqor
