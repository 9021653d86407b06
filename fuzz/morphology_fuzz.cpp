// Morphology codes come from the data module, so any bytes must decode without harm.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "morphology/MorphologyDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first byte, when present, picks a separator of 0 to 3 bytes taken from the input.
    size_t sepLength = size > 0 ? data[0] % 4 : 0;
    const std::string_view rest = input.substr(size > 0 ? 1 : 0);
    if (sepLength > rest.size()) sepLength = rest.size();
    tavrolex::DecodeMorphology(rest.substr(sepLength), rest.substr(0, sepLength));
    tavrolex::DecodeMorphology(input, ", ");
    return 0;
}
