// SPDX-License-Identifier: MIT
// The game's own layout read in one pass: the fixed records compared byte for byte with
// what the writer writes, the values read between them.
#include "persistence/LayoutReader.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "persistence/NrbfWriter.h"
#include "persistence/RecordLayout.h"
#include "persistence/SaveFormat.h"

namespace sg::save {

namespace {

using nrbf::NrbfWriter;
using nrbf::RecordType;
using Bytes = std::vector<std::uint8_t>;
using namespace layout;

// The BinaryArray record of the pairs up to its length: record type, id, array type, rank.
constexpr std::size_t kArrayLengthOffset = 1 + 4 + 1 + 4;

template <class Write>
Bytes Written(Write write) {
    NrbfWriter writer;
    write(writer);
    return writer.TakeBytes();
}

// The fixed records of one file, written once by the same code that writes every file.
struct Fragments {
    Bytes start;              // header, library, root class
    Bytes dictionary[2];      // without pairs, with pairs
    Bytes comparer;
    Bytes arrayHead, arrayTail;  // the pair array's record around its length
    Bytes firstPair;          // the first pair's class
    Bytes firstLevelInfo;     // gm.dat only

    Fragments(void (*writeRoot)(NrbfWriter&), const DictionaryTexts& texts, void (*writeFirstPair)(NrbfWriter&)) {
        start = Written([&](NrbfWriter& w) {
            WriteStart(w);
            writeRoot(w);
        });
        for (bool hasPairs : {false, true})
            dictionary[hasPairs] = Written([&](NrbfWriter& w) { WriteDictionaryClass(w, texts, hasPairs); });
        comparer = Written([&](NrbfWriter& w) { WriteComparer(w, texts); });
        const Bytes array = Written([&](NrbfWriter& w) { WritePairArray(w, texts, 0); });
        arrayHead.assign(array.begin(), array.begin() + kArrayLengthOffset);
        arrayTail.assign(array.begin() + kArrayLengthOffset + 4, array.end());
        firstPair = Written(writeFirstPair);
        firstLevelInfo = Written([](NrbfWriter& w) { WriteFirstLevelInfoClass(w); });
    }
};

const Fragments& GameFragments() {
    static const Fragments fragments(&WriteGameDataClass, kLevelTexts, &WriteFirstLevelPairClass);
    return fragments;
}
const Fragments& AdsFragments() {
    static const Fragments fragments(&WriteAdsDataClass, kCounterTexts, &WriteFirstCounterPairClass);
    return fragments;
}

// Reads forward; every step says whether the bytes were what it wanted.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool Expect(const Bytes& fragment) {
        if (fragment.size() > Left() || std::memcmp(bytes_.data() + at_, fragment.data(), fragment.size()) != 0) return false;
        at_ += fragment.size();
        return true;
    }
    bool Byte(std::uint8_t& out) {
        if (Left() < 1) return false;
        out = bytes_[at_++];
        return true;
    }
    bool Expect(RecordType type) {
        std::uint8_t code = 0;
        return Byte(code) && code == static_cast<std::uint8_t>(type);
    }
    bool Int32(std::int32_t& out) {
        if (Left() < 4) return false;
        std::uint32_t raw = 0;
        for (std::size_t i = 0; i < 4; ++i) raw |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
        out = static_cast<std::int32_t>(raw);
        at_ += 4;
        return true;
    }
    bool Expect(std::int32_t value) {
        std::int32_t read = 0;
        return Int32(read) && read == value;
    }
    bool Boolean(bool& out) {
        std::uint8_t raw = 0;
        if (!Byte(raw) || raw > 1) return false;
        out = raw == 1;
        return true;
    }
    bool Reference(std::int32_t id) { return Expect(RecordType::MemberReference) && Expect(id); }
    // A later record naming the class of the first: ClassWithId, its id, the first's id.
    bool ClassWithId(std::int32_t id, std::int32_t metadataId) {
        return Expect(RecordType::ClassWithId) && Expect(id) && Expect(metadataId);
    }
    // Length-prefixed UTF-8: seven bits a byte, at most five bytes.
    bool String(std::string_view& out) {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t byte = 0;
            if (!Byte(byte) || (shift == 28 && (byte & 0xF8) != 0)) return false;
            length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) break;
        }
        if (length > Left()) return false;
        out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return true;
    }
    [[nodiscard]] std::size_t Left() const noexcept { return bytes_.size() - at_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// The dictionary's record and counters up to its pairs: whether it has any, and how
// many the array announces (0 without). HashSize must say the same as the layout.
struct DictionaryHead {
    std::int32_t version = 0;
    std::int32_t count = 0;
};
bool ReadDictionaryHead(Cursor& in, const Fragments& fragments, DictionaryHead& head) {
    bool hasPairs = true;
    if (!in.Expect(fragments.dictionary[1])) {
        if (!in.Expect(fragments.dictionary[0])) return false;
        hasPairs = false;
    }
    std::int32_t hashSize = 0;
    if (!in.Int32(head.version) || !in.Reference(kComparerId) || !in.Int32(hashSize)) return false;
    if (hasPairs ? hashSize <= 0 : hashSize != 0) return false;
    if (hasPairs && !in.Reference(kPairArrayId)) return false;
    if (!in.Expect(fragments.comparer)) return false;
    if (!hasPairs) return true;
    // Every pair takes at least nine bytes of the file.
    return in.Expect(fragments.arrayHead) && in.Int32(head.count) && in.Expect(fragments.arrayTail) && head.count >= 0 &&
           static_cast<std::size_t>(head.count) <= in.Left() / 9;
}

bool ReadPairHeader(Cursor& in, const Fragments& fragments, std::int32_t i) {
    return i == 1 ? in.Expect(fragments.firstPair) : in.ClassWithId(PairId(i), kFirstPairId);
}

}  // namespace

