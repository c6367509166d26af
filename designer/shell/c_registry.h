#pragma once
// cRegistry: keys and typed values of the key store, and the writer of file-type associations.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>
#include <variant>
#include <vector>

namespace platform {
class KeyStore;
}

namespace tintforge {

inline constexpr int32_t HKEY_CLASSES_ROOT = static_cast<int32_t>(0x80000000u);

// A value as the class reads and writes it.
using RegValue = std::variant<std::monostate, QString, int32_t, int16_t, QByteArray>;

// An error the class raises: its number, source and text.
struct cRegistryError : std::runtime_error {
    cRegistryError(int32_t number, QString source, QString description);
    int32_t number;
    QString source;
    QString description;
};

// The number of object error n: the interface error base plus n.
int32_t objectError(int32_t n);

class cRegistry {
public:
    explicit cRegistry(platform::KeyStore& store);

    int32_t ClassKey = 0;
    QString SectionKey;
    QString ValueKey;
    int32_t ValueType = 0;

    void setValue(const RegValue& vValue);
    void CreateEXEAssociation(const QString& sExePath, const QString& sClassName, const QString& sClassDescription,
                              const QString& sAssociation, const QString& sOpenMenuText = {},
                              bool bSupportPrint = false, const QString& sPrintMenuText = {},
                              bool bSupportNew = false, const QString& sNewMenuText = {},
                              bool bSupportInstall = false, const QString& sInstallMenuText = {},
                              int32_t lDefaultIconIndex = -1);
    // Name, Text, Command triples.
    void CreateAdditionalEXEAssociations(const QString& sClassName, const QStringList& vItems);

    // "<program file base name>.cRegistry"
    static QString errorSource();

private:
    void writeDefault(const QString& section, const QString& text);
    QString valueText(const RegValue& v) const;

    platform::KeyStore& store_;
    RegValue stored_;
};

}  // namespace tintforge
