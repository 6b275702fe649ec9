/*
 * Keeps the scenery selection and works out which items each tab can offer. SceneryListsRebuild
 * filters the fixed master lists through SceneryItemInvented into SceneryTabLists and gives a
 * button position to the tabs that end up with items. The result is a snapshot of the park's
 * research bits, so it has to be rebuilt after those bits change. SceneryToolInit resets the tab,
 * rotation and colours, rebuilds the lists and only then picks a first item for each tab.
 */
#include "core/scenery_tool.h"

#include <iterator>

#include "core/game_state_image.h"

uint8_t SceneryTab;
// Holds item ids, not list positions, so a choice still means the same item after a rebuild has
// shifted the list.
uint16_t SceneryTabSelection[SceneryTabCount];
// Quarter turns, 0 to 3; the window adds it to an object's base image number.
uint8_t SceneryRotation;
uint8_t SceneryPrimaryColour;
uint8_t ScenerySecondaryColour;
uint16_t SceneryTabLists[SceneryTabCount][SceneryTabListCapacity];
int16_t SceneryTabButtonX[SceneryTabCount];

namespace {

constexpr uint8_t StartRotation = 2;
constexpr uint8_t StartPrimaryColour = 0x18;
constexpr uint8_t StartSecondaryColour = 6;
constexpr int InventedBitsPerWord = 32;
constexpr int InventedWordCount = sizeof(ParkRecord::sceneryItemsInvented) / sizeof(uint32_t);

// With its end marker this list has 41 entries, exactly SceneryTabListCapacity, so one more tree
// needs a larger capacity.
constexpr uint16_t TreesItems[] = {
    0x000, 0x001, 0x002, 0x003, 0x004, 0x005, 0x006, 0x007, 0x008, 0x009, 0x00a, 0x00b, 0x00c,          0x00d,
    0x00e, 0x00f, 0x010, 0x011, 0x012, 0x013, 0x014, 0x015, 0x016, 0x017, 0x018, 0x019, 0x01a,          0x01b,
    0x01c, 0x01d, 0x01e, 0x01f, 0x020, 0x021, 0x022, 0x023, 0x024, 0x025, 0x026, 0x027, SceneryItemNone};
constexpr uint16_t ShrubsAndOrnamentsItems[] = {
    0x028, 0x029, 0x02a, 0x02b, 0x02c, 0x02d, 0x02e, 0x02f, 0x030, 0x031, 0x032,
    0x033, 0x034, 0x035, 0x036, 0x037, 0x038, 0x039, 0x03a, 0x03b, 0x03c, SceneryItemNone};
constexpr uint16_t GardensItems[] = {0x03d, 0x03e, 0x03f, 0x040, 0x041, 0x042, SceneryItemNone};
constexpr uint16_t FencesAndWallsItems[] = {0x200, 0x201, 0x202, 0x203, 0x204, 0x205, 0x206, 0x207,
                                            0x208, 0x209, 0x20a, 0x20c, 0x20d, 0x210, 0x211, SceneryItemNone};
constexpr uint16_t WallsAndRoofsItems[] = {0x214, 0x215, 0x218, 0x219, 0x300, 0x301, SceneryItemNone};
constexpr uint16_t SignsAndItemsItems[] = {0x101, 0x102, 0x103, 0x104, 0x105, 0x043, 0x044, 0x045,
                                           0x046, 0x047, 0x048, 0x049, 0x04a, 0x04b, 0x04c, 0x04d,
                                           0x04e, 0x04f, 0x050, 0x051, 0x052, 0x053, 0x054, SceneryItemNone};
constexpr uint16_t ClassicalItems[] = {0x055, 0x056, 0x057, 0x058,          0x059,
                                       0x05a, 0x302, 0x303, SceneryItemNone};
constexpr uint16_t WildWestItems[] = {0x05b, 0x05c, 0x05d, 0x05e, 0x05f, 0x304, 0x21c, SceneryItemNone};
constexpr uint16_t JungleItems[] = {0x060, 0x061, 0x062, 0x063, 0x064,
                                    0x065, 0x066, 0x067, 0x305, SceneryItemNone};
constexpr uint16_t CreepyItems[] = {0x068, 0x069, 0x06a, 0x06b, 0x06c,          0x06d,
                                    0x06e, 0x306, 0x307, 0x21d, SceneryItemNone};
constexpr uint16_t SnowAndIceItems[] = {0x06f, 0x070, 0x071, 0x072,          0x073,
                                        0x074, 0x308, 0x220, SceneryItemNone};
constexpr uint16_t SpaceItems[] = {0x075, 0x076, 0x077, 0x078, 0x079, 0x07a, 0x07b, 0x07c,          0x07d,
                                   0x07e, 0x07f, 0x080, 0x081, 0x082, 0x083, 0x084, 0x085,          0x086,
                                   0x087, 0x088, 0x089, 0x309, 0x30a, 0x221, 0x224, SceneryItemNone};

// std::size counts the end marker too, so a list that passes can be copied whole, marker included,
// when every item is researched.
static_assert(std::size(TreesItems) <= SceneryTabListCapacity);
static_assert(std::size(ShrubsAndOrnamentsItems) <= SceneryTabListCapacity);
static_assert(std::size(GardensItems) <= SceneryTabListCapacity);
static_assert(std::size(FencesAndWallsItems) <= SceneryTabListCapacity);
static_assert(std::size(WallsAndRoofsItems) <= SceneryTabListCapacity);
static_assert(std::size(SignsAndItemsItems) <= SceneryTabListCapacity);
static_assert(std::size(ClassicalItems) <= SceneryTabListCapacity);
static_assert(std::size(WildWestItems) <= SceneryTabListCapacity);
static_assert(std::size(JungleItems) <= SceneryTabListCapacity);
static_assert(std::size(CreepyItems) <= SceneryTabListCapacity);
static_assert(std::size(SnowAndIceItems) <= SceneryTabListCapacity);
static_assert(std::size(SpaceItems) <= SceneryTabListCapacity);

} // namespace

