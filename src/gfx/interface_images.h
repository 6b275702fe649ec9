/*
 * Lookup tables join image numbers to drawings. The named constants give each picture a number,
 * and the rows tie that number to a pictogram, a variant, a box size and a line of meaning. Rows
 * whose numbers and variants rise together are generated by InterfaceImageRun, and InterfaceImages
 * then copies the written rows and the generated ones into one array. InterfaceImageOf goes the
 * other way, from a number to its row. The tables are built during compilation, so they need no
 * setup call and never change. The cursors at the end are a separate enumeration with its own
 * table of meanings.
 */
#pragma once
// Every picture of the interface, with what it tells the player: the toolbars' buttons, the title
// menu, the tool windows' buttons and tabs, the ride window's tabs and buttons, the guest and staff
// windows' tabs, buttons, faces and items, the marks of the bottom toolbar and the scenario list,
// and the game's cursors. The windows take their image numbers from here; datagen draws each image
// from its pictogram, at the size of the box it is shown in.
//
// A new picture is one row in InterfaceImages (and, when nothing drawn yet says it, one pictogram and
// its drawing routine in tools/datagen/interface_images.cpp).
#include <array>
#include <cstdint>
#include <span>

// What an image shows; datagen picks its drawing routine by this number.
enum class Pictogram : uint8_t {
    // Top toolbar.
    Pause,
    // Enumerators take their numbers from their position, starting with Pause at 0. Inserting one
    // in the middle moves every later number up by one, so code that uses the numbers has to be
    // rebuilt with this header. Because Pause is 0, a zero-filled row would read as a pause
    // picture and not as an empty one.
    Disk,
    Speaker,
    SpeakerCrossed,
    MagnifierMinus,
    MagnifierPlus,
    TurningArrow,
    Eye,
    FoldedMap,
    ShovelOnSlope,
    WaterDrop,
    Tree,
    PathTiles,
    CoasterLoop,
    // The same pictogram serves several boxes: 30 x 30 on the toolbar, 31 x 27 as a window tab and
    // 24 x 24 as a message button. Its drawing has to hold up in each of those sizes. The research
    // funding tab passes param 1, the other rows pass 0.
    Coin,
    Flask,
    List,
    Gate,
    Person,
    StaffMember,  // head, hands and trousers; the uniform and cap come on top in the staff colours
    StaffUniform, // shirt and cap in the two remappable ranges
    Envelope,
    // Title menu.
    StartGame,
    LoadGame,
    Tutorial,
    ExitGame,
    // Marks drawn by windows.
    Locate,
    SadFace,
    HappyFace,
    NextArrow,
    Tick,
    ResizeGrip,
    // Tool windows.
    AreaSize, // param: the tool size
    Surface,  // param: the surface style
    Edge,     // param: the edge style
    Minus,
    Plus,
    PathType,  // param: the path type
    // Shared by the footpath arrows in 26 x 41 boxes and the maze arrows in 49 x 29 boxes.
    // Direction 0 is the upper left and the numbers go clockwise from there, so 1 is the upper
    // right, 2 the lower right and 3 the lower left.
    Direction, // param: the screen direction 0..3
    SlopeDown,
    SlopeLevel,
    SlopeUp,
    // Used in two widths, 114 x 24 in the footpath window and 46 x 24 in the ride construction
    // window.
    RemovePiece,
    PathOnLand,
    PathBridge,
    Rotate,
    // Scenery tabs.
    TreesTab,
    ShrubsTab,
    GardensTab,
    FencesTab,
    WallsTab,
    SignsTab,
    ClassicalTab,
    WildWestTab,
    JungleTab,
    CreepyTab,
    SnowTab,
    SpaceTab,
    // Ride window.
    RideCar, // param 1: with riders
    Cog,
    Palette,
    Stopwatch,
    // The ride window's graph tab uses param 0. The finances tabs use 1 for cash less loan, 2 for
    // park value and 3 for weekly profit, which is also their page number.
    LineGraph,
    Crowd,
    Light, // param: 0 green, 1 yellow, 2 red
    SpannerOnTrack,
    PencilOnNamePlate,
    Bulldozer,
    ThoughtBubble,
    QueueLine,
    // New ride window.
    NewRideTab,  // param: category x 4 + animation phase
    // The ride type doubles as the distance from ImageRidePreviewFirst, so type 37 is image
    // 0x6325.
    RidePreview, // param: the ride type
    // Ride construction window.
    TrackCurve, // param: the curve selection 0..8
    // These numbers run in the same order as the images from ImageTrackSlopeFirst, so param is the
    // image number less that constant. Level track is 2, in the middle of the five ordinary
    // slopes, and the two vertical pieces come after them.
    TrackSlope, // param: 0 steep down, 1 down, 2 level, 3 up, 4 steep up, 5 vertical rise, 6 vertical drop
    TrackBank,  // param: 0 left, 1 none, 2 right
    TrackStyle, // param: 0 open, 1 enclosed
    PieceStep,  // param: 0 the previous piece, 1 the next
    ChainLift,
    // Maze construction window.
    MazeBuildMode,
    MazeMoveMode,
    MazeFillMode,
    // Guest and staff windows.
    Mood,          // param: the face, 0..33 large, 34..46 small (see the face images)
    ViewTab,       // param: animation frame 0..2
    HistoryTab,    // param: frame 0..6
    MoneyTab,      // param: frame 0..7
    ThoughtsTab,   // param: frame 0..7
    Bag,
    // param 0 is the 24 x 24 tracking button and param 1 the 6 x 8 mark for a guest who is already
    // tracked, where there is far less room for detail.
    Binoculars,
    NameTag,
    PickUpHand,
    // As with the binoculars, param 0 is the 24 x 24 button and param 1 a small mark, here 10 x
    // 10.
    PatrolArea,
    SackNote,
    SoundMark,
    HandymanOrder, // param: 0 sweep, 1 water, 2 empty bins, 3 mow
    MechanicOrder, // param: 0 inspect, 1 fix
    Costume,       // param: 0 panda, 1 tiger, 2 elephant
    OrdersTab,     // param: frame 0..7
    ShopItem,      // param: the item 0..15
    GroupsTab,     // param: frame 0..7
    // Park, finances and research windows.
    Ticket,
    Target,
    // The value 7 lies just past the award types 0..6. The park window's awards tab and the award
    // message button use it because they stand for awards in general.
    Trophy, // param: the award type, 7 any award
    LandForSale,
    RightsDeed,
    Megaphone,
    // Ride list window.
    AllRidesLights, // param: 0 close all, a ride open; 1 no ride open; 2 open all, a ride not open; 3 every ride open
    // New pictograms belong before the Count entry that follows the last picture. Count is then
    // still the number of pictograms; it is not itself something to draw.
    RideListTab,    // param: frame 0..15
    Count,
};

// How the image sits in its box. A toolbar image is the whole button: its face, then the same
// button pressed (image + 1) and, for the buttons that can be greyed, the greyed button (image + 2).
// Any other image is the pictogram alone, drawn over the widget's own bevel.
enum class ImageFace : uint8_t { Plain, Toolbar, ToolbarGreyed };

// One row describes one picture together with its button states. The rows are filled by position,
// without field names, so changing the order of the fields means changing every row and the
// assignment in InterfaceImageRun.
struct InterfaceImage {
    // The number of the first image of the row. For a toolbar button it is the unpressed face, and
    // the pressed and greyed ones follow it without rows of their own.
    uint32_t image;
    Pictogram pictogram;
    // Chooses a variant of the pictogram, and what it counts depends on the pictogram: a tool
    // size, a direction, an animation frame. Rows whose pictogram has a single form pass 0. Being
    // one byte, it can hold 0..255.
    uint8_t param;
    // Besides the way the picture is drawn, this decides how many image numbers the row takes up.
    // Changing it can therefore make the row run into the numbers of the next picture.
    ImageFace face;
    // Width and height are single bytes, so a box can't be more than 255 in either direction. The
    // largest in the table are the ride previews at 121 x 121.
    uint8_t width; // of the box it is shown in; the pictogram is centred in it
    uint8_t height;
    // Every row points at a string literal, which lives as long as the program, so rows can be
    // copied freely without owning the text.
    const char* meaning;
};

// How many consecutive image numbers a row uses. The constants must leave that much room: zoom out
// starts at 0x604C and takes three, 0x604C to 0x604E, so zoom in can start at 0x604F. Pause takes
// two, 0x6048 and 0x6049, and the file menu follows at 0x604A.
constexpr int InterfaceImageFrames(ImageFace face) {
    // Plain falls through to 1. A new kind of face would do so too until it is given a count here,
    // and its extra images would then not be found by InterfaceImageOf.
    return face == ImageFace::Toolbar ? 2 : face == ImageFace::ToolbarGreyed ? 3 : 1;
}

