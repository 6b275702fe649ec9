/*
 * Runs the prompt and the file chooser, drawn in software over the game's frame. All state is in
 * the single record Dialog, so one dialog can be open at a time. DialogOpen fills the record, the
 * key, character and mouse functions change it, and DialogOverlayDraw paints it from scratch on
 * each frame. Both buttons lead through Press to Finish, by way of FileConfirm for OK in the file
 * dialog. A modal dialog then waits for DialogRunModal to collect its result; another reports
 * through the caller's pointers and closes at once.
 */
#include "platform/dialog.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/dialog_font.h"
#include "platform/dialog_overlay.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/host/host.h"
#include "platform/path_resolve.h"
#include "platform/registry.h"

namespace {

// Colours of the dialogs, 0xAARRGGBB.
constexpr uint32_t ColourFace = 0xffd4d0c8;
constexpr uint32_t ColourLight = 0xffffffff;
constexpr uint32_t ColourShadow = 0xff808080;
constexpr uint32_t ColourDark = 0xff404040;
constexpr uint32_t ColourCaption = 0xff0a246a;
constexpr uint32_t ColourText = 0xff000000;
constexpr uint32_t ColourField = 0xffffffff;
constexpr uint32_t ColourSelection = 0xff0a246a;
constexpr uint32_t ColourSelectedText = 0xffffffff;

constexpr int32_t Border = 3;
constexpr int32_t CaptionHeight = 18;
constexpr int32_t ListRowHeight = 16;
// The list's height, its scrolling, Page Up and Page Down and the hit test are all worked out from
// this.
constexpr int32_t ListRows = 10;

struct Entry {
    std::string name;
    bool folder;
};

// A kind of None means no dialog. A modal dialog that has ended keeps its kind, with a result
// other than 0, until DialogRunModal clears it; input and drawing test both fields for that
// reason.
struct DialogRecord {
    DialogKind kind;
    bool modal;
    std::string caption;
    std::string text;
    std::string edit;
    // A byte position in edit, from 0 to its size. It is at the end whenever selectAll is set.
    size_t caret;
    bool selectAll;
    int32_t result; // 0 while open
    // Outlives the dialog: it can be read after closing, until DialogOpen resets the record.
    std::string resultText;
    // The caller owns these three targets. They may be null, and must otherwise stay valid until
    // the dialog ends.
    char* editBuffer;
    int* done;
    int* button;
    // The file dialog.
    std::string folder; // absolute, with a trailing "/"
    std::string pattern;
    std::vector<Entry> entries;
    int32_t selected; // -1: none
    // The index of the entry in the first visible row.
    int32_t listTop;
    bool askingReplace;
    std::string replacing; // the full path of the file it asks about
    std::string status;
    // The mouse.
    int32_t pressed; // the button held down, 0 none
    // The size of the frame last drawn on. The mouse functions lay the dialog out with it, so that
    // clicks are tested against what is on the screen.
    int32_t frameWidth;
    int32_t frameHeight;
};

DialogRecord Dialog;

// --- Layout: positions within the client area, which sits below the caption ---------------------

struct Layout {
    // Rectangles that the open kind does not use stay empty, and Inside is false for an empty one.
    PixelRect box;
    PixelRect caption;
    PixelRect text;
    PixelRect field;
    PixelRect ok;
    PixelRect cancel;
    PixelRect folder;
    PixelRect list;
    PixelRect fieldLabel;
    PixelRect status;
};

PixelRect Offset(PixelRect r, int32_t x, int32_t y) {
    return {r.left + x, r.top + y, r.right + x, r.bottom + y};
}

// The right and bottom edges are outside, so rectangles that touch never both claim a point.
bool Inside(const PixelRect& r, int32_t x, int32_t y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool FileKind() {
    return Dialog.kind == DialogKind::FileOpen || Dialog.kind == DialogKind::FileSave;
}

Layout LayoutFor(int32_t frameWidth, int32_t frameHeight) {
    // The prompt keeps the proportions of its dialog units (3/2 and 7/4 pixels to a unit).
    Layout l{};
    int32_t clientWidth = 279;
    int32_t clientHeight = 122;
    if (FileKind()) {
        clientWidth = 360;
        clientHeight = 268;
        l.folder = {7, 5, 353, 5 + DialogFontLineHeight};
        // The extra 4 pixels leave 2 above and 2 below the rows for the sunken edge; ListDraw and
        // ListRowAt count on the same 2.
        l.list = {7, 22, 353, 22 + ListRows * ListRowHeight + 4};
        l.fieldLabel = {7, 196, 78, 196 + DialogFontLineHeight};
        l.field = {80, 191, 353, 215};
        l.status = {7, 219, 353, 219 + DialogFontLineHeight};
        l.ok = {7, 237, 82, 261};
        l.cancel = {278, 237, 353, 261};
    } else {
        l.text = {28, 10, 248, 41};
        l.field = {7, 52, 269, 76};
        l.ok = {7, 85, 82, 109};
        l.cancel = {195, 85, 270, 109};
    }
    const int32_t width = clientWidth + 2 * Border;
    const int32_t height = clientHeight + 2 * Border + CaptionHeight;
    // Centres the box. For the prompt in a 640 by 480 frame the box is 285 by 146, which puts it
    // at x 177, y 167. In a smaller frame the top left corner stays visible.
    const int32_t x = std::max(0, (frameWidth - width) / 2);
    const int32_t y = std::max(0, (frameHeight - height) / 2);
    l.box = {x, y, x + width, y + height};
    l.caption = {x + Border, y + Border, x + width - Border, y + Border + CaptionHeight};
    const int32_t cx = x + Border;
    const int32_t cy = y + Border + CaptionHeight;
    // Moves the parts from client to frame positions. The box and the caption are left out as they
    // already are in frame positions. In the example above the client area starts at 180, 188, so
    // OK goes from 7, 85 to 187, 273.
    for (PixelRect* r : {&l.text, &l.field, &l.ok, &l.cancel, &l.folder, &l.list, &l.fieldLabel, &l.status})
        *r = Offset(*r, cx, cy);
    return l;
}

Layout CurrentLayout() {
    return LayoutFor(Dialog.frameWidth, Dialog.frameHeight);
}

// --- The file dialog's folder --------------------------------------------------------------------

std::string FolderAbsolute(std::string folder) {
    // A relative folder is taken from the working directory: with /games as that directory, saves
    // becomes /games/saves/.
    if (folder.empty() || folder[0] != '/') {
        char current[PATH_MAX];
        if (getcwd(current, sizeof current) == nullptr) return "/";
        folder = std::string(current) + "/" + folder;
    }
    char real[PATH_MAX];
    // Also folds away "..", which is how choosing the parent entry climbs one level. A path that
    // cannot be resolved is kept as it is.
    if (realpath(folder.c_str(), real) != nullptr) folder = real;
    // Callers append names directly, so the slash must be there; the root has it already and does
    // not get a second.
    if (folder.back() != '/') folder += '/';
    return folder;
}

void EntriesRead() {
    Dialog.entries.clear();
    Dialog.selected = -1;
    Dialog.listTop = 0;
    DIR* directory = opendir(Dialog.folder.c_str());
    // A folder that cannot be read gives an empty list, and a name can still be typed.
    if (directory == nullptr) return;
    std::vector<Entry> folders;
    std::vector<Entry> files;
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        // The parent entry is kept as the way up, except in the root, which has none.
        if (name == "." || (name == ".." && Dialog.folder == "/")) continue;
        struct stat info;
        // Links are followed, so a link to a folder is listed as a folder and a link to nothing is
        // left out.
        if (stat((Dialog.folder + name).c_str(), &info) != 0) continue;
        // The pattern applies to files alone; folders are listed whatever their names, or they
        // could not be entered.
        if (S_ISDIR(info.st_mode))
            folders.push_back({name, true});
        else if (NameMatchesPattern(name.c_str(), Dialog.pattern.c_str()))
            files.push_back({name, false});
    }
    closedir(directory);
    // Compares bytes, so capitals come before small letters. Folders are sorted apart from files
    // and put first.
    const auto byName = [](const Entry& a, const Entry& b) { return a.name < b.name; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    Dialog.entries = std::move(folders);
    Dialog.entries.insert(Dialog.entries.end(), files.begin(), files.end());
}

void EditSet(const std::string& text) {
    // One byte is kept back for the terminator that Finish copies to the caller's buffer.
    Dialog.edit = text.substr(0, DialogEditSize - 1);
    Dialog.caret = Dialog.edit.size();
    Dialog.selectAll = false;
}

void ListSelect(int32_t index) {
    if (Dialog.entries.empty()) return;
    // Clamping lets the keys pass indices beyond either end: Page Up from entry 4 asks for -6 and
    // gets 0.
    index = std::clamp<int32_t>(index, 0, int32_t(Dialog.entries.size()) - 1);
    Dialog.selected = index;
    if (index < Dialog.listTop) Dialog.listTop = index;
    // Scrolls just far enough: with the list at 0, selecting entry 12 makes entry 3 the first row
    // and 12 the last.
    if (index >= Dialog.listTop + ListRows) Dialog.listTop = index - ListRows + 1;
    const Entry& entry = Dialog.entries[size_t(index)];
    // The name goes to the field because OK reads only the field, not the selection.
    EditSet(entry.folder ? entry.name + "/" : entry.name);
    // The question was about another name, so it is withdrawn together with its text.
    Dialog.askingReplace = false;
    Dialog.status.clear();
}

// --- Ending ------------------------------------------------------------------------------------

void Finish(int32_t button) {
    // Ends the dialog with either button; the text is handed over only for OK, so Cancel leaves
    // the caller's buffer untouched.
    if (button == DialogButtonOk) Dialog.resultText = Dialog.edit;
    if (button == DialogButtonOk && Dialog.kind == DialogKind::Prompt && Dialog.editBuffer != nullptr) {
        // The edit text is kept below DialogEditSize wherever it is set, so the buffer must have
        // room for DialogEditSize bytes, terminator included.
        std::memcpy(Dialog.editBuffer, Dialog.edit.c_str(), Dialog.edit.size() + 1);
    }
    // The kind stays set here, since DialogRunModal is still in its loop and closes the dialog
    // itself once it sees the result.
    if (Dialog.modal) {
        Dialog.result = button;
        return;
    }
    // The button is written before done, so whoever waits for done finds the answer ready.
    if (Dialog.button != nullptr) *Dialog.button = button;
    if (Dialog.done != nullptr) *Dialog.done = 1;
    Dialog.kind = DialogKind::None;
    // The dialog was drawn over the frame: the whole frame is shown again without it, at once, as
    // a frame starting now would forget a redraw asked for.
    InvalidateWindowArea(nullptr);
}

// OK in the file dialog: a folder is entered; a name is checked before it is taken.
void FileConfirm() {
    if (Dialog.askingReplace) {
        // The full path that was asked about is taken, as the field may hold just the short name.
        Dialog.edit = Dialog.replacing;
        Finish(DialogButtonOk);
        return;
    }
    std::string name = Dialog.edit;
    // Lets a name typed with backslashes work as a path.
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.empty()) return;
    const std::string path = PathResolve((name[0] == '/' ? name : Dialog.folder + name).c_str());
    struct stat info;
    // Kept in a variable because info is filled again for the parent folder below.
    const bool exists = stat(path.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) {
        // Entering a folder leaves the dialog open, with an empty field and a fresh list.
        Dialog.folder = FolderAbsolute(path);
        EditSet("");
        Dialog.status.clear();
        EntriesRead();
        return;
    }
    const size_t slash = path.rfind('/');
    // Without a slash the folder is the current one; npos + 1 wraps to 0 below, so the whole path
    // is then the name.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const bool folderExists = stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    // Only the folder is resolved, since a file about to be saved may not exist yet. For /a/b/park
    // the folder is /a/b/ and the name is park.
    const std::string chosen = folderExists ? FolderAbsolute(folder) + path.substr(slash + 1) : path;
    if (!folderExists) {
        Dialog.status = "The folder does not exist.";
    } else if (chosen.size() >= DialogEditSize) {
        Dialog.status = "The name is too long.";
    } else if (Dialog.kind == DialogKind::FileOpen && !exists) {
        Dialog.status = name + " was not found.";
    } else if (Dialog.kind == DialogKind::FileSave && exists) {
        // Nothing is taken yet: the next OK goes through the branch at the top, and Cancel returns
        // to choosing.
        Dialog.askingReplace = true;
        Dialog.replacing = chosen;
        Dialog.status = name + " exists. Replace it?";
    } else {
        Dialog.edit = chosen;
        Finish(DialogButtonOk);
    }
}

void Press(int32_t button) {
    if (button == DialogButtonCancel) {
        // While the question is up, Cancel answers no and keeps the dialog open; a second Cancel
        // closes it.
        if (Dialog.askingReplace) {
            Dialog.askingReplace = false;
            Dialog.status.clear();
            return;
        }
        Finish(DialogButtonCancel);
    } else if (FileKind()) {
        FileConfirm();
    } else {
        Finish(DialogButtonOk);
    }
}

// --- Drawing -------------------------------------------------------------------------------------

void Fill(PixelArea<uint32_t> area, PixelRect r, uint32_t colour) {
    // Clips to the area, so callers may pass rectangles that lie partly or wholly outside the
    // frame.
    r = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, area.width),
         std::min(r.bottom, area.height)};
    // Only the width needs this test, as the loop does not run for an empty height, while
    // std::fill must not get a reversed range.
    if (r.left >= r.right) return;
    for (int32_t y = r.top; y < r.bottom; y++)
        std::fill(area.pixels + y * area.pitch + r.left, area.pixels + y * area.pitch + r.right, colour);
}

