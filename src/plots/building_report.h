#pragma once
#include <string>

#include "building/building_check.h"
#include "plots/report_document.h"

namespace zelqor {

// The printed chapter of a building check `c` of the building file `building` (its name as the
// page shows it): the force file and the numbers of rows, members and failures; the sections
// with their capacities; the story-by-column picture of the ratios; the members worst first,
// those above 1 in red; the members no rule covers. Needs a QGuiApplication.
ReportDocument building_report(const BuildingCheck& c, const std::string& building,
                               const std::string& forces, const std::string& date);

}  // namespace zelqor
