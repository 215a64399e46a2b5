// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/save_builder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/file_access.h"

namespace tv::test {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Listed in the order the castle records are written. The constructor pairs each name with the
// owner at the same index of kDefaultOwners, so the two lists must stay equally long: Odawara at
// index 7 gets owner 4.
const std::vector<std::string> kCastleList{"Totsusaka",  "Iwadono",      "Uehara",  "Takato",     "Iiyamajo",
                                           "Katsurao",   "Kasugayamajo", "Odawara", "Sunpu",      "Hanazawa",
                                           "Takatenjin", "Hamamatsu",    "Okazaki", "Gifu",       "Nagashima",
                                           "Azuchi",     "Kyoto",        "Osaka",   "Fukazawajo", "Warrior"};

// Owner of each listed castle in the default save: mostly the eight clans, one outside them (9).
constexpr std::array<std::uint8_t, 20> kDefaultOwners{1, 1, 1, 1, 2, 8, 2, 4, 3, 3,
                                                      6, 6, 6, 5, 9, 5, 5, 7, 4, 1};

constexpr std::string_view kCastleMarker = "CCastle";
constexpr std::string_view kBattleMarker = "CBattle";
constexpr std::string_view kAnchor = "Asai-Castle";
// Follows the owner byte at a fixed distance: putCastle puts the owner 21 bytes before the first
// byte of this tag.
constexpr std::array<std::uint8_t, 3> kOwnerTag{0x4B, 0x55, 0x00};
constexpr std::array<std::uint8_t, 7> kLeadIn{0x07, 0x00, 0x00, 0x03, 0x09, 0x00, 0x00};
// As long as kLeadIn and with its zeros in the same places, but different at indexes 0, 3 and 4,
// so only a comparison of the nonzero bytes tells the two apart.
constexpr std::array<std::uint8_t, 7> kDecoyLeadIn{0x05, 0x00, 0x00, 0x01, 0x02, 0x00, 0x00};
// Lies at T + 21 to T + 26. The alive byte is the one at index 4, T + 25, and buildGeneral
// overwrites it with the general's own value.
constexpr std::array<std::uint8_t, 6> kTroopsMark{0x01, 0x00, 0x00, 0x00, 0x00, 0x01};  // byte 5 = alive
// Ends right before the ability position: it fills A - 8 to A - 1.
constexpr std::array<std::uint8_t, 8> kAbilityMark{0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};

// Record distances, counted from the signature start (index 0).
constexpr int kRecordFromSignature = 8;
constexpr int kNameFromRecord = 19;
constexpr int kBioFromName = 3;            // a 00 and two filler bytes after the stored name
constexpr int kMinTroopsFromRecord = 51;   // roster-mode troops scan starts at R + 72 = T + 21
// The troops mark lies at T + 21, so T must be at least name + L + 10 for a scan from name + L +
// 31 to meet it.
constexpr int kMinTroopsAfterName = 10;    // search-mode scan starts at name + L + 31
constexpr int kMinAbilityFromTroops = 88;  // the ability scan starts at T + 80, its mark is 8 long
constexpr int kAbilityEnd = 100;           // realhold ends at A + 99

const std::array<const char*, 6> kBiographies{
    " A seasoned commander, steady in the field and trusted with the rear guard.",
    " Known for swift cavalry raids along the mountain passes in autumn.",
    " A careful administrator who kept the granaries full through lean years.",
    " Renowned for his archery and for the discipline of his foot soldiers.",
    " Rose from a village headman's son to command his own banner.",
    " A veteran of many sieges, patient and hard to provoke.",
};

// A small fixed-seed generator, so every build of the same builder gives the same bytes.
class Filler {
public:
    // Lowercase letters and a few high bytes: no 00, no 0A, 1F or 80, no capitals, so filler can
    // never form a signature, a scan mark, a marker text or the owner tag.
    std::uint8_t next() {
        // A xorshift step. It never turns a nonzero state into zero, so the nonzero seed keeps the
        // sequence from sticking at 0.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        const std::uint32_t v = state_ % 32;
        // Values 0 to 25 give 'a' to 'z', 26 to 31 give B0 to B5.
        return static_cast<std::uint8_t>(v < 26 ? 'a' + v : 0xB0 + (v - 26));
    }
    // Both ends are included: between(4, 12) takes the state modulo 9 and adds 4. high must not be
    // below low. It advances the same state as next(), so an extra call anywhere changes all
    // filler and gaps drawn after it.
    int between(int low, int high) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return low + static_cast<int>(state_ % static_cast<std::uint32_t>(high - low + 1));
    }

private:
    std::uint32_t state_ = 0x7A51C0DEu;
};

