#pragma once
// What a picture writer reports: success, or the message for the caller's message box.
#include <QString>

namespace imageout {

struct ImageWriteResult {
    bool ok = false;
    QString error;   // the message text; empty on success
    QString reason;  // what the file system said when the file itself could not be written; may be empty
    explicit operator bool() const { return ok; }
};

}  // namespace imageout
