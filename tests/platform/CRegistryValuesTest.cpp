/*
 * Drives cRegistry through writing, reading, deleting and listing, against a store kept as an ini
 * file in the sandbox's config directory. The object works like a cursor: root, section, value
 * name and value type are set by separate calls, and the calls that act use whatever was set last,
 * so the order of the setters decides which entry is touched. A failed call returns false and
 * leaves its number and description in error(), and several tests compare that text word for word.
 * Where the object's own answer hides what was stored, the tests look through RegistryStore or a
 * second cRegistry instead.
 */
#include "platform/CRegistry.h"

#include "RegistryTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tavlero;

namespace {

// Puts the cursor at the current-user root, section Software\Tavlero\Test and value type 1 before
// a test begins. Setting the cursor creates nothing: MissingKeysAndValuesReadEmpty starts by
// finding that the key does not exist.
class CRegistryValues : public ::testing::Test {
 protected:
  CRegistryValues() {
    reg.ClassKey(HKEY_CURRENT_USER);
    reg.SectionKey(QStringLiteral("Software\\Tavlero\\Test"));
    reg.ValueType(1);
  }

  // Leaves the cursor on the name just written. The ASSERT returns only from this helper, so after
  // a failed write the test is marked failed but its remaining lines still run.
  void write(const QString& name, const QVariant& value) {
    reg.ValueKey(name);
    ASSERT_TRUE(reg.Value(value)) << reg.error().description.toStdString();
  }
  // Moves the cursor as well, so a DeleteValue or CurrentValue that follows acts on the name read
  // here unless ValueKey is set again.
  QVariant read(const QString& name) {
    reg.ValueKey(name);
    return reg.Value();
  }

