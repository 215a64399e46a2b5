// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/record_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tv {
namespace {

TEST(RecordLayout, NamesAreUniqueAndFoundAgain) {
    std::set<std::string_view> names;
    for (const FieldEntry& entry : fieldTable()) {
        SCOPED_TRACE(std::string(entry.name));
        // A set refuses a duplicate, so `second` turns false as soon as two entries share a name.
        EXPECT_TRUE(names.insert(entry.name).second);
        // Pointers are compared, so both lookups have to hand out the same table entry and not
        // equal copies.
        EXPECT_EQ(findField(entry.name), &fieldEntry(entry.id));
    }
    // Lookup is case-sensitive, the numbered outlook fields stop at 7, and an unknown or empty
    // name gives null instead of throwing.
    EXPECT_EQ(findField("Men"), nullptr);
    EXPECT_EQ(findField("outlook8"), nullptr);
    EXPECT_EQ(findField(""), nullptr);
}

TEST(RecordLayout, PlacesFieldsFromTheirBases) {
    struct Case {
        const char* name;
        FilePos position;
    };
    // Troops base 1000, abilities base 2000.
    const Case cases[] = {{"men", 1000},         {"birthYear", 1017},    {"alive", 1025},
                          {"bonusJoined", 1027}, {"captainCount", 1964}, {"morale", 2011},
                          {"outlook2", 2056},    {"realhold7", 2099}};
    // Each entry is placed from one of the two bases, and an offset may be negative: captainCount
    // is 2000 - 36 = 1964, while bonusJoined is 1000 + 27 = 1027.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldEntry* entry = findField(c.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(fieldPosition(*entry, 1000, 2000), c.position);
    }
}

TEST(RecordLayout, EachRealholdValueLies26BytesAfterItsOutlookValue) {
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const FieldEntry* outlook = findField("outlook" + std::to_string(i));
        const FieldEntry* realhold = findField("realhold" + std::to_string(i));
        // Stops the test before a missing name is dereferenced below.
        ASSERT_TRUE(outlook && realhold);
        EXPECT_EQ(realhold->offset - outlook->offset, 26);
        EXPECT_EQ(outlook->read, Width::Byte);
        EXPECT_EQ(realhold->write, Width::Byte);
    }
}

// A field's read and write widths are independent, and either may be absent: BonusJoined has no
// read width, CaptainCount no write width. Words are signed, bytes unsigned.
TEST(RecordLayout, ArmyTypeIsReadAsAByteAndWrittenAsAWord) {
    const FieldEntry& army = fieldEntry(FieldId::ArmyType);
    EXPECT_EQ(army.read, Width::Byte);
    EXPECT_EQ(army.write, Width::Word);
    EXPECT_FALSE(fieldEntry(FieldId::BonusJoined).read.has_value());
    EXPECT_FALSE(fieldEntry(FieldId::CaptainCount).write.has_value());
    EXPECT_EQ(minValue(Width::Word), -32768);
    EXPECT_EQ(maxValue(Width::Byte), 255);
}

}  // namespace
}  // namespace tv