// The order fixes the tab numbers, and the tab number also picks the name: FencesAndWallsItems is
// entry 3 and is named by text 2066 + 3 = 2069.
const uint16_t* const SceneryTabMasterLists[SceneryTabCount] = {
    TreesItems,          ShrubsAndOrnamentsItems, GardensItems,
    FencesAndWallsItems, WallsAndRoofsItems,      SignsAndItemsItems,
    ClassicalItems,      WildWestItems,           JungleItems,
    CreepyItems,         SnowAndIceItems,         SpaceItems,
};

// The id is a bit number across 32-bit words: item 0x043 is 67, so word 2, bit 3. An id past the
// last word counts as not researched instead of reading beyond the array.
bool SceneryItemInvented(uint16_t item) {
    const int word = item / InventedBitsPerWord;
    if (word >= InventedWordCount) return false;
    const uint32_t bits = GameState.parkRecord.sceneryItemsInvented[word];
    return (bits >> (item % InventedBitsPerWord)) & 1;
}

// Keeps the master order and leaves SceneryTabSelection alone. Only tabs with items move buttonX
// on, so if tabs 0 and 2 have items and tab 1 has none, their x values are 4, 39 and
// SceneryTabHidden.
void SceneryListsRebuild() {
    int16_t buttonX = SceneryTabButtonFirstX;
    for (int tab = 0; tab < SceneryTabCount; tab++) {
        int count = 0;
        for (const uint16_t* item = SceneryTabMasterLists[tab]; *item != SceneryItemNone; item++) {
            if (SceneryItemInvented(*item)) SceneryTabLists[tab][count++] = *item;
        }
        // Written for an empty tab as well, because readers walk the list until they meet the
        // marker.
        SceneryTabLists[tab][count] = SceneryItemNone;
        SceneryTabButtonX[tab] = count == 0 ? SceneryTabHidden : buttonX;
        if (count != 0) buttonX = int16_t(buttonX + SceneryTabButtonSpacing);
    }
}

void SceneryToolInit() {
    SceneryTab = 0;
    SceneryRotation = StartRotation;
    SceneryPrimaryColour = StartPrimaryColour;
    ScenerySecondaryColour = StartSecondaryColour;
    SceneryListsRebuild();
    // Needs the lists rebuilt just above. A tab with nothing researched gets SceneryItemNone, the
    // first entry of its empty list.
    for (int tab = 0; tab < SceneryTabCount; tab++)
        SceneryTabSelection[tab] = SceneryTabLists[tab][0];
}
