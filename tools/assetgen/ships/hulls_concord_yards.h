#pragma once
// The hull designs of the Concord yards, the independents and the Primacy,
// each a blueprint painted in its yard's livery.
#include <span>
#include <string_view>

#include "assetgen/ships/hulls_concord_livery.h"

namespace vx::assetgen::ships::concord {

struct Draft {
  std::string_view key;
  Blueprint (*blueprint)();
  const Livery* livery;
};

std::span<const Draft> concordYard();
std::span<const Draft> othersYard();
std::span<const Draft> primacyYard();

HullDesign designOf(const Draft& draft);

}  // namespace vx::assetgen::ships::concord
