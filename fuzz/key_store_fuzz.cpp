// The key store's file as the programs load it, its keys and values read, and a value written
// to it read back from the file.
#include "fuzz_support.h"
#include "platform/key_store.h"

namespace {

constexpr int32_t kRoots[] = {static_cast<int32_t>(0x80000000u), static_cast<int32_t>(0x80000001u),
                              static_cast<int32_t>(0x80000002u)};

// Every value of a key read as the programs read them: its names, then each value.
void readValues(platform::KeyStore& store, int32_t root, const QString& key) {
    for (const QString& name : store.valueNames(root, key)) {
        const auto value = store.value(root, key, name);
        FUZZ_CHECK(value.has_value(), name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    const QString path = fuzzsupport::writeInput("registry.json", data, size);
    platform::KeyStore store(path);
    for (int32_t root : kRoots) {
        readValues(store, root, {});
        const QStringList keys = store.subKeys(root, {});
        for (qsizetype i = 0; i < keys.size() && i < 16; ++i) {
            readValues(store, root, keys[i]);
            for (const QString& sub : store.subKeys(root, keys[i]).mid(0, 16))
                readValues(store, root, keys[i] + QLatin1Char('\\') + sub);
        }
    }
    const platform::KeyValue value{platform::KeyValueType::String, QByteArray("fuzz\0", 5)};
    if (!store.setValue(kRoots[1], QStringLiteral("Software\\Fuzz"), QStringLiteral("Written"), value)) return 0;
    const platform::KeyStore reloaded(path);
    const auto back = reloaded.value(kRoots[1], QStringLiteral("Software\\Fuzz"), QStringLiteral("Written"));
    FUZZ_CHECK(back && back->type == value.type && back->data == value.data, QString::fromLatin1(data ? QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)) : QByteArray()));
    return 0;
}
