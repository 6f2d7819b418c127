#pragma once
#include <array>
#include <string>
#include <vector>

namespace zelqor {

// Fiber type codes (TFIB::TY).
enum FiberType : int {
    FT_EDGE_CONCRETE = 0,
    FT_CORE_CONCRETE1 = 1,
    FT_CORE_CONCRETE2 = 2,
    FT_CORE_CONCRETE1_DEDUCT = 31,
    FT_REBAR = 11,
    FT_STEEL = 12,
};

inline bool is_concrete_type(int ty) {
    return ty == FT_EDGE_CONCRETE || ty == FT_CORE_CONCRETE1 || ty == FT_CORE_CONCRETE2 ||
           ty == FT_CORE_CONCRETE1_DEDUCT;
}
inline bool is_steel_type(int ty) { return ty == FT_REBAR || ty == FT_STEEL; }

// One fiber. Coordinates mm, area mm², stresses MPa, strains negative in compression.
struct TFIB {
    double X = 0.0;
    double Y = 0.0;
    double A = 0.0;
    int TY = 0;
    std::array<double, 8> POS{};  // outline: corner 1 X, Y, ... corner 4 X, Y (area fibers)
    double DB = 0.0;              // bar diameter (bar fibers)
    double FC = 0.0;
    double E0 = 0.0;
    double FCU = 0.0;
    double ECU = 0.0;
    double ES = 0.0;
    double FY = 0.0;
    int CONCTYPE = 0;
    int STEELTYPE = 0;

    friend bool operator==(const TFIB&, const TFIB&) = default;
};

// The section variables that INPUT fills from the panel and the mesh generators read.
struct SectionVars {
    double SEC_B = 0.0;
    double SEC_H = 0.0;
    double BS_Y = 0.0;
    double HS_Y = 0.0;
    double TF_Y = 0.0;
    double TW_Y = 0.0;
    double BS_X = 0.0;
    double HS_X = 0.0;
    double TF_X = 0.0;
    double TW_X = 0.0;
    double COVER_AS = 0.0;
    int NROW_X = 0;
    int NBAR_X = 0;
    int NROW_Y = 0;
    int NBAR_Y = 0;
    int NBAR_C = 0;
    double DBAR_X = 0.0;
    double DBAR_Y = 0.0;
    double DBAR_C = 0.0;
    int NDIV_X = 0;
    int NDIV_Y = 0;
    int NDIV_FL = 0;
    int NDIV_WEB = 0;
    int SEC_TYPE = 0;

    friend bool operator==(const SectionVars&, const SectionVars&) = default;
};

// One imported force combination: P compression positive (kN), moments as read (kN·m).
struct TFORCE {
    double P = 0.0;
    double MX = 0.0;
    double MY = 0.0;
};

// One node of the P-M-M wire frame: X = Mx, Y = My, Z = P; DX, DY its pixel in the 3D view.
struct TNODE {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    int DX = 0;
    int DY = 0;
};

// One line of the wire frame: end nodes I, J (from 1) and its kind CL
// (1 ring segment, 2 closing segment of a ring, 3 meridian, 4 axis).
struct TFRAME {
    int I = 0;
    int J = 0;
    int CL = 0;
};

// A 24-bit colour as 0xRRGGBB.
using Colour = unsigned int;
constexpr Colour rgb(unsigned r, unsigned g, unsigned b) { return (r << 16) | (g << 8) | b; }

// Everything the program knows about the column under study. There is one instance, owned by
// the front end (window or command-line tool); operations are free functions over it.
struct SectionModel : SectionVars {
    // Fiber table, used from index 1 to NFIB (element 0 is never read).
    std::vector<TFIB> FIB = std::vector<TFIB>(1);
    int NFIB = 0;

    // Axial capacities and P-M curves (indices 0..NPM).
    double NMAX = 0.0;
    double NMIN = 0.0;
    int NPM = 0;
    std::vector<double> PMX_P, PMX_M, PMY_P, PMY_M;

    // Mx-My curve at P_LEVEL (indices 0..NMM); MM_P is the axial force each point reached.
    int NMM = 0;
    std::vector<double> MM_X, MM_Y, MM_P;
    double P_LEVEL = 0.0;

    // Imported forces, used from index 1 to NLOAD.
    std::vector<TFORCE> FORCE = std::vector<TFORCE>(1);
    int NLOAD = 0;
    int COL_P = 0, COL_MX = 0, COL_MY = 0;
    double AMP_P = 0.0, AMP_MX = 0.0, AMP_MY = 0.0;
    std::string FORCE_FILE;

    // P-M-M surface.
    std::vector<double> PMM_P;
    std::vector<std::vector<double>> PMM_X, PMM_Y;
    std::vector<TNODE> NODE = std::vector<TNODE>(1);
    int NNODE = 0;
    std::vector<TNODE> FNODE = std::vector<TNODE>(1);
    int NFNODE = 0;
    // Force nodes above capacity in the last capacity check: 1 at index n (1..NFNODE) when
    // combination n exceeds it; empty when none is marked. Cleared by every new surface.
    std::vector<char> FNODE_EXCEEDS;
    std::vector<TFRAME> FRAME = std::vector<TFRAME>(1);
    int NFRAME = 0;
    std::array<TNODE, 5> AXIS_NODE{};
    std::array<TFRAME, 4> AXIS_FRAME{};

    // Plot bounds of the curve plots.
    double PMX_MMAX = 0.0, PMX_MMIN = 0.0, PMX_PMAX = 0.0, PMX_PMIN = 0.0;
    double PMY_MMAX = 0.0, PMY_MMIN = 0.0, PMY_PMAX = 0.0, PMY_PMIN = 0.0;
    double MM_XMAX = 0.0, MM_XMIN = 0.0, MM_YMAX = 0.0, MM_YMIN = 0.0;

    // 3D view state.
    double VIEW_SCALE = 0.0;
    double VIEW_ANG1 = 0.0;
    double VIEW_ANG2 = 0.0;
    double VIEW_CX = 0.0;
    double VIEW_CY = 0.0;
    double AXIS_RX = 0.0, AXIS_RY = 0.0, AXIS_RZ = 0.0;
    int DRAG_MODE = 0;
    int DRAG_X = 0, DRAG_Y = 0;

    // Display colours of the section picture (black until start-up sets the defaults).
    Colour CLR_CONC0 = 0, CLR_CONC1 = 0, CLR_CONC2 = 0, CLR_BAR = 0, CLR_STEEL = 0;
};

// The default display colours: yellow, aqua, lime, red, blue.
void set_default_colours(SectionModel& m);

}  // namespace zelqor
