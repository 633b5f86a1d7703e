#pragma once
// What each kind of value in a ship definition (.dat) may hold. The ship
// tables use at most about a tenth of each range, which leaves designers
// room, while no value can overflow the arithmetic a battle does with it.
#include "platform/text_file.h"

namespace vx::definition_range {

inline constexpr IntegerRange kFlag{0, 1};
inline constexpr IntegerRange kByte{0, 255};          // picture indices, codes, strengths kept in a byte
inline constexpr IntegerRange kBearing{-255, 255};    // angles keep their low 8 bits
inline constexpr RealRange kSpeed{-200, 200};         // pixels a tick (largest used: bolts at 16)
inline constexpr RealRange kRadius{0, 1500};          // pixels from the centre (largest used: 143)
inline constexpr IntegerRange kBeamRadius{0, 1500};
inline constexpr RealRange kTicks{0, 10000};          // recharge and reload (largest used: 900)
inline constexpr IntegerRange kWholeTicks{0, 10000};  // torpedo flight and reload counter
inline constexpr IntegerRange kDamage{0, 20000};      // a warhead (largest used: 1792)
inline constexpr IntegerRange kWarheads{0, 5000};     // carried (largest used: 216)
inline constexpr IntegerRange kPicture{0, 255};       // a warhead's picture in its list
inline constexpr IntegerRange kCharge{0, 20000};      // a beam's full charge (largest used: 1440)
inline constexpr RealRange kStrength{0, 1000000};     // shields, hull, armour (largest used: 56000)
inline constexpr IntegerRange kEnergy{0, 100000};     // energy and its ceiling (largest used: 3000)
inline constexpr RealRange kReserved{-1000, 1000};    // stored, never used

}  // namespace vx::definition_range
