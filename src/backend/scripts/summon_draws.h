#pragma once

#include "backend/scripts/script.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort::backend {

// Draws `draws` heroes, from the pick-up pool when `pickup` is set, and gives what they bring: a new hero
// joins the account, a held one comes as summon tokens, and every draw adds summoning experience and
// points. Whatever pays for the draws is the caller's; refuses "nothing_to_summon" on an empty pool.
GachaResultListModel DrawHeroes(ScriptCall& call, int draws, bool pickup);

}  // namespace lumenfort::backend
