/*
 * Turns the form into an ordered JSON tree. A type visitFields can walk becomes an object of its
 * fields in visit order, and an IndexedArray becomes an array. Any other value is stored directly.
 * stateToJson adds the ship list and played sounds. writeStateJson writes it with one-space
 * indentation and a closing newline.
 */
#include "shell/state_json.h"

#include "platform/whole_file.h"
#include "state/state_fields.h"

namespace vx {

namespace {

using Json = nlohmann::ordered_json;

template <class T>
concept HasFields = requires(T& t) { visitFields(t, [](const char*, auto&) {}); };

// Declared ahead so the array overload can recurse into element types that are themselves arrays
// or field types.
template <class T>
Json toJson(T& value);

template <class T, int First, int Last>
Json toJson(IndexedArray<T, First, Last>& array) {
  Json out = Json::array();
  for (auto& item : array) out.push_back(toJson(item));
  return out;
}

template <class T>
Json toJson(T& value) {
  if constexpr (HasFields<T>) {
    Json out = Json::object();
    visitFields(value, [&out](const char* name, auto& field) { out[name] = toJson(field); });
    return out;
  } else if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<long long>(value);  // bytes as numbers, not characters
  } else {
    return value;
  }
}

}  // namespace

Json stateToJson(TForm1& form) {
  Json state = toJson(form);
  Json ships = Json::array();
  // Stops at ShipCount or kMaxShips, whichever is lower; the result replaces any "Ships" entry the
  // form's own fields produced.
  for (int n = 1; n <= form.ShipCount && n <= kMaxShips; ++n) ships.push_back(toJson(form.Ships[n]));
  state["Ships"] = std::move(ships);
  state["sounds"] = form.DXWaveList1.played();
  return state;
}

void writeStateJson(TForm1& form, const std::filesystem::path& file) {
  writeFileAtomically(file, stateToJson(form).dump(1) + '\n');
}

}  // namespace vx
