// Whole-building check of a synthetic tower: 40 stories, 30 columns a story, 8 section files,
// 60 combinations a column and story (72 000 rows of ETABS column forces). The whole run
// generates the 8 surfaces; the re-check reads a changed force file against cached surfaces.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "building/building_check.h"
#include "building/building_file.h"
#include "names/section_file.h"
#include "text/format.h"

namespace zelqor {
namespace {

constexpr int kStories = 40, kColumns = 30, kSections = 8, kCases = 30, kStations = 2;

void write_text(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Forces of every story, column, case and station; `seed` changes every value.
std::string tower_forces(unsigned seed) {
    unsigned state = seed;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) / double(1u << 24);
    };
    std::string text =
        "TABLE:  Element Forces - Columns\r\n"
        "Story,Column,Unique Name,Output Case,Case Type,Step Type,Station,P,V2,V3,T,M2,M3\r\n"
        ",,,,,,m,kN,kN,kN,kN-m,kN-m,kN-m\r\n";
    for (int s = kStories; s >= 1; --s) {
        for (int c = 1; c <= kColumns; ++c) {
            const std::string member = "L" + std::to_string(s) + ",C" + std::to_string(c) + "," +
                                       std::to_string(s * 100 + c) + ",";
            for (int k = 1; k <= kCases; ++k) {
                for (int st = 0; st < kStations; ++st) {
                    text += member + "COMB" + std::to_string(k) + ",Combination,," +
                            (st == 0 ? "0" : "3.6") + "," + format_f2(-(500 + 7500 * next())) +
                            ",10.5,-4.2,0.1," + format_f2((next() - 0.5) * 1600) + "," +
                            format_f2((next() - 0.5) * 1600) + "\r\n";
                }
            }
        }
    }
    return text;
}

// The tower in a temporary folder: 8 square sections of 600 to 1300 mm, five stories each,
// and two force files (the first check's and a changed one) with a building file for each.
class Tower {
   public:
    Tower()
        : dir_(std::filesystem::temp_directory_path() /
               ("zelqor-bench-building-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        std::string rules;
        for (int k = 0; k < kSections; ++k) {
            FormInputs in = FormInputs::defaults();
            const std::string B = std::to_string(600 + 100 * k);
            in.set(Field::SectionWidth, B);
            in.set(Field::SectionDepth, B);
            std::string name = "S";
            name += std::to_string(k + 1);
            name += ".zsec";
            write_section_file((dir_ / name).string(), {in, default_section_colours()});
            rules += std::string(k ? ",\n" : "") + "  {\"section\": \"" + name +
                     "\", \"stories\": [{\"from\": \"L" + std::to_string(5 * k + 1) +
                     "\", \"to\": \"L" + std::to_string(5 * k + 5) + "\"}]}";
        }
        for (int f = 0; f < 2; ++f) {
            const std::string forces = "forces" + std::to_string(f) + ".csv";
            write_text(dir_ / forces, tower_forces(12345u + static_cast<unsigned>(f)));
            write_text(dir_ / ("tower" + std::to_string(f) + ".zbld"),
                       "{\"format\": \"zelqor-building\", \"version\": 1, \"forces\": \"" + forces +
                           "\", \"rules\": [\n" + rules + "\n]}\n");
        }
    }
    ~Tower() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    BuildingFile file(int f) const {
        return read_building_file((dir_ / ("tower" + std::to_string(f) + ".zbld")).string());
    }

   private:
    std::filesystem::path dir_;
};

const Tower& tower() {
    static const Tower t;
    return t;
}

void BM_BuildingWholeRun(benchmark::State& state) {
    const BuildingFile file = tower().file(0);
    for (auto _ : state) {
        SurfaceCache cache;
        const BuildingCheck c = run_building_check(file, cache, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(c.members.data());
    }
    state.SetItemsProcessed(state.iterations() * kStories * kColumns * kCases * kStations);
}
BENCHMARK(BM_BuildingWholeRun)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_BuildingRecheck(benchmark::State& state) {
    const BuildingFile files[2] = {tower().file(0), tower().file(1)};
    SurfaceCache cache;
    run_building_check(files[0], cache, 2);
    int f = 0;
    for (auto _ : state) {
        f = 1 - f;  // the force file changes at every check; the sections do not
        const BuildingCheck c = run_building_check(files[f], cache, 2);
        benchmark::DoNotOptimize(c.members.data());
    }
    if (cache.generated() != kSections) state.SkipWithError("a cached surface was generated again");
    state.SetItemsProcessed(state.iterations() * kStories * kColumns * kCases * kStations);
}
BENCHMARK(BM_BuildingRecheck)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace zelqor

BENCHMARK_MAIN();