// --- Top toolbar, in button order --------------------------------------------------------------------
inline constexpr uint32_t ImagePauseButton = 0x6048;
inline constexpr uint32_t ImageFileMenuButton = 0x604A;
// The numbers do not follow the order of the buttons: sound is listed third but its numbers come
// after those of the scenery button. Use the names, and don't step from one button to the next by
// adding to a number.
inline constexpr uint32_t ImageSoundOn = 0x6060;
// A second picture for the same button and not a state of the first one. Sound on takes 0x6060 and
// its pressed image 0x6061, so sound off starts at 0x6062 with a pressed image of its own at
// 0x6063.
inline constexpr uint32_t ImageSoundOff = 0x6062;
inline constexpr uint32_t ImageZoomOutButton = 0x604C;
inline constexpr uint32_t ImageZoomInButton = 0x604F;
inline constexpr uint32_t ImageRotateButton = 0x6052;
inline constexpr uint32_t ImageViewOptionsButton = 0x6055;
inline constexpr uint32_t ImageMapButton = 0x6057;
inline constexpr uint32_t ImageLandButton = 0x6059;
inline constexpr uint32_t ImageWaterButton = 0x605B;
inline constexpr uint32_t ImageSceneryButton = 0x605D;
inline constexpr uint32_t ImageFootpathButton = 0x6064;
inline constexpr uint32_t ImageNewRideButton = 0x6066;
inline constexpr uint32_t ImageFinancesButton = 0x6068;
// This button has room for two images, 0x606A and 0x606B, and no more. The next number, 0x606C, is
// the staff figure, so the row could not become ToolbarGreyed without the two claiming the same
// image.
inline constexpr uint32_t ImageResearchButton = 0x606A;
inline constexpr uint32_t ImageRideListButton = 0x606D;
inline constexpr uint32_t ImageParkButton = 0x606F;
inline constexpr uint32_t ImageGuestsButton = 0x6071;
inline constexpr uint32_t ImageStaffButton = 0x6073;
// A single plain image, 0x606C, wedged between the research and ride list buttons. It has the same
// 30 x 30 box as the staff button so that the coloured shirt and cap can be laid over that
// button's figure.
inline constexpr uint32_t ImageStaffFigure = 0x606C;
// The four numbers before this one, 0x6075 to 0x6078, are not free: the maze direction arrows use
// them. The two images here end at 0x607A, directly before ImageSmallerArea.
inline constexpr uint32_t ImageMessagesButton = 0x6079;

// --- Title menu --------------------------------------------------------------------------------------
inline constexpr uint32_t ImageStartGame = 0x95C2;
inline constexpr uint32_t ImageLoadGame = 0x95C3;
inline constexpr uint32_t ImageTutorial = 0x95C4;
inline constexpr uint32_t ImageExitGame = 0x95C5;

// --- Marks drawn by windows --------------------------------------------------------------------------
inline constexpr uint32_t ImageResizeGrip = 0x5E71;
inline constexpr uint32_t ImageLocate = 0x5EAE;
inline constexpr uint32_t ImageRatingBarLeft = 0x95BF;
inline constexpr uint32_t ImageRatingBarRight = 0x95C0;
inline constexpr uint32_t ImageNextWeatherArrow = 0x95B7;
inline constexpr uint32_t ImageScenarioCompleted = 0x95C1;

// --- Land and water windows --------------------------------------------------------------------------
inline constexpr uint32_t ImageToolSizeFirst = 0x5FB4;     // + tool size 0..5
// The six surfaces fill 0x603E to 0x6043, the four edges 0x6044 to 0x6047, and the pause button
// starts at 0x6048. A seventh surface or a fifth edge therefore has no number to go to in its own
// run.
inline constexpr uint32_t ImageSurfaceStyleFirst = 0x603E; // + surface style 0..5
inline constexpr uint32_t ImageEdgeStyleFirst = 0x6044;    // + edge style 0..3
inline constexpr uint32_t ImageSmallerArea = 0x607B;
inline constexpr uint32_t ImageLargerArea = 0x607C;

// --- Footpath window ---------------------------------------------------------------------------------
inline constexpr uint32_t ImagePathTypeFirst = 0x607D;      // + path type 0..5
// Here the offset is the direction itself: + 2 is 0x6085 and is drawn with param 2, towards the
// lower right. The maze arrows from ImageMazeDirectionFirst start at a different direction, so the
// two offsets can't be exchanged.
inline constexpr uint32_t ImagePathDirectionFirst = 0x6083; // + screen direction 0..3
inline constexpr uint32_t ImagePathSlopeDown = 0x6087;
inline constexpr uint32_t ImagePathLevel = 0x6088;
inline constexpr uint32_t ImagePathSlopeUp = 0x6089;
inline constexpr uint32_t ImagePathRemovePrevious = 0x608A;
inline constexpr uint32_t ImagePathOnLand = 0x608B;
inline constexpr uint32_t ImagePathBridge = 0x608C;

// --- Scenery window ----------------------------------------------------------------------------------
inline constexpr uint32_t ImageSceneryTabFirst = 0x608D; // + tab 0..11
inline constexpr uint32_t ImageRotate90 = 0x5EB0;

// --- Ride window -------------------------------------------------------------------------------------
inline constexpr uint32_t ImageRideTabFirst = 0x6100;   // + page 0..7
// The offset is also the colour that Light draws, so open is green, test is yellow and close is
// red. The park window borrows the first and the last of the three.
inline constexpr uint32_t ImageRideLightFirst = 0x6108; // + 0 open, 1 test, 2 close
inline constexpr uint32_t ImageRideConstruction = 0x610B;
inline constexpr uint32_t ImageRideRename = 0x610C;
inline constexpr uint32_t ImageRideDemolish = 0x610D;
inline constexpr uint32_t ImageRideShowThoughts = 0x610E;
inline constexpr uint32_t ImageRideShowRiders = 0x610F;
inline constexpr uint32_t ImageRideShowQueue = 0x6110;

// --- New ride window ---------------------------------------------------------------------------------
// Each category's tab in four phases of its animation, then a picture of every ride type.
inline constexpr int NewRideTabPhases = 4;
// Category 2, the roller coasters, in phase 3 is 2 x 4 + 3 = 11, image 0x6273. The last one is
// category 5 in phase 3, offset 23, image 0x627F. The rows are written out with those offsets, so
// a different number of phases means rewriting them as well as NewRideTabPhases.
inline constexpr uint32_t ImageNewRideTabFirst = 0x6268; // + category x 4 + phase
// The 49 pictures take 0x6300 to 0x6330, and the offset of each must stay equal to its ride type.
// Putting a new one in the middle would show the wrong picture for all the types after it.
inline constexpr uint32_t ImageRidePreviewFirst = 0x6300; // + ride type 0..48
// The preview rows state 121 as a plain number and do not refer to this constant, so a change of
// size has to be made in both places. It also has to stay within a byte to fit the width and
// height of a row.
inline constexpr int RidePreviewSize = 121;
// --- Ride construction window ------------------------------------------------------------------------
inline constexpr uint32_t ImageTrackStraight = 0x5E94;
inline constexpr uint32_t ImageTrackLeft = 0x5E95;
inline constexpr uint32_t ImageTrackRight = 0x5E96;
inline constexpr uint32_t ImageTrackSmallLeft = 0x5E97;
inline constexpr uint32_t ImageTrackSmallRight = 0x5E98;
// From here the image offset and the curve selection part ways. This image is ImageTrackStraight +
// 5 but its row passes 7, and the one for the right is + 6 and passes 8. Selections 5 and 6 have
// no image of their own, so the curve can't be worked out by subtracting the first number.
inline constexpr uint32_t ImageTrackLargeLeft = 0x5E99;
inline constexpr uint32_t ImageTrackLargeRight = 0x5E9A;
inline constexpr uint32_t ImageTrackSlopeFirst = 0x5E9B; // + steep down, down, level, up, steep up, rise, drop
// Left is 0x5EA2, not rolled is 0x5EA3 and right is 0x5EA4. The unrolled track lies in the middle,
// so a bank is an offset of 0..2 and not a signed value around zero.
inline constexpr uint32_t ImageTrackBankFirst = 0x5EA2;  // + left, none, right
inline constexpr uint32_t ImageTrackOpen = 0x5EA5;
inline constexpr uint32_t ImageTrackEnclosed = 0x5EA6;
inline constexpr uint32_t ImageTrackPrevious = 0x5EA7;
inline constexpr uint32_t ImageTrackNext = 0x5EA8;
inline constexpr uint32_t ImageTrackRemove = 0x5EA9;
inline constexpr uint32_t ImageTrackChainLift = 0x5EAA;

