// Runs a fuzzing program's code on the files of a corpus, without libFuzzer, so that every build can replay it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "FuzzInput.h"

namespace {

int writeSeeds(const std::filesystem::path& directory) {
    // The weak declaration lets a program leave fuzzSeeds out, and its address is then null;
    // calling it unchecked would crash.
    if (fuzzSeeds == nullptr) {
        std::cerr << "This program has no seeds of its own\n";
        return 2;
    }
    std::filesystem::create_directories(directory);
    int number = 0;
    for (const std::string& seed : fuzzSeeds()) {
        std::ofstream(directory / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
    }
    std::cout << number << " seeds written\n";
    return 0;
}

// A path that is no directory comes back as it is, even when nothing exists there, so that main
// reports it as unreadable. A directory gives its regular files alone, without descending.
std::vector<std::filesystem::path> inputsIn(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) {
        return {path};
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // The iterator's order is unspecified; sorting makes replays of one directory run the inputs
    // in the same order.
    std::ranges::sort(files);
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "--seeds") {
        return writeSeeds(arguments[1]);
    }
    if (arguments.empty()) {
        std::cerr << "usage: " << argv[0] << " FILE_OR_DIRECTORY... | --seeds DIRECTORY\n";
        return 2;
    }
    std::size_t count = 0;
    for (const std::string& argument : arguments) {
        for (const auto& file : inputsIn(argument)) {
            std::ifstream in(file, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // The iterators read the buffer and leave the stream's flags alone, so a file that
            // failed to open is what shows here.
            if (!in.good() && !in.eof()) {
                std::cerr << "Cannot read " << file << "\n";
                return 1;
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++count;
        }
    }
    // An empty directory is a failure, or a replay that ran nothing would pass.
    if (count == 0) {
        std::cerr << "No input to replay\n";
        return 1;
    }
    std::cout << count << " inputs replayed\n";
    return 0;
}
