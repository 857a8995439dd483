// libFuzzer target: any bytes given to the PE reader must give "not a PE file" or "not found" or whole
// resource bytes inside the input - never a crash or a read outside it.

#include "platform/PeImage.h"
#include "platform/ResourceModule.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto image = mirtovan::PeImage::Parse(bytes);
    if (!image)
        return 0;
    // The names the seed corpus holds, in other letter cases, and numeric forms.
    for (const char* name : {"bukhari1", "STYLES_CSS", "Index", "caf\xC9", "#7", "7", "23", ""}) {
        for (const std::uint16_t type : {mirtovan::RT_HTML, std::uint16_t{10}}) {
            if (const auto found = image->FindResource(type, name)) {
                // Touch every byte so that a view reaching outside the input is caught.
                unsigned sum = 0;
                for (const char c : *found)
                    sum += static_cast<unsigned char>(c);
                if (found->data() < bytes.data() ||
                    found->data() + found->size() > bytes.data() + bytes.size() || sum == 0xFFFFFFFFu)
                    __builtin_trap();
            }
        }
    }
    return 0;
}
