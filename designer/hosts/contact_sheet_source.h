#pragma once
// A child window of the main window whose contents print as a sheet of thumbnails.
class QPagedPaintDevice;

namespace tintforge {

class ContactSheetSource {
public:
    virtual ~ContactSheetSource() = default;
    // Paints the sheet on the device, starting a new page where one is full; false when
    // painting failed.
    virtual bool PrintMe(QPagedPaintDevice& device) = 0;
};

}  // namespace tintforge
