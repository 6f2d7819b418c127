#include "model/section_kinds.h"

#include <algorithm>
#include <initializer_list>

#include "model/form_inputs.h"
#include "model/mesh.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

using V = SectionVars;
using Fields = std::vector<KindField>;

Fields joined(std::initializer_list<Fields> parts) {
    Fields all;
    for (const Fields& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A rectangle B × H in a cover, with bars along its X faces, its Y faces and at its corners;
// the concrete is meshed last.
const Fields& face_bar_fields() {
    static const Fields fields = {
        {Field::SectionWidth, {&V::SEC_B}, ""},       {Field::SectionDepth, {&V::SEC_H}, ""},
        {Field::CoverOrWall, {&V::COVER_AS}, ""},     {Field::XBarRows, {&V::NROW_X}, ""},
        {Field::XBarsPerRow, {&V::NBAR_X}, ""},       {Field::XBarDiameter, {&V::DBAR_X}, ""},
        {Field::YBarRows, {&V::NROW_Y}, ""},          {Field::YBarsPerRow, {&V::NBAR_Y}, ""},
        {Field::YBarDiameter, {&V::DBAR_Y}, ""},      {Field::CornerBars, {&V::NBAR_C}, ""},
        {Field::CornerBarDiameter, {&V::DBAR_C}, ""}, {Field::MeshDivisionsX, {&V::NDIV_X}, ""},
        {Field::MeshDivisionsY, {&V::NDIV_Y}, ""},
    };
    return fields;
}

// A circle of diameter D in a cover, with rings of bars; sectors and rings of concrete.
const Fields& ring_bar_fields() {
    static const Fields fields = {
        {Field::SectionWidth, {&V::SEC_B, &V::SEC_H}, ZTR_NOOP("model", "直径D")},
        {Field::CoverOrWall, {&V::COVER_AS}, ""},
        {Field::XBarRows, {&V::NROW_X}, ZTR_NOOP("model", "环向钢筋：排数")},
        {Field::XBarsPerRow, {&V::NBAR_X}, ZTR_NOOP("model", "环向钢筋：根数")},
        {Field::XBarDiameter, {&V::DBAR_X}, ZTR_NOOP("model", "环向钢筋：直径")},
        {Field::MeshDivisionsX, {&V::NDIV_X}, ZTR_NOOP("model", "环向划分网格数量")},
        {Field::MeshDivisionsY, {&V::NDIV_Y}, ZTR_NOOP("model", "径向划分网格数量")},
    };
    return fields;
}

const Fields& shape_y_fields() {
    static const Fields fields = {{Field::ShapeYDepth, {&V::HS_Y}, ""},
                                  {Field::ShapeYFlangeWidth, {&V::BS_Y}, ""},
                                  {Field::ShapeYFlangeThickness, {&V::TF_Y}, ""},
                                  {Field::ShapeYWebThickness, {&V::TW_Y}, ""}};
    return fields;
}

const Fields& shape_x_fields() {
    static const Fields fields = {{Field::ShapeXDepth, {&V::HS_X}, ""},
                                  {Field::ShapeXFlangeWidth, {&V::BS_X}, ""},
                                  {Field::ShapeXFlangeThickness, {&V::TF_X}, ""},
                                  {Field::ShapeXWebThickness, {&V::TW_X}, ""}};
    return fields;
}

const Fields& shape_mesh_fields() {
    static const Fields fields = {{Field::FlangeDivisions, {&V::NDIV_FL}, ""},
                                  {Field::WebDivisions, {&V::NDIV_WEB}, ""}};
    return fields;
}

std::vector<SectionKind> make_kinds() {
    return {
        {.number = 1,
         .name = ZTR_NOOP("model", "矩形混凝土柱"),
         .menu_item = "N19",
         .bars = true,
         .fields = face_bar_fields(),
         .generate = FORM_FIBER_RECT,
         .fiber_count = fiber_count_rect},
        {.number = 2,
         .name = ZTR_NOOP("model", "圆形混凝土柱"),
         .menu_item = "N20",
         .circular = true,
         .bars = true,
         .fields = ring_bar_fields(),
         .generate = FORM_FIBER_CIRCLE,
         .fiber_count = fiber_count_circle},
        {.number = 3,
         .name = ZTR_NOOP("model", "矩形钢骨柱1"),
         .menu_item = "N110",
         .bars = true,
         .shape_y = true,
         .shape_x = true,
         .fields =
             joined({face_bar_fields(), shape_y_fields(), shape_x_fields(), shape_mesh_fields()}),
         .generate = FORM_FIBER_SRC_RECT,
         .fiber_count = fiber_count_src_rect},
        {.number = 4,
         .name = ZTR_NOOP("model", "矩形钢骨柱2"),
         .menu_item = "N21",
         .bars = true,
         .shape_y = true,
         .fields = joined({face_bar_fields(), shape_y_fields(), shape_mesh_fields()}),
         .generate = FORM_FIBER_SRC_BEAM,
         .fiber_count = fiber_count_src_beam},
        {.number = 5,
         .name = ZTR_NOOP("model", "圆形钢管混凝土柱"),
         .menu_item = "N25",
         .circular = true,
         .steel_wall = true,
         .fields = {{Field::SectionWidth, {&V::SEC_B, &V::SEC_H}, ZTR_NOOP("model", "钢管直径D")},
                    {Field::CoverOrWall, {&V::TW_Y}, ZTR_NOOP("model", "钢管厚度tw")},
                    {Field::MeshDivisionsX, {&V::NDIV_X}, ZTR_NOOP("model", "环向划分网格数量")},
                    {Field::MeshDivisionsY, {&V::NDIV_Y}, ZTR_NOOP("model", "径向划分网格数量")}},
         .generate = FORM_FIBER_CFT,
         .fiber_count = fiber_count_cft},
        {.number = 6,
         .name = ZTR_NOOP("model", "矩形钢管混凝土柱"),
         .menu_item = "N22",
         .steel_wall = true,
         .fields = {{Field::SectionWidth, {&V::SEC_B}, ""},
                    {Field::SectionDepth, {&V::SEC_H}, ""},
                    {Field::CoverOrWall, {&V::TW_Y}, ZTR_NOOP("model", "X方向板厚")},
                    {Field::PlateThicknessY, {&V::TW_X}, ""},
                    {Field::MeshDivisionsX, {&V::NDIV_X}, ""},
                    {Field::MeshDivisionsY, {&V::NDIV_Y}, ""}},
         .generate = FORM_FIBER_RFT,
         .fiber_count = fiber_count_rft},
        {.number = 7,
         .name = ZTR_NOOP("model", "圆形钢骨柱"),
         .menu_item = "N23",
         .circular = true,
         .bars = true,
         .shape_y = true,
         .shape_x = true,
         .fields =
             joined({ring_bar_fields(), shape_y_fields(), shape_x_fields(), shape_mesh_fields()}),
         .generate = FORM_FIBER_SRC_CIRCLE,
         .fiber_count = fiber_count_src_circle},
        {.number = 8,
         .name = ZTR_NOOP("model", "矩形叠合柱"),
         .menu_item = "N24",
         .bars = true,
         .tube = true,
         .fields = joined(
             {face_bar_fields(),
              {{Field::ShapeYDepth, {&V::HS_Y}, ZTR_NOOP("model", "钢管：截面高度h")},
               {Field::ShapeYFlangeThickness, {&V::TF_Y}, ZTR_NOOP("model", "钢管：翼缘厚度tf")},
               {Field::FlangeDivisions, {&V::NDIV_FL}, ZTR_NOOP("model", "钢管内环向划分数量")},
               {Field::WebDivisions, {&V::NDIV_WEB}, ZTR_NOOP("model", "钢管内径向划分数量")}}}),
         .generate = FORM_FIBER_SIC_RECT,
         .fiber_count = fiber_count_sic_rect},
    };
}

}  // namespace

// Field values follow form_fields, which lists the panel's boxes in the panel's order.
std::vector<Field> SectionKind::panel_fields() const {
    std::vector<Field> panel;
    for (const KindField& f : fields) {
        if (std::find(panel.begin(), panel.end(), f.field) == panel.end()) panel.push_back(f.field);
    }
    std::sort(panel.begin(), panel.end());
    return panel;
}

bool SectionKind::reads(Field f) const {
    return std::any_of(fields.begin(), fields.end(),
                       [&](const KindField& k) { return k.field == f; });
}

const std::string* SectionKind::label_of(Field f) const {
    for (const KindField& k : fields) {
        if (k.field == f && !k.label.empty()) return &k.label;
    }
    return nullptr;
}

const std::vector<SectionKind>& section_kinds() {
    static const std::vector<SectionKind> kinds = make_kinds();
    return kinds;
}

const SectionKind* selector_kind(int index) {
    const std::vector<SectionKind>& kinds = section_kinds();
    if (index < 0 || index >= static_cast<int>(kinds.size())) return nullptr;
    return &kinds[static_cast<size_t>(index)];
}

const SectionKind* find_section_kind(int number) {
    for (const SectionKind& k : section_kinds()) {
        if (k.number == number) return &k;
    }
    return nullptr;
}

const SectionKind& section_kind(int number) {
    const SectionKind* kind = find_section_kind(number);
    if (kind == nullptr) {
        throw InputError(text::fill(
            text::tr_text("model", "“截面类型”为 %1，超出允许范围：应为 1 到 %2。"),
            {format_int(number), format_int(static_cast<long long>(section_kinds().size()))}));
    }
    return *kind;
}

}  // namespace zelqor
