#pragma once
// The scenery selection of the scenery window.

void SceneryToolInit();