// A raised (or sunken) edge of two lines.
void Edge(PixelArea<uint32_t> area, PixelRect r, bool raised) {
    // The right and bottom lines are drawn last and so own the two corners they share with the
    // left and top ones.
    const uint32_t outerLight = raised ? ColourLight : ColourShadow;
    const uint32_t outerDark = raised ? ColourDark : ColourLight;
    const uint32_t innerDark = raised ? ColourShadow : ColourDark;
    Fill(area, {r.left, r.top, r.right, r.top + 1}, outerLight);
    Fill(area, {r.left, r.top, r.left + 1, r.bottom}, outerLight);
    Fill(area, {r.left, r.bottom - 1, r.right, r.bottom}, outerDark);
    Fill(area, {r.right - 1, r.top, r.right, r.bottom}, outerDark);
    Fill(area, {r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, innerDark);
    Fill(area, {r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, innerDark);
}

void TextCentred(PixelArea<uint32_t> area, PixelRect r, std::string_view text, uint32_t colour) {
    const int32_t x = r.left + (r.right - r.left - DialogTextWidth(text)) / 2;
    const int32_t y = r.top + (r.bottom - r.top - DialogFontLineHeight) / 2;
    DialogTextDraw(area, r, x, y, text, colour);
}

void Button(PixelArea<uint32_t> area, PixelRect r, std::string_view label, bool pressed, bool isDefault) {
    Fill(area, r, ColourFace);
    // The default button gets a black frame of one pixel, and its face shrinks by as much to stay
    // within the same rectangle.
    if (isDefault) {
        Fill(area, {r.left, r.top, r.right, r.top + 1}, ColourText);
        Fill(area, {r.left, r.bottom - 1, r.right, r.bottom}, ColourText);
        Fill(area, {r.left, r.top, r.left + 1, r.bottom}, ColourText);
        Fill(area, {r.right - 1, r.top, r.right, r.bottom}, ColourText);
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    Edge(area, r, !pressed);
    // Moving the label one pixel right and down with the sunken edge makes the button look pushed
    // in.
    TextCentred(area, pressed ? Offset(r, 1, 1) : r, label, ColourText);
}

void FieldDraw(PixelArea<uint32_t> area, PixelRect r) {
    Fill(area, r, ColourField);
    Edge(area, r, false);
    const PixelRect inside{r.left + 3, r.top + 2, r.right - 3, r.bottom - 2};
    const int32_t y = inside.top + (inside.bottom - inside.top - DialogFontLineHeight) / 2;
    // The field scrolls sideways so that the caret stays in sight.
    const std::string_view text = Dialog.edit;
    // Found again at each drawing, so no scroll position has to be kept in step with the text.
    // Characters are dropped from the left until the part up to the caret fits, with 2 pixels to
    // spare for the caret line.
    size_t first = 0;
    while (first < Dialog.caret &&
           DialogTextWidth(text.substr(first, Dialog.caret - first)) > inside.right - inside.left - 2)
        first++;
    const std::string_view shown = text.substr(first);
    // The highlight stands in for the caret, which is not drawn while everything is selected.
    if (Dialog.selectAll && !text.empty()) {
        Fill(area,
             {inside.left, y, std::min(inside.left + DialogTextWidth(shown), inside.right),
              y + DialogFontLineHeight},
             ColourSelection);
        DialogTextDraw(area, inside, inside.left, y, shown, ColourSelectedText);
        return;
    }
    DialogTextDraw(area, inside, inside.left, y, shown, ColourText);
    const int32_t caretX = inside.left + DialogTextWidth(text.substr(first, Dialog.caret - first));
    Fill(area, {caretX, y, caretX + 1, y + DialogFontLineHeight}, ColourText);
}

void ListDraw(PixelArea<uint32_t> area, PixelRect r) {
    Fill(area, r, ColourField);
    Edge(area, r, false);
    const PixelRect inside{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
    for (int32_t row = 0; row < ListRows; row++) {
        const int32_t index = Dialog.listTop + row;
        if (index >= int32_t(Dialog.entries.size())) break;
        const Entry& entry = Dialog.entries[size_t(index)];
        const PixelRect line{inside.left, inside.top + row * ListRowHeight, inside.right,
                             inside.top + (row + 1) * ListRowHeight};
        uint32_t colour = ColourText;
        if (index == Dialog.selected) {
            Fill(area, line, ColourSelection);
            colour = ColourSelectedText;
        }
        const std::string label = entry.folder ? entry.name + "/" : entry.name;
        DialogTextDraw(area, line, line.left + 2, line.top + 1, label, colour);
    }
}

int32_t ListRowAt(const Layout& l, int32_t y) {
    // Takes off the 2 pixels of the edge: 37 pixels below the list's top is 35 / 16, row 2. The
    // two pixels at the bottom give row 10 and so -1. The index may lie past the last entry, which
    // the caller has to check.
    const int32_t row = (y - l.list.top - 2) / ListRowHeight;
    return row >= 0 && row < ListRows ? Dialog.listTop + row : -1;
}

} // namespace

// Still reports a modal dialog that has ended but whose result has not been collected.
DialogKind DialogOpenKind() {
    return Dialog.kind;
}

bool DialogOpen(const DialogSetup& setup) {
    if (Dialog.kind != DialogKind::None || setup.kind == DialogKind::None) return false;
    // The frame size is saved across the reset, since clicks may come before the next drawing; 640
    // by 480 serves until a frame has been drawn.
    const int32_t frameWidth = Dialog.frameWidth;
    const int32_t frameHeight = Dialog.frameHeight;
    Dialog = DialogRecord{};
    Dialog.frameWidth = frameWidth > 0 ? frameWidth : 640;
    Dialog.frameHeight = frameHeight > 0 ? frameHeight : 480;
    // Set early because FileKind, used below, reads it from the record.
    Dialog.kind = setup.kind;
    Dialog.modal = setup.modal;
    Dialog.caption = setup.caption;
    Dialog.text = setup.text;
    EditSet(setup.edit);
    Dialog.selectAll = setup.selectAll && !Dialog.edit.empty();
    Dialog.editBuffer = setup.editBuffer;
    Dialog.done = setup.done;
    Dialog.button = setup.button;
    Dialog.selected = -1;
    if (FileKind()) {
        // Folder and pattern must both be in place before EntriesRead, which uses them to fill the
        // list.
        Dialog.folder = FolderAbsolute(PathResolve(setup.folder.c_str()));
        Dialog.pattern = setup.pattern.empty() ? "*" : setup.pattern;
        EntriesRead();
    }
    // Shown now: the frames present only what they redraw.
    InvalidateWindowArea(nullptr);
    return true;
}

int32_t DialogRunModal() {
    // Without an open modal dialog the loop below would have nothing to end it, so this counts as
    // cancelled.
    if (Dialog.kind == DialogKind::None || !Dialog.modal) return DialogButtonCancel;
    // The pump is where input comes in, and through it Finish sets the result. When the pump
    // returns false the dialog is cancelled directly, past any open question about replacing.
    while (Dialog.result == 0)
        if (!Host->modalDialogPump()) Finish(DialogButtonCancel);
    const int32_t result = Dialog.result;
    Dialog.kind = DialogKind::None;
    InvalidateWindowArea(nullptr);
    return result;
}

const std::string& DialogResultText() {
    return Dialog.resultText;
}

// Returns true for every key while a dialog is open, also for those it ignores, so the caller can
// tell that the key was taken.
bool DialogKeyDown(uint32_t virtualKey) {
    if (Dialog.kind == DialogKind::None || Dialog.result != 0) return false;
    const bool list = FileKind() && !Dialog.entries.empty();
    switch (virtualKey) {
    case VK_RETURN:
        Press(DialogButtonOk);
        break;
    case VK_ESCAPE:
        Press(DialogButtonCancel);
        break;
    case VK_LEFT:
        // The caret was at the end under the selection, so Left moves it to just before the last
        // character.
        Dialog.selectAll = false;
        if (Dialog.caret > 0) Dialog.caret--;
        break;
    case VK_RIGHT:
        Dialog.selectAll = false;
        if (Dialog.caret < Dialog.edit.size()) Dialog.caret++;
        break;
    case VK_HOME:
        Dialog.selectAll = false;
        Dialog.caret = 0;
        break;
    case VK_END:
        Dialog.selectAll = false;
        Dialog.caret = Dialog.edit.size();
        break;
    case VK_DELETE:
        if (Dialog.selectAll) {
            EditSet("");
        } else if (Dialog.caret < Dialog.edit.size()) {
            Dialog.edit.erase(Dialog.caret, 1);
        }
        break;
    case VK_UP:
        // With nothing selected, both Up and Down start at the first entry.
        if (list) ListSelect(Dialog.selected < 0 ? 0 : Dialog.selected - 1);
        break;
    case VK_DOWN:
        if (list) ListSelect(Dialog.selected + 1);
        break;
    case VK_PRIOR:
        if (list) ListSelect(Dialog.selected - ListRows);
        break;
    case VK_NEXT:
        if (list) ListSelect(Dialog.selected + ListRows);
        break;
    default:
        break;
    }
    return true;
}

bool DialogCharacter(uint32_t code) {
    if (Dialog.kind == DialogKind::None || Dialog.result != 0) return false;
    if (code == VK_BACK) {
        // With everything selected, Backspace empties the field, and a typed character replaces
        // the text.
        if (Dialog.selectAll) {
            EditSet("");
        } else if (Dialog.caret > 0) {
            // The caret steps back first, so the character before it is the one erased.
            Dialog.edit.erase(--Dialog.caret, 1);
        }
    } else if (code >= 0x20 && code <= 0xff && code != 0x7f) {
        if (Dialog.selectAll) EditSet("");
        // A full field ignores further characters; the last byte is kept for the terminator.
        if (Dialog.edit.size() < DialogEditSize - 1) Dialog.edit.insert(Dialog.caret++, 1, char(code));
    }
    // Return and Escape come as keys; their characters are swallowed.
    return true;
}

bool DialogMouseDown(int32_t x, int32_t y) {
    if (Dialog.kind == DialogKind::None || Dialog.result != 0) return false;
    const Layout l = CurrentLayout();
    // A press only marks the button; the action waits for the release in DialogMouseUp.
    Dialog.pressed = 0;
    if (Inside(l.ok, x, y)) {
        Dialog.pressed = DialogButtonOk;
    } else if (Inside(l.cancel, x, y)) {
        Dialog.pressed = DialogButtonCancel;
    } else if (Inside(l.field, x, y)) {
        Dialog.selectAll = false;
        Dialog.caret = Dialog.edit.size();
    } else if (FileKind() && Inside(l.list, x, y)) {
        const int32_t index = ListRowAt(l, y);
        // Clicks below the last entry are dropped here, as ListSelect would clamp them to that
        // entry.
        if (index >= 0 && index < int32_t(Dialog.entries.size())) ListSelect(index);
    }
    return true; // the dialog is modal to the game: no click reaches it
}

bool DialogMouseUp(int32_t x, int32_t y) {
    if (Dialog.kind == DialogKind::None || Dialog.result != 0) return false;
    const Layout l = CurrentLayout();
    const int32_t pressed = Dialog.pressed;
    // Cleared before Press runs, and the button acts only if the release is on it too, so dragging
    // off it takes the click back.
    Dialog.pressed = 0;
    if (pressed == DialogButtonOk && Inside(l.ok, x, y)) Press(DialogButtonOk);
    if (pressed == DialogButtonCancel && Inside(l.cancel, x, y)) Press(DialogButtonCancel);
    return true;
}

// Puts the text in the field, null counting as empty, and presses OK. While replacing is being
// asked about, the text is ignored and the answer is yes. True does not mean the dialog has
// closed: the file dialog may enter a folder or show a message instead.
bool DialogAnswer(const char* text) {
    if (Dialog.kind == DialogKind::None || Dialog.result != 0) return false;
    if (!Dialog.askingReplace) EditSet(text != nullptr ? text : "");
    Press(DialogButtonOk);
    return true;
}

// Works like the Cancel button, so during the question about replacing it takes two calls to close
// the dialog.
bool DialogCancel() {
    if (Dialog.kind == DialogKind::None || Dialog.result != 0) return false;
    Press(DialogButtonCancel);
    return true;
}

bool DialogOverlayActive() {
    return Dialog.kind != DialogKind::None && Dialog.result == 0;
}

void DialogOverlayDraw(uint32_t* argb, int width, int height, int pitchBytes) {
    if (!DialogOverlayActive() || argb == nullptr || width <= 0 || height <= 0) return;
    // Stored before the layout is made, so this drawing and the clicks that follow use the same
    // positions.
    Dialog.frameWidth = width;
    Dialog.frameHeight = height;
    // The area's pitch counts pixels, not bytes: 2560 bytes make 640.
    const PixelArea<uint32_t> area{argb, width, height, pitchBytes / int(sizeof(uint32_t))};
    const Layout l = CurrentLayout();
    Fill(area, l.box, ColourFace);
    Edge(area, l.box, true);
    Fill(area, l.caption, ColourCaption);
    DialogTextDraw(area, l.caption, l.caption.left + 4, l.caption.top + 2, Dialog.caption, ColourLight);

    std::string_view okLabel = PromptOkLabel;
    std::string_view cancelLabel = PromptCancelLabel;
    if (FileKind()) {
        DialogTextDraw(area, l.folder, l.folder.left, l.folder.top, Dialog.folder, ColourText);
        ListDraw(area, l.list);
        DialogTextDraw(area, l.fieldLabel, l.fieldLabel.left, l.fieldLabel.top, "File name:", ColourText);
        DialogTextDraw(area, l.status, l.status.left, l.status.top, Dialog.status, ColourText);
        // The same two buttons answer the question, so only their labels change while it is up.
        okLabel = Dialog.askingReplace ? "Yes" : Dialog.kind == DialogKind::FileOpen ? "Open" : "Save";
        cancelLabel = Dialog.askingReplace ? "No" : "Cancel";
    } else {
        const std::vector<std::string_view> lines = DialogTextWrap(Dialog.text, l.text.right - l.text.left);
        int32_t y = l.text.top;
        for (const std::string_view line : lines) {
            TextCentred(area,
                        {l.text.left, y, l.text.right, std::min(y + DialogFontLineHeight, l.text.bottom)},
                        line, ColourText);
            y += DialogFontLineHeight;
        }
    }
    FieldDraw(area, l.field);
    // Drawn pressed from mouse down until mouse up, wherever the pointer moves in between.
    Button(area, l.ok, okLabel, Dialog.pressed == DialogButtonOk, true);
    Button(area, l.cancel, cancelLabel, Dialog.pressed == DialogButtonCancel, false);
}
