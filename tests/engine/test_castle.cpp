// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/castle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "testing/save_builder.h"

namespace tv {
namespace {

using test::SaveBuilder;
using test::SaveLayout;
using test::TempFile;

// Keeps every progress value (stretches arrive one value at a time through the default run).
class ProgressLog : public ScanObserver {
public:
    // Range from the latest setProgressRange call; a later call overwrites it, while the values
    // keep accumulating.
    double minimum = 0;
    double maximum = 0;
    std::vector<double> values;

    void setProgressRange(double min, double max) override {
        minimum = min;
        maximum = max;
    }
    void setProgress(double value) override { values.push_back(value); }
    void yieldToEvents() override {}
};

// Copies by iterator, so zero bytes inside the text, such as the one in kTag, are kept.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// A small castle section: filler, "CCastle", two bytes, the name, and then the given bytes.
struct HandSave {
    std::string text;
    // Counted from 1, like the engine's file positions, so the byte sits at text[nameStart - 1].
    FilePos nameStart = 0;
};
// The prefix has 4 + 7 + 2 = 13 bytes: the marker fills positions 5 to 11, the castle base is 12
// and the name starts at 14. Tests that use fixed positions depend on this prefix.
HandSave handSave(const std::string& name, const std::string& afterName) {
    HandSave save;
    save.text = "....CCastle..";
    save.nameStart = static_cast<FilePos>(save.text.size()) + 1;
    save.text += name + afterName;
    return save;
}

// `count` filler bytes that form no tag.
std::string filler(int count) {
    return std::string(static_cast<std::size_t>(count), 'z');
}

// The explicit length keeps the final zero byte; without it the string would end after "KU".
const std::string kTag("KU\0", 3);

// Covers 0 and values above the named clans, because the lookup returns the raw byte without
// judging it. Each owner gets a new file and new positions, so every pass does the full search
// from the marker on.
TEST(CastleLookup, ReturnsTheOwnerByteAndLearnsBothPositions) {
    for (const int owner : {0, 1, 5, 8, 9, 255}) {
        SCOPED_TRACE(owner);
        SaveBuilder builder;
        builder.castle("Gifu").owner = static_cast<std::uint8_t>(owner);
        TempFile file;
        const SaveLayout layout = builder.writeTo(file.path());

        CastlePositions positions;
        SilentObserver silent;
        const auto found = lookUpCastle(file.path(), "Gifu", positions, silent);

        // Tells an owner of 0 apart from a castle that was not found.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, owner);
        EXPECT_EQ(positions.castleBase, layout.castleBase);
        EXPECT_EQ(positions.castleOwnerPos, layout.castleOwnerPos.at("Gifu"));
    }
}

// The same positions object goes through both lookups: the first stores the castle base, and the
// second uses it to skip the marker search. The progress values reveal where each scan began.
TEST(CastleLookup, SearchesTheMarkerOnlyWhileTheBaseIsUnknown) {
    SaveBuilder builder;
    builder.castle("Uehara").owner = 4;
    builder.castle("Osaka").owner = 7;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());
    CastlePositions positions;

    ProgressLog first;
    ASSERT_EQ(lookUpCastle(file.path(), "Uehara", positions, first), 4);
    // With no base known, the scan's range is the whole file, from position 1 to its length.
    EXPECT_EQ(first.minimum, 1);
    EXPECT_EQ(first.maximum, layout.length);
    ASSERT_FALSE(first.values.empty());
    EXPECT_EQ(first.values.front(), 8);  // the window at 1 ends before 8

    // The later lookup starts right after the marker, at castle base + 1.
    ProgressLog later;
    ASSERT_EQ(lookUpCastle(file.path(), "Osaka", positions, later), 7);
    ASSERT_FALSE(later.values.empty());
    EXPECT_EQ(later.values.front(), layout.castleBase + 1);
    EXPECT_EQ(positions.castleBase, layout.castleBase);
    EXPECT_EQ(positions.castleOwnerPos, layout.castleOwnerPos.at("Osaka"));
    // Name search up to the name, then the tag search from name + L + 161: nothing before either.
    const double tagStart = layout.castleOwnerPos.at("Osaka") + kOwnerBeforeTag;
    EXPECT_EQ(later.values.back(), tagStart);
}

TEST(CastleLookup, FindsTheFirstOccurrenceOfTheNameEvenInsideLongerText) {
    SaveBuilder builder;
    builder.castle("Totsusaka").owner = 3;
    // The embedded name is followed by "zz" and 200 filler bytes, 202 in all. That is more than
    // the 161 skipped after a name, so the tag of this same record still lies ahead when the tag
    // search begins.
    builder.castle("Totsusaka").afterName = "zzIwadonozz" + filler(200);
    builder.castle("Iwadono").owner = 6;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());
    // The test means something only if the embedded name comes first in the file; otherwise the
    // real record would win anyway.
    ASSERT_LT(layout.castleNameStart.at("Totsusaka"), layout.castleNameStart.at("Iwadono"));

