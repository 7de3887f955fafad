#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "foundation/save/GameStateHeader.h"

/// What every fuzzing program defines: one run of the code under test on one input. It returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

/// A program may also define this: inputs that reach deep, for a corpus to start from. The replay program writes them
/// with --seeds DIR.
std::vector<std::string> fuzzSeeds() __attribute__((weak));

/// An input read as pieces, such as several answers or requests, with a byte that a text never holds between them.
class FuzzInput {
public:
    static constexpr char Separator = '\x1e';

    FuzzInput(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return rest_.empty(); }

    /// The next piece, empty once the input is used up.
    std::string next() {
        const std::size_t end = rest_.find(Separator);
        const std::string piece(rest_.substr(0, end));
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return piece;
    }

    /// The pieces joined, as a seed is written.
    static std::string join(const std::vector<std::string>& pieces) {
        std::string input;
        for (const std::string& piece : pieces) {
            input += (input.empty() ? "" : std::string(1, Separator)) + piece;
        }
        return input;
    }

private:
    std::string_view rest_;
};

/// An answer as a piece gives it: three digits of status and then the body, or a body alone for a 200.
inline engine::HttpResponse answerOf(const std::string& piece) {
    constexpr std::size_t StatusDigits = 3;
    constexpr int HttpOk = 200;
    int status = HttpOk;
    const char* end = piece.data() + StatusDigits;
    const bool hasStatus = piece.size() >= StatusDigits && std::from_chars(piece.data(), end, status).ptr == end;
    return {.status = hasStatus ? status : HttpOk, .body = piece.substr(hasStatus ? StatusDigits : 0)};
}

/// A save image of this body, behind a header whose checksums are right.
inline engine::Bytes saveImageOf(std::span<const std::uint8_t> body, std::uint32_t flags = 0) {
    const auto header = GameStateHeader(body, 1, flags).toBytes();
    engine::Bytes image(header.size() + body.size());
    std::ranges::copy(body, std::ranges::copy(header, image.begin()).out);
    return image;
}
