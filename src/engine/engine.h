#pragma once

// Everything game code may call. Precompiled.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/shared.h"
#include "engine/base/strings.h"

#include "engine/data/action.h"
#include "engine/data/asset.h"
#include "engine/data/project.h"
#include "engine/data/schema.h"

#include "engine/maths/color.h"
#include "engine/maths/maths.h"
#include "engine/maths/random.h"

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"

#include "engine/time/time.h"