  // Declared before reg, so the sandbox is in place when the registry object is constructed and
  // outlives it at the end.
  test::XdgSandbox sandbox;
  cRegistry reg;
};

TEST_F(CRegistryValues, WrittenTextReadsBackFromTheStoreInTheConfigDirectory) {
  // Outer blanks, comma, equals sign, semicolon, quotes, brackets and a non-ASCII letter are what
  // an ini file could trim, split or take as syntax. The text must come back unchanged.
  const QString awkward = QStringLiteral(" a, b = c; \"d\" [e] \u00e9 ");
  write(QStringLiteral("Path"), awkward);
  EXPECT_EQ(read(QStringLiteral("Path")).toString(), awkward);
  EXPECT_TRUE(reg.KeyExists());
  EXPECT_TRUE(QFileInfo::exists(sandbox.path(QStringLiteral("config/tavlero/registry.ini"))));
  // A second object sees the same store.
  cRegistry other;
  other.ClassKey(HKEY_CURRENT_USER);
  other.SectionKey(QStringLiteral("Software\\Tavlero\\Test"));
  other.ValueKey(QStringLiteral("Path"));
  EXPECT_EQ(other.Value().toString(), awkward);
}

TEST_F(CRegistryValues, MissingKeysAndValuesReadEmpty) {
  EXPECT_FALSE(reg.KeyExists());
  EXPECT_EQ(read(QStringLiteral("Path")).toString(), QString());
  // Writing another value creates the key, so the next read covers a missing value in an existing
  // key; the read above covered a missing key.
  write(QStringLiteral("Other"), QStringLiteral("x"));
  EXPECT_EQ(read(QStringLiteral("Path")).toString(), QString());
  reg.ValueKey(QStringLiteral("SystemStart"));
  EXPECT_EQ(reg.CurrentValue().toString(), QString());
  EXPECT_EQ(reg.DefaultValue().toString(), QString());
}

TEST_F(CRegistryValues, EventKeysReadTheirCurrentAndDefaultSounds) {
  // An event's sounds are the unnamed values of its .Current and .Default subkeys. They are
  // written there directly, with an empty name.
  const QString event = QStringLiteral("Software\\Tavlero\\Test\\SystemStart");
  reg.SectionKey(event + QStringLiteral("\\.Current"));
  write({}, QStringLiteral("/sounds/start.wav"));
  reg.SectionKey(event + QStringLiteral("\\.Default"));
  write({}, QStringLiteral("/sounds/default.wav"));
  // Back on the parent section, the event is now given as the value name, and CurrentValue and
  // DefaultValue find the matching subkey below it.
  reg.SectionKey(QStringLiteral("Software\\Tavlero\\Test"));
  reg.ValueKey(QStringLiteral("SystemStart"));
  EXPECT_EQ(reg.CurrentValue().toString(), QStringLiteral("/sounds/start.wav"));
  EXPECT_EQ(reg.DefaultValue().toString(), QStringLiteral("/sounds/default.wav"));
}

TEST_F(CRegistryValues, KeyAndValueNamesCompareWithoutCase) {
  write(QStringLiteral("Name"), QStringLiteral("first"));
  // The same key in other letter case: it must be found, not created a second time.
  reg.SectionKey(QStringLiteral("SOFTWARE\\tavlero\\TEST"));
  EXPECT_TRUE(reg.KeyExists());
  write(QStringLiteral("NAME"), QStringLiteral("second"));
  EXPECT_EQ(read(QStringLiteral("name")).toString(), QStringLiteral("second"));
  std::vector<QString> names;
  int count = -1;
  ASSERT_TRUE(reg.EnumerateValues(names, count));
  ASSERT_EQ(count, 1);
  // The spelling of the first write stays: "NAME" replaced the content of "Name" but neither
  // renamed it nor added a second entry.
  EXPECT_EQ(names[1], QStringLiteral("Name"));
}

TEST_F(CRegistryValues, NamesWithSeparatorsStayOneName) {
  // Holds both kinds of slash, a leading @ and "%41", which would turn into "A" if the store
  // decoded it without having escaped the percent sign first.
  const QString name = QStringLiteral("@a/b\\c%41");
  write(name, QStringLiteral("v"));
  EXPECT_EQ(read(name).toString(), QStringLiteral("v"));
  std::vector<QString> names;
  int count = 0;
  reg.EnumerateValues(names, count);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(names[1], name);
  std::vector<QString> sections;
  // A backslash taken as a key separator would have made a subkey here, so the count of sections
  // must be zero.
  reg.EnumerateSections(sections, count);
  EXPECT_EQ(count, 0);
}

TEST_F(CRegistryValues, TextWithAnEnvironmentReferenceIsStoredExpandable) {
  struct Case {
    const char* text;
    RegistryValue::Kind kind;
  };
  // Text is expandable when at least one character stands between two percent signs: "a%b%"
  // qualifies through "%b%". "100%" has a single sign, and "%%" and "x%%y" have nothing between
  // theirs, so they stay plain text.
  const Case cases[] = {{"%PATH%\\x", RegistryValue::Kind::ExpandText}, {"a%b%", RegistryValue::Kind::ExpandText},
                        {"100%", RegistryValue::Kind::Text},           {"%%", RegistryValue::Kind::Text},
                        {"x%%y", RegistryValue::Kind::Text},           {"plain", RegistryValue::Kind::Text}};
  const RegistryStore store;
  for (const Case& c : cases) {
    // Types 1 and 2 must give the same kind, because the content decides it and not the type asked
    // for.
    for (int type : {1, 2}) {
      reg.ValueType(type);
      write(QStringLiteral("v"), QString::fromLatin1(c.text));
      // Read from the store directly, since the value cRegistry returns does not show the stored
      // kind.
      const auto stored = store.readValue(HKEY_CURRENT_USER, reg.SectionKey(), QStringLiteral("v"));
      ASSERT_TRUE(stored.has_value());
      EXPECT_EQ(stored->kind, c.kind) << c.text << " type " << type;
      // The reference comes back as written, not replaced by the variable's content.
      EXPECT_EQ(read(QStringLiteral("v")).toString(), QString::fromLatin1(c.text));
    }
  }
}

TEST_F(CRegistryValues, NumbersReadAsHexadecimalTextAndBytesAsNoValue) {
  reg.ValueType(4);
  write(QStringLiteral("Count"), 42);
  // 42 is 2A in hexadecimal, padded with zeros to eight digits.
  EXPECT_EQ(read(QStringLiteral("Count")).toString(), QStringLiteral("&h0000002A"));
  reg.ValueType(5);
  // A 16-bit -1 is widened with its sign, so it reads as FFFFFFFF and not as 0000FFFF.
  write(QStringLiteral("Small"), QVariant::fromValue<short>(-1));
  EXPECT_EQ(read(QStringLiteral("Small")).toString(), QStringLiteral("&hFFFFFFFF"));
  reg.ValueType(3);
  write(QStringLiteral("Raw"), QByteArray("\x01\x02", 2));
  // Bytes read as an invalid QVariant even though they were stored, which the direct look into the
  // store below confirms.
  EXPECT_FALSE(read(QStringLiteral("Raw")).isValid());
  const auto stored = RegistryStore().readValue(HKEY_CURRENT_USER, reg.SectionKey(), QStringLiteral("Raw"));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->bytes, QByteArray("\x01\x02", 2));
}

