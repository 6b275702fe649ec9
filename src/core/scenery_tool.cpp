#include "core/scenery_tool.h"

void SceneryToolInit() {}
