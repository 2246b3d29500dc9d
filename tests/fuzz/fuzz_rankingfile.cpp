// Fuzz target for the ranking file: whatever bytes TOVEK.TXT holds, reading it
// either reports a problem (the damaged-file path) or gives fifteen values that
// save and load back identically, byte for byte on the second save.
#include "core/rankingfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "ranking file round trip broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size) {
    constexpr int Fields = 15;
    const data::ReadResult read = data::readFields(QByteArrayView(bytes, qsizetype(size)), Fields);
    if (read.problem != data::ReadProblem::None) {
        if (read.fields.size() >= Fields)
            fail("a problem reported after all fields were read");
        return 0;
    }
    if (read.fields.size() != Fields)
        fail("no problem reported, yet not fifteen fields");

    const data::EncodeResult saved = data::encodeLines(read.fields);
    if (!saved.ok)
        fail("values that loaded cannot be saved");
    const data::ReadResult reread = data::readFields(saved.bytes, Fields);
    if (reread.problem != data::ReadProblem::None || reread.fields != read.fields)
        fail("saved values load back differently");
    const data::EncodeResult savedAgain = data::encodeLines(reread.fields);
    if (!savedAgain.ok || savedAgain.bytes != saved.bytes)
        fail("a second save gives other bytes");
    return 0;
}
