/*
 * Draws the cursors as text and has the host turn them into real ones on demand. A resource id is
 * looked up in CursorResources, the handle made from its image is kept in Made, and later requests
 * get that same handle back. Current is the cursor last set, and showing falls back to the system
 * arrow when it is 0. Host must be set before a cursor is made, shown or destroyed. Handles belong
 * to the host that made them, so CursorsReset has to run when that host goes and before another
 * one is used.
 */
#include "platform/cursors.h"

namespace {

// clang-format off
constexpr const char* ArrowRows[] = {
    "X               ",
    "XX              ",
    "X.X             ",
    "X..X            ",
    "X...X           ",
    "X....X          ",
    "X.....X         ",
    "X......X        ",
    "X.......X       ",
    "X........X      ",
    "X.....XXXXX     ",
    "X..X..X         ",
    "X.X X..X        ",
    "XX  X..X        ",
    "X    X..X       ",
    "     XXXX       ",
};
// Each picture is 16 strings of 16 characters, matching the 16, 16 of its CursorImage below. X
// draws the outline and a full stop the filling. This one is 15 rows high with a blank row at the
// end, which gives it an exact middle at row 7.
constexpr const char* UpDownRows[] = {
    "       X        ",
    "      X.X       ",
    "     X...X      ",
    "    X.....X     ",
    "   XXXX.XXXX    ",
    "      X.X       ",
    "      X.X       ",
    "      X.X       ",
    "      X.X       ",
    "      X.X       ",
    "   XXXX.XXXX    ",
    "    X.....X     ",
    "     X...X      ",
    "      X.X       ",
    "       X        ",
    "                ",
};
// Columns 0 to 14 and rows 3 to 11 are used, so the middle is at column 7, row 7.
constexpr const char* LeftRightRows[] = {
    "                ",
    "                ",
    "                ",
    "    X     X     ",
    "   XX     XX    ",
    "  X.X     X.X   ",
    " X..XXXXXXX..X  ",
    "X.............X ",
    " X..XXXXXXX..X  ",
    "  X.X     X.X   ",
    "   XX     XX    ",
    "    X     X     ",
    "                ",
    "                ",
    "                ",
    "                ",
};
// The fingertip is at the top, in columns 5 and 6 of row 0, and the hot spot relies on that.
constexpr const char* PointingHandRows[] = {
    "     XX         ",
    "    X..X        ",
    "    X..X        ",
    "    X..X        ",
    "    X..XXX      ",
    "    X..X..XX    ",
    "    X..X..X.XX  ",
    " XX X..X..X.X.X ",
    "X..XX........X  ",
    "X...X........X  ",
    " X...........X  ",
    "  X..........X  ",
    "  X.........X   ",
    "   X........X   ",
    "    X......X    ",
    "    XXXXXXXX    ",
};
constexpr const char* HourglassRows[] = {
    "XXXXXXXXXXXX    ",
    "X..........X    ",
    " XXXXXXXXXX     ",
    " X........X     ",
    "  X.XXXX.X      ",
    "   X.XX.X       ",
    "    X..X        ",
    "    X..X        ",
    "   X....X       ",
    "  X..XX..X      ",
    " X..XXXX..X     ",
    " X.XXXXXX.X     ",
    " XXXXXXXXXX     ",
    "X..........X    ",
    "XXXXXXXXXXXX    ",
    "                ",
};
// The two brackets are joined by a diagonal bar; row 7 crosses it in columns 5 to 9, with the hot
// spot in the middle one.
constexpr const char* CornerRows[] = {
    "XXXXXX          ",
    "X....X          ",
    "X...X           ",
    "X....X          ",
    "X.X...X         ",
    "XX X...X        ",
    "    X...X       ",
    "     X...X      ",
    "      X...X     ",
    "       X...X XX ",
    "        X...X.X ",
    "         X....X ",
    "          X...X ",
    "          X....X",
    "          XXXXXX",
    "                ",
};
// Shares its hot spot with ClosedHandRows, so the point stays put when one hand replaces the
// other.
constexpr const char* OpenHandRows[] = {
    "      XX        ",
    "   XXX..XXX     ",
    "  X..X..X..X    ",
    "  X..X..X..X XX ",
    "   X..X..X..X..X",
    "   X..X..X..X..X",
    " XX X........X.X",
    "X..XX..........X",
    "X...X.........X ",
    " X............X ",
    "  X...........X ",
    "  X..........X  ",
    "   X.........X  ",
    "    X.......X   ",
    "     X......X   ",
    "     XXXXXXXX   ",
};
constexpr const char* CrossRows[] = {
    "       X        ",
    "      X.X       ",
    "      X.X       ",
    "      X.X       ",
    "      X.X       ",
    "      X.X       ",
    " XXXXXX XXXXXX  ",
    "X......X......X ",
    " XXXXXX XXXXXX  ",
    "      X.X       ",
    "      X.X       ",
    "      X.X       ",
    "      X.X       ",
    "      X.X       ",
    "       X        ",
    "                ",
};
// The arrow in the top left corner does the pointing and the picture beside it only tells the
// tool. The arrow's tip has to stay at column 0, row 0, where the hot spot is.
constexpr const char* PathRows[] = {
    "X               ",
    "XX              ",
    "X.X             ",
    "X..X            ",
    "X...X           ",
    "X....X          ",
    "X..XXXX         ",
    "X.X       X     ",
    "XX      XX.XX   ",
    "X     XX.X.X.XX ",
    "     X.X.X.X.X.X",
    "      XX.X.X.XX ",
    "        XX.XX   ",
    "          X     ",
    "                ",
    "                ",
};
// This shorter arrow, nine rows high, is repeated in the tool pictures that follow it, so a change
// to its shape has to be made in each of them.
constexpr const char* ShovelRows[] = {
    "X               ",
    "XX              ",
    "X.X             ",
    "X..X            ",
    "X...X           ",
    "X..XXX          ",
    "X.X        XXX  ",
    "XX         X.X  ",
    "X          X.X  ",
    "           X.X  ",
    "         XXX.XXX",
    "         X.....X",
    "         X.....X",
    "          X...X ",
    "           X.X  ",
    "            X   ",
};
constexpr const char* DropRows[] = {
    "X               ",
    "XX              ",
    "X.X             ",
    "X..X            ",
    "X...X           ",
    "X..XXX     X    ",
    "X.X       X.X   ",
    "XX       X...X  ",
    "X       X.....X ",
    "        X.....X ",
    "       X.......X",
    "       X.......X",
    "       X.......X",
    "        X.....X ",
    "         XXXXX  ",
    "                ",
};
constexpr const char* PatrolRows[] = {
    "X               ",
    "XX              ",
    "X.X             ",
    "X..X            ",
    "X...X           ",
    "X..XXX          ",
    "X.X             ",
    "XX     XXXXXXXXX",
    "X      X.X.X.X.X",
    "       XXXXXXXXX",
    "       X.X.X.X.X",
    "       XXXXXXXXX",
    "       X.X.X.X.X",
    "       XXXXXXXXX",
    "                ",
    "                ",
};
// The drawing starts at row 3, lower than the open hand, but keeps the palm under the same hot
// spot.
constexpr const char* ClosedHandRows[] = {
    "                ",
    "                ",
    "                ",
    "    XX XX XX    ",
    "   X..X..X..XX  ",
    "   X........X.X ",
    "  XX..........X ",
    " X.X..........X ",
    " X............X ",
    " X...........X  ",
    "  X..........X  ",
    "   X........X   ",
    "    X.......X   ",
    "    XXXXXXXXX   ",
    "                ",
    "                ",
};
constexpr const char* MoveRows[] = {
    "       X        ",
    "      X.X       ",
    "     X...X      ",
    "    XXX.XXX     ",
    "   X  X.X  X    ",
    "  XX  X.X  XX   ",
    " X.XXXX.XXXX.X  ",
    "X.............X ",
    " X.XXXX.XXXX.X  ",
    "  XX  X.X  XX   ",
    "   X  X.X  X    ",
    "    XXX.XXX     ",
    "     X...X      ",
    "      X.X       ",
    "       X        ",
    "                ",
};
// The ring is left blank inside except for the single full stop at column 7, row 7, which is the
// hot spot itself.
constexpr const char* CrosshairRows[] = {
    "       X        ",
    "       X        ",
    "     XXXXX      ",
    "    X  X  X     ",
    "   X   X   X    ",
    "   X       X    ",
    "   X       X    ",
    "XXXXXX . XXXXXX ",
    "   X       X    ",
    "   X       X    ",
    "   X   X   X    ",
    "    X  X  X     ",
    "     XXXXX      ",
    "       X        ",
    "       X        ",
    "                ",
};
constexpr const char* BrushRows[] = {
    "X               ",
    "XX              ",
    "X.X             ",
    "X..X            ",
    "X...X           ",
    "X..XXX       XX ",
    "X.X         X.X ",
    "XX         X.X  ",
    "X         X.X   ",
    "         X.X    ",
    "       XXXX     ",
    "      X...X     ",
    "     X...X      ",
    "    X...X       ",
    "    XXXX        ",
    "                ",
};
constexpr const char* RemoveRows[] = {
    "X               ",
    "XX              ",
    "X.X             ",
    "X..X            ",
    "X...X           ",
    "X..XXX          ",
    "X.X             ",
    "XX      XX   XX ",
    "X      X..X X..X",
    "        X..X..X ",
    "         X...X  ",
    "        X..X..X ",
    "       X..X X..X",
    "        XX   XX ",
    "                ",
    "                ",
};
// The lens takes up columns 0 to 9 and the handle runs down to the right, so the hot spot sits in
// the lens and not in the middle of the picture.
constexpr const char* ZoomRows[] = {
    "   XXXX         ",
    "  X....X        ",
    " X......X       ",
    "X...XX...X      ",
    "X...XX...X      ",
    "X.XXXXXX.X      ",
    "X.XXXXXX.X      ",
    "X...XX...X      ",
    " X..XX..X       ",
    "  X....XXX      ",
    "   XXXX..XX     ",
    "        X..X    ",
    "         X..X   ",
    "          X..X  ",
    "           XX   ",
    "                ",
};
constexpr const char* QuestionRows[] = {
    "X               ",
    "XX              ",
    "X.X             ",
    "X..X            ",
    "X...X           ",
    "X..XXX   XXXX   ",
    "X.X     X....X  ",
    "XX      X.XX.X  ",
    "X          X.X  ",
    "          X..X  ",
    "         X..X   ",
    "         X.X    ",
    "         XXX    ",
    "         X.X    ",
    "         XXX    ",
    "                ",
};
constexpr const char* FenceRows[] = {
    "X               ",
    "XX              ",
    "X.X             ",
    "X..X            ",
    "X...X           ",
    "X..XXX          ",
    "X.X   XX  XX  XX",
    "XX   X.XXX.XXX.X",
    "X    X.X.X.X.X.X",
    "     X.XXX.XXX.X",
    "     X.X X.X X.X",
    "     X.XXX.XXX.X",
    "     X.X.X.X.X.X",
    "     X.XXX.XXX.X",
    "     XXX XXX XXX",
    "                ",
};
constexpr const char* TreeRows[] = {
    "X               ",
    "XX              ",
    "X.X             ",
    "X..X            ",
    "X...X           ",
    "X..XXX    XX    ",
    "X.X      X..X   ",
    "XX      X....X  ",
    "X      X......X ",
    "       X......X ",
    "        X....X  ",
    "         XXXX   ",
    "          X.X   ",
    "          X.X   ",
    "         XXXXX  ",
    "                ",
};
// The arrow is drawn here as well, but the point that counts is the lower end of the slanted tool,
// the single X at column 4 of row 14.
constexpr const char* PickerRows[] = {
    "X               ",
    "XX              ",
    "X.X             ",
    "X..X            ",
    "X...X           ",
    "X..XXX      XXX ",
    "X.X        X..X ",
    "XX       XX...X ",
    "X       X.X.XX  ",
    "       X.X XX   ",
    "      X.X X.X   ",
    "     X.X X      ",
    "    X.X X       ",
    "    XX X        ",
    "    X           ",
    "                ",
};
// clang-format on

constexpr CursorImage Arrow{16, 16, 0, 0, ArrowRows};
// After the size come the hot spot's column and row, counted from 0 at the top left. They have to
// be changed together with the picture when it is moved within its rows.
constexpr CursorImage UpDown{16, 16, 7, 7, UpDownRows};
constexpr CursorImage LeftRight{16, 16, 7, 7, LeftRightRows};
// Column 5, row 0: the tip of the finger.
constexpr CursorImage PointingHand{16, 16, 5, 0, PointingHandRows};
// Column 5, row 7: the narrow waist of the glass.
constexpr CursorImage Hourglass{16, 16, 5, 7, HourglassRows};
constexpr CursorImage Corner{16, 16, 7, 7, CornerRows};
// The palm, and the same point as for ClosedHand.
constexpr CursorImage OpenHand{16, 16, 8, 8, OpenHandRows};
constexpr CursorImage Cross{16, 16, 7, 7, CrossRows};
constexpr CursorImage Path{16, 16, 0, 0, PathRows};
constexpr CursorImage Shovel{16, 16, 0, 0, ShovelRows};
constexpr CursorImage Drop{16, 16, 0, 0, DropRows};
constexpr CursorImage Patrol{16, 16, 0, 0, PatrolRows};
constexpr CursorImage ClosedHand{16, 16, 8, 8, ClosedHandRows};
constexpr CursorImage Move{16, 16, 7, 7, MoveRows};
constexpr CursorImage Crosshair{16, 16, 7, 7, CrosshairRows};
constexpr CursorImage Brush{16, 16, 0, 0, BrushRows};
constexpr CursorImage Remove{16, 16, 0, 0, RemoveRows};
// Inside the lens, so the pointer acts on what is seen through it.
constexpr CursorImage Zoom{16, 16, 4, 4, ZoomRows};
constexpr CursorImage Question{16, 16, 0, 0, QuestionRows};
constexpr CursorImage Fence{16, 16, 0, 0, FenceRows};
constexpr CursorImage Tree{16, 16, 0, 0, TreeRows};
// Column 4, row 14: the tool's lower end, not the arrow's tip as in the other pictures with an
// arrow.
constexpr CursorImage Picker{16, 16, 4, 14, PickerRows};

// The handle made for each entry of CursorResources, at the same index; 0 means not made yet, or
// destroyed since.
HostCursor Made[CursorResourceCount];
// Kept apart from Made although resource 0x74 uses the same image, since this handle serves as the
// fallback and is not to be destroyed.
HostCursor SystemArrow;
// May be 0, when no cursor has been set; the system arrow is then shown without being stored here.
HostCursor Current;

} // namespace

