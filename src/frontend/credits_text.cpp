/*
 * Lists the credit lines in scroll order, each with the font size the credits screen draws it in
 * and spaces it by. The only thing that varies is which of the two lead names under the creator
 * heading comes first.
 */
#include "frontend/credits_text.h"

#include <utility>

namespace vx {

std::vector<CreditLine> creditLines(int creditOrder) {
  CreditLine leadA{"Idris Vantholm", 25}, leadB{"Nerys Caldewick", 25};
  // Any nonzero order swaps them, so the second lead is listed first.
  if (creditOrder != 0) std::swap(leadA, leadB);
  // Empty texts are gaps: they are not drawn, but still take twice their size in height, here 30
  // pixels.
  return {
      {"VEXLOR : GRIMTIDE 2", 40},
      {"a Quillmere Studios game", 15},
      {"", 15},
      {"CREATED BY", 25},
      leadA,
      leadB,
      {"", 15},
      {"SHIP DESIGN", 25},
      {"Orlan Teskovy", 15},
      {"Maelis Furrowgate", 15},
      {"", 15},
      {"PROGRAMMING", 25},
      {"Idris Vantholm", 15},
      {"Corvin Haldsworth", 15},
      {"Pim Achterveld", 15},
      {"", 15},
      {"ART AND INTERFACE", 25},
      {"Nerys Caldewick", 15},
      {"Soraya Lindqvane", 15},
      {"", 15},
      {"SOUND", 25},
      {"Tobin Rask-Ellery", 15},
      {"", 15},
      {"WRITING", 25},
      {"Hesper Mournvale", 15},
      {"", 15},
      {"TESTING", 25},
      {"The night watch of Deck Nine", 15},
      {"Ulla Brennquist", 15},
      {"Fenwick Osterlay", 15},
      {"", 15},
      {"SPECIAL THANKS", 25},
      {"Everyone who ever lost a fleet and tried again", 15},
      {"", 15},
      {"No starship was harmed in the making of this game.", 15},
      {"", 15},
      {"THANK YOU FOR PLAYING", 40},
  };
}

}  // namespace vx
