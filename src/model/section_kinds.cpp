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
        {"Edit1", {&V::SEC_B}, ""},   {"Edit2", {&V::SEC_H}, ""},   {"Edit3", {&V::COVER_AS}, ""},
        {"Edit5", {&V::NROW_X}, ""},  {"Edit6", {&V::NBAR_X}, ""},  {"Edit7", {&V::DBAR_X}, ""},
        {"Edit4", {&V::NROW_Y}, ""},  {"Edit8", {&V::NBAR_Y}, ""},  {"Edit9", {&V::DBAR_Y}, ""},
        {"Edit10", {&V::NBAR_C}, ""}, {"Edit11", {&V::DBAR_C}, ""}, {"Edit12", {&V::NDIV_X}, ""},
        {"Edit13", {&V::NDIV_Y}, ""},
    };
    return fields;
}

// A circle of diameter D in a cover, with rings of bars; sectors and rings of concrete.
const Fields& ring_bar_fields() {
    static const Fields fields = {
        {"Edit1", {&V::SEC_B, &V::SEC_H}, ZTR_NOOP("model", "直径D")},
        {"Edit3", {&V::COVER_AS}, ""},
        {"Edit5", {&V::NROW_X}, ZTR_NOOP("model", "环向钢筋：排数")},
        {"Edit6", {&V::NBAR_X}, ZTR_NOOP("model", "环向钢筋：根数")},
        {"Edit7", {&V::DBAR_X}, ZTR_NOOP("model", "环向钢筋：直径")},
        {"Edit12", {&V::NDIV_X}, ZTR_NOOP("model", "环向划分网格数量")},
        {"Edit13", {&V::NDIV_Y}, ZTR_NOOP("model", "径向划分网格数量")},
    };
    return fields;
}

const Fields& shape_y_fields() {
    static const Fields fields = {{"Edit42", {&V::HS_Y}, ""},
                                  {"Edit43", {&V::BS_Y}, ""},
                                  {"Edit44", {&V::TF_Y}, ""},
                                  {"Edit45", {&V::TW_Y}, ""}};
    return fields;
}

const Fields& shape_x_fields() {
    static const Fields fields = {{"Edit46", {&V::HS_X}, ""},
                                  {"Edit47", {&V::BS_X}, ""},
                                  {"Edit48", {&V::TF_X}, ""},
                                  {"Edit49", {&V::TW_X}, ""}};
    return fields;
}

const Fields& shape_mesh_fields() {
    static const Fields fields = {{"Edit50", {&V::NDIV_FL}, ""}, {"Edit51", {&V::NDIV_WEB}, ""}};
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
         .fields = {{"Edit1", {&V::SEC_B, &V::SEC_H}, ZTR_NOOP("model", "钢管直径D")},
                    {"Edit3", {&V::TW_Y}, ZTR_NOOP("model", "钢管厚度tw")},
                    {"Edit12", {&V::NDIV_X}, ZTR_NOOP("model", "环向划分网格数量")},
                    {"Edit13", {&V::NDIV_Y}, ZTR_NOOP("model", "径向划分网格数量")}},
         .generate = FORM_FIBER_CFT,
         .fiber_count = fiber_count_cft},
        {.number = 6,
         .name = ZTR_NOOP("model", "矩形钢管混凝土柱"),
         .menu_item = "N22",
         .steel_wall = true,
         .fields = {{"Edit1", {&V::SEC_B}, ""},
                    {"Edit2", {&V::SEC_H}, ""},
                    {"Edit3", {&V::TW_Y}, ZTR_NOOP("model", "X方向板厚")},
                    {"Edit41", {&V::TW_X}, ""},
                    {"Edit12", {&V::NDIV_X}, ""},
                    {"Edit13", {&V::NDIV_Y}, ""}},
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
         .fields = joined({face_bar_fields(),
                           {{"Edit42", {&V::HS_Y}, ZTR_NOOP("model", "钢管：截面高度h")},
                            {"Edit44", {&V::TF_Y}, ZTR_NOOP("model", "钢管：翼缘厚度tf")},
                            {"Edit50", {&V::NDIV_FL}, ZTR_NOOP("model", "钢管内环向划分数量")},
                            {"Edit51", {&V::NDIV_WEB}, ZTR_NOOP("model", "钢管内径向划分数量")}}}),
         .generate = FORM_FIBER_SIC_RECT,
         .fiber_count = fiber_count_sic_rect},
    };
}

// The position of a control in form_fields, which lists the panel's boxes in the panel's order.
size_t form_position(const std::string& control) {
    const std::vector<FormField>& all = form_fields();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const FormField& f) { return f.control == control; });
    return static_cast<size_t>(it - all.begin());
}

}  // namespace

std::vector<std::string> SectionKind::panel_controls() const {
    std::vector<std::string> controls;
    for (const KindField& f : fields) {
        if (std::find(controls.begin(), controls.end(), f.control) == controls.end())
            controls.push_back(f.control);
    }
    std::stable_sort(controls.begin(), controls.end(),
                     [](const std::string& a, const std::string& b) {
                         return form_position(a) < form_position(b);
                     });
    return controls;
}

bool SectionKind::reads(const std::string& control) const {
    return std::any_of(fields.begin(), fields.end(),
                       [&](const KindField& f) { return f.control == control; });
}

const std::string* SectionKind::label_of(const std::string& control) const {
    for (const KindField& f : fields) {
        if (f.control == control && !f.label.empty()) return &f.label;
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
