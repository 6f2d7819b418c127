#include "forces/force_import.h"

#include <filesystem>

#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

std::string encoding_name(TextEncoding e) {
    switch (e) {
        case TextEncoding::Utf8Bom: return text::tr_text("forces", "UTF-8（带 BOM）");
        case TextEncoding::Utf16LE: return "UTF-16 LE";
        case TextEncoding::Utf16BE: return "UTF-16 BE";
        case TextEncoding::Gb18030: return text::tr_text("forces", "GB18030（GBK）");
        default: return "UTF-8";
    }
}

int column_number(const FormInputs& in, Field box) {
    const int column = in.integer(box);
    if (column < 1 || column > kCsvMaxFields) {
        throw InputError(text::fill(
            text::tr_text("forces", "“%1”为 %2，超出允许范围：列号应为 1 到 40 之间的整数。"),
            {text::tr_text("model", field_label(box, 1).c_str()), format_int(column)}));
    }
    return column;
}

// The three force factors, in the order P, MX, MY.
ForceSettings read_factors(const FormInputs& in) {
    ForceSettings s;
    s.AMP_P = in.real(Field::ForceFactorP);
    s.AMP_MX = in.real(Field::ForceFactorMx);
    s.AMP_MY = in.real(Field::ForceFactorMy);
    return s;
}

}  // namespace

ForceSettings read_force_settings(const FormInputs& in, ColumnChoice choice) {
    ForceSettings s = read_factors(in);
    if (choice == ColumnChoice::Numbered) {
        ForceColumns c;
        c.P = column_number(in, Field::ForceColumnP);
        c.MX = column_number(in, Field::ForceColumnMx);
        c.MY = column_number(in, Field::ForceColumnMy);
        s.columns = c;
    }
    return s;
}

std::string force_count_caption(int NLOAD) {
    return text::fill(text::tr_text("forces", "导入内力组合的总数量 = %1"), {format_int(NLOAD)});
}

std::string force_source_caption(const std::string& name, const ForceTable& table) {
    const bool title = table.display.header_row() == 1;
    const std::string layout = title && table.units_row
                                   ? text::tr_text("forces", "含 TABLE 标题行和单位行")
                               : title           ? text::tr_text("forces", "含 TABLE 标题行")
                               : table.units_row ? text::tr_text("forces", "含单位行")
                                                 : text::tr_text("forces", "首行为表头");
    return text::fill(
        text::tr_text("forces", "文件 %1，编码 %2，%3，P 取第 %4 列，MX 取第 %5 列，MY 取第 %6 列"),
        {name, encoding_name(table.encoding), layout, format_int(table.columns.P),
         format_int(table.columns.MX), format_int(table.columns.MY)});
}

namespace {

// Puts a table read with settings `s` from the file `name` into the model and the view, at once.
void take_force_table(SectionModel& m, ForceTable table, const std::string& name,
                      const ForceSettings& s, ForceImportView& view) {
    std::string source = force_source_caption(name, table);
    std::vector<CombinationLabel> labels = combination_labels(table.display, table.units_row);
    ForceImportView shown{std::move(table.display), force_count_caption(table.FORCE.size()),
                          std::move(source), std::move(labels), FORCE_STATISTICS(table.FORCE)};

    m.FORCE.swap(table.FORCE);
    m.COL_P = table.columns.P;
    m.COL_MX = table.columns.MX;
    m.COL_MY = table.columns.MY;
    m.AMP_P = s.AMP_P;
    m.AMP_MX = s.AMP_MX;
    m.AMP_MY = s.AMP_MY;
    view = std::move(shown);
}

}  // namespace

void LOAD_ETABS_FORCE(SectionModel& m, const std::string& path, const FormInputs& in,
                      ForceImportView& view, ColumnChoice choice) {
    const ForceSettings s = read_force_settings(in, choice);
    const std::string name = std::filesystem::path(path).filename().string();
    take_force_table(m, read_force_file(path, s.columns), name, s, view);
}

void LOAD_FORCE_TABLE(SectionModel& m, std::string bytes, const std::string& name,
                      const FormInputs& in, ForceImportView& view) {
    const ForceSettings s = read_force_settings(in, ColumnChoice::ByName);
    take_force_table(m, read_force_table(std::move(bytes), s.columns), name, s, view);
}

void READ_FORCE_FACTORS(SectionModel& m, const FormInputs& in) {
    const ForceSettings factors = read_factors(in);
    m.AMP_P = factors.AMP_P;
    m.AMP_MX = factors.AMP_MX;
    m.AMP_MY = factors.AMP_MY;
}

}  // namespace zelqor
