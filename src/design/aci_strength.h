#pragma once
#include <optional>

#include "design/check_result.h"

namespace zelqor::design {

// The edition of ACI 318 the rules follow.
enum class AciEdition { aci318_19, aci318_14 };

// Which form of the code's unit-dependent formulas (β1, the fy cap of P0, M2,min) is used:
// ACI 318's inch-pound form evaluated on the SI value converted exactly, or the rounded SI
// constants of ACI 318M.
enum class AciFormulaUnits { inch_pound, si };

// The transverse reinforcement of the column.
enum class Transverse { tied, spiral };

// Extreme concrete compression strain εcu (22.2.2.1) and the stress block's uniform stress
// 0.85·f'c over a = β1·c (22.2.2.4.1).
constexpr double kAciEpsCu = 0.003;
constexpr double kAciBlockStressFactor = 0.85;
Clause aci_eps_cu_clause(AciEdition edition);
Clause aci_stress_block_clause(AciEdition edition);

// β1 from f'c (MPa) by table 22.2.2.4.3. Throws InputError below the table's least strength
// (2500 psi; 17 MPa in the SI form).
Term aci_beta1(double fc, AciEdition edition, AciFormulaUnits units);

// Where a strain state stands in table 21.2.2.
enum class StrainZone { compression_controlled, transition, tension_controlled };

struct AciPhi {
    double phi = 0.0;
    StrainZone zone = StrainZone::compression_controlled;
    double eps_ty = 0.0;             // the yield strain used
    double eps_tension_limit = 0.0;  // where tension control begins
    Clause clause;
    std::string formula;
};

// φ from the net tensile strain εt of the extreme tension steel (tension positive; the
// program's strains are negative in compression, so this is the strain as computed) by table
// 21.2.2: compression-controlled up to εty (φ 0.65 tied, 0.75 spiral), tension-controlled
// (0.90) from εty + 0.003 in 318-19 and from 0.005 in 318-14, linear between. εty = fy/Es unless
// `eps_ty` is given (21.2.2.1 lets Grade 60 bars take 0.002). Throws InputError for fy or Es not
// above zero.
AciPhi aci_phi(double eps_t, double fy, double es, Transverse transverse, AciEdition edition,
               std::optional<double> eps_ty = std::nullopt);

// P0 = 0.85·f'c·(Ag − Ast) + fy·Ast (22.4.2.2), in kN from MPa and mm²; 318-19 limits fy to
// 80 000 psi (550 MPa in the SI form) in it (22.4.2.1). Throws InputError for f'c, Ag not above
// zero, Ast negative or not below Ag, fy negative.
Term aci_p0(double fc, double ag, double ast, double fy, AciEdition edition, AciFormulaUnits units);

// Pn,max = 0.80·P0 tied, 0.85·P0 spiral (table 22.4.2.1), kN.
Term aci_pn_max(double p0, Transverse transverse, AciEdition edition);

// The factored cap φ·Pn,max with φ of a compression-controlled section (0.65 tied, 0.75
// spiral), kN.
Term aci_phi_pn_max(double p0, Transverse transverse, AciEdition edition);

// The code of an edition, for its clauses.
DesignCode aci_code(AciEdition edition);

}  // namespace zelqor::design
