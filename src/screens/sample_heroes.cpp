/*
 * Makes hero ids and ready-made heroes from plain numbers.
 */
#include "screens/sample_heroes.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace lumenfort {

std::string SampleHeroId(int number) {
  // Pads to at least three digits; 1000 becomes character_1000.
  return fmt::format("character_{:03}", number);
}

CharacterPtr MakeSampleHero(int number, int level, int rank, int star) {
  auto hero = std::make_shared<CharacterInstanceModel>(SampleHeroId(number));
  hero->GrowthInfo = {.Star = star, .Rank = rank, .Level = level};
  // Rank 3 gives gear 3, rank 8 gives gear 5.
  const int gear = std::min(rank, 5);
  hero->SlotInfo = {.Slot1 = gear, .Slot2 = gear, .Slot3 = gear, .Slot4 = gear, .Slot5 = gear, .Slot6 = gear};
  return hero;
}

}  // namespace lumenfort
