/*
 * Runs outside programs in a folder of their own. The constructor makes the folder, put writes
 * input into it, run starts a program with it as the working directory, and take reads back a file
 * that the program left there. The destructor deletes the folder, so results have to be taken
 * before that.
 */
#include "bake/sound/Workbench.h"

#include <stdexcept>

#include <fmt/format.h>
#include <glib.h>

#include "bake/core/Disk.h"

namespace bake {

Workbench::Workbench() {
    const g_autofree char* folder = g_dir_make_tmp("funglings-bake-XXXXXX", nullptr);
    if (folder == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    folder_ = folder;
}

Workbench::~Workbench() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void Workbench::put(const std::string& fileName, std::string_view bytes) const {
    if (!writeFile(folder_ / fileName, bytes)) {
        throw std::runtime_error(fmt::format("cannot write {}", (folder_ / fileName).string()));
    }
}

std::string Workbench::take(const std::string& fileName) const {
    std::optional<std::string> bytes = readFile(folder_ / fileName);
    if (!bytes) {
        throw std::runtime_error(fmt::format("{} was not made", fileName));
    }
    return std::move(*bytes);
}

std::string Workbench::run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    // The pointers lead into the strings of `command`, so it must stay unchanged until the program
    // ends.
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    g_autofree char* output = nullptr;
    g_autofree char* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    // Both calls fill `error` when they fail, and the message relies on that.
    if (!g_spawn_sync(folder_.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                      &complaints, &status, &error) ||
        !g_spawn_check_wait_status(status, &error)) {
        throw std::runtime_error(fmt::format("{}: {}\n{}", command[0], error->message, complaints ? complaints : ""));
    }
    return output;
}

}  // namespace bake