TEST_F(CRegistryValues, NumberTypeWithATextWritesNothingAndSucceeds) {
  reg.ValueType(4);
  // The text "12" is not converted to a number. The call reports success, as write() asserts, yet
  // the listing below stays empty.
  write(QStringLiteral("Count"), QStringLiteral("12"));
  std::vector<QString> names;
  int count = -1;
  reg.EnumerateValues(names, count);
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(reg.error().pending());
}

TEST_F(CRegistryValues, BytesTypeWithAnotherValueRaisesWithoutDescription) {
  reg.ValueType(3);
  reg.ValueKey(QStringLiteral("Raw"));
  EXPECT_FALSE(reg.Value(QStringLiteral("not bytes")));
  EXPECT_EQ(reg.error().number, kRegistryError);
  // The error number alone tells of this failure; a caller that shows only the description would
  // show nothing.
  EXPECT_EQ(reg.error().description, QString());
}

TEST_F(CRegistryValues, UnknownTypeRaisesWithTheLastValueWritten) {
  write(QStringLiteral("Path"), QStringLiteral("first"));
  reg.ValueType(0);
  reg.ValueKey(QStringLiteral("Other"));
  EXPECT_FALSE(reg.Value(QStringLiteral("second")));
  // The constant does not fit a positive int, so the cast gives the negative number that error()
  // carries.
  EXPECT_EQ(reg.error().number, static_cast<int>(0x800469A9u));
  // The message names the key of the refused write but the value of the last successful one,
  // "first" and not "second". The root appears as a signed number: HKEY_CURRENT_USER is
  // 0x80000001, which is -2147483647 in 32 bits.
  EXPECT_EQ(reg.error().description,
            QStringLiteral("Failed to set registry value Key: '-2147483647',Section: 'Software\\Tavlero\\Test',"
                           "Key: 'Other' to value: 'first'"));
  EXPECT_EQ(reg.error().source, QStringLiteral("test_platform.cRegistry"));
  EXPECT_EQ(read(QStringLiteral("Other")).toString(), QString());
}

TEST_F(CRegistryValues, AnUnknownRootCannotBeWritten) {
  // Zero is no known root. CreateKey and a write both fail on it with the same number but with
  // messages of their own.
  reg.ClassKey(0);
  EXPECT_FALSE(reg.CreateKey());
  EXPECT_EQ(reg.error().number, kRegistryError);
  EXPECT_EQ(reg.error().description,
            QStringLiteral("Failed to create registry Key! Was Tavlero Uninstalled or OS upgraded? Code: '"
                           "Software\\Tavlero\\Test"));
  reg.ValueKey(QStringLiteral("x"));
  EXPECT_FALSE(reg.Value(QStringLiteral("y")));
  EXPECT_EQ(reg.error().number, kRegistryError);
  EXPECT_TRUE(reg.error().description.startsWith(QStringLiteral("Failed to set registry value Key: '0',")));
}

TEST_F(CRegistryValues, DeleteValueNamesWhatFailed) {
  reg.ValueKey(QStringLiteral("Path"));
  // Nothing has been written yet, so the key itself is missing and the message speaks of opening
  // it. Once "Other" has created the key, the same call fails on the missing value and gives the
  // other message.
  EXPECT_FALSE(reg.DeleteValue());
  EXPECT_EQ(reg.error().number, kRegistryError);
  EXPECT_EQ(reg.error().description,
            QStringLiteral("Failed to open key '-2147483647',Section: 'Software\\Tavlero\\Test' for delete access"));
  write(QStringLiteral("Other"), QStringLiteral("x"));
  reg.ValueKey(QStringLiteral("Path"));
  EXPECT_FALSE(reg.DeleteValue());
  EXPECT_EQ(reg.error().description,
            QStringLiteral("Failed to delete registry Key: '-2147483647',Section: 'Software\\Tavlero\\Test',"
                           "Key: 'Path"));
  reg.ValueKey(QStringLiteral("Other"));
  EXPECT_TRUE(reg.DeleteValue());
  EXPECT_EQ(read(QStringLiteral("Other")).toString(), QString());
  EXPECT_TRUE(reg.KeyExists()) << "deleting its last value keeps the key";
}

