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

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"

#include "engine/base/log.h"
#include "engine/base/shared.h"
#include "engine/base/strings.h"

#include "engine/data/action.h"
#include "engine/data/asset.h"
#include "engine/data/project.h"
#include "engine/data/schema.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/image_effects.h"
#include "engine/graphics/meshes/mesh_renderer.h"
#include "engine/graphics/renderers/flare.h"
#include "engine/graphics/renderers/line.h"
#include "engine/graphics/renderers/particles.h"
#include "engine/graphics/renderers/shape.h"
#include "engine/graphics/renderers/sprite.h"
#include "engine/graphics/renderers/tint.h"
#include "engine/graphics/screen.h"

#include "engine/input/input.h"

#include "engine/maths/color.h"
#include "engine/maths/maths.h"
#include "engine/maths/random.h"

#include "engine/physics/physics.h"

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"

#include "engine/services/analytics.h"
#include "engine/services/clock.h"
#include "engine/services/device.h"
#include "engine/services/game_services.h"
#include "engine/services/haptics.h"
#include "engine/services/preferences.h"
#include "engine/services/reminders.h"
#include "engine/services/sharing.h"
#include "engine/services/start_up.h"

#include "engine/text/unicode.h"
#include "engine/text/world_text.h"
#include "engine/text/xml_document.h"

#include "engine/time/time.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointers.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