// --- Maze construction window ------------------------------------------------------------------------
inline constexpr uint32_t ImageMazeBuildMode = 0x602F;
inline constexpr uint32_t ImageMazeMoveMode = 0x6030;
inline constexpr uint32_t ImageMazeFillMode = 0x6031;
// The arrows start at the upper right, one step on from the Direction pictogram's own zero. Offset
// i is drawn with direction (i + 1) mod 4: + 0 passes 1, + 2 passes 3, and + 3 wraps round to 0,
// the upper left.
inline constexpr uint32_t ImageMazeDirectionFirst = 0x6075; // + upper right, lower right, lower left, upper left

// --- Guest and staff windows ------------------------------------------------------------------------
inline constexpr uint32_t ImageShopItemFirst = 0x5E72;       // + item 0..15
// The offset is the position of the order's bit and not the value of the bit. Mowing is bit 3, so
// its image is 0x5E82 + 3 = 0x5E85; adding the mask value 8 would land on 0x5E8A, a costume.
inline constexpr uint32_t ImageHandymanOrderFirst = 0x5E82;  // + order bit 0..3
// Counted by bit position like the handyman's orders, with which it shares a border: those end at
// 0x5E85 and these are 0x5E86 for inspecting and 0x5E87 for fixing.
inline constexpr uint32_t ImageMechanicOrderFirst = 0x5E86;  // + order bit 0..1
inline constexpr uint32_t ImageStaffHasPatrolArea = 0x5E88;
inline constexpr uint32_t ImageCostumeFirst = 0x5E89;        // + costume 0..2
inline constexpr uint32_t ImageGuestTrackedMark = 0x5E8C;
inline constexpr uint32_t ImageStaffSack = 0x5EAC;
inline constexpr uint32_t ImageSoundViewMark = 0x5EAD;
inline constexpr uint32_t ImagePersonRename = 0x5EAF;
inline constexpr uint32_t ImagePersonPickUp = 0x5EB3;
inline constexpr uint32_t ImagePatrolArea = 0x5EB4;
inline constexpr uint32_t ImageGuestTracking = 0x5EC7;
inline constexpr uint32_t ImageShowOnMap = 0x5ECB;
// The plain number is the tab at rest. Of the two that follow, 0x5ED1 has the figure looking and
// 0x5ED2 has it blinking.
inline constexpr uint32_t ImagePersonViewTab = 0x5ED0;     // + 1, + 2: the shown tab moving
inline constexpr uint32_t ImageGuestFinanceTab = 0x5EFF;   // + frame 0..7
inline constexpr uint32_t ImageGuestThoughtsTab = 0x5F07;  // + frame 0..7
inline constexpr uint32_t ImageGuestHistoryTab = 0x5F0F;   // + frame 0..6
// These run from 0x5F16 to 0x5F37 and end just before the orders tab. The sick, very sick and
// angry faces below are names for places within this run, so they have no rows of their own.
inline constexpr uint32_t ImageGuestFaceFirst = 0x5F16;    // the large faces, 34 of them
// 0x5F20 is 10 past the first face, so its four frames are drawn as Mood 10..13.
inline constexpr uint32_t ImageGuestFaceSick = 0x5F20;     // + frame 0..3
// Starts 14 past the first face and takes sixteen frames, Mood 14..29, which leads straight on to
// the angry face.
inline constexpr uint32_t ImageGuestFaceVerySick = 0x5F24; // + frame 0..15
// Mood 30..33, the last four of the large faces. With them the run comes to exactly
// GuestFaceLargeCount.
inline constexpr uint32_t ImageGuestFaceAngry = 0x5F34;    // + frame 0..3
// Used in three places: as the length of the large run, in the row count of InterfaceImages and as
// the first param of the small faces. Raising it therefore also renumbers the small faces for
// Mood, and the new images would run into ImageStaffOrdersTab at 0x5F38.
inline constexpr int GuestFaceLargeCount = 34;
inline constexpr uint32_t ImageStaffOrdersTab = 0x5F38;    // + frame 0..7
inline constexpr uint32_t ImageGuestInventoryTab = 0x5F40;
// The small faces have image numbers well away from the large ones, 0x5FA3 to 0x5FAF, yet they use
// the same pictogram. Their params continue after the large faces, from 34 to 46, and that is how
// the drawing tells the two sizes apart.
inline constexpr uint32_t ImageGuestFaceSmallFirst = 0x5FA3; // 13 small faces
inline constexpr int GuestFaceSmallCount = 13;
inline constexpr uint32_t ImageGuestGroupsTab = 0x6027; // + frame 0..7

// --- Park, finances, research and messages windows --------------------------------------------------
inline constexpr uint32_t ImageParkTabFirst = 0x6140; // + page 0..6
// Worked out from the ride's lights so that the park's buttons follow if those move. There is one
// row for both uses, so looking up this image gives the row whose meaning speaks of opening the
// ride.
inline constexpr uint32_t ImageParkOpen = ImageRideLightFirst + 0; // the same lights as a ride's
inline constexpr uint32_t ImageParkClose = ImageRideLightFirst + 2;
inline constexpr uint32_t ImageBuyLand = 0x6149;
inline constexpr uint32_t ImageBuyConstructionRights = 0x614A;
// Another name for the ride's rename image, again without a second row. A change to that picture
// shows in both windows.
inline constexpr uint32_t ImageParkRename = ImageRideRename;
inline constexpr uint32_t ImageAwardFirst = 0x614C;       // + award type 0..6
inline constexpr uint32_t ImageFinancesTabFirst = 0x6153; // + page 0..4
inline constexpr uint32_t ImageResearchTabFirst = 0x6158; // + page 0..1
// A base to add a news type to and not a picture in itself. Types start at 1, so the number 0x615A
// has no row and the first one in use is 0x615B, for a ride.
inline constexpr uint32_t ImageNewsSubjectFirst = 0x615A; // + news type 1..6
inline constexpr uint32_t ImageNewsAward = 0x5ECD;        // the subject button of an award's news

// --- Ride list window ------------------------------------------------------------------------------
// Each all-rides button in two forms: + 0 while some ride would change, + 1 once none would.
inline constexpr uint32_t ImageRideListCloseAll = 0x6118;
// Two past the close button, so the four images are consecutive and the AllRidesLights param is
// the distance from ImageRideListCloseAll. For example 0x611B, with every ride open, is 3.
inline constexpr uint32_t ImageRideListOpenAll = 0x611A;
// Sets both the length of the generated run and its share of the row count in InterfaceImages, so
// those two can't drift apart. The frames end at 0x612F.
inline constexpr int RideListTabFrames = 16;
inline constexpr uint32_t ImageRideListTabFirst = 0x6120; // + frame 0..15


// The rows of a run of numbered images of one pictogram, param counting from paramFirst.
template <size_t N>
constexpr std::array<InterfaceImage, N> InterfaceImageRun(uint32_t first, Pictogram pictogram, uint8_t paramFirst,
                                                          uint8_t width, uint8_t height, const char* meaning) {
    // N has to be given by the caller, since nothing in the arguments tells it. The array starts
    // zero-filled and the loop then overwrites each element.
    std::array<InterfaceImage, N> rows{};
    // Image and param rise together by one, while the size and meaning are the same for the whole
    // run. With first 0x5FA3 and paramFirst 34, the third row is image 0x5FA5 with param 36. The
    // param is cut down to a byte, so paramFirst + N must not pass 256 or it would start again at
    // 0. The face is Plain because a toolbar button needs two or three numbers for each row.
    for (size_t i = 0; i < N; i++)
        rows[i] = {first + uint32_t(i), pictogram, uint8_t(paramFirst + i), ImageFace::Plain, width, height, meaning};
    return rows;
}

