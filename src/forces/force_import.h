#pragma once
#include <optional>
#include <string>

#include "forces/column_forces.h"
#include "forces/force_file.h"
#include "forces/force_reader.h"
#include "forces/force_statistics.h"
#include "model/form_inputs.h"
#include "model/section_model.h"
#include "text/translate.h"

namespace zelqor {

// What the import page shows about the last import: the file's lines (StringGrid1), the count
// caption (Label66) and the governing combinations (StringGrid2).
struct ForceImportView {
    ForceDisplay display;
    std::string count_caption = text::tr_text("forces", "导入内力组合的总数量");
    // What was found: the file's name, its encoding, its layout and the columns read.
    std::string source_caption;
    // The story, column and load case of each combination (empty: the file names none).
    std::vector<CombinationLabel> labels;
    ForceStatisticsTable statistics = FORCE_STATISTICS(OneBased<TFORCE>{});
};

// How the import finds the columns of P, MX and MY.
enum class ColumnChoice {
    Numbered,  // the column numbers in Field::ForceColumnP, ForceColumnMx, ForceColumnMy
    ByName,    // the header's columns named P, M3 and M2
};

// The settings of an import, converted and checked: the factors (Field::ForceFactorP,
// ForceFactorMx, ForceFactorMy) and, for numbered columns, the column numbers (1 to 40).
struct ForceSettings {
    double AMP_P = 0.0, AMP_MX = 0.0, AMP_MY = 0.0;
    std::optional<ForceColumns> columns;  // none: picked from the header by name
};
ForceSettings read_force_settings(const FormInputs& in, ColumnChoice choice);

// "导入内力组合的总数量 = %d".
std::string force_count_caption(int NLOAD);

// "文件 forces.csv，编码 UTF-8，含 TABLE 标题行和单位行，P 取第 5 列，MX 取第 10 列，MY 取第 9 列":
// what an import found in the file named `name`.
std::string force_source_caption(const std::string& name, const ForceTable& table);

// Imports the force file at `path`: converts the settings, reads and checks the file line by
// line (read_force_file), then replaces FORCE, NLOAD, COL_P/COL_MX/COL_MY, AMP_P/AMP_MX/AMP_MY
// and `view` at once.
// Any failure (bad setting, unreadable file, a field that is not a number) throws InputError
// and leaves the model and `view` as they were.
void LOAD_ETABS_FORCE(SectionModel& m, const std::string& path, const FormInputs& in,
                      ForceImportView& view, ColumnChoice choice = ColumnChoice::Numbered);

// The same for a force table's bytes already at hand (a member of a building check), its
// columns picked by name.
void LOAD_FORCE_TABLE(SectionModel& m, std::string bytes, const std::string& name,
                      const FormInputs& in, ForceImportView& view);

// The factor button: AMP_P, AMP_MX, AMP_MY from their factor fields, all three converted
// before any changes.
void READ_FORCE_FACTORS(SectionModel& m, const FormInputs& in);

}  // namespace zelqor
