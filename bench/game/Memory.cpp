/*
 * Measures the process's memory in megabytes of 1024 * 1024 bytes, from the kernel's figures under
 * /proc and from malloc's own count.
 */
#include "game/Memory.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include <malloc.h>
#include <unistd.h>

#include "drive/Failure.h"
#include "engine/scene/Node.h"

namespace bench {
namespace {

constexpr double Megabyte = 1024.0 * 1024.0;
/// /proc/self/status gives its sizes in kB.
constexpr double BytesPerStatusUnit = 1024;

}  // namespace

Memory measureMemory() {
    long pages = 0;
    long resident = 0;
    // statm counts in pages, with the resident ones second: 25600 pages of 4096 bytes make 100. A
    // file that cannot be read gives 0 and no failure.
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return {static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte,
            static_cast<double>(mallinfo2().uordblks) / Megabyte, engine::Node::getLivingCount()};
}

double peakMegabytes() {
    constexpr std::string_view Field = "VmHWM:";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(Field)) {
            // stod skips the leading blanks and stops at the unit: "VmHWM: 204800 kB" gives 200.
            return std::stod(line.substr(Field.size())) * BytesPerStatusUnit / Megabyte;
        }
    }
    throw drive::Failure("No {} in /proc/self/status", Field);
}

}  // namespace bench