// The rows that differ from their neighbours in more than the image and param. The compiler counts
// them, so a row added here needs no other change in the tables. Its range of image numbers must
// not overlap that of another row, because InterfaceImageOf returns the first match. Names that
// share a number, such as ImageParkOpen and the ride's green light, have one row between them.
inline constexpr InterfaceImage InterfaceImagesListed[] = {
    // clang-format off
    {ImagePauseButton, Pictogram::Pause, 0, ImageFace::Toolbar, 30, 30, "pause the game"},
    {ImageFileMenuButton, Pictogram::Disk, 0, ImageFace::Toolbar, 30, 30, "load, save or leave the game"},
    {ImageSoundOn, Pictogram::Speaker, 0, ImageFace::Toolbar, 30, 30, "sound is on: turn it off"},
    {ImageSoundOff, Pictogram::SpeakerCrossed, 0, ImageFace::Toolbar, 30, 30, "sound is off: turn it on"},
    {ImageZoomOutButton, Pictogram::MagnifierMinus, 0, ImageFace::ToolbarGreyed, 30, 30, "zoom the view out"},
    {ImageZoomInButton, Pictogram::MagnifierPlus, 0, ImageFace::ToolbarGreyed, 30, 30, "zoom the view in"},
    {ImageRotateButton, Pictogram::TurningArrow, 0, ImageFace::ToolbarGreyed, 30, 30, "turn the view a quarter clockwise"},
    {ImageViewOptionsButton, Pictogram::Eye, 0, ImageFace::Toolbar, 30, 30, "what the view shows"},
    {ImageMapButton, Pictogram::FoldedMap, 0, ImageFace::Toolbar, 30, 30, "the map of the park"},
    {ImageLandButton, Pictogram::ShovelOnSlope, 0, ImageFace::Toolbar, 30, 30, "raise, lower and paint the land"},
    {ImageWaterButton, Pictogram::WaterDrop, 0, ImageFace::Toolbar, 30, 30, "make and change lakes"},
    {ImageSceneryButton, Pictogram::Tree, 0, ImageFace::Toolbar, 30, 30, "place trees, gardens and other scenery"},
    {ImageFootpathButton, Pictogram::PathTiles, 0, ImageFace::Toolbar, 30, 30, "build footpaths and queue lines"},
    {ImageNewRideButton, Pictogram::CoasterLoop, 0, ImageFace::Toolbar, 30, 30, "build a new ride"},
    {ImageFinancesButton, Pictogram::Coin, 0, ImageFace::Toolbar, 30, 30, "the park's money"},
    {ImageResearchButton, Pictogram::Flask, 0, ImageFace::Toolbar, 30, 30, "research and development"},
    {ImageRideListButton, Pictogram::List, 0, ImageFace::Toolbar, 30, 30, "the list of rides"},
    {ImageParkButton, Pictogram::Gate, 0, ImageFace::Toolbar, 30, 30, "the park and its entrance"},
    {ImageGuestsButton, Pictogram::Person, 0, ImageFace::Toolbar, 30, 30, "the guests"},
    {ImageStaffButton, Pictogram::StaffMember, 0, ImageFace::Toolbar, 30, 30, "the staff"},
    {ImageStaffFigure, Pictogram::StaffUniform, 0, ImageFace::Plain, 30, 30, "the staff's uniform and cap, in their colours"},
    {ImageMessagesButton, Pictogram::Envelope, 0, ImageFace::Toolbar, 30, 30, "recent messages"},

    {ImageStartGame, Pictogram::StartGame, 0, ImageFace::Plain, 82, 82, "start a new game"},
    {ImageLoadGame, Pictogram::LoadGame, 0, ImageFace::Plain, 82, 82, "load a saved game"},
    {ImageTutorial, Pictogram::Tutorial, 0, ImageFace::Plain, 82, 82, "show the tutorial"},
    {ImageExitGame, Pictogram::ExitGame, 0, ImageFace::Plain, 82, 82, "leave the game"},

    {ImageResizeGrip, Pictogram::ResizeGrip, 0, ImageFace::Plain, 18, 18, "drag to resize the window"},
    {ImageLocate, Pictogram::Locate, 0, ImageFace::Plain, 24, 24, "show the message's subject in the view"},
    {ImageRatingBarLeft, Pictogram::SadFace, 0, ImageFace::Plain, 10, 9, "a poor park rating"},
    {ImageRatingBarRight, Pictogram::HappyFace, 0, ImageFace::Plain, 10, 9, "a good park rating"},
    {ImageNextWeatherArrow, Pictogram::NextArrow, 0, ImageFace::Plain, 12, 20, "the weather to come"},
    {ImageScenarioCompleted, Pictogram::Tick, 0, ImageFace::Plain, 12, 12, "a scenario already completed"},

    {ImageToolSizeFirst + 0, Pictogram::AreaSize, 0, ImageFace::Plain, 32, 32, "the tool works on one corner"},
    {ImageToolSizeFirst + 1, Pictogram::AreaSize, 1, ImageFace::Plain, 32, 32, "the tool works on one tile"},
    {ImageToolSizeFirst + 2, Pictogram::AreaSize, 2, ImageFace::Plain, 32, 32, "the tool works on 2 x 2 tiles"},
    {ImageToolSizeFirst + 3, Pictogram::AreaSize, 3, ImageFace::Plain, 32, 32, "the tool works on 3 x 3 tiles"},
    {ImageToolSizeFirst + 4, Pictogram::AreaSize, 4, ImageFace::Plain, 32, 32, "the tool works on 4 x 4 tiles"},
    {ImageToolSizeFirst + 5, Pictogram::AreaSize, 5, ImageFace::Plain, 32, 32, "the tool works on 5 x 5 tiles"},
    {ImageSurfaceStyleFirst + 0, Pictogram::Surface, 0, ImageFace::Plain, 44, 30, "grass"},
    {ImageSurfaceStyleFirst + 1, Pictogram::Surface, 1, ImageFace::Plain, 44, 30, "sand"},
    {ImageSurfaceStyleFirst + 2, Pictogram::Surface, 2, ImageFace::Plain, 44, 30, "brown dirt"},
    {ImageSurfaceStyleFirst + 3, Pictogram::Surface, 3, ImageFace::Plain, 44, 30, "grey rock"},
    {ImageSurfaceStyleFirst + 4, Pictogram::Surface, 4, ImageFace::Plain, 44, 30, "martian land"},
    {ImageSurfaceStyleFirst + 5, Pictogram::Surface, 5, ImageFace::Plain, 44, 30, "checkerboard"},
    {ImageEdgeStyleFirst + 0, Pictogram::Edge, 0, ImageFace::Plain, 44, 30, "rock edges"},
    {ImageEdgeStyleFirst + 1, Pictogram::Edge, 1, ImageFace::Plain, 44, 30, "brick edges"},
    {ImageEdgeStyleFirst + 2, Pictogram::Edge, 2, ImageFace::Plain, 44, 30, "rusty iron edges"},
    {ImageEdgeStyleFirst + 3, Pictogram::Edge, 3, ImageFace::Plain, 44, 30, "wooden edges"},
    {ImageSmallerArea, Pictogram::Minus, 0, ImageFace::Plain, 20, 14, "a smaller area"},
    {ImageLargerArea, Pictogram::Plus, 0, ImageFace::Plain, 20, 14, "a larger area"},

    {ImagePathTypeFirst + 0, Pictogram::PathType, 0, ImageFace::Plain, 35, 27, "queue line"},
    {ImagePathTypeFirst + 1, Pictogram::PathType, 1, ImageFace::Plain, 35, 27, "tarmac footpath"},
    {ImagePathTypeFirst + 2, Pictogram::PathType, 2, ImageFace::Plain, 35, 27, "dirt footpath"},
    {ImagePathTypeFirst + 3, Pictogram::PathType, 3, ImageFace::Plain, 35, 27, "crazy-paving footpath"},
    {ImagePathTypeFirst + 4, Pictogram::PathType, 4, ImageFace::Plain, 35, 27, "footpath type 4"},
    {ImagePathTypeFirst + 5, Pictogram::PathType, 5, ImageFace::Plain, 35, 27, "tiled footpath"},
    {ImagePathDirectionFirst + 0, Pictogram::Direction, 0, ImageFace::Plain, 26, 41, "build towards the upper left"},
    {ImagePathDirectionFirst + 1, Pictogram::Direction, 1, ImageFace::Plain, 26, 41, "build towards the upper right"},
    {ImagePathDirectionFirst + 2, Pictogram::Direction, 2, ImageFace::Plain, 26, 41, "build towards the lower right"},
    {ImagePathDirectionFirst + 3, Pictogram::Direction, 3, ImageFace::Plain, 26, 41, "build towards the lower left"},
    {ImagePathSlopeDown, Pictogram::SlopeDown, 0, ImageFace::Plain, 35, 29, "the next piece slopes down"},
    {ImagePathLevel, Pictogram::SlopeLevel, 0, ImageFace::Plain, 35, 29, "the next piece is level"},
    {ImagePathSlopeUp, Pictogram::SlopeUp, 0, ImageFace::Plain, 35, 29, "the next piece slopes up"},
    {ImagePathRemovePrevious, Pictogram::RemovePiece, 0, ImageFace::Plain, 114, 24, "remove the piece built last"},
    {ImagePathOnLand, Pictogram::PathOnLand, 0, ImageFace::Plain, 50, 44, "lay footpath on the land"},
    {ImagePathBridge, Pictogram::PathBridge, 0, ImageFace::Plain, 50, 44, "build a bridge or tunnel piece by piece"},

    {ImageSceneryTabFirst + 0, Pictogram::TreesTab, 0, ImageFace::Plain, 31, 27, "trees"},
    {ImageSceneryTabFirst + 1, Pictogram::ShrubsTab, 0, ImageFace::Plain, 31, 27, "shrubs and ornaments"},
    {ImageSceneryTabFirst + 2, Pictogram::GardensTab, 0, ImageFace::Plain, 31, 27, "gardens"},
    {ImageSceneryTabFirst + 3, Pictogram::FencesTab, 0, ImageFace::Plain, 31, 27, "fences and walls"},
    {ImageSceneryTabFirst + 4, Pictogram::WallsTab, 0, ImageFace::Plain, 31, 27, "walls and roofs"},
    {ImageSceneryTabFirst + 5, Pictogram::SignsTab, 0, ImageFace::Plain, 31, 27, "signs and items"},
    {ImageSceneryTabFirst + 6, Pictogram::ClassicalTab, 0, ImageFace::Plain, 31, 27, "classical theming"},
    {ImageSceneryTabFirst + 7, Pictogram::WildWestTab, 0, ImageFace::Plain, 31, 27, "wild west theming"},
    {ImageSceneryTabFirst + 8, Pictogram::JungleTab, 0, ImageFace::Plain, 31, 27, "jungle theming"},
    {ImageSceneryTabFirst + 9, Pictogram::CreepyTab, 0, ImageFace::Plain, 31, 27, "creepy theming"},
    {ImageSceneryTabFirst + 10, Pictogram::SnowTab, 0, ImageFace::Plain, 31, 27, "snow and ice theming"},
    {ImageSceneryTabFirst + 11, Pictogram::SpaceTab, 0, ImageFace::Plain, 31, 27, "space theming"},
    {ImageRotate90, Pictogram::Rotate, 0, ImageFace::Plain, 24, 24, "turn the object a quarter"},

    {ImageRideTabFirst + 0, Pictogram::CoasterLoop, 0, ImageFace::Plain, 31, 27, "a view of the ride and its status"},
    {ImageRideTabFirst + 1, Pictogram::RideCar, 0, ImageFace::Plain, 31, 27, "the ride's trains and cars"},
    {ImageRideTabFirst + 2, Pictogram::Cog, 0, ImageFace::Plain, 31, 27, "how the ride runs and how often it is inspected"},
    {ImageRideTabFirst + 3, Pictogram::Palette, 0, ImageFace::Plain, 31, 27, "the ride's colours"},
    {ImageRideTabFirst + 4, Pictogram::Stopwatch, 0, ImageFace::Plain, 31, 27, "the ride's ratings and test results"},
    {ImageRideTabFirst + 5, Pictogram::LineGraph, 0, ImageFace::Plain, 31, 27, "graphs of the last run"},
    {ImageRideTabFirst + 6, Pictogram::Coin, 0, ImageFace::Plain, 31, 27, "the ride's prices, income and costs"},
    {ImageRideTabFirst + 7, Pictogram::Crowd, 0, ImageFace::Plain, 31, 27, "the ride's customers"},
    {ImageRideLightFirst + 0, Pictogram::Light, 0, ImageFace::Plain, 24, 14, "open the ride"},
    {ImageRideLightFirst + 1, Pictogram::Light, 1, ImageFace::Plain, 24, 14, "test the ride"},
    {ImageRideLightFirst + 2, Pictogram::Light, 2, ImageFace::Plain, 24, 14, "close the ride"},
    {ImageRideConstruction, Pictogram::SpannerOnTrack, 0, ImageFace::Plain, 24, 24, "build or change the ride's track"},
    {ImageRideRename, Pictogram::PencilOnNamePlate, 0, ImageFace::Plain, 24, 24, "rename the ride"},
    {ImageRideDemolish, Pictogram::Bulldozer, 0, ImageFace::Plain, 24, 24, "demolish the whole ride"},
    {ImageRideShowThoughts, Pictogram::ThoughtBubble, 0, ImageFace::Plain, 24, 24, "the guests thinking about the ride"},
    {ImageRideShowRiders, Pictogram::RideCar, 1, ImageFace::Plain, 24, 24, "the guests on the ride"},
    {ImageRideShowQueue, Pictogram::QueueLine, 0, ImageFace::Plain, 24, 24, "the guests in the ride's queue line"},

    {ImageNewRideTabFirst + 0, Pictogram::NewRideTab, 0, ImageFace::Plain, 31, 27, "transport rides: a train on its way"},
    {ImageNewRideTabFirst + 1, Pictogram::NewRideTab, 1, ImageFace::Plain, 31, 27, "transport rides: a train on its way"},
    {ImageNewRideTabFirst + 2, Pictogram::NewRideTab, 2, ImageFace::Plain, 31, 27, "transport rides: a train on its way"},
    {ImageNewRideTabFirst + 3, Pictogram::NewRideTab, 3, ImageFace::Plain, 31, 27, "transport rides: a train on its way"},
    {ImageNewRideTabFirst + 4, Pictogram::NewRideTab, 4, ImageFace::Plain, 31, 27, "gentle rides: a big wheel turning"},
    {ImageNewRideTabFirst + 5, Pictogram::NewRideTab, 5, ImageFace::Plain, 31, 27, "gentle rides: a big wheel turning"},
    {ImageNewRideTabFirst + 6, Pictogram::NewRideTab, 6, ImageFace::Plain, 31, 27, "gentle rides: a big wheel turning"},
    {ImageNewRideTabFirst + 7, Pictogram::NewRideTab, 7, ImageFace::Plain, 31, 27, "gentle rides: a big wheel turning"},
    {ImageNewRideTabFirst + 8, Pictogram::NewRideTab, 8, ImageFace::Plain, 31, 27, "roller coasters: a car round the loop"},
    {ImageNewRideTabFirst + 9, Pictogram::NewRideTab, 9, ImageFace::Plain, 31, 27, "roller coasters: a car round the loop"},
    {ImageNewRideTabFirst + 10, Pictogram::NewRideTab, 10, ImageFace::Plain, 31, 27, "roller coasters: a car round the loop"},
    {ImageNewRideTabFirst + 11, Pictogram::NewRideTab, 11, ImageFace::Plain, 31, 27, "roller coasters: a car round the loop"},
    {ImageNewRideTabFirst + 12, Pictogram::NewRideTab, 12, ImageFace::Plain, 31, 27, "thrill rides: a swinging ship"},
    {ImageNewRideTabFirst + 13, Pictogram::NewRideTab, 13, ImageFace::Plain, 31, 27, "thrill rides: a swinging ship"},
    {ImageNewRideTabFirst + 14, Pictogram::NewRideTab, 14, ImageFace::Plain, 31, 27, "thrill rides: a swinging ship"},
    {ImageNewRideTabFirst + 15, Pictogram::NewRideTab, 15, ImageFace::Plain, 31, 27, "thrill rides: a swinging ship"},
    {ImageNewRideTabFirst + 16, Pictogram::NewRideTab, 16, ImageFace::Plain, 31, 27, "water rides: a boat on the waves"},
    {ImageNewRideTabFirst + 17, Pictogram::NewRideTab, 17, ImageFace::Plain, 31, 27, "water rides: a boat on the waves"},
    {ImageNewRideTabFirst + 18, Pictogram::NewRideTab, 18, ImageFace::Plain, 31, 27, "water rides: a boat on the waves"},
    {ImageNewRideTabFirst + 19, Pictogram::NewRideTab, 19, ImageFace::Plain, 31, 27, "water rides: a boat on the waves"},
    {ImageNewRideTabFirst + 20, Pictogram::NewRideTab, 20, ImageFace::Plain, 31, 27, "shops and stalls: a stall with a balloon"},
    {ImageNewRideTabFirst + 21, Pictogram::NewRideTab, 21, ImageFace::Plain, 31, 27, "shops and stalls: a stall with a balloon"},
    {ImageNewRideTabFirst + 22, Pictogram::NewRideTab, 22, ImageFace::Plain, 31, 27, "shops and stalls: a stall with a balloon"},
    {ImageNewRideTabFirst + 23, Pictogram::NewRideTab, 23, ImageFace::Plain, 31, 27, "shops and stalls: a stall with a balloon"},
    {ImageRidePreviewFirst + 0, Pictogram::RidePreview, 0, ImageFace::Plain, 121, 121, "a picture of the Wooden Roller Coaster"},
    {ImageRidePreviewFirst + 1, Pictogram::RidePreview, 1, ImageFace::Plain, 121, 121, "a picture of the Stand-Up Steel Roller Coaster"},
    {ImageRidePreviewFirst + 2, Pictogram::RidePreview, 2, ImageFace::Plain, 121, 121, "a picture of the Suspended Roller Coaster"},
    {ImageRidePreviewFirst + 3, Pictogram::RidePreview, 3, ImageFace::Plain, 121, 121, "a picture of the Inverted Roller Coaster"},
    {ImageRidePreviewFirst + 4, Pictogram::RidePreview, 4, ImageFace::Plain, 121, 121, "a picture of the Steel Mini Roller Coaster"},
    {ImageRidePreviewFirst + 5, Pictogram::RidePreview, 5, ImageFace::Plain, 121, 121, "a picture of the Miniature Railroad"},
    {ImageRidePreviewFirst + 6, Pictogram::RidePreview, 6, ImageFace::Plain, 121, 121, "a picture of the Monorail"},
    {ImageRidePreviewFirst + 7, Pictogram::RidePreview, 7, ImageFace::Plain, 121, 121, "a picture of the Suspended Single-Rail Roller Coaster"},
    {ImageRidePreviewFirst + 8, Pictogram::RidePreview, 8, ImageFace::Plain, 121, 121, "a picture of the Boat Hire"},
    {ImageRidePreviewFirst + 9, Pictogram::RidePreview, 9, ImageFace::Plain, 121, 121, "a picture of the Wooden Crazy Rodent Roller Coaster"},
    {ImageRidePreviewFirst + 10, Pictogram::RidePreview, 10, ImageFace::Plain, 121, 121, "a picture of the Single-Rail Roller Coaster"},
    {ImageRidePreviewFirst + 11, Pictogram::RidePreview, 11, ImageFace::Plain, 121, 121, "a picture of the Car Ride"},
    {ImageRidePreviewFirst + 12, Pictogram::RidePreview, 12, ImageFace::Plain, 121, 121, "a picture of the Whoa Belly"},
    {ImageRidePreviewFirst + 13, Pictogram::RidePreview, 13, ImageFace::Plain, 121, 121, "a picture of the Bobsled Roller Coaster"},
    {ImageRidePreviewFirst + 14, Pictogram::RidePreview, 14, ImageFace::Plain, 121, 121, "a picture of the Observation Tower"},
    {ImageRidePreviewFirst + 15, Pictogram::RidePreview, 15, ImageFace::Plain, 121, 121, "a picture of the Steel Roller Coaster"},
    {ImageRidePreviewFirst + 16, Pictogram::RidePreview, 16, ImageFace::Plain, 121, 121, "a picture of the Water Slide"},
    {ImageRidePreviewFirst + 17, Pictogram::RidePreview, 17, ImageFace::Plain, 121, 121, "a picture of the Mine Train Roller Coaster"},
    {ImageRidePreviewFirst + 18, Pictogram::RidePreview, 18, ImageFace::Plain, 121, 121, "a picture of the Chairlift"},
    {ImageRidePreviewFirst + 19, Pictogram::RidePreview, 19, ImageFace::Plain, 121, 121, "a picture of the Steel Corkscrew Roller Coaster"},
    {ImageRidePreviewFirst + 20, Pictogram::RidePreview, 20, ImageFace::Plain, 121, 121, "a picture of the Hedge Maze"},
    {ImageRidePreviewFirst + 21, Pictogram::RidePreview, 21, ImageFace::Plain, 121, 121, "a picture of the Spiral Slide"},
    {ImageRidePreviewFirst + 22, Pictogram::RidePreview, 22, ImageFace::Plain, 121, 121, "a picture of the Go Karts"},
    {ImageRidePreviewFirst + 23, Pictogram::RidePreview, 23, ImageFace::Plain, 121, 121, "a picture of the Log Flume"},
    {ImageRidePreviewFirst + 24, Pictogram::RidePreview, 24, ImageFace::Plain, 121, 121, "a picture of the River Rapids"},
    {ImageRidePreviewFirst + 25, Pictogram::RidePreview, 25, ImageFace::Plain, 121, 121, "a picture of the Bumper Cars"},
    {ImageRidePreviewFirst + 26, Pictogram::RidePreview, 26, ImageFace::Plain, 121, 121, "a picture of the Swinging Ship"},
    {ImageRidePreviewFirst + 27, Pictogram::RidePreview, 27, ImageFace::Plain, 121, 121, "a picture of the Swinging Inverter Ship"},
    {ImageRidePreviewFirst + 28, Pictogram::RidePreview, 28, ImageFace::Plain, 121, 121, "a picture of the Ice Cream Stall"},
    {ImageRidePreviewFirst + 29, Pictogram::RidePreview, 29, ImageFace::Plain, 121, 121, "a picture of the Fries Stall"},
    {ImageRidePreviewFirst + 30, Pictogram::RidePreview, 30, ImageFace::Plain, 121, 121, "a picture of the Drink Stall"},
    {ImageRidePreviewFirst + 31, Pictogram::RidePreview, 31, ImageFace::Plain, 121, 121, "a picture of the Cotton Candy Stall"},
    {ImageRidePreviewFirst + 32, Pictogram::RidePreview, 32, ImageFace::Plain, 121, 121, "a picture of the Burger Bar"},
    {ImageRidePreviewFirst + 33, Pictogram::RidePreview, 33, ImageFace::Plain, 121, 121, "a picture of the Merry-Go-Round"},
    {ImageRidePreviewFirst + 34, Pictogram::RidePreview, 34, ImageFace::Plain, 121, 121, "a picture of the Balloon Stall"},
    {ImageRidePreviewFirst + 35, Pictogram::RidePreview, 35, ImageFace::Plain, 121, 121, "a picture of the Information Kiosk"},
    {ImageRidePreviewFirst + 36, Pictogram::RidePreview, 36, ImageFace::Plain, 121, 121, "a picture of the Bathroom"},
    {ImageRidePreviewFirst + 37, Pictogram::RidePreview, 37, ImageFace::Plain, 121, 121, "a picture of the Ferris Wheel"},
    {ImageRidePreviewFirst + 38, Pictogram::RidePreview, 38, ImageFace::Plain, 121, 121, "a picture of the Motion Simulator"},
    {ImageRidePreviewFirst + 39, Pictogram::RidePreview, 39, ImageFace::Plain, 121, 121, "a picture of the 3D Cinema"},
    {ImageRidePreviewFirst + 40, Pictogram::RidePreview, 40, ImageFace::Plain, 121, 121, "a picture of the Gravitron"},
    {ImageRidePreviewFirst + 41, Pictogram::RidePreview, 41, ImageFace::Plain, 121, 121, "a picture of the Space Rings"},
    {ImageRidePreviewFirst + 42, Pictogram::RidePreview, 42, ImageFace::Plain, 121, 121, "a picture of the Reverse Whoa Belly Roller Coaster"},
    {ImageRidePreviewFirst + 43, Pictogram::RidePreview, 43, ImageFace::Plain, 121, 121, "a picture of the Souvenir Stall"},
    {ImageRidePreviewFirst + 44, Pictogram::RidePreview, 44, ImageFace::Plain, 121, 121, "a picture of the Vertical Roller Coaster"},
    {ImageRidePreviewFirst + 45, Pictogram::RidePreview, 45, ImageFace::Plain, 121, 121, "a picture of the Pizza Stall"},
    {ImageRidePreviewFirst + 46, Pictogram::RidePreview, 46, ImageFace::Plain, 121, 121, "a picture of the Scrambled Eggs"},
    {ImageRidePreviewFirst + 47, Pictogram::RidePreview, 47, ImageFace::Plain, 121, 121, "a picture of the Haunted House"},
    {ImageRidePreviewFirst + 48, Pictogram::RidePreview, 48, ImageFace::Plain, 121, 121, "a picture of the Popcorn Stall"},
    {ImageTrackStraight, Pictogram::TrackCurve, 0, ImageFace::Plain, 22, 24, "straight track"},
    {ImageTrackLeft, Pictogram::TrackCurve, 1, ImageFace::Plain, 22, 24, "a curve to the left"},
    {ImageTrackRight, Pictogram::TrackCurve, 2, ImageFace::Plain, 22, 24, "a curve to the right"},
    {ImageTrackSmallLeft, Pictogram::TrackCurve, 3, ImageFace::Plain, 22, 24, "a tighter curve to the left"},
    {ImageTrackSmallRight, Pictogram::TrackCurve, 4, ImageFace::Plain, 22, 24, "a tighter curve to the right"},
    {ImageTrackLargeLeft, Pictogram::TrackCurve, 7, ImageFace::Plain, 22, 24, "a wide curve to the left"},
    {ImageTrackLargeRight, Pictogram::TrackCurve, 8, ImageFace::Plain, 22, 24, "a wide curve to the right"},
    {ImageTrackSlopeFirst + 0, Pictogram::TrackSlope, 0, ImageFace::Plain, 24, 24, "track falling steeply"},
    {ImageTrackSlopeFirst + 1, Pictogram::TrackSlope, 1, ImageFace::Plain, 24, 24, "track falling"},
    {ImageTrackSlopeFirst + 2, Pictogram::TrackSlope, 2, ImageFace::Plain, 24, 24, "level track"},
    {ImageTrackSlopeFirst + 3, Pictogram::TrackSlope, 3, ImageFace::Plain, 24, 24, "track climbing"},
    {ImageTrackSlopeFirst + 4, Pictogram::TrackSlope, 4, ImageFace::Plain, 24, 24, "track climbing steeply"},
    {ImageTrackSlopeFirst + 5, Pictogram::TrackSlope, 5, ImageFace::Plain, 24, 24, "track rising straight up"},
    {ImageTrackSlopeFirst + 6, Pictogram::TrackSlope, 6, ImageFace::Plain, 24, 24, "track dropping straight down"},
    {ImageTrackBankFirst + 0, Pictogram::TrackBank, 0, ImageFace::Plain, 24, 24, "track rolled for a left curve"},
    {ImageTrackBankFirst + 1, Pictogram::TrackBank, 1, ImageFace::Plain, 24, 24, "track not rolled"},
    {ImageTrackBankFirst + 2, Pictogram::TrackBank, 2, ImageFace::Plain, 24, 24, "track rolled for a right curve"},
    {ImageTrackOpen, Pictogram::TrackStyle, 0, ImageFace::Plain, 24, 24, "open track, a U seen end on"},
    {ImageTrackEnclosed, Pictogram::TrackStyle, 1, ImageFace::Plain, 24, 24, "enclosed track, an O seen end on"},
    {ImageTrackPrevious, Pictogram::PieceStep, 0, ImageFace::Plain, 24, 24, "back to the previous piece"},
    {ImageTrackNext, Pictogram::PieceStep, 1, ImageFace::Plain, 24, 24, "on to the next piece"},
    {ImageTrackRemove, Pictogram::RemovePiece, 0, ImageFace::Plain, 46, 24, "remove the highlighted piece"},
    {ImageTrackChainLift, Pictogram::ChainLift, 0, ImageFace::Plain, 24, 24, "a chain to pull the cars up"},
    {ImageMazeBuildMode, Pictogram::MazeBuildMode, 0, ImageFace::Plain, 32, 32, "cut paths through the hedges"},
    {ImageMazeMoveMode, Pictogram::MazeMoveMode, 0, ImageFace::Plain, 32, 32, "move about the maze, changing nothing"},
    {ImageMazeFillMode, Pictogram::MazeFillMode, 0, ImageFace::Plain, 32, 32, "plant hedges over the paths again"},
    {ImageMazeDirectionFirst + 0, Pictogram::Direction, 1, ImageFace::Plain, 49, 29, "work the maze towards the upper right"},
    {ImageMazeDirectionFirst + 1, Pictogram::Direction, 2, ImageFace::Plain, 49, 29, "work the maze towards the lower right"},
    {ImageMazeDirectionFirst + 2, Pictogram::Direction, 3, ImageFace::Plain, 49, 29, "work the maze towards the lower left"},
    {ImageMazeDirectionFirst + 3, Pictogram::Direction, 0, ImageFace::Plain, 49, 29, "work the maze towards the upper left"},
    {ImageStaffHasPatrolArea, Pictogram::PatrolArea, 1, ImageFace::Plain, 10, 10, "the staff member keeps to a patrol area"},
    {ImageGuestTrackedMark, Pictogram::Binoculars, 1, ImageFace::Plain, 6, 8, "the guest is tracked"},
    {ImageStaffSack, Pictogram::SackNote, 0, ImageFace::Plain, 24, 24, "sack the staff member"},
    {ImageSoundViewMark, Pictogram::SoundMark, 0, ImageFace::Plain, 10, 10, "sounds are heard from this view"},
    {ImagePersonRename, Pictogram::NameTag, 0, ImageFace::Plain, 24, 24, "rename the person"},
    {ImagePersonPickUp, Pictogram::PickUpHand, 0, ImageFace::Plain, 24, 24, "pick the person up and put it elsewhere"},
    {ImagePatrolArea, Pictogram::PatrolArea, 0, ImageFace::Plain, 24, 24, "the patrol area"},
    {ImageGuestTracking, Pictogram::Binoculars, 0, ImageFace::Plain, 24, 24, "follow the guest in the messages"},
    {ImageShowOnMap, Pictogram::FoldedMap, 0, ImageFace::Plain, 24, 24, "show them on the map"},
    {ImagePersonViewTab + 0, Pictogram::ViewTab, 0, ImageFace::Plain, 31, 27, "a view of the person"},
    {ImagePersonViewTab + 1, Pictogram::ViewTab, 1, ImageFace::Plain, 31, 27, "a view of the person, looking"},
    {ImagePersonViewTab + 2, Pictogram::ViewTab, 2, ImageFace::Plain, 31, 27, "a view of the person, blinking"},
    {ImageGuestInventoryTab, Pictogram::Bag, 0, ImageFace::Plain, 31, 27, "what the guest carries"},
    // Park window.
    {ImageParkTabFirst + 0, Pictogram::Gate, 0, ImageFace::Plain, 31, 27, "the park entrance, opening and land"},
    {ImageParkTabFirst + 1, Pictogram::HappyFace, 0, ImageFace::Plain, 31, 27, "the park rating and its graph"},
    {ImageParkTabFirst + 3, Pictogram::Ticket, 0, ImageFace::Plain, 31, 27, "the entrance fee and admissions"},
    {ImageParkTabFirst + 4, Pictogram::List, 0, ImageFace::Plain, 31, 27, "the park's statistics"},
    {ImageParkTabFirst + 5, Pictogram::Target, 0, ImageFace::Plain, 31, 27, "the scenario's objective"},
    {ImageParkTabFirst + 6, Pictogram::Trophy, 7, ImageFace::Plain, 31, 27, "the awards the park holds"},
    {ImageBuyLand, Pictogram::LandForSale, 0, ImageFace::Plain, 24, 24, "buy land for the park"},
    {ImageBuyConstructionRights, Pictogram::RightsDeed, 0, ImageFace::Plain, 24, 24, "buy construction rights"},
    {ImageAwardFirst + 0, Pictogram::Trophy, 0, ImageFace::Plain, 24, 24, "award: most untidy park"},
    {ImageAwardFirst + 1, Pictogram::Trophy, 1, ImageFace::Plain, 24, 24, "award: tidiest park"},
    {ImageAwardFirst + 2, Pictogram::Trophy, 2, ImageFace::Plain, 24, 24, "award: best roller coasters"},
    {ImageAwardFirst + 3, Pictogram::Trophy, 3, ImageFace::Plain, 24, 24, "award: best value park"},
    {ImageAwardFirst + 4, Pictogram::Trophy, 4, ImageFace::Plain, 24, 24, "award: most beautiful park"},
    {ImageAwardFirst + 5, Pictogram::Trophy, 5, ImageFace::Plain, 24, 24, "award: worst value park"},
    {ImageAwardFirst + 6, Pictogram::Trophy, 6, ImageFace::Plain, 24, 24, "award: safest park"},
    // Finances and research windows.
    {ImageFinancesTabFirst + 1, Pictogram::LineGraph, 1, ImageFace::Plain, 31, 27, "the graph of cash less loan"},
    {ImageFinancesTabFirst + 2, Pictogram::LineGraph, 2, ImageFace::Plain, 31, 27, "the graph of park value"},
    {ImageFinancesTabFirst + 3, Pictogram::LineGraph, 3, ImageFace::Plain, 31, 27, "the graph of weekly profit"},
    {ImageFinancesTabFirst + 4, Pictogram::Megaphone, 0, ImageFace::Plain, 31, 27, "marketing campaigns"},
    {ImageResearchTabFirst + 0, Pictogram::Flask, 0, ImageFace::Plain, 31, 27, "what is being developed"},
    {ImageResearchTabFirst + 1, Pictogram::Coin, 1, ImageFace::Plain, 31, 27, "research funding and priorities"},
    // The messages window's subject buttons, by news type.
    {ImageNewsSubjectFirst + 1, Pictogram::RideCar, 0, ImageFace::Plain, 24, 24, "open the ride's window"},
    {ImageNewsSubjectFirst + 2, Pictogram::Person, 0, ImageFace::Plain, 24, 24, "open the guest's window"},
    {ImageNewsSubjectFirst + 3, Pictogram::StaffMember, 0, ImageFace::Plain, 24, 24, "open the staff member's window"},
    {ImageNewsSubjectFirst + 4, Pictogram::Coin, 0, ImageFace::Plain, 24, 24, "open the finances window"},
    {ImageNewsSubjectFirst + 6, Pictogram::Flask, 0, ImageFace::Plain, 24, 24, "open what was invented"},
    {ImageNewsAward, Pictogram::Trophy, 7, ImageFace::Plain, 24, 24, "open the park's awards"},
    // Ride list window.
    {ImageRideListCloseAll + 0, Pictogram::AllRidesLights, 0, ImageFace::Plain, 24, 24, "close every ride"},
    {ImageRideListCloseAll + 1, Pictogram::AllRidesLights, 1, ImageFace::Plain, 24, 24, "close every ride: none is open"},
    {ImageRideListOpenAll + 0, Pictogram::AllRidesLights, 2, ImageFace::Plain, 24, 24, "open every ride"},
    {ImageRideListOpenAll + 1, Pictogram::AllRidesLights, 3, ImageFace::Plain, 24, 24, "open every ride: all are open"},
    // clang-format on
};

