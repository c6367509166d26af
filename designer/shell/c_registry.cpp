/*
 * Writes typed values into the key store through the public fields ClassKey, SectionKey, ValueKey
 * and ValueType, which setValue reads at each call, so a caller sets them first. The association
 * writers set those fields themselves through writeDefault, storing each text as the unnamed
 * string value of a section. They leave the fields at the last section written. Failures raise
 * cRegistryError with a number, the program-based source and a text.
 */
#include "c_registry.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/cp1252.h"
#include "platform/key_store.h"

namespace tintforge {
namespace {

using platform::KeyValue;
using platform::KeyValueType;

// Little-endian: 0x01020304 becomes the bytes 04 03 02 01, and a negative value gives its two's
// complement bits.
QByteArray le32(int32_t v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

// A "%" followed, with at least one character between, by another "%".
bool holdsEnvironmentReference(const QString& text) {
    // For example, "%PATH%" has its first '%' at 0 and its last at 5, so it counts. "%%" ends at 1
    // < 2 and does not, and a single '%' does not either, since first and last coincide.
    const qsizetype first = text.indexOf(QLatin1Char('%'));
    return first >= 0 && text.lastIndexOf(QLatin1Char('%')) >= first + 2;
}

}  // namespace

cRegistryError::cRegistryError(int32_t n, QString src, QString text)
    : std::runtime_error(text.toStdString()), number(n), source(std::move(src)), description(std::move(text)) {}

int32_t objectError(int32_t n) { return static_cast<int32_t>(0x80040000u + static_cast<uint32_t>(n)); }

cRegistry::cRegistry(platform::KeyStore& store) : store_(store) {}

QString cRegistry::errorSource() {
    const QString base = QCoreApplication::instance()
                             ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                             : QStringLiteral("Tintforge");
    return base + QStringLiteral(".cRegistry");
}

QString cRegistry::valueText(const RegValue& v) const {
    // Strings are returned as they are and both integer kinds in decimal; monostate and bytes give
    // an empty text, which is used in the failure message and for string values.
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    if (const auto* n = std::get_if<int32_t>(&v)) return QString::number(*n);
    if (const auto* n = std::get_if<int16_t>(&v)) return QString::number(*n);
    return {};
}

void cRegistry::setValue(const RegValue& vValue) {
    const QString failure = QStringLiteral("Failed to set registry value Key: '%1',Section: '%2',Key: '%3' to value: '%4'")
                                .arg(ClassKey).arg(SectionKey, ValueKey, valueText(vValue));
    // The section key is created before the type is checked, so an unknown ValueType still leaves
    // the key behind.
    if (!store_.createKey(ClassKey, SectionKey)) throw cRegistryError(26001, errorSource(), failure);
    KeyValue kv;
    bool store = true;
    switch (ValueType) {
    case 1:
    case 2: {
        const QString text = valueText(vValue);
        // A string with a %...% reference is stored as the expandable kind and any other as the
        // plain kind. Either is converted to code page 1252 bytes with one terminating zero byte
        // appended.
        kv.type = holdsEnvironmentReference(text) ? KeyValueType::ExpandString : KeyValueType::String;
        kv.data = platform::toCp1252(text) + QByteArray(1, '\0');
        break;
    }
    case 3: {
        const auto* bytes = std::get_if<QByteArray>(&vValue);
        if (!bytes) throw cRegistryError(26001, {}, {});
        kv.type = KeyValueType::Binary;
        kv.data = *bytes;
        break;
    }
    case 4:
    case 5:
        kv.type = KeyValueType::Number;
        // An int16_t is widened with its sign before the four bytes are taken, so -1 gives FF FF
        // FF FF.
        if (const auto* n = std::get_if<int32_t>(&vValue)) kv.data = le32(*n);
        else if (const auto* s = std::get_if<int16_t>(&vValue)) kv.data = le32(*s);
        else store = false;  // other kinds store nothing
        break;
    default:
        throw cRegistryError(objectError(27049), errorSource(), failure);
    }
    if (store && !store_.setValue(ClassKey, SectionKey, ValueKey, kv))
        throw cRegistryError(objectError(27049), errorSource(), failure);
    // Kept only after the write succeeded, or when a number type received a value of another kind
    // and nothing was written.
    stored_ = vValue;
}

void cRegistry::writeDefault(const QString& section, const QString& text) {
    // ClassKey is left as it is, so the caller picks the root first; an empty ValueKey names the
    // section's unnamed value.
    SectionKey = section;
    ValueKey.clear();
    ValueType = 1;
    setValue(text);
}

void cRegistry::CreateEXEAssociation(const QString& sExePath, const QString& sClassName, const QString& sClassDescription,
                                     const QString& sAssociation, const QString& sOpenMenuText, bool bSupportPrint,
                                     const QString& sPrintMenuText, bool bSupportNew, const QString& sNewMenuText,
                                     bool bSupportInstall, const QString& sInstallMenuText, int32_t lDefaultIconIndex) {
    const QString path = sExePath.trimmed();
    // With sExePath " app.exe " the open command becomes "app.exe" "%1": the trimmed path in
    // quotes, a space, then the quoted placeholder. It holds a single '%', so setValue stores it
    // as a plain string.
    const QString quoted = QLatin1Char('"') + path + QLatin1Char('"');
    const QString placeholder = QStringLiteral("\"%1\"");
    ClassKey = HKEY_CLASSES_ROOT;
    // The extension key names the class, then the class key gets its description, and the verbs
    // follow beneath it.
    writeDefault(QLatin1Char('.') + sAssociation, sClassName);
    writeDefault(sClassName, sClassDescription);
    writeDefault(sClassName + QStringLiteral("\\shell\\open"), sOpenMenuText.isEmpty() ? QStringLiteral("&Open") : sOpenMenuText);
    writeDefault(sClassName + QStringLiteral("\\shell\\open\\command"), quoted + QLatin1Char(' ') + placeholder);
    if (bSupportPrint) {
        writeDefault(sClassName + QStringLiteral("\\shell\\print"), sPrintMenuText.isEmpty() ? QStringLiteral("&Print") : sPrintMenuText);
        writeDefault(sClassName + QStringLiteral("\\shell\\print\\command"), quoted + QStringLiteral(" /p ") + placeholder);
    }
    if (bSupportInstall) {
        // The default menu text names the extension, such as "&Install tpl" for sAssociation
        // "tpl"; the verb key itself is "add".
        const QString text = sInstallMenuText.isEmpty() ? QStringLiteral("&Install ") + sAssociation : sInstallMenuText;
        writeDefault(sClassName + QStringLiteral("\\shell\\add"), text);
        writeDefault(sClassName + QStringLiteral("\\shell\\add\\command"), quoted + QStringLiteral(" /a ") + placeholder);
    }
    if (bSupportNew) {
        writeDefault(sClassName + QStringLiteral("\\shell\\new"), sNewMenuText.isEmpty() ? QStringLiteral("&New") : sNewMenuText);
        writeDefault(sClassName + QStringLiteral("\\shell\\new\\command"), quoted + QStringLiteral(" /n ") + placeholder);
    }
    // A negative index writes no icon; 0 writes "app.exe,0" with the path unquoted.
    if (lDefaultIconIndex >= 0)
        writeDefault(sClassName + QStringLiteral("\\DefaultIcon"), path + QLatin1Char(',') + QString::number(lDefaultIconIndex));
}

void cRegistry::CreateAdditionalEXEAssociations(const QString& sClassName, const QStringList& vItems) {
    // Six items make two verbs; five items or none are rejected before anything is written.
    if (vItems.isEmpty() || vItems.size() % 3 != 0)
        throw cRegistryError(objectError(27052), errorSource(),
                             QStringLiteral("Invalid parameter list passed to CreateAdditionalEXEAssociations - expected Name/Text/Command"));
    // Looked up under the current ClassKey, which this method does not set, so the caller's
    // earlier choice decides where the class must exist.
    if (!store_.keyExists(ClassKey, sClassName))
        throw cRegistryError(objectError(27053), errorSource(),
                             QStringLiteral("Error - attempt to create additional associations before class defined."));
    // Each triple writes shell\Name with Text as its menu text and shell\Name\command with Command
    // unchanged, so any quoting is left to the caller.
    for (qsizetype i = 0; i < vItems.size(); i += 3) {
        writeDefault(sClassName + QStringLiteral("\\shell\\") + vItems[i], vItems[i + 1]);
        writeDefault(sClassName + QStringLiteral("\\shell\\") + vItems[i] + QStringLiteral("\\command"), vItems[i + 2]);
    }
}

}  // namespace tintforge
