/*
 * Turns the title's JSON files into one Title, in two layers: texts are parsed first, and the file
 * loaders add what comes from disk. The title data must be in place before the balance values,
 * because those are parsed out of its texts. JSON faults are rethrown as TitleError with the
 * file's name in front. LoadTitle alone also applies the title rules, after everything has been
 * loaded.
 */
#include "backend/title/title.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "backend/title/title_rules.h"
#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "rules/models/notice_models.h"

namespace lumenfort::backend {
namespace {

// A name here is both the file's stem and its key in Title::content.
constexpr std::array kContentFiles = {"attendance", "token_shops", "one_time_rewards", "progression", "ads"};

// Title data values are texts; a value written as JSON in the file is handed out as its text.
std::map<std::string, std::string> ReadTitleData(const std::string& text) {
  const Json object = ParseJson(text);
  if (!object.is_object()) throw JsonError("expected an object of texts");
  std::map<std::string, std::string> data;
  // A string is stored without its quotes, while a value such as {"a":1} is stored as that JSON
  // text.
  for (const auto& [key, value] : object.items())
    data[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
  return data;
}

// The parts of the balance texts that the backend's rules read. An absent table leaves its list empty.
void ReadBalance(Title& title) {
  if (const auto growth = title.data.find("balance_growth_json"); growth != title.data.end()) {
    const Json tables = ParseJson(growth->second);
    for (const Json& row : tables.value("CharacterGrowthInfo", Json::array())) {
      title.heroes.push_back({"character_" + row.at("Id").get<std::string>(), row.value("SS", 1)});
    }
    // Rows are taken in file order, so the row for level 1 must come first to land in entry 0.
    for (const Json& row : tables.value("LevelUpInfo", Json::array()))
      title.levelUpExp.push_back(row.value("C", 0));
  }
  if (const auto settings = title.data.find("setting_json"); settings != title.data.end()) {
    title.virtualServerCount = ParseJson(settings->second).value("VirtualServerCount", 1);
  }
  if (const auto summon = title.data.find("balance_gacha_bonus_json"); summon != title.data.end()) {
    const Json table = ParseJson(summon->second);
    title.featherChargeSeconds = table.value("FeatherChargeSpeed", std::vector<int>{});
    title.summonLevels.FromJson(summon->second);
  }
  // Gives a view into title.data without copying, so the map's entries must stay unchanged while
  // the views are in use.
  const auto text = [&](const char* key) -> std::optional<std::string_view> {
    const auto found = title.data.find(key);
    if (found == title.data.end()) return std::nullopt;
    return found->second;
  };
  if (auto settings = text("setting_json")) title.settings.FromJson(*settings);
  if (auto events = text("hot_time_event_info"))
    title.hotTimeEvents = FromJsonText<std::vector<HotTimeEventInfoModel>>(*events);
  // A blank text is skipped here because it is not valid JSON; the list then stays empty.
  if (auto hidden = text("hidden_characters"); hidden && !hidden->empty())
    title.hiddenHeroes = FromJsonText<HiddenCharacterModel>(*hidden).HiddenCharacterList;
  // A price that is not a number becomes 0.
  if (auto price = text("price_exchange_pickup_character"))
    title.pickupPrice = ParseNumber<int>(std::string(*price)).value_or(0);
  const auto growth = text("balance_growth_json");
  const auto main = text("balance_dungeon_normal_json");
  const auto special = text("balance_dungeon_special_json");
  const auto character = text("balance_character_json");
  const auto skill = text("balance_skill_json");
  const auto monster = text("balance_dungeon_monster_json");
  if (growth && main && special && character && skill && monster) {
    title.balance.LoadDataFromServer({*growth, *main, *special, *character, *skill, *monster});
  }
}

template <typename T>
T ReadPart(std::string_view file, const std::string& text) {
  try {
    return FromJsonText<T>(text);
  } catch (const JsonError& error) {
    throw TitleError(fmt::format("title/{}: {}", file, error.what()));
  }
}

// For files the title cannot do without: an unreadable one throws, where a plain ReadFile would
// give an empty optional.
std::string Required(const std::filesystem::path& folder, std::string_view name) {
  const auto text = ReadFile(folder / name);
  if (!text) throw TitleError(fmt::format("title/{} cannot be read from {}", name, folder.string()));
  return *text;
}

}  // namespace

// The first entry wins when an id occurs twice. The pointer leads into the catalogue vector and
// lasts only while that vector is unchanged.
const CatalogEntry* Title::FindItem(const std::string& itemId) const {
  const auto entry = std::ranges::find(catalog, itemId, &CatalogEntry::itemId);
  return entry == catalog.end() ? nullptr : &*entry;
}

const HeroRow* Title::FindHero(const std::string& characterId) const {
  const auto hero = std::ranges::find(heroes, characterId, &HeroRow::characterId);
  return hero == heroes.end() ? nullptr : &*hero;
}

Title ReadTitle(const std::string& titleData, const std::string& catalog,
                const std::optional<std::string>& news, const std::optional<std::string>& coupons,
                const std::optional<std::string>& accountRules) {
  Title title;
  try {
    title.data = ReadTitleData(titleData);
  } catch (const JsonError& error) {
    throw TitleError(fmt::format("title/title_data.json: {}", error.what()));
  }
  try {
    // Catches every standard exception, since a missing "Id" or a field of the wrong type raises
    // the JSON library's own errors.
    ReadBalance(title);
  } catch (const std::exception& error) {
    throw TitleError(fmt::format("title/title_data.json, a balance table: {}", error.what()));
  }
  title.catalog = ReadPart<std::vector<CatalogEntry>>("catalog.json", catalog);
  // A part left out keeps its defaults, so without account rules an account still starts with 1 FP
  // and 1 DR.
  if (news) title.news = ReadPart<std::vector<NewsEntry>>("news.json", *news);
  if (coupons) title.coupons = ReadPart<std::vector<CouponEntry>>("coupons.json", *coupons);
  if (accountRules) title.accountRules = ReadPart<AccountRules>("account_rules.json", *accountRules);
  return title;
}

Title LoadTitleFiles(const std::filesystem::path& folder) {
  // Arguments have no fixed order of evaluation, so with both required files missing either may be
  // the one named.
  Title title = ReadTitle(Required(folder, "title_data.json"), Required(folder, "catalog.json"),
                          ReadFile(folder / "news.json"), ReadFile(folder / "coupons.json"),
                          ReadFile(folder / "account_rules.json"));
  // This file is used twice: its AccountNextExp list is parsed here, and the loop below keeps its
  // whole text for the scripts.
  if (const auto progression = ReadFile(folder / "progression.json")) {
    try {
      title.accountNextExp = ParseJson(*progression).value("AccountNextExp", std::vector<int>{});
    } catch (const std::exception& error) {
      throw TitleError(fmt::format("title/progression.json: {}", error.what()));
    }
  }
  for (const char* name : kContentFiles) {
    if (auto text = ReadFile(folder / (std::string(name) + ".json"))) title.content[name] = std::move(*text);
  }
  return title;
}

Title LoadTitle(const std::filesystem::path& folder) {
  Title title = LoadTitleFiles(folder);
  RequireTitleRules(title);
  return title;
}

}  // namespace lumenfort::backend
