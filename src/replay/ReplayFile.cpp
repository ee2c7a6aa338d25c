// SPDX-License-Identifier: MIT
// A replay file to bytes and back.
#include "replay/ReplayFile.h"

#include <array>
#include <cstring>

#include "replay/ReplayBytes.h"

namespace sg::replay {

namespace {

// Packs a replay into one flat run of bytes and rebuilds it. The magic and format version come
// first, then the recording's settings, the session's start with its data files, the battle, the
// stream and a CRC of everything before it. Nothing in the bytes names a field, so EncodeReplay
// and DecodeReplay have to agree on order and encoding, and a change of layout needs a new format
// version. Decoding checks magic, version and CRC before the fields, then relies on the reader's
// sticky failure and reports once at the end.
constexpr std::array<std::uint8_t, 8> kMagic{'S', 'G', 'R', 'E', 'P', 'L', 'A', 'Y'};
// These limits are tested when decoding only, so a replay has to stay within them when it is
// recorded to be readable later.
constexpr std::size_t kMaxName = 64;
constexpr std::size_t kMaxFiles = 16;
constexpr std::size_t kMaxFileBytes = (1u << 20) + 1;  // a save file's bound, and one byte to tell it was cut
constexpr std::size_t kMaxRecordBytes = 1u << 20;
constexpr std::size_t kMaxStreamBytes = 64u << 20;
constexpr std::uint64_t kMaxLevel = 1000;
constexpr std::uint64_t kMaxChecksumFrames = 1u << 20;

}  // namespace

// The switch has no default, so compilers can warn when a new kind lacks a name; the last return
// covers values outside the enum.
const char* NameOf(AdServicesKind kind) {
    switch (kind) {
        case AdServicesKind::None: return "none";
        case AdServicesKind::Scripted: return "scripted";
        case AdServicesKind::Simulated: return "simulated";
        case AdServicesKind::AdFree: return "ad-free";
    }
    return "?";
}

const char* NameOf(BattleEnd end) {
    switch (end) {
        case BattleEnd::Won: return "won";
        case BattleEnd::Lost: return "lost";
        case BattleEnd::Left: return "left";
        case BattleEnd::Quit: return "quit";
    }
    return "?";
}

std::string ThisGameVersion() { return SG_VERSION; }

std::string ThisPlatform() {
#if defined(__EMSCRIPTEN__)
    return "web";
#elif defined(__linux__) && defined(__x86_64__)
    return "linux-x86_64";
#elif defined(__linux__) && defined(__aarch64__)
    return "linux-aarch64";
#elif defined(__linux__)
    return "linux";
#else
    return "unknown";
#endif
}

std::vector<std::uint8_t> EncodeReplay(const ReplayFile& replay) {
    ByteWriter out;
    for (std::uint8_t byte : kMagic) out.U8(byte);
    out.VarUint(ReplayFile::kFormatVersion);
    out.Text(replay.gameVersion);
    out.Text(replay.platform);
    // The enum's number goes into the file, so renumbering the kinds would change the meaning of
    // existing replays.
    out.U8(static_cast<std::uint8_t>(replay.ads));
    out.VarUint(replay.checksumFrames);

    const SessionStart& start = replay.start;
    out.U32(start.seed);
    out.VarUint(start.draws);
    out.VarInt(start.wallTicks);
    out.VarInt(start.playOffsetTicks);
    out.VarInt(start.steps);
    out.U8(start.saves ? 1 : 0);
    // The count comes first because nothing marks the end of the list.
    out.VarUint(start.files.size());
    for (const DataFile& file : start.files) {
        out.Text(file.name);
        out.Bytes(file.bytes);
    }

    const BattleRecord& battle = replay.battle;
    out.U8(static_cast<std::uint8_t>(battle.mode));
    // A negative level would turn into a huge unsigned number, which decoding rejects as out of
    // range.
    out.VarUint(static_cast<std::uint64_t>(battle.level));
    out.VarUint(battle.startFrame);
    out.VarUint(battle.endFrame);
    out.U8(static_cast<std::uint8_t>(battle.end));
    out.VarInt(battle.stars);
    out.VarInt(battle.mushrooms);
    out.VarInt(battle.steps);
    out.Bytes(battle.gameRecord);
    out.Bytes(battle.adsRecord);

    out.Bytes(replay.stream);
    // The CRC is computed before U32 appends it, so it covers all the earlier bytes, magic
    // included, and not itself.
    out.U32(Crc32(out.Get()));
    // Moves the buffer out through the non-const Get instead of copying it; the writer is not used
    // again.
    return std::move(out.Get());
}

Expected<ReplayFile> DecodeReplay(std::span<const std::uint8_t> bytes) {
    // The size is tested first, as std::equal would read past the end of a shorter file.
    if (bytes.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
        return Failure{"not a Shroomguard replay (it does not begin with \"SGREPLAY\")"};
    ByteReader in(bytes.subspan(kMagic.size()));
    // Read ahead of the CRC test, so a file of another format is reported by its version and not
    // as damaged.
    const std::uint64_t version = in.VarUint();
    if (in.Failed()) return Failure{"damaged replay: " + in.Error()};
    if (version != ReplayFile::kFormatVersion)
        return Failure{"replay format version " + std::to_string(version) + "; this game reads version " +
                       std::to_string(ReplayFile::kFormatVersion)};
    // At least four bytes must follow the magic, or the CRC would overlap it; the test also keeps
    // the subtraction below from wrapping.
    if (bytes.size() < kMagic.size() + 4 ||
        Crc32(bytes.first(bytes.size() - 4)) != ByteReader(bytes.last(4)).U32())
        return Failure{"damaged replay: its checksum does not match its bytes (the file was cut short or changed)"};
    in = ByteReader(bytes.subspan(0, bytes.size() - 4).subspan(kMagic.size()));
    // Skips the version, already checked above. This second reader leaves out the CRC, so its end
    // is the end of the stream field.
    in.VarUint();

    ReplayFile replay;
    replay.gameVersion = in.Text(kMaxName);
    replay.platform = in.Text(kMaxName);
    const std::uint8_t ads = in.U8();
    // No test of Failed is needed: a failed read gives 0, which passes, and Fail keeps the first
    // reason anyway. An unknown number is still cast below, but the replay is then never returned.
    if (ads > static_cast<std::uint8_t>(AdServicesKind::AdFree)) in.Fail("unknown advertising services " + std::to_string(ads));
    replay.ads = static_cast<AdServicesKind>(ads);
    // The bound of 1 << 20 fits 32 bits, so the cast loses nothing.
    replay.checksumFrames = static_cast<std::uint32_t>(in.Bounded(kMaxChecksumFrames, "checksum interval"));
    if (!in.Failed() && replay.checksumFrames == 0) in.Fail("a checksum interval of 0 frames");

    SessionStart& start = replay.start;
    start.seed = in.U32();
    start.draws = in.VarUint();
    start.wallTicks = in.VarInt();
    start.playOffsetTicks = in.VarInt();
    start.steps = in.VarInt();
    // VarInt can carry negative numbers, so the sign has to be checked here.
    if (!in.Failed() && start.steps < 0) in.Fail("a negative step count");
    start.saves = in.U8() != 0;
    const std::uint64_t files = in.Bounded(kMaxFiles, "file count");
    // Stops at the first failure, so a damaged list does not add further empty files.
    for (std::uint64_t i = 0; i < files && !in.Failed(); ++i) {
        DataFile file;
        file.name = in.Text(kMaxName);
        // Only plain names pass: "save.dat" does, while an empty name, "../x", "/x" and ".x" are
        // refused.
        if (!in.Failed() && (file.name.empty() || file.name.find('/') != std::string::npos || file.name[0] == '.'))
            in.Fail("a data file named \"" + file.name + "\"");
        file.bytes = in.Bytes(kMaxFileBytes);
        start.files.push_back(std::move(file));
    }

    BattleRecord& battle = replay.battle;
    const std::uint8_t mode = in.U8();
    // Compared with the two accepted modes by name, so other values of the enum are refused
    // wherever they lie.
    if (mode != static_cast<std::uint8_t>(EWarType::Battle) && mode != static_cast<std::uint8_t>(EWarType::Campaing))
        in.Fail("unknown battle mode " + std::to_string(mode));
    battle.mode = static_cast<EWarType>(mode);
    battle.level = static_cast<std::int32_t>(in.Bounded(kMaxLevel, "level"));
    battle.startFrame = in.VarUint();
    battle.endFrame = in.VarUint();
    // Equal frames pass: a battle may end in the frame it began.
    if (!in.Failed() && battle.startFrame > battle.endFrame) in.Fail("a battle that ends before it begins");
    const std::uint8_t end = in.U8();
    if (end > static_cast<std::uint8_t>(BattleEnd::Quit)) in.Fail("unknown battle end " + std::to_string(end));
    battle.end = static_cast<BattleEnd>(end);
    const std::int64_t stars = in.VarInt();
    const std::int64_t mushrooms = in.VarInt();
    if (!in.Failed() && (stars < 0 || stars > 3)) in.Fail("a battle of " + std::to_string(stars) + " stars");
    // Checked in 64 bits, before the narrowing below: 4294967297 would otherwise become 1.
    if (!in.Failed() && (mushrooms < INT32_MIN || mushrooms > INT32_MAX)) in.Fail("a mushroom count out of range");
    battle.stars = static_cast<std::int32_t>(stars);
    battle.mushrooms = static_cast<std::int32_t>(mushrooms);
    battle.steps = in.VarInt();
    battle.gameRecord = in.Bytes(kMaxRecordBytes);
    battle.adsRecord = in.Bytes(kMaxRecordBytes);

    replay.stream = in.Bytes(kMaxStreamBytes);
    // Bytes left over mean that the fields do not account for the whole file, even though its CRC
    // matched.
    if (!in.Failed() && !in.AtEnd()) in.Fail(std::to_string(in.Left()) + " bytes after the stream");
    // The one exit for a failure in any field above, so a partly filled replay never reaches the
    // caller.
    if (in.Failed()) return Failure{"damaged replay: " + in.Error()};
    return replay;
}

}  // namespace sg::replay
