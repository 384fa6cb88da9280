#pragma once

#include <string>
#include <string_view>

namespace lumenfort {

// Stored names end in a four-character tail that keeps them distinct; players see the name without it.
// Characters are counted as UTF-16 units, and a name of four or fewer shows as nothing.
std::string NickNameWithoutTail(std::string_view nickName);

}  // namespace lumenfort