// In the order the game numbers its cursors (gfx/interface_images.h says what each one means).
const CursorResource CursorResources[CursorResourceCount] = {
    {0x74, &Arrow},     {0x6D, &LeftRight}, {0x6E, &UpDown},     {0x70, &PointingHand}, {0x78, &Hourglass},
    {0x77, &Corner},    {0x7C, &OpenHand},  {0x83, &ClosedHand}, {0x7F, &Move},         {0x80, &Crosshair},
    {0x81, &Brush},     {0x82, &Cross},     {0x84, &Remove},     {0x85, &Zoom},         {0x8A, &Question},
    {0x89, &Fence},     {0x8B, &Path},      {0x8D, &Shovel},     {0x8E, &Drop},         {0x8F, &Tree},
    {0x90, &Picker},    {0x91, &Patrol},
};

// Finds the entry by a plain search and makes its cursor on first use: 0x6E is entry 2, so its
// handle is kept in Made[2]. Callers asking for the same id share one handle, and destroying it
// ends it for all of them. If the host returns 0, nothing is remembered and the next call tries
// again.
HostCursor LoadCursorResource(uint16_t id) {
    for (int i = 0; i < CursorResourceCount; i++) {
        if (CursorResources[i].id != id) continue;
        if (Made[i] == 0) Made[i] = Host->cursorCreate(*CursorResources[i].image);
        return Made[i];
    }
    return 0;
}

