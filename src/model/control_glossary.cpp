#include "model/control_glossary.h"

#include <array>

#include "model/form_inputs.h"

namespace zelqor {

namespace {

// The control name of every input field, in the order of Field: the name the window gives its
// box, `--set` and section files use.
struct FieldControl {
    Field field;
    const char* control;
};

const std::array<FieldControl, kFieldCount>& field_controls() {
    static const std::array<FieldControl, kFieldCount> controls = {{
        {Field::SectionType, "ComboBox1"},
        {Field::SectionWidth, "Edit1"},
        {Field::SectionDepth, "Edit2"},
        {Field::CoverOrWall, "Edit3"},
        {Field::PlateThicknessY, "Edit41"},
        {Field::NetConcrete, "CheckBox1"},
        {Field::MeshDivisionsX, "Edit12"},
        {Field::MeshDivisionsY, "Edit13"},
        {Field::XBarRows, "Edit5"},
        {Field::XBarsPerRow, "Edit6"},
        {Field::XBarDiameter, "Edit7"},
        {Field::YBarRows, "Edit4"},
        {Field::YBarsPerRow, "Edit8"},
        {Field::YBarDiameter, "Edit9"},
        {Field::CornerBars, "Edit10"},
        {Field::CornerBarDiameter, "Edit11"},
        {Field::ShapeYDepth, "Edit42"},
        {Field::ShapeYFlangeWidth, "Edit43"},
        {Field::ShapeYFlangeThickness, "Edit44"},
        {Field::ShapeYWebThickness, "Edit45"},
        {Field::ShapeXDepth, "Edit46"},
        {Field::ShapeXFlangeWidth, "Edit47"},
        {Field::ShapeXFlangeThickness, "Edit48"},
        {Field::ShapeXWebThickness, "Edit49"},
        {Field::FlangeDivisions, "Edit50"},
        {Field::WebDivisions, "Edit51"},
        {Field::EdgeConcreteLaw, "ComboBox2"},
        {Field::EdgeConcreteGrade, "ComboBox8"},
        {Field::EdgeConcreteBasis, "ComboBox9"},
        {Field::EdgeConcreteFc, "Edit14"},
        {Field::EdgeConcreteE0, "Edit15"},
        {Field::EdgeConcreteFcu, "Edit17"},
        {Field::EdgeConcreteEcu, "Edit16"},
        {Field::EdgeConcreteTag, "Edit68"},
        {Field::EdgeConcreteFcuk, "Edit73"},
        {Field::EdgeConcreteConfining, "Edit74"},
        {Field::EdgeConcreteEc, "Edit75"},
        {Field::EdgeConcreteConfinedEcu, "Edit76"},
        {Field::Core1ConcreteLaw, "ComboBox3"},
        {Field::Core1ConcreteGrade, "ComboBox10"},
        {Field::Core1ConcreteBasis, "ComboBox11"},
        {Field::Core1ConcreteFc, "Edit18"},
        {Field::Core1ConcreteE0, "Edit19"},
        {Field::Core1ConcreteFcu, "Edit21"},
        {Field::Core1ConcreteEcu, "Edit20"},
        {Field::Core1ConcreteTag, "Edit69"},
        {Field::Core1ConcreteFcuk, "Edit77"},
        {Field::Core1ConcreteConfining, "Edit78"},
        {Field::Core1ConcreteEc, "Edit79"},
        {Field::Core1ConcreteConfinedEcu, "Edit80"},
        {Field::Core2ConcreteLaw, "ComboBox4"},
        {Field::Core2ConcreteGrade, "ComboBox12"},
        {Field::Core2ConcreteBasis, "ComboBox13"},
        {Field::Core2ConcreteFc, "Edit22"},
        {Field::Core2ConcreteE0, "Edit23"},
        {Field::Core2ConcreteFcu, "Edit25"},
        {Field::Core2ConcreteEcu, "Edit24"},
        {Field::Core2ConcreteTag, "Edit70"},
        {Field::Core2ConcreteFcuk, "Edit81"},
        {Field::Core2ConcreteConfining, "Edit82"},
        {Field::Core2ConcreteEc, "Edit83"},
        {Field::Core2ConcreteConfinedEcu, "Edit84"},
        {Field::BarLaw, "ComboBox5"},
        {Field::BarGrade, "ComboBox14"},
        {Field::BarBasis, "ComboBox15"},
        {Field::BarEs, "Edit26"},
        {Field::BarFy, "Edit27"},
        {Field::BarTag, "Edit71"},
        {Field::BarHardening, "Edit85"},
        {Field::BarFractureStrain, "Edit86"},
        {Field::SteelLaw, "ComboBox6"},
        {Field::SteelGrade, "ComboBox16"},
        {Field::SteelBasis, "ComboBox17"},
        {Field::SteelEs, "Edit28"},
        {Field::SteelFy, "Edit29"},
        {Field::SteelTag, "Edit72"},
        {Field::SteelHardening, "Edit87"},
        {Field::SteelFractureStrain, "Edit88"},
        {Field::PmLimitStrain, "Edit32"},
        {Field::PmAxialIntervals, "Edit33"},
        {Field::PmSweeps, "Edit52"},
        {Field::PmSweepIntervals, "Edit53"},
        {Field::PmRangeFactor, "Edit60"},
        {Field::MmAxialLevel, "Edit30"},
        {Field::MmReferenceCurve, "ComboBox7"},
        {Field::MmLimitStrain, "Edit34"},
        {Field::MmAngleIntervals, "Edit35"},
        {Field::MmForceBand, "Edit64"},
        {Field::MmSweeps, "Edit61"},
        {Field::MmSweepIntervals, "Edit62"},
        {Field::MmRangeFactor, "Edit63"},
        {Field::ForceColumnP, "Edit54"},
        {Field::ForceFactorP, "Edit57"},
        {Field::ForceColumnMx, "Edit55"},
        {Field::ForceFactorMx, "Edit58"},
        {Field::ForceColumnMy, "Edit56"},
        {Field::ForceFactorMy, "Edit59"},
        {Field::ViewScaleX, "Edit65"},
        {Field::ViewScaleY, "Edit66"},
        {Field::ViewScaleZ, "Edit67"},
        {Field::OpenSeesMaterials, "CheckBox2"},
        {Field::OpenSees3d, "CheckBox3"},
        {Field::OpenSeesGj, "Edit89"},
    }};
    return controls;
}

}  // namespace

const std::string& control_name(Field f) {
    static const std::array<std::string, kFieldCount> names = [] {
        std::array<std::string, kFieldCount> all;
        for (const FieldControl& c : field_controls()) all[field_index(c.field)] = c.control;
        return all;
    }();
    return names[field_index(f)];
}

std::optional<Field> find_field(std::string_view control) {
    for (const FieldControl& c : field_controls()) {
        if (control == c.control) return c.field;
    }
    return std::nullopt;
}

const std::vector<WindowControl>& window_controls() {
    static const std::vector<WindowControl> controls = {
        {"Form1", "PageControl1", "the page tabs"},
        {"Form1", "TabSheet1", "page 截面输入: section input"},    // untranslated
        {"Form1", "TabSheet2", "page 混凝土本构: concrete laws"},  // untranslated
        {"Form1", "TabSheet3", "page 钢材本构: steel laws"},       // untranslated
        {"Form1", "TabSheet4", "page PM曲线: P-M curves"},         // untranslated
        {"Form1", "TabSheet5", "page MM曲线: Mx-My curve"},        // untranslated
        {"Form1", "TabSheet6", "page 导入内力: force import"},     // untranslated
        {"Form1", "TabSheet7",
         "page PMM三维曲面: P-M-M surface and capacity check"},                    // untranslated
        {"Form1", "TabSheet8", "page OpenSEES截面代码: OpenSees fiber commands"},  // untranslated
        {"Form1", "TabSheet9",
         "page 整楼验算: every column of a building against its section"},  // untranslated
        {"Form1", "TabSheet10",
         "page 弯矩曲率 (after MM曲线): moment-curvature curves at one or more axial levels"},  // untranslated
        {"Form1", "N2", "menu item: open a section file"},
        {"Form1", "N28", "submenu: open an example section file shipped with the program"},
        {"Form1", "N29", "example menu item: rectangular RC column 600 x 600 (type 1)"},
        {"Form1", "N30", "example menu item: circular RC column D800 (type 2)"},
        {"Form1", "N31",
         "example menu item: rectangular column with a steel cross 1000 x 1000 (type 3)"},
        {"Form1", "N32",
         "example menu item: rectangular column with a steel I-shape 800 x 800 (type 4)"},
        {"Form1", "N33", "example menu item: circular concrete-filled tube D800 (type 5)"},
        {"Form1", "N34", "example menu item: rectangular concrete-filled tube 600 x 600 (type 6)"},
        {"Form1", "N35", "example menu item: circular column with a steel cross D1000 (type 7)"},
        {"Form1", "N36", "example menu item: composite column 1200 x 1200 with a tube (type 8)"},
        {"Form1", "N3", "menu item: save the section file"},
        {"Form1", "N6", "menu item: quit"},
        {"Form1", "N19", "menu item: section type 1"},
        {"Form1", "N20", "menu item: section type 2"},
        {"Form1", "N110", "menu item: section type 3"},
        {"Form1", "N21", "menu item: section type 4"},
        {"Form1", "N25", "menu item: section type 5"},
        {"Form1", "N22", "menu item: section type 6"},
        {"Form1", "N23", "menu item: section type 7"},
        {"Form1", "N24", "menu item: section type 8"},
        {"Form1", "StatusBar1", "status bar: author and program version"},
        {"Form1", "N13", "menu item: go to the concrete laws page"},
        {"Form1", "N14", "menu item: go to the steel laws page"},
        {"Form1", "PM1", "menu item: go to the P-M curves page"},
        {"Form1", "MM1", "menu item: go to the Mx-My curve page"},
        {"Form1", "PMM1", "menu item: go to the P-M-M surface page"},
        {"Form1", "N16", "menu item: go to the force import page"},
        {"Form1", "N18", "menu item: write the analysis report (PDF)"},
        {"Form1", "N7", "menu item: the about box"},
        {"Form1", "N9", "menu item: the user manual"},
        {"Form1", "N27", "menu item: what is new"},
        {"Form1", "OPENSEES1", "menu item: how to use the OpenSees commands"},
        {"Form1", "GroupBox1", "section input group: size, cover, mesh"},
        {"Form1", "GroupBox11", "bar layout group"},
        {"Form1", "GroupBox10", "steel shape or tube group"},
        {"Form1", "GroupBox8", "section statistics group"},
        {"Form1", "GroupBox20", "capacity check group"},
        {"Form1", "Label2", "caption of Edit1 (width B or diameter D)"},
        {"Form1", "Label3", "caption of Edit2 (depth H)"},
        {"Form1", "Label4", "caption of Edit3 (cover or tube wall)"},
        {"Form1", "Label49", "caption of Edit41 (plate thickness along Y)"},
        {"Form1", "Label12", "caption of Edit12 (mesh divisions along X or around)"},
        {"Form1", "Label13", "caption of Edit13 (mesh divisions along Y or radial)"},
        {"Form1", "Label5", "caption of the X-face (or ring) bar row"},
        {"Form1", "Label10", "caption of the Y-face bar row"},
        {"Form1", "Label11", "caption of the corner bar row"},
        {"Form1", "Label54", "caption of the steel shape along Y (or the tube)"},
        {"Form1", "Label55", "caption of the steel shape along X"},
        {"Form1", "Label51", "caption of the flange width row"},
        {"Form1", "Label53", "caption of the web thickness row"},
        {"Form1", "Label57", "caption of Edit50 (flange mesh divisions)"},
        {"Form1", "Label56", "caption of Edit51 (web mesh divisions)"},
        {"Form1", "Button1", "input the section: mesh it and show its picture and statistics"},
        {"Form1", "Image1", "section picture"},
        {"Form1", "Image11", "logo; a click opens the about box"},
        {"Form1", "Edit36", "output: total section area (mm²)"},
        {"Form1", "Edit31", "output: concrete area (mm²)"},
        {"Form1", "Edit37", "output: total bar area (mm²)"},
        {"Form1", "Edit38", "output: total steel shape area (mm²)"},
        {"Form1", "Edit39", "output: bar ratio (%)"},
        {"Form1", "Edit40", "output: steel shape ratio (%)"},
        {"Form1", "Image6", "law plot of the bars"},
        {"Form1", "Image7", "law plot of the steel shape"},
        {"Form1", "Image8", "law plot of the edge concrete"},
        {"Form1", "Image9", "law plot of core concrete 1"},
        {"Form1", "Image10", "law plot of core concrete 2"},
        {"Form1", "Button10", "draw the concrete law plots"},
        {"Form1", "Button11", "draw the steel law plots"},
        {"Form1", "Shape1", "display colour of the edge concrete (click to choose)"},
        {"Form1", "Shape2", "display colour of core concrete 1 (click to choose)"},
        {"Form1", "Shape3", "display colour of core concrete 2 (click to choose)"},
        {"Form1", "Shape4", "display colour of the bars (click to choose)"},
        {"Form1", "Shape5", "display colour of the steel shape (click to choose)"},
        {"Form1", "Label90", "values the edge concrete's law derives (code curve, Mander)"},
        {"Form1", "Label91", "values core concrete 1's law derives (code curve, Mander)"},
        {"Form1", "Label92", "values core concrete 2's law derives (code curve, Mander)"},
        {"Form1", "Label93", "values the bars' law derives (hardening steel)"},
        {"Form1", "Label94", "values the steel shape's law derives (hardening steel)"},
        {"Form1", "EdgeConcreteHoopsButton",
         "edge concrete: work out f'l from the hoops (Mander), beside its box"},
        {"Form1", "CoreConcrete1HoopsButton",
         "core concrete 1: work out f'l from the hoops (Mander)"},
        {"Form1", "CoreConcrete2HoopsButton",
         "core concrete 2: work out f'l from the hoops (Mander)"},
        {"Form1", "Label99", "concrete page: Edit32 and the ultimate strains of the laws in use"},
        {"Form1", "Label100", "concrete page: warnings of Edit32 against those strains"},
        {"Form1", "Label101", "concrete page: Edit34 and the ultimate strains of the laws in use"},
        {"Form1", "Label102", "concrete page: warnings of Edit34 against those strains"},
        {"Form1", "Button2", "compute and draw the P-M curves"},
        {"Form1", "Button9", "show the imported forces on the P-M curves"},
        {"Form1", "Button5", "export the P-M curve table as text"},
        {"Form1", "Button16", "save the P-M curve about X as a picture"},
        {"Form1", "Button17", "save the P-M curve about Y as a picture"},
        {"Form1", "Image2", "P-M curve about X"},
        {"Form1", "Image3", "P-M curve about Y"},
        {"Form1", "Label68", "cursor read-out of Image2 (P in kN, Mx in kN·m)"},
        {"Form1", "Label69", "cursor read-out of Image3 (P in kN, My in kN·m)"},
        {"Form1", "ProgressBar1", "progress of the P-M curves"},
        {"Form1", "CancelPmButton", "cancel the P-M curves"},
        {"Form1", "Label95", "ultimate strains of the laws in use, beside Edit32"},
        {"Form1", "Label96", "warnings: Edit32 against the laws' ultimate strains"},
        {"Form1", "Button8", "take the typed axial level"},
        {"Form1", "ScrollBar1", "axial level between NMIN and NMAX (kN)"},
        {"Form1", "Image4", "reference P-M curve with the level line"},
        {"Form1", "Label74", "cursor read-out of Image4"},
        {"Form1", "Image5", "Mx-My curve at the level"},
        {"Form1", "Label73", "cursor read-out of Image5 (Mx, My in kN·m)"},
        {"Form1", "Button3", "show the P-M curve on this page"},
        {"Form1", "Button7", "compute and draw the Mx-My curve"},
        {"Form1", "Button12", "show the imported forces near the level"},
        {"Form1", "Button6", "export the Mx-My curve table as text"},
        {"Form1", "Button14", "save the Mx-My curve as a picture"},
        {"Form1", "ProgressBar2", "progress of the Mx-My curve"},
        {"Form1", "CancelMmButton", "cancel the Mx-My curve"},
        {"Form1", "Label97", "ultimate strains of the laws in use, beside Edit34"},
        {"Form1", "Label98", "warnings: Edit34 against the laws' ultimate strains"},
        {"Form1", "Button4", "import forces from an ETABS CSV file"},
        {"Form1", "ImportByHeaderButton",
         "import forces from an ETABS CSV file, its columns found by the header names P, M3 and M2"},
        {"Form1", "Button13", "take the typed columns and factors"},
        {"Form1", "Button15", "force statistics"},
        {"Form1", "Label66", "number of imported combinations"},
        {"Form1", "Label107", "what the import found: file, encoding, layout, columns read"},
        {"Form1", "StringGrid1", "the imported force table"},
        {"Form1", "StringGrid2", "force statistics table (max and min of P, MX, MY)"},
        {"Form1", "Image12", "P-M-M surface (drag to turn, shift-drag to move)"},
        {"Form1", "Button18", "compute the P-M-M surface"},
        {"Form1", "Button19", "draw the P-M-M surface"},
        {"Form1", "Button24", "take the typed axis scales"},
        {"Form1", "CheckForcesButton", "check the imported forces against the surface"},
        {"Form1", "CheckSummaryLabel", "capacity check summary"},
        {"Form1", "CheckTable",
         "capacity check table (with story, column, load case when the file has them; a click "
         "rings the combination in the pictures)"},
        {"Form1", "ExportCheckCsvButton", "export the capacity check table as CSV"},
        {"Form1", "ProgressBar3", "progress of the P-M-M surface"},
        {"Form1", "CancelSurfaceButton", "cancel the P-M-M surface"},
        {"Form1", "Button20", "write the OpenSees fiber commands"},
        {"Form1", "Memo1", "the OpenSees fiber commands"},
        {"Form1", "Label76", "warning under the OpenSees commands: a section OpenSees refuses"},
        {"Form1", "OpenBuildingButton", "open a building file (.zbld)"},
        {"Form1", "SaveBuildingButton", "save the building as a building file (.zbld)"},
        {"Form1", "Label103", "caption of the building's force file"},
        {"Form1", "Edit90", "the building's ETABS column-force table (path)"},
        {"Form1", "ChooseForceFileButton", "choose the building's force file"},
        {"Form1", "StringGrid4",
         "the building's rules in order: section file, column labels, stories (first match wins)"},
        {"Form1", "AddRuleButton", "add a rule with a chosen section file"},
        {"Form1", "DeleteRuleButton", "delete the selected rule"},
        {"Form1", "MoveRuleUpButton", "move the selected rule up"},
        {"Form1", "MoveRuleDownButton", "move the selected rule down"},
        {"Form1", "CheckBuildingButton", "check every member of the building"},
        {"Form1", "ProgressBar4", "progress of the building check"},
        {"Form1", "CancelBuildingButton", "cancel the building check"},
        {"Form1", "Label104", "building check summary"},
        {"Form1", "ExportBuildingCsvButton", "export the building check table as CSV"},
        {"Form1", "ExportBuildingPdfButton", "export the building check as a PDF chapter"},
        {"Form1", "Label105", "caption of the story filter"},
        {"Form1", "ComboBox18", "show the members of one story"},
        {"Form1", "Label106", "caption of the column-label filter"},
        {"Form1", "ComboBox19", "show the members of one column label"},
        {"Form1", "StringGrid5",
         "building check table, one row per member (double-click opens it)"},
        {"Form1", "Image13",
         "story-by-column picture of the ratios (click filters, double-click opens)"},
        {"Form1", "NEW1", "menu item: a new section, the default column (Ctrl+N)"},
        {"Form1", "RECENT1", "menu: the last section files opened or saved"},
        {"Form1", "SAVEAS1", "menu item: save the section file under a new name (Ctrl+Shift+S)"},
        {"Form1", "BUILDING1", "menu item: show the building page"},
        {"Form1", "MPHI1", "menu item: show the moment-curvature page"},
        {"Form1", "Label108", "caption of the moment-curvature axial levels"},
        {"Form1", "Edit91", "moment-curvature axial levels P (kN, compression positive; commas)"},
        {"Form1", "FillLevelsButton",
         "fill the axial levels with 0.1, 0.3 and 0.5 NMAX of the section"},
        {"Form1", "Label109", "caption of the moment-curvature bending angle"},
        {"Form1", "Edit92", "moment-curvature bending angle (degrees: 0 about X, 90 about Y)"},
        {"Form1", "Label110", "caption of the moment-curvature step count"},
        {"Form1", "Edit93", "curvature steps from 0 to the ultimate"},
        {"Form1", "ComputeCurvatureButton", "compute the moment-curvature curves"},
        {"Form1", "ProgressBar5", "progress of the moment-curvature curves"},
        {"Form1", "CancelCurvatureButton", "cancel the moment-curvature curves"},
        {"Form1", "Label111",
         "summary of the chosen curve: the governing limit, first yield, ultimate, ductility"},
        {"Form1", "Image14", "moment-curvature curves with their points and bilinear curves"},
        {"Form1", "Label112", "caption of the curve chooser"},
        {"Form1", "ComboBox20", "the curve whose steps the table shows"},
        {"Form1", "StringGrid6", "steps of the chosen curve (double-click: the section's state)"},
        {"Form1", "ExportCurvatureTextButton", "export the moment-curvature curves as text"},
        {"Form1", "ExportCurvatureCsvButton", "export the moment-curvature curves as CSV"},
        {"Form4", "Image1",
         "the section's state at a step: fibers coloured by stress, yielded steel, neutral axis, "
         "strain profile, resultants"},
        {"Form2", "Memo1", "the result text"},
        {"Form2", "Button1", "copy the text"},
        {"Form2", "Button2", "save the text to a file"},
        {"Form3", "Image1", "logo"},
        {"Form5", "Image1",
         "a picture at the window's size (wheel zooms, drag pans; a curve's axes stay in view)"},
        {"Form5", "Label2", "cursor read-out of the picture"},
        {"Form5", "Button1", "fit the picture to the window again"},
        {"Form5", "CheckBox1", "equal scales on both axes (Mx-My curve)"},
        {"Form5", "Label1", "caption of the export size"},
        {"Form5", "SpinEdit1", "export width in pixels"},
        {"Form5", "SpinEdit2", "export height in pixels"},
        {"Form5", "Button2", "export the picture as PNG, SVG or PDF"},
        {"Form3", "Button1", "close the about box"},
        {"Form6", "ComboBox1",
         "form of the hoops: rectangular (with ties), circular hoops, spiral"},
        {"Form6", "Edit1",
         "core width bc along X between the hoop's centre lines; a circle's ds (mm)"},
        {"Form6", "Edit2", "core depth dc along Y between the hoop's centre lines (mm)"},
        {"Form6", "Edit3", "longitudinal bars along each face parallel to X, corners included"},
        {"Form6", "Edit4", "longitudinal bars along each face parallel to Y, corners included"},
        {"Form6", "Edit5", "longitudinal bar diameter (mm)"},
        {"Form6", "Edit6", "area of every longitudinal bar of the core (mm²), for ρcc"},
        {"Form6", "Edit7", "hoop diameter dh (mm)"},
        {"Form6", "Edit8", "hoop spacing s along the column (mm)"},
        {"Form6", "Edit9", "hoop legs running along X"},
        {"Form6", "Edit10", "hoop legs running along Y"},
        {"Form6", "Edit11", "hoop yield strength fyh (MPa)"},
        {"Form6", "Button1", "take the core and the longitudinal bars from the section"},
        {"Form6", "Label1",
         "the intermediate values (s', w', ρcc, ke, ρx, ρy, f'lx, f'ly) and f'l"},
        {"Form6", "Button2", "put f'l into the zone's box and close"},
        {"Form6", "Button3", "close without changing the box"},
    };
    return controls;
}

namespace {

std::string cell(const std::string& text) { return text.empty() ? "—" : text; }

}  // namespace

std::string control_glossary_markdown() {
    std::string out =
        "Generated from the control tables (model/form_inputs.cpp and model/control_glossary.cpp)\n"
        "by `scripts/glossary`; a test fails when it differs from them.\n\n"
        "### Input controls (window Form1, `--set`, section files)\n\n"
        "| control | field | label | meaning | unit | default |\n|---|---|---|---|---|---|\n";
    for (const FormField& f : form_fields()) {
        out += "| " + control_name(f.field) + " | `" + field_name(f.field) + "` | " + f.label +
               " | " + f.meaning + " | " + cell(f.unit) + " | " + f.default_text + " |\n";
    }
    out += "\n### Other controls\n\n| window | control | meaning |\n|---|---|---|\n";
    for (const WindowControl& c : window_controls()) {
        out += "| " + c.window + " | " + c.control + " | " + c.meaning + " |\n";
    }
    return out;
}

}  // namespace zelqor
