#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

/// Collects the content faults that are reported while it lives.
class ContentFaults {
public:
    ContentFaults() {
        engine::log::setContentFaultObserver([this](const std::string& line) { lines_.push_back(line); });
    }
    ~ContentFaults() { engine::log::setContentFaultObserver(nullptr); }
    ContentFaults(const ContentFaults&) = delete;
    ContentFaults& operator=(const ContentFaults&) = delete;

    /// Those since the last call.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};
