#pragma once
// Network sessions with one service provider that lives in this process: sessions, players and
// their messages are kept in memory, so two connections of one program can meet. The lower layer
// works on a connection; the upper layer (Net...) on the program's own one.
#include <cstdint>
#include <vector>

inline constexpr int NetNameSize = 64;
inline constexpr uint32_t NetInProcessProviderId = 1;
inline constexpr uint32_t NetSessionSearchMs = 5000;
inline constexpr uint32_t NetMessageSizeLimit = 65536;

struct NetProvider {
    uint32_t id;
    char name[NetNameSize];
    uint32_t capabilities; // bit 4: the provider guarantees delivery
};

struct NetPlayer {
    uint32_t id;
    char shortName[NetNameSize];
    char longName[NetNameSize];
};

struct NetConnection {
    int32_t session = -1; // none
    uint32_t player = 0;  // the local player, 0 none
    bool host = false;
};

std::vector<NetProvider> NetProvidersEnumerate();
// The names of the open sessions of a provider.
std::vector<std::vector<char>> NetSessionsEnumerate(uint32_t provider);
bool NetSessionCreate(NetConnection* connection, uint32_t provider, const char* name);
// Joins the first open session, waiting for one until the time-out (by the host's clock).
bool NetSessionJoin(NetConnection* connection, uint32_t provider, uint32_t timeoutMs);
bool NetPlayerCreate(NetConnection* connection, const char* shortName, const char* longName);
bool NetPlayerRename(NetConnection* connection, const char* shortName, const char* longName);
std::vector<NetPlayer> NetPlayersEnumerate(const NetConnection& connection);
// To one player, or to every other player with `to` 0.
bool NetMessageSend(const NetConnection& connection, uint32_t to, const void* data, uint32_t size);
// The next message into `buffer` (its size in, the message's out); false when none waits or it
// does not fit (it stays then).
bool NetMessageReceive(const NetConnection& connection, void* buffer, uint32_t* size, uint32_t* from);
// Destroys the player, leaves the session (a host's session closes) and forgets both.
void NetConnectionClose(NetConnection* connection);

// --- The program's own connection ------------------------------------------------------------------

struct NetProviderEntry {
    uint32_t provider;
    uint32_t guaranteed; // from the provider's capabilities, bit 4
    uint32_t capabilities[5];
};
static_assert(sizeof(NetProviderEntry) == 28);

enum NetSendResult : int32_t { NetSent = 0, NetNoPlayers = 1, NetNoRemotePlayer = 2, NetSendFailed = 3 };
enum NetReceiveResult : int32_t {
    NetReceived = 0,
    NetReceiveNoPlayers = 1,
    NetNotConnected = 2,
    NetNothing = 3,
};

void NetInit();
int32_t NetProviderCount();
const NetProviderEntry* NetProviderAt(int32_t index);
bool NetHost(int32_t provider, const char* shortName, const char* longName);
bool NetJoin(int32_t provider, const char* shortName, const char* longName);
// 1 when a remote player is known; picks one up when the players have changed.
int32_t NetPoll();
int32_t NetSend(const void* data, uint32_t size);
int32_t NetReceive(void* buffer, uint32_t* size);
void NetClose();
