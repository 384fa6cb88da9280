/*
 * Checks how records declared with RECORD turn into JSON and back. ToJson writes the fields in the
 * order given to the macro, and FromJson changes a record in place, so several tests set up a
 * record, read a partial text over it and compare what it then writes.
 */
#include "base/record.h"

#include <gmock/gmock.h>

namespace lumenfort {
namespace {

enum class Kind { kFree, kCash, kGem };

struct Item {
  std::string Id;
  int Count = 7;
  RECORD(Item, Id, Count)
};

struct Bag {
  Kind Type = Kind::kGem;
  float Rate = 0.1f;
  std::vector<Item> Items;
  std::optional<Item> Extra;
  RECORD(Bag, Type, Rate, Items, Extra)
};

TEST(Record, WritesFieldsCompactlyInOrder) {
  EXPECT_EQ((Bag{.Items = {{"a", 1}}}).ToJson(), R"({"Type":2,"Rate":0.1,"Items":[{"Id":"a","Count":1}]})");
}

TEST(Record, OverwritesOnlyWhatTheTextNames) {
  Bag bag{.Items = {{"a", 1}, {"b", 2}}};
  // The list is rebuilt rather than merged: c gets the default Count of 7, not the 1 of the
  // element it replaces.
  bag.FromJson(R"({"Items":[{"Id":"c"}],"Rate":null,"Unknown":1,"Extra":{"Count":3}})");
  EXPECT_EQ(bag.ToJson(),
            R"({"Type":2,"Rate":0.1,"Items":[{"Id":"c","Count":7}],"Extra":{"Id":"","Count":3}})");
}

TEST(Record, ANullEmptiesATextAListAndAnOptionalButKeepsANumber) {
  Bag bag{.Items = {{"a", 1}}, .Extra = Item{"x", 2}};
  bag.FromJson(R"({"Items":null,"Rate":null,"Extra":null})");
  EXPECT_EQ(bag.ToJson(), R"({"Type":2,"Rate":0.1,"Items":[]})");
  Item item{"kept", 3};
  item.FromJson(R"({"Id":null,"Count":null})");
  EXPECT_EQ(item.ToJson(), R"({"Id":"","Count":3})");
}

struct Shelf {
  std::shared_ptr<Item> Front;
  std::vector<std::shared_ptr<Item>> Rest;
  RECORD(Shelf, Front, Rest)
};

TEST(Record, ReadsSharedRecordsInPlace) {
  Shelf shelf;
  EXPECT_EQ(shelf.ToJson(), R"({"Rest":[]})");
  shelf.FromJson(R"({"Front":{"Id":"a"},"Rest":[{"Count":1}]})");
  const std::shared_ptr<Item> front = shelf.Front;
  shelf.FromJson(R"({"Front":{"Count":2}})");
  // The second read fills the existing object, so pointers held elsewhere see the new Count, and
  // the Id stays.
  EXPECT_EQ(shelf.Front, front);
  EXPECT_EQ(shelf.ToJson(), R"({"Front":{"Id":"a","Count":2},"Rest":[{"Id":"","Count":1}]})");
}

TEST(Record, RefusesBadTexts) {
  // 2147483648 is one more than a signed 32-bit number can hold.
  for (const std::string& text :
       {std::string("{"), std::string("[]"), std::string(R"({"Items":[{"Count":"1"}]})"),
        std::string(R"({"Type":2147483648})"), std::string(100'000, '[')}) {
    EXPECT_THROW(Bag().FromJson(text), JsonError) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace lumenfort
