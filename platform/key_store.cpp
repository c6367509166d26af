/*
 * Keeps a registry-like tree of keys and named, typed values in a JSON file. Keys are matched by a
 * lowered form of root number and path, while spelling_ keeps the case first written, for saving
 * and listing. Value names are matched lowered and listed in the order and spelling they were
 * first set. The file is read when a store is made and rewritten whole after each change.
 * instance() keeps one store per file for the life of the program.
 */
#include "key_store.h"

#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include "platform/cp1252.h"
#include "platform/safe_file.h"

namespace platform {
namespace {

QString& defaultFile() {
    static QString file;
    return file;
}

QString trimSlashes(const QString& key) {
    qsizetype first = 0;
    qsizetype last = key.size();
    while (first < last && key.at(first) == QLatin1Char('\\')) ++first;
    while (last > first && key.at(last - 1) == QLatin1Char('\\')) --last;
    return key.mid(first, last - first);
}

}  // namespace

KeyStore::KeyStore(QString file) : file_(std::move(file)) { load(); }

KeyStore& KeyStore::instance() {
    static std::map<QString, std::unique_ptr<KeyStore>> stores;
    QString file = defaultFile();
    if (file.isEmpty())
        file = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/registry.json");
    // A store is made once per file and never freed, so a reference from an earlier call stays
    // valid after setDefaultStoreFile points later calls at another file.
    auto& slot = stores[file];
    if (!slot) slot = std::make_unique<KeyStore>(file);
    return *slot;
}

QString KeyStore::setDefaultStoreFile(QString file) { return std::exchange(defaultFile(), std::move(file)); }

QString KeyStore::normal(int32_t root, const QString& key) const {
    return (QString::number(root) + QLatin1Char('\\') + trimSlashes(key)).toLower();
}

bool KeyStore::keyExists(int32_t root, const QString& key) const { return keys_.count(normal(root, key)) > 0; }

bool KeyStore::createKey(int32_t root, const QString& key) {
    const QStringList parts = trimSlashes(key).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return false;
    QString path;
    for (const QString& part : parts) {
        // Every ancestor is made too: A\B\C adds 1\a, 1\a\b and 1\a\b\c. An existing key keeps the
        // spelling it already had.
        path = path.isEmpty() ? part : path + QLatin1Char('\\') + part;
        const QString n = normal(root, path);
        if (!keys_.count(n)) {
            keys_[n] = Node{};
            spelling_[n] = QString::number(root) + QLatin1Char('\\') + path;
        }
    }
    // Saved even when every part already existed.
    return save();
}

std::optional<KeyValue> KeyStore::value(int32_t root, const QString& key, const QString& name) const {
    const auto k = keys_.find(normal(root, key));
    if (k == keys_.end()) return std::nullopt;
    const auto v = k->second.values.find(name.toLower());
    if (v == k->second.values.end()) return std::nullopt;
    return v->second;
}

std::optional<QString> KeyStore::text(int32_t root, const QString& key, const QString& name) const {
    const auto v = value(root, key, name);
    if (!v || (v->type != KeyValueType::String && v->type != KeyValueType::ExpandString)) return std::nullopt;
    QByteArray data = v->data;
    // One trailing NUL is dropped before decoding. Values of other types give nullopt.
    if (data.endsWith('\0')) data.chop(1);
    return fromCp1252(data);
}

bool KeyStore::setValue(int32_t root, const QString& key, const QString& name, const KeyValue& value) {
    const QString n = normal(root, key);
    if (!keys_.count(n) && !createKey(root, key)) return false;
    Node& node = keys_[n];
    // A name set again in other letter case keeps its first spelling and its place in the order.
    if (!node.values.count(name.toLower())) node.valueOrder << name;
    node.values[name.toLower()] = value;
    return save();
}

QStringList KeyStore::valueNames(int32_t root, const QString& key) const {
    const auto k = keys_.find(normal(root, key));
    return k == keys_.end() ? QStringList{} : k->second.valueOrder;
}

QStringList KeyStore::subKeys(int32_t root, const QString& key) const {
    // The root's own sub-keys follow "root\"; a key's follow "root\key\".
    const QString path = trimSlashes(key);
    const QString prefix = path.isEmpty() ? QString::number(root) + QLatin1Char('\\') : normal(root, path) + QLatin1Char('\\');
    QStringList out;
    // Keys are sorted, so those under the prefix stand together.
    for (auto it = keys_.lower_bound(prefix); it != keys_.end() && it->first.startsWith(prefix); ++it) {
        // A further separator past the prefix marks a deeper key. Under prefix 1\a\, the key 1\a\b
        // gives "b", and 1\a\b\c is skipped.
        if (it->first.indexOf(QLatin1Char('\\'), prefix.size()) >= 0) continue;
        out << spelling_.at(it->first).section(QLatin1Char('\\'), -1);
    }
    return out;
}

void KeyStore::load() {
    if (file_.isEmpty()) return;
    QFile f(file_);
    // A missing or unreadable file leaves the store empty, and so does text that is not a JSON
    // object.
    if (!f.open(QIODevice::ReadOnly)) return;
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QString n = it.key().toLower();
        Node node;
        for (const QJsonValue& v : it.value().toArray()) {
            const QJsonObject o = v.toObject();
            const QString name = o.value(QStringLiteral("name")).toString();
            KeyValue kv;
            // A value with no type member gets type 1. Its data is read as base64 text.
            kv.type = static_cast<KeyValueType>(o.value(QStringLiteral("type")).toInt(1));
            kv.data = QByteArray::fromBase64(o.value(QStringLiteral("data")).toString().toLatin1());
            node.valueOrder << name;
            node.values[name.toLower()] = kv;
        }
        keys_[n] = node;
        // Members that differ only in letter case become one key, and the later one in the
        // object's order wins.
        spelling_[n] = it.key();
    }
}

bool KeyStore::save() const {
    // With no file, the store lives only in memory and every save reports success.
    if (file_.isEmpty()) return true;
    QJsonObject root;
    for (const auto& [n, node] : keys_) {
        QJsonArray values;
        for (const QString& name : node.valueOrder) {
            const KeyValue& kv = node.values.at(name.toLower());
            values.append(QJsonObject{{QStringLiteral("name"), name},
                                      {QStringLiteral("type"), static_cast<int>(kv.type)},
                                      {QStringLiteral("data"), QString::fromLatin1(kv.data.toBase64())}});
        }
        root.insert(spelling_.at(n), values);
    }
    // The configuration folder may not exist yet on the first save.
    QDir().mkpath(QFileInfo(file_).absolutePath());
    return writeFileSafely(file_, QJsonDocument(root).toJson()).ok;
}

}  // namespace platform
