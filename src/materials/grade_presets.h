#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "materials/grade_table.h"
#include "materials/material_zones.h"
#include "model/form_inputs.h"

namespace zelqor {

// A zone's grade selector (MaterialZone::preset) holds 0 for "自定义" (no grade: the boxes are
// the person's own) or the item of one of its table's grades; the selector beside it
// (MaterialZone::basis) chooses the grade's design or standard values. Choosing a grade fills
// the zone's boxes once; they stay editable, and a section file keeps both the choice and the
// boxes (opening a file never fills them again).

// The items of a zone's grade selector: "自定义", then its table's grades in the file's order.
std::vector<std::string> preset_items(const MaterialZone& zone);
// The items of the selector beside it: "设计值", "标准值".
const std::vector<std::string>& preset_basis_items();

// The thickest steel plate of the section (a flange, a web, a tube wall): the box holding it
// and its thickness; nullopt when the section type has no steel shape or tube.
struct SteelPlate {
    Field field;
    double thickness = 0.0;
};
std::optional<SteelPlate> thickest_steel_plate(const FormInputs& in);

// The grade chosen in a zone's grade selector, or nullopt for "自定义"; throws InputError for an
// item out of its list.
std::optional<std::string> chosen_grade(const MaterialZone& zone, const FormInputs& in);
// Its first row in the grade table (the only one of a concrete or bar grade; a steel grade has
// one per thickness), or nullptr for "自定义".
const GradeRow* chosen_grade_row(const MaterialZone& zone, const FormInputs& in);

// The number in a grade's name: fcu,k of a concrete grade ("C60": "60"). Throws InputError for a
// name without digits.
std::string grade_number(const std::string& grade);

// The boxes the zone's chosen grade fills and their texts, in the zone's row order: for
// concrete fc (design fc or standard fck), fcu (descending_fcu_text under the descending
// branch, else fc: law 1 carries it without reading it), fcu,k (the grade's number) and Ec; for
// steel fy (design or standard) and Es. The steel shape's row is the first whose thickness holds
// the thickest plate (GB 50017-2017 表4.4.1). Nothing for "自定义". Throws InputError for an item
// out of its list, a section without steel for a steel grade, or a plate thicker than the table.
std::vector<std::pair<Field, std::string>> preset_texts(const MaterialZone& zone,
                                                        const FormInputs& in);

// The fcu of the descending branch (law 3) for a strength fc: kDescendingUltimateRatio·fc to
// 0.01 MPa ("16.24" for 19.1), so the line from fc falls.
std::string descending_fcu_text(double fc);

// The boxes a person's choice of law `code` for `zone` fills: for the descending branch, fcu
// when it does not lie below fc (the defaults' fcu = fc would make it a plateau, a grade's
// earlier fcu may rise above it). Nothing for the other laws, for an fcu already below fc, or
// when fc does not read.
std::vector<std::pair<Field, std::string>> law_choice_texts(const MaterialZone& zone, int code,
                                                            const FormInputs& in);

// Fills the boxes of every zone with a grade chosen (zelqor-cli --apply-presets); all zones are
// read before any box changes, so a refused zone leaves `in` as it was.
void apply_presets(FormInputs& in);

}  // namespace zelqor
