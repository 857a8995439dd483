// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes given to the PE reader must give "not a PE file" or "not found" or resource
// bytes taken from inside the input - never a crash or a read outside it - also when the file shrinks between
// lookups, as a database copied over in place does.

#include "platform/PeImage.h"
#include "platform/ResourceModule.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace {

void LookUpEverything(mirtovan::PeImage& image, std::size_t inputSize) {
    // The names the seed corpus holds, in other letter cases, and numeric forms.
    for (const char* name : {"bukhari1", "STYLES_CSS", "Index", "caf\xC9", "#7", "7", "23", ""}) {
        for (const std::uint16_t type : {mirtovan::RT_HTML, std::uint16_t{10}}) {
            if (const auto found = image.FindResource(type, name); found && found->size() > inputSize)
                __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t available = size; // what the "file" still holds
    const auto read = [bytes, &available](std::uint64_t offset, std::span<char> out) {
        if (offset > available || available - offset < out.size())
            return false;
        std::memcpy(out.data(), bytes.data() + offset, out.size());
        return true;
    };
    auto whole = mirtovan::PeImage::Parse(read, size);
    if (!whole)
        return 0;
    LookUpEverything(*whole, size);
    // Opened whole, then cut short at a point the input chooses before its resource directory is read.
    auto shortened = mirtovan::PeImage::Parse(read, size);
    available = size == 0 ? 0 : data[size - 1] * size / 256;
    LookUpEverything(*shortened, size);
    return 0;
}
