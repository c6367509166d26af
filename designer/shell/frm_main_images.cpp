// Saving a layer picture as a bitmap or JPEG file.
#include "designer/documents/frm_document.h"
#include "designer/shell/frm_main.h"

namespace tintforge {

void frmMain::SaveImageFile(int) {}

}  // namespace tintforge
