/*
 * Fills the baker's options from the command line, adds the steps, runs them and prints the
 * reported errors to stderr. The exit code is 1 when at least one error was reported, so a calling
 * build can stop.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/core/Baker.h"

int main(int argc, char** argv) {
    bake::Baker::Options options{.cacheFolder = bake::Cache::defaultFolder()};
    bool verbose = false;
    CLI::App app("Turns the content folder into the game's assets.");
    app.add_option("content", options.contentFolder, "Folder of the sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("assets", options.assetFolder, "Folder to fill")->required();
    app.add_option("--cache", options.cacheFolder, "Folder that keeps expensive results; empty for none");
    app.add_flag("-v,--verbose", verbose, "List the tasks that ran");
    // Returns from main after a help request or arguments that do not parse, so no baking starts
    // then.
    CLI11_PARSE(app, argc, argv);

    bake::Baker baker(options);
    baker.addAllSteps();
    const bake::Baker::Report report = baker.run();
    if (verbose) {
        for (const auto& [name, seconds] : report.secondsByTask) {
            fmt::print("{:6.2f} s  {}\n", seconds, name);
        }
    }
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "{}\n", error);
    }
    return report.errors.empty() ? 0 : 1;
}