// Each generated run needs its own name because its length is part of its type. To be found by
// InterfaceImageOf, a run must also be added to the count and to the list of add calls in
// InterfaceImages.
inline constexpr auto InterfaceImagesShopItems =
    InterfaceImageRun<16>(ImageShopItemFirst, Pictogram::ShopItem, 0, 12, 12, "an item a guest carries");
// Four rows in the order of the order bits: sweep, water, empty bins, mow.
inline constexpr auto InterfaceImagesHandymanOrders =
    InterfaceImageRun<4>(ImageHandymanOrderFirst, Pictogram::HandymanOrder, 0, 12, 12, "a handyman's order");
inline constexpr auto InterfaceImagesMechanicOrders =
    InterfaceImageRun<2>(ImageMechanicOrderFirst, Pictogram::MechanicOrder, 0, 12, 12, "a mechanic's order");
inline constexpr auto InterfaceImagesCostumes =
    InterfaceImageRun<3>(ImageCostumeFirst, Pictogram::Costume, 0, 12, 12, "an entertainer's costume");
// The eight frames end at 0x5F06, and the thoughts and history tabs follow without a gap, so none
// of the three can be lengthened without moving the next.
inline constexpr auto InterfaceImagesFinanceTab =
    InterfaceImageRun<8>(ImageGuestFinanceTab, Pictogram::MoneyTab, 0, 31, 27, "the guest's money");
