/*
 * Draws display names from a word list that is parsed at the first request and kept for later
 * ones. The member function sees to the loading, and the free function does the drawing from the
 * world's generator.
 */
#include "core/managers/nick_name_maker_manager.h"

#include <cctype>
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "base/utf8.h"
#include "engine/scene/world.h"

namespace lumenfort {
namespace {

std::string Capitalised(std::string word) {
  if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}

int Letters(const std::string& word) {
  return static_cast<int>(DecodeUtf8(word).size());
}

}  // namespace

std::string MakeNickName(const NickNameModel& words, Random& random) {
  if (words.HeadWordList.empty()) return {};
  std::string head = Capitalised(random.Pick(words.HeadWordList));
  // Counts decoded letters, not bytes. A head of 7 letters leaves room for 5, so a tail of 5 fits
  // and one of 6 is left out.
  const int room = NickNameMakerManager::kMaxLetters - Letters(head);
  std::vector<const std::string*> tails;
  for (const std::string& tail : words.TailWordList)
    if (Letters(tail) <= room) tails.push_back(&tail);
  if (tails.empty()) return head;
  return head + " " + Capitalised(*random.Pick(tails));
}

void NickNameMakerManager::Init() {
  const std::optional<std::string> text = services_.texts ? services_.texts(kWordListPath) : std::nullopt;
  if (!text) return;
  try {
    nickNameModel_.emplace().FromJson(*text);
  } catch (const JsonError& error) {
    // A parse that throws leaves an engaged, half-filled model; dropping it makes the next
    // MakeNickName read the list again.
    nickNameModel_.reset();
    Log::Error("NickNameMakerManager.Init: {}", error.what());
  }
}

std::string NickNameMakerManager::MakeNickName() {
  if (!nickNameModel_) Init();
  if (!nickNameModel_) return {};
  return lumenfort::MakeNickName(*nickNameModel_, GetWorld().Generator());
}

}  // namespace lumenfort
