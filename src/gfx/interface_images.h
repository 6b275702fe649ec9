#pragma once
// Every picture of the interface, with what it tells the player: the toolbars' buttons, the title
// menu, the tool windows' buttons and tabs, the ride window's tabs and buttons, the marks of the bottom
// toolbar and the scenario list, and the game's cursors. The windows take their image numbers from here; datagen draws each image from
// its pictogram, at the size of the box it is shown in.
//
// A new picture is one row in InterfaceImages (and, when nothing drawn yet says it, one pictogram and
// its drawing routine in tools/datagen/interface_images.cpp).
#include <cstdint>
#include <span>

// What an image shows; datagen picks its drawing routine by this number.
enum class Pictogram : uint8_t {
    // Top toolbar.
    Pause,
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
    Direction, // param: the screen direction 0..3
    SlopeDown,
    SlopeLevel,
    SlopeUp,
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
    LineGraph,
    Crowd,
    Light, // param: 0 green, 1 yellow, 2 red
    SpannerOnTrack,
    PencilOnNamePlate,
    Bulldozer,
    ThoughtBubble,
    QueueLine,
    // Park, finances and research windows.
    Ticket,
    Target,
    Trophy, // param: the award type, 7 any award
    LandForSale,
    RightsDeed,
    Megaphone,
    Count,
};

// How the image sits in its box. A toolbar image is the whole button: its face, then the same
// button pressed (image + 1) and, for the buttons that can be greyed, the greyed button (image + 2).
// Any other image is the pictogram alone, drawn over the widget's own bevel.
enum class ImageFace : uint8_t { Plain, Toolbar, ToolbarGreyed };

struct InterfaceImage {
    uint32_t image;
    Pictogram pictogram;
    uint8_t param;
    ImageFace face;
    uint8_t width; // of the box it is shown in; the pictogram is centred in it
    uint8_t height;
    const char* meaning;
};

constexpr int InterfaceImageFrames(ImageFace face) {
    return face == ImageFace::Toolbar ? 2 : face == ImageFace::ToolbarGreyed ? 3 : 1;
}

// --- Top toolbar, in button order --------------------------------------------------------------------
inline constexpr uint32_t ImagePauseButton = 0x6048;
inline constexpr uint32_t ImageFileMenuButton = 0x604A;
inline constexpr uint32_t ImageSoundOn = 0x6060;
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
inline constexpr uint32_t ImageResearchButton = 0x606A;
inline constexpr uint32_t ImageRideListButton = 0x606D;
inline constexpr uint32_t ImageParkButton = 0x606F;
inline constexpr uint32_t ImageGuestsButton = 0x6071;
inline constexpr uint32_t ImageStaffButton = 0x6073;
inline constexpr uint32_t ImageStaffFigure = 0x606C;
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
inline constexpr uint32_t ImageSurfaceStyleFirst = 0x603E; // + surface style 0..5
inline constexpr uint32_t ImageEdgeStyleFirst = 0x6044;    // + edge style 0..3
inline constexpr uint32_t ImageSmallerArea = 0x607B;
inline constexpr uint32_t ImageLargerArea = 0x607C;

// --- Footpath window ---------------------------------------------------------------------------------
inline constexpr uint32_t ImagePathTypeFirst = 0x607D;      // + path type 0..5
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
inline constexpr uint32_t ImageRideLightFirst = 0x6108; // + 0 open, 1 test, 2 close
inline constexpr uint32_t ImageRideConstruction = 0x610B;
inline constexpr uint32_t ImageRideRename = 0x610C;
inline constexpr uint32_t ImageRideDemolish = 0x610D;
inline constexpr uint32_t ImageRideShowThoughts = 0x610E;
inline constexpr uint32_t ImageRideShowRiders = 0x610F;
inline constexpr uint32_t ImageRideShowQueue = 0x6110;

// --- Park, finances, research and messages windows --------------------------------------------------
inline constexpr uint32_t ImageParkTabFirst = 0x6140; // + page 0..6
inline constexpr uint32_t ImageParkOpen = ImageRideLightFirst + 0; // the same lights as a ride's
inline constexpr uint32_t ImageParkClose = ImageRideLightFirst + 2;
inline constexpr uint32_t ImageBuyLand = 0x6149;
inline constexpr uint32_t ImageBuyConstructionRights = 0x614A;
inline constexpr uint32_t ImageParkRename = ImageRideRename;
inline constexpr uint32_t ImageAwardFirst = 0x614C;       // + award type 0..6
inline constexpr uint32_t ImageFinancesTabFirst = 0x6153; // + page 0..4
inline constexpr uint32_t ImageResearchTabFirst = 0x6158; // + page 0..1
inline constexpr uint32_t ImageNewsSubjectFirst = 0x615A; // + news type 1..6
inline constexpr uint32_t ImageNewsAward = 0x5ECD;        // the subject button of an award's news

inline constexpr InterfaceImage InterfaceImages[] = {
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
    // clang-format on
};

// The row that draws an image number, counting a toolbar button's pressed and greyed images; null
// for an image that is not part of the interface.
constexpr const InterfaceImage* InterfaceImageOf(uint32_t image) {
    for (const InterfaceImage& row : InterfaceImages)
        if (image >= row.image && image < row.image + uint32_t(InterfaceImageFrames(row.face))) return &row;
    return nullptr;
}

// --- Cursors -----------------------------------------------------------------------------------------
// The game's 22 cursors by number (the order of its cursor table), each a picture of what a press
// will do where the pointer is.
enum GameCursor : uint8_t {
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
    GameCursorCount,
};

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
