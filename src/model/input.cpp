#include "model/input.h"

namespace zelqor {

namespace {

void read_face_bars(const FormInputs& in, SectionVars& v) {
    v.SEC_B = in.real("Edit1");
    v.SEC_H = in.real("Edit2");
    v.COVER_AS = in.real("Edit3");
    v.NROW_X = in.integer("Edit5");
    v.NBAR_X = in.integer("Edit6");
    v.DBAR_X = in.real("Edit7");
    v.NROW_Y = in.integer("Edit4");
    v.NBAR_Y = in.integer("Edit8");
    v.DBAR_Y = in.real("Edit9");
    v.NBAR_C = in.integer("Edit10");
    v.DBAR_C = in.real("Edit11");
    v.NDIV_X = in.integer("Edit12");
    v.NDIV_Y = in.integer("Edit13");
}

void read_ring_bars(const FormInputs& in, SectionVars& v) {
    v.SEC_B = in.real("Edit1");
    v.SEC_H = in.real("Edit1");
    v.COVER_AS = in.real("Edit3");
    v.NROW_X = in.integer("Edit5");
    v.NBAR_X = in.integer("Edit6");
    v.DBAR_X = in.real("Edit7");
    v.NDIV_X = in.integer("Edit12");
    v.NDIV_Y = in.integer("Edit13");
}

void read_shape_y(const FormInputs& in, SectionVars& v) {
    v.HS_Y = in.real("Edit42");
    v.BS_Y = in.real("Edit43");
    v.TF_Y = in.real("Edit44");
    v.TW_Y = in.real("Edit45");
}

void read_shape_x(const FormInputs& in, SectionVars& v) {
    v.HS_X = in.real("Edit46");
    v.BS_X = in.real("Edit47");
    v.TF_X = in.real("Edit48");
    v.TW_X = in.real("Edit49");
}

void read_steel_mesh(const FormInputs& in, SectionVars& v) {
    v.NDIV_FL = in.integer("Edit50");
    v.NDIV_WEB = in.integer("Edit51");
}

}  // namespace

void INPUT(const FormInputs& in, SectionVars& v) {
    SectionVars next = v;
    next.SEC_TYPE = in.section_type();
    switch (next.SEC_TYPE) {
        case 1: read_face_bars(in, next); break;
        case 2: read_ring_bars(in, next); break;
        case 3:
            read_face_bars(in, next);
            read_shape_y(in, next);
            read_shape_x(in, next);
            read_steel_mesh(in, next);
            break;
        case 4:
            read_face_bars(in, next);
            read_shape_y(in, next);
            read_steel_mesh(in, next);
            break;
        case 5:
            next.SEC_B = in.real("Edit1");
            next.SEC_H = in.real("Edit1");
            next.TW_Y = in.real("Edit3");
            next.NDIV_X = in.integer("Edit12");
            next.NDIV_Y = in.integer("Edit13");
            break;
        case 6:
            next.SEC_B = in.real("Edit1");
            next.SEC_H = in.real("Edit2");
            next.TW_Y = in.real("Edit3");
            next.TW_X = in.real("Edit41");
            next.NDIV_X = in.integer("Edit12");
            next.NDIV_Y = in.integer("Edit13");
            break;
        case 7:
            read_ring_bars(in, next);
            read_shape_y(in, next);
            read_shape_x(in, next);
            read_steel_mesh(in, next);
            break;
        case 8:
            read_face_bars(in, next);
            next.HS_Y = in.real("Edit42");
            next.TF_Y = in.real("Edit44");
            read_steel_mesh(in, next);
            break;
    }
    v = next;
}

}  // namespace zelqor
