#pragma once
#include <map>
#include <string>

#include "model/form_inputs.h"

namespace zelqor {

// The results the window shows, each computed by its own chain from part of the input.
enum class ResultKind {
    Section,    // the section picture and statistics ("输入截面")
    PmCurves,   // the axial capacities and both P-M curves ("绘制PM")
    MmCurve,    // the Mx-My curve ("生成MM曲线"), which also depends on its axial level
    Surface,    // the P-M-M surface ("生成三维PMM曲面图"), which also holds the force nodes
    Curvature,  // the moment-curvature curves (page "弯矩曲率"), to the P-M limit strain
};

// The texts of the controls the chain of `kind` reads (the section type and its kind's boxes,
// each zone's law and that law's parameters, the settings): a change of any of them leaves a result
// of that kind out of date. The axial level, the band of the force circles, the reference
// curve, the force columns and factors, the display ratios and the OpenSees numbers are read
// by no chain.
std::map<Field, std::string> texts_read_by(ResultKind kind, const FormInputs& in);

}  // namespace zelqor