// Collects the save front to back and knows the file position of the next byte, so build() can
// note where each part lies at the moment it writes it. It holds the Filler by reference, because
// records built outside it draw from the same sequence.
class Out {
public:
    explicit Out(Filler& filler) : filler_(filler) {}

    // Positions count from 1, not 0: after the 96 opening filler bytes the next one is at 97. That
    // leaves 0 free to mean "not there" in a layout.
    FilePos pos() const { return static_cast<FilePos>(bytes_.size()) + 1; }
    void fill(int n) {
        for (int i = 0; i < n; ++i) {
            bytes_.push_back(filler_.next());
        }
    }
    // Fills up to, but not including, target, so the next put lands exactly on it. A target equal
    // to pos() adds nothing; one already passed throws, since bytes are never overwritten here.
    void fillTo(FilePos target) {
        if (target < pos()) {
            throw std::logic_error("save builder: layout overlaps at position " + std::to_string(target));
        }
        fill(target - pos());
    }
    void put(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    template <std::size_t N>
    void put(const std::array<std::uint8_t, N>& data) {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
    }
    void put(std::uint8_t byte) { bytes_.push_back(byte); }
    void put(const Bytes& data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    // Empties the buffer, so pos() means nothing afterwards; build() calls it once all parts are
    // written.
    Bytes take() { return std::move(bytes_); }

private:
    Filler& filler_;
    Bytes bytes_;
};

// Low byte first. Going through the unsigned type keeps the bit pattern of negative values: -2 is
// stored as FE FF. Nothing checks the index, so at + 1 must lie inside the record.
void setWord(Bytes& rec, int at, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    rec[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(u & 0xFF);
    rec[static_cast<std::size_t>(at) + 1] = static_cast<std::uint8_t>(u >> 8);
}

void setByte(Bytes& rec, int at, std::uint8_t value) {
    rec[static_cast<std::size_t>(at)] = value;
}

// One general record as bytes (index 0 = signature start), and where its parts lie.
Bytes buildGeneral(const BuiltGeneral& g, Filler& filler, GeneralLayout& where) {
    const int nameLength = static_cast<int>(g.name.size());
    // The longest of three needs: the text itself, T at least 51 past the record, and T at least
    // 10 past the end of the name. With a 12-letter name and no biography that is max(0, 17, 7) =
    // 17, which puts T at 27 + 12 + 3 + 17 = 59, exactly 51 past the record at 8. From 23 letters
    // on, the third need outweighs the second.
    const int bioLength = std::max({static_cast<int>(g.biography.size()),
                                    kMinTroopsFromRecord - kNameFromRecord - kBioFromName - nameLength,
                                    kMinTroopsAfterName - kBioFromName});
    const int r = kRecordFromSignature;
    const int name = r + kNameFromRecord;
    const int bio = name + nameLength + kBioFromName;
    const int t = bio + bioLength;
    // The random gap makes the distance from T to A vary between 92 and 100 from record to record,
    // so a reader has to scan for the ability mark and cannot rely on a fixed offset.
    const int a = t + kMinAbilityFromTroops + filler.between(4, 12);
    const int size = a + kAbilityEnd + filler.between(4, 12);

    Bytes rec(static_cast<std::size_t>(size));
    // The whole record starts as filler and the known fields are laid over it. Whatever is not set
    // below therefore stays noise that cannot be taken for a mark.
    std::generate(rec.begin(), rec.end(), [&] { return filler.next(); });

    const std::array<std::uint8_t, 8> signature{g.lead[0], g.lead[1], 0x0A, 0x00, 0x00, 0x00, g.number, 0x00};
    std::copy(signature.begin(), signature.end(), rec.begin());
    setByte(rec, r + 2, g.joined);
    setByte(rec, r + 3, 0x00);
    std::copy(g.name.begin(), g.name.end(), rec.begin() + name);
    setByte(rec, name + nameLength, 0x00);
    // The biography fills its stretch up to the troops block; a short one is padded with blanks.
    std::fill(rec.begin() + bio, rec.begin() + t, static_cast<std::uint8_t>(' '));
    std::copy(g.biography.begin(), g.biography.end(), rec.begin() + bio);

    setWord(rec, t + 0, g.men);
    setWord(rec, t + 4, g.horses);
    setWord(rec, t + 8, g.muskets);
    setWord(rec, t + 12, g.armyType);
    setByte(rec, t + 16, g.leadership);
    setWord(rec, t + 17, g.birthYear);
    // Without the block only the mark is left out, which leaves filler in its place; the values
    // around it are written all the same.
    if (g.withTroopsBlock) {
        std::copy(kTroopsMark.begin(), kTroopsMark.end(), rec.begin() + t + 21);
    }
    // Must come after the mark, which covers this byte and would otherwise reset it to 0.
    setByte(rec, t + 25, g.alive);
    setWord(rec, t + 27, g.bonusJoined);

    setByte(rec, a - 36, g.captainCount);
    for (std::size_t i = 0; i < kCaptainKeyOffsets.size(); ++i) {
        setByte(rec, a + kCaptainKeyOffsets[i], g.captainKeys[i]);
    }
    // Written after the captain keys, so that the mark stays whole whatever offsets those use.
    if (g.withAbilityBlock) {
        std::copy(kAbilityMark.begin(), kAbilityMark.end(), rec.begin() + a - 8);
    }
    setByte(rec, a + 1, g.fb01);
    setByte(rec, a + 2, g.fb02);
    setByte(rec, a + 11, g.morale);
    // The outlook bytes are not contiguous. Each realhold byte sits 26 after its outlook twin, so
    // they run from A + 79 to A + 99, the last offset kAbilityEnd has to cover.
    constexpr std::array<int, 8> kOutlook{53, 54, 56, 68, 69, 70, 72, 73};
    constexpr int kRealholdAfterOutlook = 26;
    for (std::size_t i = 0; i < kOutlook.size(); ++i) {
        setByte(rec, a + kOutlook[i], g.outlook[i]);
        setByte(rec, a + kOutlook[i] + kRealholdAfterOutlook, g.realhold[i]);
    }

    where.recordPos = where.signatureStart + r;
    where.nameStart = where.signatureStart + name;
    where.biographyStart = where.signatureStart + bio;
    where.troopsPos = g.withTroopsBlock ? where.signatureStart + t : 0;
    where.abilityPos = g.withAbilityBlock ? where.signatureStart + a : 0;
    where.recordEnd = where.signatureStart + size;
    // The positions noted in where are file positions, built on the signatureStart the caller must
    // set beforehand. A block left out gets 0, and recordEnd is one past the last byte.
    return rec;
}

// Appends one castle record: marker if wanted, a short gap, the name, the owner byte and the owner
// tag. The positions go into the layout by castle name, so of two records with one name the later
// is the one noted.
void putCastle(Out& out, const BuiltCastle& c, bool withMarker, Filler& filler, SaveLayout& layout) {
    if (withMarker) {
        layout.castleMarkers.push_back(out.pos());
        out.put(kCastleMarker);
    }
    // At least one byte: the name search starts one past the castle base.
    out.fill(filler.between(3, 9));
    const FilePos nameStart = out.pos();
    const auto nameLength = static_cast<FilePos>(c.name.size());
    out.put(c.name);
    out.put(c.afterName);
    // For "Odawara" (7 letters) the tag starts 168 to 174 after the name's start, and the owner
    // byte 147 to 153 after it.
    FilePos tag = nameStart + nameLength + 161 + filler.between(0, 6);
    // A long afterName can reach past that place. The tag then moves back far enough for the owner
    // byte to follow afterName directly, and fillTo does not throw.
    tag = std::max<FilePos>(tag, out.pos() + 21);
    out.fillTo(tag - 21);
    out.put(c.owner);
    out.fillTo(tag);
    out.put(kOwnerTag);
    out.fill(filler.between(12, 24));
    layout.castleNameStart[c.name] = nameStart;
    layout.castleOwnerPos[c.name] = tag - 21;
}

}  // namespace

// Starts as a complete, well-formed save: every roster general in roster order and every listed
// castle with its default owner. Tests then change single parts before building.
SaveBuilder::SaveBuilder() {
    for (const auto& row : generalRoster()) {
        BuiltGeneral& g = generals_[row.number];
        g.number = row.number;
        g.lead = row.lead;
        g.name = std::string(row.name);
        // Chosen by number, so a general keeps the same text in each build: 125 % 6 = 5 takes the
        // last one.
        g.biography = kBiographies[row.number % kBiographies.size()];
        order.push_back(row.number);
    }
    for (std::size_t i = 0; i < kCastleList.size(); ++i) {
        castles_.push_back({kCastleList[i], kDefaultOwners[i], {}});
    }
}

const std::vector<std::string>& SaveBuilder::castleList() {
    return kCastleList;
}

// Gives the general for a test to change, creating it when the number is new. A created one is not
// added to `order`, so build() writes no record for it until the test does that.
BuiltGeneral& SaveBuilder::general(std::uint8_t number) {
    auto [it, added] = generals_.try_emplace(number);
    if (added) {
        // Not a roster general: a record a test can add to `order` or name as a captain.
        it->second.number = number;
        it->second.name = "Stranger " + std::to_string(number);
        it->second.biography = kBiographies[0];
    }
    return it->second;
}

BuiltCastle& SaveBuilder::castle(const std::string& name) {
    const auto it =
        std::find_if(castles_.begin(), castles_.end(), [&](const BuiltCastle& c) { return c.name == name; });
    if (it != castles_.end()) {
        return *it;
    }
    // An unlisted castle gets its record after the listed ones.
    castles_.push_back({name, 1, {}});
    return castles_.back();
}

// Writes the parts in file order and notes their positions on the way. The Filler is made anew on
// each call, so an unchanged builder gives identical bytes every time. Changing one part can shift
// everything after it, because the gaps come from the same sequence; tests should take positions
// from the layout.
std::vector<std::uint8_t> SaveBuilder::build(SaveLayout* layoutOut) const {
    Filler filler;
    Out out(filler);
    SaveLayout layout;

    out.fill(96);
    for (const std::uint8_t number : order) {
        const auto it = generals_.find(number);
        if (it == generals_.end()) {
            // `order` decides what is placed, and a number in it without a general is an error in
            // the test. A general missing from `order` is simply not written.
            throw std::invalid_argument("save builder: no general " + std::to_string(number) + " to place");
        }
        GeneralLayout where;
        where.signatureStart = out.pos();
        // signatureStart has to be set before this call, since buildGeneral derives the other
        // positions from it.
        out.put(buildGeneral(it->second, filler, where));
        layout.generals[number] = where;
    }
    layout.generalsEnd = out.pos();
    out.put(beforeCastles);
    out.fill(16);

    for (std::size_t i = 0; i < castles_.size(); ++i) {
        // Either each castle record has its own marker or only the first one does;
        // withCastleMarker off leaves out all of them.
        putCastle(out, castles_[i], withCastleMarker && (castleMarkerPerRecord || i == 0), filler, layout);
    }
    if (!layout.castleMarkers.empty()) {
        layout.castleMarker = layout.castleMarkers.front();
        // The base is the first byte after the first marker: a marker at 5000 gives 5007.
        layout.castleBase = layout.castleMarker + static_cast<FilePos>(kCastleMarker.size());
    }

    // The anchor record comes after every listed castle's owner byte.
    if (withCastleMarker && castleMarkerPerRecord) {
        layout.castleMarkers.push_back(out.pos());
        out.put(kCastleMarker);
    }
    out.fill(6);
    const FilePos anchorStart = out.pos();
    if (withAnchor) {
        layout.anchorStart = anchorStart;
        out.put(kAnchor);
    } else {
        // As many filler bytes as the anchor has letters, so a decoy offset counted from
        // anchorStart means the same with and without it.
        out.fill(static_cast<int>(kAnchor.size()));
    }
    if (leadInDecoyAt) {
        // The offset counts from the anchor's start and must be at least 11, the anchor's length;
        // a smaller one makes fillTo throw.
        out.fillTo(anchorStart + *leadInDecoyAt);
        layout.leadInDecoy = out.pos();
        out.put(kDecoyLeadIn);
    }
    // The stage part begins 109 to 116 after the anchor's start. A decoy that ends later pushes it
    // back, and max keeps fillTo from throwing then.
    out.fillTo(std::max(out.pos(), anchorStart + 107 + filler.between(2, 9)));
    // This marker does not depend on withBattle, and the later one is skipped when it is set, so a
    // save has at most one.
    if (battleBeforeStage) {
        layout.battlePos = out.pos();
        out.put(kBattleMarker);
        out.fill(9);
    }
    if (withStageRecord) {
        out.put(kLeadIn);
        // The stage position is the first byte after the lead-in. The game time takes two bytes
        // there, low byte first, and the stage number follows at stagePos + 12.
        layout.stagePos = out.pos();
        out.put(static_cast<std::uint8_t>(static_cast<std::uint16_t>(gameTime) & 0xFF));
        out.put(static_cast<std::uint8_t>(static_cast<std::uint16_t>(gameTime) >> 8));
        out.fill(10);
        out.put(stageNumber);
    }
    out.fill(40);
    if (withBattle && !battleBeforeStage) {
        layout.battlePos = out.pos();
        out.put(kBattleMarker);
    }
    out.fill(200);

    Bytes bytes = out.take();
    // Cuts the finished save. The positions in the layout still describe the uncut one and may lie
    // beyond the end; only length is that of the cut bytes. Zero, a negative value or one not
    // below the size cuts nothing.
    if (truncateTo > 0 && static_cast<std::size_t>(truncateTo) < bytes.size()) {
        bytes.resize(static_cast<std::size_t>(truncateTo));
    }
    layout.length = static_cast<FilePos>(bytes.size());
    if (layoutOut != nullptr) {
        *layoutOut = std::move(layout);
    }
    return bytes;
}

SaveLayout SaveBuilder::writeTo(const std::string& path) const {
    SaveLayout layout;
    const Bytes bytes = build(&layout);
    std::ofstream file(files::nativePath(path), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Checked after close, because buffered bytes may reach the disk only then and a full disk
    // would show up no earlier.
    if (!file) {
        throw std::runtime_error("save builder: cannot write " + path);
    }
    return layout;
}

std::string makeTemporaryFolder(const std::string& prefix) {
    // mkdtemp's way, which every platform has: a random name, taken only by the call that makes it.
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (int i = 0; i < 6; ++i) {
            name += kLetters[random() % kLetters.size()];
        }
        const std::filesystem::path folder = base / files::nativePath(name);
        // Returns false when the folder already exists, and another name is tried; any other
        // failure throws. A folder returned is thus one this call made itself.
        if (std::filesystem::create_directory(folder)) {
            return files::utf8Path(folder);
        }
    }
    throw std::runtime_error("cannot create a temporary folder " + prefix + "XXXXXX in " +
                             files::utf8Path(base));
}

// Makes only the folder. The file does not exist until write() is called, so a test can also use
// the path of a missing file.
TempFile::TempFile(const std::string& name) {
    dir_ = makeTemporaryFolder("tv-test-");
    path_ = files::utf8Path(files::nativePath(dir_) / files::nativePath(name));
}

TempFile::~TempFile() {
    // The overload with an error code, so that a folder that cannot be removed does not throw out
    // of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(files::nativePath(dir_), ignored);
}

std::vector<std::uint8_t> TempFile::read() const {
    std::ifstream file(files::nativePath(path_), std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path_);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void TempFile::write(const std::vector<std::uint8_t>& bytes) const {
    std::ofstream file(files::nativePath(path_), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path_);
    }
}

// The temporary file goes when this function returns, after the SaveFile has been constructed from
// it. Callers must not count on its path still naming a file.
SaveFile openBytes(std::string_view bytes) {
    const TempFile file("bytes.sav");
    file.write(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return SaveFile(file.path());
}

}  // namespace tv::test
