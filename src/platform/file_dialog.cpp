/*
 * Asks for a file name through a modal dialog. The caller's path is split into a starting folder
 * and name, these fill a DialogSetup, and the confirmed text is written back over the same buffer.
 */
#include "platform/file_dialog.h"

#include <cstdio>
#include <cstring>

#include "platform/dialog.h"

FileDialogStart FileDialogPathSplit(const char* path) {
    const std::string whole = path != nullptr ? path : "";
    const size_t separator = whole.find_last_of("\\/");
    // The dot is looked for in the whole path, so "a.b/c" gives folder "a.b/" and name "c", while
    // "a/c" is all folder.
    const bool hasDot = whole.find('.') != std::string::npos;
    if (separator != std::string::npos && hasDot)
        return {whole.substr(0, separator + 1), whole.substr(separator + 1)};
    if (hasDot) return {"", whole};
    if (separator != std::string::npos) return {whole, ""};
    return {};
}

int32_t ShowFileDialog(int32_t mode, const char* title, char* path, const char* pattern,
                       const char* description) {
    // Split into separate strings first, because the next line overwrites path.
    const FileDialogStart start = FileDialogPathSplit(path);
    std::snprintf(path, FileDialogPathSize, "%s", start.name.c_str());
    DialogSetup setup{};
    setup.kind = mode == FileDialogSave ? DialogKind::FileSave : DialogKind::FileOpen;
    setup.modal = true;
    setup.caption = title != nullptr ? title : "";
    setup.text = description != nullptr ? description : "";
    setup.edit = start.name;
    setup.folder = start.folder;
    setup.pattern = pattern != nullptr ? pattern : "*";
    if (!DialogOpen(setup) || DialogRunModal() != DialogButtonOk) return 0;
    std::snprintf(path, FileDialogPathSize, "%s", DialogResultText().c_str());
    return 1;
}