TEST_F(CRegistryValues, KeysAreDeletedLeafFirstAndAncestorsStay) {
  // Creating the leaf also creates its ancestors, which is why Software\Tavlero exists in the
  // steps that follow.
  ASSERT_TRUE(reg.CreateKey());
  reg.SectionKey(QStringLiteral("Software\\Tavlero"));
  EXPECT_FALSE(reg.DeleteKey()) << "a key with subkeys stays";
  EXPECT_EQ(reg.error().description,
            QStringLiteral("Failed to delete registry Key: '-2147483647',Section: 'Software\\Tavlero"));
  reg.SectionKey(QStringLiteral("Software\\Tavlero\\Test"));
  EXPECT_TRUE(reg.DeleteKey());
  EXPECT_FALSE(reg.KeyExists());
  reg.SectionKey(QStringLiteral("Software\\Tavlero"));
  EXPECT_TRUE(reg.KeyExists());
  EXPECT_TRUE(reg.DeleteKey());
  EXPECT_FALSE(reg.KeyExists());
  EXPECT_FALSE(reg.DeleteKey()) << "a missing key cannot be deleted";
}

TEST_F(CRegistryValues, EnumerationsFillOneBasedListsAndEraseOldOnes) {
  // Stale entries and a wrong count show that the call resets both outputs, even when there is
  // nothing to list.
  std::vector<QString> names{QStringLiteral("stale"), QStringLiteral("stale")};
  int count = 7;
  EXPECT_TRUE(reg.EnumerateSections(names, count));
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(names.empty());

  write({}, QStringLiteral("default"));
  write(QStringLiteral("B"), QStringLiteral("b"));
  write(QStringLiteral("A"), QStringLiteral("a"));
  // Creating One also brings Apps into being, so Apps can be listed without a CreateKey of its
  // own.
  reg.SectionKey(QStringLiteral("Software\\Tavlero\\Test\\Apps\\One"));
  ASSERT_TRUE(reg.CreateKey());
  reg.SectionKey(QStringLiteral("Software\\Tavlero\\Test\\Apps\\Two"));
  ASSERT_TRUE(reg.CreateKey());

  reg.SectionKey(QStringLiteral("Software\\Tavlero\\Test"));
  EXPECT_TRUE(reg.EnumerateValues(names, count));
  ASSERT_EQ(count, 3);
  // Slot 0 is an unused blank, so three values make a list of four and the entries run from 1 to
  // count. With nothing to list, the vector is left without even that slot.
  ASSERT_EQ(names.size(), 4u);
  EXPECT_TRUE(names[0].isEmpty());
  QStringList listed{names[1], names[2], names[3]};
  // Sorted first, so the test does not depend on the order in which values are listed.
  listed.sort();
  // The default value is listed under the empty name.
  EXPECT_EQ(listed, QStringList({QString(), QStringLiteral("A"), QStringLiteral("B")}));

  reg.SectionKey(QStringLiteral("Software\\Tavlero\\Test\\Apps"));
  EXPECT_TRUE(reg.EnumerateSections(names, count));
  ASSERT_EQ(count, 2);
  EXPECT_EQ(names[1], QStringLiteral("One"));
  EXPECT_EQ(names[2], QStringLiteral("Two"));
}

TEST_F(CRegistryValues, ADamagedStoreIsReportedByTheListingAndCleanedByTheNextWrite) {
  const QString path = sandbox.path(QStringLiteral("config/tavlero/registry.ini"));
  // No write has gone through the registry yet, so the directory has to be made by hand.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The middle line has no equals sign and cannot be read as an entry, while the line after it is
  // sound.
  file.write("[HKEY_CURRENT_USER]\nbroken line\nSoftware\\Tavlero\\Test\\Kept=sz:yes\n");
  file.close();
  std::vector<QString> names;
  int count = -1;
  EXPECT_FALSE(reg.EnumerateSections(names, count));
  EXPECT_EQ(reg.error().number, kRegistryEnumerateError);
  EXPECT_TRUE(reg.error().description.contains(path));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(read(QStringLiteral("Kept")).toString(), QStringLiteral("yes")) << "what can be read still is";
  write(QStringLiteral("New"), QStringLiteral("value"));
  // The write has replaced the damaged file, so the listing succeeds again and finds both Kept and
  // New: the readable entry was carried over.
  EXPECT_TRUE(reg.EnumerateValues(names, count));
  EXPECT_EQ(count, 2);
  reg.SectionKey(QStringLiteral("Software\\Tavlero"));
  EXPECT_TRUE(reg.EnumerateSections(names, count));
  ASSERT_EQ(count, 1);
  EXPECT_EQ(names[1], QStringLiteral("Test"));
}

}  // namespace
