/*
 * Tests how cRegistry writes file associations and typed values into an in-memory or file-backed
 * platform::KeyStore, and reads the results straight back from the store. It also tests how
 * KeyStore reopens from its file and lists subkeys, and how writeDesktopAssociations writes a MIME
 * package and a desktop entry. Each cRegistry test builds a fresh store, so no test sees another's
 * keys.
 */
#include <gtest/gtest.h>

#include "designer/shell/c_registry.h"
#include "designer/shell/file_associations.h"
#include "platform/key_store.h"
#include "support/temp_folder.h"

using namespace tintforge;

namespace {

QString defaultValue(platform::KeyStore& store, const QString& key) {
    const auto v = store.value(HKEY_CLASSES_ROOT, key, {});
    if (!v || !v->data.endsWith('\0')) return QStringLiteral("<none>");
    return QString::fromLatin1(v->data.chopped(1));
}
}  // namespace

TEST(cRegistry, TemplateAssociationWritesItsKeys) {
    platform::KeyStore store;
    cRegistry reg(store);
    // The program path has spaces around it, which end up trimmed, and the inner space is why the
    // command quotes it; icon index 1 becomes ",1" after the path.
    reg.CreateEXEAssociation("  /opt/My Skins/Tintforge ", "Tintforge.Template", "Tintforge Template", "TPL", "&Open",
                             false, "&Print", false, "&New", false, "", 1);
    EXPECT_EQ(defaultValue(store, ".TPL"), "Tintforge.Template");
    EXPECT_EQ(defaultValue(store, "Tintforge.Template"), "Tintforge Template");
    EXPECT_EQ(defaultValue(store, "Tintforge.Template\\shell\\open"), "&Open");
    EXPECT_EQ(defaultValue(store, "Tintforge.Template\\shell\\open\\command"), "\"/opt/My Skins/Tintforge\" \"%1\"");
    EXPECT_EQ(defaultValue(store, "Tintforge.Template\\DefaultIcon"), "/opt/My Skins/Tintforge,1");
    // With its flag false, the print verb leaves no key, although its caption was given.
    EXPECT_FALSE(store.keyExists(HKEY_CLASSES_ROOT, "Tintforge.Template\\shell\\print"));
}

TEST(cRegistry, AssociationOptions) {
    platform::KeyStore store;
    cRegistry reg(store);
    // Empty captions with the flags true fall back to default captions, and icon index -1 writes
    // no DefaultIcon key, while index 0 below writes one.
    reg.CreateEXEAssociation("/p/T", "C.One", "One", "ONE", "", true, "", true, "", true, "", -1);
    EXPECT_EQ(defaultValue(store, "C.One\\shell\\open"), "&Open");
    // The print command puts /p between the quoted program and the quoted "%1".
    EXPECT_EQ(defaultValue(store, "C.One\\shell\\print\\command"), "\"/p/T\" /p \"%1\"");
    EXPECT_EQ(defaultValue(store, "C.One\\shell\\add"), "&Install ONE");
    EXPECT_EQ(defaultValue(store, "C.One\\shell\\new"), "&New");
    EXPECT_FALSE(store.keyExists(HKEY_CLASSES_ROOT, "C.One\\DefaultIcon"));
    reg.CreateEXEAssociation("/p/T", "C.Two", "Two", "TWO", "", false, "", false, "", false, "", 0);
    EXPECT_EQ(defaultValue(store, "C.Two\\DefaultIcon"), "/p/T,0");
}

// Only text holding a %name% reference is stored as ExpandString; a lone percent sign, "%1" and
// "%%" stay String. Every text is stored with a NUL at its end.
TEST(cRegistry, TextValuesWithAReferenceAreExpandable) {
    platform::KeyStore store;
    cRegistry reg(store);
    reg.ClassKey = HKEY_CLASSES_ROOT;
    reg.SectionKey = "K";
    struct Case {
        const char *name, *text;
        platform::KeyValueType type;
    } cases[] = {{"a", "%SystemRoot%\\x", platform::KeyValueType::ExpandString},
                 {"b", "100%", platform::KeyValueType::String},
                 {"c", "%1", platform::KeyValueType::String},
                 {"d", "%%", platform::KeyValueType::String}};
    for (const auto& c : cases) {
        reg.ValueKey = c.name;
        // Type 1 is text; the other tests use 5 for a 32-bit number, 4 for a type that quietly
        // stores nothing and 3 for bytes.
        reg.ValueType = 1;
        reg.setValue(QString::fromLatin1(c.text));
        const auto stored = store.value(HKEY_CLASSES_ROOT, "K", c.name);
        ASSERT_TRUE(stored) << c.name;
        EXPECT_EQ(stored->type, c.type) << c.name;
        EXPECT_TRUE(stored->data.endsWith('\0')) << c.name;
    }
}

