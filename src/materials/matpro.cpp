#include "materials/matpro.h"

#include <map>

#include "text/format.h"
#include "text/input_error.h"

namespace zelqor {

namespace {

struct ConcreteControls {
    const char *law, *fc, *e0, *fcu, *ecu;
};

ConcreteControls concrete_controls(int ty) {
    if (ty == FT_EDGE_CONCRETE) return {"ComboBox2", "Edit14", "Edit15", "Edit17", "Edit16"};
    if (ty == FT_CORE_CONCRETE2) return {"ComboBox4", "Edit22", "Edit23", "Edit25", "Edit24"};
    return {"ComboBox3", "Edit18", "Edit19", "Edit21", "Edit20"};
}

}  // namespace

ConcreteGroup read_concrete_group(const FormInputs& in, int ty) {
    const ConcreteControls c = concrete_controls(ty);
    ConcreteGroup g;
    g.CONCTYPE = in.law_code(c.law);
    g.FC = in.real(c.fc);
    g.E0 = in.real(c.e0);
    g.FCU = in.real(c.fcu);
    g.ECU = in.real(c.ecu);
    if (g.E0 > g.ECU) {
        throw InputError("“" + field_label(c.e0, 1) + "”为 " + format_exact(g.E0) +
                         "，超出允许范围：" + "不能大于“" + field_label(c.ecu, 1) + "”（" +
                         format_exact(g.ECU) + "），峰值应变应在极限应变之前。");
    }
    return g;
}

SteelGroup read_steel_group(const FormInputs& in, int ty) {
    const bool bars = ty == FT_REBAR;
    const char* law = bars ? "ComboBox5" : "ComboBox6";
    const char* es = bars ? "Edit26" : "Edit28";
    const char* fy = bars ? "Edit27" : "Edit29";
    SteelGroup g;
    g.STEELTYPE = in.law_code(law);
    g.FY = in.real(fy);
    g.ES = in.real(es);  // its range (field_range) excludes 0: the yield strain is fy/Es
    return g;
}

void GEN_FIBER_MATPRO(const FormInputs& in, std::vector<TFIB>& fib, int nfib) {
    std::map<int, ConcreteGroup> concrete;
    std::map<int, SteelGroup> steel;
    for (int i = 1; i <= nfib; ++i) {
        const int ty = fib[i].TY;
        if (is_concrete_type(ty) && !concrete.count(ty)) concrete[ty] = read_concrete_group(in, ty);
        if (is_steel_type(ty) && !steel.count(ty)) steel[ty] = read_steel_group(in, ty);
    }
    for (int i = 1; i <= nfib; ++i) {
        TFIB& f = fib[i];
        if (is_concrete_type(f.TY)) {
            const ConcreteGroup& g = concrete[f.TY];
            f.CONCTYPE = g.CONCTYPE;
            f.FC = g.FC;
            f.E0 = g.E0;
            f.FCU = g.FCU;
            f.ECU = g.ECU;
        } else if (is_steel_type(f.TY)) {
            const SteelGroup& g = steel[f.TY];
            f.STEELTYPE = g.STEELTYPE;
            f.FY = g.FY;
            f.ES = g.ES;
        }
    }
}

}  // namespace zelqor
