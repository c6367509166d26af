#pragma once
// A hierarchical store of keys and typed values, kept in one file: our stand-in for the
// system registry. Key paths use '\' between sub-keys; root keys are numbered handles.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace platform {

enum class KeyValueType : int32_t { String = 1, ExpandString = 2, Binary = 3, Number = 4, NumberBigEndian = 5, MultiString = 7 };

struct KeyValue {
    KeyValueType type = KeyValueType::String;
    QByteArray data;  // the stored bytes, as the type lays them out
};

class KeyStore {
public:
    // A store kept in the given file; an empty path keeps it in memory only.
    explicit KeyStore(QString file = {});

    // The store every program part uses: a file under the user's configuration folder
    // (tests point it elsewhere with setDefaultStoreFile).
    static KeyStore& instance();
    // Returns the file it replaces (empty: the user's configuration folder).
    static QString setDefaultStoreFile(QString file);

    bool keyExists(int32_t root, const QString& key) const;
    // Creates the key and its parents; false when it cannot be kept.
    bool createKey(int32_t root, const QString& key);
    std::optional<KeyValue> value(int32_t root, const QString& key, const QString& name) const;
    // A string value as text (Windows-1252, without its closing zero); none when the value is
    // missing or holds no string.
    std::optional<QString> text(int32_t root, const QString& key, const QString& name) const;
    bool setValue(int32_t root, const QString& key, const QString& name, const KeyValue& value);
    // Names in the order they were first written.
    QStringList valueNames(int32_t root, const QString& key) const;
    QStringList subKeys(int32_t root, const QString& key) const;

private:
    struct Node {
        std::map<QString, KeyValue> values;  // by lower-case name
        QStringList valueOrder;              // names as written
    };
    QString normal(int32_t root, const QString& key) const;
    void load();
    bool save() const;

    QString file_;
    std::map<QString, Node> keys_;  // by normalised "root\path", lower case
    std::map<QString, QString> spelling_;  // normalised -> as first written
};

}  // namespace platform
