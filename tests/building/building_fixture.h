#pragma once
// A small building as an engineer would check it: ETABS column forces of four stories and six
// column labels, two section files (and a copy of one under another name) and a building file
// whose rules cover all but a few members. The forces come from the sections' own surfaces, so
// the ratio of every row is known: most lie between 0.2 and 0.7, a few are planted above 1.
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "analysis/progress.h"
#include "input/column_input.h"
#include "names/section_file.h"
#include "surface/capacity_check.h"
#include "surface/pmm_surface.h"
#include "text/format.h"

namespace zelqor::test {

// A new folder under the system's temporary folder, removed with its files at the end.
class TempFolder {
   public:
    TempFolder() {
        static std::atomic<int> count{0};
        path_ = std::filesystem::temp_directory_path() /
                ("zelqor-building-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string file(const std::string& name) const { return (path_ / name).string(); }

   private:
    std::filesystem::path path_;
};

inline void write_text(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One row of the ETABS table, P compression positive as the program holds it.
struct EtabsRow {
    std::string story, column, unique_name, load_case, station;
    double P = 0.0, MX = 0.0, MY = 0.0;
};

// The table as ETABS writes it: title line, header, units row; P negative in compression,
// M2 = MY, M3 = MX.
inline std::string etabs_table(const std::vector<EtabsRow>& rows) {
    std::string text =
        "TABLE:  Element Forces - Columns\r\n"
        "Story,Column,Unique Name,Output Case,Case Type,Step Type,Station,P,V2,V3,T,M2,M3\r\n"
        ",,,,,,m,kN,kN,kN,kN-m,kN-m,kN-m\r\n";
    for (const EtabsRow& r : rows) {
        text += r.story + "," + r.column + "," + r.unique_name + "," + r.load_case +
                ",Combination,," + r.station + "," + format_exact(-r.P) + ",12.5,-3.25,0.02," +
                format_exact(r.MY) + "," + format_exact(r.MX) + "\r\n";
    }
    return text;
}

// A rectangular concrete column of B × B mm with `bars` bars a face row.
inline FormInputs square_column(const char* B, const char* bars) {
    FormInputs in = FormInputs::defaults();
    for (Field box : {Field::SectionWidth, Field::SectionDepth}) in.set(box, B);
    for (Field box : {Field::XBarRows, Field::YBarRows}) in.set(box, "1");
    for (Field box : {Field::XBarsPerRow, Field::YBarsPerRow}) in.set(box, bars);
    return in;
}

inline SectionModel surface_of(const FormInputs& in) {
    SectionModel m;
    Progress progress;
    store_surface(m, run_surface_chain(m, read_column_input(in), progress));
    return m;
}

// The moment vector of ratio `k` at P in the direction `degrees` on the surface `m`.
inline void moments_at_ratio(const SectionModel& m, double P, double degrees, double k, double& MX,
                             double& MY) {
    const double a = degrees * 0.017453292519943295;
    const double unit_ratio = check_demand(m, P, std::cos(a), std::sin(a)).ratio;
    MX = k / unit_ratio * std::cos(a);
    MY = k / unit_ratio * std::sin(a);
}

struct TestBuilding {
    // Stories as ETABS lists them, top down; column labels; load cases; stations.
    const std::vector<std::string> stories = {"L4", "L3", "L2", "L1"};
    const std::vector<std::string> columns = {"C1", "C2", "C3", "C4", "C5", "C6"};
    const std::vector<std::string> cases = {"1.2D+1.6L", "1.2D+1.0L+1.0EX", "0.9D-1.0EY"};
    const std::vector<std::string> stations = {"0", "3.6"};
    const FormInputs section_a = square_column("600", "3");
    const FormInputs section_b = square_column("800", "4");
    const SectionModel surface_a = surface_of(section_a);
    const SectionModel surface_b = surface_of(section_b);

    // The rules of building.zbld: the first covering one wins.
    static constexpr const char* kRules = R"([
  {"section": "sections/A.zsec", "columns": [{"from": "C1", "to": "C2"}],
   "stories": [{"from": "L1", "to": "L2"}]},
  {"section": "sections/B.zsec", "columns": ["C1", {"from": "C3", "to": "C4"}]},
  {"section": "sections/A.zsec", "columns": ["C5"], "stories": ["L4"]},
  {"section": "sections/A-copy.zsec", "columns": ["C2"]}
 ])";

    // The section of a member by those rules, worked out by hand: nullptr when none covers it.
    const SectionModel* surface_for(const std::string& story, const std::string& column) const {
        const bool low = story == "L1" || story == "L2";
        if ((column == "C1" || column == "C2") && low) return &surface_a;
        if (column == "C1" || column == "C3" || column == "C4") return &surface_b;
        if (column == "C5" && story == "L4") return &surface_a;
        if (column == "C2") return &surface_a;
        return nullptr;
    }

    // Rows planted above 1: story, column, case, station → ratio; a ratio of 0 puts P at 1.05
    // NMAX, beyond the axial range.
    std::map<std::vector<std::string>, double> planted = {
        {{"L2", "C1", "1.2D+1.0L+1.0EX", "3.6"}, 1.2},
        {{"L4", "C3", "0.9D-1.0EY", "0"}, 1.35},
        {{"L4", "C3", "1.2D+1.6L", "3.6"}, 1.1},
        {{"L3", "C4", "1.2D+1.6L", "0"}, 0.0},
    };

    // The largest ratio of member (story s, column c) unless one is planted: 0.25 to 0.65, on
    // its last row (load case 3, station 2); the rows before it take 0.6 to 0.92 of it.
    static double member_ratio(size_t s, size_t c) {
        return 0.25 + 0.08 * static_cast<double>((s * 7 + c * 3) % 6);
    }
    // P / NMAX of row `row` (0..5: load case · 2 + station) of member (s, c).
    static double axial_ratio(size_t s, size_t c, size_t row) {
        return 0.1 + 0.1 * static_cast<double>((s + c + row) % 6);
    }

    // Every row of the building; uncovered members get moments far beyond any capacity.
    std::vector<EtabsRow> rows() const {
        std::vector<EtabsRow> out;
        int element = 100;
        for (size_t s = 0; s < stories.size(); ++s) {
            for (size_t c = 0; c < columns.size(); ++c) {
                ++element;
                const SectionModel* m = surface_for(stories[s], columns[c]);
                for (size_t ci = 0; ci < cases.size(); ++ci) {
                    for (size_t si = 0; si < stations.size(); ++si) {
                        EtabsRow r{stories[s], columns[c],   std::to_string(element),
                                   cases[ci],  stations[si], 0.0,
                                   0.0,        0.0};
                        const double k =
                            member_ratio(s, c) * (0.6 + 0.08 * static_cast<double>(ci * 2 + si));
                        const double degrees = 30.0 * static_cast<double>(ci * 2 + si) + 10.0 * c;
                        const double nmax = m ? m->NMAX : 10000.0;
                        r.P = nmax * axial_ratio(s, c, ci * 2 + si);
                        const auto p = planted.find({r.story, r.column, r.load_case, r.station});
                        if (m == nullptr) {
                            r.MX = 1e6;
                            r.MY = -1e6;
                        } else if (p != planted.end() && p->second == 0.0) {
                            r.P = 1.05 * nmax;
                            r.MX = 10.0;
                        } else {
                            moments_at_ratio(*m, r.P, degrees, p != planted.end() ? p->second : k,
                                             r.MX, r.MY);
                        }
                        out.push_back(r);
                    }
                }
            }
        }
        return out;
    }

    // Writes the sections, the forces and building.zbld into `folder`; returns the .zbld's path.
    std::string write(const TempFolder& folder) const {
        std::filesystem::create_directories(folder.file("sections"));
        write_section_file(folder.file("sections/A.zsec"),
                           SectionFile{section_a, default_section_colours()});
        write_section_file(folder.file("sections/A-copy.zsec"),
                           SectionFile{section_a, default_section_colours()});
        write_section_file(folder.file("sections/B.zsec"),
                           SectionFile{section_b, default_section_colours()});
        write_text(folder.file("forces/columns.csv"), etabs_table(rows()));
        const std::string zbld = folder.file("building.zbld");
        write_text(zbld, std::string("{\n \"format\": \"zelqor-building\",\n \"version\": 1,\n") +
                             " \"forces\": \"forces/columns.csv\",\n \"rules\": " + kRules +
                             "\n}\n");
        return zbld;
    }
};

// One building for a whole test program: its surfaces take a moment to generate.
inline const TestBuilding& test_building() {
    static const TestBuilding building;
    return building;
}

}  // namespace zelqor::test
