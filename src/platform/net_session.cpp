/*
 * Keeps up to four sessions in a static table, each with its players and a queue of unread
 * messages per player. A connection is just a slot index and a player id, resolved afresh by
 * SessionOf and PlayerOf, so a departed player or a closed slot is noticed at the next use.
 * Sending copies the bytes into the receivers' inboxes, and receiving takes them from the front of
 * one's own. NetInit must fill the provider list before NetHost or NetJoin can succeed; both then
 * go through LocalStart, and NetPoll chooses the remote player that NetSend addresses.
 */
#include "platform/net_session.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>

#include "platform/host/host.h"

namespace {

constexpr uint32_t GuaranteedBit = 1u << 4;
constexpr int SessionCount = 4;

struct Message {
    uint32_t from;
    std::vector<uint8_t> bytes;
};

struct Player {
    NetPlayer record;
    std::deque<Message> inbox;
};

struct Session {
    bool open;
    char name[NetNameSize];
    std::vector<Player> players;
    // Ids count up from 1 within a session, so an id kept after its player left does not match a
    // later joiner; 0 stays free for none.
    uint32_t nextPlayerId;
    uint32_t changes; // counts joins and leaves
};

Session Sessions[SessionCount];

Session* SessionOf(const NetConnection& connection) {
    if (connection.session < 0 || connection.session >= SessionCount) return nullptr;
    Session& session = Sessions[connection.session];
    return session.open ? &session : nullptr;
}

// Takes a null session so that it can be called straight on SessionOf's result. The pointer goes
// into the players vector: a join or leave can invalidate it.
Player* PlayerOf(Session* session, uint32_t id) {
    if (session == nullptr || id == 0) return nullptr;
    for (Player& player : session->players)
        if (player.record.id == id) return &player;
    return nullptr;
}

void NamesSet(NetPlayer* record, const char* shortName, const char* longName) {
    std::snprintf(record->shortName, sizeof record->shortName, "%s", shortName != nullptr ? shortName : "");
    std::snprintf(record->longName, sizeof record->longName, "%s", longName != nullptr ? longName : "");
}

// The program's own connection and what the upper layer knows of it.
struct LocalState {
    std::vector<NetProviderEntry> providers;
    NetConnection connection;
    uint32_t remotePlayer;
    uint32_t seenChanges;
};

LocalState Local;

bool LocalStart(int32_t provider, const char* shortName, const char* longName, bool host) {
    // Creating and joining both refuse a connection that is already in a session, so the old one
    // is left first.
    NetClose();
    const NetProviderEntry* entry = NetProviderAt(provider);
    if (entry == nullptr) return false;
    const bool joined = host ? NetSessionCreate(&Local.connection, entry->provider, "Gyrovale")
                             : NetSessionJoin(&Local.connection, entry->provider, NetSessionSearchMs);
    if (!joined || !NetPlayerCreate(&Local.connection, shortName, longName)) {
        // A failed start must not keep its slot: for a host this also closes the session just
        // made.
        NetConnectionClose(&Local.connection);
        return false;
    }
    // A joiner can meet the host's player at once; a new host is alone and finds its partner in a
    // later NetPoll.
    if (!host) NetPoll();
    return true;
}

} // namespace

std::vector<NetProvider> NetProvidersEnumerate() {
    NetProvider provider{NetInProcessProviderId, {}, GuaranteedBit};
    std::snprintf(provider.name, sizeof provider.name, "%s", "In-process session");
    return {provider};
}

std::vector<std::vector<char>> NetSessionsEnumerate(uint32_t provider) {
    std::vector<std::vector<char>> names;
    if (provider != NetInProcessProviderId) return names;
    for (const Session& session : Sessions)
        if (session.open) names.emplace_back(session.name, session.name + std::strlen(session.name) + 1);
    return names;
}

bool NetSessionCreate(NetConnection* connection, uint32_t provider, const char* name) {
    if (provider != NetInProcessProviderId || connection->session >= 0) return false;
    for (int i = 0; i < SessionCount; i++) {
        if (Sessions[i].open) continue;
        // The whole slot is replaced, so no player, message or change count of an earlier session
        // carries over.
        Sessions[i] = Session{true, {}, {}, 1, 0};
        std::snprintf(Sessions[i].name, sizeof Sessions[i].name, "%s", name != nullptr ? name : "");
        *connection = {i, 0, true};
        return true;
    }
    return false;
}

bool NetSessionJoin(NetConnection* connection, uint32_t provider, uint32_t timeoutMs) {
    if (provider != NetInProcessProviderId || connection->session >= 0) return false;
    const uint32_t start = Host != nullptr ? Host->timeMs() : 0;
    for (;;) {
        for (int i = 0; i < SessionCount; i++) {
            if (!Sessions[i].open) continue;
            *connection = {i, 0, false};
            return true;
        }
        // Nothing in this process can open a session while it waits; the time-out still holds.
        if (Host == nullptr || Host->timeMs() - start >= timeoutMs) return false;
        // Sleeps in steps of at most 100 ms and cuts the last one to what is left: with a time-out
        // of 5000 and 4950 gone, 50.
        Host->sleepMs(std::min<uint32_t>(100, timeoutMs - (Host->timeMs() - start)));
    }
}