inline constexpr auto InterfaceImagesThoughtsTab =
    InterfaceImageRun<8>(ImageGuestThoughtsTab, Pictogram::ThoughtsTab, 0, 31, 27, "the guest's thoughts");
// Seven frames where the neighbouring tabs have eight. The eighth number would be 0x5F16, which is
// the first of the guests' faces.
inline constexpr auto InterfaceImagesHistoryTab =
    InterfaceImageRun<7>(ImageGuestHistoryTab, Pictogram::HistoryTab, 0, 31, 27, "what the guest has done");
// This one run also supplies the frames of the sick, very sick and angry faces. Its param is the
// distance from ImageGuestFaceFirst, so the first angry frame, 0x5F34, has param 30.
inline constexpr auto InterfaceImagesFaces =
    InterfaceImageRun<GuestFaceLargeCount>(ImageGuestFaceFirst, Pictogram::Mood, 0, 26, 24, "the guest's mood");
inline constexpr auto InterfaceImagesOrdersTab =
    InterfaceImageRun<8>(ImageStaffOrdersTab, Pictogram::OrdersTab, 0, 31, 27, "the staff member's orders");
// The first param is the number of large faces, 34, and not 0. Starting at 0 would ask Mood for
// the large faces in an 8 x 8 box.
inline constexpr auto InterfaceImagesSmallFaces = InterfaceImageRun<GuestFaceSmallCount>(
    ImageGuestFaceSmallFirst, Pictogram::Mood, GuestFaceLargeCount, 8, 8, "the guest's mood, small");
