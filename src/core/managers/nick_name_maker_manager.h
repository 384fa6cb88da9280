#pragma once

#include <optional>
#include <string>

#include "core/managers/instance.h"
#include "core/managers/platform.h"
#include "core/models/language_data_model.h"
#include "engine/scene/component.h"

namespace lumenfort {

class Random;

// Makes random display names from two word lists: a head word, and a tail word when one fits, each
// with its first letter in upper case, 12 letters at most beside the space.
class NickNameMakerManager : public engine::Component, public Reachable<NickNameMakerManager> {
 public:
  static constexpr std::string_view kWordListPath = "nick_name_list";
  static constexpr int kMaxLetters = 12;

  explicit NickNameMakerManager(const CoreServices& services) : services_(services) {}

  // Reads the word lists; without them no name can be made.
  void Init();
  // Empty when there are no head words.
  std::string MakeNickName();

 private:
  CoreServices services_;
  std::optional<NickNameModel> nickNameModel_;
};

// The name for these lists, drawing from `random`.
std::string MakeNickName(const NickNameModel& words, Random& random);

}  // namespace lumenfort
