#pragma once

#include <gmock/gmock.h>

#include "bake/core/Baker.h"
#include "bake/core/Disk.h"
#include "support/TemporaryDirectory.h"

/// A content folder to fill and bake.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() { std::filesystem::create_directories(contentFolder()); }

    std::filesystem::path contentFolder() const { return folder_.path() / "content"; }
    std::filesystem::path assetFolder() const { return folder_.path() / "assets"; }

    void put(const std::string& path, std::string_view text) {
        ASSERT_TRUE(bake::writeFile(contentFolder() / path, text));
        // The file system's clock is too coarse to tell two quick writes apart.
        std::filesystem::last_write_time(contentFolder() / path, lastWrite_ += std::chrono::seconds(1));
    }

    /// Runs the tasks that one step adds.
    bake::Baker::Report bake(const std::function<void(bake::Baker&)>& addTasks) {
        bake::Baker baker({contentFolder(), assetFolder(), folder_.path() / "cache"});
        addTasks(baker);
        return baker.run();
    }

    /// The errors of such a run, one to a line.
    std::string errorsOf(const std::function<void(bake::Baker&)>& addTasks) {
        return fmt::format("{}", fmt::join(bake(addTasks).errors, "\n"));
    }

    /// Empty when it was not baked.
    std::string asset(const std::string& path) const { return bake::readFile(assetFolder() / path).value_or(""); }

private:
    TemporaryDirectory folder_;
    std::filesystem::file_time_type lastWrite_ = std::filesystem::file_time_type::clock::now();
};
