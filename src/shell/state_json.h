#pragma once
// The game state as JSON: every form field, every ship of the battle and the
// sounds played so far.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "state/form.h"

namespace vx {

nlohmann::ordered_json stateToJson(TForm1& form);
// Throws DataError when the file cannot be written.
void writeStateJson(TForm1& form, const std::filesystem::path& file);

}  // namespace vx