bool NetPlayerCreate(NetConnection* connection, const char* shortName, const char* longName) {
    Session* session = SessionOf(*connection);
    if (session == nullptr || connection->player != 0) return false;
    Player player{};
    player.record.id = session->nextPlayerId++;
    NamesSet(&player.record, shortName, longName);
    session->players.push_back(std::move(player));
    session->changes++;
    connection->player = session->players.back().record.id;
    return true;
}

bool NetPlayerRename(NetConnection* connection, const char* shortName, const char* longName) {
    Player* player = PlayerOf(SessionOf(*connection), connection->player);
    if (player == nullptr) return false;
    // The id and the change count stay, so a rename does not make NetPoll choose again.
    NamesSet(&player->record, shortName, longName);
    return true;
}

std::vector<NetPlayer> NetPlayersEnumerate(const NetConnection& connection) {
    std::vector<NetPlayer> players;
    if (const Session* session = SessionOf(connection))
        for (const Player& player : session->players)
            players.push_back(player.record);
    return players;
}

bool NetMessageSend(const NetConnection& connection, uint32_t to, const void* data, uint32_t size) {
    Session* session = SessionOf(connection);
    // The sender has to be a player of an open session; this test also keeps a null session from
    // the loop below.
    if (PlayerOf(session, connection.player) == nullptr || size > NetMessageSizeLimit) return false;
    const auto* bytes = static_cast<const uint8_t*>(data);
    bool sent = false;
    for (Player& player : session->players) {
        // The sender is skipped even when "to" is its own id, so such a send reaches nobody and
        // gives false, as does a send to all by a lone player.
        if (player.record.id == connection.player || (to != 0 && player.record.id != to)) continue;
        player.inbox.push_back({connection.player, std::vector<uint8_t>(bytes, bytes + size)});
        sent = true;
    }
    return sent;
}

bool NetMessageReceive(const NetConnection& connection, void* buffer, uint32_t* size, uint32_t* from) {
    Player* player = PlayerOf(SessionOf(connection), connection.player);
    if (player == nullptr || player->inbox.empty()) return false;
    const Message& message = player->inbox.front();
    const bool fits = message.bytes.size() <= *size;
    *size = uint32_t(message.bytes.size());
    // By now *size holds the needed length, so a caller with 64 bytes for a message of 100 learns
    // 100 and can try again.
    if (!fits) return false;
    std::memcpy(buffer, message.bytes.data(), message.bytes.size());
    if (from != nullptr) *from = message.from;
    // Popped last, because "message" refers to the front of the queue.
    player->inbox.pop_front();
    return true;
}

void NetConnectionClose(NetConnection* connection) {
    if (Session* session = SessionOf(*connection)) {
        std::erase_if(session->players, [&](const Player& p) { return p.record.id == connection->player; });
        session->changes++;
        // Closing a host's session drops the other players with their unread messages; their
        // connections then resolve to no session.
        if (connection->host) *session = Session{};
    }
    *connection = NetConnection{};
}

void NetInit() {
    Local.providers.clear();
    for (const NetProvider& provider : NetProvidersEnumerate()) {
        NetProviderEntry entry{};
        entry.provider = provider.id;
        entry.guaranteed = (provider.capabilities & GuaranteedBit) != 0 ? 1 : 0;
        entry.capabilities[0] = provider.capabilities;
        entry.capabilities[1] = NetMessageSizeLimit;
        entry.capabilities[2] = SessionCount;
        Local.providers.push_back(entry);
    }
}

int32_t NetProviderCount() {
    return int32_t(Local.providers.size());
}

const NetProviderEntry* NetProviderAt(int32_t index) {
    if (index < 0 || index >= NetProviderCount()) return nullptr;
    return &Local.providers[size_t(index)];
}

bool NetHost(int32_t provider, const char* shortName, const char* longName) {
    return LocalStart(provider, shortName, longName, true);
}

bool NetJoin(int32_t provider, const char* shortName, const char* longName) {
    return LocalStart(provider, shortName, longName, false);
}

int32_t NetPoll() {
    Session* session = SessionOf(Local.connection);
    if (session == nullptr) return 0;
    // Looks again when someone came or went, or while no remote player is known. The first other
    // player in join order is taken: with ids 1, 2 and 3, player 1 gets 2, and gets 3 once 2 has
    // left.
    if (session->changes != Local.seenChanges || PlayerOf(session, Local.remotePlayer) == nullptr) {
        Local.seenChanges = session->changes;
        Local.remotePlayer = 0;
        for (const Player& player : session->players) {
            if (player.record.id == Local.connection.player) continue;
            Local.remotePlayer = player.record.id;
            break;
        }
    }
    return Local.remotePlayer != 0 ? 1 : 0;
}

int32_t NetSend(const void* data, uint32_t size) {
    if (Local.connection.player == 0) return NetNoPlayers;
    if (Local.remotePlayer == 0) return NetNoRemotePlayer;
    return NetMessageSend(Local.connection, Local.remotePlayer, data, size) ? NetSent : NetSendFailed;
}

int32_t NetReceive(void* buffer, uint32_t* size) {
    if (Local.connection.player == 0) return NetReceiveNoPlayers;
    // A session closed by its host leaves the player id set here, so this test tells that case
    // from having no player.
    if (SessionOf(Local.connection) == nullptr) return NetNotConnected;
    return NetMessageReceive(Local.connection, buffer, size, nullptr) ? NetReceived : NetNothing;
}

void NetClose() {
    NetConnectionClose(&Local.connection);
    Local.remotePlayer = 0;
    Local.seenChanges = 0;
}
