// SPDX-License-Identifier: MIT
// libFuzzer target for the save-file reader: any bytes either fail with a reason or
// give a record that the writer writes and the reader reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <span>

#include "persistence/RecordReader.h"
#include "persistence/RecordWriter.h"

namespace {

template <class Record>
void CheckRoundTrip(const sg::Expected<Record>& record, std::vector<std::uint8_t> (*write)(const Record&),
                    sg::Expected<Record> (*read)(std::span<const std::uint8_t>)) {
    if (!record) {
        if (record.Error().empty()) __builtin_trap();  // every failure has a reason
        return;
    }
    auto again = read(write(record.Value()));
    if (!again || !(again.Value() == record.Value())) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    CheckRoundTrip(sg::save::ReadGameData(bytes), &sg::save::WriteGameData, &sg::save::ReadGameData);
    CheckRoundTrip(sg::save::ReadAdsData(bytes), &sg::save::WriteAdsData, &sg::save::ReadAdsData);
    return 0;
}
