// libFuzzer target for the reply framing: clang -fsanitize=fuzzer, see CMakeLists.txt.
// Run: fuzz_framing tests/fuzz/corpus   (0xFF bytes in an input separate the reads)

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "framingfeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const QString problem = feedFraming(bytes);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "framing: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
