#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/one_based.h"

namespace zelqor {

// Fiber type codes (TFIB::TY).
enum FiberType : int {
    FT_EDGE_CONCRETE = 0,
    FT_CORE_CONCRETE1 = 1,
    FT_CORE_CONCRETE2 = 2,
    // Deduction fibers: concrete taken out where another material lies (negative area in the
    // searches, the law of the zone they are taken from).
    FT_EDGE_CONCRETE_DEDUCT = 30,
    FT_CORE_CONCRETE1_DEDUCT = 31,
    FT_CORE_CONCRETE2_DEDUCT = 32,
    FT_REBAR = 11,
    FT_STEEL = 12,
};

inline bool is_deduction_type(int ty) {
    return ty == FT_EDGE_CONCRETE_DEDUCT || ty == FT_CORE_CONCRETE1_DEDUCT ||
           ty == FT_CORE_CONCRETE2_DEDUCT;
}
// Concrete that is there (not a deduction).
inline bool is_solid_concrete_type(int ty) {
    return ty == FT_EDGE_CONCRETE || ty == FT_CORE_CONCRETE1 || ty == FT_CORE_CONCRETE2;
}
inline bool is_concrete_type(int ty) { return is_solid_concrete_type(ty) || is_deduction_type(ty); }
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
    double FCUK = 0.0;  // concrete grade: cube strength fcu,k (code curve)
    double FL = 0.0;    // effective lateral confining stress f'l (Mander)
    double EC = 0.0;    // concrete modulus Ec (Mander)
    double ECUM = 0.0;  // ultimate strain of the confined concrete (Mander)
    double B = 0.0;     // steel hardening ratio b (slope b·Es after yield)
    double ESU = 0.0;   // steel fracture strain εsu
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
    // 1: the concrete displaced by the bars and the steel shapes is taken out (deduction fibers).
    int NET_CONCRETE = 0;

    friend bool operator==(const SectionVars&, const SectionVars&) = default;
};

// One imported force combination: P compression positive (kN), moments as read (kN·m).
struct TFORCE {
    double P = 0.0;
    double MX = 0.0;
    double MY = 0.0;
};

// One node of the P-M-M wire frame: X = Mx, Y = My, Z = P. Its pixel in a 3D picture belongs
// to the view that draws it (SurfaceView in surface/view.h).
struct TNODE {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

// One line of the wire frame: end nodes I, J (from 1) and its kind CL
// (1 ring segment, 2 closing segment of a ring, 3 meridian, 4 axis).
struct TFRAME {
    int I = 0;
    int J = 0;
    int CL = 0;
};

// Everything the program knows about the column under study: its inputs (the section
// variables), its fibers and its results (capacities, curves, forces, surface). There is one
// instance, owned by the front end (window or command-line tool); operations are free functions
// over it. How the results are shown (plot bounds, the 3D view, display colours) is kept by the
// front end beside its pictures.
struct SectionModel : SectionVars {
    // Fiber table FIB[1..NFIB]; the count NFIB is FIB.size().
    OneBased<TFIB> FIB;

    // Axial capacities and P-M curves (indices 0..NPM).
    double NMAX = 0.0;
    double NMIN = 0.0;
    int NPM = 0;
    std::vector<double> PMX_P, PMX_M, PMY_P, PMY_M;

    // Mx-My curve at P_LEVEL (indices 0..NMM); MM_P is the axial force each point reached.
    int NMM = 0;
    std::vector<double> MM_X, MM_Y, MM_P;
    double P_LEVEL = 0.0;

    // Imported forces FORCE[1..NLOAD]; the count NLOAD is FORCE.size().
    OneBased<TFORCE> FORCE;
    int COL_P = 0, COL_MX = 0, COL_MY = 0;
    double AMP_P = 0.0, AMP_MX = 0.0, AMP_MY = 0.0;
    std::string FORCE_FILE;

    // P-M-M surface of PMM_NPM axial intervals and PMM_NMM points per ring (its own, apart from
    // the curves' NPM and NMM): nodes NODE[1..NNODE], force nodes FNODE[1..NFNODE] and lines
    // FRAME[1..NFRAME], each count being its table's size().
    int PMM_NPM = 0, PMM_NMM = 0;
    std::vector<double> PMM_P;
    std::vector<std::vector<double>> PMM_X, PMM_Y;
    OneBased<TNODE> NODE;
    OneBased<TNODE> FNODE;
    // Force nodes above capacity in the last capacity check: 1 at index n (1..NFNODE) when
    // combination n exceeds it; empty when none is marked. Cleared by every new surface.
    std::vector<char> FNODE_EXCEEDS;
    OneBased<TFRAME> FRAME;
    std::array<TNODE, 5> AXIS_NODE{};
    std::array<TFRAME, 4> AXIS_FRAME{};
};

}  // namespace zelqor
