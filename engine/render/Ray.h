#pragma once
// Ray lives with the math types; this header keeps the render include path working.
#include "engine/math/Ray.h"