inline constexpr auto InterfaceImagesGroupsTab =
    InterfaceImageRun<8>(ImageGuestGroupsTab, Pictogram::GroupsTab, 0, 31, 27, "the guests in groups");
// Sixteen frames, with param equal to the frame number, so a window can find the image for a
// moment by adding the frame to ImageRideListTabFirst.
inline constexpr auto InterfaceImagesRideListTab = InterfaceImageRun<RideListTabFrames>(
    ImageRideListTabFirst, Pictogram::RideListTab, 0, 31, 27, "the list of rides, a car running past");

// Every row, the listed ones and the runs, in one table.
inline constexpr auto InterfaceImages = [] {
    // The numbers must add up to the rows copied below; the runs come to 127 on top of the listed
    // rows. If the total is too small, a copy writes past the end of the array, which is an error
    // during compilation. If it is too large, the table compiles but ends in zero-filled rows with
    // image 0 and a null meaning. Change the term here whenever the length of a run changes.
    constexpr size_t count = std::size(InterfaceImagesListed) + 16 + 4 + 2 + 3 + 8 + 8 + 7 + GuestFaceLargeCount +
                             8 + GuestFaceSmallCount + 8 + RideListTabFrames;
    std::array<InterfaceImage, count> rows{};
    // The next free place in rows. It is shared by all the add calls, so each table goes directly
    // after the one before it.
    size_t next = 0;
    // The parameter type is left open because the tables differ in type: the first is a plain
    // array and the others are std::array with various lengths. Everything is captured by
    // reference, since both rows and next have to change outside the lambda.
    const auto add = [&](const auto& table) {
        for (const InterfaceImage& row : table)
            rows[next++] = row;
    };
    // The order of these calls is the order in which InterfaceImageOf searches. As no two rows
    // claim the same image number, it affects the time of a search and not its result.
    add(InterfaceImagesListed);
    add(InterfaceImagesShopItems);
    add(InterfaceImagesHandymanOrders);
    add(InterfaceImagesMechanicOrders);
    add(InterfaceImagesCostumes);
    add(InterfaceImagesFinanceTab);
    add(InterfaceImagesThoughtsTab);
    add(InterfaceImagesHistoryTab);
    add(InterfaceImagesFaces);
    add(InterfaceImagesOrdersTab);
    add(InterfaceImagesSmallFaces);
    add(InterfaceImagesGroupsTab);
    add(InterfaceImagesRideListTab);
    // The lambda is called where it is defined, so InterfaceImages is the finished array and not a
    // function. Because that variable is constexpr, the copying is done by the compiler and costs
    // nothing when the program starts.
    return rows;
}();