std::optional<GameData> ReadGameDataLayout(std::span<const std::uint8_t> bytes) {
    const Fragments& fragments = GameFragments();
    Cursor in(bytes);
    GameData record;
    if (!in.Expect(fragments.start) || !in.Int32(record.isVersion) || !in.Int32(record.maxLevel) ||
        !in.Int32(record.okLevel) || !in.Boolean(record.isRemoveAds) || !in.Int32(record.highestFinishedLevel) ||
        !in.Reference(kDictionaryId))
        return std::nullopt;
    DictionaryHead head;
    if (!ReadDictionaryHead(in, fragments, head)) return std::nullopt;
    auto& levels = record.dicLevelInfo;
    levels.Reserve(static_cast<std::size_t>(head.count));
    for (std::int32_t i = 1; i <= head.count; ++i) {
        std::int32_t level = 0;
        if (!ReadPairHeader(in, fragments, i) || !in.Int32(level) || !in.Reference(PairTargetId(i))) return std::nullopt;
        if (!levels.Add(level, LevelInfo{})) return std::nullopt;  // a key twice: the general reader says so
    }
    for (std::int32_t i = 1; i <= head.count; ++i) {
        const bool header = i == 1 ? in.Expect(fragments.firstLevelInfo) : in.ClassWithId(PairTargetId(i), kFirstLevelInfoId);
        if (!header || !in.Int32(levels.ValueAt(static_cast<std::size_t>(i - 1)).starCount)) return std::nullopt;
    }
    if (!in.Expect(RecordType::MessageEnd)) return std::nullopt;
    levels.RestoreVersion(head.version);
    return record;
}

std::optional<AdsData> ReadAdsDataLayout(std::span<const std::uint8_t> bytes) {
    const Fragments& fragments = AdsFragments();
    Cursor in(bytes);
    DictionaryHead head;
    if (!in.Expect(fragments.start) || !in.Reference(kDictionaryId) || !ReadDictionaryHead(in, fragments, head))
        return std::nullopt;
    AdsData record;
    auto& counters = record.dicAds;
    counters.Reserve(static_cast<std::size_t>(head.count));
    for (std::int32_t i = 1; i <= head.count; ++i) {
        std::string_view key;
        std::int32_t count = 0;
        if (!ReadPairHeader(in, fragments, i) || !in.Expect(RecordType::BinaryObjectString) || !in.Expect(PairTargetId(i)) ||
            !in.String(key) || !in.Int32(count))
            return std::nullopt;
        if (!counters.Add(std::string(key), count)) return std::nullopt;
    }
    if (!in.Expect(RecordType::MessageEnd)) return std::nullopt;
    counters.RestoreVersion(head.version);
    return record;
}

}  // namespace sg::save
