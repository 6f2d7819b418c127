#include "model/section_controls.h"

namespace zelqor {

namespace {

using Controls = std::vector<std::string>;

Controls joined(std::initializer_list<Controls> parts) {
    Controls all;
    for (const Controls& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

const std::vector<std::string>& section_controls(int sec_type) {
    static const Controls face = {"Edit1", "Edit2", "Edit3", "Edit12", "Edit13", "Edit5", "Edit6",
                                  "Edit7", "Edit4", "Edit8", "Edit9",  "Edit10", "Edit11"};
    static const Controls ring = {"Edit1", "Edit3", "Edit12", "Edit13", "Edit5", "Edit6", "Edit7"};
    static const Controls shape_y = {"Edit42", "Edit43", "Edit44", "Edit45"};
    static const Controls shape_x = {"Edit46", "Edit47", "Edit48", "Edit49"};
    static const Controls steel_mesh = {"Edit50", "Edit51"};
    static const std::vector<Controls> by_type = {
        face,
        ring,
        joined({face, shape_y, shape_x, steel_mesh}),
        joined({face, shape_y, steel_mesh}),
        {"Edit1", "Edit3", "Edit12", "Edit13"},
        {"Edit1", "Edit2", "Edit3", "Edit41", "Edit12", "Edit13"},
        joined({ring, shape_y, shape_x, steel_mesh}),
        joined({face, {"Edit42", "Edit44"}, steel_mesh}),
    };
    static const Controls none;
    if (sec_type < 1 || sec_type > static_cast<int>(by_type.size())) return none;
    return by_type[static_cast<size_t>(sec_type) - 1];
}

}  // namespace zelqor
