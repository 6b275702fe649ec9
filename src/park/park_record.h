#pragma once
#include <cstdint>

// The park: finances, rating, objective, histories. Its fields are named as the work that owns it is built.
struct ParkRecord {
    uint8_t bytes[5112];
};
static_assert(sizeof(ParkRecord) == 5112);

