#include <iostream>
#include <new>

#include "cli/cli_app.h"
#include "text/translate.h"

int main(int argc, char** argv) {
    try {
        return zelqor::run_cli(argc, argv, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {  // run_cli says so for the commands; this is for the rest
        std::cerr << zelqor::text::tr_text("cli", "内存不足，程序无法运行。") << "\n";
        return 2;
    }
}
