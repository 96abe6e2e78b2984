#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFwd.h"
