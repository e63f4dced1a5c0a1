// Fuzzes both form-stream readers. Whatever a reader accepts must be writable in both forms,
// and what is written must read back to the same bytes: a reader that accepts something the
// writers cannot reproduce, or a pair that drifts on each pass, is a fault, not bad input.
#include "FormStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace Platform;

namespace {

void Require(bool Condition, const char* What)
{
    if (!Condition) {
        std::fprintf(stderr, "form-stream round trip is not stable: %s\n", What);
        std::abort();
    }
}

void CheckRoundTrip(const std::function<TStoredObject()>& Read)
{
    TStoredObject Form;
    try {
        Form = Read();
    } catch (const EReadError&) {
        return; // refused with a message: the expected fate of most fuzz input
    }
    // Any exception from here on escapes and is reported by libFuzzer as a crash.
    const QByteArray Binary = WriteBinaryForm(Form);
    const QByteArray Text = WriteTextForm(Form);
    Require(IsBinaryForm(Binary) && !IsBinaryForm(Text), "the forms are not told apart by their first bytes");
    Require(WriteBinaryForm(ReadBinaryForm(Binary)) == Binary, "binary -> binary changed the stream");
    Require(WriteTextForm(ReadTextForm(Text)) == Text, "text -> text changed the text");
    Require(WriteBinaryForm(ReadTextForm(Text)) == Binary, "text -> binary differs from the direct binary");
    Require(WriteTextForm(ReadBinaryForm(Binary)) == Text, "binary -> text differs from the direct text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const QByteArray Input = QByteArray::fromRawData(reinterpret_cast<const char*>(Data), qsizetype(Size));
    CheckRoundTrip([&] { return ReadBinaryForm(Input); });
    CheckRoundTrip([&] { return ReadTextForm(Input); });
    return 0;
}
