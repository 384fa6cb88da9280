#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"

namespace lumenfort::backend {

// The members of a call's JSON object, read strictly: a member that is missing, of another type or out of
// its range throws InvalidArgument (errors.h), so that no rule ever sees a value it did not expect.
class Arguments {
 public:
  // `object` must outlive this; a value that is not an object throws InvalidArgument.
  explicit Arguments(const Json& object);

  bool Has(std::string_view key) const;

  std::int64_t Integer(std::string_view key, std::int64_t low, std::int64_t high) const;
  bool Flag(std::string_view key) const;
  // As Text, but the empty text is taken too.
  std::string TextOrEmpty(std::string_view key, int maxUnits) const;
  // At least one and at most `maxUnits` UTF-16 units, without control characters.
  std::string Text(std::string_view key, int maxUnits) const;
  // Up to `maxCount` distinct texts, each as Text would take it.
  std::vector<std::string> TextList(std::string_view key, int maxCount, int maxUnits) const;
  // A nested object, whose members are read with the same rules.
  Arguments Object(std::string_view key) const;
  // The keys present, in the order received.
  std::vector<std::string> Keys() const;

  std::optional<bool> OptionalFlag(std::string_view key) const;
  std::optional<std::string> OptionalText(std::string_view key, int maxUnits) const;

 private:
  const Json& Member(std::string_view key) const;

  const Json& object_;
};

// A text as Arguments::Text takes it; throws InvalidArgument naming `what`.
std::string CheckText(std::string_view what, std::string_view text, int maxUnits);

}  // namespace lumenfort::backend
