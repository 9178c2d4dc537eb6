#include <CLI/CLI.hpp>

#include <iostream>

#include "platform/core/Log.h"
#include "platform/core/Rng.h"

int main(int argc, char** argv) {
    CLI::App app{"Arena Brawl: a third-person arena brawler"};
    app.set_version_flag("--version", std::string("arena-brawl ") + AB_VERSION);
    std::optional<std::uint64_t> seed;
    app.add_option("--seed", seed, "Seed the random generator so a run repeats exactly");
    CLI11_PARSE(app, argc, argv);
    ab::Rng::SeedShared(seed);
    std::cout << "arena-brawl " << AB_VERSION << "\n";
    return 0;
}