TEST(cRegistry, NumbersAndBinary) {
    platform::KeyStore store;
    cRegistry reg(store);
    reg.ClassKey = HKEY_CLASSES_ROOT;
    reg.SectionKey = "N";
    reg.ValueKey = "n";
    reg.ValueType = 5;
    reg.setValue(int32_t{0x01020304});
    const auto number = store.value(HKEY_CLASSES_ROOT, "N", "n");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->type, platform::KeyValueType::Number);
    // For 0x01020304, the bytes come out as 04 03 02 01.
    EXPECT_EQ(number->data, QByteArray("\x04\x03\x02\x01", 4));  // least significant byte first
    reg.ValueKey = "s";
    reg.ValueType = 4;
    reg.setValue(QStringLiteral("text"));  // stores nothing, no error
    EXPECT_FALSE(store.value(HKEY_CLASSES_ROOT, "N", "s"));
    reg.ValueKey = "bin";
    reg.ValueType = 3;
    reg.setValue(QByteArray("\x01\x02", 2));
    const auto bytes = store.value(HKEY_CLASSES_ROOT, "N", "bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->type, platform::KeyValueType::Binary);
    EXPECT_EQ(bytes->data, QByteArray("\x01\x02", 2));
    try {
        // ValueType is still 3, so text where bytes are expected throws instead of storing.
        reg.setValue(QStringLiteral("not bytes"));
        FAIL() << "expected an error";
    } catch (const cRegistryError& e) {
        EXPECT_EQ(e.number, 26001);
    }
}

TEST(cRegistry, ErrorsCarryTheirNumbersAndTexts) {
    platform::KeyStore store;
    cRegistry reg(store);
    reg.ClassKey = HKEY_CLASSES_ROOT;
    try {
        // Four extra associations fail, and so do three with a different number; the empty root
        // checked next shows that the failed call wrote no keys.
        reg.CreateAdditionalEXEAssociations("X", {"a", "b", "c", "d"});
        FAIL();
    } catch (const cRegistryError& e) {
        EXPECT_EQ(static_cast<uint32_t>(e.number), 0x800469ACu);
        EXPECT_TRUE(e.source.endsWith(".cRegistry"));
    }
    EXPECT_TRUE(store.subKeys(HKEY_CLASSES_ROOT, "").isEmpty());
    try {
        reg.CreateAdditionalEXEAssociations("X", {"a", "b", "c"});
        FAIL();
    } catch (const cRegistryError& e) {
        EXPECT_EQ(static_cast<uint32_t>(e.number), 0x800469ADu);
    }
    reg.SectionKey = "Nope";
    reg.ValueKey = "v";
    // Type 9 on a section that was never created gives its own error number.
    reg.ValueType = 9;
    try {
        reg.setValue(QStringLiteral("x"));
        FAIL();
    } catch (const cRegistryError& e) {
        EXPECT_EQ(static_cast<uint32_t>(e.number), 0x800469A9u);
    }
}

TEST(KeyStoreFile, KeysSurviveAReopen) {
    testkit::TempFolder dir;
    const QString file = dir.file("cfg/registry.json");
    {
        platform::KeyStore store(file);
        ASSERT_TRUE(store.setValue(1, "A\\B", "v", {platform::KeyValueType::String, QByteArray("x\0", 2)}));
    }
    platform::KeyStore again(file);
    // Both key and value names are found in a different case from the one they were written in.
    EXPECT_TRUE(again.keyExists(1, "a\\b"));
    EXPECT_EQ(again.value(1, "A\\B", "V")->data, QByteArray("x\0", 2));
    EXPECT_EQ(again.subKeys(1, "A"), QStringList{"B"});
}

TEST(KeyStoreFile, SubKeysOfARootAndOfAKeyAreTheirChildrenOnly) {
    platform::KeyStore store;
    for (const char* key : {"A\\B", "A\\B\\C", "AB\\D", "Z"}) ASSERT_TRUE(store.createKey(1, key));
    ASSERT_TRUE(store.createKey(2, "Other"));
    // "AB" is not a child of "A": only whole path segments count. Root 2's keys never show under
    // root 1.
    EXPECT_EQ(store.subKeys(1, ""), (QStringList{"A", "AB", "Z"}));
    // A backslash at either end of the path changes nothing.
    EXPECT_EQ(store.subKeys(1, "\\"), (QStringList{"A", "AB", "Z"}));
    EXPECT_EQ(store.subKeys(1, "a"), QStringList{"B"});
    EXPECT_EQ(store.subKeys(1, "A\\B\\"), QStringList{"C"});
    EXPECT_TRUE(store.subKeys(1, "Z").isEmpty());
    EXPECT_EQ(store.subKeys(2, ""), QStringList{"Other"});
}

TEST(DesktopAssociations, MimeTypesAndDesktopEntryNameTheProgram) {
    testkit::TempFolder dir;
    // The program path with a space is quoted in Exec, followed by %f.
    ASSERT_TRUE(writeDesktopAssociations(dir.path(), "/opt/My Skins/Tintforge"));
    const QByteArray mime = testkit::TempFolder::read(dir.file("mime/packages/tintforge.xml"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.tpl\" case-sensitive=\"false\"/>"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.efx\" case-sensitive=\"false\"/>"));
    const QByteArray desktop = testkit::TempFolder::read(dir.file("applications/tintforge.desktop"));
    EXPECT_TRUE(desktop.contains("Exec=\"/opt/My Skins/Tintforge\" %f\n"));
    EXPECT_TRUE(desktop.contains("MimeType=application/x-tintforge-template;application/x-tintforge-effect;"));
    dir.write("blocked", "a file where the folder should be");
    // A plain file where the folder must go makes the write fail rather than throw.
    EXPECT_FALSE(writeDesktopAssociations(dir.file("blocked"), "/x"));
}