// The row that draws an image number, counting a toolbar button's pressed and greyed images; null
// for an image that is not part of the interface.
constexpr const InterfaceImage* InterfaceImageOf(uint32_t image) {
    // Tests whether the number lies within the row's images, counting the first and leaving out
    // the one after the last. For 0x604E the zoom out row covers 0x604C up to but not including
    // 0x604F, so it matches, and the difference of 2 tells the caller that it is the greyed face.
    // The rows are not sorted by number, so the search goes through them one by one. The pointer
    // it returns is into InterfaceImages and stays valid for the whole run of the program.
    for (const InterfaceImage& row : InterfaceImages)
        if (image >= row.image && image < row.image + uint32_t(InterfaceImageFrames(row.face))) return &row;
    // Reached by numbers in the gaps between rows as well as by those outside the interface.
    // 0x605F is one: the scenery button ends at 0x605E and the sound button starts at 0x6060.
    // Callers have to check for null before using the row.
    return nullptr;
}

// --- Cursors -----------------------------------------------------------------------------------------
// The game's 22 cursors by number (the order of its cursor table), each a picture of what a press
// will do where the pointer is.
enum GameCursor : uint8_t {
    // The position in the list is the cursor's number, from 0 for the arrow to 21 for the patrol
    // area. A cursor can't be moved or inserted without renumbering those after it. As the
    // enumeration is unscoped, its values convert to integers by themselves and can index an array
    // directly.
    CursorArrow,
    CursorSizeLeftRight,
    CursorToolDragging, // raising or lowering while the button is held
    CursorHand,
    CursorBusy,
    CursorResize,
    CursorPickUp,
    CursorDragView,
    CursorMove,
    CursorCrosshair,
    CursorPaint,
    CursorPlace,
    CursorRemove,
    CursorZoom,
    CursorQuestion,
    CursorFence,
    CursorFootpath,
    CursorLand,
    CursorWater,
    CursorTree,
    CursorPicker,
    CursorPatrol,
    // Not a cursor but the number of them, 22, which is why it must stay last. It sets the size of
    // GameCursorMeanings.
    GameCursorCount,
};

// Indexed by GameCursor, so the strings must stand in the same order as the enumerators;
// GameCursorMeanings[CursorZoom] is the fourteenth string. The compiler rejects a string too many,
// but with one too few it fills the last place with a null pointer and says nothing, so a new
// cursor needs its text added here at the same position.
inline constexpr const char* GameCursorMeanings[GameCursorCount] = {
    "the arrow: nothing special here",
    "drag left or right",
    "drag up to raise, down to lower",
    "a press opens or picks what lies here",
    "the game is busy",
    "drag to resize the window",
    "a press picks the thing up",
    "drag to move the view",
    "drag to move the thing",
    "a precise point",
    "a press paints the thing",
    "a press places the piece here",
    "a press removes the thing",
    "a press zooms the view",
    "a press tells about the thing",
    "a press places a fence",
    "a press lays footpath here",
    "a press changes the land here",
    "a press changes the water here",
    "a press plants scenery here",
    "a press takes the colour of the thing",
    "a press marks a staff member's patrol area",
};
