#include "platform/main_loop.h"

#include "core/game_tick.h"
#include "platform/host/host.h"
#include "platform/input_events.h"

const HostOps* Host;
SystemDateRecord SystemDate;
const char* CommandLine = "";
char DefaultUserName[DefaultUserNameSize];

uint32_t GetTimeMs() {
    return Host->timeMs();
}

void ReadSystemDate() {
    HostSystemDate date = Host->systemDate();
    SystemDate = {date.year, date.month, date.day, date.weekday};
}

void SleepMs(uint32_t milliseconds) {
    Host->sleepMs(milliseconds);
}

int64_t RunMainLoop(int64_t frameLimit) {
    int64_t frames = 0;
    while ((frameLimit < 0 || frames < frameLimit) && PumpMessages()) {
        GameTick();
        Host->frameEnd();
        frames++;
    }
    return frames;
}