HostCursor LoadSystemCursor() {
    if (SystemArrow == 0) SystemArrow = Host->cursorCreate(Arrow);
    return SystemArrow;
}

// The handle is stored before showing because CursorShowCurrent reads it from Current. Passing 0
// is allowed and brings up the system arrow.
void SetGameCursor(HostCursor cursor) {
    Current = cursor;
    CursorShowCurrent();
}

void DestroyGameCursor(HostCursor cursor) {
    // Zero is turned away as well, so an id that could not be loaded may be passed on without a
    // check.
    if (cursor == 0 || cursor == SystemArrow) return; // the system's own cursor stays
    // The arrow replaces the cursor before the host destroys it, so neither Current nor the screen
    // is left with a dead handle.
    if (cursor == Current) SetGameCursor(LoadSystemCursor());
    // Clearing the slot makes the next LoadCursorResource create the cursor anew instead of
    // returning the destroyed handle.
    for (HostCursor& made : Made)
        if (made == cursor) made = 0;
    Host->cursorDestroy(cursor);
}

HostCursor CurrentGameCursor() {
    return Current;
}

// Changes nothing in Current, so it can be called again whenever the pointer comes back. The arrow
// may be created here, on the first showing.
void CursorShowCurrent() {
    Host->cursorSet(Current != 0 ? Current : LoadSystemCursor());
}

// Makes no call to the host, since the handles mean nothing once it is gone. With a host still
// running, cursors have to go through DestroyGameCursor instead. Afterwards each cursor is made
// again when it is next asked for.
void CursorsReset() {
    for (HostCursor& made : Made)
        made = 0;
    SystemArrow = 0;
    Current = 0;
}