    CastlePositions positions;
    SilentObserver silent;
    // The embedded name wins; the first tag after it belongs to Totsusaka's record.
    EXPECT_EQ(lookUpCastle(file.path(), "Iwadono", positions, silent), 3);
    EXPECT_EQ(positions.castleOwnerPos, layout.castleOwnerPos.at("Totsusaka"));
}

TEST(CastleLookup, IgnoresATagDecoyRightAfterTheName) {
    SaveBuilder builder;
    builder.castle("Gifu").owner = 2;
    // The decoy lies at offsets 30 to 32 after the name, well inside the 161 bytes that are
    // skipped, so it must not be taken for the record's tag.
    builder.castle("Gifu").afterName = filler(30) + kTag + filler(30);
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());

    CastlePositions positions;
    SilentObserver silent;
    EXPECT_EQ(lookUpCastle(file.path(), "Gifu", positions, silent), 2);
    EXPECT_EQ(positions.castleOwnerPos, layout.castleOwnerPos.at("Gifu"));
}

// Offsets count from N + L, the byte after the name; a tag is seen only from offset 161 on.
TEST(CastleLookup, TagSearchStartsAtNamePlusLengthPlus161) {
    struct Case {
        const char* label;
        int decoyAt;  // -1: none
        int tagAt;
    };
    // The decoy at 159 puts K at 159, U at 160 and the zero at 161. A search starting at 161 sees
    // only its last byte and goes on to the real tag at 200.
    const Case cases[] = {
        {"tag at the first tested offset", -1, 161},
        {"decoy at offset 0", 0, 170},
        {"decoy at the last skipped offset", 160, 170},
        {"decoy reaching into the tested stretch", 159, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Ten bytes from the tag offset on leave room for the three tag bytes and some filler.
        // Each replacement swaps three bytes for three, so the other offsets do not move.
        std::string after = filler(c.tagAt + 10);
        after.replace(static_cast<std::size_t>(c.tagAt), 3, kTag);
        if (c.decoyAt >= 0) {
            after.replace(static_cast<std::size_t>(c.decoyAt), 3, kTag);
        }
        const HandSave save = handSave("Gifu", after);
        // For "Gifu" the name starts at 14 and has 4 letters, so offset 161 is position 14 + 4 +
        // 161 = 179, and the owner byte lies kOwnerBeforeTag before it.
        const FilePos ownerPos = save.nameStart + 4 + c.tagAt - kOwnerBeforeTag;
        std::string text = save.text;
        // Turns the position into an index counted from 0. The rest of the record is filler, so
        // reading an owner relative to a decoy would not give 5.
        text[static_cast<std::size_t>(ownerPos - 1)] = '\x05';
        TempFile file;
        file.write(bytesOf(text));

        CastlePositions positions;
        SilentObserver silent;
        EXPECT_EQ(lookUpCastle(file.path(), "Gifu", positions, silent), 5);
        EXPECT_EQ(positions.castleBase, 12);
        EXPECT_EQ(positions.castleOwnerPos, ownerPos);
    }
}

TEST(CastleLookup, ComparesTheNameByteForByte) {
    // Pattern characters in a name stand for themselves: "A?c" must not stop at "Abc", whose own tag
    // comes before the literal name.
    const HandSave save = handSave("Abc", filler(170) + kTag + filler(10) + "A?c" + filler(170) + kTag + "z");
    TempFile file;
    file.write(bytesOf(save.text));

    CastlePositions positions;
    SilentObserver silent;
    // Only presence is checked, as the owner byte is plain filler; the position below shows which
    // record was used.
    ASSERT_TRUE(lookUpCastle(file.path(), "A?c", positions, silent).has_value());
    // The text ends with the three tag bytes and one "z", so the tag begins at index size - 4,
    // which is position size - 3. Here the text has 376 bytes and the tag is at 373.
    const FilePos secondTag = static_cast<FilePos>(save.text.size()) - 3;
    EXPECT_EQ(positions.castleOwnerPos, secondTag - kOwnerBeforeTag);
}

TEST(CastleLookup, NotFoundLeavesBothPositionsAsTheyWere) {
    struct Case {
        const char* label;
        std::function<std::vector<std::uint8_t>()> save;
        CastlePositions before;
    };
    // Builds twice: the first build only tells where the name lies, the second cuts the file
    // there. An extra of 2 cuts inside the four-letter name; 4 + 100 keeps the name but ends
    // before the 161 skipped bytes are over, so no tag can be found.
    const auto truncatedAfterGifuName = [](int extra) {
        SaveBuilder builder;
        SaveLayout layout;
        builder.build(&layout);
        builder.truncateTo = layout.castleNameStart.at("Gifu") + extra;
        return builder.build();
    };
    // The last case begins with a known base and an owner position from an earlier lookup; a
    // failed search must not wipe or replace either.
    const Case cases[] = {
        {"no marker",
         [] {
             SaveBuilder builder;
             builder.withCastleMarker = false;
             return builder.build();
         },
         {}},
        {"shorter than the marker", [] { return bytesOf("CCast"); }, {}},
        {"end of file in the name search", [&] { return truncatedAfterGifuName(2); }, {}},
        {"end of file in the tag search", [&] { return truncatedAfterGifuName(4 + 100); }, {}},
        {"end of file in the name search with a known base",
         [&] { return truncatedAfterGifuName(2); },
         {20, 77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempFile file;
        file.write(c.save());
        // A copy, so the starting values in the case remain available for the comparison after the
        // call.
        CastlePositions positions = c.before;
        SilentObserver silent;
        EXPECT_EQ(lookUpCastle(file.path(), "Gifu", positions, silent), std::nullopt);
        EXPECT_EQ(positions.castleBase, c.before.castleBase);
        EXPECT_EQ(positions.castleOwnerPos, c.before.castleOwnerPos);
    }
}

TEST(CastleLookup, FailsWithADescriptionWhenTheFileCannotBeOpened) {
    // Nothing is written to this file, so its path serves as one that does not exist.
    TempFile missing("missing.sav");
    for (const std::string& path : {std::string(), missing.path()}) {
        SCOPED_TRACE(path);
        // Arbitrary nonzero values, so that a reset to the defaults during the failed call would
        // be noticed.
        CastlePositions positions{5, 6};
        SilentObserver silent;
        // A file that cannot be opened is an error, unlike a castle missing from a readable file,
        // which gives an empty result.
        EXPECT_THROW(lookUpCastle(path, "Gifu", positions, silent), EngineError);
        EXPECT_EQ(positions.castleBase, 5);
        EXPECT_EQ(positions.castleOwnerPos, 6);
    }
}

TEST(CastleOwner, ReadsAsTheClanNumberAndName) {
    struct Case {
        std::uint8_t owner;
        const char* text;
    };
    // Covers the edges: 0 gives an empty text, 1 and 8 are the ends of the named range, and 9 and
    // 255 lie beyond it and read as "other".
    const Case cases[] = {{0, ""},           {1, "1 Tavrin"}, {5, "5 Oda"},
                          {8, "8 Murakami"}, {9, "other"},    {255, "other"}};
    for (const Case& c : cases) {
        // Converted to int because an eight-bit value would be printed as a character in the
        // trace.
        SCOPED_TRACE(int{c.owner});
        EXPECT_EQ(ownerText(c.owner), c.text);
    }
}

TEST(CastleOwner, WritesOneByteAtTheOwnerPosition) {
    TempFile file;
    const std::vector<std::uint8_t> original = bytesOf(handSave("Gifu", filler(300)).text);
    file.write(original);
    {
        SaveFile save(file.path());
        writeCastleOwner(save, 40, 6);
        save.close();
    }
    std::vector<std::uint8_t> expected = original;
    // Position 40 is index 39. Comparing the whole contents also shows that no neighbouring byte
    // and no length changed.
    expected[39] = 6;
    EXPECT_EQ(file.read(), expected);
}

}  // namespace
}  // namespace tv
