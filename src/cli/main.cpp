#include <omp.h>
#include <unistd.h>

#include <iostream>
#include <new>

#include "analysis/parallel_points.h"
#include "cli/cli_app.h"
#include "text/translate.h"

int main(int argc, char** argv) {
    try {
        // The search threads start before anything large is allocated, or the searches run on
        // this thread alone: a thread refused later would end the program without a word.
        zelqor::start_search_threads(omp_get_max_threads());
        return zelqor::run_cli(argc, argv, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
    } catch (const std::bad_alloc&) {  // run_cli says so for the commands; this is for the rest
        std::cerr << zelqor::text::tr_text("cli", "内存不足，程序无法运行。") << "\n";
        return 2;
    }
}
