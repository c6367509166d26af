// The menu editor's settings file as its start-up reads it. Settings written from what was read
// must read back the same.
#include "fuzz_support.h"
#include "menu_editor/document/editor_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    const menuloom::EditorSettings read = menuloom::readEditorSettings(fuzzsupport::writeInput("Menuloom.ini", data, size));
    const QByteArray written = menuloom::editorSettingsBytes(read);
    const menuloom::EditorSettings again = menuloom::readEditorSettings(fuzzsupport::writeInput(
        "w.ini", reinterpret_cast<const uint8_t*>(written.constData()), static_cast<std::size_t>(written.size())));
    FUZZ_CHECK(again == read, QString::fromLatin1(written));
    return 0;
}
